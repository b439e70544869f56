#pragma once
#include "paperforms.h"
#include "printsystem.h"
#include <functional>

namespace mq {

// The form list of a system printer (its own page sizes) or of the PDF output
// ("PDF": the common standard sizes), followed by the forms the user added. Added
// forms are kept per printer in "paperforms.ini" in the program folder, one section
// per printer, one key per form: name=widthUm,heightUm.
class QtPaperForms : public PaperFormBackend {
public:
    static constexpr int kFileExists = 80;
    static constexpr int kNotOpen = 6;
    static inline const QString kPdfPrinter = QStringLiteral("PDF");

    // `printerStatus` tells which system printer there is and its paper sizes,
    // as the print thread last learnt them (never asked on this thread); without
    // it only the PDF output opens.
    explicit QtPaperForms(QString programFolder, std::function<PrinterStatus()> printerStatus = {});

    bool open(const QString &printerName) override;
    void close() override;
    QList<PaperForm> forms() override;
    int addForm(const PaperForm &form) override;
    bool selectForm(const QString &name, Printer &printer) override;

    QString formsFilePath() const;

private:
    QList<PaperForm> deviceForms() const;
    QList<PaperForm> userForms() const;

    QString folder_;
    std::function<PrinterStatus()> status_;
    QString printer_;
    bool open_ = false;
};

} // namespace mq

#pragma once
#include "paperforms.h"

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

    explicit QtPaperForms(QString programFolder);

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
    QString printer_;
    bool open_ = false;
};

} // namespace mq

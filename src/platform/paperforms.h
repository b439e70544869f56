#pragma once
#include <QList>
#include <QString>

namespace mq {

class Printer;

// A named paper form of a printer, sizes in thousandths of a millimetre.
struct PaperForm {
    QString name;
    int widthUm = 0;
    int heightUm = 0;
    bool operator==(const PaperForm &) const = default;
};

// The operations of a print server's form list.
class PaperFormBackend {
public:
    static constexpr int kAccessDenied = 5;
    virtual ~PaperFormBackend();
    // Opens the named printer's form list; false when the printer cannot be opened.
    virtual bool open(const QString &printerName) = 0;
    virtual void close() = 0;
    // The forms in the printer's own order.
    virtual QList<PaperForm> forms() = 0;
    // 0 on success, else an error code (kAccessDenied, or another code).
    virtual int addForm(const PaperForm &form) = 0;
    // Makes the printer use the named form for the next page; false when unknown.
    virtual bool selectForm(const QString &name, Printer &printer) = 0;
};

} // namespace mq

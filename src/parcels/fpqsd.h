#pragma once
#include "waybill/core/carrierwindow.h"

namespace mq {

class NameCheck;

// "发票签收单": the letter that goes with invoices mailed to a customer. Everything
// comes from the second database: the addressee is one of its customers, found by
// the customer lookup or picked by name, the sender its first sender row, the
// print adjustment its own. The user chooses the kind of invoice and types the
// counts, the numbers and the amount in figures, which the letter shows in Chinese
// capitals while it is typed. Each print is one page and ends the document.
class fpqsd : public CarrierWindow {
    Q_OBJECT
public:
    explicit fpqsd(Platform &platform, QWidget *parent = nullptr);
    ~fpqsd() override;

    // The records it reads: the sender rows and the print adjustment of the second database.
    static constexpr CarrierRecords kRecords{.database = DbFile::Second, .adjustment = true};
    template <class>
    static CarrierRecords recordsOf()
    {
        return kRecords;
    }

    // Its tables as a carrier's: the roles, the fill, the print table (its fixed
    // words and the boxes, in print order, moved by the adjustment in Text1 and
    // Text31) and the names it states.
    static const CarrierSpec &letter();
    // Every name those tables and the copied boxes use.
    static void checkNames(NameCheck &check);

    void setInvoiceKind(const QString &kind);
    // "打印(&P)": refuses an amount without capitals, else prints the letter.
    void printInvoiceReceipt();
    void openCalculator();

protected:
    void makeRecipient(CustomerLookup::Reason why) override;
    // The activation: the sender row and the adjustment into the letter, the list
    // re-run with the addressee kept while it still lists it, the sender's phone line.
    void activateBeforeList() override;
    void activateAfterList() override;

private:
    // Why there is no letter to print: the second file cannot be read, or the
    // letter has neither addressee nor sender; empty when there is one.
    QString nothingToPrint();
};

} // namespace mq

#pragma once
#include "waybill/core/carrierwindow.h"
#include "waybill/general/internationalspec.h"
#include <QByteArray>
#include <deque>
#include <vector>

namespace mq {

// The international carrier waybill: one page with the English sender (the last
// sender record) above a customer of the main database, found in the list, by a
// search or through the English customer picker; every field printed at a fixed
// position moved by the print adjustment, on the carrier's paper form.
// A carrier is an InternationalSpec: its tables and the few ways it differs.
class InternationalWaybillForm : public CarrierWindow {
    Q_OBJECT
public:
    InternationalWaybillForm(Platform &platform, const InternationalSpec &spec, QWidget *parent = nullptr);

    // The records every window of this kind reads: the sender rows and the print adjustment of the main database.
    static constexpr CarrierRecords kRecords{.database = DbFile::Main, .adjustment = true};
    template <class>
    static CarrierRecords recordsOf()
    {
        return kRecords;
    }

    const InternationalSpec &spec() const { return spec_; }

    void printWaybill() override;

    // The lookup the four carrier windows share: the English picker, the last
    // sender row, "--" phone lines, activation refilling, the focus on "打印(&P)"
    // after a search; the search box and the tag are the window's.
    static LookupSpec carrierLookup(const char *searchBox, const QString &callerTag);

protected:
    void makeRecipient(CustomerLookup::Reason why) override;
    void activateBeforeList() override;
    void activateAfterList() override;

private:
    void buildControls();
    void fillFromRecords();

    const InternationalSpec &spec_;
    const std::vector<FillEntry> fill_; // what every window of this kind fills, then the carrier's own
    std::deque<QByteArray> names_;
    bool refilled_ = false;
};

} // namespace mq

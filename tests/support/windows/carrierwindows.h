#pragma once
// The one place the tests reach past FormWindow into the carrier windows: their
// tables (what they print, their layout keys, their buttons) and their customer
// lists. A test names no carrier window class; it asks here.
#include "platform/testing/testplatform.h"
#include "ui/formwindow.h"
#include "waybill/core/waybillspec.h"
#include "waybill/core/fixedlayoutspec.h"
#include "waybill/general/internationalspec.h"
#include "waybill/general/tablelayoutspec.h"
#include <QHash>
#include <QStringList>
#include <span>

namespace mq {
class View;
class CustomerLookup;
} // namespace mq

namespace mq::test {

// The tables of a window of each kind (the window must be of that kind).
const WaybillSpec &waybillSpec(const FormWindow &w);
const FixedLayoutSpec &fixedSpec(const FormWindow &w);
const TableLayoutSpec &tableSpec(const FormWindow &w);
const InternationalSpec &internationalSpec(const FormWindow &w);

// The customer lookup of a window with one (the carrier windows, the envelopes)
// and its customer list.
View &customersOf(FormWindow &w);
CustomerLookup &lookupOf(FormWindow &w);

// The print table of a carrier window: its boxes at their constant places.
std::span<const PrintField> printFieldsOf(const FormWindow &w);

// The boxes of a carrier window's overall offset (none where it has none).
QStringList overallBoxesOf(const FormWindow &w);

// The names the print question gives the items of one print table, in table order.
struct PrintedNames {
    QStringList boxes;
    QStringList names;
    QString of(const QString &box) const { return names.value(boxes.indexOf(box), QStringLiteral("<not printed>")); }
};
// Those of each print table a carrier window prints (the waybill and, where it
// has one, the waybill without post codes); none for another window.
QList<PrintedNames> printedNamesOf(const FormWindow &w);

// The control names the tables of a carrier window use that the window lacks, each
// with its table; empty for every other window.
QStringList missingTableNames(const FormWindow &w);

// The offset editor's layout of a carrier window with a layout file (nullptr for
// another window), and that file's name in the program folder ("stkd.ini").
const LayoutSpec *layoutSpecOf(const FormWindow &w);
QString layoutFileOf(const FormWindow &w);

// The buttons of a carrier window: print, the item-name picker ("…") with the box
// it fills, and the settings tab's unlock and save.
QString printButtonOf(const FormWindow &w);
QString itemPickerButtonOf(const FormWindow &w);
QString itemBoxOf(const FormWindow &w);
QString unlockButtonOf(const FormWindow &w);
QString saveButtonOf(const FormWindow &w);

// The layout keys of a carrier window, and the editor box of one ("" for a key
// without one).
QStringList layoutKeys(const FormWindow &w);
QString editorOf(const FormWindow &w, const QString &key);

// What the printer received for each box of the window's print table, matched in
// print order (an empty box prints nothing and has no record).
QHash<QString, PrintRecord> printedByBox(const RecordingPrinter &printer, const FormWindow &w);

// What printed at a box's place, without print adjustment: its text, or
// "<nothing>" where an empty box put nothing on the paper.
QString printedAt(const FormWindow &w, const QList<PrintRecord> &texts, const QString &box);

// The layout table of a general-purpose window ("tytolmgn", "tytolmgj").
QString layoutTableOf(const QString &form);
// The layout field whose millimetre box is `editorBox`, in a general-purpose
// window's field table.
const LayoutField *fieldOf(const FormWindow &w, const QString &editorBox);

} // namespace mq::test

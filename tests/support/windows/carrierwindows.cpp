/*
 * Reads what a carrier window declares about itself, such as its print fields, buttons, boxes and
 * offset layout, so that tests need not know its class. The functions cast the window to the known
 * classes and look into the tables behind spec(). When a window lacks what is asked for, some end
 * the program through qFatal and others return null, an empty value or a fixed default, so it
 * matters which one a test calls. The last functions match those tables with the texts a recording
 * printer caught, or look up layout tables and fields.
 */
#include "support/windows/carrierwindows.h"
#include "customers/pickertables.h"
#include "envelopes/fivetolm.h"
#include "parcels/fpqsd.h"
#include "ui/namecheck.h"
#include "waybill/core/carriernames.h"
#include "waybill/core/carrierwindow.h"
#include "waybill/core/fixedlayoutwaybillform.h"
#include "waybill/core/waybillform.h"
#include "waybill/general/internationalwaybillform.h"
#include "waybill/general/tablelayoutwaybill.h"
#include "waybill/general/tytolmgj.h"
#include "waybill/general/tytolmgn.h"

namespace mq::test {

namespace {

// qFatal ends the program, so a reference is returned only for a window that really is a W. `kind`
// serves the message alone.
template <class W>
const W &as(const FormWindow &w, const char *kind)
{
    const W *c = qobject_cast<const W *>(&w);
    if (!c)
        qFatal("%s is no %s", qPrintable(w.objectName()), kind);
    return *c;
}

const WaybillForm *waybillOf(const FormWindow &w)
{
    return qobject_cast<const WaybillForm *>(&w);
}

const FixedLayoutWaybillForm *fixedOf(const FormWindow &w)
{
    return qobject_cast<const FixedLayoutWaybillForm *>(&w);
}

// What every carrier window of either kind says about its carrier.
const CarrierSpec &carrierSpecOf(const FormWindow &w)
{
    // The fixed layout is tried first because the last line takes whatever is left for a
    // WaybillForm and ends the program if it is not. Callers that may hold another kind of window
    // have to check before they call.
    if (const FixedLayoutWaybillForm *f = fixedOf(w))
        return f->spec().carrier;
    return as<WaybillForm>(w, "carrier waybill window").spec().carrier;
}

} // namespace

const WaybillSpec &waybillSpec(const FormWindow &w)
{
    return as<WaybillForm>(w, "carrier waybill window").spec();
}

const FixedLayoutSpec &fixedSpec(const FormWindow &w)
{
    return as<FixedLayoutWaybillForm>(w, "fixed-layout waybill window").spec();
}

const TableLayoutSpec &tableSpec(const FormWindow &w)
{
    return as<TableLayoutWaybill>(w, "general-purpose waybill window").spec();
}

const InternationalSpec &internationalSpec(const FormWindow &w)
{
    return as<InternationalWaybillForm>(w, "international waybill window").spec();
}

View &customersOf(FormWindow &w)
{
    return lookupOf(w).customers();
}

CustomerLookup &lookupOf(FormWindow &w)
{
    if (auto *c = qobject_cast<CarrierWindow *>(&w))
        return c->lookup();
    qFatal("%s has no customer list", qPrintable(w.objectName()));
    // Not reached, as qFatal does not return; it only gives this path a return value.
    return lookupOf(w);
}

std::span<const PrintField> printFieldsOf(const FormWindow &w)
{
    return carrierSpecOf(w).print;
}

QStringList overallBoxesOf(const FormWindow &w)
{
    QStringList boxes;
    // Either name may be null in the spec, so the list has none, one or two entries, X before Y.
    for (const char *box : {carrierSpecOf(w).overallX, carrierSpecOf(w).overallY})
        if (box)
            boxes << QString::fromLatin1(box);
    return boxes;
}

// Gives one entry for each print table of the window. The list is empty for a window that is no
// CarrierWindow, and for a CarrierWindow of none of the classes tried below.
QList<PrintedNames> printedNamesOf(const FormWindow &w)
{
    const auto *c = qobject_cast<const CarrierWindow *>(&w);
    if (!c)
        return {};
    QList<std::span<const PrintField>> tables;
    if (fixedOf(w) || waybillOf(w)) {
        tables << carrierSpecOf(w).print;
    } else if (const auto *t = qobject_cast<const TableLayoutWaybill *>(&w)) {
        tables << t->spec().print;
        // The second table is optional; left in while empty, it would add an entry without boxes.
        if (!t->spec().printWithoutPostCodes.empty())
            tables << t->spec().printWithoutPostCodes;
    } else if (const auto *i = qobject_cast<const InternationalWaybillForm *>(&w)) {
        tables << i->spec().print;
    } else if (qobject_cast<const fpqsd *>(&w)) {
        tables << fpqsd::letter().print;
    }
    QList<PrintedNames> names;
    for (std::span<const PrintField> table : tables) {
        PrintedNames n{{}, c->printedItemNames(table)};
        for (const PrintField &f : table)
            n.boxes << QString::fromLatin1(f.box);
        names << n;
    }
    return names;
}

// The first class that fits picks the checks for the window's own tables. The picker check comes
// on top for every CarrierWindow, and all of them report into the same `check`.
QStringList missingTableNames(const FormWindow &w)
{
    NameCheck check(w);
    if (const WaybillForm *form = waybillOf(w))
        checkWaybillNames(check, form->spec());
    else if (const FixedLayoutWaybillForm *form = fixedOf(w))
        checkFixedNames(check, form->spec());
    else if (const auto *form = qobject_cast<const InternationalWaybillForm *>(&w)) {
        checkInternationalNames(check, form->spec());
        checkRoleNames(check, form->roles());
    } else if (const auto *form = qobject_cast<const TableLayoutWaybill *>(&w)) {
        checkTableLayoutNames(check, form->spec());
        checkRoleNames(check, form->roles());
    } else if (qobject_cast<const fpqsd *>(&w)) {
        fpqsd::checkNames(check);
    } else if (qobject_cast<const fivetolm *>(&w)) {
        fivetolm::checkNames(check);
    }
    if (const auto *c = qobject_cast<const CarrierWindow *>(&w)) // the boxes the pickers write
        checkPickerNames(check, w.objectName(), c->roles());
    return check.missing();
}

QString printButtonOf(const FormWindow &w)
{
    // Asking first keeps other kinds of window out of carrierSpecOf(), which would end the
    // program; they get the fixed name Command3.
    if (fixedOf(w) || waybillOf(w))
        return QString::fromLatin1(carrierSpecOf(w).controls.print);
    return QStringLiteral("Command3");
}

QString itemPickerButtonOf(const FormWindow &w)
{
    // Works only for windows with a CarrierSpec, as there is no check here before carrierSpecOf().
    return QString::fromLatin1(carrierSpecOf(w).controls.itemPicker);
}

QString itemBoxOf(const FormWindow &w)
{
    return QString::fromLatin1(carrierSpecOf(w).roles.itemName);
}

// A WaybillForm's spec holds the layout itself, so its address is returned; the fixed form's spec
// holds a pointer, which is passed on as it is. Callers must be ready for null.
const LayoutSpec *layoutSpecOf(const FormWindow &w)
{
    if (const WaybillForm *form = waybillOf(w))
        return &form->spec().layout;
    if (const FixedLayoutWaybillForm *form = fixedOf(w))
        return form->spec().layout;
    return nullptr;
}

// A name in the spec goes before the window's own: without one, a window with the object name
// tytolmgn gives tytolmgn.ini.
QString layoutFileOf(const FormWindow &w)
{
    const WaybillForm *form = waybillOf(w);
    const char *own = form ? form->spec().layoutName : nullptr;
    return (own ? QString::fromLatin1(own) : w.objectName()) + QStringLiteral(".ini");
}

namespace {

// Turns the null of layoutSpecOf() into an end of the program, so the functions below can use the
// layout unchecked.
const LayoutSpec &layoutOf(const FormWindow &w)
{
    const LayoutSpec *layout = layoutSpecOf(w);
    if (!layout)
        qFatal("%s has no offset editor", qPrintable(w.objectName()));
    return *layout;
}

} // namespace

QString unlockButtonOf(const FormWindow &w)
{
    return QString::fromLatin1(layoutOf(w).unlock);
}

QString saveButtonOf(const FormWindow &w)
{
    return QString::fromLatin1(layoutOf(w).save);
}

QStringList layoutKeys(const FormWindow &w)
{
    QStringList keys;
    for (const LayoutKey &k : layoutOf(w).keys)
        keys << QString::fromLatin1(k.key);
    return keys;
}

// Empty in two cases: the layout has no such key, or the key has no editor box. layoutKeys() tells
// them apart.
QString editorOf(const FormWindow &w, const QString &key)
{
    for (const LayoutKey &k : layoutOf(w).keys)
        if (key == QLatin1String(k.key))
            return k.editor ? QString::fromLatin1(k.editor) : QString();
    return {};
}

// Pairs texts with boxes by order, not by place, so it holds only if the printer got one text for
// each filled box in table order. With boxes A and C filled and B empty, texts 0 and 1 go to A and
// C. The boxes are read now, so they must still hold what was printed. Filled boxes beyond the
// last text are left out.
QHash<QString, PrintRecord> printedByBox(const RecordingPrinter &printer, const FormWindow &w)
{
    QHash<QString, PrintRecord> out;
    const QList<PrintRecord> texts = printer.texts();
    qsizetype i = 0;
    for (const PrintField &f : printFieldsOf(w)) {
        const QString box = QString::fromLatin1(f.box);
        if (w.text(box).isEmpty())
            continue;
        if (i < texts.size())
            out.insert(box, texts.at(i++));
    }
    return out;
}

// Goes by place: a text counts when its x and y equal those of the box's field exactly. A box
// listed twice in the table is tried at its second place when nothing was printed at the first.
// `<nothing>` keeps a missing text apart from an empty one.
QString printedAt(const FormWindow &w, const QList<PrintRecord> &texts, const QString &box)
{
    for (const PrintField &f : printFieldsOf(w))
        if (box == QLatin1String(f.box))
            for (const PrintRecord &r : texts)
                if (r.x == f.x && r.y == f.y)
                    return r.text;
    return QStringLiteral("<nothing>");
}

// Any name other than tytolmgn gets the table of tytolmgj, so a misspelt name raises no error.
QString layoutTableOf(const QString &form)
{
    return QString::fromLatin1(form == QLatin1String("tytolmgn") ? tytolmgn::waybill().table
                                                                   : tytolmgj::waybill().table);
}

// Null means only that no field has this editor box; a window of another kind ends the program in
// tableSpec().
const LayoutField *fieldOf(const FormWindow &w, const QString &editorBox)
{
    for (const LayoutField &f : tableSpec(w).fields)
        if (editorBox == QLatin1String(f.editor))
            return &f;
    return nullptr;
}

} // namespace mq::test

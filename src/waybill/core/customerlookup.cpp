/*
 * Runs one customer list through its searches, refresh, picker filter and activation, and hands
 * the row it settles on to the window's callback. A search, refresh or pick first queries
 * customers_, then reloads the grid, and finally calls makeRecipient(), which remembers the row's
 * bookmark and runs the callback. A failed read ends that path with a message before the recipient
 * changes. An empty result goes to askAfterNoHit(), which lists all customers again. attach() has
 * to run before any of these, because it sets the grid_ they use.
 */
#include "waybill/core/customerlookup.h"
#include "ui/readfailure.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "printing/textrules.h"
#include "ui/datagrid.h"
#include "ui/formwindow.h"
#include "ui/membertable.h"
#include "ui/namecheck.h"
#include "ui/pickerhost.h"
#include "ui/windowregistry.h"
#include <QLineEdit>
#include <QPushButton>

namespace mq {

namespace {

// The lookup's control names, all of them the window's but the picker's label.
constexpr Member<LookupSpec> kLookupControls[] = {
    {&LookupSpec::searchBox, "lookup.searchBox"},
    {&LookupSpec::grid, "lookup.grid"},
    {&LookupSpec::pickedBox, "lookup.pickedBox"},
    {&LookupSpec::findButton, "lookup.findButton"},
    {&LookupSpec::initialsButton, "lookup.initialsButton"},
    {&LookupSpec::refreshButton, "lookup.refreshButton"},
    {&LookupSpec::pickButton, "lookup.pickButton"},
    {&LookupSpec::exitButton, "lookup.exitButton"},
    {&LookupSpec::enterTarget, "lookup.enterTarget"},
    {&LookupSpec::foundFocus, "lookup.foundFocus"},
    {&LookupSpec::refreshFocus, "lookup.refreshFocus"},
};
// The picker's label is a control of the picker, checked there.
static_assert(everyMemberListed(kLookupControls, &LookupSpec::pickerTagLabel, &LookupSpec::database,
                                &LookupSpec::nameEmptyMessage, &LookupSpec::initialsEmptyMessage, &LookupSpec::refresh,
                                &LookupSpec::activationRefills, &LookupSpec::senderRow, &LookupSpec::picker,
                                &LookupSpec::callerTag, &LookupSpec::senderPhone, &LookupSpec::recipientPhone,
                                &LookupSpec::phoneSeparator, &LookupSpec::refillAfterNoHitYes),
              "every control name of LookupSpec is checked, once");

} // namespace

CustomerLookup::CustomerLookup(FormWindow &window, const LookupSpec &spec, MakeRecipient makeRecipient)
    : window_(window), spec_(spec), makeRecipient_(std::move(makeRecipient)),
      customers_(window.platform().programFolder(), spec.database, QStringLiteral("khb"))
{
}

void CustomerLookup::attach()
{
    NameCheck names(window_); // every control the lookup's table names is one of the window's
    for (const auto &m : kLookupControls)
        names.control(spec_.*m.member, m.what);
    for (const PhoneLine &l : {spec_.senderPhone, spec_.recipientPhone})
        names.control(l.line, "lookup phone").control(l.areaCode, "lookup phone").control(l.number, "lookup phone");
    // This stands before the first use of a control because the lines below dereference what they
    // look up without a null test.
    names.require();
    grid_ = qobject_cast<DataGrid *>(window_.control(QString::fromLatin1(spec_.grid)));
    grid_->bind(customers_, {{"gsmc", QStringLiteral("客户名称")}, {"dzh", QStringLiteral("公司地址")},
                             {"lxr", QStringLiteral("联系人")}});
    // This hook and those below capture this, so the lookup must stay at its address for as long
    // as the window can fire them.
    grid_->onRowChosen = [this] { selectRow(); };

    const struct {
        const char *button;
        void (CustomerLookup::*run)();
    } buttons[] = {{spec_.findButton, &CustomerLookup::searchByName},
                   {spec_.initialsButton, &CustomerLookup::searchByInitials},
                   {spec_.refreshButton, &CustomerLookup::reload},
                   {spec_.pickButton, &CustomerLookup::pickCompany}};
    // run is copied into each lambda because the table is a local that ends with attach(). Entries
    // whose button name is nullptr are skipped.
    for (const auto &b : buttons)
        if (b.button)
            window_.onClick(QString::fromLatin1(b.button), [this, run = b.run] { (this->*run)(); });
    window_.onChange(QString::fromLatin1(spec_.pickedBox), [this] { filterByPickedCompany(); });
    if (spec_.enterTarget)
        window_.setEnterChain({QString::fromLatin1(spec_.searchBox), QString::fromLatin1(spec_.enterTarget)});
    if (spec_.pickButton)
        window_.button(QString::fromLatin1(spec_.pickButton))->setEnabled(WindowRegistry::program().has(spec_.picker));
}

// A nullptr name, or one that yields no control, leaves the focus where it is.
void CustomerLookup::focus(const char *name) const
{
    if (QWidget *w = name ? window_.control(QString::fromLatin1(name)) : nullptr)
        w->setFocus(Qt::OtherFocusReason);
}

// Without a current row neither the bookmark nor the callback is touched, so the earlier recipient
// stays. That is why callers need not test for an empty table first.
void CustomerLookup::makeRecipient(Reason why)
{
    if (!customers_.hasCurrent())
        return;
    recipient_ = customers_.bookmark();
    makeRecipient_(why);
}

// ---- activation ----

void CustomerLookup::activate()
{
    customers_.refresh();
    // The order matters: the refresh comes first, then the move back to the remembered row, then
    // the callback, which reads the current row. A bookmark of 0 means that no customer has been
    // made the recipient yet.
    if (spec_.activationRefills) {
        // The recipient stays the customer it was while the list still holds it.
        if (recipient_ != 0)
            customers_.setBookmark(recipient_);
        makeRecipient(Reason::Activation);
    }
    grid_->reload();
}

void CustomerLookup::placeSender(View &senders) const
{
    senders.refresh();
    // SenderRow::First has no move of its own: it relies on refresh() leaving the view at its
    // first row.
    if (spec_.senderRow == SenderRow::Last)
        senders.moveLast();
}

// ---- searches ----

void CustomerLookup::selectRow()
{
    makeRecipient(Reason::Row);
}

void CustomerLookup::searchByName()
{
    search(Field::Name);
}

void CustomerLookup::searchByInitials()
{
    search(Field::Initials);
}

void CustomerLookup::search(Field field)
{
    const QString searchText = window_.text(QString::fromLatin1(spec_.searchBox));
    // Emptiness is tested before trimming. Text of blanks only therefore passes and becomes the
    // pattern "%%", which matches every customer whose column is not null.
    if (searchText.isEmpty()) {
        window_.message({field == Field::Name ? spec_.nameEmptyMessage : spec_.initialsEmptyMessage,
                         QStringLiteral("信息提示"), MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
        focus(spec_.searchBox);
        return;
    }
    const QString column = field == Field::Name ? QStringLiteral("gsmc") : QStringLiteral("gsmczmjc");
    // The escape character keeps typed wildcards literal: "50%" is bound as "%50\%%", which finds
    // names containing "50%".
    const bool read = customers_.query(column + QStringLiteral(" LIKE ? ESCAPE '\\'"),
                                       {QStringLiteral("%") + likeEscape(trimBlanks(searchText)) + QStringLiteral("%")});
    // The grid is reloaded before the result is tested, so it follows customers_ after a failed
    // read too, and does so before the message appears.
    grid_->reload();
    if (!read) {
        tellReadFailure(window_, customers_);
        return;
    }
    if (customers_.isEmpty()) {
        askAfterNoHit();
        return;
    }
    // Set before the callback so that the callback can already ask lastSearchByInitials(). A
    // search that fails or finds nobody leaves the earlier value.
    lastByInitials_ = field == Field::Initials;
    makeRecipient(Reason::Search);
    focus(spec_.foundFocus);
}

void CustomerLookup::askAfterNoHit()
{
    // The question appears while the list is still empty. The answer is only kept here, since the
    // full list is read again for Yes and No alike.
    const MsgResult again = window_.message({QStringLiteral("没有查询到客户，是否重新查询？"), QStringLiteral("客户查询"),
                                             MsgIcon::Question, MsgButtons::YesNo, MsgResult::Yes});
    const bool read = customers_.queryAll();
    grid_->reload();
    // A failed read drops the answer: search text, focus and recipient all stay as they were.
    if (!read) {
        tellReadFailure(window_, customers_);
        return;
    }
    // With refillAfterNoHitYes the callback runs while the search box still holds the text that
    // found nobody; the box is emptied afterwards.
    if (again == MsgResult::Yes) {
        if (spec_.refillAfterNoHitYes)
            makeRecipient(Reason::NoHitYes);
        window_.setText(QString::fromLatin1(spec_.searchBox), QString());
        focus(spec_.searchBox);
    } else {
        makeRecipient(Reason::NoHitNo);
        focus(spec_.exitButton);
    }
}

void CustomerLookup::reload()
{
    const bool read = customers_.queryAll();
    grid_->reload();
    if (!read) {
        tellReadFailure(window_, customers_);
        return;
    }
    // Two tests cover the three modes: Refill skips the first, EmptySearchBox skips the second,
    // and EmptyAndRefill passes both, so its callback sees an empty search box.
    if (spec_.refresh != RefreshMode::Refill)
        window_.setText(QString::fromLatin1(spec_.searchBox), QString());
    if (spec_.refresh != RefreshMode::EmptySearchBox)
        makeRecipient(Reason::Refresh);
    focus(spec_.refreshFocus);
}

// ---- the customer picker ----

void CustomerLookup::pickCompany()
{
    // A confirmed pick writes the picked box, whose hook filters the list at once;
    // a picker closed without a choice leaves the list as it was.
    PickerHost::open(window_, spec_.picker, spec_.pickerTagLabel, spec_.callerTag);
}

void CustomerLookup::filterByPickedCompany()
{
    const QString name = window_.text(QString::fromLatin1(spec_.pickedBox));
    // Unlike a typed search, the name is not trimmed and is matched only from the start: "AB"
    // becomes "AB%", which also finds "ABC". An empty box gives "%".
    if (!customers_.query(QStringLiteral("gsmc LIKE ? ESCAPE '\\'"), {likeEscape(name) + QStringLiteral("%")})) {
        grid_->reload();
        tellReadFailure(window_, customers_);
        return;
    }
    // The customer of exactly the picked name, where a longer name shares its start.
    View exact(window_.platform().programFolder(), spec_.database, QStringLiteral("khb"));
    // A second view leaves the list's own query in place. Both views read khb of the same
    // database, so a bookmark from one can position the other.
    if (!exact.query(QStringLiteral("gsmc = ?"), {name})) {
        // The list stands as found; the recipient stays until the file can be read.
        grid_->reload();
        tellReadFailure(window_, exact);
        return;
    }
    // With "ABC" listed ahead of "AB", picking "AB" moves the list to "AB". Without an exact match
    // the list keeps the row the query left current.
    if (exact.hasCurrent())
        customers_.setBookmark(exact.bookmark());
    grid_->reload();
    // This test comes after the exact lookup, so a failed read there is reported instead of the
    // no-hit question.
    if (customers_.isEmpty()) {
        // A name of the other database, or one typed into the picker, that none of
        // this window's customers bears: the recipient stays as it was.
        askAfterNoHit();
        return;
    }
    makeRecipient(Reason::Picked);
}

// ---- phone lines ----

void composePhoneLine(FormWindow &window, const PhoneLine &line, const QString &separator)
{
    if (!line.line)
        return;
    // The separator is written even when both boxes are empty, so the line then shows "--" with
    // the default separator.
    window.setText(QString::fromLatin1(line.line), window.text(QString::fromLatin1(line.areaCode)) + separator +
                                                       window.text(QString::fromLatin1(line.number)));
}

void CustomerLookup::composeSenderPhoneLine() const
{
    composePhoneLine(window_, spec_.senderPhone, spec_.phoneSeparator);
}

void CustomerLookup::composeRecipientPhoneLine() const
{
    composePhoneLine(window_, spec_.recipientPhone, spec_.phoneSeparator);
}

// Each call skips a line whose name is nullptr, so a window with only one phone line can use this
// too.
void CustomerLookup::composePhoneLines() const
{
    composeSenderPhoneLine();
    composeRecipientPhoneLine();
}

} // namespace mq

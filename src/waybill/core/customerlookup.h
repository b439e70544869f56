#pragma once
#include "records/view.h"
#include <QString>
#include <functional>

namespace mq {

class DataGrid;
class FormWindow;

// A phone line composed from two boxes: area code, separator, number, nothing
// trimmed ("021" and "888" give "021--888"; an empty area code gives "--888").
struct PhoneLine {
    const char *line = nullptr;     // the box that shows the line; nullptr: the window has none
    const char *areaCode = nullptr; // the hidden box holding the area code
    const char *number = nullptr;   // the hidden box holding the number
};

// Writes a phone line from its two hidden boxes with the separator (nothing when
// the line is nullptr).
void composePhoneLine(FormWindow &window, const PhoneLine &line, const QString &separator);

// Which row of the sender table is the window's sender: the first for Chinese
// forms, the last for English ones.
enum class SenderRow { First, Last };

// What "刷新(&R)" does besides listing every customer again.
enum class RefreshMode {
    Refill,         // the first customer becomes the recipient; the search box keeps its text
    EmptySearchBox, // the search box is emptied; the recipient boxes stay as they are
    EmptyAndRefill, // the search box is emptied, then the first customer becomes the recipient
};

// Everything in which the customer lookup of one window differs from another's.
// Control names are the window's own; a button name left nullptr is not wired.
// Nothing is named by default: a window takes kUsualLookup and sets what differs.
struct LookupSpec {
    // The database whose `khb` the window lists (the pickers always list the main one).
    DbFile database = DbFile::Main;

    // Controls.
    const char *searchBox = nullptr;       // the search text typed by the user
    const char *grid = nullptr;            // the customer grid
    const char *pickedBox = nullptr;       // hidden box the customer picker writes the company into
    const char *findButton = nullptr;      // "查找(&F)": search by name
    const char *initialsButton = nullptr;  // "简码查找(&J)" (UPS: "简称查找(&J)"): search by initials
    const char *refreshButton = nullptr;   // "刷新(&R)"
    const char *pickButton = nullptr;      // "选择(&S)": opens the customer picker
    const char *exitButton = nullptr;      // "退出(&X)": the focus after a failed search answered No

    // Messages for an empty search box (title "信息提示", information icon, OK).
    QString nameEmptyMessage = QStringLiteral("请输入公司名称");
    QString initialsEmptyMessage = QStringLiteral("请输入公司名称的字母简称，如穆桥软件输入mqrj");

    // Focus targets.
    const char *enterTarget = nullptr;   // Enter in the search box moves here (nullptr: no chain)
    const char *foundFocus = nullptr;    // after a search that found customers (nullptr: stays)
    const char *refreshFocus = nullptr;  // after "刷新(&R)" (nullptr: stays)

    // "刷新(&R)".
    RefreshMode refresh = RefreshMode::EmptySearchBox;

    // Activation: false re-runs the list with its first row current and leaves the
    // boxes alone; true (the carrier windows) makes the customer that was the
    // recipient before current again while the re-run list still holds it (else
    // the first row) and makes it the recipient.
    bool activationRefills = false;

    // The sender row of the window (see placeSender).
    SenderRow senderRow = SenderRow::First;

    // The customer picker: its form name ("xzgsmc", or "xzgsmcyw" for the English
    // picker on the second database), the label that takes the tag, and the tag.
    QString picker = QStringLiteral("xzgsmc");
    const char *pickerTagLabel = nullptr; // the picker's own label
    QString callerTag;

    // Phone lines the window composes (see composePhoneLines), and their separator.
    PhoneLine senderPhone;
    PhoneLine recipientPhone;
    QString phoneSeparator = QStringLiteral("--");

    // Yes to the no-hit question also makes the first customer the recipient (so
    // the boxes show the customer the list stands at).
    bool refillAfterNoHitYes = false;
};

// The lookup controls every window has, most of them by these names: the search
// box Text21, the grid DataGrid1, the box the picker writes the company into
// Text7, "退出(&X)" Command7, and the picker's label Label2 that takes the tag.
// A window copies it and sets its own buttons, focus steps and differences.
inline const LookupSpec kUsualLookup = [] {
    LookupSpec l;
    l.searchBox = "Text21";
    l.grid = "DataGrid1";
    l.pickedBox = "Text7";
    l.exitButton = "Command7";
    l.pickerTagLabel = "Label2";
    return l;
}();

// The customer lookup of a carrier window: the customer list of the main
// database shown in the grid, the searches by company name and by initials, the
// "刷新(&R)" button, the customer picker's round trip through the picked-company
// box, and the activation step's re-query. It makes a customer the recipient only
// through the window's callback, which fills the boxes from customers()' current row.
class CustomerLookup {
public:
    // Why the callback runs: the window may compose its lines differently by path.
    enum class Reason {
        Row,        // a grid row was chosen
        Search,     // a search found customers: the first of them is current
        NoHitNo,    // a failed search or pick answered No: the first of all customers
        Refresh,    // "刷新(&R)" with RefreshMode::Refill: the first of all customers
        Picked,     // the picked-company filter found customers (the exact name if present, else the first)
        Activation, // activation with activationRefills
        NoHitYes,   // a failed search or pick answered Yes, with refillAfterNoHitYes: the first of all customers
    };
    // Makes the current customer the recipient (runs only when a row is current).
    using MakeRecipient = std::function<void(Reason)>;

    // Opens the customer list (all of table `khb` of the database the window's
    // LookupSpec names, first row current). Nothing touches the window's controls
    // until attach(). The LookupSpec is kept by reference and must outlive the
    // lookup (the windows keep theirs in statics).
    CustomerLookup(FormWindow &window, const LookupSpec &spec, MakeRecipient makeRecipient);

    // After the window has built its controls: binds the grid (columns "客户名称",
    // "公司地址", "联系人"), wires the buttons, the picked box's change hook and the
    // search box's Enter step; the pick button is disabled when the build has no
    // such picker.
    void attach();

    const LookupSpec &spec() const { return spec_; }
    View &customers() { return customers_; }
    const View &customers() const { return customers_; }
    DataGrid *grid() const { return grid_; }

    // The activation step's part: re-runs the list's current query (see
    // LookupSpec::activationRefills) and shows it in the grid.
    void activate();

    // The grid's row choice: the chosen row becomes the recipient.
    void selectRow();
    // "查找(&F)" and "简码查找(&J)": the trimmed search text, anywhere in `gsmc` or in
    // `gsmczmjc`, letter case ignored, wildcards taken literally. An empty box
    // (blanks are not empty) shows its message and puts the focus back; a search
    // without hit asks "没有查询到客户，是否重新查询？" (see askAfterNoHit).
    void searchByName();
    void searchByInitials();
    // Whether the last search that found customers was by initials.
    bool lastSearchByInitials() const { return lastByInitials_; }
    // "刷新(&R)": lists every customer, then as LookupSpec::refresh says.
    void reload();
    // "选择(&S)": opens the customer picker with the caller tag. A confirmed pick
    // writes the picked box (filterByPickedCompany runs at once); a cancelled pick
    // writes nothing, and the activation that follows re-runs the list as it was.
    void pickCompany();
    // The picked box's change hook: the customers whose `gsmc` begins with the
    // picked name; the one of exactly that name becomes current where a longer
    // name shares its start. Nobody found (a name only the second database holds):
    // the recipient stays and the no-hit question follows.
    void filterByPickedCompany();
    // A search or pick that found nobody: lists every customer and asks. Yes empties
    // the search box and puts the focus into it, the recipient stays (with
    // LookupSpec::refillAfterNoHitYes the first customer becomes it); No makes the
    // first customer the recipient and puts the focus on the exit button.
    void askAfterNoHit();

    // Re-runs the sender view and moves it to the window's sender row.
    void placeSender(View &senders) const;
    // Writes the sender and the recipient phone line named in the LookupSpec (where
    // the window has one) from their hidden boxes, joined by its phoneSeparator.
    void composePhoneLines() const;
    void composeSenderPhoneLine() const;
    void composeRecipientPhoneLine() const;

private:
    enum class Field { Name, Initials };
    void search(Field field);
    void makeRecipient(Reason why);
    void focus(const char *name) const;

    FormWindow &window_;
    const LookupSpec &spec_;
    MakeRecipient makeRecipient_;
    View customers_;
    DataGrid *grid_ = nullptr;
    View::Bookmark recipient_ = 0; // the customer last made the recipient
    bool lastByInitials_ = false;
};

} // namespace mq

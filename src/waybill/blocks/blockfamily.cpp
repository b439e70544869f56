/*
 * Builds the tables that describe a family of waybill windows: the spec, the controls of a tab,
 * the boxes to fill, their roles, the layout keys and the font blocks. The tables refer to each
 * other by control name, so a box renamed in searchArea() or sfLayoutTab() has to be renamed in
 * lookup(), fill(), roles() and the others that name it. Flags such as webEntry and account have
 * to agree between the functions a window calls, or one table names a control that another did not
 * create.
 */
#include "waybill/blocks/blockfamily.h"
#include "waybill/core/splitaddress.h"
#include "printing/textrules.h"
#include "ui/controls.h"

namespace mq::blocks {

namespace {
// An address up to this long stays whole on line 1 outside a grid click.
constexpr int kLongFormLimit = 21;

// Text32 stands last because zeroWhenEmpty() leaves off the tail of this table for a window
// without it.
const char *const kZeroWhenEmpty[] = {"Text9",  "Text11", "Text12", "Text13", "Text14", "Text15", "Text16",
                                      "Text17", "Text18", "Text20", "Text24", "Text28", "Text29", "Text32"};

LookupSpec lookup(const QString &callerTag)
{
    LookupSpec l = kUsualLookup;
    l.searchBox = "Text21";
    l.findButton = "Command5";
    l.initialsButton = "Command8";
    l.refreshButton = "Command4";
    l.pickButton = "Command2";
    l.enterTarget = "Command8";
    l.foundFocus = "Text26";
    l.refreshFocus = "Text21";
    l.refresh = RefreshMode::EmptyAndRefill;
    l.callerTag = callerTag;
    l.initialsEmptyMessage = l.nameEmptyMessage;
    return l;
}

CarrierControls buttons(bool webEntry)
{
    // The same condition as in searchArea(), which creates Command11 only with webEntry; a null
    // name stands for no such button.
    return kUsualControls.with({.itemPicker = "Command6", .webEntry = webEntry ? "Command11" : nullptr});
}

// The long form of the split: beyond 21 characters.
SplitAddress splitLong(const QString &address)
{
    // 21 characters come back whole with an empty second part; 22 go to splitAddress().
    if (charLength(address) <= kLongFormLimit)
        return {address, QString(), false};
    return splitAddress(address);
}


} // namespace

// The part of the spec the family shares; a window gets it by value and can set its own fields
// afterwards. The caption serves as the caller tag too, both here and in the lookup.
WaybillSpec spec(const char *formName, const QString &caption, bool webEntry)
{
    WaybillSpec s{.carrier = {.formName = formName,
                              .caption = caption,
                              .controls = buttons(webEntry),
                              .overallX = kUsualOverallX,
                              .overallY = kUsualOverallY}};
    s.callerTag = caption;
    s.layout.recipientUpDown = true;
    s.recipientStepAtLoad = true;
    s.layout.unlock = "Command9";
    s.layout.save = "Command10";
    s.lookup = lookup(caption);
    s.senderSwitch = false;
    s.activation = {.origin = false, .dates = false, .senderPhone = true, .recipientPhone = true};
    s.senderPhoneOnFill = true;
    s.splitAddress = splitLong;
    // Takes splitAddress() itself, so here even an address of 21 characters or fewer goes through
    // the split, unlike with splitLong().
    s.rowSplitAddress = &splitAddress;
    s.layout.senderSide = {.heading = QStringLiteral("发      件      人"), .size = QStringLiteral("字号")};
    s.layout.recipientSide = {.heading = QStringLiteral("收    件   人"), .leftRight = QStringLiteral("在右"),
                       .size = QStringLiteral("字号")};
    // The full table with Text32; a window without that box has to replace it with
    // zeroWhenEmpty(false).
    s.layout.zeroWhenEmpty = zeroWhenEmpty(true);
    return s;
}

// The search row and the grid that the tabs share. Label11 and Command11 exist only when asked
// for, so code that looks for them by name has to allow for their absence.
std::vector<ControlSpec> searchArea(const QString &telephone, bool webEntry)
{
    using namespace ctl;
    std::vector<ControlSpec> c = {
        label("Label5", QStringLiteral("网址："), 4800, 600, 615),
        label("Label12", QString(), 5400, 600, 2055, 255, Blue | Underlined),
        {Kind::Label, "Label6", QStringLiteral("请输入收件人公司名称"), 120, 1080, 2175, 255, nullptr, nullptr, 9, Bold},
        box("Text21", 2280, 1080, 2175, 315),
        button("Command8", QStringLiteral("简码查找(&J)"), 4560, 960, 1095, 495),
        button("Command5", QStringLiteral("查找(&F)"), 5760, 960, 855, 495),
        button("Command4", QStringLiteral("刷新(&R)"), 6720, 960, 855, 495),
        button("Command2", QStringLiteral("选择(&S)"), 7680, 960, 975, 495),
        grid("DataGrid1", 120, 1560, 5175, 1455),
    };
    if (!telephone.isEmpty())
        c.push_back(label("Label11", telephone, 7560, 600, 2295));
    if (webEntry)
        c.push_back(button("Command11", QStringLiteral("提取网页(&L)"), 8760, 960, 1335, 495));
    return c;
}

std::vector<ControlSpec> tab(const QString &telephone, bool webEntry, std::initializer_list<ControlSpec> own)
{
    std::vector<ControlSpec> c = searchArea(telephone, webEntry);
    c.insert(c.end(), own.begin(), own.end());
    return c;
}

// Each row ties a field of a source to the box it fills. Sender and customer use the same field
// names, so the source decides: Sender "dh" goes to Text22, Customer "dh" to Text8.
std::vector<FillEntry> fill(bool mobile, bool adjustment)
{
    using S = Source;
    std::vector<FillEntry> f = {
        {S::Sender, "lxr", "Text4"},    {S::Sender, "dhqh", "Text5"},    {S::Sender, "dh", "Text22"},
        {S::Sender, "gsmc", "Text3"},   {S::Sender, "dzh", "Text30"},    {S::Customer, "lxr", "Text23"},
        {S::Customer, "dhqh", "Text6"}, {S::Customer, "dh", "Text8"},    {S::Customer, "gsmc", "Text25"},
        {S::Customer, "dzh", "Text2"},
    };
    // Text10 has to exist for this row: the short sfLayoutTab() creates it only with sfOnly.
    if (mobile)
        f.push_back({S::Customer, "sj", "Text10"});
    if (adjustment) {
        f.push_back({S::Adjustment, "djpzup", "Text1"});
        f.push_back({S::Adjustment, "djpzleft", "Text31"});
    }
    return f;
}

CarrierRoles roles(const char *senderPhone, const char *recipientPhone, bool smsTick, const char *recipientMobile)
{
    // The phones and the mobile box are named by the caller, the rest is fixed for the family.
    // Designated initializers have to stay in the order the struct declares its members. The tick
    // and its mark are set together or are both null.
    return withCommonBoxes({.senderPhone = senderPhone,
                            .senderProvince = "Text34",
                            .senderCity = "Text35",
                            .recipientAddressLine2 = "Text19",
                            .recipientPhone = recipientPhone,
                            .recipientMobile = recipientMobile,
                            .recipientProvince = "Text36",
                            .recipientCity = "Text37",
                            .mobileCopyTarget = "Text8",
                            .itemName = "Text26",
                            .siteLabel = "Label12",
                            .smsTick = smsTick ? "Check1" : nullptr,
                            .smsMark = smsTick ? "Text50" : nullptr});
}



std::span<const char *const> zeroWhenEmpty(bool quantity)
{
    // 14 is the whole table, 13 leaves out Text32. Both counts have to follow when a name is added
    // or removed.
    return std::span<const char *const>(kZeroWhenEmpty).first(quantity ? 14 : 13);
}



std::vector<ControlSpec> sfLayoutTab(const QString &telephone, bool sfOnly)
{
    using namespace ctl;
    // The rows are listed once for both calls below, and passed element by element since an array
    // does not convert to an initializer_list.
    const ControlSpec senderPhone[] = {
        label("Label15", QStringLiteral("联系电话"), 360, 3900, 735),
        box("Text66", 1200, 3840, 2895, 375),
    };
    const ControlSpec recipientPhone[] = {
        label("Label3", QStringLiteral("固定电话"), 360, 5700, 735, 255, Blue),
        box("Text65", 1200, 5640, 2535, 375),
    };
    if (!sfOnly)
        return sfLayoutTab(telephone, {senderPhone[0], senderPhone[1]}, false, {recipientPhone[0], recipientPhone[1]});
    return sfLayoutTab(telephone,
                       {senderPhone[0], senderPhone[1],
                        {Kind::CheckBox, "Check1", QStringLiteral("签收短信通知MSG"), 4800, 3840, 1455, 375}},
                       true,
                       {recipientPhone[0], recipientPhone[1],
                        label("Label20", QStringLiteral("移动电话"), 3960, 5700, 735, 255, Blue),
                        box("Text10", 4800, 5640, 1335, 375, ReadOnly)});
}

std::vector<ControlSpec> sfLayoutTab(const QString &telephone, std::initializer_list<ControlSpec> senderPhone,
                                     bool account, std::initializer_list<ControlSpec> recipientPhone,
                                     std::initializer_list<ControlSpec> own)
{
    using namespace ctl;
    // Always with Command11, so a window with this tab needs spec() with webEntry true.
    std::vector<ControlSpec> c = searchArea(telephone, true);
    auto add = [&c](std::initializer_list<ControlSpec> rows) { c.insert(c.end(), rows.begin(), rows.end()); };
    add({
        label("Label17", QStringLiteral("单位名称"), 360, 3300, 735),
        box("Text3", 1080, 3240, 3045, 375, ReadOnly),
        label("Label1", QStringLiteral("联络人"), 4200, 3300, 615),
        box("Text4", 4920, 3240, 1215, 375, ReadOnly),
    });
    add(senderPhone);
    // Text57 is the box sfFontBlocks() names with account true, so the two flags go together.
    if (account)
        add({
            label("Label40", QStringLiteral("月结帐号"), 6960, 3240, 855),
            box("Text57", 6600, 3600, 1695, 495),
        });
    add({
        label("Label4", QStringLiteral("地址"), 1320, 4500, 375),
        box("Text30", 1800, 4440, 4245, 375, ReadOnly),
        label("Label2", QStringLiteral("收件公司"), 360, 5100, 735, 255, Blue),
        box("Text25", 1080, 5040, 2930, 375, ReadOnly),
        label("Label19", QStringLiteral("联络人"), 4200, 5100, 615, 255, Blue),
        box("Text23", 4920, 5040, 1245, 375, ReadOnly),
    });
    add(recipientPhone);
    // Text19 is hidden but has to exist: roles() names it as the recipient's second address line.
    add({
        label("Label14", QStringLiteral("地址"), 480, 6300, 375, 255, Blue),
        box("Text2", 960, 6240, 4725, 375, ReadOnly),
        box("Text19", 720, 6720, 3615, 375, Hidden),
        label("Label8", QStringLiteral("托寄物内容"), 480, 7260, 975, 255, Blue),
        box("Text26", 480, 7560, 2175, 375),
        button("Command6", QStringLiteral("…"), 2640, 7560, 375, 375),
        label("Label9", QStringLiteral("数量"), 3480, 7620, 375),
        box("Text27", 3960, 7560, 1935, 375),
        button("Command3", QStringLiteral("打印(&P)"), 9000, 4320, 1215, 495),
        button("Command7", QStringLiteral("退出(&X)"), 9000, 5040, 1215, 495),
    });
    add(own);
    return c;
}

std::vector<LayoutKey> sfLayoutKeys(std::initializer_list<LayoutKey> tail, bool areaCode)
{
    using C = Column;
    using K = KeyKind;
    constexpr Side S = Side::Sender, R = Side::Recipient;
    // The sender rows after the phone: one lower where the area code has its own row.
    const int sms = areaCode ? 5 : 4, contents = sms + 1, quantity = sms + 2;
    // Rows count from 0 on each side by itself. Without areaCode the last three sender rows are 4,
    // 5 and 6; with it they are 5, 6 and 7, and row 4 is left for keys given in tail.
    std::vector<LayoutKey> keys = {
        {"text33", "Text9", S, 0, C::LeftRight},
        {"text34", "Text11", S, 0, C::UpDown},
        {"text35", "Text12", S, 1, C::LeftRight},
        {"text36", "Text13", S, 2, C::LeftRight},
        {"text37", "Text14", S, 2, C::UpDown},
        {"text38", "Text15", S, 3, C::LeftRight},
        {"text39", "Text16", S, 3, C::UpDown},
        {"text40", "Text17", R, 4, C::UpDown},
        {"text41", "Text18", R, 0, C::UpDown},
        {"text43", "Text20", R, 1, C::UpDown},
        {"text44", "Text24", R, 3, C::UpDown},
        {"text45", "Text28", S, contents, C::LeftRight},
        {"text46", "Text29", S, contents, C::UpDown},
        {"text47", "Text32", S, quantity, C::UpDown},
        {"text42", "Combo1", S, 1, C::Size, K::Size},
        {"text48", "Combo2", S, contents, C::Size, K::Size},
        {"text49", "Combo3", R, 1, C::Size, K::Size},
        {"text53", "Text51", S, sms, C::LeftRight},
        {"text54", "Text52", S, sms, C::UpDown},
        {"text56", "Text55", R, 2, C::UpDown},
    };
    keys.insert(keys.end(), tail.begin(), tail.end());
    return keys;
}

std::vector<LayoutKey> sfAccountLayoutKeys(bool areaCode, std::initializer_list<LayoutKey> tail)
{
    using C = Column;
    using K = KeyKind;
    constexpr Side R = Side::Recipient;
    // The base keys use recipient rows 0 to 4, so the account number takes row 5, with its
    // position, size and content.
    std::vector<LayoutKey> keys = sfLayoutKeys(
        {
            {"text61", "Text58", R, 5, C::LeftRight},
            {"text62", "Text59", R, 5, C::UpDown},
            {"text63", "Combo4", R, 5, C::Size, K::Size},
            {"text64", "Text60", R, 5, C::Content, K::Text},
        },
        areaCode);
    keys.insert(keys.end(), tail.begin(), tail.end());
    return keys;
}

std::vector<FontBlock> sfFontBlocks(std::span<const char *const> sender, std::span<const char *const> recipient,
                                    bool account)
{
    // Static, so that a view of them stays good after the return; the arrays behind sender and
    // recipient are the caller's to keep alive.
    static const char *const contents[] = {"Text26", "Text27"};
    static const char *const accountNumber[] = {"Text57"};
    std::vector<FontBlock> blocks = {
        {"text42", QStringLiteral("寄件人"), sender},
        {"text49", QStringLiteral("收件人"), recipient},
        {"text48", QStringLiteral("托寄物内容"), contents},
    };
    // text63 comes from sfAccountLayoutKeys(); with plain sfLayoutKeys() and no such key in tail,
    // the block would name a key that is not in the list.
    if (account)
        blocks.push_back({"text63", QStringLiteral("月结帐号"), accountNumber});
    return blocks;
}

std::span<const EnterStep> sfEnterChain()
{
    // From the contents to the quantity, then to the print button; sfLayoutTab() creates all
    // three.
    static const EnterStep chain[] = {{"Text26", "Text27"}, {"Text27", "Command3"}};
    return chain;
}

} // namespace mq::blocks

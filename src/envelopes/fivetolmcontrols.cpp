/*
 * Builds the table that describes the envelope window, plus two lookup tables that tie its buttons
 * to envelope kinds and its editors to setting keys. fivetolmControls() adds the tab control
 * first, then the envelope page with its shown and hidden boxes, then the settings page, where
 * both parties' blocks come from one loop over kBlocks. Control names are the only link between
 * the tables, so a box renamed in one has to be renamed in the others. Positions are computed from
 * the constants here, and nothing in this code creates a widget.
 */
#include "envelopes/fivetolmcontrols.h"
#include "ui/controls.h"
#include "printing/fontsize.h"

namespace mq {

namespace {

// The number after the dot is the page's place among the captions of SSTab1, which are split at
// the bar: 0 is the envelope tab, 1 the settings tab.
constexpr const char *kPage = "SSTab1.0";
constexpr const char *kSettingsPage = "SSTab1.1";

// The envelope tab's boxes that hold values and are never shown.
const char *const kHidden[] = {
    "Text28", "Text26", "Text27", "Text24", "Text21", "Text20", "Text19", "Text18", "Text17", // sender copies
    "Text1",  "Text31", "Text32", "Text72", "Text7",                                          // adjustment, flag, orientation, picked
    "Text33", "Text34", "Text35", "Text36", "Text37", "Text38", "Text39", "Text62",           // recipient settings
    "Text40", "Text41", "Text43", "Text44", "Text45", "Text46", "Text47", "Text63",           // sender settings
    "Text68", "Text69", "Text70", "Text71",                                                  // post-code offsets
};

// One party's block of the settings tab.
struct SettingsBlock {
    // Left edge of the whole block; its captions start here and its boxes 1200 further right.
    int left;
    QString heading;
    QString addressRow;
    // In each pair [0] is the left-right editor and [1] the up-down one, the same split as the
    // LeftRight and UpDown columns of envelopeEditorKeys().
    const char *address[2], *company[2], *contact[2], *postCode[2];
    const char *sizeCombo;
    const char *faceBox;
};
// The editor names have to agree with envelopeEditorKeys(): Text48 is the recipient's address[0]
// here, and there it edits key text33 in row 0, LeftRight.
const SettingsBlock kBlocks[] = {
    {240, QStringLiteral("收    件    人"), QStringLiteral("地  址"), {"Text48", "Text49"}, {"Text50", "Text51"},
     {"Text52", "Text53"}, {"Text54", "Text61"}, "Combo1", "Text64"},
    {4080, QStringLiteral("发   件    人"), QStringLiteral("地 址"), {"Text55", "Text56"}, {"Text57", "Text58"},
     {"Text59", "Text60"}, {"Text66", "Text67"}, "Combo2", "Text65"},
};

// Row r of a block starts at 1080 + 720 + r * 420, so row 0 is at 1800 and row 5, the post code,
// at 3900. A step of 420 leaves 75 between boxes 345 high.
constexpr int kBlockTop = 1080, kRowStep = 420;
constexpr int kBoxW = 735, kBoxH = 345;

} // namespace

const std::vector<EnvelopeButtons> &envelopeButtons()
{
    // Built at the first call and kept until the program ends, so the returned reference and the
    // name pointers stay valid.
    static const std::vector<EnvelopeButtons> buttons = {
        {EnvelopeKind::B6, "Command6", "Command16", QStringLiteral("打印B6(3)")},
        {EnvelopeKind::DL, "Command9", "Command17", QStringLiteral("打印DL(5)")},
        {EnvelopeKind::ZL, "Command3", "Command15", QStringLiteral("打印ZL(6)")},
        {EnvelopeKind::C5, "Command1", "Command18", QStringLiteral("打印C5(7)")},
        {EnvelopeKind::General, "Command19", "Command20", QStringLiteral("通用信封")},
    };
    return buttons;
}

std::span<const LayoutKey> envelopeEditorKeys()
{
    using enum Side;
    using C = Column;
    // The number after the party is the row in that party's block on the settings tab: 0 address,
    // 1 company, 2 contact, 3 size, 4 face, 5 post code. Sizes and faces fill a whole row, so
    // their column tells nothing apart. The array is static because the returned span only points
    // into it.
    static const LayoutKey editors[] = {
        {"text33", "Text48", Recipient, 0, C::LeftRight}, {"text34", "Text49", Recipient, 0, C::UpDown},
        {"text35", "Text50", Recipient, 1, C::LeftRight}, {"text36", "Text51", Recipient, 1, C::UpDown},
        {"text37", "Text52", Recipient, 2, C::LeftRight}, {"text38", "Text53", Recipient, 2, C::UpDown},
        {"text40", "Text55", Sender, 0, C::LeftRight},    {"text41", "Text56", Sender, 0, C::UpDown},
        {"text43", "Text57", Sender, 1, C::LeftRight},    {"text44", "Text58", Sender, 1, C::UpDown},
        {"text45", "Text59", Sender, 2, C::LeftRight},    {"text46", "Text60", Sender, 2, C::UpDown},
        {"text68", "Text54", Recipient, 5, C::LeftRight}, {"text69", "Text61", Recipient, 5, C::UpDown},
        {"text70", "Text66", Sender, 5, C::LeftRight},    {"text71", "Text67", Sender, 5, C::UpDown},
        {"text39", "Combo1", Recipient, 3, C::Size, KeyKind::Size},
        {"text47", "Combo2", Sender, 3, C::Size, KeyKind::Size},
        {"text62", "Text64", Recipient, 4, C::LeftRight, KeyKind::Text},
        {"text63", "Text65", Sender, 4, C::LeftRight, KeyKind::Text},
    };
    return editors;
}

std::vector<ControlSpec> fivetolmControls(std::deque<QByteArray> &names)
{
    using namespace ctl;
    // The specs keep bare pointers to these names. A deque leaves its elements where they are when
    // it grows at the end, so earlier pointers hold while later names are added.
    auto name = [&names](const QString &n) { return names.emplace_back(n.toLatin1()).constData(); };
    int labels = 0;
    // Numbers follow the order of the calls: the envelope tab takes Caption1 to Caption7, the
    // first settings block Caption8 to Caption18, the second Caption19 to Caption29. A label
    // inserted in between shifts every later name, so code should not look these labels up by
    // number.
    auto nextLabel = [&] { return name(QStringLiteral("Caption%1").arg(++labels)); };

    std::vector<ControlSpec> c = {
        {Kind::Tabs, "SSTab1", QStringLiteral("标准信封打印|标准信封打印设置"), 0, 0, kFivetolmWidth, kFivetolmHeight},
    };
    auto env = [&](ControlSpec s) { c.push_back(in(kPage, s)); };
    auto set = [&](ControlSpec s) { c.push_back(in(kSettingsPage, s)); };

    // ---- the envelope tab ----
    env(label(nextLabel(), QStringLiteral("请输入收信人公司名称"), 120, 300, 2115));
    env(box("Text29", 2280, 240, 2280));
    env(button("Command8", QStringLiteral("简码查找(&J)"), 4680, 210, 1335, 375));
    env(button("Command5", QStringLiteral("查找(&F)"), 6120, 210, 1095, 375));
    env(button("Command4", QStringLiteral("刷新(&R)"), 7320, 210, 1095, 375));
    env(button("Command2", QStringLiteral("选择(&S)"), 8520, 210, 1095, 375));
    env(label("Label37", QString(), 9000, 720, 2640));
    env(grid("DataGrid1", 120, 720, 7560, 2160));

    const char *const recipientDigits[] = {"Text4", "Text5", "Text6", "Text8", "Text9", "Text10"};
    // Six boxes of one digit each: 375 wide at a step of 480, they leave gaps of 105. The sender's
    // digits below use a step of 420 and leave 45.
    for (int i = 0; i < 6; ++i)
        env(box(recipientDigits[i], 360 + i * 480, 3060, 375, 375, ReadOnly));
    const struct {
        QString caption;
        const char *box;
        int left, top, width;
    } lines[] = {
        {QStringLiteral("收件人地址"), "Text30", 360, 3600, 5400}, {QStringLiteral("客户名称"), "Text3", 360, 4080, 5400},
        {QStringLiteral("收件人"), "Text22", 360, 4560, 2400},     {QStringLiteral("本司地址"), "Text2", 3360, 5400, 4800},
        {QStringLiteral("本司名称"), "Text25", 3360, 5880, 4800},  {QStringLiteral("发件人"), "Text23", 3360, 6360, 2400},
    };
    for (const auto &l : lines) {
        // The caption sits 45 lower than its box to line up with the text in it, and its width of
        // 1035 ends 45 before the box begins.
        env(label(nextLabel(), l.caption, l.left, l.top + 45, 1035));
        env(box(l.box, l.left + 1080, l.top, l.width, 315, ReadOnly));
    }
    const char *const senderDigits[] = {"Text11", "Text12", "Text13", "Text14", "Text15", "Text16"};
    for (int i = 0; i < 6; ++i)
        env(box(senderDigits[i], 5640 + i * 420, 6840, 375, 375, ReadOnly));

    // Each kind takes one row of 720, its print button on the left and its run button beside it.
    // Five kinds start at 1200 to 4080 and end at 4575, above the sender's lines at 5400; a sixth
    // would reach 5295.
    int top = 1200;
    for (const EnvelopeButtons &b : envelopeButtons()) {
        env(button(b.print, b.caption, 9000, top, 1575, 495));
        env(button(b.run, QStringLiteral("连打"), 10680, top, 975, 495));
        top += 720;
    }
    env(button("Command7", QStringLiteral("退出(&X)"), 10440, 7080, 1215, 495));
    for (const char *h : kHidden)
        env(hiddenBox(h));

    // ---- the settings tab ----
    set({Kind::Frame, "Frame1", QString(), 240, 120, 3720, 735});
    // Options are placed relative to their frame, not to the page. Each pair has its own frame,
    // which keeps the own-company choice apart from the orientation choice.
    c.push_back(in("Frame1", {Kind::Option, "Option1", QStringLiteral("打印本司信息"), 120, 300, 1695, 300}));
    c.push_back(in("Frame1", {Kind::Option, "Option2", QStringLiteral("不打印本司信息"), 1920, 300, 1695, 300}));
    set({Kind::Frame, "Frame2", QString(), 4080, 120, 3000, 735});
    c.push_back(in("Frame2", {Kind::Option, "Option3", QStringLiteral("横向打印"), 120, 300, 1335, 300}));
    c.push_back(in("Frame2", {Kind::Option, "Option4", QStringLiteral("纵向打印"), 1560, 300, 1335, 300}));
    set(hiddenBox("Text73"));
    set(hiddenBox("Text74"));

    for (const SettingsBlock &b : kBlocks) {
        // For the recipient's block at 240 the two columns start at 1440 and 2295. The size combo
        // and the face box span both, 735 * 2 + 120 = 1590 wide.
        const int boxLeft = b.left + 1200, upDownLeft = boxLeft + kBoxW + 120;
        set(label(nextLabel(), b.heading, b.left, kBlockTop, 3000, 255, Bold));
        set(label(nextLabel(), QStringLiteral("设置内容"), b.left, kBlockTop + 360, 1080));
        set(label(nextLabel(), QStringLiteral("左右"), boxLeft, kBlockTop + 360, kBoxW));
        set(label(nextLabel(), QStringLiteral("上下"), upDownLeft, kBlockTop + 360, kBoxW));
        auto rowTop = [](int r) { return kBlockTop + 720 + r * kRowStep; };
        // Only the first three rows have the same shape, a caption and two offset boxes. The size,
        // face and post-code rows differ and are added after the loop.
        const struct {
            QString caption;
            const char *const *pair;
        } rows[] = {{b.addressRow, b.address},
                    {QStringLiteral("公司名称"), b.company},
                    {QStringLiteral("姓  名"), b.contact}};
        for (int r = 0; r < 3; ++r) {
            set(label(nextLabel(), rows[r].caption, b.left, rowTop(r) + 45, 1080));
            set(box(rows[r].pair[0], boxLeft, rowTop(r), kBoxW, kBoxH));
            set(box(rows[r].pair[1], upDownLeft, rowTop(r), kBoxW, kBoxH));
        }
        set(label(nextLabel(), QStringLiteral("选择字号"), b.left, rowTop(3) + 45, 1080));
        set({Kind::Combo, b.sizeCombo, fontSizeChoices().join(QLatin1Char('|')), boxLeft, rowTop(3), kBoxW * 2 + 120,
             kBoxH});
        set(label(nextLabel(), QStringLiteral("字  体"), b.left, rowTop(4) + 45, 1080));
        set(box(b.faceBox, boxLeft, rowTop(4), kBoxW * 2 + 120, kBoxH));
        set(label(nextLabel(), QStringLiteral("邮  编"), b.left, rowTop(5) + 45, 1080));
        set(box(b.postCode[0], boxLeft, rowTop(5), kBoxW, kBoxH));
        set(box(b.postCode[1], upDownLeft, rowTop(5), kBoxW, kBoxH));
        set(label(nextLabel(), QStringLiteral("注：邮编设置仅对通用信封有效"), b.left, rowTop(6) + 45, 3600));
    }
    set(label(nextLabel(), QStringLiteral("注：数字减小为左或上，反之下或右，单位为毫米，可为负数"), 240, 4800, 7200));
    set(button("Command10", QStringLiteral("修改"), 1440, 5220, 1215, 435));
    set(button("Command11", QStringLiteral("保存"), 3240, 5220, 1215, 435));

    // The font area.
    set(label(nextLabel(), QStringLiteral("字体列表"), 7680, 1080, 1200));
    set({Kind::List, "List1", QString(), 7680, 1380, 4080, 2280});
    set({Kind::Label, "Label25", QStringLiteral("字体演示"), 7680, 3720, 4080, 615});
    set(button("Command12", QStringLiteral("获取系统字体"), 7680, 4440, 1815, 435));
    set(label("Label28", QString(), 9600, 4530, 2160));
    set(button("Command13", QStringLiteral("此字体作为收件人字体"), 7680, 4980, 2000, 435));
    set(button("Command14", QStringLiteral("此字体作为发件人字体"), 9760, 4980, 2000, 435));
    const QString steps[] = {QStringLiteral("字体的设置方法："), QStringLiteral("1、点击获取系统字体"),
                             QStringLiteral("2、在字体列表中选择字体"),
                             QStringLiteral("3、点击“此字体作为收件人字体”则为收件人选择好字体"),
                             QStringLiteral("4、点击“此字体作为发件人字体”则为发件人选择好字体")};
    // The steps run from 5940 to 7260 at 330 apart, below the buttons that end at 5655.
    for (int i = 0; i < 5; ++i)
        set(label(nextLabel(), steps[i], 240, 5940 + i * 330, 7200));
    return c;
}

} // namespace mq

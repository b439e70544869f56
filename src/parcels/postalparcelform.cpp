/*
 * Holds what the postal parcel forms have in common: the data columns behind the boxes, the tick
 * pairs, the Enter chain, the shared controls and the assembly of the spec. A form passes its
 * title and party blocks through controls(), stores the result in a ParcelFormLayout, and gives
 * that to parcelSpec(); the finished spec goes through the constructor to FixedLayoutWaybillForm.
 * The tables refer to controls by name only, so renaming a box means changing every table that
 * mentions it, the forms' print tables included.
 */
#include "parcels/postalparcelform.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/fixedlookup.h"
#include "waybill/core/ticks.h"

namespace mq {

namespace {

using S = Source;
// Each entry names a source, its column and the box that receives it. Phone numbers arrive in
// parts in hidden boxes (Text5 and Text22 for the sender, Text6 and Text8 for the customer); the
// visible lines Text28 and Text29 are not filled here but named as phone roles in parcelSpec(). A
// post code comes as six columns, one digit box each, so yb1 to yb6 must keep their order across
// Text9 to Text14 and Text15 to Text20.
const FillEntry kFill[] = {
    {S::Sender, "lxr", "Text4"},        {S::Sender, "dhqh", "Text5"},       {S::Sender, "dh", "Text22"},
    {S::Sender, "gsmc", "Text3"},       {S::Sender, "dzh", "Text30"},       {S::Sender, "yb1", "Text9"},
    {S::Sender, "yb2", "Text10"},       {S::Sender, "yb3", "Text11"},       {S::Sender, "yb4", "Text12"},
    {S::Sender, "yb5", "Text13"},       {S::Sender, "yb6", "Text14"},       {S::Customer, "lxr", "Text23"},
    {S::Customer, "dhqh", "Text6"},     {S::Customer, "dh", "Text8"},       {S::Customer, "gsmc", "Text25"},
    {S::Customer, "dzh", "Text2"},      {S::Customer, "yb1", "Text15"},     {S::Customer, "yb2", "Text16"},
    {S::Customer, "yb3", "Text17"},     {S::Customer, "yb4", "Text18"},     {S::Customer, "yb5", "Text19"},
    {S::Customer, "yb6", "Text20"},     {S::Customer, "sj", "Text24"},      {S::Adjustment, "djpzup", "Text1"},
    {S::Adjustment, "djpzleft", "Text31"},
};

// The two pairs: "是"/"否" (the focus to the insured amount or to "打印(&P)") and
// "退还寄件人"/"抛弃处理" (the focus stays).
const std::vector<TickHandler> &parcelTicks()
{
    // A pair names each check box followed by the hidden box holding its printed mark. The first
    // pair also names the amount box and the print button as its focus targets. Built once at the
    // first call, so the returned reference stays valid for every form.
    static const std::vector<TickHandler> pairs =
        checkPairTicks({{"Check1", "Text32", "Check2", "Text33", "Text34", "Command3"},
                        {"Check3", "Text35", "Check4", "Text36"}});
    return pairs;
}

using T = TickOp;
// Every activation: the marks of "是" and "退还寄件人", their partners' emptied, then
// both boxes ticked (a box that changes runs its pair's rule, which blanks the
// partner's mark).
const TickStep kActivationTicks[] = {{T::Mark, "Text32", kTickMark}, {T::Mark, "Text33", QString()},
                                     {T::Mark, "Text35", kTickMark}, {T::Mark, "Text36", QString()},
                                     {T::Check, "Check1"},           {T::Check, "Check3"}};

// The client area of every parcel form, twips.
constexpr int kWidth = 9960, kHeight = 7980;

// Enter leads from the contents to the quantity, then the insured amount, then the print button.
const EnterStep kEnter[] = {{"Text26", "Text27"}, {"Text27", "Text34"}, {"Text34", "Command3"}};

// Builds the whole table in four steps: heading and search row, the form's party blocks, the
// shared column and buttons, and last the hidden boxes.
std::vector<ControlSpec> parcelControls(const QString &title, std::vector<ControlSpec> parties)
{
    using namespace ctl;
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label1", QStringLiteral("中国邮政"), 600, 0, 1335, 255, nullptr, nullptr, 0, Bold},
        {Kind::Label, "Label2", title, 2040, 0, 3000, 255, nullptr, nullptr, 0, Bold},
        // The search row and the customer grid.
        button("Command8", QStringLiteral("简码查找(&J)"), 4440, 240, 1215, 375),
        button("Command5", QStringLiteral("查找(&F)"), 5760, 240, 975, 375),
        button("Command4", QStringLiteral("刷新(&R)"), 6840, 240, 975, 375),
        button("Command2", QStringLiteral("选择(&S)"), 7920, 240, 975, 375),
        box("Text21", 2160, 360, 2175),
        label("Label3", QStringLiteral("请输入收件人公司名称"), 0, 480, 2160),
        grid("DataGrid1", 0, 720, 5415, 1455),
    };
    // The blocks have to fit the space the shared controls leave free. The grid ends at 720 + 1455
    // = 2175, the height hint starts at 7440 and the shared column at 5160, so an address box
    // ending at 1080 + 3855 = 4935 leaves a gap of 225 twips.
    c.insert(c.end(), parties.begin(), parties.end());
    // Names here must not collide with those of the party blocks, which use Label10 to Label20;
    // that is why the labels go from Label9 straight to Label26. Label27 starts empty because it
    // is the heightHint role, the place for the measured height.
    const ControlSpec shared[] = {
        // Contents and quantity.
        label("Label4", QStringLiteral("内件品名及数量"), 5520, 2640, 1455),
        box("Text26", 5280, 3120, 1875),
        button("Command6", QStringLiteral("…"), 7200, 3120, 375, 315),
        box("Text27", 5280, 3600, 1875),
        // Insurance.
        label("Label5", QStringLiteral("是否保价"), 5160, 4320, 840),
        check("Check1", QStringLiteral("是"), 6000, 4320, 735),
        check("Check2", QStringLiteral("否"), 6840, 4320, 735),
        label("Label6", QStringLiteral("保价金额："), 5160, 5040, 840),
        box("Text34", 6000, 4920, 1275),
        label("Label7", QStringLiteral("元"), 7320, 5040, 255),
        // The sender's declaration and what happens to an undeliverable parcel.
        label("Label8",
              QStringLiteral("寄件人声明：同意并尊守背面的\"使用须知\"。如包裹无法投递，按如下处理："), 5160,
              5400, 4440, 615),
        check("Check3", QStringLiteral("退还寄件人"), 5160, 6000, 1215),
        check("Check4", QStringLiteral("抛弃处理"), 6480, 6000, 1095),
        // The signature.
        label("Label9", QStringLiteral("签字："), 5160, 6390, 600),
        box("Text37", 5760, 6360, 1455),
        option("Option5", QStringLiteral("打印签字"), 5160, 6720, 1095),
        option("Option6", QStringLiteral("不打印签字"), 6360, 6720, 1335),
        // The buttons at the right edge.
        button("Command3", QStringLiteral("打印(&P)"), 8040, 2640, 1455, 495),
        button("Command7", QStringLiteral("退出(&X)"), 8040, 3360, 1455, 495),
        button("Command1", QStringLiteral("电话处填写手机(&T)"), 8040, 4080, 1695, 495),
        // The printable-height hint.
        label("Label26", QStringLiteral("本面单高度为12.7厘米，您系统的面单高度为"), 240, 7440, 4320),
        label("Label27", QString(), 4560, 7440, 675),
        label("Label28", QStringLiteral("厘米"), 5280, 7440, 495),
        label("Label29", QStringLiteral("如果采取连续打印请保证系统面单和本面单高度相等，调整方法见帮助"), 6120, 7440,
              3720, 495),
    };
    c.insert(c.end(), std::begin(shared), std::end(shared));
    // Phone parts, the recipient mobile, the print adjustment, the picked company
    // and the four printed tick marks.
    for (const char *n : {"Text5", "Text22", "Text6", "Text8", "Text24", "Text1", "Text31", "Text7", "Text32", "Text33",
                          "Text35", "Text36"})
        c.push_back(hiddenBox(n));
    return c;
}

} // namespace

// Forms pass a function-local static as the spec, so it outlives the windows built on it.
PostalParcelForm::PostalParcelForm(Platform &platform, const FixedLayoutSpec &spec, QWidget *parent)
    : FixedLayoutWaybillForm(platform, spec, parent)
{
}

FixedLayoutSpec PostalParcelForm::parcelSpec(const ParcelFormLayout &layout)
{
    // Only the form name, caption, print table and controls come from the layout; the rest is the
    // same for every parcel form. The caption is used twice, for the window and for the lookup.
    // Designated initializers must follow the order in which the members are declared, so a new
    // entry cannot go just anywhere.
    return FixedLayoutSpec{
        .carrier =
            {
                .formName = layout.formName,
                .caption = layout.caption,
                .roles = withCommonBoxes({.senderPhone = "Text28",
                                          .recipientAddressLine2 = "Text38",
                                          .recipientPhone = "Text29",
                                          .recipientMobile = "Text24",
                                          .itemName = "Text26",
                                          .heightHint = "Label27"}),
                .fill = kFill,
                // The signature is the shown sender contact.
                .signature = {"Text37", "Text4"},
                .controls = {.itemPicker = "Command6",
                             .print = "Command3",
                             .exit = "Command7",
                             .copyMobile = "Command1",
                             .signatureOn = "Option5",
                             .signatureOff = "Option6"},
                .ticks = parcelTicks(),
                .enterChain = kEnter,
                .print = layout.print,
                .overallX = kUsualOverallX,
                .overallY = kUsualOverallY,
            },
        .width = kWidth,
        .height = kHeight,
        .controls = layout.controls,
        .lookup = fixedLookup({"Text21", "Command8", "Command4", "Command2"}, layout.caption,
                              RefreshMode::EmptySearchBox, "Text26"),
        .activationTicks = kActivationTicks,
        .deriveLines = DeriveLines::OnSelectionAndActivation,
        .insured = {"Text32", "Text34"}};
}

std::vector<ControlSpec> PostalParcelForm::controls(const QString &title, std::vector<ControlSpec> parties)
{
    // parties is this function's own copy and is not read again, so it is moved on instead of
    // copied once more.
    return parcelControls(title, std::move(parties));
}

} // namespace mq

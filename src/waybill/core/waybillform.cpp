#include "waybill/core/waybillform.h"
#include "app/appsettings.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "platform/textrules.h"
#include "ui/controls.h"
#include "ui/datagrid.h"
#include "ui/pickerhost.h"
#include "ui/windowregistry.h"
#include "waybill/core/fillboxes.h"
#include "waybill/core/printfield.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mq {

namespace {

constexpr const char *kPage = "SSTab1.0";
constexpr const char *kSettingsPage = "SSTab1.1";
constexpr int kRowTop = 3120, kRowStep = 480;
constexpr int kLeftLabel = 240, kLeftBox = 1260, kRightLabel = 6120, kRightBox = 7140;

constexpr int row(int n) { return kRowTop + (n - 1) * kRowStep; }

// Hidden boxes every carrier window of this kind has.
const char *const kCommonHidden[] = {"Text7",  "Text49", "Text11", "Text12", "Text13", "Text33", "Text34",
                                     "Text35", "Text5",  "Text22", "Text6",  "Text8",  "Text36", "Text37"};

// Where Enter moves the focus. Two offset boxes of the settings tab lead to
// buttons of the waybill tab, which then comes to the front.
struct EnterStep {
    const char *from, *to;
};
const EnterStep kEnterSteps[] = {{"Text15", "Command3"}, {"Text40", "Command3"}, {"Text41", "Command2"}};

// The signature switch: the signature from the sender contact's copy.
const SignatureSpec kSignature{.signature = "Text17", .signatureCopy = "Text11"};

const QString kPickerItemName = QStringLiteral("njxz");
const QString kWebEntry = QStringLiteral("tqwy");

// The waybill tab that the carrier windows of this kind share.
std::vector<ControlSpec> waybillTab(const WaybillSpec &spec)
{
    using namespace ctl;
    const bool m = spec.showsMobiles;
    std::vector<ControlSpec> c = {
        {Kind::Tabs, "SSTab1", spec.caption + QStringLiteral("打印|") + spec.caption + QStringLiteral("打印设置"), 0, 0,
         12000, 9000},
        in(kPage, {Kind::Label, "Label1", spec.title, 240, 120, 3600, 420, nullptr, "仿宋_GB2312", 15.75, Bold}),
        in(kPage, label("Label11", QStringLiteral("网址："), 6600, 240, 735)),
        in(kPage, label("Label12", QString(), 7335, 240, 4200, 255, Blue | Underlined)),
        in(kPage, label("Label13", QStringLiteral("请输入收件人公司名称"), 240, 780, 2175)),
        in(kPage, box("Text26", 2460, 720, 2400)),
        in(kPage, button("Command10", QStringLiteral("简码查找(&J)"), 4980, 690, 1335, 375)),
        in(kPage, button("Command5", QStringLiteral("查找(&F)"), 6420, 690, 1095, 375)),
        in(kPage, button("Command1", QStringLiteral("刷新(&R)"), 7620, 690, 1095, 375)),
        in(kPage, button("Command4", QStringLiteral("选择(&S)"), 8820, 690, 1095, 375)),
        in(kPage, button("Command2", QStringLiteral("网页录入(&L)"), 10020, 690, 1455, 375)),
        in(kPage, grid("DataGrid1", 240, 1200, 6600, 1800)),
        in(kPage, {Kind::Option, "Option1", QStringLiteral("打印本司信息"), 7080, 1440, 1935, 300}),
        in(kPage, {Kind::Option, "Option2", QStringLiteral("不打印本司信息"), 7080, 1920, 2175, 300}),
        // Row 1: contacts, origin and destination.
        in(kPage, label("Label2", QStringLiteral("寄件人姓名"), kLeftLabel, row(1) + 30, 975)),
        in(kPage, box("Text4", kLeftBox, row(1), 1800, 315, ReadOnly)),
        in(kPage, label("Label3", QStringLiteral("始发地"), 3180, row(1) + 30, 735)),
        in(kPage, box("Text50", 3960, row(1), 1800)),
        in(kPage, label("Label14", QStringLiteral("收件人姓名"), kRightLabel, row(1) + 30, 975)),
        in(kPage, box("Text23", kRightBox, row(1), 1800)),
        in(kPage, label("Label15", QStringLiteral("目的地"), 9060, row(1) + 30, 735)),
        in(kPage, box("Text32", 9840, row(1), 1800)),
        // Rows 2 and 3: addresses and companies.
        in(kPage, label("Label4", QStringLiteral("寄件地址"), kLeftLabel, row(2) + 30, 975)),
        in(kPage, box("Text30", kLeftBox, row(2), 4500, 315, ReadOnly)),
        in(kPage, label("Label16", QStringLiteral("收件地址"), kRightLabel, row(2) + 30, 975)),
        in(kPage, box("Text2", kRightBox, row(2), 4500)),
        in(kPage, label("Label5", QStringLiteral("单位名称"), kLeftLabel, row(3) + 30, 975)),
        in(kPage, box("Text3", kLeftBox, row(3), 4500, 315, ReadOnly)),
        in(kPage, label("Label17", QStringLiteral("单位名称"), kRightLabel, row(3) + 30, 975)),
        in(kPage, box("Text25", kRightBox, row(3), 4500)),
        // Row 4: phone lines (and mobiles).
        in(kPage, label("Label6", QStringLiteral("电话"), kLeftLabel, row(4) + 30, 975)),
        in(kPage, box("Text9", kLeftBox, row(4), m ? 1400 : 3000)),
        in(kPage, label("Label18", QStringLiteral("电话"), kRightLabel, row(4) + 30, 975)),
        in(kPage, box("Text10", kRightBox, row(4), m ? 2200 : 4500)),
        // Row 5: item name; print and exit.
        in(kPage, label("Label7", QStringLiteral("内件名："), kLeftLabel, row(5) + 30, 975)),
        in(kPage, box("Text15", kLeftBox, row(5), 3600)),
        in(kPage, button("Command8", QStringLiteral("…"), 4920, row(5), 375, 315)),
        in(kPage, button("Command3", QStringLiteral("打印(&P)"), kRightBox, row(5), 1215, 495)),
        in(kPage, button("Command7", QStringLiteral("退出(&X)"), 8520, row(5), 1215, 495)),
        // Row 6: the signature and its switch.
        in(kPage, label("Label8", QStringLiteral("寄件人签名："), kLeftLabel, row(6) + 30, 1095)),
        in(kPage, box("Text17", kLeftBox + 120, row(6), 1800)),
        in(kPage, {Kind::Option, "Option3", QStringLiteral("打印签名"), 3300, row(6) - 60, 1335, 300}),
        in(kPage, {Kind::Option, "Option4", QStringLiteral("不打印签名"), 3300, row(6) + 240, 1455, 300}),
        // Row 7: the date.
        in(kPage, box("Text16", kLeftBox, row(7) + 240, 735)),
        in(kPage, label("Label9", QStringLiteral("年"), 2040, row(7) + 270, 255)),
        in(kPage, box("Text46", 2340, row(7) + 240, 495)),
        in(kPage, label("Label10", QStringLiteral("月"), 2880, row(7) + 270, 255)),
        in(kPage, box("Text47", 3180, row(7) + 240, 495)),
        in(kPage, label("Label19", QStringLiteral("日"), 3720, row(7) + 270, 255)),
        in(kPage, box("Text48", 4020, row(7) + 240, 495)),
        in(kPage, label("Label20", QStringLiteral("时"), 4560, row(7) + 270, 255)),
    };
    if (m) {
        c.push_back(in(kPage, box("Text53", 2720, row(4), 1400)));
        c.push_back(in(kPage, {Kind::CheckBox, "Check8", QStringLiteral("MSG签收短信通知"), 4180, row(4), 1900, 315}));
        c.push_back(in(kPage, box("Text24", 9440, row(4), 2200)));
    }
    if (spec.copyMobileButton)
        c.push_back(in(kPage, button("Command6", QStringLiteral("电话处填手机(&T)"), 9900, row(5), 1935, 495)));
    return c;
}

} // namespace

WaybillForm::WaybillForm(Platform &platform, const WaybillSpec &spec, QWidget *parent)
    : FormWindow(platform, spec.formName, spec.caption, 12000, 9000, parent), spec_(spec),
      senders_(platform.programFolder(), DbFile::Main, QStringLiteral("bssz")),
      lookupSpec_(lookupSpec(spec)),
      lookup_(*this, lookupSpec_, [this](CustomerLookup::Reason why) { makeRecipient(why); }),
      layout_(LayoutFile::pathFor(platform.programFolder(), spec.formName), spec.keys), editor_(*this, spec),
      senderBlockSpec_(senderBlockSpec(spec)), sender_(*this, senderBlockSpec_), signature_(*this, kSignature)
{
    if (spec.usesPrintAdjustment)
        adjustment_ = std::make_unique<View>(platform.programFolder(), DbFile::Main, QStringLiteral("dytj"));
    buildControls();
    wireHandlers();

    // Load: the first rows into the boxes, then the offsets from the layout file.
    fillFromRecords();
    layout_.readInto(*this);
    editor_.show();
}

void WaybillForm::buildControls()
{
    std::vector<ControlSpec> c = waybillTab(spec_);
    using ctl::in;
    using ctl::hiddenBox;
    auto hidden = [&](const char *name) { c.push_back(in(kPage, hiddenBox(name))); };
    for (const char *name : kCommonHidden)
        hidden(name);
    for (const char *name : spec_.extraHidden)
        hidden(name);
    for (const LayoutKey &k : spec_.keys)
        hidden(names_.emplace_back(holderBox(k.key).toLatin1()).constData());
    for (ControlSpec &e : OffsetEditor::controls(spec_, kSettingsPage, names_))
        c.push_back(e);

    build(c, QStringLiteral("宋体"), 9);
    setText(QStringLiteral("Text49"), QStringLiteral("1"));
    setText(QStringLiteral("Label12"), AppSettings(platform()).carrierSiteCaption(QString::fromLatin1(spec_.formName)));
    if (auto *title = qobject_cast<QLabel *>(control(QStringLiteral("Label1"))))
        title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    lookup_.attach();
    DataGrid *grid = lookup_.grid();
    grid->setColumnWidth(0, 1995 / 15);
    grid->setColumnWidth(1, 1515 / 15);
    grid->setColumnWidth(2, 1515 / 15);
}

void WaybillForm::wireHandlers()
{
    onClick(QStringLiteral("Command8"), [this] { pickItemName(); });
    onClick(QStringLiteral("Command2"), [this] { openWebEntry(); });
    onClick(QStringLiteral("Command3"), [this] { printWaybill(); });
    onClick(QStringLiteral("Command7"), [this] { close(); });
    onClick(QStringLiteral("Command12"), [this] { unlockOffsets(); });
    onClick(QStringLiteral("Command13"), [this] { saveOffsets(); });
    onClick(QStringLiteral("Label12"), [this] { openCarrierSite(); });
    onClick(QStringLiteral("Option1"), [this] { setSenderBlock(true); });
    onClick(QStringLiteral("Option2"), [this] { setSenderBlock(false); });
    onClick(QStringLiteral("Option3"), [this] { setSignature(true); });
    onClick(QStringLiteral("Option4"), [this] { setSignature(false); });
    if (spec_.showsMobiles)
        onClick(QStringLiteral("Check8"), [this] { toggleSmsTick(); });
    if (spec_.copyMobileButton)
        onClick(QStringLiteral("Command6"), [this] { setText(QStringLiteral("Text10"), text(QStringLiteral("Text24"))); });

    for (const EnterStep &s : kEnterSteps)
        setEnterChain({QString::fromLatin1(s.from), QString::fromLatin1(s.to)});

    // Pickers that this build does not have leave their buttons disabled.
    const WindowRegistry &windows = WindowRegistry::program();
    button(QStringLiteral("Command8"))->setEnabled(windows.has(kPickerItemName));
    button(QStringLiteral("Command2"))->setEnabled(windows.has(kWebEntry));
}

QString WaybillForm::siteAddress() const
{
    return AppSettings(const_cast<WaybillForm *>(this)->platform()).carrierSite(QString::fromLatin1(spec_.formName));
}

// ---- records into boxes ----

void WaybillForm::fillFromRecords()
{
    fillBoxes(*this, spec_.fill, {&senders_, &lookup_.customers(), adjustment_.get()});
}

SenderBlockSpec WaybillForm::senderBlockSpec(const WaybillSpec &spec)
{
    return {.flag = "Text49",
            .copies = spec.senderBlock,
            .phone = {"Text9", "Text5", "Text22"},
            .origin = {"Text50", "Text33"}};
}

void WaybillForm::deriveRecipientLines(const QString &phoneSeparator)
{
    setText(QStringLiteral("Text32"), text(QStringLiteral("Text36")) + text(QStringLiteral("Text37")));
    setText(QStringLiteral("Text10"), text(QStringLiteral("Text6")) + phoneSeparator + text(QStringLiteral("Text8")));
}

// Every path that makes a customer the recipient: fill, then the derived lines and
// the sender block as the switch stands. Nothing happens without a current row.
void WaybillForm::selectCustomer(const QString &senderSeparator, const QString &phoneSeparator)
{
    fillFromRecords();
    sender_.apply(senderSeparator, OriginOnApply::Keep);
    deriveRecipientLines(phoneSeparator);
}

// ---- activation ----

void WaybillForm::activate()
{
    senders_.refresh();
    lookup_.activate();
    if (adjustment_)
        adjustment_->refresh();

    const QString origin = text(QStringLiteral("Text34")) + text(QStringLiteral("Text35"));
    setText(QStringLiteral("Text33"), origin);
    // The switches stay as the user set them.
    sender_.rederive(QStringLiteral("-"));
    const QDateTime now = platform().clock().now();
    setText(QStringLiteral("Text16"), QString::number(now.date().year()));
    setText(QStringLiteral("Text46"), QString::number(now.date().month()));
    setText(QStringLiteral("Text47"), QString::number(now.date().day()));
    setText(QStringLiteral("Text48"), QString::number(now.time().hour()));
    signature_.refresh();
    box(QStringLiteral("Text26"))->setFocus(Qt::OtherFocusReason);
    editor_.setLocked(true);
}

// ---- switches ----

void WaybillForm::setSenderBlock(bool on)
{
    sender_.set(on, QStringLiteral("--"));
}

void WaybillForm::setSignature(bool on)
{
    signature_.set(on);
}

void WaybillForm::toggleSmsTick()
{
    auto *tick = qobject_cast<QCheckBox *>(control(QStringLiteral("Check8")));
    if (tick->checkState() == Qt::Checked) {
        setText(QStringLiteral("Text52"), QStringLiteral("√"));
    } else {
        tick->setCheckState(Qt::Unchecked);
        setText(QStringLiteral("Text52"), QStringLiteral(" "));
    }
}

// ---- lookup ----

LookupSpec WaybillForm::lookupSpec(const WaybillSpec &spec)
{
    return {.searchBox = "Text26",
            .findButton = "Command5",
            .initialsButton = "Command10",
            .refreshButton = "Command1",
            .pickButton = "Command4",
            .enterTarget = "Command10",
            .foundFocus = "Text15",
            .refreshFocus = "Text26",
            .refresh = RefreshMode::Refill,
            .callerTag = spec.callerTag,
            .senderPhone = {},
            .recipientPhone = {}};
}

void WaybillForm::makeRecipient(CustomerLookup::Reason why)
{
    if (why == CustomerLookup::Reason::Refresh)
        selectCustomer(QStringLiteral("--"), spec_.refreshPhoneSeparator);
    else
        selectCustomer(QStringLiteral("-"), QStringLiteral("-"));
}

// ---- pickers ----

void WaybillForm::openPicker(const QString &formName, const char *tagLabel)
{
    PickerHost::open(*this, formName, tagLabel, spec_.callerTag);
}

void WaybillForm::pickItemName()
{
    openPicker(kPickerItemName, "Label1");
}

void WaybillForm::openWebEntry()
{
    openPicker(kWebEntry, "Label5");
}

void WaybillForm::openCarrierSite()
{
    platform().shell().openWebAddress(siteAddress());
}

// ---- printing and offsets ----

void WaybillForm::printWaybill()
{
    Printer &p = platform().printer();
    printFields(p, *this, spec_.print, spec_.overallX, spec_.overallY);
    p.newPage();
    notePrinted();
}

void WaybillForm::unlockOffsets()
{
    editor_.setLocked(false);
}

void WaybillForm::saveOffsets()
{
    editor_.storeIntoHolders();
    if (!layout_.writeFrom(*this)) {
        if (layout_.notText())
            message({layout_.errorString(), QStringLiteral("穆桥快递打印"), MsgIcon::Exclamation, MsgButtons::Ok,
                     MsgResult::Ok});
        else
            message({QStringLiteral("打印位置未能保存到设置文件：") + layout_.errorString(), spec_.caption,
                     MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok});
    }
    editor_.setLocked(true);
}

} // namespace mq

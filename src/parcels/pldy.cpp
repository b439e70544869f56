#include "parcels/pldy.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "printing/printer.h"
#include "printing/printrun.h"
#include "ui/controls.h"
#include "ui/copiesbox.h"
#include "ui/runend.h"
#include "ui/runprogress.h"
#include "printing/fontblock.h"
#include "printing/printfield.h"
#include "waybill/core/carrierprint.h"
#include "waybill/core/printrunready.h"
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace mq {

namespace {

using namespace ctl;

// The print tab (the holders of pldy.ini and the settings tab come with the form).
std::vector<ControlSpec> printTab()
{
    return {
        label("Label1", QStringLiteral("请输入收件人公司名称"), 240, 420, 2160),
        box("Text26", 2400, 360, 2400, 375),
        button("Command10", QStringLiteral("简码查找(&J)"), 4920, 360, 1335, 375),
        button("Command5", QStringLiteral("查找(&F)"), 6360, 360, 1095, 375),
        button("Command2", QStringLiteral("刷新(&R)"), 7560, 360, 1095, 375),
        grid("DataGrid1", 240, 900, 8400, 2535),
        label("Label2", QStringLiteral("公司名称"), 240, 3690, 1035),
        box("Text1", 1320, 3600, 8400, 435),
        label("Label3", QStringLiteral("公司地址"), 240, 4230, 1035),
        box("Text2", 1320, 4140, 8400, 435),
        label("Label4", QStringLiteral("电话"), 240, 4770, 1035),
        box("Text3", 1320, 4680, 4800, 435),
        label("Label6", QStringLiteral("打印份数"), 240, 5310, 1035),
        box("Text4", 1320, 5220, 1095, 375),
        {Kind::Spin, "UpDown1", QStringLiteral("1"), 2415, 5220, 375, 375},
        label("Label7", QStringLiteral("你打印的快递单的高度为"), 240, 5880, 2295),
        label("Label5", QString(), 2535, 5880, 615),
        label("Label8", QStringLiteral("厘米，"), 3150, 5880, 615),
        label("Label9", QStringLiteral("如不正确请设置您的打印机，方法参照帮助中的快递单打印。"), 3765, 5880, 5895),
        label("Label10", QStringLiteral("打印多份时需要采用后进纸"), 240, 6240, 4095),
        button("Command1", QStringLiteral("打印(&P)"), 3240, 6840, 1455, 495),
        button("Command6", QStringLiteral("退出(&X)"), 5160, 6840, 1455, 495),
    };
}

using S = Source;
const FillEntry kFill[] = {
    {S::Customer, "dhqh", "Text5"}, {S::Customer, "dh", "Text6"}, {S::Customer, "gsmc", "Text1"},
    {S::Customer, "dzh", "Text2"},
};

// pldy.ini: per line its horizontal and vertical offset in twips and its size.
const LayoutKey kKeys[] = {
    {"text16", "Text7", Side::Sender, 0, Column::LeftRight},
    {"text17", "Text8", Side::Sender, 0, Column::UpDown},
    {"text18", "Text9", Side::Sender, 0, Column::Size, KeyKind::Size},
    {"text19", "Text10", Side::Sender, 1, Column::LeftRight},
    {"text20", "Text11", Side::Sender, 1, Column::UpDown},
    {"text21", "Text12", Side::Sender, 1, Column::Size, KeyKind::Size},
    {"text22", "Text13", Side::Sender, 2, Column::LeftRight},
    {"text23", "Text14", Side::Sender, 2, Column::UpDown},
    {"text24", "Text15", Side::Sender, 2, Column::Size, KeyKind::Size},
};
const char *const kOffsetBoxes[] = {"Text7", "Text8", "Text10", "Text11", "Text13", "Text14"};

// One copy: each line at its constants plus its own offsets, in its own size.
const PrintField kPrint[] = {
    {"Text1", "text16", 2040, "text17", 2332, 0},
    {"Text2", "text19", 1166, "text20", 3381, 0},
    {"Text3", "text22", 2340, "text23", 3848, 0},
};
const char *const kCompany[] = {"Text1"};
const char *const kAddress[] = {"Text2"};
const char *const kPhone[] = {"Text3"};
const FontBlock kBlocks[] = {
    {"text18", QStringLiteral("公司名称"), kCompany},
    {"text21", QStringLiteral("地址"), kAddress},
    {"text24", QStringLiteral("电话"), kPhone},
};

const char *const kHidden[] = {"Text5", "Text6"};
const EnterStep kEnter[] = {{"Text26", "Command10"}};

LookupSpec batchLookup()
{
    LookupSpec l = kUsualLookup;
    l.searchBox = "Text26";
    l.findButton = "Command5";
    l.initialsButton = "Command10";
    l.refreshButton = "Command2";
    l.exitButton = "Command6";
    l.foundFocus = "Text26";
    // "刷新(&R)" shows the first customer; the search box and the focus stay.
    l.refresh = RefreshMode::Refill;
    return l;
}

const QString kNothingOnTheCopy = QStringLiteral("没有可打印的内容：公司名称、地址和电话都是空的。");

// "打印(&P)": checks the number of copies and that a copy has something on the
// page (and on the page), asks, prints them as one job, tells the end.
void printBatchCopies(WaybillForm &w)
{
    const std::optional<int> copies = w.copies()->asked();
    if (!copies) {
        w.message({QStringLiteral("打印份数必须是1到200之间的整数"), QStringLiteral("信息提示"), MsgIcon::Information,
                 MsgButtons::Ok, MsgResult::Ok});
        w.copies()->box().setFocus(Qt::OtherFocusReason);
        return;
    }
    // A copy with nothing on it, or with lines off the page, is told before the question.
    Printer &p = w.platform().printer();
    std::vector<PlacedText> copy = placeFields(w, w.spec().carrier.print, nullptr, nullptr, w.spec().fontBlocks);
    nameItems(copy, w.printedItemNames(w.spec().carrier.print)); // as the window's other messages name them
    if (!printRunReady(w, p, copy, kNothingOnTheCopy, w.pageMovePlace(w.spec().carrier.print, nullptr, nullptr))) {
        w.button(QStringLiteral("Command1"))->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (w.message({QStringLiteral("你将打印快递单，是否确认打印？"), QStringLiteral("警告"), MsgIcon::None,
                 MsgButtons::YesNo, MsgResult::Yes}) != MsgResult::Yes) {
        w.button(QStringLiteral("Command1"))->setFocus(Qt::OtherFocusReason);
        return;
    }
    // One page per copy, the boxes as they stand on each; the copies are one run,
    // so they reach the printer as one job, which ends after the last. The end is
    // told once the print system has taken it.
    // "停止" ends the run before the next copy.
    RunEnd end(w);
    int printed = 0;
    {
        const PrintRun run(p);
        RunProgress progress(&w, w.windowTitle(), QStringLiteral("停止"));
        for (; printed < *copies; ++printed) {
            progress.updatePlace(printed + 1, *copies);
            if (progress.stopAsked())
                break;
            printPlaced(p, copy);
            p.newPage();
        }
        end.endJob();
    }
    if (printed > 0)
        w.notePrinted();
    const QString said = printed == *copies
                             ? QStringLiteral("打印结束，按确定后退出")
                             : QStringLiteral("打印已停止，共打印 %1 份；在第 %2 份处停止，还有 %3 份没有打印。按确定后退出")
                                   .arg(printed)
                                   .arg(printed + 1)
                                   .arg(*copies - printed);
    end.tell({said, QString(), MsgIcon::None, MsgButtons::Ok, MsgResult::Ok}, {},
             printed == *copies ? RunEnd::Told::WhenTaken : RunEnd::Told::Always);
}

} // namespace

const WaybillSpec &pldy::waybill()
{
    static const std::vector<ControlSpec> kTab = printTab();
    static const WaybillSpec spec = [] {
        WaybillSpec s{.carrier = {.formName = "pldy",
                                  .caption = QStringLiteral("批量打印"),
                                  .controls = kUsualControls.with(
                                      {.itemPicker = nullptr, .print = "Command1", .exit = "Command6"})}};
        s.usesPrintAdjustment = false;
        s.showsMobiles = false;
        s.carrier.fill = kFill;
        s.carrier.print = kPrint;
        s.layout.keys = kKeys; // no overall offset boxes: overallX and overallY name none
        s.layout.senderRows = {QStringLiteral("公司名称"), QStringLiteral("地址"), QStringLiteral("电话")};
        s.extraHidden = kHidden;
        s.tab = kTab;
        s.tabCaptions = QStringLiteral("批量打印|批量打印设置");
        // Only the recipient's phone line is joined (from its area code and number);
        // the window has no other role but the printable height.
        s.carrier.roles = {.recipientAreaCode = "Text5",
                           .recipientNumber = "Text6",
                           .recipientPhone = "Text3",
                           .heightHint = "Label5"};
        s.layout.unlock = "Command4";
        s.layout.save = "Command3";
        s.lookup = batchLookup();
        s.senderSwitch = false;
        // The phone line joins with "--" after a search by name that found, "-" on
        // every other path.
        s.phoneSeparators = {.search = QStringLiteral("--"),
                             .activation = QStringLiteral("-"),
                             .initialsSearch = QStringLiteral("-")};
        s.activation = {.origin = false, .dates = false, .senderPhone = false, .recipientPhone = true};
        s.carrier.enterChain = kEnter;
        s.fontBlocks = kBlocks;
        s.layout.senderSide = {QString(), QStringLiteral("左右"), QStringLiteral("上下"), QStringLiteral("字号"), QString()};
        s.layout.recipientSide = {QString(), QString(), QString(), QString(), QString()};
        s.layout.zeroWhenEmpty = kOffsetBoxes;
        // The copies box with its arrows; the print makes that many pages in one job.
        s.copies = {.box = "Text4", .spinner = "UpDown1"};
        s.print = &printBatchCopies;
        // Each line shows its text at the size it prints in.
        s.showsBlockSizes = true;
        return s;
    }();
    return spec;
}

pldy::pldy(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq

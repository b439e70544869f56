#include "envelopes/fivetolm.h"
#include "ui/controlname.h"
#include "waybill/core/carrierlayout.h"
#include "waybill/core/printrunready.h"
#include "envelopes/envelopelayout.h"
#include "envelopes/envelopeprint.h"
#include "envelopes/enveloperuntally.h"
#include "envelopes/envelopesettings.h"
#include "envelopes/fivetolmcontrols.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "printing/printrun.h"
#include "printing/textrules.h"
#include "records/database.h"
#include "records/secondfile.h"
#include "ui/datagrid.h"
#include "ui/namecheck.h"
#include "ui/runend.h"
#include "ui/runplace.h"
#include "ui/runprogress.h"
#include "waybill/core/carriernames.h"
#include "waybill/core/fillboxes.h"
#include "waybill/core/layoutfile.h"
#include "printing/fontsize.h"
#include <QDir>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace mq {

namespace {

const QString kCaption = QStringLiteral("中国邮政信封打印");
const QString kProgramTitle = QStringLiteral("穆桥快递打印");
const QString kSettingsTitle = QStringLiteral("标准信封打印设置");
const QString kInfoTitle = QStringLiteral("信息提示");
constexpr double kPreviewSize = 12; // the preview's size while the size combo holds none

const LookupSpec &envelopeLookup()
{
    static const LookupSpec spec = [] {
        LookupSpec l = kUsualLookup;
        l.database = DbFile::Second;
        l.searchBox = "Text29";
        l.findButton = "Command5";
        l.initialsButton = "Command8";
        l.refreshButton = "Command4";
        l.pickButton = "Command2";
        l.exitButton = "Command7";
        l.initialsEmptyMessage = QStringLiteral("请输入公司名称的简码，如穆桥软件输入mqrj");
        l.enterTarget = "Command8";
        l.refreshFocus = "Text29";
        l.refresh = RefreshMode::EmptyAndRefill;
        l.callerTag = QStringLiteral("中国邮政信封");
        l.refillAfterNoHitYes = true;
        return l;
    }();
    return spec;
}

// The printed sender boxes and the hidden copies they are restored from.
const BoxCopy kSenderCopies[] = {
    {"Text2", "Text28"},  {"Text25", "Text26"}, {"Text23", "Text27"}, {"Text11", "Text24"}, {"Text12", "Text21"},
    {"Text13", "Text20"}, {"Text14", "Text19"}, {"Text15", "Text18"}, {"Text16", "Text17"},
};
const SenderBlockSpec kSenderBlock{.flag = "Text32", .copies = kSenderCopies, .phone = {}, .origin = {nullptr, nullptr}};

// What the settings tab's offset editor works on: the offset keys and their boxes.
const LayoutSpec &editorSpec()
{
    static const LayoutSpec spec = [] {
        LayoutSpec s;
        s.keys = envelopeEditorKeys();
        // The rows as messages name them (the tab draws its own labels).
        const QStringList rows = {QStringLiteral("地址"), QStringLiteral("公司名称"), QStringLiteral("姓名"),
                                  QStringLiteral("字号"), QStringLiteral("字体"), QStringLiteral("邮编")};
        s.senderRows = rows;
        s.recipientRows = rows;
        s.senderSide.heading = QStringLiteral("发件人");
        s.recipientSide.heading = QStringLiteral("收件人");
        s.senderSide.size = s.recipientSide.size = QStringLiteral("字号");
        s.unlock = "Command10"; // "修改"
        s.save = "Command11";   // "保存": its tab is where the values are checked and saved
        return s;
    }();
    return spec;
}

using S = Source;
const FillEntry kFill[] = {
    {S::Customer, "yb1", "Text4"},     {S::Customer, "yb2", "Text5"},     {S::Customer, "yb3", "Text6"},
    {S::Customer, "yb4", "Text8"},     {S::Customer, "yb5", "Text9"},     {S::Customer, "yb6", "Text10"},
    {S::Customer, "gsmc", "Text3"},    {S::Customer, "dzh", "Text30"},    {S::Customer, "lxr", "Text22"},
    {S::Sender, "gsmc", "Text25"},     {S::Sender, "dzh", "Text2"},       {S::Sender, "lxr", "Text23"},
    {S::Sender, "yb1", "Text11"},      {S::Sender, "yb2", "Text12"},      {S::Sender, "yb3", "Text13"},
    {S::Sender, "yb4", "Text14"},      {S::Sender, "yb5", "Text15"},      {S::Sender, "yb6", "Text16"},
    {S::Sender, "gsmc", "Text26"},     {S::Sender, "dzh", "Text28"},      {S::Sender, "lxr", "Text27"},
    {S::Sender, "yb1", "Text24"},      {S::Sender, "yb2", "Text21"},      {S::Sender, "yb3", "Text20"},
    {S::Sender, "yb4", "Text19"},      {S::Sender, "yb5", "Text18"},      {S::Sender, "yb6", "Text17"},
    {S::Adjustment, "djpzup", "Text1"}, {S::Adjustment, "djpzleft", "Text31"},
};

const char *const kDigitBoxes[] = {"Text4",  "Text5",  "Text6",  "Text8",  "Text9",  "Text10",
                                   "Text11", "Text12", "Text13", "Text14", "Text15", "Text16"};
const int kGridColumns[] = {2400, 3300, 1200};


// The envelope tab's note of the orientation in force: code 1 is "横向打印".
QString orientationCaption(bool across)
{
    return across ? QStringLiteral("打印方向为横向") : QStringLiteral("打印方向为纵向");
}

} // namespace

fivetolm::fivetolm(Platform &platform, QWidget *parent)
    : CarrierWindow(platform, "fivetolm", kCaption, kFivetolmWidth, kFivetolmHeight, envelopeLookup(), kRecords,
                    parent)
{
    useParts({.senderBlock = kSenderBlock}); // the own-company switch
    // "mqnsoft.ini", read and written in the settings' own orders by readSettings()
    // and saveEnvelopeSettings().
    useLayout(editorSpec(), kEnvelopeSettingsFile);
    buildControls();
    wireHandlers();

    // Load: the settings, then the first customer, the sender and the adjustment.
    // The activation that follows applies the own-company flag.
    readSettings();
    openError_ = SecondFile::openMessage(platform.programFolder());
    loadEnvelopeFields();
    lookup().grid()->showCurrent();
}

void fivetolm::buildControls()
{
    build(fivetolmControls(names_), QStringLiteral("宋体"), 9);
    NameCheck names(*this); // every name the envelope's tables use is a control of it
    checkNames(names);
    names.require();
    for (const char *d : kDigitBoxes)
        box(controlName(d))->setAlignment(Qt::AlignCenter);
    layout().editor().prepare(); // the tab's own buttons save it: see wireHandlers()
    attachLookup(kGridColumns);
}

void fivetolm::checkNames(NameCheck &names)
{
    checkSenderBlockNames(names, kSenderBlock);
    checkLayoutNames(names, editorSpec());
    for (const DefaultedKey &k : envelopeSettingsReadOrder())
        names.control(holderBox(k.key).toLatin1().constData(), "settings holder");
    checkFillNames(names, kFill);
    names.controls(kDigitBoxes, "digits");
    for (EnvelopeKind kind : {EnvelopeKind::C5, EnvelopeKind::ZL, EnvelopeKind::B6, EnvelopeKind::DL, EnvelopeKind::General})
        for (const FontedPrintField &item : envelopeLayout(kind).items) {
            checkPrintNames(names, std::span(&item.field, 1), "envelope layout");
            names.control(item.font.face, "envelope layout").control(item.font.size, "envelope layout");
        }
    for (const EnvelopeButtons &b : envelopeButtons())
        names.control(b.print, "envelope buttons").control(b.run, "envelope buttons");
}

void fivetolm::wireHandlers()
{
    for (const EnvelopeButtons &b : envelopeButtons()) {
        onClick(controlName(b.print), [this, kind = b.kind] { printEnvelope(kind); });
        onClick(controlName(b.run), [this, kind = b.kind] { printEnvelopesContinuous(kind); });
    }
    onClick(QStringLiteral("Command7"), [this] { close(); });
    onClick(QStringLiteral("Command10"), [this] { unlockEnvelopeSettings(); });
    onClick(QStringLiteral("Command11"), [this] { saveEnvelopeSettings(); });
    onClick(QStringLiteral("Command12"), [this] { listFonts(); });
    onClick(QStringLiteral("Command13"), [this] { chooseFont("Text64"); });
    onClick(QStringLiteral("Command14"), [this] { chooseFont("Text65"); });
    onClick(QStringLiteral("Option1"), [this] { setOwnCompany(true); });
    onClick(QStringLiteral("Option2"), [this] { setOwnCompany(false); });
    onClick(QStringLiteral("Option3"), [this] { setOrientationChoice(true); });
    onClick(QStringLiteral("Option4"), [this] { setOrientationChoice(false); });
    auto *list = qobject_cast<QListWidget *>(control(QStringLiteral("List1")));
    connect(list, &QListWidget::itemClicked, this, [this] { previewFont(); });
}

// ---- settings ----

void fivetolm::readSettings()
{
    setText(QStringLiteral("Label25"), QStringLiteral("字体演示"));
    StoredValueReport report = readEnvelopeSettings(layout().file(), *this);
    report.editPlace = kSettingsTitle; // the settings tab
    layout().editor().nameBoxes(report.values);
    problems().noteUnusable(report);
    layout().editor().show();
    setText(QStringLiteral("Text72"), text(QStringLiteral("Text73")));
    setText(QStringLiteral("Label37"), orientationCaption(number(QStringLiteral("Text72")) == 1));
    setText(QStringLiteral("Text32"), text(QStringLiteral("Text74")));
    layout().file().keepShown(*this, envelopeSettingsWriteOrder()); // "text32", written from its copy of "text74"
}

void fivetolm::setEditorsLocked(bool locked)
{
    editorsLocked_ = locked;
    layout().editor().setLocked(locked);
}

void fivetolm::leaveOpenSetting()
{
    if (editorsLocked_)
        return;
    readSettings();
    setEditorsLocked(true);
    detour_.back();
}

void fivetolm::unlockEnvelopeSettings()
{
    setEditorsLocked(false);
}

// The first failed check of a save and the field it concerns; empty: none.
QString fivetolm::settingsCheck(const OffsetEditor::Typed &typed, const char **field) const
{
    for (const char *face : {"Text64", "Text65"})
        if (text(controlName(face)).isEmpty()) {
            *field = face;
            return QStringLiteral("请选择字体");
        }
    if (const OffsetEditor::Refusal &refusal = typed.refusal; refusal.key) {
        *field = refusal.key->editor;
        return refusal.key->kind == KeyKind::Size ? QStringLiteral("请选择字号：") + refusal.message : refusal.message;
    }
    return {};
}

void fivetolm::saveEnvelopeSettings()
{
    // Each editor box is read once: for the checks and for what is stored.
    const OffsetEditor::Typed typed = layout().editor().read();
    const char *field = nullptr;
    const QString problem = settingsCheck(typed, &field);
    if (!problem.isEmpty()) {
        message({problem, kSettingsTitle, MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
        // A locked field could not take what the message asks for.
        if (editorsLocked_)
            setEditorsLocked(false);
        control(controlName(field))->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An empty offset reads as 0 and shows 0 once stored.
    const auto write = [this] { return layout().file().writeFrom(*this, envelopeSettingsWriteOrder()); };
    const auto tellUnsaved = [this] {
        message({layout().file().unsavedMessage(QStringLiteral("信封设置")), kSettingsTitle, MsgIcon::Exclamation,
                 MsgButtons::Ok, MsgResult::Ok});
    };
    if (CarrierLayout::storeAndWrite(layout().editor(), typed, write, tellUnsaved)) {
        setEditorsLocked(true);
        layout().editor().tellOtherCopySaved(layout().file().overwritten());
        detour_.back(); // opened from a print's question: back to the envelope
    }
}

void fivetolm::listFonts()
{
    auto *list = qobject_cast<QListWidget *>(control(QStringLiteral("List1")));
    list->clear();
    QStringList faces = QFontDatabase::families();
    faces.removeDuplicates();
    list->addItems(faces);
    setText(QStringLiteral("Label28"), QStringLiteral("您的系统共有 %1 种字体").arg(list->count()));
}

void fivetolm::previewFont()
{
    auto *list = qobject_cast<QListWidget *>(control(QStringLiteral("List1")));
    const QString face = list->currentItem() ? list->currentItem()->text() : QString();
    if (face.isEmpty())
        return;
    const double size = number(QStringLiteral("Combo1"));
    QFont font(face);
    font.setPointSizeF(size > 0 ? size : kPreviewSize);
    control(QStringLiteral("Label25"))->setFont(font);
}

void fivetolm::chooseFont(const char *faceBox)
{
    auto *list = qobject_cast<QListWidget *>(control(QStringLiteral("List1")));
    const QList<QListWidgetItem *> chosen = list->selectedItems();
    setText(controlName(faceBox), chosen.isEmpty() ? QString() : chosen.first()->text());
}

void fivetolm::setOrientationChoice(bool across)
{
    const QString code = across ? QStringLiteral("1") : QStringLiteral("2");
    setText(QStringLiteral("Text73"), code);
    setText(QStringLiteral("Text72"), code);
    setText(QStringLiteral("Label37"), orientationCaption(across));
}

void fivetolm::setOwnCompany(bool on)
{
    setSenderBlock(on);
    setText(QStringLiteral("Text74"), text(QStringLiteral("Text32")));
}

// ---- records into boxes ----

void fivetolm::loadEnvelopeFields()
{
    fill(kFill);
}

void fivetolm::applyOwnCompanyFlag()
{
    senderSwitch().apply(QString(), OriginOnApply::Keep);
}

void fivetolm::makeRecipient(CustomerLookup::Reason)
{
    loadEnvelopeFields();
    applyOwnCompanyFlag();
}

void fivetolm::activateBeforeList()
{
    if (!openError_.isEmpty()) {
        const QString said = std::exchange(openError_, QString());
        message({said, kProgramTitle, MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok});
    }
    applyOwnCompanyFlag();
    setEditorsLocked(true);
}

// ---- printing ----

bool fivetolm::hasCustomers()
{
    if (!customers().isEmpty())
        return true;
    message({QStringLiteral("没有可打印的客户"), kInfoTitle, MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
    return false;
}

// The envelopes printed by the same rows as `kind` in the orientation in force:
// every other kind, and every kind the other way round.
QString fivetolm::envelopesSharingRows(EnvelopeKind kind) const
{
    // Each kind by its button's caption: "打印B6(3)" is B6.
    QStringList others;
    for (const EnvelopeButtons &b : envelopeButtons())
        if (b.kind != kind)
            others << (b.kind == EnvelopeKind::General
                           ? QStringLiteral("通用信封")
                           : QString(b.caption).remove(QStringLiteral("打印")).section(QLatin1Char('('), 0, 0));
    // Code 1 is "横向打印" (see orientationCaption).
    const QString otherWay =
        number(QStringLiteral("Text72")) == 1 ? QStringLiteral("纵向打印") : QStringLiteral("横向打印");
    return QStringLiteral("另外几种信封（%1）和%2的信封").arg(others.join(QStringLiteral("、")), otherWay);
}

// Where the user moves a whole envelope: every row of both parties on the settings
// tab, each by the same amount (the print adjustment this window reads is the
// second file's, which no window of the program sets). The post-code digits of the
// kinds whose digits keep their places do not move with them. The rows are the
// same for both orientations: a move moves the envelope printed the other way too.
PageMovePlace fivetolm::envelopeMovePlace(const EnvelopeLayout &layout)
{
    QStringList fixed;
    for (const FontedPrintField &item : layout.items)
        if (!item.field.xKey || !item.field.yKey)
            fixed << QString::fromLatin1(item.field.box);
    return PageMovePlace{.where = QStringLiteral("“%1”").arg(kSettingsTitle),
                         .across = QStringLiteral("收件人和发件人各行的“左右”"),
                         .down = QStringLiteral("各行的“上下”"),
                         .eachOf = true,
                         .sharedWith = envelopesSharingRows(layout.kind),
                         .fixedBoxes = fixed,
                         .open = [this] {
                             detour_.go(control(QStringLiteral("Command11")));
                             unlockEnvelopeSettings();
                         }};
}

void fivetolm::printEnvelope(EnvelopeKind kind)
{
    if (!hasCustomers())
        return;
    const EnvelopeLayout &layout = envelopeLayout(kind);
    if (mq::printEnvelope(platform().printer(), *this, layout, WhenEmpty::Tell, envelopeMovePlace(layout)) ==
        EnvelopeOutcome::Printed)
        notePrinted();
}

void fivetolm::focusButton(EnvelopeKind kind)
{
    for (const EnvelopeButtons &b : envelopeButtons())
        if (b.kind == kind)
            button(controlName(b.print))->setFocus(Qt::OtherFocusReason);
}

QString fivetolm::continuousQuestion(int position, int count, const QString &company)
{
    if (position == 0)
        return QStringLiteral("你将打印数据库中所有的客户，是否确认打印？");
    const QString name = trimBlanks(company);
    const QString from = name.isEmpty() ? QStringLiteral("第 %1 个客户").arg(position + 1)
                                        : QStringLiteral("第 %1 个客户“%2”")
                                              .arg(position + 1)
                                              .arg(cutShort(name, kRunNameCharsAtMost));
    return QStringLiteral("你将从%1起打印，共 %2 个客户，是否确认打印？").arg(from).arg(count);
}

void fivetolm::printEnvelopesContinuous(EnvelopeKind kind)
{
    if (!hasCustomers())
        return;
    View &list = customers();
    if (message({continuousQuestion(list.position(), list.recordCount() - list.position(), text(QStringLiteral("Text3"))),
                 kInfoTitle, MsgIcon::Question, MsgButtons::YesNo, MsgResult::No}) != MsgResult::Yes) {
        focusButton(kind);
        return;
    }
    // From the current customer to the last, each envelope a page of the run's one
    // job; the first from the boxes as they stand. An envelope with nothing to
    // print, or one the user chose not to print with lines off it, is passed over
    // and named in the one message at the end; where the user chose to stop, the
    // run ends there, the envelopes printed so far its job. A customer the file
    // cannot give (a damaged page) ends the run before its envelope, which would
    // carry the sender alone: the message names the file and counts what printed.
    // The end is told once the print system has taken the run's job. A run that
    // was stopped stands on the customer where it stopped, so the next run goes
    // on from there; one that ran to its end (or met a customer the file cannot
    // give) goes back to the first.
    const EnvelopeLayout &layout = envelopeLayout(kind);
    EnvelopeRunTally tally;
    RunQuestions questions;
    Printer &printer = platform().printer();
    RunEnd end(*this);
    QString unread;
    {
        const PrintRun run(printer);
        // Where the run is, with "停止": it stops before the next envelope.
        RunProgress progress(this, windowTitle(), QStringLiteral("停止"));
        const int first = list.position();
        const int total = list.recordCount() - first;
        // The run stops at the current customer, named by its company (empty: its row).
        const auto stopHere = [&](const QString &company) {
            tally.stopAt(company, list.position() + 1, list.recordCount() - list.position());
        };
        while (list.hasCurrent()) {
            const int n = list.position() - first + 1;
            progress.updatePlace(n, total);
            if (progress.stopAsked()) {
                stopHere(text(QStringLiteral("Text3")));
                break;
            }
            unread = list.currentRowFailure();
            if (!unread.isEmpty()) {
                stopHere(QString()); // its company cannot be read
                list.takeReadFailure(); // told at the end of the run
                break;
            }
            const EnvelopeOutcome outcome = mq::printEnvelope(printer, *this, layout, WhenEmpty::PassOver,
                                                              envelopeMovePlace(layout), &questions);
            if (outcome == EnvelopeOutcome::Stopped) {
                stopHere(text(QStringLiteral("Text3")));
                break;
            }
            if (outcome == EnvelopeOutcome::Printed)
                notePrinted();
            tally.add(outcome, text(QStringLiteral("Text3")), list.position() + 1);
            list.moveNext();
            if (!list.hasCurrent())
                break;
            loadEnvelopeFields();
            applyOwnCompanyFlag();
            lookup().grid()->showCurrent();
        }
        end.endJob(); // the run's job, then the printer's own page again
    }
    const bool stopped = tally.stopped() && unread.isEmpty(); // by the clerk, or by the program's end
    end.tell({tally.endMessage(), kProgramTitle, MsgIcon::None, MsgButtons::Ok, MsgResult::Ok}, unread,
             stopped ? RunEnd::Told::Always : RunEnd::Told::WhenTaken);
    if (stopped)
        return; // the boxes hold the customer it stopped at
    list.moveFirst();
    loadEnvelopeFields();
    applyOwnCompanyFlag();
    lookup().grid()->showCurrent();
}

} // namespace mq

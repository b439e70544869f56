#include "customers/khsz3.h"
#include "ui/readfailure.h"
#include "customers/customerlist.h"
#include "customers/initialssearch.h"
#include "customers/recordsearch.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "printing/textrules.h"
#include "ui/controls.h"
#include "ui/datagrid.h"
#include <QComboBox>

namespace mq {

namespace {

using namespace ctl;

constexpr int kBoxH = 375;

const QString kCompanyEntry = QStringLiteral("公司名称");

const ControlSpec kTop[] = {
    {Kind::Label, "Label1", QStringLiteral("客 户 查 询"), 3480, 120, 2400, 375, nullptr, nullptr, 14, Bold},
    label("Label2", QStringLiteral("请选择"), 120, 600 + 60, 735),
    {Kind::Combo, "Combo1", QStringLiteral("公司名称|联系人|区号|电话号码|手机号码"), 840, 600, 1455, kBoxH},
    box("Text19", 2400, 600, 2415, kBoxH),
    button("Command3", QStringLiteral("公司名称简码查找(&J)"), 4920, 600, 2175, kBoxH),
    button("Command1", QStringLiteral("开始查找(&F)"), 7200, 600, 1455, kBoxH),
    button("Command2", QStringLiteral("重新查找(&R)"), 4920, 1080, 2175, kBoxH),
    button("Command5", QStringLiteral("退出(&X)"), 7200, 1080, 1455, kBoxH),
    grid("DataGrid1", 120, 1620, 8535, 2415),
};

const std::vector<ControlSpec> kControls = CustomerList::withRecordBlock(
    kTop, 4200, {QStringLiteral("联系 人"), QStringLiteral("区   号"), QStringLiteral("传   真")});

// One entry of the field chooser: the field searched, how it matches, the prompt
// for an empty search box and the notice when nothing matches.
struct FieldSearch {
    QString entry;
    const char *field;
    bool anywhere; // contains the text; otherwise ends with it
    QString prompt;
    QString notFound;
    bool askAgain; // Yes and No; otherwise OK alone
};

const QString kNoCustomer = QStringLiteral("没有查询到客户，是否重新查询？");
const QString kNoMatch = QStringLiteral("没有查询到你所需要的客户，请重新查询");

const FieldSearch kSearches[] = {
    {kCompanyEntry, "gsmc", true, QStringLiteral("请输入公司名称"), kNoCustomer, true},
    {QStringLiteral("联系人"), "lxr", false, QStringLiteral("请输入联系人"), kNoMatch, false},
    {QStringLiteral("区号"), "dhqh", false, QStringLiteral("请输入区号"), kNoMatch, true},
    {QStringLiteral("电话号码"), "dh", false, QStringLiteral("请输入电话号码"), kNoMatch, true},
    {QStringLiteral("手机号码"), "sj", false, QStringLiteral("请输入手机号码"), kNoMatch, true},
};

const FieldSearch *searchFor(const QString &entry)
{
    for (const FieldSearch &s : kSearches)
        if (s.entry == entry)
            return &s;
    return nullptr;
}

} // namespace

khsz3::khsz3(Platform &platform, QWidget *parent)
    : FormWindow(platform, "khsz3", QStringLiteral("客户查询"), 8775, 7695, parent),
      view_(platform.programFolder(), DbFile::Main, QStringLiteral("khb"))
{
    build(kControls, QStringLiteral("宋体"), 10.5);
    auto *chooser = qobject_cast<QComboBox *>(control(QStringLiteral("Combo1")));
    chooser->setEditable(true);
    chooser->setInsertPolicy(QComboBox::NoInsert);
    chooser->setCurrentText(kCompanyEntry);
    setEnterChain({QStringLiteral("Text19"), QStringLiteral("Command3")});

    grid_ = qobject_cast<DataGrid *>(control(QStringLiteral("DataGrid1")));
    CustomerList::bindGrid(*grid_, view_);
    grid_->onRowChosen = [this] { showCurrentRow(); };

    onClick(QStringLiteral("Command1"), [this] { searchByField(); });
    onClick(QStringLiteral("Command3"), [this] { searchByInitials(); });
    onClick(QStringLiteral("Command2"), [this] { startOver(); });
    onClick(QStringLiteral("Command5"), [this] { close(); });

    showCurrentRow();
}

void khsz3::activate()
{
    listAll();
    showCurrentRow();
    focusOn(QStringLiteral("Text19"));
}

void khsz3::showCurrentRow()
{
    if (view_.hasCurrent())
        for (const FieldBox &fb : CustomerList::recordBoxes())
            setText(QString::fromLatin1(fb.box), view_.field(QString::fromLatin1(fb.field)));
    grid_->showCurrent();
}

void khsz3::listAll()
{
    view_.queryAll();
    grid_->reload();
    tellReadFailure(*this, view_);
}

void khsz3::focusOn(const QString &name)
{
    control(name)->setFocus(Qt::OtherFocusReason);
}

void khsz3::startOver()
{
    setText(QStringLiteral("Text19"), QString());
    focusOn(QStringLiteral("Text19"));
    listAll();
}

void khsz3::searchByField()
{
    const FieldSearch *s = searchFor(trimBlanks(text(QStringLiteral("Combo1"))));
    if (!s)
        return;
    const QString typed = text(QStringLiteral("Text19"));
    if (typed.isEmpty()) {
        message({s->prompt, QStringLiteral("信息提示"), MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
        focusOn(QStringLiteral("Text19"));
        return;
    }
    const QString field = QString::fromLatin1(s->field);
    const bool found = s->anywhere ? RecordSearch::contains(view_, field, trimBlanks(typed))
                                   : RecordSearch::endsWith(view_, field, trimBlanks(typed));
    grid_->reload();
    if (tellReadFailure(*this, view_))
        return; // the list holds nothing, the boxes keep what they showed
    if (found) {
        showCurrentRow();
        return;
    }
    // The boxes keep what they showed; the whole list comes back.
    const MsgResult answer =
        s->askAgain ? message({s->notFound, QStringLiteral("客户查询"), MsgIcon::Question, MsgButtons::YesNo, MsgResult::Yes})
                    : message({s->notFound, QStringLiteral("客户查询"), MsgIcon::None, MsgButtons::Ok, MsgResult::Ok});
    if (answer == MsgResult::No) {
        listAll();
        focusOn(QStringLiteral("Command5"));
    } else {
        startOver();
    }
}

void khsz3::searchByInitials()
{
    if (trimBlanks(text(QStringLiteral("Combo1"))) != kCompanyEntry) {
        message({QStringLiteral("请选择公司名称"), QStringLiteral("信息提示"), MsgIcon::Information, MsgButtons::Ok,
                 MsgResult::Ok});
        focusOn(QStringLiteral("Combo1"));
        return;
    }
    switch (InitialsSearch::run(*this, view_, *grid_, QStringLiteral("Text19"))) {
    case InitialsSearch::Outcome::NoText:
    case InitialsSearch::Outcome::Unread:
        return;
    case InitialsSearch::Outcome::Found:
        showCurrentRow();
        return;
    case InitialsSearch::Outcome::SearchAgain:
        startOver(); // the boxes keep what they showed
        return;
    case InitialsSearch::Outcome::GiveUp:
        listAll();
        showCurrentRow();
        return;
    }
}

} // namespace mq

#include "customers/khxxdr.h"
#include "ui/namecheck.h"

#include "customers/customerimport.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/datagrid.h"

#include <QHideEvent>
#include <QPushButton>

namespace mq {

namespace {

using namespace ctl;

const ControlSpec kControls[] = {
    grid("DataGrid1", 120, 120, 8775, 3615),
    button("Command4", QStringLiteral("开始导入(&D)"), 2520, 3900, 1695, 495),
    button("Command1", QStringLiteral("退出(&X)"), 4800, 3900, 1695, 495),
    label("Label1", QStringLiteral("导入方法："), 240, 4620, 1200),
    label("Label2", QStringLiteral("1 打开本软件的安装位置"), 240, 4980, 2655),
    label("Label3", QStringLiteral("2 找到KHB"), 3000, 4980, 1455),
    label("Label4", QStringLiteral("3 把要导的数据拷贝到此表中"), 4560, 4980, 3135),
    label("Label5", QStringLiteral("4 按开始导入就开始导入数据"), 240, 5340, 3015),
    label("Label6", QStringLiteral("注意：导入时客户名称不能重复"), 3360, 5340, 3375),
    // The work record: the cells of the workbook row at hand, in the workbook's
    // column order (the whole post code in Text3).
    hiddenBox("Text1_0"), hiddenBox("Text1_1"), hiddenBox("Text1_2"), hiddenBox("Text1_3"), hiddenBox("Text1_4"),
    hiddenBox("Text1_5"), hiddenBox("Text1_6"), hiddenBox("Text1_7"), hiddenBox("Text1_8"), hiddenBox("Text3"),
    hiddenBox("Text1_15"), hiddenBox("Text1_16"), hiddenBox("Text1_17"),
};

// The work-record box of each workbook column.
const char *const kCellBoxes[CustomerWorkbook::kColumns] = {
    "Text1_0", "Text1_1", "Text1_2", "Text1_3", "Text1_4",  "Text1_5",  "Text1_6",
    "Text1_7", "Text1_8", "Text3",   "Text1_15", "Text1_16", "Text1_17",
};

const QString kTitle = QStringLiteral("客户导入");

} // namespace

khxxdr::khxxdr(Platform &platform, QWidget *parent)
    : FormWindow(platform, "khxxdr", QStringLiteral("客户信息导入"), 9015, 5775, parent),
      view_(platform.programFolder(), DbFile::Main, QStringLiteral("khb"))
{
    build(kControls);
    NameCheck(*this).controls(kCellBoxes, "cell boxes").require();
    grid_ = qobject_cast<DataGrid *>(control(QStringLiteral("DataGrid1")));
    grid_->bind(view_, {{"gsmc", QStringLiteral("客户名称")}, {"dzh", QStringLiteral("地址")},
                        {"lxr", QStringLiteral("联系人")}, {"sheng", QStringLiteral("省/市")},
                        {"shi", QStringLiteral("市/县")}});

    QWidget *exitButton = button(QStringLiteral("Command1"));
    setTabOrder(exitButton, grid_);
    setTabOrder(grid_, button(QStringLiteral("Command4")));
    exitButton->setFocus();

    onClick(QStringLiteral("Command4"), [this] { importCustomers(); });
    onClick(QStringLiteral("Command1"), [this] {
        releaseWorkbook();
        close();
    });
}

void khxxdr::activate()
{
    tellUnreadList();
    openWorkbook();
}

void khxxdr::hideEvent(QHideEvent *e)
{
    // However the window goes, the workbook is released with it.
    if (!e->spontaneous())
        releaseWorkbook();
    FormWindow::hideEvent(e);
}

void khxxdr::releaseWorkbook()
{
    workbook_.close();
    dataRow_ = -1;
}

void khxxdr::tell(const QString &text, MsgIcon icon)
{
    message({text, kTitle, icon, MsgButtons::Ok, MsgResult::Ok});
}

// Opens the workbook and stands on its first customer row (GETDATA).
bool khxxdr::openWorkbook()
{
    dataRow_ = -1;
    clearWorkRecord();
    if (workbook_.open(platform().filePath(QString::fromLatin1(CustomerWorkbook::kFileName))) !=
        CustomerWorkbook::Status::Open) {
        tell(workbook_.errorText(), MsgIcon::Exclamation);
        return false;
    }
    return getData();
}

// Copies the first customer row into the work record; false when a row could not be read.
bool khxxdr::getData()
{
    QStringList cells;
    QString error;
    dataRow_ = CustomerImport::nextDataRow(workbook_, 1, cells, &error);
    if (!error.isEmpty()) {
        tell(error, MsgIcon::Exclamation);
        return false;
    }
    if (dataRow_ >= 0) {
        for (int c = 0; c < CustomerWorkbook::kColumns; ++c)
            setText(QString::fromLatin1(kCellBoxes[c]), cells[c]);
    }
    return true;
}

void khxxdr::clearWorkRecord()
{
    for (const char *b : kCellBoxes)
        setText(QString::fromLatin1(b), QString());
}

void khxxdr::showAllCustomers()
{
    view_.queryAll();
    grid_->reload();
}

void khxxdr::tellUnreadList(const QString &told)
{
    // The sentence naming the file is enough to know the same failure.
    const QString unread = view_.takeReadFailure();
    if (!unread.isEmpty() && !told.contains(unread.section(QLatin1Char('\n'), 0, 0)))
        tell(unread, MsgIcon::Exclamation);
}

void khxxdr::importCustomers()
{
    // Without a row at hand the workbook is read again: it may have been put in
    // place or filled since the window opened.
    if (dataRow_ < 0 && !openWorkbook())
        return;
    if (dataRow_ < 0) {
        tell(QStringLiteral("khb.xls的sheet1中没有可导入的客户"), MsgIcon::Exclamation);
        return;
    }

    const CustomerImport::Result r = CustomerImport::run(workbook_, dataRow_, platform().programFolder());
    if (!r.ok) {
        showAllCustomers();
        tellUnreadList(r.error);
        tell(r.error, MsgIcon::Exclamation);
        return;
    }

    // The grid lists what this import added.
    view_.query(QStringLiteral("rowid BETWEEN ? AND ?"), {r.firstRowid, r.lastRowid});
    grid_->reload();
    tellUnreadList(); // stored all the same: only the list of them cannot be shown
    clearWorkRecord();
    tell(QStringLiteral("恭喜你，信息已成功导入"), MsgIcon::Information);
    close();
    releaseWorkbook();
}

} // namespace mq

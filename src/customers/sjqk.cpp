#include "customers/sjqk.h"
#include "ui/readfailure.h"

#include "records/database.h"
#include "records/sqlerrortext.h"
#include "records/tableset.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/datagrid.h"

#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

namespace mq {

namespace {

using namespace ctl;

const ControlSpec kControls[] = {
    grid("DataGrid1", 120, 120, 7215, 3495),
    button("Command2", QStringLiteral("清空客户所有数据"), 2040, 3840, 2175, 495),
    button("Command4", QStringLiteral("退出"), 4440, 3840, 1215, 495),
};

const QString kTable = QStringLiteral("khb");

} // namespace

sjqk::sjqk(Platform &platform, QWidget *parent)
    : FormWindow(platform, "sjqk", QStringLiteral("清空客户所有数据"), 7455, 4575, parent),
      view_(platform.programFolder(), DbFile::Main, kTable)
{
    build(kControls);
    grid_ = qobject_cast<DataGrid *>(control(QStringLiteral("DataGrid1")));
    grid_->bind(view_, {{"gsmc", QStringLiteral("客户名称")}, {"dzh", QStringLiteral("公司地址")},
                        {"lxr", QStringLiteral("联系人")}});

    setTabOrder(grid_, button(QStringLiteral("Command2")));
    setTabOrder(button(QStringLiteral("Command2")), button(QStringLiteral("Command4")));
    grid_->setFocus();

    onClick(QStringLiteral("Command2"), [this] { clearCustomerBook(); });
    onClick(QStringLiteral("Command4"), [this] { close(); });
}

void sjqk::clearCustomerBook()
{
    // A list that could not be read says nothing of how many customers there are.
    if (tellReadFailure(*this, view_))
        return;
    if (view_.recordCount() < 2) {
        message({QStringLiteral("客户数据库不可为空"), QStringLiteral("警告")});
        return;
    }
    const MsgResult answer = message({QStringLiteral("是否确认清空客户所有数据?"), QStringLiteral("清空客户数据"),
                                      MsgIcon::Exclamation, MsgButtons::YesNo, MsgResult::No});
    if (answer != MsgResult::Yes) {
        button(QStringLiteral("Command2"))->setFocus(Qt::OtherFocusReason);
        return;
    }
    QString error;
    const bool ok = deleteAllButFirst(&error);
    view_.refresh();
    grid_->reload();
    if (!ok)
        message({QStringLiteral("清空客户数据失败：") + error, QStringLiteral("清空客户数据"), MsgIcon::Critical});
    else
        tellReadFailure(*this, view_);
}

void sjqk::activate()
{
    tellReadFailure(*this, view_);
}

// Every customer after the first one in the table's own order goes, in one
// transaction: a failure deletes nothing.
bool sjqk::deleteAllButFirst(QString *error)
{
    QSqlDatabase db = Database::connection(platform().programFolder(), DbFile::Main, error);
    if (!db.isOpen())
        return false;
    if (!db.transaction()) {
        *error = SqlErrorText::of(db.lastError(), db.databaseName());
        return false;
    }
    bool ok;
    {
        QSqlQuery q(db);
        ok = q.exec(QStringLiteral("DELETE FROM %1 WHERE rowid > (SELECT min(rowid) FROM %1)").arg(sqlName(kTable)));
        if (!ok)
            *error = SqlErrorText::of(q.lastError(), db.databaseName());
    }
    if (ok && !db.commit()) {
        ok = false;
        *error = SqlErrorText::of(db.lastError(), db.databaseName());
    }
    if (!ok)
        db.rollback();
    return ok;
}

} // namespace mq

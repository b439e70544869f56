#include "app/startupcheck.h"
#include "app/databasecopywindow.h"
#include "records/databasecheck.h"
#include "records/sqlerrortext.h"
#include "app/sjhf.h"
#include "platform/modalrunner.h"
#include "platform/platform.h"
#include "platform/programfolder.h"
#include "platform/terminationsignals.h"
#include <QDir>
#include <QFileInfo>

namespace mq {

namespace {

const QString kTitle = QStringLiteral("穆桥快递打印");

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

StartupCheck::StartupCheck(Platform &platform, bool onTerminal) : platform_(platform), onTerminal_(onTerminal) {}

bool StartupCheck::run(const ProgramFolder &where)
{
    if (!where.problem().isEmpty()) {
        say(where.problem() + QStringLiteral("\n程序将退出。"), MsgIcon::Critical);
        return false;
    }
    if (!where.copyFrom().isEmpty() && !carryOver(where.copyFrom()))
        return false;
    // The second file is read by a few windows only: they tell when it cannot be
    // read, so it never keeps the program from starting.
    return checkMain() && openMain();
}

MsgResult StartupCheck::say(const QString &text, MsgIcon icon, MsgButtons buttons, MsgResult defaultButton)
{
    // A signal (logout, Ctrl+C, kill) ends the program: it closes the box shown
    // and answers every question "否", which ends the start-up.
    const MsgResult ending = buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No;
    if (terminationSignalled())
        return ending;
    const MsgResult answer = platform_.dialogs().message(nullptr, {text, kTitle, icon, buttons, defaultButton});
    return terminationSignalled() ? ending : answer;
}

bool StartupCheck::carryOver(const QString &from)
{
    const QString to = platform_.programFolder();
    const QString marker = QString::fromLatin1(ProgramFolder::kMarkerFile);
    for (const QString &name : ProgramFolder::carriedFiles(from)) {
        const QString target = QDir(to).filePath(name);
        if (name != marker && QFileInfo::exists(target))
            continue; // never over a file the data folder already has
        const QString error = DatabaseCopyWindow::copyFile(QDir(from).filePath(name), target, {});
        if (!error.isEmpty()) {
            say(QStringLiteral("程序所在的文件夹 %1 不能写入，数据需要复制到 %2 才能使用，但复制失败：\n%3\n\n"
                               "原来的文件没有改动。程序将退出。")
                    .arg(native(from), native(to), error),
                MsgIcon::Critical);
            return false;
        }
    }
    say(QStringLiteral("程序所在的文件夹 %1 不能写入，其中的数据库和设置文件已复制到 %2。\n\n"
                       "从现在起程序使用 %2 中的数据；%1 中的文件没有改动。")
            .arg(native(from), native(to)),
        MsgIcon::Information);
    return true;
}

bool StartupCheck::checkMain()
{
    const QString path = Database::path(platform_.programFolder(), DbFile::Main);
    for (;;) {
        const DatabaseCheck::Result r = DatabaseCheck::examine(path, DbFile::Main, DatabaseCheck::Depth::Quick);
        switch (r.condition) {
        case DatabaseCheck::Condition::Missing:
            return true;
        case DatabaseCheck::Condition::Sound:
            return checkWritable(path);
        case DatabaseCheck::Condition::Unreadable:
            say(QStringLiteral("数据库文件 %1 不能读取（%2）。\n程序将退出。").arg(native(path), r.reason),
                MsgIcon::Critical);
            return false;
        case DatabaseCheck::Condition::NotDatabase:
        case DatabaseCheck::Condition::Foreign:
            say(QStringLiteral("文件 %1 不是本程序的数据库文件（%2）。\n\n"
                               "程序不会改动这个文件，将退出。请把它移到别处，再启动程序。")
                    .arg(native(path), r.reason),
                MsgIcon::Critical);
            return false;
        case DatabaseCheck::Condition::NotOurTable:
            // A view or an index where one of our tables belongs: every read of it
            // would fail or read something else; a backup brings the table back.
            if (!offerRestore(path, QStringLiteral("中的 %1").arg(r.reason)))
                return false;
            break;
        case DatabaseCheck::Condition::Damaged:
            if (!offerRestore(path, QStringLiteral("已损坏（%1）").arg(r.reason)))
                return false;
            break; // look at the restored file again
        case DatabaseCheck::Condition::LacksColumns:
            // An older file, or another program's, whose tables lack what the
            // windows read and write: every read and save of them would fail.
            if (!offerRestore(path, QStringLiteral("缺少程序需要的字段（%1），可能来自旧版本或其他程序").arg(r.reason)))
                return false;
            break;
        }
    }
}

bool StartupCheck::offerRestore(const QString &path, const QString &fault)
{
    if (onTerminal_) {
        say(QStringLiteral("数据库文件 %1 %2。\n程序没有改动这个文件。\n\n"
                           "要用备份文件恢复数据：在桌面上启动 waybill-printer，在询问时选“是”，"
                           "在“数据恢复”中选择用“数据备份”保存的备份文件；"
                           "或者在程序没有运行时，把备份文件复制为 %1。")
                .arg(native(path), fault),
            MsgIcon::Critical);
        return false;
    }
    const MsgResult answer =
        say(QStringLiteral("数据库文件 %1 %2。\n程序没有改动这个文件。\n\n"
                           "是否用备份文件恢复数据？选“是”打开“数据恢复”，选“否”退出程序。")
                .arg(native(path), fault),
            MsgIcon::Critical, MsgButtons::YesNo, MsgResult::No);
    if (answer != MsgResult::Yes)
        return false;
    sjhf restore(platform_);
    platform_.modal().runModal(&restore);
    return true;
}

bool StartupCheck::checkWritable(const QString &path)
{
    if (DatabaseCheck::writeProblem(path).isEmpty())
        return true;
    if (onTerminal_) {
        // Nothing there asks; the run reads and goes on.
        say(SqlErrorText::notWritable(path) + QStringLiteral("\n程序以只读方式继续。"), MsgIcon::Exclamation);
        return true;
    }
    return say(SqlErrorText::notWritable(path) +
                   QStringLiteral("\n继续使用时，所做的修改都不能保存。\n\n"
                                  "是否以只读方式继续？选“是”继续，选“否”退出程序。"),
               MsgIcon::Exclamation, MsgButtons::YesNo, MsgResult::Yes) == MsgResult::Yes;
}

bool StartupCheck::openMain()
{
    // The connection says why it failed, naming the file (and why it cannot be
    // written, when that is the reason).
    QString error;
    if (Database::connection(platform_.programFolder(), DbFile::Main, &error).isOpen())
        return true;
    say(error + QStringLiteral("\n\n程序将退出。"), MsgIcon::Critical);
    return false;
}

} // namespace mq

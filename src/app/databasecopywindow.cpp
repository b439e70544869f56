#include "app/databasecopywindow.h"
#include "ui/namecheck.h"
#include "platform/fileerrortext.h"
#include "platform/pendingfile.h"
#include "records/database.h"
#include "records/databasecheck.h"
#include "records/replacementlock.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>

namespace mq {

namespace {

const QString kFilter = QStringLiteral("文本文件(*.mdb)|*.mdb|Txt文件(*.Txt)|*.txt|ALL File(*.*)|*.*");
const QString kTitle = QStringLiteral("穆桥快递打印");
constexpr qint64 kChunk = 64 * 1024;

bool samePath(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

} // namespace

DatabaseCopyWindow::DatabaseCopyWindow(Platform &platform, const Spec &spec, QWidget *parent)
    : FormWindow(platform, spec.formName, spec.caption, 8880, 7290, parent), spec_(spec)
{
    build(spec.controls, QStringLiteral("宋体"), 10.5);
    NameCheck names(*this); // the boxes and the button its table names are among the controls it built
    names.control(spec.pathBox, "pathBox").control(spec.fixedBox, "fixedBox").control(spec.chooseButton, "chooseButton");
    names.require();
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    setText(QString::fromLatin1(spec.fixedBox), platform.filePath(QString::fromLatin1(Database::kMainFileName)));
    button(QStringLiteral("Command3"))->setEnabled(false);
    if (auto *bar = findChild<QProgressBar *>(QStringLiteral("ProgressBar1"))) {
        bar->setRange(0, 10000);
        bar->setValue(0);
        bar->setTextVisible(false);
    }
    onClick(QString::fromLatin1(spec.chooseButton), [this] { choose(); });
    onClick(QStringLiteral("Command3"), [this] { start(); });
    onClick(QStringLiteral("Command4"), [this] { close(); });
}

void DatabaseCopyWindow::choose()
{
    Dialogs &d = platform().dialogs();
    const QString path = spec_.direction == Direction::Backup ? d.saveFileName(this, kFilter) : d.openFileName(this, kFilter);
    setText(QString::fromLatin1(spec_.pathBox), path);
    button(QStringLiteral("Command3"))->setEnabled(true);
}

QString DatabaseCopyWindow::sourcePath() const
{
    return text(QString::fromLatin1(spec_.direction == Direction::Backup ? spec_.fixedBox : spec_.pathBox));
}

QString DatabaseCopyWindow::targetPath() const
{
    return text(QString::fromLatin1(spec_.direction == Direction::Backup ? spec_.pathBox : spec_.fixedBox));
}

void DatabaseCopyWindow::fail(const QString &why)
{
    message({why, kTitle, MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok});
}

void DatabaseCopyWindow::start()
{
    auto *bar = findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    if (bar) {
        bar->setMaximum(10000);
        bar->setValue(0);
    }
    const QString source = sourcePath();
    const QString target = targetPath();
    const bool backup = spec_.direction == Direction::Backup;
    if (source.isEmpty() || target.isEmpty()) {
        fail(backup ? QStringLiteral("请先选择备份文件路径。") : QStringLiteral("请先选择要恢复的数据文件。"));
        return;
    }
    if (!QFileInfo(source).isFile()) {
        fail(QStringLiteral("找不到文件：") + source);
        return;
    }
    if (samePath(source, target)) {
        fail(QStringLiteral("源文件与目标文件是同一个文件，未做任何复制。"));
        return;
    }
    if (!backup) {
        QString reason;
        if (!Database::isProgramDatabase(source, &reason)) {
            fail(QStringLiteral("所选文件不是本程序的数据文件，未恢复：") + source + QStringLiteral("\n") + reason);
            return;
        }
        const DatabaseCheck::Result check = DatabaseCheck::examine(source, DbFile::Main, DatabaseCheck::Depth::Full);
        if (check.condition != DatabaseCheck::Condition::Sound) {
            fail(QStringLiteral("所选文件已损坏，未恢复，原数据库未改变：") + source + QStringLiteral("\n") + check.reason);
            return;
        }
    }
    // Nothing of the program may hold a file of the program folder while it is
    // copied or replaced: the windows open their connections afresh afterwards
    // (a backup saved as tolmsjk.mdb is read from then on).
    Database::closeAll();
    // The database is locked first, and stays locked until the copy stands in its
    // place. A restore takes the write lock: another program, or another copy of
    // this one, that is writing refuses the restore (nothing of its work goes into
    // the file that is replaced), and one that writes afterwards finds the new
    // file. A backup takes the read lock: no one commits while its bytes are read,
    // so the backup is one committed state of the database, never a torn one.
    ReplacementLock lock(backup ? source : target,
                         backup ? ReplacementLock::Mode::Copy : ReplacementLock::Mode::Replace);
    const QString failed = backup ? QStringLiteral("数据备份失败：") : QStringLiteral("数据恢复失败，数据库未改变：");
    if (QString why; !lock.take(&why)) {
        fail(failed + why);
        return;
    }

    QPushButton *go = button(QStringLiteral("Command3"));
    go->setText(spec_.busyCaption);
    // A backup is told done only when the copy opens as a whole database.
    const QString error = copyFile(
        source, target,
        [bar](int v) {
            if (bar)
                bar->setValue(v);
        },
        backup ? PendingFile::Check(&DatabaseCheck::damage) : PendingFile::Check());
    lock.release();
    if (error.isEmpty()) {
        if (bar)
            bar->setValue(10000);
        message({spec_.doneText, kTitle, MsgIcon::None, MsgButtons::Ok, MsgResult::Ok});
    } else {
        fail(failed + error);
    }
    go->setText(spec_.startCaption);
}

QString DatabaseCopyWindow::copyFile(const QString &source, const QString &target,
                                     const std::function<void(int)> &progress, const PendingFile::Check &check)
{
    const auto why = [](const QString &text) { return QStringLiteral("（") + text + QStringLiteral("）"); };
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("无法读取 ") + source + why(FileErrorText::reading(in.error(), source));
    const qint64 total = in.size();
    PendingFile out(target);
    if (!out.open())
        return QStringLiteral("无法写入 ") + target + why(out.errorString());
    qint64 done = 0;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return QStringLiteral("读取 ") + source + QStringLiteral(" 时出错") +
                   why(FileErrorText::reading(in.error(), source));
        if (!out.write(chunk))
            return QStringLiteral("写入 ") + target + QStringLiteral(" 时出错") + why(out.errorString());
        done += chunk.size();
        if (progress && total > 0)
            progress(static_cast<int>(done * 10000 / total));
    }
    in.close();
    if (!out.commit(check))
        return QStringLiteral("无法完成写入 ") + target + why(out.errorString());
    return {};
}

} // namespace mq

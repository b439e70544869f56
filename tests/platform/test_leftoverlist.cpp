#include "platform/filelock.h"
#include "platform/leftoverlist.h"
#include "platform/pendingfile.h"
#include "platform/platform.h"
#include "app/ordinaryuser.h"
#include "platform/processgone.h"
#include "support/numberedprocess.h"
#include <QThread>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include "support/smallfile.h"

using namespace mq;

namespace {

using mq::test::put;
using mq::test::contents;

// In a child process: the list named here is held by another copy of the program
// that read it, then adds its line (MQ_TEST_HOLD_LINE) after a while.
const char *const kHoldList = "MQ_TEST_HOLD_LIST";
const char *const kHoldLine = "MQ_TEST_HOLD_LINE";
constexpr int kHoldMs = 800;
// A folder of another user's, handed to the run as user 65534.
const char *const kOthersFolder = "MQ_TEST_OTHERS_FOLDER";

// A process id no process can have: above the system's largest.
qint64 deadPid()
{
    QFile f(QStringLiteral("/proc/sys/kernel/pid_max"));
    const qint64 max = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : 0;
    return max > 0 ? max + 1 : (qint64(1) << 30);
}

// The name PendingFile gives the temporary file of `target` written by `pid`.
QString tempName(const QString &target, qint64 pid)
{
    return QStringLiteral(".%1.%2-1.写入中").arg(target).arg(pid);
}

QStringList listed(const LeftoverList &list)
{
    QStringList lines;
    for (const QByteArray &line : contents(list.path()).split('\n'))
        if (!line.isEmpty())
            lines << QString::fromUtf8(line);
    return lines;
}

// The child of heldByAnotherProcess(): takes the lock of the list, reads it,
// says so, and writes it with its line added a while later, as a change of
// another copy of the program does.
int holdTheList()
{
    const QString path = qEnvironmentVariable(kHoldList);
    FileLock lock(path);
    if (!lock.lock())
        return 2;
    QFile list(path);
    QByteArray before;
    if (list.open(QIODevice::ReadOnly))
        before = list.readAll();
    list.close();
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    ::usleep(kHoldMs * 1000);
    return PendingFile::writeWhole(path, before + qgetenv(kHoldLine) + '\n') ? 0 : 3;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestLeftoverList : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    QString program, output, elsewhere;
    std::shared_ptr<LeftoverList> list;

private slots:
    void init()
    {
        QVERIFY(root.isValid());
        program = root.filePath("data");
        output = root.filePath("data/打印输出");
        elsewhere = root.filePath("备份");
        for (const QString &f : {program, output, elsewhere})
            QVERIFY(QDir().mkpath(f));
        list = std::make_shared<LeftoverList>(program, QStringList{output});
        LeftoverList::setCurrent(list);
    }
    void cleanup()
    {
        FileLock::setWaitBound(FileLock::kDefaultWaitMs);
        LeftoverList::unsetCurrent(list.get());
        list.reset();
        for (const QString &f : {program, elsewhere})
            QDir(f).removeRecursively();
    }

    // A file written outside the cleaned folders is on the list while it is being
    // written, and off it once committed or discarded; one in a cleaned folder is
    // never noted.
    void notedWhileWritten_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("commit");
        QTest::addColumn<bool>("noted");
        QTest::newRow("backup elsewhere, committed") << "elsewhere" << true << true;
        QTest::newRow("backup elsewhere, discarded") << "elsewhere" << false << true;
        QTest::newRow("settings in the program folder") << "program" << true << false;
        QTest::newRow("PDF in the output folder") << "output" << true << false;
    }
    void notedWhileWritten()
    {
        QFETCH(QString, folder);
        QFETCH(bool, commit);
        QFETCH(bool, noted);
        const QString where = folder == "elsewhere" ? elsewhere : folder == "program" ? program : output;
        const QString target = QDir(where).filePath("vesksjk备份.mdb");
        {
            PendingFile f(target);
            QVERIFY(f.open());
            QVERIFY(f.write(QByteArray(1000, 'b')));
            const QStringList temps = entries(where).filter(QStringLiteral("写入中"));
            QCOMPARE(temps.size(), 1);
            QCOMPARE(listed(*list), noted ? QStringList{QDir(where).filePath(temps.first())} : QStringList{});
            if (commit)
                QVERIFY(f.commit());
            else
                f.discard();
        }
        QCOMPARE(listed(*list), QStringList{});
        QCOMPARE(QFile::exists(target), commit);
        QVERIFY(entries(where).filter(QStringLiteral("写入中")).isEmpty());
    }

    // Two files written at once: dropping one keeps the other on the list.
    void dropKeepsTheOthers()
    {
        PendingFile a(QDir(elsewhere).filePath("a.pdf")), b(QDir(elsewhere).filePath("b.pdf"));
        QVERIFY(a.open() && b.open());
        QCOMPARE(listed(*list).size(), 2);
        QVERIFY(a.write("%PDF") && a.commit());
        const QStringList left = listed(*list);
        QCOMPARE(left.size(), 1);
        QVERIFY2(left.first().contains(".b.pdf."), qPrintable(left.first()));
        b.discard();
        QCOMPARE(listed(*list), QStringList{});
    }

    // A list that cannot be written costs the note, never the file.
    void unwritableListStillWrites()
    {
        QVERIFY(QDir(program).mkdir(QString::fromUtf8(LeftoverList::kFileName))); // a folder in its place
        const QString target = QDir(elsewhere).filePath("backup.mdb");
        QVERIFY(PendingFile::writeWhole(target, "SQLite format 3"));
        QCOMPARE(contents(target), QByteArray("SQLite format 3"));
        QVERIFY(QFileInfo(list->path()).isDir());
    }

    // At start the listed temporary files of a program that is gone are removed;
    // a running program's file, a file not on the list, a listed file that is no
    // temporary file and one that is a link are left alone, and the list keeps
    // only what is still being written.
    void startRemovesWhatTheGoneLeft()
    {
        const QString dead = QDir(elsewhere).filePath(tempName("vesksjk.mdb", deadPid()));
        const QString live = QDir(elsewhere).filePath(tempName("tolmsjk.mdb", ::getpid()));
        const QString unlisted = QDir(elsewhere).filePath(tempName("khb.xls", deadPid()));
        const QString plain = QDir(elsewhere).filePath("vesksjk.mdb");
        const QString link = QDir(elsewhere).filePath(tempName("link.pdf", deadPid()));
        const QString gone = QDir(elsewhere).filePath(tempName("gone.pdf", deadPid()));
        for (const QString &f : {dead, live, unlisted, plain})
            put(f);
        QVERIFY(QFile::link(plain, link));
        put(list->path(), QStringList{dead, live, plain, link, gone, "relative/" + tempName("x", deadPid())}
                              .join('\n')
                              .toUtf8() +
                              '\n');

        QCOMPARE(list->removeGone(), 1);
        QVERIFY(!QFile::exists(dead));
        for (const QString &f : {live, unlisted, plain, link})
            QVERIFY2(QFileInfo(f).exists() || QFileInfo(f).isSymLink(), qPrintable(f));
        QCOMPARE(contents(plain), QByteArray("x"));
        QCOMPARE(listed(*list), QStringList{live});
    }

    // The real platform cleans at start what the list names.
    void realPlatformCleansAtStart()
    {
        qputenv("MQ_FORCE_PDF", "1");
        LeftoverList::unsetCurrent(list.get());
        const QString dead = QDir(elsewhere).filePath(tempName("打印.pdf", deadPid()));
        put(dead);
        put(list->path(), dead.toUtf8() + '\n');
        {
            auto p = Platform::createReal(program);
            QVERIFY(!QFile::exists(dead));
            QVERIFY(!QFile::exists(list->path()));
            // It notes what its files write elsewhere, for as long as it runs.
            PendingFile f(QDir(elsewhere).filePath("备份.mdb"));
            QVERIFY(f.open());
            QCOMPARE(listed(*list).size(), 1);
        }
        QCOMPARE(listed(*list), QStringList{});
        QVERIFY(!LeftoverList::current());
    }

    // The list is untrusted: at start, a line that names another file before a NUL
    // byte, or a list that is a link to a user's file (which names a running copy's
    // file), neither removes nor changes a file that is not a leftover; a list that
    // is no regular file is replaced, never read or written through, nor waited on.
    // The leftover on the list is removed all the same.
    void realStartTouchesOnlyLeftovers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("NUL inside a line") << "nul";
        QTest::newRow("list is a link to a user's file") << "link";
        QTest::newRow("list is a FIFO") << "fifo";
    }
    void realStartTouchesOnlyLeftovers()
    {
        QFETCH(QString, kind);
        qputenv("MQ_FORCE_PDF", "1");
        LeftoverList::unsetCurrent(list.get());
        const QString victim = QDir(elsewhere).filePath("khb.xls");
        const QString live = QDir(elsewhere).filePath(tempName("tolmsjk.mdb", ::getpid()));
        const QString dead = QDir(elsewhere).filePath(tempName("打印.pdf", deadPid()));
        for (const QString &f : {victim, live, dead})
            put(f, "keep");
        const QByteArray userBytes = "备忘\n" + live.toUtf8() + '\n';
        put(victim, userBytes);
        const QByteArray listName = QFile::encodeName(list->path());
        if (kind == "nul")
            put(list->path(), victim.toUtf8() + '\0' + '/' + tempName("x", deadPid()).toUtf8() + '\n' +
                                  dead.toUtf8() + '\n');
        else if (kind == "link")
            QCOMPARE(::symlink(QFile::encodeName(victim).constData(), listName.constData()), 0);
        else
            QCOMPARE(::mkfifo(listName.constData(), 0644), 0);
        {
            auto p = Platform::createReal(program);
            QCOMPARE(contents(victim), userBytes);
            QCOMPARE(contents(live), QByteArray("keep"));
            QCOMPARE(QFile::exists(dead), kind != "nul");
            // No link or FIFO is left in the list's place: a note makes it a list again.
            struct stat st {};
            QVERIFY(::lstat(listName.constData(), &st) != 0 || S_ISREG(st.st_mode));
            PendingFile f(QDir(elsewhere).filePath("备份.mdb"));
            QVERIFY(f.open());
            QVERIFY(QFileInfo(list->path()).isFile() && !QFileInfo(list->path()).isSymLink());
            QCOMPARE(listed(*list).size(), 1);
        }
        QCOMPARE(contents(victim), userBytes);
        QVERIFY(!QFile::exists(list->path()));
    }

    // A list over its bound is read up to it: the leftover it names is removed, a
    // running program's file stays listed, and the list is written again small;
    // notes work again.
    void oversizeListIsStillCleaned()
    {
        const QString dead = QDir(elsewhere).filePath(tempName("vesksjk.mdb", deadPid()));
        const QString live = QDir(elsewhere).filePath(tempName("tolmsjk.mdb", ::getpid()));
        put(dead);
        put(live);
        QByteArray big = dead.toUtf8() + '\n' + live.toUtf8() + '\n';
        for (int i = 0; big.size() <= 2 * LeftoverList::kMaxSize; ++i)
            big += QDir(elsewhere).filePath(tempName(QStringLiteral("gone%1.pdf").arg(i), deadPid())).toUtf8() + '\n';
        put(list->path(), big);

        QCOMPARE(list->removeGone(), 1);
        QVERIFY(!QFile::exists(dead));
        QVERIFY(QFile::exists(live));
        QCOMPARE(listed(*list), QStringList{live});

        put(list->path(), big);
        PendingFile f(QDir(elsewhere).filePath("备份.mdb"));
        QVERIFY(f.open());
        const QStringList noted = listed(*list);
        QCOMPARE(noted.size(), 2);
        QCOMPARE(noted.first(), live);
        QVERIFY2(noted.last().contains(".备份.mdb."), qPrintable(noted.last()));
    }

    // Each change of the list holds its lock: while another copy holds it, a note
    // waits its bound and is given up, and the file is written all the same.
    void heldListCostsOnlyTheNote()
    {
        FileLock::setWaitBound(200);
        FileLock other(list->path());
        QVERIFY2(other.lock(), qPrintable(other.errorString()));
        const QString target = QDir(elsewhere).filePath("backup.mdb");
        QVERIFY(PendingFile::writeWhole(target, "SQLite format 3"));
        QCOMPARE(contents(target), QByteArray("SQLite format 3"));
        QVERIFY(!QFile::exists(list->path()));
    }

    // A note made while another process holds the list waits for it and is added
    // to what that process wrote: neither change is lost.
    void heldByAnotherProcess()
    {
        const QString other = QDir(elsewhere).filePath(tempName("另一个.mdb", ::getpid()));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kHoldList), list->path());
        env.insert(QString::fromLatin1(kHoldLine), other);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(10000));
        QCOMPARE(child.readLine(), QByteArray("held\n"));
        PendingFile f(QDir(elsewhere).filePath("备份.mdb"));
        QVERIFY(f.open());
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 0);
        const QStringList noted = listed(*list);
        QCOMPARE(noted.size(), 2);
        QCOMPARE(noted.first(), other);
        QVERIFY2(noted.last().contains(".备份.mdb."), qPrintable(noted.last()));
    }

    // A control character inside the name of a line makes the line no line: the
    // name would end at a NUL for the system, and the file it names then (here
    // ".profile") is no temporary file of this program's.
    void controlCharacterInTheName_data()
    {
        QTest::addColumn<QByteArray>("character");
        QTest::newRow("NUL") << QByteArray(1, '\0');
        QTest::newRow("vertical tab") << QByteArray("\x0b");
        QTest::newRow("DEL") << QByteArray("\x7f");
    }
    void controlCharacterInTheName()
    {
        QFETCH(QByteArray, character);
        const QString profile = QDir(elsewhere).filePath(".profile");
        put(profile, "PATH=$HOME/bin:$PATH\n");
        const QByteArray line = QFile::encodeName(profile) + character + '.' + QByteArray::number(deadPid()) +
                                "-1" + QStringLiteral(".写入中").toUtf8();
        put(list->path(), line + '\n');
        QCOMPARE(list->removeGone(), 0);
        QCOMPARE(contents(profile), QByteArray("PATH=$HOME/bin:$PATH\n"));
        QVERIFY(!QFile::exists(list->path())); // the line was let go
    }

    // Another user's file bearing the temporary name is not this program's: it is
    // kept, and let go from the list. Root meets a file of user 65534; user 65534,
    // in a folder any user may change, a file of root's.
    void anotherUsersFileIsKept_data()
    {
        QTest::addColumn<bool>("asRoot");
        QTest::newRow("root, a file of user 65534") << true;
        QTest::newRow("user 65534, a file of root") << false;
    }
    void anotherUsersFileIsKept()
    {
        QFETCH(bool, asRoot);
        const QString name = tempName("khb.xls", deadPid());
        if (asRoot || ::geteuid() == 0) {
            if (::geteuid() != 0)
                QSKIP("only root has a file of another user made");
            QTemporaryDir others(QDir::temp().filePath("others-XXXXXX"));
            QVERIFY(others.isValid());
            const QString file = QDir(others.path()).filePath(name);
            put(file, "theirs");
            QVERIFY(::chmod(QFile::encodeName(others.path()).constData(), 0777) == 0);
            if (asRoot) {
                QCOMPARE(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
                put(list->path(), QFile::encodeName(file) + '\n');
                QCOMPARE(list->removeGone(), 0);
                QVERIFY(!QFile::exists(list->path()));
            } else {
                mq::test::handedToOrdinaryUser().insert(QString::fromLatin1(kOthersFolder), others.path());
                QString output;
                const bool passed = mq::test::runAsOrdinaryUser(&output);
                mq::test::handedToOrdinaryUser().remove(QString::fromLatin1(kOthersFolder));
                QVERIFY2(passed, qPrintable(output));
            }
            QCOMPARE(contents(file), QByteArray("theirs"));
            return;
        }
        // As user 65534: the folder and file root made.
        const QString folder = qEnvironmentVariable(kOthersFolder);
        if (folder.isEmpty())
            QSKIP("only root has a file of another user made");
        const QString file = QDir(folder).filePath(name);
        QVERIFY(QFileInfo(file).ownerId() != ::geteuid());
        put(list->path(), QFile::encodeName(file) + '\n');
        QCOMPARE(list->removeGone(), 0);
        QCOMPARE(contents(file), QByteArray("theirs"));
        QVERIFY(!QFile::exists(list->path()));
    }

    // The number of a gone program, given to another process since: the process
    // under it now started at another moment than the one the file's name
    // records, so the file's program is gone and the file goes.
    void aNumberGivenAgainCountsAsGone()
    {
        const qint64 number = test::endedProcessNumber();
        QVERIFY(number > 0);
        // Named as this version names it: the number and the start of its program.
        const QString file = QDir(elsewhere).filePath(
            QStringLiteral(".vesksjk.mdb.%1-%2-1.写入中").arg(number).arg(*ProcessGone::startTicks(::getpid())));
        put(file);
        put(list->path(), QFile::encodeName(file) + '\n');
        QThread::msleep(50); // the next process starts on a later tick
        QProcess child;
        if (!test::startNumbered(child, number, QStringLiteral("sleep"), {QStringLiteral("30")}))
            QSKIP("the number of the next process cannot be chosen here (root only)");
        QVERIFY(!ProcessGone::gone(number));
        const int removed = list->removeGone();
        child.kill();
        child.waitForFinished();
        QCOMPARE(removed, 1);
        QVERIFY(!QFile::exists(file));
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kHoldList))
        return holdTheList();
    QApplication app(argc, argv);
    TestLeftoverList t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_leftoverlist.moc"

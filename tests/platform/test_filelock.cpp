#include "platform/filelock.h"
#include "platform/profilefile.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include "support/smallfile.h"

using namespace mq;

namespace {

using mq::test::put;
using mq::test::contents;

// Set in the child process this test starts: the settings file it saves.
const char *const kSavingCopy = "MQ_TEST_SAVING_COPY";
constexpr int kHeldMs = 1500;

// In the child process: a second copy of the program that sets a=2 and saves, and
// is kept inside its save, holding the file, for kHeldMs; it says so on stdout.
int saveAsSecondCopy(const QString &path)
{
    ProfileFile f(path);
    if (!f.load())
        return 3;
    f.setValue("MyApp", "a", "2");
    ProfileFile::holdWhileSavingForTests = [] {
        std::fputs("held\n", stdout);
        std::fflush(stdout);
        QThread::msleep(kHeldMs);
    };
    return f.save() ? 0 : 4;
}

} // namespace

class TestFileLock : public QObject {
    Q_OBJECT

private slots:
    void init() { FileLock::setWaitBound(FileLock::kDefaultWaitMs); }
    void cleanup() { ProfileFile::holdWhileSavingForTests = nullptr; }

    // Two copies save different keys of one file at once, the first held between
    // its read and its rename: the second waits for it, then makes its change in
    // what the first wrote. Both changes are kept, and neither is named overwritten.
    void twoCopiesSavingAtOnceKeepBoth()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("stkd.ini");
        put(path, "[MyApp]\na=1\nb=1\n");
        ProfileFile mine(path);
        QVERIFY(mine.load());
        mine.setValue("MyApp", "b", "2");

        QProcess other;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kSavingCopy), path);
        other.setProcessEnvironment(env);
        other.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(other.waitForStarted(10000));
        QVERIFY(other.waitForReadyRead(30000));
        QCOMPARE(other.readAllStandardOutput(), QByteArray("held\n"));

        QElapsedTimer clock;
        clock.start();
        QVERIFY2(mine.save(), qPrintable(mine.errorString()));
        QVERIFY2(clock.elapsed() >= kHeldMs / 2, "saved while the other copy held the file");
        QVERIFY(other.waitForFinished(30000));
        QCOMPARE(other.exitStatus(), QProcess::NormalExit);
        QCOMPARE(other.exitCode(), 0);
        QCOMPARE(contents(path), QByteArray("[MyApp]\na=2\nb=2\n"));
        QVERIFY(mine.overwritten().isEmpty());
        QCOMPARE(mine.value("MyApp", "a"), std::optional<QString>("2"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"stkd.ini"});
    }

    // A save that cannot get the lock within the bound is refused with the reason,
    // and leaves the file as it was; once the lock is free the same save goes through.
    void saveRefusedWhileAnotherHoldsTheFile()
    {
        FileLock::setWaitBound(300);
        QTemporaryDir dir;
        const QString path = dir.filePath("zbd.ini");
        const QByteArray before = "[MyApp]\ntext58=1\n";
        put(path, before);
        ProfileFile f(path);
        QVERIFY(f.load());
        f.setValue("MyApp", "text58", "2");
        {
            FileLock other(path); // another copy in the middle of its save
            QVERIFY2(other.lock(), qPrintable(other.errorString()));
            QElapsedTimer clock;
            clock.start();
            QVERIFY(!f.save());
            QVERIFY(clock.elapsed() >= 300);
            QVERIFY(clock.elapsed() < 5000);
            QCOMPARE(f.errorString(), QStringLiteral("设置文件 %1 正在被另一个程序保存，请稍后再试")
                                          .arg(QDir::toNativeSeparators(path)));
            QCOMPARE(contents(path), before);
            QCOMPARE(f.value("MyApp", "text58"), std::optional<QString>("2"));
        }
        QVERIFY2(f.save(), qPrintable(f.errorString()));
        QCOMPARE(contents(path), QByteArray("[MyApp]\ntext58=2\n"));
    }

    // Whatever stands at the lock file's name is never followed nor waited on: the
    // save is refused with what is there, and a file a link leads to stays as it was.
    void strangeLockFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("link to a user's file") << "link" << "符号链接";
        QTest::newRow("dangling link") << "dangling" << "符号链接";
        QTest::newRow("FIFO") << "fifo" << "管道（FIFO）";
        QTest::newRow("folder") << "folder" << "文件夹";
    }
    void strangeLockFileIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        QTemporaryDir local;
        const QString path = local.filePath("stkd.ini");
        const QString user = local.filePath("用户的文件.txt");
        const QByteArray lockName = QFile::encodeName(local.filePath(".stkd.ini.lock"));
        put(path, "[MyApp]\ntext58=1\n");
        put(user, "mine\n");
        if (kind == "link")
            QCOMPARE(::symlink(QFile::encodeName(user).constData(), lockName.constData()), 0);
        else if (kind == "dangling")
            QCOMPARE(::symlink(QFile::encodeName(local.filePath("none")).constData(), lockName.constData()), 0);
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(lockName.constData(), 0644), 0);
        else
            QCOMPARE(::mkdir(lockName.constData(), 0755), 0);

        QElapsedTimer clock;
        clock.start();
        QString error;
        QVERIFY(!ProfileFile::write(path, "MyApp", "text58", "2", &error));
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)) && error.contains(said), qPrintable(error));
        QCOMPARE(contents(path), QByteArray("[MyApp]\ntext58=1\n"));
        QCOMPARE(contents(user), QByteArray("mine\n"));
        QVERIFY(!QFile::exists(local.filePath("none")));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kSavingCopy))
        return saveAsSecondCopy(qEnvironmentVariable(kSavingCopy));
    TestFileLock t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_filelock.moc"

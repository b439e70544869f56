#include "platform/unsentnote.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "support/smallfile.h"

using namespace mq;

namespace {

using mq::test::put;
using mq::test::contents;

bool isLink(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// What this process writes to standard error while it lives, kept in a file.
class CapturedStderr {
public:
    CapturedStderr()
    {
        std::fflush(stderr);
        saved_ = ::dup(2);
        const int fd = ::open(QFile::encodeName(file_.filePath("stderr")).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~CapturedStderr() { restore(); }
    QString text()
    {
        restore();
        return QString::fromUtf8(contents(file_.filePath("stderr")));
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryDir file_;
    int saved_ = -1;
};

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestUnsentNote : public QObject {
    Q_OBJECT

private slots:
    // The pages one end saved are named once, at the next start; a second end
    // before that adds its pages after them.
    void notedAndTakenOnce()
    {
        QTemporaryDir output;
        QVERIFY(output.isValid());
        UnsentNote note(output.path());
        QVERIFY(note.add({"/a/1.pdf"}));
        QVERIFY(note.add({"/a/2.pdf", "/a/3.pdf"}));
        QCOMPARE(contents(note.path()), QByteArray("/a/1.pdf\n/a/2.pdf\n/a/3.pdf\n"));
        QCOMPARE(note.take(), (QStringList{"/a/1.pdf", "/a/2.pdf", "/a/3.pdf"}));
        QVERIFY(!QFile::exists(note.path()));
        QCOMPARE(note.take(), QStringList());
    }

    // A link in the note's place, to a file outside the output folder, is neither
    // read (its lines are not told as saved pages) nor written through (the file
    // it leads to stays as it was); the next end puts a note of its own there.
    void aLinkIsNotFollowed_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("link to a user's file") << false;
        QTest::newRow("link to no file yet") << true;
    }
    void aLinkIsNotFollowed()
    {
        QFETCH(bool, dangling);
        QTemporaryDir output, outside;
        QVERIFY(output.isValid() && outside.isValid());
        const QString users = outside.filePath("备忘.txt");
        const QByteArray usersBytes = "/home/user/工资.pdf\n";
        if (!dangling)
            put(users, usersBytes);
        UnsentNote note(output.path());
        QCOMPARE(::symlink(QFile::encodeName(users).constData(), QFile::encodeName(note.path()).constData()), 0);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read .*上次退出时未打印.txt"));
        QCOMPARE(note.take(), QStringList());
        QVERIFY(isLink(note.path())); // left for the next end to replace
        QCOMPARE(QFile::exists(users), !dangling);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read .*上次退出时未打印.txt"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not following the link .*上次退出时未打印.txt"));
        QVERIFY(note.add({"/a/1.pdf"}));
        QVERIFY(!isLink(note.path()));
        QCOMPARE(contents(note.path()), QByteArray("/a/1.pdf\n"));
        if (dangling)
            QVERIFY(!QFile::exists(users));
        else
            QCOMPARE(contents(users), usersBytes);
        QCOMPARE(note.take(), QStringList{"/a/1.pdf"});
        QCOMPARE(QFile::exists(users), !dangling);
    }

    // A note that cannot be written (a folder in its place, another user's note
    // as root) leaves the pages unnamed at the next start: standard error names
    // every file and the reason, and what stands there is left as it is.
    void aNoteThatCannotBeWrittenIsToldOnStandardError_data()
    {
        QTest::addColumn<QString>("inPlace");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << "folder" << "文件夹";
        QTest::newRow("another user's note") << "another user's" << "另一个用户";
    }
    void aNoteThatCannotBeWrittenIsToldOnStandardError()
    {
        QFETCH(QString, inPlace);
        QFETCH(QString, reason);
        if (inPlace == "another user's" && ::geteuid() != 0)
            QSKIP("a note of another user is made as root");
        QTemporaryDir output;
        QVERIFY(output.isValid());
        UnsentNote note(output.path());
        const QByteArray theirs = "/home/other/1.pdf\n";
        if (inPlace == "folder") {
            QVERIFY(QDir(output.path()).mkdir(UnsentNote::kFileName));
        } else {
            put(note.path(), theirs);
            QCOMPARE(::chown(QFile::encodeName(note.path()).constData(), 65534, 65534), 0);
        }
        const QStringList files{output.filePath("打印-20261218-101500-1.pdf"), output.filePath("打印-20261218-101500-2.pdf")};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*上次退出时未打印.txt.*"));
        if (inPlace == "folder") {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*上次退出时未打印.txt.*"));
        }
        CapturedStderr err;
        QVERIFY(!note.add(files));
        const QString said = err.text();
        for (const QString &file : files)
            QVERIFY2(said.contains(file), qPrintable(said));
        QVERIFY2(said.contains(reason) && said.contains(UnsentNote::kFileName), qPrintable(said));
        if (inPlace == "folder") {
            QVERIFY(QFileInfo(note.path()).isDir());
        } else {
            QCOMPARE(contents(note.path()), theirs);
            QCOMPARE(QFileInfo(note.path()).ownerId(), 65534u);
        }
    }

    // As root, another user's note is neither read (its lines are not told as
    // pages) nor removed.
    void anotherUsersNoteIsNotTaken()
    {
        if (::geteuid() != 0)
            QSKIP("a note of another user is made as root");
        QTemporaryDir output;
        QVERIFY(output.isValid());
        UnsentNote note(output.path());
        const QByteArray theirs = "/home/other/工资.pdf\n";
        put(note.path(), theirs);
        QCOMPARE(::chown(QFile::encodeName(note.path()).constData(), 65534, 65534), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not reading .*上次退出时未打印.txt"));
        QCOMPARE(note.take(), QStringList());
        QVERIFY(note.trouble().isEmpty());
        QCOMPARE(contents(note.path()), theirs);
    }

    // A note larger than the program reads is no note of its: it is told once, with
    // its size and the name it was moved to, and kept there whole; the next end
    // writes a note of its own.
    void aNoteTooLargeIsToldAndMovedAside()
    {
        QTemporaryDir output;
        QVERIFY(output.isValid());
        UnsentNote note(output.path());
        const QByteArray large(10 * 1024 * 1024, 'x');
        put(note.path(), large);
        QCOMPARE(note.take(), QStringList());
        const QString told = note.trouble();
        QVERIFY2(told.contains("10485760") && told.contains(note.path()) && told.contains("没有读取"), qPrintable(told));
        QVERIFY(!QFile::exists(note.path()));
        const QStringList left = filesIn(output.path()).filter("过大");
        QCOMPARE(left.size(), 1);
        const QString aside = output.filePath(left.first());
        QVERIFY2(told.contains(aside), qPrintable(told));
        QCOMPARE(contents(aside).size(), large.size());
        // Told once.
        QCOMPARE(note.take(), QStringList());
        QVERIFY(note.trouble().isEmpty());

        // Another one at an end: moved aside beside the first, the note written anew.
        put(note.path(), large);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*上次退出时未打印.txt has 10485760 bytes.*"));
        QVERIFY(note.add({"/a/1.pdf"}));
        QCOMPARE(contents(note.path()), QByteArray("/a/1.pdf\n"));
        QCOMPARE(filesIn(output.path()).filter("过大").size(), 2);
        QCOMPARE(contents(aside).size(), large.size());
        QCOMPARE(note.take(), QStringList{"/a/1.pdf"});
    }
};

QTEST_GUILESS_MAIN(TestUnsentNote)

#include "test_unsentnote.moc"

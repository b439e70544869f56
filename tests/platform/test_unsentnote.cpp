#include "platform/unsentnote.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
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
};

QTEST_GUILESS_MAIN(TestUnsentNote)

#include "test_unsentnote.moc"

#include "platform/fileerrortext.h"
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace mq;

class TestFileErrorText : public QObject {
    Q_OBJECT

private slots:
    // Every error Qt can report has its own Chinese text.
    void everyErrorHasAText()
    {
        QSet<QString> texts;
        for (int e = QFileDevice::ReadError; e <= QFileDevice::CopyError; ++e) {
            const QString t = FileErrorText::of(QFileDevice::FileError(e));
            QVERIFY2(!t.isEmpty() && !t.contains("未知") && t.at(0).script() == QChar::Script_Han, qPrintable(t));
            texts << t;
        }
        QCOMPARE(texts.size(), int(QFileDevice::CopyError));
        QCOMPARE(FileErrorText::of(QFileDevice::NoError), QString());
    }

    // The cause a write failed for, named from the file, its folder and disk, and
    // the system's code; a refusal of another kind is never called a full disk.
    void writingNamesTheCause_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("error");
        QTest::addColumn<qint64>("needed");
        QTest::addColumn<int>("systemError");
        QTest::addColumn<QString>("reason");
        const int open = QFileDevice::OpenError, write = QFileDevice::WriteError, full = QFileDevice::ResourceError;
        QTest::newRow("missing folder") << "no/such/x.mdb" << open << qint64(0) << 0 << "不存在";
        QTest::newRow("disk full") << "x.mdb" << full << qint64(0) << 0 << "磁盘已满";
        QTest::newRow("disk full, as the system says") << "x.mdb" << write << qint64(0) << ENOSPC << "磁盘已满";
        QTest::newRow("more than the disk holds") << "x.mdb" << write << (qint64(1) << 60) << 0 << "磁盘已满";
        QTest::newRow("plain write error") << "x.mdb" << write << qint64(0) << 0 << "写入文件时出错";
        QTest::newRow("permission denied") << "x.mdb" << open << qint64(1) << EACCES << "权限";
        QTest::newRow("operation not permitted") << "x.mdb" << open << qint64(1) << EPERM << "权限";
        QTest::newRow("read-only file system") << "x.mdb" << open << qint64(1) << EROFS << "所在的磁盘是只读的";
        QTest::newRow("past the size limit") << "x.mdb" << write << qint64(1) << EFBIG << "文件超出了这个磁盘允许的大小";
        QTest::newRow("past the size limit, as Qt says") << "x.mdb" << full << qint64(1) << EFBIG
                                                         << "文件超出了这个磁盘允许的大小";
        QTest::newRow("a link in a circle") << "x.mdb" << open << qint64(1) << ELOOP << "循环符号链接";
        QTest::newRow("name too long, as the system says") << "x.mdb" << open << qint64(1) << ENAMETOOLONG << "太长";
        QTest::newRow("name too long") << QString(300, QLatin1Char('a')) << open << qint64(1) << 0 << "太长";
        QTest::newRow("quota used up") << "x.mdb" << write << qint64(1) << EDQUOT << "配额";
        QTest::newRow("too many open files") << "x.mdb" << full << qint64(1) << EMFILE << "打开的文件过多";
        QTest::newRow("a folder in the file's place") << "sub" << write << qint64(1) << EISDIR << "同名的文件夹";
        QTest::newRow("a file in the folder's place") << "afile/x.mdb" << open << qint64(1) << ENOTDIR << "不是文件夹";
    }
    void writingNamesTheCause()
    {
        QFETCH(QString, target);
        QFETCH(int, error);
        QFETCH(qint64, needed);
        QFETCH(int, systemError);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        QFile file(dir.filePath("afile"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString why =
            FileErrorText::writing(QFileDevice::FileError(error), dir.filePath(target), needed, systemError);
        QVERIFY2(why.contains(reason), qPrintable(why));
        if (!reason.contains("磁盘已满"))
            QVERIFY2(!why.contains("磁盘空间不足") && !why.contains("磁盘已满"), qPrintable(why));
    }

    // A system folder that holds no files (/proc) is named as such, not as a full
    // disk, though its disk reports no free space.
    void virtualFolderIsNoFullDisk()
    {
        const QString why = FileErrorText::writing(QFileDevice::OpenError, "/proc/x.mdb", 4096, ENOENT);
        QVERIFY2(!why.contains("磁盘空间不足") && !why.contains("磁盘已满"), qPrintable(why));
        QVERIFY2(why.contains(geteuid() == 0 ? "虚拟文件夹" : "不允许写入"), qPrintable(why));
    }

    void readingNamesTheCause()
    {
        QTemporaryDir dir;
        QCOMPARE(FileErrorText::reading(QFileDevice::OpenError, dir.filePath("gone")), QString("文件不存在"));
        // A link to itself is there, but leads to no file.
        QCOMPARE(::symlink("loop.ini", QFile::encodeName(dir.filePath("loop.ini")).constData()), 0);
        QVERIFY(FileErrorText::isLinkLoop(dir.filePath("loop.ini")));
        QVERIFY(!FileErrorText::isLinkLoop(dir.filePath("gone")));
        QCOMPARE(FileErrorText::reading(QFileDevice::OpenError, dir.filePath("loop.ini")), FileErrorText::linkLoop());
    }

    // A file that has come within one write of the size the system lets the
    // program's files have is named as past the limit; without a limit, or far
    // from it, nothing is said.
    void sizeLimitReached_data()
    {
        QTest::addColumn<qint64>("limit"); // 0: none
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("reached");
        QTest::newRow("no limit") << qint64(0) << qint64(600) << false;
        QTest::newRow("at a small limit") << qint64(600) << qint64(600) << true;
        QTest::newRow("empty, under a small limit") << qint64(600) << qint64(0) << true;
        QTest::newRow("far from the limit") << qint64(64) << qint64(100) << false;
    }
    void sizeLimitReached()
    {
        QFETCH(qint64, limit);
        QFETCH(qint64, size);
        QFETCH(bool, reached);
        QTemporaryDir dir;
        const QString path = dir.filePath("vesksjk.mdb");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(size));
        f.close();
        struct rlimit old {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        if (limit > 0) {
            struct rlimit l = old;
            // "far from the limit": a limit in MiB, the file much smaller.
            l.rlim_cur = rlim_t(limit) << (limit < 600 ? 20 : 0);
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &l), 0);
        }
        const QString said = FileErrorText::sizeLimitReached(path);
        const QString none = FileErrorText::sizeLimitReached(dir.filePath("gone"));
        ::setrlimit(RLIMIT_FSIZE, &old);
        QCOMPARE(said, reached ? QString("文件超出了这个磁盘允许的大小") : QString());
        QCOMPARE(none, QString());
    }

    // A folder on a disk mounted read-only is named as a read-only disk, not as a
    // read-only file.
    void readOnlyDiskIsNamed()
    {
        QTemporaryDir dir;
        QCOMPARE(FileErrorText::readOnlyDisk(dir.filePath("x.mdb")), QString());
        if (::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", MS_RDONLY, "size=64k") != 0)
            QSKIP("mounting a read-only disk needs root");
        const QString file = dir.filePath("vesksjk.mdb");
        const QString disk = FileErrorText::readOnlyDisk(file);
        const QString writing = FileErrorText::writing(QFileDevice::OpenError, file, 0, EROFS);
        ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
        QVERIFY2(disk.startsWith("所在的磁盘是只读的") && disk.contains(dir.path()), qPrintable(disk));
        QCOMPARE(writing, disk);
    }
};

QTEST_GUILESS_MAIN(TestFileErrorText)
#include "test_fileerrortext.moc"

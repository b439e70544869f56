#include "platform/pdfpagewriter.h"
#include "platform/pendingfile.h"
#include "platform/regularfile.h"
#include "platform/qtprinter.h"
#include "platform/testing/scriptedprintsystem.h"
#include "support/smalldisk.h"
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include "support/smallfile.h"

using namespace mq;

namespace {

using mq::test::contents;

// Everything in a folder, hidden files included.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList entriesBut(const QString &folder, const QString &left)
{
    QStringList e = entries(folder);
    e.removeAll(left);
    return e;
}

QPageLayout a4()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

// Draws `pages` pages of distinct text, so that they take room in the file.
void drawPages(PdfPageWriter &w, int pages)
{
    const QFont font(QStringLiteral("Noto Serif CJK SC"), 11);
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            w.newPage();
        for (int line = 0; line < 40; ++line)
            w.drawText(600, 600 + line * 300, font,
                       QStringLiteral("上海市浦东新区张江路%1号 第%2页 %3").arg(line * 7919 + p).arg(p).arg(line));
    }
}

const char *const kKilledRun = "MQ_TEST_KILLED_PDF_RUN";

// In a child process: writes pages of a PDF and is killed before it ends.
[[noreturn]] void runAndBeKilled(const QString &path)
{
    PdfPageWriter w;
    if (!w.open(path, a4(), QPointF(), QStringLiteral("标签打印")))
        ::_exit(3);
    drawPages(w, 20);
    ::kill(::getpid(), SIGKILL);
    ::_exit(4);
}

} // namespace

class TestPendingFile : public QObject {
    Q_OBJECT

private slots:
    // On a full disk (or past the size a file may have) the old file stays byte for
    // byte, no temporary file is left, and the reason is named; with room the new
    // content replaces it whole.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("fits");
        QTest::newRow("fits") << 1000 << true;
        QTest::newRow("does not fit") << 200 * 1024 << false;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(int, size);
        QFETCH(bool, fits);
        test::SmallDisk disk(128 * 1024);
        QVERIFY(disk.isValid());
        const QString target = disk.filePath("mqnsoft.ini");
        const QByteArray old(3000, 'o');
        QVERIFY(PendingFile::writeWhole(target, old));
        QCOMPARE(contents(target), old);
        disk.fillLeaving(8 * 1024);

        const QByteArray next(size, 'n');
        QString why;
        QCOMPARE(PendingFile::writeWhole(target, next, &why), fits);
        QCOMPARE(contents(target), fits ? next : old);
        if (!fits)
            QVERIFY2(why.contains(disk.expectedReason()), qPrintable(why));
        QCOMPARE(entriesBut(disk.path(), ".filler"), QStringList{"mqnsoft.ini"});
    }

    // A check of the complete file before the rename: it sees every byte (more
    // than one block), and what it refuses leaves the old file as it was and no
    // temporary file, with its reason as the commit's.
    void checkBeforeTheRename_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }
    void checkBeforeTheRename()
    {
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        const QString target = dir.filePath("backup.mdb");
        QVERIFY(PendingFile::writeWhole(target, "older"));
        const QByteArray next(3 * PendingFile::kBufferSize + 5, 'n');
        PendingFile file(target);
        QVERIFY(file.open());
        QVERIFY(file.write(next));
        QByteArray seen;
        const bool committed = file.commit([&](const QString &written) {
            seen = contents(written);
            return accepted ? QString() : QStringLiteral("副本未通过检查");
        });
        QCOMPARE(committed, accepted);
        QCOMPARE(seen, next);
        QCOMPARE(contents(target), accepted ? next : QByteArray("older"));
        if (!accepted)
            QCOMPARE(file.errorString(), QString("副本未通过检查"));
        QCOMPARE(entries(dir.path()), QStringList{"backup.mdb"});
    }

    // What cannot be replaced is refused, never written through.
    void refusesWhatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("folder") << "folder" << "文件夹";
        QTest::newRow("FIFO") << "fifo" << "管道";
        QTest::newRow("missing folder") << "nofolder" << "不存在";
    }
    void refusesWhatIsNoFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QString target = dir.filePath("pldy.ini");
        if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("pldy.ini"));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        else
            target = dir.filePath("gone/pldy.ini");
        QString why;
        QVERIFY(!PendingFile::writeWhole(target, "[MyApp]\n", &why));
        QVERIFY2(why.contains(said), qPrintable(why));
        QCOMPARE(entries(dir.path()), kind == "fifo" ? QStringList{"pldy.ini"} : QStringList{});
    }

    // A PDF that the disk cannot hold is seen failing while it is written; nothing
    // is left of it, under its name or another.
    void pdfOnAFullDisk()
    {
        test::SmallDisk disk(256 * 1024);
        QVERIFY(disk.isValid());
        disk.fillLeaving(16 * 1024);
        const QString target = disk.filePath("打印.pdf");
        PdfPageWriter w;
        QVERIFY(w.open(target, a4(), QPointF(), QStringLiteral("申通快递")));
        for (int i = 0; i < 100 && w.healthy(); ++i) {
            drawPages(w, 5);
            w.newPage();
        }
        QVERIFY(!w.healthy());
        QVERIFY(!w.close());
        QVERIFY2(w.errorString().contains(disk.expectedReason()), qPrintable(w.errorString()));
        QCOMPARE(entriesBut(disk.path(), ".filler"), QStringList{});
    }

    // Small writes gather in memory and reach the disk a block at a time; a block
    // the disk refuses fails the write that fills it (or commit() for the last),
    // with the reason, and the old file stays as it was.
    void writesInBlocks_data()
    {
        QTest::addColumn<int>("disk");  // 0: no limit
        QTest::addColumn<int>("total"); // bytes written, 17 at a time
        QTest::addColumn<QString>("refused"); // "", "block" or "commit"
        QTest::newRow("fits") << 0 << 300 * 1024 << "";
        QTest::newRow("refused at a block") << 32 * 1024 << 300 * 1024 << "block";
        QTest::newRow("refused at commit") << 16 * 1024 << 40 * 1024 << "commit";
    }
    void writesInBlocks()
    {
        QFETCH(int, disk);
        QFETCH(int, total);
        QFETCH(QString, refused);
        std::optional<test::SmallDisk> small;
        QTemporaryDir plain;
        if (disk > 0) {
            small.emplace(disk);
            QVERIFY(small->isValid());
        }
        const QString folder = disk > 0 ? small->path() : plain.path();
        const QString target = QDir(folder).filePath("备份.mdb");
        QVERIFY(PendingFile::writeWhole(target, "old"));

        PendingFile f(target);
        QVERIFY(f.open());
        const QString temp = QDir(folder).filePath(entriesBut(folder, "备份.mdb").value(0));
        const QByteArray piece("0123456789abcdef\n");
        qint64 failedAt = -1;
        for (qint64 done = 0; done < total; done += piece.size()) {
            if (!f.write(piece)) {
                failedAt = done;
                break;
            }
            if (done + piece.size() < PendingFile::kBufferSize)
                QCOMPARE(QFileInfo(temp).size(), 0); // still in memory
        }
        QCOMPARE(f.healthy(), refused != "block");
        const qint64 taken = f.bytesWritten();
        if (refused == "block") {
            // Told at the write that filled the first block, which the disk could not hold.
            QVERIFY2(failedAt > PendingFile::kBufferSize - 2 * piece.size() && failedAt <= PendingFile::kBufferSize,
                     qPrintable(QString::number(failedAt)));
        } else {
            QCOMPARE(failedAt, qint64(-1));
            QCOMPARE(taken, (total + piece.size() - 1) / piece.size() * piece.size());
        }
        QCOMPARE(f.commit(), refused.isEmpty());
        if (refused.isEmpty()) {
            QCOMPARE(contents(target).size(), taken);
        } else {
            QVERIFY2(f.errorString().contains(small->expectedReason()), qPrintable(f.errorString()));
            QCOMPARE(contents(target), QByteArray("old"));
        }
        QCOMPARE(entries(folder), QStringList{"备份.mdb"});
    }

    // A link that leads round in a circle is named as such, read or written, and
    // stays as it is.
    void linkLoopIsNamed_data()
    {
        QTest::addColumn<QStringList>("links"); // each links to the next, the last to the first
        QTest::newRow("to itself") << QStringList{"stkd.ini"};
        QTest::newRow("through another") << QStringList{"stkd.ini", "other.ini"};
    }
    void linkLoopIsNamed()
    {
        QFETCH(QStringList, links);
        QTemporaryDir dir;
        for (int i = 0; i < links.size(); ++i)
            QCOMPARE(::symlink(QFile::encodeName(links[(i + 1) % links.size()]).constData(),
                               QFile::encodeName(dir.filePath(links[i])).constData()),
                     0);
        const QString path = dir.filePath(links.first());
        QByteArray data;
        QString why;
        bool absent = true;
        QVERIFY(!readRegularFile(path, 1024, &data, &why, &absent));
        QVERIFY(!absent);
        QVERIFY2(why.contains("循环符号链接"), qPrintable(why));
        QVERIFY(notRegularFile(path).contains("循环符号链接"));
        why.clear();
        QVERIFY(!PendingFile::writeWhole(path, "[MyApp]\n", &why));
        QVERIFY2(why.contains("循环符号链接"), qPrintable(why));
        QStringList sorted = links;
        sorted.sort();
        QCOMPARE(entries(dir.path()), sorted);
        for (const QString &l : links)
            QVERIFY(QFileInfo(dir.filePath(l)).isSymLink());
    }

    // The program killed in the middle of a PDF leaves nothing under the PDF's name;
    // what it left is removed at the next start, and only what a program no longer
    // running left.
    void killedRunLeavesNoPdf()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("打印-1.pdf");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kKilledRun), target);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY(!QFile::exists(target));
        QCOMPARE(entries(dir.path()).size(), 1); // its temporary file

        PendingFile mine(dir.filePath("mine.pdf"));
        QVERIFY(mine.open());
        QCOMPARE(PendingFile::removeLeftovers(dir.path()), 1);
        QCOMPARE(entries(dir.path()).size(), 1); // this process's own is still being written
        QVERIFY(mine.write("%PDF") && mine.commit());
        QCOMPARE(entries(dir.path()), QStringList{"mine.pdf"});
    }

    // Printing to PDF on a full disk is told at the press that fills it, with the
    // reason, and no broken PDF stays in the output folder.
    void printingToPdfOnAFullDisk()
    {
        test::SmallDisk disk(256 * 1024);
        QVERIFY(disk.isValid());
        disk.fillLeaving(16 * 1024);
        const QString out = disk.filePath("打印输出");
        QVERIFY(QDir().mkpath(out));
        QtPrinter printer(out, std::make_unique<ScriptedPrintSystem>());
        printer.setForcePdf(true);
        QStringList told;
        printer.setNoticeHandler([&](const QString &text) { told << text; });
        int pages = 0;
        for (; pages < 500 && told.isEmpty(); ++pages) {
            printer.setFontName(QStringLiteral("宋体"));
            printer.setFontSize(11);
            for (int line = 0; line < 40; ++line) {
                printer.setCurrentX(600);
                printer.setCurrentY(600 + line * 300);
                printer.print(QStringLiteral("收件人 上海市浦东新区张江路%1号").arg(pages * 1000 + line * 7919));
            }
            printer.newPage();
        }
        QVERIFY2(told.size() == 1, qPrintable(told.join("\n---\n")));
        QVERIFY2(told.first().contains(disk.expectedReason()), qPrintable(told.first()));
        QVERIFY(pages < 500);
        printer.endDoc();
        QCOMPARE(told.size(), 1);
        QCOMPARE(entries(out), QStringList{});
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kKilledRun))
        runAndBeKilled(qEnvironmentVariable(kKilledRun));
    TestPendingFile t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_pendingfile.moc"

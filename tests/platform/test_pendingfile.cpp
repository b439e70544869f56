#include "platform/pdfpagewriter.h"
#include "platform/pendingfile.h"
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
#include <sys/stat.h>
#include <unistd.h>

using namespace mq;

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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

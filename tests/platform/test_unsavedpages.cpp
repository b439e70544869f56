#include "platform/spoolfolder.h"
#include "platform/testing/spoolplatform.h"
#include "printing/printrun.h"
#include "support/smalldisk.h"
#include "support/numberedprocess.h"
#include "support/smallfile.h"
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

using namespace mq;
using namespace mq::test;
using Answer = ScriptedPrintSystem::Answer;

namespace {

// Three pages as one run (one job of them all), ended.
void printRun(Printer &pr)
{
    {
        const PrintRun run(pr);
        for (const char *text : {"一", "二", "三"}) {
            pr.print(QString::fromUtf8(text));
            pr.newPage();
        }
    }
    pr.endDoc();
}

QStringList everythingIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The pages spool folders hold, kept for the next start or not.
QStringList spoolPagesIn(const QString &tmp)
{
    QStringList pages;
    for (const QString &spool : QDir(tmp).entryList({QStringLiteral("mq-print-*")}, QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString &page : everythingIn(QDir(tmp).filePath(spool)))
            pages << spool + QLatin1Char('/') + page;
    return pages;
}

// The spool folders of this process as another program's, now ended, would
// name them: the next start in this process is the start of another program.
void endedSpools(const QString &tmp)
{
    const qint64 ended = endedProcessNumber();
    QVERIFY(ended > 0);
    for (const QString &spool : QDir(tmp).entryList({QStringLiteral("mq-print-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString renamed = QStringLiteral("mq-print-%1-%2").arg(ended).arg(spool.section(QLatin1Char('-'), 3));
        QVERIFY(QDir(tmp).rename(spool, renamed));
    }
}

} // namespace

// Pages that reached no printer while the output folder's disk is full: they are
// told as not saved, with why, never as saved in the temporary spool; nothing,
// not even an empty file, is left in the output folder; and they are not lost:
// the end saves them once there is room again, or keeps them for the next start,
// which saves them and names them.
class TestUnsavedPages : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    QByteArray savedTmpDir_;

private slots:
    void init()
    {
        // The spool folders of this test's own: the next start looks there.
        tmp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp_->isValid());
        savedTmpDir_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp_->path()));
    }
    void cleanup()
    {
        qputenv("TMPDIR", savedTmpDir_);
        tmp_.reset();
    }

    void notSavedIsToldAndNothingIsLost_data()
    {
        QTest::addColumn<bool>("leave"); // the user leaves the wait; else the server refuses
        QTest::addColumn<bool>("before"); // the run's job waits behind a page; else it is under way
        QTest::addColumn<bool>("roomAtEnd");
        QTest::newRow("refused, room again before the end") << false << false << true;
        QTest::newRow("refused, the disk still full at the end") << false << false << false;
        QTest::newRow("wait left behind a page, room again before the end") << true << true << true;
        QTest::newRow("wait left behind a page, the disk still full at the end") << true << true << false;
        QTest::newRow("wait left, the page under way, room again before the end") << true << false << true;
        QTest::newRow("wait left, the page under way, the disk still full at the end") << true << false << false;
    }
    void notSavedIsToldAndNothingIsLost()
    {
        QFETCH(bool, leave);
        QFETCH(bool, before);
        QFETCH(bool, roomAtEnd);
        SmallDisk disk(4 << 20);
        QVERIFY(disk.isValid());
        if (!disk.isMounted())
            QSKIP("a full disk needs a tmpfs of the test's own (run as root)");
        QString outputFolder;
        {
            SpoolPlatform p(disk.path());
            outputFolder = p.outputFolder();
            QVERIFY(QDir().mkpath(outputFolder));
            const auto released = qScopeGuard([&] { p.system().release(); });
            if (leave) {
                // A page before the run, or the run's job itself, hangs at the server.
                p.system().script({{Answer::HangPastPatience, "停止接收", 0}});
                if (before) {
                    p.printer().print(QStringLiteral("甲"));
                    p.printer().endDoc();
                }
            } else {
                p.system().script({{Answer::Refuse, "停止接收", 0}});
            }
            disk.fillLeaving(0);
            printRun(p.printer());
            Printer::HandOverWait wait;
            if (leave)
                wait.leave = [] { return true; }; // "不再等待" at once
            const Printer::HandOver h = p.printer().awaitHandOver(wait);
            QVERIFY(!h.taken);
            QVERIFY2(h.failure.contains("没有保存为PDF文件") && h.failure.contains(disk.expectedReason()) &&
                         h.failure.contains(QDir::toNativeSeparators(outputFolder)),
                     qPrintable(h.failure));
            QVERIFY2(!h.failure.contains("已保存为PDF文件") && !h.failure.contains("mq-print-"), qPrintable(h.failure));
            QCOMPARE(everythingIn(outputFolder), QStringList()); // no empty or short file
            // The run's pages held in the spool (and the page before it, still under way).
            QCOMPARE(spoolPagesIn(tmp_->path()).size(), before ? 2 : 1);
            p.system().release();
            if (roomAtEnd)
                QVERIFY(QFile::remove(disk.filePath(".filler")));
        }
        // The end saved them where there was room, or kept them for the next start.
        const QStringList saved = QDir(outputFolder).entryList({"*.pdf"}, QDir::Files);
        if (roomAtEnd) {
            QCOMPARE(saved.size(), before ? 2 : 1); // with the page before the run
            QVERIFY(spoolPagesIn(tmp_->path()).isEmpty());
        } else {
            QVERIFY(saved.isEmpty());
            const QStringList kept = spoolPagesIn(tmp_->path());
            QCOMPARE(kept.size(), before ? 2 : 1);
            for (const QString &page : kept)
                QVERIFY2(page.contains("/未保存-"), qPrintable(page));
            endedSpools(tmp_->path());
            // Still full at the next start: told again, kept again.
            {
                SpoolPlatform next(disk.path());
                QTRY_COMPARE(next.scripted().shown.size(), 1);
                const QString text = next.scripted().shown.first().message.text;
                QVERIFY2(text.contains("没有保存为PDF文件") && text.contains(disk.expectedReason()), qPrintable(text));
                QCOMPARE(spoolPagesIn(tmp_->path()).size(), kept.size());
                QCOMPARE(everythingIn(outputFolder).filter(".pdf"), QStringList());
            }
            QVERIFY(QFile::remove(disk.filePath(".filler")));
        }
        // The next start names every page saved, once; the spool is empty then.
        {
            SpoolPlatform next(disk.path());
            QTRY_COMPARE(next.scripted().shown.size(), 1);
            const QString text = next.scripted().shown.first().message.text;
            const QStringList now = next.savedPdfs();
            QCOMPARE(now.size(), before ? 2 : 1);
            QVERIFY2(text.startsWith("上次退出时"), qPrintable(text));
            for (const QString &pdf : now) {
                QVERIFY2(text.contains(QDir(outputFolder).filePath(pdf)), qPrintable(text));
                QVERIFY(contents(QDir(outputFolder).filePath(pdf)).startsWith("%PDF"));
            }
            QVERIFY(spoolPagesIn(tmp_->path()).isEmpty());
        }
        {
            SpoolPlatform again(disk.path());
            QTest::qWait(50);
            QVERIFY(again.scripted().shown.isEmpty());
        }
    }
};

QTEST_MAIN(TestUnsavedPages)
#include "test_unsavedpages.moc"

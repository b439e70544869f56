#include "e2e/printcases.h"
#include "envelopes/envelopefixture.h"
#include "labels/labelfixture.h"
#include "platform/terminationsignals.h"
#include "platform/testing/spoolplatform.h"
#include "support/pdftext.h"
#include "support/runwindow.h"
#include "support/windows/windowfixture.h"
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QThread>
#include "ui/runprogress.h"

using namespace mq;
using namespace mq::test;

namespace {

// The window of a run over `total` items, its records seeded, every question
// before the run answered to print.
std::unique_ptr<FormWindow> openRunWindow(TestPlatform &p, const QString &form, int total)
{
    if (form == "fivetolm") {
        if (!seedSecondDatabase(p.programFolder()))
            return nullptr;
        seedLabelCustomers(p.programFolder(), total);
    } else if (form == "bqdy") {
        seedSheet(p.programFolder(), total);
    } else if (!seedGeneral(p.programFolder())) {
        return nullptr;
    }
    printAnyway(p.scripted());
    std::unique_ptr<FormWindow> w = openWindow(p, form);
    if (w && form == "pldy")
        w->setText(QStringLiteral("Text4"), QString::number(total));
    return w;
}

// The run's progress window, where it is shown.
QDialog *shownProgress()
{
    return shownRunWindow(QStringLiteral("停止"));
}

// What the user saw of a run's progress window while it ran, watched every
// 10 ms as the windows are served.
struct Watched {
    qint64 firstShownMs = -1;
    QStringList texts;
    int clicksAnswered = 0; // timer ticks served while the window was shown
};

// Calls `shown` each time a run's window is shown, while it lives.
class ShowWatch : public QObject {
public:
    explicit ShowWatch(std::function<void()> shown) : shown_(std::move(shown)) { qApp->installEventFilter(this); }
    ~ShowWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("RunProgress"))
            shown_();
        return false;
    }

private:
    std::function<void()> shown_;
};

constexpr int kLongRun = 3000; // envelopes of the signal test's run

// The child process of the signal test: an envelope run of kLongRun customers to a
// PDF file, the program ending (SIGTERM, as at logout) once the run's window shows.
// Says "running" then, and at the end of the press the run's last message.
int runThenEnd(const QString &folder)
{
    endEventLoopsOnTerminationSignals();
    {
        SpoolPlatform p(folder);
        p.realPrinter().setForcePdf(true);
        const std::unique_ptr<FormWindow> w = openWindow(p, "fivetolm");
        bool said = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!said && shownProgress()) {
                said = true;
                std::printf("running\n");
                std::fflush(stdout);
            }
        });
        watch.start(20);
        p.scripted().answers.push_back(MsgResult::Yes); // 你将打印数据库中所有的客户
        click(*w, QString::fromLatin1(buttonsOf(EnvelopeKind::C5).run));
        std::printf("%s\n", qPrintable(p.scripted().told.last()));
        std::fflush(stdout);
    }
    Database::closeAll();
    return 0;
}

} // namespace

// A run (an envelope run, a label print or preview, a batch of copies) shows
// within half a second where it is, "正在打印第 N 个，共 M 个", with "停止"; the
// windows are served throughout. "停止" ends it before the next item: what was
// printed is the run's one job, and the end names how many and where it stopped.
class TestRunProgress : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Database::closeAll(); }

    void runShowsWhereItIsAndStops_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("total");      // the items the run would make
        QTest::addColumn<QString>("doing");  // "打印" or "预览"
        QTest::addColumn<QString>("stopped"); // the end, %1 the items done, %2 the place, %3 how many are left
        QTest::newRow("envelopes")
            << "fivetolm" << QString::fromLatin1(buttonsOf(EnvelopeKind::C5).run) << 40 << "打印"
            << QStringLiteral("打印已停止，共打印 %1 个信封；在“%2”处停止，还有 %3 个没有打印。按确定后退出！");
        QTest::newRow("labels, print") << "bqdy" << "Command5" << 40 << "打印"
                                       << QStringLiteral("打印已停止，共打印 %1 张标签；在“%2”处停止，还有 %3 个没有打印。按确定后退出");
        QTest::newRow("labels, preview")
            << "bqdy" << "Command4" << 40 << "预览"
            << QStringLiteral("预览已停止，共预览 %1 张标签；在“%2”处停止，还有 %3 个没有预览。按确定后退出");
        QTest::newRow("copies") << "pldy" << "Command1" << 200 << "打印"
                                << QStringLiteral("打印已停止，共打印 %1 份；在第 %2 份处停止，还有 %3 份没有打印。按确定后退出");
    }
    void runShowsWhereItIsAndStops()
    {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(int, total);
        QFETCH(QString, doing);
        QFETCH(QString, stopped);
        TestPlatform p;
        const std::unique_ptr<FormWindow> w = openRunWindow(p, form, total);
        QVERIFY(w);
        p.scripted().shown.clear();
        p.scripted().answers.push_back(MsgResult::Yes); // the question before a run or a batch
        p.recorder().clear();
        // A slow printer: each item takes some tens of milliseconds.
        p.recorder().microsecondsPerText = form == "bqdy" ? 4000 : 3000;

        Watched seen;
        int firstSeen = 0; // the item the window showed first
        QElapsedTimer clock;
        QTimer watch;
        const QRegularExpression place(QStringLiteral("正在%1第 (\\d+) 个，共 (\\d+) 个").arg(doing));
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QDialog *progress = shownProgress();
            if (!progress)
                return;
            if (seen.firstShownMs < 0)
                seen.firstShownMs = clock.elapsed();
            ++seen.clicksAnswered;
            const QString text = progress->findChild<QLabel *>(QStringLiteral("Label1"))->text();
            seen.texts << text;
            const QRegularExpressionMatch m = place.match(text);
            if (m.hasMatch() && firstSeen == 0)
                firstSeen = m.captured(1).toInt();
            // 停止 a few items after it first showed, the windows served in between.
            if (m.hasMatch() && m.captured(1).toInt() > firstSeen + 2)
                progress->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        watch.start(10);
        clock.start();
        click(*w, button);
        watch.stop();

        QVERIFY2(seen.firstShownMs >= 0, "no progress was shown");
        QVERIFY2(seen.firstShownMs < 700, qPrintable(QString::number(seen.firstShownMs)));
        QVERIFY(seen.clicksAnswered > 1);
        const QRegularExpressionMatch first = place.match(seen.texts.first());
        QVERIFY2(first.hasMatch(), qPrintable(seen.texts.first()));
        QCOMPARE(first.captured(2).toInt(), total);
        QVERIFY(!shownProgress()); // gone with its run

        // The end: how many, where, how many left; never "打印结束".
        const QString end = p.scripted().told.last();
        const QRegularExpression count(QStringLiteral("共(?:打印|预览) (\\d+) "));
        const int done = count.match(end).captured(1).toInt();
        QVERIFY2(done > firstSeen + 1 && done < total, qPrintable(end));
        const QString stoppedAt = form == "pldy" ? QString::number(done + 1) : companyOf(done + 1);
        QCOMPARE(end, stopped.arg(done).arg(stoppedAt).arg(total - done));

        // What printed is one job of the items done, the last one whole.
        if (doing == "打印") {
            QCOMPARE(p.recorder().jobCount(), 1);
            if (form == "bqdy") {
                QCOMPARE(p.recorder().texts().size(), done * 4);
                QVERIFY(p.recorder().findText(companyOf(done)));
                QVERIFY(!p.recorder().findText(companyOf(done + 1)));
            } else {
                int pages = 0;
                for (const PrintRecord &r : p.recorder().records)
                    pages = std::max(pages, r.page);
                QCOMPARE(pages, done);
            }
        } else {
            QVERIFY(p.recorder().records.isEmpty());
        }
        // The label run goes on from where it stopped; the others start over.
        if (form == "bqdy")
            QCOMPARE(w->text(QStringLiteral("Text8")), companyOf(done + 1));
    }

    // Closing the run's window, or Escape in it, asks the run to stop, as "停止"
    // does: the window stays until the run has stopped before its next item, and
    // the end says where, also where no printer took the job. The window's title
    // is its own.
    void closeOrEscapeStopsTheRun_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("escape"); // else the window is closed
        QTest::addColumn<QString>("failure"); // the hand-over's; empty: the job was taken
        const QString envelopes = QString::fromLatin1(buttonsOf(EnvelopeKind::C5).run);
        // No printer took the job: its pages were kept as a PDF file.
        const QString pdf = QStringLiteral("没有可用的打印机（打印服务没有运行）。打印内容已保存为PDF文件：/tmp/打印.pdf");
        QTest::newRow("envelopes, closed") << "fivetolm" << envelopes << false << QString();
        QTest::newRow("envelopes, Escape") << "fivetolm" << envelopes << true << QString();
        QTest::newRow("labels, closed") << "bqdy" << "Command5" << false << QString();
        QTest::newRow("labels, Escape") << "bqdy" << "Command5" << true << QString();
        QTest::newRow("envelopes, kept as a PDF") << "fivetolm" << envelopes << true << pdf;
        QTest::newRow("labels, kept as a PDF") << "bqdy" << "Command5" << false << pdf;
        QTest::newRow("copies, kept as a PDF") << "pldy" << "Command1" << true << pdf;
    }
    void closeOrEscapeStopsTheRun()
    {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(bool, escape);
        QFETCH(QString, failure);
        const int total = form == "pldy" ? 200 : 40;
        TestPlatform p;
        const std::unique_ptr<FormWindow> w = openRunWindow(p, form, total);
        QVERIFY(w);
        p.scripted().answers.push_back(MsgResult::Yes); // the question before a run or a batch
        p.recorder().microsecondsPerText = 3000; // a slow printer: the run lasts a while
        p.recorder().handOverFailure = failure;
        bool asked = false, stayed = false;
        QString title;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QDialog *progress = shownProgress();
            if (!progress || asked)
                return;
            asked = true;
            title = progress->windowTitle();
            if (escape)
                QTest::keyClick(progress, Qt::Key_Escape);
            else
                progress->close();
            stayed = progress->isVisible();
        });
        watch.start(10);
        click(*w, button);
        watch.stop();

        QVERIFY2(asked, "no run window was shown");
        QVERIFY(stayed); // until the run has stopped
        QVERIFY(!shownProgress());
        QCOMPARE(title, QStringLiteral("正在打印 – %1").arg(w->windowTitle()));
        // Where it stopped, with the counts, whatever became of the pages: after
        // the failure, in the same box, where no printer took them.
        const QString end = p.scripted().told.last();
        const QString stopped = failure.isEmpty() ? QString() : failure + QStringLiteral("\n\n");
        QVERIFY2(end.startsWith(stopped + QStringLiteral("打印已停止，共打印 ")), qPrintable(end));
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("共打印 (\\d+) .*处停止，还有 (\\d+) ")).match(end);
        QVERIFY2(m.hasMatch(), qPrintable(end));
        QCOMPARE(m.captured(1).toInt() + m.captured(2).toInt(), total);
    }

    // The label preview waits for the clerk after each full sheet: the run's
    // window is not shown over the sheet then, and its clock starts again after
    // each wait, so it shows only once the work itself has lasted a while.
    void runWindowStandsAsideWhileTheClerkChecksASheet()
    {
        TestPlatform p;
        seedSheet(p.programFolder(), 4 * labelsheet::kLabels);
        const std::unique_ptr<FormWindow> w = openWindow(p, QStringLiteral("bqdy"));
        QVERIFY(w);
        QElapsedTimer clock;
        qint64 waitEnded = -1; // when the clerk last answered
        QList<qint64> shownAfterWait; // each time the run's window showed, how long after the last wait
        int sheetsChecked = 0, coveredSheets = 0;
        p.scripted().known = [&](const Message &m) -> std::optional<MsgResult> {
            if (m.text != QStringLiteral("预览结束，按确定后进入下一页"))
                return std::nullopt;
            ++sheetsChecked;
            if (shownRunWindow())
                ++coveredSheets;
            QThread::msleep(2 * RunProgress::kShowAfterMs); // the clerk reads the sheet
            waitEnded = clock.elapsed();
            return MsgResult::Ok;
        };
        ShowWatch shows([&] { shownAfterWait << (waitEnded < 0 ? -1 : clock.elapsed() - waitEnded); });
        clock.start();
        click(*w, QStringLiteral("Command4"));

        QCOMPARE(sheetsChecked, 3);
        QCOMPARE(coveredSheets, 0);
        for (qint64 after : std::as_const(shownAfterWait))
            QVERIFY2(after < 0 || after >= RunProgress::kShowAfterMs, qPrintable(QString::number(after)));
        QCOMPARE(p.scripted().told.last(), QStringLiteral("预览结束，按确定后退出"));
    }

    // A short run shows nothing.
    void shortRunShowsNothing()
    {
        TestPlatform p;
        seedSheet(p.programFolder(), 3);
        const std::unique_ptr<FormWindow> w = openWindow(p, QStringLiteral("bqdy"));
        QVERIFY(w);
        bool shown = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] { shown = shown || shownProgress(); });
        watch.start(5);
        click(*w, QStringLiteral("Command5"));
        watch.stop();
        QVERIFY(!shown);
        QVERIFY2(p.scripted().told.last().startsWith(QStringLiteral("打印结束")), qPrintable(p.scripted().told.last()));
    }

    // The program ends (SIGTERM) in the middle of a run: the run stops before its
    // next envelope instead of printing to its end, and what it printed is a whole
    // file.
    void theProgramsEndStopsARun()
    {
        QTemporaryDir dir;
        QVERIFY(seedSecondDatabase(dir.path()));
        seedLabelCustomers(dir.path(), kLongRun);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MQ_RUN_CHILD", dir.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted(10000));
        QVERIFY(lineFromChild(child, 60000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("running"));
        ::kill(pid_t(child.processId()), SIGTERM);
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QString end = QString::fromUtf8(child.readAll().trimmed());
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^打印已停止，共打印 (\\d+) 个信封；在“.+”处停止，还有 (\\d+) 个没有打印。")).match(end);
        QVERIFY2(m.hasMatch(), qPrintable(end));
        const int printed = m.captured(1).toInt();
        QVERIFY2(printed > 0 && printed < kLongRun, qPrintable(end));
        QCOMPARE(printed + m.captured(2).toInt(), kLongRun);

        const QStringList pdfs = QDir(dir.filePath(QStringLiteral("打印输出"))).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(pdfs.size(), 1);
        const PdfText pages = readPdfWords(dir.filePath(QStringLiteral("打印输出/") + pdfs.first()));
        QVERIFY2(pages.error.isEmpty(), qPrintable(pages.error));
        QCOMPARE(int(pages.pages.size()), printed);

        // The next start tells it, once: how many went out and the first customer
        // that did not.
        for (int start = 1; start <= 2; ++start) {
            SpoolPlatform next(dir.path());
            next.realPrinter().setForcePdf(true);
            QTest::qWait(200);
            const QString told = next.scripted().lastTold(QStringLiteral("上次退出时"));
            if (start == 2) {
                QVERIFY2(told.isEmpty(), qPrintable(told));
                break;
            }
            const QString expected =
                QStringLiteral("上次退出时“%1”的打印被中断：\n打印已停止，共打印 %2 个信封；在“%3”处停止，还有 %4 个没有打印。")
                    .arg(QStringLiteral("中国邮政信封打印")) // the envelope window's title
                    .arg(printed)
                    .arg(companyOf(printed + 1))
                    .arg(kLongRun - printed);
            QCOMPARE(told, expected);
        }
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString childFolder = qEnvironmentVariable("MQ_RUN_CHILD");
    if (!childFolder.isEmpty())
        return runThenEnd(childFolder);
    TestRunProgress t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "test_run_progress.moc"

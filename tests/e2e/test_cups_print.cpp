#include "app/dyjsz.h"
#include "records/database.h"
#include "platform/terminationsignals.h"
#include "support/pdftext.h"
#include "support/privatecupsd.h"
#include "platform/testing/spoolplatform.h"
#include "support/windowtest.h"
#include "waybill/core/stkd.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cstdio>

using namespace mq;
using namespace mq::test;

namespace {

QStringList titles(const QList<CompletedJob> &jobs)
{
    QStringList out;
    for (const CompletedJob &j : jobs)
        out << j.title;
    return out;
}

// The child process of the signal test: the program's own end, as main() has it,
// after one STO waybill printed from a window that stays open.
int printThenWaitForTheEnd(const QString &folder, bool toPdf)
{
    endEventLoopsOnTerminationSignals();
    {
        SpoolPlatform p(folder, SpoolPlatform::System::Cups);
        p.realPrinter().setForcePdf(toPdf);
        stkd w(p);
        w.show();
        QCoreApplication::processEvents();
        click(w, "Command3");
        std::printf("printed\n");
        std::fflush(stdout);
        QApplication::exec();
        Database::closeAll();
    }
    return 0;
}

} // namespace

// The real printer layer against a CUPS server of the test's own.
class TestCupsPrint : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Database::closeAll(); }

    // An STO waybill and the test letter each reach the print system as a job
    // titled with the window's caption, and complete while the program runs.
    void waybillAndTestLetterReachThePrintServer()
    {
        PrivateCupsd cupsd;
        QVERIFY2(cupsd.error().isEmpty(), qPrintable(cupsd.error()));
        QTemporaryDir dir;
        SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
        QCOMPARE(p.printer().deviceName(), cupsd.queue());
        QElapsedTimer pressed;
        {
            stkd w(p);
            w.show();
            QCoreApplication::processEvents();
            pressed.start();
            click(w, "Command3");
            QTRY_COMPARE_WITH_TIMEOUT(cupsd.completedJobs().size(), 1, 10000);
            qInfo("press to job completed: %lld ms", pressed.elapsed());
        }
        {
            dyjsz w(p);
            w.show();
            QCoreApplication::processEvents();
            click(w, "Command2"); // 打印测试
        }
        QTRY_COMPARE_WITH_TIMEOUT(cupsd.completedJobs().size(), 2, 10000);
        QCOMPARE(titles(cupsd.completedJobs()), (QStringList{"申通快递", "打印机设置"}));
        QVERIFY(p.scripted().shown.isEmpty());
        QVERIFY(p.savedPdfs().isEmpty());
    }

    // A queue that does not accept jobs: the page is saved and the user told why.
    void aRefusingQueueSavesThePageAndTells()
    {
        PrivateCupsd cupsd;
        QVERIFY2(cupsd.error().isEmpty(), qPrintable(cupsd.error()));
        QTemporaryDir dir;
        SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
        QCOMPARE(p.printer().deviceName(), cupsd.queue());
        QProcess reject;
        reject.start("cupsreject", {"-h", cupsd.socket(), cupsd.queue()});
        QVERIFY(reject.waitForFinished(10000) && reject.exitCode() == 0);
        stkd w(p);
        w.show();
        QCoreApplication::processEvents();
        click(w, "Command3");
        QTRY_COMPARE_WITH_TIMEOUT(p.scripted().shown.size(), 1, 10000);
        const QString text = p.scripted().shown.first().message.text;
        QVERIFY2(text.contains(cupsd.queue()) && text.contains("accepting"), qPrintable(text));
        QCOMPARE(p.savedPdfs().size(), 1);
        QVERIFY2(text.contains(p.savedPdfs().first()), qPrintable(text));
        QVERIFY(cupsd.completedJobs().isEmpty());
    }

    // A server that hangs holds up nothing; once it answers the page prints.
    void aHangingServerHoldsUpNothing()
    {
        PrivateCupsd cupsd;
        QVERIFY2(cupsd.error().isEmpty(), qPrintable(cupsd.error()));
        QTemporaryDir dir;
        SpoolPlatform p(dir.path(), SpoolPlatform::System::Cups);
        QCOMPARE(p.printer().deviceName(), cupsd.queue());
        stkd w(p);
        w.show();
        QCoreApplication::processEvents();
        cupsd.freeze(true);
        QElapsedTimer t;
        t.start();
        click(w, "Command3");
        const qint64 press = t.elapsed();
        qInfo("press to return with a hanging server: %lld ms", press);
        QVERIFY2(press < 500, qPrintable(QString::number(press)));
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(20);
        QTRY_VERIFY(ticks >= 25); // half a second of a running event loop
        cupsd.freeze(false);
        QTRY_COMPARE_WITH_TIMEOUT(cupsd.completedJobs().size(), 1, 10000);
        QVERIFY(p.scripted().shown.isEmpty());
    }

    // SIGTERM right after a print (as at logout): the waybill is delivered, on
    // the printer and, without one, in its PDF file.
    void aSignalEndsTheProgramWithTheWaybillDelivered_data()
    {
        QTest::addColumn<bool>("toPdf");
        QTest::newRow("printer") << false;
        QTest::newRow("pdf") << true;
    }

    void aSignalEndsTheProgramWithTheWaybillDelivered()
    {
        QFETCH(bool, toPdf);
        PrivateCupsd cupsd;
        QVERIFY2(cupsd.error().isEmpty(), qPrintable(cupsd.error()));
        QTemporaryDir dir;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MQ_SIGNAL_CHILD", dir.path());
        env.insert("MQ_SIGNAL_CHILD_PDF", toPdf ? "1" : "0");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || (child.waitForReadyRead(100) && child.canReadLine()), 30000);
        QCOMPARE(child.readLine().trimmed(), QByteArray("printed"));
        ::kill(pid_t(child.processId()), SIGTERM);
        QVERIFY(child.waitForFinished(15000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        if (toPdf) {
            const QDir out(QDir(dir.path()).filePath("打印输出"));
            const QStringList pdfs = out.entryList({"*.pdf"}, QDir::Files);
            QCOMPARE(pdfs.size(), 1);
            const PdfText t = readPdfWords(out.filePath(pdfs.first()));
            QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
            QCOMPARE(t.pages.size(), 1);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(titles(cupsd.completedJobs()), QStringList{"申通快递"}, 10000);
        }
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString childFolder = qEnvironmentVariable("MQ_SIGNAL_CHILD");
    if (!childFolder.isEmpty())
        return printThenWaitForTheEnd(childFolder, qEnvironmentVariable("MQ_SIGNAL_CHILD_PDF") == "1");
    TestCupsPrint t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "test_cups_print.moc"

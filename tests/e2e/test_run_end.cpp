#include "e2e/printcases.h"
#include "envelopes/envelopefixture.h"
#include "labels/labelfixture.h"
#include "platform/testing/spoolplatform.h"
#include "support/windows/windowfixture.h"
#include <QTemporaryDir>

using namespace mq;
using namespace mq::test;
using Answer = ScriptedPrintSystem::Answer;

Q_DECLARE_METATYPE(ScriptedPrintSystem::Answer)

// The end of a run on the real printer layer: an envelope run, a label print and
// a batch of copies say "打印结束" only once the print system has taken their
// job. A print system that is not running, refuses the job or does not answer
// within the bound gets the one message of what failed and where the pages now
// lie, when the press returns, never "打印结束" before or after it.
class TestRunEnd : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Database::closeAll(); }

    void endToldOnceTheJobWasTaken_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("reason");
        const struct {
            const char *name;
            Answer answer;
            const char *reason;
        } systems[] = {
            {"taken", Answer::Take, ""},
            {"not running", Answer::Unreachable, "无法连接打印服务 /run/cups/cups.sock：Connection refused"},
            {"refusing", Answer::Refuse, "Destination \"q\" is not accepting jobs."},
            {"hung", Answer::Hang, ""},
        };
        for (const char *form : {"fivetolm", "bqdy", "pldy"})
            for (const auto &s : systems)
                QTest::addRow("%s, %s", form, s.name) << form << s.answer << QString::fromUtf8(s.reason);
    }
    void endToldOnceTheJobWasTaken()
    {
        QFETCH(QString, form);
        QFETCH(Answer, answer);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        SpoolPlatform p(dir.path());
        p.realPrinter().queue().setSubmitPatienceMs(300); // the program's is 60 s
        if (form == "fivetolm")
            QVERIFY(seedSecondDatabase(p.programFolder()));
        else if (form == "bqdy")
            seedSheet(p.programFolder(), 3);
        else
            QVERIFY(seedGeneral(p.programFolder()));
        for (int page = 0; page < 3; ++page)
            p.system().script({{answer, reason, 0}});
        printAnyway(p.scripted());
        const std::unique_ptr<FormWindow> w = openWindow(p, form);
        QVERIFY(w);
        p.scripted().shown.clear();
        p.scripted().answers.push_back(MsgResult::Yes); // the question before a run or a batch
        const QString button = form == "fivetolm" ? QString::fromLatin1(buttonsOf(EnvelopeKind::C5).run)
                               : form == "bqdy"   ? QStringLiteral("Command5")
                                                  : QStringLiteral("Command1");
        click(*w, button);

        // Told when the press returns, and nothing more later.
        const QList<ShownMessage> told = p.scripted().shown;
        QTest::qWait(600);
        QCOMPARE(p.scripted().shown.size(), told.size());
        QVERIFY(!told.isEmpty());
        for (const ShownMessage &m : told)
            QVERIFY2(answer == Answer::Take || !m.message.text.contains("打印结束"), qPrintable(m.message.text));
        const Message &end = told.last().message;
        if (answer == Answer::Take) {
            QVERIFY2(end.text.startsWith("打印结束"), qPrintable(end.text));
            QCOMPARE(p.system().taken().size(), 1); // the run's pages as one job
            QVERIFY(p.savedPdfs().isEmpty());
        } else {
            QCOMPARE(end.title, QString("穆桥快递打印"));
            QCOMPARE(end.icon, MsgIcon::Exclamation);
            QVERIFY(p.system().taken().isEmpty());
            QCOMPARE(p.savedPdfs().size(), 1);
            QVERIFY2(end.text.contains(QDir::toNativeSeparators(p.outputFolder())), qPrintable(end.text));
            // One message of the failure: the question before it, if any, and it.
            QCOMPARE(told.size(), form == "bqdy" ? 1 : 2);
        }
    }
};

QTEST_MAIN(TestRunEnd)
#include "test_run_end.moc"

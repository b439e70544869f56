#include "envelopes/envelopefixture.h"

using namespace mq;
using namespace mq::test;

// The question before an envelope prints names each post-code digit that would
// leave the envelope by its party and place.
class TestEnvelopeItemNames : public WindowTest {
    Q_OBJECT

public:
    TestEnvelopeItemNames() : WindowTest(seedEnvelopeRecords) {}

private slots:
    void postCodeDigitsAreNamed_data()
    {
        QTest::addColumn<QString>("offset"); // the digits' left-right offset box (General)
        QTest::addColumn<QString>("party");
        QTest::newRow("recipient") << "Text68" << "收件人";
        QTest::newRow("sender") << "Text70" << "寄件人";
    }
    void postCodeDigitsAreNamed()
    {
        QFETCH(QString, offset);
        QFETCH(QString, party);
        open("fivetolm");
        w->setText(offset, QStringLiteral("28000"));
        p->scripted().told.clear();
        p->scripted().choiceAnswers.push_back(QStringLiteral("不打印"));
        click(*w, QString::fromLatin1(buttonsOf(EnvelopeKind::General).print));
        QCOMPARE(p->scripted().told.size(), 1);
        const QString told = p->scripted().told.last();
        QVERIFY2(told.contains("仍要打印吗"), qPrintable(told));
        for (int digit = 1; digit <= 6; ++digit)
            QVERIFY2(told.contains(QStringLiteral("\n%1邮编第 %2 位“").arg(party).arg(digit)), qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("\n“")), qPrintable(told)); // no item without a name
    }
};

QTEST_MAIN(TestEnvelopeItemNames)
#include "test_envelope_item_names.moc"

#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"
#include "records/database.h"
#include "waybill/core/carrierwindow.h"

using namespace mq;
using namespace mq::test;

// A new user's first print: every window of the program that prints, opened on a
// fresh program folder (the sample sender and the sample customer the databases
// start with), printed on A4 on a printer without a border. Every sample value
// fits its box or is narrowed to: nothing asks, and the page prints.
class TestSampleDataFits : public WindowTest {
    Q_OBJECT

public:
    TestSampleDataFits() : WindowTest(noRecords) {}

private slots:
    void theFirstPrintAsksNothing_data()
    {
        QTest::addColumn<QString>("form");
        TestPlatform probe;
        int windows = 0;
        for (const QString &form : everyWindow().forms()) {
            std::unique_ptr<FormWindow> win = openWindow(probe, form);
            if (!dynamic_cast<CarrierWindow *>(win.get()) || printButtonOf(*win).isEmpty())
                continue;
            ++windows;
            QTest::newRow(qPrintable(form)) << form;
        }
        Database::closeAll();
        QVERIFY2(windows > 35, "the windows were not found");
    }
    void theFirstPrintAsksNothing()
    {
        QFETCH(QString, form);
        open(form);
        if (form == QLatin1String("gnkdbg") || form == QLatin1String("gnptbg"))
            enter(*w, QStringLiteral("Text34"), QStringLiteral("100")); // insured delivery is ticked
        QCOMPARE(p->recorder().width(), 11906.0); // A4
        p->recorder().margins = {};
        p->scripted().told.clear();
        p->scripted().choices.clear();
        click(*w, printButtonOf(*w));
        QVERIFY2(p->scripted().lastTold(QStringLiteral("仍要打印吗")).isEmpty(),
                 qPrintable(p->scripted().told.join(QLatin1Char('\n'))));
        QVERIFY(p->scripted().choices.isEmpty());
        QVERIFY2(!p->recorder().texts().isEmpty(), qPrintable(p->scripted().told.join(QLatin1Char('/'))));
    }
};

QTEST_MAIN(TestSampleDataFits)
#include "test_sample_data_fits.moc"

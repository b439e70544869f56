/*
 * Tests how a paper form is looked up by name and made ready on a printer. The name gives a size,
 * and a form of that size in the printer's list is selected under whatever name it has there;
 * usePaperForm adds the form when none fits. The printer tests set up the fake forms first, call
 * the service, then read back what the platform recorded as added, selected, opened and shown.
 */
#include "app/paperformservice.h"
#include "platform/testing/testplatform.h"
#include <QTest>

using namespace mq;

class TestPaperFormService : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;

private slots:
    // Runs before each test and each data row, so the recorded forms and messages of one never
    // reach the next.
    void init() { p = std::make_unique<TestPlatform>(); }
    void cleanup() { p.reset(); }

    void table_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("tw");
        QTest::addColumn<int>("th");
        // The twips are expected as numbers of their own, not as an exact conversion: 252000 *
        // 1440 / 25400 gives 14286.6, while the lookup must return 14288.
        QTest::newRow("fedex") << "fedex" << true << 252000 << 185000 << 14288 << 10490;
        QTest::newRow("长宇物流") << "长宇物流" << true << 230000 << 127000 << 13041 << 7201;
        QTest::newRow("希伊艾斯") << "希伊艾斯" << true << 230000 << 127000 << 13041 << 7201;
        QTest::newRow("申通快递") << "申通快递" << true << 186000 << 135000 << 10544 << 7871;
        QTest::newRow("tnt") << "tnt" << true << 240000 << 150000 << 13824 << 8618;
        // Names match character by character: 內 (U+5167) is found, while the look-alike 内 (U+5185)
        // and names differing only in case are not.
        QTest::newRow("国內 with U+5167") << QString("国\u5167快递包裹") << true << 232000 << 127000 << 13154 << 7201;
        QTest::newRow("国内 with U+5185") << QString("国\u5185快递包裹") << false << 0 << 0 << 0 << 0;
        QTest::newRow("UPS upper case") << "UPS" << false << 0 << 0 << 0 << 0;
        QTest::newRow("FedEx") << "FedEx" << false << 0 << 0 << 0 << 0;
    }
    void table()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        const auto s = PaperFormService::lookup(name);
        // A mismatch ends the test function here, so an empty result is not dereferenced below
        // when a known name was expected.
        QCOMPARE(s.has_value(), known);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, tw);
        QFETCH(int, th);
        if (known) {
            QCOMPARE(s->widthUm, w);
            QCOMPARE(s->heightUm, h);
            QCOMPARE(s->widthTwips, tw);
            QCOMPARE(s->heightTwips, th);
        }
    }

    void addsMissingFormThenFindsIt()
    {
        auto &f = p->forms();
        f.formList = {{"A4", 210000, 297000}};
        PaperFormService s(*p);
        // With only A4 listed, the form has to be added, and that call returns 50. The same call
        // further down finds the added form, returns 1 and adds nothing more.
        QCOMPARE(s.usePaperForm("fedex", nullptr), 50);
        QCOMPARE(f.added, (QList<PaperForm>{{"fedex", 252000, 185000}}));
        QCOMPARE(f.selected, QStringList{"fedex"});
        QCOMPARE(f.openedPrinters, QStringList{p->printer().deviceName()});
        QVERIFY(!f.isOpen);
        // The page size of the printer follows the form.
        QVERIFY(qAbs(p->printer().width() - 252000.0 * 1440 / 25400) < 1);
        QCOMPARE(s.usePaperForm("fedex", nullptr), 1);
        QCOMPARE(f.added.size(), 1);
        QVERIFY(p->scripted().shown.isEmpty());
    }

    void sameSizeFormUnderOtherNameIsSelectedByItsName()
    {
        auto &f = p->forms();
        f.formList = {{"A4", 210000, 297000}, {"Letter", 215900, 279400}, {"EMS单", 230000, 127000}, {"dup", 230000, 127000}};
        PaperFormService s(*p);
        // Positions count from 1, and the first of several forms of one size wins: 3, not the 4 of
        // "dup".
        QCOMPARE(s.findFormBySize(230000, 127000).position, 3);
        QCOMPARE(s.findFormBySize(230000, 127000).name, QString("EMS单"));
        // The result 1 is not the position of the form, which is 3 here.
        QCOMPARE(s.selectPaperForm("长宇物流", nullptr), 1);
        QCOMPARE(f.selected, QStringList{"EMS单"});
        QVERIFY(f.added.isEmpty());
    }

    void printerThatCannotBeOpened()
    {
        p->forms().openFails = true;
        PaperFormService s(*p);
        // A printer that cannot be opened gives 0 silently, whereas a failed add also shows a
        // message.
        QCOMPARE(s.selectPaperForm("ups", nullptr), 0);
        QVERIFY(p->scripted().shown.isEmpty());
        QVERIFY(p->forms().selected.isEmpty());
    }

    void addFailures_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::newRow("access denied") << 5 << "You do not have permissions to add a form to Test Printer" << "Access Denied!"
                                       << int(MsgIcon::Exclamation);
        QTest::newRow("other error") << 80 << "Error: 80" << "Error Adding Form" << int(MsgIcon::None);
    }
    void addFailures()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, icon);
        auto &f = p->forms();
        f.formList = {{"dhl", 100000, 100000}}; // same name, other size
        f.addError = code;
        PaperFormService s(*p);
        // The listed "dhl" does not count as a match because its size differs, so the service goes
        // on to add the form and meets the error set above.
        QCOMPARE(s.usePaperForm("dhl", nullptr), 0);
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().last()->message.text, text);
        QCOMPARE(p->scripted().last()->message.title, title);
        QCOMPARE(int(p->scripted().last()->message.icon), icon);
        QCOMPARE(p->scripted().last()->message.buttons, MsgButtons::Ok);
        QVERIFY(f.selected.isEmpty());
        // The printer has to be closed after a failed add too, not just after a success.
        QVERIFY(!f.isOpen);
    }
};

QTEST_MAIN(TestPaperFormService)
#include "test_paperformservice.moc"

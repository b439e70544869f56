/*
 * Opens a waybill window, selects the second row so that the boxes already hold a customer, then
 * enters a different recipient through the web-entry dialog and checks where each typed value
 * lands. webEntry() is the shared step: it queues the typing for the dialog, then clicks the
 * button that opens it. The data rows repeat the same checks over several windows, which differ in
 * how they treat the mobile and a long address.
 */
#include "offsetfixture.h"
#include "program/programwindows.h"
#include "ui/pickerhost.h"

using namespace mq;
using namespace mq::test;

// The web-entry dialog writing into these windows (and into YTO's, which copies a
// mobile the same way): the real dialog, typed and confirmed.
class TestOffsetWebEntry : public WindowTest {
    Q_OBJECT

public:
    TestOffsetWebEntry() : WindowTest(seedOffsetRecords) {}

    // Types a recipient into the dialog and confirms it.
    void webEntry(const QString &address, const QString &mobile)
    {
        // Queued before the click on Command2, because the dialog is modal and its script has to
        // be waiting when it opens. The strings are captured by value, since the action runs later
        // than this line.
        p->modalScript().actions.push_back([address, mobile](QDialog *d) {
            auto *f = static_cast<FormWindow *>(d);
            f->setText("Text2", "张三");
            f->setText("Text4", "某公司");
            f->setText("Text9", address);
            f->setText("Text3", "010-1234");
            f->setText("Text6", mobile);
            f->setText("Text7", "书");
            f->setText("Text8", "3");
            click(*f, "Command1");
        });
        click(*w, "Command2");
        settle();
    }

private slots:
    void initTestCase() { registerProgramWindows(WindowRegistry::program()); }
    // "电话处填手机(&T)" after a web entry copies the mobile typed there, not the
    // previous customer's.
    void copyGivesTheTypedMobile_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("ydky") << "ydky";
        QTest::newRow("ydky2") << "ydky2";
        QTest::newRow("ytsd") << "ytsd";
    }
    void copyGivesTheTypedMobile()
    {
        QFETCH(QString, form);
        open(form);
        gridOf(*w)->clickRow(1);
        webEntry("文三路 9 号", "13500001234");
        QCOMPARE(w->text("Text23"), QString("张三"));
        QCOMPARE(w->text("Text10"), QString("010-1234"));
        QCOMPARE(w->text("Text32"), QString());
        QCOMPARE(w->text("Text24"), QString("13500001234"));
        // Text10 held the typed phone until now, so the mobile found there next can only come from
        // this click.
        click(*w, "Command6");
        QCOMPARE(w->text("Text10"), QString("13500001234"));
    }

    void ttkSplitsTheTypedAddress_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("ttkd") << "ttkd";
        QTest::newRow("htky2") << "htky2";
    }
    void ttkSplitsTheTypedAddress()
    {
        QFETCH(QString, form);
        open(form);
        gridOf(*w)->clickRow(1);
        // 19 characters fill the first line exactly, so of these 21 the last two, "1号", have to
        // land in Text48.
        const QString address = QString(19, QChar(0x8DEF)) + "1号";
        webEntry(address, "13500001234");
        QCOMPARE(w->text("Text2"), address.left(19));
        QCOMPARE(w->text("Text48"), QString("1号"));
        QVERIFY(w->box("Text48")->isVisibleTo(w.get()));
        QCOMPARE(w->text("Text24"), QString("13500001234"));
        QCOMPARE(w->text("Text86"), QString("3"));
        QCOMPARE(w->text("Text32"), QString());
        QCOMPARE(w->text("Text47"), QString("7")); // the activation leaves the second line alone
    }

    void dropShipTakesBothPhones()
    {
        open("dfkd");
        gridOf(*w)->clickRow(1);
        // Longer than the 19 characters at which ttkd and htky2 split, so a split here would
        // shorten Text2.
        webEntry(QString(30, QChar(0x8DEF)), "13500001234");
        QCOMPARE(w->text("Text2"), QString(30, QChar(0x8DEF))); // one line
        QCOMPARE(w->text("Text10"), QString("010-1234"));
        QCOMPARE(w->text("Text24"), QString("13500001234"));
        QCOMPARE(w->text("Text32"), QString());
        QCOMPARE(w->text("Text15"), QString("书"));
        QCOMPARE(w->text("Text48"), QString("9")); // the hour
    }
};

QTEST_MAIN(TestOffsetWebEntry)
#include "test_offset_web_entry.moc"

#include "app/dyjsz.h"
#include "records/view.h"
#include "support/windowtest.h"

using namespace mq;
using namespace mq::test;

class TestDyjsz : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;

    void store(const QString &x, const QString &y)
    {
        View v(p->programFolder(), DbFile::Main, "dytj");
        v.queryAll();
        v.setField("djpzup", x);
        v.setField("djpzleft", y);
        QVERIFY(v.update());
    }
    QPair<QString, QString> stored()
    {
        View v(p->programFolder(), DbFile::Main, "dytj");
        v.queryAll();
        return {v.field("djpzup"), v.field("djpzleft")};
    }

private slots:
    void init() { p = std::make_unique<TestPlatform>(); }
    void cleanup() { p.reset(); }

    void shownMillimetres_data()
    {
        QTest::addColumn<QString>("twips");
        QTest::addColumn<QString>("shown");
        QTest::newRow("171") << "171" << "3";
        QTest::newRow("199.5 rounds down") << "199.5" << "3";
        QTest::newRow("-100 towards minus infinity") << "-100" << "-2";
        QTest::newRow("0") << "0" << "0";
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("leading number") << "114abc" << "2";
    }
    void shownMillimetres()
    {
        QFETCH(QString, twips);
        QFETCH(QString, shown);
        QCOMPARE(dyjsz::twipsToShownMillimetres(twips), shown);
    }

    void storedTwips_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("twips");
        QTest::newRow("3") << "3" << "171";
        QTest::newRow("3.5") << "3.5" << "199.5";
        QTest::newRow("-2") << "-2" << "-114";
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("abc") << "abc" << "0";
        QTest::newRow(".5") << ".5" << "28.5";
        QTest::newRow("full-width") << "３．５" << "199.5";
    }
    void storedTwips()
    {
        QFETCH(QString, typed);
        QFETCH(QString, twips);
        QCOMPARE(dyjsz::millimetresToStoredTwips(typed), twips);
    }

    void opensShowingStoredOffsets()
    {
        store("-100", "199.5");
        dyjsz w(*p);
        w.show();
        QCOMPARE(w.text("Text4"), QString("-2"));
        QCOMPARE(w.text("Text5"), QString("3"));
        QVERIFY(!editable(w, "Text4"));
        QCOMPARE(w.windowTitle(), QString("打印机设置"));
        QCOMPARE(w.findChild<QWidget *>("Label2")->accessibleName(), QString("打印內容上下移动"));
    }

    void saveStoresTwipsAndKeepsTyping()
    {
        dyjsz w(*p);
        w.show();
        click(w, "Command1");
        QVERIFY(!enabled(w, "Command5"));
        QVERIFY(!enabled(w, "Command1"));
        type(w, "Text4", "3.5");
        type(w, "Text5", "-2");
        click(w, "Command4");
        QCOMPARE(stored(), (QPair<QString, QString>{"199.5", "-114"}));
        QCOMPARE(w.text("Text4"), QString("3.5"));
        QVERIFY(enabled(w, "Command5"));
        QVERIFY(!editable(w, "Text4"));
        QVERIFY(p->scripted().shown.isEmpty());
        dyjsz again(*p);
        QCOMPARE(again.text("Text4"), QString("3"));
    }

    void saveInViewingStoresWholeMillimetres()
    {
        store("199.5", "0");
        dyjsz w(*p);
        w.show();
        click(w, "Command4");
        QCOMPARE(stored().first, QString("171"));
    }

    // A box that holds no number of millimetres within half a metre is refused at
    // the save: the message names the box and the range, the row keeps its values
    // and the boxes stay open.
    void typedNonsenseRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "abc";
        QTest::newRow("leading number") << "3abc";
        QTest::newRow("beyond double") << "1e400";
        QTest::newRow("beyond half a metre") << "501";
    }
    void typedNonsenseRefused()
    {
        QFETCH(QString, typed);
        store("171", "57");
        dyjsz w(*p);
        w.show();
        click(w, "Command1");
        type(w, "Text4", typed);
        click(w, "Command4");
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().last()->message.text,
                 QString("“打印内容左右移动”须填 -500 到 500 之间的数（毫米）。"));
        QCOMPARE(stored(), (QPair<QString, QString>{"171", "57"}));
        QVERIFY(editable(w, "Text4"));
    }

    void cancelDiscardsTyping()
    {
        store("171", "57");
        dyjsz w(*p);
        w.show();
        click(w, "Command1");
        type(w, "Text4", "9");
        click(w, "Command3");
        QCOMPARE(w.text("Text4"), QString("3"));
        QVERIFY(!editable(w, "Text4"));
        click(w, "Command4");
        QCOMPARE(stored().first, QString("171"));
    }

    void testLetter_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<double>("px");
        QTest::addColumn<double>("py");
        QTest::newRow("zero") << "0" << "0" << 1671.0 << 1685.0;
        QTest::newRow("57 and 28.5") << "57" << "28.5" << 1728.0 << 1713.0;
        QTest::newRow("29.5") << "0" << "29.5" << 1671.0 << 1715.0;
        QTest::newRow("-28.5") << "0" << "-28.5" << 1671.0 << 1657.0;
        QTest::newRow("fraction kept in X") << "199.5" << "0" << 1870.5 << 1685.0;
        QTest::newRow("huge offset still prints") << "0" << "100000" << 1671.0 << 101685.0;
    }
    void testLetter()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(double, px);
        QFETCH(double, py);
        store(x, y);
        dyjsz w(*p);
        w.show();
        click(w, "Command2");
        const auto texts = p->recorder().texts();
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts[0].text, QString("T"));
        QCOMPARE(texts[0].x, px);
        QCOMPARE(texts[0].y, py);
        QCOMPARE(texts[0].fontSize, 20.0);
        QCOMPARE(p->recorder().records.last().kind, PrintRecord::JobEnd); // the page comes out at once
    }

    void testPrintIgnoresUnsavedTyping()
    {
        dyjsz w(*p);
        w.show();
        click(w, "Command1");
        type(w, "Text4", "10");
        click(w, "Command2");
        QCOMPARE(p->recorder().texts().value(0).x, 1671.0);
    }

    void printerDialog()
    {
        dyjsz w(*p);
        w.show();
        click(w, "Command6");
        QCOMPARE(p->scripted().printDialogs, 1);
    }
};

QTEST_MAIN(TestDyjsz)
#include "test_dyjsz.moc"

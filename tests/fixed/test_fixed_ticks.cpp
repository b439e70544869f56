#include "fixedfixture.h"

using namespace mq;
using namespace mq::test;

// The tick marks of the Huitong and Xinfeihong windows: pairs, ticks of their own,
// the payment options with their own group, and the defaults at activation.
class TestFixedTicks : public WindowTest {
    Q_OBJECT

public:
    TestFixedTicks() : WindowTest(seedWaybillRecords, registerFixedWindows) {}

    // Runs user steps: a control name is a click on it, "picker" a round trip
    // through the item-name picker (the activation follows).
    void run(const QStringList &steps)
    {
        for (const QString &s : steps) {
            if (s == QLatin1String("picker"))
                roundTripItemPicker();
            else
                press(s);
        }
    }

    QStringList texts(const QStringList &boxes) const
    {
        QStringList t;
        for (const QString &b : boxes)
            t << w->text(b);
        return t;
    }

    QStringList checked(const QStringList &controls) const
    {
        QStringList c;
        for (const QString &n : controls)
            if (isChecked(*w, n))
                c << n;
        return c;
    }

private slots:
    // The Huitong pairs: exactly one of two ticked, with the exact mark texts of
    // the payment pair.
    void huitongPairs_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("ticked"); // of Check1..Check7 without Check5
        QTest::addColumn<QStringList>("marks");  // Text18 Text19 Text42 Text43 Text20 Text21
        const QString t = "√", b = " ";
        QTest::newRow("opening") << QStringList{} << QStringList{"Check1", "Check3", "Check6"}
                                 << QStringList{t, b, t, b, t, b};
        QTest::newRow("ticks 协议结算") << QStringList{"Check7"} << QStringList{"Check1", "Check3", "Check7"}
                                      << QStringList{t, b, t, b, b, "√ "};
        QTest::newRow("unticks 协议结算") << QStringList{"Check7", "Check7"}
                                        << QStringList{"Check1", "Check3", "Check6"}
                                        << QStringList{t, b, t, b, "√ ", ""};
        QTest::newRow("unticks 现金") << QStringList{"Check6"} << QStringList{"Check1", "Check3", "Check7"}
                                    << QStringList{t, b, t, b, b, t};
        QTest::newRow("ticks 现金") << QStringList{"Check6", "Check6"} << QStringList{"Check1", "Check3", "Check6"}
                                  << QStringList{t, b, t, b, t, b};
        QTest::newRow("unticks 文件") << QStringList{"Check1"} << QStringList{"Check2", "Check3", "Check6"}
                                    << QStringList{b, t, t, b, t, b};
        QTest::newRow("ticks 物品") << QStringList{"Check2"} << QStringList{"Check2", "Check3", "Check6"}
                                  << QStringList{b, t, t, b, t, b};
        QTest::newRow("unticks 非禁寄品") << QStringList{"Check3"} << QStringList{"Check1", "Check4", "Check6"}
                                        << QStringList{t, b, b, t, t, b};
        QTest::newRow("ticks 其他") << QStringList{"Check4"} << QStringList{"Check1", "Check4", "Check6"}
                                  << QStringList{t, b, b, t, t, b};
        // Every activation puts the three pairs back to their defaults.
        QTest::newRow("picker resets")
            << QStringList{"Check7", "Check2", "Check4", "picker"} << QStringList{"Check1", "Check3", "Check6"}
            << QStringList{t, b, t, b, t, b};
    }
    void huitongPairs()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, ticked);
        QFETCH(QStringList, marks);
        open("htky");
        run(steps);
        QCOMPARE(checked({"Check1", "Check2", "Check3", "Check4", "Check6", "Check7"}), ticked);
        QCOMPARE(texts({"Text18", "Text19", "Text42", "Text43", "Text20", "Text21"}), marks);
        // The marks print where they are.
        const QList<PrintRecord> printed = printOnce();
        QCOMPARE(printedAt(*w, printed, "Text21"), marks[5].isEmpty() ? QString("<nothing>") : marks[5]);
    }

    // 保价 and 加急 stand alone and survive activations; unticking 保价 empties the
    // amount and its capitals.
    void huitongTicksOfTheirOwn()
    {
        open("htky");
        QCOMPARE(w->text("Text44"), QString());
        QCOMPARE(w->text("Text47"), QString());
        press("Check5");
        QCOMPARE(w->text("Text44"), QString("√"));
        QCOMPARE(focusName(*w), QString("Text41"));
        type(*w, "Text41", "500");
        click(*w, "Command2");
        press("Check8");
        QCOMPARE(w->text("Text47"), QString("√"));
        roundTripItemPicker();
        QVERIFY(isChecked(*w, "Check5"));
        QVERIFY(isChecked(*w, "Check8"));
        QCOMPARE(w->text("Text29"), QString("伍"));

        press("Check5");
        QCOMPARE(w->text("Text44"), QString(" "));
        for (const char *box : {"Text41", "Text27", "Text28", "Text29", "Text38", "Text39"})
            QCOMPARE(w->text(box), QString());
        QCOMPARE(focusName(*w), QString("Text15"));
        press("Check8");
        QCOMPARE(w->text("Text47"), QString());
    }

    // The Xinfeihong payment options are a group of their own: a switch option
    // leaves their dot, and activation derives the marks from the option holding it.
    void xinfeihongPayment_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("dots");  // of Option1..Option7
        QTest::addColumn<QStringList>("marks"); // Text20 到付, Text21 现金, Text49 协议结算
        const QString t = "√", b = " ";
        QTest::newRow("opening") << QStringList{} << QStringList{"Option7"} << QStringList{b, "", t};
        QTest::newRow("到付") << QStringList{"Option5"} << QStringList{"Option5"} << QStringList{t, "", ""};
        QTest::newRow("现金") << QStringList{"Option6"} << QStringList{"Option6"} << QStringList{"", t, ""};
        QTest::newRow("协议结算 by hand") << QStringList{"Option5", "Option7"} << QStringList{"Option7"}
                                        << QStringList{b, "", " √"};
        QTest::newRow("现金, sender off") << QStringList{"Option6", "Option2"} << QStringList{"Option2", "Option6"}
                                        << QStringList{"", t, ""};
        QTest::newRow("sender off, 到付") << QStringList{"Option2", "Option5"} << QStringList{"Option2", "Option5"}
                                        << QStringList{t, "", ""};
        QTest::newRow("现金, signature, picker")
            << QStringList{"Option6", "Option4", "picker"} << QStringList{"Option4", "Option6"}
            << QStringList{"", t, ""};
        QTest::newRow("协议结算 by hand, picker")
            << QStringList{"Option6", "Option7", "picker"} << QStringList{"Option7"} << QStringList{b, "", t};
        QTest::newRow("switch options") << QStringList{"Option2", "Option3"} << QStringList{"Option3", "Option7"}
                                        << QStringList{b, "", t};
    }
    void xinfeihongPayment()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, dots);
        QFETCH(QStringList, marks);
        open("xfhsd");
        run(steps);
        QCOMPARE(checked({"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7"}), dots);
        QCOMPARE(texts({"Text20", "Text21", "Text49"}), marks);
    }

    // Xinfeihong's special statements are ticks of their own; 文件/物品 a pair.
    void xinfeihongTicks_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("mark");
        QTest::newRow("易碎") << "Check8" << "Text44";
        QTest::newRow("加急") << "Check9" << "Text24";
        QTest::newRow("其他") << "Check4" << "Text33";
    }
    void xinfeihongTicks()
    {
        QFETCH(QString, control);
        QFETCH(QString, mark);
        open("xfhsd");
        QCOMPARE(w->text("Text18"), QString("√"));
        QCOMPARE(w->text("Text43"), QString("√"));
        press(control);
        QCOMPARE(w->text(mark), QString("√"));
        roundTripItemPicker();
        QCOMPARE(w->text(mark), QString("√")); // kept by the activation
        press(control);
        QCOMPARE(w->text(mark), QString(" "));
        // 非禁寄品 stands alone: unticking it ticks nothing else.
        press("Check3");
        QCOMPARE(w->text("Text43"), QString(" "));
        QVERIFY(!isChecked(*w, "Check4") || control == QLatin1String("Check4"));
        press("Check2");
        QCOMPARE(w->text("Text19"), QString("√"));
        QCOMPARE(w->text("Text18"), QString(" "));
        QVERIFY(!isChecked(*w, "Check1"));
    }
};

QTEST_MAIN(TestFixedTicks)
#include "test_fixed_ticks.moc"

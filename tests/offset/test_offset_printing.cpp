#include "offsetfixture.h"

using namespace mq;
using namespace mq::test;

// Printing the TTK, Hongtong, Yunda and drop-ship waybills: where each field lands,
// which fields a layout key moves, and which overall offset each window takes.
class TestOffsetPrinting : public CarrierTest {
    Q_OBJECT

    // Every printed box filled: a chosen customer, an item name, a quantity, a long
    // address where the address splits, the SMS tick where there is one.
    void openFilled(const QString &form)
    {
        open(form);
        gridOf(*w)->clickRow(1);
        enter(*w, "Text15", "文件");
        if (w->box("Text86"))
            enter(*w, "Text86", "2");
        if (w->box("Text48") && w->spec().roles.recipientAddressLine2) {
            enter(*w, "Text48", "二楼");
        }
        if (w->control("Check8"))
            click(*w, "Check8");
        if (w->button("Command6") && w->spec().copyMobileButton)
            click(*w, "Command6");
        p->recorder().clear();
    }

    QHash<QString, PrintRecord> print()
    {
        p->recorder().clear();
        click(*w, "Command3");
        return printedByBox(p->recorder(), *w);
    }

private slots:
    void everyFieldPrints_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("fields");
        QTest::newRow("ttkd") << "ttkd" << 19;
        QTest::newRow("htky2") << "htky2" << 18;
        QTest::newRow("ydky") << "ydky" << 15;
        QTest::newRow("ydky2") << "ydky2" << 11;
        QTest::newRow("dfkd") << "dfkd" << 19;
    }
    void everyFieldPrints()
    {
        QFETCH(QString, form);
        QFETCH(int, fields);
        openFilled(form);
        QCOMPARE(int(w->spec().print.size()), fields);
        const QHash<QString, PrintRecord> at = print();
        QCOMPARE(p->recorder().texts().size(), fields);
        for (const PrintField &f : w->spec().print) {
            const QString box = QString::fromLatin1(f.box);
            QVERIFY2(at.contains(box), f.box);
            QCOMPARE(at[box].text, w->text(box));
        }
        QCOMPARE(p->recorder().jobCount(), 1);
        QVERIFY(p->printer().jobOpen());
    }

    void anchorsWithoutOffsets_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("size");
        QTest::newRow("TTK sender contact") << "ttkd" << "Text4" << 1995.0 << 1824.0 << 11.0;
        QTest::newRow("TTK address second line") << "ttkd" << "Text48" << 7410.0 << 3135.0 << 11.0;
        QTest::newRow("TTK quantity") << "ttkd" << "Text86" << 2850.0 << 5700.0 << 11.0;
        QTest::newRow("TTK day") << "ttkd" << "Text47" << 2964.0 << 6270.0 << 9.0;
        QTest::newRow("Hongtong mobile") << "htky2" << "Text24" << 8835.0 << 1710.0 << 11.0;
        QTest::newRow("Hongtong phone") << "htky2" << "Text10" << 8835.0 << 1995.0 << 11.0;
        QTest::newRow("Hongtong day") << "htky2" << "Text47" << 2964.0 << 7695.0 << 9.0;
        QTest::newRow("Yunda sender contact") << "ydky" << "Text4" << 1995.0 << 1425.0 << 11.0;
        QTest::newRow("Yunda hour") << "ydky" << "Text48" << 4389.0 << 5871.0 << 9.0;
        QTest::newRow("Yunda recipient contact") << "ydky" << "Text23" << 7125.0 << 3591.0 << 11.0;
        QTest::newRow("Yunda 2 sender contact") << "ydky2" << "Text4" << 1995.0 << 1425.0 << 11.0;
        QTest::newRow("Yunda 2 signature") << "ydky2" << "Text17" << 9120.0 << 6840.0 << 11.0;
        QTest::newRow("drop-ship sender phone") << "dfkd" << "Text9" << 2280.0 << 3420.0 << 11.0;
        QTest::newRow("drop-ship sender mobile") << "dfkd" << "Text53" << 3705.0 << 3705.0 << 11.0;
        QTest::newRow("drop-ship SMS tick") << "dfkd" << "Text52" << 3705.0 << 3705.0 << 11.0;
        QTest::newRow("drop-ship recipient mobile") << "dfkd" << "Text24" << 10260.0 << 3705.0 << 11.0;
        QTest::newRow("drop-ship signature") << "dfkd" << "Text17" << 1710.0 << 5700.0 << 9.0;
    }
    void anchorsWithoutOffsets()
    {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, size);
        openFilled(form);
        const QHash<QString, PrintRecord> at = print();
        QVERIFY(at.contains(box));
        QCOMPARE(at[box].text, w->text(box));
        QCOMPARE(at[box].x, x);
        QCOMPARE(at[box].y, y);
        QCOMPARE(at[box].fontSize, size);
    }

    void keysMoveTheirFields_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("millimetres");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<QStringList>("moved");
        QTest::newRow("TTK top row") << "ttkd" << "text18" << "1" << 0.0 << 57.0
                                     << QStringList{"Text4", "Text50", "Text23", "Text32"};
        QTest::newRow("TTK phone row") << "ttkd" << "text55" << "-1" << 0.0 << -57.0
                                       << QStringList{"Text53", "Text9", "Text24", "Text10"};
        QTest::newRow("TTK recipient phones") << "ttkd" << "text80" << "2" << 114.0 << 0.0
                                              << QStringList{"Text24", "Text10"};
        QTest::newRow("TTK address lines") << "ttkd" << "text78" << "1" << 57.0 << 0.0 << QStringList{"Text2", "Text48"};
        QTest::newRow("TTK second line") << "ttkd" << "text83" << "1" << 0.0 << 57.0 << QStringList{"Text48"};
        QTest::newRow("TTK item row") << "ttkd" << "text59" << "1" << 0.0 << 57.0 << QStringList{"Text15", "Text86"};
        QTest::newRow("TTK quantity") << "ttkd" << "text82" << "10" << 570.0 << 0.0 << QStringList{"Text86"};
        QTest::newRow("Hongtong mobile and phone") << "htky2" << "text89" << "10" << 570.0 << 0.0
                                                   << QStringList{"Text24", "Text10"};
        QTest::newRow("Hongtong mobile only") << "htky2" << "text90" << "1" << 0.0 << 57.0 << QStringList{"Text24"};
        QTest::newRow("Hongtong phone only") << "htky2" << "text80" << "1" << 0.0 << 57.0 << QStringList{"Text10"};
        QTest::newRow("Hongtong sender phone row") << "htky2" << "text55" << "1" << 0.0 << 57.0
                                                   << QStringList{"Text53", "Text9"};
        QTest::newRow("Hongtong top row") << "htky2" << "text18" << "1" << 0.0 << 57.0
                                          << QStringList{"Text4", "Text50", "Text23"};
        QTest::newRow("Yunda contact key") << "ydky" << "text18" << "-2" << 0.0 << -114.0
                                           << QStringList{"Text4", "Text32", "Text23"};
        QTest::newRow("Yunda phone key") << "ydky" << "text55" << "1" << 0.0 << 57.0 << QStringList{"Text9", "Text10"};
        QTest::newRow("Yunda date") << "ydky" << "text74" << "1" << 57.0 << 0.0
                                    << QStringList{"Text16", "Text46", "Text47", "Text48"};
        QTest::newRow("Yunda recipient address") << "ydky" << "text78" << "10" << 570.0 << 0.0 << QStringList{"Text2"};
        QTest::newRow("Yunda 2 contact line") << "ydky2" << "text18" << "1" << 0.0 << 57.0
                                              << QStringList{"Text4", "Text23", "Text32"};
        QTest::newRow("Yunda 2 phones") << "ydky2" << "text55" << "1" << 0.0 << 57.0 << QStringList{"Text9", "Text10"};
        QTest::newRow("drop-ship phone row") << "dfkd" << "text55" << "5" << 0.0 << 285.0
                                             << QStringList{"Text9", "Text53", "Text10", "Text24"};
        QTest::newRow("drop-ship SMS tick") << "dfkd" << "text83" << "1" << 0.0 << 57.0 << QStringList{"Text52"};
        QTest::newRow("drop-ship date") << "dfkd" << "text74" << "1" << 57.0 << 0.0
                                        << QStringList{"Text16", "Text46", "Text47", "Text48"};
    }
    void keysMoveTheirFields()
    {
        QFETCH(QString, form);
        QFETCH(QString, key);
        QFETCH(QString, millimetres);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(QStringList, moved);
        openFilled(form);
        const QHash<QString, PrintRecord> before = print();
        QCOMPARE(before.size(), w->spec().print.size());
        saveOffset(editorOf(*w, key), millimetres);
        const QHash<QString, PrintRecord> after = print();
        QCOMPARE(after.size(), before.size());
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const bool m = moved.contains(it.key());
            QVERIFY2(after[it.key()].x == it->x + (m ? dx : 0), qPrintable(it.key()));
            QVERIFY2(after[it.key()].y == it->y + (m ? dy : 0), qPrintable(it.key()));
        }
    }

    // TTK and Hongtong keep their overall offset in their own layout file.
    void wholeRowSavesTheOverallOffset_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("ttkd") << "ttkd";
        QTest::newRow("htky2") << "htky2";
    }
    void wholeRowSavesTheOverallOffset()
    {
        QFETCH(QString, form);
        openFilled(form);
        click(*w, "Command12");
        type(*w, "Text84", "1.5");
        type(*w, "Text85", "0.5");
        click(*w, "Command13");
        QCOMPARE(w->text("Text1"), QString("85.5"));
        QCOMPARE(w->text("Text31"), QString("28.5"));
        const QStringList lines = [&] {
            QFile f(layoutPath(*p, form));
            f.open(QIODevice::ReadOnly);
            return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        }();
        QCOMPARE(lines.mid(lines.size() - 2), (QStringList{"text1=85.5", "text31=28.5"}));
        const QHash<QString, PrintRecord> at = print();
        QCOMPARE(at.size(), w->spec().print.size());
        for (const PrintField &f : w->spec().print) {
            const PrintRecord &r = at[QString::fromLatin1(f.box)];
            QVERIFY2(r.x == f.x + 85.5, f.box);
            QVERIFY2(r.y == f.y + 28, f.box); // a half goes to the even neighbour
        }
    }

    void printAdjustment_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("moves");
        QTest::newRow("ttkd") << "ttkd" << false;
        QTest::newRow("htky2") << "htky2" << false;
        QTest::newRow("ydky") << "ydky" << true;
        QTest::newRow("ydky2") << "ydky2" << true;
        QTest::newRow("dfkd") << "dfkd" << true;
    }
    void printAdjustment()
    {
        QFETCH(QString, form);
        QFETCH(bool, moves);
        QVERIFY(seedAdjustment(p->programFolder(), "28.5", "29.5"));
        openFilled(form);
        const QHash<QString, PrintRecord> at = print();
        for (const PrintField &f : w->spec().print) {
            const PrintRecord &r = at[QString::fromLatin1(f.box)];
            QVERIFY2(r.x == f.x + (moves ? 28.5 : 0), f.box);
            QVERIFY2(r.y == f.y + (moves ? 30 : 0), f.box);
        }
    }

    // No 16-bit sums: a large overall offset moves the fields, nothing else.
    void largeOverallOffsetPrintsBeyondTheOldRange()
    {
        QVERIFY(seedAdjustment(p->programFolder(), "0", "40000"));
        openFilled("dfkd");
        const QHash<QString, PrintRecord> at = print();
        QCOMPARE(at["Text17"].y, 5700.0 + 40000);
    }

    void hongtongPrintsNoDestination()
    {
        openFilled("htky2");
        QVERIFY(!w->text("Text32").isEmpty());
        click(*w, "Command3");
        for (const PrintRecord &r : p->recorder().texts())
            QVERIFY(r.text != w->text("Text32"));
    }

    void yundaPrintsTheMobileOnlyThroughThePhoneLine()
    {
        open("ydky");
        gridOf(*w)->clickRow(1);
        click(*w, "Command3");
        QVERIFY(!p->recorder().findText(kCustomers[1].sj));
        click(*w, "Command6");
        p->recorder().clear();
        click(*w, "Command3");
        const PrintRecord *phone = p->recorder().findText(kCustomers[1].sj);
        QVERIFY(phone);
        QCOMPARE(phone->x, 9690.0);
    }
};

QTEST_MAIN(TestOffsetPrinting)
#include "test_offset_printing.moc"

#include "waybill/core/printrunready.h"
#include "fixedfixture.h"
#include "printing/printfield.h"
#include <QPointF>
#include <QRegularExpression>

using namespace mq;
using namespace mq::test;

// The checks of the one print path before anything prints: a run with nothing to
// put on the page says so and prints nothing; a run with items that leave the page
// (where they start or where their text ends) names them and prints only when the
// user says so. Shown on the cash-on-delivery
// waybill, whose every item has its own keys.
class TestPrintRunChecks : public WindowTest {
    Q_OBJECT

public:
    TestPrintRunChecks() : WindowTest(seedWaybillRecords, registerFixedWindows) {}

    void emptyEveryPrintedBox()
    {
        for (const PrintField &f : printFieldsOf(*w))
            w->setText(QString::fromLatin1(f.box), QString());
    }

private slots:
    // An offset that moves the collected amount off the A4 sheet of the printer,
    // to either side.
    void itemOffThePageIsTold_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("twips");
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QPointF>("at"); // where the amount lands, twips
        // 400 mm to the right: within what an offset may be, beyond the sheet.
        QTest::newRow("right, No") << "text74" << "22800" << MsgResult::No << false << QPointF();
        QTest::newRow("right, Yes") << "text74" << "22800" << MsgResult::Yes << true << QPointF(6726 + 22800, 4600);
        // 100 mm up: above the sheet's top edge.
        QTest::newRow("up, No") << "text75" << "-5700" << MsgResult::No << false << QPointF();
        QTest::newRow("down, Yes") << "text75" << "17100" << MsgResult::Yes << true << QPointF(6726, 4600 + 17100);
        // Starting on the sheet 100 twips before its right edge (11906) or 50 twips
        // above its bottom edge (16838): the amount itself runs past the edge.
        QTest::newRow("runs past the right edge") << "text74" << "5080" << MsgResult::No << false << QPointF();
        QTest::newRow("runs past the bottom edge") << "text75" << "12188" << MsgResult::No << false << QPointF();
    }
    void itemOffThePageIsTold()
    {
        QFETCH(QString, key);
        QFETCH(QString, twips);
        QFETCH(MsgResult, answer);
        QFETCH(bool, printed);
        QFETCH(QPointF, at);
        QVERIFY(writeFile(layoutPath(*p, "zjsdsyd"), {"[MyApp]", key + "=" + twips}));
        open("zjsdsyd");
        enter(*w, "Text15", "10");
        // The window can open its offsets from the question: it offers that too.
        p->scripted().choiceAnswers.push_back(answer == MsgResult::Yes ? QStringLiteral("仍然打印")
                                                                       : QStringLiteral("不打印"));
        printOnce();
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(p->scripted().choices.size(), 1);
        const Choice &told = p->scripted().choices.last().choice;
        // The item named as the offset editor names its row, by what it prints and
        // where it would land; nothing else.
        QVERIFY2(told.text.contains("\n代收款“¥10.00”："), qPrintable(told.text));
        QCOMPARE(told.text.count("毫米，距上"), 1);
        QVERIFY2(told.text.contains("仍要打印吗？按“修改设置”就在这里打开"), qPrintable(told.text));
        QCOMPARE(told.title, QString("打印"));
        QCOMPARE(told.buttons, OffPageQuestion::buttons());
        QCOMPARE(told.defaultButton, 2);
        QCOMPARE(told.escapeButton, 2);
        if (!printed) {
            QVERIFY(p->recorder().records.isEmpty());
            QVERIFY(!p->printer().jobOpen());
            return;
        }
        // Printed where the offset puts it, as the user chose.
        const PrintRecord *amount = p->recorder().findText("¥10.00");
        QVERIFY(amount);
        QCOMPARE(QPointF(amount->x, amount->y), at);
    }

    // Every window names what leaves the page as the user knows it: by the row of
    // its offset, else by the label beside its box; never by a control's name.
    void offPageItemsAreNamedAsTheUserKnowsThem_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("first"); // the first item's line, up to its text
        // By the offset editor's row, with its side; by the label beside the box.
        QTest::newRow("zjsdsyd") << "zjsdsyd" << "收件人 目的城市区号“021”";
        QTest::newRow("htky") << "htky" << "寄件人姓名“王五”";
        QTest::newRow("xfhsd") << "xfhsd" << "寄件人姓名“王五”";
        // A box without a label beside it: by the heading over it, else by what it
        // is filled with.
        QTest::newRow("cces") << "cces" << "寄件人详细地址“文三路 1 号”";
        QTest::newRow("qykd") << "qykd" << "寄件人 单位名称“杭州穆桥软件”";
        QTest::newRow("ztky") << "ztky" << "寄件人 发送地“浙江杭州”";
    }
    void offPageItemsAreNamedAsTheUserKnowsThem()
    {
        QFETCH(QString, form);
        QFETCH(QString, first);
        open(form);
        w->setText("Text1", "22800"); // the overall offset: 400 mm to the right
        printOnce();                  // not printed: the default of the question
        QCOMPARE(p->scripted().told.size(), 1);
        const QString told = p->scripted().told.last();
        static const QRegularExpression controlName(QStringLiteral("(Text|Label|Combo|Command|Option|Check)\\d+"));
        QVERIFY2(!told.contains(controlName), qPrintable(told));
        const QStringList lines = told.split(QLatin1Char('\n'));
        QVERIFY2(lines.value(1).startsWith(first), qPrintable(lines.value(1)));
        // Every item named, the count and the question after them.
        for (const QString &line : lines.mid(1, lines.size() - 3))
            QVERIFY2(!line.startsWith(QStringLiteral("“")), qPrintable(told));
    }

    // Within the sheet nothing is asked.
    void itemsOnThePageAskNothing()
    {
        QVERIFY(writeFile(layoutPath(*p, "zjsdsyd"), {"[MyApp]", "text74=2850", "text75=-2850"}));
        open("zjsdsyd");
        enter(*w, "Text15", "10");
        const QList<PrintRecord> texts = printOnce();
        QVERIFY(p->scripted().shown.isEmpty());
        const PrintRecord *amount = p->recorder().findText("¥10.00");
        QVERIFY(amount);
        QCOMPARE(QPointF(amount->x, amount->y), QPointF(6726 + 2850, 4600 - 2850));
        QVERIFY(!texts.isEmpty());
    }

    // Every printed box empty (or blanks only): said so, no page, no job.
    void nothingToPrintIsTold_data()
    {
        QTest::addColumn<QString>("left"); // what one box keeps
        QTest::addColumn<bool>("printed");
        QTest::newRow("all empty") << "" << false;
        QTest::newRow("blanks only") << "  " << false;
        QTest::newRow("one word") << "重要" << true;
    }
    void nothingToPrintIsTold()
    {
        QFETCH(QString, left);
        QFETCH(bool, printed);
        open("zjsdsyd");
        emptyEveryPrintedBox();
        w->setText("Text85", left);
        p->recorder().clear();
        click(*w, "Command3");
        if (printed) {
            QVERIFY(p->scripted().shown.isEmpty());
            QCOMPARE(p->recorder().findText(left) != nullptr, true);
            return;
        }
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().last()->message.text, QString("没有可打印的内容：要打印的各项都是空的。"));
        QVERIFY(p->recorder().records.isEmpty());
        QVERIFY(!p->printer().jobOpen());
    }
};

QTEST_MAIN(TestPrintRunChecks)
#include "test_print_run_checks.moc"

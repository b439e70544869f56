#include "labelfixture.h"
#include "records/databasefiles.h"
#include "printing/numberrule.h"
#include <QComboBox>

using namespace mq;
using namespace mq::test;

namespace {

using labelsheet::Line;

// Which button runs: the preview or one of the two prints.
QString buttonOf(const QString &run)
{
    return run == "preview" ? "Command4" : run == "print" ? "Command5" : "Command2";
}

} // namespace

// The preview and both prints walking the customers: where every line and cut line
// lands, how a run ends on the last customer or on the sheet count, and what is
// refused before anything is shown or printed.
class TestLabelRuns : public WindowTest {
    Q_OBJECT

public:
    TestLabelRuns() : WindowTest(noRecords) {}

    // The printed line of a label of the first sheet (customer = label).
    const PrintRecord *printedLine(int label, Line line)
    {
        const QStringList texts = customerLabel(label);
        return p->recorder().findText(texts[static_cast<int>(line)]);
    }

private slots:
    // ---- where the lines land ----

    void linePositions_data()
    {
        QTest::addColumn<QString>("x0");
        QTest::addColumn<QString>("y0");
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("line");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        const int post = int(Line::PostCode), address = int(Line::Address), company = int(Line::Company),
                  contact = int(Line::Contact);
        QTest::newRow("label 1 post code") << "0" << "0" << 1 << post << 300.0 << 200.0;
        QTest::newRow("label 2 address") << "0" << "0" << 2 << address << 4100.0 << 550.0;
        QTest::newRow("label 3 company") << "0" << "0" << 3 << company << 7900.0 << 900.0;
        QTest::newRow("label 4 contact") << "0" << "0" << 4 << contact << 1350.0 << 2800.0;
        QTest::newRow("label 10 company") << "0" << "0" << 10 << company << 300.0 << 5550.0;
        QTest::newRow("label 14 contact") << "0" << "0" << 14 << contact << 5150.0 << 7450.0;
        QTest::newRow("label 29 contact") << "0" << "0" << 29 << contact << 5150.0 << 15200.0;
        QTest::newRow("label 30 contact") << "0" << "0" << 30 << contact << 8950.0 << 15200.0;
        QTest::newRow("x 12.5") << "12.5" << "0" << 1 << post << 312.5 << 200.0;
        QTest::newRow("y 100.5 rounds to 100") << "0" << "100.5" << 1 << post << 300.0 << 300.0;
        QTest::newRow("y 101.5 rounds to 102") << "0" << "101.5" << 1 << post << 300.0 << 302.0;
        QTest::newRow("offsets 120, -60") << "120" << "-60" << 30 << contact << 9070.0 << 15140.0;
        QTest::newRow("56.7, 28.5") << "56.7" << "28.5" << 1 << post << 356.7 << 228.0;
        QTest::newRow("full-width digits") << "５７" << "　１１４．５ " << 1 << post << 357.0 << 314.0;
        QTest::newRow("half a metre") << "28500" << "-28500" << 1 << post << 28800.0 << -28300.0;
        QTest::newRow("empty") << "" << "" << 1 << post << 300.0 << 200.0;
    }
    void linePositions()
    {
        QFETCH(QString, x0);
        QFETCH(QString, y0);
        QFETCH(int, label);
        QFETCH(int, line);
        QFETCH(double, x);
        QFETCH(double, y);
        seedSheet(folder(), 30, x0, y0);
        open("bqdy");
        click(*w, "Command5");
        const PrintRecord *r = printedLine(label, Line(line));
        QVERIFY(r);
        QCOMPARE(r->x, x);
        QCOMPARE(r->y, y);
        QCOMPARE(printer().texts().size(), 120);
    }

    void eachLineTakesTheListsAsTheyStand()
    {
        seedSheet(folder(), 2);
        open("bqdy");
        w->findChild<QComboBox *>("Combo1")->setCurrentText("10.5");
        w->findChild<QComboBox *>("Combo2")->setCurrentText("黑体"); // not applied to the grid
        click(*w, "Command5");
        QCOMPARE(printer().texts().size(), 8);
        for (const PrintRecord &r : printer().texts()) {
            QCOMPARE(r.fontSize, 10.5);
            QCOMPARE(r.fontName, QString("黑体"));
        }
    }

    void emptyAdjustmentTableGivesNoOffsets()
    {
        seedSheet(folder(), 1);
        open("bqdy");
        seedLabelAdjustment(p->programFolder(), {}, {}, false);
        reopen();
        click(*w, "Command5");
        QCOMPARE(printedLine(1, Line::PostCode)->x, 300.0);
        QCOMPARE(printedLine(1, Line::PostCode)->y, 200.0);
    }

    // Every print sets A4 portrait first, also after another window set a page of its own.
    void printsOnA4Portrait()
    {
        seedSheet(folder(), 2);
        open("bqdy");
        p->printer().setOrientation(Orientation::Landscape);
        p->printer().setPageSize(14000, 12000);
        p->recorder().clear();
        click(*w, "Command2");
        const QList<PrintRecord> &records = p->recorder().records;
        int setup = -1, firstOutput = -1;
        for (int i = 0; i < records.size(); ++i) {
            if (records[i].kind == PrintRecord::PageSetup && firstOutput < 0)
                setup = i;
            if (records[i].kind == PrintRecord::JobStart && firstOutput < 0)
                firstOutput = i;
        }
        QVERIFY(setup >= 0 && setup < firstOutput);
        QCOMPARE(records[setup].x, labelsheet::a4WidthTwips());
        QCOMPARE(records[setup].y, labelsheet::a4HeightTwips());
        QCOMPARE(records[setup].text, QString("1"));
        QCOMPARE(qRound(labelsheet::a4WidthTwips()), 11900);
        QCOMPARE(qRound(labelsheet::a4HeightTwips()), 16840);
        // Once the job has ended, windows that set no size print on the printer's own page.
        QVERIFY(!p->printer().hasCustomPageSize());
    }

    // ---- cut lines ----

    void cutLinesAfterALabel_data()
    {
        QTest::addColumn<int>("customers");
        QTest::addColumn<QList<QLineF>>("last"); // the lines drawn after the last label
        QTest::newRow("label 1") << 1 << QList<QLineF>{{200, 1650, 4000, 1650}, {4000, 200, 4000, 1650}};
        QTest::newRow("label 2") << 2
                                 << QList<QLineF>{{200, 1650, 7800, 1650}, {4000, 200, 4000, 1650},
                                                  {7800, 200, 7800, 1650}};
        QTest::newRow("label 4") << 4
                                 << QList<QLineF>{{200, 3200, 4000, 3200}, {4000, 200, 4000, 3200},
                                                  {7800, 200, 7800, 1650}};
        QTest::newRow("label 8") << 8
                                 << QList<QLineF>{{200, 4750, 7800, 4750}, {4000, 200, 4000, 4750},
                                                  {7800, 200, 7800, 4750}};
        QTest::newRow("label 30") << 30
                                  << QList<QLineF>{{200, 15600, 12000, 15600}, {4000, 200, 4000, 15600},
                                                   {7800, 200, 7800, 15600}};
    }
    void cutLinesAfterALabel()
    {
        QFETCH(int, customers);
        QFETCH(QList<QLineF>, last);
        seedSheet(folder(), customers, "10", "20.5");
        open("bqdy");
        click(*w, "Command2");
        const QList<PrintRecord> lines = recorded(PrintRecord::Line);
        QList<QLineF> drawn;
        for (qsizetype i = lines.size() - last.size(); i < lines.size(); ++i)
            drawn << QLineF(lines[i].x - 10, lines[i].y - 20, lines[i].x2 - 10, lines[i].y2 - 20);
        QCOMPARE(drawn, last);
        // Each label draws its lines after its four printed lines.
        const QList<PrintRecord> &all = p->recorder().records;
        qsizetype lastText = -1;
        for (qsizetype i = 0; i < all.size(); ++i)
            if (all[i].kind == PrintRecord::Text)
                lastText = i;
        QCOMPARE(all[lastText + 1].kind, PrintRecord::Line);
    }

    void fullSheetIsCutEverywhere()
    {
        seedSheet(folder(), 30);
        open("bqdy");
        click(*w, "Command2");
        QList<QLineF> drawn;
        for (const PrintRecord &r : recorded(PrintRecord::Line))
            drawn << QLineF(r.x, r.y, r.x2, r.y2);
        for (int row = 1; row <= 10; ++row)
            QVERIFY2(drawn.contains(QLineF(200, 1650 + 1550 * (row - 1), 12000, 1650 + 1550 * (row - 1))),
                     qPrintable(QString::number(row)));
        QVERIFY(drawn.contains(QLineF(4000, 200, 4000, 15600)));
        QVERIFY(drawn.contains(QLineF(7800, 200, 7800, 15600)));
        for (const QLineF &l : drawn) {
            QVERIFY(l.x1() >= 200 && l.x2() <= 12000);
            QVERIFY(l.y1() >= 200 && l.y2() <= 15600);
        }
    }

    void noCutLinesWithout()
    {
        seedSheet(folder(), 31);
        open("bqdy");
        click(*w, "Command5");
        QVERIFY(recorded(PrintRecord::Line).isEmpty());
        QCOMPARE(printer().texts().size(), 31 * 4);
    }

    // ---- runs to the end of the customers ----

    void runToTheEnd_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<int>("customers");
        QTest::addColumn<int>("icon"); // MsgIcon
        QTest::addColumn<QString>("title");
        const int none = int(MsgIcon::None), question = int(MsgIcon::Question), info = int(MsgIcon::Information);
        const struct {
            int customers;
            int previewIcon;
            const char *previewTitle;
            int printIcon;
            const char *printTitle;
        } rows[] = {
            {30, none, "穆桥快递打印", none, "穆桥快递打印"},
            {31, question, "提示", question, "提示"},
            {2, info, "信息提示", question, "提示"},
            {4, info, "信息提示", question, "提示"},
            {6, question, "警告", question, "提示"},
            {20, question, "提示", question, "警告"},
            {21, question, "提示", question, "提示"},
            {58, question, "提示", question, "提示"},
        };
        for (const auto &r : rows) {
            QTest::addRow("preview %d", r.customers) << "preview" << r.customers << r.previewIcon << r.previewTitle;
            QTest::addRow("print %d", r.customers) << "print" << r.customers << r.printIcon << r.printTitle;
            QTest::addRow("cut %d", r.customers) << "cut" << r.customers << r.printIcon << r.printTitle;
        }
    }
    void runToTheEnd()
    {
        QFETCH(QString, run);
        QFETCH(int, customers);
        QFETCH(int, icon);
        QFETCH(QString, title);
        seedSheet(folder(), customers);
        open("bqdy");
        // Leftovers of an earlier sheet are emptied too.
        for (int n = 11; n <= 130; ++n)
            w->setText(QString("Text%1").arg(n), "旧");
        click(*w, buttonOf(run));

        const int sheets = (customers + 29) / 30;
        const int last = customers - 30 * (sheets - 1); // the label the customers end on
        for (int k = 1; k <= 30; ++k)
            QCOMPARE(labelTexts(*w, k), k <= last ? customerLabel(30 * (sheets - 1) + k) : QStringList(4, QString()));
        // Back on the first customer.
        QCOMPARE(w->text("Text8"), companyOf(1));
        QCOMPARE(w->text("Text9"), contactOf(1));

        const QList<ShownMessage> &shown = p->scripted().shown;
        const bool preview = run == "preview";
        QCOMPARE(shown.size(), preview ? sheets : 1);
        for (int i = 0; i + 1 < shown.size(); ++i) {
            QCOMPARE(shown[i].message.text, QString("预览结束，按确定后进入下一页"));
            QCOMPARE(shown[i].message.icon, MsgIcon::None);
            QCOMPARE(shown[i].message.title, QString("穆桥快递打印"));
        }
        const Message &end = shown.last().message;
        QCOMPARE(end.text, preview ? QString("预览结束，按确定后退出") : QString("打印结束，按确定后退出"));
        QCOMPARE(int(end.icon), icon);
        QCOMPARE(end.title, title);
        QCOMPARE(end.buttons, MsgButtons::Ok);

        if (preview) {
            QVERIFY(p->recorder().records.isEmpty());
        } else {
            // One job of one page per sheet, ended.
            QCOMPARE(p->recorder().jobCount(), 1);
            QCOMPARE(recorded(PrintRecord::PageStart).size(), sheets);
            QCOMPARE(recorded(PrintRecord::JobEnd).size(), 1);
            QVERIFY(!p->printer().jobOpen());
            QCOMPARE(printer().texts().size(), customers * 4);
            QCOMPARE(printer().texts().last().page, sheets);
        }

        // The next run starts again with the first customer.
        p->recorder().clear();
        click(*w, buttonOf(run));
        QCOMPARE(labelTexts(*w, 1), customerLabel(customers > 30 ? 31 : 1));
        if (!preview)
            QCOMPARE(printer().texts().first().text, postCodeOf(1));
    }

    // A page of the customers damaged while the window is open ends a print at the
    // first customer the file cannot give: the job so far is ended, the message
    // names the file as the start does, and no "打印结束" follows.
    void damagedPageEndsThePrint()
    {
        seedSheet(folder(), 900);
        open("bqdy");
        w->setText("Text136", "40");
        p->scripted().shown.clear();
        const QString path = Database::path(folder(), DbFile::Second);
        QVERIFY(zeroMiddleLeafPage(path) > 0);
        click(*w, "Command2");

        QCOMPARE(p->scripted().shown.size(), 1);
        const QString told = p->scripted().last()->message.text;
        QVERIFY2(told.contains(QDir::toNativeSeparators(path)) && told.contains("数据恢复"), qPrintable(told));
        QVERIFY(!p->printer().jobOpen());
        const int printed = printer().texts().size() / 4;
        QVERIFY2(printed > 0 && printed < 900, qPrintable(QString::number(printed)));
    }

    // A print whose output the disk refused (the printer tells why) does not go on
    // to say that it ended well; the next print, kept, does.
    void lostPrintSaysNoPrintEnd_data()
    {
        QTest::addColumn<QString>("run");
        QTest::newRow("print") << "print";
        QTest::newRow("cut") << "cut";
    }
    void lostPrintSaysNoPrintEnd()
    {
        QFETCH(QString, run);
        seedSheet(folder(), 3);
        open("bqdy");
        printer().losesJobs = true;
        click(*w, buttonOf(run));
        QVERIFY(p->printer().jobLost());
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().last()->message.text, QString("打印内容不能写入文件。"));

        printer().losesJobs = false;
        click(*w, buttonOf(run));
        QVERIFY(!p->printer().jobLost());
        QCOMPARE(p->scripted().last()->message.text, QString("打印结束，按确定后退出"));
    }

    // A print's end is told once the print system has taken its job: "打印结束"
    // only then; a job it did not take is told by its one failure message instead.
    void printEndToldAfterTheHandOver_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("failure"); // the hand-over's; empty: taken
        const QString failure = "打印服务拒绝了打印任务，打印内容已保存为文件 /tmp/标签.pdf。";
        for (const char *run : {"print", "cut"}) {
            QTest::addRow("%s, taken", run) << run << QString();
            QTest::addRow("%s, not taken", run) << run << failure;
        }
    }
    void printEndToldAfterTheHandOver()
    {
        QFETCH(QString, run);
        QFETCH(QString, failure);
        seedSheet(folder(), 3);
        open("bqdy");
        p->scripted().shown.clear();
        printer().handOverFailure = failure;
        click(*w, buttonOf(run));
        QCOMPARE(printer().texts().size(), 3 * 4);
        QCOMPARE(printer().handOversAwaited, 1);
        QCOMPARE(p->scripted().shown.size(), 1);
        const Message &end = p->scripted().last()->message;
        if (failure.isEmpty()) {
            QCOMPARE(end.text, QString("打印结束，按确定后退出"));
        } else {
            QCOMPARE(end.text, failure);
            QCOMPARE(end.title, QString("穆桥快递打印"));
            QCOMPARE(end.icon, MsgIcon::Exclamation);
        }
    }

    // A page of the customers damaged after the window opened: every run, pressed
    // again and again, stops before the first customer the file cannot give. Each
    // label printed carries its own customer, on the sheet its place numbers (no
    // blank label, no sheet left out); the message names the file and counts the
    // labels, and no run says it ended; the next run starts where this one did.
    void damagedPageStopsEveryRun_data()
    {
        QTest::addColumn<QString>("run");
        QTest::newRow("preview") << "preview";
        QTest::newRow("print") << "print";
        QTest::newRow("cut") << "cut";
    }
    void damagedPageStopsEveryRun()
    {
        QFETCH(QString, run);
        seedSheet(folder(), 900);
        const QString path = Database::path(folder(), DbFile::Second);
        QList<qint64> rowids;
        {
            View all(folder(), DbFile::Second, "khb");
            for (; all.hasCurrent(); all.moveNext())
                rowids << all.bookmark();
        }
        open("bqdy");
        QVERIFY(zeroMiddleLeafPage(path) > 0);
        const QList<std::optional<QString>> alone = fieldRowByRow(path, "khb", "gsmc", rowids);
        const int lost = firstUnreadable(alone);
        QVERIFY2(lost >= 64 && lost < 900, qPrintable(QString::number(lost)));
        QStringList companies;
        for (int i = 1; i <= lost; ++i)
            companies << companyOf(i);
        const bool preview = run == "preview";
        const int lastSheet = (lost - 1) / 30; // from 0

        for (int press = 1; press <= 2; ++press) {
            p->recorder().clear();
            p->scripted().shown.clear();
            click(*w, buttonOf(run));
            const QString at = QStringLiteral("press %1").arg(press);

            const QList<ShownMessage> &shown = p->scripted().shown;
            // The preview's pause after each full sheet, then the one message.
            QVERIFY2(shown.size() == (preview ? lost / 30 + 1 : 1), qPrintable(at));
            for (int i = 0; i + 1 < shown.size(); ++i)
                QCOMPARE(shown[i].message.text, QString("预览结束，按确定后进入下一页"));
            const Message &told = shown.last().message;
            QVERIFY2(told.text.startsWith(damagedFileSentence(path)), qPrintable(told.text));
            const QString count = preview ? QStringLiteral("预览已停止，共预览 %1 张标签").arg(lost)
                                          : QStringLiteral("打印已停止，共打印 %1 张标签").arg(lost);
            QVERIFY2(told.text.contains(count), qPrintable(told.text));
            QCOMPARE(told.title, w->windowTitle());
            QCOMPARE(told.icon, MsgIcon::Critical);

            if (preview) {
                QVERIFY(p->recorder().records.isEmpty());
            } else {
                // Every label its customer's, each on the sheet its place numbers.
                QList<PrintRecord> printedCompanies;
                for (const PrintRecord &r : printer().texts())
                    if (r.text.startsWith("商贸公司"))
                        printedCompanies << r;
                QStringList printed;
                for (const PrintRecord &r : printedCompanies)
                    printed << r.text;
                QCOMPARE(printed, companies);
                for (int i = 0; i < lost; ++i)
                    QVERIFY2(printedCompanies[i].page == i / 30 + 1, qPrintable(at + QStringLiteral(", label %1").arg(i + 1)));
                QCOMPARE(printer().texts().size(), lost * 4);
                QCOMPARE(printer().jobCount(), 1);
                QCOMPARE(recorded(PrintRecord::PageStart).size(), lastSheet + 1);
                QVERIFY(!p->printer().jobOpen());
            }
            // The grid shows the last sheet as far as it went.
            for (int k = 1; k <= 30; ++k) {
                const int customer = 30 * lastSheet + k;
                QCOMPARE(labelTexts(*w, k), customer <= lost ? customerLabel(customer) : QStringList(4, QString()));
            }
            QCOMPARE(w->text("Text8"), companyOf(1));
        }
    }

    // "取消" at the pause after a sheet ends the preview there: no further sheet is
    // shown and nothing more is said; the next run starts where the preview did.
    void previewStoppedAtASheet_data()
    {
        QTest::addColumn<int>("start");  // the customer the preview starts on
        QTest::addColumn<int>("stopAt"); // the sheet whose pause is answered "取消"
        QTest::newRow("first sheet") << 1 << 1;
        QTest::newRow("second sheet") << 1 << 2;
        QTest::newRow("second sheet from customer 31") << 31 << 2;
    }
    void previewStoppedAtASheet()
    {
        QFETCH(int, start);
        QFETCH(int, stopAt);
        seedSheet(folder(), 100);
        open("bqdy");
        if (start > 1) {
            w->setText("Text136", "1");
            click(*w, "Command4"); // one sheet shown: stands on customer 31
            w->setText("Text136", "4");
            p->scripted().shown.clear();
        }
        QCOMPARE(w->text("Text8"), companyOf(start));
        for (int i = 1; i < stopAt; ++i)
            p->scripted().answers.push_back(MsgResult::Ok);
        p->scripted().answers.push_back(MsgResult::Cancel);
        click(*w, "Command4");

        const QList<ShownMessage> &shown = p->scripted().shown;
        QCOMPARE(shown.size(), stopAt);
        for (const ShownMessage &m : shown) {
            QCOMPARE(m.message.text, QString("预览结束，按确定后进入下一页"));
            QCOMPARE(m.message.title, QString("穆桥快递打印"));
            QCOMPARE(m.message.buttons, MsgButtons::OkCancel);
            QCOMPARE(m.message.defaultButton, MsgResult::Ok);
        }
        // The grid shows the sheet the preview stopped at.
        const int first = start + 30 * (stopAt - 1);
        for (int k = 1; k <= 30; ++k)
            QCOMPARE(labelTexts(*w, k), customerLabel(first + k - 1));
        QVERIFY(p->recorder().records.isEmpty());
        // Back on the customer it started from: a print goes on from there.
        QCOMPARE(w->text("Text8"), companyOf(start));
        w->setText("Text136", "1");
        click(*w, "Command5");
        QCOMPARE(printer().texts().first().text, postCodeOf(start));
        QCOMPARE(labelTexts(*w, 1), customerLabel(start));
    }

    void previewAndPrintLeaveTheSameGrid()
    {
        seedSheet(folder(), 37);
        open("bqdy");
        click(*w, "Command4");
        const QStringList previewed = gridTexts(*w);
        QCOMPARE(previewed.count(QString()), 120 - 7 * 4);
        click(*w, "Command2");
        QCOMPARE(gridTexts(*w), previewed);
        click(*w, "Command5");
        QCOMPARE(gridTexts(*w), previewed);
    }

    void runStartsWithTheCurrentCustomer()
    {
        seedSheet(folder(), 32);
        open("bqdy");
        w->setText("Text136", "1");
        click(*w, "Command4"); // 30 shown, stands on the 31st
        QCOMPARE(w->text("Text8"), companyOf(31));
        click(*w, "Command5");
        QCOMPARE(printer().texts().size(), 8);
        QCOMPARE(printer().texts().first().text, postCodeOf(31));
        QCOMPARE(labelTexts(*w, 2), customerLabel(32));
        QCOMPARE(labelTexts(*w, 3), QStringList(4, QString()));
    }

    // ---- the sheet count ----

    void sheetCountEndsARunAndTheNextGoesOn_data()
    {
        QTest::addColumn<QString>("run");
        QTest::newRow("preview") << "preview";
        QTest::newRow("print") << "print";
        QTest::newRow("cut") << "cut";
    }
    void sheetCountEndsARunAndTheNextGoesOn()
    {
        QFETCH(QString, run);
        const bool preview = run == "preview";
        seedSheet(folder(), 45);
        open("bqdy");
        w->setText("Text136", "1");
        click(*w, buttonOf(run));
        // 30 labels; only the preview's sheet message; the job stays open.
        QCOMPARE(labelTexts(*w, 30), customerLabel(30));
        QCOMPARE(w->text("Text8"), companyOf(31));
        QCOMPARE(p->scripted().shown.size(), preview ? 1 : 0);
        if (!preview) {
            QCOMPARE(printer().texts().size(), 120);
            QVERIFY(p->printer().jobOpen());
            QCOMPARE(recorded(PrintRecord::JobEnd).size(), 0);
        }
        // The next press goes on with customer 31, in the same job on its next page.
        click(*w, buttonOf(run));
        QCOMPARE(labelTexts(*w, 1), customerLabel(31));
        QCOMPARE(labelTexts(*w, 15), customerLabel(45));
        QCOMPARE(labelTexts(*w, 16), QStringList(4, QString()));
        QCOMPARE(p->scripted().last()->message.title, QString("提示"));
        QCOMPARE(w->text("Text8"), companyOf(1));
        if (!preview) {
            QCOMPARE(p->recorder().jobCount(), 1);
            QCOMPARE(printer().texts().size(), 180);
            QCOMPARE(printer().texts().last().page, 2);
            QCOMPARE(printer().texts()[120].text, postCodeOf(31));
            QCOMPARE(printer().texts()[120].y, 200.0);
            QVERIFY(!p->printer().jobOpen());
        }
    }

    void sheetCountWithAFraction()
    {
        seedSheet(folder(), 100);
        open("bqdy");
        w->setText("Text136", "１．５"); // full-width, as an input method types it
        click(*w, "Command5");
        QCOMPARE(printer().texts().size(), 60 * 4);
        QCOMPARE(w->text("Text8"), companyOf(61));
        QVERIFY(p->scripted().shown.isEmpty());
    }

    // A count below one sheet is refused as a count that is no number is: told,
    // the focus in the count, nothing shown or printed.
    void sheetCountBelowOneIsRefused_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("count");
        for (const char *run : {"preview", "print", "cut"})
            for (const char *count : {"0", "-1", " 0 ", "0.5", "－１", "-0"})
                QTest::addRow("%s %s", run, count) << run << QString::fromUtf8(count);
    }
    void sheetCountBelowOneIsRefused()
    {
        QFETCH(QString, run);
        QFETCH(QString, count);
        seedSheet(folder(), 5);
        open("bqdy");
        w->activateWindow();
        w->setText("Text136", count);
        w->setText("Text11", "旧");
        click(*w, buttonOf(run));
        QCOMPARE(p->scripted().shown.size(), 1);
        expectLastMessage("请输入正确的张数");
        QVERIFY(p->recorder().records.isEmpty());
        QCOMPARE(w->text("Text11"), QString("旧"));
        QCOMPARE(w->text("Text8"), companyOf(1));
        QCOMPARE(focusName(*w), QString("Text136"));
    }

    // Checked before anything is shown or printed.
    void refusedBeforeAnyOutput_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        QTest::newRow("preview, count abc") << "preview" << "abc" << "10" << "请输入正确的张数" << "Text136";
        QTest::newRow("preview, count empty") << "preview" << "" << "10" << "请输入正确的张数" << "Text136";
        QTest::newRow("print, count 1x") << "print" << "1x" << "10" << "请输入正确的张数" << "Text136";
        QTest::newRow("cut, count abc") << "cut" << "abc" << "10" << "请输入正确的张数" << "Text136";
        QTest::newRow("print, count 1e400") << "print" << "1e400" << "10" << "请输入正确的张数" << "Text136";
        QTest::newRow("print, count 40000") << "print" << "40000" << "10" << "请输入正确的张数" << "Text136";
        const QString size = numberRefusal("字号", fontPoints);
        QTest::newRow("print, size abc") << "print" << "1" << "abc" << size << "Combo1";
        QTest::newRow("cut, size 0") << "cut" << "1" << "0" << size << "Combo1";
        QTest::newRow("cut, size -3") << "cut" << "1" << "-3" << size << "Combo1";
        QTest::newRow("print, size 999999") << "print" << "1" << "999999" << size << "Combo1";
        QTest::newRow("print, size 0.001") << "print" << "1" << "0.001" << size << "Combo1";
        QTest::newRow("cut, size 1e400") << "cut" << "1" << "1e400" << size << "Combo1";
    }
    void refusedBeforeAnyOutput()
    {
        QFETCH(QString, run);
        QFETCH(QString, count);
        QFETCH(QString, size);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        seedSheet(folder(), 5);
        open("bqdy");
        w->activateWindow();
        w->setText("Text136", count);
        w->findChild<QComboBox *>("Combo1")->setCurrentText(size);
        w->setText("Text11", "旧");
        click(*w, buttonOf(run));
        QCOMPARE(p->scripted().shown.size(), 1);
        expectLastMessage(text);
        QVERIFY(p->recorder().records.isEmpty());
        QCOMPARE(w->text("Text11"), QString("旧"));
        QCOMPARE(w->text("Text8"), companyOf(1));
        QWidget *f = w->focusWidget();
        QVERIFY(f);
        QVERIFY2(f->objectName() == focus || (f->parentWidget() && f->parentWidget()->objectName() == focus),
                 qPrintable(f->objectName()));
    }

    // The print adjustment is read by the number rule: a value that is not wholly a
    // number of twips within half a metre stops both prints before any output,
    // naming the setting and where it comes from.
    void offsetThatIsNoNumberIsRefused_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("x0");
        QTest::addColumn<QString>("y0");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("field");
        const struct {
            const char *name, *x0, *y0;
        } values[] = {{"x abc", "abc", "0"},        {"x 1e400", "1e400", "0"},   {"y 1e400", "0", "1e400"},
                      {"x 56.7mm", "56.7mm", "0"},  {"y x5", "0", "x5"},         {"x 28501", "28501", "0"},
                      {"y -28501", "0", "-28501"},  {"y 1e3", "0", "1e3"},       {"x control", "\x01" "5", "0"}};
        for (const char *run : {"print", "cut"})
            for (const auto &v : values) {
                const bool x = QString(v.name).startsWith('x');
                QTest::addRow("%s, %s", run, v.name) << run << v.x0 << v.y0
                                                     << (x ? "打印内容左右移动" : "打印内容上下移动")
                                                     << (x ? "djpzup" : "djpzleft");
            }
    }
    void offsetThatIsNoNumberIsRefused()
    {
        QFETCH(QString, run);
        QFETCH(QString, x0);
        QFETCH(QString, y0);
        QFETCH(QString, caption);
        QFETCH(QString, field);
        seedSheet(folder(), 5, x0, y0);
        open("bqdy");
        w->setText("Text11", "旧");
        click(*w, buttonOf(run));
        QCOMPARE(p->scripted().shown.size(), 1);
        const Message &m = p->scripted().last()->message;
        QVERIFY2(m.text.startsWith(numberRefusal(caption, storedOffsetTwips)), qPrintable(m.text));
        QVERIFY2(m.text.contains(QDir::toNativeSeparators(p->filePath("tolmsjk.mdb"))), qPrintable(m.text));
        QVERIFY2(m.text.contains(field), qPrintable(m.text));
        QCOMPARE(m.title, QString("信息提示"));
        QVERIFY(p->recorder().records.isEmpty());
        QCOMPARE(w->text("Text11"), QString("旧"));
        QCOMPARE(w->text("Text8"), companyOf(1));
        // The preview prints nothing and reads no offset.
        click(*w, "Command4");
        QCOMPARE(p->scripted().last()->message.text, QString("预览结束，按确定后退出"));
    }

    // A size typed with full-width digits is the same size.
    void fullWidthSize()
    {
        seedSheet(folder(), 1);
        open("bqdy");
        w->findChild<QComboBox *>("Combo1")->setCurrentText("１２");
        click(*w, "Command5");
        QCOMPARE(printer().texts().size(), 4);
        for (const PrintRecord &r : printer().texts())
            QCOMPARE(r.fontSize, 12.0);
    }

    // The preview reads no size: a size that is none does not stop it.
    void previewNeedsNoSize()
    {
        seedSheet(folder(), 3);
        open("bqdy");
        w->findChild<QComboBox *>("Combo1")->setCurrentText("abc");
        click(*w, "Command4");
        QCOMPARE(p->scripted().last()->message.text, QString("预览结束，按确定后退出"));
        QCOMPARE(labelTexts(*w, 3), customerLabel(3));
    }
};

QTEST_MAIN(TestLabelRuns)
#include "test_label_runs.moc"

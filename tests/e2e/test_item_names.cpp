#include "support/windows/carrierwindows.h"
#include "waybill/core/carrierwindow.h"
#include "support/windows/windowfixture.h"
#include "printing/printfield.h"
#include <QSet>
#include "waybill/core/waybillform.h"
#include "waybill/core/fixedlayoutwaybillform.h"
#include <cstdio>

using namespace mq;
using namespace mq::test;

// How the question before a print ("仍要打印吗？") names the items that would leave
// the page: as the user reads the form (a unit caption names the box before it),
// each with its party where both parties have one, and never two items of one
// window by the same name.
class TestItemNames : public WindowTest {
    Q_OBJECT

private slots:

    void dumpNamesTmp()
    {
        QStringList forms = qEnvironmentVariable("MQ_DUMP").split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (forms == QStringList{"all"}) forms = everyWindow().forms();
        for (const QString &form : forms) {
            std::unique_ptr<FormWindow> win = openWindow(*p, form);
            if (!win) continue;
            printf("=== %s %s\n", qPrintable(form), qPrintable(win->windowTitle()));
            for (const PrintedNames &t : printedNamesOf(*win)) {
                std::span<const PrintField> fields; if (qobject_cast<const WaybillForm *>(win.get()) || qobject_cast<const FixedLayoutWaybillForm *>(win.get())) fields = printFieldsOf(*win);
                for (qsizetype i = 0; i < t.names.size(); ++i) {
                    const QByteArray box = t.boxes[i].toLatin1();
                    PlacedText item{};
                    item.box = box.constData();
                    item.name = t.names[i];
                    QString keys;
                    if (i < qsizetype(fields.size())) keys = QString("%1/%2").arg(fields[i].xKey ? fields[i].xKey : "-", fields[i].yKey ? fields[i].yKey : "-");
                    printf("Q %s [%s] label=%s : %s\n", box.constData(), qPrintable(keys), qPrintable(win->labelBeside(t.boxes[i])), qPrintable(win->printedName(item)));
                }
                printf("--\n");
            }
            if (const auto *carrier = qobject_cast<const CarrierWindow *>(win.get()))
                for (const QString &n : carrier->offsetBoxNames()) printf("E %s\n", qPrintable(n));
            QStringList keys;
            if (qobject_cast<const WaybillForm *>(win.get())) keys = layoutKeys(*win);
            win->close(); win.reset();
            if (!keys.isEmpty()) {
                QStringList lines{"[MyApp]"};
                for (const QString &k : keys) lines << k + "=x";
                writeFile(layoutPath(*p, form), lines);
                p->scripted().shown.clear();
                win = openWindow(*p, form);
                settle();
                for (const auto &s : p->scripted().shown) printf("S %s\n", qPrintable(s.message.detail));
                for (const QString &k : keys) printf("K %s editor=%s\n", qPrintable(k), qPrintable(editorOf(*win, k)));
                win->close(); win.reset();
                QFile::remove(layoutPath(*p, form));
            }
        }
    }
    void namedAsTheFormReads_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        // The date row: each box by the unit after it, within the editor's row.
        QTest::newRow("stkd year") << "stkd" << "Text16" << "时间（年）";
        QTest::newRow("stkd month") << "stkd" << "Text46" << "时间（月）";
        QTest::newRow("stkd day") << "stkd" << "Text47" << "时间（日）";
        QTest::newRow("stkd hour") << "stkd" << "Text48" << "时间（时）";
        // Two rows of the editor called "寄件人": told apart by their own labels.
        QTest::newRow("stkd contact") << "stkd" << "Text4" << "寄件人姓名";
        QTest::newRow("stkd signature") << "stkd" << "Text17" << "寄件人签名";
        // The capital digits, each by the unit after it.
        QTest::newRow("htky first capital") << "htky" << "Text27" << "大写（万）";
        QTest::newRow("htky second capital") << "htky" << "Text28" << "大写（仟）";
        QTest::newRow("htky last capital") << "htky" << "Text39" << "大写（元）";
        QTest::newRow("xfhsd first capital") << "xfhsd" << "Text27" << "大写（万）";
        // The general-purpose windows: each field by the half of the form it stands in.
        QTest::newRow("tytolmgn sender phone") << "tytolmgn" << "Text28" << "寄件人 电话";
        QTest::newRow("tytolmgn recipient phone") << "tytolmgn" << "Text29" << "收件人 电话";
        QTest::newRow("tytolmgn sender mobile") << "tytolmgn" << "Text1" << "寄件人 手机";
        QTest::newRow("tytolmgn recipient company") << "tytolmgn" << "Text25" << "收件人 单位";
        QTest::newRow("tytolmgn sender post code") << "tytolmgn" << "Text10" << "寄件人 邮政编码第 2 位";
        QTest::newRow("tytolmgn recipient post code") << "tytolmgn" << "Text15" << "收件人 邮政编码第 1 位";
        QTest::newRow("tytolmgj sender phone") << "tytolmgj" << "Text28" << "寄件人 电话";
        QTest::newRow("tytolmgj recipient post code") << "tytolmgj" << "Text20" << "收件人 邮政编码第 6 位";
        // FedEx: the sender above, the recipient below; a sender digit stays the
        // sender's whatever box name it shares with another window's phone line.
        QTest::newRow("fedex sender phone") << "fedex" << "Text28" << "寄件人 电话";
        QTest::newRow("fedex recipient phone") << "fedex" << "Text29" << "收件人 电话号码";
        QTest::newRow("fedex sender post code 1") << "fedex" << "Text9" << "寄件人 邮政编码第 1 位";
        QTest::newRow("fedex sender post code 2") << "fedex" << "Text10" << "寄件人 邮政编码第 2 位";
        QTest::newRow("fedex recipient post code") << "fedex" << "Text15" << "收件人 邮政编码第 1 位";
        QTest::newRow("fedex recipient city") << "fedex" << "Text27" << "收件人 城市";
        // DHL, TNT and UPS: each box by the party its fill says, whatever box name
        // it shares with another window's phone or destination line; the digits
        // counted within their party.
        QTest::newRow("dhl sender post code 2") << "dhl" << "Text10" << "寄件人 Postcode第 2 位";
        QTest::newRow("dhl recipient post code 1") << "dhl" << "Text15" << "收件人 Postcode第 1 位";
        QTest::newRow("dhl sender phone") << "dhl" << "Text28" << "寄件人 Phone";
        QTest::newRow("tnt sender contact") << "tnt" << "Text32" << "寄件人 Contact Name";
        QTest::newRow("tnt recipient post code 6") << "tnt" << "Text20" << "收件人 Postal第 6 位";
        QTest::newRow("ups sender company") << "ups" << "Text3" << "寄件人 公司名称";
        // A label that names its party is not given one again.
        QTest::newRow("ups recipient company") << "ups" << "Text25" << "收件单位名称";
        QTest::newRow("dtkd sender company") << "dtkd" << "Text3" << "发件单位名称";
        // One heading over two boxes, one under the other: each box by its part.
        QTest::newRow("gnkdbg item name") << "gnkdbg" << "Text26" << "内件品名";
        QTest::newRow("gnkdbg quantity") << "gnkdbg" << "Text27" << "数量";
        QTest::newRow("gnptbg quantity") << "gnptbg" << "Text27" << "数量";
        // The invoice letter: its boxes between phrases as its input panel calls
        // them, its fixed words by those words.
        QTest::newRow("fpqsd kind") << "fpqsd" << "Text2" << "发票种类";
        QTest::newRow("fpqsd post code") << "fpqsd" << "Text10" << "发件单位邮编第 2 位";
        QTest::newRow("fpqsd fixed words") << "fpqsd" << "Item1" << "固定文字（发票签收单）";
    }
    void namedAsTheFormReads()
    {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(QString, name);
        open(form);
        const QList<PrintedNames> tables = printedNamesOf(*w);
        QVERIFY(!tables.isEmpty());
        QCOMPARE(tables.first().of(box), name);
    }

    // The names reach the question itself: the date row pushed off the page.
    void questionNamesTheDateRow()
    {
        QVERIFY(writeFile(layoutPath(*p, "stkd"), {"[MyApp]", "text74=22800"}));
        open("stkd");
        for (const char *box : {"Text16", "Text46", "Text47", "Text48"})
            w->setText(QString::fromLatin1(box), QStringLiteral("9"));
        printOnce(); // not printed: the default of the question
        QCOMPARE(p->scripted().told.size(), 1);
        const QString told = p->scripted().told.last();
        for (const char *unit : {"年", "月", "日", "时"})
            QVERIFY2(told.contains(QStringLiteral("\n时间（%1）“9”：").arg(QString::fromUtf8(unit))), qPrintable(told));
    }

    // A printer that cannot print on the right half of the page: the question says
    // how far to move the whole page and where the window sets that, in its words.
    void questionSaysWhereToMoveThePage_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("margin"); // twips on the right the printer cannot print on
        QTest::addColumn<QString>("place");
        const QString wide = QStringLiteral("请在主窗口的“普通打印设置”中按“修改”，把“打印内容左右移动”改为 -");
        QTest::newRow("stkd") << "stkd" << 1000 << wide;
        QTest::newRow("zjsdsyd") << "zjsdsyd" << 4000 << wide;
        QTest::newRow("gznd") << "gznd" << 4000 << wide;
        // The envelope: every row of its settings tab.
        QTest::newRow("fivetolm") << "fivetolm" << 3000
                                  << "请在“标准信封打印设置”中按“修改”，把收件人和发件人各行的“左右”都减少 ";
        // The window's own overall offset: the row of its editor.
        QTest::newRow("ttkd") << "ttkd" << 4000 << "请在“天天快递打印设置”中按“修改”，把“整体 左右”改为 -";
        QTest::newRow("htky2") << "htky2" << 2500 << "中按“修改”，把“整体 左右”改为 -";
        QTest::newRow("tytolmgn")
            << "tytolmgn" << 4000 << "请在“通用快递打印（国内）打印机设置”中按“修改”，把“整体调整 左右”改为 -";
        QTest::newRow("tytolmgj") << "tytolmgj" << 5000 << "中按“修改”，把“整体调整 左右”改为 -";
    }
    void questionSaysWhereToMoveThePage()
    {
        QFETCH(QString, form);
        QFETCH(int, margin);
        QFETCH(QString, place);
        open(form);
        p->recorder().margins = QMarginsF(0, 0, margin, 0);
        // Not printed: the default of the question.
        click(*w, form == QLatin1String("fivetolm") ? QStringLiteral("Command1") : printButtonOf(*w)); // C5
        const QString told = p->scripted().lastTold(QStringLiteral("仍要打印吗？"));
        QVERIFY2(told.contains(QStringLiteral("在打印机打印不到的纸边上")), qPrintable(told));
        QVERIFY2(told.contains(place), qPrintable(told));
        // The program-wide setting says what else it moves.
        if (place.contains(QStringLiteral("普通打印设置")))
            QVERIFY2(told.contains(QStringLiteral("这个设置是整个程序的：另外 30 个窗口打印的内容也会向左移 ")), qPrintable(told));
        QVERIFY(p->recorder().texts().isEmpty());
    }

    // Every carrier window of the program: every item of a print table has a name
    // as the question shows it, no two share one, and none is a control's name.
    void everyWindowNamesEachItemOnce()
    {
        static const QRegularExpression controlName(QStringLiteral("^(Text|Label|Combo|Command|Option|Check)\\d+$"));
        int windows = 0;
        for (const QString &form : everyWindow().forms()) {
            std::unique_ptr<FormWindow> win = openWindow(*p, form);
            if (!win)
                continue;
            const QList<PrintedNames> tables = printedNamesOf(*win);
            windows += tables.isEmpty() ? 0 : 1;
            for (const PrintedNames &t : tables) {
                QSet<QString> seen;
                for (qsizetype i = 0; i < t.names.size(); ++i) {
                    // As the question shows it: the label beside its box where nothing else names it.
                    const QByteArray box = t.boxes[i].toLatin1();
                    PlacedText item{};
                    item.box = box.constData();
                    item.name = t.names[i];
                    const QString name = win->printedName(item);
                    QVERIFY2(!name.isEmpty(), qPrintable(form + " leaves " + t.boxes[i] + " unnamed"));
                    QVERIFY2(!name.contains(controlName), qPrintable(form + " " + name));
                    QVERIFY2(!seen.contains(name), qPrintable(form + " names two items " + name));
                    seen.insert(name);
                }
            }
            win->close();
        }
        QVERIFY2(windows > 30, "the carrier windows were not found");
    }

    // Every window with an offset editor: each of its boxes has a name for the
    // messages about stored values, and no two share one.
    void everyOffsetBoxHasItsOwnName()
    {
        int windows = 0;
        for (const QString &form : everyWindow().forms()) {
            std::unique_ptr<FormWindow> win = openWindow(*p, form);
            const auto *carrier = qobject_cast<const CarrierWindow *>(win.get());
            if (!carrier)
                continue;
            const QStringList names = carrier->offsetBoxNames();
            windows += names.isEmpty() ? 0 : 1;
            QSet<QString> seen;
            for (const QString &name : names) {
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(form + " leaves an offset box unnamed"));
                QVERIFY2(!seen.contains(name), qPrintable(form + " names two offset boxes " + name));
                seen.insert(name);
            }
            win->close();
        }
        QVERIFY2(windows >= 20, "the offset editors were not found");
    }
};

QTEST_MAIN(TestItemNames)
#include "test_item_names.moc"

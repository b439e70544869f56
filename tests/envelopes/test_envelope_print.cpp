#include "envelopes/envelopefixture.h"
#include <QDir>

using namespace mq;
using namespace mq::test;

Q_DECLARE_METATYPE(mq::EnvelopeKind)

// One envelope per press of a kind's print button, on the recording printer.
class TestEnvelopePrint : public WindowTest {
    Q_OBJECT

public:
    TestEnvelopePrint() : WindowTest(seedEnvelopeRecords) {}

    void press(EnvelopeKind kind) { click(*w, QString::fromLatin1(buttonsOf(kind).print)); }

    // The page set for the envelope: the setup recorded just before its first text.
    PrintRecord envelopePage() const
    {
        PrintRecord page;
        for (const PrintRecord &r : p->recorder().records) {
            if (r.kind == PrintRecord::Text)
                break;
            if (r.kind == PrintRecord::PageSetup)
                page = r;
        }
        return page;
    }

private slots:
    // Items of every kind where the kind's layout puts them, with the page width.
    void itemsOfEachKind_data()
    {
        QTest::addColumn<EnvelopeKind>("kind");
        QTest::addColumn<int>("item"); // index among the printed texts
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("pageWidth");
        using K = EnvelopeKind;
        const CustomerRow &c = kCustomers[0];
        QTest::newRow("C5 recipient digit 1") << K::C5 << 0 << "2" << 1749.0 << 1049.0 << 14000.0;
        QTest::newRow("C5 recipient company") << K::C5 << 7 << c.gsmc << 2823.0 << 3207.0 << 14000.0;
        QTest::newRow("C5 sender address") << K::C5 << 9 << kSender.dzh << 9081.0 << 6457.0 << 14000.0;
        QTest::newRow("C5 sender digit 6") << K::C5 << 17 << "2" << 11681.0 << 7957.0 << 14000.0;
        QTest::newRow("ZL recipient address") << K::ZL << 6 << c.dzh << 2915.0 << 2040.0 << 12000.0;
        QTest::newRow("ZL recipient contact") << K::ZL << 8 << c.lxr << 3915.0 << 3206.0 << 12000.0;
        QTest::newRow("ZL sender contact") << K::ZL << 11 << kSender.lxr << 9579.0 << 5464.0 << 12000.0;
        QTest::newRow("ZL recipient digit 1") << K::ZL << 0 << "2" << 816.0 << 638.0 << 12000.0;
        QTest::newRow("B6 recipient contact") << K::B6 << 8 << c.lxr << 2332.0 << 3206.0 << 12000.0;
        QTest::newRow("B6 sender company") << K::B6 << 10 << kSender.gsmc << 6413.0 << 4664.0 << 12000.0;
        QTest::newRow("B6 sender digit 1") << K::B6 << 12 << "3" << 7579.0 << 5539.0 << 12000.0;
        QTest::newRow("DL recipient company") << K::DL << 7 << c.gsmc << 2915.0 << 2623.0 << 14000.0;
        QTest::newRow("DL sender contact") << K::DL << 11 << kSender.lxr << 7979.0 << 5064.0 << 14000.0;
        QTest::newRow("DL sender digit 6") << K::DL << 17 << "2" << 11750.0 << 5564.0 << 14000.0;
        QTest::newRow("General recipient address") << K::General << 6 << c.dzh << 2623.0 << 2624.0 << 14000.0;
        QTest::newRow("General sender digit 1") << K::General << 12 << "3" << 10681.0 << 7957.0 << 14000.0;
    }
    void itemsOfEachKind()
    {
        QFETCH(EnvelopeKind, kind);
        QFETCH(int, item);
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, pageWidth);
        open("fivetolm");
        press(kind);
        const QList<PrintRecord> t = printer().texts();
        QCOMPARE(t.size(), 18);
        QCOMPARE(t[item].text, text);
        QCOMPARE(t[item].x, x);
        QCOMPARE(t[item].y, y);
        const PrintRecord page = envelopePage();
        QCOMPARE(page.x, pageWidth);
        QCOMPARE(page.y, 12000.0);
        QCOMPARE(page.text, QStringLiteral("1"));
    }

    // The DL recipient digits keep their uneven steps, moved by the overall offset.
    void dlDigits()
    {
        QVERIFY(seedSecondDatabase(folder(), kCustomers, "100", "0"));
        open("fivetolm");
        press(EnvelopeKind::DL);
        const QList<PrintRecord> t = printer().texts();
        const double xs[] = {1016, 1516, 2116, 2716, 3366, 4016};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(t[i].text, kPostCodes[0].mid(i, 1));
            QCOMPARE(t[i].x, xs[i] + 100);
            QCOMPARE(t[i].y, 875.0);
        }
    }

    // C5 and General round the overall vertical offset half to even; the others add it as it stands.
    void overallVerticalOffset_data()
    {
        QTest::addColumn<QString>("down");
        QTest::addColumn<EnvelopeKind>("kind");
        QTest::addColumn<double>("added");
        QTest::addColumn<QString>("held"); // what the window holds of the stored offset
        using K = EnvelopeKind;
        QTest::newRow("10.5 C5") << "10.5" << K::C5 << 10.0 << "10.5";
        QTest::newRow("10.5 General") << "10.5" << K::General << 10.0 << "10.5";
        QTest::newRow("10.5 ZL") << "10.5" << K::ZL << 10.5 << "10.5";
        QTest::newRow("10.5 B6") << "10.5" << K::B6 << 10.5 << "10.5";
        QTest::newRow("10.5 DL") << "10.5" << K::DL << 10.5 << "10.5";
        QTest::newRow("11.5 C5") << "11.5" << K::C5 << 12.0 << "11.5";
        QTest::newRow("11.5 General") << "11.5" << K::General << 12.0 << "11.5";
        QTest::newRow("-2.5 C5") << "-2.5" << K::C5 << -2.0 << "-2.5";
        QTest::newRow("-2.5 B6") << "-2.5" << K::B6 << -2.5 << "-2.5";
        // No number: held and printed as 0 (and told when the window opens).
        QTest::newRow("12abc DL") << "12abc" << K::DL << 0.0 << "0";
        QTest::newRow("abc ZL") << "abc" << K::ZL << 0.0 << "0";
    }
    void overallVerticalOffset()
    {
        QFETCH(QString, down);
        QFETCH(EnvelopeKind, kind);
        QFETCH(double, added);
        QFETCH(QString, held);
        QVERIFY(seedSecondDatabase(folder(), kCustomers, "0", down));
        open("fivetolm");
        QCOMPARE(text("Text31"), held);
        press(kind);
        const QList<PrintRecord> t = printer().texts();
        const EnvelopeLayout &l = envelopeLayout(kind);
        for (int i : {0, 7, 13})
            QCOMPARE(t[i].y, l.items[i].field.y + added);
    }

    // The second file's adjustment holding no offset within half a metre: told when
    // the window opens, naming that file, and that the program never writes it; the
    // envelope prints as with 0 there, and the file stays as it is.
    void unusableAdjustmentOfTheSecondFileTold()
    {
        QVERIFY(seedSecondDatabase(folder(), kCustomers, "99999999", "57"));
        const QByteArray second = fileBytes(Database::path(folder(), DbFile::Second));
        open("fivetolm");
        QCOMPARE(text("Text1"), QString("0"));
        QCOMPARE(text("Text31"), QString("57"));
        QCOMPARE(p->scripted().shown.size(), 1);
        const Message &m = p->scripted().shown.first().message;
        QCOMPARE(m.text, QString("数据库 tolmsjk.mdb 的 dytj 表中有 1 项的值不可用（损坏或超出范围），打印时按默认值处理：\n"
                                 "打印内容左右移动（dytj 表的 djpzup 字段）\n"
                                 "本程序只读取这个文件，从不改写它；请换用数值正确的 tolmsjk.mdb。"));
        QCOMPARE(m.detail, "文件位置：" + QDir::toNativeSeparators(Database::path(folder(), DbFile::Second)) +
                               "\n打印内容左右移动（dytj 表的 djpzup 字段）的值“99999999”不可用，按 0 处理");
        QCOMPARE(m.title, w->windowTitle());
        press(EnvelopeKind::DL);
        const QList<PrintRecord> t = printer().texts();
        QCOMPARE(t.value(0).x, 1016.0);
        QCOMPARE(t.value(0).y, 875.0 + 57);
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(fileBytes(Database::path(folder(), DbFile::Second)), second);
    }

    // Offsets from the settings file move each line, fractions unrounded; the
    // post-code offsets move all six digits of a party in General only.
    void itemAndDigitOffsets_data()
    {
        QTest::addColumn<EnvelopeKind>("kind");
        QTest::addColumn<bool>("digitsMove");
        QTest::newRow("General") << EnvelopeKind::General << true;
        QTest::newRow("C5") << EnvelopeKind::C5 << false;
        QTest::newRow("DL") << EnvelopeKind::DL << false;
    }
    void itemAndDigitOffsets()
    {
        QFETCH(EnvelopeKind, kind);
        QFETCH(bool, digitsMove);
        QVERIFY(writeSettings(*p, {"[MyApp]", "text35=-57", "text36=28.5", "text68=114", "text69=57", "text70=-57",
                                   "text71=10"}));
        open("fivetolm");
        press(kind);
        const QList<PrintRecord> t = printer().texts();
        const EnvelopeLayout &l = envelopeLayout(kind);
        QCOMPARE(t[7].x, l.items[7].field.x - 57);
        QCOMPARE(t[7].y, l.items[7].field.y + 28.5);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(t[i].x, l.items[i].field.x + (digitsMove ? 114 : 0));
            QCOMPARE(t[i].y, l.items[i].field.y + (digitsMove ? 57 : 0));
            QCOMPARE(t[12 + i].x, l.items[12 + i].field.x + (digitsMove ? -57 : 0));
            QCOMPARE(t[12 + i].y, l.items[12 + i].field.y + (digitsMove ? 10 : 0));
        }
        // With no digit offsets, C5 and General print the same envelope.
        if (kind == EnvelopeKind::General) {
            for (int i = 0; i < 18; ++i)
                QCOMPARE(l.items[i].field.x, envelopeLayout(EnvelopeKind::C5).items[i].field.x);
        }
    }

    // The lines take their party's face and size; the digits their party's face at 12 and 9 points.
    void fontsAndSizes()
    {
        QVERIFY(writeSettings(*p, {"[MyApp]", "text39=20", "text62=黑体", "text47=10.5", "text63=楷体_GB2312"}));
        open("fivetolm");
        press(EnvelopeKind::C5);
        const QList<PrintRecord> t = printer().texts();
        for (int i = 0; i < 18; ++i) {
            const bool recipient = i < 9;
            const bool digit = i < 6 || i >= 12;
            QCOMPARE(t[i].fontName, recipient ? QStringLiteral("黑体") : QStringLiteral("楷体_GB2312"));
            QCOMPARE(t[i].fontSize, digit ? (recipient ? 12.0 : 9.0) : (recipient ? 20.0 : 10.5));
        }
    }

    // A size that is no number above 0 prints at 12; no print fails on a box.
    void unusableSizesPrintAt12()
    {
        QVERIFY(writeSettings(*p, {"[MyApp]", "text39=abc", "text47=-3", "text33=xyz"}));
        open("fivetolm");
        press(EnvelopeKind::ZL);
        const QList<PrintRecord> t = printer().texts();
        QCOMPARE(t.size(), 18);
        QCOMPARE(t[6].fontSize, 12.0);
        QCOMPARE(t[9].fontSize, 12.0);
        QCOMPARE(t[6].x, 2915.0);
    }

    // A line its offset puts off the envelope is named before anything prints: "否"
    // prints nothing and leaves no job or page setup behind, "是" prints the envelope.
    void lineOffTheEnvelopeIsToldFirst_data()
    {
        QTest::addColumn<bool>("printAnyway");
        QTest::newRow("否") << false;
        QTest::newRow("是") << true;
    }
    void lineOffTheEnvelopeIsToldFirst()
    {
        QFETCH(bool, printAnyway);
        QVERIFY(writeSettings(*p, {"[MyApp]", "text33=28000"})); // 491 mm to the right
        open("fivetolm");
        p->scripted().shown.clear();
        p->scripted().choiceAnswers.push_back(printAnyway ? QStringLiteral("仍然打印") : QStringLiteral("不打印"));
        press(EnvelopeKind::C5);
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(p->scripted().choices.size(), 1);
        const Choice &m = p->scripted().choices.last().choice;
        QVERIFY2(m.text.contains("仍要打印吗") && m.text.contains(kCustomers[0].dzh), qPrintable(m.text));
        QCOMPARE(printer().texts().size(), printAnyway ? 18 : 0);
        QVERIFY(!p->printer().jobOpen());
        QVERIFY(!p->printer().hasOwnPageSetup());
    }

    // With the own-company flag off the nine sender items print empty texts.
    void flagOffPrintsNoSender()
    {
        QVERIFY(writeSettings(*p, {"[MyApp]", "text74=0"}));
        open("fivetolm");
        QCOMPARE(text("Text25"), QString());
        QCOMPARE(text("Text26"), kSender.gsmc);
        press(EnvelopeKind::C5);
        const QList<PrintRecord> t = printer().texts();
        QCOMPARE(t.size(), 9);
        QVERIFY(!printer().findText(kSender.gsmc));
        QVERIFY(!printer().findText(kSender.dzh));
    }

    // "纵向打印" without a save prints with orientation code 2; the next opening has the file's.
    void unsavedOrientation()
    {
        open("fivetolm");
        click(*w, "Option4");
        QCOMPARE(text("Label37"), QStringLiteral("打印方向为纵向"));
        press(EnvelopeKind::B6);
        QCOMPARE(envelopePage().text, QStringLiteral("2"));
        w.reset();
        open("fivetolm");
        QCOMPARE(text("Text72"), QStringLiteral("1"));
        QCOMPARE(text("Label37"), QStringLiteral("打印方向为横向"));
    }

    // Each press is one job of one page; afterwards the printer has its page, orientation and face back.
    void oneJobPerPressAndPrinterPutBack()
    {
        open("fivetolm");
        Printer &pr = p->printer();
        pr.setFontName(QStringLiteral("仿宋_GB2312"));
        click(*w, "Option4");
        press(EnvelopeKind::C5);
        press(EnvelopeKind::DL);
        QCOMPARE(printer().jobCount(), 2);
        for (const PrintRecord &r : printer().records)
            if (r.kind == PrintRecord::PageStart)
                QCOMPARE(r.page, 1);
        QVERIFY(!pr.jobOpen());
        QVERIFY(!pr.hasCustomPageSize());
        QCOMPARE(pr.orientation(), Orientation::Portrait);
        QCOMPARE(pr.fontName(), QStringLiteral("仿宋_GB2312"));
        QCOMPARE(pr.width(), printer().pageWidthDefault);
    }

    // A page size left set by someone else does not outlive the envelope's job:
    // the printer's own page follows it.
    void customPageBack()
    {
        open("fivetolm");
        p->printer().setPageSize(15000, 10000);
        press(EnvelopeKind::ZL);
        QVERIFY(!p->printer().hasOwnPageSetup());
        QCOMPARE(p->printer().width(), printer().pageWidthDefault);
    }

    // No customer: the print and run buttons say so and print nothing.
    void emptyCustomerList_data()
    {
        QTest::addColumn<bool>("run");
        QTest::newRow("print") << false;
        QTest::newRow("run") << true;
    }
    void emptyCustomerList()
    {
        QFETCH(bool, run);
        QVERIFY(seedSecondDatabase(folder(), {}));
        open("fivetolm");
        QCOMPARE(text("Text3"), QString());
        QCOMPARE(text("Text25"), kSender.gsmc);
        const EnvelopeButtons &b = buttonsOf(EnvelopeKind::C5);
        click(*w, QString::fromLatin1(run ? b.run : b.print));
        QVERIFY(p->scripted().last());
        QCOMPARE(p->scripted().last()->message.text, QStringLiteral("没有可打印的客户"));
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(printer().jobCount(), 0);
    }
};

QTEST_MAIN(TestEnvelopePrint)
#include "test_envelope_print.moc"

#include "fixedfixture.h"
#include "customers/khsz1.h"
#include "printing/numberrule.h"
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTabWidget>

using namespace mq;
using namespace mq::test;

namespace {

// The cash-on-delivery paper: the thirty items in print order, each with its keys.
struct KeyedItem {
    const char *box, *xKey;
    double x;
    const char *yKey;
    double y, size;
};
const KeyedItem kPaper[] = {
    {"Text13", "text76", 3990, "text77", 1425, 14},   {"Text4", "text56", 1995, "text57", 2280, 10},
    {"Text16", "text58", 3705, "text57", 2280, 10},   {"Text11", "text59", 5130, "text57", 2280, 10},
    {"Text30", "text60", 1710, "text61", 2679, 10},   {"Text3", "text62", 1710, "text63", 3135, 10},
    {"Text17", "text62", 1710, "text64", 3591, 10},   {"Text9", "text65", 3990, "text64", 3591, 10},
    {"Text23", "text56", 1995, "text66", 4161, 10},   {"Text19", "text58", 3705, "text66", 4161, 10},
    {"Text12", "text59", 5130, "text66", 4161, 10},   {"Text2", "text60", 1710, "text67", 4731, 10},
    {"Text25", "text62", 1710, "text68", 5187, 10},   {"Text24", "text62", 1710, "text69", 5586, 10},
    {"Text10", "text65", 3990, "text69", 5586, 10},   {"Text27", "text70", 1710, "text71", 6384, 10},
    {"Text26", "text72", 1710, "text73", 6954, 10},   {"Text20", "text78", 6726, "text79", 4161, 10},
    {"Text14", "text80", 7695, "text79", 4161, 10},   {"Text48", "text74", 6726, "text75", 4600, 12},
    {"Text90", "text106", 6726, "text107", 5000, 12}, {"Text91", "text108", 7026, "text107", 5000, 12},
    {"Text92", "text109", 7326, "text107", 5000, 12}, {"Text93", "text110", 7626, "text107", 5000, 12},
    {"Text85", "text111", 6726, "text112", 5400, 12}, {"Text21", "text83", 6726, "text84", 5985, 10},
    {"Text86", "text113", 6726, "text114", 6285, 10}, {"Text87", "text115", 7126, "text114", 6285, 10},
    {"Text88", "text116", 7526, "text114", 6285, 10}, {"Text89", "text117", 7926, "text114", 6285, 10},
};

// The 39 keys of "zjsdsyd.ini" in their order, with the editor box of each.
const char *const kKeys[][2] = {
    {"text56", "Text28"},  {"text57", "Text29"},  {"text58", "Text32"},  {"text59", "Text33"},  {"text60", "Text34"},
    {"text61", "Text35"},  {"text62", "Text36"},  {"text63", "Text37"},  {"text64", "Text38"},  {"text65", "Text39"},
    {"text66", "Text40"},  {"text67", "Text41"},  {"text68", "Text42"},  {"text69", "Text43"},  {"text70", "Text44"},
    {"text71", "Text45"},  {"text72", "Text46"},  {"text73", "Text47"},  {"text74", "Text49"},  {"text75", "Text50"},
    {"text76", "Text51"},  {"text77", "Text52"},  {"text78", "Text53"},  {"text79", "Text54"},  {"text80", "Text55"},
    {"text83", "Text81"},  {"text84", "Text82"},  {"text106", "Text94"}, {"text107", "Text95"}, {"text108", "Text96"},
    {"text109", "Text97"}, {"text110", "Text98"}, {"text111", "Text99"}, {"text112", "Text100"},
    {"text113", "Text101"}, {"text114", "Text102"}, {"text115", "Text103"}, {"text116", "Text104"},
    {"text117", "Text105"},
};

QString editorOfKey(const QString &key)
{
    for (const auto &k : kKeys)
        if (key == QLatin1String(k[0]))
            return QString::fromLatin1(k[1]);
    return {};
}

} // namespace

// The ZJS cash-on-delivery waybill: its thirty items moved by their own keys and
// the print adjustment, the layout file and its editor, the amount collected, the
// special handling, the dated signature and the customer add window.
class TestZjsdsyd : public WindowTest {
    Q_OBJECT

public:
    TestZjsdsyd() : WindowTest(seedWaybillRecords, registerFixedWindows) {}

    QString iniPath() const { return layoutPath(*p, "zjsdsyd"); }

    // A key's value as the file holds it (the section is read as "Myapp", written as "MyApp").
    QString storedValue(const QString &key) const
    {
        QFile f(iniPath());
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<no file>");
        for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
            if (line.trimmed().startsWith(key + QLatin1Char('=')))
                return line.trimmed().mid(key.size() + 1);
        return QStringLiteral("<no key>");
    }

    void openWithOffsets(const QStringList &lines)
    {
        QVERIFY(writeFile(iniPath(), QStringList{"[Myapp]"} + lines));
        open("zjsdsyd");
    }

private slots:
    void everyItemAtItsPlacePlusItsKeys_data()
    {
        QTest::addColumn<bool>("withKeys");
        QTest::addColumn<QString>("offsetY");
        QTest::addColumn<double>("dy");
        QTest::newRow("no file, no adjustment") << false << "0" << 0.0;
        QTest::newRow("keys, 28.5") << true << "28.5" << 28.0;
        QTest::newRow("keys, 29.5") << true << "29.5" << 30.0;
    }
    void everyItemAtItsPlacePlusItsKeys()
    {
        QFETCH(bool, withKeys);
        QFETCH(QString, offsetY);
        QFETCH(double, dy);
        QVERIFY(seedAdjustment(p->programFolder(), "57", offsetY));
        // Every key a value of its own: its number, negative for the Y keys.
        QStringList lines;
        QHash<QString, double> values;
        for (const auto &k : kKeys) {
            const QString key = QString::fromLatin1(k[0]);
            const double v = key.mid(4).toDouble() * (key == "text57" || key == "text107" ? -1 : 1);
            values[key] = withKeys ? v : 0;
            lines << key + "=" + QString::number(v);
        }
        if (withKeys)
            QVERIFY(writeFile(iniPath(), QStringList{"[Myapp]"} + lines));
        open("zjsdsyd");
        QCOMPARE(qsizetype(fixedSpec(*w).carrier.print.size()), qsizetype(std::size(kPaper)));
        // The paper's places moved by the keys; the adjustment on top.
        PrintTable table;
        for (const KeyedItem &e : kPaper)
            table.append({e.box, e.x + values[e.xKey], e.y + values[e.yKey], e.size});
        expectEveryFieldAt(*p, *w, table, 57, dy);
    }

    // The editor shows each key in millimetres in its own box, locked until "修改(&M)".
    void editorShowsMillimetres()
    {
        openWithOffsets({"text62=114", "text65=-171", "text107=100"});
        QCOMPARE(w->text("Text36"), QString("2"));
        QCOMPARE(w->text("Text39"), QString("-3"));
        QCOMPARE(w->text("Text95"), QString("1.75438596491228"));
        QCOMPARE(w->text("Text28"), QString("0"));
        QVERIFY(!editable(*w, "Text36"));
        click(*w, "Command10");
        QVERIFY(editable(*w, "Text36"));
        // A picker's return locks the editor again; the typed value stays unsaved.
        enter(*w, "Text36", "5");
        roundTripItemPicker();
        QVERIFY(!editable(*w, "Text36"));
        QCOMPARE(w->text("Text36"), QString("5"));
        QCOMPARE(w->text("Text62"), QString("114"));
    }

    // "保存(&S)" with every box empty writes "0" under all 39 keys.
    void saveAllEmptyWritesZeros()
    {
        open("zjsdsyd");
        QVERIFY(!QFile::exists(iniPath()));
        click(*w, "Command10");
        for (const auto &k : kKeys)
            w->setText(k[1], QString());
        click(*w, "Command11");
        QVERIFY(!editable(*w, "Text28"));
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.beginGroup("MyApp");
        QCOMPARE(ini.childKeys().size(), 39);
        for (const auto &k : kKeys)
            QCOMPARE(storedValue(k[0]), QString("0"));
    }

    void saveConverts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("full-width 2") << "0" << "２" << "114";
        QTest::newRow("1.5") << "0" << "1.5" << "85.5";
        QTest::newRow("-3") << "0" << "-3" << "-171";
        QTest::newRow("100 unchanged") << "100" << QString() << "100";
    }
    void saveConverts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        openWithOffsets({"text62=" + stored});
        click(*w, "Command10");
        if (!typed.isNull())
            enter(*w, editorOfKey("text62"), typed);
        click(*w, "Command11");
        QCOMPARE(storedValue("text62"), saved);
        QCOMPARE(w->text("Text62"), saved);
        // The next opening reads it back.
        w.reset();
        open("zjsdsyd");
        QCOMPARE(w->text("Text62"), saved);
    }

    // One key moves a whole row: "text107" moves all four special-handling marks,
    // "text56" both names.
    void sharedKeysMoveTheirRows()
    {
        openWithOffsets({"text107=57", "text56=114"});
        press("Check2");
        const QList<PrintRecord> texts = printOnce();
        for (const KeyedItem &e : kPaper) {
            const QString box = QString::fromLatin1(e.box);
            if ((QLatin1String(e.yKey) != "text107" && QLatin1String(e.xKey) != "text56") || w->text(box).isEmpty())
                continue;
            const PrintRecord *r = nullptr;
            for (const PrintRecord &t : texts)
                if (t.text == w->text(box) && t.x == e.x + (QLatin1String(e.xKey) == "text56" ? 114 : 0))
                    r = &t;
            QVERIFY2(r, e.box);
            QCOMPARE(r->y, e.y + (QLatin1String(e.yKey) == "text107" ? 57 : 0));
        }
    }

    // A write that fails is reported; the holders keep the new value.
    void failedSaveIsReported()
    {
        open("zjsdsyd");
        QVERIFY(QDir().mkpath(iniPath())); // a folder where the file should be
        click(*w, "Command10");
        enter(*w, "Text28", "2");
        click(*w, "Command11");
        QVERIFY(p->scripted().last());
        const QString m = p->scripted().last()->message.text;
        QVERIFY2(m.startsWith("打印位置没有保存：设置文件") && m.contains("无法写入"), qPrintable(m));
        // The print goes on with what is stored; the editor stays open for a retry.
        QCOMPARE(w->text("Text56"), QString("0"));
        QVERIFY(editable(*w, "Text28"));
    }

    // What is no number of millimetres within half a metre is refused at the save,
    // naming the row and the range; nothing is written.
    void typedNonsenseRefused()
    {
        openWithOffsets({"text62=57"});
        click(*w, "Command10");
        enter(*w, editorOfKey("text62"), "2abc");
        click(*w, "Command11");
        QVERIFY(p->scripted().last());
        QVERIFY2(p->scripted().last()->message.text.contains("须填 -500 到 500 之间的数（毫米）"),
                 qPrintable(p->scripted().last()->message.text));
        QCOMPARE(storedValue("text62"), QString("57"));
        QCOMPARE(w->text("Text62"), QString("57"));
    }

    // "确定": the Chinese currency form whatever the locale.
    void codAmountFormat_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1234.5") << "1234.5" << "¥1,234.50";
        QTest::newRow("blanks") << " 8 " << "¥8.00";
        QTest::newRow("zero") << "0" << "¥0.00";
        QTest::newRow("million") << "1234567.89" << "¥1,234,567.89";
        QTest::newRow("full-width") << "１２．５" << "¥12.50";
        QTest::newRow("empty") << "" << "";
    }
    void codAmountFormat()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        open("zjsdsyd");
        w->setText("Text48", "old");
        enter(*w, "Text15", typed);
        click(*w, "Command9");
        QLocale::setDefault(before);
        QCOMPARE(w->text("Text48"), shown);
        QVERIFY(p->scripted().shown.isEmpty());
    }

    void codAmountRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("abc") << "abc";
        QTest::newRow("-5") << "-5";
        QTest::newRow("12元") << "12元";
        QTest::newRow("three decimals") << "1234567.891";
    }
    void codAmountRefused()
    {
        QFETCH(QString, typed);
        open("zjsdsyd");
        click(*w, "Command9"); // an empty amount is accepted
        enter(*w, "Text15", "10");
        click(*w, "Command9");
        QCOMPARE(w->text("Text48"), QString("¥10.00"));
        enter(*w, "Text15", typed);
        click(*w, "Command9");
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().last()->message.text, numberRefusal("代收款", moneyAmount));
        QCOMPARE(p->scripted().last()->message.title, QString("信息提示"));
        QCOMPARE(focusName(*w), QString("Text15"));
        QCOMPARE(w->text("Text48"), QString("¥10.00"));
        // Nor does the print go on.
        p->recorder().clear();
        click(*w, "Command3");
        QCOMPARE(p->scripted().shown.size(), 2);
        QVERIFY(p->recorder().texts().isEmpty());
    }

    // The print formats an amount typed since the last "确定"; otherwise Text48 prints
    // as it stands, typed or not.
    void codAmountAtPrint()
    {
        open("zjsdsyd");
        enter(*w, "Text15", "20");
        click(*w, "Command9");
        enter(*w, "Text15", "35.5");
        QCOMPARE(printedAt(*w, printOnce(), "Text48"), QString("¥35.50"));
        QCOMPARE(w->text("Text48"), QString("¥35.50"));
        enter(*w, "Text48", "叁拾伍元");
        QCOMPARE(printedAt(*w, printOnce(), "Text48"), QString("叁拾伍元"));
        // Enter in the amount only moves to "确定".
        w->box("Text15")->setFocus();
        QTest::keyClick(w->box("Text15"), Qt::Key_Return);
        QCOMPARE(focusName(*w), QString("Command9"));
        QCOMPARE(w->text("Text48"), QString("叁拾伍元"));
    }

    // Special handling: at most one, the marks as the table says, cleared at every
    // activation.
    void specialHandling_data()
    {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("不许开箱验货") << "Check1" << QStringList{"√", " ", " ", " "};
        QTest::newRow("可验货但不可开内包装") << "Check2" << QStringList{"", "√ ", " ", " "};
        QTest::newRow("可开内包装禁止试用") << "Check3" << QStringList{"", " ", "√ ", " "};
        QTest::newRow("可开箱和试用") << "Check4" << QStringList{"", " ", " ", "√ "};
    }
    void specialHandling()
    {
        QFETCH(QString, check);
        QFETCH(QStringList, marks);
        const QStringList boxes = {"Text90", "Text91", "Text92", "Text93"};
        const QStringList checks = {"Check1", "Check2", "Check3", "Check4"};
        open("zjsdsyd");
        for (const QString &b : boxes)
            QCOMPARE(w->text(b), QString());
        press(checks[(checks.indexOf(check) + 1) % 4]); // another one first
        press(check);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(isChecked(*w, checks[i]), checks[i] == check);
            QCOMPARE(w->text(boxes[i]), marks[i]);
        }
        // Unticking by hand empties its own mark only.
        press(check);
        QCOMPARE(w->text(boxes[checks.indexOf(check)]), QString());
        press(check);
        press("Option7");
        roundTripItemPicker();
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!isChecked(*w, checks[i]));
            QCOMPARE(w->text(boxes[i]), QString());
        }
        QVERIFY(isChecked(*w, "Option8"));
        QCOMPARE(w->text("Text20"), QString("√"));
        QCOMPARE(w->text("Text14"), QString());
    }

    // The payment shown is the payment printed; the signature switch leaves it.
    void paymentThroughTheSignatureSwitch()
    {
        open("zjsdsyd");
        press("Option7");
        press("Option4");
        QVERIFY(isChecked(*w, "Option7"));
        const QList<PrintRecord> texts = printOnce();
        QCOMPARE(printedAt(*w, texts, "Text14"), QString("√"));
        QCOMPARE(printedAt(*w, texts, "Text20"), QString("<nothing>"));
    }

    // The signature with year, month, day and hour, switched together; off holds
    // through a picker.
    void datedSignature()
    {
        open("zjsdsyd");
        const QStringList stamp = {"Text86", "Text87", "Text88", "Text89"};
        const QStringList now = {"2015", "12", "6", "14"};
        QCOMPARE(w->text("Text21"), kSender.lxr);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w->text(stamp[i]), now[i]);
        QCOMPARE(w->toggle("Option4")->text(), QString("不打印签名与时间"));
        press("Option4");
        p->fixedClock().time = QDateTime(QDate(2026, 1, 5), QTime(9, 30));
        roundTripItemPicker();
        QCOMPARE(w->text("Text21"), QString());
        for (const QString &b : stamp)
            QCOMPARE(w->text(b), QString());
        press("Option3");
        QCOMPARE(w->text("Text21"), kSender.lxr);
        const QStringList later = {"2026", "1", "5", "9"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w->text(stamp[i]), later[i]);
    }

    // "添加新客户(&A)": the customer added there is listed on return.
    void addedCustomerListed()
    {
        if (!WindowRegistry::program().has("khsz1"))
            WindowRegistry::program().add<khsz1>(QStringLiteral("khsz1"));
        open("zjsdsyd");
        const QStringList valid = {"新客户有限公司", "010", "66668888", "北京路1号", "北京市", "海淀区", "李四",
                                   "66668889",       "13800138000", "1", "0", "0", "0", "8", "5", "a@b.cn",
                                   "备注", "中国"};
        p->modalScript().actions.push_back([&](QDialog *d) {
            auto *add = qobject_cast<FormWindow *>(d);
            QVERIFY(add);
            for (int i = 0; i < valid.size(); ++i)
                add->setText(QStringLiteral("Text1_%1").arg(i), valid[i]);
            click(*add, "Command1");
            d->accept();
        });
        QCOMPARE(w->button("Command8")->text(), QString("添加新客户(&A)"));
        click(*w, "Command8");
        settle();
        QCOMPARE(p->modalScript().opened, QStringList{"khsz1"});
        QCOMPARE(customersOf(*w).recordCount(), kCustomers.size() + 1);
        enter(*w, "Text18", "新客户");
        click(*w, "Command5");
        QCOMPARE(w->text("Text25"), QString("新客户有限公司"));
    }

    void opensFromTheMainWindowTab()
    {
        open("zjsdsyd");
        QCOMPARE(w->windowTitle(), QString("宅急送代收运单"));
        auto *tabs = qobject_cast<QTabWidget *>(w->control("SSTab1"));
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QString("宅急送代收运单打印"));
        QCOMPARE(tabs->tabText(1), QString("宅急送代收运单打印位置调整"));
        QCOMPARE(w->text("Text24"), QString("021--55554444"));
        QCOMPARE(w->text("Text13"), QString("021"));
        QCOMPARE(focusName(*w), QString("Text18"));
    }
};

QTEST_MAIN(TestZjsdsyd)
#include "test_zjsdsyd.moc"

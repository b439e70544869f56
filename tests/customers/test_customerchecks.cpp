// The customer record's checks, run through both windows that store a customer:
// the add window (its own titles) and the manage window (one title, two
// messages worded its own way).
#include "customers/khsz1.h"
#include "customers/khsz2.h"
#include "recordwindowfixture.h"

using namespace mq;
using namespace mq::test;

enum class CheckKind { Required, TooLong, Ask };
Q_DECLARE_METATYPE(CheckKind)

namespace {

const QString kAdd = QStringLiteral("khsz1"), kManage = QStringLiteral("khsz2");

// A complete, valid customer by field.
const QList<QPair<QString, QString>> kValid = {
    {"gsmc", "测试公司"}, {"dhqh", "010"},     {"dh", "66668888"},   {"dzh", "北京路1号"}, {"sheng", "北京市"},
    {"shi", "海淀区"},    {"lxr", "李四"},     {"chzh", "66668889"}, {"sj", "13800138000"}, {"yb1", "1"},
    {"yb2", "0"},         {"yb3", "0"},        {"yb4", "0"},         {"yb5", "8"},          {"yb6", "5"},
    {"dzyj", "a@b.cn"},   {"bzh", "备注"},     {"dhhqh", "中国"},
};

const QStringList kColumns = {"gsmc", "dhqh", "dh",  "dzh", "sheng", "shi", "lxr",  "chzh", "sj",
                              "yb1",  "yb2",  "yb3", "yb4", "yb5",   "yb6", "dzyj", "bzh",  "dhhqh"};

const QHash<QString, QString> kManageBoxes = {
    {"gsmc", "Text1"},   {"dh", "Text2"},    {"dzh", "Text3"},   {"sheng", "Text4"}, {"shi", "Text5"},
    {"lxr", "Text6"},    {"chzh", "Text7"},  {"yb1", "Text8"},   {"yb2", "Text9"},   {"yb3", "Text10"},
    {"yb4", "Text11"},   {"yb5", "Text12"},  {"yb6", "Text13"},  {"bzh", "Text14"},  {"sj", "Text15"},
    {"dhqh", "Text16"},  {"dzyj", "Text17"}, {"dhhqh", "Text18"},
};

QString boxOf(const QString &window, const QString &field)
{
    if (window == kAdd)
        return QStringLiteral("Text1_%1").arg(kColumns.indexOf(field));
    return kManageBoxes.value(field);
}

QString titleOf(const QString &window, CheckKind kind)
{
    if (window == kManage)
        return QStringLiteral("客户管理,信息提示");
    switch (kind) {
    case CheckKind::Required:
        return QStringLiteral("客户添加");
    case CheckKind::TooLong:
        return QStringLiteral("客户添加,信息提示");
    case CheckKind::Ask:
        break;
    }
    return QStringLiteral("警告");
}

// Six characters outside the Basic Multilingual Plane: twelve UTF-16 code units.
QString astral(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QString::fromUcs4(U"\U00020000", 1);
    return s;
}

} // namespace

class TestCustomerChecks : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<FormWindow> w;

    void open(const QString &window)
    {
        if (window == kAdd) {
            w = std::make_unique<khsz1>(*p);
        } else {
            w = std::make_unique<khsz2>(*p);
        }
        w->show();
        QCoreApplication::processEvents();
        if (window == kManage)
            click(*w, "Command1");
    }
    void fillValid(const QString &window)
    {
        for (const auto &[field, value] : kValid)
            w->setText(boxOf(window, field), value);
    }
    QStringList stored() { return fieldColumn(p->programFolder(), "khb", "gsmc"); }

private slots:
    void init() { p = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        w.reset();
        p.reset();
    }

    void checks_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<CheckKind>("kind");
        QTest::addColumn<QString>("boxAfter"); // what the box holds after the message

        struct Case {
            const char *name;
            const char *field;
            QString value;
            QString text;
            QString manageText; // the manage window's own words, when they differ
            CheckKind kind;
        };
        const QList<Case> cases = {
            {"post digit 1 empty", "yb1", "", "请输入邮编", {}, CheckKind::Required},
            {"post digit 3 two chars", "yb3", "12", "邮编3不能大于1个字", {}, CheckKind::TooLong},
            {"post digit 5 two chars", "yb5", "12", "邮编5不能大于1个字", {}, CheckKind::TooLong},
            {"post digit 6 two chars", "yb6", "12", "邮编6不能大于1个字", "邮编不能大于1个字", CheckKind::TooLong},
            {"post digit 6 empty", "yb6", "", "请输入邮编", {}, CheckKind::Required},
            {"address empty", "dzh", "", "请输入地址", {}, CheckKind::Required},
            {"address 51", "dzh", QString(51, QChar(0x8DEF)), "地址不能大于50个字", "公司地址不能大于50个字", CheckKind::TooLong},
            {"company empty", "gsmc", "", "请输入公司名称", {}, CheckKind::Required},
            {"company 51", "gsmc", QString(51, QChar(0x516C)), "公司名称不能大于50个字", {}, CheckKind::TooLong},
            {"contact empty", "lxr", "", "请输入联系人", {}, CheckKind::Required},
            {"contact 51", "lxr", QString(51, 'a'), "联系人不能大于50个字", {}, CheckKind::TooLong},
            {"area code empty", "dhqh", "", "请输入电话区号", {}, CheckKind::Required},
            {"area code 11", "dhqh", QString(11, '0'), "电话区号不能大于10个字", {}, CheckKind::TooLong},
            {"area code 6 astral", "dhqh", astral(6), "电话区号不能大于10个字", {}, CheckKind::TooLong},
            {"phone empty", "dh", "", "请输入电话", {}, CheckKind::Required},
            {"phone 21", "dh", QString(21, '6'), "电话不能大于20个字", {}, CheckKind::TooLong},
            {"province empty", "sheng", "", "请输入省/市", {}, CheckKind::Required},
            {"province 26", "sheng", QString(26, 'x'), "省/市不能大于25个字", {}, CheckKind::TooLong},
            {"city empty", "shi", "", "请输入市/县", {}, CheckKind::Required},
            {"city 26", "shi", QString(26, 'x'), "市/县不能大于25个字", {}, CheckKind::TooLong},
            {"fax 21", "chzh", QString(21, '1'), "传真不能大于20个字", {}, CheckKind::TooLong},
            {"fax empty", "chzh", "", "传真暂不输入？", {}, CheckKind::Ask},
            {"mobile 16", "sj", QString(16, '1'), "手机不能大于15个字", {}, CheckKind::TooLong},
            {"mobile empty", "sj", "", "手机暂不输入？", {}, CheckKind::Ask},
            {"e-mail 51", "dzyj", QString(51, 'e'), "电子邮件不能大于50个字", {}, CheckKind::TooLong},
            {"e-mail empty", "dzyj", "", "电子邮件暂不输入？", {}, CheckKind::Ask},
            {"remarks empty", "bzh", "", "备注暂不输入？", {}, CheckKind::Ask},
            {"country 31", "dhhqh", QString(31, 'c'), "国家不能大于30个字", {}, CheckKind::TooLong},
            {"country empty", "dhhqh", "", "国家暂不输入？", {}, CheckKind::Ask},
        };
        for (const QString &window : {kAdd, kManage}) {
            for (const Case &c : cases) {
                const QString text = window == kManage && !c.manageText.isEmpty() ? c.manageText : c.text;
                const QString after = c.kind == CheckKind::Ask ? QStringLiteral("暂无") : c.value;
                QTest::addRow("%s: %s", qPrintable(window), c.name)
                    << window << QString::fromLatin1(c.field) << c.value << text << c.kind << after;
            }
        }
    }

    void checks()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, text);
        QFETCH(CheckKind, kind);
        QFETCH(QString, boxAfter);
        open(window);
        const QStringList before = stored();
        fillValid(window);
        w->setText(boxOf(window, field), value);
        p->scripted().answers = {MsgResult::Yes};
        click(*w, window == kAdd ? "Command1" : "Command4");

        QCOMPARE(p->scripted().shown.size(), 1);
        const Message m = lastMessage(*p);
        QCOMPARE(m.text, text);
        QCOMPARE(m.title, titleOf(window, kind));
        if (kind == CheckKind::Ask) {
            QCOMPARE(m.icon, MsgIcon::Question);
            QCOMPARE(m.buttons, MsgButtons::YesNo);
            QCOMPARE(m.defaultButton, MsgResult::Yes);
        } else {
            QCOMPARE(m.icon, MsgIcon::Information);
            QCOMPARE(m.buttons, MsgButtons::Ok);
            QCOMPARE(w->focusWidget(), w->box(boxOf(window, field)));
        }
        QCOMPARE(w->text(boxOf(window, field)), boxAfter);
        QCOMPARE(stored(), before); // nothing written
    }

    void limitsAdmitTheirLength_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("add") << kAdd;
        QTest::newRow("manage") << kManage;
    }

    void limitsAdmitTheirLength()
    {
        QFETCH(QString, window);
        open(window);
        fillValid(window);
        w->setText(boxOf(window, "dzh"), QString(50, QChar(0x8DEF)));
        w->setText(boxOf(window, "gsmc"), QString(50, QChar(0x516C)));
        w->setText(boxOf(window, "dhqh"), astral(5)); // ten code units
        w->setText(boxOf(window, "sj"), QString(15, '1'));
        w->setText(boxOf(window, "dhhqh"), QString(30, 'c'));
        w->setText(boxOf(window, "bzh"), QString(300, QChar(0x5907))); // remarks have no limit
        w->setText(boxOf(window, "lxr"), " ");                          // a blank is not empty
        click(*w, window == kAdd ? "Command1" : "Command4");
        QVERIFY(p->scripted().shown.isEmpty());
        QVERIFY(stored().contains(QString(50, QChar(0x516C))));
    }

    void allEmptyAsksForThePostCodeFirst_data() { limitsAdmitTheirLength_data(); }

    void allEmptyAsksForThePostCodeFirst()
    {
        QFETCH(QString, window);
        open(window);
        for (const auto &[field, value] : kValid)
            w->setText(boxOf(window, field), QString());
        click(*w, window == kAdd ? "Command1" : "Command4");
        QCOMPARE(lastMessage(*p).text, QString("请输入邮编"));
        QCOMPARE(w->focusWidget(), w->box(boxOf(window, "yb1")));
    }

    void optionalQuestionsComeInOrderThenTheRecordIsStored_data() { limitsAdmitTheirLength_data(); }

    void optionalQuestionsComeInOrderThenTheRecordIsStored()
    {
        QFETCH(QString, window);
        open(window);
        fillValid(window);
        const QStringList optional = {"chzh", "sj", "dzyj", "bzh", "dhhqh"};
        for (const QString &f : optional)
            w->setText(boxOf(window, f), QString());
        const QString save = window == kAdd ? "Command1" : "Command4";
        QStringList asked;
        for (int i = 0; i < optional.size(); ++i) {
            p->scripted().answers = {MsgResult::Yes};
            click(*w, save);
            asked << lastMessage(*p).text;
        }
        QCOMPARE(asked, (QStringList{"传真暂不输入？", "手机暂不输入？", "电子邮件暂不输入？", "备注暂不输入？",
                                     "国家暂不输入？"}));
        click(*w, save);
        QCOMPARE(p->scripted().shown.size(), optional.size()); // the sixth press stored
        for (const QString &f : optional)
            QVERIFY(fieldColumn(p->programFolder(), "khb", f).contains("暂无"));
    }

    void answeringNoKeepsTheBoxEmpty_data() { limitsAdmitTheirLength_data(); }

    void answeringNoKeepsTheBoxEmpty()
    {
        QFETCH(QString, window);
        open(window);
        fillValid(window);
        w->setText(boxOf(window, "sj"), QString());
        const QString save = window == kAdd ? "Command1" : "Command4";
        for (int press = 0; press < 2; ++press) {
            p->scripted().answers = {MsgResult::No};
            click(*w, save);
            QCOMPARE(lastMessage(*p).text, QString("手机暂不输入？"));
            QCOMPARE(w->text(boxOf(window, "sj")), QString());
            QCOMPARE(w->focusWidget(), w->box(boxOf(window, "sj")));
        }
    }
};

QTEST_MAIN(TestCustomerChecks)
#include "test_customerchecks.moc"

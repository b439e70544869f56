#include "records/databasefiles.h"
#include "records/database.h"
#include "records/view.h"
#include "support/windows/windowfixture.h"
#include <QDir>
#include <QHash>
#include <QList>

using namespace mq;
using namespace mq::test;

namespace {

// What the user types into one box of a record window, and the field it is stored in.
struct Typed {
    const char *box;
    const char *field;
    QString text;
};

// Every box of each record window, filled with a record that passes the window's checks.
const QHash<QString, QList<Typed>> &typedRecords()
{
    static const QHash<QString, QList<Typed>> records = {
        {"khsz2",
         {{"Text1", "gsmc", "北京科技有限公司"}, {"Text2", "dh", "66668888"},  {"Text3", "dzh", "北京路1号"},
          {"Text4", "sheng", "北京市"},          {"Text5", "shi", "海淀区"},    {"Text6", "lxr", "李四"},
          {"Text7", "chzh", "66668889"},         {"Text8", "yb1", "1"},        {"Text9", "yb2", "0"},
          {"Text10", "yb3", "0"},                {"Text11", "yb4", "0"},       {"Text12", "yb5", "8"},
          {"Text13", "yb6", "5"},                {"Text14", "bzh", "备注"},    {"Text15", "sj", "13800138000"},
          {"Text16", "dhqh", "010"},             {"Text17", "dzyj", "a@b.cn"}, {"Text18", "dhhqh", "中国"}}},
        {"bssz",
         {{"Text1", "gsmc", "测试公司"}, {"Text2", "dzh", "北京路1号"},   {"Text3", "dh", "66668888"},
          {"Text4", "hp", "北京市"},    {"Text5", "hc", "海淀区"},      {"Text6", "chzh", "66668889"},
          {"Text7", "lxr", "李四"},     {"Text8", "sj", "13800138000"}, {"Text9", "yb1", "1"},
          {"Text10", "yb2", "0"},       {"Text11", "yb3", "0"},         {"Text12", "yb4", "0"},
          {"Text13", "yb5", "2"},       {"Text14", "yb6", "2"},         {"Text15", "bzh", "备注"},
          {"Text16", "dhqh", "010"},    {"Text17", "dzyj", "a@b.cn"},   {"Text18", "dhhqh", "中国"}}},
        {"njsz2", {{"Text1", "njmc", "新的内件名称"}}},
    };
    return records;
}

const QHash<QString, QString> kTables = {{"khsz2", "khb"}, {"bssz", "bssz"}, {"njsz2", "njmc"}};

// The first row of a table as the file holds it now.
QString storedField(const QString &folder, const QString &table, const QString &field)
{
    View v(folder, DbFile::Main, table);
    return v.hasCurrent() ? v.field(field) : QStringLiteral("(no row)");
}

} // namespace

// The record windows saving while another program holds the database: the user
// is told why, the row in the file is unchanged, and every box keeps what was
// typed, still open for editing; once the other program let go, the same save
// goes through.
class TestRefusedRecordSave : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<FormWindow> w;

private slots:
    void init() { p = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        w.reset();
        Database::closeAll();
        p.reset();
    }

    void refusedSaveKeepsTheTyping_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("begin");
        for (const char *form : {"khsz2", "bssz", "njsz2"})
            for (const char *begin : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"})
                QTest::addRow("%s, %s", form, begin) << form << begin;
    }
    void refusedSaveKeepsTheTyping()
    {
        QFETCH(QString, form);
        QFETCH(QString, begin);
        const QString folder = p->programFolder();
        const QString path = Database::path(folder, DbFile::Main);
        const QString table = kTables.value(form);
        const QList<Typed> &typed = typedRecords().value(form);
        QVERIFY(!typed.isEmpty());

        w = openWindow(*p, form);
        QVERIFY(w);
        const int toldBefore = p->scripted().shown.size();
        const QString firstField = QString::fromLatin1(typed.first().field);
        const QString storedBefore = storedField(folder, table, firstField);
        QCOMPARE(w->text(QString::fromLatin1(typed.first().box)), storedBefore);

        click(*w, "Command1"); // 修改(&M)
        for (const Typed &t : typed)
            enter(*w, QString::fromLatin1(t.box), t.text);

        const QByteArray bytesBefore = fileBytes(path);
        {
            Holder other(path, begin);
            QVERIFY(other.held());
            click(*w, "Command4"); // 保存(&S)
        }

        QCOMPARE(p->scripted().shown.size(), toldBefore + 1);
        const ShownMessage *told = p->scripted().last();
        QVERIFY(told);
        QCOMPARE(told->message.text, QStringLiteral("数据未能保存：数据库文件 %1 正被其他程序使用，请稍后再试。")
                                         .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(told->message.icon, MsgIcon::Critical);
        QCOMPARE(fileBytes(path), bytesBefore);
        QCOMPARE(storedField(folder, table, firstField), storedBefore);
        for (const Typed &t : typed) {
            const QString box = QString::fromLatin1(t.box);
            QVERIFY2(w->text(box) == t.text, qPrintable(box + ": " + w->text(box)));
            QVERIFY2(editable(*w, box), qPrintable(box));
        }
        QVERIFY(!enabled(*w, "Command1")); // still editing: 修改 waits for the save
        QVERIFY(enabled(*w, "Command4"));

        // The other program is done: the same 保存 goes through.
        click(*w, "Command4");
        QCOMPARE(p->scripted().shown.size(), toldBefore + 1);
        for (const Typed &t : typed) {
            QCOMPARE(storedField(folder, table, QString::fromLatin1(t.field)), t.text);
            QVERIFY(locked(*w, QString::fromLatin1(t.box)));
        }
        QVERIFY(enabled(*w, "Command1"));
    }
};

QTEST_MAIN(TestRefusedRecordSave)
#include "test_refused_record_save.moc"

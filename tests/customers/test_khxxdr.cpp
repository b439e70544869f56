#include "customers/khxxdr.h"
#include "customers/pinyin.h"
#include "customers/workbookfixtures.h"
#include "records/database.h"
#include "records/view.h"
#include "support/windowtest.h"
#include "ui/datagrid.h"

#include <QSqlQuery>
#include <QTemporaryDir>

using namespace mq;
using namespace mq::test;

namespace {

const QString kTitle = QStringLiteral("客户导入");

// The fields 1 to 17 of a complete workbook row as make_workbooks.py writes it.
QStringList completeRow(const QString &company, const QString &initials, QList<QPair<int, QString>> changes = {})
{
    QStringList f = {company, "010", "62751234", "海淀区颐和园路5号", "北京市", "海淀区", "张三", "62751235",
                     "13912345678", "1", "0", "0", "8", "7", "1", "zs@example.com", "老客户", "中国", initials};
    for (const auto &[field, value] : changes)
        f[field] = value;
    return f;
}

QStringList postCode(QStringList f, const QString &digits)
{
    for (int i = 0; i < 6; ++i)
        f[9 + i] = i < digits.size() ? digits.mid(i, 1) : QStringLiteral("无");
    return f;
}

} // namespace

class TestKhxxdr : public QObject {
    Q_OBJECT

    QTemporaryDir fixtures;
    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<khxxdr> w;

    QString fixture(const QString &name) const { return fixtures.filePath(name); }

    // Opens the window on the given workbook (none: no "khb.xls") and lets it activate.
    void open(const QString &workbook)
    {
        if (!workbook.isEmpty())
            QVERIFY(placeWorkbook(fixture(workbook), p->programFolder()));
        w = std::make_unique<khxxdr>(*p);
        w->show();
        QCoreApplication::processEvents();
    }

    QList<QStringList> book() const
    {
        View v(p->programFolder(), DbFile::Main, "khb");
        QList<QStringList> rows;
        for (int r = 0; r < v.recordCount(); ++r) {
            QStringList fields;
            for (int c = 0; c < v.columns().size(); ++c)
                fields << v.rowField(r, c);
            rows << fields;
        }
        return rows;
    }

    const ShownMessage *last() const { return p->scripted().last(); }

private slots:
    void initTestCase()
    {
        QVERIFY(fixtures.isValid());
        const QString error = makeWorkbooks(fixtures.path());
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void init() { p = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        w.reset();
        p.reset();
    }

    void opensWithCustomersAndFocusOnExit()
    {
        open("one.xls");
        QCOMPARE(w->objectName(), QString("khxxdr"));
        QCOMPARE(w->windowTitle(), QString("客户信息导入"));
        QCOMPARE(w->text("Command4"), QString("开始导入(&D)"));
        QCOMPARE(w->text("Command1"), QString("退出(&X)"));
        auto *grid = w->findChild<DataGrid *>("DataGrid1");
        QVERIFY(grid);
        QStringList headers;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            headers << grid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"客户名称", "地址", "联系人", "省/市", "市/县"}));
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(w->focusWidget(), w->button("Command1"));
        QVERIFY(p->scripted().shown.isEmpty());
        QVERIFY(!w->box("Text1_0")->isVisible()); // the work record is hidden
    }

    void workRecordHoldsTheFirstRow()
    {
        open("mixed.xls");
        QCOMPARE(w->text("Text1_0"), QString("北京大学"));
        QCOMPARE(w->text("Text1_1"), QString("10"));
        QCOMPARE(w->text("Text1_2"), QString("13800138000"));
        QCOMPARE(w->text("Text1_7"), QString("12.5"));
        QCOMPARE(w->text("Text3"), QString("100871"));
        QCOMPARE(w->text("Text1_17"), QString("中国"));
    }

    void importsEveryRow_data()
    {
        QTest::addColumn<int>("position"); // in the customer book after the import
        QTest::addColumn<QStringList>("fields");
        const QString no = "无";
        QTest::newRow("row 2: number cells as their digits")
            << 1 << postCode(completeRow("北京大学", "BJDX", {{1, "10"}, {2, "13800138000"}, {7, "12.5"}, {8, "13800138000"}}),
                             "100871");
        QStringList onlyCompany(19, no);
        onlyCompany[0] = "上海有限公司";
        onlyCompany[18] = "SHYXGS";
        QTest::newRow("row 3: only the company") << 2 << onlyCompany;
        QStringList noCompany(19, no);
        noCompany[0] = "";
        noCompany[1] = "021";
        noCompany[2] = "12345678";
        noCompany[18] = "";
        QTest::newRow("row 4: no company") << 3 << noCompany;
        QTest::newRow("row 5: post code of 4") << 4 << postCode(completeRow("四位邮编公司", "SWYBGS"), "1234");
        QTest::newRow("row 6: post code of 7") << 5 << postCode(completeRow("七位邮编公司", "QWYBGS"), "123456");
        QTest::newRow("row 7: empty post code") << 6 << postCode(completeRow("无邮编公司", "WYBGS"), "");
        // rows 8 and 9 are empty and left out
        QTest::newRow("row 10: blanks kept") << 7 << postCode(completeRow("空格公司", "KGGS", {{6, "   "}}), "  ");
        QTest::newRow("row 11: a company of the book") << 8 << completeRow("示例客户（可删除）", "SLKH0KSC0");
        QTest::newRow("row 12: a company repeated") << 9 << completeRow("北京大学", "BJDX");
        QStringList atLimits = completeRow(QString(50, QChar(u'长')), QString(50, 'C'));
        for (const auto &[field, limit] : QList<QPair<int, int>>{
                 {1, 10}, {2, 20}, {3, 50}, {4, 25}, {5, 25}, {6, 50}, {7, 20}, {8, 15}, {15, 50}, {17, 30}})
            atLimits[field] = QString(limit, '9');
        QTest::newRow("row 13: every value at its limit") << 10 << atLimits;
    }

    void importsEveryRow()
    {
        QFETCH(int, position);
        QFETCH(QStringList, fields);
        open("mixed.xls");
        click(*w, "Command4");
        QVERIFY(last());
        QCOMPARE(last()->message.text, QString("恭喜你，信息已成功导入"));
        const QList<QStringList> rows = book();
        QCOMPARE(rows.size(), 11);
        QCOMPARE(rows[position], fields);
        // The initials are those the add window computes.
        QCOMPARE(rows[position][18], companyInitials(rows[position][0]));
    }

    void emptyCompanyIsLeftUnset()
    {
        open("mixed.xls");
        click(*w, "Command4");
        QSqlQuery q(Database::connection(p->programFolder(), DbFile::Main));
        QVERIFY(q.exec("SELECT count(*) FROM khb WHERE gsmc IS NULL AND gsmczmjc IS NULL AND dhqh = '021'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }

    void successTellsListsAddedAndCloses()
    {
        open("one.xls");
        click(*w, "Command4");
        QCOMPARE(p->scripted().shown.size(), 1);
        const Message &m = last()->message;
        QCOMPARE(m.text, QString("恭喜你，信息已成功导入"));
        QCOMPARE(m.title, kTitle);
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QVERIFY(!w->isVisible());
        // The grid lists what this import added.
        QCOMPARE(w->customers().recordCount(), 1);
        QCOMPARE(w->customers().field("gsmc"), QString("新客户甲"));
        QCOMPARE(book().size(), 2);
        QCOMPARE(w->text("Text1_0"), QString()); // the work record is emptied
    }

    void firstRowAlreadyInBookIsRefused()
    {
        open("duplicate_first.xls");
        QCOMPARE(w->text("Text1_0"), QString("示例客户（可删除）")); // the empty row before it is left out
        for (int press = 1; press <= 2; ++press) {
            click(*w, "Command4");
            QCOMPARE(p->scripted().shown.size(), press);
            const Message &m = last()->message;
            QCOMPARE(m.text, QString("此客户已存在,不能重复导入"));
            QCOMPARE(m.title, kTitle);
            QCOMPARE(m.icon, MsgIcon::Exclamation);
            QCOMPARE(m.buttons, MsgButtons::Ok);
            QVERIFY(w->isVisible());
            QCOMPARE(book().size(), 1);
            QCOMPARE(w->customers().recordCount(), 1); // the whole book again
        }
    }

    void otherCaseOfSheetNameIsRead()
    {
        open("other_case.xls");
        QVERIFY(p->scripted().shown.isEmpty());
        click(*w, "Command4");
        QCOMPARE(last()->message.text, QString("恭喜你，信息已成功导入"));
        QCOMPARE(book().last().first(), QString("新客户丙"));
    }

    void workbookProblems_data()
    {
        QTest::addColumn<QString>("workbook"); // empty: none; "zip": a renamed .xlsx
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("atOpening");
        QTest::newRow("missing") << "" << "找不到客户信息表" << true;
        QTest::newRow("an .xlsx renamed .xls") << "zip" << "不是Excel 97-2003工作簿" << true;
        QTest::newRow("no sheet1") << "no_sheet1.xls" << "没有名为sheet1的工作表" << true;
        QTest::newRow("no customer row") << "header_only.xls" << "khb.xls的sheet1中没有可导入的客户" << false;
    }

    void workbookProblems()
    {
        QFETCH(QString, workbook);
        QFETCH(QString, says);
        QFETCH(bool, atOpening);
        if (workbook == "zip") {
            QFile f(p->filePath("khb.xls"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("PK\x03\x04\x14\x00\x06\x00", 8) + QByteArray(512, '\0'));
            f.close();
            open({});
        } else {
            open(workbook);
        }
        QCOMPARE(p->scripted().shown.size(), atOpening ? 1 : 0);
        click(*w, "Command4");
        QCOMPARE(p->scripted().shown.size(), atOpening ? 2 : 1);
        for (const ShownMessage &s : p->scripted().shown) {
            QVERIFY2(s.message.text.contains(says), qPrintable(s.message.text));
            QCOMPARE(s.message.title, kTitle);
        }
        QVERIFY(w->isVisible());
        QCOMPARE(book().size(), 1);

        // The window stays usable: with a good workbook in place the next press imports.
        QVERIFY(placeWorkbook(fixture("one.xls"), p->programFolder()));
        click(*w, "Command4");
        QCOMPARE(last()->message.text, QString("恭喜你，信息已成功导入"));
        QCOMPARE(book().size(), 2);
    }

    void overLongValueRefused_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        const QList<std::tuple<int, const char *, int>> limits = {
            {0, "A列：公司名称", 50}, {1, "B列：电话区号", 10}, {2, "C列：电话", 20},   {3, "D列：地址", 50},
            {4, "E列：省/市", 25},    {5, "F列：市/县", 25},    {6, "G列：联系人", 50}, {7, "H列：传真", 20},
            {8, "I列：手机", 15},     {10, "K列：电子邮件", 50}, {12, "M列：国家", 30},
        };
        for (const auto &[column, field, limit] : limits)
            QTest::addRow("%s", field) << column
                                       << QStringLiteral("第2行%1不能大于%2个字，没有导入任何客户")
                                              .arg(QString::fromUtf8(field))
                                              .arg(limit);
    }

    void overLongValueRefused()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        open(QStringLiteral("overlong_col%1.xls").arg(column));
        click(*w, "Command4");
        QCOMPARE(last()->message.text, text);
        QCOMPARE(last()->message.title, kTitle);
        QVERIFY(w->isVisible());
        QCOMPARE(book().size(), 1);
    }

    void failureHalfWayStoresNothing()
    {
        open("overlong_row5.xls");
        click(*w, "Command4");
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(last()->message.text, QString("第5行D列：地址不能大于50个字，没有导入任何客户"));
        QCOMPARE(last()->message.icon, MsgIcon::Exclamation);
        QVERIFY(w->isVisible());
        QCOMPARE(book().size(), 1);
        QCOMPARE(w->customers().recordCount(), 1); // the grid lists the book again
        QCOMPARE(w->text("Text1_0"), QString("好客户一")); // still on the first row
    }

    void failedWriteStoresNothing()
    {
        open("mixed.xls");
        // A trigger that refuses the fourth customer of the workbook.
        QSqlQuery q(Database::connection(p->programFolder(), DbFile::Main));
        QVERIFY(q.exec("CREATE TRIGGER refuse BEFORE INSERT ON khb WHEN NEW.gsmc = '四位邮编公司' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        click(*w, "Command4");
        QVERIFY(last()->message.text.startsWith("第5行无法存入客户表"));
        QVERIFY(last()->message.text.endsWith("没有导入任何客户"));
        QCOMPARE(book().size(), 1);
        QVERIFY(w->isVisible());
    }

    void exitCloses()
    {
        open("one.xls");
        click(*w, "Command1");
        QVERIFY(!w->isVisible());
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(book().size(), 1);
    }
};

QTEST_MAIN(TestKhxxdr)
#include "test_khxxdr.moc"

/*
 * Drives the customer import window with real .xls workbooks and checks the messages it shows and
 * the rows it leaves in the table khb. The workbooks are made once for the run, while each test
 * gets a new platform. A typical test puts one workbook in place through open(), presses Command4
 * and compares book() with rows of 19 fields built by completeRow(), postCode() or stored(). A new
 * book already holds one sample customer, so the first imported customer stands at index 1.
 * Refusals are checked for the whole workbook: one bad row must keep out the good rows before it
 * as well.
 */
#include "customers/khxxdr.h"
#include "customers/pinyin.h"
#include "customers/workbookfixtures.h"
#include "records/database.h"
#include "records/view.h"
#include "support/windowtest.h"
#include "ui/datagrid.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace mq;
using namespace mq::test;

namespace {

const QString kTitle = QStringLiteral("客户导入");

// The fields 1 to 17 of a complete workbook row as make_workbooks.py writes it.
QStringList completeRow(const QString &company, const QString &initials, QList<QPair<int, QString>> changes = {})
{
    // Positions in this list are the field numbers used throughout: 0 is the company, 9 to 14 are
    // the six post code digits, 15 the e-mail, 16 the note, 17 the country and 18 the initials. A
    // workbook has the post code in one cell, so its columns after that cell stand five lower: the
    // e-mail is column 10 there and field 15 here.
    QStringList f = {company, "010", "62751234", "海淀区颐和园路5号", "北京市", "海淀区", "张三", "62751235",
                     "13912345678", "1", "0", "0", "8", "7", "1", "zs@example.com", "老客户", "中国", initials};
    // Changes are applied last and by field number, so a key from 0 to 18 can replace any default,
    // the initials included.
    for (const auto &[field, value] : changes)
        f[field] = value;
    return f;
}

// Spreads a post code over fields 9 to 14, one character each. Missing places get 无 and characters
// past the sixth are dropped: "1234" gives 1, 2, 3, 4, 无, 无. The list must already reach field 14,
// because the fields are assigned and not appended.
QStringList postCode(QStringList f, const QString &digits)
{
    for (int i = 0; i < 6; ++i)
        f[9 + i] = i < digits.size() ? digits.mid(i, 1) : QStringLiteral("无");
    return f;
}

// The customer that a workbook row becomes, from its 13 cells as the clerk sees
// them in the spreadsheet program.
QStringList stored(const QStringList &cells)
{
    QStringList f = cells.mid(0, 9);
    // Six empty places are appended first so that postCode() has fields 9 to 14 to write to. With
    // the nine cells before them and the three cells and the initials after them, the row comes to
    // 19 fields.
    f = postCode(f + QStringList(6), cells[9]);
    f << cells[10] << cells[11] << cells[12];
    // Starts at 1 because an empty company stays empty instead of becoming 无.
    for (int i = 1; i < f.size(); ++i)
        if (f[i].isEmpty())
            f[i] = QStringLiteral("无");
    return f << companyInitials(cells[0]);
}

// The note of the workbooks in tests/customers/real: 5,000 Chinese characters.
QString realLongNote()
{
    QString note;
    // The step of 7 wraps at 20000: i = 2857 gives 19999 and i = 2858 gives 6. The highest code is
    // therefore 0x4E00 + 19999 = 0x9C1F, still inside the block of common Chinese characters.
    for (int i = 0; i < 5000; ++i)
        note += QChar(char16_t(0x4E00 + (i * 7) % 20000));
    return note;
}

} // namespace

class TestKhxxdr : public QObject {
    Q_OBJECT

    QTemporaryDir fixtures;
    // Declared before the window that is built on it, so that it is also destroyed after the
    // window.
    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<khxxdr> w;

    QString fixture(const QString &name) const { return fixtures.filePath(name); }

    // Opens the window on the given workbook (none: no "khb.xls") and lets it activate.
    void open(const QString &workbook)
    {
        // QVERIFY leaves the function with a plain return, which is why the helpers that use it
        // return void.
        if (!workbook.isEmpty())
            QVERIFY(placeWorkbook(fixture(workbook), p->programFolder()));
        w = std::make_unique<khxxdr>(*p);
        w->show();
        // Without this the queued activation would not have run, and the tests could not rely on
        // the work record or on messages shown at opening as soon as open() returns.
        QCoreApplication::processEvents();
    }

    // Reads the whole customer table through a view of its own, opened anew at each call. It
    // therefore shows what the database holds and not what the window currently lists. Index 0 is
    // the sample customer unless a test changes the book.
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

    // Null as long as no message has been shown, so tests that cannot be sure of one check the
    // pointer first.
    const ShownMessage *last() const { return p->scripted().last(); }

    // Gives an empty array when the file cannot be opened; callers have to rule that out before
    // comparing two results.
    QByteArray databaseBytes() const
    {
        QFile f(Database::path(p->programFolder(), DbFile::Main));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Opens the window on `workbook`, presses import and checks that the one
    // message names `says`, the window stays open and the database file keeps
    // every byte.
    void refused(const QString &workbook, const QString &says, const QStringList &bookFirst = {})
    {
        QSqlDatabase db = Database::connection(p->programFolder(), DbFile::Main);
        // These companies go in before the bytes are taken and before the window opens, so they
        // count as part of the book that must stay unchanged.
        for (const QString &company : bookFirst) {
            QSqlQuery q(db);
            QVERIFY(q.prepare("INSERT INTO khb (gsmc) VALUES (?)"));
            q.addBindValue(company);
            QVERIFY(q.exec());
        }
        const QByteArray before = databaseBytes();
        // Two failed reads would both be empty and compare equal, which would make the byte
        // comparison at the end pass without proving anything.
        QVERIFY(!before.isEmpty());
        open(workbook);
        click(*w, "Command4");
        QVERIFY(last());
        // Looks for a part of the text, which lets callers pass just the telling words. Those that
        // know the full message compare it again after this returns.
        QVERIFY2(last()->message.text.contains(says), qPrintable(last()->message.text));
        QCOMPARE(last()->message.title, kTitle);
        QCOMPARE(last()->message.icon, MsgIcon::Exclamation);
        QVERIFY(w->isVisible());
        QCOMPARE(book().size(), 1 + bookFirst.size());
        // Stricter than the row count above: a row changed in place, or one written and deleted
        // again, could leave the count right. QVERIFY is used so that a failure does not try to
        // print the file.
        QVERIFY(databaseBytes() == before);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(fixtures.isValid());
        // The result is an error text, empty on success. Qt Test skips the test functions when a
        // check in initTestCase fails, so a generator that cannot run is reported once here.
        const QString error = makeWorkbooks(fixtures.path());
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Qt Test calls init() and cleanup() around every data row too, so no row sees the customers,
    // triggers or messages of the row before it.
    void init() { p = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        // The window goes first because it was built on the platform.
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
        // The sample customer of a new book; the workbook's customer is not listed before the
        // import.
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(w->focusWidget(), w->button("Command1"));
        QVERIFY(p->scripted().shown.isEmpty());
        QVERIFY(!w->box("Text1_0")->isVisible()); // the work record is hidden
    }

    // The box numbers follow the fields of the book and not the columns of the sheet: Text1_17 is
    // the country from column M. The post code is still in one piece in Text3 and is split when it
    // is stored. A plain number cell has no leading zero, hence 10 for the area code.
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

    // Each data row names one customer of mixed.xls and its place in the book. Rows 2 to 7 of the
    // sheet land at 1 to 6; the two empty rows are skipped, so row 10 lands at 7 and row 11 at 8.
    // Blanks are not empty: a contact of three blanks stays as it is, and a post code of two
    // blanks fills two digit fields, with 无 in the other four.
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
        // An empty company is the exception to 无: company and initials read back as empty text,
        // while every other cell without a value becomes 无.
        QStringList noCompany(19, no);
        noCompany[0] = "";
        noCompany[1] = "021";
        noCompany[2] = "12345678";
        noCompany[18] = "";
        QTest::newRow("row 4: no company") << 3 << noCompany;
        QTest::newRow("row 5: post code of 4") << 4 << postCode(completeRow("四位邮编公司", "SWYBGS"), "1234");
        // The cell has seven digits; the first six are stored and no message is given.
        QTest::newRow("row 6: post code of 7") << 5 << postCode(completeRow("七位邮编公司", "QWYBGS"), "123456");
        QTest::newRow("row 7: empty post code") << 6 << postCode(completeRow("无邮编公司", "WYBGS"), "");
        // rows 8 and 9 are empty and left out
        QTest::newRow("row 10: blanks kept") << 7 << postCode(completeRow("空格公司", "KGGS", {{6, "   "}}), "  ");
        // The note, field 16, and the post code digits are absent from the limits below: the note
        // has no limit tested here, and a long post code is cut. These values are the longest
        // accepted ones, while overLongValueRefused() covers the refusals.
        QStringList atLimits = completeRow(QString(50, QChar(u'长')), QString(50, 'C'));
        for (const auto &[field, limit] : QList<QPair<int, int>>{
                 {1, 10}, {2, 20}, {3, 50}, {4, 25}, {5, 25}, {6, 50}, {7, 20}, {8, 15}, {15, 50}, {17, 30}})
            atLimits[field] = QString(limit, '9');
        QTest::newRow("row 11: every value at its limit") << 8 << atLimits;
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
        // The sample customer and the eight customers of mixed.xls.
        QCOMPARE(rows.size(), 9);
        QCOMPARE(rows[position], fields);
        // The initials are those the add window computes.
        QCOMPARE(rows[position][18], companyInitials(rows[position][0]));
    }

    // A view reads an unset field and an empty text alike, so book() cannot tell them apart and
    // the test asks the database. The area code 021 picks out row 4, the customer without a
    // company.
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
        // Closing hides the window but w still owns it, so its list and boxes can be read
        // afterwards.
        QVERIFY(!w->isVisible());
        // The grid lists what this import added.
        QCOMPARE(w->customers().recordCount(), 1);
        QCOMPARE(w->customers().field("gsmc"), QString("新客户甲"));
        // The book has the sample customer as well, while the list checked above is narrowed to
        // the one row just imported.
        QCOMPARE(book().size(), 2);
        QCOMPARE(w->text("Text1_0"), QString()); // the work record is emptied
    }

    // The second press checks that a refusal leaves nothing behind: it must give the same message
    // again, with the same row number and an unchanged book. Row 3 is the row as the spreadsheet
    // counts it, with the heading and the skipped empty row included.
    void firstRowAlreadyInBookIsRefused()
    {
        open("duplicate_first.xls");
        QCOMPARE(w->text("Text1_0"), QString("示例客户（可删除）")); // the empty row before it is left out
        for (int press = 1; press <= 2; ++press) {
            click(*w, "Command4");
            QCOMPARE(p->scripted().shown.size(), press);
            const Message &m = last()->message;
            QCOMPARE(m.text, QString("第3行的客户“示例客户（可删除）”已存在（客户表中的“示例客户（可删除）”），"
                                     "不能重复导入，没有导入任何客户"));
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

    // A workbook that cannot be read is reported when the window opens and again at the press, so
    // two messages are expected. A sheet with just its heading opens quietly and is reported at
    // the press alone. In both cases the window must still be able to import afterwards.
    void workbookProblems()
    {
        QFETCH(QString, workbook);
        QFETCH(QString, says);
        QFETCH(bool, atOpening);
        if (workbook == "zip") {
            QFile f(p->filePath("khb.xls"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The length 8 is given because the literal contains zero bytes; without it the array
            // would end at the first of them, after five bytes.
            f.write(QByteArray("PK\x03\x04\x14\x00\x06\x00", 8) + QByteArray(512, '\0'));
            f.close();
            // An empty name makes open() leave the program folder alone, so the file just written
            // stays in place.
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
        // Columns are counted from 0 as in the sheet, so 10 is K. Columns 9 and 11 are missing
        // because a long post code is cut to six digits and a long note is taken whole.
        const QList<std::tuple<int, const char *, int>> limits = {
            {0, "A列：公司名称", 50}, {1, "B列：电话区号", 10}, {2, "C列：电话", 20},   {3, "D列：地址", 50},
            {4, "E列：省/市", 25},    {5, "F列：市/县", 25},    {6, "G列：联系人", 50}, {7, "H列：传真", 20},
            {8, "I列：手机", 15},     {10, "K列：电子邮件", 50}, {12, "M列：国家", 30},
        };
        // The field name is a C string because addRow() formats it with %s as the name of the data
        // row. For column 0 the message becomes 第2行A列：公司名称不能大于50个字，没有导入任何客户.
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

    // The value that is too long stands in row 5, behind customers that are in order. None of them
    // may reach the book, and the window must go back to the first row and the full list.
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

    // Here the values pass the checks of the window and the database itself refuses one, which
    // tests the way back from a failed write.
    void failedWriteStoresNothing()
    {
        open("mixed.xls");
        // A trigger that refuses the fourth customer of the workbook.
        QSqlQuery q(Database::connection(p->programFolder(), DbFile::Main));
        // RAISE(ABORT) undoes just the failing statement and leaves earlier inserts of the same
        // transaction standing. A book of one customer afterwards therefore shows that the import
        // itself takes back the rows it had stored.
        QVERIFY(q.exec("CREATE TRIGGER refuse BEFORE INSERT ON khb WHEN NEW.gsmc = '四位邮编公司' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        click(*w, "Command4");
        // The message combines the sheet row, the file path and SQLite's own text and code; 1811
        // is the extended code for a constraint raised by a trigger.
        QCOMPARE(last()->message.text,
                 QStringLiteral("第5行无法存入客户表，没有导入任何客户。\n"
                                "数据库文件 %1 不接受这项修改：数据不符合文件中数据表的约束条件。\n"
                                "（详细信息：refused；错误代码 1811）")
                     .arg(QDir::toNativeSeparators(Database::path(p->programFolder(), DbFile::Main))));
        QCOMPARE(book().size(), 1);
        QVERIFY(w->isVisible());
    }

    // Each data row names a box of the work record and the text expected from a formatted number
    // cell. Dates and times come out in one fixed form whatever the cell's own format, decimals
    // that are all zero are dropped, and formats made of zeros keep their leading zeros.
    void numberFormats_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("a colour") << "Text1_1" << "10";
        QTest::newRow("two decimals") << "Text1_2" << "62751234";
        QTest::newRow("a time") << "Text1_7" << "08:30:00";
        // Excel counts 1900 as a leap year, so days before March 1900 need their own rule: serial
        // 10 is 1900-01-10, but counting ten days from 1899-12-30, which is right for later dates,
        // gives 1900-01-09.
        QTest::newRow("a date of January 1900") << "Text1_8" << "1900-01-10";
        QTest::newRow("a date and time") << "Text1_15" << "2024-01-31 17:45:30";
        QTest::newRow("a date with Chinese words") << "Text1_16" << "2024-01-31";
        // Hours run on past 24 instead of starting a new day: 36 hours are stored as 1.5 days.
        QTest::newRow("elapsed hours") << "Text1_17" << "36:00:00";
        QTest::newRow("a post code in 000000") << "Text3" << "030001";
        // The format shows no decimals, so 12.5 is rounded up to 13 and then filled to three
        // digits.
        QTest::newRow("12.5 in 000 as shown") << "Text1_5" << "013";
    }

    void numberFormats()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        open("formats.xls");
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(w->text(box), text);
    }

    void repeatedCompanyRefused_data()
    {
        QTest::addColumn<QString>("workbook");
        QTest::addColumn<QStringList>("bookFirst"); // companies added to the book before
        QTest::addColumn<QString>("message");
        const QString none = "，不能重复导入，没有导入任何客户";
        QTest::newRow("twice in the workbook")
            << "repeat_in_workbook.xls" << QStringList{} << "第5行的客户“乙公司”与第3行的“乙公司”重复" + none;
        // The %3 in the name guards the building of the message: with chained QString::arg()
        // calls, a marker inside an inserted name would be taken for a place to fill. It must come
        // out as typed, and each name must keep its own letter case.
        QTest::newRow("twice in the workbook, letter case aside")
            << "repeat_other_case.xls" << QStringList{} << "第4行的客户“abc%3公司”与第3行的“ABC%3公司”重复" + none;
        QTest::newRow("a company of the book")
            << "repeat_of_book.xls" << QStringList{}
            << "第3行的客户“示例客户（可删除）”已存在（客户表中的“示例客户（可删除）”）" + none;
        QTest::newRow("a company of the book, letter case aside")
            << "lower_case.xls" << QStringList{"ABC公司"} << "第3行的客户“abc公司”已存在（客户表中的“ABC公司”）" + none;
    }

    void repeatedCompanyRefused()
    {
        QFETCH(QString, workbook);
        QFETCH(QStringList, bookFirst);
        QFETCH(QString, message);
        refused(workbook, message, bookFirst);
        QCOMPARE(last()->message.text, message);
        // A repeat is found at the press and not while opening, unlike a damaged workbook, which
        // gives two messages.
        QCOMPARE(p->scripted().shown.size(), 1);
    }

    void nearlyRepeatedCompanyImports_data()
    {
        QTest::addColumn<QString>("bookCompany");
        // Only the case of the letters A-Z is set aside, as "客户添加" does.
        QTest::newRow("another letter") << "ABD公司";
        QTest::newRow("a trailing blank") << "abc公司 ";
        // Full-width letters are characters of their own and not another case of A-Z, so this is a
        // different company.
        QTest::newRow("full-width letters") << "ＡＢＣ公司";
    }

    void nearlyRepeatedCompanyImports()
    {
        QFETCH(QString, bookCompany);
        QSqlQuery q(Database::connection(p->programFolder(), DbFile::Main));
        QVERIFY(q.prepare("INSERT INTO khb (gsmc) VALUES (?)"));
        q.addBindValue(bookCompany);
        QVERIFY(q.exec());
        open("lower_case.xls");
        click(*w, "Command4");
        QCOMPARE(last()->message.text, QString("恭喜你，信息已成功导入"));
        // The sample customer, the company added above and the two customers of lower_case.xls, of
        // which abc公司 is the second.
        QCOMPARE(book().size(), 4);
        QCOMPARE(book().last().first(), QString("abc公司"));
    }

    // A note that fills several records of the shared strings comes back whole,
    // and the cells after it keep their places.
    void longNoteImportedExactly_data()
    {
        QTest::addColumn<QString>("workbook");
        QTest::addColumn<QString>("note");
        QString chinese, latin;
        // With 12,000 steps the remainder never wraps, so no character occurs twice, and a piece
        // lost or doubled where two records meet shows up. A BIFF8 record holds at most 8,224
        // bytes; 24,000 bytes of two-byte characters need at least three records.
        for (int i = 0; i < 12000; ++i)
            chinese += QChar(char16_t(0x4E00 + i % 20000));
        // At one byte each these are 16,500 bytes, just over the 16,448 that two full records can
        // hold.
        for (int i = 0; i < 16500; ++i)
            latin += QChar(u'a' + i % 26);
        QTest::newRow("12,000 Chinese characters") << "long_note_cn.xls" << chinese;
        QTest::newRow("16,500 ASCII characters") << "long_note_ascii.xls" << latin;
    }

    void longNoteImportedExactly()
    {
        QFETCH(QString, workbook);
        QFETCH(QString, note);
        open(workbook);
        QVERIFY(p->scripted().shown.isEmpty());
        click(*w, "Command4");
        QCOMPARE(last()->message.text, QString("恭喜你，信息已成功导入"));
        const QList<QStringList> rows = book();
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[1], postCode(completeRow("长备注前", companyInitials("长备注前")), "100871"));
        // Length and text are checked before the whole row, so a damaged note fails with two short
        // numbers instead of a printout of the note.
        QCOMPARE(rows[2][16].size(), note.size());
        QVERIFY(rows[2][16] == note);
        QCOMPARE(rows[2], postCode(completeRow("长备注客户", companyInitials("长备注客户"), {{16, note}}), "100871"));
        // This address and the contact in the next row differ from the defaults, so a shift in the
        // shared strings after the note would put a wrong text in one of these rows.
        QCOMPARE(rows[3], postCode(completeRow("长备注后一", companyInitials("长备注后一"), {{3, "后一地址"}}), "100871"));
        QCOMPARE(rows[4], postCode(completeRow("长备注后二", companyInitials("长备注后二"), {{6, "李四"}}), "100871"));
    }

    // One byte changed in a workbook of five customers, or the file cut: refused
    // with the cell or the reason named, nothing stored.
    void damagedWorkbookRefused_data()
    {
        QTest::addColumn<QString>("workbook");
        QTest::addColumn<QString>("says");
        QTest::newRow("a cell's length") << "damaged_cell_length.xls" << "已损坏：第3行A列的记录已损坏";
        QTest::newRow("a row's last cell lost")
            << "damaged_last_cell_type.xls" << "已损坏：工作表sheet1的单元格之间有无法识别的记录";
        // 32771 is 32768 + 3, the row number of row 3 with its top bit set by the one changed
        // byte.
        QTest::newRow("a cell moved past the sheet") << "damaged_cell_row.xls" << "已损坏：第32771行A列超出了工作表记录的范围";
        QTest::newRow("a cell moved onto another") << "damaged_cell_onto_other.xls" << "已损坏：第2行A列重复出现";
        QTest::newRow("a shared string out of range")
            << "damaged_string_index.xls" << "已损坏：第4行A列的文字在共享文字表中找不到";
        // Six rows are the heading and the five customers; the changed size claims one more.
        QTest::newRow("the sheet's size") << "damaged_dimensions.xls" << "已损坏：工作表记有7行数据，只读出6行";
        QTest::newRow("the count of shared strings") << "damaged_string_count.xls" << "已损坏：共享文字表不完整";
        // Only the opening words are compared for this file, not the reason that follows them.
        QTest::newRow("the file cut in half") << "damaged_cut.xls" << "已损坏：";
    }

    void damagedWorkbookRefused()
    {
        QFETCH(QString, workbook);
        QFETCH(QString, says);
        refused(workbook, says);
        // Said when the window opened and again at the press.
        QCOMPARE(p->scripted().shown.size(), 2);
        QVERIFY(p->scripted().shown.first().message.text.startsWith("客户信息表"));
        QVERIFY(p->scripted().shown.first().message.text.endsWith("请在电子表格程序中打开检查，另存后再导入"));
    }

    // Five complete customers: as written, opened and saved once in a
    // spreadsheet program, or with a row record moved onto a row without cells
    // (a row record names the columns a row may hold, not that it holds them).
    void undamagedFiveImport_data()
    {
        QTest::addColumn<QString>("workbook");
        QTest::newRow("as written") << "five.xls";
        QTest::newRow("saved once in LibreOffice Calc") << "lo_resaved_five.xls";
        QTest::newRow("saved once in Gnumeric") << "gn_resaved_five.xls";
        QTest::newRow("a row record moved to row 69") << "damaged_row_record.xls";
    }

    void undamagedFiveImport()
    {
        QFETCH(QString, workbook);
        open(workbook);
        // The description can be evaluated even when the check holds, and last() is null in just
        // that case.
        QVERIFY2(p->scripted().shown.isEmpty(), qPrintable(last() ? last()->message.text : QString()));
        click(*w, "Command4");
        QCOMPARE(last()->message.text, QString("恭喜你，信息已成功导入"));
        const QList<QStringList> rows = book();
        QCOMPARE(rows.size(), 6);
        for (int i = 1; i <= 5; ++i) {
            const QString company = QStringLiteral("完好客户%1").arg(i);
            QCOMPARE(rows[i], postCode(completeRow(company, companyInitials(company)), "100871"));
        }
    }

    // The same customer list typed into LibreOffice Calc and into Gnumeric and
    // saved as Excel 97-2003 (tests/customers/real, where README.md shows each
    // cell): area codes and post codes as numbers in the formats 000, 0000 and
    // 000000, TRUE and FALSE cells, rows whose last columns are empty, empty and
    // formatted rows inside and after the customers, a note over several records.
    void realProgramsImportAsShown_data()
    {
        QTest::addColumn<QString>("workbook");
        QTest::newRow("LibreOffice Calc") << "lo_customers.xls";
        QTest::newRow("Gnumeric") << "gn_customers.xls";
    }

    void realProgramsImportAsShown()
    {
        QFETCH(QString, workbook);
        open(workbook);
        QVERIFY2(p->scripted().shown.isEmpty(), qPrintable(last() ? last()->message.text : QString()));
        // Both values are number cells, and their formats 0000 and 000000 supply the leading
        // zeros.
        QCOMPARE(w->text("Text1_1"), QString("0351"));
        QCOMPARE(w->text("Text3"), QString("030001"));
        click(*w, "Command4");
        QCOMPARE(last()->message.text, QString("恭喜你，信息已成功导入"));
        const QList<QStringList> rows = book();
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[1], stored({"太原晋阳商贸有限公司", "0351", "7654321", "迎泽大街100号", "山西省", "太原市", "王五",
                                  "7654322", "13912345678", "030001", "wang@example.com", "老客户", "中国"}));
        // TRUE as 1; the columns after it empty.
        QCOMPARE(rows[2], stored({"上海浦东物流", "021", "58881234", "世纪大道1号", "上海市", "浦东新区", "赵六", "",
                                  "13800138000", "200120", "1", "", ""}));
        // FALSE as 0; after an empty row.
        QCOMPARE(rows[3], stored({"北京大学", "010", "62751234", "颐和园路5号", "北京市", "海淀区", "张三", "0",
                                  "13800138000", "100871", "zs@example.com", realLongNote(), "中国"}));
        // After a formatted empty row: 38001234.00 as its number, a date, a TRUE right of column M.
        QCOMPARE(rows[4], stored({"广州天河科技", "0020", "38001234", "天河路1号", "广东省", "广州市", "钱七", "", "",
                                  "510000", "", "2024-01-31", ""}));
    }

    // A cell holding an error value is refused by the name the sheet shows.
    void errorCellRefusedByName_data()
    {
        QTest::addColumn<QString>("workbook");
        QTest::addColumn<QString>("says");
        QTest::newRow("a formula's #DIV/0! (LibreOffice Calc)")
            << "lo_error.xls" << "第2行K列是错误值#DIV/0!，无法读取，请在电子表格程序中改正";
        QTest::newRow("a constant #N/A (Gnumeric)")
            << "gn_error.xls" << "第2行K列是错误值#N/A，无法读取，请在电子表格程序中改正";
    }

    // The cell is named by row and column, and the error by its text in the sheet. Comparing the
    // full message after refused() makes sure that nothing is added around it.
    void errorCellRefusedByName()
    {
        QFETCH(QString, workbook);
        QFETCH(QString, says);
        refused(workbook, says);
        QCOMPARE(last()->message.text, says);
        QCOMPARE(p->scripted().shown.size(), 2); // when the window opened and at the press
    }

    // A good workbook is in place, yet leaving must neither ask a question nor import it.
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

/*
 * Exercises View, a list of rows over one table with a current row, against real database files in
 * a program folder that is made anew for each test. The tests move, edit, add, delete and search
 * through a View, then check the result in the same View, in a second one, or by counting rows in
 * the file. Later tests zero a page of the file, let another connection write at the same time, or
 * close the connections under open views. Edits follow one path throughout: setField collects
 * values, with addNew first for a new row, and update writes them.
 */
#include <QDir>
#include <QSemaphore>
#include <QThread>
#include <QTest>
#include <thread>

#include "printing/textrules.h"
#include "records/databasefiles.h"
#include "records/recordsfixture.h"

using namespace mq;
using namespace mq::test;

namespace {

// The start's sentence for a damaged file.
QString damagedSentence(const QString &path)
{
    // Callers compare with startsWith, because the real message goes on with a detail line that is
    // not built here.
    return QString("数据库文件 %1 已损坏，或不是数据库文件。可以用“数据恢复”从备份文件恢复数据。")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

class TestView : public QObject {
    Q_OBJECT
    std::optional<ProgramFolder> dir_;
    // Valid only between init and cleanup, while dir_ holds a folder.
    QString folder() const { return dir_->path(); }

private slots:
    // Qt Test calls this before each test function and again for each data row, so the changes and
    // damage of one case cannot reach the next. A folder that could not be set up fails the test
    // here.
    void init() { QVERIFY(dir_.emplace().isValid()); }
    // The views are local to the test functions, so they are gone before their folder is
    // destroyed.
    void cleanup() { dir_.reset(); }

    void requeryMakesFirstRowCurrent()
    {
        View v(folder(), DbFile::Main, "bssz");
        QCOMPARE(v.recordCount(), 2);
        QCOMPARE(v.position(), 0);
        v.moveLast();
        QCOMPARE(v.field("gsmc"), QString("Sample Company"));
        QVERIFY(v.refresh());
        QCOMPARE(v.position(), 0);
        QCOMPARE(v.field("gsmc"), QString("示例公司（请在本司设置修改）"));
        v.moveNext();
        // The condition matches both rows, so the count stays 2 and the return to position 0 comes
        // from the query itself, not from a shorter list.
        QVERIFY(v.query("gsmc <> ?", {"nothing"}));
        QCOMPARE(v.position(), 0);
        QCOMPARE(v.recordCount(), 2);
        QVERIFY(v.queryAll());
        QCOMPARE(v.position(), 0);
    }

    void orderAfterDeleteAndAdd()
    {
        View v(folder(), DbFile::Main, "njmc");
        addItemNames(v, {"A", "B", "C"});
        QCOMPARE(columnValues(v, "njmc"), QStringList({"文件", "A", "B", "C"}));
        // Position 2 is "B": the list is 文件, A, B, C, counted from 0.
        v.moveTo(2);
        QVERIFY(v.remove());
        addItemNames(v, {"D"});
        QCOMPARE(columnValues(v, "njmc"), QStringList({"文件", "A", "C", "D"}));
        // Until here the order came from the view's own bookkeeping. The re-query and the second
        // view take it from the file, and both must agree.
        QVERIFY(v.refresh());
        QCOMPARE(columnValues(v, "njmc"), QStringList({"文件", "A", "C", "D"}));
        View other(folder(), DbFile::Main, "njmc");
        QCOMPARE(columnValues(other, "njmc"), QStringList({"文件", "A", "C", "D"}));
    }

    void addNewMakesNewRowCurrentAndLast()
    {
        View v(folder(), DbFile::Main, "khb");
        v.addNew();
        v.setField("gsmc", "新客户");
        v.setField("dh", "5551234");
        QCOMPARE(v.field("gsmc"), QString("新客户")); // assignments read back before the write
        QVERIFY(v.update());
        QCOMPARE(v.recordCount(), 2);
        QCOMPARE(v.position(), 1);
        QVERIFY(v.hasCurrent());
        QCOMPARE(v.field("gsmc"), QString("新客户"));
        QCOMPARE(v.field("dh"), QString("5551234"));
        QCOMPARE(v.field("lxr"), QString()); // never assigned: no value, reads empty
        // The marker taken right after the insert must match the one the re-query gives to the
        // last row, so it identifies the stored row and not a place in the list.
        const View::Bookmark added = v.bookmark();
        QVERIFY(v.refresh());
        v.moveLast();
        QCOMPARE(v.bookmark(), added);
        QCOMPARE(v.field("gsmc"), QString("新客户"));
    }

    void updateEditsCurrentRow()
    {
        View v(folder(), DbFile::Main, "dytj");
        v.setField("djpzup", "114");
        // Fields can be assigned by name or by position in the same edit; position 1 is djpzleft,
        // as the last check shows.
        v.setField(1, "-57");
        QVERIFY(v.update());
        // A second view reads what reached the file. One row there means that update changed the
        // existing row and did not add another.
        View w(folder(), DbFile::Main, "dytj");
        QCOMPARE(w.recordCount(), 1);
        QCOMPARE(w.field(0), QString("114"));
        QCOMPARE(w.field("djpzleft"), QString("-57"));
    }

    void nothingAssignedChangesNothing()
    {
        View v(folder(), DbFile::Main, "njmc");
        QVERIFY(v.update());
        // An addNew without assignments is given up by update: it succeeds, the file keeps one row
        // and the former row is current again.
        v.addNew();
        QVERIFY(v.update());
        QCOMPARE(v.recordCount(), 1);
        QCOMPARE(fileRowCount(folder(), DbFile::Main, "njmc"), 1);
        QCOMPARE(v.field("njmc"), QString("文件"));
    }

    void fieldsByPosition()
    {
        View v(folder(), DbFile::Main, "khb");
        v.addNew();
        // Each column gets its own position as its value, so the checks below tie names to
        // positions: gsmc is 0, sheng is 4, gsmczmjc is 18.
        for (int i = 0; i < v.columns().size(); ++i)
            v.setField(i, QString("v%1").arg(i));
        QVERIFY(v.update());
        QCOMPARE(v.field("gsmc"), QString("v0"));
        QCOMPARE(v.field("dhqh"), QString("v1"));
        QCOMPARE(v.field("sheng"), QString("v4"));
        QCOMPARE(v.field("yb1"), QString("v9"));
        QCOMPARE(v.field("gsmczmjc"), QString("v18"));
        // A position or name outside the table reads as empty text and is not an error.
        QCOMPARE(v.field(99), QString());
        QCOMPARE(v.field("nosuchfield"), QString());
    }

    void emptyTable()
    {
        View v(folder(), DbFile::Main, "njmc");
        // The table starts with one row, so a single remove empties it.
        QVERIFY(v.remove());
        QCOMPARE(v.recordCount(), 0);
        QVERIFY(v.refresh());
        QCOMPARE(v.recordCount(), 0);
        QVERIFY(v.isEmpty());
        QVERIFY(!v.hasCurrent());
        QVERIFY(v.eof() && v.bof());
        // 0 is the marker for "no row", so no real row may have it.
        QCOMPARE(v.bookmark(), View::Bookmark(0));
        QCOMPARE(v.field("njmc"), QString());
        QCOMPARE(v.field(0), QString());
        QCOMPARE(v.rowField(0, 0), QString());
        // On an empty view each move has to leave both ends true, whatever its direction or
        // target.
        v.moveFirst();
        v.moveNext();
        v.movePrevious();
        v.moveLast();
        v.moveTo(3);
        QVERIFY(v.eof() && v.bof());
        v.setField("njmc", "x"); // no current row: nothing to assign
        QVERIFY(v.update());
        // Without a current row, remove reports failure while update above reports success, as it
        // had nothing to write.
        QVERIFY(!v.remove());
        QCOMPARE(fileRowCount(folder(), DbFile::Main, "njmc"), 0);
        addItemNames(v, {"again"});
        QCOMPARE(v.recordCount(), 1);
        QCOMPARE(v.position(), 0);
    }

    void nullReadsAsEmptyText()
    {
        // The insert names one column, so the other columns of this row hold NULL.
        QVERIFY(execMain(folder(), "INSERT INTO khb (gsmc) VALUES ('只有名称')"));
        View v(folder(), DbFile::Main, "khb");
        v.moveLast();
        QCOMPARE(v.field("gsmc"), QString("只有名称"));
        for (int i = 1; i < v.columns().size(); ++i) {
            // Both ways of reading are checked: field for the current row, and rowField for row 1,
            // which is the same row here.
            QVERIFY(v.field(i).isEmpty());
            QVERIFY(v.rowField(1, i).isEmpty());
        }
        // An assigned empty text is stored as text, not as "no value".
        v.setField("dh", "");
        QVERIFY(v.update());
        QCOMPARE(fileRowCount(folder(), DbFile::Main, "khb"), 2);
        View found(folder(), DbFile::Main, "khb");
        // In SQL, NULL = '' is not true, so this search can find the row only if the empty text
        // was really stored.
        QVERIFY(found.query("dh = ''", {}));
        QCOMPARE(found.recordCount(), 1);
        QCOMPARE(found.field("gsmc"), QString("只有名称"));
    }

    void moves()
    {
        View v(folder(), DbFile::Main, "njmc");
        addItemNames(v, {"B", "C"});
        v.moveFirst();
        QVERIFY(!v.bof() && !v.eof());
        // Stepping back from the first row leaves a place before it with no current row; one step
        // forward from there is the first row again.
        v.movePrevious();
        QVERIFY(v.bof());
        QVERIFY(!v.hasCurrent());
        v.moveNext();
        QCOMPARE(v.field(0), QString("文件"));
        v.moveLast();
        QCOMPARE(v.field(0), QString("C"));
        v.moveNext();
        QVERIFY(v.eof());
        QVERIFY(!v.bof());
        QCOMPARE(v.field(0), QString());
        // A second step past the end must not count: one step back still lands on the last row,
        // "C".
        v.moveNext();
        QVERIFY(v.eof());
        v.movePrevious();
        QCOMPARE(v.field(0), QString("C"));
        v.moveTo(1);
        QCOMPARE(v.field(0), QString("B"));
        // Targets outside the list are held at the nearest end: -5 becomes bof, and 7 in a list of
        // three becomes eof.
        v.moveTo(-5);
        QVERIFY(v.bof());
        v.moveTo(7);
        QVERIFY(v.eof());
    }

    void removeLeavesNoCurrentRow_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("landsOn"); // empty: eof/bof
        // With 文件, B, C and "B" removed, the view stands in the gap: next gives "C" and previous
        // gives 文件.
        QTest::newRow("middle, next") << 1 << true << "C";
        QTest::newRow("middle, previous") << 1 << false << "文件";
        QTest::newRow("last, next") << 2 << true << "";
        QTest::newRow("first, previous") << 0 << false << "";
        QTest::newRow("first, next") << 0 << true << "B";
    }
    void removeLeavesNoCurrentRow()
    {
        QFETCH(int, removed);
        QFETCH(bool, forward);
        QFETCH(QString, landsOn);
        View v(folder(), DbFile::Main, "njmc");
        addItemNames(v, {"B", "C"});
        v.moveTo(removed);
        QVERIFY(v.remove());
        QCOMPARE(v.recordCount(), 2);
        // The neighbour does not become current by itself; a move is needed first, and until then
        // the fields read as empty.
        QVERIFY(!v.hasCurrent());
        QCOMPARE(v.field(0), QString());
        forward ? v.moveNext() : v.movePrevious();
        if (landsOn.isEmpty()) {
            QVERIFY(!v.hasCurrent());
            QVERIFY(forward ? v.eof() : v.bof());
        } else {
            QCOMPARE(v.field(0), landsOn);
        }
        QCOMPARE(fileRowCount(folder(), DbFile::Main, "njmc"), 2);
    }

    void searchMatchesLiterally_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // Unescaped, the pattern would be %0%% and would find "100元" as well.
        QTest::newRow("percent") << "0%" << QStringList{"100%纯棉"};
        // Unescaped, the underscore stands for any one character, so "axb" would match too.
        QTest::newRow("underscore") << "a_b" << QStringList{"a_b"};
        QTest::newRow("quote") << "O'B" << QStringList{"O'Brien"};
        // The search text has one backslash, the escape character itself, so it has to be escaped
        // as well.
        QTest::newRow("backslash") << "k\\s" << QStringList{"back\\slash"};
        QTest::newRow("plain") << "ck" << QStringList{"back\\slash", "backslash"};
        // Unescaped, this would match every name; taken literally, it is in none of them.
        QTest::newRow("nothing") << "%_%" << QStringList{};
    }
    void searchMatchesLiterally()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        View v(folder(), DbFile::Main, "khb");
        for (const QString name : {"100%纯棉", "100元", "a_b", "axb", "O'Brien", "back\\slash", "backslash"}) {
            v.addNew();
            v.setField("gsmc", name);
            QVERIFY(v.update());
        }
        // The ESCAPE clause has to name the character that likeEscape puts in. The outer percent
        // signs are added after escaping, so they keep their meaning as wildcards.
        QVERIFY2(v.query("gsmc LIKE ? ESCAPE '\\'", {"%" + likeEscape(text) + "%"}), qPrintable(v.errorString()));
        QCOMPARE(columnValues(v, "gsmc"), found);
        QCOMPARE(v.hasCurrent(), !found.isEmpty());
        // refresh re-runs the same search
        v.moveLast();
        QVERIFY(v.refresh());
        QCOMPARE(columnValues(v, "gsmc"), found);
        // An empty result has position -1.
        QCOMPARE(v.position(), found.isEmpty() ? -1 : 0);
    }

    void bookmarks()
    {
        View v(folder(), DbFile::Main, "njmc");
        addItemNames(v, {"B", "C", "D"});
        v.moveTo(1);
        const View::Bookmark b = v.bookmark();
        QVERIFY(b != 0);
        v.moveFirst();
        QVERIFY(v.setBookmark(b));
        QCOMPARE(v.position(), 1);
        QCOMPARE(v.field(0), QString("B"));
        QVERIFY(v.refresh());
        QVERIFY(v.setBookmark(b)); // a row keeps its marker across re-queries
        QCOMPARE(v.field(0), QString("B"));
        // This leaves 文件, C, D, so the marker of "B" is a valid one that this view does not hold.
        QVERIFY(v.query("njmc <> ?", {"B"}));
        v.moveLast();
        QVERIFY(!v.setBookmark(b)); // not in this view: the current row stays
        QCOMPARE(v.field(0), QString("D"));
        QVERIFY(!v.setBookmark(0));
    }

    void failedUpdateChangesNothing_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::newRow("edit") << false;
        QTest::newRow("add") << true;
    }
    void failedUpdateChangesNothing()
    {
        QFETCH(bool, adding);
        // RAISE(ABORT) undoes the statement and passes 'refused' on as the error text, which gives
        // a write failure on a healthy file.
        QVERIFY(execMain(folder(), "CREATE TRIGGER refuse_update BEFORE UPDATE ON khb "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QVERIFY(execMain(folder(), "CREATE TRIGGER refuse_insert BEFORE INSERT ON khb "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        View v(folder(), DbFile::Main, "khb");
        if (adding)
            v.addNew();
        v.setField("gsmc", "改过");
        v.setField("dh", "1");
        QVERIFY(!v.update());
        QVERIFY(v.errorString().contains("refused"));
        QCOMPARE(v.recordCount(), 1);
        // For the add case this means that the row begun by addNew is gone and the row that was
        // current before it is current again.
        QCOMPARE(v.position(), 0);
        QCOMPARE(v.field("gsmc"), QString("示例客户（可删除）")); // assignments dropped
        QCOMPARE(fileRowCount(folder(), DbFile::Main, "khb"), 1);
        View fresh(folder(), DbFile::Main, "khb");
        QCOMPARE(fresh.field("gsmc"), QString("示例客户（可删除）"));
        QCOMPARE(fresh.field("dh"), QString("87654321"));
        // The view goes on working once the file accepts writes again.
        QVERIFY(execMain(folder(), "DROP TRIGGER refuse_update"));
        v.setField("dh", "2");
        QVERIFY(v.update());
        QCOMPARE(v.field("dh"), QString("2"));
    }

    void failedWritesOnDroppedTable()
    {
        View v(folder(), DbFile::Main, "njmc");
        // The table goes through another path than the view, which still lists its row and learns
        // of the loss when it next writes or reads.
        QVERIFY(execMain(folder(), "DROP TABLE njmc"));
        v.setField("njmc", "x");
        QVERIFY(!v.update());
        QVERIFY(!v.errorString().isEmpty());
        v.addNew();
        v.setField(0, "y");
        QVERIFY(!v.update());
        QVERIFY(!v.remove());
        // A failed re-query does not keep the old list: the view ends up empty.
        QVERIFY(!v.refresh());
        QCOMPARE(v.recordCount(), 0);
        QVERIFY(v.eof() && v.bof());
        QCOMPARE(v.field(0), QString());
    }

    void secondFileRefusesWrites()
    {
        View v(folder(), DbFile::Second, "khb");
        QCOMPARE(v.recordCount(), 1);
        v.setField("gsmc", "x");
        QVERIFY(!v.update());
        // The message has to contain the Chinese word for read-only; the refused assignment is
        // then dropped, as after other failed updates.
        QVERIFY(v.errorString().contains("只读"));
        QCOMPARE(v.field("gsmc"), QString("示例客户（可删除）"));
        v.addNew();
        v.setField("gsmc", "y");
        QVERIFY(!v.update());
        QVERIFY(!v.remove());
        QCOMPARE(v.recordCount(), 1);
        QCOMPARE(fileRowCount(folder(), DbFile::Second, "khb"), 1);
    }

    void otherWritersShowAfterRequery()
    {
        View reader(folder(), DbFile::Main, "bssz");
        View writer(folder(), DbFile::Main, "bssz");
        writer.addNew();
        writer.setField("gsmc", "第三个");
        QVERIFY(writer.update());
        // The reader keeps the list from its own last query, so neither the count nor its last row
        // changes until refresh.
        QCOMPARE(reader.recordCount(), 2);
        reader.moveLast();
        QCOMPARE(reader.field("gsmc"), QString("Sample Company"));
        QVERIFY(reader.refresh());
        reader.moveLast();
        QCOMPARE(reader.field("gsmc"), QString("第三个"));
    }

    void manyRowsReadInBlocks()
    {
        View v(folder(), DbFile::Main, "njmc");
        // The row 文件 stays at position 0, so "item" plus r stands at position r and the total is
        // 1001.
        QVERIFY(execMain(folder(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                                   "INSERT INTO njmc (njmc) SELECT 'item' || i FROM n"));
        QVERIFY(v.refresh());
        QCOMPARE(v.recordCount(), 1001);
        // The order jumps back and forth, with 64 and 63 on either side of a block's edge, so a
        // block kept from an earlier read must not be taken for the wanted one.
        for (int r : {1000, 1, 640, 999, 64, 63, 500, 2}) {
            QCOMPARE(v.rowField(r, 0), QString("item%1").arg(r));
        }
        // The limit comes to 8008 + 51200 + 4096 = 63304 bytes. Its first term alone depends on
        // the number of rows.
        QVERIFY(v.memoryUse() < 1001 * 8 + 256 * 200 + 4096);
        QVERIFY(v.query("njmc LIKE ?", {"item9%"}));
        // item9, item90 to item99 and item900 to item999 make 1 + 10 + 100 = 111 rows. Row 11 is
        // item900, so row 100 is item989.
        QCOMPARE(v.recordCount(), 111);
        QCOMPARE(v.rowField(110, 0), QString("item999"));
        v.moveTo(100);
        QCOMPARE(v.field(0), QString("item989"));
    }

    // A page of the customer table damaged while the view is open (a plain loop
    // would list the rows before it and stop in silence): the re-query holds no
    // row and names the file as the start does, with 数据恢复; told once.
    void damagedPageFailsTheRequery_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QVariantList>("params");
        QTest::newRow("every customer") << QString() << QVariantList();
        QTest::newRow("a search") << QString("gsmc LIKE ? ESCAPE '\\'") << QVariantList{"%客户%"};
        // The wanted row is not on the damaged page, but the search has to read past that page to
        // find it, so it must fail as well.
        QTest::newRow("one name past the page") << QString("gsmc = ?") << QVariantList{"测试客户399有限公司"};
    }
    void damagedPageFailsTheRequery()
    {
        QFETCH(QString, where);
        QFETCH(QVariantList, params);
        addCustomers(folder(), DbFile::Main, 400);
        View v(folder(), DbFile::Main, "khb");
        QCOMPARE(v.recordCount(), 401);
        const QString path = Database::path(folder(), DbFile::Main);
        // The damage is done after the view has listed its rows; a result of 0 would mean that no
        // page was zeroed and the test would prove nothing.
        QVERIFY(zeroMiddleLeafPage(path) > 0);
        // Confirms the trap: reading until the rows stop gives some rows but fewer than 401, which
        // could pass for a complete list.
        const int shortList = rowsBeforeStop(path, "khb");
        QVERIFY2(shortList > 0 && shortList < 401, qPrintable(QString::number(shortList)));

        QVERIFY(!(where.isEmpty() ? v.refresh() : v.query(where, params)));
        QCOMPARE(v.recordCount(), 0);
        QVERIFY(!v.hasCurrent());
        QCOMPARE(v.field("gsmc"), QString());
        QVERIFY2(v.errorString().startsWith(damagedSentence(path)), qPrintable(v.errorString()));
        QCOMPARE(v.takeReadFailure(), v.errorString());
        // Taking the failure clears it, so a second call has nothing to tell.
        QCOMPARE(v.takeReadFailure(), QString());
        // Each re-query that fails is told again.
        QVERIFY(!v.queryAll());
        QCOMPARE(v.takeReadFailure(), v.errorString());
    }

    // The rows were listed before the damage: the fields of rows on the damaged
    // page read as empty, and the failure is told once for the query, however many
    // rows are asked for.
    void damagedPageFailsFieldReads()
    {
        addCustomers(folder(), DbFile::Main, 400);
        View v(folder(), DbFile::Main, "khb");
        const QString path = Database::path(folder(), DbFile::Main);
        QVERIFY(zeroMiddleLeafPage(path) > 0);
        // An unreadable row stays in the list as empty text, so the size is still 401 and later
        // rows keep their positions.
        const QStringList names = columnValues(v, "gsmc");
        QCOMPARE(names.size(), 401);
        QVERIFY(names.contains(QString()));
        QCOMPARE(names.first(), QString("示例客户（可删除）"));
        const QString told = v.takeReadFailure();
        QVERIFY2(told.startsWith(damagedSentence(path)), qPrintable(told));
        // Reading another column meets the same damage, but no new query has run, so nothing more
        // is told.
        columnValues(v, "dzh");
        QCOMPARE(v.takeReadFailure(), QString());
    }

    // A block of rows that fails part way at a damaged page: every row the file
    // can still give is read (before the page and after it in the same block),
    // and only the rows on the page are unreadable, reported as such each time a
    // row is asked about (not once per query, as the grid's failure is told),
    // however often and in whatever order.
    void damagedBlockKeepsItsReadableRows_data()
    {
        QTest::addColumn<bool>("gridFirst"); // the rows shown in a grid before a run asks
        QTest::newRow("asked first") << false;
        QTest::newRow("after the grid") << true;
    }
    void damagedBlockKeepsItsReadableRows()
    {
        QFETCH(bool, gridFirst);
        addCustomers(folder(), DbFile::Main, 400);
        View v(folder(), DbFile::Main, "khb");
        const QString path = Database::path(folder(), DbFile::Main);
        QVERIFY(zeroMiddleLeafPage(path) > 0);
        QList<qint64> rowids;
        // Markers come from the list made before the damage, so they can be collected for
        // unreadable rows too; fieldRowByRow takes them as row ids.
        for (v.moveFirst(); v.hasCurrent(); v.moveNext())
            rowids << v.bookmark();
        // The yardstick: each row read on its own from the file, with no value where the read
        // fails.
        const QList<std::optional<QString>> alone = fieldRowByRow(path, "khb", "gsmc", rowids);
        // The case: a block of 64 rows (read together) holding unreadable rows
        // with readable ones after them.
        const int firstLost = firstUnreadable(alone);
        QVERIFY(firstLost > 0 && firstLost < rowids.size());
        bool readableAfterLost = false;
        // Looks for a readable row right after a lost one within the same block. With r = 130, 130
        // % 64 = 2, so it shares the block of rows 128 to 191; r = 128 would open a new block and
        // show nothing about a block that fails part way.
        for (int r = firstLost + 1; r < rowids.size(); ++r)
            readableAfterLost = readableAfterLost || (alone[r] && !alone[r - 1] && r % 64 != 0);
        QVERIFY2(readableAfterLost, "no readable row after the damaged page in its block");

        const int gsmc = v.columnIndex("gsmc");
        // Reading the column first leaves blocks already read and a failure already noted, and the
        // answers per row must not change for that.
        if (gridFirst)
            columnValues(v, "gsmc");
        // The second round asks again about rows already reported, so a failure that was told once
        // and then forgotten would show.
        for (int round = 0; round < 2; ++round) {
            for (int r = 0; r < rowids.size(); ++r) {
                const QString why = v.rowFailure(r);
                const QString at = QStringLiteral("row %1, round %2").arg(r).arg(round);
                if (alone[r]) {
                    QVERIFY2(why.isEmpty(), qPrintable(at));
                    QVERIFY2(v.rowField(r, gsmc) == *alone[r], qPrintable(at));
                } else {
                    QVERIFY2(why.startsWith(damagedSentence(path)), qPrintable(at + why));
                    QVERIFY2(v.rowField(r, gsmc).isEmpty(), qPrintable(at));
                }
            }
        }
        // The current row, through a run's moves.
        v.moveTo(firstLost);
        QVERIFY(v.currentRowFailure().startsWith(damagedSentence(path)));
        QCOMPARE(v.field("gsmc"), QString());
        v.moveFirst();
        QCOMPARE(v.currentRowFailure(), QString());
        v.moveTo(firstLost);
        QVERIFY(!v.currentRowFailure().isEmpty());
        // The grid's failure stays told once for the query; a re-query that can no
        // longer list the rows holds none, and no row is reported unreadable.
        QVERIFY(v.takeReadFailure().startsWith(damagedSentence(path)));
        QCOMPARE(v.takeReadFailure(), QString());
        // This re-query has to walk the damaged page and fails. With no rows left, firstLost is
        // outside the list and has no failure.
        QVERIFY(!v.refresh());
        QCOMPARE(v.rowFailure(firstLost), QString());
    }

    // Writing only what changed, into the row as another writer left it: the
    // fields as they stood just before the write come back with it.
    void updateGivesTheRowAsStoredBefore()
    {
        View mine(folder(), DbFile::Main, "dytj");
        View other(folder(), DbFile::Main, "dytj");
        other.setField("djpzup", "57");
        QVERIFY(other.update());
        // This view was opened before the other one wrote, so its djpzup may be out of date; only
        // djpzleft is assigned and written.
        mine.setField("djpzleft", "114");
        QStringList before;
        QVERIFY(mine.update(&before));
        // 57 is the other view's value and 0 is djpzleft before this write, so the list comes from
        // the file at the time of writing and not from what this view had read.
        QCOMPARE(before, QStringList({"57", "0"}));
        QVERIFY(mine.refresh());
        QCOMPARE(mine.field("djpzup"), QString("57"));
        QCOMPARE(mine.field("djpzleft"), QString("114"));
        // Nothing assigned: the row as it stands.
        QVERIFY(mine.update(&before));
        QCOMPARE(before, QStringList({"57", "114"}));
    }

    // Another copy of the program writing the same row at that moment: the write
    // waits for it and reads the row as that copy left it, in the one transaction
    // that writes (begun IMMEDIATE), so neither change is lost and the fields as
    // they stood before are what the other copy stored.
    void updateWaitsForAnotherCopysWrite()
    {
        View mine(folder(), DbFile::Main, "dytj");
        const QString path = Database::path(folder(), DbFile::Main);
        QSemaphore writing;
        bool otherWrote = false;
        // The other writer has its own thread and its own named connection, since a Qt database
        // connection may be used only in the thread that made it.
        std::thread other([&] {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other-copy");
                db.setDatabaseName(path);
                db.setConnectOptions(Database::connectOptions(false));
                QSqlQuery q(db);
                const bool begun = db.open() && q.exec("BEGIN IMMEDIATE") && q.exec("UPDATE dytj SET djpzup = '57'");
                // Released even if the begin failed, or the main thread would wait at acquire for
                // ever.
                writing.release();
                QThread::msleep(300); // within the busy timeout of the program's connection
                otherWrote = begun && q.exec("COMMIT");
            }
            QSqlDatabase::removeDatabase("other-copy");
        });
        // From here on the other connection holds the write lock, so the update below really meets
        // it.
        writing.acquire();
        mine.setField("djpzleft", "114");
        QStringList before;
        // The result is kept and checked after join: QVERIFY returns from the function on failure,
        // and destroying a thread not yet joined would end the process. The join also makes
        // otherWrote readable without a race.
        const bool written = mine.update(&before);
        other.join();
        QVERIFY(otherWrote);
        QVERIFY2(written, qPrintable(mine.errorString()));
        QCOMPARE(before, QStringList({"57", "0"}));
        QVERIFY(mine.refresh());
        QCOMPARE(mine.field("djpzup"), QString("57"));
        QCOMPARE(mine.field("djpzleft"), QString("114"));
    }

    void closeAllKeepsViewsWorking()
    {
        View v(folder(), DbFile::Main, "njmc");
        View second(folder(), DbFile::Second, "njmc");
        addItemNames(v, {"B"});
        // The views stay open while their connections are dropped; they have to get a new one by
        // themselves when they next need the file.
        Database::closeAll();
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        QCOMPARE(v.field(0), QString("B"));
        v.moveFirst();
        QCOMPARE(v.field(0), QString("文件"));
        addItemNames(v, {"C"});
        QCOMPARE(v.recordCount(), 3);
        QCOMPARE(second.field(0), QString("文件"));

        // The main file can be replaced while nothing holds it.
        Database::closeAll();
        const QString mainPath = Database::path(folder(), DbFile::Main);
        QVERIFY(QFile::remove(mainPath));
        QVERIFY(QFile::copy(Database::path(folder(), DbFile::Second), mainPath));
        // QFile::copy carries over the permissions of its source, so the owner's write permission
        // is set here for the add that follows.
        QVERIFY(QFile::setPermissions(mainPath, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(v.refresh());
        // "B" and "C" went with the old file, so the view must now show the rows of the
        // replacement.
        QCOMPARE(columnValues(v, "njmc"), QStringList{"文件"});
        addItemNames(v, {"after restore"});
        QCOMPARE(fileRowCount(folder(), DbFile::Main, "njmc"), 2);
    }
};

QTEST_GUILESS_MAIN(TestView)
#include "test_view.moc"

/*
 * Checks ViewModel, which shows the rows of a View as a Qt table with chosen columns and captions.
 * The view does the searching and editing; the model reads through it, and reload has to follow a
 * change of its rows.
 */
#include <QSignalSpy>
#include <QTest>

#include "records/viewmodel.h"
#include "records/recordsfixture.h"

using namespace mq;
using namespace mq::test;

class TestViewModel : public QObject {
    Q_OBJECT
    std::optional<ProgramFolder> dir_;

private slots:
    void init() { QVERIFY(dir_.emplace().isValid()); }
    void cleanup() { dir_.reset(); }

    void showsViewRowsWithCaptions()
    {
        View v(dir_->path(), DbFile::Main, "khb");
        // "DH" differs in case from the field's name and must still find it; "nosuch" is no field
        // of the table, yet keeps its column and shows empty text.
        ViewModel m(v, {{"gsmc", "公司名称"}, {"lxr", "联系人"}, {"DH", "电话"}, {"nosuch", "空"}});
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(m.columnCount(), 4);
        QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QString("公司名称"));
        QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), QString("电话"));
        QVERIFY(!m.headerData(9, Qt::Horizontal).isValid());
        QCOMPARE(m.data(m.index(0, 0)).toString(), QString("示例客户（可删除）"));
        QCOMPARE(m.data(m.index(0, 1)).toString(), QString("李四"));
        QCOMPARE(m.data(m.index(0, 2)).toString(), QString("87654321")); // field names in any case
        QCOMPARE(m.data(m.index(0, 3)).toString(), QString());
        QVERIFY(!m.data(m.index(0, 0), Qt::DecorationRole).isValid());
        QCOMPARE(m.rowCount(m.index(0, 0)), 0); // a table, no children
    }

    void reloadFollowsTheView()
    {
        View v(dir_->path(), DbFile::Main, "njmc");
        ViewModel m(v, {{"njmc", "内件名称"}});
        QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
        addItemNames(v, {"书", "衣服", "书架"});
        QVERIFY(v.query("njmc LIKE ?", {"书%"}));
        m.reload();
        // One reset in all: adding rows and querying the view sent none, so the reload alone told
        // the model's users.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(m.rowCount(), 2);
        QCOMPARE(m.data(m.index(0, 0)).toString(), QString("书"));
        QCOMPARE(m.data(m.index(1, 0)).toString(), QString("书架"));
        // Row 5 is past the two rows found; an invalid value and empty text are both accepted.
        QVERIFY(!m.data(m.index(5, 0)).isValid() || m.data(m.index(5, 0)).toString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestViewModel)
#include "test_viewmodel.moc"

#include <QDir>
#include <QTest>

#include "records/databasefiles.h"
#include "records/recordsfixture.h"
#include "records/rowreader.h"
#include "records/sqlerrortext.h"

using namespace mq;
using namespace mq::test;

// Reading every row of a statement: a read that stops at a damaged page is told
// apart from one that reached the last row.
class TestRowReader : public QObject {
    Q_OBJECT
    std::optional<ProgramFolder> dir_;
    QString folder() const { return dir_->path(); }
    QString mainPath() const { return Database::path(folder(), DbFile::Main); }

private slots:
    void init() { QVERIFY(dir_.emplace().isValid()); }
    void cleanup() { dir_.reset(); }

    void readsEveryRowInOrder()
    {
        addCustomers(folder(), DbFile::Main, 300);
        RowReader reader(Database::connection(folder(), DbFile::Main));
        QStringList names;
        QVERIFY(reader.read("SELECT gsmc FROM khb WHERE rowid > ? ORDER BY rowid", {1},
                            [&names](const QSqlQuery &q) { names << q.value(0).toString(); }));
        QCOMPARE(names.size(), 300);
        QCOMPARE(names.first(), QString("测试客户0有限公司"));
        QCOMPARE(names.last(), QString("测试客户299有限公司"));
        QCOMPARE(reader.error().type(), QSqlError::NoError);
        QCOMPARE(reader.message(), QString());
    }

    // The rows before the damaged page were handed out, yet the read fails and
    // names the file as the start does.
    void damagedPageFailsAfterSomeRows()
    {
        addCustomers(folder(), DbFile::Main, 400);
        RowReader reader(Database::connection(folder(), DbFile::Main));
        int rows = 0;
        const auto count = [&rows](const QSqlQuery &) { ++rows; };
        QVERIFY(reader.read("SELECT rowid FROM khb", {}, count));
        QCOMPARE(rows, 401);

        QVERIFY(zeroMiddleLeafPage(mainPath()) > 0);
        rows = 0;
        QVERIFY(!reader.read("SELECT rowid FROM khb", {}, count));
        QVERIFY2(rows > 0 && rows < 401, qPrintable(QString::number(rows)));
        QCOMPARE(SqlErrorText::cause(reader.error()), SqlErrorText::Cause::Damaged);
        QVERIFY2(reader.message().startsWith(QString("数据库文件 %1 已损坏，或不是数据库文件。"
                                                     "可以用“数据恢复”从备份文件恢复数据。")
                                                 .arg(QDir::toNativeSeparators(mainPath()))),
                 qPrintable(reader.message()));
    }

    void statementThatCannotRun()
    {
        RowReader reader(Database::connection(folder(), DbFile::Main));
        int rows = 0;
        QVERIFY(!reader.read("SELECT nosuch FROM khb", {}, [&rows](const QSqlQuery &) { ++rows; }));
        QCOMPARE(rows, 0);
        QCOMPARE(SqlErrorText::cause(reader.error()), SqlErrorText::Cause::MissingColumn);
        QVERIFY(reader.message().contains(QDir::toNativeSeparators(mainPath())));
    }
};

QTEST_GUILESS_MAIN(TestRowReader)
#include "test_rowreader.moc"

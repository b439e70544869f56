#include "app/startupcheck.h"
#include "customers/companypicker.h"
#include "platform/programfolder.h"
#include "records/database.h"
#include "records/databasefiles.h"
#include "support/windows/windowfixture.h"
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace mq;
using namespace mq::test;

namespace {

// A second file the program cannot read, of the given kind, in place of the real one.
void makeUnusableSecondFile(const QString &folder, const QString &kind)
{
    const QString path = Database::path(folder, DbFile::Second);
    Database::closeAll();
    QFile::remove(path);
    if (kind == QLatin1String("text")) {
        QVERIFY(writeFile(path, {QStringLiteral("Standard Jet DB: an old file of another program")}));
    } else if (kind == QLatin1String("other schema")) {
        makeSqliteFile(path, {QStringLiteral("CREATE TABLE orders (id INTEGER PRIMARY KEY, item TEXT)"),
                     QStringLiteral("INSERT INTO orders (item) VALUES ('widget')")});
    } else if (kind == QLatin1String("lacks tables")) {
        makeSqliteFile(path, {QStringLiteral("CREATE TABLE khb (gsmc TEXT)"), QStringLiteral("INSERT INTO khb VALUES ('x')")});
    } else if (kind == QLatin1String("damaged")) {
        // A real second file with many customers, its table pages overwritten.
        QVERIFY(Database::connection(folder, DbFile::Second).isOpen());
        Database::closeAll();
        QStringList rows{QStringLiteral("BEGIN")};
        for (int i = 0; i < 400; ++i)
            rows << QStringLiteral("INSERT INTO khb (gsmc, dzh) VALUES ('第二库客户%1', '地址%1')").arg(i);
        rows << QStringLiteral("COMMIT");
        makeSqliteFile(path, rows);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.size() > 6 * 4096);
        QVERIFY(f.seek(2 * 4096));
        f.write(QByteArray(3 * 4096, '\x5a'));
    }
}

const QString kProblemKinds[] = {QStringLiteral("text"), QStringLiteral("other schema"),
                                 QStringLiteral("lacks tables"), QStringLiteral("damaged")};

} // namespace

// A "tolmsjk.mdb" that is not this program's sound database hurts only the windows
// that read it: the program starts and prints from its main database; the readers
// say, naming the file, that they cannot read it and print nothing from it; the
// file keeps every byte.
class TestSecondFile : public WindowTest {
    Q_OBJECT

    QString secondPath() const { return Database::path(folder(), DbFile::Second); }
    QString native() const { return QDir::toNativeSeparators(secondPath()); }

    bool start() { return StartupCheck(*p).run(ProgramFolder::locate(folder(), folder())); }

    void kindRows()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &k : kProblemKinds)
            QTest::newRow(qPrintable(k)) << k;
    }

    // The message a reader showed when it opened.
    void expectToldUnreadable()
    {
        const ShownMessage *m = p->scripted().last();
        QVERIFY(m);
        QVERIFY2(m->message.text.contains(native()) && m->message.text.startsWith(QStringLiteral("无法读取数据库文件")),
                 qPrintable(m->message.text));
    }

private slots:
    void programStartsAndPrintsFromTheMainFile_data() { kindRows(); }
    void programStartsAndPrintsFromTheMainFile()
    {
        QFETCH(QString, kind);
        makeUnusableSecondFile(folder(), kind);
        const QByteArray before = fileBytes(secondPath());
        QVERIFY(start());
        QVERIFY(p->scripted().shown.isEmpty());

        open(QStringLiteral("stkd"));
        QVERIFY(p->scripted().shown.isEmpty());
        QStringList printed;
        for (const PrintRecord &r : printOnce())
            printed << r.text;
        for (const QString &field : {kSender.gsmc, kSender.lxr, kCustomers[0].gsmc, kCustomers[0].dzh})
            QVERIFY2(printed.contains(field), qPrintable(field + " not in " + printed.join('|')));

        w.reset();
        Database::closeAll();
        QCOMPARE(fileBytes(secondPath()), before);
    }

    // Each reader, on each kind of unusable file: told once on opening, and
    // nothing of the file printed or listed.
    void readersTellAndPrintNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("form");
        for (const QString &k : kProblemKinds)
            for (const char *form : {"bqdy", "fivetolm", "fpqsd", "xzgsmcyw"})
                QTest::addRow("%s, %s", qPrintable(k), form) << k << QString::fromLatin1(form);
    }
    void readersTellAndPrintNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, form);
        makeUnusableSecondFile(folder(), kind);
        const QByteArray before = fileBytes(secondPath());
        QVERIFY(start());

        if (form == QLatin1String("xzgsmcyw")) {
            w = std::make_unique<xzgsmcyw>(*p);
            w->show();
            settle();
        } else {
            open(form);
        }
        QCOMPARE(p->scripted().shown.size(), 1);
        expectToldUnreadable();

        if (form == QLatin1String("bqdy")) {
            QCOMPARE(text(QStringLiteral("Text131")), QString("0"));
            for (const char *b : {"Command4", "Command5", "Command2"})
                QVERIFY(!w->button(QString::fromLatin1(b))->isEnabled());
        } else if (form == QLatin1String("xzgsmcyw")) {
            QCOMPARE(gridOf(*w)->model()->rowCount(), 0);
            QCOMPARE(text(QStringLiteral("Text1")), QString());
        } else {
            click(*w, form == QLatin1String("fpqsd") ? "Command3" : "Command1");
            QCOMPARE(p->scripted().shown.size(), 2); // the print is refused, with a reason
            QCOMPARE(printer().jobCount(), 0);
        }
        // Said once: a second activation says nothing more.
        w->activate();
        QCOMPARE(p->scripted().shown.size(), form == QLatin1String("bqdy") || form == QLatin1String("xzgsmcyw") ? 1 : 2);

        w.reset();
        Database::closeAll();
        QCOMPARE(fileBytes(secondPath()), before);
    }

    // A sound second file with an empty customer or sender table: the invoice letter
    // names the empty table when it opens; a letter with neither addressee nor
    // sender is refused, one with either prints.
    void invoiceLetterTellsEmptyTables_data()
    {
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QStringList>("named");
        QTest::addColumn<bool>("prints");
        QTest::newRow("no customers") << QStringList{"khb"} << QStringList{"客户资料（数据表 khb）"} << true;
        QTest::newRow("no senders") << QStringList{"bssz"} << QStringList{"发件人资料（数据表 bssz）"} << true;
        QTest::newRow("neither") << QStringList{"khb", "bssz"}
                                 << QStringList{"客户资料（数据表 khb）", "发件人资料（数据表 bssz）"} << false;
    }
    void invoiceLetterTellsEmptyTables()
    {
        QFETCH(QStringList, emptied);
        QFETCH(QStringList, named);
        QFETCH(bool, prints);
        QVERIFY(Database::connection(folder(), DbFile::Second).isOpen()); // made with its first rows
        Database::closeAll();
        QStringList statements;
        for (const QString &t : emptied)
            statements << QStringLiteral("DELETE FROM %1").arg(t);
        makeSqliteFile(secondPath(), statements);
        const QByteArray before = fileBytes(secondPath());

        open(QStringLiteral("fpqsd"));
        QCOMPARE(p->scripted().shown.size(), 1);
        const QString told = p->scripted().last()->message.text;
        QVERIFY2(told.contains(native()), qPrintable(told));
        for (const QString &n : named)
            QVERIFY2(told.contains(n), qPrintable(told));
        QCOMPARE(told.contains("khb"), emptied.contains("khb"));

        click(*w, "Command3");
        if (prints) {
            QCOMPARE(p->scripted().shown.size(), 1);
            QCOMPARE(printer().jobCount(), 1);
        } else {
            QCOMPARE(p->scripted().shown.size(), 2);
            QVERIFY2(p->scripted().last()->message.text.startsWith(told), qPrintable(p->scripted().last()->message.text));
            QVERIFY(p->scripted().last()->message.text.contains("没有打印"));
            QCOMPARE(printer().jobCount(), 0);
        }
        w.reset();
        Database::closeAll();
        QCOMPARE(fileBytes(secondPath()), before);
    }
};

QTEST_MAIN(TestSecondFile)
#include "test_second_file.moc"

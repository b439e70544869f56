#include "records/database.h"
#include "records/view.h"
#include "app/startupcheck.h"
#include "app/ordinaryuser.h"
#include "platform/programfolder.h"
#include "records/databasefiles.h"
#include "support/windowtest.h"
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

using namespace mq;
using namespace mq::test;

namespace {

const QString kTitle = QStringLiteral("穆桥快递打印");

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

int customerCount(const QString &folder)
{
    View v(folder, DbFile::Main, "khb");
    return v.recordCount();
}

// A new folder in `root`.
QString subfolder(const QTemporaryDir &root, const QString &name)
{
    QDir().mkpath(root.filePath(name));
    return root.filePath(name);
}

} // namespace

class TestStartupCheck : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;
    QString mainDb, secondDb;

    // The start-up as the program runs it, on the test platform's folder.
    bool start() { return StartupCheck(*p).run(ProgramFolder::locate(p->programFolder(), p->programFolder())); }
    const ShownMessage *only()
    {
        return p->scripted().shown.size() == 1 ? &p->scripted().shown.first() : nullptr;
    }
    // The restore window picks `backup` and starts the restore.
    void restoreFrom(const QString &backup)
    {
        p->modalScript().actions.push_back([this, backup](QDialog *d) {
            auto *w = static_cast<FormWindow *>(d);
            QCOMPARE(w->objectName(), QString("sjhf"));
            p->scripted().fileAnswers = {backup};
            click(*w, "Command1");
            click(*w, "Command3");
        });
    }

    // A new file of the program with two customers, backed up, then changed by
    // `change`; the start names its fault (what follows the file's name) with the
    // choices a damaged file gets, and is answered "是" (restoring the backup) or
    // "否". The file is left as it was unless restored.
    void expectRestoreOffered(const QStringList &change, const QString &fault, bool restore)
    {
        const QString backupPath = p->filePath("backup/vesksjk.mdb");
        addCustomers(p->programFolder(), DbFile::Main, 2);
        QVERIFY(QDir(p->programFolder()).mkdir("backup"));
        QVERIFY(QFile::copy(mainDb, backupPath));
        changeMainFile(p->programFolder(), change);
        const QByteArray before = fileBytes(mainDb);

        p->scripted().answers = {restore ? MsgResult::Yes : MsgResult::No};
        if (restore)
            restoreFrom(backupPath);
        const bool started = start();

        QVERIFY(!p->scripted().shown.isEmpty());
        const ShownMessage &told = p->scripted().shown.first();
        QCOMPARE(told.message.text, QStringLiteral("数据库文件 %1 %2。\n程序没有改动这个文件。\n\n"
                                                   "是否用备份文件恢复数据？选“是”打开“数据恢复”，选“否”退出程序。")
                                        .arg(native(mainDb), fault));
        QCOMPARE(told.message.title, kTitle);
        QCOMPARE(told.message.icon, MsgIcon::Critical);
        QCOMPARE(told.message.buttons, MsgButtons::YesNo);
        QCOMPARE(told.message.defaultButton, MsgResult::No);
        QCOMPARE(started, restore);
        if (restore) {
            QCOMPARE(fileBytes(mainDb), fileBytes(backupPath));
            QCOMPARE(p->scripted().last()->message.text, QString("数据恢复完成!!"));
            QCOMPARE(p->scripted().shown.size(), 2);
            QCOMPARE(customerCount(p->programFolder()), 3);
        } else {
            QCOMPARE(p->scripted().shown.size(), 1);
            QVERIFY(QSqlDatabase::connectionNames().isEmpty());
            QCOMPARE(fileBytes(mainDb), before);
        }
    }

private slots:
    void init()
    {
        p = std::make_unique<TestPlatform>();
        mainDb = p->filePath("vesksjk.mdb");
        secondDb = p->filePath("tolmsjk.mdb");
    }
    void cleanup()
    {
        Database::closeAll();
        p.reset();
    }

    void freshAndSoundFilesStartSilently()
    {
        QVERIFY(start()); // a fresh folder: the main file is made
        QVERIFY(p->scripted().shown.isEmpty());
        QVERIFY(Database::connection(p->programFolder(), DbFile::Main).isOpen());
        Database::closeAll();
        addCustomers(p->programFolder(), DbFile::Main, 200);
        addCustomers(p->programFolder(), DbFile::Second, 0);
        QVERIFY(start());
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(customerCount(p->programFolder()), 201);
    }

    // A damaged main file is named and left as it is; "数据恢复" can put a backup
    // in its place, after which the program starts normally.
    void damagedMainFile_data()
    {
        QTest::addColumn<QList<MsgResult>>("answers");
        QTest::addColumn<QString>("backup"); // "" = the restore window is closed without a restore
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("damageMessages");
        QTest::newRow("exit") << QList<MsgResult>{MsgResult::No} << "" << false << 1;
        QTest::newRow("restore a good backup") << QList<MsgResult>{MsgResult::Yes} << "good" << true << 1;
        QTest::newRow("restore window closed, then exit")
            << QList<MsgResult>{MsgResult::Yes, MsgResult::No} << "" << false << 2;
        QTest::newRow("damaged backup refused, then exit")
            << QList<MsgResult>{MsgResult::Yes, MsgResult::Ok, MsgResult::No} << "damaged" << false << 2;
    }
    void damagedMainFile()
    {
        QFETCH(QList<MsgResult>, answers);
        QFETCH(QString, backup);
        QFETCH(bool, started);
        QFETCH(int, damageMessages);
        addCustomers(p->programFolder(), DbFile::Main, 300);
        const QString backupPath = p->filePath("backup/vesksjk.mdb");
        QVERIFY(QDir(p->programFolder()).mkdir("backup"));
        QVERIFY(QFile::copy(mainDb, backupPath));
        scramble(mainDb, 3 * 4096, 8192);
        if (backup == "damaged")
            scramble(backupPath, -8192, 8192);
        const QByteArray damaged = fileBytes(mainDb);
        const QByteArray backupBytes = fileBytes(backupPath);

        p->scripted().answers.assign(answers.begin(), answers.end());
        if (!backup.isEmpty())
            restoreFrom(backupPath);
        QCOMPARE(start(), started);

        int seen = 0;
        for (const ShownMessage &m : p->scripted().shown) {
            if (!m.message.text.contains("已损坏") || !m.message.text.startsWith("数据库文件"))
                continue;
            ++seen;
            QVERIFY2(m.message.text.contains(native(mainDb)), qPrintable(m.message.text));
            QVERIFY(m.message.text.contains("数据恢复"));
            QCOMPARE(m.message.title, kTitle);
            QCOMPARE(m.message.buttons, MsgButtons::YesNo);
            QCOMPARE(m.message.defaultButton, MsgResult::No);
        }
        QCOMPARE(seen, damageMessages);
        if (started) {
            QCOMPARE(fileBytes(mainDb), backupBytes);
            QCOMPARE(p->scripted().last()->message.text, QString("数据恢复完成!!"));
            QVERIFY(Database::connection(p->programFolder(), DbFile::Main).isOpen());
            QCOMPARE(customerCount(p->programFolder()), 301);
        } else {
            QCOMPARE(fileBytes(mainDb), damaged);
            QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        }
        QCOMPARE(fileBytes(backupPath), backupBytes);
    }

    // Every table of the main file must hold the columns the windows read and
    // write. One that lacks some is named at start, with its table and columns,
    // and gets the choice a damaged file gets; the file is left as it is. A layout
    // table missing whole (an older file) is made as ever, and a column more than
    // ours is no fault.
    void mainFileColumns_data()
    {
        QTest::addColumn<QStringList>("change"); // made to a new file of the program
        QTest::addColumn<QString>("lacking");    // "" = starts without a word
        QTest::addColumn<bool>("restore");       // answer "是" and restore a sound backup
        QTest::newRow("customers lack two columns, exit")
            << QStringList{"ALTER TABLE khb DROP COLUMN dhqh", "ALTER TABLE khb DROP COLUMN dhhqh"}
            << "数据表 khb 缺少字段 dhqh、dhhqh" << false;
        QTest::newRow("customers lack two columns, restore")
            << QStringList{"ALTER TABLE khb DROP COLUMN dhqh", "ALTER TABLE khb DROP COLUMN dhhqh"}
            << "数据表 khb 缺少字段 dhqh、dhhqh" << true;
        QTest::newRow("two tables lack columns")
            << QStringList{"ALTER TABLE bssz DROP COLUMN dzyj", "ALTER TABLE tytolmbgj DROP COLUMN zttzu"}
            << "数据表 bssz 缺少字段 dzyj；数据表 tytolmbgj 缺少字段 zttzu" << false;
        QTest::newRow("older file without the layout tables")
            << QStringList{"DROP TABLE tytolmb", "DROP TABLE tytolmbgj"} << "" << false;
        QTest::newRow("a column more") << QStringList{"ALTER TABLE khb ADD COLUMN beizhu TEXT"} << "" << false;
    }
    void mainFileColumns()
    {
        QFETCH(QStringList, change);
        QFETCH(QString, lacking);
        QFETCH(bool, restore);
        if (!lacking.isEmpty()) {
            expectRestoreOffered(
                change, QStringLiteral("缺少程序需要的字段（%1），可能来自旧版本或其他程序").arg(lacking), restore);
            return;
        }
        addCustomers(p->programFolder(), DbFile::Main, 2);
        changeMainFile(p->programFolder(), change);
        QVERIFY(start());
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(customerCount(p->programFolder()), 3);
        View layout(p->programFolder(), DbFile::Main, "tytolmb");
        QCOMPARE(layout.recordCount(), 1);
        QCOMPARE(layout.field("zttzu"), QString("0"));
    }

    // A view or an index where one of our tables belongs (the customers, or a
    // layout row that is otherwise made with zeros where missing) is named as not
    // this program's table, with the choices a damaged file gets; the file is left
    // as it is.
    void notATableInItsPlace_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("restore");
        const QStringList customers{"ALTER TABLE khb RENAME TO k0", "CREATE VIEW khb AS SELECT * FROM k0"};
        QTest::newRow("customers a view, exit") << customers << "khb 不是本程序的数据表（是一个视图）" << false;
        QTest::newRow("customers a view, restore") << customers << "khb 不是本程序的数据表（是一个视图）" << true;
        QTest::newRow("layout row a view")
            << QStringList{"DROP TABLE tytolmb", "CREATE VIEW tytolmb AS SELECT * FROM tytolmbgj"}
            << "tytolmb 不是本程序的数据表（是一个视图）" << false;
        QTest::newRow("international layout row an index, restore")
            << QStringList{"DROP TABLE tytolmbgj", "CREATE INDEX tytolmbgj ON khb (gsmc)"}
            << "tytolmbgj 不是本程序的数据表（是一个索引）" << true;
    }
    void notATableInItsPlace()
    {
        QFETCH(QStringList, change);
        QFETCH(QString, what);
        QFETCH(bool, restore);
        expectRestoreOffered(change, QStringLiteral("中的 ") + what, restore);
    }

    // Another program's file under our name is never changed. In place of the main
    // file it stops the program; in place of the second file it does not: only the
    // windows that read that file tell it.
    void foreignFileIsNeverChanged_data()
    {
        QTest::addColumn<DbFile>("file");
        QTest::addColumn<QString>("kind");
        for (DbFile f : {DbFile::Main, DbFile::Second}) {
            const char *name = f == DbFile::Main ? "main" : "second";
            QTest::addRow("%s: other program's SQLite file", name) << f << "sqlite";
            QTest::addRow("%s: not SQLite at all", name) << f << "text";
        }
    }
    void foreignFileIsNeverChanged()
    {
        QFETCH(DbFile, file);
        QFETCH(QString, kind);
        const QString path = Database::path(p->programFolder(), file);
        if (file == DbFile::Second)
            addCustomers(p->programFolder(), DbFile::Main, 1);
        if (kind == "sqlite")
            makeForeignFile(path);
        else
            writeFileBytes(path, QByteArray("Standard Jet DB\0\x01\x02", 18));
        const QByteArray before = fileBytes(path);
        p->scripted().answers = {MsgResult::Yes, MsgResult::Yes}; // whatever is asked, nothing changes
        if (file == DbFile::Main) {
            QVERIFY(!start());
            QVERIFY(only());
            QVERIFY2(only()->message.text.contains(native(path)) &&
                         only()->message.text.contains("不是本程序的数据库文件"),
                     qPrintable(only()->message.text));
            QCOMPARE(only()->message.title, kTitle);
            QCOMPARE(only()->message.icon, MsgIcon::Critical);
            QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        } else {
            QVERIFY(start());
            QVERIFY(p->scripted().shown.isEmpty());
            QCOMPARE(customerCount(p->programFolder()), 2);
        }
        Database::closeAll();
        QCOMPARE(fileBytes(path), before);
    }

    // A damaged second file does not stop the program either, and is not changed.
    void damagedSecondFile()
    {
        addCustomers(p->programFolder(), DbFile::Main, 1);
        addCustomers(p->programFolder(), DbFile::Second, 300);
        scramble(secondDb, 3 * 4096, 8192);
        const QByteArray before = fileBytes(secondDb);
        QVERIFY(start());
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(customerCount(p->programFolder()), 2);
        View second(p->programFolder(), DbFile::Second, "khb");
        QCOMPARE(second.recordCount(), 0);
        QVERIFY2(second.errorString().contains(native(secondDb)) && second.errorString().contains("完整性检查"),
                 qPrintable(second.errorString()));
        Database::closeAll();
        QCOMPARE(fileBytes(secondDb), before);
    }

    // A main file the program cannot write is named before any edit is made.
    void readOnlyMainFile_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only file, continue") << "file" << MsgResult::Yes << "文件是只读的";
        QTest::newRow("read-only file, exit") << "file" << MsgResult::No << "文件是只读的";
        QTest::newRow("read-only folder, continue") << "folder" << MsgResult::Yes << "不允许写入";
    }
    void readOnlyMainFile()
    {
        MQ_RUN_AS_ORDINARY_USER();
        QFETCH(QString, what);
        QFETCH(MsgResult, answer);
        QFETCH(QString, reason);
        addCustomers(p->programFolder(), DbFile::Main, 20);
        const QByteArray before = fileBytes(mainDb);
        WriteProtection locked;
        QVERIFY(locked.add(what == "file" ? mainDb : p->programFolder()));
        p->scripted().answers = {answer};
        const bool started = start();
        locked.release();
        QCOMPARE(started, answer == MsgResult::Yes);
        QVERIFY(only());
        const QString text = only()->message.text;
        QVERIFY2(text.contains(native(mainDb)) && text.contains("不能写入") && text.contains(reason), qPrintable(text));
        QCOMPARE(only()->message.buttons, MsgButtons::YesNo);
        QCOMPARE(only()->message.title, kTitle);
        if (started)
            QCOMPARE(customerCount(p->programFolder()), 21);
        Database::closeAll();
        QCOMPARE(fileBytes(mainDb), before);
    }

    // An installation in a folder that cannot be written: its files are copied
    // to the data folder once, the user is told where, and the copy is used.
    void readOnlyInstallIsCopiedOnce()
    {
        MQ_RUN_AS_ORDINARY_USER();
        const QTemporaryDir root;
        const QString exe = subfolder(root, "install"), data = subfolder(root, "data");
        addCustomers(exe, DbFile::Main, 3000);
        addCustomers(exe, DbFile::Second, 0);
        writeFileBytes(QDir(exe).filePath("stkd.ini"), "[MyApp]\r\nup=12\r\n");
        writeFileBytes(QDir(exe).filePath("khb.xls"), "workbook");
        writeFileBytes(QDir(exe).filePath("notes.txt"), "not carried");
        const QStringList carried{"khb.xls", "stkd.ini", "tolmsjk.mdb", "vesksjk.mdb"};
        QMap<QString, QByteArray> before;
        for (const QString &f : carried)
            before[f] = fileBytes(QDir(exe).filePath(f));
        WriteProtection locked;
        QVERIFY(locked.add(exe));

        const ProgramFolder first = ProgramFolder::locate(exe, data);
        QCOMPARE(first.path(), data);
        QCOMPARE(first.copyFrom(), exe);
        p = std::make_unique<TestPlatform>(data);
        QVERIFY(StartupCheck(*p).run(first));
        QVERIFY(only());
        const QString text = only()->message.text;
        QVERIFY2(text.contains(native(exe)) && text.contains(native(data)), qPrintable(text));
        QCOMPARE(only()->message.title, kTitle);
        QStringList copied = QDir(data).entryList(QDir::Files);
        copied.sort();
        QCOMPARE(copied, carried);
        for (const QString &f : carried) {
            QCOMPARE(fileBytes(QDir(data).filePath(f)), before[f]);
            QCOMPARE(fileBytes(QDir(exe).filePath(f)), before[f]);
        }
        QCOMPARE(customerCount(data), 3001);

        // The copy is worked on, and used from then on without copying again.
        addCustomers(data, DbFile::Main, 1);
        Database::closeAll();
        const ProgramFolder again = ProgramFolder::locate(exe, data);
        QCOMPARE(again.path(), data);
        QVERIFY(again.copyFrom().isEmpty());
        p = std::make_unique<TestPlatform>(data);
        QVERIFY(StartupCheck(*p).run(again));
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(customerCount(data), 3002);
    }

    // When the data folder cannot take the copy either, nothing starts on an
    // empty database: the user is told why, naming both folders.
    void readOnlyInstallCopyFails()
    {
        MQ_RUN_AS_ORDINARY_USER();
        const QTemporaryDir root;
        const QString exe = subfolder(root, "install"), data = subfolder(root, "data");
        addCustomers(exe, DbFile::Main, 5);
        WriteProtection locked;
        QVERIFY(locked.add(exe) && locked.add(data));
        p = std::make_unique<TestPlatform>(data);
        QVERIFY(!StartupCheck(*p).run(ProgramFolder::locate(exe, data)));
        QVERIFY(only());
        const QString text = only()->message.text;
        QVERIFY2(text.contains(native(exe)) && text.contains(native(data)) && text.contains("不允许写入"),
                 qPrintable(text));
        QVERIFY(QDir(data).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestStartupCheck)
#include "test_startupcheck.moc"

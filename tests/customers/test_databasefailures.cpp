#include "app/ordinaryuser.h"
#include "customers/khsz1.h"
#include "customers/khxxdr.h"
#include "customers/sjqk.h"
#include "customers/workbookfixtures.h"
#include "records/databasefiles.h"
#include "records/tableset.h"
#include "support/windowtest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>
#include <sys/mount.h>

using namespace mq;
using namespace mq::test;

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A disk of its own for the program folder: a small tmpfs, mounted by the test
// (root only) and filled to its last byte when asked.
class SmallDisk {
public:
    SmallDisk()
    {
        mounted_ = dir_.isValid() &&
                   ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, "size=1m") == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }

    // Writes a file until the disk takes no more byte.
    bool fill()
    {
        QFile filler(QDir(path()).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        for (qint64 chunk = 65536; chunk >= 1; chunk /= 2)
            while (filler.write(QByteArray(chunk, 'x')) == chunk) {
            }
        filler.close();
        QFile probe(QDir(path()).filePath(QStringLiteral("probe")));
        return probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && probe.write("x", 1) != 1;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// The message without its detail line holds none of the driver's words: every
// run of Latin letters in it is part of a path it names, or the name of one of
// the program's tables or columns.
QString driverWordsIn(const QString &message, const QStringList &paths)
{
    QString sentence = message.left(message.indexOf(QStringLiteral("\n（详细信息：")));
    for (const QString &p : paths)
        sentence.remove(p);
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList foreign;
    for (auto it = word.globalMatch(sentence); it.hasNext();) {
        const QString w = it.next().captured();
        bool ours = TableSet::find(w) != nullptr;
        for (const TableDef &t : TableSet::all())
            ours = ours || t.columns.contains(w);
        if (!ours)
            foreign << w;
    }
    return foreign.join(u' ');
}

} // namespace

// A write of the customer windows that fails on the real file: another program
// holding it, a full disk, a read-only file or folder, a customer table that
// lacks a column. The user reads one Chinese sentence naming the file and what
// to do, and the file is left byte for byte as it was.
class TestDatabaseFailures : public QObject {
    Q_OBJECT

    QTemporaryDir fixtures;
    std::unique_ptr<SmallDisk> disk;
    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<FormWindow> w;

    // Opens the window of `form` and lets it activate.
    void open(const QString &form)
    {
        if (form == "khsz1")
            w = std::make_unique<khsz1>(*p);
        else if (form == "khxxdr")
            w = std::make_unique<khxxdr>(*p);
        else
            w = std::make_unique<sjqk>(*p);
        w->show();
        QCoreApplication::processEvents();
    }

    // Makes the window's write: a new customer, the workbook's customers, or
    // the clearing of the book.
    void write(const QString &form)
    {
        if (form == "khsz1") {
            const QStringList valid = {"北京科技有限公司", "010",    "66668888", "北京路1号", "北京市", "海淀区",
                                       "李四",             "66668889", "13800138000", "1", "0", "0", "0", "8", "5",
                                       "a@b.cn",           "备注",     "中国"};
            for (int i = 0; i < valid.size(); ++i)
                w->setText(QStringLiteral("Text1_%1").arg(i), valid[i]);
            click(*w, "Command1");
        } else if (form == "khxxdr") {
            click(*w, "Command4");
        } else {
            p->scripted().answers = {MsgResult::Yes};
            click(*w, "Command2");
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(fixtures.isValid());
        const QString error = makeWorkbooks(fixtures.path());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(handToOrdinaryUser(QString::fromLatin1(kHandedWorkbooks), fixtures.path()));
    }
    void cleanup()
    {
        w.reset();
        Database::closeAll();
        p.reset();
        disk.reset();
    }

    void failedWriteIsToldInChinese_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("message"); // %1: the main file, %2: its folder

        const QString saved = "数据未能保存：";
        const QString cleared = "清空客户数据失败：";
        const QString imported = "第2行无法存入客户表，没有导入任何客户。\n";
        const QString held = "数据库文件 %1 正被其他程序使用，请稍后再试。";
        const QString full = "数据库文件 %1 所在的磁盘已满，请腾出磁盘空间后再试。";
        const QString readOnlyFile = "数据库文件 %1 不能写入（文件是只读的，或没有写入它的权限）。";
        const QString readOnlyFolder = "数据库文件 %1 不能写入（文件夹 %2 不允许写入）。";
        const QString lacks = "数据库文件 %1 中的数据表 khb 缺少字段 dhqh，这个文件可能来自旧版本或其他程序。";

        QTest::newRow("held, add") << "held" << "khsz1" << saved + held;
        QTest::newRow("held, import") << "held" << "khxxdr"
                                      << "无法检查客户名称是否重复，没有导入任何客户。\n" + held;
        QTest::newRow("held, clear") << "held" << "sjqk" << cleared + held;
        QTest::newRow("full disk, add") << "full" << "khsz1" << saved + full;
        QTest::newRow("full disk, import") << "full" << "khxxdr" << imported + full;
        QTest::newRow("full disk, clear") << "full" << "sjqk" << cleared + full;
        QTest::newRow("read-only file, add") << "read-only file" << "khsz1" << saved + readOnlyFile;
        QTest::newRow("read-only file, import") << "read-only file" << "khxxdr" << imported + readOnlyFile;
        QTest::newRow("read-only file, clear") << "read-only file" << "sjqk" << cleared + readOnlyFile;
        QTest::newRow("read-only folder, add") << "read-only folder" << "khsz1" << saved + readOnlyFolder;
        QTest::newRow("read-only folder, import") << "read-only folder" << "khxxdr" << imported + readOnlyFolder;
        QTest::newRow("read-only folder, clear") << "read-only folder" << "sjqk" << cleared + readOnlyFolder;
        // Clearing names no column: it works on such a file.
        QTest::newRow("lacking column, add") << "lacking column" << "khsz1" << saved + lacks;
        QTest::newRow("lacking column, import")
            << "lacking column" << "khxxdr" << "客户资料无法存入客户表，没有导入任何客户。\n" + lacks;
    }
    void failedWriteIsToldInChinese()
    {
        QFETCH(QString, condition);
        QFETCH(QString, form);
        QFETCH(QString, message);
        // Root writes whatever the mode bits say; a disk of its own needs root.
        if (condition.startsWith("read-only"))
            MQ_RUN_AS_ORDINARY_USER();
        if (condition == "full") {
            if (geteuid() != 0)
                QSKIP("only root can mount the small disk");
            disk = std::make_unique<SmallDisk>();
            QVERIFY(disk->mounted());
            p = std::make_unique<TestPlatform>(disk->path());
        } else {
            p = std::make_unique<TestPlatform>();
        }
        const QString folder = p->programFolder();
        const QString path = Database::path(folder, DbFile::Main);
        if (condition == "lacking column")
            changeMainFile(folder, {"ALTER TABLE khb DROP COLUMN dhqh", "ALTER TABLE khb DROP COLUMN dhhqh"});
        addCustomers(folder, DbFile::Main, 1); // clearing wants two customers
        QVERIFY(placeWorkbook(fixtures.filePath("one.xls"), folder));
        const QByteArray before = fileBytes(path);

        // A file or folder that cannot be written is so before the program opens
        // it; another program takes the file, or the disk fills, while the window
        // is open.
        WriteProtection protection;
        if (condition == "read-only file")
            QVERIFY(protection.add(path));
        if (condition == "read-only folder")
            QVERIFY(protection.add(folder));
        open(form);
        QVERIFY(p->scripted().shown.isEmpty());
        std::optional<Holder> other;
        if (condition == "held") {
            other.emplace(path, "BEGIN EXCLUSIVE");
            QVERIFY(other->held());
        }
        if (condition == "full")
            QVERIFY(disk->fill());

        write(form);
        const ShownMessage *told = p->scripted().last();
        QVERIFY(told);
        const QString text = QString(message).replace("%1", native(path)).replace("%2", native(folder));
        QCOMPARE(told->message.text, text);
        QCOMPARE(told->message.icon, form == "khxxdr" ? MsgIcon::Exclamation : MsgIcon::Critical);
        QCOMPARE(driverWordsIn(told->message.text, {native(path), native(folder)}), QString());

        w.reset();
        other.reset();
        protection.release();
        Database::closeAll();
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!QFile::exists(path + "-journal"));
    }
};

QTEST_MAIN(TestDatabaseFailures)
#include "test_databasefailures.moc"

#include "customers/initialsupgrade.h"
#include "records/database.h"
#include "records/fileupgrade.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace mq;

namespace {

// A customer as a file of an earlier version holds it: its company and the
// initials stored then.
struct OldRow {
    const char *company; // nullptr: no company
    const char *stored;  // nullptr: none
    const char *now;     // the initials after the upgrade (nullptr: none)
};

const OldRow kOldRows[] = {
    {"北京鑫源科技", "BJZYKJ", "BJXYKJ"},
    {"上海睿智物流", "SHZZWL", "SHRZWL"},
    {"深圳昊天电子", "SZZTDZ", "SZHTDZ"},
    {"南京堃喆实业", "NJ00SY", "NJKZSY"},
    {"北京大学", "BJDX", "BJDX"},
    {"张三（个人）", "ZS0GR0", "ZS0GR0"},
    {nullptr, nullptr, nullptr},
    {"", nullptr, nullptr},
};

QVariant value(const char *text)
{
    return text ? QVariant(QString::fromUtf8(text)) : QVariant(QMetaType::fromType<QString>());
}

} // namespace

// The stored initials of a main file of an earlier version are brought to today's
// rule once, when the file is opened, in one transaction.
class TestInitialsUpgrade : public QObject {
    Q_OBJECT
    std::optional<QTemporaryDir> dir_;
    QString folder() const { return dir_->path(); }

    QSqlDatabase main() { return Database::connection(folder(), DbFile::Main); }

    // Runs statements on the main file through a connection of the program's.
    void exec(const QStringList &statements)
    {
        for (const QString &s : statements) {
            QSqlQuery q(main());
            QVERIFY2(q.exec(s), qPrintable(s + ": " + q.lastError().text()));
        }
    }

    // A main file written before the rule: the first customer of a new file and
    // the old rows, with the initials stored then; version 0.
    void makeOldFile()
    {
        FileUpgrade::clear();
        QSqlQuery q(main());
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO khb (gsmc, gsmczmjc) VALUES (?, ?)")));
        for (const OldRow &r : kOldRows) {
            q.bindValue(0, value(r.company));
            q.bindValue(1, value(r.stored));
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        QCOMPARE(FileUpgrade::fileVersion(main()), 0);
        Database::closeAll();
    }

    // The stored initials of the old rows, in order (null for none).
    QVariantList storedInitials()
    {
        QVariantList out;
        QSqlQuery q(main());
        q.exec(QStringLiteral("SELECT gsmczmjc FROM khb ORDER BY rowid"));
        while (q.next())
            out << q.value(0);
        return out.mid(1); // the first customer of a new file is not one of them
    }

    static QVariantList initials(bool now)
    {
        QVariantList out;
        for (const OldRow &r : kOldRows)
            out << value(now ? r.now : r.stored);
        return out;
    }

private slots:
    void init() { QVERIFY(dir_.emplace().isValid()); }
    void cleanup()
    {
        Database::closeAll();
        dir_.reset();
        FileUpgrade::clear();
    }

    void oldFileGetsTheRealInitialsOnce()
    {
        makeOldFile();
        QCOMPARE(storedInitials(), initials(false));
        Database::closeAll();

        InitialsUpgrade::add();
        QCOMPARE(storedInitials(), initials(true));
        QCOMPARE(FileUpgrade::fileVersion(main()), InitialsUpgrade::kNumber);
        // The first customer of a new file already had its initials.
        QSqlQuery first(main());
        QVERIFY(first.exec(QStringLiteral("SELECT gsmczmjc FROM khb ORDER BY rowid LIMIT 1")) && first.next());
        QCOMPARE(first.value(0).toString(), QString("SLKH0KSC0"));

        // Once: initials written since are not computed again at the next opening.
        exec({QStringLiteral("UPDATE khb SET gsmczmjc = 'KEPT' WHERE gsmc = '北京大学'")});
        Database::closeAll();
        QVariantList kept = initials(true);
        kept[4] = QString("KEPT");
        QCOMPARE(storedInitials(), kept);
    }

    // A row that cannot be written stops the whole recomputation: no row keeps a
    // new value, the file keeps its version, and the next opening does it all.
    void oneTransaction()
    {
        makeOldFile();
        exec({QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF gsmczmjc ON khb WHEN NEW.gsmc = '南京堃喆实业' "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END")});
        Database::closeAll();

        InitialsUpgrade::add();
        QVERIFY(main().isOpen());
        QCOMPARE(storedInitials(), initials(false));
        QCOMPARE(FileUpgrade::fileVersion(main()), 0);

        exec({QStringLiteral("DROP TRIGGER refuse")});
        Database::closeAll();
        QCOMPARE(storedInitials(), initials(true));
        QCOMPARE(FileUpgrade::fileVersion(main()), InitialsUpgrade::kNumber);
    }
};

QTEST_GUILESS_MAIN(TestInitialsUpgrade)
#include "test_initialsupgrade.moc"

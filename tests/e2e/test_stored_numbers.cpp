// Numbers read back from settings files and layout rows: a damaged or foreign
// value is told once when the window opens, naming the file and the key; the page
// prints as if the key held 0 (offsets) or the default size; nothing is written back.
#include "envelopes/envelopefixture.h"
#include "records/database.h"
#include "records/databasefiles.h"
#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"
#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>

using namespace mq;
using namespace mq::test;

namespace {

bool seedAll(TestPlatform &p)
{
    const QString folder = p.programFolder();
    return seedSender(folder) && seedCustomers(folder) && seedGeneral(folder) &&
           seedSecondDatabase(folder, kCustomers, "0", "0");
}

// Where each text printed, as "text@x,y/size".
QStringList placesOf(const QList<PrintRecord> &records)
{
    QStringList out;
    for (const PrintRecord &r : records)
        out << QStringLiteral("%1@%2,%3/%4").arg(r.text).arg(r.x).arg(r.y).arg(r.fontSize);
    return out;
}

} // namespace

class TestStoredNumbers : public WindowTest {
    Q_OBJECT

public:
    TestStoredNumbers() : WindowTest(seedAll) {}

private:
    // Opens the window, answers what it tells, prints with its print button.
    QList<PrintRecord> openAndPrint(const QString &form, const QString &button)
    {
        open(form);
        settle();
        return printWith(button);
    }

private slots:
    void damagedValueIsToldAndPrintsAsZeroOrDefault_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("file"); // a settings file, or "" for the layout row
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("print");
        const struct {
            const char *form, *file, *key, *stored, *holder, *held, *print;
        } rows[] = {
            {"stkd", "stkd.ini", "text58", "1e400", "Text58", "0", "Command3"},
            {"stkd", "stkd.ini", "text76", "-1.797e308", "Text76", "0", "Command3"},
            {"stkd", "stkd.ini", "text19", "abc", "Text19", "0", "Command3"},
            {"sfkd", "sfsy.ini", "text42", "999999", "Text42", "11", "Command3"},
            {"sfkd", "sfsy.ini", "text48", "0.001", "Text48", "11", "Command3"},
            {"pldy", "pldy.ini", "text16", "1e309", "Text16", "0", "Command1"},
            {"pldy", "pldy.ini", "text18", "100000", "Text18", "11", "Command1"},
            {"pldy", "pldy.ini", "text21", "-5", "Text21", "11", "Command1"},
            {"fivetolm", "mqnsoft.ini", "text35", "99999999", "Text35", "0", "Command1"},
            {"fivetolm", "mqnsoft.ini", "text39", "0", "Text39", "12", "Command1"},
            {"tytolmgn", "", "fjrxml", "1e300", "Text32", "0", "Command3"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %s=%s", r.form, r.key, r.stored)
                << r.form << r.file << r.key << r.stored << r.holder << r.held << r.print;
    }
    void damagedValueIsToldAndPrintsAsZeroOrDefault()
    {
        QFETCH(QString, form);
        QFETCH(QString, file);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, holder);
        QFETCH(QString, held);
        QFETCH(QString, print);

        // The page as the window prints it with nothing stored.
        const QStringList clean = placesOf(openAndPrint(form, print));
        QVERIFY(!clean.isEmpty());
        w.reset();
        p->scripted().shown.clear();

        const QString path = file.isEmpty() ? Database::path(folder(), DbFile::Main) : programFile(*p, file);
        if (file.isEmpty()) {
            QVERIFY(setLayout(folder(), QStringLiteral("tytolmb"), {{key, stored}}));
        } else {
            QVERIFY(writeFile(path, {QStringLiteral("[MyApp]"), key + QLatin1Char('=') + stored}));
        }
        const QByteArray before = file.isEmpty() ? QByteArray() : fileBytes(path);

        const QStringList damaged = placesOf(openAndPrint(form, print));
        // Told once, naming where the value is kept and its key.
        int told = 0;
        for (const ShownMessage &m : p->scripted().shown)
            if (m.message.text.contains(key) && m.message.text.contains(file.isEmpty() ? QStringLiteral("tytolmb") : file))
                ++told;
        QCOMPARE(told, 1);
        if (!holder.isEmpty() && w->control(holder))
            QCOMPARE(w->text(holder), held);
        // The page is the page of a key that holds 0 or the default size.
        QCOMPARE(damaged, clean);
        // Opening again after a picker would not tell it again.
        w->activate();
        told = 0;
        for (const ShownMessage &m : p->scripted().shown)
            if (m.message.text.contains(key))
                ++told;
        QCOMPARE(told, 1);
        // Nothing was written back.
        if (file.isEmpty())
            QCOMPARE(layoutValue(folder(), QStringLiteral("tytolmb"), key), stored);
        else
            QCOMPARE(fileBytes(path), before);
    }
};

QTEST_MAIN(TestStoredNumbers)
#include "test_stored_numbers.moc"

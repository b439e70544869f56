/*
 * Checks how the working folder is chosen between the executable's folder and a data folder, and
 * which files of a folder are listed as carried. One-byte files in temporary folders stand in for
 * databases and settings, so the outcomes rest on names and places, not contents. The
 * default-folder test uses the standard data path instead, which initTestCase() redirects before
 * the tests run.
 */
#include "platform/platform.h"
#include "platform/programfolder.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace mq;

namespace {

// A failed check returns from this function alone: the test is marked as failed, but its caller
// carries on.
void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

class TestProgramFolder : public QObject {
    Q_OBJECT

private slots:
    // Must run before a standard path is asked for: defaultIsTheDataFolder() deletes the folder it
    // gets, which outside test mode would be the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The executable's folder only when the user put a database there.
    void choice_data()
    {
        QTest::addColumn<bool>("exeHasDatabase");
        QTest::addColumn<bool>("dataHasDatabase");
        QTest::addColumn<bool>("portable");
        QTest::newRow("fresh installation") << false << false << false;
        QTest::newRow("data folder in use") << false << true << false;
        QTest::newRow("portable installation") << true << false << true;
        QTest::newRow("portable beside an older data folder") << true << true << true;
    }
    void choice()
    {
        QFETCH(bool, exeHasDatabase);
        QFETCH(bool, dataHasDatabase);
        QFETCH(bool, portable);
        QTemporaryDir exe, data;
        if (exeHasDatabase)
            touch(exe.filePath("vesksjk.mdb"));
        if (dataHasDatabase)
            touch(data.filePath("vesksjk.mdb"));
        touch(exe.filePath("stkd.ini")); // settings alone do not make a portable folder
        const ProgramFolder where = ProgramFolder::locate(exe.path(), data.path());
        QCOMPARE(where.path(), portable ? exe.path() : data.path());
        QCOMPARE(where.isPortable(), portable);
        // Stays empty in all four rows, even where both folders hold a database.
        QVERIFY(where.copyFrom().isEmpty());
    }

    // This test's folder holds no database: the program works in the data folder.
    void defaultIsTheDataFolder()
    {
        if (QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath("vesksjk.mdb")))
            QSKIP("a database lies beside the test executable");
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // Removed first, so that the folder found below was made by the call and is no leftover of
        // an earlier run.
        QDir(data).removeRecursively();
        QCOMPARE(Platform::defaultProgramFolder(), data);
        QVERIFY(QFileInfo(data).isDir());
        QVERIFY(QDir(data).removeRecursively());
    }

    void carriedFilesEndWithTheDatabase()
    {
        QTemporaryDir dir;
        // Given in another order than the result. "a.mdb" shows that the extension alone does not
        // get a file listed.
        for (const char *name : {"vesksjk.mdb", "tolmsjk.mdb", "stkd.ini", "ytsd.ini", "khb.xls", "notes.txt", "a.mdb"})
            touch(dir.filePath(name));
        QDir(dir.path()).mkdir("打印输出");
        // The order counts: a copy made in it and broken off early has no vesksjk.mdb yet, the
        // file that choice() uses to mark a folder as in use.
        QCOMPARE(ProgramFolder::carriedFiles(dir.path()),
                 QStringList({"tolmsjk.mdb", "khb.xls", "stkd.ini", "ytsd.ini", "vesksjk.mdb"}));
        QVERIFY(ProgramFolder::carriedFiles(dir.filePath("missing")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "test_programfolder.moc"

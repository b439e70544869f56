#include "platform/profilefile.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace mq;

class TestProfileFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

    void put(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray bytes(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init() { QVERIFY(dir.isValid()); }

    void missingFileReadsAbsent()
    {
        QVERIFY(!ProfileFile::read(path("none.ini"), "Myapp", "text58").has_value());
        ProfileFile f(path("none.ini"));
        QVERIFY(f.load());
        QVERIFY(!f.value("Myapp", "text58"));
        QCOMPARE(f.valueOr("Myapp", "text58", "0"), QString("0"));
    }

    void reads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("value");
        const QByteArray basic = "[MyApp]\ntext58=285\ntext18=\n";
        QTest::newRow("written MyApp, read Myapp") << basic << "Myapp" << "text58" << true << "285";
        QTest::newRow("section in capitals") << QByteArray("[MYAPP]\ntext58=1\n") << "Myapp" << "text58" << true << "1";
        QTest::newRow("key case") << basic << "Myapp" << "TEXT58" << true << "285";
        QTest::newRow("missing key") << basic << "Myapp" << "text1" << false << "";
        QTest::newRow("missing section") << basic << "Other" << "text58" << false << "";
        QTest::newRow("empty is not absent") << basic << "Myapp" << "text18" << true << "";
        QTest::newRow("raw text") << QByteArray("[Myapp]\ntext58=12abc\n") << "Myapp" << "text58" << true << "12abc";
        QTest::newRow("blanks around =") << QByteArray("[Myapp]\n  text58 =  -171  \n") << "Myapp" << "text58" << true
                                         << "-171";
        QTest::newRow("blanks in header") << QByteArray(" [ Myapp ] \ntext58=1\n") << "Myapp" << "text58" << true << "1";
        QTest::newRow("quotes not special") << QByteArray("[Myapp]\nk=\"a\"\n") << "Myapp" << "k" << true << "\"a\"";
        QTest::newRow("value with =") << QByteArray("[Myapp]\nk=a=b\n") << "Myapp" << "k" << true << "a=b";
        QTest::newRow("CR LF") << QByteArray("[Myapp]\r\nk=v\r\n") << "Myapp" << "k" << true << "v";
        QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF[Myapp]\nk=v\n") << "Myapp" << "k" << true << "v";
        QTest::newRow("UTF-8 text") << QByteArray("[Myapp]\nk=宋体\n") << "Myapp" << "k" << true
                                    << QString::fromUtf8("宋体");
        QTest::newRow("key of other section") << QByteArray("[A]\nk=1\n[Myapp]\nj=2\n") << "Myapp" << "k" << false << "";
        QTest::newRow("first of duplicates") << QByteArray("[Myapp]\nk=1\nk=2\n") << "Myapp" << "k" << true << "1";
        QTest::newRow("comment line") << QByteArray("[Myapp]\n;k=1\n") << "Myapp" << "k" << false << "";
        QTest::newRow("no final newline") << QByteArray("[Myapp]\nk=1") << "Myapp" << "k" << true << "1";
    }
    void reads()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(bool, present);
        QFETCH(QString, value);
        put("r.ini", file);
        const auto v = ProfileFile::read(path("r.ini"), section, key);
        QCOMPARE(v.has_value(), present);
        if (present)
            QCOMPARE(*v, value);
    }

    void longValueIsCut()
    {
        const QByteArray longValue(300, 'x');
        put("long.ini", "[Myapp]\ntext1=" + longValue + "\n");
        const auto v = ProfileFile::read(path("long.ini"), "Myapp", "text1");
        QVERIFY(v);
        QCOMPARE(v->size(), 255);
        QCOMPARE(*v, QString(longValue.left(255)));
        // Characters, not bytes: 300 Chinese characters give 255 of them.
        QString chinese;
        for (int i = 0; i < 300; ++i)
            chinese += QChar(0x4E00 + i);
        put("long2.ini", "[Myapp]\nk=" + chinese.toUtf8() + "\n");
        QCOMPARE(ProfileFile::read(path("long2.ini"), "Myapp", "k"), std::optional<QString>(chinese.left(255)));
    }

    void writeCreatesFileAndSection()
    {
        QString error;
        QVERIFY(ProfileFile::write(path("new.ini"), "MyApp", "text58", "0", &error));
        QVERIFY(ProfileFile::write(path("new.ini"), "MyApp", "text18", "142.5", &error));
        QCOMPARE(bytes("new.ini"), QByteArray("[MyApp]\ntext58=0\ntext18=142.5\n"));
        QCOMPARE(ProfileFile::read(path("new.ini"), "Myapp", "text18"), std::optional<QString>("142.5"));
    }

    void writeKeepsEveryOtherLine()
    {
        const QByteArray before = "; settings\n"
                                  "[Other]\n"
                                  "text58=other window\n"
                                  "\n"
                                  "[myapp]\n"
                                  "extra = keep me \n"
                                  "TEXT58=1\n"
                                  "text3=3\n"
                                  "\n"
                                  "[Last]\n"
                                  "z=9\n";
        put("keep.ini", before);
        QVERIFY(ProfileFile::write(path("keep.ini"), "MyApp", "text58", "285"));   // replaced in place
        QVERIFY(ProfileFile::write(path("keep.ini"), "MyApp", "text18", "-171"));  // appended to its section
        QVERIFY(ProfileFile::write(path("keep.ini"), "New", "k", "v"));            // new section at the end
        QCOMPARE(bytes("keep.ini"), QByteArray("; settings\n"
                                               "[Other]\n"
                                               "text58=other window\n"
                                               "\n"
                                               "[myapp]\n"
                                               "extra = keep me \n"
                                               "text58=285\n"
                                               "text3=3\n"
                                               "text18=-171\n"
                                               "\n"
                                               "[Last]\n"
                                               "z=9\n"
                                               "[New]\n"
                                               "k=v\n"));
    }

    void writeKeepsLineEndsAndBom()
    {
        put("crlf.ini", "\xEF\xBB\xBF[MyApp]\r\nfont=宋体\r\n");
        QVERIFY(ProfileFile::write(path("crlf.ini"), "MyApp", "text1", "1"));
        QCOMPARE(bytes("crlf.ini"), QByteArray("\xEF\xBB\xBF[MyApp]\r\nfont=宋体\r\ntext1=1\r\n"));
    }

    void manyWritesInOneObject()
    {
        ProfileFile f(path("obj.ini"));
        QVERIFY(f.load());
        f.setValue("MyApp", "b", "2");
        f.setValue("MyApp", "a", "1");
        f.setValue("myapp", "B", "3");
        QCOMPARE(f.keys("MYAPP"), (QStringList{"B", "a"}));
        QVERIFY(f.save());
        QCOMPARE(bytes("obj.ini"), QByteArray("[MyApp]\nB=3\na=1\n"));
    }

    void failedWriteNamesTheFile()
    {
        const QString target = path("no-such-folder/stkd.ini");
        QString error;
        QVERIFY(!ProfileFile::write(target, "MyApp", "text58", "0", &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(target)), qPrintable(error));
        QVERIFY(!QFile::exists(target));
    }

    void failedWriteKeepsOldFile()
    {
        if (QFileInfo(QDir::rootPath()).isWritable())
            QSKIP("running with rights to write anywhere");
        QDir(dir.path()).mkdir("ro");
        const QString target = path("ro/stkd.ini");
        put("ro/stkd.ini", "[MyApp]\ntext58=1\n");
        QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::ExeOwner);
        ProfileFile f(target);
        QVERIFY(f.load());
        f.setValue("MyApp", "text58", "2");
        QVERIFY(!f.save());
        QVERIFY(f.errorString().contains(QDir::toNativeSeparators(target)));
        QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(bytes("ro/stkd.ini"), QByteArray("[MyApp]\ntext58=1\n"));
    }
};

QTEST_GUILESS_MAIN(TestProfileFile)
#include "test_profilefile.moc"

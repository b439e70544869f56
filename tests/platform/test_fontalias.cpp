#include "printing/fontalias.h"
#include "printing/printer.h"
#include "platform/testing/testplatform.h"
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

using namespace mq;

class TestFontAlias : public QObject {
    Q_OBJECT

private slots:
    void aliases_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        const QString song = "Noto Serif CJK SC";
        const QString hei = "Noto Sans CJK SC";
        QTest::newRow("宋体") << QString::fromUtf8("宋体") << song;
        QTest::newRow("SimSun") << "SimSun" << song;
        QTest::newRow("simsun") << "simsun" << song;
        QTest::newRow("新宋体") << QString::fromUtf8("新宋体") << song;
        QTest::newRow("NSimSun") << "NSimSun" << song;
        QTest::newRow("empty") << "" << song;
        QTest::newRow("黑体") << QString::fromUtf8("黑体") << hei;
        QTest::newRow("SimHei") << "SimHei" << hei;
        // No FangSong or Kai face is installed here: the Song face stands for them.
        QTest::newRow("仿宋_GB2312") << QString::fromUtf8("仿宋_GB2312") << song;
        QTest::newRow("楷体_GB2312") << QString::fromUtf8("楷体_GB2312") << song;
        QTest::newRow("KaiTi") << "KaiTi" << song;
        QTest::newRow("Arial passes") << "Arial" << "Arial";
        QTest::newRow("Times New Roman passes") << "Times New Roman" << "Times New Roman";
        QTest::newRow("Courier New passes") << "Courier New" << "Courier New";
    }
    void aliases()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        const QStringList installed = QFontDatabase::families();
        if (!installed.contains("Noto Serif CJK SC") || !installed.contains("Noto Sans CJK SC"))
            QSKIP("fonts-noto-cjk is not installed");
        // A FangSong or Kai face installed takes those names (see choice); the Song
        // and Hei names keep the Noto faces all the same.
        const bool brushName = QStringList{"仿宋", "楷体", "FangSong", "KaiTi"}.contains(name.section('_', 0, 0), Qt::CaseInsensitive);
        if (brushName && (installed.contains("FangSong") || installed.contains("KaiTi") ||
                          installed.contains("AR PL UMing CN") || installed.contains("AR PL UKai CN")))
            QSKIP("other Chinese faces installed");
        QCOMPARE(resolveFontFamily(name), family);
    }

    // The choice among given installed families: the brush faces where installed,
    // the Song face where not.
    void choice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("family");
        const QString song = "Noto Serif CJK SC", hei = "Noto Sans CJK SC";
        const QString ukai = "AR PL UKai CN", uming = "AR PL UMing CN";
        const QStringList noto{"DejaVu Sans", song, hei};
        const QStringList arphic{"DejaVu Sans", ukai, "AR PL UKai TW", uming, "AR PL UMing TW", song, hei};
        const QStringList windows{song, hei, "KaiTi", "FangSong", ukai, uming};
        for (const char *kai : {"楷体", "楷体_GB2312", "KaiTi", "KaiTi_GB2312", "kaiti"}) {
            QTest::addRow("%s, arphic", kai) << QString::fromUtf8(kai) << arphic << ukai;
            QTest::addRow("%s, Noto only", kai) << QString::fromUtf8(kai) << noto << song;
            QTest::addRow("%s, nothing", kai) << QString::fromUtf8(kai) << QStringList() << song;
            QTest::addRow("%s, KaiTi first", kai) << QString::fromUtf8(kai) << windows << "KaiTi";
        }
        for (const char *fangsong : {"仿宋", "仿宋_GB2312", "FangSong", "FangSong_GB2312"}) {
            QTest::addRow("%s, arphic", fangsong) << QString::fromUtf8(fangsong) << arphic << uming;
            QTest::addRow("%s, Noto only", fangsong) << QString::fromUtf8(fangsong) << noto << song;
            QTest::addRow("%s, nothing", fangsong) << QString::fromUtf8(fangsong) << QStringList() << song;
            QTest::addRow("%s, FangSong first", fangsong) << QString::fromUtf8(fangsong) << windows << "FangSong";
        }
        // Song and Hei keep their faces with the arphic ones installed.
        QTest::newRow("宋体, arphic") << QString::fromUtf8("宋体") << arphic << song;
        QTest::newRow("黑体, arphic") << QString::fromUtf8("黑体") << arphic << hei;
        QTest::newRow("empty, arphic") << "" << arphic << song;
        // Without Noto the Song face is UMing, and the Kai face still UKai.
        QTest::newRow("宋体, arphic only") << QString::fromUtf8("宋体") << QStringList{ukai, uming} << uming;
        QTest::newRow("楷体, UMing only") << QString::fromUtf8("楷体") << QStringList{uming} << uming;
        // The installed spelling is what the face is asked for by.
        QTest::newRow("楷体, lower case") << QString::fromUtf8("楷体") << QStringList{"ar pl ukai cn"} << "ar pl ukai cn";
        QTest::newRow("Arial passes") << "Arial" << arphic << "Arial";
    }
    void choice()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, installed);
        QFETCH(QString, family);
        QCOMPARE(chooseFontFamily(name, installed), family);
    }

    // With fonts-arphic-ukai and fonts-arphic-uming installed, the forms' Kai and
    // FangSong names print in them: the font asked for is the face drawn.
    void arphicFacesWhereInstalled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        for (const char *kai : {"楷体", "楷体_GB2312", "KaiTi", "KaiTi_GB2312"})
            QTest::newRow(kai) << QString::fromUtf8(kai) << "AR PL UKai CN";
        for (const char *fangsong : {"仿宋", "仿宋_GB2312", "FangSong", "FangSong_GB2312"})
            QTest::newRow(fangsong) << QString::fromUtf8(fangsong) << "AR PL UMing CN";
    }
    void arphicFacesWhereInstalled()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        const QStringList installed = QFontDatabase::families();
        if (!installed.contains("AR PL UKai CN") || !installed.contains("AR PL UMing CN"))
            QSKIP("fonts-arphic-ukai or fonts-arphic-uming is not installed");
        if (installed.contains("FangSong") || installed.contains("KaiTi"))
            QSKIP("KaiTi or FangSong installed");
        QCOMPARE(resolveFontFamily(name), family);
        RecordingPrinter p;
        p.setFontName(name);
        p.setFontSize(12);
        QCOMPARE(QFontInfo(p.resolvedFont()).family(), family);
    }

    void resolvedFontIsTheInstalledFace()
    {
        RecordingPrinter p;
        p.setFontName(QString::fromUtf8("宋体"));
        p.setFontSize(20);
        p.setFontBold(true);
        const QFont f = p.resolvedFont();
        QCOMPARE(f.pointSizeF(), 20.0);
        QVERIFY(f.bold());
        QCOMPARE(QFontInfo(f).family(), resolveFontFamily(QString::fromUtf8("宋体")));
    }

    void lineHeightFollowsTheFont()
    {
        RecordingPrinter p;
        p.setFontSize(10);
        p.print("a");
        const double small = p.currentY();
        p.setCurrentY(0);
        p.setFontSize(20);
        p.print("a");
        QVERIFY(small > 10 * 20);                             // more than the size itself
        QVERIFY(qAbs(p.currentY() - 2 * small) < 0.02 * small); // twice the size, twice the line
    }
};

QTEST_MAIN(TestFontAlias)
#include "test_fontalias.moc"

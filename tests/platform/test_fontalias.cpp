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
        if (installed.contains("FangSong") || installed.contains("KaiTi") || installed.contains("AR PL UMing CN"))
            QSKIP("other Chinese faces installed");
        QCOMPARE(resolveFontFamily(name), family);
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

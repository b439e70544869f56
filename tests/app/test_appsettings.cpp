#include "app/appsettings.h"
#include "platform/profilefile.h"
#include "platform/testing/testplatform.h"
#include <QTest>

using namespace mq;

class TestAppSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;

    void write(const QString &key, const QString &value)
    {
        QVERIFY(ProfileFile::write(p->filePath("settings.ini"), "Settings", key, value));
    }

private slots:
    void init() { p = std::make_unique<TestPlatform>(); }
    void cleanup() { p.reset(); }

    void defaultsWithoutAFile_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("navigation") << AppSettings::kNavigationUrl << "https://www.hao123.com/";
        QTest::newRow("top-up") << AppSettings::kTopUpUrl << "https://chongzhi.jd.com/";
        QTest::newRow("help") << AppSettings::kHelpUrl << "https://www.kuaidi100.com/";
        QTest::newRow("about") << AppSettings::kAboutUrl << "https://www.kuaidi100.com/";
        QTest::newRow("calculators") << AppSettings::kCalculators << "gnome-calculator,kcalc,galculator,xcalc";
        QTest::newRow("unknown key") << "NoSuchKey" << "";
    }
    void defaultsWithoutAFile()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(AppSettings(*p).value(key), value);
        QCOMPARE(AppSettings::defaultValue(key), value);
    }

    void fileOverrides_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("value");
        QTest::newRow("own address") << "https://example.cn/help" << "https://example.cn/help";
        QTest::newRow("blanks trimmed") << "  https://example.cn/  " << "https://example.cn/";
        QTest::newRow("empty keeps the default") << "" << "https://www.kuaidi100.com/";
        QTest::newRow("only blanks keep the default") << "   " << "https://www.kuaidi100.com/";
    }
    void fileOverrides()
    {
        QFETCH(QString, stored);
        QFETCH(QString, value);
        write("helpurl", stored); // key names compare without regard to case
        QCOMPARE(AppSettings(*p).value(AppSettings::kHelpUrl), value);
        QCOMPARE(AppSettings(*p).value(AppSettings::kAboutUrl), QString("https://www.kuaidi100.com/"));
    }

    void calculatorList()
    {
        QCOMPARE(AppSettings(*p).calculators(), (QStringList{"gnome-calculator", "kcalc", "galculator", "xcalc"}));
        write(AppSettings::kCalculators, "qalculate-gtk, ,xcalc ");
        QCOMPARE(AppSettings(*p).calculators(), (QStringList{"qalculate-gtk", "xcalc"}));
    }
};

QTEST_MAIN(TestAppSettings)
#include "test_appsettings.moc"

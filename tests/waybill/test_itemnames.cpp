#include "waybill/core/itemnames.h"
#include <QTest>

using namespace mq;

// A caption read as a name: what aligns it goes, the words stay as they read.
class TestItemNames : public QObject {
    Q_OBJECT

private slots:
    void captionAsName_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("spaced Chinese") << "寄 件 人：" << "寄件人";
        QTest::newRow("ideographic blanks") << "收\u3000件\u3000人" << "收件人";
        QTest::newRow("bracketed") << "(大写)" << "大写";
        QTest::newRow("accelerator") << "地址(&A)" << "地址(A)";
        QTest::newRow("English words") << "Contact Name:" << "Contact Name";
        QTest::newRow("English, aligned") << "  Tel  No :" << "Tel No";
        QTest::newRow("English beside Chinese") << "Tel 电话" << "Tel电话";
    }
    void captionAsName()
    {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QCOMPARE(itemnames::captionAsName(caption), name);
    }
};

QTEST_GUILESS_MAIN(TestItemNames)
#include "test_itemnames.moc"

/*
 * Imports a workbook of customers through the khxxdr window, then types pinyin initials in ztsd
 * and checks which company comes up; the workbooks are made once and placed again for each data
 * row.
 */
#include "customers/workbookfixtures.h"
#include "support/windows/windowfixture.h"

#include <QTemporaryDir>

using namespace mq;
using namespace mq::test;

// Customers imported from a workbook are found by the real pinyin initials of
// their names ("简码查找"), whatever characters the names hold.
class TestInitialsSearch : public WindowTest {
    Q_OBJECT

    QTemporaryDir workbooks;

private slots:
    void initTestCase()
    {
        // Qt Test runs only this slot, which hides the base one, so the base setup has to be
        // called here.
        WindowTest::initTestCase();
        QVERIFY(workbooks.isValid());
        const QString error = makeWorkbooks(workbooks.path());
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void importedCustomerFoundByItsInitials_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("company");
        // Each row types the initials of the first four of six characters: 北京鑫源 gives bjxy, 科技
        // stays untyped.
        QTest::newRow("鑫") << "bjxy" << "北京鑫源科技";
        QTest::newRow("睿, capitals") << "SHRZ" << "上海睿智物流";
        QTest::newRow("圳 昊") << "szht" << "深圳昊天电子";
        QTest::newRow("堃 喆") << "kzsy" << "南京堃喆实业";
    }
    void importedCustomerFoundByItsInitials()
    {
        QFETCH(QString, typed);
        QFETCH(QString, company);
        QVERIFY(placeWorkbook(workbooks.filePath("initials.xls"), folder()));
        pressAndClose(*p, QStringLiteral("khxxdr"), QStringLiteral("Command4"));
        expectLastMessage(QStringLiteral("恭喜你，信息已成功导入"), QStringLiteral("客户导入"));

        open(QStringLiteral("ztsd"));
        // Counted after the import and the opening, so only a message from the search itself
        // changes it.
        const int told = p->scripted().shown.size();
        type(*w, QStringLiteral("Text26"), typed);
        click(*w, QStringLiteral("Command10"));
        QCOMPARE(p->scripted().shown.size(), told); // no "没有查询到客户"
        QCOMPARE(text(QStringLiteral("Text25")), company);
        QCOMPARE(gridOf(*w)->model()->rowCount(), 1);
    }
};

QTEST_MAIN(TestInitialsSearch)
#include "test_initials_search.moc"

#include "waybill/core/itemnames.h"
#include <QTest>

using namespace mq;

// The rules that name printed items and their stored offsets: a caption read as a
// name (what aligns it goes, the words stay as they read), the party a name says,
// and the item an offset moves.
class TestItemNames : public QObject {
    Q_OBJECT

private slots:
    // A caption read as a name.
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

    // A caption that says its party is given no side word before it.
    void saysItsSide_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("says");
        QTest::newRow("sender's company") << "寄件公司" << true;
        QTest::newRow("recipient's address") << "收件地址" << true;
        QTest::newRow("sending date") << "发件日期" << true;
        QTest::newRow("recipient's name") << "收件人姓名" << true;
        QTest::newRow("consignor") << "发货人" << true;
        QTest::newRow("company") << "公司名称" << false;
        QTest::newRow("phone") << "电话" << false;
        QTest::newRow("party word later") << "退还寄件人" << true;
        QTest::newRow("destination") << "目的地" << false;
    }
    void saysItsSide()
    {
        QFETCH(QString, name);
        QFETCH(bool, says);
        QCOMPARE(itemnames::saysItsSide(name), says);
    }

    // A stored offset is named by the one item it moves, with its axis; a key that
    // moves a row of items, or none, names no item.
    void valueNamedByItsItem_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name"); // "" for none
        QTest::newRow("left edge of one item") << "text58" << "寄件人姓名 左右";
        QTest::newRow("top of one item") << "text21" << "寄件地址 上下";
        QTest::newRow("top of a row") << "text18" << "";
        QTest::newRow("moves nothing") << "text57" << "";
    }
    void valueNamedByItsItem()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        static const PrintField table[] = {
            {"Text4", "text58", 1995, "text18", 1710, 11},
            {"Text50", "text19", 4275, "text18", 1710, 11},
            {"Text30", "text20", 1140, "text21", 2736, 11},
        };
        const QStringList names{QStringLiteral("寄件人姓名"), QStringLiteral("寄件人 始发地"), QStringLiteral("寄件地址")};
        const QByteArray k = key.toLatin1();
        QCOMPARE(itemnames::movedItemValueName(table, names, k.constData()), name);
        QCOMPARE(itemnames::itemMovedBy(table, k.constData()).has_value(), !name.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestItemNames)
#include "test_itemnames.moc"

#include "waybill/core/itemnames.h"
#include "waybill/core/rowitemname.h"
#include <algorithm>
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

    // A row of digits is counted, after a blank behind an English caption; the
    // counter comes off again.
    void digitsCounted()
    {
        QStringList names(4, QStringLiteral("寄件人 Postcode"));
        names << QStringList(4, QStringLiteral("收件人 邮编"));
        itemnames::makeDistinct(names, {});
        QCOMPARE(names[0], QStringLiteral("寄件人 Postcode 第 1 位"));
        QCOMPARE(names[7], QStringLiteral("收件人 邮编第 4 位"));
        QCOMPARE(itemnames::withoutCounter(names[1]), QStringLiteral("寄件人 Postcode"));
        QCOMPARE(itemnames::withoutCounter(names[6]), QStringLiteral("收件人 邮编"));
    }

    // A value of the offset editor is named by the item its row stands for, as
    // the question names that item, whatever the row's caption or what else the
    // value moves.
    void valueNamedByItsRowsItem_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name"); // "" for the editor's own name
        QTest::newRow("moves it alone") << "text20" << "寄件地址 左右";
        QTest::newRow("both addresses' top") << "text21" << "寄件地址 上下";
        QTest::newRow("both names' left edge, the row's party") << "text37" << "寄件人 左右";
        QTest::newRow("phone and mobile, the row's caption") << "text80" << "收件人 电话 左右";
        QTest::newRow("a row of digits") << "text47" << "寄件人 邮编 左右";
        QTest::newRow("the date row") << "text74" << "";
        QTest::newRow("the recipient's row that moves nothing") << "text40" << "收件人 移动电话 上下";
    }
    void valueNamedByItsRowsItem()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        static const PrintField table[] = {
            {"Text30", "text20", 1140, "text21", 2736, 11}, {"Text2", "text78", 6555, "text21", 2736, 11},
            {"Text4", "text37", 1995, "text38", 1710, 11},  {"Text23", "text37", 7695, "text53", 1710, 11},
            {"Text10", "text80", 7980, "text53", 3705, 11}, {"Text24", "text80", 7980, "text55", 4005, 11},
            {"Text9", "text47", 1000, "text48", 5000, 11},  {"Text11", "text47", 1200, "text48", 5000, 11},
            {"Text16", "text74", 2280, "text75", 6156, 9},  {"Text46", "text74", 3021, "text75", 6156, 9},
        };
        const QStringList names{QStringLiteral("寄件地址"),        QStringLiteral("收件地址"),
                                QStringLiteral("寄件人"),          QStringLiteral("收件人"),
                                QStringLiteral("收件人 电话"),     QStringLiteral("收件人 手机"),
                                QStringLiteral("寄件人 邮编第 1 位"), QStringLiteral("寄件人 邮编第 2 位"),
                                QStringLiteral("时间（年）"),      QStringLiteral("时间（月）")};
        static const LayoutKey keys[] = {
            {"text20", "E1", Side::Sender, 0, Column::LeftRight},   {"text21", "E2", Side::Sender, 0, Column::UpDown},
            {"text37", "E3", Side::Sender, 1, Column::LeftRight},
            {"text47", "E5", Side::Sender, 2, Column::LeftRight},   {"text48", "E6", Side::Sender, 2, Column::UpDown},
            {"text74", "E7", Side::Sender, 3, Column::LeftRight},   {"text75", "E8", Side::Sender, 3, Column::UpDown},
            {"text78", "E9", Side::Recipient, 0, Column::LeftRight}, {"text53", "E10", Side::Recipient, 1, Column::UpDown},
            {"text80", "E11", Side::Recipient, 2, Column::LeftRight}, {"text40", "E12", Side::Recipient, 3, Column::UpDown},
        };
        LayoutSpec layout;
        layout.keys = keys;
        layout.senderRows = {QStringLiteral("地址"), QStringLiteral("姓    名"), QStringLiteral("邮编"), QStringLiteral("时间")};
        layout.recipientRows = {QStringLiteral("地址"), QStringLiteral("姓名"), QStringLiteral("联系电话"),
                                QStringLiteral("移动电话")};
        const auto *k = std::find_if(std::begin(keys), std::end(keys),
                                     [&](const LayoutKey &l) { return key == QLatin1String(l.key); });
        QVERIFY(k != std::end(keys));
        QCOMPARE(itemnames::offsetValueName(table, names, layout, *k), name);
    }
};

QTEST_GUILESS_MAIN(TestItemNames)
#include "test_itemnames.moc"

/*
 * Checks how the envelope window finds a customer and fills its boxes, using a second database
 * that is a copy of the main one. Grid clicks, both searches, the refresh and the picker all end
 * in a current record whose name is shown in "Text3", so the tests compare the record set, the
 * boxes and the focus after them. Tests that need other records change the databases before
 * open(). Answers to questions and pickers are queued before the click that raises them.
 */
#include "envelopes/envelopefixture.h"
#include "ui/pickerhost.h"

using namespace mq;
using namespace mq::test;

// Finding the customer of an envelope: the grid, the searches, "刷新(&R)" and the
// customer picker, all on the second database; the own-company switch through them.
class TestEnvelopeLookup : public WindowTest {
    Q_OBJECT

public:
    TestEnvelopeLookup() : WindowTest(seedEnvelopeRecords) {}

    // The recipient's company name stands for the whole record in these tests.
    QString shownCustomer() const { return text("Text3"); }
    // Covers the sender's name, address, contact and the six digits "Text11" to "Text16". "Text26"
    // is left out on purpose of the check: it still holds the sender's company while the block is
    // empty, as flagOffSurvivesEveryFill() shows.
    bool senderEmpty() const
    {
        for (const char *b : {"Text2", "Text25", "Text23", "Text11", "Text12", "Text13", "Text14", "Text15", "Text16"})
            if (!text(b).isEmpty())
                return false;
        return true;
    }

private slots:
    // The first customer and the sender in their boxes after the load.
    void load()
    {
        open("fivetolm");
        const CustomerRow &c = kCustomers[0];
        QCOMPARE(text("Text3"), c.gsmc);
        QCOMPARE(text("Text30"), c.dzh);
        QCOMPARE(text("Text22"), c.lxr);
        // The digits are spread over single boxes: of "200001" the first box gets "2" and the last
        // "1". The sender's "310012" is handled alike, and its first digit appears in both
        // "Text11" and "Text24".
        QCOMPARE(text("Text4"), kPostCodes[0].mid(0, 1));
        QCOMPARE(text("Text10"), kPostCodes[0].mid(5, 1));
        QCOMPARE(text("Text25"), kSender.gsmc);
        QCOMPARE(text("Text2"), kSender.dzh);
        QCOMPARE(text("Text23"), kSender.lxr);
        QCOMPARE(text("Text11"), kSenderPostCode.mid(0, 1));
        QCOMPARE(text("Text24"), kSenderPostCode.mid(0, 1));
        QCOMPARE(text("Text17"), kSenderPostCode.mid(5, 1));
        QCOMPARE(gridOf(*w)->model()->rowCount(), kCustomers.size());
        QCOMPARE(gridOf(*w)->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("公司地址"));
    }

    // The list is the second database's, not the main one's.
    void readsTheSecondDatabase()
    {
        // The copy was made when the records were seeded, so this change reaches the main database
        // alone and the two now differ. A window reading the wrong one would show it.
        QVERIFY(seedCustomers(folder(), {kCustomers[2]})); // the main database only
        open("fivetolm");
        QCOMPARE(customersOf(*w).recordCount(), kCustomers.size());
        QCOMPARE(shownCustomer(), kCustomers[0].gsmc);
    }

    // With the flag off every path that fills the boxes leaves the sender block empty.
    void flagOffSurvivesEveryFill()
    {
        open("fivetolm");
        // "Option2" switches the sender off once. The steps below then fill the recipient by row,
        // refresh, name search, initials search and picker, each time with a different customer
        // from the step before, so a fill that did nothing would be noticed.
        click(*w, "Option2");
        QVERIFY(senderEmpty());
        gridOf(*w)->clickRow(1);
        QCOMPARE(shownCustomer(), kCustomers[1].gsmc);
        QVERIFY(senderEmpty());
        click(*w, "Command4");
        QCOMPARE(shownCustomer(), kCustomers[0].gsmc);
        QVERIFY(senderEmpty());
        enter(*w, "Text29", QStringLiteral("北京"));
        click(*w, "Command5");
        QCOMPARE(shownCustomer(), kCustomers[1].gsmc);
        QVERIFY(senderEmpty());
        type(*w, "Text29", "mqrj");
        click(*w, "Command8");
        QCOMPARE(shownCustomer(), kCustomers[2].gsmc);
        QVERIFY(senderEmpty());
        p->modalScript().actions.push_back(confirmCompany(kCustomers[1].gsmc));
        click(*w, "Command2");
        settle();
        QCOMPARE(shownCustomer(), kCustomers[1].gsmc);
        QVERIFY(senderEmpty());
        // The company is still kept in "Text26", and "Option1" fills the block again at once,
        // without choosing a customer.
        QCOMPARE(text("Text26"), kSender.gsmc);
        click(*w, "Option1");
        QCOMPARE(text("Text25"), kSender.gsmc);
        // With the flag on again, a fill by row brings the sender along too.
        gridOf(*w)->clickRow(0);
        QCOMPARE(text("Text23"), kSender.lxr);
    }

    // The searches bind their text: quotes and wildcards are taken literally.
    void searchTexts_data()
    {
        // "%" must find only the name that contains it; taken as a wildcard it would find
        // everyone. Two blanks are not an empty box: they bring no message and list all customers,
        // in the order they were written.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("apostrophe") << "Command5" << "O'Neil" << QStringList{"O'Neil 贸易"};
        QTest::newRow("percent") << "Command5" << "%" << QStringList{"百分百%"};
        QTest::newRow("two letters") << "Command5" << "出版" << QStringList{"北京大学出版社"};
        QTest::newRow("initials any case") << "Command8" << "BJ" << QStringList{"北京大学出版社"};
        QTest::newRow("blanks list everyone") << "Command5" << "  "
                                              << QStringList{"上海远方贸易", "北京大学出版社", "穆桥软件", "O'Neil 贸易",
                                                             "百分百%"};
    }
    void searchTexts()
    {
        QFETCH(QString, button);
        QFETCH(QString, search);
        QFETCH(QStringList, found);
        QList<CustomerRow> rows = kCustomers;
        // Stored in small letters and searched as "BJ", so the match has to ignore case; the
        // beginning of the initials is enough.
        rows[1].gsmczmjc = "bjdxcbs";
        rows << CustomerRow{"O'Neil 贸易", "", "", "", "", "", "", "", "ONMY"}
             << CustomerRow{"百分百%", "", "", "", "", "", "", "", "BFB"};
        // Seeds again with five customers and replaces the second database. The post-code list has
        // three entries, so the two added customers get the fallback "123456".
        QVERIFY(seedSecondDatabase(folder(), rows));
        open("fivetolm");
        enter(*w, "Text29", search);
        click(*w, button);
        QStringList listed;
        for (int r = 0; r < customersOf(*w).recordCount(); ++r)
            listed << customersOf(*w).rowField(r, customersOf(*w).columnIndex("gsmc"));
        QCOMPARE(listed, found);
        QCOMPARE(shownCustomer(), found.first());
        // A search with a hit raises no message.
        QVERIFY(p->scripted().shown.isEmpty());
    }

    // An empty search box: the search's own message.
    void emptySearchBox_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("name") << "Command5" << "请输入公司名称";
        QTest::newRow("initials") << "Command8" << "请输入公司名称的简码，如穆桥软件输入mqrj";
    }
    void emptySearchBox()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        open("fivetolm");
        // Nothing has been typed. The button alone decides the message, and the focus goes to the
        // search box for both.
        click(*w, button);
        QVERIFY(p->scripted().last());
        QCOMPARE(p->scripted().last()->message.text, message);
        QCOMPARE(p->scripted().last()->message.title, QStringLiteral("信息提示"));
        QCOMPARE(focusName(*w), QStringLiteral("Text29"));
    }

    // Enter in the search box only moves to "简码查找(&J)".
    void enterMovesToInitials()
    {
        open("fivetolm");
        // No customer matches "zzz", so a search started by Enter would have asked the no-hit
        // question. The empty message list and the full record count show that none ran.
        type(*w, "Text29", "zzz");
        QTest::keyClick(w->box("Text29"), Qt::Key_Return);
        QCOMPARE(focusName(*w), QStringLiteral("Command8"));
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(customersOf(*w).recordCount(), kCustomers.size());
    }

    // "刷新(&R)" empties the search box, lists everyone and shows the first customer.
    void refresh()
    {
        open("fivetolm");
        // The list is narrowed first; otherwise a full list after the refresh would prove nothing.
        type(*w, "Text29", "mqrj");
        click(*w, "Command8");
        click(*w, "Command4");
        QCOMPARE(text("Text29"), QString());
        QCOMPARE(focusName(*w), QStringLiteral("Text29"));
        QCOMPARE(customersOf(*w).recordCount(), kCustomers.size());
        QCOMPARE(shownCustomer(), kCustomers[0].gsmc);
    }

    // A search without hit: Yes lists everyone and shows the first; No too, focus on "退出(&X)".
    void noHit_data()
    {
        // Both answers lead to the same full list and differ only in the focus: Yes returns to the
        // search box for another try, No goes to the exit button.
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QString>("focus");
        QTest::newRow("yes") << MsgResult::Yes << "Text29";
        QTest::newRow("no") << MsgResult::No << "Command7";
    }
    void noHit()
    {
        QFETCH(MsgResult, answer);
        QFETCH(QString, focus);
        open("fivetolm");
        // Starts on the third row, so position 0 afterwards must come from the failed search and
        // not from the opening of the window.
        gridOf(*w)->clickRow(2);
        type(*w, "Text29", "zzz");
        p->scripted().answers.push_back(answer);
        click(*w, "Command5");
        QCOMPARE(p->scripted().last()->message.text, QStringLiteral("没有查询到客户，是否重新查询？"));
        QCOMPARE(p->scripted().last()->message.title, QStringLiteral("客户查询"));
        QCOMPARE(customersOf(*w).recordCount(), kCustomers.size());
        QCOMPARE(customersOf(*w).position(), 0);
        QCOMPARE(shownCustomer(), kCustomers[0].gsmc);
        QCOMPARE(focusName(*w), focus);
    }

    // The picker lists the main database: a name the second one lacks asks the no-hit question.
    void pickedNameMissingHere()
    {
        open("fivetolm");
        gridOf(*w)->clickRow(1);
        QString tag;
        // The tag is filled in when the action runs, so it can be read only after the click and
        // settle().
        p->modalScript().actions.push_back(confirmCompany(QStringLiteral("只在主库的公司"), &tag));
        p->scripted().answers.push_back(MsgResult::Yes);
        click(*w, "Command2");
        settle();
        QCOMPARE(tag, QStringLiteral("中国邮政信封"));
        // Exactly one dialog was opened: the no-hit question does not bring the picker up a second
        // time.
        QCOMPARE(p->modalScript().opened, QStringList{"xzgsmc"});
        QCOMPARE(p->scripted().last()->message.text, QStringLiteral("没有查询到客户，是否重新查询？"));
        QCOMPARE(customersOf(*w).recordCount(), kCustomers.size());
        QCOMPARE(shownCustomer(), kCustomers[0].gsmc);
        QCOMPARE(text("Text25"), kSender.gsmc);
    }

    // A picked name that starts a longer one: the customer of exactly that name is current.
    void pickedPrefixName()
    {
        QList<CustomerRow> rows = kCustomers;
        // Put in front of "穆桥软件", so the longer name comes first in the list. Taking the first hit
        // would then show the wrong customer.
        rows.insert(2, CustomerRow{"穆桥软件杭州分部", "", "", "滨江", "", "", "周九", "", "MQRJHZFB"});
        QVERIFY(seedSecondDatabase(folder(), rows));
        open("fivetolm");
        p->modalScript().actions.push_back(confirmCompany(QStringLiteral("穆桥软件")));
        click(*w, "Command2");
        settle();
        // Both names start with the picked text and stay listed; the exact one is made current
        // among them.
        QCOMPARE(customersOf(*w).recordCount(), 2);
        QCOMPARE(shownCustomer(), QStringLiteral("穆桥软件"));
        QCOMPARE(customersOf(*w).field("gsmc"), QStringLiteral("穆桥软件"));
    }

    // A picker closed without a choice changes nothing.
    void pickerCancelled()
    {
        open("fivetolm");
        // A row other than the first is current, so a silent reload, which would go back to the
        // first customer, would be noticed.
        gridOf(*w)->clickRow(1);
        p->modalScript().actions.push_back(cancelPicker());
        click(*w, "Command2");
        settle();
        QCOMPARE(shownCustomer(), kCustomers[1].gsmc);
        QCOMPARE(customersOf(*w).position(), 1);
    }

    // A second database that cannot be opened: a message naming it, an empty window.
    void unreadableSecondDatabase()
    {
        // Open connections are closed before the file is overwritten, so that the window has to
        // open the damaged file itself.
        Database::closeAll();
        QFile f(Database::path(folder(), DbFile::Second));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 4096 times "x" is a file that exists but holds no database, which is a different case
        // from a missing file.
        f.write(QByteArray(4096, 'x'));
        f.close();
        open("fivetolm");
        QVERIFY(p->scripted().last());
        QVERIFY(p->scripted().last()->message.text.contains(QStringLiteral("tolmsjk.mdb")));
        // The main database is still intact, so empty boxes also show that the window does not
        // fall back to it.
        QCOMPARE(shownCustomer(), QString());
        QCOMPARE(text("Text25"), QString());
        // With no current customer the print button answers with a message, and no job reaches the
        // printer.
        click(*w, "Command1");
        QCOMPARE(p->scripted().last()->message.text, QStringLiteral("没有可打印的客户"));
        QCOMPARE(p->recorder().jobCount(), 0);
    }
};

QTEST_MAIN(TestEnvelopeLookup)
#include "test_envelope_lookup.moc"

/*
 * Drives the waybill windows of three forms (stkd, ytsd, ztsd) by clicks and typed text, then
 * compares the text boxes, the focus and the number of listed customers with known records. A test
 * opens a form, usually puts it in a state that differs from the expected result, runs one action
 * and reads the outcome. Answers to questions and actions for dialogs are queued before the click
 * that needs them, because the dialog comes up during that click. After a pick, settle() runs
 * before the boxes are read. The index of a record in kCustomers is also its row in the unfiltered
 * grid.
 */
#include "waybillfixture.h"
#include "platform/dialogs.h"

using namespace mq;
using namespace mq::test;

// Finding and choosing the recipient: grid rows, searches by name and by initials,
// the customer picker, the refresh; what each path writes into the boxes.
class TestLookup : public WindowTest {
    Q_OBJECT

    // Makes a customer the recipient by one of the paths; `index` is the customer
    // the path ends on.
    void runPath(const QString &path, int *index)
    {
        // A path name without a branch here leaves `index` as the caller set it. Callers start it
        // at -1 and then index kCustomers with it, so a new data row needs its branch here first.
        if (path == "row") {
            gridOf(*w)->clickRow(1);
            *index = 1;
        } else if (path == "search") {
            // The blanks around the word are part of the case: they must not stop the search from
            // finding the customer.
            enter(*w, "Text26", " 大学 ");
            click(*w, "Command5");
            *index = 1;
        } else if (path == "initials") {
            type(*w, "Text26", "bjdx");
            click(*w, "Command10");
            *index = 1;
        } else if (path == "no answer") {
            // Starting from row 1 makes the result visible: answering No ends on the first
            // customer, so the recipient has to change from index 1 to 0.
            gridOf(*w)->clickRow(1);
            enter(*w, "Text26", "无此客户");
            // Queued before the click, since the question is asked and answered while the click is
            // still running.
            p->scripted().answers.push_back(MsgResult::No);
            click(*w, "Command5");
            *index = 0;
        } else if (path == "pick") {
            // The picker's action is queued first and runs once the click opens the dialog.
            // settle() must follow before the boxes are compared.
            p->modalScript().actions.push_back(confirmCompany(kCustomers[1].gsmc));
            click(*w, "Command4");
            settle();
            *index = 1;
        } else if (path == "refresh") {
            // The refresh returns to the first customer. Without leaving it first, a refresh that
            // did nothing would look the same.
            gridOf(*w)->clickRow(1);
            click(*w, "Command1");
            *index = 0;
        }
    }

    // Compares the four boxes that hold the record's fields unchanged; the joined ones (phone,
    // province with city) are left to the callers. A failing QCOMPARE returns from this helper
    // only, so the calling test goes on with its next line, though it is still reported as failed.
    void compareRecipient(const CustomerRow &c)
    {
        QCOMPARE(w->text("Text23"), c.lxr);
        QCOMPARE(w->text("Text25"), c.gsmc);
        QCOMPARE(w->text("Text2"), c.dzh);
        QCOMPARE(w->text("Text24"), c.sj);
    }

private slots:

    // Three forms by five paths give 15 rows with the same expected separators. The refresh
    // differs and is added by hand below, which makes 18.
    void pathsDeriveLinesWithTheirSeparators_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("senderPhone");
        QTest::addColumn<QString>("recipientSeparator");
        for (const char *form : {"stkd", "ytsd", "ztsd"}) {
            for (const char *path : {"row", "search", "initials", "no answer", "pick"})
                QTest::addRow("%s %s", form, path) << form << path << "0571-88886666" << "-";
        }
        // After a refresh the sender phone is still expected with the "--" that Option1 gave it,
        // where the other paths turn it into "-". The recipient's separator depends on the form:
        // "--" on stkd, "-" on the other two.
        QTest::newRow("stkd refresh") << "stkd" << "refresh" << "0571--88886666" << "--";
        QTest::newRow("ytsd refresh") << "ytsd" << "refresh" << "0571--88886666" << "-";
        QTest::newRow("ztsd refresh") << "ztsd" << "refresh" << "0571--88886666" << "-";
    }
    void pathsDeriveLinesWithTheirSeparators()
    {
        QFETCH(QString, form);
        QFETCH(QString, path);
        QFETCH(QString, senderPhone);
        QFETCH(QString, recipientSeparator);
        open(form);
        click(*w, "Option1"); // the sender phone with "--", so that the path rewrites it
        int index = -1;
        runPath(path, &index);
        const CustomerRow &c = kCustomers[index];
        compareRecipient(c);
        QCOMPARE(w->text("Text32"), c.sheng + c.shi);
        // For customer 1 after a row click this is "010" + "-" + "62750000". After a refresh on
        // stkd it is customer 0 with the double separator, "021--55554444".
        QCOMPARE(w->text("Text10"), c.dhqh + recipientSeparator + c.dh);
        QCOMPARE(w->text("Text9"), senderPhone);
        QCOMPARE(w->text("Text4"), kSender.lxr);
        QCOMPARE(w->text("Text3"), kSender.gsmc);
        QCOMPARE(w->text("Text30"), kSender.dzh);
        QCOMPARE(w->text("Text49"), QString("1"));
        // Text53 is compared only on forms whose spec shows the mobiles, so a new form is covered
        // by its spec and not by its name here.
        if (waybillSpec(*w).showsMobiles)
            QCOMPARE(w->text("Text53"), kSender.sj);
    }

    void pathsKeepTheSenderBlockOff_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("senderMobile"); // STO switches it, ZTO keeps it
        for (const char *path : {"row", "search", "initials", "no answer", "pick", "refresh"}) {
            QTest::addRow("stkd %s", path) << "stkd" << path << "";
            QTest::addRow("ytsd %s", path) << "ytsd" << path << "";
            QTest::addRow("ztsd %s", path) << "ztsd" << path << kSender.sj;
        }
    }
    // Option2 empties the sender's boxes and sets Text49 to "0". Choosing a recipient by whichever
    // path must fill the recipient's side without bringing the sender back. Option1 at the end
    // shows that the sender was hidden and not lost.
    void pathsKeepTheSenderBlockOff()
    {
        QFETCH(QString, form);
        QFETCH(QString, path);
        QFETCH(QString, senderMobile);
        open(form);
        click(*w, "Option2");
        int index = -1;
        runPath(path, &index);
        const CustomerRow &c = kCustomers[index];
        compareRecipient(c);
        QCOMPARE(w->text("Text32"), c.sheng + c.shi);
        // The box name is passed as the failure message, because the line number alone would not
        // tell which turn of the loop failed.
        for (const char *box : {"Text4", "Text3", "Text30", "Text9", "Text50"})
            QVERIFY2(w->text(box).isEmpty(), box);
        QCOMPARE(w->text("Text49"), QString("0"));
        if (waybillSpec(*w).showsMobiles)
            QCOMPARE(w->text("Text53"), senderMobile);
        // The hidden copies stay, so the block comes back whole.
        click(*w, "Option1");
        QCOMPARE(w->text("Text4"), kSender.lxr);
        QCOMPARE(w->text("Text50"), kSender.hp + kSender.hc);
        if (waybillSpec(*w).showsMobiles)
            QCOMPARE(w->text("Text53"), kSender.sj);
    }

    // Customer 2 has no area code, so "" + "-" + "33332222" gives a leading hyphen. The refresh
    // between the two clicks writes "--" on this form; the second click has to return to the
    // single one.
    void emptyAreaCodeKeepsTheSeparator()
    {
        open("stkd");
        gridOf(*w)->clickRow(2);
        QCOMPARE(w->text("Text10"), QString("-33332222"));
        click(*w, "Command1");
        gridOf(*w)->clickRow(2);
        QCOMPARE(w->text("Text10"), QString("-33332222"));
    }

    void noHitAnsweredYes_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::newRow("stkd by name") << "stkd" << "Command5";
        QTest::newRow("stkd by initials") << "stkd" << "Command10";
        QTest::newRow("ytsd by name") << "ytsd" << "Command5";
        QTest::newRow("ztsd by initials") << "ztsd" << "Command10";
    }
    // Yes means search again: the box is emptied and focused, all three customers are listed, and
    // the recipient chosen before stays. The data rows spread the two search buttons over the
    // forms, as both must ask the same question.
    void noHitAnsweredYes()
    {
        QFETCH(QString, form);
        QFETCH(QString, button);
        open(form);
        gridOf(*w)->clickRow(1);
        // Taken before the search, so the last comparison shows that the failed search left the
        // phone alone.
        const QString phone = w->text("Text10");
        type(*w, "Text26", "zzz");
        p->scripted().answers.push_back(MsgResult::Yes);
        click(*w, button);

        QCOMPARE(p->scripted().shown.size(), 1);
        const Message &m = p->scripted().shown.first().message;
        QCOMPARE(m.text, QString("没有查询到客户，是否重新查询？"));
        QCOMPARE(m.title, QString("客户查询"));
        QCOMPARE(m.icon, MsgIcon::Question);
        QCOMPARE(m.buttons, MsgButtons::YesNo);
        QCOMPARE(m.defaultButton, MsgResult::Yes);

        QCOMPARE(w->text("Text26"), QString());
        QCOMPARE(focusName(*w), QString("Text26"));
        QCOMPARE(customersOf(*w).recordCount(), 3);
        QCOMPARE(gridOf(*w)->model()->rowCount(), 3);
        compareRecipient(kCustomers[1]);
        QCOMPARE(w->text("Text10"), phone);
    }

    // No gives up the search: the full list comes back and its first customer becomes the
    // recipient, replacing row 2. Unlike after Yes, the typed text stays and the focus goes to
    // Command7.
    void noHitAnsweredNo()
    {
        open("ztsd");
        gridOf(*w)->clickRow(2);
        type(*w, "Text26", "zzz");
        p->scripted().answers.push_back(MsgResult::No);
        click(*w, "Command5");
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(customersOf(*w).recordCount(), 3);
        QCOMPARE(gridOf(*w)->model()->rowCount(), 3);
        compareRecipient(kCustomers[0]);
        QCOMPARE(w->text("Text10"), QString("021-55554444"));
        QCOMPARE(w->text("Text32"), QString("上海黄浦"));
        QCOMPARE(w->text("Text26"), QString("zzz"));
        QCOMPARE(focusName(*w), QString("Command7"));
    }

    void emptySearchBoxAsksForText_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("by name") << "Command5" << "请输入公司名称";
        QTest::newRow("by initials") << "Command10" << "请输入公司名称的字母简称，如穆桥软件输入mqrj";
    }
    void emptySearchBoxAsksForText()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        open("stkd");
        enter(*w, "Text26", "北京");
        click(*w, "Command5");
        // Row 0 of the filtered list, which holds one match. That match is kCustomers[1], so grid
        // row and array index differ here.
        gridOf(*w)->clickRow(0);
        enter(*w, "Text26", "");
        // The focus is put elsewhere first, so that finding it in Text26 afterwards proves the
        // message moved it there.
        w->button("Command7")->setFocus();
        click(*w, button);
        QCOMPARE(p->scripted().shown.size(), 1);
        const Message &m = p->scripted().shown.first().message;
        QCOMPARE(m.text, text);
        QCOMPARE(m.title, QString("信息提示"));
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(focusName(*w), QString("Text26"));
        QCOMPARE(customersOf(*w).recordCount(), 1); // the list of the last search stays
        compareRecipient(kCustomers[1]);
    }

    void blanksOnlyListsEveryCustomer_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("by name") << "Command5";
        QTest::newRow("by initials") << "Command10";
    }
    // Blanks are not treated as an empty box: no message appears, and the search matches all three
    // customers. The first becomes the recipient in place of row 2, and the focus moves on as
    // after a hit.
    void blanksOnlyListsEveryCustomer()
    {
        QFETCH(QString, button);
        open("stkd");
        gridOf(*w)->clickRow(2);
        type(*w, "Text26", "   ");
        click(*w, button);
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(customersOf(*w).recordCount(), 3);
        compareRecipient(kCustomers[0]);
        QCOMPARE(focusName(*w), QString("Text15"));
    }

    void initialsInSmallLetters()
    {
        open("ytsd");
        type(*w, "Text26", "mqrj");
        click(*w, "Command10");
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(customersOf(*w).recordCount(), 1);
        QCOMPARE(w->text("Text25"), QString("穆桥软件"));
        QCOMPARE(w->text("Text10"), QString("-33332222"));
        QCOMPARE(focusName(*w), QString("Text15"));
    }

    // Each text contains a character with a meaning in SQL patterns or strings, or differs in
    // letter case. Read as a wildcard, "100%" would also find "1000纯棉", "A_B" would also find
    // "AXB商行", and "%" alone would list all seven customers.
    void searchTextMatchesLiterally_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        QTest::newRow("percent") << "100%" << "100%纯棉";
        QTest::newRow("percent alone") << "%" << "100%纯棉";
        QTest::newRow("underscore") << "A_B" << "A_B商行";
        QTest::newRow("apostrophe") << "O'Brien" << "O'Brien 贸易";
        QTest::newRow("backslash") << "C\\D" << "C\\D 公司";
        QTest::newRow("letter case") << "o'brien" << "O'Brien 贸易";
    }
    void searchTextMatchesLiterally()
    {
        QFETCH(QString, text);
        QFETCH(QString, found);
        // Seeded before the window opens, so it starts on these rows. The last field holds the
        // initials and contains the same special characters as the name, which lets one text serve
        // both searches. The near matches (1000, AXB, CXD) must stay in place, or a wildcard would
        // go unnoticed.
        QVERIFY(seedCustomers(p->programFolder(), {{"1000纯棉", "", "1", "", "", "", "", "", "1000CM"},
                                                   {"100%纯棉", "", "2", "", "", "", "", "", "100%CM"},
                                                   {"AXB商行", "", "3", "", "", "", "", "", "AXBSH"},
                                                   {"A_B商行", "", "4", "", "", "", "", "", "A_BSH"},
                                                   {"O'Brien 贸易", "", "5", "", "", "", "", "", "O'BRIEN MY"},
                                                   {"CXD 公司", "", "6", "", "", "", "", "", "CXD GS"},
                                                   {"C\\D 公司", "", "7", "", "", "", "", "", "C\\D GS"}}));
        open("stkd");
        type(*w, "Text26", text);
        click(*w, "Command5");
        QVERIFY(p->scripted().shown.isEmpty());
        // Exactly one record is the real check; the right name could also come first in a list
        // that is too long.
        QCOMPARE(customersOf(*w).recordCount(), 1);
        QCOMPARE(w->text("Text25"), found);

        // The initials search takes the text as literally.
        gridOf(*w)->clickRow(0);
        click(*w, "Command10");
        QCOMPARE(customersOf(*w).recordCount(), 1);
        QCOMPARE(w->text("Text25"), found);
    }

    // A picked name matches as a prefix, and its special characters stand for themselves: "A"
    // lists both AXB商行 and A_B商行, while "A_" lists only the second.
    void pickedNameMatchesLiterally_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("percent") << "100%" << QStringList{"100%纯棉"};
        QTest::newRow("underscore") << "A_" << QStringList{"A_B商行"};
        QTest::newRow("apostrophe") << "O'B" << QStringList{"O'Brien 贸易"};
        QTest::newRow("prefix") << "A" << QStringList{"AXB商行", "A_B商行"};
    }
    void pickedNameMatchesLiterally()
    {
        QFETCH(QString, picked);
        QFETCH(QStringList, listed);
        QVERIFY(seedCustomers(p->programFolder(), {{"1000纯棉", "", "1", "", "", "", "", "", ""},
                                                   {"100%纯棉", "", "2", "", "", "", "", "", ""},
                                                   {"AXB商行", "", "3", "", "", "", "", "", ""},
                                                   {"A_B商行", "", "4", "", "", "", "", "", ""},
                                                   {"O'Brien 贸易", "", "5", "", "", "", "", "", ""}}));
        open("ztsd");
        p->modalScript().actions.push_back(confirmCompany(picked));
        click(*w, "Command4");
        settle();
        QStringList names;
        // Reads the names in list order, so the comparison covers the order as well as the set.
        // The first one must be the recipient.
        for (int i = 0; i < customersOf(*w).recordCount(); ++i)
            names << customersOf(*w).rowField(i, customersOf(*w).columnIndex("gsmc"));
        QCOMPARE(names, listed);
        QCOMPARE(w->text("Text25"), listed.first());
        QCOMPARE(w->text("Text7"), picked);
    }

    void pickerTags_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("tag");
        // The first element spells out std::pair to fix the type that the braces after it convert
        // to. Both members become const char *, as the %s of addRow requires. Three forms by three
        // buttons make nine rows.
        for (const auto &[form, tag] : {std::pair{"stkd", "申通快递"}, {"ytsd", "圆通速递"}, {"ztsd", "中通速递"}}) {
            QTest::addRow("%s customer", form) << form << "Command4" << "xzgsmc" << tag;
            QTest::addRow("%s item name", form) << form << "Command8" << "njxz" << tag;
            QTest::addRow("%s web entry", form) << form << "Command2" << "tqwy" << tag;
        }
    }
    void pickerTags()
    {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(QString, picker);
        QFETCH(QString, tag);
        open(form);
        QString seen;
        QDialog *parent = nullptr;
        // The locals are captured by reference, which holds because the action runs inside the
        // click below, before they go out of scope.
        p->modalScript().actions.push_back([&](QDialog *d) {
            // The cast is unchecked, so each button in the data must open a FakePicker.
            seen = static_cast<FakePicker *>(d)->tag();
            parent = qobject_cast<QDialog *>(d->parentWidget());
        });
        click(*w, button);
        QCOMPARE(p->modalScript().opened, QStringList{picker});
        QCOMPARE(seen, tag);
        QCOMPARE(parent, static_cast<QDialog *>(w.get()));
    }

    // The picked name is a prefix of two customers, and the longer name is seeded first. Taking
    // the first match would give contact 甲 and phone "0571-1"; the exact name must win with 乙 and
    // "0571-2", while both matches stay listed.
    void pickedPrefixChoosesTheExactName()
    {
        QVERIFY(seedCustomers(p->programFolder(),
                              {{"杭州穆桥软件有限公司", "0571", "1", "", "浙江", "杭州", "甲", "", ""},
                               {"杭州穆桥", "0571", "2", "", "浙江", "杭州", "乙", "", ""},
                               {"杭州其他", "0571", "3", "", "浙江", "杭州", "丙", "", ""}}));
        open("stkd");
        QString current;
        p->modalScript().actions.push_back([&](QDialog *d) {
            callingWindow(d)->writeBox("Text7", "杭州穆桥");
            // Read while the picker is still open: writing Text7 already selects the record,
            // before the dialog is accepted.
            current = customersOf(*callingWindow(d)).field("gsmc");
            d->accept();
        });
        click(*w, "Command4");
        QCOMPARE(current, QString("杭州穆桥"));
        settle();
        QCOMPARE(w->text("Text25"), QString("杭州穆桥"));
        QCOMPARE(w->text("Text23"), QString("乙"));
        QCOMPARE(w->text("Text10"), QString("0571-2"));
        QCOMPARE(customersOf(*w).recordCount(), 2);
        QCOMPARE(focusName(*w), QString("Text26"));
    }

    // The second pick hands over the same name as the first, so the filtering must not depend on
    // the name having changed. The refresh between them restores all three customers and the first
    // recipient, which makes the second filtering visible.
    void samePickTwiceFiltersAgain()
    {
        open("stkd");
        p->modalScript().actions.push_back(confirmCompany(kCustomers[1].gsmc));
        click(*w, "Command4");
        settle();
        QCOMPARE(customersOf(*w).recordCount(), 1);
        click(*w, "Command1");
        compareRecipient(kCustomers[0]);
        QCOMPARE(customersOf(*w).recordCount(), 3);

        p->modalScript().actions.push_back(confirmCompany(kCustomers[1].gsmc));
        click(*w, "Command4");
        settle();
        compareRecipient(kCustomers[1]);
        QCOMPARE(w->text("Text10"), QString("010-62750000"));
        QCOMPARE(customersOf(*w).recordCount(), 1);
    }

    void cancelledPickKeepsTheQuery_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("listed");
        QTest::newRow("before any search") << "" << 3;
        QTest::newRow("after a search") << "北京" << 1;
    }
    // Cancelling must leave the list as it was, whether full (3) or narrowed by a search (1),
    // along with the recipient, and no name may be left in Text7.
    void cancelledPickKeepsTheQuery()
    {
        QFETCH(QString, search);
        QFETCH(int, listed);
        open("stkd");
        QCOMPARE(w->text("Text7"), QString());
        if (!search.isEmpty()) {
            enter(*w, "Text26", search);
            click(*w, "Command5");
        }
        gridOf(*w)->clickRow(0);
        const QString recipient = w->text("Text25"), phone = w->text("Text10");
        p->modalScript().actions.push_back(cancelPicker());
        click(*w, "Command4");
        settle();
        QCOMPARE(customersOf(*w).recordCount(), listed);
        QCOMPARE(gridOf(*w)->model()->rowCount(), listed);
        QCOMPARE(w->text("Text25"), recipient);
        QCOMPARE(w->text("Text10"), phone);
        QCOMPARE(w->text("Text7"), QString());
    }

    void pickWithoutMatchAsks_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes keeps the recipient") << true;
        QTest::newRow("No takes the first customer") << false;
    }
    // A picked name without a match asks the same question as a failed search. Either answer lists
    // all three customers again; starting from row 1, Yes keeps "010-62750000" and No changes to
    // "021-55554444".
    void pickWithoutMatchAsks()
    {
        QFETCH(bool, yes);
        open("ytsd");
        gridOf(*w)->clickRow(1);
        p->scripted().answers.push_back(yes ? MsgResult::Yes : MsgResult::No);
        p->modalScript().actions.push_back(confirmCompany("无此公司"));
        click(*w, "Command4");
        settle();
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().shown.first().message.text, QString("没有查询到客户，是否重新查询？"));
        QCOMPARE(customersOf(*w).recordCount(), 3);
        const CustomerRow &c = kCustomers[yes ? 1 : 0];
        compareRecipient(c);
        QCOMPARE(w->text("Text10"), c.dhqh + "-" + c.dh);
        QCOMPARE(w->text("Text32"), c.sheng + c.shi);
        QCOMPARE(w->text("Text9"), QString("0571-88886666"));
    }

    void noAnswerWithoutCustomersKeepsTheBoxes()
    {
        open("stkd");
        gridOf(*w)->clickRow(1);
        // The customers are removed while the window is open, after one was chosen. No and the
        // refresh would both go to the first customer; with none left, the boxes must keep their
        // text.
        QVERIFY(seedCustomers(p->programFolder(), {}));
        type(*w, "Text26", "zzz");
        p->scripted().answers.push_back(MsgResult::No);
        click(*w, "Command5");
        QCOMPARE(customersOf(*w).recordCount(), 0);
        compareRecipient(kCustomers[1]);
        QCOMPARE(w->text("Text10"), QString("010-62750000"));
        click(*w, "Command1");
        compareRecipient(kCustomers[1]);
        QCOMPARE(w->text("Text10"), QString("010-62750000"));
    }

    // The item name picker closes after the search, and the window becomes active again. The one
    // match and its recipient must survive that, rather than the full list coming back.
    void searchHitFocusesItemNameAndKeepsTheMatches()
    {
        open("stkd");
        enter(*w, "Text26", "软件");
        click(*w, "Command5");
        QCOMPARE(customersOf(*w).recordCount(), 1);
        QCOMPARE(focusName(*w), QString("Text15"));
        // An activation re-runs the search's query.
        p->modalScript().actions.push_back(confirmItemName("文件"));
        click(*w, "Command8");
        settle();
        QCOMPARE(customersOf(*w).recordCount(), 1);
        QCOMPARE(w->text("Text15"), QString("文件"));
        QCOMPARE(w->text("Text25"), QString("穆桥软件"));
    }
};

// The tests open widgets and dialogs, so they need the application object that QTEST_MAIN creates;
// the guiless variant would not do.
QTEST_MAIN(TestLookup)
#include "test_lookup.moc"

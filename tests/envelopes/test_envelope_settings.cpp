#include "envelopes/envelopefixture.h"
#include "envelopes/envelopesettings.h"
#include "platform/othercopynote.h"
#include "printing/textrules.h"
#include "printing/fontsize.h"
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

using namespace mq;
using namespace mq::test;

// The settings file "mqnsoft.ini" and the settings tab "标准信封打印设置".
class TestEnvelopeSettings : public WindowTest {
    Q_OBJECT

public:
    TestEnvelopeSettings() : WindowTest(seedEnvelopeRecords) {}

    QComboBox *combo(const char *name) const { return qobject_cast<QComboBox *>(w->control(QString::fromLatin1(name))); }
    std::optional<QString> stored(const QString &section, const QString &key) const
    {
        return ProfileFile::read(settingsPath(*p), section, key);
    }
    void save() { click(*w, "Command11"); }

private slots:
    // A missing file or key reads as offsets 0, sizes 12, faces 宋体, orientation and flag 1.
    void defaults_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::newRow("no file") << QStringList();
        QTest::newRow("other section") << QStringList{"[Other]", "text39=20", "text33=57"};
        QTest::newRow("empty section") << QStringList{"[MyApp]"};
    }
    void defaults()
    {
        QFETCH(QStringList, file);
        if (!file.isEmpty())
            QVERIFY(writeSettings(*p, file));
        open("fivetolm");
        for (const char *box : {"Text33", "Text38", "Text41", "Text46", "Text68", "Text71"})
            QCOMPARE(text(box), QStringLiteral("0"));
        for (const char *editor : {"Text48", "Text53", "Text56", "Text60", "Text54", "Text67"})
            QCOMPARE(text(editor), QStringLiteral("0"));
        QCOMPARE(text("Text39"), QStringLiteral("12"));
        QCOMPARE(text("Combo2"), QStringLiteral("12"));
        QCOMPARE(text("Text62"), QStringLiteral("宋体"));
        QCOMPARE(text("Text65"), QStringLiteral("宋体"));
        QCOMPARE(text("Text72"), QStringLiteral("1"));
        QCOMPARE(text("Label37"), QStringLiteral("打印方向为横向"));
        QCOMPARE(text("Text32"), QStringLiteral("1"));
        QCOMPARE(text("Text25"), kSender.gsmc);
        QCOMPARE(text("Label25"), QStringLiteral("字体演示"));
    }

    // What the file holds fills the boxes in force and the editors; missing keys take their defaults.
    void partialFile()
    {
        QVERIFY(writeSettings(*p, {"[Myapp]", "text33=57", "text40=-28.5", "text39=10.5", "text63=黑体", "text73=2",
                                   "text74=0"}));
        open("fivetolm");
        QCOMPARE(text("Text33"), QStringLiteral("57"));
        QCOMPARE(text("Text48"), QStringLiteral("1"));
        QCOMPARE(text("Text55"), QStringLiteral("-0.5"));
        QCOMPARE(text("Combo1"), QStringLiteral("10.5"));
        QCOMPARE(text("Text47"), QStringLiteral("12"));
        QCOMPARE(text("Text65"), QStringLiteral("黑体"));
        QCOMPARE(text("Text64"), QStringLiteral("宋体"));
        QCOMPARE(text("Text72"), QStringLiteral("2"));
        QCOMPARE(text("Label37"), QStringLiteral("打印方向为纵向"));
        QCOMPARE(text("Text32"), QStringLiteral("0"));
        // The sender block follows the saved flag from the first activation on.
        QCOMPARE(text("Text2"), QString());
        QCOMPARE(text("Text28"), kSender.dzh);
        QCOMPARE(text("Text17"), kSenderPostCode.mid(5, 1));
    }

    // An orientation other than 1 or 2 reads as 1.
    void unknownOrientation()
    {
        QVERIFY(writeSettings(*p, {"[MyApp]", "text73=3"}));
        open("fivetolm");
        QCOMPARE(text("Text72"), QStringLiteral("1"));
        QCOMPARE(text("Label37"), QStringLiteral("打印方向为横向"));
    }

    // 100 twips show as 100 / 57 to 15 significant digits.
    void twipsShowUnrounded()
    {
        QVERIFY(writeSettings(*p, {"[MyApp]", "text34=100", "text71=85.5"}));
        open("fivetolm");
        QCOMPARE(text("Text49"), QStringLiteral("1.75438596491228"));
        QCOMPARE(text("Text67"), QStringLiteral("1.5"));
    }

    // Millimetres save as twips and read back as typed.
    void saveAndReadBack_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("twips");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1.5") << "1.5" << "85.5" << "1.5";
        QTest::newRow("-2") << "-2" << "-114" << "-2";
        QTest::newRow("empty") << "" << "0" << "0";
        QTest::newRow("full-width 12") << "１２" << "684" << "12";
    }
    void saveAndReadBack()
    {
        QFETCH(QString, typed);
        QFETCH(QString, twips);
        QFETCH(QString, shown);
        open("fivetolm");
        click(*w, "Command10");
        for (const char *editor : {"Text48", "Text60", "Text66"})
            enter(*w, editor, typed);
        save();
        QCOMPARE(text("Text48"), shown); // the box shows what was stored
        for (const char *key : {"text33", "text46", "text70"})
            QCOMPARE(stored("MyApp", key), std::optional<QString>(twips));
        QCOMPARE(text("Text33"), twips);
        w.reset();
        open("fivetolm");
        for (const char *editor : {"Text48", "Text60", "Text66"})
            QCOMPARE(text(editor), shown);
    }

    // After a save: the 23 keys under "MyApp" in their order, "text34" alone under "MyApp2".
    void fileAfterSave()
    {
        QVERIFY(writeSettings(*p, {"[MyApp]", "other=kept"}));
        open("fivetolm");
        click(*w, "Command10");
        type(*w, "Text49", "2");
        combo("Combo1")->setEditText(QStringLiteral("10.5"));
        click(*w, "Option2");
        click(*w, "Option4");
        save();
        ProfileFile f(settingsPath(*p));
        QVERIFY(f.load());
        QCOMPARE(f.keys("MyApp"),
                 QStringList({"other",  "text32", "text33", "text34", "text35", "text36", "text37", "text38",
                              "text39", "text62", "text40", "text41", "text43", "text44", "text45", "text46",
                              "text47", "text63", "text68", "text69", "text70", "text71", "text73", "text74"}));
        QCOMPARE(f.keys("MyApp2"), QStringList{"text34"});
        QCOMPARE(f.value("MyApp2", "text34"), std::optional<QString>("114"));
        QCOMPARE(f.value("MyApp", "text34"), std::optional<QString>("114"));
        QCOMPARE(f.value("MyApp", "text39"), std::optional<QString>("10.5"));
        QCOMPARE(f.value("MyApp", "text62"), std::optional<QString>("宋体"));
        QCOMPARE(f.value("MyApp", "text32"), std::optional<QString>("0"));
        QCOMPARE(f.value("MyApp", "text74"), std::optional<QString>("0"));
        QCOMPARE(f.value("MyApp", "text73"), std::optional<QString>("2"));
        QCOMPARE(f.value("MyApp", "other"), std::optional<QString>("kept"));
        QVERIFY(!test::editable(*w, "Text49"));
        QVERIFY(!combo("Combo1")->isEnabled());
    }

    // Each check stops the save with its message, writes nothing and puts the
    // focus into its field, unlocking the editors where they were locked.
    void saveChecks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("unlockFirst");
        QTest::addColumn<QString>("message");
        QTest::newRow("recipient face") << "Text64" << "" << true << "请选择字体";
        QTest::newRow("sender face, locked") << "Text65" << "" << false << "请选择字体";
        const QString recipientSize = QStringLiteral("请选择字号：“收件人字号”须填 4 到 72 之间的数（磅）。");
        const QString senderSize = QStringLiteral("请选择字号：“发件人字号”须填 4 到 72 之间的数（磅）。");
        QTest::newRow("recipient size empty") << "Combo1" << "" << true << recipientSize;
        QTest::newRow("recipient size abc") << "Combo1" << "abc" << true << recipientSize;
        QTest::newRow("recipient size 999999") << "Combo1" << "999999" << true << recipientSize;
        QTest::newRow("sender size 0, locked") << "Combo2" << "0" << false << senderSize;
        QTest::newRow("sender size -2") << "Combo2" << "-2" << true << senderSize;
        QTest::newRow("recipient offset 12abc") << "Text49" << "12abc" << true
                                                 << QStringLiteral("“收件人地址 上下”须填 -500 到 500 之间的数（毫米）。");
        QTest::newRow("sender offset 1e309") << "Text60" << "1e309" << true
                                              << QStringLiteral("“发件人姓名 上下”须填 -500 到 500 之间的数（毫米）。");
    }
    void saveChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, unlockFirst);
        QFETCH(QString, message);
        open("fivetolm");
        click(*w, "Command10");
        type(*w, "Text48", "3");
        if (field.startsWith("Combo"))
            combo(qPrintable(field))->setEditText(value);
        else
            w->setText(field, value);
        if (!unlockFirst) {
            w->activate(); // an activation locks the editors again
            QVERIFY(!test::editable(*w, "Text48"));
        }
        save();
        QVERIFY(p->scripted().last());
        QCOMPARE(p->scripted().last()->message.text, message);
        QCOMPARE(p->scripted().last()->message.title, QStringLiteral("标准信封打印设置"));
        QCOMPARE(p->scripted().last()->message.icon, MsgIcon::Information);
        QVERIFY(!QFile::exists(settingsPath(*p)));
        QCOMPARE(text("Text33"), QStringLiteral("0"));
        QCOMPARE(text("Text48"), QStringLiteral("3"));
        QVERIFY(test::editable(*w, "Text48"));
        QCOMPARE(focusName(*w), field);
    }

    // A file that cannot be written gets a message naming it; nothing else changes.
    void failedWriteSaysSo()
    {
        QFile f(settingsPath(*p));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[MyApp]\ntext33=57\n\0\0", 20)); // not text: never rewritten
        f.close();
        open("fivetolm");
        click(*w, "Command10");
        type(*w, "Text48", "2");
        save();
        QVERIFY(p->scripted().last());
        QVERIFY(p->scripted().last()->message.text.contains(QStringLiteral("mqnsoft.ini")));
        QCOMPARE(p->scripted().last()->message.title, QStringLiteral("标准信封打印设置"));
        // The print goes on with what the file holds; the editors stay open for a retry.
        QCOMPARE(text("Text33"), QStringLiteral("0"));
        QVERIFY(test::editable(*w, "Text48"));
    }

    // Two copies of the program on one folder, each with the envelope window open:
    // each save writes what changed in its own window (the other copy's settings,
    // the own-company switch included, stay); where both changed the same settings
    // the later save holds, and its window names them.
    void twoCopiesKeepEachOthersSettings()
    {
        open("fivetolm");
        TestPlatform second(folder());
        std::unique_ptr<FormWindow> b = openWindow(second, "fivetolm");
        QVERIFY(b);
        const auto sizeIn = [](FormWindow &win, const char *size) {
            qobject_cast<QComboBox *>(win.control(QStringLiteral("Combo1")))->setEditText(QString::fromLatin1(size));
        };

        click(*w, "Command10");
        enter(*w, "Text48", "1"); // 收件人地址 左右: text33
        click(*w, "Option2");     // no own company: text74 and text32
        save();
        click(*b, "Command10");
        enter(*b, "Text55", "2"); // 发件人地址 左右: text40
        click(*b, "Command11");
        QCOMPARE(stored("MyApp", "text33"), std::optional<QString>("57"));
        QCOMPARE(stored("MyApp", "text40"), std::optional<QString>("114"));
        QCOMPARE(stored("MyApp", "text74"), std::optional<QString>("0"));
        QCOMPARE(stored("MyApp", "text32"), std::optional<QString>("0"));
        QVERIFY(p->scripted().shown.isEmpty());
        QVERIFY(second.scripted().shown.isEmpty());

        // 收件人地址 上下 (also under "MyApp2") and the recipient's size in both.
        click(*w, "Command10");
        enter(*w, "Text49", "1");
        sizeIn(*w, "10.5");
        save();
        click(*b, "Command10");
        enter(*b, "Text49", "2");
        sizeIn(*b, "14");
        click(*b, "Command11");
        QCOMPARE(stored("MyApp", "text34"), std::optional<QString>("114"));
        QCOMPARE(stored("MyApp2", "text34"), std::optional<QString>("114"));
        QCOMPARE(stored("MyApp", "text39"), std::optional<QString>("14"));
        QCOMPARE(stored("MyApp", "text33"), std::optional<QString>("57"));
        QCOMPARE(stored("MyApp", "text74"), std::optional<QString>("0"));
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(second.scripted().shown.size(), 1);
        const Message &m = second.scripted().last()->message;
        QCOMPARE(m.text, otherCopySavedNote({QStringLiteral("收件人地址 上下"), QStringLiteral("收件人字号")}));
        QCOMPARE(m.title, b->windowTitle());
        QCOMPARE(m.icon, MsgIcon::Information);
        b.reset();
    }

    // The editors are locked after every activation; options and the font area never.
    void locking()
    {
        open("fivetolm");
        for (const char *editor : {"Text48", "Text67", "Text64", "Text65"})
            QVERIFY2(!test::editable(*w, editor), editor);
        QVERIFY(!combo("Combo1")->isEnabled());
        click(*w, "Command10");
        for (const char *editor : {"Text48", "Text67", "Text64", "Text65"})
            QVERIFY2(test::editable(*w, editor), editor);
        QVERIFY(combo("Combo2")->isEnabled());
        QVERIFY(combo("Combo2")->isEditable());
        QCOMPARE(combo("Combo1")->count(), fontSizeChoices().size());
        w->activate();
        QVERIFY(!test::editable(*w, "Text61"));
        for (const char *c : {"Option1", "Option4", "List1", "Command12", "Command13"})
            QVERIFY2(test::enabled(*w, c), c);
    }

    // None of the four options is selected at open; the two pairs are independent.
    void optionPairs()
    {
        open("fivetolm");
        auto option = [this](const char *n) { return w->findChild<QRadioButton *>(QString::fromLatin1(n)); };
        for (const char *n : {"Option1", "Option2", "Option3", "Option4"})
            QVERIFY2(!option(n)->isChecked(), n);
        click(*w, "Option3");
        QVERIFY(!option("Option1")->isChecked() && !option("Option2")->isChecked());
        click(*w, "Option2");
        QVERIFY(option("Option3")->isChecked());
        QCOMPARE(text("Text72"), QStringLiteral("1"));
        QCOMPARE(text("Text32"), QStringLiteral("0"));
        QCOMPARE(text("Text74"), QStringLiteral("0"));
        QCOMPARE(text("Text23"), QString());
        click(*w, "Option1");
        QCOMPARE(text("Text23"), kSender.lxr);
        QCOMPARE(text("Text16"), kSenderPostCode.mid(5, 1));
        QCOMPARE(text("Text74"), QStringLiteral("1"));
    }

    // The system's faces listed once each with their count; the chosen face goes into the face box.
    void fontList()
    {
        open("fivetolm");
        click(*w, "Command13"); // no face selected: the face box is emptied
        QCOMPARE(text("Text64"), QString());
        click(*w, "Command12");
        auto *list = w->findChild<QListWidget *>("List1");
        QVERIFY(list->count() > 0);
        QCOMPARE(text("Label28"), QStringLiteral("您的系统共有 %1 种字体").arg(list->count()));
        list->setCurrentRow(0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(w->control("Label25")->font().family(), list->item(0)->text());
        click(*w, "Command14");
        QCOMPARE(text("Text65"), list->item(0)->text());
    }
};

QTEST_MAIN(TestEnvelopeSettings)
#include "test_envelope_settings.moc"

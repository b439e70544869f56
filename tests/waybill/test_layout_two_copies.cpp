#include "waybillfixture.h"
#include "platform/dialogs.h"
#include "platform/othercopynote.h"

using namespace mq;
using namespace mq::test;

// Two copies of the program on one program folder, each with its STO window open:
// a save writes what changed in its own window into the layout file as it is then.
class TestLayoutTwoCopies : public WindowTest {
    Q_OBJECT

    // The user unlocking the offsets, typing millimetres into editor boxes and saving.
    static void saveIn(FormWindow &win, const QList<std::pair<QString, QString>> &typed)
    {
        click(win, "Command12");
        for (const auto &[box, millimetres] : typed)
            enter(win, box, millimetres);
        click(win, "Command13");
    }

    std::optional<QString> stored(const QString &key) const
    {
        return ProfileFile::read(layoutPath(*p, "stkd"), "MyApp", key);
    }

private slots:
    // A saves one offset, then B (opened before A's save) another: both are in the
    // file and neither is told anything. Then both change the same rows: the later
    // save holds, and its window names those rows; a key only the first changed
    // keeps its value. `file`: what the folder holds before the windows open.
    void laterSaveKeepsTheOtherCopysOffsets_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::newRow("no layout file") << QStringList();
        QTest::newRow("every key stored") << QStringList{"[MyApp]", "text58=0",  "text18=0",  "text19=0",  "text20=0",
                                                         "text21=0", "text42=0",  "text43=0",  "text44=0",  "text55=0",
                                                         "text57=0", "text51=0",  "text59=0",  "text61=0",  "text67=0",
                                                         "text74=0", "text75=0",  "text76=0",  "text77=0",  "text78=0",
                                                         "text79=0", "text80=0",  "text82=0",  "text83=0",  "text85=0"};
        QTest::newRow("damaged values, other keys")
            << QStringList{"; kept", "[Myapp]", "text58=abc", "text79=1e400", "extra=kept", "[Other]", "text58=9"};
    }
    void laterSaveKeepsTheOtherCopysOffsets()
    {
        QFETCH(QStringList, file);
        if (!file.isEmpty())
            QVERIFY(writeFile(layoutPath(*p, "stkd"), file));
        open("stkd");
        TestPlatform second(folder());
        std::unique_ptr<FormWindow> b = openWindow(second, "stkd");
        QVERIFY(b);
        p->scripted().shown.clear(); // what the windows said of damaged values
        second.scripted().shown.clear();

        saveIn(*w, {{"Text40", "5"}});   // 寄件人 左右: text58, the sender's name
        saveIn(*b, {{"Text56", "2.5"}}); // 发件人地址 上下: text21
        QCOMPARE(stored("text58"), std::optional<QString>("285"));
        QCOMPARE(stored("text21"), std::optional<QString>("142.5"));
        QVERIFY(p->scripted().shown.isEmpty());
        QVERIFY(second.scripted().shown.isEmpty());
        ProfileFile f(layoutPath(*p, "stkd"));
        QVERIFY(f.load());
        QStringList keys = f.keys("MyApp");
        QStringList expected = layoutKeys(*w);
        if (file.contains("extra=kept"))
            expected << "extra";
        keys.sort();
        expected.sort();
        QCOMPARE(keys, expected); // every key once
        QCOMPARE(f.value("Other", "text58"), file.contains("[Other]") ? std::optional<QString>("9") : std::nullopt);

        // 寄件人 left-right and 收件人单位名称 left-right in both; 收件人 only in B.
        // The note names each by the box it moves, as the print's question does,
        // with its axis.
        saveIn(*w, {{"Text40", "1"}, {"Text41", "2"}, {"Text84", "-1"}});
        saveIn(*b, {{"Text40", "3"}, {"Text41", "4"}, {"Text29", "1"}});
        QCOMPARE(stored("text58"), std::optional<QString>("171"));
        QCOMPARE(stored("text79"), std::optional<QString>("228"));
        QCOMPARE(stored("text76"), std::optional<QString>("57"));
        QCOMPARE(stored("text85"), std::optional<QString>("-57")); // A's alone
        QCOMPARE(stored("text21"), std::optional<QString>("142.5"));
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(second.scripted().shown.size(), 1);
        const Message &m = second.scripted().last()->message;
        QCOMPARE(m.text, otherCopySavedNote({QStringLiteral("寄件人姓名 左右"), QStringLiteral("收件人 单位名称 左右")}));
        QCOMPARE(m.title, b->windowTitle());
        QCOMPARE(m.icon, MsgIcon::Information);

        // A's next save of another row leaves B's values and says nothing.
        saveIn(*w, {{"Text39", "1"}}); // 收件人地址: text78
        QCOMPARE(stored("text78"), std::optional<QString>("57"));
        QCOMPARE(stored("text58"), std::optional<QString>("171"));
        QCOMPARE(stored("text79"), std::optional<QString>("228"));
        QVERIFY(p->scripted().shown.isEmpty());
        b.reset();
    }

    // A value both copies found unusable: the first save writes what its window
    // holds in its place (0), or what the user typed there; the other copy's later
    // save, which did not touch that row, leaves it and says nothing.
    void damagedValueFixedByOneCopyStays_data()
    {
        QTest::addColumn<QString>("typed"); // into 寄件人 左右 in A; empty: nothing
        QTest::addColumn<QString>("stored");
        QTest::newRow("held as 0") << "" << "0";
        QTest::newRow("typed anew") << "5" << "285";
    }
    void damagedValueFixedByOneCopyStays()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QVERIFY(writeFile(layoutPath(*p, "stkd"), {"[MyApp]", "text58=abc"}));
        open("stkd");
        TestPlatform second(folder());
        std::unique_ptr<FormWindow> b = openWindow(second, "stkd");
        QVERIFY(b);
        p->scripted().shown.clear();
        second.scripted().shown.clear();
        QList<std::pair<QString, QString>> edits;
        if (!typed.isEmpty())
            edits.append({"Text40", typed});
        saveIn(*w, edits);
        QCOMPARE(this->stored("text58"), std::optional<QString>(stored));
        saveIn(*b, {{"Text56", "1"}});
        QCOMPARE(this->stored("text58"), std::optional<QString>(stored));
        QCOMPARE(this->stored("text21"), std::optional<QString>("57"));
        QVERIFY(p->scripted().shown.isEmpty());
        QVERIFY(second.scripted().shown.isEmpty());
        b.reset();
    }
};

QTEST_MAIN(TestLayoutTwoCopies)
#include "test_layout_two_copies.moc"

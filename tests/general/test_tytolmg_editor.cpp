#include "app/ordinaryuser.h"
#include "general/generalfixture.h"
#include "platform/othercopynote.h"
#include "records/databasefiles.h"
#include <QDir>

using namespace mq;
using namespace mq::test;

namespace {

// The editor's buttons of a window: modify, save, cancel, the tab's exit.
struct EditorButtons {
    QString modify, save, cancel, exit;
};
EditorButtons buttonsOf(const FormWindow &w)
{
    const auto &s = tableSpec(w);
    return {s.modifyButton, s.saveButton, s.cancelButton, s.settingsExit};
}

// The sender contact's horizontal millimetre box of each window.
QString senderNameBox(const QString &form)
{
    return form == QLatin1String("tytolmgn") ? QStringLiteral("Text63") : QStringLiteral("Text31");
}

} // namespace

// The layout editor of the general-purpose waybills: the layout row in hidden
// twips boxes, shown in whole millimetres, saved into the database.
class TestTytolmgEditor : public WindowTest {
    Q_OBJECT

public:
    TestTytolmgEditor() : WindowTest(seedGeneralRecords) {}


    // Opens the window, unlocks the editor and types into the sender name's 左右 box.
    EditorButtons startEdit(const QString &form, const QString &typed)
    {
        open(form);
        const EditorButtons b = buttonsOf(*w);
        click(*w, b.modify);
        type(*w, senderNameBox(form), typed);
        return b;
    }

private slots:
    // Stored twips shown as whole millimetres rounded down; every box locked. A
    // damaged value is held as 0 and told once, naming the table and the field.
    void display_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("held");
        for (const char *f : {"tytolmgn", "tytolmgj"}) {
            const struct {
                const char *stored, *shown, *held;
            } rows[] = {{"114", "2", "114"},  {"113", "1", "113"}, {"85.5", "1", "85.5"}, {"-58", "-2", "-58"},
                        {"-1", "-1", "-1"},   {"", "0", ""},       {"57abc", "0", "0"},   {"abc", "0", "0"},
                        {"1e300", "0", "0"}, {"28501", "0", "0"}};
            for (const auto &r : rows)
                QTest::addRow("%s %s", f, r.stored) << f << r.stored << r.shown << r.held;
        }
    }
    void display()
    {
        QFETCH(QString, form);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, held);
        QVERIFY(setLayout(folder(), layoutTableOf(form), {{"fjrxml", stored}}));
        open(form);
        QCOMPARE(w->text(senderNameBox(form)), shown);
        QCOMPARE(w->text("Text32"), held);
        const bool told = held != stored;
        QCOMPARE(p->scripted().shown.size(), told ? 1 : 0);
        if (told) {
            const QString m = p->scripted().last()->message.text;
            QVERIFY2(m.contains(QString("\n寄件人 左右（%1 表的 fjrxml 字段）\n").arg(layoutTableOf(form))),
                     qPrintable(m));
        }
        QCOMPARE(layoutValue(folder(), layoutTableOf(form), "fjrxml"), stored); // nothing written back
        for (const LayoutField &f : tableSpec(*w).fields)
            QVERIFY2(locked(*w, f.editor), f.editor);
        QVERIFY(enabled(*w, buttonsOf(*w).exit));
    }

    // Changed boxes become millimetres x 57 and show the millimetres stored; an
    // untouched box keeps its twips.
    void save_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        for (const char *f : {"tytolmgn", "tytolmgj"}) {
            const struct {
                const char *typed, *stored, *shown;
            } rows[] = {{"1.5", "85.5", "1.5"}, {"-2", "-114", "-2"}, {" 3", "171", "3"},
                        {"", "0", "0"},        {"１２", "684", "12"}};
            for (const auto &r : rows)
                QTest::addRow("%s '%s'", f, r.typed) << f << QString::fromUtf8(r.typed) << r.stored << r.shown;
        }
    }
    void save()
    {
        QFETCH(QString, form);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QVERIFY(setLayout(folder(), layoutTableOf(form), {{"fjrxml", "20"}, {"njpml", "100"}, {"zttzu", "abc"}}));
        open(form);
        QCOMPARE(p->scripted().shown.size(), 1); // the damaged value, told at the opening
        const EditorButtons b = buttonsOf(*w);
        click(*w, b.modify);
        QVERIFY(editable(*w, senderNameBox(form)));
        QVERIFY(!enabled(*w, b.exit));
        enter(*w, senderNameBox(form), typed);
        click(*w, b.save);

        QCOMPARE(layoutValue(folder(), layoutTableOf(form), "fjrxml"), stored);
        QCOMPARE(w->text("Text32"), stored);
        QCOMPARE(w->text(senderNameBox(form)), shown);
        // Untouched: 100 stays 100 (not 57); the damaged value is stored as the 0 it printed as.
        QCOMPARE(layoutValue(folder(), layoutTableOf(form), "njpml"), QString("100"));
        QCOMPARE(w->text("Text56"), QString("100"));
        QCOMPARE(layoutValue(folder(), layoutTableOf(form), "zttzu"), QString("0"));
        QVERIFY(locked(*w, senderNameBox(form)));
        QVERIFY(enabled(*w, b.exit));
        QCOMPARE(p->scripted().shown.size(), 1);
    }

    // What is not wholly a number of millimetres within half a metre is refused at
    // the save, naming the box and the range; nothing is written, the box stays open.
    void typedNonsenseRefused_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("typed");
        for (const char *f : {"tytolmgn", "tytolmgj"})
            for (const char *typed : {"abc", "12abc", "1e400", "-500.5"})
                QTest::addRow("%s '%s'", f, typed) << f << typed;
    }
    void typedNonsenseRefused()
    {
        QFETCH(QString, form);
        QFETCH(QString, typed);
        QVERIFY(setLayout(folder(), layoutTableOf(form), {{"fjrxml", "20"}}));
        open(form);
        const EditorButtons b = buttonsOf(*w);
        click(*w, b.modify);
        enter(*w, senderNameBox(form), typed);
        click(*w, b.save);
        QCOMPARE(p->scripted().shown.size(), 1);
        // The box by its row and column, without the blanks that align the row names.
        QCOMPARE(p->scripted().last()->message.text, QString("“发件人姓名 左右”须填 -500 到 500 之间的数（毫米）。"));
        QCOMPARE(layoutValue(folder(), layoutTableOf(form), "fjrxml"), QString("20"));
        QCOMPARE(w->text("Text32"), QString("20"));
        QVERIFY(editable(*w, senderNameBox(form)));
    }

    // A second save without an edit keeps the unrounded value of the first.
    void secondSaveKeepsTheFirst_data()
    {
        bothForms();
    }
    void secondSaveKeepsTheFirst()
    {
        QFETCH(QString, form);
        const EditorButtons b = startEdit(form, "1.5");
        click(*w, b.save);
        click(*w, b.save);
        QCOMPARE(layoutValue(folder(), layoutTableOf(form), "fjrxml"), QString("85.5"));
    }

    // Two copies of the program on one data folder: each save writes only the
    // fields changed in its window, into the row as the other copy left it. Where
    // both changed a field, the later save holds and its window says which.
    void twoCopiesKeepEachOthersValues_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("sameField");
        for (const char *f : {"tytolmgn", "tytolmgj"}) {
            QTest::addRow("%s: different fields", f) << QString(f) << false;
            QTest::addRow("%s: the same field", f) << QString(f) << true;
        }
    }
    void twoCopiesKeepEachOthersValues()
    {
        QFETCH(QString, form);
        QFETCH(bool, sameField);
        const QString table = layoutTableOf(form);
        QVERIFY(setLayout(folder(), table, {{"fjrxml", "20"}, {"njpml", "100"}}));
        open(form);
        TestPlatform secondCopy(folder());
        std::unique_ptr<FormWindow> other = openWindow(secondCopy, form);
        QVERIFY(other);
        const LayoutField *items = nullptr; // the item name's 左右 box
        for (const LayoutField &f : tableSpec(*w).fields)
            if (QString(f.field) == "njpml")
                items = &f;
        QVERIFY(items);

        // This window saves the sender name's box, then the other copy saves its box.
        const EditorButtons b = buttonsOf(*w);
        click(*w, b.modify);
        type(*w, senderNameBox(form), "3");
        click(*w, b.save);
        const QString otherBox = sameField ? senderNameBox(form) : QString(items->editor);
        click(*other, b.modify);
        type(*other, otherBox, "4");
        click(*other, b.save);

        QCOMPARE(layoutValue(folder(), table, "fjrxml"), QString(sameField ? "228" : "171"));
        QCOMPARE(layoutValue(folder(), table, "njpml"), QString(sameField ? "100" : "228"));
        QVERIFY(p->scripted().shown.isEmpty());
        if (sameField) {
            QCOMPARE(secondCopy.scripted().shown.size(), 1);
            const Message &note = secondCopy.scripted().shown.first().message;
            QCOMPARE(note.text, otherCopySavedNote({"寄件人 左右"}));
            QCOMPARE(note.title, other->windowTitle());
            QCOMPARE(note.icon, MsgIcon::Information);
        } else {
            QVERIFY(secondCopy.scripted().shown.isEmpty());
            // The other copy's window now holds and shows the value this one saved.
            QCOMPARE(other->text("Text32"), QString("171"));
            QCOMPARE(other->text(senderNameBox(form)), QString("3"));
        }
        // A later save of this window without an edit writes nothing over them.
        click(*w, b.modify);
        click(*w, b.save);
        QCOMPARE(layoutValue(folder(), table, "fjrxml"), QString(sameField ? "228" : "171"));
        QCOMPARE(layoutValue(folder(), table, "njpml"), QString(sameField ? "100" : "228"));
        QVERIFY(p->scripted().shown.isEmpty());
        other.reset();
    }

    // A view in the place of the window's layout table: the window says what
    // stands there and how to get the data back, once, and writes nothing.
    void layoutTableAViewIsTold_data()
    {
        bothForms();
    }
    void layoutTableAViewIsTold()
    {
        QFETCH(QString, form);
        const QString table = layoutTableOf(form);
        const QString other = table == "tytolmb" ? "tytolmbgj" : "tytolmb";
        changeMainFile(folder(), {"DROP TABLE " + table, QString("CREATE VIEW %1 AS SELECT * FROM %2").arg(table, other)});
        const QString path = QDir(folder()).filePath("vesksjk.mdb");
        const QByteArray before = fileBytes(path);
        open(form);
        QCOMPARE(p->scripted().shown.size(), 1);
        const Message told = p->scripted().shown.first().message;
        QCOMPARE(told.text, QString("数据库文件 %1 中的 %2 不是本程序的数据表（是一个视图）。"
                                    "可以用“数据恢复”从备份文件恢复数据。")
                                .arg(QDir::toNativeSeparators(path), table));
        QCOMPARE(told.title, w->windowTitle());
        w.reset();
        Database::closeAll();
        QCOMPARE(fileBytes(path), before);
    }

    // Cancel puts the stored values back and locks; nothing is written.
    void cancel_data()
    {
        bothForms();
    }
    void cancel()
    {
        QFETCH(QString, form);
        QVERIFY(setLayout(folder(), layoutTableOf(form), {{"fjrxml", "100"}}));
        const EditorButtons b = startEdit(form, "9");
        click(*w, b.cancel);
        QCOMPARE(w->text(senderNameBox(form)), QString("1"));
        QVERIFY(locked(*w, senderNameBox(form)));
        QVERIFY(enabled(*w, b.exit));
        QCOMPARE(w->text("Text32"), QString("100"));
        QCOMPARE(layoutValue(folder(), layoutTableOf(form), "fjrxml"), QString("100"));
        // A save after the cancel saves nothing new.
        click(*w, b.save);
        QCOMPARE(layoutValue(folder(), layoutTableOf(form), "fjrxml"), QString("100"));
    }

    // The tab's exit is disabled while an edit is open; the first tab's exit works.
    void tabExit_data()
    {
        bothForms();
    }
    void tabExit()
    {
        QFETCH(QString, form);
        open(form);
        const EditorButtons b = buttonsOf(*w);
        click(*w, b.modify);
        QVERIFY(!enabled(*w, b.exit));
        QVERIFY(enabled(*w, "Command7"));
        click(*w, b.cancel);
        QVERIFY(enabled(*w, b.exit));
        click(*w, b.exit);
        QVERIFY(!w->isVisible());
    }

    // Each millimetre box writes its own field through its own hidden box.
    void mapping_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("field");
        QTest::newRow("gj ybjg1") << "tytolmgj" << "Text79" << "Text1" << "ybjg1";
        QTest::newRow("gj ybjg2") << "tytolmgj" << "Text92" << "Text24" << "ybjg2";
        QTest::newRow("gj sjrsjl") << "tytolmgj" << "Text84" << "Text48" << "sjrsjl";
        QTest::newRow("gj sjrsju") << "tytolmgj" << "Text85" << "Text49" << "sjrsju";
        QTest::newRow("gj sjrdhu") << "tytolmgj" << "Text83" << "Text47" << "sjrdhu";
        QTest::newRow("gj fjrgju") << "tytolmgj" << "Text94" << "Text63" << "fjrgju";
        QTest::newRow("gj sjrgjl") << "tytolmgj" << "Text95" << "Text64" << "sjrgjl";
        QTest::newRow("gj zttzu") << "tytolmgj" << "Text102" << "Text61" << "zttzu";
        QTest::newRow("gn ybjg1") << "tytolmgn" << "Text75" << "Text24" << "ybjg1";
        QTest::newRow("gn ybjg2") << "tytolmgn" << "Text88" << "Text62" << "ybjg2";
        QTest::newRow("gn njslu") << "tytolmgn" << "Text92" << "Text59" << "njslu";
        QTest::newRow("gn zttzl") << "tytolmgn" << "Text93" << "Text60" << "zttzl";
    }
    void mapping()
    {
        QFETCH(QString, form);
        QFETCH(QString, editor);
        QFETCH(QString, holder);
        QFETCH(QString, field);
        open(form);
        const EditorButtons b = buttonsOf(*w);
        click(*w, b.modify);
        type(*w, editor, "2");
        click(*w, b.save);
        QCOMPARE(w->text(holder), QString("114"));
        View row(folder(), DbFile::Main, layoutTableOf(form));
        for (const QString &c : row.columns())
            QCOMPARE(row.field(c), c == field ? QString("114") : QString("0"));
    }

    void tablesHaveTheirFields()
    {
        QCOMPARE(View(folder(), DbFile::Main, "tytolmb").columns().size(), 32);
        QCOMPARE(View(folder(), DbFile::Main, "tytolmbgj").columns().size(), 36);
        open("tytolmgn");
        QCOMPARE(tableSpec(*w).fields.size(), std::size_t(32));
        open("tytolmgj");
        QCOMPARE(tableSpec(*w).fields.size(), std::size_t(36));
    }

    // Saving one window's layout leaves the other's table as it was.
    void oneTableLeavesTheOther_data()
    {
        bothForms();
    }
    void oneTableLeavesTheOther()
    {
        QFETCH(QString, form);
        const QString other = form == QLatin1String("tytolmgn") ? QStringLiteral("tytolmgj") : QStringLiteral("tytolmgn");
        QVERIFY(setLayout(folder(), layoutTableOf(other), {{"fjrxml", "100"}, {"zttzl", "-30"}}));
        const EditorButtons b = startEdit(form, "4");
        click(*w, b.save);
        QCOMPARE(layoutValue(folder(), layoutTableOf(form), "fjrxml"), QString("228"));
        QCOMPARE(layoutValue(folder(), layoutTableOf(other), "fjrxml"), QString("100"));
        QCOMPARE(layoutValue(folder(), layoutTableOf(other), "zttzl"), QString("-30"));
    }

    // A file that cannot be written: a message, the boxes stay open, the hidden
    // boxes and the prints keep the stored values.
    void readOnlyFile()
    {
        MQ_RUN_AS_ORDINARY_USER();
        QVERIFY(setLayout(folder(), "tytolmb", {{"fjrxml", "100"}}));
        open("tytolmgn");
        click(*w, "Command11");
        type(*w, "Text63", "3");
        const QString db = QDir(folder()).filePath("vesksjk.mdb");
        WriteProtection protect;
        QVERIFY(protect.add(db));
        QVERIFY(protect.add(folder()));
        click(*w, "Command9");
        protect.release();
        QCOMPARE(p->scripted().shown.size(), 1);
        QVERIFY2(p->scripted().shown[0].message.text.startsWith("打印位置未能保存到数据库"),
                 qPrintable(p->scripted().shown[0].message.text));
        QVERIFY(editable(*w, "Text63"));
        QVERIFY(!enabled(*w, "Command8"));
        QCOMPARE(w->text("Text63"), QString("3"));
        QCOMPARE(w->text("Text32"), QString("100"));
        Database::closeAll();
        QCOMPARE(layoutValue(folder(), "tytolmb", "fjrxml"), QString("100"));
        // Another try once the file can be written.
        click(*w, "Command9");
        QCOMPARE(layoutValue(folder(), "tytolmb", "fjrxml"), QString("171"));
    }

    // A saved value prints at once, and again after the window is reopened.
    void savedValuePrints_data()
    {
        bothForms();
    }
    void savedValuePrints()
    {
        QFETCH(QString, form);
        const EditorButtons b = startEdit(form, "1.5");
        click(*w, b.save);
        click(*w, "Command3");
        const PrintRecord *r = p->recorder().findText(w->text("Text4"));
        QVERIFY(r);
        QCOMPARE(r->x, 2040 + 85.5);

        w.reset();
        p->recorder().clear();
        open(form);
        QCOMPARE(w->text(senderNameBox(form)), QString("1"));
        click(*w, "Command3");
        r = p->recorder().findText(w->text("Text4"));
        QVERIFY(r);
        QCOMPARE(r->x, 2040 + 85.5);
    }

    // The domestic save refills nothing: a clicked recipient and typed boxes stay.
    void saveKeepsTheRecipient_data()
    {
        bothForms();
    }
    void saveKeepsTheRecipient()
    {
        QFETCH(QString, form);
        open(form);
        gridOf(*w)->clickRow(1);
        QCOMPARE(w->text("Text23"), kCustomers[1].lxr);
        const QString mobile = tableSpec(*w).recipient.mobile;
        enter(*w, mobile, "999");
        // An activation (the item-name picker) puts the list back on its first row.
        p->modalScript().actions.push_back(confirmItemName("文件", "Text26"));
        click(*w, "Command4");
        settle();
        const EditorButtons b = buttonsOf(*w);
        click(*w, b.modify);
        type(*w, senderNameBox(form), "1");
        click(*w, b.save);
        QCOMPARE(w->text("Text23"), kCustomers[1].lxr);
        QCOMPARE(w->text("Text25"), kCustomers[1].gsmc);
        QCOMPARE(w->text(mobile), QString("999"));
        QCOMPARE(w->text("Text26"), QString("文件"));
        QCOMPARE(w->text("Text32"), QString("57"));
    }
};

QTEST_MAIN(TestTytolmgEditor)
#include "test_tytolmg_editor.moc"

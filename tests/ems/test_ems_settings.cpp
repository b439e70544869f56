/*
 * Runs the settings tab of the "ems", "sekd" and "gznd" windows from end to end: a test may write
 * a layout file, opens the form, works its editors and buttons, then compares the file, the boxes
 * and the recorded print. Offsets exist in two units, typed millimetres and stored units at 57 to
 * the millimetre, and the tests follow a value through both. Font sizes take the same road through
 * combos instead of boxes. A file a test prepares is written before open(), and a print shows
 * saved values, not those still being edited.
 */
#include "emsfixture.h"
#include "platform/profilefile.h"
#include <QLabel>

using namespace mq;
using namespace mq::test;

namespace {

// Loads the settings file afresh on every call, so a test sees what a save put on disk and not
// what the window holds. The section is tried as "MyApp" first and then as "Myapp", the spelling
// the tests write by hand. "<absent>" keeps a missing key apart from one stored empty or as "0".
QString stored(const Platform &p, const QString &form, const QString &key)
{
    ProfileFile f(layoutPath(p, form));
    f.load();
    return f.value("MyApp", key).value_or(f.value("Myapp", key).value_or(QStringLiteral("<absent>")));
}

// Returns the keys in file order with duplicates kept, so comparing the list with layoutKeys()
// also checks the order of writing and that no key appears twice. Lines without "=", such as the
// section head, are passed over. A file that cannot be opened gives an empty list.
QStringList fileKeys(const Platform &p, const QString &form)
{
    QFile f(layoutPath(p, form));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList keys;
    for (const QString &line : QString::fromUtf8(f.readAll()).split('\n'))
        if (line.contains('='))
            keys << line.section('=', 0, 0);
    return keys;
}

// Raw bytes, so a comparison notices a rewrite that leaves the values equal but changes order or
// spacing. A missing file and an empty one both come back as an empty array.
QByteArray fileBytes(const Platform &p, const QString &form)
{
    QFile f(layoutPath(p, form));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The settings tab of the EMS family: offsets in millimetres, the Nengda window's
// font sizes, and what the settings files hold.
class TestEmsSettings : public WindowTest {
    Q_OBJECT

public:
    TestEmsSettings() : WindowTest(seedEmsRecords, registerEmsWindows) {}

private slots:
    // The two counts differ where a key has no offset box of its own. In sekd four of the 20 keys
    // have no editor, which leaves 16; in gznd three of the 25 are font sizes, which leaves 22.
    void noFileShowsZeroAndSaveWritesEveryKey_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<int>("boxCount");
        QTest::newRow("ems") << "ems" << 20 << 20;
        QTest::newRow("sekd") << "sekd" << 20 << 16;
        QTest::newRow("gznd") << "gznd" << 25 << 22;
    }
    void noFileShowsZeroAndSaveWritesEveryKey()
    {
        QFETCH(QString, form);
        QFETCH(int, keyCount);
        QFETCH(int, boxCount);
        open(form);
        int boxes = 0;
        for (const LayoutKey &k : waybillSpec(*w).layout.keys) {
            if (!k.editor)
                continue;
            // Font sizes start at "11" instead of "0". They leave the loop here, before the lock
            // check and the count, so boxCount covers offsets only.
            if (k.kind == KeyKind::Size) {
                QCOMPARE(w->text(k.editor), QString("11"));
                continue;
            }
            QCOMPARE(w->text(k.editor), QString("0"));
            QVERIFY2(locked(*w, k.editor), k.editor);
            ++boxes;
        }
        // Without this count the loop above would also pass if the layout listed no editors at
        // all.
        QCOMPARE(boxes, boxCount);
        // Saved without unlocking first: even an untouched, locked tab writes the complete set of
        // keys, including those without an editor.
        click(*w, saveButtonOf(*w));
        QCOMPARE(fileKeys(*p, form), layoutKeys(*w));
        QCOMPARE(fileKeys(*p, form).size(), keyCount);
        for (const LayoutKey &k : waybillSpec(*w).layout.keys)
            QCOMPARE(stored(*p, form, k.key), QString(k.kind == KeyKind::Size ? "11" : "0"));
    }

    // Every expected value is the typed number times 57: 1.5 gives 85.5, -2 gives -114 and 3 gives
    // 171. Blanks around the number are ignored, so " -1 " gives -57, and an empty box is stored
    // as "0".
    void typedMillimetresSaved_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("ems 1.5") << "ems" << "text37" << "1.5" << "85.5";
        QTest::newRow("ems -2") << "ems" << "text31" << "-2" << "-114";
        QTest::newRow("ems blanks around") << "ems" << "text1" << " -1 " << "-57";
        QTest::newRow("ems empty") << "ems" << "text56" << "" << "0";
        QTest::newRow("sekd 1.5") << "sekd" << "text59" << "1.5" << "85.5";
        QTest::newRow("gznd 月结 2") << "gznd" << "text65" << "2" << "114";
        QTest::newRow("gznd 地址二 3") << "gznd" << "text71" << "3" << "171";
    }
    void typedMillimetresSaved()
    {
        QFETCH(QString, form);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        open(form);
        saveOffset(editorOf(*w, key), typed);
        QCOMPARE(stored(*p, form, key), saved);
        // The window keeps a second box per key with the value in stored units. It must follow the
        // save as the file does, while the editor goes on showing millimetres.
        QCOMPARE(w->text(holderBox(key.toLatin1().constData())), saved);
        QVERIFY(locked(*w, editorOf(*w, key)));
    }

    // The stored value is shown in millimetres, unrounded.
    void storedValueShown()
    {
        // 100 / 57 is 1.754385964912280..., shown with 15 significant digits. The text "abc" is no
        // number and is shown as 0.
        QVERIFY(writeFile(layoutPath(*p, "ems"), {"[Myapp]", "text37=100", "text38=abc"}));
        open("ems");
        QCOMPARE(w->text("Text27"), QString("1.75438596491228"));
        QCOMPARE(w->text("Text68"), QString("0"));
    }

    // sekd keeps four keys without a box: written back as read, "0" when absent.
    void sekdCarriedKeysWrittenBackAsRead()
    {
        // Two of the four keys are given and two left out, so one save shows both cases. The
        // values pass through as text: "-4.5" is neither multiplied nor divided by 57.
        QVERIFY(writeFile(layoutPath(*p, "sekd"), {"[Myapp]", "text47=123", "text56=-4.5"}));
        open("sekd");
        for (const char *k : {"text47", "text48", "text56", "text57"})
            QVERIFY(editorOf(*w, k).isEmpty());
        // Changing an unrelated offset is enough, because a save writes the whole file and not
        // just the edited key.
        saveOffset(editorOf(*w, "text37"), "1");
        QCOMPARE(stored(*p, "sekd", "text47"), QString("123"));
        QCOMPARE(stored(*p, "sekd", "text56"), QString("-4.5"));
        QCOMPARE(stored(*p, "sekd", "text48"), QString("0"));
        QCOMPARE(stored(*p, "sekd", "text57"), QString("0"));
        QCOMPARE(fileKeys(*p, "sekd").size(), 20);
    }

    // Unsaved edits do not print; activation locks the editors and keeps them.
    void unsavedEditsDoNotPrint()
    {
        open("ems");
        click(*w, unlockButtonOf(*w));
        QVERIFY(editable(*w, "Text27"));
        type(*w, "Text27", "5");
        // 1824 is the position with a stored offset of 0; the 5 typed in the line before has not
        // reached it.
        QCOMPARE(printByBox()["Text4"].x, 1824.0);
        // The answer to a dialog is queued before the click that opens it.
        p->modalScript().actions.push_back(cancelPicker());
        click(*w, "Command8");
        settle();
        QVERIFY(locked(*w, "Text27"));
        QCOMPARE(w->text("Text27"), QString("5"));
        // The box is locked again but still reads 5, and a save takes that text. 5 mm are 5 * 57 =
        // 285 units, so "Text4" moves from 1824 to 2109.
        click(*w, saveButtonOf(*w));
        QCOMPARE(printByBox()["Text4"].x, 1824.0 + 285);
    }

    void editorHeads_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("heads");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("ems") << "ems" << QStringList{"左右", "上下", "整体调整", "地址二", "邮    编"}
                             << QStringList{"字号", "在右"};
        QTest::newRow("sekd") << "sekd" << QStringList{"左右", "上下", "整体调整", "签名"}
                              << QStringList{"字号", "地址二", "邮    编"};
        QTest::newRow("gznd") << "gznd" << QStringList{"左右", "在右", "上下", "字号", "地址二", "保价金额"}
                              << QStringList{"整体调整"};
    }
    void editorHeads()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, heads);
        QFETCH(QStringList, absent);
        open(form);
        QStringList captions;
        // The search goes through all nested children, so the captions come from the whole window.
        // A head listed as absent must therefore not occur on the other tabs either.
        for (QLabel *l : w->findChildren<QLabel *>())
            captions << l->text();
        for (const QString &h : heads)
            QVERIFY2(captions.contains(h), qPrintable(h));
        for (const QString &h : absent)
            QVERIFY2(!captions.contains(h), qPrintable(h));
    }

    // ---- font blocks ----

    // No file: every combo shows the default and its members print at it; the
    // combos list the sizes and are locked with the boxes.
    void sizeCombos()
    {
        open("gznd");
        for (const char *c : {"Combo1", "Combo2", "Combo3"}) {
            // "this->" is needed: the new variable already hides the method of the same name
            // within its own initializer.
            QComboBox *combo = this->combo(c);
            QVERIFY(combo);
            QCOMPARE(combo->currentText(), QString("11"));
            QCOMPARE(combo->count(), 17);
            // Editable, so that a size missing from the 17 listed ones can be typed, yet disabled
            // until the unlock button is pressed.
            QVERIFY(combo->isEditable());
            QVERIFY(!combo->isEnabled());
        }
        click(*w, unlockButtonOf(*w));
        QVERIFY(this->combo("Combo2")->isEnabled());
        for (const PrintRecord &r : p->recorder().texts())
            QCOMPARE(r.fontSize, 11.0);
    }

    // "14" in one combo changes only its own members.
    void savedSizeChangesItsMembersOnly()
    {
        open("gznd");
        // The tick fills "Text34" and the amount fills "Text41", so that both have text to print.
        // Looking up a box without a record in the const hash below would only give a default
        // record.
        press("Check2");
        enter(*w, "Text41", "300");
        this->combo("Combo1")->setEditText("14"); // not saved: no effect yet
        QCOMPARE(printByBox()["Text3"].fontSize, 11.0);
        saveSize("Combo1", "14");
        QCOMPARE(stored(*p, "gznd", "text72"), QString("14"));
        const QHash<QString, PrintRecord> at = printByBox();
        // These four follow "Combo1", whose size is stored under "text72". The boxes in the next
        // loop follow the other combos and must stay at 11.
        for (const char *b : {"Text3", "Text30", "Text4", "Text28"})
            QCOMPARE(at[b].fontSize, 14.0);
        for (const char *b : {"Text25", "Text2", "Text23", "Text29", "Text41", "Text32", "Text34"})
            QCOMPARE(at[b].fontSize, 11.0);
    }

    // A stored size is used if the entire text is a usable number, whether or not the combo lists
    // it. "12abc" is not read as 12 but falls back to 11, as do "0", "-3", letters and an empty
    // value.
    void storedSizes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("printed");
        QTest::newRow("outside the list") << "7" << "7" << 7.0;
        QTest::newRow("fraction") << "10.5" << "10.5" << 10.5;
        QTest::newRow("zero") << "0" << "11" << 11.0;
        QTest::newRow("letters") << "abc" << "11" << 11.0;
        QTest::newRow("trailing letters") << "12abc" << "11" << 11.0;
        QTest::newRow("negative") << "-3" << "11" << 11.0;
        QTest::newRow("empty") << "" << "11" << 11.0;
    }
    void storedSizes()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(double, printed);
        QVERIFY(writeFile(layoutPath(*p, "gznd"), {"[Myapp]", "text73=" + stored}));
        open("gznd");
        QCOMPARE(this->combo("Combo2")->currentText(), shown);
        QCOMPARE(printByBox()["Text23"].fontSize, printed);
        click(*w, unlockButtonOf(*w));
        click(*w, saveButtonOf(*w));
        // "::" reaches the helper function, which the fetched variable "stored" hides here. Saving
        // writes the size shown, so an unusable "abc" in the file is replaced by "11".
        QCOMPARE(::stored(*p, "gznd", "text73"), shown);
    }

    // A size that is no number above 0 is refused: a message naming the block,
    // the focus on its combo, nothing stored or written, the editor still open.
    void unusableSizeRefused_data()
    {
        QTest::addColumn<QString>("typed");
        // Being above 0 is not enough: 0.001, 3.9, 100000 and 999999 are refused as well, while 7
        // is accepted in storedSizes(). The empty text gets a row name of its own.
        for (const char *t : {"", "0", "-2", "abc", "12abc", "999999", "100000", "0.001", "3.9"})
            QTest::newRow(*t ? t : "empty") << t;
    }
    void unusableSizeRefused()
    {
        QFETCH(QString, typed);
        // 9 differs from the default 11, so the checks below can tell a kept size from one that
        // was reset.
        QVERIFY(writeFile(layoutPath(*p, "gznd"), {"[Myapp]", "text74=9"}));
        const QByteArray before = fileBytes(*p, "gznd");
        open("gznd");
        click(*w, unlockButtonOf(*w));
        // One bad size stops the whole save. This offset is valid, yet "Text49", which holds its
        // stored value, must stay "0".
        type(*w, "Text11", "3"); // an offset typed in the same attempt
        this->combo("Combo3")->setEditText(typed);
        click(*w, saveButtonOf(*w));
        QCOMPARE(p->scripted().shown.size(), 1);
        const Message &m = p->scripted().shown.first().message;
        QCOMPARE(m.title, QString("信息提示"));
        QVERIFY2(m.text.contains("其他项目"), qPrintable(m.text));
        QCOMPARE(fileBytes(*p, "gznd"), before);
        QCOMPARE(w->text("Text74"), QString("9"));
        QCOMPARE(w->text("Text49"), QString("0"));
        QCOMPARE(focusName(*w), QString("Combo3"));
        QVERIFY(this->combo("Combo3")->isEnabled());
        QVERIFY(editable(*w, "Text11"));
        // A quantity gives "Text27" something to print. It comes out at 9, so the refused text in
        // the combo has no effect on printing.
        enter(*w, "Text27", "2");
        QCOMPARE(printByBox()["Text27"].fontSize, 9.0);
    }

    // Sizes survive a restart.
    void sizesSurviveARestart()
    {
        open("gznd");
        saveSize("Combo2", "10.5");
        // Destroying the window drops all it held in memory, so the second open() can get 10.5
        // only from the file.
        w.reset();
        open("gznd");
        QCOMPARE(this->combo("Combo2")->currentText(), QString("10.5"));
        QCOMPARE(printByBox()["Text25"].fontSize, 10.5);
    }
};

// The class is declared in this .cpp, so the moc output has to be included after it for the
// Q_OBJECT code to be compiled.
QTEST_MAIN(TestEmsSettings)
#include "test_ems_settings.moc"

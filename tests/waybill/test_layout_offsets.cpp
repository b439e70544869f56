/*
 * Drives whole carrier windows through their layout files: a test plants a file or leaves it out,
 * opens a form, presses its buttons, then compares boxes, messages, recorded print positions and
 * the file. A stored offset is in twips and sits in a holder box; its editor box shows the same
 * offset in millimetres, 57 twips to one. Command12 unlocks the editors, Command13 saves and locks
 * them again once the save succeeds, and Command3 prints with the held value, not the typed one.
 * The file has to be planted before the form opens, because opening reads it.
 */
#include "waybillfixture.h"
#include "platform/dialogs.h"
#include <QFileInfo>
#include <QLineEdit>
#include <QStringEncoder>
#include <QTabWidget>

using namespace mq;
using namespace mq::test;

namespace {

// Names of the boxes the user types offsets into, in the order of the layout keys. A key with a
// null editor is left out, so the list can be shorter than layoutKeys.
QStringList editorBoxes(const FormWindow &w)
{
    QStringList out;
    for (const LayoutKey &k : waybillSpec(w).layout.keys)
        if (k.editor)
            out << QString::fromLatin1(k.editor);
    return out;
}

// Writes the bytes untranslated, since the file is opened without the Text flag; the tests on line
// ends and encodings depend on that. A short write counts as failure, and the QFile closes on
// return, before a window reads the path.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Brings the second tab page to the front. A widget on a hidden page cannot hold the keyboard
// focus, which the refusal test checks after its save.
void showSettingsTab(FormWindow &w)
{
    w.findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
}

} // namespace

// The carrier windows' layout files and their offset editor.
class TestLayoutOffsets : public WindowTest {
    Q_OBJECT

private slots:

    // Without a layout file every editor box shows 0, and so does every key's holder
    // box (also that of a key kept in the file alone, which has no editor); a save
    // writes the file, every key at 0 under [MyApp], and says nothing. The rows are
    // the windows whose per-field offsets stand in a layout file of their own.
    void noFileShowsZeroAndSaveWritesEveryKey_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("keyCount");
        // Keys expected to have a null editor, in spec order, because the test compares the lists
        // without sorting. For ytsd that leaves 29 - 1 = 28 editor boxes.
        QTest::addColumn<QStringList>("withoutEditor"); // kept in the file alone
        QTest::newRow("stkd") << "stkd" << 24 << QStringList{};
        QTest::newRow("ytsd") << "ytsd" << 29 << QStringList{"text57"};
        QTest::newRow("ztsd") << "ztsd" << 24 << QStringList{};
        QTest::newRow("ttkd") << "ttkd" << 25 << QStringList{};
        QTest::newRow("htky2") << "htky2" << 27 << QStringList{"text77"};
        QTest::newRow("ydky") << "ydky" << 23 << QStringList{"text19", "text57", "text82", "text83"};
        QTest::newRow("ydky2") << "ydky2" << 23
                               << QStringList{"text19", "text57", "text74", "text75", "text82", "text83"};
        QTest::newRow("dfkd") << "dfkd" << 24 << QStringList{};
    }
    void noFileShowsZeroAndSaveWritesEveryKey()
    {
        QFETCH(QString, form);
        QFETCH(int, keyCount);
        QFETCH(QStringList, withoutEditor);
        open(form);
        const QStringList keys = layoutKeys(*w);
        QCOMPARE(keys.size(), keyCount);
        QStringList noEditor;
        for (const LayoutKey &k : waybillSpec(*w).layout.keys)
            if (!k.editor)
                noEditor << QString::fromLatin1(k.key);
        QCOMPARE(noEditor, withoutEditor);
        const QStringList editors = editorBoxes(*w);
        QCOMPARE(editors.size(), keyCount - withoutEditor.size());
        for (const QString &e : editors) {
            QVERIFY2(w->box(e), qPrintable(e));
            QCOMPARE(w->text(e), QString("0"));
        }
        for (const QString &k : keys) {
            const QString holder = holderBox(k.toLatin1().constData());
            QVERIFY2(w->box(holder), qPrintable(holder));
            QCOMPARE(w->text(holder), QString("0"));
        }
        QVERIFY(!QFileInfo::exists(layoutPath(*p, form)));

        click(*w, "Command13");
        QStringList expected{"[MyApp]"};
        for (const QString &k : keys)
            expected << k + "=0";
        QCOMPARE(fileLines(layoutPath(*p, form)), expected);
        QVERIFY(p->scripted().shown.isEmpty());
    }

    // Follows one value of text58 through its forms: the file's text, the holder's text, the
    // editor's millimetres, the print offset and the text after a save. 142.5 shows as 142.5 / 57
    // = 2.5 and prints at 1995 + 142.5 = 2137.5.
    void storedValueShownAndSavedBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<double>("counted"); // twips
        QTest::addColumn<bool>("told");      // the window says the value is unusable
        QTest::newRow("whole millimetres") << "285" << "285" << "5" << "285" << 285.0 << false;
        QTest::newRow("half millimetre") << "142.5" << "142.5" << "2.5" << "142.5" << 142.5 << false;
        QTest::newRow("negative") << "-171" << "-171" << "-3" << "-171" << -171.0 << false;
        // 100 / 57 does not end, so the box shows 15 significant digits. The save still writes
        // 100, not a product of the rounded millimetres.
        QTest::newRow("100 twips") << "100" << "100" << "1.75438596491228" << "100" << 100.0 << false;
        // The holder keeps the stored spelling until the save, which writes the plain number 1000
        // and puts it into the holder too.
        QTest::newRow("exponent") << "1E3" << "1E3" << "17.5438596491228" << "1000" << 1000.0 << false;
        // A damaged value prints as 0 and is told; the file keeps it until a save.
        QTest::newRow("number then letters") << "12abc" << "0" << "0" << "0" << 0.0 << true;
        QTest::newRow("no number") << "abc" << "0" << "0" << "0" << 0.0 << true;
        // The limit is 500 mm, that is 500 * 57 = 28500 twips, so this is the first whole number
        // past it.
        QTest::newRow("beyond half a metre") << "28501" << "0" << "0" << "0" << 0.0 << true;
        QTest::newRow("beyond double") << "1e400" << "0" << "0" << "0" << 0.0 << true;
    }
    void storedValueShownAndSavedBack()
    {
        QFETCH(QString, stored);
        QFETCH(QString, held);
        QFETCH(QString, shown);
        QFETCH(QString, saved);
        QFETCH(double, counted);
        QFETCH(bool, told);
        QVERIFY(writeFile(layoutPath(*p, "stkd"), {"[MyApp]", "text58=" + stored}));
        open("stkd");
        QCOMPARE(w->text("Text58"), held);
        QCOMPARE(w->text("Text40"), shown);
        QCOMPARE(p->scripted().shown.size(), told ? 1 : 0);
        if (told) {
            const QString m = p->scripted().last()->message.text;
            // The line breaks around the entry demand that it stands on a line of its own, with
            // the item's name first, then the file and the key in brackets.
            QVERIFY2(m.contains("\n寄件人姓名 左右（stkd.ini 中 text58）\n"), qPrintable(m));
            QCOMPARE(ProfileFile::read(layoutPath(*p, "stkd"), "Myapp", "text58"), std::optional<QString>(stored));
        }

        // Printing comes before the save, so the position follows from the value as loaded. With
        // no offset the sender's contact has its left edge at 1995 twips.
        click(*w, "Command3");
        const PrintRecord *contact = p->recorder().findText(kSender.lxr);
        QVERIFY(contact);
        QCOMPARE(contact->x, 1995 + counted);

        // The save runs with no unlocking and no typing, yet it rewrites a damaged or differently
        // spelled value: abc becomes 0 and 1E3 becomes 1000.
        click(*w, "Command13");
        QCOMPARE(ProfileFile::read(layoutPath(*p, "stkd"), "Myapp", "text58"), std::optional<QString>(saved));
        QCOMPARE(w->text("Text58"), saved);
    }

    void missingKeyIsZeroAndWrittenOnSave()
    {
        // text58 is 57 twips, 1 mm, and text20 is 114, 2 mm. The window's other keys are absent
        // and count as 0.
        QVERIFY(writeFile(layoutPath(*p, "stkd"), {"[MyApp]", "text58=57", "text20=114"}));
        open("stkd");
        QCOMPARE(w->text("Text40"), QString("1"));
        QCOMPARE(w->text("Text63"), QString("2"));
        QCOMPARE(w->text("Text19"), QString("0"));
        QCOMPARE(w->text("Text62"), QString("0"));
        click(*w, "Command13");
        ProfileFile f(layoutPath(*p, "stkd"));
        QVERIFY(f.load());
        // The two keys already there keep their lines; the others are added.
        QStringList keys = f.keys("MyApp");
        QCOMPARE(keys.mid(0, 2), (QStringList{"text58", "text20"}));
        QStringList expected = layoutKeys(*w);
        // Added keys may stand in another order than the spec gives, so both lists are sorted; the
        // comparison still catches a missing or doubled key.
        keys.sort();
        expected.sort();
        QCOMPARE(keys, expected);
        QCOMPARE(f.value("MyApp", "text19"), std::optional<QString>("0"));
        QCOMPARE(f.value("MyApp", "text58"), std::optional<QString>("57"));
        QCOMPARE(f.value("MyApp", "text20"), std::optional<QString>("114"));
    }

    // Varies the case of the section name, while TEXT83 in the planted file does the same for a
    // key name: its -57 twips have to reach Text81 as -1.
    void sectionNameInAnyCase_data()
    {
        QTest::addColumn<QString>("section");
        QTest::newRow("as written") << "MyApp";
        QTest::newRow("as read") << "Myapp";
        QTest::newRow("small letters") << "myapp";
        QTest::newRow("capitals") << "MYAPP";
    }
    void sectionNameInAnyCase()
    {
        QFETCH(QString, section);
        QVERIFY(writeFile(layoutPath(*p, "ytsd"), {"[" + section + "]", "text58=285", "TEXT83=-57"}));
        open("ytsd");
        QCOMPARE(w->text("Text40"), QString("5"));
        QCOMPARE(w->text("Text81"), QString("-1"));
    }

    void longValueReadAsFirst255Characters()
    {
        // 2 + 298 = 300 characters, longer than the 255 that are read. The digits at the front do
        // not rescue the value, as with 12abc.
        const QString value = "12" + QString(298, QLatin1Char('a'));
        QVERIFY(writeFile(layoutPath(*p, "ztsd"), {"[MyApp]", "text51=" + value}));
        open("ztsd");
        // Its first 255 characters are read, and they are no number: 0, and told.
        QCOMPARE(w->text("Text51"), QString("0"));
        QCOMPARE(w->text("Text68"), QString("0"));
        QCOMPARE(p->scripted().shown.size(), 1);
        QVERIFY(p->scripted().last()->message.text.contains("（ztsd.ini 中 text51）"));
        // The detail shows what is stored, cut to 20 characters.
        QVERIFY(p->scripted().last()->message.detail.contains("（ztsd.ini 中 text51）的值“" + value.left(20) + "…”"));
    }

    void foreignKeysKeptAfterSave()
    {
        // text58 stands in two sections, so a save that matched the key without its section would
        // change the 9 under [Last] as well.
        QVERIFY(writeFile(layoutPath(*p, "stkd"),
                          {"[Other]", "foo=1", "[MyApp]", "text58=57", "extra=keep me", "[Last]", "text58=9"}));
        open("stkd");
        click(*w, "Command12");
        type(*w, "Text40", "2");
        click(*w, "Command13");
        ProfileFile f(layoutPath(*p, "stkd"));
        QVERIFY(f.load());
        QCOMPARE(f.value("Other", "foo"), std::optional<QString>("1"));
        QCOMPARE(f.value("MyApp", "extra"), std::optional<QString>("keep me"));
        QCOMPARE(f.value("MyApp", "text58"), std::optional<QString>("114"));
        QCOMPARE(f.value("Last", "text58"), std::optional<QString>("9"));
        // The 24 keys of stkd and the foreign extra make 25, so the save added the missing keys
        // and doubled none.
        QCOMPARE(f.keys("MyApp").size(), 25);
    }

    // Each key starts at 57, so the 0 stored for an empty box is a real write, not the default.
    // Full-width digits, sign and point are understood and outer blanks dropped: －２．５ gives -2.5 *
    // 57 = -142.5.
    void typedMillimetresSaved_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown"); // what the box shows after the save
        QTest::newRow("5 mm") << "stkd" << "text58" << "5" << "285" << "5";
        QTest::newRow("2.5 mm") << "stkd" << "text21" << "2.5" << "142.5" << "2.5";
        QTest::newRow("-3 mm") << "stkd" << "text18" << "-3" << "-171" << "-3";
        QTest::newRow("empty") << "stkd" << "text85" << "" << "0" << "0";
        QTest::newRow("full-width 5") << "ytsd" << "text89" << "５" << "285" << "5";
        QTest::newRow("full-width -2.5, blanks") << "ytsd" << "text89" << "　－２．５ " << "-142.5" << "-2.5";
        QTest::newRow("1.5 mm") << "ztsd" << "text51" << "1.5" << "85.5" << "1.5";
        QTest::newRow("-2 mm") << "ztsd" << "text18" << "-2" << "-114" << "-2";
        QTest::newRow("half a metre") << "ztsd" << "text18" << "-500" << "-28500" << "-500";
    }
    void typedMillimetresSaved()
    {
        QFETCH(QString, form);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QVERIFY(writeFile(layoutPath(*p, form), {"[MyApp]", key + "=57"}));
        open(form);
        const QString editor = editorOf(*w, key);
        const QString holder = holderBox(key.toLatin1().constData());
        showSettingsTab(*w);
        click(*w, "Command12");
        enter(*w, editor, typed);
        QCOMPARE(w->text(holder), QString("57")); // not before the save
        click(*w, "Command13");
        QCOMPARE(w->text(holder), stored);
        QCOMPARE(ProfileFile::read(layoutPath(*p, form), "MyApp", key), std::optional<QString>(stored));
        QCOMPARE(w->text(editor), shown); // the box shows what was stored
        QVERIFY(p->scripted().shown.isEmpty());
    }

    // What is not wholly a number of millimetres within half a metre is refused at
    // the save: the message names the box and the range, nothing is stored, the box
    // keeps the typing and the focus.
    void typedNonsenseRefusedAndStoredKept_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "abc";
        QTest::newRow("unit typed") << "5mm";
        QTest::newRow("control characters") << "\x01\x02";
        QTest::newRow("beyond double") << "1e309";
        // 1e2 would be 100 mm and within range, yet the exponent form is refused when typed, while
        // a stored 1E3 is accepted from the file.
        QTest::newRow("exponent") << "1e2";
        QTest::newRow("beyond half a metre") << "500.5";
        QTest::newRow("two points") << "1.2.3";
    }
    void typedNonsenseRefusedAndStoredKept()
    {
        QFETCH(QString, typed);
        QVERIFY(writeFile(layoutPath(*p, "stkd"), {"[MyApp]", "text58=57"}));
        const QByteArray before = fileLines(layoutPath(*p, "stkd")).join('\n').toUtf8();
        open("stkd");
        showSettingsTab(*w);
        click(*w, "Command12");
        enter(*w, "Text40", typed);
        click(*w, "Command13");
        QCOMPARE(p->scripted().shown.size(), 1);
        // This message names the editor's row, 寄件人 左右, while the message about a damaged stored
        // value names the moved item, 寄件人姓名 左右.
        QCOMPARE(p->scripted().last()->message.text, QString("“寄件人 左右”须填 -500 到 500 之间的数（毫米）。"));
        QCOMPARE(w->text("Text58"), QString("57"));
        QCOMPARE(fileLines(layoutPath(*p, "stkd")).join('\n').toUtf8(), before);
        QCOMPARE(w->text("Text40"), typed);
        QVERIFY(editable(*w, "Text40"));
        QCOMPARE(focusName(*w), QString("Text40"));
        click(*w, "Command3");
        QCOMPARE(p->recorder().findText(kSender.lxr)->x, 1995.0 + 57);
    }

    // A key without an editor is carried by its holder box, so its value has to go from the file
    // to the holder and back unchanged. The second save follows an edit of another key, which must
    // not disturb it.
    void ytoKeyWithoutEditorSurvivesSaves()
    {
        QVERIFY(writeFile(layoutPath(*p, "ytsd"), {"[MyApp]", "text57=285"}));
        open("ytsd");
        QCOMPARE(w->text("Text57"), QString("285"));
        for (const QString &e : editorBoxes(*w))
            QCOMPARE(w->text(e), QString("0"));
        click(*w, "Command13");
        click(*w, "Command12");
        type(*w, "Text40", "1");
        click(*w, "Command13");
        QCOMPARE(ProfileFile::read(layoutPath(*p, "ytsd"), "MyApp", "text57"), std::optional<QString>("285"));
        QCOMPARE(ProfileFile::read(layoutPath(*p, "ytsd"), "MyApp", "text58"), std::optional<QString>("57"));
        // The window is destroyed before reopening, so the values checked next come from the file
        // and not from boxes still in memory.
        w.reset();
        open("ytsd");
        QCOMPARE(w->text("Text57"), QString("285"));
        QCOMPARE(w->text("Text40"), QString("1"));
    }

    void lockedAtActivationUnlockedByModify_data()
    {
        formColumn();
        QTest::newRow("stkd") << "stkd";
        QTest::newRow("ytsd") << "ytsd";
        QTest::newRow("ztsd") << "ztsd";
    }
    void lockedAtActivationUnlockedByModify()
    {
        QFETCH(QString, form);
        open(form);
        const QStringList boxes = editorBoxes(*w);
        for (const QString &b : boxes)
            QVERIFY2(locked(*w, b), qPrintable(b));
        QVERIFY(enabled(*w, "Command12"));
        QVERIFY(enabled(*w, "Command13"));

        click(*w, "Command12");
        for (const QString &b : boxes) {
            QVERIFY2(editable(*w, b), qPrintable(b));
            QCOMPARE(w->text(b), QString("0")); // nothing refilled
        }
        // Nothing was typed, so this save succeeds and locks the boxes again; a refused save
        // leaves them open, as typedNonsenseRefusedAndStoredKept shows.
        click(*w, "Command13");
        for (const QString &b : boxes)
            QVERIFY2(locked(*w, b), qPrintable(b));
    }

    void activationLocksAgainAndKeepsTheEdit()
    {
        open("stkd");
        click(*w, "Command12");
        type(*w, "Text39", "1");
        // The answer to the company dialog is queued before the click, because a modal dialog
        // holds up the click until it is closed.
        p->modalScript().actions.push_back(confirmCompany(kCustomers[1].gsmc));
        click(*w, "Command4");
        settle();
        QVERIFY(!editable(*w, "Text39"));
        QCOMPARE(w->text("Text39"), QString("1"));
        QCOMPARE(w->text("Text78"), QString("0"));

        // The unsaved edit does not move the print; the save stores it.
        click(*w, "Command3");
        QCOMPARE(p->recorder().findText(kCustomers[1].dzh)->x, 6555.0);
        // The save reads the editor though it is locked, without a new press of Command12: 1 mm
        // becomes 57 twips in Text78.
        click(*w, "Command13");
        QCOMPARE(w->text("Text78"), QString("57"));
        // Drops the first print's records, so findText cannot return the old one at 6555.
        p->recorder().clear();
        click(*w, "Command3");
        QCOMPARE(p->recorder().findText(kCustomers[1].dzh)->x, 6555.0 + 57);
    }

    void failedWriteIsReportedWithTheFileName()
    {
        // A folder in the place of the file: it can be neither read nor replaced.
        const QString path = layoutPath(*p, "stkd");
        QVERIFY(QDir().mkpath(path));
        open("stkd");
        // Told once at open, what stands in the file's place.
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().shown.first().message.text,
                 QString("设置文件 stkd.ini 是一个文件夹，不是文件，没有读取。\n"
                         "本窗口按默认值工作，也不会改写这个文件；要保存设置，请先把它移走或删除。"));
        p->scripted().shown.clear();
        QCOMPARE(w->text("Text40"), QString("0"));
        click(*w, "Command12");
        type(*w, "Text40", "5");
        click(*w, "Command13");

        QCOMPARE(p->scripted().shown.size(), 1);
        const Message &m = p->scripted().shown.first().message;
        QVERIFY2(m.text.contains(QDir::toNativeSeparators(path)), qPrintable(m.text));
        // A write failure is called one, with the system's reason; never "cannot read".
        QVERIFY2(m.text.contains("无法写入（是一个文件夹，不是文件）"), qPrintable(m.text));
        QVERIFY2(!m.text.contains("无法读取"), qPrintable(m.text));
        QCOMPARE(m.title, QString("申通快递"));
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QDir(path).isEmpty());
        // The print goes on with what is stored; the editor stays open for a retry.
        QCOMPARE(w->text("Text58"), QString("0"));
        QCOMPARE(w->text("Text40"), QString("5"));
        QVERIFY(editable(*w, "Text40"));
        click(*w, "Command3");
        QCOMPARE(p->recorder().findText(kSender.lxr)->x, 1995.0);
        // Once the folder is gone, the same press saves without "修改(&M)" first.
        QVERIFY(QDir(path).removeRecursively());
        // The typed 5 survived the failure, so this press stores 5 * 57 = 285, and the lock
        // returns with the success.
        click(*w, "Command13");
        QCOMPARE(ProfileFile::read(path, "MyApp", "text58"), std::optional<QString>("285"));
        QVERIFY(!editable(*w, "Text40"));
    }

    // A layout file that is no text holds no offsets: the print uses 0, and the save
    // refuses to rewrite it and says so.
    void notTextFilePrintsAtZeroAndIsKept_data()
    {
        QTest::addColumn<QByteArray>("file");
        // QByteArrayLiteral takes the length from the literal, so the NUL and the bytes after it
        // stay in; building from a plain char pointer would stop at the NUL.
        QTest::newRow("NUL bytes") << QByteArrayLiteral("[MyApp]\ntext58=285\n\0\x01\x02");
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        // Decoded, this would say text58=285, but the file is not read at all: the offset is 0 and
        // the contact prints at 1995.
        QTest::newRow("UTF-16 byte order mark") << QByteArray(utf16.encode(QStringLiteral("[MyApp]\r\ntext58=285\r\n")));
    }
    void notTextFilePrintsAtZeroAndIsKept()
    {
        QFETCH(QByteArray, file);
        const QString path = layoutPath(*p, "stkd");
        QVERIFY(writeBytes(path, file));
        open("stkd");
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().shown.first().message.text,
                 QString("设置文件 stkd.ini 不是文本文件（含有空字符，或是 UTF-16 等其他编码），没有读取。\n"
                         "本窗口按默认值工作，也不会改写这个文件；要保存设置，请先把它移走或删除。"));
        p->scripted().shown.clear();
        QCOMPARE(w->text("Text58"), QString("0"));
        QCOMPARE(w->text("Text40"), QString("0"));
        click(*w, "Command3");
        QCOMPARE(p->recorder().findText(kSender.lxr)->x, 1995.0);

        click(*w, "Command12");
        type(*w, "Text40", "5");
        click(*w, "Command13");
        QCOMPARE(p->scripted().shown.size(), 1);
        const Message &m = p->scripted().shown.first().message;
        QCOMPARE(m.title, QString("穆桥快递打印"));
        QVERIFY2(m.text.contains(QDir::toNativeSeparators(path)), qPrintable(m.text));
        QVERIFY2(m.text.contains("不是文本文件"), qPrintable(m.text));
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(fileBytes(path), file);
        // The pattern with the star finds no further file, hidden ones included, so the refused
        // save left no temporary or backup copy beside the original.
        QCOMPARE(QDir(p->programFolder()).entryList({"stkd.ini*"}, QDir::Files | QDir::Hidden), QStringList{"stkd.ini"});
    }

    // The window's save adds its keys to a file of another encoding or line end and
    // leaves the lines it does not own as they were.
    void saveKeepsTheFileBytes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("eol");
        // "; 申通快递" in GBK.
        QTest::newRow("GBK comment, CR LF") << QByteArray("; \xC9\xEA\xCD\xA8\xBF\xEC\xB5\xDD\r\n[MyApp]\r\ntext58=57\r\n")
                                            << QByteArray("\r\n");
        QTest::newRow("CR only") << QByteArray("; note\r[MyApp]\rtext58=57\r") << QByteArray("\r");
        // A save that decoded and encoded the whole text would alter these bytes in the comment
        // line, and the byte comparison would show it.
        QTest::newRow("invalid UTF-8, LF") << QByteArray("; \x80\xFF\n[MyApp]\ntext58=57\n") << QByteArray("\n");
    }
    void saveKeepsTheFileBytes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, eol);
        const QString path = layoutPath(*p, "stkd");
        QVERIFY(writeBytes(path, file));
        open("stkd");
        QCOMPARE(w->text("Text40"), QString("1"));
        click(*w, "Command13");
        QVERIFY(p->scripted().shown.isEmpty());

        // The line of text58 is written as it was; the other keys follow it in key
        // order, each with the file's line end.
        QByteArray expected = file;
        // Appending works because [MyApp] is the last section and the planted file ends with its
        // line end. text58 is skipped since its line is already there.
        for (const QString &k : layoutKeys(*w))
            if (k != QLatin1String("text58"))
                expected += (k + "=0").toLatin1() + eol;
        QCOMPARE(fileBytes(path), expected);
        QCOMPARE(ProfileFile::read(path, "Myapp", "text58"), std::optional<QString>("57"));
    }

};

// The windows are widgets and need the application object with a GUI that QTEST_MAIN sets up; the
// guiless form would not do here.
QTEST_MAIN(TestLayoutOffsets)
#include "test_layout_offsets.moc"

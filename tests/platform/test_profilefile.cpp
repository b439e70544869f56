/*
 * Puts exact bytes on disk, drives ProfileFile over them through load, setValue and save or
 * through the static read and write, and compares the values, messages and bytes that result. A
 * slot ending in _data fills the table for the slot of the same name without that ending, which
 * runs once per row. The small helpers resolve names inside one temporary folder that lasts for
 * the whole run, so tests keep apart by file name, and those needing a private listing or a
 * special disk make their own place. The merge tests depend on order: load, change the object,
 * change the file behind it, then save.
 */
#include "platform/profilefile.h"
#include "support/smalldisk.h"
#include "app/ordinaryuser.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace mq;

// QTest runs the slots on one instance, so `dir` and the files in it outlast a single test. A test
// that must start without a file uses a name of its own, such as new.ini or obj.ini, or removes
// the file first, as the merge test does.
class TestProfileFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Gives the full path for a name relative to the shared folder; the name may hold a subfolder,
    // as in "ro/stkd.ini", which has to exist before put can write there.
    QString path(const QString &name) const { return dir.filePath(name); }

    // WriteOnly empties a file that is already there, so a table test can reuse one name for row
    // after row. The file is closed when `f` goes out of scope, which puts the bytes on disk
    // before the caller hands the path to ProfileFile.
    void put(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The file `name`, made to hold `bytes`, as read.
    ProfileFile loadedWith(const QString &name, const QByteArray &bytes)
    {
        // The bytes must be in place before load, since the object takes its starting state from
        // the file at that moment; the caller then changes and saves the returned object against
        // the same path.
        put(name, bytes);
        ProfileFile f(path(name));
        f.load();
        return f;
    }

    // Opened without the Text flag, so CR, LF and a byte order mark come back exactly as stored. A
    // file that cannot be opened gives an empty array, which fails a comparison with non-empty
    // expected bytes.
    QByteArray bytes(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // "[MyApp]\ntext58=285\n" in UTF-16 with its byte order mark.
    static QByteArray utf16(QStringConverter::Encoding e)
    {
        // Without WriteBom the encoder would give the code units alone. With it the little-endian
        // text starts FF FE 5B 00 and the big-endian FE FF 00 5B, so both the mark and the zero
        // bytes can show that this is not single-byte text.
        QStringEncoder enc(e, QStringConverter::Flag::WriteBom);
        return enc.encode(QStringLiteral("[MyApp]\ntext58=285\n"));
    }

private slots:
    // QTest calls init before each test function and each data row, and skips the one that follows
    // if init fails, so no slot works on a folder that could not be made.
    void init() { QVERIFY(dir.isValid()); }

    // A missing file counts as empty settings and not as an error: load succeeds, lookups give no
    // value, and valueOr falls back to its last argument.
    void missingFileReadsAbsent()
    {
        QVERIFY(!ProfileFile::read(path("none.ini"), "Myapp", "text58").has_value());
        ProfileFile f(path("none.ini"));
        QVERIFY(f.load());
        QVERIFY(!f.value("Myapp", "text58"));
        QCOMPARE(f.valueOr("Myapp", "text58", "0"), QString("0"));
    }

    // `present` stands apart from `value` because a key with nothing after its "=" has the value
    // "" and is still there; in rows where `present` is false the value column is not looked at.
    void reads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("value");
        // The header is spelt MyApp while the rows ask for Myapp, so each lookup that succeeds on
        // this text also shows that section names match without regard to case.
        const QByteArray basic = "[MyApp]\ntext58=285\ntext18=\n";
        QTest::newRow("written MyApp, read Myapp") << basic << "Myapp" << "text58" << true << "285";
        QTest::newRow("section in capitals") << QByteArray("[MYAPP]\ntext58=1\n") << "Myapp" << "text58" << true << "1";
        QTest::newRow("key case") << basic << "Myapp" << "TEXT58" << true << "285";
        QTest::newRow("missing key") << basic << "Myapp" << "text1" << false << "";
        QTest::newRow("missing section") << basic << "Other" << "text58" << false << "";
        QTest::newRow("empty is not absent") << basic << "Myapp" << "text18" << true << "";
        QTest::newRow("raw text") << QByteArray("[Myapp]\ntext58=12abc\n") << "Myapp" << "text58" << true << "12abc";
        // Blanks are dropped before the key, on both sides of "=" and at the end of the line: "
        // text58 =  -171  " reads as key text58 with value -171.
        QTest::newRow("blanks around =") << QByteArray("[Myapp]\n  text58 =  -171  \n") << "Myapp" << "text58" << true
                                         << "-171";
        QTest::newRow("blanks in header") << QByteArray(" [ Myapp ] \ntext58=1\n") << "Myapp" << "text58" << true << "1";
        // Quotes are part of the value, so k="a" gives three characters. In the next row the first
        // "=" ends the key and later ones belong to the value: k=a=b gives a=b.
        QTest::newRow("quotes not special") << QByteArray("[Myapp]\nk=\"a\"\n") << "Myapp" << "k" << true << "\"a\"";
        QTest::newRow("value with =") << QByteArray("[Myapp]\nk=a=b\n") << "Myapp" << "k" << true << "a=b";
        QTest::newRow("CR LF") << QByteArray("[Myapp]\r\nk=v\r\n") << "Myapp" << "k" << true << "v";
        // The mark has to be skipped before lines are examined; left in place, the first line
        // would begin with it instead of "[" and the section would not be found.
        QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF[Myapp]\nk=v\n") << "Myapp" << "k" << true << "v";
        QTest::newRow("UTF-8 text") << QByteArray("[Myapp]\nk=宋体\n") << "Myapp" << "k" << true
                                    << QString::fromUtf8("宋体");
        QTest::newRow("key of other section") << QByteArray("[A]\nk=1\n[Myapp]\nj=2\n") << "Myapp" << "k" << false << "";
        // The earlier line wins when a key appears twice, also when the two are spelt differently.
        // Writing follows the same rule, so a written value is the one read back.
        QTest::newRow("first of duplicates") << QByteArray("[Myapp]\nk=1\nk=2\n") << "Myapp" << "k" << true << "1";
        QTest::newRow("first of duplicates, other case") << QByteArray("[Myapp]\nK=1\nk=2\n") << "Myapp" << "k" << true
                                                         << "1";
        // A repeated section is not merged with the first. Here k comes from the first block, and
        // in the next row j, which stands only in the second [myapp], counts as absent.
        QTest::newRow("first of duplicate sections")
            << QByteArray("[Myapp]\nk=1\n[Other]\n[MYAPP]\nk=2\n") << "Myapp" << "k" << true << "1";
        QTest::newRow("key of the second of two sections")
            << QByteArray("[Myapp]\nk=1\n[myapp]\nj=2\n") << "Myapp" << "j" << false << "";
        // A line above the first header belongs to no section. The row after it shows that "[]" is
        // different: it opens a section whose name is empty, and its keys can be asked for by that
        // name.
        QTest::newRow("key before any section") << QByteArray("k=1\n[Myapp]\nj=2\n") << "Myapp" << "k" << false << "";
        QTest::newRow("empty section name") << QByteArray("[]\nk=1\n") << "" << "k" << true << "1";
        // With no closing bracket the name runs to the end of the line, so "[Myapp" still opens
        // Myapp.
        QTest::newRow("header without ]") << QByteArray("[Myapp\nk=1\n") << "Myapp" << "k" << true << "1";
        QTest::newRow("comment line") << QByteArray("[Myapp]\n;k=1\n") << "Myapp" << "k" << false << "";
        QTest::newRow("no final newline") << QByteArray("[Myapp]\nk=1") << "Myapp" << "k" << true << "1";
        // CB must be followed by a continuation byte in UTF-8 and CE is not one, so the file
        // cannot be UTF-8 and is read as GB18030, where CB CE and CC E5 are the two characters
        // expected.
        QTest::newRow("GBK value") << QByteArray("[Myapp]\nfont=\xCB\xCE\xCC\xE5\n") << "Myapp" << "font" << true
                                   << QString::fromUtf8("宋体");
        // 94 39 FC 36 is one character of four bytes, and its second and fourth bytes are the
        // ASCII digits 9 and 6. The two-byte B0 A1 after it shows that decoding is still in step.
        QTest::newRow("GB18030 four-byte value") << QByteArray("[Myapp]\nk=\x94\x39\xFC\x36\xB0\xA1\n") << "Myapp"
                                                 << "k" << true << QString::fromUtf8("😀啊");
        // The undecodable-as-UTF-8 bytes sit in a comment above the section, so they affect how
        // the file is read without hiding the plain ASCII key below.
        QTest::newRow("GBK comment, value after it")
            << QByteArray("; \xC9\xEA\xCD\xA8\xBF\xEC\xB5\xDD\r\n[Myapp]\r\ntext58=285\r\n") << "Myapp" << "text58" << true
            << "285";
        // A lone CR ends a line as well. Splitting at LF alone would turn this file into a single
        // line starting with [Other], and [Myapp] would not be seen.
        QTest::newRow("CR only") << QByteArray("[Other]\rk=1\r[Myapp]\rk=2\r") << "Myapp" << "k" << true << "2";
        QTest::newRow("CR only, first section") << QByteArray("[Myapp]\rk=2\r") << "Myapp" << "k" << true << "2";
        QTest::newRow("mixed ends") << QByteArray("[A]\r\nk=1\r[Myapp]\nk=3\r\n") << "Myapp" << "k" << true << "3";
        // QByteArrayLiteral takes its length from the literal. A QByteArray made from a plain char
        // pointer would stop at the zero byte and leave an ordinary readable file, in which k
        // would be found.
        QTest::newRow("NUL byte: no text, no key") << QByteArrayLiteral("[Myapp]\nk=1\n\0\x01") << "Myapp" << "k" << false
                                                   << "";
        QTest::newRow("UTF-16 LE: no key") << utf16(QStringConverter::Utf16LE) << "Myapp" << "text58" << false << "";
        QTest::newRow("UTF-16 BE: no key") << utf16(QStringConverter::Utf16BE) << "Myapp" << "text58" << false << "";
    }
    void reads()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(bool, present);
        QFETCH(QString, value);
        // Each row overwrites the same r.ini, so nothing of the previous row's bytes can be read.
        put("r.ini", file);
        const auto v = ProfileFile::read(path("r.ini"), section, key);
        QCOMPARE(v.has_value(), present);
        // The optional may be dereferenced only when it holds a value; the comparison above has
        // already ended the row if presence was not as expected.
        if (present)
            QCOMPARE(*v, value);
    }

    // A value is cut to its first 255 characters on reading. The file keeps the full line: the
    // limit applies to what read returns.
    void longValueIsCut()
    {
        const QByteArray longValue(300, 'x');
        put("long.ini", "[Myapp]\ntext1=" + longValue + "\n");
        const auto v = ProfileFile::read(path("long.ini"), "Myapp", "text1");
        QVERIFY(v);
        QCOMPARE(v->size(), 255);
        QCOMPARE(*v, QString(longValue.left(255)));
        // Characters, not bytes: 300 Chinese characters give 255 of them.
        QString chinese;
        // U+4E00 to U+4F2B: 300 different characters of one QChar and three UTF-8 bytes each. A
        // limit in bytes would leave 85 of them, and because they differ, the comparison also
        // shows that the first 255 are the ones kept.
        for (int i = 0; i < 300; ++i)
            chinese += QChar(0x4E00 + i);
        put("long2.ini", "[Myapp]\nk=" + chinese.toUtf8() + "\n");
        QCOMPARE(ProfileFile::read(path("long2.ini"), "Myapp", "k"), std::optional<QString>(chinese.left(255)));
    }

    // The first write makes the file and the section, and the second finds that section and adds
    // to it instead of starting another. With no existing text to follow, lines end in LF and
    // there is no byte order mark.
    void writeCreatesFileAndSection()
    {
        QString error;
        QVERIFY(ProfileFile::write(path("new.ini"), "MyApp", "text58", "0", &error));
        QVERIFY(ProfileFile::write(path("new.ini"), "MyApp", "text18", "142.5", &error));
        QCOMPARE(bytes("new.ini"), QByteArray("[MyApp]\ntext58=0\ntext18=142.5\n"));
        QCOMPARE(ProfileFile::read(path("new.ini"), "Myapp", "text18"), std::optional<QString>("142.5"));
    }

    // The untouched lines hold traps on purpose: the same key in [Other], a trailing blank after
    // "keep me", and an empty line before [Last]. The replaced line takes the caller's spelling,
    // TEXT58 becoming text58, while the header stays [myapp].
    void writeKeepsEveryOtherLine()
    {
        const QByteArray before = "; settings\n"
                                  "[Other]\n"
                                  "text58=other window\n"
                                  "\n"
                                  "[myapp]\n"
                                  "extra = keep me \n"
                                  "TEXT58=1\n"
                                  "text3=3\n"
                                  "\n"
                                  "[Last]\n"
                                  "z=9\n";
        put("keep.ini", before);
        QVERIFY(ProfileFile::write(path("keep.ini"), "MyApp", "text58", "285"));   // replaced in place
        QVERIFY(ProfileFile::write(path("keep.ini"), "MyApp", "text18", "-171"));  // appended to its section
        QVERIFY(ProfileFile::write(path("keep.ini"), "New", "k", "v"));            // new section at the end
        // text18 lands after text3=3 and ahead of the empty line, so the gap still separates the
        // sections. [New] follows z=9 directly, with no empty line put in.
        QCOMPARE(bytes("keep.ini"), QByteArray("; settings\n"
                                               "[Other]\n"
                                               "text58=other window\n"
                                               "\n"
                                               "[myapp]\n"
                                               "extra = keep me \n"
                                               "text58=285\n"
                                               "text3=3\n"
                                               "text18=-171\n"
                                               "\n"
                                               "[Last]\n"
                                               "z=9\n"
                                               "[New]\n"
                                               "k=v\n"));
    }

    // The added line takes the CR LF the file already uses, and the mark stays at the front once;
    // a bare LF or a second mark would show in the byte comparison.
    void writeKeepsLineEndsAndBom()
    {
        put("crlf.ini", "\xEF\xBB\xBF[MyApp]\r\nfont=宋体\r\n");
        QVERIFY(ProfileFile::write(path("crlf.ini"), "MyApp", "text1", "1"));
        QCOMPARE(bytes("crlf.ini"), QByteArray("\xEF\xBB\xBF[MyApp]\r\nfont=宋体\r\ntext1=1\r\n"));
    }

    // One key written into files of every kind of text: the changed or added line
    // is the only difference.
    void writeKeepsEveryOtherByte_data()
    {
        // `after` is the complete file and not just the changed line, so a byte altered elsewhere
        // fails the row. The section is the same for all rows and is given in the test itself.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        // "申通快递" and "宋体" in GBK; "😀" in GB18030's four-byte form.
        const QByteArray gbkComment = "; \xC9\xEA\xCD\xA8\xBF\xEC\xB5\xDD \x94\x39\xFC\x36\r\n";
        QTest::newRow("GBK comment, replaced") << gbkComment + "[MyApp]\r\ntext58=1\r\ntext3=3\r\n" << "text58" << "285"
                                               << gbkComment + "[MyApp]\r\ntext58=285\r\ntext3=3\r\n";
        QTest::newRow("GBK comment, added") << gbkComment + "[MyApp]\r\ntext58=1\r\n" << "text18" << "-171"
                                            << gbkComment + "[MyApp]\r\ntext58=1\r\ntext18=-171\r\n";
        // The GBK comment settles the encoding for new text too: the value goes in as the four
        // bytes CB CE CC E5, not the six it would take in UTF-8. Mixing the two would leave a file
        // that no single decoding reads correctly.
        QTest::newRow("GBK file, Chinese value written in GBK")
            << gbkComment + "[MyApp]\r\nfont=x\r\n" << "font" << QString::fromUtf8("宋体")
            << gbkComment + "[MyApp]\r\nfont=\xCB\xCE\xCC\xE5\r\n";
        // Bytes that are neither UTF-8 nor GB18030 stay as they were.
        const QByteArray broken = "note=\x80\xFF\xC3(\xE4\xB8\n";
        QTest::newRow("invalid UTF-8, replaced") << "[MyApp]\n" + broken + "text58=1\n" << "text58" << "57"
                                                 << "[MyApp]\n" + broken + "text58=57\n";
        QTest::newRow("invalid UTF-8, added") << "[MyApp]\n" + broken << "text58" << "57"
                                              << "[MyApp]\n" + broken + "text58=57\n";
        QTest::newRow("CR only, replaced") << QByteArray("[MyApp]\rtext58=1\rtext3=3\r") << "text58" << "2"
                                           << QByteArray("[MyApp]\rtext58=2\rtext3=3\r");
        // The new line goes after text58=1 and before the empty line. The last line, z=9, has no
        // end and gets none, because nothing is added after it.
        QTest::newRow("CR only, added") << QByteArray("; c\r[MyApp]\rtext58=1\r\r[Last]\rz=9") << "text18" << "5"
                                        << QByteArray("; c\r[MyApp]\rtext58=1\rtext18=5\r\r[Last]\rz=9");
        // Here something does follow the unfinished last line, so k=1 first gets an end. Without
        // it the header would be glued on as "k=1[MyApp]" and be read as part of the value.
        QTest::newRow("CR only, new section") << QByteArray("[A]\rk=1") << "text18" << "5"
                                              << QByteArray("[A]\rk=1\r[MyApp]\rtext18=5\r");
        // Keys match without regard to case, but a replaced line is written with the spelling
        // passed in, so text58 turns into TEXT58.
        QTest::newRow("CR LF, replaced") << QByteArray("[MyApp]\r\ntext58=1\r\n") << "TEXT58" << "2"
                                         << QByteArray("[MyApp]\r\nTEXT58=2\r\n");
        // The tab and the blanks around text3 stay, though a lookup ignores them: a line that is
        // not the target is not laid out anew.
        QTest::newRow("CR LF, added") << QByteArray("[myapp]\r\n\ttext3 = 3 \r\n\r\n") << "text58" << "2"
                                      << QByteArray("[myapp]\r\n\ttext3 = 3 \r\ntext58=2\r\n\r\n");
        QTest::newRow("LF, replaced") << QByteArray("[MyApp]\ntext58=1\n") << "text58" << "2"
                                      << QByteArray("[MyApp]\ntext58=2\n");
        QTest::newRow("LF, last line without end") << QByteArray("[MyApp]\ntext58=1") << "text18" << "2"
                                                   << QByteArray("[MyApp]\ntext58=1\ntext18=2\n");
        // The stored value is already 57 once blanks are dropped, so there is nothing to change,
        // and the line keeps its indent, blanks and capitals instead of becoming text58=57.
        QTest::newRow("same value: line kept as written") << QByteArray("[MyApp]\n  TEXT58 = 57 \n") << "text58" << "57"
                                                          << QByteArray("[MyApp]\n  TEXT58 = 57 \n");
        // A replaced line keeps its own end: B=2 ended in CR, and so does b=5, although its
        // neighbours end in LF and CR LF.
        QTest::newRow("mixed ends kept") << QByteArray("[MyApp]\r\nA=1\nB=2\rC=3\r\n") << "b" << "5"
                                         << QByteArray("[MyApp]\r\nA=1\nb=5\rC=3\r\n");
        // The key exists in the second [myapp], yet it is added to the first. Lookups stop at the
        // first matching section, so a value changed in the second could not be read back.
        QTest::newRow("duplicate sections: into the first")
            << QByteArray("[MyApp]\nk=1\n\n[myapp]\ntext58=2\n") << "text58" << "5"
            << QByteArray("[MyApp]\nk=1\ntext58=5\n\n[myapp]\ntext58=2\n");
        QTest::newRow("duplicate keys: the first") << QByteArray("[MyApp]\ntext58=1\nTEXT58=2\n") << "text58" << "5"
                                                   << QByteArray("[MyApp]\ntext58=5\nTEXT58=2\n");
        QTest::newRow("UTF-8 with BOM and Chinese")
            << QByteArray("\xEF\xBB\xBF; 申通\n[MyApp]\nfont=宋体\n") << "font" << QString::fromUtf8("黑体")
            << QByteArray("\xEF\xBB\xBF; 申通\n[MyApp]\nfont=黑体\n");
    }
    void writeKeepsEveryOtherByte()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        put("bytes.ini", before);
        QString error;
        // On failure the row prints the message write left in `error`, which tells why the file
        // was refused.
        QVERIFY2(ProfileFile::write(path("bytes.ini"), "MyApp", key, value, &error), qPrintable(error));
        QCOMPARE(bytes("bytes.ini"), after);
        // Reads the value back under another spelling of the section, which ties the bytes written
        // to the rules for reading.
        QCOMPARE(ProfileFile::read(path("bytes.ini"), "Myapp", key), std::optional<QString>(value));
    }

    // The comment bytes make the file GB18030, since C9 followed by EA is not UTF-8. The value
    // mixes lengths: two characters of two bytes, one of four and one of two, ten bytes in all,
    // checked both decoded and as stored.
    void gb18030ValueRoundTrip()
    {
        put("gb.ini", "; \xC9\xEA\xCD\xA8\n[MyApp]\n");
        const QString value = QString::fromUtf8("宋体😀€");
        QVERIFY(ProfileFile::write(path("gb.ini"), "MyApp", "font", value));
        ProfileFile f(path("gb.ini"));
        QVERIFY(f.load());
        QCOMPARE(f.encoding(), ProfileFile::Encoding::Gb18030);
        QCOMPARE(f.value("Myapp", "font"), std::optional<QString>(value));
        QCOMPARE(bytes("gb.ini"), QByteArray("; \xC9\xEA\xCD\xA8\n[MyApp]\nfont=\xCB\xCE\xCC\xE5\x94\x39\xFC\x36\xA2\xE3\n"));
    }

    void notTextIsNeverRewritten_data()
    {
        QTest::addColumn<QByteArray>("before");
        // Built from a count and a character, because a string literal passed as a pointer would
        // end at the zero byte and give an empty array. Joining arrays with + keeps the zero.
        const QByteArray nul(1, '\0');
        QTest::newRow("NUL bytes") << "[MyApp]\ntext58=285\n" + nul + "\x01\x02\xFF" + nul;
        QTest::newRow("single NUL") << "[MyApp]\r\ntext" + nul + "58=1\r\n";
        QTest::newRow("UTF-16 LE") << utf16(QStringConverter::Utf16LE);
        QTest::newRow("UTF-16 BE") << utf16(QStringConverter::Utf16BE);
        // These two bytes hold no zero, so this file has to be refused for the mark itself; a
        // check for zero bytes alone would let it through.
        QTest::newRow("UTF-16 LE BOM alone") << QByteArray("\xFF\xFE");
    }
    void notTextIsNeverRewritten()
    {
        QFETCH(QByteArray, before);
        put("bin.ini", before);
        QString error;
        // The refusal must name the file in the platform's own path form and give the reason, and
        // the bytes must be untouched. Replacing such a file with freshly written settings would
        // destroy its content.
        QVERIFY(!ProfileFile::write(path("bin.ini"), "MyApp", "text58", "0", &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path("bin.ini"))), qPrintable(error));
        QVERIFY2(error.contains(QString::fromUtf8("不是文本文件")), qPrintable(error));
        QCOMPARE(bytes("bin.ini"), before);

        // Through an object the refusal comes later: load succeeds because the file could be read,
        // isText tells that it has no usable lines, and setValue may still be called, but save
        // then fails.
        ProfileFile f(path("bin.ini"));
        QVERIFY(f.load());
        QVERIFY(!f.isText());
        QVERIFY(f.keys("MyApp").isEmpty());
        f.setValue("MyApp", "text58", "1");
        QVERIFY(!f.save());
        QCOMPARE(bytes("bin.ini"), before);
        // Looks for leftovers whose names begin with bin.ini, such as a partly written copy; the
        // file itself must be the single match.
        QCOMPARE(QDir(dir.path()).entryList({"bin.ini*"}, QDir::Files | QDir::Hidden), QStringList{"bin.ini"});
    }

    // One object changed many times keeps finding every key: keys added to a section
    // with blank lines after it, to the last section, in a new section, one replaced.
    void manyChangesKeepEveryKeyFound()
    {
        // The start combines several awkward cases: two empty lines after [A], a second section
        // matching the same name, and a last line with no end. The positions of all later lines
        // shift as keys are added above them.
        ProfileFile f = loadedWith("index.ini", "; head\n[A]\na1=1\nA2=2\n\n\n[B]\nb1=1\n[a]\nhidden=1");
        // The listing keeps the spelling and order of the file and covers the first matching
        // section only, so `hidden` from the later [a] is left out.
        QCOMPARE(f.keys("A"), (QStringList{"a1", "A2"}));
        // Traced: a3 goes below A2 and above the empty lines, b2 below b1, [C] after hidden=1, a4
        // below a3, a2 takes over the line of A2, and C2 joins [C]. An insertion that failed to
        // move the remembered places of later sections would put b2 or C2 in the wrong spot.
        f.setValue("a", "a3", "3");
        f.setValue("B", "b2", "2");
        f.setValue("C", "c1", "1");
        f.setValue("A", "a4", "4");
        f.setValue("A", "a2", "20");
        f.setValue("c", "C2", "2");
        QCOMPARE(f.keys("A"), (QStringList{"a1", "a2", "a3", "a4"}));
        QCOMPARE(f.keys("b"), (QStringList{"b1", "b2"}));
        QCOMPARE(f.keys("C"), (QStringList{"c1", "C2"}));
        QCOMPARE(f.value("A", "A2"), std::optional<QString>("20"));
        QCOMPARE(f.value("a", "a1"), std::optional<QString>("1"));
        // Still absent after the changes: adding to the first section must not bring the second
        // one into view.
        QCOMPARE(f.value("A", "hidden"), std::nullopt);
        QCOMPARE(f.value("B", "b1"), std::optional<QString>("1"));
        QCOMPARE(f.value("c", "c2"), std::optional<QString>("2"));
        QVERIFY(f.save());
        // The gap of two empty lines is intact, and hidden=1 has gained a line end because [C] now
        // follows it.
        QCOMPARE(bytes("index.ini"), QByteArray("; head\n[A]\na1=1\na2=20\na3=3\na4=4\n\n\n[B]\nb1=1\nb2=2\n[a]\nhidden=1\n"
                                                "[C]\nc1=1\nC2=2\n"));
        // Nobody else wrote to the file between load and save, so no key counts as overwritten.
        QVERIFY(f.overwritten().isEmpty());
    }

    // A save makes this object's changes in the file as another writer left it
    // after the load: that writer's keys and lines stay, a key both changed holds
    // this save's value and is named. Changes: "k=v" sets k; "k=v read x" sets k
    // as read as x ("absent": not there); "k=v if x" sets k where it still is x.
    void saveChangesTheFileAsItIsNow_data()
    {
        // A null array means no file at all, here as in `meanwhile`; an empty but non-null one
        // would make a file of no bytes.
        QTest::addColumn<QByteArray>("before");    // when loaded
        QTest::addColumn<QByteArray>("meanwhile"); // what the other writer left; null: removed the file
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("overwritten");
        const QByteArray one = "[MyApp]\na=1\n";
        // b was not changed through this object, so the other writer's 20 stays and the 2 seen at
        // load does not come back. d is new and goes after c, the last key of the section as it is
        // now.
        QTest::newRow("other writer's keys and lines stay")
            << QByteArray("[MyApp]\na=1\nb=2\n") << QByteArray("; added\n[MyApp]\na=1\nb=20\nc=3\n[Other]\nx=1\n")
            << QStringList{"a=10", "d=4"} << QByteArray("; added\n[MyApp]\na=10\nb=20\nc=3\nd=4\n[Other]\nx=1\n")
            << QStringList{};
        // The object loaded 1 and the file now holds 2, so writing 3 discards a value this side
        // never saw, and the key is reported. In the next row the file already holds 3, so nothing
        // is lost and nothing is reported.
        QTest::newRow("both changed a key") << one << QByteArray("[MyApp]\na=2\n") << QStringList{"a=3"}
                                            << QByteArray("[MyApp]\na=3\n") << QStringList{"a"};
        QTest::newRow("both changed it alike") << one << QByteArray("[MyApp]\na=3\n") << QStringList{"a=3"}
                                               << QByteArray("[MyApp]\na=3\n") << QStringList{};
        // Removal counts as a change too: a was 1 at load and is gone now. With no line left to
        // replace, the key is appended in the caller's spelling and reported in that spelling.
        QTest::newRow("other removed the key") << one << QByteArray("[MyApp]\nb=2\n") << QStringList{"A=3"}
                                               << QByteArray("[MyApp]\nb=2\nA=3\n") << QStringList{"A"};
        QTest::newRow("other removed the file") << one << QByteArray() << QStringList{"a=3"}
                                                << QByteArray("[MyApp]\na=3\n") << QStringList{"a"};
        // Encoding and line ends come from the file found at save time, not from the plain LF text
        // loaded. The value is stored in GBK, and z=1 is given a CR LF before k=1 follows.
        QTest::newRow("other wrote GBK with CR LF")
            << QByteArray("[MyApp]\nfont=x\n") << QByteArray("; \xC9\xEA\xCD\xA8\r\n[MyApp]\r\nfont=x\r\nz=1")
            << QStringList{"font=宋体", "k=1"}
            << QByteArray("; \xC9\xEA\xCD\xA8\r\n[MyApp]\r\nfont=\xCB\xCE\xCC\xE5\r\nz=1\r\nk=1\r\n") << QStringList{};
        // There was no file at load, so the object knew no such section. On saving it must find
        // the other writer's [myapp] rather than add [MyApp] below it, where a lookup would not
        // reach.
        QTest::newRow("section the other added") << QByteArray() << QByteArray("[myapp]\nb=1\n") << QStringList{"a=1"}
                                                 << QByteArray("[myapp]\nb=1\na=1\n") << QStringList{};
        // The a=2 stands in the second section, which lookups do not see. For this save the key
        // was absent before and still is, so a=3 goes into the first and no conflict is reported.
        QTest::newRow("the first of two sections") << QByteArray("[MyApp]\n")
                                                   << QByteArray("[MyApp]\nb=1\n[MyApp]\na=2\n") << QStringList{"a=3"}
                                                   << QByteArray("[MyApp]\nb=1\na=3\n[MyApp]\na=2\n") << QStringList{};
        // The load found no a, but the caller says it based its change on 0. Comparing the file
        // with that 0 finds no conflict; comparing with the load would report one. With 7 in the
        // file, as in the next row, the key is reported.
        QTest::newRow("read as: still so") << QByteArray("[MyApp]\n") << QByteArray("[MyApp]\na=0\n")
                                           << QStringList{"a=5 read 0"} << QByteArray("[MyApp]\na=5\n") << QStringList{};
        QTest::newRow("read as: changed") << QByteArray("[MyApp]\n") << QByteArray("[MyApp]\na=7\n")
                                          << QStringList{"a=5 read 0"} << QByteArray("[MyApp]\na=5\n")
                                          << QStringList{"a"};
        QTest::newRow("if absent: still absent") << QByteArray("[MyApp]\n") << QByteArray("[MyApp]\nb=1\n")
                                                 << QStringList{"a=0 if absent"} << QByteArray("[MyApp]\nb=1\na=0\n")
                                                 << QStringList{};
        // The condition is tested against the file at save time. As a is now 7 and not absent, the
        // change is dropped, the 7 stays, and this is not reported because nothing was
        // overwritten.
        QTest::newRow("if absent: added meanwhile")
            << QByteArray("[MyApp]\n") << QByteArray("[MyApp]\na=7\n") << QStringList{"a=0 if absent"}
            << QByteArray("[MyApp]\na=7\n") << QStringList{};
        // Two changes to one key: 0 if absent, then 5 based on 0. The other writer also put 0
        // there, which is what the second change builds on, so 5 replaces it without a report.
        QTest::newRow("if absent, then changed: added alike")
            << QByteArray("[MyApp]\n") << QByteArray("[MyApp]\na=0\n") << QStringList{"a=0 if absent", "a=5 read 0"}
            << QByteArray("[MyApp]\na=5\n") << QStringList{};
        // 7 matches neither the expected absence nor the 0 the second change was based on. The
        // unconditional second change still wins with 5, and the key is reported.
        QTest::newRow("if absent, then changed: both changed")
            << QByteArray("[MyApp]\n") << QByteArray("[MyApp]\na=7\n") << QStringList{"a=0 if absent", "a=5 read 0"}
            << QByteArray("[MyApp]\na=5\n") << QStringList{"a"};
        // Replaces a value the caller could not use, but only while it is still that value: abc
        // has become 57, so the default 0 is not written. In the next row abc is still there and
        // gives way to 0.
        QTest::newRow("if unusable: fixed meanwhile")
            << QByteArray("[MyApp]\na=abc\n") << QByteArray("[MyApp]\na=57\n") << QStringList{"a=0 if abc"}
            << QByteArray("[MyApp]\na=57\n") << QStringList{};
        QTest::newRow("if unusable: still so") << QByteArray("[MyApp]\na=abc\n") << QByteArray("[MyApp]\na=abc\nb=1\n")
                                               << QStringList{"a=0 if abc"} << QByteArray("[MyApp]\na=0\nb=1\n")
                                               << QStringList{};
    }
    void saveChangesTheFileAsItIsNow()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, meanwhile);
        QFETCH(QStringList, changes);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, overwritten);
        // Clears what the previous row left, so that a null `before` really means no file when
        // load runs.
        QFile::remove(path("merge.ini"));
        if (!before.isNull())
            put("merge.ini", before);
        ProfileFile f(path("merge.ini"));
        QVERIFY(f.load());
        // Turns the third word of a change into the expected earlier value. The word "absent" is
        // reserved for no value, so a row cannot use it as a stored text.
        const auto held = [](const QString &text) {
            return text == "absent" ? std::nullopt : std::optional<QString>(text);
        };
        // Splits at blanks, so values in the table may not contain them. "a=5 read 0" gives the
        // words a=5, read and 0, and then key a, value 5 and expected earlier value 0; a single
        // word leaves that last part to what load saw.
        for (const QString &c : changes) {
            const QStringList words = c.split(' ');
            const qsizetype eq = words[0].indexOf('=');
            const QString key = words[0].left(eq), value = words[0].mid(eq + 1);
            if (words.size() == 1)
                f.setValue("MyApp", key, value);
            else if (words[1] == "read")
                f.setValue("MyApp", key, value, held(words[2]));
            else
                f.setValueIfUnchanged("MyApp", key, value, held(words[2]));
        }
        // The other writer has to act here, after load and the changes and before save. Any
        // earlier and load would take in its values, leaving nothing to merge.
        if (meanwhile.isNull())
            QVERIFY(QFile::remove(path("merge.ini")));
        else
            put("merge.ini", meanwhile);

        QVERIFY2(f.save(), qPrintable(f.errorString()));
        QCOMPARE(bytes("merge.ini"), after);
        // Gathers the reported keys in the order given, and the comparison below checks that order
        // along with the names.
        QStringList named;
        for (const ProfileFile::KeyName &k : f.overwritten()) {
            QCOMPARE(k.section, QString("MyApp"));
            named << k.key;
        }
        QCOMPARE(named, overwritten);
        // The object now holds the file as written, with nothing left to write.
        ProfileFile back(path("merge.ini"));
        // A second object reads the file afresh. Agreement on its keys shows that the saving
        // object took over the other writer's lines as well, not just its own changes.
        QVERIFY(back.load());
        for (const QString &k : back.keys("MyApp"))
            QCOMPARE(f.value("MyApp", k), back.value("MyApp", k));
        // A save with nothing pending leaves the bytes alone and also empties the list of
        // overwritten keys, which therefore describes the latest save and does not build up.
        QVERIFY(f.save());
        QCOMPARE(bytes("merge.ini"), after);
        QVERIFY(f.overwritten().isEmpty());
    }

    // A save the file cannot take (it has become a folder) changes nothing, in the
    // file or in the object: once the file is back, the same save goes through.
    void refusedSaveKeepsItsChanges()
    {
        ProfileFile f = loadedWith("back.ini", "[MyApp]\na=1\n");
        f.setValue("MyApp", "a", "2");
        f.setValue("MyApp", "b", "3");
        // A folder under the same name is a refusal that can be undone: it blocks the save, and
        // removing it later makes room for the file again.
        QVERIFY(QFile::remove(path("back.ini")));
        QVERIFY(QDir(dir.path()).mkdir("back.ini"));
        QVERIFY(!f.save());
        QVERIFY2(f.errorString().contains("文件夹"), qPrintable(f.errorString()));
        // The unsaved value is still readable from the object after the refusal, so the caller
        // need not enter it again.
        QCOMPARE(f.value("MyApp", "a"), std::optional<QString>("2"));
        QVERIFY(QDir(dir.path()).rmdir("back.ini"));
        // The file returns with c=4, which the object has not seen. The repeated save must merge
        // as usual: a becomes 2, c stays and b is added last.
        put("back.ini", "[MyApp]\na=1\nc=4\n");
        QVERIFY2(f.save(), qPrintable(f.errorString()));
        QCOMPARE(bytes("back.ini"), QByteArray("[MyApp]\na=2\nc=4\nb=3\n"));
    }

    // Starts with no file and saves once. Setting B after b replaces that line where it stands, so
    // the order is B, a and not a, B, and the header keeps the spelling of the first call.
    void manyWritesInOneObject()
    {
        ProfileFile f(path("obj.ini"));
        QVERIFY(f.load());
        f.setValue("MyApp", "b", "2");
        f.setValue("MyApp", "a", "1");
        f.setValue("myapp", "B", "3");
        QCOMPARE(f.keys("MYAPP"), (QStringList{"B", "a"}));
        QVERIFY(f.save());
        QCOMPARE(bytes("obj.ini"), QByteArray("[MyApp]\nB=3\na=1\n"));
    }

    // The parent folder is missing. Writing does not create it, so the call fails, names the full
    // target and leaves nothing behind.
    void failedWriteNamesTheFile()
    {
        const QString target = path("no-such-folder/stkd.ini");
        QString error;
        QVERIFY(!ProfileFile::write(target, "MyApp", "text58", "0", &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(target)), qPrintable(error));
        QVERIFY(!QFile::exists(target));
    }

    void failedWriteKeepsOldFile()
    {
        // A user who may write to the root folder is probably not held back by permission bits,
        // and the save below would then succeed.
        if (QFileInfo(QDir::rootPath()).isWritable())
            QSKIP("running with rights to write anywhere");
        QDir(dir.path()).mkdir("ro");
        const QString target = path("ro/stkd.ini");
        put("ro/stkd.ini", "[MyApp]\ntext58=1\n");
        // With read and search rights alone, files in the folder can be opened but none can be
        // added, renamed or removed. stkd.ini keeps its own mode, so load works and the refusal
        // comes from the folder.
        QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::ExeOwner);
        ProfileFile f(target);
        QVERIFY(f.load());
        f.setValue("MyApp", "text58", "2");
        QVERIFY(!f.save());
        QVERIFY(f.errorString().contains(QDir::toNativeSeparators(target)));
        // The write right goes back on so that the temporary folder can be deleted with its
        // contents at the end of the run.
        QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(bytes("ro/stkd.ini"), QByteArray("[MyApp]\ntext58=1\n"));
    }

    // Whatever stands in a settings file's place, reading it neither waits nor reads
    // without bound; it holds no key, says what it is, and a save leaves it alone.
    void strangeFileIsNeverBlockedOn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("loads");
        // `loads` separates two kinds of refusal: something that is no regular file, or is too
        // large, fails in load, while a readable file that is not text loads and merely has no
        // keys. In both cases save must fail with the same reason.
        QTest::newRow("FIFO") << "fifo" << "管道（FIFO）" << false;
        QTest::newRow("link to /dev/zero") << "zero" << "字符设备" << false;
        QTest::newRow("folder") << "folder" << "文件夹" << false;
        QTest::newRow("50 MB file") << "large" << "超过上限" << false;
        QTest::newRow("NUL bytes") << "nul" << "不是文本文件" << true;
        QTest::newRow("UTF-16") << "utf16" << "不是文本文件" << true;
    }
    void strangeFileIsNeverBlockedOn()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        QFETCH(bool, loads);
        // The listing at the end of the row expects a single entry, which the shared folder with
        // its many files could not give.
        QTemporaryDir local; // each row its own folder
        const QString p = local.filePath("stkd.ini");
        const QByteArray name = QFile::encodeName(p);
        // Takes arbitrary bytes, zeros included. The "nul" row passes a length of 20: 17 bytes of
        // ordinary text and three zeros, the last being the literal's own terminator. Without a
        // length the array would end at the first zero and the file would be plain text.
        const auto write = [&](const QByteArray &bytes) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        if (kind == "fifo")
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        else if (kind == "zero")
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        else if (kind == "folder")
            QVERIFY(QDir(local.path()).mkdir("stkd.ini"));
        else if (kind == "large") {
            write("[MyApp]\ntext58=1\n");
            // Extends the file to 52428800 bytes without writing them, and the added part reads as
            // zeros. The start is a valid section, so the key must stay unfound because of the
            // size, not because of how the file begins.
            QCOMPARE(::truncate(name.constData(), 50 << 20), 0);
        } else if (kind == "nul")
            write(QByteArray("[MyApp]\ntext58=1\n\0\0", 20));
        else
            write(utf16(QStringConverter::Utf16LE));
        // lstat looks at the entry itself. For the link to /dev/zero, stat would describe the
        // device, and a link replaced by a regular file could go unnoticed by inode.
        struct stat before {};
        QCOMPARE(::lstat(name.constData(), &before), 0);

        // A plain open of a FIFO for reading waits until a writer comes, and /dev/zero has no end.
        // The same clock runs on through save, so both calls together must stay within a second.
        QElapsedTimer clock;
        clock.start();
        ProfileFile f(p);
        QCOMPARE(f.load(), loads);
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY2(f.unusableReason().contains(said), qPrintable(f.unusableReason()));
        QVERIFY(!f.value("MyApp", "text58"));
        f.setValue("MyApp", "text58", "2");
        QVERIFY(!f.save());
        QVERIFY2(f.errorString().contains(QDir::toNativeSeparators(p)) && f.errorString().contains(said),
                 qPrintable(f.errorString()));
        QVERIFY(clock.elapsed() < 1000);

        struct stat after {};
        QCOMPARE(::lstat(name.constData(), &after), 0);
        // The same mode, size and inode mean that the entry was neither rewritten nor swapped for
        // a new file under its name.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_ino, before.st_ino);
        // System brings FIFOs and devices into the listing and Hidden the names with a leading
        // dot, so a lock or temporary file left by the refused save would show up here.
        QCOMPARE(QDir(local.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"stkd.ini"});
    }

    // A save on a full disk leaves the file byte for byte as it was and says why;
    // the next save, with room again, goes through.
    void fullDiskKeepsTheFile()
    {
        test::SmallDisk disk(64 * 1024);
        QVERIFY(disk.isValid());
        const QString p = disk.filePath("stkd.ini");
        const QByteArray before = "[MyApp]\ntext58=285\ntext59=-57\n";
        {
            // The inner scope closes the file, so its bytes have their space before the disk is
            // filled.
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(before), before.size());
        }
        disk.fillLeaving(0);
        ProfileFile f(p);
        QVERIFY(f.load());
        // 4000 lines of 27 to 30 bytes come to about 119 KB, more than the 64 KB disk can hold yet
        // far below the size limit of 1048576 bytes, so the refusal has to come from lack of room.
        for (int i = 0; i < 4000; ++i)
            f.setValue("MyApp", QStringLiteral("text%1").arg(i), QStringLiteral("12345678901234567890"));
        QVERIFY(!f.save());
        QVERIFY2(f.errorString().contains(disk.expectedReason()), qPrintable(f.errorString()));
        QVERIFY2(f.errorString().contains(QDir::toNativeSeparators(p)), qPrintable(f.errorString()));
        QFile back(p);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), before);
        // The star in front of the name also matches names that start with a dot, so neither a
        // partial copy nor a lock may be left on the full disk.
        QCOMPARE(QDir(disk.path()).entryList({"*stkd.ini*"}, QDir::Files | QDir::Hidden), QStringList{"stkd.ini"});
    }

    // A save never makes a file the next load refuses: one that would grow past
    // kMaxFileSize is refused with the reason, the file and the change kept; one that
    // stays within it is saved.
    void saveKeepsTheSizeBound_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("saved");
        // The file starts exactly at the limit with the value 1. Writing 123 makes it 1048578
        // bytes, two too many, while 9 leaves the size as it was and must pass.
        QTest::newRow("two bytes more") << "123" << false;
        QTest::newRow("same size") << "9" << true;
    }
    void saveKeepsTheSizeBound()
    {
        QFETCH(QString, value);
        QFETCH(bool, saved);
        const QByteArray head = "[MyApp]\ntext58=1\n; ";
        // Pads the comment line: 19 bytes of head, 1048556 of x and one line end make 1048576.
        // Subtracting one leaves room for that final LF.
        const QByteArray before = head + QByteArray(ProfileFile::kMaxFileSize - head.size() - 1, 'x') + '\n';
        QCOMPARE(before.size(), ProfileFile::kMaxFileSize);
        put("big.ini", before);
        ProfileFile f(path("big.ini"));
        // A file of exactly the limit still loads; the bound is inclusive, here and in save.
        QVERIFY2(f.load(), qPrintable(f.errorString()));
        f.setValue("MyApp", "text58", value);
        QCOMPARE(f.save(), saved);
        // Checked for both outcomes: the object holds the new value whether or not the file could
        // take it.
        QCOMPARE(f.value("MyApp", "text58"), std::optional<QString>(value));
        if (!saved) {
            QCOMPARE(f.errorString(), QStringLiteral("设置文件 %1 将超过上限（1048576 字节），未保存")
                                          .arg(QDir::toNativeSeparators(path("big.ini"))));
            QCOMPARE(bytes("big.ini"), before);
            return;
        }
        QCOMPARE(QFileInfo(path("big.ini")).size(), ProfileFile::kMaxFileSize);
        QCOMPARE(ProfileFile::read(path("big.ini"), "MyApp", "text58"), std::optional<QString>(value));
    }

    // A settings file reached through a link is written where the link points: the
    // link stays, and so does the mode of the file.
    void writeFollowsLinkAndKeepsMode()
    {
        QVERIFY(QDir(dir.path()).mkdir("real"));
        put("real/stkd.ini", "[MyApp]\ntext58=1\n");
        // Owner read and write only, a narrower mode than new files commonly get, so a replacement
        // made with default rights would be noticed.
        QVERIFY(QFile::setPermissions(path("real/stkd.ini"), QFile::ReadOwner | QFile::WriteOwner));
        // The existing file comes first and the name of the link second. Replacing the entry at
        // the link's path would leave real/stkd.ini with the old value and turn the link into a
        // file.
        QVERIFY(QFile::link(path("real/stkd.ini"), path("stkd.ini")));
        QVERIFY(ProfileFile::write(path("stkd.ini"), "MyApp", "text58", "2"));
        QVERIFY(QFileInfo(path("stkd.ini")).isSymLink());
        QCOMPARE(bytes("real/stkd.ini"), QByteArray("[MyApp]\ntext58=2\n"));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path("real/stkd.ini")).constData(), &st), 0);
        // The mask removes the file type bits that st_mode also carries, leaving the permissions
        // to compare with 0600.
        QCOMPARE(st.st_mode & 0777, 0600u);
    }

    // A lock file that is there but that this user may not open is named as the
    // lock in the refusal, not taken for the settings file being read-only; the
    // settings file stays as it was. (Root opens every file: the test runs as an
    // ordinary user.)
    void unopenableLockIsNamed()
    {
        MQ_RUN_AS_ORDINARY_USER();
        QTemporaryDir local;
        QVERIFY(local.isValid());
        const QString p = local.filePath("stkd.ini");
        {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[MyApp]\ntext58=1\n");
        }
        // The name has to be the one save uses for its lock: a dot, the file name and ".lock", in
        // the same folder. Under another name the file would not stand in the way.
        const QString lock = local.filePath(".stkd.ini.lock");
        {
            QFile f(lock);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // Mode 0 keeps even the owner from opening the lock, while the settings file and its
        // folder remain writable; the lock is the one obstacle.
        QCOMPARE(::chmod(QFile::encodeName(lock).constData(), 0), 0);
        ProfileFile f(p);
        // Loading does not depend on the lock, so it succeeds here, and so does the read after the
        // refused save.
        QVERIFY(f.load());
        f.setValue("MyApp", "text58", "2");
        QVERIFY(!f.save());
        const QString said = f.errorString();
        QVERIFY2(said.contains(QStringLiteral("锁文件 %1 无法打开").arg(QDir::toNativeSeparators(lock))), qPrintable(said));
        // A permission error on the lock resembles one on the settings file. Calling the file
        // read-only would send the user to change the wrong permissions.
        QVERIFY2(!said.contains(QStringLiteral("只读")), qPrintable(said));
        QCOMPARE(ProfileFile::read(p, "MyApp", "text58"), std::optional<QString>("1"));
        ::chmod(QFile::encodeName(lock).constData(), 0600);
    }
};

// Supplies main with a QCoreApplication, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestProfileFile)
#include "test_profilefile.moc"

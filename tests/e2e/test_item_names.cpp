#include "support/windows/carrierwindows.h"
#include "waybill/core/carrierwindow.h"
#include "waybill/core/fixedlayoutwaybillform.h"
#include "waybill/core/waybillform.h"
#include "waybill/general/tablelayoutwaybill.h"
#include "printing/layoutspec.h"
#include "support/windows/windowfixture.h"
#include "platform/othercopynote.h"
#include "printing/printfield.h"
#include <QSet>

using namespace mq;
using namespace mq::test;

// How the question before a print ("仍要打印吗？") names the items that would leave
// the page: as the user reads the form (a unit caption names the box before it),
// each with its party where both parties have one, and never two items of one
// window by the same name.
class TestItemNames : public WindowTest {
    Q_OBJECT

    // Opens `form` with every key of `layout` holding a value that is no number in
    // its settings `file`: the window, and the stored-value message's detail it
    // told first (empty where it told none).
    std::pair<std::unique_ptr<FormWindow>, QString> reopenedWithNoNumbers(const QString &form, const LayoutSpec &layout,
                                                                          const QString &file)
    {
        QStringList lines{QStringLiteral("[MyApp]")};
        for (const LayoutKey &k : layout.keys)
            lines << QString::fromLatin1(k.key) + QStringLiteral("=x");
        if (!writeFile(programFile(*p, file), lines))
            return {};
        p->scripted().shown.clear();
        std::unique_ptr<FormWindow> win = openWindow(*p, form);
        settle();
        const QString detail = p->scripted().shown.isEmpty() ? QString() : p->scripted().shown.first().message.detail;
        return {std::move(win), detail};
    }

private slots:
    void namedAsTheFormReads_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        // The date row: each box by the unit after it, within the editor's row.
        QTest::newRow("stkd year") << "stkd" << "Text16" << "时间（年）";
        QTest::newRow("stkd month") << "stkd" << "Text46" << "时间（月）";
        QTest::newRow("stkd day") << "stkd" << "Text47" << "时间（日）";
        QTest::newRow("stkd hour") << "stkd" << "Text48" << "时间（时）";
        // Two rows of the editor called "寄件人": told apart by their own labels.
        QTest::newRow("stkd contact") << "stkd" << "Text4" << "寄件人姓名";
        QTest::newRow("stkd signature") << "stkd" << "Text17" << "寄件人签名";
        // The capital digits, each by the unit after it.
        QTest::newRow("htky first capital") << "htky" << "Text27" << "大写（万）";
        QTest::newRow("htky second capital") << "htky" << "Text28" << "大写（仟）";
        QTest::newRow("htky last capital") << "htky" << "Text39" << "大写（元）";
        QTest::newRow("xfhsd first capital") << "xfhsd" << "Text27" << "大写（万）";
        // The general-purpose windows: each field by the half of the form it stands in.
        QTest::newRow("tytolmgn sender phone") << "tytolmgn" << "Text28" << "寄件人 电话";
        QTest::newRow("tytolmgn recipient phone") << "tytolmgn" << "Text29" << "收件人 电话";
        QTest::newRow("tytolmgn sender mobile") << "tytolmgn" << "Text1" << "寄件人 手机";
        QTest::newRow("tytolmgn recipient company") << "tytolmgn" << "Text25" << "收件人 单位";
        QTest::newRow("tytolmgn sender post code") << "tytolmgn" << "Text10" << "寄件人 邮政编码第 2 位";
        QTest::newRow("tytolmgn recipient post code") << "tytolmgn" << "Text15" << "收件人 邮政编码第 1 位";
        QTest::newRow("tytolmgj sender phone") << "tytolmgj" << "Text28" << "寄件人 电话";
        QTest::newRow("tytolmgj recipient post code") << "tytolmgj" << "Text20" << "收件人 邮政编码第 6 位";
        // FedEx: the sender above, the recipient below; a sender digit stays the
        // sender's whatever box name it shares with another window's phone line.
        QTest::newRow("fedex sender phone") << "fedex" << "Text28" << "寄件人 电话";
        QTest::newRow("fedex recipient phone") << "fedex" << "Text29" << "收件人 电话号码";
        QTest::newRow("fedex sender post code 1") << "fedex" << "Text9" << "寄件人 邮政编码第 1 位";
        QTest::newRow("fedex sender post code 2") << "fedex" << "Text10" << "寄件人 邮政编码第 2 位";
        QTest::newRow("fedex recipient post code") << "fedex" << "Text15" << "收件人 邮政编码第 1 位";
        QTest::newRow("fedex recipient city") << "fedex" << "Text27" << "收件人 城市";
        // DHL, TNT and UPS: each box by the party its fill says, whatever box name
        // it shares with another window's phone or destination line; the digits
        // counted within their party, the counter after a blank behind an
        // English caption.
        QTest::newRow("dhl sender post code 2") << "dhl" << "Text10" << "寄件人 Postcode 第 2 位";
        QTest::newRow("dhl recipient post code 1") << "dhl" << "Text15" << "收件人 Postcode 第 1 位";
        QTest::newRow("dhl sender phone") << "dhl" << "Text28" << "寄件人 Phone";
        QTest::newRow("tnt sender contact") << "tnt" << "Text32" << "寄件人 Contact Name";
        QTest::newRow("tnt recipient post code 6") << "tnt" << "Text20" << "收件人 Postal 第 6 位";
        QTest::newRow("ups sender company") << "ups" << "Text3" << "寄件人 公司名称";
        // A label that names its party is not given one again.
        QTest::newRow("ups recipient company") << "ups" << "Text25" << "收件单位名称";
        QTest::newRow("dtkd sender company") << "dtkd" << "Text3" << "发件单位名称";
        // One heading over two boxes, one under the other: each box by its part.
        QTest::newRow("gnkdbg item name") << "gnkdbg" << "Text26" << "内件品名";
        QTest::newRow("gnkdbg quantity") << "gnkdbg" << "Text27" << "数量";
        QTest::newRow("gnptbg quantity") << "gnptbg" << "Text27" << "数量";
        // The invoice letter: its boxes between phrases as its input panel calls
        // them, its fixed words by those words.
        QTest::newRow("fpqsd kind") << "fpqsd" << "Text2" << "发票种类";
        QTest::newRow("fpqsd post code") << "fpqsd" << "Text10" << "发件单位邮编第 2 位";
        QTest::newRow("fpqsd fixed words") << "fpqsd" << "Item1" << "固定文字（发票签收单）";
        // A caption that says its party ("寄件…", "收件…") is not given one again.
        QTest::newRow("xfhsd sender company") << "xfhsd" << "Text3" << "寄件公司";
        QTest::newRow("xfhsd recipient company") << "xfhsd" << "Text25" << "收件公司";
        QTest::newRow("gznd sender company") << "gznd" << "Text3" << "寄件人公司";
        QTest::newRow("gznd recipient company") << "gznd" << "Text25" << "收件人公司";
        QTest::newRow("stkd sender address") << "stkd" << "Text30" << "寄件地址";
        QTest::newRow("ytsd recipient address") << "ytsd" << "Text2" << "收件地址";
        // A counter only where two boxes are alike: the second address line under
        // the address is no phone, whatever label stands on the line it overlaps,
        // and a mark is named by the tick that marks it, not by one that blanks it.
        QTest::newRow("xfhsd recipient phone") << "xfhsd" << "Text10" << "收件人 电话";
        QTest::newRow("xfhsd address line 2") << "xfhsd" << "Text52" << "收件人 地址（第二行）";
        QTest::newRow("htky recipient phone") << "htky" << "Text10" << "收件人 电话";
        QTest::newRow("htky address line 2") << "htky" << "Text51" << "收件人 地址（第二行）";
        QTest::newRow("xfhsd document") << "xfhsd" << "Text18" << "文件";
        QTest::newRow("xfhsd goods") << "xfhsd" << "Text19" << "物品";
        QTest::newRow("htky allowed") << "htky" << "Text42" << "非禁寄品";
        QTest::newRow("htky other") << "htky" << "Text43" << "其他";
        QTest::newRow("htky cash") << "htky" << "Text20" << "现金";
        QTest::newRow("htky account") << "htky" << "Text21" << "协议结算";
        // The caption the form shows for the box, not the record's or the offset
        // editor's word for it; the signature with its party, as the form says it.
        QTest::newRow("ems sender company") << "ems" << "Text3" << "寄件人 公司名称";
        QTest::newRow("ems recipient company") << "ems" << "Text25" << "收件人 公司名称";
        QTest::newRow("ems signature") << "ems" << "Text32" << "寄件人签名";
        QTest::newRow("sekd sender company") << "sekd" << "Text3" << "寄件人 公司名称";
        QTest::newRow("sekd signature") << "sekd" << "Text32" << "寄件人签名";
        QTest::newRow("gznd item name") << "gznd" << "Text26" << "内件品名";
        QTest::newRow("gznd quantity") << "gznd" << "Text27" << "数量";
        QTest::newRow("gznd signature") << "gznd" << "Text32" << "寄件人签名";
        QTest::newRow("stkd recipient") << "stkd" << "Text23" << "收件人姓名";
        QTest::newRow("ytsd recipient") << "ytsd" << "Text23" << "收件人姓名";
        QTest::newRow("ztsd recipient") << "ztsd" << "Text23" << "收件人姓名";
        // Two boxes beside one caption ("电话"): the one whose editor row is another
        // word for it ("联系电话") keeps the caption, the other takes its row; both
        // parties alike, whatever each party's row says.
        QTest::newRow("stkd sender phone") << "stkd" << "Text9" << "寄件人 电话";
        QTest::newRow("stkd sender mobile") << "stkd" << "Text53" << "寄件人 手机";
        QTest::newRow("kjkd sender area code") << "kjkd" << "Text5" << "寄件人 区号";
        QTest::newRow("kjkd sender phone") << "kjkd" << "Text22" << "寄件人 电话";
        QTest::newRow("kjkd recipient area code") << "kjkd" << "Text6" << "收件人 区号";
        QTest::newRow("kjkd recipient phone") << "kjkd" << "Text8" << "收件人 电话";
        // Two marks beside one caption ("付款方式"): by the option that marks each,
        // not by the settings tab's rows ("付款发式月结").
        QTest::newRow("zjsdsyd cash") << "zjsdsyd" << "Text20" << "现结";
        QTest::newRow("zjsdsyd account") << "zjsdsyd" << "Text14" << "月结";
        // A label the window hides where the phone now stands names nothing.
        QTest::newRow("htky2 recipient phone") << "htky2" << "Text10" << "收件人 联系电话";
    }
    void namedAsTheFormReads()
    {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(QString, name);
        open(form);
        const QList<PrintedNames> tables = printedNamesOf(*w);
        QVERIFY(!tables.isEmpty());
        QCOMPARE(tables.first().of(box), name);
    }

    // A box has one name in the three messages that name it: the question before a
    // print, the message about a stored value the window cannot use and the note
    // after a save over another copy's; the two latter add the value's axis. A
    // value that moves several items is named by the item its row of the editor
    // stands for (the address row's 上下 by the sender's address it moves with the
    // recipient's), the row's own caption aside.
    void oneNameInEveryMessage_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box"); // the item it moves alone; "" for several
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("value"); // in the stored-value message and the note
        const struct {
            const char *form, *key, *box, *question, *value;
        } rows[] = {
            {"stkd", "text20", "Text30", "寄件地址", "寄件地址 左右"},
            {"stkd", "text19", "Text50", "寄件人 始发地", "寄件人 始发地 左右"},
            {"stkd", "text58", "Text4", "寄件人姓名", "寄件人姓名 左右"},
            {"stkd", "text76", "Text23", "收件人姓名", "收件人姓名 左右"},
            {"stkd", "text57", "Text53", "寄件人 手机", "寄件人 手机 左右"},
            {"stkd", "text21", "Text30", "寄件地址", "寄件地址 上下"},
            {"stkd", "text18", "Text4", "寄件人姓名", "寄件人姓名 上下"},
            {"ems", "text37", "Text4", "寄件人", "寄件人 左右"},
            {"ems", "text39", "Text28", "寄件人 电话", "寄件人 电话 左右"},
            {"bsky", "text33", "Text3", "寄件人 单位名称", "寄件人 单位名称 左右"},
            {"ttkd", "text80", "Text10", "收件人 电话", "收件人 电话 左右"},
            {"zjsdsyd", "text80", "Text14", "月结", "月结 左右"},
            {"zjsdsyd", "text64", "Text17", "寄件人 电话", "寄件人 电话 上下"},
            {"ytsd", "text20", "Text30", "寄件地址", "寄件地址 左右"},
            {"ytsd", "text87", "Text23", "收件人姓名", "收件人姓名 上下"},
            {"ytsd", "text80", "Text10", "收件人 电话", "收件人 电话 左右"},
            {"ytsd", "text82", "", "", "整体 左右"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %s", r.form, r.key) << r.form << r.key << r.box << QString::fromUtf8(r.question)
                                                  << QString::fromUtf8(r.value);
    }
    void oneNameInEveryMessage()
    {
        QFETCH(QString, form);
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(QString, question);
        QFETCH(QString, value);
        const QString file = layoutPath(*p, form);
        QVERIFY(writeFile(file, {"[MyApp]", key + "=abc"}));
        open(form);
        settle();
        if (!box.isEmpty())
            QCOMPARE(printedNamesOf(*w).first().of(box), question);
        QCOMPARE(p->scripted().shown.size(), 1);
        const QString told = p->scripted().last()->message.text;
        QVERIFY2(told.contains(QStringLiteral("\n%1（%2.ini 中 %3）\n").arg(value, form, key)), qPrintable(told));

        // Two copies save the same box: the later one names it in its note.
        w.reset();
        QVERIFY(QFile::remove(file));
        open(form);
        TestPlatform second(folder());
        std::unique_ptr<FormWindow> b = openWindow(second, form);
        QVERIFY(b);
        p->scripted().shown.clear();
        second.scripted().shown.clear();
        const QString editor = editorOf(*w, key);
        QVERIFY(!editor.isEmpty());
        for (const auto &[win, typed] : {std::pair{w.get(), "1"}, std::pair{b.get(), "2"}}) {
            click(*win, unlockButtonOf(*win));
            enter(*win, editor, QString::fromLatin1(typed));
            click(*win, saveButtonOf(*win));
        }
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(second.scripted().shown.size(), 1);
        QCOMPARE(second.scripted().last()->message.text, otherCopySavedNote({value}));
        b.reset();
    }

    // Every window with an offset editor, every printed box beside the names of
    // the three messages that name it: the question before a print, the message
    // about the stored values of its keys (each key given a value that is no
    // number, the window opened again) and the note after two copies saved them.
    // A key that moves the box alone names it as the question does, with its
    // axis; a key that moves several boxes names one of them, a row of digits
    // without its counter or a row of unit boxes by its line ("时间" for
    // "时间（年）"), never by a word of its own; the note names each key as the
    // stored-value message does.
    void threeMessagesNameEachBoxAlike()
    {
        int windows = 0;
        for (const QString &form : everyWindow().forms()) {
            std::unique_ptr<FormWindow> win = openWindow(*p, form);
            const LayoutSpec *layout = win ? layoutSpecOf(*win) : nullptr;
            if (!layout)
                continue;
            const QString file = layoutFileOf(*win);
            const QList<PrintedNames> tables = printedNamesOf(*win);
            QVERIFY2(!tables.isEmpty(), qPrintable(form));
            const PrintedNames &printed = tables.first();
            const std::span<const PrintField> table = printFieldsOf(*win);
            QHash<QString, QString> question; // by box, as the question shows it
            for (qsizetype i = 0; i < printed.boxes.size(); ++i) {
                const QByteArray box = printed.boxes[i].toLatin1();
                PlacedText item{};
                item.box = box.constData();
                item.name = printed.names[i];
                question[printed.boxes[i]] = win->printedName(item);
            }
            win.reset();

            // The stored-value message: every key's value no number.
            QString detail;
            std::tie(win, detail) = reopenedWithNoNumbers(form, *layout, file);
            QVERIFY2(!detail.isEmpty(), qPrintable(form));
            static const QRegularExpression valueLine(QStringLiteral("^(.+)（[a-z0-9]+\\.ini 中 (text\\d+)）的值"));
            QHash<QString, QString> stored; // by key
            for (const QString &line : detail.split(QLatin1Char('\n')))
                if (const QRegularExpressionMatch m = valueLine.match(line); m.hasMatch())
                    stored[m.captured(2)] = m.captured(1);
            win.reset();
            QVERIFY(QFile::remove(programFile(*p, file)));

            // The two-copies note: every offset of the editor saved by one copy,
            // then by another that read the file before.
            QStringList typedKeys;
            for (const LayoutKey &k : layout->keys)
                if (k.editor && k.kind == KeyKind::Offset)
                    typedKeys << QString::fromLatin1(k.key);
            win = openWindow(*p, form);
            TestPlatform second(folder());
            std::unique_ptr<FormWindow> other = openWindow(second, form);
            QVERIFY(other);
            p->scripted().shown.clear();
            second.scripted().shown.clear();
            for (const auto &[copy, typed] : {std::pair{win.get(), "1"}, std::pair{other.get(), "2"}}) {
                click(*copy, unlockButtonOf(*copy));
                for (const QString &key : typedKeys)
                    enter(*copy, editorOf(*copy, key), QString::fromLatin1(typed));
                click(*copy, saveButtonOf(*copy));
            }
            QVERIFY2(p->scripted().shown.isEmpty(), qPrintable(form));
            QCOMPARE(second.scripted().shown.size(), 1);
            const QString note = second.scripted().last()->message.text;
            const QString listed = note.mid(note.indexOf(QStringLiteral("：\n")) + 2);
            const QStringList noted = listed.split(QStringLiteral("、"));
            other.reset();
            win.reset();
            QVERIFY(QFile::remove(programFile(*p, file)));

            // Side by side, box by box.
            static const QRegularExpression counter(QStringLiteral(" ?第 \\d+ 位$"));
            static const QRegularExpression unit(QStringLiteral("（[^（）]+）$"));
            for (const PrintField &f : table) {
                const QString box = QString::fromLatin1(f.box);
                for (const auto &[key, axis] : {std::pair{f.xKey, "左右"}, std::pair{f.yKey, "上下"}}) {
                    if (!key || !stored.contains(QString::fromLatin1(key)))
                        continue;
                    const QString k = QString::fromLatin1(key);
                    const QString value = stored.value(k);
                    QStringList moved; // the boxes the key moves, as the question names them
                    for (const PrintField &g : table)
                        if ((g.xKey && qstrcmp(g.xKey, key) == 0) || (g.yKey && qstrcmp(g.yKey, key) == 0))
                            moved << question.value(QString::fromLatin1(g.box));
                    const QString row = QStringLiteral("%1 %2: question “%3”, stored value “%4”, note %5")
                                            .arg(form, box, question.value(box), value, listed);
                    QVERIFY2(value.endsWith(QLatin1Char(' ') + QString::fromUtf8(axis)), qPrintable(row));
                    const QString named = value.chopped(3);
                    if (moved.size() == 1) {
                        QVERIFY2(named == question.value(box), qPrintable(row));
                    } else {
                        bool one = false;
                        for (const QString &q : moved)
                            one = one || named == q || named == QString(q).remove(counter) ||
                                  (q.contains(unit) && named == QString(q).remove(unit));
                        QVERIFY2(one, qPrintable(row));
                    }
                    if (typedKeys.contains(k))
                        QVERIFY2(noted.contains(value), qPrintable(row));
                }
            }
            // The note names each saved key as the stored-value message does, and nothing else.
            QSet<QString> named;
            for (const QString &key : typedKeys)
                named.insert(stored.value(key, key));
            QCOMPARE(QSet<QString>(noted.begin(), noted.end()), named);
            ++windows;
        }
        QVERIFY2(windows > 15, "the windows with an offset editor were not found");
    }

    // Every window that keeps offsets (a settings file, or the layout row of the
    // general-purpose windows), every value made no number and the window opened
    // again: each name the stored-value message gives is a name the question
    // before a print gives an item the value moves (with its axis, or "间隔" for
    // the spacing of a row of digits; a row of digits or of unit boxes by the name
    // they share), the overall offset by its row, or, for a value that moves
    // nothing the window prints, a setting named as such, never as a box.
    void everyStoredValueIsNamedAsTheQuestionNamesIt()
    {
        static const QRegularExpression valueLine(
            QStringLiteral("^(.+)（(?:[a-z0-9]+\\.ini 中 ([a-z0-9]+)|[a-z0-9]+ 表的 ([a-z0-9]+) 字段)）的值"));
        static const QRegularExpression counter(QStringLiteral(" ?第 \\d+ 位$"));
        static const QRegularExpression unit(QStringLiteral("（[^（）]+）$"));
        int windows = 0;
        for (const QString &form : everyWindow().forms()) {
            std::unique_ptr<FormWindow> win = openWindow(*p, form);
            const LayoutSpec *layout = win ? layoutSpecOf(*win) : nullptr;
            const auto *general = qobject_cast<const TableLayoutWaybill *>(win.get());
            if (!layout && !general)
                continue;
            // The question's names, and those of the items each key moves (by the
            // key as the print table names it: a layout key, or a holder box).
            const std::span<const PrintField> table = general ? std::span<const PrintField>(general->spec().print)
                                                              : printFieldsOf(*win);
            const PrintedNames printed = printedNamesOf(*win).first();
            QSet<QString> questionNames;
            QHash<QString, QStringList> movedBy;
            for (const PrintField &f : table) {
                const QByteArray box(f.box);
                PlacedText item{};
                item.box = box.constData();
                item.name = printed.of(QString::fromLatin1(f.box));
                const QString name = win->printedName(item);
                questionNames.insert(name);
                for (const char *key : {f.xKey, f.yKey, f.spacing})
                    if (key)
                        movedBy[QString::fromLatin1(key)] << name;
            }
            // The general windows' overall offset is their "整体调整" row.
            QStringList overall = general ? QStringList() : overallBoxesOf(*win);
            if (general)
                for (const LayoutField &f : general->spec().fields)
                    if (general->spec().senderRows.value(f.row).startsWith(QStringLiteral("整体")) && f.side == Side::Sender)
                        overall << QString::fromLatin1(f.holder);
            win.reset();

            // Every value no number.
            QString detail;
            QHash<QString, QString> holderOfField; // the general windows' fields
            if (general) {
                QHash<QString, QString> values;
                for (const LayoutField &f : general->spec().fields) {
                    values.insert(QString::fromLatin1(f.field), QStringLiteral("x"));
                    holderOfField.insert(QString::fromLatin1(f.field), QString::fromLatin1(f.holder));
                }
                QVERIFY(setLayout(folder(), layoutTableOf(form), values));
                p->scripted().shown.clear();
                win = openWindow(*p, form);
                settle();
                detail = p->scripted().shown.isEmpty() ? QString() : p->scripted().shown.first().message.detail;
                QVERIFY(setLayout(folder(), layoutTableOf(form), {}));
            } else {
                std::tie(win, detail) = reopenedWithNoNumbers(form, *layout, layoutFileOf(*openWindow(*p, form)));
            }
            QVERIFY2(!detail.isEmpty(), qPrintable(form));
            win.reset();
            if (!general)
                QVERIFY(QFile::remove(programFile(*p, layoutFileOf(*openWindow(*p, form)))));

            for (const QString &line : detail.split(QLatin1Char('\n'))) {
                const QRegularExpressionMatch m = valueLine.match(line);
                if (!m.hasMatch())
                    continue;
                const QString name = m.captured(1);
                const QString key = general ? holderOfField.value(m.captured(3)) : m.captured(2);
                const QString holder = general ? key : holderBox(key.toLatin1().constData());
                // Sizes and texts are named by their boxes on the settings tab.
                const bool offset = general || std::any_of(layout->keys.begin(), layout->keys.end(), [&](const LayoutKey &k) {
                    return key == QLatin1String(k.key) && k.kind == KeyKind::Offset;
                });
                if (!offset)
                    continue;
                const QStringList moved = movedBy.value(key);
                const QString row = QStringLiteral("%1 %2: “%3”, moving %4").arg(form, key, name, moved.join(QLatin1Char('/')));
                if (moved.isEmpty()) {
                    // The overall offset by its own row; anything else as a setting that moves nothing.
                    QVERIFY2(!questionNames.contains(name.section(QLatin1Char(' '), 0, -2)), qPrintable(row));
                    if (!overall.contains(holder))
                        QVERIFY2(name.startsWith(QStringLiteral("不移动打印内容的设置“")), qPrintable(row));
                    continue;
                }
                QString base = name;
                for (const char *axis : {" 左右", " 上下", " 间隔"})
                    if (base.endsWith(QString::fromUtf8(axis)))
                        base.chop(QString::fromUtf8(axis).size());
                bool named = false;
                for (const QString &q : moved)
                    named = named || base == q || base == QString(q).remove(counter) ||
                            (q.contains(unit) && base == QString(q).remove(unit));
                QVERIFY2(named, qPrintable(row));
            }
            ++windows;
        }
        QVERIFY2(windows > 17, "the windows that keep offsets were not found");
    }

    // Every carrier window printed on a printer that can print on the left tenth of
    // the paper only: each item the question names is named as the window's other
    // messages name it (the batch print's lines too, whose font blocks have names
    // of their own).
    void theQuestionNamesItemsAsTheOtherMessages()
    {
        static const QRegularExpression itemLine(QStringLiteral("^(.+)“[^”]*”：距左 "));
        int asked = 0;
        for (const QString &form : everyWindow().forms()) {
            std::unique_ptr<FormWindow> win = openWindow(*p, form);
            if (!win || printButtonOf(*win).isEmpty())
                continue;
            const QList<PrintedNames> tables = printedNamesOf(*win);
            if (tables.isEmpty())
                continue;
            QSet<QString> names;
            for (const PrintedNames &t : tables)
                for (qsizetype i = 0; i < t.boxes.size(); ++i) {
                    const QByteArray box = t.boxes[i].toLatin1();
                    PlacedText item{};
                    item.box = box.constData();
                    item.name = t.names[i];
                    names.insert(win->printedName(item));
                }
            p->recorder().margins = QMarginsF(0, 0, 10000, 0);
            p->scripted().told.clear();
            click(*win, printButtonOf(*win)); // not printed: the question's default
            p->recorder().margins = QMarginsF();
            const QString question = p->scripted().lastTold(QStringLiteral("仍要打印吗"));
            win->close();
            if (question.isEmpty())
                continue;
            ++asked;
            for (const QString &line : question.split(QLatin1Char('\n')))
                if (const QRegularExpressionMatch m = itemLine.match(line); m.hasMatch())
                    QVERIFY2(names.contains(m.captured(1)), qPrintable(form + QStringLiteral(": ") + line));
        }
        QVERIFY2(asked > 30, "the carrier windows did not ask");
    }

    // Every value a carrier window could report as unusable is named by a box,
    // never by its key alone: a key without a row on the settings tab by the item
    // it moves, and one that moves nothing is written back as read, not reported.
    void everyReportedValueIsNamed()
    {
        static const QRegularExpression namedValue(QStringLiteral("^[^（]+（[a-z0-9]+\\.ini 中 text\\d+）的值"));
        int windows = 0;
        for (const QString &form : everyWindow().forms()) {
            std::unique_ptr<FormWindow> win = openWindow(*p, form);
            const LayoutSpec *layout = nullptr;
            QString file = form + QStringLiteral(".ini");
            if (qobject_cast<const WaybillForm *>(win.get())) {
                layout = &waybillSpec(*win).layout;
                if (const char *own = waybillSpec(*win).layoutName)
                    file = QString::fromLatin1(own) + QStringLiteral(".ini");
            } else if (qobject_cast<const FixedLayoutWaybillForm *>(win.get())) {
                layout = fixedSpec(*win).layout;
            }
            if (!layout)
                continue;
            win.reset();
            QString told;
            std::tie(win, told) = reopenedWithNoNumbers(form, *layout, file);
            QVERIFY2(!told.isEmpty(), qPrintable(form));
            const QStringList detail = told.split(QLatin1Char('\n')).mid(1);
            QVERIFY2(!detail.isEmpty(), qPrintable(form));
            for (const QString &line : detail)
                QVERIFY2(line.contains(namedValue), qPrintable(form + QStringLiteral(": ") + line));
            win.reset();
            QVERIFY(QFile::remove(programFile(*p, file)));
            ++windows;
        }
        QVERIFY2(windows > 15, "the windows with a layout file were not found");
    }

    // The names reach the question itself: the date row pushed off the page.
    void questionNamesTheDateRow()
    {
        QVERIFY(writeFile(layoutPath(*p, "stkd"), {"[MyApp]", "text74=22800"}));
        open("stkd");
        for (const char *box : {"Text16", "Text46", "Text47", "Text48"})
            w->setText(QString::fromLatin1(box), QStringLiteral("9"));
        printOnce(); // not printed: the default of the question
        QCOMPARE(p->scripted().told.size(), 1);
        const QString told = p->scripted().told.last();
        for (const char *unit : {"年", "月", "日", "时"})
            QVERIFY2(told.contains(QStringLiteral("\n时间（%1）“9”：").arg(QString::fromUtf8(unit))), qPrintable(told));
    }

    // A printer that cannot print on the right half of the page: the question says
    // how far to move the whole page and where the window sets that, in its words.
    void questionSaysWhereToMoveThePage_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("margin"); // twips on the right the printer cannot print on
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("typed"); // "box=text" typed first: a short mobile or phone
        // Each margin has a field start in the border: a text that starts inside and
        // runs into it is too long for its room, which no move cures.
        const QString wide = QStringLiteral("请在主窗口的“普通打印设置”中按“修改”，把“打印内容左右移动”改为 -");
        QTest::newRow("stkd") << "stkd" << 2000 << wide << QStringList{"Text24=139"};
        QTest::newRow("zjsdsyd") << "zjsdsyd" << 4000 << wide << QStringList();
        QTest::newRow("gznd") << "gznd" << 5200 << wide << QStringList();
        // The general envelope: every row of its settings tab.
        QTest::newRow("fivetolm") << "fivetolm" << 3000
                                  << "请在“标准信封打印设置”中按“修改”，把收件人和发件人各行的“左右”都减少 " << QStringList();
        // The window's own overall offset: the row of its editor.
        QTest::newRow("ttkd") << "ttkd" << 4000 << "请在“天天快递打印设置”中按“修改”，把“整体 左右”改为 -" << QStringList();
        QTest::newRow("htky2") << "htky2" << 3200 << "中按“修改”，把“整体 左右”改为 -" << QStringList();
        QTest::newRow("tytolmgn")
            << "tytolmgn" << 5200 << "请在“通用快递打印（国内）打印机设置”中按“修改”，把“整体调整 左右”改为 -"
            << QStringList{"Text29=1", "Text31=1"};
        QTest::newRow("tytolmgj") << "tytolmgj" << 5000 << "中按“修改”，把“整体调整 左右”改为 -" << QStringList();
    }
    void questionSaysWhereToMoveThePage()
    {
        QFETCH(QString, form);
        QFETCH(int, margin);
        QFETCH(QString, place);
        QFETCH(QStringList, typed);
        open(form);
        for (const QString &t : typed)
            enter(*w, t.section(QLatin1Char('='), 0, 0), t.section(QLatin1Char('='), 1));
        p->recorder().margins = QMarginsF(0, 0, margin, 0);
        // Not printed: the default of the question.
        click(*w, form == QLatin1String("fivetolm") ? QStringLiteral("Command19") : printButtonOf(*w)); // 通用信封
        const QString told = p->scripted().lastTold(QStringLiteral("仍要打印吗？"));
        QVERIFY2(told.contains(QStringLiteral("在打印机打印不到的纸边上")), qPrintable(told));
        QVERIFY2(told.contains(place), qPrintable(told));
        // The program-wide setting says what else it moves.
        if (place.contains(QStringLiteral("普通打印设置")))
            QVERIFY2(told.contains(QStringLiteral("这个设置是整个程序的：另外 30 个窗口打印的内容也会向左移 ")), qPrintable(told));
        QVERIFY(p->recorder().texts().isEmpty());
    }

    // Every carrier window of the program: every item of a print table has a name
    // as the question shows it, no two share one, and none is a control's name.
    void everyWindowNamesEachItemOnce()
    {
        static const QRegularExpression controlName(QStringLiteral("^(Text|Label|Combo|Command|Option|Check)\\d+$"));
        int windows = 0;
        for (const QString &form : everyWindow().forms()) {
            std::unique_ptr<FormWindow> win = openWindow(*p, form);
            if (!win)
                continue;
            const QList<PrintedNames> tables = printedNamesOf(*win);
            windows += tables.isEmpty() ? 0 : 1;
            for (const PrintedNames &t : tables) {
                QSet<QString> seen;
                for (qsizetype i = 0; i < t.names.size(); ++i) {
                    // As the question shows it: the label beside its box where nothing else names it.
                    const QByteArray box = t.boxes[i].toLatin1();
                    PlacedText item{};
                    item.box = box.constData();
                    item.name = t.names[i];
                    const QString name = win->printedName(item);
                    QVERIFY2(!name.isEmpty(), qPrintable(form + " leaves " + t.boxes[i] + " unnamed"));
                    QVERIFY2(!name.contains(controlName), qPrintable(form + " " + name));
                    QVERIFY2(!seen.contains(name), qPrintable(form + " names two items " + name));
                    seen.insert(name);
                }
            }
            win->close();
        }
        QVERIFY2(windows > 30, "the carrier windows were not found");
    }

    // Every window with an offset editor: each of its boxes has a name for the
    // messages about stored values, and no two share one.
    void everyOffsetBoxHasItsOwnName()
    {
        int windows = 0;
        for (const QString &form : everyWindow().forms()) {
            std::unique_ptr<FormWindow> win = openWindow(*p, form);
            const auto *carrier = qobject_cast<const CarrierWindow *>(win.get());
            if (!carrier)
                continue;
            const QStringList names = carrier->offsetBoxNames();
            windows += names.isEmpty() ? 0 : 1;
            QSet<QString> seen;
            for (const QString &name : names) {
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(form + " leaves an offset box unnamed"));
                QVERIFY2(!seen.contains(name), qPrintable(form + " names two offset boxes " + name));
                seen.insert(name);
            }
            win->close();
        }
        QVERIFY2(windows >= 20, "the offset editors were not found");
    }
};

QTEST_MAIN(TestItemNames)
#include "test_item_names.moc"

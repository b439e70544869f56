#include "app/adjustmentrow.h"
#include "app/dyjsz.h"
#include "platform/othercopynote.h"
#include "records/database.h"
#include "records/view.h"
#include "support/windowtest.h"
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace mq;
using namespace mq::test;

class TestDyjsz : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;

    void store(const QString &x, const QString &y) { test::storeAdjustment(p->programFolder(), x, y); }
    QPair<QString, QString> stored() { return test::storedAdjustment(p->programFolder()); }

private slots:
    void init() { p = std::make_unique<TestPlatform>(); }
    void cleanup() { p.reset(); }

    void shownMillimetres_data()
    {
        QTest::addColumn<QString>("twips");
        QTest::addColumn<QString>("shown");
        QTest::newRow("171") << "171" << "3";
        QTest::newRow("199.5 rounds down") << "199.5" << "3";
        QTest::newRow("-100 towards minus infinity") << "-100" << "-2";
        QTest::newRow("0") << "0" << "0";
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("leading number") << "114abc" << "2";
    }
    void shownMillimetres()
    {
        QFETCH(QString, twips);
        QFETCH(QString, shown);
        QCOMPARE(dyjsz::twipsToShownMillimetres(twips), shown);
    }

    void storedTwips_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("twips");
        QTest::newRow("3") << "3" << "171";
        QTest::newRow("3.5") << "3.5" << "199.5";
        QTest::newRow("-2") << "-2" << "-114";
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("abc") << "abc" << "0";
        QTest::newRow(".5") << ".5" << "28.5";
        QTest::newRow("full-width") << "３．５" << "199.5";
    }
    void storedTwips()
    {
        QFETCH(QString, typed);
        QFETCH(QString, twips);
        QCOMPARE(dyjsz::millimetresToStoredTwips(typed), twips);
    }

    void opensShowingStoredOffsets()
    {
        store("-100", "199.5");
        dyjsz w(*p);
        w.show();
        QCOMPARE(w.text("Text4"), QString("-2"));
        QCOMPARE(w.text("Text5"), QString("3"));
        QVERIFY(!editable(w, "Text4"));
        QCOMPARE(w.windowTitle(), QString("打印机设置"));
        QCOMPARE(w.findChild<QWidget *>("Label2")->accessibleName(), QString("打印內容上下移动"));
    }

    void saveStoresTwipsAndKeepsTyping()
    {
        dyjsz w(*p);
        w.show();
        click(w, "Command1");
        QVERIFY(!enabled(w, "Command5"));
        QVERIFY(!enabled(w, "Command1"));
        type(w, "Text4", "3.5");
        type(w, "Text5", "-2");
        click(w, "Command4");
        QCOMPARE(stored(), (QPair<QString, QString>{"199.5", "-114"}));
        QCOMPARE(w.text("Text4"), QString("3.5"));
        QVERIFY(enabled(w, "Command5"));
        QVERIFY(!editable(w, "Text4"));
        QVERIFY(p->scripted().shown.isEmpty());
        dyjsz again(*p);
        QCOMPARE(again.text("Text4"), QString("3"));
    }

    // A save writes only the boxes this window changed: pressed without a change it
    // keeps the stored twips (fraction and all), and a box left as shown keeps its
    // value when the other one is saved.
    void saveWritesOnlyChangedBoxes()
    {
        store("199.5", "28.5");
        dyjsz w(*p);
        w.show();
        click(w, "Command4");
        QCOMPARE(stored(), (QPair<QString, QString>{"199.5", "28.5"}));
        click(w, "Command1");
        type(w, "Text5", "2");
        click(w, "Command4");
        QCOMPARE(stored(), (QPair<QString, QString>{"199.5", "114"}));
        QCOMPARE(w.text("Text4"), QString("3"));
        QVERIFY(p->scripted().shown.isEmpty());
    }

    // A box that holds no number of millimetres within half a metre is refused at
    // the save: the message names the box and the range, the row keeps its values
    // and the boxes stay open.
    void typedNonsenseRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "abc";
        QTest::newRow("leading number") << "3abc";
        QTest::newRow("beyond double") << "1e400";
        QTest::newRow("beyond half a metre") << "501";
    }
    void typedNonsenseRefused()
    {
        QFETCH(QString, typed);
        store("171", "57");
        dyjsz w(*p);
        w.show();
        click(w, "Command1");
        type(w, "Text4", typed);
        click(w, "Command4");
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().last()->message.text,
                 QString("“打印内容左右移动”须填 -500 到 500 之间的数（毫米）。"));
        QCOMPARE(stored(), (QPair<QString, QString>{"171", "57"}));
        QVERIFY(editable(w, "Text4"));
    }

    void cancelDiscardsTyping()
    {
        store("171", "57");
        dyjsz w(*p);
        w.show();
        click(w, "Command1");
        type(w, "Text4", "9");
        click(w, "Command3");
        QCOMPARE(w.text("Text4"), QString("3"));
        QVERIFY(!editable(w, "Text4"));
        click(w, "Command4");
        QCOMPARE(stored().first, QString("171"));
    }

    void testLetter_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<double>("px");
        QTest::addColumn<double>("py");
        QTest::newRow("zero") << "0" << "0" << 1671.0 << 1685.0;
        QTest::newRow("57 and 28.5") << "57" << "28.5" << 1728.0 << 1713.0;
        QTest::newRow("29.5") << "0" << "29.5" << 1671.0 << 1715.0;
        QTest::newRow("-28.5") << "0" << "-28.5" << 1671.0 << 1657.0;
        QTest::newRow("fraction kept in X") << "199.5" << "0" << 1870.5 << 1685.0;
        QTest::newRow("half a metre") << "0" << "28500" << 1671.0 << 30185.0;
    }
    void testLetter()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(double, px);
        QFETCH(double, py);
        store(x, y);
        dyjsz w(*p);
        w.show();
        click(w, "Command2");
        const auto texts = p->recorder().texts();
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts[0].text, QString("T"));
        QCOMPARE(texts[0].x, px);
        QCOMPARE(texts[0].y, py);
        QCOMPARE(texts[0].fontSize, 20.0);
        QCOMPARE(p->recorder().records.last().kind, PrintRecord::JobEnd); // the page comes out at once
    }

    // A stored offset that is no number, or more than half a metre, is held and
    // shown as 0 and told once when the window opens: the table, the field, what is
    // stored and what is used, and what to do. Nothing is written until a save,
    // which then writes the value the window holds (and leaves the usable one).
    void unusableStoredValueTold_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QStringList>("unusable"); // the fields told, in order
        QTest::addColumn<QString>("shownX");
        QTest::addColumn<QString>("shownY");
        QTest::newRow("letters") << "abc" << "57" << QStringList{"djpzup"} << "0" << "1";
        QTest::newRow("99999999") << "57" << "99999999" << QStringList{"djpzleft"} << "1" << "0";
        QTest::newRow("leading number") << "12abc" << "0" << QStringList{"djpzup"} << "0" << "0";
        QTest::newRow("beyond half a metre") << "-28500.5" << "28501" << QStringList{"djpzup", "djpzleft"} << "0"
                                             << "0";
        QTest::newRow("beyond double") << "0" << "1e400" << QStringList{"djpzleft"} << "0" << "0";
        QTest::newRow("grouped") << "1,000" << "114" << QStringList{"djpzup"} << "0" << "2";
        QTest::newRow("empty is 0") << "" << "" << QStringList{} << "0" << "0";
        QTest::newRow("half a metre") << "28500" << "-28500" << QStringList{} << "500" << "-500";
        QTest::newRow("blanks around") << " 57 " << "1.14e2" << QStringList{} << "1" << "2";
    }
    void unusableStoredValueTold()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QStringList, unusable);
        QFETCH(QString, shownX);
        QFETCH(QString, shownY);
        store(x, y);
        dyjsz w(*p);
        w.show();
        QTRY_VERIFY(w.isVisible());
        QCoreApplication::processEvents(); // the activation
        QCOMPARE(w.text("Text4"), shownX);
        QCOMPARE(w.text("Text5"), shownY);
        const QPair<QString, QString> before{x, y};
        QCOMPARE(stored(), before);
        if (unusable.isEmpty()) {
            QVERIFY(p->scripted().shown.isEmpty());
        } else {
            QCOMPARE(p->scripted().shown.size(), 1);
            const Message &m = p->scripted().shown.first().message;
            const QHash<QString, QString> caption{{"djpzup", "打印内容左右移动"}, {"djpzleft", "打印內容上下移动"}};
            QStringList names;
            QStringList detail{"文件位置：" + QDir::toNativeSeparators(QDir(p->programFolder()).absoluteFilePath("vesksjk.mdb"))};
            for (const QString &field : unusable) {
                const QString name = caption[field] + "（dytj 表的 " + field + " 字段）";
                names << name;
                detail << name + "的值“" + (field == "djpzup" ? x : y) + "”不可用，按 0 处理";
            }
            QCOMPARE(m.text, QString("数据库 vesksjk.mdb 的 dytj 表中有 %1 项的值不可用（损坏或超出范围），打印时按默认值处理：\n")
                                     .arg(unusable.size()) +
                                 names.join("\n") +
                                 "\n按“保存”之前，这些值不会被改写。请按“修改”检查这些数值，按“保存”后写入数据库。");
            QCOMPARE(m.detail, detail.join("\n"));
            QCOMPARE(m.title, QString("打印机设置"));
            QCOMPARE(m.icon, MsgIcon::Exclamation);
        }

        // The test letter goes where the window's values put it; nothing is told
        // again, nothing written, by the print, the cancel or "修改".
        click(w, "Command2");
        QCOMPARE(p->recorder().texts().value(0).x, 1671 + 57 * shownX.toDouble());
        QCOMPARE(p->recorder().texts().value(0).y, 1685 + 57 * shownY.toDouble());
        click(w, "Command1");
        click(w, "Command3");
        click(w, "Command1");
        QCOMPARE(stored(), before);
        QCOMPARE(p->scripted().shown.size(), unusable.isEmpty() ? 0 : 1);

        // The save writes 0 in place of what could not be used, nothing else.
        click(w, "Command4");
        const QPair<QString, QString> after{unusable.contains("djpzup") ? "0" : x,
                                            unusable.contains("djpzleft") ? "0" : y};
        QCOMPARE(stored(), after);
        QCOMPARE(p->scripted().shown.size(), unusable.isEmpty() ? 0 : 1);
        dyjsz again(*p);
        again.show();
        QCoreApplication::processEvents();
        QCOMPARE(p->scripted().shown.size(), unusable.isEmpty() ? 0 : 1);
    }

    // Two windows on one database, as two copies of the program: each writes only
    // the box it changed into the row as it is at the save; where both changed the
    // same value since they read it, the later save holds and says so.
    void twoWindowsKeepEachOthersValues()
    {
        TestPlatform second(p->programFolder());
        dyjsz a(*p);
        dyjsz b(second);
        a.show();
        b.show();
        QCoreApplication::processEvents();
        click(a, "Command1");
        click(b, "Command1");
        type(a, "Text5", "3");
        click(a, "Command4");
        type(b, "Text4", "2");
        click(b, "Command4");
        QCOMPARE(stored(), (QPair<QString, QString>{"114", "171"}));
        QVERIFY(p->scripted().shown.isEmpty());
        QVERIFY(second.scripted().shown.isEmpty());
        QCOMPARE(b.text("Text5"), QString("3")); // as the other window saved it
        QCOMPARE(b.text("Text2"), QString("171"));

        click(a, "Command1");
        click(b, "Command1");
        type(a, "Text4", "1");
        click(a, "Command4");
        type(b, "Text4", "4");
        click(b, "Command4");
        QCOMPARE(stored(), (QPair<QString, QString>{"228", "171"}));
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(second.scripted().shown.size(), 1);
        const Message &m = second.scripted().shown.first().message;
        QCOMPARE(m.text, otherCopySavedNote({"打印内容左右移动"}));
        QCOMPARE(m.text, QString("另一个同时运行的穆桥快递打印在这个窗口打开后也保存过下列数值，"
                                 "现在以这里刚保存的为准：\n打印内容左右移动"));
        QCOMPARE(m.title, QString("打印机设置"));
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(b.text("Text4"), QString("4"));
    }

    // A save that cannot write (another program holds the file) says why and
    // keeps the boxes open with what was typed; the row stays as it was, and the
    // next save, once the file is free, writes it.
    void failedWriteKeepsTyping()
    {
        store("57", "57");
        dyjsz w(*p);
        w.show();
        QCoreApplication::processEvents();
        click(w, "Command1");
        type(w, "Text4", "3");
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-program");
            other.setDatabaseName(Database::path(p->programFolder(), DbFile::Main));
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec("BEGIN IMMEDIATE"));
            click(w, "Command4");
            QSqlQuery(other).exec("ROLLBACK");
            other.close();
        }
        QSqlDatabase::removeDatabase("other-program");
        QCOMPARE(p->scripted().shown.size(), 1);
        const QString told = p->scripted().shown.first().message.text;
        QVERIFY2(told.startsWith("数据未能保存：") && told.contains("正被其他程序使用"), qPrintable(told));
        QCOMPARE(stored(), (QPair<QString, QString>{"57", "57"}));
        QVERIFY(editable(w, "Text4"));
        QCOMPARE(w.text("Text4"), QString("3"));
        QCOMPARE(w.text("Text1"), QString("57")); // the stored offset stays in use
        click(w, "Command4");
        QCOMPARE(stored(), (QPair<QString, QString>{"171", "57"}));
        QCOMPARE(p->scripted().shown.size(), 1);
    }

    void testPrintIgnoresUnsavedTyping()
    {
        dyjsz w(*p);
        w.show();
        click(w, "Command1");
        type(w, "Text4", "10");
        click(w, "Command2");
        QCOMPARE(p->recorder().texts().value(0).x, 1671.0);
    }

    void printerDialog()
    {
        dyjsz w(*p);
        w.show();
        click(w, "Command6");
        QCOMPARE(p->scripted().printDialogs, 1);
    }
};

QTEST_MAIN(TestDyjsz)
#include "test_dyjsz.moc"

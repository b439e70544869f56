#include "app/sjbf.h"
#include "app/zbd.h"
#include "labelfixture.h"
#include "printing/fontalias.h"
#include "printing/numberrule.h"
#include "program/programwindows.h"
#include "records/databasefiles.h"
#include "ui/captionfit.h"
#include "ui/windowregistry.h"
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace mq;
using namespace mq::test;

// The label window as it opens: its counts, hidden boxes, font lists and the
// buttons that restyle the grid; how it opens from the main window.
class TestBqdy : public WindowTest {
    Q_OBJECT

public:
    TestBqdy() : WindowTest(noRecords) {}


private slots:
    void counts_data()
    {
        QTest::addColumn<int>("customers");
        QTest::addColumn<QString>("sheets");
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("1") << 1 << "1";
        QTest::newRow("30") << 30 << "1";
        QTest::newRow("31") << 31 << "2";
        QTest::newRow("60") << 60 << "2";
        QTest::newRow("61") << 61 << "3";
    }
    void counts()
    {
        QFETCH(int, customers);
        QFETCH(QString, sheets);
        seedSheet(folder(), customers);
        open("bqdy");
        QCOMPARE(w->text("Text131"), QString::number(customers));
        QCOMPARE(w->text("Text136"), sheets);
        // Without customers there is nothing to preview or print, and the window says so.
        for (const char *button : {"Command4", "Command5", "Command2"})
            QCOMPARE(enabled(*w, button), customers > 0);
        QCOMPARE(p->scripted().shown.size(), customers > 0 ? 0 : 1);
    }

    // Nothing to print: an empty customer table, or a second database that is a
    // database but not this program's (no customer table). Told once when the window
    // opens, naming the file (and the empty table); the buttons stay disabled, and a
    // run forced all the same shows and prints nothing, and never says it printed.
    void nothingToPrintIsTold_data()
    {
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("empty customer table") << false << QStringList{"khb", "空"};
        QTest::newRow("foreign database") << true << QStringList{};
    }
    void nothingToPrintIsTold()
    {
        QFETCH(bool, foreign);
        QFETCH(QStringList, named);
        const QString path = p->filePath("tolmsjk.mdb");
        if (foreign) {
            Database::closeAll();
            QFile::remove(path);
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
                db.setDatabaseName(path);
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec("CREATE TABLE orders (id INTEGER, item TEXT)"));
                db.close();
            }
            QSqlDatabase::removeDatabase("foreign");
        } else {
            seedSheet(folder(), 0);
        }
        open("bqdy");
        QCOMPARE(p->scripted().shown.size(), 1);
        const Message &m = p->scripted().last()->message;
        for (const QString &part : named << QDir::toNativeSeparators(path))
            QVERIFY2(m.text.contains(part), qPrintable(m.text));
        QCOMPARE(m.title, QString("穆桥快递打印"));
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        for (const char *button : {"Command4", "Command5", "Command2"}) {
            QVERIFY(!enabled(*w, button));
            w->button(button)->setEnabled(true);
            click(*w, button);
        }
        QCOMPARE(p->scripted().shown.size(), 1);
        QVERIFY(p->recorder().records.isEmpty());
        QCOMPARE(gridTexts(*w), QStringList(120, QString()));
    }

    void opensOnTheFirstCustomer()
    {
        seedSheet(folder(), 3, "120", "-60");
        open("bqdy");
        QCOMPARE(w->windowTitle(), QString("打印标签"));
        const QString first = postCodeOf(1);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(w->text(QString("Text%1").arg(i + 1)), QString(first[i]));
        QCOMPARE(w->text("Text7"), addressOf(1));
        QCOMPARE(w->text("Text8"), companyOf(1));
        QCOMPARE(w->text("Text9"), contactOf(1));
        QCOMPARE(w->text("Text137"), QString("120"));
        QCOMPARE(w->text("Text138"), QString("-60"));
        for (const char *hidden : {"Text1", "Text9", "Text137", "Text138"})
            QVERIFY(w->box(hidden)->isHidden());
        // The grid starts empty; the lists at "10" and "宋体".
        QCOMPARE(gridTexts(*w), QStringList(120, QString()));
        QCOMPARE(w->text("Combo1"), QString("10"));
        QCOMPARE(w->text("Combo2"), QString("宋体"));
        QVERIFY(combo("Combo1")->isEditable() && combo("Combo2")->isEditable());
        QCOMPARE(combo("Combo1")->count(), 9);
        QCOMPARE(combo("Combo1")->itemText(8), QString("18"));
        QCOMPARE(combo("Combo2")->count(), 14);
        QCOMPARE(combo("Combo2")->itemText(0), QString("方正舒体"));
        QCOMPARE(combo("Combo2")->itemText(13), QString("幼圆"));
        for (const char *caption : {"预览", "打印(有剪切线)", "打印(无剪切线)", "退出"}) {
            bool found = false;
            for (QPushButton *b : w->findChildren<QPushButton *>())
                found = found || b->text() == QString(caption);
            QVERIFY2(found, caption);
        }
    }

    void customerWithoutPostCodeLeavesItsBoxesEmpty()
    {
        seedSheet(folder(), 2);
        open("bqdy");
        onSecondFile(p->programFolder(), [](QSqlDatabase &db) {
            QVERIFY(QSqlQuery(db).exec("UPDATE khb SET yb3 = '', yb4 = NULL"));
        });
        reopen();
        QCOMPARE(w->text("Text3"), QString());
        QCOMPARE(w->text("Text4"), QString());
        QCOMPARE(w->text("Text5"), QString(postCodeOf(1)[4]));
    }

    // The preview, print and exit buttons show their whole captions in one face,
    // the larger face of the window, the two print buttons alike.
    void buttonsShareOneFace()
    {
        seedSheet(folder(), 3);
        open("bqdy");
        const QFont face = w->control("Command2")->font();
        QCOMPARE(face.pointSizeF(), 10.5);
        for (const char *button : {"Command5", "Command4", "Command3"}) {
            QWidget *b = w->control(button);
            QVERIFY2(b->font() == face, button);
            QVERIFY2(cutCaption(b).isEmpty(), qPrintable(cutCaption(b)));
        }
    }

    void fontButtonsRestyleOnlyTheGrid()
    {
        seedSheet(folder(), 3);
        open("bqdy");
        const QFont before = w->box("Text11")->font();
        // Typed but not applied: the grid stays as it is.
        combo("Combo1")->setCurrentText("12");
        combo("Combo2")->setCurrentText("黑体");
        QCOMPARE(w->box("Text130")->font(), before);
        click(*w, "Command9");
        click(*w, "Command10");
        for (int n = 11; n <= 130; ++n) {
            const QFont f = w->box(QString("Text%1").arg(n))->font();
            QCOMPARE(f.pointSizeF(), 12.0);
            QCOMPARE(f.family(), resolveFontFamily("黑体"));
        }
        QCOMPARE(w->box("Text131")->font(), before); // not a grid box
        // A run keeps the grid's font.
        click(*w, "Command4");
        QCOMPARE(w->box("Text11")->font().pointSizeF(), 12.0);
        QVERIFY(p->recorder().records.isEmpty());
    }

    void sizeThatIsNoSizeIsRefused_data()
    {
        QTest::addColumn<QString>("size");
        QTest::newRow("abc") << "abc";
        QTest::newRow("0") << "0";
        QTest::newRow("empty") << "";
        QTest::newRow("100000") << "100000";
        QTest::newRow("0.001") << "0.001";
        QTest::newRow("1e400") << "1e400";
    }
    void sizeThatIsNoSizeIsRefused()
    {
        QFETCH(QString, size);
        seedSheet(folder(), 3);
        open("bqdy");
        const QFont before = w->box("Text11")->font();
        combo("Combo1")->setCurrentText(size);
        click(*w, "Command9");
        // The message names the list without the blanks its caption has on screen.
        expectLastMessage(numberRefusal("字号", fontPoints));
        QCOMPARE(w->findChild<QLabel *>("Label7")->text(), QString("字  号"));
        QCOMPARE(w->box("Text11")->font(), before);
    }

    void unreadableSecondFileIsNamedAndShowsNothing()
    {
        const QString path = p->filePath("tolmsjk.mdb");
        writeFileBytes(path, QByteArray("not a database at all, but long enough to look like one").repeated(100));
        const QByteArray before = fileBytes(path);
        reopen();
        const ShownMessage *m = p->scripted().last();
        QVERIFY(m);
        QVERIFY2(m->message.text.contains(QDir::toNativeSeparators(path)), qPrintable(m->message.text));
        QCOMPARE(w->text("Text131"), QString("0"));
        QCOMPARE(w->text("Text136"), QString("0"));
        QVERIFY(!enabled(*w, "Command4") && !enabled(*w, "Command5") && !enabled(*w, "Command2"));
        QCOMPARE(fileBytes(path), before);
    }

    // A backup of the main database saved as tolmsjk.mdb in the program folder
    // fills the second database: the window opened afterwards counts its customers.
    void backupSavedAsSecondFileIsCounted()
    {
        seedSheet(folder(), 1);
        open("bqdy");
        QCOMPARE(w->text("Text131"), QString("1"));
        w.reset();
        addCustomers(p->programFolder(), DbFile::Main, 44);
        {
            sjbf backup(*p);
            p->scripted().fileAnswers = {p->filePath("tolmsjk.mdb")};
            click(backup, "Command2");
            click(backup, "Command3");
            QCOMPARE(p->scripted().last()->message.text, QString("数据备份完成!!"));
        }
        reopen();
        QCOMPARE(w->text("Text131"), QString("45"));
        QCOMPARE(w->text("Text136"), QString("2"));
    }

    void mainMenuOpensTheWindow()
    {
        WindowRegistry &registry = WindowRegistry::program();
        registerProgramWindows(registry);
        seedSheet(folder(), 31);
        open("bqdy");
        w.reset();
        zbd main(*p, registry);
        main.show();
        QAction *entry = main.menuEntry("khszc5");
        QVERIFY(entry && entry->isEnabled());
        QCOMPARE(entry->text(), QString("标签打印"));
        QString caption, count;
        p->modalScript().actions.push_back([&](QDialog *d) {
            caption = d->windowTitle();
            count = static_cast<FormWindow *>(d)->text("Text131");
        });
        entry->trigger();
        QCOMPARE(p->modalScript().opened, QStringList{"bqdy"});
        QCOMPARE(caption, QString("打印标签"));
        QCOMPARE(count, QString("31"));
    }

    void exitCloses()
    {
        seedSheet(folder(), 1);
        open("bqdy");
        QVERIFY(w->isVisible());
        click(*w, "Command3");
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestBqdy)
#include "test_bqdy.moc"

/*
 * Checks the window that adds a name to the table njmc by typing into Text1 and pressing Command1
 * through add(), then reading the table back with names(). A new installation holds the one name
 * 文件, which is the starting point of every expected list. Names are kept as typed, blanks
 * included, while an empty or repeated name is refused with a message and leaves the table as it
 * was.
 */
#include "customers/njsz1.h"
#include "recordwindowfixture.h"

using namespace mq;
using namespace mq::test;

class TestNjsz1 : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<njsz1> w;

    QStringList names() { return fieldColumn(p->programFolder(), "njmc", "njmc"); }
    void add(const QString &name)
    {
        w->setText("Text1", name);
        click(*w, "Command1");
    }

private slots:
    void init()
    {
        p = std::make_unique<TestPlatform>();
        w = std::make_unique<njsz1>(*p);
        w->show();
        QCoreApplication::processEvents(); // activation
    }
    void cleanup()
    {
        // Released before the platform it was built on.
        w.reset();
        p.reset();
    }

    void opensWithTheFocusInTheNameBox()
    {
        QCOMPARE(w->windowTitle(), QString("内件名称添加"));
        QCOMPARE(w->focusWidget(), w->box("Text1"));
        QCOMPARE(names(), QStringList{"文件"});
    }

    void addsTheNameAsTyped()
    {
        add(" 书籍 ");
        add("Book");
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(names(), (QStringList{"文件", " 书籍 ", "Book"}));
        QCOMPARE(w->text("Text1"), QString());
    }

    void emptyNameIsAskedFor()
    {
        // Moves the focus away first, so that finding it in Text1 afterwards shows that the
        // refusal put it there.
        w->button("Command3")->setFocus();
        add("");
        const Message m = lastMessage(*p);
        QCOMPARE(m.text, QString("请输入内件名称"));
        QCOMPARE(m.title, QString("内件名称添加"));
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(w->focusWidget(), w->box("Text1"));
        QCOMPARE(names(), QStringList{"文件"});
    }

    // Names match when they are equal apart from letter case. The last two rows would be taken for
    // Book if the comparison used LIKE, where _ stands for one character and % for any number of
    // them.
    void duplicates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same name") << "文件" << true;
        QTest::newRow("other letter case") << "book" << true;
        QTest::newRow("upper case") << "BOOK" << true;
        QTest::newRow("a blank makes it another name") << "文件 " << false;
        QTest::newRow("underscore is no wildcard") << "B__k" << false;
        QTest::newRow("percent is no wildcard") << "B%" << false;
    }

    void duplicates()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        add("Book");
        // Taken after Book is stored, so it holds 文件 and Book in both outcomes.
        const QStringList before = names();
        add(typed);
        QCOMPARE(w->text("Text1"), QString()); // emptied either way
        if (!refused) {
            QVERIFY(p->scripted().shown.isEmpty());
            QCOMPARE(names(), before + QStringList{typed});
            return;
        }
        const Message m = lastMessage(*p);
        QCOMPARE(m.text, QString("此内件名称已存在！"));
        QCOMPARE(m.title, QString("提示窗口"));
        QCOMPARE(m.icon, MsgIcon::None);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(w->focusWidget(), w->box("Text1"));
        QCOMPARE(names(), before);
    }

    // Command2 leaves the typed text, the table and the window alone; closing is left to Command3.
    void cancelDoesNothing()
    {
        w->setText("Text1", "书籍");
        click(*w, "Command2");
        QCOMPARE(w->text("Text1"), QString("书籍"));
        QCOMPARE(names(), QStringList{"文件"});
        QVERIFY(w->isVisible());
        click(*w, "Command3");
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestNjsz1)
#include "test_njsz1.moc"

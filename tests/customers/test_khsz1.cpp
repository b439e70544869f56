/*
 * Drives the window that adds customers as a user would: text goes into boxes found by name,
 * buttons are clicked and keys pressed. The results are read from the messages the scripted
 * platform recorded, from the focus, and from table khb in the platform's program folder. A fresh
 * platform and window are made before each test, so no row or message carries over. The new file
 * already holds one customer, so a count of 1 means that nothing was added and 2 means one save
 * went through.
 */
#include "customers/khsz1.h"
#include "recordwindowfixture.h"
#include <QKeyEvent>

using namespace mq;
using namespace mq::test;

namespace {

// The boxes are numbered as the columns of khb are, so box(3) is "Text1_3", the address, and
// kValid[3] is its text.
QString box(int i)
{
    return QStringLiteral("Text1_%1").arg(i);
}

// A complete, valid customer, box i holding column i of khb.
const QStringList kValid = {"北京科技有限公司", "010", "66668888", "北京路1号", "北京市", "海淀区", "李四",
                            "66668889",         "13800138000", "1", "0", "0", "0", "8", "5", "a@b.cn",
                            "备注", "中国"};

} // namespace

class TestKhsz1 : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;
    // Declared after the platform, which it is built on, so that it is also destroyed first if the
    // test object goes away with both still set.
    std::unique_ptr<khsz1> w;

    // Fills boxes 0 to 17 from kValid and then overwrites box 0, so two calls differ in the
    // company alone. A successful save empties the boxes, so this is needed again before every
    // further save.
    void fillValid(const QString &company)
    {
        for (int i = 0; i < kValid.size(); ++i)
            w->setText(box(i), kValid[i]);
        w->setText(box(0), company);
    }
    // Reads the company names from the file, not from the window, so a test sees what was really
    // stored.
    QStringList companies() { return fieldColumn(p->programFolder(), "khb", "gsmc"); }

private slots:
    void init()
    {
        p = std::make_unique<TestPlatform>();
        w = std::make_unique<khsz1>(*p);
        w->show();
        QCoreApplication::processEvents(); // activation
    }
    // The window goes before the platform, because it was built on a reference to it.
    void cleanup()
    {
        w.reset();
        p.reset();
    }

    void opensWithItsStartingTexts()
    {
        QCOMPARE(w->windowTitle(), QString("客户添加"));
        QCOMPARE(w->focusWidget(), w->box(box(0)));
        QCOMPARE(w->text(box(7)), QString("传真"));
        QCOMPARE(w->text(box(15)), QString("电子邮件"));
        QCOMPARE(w->text(box(16)), QString("备注"));
        QCOMPARE(w->text(box(17)), QString("国家"));
        for (int i = 9; i <= 14; ++i)
            QCOMPARE(w->text(box(i)), QString("0"));
        QVERIFY(!w->box(box(18))->isVisible());
    }

    // Two saves show the order of the checks. At opening boxes 9 to 14 hold "0", so the post code
    // passes and the empty address is reported. Command4 then empties those boxes as well, and the
    // same click stops at the post code in box 9, although the address is still missing.
    void saveAtOnceAsksForTheAddressThenAfterCancelForThePostCode()
    {
        click(*w, "Command1");
        QCOMPARE(lastMessage(*p).text, QString("请输入地址"));
        QCOMPARE(w->focusWidget(), w->box(box(3)));
        click(*w, "Command4");
        for (int i = 0; i <= 18; ++i)
            QCOMPARE(w->text(box(i)), QString());
        click(*w, "Command1");
        QCOMPARE(lastMessage(*p).text, QString("请输入邮编"));
        QCOMPARE(w->focusWidget(), w->box(box(9)));
        QCOMPARE(companies().size(), 1);
    }

    // The initials hold one character for each character of the company: 北京科技有限公司 gives the eight
    // letters BJKJYXGS. Blanks, apostrophes and quotes stay in their places, and Latin letters
    // become capitals.
    void addsTheCustomerWithItsInitials_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("initials");
        QTest::newRow("plain") << "北京科技有限公司" << "BJKJYXGS";
        QTest::newRow("blanks kept") << " 北京科技 " << " BJKJ ";
        QTest::newRow("apostrophe and quote") << "O'Neil \"测试\"" << "O'NEIL \"CS\"";
    }

    void addsTheCustomerWithItsInitials()
    {
        QFETCH(QString, company);
        QFETCH(QString, initials);
        fillValid(company);
        click(*w, "Command1");
        QVERIFY(p->scripted().shown.isEmpty());
        // Row 1 is the customer a new file begins with, so the added one is the second and last.
        View v(p->programFolder(), DbFile::Main, "khb");
        QCOMPARE(v.recordCount(), 2);
        v.moveLast();
        for (int i = 0; i < kValid.size(); ++i)
            QCOMPARE(v.field(i), i == 0 ? company : kValid[i]);
        QCOMPARE(v.field("gsmczmjc"), initials);
        for (int i = 0; i <= 18; ++i)
            QCOMPARE(w->text(box(i)), QString());
    }

    // Two names are the same when they differ in letter case alone; a trailing blank makes them
    // different. The last two rows guard against comparing by pattern: as a LIKE pattern, "A_C" or
    // "A%" would match the stored "ABC" and be refused.
    void refusesACompanyAlreadyStored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same") << "北京科技" << "北京科技" << true;
        QTest::newRow("other letter case") << "Acme 北京" << "ACME 北京" << true;
        QTest::newRow("quote") << "O'Neil" << "o'neil" << true;
        QTest::newRow("trailing blank differs") << "北京科技" << "北京科技 " << false;
        QTest::newRow("underscore is no wildcard") << "ABC" << "A_C" << false;
        QTest::newRow("percent is no wildcard") << "ABC" << "A%" << false;
    }

    void refusesACompanyAlreadyStored()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        fillValid(stored);
        click(*w, "Command1");
        QVERIFY(p->scripted().shown.isEmpty());

        fillValid(typed);
        // Takes the focus away from the company box, so that finding it there afterwards proves
        // the refusal moved it.
        w->box(box(5))->setFocus();
        click(*w, "Command1");
        // One customer from the new file and one from the first save make 2; an accepted second
        // save makes 3.
        QCOMPARE(companies().size(), refused ? 2 : 3);
        if (!refused) {
            QVERIFY(p->scripted().shown.isEmpty());
            return;
        }
        const Message m = lastMessage(*p);
        QCOMPARE(m.text, QString("此客户已存在！"));
        QCOMPARE(m.title, QString("提示窗口"));
        QCOMPARE(m.icon, MsgIcon::None);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(w->focusWidget(), w->box(box(0)));
        QCOMPARE(w->text(box(0)), typed); // the boxes keep what was typed
        QCOMPARE(w->text(box(3)), kValid[3]);
        // With "Acme 北京" stored and "ACME 北京" typed, the last row must still read "Acme 北京": a
        // refusal does not overwrite the spelling.
        QCOMPARE(companies().last(), stored);
    }

    // Enter moves to the next box and from the country to the save button. Down moves back one
    // box, but stays put on the company and on the country; Up has no effect.
    void keys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("enter company") << 0 << int(Qt::Key_Return) << box(1);
        QTest::newRow("enter mobile") << 8 << int(Qt::Key_Return) << box(9);
        QTest::newRow("enter last post digit") << 14 << int(Qt::Key_Enter) << box(15);
        QTest::newRow("enter remarks") << 16 << int(Qt::Key_Return) << box(17);
        QTest::newRow("enter country") << 17 << int(Qt::Key_Return) << QString("Command1");
        QTest::newRow("down area code") << 1 << int(Qt::Key_Down) << box(0);
        QTest::newRow("down remarks") << 16 << int(Qt::Key_Down) << box(15);
        QTest::newRow("down company") << 0 << int(Qt::Key_Down) << box(0);
        QTest::newRow("down country") << 17 << int(Qt::Key_Down) << box(17);
        QTest::newRow("up does nothing") << 5 << int(Qt::Key_Up) << box(5);
    }

    void keys()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        w->box(box(from))->setFocus();
        QTest::keyClick(w->box(box(from)), Qt::Key(key));
        QCOMPARE(w->focusWidget()->objectName(), to);
        QVERIFY(p->scripted().shown.isEmpty()); // Enter never saves
        QCOMPARE(companies().size(), 1);
    }

    void tabOrderStartsWithThePostCodeAndEndsOnTheCountry()
    {
        const QStringList expected = {box(9),  box(10), box(11), box(12), box(13), box(14), box(3),
                                      box(4),  box(5),  box(0),  box(6),  box(1),  box(2),  box(7),
                                      box(8),  box(15), box(16), "Command1", "Command4", "Command5", box(17)};
        QStringList order;
        // Walks the focus chain from the post code's first box and skips what Tab would skip:
        // widgets without Tab focus and those hidden in the window, such as box 18. The expected
        // list begins at box 9 for the same reason, as the chain is a ring without a start of its
        // own.
        QWidget *c = w->box(box(9));
        for (int i = 0; i < expected.size(); ++i) {
            order << c->objectName();
            do
                c = c->nextInFocusChain();
            while (!(c->focusPolicy() & Qt::TabFocus) || !c->isVisibleTo(w.get()));
        }
        QCOMPARE(order, expected);
    }

    void exitCloses()
    {
        click(*w, "Command5");
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestKhsz1)
#include "test_khsz1.moc"

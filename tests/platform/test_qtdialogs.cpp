/*
 * Opens real message boxes through QtDialogs and answers them from code, then checks what
 * DesktopShell refuses. A call that opens a box blocks until the box is closed, so a test first
 * queues an action with whenBoxOpen() and only then makes the call. The action reads the box into
 * the test's local variables and presses a button or key, which lets the call return its answer
 * for comparison.
 */
#include "platform/desktopshell.h"
#include "platform/qtdialogs.h"
#include "platform/testing/testplatform.h"
#include <QApplication>
#include <algorithm>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace mq;

namespace {

// Acts on the message box once it is open.
void whenBoxOpen(std::function<void(QMessageBox *)> act)
{
    // The timer fires once an event loop runs, here the box's own. Queued after the blocking call
    // instead, the action would come too late to close the box.
    QTimer::singleShot(0, [act] {
        // Gives null when no modal widget is active or it is not a message box, so act never
        // receives a null box.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        act(box);
    });
}

} // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT

private slots:
    void messageBoxShowsTextTitleIconAndButtons()
    {
        QtDialogs d;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        whenBoxOpen([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            // Presses No while the message below names Yes as its default, so the expected answer
            // can only come from the click.
            box->button(QMessageBox::No)->click();
        });
        const MsgResult r = d.message(nullptr, {QString::fromUtf8("确定删除？"), QString::fromUtf8("警告"),
                                                MsgIcon::Exclamation, MsgButtons::YesNoCancel, MsgResult::Yes});
        QCOMPARE(r, MsgResult::No);
        QCOMPARE(title, QString::fromUtf8("警告"));
        QCOMPARE(text, QString::fromUtf8("确定删除？"));
        // MsgIcon::Exclamation is shown as Qt's Warning icon.
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }

    // A message's detail is behind the box's own "显示详细信息" button; a message
    // without one has no such button.
    void detailShownOnRequest_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::newRow("with detail") << QString::fromUtf8("第一项\n第二项");
        QTest::newRow("without") << QString();
    }
    void detailShownOnRequest()
    {
        QFETCH(QString, detail);
        QtDialogs d;
        QString shown;
        // Stays at -1 if the action never ran, which differs from 0, the valid count for a message
        // without detail.
        int actions = -1;
        whenBoxOpen([&](QMessageBox *box) {
            shown = box->detailedText();
            actions = 0;
            // Qt gives its details button the ActionRole, while Ok has the AcceptRole, so this
            // counts the details button alone.
            for (QAbstractButton *b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::ActionRole)
                    ++actions;
            box->button(QMessageBox::Ok)->click();
        });
        // No buttons are named here: the defaults of Message must offer Ok, which the action
        // presses.
        Message m{QString::fromUtf8("有 2 项不可用"), QString::fromUtf8("申通快递"), MsgIcon::Exclamation};
        m.detail = detail;
        QCOMPARE(d.message(nullptr, m), MsgResult::Ok);
        QCOMPARE(shown, detail);
        QCOMPARE(actions, detail.isEmpty() ? 0 : 1);
    }

    void enterAnswersTheDefaultButton_data()
    {
        // Both enums travel as int and are cast back when the message is built.
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("def");
        // In the first two rows the default is the declining button, so a box that took Enter as
        // plain acceptance would fail.
        QTest::newRow("Yes/No, No") << int(MsgButtons::YesNo) << int(MsgResult::No);
        QTest::newRow("OK/Cancel, Cancel") << int(MsgButtons::OkCancel) << int(MsgResult::Cancel);
        QTest::newRow("OK") << int(MsgButtons::Ok) << int(MsgResult::Ok);
    }
    void enterAnswersTheDefaultButton()
    {
        QFETCH(int, buttons);
        QFETCH(int, def);
        QtDialogs d;
        // The key goes to the box, not to a button, so the box itself has to find its default.
        whenBoxOpen([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); });
        QCOMPARE(d.message(nullptr, {"?", "t", MsgIcon::Question, MsgButtons(buttons), MsgResult(def)}), MsgResult(def));
    }

    // A question with buttons of its own: each caption answers its own index,
    // Enter the default, Escape the escape button; left to right as given.
    void choiceAnswersByButton_data()
    {
        QTest::addColumn<QString>("press"); // a caption, or "Enter" / "Escape"
        QTest::addColumn<int>("answer");
        // The answer is the caption's index in the list below: this one is the fourth, hence 3.
        QTest::newRow("a button") << QString::fromUtf8("以后都打印") << 3;
        QTest::newRow("Enter") << "Enter" << 0;
        QTest::newRow("Escape") << "Escape" << 4;
    }
    void choiceAnswersByButton()
    {
        QFETCH(QString, press);
        QFETCH(int, answer);
        const QStringList captions = {QString::fromUtf8("跳过这一个"), QString::fromUtf8("仍然打印"),
                                      QString::fromUtf8("以后都跳过"), QString::fromUtf8("以后都打印"),
                                      QString::fromUtf8("停止打印")};
        QtDialogs d;
        QStringList leftToRight;
        whenBoxOpen([&](QMessageBox *box) {
            QList<QAbstractButton *> shown = box->buttons();
            // The order of buttons() need not be the order on screen, so the buttons are sorted by
            // their x position, which is set by the time the open box runs this action.
            std::stable_sort(shown.begin(), shown.end(),
                      [](QAbstractButton *a, QAbstractButton *b) { return a->x() < b->x(); });
            for (QAbstractButton *b : shown)
                leftToRight << b->text();
            if (press == QLatin1String("Enter") || press == QLatin1String("Escape"))
                QTest::keyClick(box, press == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);
            else
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == press)
                        b->click();
        });
        // The last two values are indexes into captions: 0 is the default that Enter answers, 4
        // the one that Escape answers.
        const int chosen = d.choose(nullptr, {QString::fromUtf8("跳过、打印还是停止？"), QString::fromUtf8("打印"),
                                              MsgIcon::Exclamation, captions, 0, 4});
        QCOMPARE(chosen, answer);
        QCOMPARE(leftToRight, captions);
    }

    // No action is queued here, so a dialog that did open would hold the test. The call has to
    // return true without an answer from anyone.
    void printDialogOfAnotherPrinterAsksNothing()
    {
        QtDialogs d;
        RecordingPrinter p;
        QVERIFY(d.printDialog(nullptr, p));
    }

    void shellRefusesAllButWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("no scheme") << "www.example.com";
        // Starts with a web scheme, yet must be refused: looking at the scheme alone would let it
        // through.
        QTest::newRow("shell text") << "http://x; rm -rf /";
        QTest::newRow("javascript") << "javascript:alert(1)";
        QTest::newRow("empty") << "";
    }
    void shellRefusesAllButWebAddresses()
    {
        QFETCH(QString, address);
        DesktopShell s;
        QVERIFY(!s.openWebAddress(address));
    }

    // The only candidate program does not exist, so the call must report failure rather than claim
    // a start.
    void noCalculatorInstalled()
    {
        DesktopShell s;
        QVERIFY(!s.startCalculator({"no-such-calculator-program"}));
    }
};

QTEST_MAIN(TestQtDialogs)
#include "test_qtdialogs.moc"

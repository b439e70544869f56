#include "platform/desktopshell.h"
#include "platform/qtdialogs.h"
#include "platform/testing/testplatform.h"
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace mq;

namespace {

// Acts on the message box once it is open.
void whenBoxOpen(std::function<void(QMessageBox *)> act)
{
    QTimer::singleShot(0, [act] {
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
            box->button(QMessageBox::No)->click();
        });
        const MsgResult r = d.message(nullptr, {QString::fromUtf8("确定删除？"), QString::fromUtf8("警告"),
                                                MsgIcon::Exclamation, MsgButtons::YesNoCancel, MsgResult::Yes});
        QCOMPARE(r, MsgResult::No);
        QCOMPARE(title, QString::fromUtf8("警告"));
        QCOMPARE(text, QString::fromUtf8("确定删除？"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }

    void enterAnswersTheDefaultButton_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("def");
        QTest::newRow("Yes/No, No") << int(MsgButtons::YesNo) << int(MsgResult::No);
        QTest::newRow("OK/Cancel, Cancel") << int(MsgButtons::OkCancel) << int(MsgResult::Cancel);
        QTest::newRow("OK") << int(MsgButtons::Ok) << int(MsgResult::Ok);
    }
    void enterAnswersTheDefaultButton()
    {
        QFETCH(int, buttons);
        QFETCH(int, def);
        QtDialogs d;
        whenBoxOpen([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); });
        QCOMPARE(d.message(nullptr, {"?", "t", MsgIcon::Question, MsgButtons(buttons), MsgResult(def)}), MsgResult(def));
    }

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

    void noCalculatorInstalled()
    {
        DesktopShell s;
        QVERIFY(!s.startCalculator({"no-such-calculator-program"}));
    }
};

QTEST_MAIN(TestQtDialogs)
#include "test_qtdialogs.moc"

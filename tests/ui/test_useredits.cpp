#include "support/windows/windowfixture.h"
#include "ui/controls.h"
#include <QLineEdit>
#include <QTest>

using namespace mq;
using namespace mq::test;

namespace {

using namespace ctl;

const ControlSpec kControls[] = {
    box("Text1", 240, 240, 1815),  box("Text2", 240, 660, 1815),  box("Text3", 240, 1080, 615),
    box("Text4", 960, 1080, 615),  box("Text5", 1680, 1080, 615), hiddenBox("Text6"),
};

// A window of boxes; Text1 is copied into Text2 on every change, as a window's
// mirror copies a line.
class EditsWindow : public FormWindow {
public:
    explicit EditsWindow(Platform &p) : FormWindow(p, "editsform", QStringLiteral("输入窗口"), 3000, 1800)
    {
        build(kControls);
        connect(box(QStringLiteral("Text1")), &QLineEdit::textChanged, this,
                [this](const QString &t) { setText(QStringLiteral("Text2"), t); });
    }
};

const QString kTyped = QStringLiteral("typed");
const QString kStep = QStringLiteral("step");

} // namespace

// What the user typed into a window's boxes, and what a refreshing step run
// through UserEdits::keep() leaves of it.
class TestUserEdits : public WindowTest {
    Q_OBJECT

public:
    TestUserEdits() : WindowTest(noRecords) {}

private:
    std::unique_ptr<EditsWindow> win;

    // A step that writes `text` into every box.
    void stepWriting(const QString &text)
    {
        win->userEdits().keep([&] {
            for (const char *b : {"Text1", "Text2", "Text3", "Text4", "Text5"})
                win->setText(QString::fromLatin1(b), text);
        });
    }

private slots:
    void init()
    {
        WindowTest::init();
        win = std::make_unique<EditsWindow>(*p);
        win->show();
        QVERIFY(QTest::qWaitForWindowExposed(win.get()));
    }
    void cleanup()
    {
        win.reset();
        WindowTest::cleanup();
    }

    // A typed box holds its text through every step and every print, until code
    // writes another text into it (a customer chosen fills it anew) outside a step.
    void codeWritingAnotherTextEndsTheTyping_data()
    {
        QTest::addColumn<QString>("written"); // by code after the typing (empty: nothing)
        QTest::addColumn<bool>("inAStep");    // written within a step run by keep()
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QString>("after");
        QTest::newRow("nothing written") << "" << false << false << kTyped;
        QTest::newRow("nothing written, printed") << "" << false << true << kTyped;
        QTest::newRow("another text written") << "from the records" << false << false << kStep;
        QTest::newRow("another text written, printed") << "from the records" << false << true << kStep;
        QTest::newRow("the same text written") << kTyped << false << false << kTyped;
        QTest::newRow("another text written in a step") << "from the records" << true << false << kTyped;
    }
    void codeWritingAnotherTextEndsTheTyping()
    {
        QFETCH(QString, written);
        QFETCH(bool, inAStep);
        QFETCH(bool, printed);
        QFETCH(QString, after);
        const QString name = QStringLiteral("Text3");
        type(*win, name, kTyped);
        QVERIFY(win->userEdits().typed(name));
        if (printed)
            win->notePrinted();
        if (!written.isEmpty()) {
            if (inAStep)
                win->userEdits().keep([&] { win->setText(name, written); });
            else
                win->setText(name, written);
        }
        QCOMPARE(win->userEdits().typed(name), after == kTyped);
        stepWriting(kStep);
        QCOMPARE(win->text(name), after);
        stepWriting(kStep);
        QCOMPARE(win->text(name), after);
    }

    // A text copied from a typed box into another is no typing: after a step the
    // copy holds what the step wrote there, unless the user typed into it too.
    void aCopyIsNoTyping_data()
    {
        QTest::addColumn<bool>("copyTyped");
        QTest::newRow("only the first typed") << false;
        QTest::newRow("the copy typed over") << true;
    }
    void aCopyIsNoTyping()
    {
        QFETCH(bool, copyTyped);
        type(*win, QStringLiteral("Text1"), QStringLiteral("XQ9"));
        QCOMPARE(win->text(QStringLiteral("Text2")), QStringLiteral("XQ9"));
        QVERIFY(!win->userEdits().typed(QStringLiteral("Text2")));
        if (copyTyped)
            type(*win, QStringLiteral("Text2"), QStringLiteral("QQ1"));
        win->userEdits().keep([&] {
            win->setText(QStringLiteral("Text1"), QStringLiteral("origin"));
            win->setText(QStringLiteral("Text2"), QStringLiteral("its own"));
        });
        QCOMPARE(win->text(QStringLiteral("Text1")), QStringLiteral("XQ9"));
        QCOMPARE(win->text(QStringLiteral("Text2")), copyTyped ? QStringLiteral("QQ1") : QStringLiteral("its own"));
    }

    // Boxes that are one value are kept all where any was typed (also the text it
    // held), and follow the step all otherwise; other boxes are not held with them.
    void boxesOfOneValueAreKeptTogether_data()
    {
        QTest::addColumn<QString>("typedBox"); // empty: none
        QTest::newRow("none typed") << "";
        QTest::newRow("the first typed") << "Text3";
        QTest::newRow("the last typed, as it was") << "Text5";
        QTest::newRow("a box beside them typed") << "Text1";
    }
    void boxesOfOneValueAreKeptTogether()
    {
        QFETCH(QString, typedBox);
        const QStringList date{"Text3", "Text4", "Text5"};
        win->userEdits().together(date);
        win->userEdits().together(date); // named again at every write: one group still
        const QStringList shown{"2026", "12", "31"};
        for (qsizetype i = 0; i < date.size(); ++i)
            win->setText(date[i], shown[i]);
        if (!typedBox.isEmpty())
            type(*win, typedBox, win->text(typedBox));
        const QStringList next{"2027", "1", "1"};
        win->userEdits().keep([&] {
            for (qsizetype i = 0; i < date.size(); ++i)
                win->setText(date[i], next[i]);
        });
        const bool kept = date.contains(typedBox);
        QStringList after;
        for (const QString &b : date)
            after << win->text(b);
        QCOMPARE(after, kept ? shown : next);
    }
};

QTEST_MAIN(TestUserEdits)
#include "test_useredits.moc"

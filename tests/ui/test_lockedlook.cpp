#include "support/windows/windowfixture.h"
#include "ui/controls.h"
#include "ui/lockedlook.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace mq;
using namespace mq::test;

namespace {

using namespace ctl;

const ControlSpec kControls[] = {
    box("Text1", 240, 240, 1815),
    {Kind::TextBox, "Text2", {}, 240, 660, 1815, 315, nullptr, nullptr, 0, Blue},
    {Kind::TextBox, "Text3", {}, 240, 1080, 1815, 315, nullptr, nullptr, 0, AlignRight},
    {Kind::Combo, "Combo1", QStringLiteral("9|10.5|12"), 240, 1500, 1215, 315},
};

class LookWindow : public FormWindow {
public:
    LookWindow(Platform &p, QWidget *parent) : FormWindow(p, "lookform", QStringLiteral("锁定外观"), 3000, 2400, parent)
    {
        build(kControls);
    }
};

void registerLookWindow(WindowRegistry &r)
{
    r.add<LookWindow>(QStringLiteral("lookform"));
}

// The read-only ground as the desktop's settings dialogs draw it: the palette's
// disabled base, which the style the tests run in draws unlike the white of a box
// that takes typing.
QColor readOnlyGround(const QWidget *w)
{
    return QApplication::palette(w).color(QPalette::Disabled, QPalette::Base);
}

// The colour of the box's ground on a screenshot of it, at a point well inside
// its frame on the side away from its text.
QColor groundOnScreen(QWidget *w, bool textOnTheRight = false)
{
    const QImage shot = w->grab().toImage();
    const QPoint inside(textOnTheRight ? 5 : shot.width() - 6, shot.height() / 2);
    return shot.pixelColor(inside);
}

} // namespace

class TestLockedLook : public WindowTest {
    Q_OBJECT

public:
    TestLockedLook() : WindowTest(noRecords, registerLookWindow) {}

private slots:
    void init()
    {
        WindowTest::init();
        open("lookform");
        w->setText("Text1", "12.5");
        w->setText("Text2", "-3");
        w->setText("Text3", "0.5");
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    // A locked box is drawn on the read-only ground (not white like a box that
    // takes typing), keeps its text and its colour, can be selected and copied,
    // takes no typing; unlocked, it looks and acts as before.
    void lockedBoxLooksReadOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("textOnTheRight");
        QTest::newRow("plain box") << "Text1" << false;
        QTest::newRow("blue box") << "Text2" << false;
        QTest::newRow("right-aligned box") << "Text3" << true;
    }
    void lockedBoxLooksReadOnly()
    {
        QFETCH(QString, name);
        QFETCH(bool, textOnTheRight);
        QLineEdit *b = w->box(name);
        const QString text = b->text();
        const QColor textColour = b->palette().color(QPalette::Text);
        const QColor open = groundOnScreen(b, textOnTheRight);

        setBoxLocked(b, true);
        const QColor locked = groundOnScreen(b, textOnTheRight);
        QVERIFY2(locked != open, qPrintable(locked.name()));
        QCOMPARE(locked, readOnlyGround(b));
        QCOMPARE(b->palette().color(QPalette::Text), textColour);
        QVERIFY(b->isEnabled());
        QVERIFY(b->focusPolicy() != Qt::NoFocus);

        // Readable and copyable, but typing changes nothing.
        b->setFocus();
        QTest::keyClicks(b, "9");
        QCOMPARE(b->text(), text);
        b->selectAll();
        QCOMPARE(b->selectedText(), text);
        QApplication::clipboard()->clear();
        QTest::keySequence(b, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), text);

        // Locking twice changes nothing; unlocking gives the box back its look.
        setBoxLocked(b, true);
        QCOMPARE(groundOnScreen(b, textOnTheRight), locked);
        setBoxLocked(b, false);
        QCOMPARE(groundOnScreen(b, textOnTheRight), open);
        QCOMPARE(b->palette().color(QPalette::Text), textColour);
        type(*w, name, "7");
        QCOMPARE(b->text(), QString("7"));
    }

    // The ground comes from the window's own palette: its disabled base where that
    // differs from the ordinary base, else (a style that draws disabled boxes on the
    // ordinary base) its window colour. The colours here are all different, so the
    // role the box took shows on the screen.
    void lockedGroundIsTheRoleOfTheWindowsPalette_data()
    {
        QTest::addColumn<QColor>("disabledBase");
        QTest::addColumn<QColor>("expected");
        const QColor window(200, 220, 240);
        QTest::newRow("own disabled base") << QColor(230, 230, 200) << QColor(230, 230, 200);
        QTest::newRow("disabled base is the ordinary base") << QColor(Qt::white) << window;
    }
    void lockedGroundIsTheRoleOfTheWindowsPalette()
    {
        QFETCH(QColor, disabledBase);
        QFETCH(QColor, expected);
        QPalette palette = w->palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            palette.setColor(g, QPalette::Base, Qt::white);
        palette.setColor(QPalette::Disabled, QPalette::Base, disabledBase);
        palette.setColor(QPalette::Window, QColor(200, 220, 240));
        w->setPalette(palette);
        QLineEdit *b = w->box("Text1");
        QCOMPARE(groundOnScreen(b), QColor(Qt::white));

        setBoxLocked(b, true);
        QCOMPARE(groundOnScreen(b), expected);
        QCOMPARE(b->palette().color(QPalette::Active, QPalette::Base), expected);
        QCOMPARE(b->palette().color(QPalette::Inactive, QPalette::Base), expected);
        setBoxLocked(b, false);
        QCOMPARE(groundOnScreen(b), QColor(Qt::white));
    }

    // A size combo that takes typing is disabled while locked: it shows the
    // disabled ground, not the white of one that takes typing.
    void disabledComboLooksDisabled()
    {
        auto *c = qobject_cast<QComboBox *>(w->control("Combo1"));
        QVERIFY(c);
        c->setEditable(true);
        c->setCurrentText("10.5");
        // A point of the typing field, away from the text and the arrow.
        const auto field = [c] {
            const QImage shot = c->grab().toImage();
            return shot.pixelColor(c->lineEdit()->geometry().right() - 3, shot.height() / 2);
        };
        const QColor open = field();
        c->setEnabled(false);
        const QColor locked = field();
        QVERIFY2(locked != open, qPrintable(locked.name()));
        QCOMPARE(locked, QApplication::palette(c).color(QPalette::Disabled, QPalette::Base));
    }
};

QTEST_MAIN(TestLockedLook)
#include "test_lockedlook.moc"

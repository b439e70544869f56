#include "records/database.h"
#include "platform/testing/testplatform.h"
#include "program/programwindows.h"
#include "support/windows/windowfixture.h"
#include "support/windowtest.h"
#include "ui/captionfit.h"
#include "ui/formwindow.h"
#include "ui/windowregistry.h"
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <memory>

using namespace mq;
using namespace mq::test;

namespace {

// The controls the window's tables made (named and reachable by name), not the
// parts of a grid, a tab strip or a combo.
QList<QWidget *> tableControls(FormWindow &w)
{
    QList<QWidget *> controls;
    for (QWidget *c : w.findChildren<QWidget *>())
        if (!c->objectName().isEmpty() && w.control(c->objectName()) == c)
            controls << c;
    return controls;
}

// Brings forward the tab page that holds `c`, so that it is drawn.
void bringForward(QWidget *c)
{
    for (QWidget *page = c; page; page = page->parentWidget()) {
        QWidget *stack = page->parentWidget();
        if (auto *tabs = qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr))
            tabs->setCurrentWidget(page);
    }
}

// The read-only ground of the desktop's own dialogs: the palette's disabled base,
// which the style the tests run in draws unlike the white of a box that takes
// typing.
QColor readOnlyGround(const QWidget *w)
{
    return QApplication::palette(w).color(QPalette::Disabled, QPalette::Base);
}

// The ground of a box (or of a combo's typing field) on a screenshot, well inside
// its frame on the side away from its text.
QColor groundOnScreen(QWidget *w)
{
    const QImage shot = w->grab().toImage();
    if (auto *c = qobject_cast<QComboBox *>(w); c && c->lineEdit())
        return shot.pixelColor(c->lineEdit()->geometry().right() - 3, shot.height() / 2);
    auto *e = qobject_cast<QLineEdit *>(w);
    const bool textOnTheRight = e && (e->alignment() & Qt::AlignRight);
    return shot.pixelColor(textOnTheRight ? 5 : shot.width() - 6, shot.height() / 2);
}

// Where a control draws its caption: from its left (a right-aligned label: up to
// its right) as wide as the caption, for the whole height of the control.
QRect captionArea(const QWidget *c)
{
    const QFontMetrics fm(c->font());
    int width = 0;
    if (auto *l = qobject_cast<const QLabel *>(c)) {
        if (l->textFormat() != Qt::PlainText)
            return {};
        for (const QString &line : l->text().split(QLatin1Char('\n')))
            width = std::max(width, fm.horizontalAdvance(line));
        width = std::min(width, l->contentsRect().width()); // a wrapped label keeps to its width
        const QRect g = l->geometry();
        return (l->alignment() & Qt::AlignRight) ? QRect(g.right() + 1 - width, g.top(), width, g.height())
                                                 : QRect(g.left(), g.top(), width, g.height());
    }
    auto *b = qobject_cast<const QAbstractButton *>(c);
    if (!b || b->text().isEmpty())
        return {};
    const QRect room = captionRoom(b);
    width = fm.size(Qt::TextShowMnemonic, b->text()).width();
    if (qobject_cast<const QPushButton *>(b)) // the caption in the middle of the button
        return QRect(b->x() + room.center().x() - width / 2, b->y(), width, b->height());
    return QRect(b->x(), b->y(), room.left() + width, b->height());
}

// Captions that run under a neighbour in the control tables as they stand, until
// their tables give them room: the table itself places a control over part of the
// caption. Each row: the window, the control whose caption is covered, the control
// drawn over it. A window shows exactly these, no more and no fewer.
struct CoveredCaption {
    const char *form;
    const char *caption;
    const char *over;
};
const CoveredCaption kCoveredCaptions[] = {
    {"dhl", "Command4", "DataGrid1"},
    {"gnkdbg", "Label3", "DataGrid1"},
    {"gnkdbg", "Label8", "Check3"},
    {"gnkdbg", "Label8", "Check4"},
    {"gnptbg", "Label3", "DataGrid1"},
    {"gnptbg", "Label8", "Check3"},
    {"gnptbg", "Label8", "Check4"},
    {"bqdy", "Label5", "Frame1"},
    {"bsky", "Label8", "Text26"},
    {"flsd", "Option4", "Text14"},
    {"lykd", "Option4", "Text26"},
    {"qykd", "Label30", "DataGrid1"},
    {"qykd", "Label8", "Text26"},
    {"wsbgjjy", "Option4", "Text26"},
    {"ydky", "Command10", "DataGrid1"},
    {"ydky", "Label1", "Text26"},
    {"ydky", "Label11", "Command10"},
    {"ydky", "Label11", "Command5"},
    {"ydky", "Label12", "Command1"},
    {"ydky", "Label12", "Command5"},
    {"ydky2", "Command10", "DataGrid1"},
    {"ydky2", "Label1", "Text26"},
    {"ydky2", "Label11", "Command10"},
    {"ydky2", "Label11", "Command5"},
    {"ydky2", "Label12", "Command1"},
    {"ydky2", "Label12", "Command5"},
    {"zjsdsyd", "Check1", "Text90"},
    {"zjsdsyd", "Check2", "Text91"},
    {"zjsdsyd", "Check3", "Text92"},
    {"zjsdsyd", "Check4", "Text93"},
    {"zjsdsyd", "Option7", "Text14"},
    {"zjsdsyd", "Option8", "Text20"},
};

QString coveredPair(const QString &caption, const QString &over)
{
    return caption + QLatin1String(" under ") + over;
}

// The covered captions the table knows in `form`, sorted.
QStringList knownCovered(const QString &form)
{
    QStringList known;
    for (const CoveredCaption &c : kCoveredCaptions)
        if (form == QLatin1String(c.form))
            known << coveredPair(QLatin1String(c.caption), QLatin1String(c.over));
    known.sort();
    return known;
}

QPushButton *buttonCaptioned(FormWindow &w, const QString &caption)
{
    for (QPushButton *b : w.findChildren<QPushButton *>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

} // namespace

class TestWindowLooks : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;

private slots:
    void init() { p = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        Database::closeAll();
        p.reset();
    }

    // No caption of any window is cut: every label, check box, option button and
    // button shows its whole caption in its face, also a caption the window
    // writes when it opens (the carrier's web address).
    void noCaptionIsCut_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString &form : everyWindow().forms())
            QTest::newRow(qPrintable(form)) << form;
    }
    void noCaptionIsCut()
    {
        QFETCH(QString, form);
        std::unique_ptr<FormWindow> w = openWindow(*p, form);
        if (!w)
            QSKIP("not a window of the form framework");
        QStringList cut;
        for (QWidget *c : tableControls(*w))
            if (const QString why = cutCaption(c); !why.isEmpty())
                cut << why;
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }

    // No caption runs under a neighbour: the part of a label, check box, option
    // button or button its caption takes is clear of the controls drawn over it
    // (a control grown to its caption may reach a box beside it).
    void noCaptionIsCovered_data() { noCaptionIsCut_data(); }
    void noCaptionIsCovered()
    {
        QFETCH(QString, form);
        std::unique_ptr<FormWindow> w = openWindow(*p, form);
        const QStringList known = knownCovered(form);
        if (!w) {
            QVERIFY2(known.isEmpty(), qPrintable(form + " is no window of the form framework"));
            QSKIP("not a window of the form framework");
        }
        QStringList covered;
        for (QWidget *c : tableControls(*w)) {
            if (c->isHidden() || (!qobject_cast<QLabel *>(c) && !qobject_cast<QAbstractButton *>(c)))
                continue;
            const QRect caption = captionArea(c);
            if (caption.isEmpty())
                continue;
            // What is drawn over it: the controls made after it on the same parent.
            const QObjectList &siblings = c->parentWidget()->children();
            for (qsizetype i = siblings.indexOf(c) + 1; i < siblings.size(); ++i)
                if (auto *o = qobject_cast<QWidget *>(siblings[i]);
                    o && !o->isHidden() && w->control(o->objectName()) == o && !qobject_cast<QLabel *>(o) &&
                    (o->geometry() & caption).width() > 1) // controls a table sets side by side may share a pixel
                    covered << coveredPair(c->objectName(), o->objectName());
        }
        covered.sort();
        covered.removeDuplicates();
        QStringList unknown, gone;
        for (const QString &pair : covered)
            if (!known.contains(pair))
                unknown << pair;
        for (const QString &pair : known)
            if (!covered.contains(pair))
                gone << pair;
        QVERIFY2(unknown.isEmpty() && gone.isEmpty(),
                 qPrintable("covered: " + unknown.join(QLatin1String("; ")) +
                            "; in the table, no longer covered: " + gone.join(QLatin1String("; "))));
    }

    // Every row of the table of covered captions names a window of the program
    // and two of its controls, and no row stands twice.
    void coveredCaptionsNameControlsOfTheirWindows()
    {
        const QStringList forms = everyWindow().forms();
        QSet<QString> rows;
        for (const CoveredCaption &c : kCoveredCaptions) {
            const QString form = QLatin1String(c.form);
            const QString row =
                form + QLatin1String(": ") + coveredPair(QLatin1String(c.caption), QLatin1String(c.over));
            QVERIFY2(!rows.contains(row), qPrintable(row + " twice"));
            rows.insert(row);
            QVERIFY2(forms.contains(form), qPrintable(row));
            std::unique_ptr<FormWindow> w = openWindow(*p, form);
            QVERIFY2(w, qPrintable(row));
            QVERIFY2(w->control(QLatin1String(c.caption)), qPrintable(row));
            QVERIFY2(w->control(QLatin1String(c.over)), qPrintable(row));
        }
    }

    // The payment options are told as radio buttons, and choosing one takes the
    // dot from the others of the payment choice; so for every option of these
    // windows.
    void paymentOptionsAreRadioButtons_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("payment");
        QTest::newRow("xfhsd") << "xfhsd" << QStringList{"Option5", "Option6", "Option7"};
        QTest::newRow("qykd") << "qykd" << QStringList{"Option1", "Option2", "Option3"};
        QTest::newRow("zjs") << "zjs" << QStringList{"Option8", "Option7", "Option9"};
        QTest::newRow("zjsdsyd") << "zjsdsyd" << QStringList{"Option8", "Option7"};
        QTest::newRow("wsbgjjy") << "wsbgjjy" << QStringList{"Option1", "Option2"};
    }
    void paymentOptionsAreRadioButtons()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, payment);
        std::unique_ptr<FormWindow> w = openWindow(*p, form);
        QVERIFY(w);
        const QList<QRadioButton *> options = w->findChildren<QRadioButton *>();
        QVERIFY(!options.isEmpty());
        for (QRadioButton *o : options) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(o);
            QVERIFY(a);
            QVERIFY2(a->role() == QAccessible::RadioButton, qPrintable(o->objectName()));
            QCOMPARE(bool(a->state().checked), o->isChecked());
        }
        // The options outside the payment choice keep their dots.
        QHash<QString, bool> others;
        for (QRadioButton *o : options)
            if (!payment.contains(o->objectName()))
                others.insert(o->objectName(), o->isChecked());
        for (const QString &chosen : payment) {
            QAbstractButton *b = w->toggle(chosen);
            QVERIFY(b);
            bringForward(b);
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
            for (const QString &o : payment)
                QVERIFY2(w->toggle(o)->isChecked() == (o == chosen), qPrintable(chosen + " chosen, " + o));
            for (auto it = others.cbegin(); it != others.cend(); ++it)
                QCOMPARE(w->toggle(it.key())->isChecked(), it.value());
        }
    }

    // In every editor that locks ("修改(&M)" or "修改" unlocks it), a locked box is drawn on
    // the read-only ground and a locked size combo is drawn disabled, both unlike
    // the white of what takes typing; the locked text can be selected and copied.
    void lockedEditorsLookLocked_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("unlockCaption");
        const QString modify = QStringLiteral("修改(&M)");
        QTest::newRow("offsets of the STO window") << "stkd" << modify;
        QTest::newRow("offsets of the SF window") << "sfkd" << modify;
        QTest::newRow("envelope settings") << "fivetolm" << QStringLiteral("修改");
        QTest::newRow("table layout of 通用快递") << "tytolmgn" << modify;
        QTest::newRow("print adjustment") << "dyjsz" << modify;
    }
    void lockedEditorsLookLocked()
    {
        QFETCH(QString, form);
        QFETCH(QString, unlockCaption);
        std::unique_ptr<FormWindow> w = openWindow(*p, form);
        QVERIFY(w);
        QPushButton *unlock = buttonCaptioned(*w, unlockCaption);
        QVERIFY(unlock);
        bringForward(unlock);

        // What is locked now, and how it looks.
        QHash<QWidget *, QColor> lockedLook;
        for (QLineEdit *b : w->findChildren<QLineEdit *>())
            if (b->isReadOnly() && !b->isHidden() && w->control(b->objectName()) == b)
                lockedLook.insert(b, groundOnScreen(b));
        for (QComboBox *c : w->findChildren<QComboBox *>())
            if (!c->isEnabled() && c->isEditable())
                lockedLook.insert(c, groundOnScreen(c));

        click(*w, unlock->objectName());
        int editors = 0, combos = 0;
        for (auto it = lockedLook.cbegin(); it != lockedLook.cend(); ++it) {
            QWidget *c = it.key();
            auto *box = qobject_cast<QLineEdit *>(c);
            const bool unlocked = box ? !box->isReadOnly() : c->isEnabled();
            if (!unlocked)
                continue; // read-only for another reason (a box filled from the records)
            const QColor open = groundOnScreen(c);
            QVERIFY2(it.value() != open, qPrintable(c->objectName() + " " + open.name()));
            if (box) {
                ++editors;
                QCOMPARE(it.value(), readOnlyGround(c));
            } else {
                ++combos;
                QCOMPARE(it.value(), QApplication::palette(c).color(QPalette::Disabled, QPalette::Base));
            }
        }
        QVERIFY2(editors > 0, "no box was unlocked");
        qInfo("%s: %d boxes and %d size combos unlocked", qPrintable(form), editors, combos);
    }

    // A box locked again by a save still gives its text to the clipboard, and
    // takes no typing.
    void lockedTextCanBeCopied()
    {
        std::unique_ptr<FormWindow> w = openWindow(*p, "stkd");
        QVERIFY(w);
        QPushButton *unlock = buttonCaptioned(*w, QStringLiteral("修改(&M)"));
        QVERIFY(unlock);
        bringForward(unlock);
        QList<QLineEdit *> locked;
        for (QLineEdit *b : w->findChildren<QLineEdit *>())
            if (b->isReadOnly() && !b->isHidden() && w->control(b->objectName()) == b)
                locked << b;
        click(*w, unlock->objectName());
        QLineEdit *editor = nullptr;
        for (QLineEdit *b : locked)
            if (!editor && !b->isReadOnly())
                editor = b;
        QVERIFY(editor);
        type(*w, editor->objectName(), "12.5");
        QPushButton *save = buttonCaptioned(*w, QStringLiteral("保存(&S)"));
        QVERIFY(save);
        click(*w, save->objectName());
        QVERIFY(editor->isReadOnly());
        QCOMPARE(groundOnScreen(editor), readOnlyGround(editor));

        const QString shown = editor->text();
        QVERIFY(!shown.isEmpty());
        editor->setFocus();
        QTest::keyClicks(editor, "9");
        QCOMPARE(editor->text(), shown);
        editor->selectAll();
        QApplication::clipboard()->clear();
        QTest::keySequence(editor, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), shown);
    }
};

QTEST_MAIN(TestWindowLooks)
#include "test_window_looks.moc"

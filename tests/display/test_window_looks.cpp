#include "records/database.h"
#include "platform/outlinefaces.h"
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
#include <QFontInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <memory>
#include <span>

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

// The tab page a control stands on, or the window: the controls of two pages are
// never shown together.
QWidget *pageOf(QWidget *c, FormWindow &w)
{
    for (QWidget *p = c; p && p != &w; p = p->parentWidget())
        if (QWidget *stack = p->parentWidget();
            qobject_cast<QStackedWidget *>(stack) && qobject_cast<QTabWidget *>(stack->parentWidget()))
            return p;
    return &w;
}

// What of `page` shows: the window, or the room its tab strip gives its pages
// (a page behind another keeps a size of its own).
QRect pageRoom(QWidget *page, FormWindow &w)
{
    return page == &w ? w.rect() : page->parentWidget()->rect();
}

// Whether `c` shows while its page is in front: neither it nor a frame it stands
// in is hidden.
bool shownOnItsPage(QWidget *c, QWidget *page)
{
    for (QWidget *p = c; p && p != page; p = p->parentWidget())
        if (p->isHidden())
            return false;
    return true;
}

// Where a control draws its text as its font lays it out, in the coordinates of
// its page and within the control: a label's lines as it wraps and aligns them, a
// check box's or option button's caption beside its mark, a button's in its
// middle. Empty for a control without text.
QRect drawnText(QWidget *c, QWidget *page)
{
    const QFontMetrics fm(c->font());
    QRect text;
    if (auto *l = qobject_cast<QLabel *>(c)) {
        if (l->text().isEmpty() || l->textFormat() != Qt::PlainText)
            return {};
        const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
        text = fm.boundingRect(l->contentsRect(), flags, l->text());
    } else if (auto *b = qobject_cast<QAbstractButton *>(c); b && !b->text().isEmpty()) {
        const int align = qobject_cast<QPushButton *>(b) ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
        text = fm.boundingRect(captionRoom(b), align | Qt::TextShowMnemonic, b->text());
    }
    text &= c->rect();
    return text.isEmpty() ? QRect() : text.translated(c->mapTo(page, QPoint(0, 0)));
}

// Two controls of a window that its control table, as it stands, places one over
// the other: the window, the control whose text it is, the other control.
struct KnownPair {
    const char *form;
    const char *text;
    const char *other;
};

// Captions that run under a neighbour in the control tables as they stand, until
// their tables give them room: the table itself places a control over part of the
// caption. Each row: the window, the control whose caption is covered, the control
// drawn over it. A window shows exactly these, no more and no fewer.
const KnownPair kCoveredCaptions[] = {
    {"dhl", "Command4", "DataGrid1"},
    {"gnkdbg", "Label3", "DataGrid1"},
    {"gnkdbg", "Label8", "Check3"},
    {"gnkdbg", "Label8", "Check4"},
    {"gnptbg", "Label3", "DataGrid1"},
    {"gnptbg", "Label8", "Check3"},
    {"gnptbg", "Label8", "Check4"},
    {"bqdy", "Label5", "Frame1"},
    {"bsky", "Label8", "Text26"},
    {"qykd", "Label30", "DataGrid1"},
    {"qykd", "Label8", "Text26"},
    {"ydky", "Command10", "DataGrid1"},
    {"ydky", "Label11", "Command10"},
    {"ydky", "Label11", "Command5"},
    {"ydky", "Label12", "Command1"},
    {"ydky", "Label12", "Command5"},
    {"ydky2", "Command10", "DataGrid1"},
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

// Texts that the control tables as they stand draw over a box, or a box over
// them. Each row: the window, the control whose text it is, the box. A window
// shows exactly these, no more and no fewer.
// No window lays text over a box: the table is empty.
const std::span<const KnownPair> kTextsOverBoxes;

// A pair as the tests name it: "Label8 under Text26", "Label1 over Text26".
QString pairName(const QString &text, const char *how, const QString &other)
{
    return text + QLatin1Char(' ') + QLatin1String(how) + QLatin1Char(' ') + other;
}

// The pairs of `table` in `form`, sorted.
QStringList knownPairs(std::span<const KnownPair> table, const QString &form, const char *how)
{
    QStringList known;
    for (const KnownPair &k : table)
        if (form == QLatin1String(k.form))
            known << pairName(QLatin1String(k.text), how, QLatin1String(k.other));
    known.sort();
    return known;
}

// What `found` and `known` do not share, both ways; empty where they are the same.
QString tableDifference(QStringList found, const QStringList &known)
{
    found.sort();
    found.removeDuplicates();
    QStringList unknown, gone;
    for (const QString &pair : found)
        if (!known.contains(pair))
            unknown << pair;
    for (const QString &pair : known)
        if (!found.contains(pair))
            gone << pair;
    if (unknown.isEmpty() && gone.isEmpty())
        return {};
    return "found: " + unknown.join(QLatin1String("; ")) +
           "; in the table, no longer found: " + gone.join(QLatin1String("; "));
}

// The captions of `w` that run under a control: the part of a label, check box,
// option button or button its caption takes, and the controls made after it on
// the same parent (drawn over it), other than labels.
QStringList coveredCaptions(FormWindow &w)
{
    QStringList covered;
    for (QWidget *c : tableControls(w)) {
        if (c->isHidden() || (!qobject_cast<QLabel *>(c) && !qobject_cast<QAbstractButton *>(c)))
            continue;
        const QRect caption = captionArea(c);
        if (caption.isEmpty())
            continue;
        const QObjectList &siblings = c->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(c) + 1; i < siblings.size(); ++i)
            if (auto *o = qobject_cast<QWidget *>(siblings[i]);
                o && !o->isHidden() && w.control(o->objectName()) == o && !qobject_cast<QLabel *>(o) &&
                (o->geometry() & caption).width() > 1) // controls a table sets side by side may share a pixel
                covered << pairName(c->objectName(), "under", o->objectName());
    }
    return covered;
}

// The texts of `w` that lie over a box shown on the same page, or under one.
QStringList textsOverBoxes(FormWindow &w)
{
    const QList<QWidget *> controls = tableControls(w);
    QStringList over;
    for (QWidget *c : controls) {
        QWidget *page = pageOf(c, w);
        const QRect text = shownOnItsPage(c, page) ? drawnText(c, page) : QRect();
        if (text.isEmpty())
            continue;
        for (QWidget *o : controls) {
            auto *box = qobject_cast<QLineEdit *>(o);
            if (!box || box == c || pageOf(box, w) != page || !shownOnItsPage(box, page))
                continue;
            const QRect common = text & QRect(box->mapTo(page, QPoint(0, 0)), box->size());
            if (common.width() > 1 && common.height() > 1) // side by side, they may share a pixel
                over << pairName(c->objectName(), "over", box->objectName());
        }
    }
    return over;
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

    // The pairs `find` finds in the window `form` as it opens are exactly those
    // `table` knows there.
    void expectKnownPairs(const QString &form, std::span<const KnownPair> table, const char *how,
                          QStringList (*find)(FormWindow &))
    {
        std::unique_ptr<FormWindow> w = openWindow(*p, form);
        const QStringList known = knownPairs(table, form, how);
        if (!w) {
            QVERIFY2(known.isEmpty(), qPrintable(form + " is no window of the form framework"));
            QSKIP("not a window of the form framework");
        }
        const QString difference = tableDifference(find(*w), known);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

private slots:
    // The program's font rule, as its start adds it.
    void initTestCase() { QVERIFY(useOutlinesOfBitmapFaces()); }
    void init() { p = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        Database::closeAll();
        p.reset();
    }

    // No caption of any window is cut: every label, check box, option button and
    // button shows its whole caption in its face, also a caption the window
    // writes when it opens (the carrier's web address), and within its window.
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
        for (QWidget *c : tableControls(*w)) {
            if (const QString why = cutCaption(c); !why.isEmpty())
                cut << why;
            QWidget *page = pageOf(c, *w);
            if (const QRect text = shownOnItsPage(c, page) ? drawnText(c, page) : QRect();
                !text.isEmpty() && !pageRoom(page, *w).contains(text))
                cut << c->objectName() + QLatin1String(" runs past the edge of its window");
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }

    // No caption runs under a neighbour: the part of a label, check box, option
    // button or button its caption takes is clear of the controls drawn over it
    // (a control grown to its caption may reach a box beside it).
    void noCaptionIsCovered_data() { noCaptionIsCut_data(); }
    void noCaptionIsCovered()
    {
        QFETCH(QString, form);
        expectKnownPairs(form, kCoveredCaptions, "under", coveredCaptions);
    }

    // No text lies over a box: on no page of a window does a label, check box,
    // option button or button draw its text, as its font lays it out, over a box
    // shown with it, nor a box stand over that text.
    void noTextLiesOverABox_data() { noCaptionIsCut_data(); }
    void noTextLiesOverABox()
    {
        QFETCH(QString, form);
        expectKnownPairs(form, kTextsOverBoxes, "over", textsOverBoxes);
    }

    // Once a window has filled its boxes, every box the user is not typing in
    // shows its text from the start, also a text longer than the box.
    void boxesShowTheirTextFromTheStart_data() { noCaptionIsCut_data(); }
    void boxesShowTheirTextFromTheStart()
    {
        QFETCH(QString, form);
        std::unique_ptr<FormWindow> w = openWindow(*p, form);
        if (!w)
            QSKIP("not a window of the form framework");
        QStringList scrolled;
        for (QWidget *c : tableControls(*w))
            if (auto *b = qobject_cast<QLineEdit *>(c);
                b && b != w->focusWidget() && shownOnItsPage(b, pageOf(b, *w)) && b->cursorPosition() != 0)
                scrolled << QStringLiteral("%1 \"%2\" at %3").arg(b->objectName(), b->text()).arg(b->cursorPosition());
        QVERIFY2(scrolled.isEmpty(), qPrintable(scrolled.join(QLatin1String("; "))));
    }

    // Every row of the tables of covered captions and of texts over boxes names a
    // window of the program and two of its controls (the second a box in the
    // table of texts over boxes), and no row stands twice.
    void knownPairsNameControlsOfTheirWindows_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("covered captions") << "under";
        QTest::newRow("texts over boxes") << "over";
    }
    void knownPairsNameControlsOfTheirWindows()
    {
        QFETCH(QString, how);
        const bool overBoxes = how == QLatin1String("over");
        const std::span<const KnownPair> table = overBoxes ? kTextsOverBoxes
                                                           : std::span<const KnownPair>(kCoveredCaptions);
        const QStringList forms = everyWindow().forms();
        QSet<QString> rows;
        for (const KnownPair &k : table) {
            const QString form = QLatin1String(k.form);
            const QString row = form + QLatin1String(": ") +
                                pairName(QLatin1String(k.text), qPrintable(how), QLatin1String(k.other));
            QVERIFY2(!rows.contains(row), qPrintable(row + " twice"));
            rows.insert(row);
            QVERIFY2(forms.contains(form), qPrintable(row));
            std::unique_ptr<FormWindow> w = openWindow(*p, form);
            QVERIFY2(w, qPrintable(row));
            QVERIFY2(w->control(QLatin1String(k.text)), qPrintable(row));
            QWidget *other = w->control(QLatin1String(k.other));
            QVERIFY2(other && (!overBoxes || qobject_cast<QLineEdit *>(other)), qPrintable(row));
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

    // A locked editor shows no white cell among its boxes: wherever its page shows
    // between the locked boxes (a row without a box in a column, as the SF
    // contact's 上下, which is the company's), it lies on their read-only ground.
    void lockedEditorShowsNoWhiteCell_data()
    {
        QTest::addColumn<QString>("form");
        for (const char *form : {"sfkd", "sfkd2", "kjkd", "dbkd", "bsky", "stkd"})
            QTest::newRow(form) << form;
    }
    void lockedEditorShowsNoWhiteCell()
    {
        QFETCH(QString, form);
        std::unique_ptr<FormWindow> w = openWindow(*p, form);
        QVERIFY(w);
        QPushButton *unlock = buttonCaptioned(*w, QStringLiteral("修改(&M)"));
        QVERIFY(unlock);
        bringForward(unlock);
        QWidget *page = pageOf(unlock, *w);
        QRect among;
        QList<QRect> shown;
        for (QWidget *c : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (c->isHidden())
                continue;
            shown << c->geometry().adjusted(-2, -2, 2, 2); // with its frame and focus ring
            if (auto *b = qobject_cast<QLineEdit *>(c); b && b->isReadOnly())
                among |= b->geometry();
        }
        QVERIFY(!among.isEmpty());
        const QImage shot = w->grab().toImage();
        const QPoint origin = page->mapTo(w.get(), QPoint(0, 0));
        const QColor ground = readOnlyGround(page);
        QStringList white;
        for (int y = among.top(); y <= among.bottom(); y += 2)
            for (int x = among.left(); x <= among.right(); x += 2) {
                const QPoint at(x, y);
                if (std::any_of(shown.cbegin(), shown.cend(), [at](const QRect &r) { return r.contains(at); }))
                    continue;
                if (const QColor c = shot.pixelColor(origin + at); c != ground && white.size() < 5)
                    white << QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(c.name());
            }
        QVERIFY2(white.isEmpty(), qPrintable(ground.name() + " expected at " + white.join(QLatin1String("; "))));
    }

    // The 仿宋 captions, in the arphic face that stands for 仿宋, are drawn from its
    // outlines, smoothed: their pixels take many shades between the ink and the
    // ground, where the face's bitmaps give two.
    void fangSongCaptionsSmoothed_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("label");
        QTest::newRow("力扬快递") << "lykd" << "Label1";
        QTest::newRow("DHL") << "dhl" << "Label1";
        QTest::newRow("天天快递") << "ttkd" << "Label1";
    }
    void fangSongCaptionsSmoothed()
    {
        QFETCH(QString, form);
        QFETCH(QString, label);
        std::unique_ptr<FormWindow> w = openWindow(*p, form);
        QVERIFY(w);
        QWidget *caption = w->control(label);
        QVERIFY(caption);
        if (!QFontInfo(caption->font()).family().startsWith(QLatin1String("AR PL")))
            QSKIP("no arphic face stands for 仿宋 here");
        const QImage shot = caption->grab().toImage();
        QSet<QRgb> shades;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                shades.insert(shot.pixel(x, y));
        QVERIFY2(shades.size() >= 16, qPrintable(QString::number(shades.size()) + " colours in " + label));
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

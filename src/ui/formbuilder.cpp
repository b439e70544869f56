#include "ui/formbuilder.h"
#include "printing/fontalias.h"
#include "printing/twips.h"
#include "ui/datagrid.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <limits>

namespace mq {

namespace {

// Items of a combo box, list box or tab strip: the caption split at '|'.
QStringList captionItems(const QString &caption)
{
    return caption.isEmpty() ? QStringList() : caption.split(QLatin1Char('|'));
}

QWidget *createLabel(const ControlSpec &c, QWidget *parent)
{
    auto *l = new QLabel(c.caption, parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true); // a fixed-size label wraps its caption inside its width
    l->setAlignment(((c.flags & AlignRight) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    return l;
}

QWidget *createTextBox(const ControlSpec &c, QWidget *parent)
{
    auto *e = new QLineEdit(c.caption, parent);
    e->setCursorPosition(0); // a box shows its text from the start
    Qt::Alignment a = (c.flags & AlignRight) ? Qt::AlignRight : Qt::AlignLeft;
    // A multi-line box is a taller single-line box whose text starts at the top.
    a |= (c.flags & Multiline) ? Qt::AlignTop : Qt::AlignVCenter;
    e->setAlignment(a);
    e->setReadOnly(c.flags & ReadOnly);
    if (c.flags & Password)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

QWidget *createButton(const ControlSpec &c, QWidget *parent)
{
    auto *b = new QPushButton(c.caption, parent);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QWidget *createLine(const ControlSpec &c, QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setFrameShape(c.width >= c.height ? QFrame::HLine : QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

QWidget *createWidget(const ControlSpec &c, QWidget *parent)
{
    switch (c.kind) {
    case Kind::Label:
        return createLabel(c, parent);
    case Kind::TextBox:
        return createTextBox(c, parent);
    case Kind::Button:
        return createButton(c, parent);
    case Kind::CheckBox: {
        auto *b = new QCheckBox(c.caption, parent);
        b->setChecked(c.flags & Checked);
        return b;
    }
    case Kind::Option: {
        // Option buttons of one parent (the window, a frame or a tab page) are one
        // exclusive group.
        auto *b = new QRadioButton(c.caption, parent);
        b->setAutoExclusive(true);
        b->setChecked(c.flags & Checked);
        return b;
    }
    case Kind::Frame:
        return new QGroupBox(c.caption, parent);
    case Kind::Grid:
        return new DataGrid(parent);
    case Kind::Tabs:
        return new QTabWidget(parent); // pages are added by build()
    case Kind::Combo: {
        auto *b = new QComboBox(parent);
        b->addItems(captionItems(c.caption));
        return b;
    }
    case Kind::List: {
        auto *b = new QListWidget(parent);
        b->addItems(captionItems(c.caption));
        return b;
    }
    case Kind::Progress: {
        auto *b = new QProgressBar(parent);
        b->setRange(0, 100);
        b->setValue(0);
        b->setTextVisible(false);
        return b;
    }
    case Kind::Line:
        return createLine(c, parent);
    case Kind::Spin: {
        auto *b = new QSpinBox(parent);
        b->setRange(0, std::numeric_limits<int>::max());
        b->setValue(c.caption.toInt());
        return b;
    }
    case Kind::Image: {
        auto *l = new QLabel(parent);
        l->setScaledContents(true);
        return l;
    }
    }
    return new QWidget(parent);
}

// The caption a control shows, and the room around it that is not the caption's
// (frame, indicator, margins), for the controls that show a caption.
struct CaptionRoom {
    QString caption;
    int chrome = 0;
};

CaptionRoom captionRoom(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->textFormat() != Qt::PlainText || !l->pixmap().isNull())
            return {};
        return {l->text(), l->width() - l->contentsRect().width() + 2 * l->margin() + 2 * std::max(l->indent(), 0)};
    }
    auto *b = qobject_cast<const QAbstractButton *>(w);
    if (!b)
        return {};
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    if (qobject_cast<const QCheckBox *>(b))
        return {b->text(), b->width() - b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b).width()};
    if (qobject_cast<const QRadioButton *>(b))
        return {b->text(), b->width() - b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b).width()};
    if (qobject_cast<const QPushButton *>(b))
        // The button's frame, and its margin so that the caption does not touch it.
        return {b->text(), b->width() - b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width() +
                               b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b)};
    return {};
}

// The widest line of a caption as the control draws it ("&" marks a shortcut on
// a button; a label shows its text as it is).
int captionLineWidth(const QWidget *w, const QString &caption)
{
    const QFontMetrics fm(w->font());
    const int flags = qobject_cast<const QLabel *>(w) ? 0 : int(Qt::TextShowMnemonic);
    int widest = 0;
    for (const QString &line : caption.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.size(flags, line).width());
    return widest;
}

QRect lineRect(const ControlSpec &c)
{
    // A line has no thickness in the table; its widget needs two pixels.
    QRect r = FormBuilder::twipsRect(c.left, c.top, c.width, c.height);
    if (c.width >= c.height)
        r.setHeight(std::max(r.height(), 2));
    else
        r.setWidth(std::max(r.width(), 2));
    return r;
}

} // namespace

FormBuilder::FormBuilder(QWidget *client) : client_(client) {}

int FormBuilder::px(double twips)
{
    return Twips(twips).toScreenPixels();
}

QRect FormBuilder::twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

void FormBuilder::build(ControlTable table, const QString &defaultFont, double defaultSize)
{
    QFont windowFont(resolveFontFamily(defaultFont));
    windowFont.setPointSizeF(defaultSize);
    client_->setFont(windowFont);

    for (const ControlSpec &c : table) {
        QWidget *parent = c.parent ? page(QString::fromLatin1(c.parent)) : client_;
        if (!parent) {
            qWarning("FormBuilder: control %s names an unknown parent %s", c.name, c.parent);
            parent = client_;
        }
        QWidget *w = createWidget(c, parent);
        const QString name = QString::fromLatin1(c.name);
        w->setObjectName(name);
        if (!c.caption.isEmpty())
            w->setAccessibleName(c.caption);

        QFont f(resolveFontFamily(c.font ? QString::fromUtf8(c.font) : defaultFont));
        f.setPointSizeF(c.fontSize > 0 ? c.fontSize : defaultSize);
        f.setBold(c.flags & Bold);
        f.setUnderline(c.flags & Underlined);
        w->setFont(f);
        if (c.flags & Blue) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, Qt::blue);
            p.setColor(QPalette::Text, Qt::blue);
            w->setPalette(p);
        }

        w->setGeometry(c.kind == Kind::Line ? lineRect(c) : twipsRect(c.left, c.top, c.width, c.height));
        if (c.kind == Kind::Label || c.kind == Kind::CheckBox || c.kind == Kind::Option || c.kind == Kind::Button) {
            tableSizes_.insert(w, w->size());
            tableFonts_.insert(w, w->font());
        }
        if (c.flags & Disabled)
            w->setEnabled(false);
        if (c.flags & Hidden)
            w->hide();
        controls_.insert(name, w);

        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            // Tab pages are named "<tabs>.<index>", counted from 0.
            const QStringList captions = captionItems(c.caption);
            for (int i = 0; i < captions.size(); ++i) {
                auto *pageWidget = new QWidget;
                pageWidget->setObjectName(name + QLatin1Char('.') + QString::number(i));
                tabs->addTab(pageWidget, captions[i]);
                controls_.insert(pageWidget->objectName(), pageWidget);
            }
        }
    }
    // Once every control stands, so that each caption knows its room.
    for (auto it = tableSizes_.constBegin(); it != tableSizes_.constEnd(); ++it)
        fitCaption(const_cast<QWidget *>(it.key()));
}

QWidget *FormBuilder::control(const QString &name) const
{
    return controls_.value(name);
}

QLineEdit *FormBuilder::box(const QString &name) const
{
    return qobject_cast<QLineEdit *>(control(name));
}

QPushButton *FormBuilder::button(const QString &name) const
{
    return qobject_cast<QPushButton *>(control(name));
}

QAbstractButton *FormBuilder::toggle(const QString &name) const
{
    QWidget *w = control(name);
    if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
        return static_cast<QAbstractButton *>(w);
    return nullptr;
}

QWidget *FormBuilder::page(const QString &name) const
{
    QWidget *w = control(name);
    // A tab strip itself is no container: its pages are.
    return qobject_cast<QTabWidget *>(w) ? nullptr : w;
}

int FormBuilder::oneLineWidth(const QWidget *w)
{
    const CaptionRoom room = captionRoom(w);
    return room.caption.isEmpty() ? 0 : captionLineWidth(w, room.caption) + room.chrome;
}

bool FormBuilder::captionFits(const QWidget *w, int width)
{
    const int needed = oneLineWidth(w);
    if (needed <= width)
        return true;
    // A word-wrapped label shows its caption on several lines when no word is
    // wider than the label and its height holds the lines.
    auto *l = qobject_cast<const QLabel *>(w);
    if (!l || !l->wordWrap())
        return false;
    const int height = wrappedHeight(l, width);
    return height > 0 && height <= l->height();
}

int FormBuilder::wrappedHeight(const QLabel *l, int width)
{
    const int room = width - captionRoom(l).chrome;
    const QFontMetrics fm(l->font());
    const QRect lines = fm.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, l->text());
    if (lines.width() > room)
        return 0;
    return lines.height() - fm.descent() + l->height() - l->contentsRect().height();
}

namespace {

// The pixels from `w`'s near edge to the nearest control past its table size
// along `along`: on its right, level with it, beginning at or beyond its table
// width; or below it, across the same columns, beginning at or below its table
// height (a control the table itself places over it is not counted).
int roomPast(const QWidget *w, QSize table, Qt::Orientation along)
{
    const QRect g = w->geometry();
    const bool right = along == Qt::Horizontal;
    int room = std::numeric_limits<int>::max();
    for (const QObject *o : w->parentWidget()->children()) {
        const auto *s = qobject_cast<const QWidget *>(o);
        if (!s || s == w || s->isHidden() || s->isWindow())
            continue;
        const QRect n = s->geometry();
        const int shared = right ? std::min(n.bottom(), g.bottom()) - std::max(n.top(), g.top())
                                 : std::min(n.right(), g.right()) - std::max(n.left(), g.left());
        const int from = right ? g.left() : g.top();
        const int start = right ? n.left() : n.top();
        if (shared > 1 && start >= from + (right ? table.width() : table.height()) - 1)
            room = std::min(room, start - from);
    }
    return room;
}

// Whether a label's table box is made for more than one line of its face: at
// least one and a half lines tall.
bool madeForLines(const QLabel *l)
{
    return 2 * l->contentsRect().height() >= 3 * QFontMetrics(l->font()).height();
}

} // namespace

void FormBuilder::fitCaption(QWidget *w) const
{
    const auto table = tableSizes_.constFind(w);
    if (table == tableSizes_.constEnd())
        return;
    // A caption written later starts again from the table's face and height.
    if (const auto face = tableFonts_.constFind(w); face != tableFonts_.constEnd() && w->font() != *face)
        w->setFont(*face);
    if (w->height() != table->height())
        w->resize(w->width(), table->height());
    auto *l = qobject_cast<QLabel *>(w);
    const bool againstRight = l && (l->alignment() & Qt::AlignRight);
    const int tableWidth = table->width();
    int width = tableWidth;
    if (!captionFits(w, tableWidth)) {
        // A label made for several lines wraps in its table width, a little taller
        // where its lines need it and nothing stands below.
        const int tall = l && l->wordWrap() && madeForLines(l) ? wrappedHeight(l, tableWidth) : 0;
        if (tall > 0 && tall <= roomPast(w, *table, Qt::Vertical))
            w->resize(w->width(), tall);
        else
            width = std::max(tableWidth, oneLineWidth(w));
    }
    if (!againstRight && width > tableWidth) {
        const int room = roomPast(w, *table, Qt::Horizontal);
        if (width > room) {
            // No room to grow into: the face is made smaller until the caption fits.
            width = std::max(tableWidth, room);
            QFont f = w->font();
            while (!captionFits(w, width) && f.pointSizeF() > kSmallestCaption) {
                f.setPointSizeF(std::max(kSmallestCaption, f.pointSizeF() - 0.5));
                w->setFont(f);
            }
        }
    }
    if (width == w->width())
        return;
    QRect r = w->geometry();
    if (againstRight)
        r.setLeft(r.right() + 1 - width); // the caption stays against what it names
    else
        r.setWidth(width);
    w->setGeometry(r);
}

void FormBuilder::add(const QString &name, QWidget *w)
{
    w->setObjectName(name);
    controls_.insert(name, w);
}

} // namespace mq

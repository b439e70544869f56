#pragma once
// Whether a control shows its whole caption, measured with the style's own room
// for the caption (the check box's or option button's indicator, the button's
// frame), not with the rule the form builder sizes by.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace mq::test {

// The room the style leaves a button's caption, or an empty rect for a control
// without one.
inline QRect captionRoom(const QAbstractButton *b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    QStyle::SubElement room = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(b))
        room = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(b))
        room = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton *>(b))
        return {};
    return b->style()->subElementRect(room, &opt, b);
}

// Empty when `w` shows its whole caption; else what is cut, for the message.
inline QString cutCaption(const QWidget *w)
{
    const QFontMetrics fm(w->font());
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty() || l->textFormat() != Qt::PlainText)
            return {};
        int widest = 0;
        for (const QString &line : l->text().split(QLatin1Char('\n')))
            widest = std::max(widest, fm.horizontalAdvance(line));
        if (widest <= l->contentsRect().width())
            return {};
        // A word-wrapped label may take several lines where no word is wider than
        // the label and its height holds them (the last line's descent may fall
        // below).
        const QRect room = l->contentsRect();
        const QRect lines = fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, l->text());
        if (l->wordWrap() && lines.width() <= room.width() && lines.height() - fm.descent() <= room.height())
            return {};
        return QStringLiteral("%1 \"%2\": %3 px of text in %4 px")
            .arg(l->objectName(), l->text())
            .arg(widest)
            .arg(l->contentsRect().width());
    }
    auto *b = qobject_cast<const QAbstractButton *>(w);
    if (!b || b->text().isEmpty())
        return {};
    const QRect room = captionRoom(b);
    const int needed = fm.size(Qt::TextShowMnemonic, b->text()).width();
    if (room.isNull() || needed <= room.width())
        return {};
    return QStringLiteral("%1 \"%2\": %3 px of text in %4 px of %5")
        .arg(b->objectName(), b->text())
        .arg(needed)
        .arg(room.width())
        .arg(b->width());
}

} // namespace mq::test

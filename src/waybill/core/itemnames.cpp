#include "waybill/core/itemnames.h"
#include "printing/textrules.h"
#include "ui/boxlabels.h"
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <climits>

namespace mq::itemnames {

namespace {

// The labels beside `box` on its page, with a caption.
QList<const QLabel *> namedLabelsBy(const QLineEdit &box)
{
    return labelsBy(box, [](const QString &caption) { return !captionAsName(caption).isEmpty(); });
}

// The label beside `box` with a caption that `fits`, the one `closer` ranks
// first; nullptr where none fits.
template <class Fits, class Closer>
const QLabel *nearestLabel(const QLineEdit &box, Fits fits, Closer closer)
{
    return mq::nearestLabel(namedLabelsBy(box), fits, closer);
}

} // namespace

bool isUnitCaption(const QString &caption)
{
    static const QString kUnits = QStringLiteral("年月日时分秒万仟千佰百拾十元角");
    const QString c = captionAsName(caption);
    return c.size() == 1 && kUnits.contains(c.front());
}

QString captionAsName(const QString &caption)
{
    QString c = closeUpBlanks(QString(caption).remove(QLatin1Char('&')));
    while (c.endsWith(QChar(0xFF1A)) || c.endsWith(QLatin1Char(':')))
        c.chop(1);
    const bool bracketed = (c.startsWith(QLatin1Char('(')) && c.endsWith(QLatin1Char(')'))) ||
                           (c.startsWith(QChar(0xFF08)) && c.endsWith(QChar(0xFF09)));
    return bracketed ? c.mid(1, c.size() - 2) : c;
}

bool captionShownBeside(const QLineEdit &box, const QString &caption)
{
    const QString name = captionAsName(caption);
    const QRect at = box.geometry();
    const QList<const QLabel *> labels = namedLabelsBy(box);
    return name.isEmpty() || std::any_of(labels.begin(), labels.end(), [&](const QLabel *l) {
               return onTheLineOf(*l, at) && captionAsName(l->text()) == name && l->isVisibleTo(box.parentWidget());
           });
}

QString unitAfter(const QLineEdit &box)
{
    constexpr int kRightAfter = 12; // pixels: a unit stands close behind its box
    const QRect at = box.geometry();
    const QLabel *next = nearestLabel(
        box,
        [&](const QLabel &l) {
            const int left = l.geometry().left();
            return onTheLineOf(l, at) && left >= at.right() - 2 && left - at.right() <= kRightAfter;
        },
        [](const QRect &r, const QRect &best) { return r.left() < best.left(); });
    return next && isUnitCaption(next->text()) ? captionAsName(next->text()) : QString();
}

QString lineCaption(const QLineEdit &box)
{
    const QRect at = box.geometry();
    const auto onTheLine = [&](const QLabel &l) { return onTheLineOf(l, at) && !isUnitCaption(l.text()); };
    const QLabel *heading = nearestLabel(
        box, [&](const QLabel &l) { return onTheLine(l) && l.geometry().right() <= at.left() + 2; },
        [](const QRect &r, const QRect &best) { return r.right() > best.right(); });
    if (!heading)
        heading = nearestLabel(
            box, [&](const QLabel &l) { return onTheLine(l) && l.geometry().left() >= at.right() - 2; },
            [](const QRect &r, const QRect &best) { return r.left() < best.left(); });
    return heading ? captionAsName(heading->text()) : QString();
}

namespace {

constexpr int kFarthestAbove = 40; // pixels: a label or box farther up heads something else

// Whether `upper` stands right above `lower`, over part of its width.
bool standsAbove(const QRect &upper, const QRect &lower)
{
    return upper.bottom() <= lower.top() + 2 && lower.top() - upper.bottom() <= kFarthestAbove &&
           upper.right() >= lower.left() && upper.left() <= lower.right();
}

// The heading right above `box`; nullptr where none.
const QLabel *headingAbove(const QLineEdit &box)
{
    const QRect at = box.geometry();
    return nearestLabel(
        box, [&](const QLabel &l) { return standsAbove(l.geometry(), at); },
        [](const QRect &r, const QRect &best) { return r.bottom() > best.bottom(); });
}

// The shown box on the page of `box` that stands right above it (`above`) or right below it.
const QLineEdit *boxNextTo(const QLineEdit &box, bool above)
{
    if (!box.parentWidget())
        return nullptr;
    const QRect at = box.geometry();
    for (const QLineEdit *b : box.parentWidget()->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
        if (b != &box && !b->isHidden() && (above ? standsAbove(b->geometry(), at) : standsAbove(at, b->geometry())))
            return b;
    return nullptr;
}

// The two things a heading "A及B" names; empty where it names one.
QStringList twoNamed(const QString &caption)
{
    const QStringList parts = caption.split(QChar(0x53CA)); // 及
    const bool two = parts.size() == 2 && !parts[0].isEmpty() && !parts[1].isEmpty();
    return two ? parts : QStringList();
}

} // namespace

QString labelAbove(const QLineEdit &box)
{
    if (const QLabel *heading = headingAbove(box)) {
        if (isUnitCaption(heading->text()))
            return {};
        const QString caption = captionAsName(heading->text());
        const QStringList two = twoNamed(caption);
        const QLineEdit *below = boxNextTo(box, false);
        return !two.isEmpty() && below && !headingAbove(*below) ? two[0] : caption;
    }
    // The lower of two boxes under one heading that names two things.
    if (const QLineEdit *upper = boxNextTo(box, true))
        if (const QLabel *heading = headingAbove(*upper); heading && !boxNextTo(*upper, true))
            if (const QStringList two = twoNamed(captionAsName(heading->text())); !two.isEmpty())
                return two[1];
    return {};
}

PlaceSide sideByPlace(const QLineEdit &box)
{
    static const char *const kSender[] = {"寄件", "发件", "托运人", "发货人"};
    static const char *const kRecipient[] = {"收件", "收货人"};
    const auto says = [](const QString &caption, const auto &words) {
        return std::any_of(std::begin(words), std::end(words),
                           [&](const char *w) { return caption.contains(QString::fromUtf8(w)); });
    };
    const QRect at = box.geometry();
    PlaceSide side = PlaceSide::None;
    int nearest = INT_MAX;
    for (const QLabel *l : namedLabelsBy(box)) {
        const QString caption = captionAsName(l->text());
        if (caption.startsWith(QChar(0x8BF7))) // "请…": a prompt, not a caption
            continue;
        const bool sender = says(caption, kSender), recipient = says(caption, kRecipient);
        if (sender == recipient)
            continue;
        const QRect r = l->geometry();
        if (r.left() > at.left() + 2 || r.center().y() > at.bottom())
            continue; // below it or to its right: another part of the form
        const int distance = (at.left() - r.left()) + (at.top() - r.top());
        if (distance < nearest) {
            nearest = distance;
            side = sender ? PlaceSide::Sender : PlaceSide::Recipient;
        }
    }
    return side;
}

bool saysItsSide(const QString &name)
{
    for (const char *says : {"件人", "托运人", "收货人", "发货人", "收件单位", "寄件单位", "发件单位"})
        if (name.contains(QString::fromUtf8(says)))
            return true;
    // A caption that begins with its party ("寄件公司", "收件地址", "发件日期").
    for (const char *party : {"寄件", "收件", "发件"})
        if (name.startsWith(QString::fromUtf8(party)))
            return true;
    return false;
}

void makeDistinct(QStringList &names, const QStringList &specific)
{
    const auto counts = [](const QStringList &list) {
        QHash<QString, int> n;
        for (const QString &s : list)
            if (!s.isEmpty())
                ++n[s];
        return n;
    };
    QHash<QString, int> shared = counts(names);
    QStringList better = names;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (shared.value(names[i]) > 1 && i < specific.size() && !specific[i].isEmpty())
            better[i] = specific[i];
    // A specific name is taken only where it tells the item apart.
    const QHash<QString, int> betterCounts = counts(better);
    for (qsizetype i = 0; i < names.size(); ++i)
        if (better[i] != names[i] && betterCounts.value(better[i]) == 1 && shared.value(better[i]) == 0)
            names[i] = better[i];
    // A run of several alike is a row of digits ("邮政编码第 1 位"); two or three
    // are the same mark in more places ("现金（第 2 处）").
    constexpr int kDigitRow = 4;
    shared = counts(names);
    QHash<QString, int> seen;
    for (QString &name : names)
        if (const int alike = shared.value(name); alike > 1) {
            const bool latin = !name.isEmpty() && name.back().unicode() < 0x80 && name.back().isLetterOrNumber();
            const QString digit = latin ? QStringLiteral("%1 第 %2 位") : QStringLiteral("%1第 %2 位");
            name = (alike >= kDigitRow ? digit : QStringLiteral("%1（第 %2 处）")).arg(name).arg(++seen[name]);
        }
}

QString withoutCounter(const QString &name)
{
    static const QRegularExpression counter(QStringLiteral(" ?(第 \\d+ 位|（第 \\d+ 处）)$"));
    return QString(name).remove(counter);
}

std::optional<MovedItem> itemMovedBy(std::span<const PrintField> table, const char *key)
{
    if (!key)
        return std::nullopt;
    std::optional<MovedItem> moved;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const PrintField &f = table[i];
        const bool across = f.xKey && qstrcmp(f.xKey, key) == 0;
        if (!across && !(f.yKey && qstrcmp(f.yKey, key) == 0))
            continue;
        if (moved)
            return std::nullopt; // it moves several
        moved = MovedItem{i, across};
    }
    return moved;
}

QString axisWord(bool across)
{
    return across ? QStringLiteral("左右") : QStringLiteral("上下");
}

QString offsetName(const QString &moved, bool across)
{
    return moved + QLatin1Char(' ') + axisWord(across);
}

QString movedItemValueName(std::span<const PrintField> table, const QStringList &names, const char *key)
{
    if (!key)
        return {};
    // The items it moves: by their left edge or top, or as the spacing between them.
    QStringList moved;
    bool across = false, spacing = false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const PrintField &f = table[i];
        const bool x = f.xKey && qstrcmp(f.xKey, key) == 0, y = f.yKey && qstrcmp(f.yKey, key) == 0;
        const bool between = f.spacing && qstrcmp(f.spacing, key) == 0;
        if (!x && !y && !between)
            continue;
        if (moved.isEmpty()) {
            across = x;
            spacing = between && !x && !y;
        }
        moved << names.value(qsizetype(i));
    }
    // One item, or a row of digits by the name they share without their counter.
    const QString shared = moved.size() == 1 ? moved.front() : moved.isEmpty() ? QString() : withoutCounter(moved.front());
    const bool alike = std::all_of(moved.cbegin(), moved.cend(), [&](const QString &n) {
        return moved.size() == 1 || (n != shared && withoutCounter(n) == shared);
    });
    if (shared.isEmpty() || !alike)
        return {};
    return spacing ? shared + QStringLiteral(" 间隔") : offsetName(shared, across);
}

QString settingMovingNothing(const QString &editorName)
{
    return QStringLiteral("不移动打印内容的设置“%1”").arg(editorName);
}

} // namespace mq::itemnames

/*
 * Paints the program's pictures with QPainter into an image in memory and hands each back as a
 * pixmap. The background is built in layers at a fixed size, each drawn over the one before, so
 * their order matters. The parcel and the globe go through icon(), which prepares a transparent
 * square and scales the painter, so their drawing code works in fixed design units whatever size
 * is asked for. Nothing is cached: each call paints anew.
 */
#include "app/pictures.h"
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

namespace mq {

namespace {

// A square picture of `size` pixels on a transparent ground, drawn in a
// coordinate system `design` units wide.
QPixmap icon(int size, double design, const std::function<void(QPainter &)> &draw)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the ground has to be cleared before anything is
    // drawn.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // With size 96 and design 48 the factor is 2, and the point (24, 6) lands on pixel (48, 12).
    // Pen widths grow by the same factor.
    p.scale(size / design, size / design);
    draw(p);
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace

QPixmap mainBackground()
{
    constexpr int kWidth = 1024, kHeight = 768;
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, kWidth * 0.4, kHeight);
    sky.setColorAt(0.0, QColor(0xdf, 0xec, 0xf8));
    sky.setColorAt(0.55, QColor(0xf4, 0xf8, 0xfc));
    sky.setColorAt(1.0, QColor(0xe6, 0xef, 0xe4));
    // This opaque fill covers the whole image, which is why it needs no clearing first.
    p.fillRect(img.rect(), sky);

    // Faint diagonal lines, like the ruling of a form.
    p.setPen(QPen(QColor(70, 110, 160, 14), 1));
    // Each line runs down to the right at 45 degrees. Starting at -768 covers the lower left
    // corner too: that first line ends at (0, 768).
    for (int x = -kHeight; x < kWidth; x += 18)
        p.drawLine(x, 0, x + kHeight, kHeight);

    // A few soft circles, like postmarks.
    const struct { int x, y, r; } marks[] = {{880, 90, 120}, {120, 700, 160}, {700, 640, 90}};
    for (const auto &m : marks) {
        QRadialGradient g(m.x, m.y, m.r);
        g.setColorAt(0, QColor(255, 255, 255, 90));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        // The glow has no outline, and its brush is taken away again before the ring, which would
        // otherwise be filled with the gradient a second time.
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPoint(m.x, m.y), m.r, m.r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(90, 120, 170, 28), 2));
        // Whole-number division: radius 160 gives a ring of 106, radius 120 one of 80.
        p.drawEllipse(QPoint(m.x, m.y), m.r * 2 / 3, m.r * 2 / 3);
    }

    // A band behind the title area at the top.
    QLinearGradient band(0, 0, 0, 110);
    band.setColorAt(0, QColor(40, 90, 150, 60));
    // The same colour at alpha 0 lets the band fade out at its lower edge without a visible line.
    band.setColorAt(1, QColor(40, 90, 150, 0));
    p.fillRect(QRect(0, 0, kWidth, 110), band);
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap parcelPicture(int size)
{
    return icon(size, 48, [](QPainter &p) {
        // The three faces share their corner points, with (24, 22) common to all, so moving a
        // corner means changing it in each face that uses it.
        const QPointF top[] = {{24, 6}, {42, 14}, {24, 22}, {6, 14}};
        const QPointF left[] = {{6, 14}, {24, 22}, {24, 42}, {6, 34}};
        const QPointF right[] = {{24, 22}, {42, 14}, {42, 34}, {24, 42}};
        p.setPen(QPen(QColor(110, 70, 30), 1.2));
        p.setBrush(QColor(0xe8, 0xbb, 0x78));
        p.drawPolygon(top, 4);
        p.setBrush(QColor(0xd0, 0x9a, 0x55));
        p.drawPolygon(left, 4);
        p.setBrush(QColor(0xbb, 0x84, 0x42));
        p.drawPolygon(right, 4);
        // The tape across the lid.
        p.setPen(QPen(QColor(200, 40, 40), 3));
        // Joins the midpoints of two opposite lid edges: (15, 10) lies between (6, 14) and (24,
        // 6). It is drawn last, so no face covers it.
        p.drawLine(QPointF(15, 10), QPointF(33, 18));
    });
}

QPixmap globePicture(int size)
{
    return icon(size, 32, [](QPainter &p) {
        const QRectF ball(3, 3, 26, 26);
        QRadialGradient g(12, 11, 18);
        g.setColorAt(0, QColor(140, 200, 255));
        g.setColorAt(1, QColor(30, 100, 190));
        p.setPen(QPen(QColor(20, 70, 140), 1));
        p.setBrush(g);
        p.drawEllipse(ball);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(230, 245, 255, 200), 0.8));
        p.drawEllipse(QRectF(10, 3, 12, 26));
        p.drawLine(QPointF(16, 3), QPointF(16, 29));
        p.drawLine(QPointF(3, 16), QPointF(29, 16));
        // The two outer parallels lie 6 units from the centre of a ball of radius 13, where the
        // half chord is about 11.5; reaching 11 units to each side keeps them inside the outline.
        p.drawLine(QPointF(5, 10), QPointF(27, 10));
        p.drawLine(QPointF(5, 22), QPointF(27, 22));
    });
}

} // namespace mq

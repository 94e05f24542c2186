// The program's icon.

#include "Pictures.h"
#include "SceneKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <tuple>

namespace {

using scenes::polar;

// The icon is designed on a 256-unit grid; zodara.svg uses the same numbers,
// so keep the two in step when changing either.
//
// At 32 px the fine detail would only turn to mud, so the small variant drops
// the segment dots and the sparkles and thickens the dividers instead.
void paintIcon(QPainter& p, bool small)
{
    // Everything is laid on from back to front around this centre: sky disc, gold ring, dividers,
    // halo, crescent and star. The disc's radius of 124 leaves a margin of 4 to the edge of the
    // grid.
    const QPointF c(128, 128);
    p.setPen(Qt::NoPen);

    QRadialGradient sky(c, 124, QPointF(110, 100));
    sky.setColorAt(0.0, QColor(46, 68, 148));
    sky.setColorAt(0.6, QColor(18, 28, 80));
    sky.setColorAt(1.0, QColor(8, 12, 40));
    p.setBrush(sky);
    p.drawEllipse(c, 124, 124);

    QLinearGradient gold(0, 0, 256, 256);
    gold.setColorAt(0.00, QColor(252, 232, 160));
    gold.setColorAt(0.35, QColor(222, 172, 72));
    gold.setColorAt(0.55, QColor(252, 226, 146));
    gold.setColorAt(1.00, QColor(160, 108, 34));

    if (!small) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(gold), 5));
        p.drawEllipse(c, 120, 120);
    }

    // Without the separate outer border, the small variant widens its ring from 112 to 122 to take
    // up that space.
    const qreal ringOuter = small ? 122 : 112;
    QPainterPath ring;
    ring.addEllipse(c, ringOuter, ringOuter);
    // The path's default odd-even fill turns this second circle into a hole, through which the sky
    // shows.
    ring.addEllipse(c, 92, 92);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(gold));
    p.drawPath(ring);

    const QColor navy(14, 20, 58);
    // At 32 px one grid unit is an eighth of a pixel, so 7 units come to about 0.9 pixel where 3.5
    // would give less than half. The lines start 1 unit inside the ring, leaving no sliver of gold
    // at the inner edge.
    p.setPen(QPen(navy, small ? 7 : 3.5, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 12; ++i)
        p.drawLine(polar(c, 91, i * 30), polar(c, small ? 116 : 113, i * 30));
    if (!small) {
        p.setPen(Qt::NoPen);
        p.setBrush(navy);
        // The dots sit at radius 102, midway between 92 and 112, and 15 degrees on from each
        // divider, so in the middle of each segment.
        for (int i = 0; i < 12; ++i)
            p.drawEllipse(polar(c, 102, i * 30 + 15), 3.5, 3.5);
    }

    if (!small) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(gold), 3));
        p.drawEllipse(c, 84, 84);
    }

    QRadialGradient halo(QPointF(128, 128), 80);
    halo.setColorAt(0, QColor(255, 230, 160, 90));
    halo.setColorAt(1, QColor(255, 230, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(128, 128), 80, 80);

    QPainterPath moon;
    moon.addEllipse(QPointF(116, 132), 54, 54);
    QPainterPath bite;
    // The bite reaches past the moon's edge, so a crescent remains and not a disc with a hole.
    bite.addEllipse(QPointF(142, 114), 46, 46);
    QLinearGradient moonGold(70, 180, 150, 90);
    moonGold.setColorAt(0, QColor(255, 246, 206));
    moonGold.setColorAt(1, QColor(232, 180, 74));
    p.setBrush(moonGold);
    p.drawPath(moon.subtracted(bite));

    QPainterPath star;
    const QPointF sc(154, 108);
    for (int i = 0; i < 10; ++i) {
        // Even points are the tips and odd ones the notches, 36 degrees apart, which makes five
        // points. Even the larger radius of 28 stays within the bite, so the star does not touch
        // the crescent.
        const QPointF pt = polar(sc, (i % 2) ? (small ? 12 : 9) : (small ? 28 : 23), 90 + i * 36);
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setBrush(QColor(255, 246, 206));
    p.drawPath(star);

    if (!small) {
        p.setBrush(QColor(255, 246, 206));
        for (const auto& [x, y, r] :
             {std::tuple{176.0, 152.0, 3.5}, {100.0, 62.0, 3.0}, {166.0, 70.0, 2.5}})
            p.drawEllipse(QPointF(x, y), r, r);
    }
}

} // namespace

// Draws at 256 pixels or more and scales down for smaller sizes, which gives smoother edges than
// painting directly at 32. The choice of variant follows the requested size, not the canvas: 32
// gives a 256-pixel canvas with the small design, 512 a canvas of its own size with the full one.
// Zero or a negative size yields a null image.
QImage renderIcon(int size)
{
    const int canvasSize = std::max(size, 256);
    QImage canvas(canvasSize, canvasSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the canvas is converted or scaled.
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(canvasSize / 256.0, canvasSize / 256.0);
        paintIcon(p, size < 64);
    }
    if (canvasSize == size)
        return canvas.convertToFormat(QImage::Format_ARGB32);
    return canvas.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

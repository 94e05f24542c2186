// Picture 2: a full moon over a bay, its light a path on the waves, a lamp on the headland.

#include "SceneKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace scenes {

// Paints the sky, moon and clouds down to the horizon, then the sea, the headlands and their
// reflections over it. The values horizon and moon tie the parts together: the moon's position
// sets the halo, the surface marks and the column of light on the water. The headlands and tower
// have fixed coordinates made for a horizon at 96. All random detail comes from one seeded
// generator, so the order of the draws is part of the picture's look.
void moonOverSea(QPainter& p)
{
    Rng rng(202);
    const qreal horizon = 96;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.00, QColor(3, 7, 22));
    sky.setColorAt(0.45, QColor(12, 32, 68));
    sky.setColorAt(0.85, QColor(40, 72, 108));
    sky.setColorAt(1.00, QColor(70, 96, 124));
    // The sky runs 2 units past the horizon so that no gap can open; the sea then covers the
    // overlap.
    p.fillRect(QRectF(0, 0, W, horizon + 2), sky);

    const QPointF moon(62.5, 42);
    const qreal mr = 15;
    // The predicate is true only beyond 30 units from the moon, which matches the ring drawn at
    // radius 31.
    starField(p, rng, QRectF(5, 5, W - 10, 84), 120, 0.85,
              [&](QPointF pt) { return std::hypot(pt.x() - moon.x(), pt.y() - moon.y()) > 30; });

    glow(p, moon, 62, rgba(190, 214, 255, 0.38));
    glow(p, moon, 28, rgba(255, 250, 225, 0.45));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgba(220, 232, 255, 0.16), 1.4));
    p.drawEllipse(moon, 31, 31);
    p.setPen(QPen(rgba(220, 232, 255, 0.08), 3));
    p.drawEllipse(moon, 31, 31);

    QRadialGradient disc(moon, mr, moon + QPointF(-4, -4));
    disc.setColorAt(0.0, QColor(255, 253, 242));
    disc.setColorAt(0.7, QColor(240, 232, 204));
    disc.setColorAt(1.0, QColor(206, 196, 168));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(moon, mr, mr);
    p.save();
    p.setClipPath(circle(moon, mr));
    // Offsets from the moon's centre, followed by the two radii, in picture units. The clip to the
    // disc trims whatever the scattered blotches push over the edge.
    const struct {
        qreal x, y, rx, ry;
    } maria[] = {{-5, -4, 5.5, 4.0},
                 {3, -6, 4.5, 3.0},
                 {4.5, 2.5, 6.0, 4.5},
                 {-2, 6, 4.0, 3.0},
                 {-8, 3, 3.0, 4.5}};
    // Each sea is a cluster of faint blotches, so its edge is ragged rather than round.
    for (const auto& m : maria)
        for (int k = 0; k < 7; ++k)
            ellipticGlow(
                p, moon + QPointF(m.x + rng.gauss() * m.rx * 0.35, m.y + rng.gauss() * m.ry * 0.35),
                m.rx * rng.range(0.5, 0.9), m.ry * rng.range(0.5, 0.9), rgba(150, 140, 120, 0.16));
    for (int i = 0; i < 8; ++i) {
        // The square root spreads the craters evenly by area; the factor 0.85 keeps them away from
        // the limb.
        const QPointF c = polar(moon, std::sqrt(rng.uniform()) * mr * 0.85, rng.range(0, 360));
        const qreal r = rng.range(0.4, 0.9);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rgba(150, 140, 122, 0.3), 0.3));
        p.drawEllipse(c, r, r);
        p.setPen(Qt::NoPen);
    }
    // Tycho's bright rays.
    p.setPen(QPen(rgba(255, 255, 250, 0.18), 0.35));
    // Nine rays, 40 degrees apart plus up to 20 of jitter. The nearest edge is only about 5.8 away
    // from their origin, so longer rays in that direction are cut off by the clip.
    for (int i = 0; i < 9; ++i)
        p.drawLine(moon + QPointF(-2, 9),
                   polar(moon + QPointF(-2, 9), rng.range(5, 11), i * 40 + rng.range(0, 20)));
    p.setPen(Qt::NoPen);
    QRadialGradient limb(moon, mr);
    limb.setColorAt(0.7, rgba(120, 110, 90, 0));
    limb.setColorAt(1.0, rgba(120, 110, 90, 0.3));
    p.setBrush(limb);
    p.drawEllipse(moon, mr, mr);
    p.restore();

    // Thin cloud streaks, lit from above by the moon.
    for (const auto& c :
         {QPointF(38, 55), QPointF(98, 48), QPointF(70, 62), QPointF(86, 76), QPointF(20, 78)}) {
        const qreal len = rng.range(20, 30);
        ellipticGlow(p, c, len, rng.range(3.0, 4.2), rgba(10, 20, 44, 0.7));
        // The light streak is shorter and 1.8 higher than the dark body, so it reads as the lit
        // upper edge.
        ellipticGlow(p, c + QPointF(1, -1.8), len * 0.7, 1.3, rgba(210, 220, 240, 0.35));
    }

    QLinearGradient sea(0, horizon, 0, H);
    sea.setColorAt(0.0, QColor(30, 56, 86));
    sea.setColorAt(0.25, QColor(14, 30, 56));
    sea.setColorAt(1.0, QColor(3, 8, 20));
    p.fillRect(QRectF(0, horizon, W, H - horizon), sea);
    ellipticGlow(p, QPointF(moon.x(), horizon + 14), 24, 16, rgba(200, 214, 240, 0.22));

    // Wave rows thicken and spread toward the viewer; the moon path is made of
    // the same rows, concentrated around the moon's column.
    for (int row = 0; row < 46; ++row) {
        const qreal t = row / 45.0;
        // Squaring t crowds the rows near the horizon, as perspective does: row 9 has t = 0.2 but
        // only 4% of the depth. The last row lands at H + 1, just below the picture.
        const qreal y = horizon + 1 + t * t * (H - horizon);
        const qreal scale = 0.3 + t * 1.6;
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 7; ++k) {
            const qreal x = rng.range(-5, W + 5);
            const qreal w = rng.range(3, 10) * scale;
            p.setBrush(rng.uniform() < 0.5 ? rgba(120, 150, 190, 0.14) : rgba(0, 4, 14, 0.35));
            p.drawRoundedRect(QRectF(x, y, w, 0.35 * scale), 0.2, 0.2);
        }
        const qreal spread = 2.5 + t * 16;
        for (int k = 0; k < 6; ++k) {
            const qreal x = moon.x() + rng.gauss() * spread;
            const qreal w = rng.range(1.5, 6) * scale;
            // Brightness falls with distance from the moon's column and towards the viewer. In the
            // first row it is 0.95 in the middle and about 0.64 at one spread to the side; in the
            // last row the middle is down to 0.4.
            const qreal a =
                (0.95 - 0.55 * t) * std::exp(-std::pow((x - moon.x()) / (spread * 1.6), 2));
            p.setBrush(rgba(255, 246, 214, a));
            p.drawRoundedRect(QRectF(x - w / 2, y, w, 0.4 * scale), 0.2, 0.2);
        }
    }
    p.fillRect(QRectF(0, horizon, W, 0.35), rgba(210, 225, 250, 0.35));

    // Headlands frame the bay; the right one carries a small tower with a lamp.
    QPainterPath left;
    // Both outlines start 1 unit outside the picture and end slightly below the horizon, so they
    // cover the bright horizon line and show no edge at the sides.
    left.moveTo(-1, 74);
    left.cubicTo(12, 72, 24, 84, 34, 90);
    left.cubicTo(40, 94, 46, 96, 52, 96.8);
    left.lineTo(-1, 98);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(W + 1, 80);
    right.cubicTo(112, 80, 100, 88, 88, 94);
    right.cubicTo(84, 96, 80, 96.5, 76, 96.8);
    right.lineTo(W + 1, 98);
    right.closeSubpath();
    QLinearGradient land(0, 70, 0, 98);
    land.setColorAt(0, QColor(14, 22, 40));
    land.setColorAt(1, QColor(5, 9, 20));
    p.setBrush(land);
    p.drawPath(left);
    p.drawPath(right);
    p.setBrush(QColor(6, 10, 22));
    p.drawRect(QRectF(108, 71, 4, 11));
    QPainterPath cap;
    cap.moveTo(107, 71.5);
    cap.lineTo(110, 67.5);
    cap.lineTo(113, 71.5);
    // The cap is left open; filling closes it along the bottom.
    p.drawPath(cap);
    glow(p, QPointF(110, 73.5), 6, rgba(255, 200, 110, 0.6));
    p.setBrush(QColor(255, 220, 140));
    p.drawEllipse(QPointF(110, 73.5), 0.8, 0.8);
    // The headlands' reflections in the water.
    p.save();
    p.setOpacity(0.35);
    // The mirror is applied first, then the shift: y becomes 130.1 - 0.35 * y. The horizon at 96
    // maps to 96.5 and the left headland's top at 74 to 104.2, a flattened image just below the
    // shore. Passing true combines this with the painter's current transform; otherwise any
    // scaling set by the caller would be lost.
    p.setTransform(QTransform(1, 0, 0, -0.35, 0, 0)
                       * QTransform::fromTranslate(0, 1.35 * horizon + 0.5),
                   true);
    p.setBrush(QColor(2, 5, 14));
    p.drawPath(left);
    p.drawPath(right);
    p.restore();

    // The frame goes on after the vignette, so its gold is not darkened at the edges.
    vignette(p, 0.5);
    goldFrame(p);
}

} // namespace scenes

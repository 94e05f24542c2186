// Picture 8: the sun and its planets on their orbits, over a sky chart with the Plough, Orion's
// belt and a comet.

#include "SceneKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace scenes {

namespace {

// Planet disc shaded from the direction of the sun.
void planet(QPainter& p, QPointF at, qreal r, QPointF sunDir, const QColor& lit, const QColor& dark)
{
    glow(p, at, r * 2.6, faded(lit, 0.28));
    QRadialGradient g(at, r * 1.35, at + sunDir * r * 0.55);
    g.setColorAt(0, lit.lighter(140));
    g.setColorAt(0.45, lit);
    g.setColorAt(1, dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

} // namespace

void orrery(QPainter& p)
{
    Rng rng(808);
    QLinearGradient space(0, 0, W, H);
    space.setColorAt(0, QColor(6, 10, 30));
    space.setColorAt(0.5, QColor(10, 24, 50));
    space.setColorAt(1, QColor(4, 10, 22));
    p.fillRect(QRectF(0, 0, W, H), space);
    glow(p, QPointF(100, 30), 40, rgba(40, 140, 160, 0.18));
    glow(p, QPointF(20, 120), 44, rgba(120, 60, 170, 0.18));

    // Celestial chart grid: parallels and hour circles of a distant pole.
    const QPointF pole(62.5, -120);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgba(150, 200, 255, 0.09), 0.35));
    for (qreal r = 130; r < 300; r += 16)
        p.drawEllipse(pole, r, r);
    for (int i = -8; i <= 8; ++i)
        p.drawLine(pole, polar(pole, 320, 270 + i * 6));
    starField(p, rng, QRectF(5, 5, W - 10, H - 10), 240, 1.0);

    // The Plough, its stars joined as on a sky chart.
    const QPointF plough[] = {{14, 26}, {25, 20}, {36, 21}, {46, 27}, {49, 39}, {64, 41}, {66, 28}};
    p.setPen(QPen(rgba(170, 210, 255, 0.55), 0.35, Qt::DashLine));
    for (int i = 0; i + 1 < 7; ++i)
        p.drawLine(plough[i], plough[i + 1]);
    p.drawLine(plough[6], plough[3]);
    for (int i = 0; i < 7; ++i)
        sparkle(p, plough[i], i == 6 || i == 5 ? 3.4 : 2.6, QColor(220, 234, 255));
    // Orion's belt rising at the right.
    const QPointF belt[] = {{96, 18}, {101, 22}, {106, 26}};
    p.setPen(QPen(rgba(170, 210, 255, 0.45), 0.3, Qt::DashLine));
    p.drawLine(belt[0], belt[2]);
    for (const QPointF& s : belt)
        sparkle(p, s, 2.2, QColor(210, 226, 255));

    const QPointF sun(62.5, 92);
    const qreal tilt = -14;
    const struct {
        qreal rx, ry, angle, size;
        QColor lit, dark;
    } worlds[] = {
        {13, 5.0, 300, 1.3, QColor(200, 180, 160), QColor(60, 40, 30)},
        {21, 8.2, 40, 2.0, QColor(240, 200, 120), QColor(90, 50, 20)},
        {30, 11.8, 205, 2.4, QColor(90, 160, 240), QColor(10, 30, 80)},
        {40, 15.6, 330, 1.8, QColor(230, 110, 70), QColor(70, 20, 10)},
        {50, 19.5, 130, 4.2, QColor(230, 200, 150), QColor(90, 60, 30)},
    };
    // Orbits and the sun first; planets afterwards so they sit on their lines.
    p.save();
    p.translate(sun);
    p.rotate(tilt);
    p.setBrush(Qt::NoBrush);
    for (const auto& w : worlds) {
        p.setPen(QPen(rgba(240, 210, 140, 0.12), 1.4));
        p.drawEllipse(QPointF(0, 0), w.rx, w.ry);
        p.setPen(QPen(rgba(246, 220, 150, 0.6), 0.35));
        p.drawEllipse(QPointF(0, 0), w.rx, w.ry);
    }
    p.setPen(QPen(rgba(246, 220, 150, 0.3), 0.3, Qt::DotLine));
    p.drawEllipse(QPointF(0, 0), 58, 23);
    p.restore();

    glow(p, sun, 40, rgba(255, 170, 60, 0.35));
    glow(p, sun, 16, rgba(255, 220, 140, 0.7));
    for (int i = 0; i < 24; ++i) {
        QPainterPath ray;
        const qreal a = i * 15;
        const qreal reach = (i % 2) ? 9 : 12.5;
        ray.moveTo(polar(sun, 4, a - 7));
        ray.lineTo(polar(sun, reach, a));
        ray.lineTo(polar(sun, 4, a + 7));
        ray.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(rgba(255, 220, 130, 0.6));
        p.drawPath(ray);
    }
    QRadialGradient core(sun, 5.5);
    core.setColorAt(0, QColor(255, 255, 240));
    core.setColorAt(0.6, QColor(255, 220, 120));
    core.setColorAt(1, QColor(240, 140, 40));
    p.setBrush(core);
    p.drawEllipse(sun, 5.5, 5.5);

    QTransform frame;
    frame.translate(sun.x(), sun.y());
    frame.rotate(tilt);
    for (const auto& w : worlds) {
        const qreal a = w.angle * Pi / 180;
        const QPointF at = frame.map(QPointF(w.rx * std::cos(a), w.ry * std::sin(a)));
        const QPointF toSun = sun - at;
        const QPointF dir = toSun / std::hypot(toSun.x(), toSun.y());
        const bool ringed = w.size > 4;
        auto ring = [&](bool front) {
            p.save();
            p.translate(at);
            p.rotate(-20);
            const QRectF box(-w.size * 2.2, -w.size * 0.7, w.size * 4.4, w.size * 1.4);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(rgba(240, 220, 170, 0.85), 0.7));
            p.drawArc(box, front ? 180 * 16 : 0, 180 * 16);
            p.setPen(QPen(rgba(160, 130, 90, 0.7), 0.35));
            p.drawArc(box.adjusted(1, 0.35, -1, -0.35), front ? 180 * 16 : 0, 180 * 16);
            p.restore();
        };
        if (ringed)
            ring(false);
        planet(p, at, w.size, dir, w.lit, w.dark);
        if (ringed) {
            p.save();
            p.setClipPath(circle(at, w.size));
            p.setPen(QPen(rgba(120, 80, 40, 0.35), 0.5));
            for (int b = -2; b <= 2; ++b)
                p.drawLine(at + QPointF(-w.size, b * 1.2), at + QPointF(w.size, b * 1.2 - 0.6));
            p.restore();
            ring(true);
        }
        if (w.rx == 30) {
            const QPointF moonAt = at + QPointF(3.6, -1.8);
            planet(p, moonAt, 0.7, dir, QColor(220, 220, 220), QColor(60, 60, 70));
        }
    }

    // A comet falling in from the lower right.
    const QPointF head(98, 128);
    QPainterPath tail;
    tail.moveTo(head + QPointF(-0.9, -0.9));
    tail.quadTo(head + QPointF(10, -4), QPointF(122, 110));
    tail.quadTo(head + QPointF(8, 2), head + QPointF(0.9, 0.9));
    tail.closeSubpath();
    QLinearGradient tailShade(head, QPointF(122, 110));
    tailShade.setColorAt(0, rgba(200, 240, 255, 0.8));
    tailShade.setColorAt(1, rgba(120, 200, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(tailShade);
    p.drawPath(tail);
    glow(p, head, 4, rgba(210, 245, 255, 0.9));
    p.setBrush(Qt::white);
    p.drawEllipse(head, 0.8, 0.8);

    vignette(p, 0.45);
    goldFrame(p);
}

} // namespace scenes

// Picture 1: a starry night: a crescent moon, the Milky Way and a meteor over hills of pines.

#include "SceneKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <utility>

namespace scenes {

namespace {

// A line of hills as a polyline, so trees can be planted exactly on it.
struct Ridge {
    std::function<qreal(qreal)> height;
    QPainterPath fill(qreal bottom) const
    {
        QPainterPath path;
        path.moveTo(-1, bottom);
        for (int i = 0; i <= 128; ++i) {
            const qreal x = -1 + (W + 2) * i / 128.0;
            path.lineTo(x, height(x));
        }
        path.lineTo(W + 1, bottom);
        path.closeSubpath();
        return path;
    }
};

void pine(QPainter& p, qreal x, qreal base, qreal h, const QColor& col)
{
    QPainterPath tree;
    tree.addRect(QRectF(x - h * 0.04, base - h * 0.18, h * 0.08, h * 0.2));
    for (int tier = 0; tier < 4; ++tier) {
        const qreal bottom = base - h * 0.12 - tier * h * 0.2;
        const qreal half = h * (0.26 - tier * 0.05);
        QPainterPath t;
        t.moveTo(x - half, bottom);
        t.quadTo(x - half * 0.3, bottom - h * 0.12, x, bottom - h * 0.38);
        t.quadTo(x + half * 0.3, bottom - h * 0.12, x + half, bottom);
        t.closeSubpath();
        tree = tree.united(t);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(tree);
}

} // namespace

void starryNight(QPainter& p)
{
    Rng rng(101);
    QLinearGradient sky(0, 0, 0, H);
    sky.setColorAt(0.00, QColor(3, 5, 20));
    sky.setColorAt(0.40, QColor(18, 18, 62));
    sky.setColorAt(0.66, QColor(52, 30, 92));
    sky.setColorAt(0.80, QColor(118, 58, 112));
    sky.setColorAt(1.00, QColor(60, 24, 60));
    p.fillRect(QRectF(0, 0, W, H), sky);

    // The Milky Way runs diagonally, clear of the moon.
    const QPointF a(-10, 112), b(135, 8);
    const QPointF d = b - a;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len, d.x() / len);
    auto band = [&](qreal t, qreal off) { return a + d * t + n * off; };
    for (int i = 0; i < 16; ++i)
        glow(p, band(rng.uniform(), rng.gauss() * 5), rng.range(10, 22), rgba(130, 96, 210, 0.16));
    for (int i = 0; i < 8; ++i)
        glow(p, band(rng.uniform(), rng.gauss() * 4), rng.range(8, 16), rgba(90, 150, 230, 0.12));
    for (int i = 0; i < 6; ++i)
        ellipticGlow(p, band(rng.uniform(), rng.gauss() * 2), rng.range(8, 14), 1.6,
                     rgba(6, 4, 18, 0.45), -std::atan2(-d.y(), d.x()) * 180 / Pi);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 1100; ++i) {
        const QPointF pt = band(rng.uniform(), rng.gauss() * 8);
        p.setBrush(faded(starTint(rng), rng.range(0.15, 0.6)));
        const qreal r = rng.range(0.12, 0.28);
        p.drawEllipse(pt, r, r);
    }

    const QPointF moon(90, 36);
    const qreal mr = 14;
    starField(p, rng, QRectF(5, 5, W - 10, 112), 170, 1.0, [&](QPointF pt) {
        return std::hypot(pt.x() - moon.x(), pt.y() - moon.y()) > mr + 4;
    });

    // Meteor: a tapering streak that brightens toward its head.
    {
        const QPointF tail(18, 20), head(44, 38);
        QLinearGradient g(tail, head);
        g.setColorAt(0, rgba(255, 255, 255, 0));
        g.setColorAt(1, rgba(255, 250, 230, 0.9));
        QPainterPath streak;
        const QPointF dir = (head - tail) / std::hypot(head.x() - tail.x(), head.y() - tail.y());
        const QPointF side(-dir.y() * 0.45, dir.x() * 0.45);
        streak.moveTo(tail);
        streak.lineTo(head + side);
        streak.lineTo(head - side);
        streak.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(streak);
        glow(p, head, 3, rgba(255, 250, 230, 0.8));
    }

    glow(p, moon, 50, rgba(255, 226, 170, 0.32));
    glow(p, moon, 24, rgba(255, 240, 200, 0.35));
    p.setBrush(rgba(120, 130, 190, 0.22)); // earthshine on the unlit side
    p.drawEllipse(moon, mr, mr);
    const QPainterPath crescent =
        circle(moon, mr).subtracted(circle(moon + QPointF(6.5, -4.5), mr * 0.93));
    QLinearGradient lit(moon + QPointF(-mr, mr), moon + QPointF(mr * 0.3, -mr * 0.3));
    lit.setColorAt(0, QColor(255, 250, 228));
    lit.setColorAt(0.6, QColor(248, 224, 160));
    lit.setColorAt(1, QColor(214, 170, 90));
    p.setBrush(lit);
    p.drawPath(crescent);
    p.save();
    p.setClipPath(crescent);
    for (const auto& [off, r] :
         {std::pair{QPointF(-9, 3), 2.2}, {QPointF(-5, 9), 1.6}, {QPointF(-10, -3), 1.2}})
        glow(p, moon + off, r, rgba(170, 130, 80, 0.5));
    p.restore();

    for (const auto& [pt, l] : {std::pair{QPointF(24, 58), 5.0},
                                {QPointF(104, 78), 4.0},
                                {QPointF(62, 14), 3.6},
                                {QPointF(14, 92), 3.0},
                                {QPointF(58, 70), 2.6}})
        sparkle(p, pt, l, QColor(235, 240, 255));

    const Ridge far{
        [](qreal x) { return 106 - 7 * std::sin(x * 0.045 + 0.6) - 3 * std::sin(x * 0.14 + 2); }};
    QLinearGradient mist(0, 96, 0, 122);
    mist.setColorAt(0, QColor(46, 26, 74));
    mist.setColorAt(1, QColor(18, 10, 34));
    p.setBrush(mist);
    p.drawPath(far.fill(H));
    ellipticGlow(p, QPointF(60, 118), 80, 7, rgba(190, 120, 170, 0.25));

    const Ridge nearRidge{
        [](qreal x) { return 126 - 6 * std::sin(x * 0.05 + 1.1) - 2.5 * std::sin(x * 0.17); }};
    const QColor silhouette(5, 3, 12);
    p.setBrush(silhouette);
    p.drawPath(nearRidge.fill(H));
    for (const auto& [x, h] : {std::pair{10.0, 20.0},
                               {17.0, 14.0},
                               {24.0, 17.0},
                               {96.0, 13.0},
                               {103.0, 22.0},
                               {111.0, 16.0},
                               {118.0, 19.0}})
        pine(p, x, nearRidge.height(x) + 1.5, h, silhouette);
    // A lit window in a distant cottage: a single warm point in the cold scene.
    p.setBrush(QColor(8, 5, 14));
    p.drawRect(QRectF(66, nearRidge.height(66) - 5, 7, 6));
    QPainterPath roof;
    roof.moveTo(65, nearRidge.height(66) - 5);
    roof.lineTo(69.5, nearRidge.height(66) - 9);
    roof.lineTo(74, nearRidge.height(66) - 5);
    p.drawPath(roof);
    glow(p, QPointF(70.5, nearRidge.height(66) - 2.5), 4, rgba(255, 190, 90, 0.55));
    p.setBrush(QColor(255, 210, 120));
    p.drawRect(QRectF(70, nearRidge.height(66) - 3.3, 1.2, 1.4));

    vignette(p, 0.55);
    goldFrame(p);
}

} // namespace scenes

// Picture 6: the eye in a radiant triangle above the clouds.

#include "SceneKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <utility>
#include <vector>

namespace scenes {

// Layers the picture from the sky to the frame, with nearly everything measured from the point
// eye: background, rays, halo, the triangle's shading, iris and lashes. The rays and clouds come
// before the triangle, whose fill is slightly translucent, so they show faintly through it. The
// clouds, iris fibres and stars draw on one seeded generator, so a new draw changes those after
// it. Each clip is wrapped in save() and restore(), which also puts back the pen and brush set
// inside.
void eyeInTriangle(QPainter& p)
{
    Rng rng(606);
    const QPointF eye(62.5, 74);
    QRadialGradient bg(eye, 100);
    bg.setColorAt(0.0, QColor(90, 46, 70));
    bg.setColorAt(0.45, QColor(38, 16, 52));
    bg.setColorAt(1.0, QColor(8, 4, 20));
    p.fillRect(QRectF(0, 0, W, H), bg);
    starField(p, rng, QRectF(5, 5, W - 10, H - 10), 150, 0.9);

    // Alternating long and short rays of light around the triangle.
    for (int i = 0; i < 48; ++i) {
        // 48 rays at 7.5 degrees fill the circle. Even ones are 2.6 degrees wide and reach 115,
        // odd ones 1.4 degrees and 80.
        const qreal a = i * 7.5;
        const qreal span = (i % 2) ? 1.4 : 2.6;
        const qreal reach = (i % 2) ? 80 : 115;
        QPainterPath ray;
        ray.moveTo(eye);
        ray.lineTo(polar(eye, reach, a - span / 2));
        ray.lineTo(polar(eye, reach, a + span / 2));
        ray.closeSubpath();
        QRadialGradient g(eye, reach);
        // Up to 15% of the reach the colour stays constant; from there it fades to nothing at the
        // tip, so the ray's straight end is not visible.
        g.setColorAt(0.15, rgba(255, 220, 140, (i % 2) ? 0.3 : 0.38));
        g.setColorAt(1.0, rgba(255, 200, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(ray);
    }
    glow(p, eye, 60, rgba(255, 200, 120, 0.35));

    // Clouds gathering under the triangle, rim-lit from above.
    // Each row of the bank is one billowing outline; back rows are darker so
    // the bank has depth, and every row's crest catches the light above.
    for (int row = 0; row < 3; ++row) {
        const qreal baseY = 115 + row * 9;
        // The three rows get 0.65, 0.9 and 1.15. The brightest channel, 190, then becomes 218; a
        // factor above about 1.34 would push it past 255, outside QColor's range.
        const qreal light = 0.65 + row * 0.25;
        QPainterPath bank;
        // With the winding rule, overlapping puffs merge; the default odd-even rule would leave
        // holes where they cross. The rectangle reaches 10 beyond the sides and bottom, so its
        // outline falls outside the picture.
        bank.setFillRule(Qt::WindingFill);
        bank.addRect(QRectF(-10, baseY, W + 20, H - baseY + 10));
        struct Puff {
            QPointF c;
            qreal r;
        };
        // The puffs are kept apart from the path because simplified() dissolves the single
        // ellipses, and the glows below still need their centres and radii.
        std::vector<Puff> puffs;
        for (qreal x = -10 + row * 7; x < W + 12;) {
            const qreal r = rng.range(6, 12);
            // The last term lowers the clouds towards the sides, by 5 units at x = 0, so the bank
            // is highest in the middle.
            const QPointF c(x, baseY + rng.range(-1, 3) + std::abs(x - 62.5) * 0.08);
            puffs.push_back({c, r});
            bank.addEllipse(c, r, r * 0.7);
            // The step depends on the radius just drawn, so large puffs take more room; it is
            // always positive, which ends the loop.
            x += r * rng.range(1.1, 1.6);
        }
        // Merging everything into one outline makes the thin stroke below follow the crest alone
        // instead of tracing each ellipse.
        bank = bank.simplified();
        QLinearGradient shade(0, baseY - 9, 0, baseY + 9);
        shade.setColorAt(0.0, QColor(int(190 * light), int(130 * light), int(150 * light)));
        shade.setColorAt(0.45, QColor(int(100 * light), int(56 * light), int(96 * light)));
        shade.setColorAt(1.0, QColor(int(34 * light), int(16 * light), int(46 * light)));
        p.setBrush(shade);
        p.setPen(Qt::NoPen);
        p.drawPath(bank);
        p.save();
        p.setClipPath(bank);
        for (const Puff& puff : puffs)
            ellipticGlow(p, puff.c - QPointF(puff.r * 0.15, puff.r * 0.3), puff.r * 0.9,
                         puff.r * 0.55, rgba(255, 200, 190, 0.18 + row * 0.06));
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rgba(255, 210, 160, 0.12 + row * 0.06), 0.35));
        p.drawPath(bank);
        p.setPen(Qt::NoPen);
    }
    QLinearGradient floor(0, 125, 0, H);
    floor.setColorAt(0, rgba(30, 14, 40, 0));
    floor.setColorAt(1, rgba(14, 6, 22, 0.95));
    p.fillRect(QRectF(0, 125, W, H - 125), floor);

    const QPointF apex(62.5, 15), leftBase(11.5, 112), rightBase(113.5, 112);
    QPolygonF tri({apex, leftBase, rightBase});
    QRadialGradient inside(eye, 60);
    inside.setColorAt(0, rgba(120, 70, 60, 0.85));
    inside.setColorAt(0.6, rgba(40, 20, 46, 0.92));
    inside.setColorAt(1, rgba(20, 10, 30, 0.95));
    // No pen is set here: the fill goes without an outline because the cloud loop ends with
    // Qt::NoPen.
    p.setBrush(inside);
    p.drawPolygon(tri);

    // Faint masonry courses inside, like a pyramid's capstone.
    p.save();
    QPainterPath triPath;
    triPath.addPolygon(tri);
    p.setClipPath(triPath);
    p.setPen(QPen(rgba(255, 210, 140, 0.1), 0.35));
    for (qreal y = 24; y < 112; y += 8)
        p.drawLine(QPointF(0, y), QPointF(W, y));
    p.restore();

    // One gradient across the whole triangle serves the borders, the eye's outline, the lashes and
    // the brow, so the gold changes continuously from one to the next.
    const QLinearGradient gold = goldGradient(QPointF(10, 15), QPointF(115, 112));
    p.setBrush(Qt::NoBrush);
    // Mitre joins keep the corners pointed. The wide translucent stroke goes first and remains as
    // a soft edge on both sides of the 1.5-unit gold line.
    p.setPen(QPen(rgba(255, 210, 120, 0.25), 3.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolygon(tri);
    p.setPen(QPen(QBrush(gold), 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolygon(tri);
    // Scaling about the centroid, here (62.5, 79.67), keeps the inner triangle's sides parallel to
    // the outer ones. At 0.9 the apex moves from y 15 to about 21.5 and the base from 112 to about
    // 108.8.
    const QPointF centroid = (apex + leftBase + rightBase) / 3;
    QPolygonF innerTri;
    for (const QPointF& v : tri)
        innerTri << centroid + (v - centroid) * 0.9;
    p.setPen(QPen(QBrush(gold), 0.45, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolygon(innerTri);

    // Fine rays from the eye to the inner triangle.
    p.save();
    QPainterPath innerPath;
    innerPath.addPolygon(innerTri);
    p.setClipPath(innerPath);
    for (int i = 0; i < 36; ++i) {
        p.setPen(QPen(rgba(255, 220, 150, (i % 2) ? 0.18 : 0.32), 0.3));
        // The lines begin 18 from the centre, clear of the eye except near its corners, where the
        // almond is painted over them. They run out to 70 and the clip ends them at the inner
        // triangle.
        p.drawLine(polar(eye, 18, i * 10 + 5), polar(eye, 70, i * 10 + 5));
    }
    p.restore();

    const qreal ew = 21, eh = 11.5;
    QPainterPath almond;
    // The curves stay inside their control points: the lids reach 0.75 * 1.15 * eh, about 9.9,
    // above and below the centre, not the full 11.5. The upper lid must come first, since the
    // lashes rely on that order.
    almond.moveTo(eye.x() - ew, eye.y());
    almond.cubicTo(eye.x() - ew * 0.5, eye.y() - eh * 1.15, eye.x() + ew * 0.5, eye.y() - eh * 1.15,
                   eye.x() + ew, eye.y());
    almond.cubicTo(eye.x() + ew * 0.5, eye.y() + eh * 1.15, eye.x() - ew * 0.5, eye.y() + eh * 1.15,
                   eye.x() - ew, eye.y());
    glow(p, eye, 26, rgba(255, 230, 170, 0.4));
    QRadialGradient white(eye, ew);
    white.setColorAt(0, QColor(252, 246, 232));
    white.setColorAt(0.7, QColor(226, 210, 186));
    white.setColorAt(1, QColor(150, 120, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawPath(almond);
    p.save();
    p.setClipPath(almond);
    const qreal ir = 8.6;
    QRadialGradient iris(eye, ir);
    iris.setColorAt(0.0, QColor(20, 60, 60));
    iris.setColorAt(0.35, QColor(40, 130, 130));
    iris.setColorAt(0.75, QColor(120, 200, 170));
    iris.setColorAt(0.92, QColor(60, 110, 100));
    iris.setColorAt(1.0, QColor(16, 30, 34));
    p.setBrush(iris);
    p.drawEllipse(eye, ir, ir);
    for (int i = 0; i < 72; ++i) {
        p.setPen(QPen((i % 2) ? rgba(230, 255, 220, 0.35) : rgba(10, 40, 40, 0.4), 0.22));
        // The inner end wanders by up to 2 degrees while the fibres stand 5 apart, so neighbours
        // keep their order around the pupil. The outer end stops short of the iris edge at 75 to
        // 95% of its radius.
        p.drawLine(polar(eye, 3.6, i * 5 + rng.range(-2, 2)),
                   polar(eye, ir * rng.range(0.75, 0.95), i * 5));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(212, 170, 80, 120));
    p.drawPath(circle(eye, 5.2).subtracted(circle(eye, 3.6)));
    p.setBrush(QColor(4, 4, 8));
    p.drawEllipse(eye, 3.6, 3.6);
    glow(p, eye + QPointF(-2.6, -2.8), 2.4, rgba(255, 255, 255, 0.95));
    p.setBrush(rgba(255, 255, 255, 0.5));
    p.drawEllipse(eye + QPointF(2.4, 2.2), 0.7, 0.7);
    // The upper lid casts a shadow across the top of the eye.
    QLinearGradient lid(0, eye.y() - eh, 0, eye.y() - eh * 0.2);
    lid.setColorAt(0, rgba(40, 16, 10, 0.75));
    lid.setColorAt(1, rgba(40, 16, 10, 0));
    // Filled after the iris and pupil and still under the almond clip, so the shadow darkens them
    // too.
    p.fillRect(QRectF(eye.x() - ew, eye.y() - eh, 2 * ew, eh), lid);
    p.restore();

    p.setBrush(Qt::NoBrush);
    // The dark line is twice as wide as the gold one over it, which leaves a thin dark edge on
    // either side.
    p.setPen(QPen(QColor(30, 14, 10), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(almond);
    p.setPen(QPen(QBrush(gold), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(almond);
    // Lashes fan out along the upper lid.
    for (int i = 1; i < 12; ++i) {
        const qreal t = i / 12.0;
        // The first half of the path is the upper lid, so t * 0.5 stays on it: i = 6 gives 0.25,
        // the middle of the lid. Leaving out 0 and 12 keeps lashes off the corners.
        const QPointF on = almond.pointAtPercent(t * 0.5);
        // Each lash points away from a spot 14 below the eye's centre, which makes them fan out.
        // In the middle, 12% of that distance is about 2.9 units.
        const QPointF out = on + (on - QPointF(eye.x(), eye.y() + 14)) * 0.12;
        p.setPen(QPen(QBrush(gold), 0.45, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(on, out);
    }
    // The brow arches over the eye like a second lid.
    QPainterPath brow;
    brow.moveTo(eye.x() - ew * 0.95, eye.y() - eh * 1.05);
    brow.quadTo(eye.x(), eye.y() - eh * 2.1, eye.x() + ew * 1.05, eye.y() - eh * 1.0);
    p.setPen(QPen(QBrush(gold), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(brow);

    sparkle(p, apex + QPointF(0, -1), 6, QColor(255, 240, 200));
    for (const auto& [pt, l] : {std::pair{QPointF(16, 26), 3.5},
                                {QPointF(108, 30), 3.0},
                                {QPointF(20, 70), 2.4},
                                {QPointF(106, 64), 2.6}})
        sparkle(p, pt, l, QColor(255, 236, 210));

    vignette(p, 0.5);
    goldFrame(p);
}

} // namespace scenes

// Picture 3: a crystal ball holding a swirling nebula, on a turned gold stand.

#include "SceneKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <utility>

namespace scenes {

// Builds the picture from the room outwards to the viewer: stars and smoke, table, stand, ball,
// then the prongs that must overlap the glass. The centre c and radius r place the ball and its
// contents, while the stand uses fixed heights that fit r = 29, so changing r means reshaping the
// cup and prongs too. The stars, smoke, spirals and specks share one seeded generator, and their
// order decides which values each gets.
void crystalBall(QPainter& p)
{
    Rng rng(303);
    QRadialGradient room(QPointF(62.5, 62), 95);
    room.setColorAt(0.0, QColor(64, 28, 100));
    room.setColorAt(0.5, QColor(28, 12, 52));
    room.setColorAt(1.0, QColor(8, 4, 18));
    p.fillRect(QRectF(0, 0, W, H), room);

    const QPointF c(62.5, 60);
    const qreal r = 29;
    // The predicate is true only for points more than 32 from the centre, 3 units clear of the
    // glass.
    starField(p, rng, QRectF(5, 5, W - 10, 120), 110, 0.9,
              [&](QPointF pt) { return std::hypot(pt.x() - c.x(), pt.y() - c.y()) > r + 3; });
    // Drifting incense smoke behind the ball.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        QPainterPath wisp;
        const qreal x0 = rng.range(8, 117), phase = rng.range(0, 2 * Pi),
                    drift = rng.range(-20, 20);
        for (int k = 0; k <= 60; ++k) {
            const qreal t = k / 60.0;
            // Each wisp climbs from y 130 to y 5 as t goes from 0 to 1, while its sway grows from
            // 2 to 11 units. The table, painted afterwards, hides the part below 120.
            const QPointF pt(x0 + drift * t + std::sin(phase + t * 9) * (2 + 9 * t), 130 - t * 125);
            if (k == 0)
                wisp.moveTo(pt);
            else
                wisp.lineTo(pt);
        }
        // The same path is stroked twice, wide and very faint for the haze, then thin for a
        // visible thread.
        p.setPen(QPen(rgba(180, 140, 230, 0.05), 4.5));
        p.drawPath(wisp);
        p.setPen(QPen(rgba(200, 170, 240, 0.08), 0.8));
        p.drawPath(wisp);
    }

    // Table top with the ball's light pooled on it.
    QLinearGradient table(0, 118, 0, H);
    table.setColorAt(0, QColor(36, 16, 40));
    table.setColorAt(1, QColor(10, 4, 12));
    p.fillRect(QRectF(0, 120, W, H - 120), table);
    p.fillRect(QRectF(0, 120, W, 0.4), rgba(200, 150, 230, 0.25));
    ellipticGlow(p, QPointF(62.5, 127), 52, 8, rgba(140, 170, 255, 0.35));

    // The opaque ball later covers the middle of both glows, so they remain as a halo outside the
    // glass and as light on the table.
    glow(p, c, 66, rgba(150, 90, 255, 0.45));
    glow(p, c, 42, rgba(110, 220, 255, 0.3));

    // Stand: lathe-turned gold, drawn before the ball so the cup sits behind it.
    const qreal cx = c.x();
    QPainterPath cup;
    // The cup's rim meets the ball's outline: at y 80, 20 below the centre, the ball is sqrt(29 *
    // 29 - 20 * 20) = 21 wide on each side. The ball reaches down to y 89 and hides the upper
    // middle of the cup.
    cup.moveTo(cx - 21, 80);
    cup.cubicTo(cx - 20, 93, cx - 10, 97, cx - 6.5, 100);
    cup.lineTo(cx + 6.5, 100);
    cup.cubicTo(cx + 10, 97, cx + 20, 93, cx + 21, 80);
    cup.closeSubpath();
    QPainterPath foot;
    foot.moveTo(cx - 5, 104);
    foot.cubicTo(cx - 7, 112, cx - 18, 115, cx - 27, 118);
    foot.lineTo(cx + 27, 118);
    foot.cubicTo(cx + 18, 115, cx + 7, 112, cx + 5, 104);
    foot.closeSubpath();
    ellipticGlow(p, QPointF(cx, 126), 38, 4, rgba(0, 0, 0, 0.7));
    p.setPen(Qt::NoPen);
    // The parts go on from the bottom up and overlap slightly, so no gaps show. Each has its own
    // gradient about as wide as itself, which makes every part look round in its own right.
    p.setBrush(turnedGold(cx - 32, cx + 32));
    p.drawRoundedRect(QRectF(cx - 31, 122, 62, 4.5), 1.2, 1.2);
    p.setBrush(turnedGold(cx - 29, cx + 29));
    p.drawRoundedRect(QRectF(cx - 28, 117.5, 56, 5), 1.5, 1.5);
    p.setBrush(turnedGold(cx - 27, cx + 27));
    p.drawPath(foot);
    p.setBrush(turnedGold(cx - 8, cx + 8));
    // This knob spans y 98.8 to 105.2 and bridges the gap between the cup's end at 100 and the
    // foot's top at 104.
    p.drawEllipse(QPointF(cx, 102), 8, 3.2);
    p.setBrush(turnedGold(cx - 21, cx + 21));
    p.drawPath(cup);
    p.setPen(QPen(rgba(60, 34, 8, 0.7), 0.3));
    p.setBrush(Qt::NoBrush);
    for (qreal y : {86.0, 90.5})
        p.drawLine(QPointF(cx - 20.5 + (y - 80) * 0.5, y), QPointF(cx + 20.5 - (y - 80) * 0.5, y));
    p.drawLine(QPointF(cx - 28, 120), QPointF(cx + 28, 120));
    p.drawLine(QPointF(cx - 31, 124.3), QPointF(cx + 31, 124.3));
    p.setPen(Qt::NoPen);
    // Jewels set into the foot.
    for (const auto& [x, col] : {std::pair{cx - 16.0, QColor(200, 30, 60)},
                                 {cx, QColor(40, 110, 230)},
                                 {cx + 16.0, QColor(200, 30, 60)}}) {
        const QPointF j(x, 120);
        p.setBrush(QColor(70, 44, 12));
        p.drawEllipse(j, 1.9, 1.6);
        // The focal point, shifted up and to the left, moves the bright spot off centre, on the
        // same side as the white glint.
        QRadialGradient gem(j, 1.5, j + QPointF(-0.5, -0.5));
        gem.setColorAt(0, col.lighter(190));
        gem.setColorAt(1, col.darker(160));
        p.setBrush(gem);
        p.drawEllipse(j, 1.4, 1.2);
        p.setBrush(rgba(255, 255, 255, 0.9));
        p.drawEllipse(j + QPointF(-0.45, -0.4), 0.35, 0.3);
    }

    // The ball: deep at the rim, bright at the lit side, with a nebula inside.
    QRadialGradient glass(c, r, c + QPointF(-9, -11));
    glass.setColorAt(0.00, QColor(210, 244, 255));
    glass.setColorAt(0.22, QColor(120, 176, 240));
    glass.setColorAt(0.55, QColor(66, 66, 176));
    glass.setColorAt(0.88, QColor(32, 16, 84));
    glass.setColorAt(1.00, QColor(84, 60, 170));
    p.setBrush(glass);
    p.drawEllipse(c, r, r);
    p.save();
    // This clip holds until the restore() after the highlights. The spirals need it: they reach 26
    // from a centre that is itself about 4.5 off c, so they can pass the 29-unit rim.
    p.setClipPath(circle(c, r));
    p.setBrush(Qt::NoBrush);
    for (int arm = 0; arm < 6; ++arm) {
        QPainterPath spiral;
        // The six arms start 60 degrees apart, give or take 10, and each turns 250 degrees while
        // widening from 2 to 26.
        const qreal a0 = arm * 60 + rng.range(-10, 10);
        for (int i = 0; i <= 60; ++i) {
            const qreal t = i / 60.0;
            const QPointF pt = polar(c + QPointF(2, 4), 2 + t * 24, a0 + t * 250);
            if (i == 0)
                spiral.moveTo(pt);
            else
                spiral.lineTo(pt);
        }
        const QColor col = (arm % 2) ? QColor(255, 150, 230) : QColor(150, 255, 250);
        p.setPen(QPen(faded(col, 0.12), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(spiral);
        p.setPen(QPen(faded(col, 0.35), 0.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(spiral);
    }
    for (int i = 0; i < 50; ++i) {
        // The square root spreads the specks evenly over the disc. A draw of 0.25 gives half the
        // radius, which encloses a quarter of the area; without the root they would crowd the
        // centre.
        const QPointF pt = polar(c, std::sqrt(rng.uniform()) * r, rng.range(0, 360));
        const qreal s = rng.range(0.15, 0.45);
        p.setPen(Qt::NoPen);
        p.setBrush(rgba(255, 255, 255, rng.range(0.4, 0.95)));
        p.drawEllipse(pt, s, s);
    }
    glow(p, c + QPointF(2, 4), 16, rgba(255, 220, 255, 0.65));
    glow(p, c + QPointF(2, 4), 5, rgba(255, 255, 255, 0.8));
    // Rim light and the darker band just inside it give the glass its thickness.
    QRadialGradient rim(c, r);
    // Inside the first stop, up to about 23.8 units from the centre, the gradient stays fully
    // transparent, so the nebula is left untouched.
    rim.setColorAt(0.82, rgba(10, 0, 40, 0));
    rim.setColorAt(0.95, rgba(10, 0, 40, 0.35));
    rim.setColorAt(1.00, rgba(190, 220, 255, 0.6));
    p.setBrush(rim);
    p.drawEllipse(c, r, r);
    ellipticGlow(p, c + QPointF(-11, -13), 10, 5, rgba(255, 255, 255, 0.85), -40);
    ellipticGlow(p, c + QPointF(-12.5, -14.5), 3, 1.6, rgba(255, 255, 255, 0.95), -40);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgba(230, 240, 255, 0.55), 0.5));
    // Qt counts arc angles in sixteenths of a degree, and a negative span runs clockwise: this arc
    // goes from the lower right, under the ball, to the lower left.
    p.drawArc(QRectF(c.x() - r + 2, c.y() - r + 2, 2 * r - 4, 2 * r - 4), -20 * 16, -110 * 16);

    // Prongs curling up from the cup to hold the ball.
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath prong;
        prong.moveTo(cx + side * 19, 86);
        // The prong ends about 28 from the ball's centre, just inside the 29-unit edge, so the tip
        // appears to rest on the glass. The side factor mirrors the shape.
        prong.cubicTo(cx + side * 28, 82, cx + side * 30, 74, cx + side * 26.5, 69);
        p.setPen(QPen(QColor(70, 44, 10), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(prong);
        // The outer edge is passed first on both sides, so the shading is mirrored along with the
        // prong.
        p.setPen(QPen(QBrush(turnedGold(cx + side * 31, cx + side * 19)), 1.4, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawPath(prong);
        p.setPen(Qt::NoPen);
        p.setBrush(turnedGold(cx + side * 26.5 - 1.6, cx + side * 26.5 + 1.6));
        p.drawEllipse(QPointF(cx + side * 26.5, 68.5), 1.5, 1.5);
        // Without this reset the second prong's open curve would be filled with the bead's gold.
        p.setBrush(Qt::NoBrush);
    }
    glow(p, QPointF(cx, 82), 16, rgba(140, 200, 255, 0.35));

    for (const auto& [pt, l] : {std::pair{QPointF(20, 28), 5.0},
                                {QPointF(104, 36), 4.0},
                                {QPointF(96, 100), 3.2},
                                {QPointF(26, 96), 3.4},
                                {QPointF(84, 18), 2.6}})
        sparkle(p, pt, l, QColor(230, 220, 255));

    vignette(p, 0.55);
    goldFrame(p);
}

} // namespace scenes

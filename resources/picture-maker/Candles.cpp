// Picture 5: three lit candles on a table before a pointed arch window onto the night.

#include "SceneKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

namespace scenes {

namespace {

// Paints one candle for candles() below, from the dish up to the flame, back to front. The wax
// scales with w and the flame with flameH, while lean is the sideways shift of the flame tip in
// picture units, not an angle. The drips draw from the caller's rng, so each call moves the
// sequence on for whatever is painted later. The layer order matters: the pool hides the drip
// tops, and the flame stands in front of the wick.
void candle(QPainter& p, Rng& rng, qreal cx, qreal top, qreal bottom, qreal w, qreal flameH,
            qreal lean)
{
    const qreal half = w / 2;
    const qreal capRy = w * 0.16;

    // Brass dish under the candle.
    p.setPen(Qt::NoPen);
    p.setBrush(turnedGold(cx - w, cx + w));
    p.drawEllipse(QPointF(cx, bottom + 1), w * 0.95, 2.4);
    p.setBrush(QColor(80, 50, 14));
    p.drawEllipse(QPointF(cx, bottom + 0.2), w * 0.75, 1.5);

    QLinearGradient wax(cx - half, 0, cx + half, 0);
    wax.setColorAt(0.00, QColor(96, 58, 40));
    wax.setColorAt(0.22, QColor(214, 186, 150));
    wax.setColorAt(0.42, QColor(252, 240, 216));
    wax.setColorAt(0.70, QColor(196, 158, 118));
    wax.setColorAt(1.00, QColor(70, 40, 28));
    QPainterPath body;
    body.moveTo(cx - half, top);
    body.lineTo(cx - half, bottom);
    // Sweeping 180 degrees counter-clockwise from the left makes the foot bulge downwards. The rim
    // arc below runs clockwise from the right, so it also dips, and the body ends at the front
    // edge of the rim; the pool ellipse later fills in the back half.
    body.arcTo(QRectF(cx - half, bottom - capRy, w, 2 * capRy), 180, 180);
    body.lineTo(cx + half, top);
    body.arcTo(QRectF(cx - half, top - capRy, w, 2 * capRy), 0, -180);
    body.closeSubpath();
    p.setBrush(wax);
    p.drawPath(body);

    // Light from the flame glowing through the wax near the top.
    p.save();
    // The clip holds both the glow and the shading to the wax. The shading rectangle reaches capRy
    // past top and bottom so that it also covers the curved foot.
    p.setClipPath(body);
    glow(p, QPointF(cx, top), w * 1.5, rgba(255, 176, 96, 0.75));
    QLinearGradient shade(0, top, 0, bottom);
    shade.setColorAt(0, rgba(0, 0, 0, 0));
    shade.setColorAt(1, rgba(20, 6, 4, 0.55));
    p.fillRect(QRectF(cx - half, top - capRy, w, bottom - top + 2 * capRy), shade);
    p.restore();

    // Drips run down the front from the rim.
    const int drips = 2 + int(rng.uniform() * 2);
    for (int i = 0; i < drips; ++i) {
        const qreal x = cx + rng.range(-half * 0.75, half * 0.6);
        const qreal len = rng.range(3, 9);
        const qreal dw = rng.range(1.1, 1.8);
        // Height of the front rim at x, from the ellipse equation, so that a drip starts on the
        // curve and not on a straight line. At 0.6 of half from the axis the root is 0.8, giving
        // top + 0.8 * capRy. The max keeps the root's argument from going negative.
        const qreal y0 = top + capRy * std::sqrt(std::max(0.0, 1 - std::pow((x - cx) / half, 2)));
        QPainterPath drip;
        drip.moveTo(x - dw / 2 - 0.4, y0 - 0.4);
        drip.lineTo(x - dw / 2, y0 + len);
        // The lower half circle gives the drip a round end; the sides flare by 0.4 at the top so
        // that it seems to grow out of the rim.
        drip.arcTo(QRectF(x - dw / 2, y0 + len - dw / 2, dw, dw), 180, 180);
        drip.lineTo(x + dw / 2 + 0.4, y0 - 0.4);
        drip.closeSubpath();
        QLinearGradient dg(x - dw / 2, 0, x + dw / 2, 0);
        dg.setColorAt(0, QColor(200, 160, 120));
        dg.setColorAt(0.4, QColor(255, 244, 224));
        dg.setColorAt(1, QColor(170, 124, 90));
        p.setBrush(dg);
        p.drawPath(drip);
    }

    // Melted pool on top.
    QRadialGradient pool(QPointF(cx, top), half);
    pool.setColorAt(0, QColor(255, 214, 150));
    pool.setColorAt(0.7, QColor(240, 196, 140));
    pool.setColorAt(1, QColor(255, 238, 210));
    p.setBrush(pool);
    p.drawEllipse(QPointF(cx, top), half, capRy);

    // The flame stands 1.2 above the rim centre. For the middle candle (top 78, flameH 12.5, lean
    // 0.3) base is (62.5, 76.8) and tip is (62.8, 64.3).
    const QPointF base(cx, top - 1.2);
    const QPointF tip(cx + lean, top - 1.2 - flameH);
    // Both glows are centred 40% of the way up the flame. Coming after the wax, they also tint
    // this candle and whatever is already painted around it.
    glow(p, base + (tip - base) * 0.4, flameH * 5.5, rgba(255, 130, 40, 0.2));
    glow(p, base + (tip - base) * 0.4, flameH * 2.2, rgba(255, 170, 70, 0.45));

    p.setPen(QPen(QColor(30, 18, 12), 0.55, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath wick;
    wick.moveTo(cx, top + 0.2);
    wick.quadTo(cx, top - 1.2, cx + lean * 0.12 + 0.3, top - 2.6);
    p.drawPath(wick);
    p.setPen(Qt::NoPen);

    const qreal fw = flameH * 0.27;
    QPainterPath flame;
    // The two curves mirror each other, apart from the lean, and meet at the tip, so the outline
    // closes itself. The 1.25 * fw control points only pull the sides outwards; the flame stays
    // narrower than that.
    flame.moveTo(tip);
    flame.cubicTo(QPointF(base.x() + fw * 0.35 + lean * 0.5, base.y() - flameH * 0.55),
                  QPointF(base.x() + fw * 1.25, base.y() - fw * 0.2),
                  QPointF(base.x(), base.y() + fw * 0.45));
    flame.cubicTo(QPointF(base.x() - fw * 1.25, base.y() - fw * 0.2),
                  QPointF(base.x() - fw * 0.35 + lean * 0.5, base.y() - flameH * 0.55), tip);
    // Scales the flame about a fixed anchor. QTransform applies the last call first: anchor to the
    // origin, scale, then back. A factor above 1 enlarges, as the 1.12 halo does.
    auto shrink = [&](qreal s, QPointF anchor) {
        QTransform t;
        t.translate(anchor.x(), anchor.y());
        t.scale(s, s);
        t.translate(-anchor.x(), -anchor.y());
        return t.map(flame);
    };
    p.setBrush(rgba(255, 110, 30, 0.55));
    p.drawPath(shrink(1.12, base));
    QRadialGradient body2(base + QPointF(lean * 0.2, -flameH * 0.2), flameH * 0.9);
    body2.setColorAt(0, QColor(255, 236, 150));
    body2.setColorAt(0.6, QColor(255, 180, 60));
    body2.setColorAt(1, QColor(240, 100, 30));
    p.setBrush(body2);
    p.drawPath(flame);
    p.setBrush(rgba(255, 250, 232, 0.95));
    // Anchoring the pale core a little below base keeps it low in the flame, with the orange
    // showing around it and above.
    p.drawPath(shrink(0.55, base + QPointF(0, fw * 0.3)));
    ellipticGlow(p, base + QPointF(0, fw * 0.05), fw * 0.85, fw * 0.55, rgba(70, 100, 255, 0.75));
}

} // namespace

// Paints the whole scene back to front: wall, window, table, reflections, the three candles and
// the embers. One generator with a fixed seed feeds all the random details in turn, so adding or
// removing a draw shifts every later one. Each layer relies on covering the last, and the window's
// clips are undone with restore() before painting goes on outside it.
void candles(QPainter& p)
{
    Rng rng(505);
    QLinearGradient wall(0, 0, 0, H);
    wall.setColorAt(0.0, QColor(16, 8, 20));
    wall.setColorAt(0.6, QColor(40, 16, 22));
    wall.setColorAt(1.0, QColor(22, 8, 10));
    p.fillRect(QRectF(0, 0, W, H), wall);
    // Stone courses in the wall, barely visible in the candlelight.
    p.setPen(QPen(rgba(0, 0, 0, 0.35), 0.35));
    for (int row = 0; row < 16; ++row) {
        const qreal y = 8 + row * 7.5;
        p.drawLine(QPointF(0, y), QPointF(W, y));
        // Odd rows start 7 further right, half of the 14-unit block length, so that the joints are
        // staggered from course to course.
        for (qreal x = (row % 2) * 7 + rng.range(0, 3); x < W; x += 14)
            p.drawLine(QPointF(x, y), QPointF(x, y + 7.5));
    }

    // A pointed arch window onto the night sky, behind the candles.
    QPainterPath window;
    window.moveTo(36, 88);
    window.lineTo(36, 40);
    window.cubicTo(36, 26, 50, 18, 62.5, 12);
    window.cubicTo(75, 18, 89, 26, 89, 40);
    window.lineTo(89, 88);
    window.closeSubpath();
    // The surround is the window outline enlarged about (62.5, 50): its sides move from 36 and 89
    // to about 32.8 and 92.2. The night sky then covers the middle and leaves a border.
    QPainterPath reveal = QTransform::fromTranslate(-62.5, -50).map(window);
    reveal = QTransform::fromScale(1.12, 1.06).map(reveal);
    reveal = QTransform::fromTranslate(62.5, 50).map(reveal);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 14, 16));
    p.drawPath(reveal);
    p.save();
    p.setClipPath(window);
    QLinearGradient night(0, 12, 0, 88);
    night.setColorAt(0, QColor(8, 12, 40));
    night.setColorAt(1, QColor(34, 40, 96));
    p.fillRect(window.boundingRect(), night);
    starField(p, rng, window.boundingRect(), 110, 1.0);
    const QPointF moon(76, 30);
    glow(p, moon, 14, rgba(220, 230, 255, 0.45));
    p.setBrush(QColor(246, 240, 220));
    // Subtracting the offset circle leaves a crescent at the lower left, and the sky stays visible
    // where the circle was cut away.
    p.drawPath(circle(moon, 4.2).subtracted(circle(moon + QPointF(2, -1.4), 3.8)));
    p.restore();
    // Leading: mullion, transom and the diamond quarries of the upper lights.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(22, 10, 12), 2.2));
    p.drawPath(window);
    p.drawLine(QPointF(62.5, 13), QPointF(62.5, 88));
    p.drawLine(QPointF(36, 50), QPointF(89, 50));
    p.setPen(QPen(QColor(22, 10, 12), 0.45));
    p.save();
    p.setClipPath(window);
    // Each line falls 53 over a width of 53, hence 45 degrees. The first pair ends at y 5, above
    // the apex at 12, and the last starts at 88.5, below the foot at 88, so the lattice fills the
    // window and the clip trims it.
    for (qreal k = -60; k < 80; k += 6.5) {
        p.drawLine(QPointF(36, 12 + k), QPointF(89, 12 + k + 53));
        p.drawLine(QPointF(89, 12 + k), QPointF(36, 12 + k + 53));
    }
    p.restore();
    p.setPen(QPen(rgba(255, 180, 110, 0.35), 0.4));
    p.drawPath(window);
    QLinearGradient sill(0, 88, 0, 93);
    sill.setColorAt(0, QColor(90, 50, 38));
    sill.setColorAt(1, QColor(34, 16, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(sill);
    p.drawRect(QRectF(32, 88, 61, 4.5));

    // Table.
    QLinearGradient table(0, 126, 0, H);
    table.setColorAt(0, QColor(70, 34, 20));
    table.setColorAt(0.15, QColor(44, 20, 12));
    table.setColorAt(1, QColor(12, 5, 4));
    p.fillRect(QRectF(0, 126, W, H - 126), table);
    p.fillRect(QRectF(0, 126, W, 0.45), rgba(255, 190, 120, 0.5));
    p.setPen(QPen(rgba(0, 0, 0, 0.25), 0.3));
    for (int i = 0; i < 10; ++i) {
        const qreal y = 129 + i * 2.1 + rng.range(-0.4, 0.4);
        QPainterPath grain;
        grain.moveTo(0, y);
        grain.cubicTo(40, y + rng.range(-1, 1), 80, y + rng.range(-1, 1), W,
                      y + rng.range(-0.6, 0.6));
        p.drawPath(grain);
    }

    // Reflections of the flames on the polished table.
    for (const auto& [x, h] : {std::pair{36.0, 8.0}, {62.5, 10.0}, {88.0, 7.5}})
        ellipticGlow(p, QPointF(x, 138), 3 + h * 0.3, 10, rgba(255, 170, 80, 0.28));

    // The x values here repeat those of the reflections above, so move both together. The middle
    // candle comes last because it stands nearest, with its foot at 129 instead of 128.
    candle(p, rng, 36, 96, 128, 12, 10, -0.7);
    candle(p, rng, 88, 102, 128, 11, 9.5, 0.8);
    candle(p, rng, 62.5, 78, 129, 14.5, 12.5, 0.3);

    // Embers rising from the flames.
    for (int i = 0; i < 16; ++i) {
        const QPointF pt(62.5 + rng.gauss() * 22, rng.range(20, 70));
        glow(p, pt, 1.8, rgba(255, 160, 60, 0.55));
        // Pen and brush are set on every pass, so the dot does not depend on the state glow()
        // leaves behind.
        p.setPen(Qt::NoPen);
        p.setBrush(rgba(255, 230, 170, 0.85));
        p.drawEllipse(pt, 0.3, 0.3);
    }

    vignette(p, 0.65);
    goldFrame(p);
}

} // namespace scenes

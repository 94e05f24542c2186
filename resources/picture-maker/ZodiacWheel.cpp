// Picture 4: the zodiac wheel: the signs' marks, a tick for every degree, the houses and planets
// round the Sun's mark.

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

// The three joined arches that begin both Virgo's and Scorpio's marks.
void addThreeArches(QPainterPath& g)
{
    // Y grows downward in these marks, so the arches sit at the top and their stems drop to 0.75.
    // The path is left open at (0.3, -0.4): Virgo and Scorpio carry on from that point with
    // lineTo, which draws the third stem, so no moveTo may follow the last curve.
    g.moveTo(-0.95, -0.6);
    g.quadTo(-0.7, -0.85, -0.6, -0.45);
    g.lineTo(-0.6, 0.75);
    g.moveTo(-0.6, -0.4);
    g.quadTo(-0.38, -0.88, -0.15, -0.4);
    g.lineTo(-0.15, 0.75);
    g.moveTo(-0.15, -0.4);
    g.quadTo(0.08, -0.88, 0.3, -0.4);
}

// Zodiac signs as single-stroke marks in a [-1, 1] box, Aries first.
QPainterPath signGlyph(int sign)
{
    // The marks are open lines meant for a pen. A moveTo starts a stroke that must not join the
    // one before it; dropping one would add a stray line across the mark. A sign outside 0 to 10
    // falls to the default and comes out as Pisces.
    QPainterPath g;
    switch (sign) {
    case 0: // Aries
        g.moveTo(0, 1);
        g.lineTo(0, -0.1);
        g.cubicTo(0, -0.9, -0.9, -1.05, -0.85, -0.35);
        g.moveTo(0, -0.1);
        g.cubicTo(0, -0.9, 0.9, -1.05, 0.85, -0.35);
        break;
    case 1: // Taurus
        g.addEllipse(QPointF(0, 0.38), 0.52, 0.52);
        g.moveTo(-0.9, -0.95);
        g.cubicTo(-0.6, -0.1, 0.6, -0.1, 0.9, -0.95);
        break;
    case 2: // Gemini
        g.moveTo(-0.85, -0.9);
        g.quadTo(0, -0.6, 0.85, -0.9);
        g.moveTo(-0.85, 0.9);
        g.quadTo(0, 0.6, 0.85, 0.9);
        g.moveTo(-0.35, -0.72);
        g.lineTo(-0.35, 0.72);
        g.moveTo(0.35, -0.72);
        g.lineTo(0.35, 0.72);
        break;
    case 3: // Cancer
        g.addEllipse(QPointF(-0.5, -0.3), 0.28, 0.28);
        g.moveTo(-0.5, -0.58);
        g.cubicTo(0, -0.85, 0.6, -0.75, 0.95, -0.35);
        g.addEllipse(QPointF(0.5, 0.3), 0.28, 0.28);
        g.moveTo(0.5, 0.58);
        g.cubicTo(0, 0.85, -0.6, 0.75, -0.95, 0.35);
        break;
    case 4: // Leo
        g.addEllipse(QPointF(-0.52, 0.42), 0.3, 0.3);
        g.moveTo(-0.3, 0.22);
        g.cubicTo(-0.6, -0.5, -0.1, -1.05, 0.28, -0.72);
        g.cubicTo(0.65, -0.38, 0.1, 0.3, 0.3, 0.7);
        g.quadTo(0.48, 1.0, 0.9, 0.68);
        break;
    case 5: // Virgo
        addThreeArches(g);
        g.lineTo(0.3, 0.35);
        g.cubicTo(0.3, -0.2, 0.98, -0.1, 0.78, 0.35);
        g.cubicTo(0.62, 0.7, 0.35, 0.85, 0.1, 0.98);
        break;
    case 6: // Libra
        g.moveTo(-0.95, 0.72);
        g.lineTo(0.95, 0.72);
        g.moveTo(-0.95, 0.3);
        g.lineTo(-0.4, 0.3);
        g.cubicTo(-0.75, -0.65, 0.75, -0.65, 0.4, 0.3);
        g.lineTo(0.95, 0.3);
        break;
    case 7: // Scorpio
        addThreeArches(g);
        g.lineTo(0.3, 0.5);
        g.quadTo(0.35, 0.85, 0.85, 0.82);
        g.moveTo(0.6, 0.55);
        g.lineTo(0.9, 0.82);
        g.lineTo(0.6, 1.05);
        break;
    case 8: // Sagittarius
        g.moveTo(-0.85, 0.85);
        g.lineTo(0.85, -0.85);
        g.moveTo(0.1, -0.85);
        g.lineTo(0.85, -0.85);
        g.lineTo(0.85, -0.1);
        g.moveTo(-0.5, -0.05);
        g.lineTo(0.05, 0.5);
        break;
    case 9: // Capricorn
        g.moveTo(-0.95, -0.75);
        g.lineTo(-0.45, 0.55);
        g.lineTo(-0.05, -0.65);
        g.cubicTo(0.05, 0.75, 0.95, 0.7, 0.82, 0.2);
        g.cubicTo(0.7, -0.15, 0.3, 0.05, 0.35, 0.5);
        g.quadTo(0.4, 0.92, -0.05, 1.0);
        break;
    case 10: // Aquarius
        // Each wave is one zigzag between y - 0.25 and y + 0.15. The first spans -0.55 to -0.15
        // and the second 0.1 to 0.5, so a gap of 0.25 stays between them.
        for (qreal y : {-0.3, 0.35}) {
            g.moveTo(-0.95, y + 0.15);
            g.lineTo(-0.48, y - 0.25);
            g.lineTo(0, y + 0.15);
            g.lineTo(0.48, y - 0.25);
            g.lineTo(0.95, y + 0.15);
        }
        break;
    default: // Pisces
        g.moveTo(-0.75, -0.95);
        g.quadTo(-0.05, 0, -0.75, 0.95);
        g.moveTo(0.75, -0.95);
        g.quadTo(0.05, 0, 0.75, 0.95);
        g.moveTo(-0.6, 0);
        g.lineTo(0.6, 0);
        break;
    }
    return g;
}

// Builds a slice of a ring from a run along the outer circle and a run back along the inner one.
// arcTo joins its start to the current point with a straight line, which makes one radial side,
// and closeSubpath makes the other. Angles are degrees counter-clockwise from the right: from 180
// with span 30 goes 180 to 210 outside and 210 to 180 inside.
QPainterPath annularSector(QPointF c, qreal inner, qreal outer, qreal from, qreal span)
{
    QPainterPath path;
    const QRectF o(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    const QRectF i(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner);
    path.arcMoveTo(o, from);
    path.arcTo(o, from, span);
    path.arcTo(i, from + span, -span);
    path.closeSubpath();
    return path;
}

} // namespace

void zodiacWheel(QPainter& p)
{
    // Only the star field is handed this generator; the wheel is fixed geometry.
    Rng rng(404);
    QRadialGradient bg(QPointF(62.5, 75), 100);
    bg.setColorAt(0.0, QColor(22, 34, 80));
    bg.setColorAt(0.6, QColor(10, 16, 44));
    bg.setColorAt(1.0, QColor(4, 6, 18));
    p.fillRect(QRectF(0, 0, W, H), bg);
    starField(p, rng, QRectF(5, 5, W - 10, H - 10), 220, 1.0);

    const QPointF c(62.5, 75);
    // The radii split the wheel into bands: planets between 27 and 36, beads between 36 and 39,
    // signs between 39 and 50.5, ticks from 50.5 to 54. The longest tick is 3.5, just enough to
    // reach rOuter, so these values must move together.
    const qreal rOuter = 54, rTicks = 50.5, rSigns = 39, rBand = 36, rInner = 27;
    const QLinearGradient gold =
        goldGradient(c - QPointF(rOuter, rOuter), c + QPointF(rOuter, rOuter));

    glow(p, c, 72, rgba(240, 190, 90, 0.22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 16, 42));
    p.drawEllipse(c, rOuter, rOuter);

    // Signs start at the left (the ascendant) and run counter-clockwise; each
    // sector is tinted by its element: fire, earth, air, water.
    const QColor elements[] = {QColor(230, 80, 50), QColor(90, 170, 90), QColor(240, 210, 100),
                               QColor(70, 130, 230)};
    for (int s = 0; s < 12; ++s) {
        const qreal from = 180 + s * 30;
        QRadialGradient tint(c, rTicks);
        // Stops are fractions of rTicks, so 0.6 falls at radius 30.3, inside the sector's inner
        // edge at 39. The tint therefore starts part-way up its ramp and is strongest at the tick
        // ring.
        tint.setColorAt(0.6, faded(elements[s % 4], 0.05));
        tint.setColorAt(1.0, faded(elements[s % 4], 0.32));
        p.setBrush(tint);
        p.drawPath(annularSector(c, rSigns, rTicks, from, 30));
    }

    // One tick per degree: the wheel is read degree by degree.
    p.setBrush(Qt::NoBrush);
    for (int deg = 0; deg < 360; ++deg) {
        // Tens are tested first because they are multiples of five too. Degree 30 gets 3.5, 35
        // gets 2.4 and 37 gets 1.3.
        const qreal len = (deg % 10 == 0) ? 3.5 : (deg % 5 == 0) ? 2.4 : 1.3;
        p.setPen(QPen(QBrush(gold), deg % 5 == 0 ? 0.32 : 0.2));
        p.drawLine(polar(c, rTicks, deg + 180), polar(c, rTicks + len, deg + 180));
    }
    p.setPen(QPen(QBrush(gold), 0.9));
    for (qreal r : {rOuter, rTicks, rSigns})
        p.drawEllipse(c, r, r);
    p.setPen(QPen(QBrush(gold), 0.4));
    p.drawEllipse(c, rBand, rBand);
    p.drawEllipse(c, rOuter + 1.6, rOuter + 1.6);
    p.setPen(QPen(QBrush(gold), 0.6));
    for (int s = 0; s < 12; ++s)
        p.drawLine(polar(c, rInner, 180 + s * 30), polar(c, rTicks, 180 + s * 30));

    for (int s = 0; s < 12; ++s) {
        const QPointF at = polar(c, (rSigns + rTicks) / 2, 180 + s * 30 + 15);
        QTransform t;
        // The calls apply to a point in reverse order: the mark is scaled to about 3.5 units
        // either side of zero, then moved to its sector's middle. Mapping the path instead of
        // scaling the painter keeps the pen widths below in picture units.
        t.translate(at.x(), at.y());
        t.scale(3.5, 3.5);
        const QPainterPath glyph = t.map(signGlyph(s));
        p.setPen(QPen(rgba(0, 0, 0, 0.55), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(glyph);
        p.setPen(QPen(QColor(252, 226, 150), 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(glyph);
    }

    // Beaded band between the signs and the houses.
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(gold));
    // Four beads per sign, 7.5 degrees apart. The half step of 3.75 keeps them off the sector
    // boundaries.
    for (int i = 0; i < 48; ++i)
        p.drawEllipse(polar(c, (rSigns + rBand) / 2, 180 + i * 7.5 + 3.75), 0.55, 0.55);

    QRadialGradient disc(c, rInner);
    disc.setColorAt(0, QColor(40, 52, 120));
    disc.setColorAt(1, QColor(12, 16, 46));
    p.setBrush(disc);
    p.setPen(QPen(QBrush(gold), 0.7));
    p.drawEllipse(c, rInner, rInner);

    // Planets placed round the house ring, with aspect lines across the middle.
    const qreal planets[] = {12, 57, 131, 163, 200, 252, 318};
    const QColor aspectColours[] = {QColor(90, 160, 255), QColor(255, 90, 80),
                                    QColor(110, 220, 140)};
    for (int i = 0; i < 7; ++i)
        for (int j = i + 1; j < 7; ++j) {
            // Takes the shorter way round between two planets. For 12 and 318 the difference is
            // 306, so d is 54, within 7 of 60, and kind is 2. Limits are strict: 57 and 318 are 99
            // apart, exactly 9 from 90, and get no line.
            const qreal sep = std::fmod(std::abs(planets[i] - planets[j]), 360.0);
            const qreal d = std::min(sep, 360 - sep);
            int kind = -1;
            if (std::abs(d - 120) < 9)
                kind = 0;
            else if (std::abs(d - 90) < 9 || std::abs(d - 180) < 9)
                kind = 1;
            else if (std::abs(d - 60) < 7)
                kind = 2;
            if (kind < 0)
                continue;
            p.setPen(QPen(faded(aspectColours[kind], 0.75), 0.4));
            p.drawLine(polar(c, rInner - 1, planets[i]), polar(c, rInner - 1, planets[j]));
        }
    // These angles lack the 180 offset that the signs use, so they are not counted from the
    // ascendant.
    for (qreal a : planets) {
        const QPointF pt = polar(c, (rInner + rBand) / 2, a);
        glow(p, pt, 3, rgba(255, 230, 160, 0.6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 244, 210));
        p.drawEllipse(pt, 0.9, 0.9);
        p.setPen(QPen(QBrush(gold), 0.25));
        p.drawLine(polar(c, rInner, a), polar(c, rInner + 1.5, a));
    }

    // The Sun's mark at the hub.
    glow(p, c, 14, rgba(255, 210, 120, 0.55));
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(gold));
    // The star's notches lie at 2.6 from the centre, so the dark disc of 2.8 painted next hides
    // them and leaves twelve separate points round the hub.
    p.drawPath(starPath(c, 12, 6.5, 2.6));
    p.setBrush(QColor(20, 24, 60));
    p.drawEllipse(c, 2.8, 2.8);
    p.setBrush(QBrush(gold));
    p.drawEllipse(c, 0.9, 0.9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(gold), 0.45));
    p.drawEllipse(c, 2.8, 2.8);

    // Above and below the wheel: the Moon and a guiding star.
    const QPointF moon(62.5, 12.5);
    glow(p, moon, 8, rgba(255, 230, 170, 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(gold));
    p.drawPath(circle(moon, 3.6).subtracted(circle(moon + QPointF(1.7, -1.1), 3.2)));
    sparkle(p, QPointF(62.5, 138), 4.5, QColor(255, 236, 190));
    for (const auto& [pt, l] : {std::pair{QPointF(14, 14), 3.0},
                                {QPointF(111, 16), 3.4},
                                {QPointF(12, 136), 2.8},
                                {QPointF(113, 134), 3.2}})
        sparkle(p, pt, l, QColor(230, 236, 255));

    // The frame comes last so that it lies on top of the darkening and of anything that ran to the
    // edge.
    vignette(p, 0.4);
    goldFrame(p);
}

} // namespace scenes

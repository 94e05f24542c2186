// Picture 7: the tarot card of the Sun (XIX): a smiling sun over sunflowers and a wall.

#include "SceneKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <tuple>
#include <utility>

namespace scenes {

namespace {

// Roman numerals drawn as serifed strokes, since the pictures carry no fonts.
void romanNumeral(QPainter& p, const QString& text, QPointF centre, qreal h, const QPen& pen)
{
    const qreal iw = h * 0.35, xw = h * 0.8, gap = h * 0.25;
    qreal total = 0;
    for (QChar ch : text)
        total += (ch == QLatin1Char('I') ? iw : xw) + gap;
    total -= gap;
    qreal x = centre.x() - total / 2;
    const qreal top = centre.y() - h / 2, bottom = centre.y() + h / 2;
    p.setPen(pen);
    for (QChar ch : text) {
        const qreal w = ch == QLatin1Char('I') ? iw : xw;
        if (ch == QLatin1Char('I')) {
            p.drawLine(QPointF(x + w / 2, top), QPointF(x + w / 2, bottom));
        } else {
            p.drawLine(QPointF(x + w * 0.1, top), QPointF(x + w * 0.9, bottom));
            p.drawLine(QPointF(x + w * 0.9, top), QPointF(x + w * 0.1, bottom));
        }
        p.drawLine(QPointF(x, top), QPointF(x + w, top));
        p.drawLine(QPointF(x, bottom), QPointF(x + w, bottom));
        x += w + gap;
    }
}

void sunflower(QPainter& p, QPointF c, qreal r)
{
    p.setPen(QPen(QColor(50, 90, 40), 0.7));
    p.drawLine(c, c + QPointF(0.5, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 170, 30));
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 30);
        p.drawEllipse(QPointF(r * 0.95, 0), r * 0.6, r * 0.24);
        p.restore();
    }
    p.setBrush(QColor(252, 210, 70));
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 30 + 15);
        p.drawEllipse(QPointF(r * 0.85, 0), r * 0.5, r * 0.2);
        p.restore();
    }
    QRadialGradient seeds(c, r * 0.55);
    seeds.setColorAt(0, QColor(60, 30, 10));
    seeds.setColorAt(1, QColor(120, 70, 20));
    p.setBrush(seeds);
    p.drawEllipse(c, r * 0.5, r * 0.5);
}

} // namespace

void tarotCard(QPainter& p)
{
    Rng rng(707);
    QRadialGradient velvet(QPointF(62.5, 75), 100);
    velvet.setColorAt(0, QColor(70, 20, 60));
    velvet.setColorAt(1, QColor(16, 4, 20));
    p.fillRect(QRectF(0, 0, W, H), velvet);
    // Damask lattice in the cloth.
    p.setPen(QPen(rgba(255, 200, 230, 0.06), 0.4));
    for (qreal k = -150; k < 150; k += 9) {
        p.drawLine(QPointF(k, 0), QPointF(k + H, H));
        p.drawLine(QPointF(k + H, 0), QPointF(k, H));
    }
    starField(p, rng, QRectF(5, 5, W - 10, H - 10), 60, 0.7);

    const QRectF card(14, 9, 97, 132);
    ellipticGlow(p, card.center() + QPointF(2.5, 3.5), 62, 76, rgba(0, 0, 0, 0.8));
    glow(p, card.center(), 90, rgba(255, 200, 120, 0.18));
    QLinearGradient paper(card.topLeft(), card.bottomRight());
    paper.setColorAt(0, QColor(246, 234, 200));
    paper.setColorAt(0.5, QColor(236, 218, 172));
    paper.setColorAt(1, QColor(208, 182, 130));
    QPainterPath cardPath;
    cardPath.addRoundedRect(card, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawPath(cardPath);
    p.save();
    p.setClipPath(cardPath);
    for (int i = 0; i < 700; ++i) {
        const QPointF pt(rng.range(card.left(), card.right()),
                         rng.range(card.top(), card.bottom()));
        p.setBrush(rgba(120, 80, 30, rng.range(0.03, 0.1)));
        p.drawEllipse(pt, 0.3, 0.3);
    }
    p.restore();

    const QLinearGradient gold = goldGradient(card.topLeft(), card.bottomRight());
    const QColor ink(70, 40, 20);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 0.5));
    p.drawRoundedRect(card.adjusted(1.8, 1.8, -1.8, -1.8), 3, 3);
    p.setPen(QPen(QBrush(gold), 1.3));
    p.drawRoundedRect(card.adjusted(3.2, 3.2, -3.2, -3.2), 2.5, 2.5);
    p.setPen(QPen(ink, 0.3));
    p.drawRoundedRect(card.adjusted(4.5, 4.5, -4.5, -4.5), 2, 2);

    // Title box with the card's number.
    const QRectF numberBox(card.center().x() - 14, card.top() + 6, 28, 9);
    romanNumeral(p, QStringLiteral("XIX"), numberBox.center(), 5.2,
                 QPen(ink, 0.6, Qt::SolidLine, Qt::FlatCap));

    const QRectF panel(card.left() + 7.5, card.top() + 17, card.width() - 15, 94);
    p.save();
    p.setClipRect(panel);
    QLinearGradient dawn(0, panel.top(), 0, panel.bottom());
    dawn.setColorAt(0.0, QColor(22, 30, 92));
    dawn.setColorAt(0.35, QColor(110, 70, 140));
    dawn.setColorAt(0.62, QColor(240, 140, 110));
    dawn.setColorAt(0.82, QColor(255, 210, 130));
    p.fillRect(panel, dawn);
    starField(p, rng, QRectF(panel.left(), panel.top(), panel.width(), 24), 40, 1.0);

    const QPointF sun(panel.center().x(), panel.top() + 46);
    glow(p, sun, 46, rgba(255, 230, 150, 0.6));
    // Straight rays alternate with wavy ones, as on the old cards.
    const QLinearGradient rayGold = goldGradient(sun - QPointF(30, 30), sun + QPointF(30, 30));
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * 22.5;
        QPainterPath ray;
        ray.moveTo(polar(sun, 14, a - 6));
        ray.lineTo(polar(sun, 31, a));
        ray.lineTo(polar(sun, 14, a + 6));
        ray.closeSubpath();
        p.setPen(QPen(rgba(140, 70, 20, 0.7), 0.35));
        p.setBrush(QBrush(rayGold));
        p.drawPath(ray);
        QPainterPath wave;
        const qreal b = a + 11.25;
        for (int k = 0; k <= 30; ++k) {
            const qreal t = k / 30.0;
            const QPointF pt =
                polar(sun, 15 + t * 12, b + std::sin(t * 3 * Pi) * 4 * (1 - t * 0.5));
            if (k == 0)
                wave.moveTo(pt);
            else
                wave.lineTo(pt);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(200, 120, 30), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wave);
    }
    QRadialGradient disc(sun, 15, sun + QPointF(-4, -4));
    disc.setColorAt(0, QColor(255, 252, 220));
    disc.setColorAt(0.6, QColor(255, 214, 90));
    disc.setColorAt(1, QColor(226, 130, 30));
    p.setPen(QPen(QColor(150, 80, 20), 0.5));
    p.setBrush(disc);
    p.drawEllipse(sun, 14.5, 14.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgba(170, 90, 20, 0.55), 0.35));
    p.drawEllipse(sun, 11.5, 11.5);
    // A serene face, drawn in a few fine lines.
    p.setPen(QPen(rgba(150, 70, 20, 0.85), 0.5, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
        QPainterPath lidLine;
        lidLine.moveTo(sun + QPointF(side * 6.5, -2));
        lidLine.quadTo(sun + QPointF(side * 4.25, 0), sun + QPointF(side * 2, -2));
        p.drawPath(lidLine);
        QPainterPath browLine;
        browLine.moveTo(sun + QPointF(side * 7, -4.5));
        browLine.quadTo(sun + QPointF(side * 4.5, -6.5), sun + QPointF(side * 1.6, -4.6));
        p.drawPath(browLine);
    }
    QPainterPath nose;
    nose.moveTo(sun + QPointF(0.2, -3));
    nose.quadTo(sun + QPointF(1.2, 1.5), sun + QPointF(-0.6, 2.2));
    p.drawPath(nose);
    QPainterPath mouth;
    mouth.moveTo(sun + QPointF(-3, 5));
    mouth.quadTo(sun + QPointF(0, 6.8), sun + QPointF(3, 5));
    p.drawPath(mouth);
    glow(p, sun + QPointF(-6.5, 3), 2.5, rgba(240, 120, 60, 0.35));
    glow(p, sun + QPointF(6.5, 3), 2.5, rgba(240, 120, 60, 0.35));

    // Hills and the garden wall with sunflowers.
    p.setPen(Qt::NoPen);
    QPainterPath hills;
    hills.moveTo(panel.left(), panel.bottom() - 20);
    hills.cubicTo(panel.left() + 20, panel.bottom() - 30, panel.left() + 40, panel.bottom() - 18,
                  panel.center().x(), panel.bottom() - 22);
    hills.cubicTo(panel.right() - 25, panel.bottom() - 27, panel.right() - 10, panel.bottom() - 22,
                  panel.right(), panel.bottom() - 26);
    hills.lineTo(panel.right(), panel.bottom());
    hills.lineTo(panel.left(), panel.bottom());
    hills.closeSubpath();
    QLinearGradient hillShade(0, panel.bottom() - 30, 0, panel.bottom());
    hillShade.setColorAt(0, QColor(120, 110, 70));
    hillShade.setColorAt(1, QColor(60, 70, 40));
    p.setBrush(hillShade);
    p.drawPath(hills);
    const QRectF wall(panel.left(), panel.bottom() - 11, panel.width(), 11);
    QLinearGradient stone(0, wall.top(), 0, wall.bottom());
    stone.setColorAt(0, QColor(214, 170, 120));
    stone.setColorAt(1, QColor(150, 100, 70));
    p.setBrush(stone);
    p.drawRect(wall);
    p.setPen(QPen(rgba(90, 50, 30, 0.8), 0.3));
    for (int row = 0; row < 4; ++row) {
        const qreal y = wall.top() + row * 2.75;
        p.drawLine(QPointF(wall.left(), y), QPointF(wall.right(), y));
        for (qreal x = wall.left() + (row % 2) * 3; x < wall.right(); x += 6)
            p.drawLine(QPointF(x, y), QPointF(x, y + 2.75));
    }
    for (const auto& [x, y, r] : {std::tuple{panel.left() + 12, wall.top() - 4.5, 3.2},
                                  {panel.left() + 26, wall.top() - 2.5, 2.6},
                                  {panel.right() - 24, wall.top() - 3.5, 3.0},
                                  {panel.right() - 11, wall.top() - 5.5, 3.4}})
        sunflower(p, QPointF(x, y), r);
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 0.5));
    p.drawRect(panel);
    p.setPen(QPen(QBrush(gold), 0.35));
    p.drawRect(panel.adjusted(-1, -1, 1, 1));

    // Name plate: an eight-pointed star between flourishes.
    const QPointF plate(card.center().x(), card.bottom() - 11.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(gold));
    p.drawPath(starPath(plate, 8, 3.6, 1.4));
    p.setBrush(ink);
    p.drawEllipse(plate, 0.7, 0.7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 0.45, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
        QPainterPath scroll;
        scroll.moveTo(plate + QPointF(side * 5.5, 0));
        scroll.cubicTo(plate + QPointF(side * 14, -3.5), plate + QPointF(side * 20, 3.5),
                       plate + QPointF(side * 28, 0));
        scroll.cubicTo(plate + QPointF(side * 31, -2), plate + QPointF(side * 29, -3.5),
                       plate + QPointF(side * 27.5, -1.5));
        p.drawPath(scroll);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(plate + QPointF(side * 33, 0), 0.6, 0.6);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 0.45, Qt::SolidLine, Qt::RoundCap));
    }
    for (int side : {-1, 1}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(gold));
        p.drawPath(starPath(numberBox.center() + QPointF(side * 20, 0), 4, 2.2, 0.6, 0));
    }
    // Corner pips on the card.
    for (const QPointF& corner :
         {card.topLeft() + QPointF(6, 6), card.topRight() + QPointF(-6, 6),
          card.bottomLeft() + QPointF(6, -6), card.bottomRight() + QPointF(-6, -6)}) {
        p.setBrush(QBrush(gold));
        p.drawPath(starPath(corner, 4, 1.6, 0.5, 45));
    }

    for (const auto& [pt, l] :
         {std::pair{QPointF(8, 18), 3.2}, {QPointF(118, 126), 3.6}, {QPointF(117, 30), 2.4}})
        sparkle(p, pt, l, QColor(255, 236, 220));

    vignette(p, 0.45);
    goldFrame(p);
}

} // namespace scenes

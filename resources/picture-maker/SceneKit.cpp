#include "SceneKit.h"

#include <QPainter>
#include <QPen>
#include <QRadialGradient>

namespace scenes {

QColor rgba(int r, int g, int b, qreal a)
{
    QColor c(r, g, b);
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return c;
}

QColor faded(QColor c, qreal a)
{
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return c;
}

QPointF polar(QPointF c, qreal r, qreal degrees)
{
    const qreal a = degrees * Pi / 180;
    return {c.x() + r * std::cos(a), c.y() - r * std::sin(a)};
}

QPainterPath circle(QPointF c, qreal r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

void glow(QPainter& p, QPointF c, qreal r, const QColor& col)
{
    const qreal a = col.alphaF();
    QRadialGradient g(c, r);
    g.setColorAt(0.0, faded(col, a));
    g.setColorAt(0.2, faded(col, a * 0.55));
    g.setColorAt(0.5, faded(col, a * 0.18));
    g.setColorAt(1.0, faded(col, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void ellipticGlow(QPainter& p, QPointF c, qreal rx, qreal ry, const QColor& col, qreal angle)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(1, ry / rx);
    glow(p, QPointF(0, 0), rx, col);
    p.restore();
}

QLinearGradient goldGradient(QPointF from, QPointF to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0.00, QColor(120, 82, 26));
    g.setColorAt(0.22, QColor(214, 168, 74));
    g.setColorAt(0.40, QColor(250, 226, 150));
    g.setColorAt(0.55, QColor(196, 146, 52));
    g.setColorAt(0.78, QColor(244, 214, 134));
    g.setColorAt(1.00, QColor(112, 74, 22));
    return g;
}

QLinearGradient turnedGold(qreal left, qreal right)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.00, QColor(58, 36, 10));
    g.setColorAt(0.18, QColor(160, 112, 40));
    g.setColorAt(0.36, QColor(252, 228, 150));
    g.setColorAt(0.50, QColor(214, 166, 70));
    g.setColorAt(0.78, QColor(122, 80, 26));
    g.setColorAt(1.00, QColor(48, 30, 8));
    return g;
}

QPainterPath starPath(QPointF c, int points, qreal outer, qreal inner, qreal rotation)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const QPointF pt = polar(c, (i % 2) ? inner : outer, rotation + i * 180.0 / points);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void sparkle(QPainter& p, QPointF c, qreal len, const QColor& col)
{
    glow(p, c, len * 1.4, faded(col, 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(starPath(c, 4, len, len * 0.11));
    p.setBrush(faded(col, 0.6));
    p.drawPath(starPath(c, 4, len * 0.45, len * 0.07, 45));
    p.setBrush(Qt::white);
    p.drawEllipse(c, len * 0.13, len * 0.13);
}

QColor starTint(Rng& rng)
{
    const qreal t = rng.uniform();
    if (t < 0.55)
        return QColor(255, 255, 255);
    if (t < 0.80)
        return QColor(200, 218, 255);
    return QColor(255, 232, 186);
}

void starField(QPainter& p, Rng& rng, const QRectF& area, int count, qreal brightness,
               const std::function<bool(QPointF)>& accept)
{
    for (int i = 0; i < count; ++i) {
        const QPointF pt(rng.range(area.left(), area.right()),
                         rng.range(area.top(), area.bottom()));
        const qreal m = std::pow(rng.uniform(), 3.0);
        const QColor tint = starTint(rng);
        if (accept && !accept(pt))
            continue;
        const qreal r = 0.2 + m * 0.5;
        if (m > 0.35)
            glow(p, pt, r * 5, faded(tint, 0.3 * brightness));
        p.setPen(Qt::NoPen);
        p.setBrush(faded(tint, (0.4 + 0.6 * m) * brightness));
        p.drawEllipse(pt, r, r);
    }
}

void vignette(QPainter& p, qreal strength)
{
    QRadialGradient g(W / 2, H / 2, std::hypot(W, H) / 2);
    g.setColorAt(0.0, rgba(0, 0, 0, 0));
    g.setColorAt(0.55, rgba(0, 0, 0, 0));
    g.setColorAt(1.0, rgba(0, 0, 0, strength));
    p.fillRect(QRectF(0, 0, W, H), g);
}

void goldFrame(QPainter& p)
{
    QPainterPath mat;
    mat.addRect(QRectF(0, 0, W, H));
    mat.addRect(QRectF(2.5, 2.5, W - 5, H - 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 7, 16));
    p.drawPath(mat);

    const QLinearGradient gold = goldGradient(QPointF(0, 0), QPointF(W, H));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(gold), 0.9));
    p.drawRect(QRectF(2.9, 2.9, W - 5.8, H - 5.8));
    p.setPen(QPen(QBrush(gold), 0.35));
    p.drawRect(QRectF(4.6, 4.6, W - 9.2, H - 9.2));

    const QPointF corners[] = {{4.6, 4.6}, {W - 4.6, 4.6}, {4.6, H - 4.6}, {W - 4.6, H - 4.6}};
    p.setPen(Qt::NoPen);
    for (const QPointF& c : corners) {
        p.setBrush(QBrush(gold));
        p.drawPath(starPath(c, 4, 2.6, 0.7, 0));
        p.setBrush(QColor(255, 246, 214));
        p.drawEllipse(c, 0.45, 0.45);
    }
    for (const QPointF& c : {QPointF(W / 2, 4.6), QPointF(W / 2, H - 4.6)}) {
        p.setBrush(QBrush(gold));
        p.drawPath(starPath(c, 4, 1.8, 0.5, 0));
    }
}

} // namespace scenes

// What the eight reading pictures share: their size, a random source that
// scatters stars the same way on every machine, colour and geometry helpers,
// glows, gold, star fields and the gold frame that makes them read as one set.
//
// Scenes paint in the pictures' own 125 x 150 coordinate space; the caller
// scales the painter to whatever size it renders at.

#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <functional>

class QPainter;

namespace scenes {

constexpr qreal W = 125;
constexpr qreal H = 150;
constexpr qreal Pi = 3.14159265358979323846;

// Our own generator rather than <random>: the standard distributions may
// differ between library vendors, and the pictures are committed, so a
// rebuild should scatter the stars exactly where they were.
class Rng {
public:
    explicit Rng(quint64 seed) : s_(seed * 0x9E3779B97F4A7C15ull ^ 0xD1B54A32D192ED03ull)
    {
        if (s_ == 0)
            s_ = 1;
    }
    qreal uniform()
    {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return qreal(s_ >> 11) / qreal(1ull << 53);
    }
    qreal range(qreal lo, qreal hi) { return lo + (hi - lo) * uniform(); }
    qreal gauss()
    {
        const qreal u = std::max(uniform(), 1e-12);
        const qreal v = uniform();
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * Pi * v);
    }

private:
    quint64 s_;
};
QColor rgba(int r, int g, int b, qreal a = 1.0);
QColor faded(QColor c, qreal a);
QPointF polar(QPointF c, qreal r, qreal degrees);
QPainterPath circle(QPointF c, qreal r);

// A soft falloff rather than a linear ramp, so stacked glows read as light
// and not as visible discs.
void glow(QPainter& p, QPointF c, qreal r, const QColor& col);
void ellipticGlow(QPainter& p, QPointF c, qreal rx, qreal ry, const QColor& col, qreal angle = 0);

QLinearGradient goldGradient(QPointF from, QPointF to);
// Cylindrical gold: lit from the upper left, used for anything turned on a lathe.
QLinearGradient turnedGold(qreal left, qreal right);

QPainterPath starPath(QPointF c, int points, qreal outer, qreal inner, qreal rotation = 90);
// The four-spiked glint of a bright star, with fainter diagonal spikes.
void sparkle(QPainter& p, QPointF c, qreal len, const QColor& col);
QColor starTint(Rng& rng);
// Most stars are faint (cubic distribution) so the few bright ones stand out.
void starField(QPainter& p, Rng& rng, const QRectF& area, int count, qreal brightness = 1.0,
               const std::function<bool(QPointF)>& accept = {});

void vignette(QPainter& p, qreal strength);
// Shared border so the eight pictures read as one set in the reading window.
void goldFrame(QPainter& p);

// The pictures, in the order of their numbers 1 to 8; each lives in the file
// named after it.
void starryNight(QPainter& p);
void moonOverSea(QPainter& p);
void crystalBall(QPainter& p);
void zodiacWheel(QPainter& p);
void candles(QPainter& p);
void eyeInTriangle(QPainter& p);
void tarotCard(QPainter& p);
void orrery(QPainter& p);

} // namespace scenes

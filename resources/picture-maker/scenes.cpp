// The eight pictures shown beside a reading. Every scene is painted in the
// final 125 x 150 coordinate space on a canvas four times larger and then
// averaged down, so hairlines and pin-point stars survive as soft sub-pixel
// detail instead of hard jagged pixels.

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// W and H serve both as drawing units and as the final image size in pixels, so a length of 1 in a
// scene is one finished pixel.
constexpr qreal W = 125;
constexpr qreal H = 150;
constexpr int Oversample = 4;
constexpr qreal Pi = 3.14159265358979323846;

// Our own generator rather than <random>: the standard distributions may
// differ between library vendors, and the pictures are committed, so a
// rebuild should scatter the stars exactly where they were.
class Rng {
public:
    // Multiplication binds tighter than ^, so the seed is scattered by an odd constant first and
    // then mixed with the second one. Small seeds such as 101 and 202 thus begin from widely
    // different states.
    explicit Rng(quint64 seed) : s_(seed * 0x9E3779B97F4A7C15ull ^ 0xD1B54A32D192ED03ull)
    {
        // Zero must not become the state: shifting and XOR-ing zero gives zero again, and
        // uniform() would return 0 for good.
        if (s_ == 0)
            s_ = 1;
    }
    // One xorshift step, then the top 53 bits over 2^53, which a double holds exactly. The result
    // lies in [0, 1) and never reaches 1. Each call moves the state on, so adding or removing a
    // draw in a scene changes what the later draws in that scene give.
    qreal uniform()
    {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return qreal(s_ >> 11) / qreal(1ull << 53);
    }
    qreal range(qreal lo, qreal hi) { return lo + (hi - lo) * uniform(); }
    // Box-Muller transform: two uniform draws become one normal value with mean 0 and deviation 1,
    // and the sine partner is not used. Callers multiply by the spread they want.
    qreal gauss()
    {
        // uniform() can return 0, whose logarithm is minus infinity. The floor of 1e-12 also
        // bounds the result to about 7.4 either way.
        const qreal u = std::max(uniform(), 1e-12);
        const qreal v = uniform();
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * Pi * v);
    }

private:
    quint64 s_;
};

QColor rgba(int r, int g, int b, qreal a = 1.0)
{
    QColor c(r, g, b);
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return c;
}

// Replaces the alpha, it does not multiply it: fading a colour of alpha 0.5 to 0.8 gives 0.8. Code
// that wants a share of the old alpha has to read it first, as glow() does.
QColor faded(QColor c, qreal a)
{
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return c;
}

// Degrees run counter-clockwise from the right. The y term is subtracted because y grows downward,
// so 90 points up: radius 10 round (62.5, 75) gives (62.5, 65).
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

// A soft falloff rather than a linear ramp, so stacked glows read as light
// and not as visible discs.
void glow(QPainter &p, QPointF c, qreal r, const QColor &col)
{
    // The alpha of col is the peak at the centre and is read before faded() replaces it. With 0.5
    // the stops are 0.5, 0.275, 0.09 and 0. The painter is left with no pen and this gradient as
    // its brush, so callers set a brush again before drawing anything else; several rely on the
    // pen staying off.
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

// Squashes a round glow of radius rx by ry / rx, so rx must not be zero. Moving and turning come
// before scaling, which makes the squash follow the turned axes. A positive angle turns clockwise
// on screen. Unlike glow(), it restores the painter, so the caller's pen and brush survive.
void ellipticGlow(QPainter &p, QPointF c, qreal rx, qreal ry, const QColor &col, qreal angle = 0)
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
    // Two bright bands, at 0.40 and 0.78, lie between dark ends. The points are in picture units,
    // not relative to the shape, so parts painted with the same gradient share one run of light.
    QLinearGradient g(from, to);
    g.setColorAt(0.00, QColor(120, 82, 26));
    g.setColorAt(0.22, QColor(214, 168, 74));
    g.setColorAt(0.40, QColor(250, 226, 150));
    g.setColorAt(0.55, QColor(196, 146, 52));
    g.setColorAt(0.78, QColor(244, 214, 134));
    g.setColorAt(1.00, QColor(112, 74, 22));
    return g;
}

// Cylindrical gold: lit from the upper left, used for anything turned on a lathe.
QLinearGradient turnedGold(qreal left, qreal right)
{
    // Colour changes along x alone, with the brightest stop 36% of the way from left to right.
    // Passing the larger x first mirrors the light, which the crystal ball's right prong uses.
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.00, QColor(58, 36, 10));
    g.setColorAt(0.18, QColor(160, 112, 40));
    g.setColorAt(0.36, QColor(252, 228, 150));
    g.setColorAt(0.50, QColor(214, 166, 70));
    g.setColorAt(0.78, QColor(122, 80, 26));
    g.setColorAt(1.00, QColor(48, 30, 8));
    return g;
}

// Goes round 2 x points corners, tips on even steps and notches on odd ones. Four points give a
// step of 45 degrees: tip at 90, notch at 135, tip at 180. The literal 180.0 avoids integer
// division, which would turn the 22.5 of an eight-pointed star into 22.
QPainterPath starPath(QPointF c, int points, qreal outer, qreal inner, qreal rotation = 90)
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

// The four-spiked glint of a bright star, with fainter diagonal spikes.
void sparkle(QPainter &p, QPointF c, qreal len, const QColor &col)
{
    // Sizes follow len. At len 5 the halo has radius 7, the main spikes reach 5, the diagonal ones
    // 2.25 and the white core is 0.65.
    glow(p, c, len * 1.4, faded(col, 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(starPath(c, 4, len, len * 0.11));
    p.setBrush(faded(col, 0.6));
    p.drawPath(starPath(c, 4, len * 0.45, len * 0.07, 45));
    p.setBrush(Qt::white);
    p.drawEllipse(c, len * 0.13, len * 0.13);
}

QColor starTint(Rng &rng)
{
    const qreal t = rng.uniform();
    if (t < 0.55)
        return QColor(255, 255, 255);
    if (t < 0.80)
        return QColor(200, 218, 255);
    return QColor(255, 232, 186);
}

// Most stars are faint (cubic distribution) so the few bright ones stand out.
void starField(QPainter &p, Rng &rng, const QRectF &area, int count, qreal brightness = 1.0,
               const std::function<bool(QPointF)> &accept = {})
{
    // Position, brightness and tint are drawn before the accept test, so a rejected star uses up
    // as many numbers as a drawn one. Moving the moon in a scene hides other stars but leaves the
    // rest where they were.
    for (int i = 0; i < count; ++i) {
        const QPointF pt(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const qreal m = std::pow(rng.uniform(), 3.0);
        const QColor tint = starTint(rng);
        if (accept && !accept(pt))
            continue;
        const qreal r = 0.2 + m * 0.5;
        // Cubing makes m exceed 0.35 for uniform values above about 0.705, so roughly three stars
        // in ten get a halo. Radii run from 0.2 to 0.7.
        if (m > 0.35)
            glow(p, pt, r * 5, faded(tint, 0.3 * brightness));
        p.setPen(Qt::NoPen);
        p.setBrush(faded(tint, (0.4 + 0.6 * m) * brightness));
        p.drawEllipse(pt, r, r);
    }
}

void vignette(QPainter &p, qreal strength)
{
    // The radius is half the diagonal, about 97.6, so full strength is reached right at the
    // corners. Darkening starts at 0.55 of that, some 54 units from the centre.
    QRadialGradient g(W / 2, H / 2, std::hypot(W, H) / 2);
    g.setColorAt(0.0, rgba(0, 0, 0, 0));
    g.setColorAt(0.55, rgba(0, 0, 0, 0));
    g.setColorAt(1.0, rgba(0, 0, 0, strength));
    p.fillRect(QRectF(0, 0, W, H), g);
}

// Shared border so the eight pictures read as one set in the reading window.
void goldFrame(QPainter &p)
{
    // Two rectangles in one path under the default odd-even rule leave the inner one as a hole, so
    // this fills a border 2.5 wide and not the picture.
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
    for (const QPointF &c : corners) {
        p.setBrush(QBrush(gold));
        p.drawPath(starPath(c, 4, 2.6, 0.7, 0));
        p.setBrush(QColor(255, 246, 214));
        p.drawEllipse(c, 0.45, 0.45);
    }
    for (const QPointF &c : {QPointF(W / 2, 4.6), QPointF(W / 2, H - 4.6)}) {
        p.setBrush(QBrush(gold));
        p.drawPath(starPath(c, 4, 1.8, 0.5, 0));
    }
}

// ---------------------------------------------------------------------------

// A line of hills as a polyline, so trees can be planted exactly on it.
struct Ridge {
    // Gives the y of the skyline at x; a smaller y is a higher hill. The same function shapes the
    // outline and places the trees and the cottage, so changing it moves them along.
    std::function<qreal(qreal)> height;
    QPainterPath fill(qreal bottom) const
    {
        QPainterPath path;
        path.moveTo(-1, bottom);
        // Samples 129 points over W + 2 units, just under one unit apart. Starting at -1 and
        // ending at W + 1 keeps the soft side edges of the shape outside the picture.
        for (int i = 0; i <= 128; ++i) {
            const qreal x = -1 + (W + 2) * i / 128.0;
            path.lineTo(x, height(x));
        }
        path.lineTo(W + 1, bottom);
        path.closeSubpath();
        return path;
    }
};

void pine(QPainter &p, qreal x, qreal base, qreal h, const QColor &col)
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
        // Merging the overlapping tiers and trunk gives one outline that is filled once; merely
        // added to one odd-even path, the overlaps would turn into holes.
        tree = tree.united(t);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(tree);
}

void starryNight(QPainter &p)
{
    // Each scene seeds its own generator, so a change in the draws of one picture leaves the other
    // seven as they are.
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
    // band(t, off) walks from a to b as t goes from 0 to 1 and steps off units sideways along n,
    // the unit normal. band(0.5, 0) is the midpoint (62.5, 60). a and b lie outside the picture,
    // so the band has no visible ends.
    auto band = [&](qreal t, qreal off) { return a + d * t + n * off; };
    for (int i = 0; i < 16; ++i)
        glow(p, band(rng.uniform(), rng.gauss() * 5), rng.range(10, 22), rgba(130, 96, 210, 0.16));
    for (int i = 0; i < 8; ++i)
        glow(p, band(rng.uniform(), rng.gauss() * 4), rng.range(8, 16), rgba(90, 150, 230, 0.12));
    // Dark lanes laid along the band. Painter angles turn clockwise, while the band climbs to the
    // right at atan(104 / 145), about 36 degrees, so the angle is negated.
    for (int i = 0; i < 6; ++i)
        ellipticGlow(p, band(rng.uniform(), rng.gauss() * 2), rng.range(8, 14), 1.6, rgba(6, 4, 18, 0.45),
                     -std::atan2(-d.y(), d.x()) * 180 / Pi);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 1100; ++i) {
        const QPointF pt = band(rng.uniform(), rng.gauss() * 8);
        p.setBrush(faded(starTint(rng), rng.range(0.15, 0.6)));
        const qreal r = rng.range(0.12, 0.28);
        p.drawEllipse(pt, r, r);
    }

    const QPointF moon(90, 36);
    const qreal mr = 14;
    // The star-free circle is 4 wider than the moon. The moon's unlit side is painted translucent,
    // so stars under it would shine through.
    starField(p, rng, QRectF(5, 5, W - 10, 112), 170, 1.0,
              [&](QPointF pt) { return std::hypot(pt.x() - moon.x(), pt.y() - moon.y()) > mr + 4; });

    // Meteor: a tapering streak that brightens toward its head.
    {
        const QPointF tail(18, 20), head(44, 38);
        QLinearGradient g(tail, head);
        g.setColorAt(0, rgba(255, 255, 255, 0));
        g.setColorAt(1, rgba(255, 250, 230, 0.9));
        QPainterPath streak;
        // dir is the unit vector of travel and side is perpendicular to it, 0.45 long. The streak
        // is a thin triangle: a point at the tail and 0.9 wide at the head.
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
    // Cuts a circle of radius about 13, shifted up and to the right, out of the full one. What
    // stays is lit from the lower left, some 8.9 thick at its widest: 14 - (13.02 - 7.9).
    const QPainterPath crescent = circle(moon, mr).subtracted(circle(moon + QPointF(6.5, -4.5), mr * 0.93));
    QLinearGradient lit(moon + QPointF(-mr, mr), moon + QPointF(mr * 0.3, -mr * 0.3));
    lit.setColorAt(0, QColor(255, 250, 228));
    lit.setColorAt(0.6, QColor(248, 224, 160));
    lit.setColorAt(1, QColor(214, 170, 90));
    p.setBrush(lit);
    p.drawPath(crescent);
    p.save();
    p.setClipPath(crescent);
    // The first entry names std::pair and fixes the element type as QPointF and double, so the
    // others can be bare braces. Its number must keep the decimal point, or the type would hold an
    // int.
    for (const auto &[off, r] : {std::pair{QPointF(-9, 3), 2.2}, {QPointF(-5, 9), 1.6}, {QPointF(-10, -3), 1.2}})
        glow(p, moon + off, r, rgba(170, 130, 80, 0.5));
    p.restore();

    for (const auto &[pt, l] : {std::pair{QPointF(24, 58), 5.0}, {QPointF(104, 78), 4.0}, {QPointF(62, 14), 3.6},
                                {QPointF(14, 92), 3.0}, {QPointF(58, 70), 2.6}})
        sparkle(p, pt, l, QColor(235, 240, 255));

    const Ridge far{[](qreal x) { return 106 - 7 * std::sin(x * 0.045 + 0.6) - 3 * std::sin(x * 0.14 + 2); }};
    QLinearGradient mist(0, 96, 0, 122);
    mist.setColorAt(0, QColor(46, 26, 74));
    mist.setColorAt(1, QColor(18, 10, 34));
    p.setBrush(mist);
    p.drawPath(far.fill(H));
    ellipticGlow(p, QPointF(60, 118), 80, 7, rgba(190, 120, 170, 0.25));

    const Ridge nearRidge{[](qreal x) { return 126 - 6 * std::sin(x * 0.05 + 1.1) - 2.5 * std::sin(x * 0.17); }};
    const QColor silhouette(5, 3, 12);
    p.setBrush(silhouette);
    p.drawPath(nearRidge.fill(H));
    // Adding 1.5 sinks the trunk into the hill. Trees and hill share one colour, so they merge
    // into one silhouette with no seam.
    for (const auto &[x, h] : {std::pair{10.0, 20.0}, {17.0, 14.0}, {24.0, 17.0}, {96.0, 13.0}, {103.0, 22.0},
                               {111.0, 16.0}, {118.0, 19.0}})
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

    // The darkening comes before the frame in all eight scenes, so the gold border keeps its full
    // brightness.
    vignette(p, 0.55);
    goldFrame(p);
}

void moonOverSea(QPainter &p)
{
    Rng rng(202);
    const qreal horizon = 96;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.00, QColor(3, 7, 22));
    sky.setColorAt(0.45, QColor(12, 32, 68));
    sky.setColorAt(0.85, QColor(40, 72, 108));
    sky.setColorAt(1.00, QColor(70, 96, 124));
    // The sky runs 2 units past the horizon and the sea is painted over the surplus, so no strip
    // of bare canvas shows at the joint.
    p.fillRect(QRectF(0, 0, W, horizon + 2), sky);

    const QPointF moon(62.5, 42);
    const qreal mr = 15;
    starField(p, rng, QRectF(5, 5, W - 10, 84), 120, 0.85,
              [&](QPointF pt) { return std::hypot(pt.x() - moon.x(), pt.y() - moon.y()) > 30; });

    glow(p, moon, 62, rgba(190, 214, 255, 0.38));
    glow(p, moon, 28, rgba(255, 250, 225, 0.45));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgba(220, 232, 255, 0.16), 1.4));
    p.drawEllipse(moon, 31, 31);
    p.setPen(QPen(rgba(220, 232, 255, 0.08), 3));
    p.drawEllipse(moon, 31, 31);

    // The focal point sits 4 left and 4 up from the centre, so the bright side of the disc faces
    // the upper left.
    QRadialGradient disc(moon, mr, moon + QPointF(-4, -4));
    disc.setColorAt(0.0, QColor(255, 253, 242));
    disc.setColorAt(0.7, QColor(240, 232, 204));
    disc.setColorAt(1.0, QColor(206, 196, 168));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(moon, mr, mr);
    p.save();
    p.setClipPath(circle(moon, mr));
    // Positions are offsets from the moon's centre, and rx and ry are half sizes. Seven blotches
    // of alpha 0.16 stack to about 0.7 where their centres coincide, 1 - 0.84^7, and to less
    // toward the edge.
    const struct { qreal x, y, rx, ry; } maria[] = {
        {-5, -4, 5.5, 4.0}, {3, -6, 4.5, 3.0}, {4.5, 2.5, 6.0, 4.5}, {-2, 6, 4.0, 3.0}, {-8, 3, 3.0, 4.5}};
    // Each sea is a cluster of faint blotches, so its edge is ragged rather than round.
    for (const auto &m : maria)
        for (int k = 0; k < 7; ++k)
            ellipticGlow(p, moon + QPointF(m.x + rng.gauss() * m.rx * 0.35, m.y + rng.gauss() * m.ry * 0.35),
                         m.rx * rng.range(0.5, 0.9), m.ry * rng.range(0.5, 0.9), rgba(150, 140, 120, 0.16));
    for (int i = 0; i < 8; ++i) {
        // The square root spreads points evenly over the disc; a plain uniform radius would crowd
        // them at the centre. The factor 0.85 keeps crater centres off the limb.
        const QPointF c = polar(moon, std::sqrt(rng.uniform()) * mr * 0.85, rng.range(0, 360));
        const qreal r = rng.range(0.4, 0.9);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rgba(150, 140, 122, 0.3), 0.3));
        p.drawEllipse(c, r, r);
        p.setPen(Qt::NoPen);
    }
    // Tycho's bright rays.
    p.setPen(QPen(rgba(255, 255, 250, 0.18), 0.35));
    // One ray per 40-degree slot, shifted by less than 20, so rays cannot bunch up. Some may run
    // past the moon's edge and are cut by the clip.
    for (int i = 0; i < 9; ++i)
        p.drawLine(moon + QPointF(-2, 9), polar(moon + QPointF(-2, 9), rng.range(5, 11), i * 40 + rng.range(0, 20)));
    p.setPen(Qt::NoPen);
    QRadialGradient limb(moon, mr);
    limb.setColorAt(0.7, rgba(120, 110, 90, 0));
    limb.setColorAt(1.0, rgba(120, 110, 90, 0.3));
    p.setBrush(limb);
    p.drawEllipse(moon, mr, mr);
    p.restore();

    // Thin cloud streaks, lit from above by the moon.
    for (const auto &c : {QPointF(38, 55), QPointF(98, 48), QPointF(70, 62), QPointF(86, 76), QPointF(20, 78)}) {
        const qreal len = rng.range(20, 30);
        ellipticGlow(p, c, len, rng.range(3.0, 4.2), rgba(10, 20, 44, 0.7));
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
        // t runs from 0 to 1 and is squared for the row's height, which packs rows at the horizon
        // and spreads them near the viewer: t 0 gives y 97, t 0.5 gives 110.5 and t 1 gives 151,
        // just off the picture. scale grows from 0.3 to 1.9 in step.
        const qreal t = row / 45.0;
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
            // Glints fade with distance from the moon's column and with nearness to the viewer. In
            // the first row the middle has alpha 0.95, and one spread away it has about 0.64,
            // which is 0.95 x exp(-0.39).
            const qreal a = (0.95 - 0.55 * t) * std::exp(-std::pow((x - moon.x()) / (spread * 1.6), 2));
            p.setBrush(rgba(255, 246, 214, a));
            p.drawRoundedRect(QRectF(x - w / 2, y, w, 0.4 * scale), 0.2, 0.2);
        }
    }
    p.fillRect(QRectF(0, horizon, W, 0.35), rgba(210, 225, 250, 0.35));

    // Headlands frame the bay; the right one carries a small tower with a lamp.
    QPainterPath left;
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
    p.drawPath(cap);
    glow(p, QPointF(110, 73.5), 6, rgba(255, 200, 110, 0.6));
    p.setBrush(QColor(255, 220, 140));
    p.drawEllipse(QPointF(110, 73.5), 0.8, 0.8);
    // The headlands' reflections in the water.
    p.save();
    p.setOpacity(0.35);
    // Qt applies the left matrix first: y is flipped and squashed to 35%, then moved by 130.1. The
    // horizon at 96 lands at 96.5 and a point at 74 lands at 104.2. The last argument, true,
    // combines this with the painter's scale; without it the shapes would be drawn in raw canvas
    // pixels.
    p.setTransform(QTransform(1, 0, 0, -0.35, 0, 0) * QTransform::fromTranslate(0, 1.35 * horizon + 0.5), true);
    p.setBrush(QColor(2, 5, 14));
    p.drawPath(left);
    p.drawPath(right);
    p.restore();

    vignette(p, 0.5);
    goldFrame(p);
}

void crystalBall(QPainter &p)
{
    Rng rng(303);
    QRadialGradient room(QPointF(62.5, 62), 95);
    room.setColorAt(0.0, QColor(64, 28, 100));
    room.setColorAt(0.5, QColor(28, 12, 52));
    room.setColorAt(1.0, QColor(8, 4, 18));
    p.fillRect(QRectF(0, 0, W, H), room);

    const QPointF c(62.5, 60);
    const qreal r = 29;
    starField(p, rng, QRectF(5, 5, W - 10, 120), 110, 0.9,
              [&](QPointF pt) { return std::hypot(pt.x() - c.x(), pt.y() - c.y()) > r + 3; });
    // Drifting incense smoke behind the ball.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        QPainterPath wisp;
        // A wisp rises from y 130 to y 5 and sways by 2 units at the bottom and 11 at the top. Its
        // lowest part is hidden by the table painted next.
        const qreal x0 = rng.range(8, 117), phase = rng.range(0, 2 * Pi), drift = rng.range(-20, 20);
        for (int k = 0; k <= 60; ++k) {
            const qreal t = k / 60.0;
            const QPointF pt(x0 + drift * t + std::sin(phase + t * 9) * (2 + 9 * t), 130 - t * 125);
            if (k == 0)
                wisp.moveTo(pt);
            else
                wisp.lineTo(pt);
        }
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

    glow(p, c, 66, rgba(150, 90, 255, 0.45));
    glow(p, c, 42, rgba(110, 220, 255, 0.3));

    // Stand: lathe-turned gold, drawn before the ball so the cup sits behind it.
    const qreal cx = c.x();
    QPainterPath cup;
    // The rim of the cup meets the ball's outline: at y 80, 20 below the centre, a circle of
    // radius 29 reaches sqrt(841 - 400) = 21 to either side, the same 21 as here. Changing the
    // ball's size or height means refitting the cup.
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
    // The parts are painted from the bottom upward, so a higher one overlaps the top of the one
    // below. The knot at y 102, 3.2 in half height, bridges the gap between the foot's top at 104
    // and the cup's base at 100.
    p.setBrush(turnedGold(cx - 32, cx + 32));
    p.drawRoundedRect(QRectF(cx - 31, 122, 62, 4.5), 1.2, 1.2);
    p.setBrush(turnedGold(cx - 29, cx + 29));
    p.drawRoundedRect(QRectF(cx - 28, 117.5, 56, 5), 1.5, 1.5);
    p.setBrush(turnedGold(cx - 27, cx + 27));
    p.drawPath(foot);
    p.setBrush(turnedGold(cx - 8, cx + 8));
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
    for (const auto &[x, col] : {std::pair{cx - 16.0, QColor(200, 30, 60)}, {cx, QColor(40, 110, 230)},
                                 {cx + 16.0, QColor(200, 30, 60)}}) {
        const QPointF j(x, 120);
        p.setBrush(QColor(70, 44, 12));
        p.drawEllipse(j, 1.9, 1.6);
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
    // The clip holds the nebula, specks and highlights inside the ball. The spiral arms turn round
    // a point 4.5 off the centre and reach 26 from it, so they can go to 30.5 while the glass ends
    // at 29.
    p.setClipPath(circle(c, r));
    p.setBrush(Qt::NoBrush);
    for (int arm = 0; arm < 6; ++arm) {
        QPainterPath spiral;
        // Arms start 60 degrees apart with up to 10 of jitter. Along an arm the radius grows from
        // 2 to 26 while the angle advances 250 degrees counter-clockwise.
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
    // drawArc takes sixteenths of a degree, and negative values run clockwise. The arc begins 20
    // degrees below the right-hand side and sweeps 110 degrees along the bottom, 2 units inside
    // the edge.
    p.drawArc(QRectF(c.x() - r + 2, c.y() - r + 2, 2 * r - 4, 2 * r - 4), -20 * 16, -110 * 16);

    // Prongs curling up from the cup to hold the ball.
    p.setBrush(Qt::NoBrush);
    // side mirrors the prongs about cx. Their tips, 26.5 out and 9 below the ball's centre, are 28
    // from it, just inside the edge at 29. Being drawn after the ball, they seem to grip the
    // glass.
    for (int side : {-1, 1}) {
        QPainterPath prong;
        prong.moveTo(cx + side * 19, 86);
        prong.cubicTo(cx + side * 28, 82, cx + side * 30, 74, cx + side * 26.5, 69);
        p.setPen(QPen(QColor(70, 44, 10), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(prong);
        // For the right prong the larger x is passed first, which flips the gradient, so both
        // prongs are brightest toward their outer side.
        p.setPen(QPen(QBrush(turnedGold(cx + side * 31, cx + side * 19)), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(prong);
        p.setPen(Qt::NoPen);
        p.setBrush(turnedGold(cx + side * 26.5 - 1.6, cx + side * 26.5 + 1.6));
        p.drawEllipse(QPointF(cx + side * 26.5, 68.5), 1.5, 1.5);
        p.setBrush(Qt::NoBrush);
    }
    glow(p, QPointF(cx, 82), 16, rgba(140, 200, 255, 0.35));

    for (const auto &[pt, l] : {std::pair{QPointF(20, 28), 5.0}, {QPointF(104, 36), 4.0}, {QPointF(96, 100), 3.2},
                                {QPointF(26, 96), 3.4}, {QPointF(84, 18), 2.6}})
        sparkle(p, pt, l, QColor(230, 220, 255));

    vignette(p, 0.55);
    goldFrame(p);
}

// The three joined arches that begin both Virgo's and Scorpio's marks.
void addThreeArches(QPainterPath& g)
{
        g.moveTo(-0.95, -0.6);
        g.quadTo(-0.7, -0.85, -0.6, -0.45);
        g.lineTo(-0.6, 0.75);
        g.moveTo(-0.6, -0.4);
        g.quadTo(-0.38, -0.88, -0.15, -0.4);
        g.lineTo(-0.15, 0.75);
        g.moveTo(-0.15, -0.4);
        // The third arch stops here without a stem; the two callers add their own with lineTo from
        // this open end, Virgo down to 0.35 and Scorpio to 0.5.
        g.quadTo(0.08, -0.88, 0.3, -0.4);
}

// Zodiac signs as single-stroke marks in a [-1, 1] box, Aries first.
QPainterPath signGlyph(int sign)
{
    // Coordinates are y-down, so -1 is the top of the mark. zodiacWheel() scales the path by 3.5
    // and strokes it with no brush, which these open shapes depend on: a fill would close them.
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
        // The lower half of the mark is the upper half turned by 180 degrees: its coordinates are
        // the same with both signs flipped. Edit the two together.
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
        // The upper line swells into a loop: with ends at y 0.3 and control points at -0.65, its
        // crown comes to about -0.41.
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

// arcMoveTo sets the start without drawing; a bare arcTo would first run a line from the path's
// origin at (0, 0). The second arcTo begins at the angle where the first one ended and goes back
// by the same span, so the outline does not cross itself.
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

// Paints from back to front: sky, base disc, tinted sectors, ticks and rings, marks, beads, house
// disc, aspect lines, planets, hub. Moving a step changes what it covers; the house disc, for one,
// is opaque and would hide the aspect lines if painted after them.
void zodiacWheel(QPainter &p)
{
    Rng rng(404);
    QRadialGradient bg(QPointF(62.5, 75), 100);
    bg.setColorAt(0.0, QColor(22, 34, 80));
    bg.setColorAt(0.6, QColor(10, 16, 44));
    bg.setColorAt(1.0, QColor(4, 6, 18));
    p.fillRect(QRectF(0, 0, W, H), bg);
    starField(p, rng, QRectF(5, 5, W - 10, H - 10), 220, 1.0);

    const QPointF c(62.5, 75);
    const qreal rOuter = 54, rTicks = 50.5, rSigns = 39, rBand = 36, rInner = 27;
    const QLinearGradient gold = goldGradient(c - QPointF(rOuter, rOuter), c + QPointF(rOuter, rOuter));

    glow(p, c, 72, rgba(240, 190, 90, 0.22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 16, 42));
    p.drawEllipse(c, rOuter, rOuter);

    // Signs start at the left (the ascendant) and run counter-clockwise; each
    // sector is tinted by its element: fire, earth, air, water.
    const QColor elements[] = {QColor(230, 80, 50), QColor(90, 170, 90), QColor(240, 210, 100),
                               QColor(70, 130, 230)};
    for (int s = 0; s < 12; ++s) {
        // Sign 0 spans 180 to 210, from the left toward the bottom. Later values pass 360: sign 11
        // starts at 510, which is the same direction as 150.
        const qreal from = 180 + s * 30;
        QRadialGradient tint(c, rTicks);
        tint.setColorAt(0.6, faded(elements[s % 4], 0.05));
        tint.setColorAt(1.0, faded(elements[s % 4], 0.32));
        p.setBrush(tint);
        p.drawPath(annularSector(c, rSigns, rTicks, from, 30));
    }

    // One tick per degree: the wheel is read degree by degree.
    p.setBrush(Qt::NoBrush);
    for (int deg = 0; deg < 360; ++deg) {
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
        t.translate(at.x(), at.y());
        t.scale(3.5, 3.5);
        const QPainterPath glyph = t.map(signGlyph(s));
        // A dark stroke of 1.2 under a gold one of 0.6 leaves a 0.3 outline on both sides, which
        // sets the marks off from the tints.
        p.setPen(QPen(rgba(0, 0, 0, 0.55), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(glyph);
        p.setPen(QPen(QColor(252, 226, 150), 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(glyph);
    }

    // Beaded band between the signs and the houses.
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(gold));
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
    const QColor aspectColours[] = {QColor(90, 160, 255), QColor(255, 90, 80), QColor(110, 220, 140)};
    for (int i = 0; i < 7; ++i)
        for (int j = i + 1; j < 7; ++j) {
            // The separation is folded to at most 180. 12 and 252 differ by 240, so d is 120 and
            // kind is 0; 12 and 200 give 172, within 9 of 180, so kind is 1. The accepted ranges
            // do not overlap, so the order of the tests does not matter.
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
    p.drawPath(starPath(c, 12, 6.5, 2.6));
    // The dark disc covers the star's inner corners, and the brush is switched off before the last
    // outline so that the gold dot is not painted over.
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
    for (const auto &[pt, l] : {std::pair{QPointF(14, 14), 3.0}, {QPointF(111, 16), 3.4}, {QPointF(12, 136), 2.8},
                                {QPointF(113, 134), 3.2}})
        sparkle(p, pt, l, QColor(230, 236, 255));

    vignette(p, 0.4);
    goldFrame(p);
}

// top and bottom are the y of the wax's ends, and lean shifts the flame's tip sideways. A candle
// uses 7 draws with two drips and 10 with three, so the order of the calls in candles() affects
// the later candles and the embers.
void candle(QPainter &p, Rng &rng, qreal cx, qreal top, qreal bottom, qreal w, qreal flameH, qreal lean)
{
    const qreal half = w / 2;
    // Half height of the ellipses for the rim and the foot, as if seen from slightly above. Body,
    // drips and melted pool share it and must agree: for w 14.5 it is 2.32.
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
    // Runs down the left side, along the front of the foot, up the right side and back along the
    // front of the rim. The second arc sweeps -180, so the top edge dips; the pool painted later
    // fills the rest of the rim ellipse.
    body.moveTo(cx - half, top);
    body.lineTo(cx - half, bottom);
    body.arcTo(QRectF(cx - half, bottom - capRy, w, 2 * capRy), 180, 180);
    body.lineTo(cx + half, top);
    body.arcTo(QRectF(cx - half, top - capRy, w, 2 * capRy), 0, -180);
    body.closeSubpath();
    p.setBrush(wax);
    p.drawPath(body);

    // Light from the flame glowing through the wax near the top.
    p.save();
    // Keeps the light and the shading inside the wax; the glow has radius 1.5 w and would
    // otherwise spill onto the wall.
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
        // The y of the rim's front at x, from the ellipse equation. In the middle this is top +
        // capRy; at 0.75 of the half width it is top + 0.66 capRy. max() guards the root should
        // the range above be widened past the rim.
        const qreal y0 = top + capRy * std::sqrt(std::max(0.0, 1 - std::pow((x - cx) / half, 2)));
        QPainterPath drip;
        drip.moveTo(x - dw / 2 - 0.4, y0 - 0.4);
        drip.lineTo(x - dw / 2, y0 + len);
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

    const QPointF base(cx, top - 1.2);
    const QPointF tip(cx + lean, top - 1.2 - flameH);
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
    flame.moveTo(tip);
    // The two curves mirror each other about the flame's axis apart from the lean, down the right
    // side and up the left. Half the lean goes into the upper control points and none into the
    // lower ones, so the flame bends from a steady foot.
    flame.cubicTo(QPointF(base.x() + fw * 0.35 + lean * 0.5, base.y() - flameH * 0.55),
                  QPointF(base.x() + fw * 1.25, base.y() - fw * 0.2), QPointF(base.x(), base.y() + fw * 0.45));
    flame.cubicTo(QPointF(base.x() - fw * 1.25, base.y() - fw * 0.2),
                  QPointF(base.x() - fw * 0.35 + lean * 0.5, base.y() - flameH * 0.55), tip);
    auto shrink = [&](qreal s, QPointF anchor) {
        // Scales the flame about anchor, read from the last call upward: move anchor to the
        // origin, scale, move back. s above 1 enlarges, so 1.12 gives the orange fringe round the
        // flame and 0.55 the pale core.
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
    p.drawPath(shrink(0.55, base + QPointF(0, fw * 0.3)));
    ellipticGlow(p, base + QPointF(0, fw * 0.05), fw * 0.85, fw * 0.55, rgba(70, 100, 255, 0.75));
}

void candles(QPainter &p)
{
    Rng rng(505);
    QLinearGradient wall(0, 0, 0, H);
    wall.setColorAt(0.0, QColor(16, 8, 20));
    wall.setColorAt(0.6, QColor(40, 16, 22));
    wall.setColorAt(1.0, QColor(22, 8, 10));
    p.fillRect(QRectF(0, 0, W, H), wall);
    // Stone courses in the wall, barely visible in the candlelight.
    p.setPen(QPen(rgba(0, 0, 0, 0.35), 0.35));
    // Courses are 7.5 high. Odd rows start 7 further right, half of the 14 between joints, and a
    // random 0 to 3 keeps the joints from lining up exactly.
    for (int row = 0; row < 16; ++row) {
        const qreal y = 8 + row * 7.5;
        p.drawLine(QPointF(0, y), QPointF(W, y));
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
    // Enlarges the window outline about (62.5, 50) for the stone surround: move to the origin,
    // scale, move back. The left edge goes from 36 to 32.8, so about 3 units show beside the glass
    // once the night sky is painted over the rest.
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
    // The window is 53 wide, so a drop of 53 makes lines at 45 degrees, and the two sets cross in
    // diamonds. The range of k covers the full window height and the clip trims the rest.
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
        grain.cubicTo(40, y + rng.range(-1, 1), 80, y + rng.range(-1, 1), W, y + rng.range(-0.6, 0.6));
        p.drawPath(grain);
    }

    // Reflections of the flames on the polished table.
    for (const auto &[x, h] : {std::pair{36.0, 8.0}, {62.5, 10.0}, {88.0, 7.5}})
        ellipticGlow(p, QPointF(x, 138), 3 + h * 0.3, 10, rgba(255, 170, 80, 0.28));

    // The middle candle comes last because it stands one unit nearer the viewer, at 129; its halo
    // then falls on the other two.
    candle(p, rng, 36, 96, 128, 12, 10, -0.7);
    candle(p, rng, 88, 102, 128, 11, 9.5, 0.8);
    candle(p, rng, 62.5, 78, 129, 14.5, 12.5, 0.3);

    // Embers rising from the flames.
    for (int i = 0; i < 16; ++i) {
        const QPointF pt(62.5 + rng.gauss() * 22, rng.range(20, 70));
        glow(p, pt, 1.8, rgba(255, 160, 60, 0.55));
        p.setPen(Qt::NoPen);
        p.setBrush(rgba(255, 230, 170, 0.85));
        p.drawEllipse(pt, 0.3, 0.3);
    }

    vignette(p, 0.65);
    goldFrame(p);
}

void eyeInTriangle(QPainter &p)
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
        // span is an angle in degrees. Even rays are 2.6 wide and 115 long, odd ones 1.4 and 80.
        // They start at the eye itself, and the nearly opaque triangle painted later hides their
        // crowded middle.
        const qreal a = i * 7.5;
        const qreal span = (i % 2) ? 1.4 : 2.6;
        const qreal reach = (i % 2) ? 80 : 115;
        QPainterPath ray;
        ray.moveTo(eye);
        ray.lineTo(polar(eye, reach, a - span / 2));
        ray.lineTo(polar(eye, reach, a + span / 2));
        ray.closeSubpath();
        QRadialGradient g(eye, reach);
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
        // Rows start at 115, 124 and 133 and go from back to front. light rises from 0.65 through
        // 0.9 to 1.15; the largest channel is 190, which gives 218 at most, so no colour goes past
        // 255.
        const qreal baseY = 115 + row * 9;
        const qreal light = 0.65 + row * 0.25;
        QPainterPath bank;
        // The puffs overlap each other and the rectangle. The default odd-even rule would turn the
        // overlaps into holes, so the winding rule is set instead.
        bank.setFillRule(Qt::WindingFill);
        bank.addRect(QRectF(-10, baseY, W + 20, H - baseY + 10));
        struct Puff { QPointF c; qreal r; };
        std::vector<Puff> puffs;
        for (qreal x = -10 + row * 7; x < W + 12;) {
            const qreal r = rng.range(6, 12);
            // The last term lowers a puff by 0.08 per unit from the middle, 5 units at the
            // picture's edge, so the bank tends to be highest under the triangle.
            const QPointF c(x, baseY + rng.range(-1, 3) + std::abs(x - 62.5) * 0.08);
            puffs.push_back({c, r});
            bank.addEllipse(c, r, r * 0.7);
            x += r * rng.range(1.1, 1.6);
        }
        // Merges the shapes into one outline. The crest line stroked below would otherwise trace
        // the hidden puff edges as well.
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
        for (const Puff &puff : puffs)
            ellipticGlow(p, puff.c - QPointF(puff.r * 0.15, puff.r * 0.3), puff.r * 0.9, puff.r * 0.55,
                         rgba(255, 200, 190, 0.18 + row * 0.06));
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

    const QLinearGradient gold = goldGradient(QPointF(10, 15), QPointF(115, 112));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgba(255, 210, 120, 0.25), 3.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolygon(tri);
    p.setPen(QPen(QBrush(gold), 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolygon(tri);
    const QPointF centroid = (apex + leftBase + rightBase) / 3;
    QPolygonF innerTri;
    // Pulls each corner a tenth of the way to the centroid, which gives a smaller triangle with
    // parallel sides. The centroid is (62.5, 79.67), so the apex moves from y 15 to about 21.5.
    for (const QPointF &v : tri)
        innerTri << centroid + (v - centroid) * 0.9;
    p.setPen(QPen(QBrush(gold), 0.45, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolygon(innerTri);

    // Fine rays from the eye to the inner triangle.
    p.save();
    QPainterPath innerPath;
    innerPath.addPolygon(innerTri);
    p.setClipPath(innerPath);
    // Rays begin 18 from the eye's centre. That is inside its half width of 21, so at the sides
    // the eye covers their start, while above and below a gap remains.
    for (int i = 0; i < 36; ++i) {
        p.setPen(QPen(rgba(255, 220, 150, (i % 2) ? 0.18 : 0.32), 0.3));
        p.drawLine(polar(eye, 18, i * 10 + 5), polar(eye, 70, i * 10 + 5));
    }
    p.restore();

    const qreal ew = 21, eh = 11.5;
    QPainterPath almond;
    // The control points lie 1.15 eh from the axis, but a curve of this kind reaches three
    // quarters of that, about 9.9 units, which leaves room for the iris of 8.6. The path starts at
    // the left corner with the upper lid, which the lashes rely on.
    almond.moveTo(eye.x() - ew, eye.y());
    almond.cubicTo(eye.x() - ew * 0.5, eye.y() - eh * 1.15, eye.x() + ew * 0.5, eye.y() - eh * 1.15, eye.x() + ew,
                   eye.y());
    almond.cubicTo(eye.x() + ew * 0.5, eye.y() + eh * 1.15, eye.x() - ew * 0.5, eye.y() + eh * 1.15, eye.x() - ew,
                   eye.y());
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
    // Fibres start on the pupil's edge at 3.6 with up to 2 degrees of slant and end at 75 to 95%
    // of the iris radius. The pupil is painted later and covers their inner ends.
    for (int i = 0; i < 72; ++i) {
        p.setPen(QPen((i % 2) ? rgba(230, 255, 220, 0.35) : rgba(10, 40, 40, 0.4), 0.22));
        p.drawLine(polar(eye, 3.6, i * 5 + rng.range(-2, 2)), polar(eye, ir * rng.range(0.75, 0.95), i * 5));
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
    p.fillRect(QRectF(eye.x() - ew, eye.y() - eh, 2 * ew, eh), lid);
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 14, 10), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(almond);
    p.setPen(QPen(QBrush(gold), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(almond);
    // Lashes fan out along the upper lid.
    for (int i = 1; i < 12; ++i) {
        const qreal t = i / 12.0;
        // The upper and lower lids are mirror images of equal length, so the first half of the
        // path is the upper lid. t from 1/12 to 11/12 leaves the corners free. Lashes point away
        // from a spot 14 below the eye, so they fan out.
        const QPointF on = almond.pointAtPercent(t * 0.5);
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
    for (const auto &[pt, l] : {std::pair{QPointF(16, 26), 3.5}, {QPointF(108, 30), 3.0}, {QPointF(20, 70), 2.4},
                                {QPointF(106, 64), 2.6}})
        sparkle(p, pt, l, QColor(255, 236, 210));

    vignette(p, 0.5);
    goldFrame(p);
}

// Roman numerals drawn as serifed strokes, since the pictures carry no fonts.
void romanNumeral(QPainter &p, const QString &text, QPointF centre, qreal h, const QPen &pen)
{
    // Widths follow the height. XIX at h 5.2 takes 4.16 + 1.82 + 4.16 plus two gaps of 1.3, 12.74
    // in all. The loop adds a gap after the last letter too, so one is taken off before centring.
    // An empty text draws nothing.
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

void sunflower(QPainter &p, QPointF c, qreal r)
{
    // The stem is painted first and the seed disc last, so petals cover the stem and the disc
    // covers the petals' roots. Turning the painter places a petal; save and restore stop the
    // turns from adding up. The petals reach 1.55 r from c.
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

void tarotCard(QPainter &p)
{
    Rng rng(707);
    QRadialGradient velvet(QPointF(62.5, 75), 100);
    velvet.setColorAt(0, QColor(70, 20, 60));
    velvet.setColorAt(1, QColor(16, 4, 20));
    p.fillRect(QRectF(0, 0, W, H), velvet);
    // Damask lattice in the cloth.
    p.setPen(QPen(rgba(255, 200, 230, 0.06), 0.4));
    // The lines run H units across while falling H, so they slope at 45 degrees. k starts at -150
    // so that lines entering through the left edge fill the lower corner too.
    for (qreal k = -150; k < 150; k += 9) {
        p.drawLine(QPointF(k, 0), QPointF(k + H, H));
        p.drawLine(QPointF(k + H, 0), QPointF(k, H));
    }
    starField(p, rng, QRectF(5, 5, W - 10, H - 10), 60, 0.7);

    // Panel, number, plate and pips are placed relative to this rectangle; the sparkles at the end
    // are not.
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
        const QPointF pt(rng.range(card.left(), card.right()), rng.range(card.top(), card.bottom()));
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

    // Works out at x 21.5 to 103.5 and y 26 to 120. The clip matters: the sun's glow has radius
    // 46, while the panel reaches 41 to either side of it.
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
        // Straight rays come every 22.5 degrees with a wavy one half-way between. The feet of the
        // straight ones, at radius 14, are hidden by the sun's disc of 14.5, drawn afterwards.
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
            // The swing shrinks from 4 degrees at the foot to 2 at the tip, over one and a half
            // waves. sin(3 Pi) is 0, so the ray ends on its own axis, 27 from the centre.
            const QPointF pt = polar(sun, 15 + t * 12, b + std::sin(t * 3 * Pi) * 4 * (1 - t * 0.5));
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
    hills.cubicTo(panel.right() - 25, panel.bottom() - 27, panel.right() - 10, panel.bottom() - 22, panel.right(),
                  panel.bottom() - 26);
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
    // Four rows of 2.75 fill the wall's height of 11 exactly. Odd rows start 3 further on, half a
    // brick of 6.
    for (int row = 0; row < 4; ++row) {
        const qreal y = wall.top() + row * 2.75;
        p.drawLine(QPointF(wall.left(), y), QPointF(wall.right(), y));
        for (qreal x = wall.left() + (row % 2) * 3; x < wall.right(); x += 6)
            p.drawLine(QPointF(x, y), QPointF(x, y + 2.75));
    }
    for (const auto &[x, y, r] : {std::tuple{panel.left() + 12, wall.top() - 4.5, 3.2},
                                  {panel.left() + 26, wall.top() - 2.5, 2.6},
                                  {panel.right() - 24, wall.top() - 3.5, 3.0},
                                  {panel.right() - 11, wall.top() - 5.5, 3.4}})
        sunflower(p, QPointF(x, y), r);
    p.restore();

    p.setBrush(Qt::NoBrush);
    // The panel's outline is stroked after restore(). Under the clip the outer half of its line
    // would be cut away.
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
        scroll.cubicTo(plate + QPointF(side * 14, -3.5), plate + QPointF(side * 20, 3.5), plate + QPointF(side * 28, 0));
        scroll.cubicTo(plate + QPointF(side * 31, -2), plate + QPointF(side * 29, -3.5),
                       plate + QPointF(side * 27.5, -1.5));
        p.drawPath(scroll);
        // The end dot needs a brush and no pen, the scroll the reverse, so both are put back
        // before the loop draws the second side.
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
    for (const QPointF &corner : {card.topLeft() + QPointF(6, 6), card.topRight() + QPointF(-6, 6),
                                  card.bottomLeft() + QPointF(6, -6), card.bottomRight() + QPointF(-6, -6)}) {
        p.setBrush(QBrush(gold));
        p.drawPath(starPath(corner, 4, 1.6, 0.5, 45));
    }

    for (const auto &[pt, l] : {std::pair{QPointF(8, 18), 3.2}, {QPointF(118, 126), 3.6}, {QPointF(117, 30), 2.4}})
        sparkle(p, pt, l, QColor(255, 236, 220));

    vignette(p, 0.45);
    goldFrame(p);
}

// Planet disc shaded from the direction of the sun.
void planet(QPainter &p, QPointF at, qreal r, QPointF sunDir, const QColor &lit, const QColor &dark)
{
    // sunDir has to be a unit vector toward the sun. It moves the gradient's focus 0.55 r that
    // way, so the lit side faces the sun; the gradient ends at 1.35 r, so the far edge does not
    // reach the full dark colour.
    glow(p, at, r * 2.6, faded(lit, 0.28));
    QRadialGradient g(at, r * 1.35, at + sunDir * r * 0.55);
    g.setColorAt(0, lit.lighter(140));
    g.setColorAt(0.45, lit);
    g.setColorAt(1, dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

void orrery(QPainter &p)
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
    // Stars 0 to 6 are joined in order, and one more line from 6 to 3 closes the bowl.
    for (int i = 0; i + 1 < 7; ++i)
        p.drawLine(plough[i], plough[i + 1]);
    p.drawLine(plough[6], plough[3]);
    for (int i = 0; i < 7; ++i)
        sparkle(p, plough[i], i == 6 || i == 5 ? 3.4 : 2.6, QColor(220, 234, 255));
    // Orion's belt rising at the right.
    const QPointF belt[] = {{96, 18}, {101, 22}, {106, 26}};
    p.setPen(QPen(rgba(170, 210, 255, 0.45), 0.3, Qt::DashLine));
    p.drawLine(belt[0], belt[2]);
    for (const QPointF &s : belt)
        sparkle(p, s, 2.2, QColor(210, 226, 255));

    const QPointF sun(62.5, 92);
    const qreal tilt = -14;
    // Orbit half axes, place on the orbit in degrees, size and colours. Two values double as
    // switches further down: a size above 4 gives a world its ring, and an rx of 30 gives it a
    // moon. Change them with that in mind.
    const struct { qreal rx, ry, angle, size; QColor lit, dark; } worlds[] = {
        {13, 5.0, 300, 1.3, QColor(200, 180, 160), QColor(60, 40, 30)},
        {21, 8.2, 40, 2.0, QColor(240, 200, 120), QColor(90, 50, 20)},
        {30, 11.8, 205, 2.4, QColor(90, 160, 240), QColor(10, 30, 80)},
        {40, 15.6, 330, 1.8, QColor(230, 110, 70), QColor(70, 20, 10)},
        {50, 19.5, 130, 4.2, QColor(230, 200, 150), QColor(90, 60, 30)},
    };
    // Orbits and the sun first; planets afterwards so they sit on their lines.
    p.save();
    // Orbits are drawn round (0, 0) in a moved and turned painter. The planets use the frame
    // transform with the same sun and tilt; the two must be kept alike or the planets leave their
    // lines.
    p.translate(sun);
    p.rotate(tilt);
    p.setBrush(Qt::NoBrush);
    for (const auto &w : worlds) {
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
    for (const auto &w : worlds) {
        const qreal a = w.angle * Pi / 180;
        // Maps a point on the untilted ellipse into picture units. The painter itself stays
        // unturned, so the light direction below is measured in the same units as the drawing. y
        // grows downward and sin is added, so angles run clockwise: 40 degrees lies below the
        // right-hand end before the tilt.
        const QPointF at = frame.map(QPointF(w.rx * std::cos(a), w.ry * std::sin(a)));
        const QPointF toSun = sun - at;
        // No orbit has a zero axis, so at differs from sun and the length is not zero.
        const QPointF dir = toSun / std::hypot(toSun.x(), toSun.y());
        const bool ringed = w.size > 4;
        // Draws half of the ring: 0 to 180 degrees is the far, upper half and 180 to 360 the near,
        // lower one, in drawArc's sixteenths. The far half goes on before the planet and the near
        // half after it, so the planet sits inside its ring.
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
    // Two curves leave the head 0.9 to either side and meet in a point at (122, 110). The gradient
    // ends at the same point with alpha 0, so the tail has no visible end.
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

} // namespace

// Numbers 1 to 7 have their own scene; 8 and anything else give the orrery. The scenes share no
// state, as each makes its own generator and paints over the full canvas.
QImage renderPicture(int number)
{
    QImage canvas(int(W) * Oversample, int(H) * Oversample, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    {
        // The block ends the painter's life before the canvas is read below, so painting is
        // finished by then.
        QPainter p(&canvas);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // From here the scenes work in units of W x H; the scale turns one unit into four canvas
        // pixels.
        p.scale(Oversample, Oversample);
        switch (number) {
        case 1: starryNight(p); break;
        case 2: moonOverSea(p); break;
        case 3: crystalBall(p); break;
        case 4: zodiacWheel(p); break;
        case 5: candles(p); break;
        case 6: eyeInTriangle(p); break;
        case 7: tarotCard(p); break;
        default: orrery(p); break;
        }
    }
    // Smooth scaling does the averaging. Dropping the alpha channel loses nothing, as the canvas
    // was filled with opaque black before painting.
    return canvas.scaled(int(W), int(H), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

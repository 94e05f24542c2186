// Paints the reading pictures and the program icon into a resources folder.
// Everything is drawn with QPainter, so the images can be regenerated on any
// machine with Qt and come out the same.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

QImage renderPicture(int number);

namespace {

constexpr qreal Pi = 3.14159265358979323846;

QPointF polar(QPointF c, qreal r, qreal degrees)
{
    const qreal a = degrees * Pi / 180;
    return {c.x() + r * std::cos(a), c.y() - r * std::sin(a)};
}

// The icon is designed on a 256-unit grid; zodara.svg uses the same numbers,
// so keep the two in step when changing either.
//
// At 32 px the fine detail would only turn to mud, so the small variant drops
// the segment dots and the sparkles and thickens the dividers instead.
void paintIcon(QPainter &p, bool small)
{
    const QPointF c(128, 128);
    p.setPen(Qt::NoPen);

    QRadialGradient sky(c, 124, QPointF(110, 100));
    sky.setColorAt(0.0, QColor(46, 68, 148));
    sky.setColorAt(0.6, QColor(18, 28, 80));
    sky.setColorAt(1.0, QColor(8, 12, 40));
    p.setBrush(sky);
    p.drawEllipse(c, 124, 124);

    QLinearGradient gold(0, 0, 256, 256);
    gold.setColorAt(0.00, QColor(252, 232, 160));
    gold.setColorAt(0.35, QColor(222, 172, 72));
    gold.setColorAt(0.55, QColor(252, 226, 146));
    gold.setColorAt(1.00, QColor(160, 108, 34));

    if (!small) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(gold), 5));
        p.drawEllipse(c, 120, 120);
    }

    const qreal ringOuter = small ? 122 : 112;
    QPainterPath ring;
    ring.addEllipse(c, ringOuter, ringOuter);
    ring.addEllipse(c, 92, 92);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(gold));
    p.drawPath(ring);

    const QColor navy(14, 20, 58);
    p.setPen(QPen(navy, small ? 7 : 3.5, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 12; ++i)
        p.drawLine(polar(c, 91, i * 30), polar(c, small ? 116 : 113, i * 30));
    if (!small) {
        p.setPen(Qt::NoPen);
        p.setBrush(navy);
        for (int i = 0; i < 12; ++i)
            p.drawEllipse(polar(c, 102, i * 30 + 15), 3.5, 3.5);
    }

    if (!small) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(gold), 3));
        p.drawEllipse(c, 84, 84);
    }

    QRadialGradient halo(QPointF(128, 128), 80);
    halo.setColorAt(0, QColor(255, 230, 160, 90));
    halo.setColorAt(1, QColor(255, 230, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(128, 128), 80, 80);

    QPainterPath moon;
    moon.addEllipse(QPointF(116, 132), 54, 54);
    QPainterPath bite;
    bite.addEllipse(QPointF(142, 114), 46, 46);
    QLinearGradient moonGold(70, 180, 150, 90);
    moonGold.setColorAt(0, QColor(255, 246, 206));
    moonGold.setColorAt(1, QColor(232, 180, 74));
    p.setBrush(moonGold);
    p.drawPath(moon.subtracted(bite));

    QPainterPath star;
    const QPointF sc(154, 108);
    for (int i = 0; i < 10; ++i) {
        const QPointF pt = polar(sc, (i % 2) ? (small ? 12 : 9) : (small ? 28 : 23), 90 + i * 36);
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setBrush(QColor(255, 246, 206));
    p.drawPath(star);

    if (!small) {
        p.setBrush(QColor(255, 246, 206));
        for (const auto &[x, y, r] : {std::tuple{176.0, 152.0, 3.5}, {100.0, 62.0, 3.0}, {166.0, 70.0, 2.5}})
            p.drawEllipse(QPointF(x, y), r, r);
    }
}

QImage renderIcon(int size)
{
    const int canvasSize = std::max(size, 256);
    QImage canvas(canvasSize, canvasSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(canvasSize / 256.0, canvasSize / 256.0);
        paintIcon(p, size < 64);
    }
    if (canvasSize == size)
        return canvas.convertToFormat(QImage::Format_ARGB32);
    return canvas.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

bool save(const QImage &image, const QString &path, const QByteArray &format, int quality)
{
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        std::fprintf(stderr, "picture-maker: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: picture-maker RESOURCES_DIR\n");
        return 2;
    }
    const QDir root(args.at(1));
    if (!root.mkpath(QStringLiteral("pictures")) || !root.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "picture-maker: cannot create folders under %s\n", qPrintable(root.path()));
        return 1;
    }

    bool ok = true;
    for (int n = 1; n <= 8; ++n)
        ok &= save(renderPicture(n), root.filePath(QStringLiteral("pictures/sabian-%1.jpg").arg(n)), "jpeg", 90);
    for (int size : {32, 256})
        ok &= save(renderIcon(size), root.filePath(QStringLiteral("icons/zodara-%1.png").arg(size)), "png", -1);
    return ok ? 0 : 1;
}

// Every scene is painted in the picture's own 125 x 150 coordinate space on a
// canvas four times larger than the picture and then averaged down, so hairlines and pin-point
// stars survive as soft sub-pixel detail instead of hard jagged pixels.

#include "Pictures.h"
#include "SceneKit.h"

#include <QPainter>

namespace {

constexpr int Oversample = 4;

} // namespace

QImage renderPicture(int number, int scale)
{
    using namespace scenes;
    const int width = int(W) * scale;
    const int height = int(H) * scale;
    QImage canvas(width * Oversample, height * Oversample, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    {
        QPainter p(&canvas);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        p.scale(scale * Oversample, scale * Oversample);
        switch (number) {
        case 1:
            starryNight(p);
            break;
        case 2:
            moonOverSea(p);
            break;
        case 3:
            crystalBall(p);
            break;
        case 4:
            zodiacWheel(p);
            break;
        case 5:
            candles(p);
            break;
        case 6:
            eyeInTriangle(p);
            break;
        case 7:
            tarotCard(p);
            break;
        default:
            orrery(p);
            break;
        }
    }
    return canvas.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// Paints the reading pictures and the program icon into a resources folder.
// Everything is drawn with QPainter, so the images can be regenerated on any
// machine with Qt and come out the same.

#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace {

bool save(const QImage& image, const QString& path, const QByteArray& format, int quality)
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

int main(int argc, char* argv[])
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
        std::fprintf(stderr, "picture-maker: cannot create folders under %s\n",
                     qPrintable(root.path()));
        return 1;
    }

    bool ok = true;
    // Each picture also at twice the size ("@2x"), which the reading window shows on scaled
    // screens.
    for (int n = 1; n <= 8; ++n) {
        ok &= save(renderPicture(n, 1),
                   root.filePath(QStringLiteral("pictures/sabian-%1.jpg").arg(n)), "jpeg", 90);
        ok &= save(renderPicture(n, 2),
                   root.filePath(QStringLiteral("pictures/sabian-%1@2x.jpg").arg(n)), "jpeg", 90);
    }
    // The sizes that desktops ask for in title bars, task bars, menus and window switchers.
    for (int size : {ZODARA_ICON_SIZES})
        ok &= save(renderIcon(size), root.filePath(QStringLiteral("icons/zodara-%1.png").arg(size)),
                   "png", -1);
    return ok ? 0 : 1;
}

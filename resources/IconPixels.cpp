// Build tool: writes the table of the program's icon sizes. The sizes before "--" become C++
// arrays of 32-bit ARGB pixels, exactly as Qt's own PNG reader decodes them: the program then has
// its window icon ready without decoding a picture at start-up, which would also load every
// picture-format plug-in Qt has. The sizes after it are listed without pixels: they are PNG files
// among the program's artwork, read on a scaled screen only.
// Usage: IconPixels OUTPUT.cpp ICON_FOLDER SIZE... [-- PNG_SIZE...]
//        (reads ICON_FOLDER/zodara-SIZE.png)
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp ICON_FOLDER SIZE... [-- PNG_SIZE...]\n",
                     argv[0]);
        return 2;
    }
    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&output);
    QStringList table;
    QStringList pixelArrays;
    bool asPixels = true;
    for (int arg = 3; arg < argc; ++arg) {
        if (QByteArray(argv[arg]) == "--") {
            asPixels = false;
            continue;
        }
        const int size = QByteArray(argv[arg]).toInt();
        if (!asPixels) {
            table << QStringLiteral("{%1, nullptr}").arg(size);
            continue;
        }
        const QString file =
            QStringLiteral("%1/zodara-%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        const QImage image = QImage(file).convertToFormat(QImage::Format_ARGB32);
        if (image.size() != QSize(size, size)) {
            std::fprintf(stderr, "%s is not a picture of %d by %d pixels\n", qPrintable(file), size,
                         size);
            return 1;
        }
        QString pixels = QStringLiteral("const std::uint32_t kIcon%1[] = {").arg(size);
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x) {
                pixels += ((x % 8) ? QStringLiteral(" ") : QStringLiteral("\n    "))
                    + QStringLiteral("0x%1u,").arg(line[x], 0, 16);
            }
        }
        pixelArrays << pixels + QStringLiteral("\n};\n");
        table << QStringLiteral("{%1, kIcon%1}").arg(size);
    }
    out << "// Made by IconPixels from the icon's PNG files at build time.\n"
           "#include \"kit/IconPixels.h\"\n\nconst int kIconSizeCount = "
        << table.size() << ";\n\nnamespace {\n"
        << pixelArrays.join(QString()) << "} // namespace\n\nconst IconPixels kIconSizes[] = {"
        << table.join(QStringLiteral(", ")) << "};\n";
    out.flush();
    return output.error() == QFile::NoError ? 0 : 1;
}

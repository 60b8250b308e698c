// korvo-help-pictures <bitmap folder> <output folder> <number>:<layout> ...
//
// Turns equipment pictures into PNG files with transparency for the help pages.
// Each picture holds its image above its mask (mask white where the bench shows
// through). Layout "v" is a vessel: three frames side by side, frame 0 the
// image over the mask and frame 2 the glass overlay that is ANDed over the
// contents; layout "s" is a single frame. The result is what the bench shows of
// an empty piece, with the bench itself left transparent.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

bool IsWhite(QRgb p)
{
    return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255;
}

QImage Render(const QImage& picture, bool vessel)
{
    const int width = vessel ? picture.width() / 3 : picture.width();
    const int height = picture.height() / 2;
    QImage out(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // What a white bench shows: AND the mask, OR the image, and for a
            // vessel AND the glass overlay on top.
            const QRgb mask = picture.pixel(x, y + height);
            const QRgb image = picture.pixel(x, y);
            int r = qRed(mask) | qRed(image);
            int g = qGreen(mask) | qGreen(image);
            int b = qBlue(mask) | qBlue(image);
            if (vessel) {
                const QRgb glass = picture.pixel(2 * width + x, y);
                r &= qRed(glass);
                g &= qGreen(glass);
                b &= qBlue(glass);
            }
            // Bench that stays untouched becomes transparent.
            if (IsWhite(mask) && r == 255 && g == 255 && b == 255)
                out.setPixel(x, y, qRgba(0, 0, 0, 0));
            else
                out.setPixel(x, y, qRgba(r, g, b, 255));
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "uso: korvo-help-pictures <carpeta de bitmaps> <carpeta de salida> "
                             "<número>:<v|s> ...\n");
        return 2;
    }
    const QDir in(args.at(1));
    QDir out(args.at(2));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "no se pudo crear %s\n", qPrintable(args.at(2)));
        return 1;
    }
    for (int i = 3; i < args.size(); ++i) {
        const QStringList parts = args.at(i).split(QLatin1Char(':'));
        if (parts.size() != 2 || (parts[1] != QLatin1String("v") && parts[1] != QLatin1String("s"))) {
            std::fprintf(stderr, "argumento no válido: %s\n", qPrintable(args.at(i)));
            return 2;
        }
        const QString source = in.filePath(parts[0] + QStringLiteral(".bmp"));
        QImage picture(source);
        if (picture.isNull()) {
            std::fprintf(stderr, "no se pudo leer %s\n", qPrintable(source));
            return 1;
        }
        picture = picture.convertToFormat(QImage::Format_RGB32);
        const QImage png = Render(picture, parts[1] == QLatin1String("v"));
        const QString target = out.filePath(parts[0] + QStringLiteral(".png"));
        if (!png.save(target, "PNG")) {
            std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}

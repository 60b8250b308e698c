// korvo-setup-artwork <resources/setup>: draws the installer's pictures.
//   bitmaps/134-137, 140  button strips 172 × 88 (86 × 22 buttons; picture | mask, rows
//                         normal, pressed, pointer over, checked) with their captions;
//                         bitmaps/<id>_<lang>.bmp the same strips captioned in the
//                         installer's other languages (en, ca, gl, eu)
//   bitmaps/130, 139      minimise and close boxes, strips 22 × 40 (11 × 10 boxes)
//   bitmaps/132           title bar skin 120 × 20: left cap, middle, right cap
//   bitmaps/138           panel frame 54 × 42
//   cursors/131.png       the pointer: a small grey arrow, hot spot at its top-left pixel
//   encabezado.bmp        the header picture, 200 × 71, 24 bits
// Every bitmap and the pointer are also drawn at twice the size for screens above 100 %
// (bitmaps/<id>@2x.png, cursors/131@2x.png): the same drawing on a doubled painter, text
// smoothed. The header picture is not: the installer fits it into a smaller box, so it
// already has the pixels a 2× screen needs.
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <iterator>

namespace {

const QColor kAcento(0, 64, 255);
const QColor kGris(218, 218, 218);
const QColor kTinta(24, 40, 56);

// At 1× the captions are crisp pixel text; at 2× there are pixels enough to smooth them.
QFont Fuente(int px, bool negrita, int escala)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(px);
    f.setBold(negrita);
    f.setStyleStrategy(escala == 1 ? QFont::NoAntialias : QFont::PreferAntialias);
    return f;
}

// A picture of w × h logical pixels at `escala`, filled with `fondo`.
QImage Lienzo(int w, int h, int escala, QImage::Format formato, const QColor& fondo)
{
    QImage img(w * escala, h * escala, formato);
    img.fill(fondo);
    return img;
}

// Rounded button outline for a w × h cell at (x, y).
QPainterPath Forma(int x, int y, int w, int h, double radio)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(x + 0.5, y + 0.5, w - 1, h - 1), radio, radio);
    return p;
}

// The one-pixel outline of r drawn as filled bands, so that at 2× it covers the same
// logical pixels (a pen's line is centred on the pixel edge there).
void Contorno(QPainter& p, const QRect& r, const QColor& color)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), color);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), color);
}

// Row states: 0 normal, 1 pressed, 2 pointer over, 3 checked.
QImage TiraBoton(const QString& texto, int escala)
{
    const int w = 86, h = 22;
    QImage img = Lienzo(2 * w, 4 * h, escala, QImage::Format_RGB32, Qt::white);
    QPainter p(&img);
    p.scale(escala, escala);
    for (int fila = 0; fila < 4; ++fila) {
        const int y = fila * h;
        QColor arriba, abajo;
        switch (fila) {
        case 0: arriba = QColor(92, 136, 255); abajo = QColor(0, 52, 214); break;
        case 1: arriba = QColor(0, 40, 170); abajo = QColor(40, 96, 240); break;
        case 2: arriba = QColor(128, 166, 255); abajo = QColor(20, 82, 255); break;
        default: arriba = QColor(0, 40, 170); abajo = QColor(0, 64, 255); break;
        }
        // Picture.
        p.setRenderHint(QPainter::Antialiasing, false);
        QLinearGradient g(0, y, 0, y + h);
        g.setColorAt(0, arriba);
        g.setColorAt(1, abajo);
        const QPainterPath forma = Forma(0, y, w, h, 4);
        p.fillPath(forma, g);
        p.setPen(QColor(0, 24, 110));
        p.drawPath(forma);
        if (fila != 1 && fila != 3) {
            p.setPen(QColor(255, 255, 255, 110));
            p.drawLine(4, y + 1, w - 5, y + 1);
        }
        p.setFont(Fuente(12, true, escala));
        const int d = (fila == 1 || fila == 3) ? 1 : 0;
        p.setPen(QColor(0, 20, 90));
        p.drawText(QRect(1 + d, y + 1 + d, w, h), Qt::AlignCenter, texto);
        p.setPen(Qt::white);
        p.drawText(QRect(d, y + d, w, h), Qt::AlignCenter, texto);
        // Mask: black where the button is opaque.
        p.fillPath(Forma(w, y, w, h, 4), Qt::black);
        p.setPen(Qt::black);
        p.drawPath(Forma(w, y, w, h, 4));
    }
    p.end();
    // Outside the outline the picture is black, so that OR over the masked background
    // leaves the background.
    const int mitad = w * escala;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < mitad; ++x)
            if (img.pixel(x + mitad, y) == qRgb(255, 255, 255)) img.setPixel(x, y, qRgb(0, 0, 0));
    return img;
}

// 11 × 10 title bar boxes: a cross or a bar on a small square.
QImage TiraCaja(bool cerrar, int escala)
{
    const int w = 11, h = 10;
    QImage img = Lienzo(2 * w, 4 * h, escala, QImage::Format_RGB32, Qt::black);
    QPainter p(&img);
    p.scale(escala, escala);
    for (int fila = 0; fila < 4; ++fila) {
        const int y = fila * h;
        const QColor fondo = fila == 2 ? QColor(92, 136, 255) : (fila == 0 ? kAcento : QColor(0, 36, 160));
        p.fillRect(QRect(0, y, w, h), fondo);
        Contorno(p, QRect(0, y, w, h), QColor(0, 24, 110));
        p.setPen(Qt::white);
        const int d = (fila == 1 || fila == 3) ? 1 : 0;
        if (cerrar) {
            // At 2× the cross is smoothed, its arms ending where the 1× pixels end.
            if (escala > 1) {
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::SquareCap));
                p.drawLine(QPointF(3.5 + d, y + 2.5 + d), QPointF(7.5 + d, y + 6.5 + d));
                p.drawLine(QPointF(3.5 + d, y + 6.5 + d), QPointF(7.5 + d, y + 2.5 + d));
                p.setRenderHint(QPainter::Antialiasing, false);
            } else {
                p.drawLine(3 + d, y + 2 + d, 7 + d, y + 6 + d);
                p.drawLine(3 + d, y + 6 + d, 7 + d, y + 2 + d);
            }
        } else {
            p.fillRect(QRect(3 + d, y + 6 + d, 5, 2), Qt::white);
        }
        p.fillRect(QRect(w, y, w, h), Qt::black);
    }
    return img;
}

// 120 × 20 skin: the caps round off the ends of a blue-grey bar with a light rim.
QImage Piel(int escala)
{
    QImage img = Lienzo(120, 20, escala, QImage::Format_RGB32, Qt::white);
    QPainter p(&img);
    p.scale(escala, escala);
    QLinearGradient g(0, 0, 0, 20);
    g.setColorAt(0, QColor(250, 251, 255));
    g.setColorAt(0.55, QColor(226, 232, 246));
    g.setColorAt(1, QColor(196, 206, 230));
    p.fillRect(QRect(0, 0, 120, 20), g);
    p.fillRect(QRect(0, 19, 120, 1), QColor(150, 166, 204));
    // Left cap: an accent block with a flask-like emblem.
    p.fillRect(QRect(0, 0, 30, 19), kAcento);
    p.fillRect(QRect(30, 0, 2, 19), QColor(120, 150, 255));
    p.setPen(Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath matraz;
    matraz.moveTo(13, 3);
    matraz.lineTo(13, 8);
    matraz.lineTo(8, 16);
    matraz.lineTo(22, 16);
    matraz.lineTo(17, 8);
    matraz.lineTo(17, 3);
    p.drawPath(matraz);
    p.drawLine(QPointF(11, 3), QPointF(19, 3));
    p.fillRect(QRectF(10, 12, 10, 3.5), QColor(160, 190, 255));
    p.setRenderHint(QPainter::Antialiasing, false);
    // Right cap: a quiet end where the boxes sit.
    p.fillRect(QRect(80, 0, 40, 19), QColor(214, 222, 240));
    p.fillRect(QRect(80, 0, 1, 19), QColor(150, 166, 204));
    return img;
}

// 54 × 42 frame: a 5-pixel bevelled edge on the left and right, 4 at the top and bottom.
QImage Marco(int escala)
{
    QImage img = Lienzo(54, 42, escala, QImage::Format_RGB32, kGris);
    QPainter p(&img);
    p.scale(escala, escala);
    const QColor tonos[5] = {QColor(90, 100, 130), QColor(255, 255, 255), QColor(238, 240, 246),
                             QColor(200, 204, 214), QColor(150, 156, 172)};
    for (int i = 0; i < 5; ++i) {
        if (i < 4) {
            p.fillRect(QRect(i, i, 54 - 2 * i, 1), tonos[i]);       // top
            p.fillRect(QRect(i, 41 - i, 54 - 2 * i, 1), tonos[i]);  // bottom
        }
        const int a = std::min(i, 3);
        p.fillRect(QRect(i, a, 1, 42 - 2 * a), tonos[i]);       // left
        p.fillRect(QRect(53 - i, a, 1, 42 - 2 * a), tonos[i]);  // right
    }
    return img;
}

QImage Cursor(int escala)
{
    QImage img = Lienzo(32, 32, escala, QImage::Format_ARGB32, Qt::transparent);
    QPainter p(&img);
    p.scale(escala, escala);
    p.setRenderHint(QPainter::Antialiasing, escala > 1);
    QPainterPath flecha;
    flecha.moveTo(0, 0);
    flecha.lineTo(0, 15);
    flecha.lineTo(4, 11);
    flecha.lineTo(7, 17);
    flecha.lineTo(9, 16);
    flecha.lineTo(6, 10);
    flecha.lineTo(11, 10);
    flecha.closeSubpath();
    p.fillPath(flecha, QColor(150, 150, 150));
    p.setPen(QColor(40, 40, 40));
    p.drawPath(flecha);
    return img;
}

// 200 × 71 header picture: an Erlenmeyer flask with blue liquid beside a test tube
// in a rack, on a white ground.
QImage Encabezado()
{
    QImage img(200, 71, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRect(0, 62, 200, 9), QColor(226, 232, 246));
    p.setPen(QPen(QColor(150, 166, 204), 1));
    p.drawLine(0, 62, 200, 62);
    // Flask.
    QPainterPath matraz;
    matraz.moveTo(88, 6);
    matraz.lineTo(88, 24);
    matraz.lineTo(66, 58);
    matraz.quadTo(64, 62, 70, 62);
    matraz.lineTo(130, 62);
    matraz.quadTo(136, 62, 134, 58);
    matraz.lineTo(112, 24);
    matraz.lineTo(112, 6);
    matraz.closeSubpath();
    p.fillPath(matraz, QColor(228, 237, 244));
    QPainterPath liquido;
    liquido.moveTo(77, 40);
    liquido.lineTo(123, 40);
    liquido.lineTo(134, 58);
    liquido.quadTo(136, 62, 130, 62);
    liquido.lineTo(70, 62);
    liquido.quadTo(64, 62, 66, 58);
    liquido.closeSubpath();
    QLinearGradient g(0, 40, 0, 62);
    g.setColorAt(0, QColor(70, 120, 255));
    g.setColorAt(1, kAcento);
    p.fillPath(liquido, g);
    p.setPen(QPen(QColor(70, 98, 122), 2));
    p.drawPath(matraz);
    p.drawLine(85, 6, 115, 6);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.drawLine(QPointF(92, 12), QPointF(92, 24));
    // Bubbles.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 220, 255));
    p.drawEllipse(QPointF(96, 50), 2.5, 2.5);
    p.drawEllipse(QPointF(106, 45), 2, 2);
    p.drawEllipse(QPointF(100, 36), 1.5, 1.5);
    // Test tube on the right, with green liquid.
    p.setBrush(QColor(228, 237, 244));
    p.setPen(QPen(QColor(70, 98, 122), 2));
    QPainterPath tubo;
    tubo.moveTo(150, 10);
    tubo.lineTo(150, 52);
    tubo.arcTo(150, 46, 12, 12, 180, 180);
    tubo.lineTo(162, 10);
    p.drawPath(tubo);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 170, 90));
    QPainterPath verde;
    verde.moveTo(151, 34);
    verde.lineTo(161, 34);
    verde.lineTo(161, 52);
    verde.arcTo(151, 47, 10, 10, 0, -180);
    verde.closeSubpath();
    p.drawPath(verde);
    // Beaker on the left, with amber liquid.
    p.setPen(QPen(QColor(70, 98, 122), 2));
    p.setBrush(QColor(228, 237, 244));
    p.drawRect(QRectF(22, 24, 30, 38));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 170, 40));
    p.drawRect(QRectF(23, 42, 28, 19));
    p.setPen(QPen(QColor(70, 98, 122), 1));
    for (int y = 30; y < 60; y += 6) p.drawLine(24, y, 30, y);
    return img;
}

bool Guardar(const QImage& img, const QString& path)
{
    const bool ok = img.save(path);
    std::printf("%s %s\n", ok ? "escrito" : "ERROR", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: korvo-setup-artwork <resources/setup>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    dir.mkpath(QStringLiteral("bitmaps"));
    dir.mkpath(QStringLiteral("cursors"));
    bool ok = true;
    const struct { int id; const char* texto; } botones[] = {
        {134, "Cancelar"}, {135, "Siguiente"}, {136, "Explorar"}, {137, "OK"}, {140, "Finalizar"}};
    // The captions in the other languages: the words the wizard's texts and tooltips use
    // for each button in that language (translations/korvo_<lang>.ts), so that "press
    // 'Next'" names what the button shows. Same order as `botones`.
    const struct { const char* idioma; const char* texto[5]; } traducidos[] = {
        {"en", {"Cancel", "Next", "Browse", "OK", "Finish"}},
        {"ca", {"Cancel·la", "Següent", "Explora", "D'acord", "Finalitza"}},
        {"gl", {"Cancelar", "Seguinte", "Explorar", "Aceptar", "Finalizar"}},
        {"eu", {"Utzi", "Hurrengoa", "Arakatu", "Ados", "Amaitu"}},
    };
    // A caption must fit inside the button's outline, shadow included, at 1× (the 2×
    // drawing is the same layout on a doubled painter).
    const auto cabe = [](const QString& texto) {
        const int ancho = QFontMetrics(Fuente(12, true, 1)).horizontalAdvance(texto) + 1;
        if (ancho <= 86 - 8) return true;
        std::fprintf(stderr, "ERROR el texto \"%s\" (%d px) no cabe en el botón\n", qPrintable(texto), ancho);
        return false;
    };
    for (const auto& t : traducidos)
        for (const char* texto : t.texto) ok &= cabe(QString::fromUtf8(texto));
    if (!ok) return 1;
    for (int escala : {1, 2}) {
        // 1×: BMP, as the installer reads its pictures; 2×: PNG beside them.
        const auto nombre = [&](const char* carpeta, int id, const char* uno) {
            return dir.filePath(escala == 1 ? QStringLiteral("%1/%2.%3").arg(QLatin1String(carpeta)).arg(id).arg(QLatin1String(uno))
                                            : QStringLiteral("%1/%2@2x.png").arg(QLatin1String(carpeta)).arg(id));
        };
        for (const auto& b : botones)
            ok &= Guardar(TiraBoton(QString::fromUtf8(b.texto), escala), nombre("bitmaps", b.id, "bmp"));
        for (const auto& t : traducidos)
            for (size_t i = 0; i < std::size(botones); ++i) {
                const QString id = QStringLiteral("%1_%2").arg(botones[i].id).arg(QLatin1String(t.idioma));
                const QString ruta = dir.filePath(escala == 1 ? QStringLiteral("bitmaps/%1.bmp").arg(id)
                                                              : QStringLiteral("bitmaps/%1@2x.png").arg(id));
                ok &= Guardar(TiraBoton(QString::fromUtf8(t.texto[i]), escala), ruta);
            }
        ok &= Guardar(TiraCaja(false, escala), nombre("bitmaps", 130, "bmp"));
        ok &= Guardar(TiraCaja(true, escala), nombre("bitmaps", 139, "bmp"));
        ok &= Guardar(Piel(escala), nombre("bitmaps", 132, "bmp"));
        ok &= Guardar(Marco(escala), nombre("bitmaps", 138, "bmp"));
        ok &= Guardar(Cursor(escala), nombre("cursors", 131, "png"));
    }
    ok &= Guardar(Encabezado().convertToFormat(QImage::Format_RGB888), dir.filePath(QStringLiteral("encabezado.bmp")));
    return ok ? 0 : 1;
}

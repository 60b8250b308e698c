// The installer on a screen at 200 %: its buttons, title bar, frame and header picture
// are painted from pictures drawn at twice the size, not from the 1× ones doubled.
// The whole program runs at scale 2 (QT_SCALE_FACTOR, set before the application).
#include "setup/Asistente.h"

#include "controls/CBotonEstados.h"
#include "platform/Language.h"
#include "setup/CImagen.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

using namespace korvo::setup;
using korvo::CBitmap;
using korvo::CBotonEstados;

namespace {

constexpr int kBitmaps[] = {130, 132, 134, 135, 136, 137, 138, 139, 140};
constexpr int kStrips[] = {130, 134, 135, 136, 137, 139, 140};

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Every installer bitmap and the pointer have a drawing exactly twice their size; the
// strips' masks at 2× are black and white only and cover the same logical pixels as the
// 1× masks (up to the edge of the rounded outline).
TEST(FinePictures, EveryPictureHasOneAtTwiceItsSizeWithTheSameMask)
{
    for (int id : kBitmaps) {
        SCOPED_TRACE(id);
        const CBitmap uno = BitmapInstalador(id);
        const CBitmap fina = BitmapInstalador(id, 2);
        ASSERT_FALSE(uno.IsNull());
        ASSERT_FALSE(fina.IsNull());
        EXPECT_EQ(fina.Scale(), 2.0);
        EXPECT_EQ(fina.Width(), 2 * uno.Width());
        EXPECT_EQ(fina.Height(), 2 * uno.Height());
    }
    const QImage cursor(QStringLiteral(":/setup/cursors/131.png"));
    const QImage cursorFine(QStringLiteral(":/setup/cursors/131@2x.png"));
    EXPECT_EQ(cursorFine.size(), cursor.size() * 2);
    EXPECT_EQ(BitmapInstalador(999, 2).IsNull(), true);

    for (int id : kStrips) {
        SCOPED_TRACE(id);
        const QImage uno = Rgb(BitmapInstalador(id).Image());
        const QImage fina = Rgb(BitmapInstalador(id, 2).Image());
        const int w = uno.width() / 2;
        int differ = 0, total = 0;
        for (int y = 0; y < uno.height(); ++y)
            for (int x = w; x < 2 * w; ++x) {
                const QRgb m1 = uno.pixel(x, y) & 0xFFFFFF;
                int black = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        const QRgb m2 = fina.pixel(2 * x + dx, 2 * y + dy) & 0xFFFFFF;
                        ASSERT_TRUE(m2 == 0 || m2 == 0xFFFFFF) << std::hex << m2;
                        black += m2 == 0;
                    }
                ++total;
                differ += (m1 == 0) != (black >= 2);
            }
        EXPECT_LT(differ * 50, total) << differ << " of " << total;  // under 2 %
    }
}

class FineWidgets : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
        parent.resize(300, 120);
    }
    // The widget as the screen shows it, in device pixels.
    static QImage Shot(QWidget& w)
    {
        const QPixmap shot = w.grab();
        EXPECT_EQ(shot.devicePixelRatio(), 2.0);
        return Rgb(shot.toImage());
    }
    QWidget parent;
};

// A button's face at 2× is the 2× strip's picture pixel for pixel wherever its mask is
// black, in its normal and its checked state.
TEST_F(FineWidgets, ButtonsPaintTheirTwiceAsLargeStrip)
{
    CBotonEstados* button = CrearBoton(&parent, 10, 10, kIdSiguiente, 135);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    EXPECT_EQ(button->size(), QSize(86, 22));
    const QImage fine = Rgb(BitmapInstalador(135, 2).Image());
    const auto check = [&](int row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(button->CurrentRow(), row);
        const QImage shot = Shot(*button);
        ASSERT_EQ(shot.size(), QSize(172, 44));
        // Inside the focus frame, which the button draws over its edge pixels.
        int compared = 0;
        for (int y = 3; y < 41; ++y)
            for (int x = 3; x < 169; ++x)
                if ((fine.pixel(172 + x, row * 44 + y) & 0xFFFFFF) == 0) {
                    ASSERT_EQ(shot.pixel(x, y), fine.pixel(x, row * 44 + y)) << x << "," << y;
                    ++compared;
                }
        EXPECT_GT(compared, 166 * 38 * 9 / 10);
    };
    check(0);
    button->SetChecked(true);
    check(3);
    // A fine strip of another size is refused and the button paints its 1× strip.
    EXPECT_FALSE(button->SetFineStrip(BitmapInstalador(130, 2)));
    const QImage doubled = Shot(*button);
    const QImage uno = Rgb(BitmapInstalador(135).Image());
    for (const QPoint& at : {QPoint(43, 11), QPoint(20, 6), QPoint(70, 15)})
        for (const QPoint& d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            EXPECT_EQ(doubled.pixel(2 * at.x() + d.x(), 2 * at.y() + d.y()), uno.pixel(at.x(), 3 * 22 + at.y()));
}

// In another language a button at 2× paints that language's 2× strip, not the Spanish one.
TEST_F(FineWidgets, ButtonsPaintTheTwiceAsLargeStripOfTheLanguage)
{
    ASSERT_TRUE(korvo::InstallLanguage(QStringLiteral("ca")));
    CBotonEstados* button = CrearBoton(&parent, 10, 10, kIdSiguiente, 135);
    korvo::InstallLanguage(QStringLiteral("es"));
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    const QImage shot = Shot(*button);
    ASSERT_EQ(shot.size(), QSize(172, 44));
    const auto differences = [&](const char* path) {
        const QImage fine = Rgb(QImage(QString::fromLatin1(path)));
        int differ = 0;
        for (int y = 3; y < 41; ++y)
            for (int x = 3; x < 169; ++x)
                if ((fine.pixel(172 + x, y) & 0xFFFFFF) == 0) differ += shot.pixel(x, y) != fine.pixel(x, y);
        return differ;
    };
    EXPECT_EQ(differences(":/setup/bitmaps/135_ca@2x.png"), 0);
    EXPECT_GT(differences(":/setup/bitmaps/135@2x.png"), 40);
}

// The title bar's skin and the panel's frame come from their 2× pictures: the frame's
// top-left corner and the skin's left cap are the 2× pictures' own pixels.
TEST_F(FineWidgets, TitleBarAndFramePaintTheirTwiceAsLargePictures)
{
    auto* frame = new CPanelMarco(&parent, QRect(0, 30, 120, 80));
    auto* bar = new CBarraTitulo(&parent, 300);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    const QImage frameFine = Rgb(BitmapInstalador(138, 2).Image());
    const QImage frameShot = Shot(*frame);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(frameShot.pixel(x, y), frameFine.pixel(x, y)) << x << "," << y;
    const QImage skinFine = Rgb(BitmapInstalador(132, 2).Image());
    const QImage barShot = Shot(*bar);
    ASSERT_EQ(barShot.size(), QSize(600, 40));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(barShot.pixel(x, y), skinFine.pixel(x, y)) << x << "," << y;
}

// The header picture fitted into its box on a 2× surface keeps its place and logical size
// and is resampled from the loaded picture to the surface's pixels.
TEST(FineHeader, TheFittedPictureIsResampledToTheSurfacePixels)
{
    const std::string path = (std::filesystem::temp_directory_path() / "korvo-fine-test.bmp").string();
    QImage src(200, 71, QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            src.setPixel(x, y, qRgb(x, y * 3, (x + y) % 256));
    ASSERT_TRUE(src.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(path), "BMP"));
    CImagen imagen;
    ASSERT_TRUE(imagen.Cargar(QString::fromStdString(path)));
    QImage target(400, 200, QImage::Format_RGB32);
    target.setDevicePixelRatio(2);
    target.fill(Qt::white);
    const QImage expected = Remuestrear(src, 132, 46);
    for (int pass = 0; pass < 2; ++pass) {  // drawing again changes nothing
        QPainter p(&target);
        imagen.Dibujar(p, 2, 2, 68, 68, CImagen::Ajustar | CImagen::Centrar);
        p.end();
        EXPECT_EQ(QSize(imagen.Ancho(), imagen.Alto()), QSize(66, 23));
        EXPECT_EQ(imagen.UltimaPosicion(), QPoint(2, 23));
        for (int y = 0; y < 46; ++y)
            for (int x = 0; x < 132; ++x)
                ASSERT_EQ(target.pixel(4 + x, 46 + y) & 0xFFFFFF, expected.pixel(x, y) & 0xFFFFFF) << x << "," << y;
        EXPECT_EQ(target.pixel(3, 46) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(target.pixel(4, 45) & 0xFFFFFF, 0xFFFFFFu);
    }
    std::filesystem::remove(path);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

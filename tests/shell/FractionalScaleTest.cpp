// The bench and the burette's stopcock on screens between whole scales (125 %, 150 %):
// composed at 2× with the fine pictures and averaged down, so outlines are smooth rather
// than 1× pixels taken to the nearest screen pixel. At 1× and 2× the bench is painted
// directly, as before. The scale factor is read once, when the application starts: each
// factor runs in a process of its own.

#include "MainFrameFixture.h"

#include <cmath>
#include <set>

#include "bench/BenchPicture.h"
#include "controls/CBotonImagen.h"
#include "dialogs/CLlaveBureta.h"
#include "platform/CDC.h"

namespace korvo::test {
namespace {

// Mean difference per colour channel between two images of one size.
double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// `shown` (at a fractional ratio) against `fine` (the same picture at 2×): it has
// colours the fine picture lacks (outlines blended with what lies around them), and it
// is close to an independent smooth scaling of the fine picture, much closer than the
// nearest-pixel scaling is.
void ExpectSmoothVersionOf(const QImage& shownImage, const QImage& fineImage, const char* what)
{
    SCOPED_TRACE(what);
    const QImage shown = shownImage.convertToFormat(QImage::Format_RGB32);
    const QImage fine = fineImage.convertToFormat(QImage::Format_RGB32);
    std::set<QRgb> fineColours;
    for (int y = 0; y < fine.height(); ++y)
        for (int x = 0; x < fine.width(); ++x)
            fineColours.insert(fine.pixel(x, y));
    int blended = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            blended += fineColours.count(shown.pixel(x, y)) == 0;
    EXPECT_GT(blended, shown.width() * shown.height() / 200) << blended;

    const QSize size = shown.size();
    const QImage smooth = fine.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage nearest = fine.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const double toSmooth = MeanDifference(shown, smooth);
    const double toNearest = MeanDifference(shown, nearest);
    EXPECT_LT(toSmooth, 2.0);
    EXPECT_LT(toSmooth * 2, toNearest) << toSmooth << " " << toNearest;
}

class FractionalScaleTest : public MainFrameTest {
protected:
    // A few pieces with thin outlines, liquid and a label.
    void SetBench()
    {
        CEquipo* beaker = Put(code::kVaso250, 200, 300);
        AddWater(beaker, 120);
        beaker->label = "Agua";
        Put(code::kErlenmeyer250, 380, 300);
        Put(code::kBureta50, 560, 320);
        view->resize(700, 420);
        QApplication::processEvents();
    }
    QImage RenderAt(double ratio, QRect area = {}) const
    {
        QImage image(int(std::ceil(view->width() * ratio)), int(std::ceil(view->height() * ratio)),
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        view->Render(image, area.isNull() ? view->rect() : area);
        return image;
    }
};

// At whole scales the view paints exactly what the bench's drawing gives on a surface of
// that scale: nothing is resampled.
TEST_F(FractionalScaleTest, AtWholeScalesTheBenchIsPaintedDirectly)
{
    SetBench();
    for (int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        CBitmap direct(view->width() * ratio, view->height() * ratio);
        direct.SetScale(ratio);
        {
            CDC dc(direct);
            DrawBench(dc, app->bench.Items(), app->tables, CRect(0, 0, view->width(), view->height()));
        }
        EXPECT_TRUE(RenderAt(ratio) == direct.Image());
    }
}

// At 125 % and 150 % the screen shows the bench and the stopcock smoothed from 2×, and a
// part of the bench painted again matches the whole, edge pixels included.
TEST_F(FractionalScaleTest, BetweenWholeScalesPicturesAreSmoothed)
{
    if (qEnvironmentVariableIsEmpty("KORVO_SCALE_CHILD")) {
        RunAtScaleFactors("FractionalScaleTest.BetweenWholeScalesPicturesAreSmoothed", {"1.25", "1.5"});
        return;
    }
    const double ratio = qEnvironmentVariable("KORVO_SCALE_CHILD").toDouble();
    SetBench();
    ASSERT_EQ(view->devicePixelRatioF(), ratio);
    const QImage shown = view->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(int(std::ceil(view->width() * ratio)), int(std::ceil(view->height() * ratio))));
    shown.save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/bench-x%1.png").arg(ratio));
    const QImage fine = RenderAt(2);
    fine.save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/bench-x2.png"));
    ExpectSmoothVersionOf(shown, fine, "bench");

    // A part whose edges cut through a piece, painted after the piece moved and came
    // back: its pixels, those on its edge too, are those of the whole bench painted anew.
    CEquipo* beaker = app->bench.Head();
    const QRect part(W(beaker->bounds.left + 7, beaker->bounds.top + 5),
                     W(beaker->bounds.right - 9, beaker->bounds.bottom - 11));
    beaker->MoveBy(3, 2);
    RenderAt(ratio);
    beaker->MoveBy(-3, -2);
    const QImage again = RenderAt(ratio, part);
    const QImage whole = RenderAt(ratio);
    const QPoint from(int(std::floor(part.x() * ratio)), int(std::floor(part.y() * ratio)));
    const QPoint to(int(std::ceil((part.x() + part.width()) * ratio)), int(std::ceil((part.y() + part.height()) * ratio)));
    const QRect pixels(from, to - QPoint(1, 1));
    EXPECT_TRUE(again.copy(pixels) == whole.copy(pixels));

    // A picture button: its picture blends with the face, in colours neither of its
    // pictures nor the face has.
    CBotonImagen button;
    ASSERT_EQ(button.SetBitmaps(174, MakeColour(255, 255, 255)), 0);
    button.resize(button.sizeHint());
    const QImage face = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    face.save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/button-x%1.png").arg(ratio));
    std::set<QRgb> known{face.pixel(0, 0)};
    for (int scale : {1, 2}) {
        CBitmap picture;
        ASSERT_TRUE(picture.LoadBitmap(174, scale));
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                known.insert(picture.Image().pixel(x, y) | 0xFF000000u);
    }
    int blended = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            blended += known.count(face.pixel(x, y)) == 0;
    EXPECT_GT(blended, face.width() * face.height() / 50) << blended;

    CLlaveBureta stopcock;
    stopcock.Render(ratio).save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/stopcock-x%1.png").arg(ratio));
    ExpectSmoothVersionOf(stopcock.Render(ratio), stopcock.Render(2), "stopcock");
}

} // namespace
} // namespace korvo::test

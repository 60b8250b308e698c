/*
 * Checks how a bevelled button paints itself and reacts to pointer, focus, window activation,
 * presses and clicks. Most tests build a window holding a line edit and the button, make it
 * active, send events through QTest and then read pixel colours or bounding boxes from a fresh
 * picture of the button. The window has to be active before the pointer can light the face, so
 * showing and activating it comes before those steps. The tooltip and unusable-picture tests need
 * no window and query a bare button directly.
 */
#include "ControlsFixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "controls/CBotonImagen.h"
#include "platform/CBitmap.h"

namespace korvo::test {
namespace {

constexpr Colour kMagenta = MakeColour(255, 0, 255);
constexpr Colour kRed = MakeColour(255, 0, 0);

// A 10 × 8 red picture framed by one pixel of magenta, the colour that lets the face show.
CBitmap FramedPicture()
{
    CBitmap b(10, 8, kMagenta);
    // The loops fill columns 1 to 8 and rows 1 to 6, so the red area is 8 × 6 and starts one pixel
    // in from the picture's corner. The rectangles expected in the tests below are built on that
    // offset.
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 9; ++x)
            b.SetPixel(x, y, kRed);
    return b;
}

// A window with a line edit that holds the focus and a 60 × 30 bevelled button.
struct Host {
    // Declared before the line edit, whose initialiser takes its address. As the parent it also
    // deletes both child widgets, so the raw pointers must not be deleted.
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    CBotonBisel* button;

    explicit Host(const QString& caption = QString())
    {
        button = new CBotonBisel(caption, &window);
        window.setPalette(ClassicPalette());
        edit->setGeometry(0, 0, 60, 20);
        button->setGeometry(10, 40, 60, 30);
        window.resize(100, 100);
    }
    // Returns void because ASSERT_TRUE can only be used in a function without a return value.
    void ShowActive()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Focus alone lights the button's face, so it is parked on the line edit to let tests
        // start from the unlit state.
        edit->setFocus();
    }
};

class BotonBiselTest : public ControlsTest {};

TEST_F(BotonBiselTest, FaceIsTheNormalBevelUntilThePointerComesOver)
{
    Host h;
    ASSERT_EQ(h.button->SetBitmaps(FramedPicture(), kMagenta), 0);
    h.ShowActive();
    const PaletaBisel& p = Paleta();
    {
        Shot s(*h.button);
        s.Save("bisel_idle");
        EXPECT_EQ(s.At(10, 15), MakeColour(196, 196, 196));  // N3
        EXPECT_EQ(s.At(0, 0), p.n0);
        EXPECT_EQ(s.At(59, 29), p.d2);
        // Centred picture; its magenta frame shows the face.
        EXPECT_EQ(s.BoxOf(kRed), QRect(26, 12, 8, 6));
        // The centred picture starts at ((60 - 10) / 2, (30 - 8) / 2) = (25, 11), so this is a
        // corner pixel of its magenta frame.
        EXPECT_EQ(s.At(25, 11), MakeColour(196, 196, 196));
        EXPECT_EQ(s.Count(kMagenta), 0);
    }
    QTest::mouseMove(h.button, QPoint(30, 15));
    EXPECT_TRUE(h.button->PointerOver());
    {
        Shot s(*h.button);
        s.Save("bisel_hover");
        EXPECT_EQ(s.At(10, 15), MakeColour(222, 222, 222));  // E3
        EXPECT_EQ(s.At(0, 0), p.e0);
    }
    QTest::mouseMove(h.edit, QPoint(5, 5));
    EXPECT_FALSE(h.button->PointerOver());
    EXPECT_EQ(Shot(*h.button).At(10, 15), MakeColour(196, 196, 196));
}

TEST_F(BotonBiselTest, FocusLightsTheFace)
{
    Host h;
    h.ShowActive();
    h.button->setFocus();
    EXPECT_EQ(Shot(*h.button).At(10, 15), MakeColour(222, 222, 222));
}

TEST_F(BotonBiselTest, PointerOverAnInactiveWindowLightsNothing)
{
    Host h;
    h.ShowActive();
    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(h.window.isActiveWindow());

    // The pointer is inside the button here, so only the inactive window can keep the face unlit.
    QTest::mouseMove(h.button, QPoint(30, 15));
    EXPECT_FALSE(h.button->PointerOver());
    EXPECT_EQ(Shot(*h.button).At(10, 15), MakeColour(196, 196, 196));
}

TEST_F(BotonBiselTest, LosingActivationPutsTheLightOut)
{
    Host h;
    h.ShowActive();
    QTest::mouseMove(h.button, QPoint(30, 15));
    ASSERT_TRUE(h.button->PointerOver());
    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // No pointer event is sent after the activation change, so the button has to drop the state by
    // itself.
    EXPECT_FALSE(h.button->PointerOver());
}

TEST_F(BotonBiselTest, PressMovesPictureAndCaptionOnePixel)
{
    Host h(QStringLiteral("Aceptar"));
    ASSERT_EQ(h.button->SetBitmaps(FramedPicture(), kMagenta), 0);
    // Only the width changes; the height stays 30, so the red area still starts at row 11 + 1 =
    // 12.
    h.button->setGeometry(10, 40, 120, 30);
    h.ShowActive();

    Shot idle(*h.button);
    idle.Save("bisel_caption");
    // With a caption the picture sits 3 pixels from the left edge.
    EXPECT_EQ(idle.BoxOf(kRed), QRect(4, 12, 8, 6));
    const QRect text = idle.BoxOf(kText);
    ASSERT_FALSE(text.isEmpty());
    // Left margin 3, picture width 10 and another 3 pixels: the caption has to start beyond column
    // 16.
    EXPECT_GT(text.left(), 3 + 10 + 3);

    QTest::mousePress(h.button, Qt::LeftButton, {}, QPoint(60, 15));
    ASSERT_TRUE(h.button->isDown());
    Shot pressed(*h.button);
    pressed.Save("bisel_pressed");
    EXPECT_EQ(pressed.BoxOf(kRed), QRect(5, 13, 8, 6));
    EXPECT_EQ(pressed.BoxOf(kText), text.translated(1, 1));

    QTest::mouseRelease(h.button, Qt::LeftButton, {}, QPoint(60, 15));
    Shot released(*h.button);
    EXPECT_EQ(released.BoxOf(kRed), QRect(4, 12, 8, 6));
    EXPECT_EQ(released.BoxOf(kText), text);
}

TEST_F(BotonBiselTest, DisabledCaptionIsEngraved)
{
    Host h(QStringLiteral("Aceptar"));
    h.button->setGeometry(10, 40, 100, 30);
    h.ShowActive();
    // Taken while enabled as the reference position; the zero count of the light colour then ties
    // its later appearance to the disabled state.
    const QRect enabledText = Shot(*h.button).BoxOf(kText);
    EXPECT_EQ(Shot(*h.button).Count(kLight), 0);

    h.button->setEnabled(false);
    Shot s(*h.button);
    s.Save("bisel_disabled");
    EXPECT_EQ(s.Count(kText), 0);
    const QRect shadow = s.BoxOf(kShadow);
    const QRect light = s.BoxOf(kLight);
    ASSERT_FALSE(shadow.isEmpty());
    EXPECT_EQ(shadow, enabledText);
    // The light copy lies one pixel right and down of the shadow copy, which keeps the enabled
    // caption's place.
    EXPECT_EQ(light, shadow.translated(1, 1));
}

TEST_F(BotonBiselTest, DoubleClickCountsAsTwoClicks)
{
    Host h(QStringLiteral("Aceptar"));
    h.ShowActive();
    QSignalSpy clicks(h.button, &QAbstractButton::clicked);
    // What the system delivers for a double click: press, release, double click, release.
    QTest::mouseClick(h.button, Qt::LeftButton, {}, QPoint(30, 15));
    QTest::mouseDClick(h.button, Qt::LeftButton, {}, QPoint(30, 15));
    QTest::mouseRelease(h.button, Qt::LeftButton, {}, QPoint(30, 15));
    // The first press and release give one click, the double click followed by its release gives
    // the other.
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(BotonBiselTest, TooltipTextAndActivation)
{
    CBotonBisel b;
    b.SetTooltipText(QStringLiteral("Cerrar"));
    EXPECT_EQ(b.toolTip(), QStringLiteral("Cerrar"));
    // A null text keeps the current tooltip; passing false as the second argument is what removes
    // it.
    b.SetTooltipText(QString());
    EXPECT_EQ(b.toolTip(), QStringLiteral("Cerrar"));
    b.SetTooltipText(QStringLiteral("Cerrar"), false);
    EXPECT_TRUE(b.toolTip().isEmpty());
}

TEST_F(BotonBiselTest, PicturesThatCannotBeUsed)
{
    CBotonBisel b(QStringLiteral("Aceptar"));
    ASSERT_EQ(b.SetBitmaps(FramedPicture(), kMagenta), 0);
    EXPECT_TRUE(b.HasPicture());
    // A missing resource leaves the button without pictures, without an error.
    EXPECT_EQ(b.SetBitmaps(99999, kWhite), 0);
    EXPECT_FALSE(b.HasPicture());
    // A picture without size is an error and also leaves none.
    ASSERT_EQ(b.SetBitmaps(FramedPicture(), kMagenta), 0);
    const CBitmap empty;
    // One unusable picture rejects the whole call: the valid first picture is not kept either.
    EXPECT_EQ(b.SetBitmaps(FramedPicture(), kMagenta, &empty, kWhite), 1);
    EXPECT_FALSE(b.HasPicture());
}

} // namespace
} // namespace korvo::test

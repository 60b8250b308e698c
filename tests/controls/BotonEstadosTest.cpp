/*
 * Checks a four-state picture button by reading back the pixels its parent window shows and the
 * Pulsado signals it sends. The strip gives each row its own red, so a colour read at the button's
 * body tells which row is drawn: 0 at rest, 1 pressed, 2 under the pointer, 3 checked. The fixture
 * creates the button inside a green parent and shows it before each test, because hover and
 * painting need an exposed window.
 */
#include "ControlsFixture.h"

#include <QSignalSpy>

#include "controls/CBotonEstados.h"
#include "platform/CBitmap.h"

namespace korvo::test {
namespace {

// A 172 × 88 strip: row r's picture is filled with the colour Row(r); the mask is black
// except its top-left 4 × 4 corner, where the window under the button shows through.
Colour RowColour(int row) { return MakeColour(40 * (row + 1), 0, 0); }

CBitmap Strip()
{
    CBitmap b(172, 88, kWhite);
    for (int row = 0; row < 4; ++row)
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 86; ++x) {
                b.SetPixel(x, row * 22 + y, RowColour(row));
                b.SetPixel(86 + x, row * 22 + y, (x < 4 && y < 4) ? kWhite : kBlack);
            }
    // The picture is black under the white part of the mask, so a button that ignored the mask
    // would show black there and not the parent's green.
    for (int row = 0; row < 4; ++row)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                b.SetPixel(x, row * 22 + y, kBlack);
    return b;
}

class BotonEstadosTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        parent.setAutoFillBackground(true);
        QPalette p = parent.palette();
        p.setColor(QPalette::Window, QColor(0, 200, 0));
        parent.setPalette(p);
        parent.resize(200, 100);
        ASSERT_TRUE(button->Create(20, 30, &parent, 1234, Strip()));
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }
    // The colour of the button's (10, 10) and (1, 1) as the parent window shows them.
    Colour Body() { return Shot(parent).At(30, 40); }
    // (21, 31) less the button's position (20, 30) is (1, 1), inside the 4 × 4 corner; Body reads
    // outside it.
    Colour Corner() { return Shot(parent).At(21, 31); }

    QWidget parent;
    // Owned by parent, which deletes it, and declared after parent because the initializer uses
    // its address.
    CBotonEstados* button = new CBotonEstados(&parent);
};

TEST_F(BotonEstadosTest, SizeIsHalfTheWidthAndAQuarterOfTheHeight)
{
    EXPECT_EQ(button->size(), QSize(86, 22));
    EXPECT_EQ(button->pos(), QPoint(20, 30));
    EXPECT_EQ(Body(), RowColour(0));
    // The mask's white corner shows the parent.
    EXPECT_EQ(Corner(), MakeColour(0, 200, 0));
    Shot(parent).Save("estados_normal");
}

TEST_F(BotonEstadosTest, PressAndReleaseReportOneClick)
{
    QSignalSpy spy(button, &CBotonEstados::Pulsado);
    QTest::mouseMove(button, QPoint(10, 10));
    EXPECT_EQ(button->CurrentRow(), 2);
    EXPECT_EQ(Body(), RowColour(2));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(button->CurrentRow(), 1);
    EXPECT_EQ(Body(), RowColour(1));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1234);
    EXPECT_FALSE(spy.at(0).at(1).toBool());
    EXPECT_EQ(button->CurrentRow(), 2);
}

TEST_F(BotonEstadosTest, PressEndingOutsideReportsNothing)
{
    QSignalSpy spy(button, &CBotonEstados::Pulsado);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    // x = 120 lies beyond the button's 86 pixels, so the release must neither report a click nor
    // leave row 1 or 2 showing.
    QTest::mouseMove(button, QPoint(120, 10));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(120, 10));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(button->CurrentRow(), 0);
}

TEST_F(BotonEstadosTest, CheckedRowWinsAndIsReported)
{
    QSignalSpy spy(button, &CBotonEstados::Pulsado);
    button->SetChecked(true);
    EXPECT_EQ(Body(), RowColour(3));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(1).toBool());
}

TEST_F(BotonEstadosTest, StripThatCannotBeLoaded)
{
    CBotonEstados b;
    EXPECT_FALSE(b.Create(0, 0, &parent, 1, 99999));
    EXPECT_FALSE(b.Create(0, 0, &parent, 1, CBitmap()));
}

} // namespace
} // namespace korvo::test

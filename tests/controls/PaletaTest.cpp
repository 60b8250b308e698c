#include "ControlsFixture.h"

namespace korvo::test {
namespace {

TEST(Paleta, ColourHelpersStopAtTheEndsOfEachChannel)
{
    EXPECT_EQ(Oscurecer(MakeColour(30, 100, 200), 51), MakeColour(30, 49, 149));
    EXPECT_EQ(Oscurecer(MakeColour(51, 50, 0), 51), MakeColour(0, 50, 0));
    EXPECT_EQ(Aclarar(MakeColour(250, 100, 255), 8), MakeColour(255, 108, 255));
    EXPECT_EQ(Aclarar(MakeColour(0, 0, 0), 6), MakeColour(6, 6, 6));
}

TEST(Paleta, ClassicGreyFace)
{
    const PaletaBisel p = CalcularPaleta(MakeColour(192, 192, 192));
    const auto grey = [](int v) { return MakeColour(v, v, v); };
    EXPECT_EQ(p.n0, grey(172));
    EXPECT_EQ(p.n1, grey(180));
    EXPECT_EQ(p.n2, grey(188));
    EXPECT_EQ(p.n3, grey(196));
    EXPECT_EQ(p.e0, grey(198));
    EXPECT_EQ(p.e1, grey(206));
    EXPECT_EQ(p.e2, grey(214));
    EXPECT_EQ(p.e3, grey(222));
    EXPECT_EQ(p.d1, grey(121));
    EXPECT_EQ(p.d2, grey(70));
}

TEST(Paleta, DarkFaceDoesNotBorrowBetweenChannels)
{
    // 0x141414 taken from 0x00302010 as one number would give 0x001C0BFC: a wrong red and
    // a green one lower than it should be.
    const PaletaBisel p = CalcularPaleta(MakeColour(0x10, 0x20, 0x30));
    EXPECT_EQ(p.n0, MakeColour(0x00, 0x0C, 0x1C));
    EXPECT_EQ(p.n1, MakeColour(0x08, 0x14, 0x24));
    // Channels below 51 keep their value when darkened.
    EXPECT_EQ(p.d1, p.n0);
}

TEST_F(ControlsTest, IniciarPaletaTakesTheApplicationsButtonColour)
{
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Button, QColor(100, 150, 200));
    QApplication::setPalette(pal);
    IniciarPaleta();
    EXPECT_EQ(Paleta(), CalcularPaleta(MakeColour(100, 150, 200)));
    EXPECT_EQ(Paleta().e0, MakeColour(106, 156, 206));
}

} // namespace
} // namespace korvo::test

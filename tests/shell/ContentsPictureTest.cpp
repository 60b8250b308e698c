// What a student sees in a beaker: a precipitate lying at the bottom in its own colour,
// and the bubbles of a gas evolving. Pictures saved beside the test program for a look.

#include "MainFrameFixture.h"

#include <QDir>
#include <QImage>

#include "equipment/CreateEquipment.h"

namespace korvo::test {
namespace {

class ContentsPicture : public MainFrameTest {
protected:
    int32_t Reagent(const char* name) const
    {
        for (size_t i = 0; i < app->tables.reagents.size(); ++i)
            if (app->tables.reagents[i].name == name)
                return int32_t(i);
        return -1;
    }
    // Pixels of `colour` (to within a few levels) in the piece's rows from `fromRow` down.
    int CountColour(const QImage& image, const CEquipo& piece, QColor colour, int fromRow) const
    {
        int n = 0;
        for (int y = piece.bounds.top + fromRow; y < piece.bounds.bottom; ++y)
            for (int x = piece.bounds.left; x < piece.bounds.right; ++x) {
                const QPoint p = W(CPoint(x, y));
                if (!image.rect().contains(p))
                    continue;
                const QColor c = image.pixelColor(p);
                if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                        std::abs(c.blue() - colour.blue()) <
                    30)
                    ++n;
            }
        return n;
    }
};

TEST_F(ContentsPicture, PrecipitateAtTheBottomAndBubblesOfAnEvolvingGas)
{
    ASSERT_TRUE(app->StartBuiltinPractice(900).ok);
    auto* settled = Put(code::kVaso250, 200, 300);
    auto* fizzing = Put(code::kVaso250, 400, 300);
    ASSERT_NE(settled, nullptr);
    ASSERT_NE(fizzing, nullptr);
    const PracticeTables& t = app->tables;
    // Copper nitrate and sodium hydroxide: copper hydroxide comes down.
    const int32_t nitrate = t.FindSubstance(159);
    AddWater(settled, 100);
    settled->solution.liquid.AddSubstance(t, nitrate, 0.01, AmountUnit::Moles);
    settled->AddReagent(t, Reagent("Hidroxido de sodio 1 M"), 20);
    // Zinc filings in sulfuric acid: hydrogen.
    fizzing->AddReagent(t, Reagent("Acido sulfúrico 1 M"), 100);
    fizzing->AddReagent(t, Reagent("Limaduras de zinc"), 1);
    Ticks(3 * 3);
    EXPECT_GT(settled->solution.solid.MolesOf(t.FindSubstance(155)), 0.009);
    EXPECT_GT(fizzing->solution.gasEvolved, 0);

    view->update();
    QApplication::processEvents();
    const QImage image = view->grab().toImage();
    image.save(QDir::current().filePath("contents_precipitate_and_gas.png"));
    // The hydroxide's own colour (0xC68600: red 0, green 0x86, blue 0xC6) at the bottom.
    EXPECT_GT(CountColour(image, *settled, QColor(0x00, 0x86, 0xC6), settled->height - 30), 20);
    // Bubbles (black outlines) in the liquid of the fizzing beaker, which does not boil;
    // none in the other.
    EXPECT_EQ(fizzing->solution.boilIntensity, 0);
    EXPECT_GT(CountColour(image, *fizzing, QColor(0, 0, 0), fizzing->height - 12),
              CountColour(image, *settled, QColor(0, 0, 0), settled->height - 12) + 20);
}

} // namespace
} // namespace korvo::test

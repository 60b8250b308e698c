// The assemblies in the main window, built from the pieces' context menus with the mouse,
// dragged by any part, taken apart and photographed.

#include <QRadioButton>

#include "MainFrameFixture.h"
#include "equipment/Instruments.h"
#include "equipment/Vessels.h"
#include "shell/Commands.h"

namespace korvo::test {
namespace {

constexpr int kInsertBall = 32787;        // "&Matraz bola"
constexpr int kInsertErlenmeyer = 32789;  // "Matraces Erlenmeyer" ▸ "250 ml"
constexpr int kInsertCylinder = 32791;    // "Probetas" ▸ "100 ml"
constexpr int kInsertCalorimeter = 32802; // "&Calorímetro"

class AssemblyWindowTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
    }
    void Shot(const char* name)
    {
        QApplication::processEvents();
        const QImage shot = view->grab().toImage();
        ASSERT_TRUE(shot.save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/") + QString::fromLatin1(name)));
    }
};

TEST_F(AssemblyWindowTest, DistillationSetBuiltFromTheMenusAndDraggedByItsCondenser)
{
    auto* ball = InsertAs<CMatrazBalon>(kInsertBall, 250, 520);
    ASSERT_NE(ball, nullptr);
    AddWater(ball, 100);
    const QStringList first = RightClick(Middle(*ball), QStringLiteral("Cabeza de destilación"));
    EXPECT_TRUE(first.contains(QStringLiteral("Condensador de reflujo")));
    ASSERT_NE(ball->headSlot, nullptr);
    // The head alone offers no way to be removed; the condenser comes next.
    const QStringList second = RightClick(Middle(*ball), QStringLiteral("Condensador"));
    EXPECT_FALSE(second.contains(QStringLiteral("Cabeza de destilación")));
    EXPECT_FALSE(second.contains(QStringLiteral("Eliminar equipo de destilación")));
    RightClick(Middle(*ball), QStringLiteral("Codo de destilación"));
    ASSERT_NE(ball->takeOffSlot, nullptr);
    // The mounted parts' menus: "Propiedades" only.
    EXPECT_EQ(RightClick(Middle(*ball->condenserSlot)), QStringList{QStringLiteral("Propiedades")});

    auto* cylinder = InsertAt(kInsertCylinder, ball->takeOffSlot->left + 46, 760);
    const CPoint cylinderAt(cylinder->left, cylinder->top);
    const CPoint ballAt(ball->left, ball->top);
    // Dragging the condenser by the mouse drags the whole set.
    const QPoint grip = Middle(*ball->condenserSlot);
    Drag(grip, grip + QPoint(30, -20));
    EXPECT_EQ(ball->left, ballAt.x + 30);
    EXPECT_EQ(ball->top, ballAt.y - 20);
    EXPECT_EQ(ball->headSlot->top, ball->top - 200);
    EXPECT_EQ(ball->condenserSlot->left, ball->left + 67);
    EXPECT_EQ(ball->takeOffSlot->left, ball->left + 241);
    EXPECT_EQ(CPoint(cylinder->left, cylinder->top), cylinderAt);
    Drag(Middle(*ball->headSlot), Middle(*ball->headSlot) - QPoint(30, -20));
    EXPECT_EQ(CPoint(ball->left, ball->top), ballAt);
    Shot("window-distillation.png");

    // "Eliminar" on the flask takes the whole set; the cylinder stays.
    RightClick(Middle(*ball), QStringLiteral("Eliminar"));
    EXPECT_EQ(app->bench.Size(), 1u);
    EXPECT_EQ(app->bench.Head(), cylinder);
    EXPECT_EQ(view->SelectedItem(), nullptr);
}

TEST_F(AssemblyWindowTest, TubeOnTheLeftFromTheExitSideDialog)
{
    auto* flask = InsertAs<CErlenmeyer250>(kInsertErlenmeyer, 500, 500);
    ASSERT_NE(flask, nullptr);
    OnModal([](QDialog& dlg) {
        auto* left = dlg.findChild<QRadioButton*>(QStringLiteral("izquierda"));
        ASSERT_NE(left, nullptr);
        left->click();
        dlg.accept();
    });
    RightClick(Middle(*flask), QStringLiteral("Tubo de desprendimiento"));
    ASSERT_NE(flask->tubeSlot, nullptr);
    EXPECT_EQ(flask->tubeSlot->exitSide, CTuboVidrio::kExitLeft);
    EXPECT_EQ(flask->tubeSlot->left, flask->left - 71);
    EXPECT_EQ(flask->tubeSlot->top, flask->top - 25);
    EXPECT_EQ(flask->outflowPartner, flask->tubeSlot);
    EXPECT_FALSE(app->busy);
    Shot("window-tube-left.png");
    // The tube stands in front of the flask's upper part: the flask is reached below it.
    const QPoint flaskBase = W((flask->bounds.left + flask->bounds.right) / 2, flask->bounds.bottom - 8);
    EXPECT_EQ(RightClick(Middle(*flask)), QStringList{QStringLiteral("Propiedades")});
    const QStringList menu = RightClick(flaskBase, QStringLiteral("Eliminar tubo de desprendimiento"));
    EXPECT_FALSE(menu.contains(QStringLiteral("Embudo Buchner")));
    EXPECT_EQ(flask->tubeSlot, nullptr);
    EXPECT_EQ(flask->outflowPartner, nullptr);

    // Escaping the dialog still makes the tube, on the right.
    OnModal([](QDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); });
    RightClick(Middle(*flask), QStringLiteral("Tubo de desprendimiento"));
    ASSERT_NE(flask->tubeSlot, nullptr);
    EXPECT_EQ(flask->tubeSlot->exitSide, CTuboVidrio::kExitRight);
    EXPECT_EQ(flask->tubeSlot->left, flask->left);
}

TEST_F(AssemblyWindowTest, LidAndFunnelFromTheMenus)
{
    auto* calorimeter = InsertAs<CCalorimetro>(kInsertCalorimeter, 300, 500);
    ASSERT_NE(calorimeter, nullptr);
    calorimeter->solution.temperature = 35;
    RightClick(Middle(*calorimeter), QStringLiteral("Tapar Calorímetro"));
    ASSERT_NE(calorimeter->lidSlot, nullptr);
    EXPECT_EQ(calorimeter->lidSlot->DisplayText(), "35 \u00BA" "C");
    auto* flask = InsertAs<CErlenmeyer250>(kInsertErlenmeyer, 550, 500);
    RightClick(Middle(*flask), QStringLiteral("Embudo Buchner"));
    ASSERT_NE(flask->filterSlot, nullptr);
    Shot("window-lid-funnel.png");
    // Dragging the lid drags the calorimeter.
    const int left = calorimeter->left;
    const QPoint lid = Middle(*calorimeter->lidSlot);
    Drag(lid, lid + QPoint(40, 0));
    EXPECT_EQ(calorimeter->left, left + 40);
    EXPECT_EQ(calorimeter->lidSlot->left, calorimeter->left);
    // The lid deleted on its own; the calorimeter can be covered again.
    RightClick(Middle(*calorimeter->lidSlot), QStringLiteral("Eliminar"));
    EXPECT_EQ(calorimeter->lidSlot, nullptr);
    EXPECT_TRUE(RightClick(Middle(*calorimeter)).contains(QStringLiteral("Tapar Calorímetro")));
}

} // namespace
} // namespace korvo::test

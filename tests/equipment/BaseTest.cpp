// The equipment base and the catalogue: placement at the insertion point, the factory's
// classes and constants, hit testing, moving and the context menus.

#include <gtest/gtest.h>

#include "EquipmentFixture.h"
#include "equipment/CreateEquipment.h"
#include "equipment/HeatSources.h"
#include "equipment/Instruments.h"
#include "equipment/Vessels.h"
#include "platform/CDC.h"

namespace korvo {
namespace {

using test::EquipmentTest;

TEST_F(EquipmentTest, BeakerStandsWithItsBottomCentreOnTheInsertionPoint)
{
    // The insertion point is (300, 200) here. The picture is 234 by 184 and holds three columns
    // and two rows, so the piece is 78 by 92; its left is 300 - 234 / 6 = 261 and its top 200 - 92
    // = 108.
    CVaso100 beaker;
    EXPECT_EQ(beaker.width, 78);
    EXPECT_EQ(beaker.height, 92);
    EXPECT_EQ(beaker.left, 261);
    EXPECT_EQ(beaker.top, 108);
    EXPECT_EQ(beaker.bounds, CRect(261, 108, 339, 200));
}

TEST_F(EquipmentTest, ThinAndOddPicturesAreCentredWithTruncatingDivisions)
{
    // 339 / 6 is 56.5, cut to 56, so the left is 100 - 56 = 44. The height is 198 / 2 = 99, which
    // puts the top at 50 - 99 = -49: a piece may reach above the origin. The thermometer has one
    // column, so it moves by 28 / 2 = 14, and 50 - 82 gives -32.
    SetPuntoInsercion(100, 50);
    CVaso600 beaker;  // 339 wide: a 113-pixel piece starting 56 left of the point
    EXPECT_EQ(beaker.left, 44);
    EXPECT_EQ(beaker.bounds, CRect(44, -49, 157, 50));
    CTermometro thermometer;  // 28 wide: 14 left of the point
    EXPECT_EQ(thermometer.left, 86);
    EXPECT_EQ(thermometer.top, -32);
}

TEST_F(EquipmentTest, PieceWithoutArtworkHasNoSizeAndDrawsNothing)
{
    ClearPictureOverrides();
    // Set before the beaker is built, because a piece has its picture and size from construction
    // on. Without a size, the bounds shrink to the insertion point itself.
    SetPictureOverride(152, CBitmap());  // an empty picture: as if the resource were missing
    CVaso100 beaker;
    EXPECT_EQ(beaker.picture, nullptr);
    EXPECT_EQ(beaker.bounds, CRect(300, 200, 300, 200));
    CBitmap surface(20, 20, 0x123456);
    CDC dc(surface);
    beaker.Draw(&dc, tables);
    // Neither the missing picture nor a null device context may make Draw() fail. The pixel read
    // below still has the fill colour, so the first call left it alone.
    beaker.Draw(nullptr, tables);
    EXPECT_EQ(surface.GetPixel(10, 10), 0x123456u);
}

// What the factory test expects of one class. pictureW and pictureH measure the whole picture with
// all its columns and rows, not the piece. The capacity, glass and bottomRow are compared only for
// vessels, so the zeros in other rows are not checked.
struct CatalogueRow {
    int32_t code;
    const char* name;
    EquipmentCategory category;
    int pictureW, pictureH;
    double capacity, glass;
    int bottomRow;
    CRect labelArea;
    CPoint probe;
};

constexpr auto V = EquipmentCategory::Vessel;
constexpr auto H = EquipmentCategory::HeatSource;
constexpr auto I = EquipmentCategory::Instrument;

// The names are compared exactly, accents included. The category cannot be told from the range of
// the code: 35 is an instrument in the midst of vessels.
const CatalogueRow kCatalogue[] = {
    {1, "Vaso de presipitados 100 ml", V, 234, 184, 100, 65, 88, {26, 64, 43, 75}, {}},
    {2, "Vaso de presipitados 250 ml", V, 258, 204, 250, 75, 97, {26, 66, 44, 77}, {}},
    {3, "Vaso de presipitados 600 ml", V, 339, 198, 600, 95, 94, {26, 65, 43, 76}, {}},
    {4, "Matraz Erlenmeyer 100 ml", V, 225, 218, 100, 50, 103, {20, 69, 37, 79}, {}},
    {5, "Matraz Erlenmeyer 250 ml", V, 249, 250, 250, 75, 119, {17, 90, 34, 100}, {}},
    {6, "Matraz de balón 250 ml", V, 240, 220, 250, 75, 105, {46, 75, 63, 86}, {}},
    {7, "Probeta 10 ml", V, 108, 236, 10, 25, 113, {}, {}},
    {8, "Probeta 100 ml", V, 126, 422, 100, 50, 206, {}, {}},
    {9, "Tubo de ensaye de 50 ml", V, 75, 204, 50, 15, 97, {5, 51, 18, 62}, {}},
    {10, "Vidrio de relog 50 ml", V, 225, 60, 50, 15, 22, {}, {}},
    {11, "Crisol de porcelana", V, 264, 100, 100, 25, 31, {}, {}},
    {12, "Calorimetro", V, 165, 196, 500, 75, 0, {}, {}},
    {13, "Matraz para reacciones entre gases", V, 240, 270, 300, 90, 130, {}, {}},
    {20, "Bureta de 10 ml", V, 90, 500, 10, 15, 220, {8, 7, 20, 16}, {}},
    {21, "Bureta de 50 ml", V, 90, 500, 50, 25, 247, {8, 7, 20, 16}, {}},
    {22, "Pipeta graduada 10 ml", V, 51, 352, 10, 5, 174, {}, {}},
    {23, "Pipeta volumetrica 10 ml", V, 39, 362, 10, 5, 179, {}, {}},
    {30, "Cabeza de destilación", V, 249, 434, 10, 15, 188, {}, {}},
    {31, "Condensador", V, 570, 182, 10, 25, 76, {}, {}},
    {32, "Take Off", V, 198, 166, 10, 10, 65, {}, {}},
    {33, "Filtro Buchner", V, 168, 116, 80, 50, 0, {}, {}},
    {34, "Tubo de vidrio", V, 462, 240, 10, 15, 22, {}, {150, 117}},
    {35, "Tapa calorímetro", I, 55, 32, 0, 0, 0, {}, {0, 0}},
    {36, "Condensador de reflujo", V, 252, 350, 30, 45, 154, {}, {}},
    {40, "Mechero Bunsen", H, 48, 160, 0, 0, 0, {}, {}},
    {41, "Parrilla", H, 117, 78, 0, 0, 0, {}, {}},
    {42, "Agitador", I, 4, 260, 0, 0, 0, {}, {2, 128}},
    {43, "Termometro", I, 28, 164, 0, 0, 0, {}, {5, 78}},
    {44, "Phmitro", I, 92, 260, 0, 0, 0, {}, {2, 128}},
    {45, "Balanza", I, 117, 78, 0, 0, 0, {}, {58, -5}},
    {46, "Conductimetro", I, 85, 260, 0, 0, 0, {}, {82, 128}},
    {47, "Baño de hielo", H, 120, 104, 0, 0, 0, {}, {}},
};

TEST_F(EquipmentTest, FactoryBuildsEveryCatalogueClassWithItsConstants)
{
    for (const CatalogueRow& row : kCatalogue) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<CEquipo> piece = CreateEquipment(row.code);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->typeCode, row.code);
        EXPECT_EQ(piece->GetDisplayName(), row.name);
        EXPECT_EQ(piece->GetCategory(), row.category);
        const bool vessel = row.category == EquipmentCategory::Vessel;
        // A vessel's picture has three columns, any other just one, and both have two rows. For
        // code 41, 117 by 78, the piece is 117 by 39; 117 / 2 is cut to 58, so it spans 242 to 359
        // across and 161 to 200 down.
        const int w = vessel ? row.pictureW / 3 : row.pictureW;
        const int h = row.pictureH / 2;
        EXPECT_EQ(piece->width, w);
        EXPECT_EQ(piece->height, h);
        EXPECT_EQ(piece->bounds.bottom, 200);
        EXPECT_EQ(piece->left, 300 - (vessel ? row.pictureW / 6 : row.pictureW / 2));
        EXPECT_EQ(piece->bounds, CRect(piece->left, 200 - h, piece->left + w, 200));
        EXPECT_EQ(piece->labelArea, row.labelArea);
        EXPECT_EQ(piece->probeOffset, row.probe);
        EXPECT_EQ(piece->selected, 0);
        EXPECT_TRUE(piece->label.empty());
        if (auto* v = dynamic_cast<CRecipiente*>(piece.get())) {
            EXPECT_EQ(v->capacity, row.capacity);
            EXPECT_EQ(v->glassMass, row.glass);
            EXPECT_EQ(v->bottomRow, row.bottomRow);
            EXPECT_EQ(v->solution.temperature, 20);
            EXPECT_EQ(v->solution.closedToAir, row.code == 13 ? 1 : 0);
            EXPECT_EQ(v->outflowPartner, nullptr);
        }
    }
}

TEST_F(EquipmentTest, FactoryReturnsNullForCodesOfNoClass)
{
    // Codes from the gaps between the groups of the catalogue, the neighbours of its first and
    // last code, and the two ends of the integer range.
    for (int32_t code : {0, -1, 14, 19, 24, 29, 37, 39, 48, 100, INT32_MIN, INT32_MAX})
        EXPECT_EQ(CreateEquipment(code), nullptr) << code;
}

TEST_F(EquipmentTest, HeatSourceAndInstrumentStartingValues)
{
    CMechero burner;
    EXPECT_EQ(burner.power, 5.0);
    EXPECT_EQ(burner.flameFrames, 4);
    EXPECT_EQ(burner.flameOffset, CPoint(15, 0));
    EXPECT_EQ(burner.flameSize, CSize(14, 15));
    CParrilla plate;
    EXPECT_EQ(plate.level, 2);
    EXPECT_EQ(plate.power, 5.0);
    EXPECT_EQ(plate.flame, nullptr);
    // The ice bath is a heat source like the other two, told apart by the sign of its power.
    EXPECT_EQ(CBanoHielo().power, -20.0);
    EXPECT_EQ(CTermometro().reading, 20.0);
    EXPECT_EQ(CPhmetro().reading, -1.0);
    CAgitador rod;
    EXPECT_EQ(rod.stirPosition, -1);
    EXPECT_EQ(rod.stirDirection, 1);
}

TEST_F(EquipmentTest, GlassTubeSideChoosesPictureAndProbe)
{
    CBitmap left = test::MakeVesselPicture(462, 240);
    left.SetPixel(0, 0, 0x00FF00);  // tells the two pictures apart
    // Picture 185 belongs to the left exit and has to be replaced before that tube is built. The
    // green corner shows which picture each tube took, since the two are otherwise the same size
    // and the sizes checked below could not tell.
    SetPictureOverride(185, left);
    CTuboVidrio right(CTuboVidrio::kExitRight);
    CTuboVidrio leftExit(CTuboVidrio::kExitLeft);
    // The two probe points mirror each other in the 154-pixel width: 3 from the left edge becomes
    // 153 - 3 = 150, at the same height.
    EXPECT_EQ(right.probeOffset, CPoint(150, 117));
    EXPECT_EQ(leftExit.probeOffset, CPoint(3, 117));
    EXPECT_EQ(right.picture->GetPixel(0, 0), kBlack);
    EXPECT_EQ(leftExit.picture->GetPixel(0, 0), 0x00FF00u);
    EXPECT_EQ(leftExit.width, 154);
    EXPECT_EQ(leftExit.height, 120);
}

TEST_F(EquipmentTest, HitTestTakesLeftAndTopEdgesButNotRightAndBottom)
{
    CVaso100 beaker;  // bounds (261, 108, 339, 200)
    // The last point inside is (338, 199), one short of the right and bottom edges. Two pieces
    // standing side by side therefore do not both claim the edge they share.
    EXPECT_TRUE(beaker.HitTest({261, 108}));
    EXPECT_TRUE(beaker.HitTest({338, 199}));
    EXPECT_FALSE(beaker.HitTest({339, 150}));
    EXPECT_FALSE(beaker.HitTest({300, 200}));
    EXPECT_FALSE(beaker.HitTest({260, 150}));
    EXPECT_FALSE(beaker.HitTest({300, 107}));
}

TEST_F(EquipmentTest, MoveByAndMoveToKeepBoundsWithThePiece)
{
    CVaso100 beaker;
    beaker.MoveBy(0, 0);
    EXPECT_EQ(beaker.bounds, CRect(261, 108, 339, 200));
    beaker.MoveBy(-5, 7);
    EXPECT_EQ(beaker.bounds, CRect(256, 115, 334, 207));
    // This point lay outside before the move, as 256 is less than the old left of 261, so the hit
    // test must be using the moved bounds. MoveTo() below takes the new top left corner, not a
    // distance: 10 + 78 = 88 and 20 + 92 = 112.
    EXPECT_TRUE(beaker.HitTest({256, 115}));
    beaker.MoveTo(10, 20);
    EXPECT_EQ(beaker.left, 10);
    EXPECT_EQ(beaker.bounds, CRect(10, 20, 88, 112));
}

std::vector<int> MenuOf(const CEquipo& piece)
{
    MenuModel menu;
    piece.BuildMenu(menu);
    return menu.Ids();
}

TEST_F(EquipmentTest, MenusListTheirEntriesInOrder)
{
    struct Case {
        int32_t code;
        std::vector<int> ids;
    };
    // A 0 is the id of an entry with no text that closes a group, and it counts in the comparison
    // even at the end of the menu. Order matters as well: 1119 comes after 1120 and 1121.
    const std::vector<int> fillable = {1118, 1123, 0, 1122, 0, 1120, 1121, 1119, 0};
    const std::vector<int> vessel = {1118, 1123, 0, 1122, 0};
    // A mounted part offers only "Propiedades"; one standing alone (as made here, before
    // it is mounted) can be deleted.
    const std::vector<int> attachment = {1118, 1123, 0};
    const Case cases[] = {
        {1, fillable}, {7, fillable}, {11, fillable}, {13, fillable},
        {20, {1118, 1123, 0, 1122, 0, 1117}}, {21, {1118, 1123, 0, 1122, 0, 1117}},
        {22, {1118, 1123, 0}}, {23, {1118, 1123, 0}},
        {30, attachment}, {31, attachment}, {32, attachment}, {33, attachment}, {34, attachment},
        {36, attachment},
        {40, {1123, 0}}, {43, {1123, 0, 1124}}, {47, {1123, 0}}, {35, {1123, 0, 1124}},
    };
    for (const Case& c : cases) {
        auto piece = CreateEquipment(c.code);
        EXPECT_EQ(MenuOf(*piece), c.ids) << "code " << c.code;
    }
    CMatrazBalon flask;
    CCabezaDestilacion head;
    // With a carrier the head counts as mounted, so "Eliminar" and the 0 after it go. The flask is
    // declared first and so outlives the head that points to it.
    head.carrier = &flask;
    EXPECT_EQ(MenuOf(head), std::vector<int>{1118});
}

TEST_F(EquipmentTest, MenuEntriesCarryTheirTexts)
{
    CVaso250 beaker;
    MenuModel menu;
    beaker.BuildMenu(menu);
    const std::vector<MenuEntry> expected = {
        {1118, "Propiedades"},     {1123, "Eliminar"},         {0, ""},
        {1122, "Eliminar contenido"}, {0, ""},                 {1120, "Agregar agua"},
        {1121, "Agregar reactivo"}, {1119, "Agregar indicador"}, {0, ""},
    };
    EXPECT_EQ(menu.Entries(), expected);
}

TEST_F(EquipmentTest, PipetteOffersEmptyingWhileFullAndFillingWhenTheVesselBelowHoldsEnough)
{
    CPipetaVolumetrica volumetric;
    CPipetaGraduada graduated;
    CVaso100 below;
    EXPECT_EQ(MenuOf(volumetric), (std::vector<int>{1118, 1123, 0}));  // no vessel below

    volumetric.outflowPartner = &below;
    graduated.outflowPartner = &below;
    // Both pipettes look at the same vessel, so 9 ml tells them apart: the graduated one can
    // already fill, the volumetric one cannot. The 1 ml added next brings the vessel to exactly
    // 10, which is enough.
    ASSERT_TRUE(below.AddWater(tables, test::kTestWater, 9, AmountUnit::Millilitres));
    EXPECT_EQ(MenuOf(volumetric), (std::vector<int>{1118, 1123, 0}));  // 9 ml: not enough
    EXPECT_EQ(MenuOf(graduated), (std::vector<int>{1118, 1123, 0, 1114}));

    ASSERT_TRUE(below.AddWater(tables, test::kTestWater, 1, AmountUnit::Millilitres));
    EXPECT_EQ(MenuOf(volumetric), (std::vector<int>{1118, 1123, 0, 1114}));

    // Takes all 10 ml out of the vessel into the pipette, whose menu then offers 1113 in place of
    // 1114. The volume is compared with a tolerance because it is the result of a calculation.
    below.PourLiquid(tables, volumetric, 10);
    EXPECT_NEAR(volumetric.solution.liquid.volume, 10, 1e-9);
    EXPECT_EQ(MenuOf(volumetric), (std::vector<int>{1118, 1123, 0, 1113}));
}

} // namespace
} // namespace korvo

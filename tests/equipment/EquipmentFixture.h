#pragma once
// Shared ground for the equipment tests: an application object (text needs one), small
// synthetic pictures of the catalogue's sizes served in place of the artwork, practice
// tables with a few simple substances and reagents, and the insertion point at (300, 200).

#include <gtest/gtest.h>

#include <QApplication>

#include "equipment/InsertionPoint.h"
#include "equipment/Pictures.h"
#include "model/PracticeTables.h"
#include "platform/CBitmap.h"
#include "platform/Random.h"

namespace korvo::test {

inline void EnsureApp()
{
    static int argc = 1;
    static char arg0[] = "equipment_tests";
    static char* argv[] = {arg0, nullptr};
    if (QCoreApplication::instance() == nullptr)
        new QApplication(argc, argv);
}

// Colours of the synthetic vessel pictures.
inline constexpr Colour kGlass = 0x808080;     // walls, in the piece image
inline constexpr Colour kInside = 0xF0F0F0;    // the inside, in the piece image
inline constexpr Colour kInstrument = 0x606060;

// The inside of a synthetic w × h vessel (frame 1 is black here, white elsewhere).
inline CRect InteriorOf(int w, int h) { return {3, 1, w - 3, h - 2}; }
// The piece itself (black in the mask).
inline CRect BodyOf(int w, int h) { return {2, 0, w - 2, h}; }
// A black graduation mark of the glass overlay (frame 2): row h − 20, columns 4..7.
inline int GraduationRow(int h) { return h - 20; }
inline bool OnGraduation(int x, int y, int h) { return y == GraduationRow(h) && x >= 4 && x < 8; }

// A vessel picture of picture size pw × ph: three frames, image over mask.
inline CBitmap MakeVesselPicture(int pw, int ph)
{
    const int w = pw / 3, h = ph / 2;
    CBitmap b(pw, ph, kWhite);
    const CRect body = BodyOf(w, h), inside = InteriorOf(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool onBody = body.PtInRect({x, y});
            const bool isInside = inside.PtInRect({x, y});
            b.SetPixel(x, y, !onBody ? kBlack : isInside ? kInside : kGlass);  // image
            b.SetPixel(x, h + y, onBody ? kBlack : kWhite);                     // mask
            b.SetPixel(w + x, y, isInside ? kBlack : kWhite);                    // interior shape
            b.SetPixel(2 * w + x, y, OnGraduation(x, y, h) ? kBlack : kWhite);   // glass overlay
        }
    }
    return b;
}

// A one-frame picture: the whole piece in one colour.
inline CBitmap MakeSolidPicture(int pw, int ph)
{
    CBitmap b(pw, ph, kWhite);
    for (int y = 0; y < ph / 2; ++y)
        for (int x = 0; x < pw; ++x) {
            b.SetPixel(x, y, kInstrument);
            b.SetPixel(x, ph / 2 + y, kBlack);
        }
    return b;
}

// Pattern 500 + n: black where (x + n) % 4 == 0 and y % 4 == 0, white elsewhere; larger
// than 8 × 8 for two of them, like the artwork.
inline CBitmap MakePattern(int n)
{
    const int w = n == 2 ? 9 : n == 6 ? 12 : 8;
    const int h = n == 6 ? 12 : 8;
    CBitmap b(w, h, kWhite);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x + n) % 4 == 0 && y % 4 == 0)
                b.SetPixel(x, y, kBlack);
    return b;
}

struct PictureSize {
    int id, width, height;
};

inline constexpr PictureSize kVesselPictures[] = {
    {152, 234, 184}, {130, 258, 204}, {153, 339, 198}, {154, 225, 218}, {155, 249, 250},
    {148, 240, 220}, {156, 108, 236}, {157, 126, 422}, {163, 75, 204},  {179, 225, 60},
    {180, 264, 100}, {181, 165, 196}, {184, 240, 270}, {158, 90, 500},  {141, 90, 500},
    {161, 51, 352},  {160, 39, 362},  {149, 249, 434}, {150, 570, 182}, {151, 198, 166},
    {159, 168, 116}, {178, 462, 240}, {185, 462, 240}, {189, 252, 350},
};
inline constexpr PictureSize kOtherPictures[] = {
    {182, 55, 32},  {137, 4, 260},  {135, 28, 164}, {140, 92, 260}, {176, 117, 78},
    {177, 85, 260}, {133, 48, 160}, {134, 56, 30},  {164, 117, 78}, {183, 120, 104},
};

// Serves the synthetic pictures in place of the artwork.
inline void InstallSyntheticPictures()
{
    ClearPictureOverrides();
    for (const PictureSize& p : kVesselPictures)
        SetPictureOverride(p.id, MakeVesselPicture(p.width, p.height));
    for (const PictureSize& p : kOtherPictures)
        SetPictureOverride(p.id, MakeSolidPicture(p.width, p.height));
    // Vapour sprites: six 3 × 4 frames, images (0x0000FF red) over black masks.
    CBitmap sprite(18, 8, kBlack);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 18; ++x)
            sprite.SetPixel(x, y, 0x0000FF);
    SetPictureOverride(kVapourSprite, sprite);
    for (int n = 1; n <= 6; ++n)
        SetPictureOverride(kTexturePatternBase + n, MakePattern(n));
}

// Substance and reagent positions of TestTables().
inline constexpr int32_t kTestWater = 0;
inline constexpr int32_t kTestOxygen = 1;
inline constexpr int32_t kTestInk = 2;   // red liquid, 100 g/mol, 1 g/mL: 1 mol = 100 mL
inline constexpr int32_t kTestZinc = 3;  // grey solid with texture 2, 10 mL per mol
inline constexpr int32_t kTestSalt = 4;  // solid without texture, 1 mL per mol
inline constexpr int32_t kReagentInk = 0;   // liquid reagent: 1000 mL is 10 mol of ink
inline constexpr int32_t kReagentZinc = 1;  // solid reagent: 1000 g is 1000/65 mol of zinc
inline constexpr Colour kInkColour = 0x0000FF;
inline constexpr Colour kZincColour = 0xC0C0C0;

inline CComponentes TestSubstance(const char* name, double molarMass, double density, Colour colour,
                                  int32_t roomState, double melting, double boiling, int32_t texture)
{
    CComponentes s;
    s.name = name;
    s.formula = name;
    s.molarMass = molarMass;
    s.density = density;
    s.specificHeat = 1;
    s.colour = colour;
    s.roomState = roomState;
    s.meltingPoint = melting;
    s.boilingPoint = boiling;
    s.texture = texture;
    return s;
}

// Tables with no reactions and no indicators.
inline PracticeTables TestTables()
{
    PracticeTables t;
    CComponentes water = TestSubstance("Agua", 18, 1, 0xFEFEFE, 1, 0, 100, 0);
    water.dissociationK = 1e-14;
    water.cation = "H+";
    water.anion = "OH-";
    water.cationCount = water.anionCount = 1;
    t.components.push_back(water);
    t.components.push_back(TestSubstance("Oxigeno", 32, 1, 0xFEFEFE, 2, -251, -183, 0));
    t.components.push_back(TestSubstance("Tinta", 100, 1, kInkColour, 1, -50, 200, 0));
    t.components.push_back(TestSubstance("Zinc", 65, 6.5, kZincColour, 0, 419, 906, 2));
    t.components.push_back(TestSubstance("Sal", 10, 10, 0x00A0FF, 0, 800, 1400, 0));
    for (size_t i = 0; i < t.components.size(); ++i)
        t.components[i].id = int32_t(i + 1);

    CReactivos ink;
    ink.name = "Tinta roja";
    ink.liquid = 1;
    CContenido inkLine;
    inkLine.component = kTestInk;
    inkLine.moles = 10;
    ink.contents.push_back(inkLine);
    t.reagents.push_back(ink);

    CReactivos zinc;
    zinc.name = "Zinc en polvo";
    zinc.liquid = 0;
    CContenido zincLine;
    zincLine.component = kTestZinc;
    zincLine.moles = 1000.0 / 65;
    zinc.contents.push_back(zincLine);
    t.reagents.push_back(zinc);
    return t;
}

class EquipmentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApp();
        InstallSyntheticPictures();
        SetPuntoInsercion(300, 200);
        SRand(1);
    }
    void TearDown() override { ClearPictureOverrides(); }

    PracticeTables tables = TestTables();
};

} // namespace korvo::test

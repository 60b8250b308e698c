#pragma once
// Practice tables for the equipment tests: a few simple substances and two reagents, no
// reactions and no indicators.

#include "model/PracticeTables.h"

namespace korvo::test {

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

} // namespace korvo::test

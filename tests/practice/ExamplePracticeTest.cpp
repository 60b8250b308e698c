// The example practice that the build makes from its JSON source: it reads
// back as a template, and its titration of a weak acid runs through the
// model with the buffer region of a textbook curve.
#include <cmath>

#include <gtest/gtest.h>

#include "model/CIndicadores.h"
#include "model/CSeno.h"
#include "practice/PracticeFile.h"

using namespace korvo;

namespace {

PracticeTables Example()
{
    const PracticeLoad load = LoadTemplateFile(std::filesystem::path(KORVO_EXAMPLES_OUT) /
                                               "titulacion-acido-acetico.krv");
    EXPECT_EQ(load.status, PracticeLoad::Status::Loaded) << load.error;
    return load.tables.value_or(PracticeTables{});
}

int32_t ReagentNamed(const PracticeTables& t, const std::string& name)
{
    for (size_t i = 0; i < t.reagents.size(); ++i)
        if (t.reagents[i].name == name)
            return int32_t(i);
    ADD_FAILURE() << "no reagent " << name;
    return 0;
}

int32_t IndicatorNamed(const PracticeTables& t, const std::string& name)
{
    for (size_t i = 0; i < t.indicators.size(); ++i)
        if (t.indicators[i].name == name)
            return int32_t(i);
    ADD_FAILURE() << "no indicator " << name;
    return 0;
}

// One bench step of an open flask: the interior's step, then its gas vents.
void BenchStep(const PracticeTables& t, CSeno& s)
{
    s.heatedThisTick = 0;
    s.Step(t);
    const double g = s.gas.TotalMoles();
    if (g > 0)
        s.gas.TransferFraction(t, nullptr, g >= 0.001 ? 0.5 : 1.0);
}

} // namespace

TEST(ExamplePractice, ReadsBackWithItsTablesAndNotes)
{
    const PracticeTables t = Example();
    EXPECT_EQ(t.title, "Titulación de un ácido débil");
    EXPECT_EQ(t.reactions.size(), 1u);
    EXPECT_EQ(t.reagents.size(), 3u);
    ASSERT_EQ(t.components.size(), 5u);
    EXPECT_EQ(t.indicators.size(), 2u);
    EXPECT_EQ(t.components[kWater].formula, "H2O");
    EXPECT_EQ(t.components[kOxygen].formula, "O2");
    for (const std::string* notes : {&t.notesTheory, &t.notesProcedure, &t.notesResults})
        EXPECT_EQ(notes->rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(t.notesTheory.find("CURVA DE VALORACION DE UN ACIDO DEBIL"), std::string::npos);
    EXPECT_NE(t.notesProcedure.find("\\'c1cido ac\\'e9tico 0.1 Molar"), std::string::npos);
    // References came out of identifiers into positions.
    EXPECT_EQ(t.components[size_t(t.reactions[0].reactant[0])].formula, "CH3COOH");
    EXPECT_EQ(t.components[size_t(t.reactions[0].product[0])].formula, "CH3COONa");
    EXPECT_EQ(t.reactions[0].reactant[2], t.SubstanceCount());
}

// 25 mL of 0.1 M acetic acid with phenolphthalein and methyl orange, titrated
// with 0.1 M sodium hydroxide in portions of 0.5 mL: the pH starts near 2.9,
// climbs slowly through the buffer region, equals the acid's pKa (4.74) at
// half the equivalence volume of 25 mL and jumps past it.
TEST(ExamplePractice, AceticAcidTitrationRisesThroughTheBufferRegion)
{
    const PracticeTables t = Example();
    const int32_t acid = ReagentNamed(t, "Ácido acético 0.1 Molar");
    const int32_t base = ReagentNamed(t, "Hidróxido de sodio 0.1 Molar");
    const int32_t phenolphthalein = IndicatorNamed(t, "Fenolftaleina");
    const int32_t methylOrange = IndicatorNamed(t, "Naranja de Metilo");
    const double pKa = -std::log10(1.8e-5);

    CSeno flask;
    flask.liquid.AddRecipe(t, acid, 25.0 / 1000);
    BenchStep(t, flask);
    const double initial = flask.liquid.PH(t);
    EXPECT_NEAR(initial, 0.5 * (pKa - std::log10(0.1)), 0.05);  // about 2.87

    // The indicators are looked at in separate flasks so that their colours do not mix.
    CSeno withPhenolphthalein = flask, withMethylOrange = flask;
    withPhenolphthalein.liquid.AddIndicator(phenolphthalein);
    withMethylOrange.liquid.AddIndicator(methylOrange);

    std::vector<double> curve;  // pH after each portion, 0.5 mL apart
    double methylOrangeYellowAt = 0, phenolphthaleinPinkAt = 0;
    for (int portion = 1; portion <= 60; ++portion) {
        const double ml = portion * 0.5;
        for (CSeno* s : {&flask, &withPhenolphthalein, &withMethylOrange}) {
            s->liquid.AddRecipe(t, base, 0.5 / 1000);
            BenchStep(t, *s);
        }
        curve.push_back(flask.liquid.PH(t));
        const CIndicadores& mo = t.indicators[size_t(methylOrange)];
        const CIndicadores& ph = t.indicators[size_t(phenolphthalein)];
        if (methylOrangeYellowAt == 0 && IndicatorColour(t, mo, withMethylOrange.liquid) == mo.highColour)
            methylOrangeYellowAt = ml;
        if (phenolphthaleinPinkAt == 0 && IndicatorColour(t, ph, withPhenolphthalein.liquid) != ph.lowColour)
            phenolphthaleinPinkAt = ml;
    }
    auto phAt = [&](double ml) { return curve[size_t(std::lround(ml / 0.5)) - 1]; };

    // Buffer region: from 5 to 20 mL the pH rises at every portion, by about
    // log(16) in all, and follows Henderson-Hasselbalch.
    for (double ml = 5.5; ml <= 20; ml += 0.5)
        EXPECT_GT(phAt(ml), phAt(ml - 0.5)) << ml;
    EXPECT_NEAR(phAt(20) - phAt(5), std::log10(16.0), 0.15);
    for (double ml : {5.0, 10.0, 15.0, 20.0})
        EXPECT_NEAR(phAt(ml), pKa + std::log10(ml / (25 - ml)), 0.1) << ml;
    const double halfEquivalence = phAt(12.5);
    EXPECT_NEAR(halfEquivalence, pKa, 0.05);
    std::printf("pH inicial %.3f, a 12.5 mL (mitad de la equivalencia) %.3f, a 24.5 mL %.3f, a 30 mL %.3f\n",
                initial, halfEquivalence, phAt(24.5), phAt(30));

    // Past the end point the excess base decides: the pH is high and phenolphthalein has turned.
    EXPECT_GT(phAt(30), 11.5);
    EXPECT_GT(phenolphthaleinPinkAt, 24.0);
    EXPECT_LE(phenolphthaleinPinkAt, 26.0);
    // Methyl orange is yellow well before half the equivalence volume: the wrong indicator here.
    EXPECT_GT(methylOrangeYellowAt, 0);
    EXPECT_LT(methylOrangeYellowAt, 12.5);
}

/*
 * Reads the five built-in practices, 900 to 904, and pins down what they hold. BuiltinFile
 * supplies the bytes; ReadTemplate turns them into tables whose reactions and recipe lines refer
 * to substances by position in `components`, not by id. The tests go from the whole to the detail:
 * structure and round trip of each file, agreement of shared substances between files, chosen
 * values, and refusal of cut files. They share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "practice/FileIO.h"
#include "practice/PracticeFile.h"
#include "BuiltinFiles.h"
#include "RecordEquality.h"

using namespace korvo;
using korvo::testing::BuiltinFile;

namespace {

// A file that does not parse is recorded as a failure with the reader's message and gives empty
// tables. EXPECT is used because ASSERT returns without a value and so works only in void
// functions.
PracticeTables ReadBuiltin(int number)
{
    const std::vector<uint8_t> bytes = BuiltinFile(number);
    PracticeParseResult read = ReadTemplate(bytes);
    EXPECT_TRUE(read.tables) << read.error;
    return read.tables ? *read.tables : PracticeTables{};
}

// Returns the first reagent whose name matches byte for byte, accents included ("Acido nitrico 1
// M" is stored without them), or null. The pointer goes into `t.reagents`, so it lasts only while
// those tables live unchanged.
const CReactivos* Reagent(const PracticeTables& t, const std::string& name)
{
    for (const CReactivos& r : t.reagents)
        if (r.name == name)
            return &r;
    return nullptr;
}

} // namespace

TEST(BuiltinPractices, EachFileReadsToItsLastByte)
{
    struct Case {
        int number;
        size_t reactions, reagents, substances, indicators;
        const char* title;
    } cases[] = {
        {900, 6, 5, 14, 0, "Conservación de la materia"},
        {901, 0, 1, 5, 0, "Destilación simple"},
        {902, 2, 3, 6, 1, "Reversibilidad de las reacciones I"},
        {903, 1, 4, 5, 3, "Titulación ácido base"},
        {904, 0, 6, 8, 0, "Calor específico"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const std::vector<uint8_t> bytes = BuiltinFile(c.number);
        const PracticeParseResult read = ReadTemplate(bytes);
        ASSERT_TRUE(read.tables) << read.error;
        // A reader that stopped early could still return tables; comparing the count with the file
        // size shows leftover bytes.
        EXPECT_EQ(read.bytesRead, bytes.size());
        const PracticeTables& t = *read.tables;
        EXPECT_EQ(t.reactions.size(), c.reactions);
        EXPECT_EQ(t.reagents.size(), c.reagents);
        EXPECT_EQ(t.components.size(), c.substances);
        EXPECT_EQ(t.indicators.size(), c.indicators);
        EXPECT_EQ(t.title, c.title);
        // Water and oxygen hold the fixed positions.
        EXPECT_EQ(t.components[0].id, 1);
        EXPECT_EQ(t.components[0].formula, "H2O");
        EXPECT_EQ(t.components[1].id, 14);
        EXPECT_EQ(t.author, "Equipo Korvo");
        EXPECT_EQ(t.reservedText, "");
        EXPECT_EQ(t.createdOn.status, 0u);
        // The two bounds are 365 days apart and the upper one is excluded, so any day of 2003
        // passes.
        EXPECT_GE(t.createdOn.days, 37622);  // 2003-01-01
        EXPECT_LT(t.createdOn.days, 37987);  // 2004-01-01
        // With a start of 0, rfind can match only at the beginning, so a result of 0 means "starts
        // with".
        EXPECT_EQ(t.notesTheory.rfind("{\\rtf", 0), 0u);
        EXPECT_EQ(t.notesProcedure.rfind("{\\rtf", 0), 0u);
        EXPECT_EQ(t.notesResults.rfind("{\\rtf", 0), 0u);

        // The files hold only current-version reactions and canonical prefixes:
        // writing what was read gives the same bytes.
        const PracticeParseResult raw = ParseTemplateRaw(bytes);
        ASSERT_TRUE(raw.tables);
        // The round trip takes the tables of ParseTemplateRaw, not those of ReadTemplate used
        // above, so it compares the stored values themselves.
        EXPECT_EQ(WriteTemplate(*raw.tables), bytes);
        for (const CReacciones& x : raw.tables->reactions)
            EXPECT_EQ(x.catalystExtent, 0.0);
        // Recipe lines name their substance.
        for (const CReactivos& r : t.reagents)
            for (const CContenido& line : r.contents) {
                // Must stop the test on null, since the next line dereferences the same lookup.
                ASSERT_NE(t.Substance(line.component), nullptr) << r.name;
                EXPECT_EQ(line.name, t.Substance(line.component)->name);
                // The amount of a recipe line is in `moles` alone; the other four stay at zero.
                EXPECT_EQ(line.mass + line.volume + line.anionMoles + line.cationMoles, 0.0);
            }
    }
}

TEST(BuiltinPractices, TheSameSubstanceIsTheSameInEveryFile)
{
    std::map<int32_t, CComponentes> seen;
    // The loop binds to a member of the returned temporary, which keeps the whole PracticeTables
    // alive until the loop ends.
    for (int number : {900, 901, 902, 903, 904})
        for (const CComponentes& s : ReadBuiltin(number).components) {
            EXPECT_NE(s.formulaRtf.find("MS Sans Serif"), std::string::npos);
            EXPECT_NE(s.formulaRtf.find("\\fs17"), std::string::npos);
            // emplace leaves an existing entry alone, so the first sighting of an id is the
            // reference for later ones. The files list 14 + 5 + 6 + 5 + 8 = 38 substances; with 23
            // distinct ids, 15 of them are compared.
            auto [it, fresh] = seen.emplace(s.id, s);
            if (!fresh) {
                EXPECT_TRUE(korvo::testing::Same(it->second, s)) << s.id;
            }
        }
    // Counted before the lookups below, because `seen[id]` would insert an empty substance for an
    // absent id and change the size.
    EXPECT_EQ(seen.size(), 23u);  // the whole catalogue
    EXPECT_NE(seen[5].formulaRtf.find("CuSO\\dn6 4\\up0  (H\\dn6 2\\up0 O)\\dn6 5\\up0"), std::string::npos)
        << seen[5].formulaRtf;
    // Texts are compared as stored, here 30 characters without a final "o"; correcting the
    // spelling on this side alone makes the test fail.
    EXPECT_EQ(seen[5].name, "Sulfato de cobre pentahidratad");
    EXPECT_EQ(seen[159].solubilityTemp1, 40);
    EXPECT_EQ(seen[159].colour, 0xFF3535u);
    EXPECT_EQ(seen[157].cationCount, 2);
    EXPECT_EQ(seen[155].anionCount, 2);
    EXPECT_EQ(seen[40].cation, "Cu+");
}

TEST(BuiltinPractices, SpotChecks)
{
    const PracticeTables t903 = ReadBuiltin(903);
    ASSERT_EQ(t903.indicators.size(), 3u);
    EXPECT_EQ(t903.indicators[2].name, "Fenolftaleina");
    EXPECT_EQ(t903.indicators[2].id, 1);
    for (const CIndicadores& ind : t903.indicators)
        EXPECT_EQ(ind.component, -1);
    ASSERT_EQ(t903.reactions.size(), 1u);
    const CReacciones& neutral = t903.reactions[0];
    EXPECT_EQ(neutral.catalyst, t903.SubstanceCount());  // the stored number names no substance
    // Practice 903 has five substances at positions 0 to 4, so 5 marks an unused slot. Position 0
    // is water, a real participant: the products {4, 0, 5} are substance 4 and water.
    EXPECT_EQ(neutral.reactant, (std::array<int32_t, 3>{2, 3, 5}));
    EXPECT_EQ(neutral.product, (std::array<int32_t, 3>{4, 0, 5}));
    EXPECT_EQ(neutral.heat, 13.4);  // kcal released per mole of water formed
    EXPECT_EQ(neutral.reservedFlag, 1);
    EXPECT_EQ(neutral.description, "Reacción de neutralización entre un ácido fuerte y una base fuerte");

    // 50 mL of the 0.1 M hydroxide.
    const CReactivos* naoh = Reagent(t903, "Hidróxido de sodio 0.1 Molar");
    ASSERT_NE(naoh, nullptr);
    // Scales the recipe to 50 mL. The hydroxide then comes to 0.1 mol/L × 0.050 L = 0.005 mol, and
    // 2.7754 mol of water at about 18.015 g/mol is 50 g, which MassAndVolume turns back into 50
    // mL.
    const double k = 50 / naoh->RecipeVolume(t903);
    EXPECT_NEAR(k * naoh->contents[0].moles, 2.7754, 5e-5);
    EXPECT_EQ(naoh->contents[0].component, 0);
    EXPECT_NEAR(k * naoh->contents[1].moles, 0.005, 1e-12);
    EXPECT_NEAR(t903.components[0].MassAndVolume(k * naoh->contents[0].moles).volume, 50.0, 0.01);
    ASSERT_NE(Reagent(t903, "Solución problema 2"), nullptr);
    EXPECT_EQ(Reagent(t903, "Solución problema 2")->contents[1].moles, 0.00854);

    const PracticeTables t901 = ReadBuiltin(901);
    EXPECT_EQ(t901.description, "Destilación de una mezcla de líquidos");
    EXPECT_NEAR(t901.reagents[0].RecipeVolume(t901), 4531.85, 0.01);

    const PracticeTables t902 = ReadBuiltin(902);
    EXPECT_EQ(t902.description, "Una demostración simple de la reversibilidad de las reacciones  químicas");
    // Exact comparison works because 17 significant digits are enough to identify one double.
    EXPECT_EQ(Reagent(t902, "Acido clorhídrico 0.1 Molar")->contents[0].moles, 55.508435061791985);
    ASSERT_EQ(t902.reactions.size(), 2u);
    EXPECT_EQ(t902.reactions[0].id, 39);
    EXPECT_EQ(t902.reactions[0].heat, 0.25);
    EXPECT_EQ(t902.reactions[0].reactantCoef, (std::array<int32_t, 3>{1, 5, 0}));
    EXPECT_EQ(t902.reactions[0].reactantPhase, (std::array<int32_t, 3>{1, 2, 0}));
    const CReacciones& dry = t902.reactions[1];
    EXPECT_EQ(dry.name, "Deshidratcion del CuSO4");
    EXPECT_EQ(dry.needsTemperature, 1);
    EXPECT_EQ(dry.minTemperature, 35);
    EXPECT_EQ(dry.unlimited, 0);
    EXPECT_EQ(dry.maxExtent, 0.001);
    EXPECT_EQ(dry.product, (std::array<int32_t, 3>{2, 0, 6}));
    EXPECT_EQ(dry.productPhase, (std::array<int32_t, 3>{1, 3, 0}));

    const PracticeTables t900 = ReadBuiltin(900);
    EXPECT_EQ(t900.description, "");
    EXPECT_EQ(Reagent(t900, "Acido sulfúrico 1 M")->contents[0].moles, 52.54011150897631);
    EXPECT_EQ(Reagent(t900, "Acido nitrico 1 M")->contents[0].moles, 53.17971060293774);
    const CReacciones& copper = t900.reactions[0];
    // Practice 900 has 14 substances, so 14 is the unused slot here and its coefficient is 0.
    EXPECT_EQ(copper.reactant, (std::array<int32_t, 3>{2, 3, 14}));
    EXPECT_EQ(copper.reactantCoef, (std::array<int32_t, 3>{3, 8, 0}));
    EXPECT_EQ(copper.product, (std::array<int32_t, 3>{4, 5, 0}));
    EXPECT_EQ(copper.productCoef, (std::array<int32_t, 3>{3, 2, 4}));
    // Phase 0 does not mean an unused slot: here it belongs to substance 4, while in `dry` above
    // it accompanies the unused position 6. Only the position tells them apart.
    EXPECT_EQ(copper.productPhase, (std::array<int32_t, 3>{0, 3, 2}));
    EXPECT_EQ(copper.reservedFlag, 1);
    EXPECT_EQ(copper.unlimited, 1);
    EXPECT_EQ(Reagent(t900, "Limaduras de zinc")->liquid, 0);
    EXPECT_EQ(Reagent(t900, "Limaduras de zinc")->absolute, 1);

    const PracticeTables t904 = ReadBuiltin(904);
    EXPECT_EQ(t904.propertiesAllowed, 0);
    EXPECT_EQ(t904.speedAdjustable, 1);
    EXPECT_EQ(t904.reagents[0].name, "Metal 4");
    EXPECT_EQ(t904.components[t904.reagents[0].contents[0].component].formula, "Pb");
}

TEST(BuiltinPractices, EveryTruncationOfEveryFileIsAnError)
{
    for (int number : {900, 901, 902, 903, 904}) {
        const std::vector<uint8_t> bytes = BuiltinFile(number);
        // Covers each length from the empty file to one byte short; the full length is left out
        // because it reads correctly.
        for (size_t n = 0; n < bytes.size(); ++n) {
            const PracticeParseResult read = ReadTemplate(std::span(bytes.data(), n));
            // ASSERT ends the test at the first cut that is accepted, instead of reporting one
            // failure per byte.
            ASSERT_FALSE(read.tables) << number << " cut at " << n;
            ASSERT_NE(read.error.find("posición"), std::string::npos);
        }
    }
}

/*
 * Writes one small practice template to bytes and checks what the reading functions make of it.
 * ReadTemplate turns the substance identifiers stored in the file into positions in the substance
 * list, while ParseTemplateRaw leaves them as they were stored. The other tests start from the
 * same bytes and alter the marker, cut the end off or overwrite a count, and the last one goes
 * through real files with LoadTemplateFile. SmallTemplate builds a new value on each call, so the
 * tests share no state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <span>

#include "practice/FileIO.h"
#include "practice/PracticeFile.h"
#include "practice/Records.h"
#include "AllocationWatch.h"
#include "RecordEquality.h"

using namespace korvo;
using Bytes = std::vector<uint8_t>;

namespace {

CComponentes Substance(int32_t id, const char* formula)
{
    CComponentes s;
    s.id = id;
    s.name = formula;
    s.formula = formula;
    s.molarMass = 10;
    s.density = 1;
    s.roomState = 0;
    // Solubility 10 at temperature 0 and 30 at 100 give a slope of (30 - 10) / (100 - 0) = 0.2 and
    // an intercept of 10, the values expected after ReadTemplate.
    s.solubility1 = 10;
    s.solubility2 = 30;
    s.solubilityTemp1 = 0;
    s.solubilityTemp2 = 100;
    s.solubilitySlope = 777;  // arbitrary in templates: the reader recomputes it
    s.solubilityIntercept = -5;
    return s;
}

CContenido Line(int32_t id, double moles)
{
    CContenido c;
    c.component = id;
    c.moles = moles;
    return c;
}

// A small template in file form (identifiers, 0 for empty slots and pH).
PracticeTables SmallTemplate()
{
    PracticeTables t;
    t.title = "Práctica de prueba";
    t.description = "Descripción";
    // The order matters, because the tests expect positions in this list: id 1 is at 0, 14 at 1, 5
    // at 2 and 7 at 3. Id 5 occurs again at 4 to show that the first match wins.
    t.components = {Substance(1, "H2O"), Substance(14, "O2"), Substance(5, "A"), Substance(7, "B"),
                    Substance(5, "A bis")};
    CReacciones x;
    x.id = 3;
    x.name = "A -> B";
    x.reactant = {5, 0, 42};  // 42 names no substance
    x.reactantCoef = {1, 0, 1};
    x.product = {7, 1, 0};
    x.productCoef = {1, 2, 0};
    x.catalyst = 999;
    t.reactions = {x};
    CReactivos bottle;
    bottle.name = "Botella";
    bottle.liquid = 1;
    bottle.contents = {Line(1, 55.5), Line(5, 1), Line(77, 2)};
    t.reagents = {bottle};
    CIndicadores byPh;
    byPh.id = 9;
    byPh.name = "pH";
    // In an indicator 0 stands for pH and is read as -1, unlike the 0 of an empty reaction slot,
    // which is read as the substance count.
    byPh.component = 0;
    CIndicadores byB = byPh;
    byB.component = 7;
    CIndicadores byNothing = byPh;
    byNothing.component = 88;
    t.indicators = {byPh, byB, byNothing};
    t.notesTheory = "{\\rtf1 Teoría}";
    t.notesProcedure = "{\\rtf1 Procedimiento}";
    t.notesResults = "{\\rtf1 Resultados}";
    t.author = "Equipo Korvo";
    t.createdOn = OleDate{0, 37700.5};
    t.speedAdjustable = 1;
    t.propertiesAllowed = 0;
    return t;
}

} // namespace

TEST(TemplateReader, ResolvesIdentifiersToPositions)
{
    const Bytes file = WriteTemplate(SmallTemplate());
    const PracticeParseResult read = ReadTemplate(file);
    ASSERT_TRUE(read.tables) << read.error;
    EXPECT_EQ(read.bytesRead, file.size());
    const PracticeTables& t = *read.tables;
    // One past the last valid position, used for both empty slots and unknown identifiers. Adding
    // a substance to SmallTemplate changes this number.
    const int32_t none = 5;  // the number of substances

    // The file holds {5, 0, 42}: id 5 is found at position 2, 0 is an empty slot and 42 matches
    // nothing, so the last two both become 5.
    EXPECT_EQ(t.reactions[0].reactant, (std::array<int32_t, 3>{2, none, none}));
    EXPECT_EQ(t.reactions[0].product, (std::array<int32_t, 3>{3, 0, none}));
    EXPECT_EQ(t.reactions[0].catalyst, none);
    ASSERT_EQ(t.reagents[0].contents.size(), 3u);
    EXPECT_EQ(t.reagents[0].contents[0].component, 0);
    EXPECT_EQ(t.reagents[0].contents[1].component, 2);  // the first substance of id 5
    EXPECT_EQ(t.reagents[0].contents[2].component, none);
    EXPECT_EQ(t.indicators[0].component, -1);  // follows pH
    EXPECT_EQ(t.indicators[1].component, 3);
    EXPECT_EQ(t.indicators[2].component, none);
    EXPECT_EQ(t.Substance(none), nullptr);

    EXPECT_DOUBLE_EQ(t.components[2].solubilitySlope, 0.2);
    EXPECT_DOUBLE_EQ(t.components[2].solubilityIntercept, 10);

    EXPECT_EQ(t.title, "Práctica de prueba");
    EXPECT_EQ(t.notesTheory, "{\\rtf1 Teoría}");
    EXPECT_EQ(t.createdOn, (OleDate{0, 37700.5}));
    EXPECT_EQ(t.propertiesAllowed, 0);
}

TEST(TemplateReader, RawParseKeepsTheFileFormAndWritesBackTheSameBytes)
{
    const Bytes file = WriteTemplate(SmallTemplate());
    const PracticeParseResult raw = ParseTemplateRaw(file);
    ASSERT_TRUE(raw.tables) << raw.error;
    EXPECT_TRUE(korvo::testing::SamePractice(*raw.tables, SmallTemplate()));
    // Identifiers such as 42 and 77 match no substance and could not be recovered once resolved,
    // so equal bytes here need the raw form.
    EXPECT_EQ(WriteTemplate(*raw.tables), file);
}

TEST(TemplateReader, MarkerIsNotExaminedAndTrailingBytesAreIgnored)
{
    Bytes file = WriteTemplate(SmallTemplate());
    const size_t length = file.size();
    // The marker "dantor" follows the title and the description.
    const std::string title = "Pr\xE1" "ctica de prueba";
    // Each text is preceded by one length byte, and an accented letter takes one byte in the file.
    // The offset is 1 + 18 + 1 + 11 = 31, where the marker's own length, 6, is stored.
    const size_t marker = 1 + title.size() + 1 + std::string("Descripci\xF3n").size();
    ASSERT_EQ(file[marker], 6);
    // Only a letter changes, not the length byte, so the fields after the marker stay where they
    // were.
    file[marker + 1] = 'X';
    file.push_back(0xAB);
    file.push_back(0xCD);
    const PracticeParseResult read = ReadTemplate(file);
    ASSERT_TRUE(read.tables) << read.error;
    EXPECT_EQ(read.bytesRead, length);
}

TEST(TemplateReader, EveryTruncationIsAnError)
{
    const Bytes file = WriteTemplate(SmallTemplate());
    // Starts with an empty input and stops one byte short of the full size, which would be read
    // successfully.
    for (size_t n = 0; n < file.size(); ++n) {
        const PracticeParseResult read = ReadTemplate(std::span(file.data(), n));
        ASSERT_FALSE(read.tables) << "cut at " << n;
        ASSERT_FALSE(read.error.empty());
    }
}

TEST(TemplateReader, HostileCountsAreRejectedWithoutBigAllocations)
{
    const PracticeTables small = SmallTemplate();
    // Offsets of the four counts in the small template's file.
    ByteWriter head;
    head.WriteString(small.title);
    head.WriteString(small.description);
    head.WriteString("dantor");
    const size_t reactions = head.Size();
    ByteWriter body;
    for (const auto& x : small.reactions)
        WriteReaction(body, x);
    // Each list is a four-byte count followed by its records, so the next count lies 4 plus the
    // size of the written records further on.
    const size_t reagents = reactions + 4 + body.Size();
    ByteWriter body2;
    for (const auto& x : small.reagents)
        WriteReagent(body2, x);
    const size_t substances = reagents + 4 + body2.Size();
    ByteWriter body3;
    for (const auto& x : small.components)
        WriteSubstance(body3, x);
    const size_t indicators = substances + 4 + body3.Size();
    // The recipe count of the first bottle follows the reagent count, the name's length byte and
    // the name. The name is plain ASCII, so its size in memory equals its size in the file.
    const size_t firstRecipeCount = reagents + 4 + 1 + small.reagents[0].name.size();

    const Bytes good = WriteTemplate(small);
    for (size_t at : {reactions, reagents, substances, indicators, firstRecipeCount}) {
        // The largest unsigned value, the largest signed one, and a moderate count that still goes
        // far beyond this small file.
        for (uint32_t count : {0xFFFFFFFFu, 0x7FFFFFFFu, 1000000u}) {
            Bytes file = good;
            // Stores the count with its lowest byte first: 1000000 becomes 40 42 0F 00 in
            // hexadecimal.
            for (int i = 0; i < 4; ++i)
                file[at + size_t(i)] = uint8_t(count >> (8 * i));
            korvo::testing::AllocationWatch watch;
            const PracticeParseResult read = ReadTemplate(file);
            // Taken straight after the read, before the checks below build strings of their own.
            const size_t largest = watch.Largest();
            ASSERT_FALSE(read.tables) << "count at " << at;
            // The message must show the count as an unsigned number, so 0xFFFFFFFF has to appear
            // as 4294967295 and not as -1.
            EXPECT_NE(read.error.find(std::to_string(count)), std::string::npos) << read.error;
            EXPECT_LT(largest, 64u * 1024) << "count at " << at;
        }
    }
}

TEST(TemplateReader, TheFileReaderSeparatesMissingFromBroken)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / "korvo-template-reader";
    // The folder name is fixed, so whatever an interrupted run left there is cleared first.
    fs::remove_all(dir);
    fs::create_directories(dir);

    EXPECT_EQ(LoadTemplateFile(dir / "absent.krv").status, PracticeLoad::Status::Missing);
    // A folder exists but cannot be read as a template, so it counts as a failure and not as a
    // missing file.
    EXPECT_EQ(LoadTemplateFile(dir).status, PracticeLoad::Status::Failed);

    const Bytes file = WriteTemplate(SmallTemplate());
    ASSERT_EQ(WriteFileReplacing(dir / "cut.krv", std::span(file).first(file.size() - 3)), std::nullopt);
    const PracticeLoad cut = LoadTemplateFile(dir / "cut.krv");
    EXPECT_EQ(cut.status, PracticeLoad::Status::Failed);
    EXPECT_FALSE(cut.tables);
    EXPECT_NE(cut.error.find("dañado o incompleto"), std::string::npos) << cut.error;

    ASSERT_EQ(WriteFileReplacing(dir / "good.krv", file), std::nullopt);
    const PracticeLoad good = LoadTemplateFile(dir / "good.krv");
    ASSERT_EQ(good.status, PracticeLoad::Status::Loaded);
    EXPECT_EQ(good.tables->SubstanceCount(), 5);
    fs::remove_all(dir);
}

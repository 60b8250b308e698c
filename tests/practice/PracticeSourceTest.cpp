// Practice sources: the dump of every built-in practice builds back to the
// same bytes, and broken sources are refused with every problem named by its
// place in the source.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "practice/PracticeCheck.h"
#include "PracticeDump.h"
#include "PracticeSource.h"
#include "practice/FileIO.h"
#include "practice/PracticeFile.h"

using namespace korvo;
using ::testing::HasSubstr;

namespace {

// EXPECT is used because ASSERT cannot stand in a function that returns a value. After a failed
// read the test therefore goes on with whatever bytes came back, and the practice number in the
// message tells which file it was.
std::vector<uint8_t> BuiltinBytes(int number)
{
    const FileBytes file =
        ReadWholeFile(std::filesystem::path(KORVO_BUILTIN_PRACTICE_DIR) / (std::to_string(number) + ".krv"),
                      kMaxPracticeFileBytes);
    EXPECT_EQ(file.status, FileBytes::Status::Ok) << number;
    return file.bytes;
}

// What `korvo-practice dump` prints for a template.
std::string DumpTemplate(const std::vector<uint8_t>& bytes)
{
    const PracticeParseResult stored = ParseTemplateRaw(bytes);
    EXPECT_TRUE(stored.tables.has_value()) << stored.error;
    // The raw parse keeps identifiers as the file stores them, while resolving turns them into
    // positions in place. Resolving a copy keeps both, and the dump needs both: positions to find
    // the formulas, identifiers so that the file can be rebuilt unchanged.
    PracticeTables resolved = *stored.tables;
    ResolveTemplateReferences(resolved);
    Json json = Json::object();
    json["kind"] = "template";
    DumpPracticeMembers(json, resolved, &*stored.tables);
    return JsonText(json);
}

std::string Problems(const std::vector<SourceProblem>& problems)
{
    std::string out;
    for (const SourceProblem& p : problems)
        out += ProblemText(p) + "\n";
    return out;
}

} // namespace

TEST(PracticeSource, EveryBuiltinPracticeDumpsAndBuildsBackToTheSameBytes)
{
    for (int number : {900, 901, 902, 903, 904}) {
        SCOPED_TRACE(number);
        const std::vector<uint8_t> original = BuiltinBytes(number);
        // The empty options name no folder for notes, so the notes must come from the dump itself.
        const PracticeBuild build = BuildPracticeFromSource(DumpTemplate(original), {});
        EXPECT_TRUE(build.problems.empty()) << Problems(build.problems);
        // Comparing bytes is stricter than comparing tables: a stored value that the dump left out
        // or the builder normalised would show up here even if no reader made use of it.
        EXPECT_EQ(build.bytes, original);
        EXPECT_TRUE(CheckPracticeTemplate(*ParseTemplateRaw(original).tables).empty());
    }
}

// 903's reaction keeps a catalyst identifier that names no substance; the
// dump shows it so that the file can be written back as it was.
TEST(PracticeSource, TheDumpShowsStoredIdentifiersBesidePositions)
{
    const Json dump = Json::parse(DumpTemplate(BuiltinBytes(903)));
    const Json& reaction = dump["reactions"][0];
    // Identifier 999 matches no substance, so the resolved position 5 comes with a null formula.
    // Were only the position dumped, the 999 could not be written back.
    EXPECT_EQ(reaction["catalyst"]["id"], 999);
    EXPECT_EQ(reaction["catalyst"]["position"], 5);
    EXPECT_TRUE(reaction["catalyst"]["formula"].is_null());
    // The whole object is compared, so a member added to the reference in the dump fails here too.
    EXPECT_EQ(reaction["reactant"][0], (Json{{"position", 2}, {"id", 2}, {"formula", "NaOH"}}));
    EXPECT_EQ(reaction["reactant"][2]["id"], 0);  // empty slot
    EXPECT_EQ(dump["reagents"][0]["lines"][1]["component"]["id"], 2);
    EXPECT_EQ(dump["indicators"][2]["component"], "pH");
}

namespace {

// A small sound source: water, oxygen, sodium hydroxide, hydrochloric acid
// and sodium chloride; one reagent, one neutralisation, one indicator.
Json SoundSource()
{
    // Gives only the members a substance is built from in these tests. Colour, texture and the
    // formatted formula are left out on purpose, so that their defaults can be checked.
    auto substance = [](int id, const char* name, const char* formula, double molarMass, int roomState,
                        double melt, double boil) {
        return Json{{"id", id},           {"name", name},          {"formula", formula},
                    {"molarMass", molarMass}, {"density", 1.5},    {"roomState", roomState},
                    {"meltingPoint", melt},   {"boilingPoint", boil}};
    };
    // Each broken case starts from this source, so it must build without a single problem.
    // References are identifiers, not positions: water has identifier 1 at position 0 and oxygen
    // 14 at position 1. They appear in both accepted forms, a bare number and an object that also
    // states the formula. The reaction lists two of its three slots on each side and balances with
    // coefficients of 1: one Na, one Cl, one O and two H before and after.
    Json s = {
        {"title", "Neutralización"},
        {"createdOn", "2026-01-02 03:04:05"},
        {"notesTheory", "{\\rtf1\\ansi Teor\\'eda\\par}"},
        {"notesProcedure", "{\\rtf1\\ansi {\\b Pasos}\\par}"},
        {"notesResults", "{\\rtf1\\ansi Resultados\\par}\r\n"},
        {"substances",
         {substance(1, "Agua", "H2O", 18.01528, 1, 0, 100), substance(14, "Oxigeno", "O2", 31.9988, 2, -251, -183),
          substance(2, "Hidroxido de sodio", "NaOH", 39.99711, 0, 318.4, 1390),
          substance(3, "Acido clorhidrico", "HCl", 36.46094, 2, -111, -85),
          substance(4, "Cloruro de sodio", "NaCl", 58.44277, 0, 800.4, 1413)}},
        {"reagents",
         {{{"name", "Ácido 0.1 M"},
           {"liquid", 1},
           {"lines", {{{"component", 1}, {"moles", 55.5}}, {{"component", {{"id", 3}, {"formula", "HCl"}}}, {"moles", 0.1}}}}}}},
        {"reactions",
         {{{"id", 1},
           {"name", "NaOH + HCl"},
           {"reactant", {2, 3}},
           {"reactantCoef", {1, 1}},
           {"reactantPhase", {0, 0}},
           {"product", {4, 1}},
           {"productCoef", {1, 1}},
           {"productPhase", {0, 2}}}}},
        {"indicators",
         {{{"id", 1},
           {"name", "Fenolftaleina"},
           {"component", "pH"},
           {"lowColour", "0xFEFEFE"},
           {"lowValue", 8},
           {"highColour", "0xFF00FF"},
           {"highValue", 10}}}},
    };
    return s;
}

} // namespace

TEST(PracticeSource, ASoundSourceBuildsWithItsDefaultsFilledIn)
{
    const PracticeBuild build = BuildPracticeFromSource(SoundSource().dump(), {});
    ASSERT_TRUE(build.problems.empty()) << Problems(build.problems);
    // Reading the built bytes back, instead of looking at the builder's own tables, shows that the
    // defaults reached the file. ReadTemplate also resolves references, so the values below are
    // positions.
    const PracticeParseResult read = ReadTemplate(build.bytes);
    ASSERT_TRUE(read.tables.has_value());
    const PracticeTables& t = *read.tables;
    EXPECT_EQ(t.title, "Neutralización");
    EXPECT_EQ(t.reagents[0].name, "Ácido 0.1 M");
    EXPECT_EQ(t.reagents[0].contents[1].component, 3);           // resolved to the position of HCl
    EXPECT_EQ(t.reagents[0].contents[1].name, "Acido clorhidrico");  // a line's name defaults to its substance's
    EXPECT_EQ(t.reactions[0].product[2], t.SubstanceCount());     // a missing slot is empty
    EXPECT_EQ(t.reactions[0].unlimited, 1);
    // The text pH in the source turns into component -1 together with the variable name.
    EXPECT_EQ(t.indicators[0].component, -1);
    EXPECT_EQ(t.indicators[0].variable, "pH");
    EXPECT_EQ(t.components[2].colour, kColourless);
    EXPECT_THAT(t.components[2].formulaRtf, HasSubstr("NaOH"));
    EXPECT_EQ(t.speedAdjustable, 1);
    EXPECT_EQ(t.propertiesAllowed, 1);
    EXPECT_EQ(DateText(t.createdOn.days), "2026-01-02 03:04:05");
}

TEST(PracticeSource, BrokenSourcesNameEachProblemAndBuildNothing)
{
    // One way to spoil the sound source, with the place that must be named and a fragment that its
    // message must contain. The first member only labels the failure output.
    struct Case {
        const char* what;
        std::function<void(Json&)> breakIt;
        const char* where;
        const char* message;
    };
    // Each entry changes as little as possible, so that the problem can be traced to one rule.
    // Doubling the NaCl coefficient, for instance, gives two Na and two Cl against one of each,
    // while H and O still agree and are not mentioned. The product 1e308 * 10 overflows to
    // infinity, which JSON cannot express; it is written as null and so gets the same message as
    // an amount set to null. Equal indicator values are refused like reversed ones.
    const Case cases[] = {
        {"unknown substance in a recipe line", [](Json& s) { s["reagents"][0]["lines"][1]["component"] = 99; },
         "reagents[0].lines[1].component", "no hay ninguna sustancia con el identificador 99"},
        {"recipe line without a substance", [](Json& s) { s["reagents"][0]["lines"][0]["component"] = nullptr; },
         "reagents[0].lines[0].component", "falta la sustancia"},
        {"duplicate substance id", [](Json& s) { s["substances"][4]["id"] = 3; }, "substances[4].id",
         "identificador repetido: 3 ya es el de substances[3]"},
        {"duplicate indicator id", [](Json& s) { s["indicators"].push_back(s["indicators"][0]); }, "indicators[1].id",
         "identificador repetido"},
        {"substance id 0", [](Json& s) { s["substances"][4]["id"] = 0; }, "substances[4].id",
         "debe ser mayor que 0"},
        {"first reactant empty", [](Json& s) { s["reactions"][0]["reactant"][0] = nullptr; },
         "reactions[0].reactant[0]", "no puede quedar vacío"},
        {"unknown catalyst that acts",
         [](Json& s) {
             // An unknown catalyst alone is not enough for this case: practice 903 has one and
             // still builds. The extent set next makes the catalyst count, and then it has to
             // exist.
             s["reactions"][0]["catalyst"] = 77;
             s["reactions"][0]["catalystExtent"] = 0.1;
         },
         "reactions[0].catalyst", "identificador 77"},
        {"zero coefficient", [](Json& s) { s["reactions"][0]["reactantCoef"][1] = 0; },
         "reactions[0].reactantCoef[1]", "mayor que 0"},
        {"phase selector", [](Json& s) { s["reactions"][0]["productPhase"][0] = 4; },
         "reactions[0].productPhase[0]", "valor 4 no válido"},
        {"unbalanced reaction", [](Json& s) { s["reactions"][0]["productCoef"][0] = 2; }, "reactions[0]",
         "no está balanceada con sus coeficientes: Cl: 1 en los reactivos y 2 en los productos; Na: 1 en los "
         "reactivos y 2 en los productos"},
        {"four reactants", [](Json& s) { s["reactions"][0]["reactant"] = {2, 3, 1, 4}; }, "reactions[0].reactant",
         "a lo sumo tres"},
        {"zero amount", [](Json& s) { s["reagents"][0]["lines"][0]["moles"] = 0; }, "reagents[0].lines[0].moles",
         "la cantidad debe ser mayor que 0 (es 0)"},
        {"amount not finite", [](Json& s) { s["reagents"][0]["lines"][0]["moles"] = nullptr; },
         "reagents[0].lines[0].moles", "no es un número finito"},
        {"negative mass of a line", [](Json& s) { s["reagents"][0]["lines"][0]["mass"] = -1; },
         "reagents[0].lines[0].mass", "la masa no puede ser negativa"},
        {"zero molar mass", [](Json& s) { s["substances"][2]["molarMass"] = 0; }, "substances[2].molarMass",
         "la masa molar debe ser mayor que 0"},
        {"negative density", [](Json& s) { s["substances"][3]["density"] = -2.5; }, "substances[3].density",
         "la densidad debe ser mayor que 0 (es -2.5)"},
        {"huge number", [](Json& s) { s["substances"][3]["density"] = 1e308 * 10; }, "substances[3].density",
         "no es un número finito"},
        {"melting above boiling", [](Json& s) { s["substances"][4]["meltingPoint"] = 2000; },
         "substances[4].meltingPoint", "el punto de fusión (2000 ºC) es mayor que el de ebullición (1413 ºC)"},
        {"indicator values reversed", [](Json& s) { s["indicators"][0]["lowValue"] = 11; },
         "indicators[0].highValue", "debe ser mayor que el inferior (11)"},
        {"indicator values equal", [](Json& s) { s["indicators"][0]["lowValue"] = 10; }, "indicators[0].highValue",
         "debe ser mayor que el inferior"},
        {"indicator on an unknown substance", [](Json& s) { s["indicators"][0]["component"] = {{"id", 55}}; },
         "indicators[0].component", "identificador 55"},
        {"text outside the code page", [](Json& s) { s["reagents"][0]["name"] = "Ácido ≈ 0.1 M"; },
         "reagents[0].name", "Windows-1252): «≈»"},
        {"notes not rich text", [](Json& s) { s["notesResults"] = "Resultados"; }, "notesResults",
         "no son un documento RTF"},
        {"notes with an unclosed group", [](Json& s) { s["notesTheory"] = "{\\rtf1 {\\b hola}"; }, "notesTheory",
         "no son un documento RTF"},
        {"notes file where none may be read", [](Json& s) { s["notesTheory"] = "teoria.rtf"; }, "notesTheory",
         "aquí no se leen archivos de notas"},
        {"water not first",
         [](Json& s) { std::swap(s["substances"][0], s["substances"][2]); }, "substances[0].formula",
         "la primera sustancia debe ser el agua"},
        {"stated formula of another substance",
         [](Json& s) { s["reagents"][0]["lines"][1]["component"]["formula"] = "HNO3"; },
         "reagents[0].lines[1].component.formula", "la sustancia 3 es «HCl», no «HNO3»"},
        {"number as text", [](Json& s) { s["substances"][2]["molarMass"] = "40"; }, "substances[2].molarMass",
         "debe ser un número"},
        {"missing field", [](Json& s) { s["substances"][2].erase("formula"); }, "substances[2].formula",
         "falta este campo"},
        {"misspelt field", [](Json& s) { s["reactions"][0]["heta"] = 1; }, "reactions[0].heta", "campo desconocido"},
        {"colour that is not one", [](Json& s) { s["indicators"][0]["highColour"] = "magenta"; },
         "indicators[0].highColour", "debe ser un color"},
        {"texture out of range", [](Json& s) { s["substances"][4]["texture"] = 9; }, "substances[4].texture",
         "valor 9 no válido"},
        {"date that is not one", [](Json& s) { s["createdOn"] = "2026-02-30"; }, "createdOn",
         "no tiene la forma"},
        {"integer too large", [](Json& s) { s["speedAdjustable"] = 4294967296LL; }, "speedAdjustable",
         "fuera del intervalo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps one breakage from reaching the next.
        Json source = SoundSource();
        c.breakIt(source);
        const PracticeBuild build = BuildPracticeFromSource(source.dump(), {});
        // A source with a problem must yield no bytes at all, not a partial file.
        EXPECT_TRUE(build.bytes.empty());
        bool found = false;
        // The place must match exactly and the message only in part. Further problems are
        // tolerated, since one change can break several rules: swapping water with another
        // substance, say, may upset more than the first formula.
        for (const SourceProblem& p : build.problems)
            found = found || (p.where == c.where && p.message.find(c.message) != std::string::npos);
        EXPECT_TRUE(found) << "expected " << c.where << ": " << c.message << "\ngot:\n" << Problems(build.problems);
    }
}

TEST(PracticeSource, EveryProblemIsListedAtOnce)
{
    Json source = SoundSource();
    // The four faults sit in different sections and do not depend on one another, so a builder
    // that stopped at the first faulty section would miss some. The low value of 12 exceeds the
    // high value of 10 and is reported at highValue, the field that has to be the greater.
    source["substances"][2]["density"] = 0;
    source["reagents"][0]["lines"][1]["component"] = 42;
    source["indicators"][0]["lowValue"] = 12;
    source.erase("title");
    const PracticeBuild build = BuildPracticeFromSource(source.dump(), {});
    EXPECT_TRUE(build.bytes.empty());
    std::vector<std::string> where;
    for (const SourceProblem& p : build.problems)
        where.push_back(p.where);
    // The match takes the places in whatever order they come but allows no extras, so a fault that
    // set off a second report elsewhere would fail.
    EXPECT_THAT(where, ::testing::UnorderedElementsAre("title", "substances[2].density",
                                                        "reagents[0].lines[1].component", "indicators[0].highValue"));
}

TEST(PracticeSource, TextThatIsNotAJsonObjectIsOneProblemWithItsPlace)
{
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "no es JSON válido (línea 1, columna 1)"},
        {"{\n  \"title\": \"x\",\n  \"substances\": [,]\n}", "no es JSON válido (línea 3, columna 18)"},
        {"[1, 2]", "el documento debe ser un objeto JSON"},
        {"{\"title\": \"ñ\xff\"}", "no es JSON válido"},
        {"{\"title\": \"x\", \"fileSize\": -1e414}", "no es JSON válido (hay un número demasiado grande)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PracticeBuild build = BuildPracticeFromSource(c.text, {});
        // ASSERT is needed here because the next lines index the first problem.
        ASSERT_EQ(build.problems.size(), 1u) << Problems(build.problems);
        // The place is empty because the fault concerns the document as a whole and no member of
        // it.
        EXPECT_EQ(build.problems[0].where, "");
        EXPECT_THAT(build.problems[0].message, HasSubstr(c.message));
        EXPECT_TRUE(build.bytes.empty());
    }
}

TEST(PracticeSource, NotesAreReadFromFilesBesideTheSource)
{
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "korvo-source-notes";
    std::filesystem::create_directories(dir);
    // The literal is split after \xed because a hexadecimal escape takes in every hex digit that
    // follows, and the letter a is one. Each stream is a temporary that closes at the end of its
    // statement, so the files are complete before the build reads them.
    std::ofstream(dir / "teoria.rtf", std::ios::binary) << "{\\rtf1\\ansi Teor\xed" "a\\par}";  // Windows-1252
    std::ofstream(dir / "roto.rtf", std::ios::binary) << "Esto no es RTF";
    Json source = SoundSource();
    source["notesTheory"] = "teoria.rtf";
    source["notesProcedure"] = "roto.rtf";
    source["notesResults"] = "falta.rtf";
    // With a folder in the options, a notes member may be a file name, looked up there; the same
    // kind of name is refused when the options are empty.
    const PracticeBuild build = BuildPracticeFromSource(source.dump(), SourceOptions{dir});
    ASSERT_EQ(build.problems.size(), 2u) << Problems(build.problems);
    // The indexes depend on the order of reporting: the missing file comes before the one with bad
    // content, although the source sets them the other way round.
    EXPECT_EQ(build.problems[0].where, "notesResults");
    EXPECT_THAT(build.problems[0].message, HasSubstr("no existe el archivo de notas"));
    EXPECT_EQ(build.problems[1].where, "notesProcedure");
    EXPECT_THAT(build.problems[1].message, HasSubstr("no son un documento RTF"));

    // Pointing both faulty members at the good file repairs the same source, which shows that
    // several members may share one file.
    source["notesProcedure"] = "teoria.rtf";
    source["notesResults"] = "teoria.rtf";
    const PracticeBuild good = BuildPracticeFromSource(source.dump(), SourceOptions{dir});
    ASSERT_TRUE(good.problems.empty()) << Problems(good.problems);
    // The single byte 0xED in the file comes back as í in UTF-8, so notes files are taken as
    // Windows-1252.
    EXPECT_EQ(ReadTemplate(good.bytes).tables->notesTheory, "{\\rtf1\\ansi Teoría\\par}");
}

TEST(PracticeSource, FormulasCountTheirAtoms)
{
    using Atoms = std::map<std::string, long long>;
    EXPECT_EQ(CountAtoms("H2O"), (Atoms{{"H", 2}, {"O", 1}}));
    // The number after a group multiplies everything inside it: two N, and 3 times 2 gives six O.
    EXPECT_EQ(CountAtoms("Cu(NO3)2"), (Atoms{{"Cu", 1}, {"N", 2}, {"O", 6}}));
    // Atoms from separate parts are added up: four O from the sulphate and five from the water
    // make nine.
    EXPECT_EQ(CountAtoms("CuSO4 (H2O)5"), (Atoms{{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}}));
    // A leading 5 after the dot acts like the group's trailing 5, so both spellings of the hydrate
    // count alike.
    EXPECT_EQ(CountAtoms("CuSO4·5H2O"), CountAtoms("CuSO4 (H2O)5"));
    EXPECT_EQ(CountAtoms("CH3COONa"), (Atoms{{"C", 2}, {"H", 3}, {"O", 2}, {"Na", 1}}));
    // Nothing is returned, not a partial count, for empty text, charges, unknown symbols,
    // unmatched brackets, lower-case words or an excessive count.
    for (const char* uncountable : {"", "H+", "SO4-2", "Xy2", "Cu(OH", "agua", "H2O)", "C99999999"})
        EXPECT_EQ(CountAtoms(uncountable), std::nullopt) << uncountable;
}

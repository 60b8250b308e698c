// A class's work without a window: the class list as schools export it, the draw of the
// variants and their key, the scoring of answers and the matching of submissions to
// students, the Moodle CSV, and the class data in practice files.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "practice/ClassKey.h"
#include "practice/ClassList.h"
#include "practice/ClassSections.h"
#include "practice/Grading.h"
#include "practice/PracticeFile.h"
#include "practice/SourceDefaults.h"

using namespace korvo;

namespace {

// Calls the class functions directly on bytes and structures held in memory. A small vinegar
// practice feeds the tests of the draw, the key and the practice files, while the grading tests
// use key rows and submissions built by hand, so they do not depend on what a draw gives. Readers
// report failure through an error text in their result, and the tests look for the part of it that
// tells the teacher what to mend. Damaged input is made by cutting or changing bytes that were
// first written correctly.
std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// A small practice with one unknown (the line of acetic acid in the sample) and two
// answers: the concentration, and the same in % m/v through a factor.
PracticeTables SamplePractice()
{
    PracticeTables t;
    t.title = "Vinagre";
    // NewSubstance fills in the fields that these tests do not set.
    t.components = {NewSubstance(), NewSubstance(), NewSubstance()};
    // Contents refer to a substance by this id and not by its position: the acid is the third
    // component but is named as 160.
    t.components[0].id = 1;
    t.components[0].formula = "H2O";
    t.components[1].id = 2;
    t.components[1].formula = "O2";
    t.components[2].id = 160;
    t.components[2].formula = "CH3COOH";
    CReactivos sample;
    sample.name = "Vinagre (problema)";
    sample.liquid = 1;
    CContenido water;
    water.component = 1;
    // A fixed line. A later test checks that the draw leaves its 55.2 untouched.
    water.moles = 55.2;
    CContenido acid;
    acid.component = 160;
    acid.moles = 0.0833;
    acid.unknown = UnknownRange{0.06, 0.10};
    sample.contents = {water, acid};
    t.reagents = {sample};
    // The number after the tolerance says how to read it: 1 makes the 2 a percentage of the
    // expected value, 0 makes the 0.05 an absolute margin. With 0.08 drawn, the second answer
    // expects 0.08 × 6.005 = 0.4804.
    t.answers = {{"Concentración", "mol/l", 2, 1, "Vinagre (problema)", 1, std::nullopt},
                 {"Acidez", "% m/v", 0.05, 0, "Vinagre (problema)", 6.005, std::nullopt}};
    return t;
}

ClassStudent Student(std::string id, std::string surnames, std::string name)
{
    ClassStudent s;
    s.identifier = std::move(id);
    s.surnames = std::move(surnames);
    s.name = std::move(name);
    return s;
}

} // namespace

// ---------------------------------------------------------------- the class list

TEST(ClassList, ReadsWhatSchoolsExport)
{
    struct Case {
        const char* what;
        std::string text;
        std::string header;
        std::vector<std::array<std::string, 3>> students;  // identifier, surnames, name
    };
    // Where a list has both an ID number and an e-mail address the ID is the identifier, as with
    // 1001 in the first case; the address serves when there is no ID. The header is expected back
    // as the file spells it. In a new case, a hexadecimal escape must not be followed by a letter
    // from a to f or a digit, which C++ would take as part of it.
    const std::vector<Case> cases = {
        {"Moodle, comma, UTF-8 with BOM",
         "\xEF\xBB\xBFNombre,Apellido(s),Número de ID,Dirección de correo\r\nAna,Pérez García,1001,ana@ies.es\r\n"
         "Luis,López,1002,luis@ies.es\r\n",
         "Número de ID", {{"1001", "Pérez García", "Ana"}, {"1002", "López", "Luis"}}},
        {"spreadsheet, semicolon, Windows-1252",
         "DNI;Apellidos;Nombre\n12345678Z;Mu\xF1oz;\xC1ngela\n",
         "DNI", {{"12345678Z", "Muñoz", "Ángela"}}},
        {"quoted fields with the separator, a quote and a line break; blank lines",
         "Correo,Apellidos,Nombre\n\n\"a@b.es\",\"Ruiz, \"\"el\"\" primo\",\"Eva\nMaría\"\n\n",
         "Correo", {{"a@b.es", "Ruiz, \"el\" primo", "Eva\nMaría"}}},
        {"first and second surnames in columns of their own",
         "Identificador;Primer apellido;Segundo apellido;Nombre\n7;Gil;Sanz;Marta\n8;Vidal;;Pau\n",
         "Identificador", {{"7", "Gil Sanz", "Marta"}, {"8", "Vidal", "Pau"}}},
        {"e-mail only, no surname column",
         "Email address,First name\nx@y.es,Noa\n", "Email address", {{"x@y.es", "", "Noa"}}},
        {"Moodle in Catalan",
         "Nom,Cognoms,Número ID,Adreça electrònica\nJordi,Puig Mas,2001,jordi@ins.cat\n", "Número ID",
         {{"2001", "Puig Mas", "Jordi"}}},
        {"Moodle in Galician, e-mail only",
         "Nome;Apelidos;Enderezo de correo\nUxía;Castro;uxia@ies.gal\n", "Enderezo de correo",
         {{"uxia@ies.gal", "Castro", "Uxía"}}},
        {"Moodle in Basque",
         "Izena;Abizenak;ID zenbakia;Helbide elektronikoa\nMiren;Etxeberria;3001;miren@ikastola.eus\n",
         "ID zenbakia", {{"3001", "Etxeberria", "Miren"}}},
    };
    for (const Case& c : cases) {
        const ClassList list = ReadClassList(Bytes(c.text));
        ASSERT_EQ(list.error, "") << c.what;
        EXPECT_EQ(list.identifierHeader, c.header) << c.what;
        // The loop below indexes both lists together, so a different length has to stop the test
        // here.
        ASSERT_EQ(list.students.size(), c.students.size()) << c.what;
        for (size_t i = 0; i < c.students.size(); ++i) {
            EXPECT_EQ(list.students[i].identifier, c.students[i][0]) << c.what;
            EXPECT_EQ(list.students[i].surnames, c.students[i][1]) << c.what;
            EXPECT_EQ(list.students[i].name, c.students[i][2]) << c.what;
        }
    }
}

TEST(ClassList, BadRowsAreRefusedNamingTheirLine)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"DNI;Apellidos;Nombre\n1;A;B\n;C;D\n", "línea 3: falta el identificador"},
        {"DNI;Apellidos;Nombre\n1;A;B\n2;C\n", "línea 3: la fila tiene 2 campos y hacen falta 3"},
        {"DNI;Apellidos;Nombre\n1;A;B\n1;C;D\n", "línea 3: el identificador «1» ya está en otra fila"},
        {"DNI;Apellidos;Nombre\n1;A;B\n2;;\n", "línea 3: falta el nombre"},
        {"DNI,Apellidos,Nombre\n1,\"abierto,B\n2,C,D\n", "línea 2: unas comillas abiertas no se cierran"},
        {"DNI,Apellidos,Nombre\n1,\"A\"x,B\n", "línea 2: hay texto después de unas comillas"},
        {"Apellidos;Nombre\nA;B\n", "línea 1: falta la columna del identificador"},
        {"DNI;Apellidos\n1;A\n", "línea 1: falta la columna «Nombre»"},
        {"DNI;Apellidos;Nombre\n", "no tiene ningún alumno"},
        {"", "vacío"},
        {std::string("DNI;Nombre\n1;A\0B\n", 17), "bytes nulos"},
    };
    for (const auto& [text, message] : cases) {
        const ClassList list = ReadClassList(Bytes(text));
        EXPECT_NE(list.error.find(message), std::string::npos) << text << " → " << list.error;
        // Good rows before the bad one are not returned either, so a caller cannot work with part
        // of a class.
        EXPECT_TRUE(list.students.empty());
    }
}

TEST(ClassList, NamesCompareWithoutCaseAccentsOrOrder)
{
    // Differs in case, accents, word order, the comma and a double space, and all of these must
    // drop out of the key.
    EXPECT_EQ(NameKey("Pérez García, Ana"), NameKey("ana  perez garcia"));
    EXPECT_EQ(NameKey("ÍÑIGO Núñez"), NameKey("nunez inigo"));
    // Words are not ignored, though: a second surname makes another person.
    EXPECT_NE(NameKey("Ana Pérez"), NameKey("Ana Pérez García"));
}

TEST(ClassList, CsvWritesWhatItReads)
{
    // Each field after the first could be lost or split by a careless writer: a separator, quotes,
    // a line break, outer spaces, and an empty field at the very end of the line.
    const std::vector<std::string> fields = {"plain", "a;b", "say \"hi\"", "two\nlines", " padded ", ""};
    for (char sep : {',', ';'}) {
        const CsvParse back = ParseCsv(CsvLine(fields, sep), sep);
        ASSERT_EQ(back.error, "");
        // One record, although a field contains a line break: inside quotes it does not end the
        // row.
        ASSERT_EQ(back.records.size(), 1u);
        EXPECT_EQ(back.records[0].fields, fields);
    }
}

// ---------------------------------------------------------------- variants and key

TEST(Variants, DrawsAreReproducibleInRangeAndDistinctForAClass)
{
    const UnknownRange range{0.06, 0.10};
    // Collects the draws of the class; a repeated value would leave it with fewer than 30.
    std::set<double> drawn;
    for (int i = 0; i < 30; ++i) {
        const std::string id = "alumno" + std::to_string(i) + "@ies.es";
        const double v = DrawUnknown(range, 2027, id, 0, 1);
        EXPECT_GE(v, range.min);
        EXPECT_LE(v, range.max);
        // The value depends on the arguments alone. State kept between calls would make the second
        // one differ, and then a variant could not be drawn again from its seed.
        EXPECT_EQ(v, DrawUnknown(range, 2027, id, 0, 1)) << "same seed, same student";
        drawn.insert(v);
    }
    EXPECT_EQ(drawn.size(), 30u);
    // Another seed gives the class other samples.
    EXPECT_NE(DrawUnknown(range, 2027, "alumno0@ies.es", 0, 1), DrawUnknown(range, 2028, "alumno0@ies.es", 0, 1));
    // Ranges far from the usual keep inside their bounds.
    for (const UnknownRange& r : {UnknownRange{1e-300, 3e-300}, UnknownRange{1e300, 1.5e300}, UnknownRange{5, 5.000001}}) {
        // Very small and very large amounts, and a range only a millionth wide, where overflow or
        // coarse rounding would push the value past a bound.
        const double d = DrawUnknown(r, 3, "x", 0, 0);
        EXPECT_GE(d, r.min);
        EXPECT_LE(d, r.max);
    }
    // A short decimal that reads back exactly.
    const double v = DrawUnknown(range, 1, "x", 0, 1);
    EXPECT_EQ(std::stod(ExactNumberText(v)), v);
    // Nine characters are enough for a value such as 0.0812345, so the key stays legible while
    // losing nothing.
    EXPECT_LE(ExactNumberText(v).size(), 9u) << ExactNumberText(v);
}

TEST(Variants, VariantAndKeyAgreeAndTheKeyReadsBack)
{
    const PracticeTables practice = SamplePractice();
    ASSERT_TRUE(VariantProblems(practice).empty());
    // Names already given out. VariantFileName looks here and adds to it, so the same set must
    // serve the whole class.
    std::set<std::string> used;
    std::vector<KeyRow> rows;
    std::vector<PracticeTables> variants;
    // The two students differ only in their identifier, and the semicolon in the surnames forces
    // the key to quote that field.
    for (const ClassStudent& s : {Student("1", "Pérez; García", "Ana"), Student("2", "Pérez; García", "Ana")}) {
        variants.push_back(DrawVariant(practice, s, 99, "abcdef0123456789"));
        // The row is made from the drawn variant and not from the teacher's practice, which has no
        // drawn amount yet.
        rows.push_back(MakeKeyRow(variants.back(), VariantFileName(s, used), 99));
    }
    // Two students of the same name get two files.
    EXPECT_EQ(rows[0].file, "Pérez; García Ana.krv");
    EXPECT_EQ(rows[1].file, "Pérez; García Ana (2).krv");
    const double drawn = variants[0].reagents[0].contents[1].moles;
    EXPECT_EQ(variants[0].reagents[0].contents[0].moles, 55.2) << "only the unknown line is drawn";
    ASSERT_EQ(rows[0].answers.size(), 2u);
    EXPECT_EQ(*rows[0].answers[0].expected, drawn);
    // The factor 6.005 is applied in floating point, so this allows for the last digits. The first
    // answer has a factor of 1 and is compared exactly.
    EXPECT_DOUBLE_EQ(*rows[0].answers[1].expected, drawn * 6.005);
    EXPECT_EQ(variants[0].variant->identifier, "1");

    const std::string text = WriteKey(rows, "Número de ID");
    const KeyRead key = ReadKey(Bytes(text));
    ASSERT_EQ(key.error, "");
    EXPECT_EQ(key.identifierHeader, "Número de ID");
    ASSERT_EQ(key.rows.size(), 2u);
    // The semicolon survived the trip through the CSV without splitting the row.
    EXPECT_EQ(key.rows[0].surnames, "Pérez; García");
    EXPECT_EQ(key.rows[0].practice, "abcdef0123456789");
    EXPECT_EQ(key.rows[0].seed, 99u);
    EXPECT_EQ(key.rows[0].unknowns[0].amount, drawn);
    EXPECT_EQ(*key.rows[0].answers[0].expected, drawn) << "exact, not rounded";
    // The kind of tolerance has to survive in the text as well as its number: a 2 read as absolute
    // would accept any concentration in the range.
    EXPECT_TRUE(key.rows[0].answers[0].relative);
    EXPECT_EQ(key.rows[0].answers[0].tolerance, 2);
    EXPECT_FALSE(key.rows[0].answers[1].relative);
    EXPECT_EQ(key.rows[0].answers[1].tolerance, 0.05);
    EXPECT_EQ(key.rows[0].answers[1].unit, "% m/v");
}

TEST(Variants, ProblemsThatStopTheDraw)
{
    PracticeTables none = SamplePractice();
    none.reagents[0].contents[1].unknown.reset();
    // Every problem is listed in one go instead of stopping at the first, so the teacher can mend
    // them together.
    EXPECT_EQ(VariantProblems(none).size(), 3u) << "no unknown, and two answers that name none";
    PracticeTables reversed = SamplePractice();
    reversed.reagents[0].contents[1].unknown = UnknownRange{0.1, 0.06};
    // Only the range is at fault. The answers still name a sample with an unknown and add no
    // problems of their own.
    ASSERT_EQ(VariantProblems(reversed).size(), 1u);
    EXPECT_NE(VariantProblems(reversed)[0].find("intervalo"), std::string::npos);
}

TEST(Variants, KeySeedsReadAsWholeNumbers)
{
    // A seed is read exactly to 64 bits, and a value no seed can be reads as 0 rather than
    // as whatever converting it would give.
    const struct {
        const char* text;
        uint64_t seed;
    } cases[] = {
        {"99", 99u},
        {"18446744073709551615", 18446744073709551615u},
        {"9007199254740993", 9007199254740993u},  // 2^53 + 1: not a double
        {" 1.5E+08 ", 150000000u},                // as a spreadsheet shows a large number
        {"-1", 0u},
        {"1e30", 0u},
        {"mucho", 0u},
    };
    for (const auto& c : cases) {
        // A minimal key that is valid except for the seed under test, in the fifth column.
        const std::string text = std::string("Id;Apellidos;Nombre;Práctica;Semilla;Esperado: X;Unidad: X;Tolerancia: X\n"
                                             "1;A;B;p;") + c.text + ";0.1;mol/l;2 %\n";
        const KeyRead key = ReadKey(Bytes(text));
        // A seed that does not read is no error, since the expected values are in the row and
        // grading can go on without it.
        ASSERT_EQ(key.error, "") << c.text;
        ASSERT_EQ(key.rows.size(), 1u);
        EXPECT_EQ(key.rows[0].seed, c.seed) << c.text;
    }
}

TEST(Variants, KeysThatDoNotRead)
{
    // In turn: no surname column, an expected value without its unit and tolerance columns, an
    // expected value that is no number, and a tolerance that is no number. Unlike a bad seed,
    // these leave nothing to grade with.
    for (const std::string& text : {std::string("Identificador;Nombre\n1;A\n"),
                                    std::string("Id;Apellidos;Nombre;Práctica;Esperado: X\n1;A;B;p;0.1\n"),
                                    std::string("Id;Apellidos;Nombre;Práctica;Esperado: X;Unidad: X;Tolerancia: X\n"
                                                "1;A;B;p;abc;mol/l;2 %\n"),
                                    std::string("Id;Apellidos;Nombre;Práctica;Esperado: X;Unidad: X;Tolerancia: X\n"
                                                "1;A;B;p;0.1;mol/l;mucho\n")})
        EXPECT_NE(ReadKey(Bytes(text)).error, "") << text;
}

// ---------------------------------------------------------------- grading

namespace {

// A key row with the expected values fixed by hand: 0.0800 within 2 % and 0.4804 (0.0800 × 6.005)
// within 0.05. The practice "p1" matches the default of the submissions below, and the unknowns
// stay empty unless a test sets them.
KeyRow Row(std::string id, std::string surnames, std::string name)
{
    KeyRow r;
    r.identifier = std::move(id);
    r.surnames = std::move(surnames);
    r.name = std::move(name);
    r.practice = "p1";
    r.answers = {{"Concentración", 0.0800, "mol/l", 2, true}, {"Acidez", 0.4804, "% m/v", 0.05, false}};
    return r;
}

StudentWork Work(std::string student, std::vector<GivenAnswer> answers)
{
    return StudentWork{std::move(student), std::move(answers)};
}

} // namespace

TEST(Grading, EachAnswerAgainstTheStudentsOwnValue)
{
    struct Case {
        const char* what;
        GivenAnswer given;
        AnswerVerdict verdict;
    };
    // Expected 0.0800 mol/l ± 2 %: from 0.0784 to 0.0816.
    const Case cases[] = {
        {"right", {"Concentración", "0.0800", "mol/l"}, AnswerVerdict::Right},
        {"decimal comma, unit in capitals", {"Concentración", " 0,0812 ", "mol/L"}, AnswerVerdict::Right},
        {"at the bound", {"Concentración", "0.0816", "mol/l"}, AnswerVerdict::Right},
        {"just outside", {"Concentración", "0.08161", "mol/l"}, AnswerVerdict::Outside},
        {"just outside below", {"Concentración", "0.07839", "mol/l"}, AnswerVerdict::Outside},
        {"wrong unit", {"Concentración", "0.0800", "g/l"}, AnswerVerdict::WrongUnit},
        {"not a number", {"Concentración", "ochenta", "mol/l"}, AnswerVerdict::NotANumber},
        {"empty", {"Concentración", "  ", "mol/l"}, AnswerVerdict::Missing},
        {"another answer only", {"Otra", "1", "mol/l"}, AnswerVerdict::Missing},
    };
    const KeyRow row = Row("1", "A", "B");
    for (const Case& c : cases) {
        // The second answer stays right throughout, 0.48 being 0.0004 from 0.4804, so a change in
        // the grade comes only from the case under test.
        const StudentGrade g = GradeAnswers(row, Work("B A", {c.given, {"Acidez", "0.48", "%m/v"}}));
        ASSERT_EQ(g.answers.size(), 2u);
        EXPECT_EQ(g.answers[0].verdict, c.verdict) << c.what;
        EXPECT_EQ(g.answers[1].verdict, AnswerVerdict::Right) << "absolute ±0.05, unit without its space";
        // Each of the two answers is worth half of 10, whatever the reason the first one failed.
        EXPECT_DOUBLE_EQ(g.grade, c.verdict == AnswerVerdict::Right ? 10 : 5) << c.what;
    }
    // One answer outside and one never given: none of two, a 0. This student did hand in work, so
    // it is a real zero and not an empty grade.
    const StudentGrade g = GradeAnswers(row, Work("B A", {{"Concentración", "0.09", "mol/l"}}));
    EXPECT_EQ(g.Feedback(), "Concentración: fuera de la tolerancia. Acidez: sin respuesta.");
    EXPECT_EQ(g.grade, 0);
}

TEST(Grading, SubmissionsAreMatchedAndNoneIsDroppedSilently)
{
    KeyRead key;
    key.identifierHeader = "Dirección de correo";
    key.rows = {Row("ana@ies.es", "Pérez", "Ana"), Row("luis@ies.es", "López", "Luis"),
                Row("eva@ies.es", "Ruiz", "Eva"), Row("noa@ies.es", "Gil", "Noa")};
    const std::vector<GivenAnswer> right = {{"Concentración", "0.0801", "mol/l"}, {"Acidez", "0.48", "% m/v"}};
    // 0.6 is 0.1196 away from 0.4804, beyond the 0.05 allowed, so only the concentration counts
    // and the grade is 5.
    const std::vector<GivenAnswer> half = {{"Concentración", "0.0801", "mol/l"}, {"Acidez", "0.6", "% m/v"}};
    // The names in the variant are left blank, so a match by name can come only from what the
    // student typed.
    auto variant = [](std::string id, std::string practice = "p1") {
        return StudentVariant{std::move(id), "", "", std::move(practice)};
    };
    // The checks below name submissions by their position here, from 0 to 9. Insert new ones at
    // the end or renumber the checks.
    std::vector<Submission> subs = {
        {"ana.krs1", "", variant("ana@ies.es"), Work("Ana Pérez", right)},
        {"luis.krs1", "", variant("luis@ies.es"), Work("Luis López", half)},
        // The teacher changed Eva's address in the list: matched by the name she typed.
        {"eva.krs1", "", variant("eva.ruiz@old.es"), Work("eva ruiz", right)},
        {"noa-1.krs1", "", variant("noa@ies.es"), Work("Noa Gil", right)},
        {"noa-2.krs1", "", variant("noa@ies.es"), Work("Noa Gil", half)},
        {"nadie.krs1", "", variant("x@ies.es"), Work("Nadie", right)},
        {"roto.krs1", "el archivo está dañado: …", std::nullopt, {}},
        {"otra.krs1", "", variant("ana@ies.es", "p2"), Work("Ana Pérez", right)},
        {"plantilla.krs1", "", std::nullopt, Work("Ana Pérez", right)},
        // Luis's file, but drawn with another seed than the key's.
        {"luis-otra-semilla.krs1", "", variant("luis@ies.es"), Work("Luis López", right), {{"Vinagre", 0.0712}}},
    };
    // The drawn amounts are compared between key and file. Luis's first file agrees with the key
    // at 0.0800 and is graded; his last has 0.0712 and is rejected, though its identifier and
    // practice are right.
    key.rows[1].unknowns = {{"Vinagre", 0.0800}};
    subs[1].unknowns = {{"Vinagre", 0.0800}};
    const ClassGrading grading = GradeClass(key, subs);
    // One entry for each row of the key, in its order, with or without a submission.
    ASSERT_EQ(grading.students.size(), 4u);
    ASSERT_TRUE(grading.students[0].grade);
    EXPECT_EQ(grading.students[0].grade->grade, 10);
    EXPECT_EQ(grading.students[1].grade->grade, 5);
    ASSERT_TRUE(grading.students[2].grade);
    // Flagged, so that the teacher can see that the identifier did not match and the typed name
    // decided.
    EXPECT_TRUE(grading.students[2].matchedByName);
    EXPECT_FALSE(grading.students[3].grade) << "two submissions: the teacher decides";
    ASSERT_EQ(grading.Duplicates().size(), 1u);
    // Positions 3 and 4, Noa's two files. Both are kept in the result, although one would have
    // earned more than the other.
    EXPECT_EQ(grading.Duplicates()[0]->submissions, (std::vector<size_t>{3, 4}));
    // Nadie has a sound file of the right practice, but neither the identifier nor the name is in
    // the key. That is kept apart from files rejected for what they contain.
    EXPECT_EQ(grading.unmatched, std::vector<size_t>{5});
    ASSERT_EQ(grading.rejected.size(), 4u);
    EXPECT_EQ(grading.rejected[0].submission, 6u);
    // Carries Ana's identifier but practice p2. It is rejected before it can count as a second
    // submission of hers, so she keeps her 10.
    EXPECT_EQ(grading.rejected[1].reason, "es de otra práctica.");
    // The plain template was never drawn for anyone. The typed name is Ana's, and that alone is
    // not enough to accept it.
    EXPECT_NE(grading.rejected[2].reason.find("no se preparó"), std::string::npos);
    EXPECT_EQ(grading.rejected[3].submission, 9u);
    EXPECT_NE(grading.rejected[3].reason.find("otra semilla"), std::string::npos);
    EXPECT_EQ(grading.students[1].submissions, std::vector<size_t>{1}) << "not a duplicate of the right one";

    // Moodle: the list's identifier column, one grade column, feedback; every student of the
    // list and no one else; a student without a single submission has an empty grade.
    EXPECT_EQ(MoodleGradesCsv(grading, key.identifierHeader),
              "Dirección de correo,Calificación,Comentarios\r\n"
              "ana@ies.es,10,Concentración: correcta. Acidez: correcta.\r\n"
              "luis@ies.es,5,Concentración: correcta. Acidez: fuera de la tolerancia.\r\n"
              "eva@ies.es,10,Concentración: correcta. Acidez: correcta.\r\n"
              "noa@ies.es,,\r\n");
}

TEST(Grading, UnitsAsPeopleWriteThem)
{
    // Case, spaces, parentheses and the dot between units do not count.
    for (const auto& [a, b] : {std::pair{"mol/l", "mol/L"}, {"% (m/v)", "%m/v"}, {"g/100 ml", "g/100mL"},
                               {"mol·l-1", "mol l-1"}})
        EXPECT_TRUE(SameUnit(a, b)) << a << " " << b;
    // The whole unit is compared. "mol/l" is contained in "mmol/l", and a match on part of the
    // text would forgive an error of a thousand.
    for (const auto& [a, b] : {std::pair{"mol/l", "mmol/l"}, {"g/l", "mg/l"}, {"% m/v", "% m/m"}})
        EXPECT_FALSE(SameUnit(a, b)) << a << " " << b;
}

TEST(Grading, GradesAsMoodleReadsThem)
{
    EXPECT_EQ(GradeText(10), "10");
    EXPECT_EQ(GradeText(0), "0");
    // 6.666… is rounded to two decimals, with a point and not a comma. Zeros at the end are
    // dropped, as the other cases show.
    EXPECT_EQ(GradeText(20.0 / 3), "6.67");
    EXPECT_EQ(GradeText(7.5), "7.5");
}

// ---------------------------------------------------------------- in files

TEST(ClassFiles, TheClassDataTravelsInTheTemplateAndOnlyWhenThere)
{
    PracticeTables practice = SamplePractice();
    practice.variant = StudentVariant{"ana@ies.es", "Pérez", "Ana", "abc"};
    // Written and parsed in memory, without going through a file.
    const PracticeParseResult back = ParseTemplateRaw(WriteTemplate(practice));
    ASSERT_TRUE(back.tables) << back.error;
    EXPECT_EQ(back.tables->answers, practice.answers);
    EXPECT_EQ(back.tables->variant, practice.variant);
    EXPECT_EQ(back.tables->reagents[0].contents[1].unknown, practice.reagents[0].contents[1].unknown);
    // The mark returns only on the line that had it, so the section keeps the line's position and
    // not just the reagent's.
    EXPECT_FALSE(back.tables->reagents[0].contents[0].unknown);

    // Without class data the file is the one an older laboratory writes.
    PracticeTables plain = SamplePractice();
    plain.answers.clear();
    // Both the answers and the unknown have to go, since either of them is class data. The sample
    // practice sets no variant.
    plain.reagents[0].contents[1].unknown.reset();
    const std::vector<uint8_t> bytes = WriteTemplate(plain);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.find("korvo-ext"), std::string::npos);
}

TEST(ClassFiles, ADamagedSectionRefusesTheFile)
{
    PracticeTables practice = SamplePractice();
    std::vector<uint8_t> bytes = WriteTemplate(practice);
    // The first unknown names reagent 0, line 1: point it at a line that does not exist.
    const std::string text(bytes.begin(), bytes.end());
    const size_t tag = text.find(kClassPracticeTag);
    // The offsets below are counted from the tag, so a missing one has to stop the test before
    // bytes are overwritten.
    ASSERT_NE(tag, std::string::npos);
    const size_t payload = tag + kClassPracticeTag.size() + 4;  // after the tag, the length
    bytes[payload + 4 + 4] = 7;  // count (u32), reagent (u32), then the line
    const PracticeParseResult back = ParseTemplateRaw(bytes);
    // The whole practice is refused, not loaded without its class data, which would let a variant
    // pass for an ordinary practice.
    EXPECT_FALSE(back.tables);
    EXPECT_NE(back.error.find("línea de reactivo que no existe"), std::string::npos) << back.error;
}

TEST(ClassFiles, StudentWorkReadsBack)
{
    // Answers travel as the text typed: the decimal comma stays and an empty value is kept.
    // Reading them as numbers is left to grading.
    const StudentWork work{"Ana Pérez", {{"Concentración", "0,0812", "mol/l"}, {"Acidez", "", "% m/v"}}};
    ByteWriter w;
    WriteStudentWork(w, work);
    ByteReader r(w.Bytes());
    StudentWork back;
    ReadStudentWork(r, back);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(back, work);
    ByteWriter empty;
    WriteStudentWork(empty, StudentWork{});
    // Work with no name and no answers takes no bytes at all.
    EXPECT_EQ(empty.Size(), 0u);
    // Cut short: nothing half-read.
    std::vector<uint8_t> cut = w.Bytes();
    // Takes the end off the last answer, after a complete one has already been read.
    cut.resize(cut.size() - 3);
    ByteReader rc(cut);
    // Reads into the object that still holds the full work from before, so the last check proves
    // that a failed read clears it and does not leave old or partial answers.
    ReadStudentWork(rc, back);
    EXPECT_FALSE(rc.Ok());
    EXPECT_TRUE(back.Empty());
}

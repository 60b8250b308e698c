// korvo-practice variants and grade as a teacher runs them: a class list in, a practice
// per student and the key out; a folder (or a ZIP) of submissions in, Moodle's grades and
// the class PDF out, every file that was not graded named.
#include <gtest/gtest.h>

#include <minizip/zip.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "practice/ClassKey.h"
#include "practice/ClassSections.h"
#include "practice/FileIO.h"
#include "practice/PracticeFile.h"
#include "practice/SavedBench.h"
#include "practice/ToolRunner.h"

using namespace korvo;
using korvo::testing::RunTool;
using korvo::testing::Slurp;
namespace fs = std::filesystem;

namespace {

// Runs the command-line tool in a scratch folder and judges it by its exit status, its messages
// and the files it leaves. The fixture first writes a practice with an unknown sample and a list
// of seven students. The tests draw variants from them, and the grading test turns variants into
// saved benches with typed answers, then gives those back to the tool with the key of the same
// draw. The variants must therefore exist before a submission is built, since the expected values
// are read from the variant files themselves.
void Write(const fs::path& p, std::string_view text)
{
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the tool reads it.
    std::ofstream(p, std::ios::binary) << text;
}

// A saved bench with no equipment: the practice of a variant and what the student typed.
class EmptyBench : public SavedBenchSource {
public:
    explicit EmptyBench(StudentWork work) : work_(std::move(work)) {}
    // With a count of zero no index is valid, so the two methods below have nothing to give.
    uint32_t PieceCount() const override { return 0; }
    int32_t PieceTypeCode(uint32_t) const override { return 0; }
    void WritePieceRecord(ByteWriter&, uint32_t) const override {}
    // Stores the serialised work under the student work tag, the one part of the bench that
    // differs from an untouched variant.
    void WriteExtensions(ExtensionBlock& block) const override
    {
        ByteWriter w;
        WriteStudentWork(w, work_);
        block.Set(std::string(kStudentWorkTag), w.Take());
    }

private:
    StudentWork work_;
};

// GoogleTest builds a new fixture for each test, so a test may change practice or add files to dir
// without affecting the others.
class ClassTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folder.
        dir = fs::path(::testing::TempDir()) /
              ("korvo-class-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left, since several
        // tests check that a file does not exist.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The example practice, with its sample made an unknown and two answers.
        // As the file stores it: references are the substances' identifiers.
        const FileBytes file = ReadWholeFile(fs::path(KORVO_EXAMPLES_OUT) / "titulacion-acido-acetico.krv", 1 << 20);
        ASSERT_EQ(file.status, FileBytes::Status::Ok) << file.error;
        // value() throws when the parse gave no tables, which fails the test here rather than
        // later on an empty practice.
        practice = ParseTemplateRaw(file.bytes).tables.value();
        for (CReactivos& r : practice.reagents)
            if (r.name.find("problema") != std::string::npos) {
                // Keeps the reagent's name because the answers below refer to their sample by
                // name. Only the last line of its contents becomes unknown.
                sample = r.name;
                r.contents.back().unknown = UnknownRange{0.06, 0.10};
            }
        // Without a matching reagent the answers would name no sample. A fatal failure in SetUp
        // also keeps the test body from running.
        ASSERT_FALSE(sample.empty());
        // Both answers accept 2 % either way, and the last number multiplies the drawn amount. A
        // draw of 0.08 gives 0.08 mol/l and 0.08 × 6.005 = 0.4804 g/100 ml.
        practice.answers = {{"Concentración", "mol/l", 2, 1, sample, 1, std::nullopt},
                            {"Acidez", "g/100 ml", 2, 1, sample, 6.005, std::nullopt}};
        WriteBytes(dir / "vinagre.krv", WriteTemplate(practice));
        // Windows-1252 and semicolons, as a spreadsheet in Spanish saves it.
        Write(dir / "lista.csv",
              "DNI;Apellidos;Nombre\r\n"
              "1001;Pérez García;Ana\r\n1002;López;Luis\r\n1003;Ruiz;Eva\r\n1004;Gil;Noa\r\n"
              "1005;Vidal;Pau\r\n1006;Sanz;Marta\r\n1007;Núñez;Íñigo\r\n");
        std::string list = Slurp(dir / "lista.csv");
        // The list was written as UTF-8 just above. It is replaced by the converted text, in which
        // é is the single byte E9 instead of two.
        Write(dir / "lista.csv", Utf8ToCp1252Text(list));
    }
    void TearDown() override { fs::remove_all(dir); }

    // Walks the bytes and swaps each two-byte letter of the map for its one-byte code, copying the
    // rest as they are: "Núñez" goes from seven bytes to five. A letter missing from the map would
    // stay in UTF-8, so a new name in the list may need a new entry.
    static std::string Utf8ToCp1252Text(const std::string& s)
    {
        // Only the letters this list uses.
        std::string out;
        static const std::map<std::string, char> letters = {{"é", '\xE9'}, {"í", '\xED'}, {"Í", '\xCD'},
                                                            {"ñ", '\xF1'}, {"ú", '\xFA'}, {"ó", '\xF3'}};
        for (size_t i = 0; i < s.size();) {
            bool done = false;
            for (const auto& [u, c] : letters)
                if (s.compare(i, u.size(), u) == 0) {
                    out.push_back(c);
                    i += u.size();
                    done = true;
                    break;
                }
            if (!done)
                out.push_back(s[i++]);
        }
        return out;
    }
    // A failed assertion returns from this helper only and the calling test goes on, with the
    // failure recorded.
    static void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes)
    {
        ASSERT_EQ(WriteFileReplacing(p, bytes), std::nullopt);
    }
    // The variant of file `name` handed in as a bench with `answers` typed.
    std::vector<uint8_t> Submission(const fs::path& variant, const std::vector<GivenAnswer>& answers,
                                    const std::string& student)
    {
        PracticeLoad load = LoadTemplateFile(variant);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return one.
        EXPECT_EQ(load.status, PracticeLoad::Status::Loaded) << load.error;
        // The variant's own tables go into the bench, so the submission carries that student's
        // sample along with the answers.
        return WriteSavedBench(*load.tables, EmptyBench(StudentWork{student, answers}));
    }
    // The right value of the first answer, the concentration, worked out from the variant file and
    // not from the key. Callers multiply it by 6.005 for the acidity.
    double Expected(const fs::path& variant)
    {
        PracticeLoad load = LoadTemplateFile(variant);
        return *ExpectedValue(*load.tables, load.tables->answers.at(0));
    }
    // Types a value as a student would, with five significant digits: 0.08123456 becomes
    // "0.081235". The rounding is at most 0.005 %, too little to move the 1.5 % and 2.5 % errors
    // used below across the 2 % tolerance.
    static std::string Number(double v)
    {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.5g", v);
        return buf;
    }

    fs::path dir;
    // The teacher's practice before any draw. Tests that need another one alter a copy.
    PracticeTables practice;
    std::string sample;
};

// The name goes into the archive exactly as given, even one with "..", which the grading test
// relies on. Each entry must be opened, written and closed before the next.
void AddToZip(zipFile zip, const std::string& name, const std::vector<uint8_t>& bytes)
{
    zip_fileinfo info{};
    ASSERT_EQ(zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6), ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zip, bytes.data(), unsigned(bytes.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
}

} // namespace

TEST_F(ClassTool, VariantsAreReproducibleAndTheKeyMatchesTheFiles)
{
    const auto run = RunTool(dir, "variants vinagre.krv --class lista.csv --seed 42 -o var");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("7 variantes"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("semilla 42"), std::string::npos);
    // Two more runs into other folders, one with the same seed and one with the next, to compare
    // with the first file by file.
    ASSERT_EQ(RunTool(dir, "variants vinagre.krv --class lista.csv --seed 42 -o otra").status, 0);
    ASSERT_EQ(RunTool(dir, "variants vinagre.krv --class lista.csv --seed 43 -o distinta").status, 0);

    const std::string keyText = Slurp(dir / "var/clave.csv");
    const KeyRead key = ReadKey(std::vector<uint8_t>(keyText.begin(), keyText.end()));
    ASSERT_EQ(key.error, "");
    EXPECT_EQ(key.identifierHeader, "DNI");
    ASSERT_EQ(key.rows.size(), 7u);
    EXPECT_EQ(key.rows[0].file, "Pérez García Ana.krv") << "named after the student, in UTF-8";
    EXPECT_EQ(key.rows[6].name, "Íñigo") << "the list was read as Windows-1252";
    std::set<double> amounts;
    for (const KeyRow& row : key.rows) {
        // The key holds file names in UTF-8, so they are converted explicitly and not through the
        // platform's own encoding.
        const fs::path file = dir / "var" / fs::u8path(row.file);
        ASSERT_TRUE(fs::exists(file)) << row.file;
        EXPECT_EQ(Slurp(file), Slurp(dir / "otra" / fs::u8path(row.file))) << "same seed, same file";
        EXPECT_NE(Slurp(file), Slurp(dir / "distinta" / fs::u8path(row.file))) << "another seed, another sample";
        PracticeLoad load = LoadTemplateFile(file);
        ASSERT_EQ(load.status, PracticeLoad::Status::Loaded);
        // Read from the student's file, so that the checks below compare two separate outputs of
        // the tool: the variant and its key.
        const double drawn = *UnknownAmount(*load.tables, sample);
        EXPECT_GE(drawn, 0.06);
        EXPECT_LE(drawn, 0.10);
        // Exact equality on purpose: the amount passes through the key's text and must come back
        // as the same double.
        EXPECT_EQ(row.unknowns.at(0).amount, drawn);
        EXPECT_EQ(*row.answers.at(0).expected, drawn);
        EXPECT_DOUBLE_EQ(*row.answers.at(1).expected, drawn * 6.005);
        EXPECT_EQ(load.tables->variant->identifier, row.identifier);
        amounts.insert(drawn);
    }
    // A set drops repeats, so seven entries mean that no two students share a sample.
    EXPECT_EQ(amounts.size(), 7u);
    // The student's file opens in the laboratory as any practice: same tables, only the sample differs.
    EXPECT_EQ(LoadTemplateFile(dir / "var" / fs::u8path(key.rows[0].file)).tables->reagents.size(),
              practice.reagents.size());
}

TEST_F(ClassTool, ABadClassListWritesNothing)
{
    Write(dir / "mala.csv", "DNI;Apellidos;Nombre\n1;A;B\n2;;\n3;C;D\n");
    const auto run = RunTool(dir, "variants vinagre.krv --class mala.csv -o var");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("mala.csv: línea 3: falta el nombre del alumno."), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("No se escribió nada."), std::string::npos);
    // The first row was good, yet not even the folder exists: the whole list is checked before
    // anything is written.
    EXPECT_FALSE(fs::exists(dir / "var"));
    // A practice without unknowns cannot be varied.
    PracticeTables plain = practice;
    for (CReactivos& r : plain.reagents)
        for (CContenido& c : r.contents)
            c.unknown.reset();
    WriteBytes(dir / "fija.krv", WriteTemplate(plain));
    const auto fixed = RunTool(dir, "variants fija.krv --class lista.csv -o var");
    EXPECT_EQ(fixed.status, 1);
    EXPECT_NE(fixed.err.find("no tiene ninguna muestra problema"), std::string::npos) << fixed.err;
    EXPECT_FALSE(fs::exists(dir / "var"));
    // A seed that cannot be used ends with status 2, unlike the status 1 of the bad data above.
    EXPECT_EQ(RunTool(dir, "variants vinagre.krv --class lista.csv --seed -3 -o var").status, 2);
}

TEST_F(ClassTool, GradesATableOfSubmissions)
{
    ASSERT_EQ(RunTool(dir, "variants vinagre.krv --class lista.csv --seed 5 -o var").status, 0);
    // Another class of the same practice (Zoe is in no list of this one), and another practice.
    Write(dir / "otra-clase.csv", "DNI;Apellidos;Nombre\n2001;Ortiz;Zoe\n");
    ASSERT_EQ(RunTool(dir, "variants vinagre.krv --class otra-clase.csv --seed 5 -o var-otra").status, 0);
    PracticeTables other = practice;
    // A different title is enough for the grader to tell its variants from those of the first
    // practice.
    other.title = "Otra práctica";
    WriteBytes(dir / "otra.krv", WriteTemplate(other));
    ASSERT_EQ(RunTool(dir, "variants otra.krv --class lista.csv --seed 5 -o var-practica").status, 0);

    const fs::path v = dir / "var";
    // Answers worked out from the student's own variant. The factor scales both values, while the
    // unit replaces only that of the concentration.
    auto answers = [&](const char* file, double factor, const char* unit = "mol/l") {
        const double c = Expected(v / fs::u8path(file)) * factor;
        return std::vector<GivenAnswer>{{"Concentración", Number(c), unit}, {"Acidez", Number(c * 6.005), "g/100 ml"}};
    };
    const fs::path in = dir / "entregas";
    fs::create_directories(in / "Moodle" / "Eva Ruiz_3_assignsubmission_file_");
    WriteBytes(in / "Pérez García Ana.krs1", Submission(v / "Pérez García Ana.krv", answers("Pérez García Ana.krv", 1), "Ana Pérez"));
    WriteBytes(in / "López Luis.krs1", Submission(v / "López Luis.krv", answers("López Luis.krv", 1.015), "Luis López"));
    // In a subfolder, as Moodle's download unpacks it; her concentration 2.5 % high.
    std::vector<GivenAnswer> eva = answers("Ruiz Eva.krv", 1);
    // Only the concentration is off, beyond the 2 % allowed, so she gets one answer of two and a
    // 5. Luis, at 1.5 %, keeps his 10.
    eva[0].value = Number(Expected(v / "Ruiz Eva.krv") * 1.025);
    WriteBytes(in / "Moodle" / "Eva Ruiz_3_assignsubmission_file_" / "Ruiz Eva.krs1", Submission(v / "Ruiz Eva.krv", eva, "Eva Ruiz"));
    WriteBytes(in / "Gil Noa.krs1", Submission(v / "Gil Noa.krv", answers("Gil Noa.krv", 1, "g/l"), "Noa Gil"));
    std::vector<GivenAnswer> pau = answers("Vidal Pau.krv", 1);
    // The acidity is missing altogether, not typed wrong. It still counts as one of the two
    // answers, hence a 5.
    pau.pop_back();
    WriteBytes(in / "Vidal Pau.krs1", Submission(v / "Vidal Pau.krv", pau, "Pau Vidal"));
    WriteBytes(in / "Sanz Marta.krs1", Submission(v / "Sanz Marta.krv", answers("Sanz Marta.krv", 1), "Marta Sanz"));
    // The two files hold the same work, and still neither is chosen: the student is reported and
    // left without a grade.
    WriteBytes(in / "Sanz Marta (2).krs1", Submission(v / "Sanz Marta.krv", answers("Sanz Marta.krv", 1), "Marta Sanz"));
    WriteBytes(in / "Ortiz Zoe.krs1", Submission(dir / "var-otra" / "Ortiz Zoe.krv", answers("Núñez Íñigo.krv", 1), "Zoe Ortiz"));
    WriteBytes(in / "Núñez Íñigo.krs1",
               Submission(dir / "var-practica" / "Núñez Íñigo.krv", answers("Núñez Íñigo.krv", 1), "Íñigo Núñez"));
    std::vector<uint8_t> cut = Submission(v / "Núñez Íñigo.krv", answers("Núñez Íñigo.krv", 1), "Íñigo");
    // Half a file has a valid beginning, so the damage shows only on reading further.
    cut.resize(cut.size() / 2);
    WriteBytes(in / "cortado.krs1", cut);
    Write(in / "apuntes.txt", "no es una entrega");
    // Has the extension of a submission but leads to a device that never ends. Reading through the
    // link would not finish.
    fs::create_symlink("/dev/zero", in / "cero.krs1");
    // Keeps the bytes of the real files, both to prove that grading leaves them alone and to fill
    // the ZIP later. is_regular_file follows links, hence the separate is_symlink test.
    std::map<fs::path, std::string> before;
    for (const auto& e : fs::recursive_directory_iterator(in))
        if (e.is_regular_file() && !e.is_symlink())
            before[e.path()] = Slurp(e.path());

    const auto run = RunTool(dir, "grade entregas --key var/clave.csv -o notas.csv --report informe.pdf");
    // Status 1 does not mean that nothing was done: the grades and the report are still written
    // and checked below.
    EXPECT_EQ(run.status, 1) << "some files were not graded";
    // Compared whole, so the order of the key and the line ends count too. Marta and Íñigo have an
    // empty grade, not a zero, because nothing of theirs was graded.
    EXPECT_EQ(Slurp(dir / "notas.csv"),
              "DNI,Calificación,Comentarios\r\n"
              "1001,10,Concentración: correcta. Acidez: correcta.\r\n"
              "1002,10,Concentración: correcta. Acidez: correcta.\r\n"
              "1003,5,Concentración: fuera de la tolerancia. Acidez: correcta.\r\n"
              "1004,5,Concentración: unidad incorrecta. Acidez: correcta.\r\n"
              "1005,5,Concentración: correcta. Acidez: sin respuesta.\r\n"
              "1006,,\r\n"
              "1007,,\r\n");
    for (const char* named : {"cortado.krs1: el archivo está dañado", "Núñez Íñigo.krs1: es de otra práctica.",
                              "Ortiz Zoe.krs1: no corresponde a ningún alumno de la clave (2001",
                              "Marta Sanz (1006) tiene varias entregas: «Sanz Marta (2).krs1», «Sanz Marta.krs1»",
                              "cero.krs1: es un enlace", "apuntes.txt: no es una entrega"})
        EXPECT_NE(run.err.find(named), std::string::npos) << named << "\n" << run.err;
    EXPECT_NE(run.out.find("Íñigo Núñez (1007): sin entrega."), std::string::npos) << run.out;
    // Five graded, Íñigo without a submission and Marta with two make the seven students. Her pair
    // counts as one problem beside the five files named above.
    EXPECT_NE(run.out.find("5 calificados, 1 sin entrega, 6 problemas"), std::string::npos) << run.out;
    for (const auto& [path, bytes] : before)
        EXPECT_EQ(Slurp(path), bytes) << "a submission was changed: " << path;

    // The class PDF: the table, the histograms, each graded student's own page.
    ASSERT_TRUE(fs::exists(dir / "informe.pdf"));
    // Needs pdftotext on the machine that runs the tests. The quotes keep the paths whole in the
    // shell.
    ASSERT_EQ(std::system(("pdftotext -layout '" + (dir / "informe.pdf").string() + "' '" + (dir / "informe.txt").string() + "'").c_str()), 0);
    const std::string pdf = Slurp(dir / "informe.txt");
    for (const char* text : {"Calificaciones: Titulación de un ácido débil", "Alumnos", "Luis López", "Íñigo Núñez",
                             "sin entrega", "varias entregas", "Resultados: Concentración", "Entregas sin calificar",
                             "es de otra práctica", "Alumno: Luis López", "Respuestas", "(sin respuesta)"})
        EXPECT_NE(pdf.find(text), std::string::npos) << text;

    // The same submissions as the ZIP a Moodle assignment downloads: the same grades.
    zipFile zip = zipOpen64((dir / "entregas.zip").c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& [path, bytes] : before)
        AddToZip(zip, fs::relative(path, in).string(), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    // A name that climbs out of the archive. Unpacked in a folder inside dir, it would land beside
    // dir, which is where the last check looks.
    AddToZip(zip, "../../fuera.krs1", cut);
    // Closing writes the archive's directory of entries, so it has to come before the tool opens
    // the file.
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
    const std::string folderGrades = Slurp(dir / "notas.csv");
    const auto zipped = RunTool(dir, "grade entregas.zip --key var/clave.csv -o notas-zip.csv");
    EXPECT_EQ(zipped.status, 1);
    // The folder's link is not in the ZIP, and neither it nor the extra damaged entry alters a
    // grade.
    EXPECT_EQ(Slurp(dir / "notas-zip.csv"), folderGrades);
    EXPECT_NE(zipped.err.find("entregas.zip/../../fuera.krs1: el archivo está dañado"), std::string::npos) << zipped.err;
    EXPECT_FALSE(fs::exists(dir.parent_path() / "fuera.krs1"));
}

TEST_F(ClassTool, GradeRefusesWhatIsNoKey)
{
    // A readable CSV with an identifier and a name but no surnames, so the refusal is about its
    // columns and not its format.
    Write(dir / "clave.csv", "DNI;Nombre\n1;A\n");
    fs::create_directories(dir / "entregas");
    const auto run = RunTool(dir, "grade entregas --key clave.csv -o notas.csv");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("clave.csv: línea 1: falta la columna «Apellidos»"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir / "notas.csv"));
    Write(dir / "entregas.zip", "PK esto no es un zip");
    // This command gives no key, and the status expected is 2 instead of the 1 for a key that does
    // not read.
    EXPECT_EQ(RunTool(dir, "grade entregas.zip -o notas.csv").status, 2);
}

// Grading a class of 30 with the class PDF, as `korvo-practice grade … --report` does: 30
// submissions of the example practice (each a bench of eight filled pieces, its answers
// and a notebook of 40 entries) read, matched, scored, written as Moodle's CSV and laid
// out as a PDF with every student's report page. The target is under 2 s.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "ClassCommands.h"
#include "bench/AssortedBench.h"
#include "practice/ClassKey.h"
#include "practice/FileIO.h"
#include "practice/PracticeFile.h"

using namespace korvo;
namespace fs = std::filesystem;

namespace {

// Builds the whole class on disk in its constructor and deletes it in its destructor. The flag
// `ready` is set only after the key is written, so any early return leaves it false and the
// benchmark reports an error instead of timing a partial class.
struct Fixture {
    fs::path folder;
    bool ready = false;

    Fixture()
    {
        test::EnsureGuiApp();
        // The process id keeps simultaneous runs apart; the folder is emptied first in case an
        // earlier process with the same id left files there.
        folder = fs::temp_directory_path() / ("korvo-grade-bench-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "entregas");
        const FileBytes file = ReadWholeFile(fs::path(KORVO_EXAMPLES_OUT) / "titulacion-acido-acetico.krv", 1 << 20);
        PracticeParseResult raw = ParseTemplateRaw(file.bytes);
        if (!raw.tables)
            return;
        PracticeTables practice = *raw.tables;
        std::string sample;
        for (CReactivos& r : practice.reagents)
            if (r.name.find("problema") != std::string::npos) {
                sample = r.name;
                // Gives the sample's last content a range, so that each student's variant can have
                // its own concentration.
                r.contents.back().unknown = UnknownRange{0.06, 0.10};
            }
        // The factor 6.005 turns mol/l of acetic acid (60.05 g/mol) into g per 100 ml: 0.08 mol/l
        // is 0.4804.
        practice.answers = {{"Concentración", "mol/l", 2, 1, sample, 1, std::nullopt},
                            {"Acidez", "g/100 ml", 2, 1, sample, 6.005, std::nullopt}};
        // Must come after the edits above, so that the fingerprint covers the unknown and the
        // answers.
        const std::vector<uint8_t> templateBytes = WriteTemplate(practice);
        const std::string fingerprint = PracticeFingerprint(templateBytes);
        std::vector<KeyRow> rows;
        std::set<std::string> used;
        SetPuntoInsercion(400, 300);
        for (int i = 0; i < 30; ++i) {
            ClassStudent s;
            s.identifier = "alumno" + std::to_string(i) + "@ies.es";
            s.surnames = "Apellido" + std::to_string(i);
            s.name = "Nombre";
            PracticeTables variant = DrawVariant(practice, s, 1, fingerprint);
            rows.push_back(MakeKeyRow(variant, VariantFileName(s, used), 1));
            // References are resolved in a copy, after the key row has been taken from the variant
            // itself.
            PracticeTables resolved = variant;
            ResolveTemplateReferences(resolved);
            BenchList bench;
            for (int32_t c : {1, 2, 3, 4, 8, 21, 41, 43})
                bench.push_back(CreateEquipment(c));
            test::FillBench(resolved, bench);
            BenchExtras extras;
            extras.work.student = s.FullName();
            // Every fifth student, six of the 30, answers 10 % too high: 0.088 where 0.08 is
            // expected. The acidity below is derived from the same value, so both answers are off
            // together.
            const double c = *rows.back().answers[0].expected * (i % 5 == 0 ? 1.1 : 1.0);
            extras.work.answers = {{"Concentración", std::to_string(c), "mol/l"},
                                   {"Acidez", std::to_string(c * 6.005), "g/100 ml"}};
            extras.notebook = "-Korvo- CUADERNO DE LABORATORIO\n";
            for (int e = 0; e < 40; ++e)
                extras.notebook += "2027-01-04T10:" + std::to_string(10 + e) + ":00.000\tGota " + std::to_string(e) +
                                   " de la bureta: pH 4.5\n";
            // A true result means the file could not be saved.
            if (SaveBenchFile(folder / "entregas" / (s.surnames + ".krs1"), resolved, bench, extras))
                return;
        }
        const std::string key = WriteKey(rows, "Dirección de correo");
        if (WriteFileReplacing(folder / "clave.csv",
                               std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(key.data()), key.size())))
            return;
        ready = true;
    }
    ~Fixture() { fs::remove_all(folder); }
};

} // namespace

static void BM_Grade30WithClassPdf(benchmark::State& state)
{
    // Static because the library calls this function again for each repetition: the class is built
    // once, outside the timed loop, and removed at program exit.
    static Fixture f;
    if (!f.ready) {
        state.SkipWithError("the class could not be prepared");
        return;
    }
    GradeArguments args;
    args.submissions = f.folder / "entregas";
    args.key = f.folder / "clave.csv";
    args.grades = f.folder / "notas.csv";
    args.report = f.folder / "informe.pdf";
    for (auto _ : state) {
        std::string out, err;
        if (RunGrade(args, out, err) != 0) {
            state.SkipWithError(err.c_str());
            // After SkipWithError the loop has to be left explicitly.
            return;
        }
        benchmark::DoNotOptimize(out);
    }
    // Read after the loop, when the last run's report is on disk.
    state.counters["pdf_kB"] = double(fs::file_size(*args.report)) / 1024;
}
BENCHMARK(BM_Grade30WithClassPdf)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

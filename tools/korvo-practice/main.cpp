// korvo-practice: looks into practice files, checks and builds practice sources,
// writes the built-in practices and runs saved benches. See Usage() for the commands.
#include <QGuiApplication>

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <limits>
#include <string>

#include "BenchDump.h"
#include "BenchRun.h"
#include "Mix.h"
#include "ClassCommands.h"
#include "PracticeDump.h"
#include "PracticeSource.h"
#include "bench/BenchFile.h"
#include "practice/FileIO.h"
#include "practice/PracticeFile.h"
#include "report/Report.h"
#include "platform/PracticeResources.h"
#include "model/Translate.h"
#include "platform/Language.h"

#include <QLocale>

using namespace korvo;
namespace fs = std::filesystem;

namespace {

// Turns a command line into one operation on a practice or a saved bench. main matches the
// command, its handler parses the arguments and loads the input, the included modules do the file
// format and the chemistry, and the handler's int becomes the exit status. Failures travel the
// same way: Fail and ReportProblems print to stderr and give 1, Usage gives 2, and the readers
// that return an optional hand their status back through a reference. Two things must be in place
// before a handler runs: the GUI application, which the pieces of a saved bench need, and the
// language, which the translated messages use.
const char* const kUsage = KORVO_TR_NOOP("korvo-practice",
    "uso:\n"
    "  korvo-practice dump ARCHIVO\n"
    "      muestra la práctica del archivo en JSON (y el equipo de un banco guardado)\n"
    "  korvo-practice build FUENTE.json SALIDA.krv\n"
    "      revisa el fuente JSON de una práctica y, si no tiene problemas, escribe la práctica\n"
    "  korvo-practice check ARCHIVO\n"
    "      revisa una práctica (.krv) o su fuente JSON y lista todos sus problemas\n"
    "  korvo-practice builtin N ARCHIVO\n"
    "      escribe la práctica incorporada N (900-904) en el archivo\n"
    "  korvo-practice run BANCO.krs1 --steps N -o SALIDA.krs1 [--every K]\n"
    "      avanza el banco guardado N pasos de simulación (de 0 a 10000000), como el reloj\n"
    "      del laboratorio con las buretas cerradas, y guarda el resultado en SALIDA.krs1;\n"
    "      con --every, escribe una línea en el paso 0 y cada K pasos (K, 2K...) con el\n"
    "      volumen del líquido, la temperatura y el pH (-- si no tiene) de cada recipiente:\n"
    "        paso 10: Vaso de presipitados 250 ml: 100.00 ml, 95.23 ºC, pH 7.00; Probeta ...\n"
    "  korvo-practice report BANCO.krs1 -o SALIDA.pdf\n"
    "      escribe el informe del banco guardado en PDF: el título de la práctica, los\n"
    "      resultados, una imagen de la mesa y el contenido, volumen, temperatura y pH de\n"
    "      cada recipiente\n"
    "  korvo-practice mix PRÁCTICA REACTIVO=CANTIDAD... [--temperature C] [--steps N]\n"
    "      pone los reactivos de la práctica (.krv o fuente JSON), por su nombre, en un vaso\n"
    "      grande abierto (CANTIDAD en ml para los líquidos y en g para los sólidos), avanza\n"
    "      N pasos (sin --steps, hasta que se asienta) a C ºC (25 sin --temperature) y\n"
    "      escribe una línea por cantidad: volumen, temperatura, pH, y por sustancia\n"
    "      disuelto FÓRMULA mol/l, sólido FÓRMULA g y gas FÓRMULA g (el que salió):\n"
    "        korvo-practice mix practica.json \"Ácido clorhídrico 1 M=50\" \"Carbonato de calcio=1\"\n"
    "  korvo-practice variants PRACTICA.krv --class LISTA.csv [--seed N] -o CARPETA\n"
    "      escribe en CARPETA una práctica por alumno de la lista de clase, con su muestra\n"
    "      problema sorteada (la misma con la misma semilla), y la clave clave.csv\n"
    "  korvo-practice grade ENTREGAS --key clave.csv -o notas.csv [--report informe.pdf]\n"
    "      califica cada entrega (.krs1) de la carpeta o del ZIP ENTREGAS con la clave y\n"
    "      escribe las notas para importarlas en Moodle y, con --report, el informe de la clase\n"
    "  korvo-practice --help | --version\n"
    "\n"
    "Estado de salida: 0 sin problemas, 1 con problemas o errores, 2 uso incorrecto.\n");

// Returns the status for wrong use, so a handler can end with "return Usage();". The text goes to
// stderr here, while --help sends the same text to stdout and returns 0. kUsage holds just the
// marked source text, so the translation is looked up at the call, after main has installed the
// language.
int Usage()
{
    std::fputs(Translate("korvo-practice", kUsage).c_str(), stderr);
    return 2;
}

// Gives 1, the status for problems and errors, so that reporting and leaving fit in one return
// statement.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "korvo-practice: %s\n", message.c_str());
    return 1;
}

int Print(const Json& json)
{
    const std::string text = JsonText(json);
    // Writes by length instead of as a C string, so the text is sent whole whatever bytes it
    // holds.
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Output to stdout may still sit in the buffer; flushing here finds a full disk or a closed
    // pipe while the exit status can still tell of it.
    return std::fflush(stdout) == 0 ? 0 : Fail(KORVO_TR("korvo-practice", "no se pudo escribir la salida."));
}

// Qt's own diagnostics (platform plugins, runtime folders and the like) are
// not this tool's output; only its fatal errors are shown.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug, info and warning messages are dropped; critical ones pass along with the fatal ones.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "korvo-practice: %s\n", message.toLocal8Bit().constData());
}

// The pieces of a saved bench load their pictures, which needs a GUI application; the
// offscreen platform serves when no display is chosen.
void EnsureGuiApplication()
{
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are static and not locals that end with this call. The name is a writable array because argv
    // is made of plain char pointers.
    static int argc = 1;
    static char arg0[] = "korvo-practice";
    static char* argv[] = {arg0, nullptr};
    // Makes repeated calls harmless: main calls first, and the later calls from the handlers
    // return here.
    if (QCoreApplication::instance() != nullptr)
        return;
    // The platform is chosen while the application is constructed, so the variable has to be set
    // before that. A value already in the environment wins.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The object stays reachable through QCoreApplication::instance(), which is what the test
    // above looks at, and lives until the process ends.
    new QGuiApplication(argc, argv);
}

// Writes status just on failure. Callers start it at 0 and return it when the optional comes back
// empty; by then the message has been printed.
std::optional<FileBytes> ReadInput(const fs::path& path, uintmax_t maxBytes, int& status)
{
    FileBytes file = ReadWholeFile(path, maxBytes);
    if (file.status == FileBytes::Status::Missing) {
        status = Fail(Arg(KORVO_TR("korvo-practice", "no existe el archivo «%1»."), {path.string()}));
        return std::nullopt;
    }
    if (file.status == FileBytes::Status::Failed) {
        status = Fail(file.error);
        return std::nullopt;
    }
    return file;
}

// Adds the practice members first and the bench members next to one JSON object, then the
// student's work and the notebook size when the bench has them.
int DumpSavedBench(const std::vector<uint8_t>& bytes)
{
    EnsureGuiApplication();
    // Parsing creates the pieces, so the GUI application has to exist by now. The tables are
    // dereferenced further down just because the status test has let Loaded alone through.
    const BenchFileRead read = ParseBenchFile(bytes);
    if (read.status != BenchFileRead::Status::Loaded)
        return Fail(read.error);
    Json json = Json::object();
    json["kind"] = "savedBench";
    json["fileSize"] = bytes.size();
    DumpPracticeMembers(json, *read.tables);
    DumpBenchMembers(json, *read.tables, read.bench);
    // What the student typed, in a bench that has it (a submission among them).
    if (!read.extras.work.Empty()) {
        Json answers = Json::array();
        for (const GivenAnswer& a : read.extras.work.answers)
            answers.push_back(Json{{"name", a.name}, {"value", a.value}, {"unit", a.unit}});
        json["work"] = Json{{"student", read.extras.work.student}, {"answers", std::move(answers)}};
    }
    // Gives the size of the notebook, not its content.
    if (!read.extras.notebook.empty())
        json["notebookBytes"] = read.extras.notebook.size();
    return Print(json);
}

// Shows either kind of file. A saved bench goes its own way through DumpSavedBench; a template is
// parsed here and its references are resolved for display.
int Dump(const fs::path& path)
{
    int status = 0;
    const auto file = ReadInput(path, kMaxPracticeFileBytes, status);
    if (!file)
        return status;
    // The kind comes from the bytes, so the file's name and extension play no part.
    if (DetectPracticeFileKind(file->bytes) == PracticeFileKind::SavedBench)
        return DumpSavedBench(file->bytes);

    const PracticeParseResult stored = ParseTemplateRaw(file->bytes);
    if (!stored.tables)
        return Fail(stored.error);
    // The references are resolved in a copy, so that DumpPracticeMembers below gets the resolved
    // tables and also the tables as they were stored.
    PracticeTables resolved = *stored.tables;
    ResolveTemplateReferences(resolved);

    Json json = Json::object();
    json["kind"] = "template";
    json["fileSize"] = file->bytes.size();
    // Bytes the parser left unread at the end: a file of 1000 bytes whose template takes 990 shows
    // 10.
    json["ignoredTrailingBytes"] = file->bytes.size() - stored.bytesRead;
    DumpPracticeMembers(json, resolved, &*stored.tables);
    return Print(json);
}

// Prints one line per problem, each starting with the file name, and then the count, all on
// stderr. The fixed result of 1 suits callers that come here with a list that is not empty.
int ReportProblems(const std::string& name, const std::vector<SourceProblem>& problems)
{
    for (const SourceProblem& p : problems)
        std::fprintf(stderr, "%s: %s\n", name.c_str(), ProblemText(p).c_str());
    // The singular is a message of its own because it has to be translated as such: one problem
    // gives "1 problema.", three give "3 problemas."
    const std::string count = problems.size() == 1
                                  ? KORVO_TR("korvo-practice", "1 problema.")
                                  : Arg(KORVO_TR("korvo-practice", "%1 problemas."), {std::to_string(problems.size())});
    std::fprintf(stderr, "%s: %s\n", name.c_str(), count.c_str());
    return 1;
}

// The view borrows the bytes and copies nothing, so the vector must outlive it unchanged. Build
// and Check keep the file in a local for that time.
std::string_view AsText(const std::vector<uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Builds the practice in memory first and writes it last, so a source with problems leaves the
// output path untouched.
int Build(const fs::path& source, const fs::path& out)
{
    int status = 0;
    const auto file = ReadInput(source, kMaxSourceBytes, status);
    if (!file)
        return status;
    const PracticeBuild build = BuildPracticeFromSource(AsText(file->bytes), OptionsBeside(source));
    if (!build.problems.empty())
        return ReportProblems(source.string(), build.problems);
    // An error text comes back when the write fails; an empty optional means that the file is
    // written.
    if (auto error = WriteFileReplacing(out, build.bytes))
        return Fail(*error);
    return 0;
}

// A JSON source is told by its name, or, for other names, by its first character.
bool IsSource(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    // The extension is compared in all lower or all upper case. A mixed form such as ".Json"
    // matches neither list and is decided by the content below.
    const std::string ext = path.extension().string();
    if (ext == ".json" || ext == ".JSON")
        return true;
    if (ext == ".krv" || ext == ".KRV" || ext == ".krs1" || ext == ".KRS1")
        return false;
    // Skips the four blanks that JSON allows before a value and lets the first other byte decide:
    // a newline followed by "{" is a source, "[1]" is not.
    for (uint8_t b : bytes) {
        if (b == ' ' || b == '\t' || b == '\r' || b == '\n')
            continue;
        return b == '{';
    }
    // An empty file, or one with nothing but blanks, is taken as a template, and its parser then
    // has to report it.
    return false;
}

// Brings both kinds of input to one list of SourceProblem, so that a source and a template are
// reported alike. A file that cannot be parsed at all ends in Fail instead, with a single message.
int Check(const fs::path& path)
{
    int status = 0;
    const auto file = ReadInput(path, kMaxPracticeFileBytes, status);
    if (!file)
        return status;
    std::vector<SourceProblem> problems;
    if (IsSource(path, file->bytes)) {
        // Runs the full build for its problems alone; the bytes it makes are dropped and nothing
        // is written.
        problems = BuildPracticeFromSource(AsText(file->bytes), OptionsBeside(path)).problems;
    } else {
        if (DetectPracticeFileKind(file->bytes) == PracticeFileKind::SavedBench)
            return Fail(Arg(KORVO_TR("korvo-practice", "«%1» es un banco guardado; check revisa plantillas de práctica (.krv)."), {path.string()}));
        // Parsed raw, without ResolveTemplateReferences, so the check works on the tables as the
        // file stores them.
        const PracticeParseResult stored = ParseTemplateRaw(file->bytes);
        if (!stored.tables)
            return Fail(stored.error);
        problems = SourceProblems(CheckPracticeTemplate(*stored.tables));
    }
    if (!problems.empty())
        return ReportProblems(path.string(), problems);
    std::printf("%s\n", Arg(KORVO_TR("korvo-practice", "%1: sin problemas."), {path.string()}).c_str());
    return 0;
}

int Builtin(const char* numberText, const fs::path& path)
{
    char* end = nullptr;
    const long number = std::strtol(numberText, &end, 10);
    // The number must take up the whole argument: "901x" stops at the x and an empty text leaves
    // end at its start, and both are refused. A value too large for long is clamped by strtol to
    // its limit and so falls outside the range as well.
    if (end == numberText || *end != '\0' || number < 900 || number > 904)
        return Fail(Arg(KORVO_TR("korvo-practice", "«%1» no es una práctica incorporada (900-904)."), {numberText}));
    const std::optional<std::vector<uint8_t>> bytes = LoadPracticeResource(int(number));
    if (!bytes)
        return Fail(Arg(KORVO_TR("korvo-practice", "la práctica %1 no está en el programa."), {std::to_string(number)}));
    if (auto error = WriteFileReplacing(path, *bytes))
        return Fail(*error);
    return 0;
}

// A count written in decimal digits only (no sign, no spaces); one beyond 64 bits is
// taken as the largest.
std::optional<uint64_t> ParseCount(std::string_view text)
{
    // With an empty text and non-digits turned away here, being out of range is the one error left
    // for from_chars.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    uint64_t value = 0;
    const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), value);
    // Taking the largest value keeps a huge count well formed: 99999999999999999999 does not fit
    // in 64 bits, becomes the maximum, and Run then answers that it is too many steps instead of
    // showing the usage.
    if (r.ec == std::errc::result_out_of_range)
        return std::numeric_limits<uint64_t>::max();
    return value;
}

struct RunArguments {
    fs::path input;
    fs::path output;
    // The count as typed, for the message about too many steps; steps itself may hold the clamped
    // maximum, which the user did not write.
    std::string stepsText;
    uint64_t steps = 0;
    uint64_t every = 0;  // 0: no report
};

// The arguments after "run", in any order; nothing when they do not make a run.
std::optional<RunArguments> ParseRunArguments(int count, char** args)
{
    RunArguments run;
    const char* steps = nullptr;
    const char* output = nullptr;
    const char* every = nullptr;
    const char* input = nullptr;
    for (int i = 0; i < count; ++i) {
        const std::string_view arg = args[i];
        // Points at the slot of the option that was met, or at nothing for other arguments, so the
        // three options share one check for repeats and missing values. The argument after an
        // option is taken as it stands, even with a leading dash: "-o --steps" names the output
        // "--steps". A lone "-" is too short to be an option and counts as the input.
        const char** value = arg == "--steps" ? &steps : arg == "-o" ? &output : arg == "--every" ? &every : nullptr;
        if (value != nullptr) {
            if (*value != nullptr || i + 1 == count)
                return std::nullopt;  // given twice, or without its value
            *value = args[++i];
        } else if (arg.size() > 1 && arg.front() == '-') {
            return std::nullopt;  // an unknown option
        } else if (input == nullptr) {
            input = args[i];
        } else {
            return std::nullopt;  // a second bench
        }
    }
    // The null tests come first because the last two conditions read through the pointers. --every
    // may be left out.
    if (input == nullptr || steps == nullptr || output == nullptr || *input == '\0' || *output == '\0')
        return std::nullopt;
    const std::optional<uint64_t> n = ParseCount(steps);
    if (!n)
        return std::nullopt;
    run.input = input;
    run.output = output;
    run.stepsText = steps;
    run.steps = *n;
    if (every != nullptr) {
        const std::optional<uint64_t> k = ParseCount(every);
        // Zero is refused because in RunArguments it already means that no report is wanted.
        if (!k || *k == 0)
            return std::nullopt;
        run.every = *k;
    }
    return run;
}

// The line sink that Run hands to RunBench and that Mix uses too. A failed write is not noticed
// here; both callers look for it at the end with fflush and ferror.
void PrintLine(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// Reads the saved bench at `input`; a message and status 1 when it cannot be read.
std::optional<BenchFileRead> ReadSavedBench(const fs::path& input, int& status)
{
    EnsureGuiApplication();
    BenchFileRead read = LoadBenchFile(input);
    // A status other than Loaded prints its message and returns empty, so callers may use
    // read->tables without looking at the status again.
    switch (read.status) {
    case BenchFileRead::Status::Missing:
        status = Fail(Arg(KORVO_TR("korvo-practice", "no existe el archivo «%1»."), {input.string()}));
        return std::nullopt;
    case BenchFileRead::Status::Incompatible:
        status = Fail(Arg(KORVO_TR("korvo-practice", "%1 «%2» no es un banco guardado (.krs1)."), {read.error, input.string()}));
        return std::nullopt;
    case BenchFileRead::Status::Failed:
        status = Fail(read.error);
        return std::nullopt;
    case BenchFileRead::Status::Loaded:
        break;
    }
    return read;
}

// Loads the bench, advances it in a document and saves it to the output path. The input file is
// just read, unless both paths name the same file.
int Run(const RunArguments& run)
{
    // Tested before the bench is read, so a refused count costs no loading. It counts as wrong
    // use, hence 2, but with its own message in place of the usage text.
    if (run.steps > kMaxRunSteps) {
        std::fprintf(stderr, "korvo-practice: %s\n",
                     Arg(KORVO_TR("korvo-practice", "%1 pasos son demasiados; una ejecución avanza como mucho %2."),
                         {run.stepsText, std::to_string(kMaxRunSteps)})
                         .c_str());
        return 2;
    }
    int status = 0;
    std::optional<BenchFileRead> read = ReadSavedBench(run.input, status);
    if (!read)
        return status;
    CBenchDocument document(PracticeTables{});
    // Tables and bench move into the document together, since the bench belongs to that practice.
    // From here on read is spent, and saving takes both from the document.
    document.ReplacePractice(std::move(*read->tables), std::move(read->bench));
    RunBench(document, run.steps, run.every, PrintLine);
    // Saved before the state of stdout is looked at, so trouble with the printed lines does not
    // cost the resulting bench.
    if (auto error = SaveBenchFile(run.output, document.Tables(), document.Bench()))
        return Fail(*error);
    // fflush tells about the last buffered piece, ferror about writes that failed earlier during
    // the run; either one alone would miss cases.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : Fail(KORVO_TR("korvo-practice", "no se pudo escribir la salida."));
}

// "report BANCO.krs1 -o SALIDA.pdf", the two in any order.
int Report(int count, char** args)
{
    const char* input = nullptr;
    const char* output = nullptr;
    for (int i = 0; i < count; ++i) {
        const std::string_view arg = args[i];
        if (arg == "-o") {
            // A second -o, or one without a value after it, is wrong use, the same rule that run
            // follows for its options.
            if (output != nullptr || i + 1 == count)
                return Usage();
            output = args[++i];
        } else if ((arg.size() > 1 && arg.front() == '-') || input != nullptr) {
            return Usage();
        } else {
            input = args[i];
        }
    }
    if (input == nullptr || output == nullptr || *input == '\0' || *output == '\0')
        return Usage();
    int status = 0;
    std::optional<BenchFileRead> read = ReadSavedBench(fs::path(input), status);
    if (!read)
        return status;
    const ReportContent content = BenchReport(*read->tables, read->bench, &read->extras);
    // The argument arrives in the local 8-bit encoding and is converted from it. The paper size
    // follows the system's locale, not the language of the messages.
    if (auto error = WriteReportPdf(content, QString::fromLocal8Bit(output), ReportPageSize(QLocale::system())))
        return Fail(error->toStdString());
    return 0;
}

// A number written with a decimal point and nothing after it.
std::optional<double> ParseNumber(std::string_view text)
{
    double value = 0;
    // from_chars ignores the locale, so the decimal point is read the same where the environment
    // writes a comma.
    const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses "1,5", which stops at the comma. "inf" and "nan" are numbers to
    // from_chars, so isfinite has to turn them away. "1e3" is accepted as 1000.
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The practice of "mix": a template, or a practice source built in memory.
std::optional<PracticeTables> ReadPractice(const fs::path& path, int& status)
{
    // ReadPracticeBytes is given the test for a source and the message for a saved bench. Its
    // result has three outcomes, taken in order below: a list of problems, a single error without
    // bytes, or the bytes of a template.
    PracticeFileBytes file = ReadPracticeBytes(
        path, [&path](const std::vector<uint8_t>& bytes) { return IsSource(path, bytes); }, kMaxPracticeFileBytes,
        KORVO_TR("korvo-practice", "«%1» es un banco guardado; mix usa una práctica (.krv o fuente JSON)."));
    if (!file.problems.empty()) {
        status = ReportProblems(path.string(), file.problems);
        return std::nullopt;
    }
    if (!file.bytes) {
        status = Fail(file.error);
        return std::nullopt;
    }
    PracticeParseResult read = ReadTemplate(*file.bytes);
    if (!read.tables) {
        status = Fail(read.error);
        return std::nullopt;
    }
    // The tables are a member of a local, which a return does not move on its own; without the
    // move they would be copied.
    return std::move(*read.tables);
}

// The first argument that is not an option is the practice and the later ones are reagents;
// options may stand anywhere between them. Badly formed values end in Fail with a message that
// names them, while missing pieces end in Usage.
int Mix(int count, char** args)
{
    const char* practice = nullptr;
    MixRequest request;
    for (int i = 0; i < count; ++i) {
        const std::string_view arg = args[i];
        // Unlike in run, an option may be repeated, and the last value counts.
        if (arg == "--temperature" || arg == "--steps") {
            if (i + 1 == count)
                return Usage();
            const std::string_view value = args[++i];
            if (arg == "--steps") {
                const std::optional<uint64_t> n = ParseCount(value);
                // A count beyond 64 bits comes back from ParseCount as the maximum, so this limit
                // catches it too.
                if (!n || *n > kMaxRunSteps)
                    return Fail(Arg(KORVO_TR("korvo-practice", "«%1» no es un número de pasos válido (de 0 a %2)."),
                                    {value, std::to_string(kMaxRunSteps)}));
                request.steps = *n;
            } else {
                const std::optional<double> t = ParseNumber(value);
                if (!t || *t < 0 || *t > 1000)
                    return Fail(Arg(KORVO_TR("korvo-practice", "«%1» no es una temperatura válida (de 0 a 1000 ºC)."),
                                    {value}));
                request.temperature = *t;
            }
        } else if (practice == nullptr) {
            practice = args[i];
        } else {
            // Splits at the last "=", so a reagent's name may hold one itself: "A=B=5" is 5 of
            // "A=B".
            const size_t equals = arg.rfind('=');
            if (equals == std::string_view::npos || equals == 0)
                return Fail(Arg(KORVO_TR("korvo-practice", "«%1» no tiene la forma REACTIVO=CANTIDAD."), {arg}));
            const std::optional<double> amount = ParseNumber(arg.substr(equals + 1));
            // The upper limit of 1e6 is itself accepted; zero and negative amounts are not.
            if (!amount || *amount <= 0 || *amount > 1e6)
                return Fail(Arg(KORVO_TR("korvo-practice",
                                         "la cantidad de «%1» debe ser un número mayor que 0 (ml o g), con punto decimal."),
                                {arg.substr(0, equals)}));
            // A name given twice stays as two entries, in the order typed.
            request.reagents.emplace_back(std::string(arg.substr(0, equals)), *amount);
        }
    }
    if (practice == nullptr || *practice == '\0' || request.reagents.empty())
        return Usage();
    int status = 0;
    const std::optional<PracticeTables> tables = ReadPractice(fs::path(practice), status);
    if (!tables)
        return status;
    const MixResult mix = RunMix(*tables, request);
    // An error is told before a line is printed, so a failed mix leaves stdout empty.
    if (!mix.error.empty())
        return Fail(mix.error);
    for (const std::string& line : mix.lines)
        PrintLine(line);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0
                                                            : Fail(KORVO_TR("korvo-practice", "no se pudo escribir la salida."));
}

} // namespace

int main(int argc, char** argv)
{
    // Installed before the application is created, so that messages from loading the platform
    // plugin pass through the filter too.
    qInstallMessageHandler(QuietQtMessages);
    // The messages in the language of the environment.
    EnsureGuiApplication();
    // Comes before the first message is looked up; the usage text and the errors below depend on
    // it.
    InstallLanguage(LanguageFromEnvironment());
    // Without arguments the command is empty, matches nothing below and ends in the usage text.
    const std::string command = argc >= 2 ? argv[1] : "";
    if (argc == 2 && (command == "--help" || command == "-h")) {
        std::fputs(Translate("korvo-practice", kUsage).c_str(), stdout);
        return 0;
    }
    if (argc == 2 && command == "--version") {
        std::printf("korvo-practice %s\n", KORVO_VERSION);
        return 0;
    }
    // The commands with a fixed form test the argument count together with the name, so a wrong
    // count falls through to Usage at the end.
    if (argc == 3 && command == "dump")
        return Dump(fs::path(argv[2]));
    if (argc == 4 && command == "build")
        return Build(fs::path(argv[2]), fs::path(argv[3]));
    if (argc == 3 && command == "check")
        return Check(fs::path(argv[2]));
    if (argc == 4 && command == "builtin")
        return Builtin(argv[2], fs::path(argv[3]));
    // A command that matched means argc is at least 2, so the count passed on cannot be negative.
    if (command == "mix")
        return Mix(argc - 2, argv + 2);
    if (command == "report")
        return Report(argc - 2, argv + 2);
    if (command == "variants" || command == "grade") {
        const std::vector<std::string> args(argv + 2, argv + argc);
        std::string out, err;
        // Starts as wrong use: when the arguments do not parse, nothing changes it and the usage
        // text is shown below.
        int status = 2;
        if (command == "variants") {
            if (const auto a = ParseVariantsArguments(args))
                status = RunVariants(*a, out, err);
        } else if (const auto a = ParseGradeArguments(args)) {
            EnsureGuiApplication();
            status = RunGrade(*a, out, err);
        }
        // A 2 that comes from the command itself ends here as well, and then the collected out and
        // err are not printed.
        if (status == 2)
            return Usage();
        // Both commands collect their text in strings, and the two streams are written here in one
        // place.
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fwrite(err.data(), 1, err.size(), stderr);
        return std::fflush(stdout) == 0 ? status : Fail("no se pudo escribir la salida.");
    }
    if (command == "run") {
        // Arguments that do not make a run leave this block and reach Usage below.
        if (const std::optional<RunArguments> run = ParseRunArguments(argc - 2, argv + 2))
            return Run(*run);
    }
    return Usage();
}

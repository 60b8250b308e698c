/*
 * Draws one variant of a practice for each student of a class list, and later grades the saved
 * benches handed in against the key written beside those variants. RunVariants makes everything in
 * memory, then writes the variants and, last, the key. RunGrade reads such a key, gathers the
 * submissions from a file, a folder or ZIP archives, grades them and writes a CSV and, if asked, a
 * PDF. The gathered benches and the list given to the grader keep the same order, because the
 * grading refers to submissions by index. Messages are collected in `out` and `err`.
 */
#include "ClassCommands.h"

#include <minizip/unzip.h>

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <set>

#include "PracticeSource.h"
#include "model/NumberText.h"
#include "model/Translate.h"
#include "practice/ClassKey.h"
#include "practice/ClassList.h"
#include "practice/FileIO.h"
#include "practice/PracticeFile.h"
#include "report/Report.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

// A ZIP of a class's submissions: the entries looked at, and the bytes unpacked in all.
constexpr size_t kMaxZipEntries = 10000;
// Counted on the bytes that really come out of the decompressor, summed over the entries of one
// archive; each archive starts again from zero.
constexpr uint64_t kMaxZipBytes = 1024ull * 1024 * 1024;
// How deep the folders of a download go (Moodle: one folder per student).
constexpr int kMaxFolderDepth = 4;

std::string Quote(const std::string& s) { return "«" + s + "»"; }

// Works byte by byte. The cast matters because std::tolower is undefined for the negative values a
// plain char can take, as in the bytes of accented UTF-8 letters.
std::string Lower(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The ending from the last dot on, dot included and in lower case: "Banco.KRS1" gives ".krs1", and
// a name without a dot gives an empty string. ZIP entry names come here with their folders; a dot
// in a folder name then yields something like ".b/c", which matches no known ending.
std::string Extension(const std::string& name)
{
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : Lower(name.substr(dot));
}

// Accepts decimal digits and nothing else. from_chars alone would stop at the first other
// character and take "12x" as 12, so the whole text is checked first; a number too large for 64
// bits is then refused through its error code.
std::optional<uint64_t> ParseSeed(const std::string& text)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    uint64_t v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc())
        return std::nullopt;
    return v;
}

// The practice to draw from, as template bytes: a .krv as it is, a JSON source built.
std::optional<std::vector<uint8_t>> PracticeBytes(const fs::path& path, std::string& err)
{
    // The ending decides, not the content: the same flag tells the reader whether to treat the
    // bytes as a source and selects the size limit.
    const bool source = Extension(path.filename().string()) == ".json";
    PracticeFileBytes read = ReadPracticeBytes(
        path, [source](const std::vector<uint8_t>&) { return source; }, source ? kMaxSourceBytes : kMaxPracticeFileBytes,
        KORVO_TR("ClassCommands", "«%1» es un banco guardado; las variantes se hacen de una plantilla de práctica (.krv)."));
    if (!read.error.empty())
        err += "korvo-practice: " + read.error + "\n";
    // The caller only tests whether there are bytes and then returns 1, so every message has to be
    // in `err` before this function ends.
    for (const SourceProblem& p : read.problems)
        err += path.string() + ": " + ProblemText(p) + "\n";
    return std::move(read.bytes);
}

// One value for the seed when none is given, printed so the draw can be made again.
uint64_t NewSeed()
{
    std::random_device device;
    // Joins two draws and reduces them to 0..999999999, so the seed has at most nine digits to
    // copy down and ParseSeed accepts it again.
    return (uint64_t(device()) << 20 ^ uint64_t(device())) % 1000000000ull;
}

} // namespace

// Takes one practice and the options --class, -o and --seed in any order. All but the seed are
// required; nullopt stands for any malformed command line, without saying which part was wrong.
std::optional<VariantsArguments> ParseVariantsArguments(const std::vector<std::string>& args)
{
    VariantsArguments a;
    std::optional<std::string> practice, list, folder, seed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Points at the variable the option fills, or is null when the argument is no known option
        // and has to be the practice.
        std::optional<std::string>* value = arg == "--class" ? &list : arg == "-o" ? &folder : arg == "--seed" ? &seed : nullptr;
        if (value != nullptr) {
            // An option given twice or left without a value is refused. The value itself is taken
            // as it comes, even when it begins with a dash.
            if (*value || i + 1 == args.size())
                return std::nullopt;
            *value = args[++i];
        } else if ((arg.size() > 1 && arg.front() == '-') || practice) {
            // Reached by an unknown option or by a second practice. A lone "-" is one character
            // long and so counts as a name.
            return std::nullopt;
        } else {
            practice = arg;
        }
    }
    if (!practice || !list || !folder || practice->empty() || list->empty() || folder->empty())
        return std::nullopt;
    a.practice = *practice;
    a.classList = *list;
    a.folder = *folder;
    if (seed) {
        // A malformed seed rejects the whole command instead of falling back to a random one,
        // which would give variants the teacher did not ask for.
        a.seed = ParseSeed(*seed);
        if (!a.seed)
            return std::nullopt;
    }
    return a;
}

// Follows the same scheme as ParseVariantsArguments: one place to look for submissions, with --key
// and -o required. The report may be left out, but an empty path for it is refused.
std::optional<GradeArguments> ParseGradeArguments(const std::vector<std::string>& args)
{
    GradeArguments a;
    std::optional<std::string> where, key, grades, report;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string>* value = arg == "--key" ? &key : arg == "-o" ? &grades : arg == "--report" ? &report : nullptr;
        if (value != nullptr) {
            if (*value || i + 1 == args.size())
                return std::nullopt;
            *value = args[++i];
        } else if ((arg.size() > 1 && arg.front() == '-') || where) {
            return std::nullopt;
        } else {
            where = arg;
        }
    }
    if (!where || !key || !grades || where->empty() || key->empty() || grades->empty() || (report && report->empty()))
        return std::nullopt;
    a.submissions = *where;
    a.key = *key;
    a.grades = *grades;
    // Left unset without --report, which is how RunGrade knows that no PDF is wanted.
    if (report)
        a.report = fs::path(*report);
    return a;
}

// Returns 0 when every file was written and 1 otherwise, with the reason in `err`. The practice
// and the class list are checked in full before the output folder is touched.
int RunVariants(const VariantsArguments& args, std::string& out, std::string& err)
{
    const std::optional<std::vector<uint8_t>> bytes = PracticeBytes(args.practice, err);
    if (!bytes)
        return 1;
    const PracticeParseResult practice = ParseTemplateRaw(*bytes);
    if (!practice.tables) {
        err += "korvo-practice: " + practice.error + "\n";
        return 1;
    }
    // The objections to the practice are gathered before stopping, so that one run shows them all.
    std::vector<std::string> problems = VariantProblems(*practice.tables);
    if (practice.tables->answers.empty())
        problems.push_back(KORVO_TR("ClassCommands", "la práctica no declara ninguna respuesta (\"answers\"): no habría nada que calificar."));
    if (practice.tables->variant)
        problems.push_back(Arg(KORVO_TR("ClassCommands", "es la variante de un alumno (%1); las variantes se hacen de la práctica del profesor."),
                               {practice.tables->variant->identifier}));
    if (!problems.empty()) {
        for (const std::string& p : problems)
            err += args.practice.string() + ": " + p + "\n";
        return 1;
    }

    FileBytes listFile = ReadWholeFile(args.classList, kMaxClassListBytes);
    if (listFile.status != FileBytes::Status::Ok) {
        err += "korvo-practice: " +
               (listFile.status == FileBytes::Status::Missing ? Arg(KORVO_TR("ClassCommands", "no existe el archivo «%1»."), {args.classList.string()})
                                                               : listFile.error) +
               "\n";
        return 1;
    }
    const ClassList list = ReadClassList(listFile.bytes);
    if (!list.error.empty()) {
        err += args.classList.string() + ": " + list.error + " " + KORVO_TR("ClassCommands", "No se escribió nada.") + "\n";
        return 1;
    }

    // The seed goes into every key row and into the closing message, so a draw with a random seed
    // can be repeated by passing that number to --seed.
    const uint64_t seed = args.seed.value_or(NewSeed());
    // Taken from the template bytes, so for a JSON source it belongs to the built practice and not
    // to the source text.
    const std::string fingerprint = PracticeFingerprint(*bytes);
    // Everything is made before anything is written.
    struct Made {
        std::string file;
        std::vector<uint8_t> bytes;
    };
    std::vector<Made> made;
    std::vector<KeyRow> rows;
    // Shared by the whole class: a new set for each student would lose what VariantFileName keeps
    // in it from one name to the next.
    std::set<std::string> used;
    for (const ClassStudent& student : list.students) {
        PracticeTables variant = DrawVariant(*practice.tables, student, seed, fingerprint);
        const std::string file = VariantFileName(student, used);
        // The key row is made from the very variant that is serialised next, so the key and the
        // student's file come from a single draw.
        rows.push_back(MakeKeyRow(variant, file, seed));
        made.push_back({file, WriteTemplate(variant)});
    }
    std::error_code ec;
    fs::create_directories(args.folder, ec);
    // This test decides, and not `ec`: a folder that already existed is as good as a new one,
    // while a plain file of that name is caught here.
    if (!fs::is_directory(args.folder)) {
        err += "korvo-practice: " + Arg(KORVO_TR("ClassCommands", "no se pudo crear la carpeta «%1»."), {args.folder.string()}) + "\n";
        return 1;
    }
    // The first failure ends the run. Variants already written stay in the folder, but this run
    // then writes no key for them.
    for (const Made& m : made)
        if (auto error = WriteFileReplacing(args.folder / fs::u8path(m.file), m.bytes)) {
            err += "korvo-practice: " + *error + "\n";
            return 1;
        }
    const std::string key = WriteKey(rows, list.identifierHeader);
    if (auto error = WriteFileReplacing(args.folder / std::string(kKeyFileName),
                                        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(key.data()), key.size()))) {
        err += "korvo-practice: " + *error + "\n";
        return 1;
    }
    out += Arg(KORVO_TR("ClassCommands", "%1 variantes en «%2» y la clave en «%3» (semilla %4)."),
               {std::to_string(made.size()), args.folder.string(), (args.folder / std::string(kKeyFileName)).string(),
                std::to_string(seed)}) +
           "\n";
    return 0;
}

// Gives either an error text with no bench, or an open bench together with the parts the grader
// needs. The name is set first, so a failed submission can still be reported by its file.
ReadSubmission ParseSubmission(std::span<const uint8_t> bytes, const std::string& name)
{
    ReadSubmission read;
    read.submission.file = name;
    BenchFileRead bench = ParseBenchFile(bytes);
    if (bench.status == BenchFileRead::Status::Incompatible) {
        read.submission.error = KORVO_TR("ClassCommands", "no es un banco guardado (.krs1).");
        return read;
    }
    // Anything else that did not load counts as damaged and carries the reader's own explanation;
    // a file of another kind was already told apart above.
    if (bench.status != BenchFileRead::Status::Loaded) {
        read.submission.error = Arg(KORVO_TR("ClassCommands", "el archivo está dañado: %1"), {bench.error});
        return read;
    }
    // These parts are copied out before the move below, which leaves `bench` without its contents.
    read.submission.variant = bench.tables->variant;
    read.submission.work = bench.extras.work;
    read.submission.unknowns = UnknownsOf(*bench.tables);
    read.bench = std::move(bench);
    return read;
}

namespace {

// Adds one result for each file entry it looks at. An entry that cannot be used is added with an
// error text instead of being dropped, so the teacher can be told about it; `shown` is put before
// entry names, as in "entregas.zip/Ana/banco.krs1".
void AddZip(const fs::path& zip, const std::string& shown, std::vector<ReadSubmission>& found)
{
    auto skipped = [&](const std::string& name, const std::string& why) {
        ReadSubmission r;
        r.submission.file = name;
        r.submission.error = why;
        found.push_back(std::move(r));
    };
    unzFile file = unzOpen64(zip.c_str());
    if (file == nullptr) {
        skipped(shown, KORVO_TR("ClassCommands", "no es un archivo ZIP que se pueda leer."));
        return;
    }
    uint64_t total = 0;
    size_t entries = 0;
    for (int status = unzGoToFirstFile(file); status == UNZ_OK; status = unzGoToNextFile(file)) {
        // Folders and skipped entries count too. With the limit at 10000, the 10001st entry adds
        // the message and ends the loop unread.
        if (++entries > kMaxZipEntries) {
            skipped(shown, Arg(KORVO_TR("ClassCommands", "tiene demasiadas entradas; se leyeron las primeras %1."), {std::to_string(kMaxZipEntries)}));
            break;
        }
        unz_file_info64 info{};
        char nameBuf[1024] = {};
        // minizip leaves out the terminator when a name fills the space it was given. The zeroed
        // buffer and the size one byte short keep the text terminated; a longer name is cut at
        // 1023 bytes.
        if (unzGetCurrentFileInfo64(file, &info, nameBuf, sizeof nameBuf - 1, nullptr, 0, nullptr, 0) != UNZ_OK) {
            skipped(shown, KORVO_TR("ClassCommands", "una entrada del ZIP está dañada."));
            break;
        }
        const std::string entry = nameBuf;
        const std::string name = shown + "/" + entry;
        if (!entry.empty() && entry.back() == '/')
            continue;  // a folder
        if (Extension(entry) != ".krs1") {
            skipped(name, KORVO_TR("ClassCommands", "no es una entrega (.krs1); se omite."));
            continue;
        }
        // The declared size spares unpacking an entry that is plainly too big. It is only what the
        // archive says, so the loop below also counts the real bytes.
        if (info.uncompressed_size > kMaxPracticeFileBytes) {
            skipped(name, KORVO_TR("ClassCommands", "es demasiado grande para ser una entrega."));
            continue;
        }
        if (unzOpenCurrentFile(file) != UNZ_OK) {
            skipped(name, KORVO_TR("ClassCommands", "no se puede descomprimir (¿protegido con contraseña?)."));
            continue;
        }
        // Never more than the declared size, nor more than a practice file may be.
        std::vector<uint8_t> bytes;
        uint8_t chunk[65536];
        bool tooBig = false, bad = false;
        for (;;) {
            // A negative result is an error and 0 is the end of the entry; any other value is the
            // number of bytes put in `chunk`.
            const int n = unzReadCurrentFile(file, chunk, sizeof chunk);
            if (n < 0) {
                bad = true;
                break;
            }
            if (n == 0)
                break;
            bytes.insert(bytes.end(), chunk, chunk + n);
            total += uint64_t(n);
            // Checked after each block, so memory can pass the entry's limit by at most one block
            // of 65536 bytes before reading stops.
            if (bytes.size() > kMaxPracticeFileBytes || total > kMaxZipBytes) {
                tooBig = true;
                break;
            }
        }
        // Closing is also what delivers the checksum result, which minizip gives only for an entry
        // read to its end. An entry cut short for its size has no such result, hence the size is
        // tested first below.
        const bool crcBad = unzCloseCurrentFile(file) == UNZ_CRCERROR;
        if (tooBig)
            skipped(name, KORVO_TR("ClassCommands", "es demasiado grande para ser una entrega."));
        else if (bad || crcBad)
            skipped(name, KORVO_TR("ClassCommands", "no se puede descomprimir: el ZIP está dañado."));
        else
            found.push_back(ParseSubmission(bytes, name));
        // Once the archive has used up its total no further entry is opened; the one that crossed
        // the limit is already listed as too big.
        if (total > kMaxZipBytes)
            break;
    }
    // Every way out of the loop is a break, so the archive is closed here whatever ended the
    // reading.
    unzClose(file);
}

// A ZIP can add many results, any other file adds exactly one: a parsed submission or an error
// under the name `shown`.
void AddFile(const fs::path& path, const std::string& shown, std::vector<ReadSubmission>& found)
{
    const std::string ext = Extension(path.filename().string());
    if (ext == ".zip") {
        AddZip(path, shown, found);
        return;
    }
    ReadSubmission r;
    r.submission.file = shown;
    if (ext != ".krs1") {
        r.submission.error = KORVO_TR("ClassCommands", "no es una entrega (.krs1 o .zip); se omite.");
        found.push_back(std::move(r));
        return;
    }
    FileBytes file = ReadWholeFile(path, kMaxPracticeFileBytes);
    if (file.status != FileBytes::Status::Ok) {
        r.submission.error = file.status == FileBytes::Status::Missing ? KORVO_TR("ClassCommands", "no se encontró.") : file.error;
        found.push_back(std::move(r));
        return;
    }
    found.push_back(ParseSubmission(file.bytes, shown));
}

// Adds the submissions of `folder` and, by calling itself, of the folders inside it. `root` stays
// the starting folder so that names can be shown relative to it.
void AddFolder(const fs::path& folder, const fs::path& root, int depth, const std::vector<fs::path>& skip,
               std::vector<ReadSubmission>& found)
{
    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    // The error code keeps an unreadable folder from throwing; the walk then ends with the entries
    // read so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    // The system lists a folder in no fixed order. Sorting makes the results, and the messages
    // built from them, come out the same on each run.
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
    for (const fs::directory_entry& e : entries) {
        const std::string name = e.path().filename().string();
        if (name.empty() || name.front() == '.')
            continue;  // hidden files and the temporary files of a write in progress
        bool skipThis = false;
        // Compares the files themselves, not the spelling of their paths, so "notas.csv" and
        // "./notas.csv" match. A path in `skip` that does not exist yet just gives false through
        // the error code.
        for (const fs::path& s : skip)
            skipThis = skipThis || fs::equivalent(e.path(), s, ec);
        if (skipThis)
            continue;
        // Keeps the student's folder in the name, as in "Ana/banco.krs1", since many students may
        // hand in files with the same name.
        const std::string shown = e.path().lexically_relative(root).string();
        // Links are not followed: a submission is a file of its own.
        if (e.is_symlink(ec)) {
            // Links have to be caught before the next two tests, which follow a link and would
            // answer for its target.
            ReadSubmission r;
            r.submission.file = shown;
            r.submission.error = KORVO_TR("ClassCommands", "es un enlace, no un archivo; se omite.");
            found.push_back(std::move(r));
        } else if (e.is_directory(ec)) {
            // The starting folder has depth 0, so with a limit of 4 files are read down to the
            // fourth folder below it.
            if (depth < kMaxFolderDepth)
                AddFolder(e.path(), root, depth + 1, skip, found);
        } else if (e.is_regular_file(ec)) {
            const std::string ext = Extension(name);
            // The teacher's own files beside the submissions are not submissions.
            if (ext == ".csv" || ext == ".pdf" || ext == ".krv")
                continue;
            AddFile(e.path(), shown, found);
        } else {
            ReadSubmission r;
            r.submission.file = shown;
            r.submission.error = KORVO_TR("ClassCommands", "no es un archivo normal; se omite.");
            found.push_back(std::move(r));
        }
    }
}

} // namespace

// Results come in a fixed order that RunGrade relies on for its indexes. `skip` applies only
// inside a folder: a path that is not one goes straight to AddFile.
std::vector<ReadSubmission> CollectSubmissions(const fs::path& where, const std::vector<fs::path>& skip)
{
    std::vector<ReadSubmission> found;
    std::error_code ec;
    if (fs::is_directory(where, ec))
        AddFolder(where, where, 0, skip, found);
    else
        AddFile(where, where.filename().string(), found);
    return found;
}

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Builds the PDF's content: a table with one row per student, a histogram for each answer, the
// list of problems and one bench page per graded student. `read` must be in the order in which the
// submissions were graded.
ClassReportContent ClassReport(const KeyRead& key, const ClassGrading& grading, const std::vector<ReadSubmission>& read,
                               const std::vector<std::string>& problems)
{
    ClassReportContent c;
    c.date = QDate::currentDate();
    for (const ReadSubmission& r : read)
        if (r.bench && c.title.isEmpty())
            c.title = Q(r.bench->tables->title);
    c.students.header = {QCoreApplication::translate("ClassCommands", "Alumno"), QCoreApplication::translate("ClassCommands", "Identificador")};
    // The first row's answers set the columns for the whole class, so the key needs at least one
    // row, and each row at least as many answers as the first.
    const std::vector<KeyAnswer>& answers = key.rows.front().answers;
    for (const KeyAnswer& a : answers) {
        c.students.header << QStringLiteral("%1 (%2)").arg(Q(a.name), Q(a.unit)) << QCoreApplication::translate("ClassCommands", "Esperado");
        ClassHistogram h;
        h.answer = Q(a.name);
        // The histogram is in percent, so an absolute tolerance cannot be drawn on it and is
        // passed as 0.
        h.tolerancePercent = a.relative ? a.tolerance : 0;
        c.histograms.push_back(std::move(h));
    }
    c.students.header << QCoreApplication::translate("ClassCommands", "Nota");
    for (const GradedStudent& s : grading.students) {
        QStringList row = {Q(s.row->FullName()), Q(s.row->identifier)};
        for (size_t i = 0; i < answers.size(); ++i) {
            // Null when the student was not graded or the grade has fewer answers; the cell then
            // stays empty, while an answer left blank shows a dash and its verdict.
            const AnswerGrade* g = s.grade && i < s.grade->answers.size() ? &s.grade->answers[i] : nullptr;
            QString given = g == nullptr ? QString() : g->given.empty() ? QStringLiteral("—") : Q(g->given);
            if (g != nullptr)
                given += QStringLiteral(" (%1)").arg(Q(VerdictText(g->verdict)));
            // The expected value comes from the student's own row, because each variant has its
            // own.
            row << given << (s.row->answers[i].expected ? Q(FormatNumber("%.4g", *s.row->answers[i].expected)) : QString());
            // Only answers judged right or outside the tolerance count, and an expected value of 0
            // has no relative deviation. A given 0.105 where 0.1 was expected adds +5.
            if (g != nullptr && g->value && g->expected && *g->expected != 0 &&
                (g->verdict == AnswerVerdict::Right || g->verdict == AnswerVerdict::Outside))
                c.histograms[i].deviations.push_back((*g->value / *g->expected - 1) * 100);
        }
        QString grade;
        if (s.grade)
            grade = Q(GradeText(s.grade->grade));
        else if (s.submissions.size() > 1)
            grade = QCoreApplication::translate("ClassCommands", "varias entregas");
        else
            grade = QCoreApplication::translate("ClassCommands", "sin entrega");
        row << grade;
        c.students.rows.push_back(row);
    }
    for (const std::string& p : problems)
        c.problems << Q(p);
    for (const GradedStudent& s : grading.students) {
        if (!s.grade)
            continue;
        // The grade belongs to the first submission, and its index is valid in `read` because both
        // lists have the same order. The bench must have loaded, since it is used here without a
        // test.
        const ReadSubmission& r = read[s.submissions.front()];
        ReportContent page = BenchReport(*r.bench->tables, r.bench->bench, &r.bench->extras);
        if (page.student.isEmpty())
            page.student = Q(s.row->FullName());
        c.reports.push_back(std::move(page));
    }
    return c;
}

} // namespace

// Grades what can be graded and reports the rest. A bad key, a wrong path or a failed write ends
// the run at once, while trouble with single submissions is only collected.
int RunGrade(const GradeArguments& args, std::string& out, std::string& err)
{
    FileBytes keyFile = ReadWholeFile(args.key, kMaxClassListBytes * 4);
    if (keyFile.status != FileBytes::Status::Ok) {
        err += "korvo-practice: " +
               (keyFile.status == FileBytes::Status::Missing ? Arg(KORVO_TR("ClassCommands", "no existe el archivo «%1»."), {args.key.string()})
                                                              : keyFile.error) +
               "\n";
        return 1;
    }
    const KeyRead key = ReadKey(keyFile.bytes);
    if (!key.error.empty()) {
        err += args.key.string() + ": " + key.error + "\n";
        return 1;
    }
    std::error_code ec;
    // Without this stop a mistyped path would pass through CollectSubmissions as one failed entry,
    // and a grades file would still be written.
    if (!fs::exists(args.submissions, ec)) {
        err += "korvo-practice: " + Arg(KORVO_TR("ClassCommands", "no existe «%1»."), {args.submissions.string()}) + "\n";
        return 1;
    }
    // The key and the results of an earlier run may lie among the submissions. CSV and PDF files
    // are passed over anyway, but a grades file called "notas.txt" would otherwise be listed as a
    // wrong submission.
    std::vector<fs::path> skip = {args.key, args.grades};
    if (args.report)
        skip.push_back(*args.report);
    const std::vector<ReadSubmission> read = CollectSubmissions(args.submissions, skip);
    std::vector<Submission> submissions;
    submissions.reserve(read.size());
    for (const ReadSubmission& r : read)
        submissions.push_back(r.submission);
    // The grading holds indexes into `submissions`, which are used below both for file names and,
    // in the report, for the open benches.
    const ClassGrading grading = GradeClass(key, submissions);

    // What was not graded, each named, never silently dropped.
    std::vector<std::string> problems;
    for (const RejectedSubmission& r : grading.rejected)
        problems.push_back(submissions[r.submission].file + ": " + r.reason);
    for (size_t u : grading.unmatched)
        problems.push_back(submissions[u].file + ": " +
                           Arg(KORVO_TR("ClassCommands", "no corresponde a ningún alumno de la clave (%1, «%2»)."),
                               {submissions[u].variant ? submissions[u].variant->identifier : std::string(),
                                submissions[u].work.student}));
    // Several files from one student make a single problem that names them all, so the teacher can
    // choose which one to keep.
    for (const GradedStudent* d : grading.Duplicates()) {
        std::string files;
        for (size_t s : d->submissions)
            files += (files.empty() ? "" : ", ") + Quote(submissions[s].file);
        problems.push_back(Arg(KORVO_TR("ClassCommands", "%1 (%2) tiene varias entregas: %3; no se calificó ninguna."),
                               {d->row->FullName(), d->row->identifier, files}));
    }

    // The grades are written before the PDF is made, so they are already on disk if the report
    // fails.
    const std::string csv = MoodleGradesCsv(grading, key.identifierHeader);
    if (auto error = WriteFileReplacing(args.grades, std::span<const uint8_t>(
                                                         reinterpret_cast<const uint8_t*>(csv.data()), csv.size()))) {
        err += "korvo-practice: " + *error + "\n";
        return 1;
    }
    if (args.report) {
        const ClassReportContent content = ClassReport(key, grading, read, problems);
        if (auto error = WriteClassReportPdf(content, QString::fromStdString(args.report->string()),
                                             ReportPageSize(QLocale::system()))) {
            err += "korvo-practice: " + error->toStdString() + "\n";
            return 1;
        }
    }

    // A student with several submissions falls in neither count and appears among the problems: of
    // 30 students, 27 graded, 2 missing and 1 with two files give "27 calificados, 2 sin entrega,
    // 1 problema".
    size_t graded = 0, missing = 0;
    for (const GradedStudent& s : grading.students) {
        if (s.grade) {
            ++graded;
            out += Arg(KORVO_TR("ClassCommands", "%1 (%2): %3. %4"), {s.row->FullName(), s.row->identifier, GradeText(s.grade->grade), s.grade->Feedback()}) +
                   (s.matchedByName ? " " + KORVO_TR("ClassCommands", "[reconocido por el nombre]") : std::string()) + "\n";
        } else if (s.submissions.empty()) {
            ++missing;
            out += Arg(KORVO_TR("ClassCommands", "%1 (%2): sin entrega."), {s.row->FullName(), s.row->identifier}) + "\n";
        }
    }
    for (const std::string& p : problems)
        err += p + "\n";
    out += Arg(problems.size() == 1 ? KORVO_TR("ClassCommands", "%1 calificados, %2 sin entrega, %3 problema; notas en «%4».")
                                    : KORVO_TR("ClassCommands", "%1 calificados, %2 sin entrega, %3 problemas; notas en «%4»."),
               {std::to_string(graded), std::to_string(missing), std::to_string(problems.size()), args.grades.string()}) +
           "\n";
    // Any problem makes the result 1 although the grades were written, so a script can tell that
    // something needs a look.
    return problems.empty() ? 0 : 1;
}

} // namespace korvo

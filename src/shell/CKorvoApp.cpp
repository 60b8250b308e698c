/*
 * Runs the commands that read a practice or a saved bench from disk, or save the bench. Templates,
 * whether named by a path or first written to a temporary file from bytes, end in
 * ReadTemplateFile, and saved benches go through OpenBench. Both load the whole file before
 * handing its tables to ReplacePractice, so a failed read returns a message and leaves the session
 * as it was. The document's busy flag is held by a guard during file work.
 */
#include "shell/CKorvoApp.h"
#include "model/Translate.h"

#include "bench/BenchFile.h"
#include "practice/FileIO.h"
#include "practice/PracticeFile.h"
#include "platform/PracticeResources.h"

namespace korvo {

namespace {

PracticeCommandResult Failure(std::string message)
{
    PracticeCommandResult r;
    r.ok = false;
    r.message = std::move(message);
    return r;
}

} // namespace

// The document is declared before the references, so it already exists when they are bound to its
// parts.
CKorvoApp::CKorvoApp()
    : document(PracticeTables::Startup(OleDateNow()))
    , tables(document.Tables())
    , bench(document.Bench())
    , busy(document.BusyFlag())
    , tempRoot(SystemTempFolder())
    , practiceResource(LoadPracticeResource)
{
}

PracticeCommandResult CKorvoApp::ReadTemplate(const std::filesystem::path& path)
{
    return ReadTemplateFile(path, false);
}

PracticeCommandResult CKorvoApp::ReadTemplateFile(const std::filesystem::path& path, bool mustExist)
{
    BusyGuard busyScope(busy);
    PracticeLoad load = LoadTemplateFile(path);
    switch (load.status) {
    case PracticeLoad::Status::Missing:
        // A missing file is an error only for the temporary file just written; for a user's path
        // it returns ok with nothing replaced.
        if (mustExist)
            return Failure(KORVO_TR("CKorvoApp", "No se encontró el archivo de práctica."));
        return {};
    case PracticeLoad::Status::Failed:
        return Failure(std::move(load.error));
    case PracticeLoad::Status::Loaded:
        break;
    }
    return ReplacePractice(std::move(*load.tables), BenchList{});
}

PracticeCommandResult CKorvoApp::OpenBench(const std::filesystem::path& path)
{
    BusyGuard busyScope(busy);
    BenchFileRead read = LoadBenchFile(path);
    switch (read.status) {
    case BenchFileRead::Status::Missing:
        return {};
    case BenchFileRead::Status::Incompatible:
    case BenchFileRead::Status::Failed:
        return Failure(std::move(read.error));
    case BenchFileRead::Status::Loaded:
        break;
    }
    // A submission carries the notebook of the session it was handed in from: it comes back
    // before this session's own entry for the practice.
    std::optional<std::vector<NotebookEntry>> handedIn;
    if (!read.extras.notebook.empty())
        handedIn = CLabNotebook::Parse(read.extras.notebook);
    PracticeCommandResult result =
        ReplacePractice(std::move(*read.tables), std::move(read.bench), std::move(read.extras.work));
    if (handedIn) {
        std::vector<NotebookEntry> entries = std::move(*handedIn);
        // ReplacePractice has already run, so the last entry belongs to the practice just opened.
        // Three entries handed in plus this one give four.
        const std::vector<NotebookEntry>& now = notebook.Entries();
        if (!now.empty())
            entries.push_back(now.back());
        notebook.Replace(std::move(entries));
    }
    return result;
}

PracticeCommandResult CKorvoApp::ReplacePractice(PracticeTables newTables, BenchList newBench, StudentWork work)
{
    document.ReplacePractice(std::move(newTables), std::move(newBench), std::move(work));
    PracticeCommandResult r;
    r.replaced = true;
    return r;
}

PracticeCommandResult CKorvoApp::SaveBench(const std::filesystem::path& path)
{
    BusyGuard busyScope(busy);
    if (std::optional<std::string> error = SaveBenchFile(path, tables, bench, BenchExtras{document.Work(), {}}))
        return Failure(std::move(*error));
    // Reached only after a successful write, so a failed save leaves the bench modified.
    document.MarkSaved();
    return {};
}

PracticeCommandResult CKorvoApp::StartBuiltinPractice(int number)
{
    std::optional<std::vector<uint8_t>> bytes;
    // Both limits count: 900 and 904 are looked up, 905 is not. An empty practiceResource is
    // tested because calling it would throw.
    if (number >= 900 && number <= 904 && practiceResource)
        bytes = practiceResource(number);
    if (!bytes)
        return Failure(Arg(KORVO_TR("CKorvoApp", "La práctica %1 no está disponible."), {std::to_string(number)}));
    return StartPracticeBytes(*bytes);
}

PracticeCommandResult CKorvoApp::StartPracticeBytes(const std::vector<uint8_t>& bytes)
{
    TempFileResult written;
    {
        // This guard ends with the block, before ReadTemplateFile takes its own.
        BusyGuard busyScope(busy);
        written = WritePrivateTempFile(tempRoot, "ttt.krv", bytes);
    }
    if (!written.path)
        return Failure(Arg(KORVO_TR("CKorvoApp", "No se pudo preparar la práctica. %1"), {written.error}));
    return ReadTemplateFile(*written.path, true);
}

} // namespace korvo

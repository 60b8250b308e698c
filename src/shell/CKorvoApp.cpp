#include "shell/CKorvoApp.h"

#include "bench/BenchFile.h"
#include "practice/FileIO.h"
#include "practice/PracticeFile.h"
#include "shell/PracticeResources.h"

namespace korvo {

namespace {

// Sets the busy flag for the lifetime of a read.
class BusyScope {
public:
    explicit BusyScope(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~BusyScope() { flag_ = previous_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& flag_;
    bool previous_;
};

PracticeCommandResult Failure(std::string message)
{
    PracticeCommandResult r;
    r.ok = false;
    r.message = std::move(message);
    return r;
}

} // namespace

CKorvoApp::CKorvoApp()
    : tables(PracticeTables::Startup(OleDateNow()))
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
    BusyScope busyScope(busy);
    PracticeLoad load = LoadTemplateFile(path);
    switch (load.status) {
    case PracticeLoad::Status::Missing:
        if (mustExist)
            return Failure("No se encontró el archivo de práctica.");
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
    BusyScope busyScope(busy);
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
    return ReplacePractice(std::move(*read.tables), std::move(read.bench));
}

PracticeCommandResult CKorvoApp::ReplacePractice(PracticeTables newTables, BenchList newBench)
{
    if (beforePracticeReplaced)
        beforePracticeReplaced();
    bench.Clear();
    // The pieces keep the links Relink gave them: they point at the pieces themselves,
    // which stay where they are when the list that owns them changes.
    for (std::unique_ptr<CEquipo>& piece : newBench)
        bench.AddTail(std::move(piece));
    tables = std::move(newTables);
    PracticeCommandResult r;
    r.replaced = true;
    return r;
}

PracticeCommandResult CKorvoApp::SaveBench(const std::filesystem::path& path)
{
    BusyScope busyScope(busy);
    if (std::optional<std::string> error = SaveBenchFile(path, tables, bench))
        return Failure(std::move(*error));
    return {};
}

PracticeCommandResult CKorvoApp::StartBuiltinPractice(int number)
{
    std::optional<std::vector<uint8_t>> bytes;
    if (number >= 900 && number <= 904 && practiceResource)
        bytes = practiceResource(number);
    if (!bytes)
        return Failure("La práctica " + std::to_string(number) + " no está disponible.");
    TempFileResult written;
    {
        BusyScope busyScope(busy);
        written = WritePrivateTempFile(tempRoot, "ttt.krv", *bytes);
    }
    if (!written.path)
        return Failure("No se pudo preparar la práctica. " + written.error);
    return ReadTemplateFile(*written.path, true);
}

} // namespace korvo

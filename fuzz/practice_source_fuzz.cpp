// Fuzz entry point for the practice source reader (korvo-practice build).
//
// Any text must give either problems and no bytes, or a template and no
// problems. A template that builds must read back, check clean as a file, and
// dump to a source that builds to the very same bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "practice/PracticeCheck.h"
#include "PracticeDump.h"
#include "PracticeSource.h"
#include "practice/PracticeFile.h"

#include "FuzzCheck.h"

using namespace korvo;
using namespace korvo::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // No notes folder: a source that names notes files is refused, never read.
    const PracticeBuild build = BuildPracticeFromSource(text, {});
    Check(build.bytes.empty() != build.problems.empty());
    for (const SourceProblem& p : build.problems)
        Check(!p.message.empty());
    if (build.bytes.empty())
        return 0;

    const PracticeParseResult stored = ParseTemplateRaw(build.bytes);
    Check(stored.tables.has_value() && stored.bytesRead == build.bytes.size());
    Check(CheckPracticeTemplate(*stored.tables).empty());

    PracticeTables resolved = *stored.tables;
    ResolveTemplateReferences(resolved);
    Json dump = Json::object();
    DumpPracticeMembers(dump, resolved, &*stored.tables);
    const PracticeBuild again = BuildPracticeFromSource(JsonText(dump), {});
    Check(again.problems.empty() && again.bytes == build.bytes);
    return 0;
}

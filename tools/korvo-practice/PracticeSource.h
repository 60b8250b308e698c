#pragma once
// Practice sources: a practice template written as JSON, in the shape that
// `korvo-practice dump` prints, read into tables, checked and written as a
// template (.krv).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/PracticeTables.h"
#include "practice/PracticeCheck.h"

namespace korvo {

// One problem of a practice: where it is, as a JSON path into the source
// ("reagents[2].lines[0].component"; "" for the document as a whole), and a
// Spanish message.
struct SourceProblem {
    std::string where;
    std::string message;
    bool operator==(const SourceProblem&) const = default;
};

// The problems of the content checks, each named by its path in the source.
std::vector<SourceProblem> SourceProblems(const std::vector<PracticeProblem>& problems);

// "where: message", or just the message for the whole document.
std::string ProblemText(const SourceProblem& problem);

struct SourceOptions {
    // Folder the notes pages are read from when the source names .rtf files
    // instead of holding the rich text inline. Without one, such names are
    // reported as problems and nothing is read from disk.
    std::optional<std::filesystem::path> notesFolder;
};

struct SourceRead {
    // The practice in template form (references are substance identifiers,
    // 0 for an empty reaction slot and for an indicator that follows pH), as
    // far as the source could be read. Absent when the text is not a JSON
    // object at all.
    std::optional<PracticeTables> practice;
    // Problems of form: not JSON, missing or unknown members, wrong types,
    // notes files that cannot be read, a formula that is not the one of the
    // substance a reference names.
    std::vector<SourceProblem> problems;
};

// Reads a practice source. Every problem of form is listed; what could be
// read is in `practice`. The content is not checked here (see
// CheckPracticeTemplate).
SourceRead ReadPracticeSource(std::string_view jsonText, const SourceOptions& options);

struct PracticeBuild {
    std::vector<uint8_t> bytes;             // the template file; empty when there are problems
    std::vector<SourceProblem> problems;    // of form and of content, all of them
};

// Reads, checks and writes: the bytes of the template when the source has no
// problem at all.
PracticeBuild BuildPracticeFromSource(std::string_view jsonText, const SourceOptions& options);

// A practice source is a small text; anything near this size is not one.
inline constexpr uintmax_t kMaxSourceBytes = 16u * 1024 * 1024;

// The options of a source read from a file: its notes files are beside it.
SourceOptions OptionsBeside(const std::filesystem::path& source);

// A practice given by its file, as template bytes: a template as it is, a practice source
// (as `isSource` tells from the file's bytes) built in memory. A file that does not read (at most `maxBytes`) gets
// `error`; so does a saved bench, with `savedBenchRefusal` (its %1 the file's name); a
// source that does not build gets its `problems`.
struct PracticeFileBytes {
    std::optional<std::vector<uint8_t>> bytes;
    std::string error;
    std::vector<SourceProblem> problems;
};
PracticeFileBytes ReadPracticeBytes(const std::filesystem::path& path,
                                    const std::function<bool(const std::vector<uint8_t>&)>& isSource,
                                    uintmax_t maxBytes, const std::string& savedBenchRefusal);

} // namespace korvo

#pragma once
// The class workflow of korvo-practice: `variants` (one practice file per student of a
// class list, with that student's unknowns drawn, and the key) and `grade` (every
// submission of a folder or a ZIP scored against the key, the grades for Moodle and the
// class's PDF). Messages and listings are Spanish; they go to the two streams given.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bench/BenchFile.h"
#include "practice/Grading.h"

namespace korvo {

struct VariantsArguments {
    std::filesystem::path practice;   // a template (.krv) or its JSON source
    std::filesystem::path classList;
    std::filesystem::path folder;
    std::optional<uint64_t> seed;     // nothing: one is chosen and printed
};

struct GradeArguments {
    std::filesystem::path submissions;  // a folder, or a ZIP of submissions
    std::filesystem::path key;
    std::filesystem::path grades;
    std::optional<std::filesystem::path> report;
};

// Parses the arguments after the command's name; nothing when they do not make one.
std::optional<VariantsArguments> ParseVariantsArguments(const std::vector<std::string>& args);
std::optional<GradeArguments> ParseGradeArguments(const std::vector<std::string>& args);

// Exit status 0 when done without problems, 1 with problems (every one listed in `err`).
int RunVariants(const VariantsArguments& args, std::string& out, std::string& err);
int RunGrade(const GradeArguments& args, std::string& out, std::string& err);

// A submission read from its bytes: what it holds for grading, and the bench for the
// student's report page. A file that is not a saved bench, or does not read, gets
// `submission.error`.
struct ReadSubmission {
    Submission submission;
    std::optional<BenchFileRead> bench;
};
ReadSubmission ParseSubmission(std::span<const uint8_t> bytes, const std::string& name);

// The submissions in a folder (its subfolders too, as Moodle's download unpacks them) or
// a ZIP: every .krs1, each ZIP's .krs1 entries, and any other file reported as skipped.
// Files named in `skip` (the key, the outputs) are left out.
std::vector<ReadSubmission> CollectSubmissions(const std::filesystem::path& where,
                                               const std::vector<std::filesystem::path>& skip);

} // namespace korvo

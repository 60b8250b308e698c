// Fuzz entry point for the submission reader of `grade`, with the real equipment classes.
// Besides not crashing or over-allocating: a submission either reads or has a message;
// one that reads writes back, with its name, answers and notebook, to a file that reads
// to the same; grading it against a key never fails.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "ClassCommands.h"

#include "FuzzCheck.h"
#include "FuzzGui.h"

using namespace korvo;
using namespace korvo::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureGuiApplication("submission_fuzz");
    ReadSubmission read = ParseSubmission(std::span<const uint8_t>(data, size), "entrega.krs1");
    if (!read.bench) {
        Check(!read.submission.error.empty());
        return 0;
    }
    Check(read.submission.error.empty());
    const BenchFileRead& bench = *read.bench;
    const std::vector<uint8_t> once = SerializeBench(*bench.tables, bench.bench, bench.extras);
    const BenchFileRead again = ParseBenchFile(once);
    Check(again.status == BenchFileRead::Status::Loaded);
    Check(again.extras == bench.extras);
    Check(again.tables->answers == bench.tables->answers && again.tables->variant == bench.tables->variant);

    KeyRead key;
    KeyRow row;
    row.identifier = read.submission.variant ? read.submission.variant->identifier : "x";
    row.practice = read.submission.variant ? read.submission.variant->practice : "";
    row.answers = {{"Concentración del problema", 0.08, "mol/l", 2, true}};
    key.rows = {row};
    const ClassGrading grading = GradeClass(key, {read.submission});
    Check(grading.students.size() == 1);
    return 0;
}

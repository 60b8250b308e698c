// Fuzz entry point for the practice template reader.
//
// Besides not crashing or over-allocating on any input, a template that reads
// must write back to bytes that read again and write back identically, and
// every resolved reference must be a position inside its table or the "no
// substance" value.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "practice/PracticeFile.h"

#include "FuzzCheck.h"

using namespace korvo;
using namespace korvo::fuzz;

namespace {

bool InRange(int32_t ref, const PracticeTables& t) { return ref >= 0 && ref <= t.SubstanceCount(); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    DetectPracticeFileKind(bytes);

    const PracticeParseResult raw = ParseTemplateRaw(bytes);
    if (!raw.tables) {
        Check(!raw.error.empty());
        return 0;
    }
    Check(raw.bytesRead <= size);

    const std::vector<uint8_t> once = WriteTemplate(*raw.tables);
    const PracticeParseResult again = ParseTemplateRaw(once);
    Check(again.tables.has_value() && again.bytesRead == once.size());
    Check(WriteTemplate(*again.tables) == once);

    PracticeTables t = *raw.tables;
    ResolveTemplateReferences(t);
    for (const CReacciones& x : t.reactions) {
        for (int32_t ref : x.reactant)
            Check(InRange(ref, t));
        for (int32_t ref : x.product)
            Check(InRange(ref, t));
        Check(InRange(x.catalyst, t));
    }
    for (const CReactivos& r : t.reagents) {
        for (const CContenido& line : r.contents)
            Check(InRange(line.component, t));
        r.RecipeVolume(t);
        r.RecipeMass(t);
        r.RequestedVolume(t, 10);
    }
    for (const CIndicadores& ind : t.indicators)
        Check(ind.component == -1 || InRange(ind.component, t));
    return 0;
}

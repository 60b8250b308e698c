/*
 * Writes a practice and its bench as one byte sequence, and reads such a sequence back in the same
 * order: texts and markers, practice tables, trailer, pieces, then the extension block. The writer
 * asks a SavedBenchSource for each piece; the reader hands each record to a SavedBenchSink. Read
 * failures collect in the shared ByteReader, which is tested between stages. Table references are
 * checked before the first piece is read, because pieces are checked against those tables. The new
 * tables reach the result only after everything has succeeded.
 */
#include "practice/SavedBench.h"
#include "model/Translate.h"

#include <algorithm>
#include <unordered_set>

#include "model/CSeno.h"
#include "practice/PracticeExtensions.h"
#include "practice/PracticeFile.h"

namespace korvo {

namespace {

// A substance reference of the tables: a position, or the count for "no substance".
bool TableReference(int32_t ref, const PracticeTables& t)
{
    // The upper bound is inclusive: with 5 substances, 0 to 4 are positions, 5 means "no
    // substance", and -1 or 6 is refused.
    return ref >= 0 && ref <= t.SubstanceCount();
}

std::string Numbered(std::string_view what, size_t index)
{
    // Positions count from 0 but messages from 1, so index 0 reads as number 1. Callers only mark
    // `what` for translation; it is translated here.
    return Arg(KORVO_TR("SavedBench", "%1 %2"), {Translate("SavedBench", std::string(what).c_str()), std::to_string(index + 1)});
}

std::string BadReference(std::string_view where, int32_t ref)
{
    return Arg(KORVO_TR("SavedBench", "%1 nombra una sustancia que no existe (%2)"), {where, std::to_string(ref)});
}

void CheckPhase(ByteReader& r, const CFase& phase, const PracticeTables& t)
{
    std::unordered_set<int32_t> seen;
    for (const CContenido& c : phase.contents) {
        if (!t.Substance(c.component)) {
            r.Fail(BadReference(KORVO_TR("SavedBench", "un contenido de un recipiente"), c.component));
            return;
        }
        // `insert` reports false for a position already met, so contents 3, 7, 3 fail at the third
        // entry. `seen` is local, so the same substance may still appear in another phase.
        if (!seen.insert(c.component).second) {
            r.Fail(Arg(KORVO_TR("SavedBench", "una fase de un recipiente contiene dos veces la sustancia %1"), {std::to_string(c.component)}));
            return;
        }
    }
    for (int32_t entry : phase.indicatorList) {
        if (!t.Indicator(entry)) {
            r.Fail(Arg(KORVO_TR("SavedBench", "un recipiente contiene un indicador que no existe (%1)"), {std::to_string(entry)}));
            return;
        }
    }
}

// The table references (reactions, recipe lines, indicators), as ReadSavedBench
// describes them; the first fault is failed in `r`.
void CheckTableReferences(ByteReader& r, const PracticeTables& t)
{
    // This runs after all the tables are read, since a reaction may name a substance that comes
    // later in the file. Each fault returns at once, so the message names the first one.
    for (size_t i = 0; i < t.reactions.size() && r.Ok(); ++i) {
        const CReacciones& x = t.reactions[i];
        const std::string where = Numbered(KORVO_TR_NOOP("SavedBench", "la reacción"), i);
        for (int32_t ref : x.reactant)
            if (!TableReference(ref, t))
                return r.Fail(BadReference(where, ref));
        for (int32_t ref : x.product)
            if (!TableReference(ref, t))
                return r.Fail(BadReference(where, ref));
        if (!TableReference(x.catalyst, t))
            return r.Fail(BadReference(where, x.catalyst));
    }
    for (size_t i = 0; i < t.reagents.size() && r.Ok(); ++i)
        for (const CContenido& line : t.reagents[i].contents)
            if (!TableReference(line.component, t))
                return r.Fail(BadReference(Numbered(KORVO_TR_NOOP("SavedBench", "el reactivo"), i), line.component));
    for (size_t i = 0; i < t.indicators.size() && r.Ok(); ++i) {
        const int32_t ref = t.indicators[i].component;
        if (ref != -1 && !TableReference(ref, t))
            return r.Fail(BadReference(Numbered(KORVO_TR_NOOP("SavedBench", "el indicador"), i), ref));
    }
}

} // namespace

void CheckInteriorReferences(ByteReader& r, const CSeno& interior, const PracticeTables& t)
{
    // A record that failed may be only partly filled, so its contents are not examined.
    if (!r.Ok())
        return;
    CheckPhase(r, interior.liquid, t);
    CheckPhase(r, interior.solid, t);
    CheckPhase(r, interior.gas, t);
}

std::vector<uint8_t> WriteSavedBench(const PracticeTables& t, const SavedBenchSource& bench)
{
    ByteWriter w;
    w.WriteString(t.title);
    w.WriteString(t.description);
    w.WriteString(kPracticeMarker);
    w.WriteString(kSavedBenchMarker);
    WritePracticeTables(w, t);
    WritePracticeTrailer(w, t);
    const uint32_t count = bench.PieceCount();
    w.WriteU32(count);
    for (uint32_t i = 0; i < count; ++i) {
        // The type code goes first because the reader needs it before it can pass the record to
        // the sink.
        w.WriteI32(bench.PieceTypeCode(i));
        bench.WritePieceRecord(w, i);
    }
    ExtensionBlock block;
    AddPracticeSections(block, t);
    bench.WriteExtensions(block);
    // Sections kept from an earlier read are added last, and only under tags that neither the
    // practice nor the bench has set, so current data wins over a kept copy.
    for (const PracticeTables::ForeignSection& s : t.foreignSections)
        if (!IsPracticeSectionTag(s.tag) && !block.Find(s.tag))
            block.Set(s.tag, s.payload);
    WriteExtensionBlock(w, block);
    return w.Take();
}

SavedBenchParseResult ReadSavedBench(std::span<const uint8_t> bytes, SavedBenchSink& sink)
{
    SavedBenchParseResult result;
    auto failed = [&](const ByteReader& r) {
        result.status = SavedBenchParseResult::Status::Failed;
        result.error = CorruptFileMessage(r.Error(), r.ErrorOffset());
        result.bytesRead = r.Position();
        return result;
    };

    ByteReader r(bytes);
    PracticeTables t;
    t.title = r.ReadString();
    t.description = r.ReadString();
    r.ReadString();  // "dantor": not examined
    if (!r.Ok())
        return failed(r);
    // Only a saved bench has its second marker here; a template has its reaction count.
    const std::string marker = r.ReadString();
    // A file that ends at this marker is also Incompatible, while a fault in the three strings
    // before it is Failed.
    if (!r.Ok() || marker != kSavedBenchMarker) {
        result.status = SavedBenchParseResult::Status::Incompatible;
        result.error = KORVO_TR("SavedBench", "- Formato incompatible -");  // kIncompatibleFormatMessage
        return result;
    }

    ReadPracticeTables(r, t);
    if (r.Ok())
        CheckTableReferences(r, t);
    ReadPracticeTrailer(r, t);
    const uint32_t pieces = r.ReadCount(kMinEquipmentRecordBytes, KORVO_TR_NOOP("ByteReader", "equipos"));
    if (!r.Ok())
        return failed(r);

    for (uint32_t i = 0; i < pieces && r.Ok(); ++i) {
        const int32_t typeCode = r.ReadI32();
        if (!r.Ok())
            break;
        sink.ReadPiece(r, typeCode, t);
        // Only pieces read without a fault are counted: if the third of five fails, the count
        // stays at 2.
        if (r.Ok())
            ++result.pieceCount;
    }
    if (!r.Ok())
        return failed(r);

    ExtensionBlock block;
    if (ReadExtensionBlock(r, block)) {
        ReadPracticeSections(block, t, r);
        if (r.Ok())
            sink.ReadExtensions(block, r);
        // Sections claimed by neither the practice nor the sink are kept in the tables, so that
        // the next save can write them back.
        const std::vector<std::string> known = sink.KnownSectionTags();
        for (const ExtensionSection& s : block.sections)
            if (!IsPracticeSectionTag(s.tag) && std::find(known.begin(), known.end(), s.tag) == known.end())
                t.foreignSections.push_back({s.tag, s.payload});
    }
    if (!r.Ok())
        return failed(r);

    result.status = SavedBenchParseResult::Status::Loaded;
    result.bytesRead = r.Position();
    result.tables = std::move(t);
    return result;
}

} // namespace korvo

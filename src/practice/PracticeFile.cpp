/*
 * Reads and writes whole practice templates as one fixed sequence of fields with an extension
 * block at the end. Reading takes two steps: parsing keeps references as stored identifiers, then
 * resolving turns them into table positions. Writing expects the first form, so resolved tables
 * must not go straight to the writer. Parsing leaves a failure in the ByteReader and looks at it
 * once at the end, so partly filled tables are not handed out.
 */
#include "practice/PracticeFile.h"
#include "model/Translate.h"

#include "practice/FileIO.h"
#include "practice/PracticeExtensions.h"
#include "practice/Records.h"

namespace korvo {

namespace {

// A u32 count and that many records, replacing `out`. The count is checked
// against the rest of the file (naming `what`) before anything is reserved.
template <class T>
void ReadRecords(ByteReader& r, std::vector<T>& out, size_t minRecordBytes, std::string_view what,
                 T (*read)(ByteReader&))
{
    const uint32_t count = r.ReadCount(minRecordBytes, what);
    out.clear();
    out.reserve(count);
    // A record that fails midway is still appended before the loop stops, so after a failure the
    // last element may be incomplete.
    for (uint32_t i = 0; i < count && r.Ok(); ++i)
        out.push_back(read(r));
}

template <class T>
void WriteRecords(ByteWriter& w, const std::vector<T>& records, void (*write)(ByteWriter&, const T&))
{
    w.WriteU32(uint32_t(records.size()));
    for (const T& x : records)
        write(w, x);
}

} // namespace

void ReadPracticeTables(ByteReader& r, PracticeTables& t)
{
    // Reactions and reagents come before the substances they refer to, so references cannot be
    // turned into positions until the tables have been read.
    ReadRecords(r, t.reactions, kMinReactionRecordBytes, KORVO_TR_NOOP("ByteReader", "reacciones"), ReadReaction);
    ReadRecords(r, t.reagents, kMinReagentRecordBytes, KORVO_TR_NOOP("ByteReader", "reactivos"), ReadReagent);
    ReadRecords(r, t.components, kMinSubstanceRecordBytes, KORVO_TR_NOOP("ByteReader", "sustancias"), ReadSubstance);
    ReadRecords(r, t.indicators, kMinIndicatorRecordBytes, KORVO_TR_NOOP("ByteReader", "indicadores"), ReadIndicator);
}

void WritePracticeTables(ByteWriter& w, const PracticeTables& t)
{
    WriteRecords(w, t.reactions, WriteReaction);
    WriteRecords(w, t.reagents, WriteReagent);
    WriteRecords(w, t.components, WriteSubstance);
    WriteRecords(w, t.indicators, WriteIndicator);
}

void ReadPracticeTrailer(ByteReader& r, PracticeTables& t)
{
    t.notesTheory = r.ReadString();
    t.notesProcedure = r.ReadString();
    t.notesResults = r.ReadString();
    t.author = r.ReadString();
    t.reservedText = r.ReadString();
    t.createdOn = r.ReadDate();
    t.speedAdjustable = r.ReadI32();
    t.propertiesAllowed = r.ReadI32();
}

void WritePracticeTrailer(ByteWriter& w, const PracticeTables& t)
{
    w.WriteString(t.notesTheory);
    w.WriteString(t.notesProcedure);
    w.WriteString(t.notesResults);
    w.WriteString(t.author);
    w.WriteString(t.reservedText);
    w.WriteDate(t.createdOn);
    w.WriteI32(t.speedAdjustable);
    w.WriteI32(t.propertiesAllowed);
}

std::string CorruptFileMessage(std::string_view reason, size_t offset)
{
    return Arg(KORVO_TR("PracticeFile", "El archivo de práctica está dañado o incompleto: %1 (posición %2)."),
               {reason, std::to_string(offset)});
}

PracticeParseResult ParseTemplateRaw(std::span<const uint8_t> bytes)
{
    PracticeParseResult result;
    ByteReader r(bytes);
    PracticeTables t;
    t.title = r.ReadString();
    t.description = r.ReadString();
    r.ReadString();  // the marker; its value is not examined
    ReadPracticeTables(r, t);
    ReadPracticeTrailer(r, t);
    ExtensionBlock block;
    // Section faults are failed in this same reader, so the single check below covers them too.
    if (ReadExtensionBlock(r, block))
        ReadPracticeSections(block, t, r);
    // Set before the check, so a failed parse also reports how far it got.
    result.bytesRead = r.Position();
    if (!r.Ok()) {
        result.error = CorruptFileMessage(r.Error(), r.ErrorOffset());
        return result;
    }
    result.tables = std::move(t);
    return result;
}

// Must run once on parsed tables: a second pass would look up positions as if they were
// identifiers. With substance ids 10, 20 and 30, a reference to 20 becomes 1 and one to 99 becomes
// 3, the substance count.
void ResolveTemplateReferences(PracticeTables& t)
{
    for (CComponentes& s : t.components)
        s.UpdateSolubilityLine();
    // Zero is tested before the lookup because it means pH here, whereas an empty reaction slot
    // goes through the lookup like any other identifier.
    for (CIndicadores& ind : t.indicators)
        ind.component = ind.component == 0 ? -1 : t.FindSubstance(ind.component);
    for (CReacciones& x : t.reactions) {
        for (int32_t& ref : x.reactant)
            ref = t.FindSubstance(ref);
        for (int32_t& ref : x.product)
            ref = t.FindSubstance(ref);
        x.catalyst = t.FindSubstance(x.catalyst);
    }
    for (CReactivos& reagent : t.reagents)
        reagent.ResolveReferences(t);
}

PracticeParseResult ReadTemplate(std::span<const uint8_t> bytes)
{
    PracticeParseResult result = ParseTemplateRaw(bytes);
    if (result.tables)
        ResolveTemplateReferences(*result.tables);
    return result;
}

// The order of the calls must match ParseTemplateRaw step by step, since the fields before the
// extension block carry no tags.
std::vector<uint8_t> WriteTemplate(const PracticeTables& t)
{
    ByteWriter w;
    w.WriteString(t.title);
    w.WriteString(t.description);
    w.WriteString(kPracticeMarker);
    WritePracticeTables(w, t);
    WritePracticeTrailer(w, t);
    ExtensionBlock block;
    AddPracticeSections(block, t);
    WriteExtensionBlock(w, block);
    return w.Take();
}

PracticeFileKind DetectPracticeFileKind(std::span<const uint8_t> bytes)
{
    ByteReader r(bytes);
    r.ReadString();
    r.ReadString();
    r.ReadString();
    // The byte must be 5, the marker's length, and the text must match too, so a template whose
    // count happens to start with that byte is still told apart. Input that ends early comes out
    // as Template.
    const size_t at = r.Position();
    // Only a short text can be the marker; a template has its reaction count here.
    if (r.Ok() && at < bytes.size() && bytes[at] == kSavedBenchMarker.size() && r.ReadString() == kSavedBenchMarker)
        return PracticeFileKind::SavedBench;
    return PracticeFileKind::Template;
}

std::optional<PracticeHeader> ReadPracticeHeader(std::span<const uint8_t> bytes)
{
    ByteReader r(bytes);
    PracticeHeader header;
    header.title = r.ReadString();
    header.description = r.ReadString();
    const std::string marker = r.ReadString();
    // Checked before asking for the kind, because the detection answers Template even for bytes
    // that are no practice file.
    if (!r.Ok() || marker != kPracticeMarker)
        return std::nullopt;
    header.kind = DetectPracticeFileKind(bytes);
    return header;
}

PracticeLoad LoadTemplateFile(const std::filesystem::path& path)
{
    PracticeLoad load;
    FileBytes file = ReadWholeFile(path, kMaxPracticeFileBytes);
    if (file.status == FileBytes::Status::Missing) {
        load.status = PracticeLoad::Status::Missing;
        return load;
    }
    if (file.status == FileBytes::Status::Failed) {
        load.status = PracticeLoad::Status::Failed;
        load.error = std::move(file.error);
        return load;
    }
    PracticeParseResult parsed = ReadTemplate(file.bytes);
    if (!parsed.tables) {
        load.status = PracticeLoad::Status::Failed;
        load.error = std::move(parsed.error);
        return load;
    }
    load.status = PracticeLoad::Status::Loaded;
    load.tables = std::move(parsed.tables);
    return load;
}

} // namespace korvo

/*
 * Turns a bench with its practice tables and extras into the bytes of a saved file, and such bytes
 * back into a bench. Writing goes through BenchSource, which hands the piece records and the
 * optional sections to WriteSavedBench; reading goes through BenchBuilder, which ReadSavedBench
 * fills piece by piece. Both sides number the pieces in file order, the reverse of the bench list,
 * and the settings section refers to pieces by that number. Faults met while reading are put on
 * the ByteReader and come back to the caller as a status and a text.
 */
#include "bench/BenchFile.h"
#include "model/Translate.h"

#include <cmath>
#include <cstdlib>

#include "equipment/CRecipiente.h"
#include "equipment/CreateEquipment.h"
#include "equipment/HeatSources.h"
#include "equipment/Instruments.h"
#include "practice/ClassSections.h"
#include "practice/FileIO.h"
#include "practice/PracticeFile.h"
#include "practice/SavedBench.h"

namespace korvo {

namespace {

// The tag of the notebook a submission carries.
constexpr std::string_view kNotebookTag = "banco.cuaderno";

// What a piece's own record has no field for but the student set: a hot plate's level, a
// balance's tare. Only pieces that differ from a new one are listed, so a bench without
// such settings carries no section. Payload: u32 count, then per piece its u32 index in
// file order, its i32 type code (a check), and for a hot plate an i32 level (0..5), for a
// balance an f64 tare (g).
constexpr std::string_view kPieceSettingsTag = "banco.ajustes";

// Decides who is listed in the settings section. A further kind of piece with settings needs a
// branch here, in PieceSettings and in ReadPieceSettings alike, since the entries carry no length
// of their own.
bool HasOwnSettings(const CEquipo& piece)
{
    // Compared with a freshly built plate, not with a fixed number, so a changed default level
    // stays in step by itself.
    if (const auto* plate = dynamic_cast<const CParrilla*>(&piece))
        return plate->level != CParrilla().level;
    if (const auto* balance = dynamic_cast<const CBalanza*>(&piece))
        return balance->tare != 0.0;
    return false;
}

// Builds the section's payload, or returns no bytes when nothing is listed, which makes
// WriteExtensions leave the section out. One hot plate alone gives 4 + 4 + 4 + 4 = 16 bytes, one
// balance 4 + 4 + 4 + 8 = 20.
std::vector<uint8_t> PieceSettings(const std::vector<const CEquipo*>& pieces)
{
    std::vector<uint32_t> listed;
    // The index is the position in `pieces`, which must be in file order: the reader looks it up
    // in its own list of pieces as they were read.
    for (uint32_t i = 0; i < pieces.size(); ++i)
        if (HasOwnSettings(*pieces[i]))
            listed.push_back(i);
    if (listed.empty())
        return {};
    ByteWriter w;
    w.WriteU32(uint32_t(listed.size()));
    for (uint32_t i : listed) {
        const CEquipo& piece = *pieces[i];
        w.WriteU32(i);
        w.WriteI32(piece.typeCode);
        if (const auto* plate = dynamic_cast<const CParrilla*>(&piece))
            w.WriteI32(plate->level);
        else if (const auto* balance = dynamic_cast<const CBalanza*>(&piece))
            w.WriteF64(balance->tare);
    }
    return w.Take();
}

// Gives the pieces (in file order) the settings of the section; the first fault fails `r`.
void ReadPieceSettings(ByteReader& r, const std::vector<CEquipo*>& pieces)
{
    const uint32_t count = r.ReadU32();
    // Checking `r` on each turn ends the loop at the first failed read, however large a count the
    // file claims.
    for (uint32_t n = 0; n < count && r.Ok(); ++n) {
        const uint32_t index = r.ReadU32();
        const int32_t typeCode = r.ReadI32();
        if (!r.Ok())
            return;
        // The index is tested first, so the type code is looked up only for a piece that exists.
        if (index >= pieces.size() || pieces[index]->typeCode != typeCode) {
            r.Fail(Arg(KORVO_TR("BenchFile", "los ajustes nombran un equipo que no está en la mesa (%1)"), {std::to_string(index)}));
            return;
        }
        if (auto* plate = dynamic_cast<CParrilla*>(pieces[index])) {
            const int32_t level = r.ReadI32();
            // Ok() comes first so that a payload cut short keeps its own error instead of being
            // reported as an impossible level. Both 0 and kMaxLevel pass.
            if (r.Ok() && (level < 0 || level > CParrilla::kMaxLevel)) {
                r.Fail(Arg(KORVO_TR("BenchFile", "nivel de parrilla imposible (%1)"), {std::to_string(level)}));
                return;
            }
            plate->SetLevel(level);
        } else if (auto* balance = dynamic_cast<CBalanza*>(pieces[index])) {
            const double tare = r.ReadF64();
            // Refuses NaN and both infinities; a negative tare is accepted.
            if (r.Ok() && !std::isfinite(tare)) {
                r.Fail(KORVO_TR("BenchFile", "tara de balanza imposible"));
                return;
            }
            balance->tare = tare;
        } else {
            // An entry for any other kind has no known size, so the entries after it could not be
            // found: the whole section fails.
            r.Fail(Arg(KORVO_TR("BenchFile", "los ajustes nombran un equipo que no tiene ajustes (%1)"), {std::to_string(index)}));
            return;
        }
    }
}

// Presents a bench to WriteSavedBench. It borrows both the pieces and the extras, so it must not
// outlive either; SerializeBench uses it only as a temporary for one call.
class BenchSource : public SavedBenchSource {
public:
    BenchSource(const BenchList& bench, const BenchExtras& extras) : extras_(extras)
    {
        pieces_.reserve(bench.size());
        // Tail first: a list A, B, C is written C, B, A, and BenchBuilder's push_front turns it
        // round again.
        for (auto it = bench.rbegin(); it != bench.rend(); ++it)
            pieces_.push_back(it->get());
    }
    uint32_t PieceCount() const override { return uint32_t(pieces_.size()); }
    int32_t PieceTypeCode(uint32_t index) const override { return pieces_[index]->typeCode; }
    void WritePieceRecord(ByteWriter& w, uint32_t index) const override { pieces_[index]->Store(w); }
    void WriteExtensions(ExtensionBlock& block) const override
    {
        // Each section is set only when it has content, so a bench without work, notebook or
        // settings gets none of the three.
        ByteWriter work;
        WriteStudentWork(work, extras_.work);
        if (work.Size() > 0)
            block.Set(std::string(kStudentWorkTag), work.Take());
        if (!extras_.notebook.empty())
            block.Set(std::string(kNotebookTag),
                      std::vector<uint8_t>(extras_.notebook.begin(), extras_.notebook.end()));
        if (std::vector<uint8_t> settings = PieceSettings(pieces_); !settings.empty())
            block.Set(std::string(kPieceSettingsTag), std::move(settings));
    }

private:
    const BenchExtras& extras_;
    // Borrowed from the bench list, which owns them.
    std::vector<const CEquipo*> pieces_;
};

// Both limits themselves count as inside.
bool WithinBench(int32_t v)
{
    return v >= -kBenchCoordinateLimit && v <= kBenchCoordinateLimit;
}

// Builds the new bench list while the file is read.
class BenchBuilder : public SavedBenchSink {
public:
    BenchList bench;
    BenchExtras extras;

    // The settings need the pieces already read: until ReadPiece has filled inFileOrder_, every
    // index is out of range. The notebook is copied as raw bytes, so it has no format that could
    // fail here.
    void ReadExtensions(const ExtensionBlock& block, ByteReader& r) override
    {
        ReadSection(block, kStudentWorkTag, r, [&](ByteReader& section) { ReadStudentWork(section, extras.work); });
        if (const ExtensionSection* s = block.Find(kNotebookTag))
            extras.notebook.assign(s->payload.begin(), s->payload.end());
        ReadSection(block, kPieceSettingsTag, r, [&](ByteReader& section) { ReadPieceSettings(section, inFileOrder_); });
    }
    // Must name every tag that ReadExtensions handles; a new section goes in both.
    std::vector<std::string> KnownSectionTags() const override
    {
        return {std::string(kStudentWorkTag), std::string(kNotebookTag), std::string(kPieceSettingsTag)};
    }

    // Adds one piece to the bench, or fails `r` and adds nothing.
    void ReadPiece(ByteReader& r, int32_t typeCode, const PracticeTables& tables) override
    {
        // The corner is the first field of every record: look at it before the piece does.
        ByteReader peek = r;
        // `peek` is a copy, so `r` stays at the start of the record and Load reads the corner
        // again. If the record is too short for a corner, the check is skipped and Load meets the
        // same end on `r`.
        const int32_t x = peek.ReadI32();
        const int32_t y = peek.ReadI32();
        if (peek.Ok() && (!WithinBench(x) || !WithinBench(y))) {
            r.Fail(Arg(KORVO_TR("BenchFile", "un equipo está fuera de la mesa de trabajo (%1, %2)"),
                       {std::to_string(x), std::to_string(y)}));
            return;
        }
        std::unique_ptr<CEquipo> piece = CreateEquipment(typeCode);
        if (!piece) {
            r.Fail(Arg(KORVO_TR("BenchFile", "tipo de equipo desconocido (%1)"), {std::to_string(typeCode)}));
            return;
        }
        piece->Load(r);
        // Load is not given the practice tables, so what a vessel's solution refers to is checked
        // against them here, before the piece is accepted.
        if (auto* vessel = dynamic_cast<CRecipiente*>(piece.get()))
            CheckInteriorReferences(r, vessel->solution, tables);
        // A piece that failed is destroyed on return. For a good one the raw pointer is taken
        // before the move and stays valid, because moving the unique_ptr does not move the piece.
        if (r.Ok()) {
            inFileOrder_.push_back(piece.get());
            bench.push_front(std::move(piece));
        }
    }

private:
    // Reads section `tag` of `block`, when there is one, with `read`; a fault in it fails `r`.
    template <class Read>
    static void ReadSection(const ExtensionBlock& block, std::string_view tag, ByteReader& r, Read read)
    {
        // An absent section is no fault: what it would have filled keeps its initial value. One
        // that is present is read through a reader of its own, confined to its payload, and its
        // error is passed to `r` with the tag's name.
        const ExtensionSection* s = block.Find(tag);
        if (s == nullptr)
            return;
        ByteReader section(s->payload);
        read(section);
        if (!section.Ok())
            r.Fail(Arg(KORVO_TR("ByteReader", "la sección «%1» no se puede leer: %2"), {s->tag, section.Error()}));
    }

    // Borrowed from `bench`.
    std::vector<CEquipo*> inFileOrder_;
};

} // namespace

// Gives tables, bench and extras only with status Loaded; otherwise the pieces read so far are
// destroyed with `builder`. Relinking waits until the list is complete, since a part may come
// before its carrier in the file.
BenchFileRead ParseBenchFile(std::span<const uint8_t> bytes)
{
    BenchFileRead result;
    BenchBuilder builder;
    SavedBenchParseResult parsed = ReadSavedBench(bytes, builder);
    switch (parsed.status) {
    case SavedBenchParseResult::Status::Incompatible:
        result.status = BenchFileRead::Status::Incompatible;
        result.error = std::move(parsed.error);
        return result;
    case SavedBenchParseResult::Status::Failed:
        result.status = BenchFileRead::Status::Failed;
        result.error = std::move(parsed.error);
        return result;
    case SavedBenchParseResult::Status::Loaded:
        break;
    }
    // Mounted parts find their carriers; the file stores nothing about attachments.
    for (const std::unique_ptr<CEquipo>& piece : builder.bench)
        piece->Relink(builder.bench);
    result.status = BenchFileRead::Status::Loaded;
    result.tables = std::move(parsed.tables);
    result.bench = std::move(builder.bench);
    result.extras = std::move(builder.extras);
    return result;
}

BenchFileRead LoadBenchFile(const std::filesystem::path& path)
{
    FileBytes file = ReadWholeFile(path, kMaxPracticeFileBytes);
    // A missing file is reported by the default-constructed result, without an error text.
    if (file.status == FileBytes::Status::Missing)
        return {};
    if (file.status == FileBytes::Status::Failed) {
        BenchFileRead result;
        result.status = BenchFileRead::Status::Failed;
        result.error = std::move(file.error);
        return result;
    }
    return ParseBenchFile(file.bytes);
}

std::vector<uint8_t> SerializeBench(const PracticeTables& tables, const BenchList& bench, const BenchExtras& extras)
{
    return WriteSavedBench(tables, BenchSource(bench, extras));
}

// Returns nothing on success and the message for the user on failure. The bytes are complete in
// memory before the file is touched.
std::optional<std::string> SaveBenchFile(const std::filesystem::path& path, const PracticeTables& tables,
                                         const BenchList& bench, const BenchExtras& extras)
{
    const std::vector<uint8_t> bytes = SerializeBench(tables, bench, extras);
    if (std::optional<std::string> error = WriteFileReplacing(path, bytes))
        return Arg(KORVO_TR("BenchFile", "%1 El archivo anterior no se modificó."), {*error});
    return std::nullopt;
}

} // namespace korvo

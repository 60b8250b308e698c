#include "bench/BenchFile.h"
#include "model/Translate.h"

#include <cstdlib>

#include "equipment/CRecipiente.h"
#include "equipment/CreateEquipment.h"
#include "practice/ClassSections.h"
#include "practice/FileIO.h"
#include "practice/PracticeFile.h"
#include "practice/SavedBench.h"

namespace korvo {

namespace {

// The pieces in file order: from the back of the bench list to its front.
// The tag of the notebook a submission carries.
constexpr std::string_view kNotebookTag = "banco.cuaderno";

class BenchSource : public SavedBenchSource {
public:
    BenchSource(const BenchList& bench, const BenchExtras& extras) : extras_(extras)
    {
        pieces_.reserve(bench.size());
        for (auto it = bench.rbegin(); it != bench.rend(); ++it)
            pieces_.push_back(it->get());
    }
    uint32_t PieceCount() const override { return uint32_t(pieces_.size()); }
    int32_t PieceTypeCode(uint32_t index) const override { return pieces_[index]->typeCode; }
    void WritePieceRecord(ByteWriter& w, uint32_t index) const override { pieces_[index]->Store(w); }
    void WriteExtensions(ExtensionBlock& block) const override
    {
        ByteWriter work;
        WriteStudentWork(work, extras_.work);
        if (work.Size() > 0)
            block.Set(std::string(kStudentWorkTag), work.Take());
        if (!extras_.notebook.empty())
            block.Set(std::string(kNotebookTag),
                      std::vector<uint8_t>(extras_.notebook.begin(), extras_.notebook.end()));
    }

private:
    const BenchExtras& extras_;
    // Borrowed from the bench list, which owns them.
    std::vector<const CEquipo*> pieces_;
};

bool WithinBench(int32_t v)
{
    return v >= -kBenchCoordinateLimit && v <= kBenchCoordinateLimit;
}

// Builds the new bench list while the file is read.
class BenchBuilder : public SavedBenchSink {
public:
    BenchList bench;
    BenchExtras extras;

    void ReadExtensions(const ExtensionBlock& block, ByteReader& r) override
    {
        if (const ExtensionSection* s = block.Find(kStudentWorkTag)) {
            ByteReader section(s->payload);
            ReadStudentWork(section, extras.work);
            if (!section.Ok())
                r.Fail(Arg(KORVO_TR("ByteReader", "la sección «%1» no se puede leer: %2"), {s->tag, section.Error()}));
        }
        if (const ExtensionSection* s = block.Find(kNotebookTag))
            extras.notebook.assign(s->payload.begin(), s->payload.end());
    }
    std::vector<std::string> KnownSectionTags() const override
    {
        return {std::string(kStudentWorkTag), std::string(kNotebookTag)};
    }

    void ReadPiece(ByteReader& r, int32_t typeCode, const PracticeTables& tables) override
    {
        // The corner is the first field of every record: look at it before the piece does.
        ByteReader peek = r;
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
        if (auto* vessel = dynamic_cast<CRecipiente*>(piece.get()))
            CheckInteriorReferences(r, vessel->solution, tables);
        if (r.Ok())
            bench.push_front(std::move(piece));
    }
};

} // namespace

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

std::optional<std::string> SaveBenchFile(const std::filesystem::path& path, const PracticeTables& tables,
                                         const BenchList& bench, const BenchExtras& extras)
{
    const std::vector<uint8_t> bytes = SerializeBench(tables, bench, extras);
    if (std::optional<std::string> error = WriteFileReplacing(path, bytes))
        return Arg(KORVO_TR("BenchFile", "%1 El archivo anterior no se modificó."), {*error});
    return std::nullopt;
}

} // namespace korvo

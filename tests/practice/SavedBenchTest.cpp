// The saved-bench format without the equipment classes: the practice sections, the
// order of the equipment records, the second marker and the reference checks. The
// pieces here are stand-ins whose record is two i32, a value and its negation.
#include <gtest/gtest.h>

#include "BuiltinFiles.h"
#include "RecordEquality.h"
#include "model/CSeno.h"
#include "practice/PracticeFile.h"
#include "practice/SavedBench.h"

using namespace korvo;
using korvo::testing::Builtin;
using korvo::testing::BuiltinFile;
using Bytes = std::vector<uint8_t>;

namespace {

// The defaulted comparison lets whole vectors of pieces be compared, type code and value together.
struct FakePiece {
    int32_t typeCode = 0;
    int32_t value = 0;
    bool operator==(const FakePiece&) const = default;
};

// Pieces in file order.
class FakeSource : public SavedBenchSource {
public:
    std::vector<FakePiece> pieces;
    uint32_t PieceCount() const override { return uint32_t(pieces.size()); }
    int32_t PieceTypeCode(uint32_t i) const override { return pieces[i].typeCode; }
    // Writes only the body of the record. The type code comes from PieceTypeCode and is put in
    // front by WriteSavedBench. The index must be below PieceCount().
    void WritePieceRecord(ByteWriter& w, uint32_t i) const override
    {
        w.WriteI32(pieces[i].value);
        w.WriteI32(-pieces[i].value);
    }
};

// Knows type codes 1 to 9; inserts at the front like the real bench. Each piece may
// carry an interior that is checked against the tables, as a vessel's is.
class FakeSink : public SavedBenchSink {
public:
    std::vector<FakePiece> front;  // front of the list first
    // Not owned; it has to outlive the read. While it is null no interior is checked.
    const CSeno* interior = nullptr;
    // Counts attempts, including those that fail, whereas front holds only the pieces that were
    // read in full.
    int calls = 0;

    void ReadPiece(ByteReader& r, int32_t typeCode, const PracticeTables& tables) override
    {
        ++calls;
        // The code is checked before any byte of the record is read, since the layout of an
        // unknown type isn't known.
        if (typeCode < 1 || typeCode > 9)
            return r.Fail("tipo de equipo desconocido");
        const int32_t value = r.ReadI32();
        // The second number must undo the first, so a read that starts at the wrong place is
        // noticed: 111 has to be followed by -111.
        if (r.ReadI32() != -value)
            return r.Fail("registro de equipo mal leído");
        if (interior)
            CheckInteriorReferences(r, *interior, tables);
        // A failed reader returns 0 for both numbers, and 0 passes the comparison with its own
        // negation. This check keeps such a piece out of the list.
        if (r.Ok())
            front.insert(front.begin(), {typeCode, value});
    }
};

SavedBenchParseResult Read(const Bytes& bytes, FakeSink& sink) { return ReadSavedBench(bytes, sink); }

} // namespace

// A saved bench is a template with "Vol.1" after "dantor" and the equipment section at
// the end; everything in between is byte for byte the same encoding.
TEST(SavedBenchFormat, IsTheTemplateLayoutWithTheSecondMarkerAndTheEquipment)
{
    for (int number : {900, 901, 902, 903, 904}) {
        SCOPED_TRACE(number);
        const PracticeTables t = Builtin(number);
        FakeSource source;
        // Code 41 is outside the range FakeSink knows, which doesn't matter here because these
        // bytes are written and never read back.
        source.pieces = {{3, 111}, {41, -2}};
        const Bytes saved = WriteSavedBench(t, source);

        const Bytes templ = WriteTemplate(t);
        ByteWriter head;
        head.WriteString(t.title);
        head.WriteString(t.description);
        head.WriteString("dantor");
        // Taken before the second marker is written, so it is also the offset in the template just
        // after "dantor". The rest of the template is copied from there.
        const size_t cut = head.Size();
        head.WriteString("Vol.1");
        Bytes expected = head.Take();
        expected.insert(expected.end(), templ.begin() + ptrdiff_t(cut), templ.end());
        // The equipment section is a 32-bit count and then, for each piece, its type code and its
        // record. Two pieces take 4 + 2 * 12 = 28 bytes.
        ByteWriter tail;
        tail.WriteU32(2);
        tail.WriteI32(3);
        tail.WriteI32(111);
        tail.WriteI32(-111);
        tail.WriteI32(41);
        tail.WriteI32(-2);
        tail.WriteI32(2);
        expected.insert(expected.end(), tail.Bytes().begin(), tail.Bytes().end());
        EXPECT_EQ(saved, expected);
    }
}

TEST(SavedBenchFormat, ReadsBackTheSamePracticeAndPieceOrderAndWritesTheSameBytes)
{
    PracticeTables t = Builtin(903);
    // Stored solubility lines are taken as they are, not recomputed.
    t.components[2].solubilitySlope = 123.25;
    t.components[2].solubilityIntercept = -7.5;
    // A reaction slot holding the number of substances is empty, and valid.
    t.reactions[0].reactant[2] = t.SubstanceCount();
    t.createdOn = {0, 37622.75};
    t.speedAdjustable = 0;
    t.propertiesAllowed = 7;
    // The ñ takes two bytes in memory and one in the file, so this text also goes through the
    // conversion both ways.
    t.reservedText = "reservado ñ";

    FakeSource source;
    source.pieces = {{1, 10}, {2, 20}, {3, 30}};
    const Bytes bytes = WriteSavedBench(t, source);
    FakeSink sink;
    const SavedBenchParseResult r = Read(bytes, sink);
    // Fatal, because the lines below dereference tables, which is empty unless the read succeeded.
    ASSERT_EQ(r.status, SavedBenchParseResult::Status::Loaded) << r.error;
    EXPECT_TRUE(korvo::testing::SamePractice(*r.tables, t));
    // SamePractice gives a single yes or no; these checks tell which field was lost.
    EXPECT_EQ(r.tables->components[2].solubilitySlope, 123.25);
    EXPECT_EQ(r.tables->reservedText, t.reservedText);
    EXPECT_EQ(r.tables->createdOn, t.createdOn);
    EXPECT_EQ(r.tables->speedAdjustable, 0);
    EXPECT_EQ(r.tables->propertiesAllowed, 7);
    // The read must account for the whole file, with nothing left over after the last piece.
    EXPECT_EQ(r.bytesRead, bytes.size());
    EXPECT_EQ(r.pieceCount, 3u);
    // Written back to front, read by inserting at the front: the list's order again.
    const std::vector<FakePiece> listOrder = {{3, 30}, {2, 20}, {1, 10}};
    EXPECT_EQ(sink.front, listOrder);

    FakeSource again;
    // Reversing the list gives the file order again: 3, 2, 1 becomes 1, 2, 3. Without this step
    // the rewritten file would hold the pieces the other way round.
    again.pieces.assign(sink.front.rbegin(), sink.front.rend());
    EXPECT_EQ(WriteSavedBench(*r.tables, again), bytes);
}

TEST(SavedBenchFormat, TheStartupPracticeRoundTrips)
{
    // A fixed date takes the place of the clock, so each run writes the same bytes.
    const PracticeTables t = PracticeTables::Startup(OleDate{0, 40000.5});
    ASSERT_EQ(t.title, "Nueva");
    ASSERT_EQ(t.SubstanceCount(), 3);
    // With no pieces the file still has an equipment section, whose count is 0, so the sink must
    // not be called.
    const Bytes bytes = WriteSavedBench(t, FakeSource{});
    FakeSink sink;
    const SavedBenchParseResult r = Read(bytes, sink);
    ASSERT_EQ(r.status, SavedBenchParseResult::Status::Loaded) << r.error;
    EXPECT_TRUE(korvo::testing::SamePractice(*r.tables, t));
    EXPECT_TRUE(r.tables->reactions.empty() && r.tables->reagents.empty() && r.tables->indicators.empty());
    EXPECT_EQ(sink.calls, 0);
}

TEST(SavedBenchFormat, TemplatesAndOtherFilesAreIncompatible)
{
    // The built-in files are templates, where the title's section goes straight on after "dantor"
    // without a second marker. They have to be told apart at that point, before any table is taken
    // over.
    std::vector<Bytes> files;
    for (int number : {900, 901, 902, 903, 904})
        files.push_back(BuiltinFile(number));
    // A second marker that is nearly right, and one that is missing at the end.
    ByteWriter nearly;
    nearly.WriteString("t");
    nearly.WriteString("");
    nearly.WriteString("dantor");
    nearly.WriteString("Vol.2");
    files.push_back(nearly.Bytes());
    ByteWriter ends;
    ends.WriteString("t");
    ends.WriteString("");
    ends.WriteString("dantor");
    // This file stops right after the first marker. Even so it counts as incompatible rather than
    // damaged, as the status check below requires.
    files.push_back(ends.Bytes());

    for (const Bytes& bytes : files) {
        FakeSink sink;
        const SavedBenchParseResult r = Read(bytes, sink);
        EXPECT_EQ(r.status, SavedBenchParseResult::Status::Incompatible);
        EXPECT_EQ(r.error, "- Formato incompatible -");
        EXPECT_FALSE(r.tables.has_value());
        // The format is settled before any equipment is read, so a bench that receives the pieces
        // is left untouched.
        EXPECT_EQ(sink.calls, 0);
    }
}

// Every reference is checked against the table it names; the first fault fails the
// whole read with a Spanish message.
TEST(SavedBenchFormat, ReferencesOutsideTheirTablesAreDamage)
{
    // With N substances, 0 to N-1 name one. N stands for an empty slot in a reaction or a recipe
    // line, but is damage in a vessel's content. An indicator may also hold -1 to follow the pH, a
    // value that is damage in the other places tried here. The cases sit on both sides of these
    // limits.
    struct Case {
        const char* name;
        // A case changes either the tables, which go through the file, or the interior, which
        // reaches the check only through the sink. The lambdas capture nothing, so they convert to
        // plain function pointers.
        void (*mutate)(PracticeTables&, CSeno&);
        bool valid;
    } cases[] = {
        {"reactant -1", [](PracticeTables& t, CSeno&) { t.reactions[0].reactant[0] = -1; }, false},
        {"product beyond the table",
         [](PracticeTables& t, CSeno&) { t.reactions[0].product[1] = t.SubstanceCount() + 1; }, false},
        {"empty product slot", [](PracticeTables& t, CSeno&) { t.reactions[0].product[2] = t.SubstanceCount(); },
         true},
        {"catalyst beyond the table",
         [](PracticeTables& t, CSeno&) { t.reactions[0].catalyst = t.SubstanceCount() + 1; }, false},
        {"recipe line -3", [](PracticeTables& t, CSeno&) { t.reagents[1].contents[0].component = -3; }, false},
        {"recipe line with no substance",
         [](PracticeTables& t, CSeno&) { t.reagents[1].contents[0].component = t.SubstanceCount(); }, true},
        {"indicator following pH", [](PracticeTables& t, CSeno&) { t.indicators[0].component = -1; }, true},
        {"indicator -2", [](PracticeTables& t, CSeno&) { t.indicators[0].component = -2; }, false},
        {"indicator beyond the table",
         [](PracticeTables& t, CSeno&) { t.indicators[2].component = t.SubstanceCount() + 1; }, false},
        {"content of a real substance",
         [](PracticeTables& t, CSeno& s) { s.liquid.AddSubstance(t, 3, 1, AmountUnit::Moles); }, true},
        {"content of no substance",
         [](PracticeTables& t, CSeno& s) { s.solid.contents.emplace_back().component = t.SubstanceCount(); }, false},
        {"content -1", [](PracticeTables&, CSeno& s) { s.gas.contents.emplace_back().component = -1; }, false},
        {"one substance twice in a phase",
         [](PracticeTables&, CSeno& s) {
             // Each line by itself names a real substance; it is the repetition within one phase
             // that is refused.
             s.liquid.contents.emplace_back().component = 2;
             s.liquid.contents.emplace_back().component = 2;
         },
         false},
        {"indicator entry in the table", [](PracticeTables&, CSeno& s) { s.liquid.indicatorList = {2, 0}; }, true},
        {"indicator entry beyond the table",
         [](PracticeTables& t, CSeno& s) { s.liquid.indicatorList = {0, int32_t(t.indicators.size())}; }, false},
        {"indicator entry -1", [](PracticeTables&, CSeno& s) { s.solid.indicatorList = {-1}; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tables and interior are made anew for each case, so one change can't hide or cause the
        // result of the next.
        PracticeTables t = Builtin(903);
        CSeno interior;
        c.mutate(t, interior);
        FakeSource source;
        // One piece is needed, because the interior is checked from within ReadPiece.
        source.pieces = {{1, 5}};
        FakeSink sink;
        sink.interior = &interior;
        // The interior is never written to the file. The sink compares it with the tables just
        // read, which works because the equipment comes after them.
        const SavedBenchParseResult r = Read(WriteSavedBench(t, source), sink);
        if (c.valid) {
            EXPECT_EQ(r.status, SavedBenchParseResult::Status::Loaded) << r.error;
        } else {
            EXPECT_EQ(r.status, SavedBenchParseResult::Status::Failed);
            // A fault in the equipment is found when the tables have already been read, yet none
            // of them may be handed over.
            EXPECT_FALSE(r.tables.has_value());
            EXPECT_NE(r.error.find("dañado"), std::string::npos) << r.error;
        }
    }
}

TEST(SavedBenchFormat, UnknownTypeCodesAndImpossibleCountsFail)
{
    const PracticeTables t = Builtin(901);
    FakeSource source;
    // The unknown code stands in the middle: the first piece is read, the second fails and the
    // third is never tried, which makes two calls.
    source.pieces = {{1, 1}, {77, 2}, {3, 3}};
    {
        FakeSink sink;
        const SavedBenchParseResult r = Read(WriteSavedBench(t, source), sink);
        EXPECT_EQ(r.status, SavedBenchParseResult::Status::Failed);
        EXPECT_NE(r.error.find("tipo de equipo desconocido"), std::string::npos) << r.error;
        EXPECT_EQ(sink.calls, 2);  // reading stops at the unknown piece
    }
    // An equipment count that the rest of the file cannot hold.
    source.pieces = {{1, 1}};
    Bytes bytes = WriteSavedBench(t, source);
    // The file ends with the count, the type code, the value and its negation, 4 bytes each, so
    // the count starts 16 bytes before the end.
    const size_t countAt = bytes.size() - 16;
    // 2 is just one more than the file holds, and the other is the largest count that can be
    // stored.
    for (uint32_t count : {2u, 0xFFFFFFFFu}) {
        // Writes the count low byte first, as the format stores it: 2 becomes 02 00 00 00.
        for (int i = 0; i < 4; ++i)
            bytes[countAt + size_t(i)] = uint8_t(count >> (8 * i));
        FakeSink sink;
        const SavedBenchParseResult r = Read(bytes, sink);
        EXPECT_EQ(r.status, SavedBenchParseResult::Status::Failed) << count;
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(SavedBenchFormat, EveryTruncationFailsCleanly)
{
    const PracticeTables t = PracticeTables::Startup(OleDate{0, 40000.5});
    FakeSource source;
    source.pieces = {{1, 1}, {2, 2}};
    const Bytes bytes = WriteSavedBench(t, source);
    // Runs from the empty file to one byte short of the whole; the full length is left out because
    // it would load.
    for (size_t n = 0; n < bytes.size(); ++n) {
        FakeSink sink;
        // The span looks at the first n bytes without copying them, so bytes must stay alive and
        // unchanged during the read.
        const SavedBenchParseResult r = ReadSavedBench(std::span(bytes.data(), n), sink);
        // Just Loaded is ruled out, because the status depends on the cut: a file that ends right
        // after the first marker is incompatible, while a cut inside the equipment is damage.
        ASSERT_NE(r.status, SavedBenchParseResult::Status::Loaded) << n;
        EXPECT_FALSE(r.error.empty());
    }
}

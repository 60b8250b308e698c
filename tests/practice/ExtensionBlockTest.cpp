// The extension block after a file's last record: what an older reader skips, what this
// one keeps, and how a damaged block is refused.
#include <gtest/gtest.h>

#include "BuiltinFiles.h"
#include "practice/Extensions.h"
#include "practice/PracticeExtensions.h"
#include "practice/PracticeFile.h"
#include "practice/SavedBench.h"

using namespace korvo;
using korvo::testing::Builtin;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes Block(const ExtensionBlock& block)
{
    ByteWriter w;
    WriteExtensionBlock(w, block);
    return w.Take();
}

Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A bench whose only piece-free content is one section of its own.
class SectionSource : public SavedBenchSource {
public:
    Bytes payload;
    uint32_t PieceCount() const override { return 0; }
    int32_t PieceTypeCode(uint32_t) const override { return 0; }
    void WritePieceRecord(ByteWriter&, uint32_t) const override {}
    void WriteExtensions(ExtensionBlock& block) const override
    {
        if (!payload.empty())
            block.Set("banco.prueba", payload);
    }
};

class SectionSink : public SavedBenchSink {
public:
    Bytes seen;
    void ReadPiece(ByteReader& r, int32_t, const PracticeTables&) override { r.Fail("sin piezas"); }
    void ReadExtensions(const ExtensionBlock& block, ByteReader&) override
    {
        if (const ExtensionSection* s = block.Find("banco.prueba"))
            seen = s->payload;
    }
    std::vector<std::string> KnownSectionTags() const override { return {"banco.prueba"}; }
};

} // namespace

TEST(ExtensionBlock, EmptyBlockWritesNothingSoPlainFilesKeepTheirBytes)
{
    EXPECT_TRUE(Block({}).empty());
    const PracticeTables t = Builtin(903);
    ByteReader r(WriteTemplate(t));
    // A template without extension data ends exactly after its flags, as it always did.
    const PracticeParseResult parsed = ParseTemplateRaw(WriteTemplate(t));
    ASSERT_TRUE(parsed.tables);
    EXPECT_EQ(parsed.bytesRead, WriteTemplate(t).size());
    EXPECT_TRUE(parsed.tables->foreignSections.empty());
}

TEST(ExtensionBlock, RoundTripsSectionsInOrder)
{
    ExtensionBlock block;
    block.Set("practica.b", {1, 2, 3});
    block.Set("practica.a", {});
    block.Set("practica.b", {9});  // replaces, keeps its place
    const Bytes bytes = Block(block);
    ByteReader r(bytes);
    ExtensionBlock back;
    ASSERT_TRUE(ReadExtensionBlock(r, back));
    ASSERT_TRUE(r.Ok()) << r.Error();
    EXPECT_TRUE(r.AtEnd());
    ASSERT_EQ(back.sections.size(), 2u);
    EXPECT_EQ(back.sections[0].tag, "practica.b");
    EXPECT_EQ(back.sections[0].payload, Bytes{9});
    EXPECT_EQ(back.sections[1].tag, "practica.a");
}

// Bytes after the last record that are not a block are an older writer's: ignored, the
// reader does not move.
TEST(ExtensionBlock, OtherTrailingBytesAreNotABlock)
{
    for (const Bytes& tail : {Bytes{}, Bytes{0, 0, 0, 0}, Bytes{5, 'h', 'e', 'l', 'l', 'o'}, Bytes{0xFF}}) {
        ByteReader r(tail);
        ExtensionBlock block;
        EXPECT_FALSE(ReadExtensionBlock(r, block));
        EXPECT_TRUE(r.Ok());
        EXPECT_EQ(r.Position(), 0u);
    }
}

TEST(ExtensionBlock, DamagedBlocksFailTheRead)
{
    ExtensionBlock one;
    one.Set("practica.x", {1, 2, 3, 4});
    const Bytes good = Block(one);

    ByteWriter later;
    later.WriteString(kExtensionMarker);
    later.WriteU32(kExtensionVersion + 1);
    later.WriteU32(0);

    ByteWriter repeated;
    repeated.WriteString(kExtensionMarker);
    repeated.WriteU32(kExtensionVersion);
    repeated.WriteU32(2);
    for (int i = 0; i < 2; ++i) {
        repeated.WriteString("practica.x");
        repeated.WriteU32(0);
    }

    ByteWriter tooLong;
    tooLong.WriteString(kExtensionMarker);
    tooLong.WriteU32(kExtensionVersion);
    tooLong.WriteU32(1);
    tooLong.WriteString("practica.x");
    tooLong.WriteU32(1000);
    tooLong.WriteU8(0);

    const struct {
        const char* name;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"payload cut short", Bytes(good.begin(), good.end() - 2), "más larga que el archivo"},
        {"cut in the section count", Bytes(good.begin(), good.begin() + 10 + 4 + 2), "termina antes de tiempo"},
        {"later version", later.Take(), "versión posterior"},
        {"repeated tag", repeated.Take(), "repetida"},
        {"section past the end", tooLong.Take(), "más larga que el archivo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteReader r(c.bytes);
        ExtensionBlock block;
        EXPECT_TRUE(ReadExtensionBlock(r, block));
        EXPECT_FALSE(r.Ok());
        EXPECT_NE(r.Error().find(c.reason), std::string::npos) << r.Error();
        EXPECT_TRUE(block.Empty());
    }
}

// A template from a later program: its unknown practice sections come back when the
// practice is written again, and a damaged block refuses the whole file.
TEST(ExtensionBlock, TemplateKeepsForeignSectionsAndRefusesADamagedBlock)
{
    const PracticeTables t = Builtin(901);
    ExtensionBlock block;
    block.Set("practica.futura", {7, 7, 7});
    const Bytes file = Concat(WriteTemplate(t), Block(block));

    const PracticeParseResult parsed = ParseTemplateRaw(file);
    ASSERT_TRUE(parsed.tables) << parsed.error;
    EXPECT_EQ(parsed.bytesRead, file.size());
    ASSERT_EQ(parsed.tables->foreignSections.size(), 1u);
    EXPECT_EQ(WriteTemplate(*parsed.tables), file);

    const Bytes damaged(file.begin(), file.end() - 1);
    const PracticeParseResult refused = ParseTemplateRaw(damaged);
    EXPECT_FALSE(refused.tables);
    EXPECT_NE(refused.error.find("dañado"), std::string::npos) << refused.error;
}

TEST(ExtensionBlock, SavedBenchCarriesTheBenchSectionsAndKeepsUnknownOnes)
{
    const PracticeTables t = Builtin(902);
    SectionSource source;
    EXPECT_EQ(WriteSavedBench(t, source).size(), WriteSavedBench(t, SectionSource{}).size());
    source.payload = {4, 5, 6};
    const Bytes file = WriteSavedBench(t, source);

    SectionSink sink;
    SavedBenchParseResult read = ReadSavedBench(file, sink);
    ASSERT_EQ(read.status, SavedBenchParseResult::Status::Loaded) << read.error;
    EXPECT_EQ(sink.seen, source.payload);
    EXPECT_TRUE(read.tables->foreignSections.empty());

    // A sink that does not know the section keeps it with the practice, and the writer
    // puts it back.
    struct Blind : SavedBenchSink {
        void ReadPiece(ByteReader& r, int32_t, const PracticeTables&) override { r.Fail("sin piezas"); }
    } blind;
    read = ReadSavedBench(file, blind);
    ASSERT_EQ(read.status, SavedBenchParseResult::Status::Loaded) << read.error;
    ASSERT_EQ(read.tables->foreignSections.size(), 1u);
    EXPECT_EQ(WriteSavedBench(*read.tables, SectionSource{}), file);
    // A template made from that practice carries no bench section.
    EXPECT_EQ(WriteTemplate(*read.tables), WriteTemplate(t));
}

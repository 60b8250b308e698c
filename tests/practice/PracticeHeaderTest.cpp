// The reader that stops after the opening texts of a practice file.

#include <gtest/gtest.h>

#include "practice/ByteWriter.h"
#include "practice/PracticeFile.h"
#include "practice/SavedBench.h"

using namespace korvo;
using Bytes = std::vector<uint8_t>;

namespace {

// The smallest possible bench: with a count of zero there is no piece to describe or write, so the
// saved file differs from a template only by what the format itself adds.
class NoPieces : public SavedBenchSource {
public:
    uint32_t PieceCount() const override { return 0; }
    int32_t PieceTypeCode(uint32_t) const override { return 0; }
    void WritePieceRecord(ByteWriter&, uint32_t) const override {}
};

PracticeTables Titled(const char* title, const char* description)
{
    PracticeTables t;
    t.title = title;
    t.description = description;
    return t;
}

// Encodes strings one after another as the practice writer's string fields, which lets a test
// forge a header, or measure one, without building a whole file.
Bytes Texts(std::initializer_list<const char*> texts)
{
    ByteWriter w;
    for (const char* text : texts)
        w.WriteString(text);
    return w.Take();
}

} // namespace

TEST(PracticeHeader, ReadsTitleDescriptionAndKind)
{
    const PracticeTables t = Titled("Titulación ácido-base", "Ácidos y bases fuertes");
    const auto templ = ReadPracticeHeader(WriteTemplate(t));
    ASSERT_TRUE(templ);
    EXPECT_EQ(templ->title, "Titulación ácido-base");
    EXPECT_EQ(templ->description, "Ácidos y bases fuertes");
    EXPECT_EQ(templ->kind, PracticeFileKind::Template);

    const auto bench = ReadPracticeHeader(WriteSavedBench(t, NoPieces{}));
    ASSERT_TRUE(bench);
    EXPECT_EQ(bench->title, "Titulación ácido-base");
    EXPECT_EQ(bench->kind, PracticeFileKind::SavedBench);

    // It stops after the markers: whatever follows is not looked at.
    const auto bare = ReadPracticeHeader(Texts({"Sólo cabecera", "", "dantor"}));
    // No bytes follow the marker here, and the empty description is accepted as a value and not
    // taken for a missing one.
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->title, "Sólo cabecera");
    EXPECT_EQ(bare->description, "");
}

TEST(PracticeHeader, RefusesWhatIsNotTheStartOfAPracticeFile)
{
    const Bytes whole = WriteTemplate(Titled("Título", "Resumen"));
    // The size of the same three texts encoded alone tells where the header ends in the whole
    // file. This holds as long as a template starts with title, description and marker; the check
    // after the loop fails if it no longer does.
    const size_t headerEnd = Texts({"Título", "Resumen", "dantor"}).size();
    // Every cut before the end of the marker.
    for (size_t n = 0; n < headerEnd; ++n) {
        SCOPED_TRACE(n);
        // The first round passes an empty span, and the last lacks just the final byte of the
        // marker.
        EXPECT_FALSE(ReadPracticeHeader(std::span(whole).first(n)));
    }
    EXPECT_TRUE(ReadPracticeHeader(std::span(whole).first(headerEnd)));

    const std::string text = "Esto es una nota cualquiera, no una práctica.\n";
    EXPECT_FALSE(ReadPracticeHeader(Bytes(text.begin(), text.end())));
    EXPECT_FALSE(ReadPracticeHeader(Texts({"Título", "Resumen", "otra"})));
    // The marker is compared with regard to case.
    EXPECT_FALSE(ReadPracticeHeader(Texts({"Título", "Resumen", "DANTOR"})));
}

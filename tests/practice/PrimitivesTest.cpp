/*
 * Pins down the byte encoding shared by ByteWriter and ByteReader: numbers, dates, colours, the
 * text length forms and counts. Most tests compare written bytes with a literal list or feed
 * literal bytes to the reader, so a mistake made alike on both sides can't cancel out. The failure
 * tests fix the reader's contract: the first error is kept with its offset, and later reads return
 * zero or empty values. Callers can therefore read a run of fields and look at Ok() once at the
 * end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "practice/ByteReader.h"
#include "practice/ByteWriter.h"

using namespace korvo;
using Bytes = std::vector<uint8_t>;

namespace {

// n must not exceed the size of bytes, since moving the iterator beyond the end is undefined.
Bytes Prefix(const Bytes& bytes, size_t n) { return Bytes(bytes.begin(), bytes.begin() + long(n)); }

} // namespace

TEST(Primitives, NumbersAreLittleEndian)
{
    ByteWriter w;
    w.WriteI32(-2);
    w.WriteU32(0x01020304);
    w.WriteF64(1.0);
    w.WriteColour(MakeColour(0x11, 0x22, 0x33) | 0xAB000000u);  // top byte never written
    w.WriteDate(OleDate{7, 37700.25});
    // -2 is stored as FE FF FF FF. The double 1.0 is 3FF0000000000000 in hex, so its last two
    // bytes in the file are F0 3F. The colour keeps its three bytes in order and gets a zero on
    // top, and the date begins with its integer, 7.
    const Bytes expected = {0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F,
                            0x11, 0x22, 0x33, 0x00, 7,    0,    0,    0};
    ASSERT_EQ(Prefix(w.Bytes(), expected.size()), expected);
    // The list covers 24 bytes; the 8 left over are the date's double, which is checked by reading
    // it back.
    ASSERT_EQ(w.Size(), expected.size() + 8);

    ByteReader r(w.Bytes());
    EXPECT_EQ(r.ReadI32(), -2);
    EXPECT_EQ(r.ReadU32(), 0x01020304u);
    EXPECT_EQ(r.ReadF64(), 1.0);
    EXPECT_EQ(r.ReadColour(), 0x332211u);
    EXPECT_EQ(r.ReadDate(), (OleDate{7, 37700.25}));
    EXPECT_TRUE(r.Ok());
    EXPECT_TRUE(r.AtEnd());
}

TEST(Primitives, StringLengthPrefixForms)
{
    // The lengths sit on both sides of each change of form. One byte serves up to 254, and FF with
    // 16 bits up to 65533. 65534 can't use that form, because it would give FF FE FF, the mark of
    // wide text, so it moves on to 32 bits. 70000 is 0x11170, stored as 70 11 01 00.
    struct Case {
        size_t length;
        Bytes prefix;
    } cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'a');
        ByteWriter w;
        w.WriteString(text);
        w.WriteI32(42);  // what follows must be found right after the text
        ASSERT_EQ(w.Size(), c.prefix.size() + c.length + 4);
        EXPECT_EQ(Prefix(w.Bytes(), c.prefix.size()), c.prefix);
        ByteReader r(w.Bytes());
        EXPECT_EQ(r.ReadString(), text);
        EXPECT_EQ(r.ReadI32(), 42);
        EXPECT_TRUE(r.Ok() && r.AtEnd());
    }
}

// In memory the text is UTF-8, where bytes from 0x80 up take more than one byte, so the writer has
// to map them back to one. That includes the five values to which Windows-1252 assigns no
// character.
TEST(Primitives, EveryByteOfATextSurvivesAReadAndAWrite)
{
    Bytes file = {0xFF, 0x00, 0x01};  // 256 bytes in the three-byte form
    for (int b = 0; b < 256; ++b)
        file.push_back(uint8_t(b));
    ByteReader r(file);
    const std::string utf8 = r.ReadString();
    ASSERT_TRUE(r.Ok() && r.AtEnd());
    ByteWriter w;
    w.WriteString(utf8);
    EXPECT_EQ(w.Bytes(), file);
}

TEST(Primitives, ReadsTheWideTextForm)
{
    // FF FE FF: wide text; then the length in the same scheme, in 16-bit units.
    const Bytes shortForm = {0xFF, 0xFE, 0xFF, 0x04, 'p', 0, 'H', 0, 0xBA, 0x00, 0xAC, 0x20, 0x2A};
    ByteReader r(shortForm);
    EXPECT_EQ(r.ReadString(), "pH\xC2\xBA\xE2\x82\xAC");
    EXPECT_EQ(r.ReadU8(), 0x2A);
    EXPECT_TRUE(r.Ok() && r.AtEnd());

    // A length byte of FF moves on to 16 bits here too: 2C 01 is 0x012C, or 300.
    Bytes longForm = {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01};  // 300 units
    for (int i = 0; i < 300; ++i) {
        longForm.push_back('x');
        longForm.push_back(0);
    }
    ByteReader r2(longForm);
    EXPECT_EQ(r2.ReadString(), std::string(300, 'x'));
    EXPECT_TRUE(r2.Ok() && r2.AtEnd());
}

TEST(Primitives, MalformedInputFailsWithoutReadingPastTheEnd)
{
    // The offset is where the item that doesn't fit begins, not where the record began. A one-byte
    // prefix gives 1, the seven-byte prefix gives 7, and the wide mark with its long length gives
    // 10. In the last case the FF at 0 is read and the 16-bit length at 1 is cut short.
    struct Case {
        const char* what;
        Bytes bytes;
        size_t errorOffset;
    } cases[] = {
        {"truncated i32", {0x01, 0x02, 0x03}, 0},
        {"text longer than the file", {0x05, 'a', 'b'}, 1},
        {"huge u32 length", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}, 7},
        {"huge wide length", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 0}, 10},
        {"odd wide text", {0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b'}, 4},
        {"prefix cut short", {0xFF, 0xFF}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ByteReader r(c.bytes);
        // Picks out the truncated number, the one case that isn't read as text.
        if (c.bytes.size() == 3 && c.bytes[0] == 0x01)
            EXPECT_EQ(r.ReadI32(), 0);
        else
            EXPECT_EQ(r.ReadString(), "");
        EXPECT_FALSE(r.Ok());
        EXPECT_FALSE(r.Error().empty());
        EXPECT_EQ(r.ErrorOffset(), c.errorOffset);
        // Once failed, everything reads as nothing and the first reason stays.
        const std::string first = r.Error();
        EXPECT_EQ(r.ReadU32(), 0u);
        // Remaining() drops to zero even where bytes were left over, as in the case of the odd
        // wide text.
        EXPECT_EQ(r.Remaining(), 0u);
        EXPECT_EQ(r.Error(), first);
    }
}

TEST(Primitives, NonFiniteNumbersAreRejectedAndNeverWritten)
{
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        ByteWriter w;
        w.WriteF64(bad);
        ByteReader r(w.Bytes());
        EXPECT_EQ(r.ReadF64(), 0.0);
        EXPECT_TRUE(r.Ok());  // the writer wrote 0 instead
    }
    // A NaN laid out by hand, because the writer turns such values into 0 and so can't produce the
    // input for the reader's own check.
    const Bytes nan = {0, 0, 0, 0, 0, 0, 0xF8, 0x7F};
    ByteReader r(nan);
    EXPECT_EQ(r.ReadF64(), 0.0);
    EXPECT_FALSE(r.Ok());
}

TEST(Primitives, CountsAreCheckedAgainstTheRestOfTheFile)
{
    // Three records of 10 bytes fill the 30 bytes after the count exactly, so the limit itself is
    // accepted. With 4 the count asks for 40 bytes and is refused, with the error placed at the
    // count.
    Bytes bytes = {0x03, 0, 0, 0};
    bytes.resize(4 + 30);  // room for three 10-byte records, not for four
    ByteReader ok(bytes);
    EXPECT_EQ(ok.ReadCount(10, "registros"), 3u);
    EXPECT_TRUE(ok.Ok());

    bytes[0] = 4;
    ByteReader tooMany(bytes);
    EXPECT_EQ(tooMany.ReadCount(10, "registros"), 0u);
    EXPECT_FALSE(tooMany.Ok());
    EXPECT_EQ(tooMany.ErrorOffset(), 0u);
    EXPECT_NE(tooMany.Error().find("registros"), std::string::npos);

    // Even at one byte per record nothing is left after the count, so the largest count yields 0
    // and a caller has nothing to allocate.
    const Bytes hostile = {0xFF, 0xFF, 0xFF, 0xFF};
    ByteReader r(hostile);
    EXPECT_EQ(r.ReadCount(1, "registros"), 0u);
    EXPECT_FALSE(r.Ok());
}

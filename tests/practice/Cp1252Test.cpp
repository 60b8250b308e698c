/*
 * Exercises the conversions between Windows-1252 and UTF-8 both ways, plus the one from UTF-16 to
 * UTF-8. Input without a counterpart, or malformed, is expected to give a substitute character and
 * no error.
 */
#include <gtest/gtest.h>

#include "practice/Cp1252.h"

using namespace korvo;

TEST(Cp1252, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, SpanishTextAndSpecials)
{
    struct Case { std::string bytes; std::string utf8; } cases[] = {
        {"Titulaci\xF3n \xE1" "cido base", "Titulación ácido base"},
        {"Ba\xF1o de hielo", "Baño de hielo"},
        {"\x80", "\xE2\x82\xAC"},          // euro sign
        {"\xBA" "C", "\xC2\xBA" "C"},       // masculine ordinal, as in "ºC"
        {"\x81", "\xC2\x81"},               // undefined byte kept as U+0081
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes);
    }
}

TEST(Cp1252, UnrepresentableAndMalformed)
{
    EXPECT_EQ(Utf8ToCp1252("\xE2\x88\x9E"), "?");      // infinity sign
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");             // truncated sequence
    // Neither byte can occur in UTF-8, and each gets its own question mark.
    EXPECT_EQ(Utf8ToCp1252("\xFF\xFE"), "??");
    EXPECT_EQ(Utf16ToUtf8(u"pH \u00BA"), "pH \xC2\xBA");
    // A high surrogate without its partner encodes no character, so U+FFFD takes its place.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

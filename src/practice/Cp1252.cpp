/*
 * Converts text between Windows-1252, UTF-8 and UTF-16 by way of code points. Decoding looks up
 * the upper 128 byte values in a table built at compile time, and encoding searches the first 32
 * entries of that same table, so both directions agree. Input that cannot be converted is replaced
 * instead of reported.
 */
#include "practice/Cp1252.h"

#include <array>
#include <cstdint>

namespace korvo {
namespace {

// Code points of bytes 0x80-0xFF; the undefined ones map to themselves, and 0xA0-0xFF
// are Latin-1.
constexpr std::array<char16_t, 128> kHigh = [] {
    constexpr char16_t k80to9F[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    std::array<char16_t, 128> t{};
    for (size_t i = 0; i < 32; ++i)
        t[i] = k80to9F[i];
    for (size_t i = 32; i < 128; ++i)
        t[i] = char16_t(0x80 + i);
    return t;
}();

// U+20AC is entry 0 of the table and so becomes byte 0x80; U+0081 is entry 1 and keeps its value.
int EncodeOne(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return int(cp);
    // Only bytes 0x80-0x9F stand for something other than their own value.
    for (size_t i = 0; i < 32; ++i)
        if (kHigh[i] == cp)
            return int(0x80 + i);
    return '?';
}

} // namespace

const char16_t* Cp1252HighHalf()
{
    return kHigh.data();
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC takes this branch and becomes E2 82 AC.
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    // Only an estimate: a byte from 0x80 up yields two or three bytes, and the string grows when
    // needed.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (unsigned char b : bytes) {
        if (b < 0x80)
            out += char(b);
        else
            AppendUtf8(out, kHigh[b - 0x80]);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        if (b0 < 0x80) {
            out += char(b0);
            ++i;
            continue;
        }
        int len = 0;
        char32_t cp = 0;
        // The lead byte gives the length and the top bits: C3 B1 starts with 3, and (3 << 6) |
        // 0x31 is 0xF1, "ñ". A stray continuation byte matches no case, so len stays 0 and the
        // byte is refused.
        if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; }
        else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; }
        else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; }
        bool ok = len > 0 && i + size_t(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((b & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (b & 0x3F);
        }
        // Skips one byte only, so a valid character right after a broken sequence is kept: C3
        // followed by "a" gives "?a".
        if (!ok) {
            out += '?';
            ++i;
            continue;
        }
        out += char(EncodeOne(cp));
        i += size_t(len);
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the extra step of i
            // consumes its second half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;  // a lone surrogate
        }
        AppendUtf8(out, cp);
    }
    return out;
}

} // namespace korvo

/*
 * Decides a notes file's encoding by trial: bytes that pass as UTF-8 are copied unchanged, and
 * anything else is converted from Windows-1252.
 */
#include "NotesText.h"

#include <string_view>

#include "practice/Cp1252.h"

namespace korvo {

namespace {

bool IsUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        if (c < 0x80)
            extra = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        // The last continuation byte sits at i + extra, so a two-byte lead at index 4 of 5 bytes
        // fails here, before the loop reads past the end.
        if (i + extra >= s.size() && extra > 0)
            return false;
        // Windows-1252 "été" fails here: E9 wants two continuation bytes, but 't' is 74, and 74 &
        // C0 gives 40.
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

} // namespace

std::string NotesFileToText(std::span<const uint8_t> bytes)
{
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Empty input passes and yields an empty string.
    if (IsUtf8(raw))
        return std::string(raw);  // ASCII is both; real UTF-8 stays UTF-8
    return Cp1252ToUtf8(raw);
}

} // namespace korvo

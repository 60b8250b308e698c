#pragma once
#include <string>
#include <string_view>

namespace korvo {

// The program's one Windows-1252 codec: practice files, the notes' rich text and the
// installer's payload all decode and encode through it. Texts live in memory as UTF-8.
// Every byte 0x00-0xFF decodes to one code point and encodes back to the same byte; the
// five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) travel as the
// C1 control characters of the same value.
std::string Cp1252ToUtf8(std::string_view bytes);
// Characters with no Windows-1252 form, and malformed UTF-8, become '?'.
std::string Utf8ToCp1252(std::string_view utf8);
// The characters of bytes 0x80-0xFF (128 entries), for decoders that go through a table
// per code page (the rich text reader). Bytes below 0x80 are ASCII.
const char16_t* Cp1252HighHalf();
// Appends code point `cp` to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t cp);
// UTF-16LE code units (the wide form a reader may meet) to UTF-8.
std::string Utf16ToUtf8(std::u16string_view text);

} // namespace korvo

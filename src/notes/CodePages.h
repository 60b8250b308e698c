#pragma once
// Code pages of rich text: the single-byte Windows 874 and 1250-1258, DOS 437 and 850,
// Macintosh Roman (10000) and, where the system's converters know them, Macintosh Greek
// (10006), Cyrillic (10007), Central European (10029) and Turkish (10081); the
// double-byte Windows 932 (Japanese), 936 (simplified Chinese), 949 (Korean), 950
// (traditional Chinese) and 1361 (Korean Johab), and Macintosh Japanese (10001),
// traditional Chinese (10002), Korean (10003) and simplified Chinese (10008), each read
// with its Windows counterpart's character set; and the Symbol font's own encoding.

#include <string_view>

namespace korvo {

// The characters of bytes 0x80-0xFF in `codePage` (128 entries; 0xFFFD where the code
// page defines nothing), or null for a code page we do not know. Bytes below 0x80 are
// ASCII in all of them. Windows-1252's row is the practice codec's (Cp1252HighHalf): its
// five undefined bytes are the C1 controls of the same value, as everywhere in the program.
const char16_t* CodePageHighHalf(int codePage);

// Whether `codePage` is one of the double-byte code pages above.
bool IsDoubleByteCodePage(int codePage);
// Whether byte `b` starts a two-byte character in that double-byte code page.
bool IsLeadByte(int codePage, unsigned char b);
// The character that `bytes` (one byte, or a lead byte and the byte after it) stand for
// in a double-byte code page, decoded by the system's converters (Johab's syllables are
// spelled out from their letters); 0 when they stand for no character or no converter
// knows the code page.
char32_t DecodeDoubleByte(int codePage, std::string_view bytes);

// Not a code page of Windows' tables: the text of a font named "Symbol", whose bytes
// are Greek letters and mathematical signs.
inline constexpr int kSymbolCodePage = 42;
// The Unicode look-alike of byte `b` in the Symbol font (U+FFFD where it has none).
char32_t SymbolFontChar(unsigned char b);

// The code page that a font's character set implies (\fcharset), or 0 when the set does
// not name one we read (0 ANSI, 1 default, and the Macintosh Hebrew, Arabic and Thai sets,
// which no converter here knows: the document's code page applies).
inline int CharsetCodePage(int charset)
{
    switch (charset) {
    case 77: return 10000;
    case 78: return 10001;
    case 79: return 10003;
    case 80: return 10008;
    case 81: return 10002;
    case 85: return 10006;
    case 86: return 10081;
    case 88: return 10029;
    case 89: return 10007;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;
    }
}

} // namespace korvo

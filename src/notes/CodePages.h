#pragma once
// Single-byte code pages of rich text: Windows 874 and 1250-1258, DOS 437 and 850, and
// Macintosh Roman (10000).

namespace korvo {

// The characters of bytes 0x80-0xFF in `codePage` (128 entries; 0xFFFD where the code
// page defines nothing), or null for a code page we do not know. Bytes below 0x80 are
// ASCII in all of them. Windows-1252's row is the practice codec's (Cp1252HighHalf): its
// five undefined bytes are the C1 controls of the same value, as everywhere in the program.
const char16_t* CodePageHighHalf(int codePage);

// The code page that a font's character set implies (\fcharset), or 0 when the set does
// not name one (0 ANSI, 1 default: the document's code page applies).
inline int CharsetCodePage(int charset)
{
    switch (charset) {
    case 77: return 10000;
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

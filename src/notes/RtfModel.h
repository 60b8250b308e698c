#pragma once
// A rich-text document as read from RTF, before it becomes a QTextDocument: paragraphs
// of formatted runs, and tables of rows of cells. Plain C++.
//
// Lengths are in twips (1/1440 inch) as RTF writes them; font sizes in half points;
// text in UTF-8 with '\t' for a tab and U+2028 for a line break inside a paragraph.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace korvo {

inline constexpr uint32_t kRtfAutoColour = 0xFFFFFFFFu;  // no colour given: the default

enum class RtfAlign { Left, Centre, Right, Justify };
enum class RtfVertical { Normal, Sub, Super };
enum class RtfTabKind { Left, Centre, Right, Decimal };
// How \sl spaces lines: none given, at least, exactly, or a multiple of single spacing.
enum class RtfLineRule { Auto, AtLeast, Exact, Multiple };

struct RtfCharFormat {
    std::string font;            // family name from the font table; empty: the default
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    RtfVertical vertical = RtfVertical::Normal;
    uint32_t colour = kRtfAutoColour;      // 0x00RRGGBB
    uint32_t background = kRtfAutoColour;  // highlight or character shading
    bool operator==(const RtfCharFormat&) const = default;
};

struct RtfTab {
    int position = 0;
    RtfTabKind kind = RtfTabKind::Left;
    bool operator==(const RtfTab&) const = default;
};

struct RtfParaFormat {
    RtfAlign align = RtfAlign::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;  // relative to leftIndent; negative for a hanging indent
    int spaceBefore = 0;
    int spaceAfter = 0;
    RtfLineRule lineRule = RtfLineRule::Auto;
    int lineSpacing = 0;  // twips (AtLeast, Exact) or 240ths of a line (Multiple)
    bool pageBreakBefore = false;
    std::vector<RtfTab> tabs;
    bool operator==(const RtfParaFormat&) const = default;
};

struct RtfRun {
    std::string text;
    RtfCharFormat format;
};

struct RtfParagraph {
    RtfParaFormat format;
    std::vector<RtfRun> runs;
    RtfCharFormat endFormat;  // the character format at the paragraph's end (empty lines keep their size)
};

struct RtfBorders {
    int top = 0, left = 0, bottom = 0, right = 0;  // widths in twips; 0 = no border
    bool operator==(const RtfBorders&) const = default;
};

struct RtfCell {
    int rightEdge = 0;  // twips from the row's left edge (\cellx)
    RtfBorders borders;
    uint32_t background = kRtfAutoColour;
    std::vector<RtfParagraph> paragraphs;
};

struct RtfRow {
    int left = 0;     // \trleft
    int gap = 0;      // \trgaph: half the space between cells
    int height = 0;   // \trrh (its magnitude)
    std::vector<RtfCell> cells;
};

struct RtfTable {
    std::vector<RtfRow> rows;
};

using RtfBlock = std::variant<RtfParagraph, RtfTable>;

struct RtfDocument {
    std::vector<RtfBlock> blocks;
    std::string defaultFont;  // the font of \deff, when the table names it
    int defaultTab = 720;     // \deftab
    bool truncated = false;   // the reader stopped at one of its limits
};

// Reads RTF bytes. Never fails: what cannot be read is left out, and reading stops at
// the limits below. Bytes that do not start with "{\rtf" are taken as plain text in
// Windows-1252.
RtfDocument ReadRtf(std::string_view bytes);

// Limits of the reader.
inline constexpr int kRtfMaxDepth = 128;               // deeper groups are skipped
inline constexpr size_t kRtfMaxText = 8u << 20;        // bytes of text in the document
inline constexpr size_t kRtfMaxBlocks = 200000;        // paragraphs and table cells
inline constexpr int kRtfMaxCellsPerRow = 63;
// Lengths (twips): indents, tabs, a row's left edge are read within ± this (22 inches).
inline constexpr int kRtfMaxLength = 31680;
// Cell edges are read up to the widest row the reader can make: a row starting at the
// limit with every cell of the default width (1440).
inline constexpr int kRtfMaxCellEdge = kRtfMaxLength + kRtfMaxCellsPerRow * 1440;

} // namespace korvo

// The RTF reader, the document it builds and the writer: snippets as common word
// processors write them, the built-in practices' notes, malformed input, and the round
// trip document -> RTF -> document.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "equipment/TestApp.h"
#include "notes/DocDump.h"
#include "notes/RtfText.h"
#include "practice/Cp1252.h"

namespace korvo::test {
namespace {

// The paragraphs' texts, one line each; table cells as "|a|b|" lines.
std::string Texts(const RtfDocument& doc)
{
    // Runs are joined with nothing between them, so a change of format inside a word doesn't show:
    // a{\b b}c comes out as "abc". A paragraph's newline is added here, so one without a final
    // \par still ends its line, and a document with no blocks gives an empty string.
    std::string out;
    auto para = [](const RtfParagraph& p) {
        std::string s;
        for (const RtfRun& r : p.runs)
            s += r.text;
        return s;
    };
    for (const RtfBlock& b : doc.blocks) {
        if (const auto* p = std::get_if<RtfParagraph>(&b)) {
            out += para(*p) + "\n";
        } else {
            // std::get throws if the block is neither of the two kinds, so a new kind of block
            // would fail the tests here instead of being left out of the text.
            for (const RtfRow& row : std::get<RtfTable>(b).rows) {
                // One bar opens the row and one closes each cell, so the number of cells can be
                // read from the line: "|A|B|" is two cells, and "|C/D||" is two with the second
                // empty.
                out += "|";
                for (const RtfCell& c : row.cells) {
                    // A slash parts the paragraphs of one cell, so a\par b in a cell gives "a/b".
                    // A cell with no paragraph and a cell with one empty paragraph look the same.
                    for (size_t i = 0; i < c.paragraphs.size(); ++i)
                        out += (i ? "/" : "") + para(c.paragraphs[i]);
                    out += "|";
                }
                out += "\n";
            }
        }
    }
    return out;
}

// An index past the end or a block that is a table throws, which GoogleTest reports as a failure.
// The reference points into the document, so the document has to outlive it.
const RtfParagraph& Para(const RtfDocument& doc, size_t i) { return std::get<RtfParagraph>(doc.blocks.at(i)); }

// The run that holds `text`.
const RtfRun* RunWith(const RtfDocument& doc, const std::string& text)
{
    // Returns the first match in document order, looking at top-level paragraphs and passing over
    // tables. The text must lie within a single run, and a short one such as "2" must not occur in
    // an earlier run. The pointer is good as long as the document is.
    for (const RtfBlock& b : doc.blocks)
        if (const auto* p = std::get_if<RtfParagraph>(&b))
            for (const RtfRun& r : p->runs)
                if (r.text.find(text) != std::string::npos)
                    return &r;
    return nullptr;
}

// One snippet and the output of Texts() expected for it, as UTF-8.
struct TextCase {
    // Also becomes the test's name once its punctuation is replaced, so two cases must still
    // differ after that replacement.
    const char* name;
    // A C string, so a snippet ends at its first zero byte and cannot hold one as data.
    const char* rtf;
    const char* text;
};

// What a reader must show of each snippet: the words, not the control words.
const TextCase kTextCases[] = {
    {"groups and paragraphs", R"({\rtf1\ansi a{\b b}c\par d\par})", "abc\nd\n"},
    {"text after the last paragraph mark", R"({\rtf1 uno\par dos})", "uno\ndos\n"},
    {"escaped braces and backslash", R"({\rtf1 \{x\}\\y\par})", "{x}\\y\n"},
    {"windows-1252 escapes", R"({\rtf1\ansi\ansicpg1252 Pr\'e1ctica \'b7 \'80 \'93ok\'94\par})",
     "Práctica · € “ok”\n"},
    {"document code page 1251", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\par})", "При\n"},
    {"font character set 1253", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1\fcharset161 Arial Greek;}}\f1 \'e1\'e2\f0 \'e1\par})",
     "αβá\n"},
    {"mac roman", R"({\rtf1\mac \'8e\par})", "é\n"},
    // Macintosh Japanese: the Shift-JIS characters and the page's own single bytes.
    {"mac japanese document", R"({\rtf1\mac\ansicpg10001 \'93\'fa\'96\'7b\'b1\'fd\'fe\'ff\'80\par})", "日本ｱ©™…\\\n"},
    {"mac japanese font", R"({\rtf1\mac{\fonttbl{\f0 Times;}{\f1\fcharset78 \'96\'be\'92\'a9;}}\f1 \'89\'bb\'8a\'77\f0 \'8e\par})",
     "化学é\n"},
    {"mac cyrillic and central european", R"({\rtf1\mac\ansicpg10007{\fonttbl{\f0 Geneva;}{\f1\fcharset88 Geneva;}}\'8a\'e8\'f1 \f1\'fc\'87\'fb\par})",
     "Кис ŁáŻ\n"},
    // Johab: syllables spelled by their letters, a letter alone, symbols and Hanja.
    {"johab", R"({\rtf1\ansicpg1361{\fonttbl{\f0 Gulim;}{\f1\fcharset130 Gulim;}}\'88\'61\'d0\'65 \f1\'e0\'31\'d9\'31\'88\'41\'d8\'31\par})",
     "가한 伽\xE3\x80\x80ㄱ\xEF\xBF\xBD" "1\n"},
    {"unicode with fallback", R"({\rtf1\uc1 \u8364?\u241\'f1 x\par})", "€ñ x\n"},
    {"unicode with two fallback characters", R"({\rtf1\uc2\u945\'e1\'e1b\par})", "αb\n"},
    {"unicode fallback stops at a group end", R"({\rtf1{\uc3\u945 a}b\par})", "αb\n"},
    // A literal tab is a character, and ends a fallback; a literal line break is nothing,
    // there as anywhere (writers break lines where they like, old Macintosh ones with CR).
    {"unicode fallback ends at a literal tab", "{\\rtf1\\uc1 \\u8804\t8804\\par}", "≤\t8804\n"},
    {"line breaks inside a unicode fallback", "{\\rtf1\\uc1 \\u8804\r\n8804\\uc2\\u26085\r\\'93\r\\'fa\n\\u26412\\'96\n\\'7bx\\par}",
     "≤804日本x\n"},
    {"upr shows its unicode part", R"({\rtf1{\upr{\f0 ?? a}{\*\ud{\f0 \u945?\u946? a}}} b\par})", "αβ a b\n"},
    {"symbol font", R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fnil\fcharset2 Symbol;}}\f1 \'b7 abgDW\'a3\'b0\f0 \'b7\par})",
     "• αβγΔΩ≤°·\n"},
    {"other fonts of the symbol set keep their bytes", R"({\rtf1{\fonttbl{\f1\fcharset2 Wingdings;}}\f1 a\par})", "a\n"},
    {"document code page 932", R"({\rtf1\ansi\ansicpg932 \'93\'fa\'96\'7b\'95\\\'b1\par})", "日本表ｱ\n"},
    {"font character sets 134 129 136", R"({\rtf1{\fonttbl{\f0\fcharset134 SimSun;}{\f1\fcharset129 Batang;}{\f2\fcharset136 MingLiU;}})"
     R"(\f0\'d6\'d0\'ce\'c4 \f1\'c7\'d1\'b1\'db \f2\'a4\'a4\'a4\'e5\par})", "中文 한글 中文\n"},
    {"double-byte unicode fallback", R"({\rtf1\ansicpg936\uc2\u20013\'d6\'d0\u25991\'ce\'c4\par})", "中文\n"},
    {"lead byte without its second byte", R"({\rtf1\ansicpg936 a\'d6 b\'d6\par})", "a\xEF\xBF\xBD b\n"},
    {"footnote marks number themselves", R"({\rtf1 a{\super\chftn}{\footnote\pard{\super\chftn} nota}b{\super\chftn}{\*\footnote x}\par})",
     "a1b2\n"},
    {"negative unicode and surrogate pair", R"({\rtf1\u-3913?\u-10179?\u-8704?\par})", "\xEF\x82\xB7\xF0\x9F\x98\x80\n"},
    {"special characters", R"({\rtf1 a\tab b\line c\emdash\endash\bullet\~\lquote\rquote\ldblquote\rdblquote\par})",
     "a\tb\xE2\x80\xA8" "c—–•\xC2\xA0‘’“”\n"},
    {"skipped destinations",
     R"({\rtf1{\*\generator Riched20 10.0;}{\info{\title Titulo}{\author Ana}}{\stylesheet{\s0 Normal;}}{\header Cabecera\par}{\footnote nota}visible\par})",
     "visible\n"},
    {"unknown optional destination", R"({\rtf1{\*\unknownthing secret {\b more}}shown\par})", "shown\n"},
    {"optional destinations that lost their mark",
     R"({\rtf1{\xmlnstbl {\xmlns1 http://schemas.example/}}{\rsidtbl \rsid1\rsid2}{\generator Riched20 10.0;})"
     R"({\wgrffmtfilter 2450}{\datastore 0105000002000000}visible\par})", "visible\n"},
    {"pictures and binary data",
     "{\\rtf1 a{\\pict\\wmetafile8\\picw10 0a0b0c{\\*\\blipuid 123}}b{\\*\\shppict{\\pict\\bin4 }}{x}}c\\par}", "abc\n"},
    {"field shows its result", R"({\rtf1{\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt enlace}}\par})", "enlace\n"},
    {"bullet as written by word processors",
     R"({\rtf1{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1{\pntxtb\'b7}}Elemento\par{\listtext 1.\tab}Paso\par})",
     "·\tElemento\n1.\tPaso\n"},
    {"hidden text", R"({\rtf1 a{\v oculto}b\par})", "ab\n"},
    {"control symbols and soft hyphen", R"({\rtf1 co\-rrer\_x\:\|\par})", "co\xC2\xAD" "rrer\xE2\x80\x91x\n"},
    {"merged cells are one cell", R"({\rtf1\trowd\clmgf\cellx1000\clmrg\cellx2000\clmrg\cellx2500\cellx3000)"
     R"(\pard\intbl a\cell\cell b\cell c\cell\row\trowd\clmrg\cellx1000\cellx2000\pard\intbl x\cell y\cell\row})",
     "|a/b|c|\n|x|y|\n"},
    {"table", R"({\rtf1\trowd\cellx1000\cellx2000\pard\intbl A\cell B\cell\row\trowd\cellx1000\cellx2000\pard\intbl C\par D\cell\cell\row\pard fin\par})",
     "|A|B|\n|C/D||\n" "fin\n"},
    {"not rich text at all", "l\xEDnea uno\r\nl\xEDnea dos", "línea uno\nlínea dos\n"},
    {"empty", "", ""},
};

// Has no state of its own: it exists so that each entry of kTextCases runs and is reported as a
// separate test.
class RtfReaderText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfReaderText, ShowsTheWords)
{
    EXPECT_EQ(Texts(ReadRtf(GetParam().rtf)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Snippets, RtfReaderText, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // so "windows-1252 escapes" becomes "windows_1252_escapes".
                             std::string n;
                             // The cast is needed because isalnum is undefined for a negative
                             // char. The temporary string is the range itself, so it lives until
                             // the loop ends.
                             for (char c : std::string(info.param.name))
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

TEST(RtfReader, WindowsBytesDecodeAsThePracticeCodecDecodesThem)
{
    // Bytes 0x80-0xFF, whichever way a Windows-1252 byte reaches the reader, give the
    // characters practice files give: the five undefined bytes are C1 controls, not U+FFFD.
    std::string raw, escaped;
    // The counter is an int because a signed char could not hold 0x80 to 0xFF. Both strings carry
    // the same 128 values: one byte each in raw, four characters each in escaped, such as \'80.
    for (int b = 0x80; b <= 0xFF; ++b) {
        raw += char(b);
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\'%02x", b);
        escaped += hex;
    }
    // The expected text comes from the codec for practice files and not from a table written here,
    // so a change to either decoder that parts them fails this test. The newline is the one
    // Texts() puts after the only paragraph.
    const std::string expected = Cp1252ToUtf8(raw) + "\n";
    // The same text comes in by five routes. Code page 99999 stands for a number the reader
    // doesn't know, which has to fall back to Windows-1252, and the last entry has no RTF header,
    // so it is read as plain text.
    struct Case { const char* how; std::string rtf; } cases[] = {
        {"escapes, document code page 1252", "{\\rtf1\\ansi\\ansicpg1252 " + escaped + "\\par}"},
        {"escapes, ANSI font character set", "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 " + escaped + "\\par}"},
        {"escapes, unknown code page", "{\\rtf1\\ansi\\ansicpg99999 " + escaped + "\\par}"},
        {"bytes as they are in rich text", "{\\rtf1\\ansi " + raw + "\\par}"},
        {"bytes of plain text", raw},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Texts(ReadRtf(c.rtf)), expected) << c.how;
}

TEST(RtfReader, CharacterFormats)
{
    // The colour table opens with an empty entry, so entry 0 is the automatic colour, 1 is black
    // and 2 is red 0, green 51, blue 153. That is why \cf2 and \highlight2 are both expected as
    // 0x003399.
    const RtfDocument doc = ReadRtf(
        R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman\fcharset0 Times New Roman;}})"
        R"({\colortbl;\red0\green0\blue0;\red0\green51\blue153;}\plain\f1\fs22 base {\b neg}{\i cur}{\ul sub}{\strike tach})"
        R"( H{\sub 2}O x{\super 3} y{\up6 4}\nosupersub  {\cf2\fs32 azul}\b {\plain llano}\b0  fin\highlight2 marca\par})");
    const RtfRun* base = RunWith(doc, "base");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->format.font, "Times New Roman");
    // Sizes are kept in half points, as \fs gives them: 22 is 11 points.
    EXPECT_EQ(base->format.halfPoints, 22);
    EXPECT_FALSE(base->format.bold);
    // No \cf comes before this run, so it must report the automatic colour and not the explicit
    // black of entry 1.
    EXPECT_EQ(base->format.colour, kRtfAutoColour);
    EXPECT_TRUE(RunWith(doc, "neg")->format.bold);
    EXPECT_TRUE(RunWith(doc, "cur")->format.italic);
    EXPECT_TRUE(RunWith(doc, "sub")->format.underline);
    EXPECT_TRUE(RunWith(doc, "tach")->format.strike);
    EXPECT_EQ(RunWith(doc, "2")->format.vertical, RtfVertical::Sub);
    EXPECT_EQ(RunWith(doc, "3")->format.vertical, RtfVertical::Super);
    EXPECT_EQ(RunWith(doc, "4")->format.vertical, RtfVertical::Super);
    const RtfRun* blue = RunWith(doc, "azul");
    EXPECT_EQ(blue->format.colour, 0x003399u);
    EXPECT_EQ(blue->format.halfPoints, 32);
    // \plain goes back to the default font (\deff0) at 12 points.
    const RtfRun* plain = RunWith(doc, "llano");
    EXPECT_EQ(plain->format.font, "Arial");
    EXPECT_EQ(plain->format.halfPoints, 24);
    // Bold is switched on just before this group opens, so the run would inherit it if \plain did
    // not clear it.
    EXPECT_FALSE(plain->format.bold);
    // Closing the \plain group brings back the bold of the outer group, and the \b0 after it is
    // what turns it off for this run.
    EXPECT_FALSE(RunWith(doc, "fin")->format.bold);
    EXPECT_EQ(RunWith(doc, "marca")->format.background, 0x003399u);
}

TEST(RtfReader, ParagraphFormats)
{
    const RtfDocument doc = ReadRtf(
        R"({\rtf1\pard\qc\sb120\sa60 centro\par\pard\fi-360\li360\ri100\tx360\tqr\tx4000\tqdec\tx5000 lista\par)"
        R"({\pard\qj\sl360\slmult1 doble\par}\pard\sl-280 exacto\par\page sigue\par\pard\qr derecha\par})");
    // Six \par marks make six blocks. The \page between two of them adds none: it marks the
    // paragraph that follows. The assertion stops the test before Para() is asked for a missing
    // block.
    ASSERT_EQ(doc.blocks.size(), 6u);
    EXPECT_EQ(Para(doc, 0).format.align, RtfAlign::Centre);
    // Distances are in twips, twentieths of a point, so 120 is 6 points.
    EXPECT_EQ(Para(doc, 0).format.spaceBefore, 120);
    EXPECT_EQ(Para(doc, 0).format.spaceAfter, 60);
    const RtfParaFormat& list = Para(doc, 1).format;
    EXPECT_EQ(list.firstIndent, -360);
    EXPECT_EQ(list.leftIndent, 360);
    EXPECT_EQ(list.rightIndent, 100);
    // The kind of a tab is written before its position: \tqr belongs to \tx4000 and \tqdec to
    // \tx5000, while \tx360 has no kind before it and is a left tab.
    const std::vector<RtfTab> tabs{{360, RtfTabKind::Left}, {4000, RtfTabKind::Right}, {5000, RtfTabKind::Decimal}};
    EXPECT_EQ(list.tabs, tabs);
    EXPECT_EQ(Para(doc, 2).format.align, RtfAlign::Justify);
    // With \slmult1 the number counts in 240ths of a line, so 360 means one and a half lines. The
    // rule has to be kept beside the number, which would otherwise read as a height of 18 points.
    EXPECT_EQ(Para(doc, 2).format.lineRule, RtfLineRule::Multiple);
    EXPECT_EQ(Para(doc, 2).format.lineSpacing, 360);
    // A negative \sl asks for an exact height. The sign goes into the rule and the height is kept
    // positive, so \sl-280 gives Exact and 280.
    EXPECT_EQ(Para(doc, 3).format.lineRule, RtfLineRule::Exact);
    EXPECT_EQ(Para(doc, 3).format.lineSpacing, 280);
    EXPECT_TRUE(Para(doc, 4).format.pageBreakBefore);
    // This paragraph ended before \page was read, so the break must not reach back to it.
    EXPECT_FALSE(Para(doc, 3).format.pageBreakBefore);
    EXPECT_EQ(Para(doc, 5).format.align, RtfAlign::Right);
}

TEST(RtfReader, TableRowsKeepTheirCellEdgesAndBorders)
{
    // A cell's properties come before the \cellx that closes its definition, so both borders here
    // belong to the first cell. The \pard\par at the end adds an empty paragraph, the second
    // block.
    const RtfDocument doc = ReadRtf(
        R"({\rtf1\trowd\trgaph70\trleft-70\clbrdrt\brdrs\brdrw10\clbrdrl\brdrs\clcbpat1\cellx1500\cellx3000)"
        R"(\pard\intbl a\cell b\cell\row\pard\par})");
    ASSERT_EQ(doc.blocks.size(), 2u);
    const RtfTable& t = std::get<RtfTable>(doc.blocks[0]);
    ASSERT_EQ(t.rows.size(), 1u);
    const RtfRow& row = t.rows[0];
    EXPECT_EQ(row.gap, 70);
    EXPECT_EQ(row.left, -70);
    ASSERT_EQ(row.cells.size(), 2u);
    // Edges are positions, not widths: with the row starting at -70 the first cell is 1570 twips
    // wide, and the second, ending at 3000, is 1500 wide.
    EXPECT_EQ(row.cells[0].rightEdge, 1500);
    EXPECT_EQ(row.cells[1].rightEdge, 3000);
    // The two tens are the top and left borders, whose width comes from \brdrw10. The sides that
    // were not mentioned stay at 0.
    EXPECT_EQ(row.cells[0].borders, (RtfBorders{10, 10, 0, 0}));
    // Each definition starts afresh, so the borders of the first cell must not carry over to the
    // second.
    EXPECT_EQ(row.cells[1].borders, RtfBorders{});
}

TEST(RtfReader, MergedCellsTakeTheEdgeOfTheLastCellMerged)
{
    // Four cells are defined, at 1000, 2000, 2500 and 3000, and the first three are merged. Two
    // remain, with edges at 2500 and 3000.
    const RtfDocument doc = ReadRtf(
        R"({\rtf1\trowd\clmgf\clbrdrr\brdrs\brdrw10\cellx1000\clmrg\cellx2000\clmrg\clbrdrr\brdrs\brdrw30\cellx2500)"
        R"(\cellx3000\pard\intbl a\cell\cell\cell c\cell\row})");
    const RtfRow& row = std::get<RtfTable>(doc.blocks.at(0)).rows.at(0);
    ASSERT_EQ(row.cells.size(), 2u);
    EXPECT_EQ(row.cells[0].rightEdge, 2500);
    // The right border comes from the last cell merged, as the edge does: its width of 30 replaces
    // the 10 of the first.
    EXPECT_EQ(row.cells[0].borders.right, 30);
    // The two empty \cell marks of the merged cells must not add empty paragraphs to the joined
    // cell.
    EXPECT_EQ(row.cells[0].paragraphs.size(), 1u);
    EXPECT_EQ(row.cells[1].rightEdge, 3000);
}

// Input that is broken or hostile: what can be read is shown, quickly, without a crash.
TEST(RtfReader, MalformedInputShowsWhatCanBeRead)
{
    // Strings and not C strings, because the nesting cases are put together at run time.
    struct Case {
        std::string rtf;
        std::string expected;
    };
    // Some cases fix how far the damage may reach. Cells closed without a \trowd still make a row,
    // two empty cells giving "|||". Groups nested 50 deep show their text; at 100000 deep the text
    // is dropped, but the braces must still be counted, or "arriba" after them would be lost.
    const std::vector<Case> cases{
        {R"({\rtf1 {\b negrita)", "negrita\n"},
        {R"({\rtf1 a}}}} b\par})", "a b\n"},
        {R"({\rtf1 x\')", "x\n"},
        {R"({\rtf1 x\'4)", "x\n"},  // one hex digit: a control character, dropped
        {R"({\rtf1 x\fs99999999999999999999 y\par})", "xy\n"},
        {R"({\rtf1 a\bin999999999)", "a\n"},
        {R"({\rtf1 a\u99999999999b\par})", "a\xEF\xBF\xBF\n"},  // out of range: wraps into the BMP, 'b' is the fallback
        {R"({\rtf1 \cell\cell\row t\par})", "|||\nt\n"},
        {R"({\rtf1\trowd\cellx-5\cellx-10\pard\intbl a\cell b\cell\row})", "|a|b|\n"},
        {"{\\rtf1 " + std::string(100000, '{') + "hondo" + std::string(100000, '}') + "arriba\\par}", "arriba\n"},
        {"{\\rtf1 " + std::string(50, '{') + "medio" + std::string(50, '}') + "\\par}", "medio\n"},
    };
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        // Only the start of the input goes into the message, since the deepest case is over 200000
        // characters long.
        EXPECT_EQ(Texts(ReadRtf(c.rtf)), c.expected) << c.rtf.substr(0, 60);
        // Two seconds is far more than such inputs need, so the bound catches work that grows much
        // faster than the input and not a slow machine. The steady clock is not moved by changes
        // to the system time.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
}

TEST(RtfReader, StopsAtItsLimits)
{
    std::string many = "{\\rtf1 ";
    // Ten paragraphs more than the limit, so the reader has to stop early and say so in the
    // truncated flag. The marks need no space between them, because the next backslash ends the
    // control word.
    for (int i = 0; i < int(kRtfMaxBlocks) + 10; ++i)
        many += "\\par";
    many += "}";
    const RtfDocument doc = ReadRtf(many);
    EXPECT_TRUE(doc.truncated);
    // An upper bound and not an exact count: the reader may stop a little short of the limit.
    EXPECT_LE(doc.blocks.size(), kRtfMaxBlocks);

    // Defines 200 cells with edges from 100 to 20000 twips and then fills all of them, so both the
    // definitions and the contents run past the limit.
    std::string cells = "{\\rtf1\\trowd";
    for (int i = 0; i < 200; ++i)
        cells += "\\cellx" + std::to_string(100 * (i + 1));
    cells += "\\pard\\intbl ";
    for (int i = 0; i < 200; ++i)
        cells += "c\\cell ";
    cells += "\\row}";
    const RtfDocument table = ReadRtf(cells);
    ASSERT_EQ(table.blocks.size(), 1u);
    // The count is exact here, so the 200 above must stay greater than kRtfMaxCellsPerRow: with a
    // larger limit the row would keep all 200 cells and this would fail.
    EXPECT_EQ(std::get<RtfTable>(table.blocks[0]).rows[0].cells.size(), size_t(kRtfMaxCellsPerRow));
}

// ------------------------------------------------------------------ documents

class RtfDocumentTest : public ::testing::Test {
protected:
    // Fonts and text documents in Qt need a GUI application object, so it has to exist before a
    // test builds its first QTextDocument. The RtfReader tests work on the plain RtfDocument and
    // do without it.
    void SetUp() override { EnsureGuiApp(); }

    static QByteArray BuiltInNote(const QString& name)
    {
        QFile f(QStringLiteral(KORVO_NOTES_DIR "/") + name);
        // ASSERT_TRUE can't be used in a function that returns a value. If the file doesn't open,
        // the failure is recorded and the caller goes on with an empty array.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return f.readAll();
    }

    // The length is passed explicitly, so a zero byte in the data doesn't cut the string short.
    static std::string Bytes(const QByteArray& a) { return std::string(a.constData(), size_t(a.size())); }
};

TEST_F(RtfDocumentTest, BuiltInNotesComeOutRight)
{
    for (int practice = 900; practice <= 904; ++practice) {
        for (const char* part : {"teoria", "procedimiento", "resultados"}) {
            const QString name = QStringLiteral("%1-%2.rtf").arg(practice).arg(QLatin1String(part));
            SCOPED_TRACE(name.toStdString());
            const QByteArray rtf = BuiltInNote(name);
            QTextDocument doc;
            LoadRtf(doc, Bytes(rtf));
            const QString text = doc.toPlainText();

            // No control word or brace leaks into the text, every escape became a letter.
            EXPECT_FALSE(text.contains(QLatin1Char('\\')));
            EXPECT_FALSE(text.contains(QLatin1Char('{')));
            EXPECT_FALSE(text.contains(QChar(0xFFFD)));
            EXPECT_TRUE(text.contains(QStringLiteral("Práctica:"))) << text.left(200).toStdString();

            // The heading: Arial 16 pt bold in dark blue.
            const QTextBlock first = doc.begin();
            // The first fragment of the first block is the start of the heading, and its format
            // stands for the whole heading.
            const QTextCharFormat heading = first.begin().fragment().charFormat();
            EXPECT_EQ(heading.fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
            EXPECT_EQ(heading.fontPointSize(), 16);
            EXPECT_EQ(heading.fontWeight(), QFont::Bold);
            EXPECT_EQ(heading.foreground().color(), QColor(0, 51, 153));

            // Every subscript and superscript character of the file is one in the document.
            auto scripted = [&](const char* word) {
                int n = 0;
                // Matches groups of the form {\sub 2} and counts the characters after the space,
                // here 1. This holds while the notes write their scripts as plain text in a group
                // of their own: an escape such as \'b2 would count as four characters.
                const QRegularExpression re(QStringLiteral("\\{\\\\%1 ([^}]*)\\}").arg(QLatin1String(word)));
                for (auto it = re.globalMatch(QString::fromLatin1(rtf)); it.hasNext();)
                    n += int(it.next().captured(1).size());
                return n;
            };
            int sub = 0, super = 0, tableRows = 0;
            // Going from block to block also enters the table cells, so scripts inside tables are
            // counted as they are in the file.
            for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it) {
                    const auto v = it.fragment().charFormat().verticalAlignment();
                    // Adds up lengths and not fragments, because neighbouring characters with the
                    // same format share one fragment.
                    sub += v == QTextCharFormat::AlignSubScript ? int(it.fragment().length()) : 0;
                    super += v == QTextCharFormat::AlignSuperScript ? int(it.fragment().length()) : 0;
                }
            EXPECT_EQ(sub, scripted("sub"));
            EXPECT_EQ(super, scripted("super"));
            // Takes the direct children of the root frame, so a table inside another table would
            // not add its rows.
            for (QTextFrame* f : doc.rootFrame()->childFrames())
                if (auto* t = qobject_cast<QTextTable*>(f))
                    tableRows += t->rows();
            // Each row of the file ends in \row, so the rows of all tables together must equal the
            // number of marks. The search is for bytes and would also hit a longer control word
            // that starts the same way.
            EXPECT_EQ(tableRows, int(rtf.count("\\row")));
        }
    }
}

TEST_F(RtfDocumentTest, TablesGetColumnsFromTheCellEdges)
{
    QTextDocument doc;
    LoadRtf(doc, R"({\rtf1\trowd\trgaph75\cellx1500\cellx3000\pard\intbl a\cell b\cell\row)"
                 R"(\trowd\trgaph75\cellx3000\pard\intbl ancho\cell\row\pard\par})");
    // value(0) gives null on an empty list, so a document without a table fails the assertion
    // below instead of crashing.
    QTextTable* t = qobject_cast<QTextTable*>(doc.rootFrame()->childFrames().value(0));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 2);
    // The edges of all rows together, 1500 and 3000, make the columns. The second row has one cell
    // ending at 3000, so it has to span both.
    EXPECT_EQ(t->columns(), 2);
    // 1500 twips are 75 points, which is 100 pixels at 96 dots per inch: one pixel is 15 twips.
    // The padding below follows the same rule, 75 / 15 = 5.
    EXPECT_EQ(t->format().columnWidthConstraints().value(0).rawValue(), 100.0);  // 1500 twips
    EXPECT_EQ(t->cellAt(1, 0).columnSpan(), 2);
    EXPECT_EQ(t->cellAt(1, 0).firstCursorPosition().block().text(), QStringLiteral("ancho"));
    EXPECT_EQ(t->format().cellPadding(), 5.0);
}

// The corpus of RTF from other writers (tests/notes/rtf/make-corpus.sh), each file with
// its writer's own plain text of the same document beside it.
std::vector<std::filesystem::path> CorpusFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(RTF_CORPUS_DIR))
        if (e.path().extension() == ".rtf")
            files.push_back(e.path());
    // A directory is listed in no fixed order; sorting makes each run go through the files, and
    // report failures, in the same order.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps line ends and raw bytes as they are on disk. A file that can't be opened
    // gives an empty string, without an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the writer writes of any document read reads back into the same document.
TEST_F(RtfDocumentTest, WriterRoundTrip)
{
    // Pairs of a name for the failure trace and the RTF to read. The snippets that follow the
    // notes each aim at something the writer could lose or change.
    std::vector<std::pair<std::string, std::string>> sources;
    for (int practice = 900; practice <= 904; ++practice)
        for (const char* part : {"teoria", "procedimiento", "resultados"}) {
            const QString name = QStringLiteral("%1-%2.rtf").arg(practice).arg(QLatin1String(part));
            sources.emplace_back(name.toStdString(), Bytes(BuiltInNote(name)));
        }
    sources.emplace_back("formats", R"({\rtf1{\colortbl;\red200\green10\blue10;}\pard\qc\sl-300 {\b\i\ul\strike\cf1\highlight1 x}\par)"
                                    R"(\pard\qj\sl360\slmult1\tqc\tx1000 y\tab z\line w\par\page \pard\tqdec\tx2000 1.5\par\par})");
    // The two negative numbers are the surrogates D83D and DE00, as 65536 - 10179 = 55357 and
    // 65536 - 8704 = 56832. Together they are the single character U+1F600, which must not come
    // back as two.
    sources.emplace_back("unicode", "{\\rtf1 \\u945?\\u-10179?\\u-8704? {\\} \\\\ \\'80\\'a0\\par}");
    sources.emplace_back("symbol font", R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}}\f1 \'b7\'95 a\u97?\par})");
    sources.emplace_back("font names", R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 A\'01\'02\u59?b\{\u8232?c;}{\f2\levelnfc0{\leveltext\'01;}}}\f1 x\f2 y\par})");
    // Nothing follows the table here, but a Qt document keeps a text block after one. Writing and
    // reading again must not add another.
    sources.emplace_back("table last", R"({\rtf1\trowd\clbrdrb\brdrs\brdrw30\clcbpat1\cellx800\pard\intbl a\par b\cell\row})");
    // Any table a word processor writes: merged cells, rows of different lengths, rows
    // moved left or right; and every file of the other writers' corpus.
    const std::pair<std::string, std::string> tables[] = {
        {"merged and short rows",
         R"({\rtf1\trowd\cellx1000\cellx2000\cellx3000\pard\intbl a\cell b\cell c\cell\row)"
         R"(\trowd\cellx3000\pard\intbl m\cell\row\trowd\cellx1000\cellx2000\pard\intbl x\cell y\cell\row\pard\par})"},
        {"rows with their own left edge and near edges",
         R"({\rtf1\trowd\trleft-108\cellx2880\cellx5760\pard\intbl a\cell b\cell\row)"
         R"(\trowd\trleft400\cellx2881\cellx5760\pard\intbl c\cell d\cell\row\pard\par})"},
        {"horizontal merge marks", R"({\rtf1\trowd\cellx1000\clmgf\cellx2000\clmrg\cellx3000\pard\intbl a\cell b\cell\cell\row)"
                                   R"(\trowd\cellx1000\cellx2000\cellx3000\pard\intbl x\cell y\cell z\cell\row\pard\par})"},
        {"edges a few twips apart", R"({\rtf1\trowd\cellx4320\cellx8645\pard\intbl a\cell b\cell\row)"
                                    R"(\trowd\cellx4320\cellx8640\cellx8645\pard\intbl x\cell y\cell z\cell\row\pard\par})"},
        {"edges beyond the page", R"({\rtf1\trowd\trleft-108\cellx888888888888\pard\intbl a\cell b\cell\row)"
                                  R"(\trowd\trleft31680\cellx99999\pard\intbl c\cell d\cell e\cell\row\pard\par})"},
        {"more cells than edges", R"({\rtf1\trowd\cellx1000\cellx2000\pard\intbl a\cell b\cell c\cell d\cell\row\pard\par})"},
    };
    sources.insert(sources.end(), std::begin(tables), std::end(tables));
    for (const auto& rtf : CorpusFiles())
        sources.emplace_back(rtf.filename().string(), ReadFile(rtf));
    for (const auto& [name, rtf] : sources) {
        SCOPED_TRACE(name);
        QTextDocument first;
        LoadRtf(first, rtf);
        const std::string written = WriteRtf(first);
        QTextDocument second;
        LoadRtf(second, written);
        // The second document is held against the first and not against the source, so what the
        // reader drops from the source doesn't count here, only what writing and reading again
        // changes.
        EXPECT_EQ(Dump(second), Dump(first));
        EXPECT_EQ(second.toPlainText(), first.toPlainText());
        // Writing again must give the same bytes. This shows differences that the document
        // comparison might miss, such as tables or definitions that grow with each save.
        EXPECT_EQ(WriteRtf(second), written);
        // The writer writes 7-bit text only.
        EXPECT_TRUE(std::all_of(written.begin(), written.end(), [](char c) { return (c & 0x80) == 0; }));
    }
}

// Text typed into a document (the results box) survives the writer with its formats.
TEST_F(RtfDocumentTest, TypedTextRoundTrip)
{
    QTextDocument doc;
    LoadRtf(doc, R"({\rtf1{\fonttbl{\f0 Arial;}}\pard\f0\fs20 Resultado:\par\par})");
    QTextCursor c(&doc);
    // The end of the document is the empty paragraph made by the second \par, so the typed text
    // goes below "Resultado:" and not after it on the same line.
    c.movePosition(QTextCursor::End);
    // Mixes the characters RTF uses as syntax, accented letters, a dash and a euro sign, and an
    // emoji that takes two UTF-16 units, since each kind needs its own way of being escaped.
    c.insertText(QStringLiteral("Masa: 12,5 g — ñandú {x} \\ 😀 €"));
    c.insertBlock();
    // The tab comes first in the paragraph, where it has to be read back as a character and not be
    // taken for the end of a control word.
    c.insertText(QStringLiteral("\tsegunda línea"));
    QTextDocument again;
    LoadRtf(again, WriteRtf(doc));
    EXPECT_EQ(again.toPlainText(), doc.toPlainText());
    EXPECT_EQ(Dump(again), Dump(doc));
}

// ------------------------------------------------------------------ other writers

// The characters that both texts must share: all but white space, ASCII punctuation
// and the list bullet (plain text draws tables and list marks with them, and writes a
// bullet as "-").
std::u32string Comparable(const std::string& utf8)
{
    std::u32string out;
    // Works on whole code points, so an emoji counts as one character and the positions in a
    // failure message are not thrown off by surrogates.
    for (char32_t c : QString::fromStdString(utf8).toStdU32String()) {
        // The test for c < 0x80 has to come before ispunct, which is defined only for small
        // values. It also removes the bars and slashes that Texts() draws. The price is that
        // "12,5" and "125" compare as equal.
        if (QChar::isSpace(c) || c == 0x2028 || c == 0x2022 || (c < 0x80 && std::ispunct(int(c))))
            continue;
        out += c;
    }
    return out;
}

TEST(RtfCorpus, TextAgreesWithTheWritersOwnText)
{
    int files = 0;
    size_t characters = 0;
    for (const auto& rtf : CorpusFiles()) {
        SCOPED_TRACE(rtf.filename().string());
        // The path is copied first because replace_extension changes the object it is called on.
        const std::u32string expected = Comparable(ReadFile(std::filesystem::path(rtf).replace_extension(".txt")));
        // A missing or unreadable text file arrives as an empty string. Stopping here gives a
        // clear message instead of a mismatch at character 0.
        ASSERT_FALSE(expected.empty());
        const RtfDocument doc = ReadRtf(ReadFile(rtf));
        EXPECT_FALSE(doc.truncated);
        const std::u32string got = Comparable(Texts(doc));
        if (got != expected) {
            // The form with four iterators stops at the end of the shorter text, so if one is the
            // beginning of the other, the position is the shorter length. It is therefore within
            // both strings, and the substr calls below can't throw.
            const auto diff = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
            const size_t at = size_t(diff.first - got.begin());
            // Shows up to 60 characters from each side, starting 20 before the difference: for
            // position 50 that is 30 to 89. Near the start it begins at 0, because 20 taken from a
            // smaller unsigned number would wrap around.
            ADD_FAILURE() << "differs at character " << at << ":\n  read:   "
                          << QString::fromStdU32String(got.substr(at > 20 ? at - 20 : 0, 60)).toStdString()
                          << "\n  writer: "
                          << QString::fromStdU32String(expected.substr(at > 20 ? at - 20 : 0, 60)).toStdString();
        }
        ++files;
        characters += expected.size();
    }
    // With an empty corpus folder the loop would compare nothing and the test would pass; this
    // makes it fail.
    EXPECT_GT(files, 0);
    std::printf("%d files, %zu characters compared\n", files, characters);
}

} // namespace
} // namespace korvo::test

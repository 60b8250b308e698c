// The RTF reader: a tokenizer and a group-state machine that fills an RtfDocument.
//
// Character and paragraph formatting are group state (restored at '}'); the font table,
// the colour table and the row definitions are document state. Destinations that do not
// show text (pictures, headers, document information, field instructions, anything
// introduced by \*) are skipped whole, binary data included.
#include <algorithm>
#include <array>
#include <climits>
#include <cctype>
#include <map>
#include <string>
#include <string_view>

#include "notes/CodePages.h"
#include "notes/RtfModel.h"
#include "practice/Cp1252.h"

namespace korvo {

namespace {

// A single byte's character; the reader pairs the bytes of double-byte code pages
// before they come here.
char32_t DecodeByte(unsigned char b, int codePage)
{
    // This test comes before the ASCII shortcut because the symbol code page remaps bytes below
    // 0x80 as well.
    if (codePage == kSymbolCodePage)
        return SymbolFontChar(b);
    if (b < 0x80)
        return b;
    if (IsDoubleByteCodePage(codePage)) {
        const char c = char(b);
        // A lone byte can still be a whole character in a double-byte page. A zero result means it
        // has no meaning alone and is shown as U+FFFD.
        const char32_t d = DecodeDoubleByte(codePage, std::string_view(&c, 1));
        return d ? d : 0xFFFD;
    }
    const char16_t* high = CodePageHighHalf(codePage);
    // A code page with no table is read as 1252, so `high` is set before the lookup. Only bytes
    // from 0x80 up get here, so the index runs from 0 to 127.
    if (high == nullptr)
        high = CodePageHighHalf(1252);
    return high[b - 0x80];
}

// Where the text of the current group goes. It is part of State, so nested groups inherit it:
// Normal reaches the document, FontTable collects a font name, ColourTable reacts only to ';', and
// Skip drops the text.
enum class Dest { Normal, Skip, FontTable, ColourTable };

// Groups whose content is never shown. The later ones are optional destinations that
// writers mark with \*; a damaged file that lost the mark still does not show them.
bool SkippedDestination(std::string_view word)
{
    // The array size is written out by hand and has to grow with the list; a 36th name does not
    // compile against 35.
    static constexpr std::array<std::string_view, 35> kSkipped{
        "stylesheet", "info",     "pict",      "header",    "headerl",   "headerr",
        "headerf",    "footer",   "footerl",   "footerr",   "footerf",   "footnote",
        "xe",         "tc",       "txe",       "rxe",       "nonshppict", "shp",
        "fldinst",    "private1", "comment",   "revtbl",    "listtable", "listoverridetable",
        "objdata",    "atnid",    "annotation", "themedata", "colorschememapping", "latentstyles",
        "xmlnstbl",   "datastore", "wgrffmtfilter", "rsidtbl", "generator"};
    return std::find(kSkipped.begin(), kSkipped.end(), word) != kSkipped.end();
}

// Everything that '}' undoes. OpenGroup pushes a full copy and CloseGroup puts it back, so a
// setting added here becomes scoped to its group, while a Reader member outlives it.
struct State {
    Dest dest = Dest::Normal;
    // \upr holds the same text twice: its first group in the code page, then {\*\ud{...}}
    // in Unicode, which is the one shown. `upr`: this group is an \upr group; `uprPart`:
    // this group is one of its parts, skipped unless it turns out to be \ud.
    bool upr = false;
    bool uprPart = false;
    int fontNum = -1;  // -1: the default font (\deff)
    RtfCharFormat chr;
    RtfParaFormat para;
    bool inTable = false;
    bool hidden = false;
    int uc = 1;
};

struct FontInfo {
    std::string name;
    int codePage = 0;  // 0: the document's
};

struct CellDef {
    // The cell's right edge in twips, measured on the same scale as the row's left edge, not a
    // width.
    int right = 0;
    RtfBorders borders;
    uint32_t background = kRtfAutoColour;
    bool mergedIntoPrevious = false;  // \clmrg: one cell with the cell before it
};

// Reads one input once: Run moves the document out at the end, so a Reader cannot be run twice. It
// keeps a view of the bytes, which must outlive it.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}

    RtfDocument Run()
    {
        // Limits are enforced through stop_: Char and CountBlock set it, the loop ends before the
        // next token, and the result is marked as truncated.
        while (pos_ < in_.size() && !stop_) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                OpenGroup();
            } else if (c == '}') {
                ++pos_;
                CloseGroup();
            } else if (c == '\\') {
                ++pos_;
                ControlWord();
            } else {
                ++pos_;
                // Literal line breaks are not text anywhere, not even in the fallback
                // of \uN (writers wrap lines wherever they like); a literal tab is the
                // tab character, and ends a fallback.
                if (c == '\r' || c == '\n')
                    continue;
                if (c == '\t') {
                    ucSkip_ = 0;
                    Char(U'\t');
                    continue;
                }
                // Dropped here, other control bytes and line breaks neither use up a fallback unit
                // nor come between the two bytes of a double-byte character.
                if (static_cast<unsigned char>(c) < 0x20)
                    continue;
                TextByte(static_cast<unsigned char>(c));
            }
        }
        // Text after the last paragraph mark is a paragraph too.
        if (!para_.runs.empty())
            EndParagraph();
        // This has to follow EndParagraph, which may have just put the last paragraph into cell_.
        // Here an unfinished row still becomes part of the document.
        FlushPendingRow();
        // The name is looked up at the end because \deff may come before the font table that
        // defines its number.
        doc_.defaultFont = FontName(-1);
        doc_.truncated = stop_;
        return std::move(doc_);
    }

private:
    // ---------------------------------------------------------------- groups

    void OpenGroup()
    {
        // A fallback or a half-read double-byte character does not cross a brace.
        ucSkip_ = 0;
        lead_ = 0;
        if (overflow_ > 0 || int(stack_.size()) >= kRtfMaxDepth) {
            // Counting the braces beyond the depth limit lets CloseGroup match them without
            // popping a state that belongs to an outer group.
            ++overflow_;  // too deep: the group is left out
            return;
        }
        // The state is saved before it is changed, so that '}' brings back the parent's settings.
        stack_.push_back(st_);
        st_.uprPart = st_.upr;
        st_.upr = false;
        if (st_.uprPart)
            st_.dest = Dest::Skip;
        firstInGroup_ = true;
    }

    void CloseGroup()
    {
        ucSkip_ = 0;
        lead_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.empty())
            return;  // unbalanced: ignore
        // An entry may end at its brace without a ';'. The check has to use the state of the
        // closing group, so it runs before the restore. A skipped group inside an entry does not
        // end the name.
        if (st_.dest == Dest::FontTable)
            FinishFontName();
        st_ = stack_.back();
        stack_.pop_back();
        firstInGroup_ = false;
    }

    // ---------------------------------------------------------------- tokens

    void ControlWord()
    {
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            ControlSymbol(c);
            return;
        }
        const size_t start = pos_;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])))
            ++pos_;
        // The whole word is consumed, but only its first 32 letters are kept for comparison.
        const std::string_view word = in_.substr(start, std::min<size_t>(pos_ - start, 32));
        bool hasParam = false;
        long long param = 0;
        bool negative = false;
        // A '-' belongs to the parameter only when a digit follows. Otherwise it is left in the
        // input as text.
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() &&
            std::isdigit(static_cast<unsigned char>(in_[pos_ + 1]))) {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
            hasParam = true;
            // The bound is tested before multiplying, so the value stays below 10^12 and cannot
            // overflow. Further digits are still consumed and do not turn into text.
            if (param < 100000000000LL)
                param = param * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        // One space ends the control word and is not text; a second space is.
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        if (negative)
            param = -param;
        // Limits the value to about ±1.07 billion, so the later conversion to int keeps it and
        // there is room to negate it.
        param = std::clamp<long long>(param, INT_MIN / 2, INT_MAX / 2);
        const bool first = firstInGroup_;
        firstInGroup_ = false;
        lead_ = 0;
        if (overflow_ > 0)
            return;
        if (word == "bin") {
            // Binary data: skipped whatever the destination.
            const size_t n = param > 0 ? size_t(param) : 0;
            // The delimiting space is already consumed, so the count starts at the first data
            // byte. A count larger than the rest of the input stops at its end. This comes before
            // the fallback test so that data bytes are passed over there too.
            pos_ += std::min(n, in_.size() - pos_);
            return;
        }
        // Within a fallback a control word counts as one unit and has no effect.
        if (ucSkip_ > 0) {
            --ucSkip_;
            return;
        }
        Word(word, hasParam, int(param), first);
    }

    void ControlSymbol(char c)
    {
        // Unlike ControlWord, this leaves lead_ alone: the two bytes of one character can arrive
        // as two \' escapes in a row.
        const bool first = firstInGroup_;
        firstInGroup_ = false;
        if (overflow_ > 0)
            return;
        if (c == '\'') {
            unsigned value = 0;
            int digits = 0;
            while (digits < 2 && pos_ < in_.size() && std::isxdigit(static_cast<unsigned char>(in_[pos_]))) {
                const char h = in_[pos_++];
                // The digits build up in base 16: \'93 gives 9 * 16 + 3 = 147. With a single valid
                // digit that digit is the value.
                value = value * 16 + unsigned(std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (std::tolower(h) - 'a' + 10));
                ++digits;
            }
            if (digits == 0)
                return;
            if (ucSkip_ > 0) {
                --ucSkip_;
                return;
            }
            TextByte(static_cast<unsigned char>(value));
            return;
        }
        if (ucSkip_ > 0) {
            --ucSkip_;
            return;
        }
        switch (c) {
        case '*':
            if (first)
                st_.dest = Dest::Skip;  // an optional destination we do not read
            break;
        // These go through TextByte rather than Char because such a byte can be the second half of
        // a double-byte character.
        case '\\': case '{': case '}': TextByte(static_cast<unsigned char>(c)); break;
        case '~': Char(0x00A0); break;
        case '-': Char(0x00AD); break;
        case '_': Char(0x2011); break;
        // A backslash at the end of a line means the same as \par.
        case '\n': case '\r': Word("par", false, 0, false); break;
        case '\t': Char(U'\t'); break;
        default: break;  // \: \| and the rest show nothing
        }
    }

    void Word(std::string_view w, bool hasParam, int p, bool first)
    {
        // Value of an on/off word: \b gives 1 and turns bold on, \b0 gives 0 and turns it off.
        const int on = hasParam ? p : 1;
        // The Unicode part of \upr: its content goes where the \upr group's would.
        if (w == "ud" && st_.uprPart && !stack_.empty()) {
            st_.dest = stack_.back().dest;
            st_.uprPart = false;
            return;
        }
        // Destinations.
        if (w == "fonttbl") {
            // Destination words are tested before the Skip return, so a table is read even when
            // its group starts with \*.
            st_.dest = Dest::FontTable;
            return;
        }
        if (w == "colortbl") {
            st_.dest = Dest::ColourTable;
            colourSeen_ = false;
            red_ = green_ = blue_ = 0;
            return;
        }
        if (SkippedDestination(w)) {
            st_.dest = Dest::Skip;
            return;
        }
        // From here on, words in a skipped group change nothing, neither formatting nor structure.
        if (st_.dest == Dest::Skip)
            return;
        if (w == "upr") {
            st_.upr = true;
            return;
        }
        if (w == "u") {
            Unicode(p);
            return;
        }
        if (w == "uc") {
            st_.uc = std::clamp(p, 0, 10);
            return;
        }
        if (st_.dest == Dest::FontTable) {
            FontTableWord(w, p);
            return;
        }
        if (st_.dest == Dest::ColourTable) {
            if (w == "red") red_ = std::clamp(p, 0, 255), colourSeen_ = true;
            else if (w == "green") green_ = std::clamp(p, 0, 255), colourSeen_ = true;
            else if (w == "blue") blue_ = std::clamp(p, 0, 255), colourSeen_ = true;
            return;
        }

        // Document.
        if (w == "ansi") codePage_ = 1252;
        else if (w == "mac") codePage_ = 10000;
        else if (w == "pc") codePage_ = 437;
        else if (w == "pca") codePage_ = 850;
        else if (w == "ansicpg") codePage_ = KnownCodePage(p) ? p : 1252;
        else if (w == "deff") deff_ = p;
        else if (w == "deftab") doc_.defaultTab = std::clamp(p, 1, kRtfMaxLength);

        // Characters.
        else if (w == "plain") {
            // The font number and the hidden flag sit outside `chr` and need their own reset.
            st_.chr = RtfCharFormat();
            st_.fontNum = -1;
            st_.hidden = false;
        } else if (w == "b") st_.chr.bold = on != 0;
        else if (w == "i") st_.chr.italic = on != 0;
        else if (w == "ulnone") st_.chr.underline = false;
        else if (w.size() >= 2 && w.substr(0, 2) == "ul" && w != "ulc") st_.chr.underline = on != 0;
        else if (w == "strike" || w == "striked") st_.chr.strike = on != 0;
        else if (w == "fs") st_.chr.halfPoints = hasParam ? std::clamp(p, 2, 3276) : 24;
        else if (w == "f") st_.fontNum = p;
        else if (w == "cf") st_.chr.colour = Colour(p);
        else if (w == "highlight" || w == "cb" || w == "chcbpat") st_.chr.background = p == 0 ? kRtfAutoColour : Colour(p);
        else if (w == "sub") st_.chr.vertical = RtfVertical::Sub;
        else if (w == "super") st_.chr.vertical = RtfVertical::Super;
        else if (w == "nosupersub") st_.chr.vertical = RtfVertical::Normal;
        else if (w == "up") st_.chr.vertical = (hasParam ? p : 6) > 0 ? RtfVertical::Super : RtfVertical::Normal;
        else if (w == "dn") st_.chr.vertical = (hasParam ? p : 6) > 0 ? RtfVertical::Sub : RtfVertical::Normal;
        else if (w == "v") st_.hidden = on != 0;

        // Paragraphs.
        else if (w == "pard") {
            // This also leaves the table: a cell paragraph that uses \pard needs \intbl after it,
            // or EndParagraph will treat it as body text.
            st_.para = RtfParaFormat();
            st_.inTable = false;
            tabKind_ = RtfTabKind::Left;
        } else if (w == "ql") st_.para.align = RtfAlign::Left;
        else if (w == "qc") st_.para.align = RtfAlign::Centre;
        else if (w == "qr") st_.para.align = RtfAlign::Right;
        else if (w == "qj" || w == "qd") st_.para.align = RtfAlign::Justify;
        else if (w == "li" || w == "lin") st_.para.leftIndent = Twips(p);
        else if (w == "ri" || w == "rin") st_.para.rightIndent = Twips(p);
        else if (w == "fi") st_.para.firstIndent = Twips(p);
        else if (w == "sb") st_.para.spaceBefore = std::max(0, Twips(p));
        else if (w == "sa") st_.para.spaceAfter = std::max(0, Twips(p));
        else if (w == "sl") {
            // Zero or no value means automatic spacing. Otherwise the sign picks the rule and the
            // size is stored positive: \sl-240 gives Exact with 240, \sl240 gives AtLeast with
            // 240.
            if (!hasParam || p == 0) {
                st_.para.lineRule = RtfLineRule::Auto;
                st_.para.lineSpacing = 0;
            } else {
                st_.para.lineRule = p > 0 ? RtfLineRule::AtLeast : RtfLineRule::Exact;
                st_.para.lineSpacing = std::abs(Twips(p));
            }
        } else if (w == "slmult") {
            // Works on the rule set by an earlier \sl: \sl360\slmult1 ends as Multiple with 360.
            // While the rule is Auto it has no effect.
            if (on != 0 && st_.para.lineRule != RtfLineRule::Auto)
                st_.para.lineRule = RtfLineRule::Multiple;
        } else if (w == "pagebb") st_.para.pageBreakBefore = on != 0;
        else if (w == "tqr") tabKind_ = RtfTabKind::Right;
        else if (w == "tqc") tabKind_ = RtfTabKind::Centre;
        else if (w == "tqdec") tabKind_ = RtfTabKind::Decimal;
        else if (w == "tx") {
            // The alignment word comes before its stop and serves one stop only:
            // \tqr\tx1440\tx2880 gives a right tab at 1440 and a left one at 2880. Stops after the
            // 64th are ignored.
            if (st_.para.tabs.size() < 64)
                st_.para.tabs.push_back({std::clamp(p, 0, kRtfMaxLength), tabKind_});
            tabKind_ = RtfTabKind::Left;
        } else if (w == "tb") tabKind_ = RtfTabKind::Left;
        else if (w == "intbl") st_.inTable = true;
        else if (w == "itap") st_.inTable = p > 0;

        // Special characters and breaks.
        else if (w == "par" || w == "sect") EndParagraph();
        else if (w == "page") {
            // A break inside a paragraph splits it; the part after starts a new page.
            if (!para_.runs.empty())
                EndParagraph();
            // The flag waits for TakeParagraph, which puts the break on the next paragraph to end.
            pageBreakNext_ = true;
        } else if (w == "line") Char(0x2028);
        else if (w == "tab") Char(U'\t');
        else if (w == "emdash") Char(0x2014);
        else if (w == "endash") Char(0x2013);
        else if (w == "emspace") Char(0x2003);
        else if (w == "enspace") Char(0x2002);
        else if (w == "qmspace") Char(0x2005);
        else if (w == "bullet") Char(0x2022);
        else if (w == "lquote") Char(0x2018);
        else if (w == "rquote") Char(0x2019);
        else if (w == "ldblquote") Char(0x201C);
        else if (w == "rdblquote") Char(0x201D);
        else if (w == "zwj") Char(0x200D);
        else if (w == "zwnj") Char(0x200C);
        else if (w == "chftn") {
            // A footnote's mark shows its number; the footnote itself is not shown.
            for (const char d : std::to_string(++footnotes_))
                Char(char32_t(d));
        }

        // Tables.
        else if (w == "trowd") {
            // Row definitions last until the next \trowd, so a row without its own \trowd takes
            // the edges and borders of the row before.
            defs_.clear();
            row_ = RtfRow();
            pendingDef_ = CellDef();
            borderTarget_ = nullptr;
        } else if (w == "trleft") row_.left = Twips(p);
        else if (w == "trgaph") row_.gap = std::max(0, Twips(p));
        else if (w == "trrh") row_.height = std::abs(Twips(p));
        else if (w == "cellx") {
            // \cellx closes a definition: the borders, colour and merge words before it belong to
            // this cell, and the next one starts from defaults. Definitions past the limit are
            // dropped.
            if (int(defs_.size()) < kRtfMaxCellsPerRow) {
                pendingDef_.right = std::clamp(p, -kRtfMaxLength, kRtfMaxCellEdge);
                defs_.push_back(pendingDef_);
            }
            pendingDef_ = CellDef();
            borderTarget_ = nullptr;
        } else if (w == "clbrdrt") borderTarget_ = &pendingDef_.borders.top, *borderTarget_ = 10;
        else if (w == "clbrdrl") borderTarget_ = &pendingDef_.borders.left, *borderTarget_ = 10;
        else if (w == "clbrdrb") borderTarget_ = &pendingDef_.borders.bottom, *borderTarget_ = 10;
        else if (w == "clbrdrr") borderTarget_ = &pendingDef_.borders.right, *borderTarget_ = 10;
        else if (w == "brdrt" || w == "brdrb" || w == "brdrl" || w == "brdrr" || w == "box" ||
                 w.substr(0, std::min<size_t>(w.size(), 6)) == "trbrdr") borderTarget_ = nullptr;
        else if (w == "brdrw") {
            // Widths apply only after a word has chosen a cell side; those for paragraph or table
            // borders find a null target. The clamp turns \brdrw0 into 1, so zero comes only from
            // \brdrnone or \brdrnil.
            if (borderTarget_) *borderTarget_ = std::clamp(p, 1, 255);
        } else if (w == "brdrnone" || w == "brdrnil") {
            if (borderTarget_) *borderTarget_ = 0;
        } else if (w == "clcbpat") pendingDef_.background = p == 0 ? kRtfAutoColour : Colour(p);
        else if (w == "clmrg") pendingDef_.mergedIntoPrevious = true;
        else if (w == "cell") EndCell();
        else if (w == "nestcell") Char(U'\t');
        else if (w == "row") EndRow();
        else if (w == "nestrow") EndParagraph();
    }

    void FontTableWord(std::string_view w, int p)
    {
        if (w == "f") {
            // A new \f also ends the previous name, so entries are told apart even when the ';' is
            // absent. The name must be stored before fontNum_ changes.
            FinishFontName();
            fontNum_ = p;
            fonts_[p];  // the entry exists even without a name
        } else if (w == "fcharset") {
            fonts_[fontNum_].codePage = CharsetCodePage(p);
        } else if (w == "cpg") {
            // An unknown page leaves whatever \fcharset chose. When both are valid, the later word
            // wins.
            if (KnownCodePage(p))
                fonts_[fontNum_].codePage = p;
        }
    }

    static bool KnownCodePage(int p) { return CodePageHighHalf(p) != nullptr || IsDoubleByteCodePage(p); }

    static int Twips(int p) { return std::clamp(p, -kRtfMaxLength, kRtfMaxLength); }

    uint32_t Colour(int index) const
    {
        // A bad index gives the automatic colour. The lookup happens when the word is read, so
        // colours resolve only against table entries read before it.
        return index >= 0 && size_t(index) < colours_.size() ? colours_[size_t(index)] : kRtfAutoColour;
    }

    // The family of text in font `num`. Text of the Symbol font has become the Unicode
    // characters it looks like: it is shown, and written, in the default font.
    std::string FontName(int num) const
    {
        // Any negative number stands for the default font. Using find rather than operator[] keeps
        // a lookup from adding entries.
        const auto it = fonts_.find(num < 0 ? deff_ : num);
        return it == fonts_.end() || it->second.codePage == kSymbolCodePage ? std::string() : it->second.name;
    }

    int FontCodePage(int num) const
    {
        const auto it = fonts_.find(num < 0 ? deff_ : num);
        return it != fonts_.end() && it->second.codePage != 0 ? it->second.codePage : codePage_;
    }

    // ---------------------------------------------------------------- text

    void TextByte(unsigned char b)
    {
        if (overflow_ > 0)
            return;
        // Each byte is one fallback unit, so a double-byte character in a fallback takes two.
        if (ucSkip_ > 0) {
            --ucSkip_;
            return;
        }
        switch (st_.dest) {
        case Dest::Skip: return;
        case Dest::FontTable:
            // After a lead byte a ';' is the second half of a character, not the end of the name.
            if (b == ';' && lead_ == 0)
                FinishFontName();
            else
                Decode(b, FontCodePage(fontNum_));
            return;
        case Dest::ColourTable:
            if (b == ';') {
                // colourSeen_ separates black from automatic: \red0\green0\blue0; stores 0, while
                // a bare ';' stores kRtfAutoColour. Components are packed as 0xRRGGBB, so 255,
                // 128, 0 becomes 0xFF8000. After 4096 entries the rest are dropped.
                if (colours_.size() < 4096)
                    colours_.push_back(colourSeen_ ? uint32_t(red_ << 16 | green_ << 8 | blue_) : kRtfAutoColour);
                colourSeen_ = false;
                red_ = green_ = blue_ = 0;
            }
            return;
        case Dest::Normal: Decode(b, FontCodePage(st_.fontNum)); return;
        }
    }

    // A byte of text in `codePage`: in a double-byte code page a lead byte waits for the
    // byte after it (a lead byte with no second byte shows as U+FFFD).
    void Decode(unsigned char b, int codePage)
    {
        if (IsDoubleByteCodePage(codePage)) {
            // The second byte completes the pair: if 0x82 was held as the lead and 0xA0 arrives,
            // both are decoded together and give one character.
            if (lead_ != 0) {
                const char pair[2] = {char(lead_), char(b)};
                lead_ = 0;
                if (const char32_t c = DecodeDoubleByte(codePage, std::string_view(pair, 2))) {
                    TextChar(c);
                    return;
                }
                // The failed lead byte becomes U+FFFD, and `b` is then examined afresh below. It
                // may be a lead byte itself or plain text, so it is not lost with the bad pair.
                TextChar(0xFFFD);
            }
            if (IsLeadByte(codePage, b)) {
                lead_ = b;
                return;
            }
        }
        TextChar(DecodeByte(b, codePage));
    }

    void TextChar(char32_t c)
    {
        if (st_.dest == Dest::FontTable)
            NameChar(c);
        else
            Char(c);
    }

    // A font name holds no control characters (some writers leave list-level bytes in
    // the font table).
    void NameChar(char32_t c)
    {
        // The limit is in UTF-8 bytes and is tested before appending, so the last character may go
        // slightly past 256.
        if (c >= 0x20 && fontName_.size() < 256)
            AppendUtf8(fontName_, c);
    }

    void FinishFontName()
    {
        std::string name = std::move(fontName_);  // UTF-8
        fontName_.clear();
        const size_t a = name.find_first_not_of(' ');
        // An empty or blank name changes nothing. This makes it harmless to call the method at the
        // ';' and again at the closing brace of the same entry.
        if (a == std::string::npos)
            return;
        name = name.substr(a, name.find_last_not_of(' ') - a + 1);
        auto& font = fonts_[fontNum_];
        // The first name given to a number stays; a later one is ignored.
        if (font.name.empty())
            font.name = name;
        // The name decides as well as the charset: a font called "Symbol" in any letter case gets
        // the symbol code page, replacing a page set earlier in the entry.
        std::string lower = font.name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower == "symbol")
            font.codePage = kSymbolCodePage;
    }

    void Unicode(int value)
    {
        ucSkip_ = 0;
        // The parameter is a signed 16-bit number, so values above 32767 are written as negatives:
        // -3913 becomes 61623, which is 0xF0B7.
        char32_t c = char32_t(value < 0 ? value + 65536 : value) & 0xFFFF;
        if (c >= 0xD800 && c <= 0xDBFF) {
            highSurrogate_ = char16_t(c);
        } else {
            if (c >= 0xDC00 && c <= 0xDFFF) {
                c = highSurrogate_ ? 0x10000 + ((char32_t(highSurrogate_) - 0xD800) << 10) + (c - 0xDC00) : 0xFFFD;
                highSurrogate_ = 0;
            }
            TextChar(c);
        }
        ucSkip_ = st_.uc;
    }

    void Char(char32_t c)
    {
        if (st_.dest != Dest::Normal || st_.hidden)
            return;
        // Control characters, and the characters a text document keeps for its own
        // structure (paragraph separator, frame marks, object mark), are not text.
        if ((c < 0x20 && c != U'\t') || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC)
            return;
        if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;  // half of a surrogate pair
        // The limit counts UTF-8 bytes and is tested before appending, so the total can pass it by
        // part of one character at most.
        if (text_ >= kRtfMaxText) {
            stop_ = true;
            return;
        }
        RtfCharFormat f = st_.chr;
        // \f stores only a number in the state; the name is filled in here, where the run needs
        // it.
        f.font = FontName(st_.fontNum);
        // Text with the same format extends the last run even across groups, so {\b a}{\b b} gives
        // one run, "ab".
        if (para_.runs.empty() || !(para_.runs.back().format == f))
            para_.runs.push_back({std::string(), f});
        const size_t before = para_.runs.back().text.size();
        AppendUtf8(para_.runs.back().text, c);
        text_ += para_.runs.back().text.size() - before;
    }

    // ---------------------------------------------------------------- structure

    bool CountBlock()
    {
        // Ended paragraphs and ended cells share this counter, so tables with many empty cells
        // also run into the limit.
        if (++blocks_ > kRtfMaxBlocks) {
            stop_ = true;
            return false;
        }
        return true;
    }

    RtfParagraph TakeParagraph()
    {
        RtfParagraph p = std::move(para_);
        para_ = RtfParagraph();
        // Paragraph formatting is taken as it stands at the paragraph mark, so a \qc in the middle
        // of the text centres the whole paragraph.
        p.format = st_.para;
        if (pageBreakNext_) {
            p.format.pageBreakBefore = true;
            pageBreakNext_ = false;
        }
        // std::unique removes only equal neighbours; the same stop repeated further apart stays.
        p.format.tabs.erase(std::unique(p.format.tabs.begin(), p.format.tabs.end()), p.format.tabs.end());
        // The character format in force at the mark is kept as well, so even a paragraph without
        // runs has a font and size.
        p.endFormat = st_.chr;
        p.endFormat.font = FontName(st_.fontNum);
        return p;
    }

    void EndParagraph()
    {
        if (st_.dest != Dest::Normal || !CountBlock())
            return;
        // Table paragraphs collect in cell_ and reach the document only when FlushPendingRow
        // builds the row.
        if (st_.inTable) {
            cell_.paragraphs.push_back(TakeParagraph());
            return;
        }
        // The order matters: the waiting row must join its table before this paragraph is added,
        // and only then is the table closed. The next row then starts a new table.
        FlushPendingRow();
        tableOpen_ = false;
        doc_.blocks.emplace_back(TakeParagraph());
    }

    void EndCell()
    {
        if (st_.dest != Dest::Normal || !CountBlock())
            return;
        // Added even when empty, so an ended cell has at least one paragraph. Cells past the limit
        // are dropped with their text.
        cell_.paragraphs.push_back(TakeParagraph());
        if (cells_.size() < size_t(kRtfMaxCellsPerRow))
            cells_.push_back(std::move(cell_));
        cell_ = RtfCell();
    }

    void EndRow()
    {
        if (st_.dest != Dest::Normal)
            return;
        // Content after the last \cell still belongs to the row and becomes one more cell.
        if (!cell_.paragraphs.empty() || !para_.runs.empty())
            EndCell();
        FlushPendingRow();
    }

    // Turns the cells ended since the last row into a row of the open table.
    void FlushPendingRow()
    {
        // Paragraphs ended by \par but never closed by \cell still form the row's last cell.
        if (!cell_.paragraphs.empty() && cells_.size() < size_t(kRtfMaxCellsPerRow)) {
            cells_.push_back(std::move(cell_));
            cell_ = RtfCell();
        }
        if (cells_.empty())
            return;
        // A copy, because row_ and defs_ may serve the following rows too.
        RtfRow row = row_;
        int right = row.left;
        for (size_t i = 0; i < cells_.size(); ++i) {
            RtfCell& c = cells_[i];
            if (i < defs_.size()) {
                c.rightEdge = defs_[i].right;
                c.borders = defs_[i].borders;
                c.background = defs_[i].background;
            } else {
                c.rightEdge = right + 1440;
            }
            // Edges must grow from left to right.
            c.rightEdge = std::max(c.rightEdge, right + 15);
            right = c.rightEdge;
        }
        // Cells merged into the one before them widen it; what text they hold goes
        // after its own.
        for (size_t i = cells_.size(); i-- > 1;) {
            if (i >= defs_.size() || !defs_[i].mergedIntoPrevious)
                continue;
            RtfCell& into = cells_[i - 1];
            RtfCell& merged = cells_[i];
            into.rightEdge = merged.rightEdge;
            into.borders.right = merged.borders.right;
            for (RtfParagraph& p : merged.paragraphs) {
                if (p.runs.empty())
                    continue;
                // A lone empty paragraph is only a placeholder and gives way to the merged text,
                // so no blank line appears above it.
                if (into.paragraphs.size() == 1 && into.paragraphs[0].runs.empty())
                    into.paragraphs.clear();
                into.paragraphs.push_back(std::move(p));
            }
            cells_.erase(cells_.begin() + std::ptrdiff_t(i));
        }
        // ... and stay edges the reader reads back as they are: the last cells close up
        // against the limit.
        for (size_t i = cells_.size(); i-- > 0;) {
            // For three cells the limits from left to right are the maximum less 30, less 15, and
            // the maximum itself. Edges already differ by 15 or more, so once one fits, all those
            // to its left fit and the loop can stop.
            const int limit = kRtfMaxCellEdge - 15 * int(cells_.size() - 1 - i);
            if (cells_[i].rightEdge <= limit)
                break;
            cells_[i].rightEdge = limit;
        }
        row.cells = std::move(cells_);
        cells_.clear();
        if (!tableOpen_) {
            doc_.blocks.emplace_back(RtfTable());
            tableOpen_ = true;
        }
        // While tableOpen_ is set the last block is a table, because EndParagraph, which adds the
        // other blocks, clears the flag first. Code that adds another kind of block must do so
        // too, or std::get throws.
        std::get<RtfTable>(doc_.blocks.back()).rows.push_back(std::move(row));
    }

    std::string_view in_;
    size_t pos_ = 0;
    bool stop_ = false;
    // Number of open braces beyond the depth limit; they have no entry in stack_.
    int overflow_ = 0;
    bool firstInGroup_ = false;
    int ucSkip_ = 0;
    char16_t highSurrogate_ = 0;
    unsigned char lead_ = 0;  // a double-byte character's first byte, waiting for its second
    int footnotes_ = 0;

    State st_;
    std::vector<State> stack_;

    int codePage_ = 1252;
    int deff_ = 0;
    std::map<int, FontInfo> fonts_;
    // The font table entry being filled, separate from the font of the text in st_.fontNum.
    int fontNum_ = 0;
    std::string fontName_;
    std::vector<uint32_t> colours_;
    bool colourSeen_ = false;
    int red_ = 0, green_ = 0, blue_ = 0;

    RtfTabKind tabKind_ = RtfTabKind::Left;
    bool pageBreakNext_ = false;
    RtfParagraph para_;
    size_t text_ = 0;
    size_t blocks_ = 0;

    std::vector<CellDef> defs_;
    CellDef pendingDef_;
    // Points into pendingDef_ at the side that \brdrw and \brdrnone change, or is null when border
    // words are to be ignored. \cellx and \trowd clear it so that a late width does not land on
    // the next cell.
    int* borderTarget_ = nullptr;
    RtfRow row_;
    RtfCell cell_;
    // Cells ended since the last row; FlushPendingRow empties it.
    std::vector<RtfCell> cells_;
    bool tableOpen_ = false;

    RtfDocument doc_;
};

// Used for input without an RTF header: each line becomes a paragraph with at most one run in
// default formatting, and bytes are read as 1252.
RtfDocument ReadPlainText(std::string_view bytes)
{
    RtfDocument doc;
    RtfParagraph para;
    size_t text = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        // In a \r\n pair the \n ends the line, so the pair gives one paragraph. A lone \r ends a
        // line by itself.
        if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        if (b == '\n' || b == '\r') {
            // Blank lines are kept as empty paragraphs.
            doc.blocks.emplace_back(std::move(para));
            para = RtfParagraph();
            if (doc.blocks.size() >= kRtfMaxBlocks) {
                doc.truncated = true;
                return doc;
            }
            continue;
        }
        if (b < 0x20 && b != '\t')
            continue;
        if (para.runs.empty())
            para.runs.emplace_back();
        AppendUtf8(para.runs.back().text, DecodeByte(b, 1252));
        // Counts characters here, where Reader counts UTF-8 bytes. The break still lets the
        // current paragraph be added below.
        if (++text >= kRtfMaxText) {
            doc.truncated = true;
            break;
        }
    }
    // A final line without a line break is kept, while "a\n" gives one paragraph and no empty one
    // after it.
    if (!para.runs.empty())
        doc.blocks.emplace_back(std::move(para));
    return doc;
}

} // namespace

RtfDocument ReadRtf(std::string_view bytes)
{
    size_t start = 0;
    while (start < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[start])))
        ++start;
    // `start` is at most the size, so substr cannot throw, and empty input takes the plain text
    // path. That path gets all the bytes, leading white space included.
    if (bytes.substr(start, 5) != "{\\rtf")
        return ReadPlainText(bytes);
    return Reader(bytes.substr(start)).Run();
}

} // namespace korvo

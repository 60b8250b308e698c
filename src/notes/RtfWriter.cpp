// From a QTextDocument to RTF: what the reader reads, written back so that it reads
// into the same document. Every paragraph ends with \par (table cells with \cell).
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "notes/CodePages.h"
#include "notes/RtfText.h"

namespace korvo {

namespace {

// Rounds to the nearest whole twip, halves away from zero, because the RTF words written here take
// whole numbers.
int Twips(double px) { return int(std::lround(px * kTwipsPerPixel)); }

// Builds the RTF text in two parts. The walk over the document appends to body_ and collects fonts
// and colours in the order they are first met; Run then writes the header from those lists and
// puts body_ after it. The font and colour numbers in body_ are positions in the lists, so entries
// may be added but not moved or removed.
class Writer {
public:
    explicit Writer(const QTextDocument& doc) : doc_(doc)
    {
        // Turns the code page table round, from byte to character into character to byte, for
        // Escape. Index i stands for byte 0x80 + i, so the character at index 0x69 maps to byte
        // 0xE9.
        const char16_t* high = CodePageHighHalf(1252);
        for (int i = 0; i < 128; ++i)
            cp1252_[high[i]] = char(0x80 + i);
    }

    std::string Run()
    {
        // The body has to be built first: this walk is what fills fonts_ and colours_, which the
        // header below prints.
        Frame(doc_.rootFrame());
        std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1";
        out += "\\deftab" + std::to_string(Twips(doc_.defaultTextOption().tabStopDistance()));
        out += "{\\fonttbl";
        // \deff0 refers to font 0, so the table needs an entry even when no block was written and
        // no font was asked for.
        if (fonts_.empty())
            fonts_.push_back(RtfDefaultFamily(doc_));
        for (size_t i = 0; i < fonts_.size(); ++i) {
            out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
            // Passing true keeps a ';' inside the family name from being read as the end of the
            // entry.
            out += Escape(fonts_[i], true);
            out += ";}";
        }
        // The ';' straight after \colortbl is entry 0, the automatic colour. The collected colours
        // therefore start at number 1, as ColourIndex counts them.
        out += "}\n{\\colortbl;";
        for (const QColor& c : colours_)
            out += "\\red" + std::to_string(c.red()) + "\\green" + std::to_string(c.green()) + "\\blue" +
                   std::to_string(c.blue()) + ";";
        out += "}\n";
        out += body_;
        out += "}\n";
        return out;
    }

private:
    // Finds the family by a linear search or appends it, and returns the N for \fN. The first
    // family asked for gets 0, which is also the default font named in the header.
    int FontIndex(const QString& family)
    {
        for (size_t i = 0; i < fonts_.size(); ++i)
            if (fonts_[i] == family)
                return int(i);
        fonts_.push_back(family);
        return int(fonts_.size()) - 1;
    }

    // Returns the number for \cf, \chcbpat and \clcbpat, counted from 1 because entry 0 is the
    // automatic colour. The first colour met gives 1, a second different one 2.
    int ColourIndex(const QColor& c)
    {
        // Alpha is masked off since the colour table has only red, green and blue; two colours
        // that differ in alpha alone share one entry.
        const QRgb rgb = c.rgb() & 0xFFFFFF;
        for (size_t i = 0; i < colours_.size(); ++i)
            if ((colours_[i].rgb() & 0xFFFFFF) == rgb)
                return int(i) + 1;
        colours_.push_back(c);
        return int(colours_.size());
    }

    // Walks the frame in document order. Tables go to Table; any other child frame is entered by
    // recursion, so its paragraphs come out in place among the others, without the frame's own
    // format.
    void Frame(const QTextFrame* frame)
    {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                if (const auto* table = qobject_cast<const QTextTable*>(child))
                    Table(*table);
                else
                    Frame(child);
            } else if (!Placeholder(it.currentBlock())) {
                Block(it.currentBlock(), false, "\\par");
            }
        }
    }

    // The empty block that a document keeps before a table at its start, or after a
    // table at its end, with no format of its own: the reader makes it again.
    static bool Placeholder(const QTextBlock& block)
    {
        // length() counts the paragraph separator, so a length of 1 means a block without text. A
        // blank block with its own font family or point size is not a placeholder and is written.
        const QTextCharFormat f = block.charFormat();
        return block.length() <= 1 && !f.hasProperty(QTextFormat::FontFamilies) &&
               !f.hasProperty(QTextFormat::FontPointSize);
    }

    // Writes one paragraph. \pard first resets the paragraph format, so only what differs from the
    // defaults has to follow. `end` is the word that closes the paragraph: \par, or \cell for the
    // last one in a table cell.
    void Block(const QTextBlock& block, bool inTable, const char* end)
    {
        const QTextBlockFormat b = block.blockFormat();
        body_ += "\\pard";
        if (inTable)
            body_ += "\\intbl";
        // Left alignment needs no word, because \pard has already set it.
        switch (b.alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignHCenter: body_ += "\\qc"; break;
        case Qt::AlignRight: body_ += "\\qr"; break;
        case Qt::AlignJustify: body_ += "\\qj"; break;
        default: break;
        }
        Number("\\li", Twips(b.leftMargin()));
        Number("\\ri", Twips(b.rightMargin()));
        Number("\\fi", Twips(b.textIndent()));
        Number("\\sb", Twips(b.topMargin()));
        Number("\\sa", Twips(b.bottomMargin()));
        // The sign of \sl carries the kind of line height: positive for at least this much,
        // negative for exactly this much. The value is kept at 1 or more because \sl0 means
        // automatic spacing.
        switch (b.lineHeightType()) {
        case QTextBlockFormat::MinimumHeight: body_ += "\\sl" + std::to_string(std::max(1, Twips(b.lineHeight()))); break;
        case QTextBlockFormat::FixedHeight: body_ += "\\sl-" + std::to_string(std::max(1, Twips(b.lineHeight()))); break;
        case QTextBlockFormat::ProportionalHeight:
            // With \slmult1 the value counts in 240ths of a single line: 150 percent gives 150 *
            // 240 / 100 = 360.
            body_ += "\\sl" + std::to_string(std::max(1L, std::lround(b.lineHeight() * 240.0 / 100.0))) + "\\slmult1";
            break;
        default: break;
        }
        if (b.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            body_ += "\\pagebb";
        // The word for the kind of tab has to stand before the \tx it applies to; a left tab has
        // none.
        for (const QTextOption::Tab& t : b.tabPositions()) {
            switch (t.type) {
            case QTextOption::CenterTab: body_ += "\\tqc"; break;
            case QTextOption::RightTab: body_ += "\\tqr"; break;
            case QTextOption::DelimiterTab: body_ += "\\tqdec"; break;
            default: break;
            }
            body_ += "\\tx" + std::to_string(Twips(t.position));
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid())
                continue;
            // The text is escaped before the format is written, so a fragment that comes out
            // empty, such as a lone object character, adds neither a format run nor a font table
            // entry.
            const std::string text = Escape(f.text());
            if (text.empty())
                continue;
            CharFormat(f.charFormat());
            body_ += text;
        }
        // The block's own character format goes before the paragraph end, which lets an empty
        // paragraph keep its font and size.
        CharFormat(block.charFormat());
        body_ += end;
        body_ += '\n';
    }

    // Leaves out a zero, which is what \pard has already set for these properties.
    void Number(const char* word, int value)
    {
        if (value != 0)
            body_ += word + std::to_string(value);
    }

    // Starts from \plain and writes the whole character format again, so a run does not depend on
    // the one before it.
    void CharFormat(const QTextCharFormat& f)
    {
        QString family = f.fontFamilies().toStringList().value(0);
        if (family.isEmpty())
            family = RtfDefaultFamily(doc_);
        // The point size is 0 when the format sets none; the document's default size then stands
        // in.
        double points = f.fontPointSize();
        if (points <= 0)
            points = RtfDefaultPoints(doc_);
        body_ += "\\plain\\f" + std::to_string(FontIndex(family));
        // \fs counts half points: 10.5 points become \fs21. The least written is 2, one point.
        body_ += "\\fs" + std::to_string(std::max(2L, std::lround(points * 2)));
        // RTF knows bold only as on or off, so DemiBold and heavier weights become \b and lighter
        // ones are left plain.
        if (f.fontWeight() >= QFont::DemiBold)
            body_ += "\\b";
        if (f.fontItalic())
            body_ += "\\i";
        if (f.fontUnderline())
            body_ += "\\ul";
        if (f.fontStrikeOut())
            body_ += "\\strike";
        if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            body_ += "\\sub";
        else if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            body_ += "\\super";
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            body_ += "\\cf" + std::to_string(ColourIndex(f.foreground().color()));
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            body_ += "\\chcbpat" + std::to_string(ColourIndex(f.background().color()));
        // The space ends the last control word and is not part of the text. Without it, \fs24
        // before the text "5" would read as \fs245.
        body_ += ' ';
    }

    // Writes each row as a definition (\trowd, with one \cellx for each cell) followed by the
    // contents (one \cell for each cell) and \row. Both passes use the same `cells` list, so the
    // two counts agree.
    void Table(const QTextTable& table)
    {
        const QTextTableFormat tf = table.format();
        const QList<QTextLength> constraints = tf.columnWidthConstraints();
        std::vector<int> widths;
        for (int c = 0; c < table.columns(); ++c) {
            const QTextLength l = constraints.value(c);
            // value(c) gives a default length for a column without a constraint. Such a column,
            // like one with a percentage width, gets 1440 twips, which is one inch.
            widths.push_back(l.type() == QTextLength::FixedLength ? std::max(1, Twips(l.rawValue())) : 1440);
        }
        const int left = Twips(tf.leftMargin());
        const int gap = Twips(tf.cellPadding());
        for (int r = 0; r < table.rows(); ++r) {
            body_ += "\\trowd\\trgaph" + std::to_string(gap) + "\\trleft" + std::to_string(left);
            std::vector<QTextTableCell> cells;
            int edge = left;
            for (int c = 0; c < table.columns();) {
                const QTextTableCell cell = table.cellAt(r, c);
                const int span = std::max(1, cell.column() == c ? cell.columnSpan() : 1);
                // \cellx wants the right edge of the cell, not its width, so the widths add up.
                // With left 0 and two columns of 1440, a cell spanning both gives \cellx2880.
                for (int k = 0; k < span && c + k < table.columns(); ++k)
                    edge += widths[size_t(c + k)];
                const QTextTableCellFormat cf = cell.format().toTableCellFormat();
                // Borders and background belong to the next \cellx, which closes the cell's
                // definition, so they must be written before it.
                Border("\\clbrdrt", cf.topBorder());
                Border("\\clbrdrl", cf.leftBorder());
                Border("\\clbrdrb", cf.bottomBorder());
                Border("\\clbrdrr", cf.rightBorder());
                if (cf.hasProperty(QTextFormat::BackgroundBrush) && cf.background().style() != Qt::NoBrush)
                    body_ += "\\clcbpat" + std::to_string(ColourIndex(cf.background().color()));
                body_ += "\\cellx" + std::to_string(edge);
                cells.push_back(cell);
                c += span;
            }
            body_ += '\n';
            for (const QTextTableCell& cell : cells) {
                std::vector<QTextBlock> blocks;
                for (auto it = cell.begin(); !it.atEnd(); ++it)
                    if (!it.currentFrame())
                        blocks.push_back(it.currentBlock());
                if (blocks.empty()) {
                    // An empty cell still needs its \cell, or the contents after it would move one
                    // column to the left.
                    body_ += "\\pard\\intbl\\cell\n";
                    continue;
                }
                // \cell itself ends the last paragraph; a \par before it would add an empty
                // paragraph to the cell.
                for (size_t i = 0; i < blocks.size(); ++i)
                    Block(blocks[i], true, i + 1 == blocks.size() ? "\\cell" : "\\par");
            }
            body_ += "\\row\n";
        }
    }

    void Border(const char* word, double width)
    {
        // A zero width writes nothing, which means no border. Other widths are held between 1 and
        // 255 twips, so a hairline does not round away to 0.
        if (width > 0)
            body_ += std::string(word) + "\\brdrs\\brdrw" + std::to_string(std::clamp(Twips(width), 1, 255));
    }

    // Text as RTF. In a font name (`name`) the characters that text writes as control
    // words are written as \uN, which a font table reads, and so is the ';' that would
    // end the name.
    std::string Escape(const QString& text, bool name = false) const
    {
        std::string out;
        // Going through UTF-32 joins surrogate pairs, so the loop sees whole characters.
        const std::u32string chars = text.toStdU32String();
        for (char32_t c : chars) {
            if (c == U'\\' || c == U'{' || c == U'}') {
                out += '\\';
                out += char(c);
                continue;
            }
            if (name) {
                if (c == U';' || c == 0x2028 || c == 0x2029 || c == 0x2011 || c == 0xFFFC) {
                    out += UnicodeWord(char16_t(c));
                    continue;
                }
            } else {
                switch (c) {
                // The space after \tab and \line ends the word, as in CharFormat, and does not
                // show in the text.
                case U'\t': out += "\\tab "; continue;
                case 0x2028: case 0x2029: case 0x000B: out += "\\line "; continue;
                case 0x00A0: out += "\\~"; continue;
                case 0x00AD: out += "\\-"; continue;
                case 0x2011: out += "\\_"; continue;
                case 0xFFFC: continue;  // an object we do not write
                default: break;
                }
            }
            // Drops the remaining control characters. In a font name this takes the tab too, since
            // the switch above is skipped there.
            if (c < 0x20)
                continue;
            if (c < 0x7F) {
                out += char(c);
                continue;
            }
            const auto it = cp1252_.find(c);
            if (it != cp1252_.end() && !(c >= 0x80 && c < 0xA0)) {
                char hex[8];
                // The cast to unsigned char prevents sign extension: where char is signed, byte
                // 0xE9 would otherwise print as ffffffe9.
                std::snprintf(hex, sizeof hex, "\\'%02x", unsigned(static_cast<unsigned char>(it->second)));
                out += hex;
            } else if (c < 0x10000) {
                out += UnicodeWord(char16_t(c));
            } else {
                const char32_t v = c - 0x10000;
                out += UnicodeWord(char16_t(0xD800 + (v >> 10)));
                out += UnicodeWord(char16_t(0xDC00 + (v & 0x3FF)));
            }
        }
        return out;
    }

    // A UTF-16 unit as \uN (N signed 16-bit, as RTF has it) with a '?' for readers that
    // do not know \u.
    static std::string UnicodeWord(char16_t unit) { return "\\u" + std::to_string(int(int16_t(unit))) + "?"; }

    // Held by reference, so the document must outlive the writer.
    const QTextDocument& doc_;
    std::map<char32_t, char> cp1252_;
    std::vector<QString> fonts_;
    std::vector<QColor> colours_;
    std::string body_;
};

} // namespace

std::string WriteRtf(const QTextDocument& doc) { return Writer(doc).Run(); }

QString RtfDefaultFamily(const QTextDocument& doc)
{
    // The family that stands for a character format without one. Run and CharFormat both take it
    // from here, so the fallback stays the same in header and body.
    const QString f = doc.defaultFont().family();
    return f.isEmpty() ? QStringLiteral("Arial") : f;
}

double RtfDefaultPoints(const QTextDocument& doc)
{
    // pointSizeF is -1 for a font whose size was set in pixels; 12 points are used then.
    const double points = doc.defaultFont().pointSizeF();
    return points > 0 ? points : 12;
}

} // namespace korvo

// From the RTF model to a QTextDocument.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <set>

#include "notes/RtfText.h"

namespace korvo {

namespace {

constexpr int kMaxColumns = 64;

double Px(int twips) { return twips / kTwipsPerPixel; }

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QTextCharFormat ToQt(const RtfCharFormat& f, const std::string& defaultFont)
{
    QTextCharFormat c;
    // Without a font table the text is in the word processors' usual default.
    std::string family = f.font.empty() ? defaultFont : f.font;
    if (family.empty())
        family = "Times New Roman";
    c.setFontFamilies(QStringList{FromUtf8(family)});
    c.setFontPointSize(f.halfPoints / 2.0);
    c.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.italic);
    c.setFontUnderline(f.underline);
    c.setFontStrikeOut(f.strike);
    switch (f.vertical) {
    case RtfVertical::Normal: c.setVerticalAlignment(QTextCharFormat::AlignNormal); break;
    case RtfVertical::Sub: c.setVerticalAlignment(QTextCharFormat::AlignSubScript); break;
    case RtfVertical::Super: c.setVerticalAlignment(QTextCharFormat::AlignSuperScript); break;
    }
    if (f.colour != kRtfAutoColour)
        c.setForeground(QColor::fromRgb(f.colour));
    if (f.background != kRtfAutoColour)
        c.setBackground(QColor::fromRgb(f.background));
    return c;
}

QTextBlockFormat ToQt(const RtfParaFormat& p)
{
    QTextBlockFormat b;
    switch (p.align) {
    case RtfAlign::Left: b.setAlignment(Qt::AlignLeft); break;
    case RtfAlign::Centre: b.setAlignment(Qt::AlignHCenter); break;
    case RtfAlign::Right: b.setAlignment(Qt::AlignRight); break;
    case RtfAlign::Justify: b.setAlignment(Qt::AlignJustify); break;
    }
    b.setLeftMargin(Px(p.leftIndent));
    b.setRightMargin(Px(p.rightIndent));
    b.setTextIndent(Px(p.firstIndent));
    b.setTopMargin(Px(p.spaceBefore));
    b.setBottomMargin(Px(p.spaceAfter));
    switch (p.lineRule) {
    case RtfLineRule::Auto: break;
    case RtfLineRule::AtLeast: b.setLineHeight(Px(p.lineSpacing), QTextBlockFormat::MinimumHeight); break;
    case RtfLineRule::Exact: b.setLineHeight(Px(p.lineSpacing), QTextBlockFormat::FixedHeight); break;
    case RtfLineRule::Multiple:
        b.setLineHeight(p.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        break;
    }
    if (p.pageBreakBefore)
        b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QList<QTextOption::Tab> tabs;
    for (const RtfTab& t : p.tabs) {
        QTextOption::Tab tab;
        tab.position = Px(t.position);
        switch (t.kind) {
        case RtfTabKind::Left: tab.type = QTextOption::LeftTab; break;
        case RtfTabKind::Centre: tab.type = QTextOption::CenterTab; break;
        case RtfTabKind::Right: tab.type = QTextOption::RightTab; break;
        case RtfTabKind::Decimal:
            tab.type = QTextOption::DelimiterTab;
            tab.delimiter = QLatin1Char('.');
            break;
        }
        tabs.append(tab);
    }
    if (!tabs.isEmpty())
        b.setTabPositions(tabs);
    return b;
}

// Writes paragraphs from a cursor; the cursor's block is still unused when `fresh`.
class Builder {
public:
    Builder(QTextCursor cursor, const RtfDocument& rtf) : cursor_(cursor), rtf_(rtf) {}

    void Paragraph(const RtfParagraph& p)
    {
        const QTextCharFormat end = ToQt(p.endFormat, rtf_.defaultFont);
        if (fresh_) {
            cursor_.setBlockFormat(ToQt(p.format));
            cursor_.mergeBlockCharFormat(end);  // in a cell this is also the cell's format
        } else {
            cursor_.insertBlock(ToQt(p.format), end);
        }
        fresh_ = false;
        for (const RtfRun& run : p.runs)
            cursor_.insertText(FromUtf8(run.text), ToQt(run.format, rtf_.defaultFont));
    }

    void Table(const RtfTable& t)
    {
        // Columns: every cell edge of every row. Edges grow by at least 15 twips from
        // the row's left edge (which is never left of the margin), as the reader keeps them.
        std::vector<std::vector<int>> rowEdges;
        std::set<int> edges;
        size_t widest = 0;
        for (const RtfRow& row : t.rows) {
            int left = std::max(0, row.left);
            std::vector<int> e{left};
            for (const RtfCell& c : row.cells) {
                left = std::max(c.rightEdge, left + 15);
                e.push_back(left);
            }
            edges.insert(e.begin(), e.end());
            rowEdges.push_back(std::move(e));
            widest = std::max(widest, row.cells.size());
        }
        // An edge less than the narrowest cell (15 twips) right of the one before goes
        // with that one, so no column is narrower than a cell can be and the table written
        // back has the same columns.
        std::vector<int> grid;
        for (int edge : edges)
            if (grid.empty() || edge >= grid.back() + 15)
                grid.push_back(edge);
        // The grid edge an edge goes with: the last one at or left of it.
        const auto gridIndex = [&grid](int edge) {
            return int(std::upper_bound(grid.begin(), grid.end(), edge) - grid.begin()) - 1;
        };
        const bool byEdges = grid.size() >= 2 && int(grid.size()) - 1 <= kMaxColumns;
        const int columns = byEdges ? int(grid.size()) - 1 : std::max<int>(1, int(widest));

        QTextTableFormat tf;
        tf.setBorder(0);
        tf.setBorderCollapse(true);
        tf.setCellSpacing(0);
        tf.setCellPadding(t.rows.empty() ? 0 : Px(t.rows.front().gap));
        tf.setAlignment(Qt::AlignLeft);
        // The table starts where its leftmost row does; every row is written from there.
        if (!grid.empty())
            tf.setLeftMargin(Px(grid.front()));
        if (byEdges) {
            QList<QTextLength> widths;
            for (int i = 0; i < columns; ++i)
                widths.append(QTextLength(QTextLength::FixedLength, Px(grid[size_t(i) + 1] - grid[size_t(i)])));
            tf.setColumnWidthConstraints(widths);
        }
        QTextTable* table = cursor_.insertTable(int(t.rows.size()), columns, tf);

        for (int r = 0; r < int(t.rows.size()); ++r) {
            const RtfRow& row = t.rows[size_t(r)];
            const std::vector<int>& e = rowEdges[size_t(r)];
            std::vector<bool> filled(size_t(columns), false);
            int col = 0;
            if (byEdges)
                col = gridIndex(e.front());
            for (size_t i = 0; i < row.cells.size(); ++i) {
                const RtfCell& c = row.cells[i];
                if (col >= columns)
                    break;
                int span = 1;
                if (byEdges) {
                    const int end = gridIndex(e[i + 1]);
                    span = std::max(1, end - col);
                }
                span = std::min(span, columns - col);
                if (span > 1)
                    table->mergeCells(r, col, 1, span);
                QTextTableCell cell = table->cellAt(r, col);
                Builder inner(cell.firstCursorPosition(), rtf_);
                for (const RtfParagraph& p : c.paragraphs)
                    inner.Paragraph(p);
                // The cell's format is its first block's character format: set it last.
                QTextTableCellFormat cf = cell.format().toTableCellFormat();
                SetBorders(cf, c.borders);
                if (c.background != kRtfAutoColour)
                    cf.setBackground(QColor::fromRgb(c.background));
                cell.setFormat(cf);
                filled[size_t(col)] = true;
                col += span;
            }
            // The grid's cells that the row does not reach (a shorter row, a row that
            // starts further right) are empty cells, as the writer writes them.
            for (int i = 0; i < columns; ++i)
                if (!filled[size_t(i)] && table->cellAt(r, i).column() == i)
                    Builder(table->cellAt(r, i).firstCursorPosition(), rtf_).Paragraph(EmptyCellParagraph());
        }
        cursor_ = table->lastCursorPosition();
        cursor_.movePosition(QTextCursor::NextBlock);
        fresh_ = true;
    }

private:
    // An empty paragraph in the font the writer gives a paragraph with no font of its own.
    RtfParagraph EmptyCellParagraph() const
    {
        const QTextDocument& doc = *cursor_.document();
        RtfParagraph p;
        p.endFormat.font = RtfDefaultFamily(doc).toStdString();
        p.endFormat.halfPoints = int(std::lround(RtfDefaultPoints(doc) * 2));
        return p;
    }

    static void SetBorders(QTextTableCellFormat& cf, const RtfBorders& b)
    {
        auto width = [](int twips) { return twips <= 0 ? 0.0 : std::max(1.0, Px(twips)); };
        cf.setTopBorder(width(b.top));
        cf.setLeftBorder(width(b.left));
        cf.setBottomBorder(width(b.bottom));
        cf.setRightBorder(width(b.right));
        cf.setBorderBrush(QBrush(Qt::black));
        cf.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        cf.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        cf.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        cf.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    }

    QTextCursor cursor_;
    const RtfDocument& rtf_;
    bool fresh_ = true;
};

} // namespace

void BuildDocument(QTextDocument& doc, const RtfDocument& rtf)
{
    doc.clear();
    QTextOption option = doc.defaultTextOption();
    option.setTabStopDistance(Px(rtf.defaultTab));
    doc.setDefaultTextOption(option);
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    Builder builder(cursor, rtf);
    for (const RtfBlock& block : rtf.blocks) {
        if (const auto* p = std::get_if<RtfParagraph>(&block))
            builder.Paragraph(*p);
        else
            builder.Table(std::get<RtfTable>(block));
    }
    cursor.endEditBlock();
}

void LoadRtf(QTextDocument& doc, std::string_view bytes)
{
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    BuildDocument(doc, ReadRtf(bytes));
    doc.setUndoRedoEnabled(undo);
    doc.setModified(false);
}

} // namespace korvo

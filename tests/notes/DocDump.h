/*
 * Dump starts at the document's root frame and DumpFrame walks it in order, handing paragraphs to
 * DumpBlock and tables to DumpTable, which comes back to DumpBlock for the paragraphs in its
 * cells. Two documents are then compared as plain strings, so a failing comparison shows the line
 * where they part. Nothing is kept between calls.
 */
#pragma once
// A text picture of a QTextDocument's structure and formats, for comparing documents:
// every block with its paragraph format and its fragments with their character formats,
// tables with their columns, spans, borders and cells.

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <string>

namespace korvo::test {

inline std::string DumpCharFormat(const QTextCharFormat& f)
{
    QString s = QStringLiteral("[%1 %2pt w%3%4%5%6 v%7")
                    .arg(f.fontFamilies().toStringList().join(QLatin1Char('/')))
                    .arg(f.fontPointSize())
                    .arg(f.fontWeight())
                    .arg(f.fontItalic() ? " i" : "")
                    .arg(f.fontUnderline() ? " u" : "")
                    .arg(f.fontStrikeOut() ? " s" : "")
                    .arg(int(f.verticalAlignment()));
    // Colours are written only when the property is set. An unset brush also reports black, so
    // printing it regardless would make "no colour" and "black" look alike.
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        s += QStringLiteral(" fg") + f.foreground().color().name();
    if (f.hasProperty(QTextFormat::BackgroundBrush))
        s += QStringLiteral(" bg") + f.background().color().name();
    return (s + QLatin1Char(']')).toStdString();
}

inline std::string DumpBlock(const QTextBlock& block)
{
    const QTextBlockFormat b = block.blockFormat();
    // The mask leaves out vertical alignment bits, so a difference there does not show up as a
    // different paragraph alignment.
    QString s = QStringLiteral("P a%1 m%2,%3,%4,%5,%6 lh%7/%8 pb%9")
                    .arg(int(b.alignment() & Qt::AlignHorizontal_Mask))
                    .arg(b.leftMargin())
                    .arg(b.rightMargin())
                    .arg(b.textIndent())
                    .arg(b.topMargin())
                    .arg(b.bottomMargin())
                    .arg(b.lineHeight())
                    .arg(b.lineHeightType())
                    .arg(int(b.pageBreakPolicy()));
    for (const QTextOption::Tab& t : b.tabPositions())
        s += QStringLiteral(" tab%1/%2").arg(t.position).arg(int(t.type));
    // The block's own character format is written too: in an empty paragraph there is no fragment,
    // and this is the only trace of its font.
    std::string out = s.toStdString() + " end" + DumpCharFormat(block.charFormat()) + "\n";
    for (auto it = block.begin(); !it.atEnd(); ++it)
        out += "  " + DumpCharFormat(it.fragment().charFormat()) + " \"" + it.fragment().text().toStdString() + "\"\n";
    return out;
}

inline std::string DumpFrame(const QTextFrame* frame);

inline std::string DumpTable(const QTextTable& t)
{
    const QTextTableFormat tf = t.format();
    std::string out = "T " + std::to_string(t.rows()) + "x" + std::to_string(t.columns()) + " pad" +
                      std::to_string(tf.cellPadding()) + " left" + std::to_string(tf.leftMargin());
    for (const QTextLength& l : tf.columnWidthConstraints())
        out += " w" + std::to_string(l.rawValue());
    out += "\n";
    for (int r = 0; r < t.rows(); ++r)
        for (int c = 0; c < t.columns(); ++c) {
            const QTextTableCell cell = t.cellAt(r, c);
            // Every grid position under a merged cell returns that same cell, so it is printed
            // only at its top left corner. For a cell spanning columns 0 and 1, cellAt(r, 1)
            // reports column 0 and is passed over.
            if (cell.row() != r || cell.column() != c)
                continue;
            const QTextTableCellFormat f = cell.format().toTableCellFormat();
            out += " C" + std::to_string(r) + "," + std::to_string(c) + " span" + std::to_string(cell.columnSpan()) +
                   " b" + std::to_string(f.topBorder()) + "," + std::to_string(f.leftBorder()) + "," +
                   std::to_string(f.bottomBorder()) + "," + std::to_string(f.rightBorder());
            if (f.hasProperty(QTextFormat::BackgroundBrush))
                out += " bg" + f.background().color().name().toStdString();
            out += "\n";
            // Paragraphs directly in the cell are written; a frame nested in a cell is passed
            // over.
            for (auto it = cell.begin(); !it.atEnd(); ++it)
                if (!it.currentFrame())
                    out += "  " + DumpBlock(it.currentBlock());
        }
    return out;
}

inline std::string DumpFrame(const QTextFrame* frame)
{
    std::string out;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame()) {
            // A table is itself a QTextFrame, so it has to be tested for first. Other frames are
            // walked through recursively and leave no mark of their own.
            if (const auto* table = qobject_cast<const QTextTable*>(child))
                out += DumpTable(*table);
            else
                out += DumpFrame(child);
        } else {
            out += DumpBlock(it.currentBlock());
        }
    }
    return out;
}

inline std::string Dump(const QTextDocument& doc) { return DumpFrame(doc.rootFrame()); }

} // namespace korvo::test

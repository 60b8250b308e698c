/*
 * Gathers what a practice, its bench and the student's work contain into a ReportContent, lays
 * that out as a QTextDocument and prints it to PDF. BenchReport collects the data, WriteReport
 * arranges it through a Writer that appends at the end of the document, and WriteDocumentPdf
 * renders in memory before the target file is written. The class report uses the same path: a
 * summary with histograms first, then each student's report through the same Writer.
 */
#include "report/Report.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

#include "bench/BenchPicture.h"
#include "bench/LabNotebook.h"
#include "bench/Readings.h"
#include "bench/RecordText.h"
#include "equipment/CRecipiente.h"
#include "model/PracticeTables.h"
#include "notes/RtfText.h"
#include "practice/FileIO.h"

namespace korvo {

namespace {

// The widest a picture is laid out (document pixels; an A4 page less its margins is about
// 640).
constexpr double kPictureWidth = 600;

// What a vessel holds: each substance of its liquid (ml, or g when it has no volume of its
// own) and of its solid (g).
QString ContentsText(const CRecipiente& vessel, const PracticeTables& tables)
{
    QStringList parts;
    auto add = [&](const CFase& phase, bool liquid) {
        for (const CContenido& c : phase.contents) {
            // Written as a negated comparison so that a NaN amount is skipped too, along with zero
            // and negative ones.
            if (!(c.moles > 0))
                continue;
            // A component outside the table gives a null substance; the content is then still
            // listed, as "?" with its mass.
            const CComponentes* substance =
                c.component >= 0 && size_t(c.component) < tables.components.size() ? &tables.components[size_t(c.component)] : nullptr;
            const QString name = substance != nullptr ? QString::fromStdString(substance->name) : QStringLiteral("?");
            // Liquids by their volume, solids (dissolved or not) and gases by their mass.
            if (liquid && substance != nullptr && substance->roomState == 1 && c.volume > 0)
                parts << QCoreApplication::translate("Report", "%1 %2 ml").arg(name, FigureText(c.volume));
            else
                parts << QStringLiteral("%1 %2 g").arg(name, FigureText(c.mass, 3));
        }
    };
    add(vessel.solution.liquid, true);
    add(vessel.solution.solid, false);
    return parts.isEmpty() ? QCoreApplication::translate("Report", "vacío") : parts.join(QStringLiteral(", "));
}

// Appends headings, paragraphs, pictures and tables to one document through a single cursor. Each
// method that adds something opens its own block with NewBlock, so the cursor must be at the end
// of the document, outside any table, whenever a method returns.
class Writer {
public:
    explicit Writer(QTextDocument& doc) : doc_(doc), cursor_(&doc)
    {
        doc_.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
        doc_.setDocumentMargin(0);
    }

    void Heading(const QString& text, int level, bool newPage = false)
    {
        QTextBlockFormat block;
        // A level 1 heading opens a report, so it has no space above it; the lower levels are set
        // off from the text before them.
        block.setTopMargin(level == 1 ? 0 : 14);
        block.setBottomMargin(6);
        block.setHeadingLevel(level);
        block.setPageBreakPolicy(newPage ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
        QTextCharFormat chars;
        chars.setFontWeight(QFont::Bold);
        chars.setFontPointSize(level == 1 ? 18 : level == 2 ? 13 : 11);
        NewBlock(block, chars);
        cursor_.insertText(text, chars);
    }
    void Paragraph(const QString& text, bool italic = false)
    {
        QTextCharFormat chars;
        chars.setFontItalic(italic);
        QTextBlockFormat block;
        block.setBottomMargin(3);
        NewBlock(block, chars);
        cursor_.insertText(text, chars);
    }
    void Fragment(const QTextDocumentFragment& fragment)
    {
        // The fragment gets a plain block of its own, so the bold text and margins of a heading
        // just before it do not carry over.
        NewBlock(QTextBlockFormat(), QTextCharFormat());
        cursor_.insertFragment(fragment);
    }
    void Picture(const QImage& image)
    {
        // A null image adds nothing, not even an empty block, so callers can pass a picture
        // without testing it.
        if (image.isNull())
            return;
        // The image is stored as a document resource and found again by name. The counter keeps
        // names distinct ("korvo-imagen-1", "korvo-imagen-2"); a repeated name would replace the
        // earlier picture.
        const QString name = QStringLiteral("korvo-imagen-%1").arg(++pictures_);
        doc_.addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format;
        format.setName(name);
        // Wide pictures are scaled down and small ones are never enlarged: 1200 x 800 is laid out
        // as 600 x 400, while 300 x 200 keeps its size. The height follows from the width, so the
        // proportions hold.
        const double width = std::min<double>(kPictureWidth, image.width());
        format.setWidth(width);
        format.setHeight(width * image.height() / std::max(1, image.width()));
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignHCenter);
        block.setTopMargin(4);
        block.setBottomMargin(4);
        NewBlock(block, QTextCharFormat());
        cursor_.insertImage(format);
    }
    void Table(const ReportTable& table)
    {
        if (table.Empty())
            return;
        NewBlock(QTextBlockFormat(), QTextCharFormat());
        QTextTableFormat format;
        format.setCellPadding(2);
        format.setCellSpacing(0);
        format.setBorder(0.5);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        // Qt repeats the header row at the top of each page when a table is split across pages.
        format.setHeaderRowCount(1);
        // One row more than the data, for the header; data row r therefore goes to table row r + 1
        // below.
        QTextTable* t = cursor_.insertTable(int(table.rows.size()) + 1, int(table.header.size()), format);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        for (int c = 0; c < table.header.size(); ++c)
            t->cellAt(0, c).firstCursorPosition().insertText(table.header[c], bold);
        // The header fixes the number of columns: a shorter row leaves its last cells blank, and
        // extra cells of a longer one are dropped.
        for (size_t r = 0; r < table.rows.size(); ++r)
            for (int c = 0; c < table.header.size() && c < table.rows[r].size(); ++c)
                t->cellAt(int(r) + 1, c).firstCursorPosition().insertText(table.rows[r][c]);
        // insertTable leaves the cursor inside the table's first cell. Without this move the next
        // heading or paragraph would be inserted there.
        cursor_.movePosition(QTextCursor::End);
    }

private:
    // Starts the block that the next insertion fills. Both formats are passed explicitly because a
    // block inserted without them takes over those of the block before it.
    void NewBlock(const QTextBlockFormat& block, const QTextCharFormat& chars)
    {
        // A new QTextDocument already holds one empty block. The first call formats that one
        // instead of inserting another, which would leave a blank line at the top.
        if (first_) {
            cursor_.setBlockFormat(block);
            cursor_.setBlockCharFormat(chars);
            first_ = false;
        } else {
            cursor_.insertBlock(block, chars);
        }
    }

    // Held by reference, so the document must outlive the writer.
    QTextDocument& doc_;
    QTextCursor cursor_;
    bool first_ = true;
    int pictures_ = 0;
};

} // namespace

ReportTable AnswersTable(const PracticeTables& tables, const StudentWork& work)
{
    ReportTable table;
    // A practice that asks for no answers gives a table without even a header.
    if (tables.answers.empty())
        return table;
    table.header = {QCoreApplication::translate("Report", "Respuesta"), QCoreApplication::translate("Report", "Valor"), QCoreApplication::translate("Report", "Unidad")};
    for (const PracticeAnswer& a : tables.answers) {
        const GivenAnswer* given = work.Find(a.name);
        // An answer of blanks alone counts as not given: the row then shows "(sin respuesta)" with
        // the practice's own unit. A typed answer is shown as the student wrote it, untrimmed and
        // with the student's unit.
        const bool typed = given != nullptr && !QString::fromStdString(given->value).trimmed().isEmpty();
        table.rows.push_back({QString::fromStdString(a.name),
                              typed ? QString::fromStdString(given->value) : QCoreApplication::translate("Report", "(sin respuesta)"),
                              QString::fromStdString(typed ? given->unit : a.unit)});
    }
    return table;
}

// Takes a snapshot of the bench for WriteReport. `extras` may be null; the student's name then
// stays empty and the notebook is left out. The figures are not filled here, so a caller that
// wants them in the report adds them to the result.
ReportContent BenchReport(const PracticeTables& tables, const BenchList& bench, const BenchExtras* extras)
{
    ReportContent content;
    if (extras != nullptr) {
        content.student = QString::fromStdString(extras->work.student);
        content.answers = AnswersTable(tables, extras->work);
        if (!extras->notebook.empty()) {
            content.withNotebook = true;
            if (const auto entries = CLabNotebook::Parse(extras->notebook))
                for (const NotebookEntry& e : *entries)
                    content.notebook << CLabNotebook::EntryText(e);
        }
    } else {
        // Empty work still yields a row for each answer the practice asks for, all marked as
        // unanswered.
        content.answers = AnswersTable(tables, StudentWork{});
    }
    content.title = QString::fromStdString(tables.title);
    // The date is the day on which the report is built.
    content.date = QDate::currentDate();
    content.resultsRtf = tables.notesResults;
    content.bench = BenchPicture(bench, tables);
    content.vessels.header = {QCoreApplication::translate("Report", "Recipiente"), QCoreApplication::translate("Report", "Contenido"), QCoreApplication::translate("Report", "Volumen (ml)"),
                              QCoreApplication::translate("Report", "Temperatura (ºC)"), QStringLiteral("pH")};
    // The bench holds other equipment too; pieces that AsVessel does not recognise get no row,
    // though the picture is made from the whole bench.
    for (const auto& piece : bench) {
        const CRecipiente* vessel = AsVessel(piece.get());
        if (vessel == nullptr)
            continue;
        content.vessels.rows.push_back({QString::fromStdString(PieceName(*vessel)), ContentsText(*vessel, tables),
                                        FigureText(vessel->solution.liquid.volume), FigureText(vessel->solution.temperature, 1),
                                        PHText(*vessel, tables)});
    }
    return content;
}

// Thins a titration curve to a readable table. Points are compared with the last row kept, not
// with their neighbour, so slow changes add up until they earn a row, while a steep stretch of the
// curve keeps more of its points.
ReportTable TitrationTable(const std::list<TitrationPoint>& points)
{
    ReportTable table;
    table.header = {QCoreApplication::translate("Report", "Volumen (ml)"), QStringLiteral("pH")};
    const TitrationPoint* kept = nullptr;
    // The list is walked from back to front, so its back element gives the first row and its front
    // element the last; both are always kept.
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        const bool last = std::next(it) == points.rend();
        // A row needs a step of 0.5 ml or 0.25 pH. With a flat pH, volumes 0, 0.2, 0.4, 0.5 and
        // 0.6 give rows for 0, 0.5 and, as the last point, 0.6. The 1e-9 keeps a step that
        // rounding has left just under 0.5.
        if (kept == nullptr || last || std::abs(it->volume - kept->volume) >= 0.5 - 1e-9 ||
            std::abs(it->pH - kept->pH) >= 0.25) {
            table.rows.push_back({FigureText(it->volume), FigureText(it->pH)});
            kept = &*it;
        }
    }
    return table;
}

QPageSize::PageSizeId ReportPageSize(const QLocale& locale)
{
    // Only the US system selects Letter; the UK imperial system gets A4 like the metric ones.
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

namespace {

// "Fecha: " and the date in the user's language, as that language writes a date in full.
void DateLine(Writer& w, const QDate& date)
{
    // The pattern itself is translated, so a language can change the order of its parts. Text in
    // single quotes is literal; d, MMMM and yyyy are replaced.
    const QString dateFormat = QCoreApplication::translate("Report", "d 'de' MMMM 'de' yyyy");
    w.Paragraph(QCoreApplication::translate("Report", "Fecha: %1").arg(QLocale().toString(date, dateFormat)));
}

// One student's report; with `newPage` it starts on a page of its own.
void WriteReport(Writer& w, QTextDocument& doc, const ReportContent& content, bool newPage)
{
    // Only this first heading carries the page break; the sections below flow on from it.
    w.Heading(content.title.isEmpty() ? QCoreApplication::translate("Report", "Práctica") : content.title, 1, newPage);
    w.Paragraph(QCoreApplication::translate("Report", "Informe de la práctica de laboratorio"), true);
    if (!content.student.isEmpty())
        w.Paragraph(QCoreApplication::translate("Report", "Alumno: %1").arg(content.student));
    DateLine(w, content.date);

    w.Heading(QCoreApplication::translate("Report", "Resultados y conclusiones"), 2);
    // The rich text is loaded into a document of its own, so that it can be tested for emptiness
    // before it is copied in. It takes the report's default font so that text without a font of
    // its own matches the rest.
    QTextDocument results;
    results.setDefaultFont(doc.defaultFont());
    LoadRtf(results, content.resultsRtf);
    // The test uses the plain text, because rich text without any words still contains formatting
    // codes.
    if (results.toPlainText().trimmed().isEmpty())
        w.Paragraph(QCoreApplication::translate("Report", "(Sin resultados escritos.)"), true);
    else
        w.Fragment(QTextDocumentFragment(&results));

    if (!content.answers.Empty()) {
        w.Heading(QCoreApplication::translate("Report", "Respuestas"), 2);
        w.Table(content.answers);
    }

    if (content.withNotebook) {
        w.Heading(QCoreApplication::translate("Report", "Cuaderno de laboratorio"), 2);
        if (content.notebook.isEmpty())
            w.Paragraph(QCoreApplication::translate("Report", "(El cuaderno está vacío.)"), true);
        for (const QString& entry : content.notebook)
            w.Paragraph(entry);
    }

    if (!content.figures.empty()) {
        w.Heading(QCoreApplication::translate("Report", "Gráficas"), 2);
        for (const ReportFigure& f : content.figures) {
            w.Heading(f.caption, 3);
            // A figure may lack its picture or its table: both calls add nothing for an empty one,
            // and the caption remains.
            w.Picture(f.picture);
            w.Table(f.table);
        }
    }

    w.Heading(QCoreApplication::translate("Report", "Mesa de trabajo"), 2);
    w.Picture(content.bench);
    if (!content.vessels.rows.empty()) {
        w.Heading(QCoreApplication::translate("Report", "Recipientes"), 3);
        w.Table(content.vessels);
    }
}

// Prints `doc` to `path` as a PDF titled `title`.
std::optional<QString> WriteDocumentPdf(QTextDocument& doc, const QString& title, const QString& path,
                                        QPageSize::PageSizeId pageSize)
{
    QByteArray bytes;
    {
        // The inner scope destroys the PDF writer and then the buffer before `bytes` is examined,
        // so the output is finished by then. The declaration order matters: the writer uses the
        // buffer, and the buffer uses `bytes`.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Korvo"));
        pdf.setPageSize(QPageSize(pageSize));
        // No margins here because QTextDocument::print puts its own 2 cm margin around a document
        // that has no page size set; margins on the writer would add to it.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(300);
        // The document lays itself out on the pages and numbers them.
        doc.print(&pdf);
    }
    // Nothing is written to disk when rendering produced no bytes, so an existing file at `path`
    // is left as it was.
    if (bytes.isEmpty())
        return QCoreApplication::translate("Report", "No se pudo preparar el informe.");
    // Going through UTF-16 keeps accented letters in the path, whatever the system's narrow
    // encoding.
    const std::filesystem::path target(path.toStdU16String());
    const auto* first = reinterpret_cast<const uint8_t*>(bytes.constData());
    if (auto error = WriteFileReplacing(target, std::span<const uint8_t>(first, size_t(bytes.size()))))
        return QCoreApplication::translate("Report", "No se pudo guardar el informe en «%1»: %2").arg(path, QString::fromStdString(*error));
    return std::nullopt;
}

} // namespace

std::unique_ptr<QTextDocument> ReportDocument(const ReportContent& content)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setMetaInformation(QTextDocument::DocumentTitle, content.title);
    Writer w(*doc);
    WriteReport(w, *doc, content, false);
    return doc;
}

std::optional<QString> WriteReportPdf(const ReportContent& content, const QString& path,
                                      QPageSize::PageSizeId pageSize)
{
    std::unique_ptr<QTextDocument> doc = ReportDocument(content);
    return WriteDocumentPdf(*doc, content.title, path, pageSize);
}

// Draws the deviations as a bar chart in 21 equal bins. The painting order matters, since later
// shapes cover earlier ones: tolerance band, bars, line of the true value, then axes and labels.
QImage HistogramPicture(const ClassHistogram& histogram, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it must be filled before anything is drawn.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    // The text grows with the picture: a height of 440 gives 20 pixels, and 10 is the least.
    font.setPixelSize(std::max(10, height / 22));
    p.setFont(font);
    const QFontMetrics fm(font);
    // The outermost tick labels are centred on the ends of the axis, so half a label has to fit
    // beyond each end.
    const int left = fm.horizontalAdvance(QStringLiteral("-00.0 %")) / 2 + 16;
    const int right = fm.horizontalAdvance(QStringLiteral("-00.0 %")) / 2 + 8, top = fm.height() + 12;
    // Room for two lines of text below the axis: the tick labels and the caption.
    const int bottom = 2 * fm.height() + 16;
    const QRect plot(left, top, width - left - right, height - top - bottom);

    // The axis runs over three tolerances either side (at least ±5 %), or wider to hold
    // every value; values beyond ±100 % are gathered at the edges.
    double span = std::max(5.0, 3 * histogram.tolerancePercent);
    // With a tolerance of 2 the axis starts at ±6; a deviation of 9 widens it to ±9, while one of
    // 250 counts as 100 and widens it only to ±100.
    for (double d : histogram.deviations)
        span = std::max(span, std::min(100.0, std::abs(d)));
    // An odd number puts zero in the middle of a bin (bin 10), so small deviations of either sign
    // share the central bar.
    constexpr int kBins = 21;
    std::vector<int> counts(kBins, 0);
    for (double d : histogram.deviations) {
        const double x = std::clamp(d, -span, span);
        // With a span of 5, a deviation of 1 gives 6 / 10 * 21 = 12.6 and so bin 12. A value
        // exactly at the right edge gives 21, which the clamp brings back to bin 20.
        const int bin = std::clamp(int(std::floor((x + span) / (2 * span) * kBins)), 0, kBins - 1);
        ++counts[size_t(bin)];
    }
    // At least 1, so that the bar heights never divide by zero when there are no values.
    const int highest = std::max(1, *std::max_element(counts.begin(), counts.end()));
    // Maps a deviation to a horizontal pixel: -span falls on the left edge of the plot, 0 in the
    // middle and span on the right. It does not clamp; the band fits because the span is at least
    // three tolerances.
    auto xOf = [&](double d) { return plot.left() + (d + span) / (2 * span) * plot.width(); };

    if (histogram.tolerancePercent > 0) {
        const double a = xOf(-histogram.tolerancePercent), b = xOf(histogram.tolerancePercent);
        p.fillRect(QRectF(a, plot.top(), b - a, plot.height()), QColor(200, 235, 200));
    }
    const double binWidth = double(plot.width()) / kBins;
    for (int i = 0; i < kBins; ++i) {
        // An empty bin is skipped because the outline of a bar without height would still show as
        // a line.
        if (counts[size_t(i)] == 0)
            continue;
        // The tallest bar stops 4 pixels short of the full height, and the others are in
        // proportion to it.
        const double h = double(counts[size_t(i)]) / highest * (plot.height() - 4);
        const QRectF bar(plot.left() + i * binWidth + 1, plot.bottom() - h, binWidth - 2, h);
        p.fillRect(bar, QColor(70, 110, 180));
        p.setPen(QColor(30, 50, 100));
        p.drawRect(bar);
    }
    // Drawn after the bars, which would otherwise hide it in the central bin.
    p.setPen(QPen(QColor(180, 30, 30), 2));
    p.drawLine(QPointF(xOf(0), plot.top()), QPointF(xOf(0), plot.bottom()));
    p.setPen(Qt::black);
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    // Five ticks, at both ends, halfway and at zero: a span of 6 gives -6, -3, 0, 3 and 6.
    for (int k = -2; k <= 2; ++k) {
        const double d = span * k / 2;
        const double x = xOf(d);
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        const QString label = QStringLiteral("%1 %").arg(FigureText(d, 1));
        p.drawText(QRectF(x - 60, plot.bottom() + 6, 120, fm.height()), Qt::AlignHCenter, label);
    }
    p.drawText(QRectF(0, plot.top() - 2, left - 6, fm.height()), Qt::AlignRight, QString::number(highest));
    p.drawText(QRectF(0, plot.bottom() - fm.height(), left - 6, fm.height()), Qt::AlignRight, QStringLiteral("0"));
    p.drawText(QRectF(plot.left(), height - fm.height() - 4, plot.width(), fm.height()), Qt::AlignHCenter,
               QCoreApplication::translate("Report", "Desviación respecto al valor verdadero de cada alumno"));
    p.drawText(QRectF(plot.left(), 4, plot.width(), fm.height()), Qt::AlignLeft,
               QCoreApplication::translate("Report", "Alumnos: %1").arg(histogram.deviations.size()));
    return image;
}

std::unique_ptr<QTextDocument> ClassReportDocument(const ClassReportContent& content)
{
    auto doc = std::make_unique<QTextDocument>();
    const QString title = QCoreApplication::translate("Report", "Calificaciones: %1").arg(content.title);
    doc->setMetaInformation(QTextDocument::DocumentTitle, title);
    // One writer serves the whole document, so its picture counter keeps running and the images of
    // different students do not replace one another.
    Writer w(*doc);
    w.Heading(title, 1);
    DateLine(w, content.date);
    w.Heading(QCoreApplication::translate("Report", "Alumnos"), 2);
    w.Table(content.students);
    if (!content.problems.isEmpty()) {
        w.Heading(QCoreApplication::translate("Report", "Entregas sin calificar"), 2);
        for (const QString& line : content.problems)
            w.Paragraph(line);
    }
    for (const ClassHistogram& h : content.histograms) {
        w.Heading(QCoreApplication::translate("Report", "Resultados: %1").arg(h.answer), 2);
        w.Picture(HistogramPicture(h));
        // The note explains the green band, so it appears under the same condition as the band in
        // HistogramPicture.
        if (h.tolerancePercent > 0)
            w.Paragraph(QCoreApplication::translate("Report", "La banda verde es la tolerancia (±%1 %); la línea roja, el valor verdadero.")
                            .arg(FigureText(h.tolerancePercent, 2)),
                        true);
    }
    // Each student's report begins on a new page, so the pages can be separated and handed out.
    for (const ReportContent& report : content.reports)
        WriteReport(w, *doc, report, true);
    return doc;
}

std::optional<QString> WriteClassReportPdf(const ClassReportContent& content, const QString& path,
                                           QPageSize::PageSizeId pageSize)
{
    std::unique_ptr<QTextDocument> doc = ClassReportDocument(content);
    return WriteDocumentPdf(*doc, content.title, path, pageSize);
}

} // namespace korvo

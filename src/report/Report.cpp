#include "report/Report.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <cmath>
#include <filesystem>
#include <span>

#include "bench/BenchPicture.h"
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
            if (!(c.moles > 0))
                continue;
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

class Writer {
public:
    explicit Writer(QTextDocument& doc) : doc_(doc), cursor_(&doc)
    {
        doc_.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
        doc_.setDocumentMargin(0);
    }

    void Heading(const QString& text, int level)
    {
        QTextBlockFormat block;
        block.setTopMargin(level == 1 ? 0 : 14);
        block.setBottomMargin(6);
        block.setHeadingLevel(level);
        block.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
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
        NewBlock(QTextBlockFormat(), QTextCharFormat());
        cursor_.insertFragment(fragment);
    }
    void Picture(const QImage& image)
    {
        if (image.isNull())
            return;
        const QString name = QStringLiteral("korvo-imagen-%1").arg(++pictures_);
        doc_.addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format;
        format.setName(name);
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
        format.setHeaderRowCount(1);
        QTextTable* t = cursor_.insertTable(int(table.rows.size()) + 1, int(table.header.size()), format);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        for (int c = 0; c < table.header.size(); ++c)
            t->cellAt(0, c).firstCursorPosition().insertText(table.header[c], bold);
        for (size_t r = 0; r < table.rows.size(); ++r)
            for (int c = 0; c < table.header.size() && c < table.rows[r].size(); ++c)
                t->cellAt(int(r) + 1, c).firstCursorPosition().insertText(table.rows[r][c]);
        cursor_.movePosition(QTextCursor::End);
    }

private:
    void NewBlock(const QTextBlockFormat& block, const QTextCharFormat& chars)
    {
        if (first_) {
            cursor_.setBlockFormat(block);
            cursor_.setBlockCharFormat(chars);
            first_ = false;
        } else {
            cursor_.insertBlock(block, chars);
        }
    }

    QTextDocument& doc_;
    QTextCursor cursor_;
    bool first_ = true;
    int pictures_ = 0;
};

} // namespace

ReportContent BenchReport(const PracticeTables& tables, const BenchList& bench)
{
    ReportContent content;
    content.title = QString::fromStdString(tables.title);
    content.date = QDate::currentDate();
    content.resultsRtf = tables.notesResults;
    content.bench = BenchPicture(bench, tables);
    content.vessels.header = {QCoreApplication::translate("Report", "Recipiente"), QCoreApplication::translate("Report", "Contenido"), QCoreApplication::translate("Report", "Volumen (ml)"),
                              QCoreApplication::translate("Report", "Temperatura (°C)"), QStringLiteral("pH")};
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

ReportTable TitrationTable(const std::list<TitrationPoint>& points)
{
    ReportTable table;
    table.header = {QCoreApplication::translate("Report", "Volumen (ml)"), QStringLiteral("pH")};
    const TitrationPoint* kept = nullptr;
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        const bool last = std::next(it) == points.rend();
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
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

std::unique_ptr<QTextDocument> ReportDocument(const ReportContent& content)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setMetaInformation(QTextDocument::DocumentTitle, content.title);
    Writer w(*doc);
    w.Heading(content.title.isEmpty() ? QCoreApplication::translate("Report", "Práctica") : content.title, 1);
    w.Paragraph(QCoreApplication::translate("Report", "Informe de la práctica de laboratorio"), true);
    if (!content.student.isEmpty())
        w.Paragraph(QCoreApplication::translate("Report", "Alumno: %1").arg(content.student));
    // The date in the user's language, as that language writes a date in full.
    const QString dateFormat = QCoreApplication::translate("Report", "d 'de' MMMM 'de' yyyy");
    w.Paragraph(QCoreApplication::translate("Report", "Fecha: %1").arg(QLocale().toString(content.date, dateFormat)));

    w.Heading(QCoreApplication::translate("Report", "Resultados y conclusiones"), 2);
    QTextDocument results;
    results.setDefaultFont(doc->defaultFont());
    LoadRtf(results, content.resultsRtf);
    if (results.toPlainText().trimmed().isEmpty())
        w.Paragraph(QCoreApplication::translate("Report", "(Sin resultados escritos.)"), true);
    else
        w.Fragment(QTextDocumentFragment(&results));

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
    return doc;
}

std::optional<QString> WriteReportPdf(const ReportContent& content, const QString& path,
                                      QPageSize::PageSizeId pageSize)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(content.title);
        pdf.setCreator(QStringLiteral("Korvo"));
        pdf.setPageSize(QPageSize(pageSize));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(300);
        // The document lays itself out on the pages and numbers them.
        std::unique_ptr<QTextDocument> doc = ReportDocument(content);
        doc->print(&pdf);
    }
    if (bytes.isEmpty())
        return QCoreApplication::translate("Report", "No se pudo preparar el informe.");
    const std::filesystem::path target(path.toStdU16String());
    const auto* first = reinterpret_cast<const uint8_t*>(bytes.constData());
    if (auto error = WriteFileReplacing(target, std::span<const uint8_t>(first, size_t(bytes.size()))))
        return QCoreApplication::translate("Report", "No se pudo guardar el informe en «%1»: %2").arg(path, QString::fromStdString(*error));
    return std::nullopt;
}

} // namespace korvo

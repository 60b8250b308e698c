#pragma once
// The practice report: what a student hands to the teacher, as a PDF. Its content is
// gathered by whoever writes it (the laboratory window from its session, korvo-practice
// from a saved bench) into a ReportContent; ReportDocument lays it out as a text document
// and WriteReportPdf prints that to a file, page size from the locale (Letter where the
// locale measures in US units, A4 elsewhere), with the page number at the foot of each
// page. Everything is in Spanish.

#include <QDate>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchList.h"

class QTextDocument;

namespace korvo {

class PracticeTables;
struct TitrationPoint;

// A table: its column names and its rows (as many cells as names).
struct ReportTable {
    QStringList header;
    std::vector<QStringList> rows;
    bool Empty() const { return header.isEmpty(); }
};

// A plot or a graph: its caption, its picture and, when it has one, its data table.
struct ReportFigure {
    QString caption;
    QImage picture;
    ReportTable table;
};

struct ReportContent {
    QString title;            // the practice's
    QString student;          // empty: the line is left out
    QDate date;
    std::string resultsRtf;   // "Resultados y conclusiones" as typed (RTF)
    QStringList notebook;     // the notebook's entries as text; empty: no section
    bool withNotebook = false;
    std::vector<ReportFigure> figures;
    QImage bench;             // the bench as it looks
    ReportTable vessels;      // every vessel: contents, volume, temperature, pH
};

// What a saved bench alone gives: the title, the results text, the bench's picture and
// the vessels' table.
ReportContent BenchReport(const PracticeTables& tables, const BenchList& bench);

// A titration's data table: volume delivered and pH, oldest first, thinned to a table a
// person reads (the first and last points, and a point wherever the volume moved 0.5 ml
// or the pH 0.25 since the last row kept). `points` runs newest first, as burettes keep
// them.
ReportTable TitrationTable(const std::list<TitrationPoint>& points);

// The page size of a report printed in `locale`.
QPageSize::PageSizeId ReportPageSize(const QLocale& locale);

// The report laid out as a text document (pictures as its resources), not yet paginated.
std::unique_ptr<QTextDocument> ReportDocument(const ReportContent& content);

// Writes the report to `path` as a PDF of `pageSize` pages, through a new file that
// replaces an old one only when complete. Returns a Spanish message when it could not be
// written.
std::optional<QString> WriteReportPdf(const ReportContent& content, const QString& path,
                                      QPageSize::PageSizeId pageSize);

} // namespace korvo

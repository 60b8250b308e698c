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

#include "bench/BenchFile.h"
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
    ReportTable answers;      // the answers the student handed in; empty: no section
    QStringList notebook;     // the notebook's entries as text; empty: no section
    bool withNotebook = false;
    std::vector<ReportFigure> figures;
    QImage bench;             // the bench as it looks
    ReportTable vessels;      // every vessel: contents, volume, temperature, pH
};

// What a saved bench alone gives: the title, the results text, the bench's picture and
// the vessels' table; with `extras`, the student's name and answers, and the notebook a
// submission carries.
ReportContent BenchReport(const PracticeTables& tables, const BenchList& bench, const BenchExtras* extras = nullptr);

// The answers table of a report: each answer the practice asks for, with what the student
// typed and its unit. Empty when the practice asks for none.
ReportTable AnswersTable(const PracticeTables& tables, const StudentWork& work);

// A class's results for one answer: how far each student's value was from that student's
// own expected value (percent), and the tolerance (percent; 0 when absolute).
struct ClassHistogram {
    QString answer;
    std::vector<double> deviations;
    double tolerancePercent = 0;
};

// The teacher's PDF of a class: a table with a row per student, a histogram per answer,
// the submissions that were not graded, then each student's report on pages of its own.
struct ClassReportContent {
    QString title;
    QDate date;
    ReportTable students;
    std::vector<ClassHistogram> histograms;
    QStringList problems;  // submissions not graded, and why
    std::vector<ReportContent> reports;
};

// The histogram drawn: bins of deviation from the truth, the tolerance band shaded.
QImage HistogramPicture(const ClassHistogram& histogram, int width = 900, int height = 360);

std::unique_ptr<QTextDocument> ClassReportDocument(const ClassReportContent& content);
std::optional<QString> WriteClassReportPdf(const ClassReportContent& content, const QString& path,
                                           QPageSize::PageSizeId pageSize);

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

/*
 * Gathers the running session into one ReportContent: the bench report with the student's answers,
 * the notebook entries, a picture of each open plot window and one titration figure for each
 * burette that has points. SessionReport first commits the results text, then builds the base
 * content and appends the figures to it. The student's name is passed in by the caller; the two
 * small functions beside it only keep a name in the application's settings.
 */
#include "shell/ReportExport.h"

#include <QCoreApplication>
#include <QSettings>

#include "bench/LabNotebook.h"
#include "bench/Readings.h"
#include "dialogs/CGraficaTitulacion.h"
#include "equipment/Vessels.h"
#include "notes/CNotasView.h"
#include "shell/CMainFrame.h"
#include "shell/Plots.h"

namespace korvo {

namespace {

const QString kStudentKey = QStringLiteral("nombreAlumno");
const QSize kPlotPicture(900, 560);

} // namespace

QString StoredStudentName() { return QSettings().value(kStudentKey).toString(); }

void StoreStudentName(const QString& name) { QSettings().setValue(kStudentKey, name); }

ReportContent SessionReport(CMainFrame& frame, const QString& student)
{
    // What the student typed is the results text, as saving takes it.
    frame.NotesPane()->CommitResults();
    CKorvoApp& app = frame.App();
    // The answers come with the bench; the notebook is this session's, below.
    const BenchExtras answers{app.document.Work(), {}};
    ReportContent content = BenchReport(app.tables, app.bench.Items(), &answers);
    content.student = student;
    content.withNotebook = true;
    for (const NotebookEntry& e : app.notebook.Entries())
        content.notebook << CLabNotebook::EntryText(e);
    for (CDlgLecturas* window : InstallPlots(frame)->Windows())
        content.figures.push_back({window->Series().Title(), window->Picture(kPlotPicture), {}});
    for (const auto& piece : app.bench) {
        // The cast gives null for a piece that is not a burette; a burette without titration
        // points is skipped too, so neither leaves an empty figure.
        auto* burette = dynamic_cast<const CBureta*>(piece.get());
        if (burette == nullptr || burette->titrationPoints.empty())
            continue;
        CGraficaTitulacion plot;
        plot.SetPoints(&burette->titrationPoints);
        plot.SetVolumeRange(burette->capacity);
        content.figures.push_back({QCoreApplication::translate("ReportExport", "Titulación: %1").arg(QString::fromStdString(PieceName(*burette))),
                                   plot.Render(kPlotPicture.width(), kPlotPicture.height()),
                                   TitrationTable(burette->titrationPoints)});
    }
    return content;
}

} // namespace korvo

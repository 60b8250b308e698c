#pragma once
// "Exportar informe…" on the main window: the session's report (report/Report.h) with the
// student's name, the notebook, every open plot and every burette's titration graph with
// its data table, written as a PDF where the student chooses.

#include <QString>

#include <functional>
#include <optional>

#include "report/Report.h"

namespace korvo {

class CMainFrame;

// The report of the session in `frame` as it stands, for `student`.
ReportContent SessionReport(CMainFrame& frame, const QString& student);

// The name kept in the settings ("nombreAlumno"), empty when none was given yet.
QString StoredStudentName();
void StoreStudentName(const QString& name);

} // namespace korvo

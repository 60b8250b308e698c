#pragma once
// Figures as the session's record writes them: the lab notebook, the plot windows' read-out
// and the report.

#include <QString>

namespace korvo {

class CRecipiente;
class PracticeTables;

// `value` with `decimals` decimals after a decimal point, never "-0.00".
QString FigureText(double value, int decimals = 2);
// The pH of a vessel's liquid: two decimals, or "--" when it has none.
QString PHText(const CRecipiente& vessel, const PracticeTables& tables);

} // namespace korvo

/*
 * Writes figures as text through the shared number formatter, with a placeholder for a missing pH.
 */
#include "bench/RecordText.h"

#include <cmath>
#include <string>

#include "equipment/CRecipiente.h"
#include "model/NumberText.h"

namespace korvo {

QString FigureText(double value, int decimals)
{
    return QString::fromStdString(FormatNumberForReading(("%." + std::to_string(decimals) + "f").c_str(), value));
}

QString PHText(const CRecipiente& vessel, const PracticeTables& tables)
{
    const double pH = vessel.solution.liquid.PH(tables, vessel.solution.temperature);
    // Negative, infinite and NaN results all count as no pH; NaN already fails the first
    // comparison.
    return pH >= 0 && std::isfinite(pH) ? FigureText(pH) : QStringLiteral("--");
}

} // namespace korvo

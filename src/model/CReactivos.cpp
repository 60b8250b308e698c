/*
 * Answers how many moles, how much volume and how much mass a reagent's recipe stands for, and how
 * much room a requested amount takes in a vessel. The sums walk the recipe lines and look
 * substances up by position, so ResolveReferences has to run before volumes or masses are asked
 * for.
 */
#include "model/CReactivos.h"

#include "model/PracticeTables.h"

namespace korvo {

double CReactivos::RecipeMoles() const
{
    double sum = 0;
    for (const CContenido& line : contents)
        sum += line.moles;
    return sum;
}

double CReactivos::RecipeVolume(const PracticeTables& tables) const
{
    // A relative recipe is defined per 1000 mL, so its lines are not summed.
    if (absolute == 0)
        return 1000.0;
    double sum = 0;
    for (const CContenido& line : contents) {
        const CComponentes* s = tables.Substance(line.component);
        if (s && s->density != 0)  // a line without a substance or a density adds no volume
            sum += s->molarMass * line.moles / s->density;
    }
    return sum;
}

double CReactivos::RecipeMass(const PracticeTables& tables) const
{
    if (absolute == 0)
        return 1000.0;
    double sum = 0;
    for (const CContenido& line : contents)
        if (const CComponentes* s = tables.Substance(line.component))
            sum += s->molarMass * line.moles;
    return sum;
}

double CReactivos::RequestedVolume(const PracticeTables& tables, double amount) const
{
    if (liquid != 0)
        return amount;
    // Solids count with half their volume in a vessel: their density is doubled.
    double m = 0;
    for (const CContenido& line : contents) {
        if (const CComponentes* s = tables.Substance(line.component)) {
            // One solid line of 1 mol with density 2 gives a term of 4 and a mean of 4, so 10 g
            // takes 2.5 mL.
            double term = s->density * line.moles;
            if (s->roomState == 0)
                term *= 2;
            m += term;
        }
    }
    const double total = RecipeMoles();
    if (total == 0)
        return 0.0;
    const double mean = m / total;
    return mean > 0 ? amount / mean : 0.0;
}

// Overwrites ids with positions in place, so a second call would look the positions up as if they
// were ids.
void CReactivos::ResolveReferences(const PracticeTables& tables)
{
    for (CContenido& line : contents)
        line.component = tables.FindSubstance(line.component);
}

} // namespace korvo

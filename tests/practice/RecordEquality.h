/*
 * Lets the tests compare whole practices by value. Fields lists the members of a flat record as a
 * tuple, Same compares two such tuples, SameTable walks two vectors of records, and SamePractice
 * joins the tables with the texts and settings. A member added to a record must be added here as
 * well, or a difference in it goes unnoticed.
 */
#pragma once
// Field-by-field comparison of the table records, for the tests.
#include <tuple>

#include "model/PracticeTables.h"

namespace korvo::testing {

// std::tie holds references, so the result must not outlive x. Same uses it within a single
// expression.
inline auto Fields(const CContenido& x)
{
    return std::tie(x.component, x.dissolved, x.molten, x.frozen, x.moles, x.mass, x.volume, x.anionMoles,
                    x.cationMoles, x.name);
}
// Doubles are compared exactly, with no tolerance. A NaN in any of them would make a record differ
// from itself.
inline auto Fields(const CComponentes& x)
{
    return std::tie(x.id, x.name, x.formulaRtf, x.formula, x.molarMass, x.density, x.specificHeat, x.colour,
                    x.roomState, x.dissociationK, x.meltingPoint, x.boilingPoint, x.cation, x.cationCount, x.anion,
                    x.anionCount, x.cationCharge, x.anionCharge, x.solubility1, x.solubility2, x.solubilityTemp1,
                    x.solubilityTemp2, x.solubilitySlope, x.solubilityIntercept, x.texture);
}
inline auto Fields(const CReacciones& x)
{
    return std::tie(x.id, x.name, x.description, x.reactant, x.reactantCoef, x.product, x.productCoef, x.heat,
                    x.reservedFlag, x.needsTemperature, x.minTemperature, x.unlimited, x.maxExtent, x.equilibrium,
                    x.equilibriumK, x.reactantPhase, x.productPhase, x.catalyst, x.catalystExtent);
}
inline auto Fields(const CIndicadores& x)
{
    return std::tie(x.id, x.name, x.component, x.variable, x.lowColour, x.lowValue, x.highColour, x.highValue);
}

inline bool Same(const CContenido& a, const CContenido& b) { return Fields(a) == Fields(b); }
inline bool Same(const CComponentes& a, const CComponentes& b) { return Fields(a) == Fields(b); }
inline bool Same(const CReacciones& a, const CReacciones& b) { return Fields(a) == Fields(b); }
inline bool Same(const CIndicadores& a, const CIndicadores& b) { return Fields(a) == Fields(b); }
// The sizes are compared before the loop, which keeps b.contents[i] in range. The order of the
// lines counts.
inline bool Same(const CReactivos& a, const CReactivos& b)
{
    if (a.name != b.name || a.liquid != b.liquid || a.absolute != b.absolute || a.contents.size() != b.contents.size())
        return false;
    for (size_t i = 0; i < a.contents.size(); ++i)
        if (!Same(a.contents[i], b.contents[i]))
            return false;
    return true;
}

// The Same overloads must stand above this template. Lookup by argument type searches the
// namespace of the record, not this one, so an overload declared further down wouldn't be found.
template <class T>
bool SameTable(const std::vector<T>& a, const std::vector<T>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i]))
            return false;
    return true;
}

// Gives only a yes or no, so a test that wants to know which field differs has to compare that
// field itself. Equal records in another order count as different tables.
inline bool SamePractice(const PracticeTables& a, const PracticeTables& b)
{
    return SameTable(a.components, b.components) && SameTable(a.reagents, b.reagents) &&
           SameTable(a.reactions, b.reactions) && SameTable(a.indicators, b.indicators) && a.title == b.title &&
           a.description == b.description && a.notesTheory == b.notesTheory &&
           a.notesProcedure == b.notesProcedure && a.notesResults == b.notesResults && a.author == b.author &&
           a.reservedText == b.reservedText && a.createdOn == b.createdOn &&
           a.speedAdjustable == b.speedAdjustable && a.propertiesAllowed == b.propertiesAllowed;
}

} // namespace korvo::testing

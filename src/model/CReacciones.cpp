#include "model/CReacciones.h"

#include <algorithm>
#include <cmath>

#include "model/CSeno.h"
#include "model/PracticeTables.h"

namespace korvo {

namespace {

const CReacciones* Reaction(const PracticeTables& tables, int32_t position)
{
    return position >= 0 && position < int32_t(tables.reactions.size()) ? &tables.reactions[size_t(position)]
                                                                          : nullptr;
}

// A slot is used when it holds a substance of the table; the "no substance"
// position (and anything else outside the table) leaves it empty.
bool Used(const PracticeTables& tables, int32_t substance)
{
    return tables.Substance(substance) != nullptr;
}

bool IsAirOxygen(const CSeno& interior, int32_t substance, int32_t selector)
{
    return substance == kOxygen && selector == kSelectorGas && interior.closedToAir == 0;
}

// Extent that reactant slot `i` allows: its availability by selector over
// its coefficient. A coefficient of 0 or below, or a selector outside 0-3,
// allows nothing (the reaction then does not run).
double SlotExtent(const PracticeTables& tables, const CReacciones& r, int i, const CSeno& interior)
{
    const int32_t p = r.reactant[size_t(i)];
    const int32_t selector = r.reactantPhase[size_t(i)];
    if (IsAirOxygen(interior, p, selector))
        return kAirOxygenExtent;  // the air supplies it; not divided by the coefficient
    const int32_t coef = r.reactantCoef[size_t(i)];
    if (coef <= 0)
        return 0;
    double available;
    switch (selector) {
    case kSelectorIonised:
        available = interior.liquid.IonizedMoles(tables, p);
        break;
    case kSelectorSolid:
        available = interior.solid.MolesOf(p);
        break;
    case kSelectorLiquid:
        available = interior.liquid.MolesOf(p);
        break;
    case kSelectorGas:
        available = interior.gas.MolesOf(p);
        break;
    default:
        return 0;
    }
    return available / coef;
}

CFase* PhaseFor(CSeno& interior, int32_t selector)
{
    switch (selector) {
    case kSelectorIonised:
    case kSelectorLiquid:
        return &interior.liquid;
    case kSelectorSolid:
        return &interior.solid;
    case kSelectorGas:
        return &interior.gas;
    default:
        return nullptr;
    }
}

} // namespace

bool RunReactions(const PracticeTables& tables, CSeno& interior)
{
    if (interior.liquid.volume + interior.solid.volume <= 0 && interior.gas.TotalMoles() <= 0)
        return false;
    bool ran = false;
    const int32_t count = int32_t(tables.reactions.size());
    for (int32_t i = 0; i < count; ++i) {
        const double e = Extent(tables, i, interior);
        if (e > 0) {
            Apply(tables, i, interior, e);
            ran = true;
        }
    }
    return ran;
}

double Extent(const PracticeTables& tables, int32_t reaction, const CSeno& interior)
{
    const CReacciones* rx = Reaction(tables, reaction);
    if (!rx || !Used(tables, rx->reactant[0]))
        return 0;  // reactant slot 0 must hold a substance
    if (rx->needsTemperature != 0 && interior.temperature < rx->minTemperature)
        return 0;

    // Limiting reactant; on equal values the earlier slot stays limiting.
    double r = SlotExtent(tables, *rx, 0, interior);
    for (int i = 1; i < 3; ++i) {
        if (!Used(tables, rx->reactant[size_t(i)]))
            continue;
        const double d = SlotExtent(tables, *rx, i, interior);
        if (d < r)
            r = d;
    }
    const double limiting = r;
    if (r <= 0)
        return r;

    if (rx->equilibrium != 0 && rx->equilibriumK != 0) {
        const double k = rx->equilibriumK;
        const double litres = interior.liquid.volume * 0.001;
        const int32_t s = rx->productCoef[0] + rx->productCoef[1] + rx->productCoef[2];
        // Product coefficients adding up to 0 give the rule no exponent: such
        // a reaction does not run.
        if (s == 0)
            return 0;
        // Without liquid, or with a constant that makes the base negative,
        // the equilibrium amount is taken as 0.
        const double base = litres > 0 ? r * k / litres : 0.0;
        const double x = base > 0 ? litres * std::pow(base, 1.0 / s) : 0.0;
        bool a = false, b = false, c = false;
        if (Used(tables, rx->product[0])) {
            const double t = rx->productCoef[0] * x - interior.liquid.MolesOf(rx->product[0]);
            if (t > 0)
                r = t;
            else
                a = true;
        }
        for (int i = 1; i < 3; ++i) {
            bool& mark = i == 1 ? b : c;
            if (!Used(tables, rx->product[size_t(i)])) {
                mark = true;
                continue;
            }
            const double t = rx->productCoef[size_t(i)] * r - interior.liquid.MolesOf(rx->product[size_t(i)]);
            if (t > 0)
                r = std::min(r, t);
            else
                mark = true;
        }
        if (a && b && c)
            return 0;
    } else if (rx->unlimited == 0 && rx->maxExtent != 0) {
        r = std::min(r, rx->maxExtent);
    }

    if (rx->catalyst > 0 && rx->catalystExtent > 0 && interior.MolesEverywhere(rx->catalyst) > 0)
        return std::min(limiting, rx->catalystExtent);
    return r;
}

void Apply(const PracticeTables& tables, int32_t reaction, CSeno& interior, double extent)
{
    const CReacciones* rx = Reaction(tables, reaction);
    if (!rx)
        return;
    for (int i = 0; i < 3; ++i) {
        const int32_t p = rx->reactant[size_t(i)];
        if (!Used(tables, p))
            continue;
        const int32_t selector = rx->reactantPhase[size_t(i)];
        if (IsAirOxygen(interior, p, selector))
            continue;  // the air gives it
        if (CFase* phase = PhaseFor(interior, selector))
            phase->RemoveSubstance(tables, p, rx->reactantCoef[size_t(i)] * extent, AmountUnit::Moles);
    }
    for (int i = 0; i < 3; ++i) {
        const int32_t p = rx->product[size_t(i)];
        if (!Used(tables, p))
            continue;
        if (CFase* phase = PhaseFor(interior, rx->productPhase[size_t(i)]))
            phase->AddSubstance(tables, p, rx->productCoef[size_t(i)] * extent, AmountUnit::Moles);
    }
    if (rx->heat != 0)
        interior.ApplyHeat(tables, extent * rx->heat * 1000);
    interior.liquid.Redissociate(tables);
}

} // namespace korvo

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

// The phase a selector takes from or adds to (ionised and whole amounts both
// in the liquid), or null for a selector outside 0-3. `Interior` is CSeno or
// const CSeno.
template <class Interior>
auto PhaseFor(Interior& interior, int32_t selector) -> decltype(&interior.liquid)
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
    const CFase* phase = PhaseFor(interior, selector);
    if (coef <= 0 || !phase)
        return 0;
    const double available = selector == kSelectorIonised ? phase->IonizedMoles(tables, p) : phase->MolesOf(p);
    return available / coef;
}

} // namespace

double ArrheniusFactor(double activationEnergy, double celsius)
{
    if (!(activationEnergy > 0) || !std::isfinite(activationEnergy) || !std::isfinite(celsius))
        return 1;
    constexpr double kGas = 8.314462618e-3;  // kJ/(mol·K)
    const double kelvin = std::max(celsius + 273.15, 1.0);
    const double factor = std::exp(activationEnergy / kGas * (1 / 298.15 - 1 / kelvin));
    return std::isfinite(factor) ? factor : 1;
}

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
        // Product slots with nothing left to form (an empty slot 1 or 2
        // counts as such); when all three are, the reaction does not run.
        std::array<bool, 3> done{};
        if (Used(tables, rx->product[0])) {
            const double t = rx->productCoef[0] * x - interior.liquid.MolesOf(rx->product[0]);
            if (t > 0)
                r = t;
            else
                done[0] = true;
        }
        for (size_t i = 1; i < 3; ++i) {
            if (!Used(tables, rx->product[i])) {
                done[i] = true;
                continue;
            }
            const double t = rx->productCoef[i] * r - interior.liquid.MolesOf(rx->product[i]);
            if (t > 0)
                r = std::min(r, t);
            else
                done[i] = true;
        }
        if (done[0] && done[1] && done[2])
            return 0;
    } else if (rx->unlimited == 0 && rx->maxExtent != 0) {
        r = std::min(r, rx->maxExtent * ArrheniusFactor(rx->activationEnergy, interior.temperature));
    }

    if (rx->catalyst > 0 && rx->catalystExtent > 0 && interior.MolesEverywhere(rx->catalyst) > 0)
        return std::min(limiting, rx->catalystExtent * ArrheniusFactor(rx->activationEnergy, interior.temperature));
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

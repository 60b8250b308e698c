#include "model/CSeno.h"

#include <algorithm>
#include <cmath>

#include "model/CReacciones.h"
#include "model/PracticeTables.h"

namespace korvo {

namespace {

// Bubbles shown for a liquid at `temperature` whose boiling temperature is
// `boiling`: 0 at 0.6 of it, 30 at it.
int32_t BoilIntensity(double temperature, double boiling)
{
    const double onset = 0.6 * boiling;
    const double span = boiling - onset;
    // A boiling temperature at or below 0 leaves no span to scale by: a
    // liquid past its onset then boils at full intensity.
    if (!(span > 0))
        return 30;
    const double i = (temperature - onset) * 30 / span;
    if (!(i > 0))
        return 0;
    return i >= 30 ? 30 : int32_t(i);
}

} // namespace

bool CSeno::Step(const PracticeTables& tables)
{
    bool changed = false;
    for (int i = 0; i < kStepsPerTick; ++i) {
        if (liquid.volume != 0 && solid.volume != 0 && liquid.solvent)
            changed |= solid.DissolveInto(tables, liquid, temperature, 0.002);
        if (heatedThisTick == 0)
            changed |= RelaxToAmbient(tables);
        changed |= RunReactions(tables, *this);
        changed |= liquid.ApplyCommonIon(tables);
        changed |= SettleSalts(tables);
        changed |= ExchangeGases(tables);
    }
    liquid.temperature = temperature;
    return changed;
}

bool CSeno::ApplyHeat(const PracticeTables& tables, double heat)
{
    const double capacity = solid.HeatCapacity(tables) + liquid.HeatCapacity(tables);
    const double boiling = liquid.BoilingTemperature(tables);
    const double warmed = temperature + heat / capacity;
    if (std::isfinite(warmed))  // a non-finite heat input changes nothing
        temperature = warmed;
    if (temperature < 0)
        temperature = 0;  // heat exchange never takes the interior below 0 °C

    bool moved = false;
    const double onset = 0.6 * boiling;
    if (temperature > onset && liquid.volume != 0) {
        if (temperature >= boiling) {
            temperature = boiling;
            moved |= liquid.EvaporateInto(tables, gas, boiling);
        }
        boilIntensity = BoilIntensity(temperature, boiling);
    }
    if (heat > 0)
        moved |= solid.MeltInto(tables, liquid, temperature);
    else if (heat < 0)
        moved |= liquid.SolidifyInto(tables, solid, temperature);
    heatedThisTick = 1;
    return moved;
}

bool CSeno::RelaxToAmbient(const PracticeTables& tables)
{
    if (temperature == ambientTemperature)
        return false;
    const double d = 2 / (solid.HeatCapacity(tables) + liquid.HeatCapacity(tables));
    if (temperature < ambientTemperature) {
        temperature = std::min(temperature + d, ambientTemperature);
        if (solid.TotalMoles() != 0)
            solid.MeltInto(tables, liquid, temperature);
    } else {
        temperature = std::max(temperature - d, ambientTemperature);
    }
    if (liquid.volume != 0) {
        const double boiling = liquid.BoilingTemperature(tables);
        boilIntensity = temperature < 0.6 * boiling ? 0 : BoilIntensity(temperature, boiling);
        liquid.Crystallise(tables, solid, temperature);
    }
    if (gas.mass > 0)
        gas.CondenseInto(tables, liquid, temperature, condenseRate);
    return true;
}

void CSeno::PourLiquid(const PracticeTables& tables, CSeno& target, double volume)
{
    const double vs = liquid.volume;
    const double vt = target.liquid.volume;
    // Nothing to pour from, nothing asked, or pouring into itself.
    if (&target == this || !(vs > 0) || !(volume > 0))
        return;
    // Weighted by the whole volumes, not by the poured volume.
    if (vt + vs > 0)
        target.temperature = (temperature * vs + target.temperature * vt) / (vt + vs);
    // More than the source holds cannot leave it: at most everything.
    liquid.TransferFraction(tables, &target.liquid, std::min(volume / vs, 1.0));
}

void CSeno::PourSolids(const PracticeTables& tables, CSeno& target, double volume)
{
    const double vs = solid.volume;
    if (&target == this || !(vs > 0) || !(volume > 0))
        return;
    solid.TransferFraction(tables, &target.solid, std::min(volume / vs, 1.0));
    const double cs = target.solid.HeatCapacity(tables);
    const double cl = target.liquid.HeatCapacity(tables);
    target.temperature = (cs * temperature + cl * target.temperature) / (cl + cs);
}

bool CSeno::AddByRoomState(const PracticeTables& tables, int32_t component, double amount, AmountUnit unit)
{
    const CComponentes* s = tables.Substance(component);
    if (!s)
        return false;
    switch (s->roomState) {
    case kSolid:
        solid.AddSubstance(tables, component, amount, unit);
        return true;
    case kLiquid:
        liquid.AddSubstance(tables, component, amount, unit);
        return true;
    case kGas:
        gas.AddSubstance(tables, component, amount, unit);
        return true;
    default:
        return false;
    }
}

double CSeno::MolesInLiquidAndSolid() const
{
    return liquid.TotalMoles() + solid.TotalMoles();
}

double CSeno::MolesEverywhere(int32_t component) const
{
    return liquid.MolesOf(component) + solid.MolesOf(component) + gas.MolesOf(component);
}

void CSeno::Reset()
{
    liquid.Clear();
    solid.Clear();
    gas.Clear();
    temperature = 20;
    liquid.temperature = temperature;
    ambientTemperature = 20;
    recordedVolume = 0;
    boilIntensity = 0;
}

int CSeno::PropertyRowCount(const PracticeTables& tables, bool withIons) const
{
    return liquid.PropertyRowCount(tables, withIons, temperature) + solid.PropertyRowCount(tables, withIons) +
           gas.PropertyRowCount(tables, withIons);
}

void CSeno::FillPropertyRows(const PracticeTables& tables, std::vector<PropertyRow>& rows, int& next,
                             bool withIons) const
{
    liquid.FillPropertyRows(tables, rows, next, withIons, temperature);
    solid.FillPropertyRows(tables, rows, next, withIons);
    gas.FillPropertyRows(tables, rows, next, withIons);
}

} // namespace korvo

#include "model/CSeno.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/CReacciones.h"
#include "model/Heat.h"
#include "model/PracticeTables.h"

namespace korvo {

namespace {

// Of the gas that evolved in the contents, the share still rising one step later.
constexpr double kRisingShare = 0.8;

// Liquids that may run out, one after the other, within one heat input.
constexpr int kBoilRounds = 4;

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
    // With a boiling temperature of 100, onset is 60 and span 40, so a liquid at 80 gets 20 * 30 /
    // 40 = 15.
    const double i = (temperature - onset) * 30 / span;
    if (!(i > 0))
        return 0;
    return i >= 30 ? 30 : int32_t(i);
}

} // namespace

bool CSeno::Step(const PracticeTables& tables)
{
    const double gasBefore = gas.TotalMoles();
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
    // What evolved now, or what is still rising of an earlier burst (a fifth of it
    // reaches the surface at every step).
    gasEvolved = std::max(std::max(0.0, gas.TotalMoles() - gasBefore), kRisingShare * gasEvolved);
    return changed;
}

double CSeno::HeatCapacity(const PracticeTables& tables) const
{
    // What the interior holds takes the heat; an empty phase beside a full one adds
    // nothing. A small content never counts less than an empty phase's figure, which
    // stands for the glass around it and keeps divisions finite.
    const double sum = solid.ContentHeatCapacity(tables) + liquid.ContentHeatCapacity(tables);
    return std::max(sum, kEmptyHeatCapacity);
}

bool CSeno::ApplyHeat(const PracticeTables& tables, double heat, double ceiling)
{
    double warmed = temperature + heat / HeatCapacity(tables);
    if (!std::isfinite(warmed))  // a non-finite heat input changes nothing
        warmed = temperature;
    // A heat source brings the interior no hotter than it can bring the glass; what is
    // already hotter (a reaction's heat) it does not warm further.
    if (heat > 0 && warmed > ceiling)
        warmed = std::max(temperature, ceiling);
    temperature = std::max(warmed, 0.0);  // heat exchange never takes the interior below 0 °C

    bool moved = false;
    double boiling = liquid.BoilingTemperature(tables);
    if (liquid.volume > 0 && temperature > 0.6 * boiling) {
        // Beyond the boiling temperature the heat vaporises liquid instead of warming it.
        // What is left once a liquid ran out warms what remains, up to the boiling
        // temperature of the next liquid (a few at most in one step), or, the liquid
        // gone, up to the source's ceiling.
        for (int round = 0; round < kBoilRounds && liquid.volume > 0 && temperature >= boiling; ++round) {
            const double surplus = (temperature - boiling) * HeatCapacity(tables);
            temperature = boiling;
            const double left = liquid.EvaporateInto(tables, gas, boiling, surplus);
            if (left < surplus) {
                moved = true;
                // What the water that left held beyond its solubility comes out.
                liquid.Crystallise(tables, solid, temperature);
            }
            moved |= SettleDry(tables);
            if (left > 0) {
                const double hotter = temperature + left / HeatCapacity(tables);
                temperature = heat > 0 && hotter > ceiling ? std::max(temperature, ceiling) : hotter;
            }
            boiling = liquid.BoilingTemperature(tables);
        }
        if (liquid.volume > 0)
            boilIntensity = BoilIntensity(temperature, boiling);
    }
    if (!(liquid.volume > 0))
        boilIntensity = 0;  // nothing left to boil
    if (heat > 0)
        moved |= solid.MeltInto(tables, liquid, temperature);
    else if (heat < 0)
        moved |= liquid.SolidifyInto(tables, solid, temperature);
    heatedThisTick = 1;
    return moved;
}

bool CSeno::SettleDry(const PracticeTables& tables)
{
    // A liquid phase without volume holds no water to keep anything dissolved: what was
    // dissolved in it stays behind as a solid (the crust of a beaker boiled dry), a
    // dissolved gas leaves.
    if (liquid.volume > 0)
        return false;
    bool moved = false;
    for (CContenido& c : liquid.contents) {
        const CComponentes* s = tables.Substance(c.component);
        if (!s || c.moles <= 0 || c.molten != 0)
            continue;
        CFase* into = s->roomState == kSolid ? &solid : s->roomState == kGas ? &gas : nullptr;
        if (!into)
            continue;
        const double a = c.moles;
        into->AddSubstance(tables, c.component, a, AmountUnit::Moles);
        liquid.RemoveSubstance(tables, c.component, a, AmountUnit::Moles);
        moved = true;
    }
    if (!(liquid.volume > 0))
        boilIntensity = 0;
    return moved;
}

bool CSeno::RelaxToAmbient(const PracticeTables& tables)
{
    const bool settled = SettleDry(tables);
    if (temperature == ambientTemperature)
        return settled;
    const double d = 2 / HeatCapacity(tables);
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
    if (gas.mass > 0) {
        // Vapour turning back to liquid gives up its heat of vaporisation.
        double released = 0;
        gas.CondenseInto(tables, liquid, temperature, condenseRate, &released, HeatCapacity(tables));
        if (released > 0)
            temperature += released / HeatCapacity(tables);
    }
    return true;
}

namespace {

// The temperature of two bodies brought together, each weighted by its heat capacity;
// the receiver's own when nothing with heat capacity arrives.
double Mixed(double arriving, double arrivingTemperature, double held, double heldTemperature)
{
    const double total = arriving + held;
    if (!(arriving > 0) || !(total > 0))
        return heldTemperature;
    return (arriving * arrivingTemperature + held * heldTemperature) / total;
}

} // namespace

void CSeno::PourLiquid(const PracticeTables& tables, CSeno& target, double volume)
{
    const double vs = liquid.volume;
    // Nothing to pour from, nothing asked, or pouring into itself.
    if (&target == this || !(vs > 0) || !(volume > 0))
        return;
    // More than the source holds cannot leave it: at most everything.
    const double fraction = std::min(volume / vs, 1.0);
    // The poured part and what the target holds share their heat.
    const double arriving = fraction * liquid.ContentHeatCapacity(tables);
    const double held = target.solid.ContentHeatCapacity(tables) + target.liquid.ContentHeatCapacity(tables);
    target.temperature = Mixed(arriving, temperature, held, target.temperature);
    liquid.TransferFraction(tables, &target.liquid, fraction);
}

void CSeno::PourSolids(const PracticeTables& tables, CSeno& target, double volume)
{
    const double vs = solid.volume;
    if (&target == this || !(vs > 0) || !(volume > 0))
        return;
    const double fraction = std::min(volume / vs, 1.0);
    const double arriving = fraction * solid.ContentHeatCapacity(tables);
    const double held = target.solid.ContentHeatCapacity(tables) + target.liquid.ContentHeatCapacity(tables);
    target.temperature = Mixed(arriving, temperature, held, target.temperature);
    solid.TransferFraction(tables, &target.solid, fraction);
}

double CSeno::GasPressure(double headspace) const
{
    const double moles = gas.TotalMoles();
    if (!(moles > 0))
        return 0;
    if (!(headspace > 0))
        return std::numeric_limits<double>::infinity();
    return moles * kGasConstant * (temperature - kAbsoluteZero) / (headspace * 0.001);
}

bool CSeno::RelievePressure(const PracticeTables& tables, double headspace, CFase* outflow)
{
    const double pressure = GasPressure(headspace);
    if (!(pressure > kReliefPressure))
        return false;
    // What is let out brings the pressure back to the limit.
    const double fraction = std::isfinite(pressure) ? 1 - kReliefPressure / pressure : 1.0;
    gas.TransferFraction(tables, outflow, fraction);
    return true;
}

// Returns false and adds nothing when the substance is not in the table or its room state is none
// of the three phases.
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

// Extent uses this for catalysts, which therefore act from whichever phase holds them.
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
    gasEvolved = 0;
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

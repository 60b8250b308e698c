#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "model/AmountUnit.h"
#include "model/CFase.h"

namespace korvo {

class PracticeTables;

// Times the interior's step loop runs per vessel step.
inline constexpr int kStepsPerTick = 1;

// The pressure (atm) at which a closed vessel's stopper lets its gas out: the pressure of
// what its gas phase holds, over the air it was closed with. A stoppered laboratory flask
// is not a pressure vessel: twice the atmosphere is as much as its glass and stopper are
// trusted with.
inline constexpr double kReliefPressure = 2;

// The interior of a vessel: three phases sharing one temperature.
class CSeno {
public:
    CFase liquid{kLiquid, 20.0};  // at the interior's temperature
    CFase solid{kSolid};
    CFase gas{kGas};
    double recordedVolume = 0;      // mL; read from saved benches, counted by room checks
    double temperature = 20;        // °C
    double ambientTemperature = 20; // °C
    int32_t heatedThisTick = 0;     // set by every heat input; cleared by the bench
    int32_t closedToAir = 0;        // no oxygen from the air
    int32_t boilIntensity = 0;      // 0..30 bubbles
    double condenseRate = 0.0001;   // mol per substance and step
    // Gas evolving from the contents (mol), which rises through the liquid as bubbles:
    // what the last Step put into the gas phase, or 0.8 of the figure before, whichever
    // is larger (a burst keeps rising for a while). Not stored.
    double gasEvolved = 0;

    // One simulation step: dissolution, relaxation, reactions, common ion.
    bool Step(const PracticeTables& tables);
    // The liquid's equilibrium with the solid: salts with a solubility product settle
    // out or dissolve again as far as the equilibrium says; returns whether any moved.
    bool SettleSalts(const PracticeTables& tables);
    // Dissolved gases beyond their solubility leave the liquid for the gas phase; an open
    // vessel loses its dissolved gases to the air slowly, a closed one takes gas back
    // into the liquid while there is room. Returns whether any moved.
    bool ExchangeGases(const PracticeTables& tables);
    // Heat in cal (negative cools); returns whether a transition moved anything. Heat
    // beyond the liquid's boiling temperature vaporises liquid (each mole its heat of
    // vaporisation); what the liquid cannot take once it ran out warms what remains.
    // Heat from a source warms the interior to at most `ceiling` °C, the hottest the
    // source brings the glass of a vessel.
    bool ApplyHeat(const PracticeTables& tables, double heat,
                   double ceiling = std::numeric_limits<double>::infinity());
    // 2 cal towards the surroundings; vapour that condenses gives its heat back.
    bool RelaxToAmbient(const PracticeTables& tables);
    // cal/°C of the solid and the liquid together, at least kEmptyHeatCapacity.
    double HeatCapacity(const PracticeTables& tables) const;
    // A liquid phase left without volume (boiled dry, its water gone) keeps nothing
    // dissolved: its solids go to the solid phase, its gases to the gas phase. Returns
    // whether it moved anything.
    bool SettleDry(const PracticeTables& tables);
    // The pressure (atm) of the gas phase in `headspace` mL at the interior's
    // temperature, as an ideal gas; 0 without gas, infinity without room.
    double GasPressure(double headspace) const;
    // A closed vessel's stopper: when the gas phase's pressure in `headspace` mL is
    // above kReliefPressure, the gas beyond it leaves into `outflow` (null: the air).
    // Returns whether any left.
    bool RelievePressure(const PracticeTables& tables, double headspace, CFase* outflow);
    // Pours `volume` mL of liquid into `target`; the target's temperature becomes that
    // of the poured liquid and what it held, weighted by their heat capacities.
    void PourLiquid(const PracticeTables& tables, CSeno& target, double volume);
    // Pours `volume` mL of solid into `target`, mixing temperatures the same way.
    void PourSolids(const PracticeTables& tables, CSeno& target, double volume);
    // Adds to the phase of the substance's room state; false when nothing was added.
    bool AddByRoomState(const PracticeTables& tables, int32_t component, double amount, AmountUnit unit);
    double MolesInLiquidAndSolid() const;
    double MolesEverywhere(int32_t component) const;
    // Empties the interior.
    void Reset();

    // Rows of the three phases: liquid, then solid, then gas.
    int PropertyRowCount(const PracticeTables& tables, bool withIons) const;
    void FillPropertyRows(const PracticeTables& tables, std::vector<PropertyRow>& rows, int& next,
                          bool withIons) const;
};

} // namespace korvo

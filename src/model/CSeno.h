#pragma once
#include <cstdint>
#include <vector>

#include "model/AmountUnit.h"
#include "model/CFase.h"

namespace korvo {

class PracticeTables;

// Times the interior's step loop runs per vessel step.
inline constexpr int kStepsPerTick = 1;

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

    // One simulation step: dissolution, relaxation, reactions, common ion.
    bool Step(const PracticeTables& tables);
    // The liquid's equilibrium with the solid: salts with a solubility product settle
    // out or dissolve again as far as the equilibrium says; returns whether any moved.
    bool SettleSalts(const PracticeTables& tables);
    // Dissolved gases beyond their solubility leave the liquid for the gas phase; an open
    // vessel loses its dissolved gases to the air slowly, a closed one takes gas back
    // into the liquid while there is room. Returns whether any moved.
    bool ExchangeGases(const PracticeTables& tables);
    // Heat in cal (negative cools); returns whether a transition moved anything.
    bool ApplyHeat(const PracticeTables& tables, double heat);
    bool RelaxToAmbient(const PracticeTables& tables);
    // Pours `volume` mL of liquid into `target`, mixing temperatures.
    void PourLiquid(const PracticeTables& tables, CSeno& target, double volume);
    // Pours `volume` mL of solid into `target`, mixing temperatures.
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

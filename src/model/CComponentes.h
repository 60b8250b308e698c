#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/AmountUnit.h"

namespace korvo {

// A substance of the practice: its physical and chemical constants.
// Texts are UTF-8 in memory.
class CComponentes {
public:
    int32_t id = 0;
    std::string name;
    std::string formulaRtf;
    std::string formula;
    double molarMass = 0;      // g/mol
    double density = 0;        // g/mL; 0 or less gives volume 0
    double specificHeat = 0;   // cal/(g·°C); 0 = not given
    Colour colour = 0;
    int32_t roomState = 3;     // 0 solid, 1 liquid, 2 gas; 3 until set
    double dissociationK = 0;  // -1 strong, 0 none, >0 weak electrolyte
    double meltingPoint = 0;   // °C
    double boilingPoint = 0;   // °C
    std::string cation;
    int32_t cationCount = 0;
    std::string anion;
    int32_t anionCount = 0;
    int32_t cationCharge = 0;
    int32_t anionCharge = 0;
    double solubility1 = 0;    // g per 100 mL of water at solubilityTemp1; 0 = insoluble
    double solubility2 = 0;
    double solubilityTemp1 = 0;
    double solubilityTemp2 = 0;
    double solubilitySlope = 0;      // derived by UpdateSolubilityLine
    double solubilityIntercept = 0;  // derived by UpdateSolubilityLine
    int32_t texture = 0;
    // Stepwise constants K1, K2, K3 of a polyprotic acid (cation "H+", as many as
    // `cationCount`) or base (anion "OH-", as many as `anionCount`); -1 marks a strong
    // step. Empty: `dissociationK` alone says how the substance dissociates.
    std::vector<double> dissociationConstants;
    // Ksp in mol/L units of a salt that barely dissolves; 0: the solubility line rules.
    double solubilityProduct = 0;

    struct MassVolume {
        double mass = 0;
        double volume = 0;
    };

    // Recomputes the line through the two solubility points.
    void UpdateSolubilityLine();
    double ToMoles(double amount, AmountUnit unit) const;
    MassVolume MassAndVolume(double moles) const;
    // Whether the substance dissolves at all: solubility1 = 0 marks an insoluble one.
    bool Soluble() const { return solubility1 != 0; }
    // Moles of this substance that `waterVolume` mL of water hold at `temperature`.
    double SolubleMoles(double waterVolume, double temperature) const;
    // Ratio of absolute temperatures used by evaporation.
    double TemperatureRatio(double temperature) const;
};

} // namespace korvo

#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace korvo {

class PracticeTables;
class CSeno;

// Phase selectors of reaction slots.
inline constexpr int32_t kSelectorIonised = 0;  // ionised amount in the liquid
inline constexpr int32_t kSelectorSolid = 1;
inline constexpr int32_t kSelectorLiquid = 2;   // whole amount in the liquid
inline constexpr int32_t kSelectorGas = 3;

// What the air supplies of oxygen to an open vessel, as an extent.
inline constexpr double kAirOxygenExtent = 10.0;

// A reaction of the practice. Substance references are positions in the
// substance table; a slot holding the number of substances is empty.
class CReacciones {
public:
    int32_t id = 0;
    std::string name;
    std::string description;
    std::array<int32_t, 3> reactant{};
    std::array<int32_t, 3> reactantCoef{};
    std::array<int32_t, 3> product{};
    std::array<int32_t, 3> productCoef{};
    double heat = 0;  // kcal per mole of extent; positive warms
    int32_t reservedFlag = 0;
    int32_t needsTemperature = 0;
    double minTemperature = 0;
    int32_t unlimited = 0;
    double maxExtent = 0;
    int32_t equilibrium = 0;
    double equilibriumK = 0;
    std::array<int32_t, 3> reactantPhase{};
    std::array<int32_t, 3> productPhase{};
    int32_t catalyst = 0;
    double catalystExtent = 0;
    // kJ/mol; above 0 the per-step extent follows temperature by Arrhenius' law,
    // relative to 25 °C. 0: the rate does not depend on temperature.
    double activationEnergy = 0;
};

// The Arrhenius factor of `activationEnergy` kJ/mol at `celsius` relative to 25 °C.
double ArrheniusFactor(double activationEnergy, double celsius);

// Tries every reaction of the table once, in table order, on `interior`;
// returns whether any ran.
bool RunReactions(const PracticeTables& tables, CSeno& interior);
// Extent of reaction `reaction` for this step (0 or less: it does not run).
double Extent(const PracticeTables& tables, int32_t reaction, const CSeno& interior);
// Takes the reactants out, puts the products in and applies the heat.
void Apply(const PracticeTables& tables, int32_t reaction, CSeno& interior, double extent);

} // namespace korvo

#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace korvo {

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
};

} // namespace korvo

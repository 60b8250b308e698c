#pragma once
// "korvo-practice mix": what the named reagents of a practice do together in one large open
// beaker, as lines of text for teachers writing practices and answer keys.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/PracticeTables.h"

namespace korvo {

struct MixRequest {
    std::vector<std::pair<std::string, double>> reagents;  // name in the practice, ml or g
    double temperature = 25;                               // °C, also the room's
    std::optional<uint64_t> steps;                          // none: until it settles
};

// The lines of the result ("volumen 50.00 ml", "pH 1.63", ...), or a Spanish message
// when a reagent is not in the practice.
struct MixResult {
    std::vector<std::string> lines;
    std::string error;
};

MixResult RunMix(const PracticeTables& tables, const MixRequest& request);

} // namespace korvo

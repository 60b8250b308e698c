#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/PracticeTables.h"
#include "practice/SourceDefaults.h"  // FormulaRtf

namespace korvo {

// The five practices the program carries (numbers 900-904), as templates.

inline constexpr std::array<int, 5> kBuiltinPracticeNumbers = {900, 901, 902, 903, 904};

// The three notes documents of a practice, UTF-8 in memory.
struct PracticeNotes {
    std::string theory;
    std::string procedure;
    std::string results;
};

// The practice's tables in template form: references are substance
// identifiers, 0 marks an empty reaction slot and an indicator following pH.
// Nothing for a number that is not a built-in practice.
std::optional<PracticeTables> BuiltinPracticeTemplate(int number, const PracticeNotes& notes);

// A substance of the catalogue the built-in practices draw on, by its id.
std::optional<CComponentes> BuiltinSubstance(int32_t id);


} // namespace korvo

#pragma once
// The content checks of a practice template: identifiers, references,
// physical values, indicator ranges, reaction balance, texts that the file's
// code page can hold and notes that are rich text.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PracticeSource.h"
#include "model/PracticeTables.h"

namespace korvo {

// Every problem of a practice in template form (references are substance
// identifiers; 0 is an empty reaction slot or an indicator following pH).
// Paths name the members of the practice source. Empty when the practice is
// sound.
std::vector<SourceProblem> CheckPracticeTemplate(const PracticeTables& practice);

// Atoms of each element in a formula such as "CuSO4", "Cu(NO3)2",
// "CuSO4 (H2O)5" or "CuSO4·5H2O"; nothing when the formula is not one that
// can be counted (unknown symbols, charges, stray characters).
std::optional<std::map<std::string, long long>> CountAtoms(std::string_view formula);

// Whether `text` is a rich-text document: it opens with "{\rtf", its braces
// (other than escaped ones) balance and the closing brace of the first group
// is its last character apart from trailing white space.
bool LooksLikeRtf(std::string_view text);

} // namespace korvo

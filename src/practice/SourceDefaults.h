#pragma once
// What a practice leaves unsaid: the values of a new substance, reaction and
// indicator, and the rich-text form of a formula. The practice source reader
// and the practice editor start every record from here.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/PracticeTables.h"

namespace korvo {

// How a character of a formula is written: on the line, lowered or raised.
enum class FormulaMark : int8_t { Normal, Sub, Super };

// The marks a formula gets by default: digits after a letter, a closing
// bracket or another lowered digit are lowered ("CuSO4 (H2O)5", not the 2 of
// "2H2O"). One mark per byte of the formula.
std::vector<FormulaMark> DefaultFormulaMarks(std::string_view formula);

// The one-paragraph rich-text form of a formula: "MS Sans Serif" at 8.5
// points, each byte with its mark (missing marks are Normal).
std::string FormulaRtf(std::string_view formula, const std::vector<FormulaMark>& marks);
// FormulaRtf with the default marks.
std::string FormulaRtf(std::string_view formula);

// A substance as a source that gives only the required members reads:
// colourless, solubility points at 0 and 100 ºC, nothing else set.
CComponentes NewSubstance();
// A reaction that runs without limit of extent.
CReacciones NewReaction();
// An indicator that follows the pH.
CIndicadores NewIndicator();

} // namespace korvo

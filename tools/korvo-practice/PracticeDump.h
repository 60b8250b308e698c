#pragma once
#include "Json.h"
#include "model/PracticeTables.h"

namespace korvo {

// Adds the members of the practice (texts, flags, date, the four tables with
// every field) to the JSON object `json`. References are shown as objects:
// the position in the tables as the program holds them, the substance's
// identifier and its formula (null for "no substance"). For a template,
// `stored` is the same file read without resolving its references: the
// identifiers are then taken from it, exactly as the file holds them, so that
// `korvo-practice build` can write the file back byte for byte.
// A saved bench's dump adds these members and then its equipment.
void DumpPracticeMembers(Json& json, const PracticeTables& tables, const PracticeTables* stored = nullptr);

// The formula of the substance at `position`, or null for "no substance".
Json SubstanceFormula(const PracticeTables& tables, int32_t position);

// "0xBBGGRR", the form colours take in the dump and in a practice source.
std::string ColourText(Colour colour);

// "YYYY-MM-DD hh:mm:ss" for days since 1899-12-30, or empty when out of range.
std::string DateText(double oleDays);

} // namespace korvo

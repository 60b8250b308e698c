#pragma once
#include "JsonWriter.h"
#include "model/PracticeTables.h"

namespace korvo {

// Writes the members of the practice (texts, flags, date, the four tables
// with every field) into the JSON object that is open in `json`. References
// are positions, as the tables hold them in memory; each is shown with the
// formula of the substance it names, or null for "no substance".
// A saved bench's dump writes these members and then its equipment.
void DumpPracticeMembers(JsonWriter& json, const PracticeTables& tables);

// The formula of the substance at `position`, or null for "no substance".
void SubstanceFormula(JsonWriter& json, const PracticeTables& tables, int32_t position);

} // namespace korvo

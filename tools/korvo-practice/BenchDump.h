#pragma once
#include "Json.h"
#include "equipment/CEquipo.h"
#include "model/PracticeTables.h"

namespace korvo {

// Writes the member "equipment" to the JSON object `json`: every piece of the
// bench from its head to its tail with its type code, display name and corner; vessels
// add their temperature and, per phase, volume, mass, each content (the substance's
// formula, moles, mass, volume, ions, dissolved flag) and the indicator entries with
// their names; the glass tube adds its exit side.
void DumpBenchMembers(Json& json, const PracticeTables& tables, const BenchList& bench);

} // namespace korvo

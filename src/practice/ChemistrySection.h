#pragma once
// The practice's section "practica.quimica": stepwise dissociation constants and
// solubility products of substances, activation energies of reactions.
//
// Payload (little-endian, the file's primitives):
//   u32 substances with data, then per substance:
//       u32 index in the substance table, u8 constants (0-3), f64 × constants, f64 Ksp
//   u32 reactions with data, then per reaction:
//       u32 index in the reaction table, f64 activation energy (kJ/mol)
// A practice without any of these writes nothing, so its file has no section.

#include "model/PracticeTables.h"
#include "practice/ByteReader.h"
#include "practice/ByteWriter.h"

namespace korvo {

inline constexpr const char* kChemistrySectionTag = "practica.quimica";

void WriteChemistrySection(ByteWriter& w, const PracticeTables& tables);
void ReadChemistrySection(ByteReader& r, PracticeTables& tables);

} // namespace korvo

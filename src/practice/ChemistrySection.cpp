/*
 * Saves and restores the chemistry data as sparse lists: a count, then records that name their
 * table row by index, so rows without data take no space. The writer and the reader must agree on
 * the order of the fields. The reader updates tables that are already filled and reports trouble
 * through the ByteReader, so after a failure the tables may be partly changed.
 */
#include "practice/ChemistrySection.h"

#include <cmath>
#include <string>

#include "model/Translate.h"

namespace korvo {

namespace {

bool HasData(const CComponentes& s) { return !s.dissociationConstants.empty() || s.solubilityProduct != 0; }

} // namespace

void WriteChemistrySection(ByteWriter& w, const PracticeTables& tables)
{
    // These counts go ahead of the records, so they must use the same tests as the loops below.
    uint32_t substances = 0;
    for (const CComponentes& s : tables.components)
        substances += HasData(s) ? 1 : 0;
    uint32_t reactions = 0;
    for (const CReacciones& x : tables.reactions)
        reactions += x.activationEnergy != 0 ? 1 : 0;
    if (substances == 0 && reactions == 0)
        return;
    w.WriteU32(substances);
    for (size_t i = 0; i < tables.components.size(); ++i) {
        const CComponentes& s = tables.components[i];
        if (!HasData(s))
            continue;
        w.WriteU32(uint32_t(i));
        // The reader refuses more than three constants, so further ones are left out here.
        const size_t n = std::min<size_t>(s.dissociationConstants.size(), 3);
        w.WriteU8(uint8_t(n));
        for (size_t k = 0; k < n; ++k)
            w.WriteF64(s.dissociationConstants[k]);
        w.WriteF64(s.solubilityProduct);
    }
    w.WriteU32(reactions);
    for (size_t i = 0; i < tables.reactions.size(); ++i)
        if (tables.reactions[i].activationEnergy != 0) {
            w.WriteU32(uint32_t(i));
            w.WriteF64(tables.reactions[i].activationEnergy);
        }
}

void ReadChemistrySection(ByteReader& r, PracticeTables& tables)
{
    const uint32_t substances = r.ReadU32();
    for (uint32_t i = 0; i < substances && r.Ok(); ++i) {
        const uint32_t index = r.ReadU32();
        const uint8_t n = r.ReadU8();
        // After a failed read the index is 0, which could pass for a real substance, so Ok() comes
        // first.
        if (!r.Ok())
            return;
        if (index >= tables.components.size()) {
            r.Fail(Arg(KORVO_TR("PracticeFile", "la sustancia %1 no existe."), {std::to_string(index)}));
            return;
        }
        if (n > 3) {
            r.Fail(KORVO_TR("PracticeFile", "una sustancia tiene a lo sumo tres constantes sucesivas."));
            return;
        }
        CComponentes& s = tables.components[index];
        s.dissociationConstants.clear();
        for (uint8_t k = 0; k < n; ++k)
            s.dissociationConstants.push_back(r.ReadF64());
        s.solubilityProduct = r.ReadF64();
    }
    // After a failure above this reads 0, so the loop is skipped.
    const uint32_t reactions = r.ReadU32();
    for (uint32_t i = 0; i < reactions && r.Ok(); ++i) {
        const uint32_t index = r.ReadU32();
        const double energy = r.ReadF64();
        if (!r.Ok())
            return;
        if (index >= tables.reactions.size()) {
            r.Fail(Arg(KORVO_TR("PracticeFile", "la reacción %1 no existe."), {std::to_string(index)}));
            return;
        }
        tables.reactions[index].activationEnergy = energy;
    }
}

} // namespace korvo

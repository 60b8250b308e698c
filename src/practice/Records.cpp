/*
 * Converts each practice record to and from its byte layout, one field at a time. Each reader has
 * a writer that must list the same fields in the same order, because the fields carry no tags; a
 * change on one side needs the same change on the other. Readers do not stop at a failure between
 * fields, so the caller must ask the ByteReader before relying on a record. References are copied
 * as stored, with no lookup.
 */
#include "practice/Records.h"
#include "model/Translate.h"

namespace korvo {

namespace {

// No count is stored: all three slots are present even when a reaction uses fewer.
void ReadTriple(ByteReader& r, std::array<int32_t, 3>& values)
{
    for (int32_t& v : values)
        v = r.ReadI32();
}

void WriteTriple(ByteWriter& w, const std::array<int32_t, 3>& values)
{
    for (int32_t v : values)
        w.WriteI32(v);
}

} // namespace

CReacciones ReadReaction(ByteReader& r)
{
    CReacciones x;
    // A negative first number is a version and the id follows it; otherwise the number is the id
    // itself. A record opening with 7 has id 7, is taken as the old version and has no catalyst
    // fields.
    const int32_t first = r.ReadI32();
    int32_t version = kReactionVersionOld;
    if (first < 0) {
        version = first;
        x.id = r.ReadI32();
    } else {
        x.id = first;
    }
    x.name = r.ReadString();
    x.description = r.ReadString();
    ReadTriple(r, x.reactant);
    ReadTriple(r, x.reactantCoef);
    ReadTriple(r, x.product);
    ReadTriple(r, x.productCoef);
    x.heat = r.ReadF64();
    x.reservedFlag = r.ReadI32();
    x.needsTemperature = r.ReadI32();
    x.minTemperature = r.ReadF64();
    x.unlimited = r.ReadI32();
    x.maxExtent = r.ReadF64();
    x.equilibrium = r.ReadI32();
    x.equilibriumK = r.ReadF64();
    ReadTriple(r, x.reactantPhase);
    ReadTriple(r, x.productPhase);
    // Versions count downwards, so a lower number is a newer layout. Old records leave the
    // catalyst members as CReacciones sets them up.
    if (version < kReactionVersionOld) {
        x.catalyst = r.ReadI32();
        x.catalystExtent = r.ReadF64();
    }
    return x;
}

void WriteReaction(ByteWriter& w, const CReacciones& x)
{
    // This value must be negative and below kReactionVersionOld, or ReadReaction would take it for
    // the id or leave the catalyst fields unread. Records read in the old layout are written back
    // in the current one.
    w.WriteI32(kReactionVersionCurrent);
    w.WriteI32(x.id);
    w.WriteString(x.name);
    w.WriteString(x.description);
    WriteTriple(w, x.reactant);
    WriteTriple(w, x.reactantCoef);
    WriteTriple(w, x.product);
    WriteTriple(w, x.productCoef);
    w.WriteF64(x.heat);
    w.WriteI32(x.reservedFlag);
    w.WriteI32(x.needsTemperature);
    w.WriteF64(x.minTemperature);
    w.WriteI32(x.unlimited);
    w.WriteF64(x.maxExtent);
    w.WriteI32(x.equilibrium);
    w.WriteF64(x.equilibriumK);
    WriteTriple(w, x.reactantPhase);
    WriteTriple(w, x.productPhase);
    w.WriteI32(x.catalyst);
    w.WriteF64(x.catalystExtent);
}

CReactivos ReadReagent(ByteReader& r)
{
    CReactivos x;
    x.name = r.ReadString();
    // The line count is stored ahead of the two flags but the lines start after them, so the count
    // is held until then.
    const uint32_t lines = r.ReadCount(kMinContentRecordBytes, KORVO_TR_NOOP("ByteReader", "líneas de receta"));
    x.liquid = r.ReadI32();
    x.absolute = r.ReadI32();
    x.contents.reserve(lines);
    for (uint32_t i = 0; i < lines && r.Ok(); ++i)
        x.contents.push_back(ReadContent(r));
    return x;
}

void WriteReagent(ByteWriter& w, const CReactivos& x)
{
    w.WriteString(x.name);
    w.WriteU32(uint32_t(x.contents.size()));
    w.WriteI32(x.liquid);
    w.WriteI32(x.absolute);
    for (const CContenido& line : x.contents)
        WriteContent(w, line);
}

CContenido ReadContent(ByteReader& r)
{
    CContenido x;
    x.component = r.ReadI32();
    x.dissolved = r.ReadI32();
    x.moles = r.ReadF64();
    x.mass = r.ReadF64();
    x.volume = r.ReadF64();
    x.anionMoles = r.ReadF64();
    x.cationMoles = r.ReadF64();
    x.name = r.ReadString();
    return x;
}

void WriteContent(ByteWriter& w, const CContenido& x)
{
    w.WriteI32(x.component);
    w.WriteI32(x.dissolved);
    w.WriteF64(x.moles);
    w.WriteF64(x.mass);
    w.WriteF64(x.volume);
    w.WriteF64(x.anionMoles);
    w.WriteF64(x.cationMoles);
    w.WriteString(x.name);
}

CComponentes ReadSubstance(ByteReader& r)
{
    CComponentes x;
    x.id = r.ReadI32();
    x.name = r.ReadString();
    x.formulaRtf = r.ReadString();
    x.formula = r.ReadString();
    x.molarMass = r.ReadF64();
    x.density = r.ReadF64();
    x.specificHeat = r.ReadF64();
    x.colour = r.ReadColour();
    x.roomState = r.ReadI32();
    x.dissociationK = r.ReadF64();
    x.meltingPoint = r.ReadF64();
    x.boilingPoint = r.ReadF64();
    // The ion fields interleave: anion count, cation text, cation count, anion text.
    x.anionCount = r.ReadI32();
    x.cation = r.ReadString();
    x.cationCount = r.ReadI32();
    x.anion = r.ReadString();
    x.cationCharge = r.ReadI32();
    x.anionCharge = r.ReadI32();
    x.solubility1 = r.ReadF64();
    x.solubility2 = r.ReadF64();
    x.solubilityTemp1 = r.ReadF64();
    x.solubilityTemp2 = r.ReadF64();
    // The stored slope and intercept are taken as they are. For templates,
    // ResolveTemplateReferences has the line recomputed later, so a raw parse can write back the
    // same values.
    x.solubilitySlope = r.ReadF64();
    x.solubilityIntercept = r.ReadF64();
    x.texture = r.ReadI32();
    return x;
}

void WriteSubstance(ByteWriter& w, const CComponentes& x)
{
    w.WriteI32(x.id);
    w.WriteString(x.name);
    w.WriteString(x.formulaRtf);
    w.WriteString(x.formula);
    w.WriteF64(x.molarMass);
    w.WriteF64(x.density);
    w.WriteF64(x.specificHeat);
    w.WriteColour(x.colour);
    w.WriteI32(x.roomState);
    w.WriteF64(x.dissociationK);
    w.WriteF64(x.meltingPoint);
    w.WriteF64(x.boilingPoint);
    // Keeps the interleaved order that ReadSubstance expects; grouping the counts or the texts
    // would misplace the fields.
    w.WriteI32(x.anionCount);
    w.WriteString(x.cation);
    w.WriteI32(x.cationCount);
    w.WriteString(x.anion);
    w.WriteI32(x.cationCharge);
    w.WriteI32(x.anionCharge);
    w.WriteF64(x.solubility1);
    w.WriteF64(x.solubility2);
    w.WriteF64(x.solubilityTemp1);
    w.WriteF64(x.solubilityTemp2);
    w.WriteF64(x.solubilitySlope);
    w.WriteF64(x.solubilityIntercept);
    w.WriteI32(x.texture);
}

CIndicadores ReadIndicator(ByteReader& r)
{
    CIndicadores x;
    x.id = r.ReadI32();
    x.name = r.ReadString();
    // In a template this is still a substance identifier, or 0 for an indicator that follows pH.
    x.component = r.ReadI32();
    x.variable = r.ReadString();
    x.lowColour = r.ReadColour();
    x.lowValue = r.ReadF64();
    x.highColour = r.ReadColour();
    x.highValue = r.ReadF64();
    return x;
}

void WriteIndicator(ByteWriter& w, const CIndicadores& x)
{
    w.WriteI32(x.id);
    w.WriteString(x.name);
    w.WriteI32(x.component);
    w.WriteString(x.variable);
    w.WriteColour(x.lowColour);
    w.WriteF64(x.lowValue);
    w.WriteColour(x.highColour);
    w.WriteF64(x.highValue);
}

} // namespace korvo

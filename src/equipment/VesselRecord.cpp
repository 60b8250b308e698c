/*
 * Stores a vessel's interior in a binary record and reads it back. The interior functions handle
 * the recorded volume and the temperature, then hand the liquid, solid and gas to the phase
 * functions in that order. Nothing in the record marks where a field begins, so a reader must take
 * the fields in exactly the order and width its writer used.
 */
#include "equipment/VesselRecord.h"
#include "model/Translate.h"

#include <algorithm>

#include "model/CSeno.h"
#include "practice/ByteReader.h"
#include "practice/ByteWriter.h"
#include "practice/Records.h"

namespace korvo {

void WritePhase(ByteWriter& w, const CFase& phase)
{
    w.WriteI32(phase.state);
    w.WriteU32(phase.colourCache);
    w.WriteF64(phase.volume);
    w.WriteF64(phase.mass);
    w.WriteU32(uint32_t(phase.contents.size()));
    for (auto c = phase.contents.rbegin(); c != phase.contents.rend(); ++c)
        WriteContent(w, *c);
    w.WriteU32(uint32_t(phase.indicatorList.size()));
    for (auto i = phase.indicatorList.rbegin(); i != phase.indicatorList.rend(); ++i)
        w.WriteI32(*i);
}

void ReadPhase(ByteReader& r, CFase& phase)
{
    // A wrong state, or a failure in these first fields, returns before Clear, so the phase keeps
    // what it held. A failure further on leaves it partly filled.
    const int32_t state = r.ReadI32();
    if (r.Ok() && state != phase.state)
        r.Fail(KORVO_TR("VesselRecord", "Estado de fase incorrecto"));
    r.ReadU32();  // colour last painted: the phase is painted afresh
    const double volume = r.ReadF64();
    const double mass = r.ReadF64();
    if (!r.Ok())
        return;
    phase.Clear();
    phase.volume = volume;
    phase.mass = mass;
    // A list A, B, C was written as C, B, A; pushing each to the front gives A, B, C again.
    const uint32_t contents = r.ReadCount(kMinContentRecordBytes, KORVO_TR_NOOP("ByteReader", "contenidos"));
    for (uint32_t i = 0; i < contents && r.Ok(); ++i)
        phase.contents.push_front(ReadContent(r));
    const uint32_t indicators = r.ReadCount(4, KORVO_TR_NOOP("ByteReader", "indicadores"));
    phase.indicatorList.reserve(indicators);
    for (uint32_t i = 0; i < indicators && r.Ok(); ++i)
        phase.indicatorList.push_back(r.ReadI32());
    // Stored from the back of the list to the front.
    std::reverse(phase.indicatorList.begin(), phase.indicatorList.end());
    // The record holds no solvent link, so it is found again once the contents are in place.
    phase.RelinkSolvent();
    phase.colourCache = 0;
    phase.textureCache = 0;
}

void WriteInterior(ByteWriter& w, const CSeno& interior)
{
    w.WriteF64(interior.recordedVolume);
    w.WriteF64(interior.temperature);
    WritePhase(w, interior.liquid);
    WritePhase(w, interior.solid);
    WritePhase(w, interior.gas);
}

void ReadInterior(ByteReader& r, CSeno& interior)
{
    const double recorded = r.ReadF64();
    const double temperature = r.ReadF64();
    if (!r.Ok())
        return;
    interior.recordedVolume = recorded;
    interior.temperature = temperature;
    ReadPhase(r, interior.liquid);
    ReadPhase(r, interior.solid);
    ReadPhase(r, interior.gas);
}

} // namespace korvo

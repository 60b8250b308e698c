/*
 * Advances the bench one simulation step and finds out from the rectangles of the pieces which of
 * them act on each other. A step visits the pieces in bench order: vessels renew their outflow
 * partner and tick, heat sources heat the vessel on or in them, and instruments sample the vessel
 * at their probe point. Effects go straight into the pieces, so one later in the list meets what
 * earlier ones did in the same step. The clock counts timer calls and runs a step once enough have
 * passed, holding still while the bench is busy.
 */
#include "bench/SimulationClock.h"

#include "bench/BenchDocument.h"

#include <algorithm>
#include <vector>

#include "equipment/CRecipiente.h"
#include "equipment/HeatSources.h"
#include "equipment/Instruments.h"

namespace korvo {

namespace {

// Half the height of the bands in which a piece stands on another.
constexpr int kBand = 5;
// How far below a pipette or take-off a vessel may stand.
constexpr int kReachBelow = 100;

// StepHeatSource writes one of these two into the heated vessel's solution at each step; the ice
// bath's is a hundred times the other.
constexpr double kIceBathCondenseRate = 0.01;
constexpr double kHeatSourceCondenseRate = 0.0001;

// Two bands overlap when the edges are less than 10 apart: a vessel bottom at 200 spans 195 to 205
// and meets a source top at 208, which spans 203 to 213. The pieces must also overlap sideways.
CRect BottomBand(const CRect& r) { return {r.left, r.bottom - kBand, r.right, r.bottom + kBand}; }
CRect TopBand(const CRect& r) { return {r.left, r.top - kBand, r.right, r.top + kBand}; }


// What a step changed: whether anything did, and which pieces (when asked).
struct Changes {
    bool any = false;
    std::vector<const CEquipo*>* pieces = nullptr;
    // A piece may be listed twice in one step, for instance a vessel marked by its own tick and
    // again by the source that heats it.
    void Mark(const CEquipo& piece, bool changed)
    {
        if (!changed)
            return;
        any = true;
        if (pieces != nullptr)
            pieces->push_back(&piece);
    }
};

// When several pieces match, the first in bench order wins. `self` is left out because a piece may
// well meet its own test, as a vessel looking for a vessel does.
template <typename Match>
CEquipo* FirstOther(const CBenchList& bench, const CEquipo& self, Match match)
{
    for (const auto& item : bench)
        if (item.get() != &self && match(*item))
            return item.get();
    return nullptr;
}

void StepVessel(const CBenchList& bench, CRecipiente& vessel, const PracticeTables& tables, Changes& changes)
{
    // These pieces look for their partner again at every step, so moving one or its vessel takes
    // effect at the next; with nothing in place the partner becomes null. Other vessels keep the
    // partner they have.
    switch (vessel.typeCode) {
    case code::kPipetaGraduada:
    case code::kPipetaVolumetrica:
    case code::kCodoDestilacion:
        vessel.outflowPartner = FindBelow(bench, vessel);
        break;
    case code::kTuboVidrio:
        vessel.outflowPartner = FindContaining(bench, vessel);
        break;
    default:
        break;
    }
    vessel.animateParticles = 1;
    vessel.solution.heatedThisTick = 0;
    changes.Mark(vessel, vessel.Tick(tables));
    // Liquid again (poured, added, condensed): no longer dry.
    if (vessel.solution.liquid.volume > 0)
        vessel.boiledDry = false;
}

void StepHeatSource(const CBenchList& bench, CFuenteCalor& source, const PracticeTables& tables, Changes& changes)
{
    const bool iceBath = source.typeCode == code::kBanoHielo;
    CRecipiente* target = HeatedVessel(bench, source);
    // A lit source under a vessel shows that it heats it.
    source.SetHeating(target != nullptr && source.power > 0);
    changes.Mark(source, source.AdvanceFlame());
    if (target == nullptr)
        return;
    target->solution.condenseRate = iceBath ? kIceBathCondenseRate : kHeatSourceCondenseRate;
    // Must be noted before ApplyHeat, which can take the last of the liquid. It tells a vessel
    // that dries in this step from one that was empty all along.
    const bool hadLiquid = target->solution.liquid.volume > 0;
    target->solution.ApplyHeat(tables, source.power, source.hottest);
    // Marked without comparing states, so a vessel on a source counts as changed at each step,
    // even at zero power.
    changes.Mark(*target, true);
    // A lit source that boiled the last of the liquid away leaves the vessel dry; it goes
    // on heating a dry vessel until it is turned off or the vessel leaves it.
    if (source.power > 0 && !(target->solution.liquid.volume > 0)) {
        // boiledDry has to be settled before heatedDry reads it. A vessel losing its last 0.5 mL
        // here gets both flags; one that never held liquid gets neither; one already dry keeps
        // boiledDry and has heatedDry set again.
        target->boiledDry |= hadLiquid;
        target->heatedDry |= target->boiledDry;
    }
}

void StepInstrument(const CBenchList& bench, CInstrumento& instrument, const PracticeTables& tables, Changes& changes)
{
    bool changed = instrument.Tick(tables);
    CRecipiente* vessel = FindContaining(bench, instrument);
    // The calorimeter lid is sampled even without a vessel at its probe point, so its Sample call
    // can receive null.
    if (vessel != nullptr || instrument.typeCode == code::kTapaCalorimetro)
        changed |= instrument.Sample(vessel, tables);
    else
        changed |= instrument.NoSample();
    changes.Mark(instrument, changed);
}

} // namespace

CRecipiente* FindAbove(const CBenchList& bench, const CEquipo& source)
{
    const CRect top = TopBand(source.bounds);
    return AsVessel(FirstOther(bench, source, [&](const CEquipo& p) {
        return AsVessel(&p) != nullptr && BottomBand(p.bounds).Intersects(top);
    }));
}

CRecipiente* FindInside(const CBenchList& bench, const CEquipo& source)
{
    // The source's whole rectangle is tested, not a band at its top, so a vessel's bottom may be
    // at any depth inside it.
    return AsVessel(FirstOther(bench, source, [&](const CEquipo& p) {
        return AsVessel(&p) != nullptr && BottomBand(p.bounds).Intersects(source.bounds);
    }));
}

CRecipiente* HeatedVessel(const CBenchList& bench, const CEquipo& source)
{
    return source.typeCode == code::kBanoHielo ? FindInside(bench, source) : FindAbove(bench, source);
}

// Starts from the vessel and is stricter than FindAbove: the vessel's middle must lie over the
// source, and its bottom between kBand above the source's top and the source's bottom. For a
// vessel from 100 to 180 the middle is 140, so a source from 140 to 200 matches and one from 80 to
// 140 does not.
CFuenteCalor* HeatSourceUnder(const CBenchList& bench, const CEquipo& vessel)
{
    if (AsVessel(&vessel) == nullptr)
        return nullptr;
    const CRect& v = vessel.bounds;
    const int middle = (v.left + v.right) / 2;
    return dynamic_cast<CFuenteCalor*>(FirstOther(bench, vessel, [&](const CEquipo& p) {
        const CRect& s = p.bounds;
        return p.GetCategory() == EquipmentCategory::HeatSource && p.typeCode != code::kBanoHielo &&
               dynamic_cast<const CFuenteCalor*>(&p) != nullptr && middle >= s.left && middle < s.right &&
               v.top < s.top && v.bottom >= s.top - kBand && v.bottom <= s.bottom;
    }));
}

CRecipiente* FindBelow(const CBenchList& bench, const CEquipo& piece)
{
    const CRect& b = piece.bounds;
    // With the piece's bottom at 300 the search covers 295 to 400, and a vessel whose top is at
    // 404 is still found because its own band begins at 399.
    const CRect under(b.left, b.bottom - kBand, b.right, b.bottom + kReachBelow);
    return AsVessel(FirstOther(bench, piece, [&](const CEquipo& p) {
        return AsVessel(&p) != nullptr && TopBand(p.bounds).Intersects(under);
    }));
}

CRecipiente* FindContaining(const CBenchList& bench, const CEquipo& piece)
{
    const CPoint probe = piece.ProbePoint();
    return AsVessel(FirstOther(bench, piece,
                               [&](const CEquipo& p) { return AsVessel(&p) != nullptr && p.bounds.PtInRect(probe); }));
}

bool SimulationStep(CBenchList& bench, const PracticeTables& tables, std::vector<const CEquipo*>* changedPieces)
{
    Changes changed;
    // Changed pieces are appended to the caller's vector, which is not cleared here; null means
    // that only the yes or no is wanted.
    changed.pieces = changedPieces;
    for (const auto& item : bench) {
        // The category decides the treatment; a piece whose class does not belong to its
        // category is left alone.
        switch (item->GetCategory()) {
        case EquipmentCategory::Vessel:
            if (auto* vessel = AsVessel(item.get()))
                StepVessel(bench, *vessel, tables, changed);
            break;
        case EquipmentCategory::HeatSource:
            if (auto* source = dynamic_cast<CFuenteCalor*>(item.get()))
                StepHeatSource(bench, *source, tables, changed);
            break;
        case EquipmentCategory::Instrument:
            if (auto* instrument = dynamic_cast<CInstrumento*>(item.get()))
                StepInstrument(bench, *instrument, tables, changed);
            break;
        }
    }
    return changed.any;
}

void SimulationClock::SetTicksPerStep(int ticks)
{
    // Out of range values are pulled to the nearest end: 0 becomes 1 and 9 becomes 5.
    ticksPerStep_ = std::clamp(ticks, 1, 5);
}

template <typename Step>
bool SimulationClock::Advance(bool busy, Step step)
{
    // A busy bench loses the call altogether: the counter stays where it was and the listener is
    // not called.
    if (busy)
        return false;
    bool changed = false;
    ++tickCounter_;
    // Uses >= because the setting can drop in mid-count: with the counter at 3 and the limit
    // lowered from 5 to 2, the next call reaches 4 and still runs the step.
    if (tickCounter_ >= ticksPerStep_) {
        changed = step();
        tickCounter_ = 0;
    }
    // Called on each timer call that is not busy, whether or not a step ran, and after the step
    // when one did.
    if (listener_)
        listener_();
    return changed;
}

bool SimulationClock::OnTimer(CBenchDocument& document, std::vector<const CEquipo*>* changedPieces)
{
    return Advance(document.IsBusy(), [&] { return document.Step(changedPieces); });
}

// Steps a bare list without a document. Both overloads share one tick counter, so calls to either
// bring the next step closer.
bool SimulationClock::OnTimer(CBenchList& bench, const PracticeTables& tables, bool busy,
                              std::vector<const CEquipo*>* changedPieces)
{
    return Advance(busy, [&] { return SimulationStep(bench, tables, changedPieces); });
}

} // namespace korvo

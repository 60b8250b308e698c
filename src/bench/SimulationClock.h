#pragma once
// The simulation clock: what the bench does at each message of its 100 ms timer. Every
// n-th message (n = ticks per step, 1 to 5) runs one simulation step over the bench list;
// every message that the busy flag does not suppress is also announced to whoever listens
// (the main window, where an open titration lets its next drop fall).
//
// A simulation step walks the bench list once from head to tail and treats each piece by
// its category:
//   vessel      - pipettes and the take-off find the vessel below them, the glass tube the
//                 vessel holding its probe point (their outflowPartner); the vessel's
//                 particles may move; its interior's heatedThisTick is cleared; Tick.
//   heat source - AdvanceFlame; the vessel standing on it (inside it, for the ice bath)
//                 gets the source's condensation rate and its power as heat.
//                 A lit source that boils the last liquid away marks the vessel dry
//                 (CRecipiente::boiledDry, heatedDry).
//   instrument  - Tick; then Sample with the vessel containing its probe point, or
//                 NoSample when there is none (the calorimeter lid always samples).
// Because of this order, a vessel nearer the head than its heat source gets the step's
// heat after its own Tick, and one nearer the tail before it.

#include <functional>
#include <vector>

#include "bench/BenchList.h"

namespace korvo {

class CBenchDocument;
class CEquipo;
class CFuenteCalor;
class CRecipiente;
class PracticeTables;

// ---- neighbour rules. Each walks the list from head to tail, skips `piece` itself and
// returns the first match (not owned: a piece of the list), or null. Rectangles meet
// when they share a pixel (right and bottom edges outside).

// The first vessel whose bottom band (its left..right, bottom − 5 .. bottom + 5) meets
// the top band of `source` (left..right, top − 5 .. top + 5): what a heat source heats.
// Only vessels: a thermometer in the band does not take the heat.
CRecipiente* FindAbove(const CBenchList& bench, const CEquipo& source);
// The first vessel whose bottom band meets the whole of `source` (the ice bath's).
CRecipiente* FindInside(const CBenchList& bench, const CEquipo& source);
// The vessel heat source `source` heats (or cools): the one inside it for the ice bath
// (FindInside), else the one standing on it (FindAbove).
CRecipiente* HeatedVessel(const CBenchList& bench, const CEquipo& source);
// The heat source a vessel looks as if it stood on: a burner or hot plate under the
// vessel's middle whose top edge the vessel's lower part overlaps (its top above the
// source's, its bottom from 5 above the source's top down to the source's bottom). A
// vessel moved there stands on it. Null for anything but a vessel, and when there is none.
CFuenteCalor* HeatSourceUnder(const CBenchList& bench, const CEquipo& vessel);
// The first vessel whose top band (its left..right, top − 5 .. top + 5) meets the area
// under `piece` (left..right, bottom − 5 .. bottom + 100).
CRecipiente* FindBelow(const CBenchList& bench, const CEquipo& piece);
// The first vessel whose bounds contain the probe point of `piece`.
CRecipiente* FindContaining(const CBenchList& bench, const CEquipo& piece);

// One simulation step over the whole bench (see above). True when something shown on the
// bench changed and it must be repainted. When `changedPieces` is given, every piece whose
// picture changed is appended to it (a piece may appear more than once); the pointers are
// pieces of the list, not owned.
bool SimulationStep(CBenchList& bench, const PracticeTables& tables,
                    std::vector<const CEquipo*>* changedPieces = nullptr);

class SimulationClock {
public:
    static constexpr int kTimerId = 1;
    static constexpr int kTimerPeriodMs = 100;
    static constexpr int kDefaultTicksPerStep = 3;

    using TickListener = std::function<void()>;

    // Timer messages per simulation step, 1 to 5 (a value outside is brought inside).
    void SetTicksPerStep(int ticks);
    // From the speed control (position 1 to 5): 6 − position timer messages per step.
    void SetSpeed(int sliderPosition) { SetTicksPerStep(6 - sliderPosition); }
    int TicksPerStep() const { return ticksPerStep_; }

    // Timer messages counted towards the next step; 0 after every step and after Reset.
    int TickCounter() const { return tickCounter_; }
    // Back to 0 (the bench does this when it is created; stopping and starting the timer
    // does not).
    void ResetTickCounter() { tickCounter_ = 0; }

    // Called at every timer message that the busy flag does not suppress, after the step
    // of that message (if any). It may run vessel operations (a titration drop) but must
    // not add pieces to or remove them from the bench list.
    void SetTickListener(TickListener listener) { listener_ = std::move(listener); }

    // One message of the bench's timer. With `busy` set nothing happens at all. Otherwise
    // the counter advances, a simulation step runs when it reaches the ticks per step (and
    // the counter starts again), and the listener is told. True when the bench must be
    // repainted; `changedPieces`, when given, receives the pieces to repaint as
    // SimulationStep gives them.
    bool OnTimer(CBenchList& bench, const PracticeTables& tables, bool busy,
                 std::vector<const CEquipo*>* changedPieces = nullptr);
    // The same on the bench document: its busy flag, its Step.
    bool OnTimer(CBenchDocument& document, std::vector<const CEquipo*>* changedPieces = nullptr);

private:
    // The rule of one message, whatever runs the step.
    template <typename Step>
    bool Advance(bool busy, Step step);

    int ticksPerStep_ = kDefaultTicksPerStep;
    int tickCounter_ = 0;
    TickListener listener_;
};

} // namespace korvo

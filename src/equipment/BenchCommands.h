#pragma once
// What a piece's context command needs from outside the piece. Every piece carries out
// its own commands (CEquipo::HandleCommand); for whatever lies beyond itself it asks the
// CommandContext it is given: the practice tables, the other pieces of the bench, adding
// a mounted part, removing a piece, holding the clock, and a person to ask (BenchUi).
//
// The bench document implements CommandContext; the laboratory window implements BenchUi
// with its dialogs. Without a window every question is answered as if it were cancelled,
// so the equipment has no widget of its own.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "equipment/CEquipo.h"

namespace korvo {

class CRecipiente;
class PracticeTables;

// Sets a flag (the busy flag) for its lifetime and puts back what it was.
class BusyGuard {
public:
    explicit BusyGuard(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~BusyGuard() { flag_ = previous_; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    bool& flag_;
    bool previous_;
};

// The questions a command may put to the person at the bench. Every answer may be "no" or
// nothing (cancelled). The vessels given are pieces of the bench, borrowed for the call.
class BenchUi {
public:
    virtual ~BenchUi() = default;

    // "Adicionar Agua": the volume of water to add to `vessel` (mL).
    virtual std::optional<double> AskWater(const CRecipiente& vessel) = 0;
    // "Adicionar reactivo": the reagent (its place in the practice) and the amount (mL of a
    // liquid reagent, g of a solid one).
    struct ReagentChoice {
        int32_t reagent = 0;
        double amount = 0;
    };
    virtual std::optional<ReagentChoice> AskReagent(const CRecipiente& vessel) = 0;
    // "Adicionar indicador": the indicator (its place in the practice).
    virtual std::optional<int32_t> AskIndicator(const CRecipiente& vessel) = 0;
    // A volume to pour (mL), from 1 to `maximum`.
    virtual std::optional<double> AskVolume(double maximum) = 0;
    // The exit side of a new glass tube: 0 right, 1 left.
    virtual int AskExitSide() = 0;
    // A yes/no question; true for yes.
    virtual bool AskYesNo(const std::string& question) = 0;
    // An information message.
    virtual void Tell(const std::string& message) = 0;
    // A passing remark on what the bench is doing, for the status bar (empty: nothing to
    // remark any more). Nothing to answer; without a status bar it is not shown.
    virtual void ShowStatus(const std::string& text) {}
    // "Propiedades" of `vessel`, requested from its context menu.
    virtual void RequestProperties(CRecipiente& vessel) = 0;
    // "Titular": the titration window of `burette` over `receiver`, the vessel below it
    // (null when there is none).
    virtual void OpenTitration(CRecipiente& burette, CRecipiente* receiver) = 0;
    // "Gráfica" of a measuring instrument, or "Gráfica de destilación" of a ball flask with
    // its take-off mounted: the plot window of `piece`.
    virtual void OpenPlot(CEquipo& piece) = 0;
};

// Answers every question as cancelled and shows nothing: the bench without a window.
class NoBenchUi : public BenchUi {
public:
    std::optional<double> AskWater(const CRecipiente&) override { return std::nullopt; }
    std::optional<ReagentChoice> AskReagent(const CRecipiente&) override { return std::nullopt; }
    std::optional<int32_t> AskIndicator(const CRecipiente&) override { return std::nullopt; }
    std::optional<double> AskVolume(double) override { return std::nullopt; }
    int AskExitSide() override { return 0; }
    bool AskYesNo(const std::string&) override { return false; }
    void Tell(const std::string&) override {}
    void RequestProperties(CRecipiente&) override {}
    void OpenTitration(CRecipiente&, CRecipiente*) override {}
    void OpenPlot(CEquipo&) override {}
};

// The bench as a command sees it.
class CommandContext {
public:
    virtual ~CommandContext() = default;

    virtual const PracticeTables& Tables() const = 0;
    // Every piece, head to tail (owned by the bench).
    virtual const BenchList& Pieces() const = 0;
    // Puts `part` at the tail of the bench (drawn in front of its carrier) and returns it,
    // owned by the bench.
    virtual CEquipo* AddPart(std::unique_ptr<CEquipo> part) = 0;
    // Takes `piece` (and the parts mounted on it) off the bench: whoever holds it lets go,
    // then it is destroyed. `piece` must not be used afterwards.
    virtual void RemovePiece(CEquipo& piece) = 0;
    // The busy flag: while a BusyGuard holds it the clock does no simulation work.
    virtual bool& BusyFlag() = 0;
    // The person at the bench.
    virtual BenchUi& Ui() = 0;
};

} // namespace korvo

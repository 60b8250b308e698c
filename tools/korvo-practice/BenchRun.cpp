/*
 * Steps a bench document without a window and turns its vessels into lines of text. RunBench
 * advances the document and, between steps, hands its bench to StepReport, which picks out the
 * vessels and has AppendVessel add the figures of each.
 */
#include "BenchRun.h"

#include <memory>

#include "equipment/CRecipiente.h"
#include "model/NumberText.h"

namespace korvo {

namespace {

// Two decimals and a decimal point, as the program shows numbers.
void AppendFixed(std::string& out, double value) { out += FormatNumber("%.2f", value); }

void AppendVessel(std::string& out, const CRecipiente& vessel, const PracticeTables& tables)
{
    out += vessel.label.empty() ? vessel.GetDisplayName() : vessel.label;
    out += ": ";
    AppendFixed(out, vessel.solution.liquid.volume);
    out += " ml, ";
    AppendFixed(out, vessel.solution.temperature);
    out += " \u00BA" "C, pH ";
    const double pH = vessel.solution.liquid.PH(tables, vessel.solution.temperature);
    if (pH >= 0)
        AppendFixed(out, pH);
    else
        out += "--";
}

} // namespace

std::string StepReport(uint64_t step, const CBenchList& bench, const PracticeTables& tables)
{
    std::string line = "paso " + std::to_string(step) + ":";
    bool first = true;
    for (const auto& piece : bench) {
        const CRecipiente* vessel = AsVessel(piece.get());
        // Pieces that are not vessels leave no trace, so a bench without vessels gives just "paso
        // 5:".
        if (vessel == nullptr)
            continue;
        line += first ? " " : "; ";
        first = false;
        AppendVessel(line, *vessel, tables);
    }
    return line;
}

void RunBench(CBenchDocument& document, uint64_t steps, uint64_t every, const ReportLine& report)
{
    // Both tests are needed: an empty std::function throws when called, and `every` at 0 would
    // divide by zero in the remainder below.
    const bool reporting = every > 0 && report;
    if (reporting)
        report(StepReport(0, document.Bench(), document.Tables()));
    for (uint64_t step = 1; step <= steps; ++step) {
        document.Step();
        // With 10 steps and `every` 4, lines come at steps 0, 4 and 8; step 10 gets none.
        if (reporting && step % every == 0)
            report(StepReport(step, document.Bench(), document.Tables()));
    }
}

} // namespace korvo

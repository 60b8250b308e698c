#pragma once
// The bench run of korvo-practice: a saved bench's simulation steps without a window,
// exactly as the laboratory's clock runs them, with a line of figures every so many steps.

#include <cstdint>
#include <functional>
#include <string>

#include "bench/BenchDocument.h"
#include "model/PracticeTables.h"

namespace korvo {

// The most steps one run takes (about 11.5 days of the laboratory's clock at its fastest);
// anything beyond is taken for a typing mistake rather than a run to wait for.
inline constexpr uint64_t kMaxRunSteps = 10'000'000;

// The report line of step `step` (no line break): "paso N:" and then, for every vessel
// from the head of the bench to its tail, separated by ";",
//     " NAME: V ml, T ºC, pH P"
// NAME being the vessel's label, or its display name when it has none; V the liquid's
// volume, T the temperature and P the liquid's pH, each with two decimals and a decimal
// point whatever the locale, P "--" when the liquid has no pH.
std::string StepReport(uint64_t step, const CBenchList& bench, const PracticeTables& tables);

using ReportLine = std::function<void(const std::string& line)>;

// Runs `steps` simulation steps of `document` (its Step, as the window's clock runs
// them). When `every` is above 0, `report` gets StepReport at step 0 (before the first
// step) and after every `every`-th step.
void RunBench(CBenchDocument& document, uint64_t steps, uint64_t every, const ReportLine& report);

} // namespace korvo

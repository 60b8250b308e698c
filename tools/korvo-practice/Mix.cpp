/*
 * Simulates named reagents together in one open beaker and reports the outcome as Spanish text
 * lines. Each request is first resolved to a reagent of the practice and scaled against its
 * recipe; a failure there returns an error before any step runs. The beaker is then stepped, with
 * its gas removed and tallied after each step, until the step limit or a quiet stretch ends the
 * loop. The lines are read from what remains in the beaker plus the gas tally.
 */
#include "Mix.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "model/CSeno.h"
#include "model/NumberText.h"
#include "model/Translate.h"

namespace korvo {

namespace {

// Steps at most when no count is given; a mixture that has not settled by then is shown
// as it is.
constexpr uint64_t kMostSettlingSteps = 200000;
// Steps in a row without any change that count as settled.
constexpr int kQuietSteps = 20;

// Small magnitudes switch to scientific form so that they do not round away: 0.00002 would be
// 0.0000 with four decimals, but becomes 2.000e-05.
std::string Amount(double value) { return FormatNumber(std::fabs(value) < 0.01 ? "%.3e" : "%.4f", value); }

} // namespace

MixResult RunMix(const PracticeTables& tables, const MixRequest& request)
{
    MixResult result;
    CSeno beaker;
    beaker.temperature = beaker.ambientTemperature = request.temperature;
    beaker.liquid.temperature = request.temperature;
    for (const auto& [name, amount] : request.reagents) {
        int32_t found = -1;
        for (size_t i = 0; i < tables.reagents.size() && found < 0; ++i)
            if (tables.reagents[i].name == name)
                found = int32_t(i);
        if (found < 0) {
            result.error = Arg(KORVO_TR("korvo-practice", "la práctica no tiene el reactivo «%1»."), {name});
            return result;
        }
        const CReactivos& bottle = tables.reagents[size_t(found)];
        // The recipe is the unit of measure: with a recipe volume of 100 ml, a request for 25 ml
        // adds 0.25 of the recipe.
        const double reference = bottle.liquid != 0 ? bottle.RecipeVolume(tables) : bottle.RecipeMass(tables);
        // Written as a negation so that NaN is rejected along with zero and negative sizes, before
        // the division below.
        if (!(reference > 0)) {
            result.error = Arg(KORVO_TR("korvo-practice", "el reactivo «%1» no tiene receta que medir."), {name});
            return result;
        }
        (bottle.liquid != 0 ? beaker.liquid : beaker.solid).AddRecipe(tables, found, amount / reference);
    }

    std::map<int32_t, double> escaped;  // g of each gas that left
    // The masses must be added up before the transfer takes the gas out of the beaker.
    auto vent = [&] {
        for (const CContenido& c : beaker.gas.contents)
            if (c.moles > 0)
                escaped[c.component] += c.mass;
        beaker.gas.TransferFraction(tables, nullptr, 1);
    };
    const uint64_t steps = request.steps.value_or(kMostSettlingSteps);
    int quiet = 0;
    for (uint64_t i = 0; i < steps; ++i) {
        beaker.heatedThisTick = 0;
        // Gas is checked before venting, so a step that leaves gas behind counts as a change even
        // if Step reports none.
        const bool changed = beaker.Step(tables) || beaker.gas.TotalMoles() > 0;
        vent();
        quiet = changed ? 0 : quiet + 1;
        // An explicit step count is run in full, even when the mixture has long been quiet.
        if (!request.steps && quiet >= kQuietSteps)
            break;
    }

    result.lines.push_back("volumen " + FormatNumber("%.2f", beaker.liquid.volume) + " ml");
    result.lines.push_back("temperatura " + FormatNumber("%.2f", beaker.temperature) + " ºC");
    const double pH = beaker.liquid.PH(tables, beaker.temperature);
    result.lines.push_back(pH < 0 ? std::string("pH --") : "pH " + FormatNumber("%.2f", pH));
    const double litres = beaker.liquid.volume * 0.001;
    // Concentrations divide by the volume in litres, so an empty beaker lists no solutes; water
    // and mere traces are left out too.
    for (const CContenido& c : beaker.liquid.contents) {
        const CComponentes* s = tables.Substance(c.component);
        if (!s || c.component == kWater || !(c.moles > 1e-15) || !(litres > 0))
            continue;
        result.lines.push_back("disuelto " + s->formula + " " + Amount(c.moles / litres) + " mol/l");
    }
    for (const CContenido& c : beaker.solid.contents) {
        const CComponentes* s = tables.Substance(c.component);
        if (s && c.moles > 1e-15)
            result.lines.push_back("sólido " + s->formula + " " + Amount(c.mass) + " g");
    }
    for (const auto& [component, grams] : escaped)
        if (const CComponentes* s = tables.Substance(component); s && grams > 0)
            result.lines.push_back("gas " + s->formula + " " + Amount(grams) + " g");
    return result;
}

} // namespace korvo

#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "model/AmountUnit.h"
#include "model/CContenido.h"
#include "model/Equilibrium.h"

namespace korvo {

class PracticeTables;

// Phase states (also the room states of substances).
inline constexpr int32_t kSolid = 0;
inline constexpr int32_t kLiquid = 1;
inline constexpr int32_t kGas = 2;

// The heat capacity an empty phase counts, cal/°C.
inline constexpr double kEmptyHeatCapacity = 31;

// "Solido", "Liquido", "Gaseoso", or the empty text for any other value.
// The Spanish name, marked for translation in the context "CFase".
const char* StateName(int32_t state);

// One row of the properties window. The six texts are stored in this order;
// the window shows volume in its fourth column and state in its fifth.
struct PropertyRow {
    std::string substance;  // "Reactivo"
    std::string moles;      // "Moles"
    std::string mass;       // "Peso"
    std::string state;      // "Estado"
    std::string volume;     // "Volumen"
    std::string phase;      // "Fase"
};

// One phase of a vessel interior: the contents of one state of matter.
// Holds no drawing resources: the vessel that paints a phase keeps those.
class CFase {
public:
    int32_t state = 3;  // kSolid, kLiquid, kGas; 3 until the interior sets it
    // At most one content per substance; new contents go to the front and the
    // order never changes afterwards. Contents live as long as the phase
    // (until Clear), so pointers to them stay valid.
    std::list<CContenido> contents;
    // Positions of indicators of the practice, most recently added first.
    std::vector<int32_t> indicatorList;
    // The water content (component 0) of `contents`, or null. Points into
    // `contents`, which owns it.
    CContenido* solvent = nullptr;
    double volume = 0;  // mL, of the contents that count in this phase
    double mass = 0;    // g, of all contents
    // °C, kept by the vessel interior; the liquid's equilibrium (water's Kw) follows it.
    double temperature = 25;
    Colour colourCache = 0;   // colour last painted
    int32_t textureCache = 0; // texture sum last painted

    CFase() = default;
    explicit CFase(int32_t phaseState) : state(phaseState) {}
    CFase(int32_t phaseState, double celsius) : state(phaseState), temperature(celsius) {}
    CFase(const CFase& other);
    CFase& operator=(const CFase& other);
    CFase(CFase&& other) noexcept;
    CFase& operator=(CFase&& other) noexcept;

    // Empties the phase; `state` stays.
    void Clear();
    CContenido* Find(int32_t component);
    const CContenido* Find(int32_t component) const;
    // Points `solvent` at the water content, if any (after contents were
    // filled from a file).
    void RelinkSolvent();
    // Whether the content's volume counts in this phase's `volume`: its
    // substance is in this phase's state at room temperature, or it is melt in
    // the liquid, or frozen in the solid.
    bool Counts(const PracticeTables& tables, const CContenido& content) const;

    void AddSubstance(const PracticeTables& tables, int32_t component, double amount, AmountUnit unit);
    void RemoveSubstance(const PracticeTables& tables, int32_t component, double amount, AmountUnit unit);
    double MolesOf(int32_t component) const;
    double IonizedMoles(const PracticeTables& tables, int32_t component) const;
    double TotalMoles() const;
    // Dissolved ions in mol/L, as the contents' own dissociation left them.
    double IonConcentration() const;
    // Dissolved ions in mol/L at the acid–base equilibrium (SolveEquilibrium): the
    // conductivity reading.
    double IonConcentration(const PracticeTables& tables, double celsius = kOwnTemperature) const;
    // cal/°C; never 0 (an empty phase counts kEmptyHeatCapacity).
    double HeatCapacity(const PracticeTables& tables) const;
    // cal/°C of what the phase holds: 0 when empty.
    double ContentHeatCapacity(const PracticeTables& tables) const;
    // °C; 1000 when the phase is not a liquid or holds no volume.
    double BoilingTemperature(const PracticeTables& tables) const;
    void Redissociate(const PracticeTables& tables);
    // Moves `fraction` of every content to `target`; with no target the
    // amounts are lost (gas escaping to the air).
    void TransferFraction(const PracticeTables& tables, CFase* target, double fraction);
    // Adds the recipe of reagent `reagent` scaled by `factor`.
    void AddRecipe(const PracticeTables& tables, int32_t reagent, double factor);
    // pH of a liquid phase from the balance of its charges (SolveEquilibrium), or -1 when it
    // has none (not a liquid, or no water).
    double PH(const PracticeTables& tables, double celsius = kOwnTemperature) const;
    // Corrects weak electrolytes for ions that other contents share with
    // them; returns whether one was corrected.
    bool ApplyCommonIon(const PracticeTables& tables);
    void AddIndicator(int32_t indicator);

    int PropertyRowCount(const PracticeTables& tables, bool withIons, double celsius = kOwnTemperature) const;
    // Writes this phase's rows at rows[next], rows[next + 1], ... (growing
    // `rows` when needed) and advances `next`.
    void FillPropertyRows(const PracticeTables& tables, std::vector<PropertyRow>& rows, int& next,
                          bool withIons, double celsius = kOwnTemperature) const;

    // Phase changes between the phases of one interior (and, for
    // CondenseLiquidsInto, another vessel). Each returns whether it moved
    // anything; `temperature` is the interior's.
    bool SolidifyInto(const PracticeTables& tables, CFase& solid, double temperature);
    bool MeltInto(const PracticeTables& tables, CFase& liquid, double temperature);
    // Boils off what `heat` cal can vaporise at the liquid's boiling temperature
    // `temperature` (each mole taking its heat of vaporisation, VaporisationHeat):
    // the liquid that sets that temperature counts 1, the other liquids their mole
    // fraction scaled by TemperatureRatio. Returns the heat left unused (the
    // liquids ran out).
    double EvaporateInto(const PracticeTables& tables, CFase& gas, double temperature, double heat);
    // Condenses at most `rate` mol of each vapour that is more than 1 °C below its
    // boiling point. With `released`, the heat of vaporisation given back is added to
    // it, and, with the interior's heat capacity `capacity`, each vapour condenses no
    // more than its heat can warm the interior to 1 °C below its boiling point.
    bool CondenseInto(const PracticeTables& tables, CFase& liquid, double temperature, double rate,
                      double* released = nullptr, double capacity = 0);
    bool CondenseLiquidsInto(const PracticeTables& tables, CFase& target, double amount);
    bool DissolveInto(const PracticeTables& tables, CFase& liquid, double temperature, double rate);
    bool Crystallise(const PracticeTables& tables, CFase& solid, double temperature);

private:
    // Moves `amount` mol of `content`'s substance to `target`: added there,
    // then removed here.
    void Move(const PracticeTables& tables, CContenido& content, CFase& target, double amount);
    // After `amount` mol of `substance` arrived here out of its room state:
    // marks this phase's content of `component` molten or frozen (`flag`) and
    // counts the volume that the addition left out, the first time only.
    void MarkOutOfRoomState(const CComponentes& substance, int32_t component, int32_t CContenido::*flag,
                            double amount);
    void RemoveFrom(const PracticeTables& tables, CContenido& content, double amount, AmountUnit unit);
    // Once no content that counts is left, the volume is 0; once none at all, the mass.
    void DropResidue(const PracticeTables& tables);
};

} // namespace korvo

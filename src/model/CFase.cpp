/*
 * Keeps the book of one phase: a list of contents, running sums of volume and mass, and a link to
 * its water content, and carries out the moves between phases. Additions go through AddSubstance
 * and removals through RemoveFrom, which update content, sums and ions together; the phase changes
 * pair the two through Move. Volume is summed just for contents that Counts accepts, so a
 * substance that freezes or melts out of its room state needs its flag set after the move.
 * Contents used up stay in the list at 0 moles, which keeps references, loops and the water link
 * valid. Ions are stored per content by Dissociate and need Redissociate once the water has
 * changed, while the pH and the property rows take theirs from SolveEquilibrium.
 */
#include "model/CFase.h"
#include "model/Translate.h"
#include "model/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/Equilibrium.h"
#include "model/Heat.h"
#include "model/PracticeTables.h"

namespace korvo {

// Gives the untranslated key, merely marked for translation, so code that shows it must pass it to
// Translate as FillPropertyRows does. A state outside the three, such as the 3 of a substance not
// yet set, gives an empty text.
const char* StateName(int32_t state)
{
    switch (state) {
    case kSolid:
        return KORVO_TR_NOOP("CFase", "Solido");
    case kLiquid:
        return KORVO_TR_NOOP("CFase", "Liquido");
    case kGas:
        return KORVO_TR_NOOP("CFase", "Gaseoso");
    default:
        return "";
    }
}

// ---- copying keeps the solvent link inside the copy -----------------------

CFase::CFase(const CFase& other)
    : state(other.state),
      contents(other.contents),
      indicatorList(other.indicatorList),
      volume(other.volume),
      mass(other.mass),
      temperature(other.temperature),
      colourCache(other.colourCache),
      textureCache(other.textureCache)
{
    // The initialiser list leaves `solvent` out on purpose: the other phase's pointer leads into
    // its own list, so the link has to be found again among the copied contents.
    RelinkSolvent();
}

CFase& CFase::operator=(const CFase& other)
{
    // Without this test a self-assignment would do a full copy for nothing. The relink comes last
    // because replacing the contents can invalidate the old link.
    if (this != &other) {
        state = other.state;
        contents = other.contents;
        indicatorList = other.indicatorList;
        volume = other.volume;
        mass = other.mass;
        temperature = other.temperature;
        colourCache = other.colourCache;
        textureCache = other.textureCache;
        RelinkSolvent();
    }
    return *this;
}

CFase::CFase(CFase&& other) noexcept
    : state(other.state),
      contents(std::move(other.contents)),
      indicatorList(std::move(other.indicatorList)),
      solvent(other.solvent),
      volume(other.volume),
      mass(other.mass),
      temperature(other.temperature),
      colourCache(other.colourCache),
      textureCache(other.textureCache)
{
    // The water node now belongs to this phase, so the source must drop its pointer to it along
    // with its sums. It is left empty, with its state and temperature unchanged.
    other.Clear();
}

CFase& CFase::operator=(CFase&& other) noexcept
{
    // Here the test is essential: moving a phase into itself would end in Clear and lose its
    // contents.
    if (this != &other) {
        state = other.state;
        contents = std::move(other.contents);  // list nodes move: `solvent` stays valid
        indicatorList = std::move(other.indicatorList);
        solvent = other.solvent;
        volume = other.volume;
        mass = other.mass;
        temperature = other.temperature;
        colourCache = other.colourCache;
        textureCache = other.textureCache;
        other.Clear();
    }
    return *this;
}

// ---- bookkeeping ------------------------------------------------------------

void CFase::Clear()
{
    // State and temperature survive, so an emptied phase can be filled again as the same kind of
    // phase. The link to the water must go with the list it points into.
    contents.clear();
    indicatorList.clear();
    solvent = nullptr;
    volume = 0;
    mass = 0;
    colourCache = 0;
    textureCache = 0;
}

// Returns the first match, which is the sole one as long as contents are added through
// AddSubstance, since that looks here before creating one. Null means the substance was never
// added; one that was used up is still found, with 0 moles.
CContenido* CFase::Find(int32_t component)
{
    for (CContenido& c : contents)
        if (c.component == component)
            return &c;
    return nullptr;
}

const CContenido* CFase::Find(int32_t component) const
{
    for (const CContenido& c : contents)
        if (c.component == component)
            return &c;
    return nullptr;
}

// Must run whenever `contents` is replaced by a copy. Without water the link becomes null, and the
// code that dissociates, dissolves or crystallises then does nothing that needs water.
void CFase::RelinkSolvent()
{
    solvent = Find(kWater);
}

// Decides whether a content's volume is part of the phase's sum. Water in a liquid counts; a salt
// dissolved in it adds mass but no volume, unless it is there as melt. Additions and removals must
// get the same answer for the same matter, or the sum drifts, so the flags may change only
// together with the volume, as in MarkOutOfRoomState.
bool CFase::Counts(const PracticeTables& tables, const CContenido& content) const
{
    const CComponentes* s = tables.Substance(content.component);
    if (!s)
        return false;
    return s->roomState == state || (state == kLiquid && content.molten != 0) ||
           (state == kSolid && content.frozen != 0);
}

void CFase::AddSubstance(const PracticeTables& tables, int32_t component, double amount, AmountUnit unit)
{
    if (!tables.Substance(component))
        return;  // no substance: nothing is created
    CContenido* c = Find(component);
    if (!c) {
        // The new content goes to the front of the list, so water may stand before or after its
        // solutes, and no loop may rely on its place.
        c = &contents.emplace_front();
        c->component = component;
        if (component == kWater)
            solvent = c;
    }
    // The content is updated before it dissociates: when water itself is added, `solvent` is this
    // content and its volume is already the new one. The other contents keep the ions of the old
    // volume until Redissociate runs.
    const CComponentes::MassVolume mv = c->Add(tables, amount, unit);
    if (state == kLiquid && solvent)
        c->Dissociate(tables, solvent->volume);
    if (Counts(tables, *c))
        volume += mv.volume;
    mass += mv.mass;
}

// `content` must belong to this phase. Remove reports the mass and volume of the amount asked for,
// not of what was there, so callers cap the amount first; asking for more would take too much off
// the sums.
void CFase::RemoveFrom(const PracticeTables& tables, CContenido& content, double amount, AmountUnit unit)
{
    const CComponentes::MassVolume mv = content.Remove(tables, amount, unit);
    if (Counts(tables, content))
        volume -= mv.volume;
    if (state == kLiquid && solvent)
        content.Dissociate(tables, solvent->volume);
    mass -= mv.mass;
    if (content.moles <= 0)
        DropResidue(tables);
}

void CFase::DropResidue(const PracticeTables& tables)
{
    // The last of a phase gone leaves the sums at what rounding made of them (-2.4e-14 mL
    // of a boiled-dry beaker): they are 0, as what they add up is.
    bool anyMatter = false;
    // Volume and mass are judged apart: a beaker boiled dry with salt left in it has matter but
    // nothing that counts as volume, so its volume becomes 0 while its mass stays.
    bool anyVolume = false;
    for (const CContenido& c : contents) {
        if (c.moles <= 0)
            continue;
        anyMatter = true;
        anyVolume = anyVolume || Counts(tables, c);
    }
    if (!anyVolume)
        volume = 0;
    if (!anyMatter)
        mass = 0;
}

void CFase::RemoveSubstance(const PracticeTables& tables, int32_t component, double amount, AmountUnit unit)
{
    if (!tables.Substance(component))
        return;
    if (CContenido* c = Find(component))
        RemoveFrom(tables, *c, amount, unit);
}

// An absent substance reads 0, which lets DissolveInto subtract what is already dissolved without
// a special case.
double CFase::MolesOf(int32_t component) const
{
    const CContenido* c = Find(component);
    return c ? c->moles : 0.0;
}

double CFase::IonizedMoles(const PracticeTables& tables, int32_t component) const
{
    const CComponentes* s = tables.Substance(component);
    const CContenido* c = Find(component);
    if (!s || !c)
        return 0;
    // A substance without anions has no ionised amount to count: 0, so a
    // reaction that asks for it does not run.
    if (s->anionCount <= 0)
        return 0;
    // Undoes the multiplication by the anion count in Dissociate: 0.2 mol of an anion that occurs
    // twice in the formula means 0.1 mol of substance ionised.
    return c->anionMoles / s->anionCount;
}

double CFase::TotalMoles() const
{
    double sum = 0;
    for (const CContenido& c : contents)
        sum += c.moles;
    return sum;
}

// Uses the stored ions, so it is as recent as the last Dissociate or ApplyCommonIon. With 0.01 mol
// of each ion in 100 mL it gives 0.02 / 0.1 = 0.2 mol/L.
double CFase::IonConcentration() const
{
    // A phase without volume has no concentration: reads 0.
    if (volume <= 0)
        return 0;
    double ions = 0;
    for (const CContenido& c : contents)
        ions += c.anionMoles + c.cationMoles;
    return ions / (volume * 0.001);
}

// Same sum over the same volume, but with ions solved afresh for the given temperature; the
// amounts stored in the contents are neither read here nor changed.
double CFase::IonConcentration(const PracticeTables& tables, double celsius) const
{
    if (volume <= 0)
        return 0;
    double ions = 0;
    for (const IonAmounts& i : SolveEquilibrium(*this, tables, nullptr, true, celsius).ions)
        ions += i.anion + i.cation;
    return ions / (volume * 0.001);
}

double CFase::HeatCapacity(const PracticeTables& tables) const
{
    const double sum = ContentHeatCapacity(tables);
    // An empty phase still counts 31 cal/°C, which keeps divisions finite.
    return sum > 0 ? sum : kEmptyHeatCapacity;
}

// Adds up the contents alone, so 0 tells a caller that the phase is empty, where HeatCapacity
// would put its substitute value.
double CFase::ContentHeatCapacity(const PracticeTables& tables) const
{
    double sum = 0;
    for (const CContenido& c : contents) {
        const CComponentes* s = tables.Substance(c.component);
        // Amounts at or below 0 are not matter: they neither add nor subtract
        // heat capacity (a negative sum would make heating cool).
        if (!s || c.moles <= 0)
            continue;
        // With a specific heat of 0.5 and a molar mass of 60, 2 mol add 60 cal/°C. Such a content
        // adds nothing while Counts rejects it, whereas one with no specific heat given adds its
        // full mass either way.
        if (s->specificHeat != 0)
            sum += s->specificHeat * s->molarMass * (Counts(tables, c) ? c.moles : 0.0);
        else
            sum += s->molarMass * c.moles;  // mass counted at 1 cal/(g·°C)
    }
    return sum;
}

double CFase::BoilingTemperature(const PracticeTables& tables) const
{
    // 1000 stands for "does not boil": it lies above the temperatures at which these liquids boil,
    // and the search for the lowest boiling point starts from it too.
    if (state != kLiquid || volume <= 0)
        return 1000;
    double b = 1000;
    double solids = 0;
    for (const CContenido& c : contents) {
        const CComponentes* s = tables.Substance(c.component);
        if (!s || c.moles <= 0)
            continue;
        if (s->roomState == kLiquid)
            b = std::min(b, s->boilingPoint);
        else if (s->roomState == kSolid)
            solids += c.moles * SoluteParticles(*s);  // a salt raises it by each of its ions
    }
    if (solvent) {
        const CComponentes* w = tables.Substance(solvent->component);
        // Boiling-point elevation, 0.512 °C·kg/mol times the particles of the
        // solutes, with the solvent's mass in grams; no elevation without
        // solvent mass to divide by.
        if (w && b == w->boilingPoint && solvent->mass > 0) {
            // The factor is 0.512 times 1000, for grams instead of kilograms. With 0.1 mol of a
            // solute that counts as 2 particles in 100 g of water, the rise is 512 * 0.2 / 100 =
            // 1.024 °C. It applies just when water is the lowest-boiling liquid present; the exact
            // comparison above holds because `b` was taken from that same field.
            const double elevated = b + 512 * solids / solvent->mass;
            if (std::isfinite(elevated))  // a vanishing solvent must not give infinity
                b = elevated;
        }
    }
    return b;
}

// Needed after a batch of additions, since solutes added before the water were dissociated in less
// water or in none. It also overwrites what ApplyCommonIon stored, so that correction has to come
// afterwards.
void CFase::Redissociate(const PracticeTables& tables)
{
    if (state != kLiquid || !solvent)
        return;
    const double v = solvent->volume;
    for (CContenido& c : contents)
        if (c.moles > 0)
            c.Dissociate(tables, v);
}

void CFase::TransferFraction(const PracticeTables& tables, CFase* target, double fraction)
{
    // Pouring a phase into itself would add and remove in the very list being walked.
    if (target == this)
        return;
    for (CContenido& c : contents) {
        const CComponentes* s = tables.Substance(c.component);
        // A content below zero has nothing to give; moving a negative
        // amount would create matter in the target.
        if (!s || c.moles < 0)
            continue;
        // A fraction of 0.25 takes 0.5 mol from 2 mol. A null target makes this a plain disposal:
        // the amount is removed and goes nowhere.
        const double x = fraction * c.moles;
        if (target) {
            target->AddSubstance(tables, c.component, x, AmountUnit::Moles);
            if (c.molten != 0)
                target->MarkOutOfRoomState(*s, c.component, &CContenido::molten, x);
            // Frozen liquid (ice in a solid phase) travels the same way: without
            // this the source would give up its volume and the target never
            // count it, and the solid's volume would shrink with every pour.
            if (c.frozen != 0)
                target->MarkOutOfRoomState(*s, c.component, &CContenido::frozen, x);
        }
        // Comes after the marking, and takes the volume off here by the source's own flags, so
        // both phases count the same volume for melt or ice.
        RemoveFrom(tables, c, x, AmountUnit::Moles);
    }
    if (target)
        target->Redissociate(tables);
}

// Adds `factor` times the moles of each recipe line; an unknown reagent position adds nothing. The
// final Redissociate matters because the water may be a later line than the solutes.
void CFase::AddRecipe(const PracticeTables& tables, int32_t reagent, double factor)
{
    if (reagent < 0 || reagent >= int32_t(tables.reagents.size()))
        return;
    for (const CContenido& line : tables.reagents[size_t(reagent)].contents)
        AddSubstance(tables, line.component, factor * line.moles, AmountUnit::Moles);
    Redissociate(tables);
}

double CFase::PH(const PracticeTables& tables, double celsius) const
{
    return SolveEquilibrium(*this, tables, nullptr, false, celsius).pH;
}

// Pushes back the dissociation of each weak electrolyte whose ion is also supplied by other
// contents. It starts from the ions already stored, so Dissociate must have run, and returns
// whether anything changed.
bool CFase::ApplyCommonIon(const PracticeTables& tables)
{
    const double litres = volume * 0.001;
    // A phase without volume has no concentrations to correct.
    if (litres <= 0)
        return false;
    bool corrected = false;
    for (CContenido& c : contents) {
        const CComponentes* s = tables.Substance(c.component);
        // Amounts at or below 0 carry no ions (see Dissociate).
        if (!s || c.moles <= 0 || !(s->dissociationK > 0))
            continue;
        const double k = s->dissociationK;
        // For an acid the shared ion is its anion, as with a salt of that acid; for the others it
        // is the cation.
        const std::string& common = s->cation == "H+" ? s->anion : s->cation;
        double b = 0;
        for (const CContenido& other : contents)
            if (&other != &c)
                b += other.IonMoles(tables, common);
        if (b > 0) {
            const double a = c.IonMoles(tables, common);
            // The dissociated share is k / (k + concentration of the shared ion). With k = 1e-5,
            // 0.1 mol in 1 L and a + b = 0.1 mol, it is about 1e-4, so x is about 1e-5 mol. The
            // result is written at once, so contents later in the list already see it.
            const double x = c.moles * k / (k + (a + b) / litres);
            c.anionMoles = x;
            c.cationMoles = x;
            corrected = true;
        }
    }
    return corrected;
}

void CFase::AddIndicator(int32_t indicator)
{
    // The latest indicator comes first. Adding the same one twice lists it twice.
    indicatorList.insert(indicatorList.begin(), indicator);
}

// ---- properties -------------------------------------------------------------

namespace {

// Values under 0.01, including 0 and negatives, take the exponent form, as two decimals would show
// 0.004 as zero.
std::string FormatAmount(double value) { return FormatNumberForReading(value < 0.01 ? "%.2e" : "%.2f", value); }

std::string FormatExponent(double value) { return FormatNumberForReading("%.2e", value); }

} // namespace

// Must count exactly the rows that FillPropertyRows writes: the conditions for skipping a content
// and for showing an ion are the same in both, and a change to one belongs in the other.
int CFase::PropertyRowCount(const PracticeTables& tables, bool withIons, double celsius) const
{
    int rows = 0;
    const EquilibriumState equilibrium = SolveEquilibrium(*this, tables, nullptr, withIons, celsius);
    std::size_t index = 0;
    for (const CContenido& c : contents) {
        const IonAmounts ions = withIons && index < equilibrium.ions.size() ? equilibrium.ions[index] : IonAmounts{};
        // Advances before the skip below, because the ions are matched to the contents by
        // position, including contents that get no row.
        ++index;
        if (!tables.Substance(c.component) || c.moles == 0)
            continue;
        ++rows;
        if (withIons) {
            if (ions.cation > 0)
                ++rows;
            if (ions.anion > 0)
                ++rows;
        }
    }
    return rows;
}

// Writes from position `next` on and leaves it just after the last row, so several phases can fill
// one table in turn. Existing rows are reused and the table grows only when it runs out.
void CFase::FillPropertyRows(const PracticeTables& tables, std::vector<PropertyRow>& rows, int& next,
                             bool withIons, double celsius) const
{
    auto slot = [&]() -> PropertyRow& {
        if (next < 0)
            next = 0;
        // Growing can move the rows in memory, so a reference from an earlier call must not be
        // used after the next one. The substance's row is therefore finished before its ion rows
        // are asked for.
        if (size_t(next) >= rows.size())
            rows.resize(size_t(next) + 1);
        return rows[size_t(next++)];
    };
    // The ions shown are those of the acid–base equilibrium.
    const EquilibriumState equilibrium = SolveEquilibrium(*this, tables, nullptr, withIons, celsius);
    std::size_t index = 0;
    for (const CContenido& c : contents) {
        const IonAmounts ions = withIons && index < equilibrium.ions.size() ? equilibrium.ions[index] : IonAmounts{};
        ++index;
        const CComponentes* s = tables.Substance(c.component);
        if (!s || c.moles == 0)
            continue;
        // The state shown is the substance's own within this phase, while the phase column names
        // the phase: a salt in water reads as dissolved in a liquid phase, and ice as solid in a
        // solid one.
        PropertyRow& row = slot();
        row.substance = s->formula;
        if (s->roomState == state)
            row.state = Translate("CFase", StateName(state));
        else if (state == kGas)
            row.state = KORVO_TR("CFase", "Gaseoso");
        else if (c.molten != 0)
            row.state = KORVO_TR("CFase", "Liquido");
        else if (c.frozen != 0)
            row.state = KORVO_TR("CFase", "Solido");
        else
            row.state = KORVO_TR("CFase", "Disolución");
        row.moles = FormatAmount(c.moles);
        row.mass = FormatAmount(c.mass);
        if (state == kLiquid && (s->roomState == kLiquid || c.molten != 0))
            row.volume = FormatAmount(c.volume);
        else
            row.volume.clear();
        row.phase = Translate("CFase", StateName(state));
        if (withIons) {
            auto ionRow = [&](const std::string& ion, double amount) {
                PropertyRow& r = slot();
                r.substance = ion;
                r.moles = FormatExponent(amount);
                r.mass = "-";
                r.state = KORVO_TR("CFase", "En solución");
                r.volume = "-";
                // Cleared because a reused row may still hold the text of an earlier filling.
                r.phase.clear();
            };
            if (ions.cation > 0)
                ionRow(s->cation, ions.cation);
            if (ions.anion > 0)
                ionRow(s->anion, ions.anion);
        }
    }
}

// ---- phase changes ------------------------------------------------------------

void CFase::Move(const PracticeTables& tables, CContenido& content, CFase& target, double amount)
{
    // Moles and mass pass over unchanged, but each phase counts volume by its own rule: evaporated
    // water leaves the liquid's volume and adds none to the gas. The target must be another phase,
    // and the caller caps the amount and sets any flag afterwards.
    target.AddSubstance(tables, content.component, amount, AmountUnit::Moles);
    RemoveFrom(tables, content, amount, AmountUnit::Moles);
}

void CFase::MarkOutOfRoomState(const CComponentes& substance, int32_t component, int32_t CContenido::*flag,
                               double amount)
{
    CContenido* c = Find(component);
    // Once the flag is set, Counts accepts the content and AddSubstance adds the volume itself;
    // adding it here again would count it twice. So this runs after the addition, and only the
    // first portion is made up for.
    if (c && c->*flag == 0) {
        // The addition of `amount` did not count its volume here.
        c->*flag = 1;
        volume += substance.MassAndVolume(amount).volume;
    }
}

bool CFase::SolidifyInto(const PracticeTables& tables, CFase& solid, double temperature)
{
    bool moved = false;
    for (CContenido& c : contents) {
        const CComponentes* s = tables.Substance(c.component);
        // A dissolved solid is far below its melting point and would otherwise "freeze" out of the
        // water at once; leaving the solution is up to Crystallise.
        if (!s || !(s->meltingPoint > temperature) || c.moles <= 0 || c.dissolved != 0)
            continue;
        // At most 0.1 mol of each substance per call, so a change of state takes several calls:
        // 0.25 mol go as 0.1, 0.1 and 0.05.
        const double a = std::min(c.moles, 0.1);
        Move(tables, c, solid, a);
        if (s->roomState == kLiquid)
            solid.MarkOutOfRoomState(*s, c.component, &CContenido::frozen, a);
        moved = true;
    }
    return moved;
}

bool CFase::MeltInto(const PracticeTables& tables, CFase& liquid, double temperature)
{
    bool moved = false;
    for (CContenido& c : contents) {
        const CComponentes* s = tables.Substance(c.component);
        // At exactly the melting point a substance melts and does not solidify, since SolidifyInto
        // asks for a strictly higher melting point. This keeps matter from going back and forth
        // between the two.
        if (!s || !(s->meltingPoint <= temperature) || c.moles <= 0)
            continue;
        const double a = std::min(c.moles, 0.1);
        Move(tables, c, liquid, a);
        if (s->roomState == kSolid)
            liquid.MarkOutOfRoomState(*s, c.component, &CContenido::molten, a);
        moved = true;
    }
    return moved;
}

// Spends `heat` on vaporisation and returns what is left of it, which is all of it when no content
// can evaporate.
double CFase::EvaporateInto(const PracticeTables& tables, CFase& gas, double temperature, double heat)
{
    if (!(heat > 0))
        return 0;
    // Which liquids leave, and in what proportion: the one whose boiling point the
    // liquid is at counts 1, the others their mole fraction scaled by the ratio of
    // absolute temperatures. The heat decides how much leaves in all: each mole
    // takes its heat of vaporisation.
    const double n = TotalMoles();
    // The shares are fixed for all liquids before the first Move, because moving one changes the
    // amounts that the others' proportions rest on. The pointers stay good since Move does not
    // erase contents.
    struct Share {
        CContenido* content;
        double weight;
        double latent;
    };
    std::vector<Share> shares;
    double heatPerUnit = 0;  // cal for one unit of weight
    for (CContenido& c : contents) {
        const CComponentes* s = tables.Substance(c.component);
        if (!s || s->roomState != kLiquid || c.moles <= 0)
            continue;
        // Off its boiling point, a liquid that is a quarter of the moles, at 26.4 °C and boiling
        // at 101.4 °C, weighs 300 / 375 * 0.25 = 0.2.
        const double weight =
            s->boilingPoint == temperature ? 1.0 : (n > 0 ? s->TemperatureRatio(temperature) * c.moles / n : 0.0);
        const double latent = VaporisationHeat(tables, c.component);
        if (!(weight > 0) || !(latent > 0))
            continue;
        shares.push_back({&c, weight, latent});
        heatPerUnit += weight * latent;
    }
    if (!(heatPerUnit > 0))
        return heat;
    // With weights 1 and 0.5 and heats of 10000 and 8000 cal/mol, one unit costs 14000 cal. 1400
    // cal then buy 0.1 units: 0.1 mol of the first and 0.05 mol of the second.
    const double units = heat / heatPerUnit;
    double used = 0;
    for (const Share& share : shares) {
        // Never more than is there: the gas must not receive matter that the liquid did
        // not hold.
        const double a = std::min(units * share.weight, share.content->moles);
        if (!(a > 0))
            continue;
        used += a * share.latent;
        Move(tables, *share.content, gas, a);
    }
    // Heat is left over when a liquid ran out before using its share; it is not spread over the
    // others here. The lower bound of 0 absorbs rounding.
    return std::max(0.0, heat - used);
}

bool CFase::CondenseInto(const PracticeTables& tables, CFase& liquid, double temperature, double rate,
                         double* released, double capacity)
{
    bool moved = false;
    for (CContenido& c : contents) {
        const CComponentes* s = tables.Substance(c.component);
        // Condensing starts a full degree below the boiling point: a vapour that boils at 100 °C
        // turns back below 99 °C.
        if (!s || c.moles <= 0 || !(temperature + 1 < s->boilingPoint))
            continue;
        double a = std::min(c.moles, rate);
        const double latent = VaporisationHeat(tables, c.component);
        if (released && capacity > 0 && latent > 0) {
            // What condenses gives up its heat of vaporisation, which warms the interior;
            // never past the point where this vapour stops condensing: a vapour cooled
            // slowly keeps its vessel near its dew point as it turns back to liquid.
            const double room = (s->boilingPoint - 1 - temperature) * capacity / latent;
            // For a boiling point of 100 °C at 95 °C, a capacity of 50 cal/°C and 10000 cal/mol,
            // the limit is 4 * 50 / 10000 = 0.02 mol. That releases 200 cal and brings the
            // temperature to 99 °C.
            a = std::min(a, room);
        }
        if (!(a > 0))
            continue;
        Move(tables, c, liquid, a);
        if (released && capacity > 0 && latent > 0) {
            *released += a * latent;
            // Only the local copy warms, so the next vapours are judged at the new temperature.
            // The caller learns of the heat through `released`, which is added to and must hold a
            // start value.
            temperature += a * latent / capacity;
        }
        moved = true;
    }
    return moved;
}

// Takes up to `amount` moles of each room-temperature liquid whatever the temperature, and
// accounts for no heat.
bool CFase::CondenseLiquidsInto(const PracticeTables& tables, CFase& target, double amount)
{
    if (&target == this)
        return false;
    bool moved = false;
    for (CContenido& c : contents) {
        const CComponentes* s = tables.Substance(c.component);
        if (!s || s->roomState != kLiquid || c.moles <= 0)
            continue;
        const double a = std::min(c.moles, amount);
        if (!(a > 0))
            continue;
        Move(tables, c, target, a);
        moved = true;
    }
    return moved;
}

bool CFase::DissolveInto(const PracticeTables& tables, CFase& liquid, double temperature, double rate)
{
    // A rate of 0 asks for the default step of 0.002 mol per substance and call, not for no
    // dissolving.
    if (rate == 0)
        rate = 0.002;
    const double water = liquid.solvent ? liquid.solvent->volume : 0.0;
    bool moved = false;
    for (CContenido& c : contents) {
        const CComponentes* s = tables.Substance(c.component);
        // A salt with a solubility product dissolves as the equilibrium says (SettleSalts).
        if (!s || c.moles <= 0 || s->solubilityProduct > 0)
            continue;
        // Each substance has its own limit, whatever else is dissolved. If the water holds 0.5 mol
        // and has 0.4985, there is room for 0.0015 mol, less than the default step, so just that
        // moves. Without water the limit is 0 and nothing dissolves.
        double room = s->SolubleMoles(water, temperature) - liquid.MolesOf(c.component);
        room = std::min(room, c.moles);
        if (!(room > 0))
            continue;
        const double a = std::min(room, rate);
        Move(tables, c, liquid, a);
        if (s->roomState == kSolid)
            if (CContenido* d = liquid.Find(c.component))
                d->dissolved = 1;
        moved = true;
    }
    if (volume <= 0)
        volume = 0;
    return moved;
}

bool CFase::Crystallise(const PracticeTables& tables, CFase& solid, double temperature)
{
    bool moved = false;
    // Water that boiled away keeps its content and link with volume 0, so the limit falls to 0 and
    // the solutes still come out.
    if (solvent) {
        for (CContenido& c : contents) {
            const CComponentes* s = tables.Substance(c.component);
            if (!s || s->roomState != kSolid || c.moles <= 0 || s->solubilityProduct > 0)
                continue;
            // MolesOf this substance in this phase is this content's amount.
            const double excess = s->SolubleMoles(solvent->volume, temperature) - c.moles;
            // Negative means over the limit: with room for 0.5 mol and 0.5004 present, 0.0004 mol
            // crystallise. Larger excesses leave by 0.001 mol per call.
            if (excess < 0) {
                Move(tables, c, solid, std::min(-excess, 0.001));
                moved = true;
            }
        }
    }
    // Melt solidifies by temperature rather than solubility, so this pass also runs in a liquid
    // without water.
    for (CContenido& c : contents) {
        const CComponentes* s = tables.Substance(c.component);
        if (!s || c.molten == 0 || !(s->meltingPoint > temperature) || c.moles <= 0)
            continue;
        Move(tables, c, solid, std::min(c.moles, 0.1));
        moved = true;
    }
    return moved;
}

} // namespace korvo

// What the liquid's equilibrium moves between the phases of an interior: salts that settle
// out or dissolve again, and gases that leave the liquid or return to it.
#include <algorithm>
#include <cmath>

#include "model/CSeno.h"
#include "model/Equilibrium.h"
#include "model/PracticeTables.h"

namespace korvo {

namespace {

// Amounts below this (mol) are rounding, not matter worth moving.
constexpr double kNegligible = 1e-15;
// Share of its dissolved gas that an open vessel loses to the air per step when the
// liquid is not oversaturated (the air holds next to none of it).
constexpr double kOpenDegassing = 0.02;
// Most of a salt that dissolves again per step, mol: a tenth of what DissolveInto lets a
// soluble solid give, so that marble chips in acid last a while.
constexpr double kDissolvedPerStep = 0.0002;

void MoveBetween(const PracticeTables& tables, CFase& from, CFase& to, int32_t component, double moles)
{
    to.AddSubstance(tables, component, moles, AmountUnit::Moles);
    from.RemoveSubstance(tables, component, moles, AmountUnit::Moles);
}

bool Strong(const CComponentes& s) { return s.dissociationK == -1 || s.solubilityProduct > 0; }

// The substance made of `cation` and `anion`, fully dissociated and not itself a salt
// that barely dissolves: what is left in solution when a salt settles out of two others.
int32_t Partner(const PracticeTables& tables, const std::string& cation, const std::string& anion)
{
    for (int32_t i = 0; i < tables.SubstanceCount(); ++i) {
        const CComponentes& s = tables.components[size_t(i)];
        if (s.cation == cation && s.anion == anion && s.dissociationK == -1 && s.solubilityProduct <= 0 &&
            s.cationCount > 0 && s.anionCount > 0)
            return i;
    }
    return -1;
}

// Settles `amount` mol of salt `salt` out of the liquid: first what the liquid holds of the
// salt itself, then by exchange of two dissolved electrolytes, one giving the cation and one
// the anion, whose other ions stay dissolved as their own substance (silver nitrate and
// sodium chloride leave silver chloride and sodium nitrate). Returns the amount settled.
double SettleOut(const PracticeTables& tables, CFase& liquid, CFase& solid, int32_t salt, double amount)
{
    const CComponentes& s = tables.components[size_t(salt)];
    double settled = 0;
    if (const CContenido* own = liquid.Find(salt); own && own->moles > 0) {
        const double a = std::min(own->moles, amount);
        MoveBetween(tables, liquid, solid, salt, a);
        settled += a;
    }
    for (int guard = 0; guard < 16 && amount - settled > kNegligible; ++guard) {
        const double wanted = amount - settled;
        bool exchanged = false;
        for (const CContenido& a : liquid.contents) {
            const CComponentes* ca = tables.Substance(a.component);
            if (!ca || a.component == salt || !(a.moles > 0) || ca->cation != s.cation || !Strong(*ca) ||
                ca->cationCount <= 0 || ca->anionCount <= 0)
                continue;
            for (const CContenido& b : liquid.contents) {
                const CComponentes* cb = tables.Substance(b.component);
                if (!cb || b.component == salt || &b == &a || !(b.moles > 0) || cb->anion != s.anion ||
                    !Strong(*cb) || cb->cationCount <= 0 || cb->anionCount <= 0)
                    continue;
                const int32_t partner = Partner(tables, cb->cation, ca->anion);
                if (partner < 0)
                    continue;
                const CComponentes& cp = tables.components[size_t(partner)];
                // Salt that this pair can give: bounded by both sources.
                const double k = std::min({wanted, a.moles * ca->cationCount / s.cationCount,
                                           b.moles * cb->anionCount / s.anionCount});
                if (!(k > kNegligible))
                    continue;
                const double fromA = k * s.cationCount / ca->cationCount;
                const double fromB = k * s.anionCount / cb->anionCount;
                const double partnerMoles = fromB * cb->cationCount / cp.cationCount;
                const int32_t ia = a.component, ib = b.component;
                liquid.RemoveSubstance(tables, ia, fromA, AmountUnit::Moles);
                liquid.RemoveSubstance(tables, ib, fromB, AmountUnit::Moles);
                liquid.AddSubstance(tables, partner, partnerMoles, AmountUnit::Moles);
                solid.AddSubstance(tables, salt, k, AmountUnit::Moles);
                settled += k;
                exchanged = true;
                break;
            }
            if (exchanged)
                break;
        }
        if (!exchanged)
            break;
    }
    return settled;
}

} // namespace

bool CSeno::SettleSalts(const PracticeTables& tables)
{
    liquid.temperature = temperature;
    if (!liquid.solvent || !(liquid.solvent->volume > 0))
        return false;
    bool moved = false;
    for (const SolidAmount& s : EquilibriumSolids(liquid, tables, &solid)) {
        const double have = std::max(0.0, solid.MolesOf(s.component));
        const double delta = s.moles - have;
        if (std::fabs(delta) <= kNegligible + 1e-12 * std::max(s.moles, have))
            continue;
        if (delta > 0) {
            moved |= SettleOut(tables, liquid, solid, s.component, delta) > 0;
        } else {
            // Dissolving takes time, at the laboratory's pace for any solid.
            MoveBetween(tables, solid, liquid, s.component, std::min(-delta, kDissolvedPerStep));
            if (CContenido* d = liquid.Find(s.component))
                d->dissolved = 1;
            moved = true;
        }
    }
    return moved;
}

bool CSeno::ExchangeGases(const PracticeTables& tables)
{
    if (!liquid.solvent || !(liquid.solvent->volume > 0))
        return false;
    const double water = liquid.solvent->volume;
    bool moved = false;
    for (CContenido& c : liquid.contents) {
        const CComponentes* s = tables.Substance(c.component);
        // Gases that ionise in water (hydrogen chloride, ammonia) stay in it as their ions.
        double k[3];
        if (!s || s->roomState != kGas || c.component == kOxygen || s->dissociationK != 0 ||
            StepConstants(*s, k) > 0)
            continue;
        const double limit = s->Soluble() ? std::max(0.0, s->SolubleMoles(water, temperature)) : 0.0;
        const double dissolved = std::max(0.0, c.moles);
        double out = 0;
        if (dissolved > limit)
            out = dissolved - limit;
        else if (closedToAir == 0)
            out = dissolved * kOpenDegassing;
        if (out > kNegligible) {
            MoveBetween(tables, liquid, gas, c.component, std::min(out, dissolved));
            moved = true;
        } else if (closedToAir != 0 && dissolved < limit) {
            const double back = std::min(limit - dissolved, gas.MolesOf(c.component));
            if (back > kNegligible) {
                MoveBetween(tables, gas, liquid, c.component, back);
                moved = true;
            }
        }
    }
    return moved;
}

} // namespace korvo

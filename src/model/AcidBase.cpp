#include "model/AcidBase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "model/CFase.h"
#include "model/PracticeTables.h"

namespace korvo {

namespace {

constexpr int kMaxGroups = 16;
constexpr double kLowestPH = -3;
constexpr double kHighestPH = 17;
constexpr double kPrecision = 1e-10;  // in pH

// Weak acids that share an anion, or weak bases that share a cation.
struct Group {
    const std::string* ion = nullptr;
    double k = 0;        // Ka or Kb
    int charge = 1;      // of the shared ion
    double total = 0;    // mol/L of the shared ion, free or bound
};

int Charge(int32_t charge) { return charge != 0 ? std::abs(charge) : 1; }

Group* FindGroup(Group* groups, int count, const std::string& ion)
{
    for (int i = 0; i < count; ++i)
        if (*groups[i].ion == ion)
            return &groups[i];
    return nullptr;
}

bool IsStrong(const CComponentes& s) { return s.dissociationK == -1; }
bool IsWeakAcid(const CComponentes& s)
{
    return s.dissociationK > 0 && s.cation == "H+" && !s.anion.empty() && s.anion != "OH-";
}
bool IsWeakBase(const CComponentes& s)
{
    return s.dissociationK > 0 && s.anion == "OH-" && !s.cation.empty() && s.cation != "H+";
}
// The contents whose ions count: not water (its own ions are Kw's), not a substance with a
// constant that is neither -1 nor positive (taken as not dissociated).
const CComponentes* Electrolyte(const PracticeTables& tables, const CContenido& c)
{
    const CComponentes* s = tables.Substance(c.component);
    if (s == nullptr || c.component == kWater || !(c.moles > 0))
        return nullptr;
    return IsStrong(*s) || s->dissociationK > 0 ? s : nullptr;
}

} // namespace

AcidBaseState SolveAcidBase(const CFase& phase, const PracticeTables& tables, bool withIons)
{
    AcidBaseState result;
    if (phase.state != kLiquid || phase.solvent == nullptr || !(phase.solvent->volume > 0))
        return result;
    const double litres = phase.solvent->volume * 0.001;

    // The weak acids and bases first: a salt may come before its acid in the phase.
    Group acids[kMaxGroups];
    Group bases[kMaxGroups];
    int acidCount = 0;
    int baseCount = 0;
    for (const CContenido& c : phase.contents) {
        const CComponentes* s = Electrolyte(tables, c);
        if (s == nullptr)
            continue;
        if (IsWeakAcid(*s) && acidCount < kMaxGroups && !FindGroup(acids, acidCount, s->anion))
            acids[acidCount++] = {&s->anion, s->dissociationK, Charge(s->anionCharge), 0};
        else if (IsWeakBase(*s) && baseCount < kMaxGroups && !FindGroup(bases, baseCount, s->cation))
            bases[baseCount++] = {&s->cation, s->dissociationK, Charge(s->cationCharge), 0};
    }

    // A salt's ion is a weak acid's or base's even when that acid or base is not in the
    // phase (sodium acetate alone is basic): the practice's substances say which.
    auto conjugate = [&](const CComponentes& salt) {
        if (!salt.anion.empty() && salt.anion != "OH-" && !FindGroup(acids, acidCount, salt.anion))
            for (const CComponentes& s : tables.components)
                if (IsWeakAcid(s) && s.anion == salt.anion && acidCount < kMaxGroups) {
                    acids[acidCount++] = {&s.anion, s.dissociationK, Charge(s.anionCharge), 0};
                    break;
                }
        if (!salt.cation.empty() && salt.cation != "H+" && !FindGroup(bases, baseCount, salt.cation))
            for (const CComponentes& s : tables.components)
                if (IsWeakBase(s) && s.cation == salt.cation && baseCount < kMaxGroups) {
                    bases[baseCount++] = {&s.cation, s.dissociationK, Charge(s.cationCharge), 0};
                    break;
                }
    };
    for (const CContenido& c : phase.contents)
        if (const CComponentes* s = Electrolyte(tables, c); s != nullptr && IsStrong(*s))
            conjugate(*s);

    // Everything else: spectators, fixed charges (mol/L of charge).
    double positive = 0;
    double negative = 0;
    for (const CContenido& c : phase.contents) {
        const CComponentes* s = Electrolyte(tables, c);
        if (s == nullptr)
            continue;
        const double n = c.moles / litres;
        if (s->dissociationK > 0 && !IsWeakAcid(*s) && !IsWeakBase(*s)) {
            // A weak electrolyte of neither kind keeps the ions its own dissociation gave.
            positive += Charge(s->cationCharge) * c.cationMoles / litres;
            negative += Charge(s->anionCharge) * c.anionMoles / litres;
            continue;
        }
        // Strong electrolytes, and the weak acids' anions and weak bases' cations.
        if (s->cation != "H+" && !s->cation.empty()) {
            if (Group* g = FindGroup(bases, baseCount, s->cation))
                g->total += s->cationCount * n;
            else if (IsStrong(*s))
                positive += Charge(s->cationCharge) * s->cationCount * n;
        }
        if (s->anion != "OH-" && !s->anion.empty()) {
            if (Group* g = FindGroup(acids, acidCount, s->anion))
                g->total += s->anionCount * n;
            else if (IsStrong(*s))
                negative += Charge(s->anionCharge) * s->anionCount * n;
        }
    }

    // Positive minus negative charge at [H+] = h: grows with h.
    auto balance = [&](double h) {
        double net = h - kWaterKw / h + positive - negative;
        for (int i = 0; i < baseCount; ++i)
            net += bases[i].charge * bases[i].total * h / (h + kWaterKw / bases[i].k);
        for (int i = 0; i < acidCount; ++i)
            net -= acids[i].charge * acids[i].total * acids[i].k / (acids[i].k + h);
        return net;
    };
    double acid = kLowestPH;  // the balance is positive here (or the pH is below the range)
    double basic = kHighestPH;
    if (balance(std::pow(10.0, -acid)) <= 0) {
        basic = acid;
    } else if (balance(std::pow(10.0, -basic)) >= 0) {
        acid = basic;
    } else {
        while (basic - acid > kPrecision) {
            const double middle = 0.5 * (acid + basic);
            (balance(std::pow(10.0, -middle)) > 0 ? acid : basic) = middle;
        }
    }
    const double pH = 0.5 * (acid + basic);
    if (!std::isfinite(pH))
        return result;
    result.pH = std::clamp(pH, 0.0, 14.0);

    if (withIons) {
        const double h = std::pow(10.0, -pH);
        result.ions.reserve(phase.contents.size());
        for (const CContenido& c : phase.contents) {
            IonAmounts ions;
            if (c.component == kWater) {
                // Water's own ions.
                const CComponentes* w = tables.Substance(kWater);
                if (w != nullptr && !w->cation.empty() && w->dissociationK != 0) {
                    // What water gives itself: as many H+ as OH-, the scarcer of the two.
                    const double own = std::min(h, kWaterKw / h) * litres;
                    ions = {own, own};
                }
                result.ions.push_back(ions);
                continue;
            }
            const CComponentes* s = Electrolyte(tables, c);
            if (s != nullptr) {
                // The fraction of a shared ion that is free at this [H+].
                auto freeAnion = [&](const std::string& anion) {
                    const Group* g = FindGroup(acids, acidCount, anion);
                    return g != nullptr ? g->k / (g->k + h) : 1.0;
                };
                auto freeCation = [&](const std::string& cation) {
                    const Group* g = FindGroup(bases, baseCount, cation);
                    return g != nullptr ? h / (h + kWaterKw / g->k) : 1.0;
                };
                if (IsWeakAcid(*s)) {
                    ions.anion = s->anionCount * c.moles * freeAnion(s->anion);
                    ions.cation = ions.anion * s->cationCount / std::max(1, s->anionCount);
                } else if (IsWeakBase(*s)) {
                    ions.cation = s->cationCount * c.moles * freeCation(s->cation);
                    ions.anion = ions.cation * s->anionCount / std::max(1, s->cationCount);
                } else if (s->dissociationK > 0) {
                    ions.cation = c.cationMoles;
                    ions.anion = c.anionMoles;
                } else {
                    ions.cation = s->cationCount * c.moles * freeCation(s->cation);
                    ions.anion = s->anionCount * c.moles * freeAnion(s->anion);
                }
            }
            result.ions.push_back(ions);
        }
    }
    return result;
}

} // namespace korvo

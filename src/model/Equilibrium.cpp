#include "model/Equilibrium.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/CFase.h"
#include "model/PracticeTables.h"

namespace korvo {

namespace {

constexpr int kMaxPools = 32;
constexpr int kMaxSalts = 8;
constexpr int kMaxSteps = 3;
// A strong step inside a system (the first of sulfuric acid) as a constant: far beyond
// any pH the search reaches, yet finite in the products below.
constexpr double kStrongStep = 1e12;
// The search range of ln[H+]: pH -3 to 17.
const double kLnHighestH = std::log(1e3);
const double kLnLowestH = std::log(1e-17);
constexpr double kLnPrecision = 1e-11;
// What stays dissolved of a salt's limiting ion is searched down to e^-60 of it.
constexpr double kLnLeastDissolved = -60;

enum class Kind : uint8_t { Spectator, Acid, Base };

// Ions that are counted together: a spectator ion, an acid's anion in all its protonation
// states, or a base's cation with all its bound hydroxides.
struct Pool {
    std::string_view key;
    Kind kind = Kind::Spectator;
    bool anion = false;
    int charge = 1;   // of the bare ion
    int steps = 0;    // protons (acid) or hydroxides (base) the bare ion can bind
    std::array<double, kMaxSteps + 1> beta{};  // weight of the form binding k, per [H+]^k or [OH-]^k
    double total = 0;         // mol/L
    double precipitated = 0;  // mol/L held by solids
    // At the last evaluation: bare fraction, mean bound and its variance.
    double bare = 1, bound = 0, spread = 0;

    double Free() const { return std::max(0.0, total - precipitated); }
    // Fractions at `x` ([H+] for an acid, [OH-] for a base).
    void Evaluate(double x)
    {
        double term = 1, sum = 1, first = 0, second = 0;
        for (int k = 1; k <= steps; ++k) {
            term *= x;
            const double t = beta[size_t(k)] * term;
            sum += t;
            first += k * t;
            second += k * k * t;
        }
        bare = 1 / sum;
        bound = first / sum;
        spread = std::max(0.0, second / sum - bound * bound);
    }
    // The share of the ions still charged at `x` after Evaluate(x): all but the form that
    // binds every proton (or hydroxide) it can.
    double Charged(double x) const { return 1 - bare * beta[size_t(steps)] * std::pow(x, steps); }
};

struct Salt {
    int32_t component = 0;
    double lnKsp = 0;
    int m = 1, x = 1;      // cations and anions per formula
    int cation = -1;       // pool
    int anion = -1;        // pool, or -1 for OH-
    double p = 0;          // mol/L solid
};

int Charge(int32_t charge) { return charge != 0 ? std::abs(charge) : 1; }

// An ion's text without its charge: "PO4-3" → "PO4", "Na+" → "Na".
std::string_view Core(std::string_view ion)
{
    const size_t sign = ion.find_first_of("+-");
    return sign == std::string_view::npos || sign == 0 ? ion : ion.substr(0, sign);
}

// The anion core without the hydrogens an acid salt keeps: "H2PO4" → "PO4", "HCO3" → "CO3";
// the core itself when it holds none.
std::string_view WithoutHydrogen(std::string_view core)
{
    if (core.size() < 2 || core[0] != 'H')
        return core;
    size_t i = 1;
    while (i < core.size() && core[i] >= '0' && core[i] <= '9')
        ++i;
    if (i >= core.size() || core[i] < 'A' || core[i] > 'Z')
        return core;
    return core.substr(i);
}

bool HasWeakStep(const CComponentes& s)
{
    double k[3];
    const int n = StepConstants(s, k);
    for (int i = 0; i < n; ++i)
        if (k[i] > 0)
            return true;
    return false;
}
bool IsWeakAcid(const CComponentes& s)
{
    return s.cation == "H+" && !s.anion.empty() && s.anion != "OH-" && HasWeakStep(s);
}
bool IsWeakBase(const CComponentes& s)
{
    return s.anion == "OH-" && !s.cation.empty() && s.cation != "H+" && HasWeakStep(s);
}
bool IsSparinglySoluble(const CComponentes& s)
{
    return s.solubilityProduct > 0 && !s.cation.empty() && !s.anion.empty() && s.cation != "H+";
}
// Fully dissociated when dissolved: a strong electrolyte, or a salt whose solubility
// product limits what dissolves.
bool IsStrong(const CComponentes& s) { return (s.dissociationK == -1 && !HasWeakStep(s)) || IsSparinglySoluble(s); }

class Solver {
public:
    Solver(const CFase& liquid, const PracticeTables& tables, const CFase* solid, double celsius)
        : liquid_(liquid), tables_(tables), solid_(solid), celsius_(std::isnan(celsius) ? liquid.temperature : celsius)
    {
    }

    // With `solidsOnly`, a phase without any such salt is left unsolved (and Run is false).
    bool Run(bool solidsOnly = false)
    {
        if (liquid_.state != kLiquid || liquid_.solvent == nullptr || !(liquid_.solvent->volume > 0))
            return false;
        litres_ = liquid_.solvent->volume * 0.001;
        kw_ = WaterKw(celsius_);
        // Systems first: a salt may come before its acid in the phase.
        for (const CContenido& c : liquid_.contents)
            if (const CComponentes* s = Electrolyte(c))
                MakeSystems(*s);
        if (solid_ != nullptr)
            for (const CContenido& c : solid_->contents)
                if (const CComponentes* s = tables_.Substance(c.component); s && c.moles > 0 && IsSparinglySoluble(*s))
                    MakeSystems(*s);
        for (const CContenido& c : liquid_.contents)
            if (const CComponentes* s = Electrolyte(c))
                Count(*s, c, c.moles / litres_);
        if (solid_ != nullptr)
            for (const CContenido& c : solid_->contents)
                if (const CComponentes* s = tables_.Substance(c.component); s && c.moles > 0 && IsSparinglySoluble(*s))
                    Count(*s, c, c.moles / litres_);
        FindSalts();
        if (solidsOnly && saltCount_ == 0)
            return false;
        lnH_ = std::log(1e-7);
        SolvePH();
        if (saltCount_ > 0)
            Precipitate();
        return std::isfinite(lnH_);
    }

    double PH() const { return std::clamp(-lnH_ / std::log(10.0), 0.0, 14.0); }

    void Solids(std::vector<SolidAmount>& out) const
    {
        out.reserve(size_t(saltCount_));
        for (int i = 0; i < saltCount_; ++i)
            out.push_back({salts_[i].component, salts_[i].p * litres_});
    }

    void Ions(std::vector<IonAmounts>& out)
    {
        const double h = std::exp(lnH_);
        Evaluate(h);
        out.reserve(liquid_.contents.size());
        for (const CContenido& c : liquid_.contents) {
            IonAmounts ions;
            if (c.component == kWater) {
                const CComponentes* w = tables_.Substance(kWater);
                if (w != nullptr && !w->cation.empty() && w->dissociationK != 0) {
                    // What water gives itself: as many H+ as OH-, the scarcer of the two.
                    const double own = std::min(h, kw_ / h) * litres_;
                    ions = {own, own};
                }
            } else if (const CComponentes* s = Electrolyte(c)) {
                ions = ContentIons(*s, c);
            }
            out.push_back(ions);
        }
    }

private:
    const CComponentes* Electrolyte(const CContenido& c) const
    {
        const CComponentes* s = tables_.Substance(c.component);
        if (s == nullptr || c.component == kWater || !(c.moles > 0))
            return nullptr;
        return IsStrong(*s) || s->dissociationK > 0 || HasWeakStep(*s) ? s : nullptr;
    }

    int FindPool(std::string_view key, Kind kind, bool anion) const
    {
        for (int i = 0; i < poolCount_; ++i)
            if (pools_[i].kind == kind && pools_[i].anion == anion && pools_[i].key == key)
                return i;
        return -1;
    }
    // The system an anion belongs to: by its core, or by the core less its hydrogens.
    int AcidPool(std::string_view anion) const
    {
        const std::string_view core = Core(anion);
        const int exact = FindPool(core, Kind::Acid, true);
        return exact >= 0 ? exact : FindPool(WithoutHydrogen(core), Kind::Acid, true);
    }
    int BasePool(std::string_view cation) const { return FindPool(cation, Kind::Base, false); }
    // The pool an ion is counted in: its system's, else its own as a spectator; -1 for none.
    int CationPool(std::string_view cation) const
    {
        const int base = BasePool(cation);
        return base >= 0 ? base : FindPool(cation, Kind::Spectator, false);
    }
    int AnionPool(std::string_view anion) const
    {
        const int acid = AcidPool(anion);
        return acid >= 0 ? acid : FindPool(anion, Kind::Spectator, true);
    }

    void AddSystem(const CComponentes& s, bool acid)
    {
        if (poolCount_ >= kMaxPools)
            return;
        const std::string_view key = acid ? Core(s.anion) : std::string_view(s.cation);
        if (FindPool(key, acid ? Kind::Acid : Kind::Base, acid) >= 0)
            return;
        double k[3];
        const int n = StepConstants(s, k);
        Pool& p = pools_[poolCount_++];
        p.key = key;
        p.kind = acid ? Kind::Acid : Kind::Base;
        p.anion = acid;
        p.charge = Charge(acid ? s.anionCharge : s.cationCharge);
        p.steps = n;
        p.beta[0] = 1;
        // Binding the first proton (or hydroxide) undoes the last step, and so on.
        for (int b = 1; b <= n; ++b) {
            const double step = k[n - b] > 0 ? k[n - b] : kStrongStep;
            p.beta[size_t(b)] = p.beta[size_t(b - 1)] / step;
        }
    }

    // The acid or base that `s` is, or whose conjugate ion it carries (sodium acetate
    // alone is basic: the practice's substances say which acid its anion belongs to).
    void MakeSystems(const CComponentes& s)
    {
        if (IsWeakAcid(s)) {
            AddSystem(s, true);
            return;
        }
        if (IsWeakBase(s)) {
            AddSystem(s, false);
            return;
        }
        if (!IsStrong(s))
            return;
        if (!s.anion.empty() && s.anion != "OH-" && AcidPool(s.anion) < 0) {
            const std::string_view core = Core(s.anion);
            const std::string_view bare = WithoutHydrogen(core);
            for (const CComponentes& t : tables_.components)
                if (IsWeakAcid(t) && (Core(t.anion) == core || Core(t.anion) == bare)) {
                    AddSystem(t, true);
                    break;
                }
        }
        if (!s.cation.empty() && s.cation != "H+" && BasePool(s.cation) < 0)
            for (const CComponentes& t : tables_.components)
                if (IsWeakBase(t) && t.cation == s.cation) {
                    AddSystem(t, false);
                    break;
                }
    }

    int Spectator(std::string_view ion, bool anion, int charge)
    {
        const int found = FindPool(ion, Kind::Spectator, anion);
        if (found >= 0 || poolCount_ >= kMaxPools)
            return found;
        Pool& p = pools_[poolCount_];
        p.key = ion;
        p.kind = Kind::Spectator;
        p.anion = anion;
        p.charge = charge;
        return poolCount_++;
    }

    // Adds content `c` (n mol/L) of substance `s` to the pools.
    void Count(const CComponentes& s, const CContenido& c, double n)
    {
        if (IsWeakAcid(s)) {
            if (const int p = AcidPool(s.anion); p >= 0)
                pools_[p].total += s.anionCount * n;
            return;
        }
        if (IsWeakBase(s)) {
            if (const int p = BasePool(s.cation); p >= 0)
                pools_[p].total += s.cationCount * n;
            return;
        }
        if (!IsStrong(s)) {
            // A weak electrolyte of neither kind keeps the ions its own dissociation gave.
            fixed_ += Charge(s.cationCharge) * c.cationMoles / litres_ - Charge(s.anionCharge) * c.anionMoles / litres_;
            return;
        }
        if (!s.cation.empty() && s.cation != "H+") {
            int p = BasePool(s.cation);
            if (p < 0)
                p = Spectator(s.cation, false, Charge(s.cationCharge));
            if (p >= 0)
                pools_[p].total += s.cationCount * n;
        }
        if (!s.anion.empty() && s.anion != "OH-") {
            int p = AcidPool(s.anion);
            if (p < 0)
                p = Spectator(s.anion, true, Charge(s.anionCharge));
            if (p >= 0)
                pools_[p].total += s.anionCount * n;
        }
    }

    // Every salt with a solubility product whose two ions are in the phase.
    void FindSalts()
    {
        for (size_t i = 0; i < tables_.components.size() && saltCount_ < kMaxSalts; ++i) {
            const CComponentes& s = tables_.components[i];
            if (!IsSparinglySoluble(s) || s.cationCount <= 0 || s.anionCount <= 0)
                continue;
            const int cation = CationPool(s.cation);
            int anion = -1;
            if (s.anion != "OH-") {
                anion = AnionPool(s.anion);
                if (anion < 0)
                    continue;
            }
            if (cation < 0)
                continue;
            Salt& salt = salts_[saltCount_++];
            salt.component = int32_t(i);
            salt.lnKsp = std::log(s.solubilityProduct);
            salt.m = s.cationCount;
            salt.x = s.anionCount;
            salt.cation = cation;
            salt.anion = anion;
        }
    }

    // Net charge (mol/L) at [H+] = e^y, and its derivative by y.
    double Balance(double y, double& slope)
    {
        const double h = std::exp(y);
        const double oh = kw_ / h;
        double net = h - oh + fixed_;
        slope = h + oh;
        for (int i = 0; i < poolCount_; ++i) {
            Pool& p = pools_[i];
            const double c = p.Free();
            switch (p.kind) {
            case Kind::Spectator:
                net += p.anion ? -p.charge * c : p.charge * c;
                break;
            case Kind::Acid:
                p.Evaluate(h);
                net -= c * (p.charge - p.bound);
                slope += c * p.spread;
                break;
            case Kind::Base:
                p.Evaluate(oh);
                net += c * (p.charge - p.bound);
                slope += c * p.spread;
                break;
            }
        }
        return net;
    }

    void Evaluate(double h)
    {
        for (int i = 0; i < poolCount_; ++i)
            if (pools_[i].kind == Kind::Acid)
                pools_[i].Evaluate(h);
            else if (pools_[i].kind == Kind::Base)
                pools_[i].Evaluate(kw_ / h);
    }

    // Newton's method on ln[H+], kept inside a bracket of the root that every evaluation
    // narrows; a step that would leave it bisects instead.
    void SolvePH()
    {
        double lo = kLnLowestH;   // balance < 0 here, or the root is below the range
        double hi = kLnHighestH;  // balance > 0 here
        double slope = 0;
        if (Balance(hi, slope) <= 0) {
            lnH_ = hi;
            return;
        }
        if (Balance(lo, slope) >= 0) {
            lnH_ = lo;
            return;
        }
        double y = std::clamp(lnH_, lo, hi);
        for (int i = 0; i < 200; ++i) {
            const double f = Balance(y, slope);
            if (f > 0)
                hi = y;
            else if (f < 0)
                lo = y;
            else
                break;
            double next = slope > 0 ? y - f / slope : 0.5 * (lo + hi);
            if (!(next > lo && next < hi))
                next = 0.5 * (lo + hi);
            const double moved = std::fabs(next - y);
            y = next;
            if (moved < kLnPrecision || hi - lo < kLnPrecision)
                break;
        }
        lnH_ = y;
    }

    // ln of the ion product of salt `s` when it holds `p` mol/L solid, the others as they
    // are; `excessM`, `excessX` are what its ions have beyond its limit `pmax`, so that what
    // stays dissolved of the limiting one, `u`·limit, is exact however small.
    double LnProduct(Salt& s, double pmax, double u, double excessM, double excessX, bool needsPH)
    {
        Pool& cation = pools_[s.cation];
        const double held = s.m * pmax * (1 - u);
        cation.precipitated += held;
        Pool* anion = s.anion >= 0 ? &pools_[s.anion] : nullptr;
        if (anion)
            anion->precipitated += s.x * pmax * (1 - u);
        if (needsPH)
            SolvePH();
        const double h = std::exp(lnH_);
        const double freeM = excessM + s.m * pmax * u;
        double m = freeM;
        if (cation.kind == Kind::Base) {
            cation.Evaluate(kw_ / h);
            m *= cation.bare;
        }
        double x = 0;
        if (anion) {
            x = excessX + s.x * pmax * u;
            if (anion->kind == Kind::Acid) {
                anion->Evaluate(h);
                x *= anion->bare;
            }
        } else {
            x = kw_ / h;
        }
        cation.precipitated -= held;
        if (anion)
            anion->precipitated -= s.x * pmax * (1 - u);
        if (!(m > 0) || !(x > 0))
            return -1e300;
        return s.m * std::log(m) + s.x * std::log(x);
    }

    // The solid amount of salt `s` with the others held fixed.
    void SolveSalt(Salt& s)
    {
        Pool& cation = pools_[s.cation];
        Pool* anion = s.anion >= 0 ? &pools_[s.anion] : nullptr;
        // Its own solid out of the pools while it is searched.
        cation.precipitated -= s.m * s.p;
        if (anion)
            anion->precipitated -= s.x * s.p;
        const double freeM = cation.Free();
        const double freeX = anion ? anion->Free() : 0.0;
        double pmax = freeM / s.m;
        if (anion)
            pmax = std::min(pmax, freeX / s.x);
        const bool needsPH = cation.kind != Kind::Spectator || !anion || anion->kind != Kind::Spectator;
        double p = 0;
        if (pmax > 0) {
            const bool cationLimits = !anion || freeM / s.m <= freeX / s.x;
            const double excessM = cationLimits ? 0.0 : std::max(0.0, freeM - s.m * pmax);
            const double excessX = anion && !cationLimits ? 0.0 : std::max(0.0, freeX - s.x * pmax);
            auto g = [&](double t) { return LnProduct(s, pmax, std::exp(t), excessM, excessX, needsPH) - s.lnKsp; };
            // t = ln of the dissolved fraction of the limit: g grows with t.
            double hiT = 0, gHi = g(hiT);
            if (gHi > 0) {
                double loT = kLnLeastDissolved, gLo = g(loT);
                double t = loT;
                if (gLo < 0) {
                    // False position with the Illinois halving: g is nearly linear in t.
                    int side = 0;
                    for (int i = 0; i < 100; ++i) {
                        t = (loT * gHi - hiT * gLo) / (gHi - gLo);
                        if (!(t > loT && t < hiT))
                            t = 0.5 * (loT + hiT);
                        const double gt = g(t);
                        if (gt > 0) {
                            hiT = t;
                            gHi = gt;
                            if (side == 1)
                                gLo *= 0.5;
                            side = 1;
                        } else {
                            loT = t;
                            gLo = gt;
                            if (side == -1)
                                gHi *= 0.5;
                            side = -1;
                        }
                        if (hiT - loT < 1e-10 || std::fabs(gt) < 1e-12)
                            break;
                    }
                }
                p = pmax * (1 - std::exp(t));
            }
        }
        s.p = std::max(0.0, p);
        cation.precipitated += s.m * s.p;
        if (anion)
            anion->precipitated += s.x * s.p;
    }

    void Precipitate()
    {
        for (int sweep = 0; sweep < 50; ++sweep) {
            double change = 0;
            for (int i = 0; i < saltCount_; ++i) {
                const double before = salts_[i].p;
                SolveSalt(salts_[i]);
                const double scale = std::max({before, salts_[i].p, 1e-300});
                change = std::max(change, std::fabs(salts_[i].p - before) / scale);
            }
            if (saltCount_ == 1 || change < 1e-9)
                break;
        }
        SolvePH();
    }

    // The fraction of a pool's ions that are dissolved.
    static double DissolvedShare(const Pool& p) { return p.total > 0 ? p.Free() / p.total : 1.0; }

    IonAmounts ContentIons(const CComponentes& s, const CContenido& c) const
    {
        const double h = std::exp(lnH_);
        const double oh = kw_ / h;
        IonAmounts ions;
        if (IsWeakAcid(s)) {
            const int p = AcidPool(s.anion);
            if (p < 0)
                return ions;
            const Pool& pool = pools_[p];
            const double core = s.anionCount * c.moles * DissolvedShare(pool);
            ions.anion = core * pool.Charged(h);
            ions.cation = core * std::max(0.0, pool.steps - pool.bound);
            return ions;
        }
        if (IsWeakBase(s)) {
            const int p = BasePool(s.cation);
            if (p < 0)
                return ions;
            const Pool& pool = pools_[p];
            const double core = s.cationCount * c.moles * DissolvedShare(pool);
            ions.cation = core * pool.Charged(oh);
            ions.anion = core * std::max(0.0, pool.steps - pool.bound);
            return ions;
        }
        if (!IsStrong(s))
            return {c.cationMoles, c.anionMoles};
        ions.cation = s.cationCount * c.moles;
        if (s.cation != "H+") {
            if (const int p = CationPool(s.cation); p >= 0) {
                const Pool& pool = pools_[p];
                ions.cation *= DissolvedShare(pool);
                if (pool.kind == Kind::Base)  // the bound forms that still carry charge count as ions
                    ions.cation *= pool.Charged(oh);
            }
        }
        ions.anion = s.anionCount * c.moles;
        if (s.anion != "OH-") {
            if (const int p = AnionPool(s.anion); p >= 0) {
                const Pool& pool = pools_[p];
                ions.anion *= DissolvedShare(pool);
                if (pool.kind == Kind::Acid)
                    ions.anion *= pool.Charged(h);
            }
        }
        return ions;
    }

    const CFase& liquid_;
    const PracticeTables& tables_;
    const CFase* solid_;
    double celsius_;
    double litres_ = 0;
    double kw_ = 1e-14;
    double fixed_ = 0;  // net charge of the weak electrolytes of neither kind, mol/L
    double lnH_ = 0;
    std::array<Pool, kMaxPools> pools_{};
    int poolCount_ = 0;
    std::array<Salt, kMaxSalts> salts_{};
    int saltCount_ = 0;
};

} // namespace

double WaterKw(double celsius)
{
    // Outside liquid water the fit is stretched only as far as the laboratory goes.
    auto fit = [](double kelvin) { return 4470.99 / kelvin - 6.0875 + 0.01706 * kelvin; };
    const double t = std::clamp(std::isfinite(celsius) ? celsius : 25.0, 0.0, 300.0) + 273.15;
    // Anchored at exactly 14 at 25 °C (the fit gives 13.995 there), so that the laboratory's
    // reference water stays at pH 7.00; the shift is well within the table's rounding.
    const double pKw = fit(t) - fit(298.15) + 14;
    return std::pow(10.0, -pKw);
}

int StepConstants(const CComponentes& substance, double (&out)[3])
{
    int n = 0;
    if (!substance.dissociationConstants.empty()) {
        for (double k : substance.dissociationConstants)
            if (n < 3 && (k > 0 || k == -1))
                out[n++] = k;
        return n;
    }
    if (substance.dissociationK > 0)
        out[n++] = substance.dissociationK;
    return n;
}

EquilibriumState SolveEquilibrium(const CFase& liquid, const PracticeTables& tables, const CFase* solid,
                                  bool withIons, double celsius)
{
    EquilibriumState result;
    Solver solver(liquid, tables, solid, celsius);
    if (!solver.Run())
        return result;
    result.pH = solver.PH();
    solver.Solids(result.solids);
    if (withIons)
        solver.Ions(result.ions);
    return result;
}

std::vector<SolidAmount> EquilibriumSolids(const CFase& liquid, const PracticeTables& tables, const CFase* solid)
{
    std::vector<SolidAmount> solids;
    Solver solver(liquid, tables, solid, kOwnTemperature);
    if (solver.Run(true))
        solver.Solids(solids);
    return solids;
}

} // namespace korvo

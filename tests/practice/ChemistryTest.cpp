// The chemistry of solutions (acids with several protons, salts that barely dissolve,
// gases, temperature) on a practice built from its JSON source, against textbook values:
// closed forms, or a reference solve of the charge balance written here apart from the
// laboratory's solver.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "PracticeDump.h"
#include "PracticeSource.h"
#include "model/CReacciones.h"
#include "model/CSeno.h"
#include "model/Equilibrium.h"
#include "practice/PracticeFile.h"

using namespace korvo;

namespace {

PracticeTables Practice()
{
    std::ifstream in(KORVO_CHEMISTRY_FIXTURE, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const PracticeBuild build = BuildPracticeFromSource(text.str(), SourceOptions{});
    EXPECT_TRUE(build.problems.empty()) << (build.problems.empty() ? "" : ProblemText(build.problems.front()));
    PracticeParseResult read = ReadTemplate(build.bytes);
    EXPECT_TRUE(read.tables.has_value()) << read.error;
    return read.tables ? *read.tables : PracticeTables{};
}

const PracticeTables& Tables()
{
    static const PracticeTables t = Practice();
    return t;
}

int32_t Named(const char* formula)
{
    const PracticeTables& t = Tables();
    for (int32_t i = 0; i < t.SubstanceCount(); ++i)
        if (t.components[size_t(i)].formula == formula)
            return i;
    ADD_FAILURE() << formula;
    return 0;
}

// An open interior at `celsius` with `ml` of water and the given moles of solutes.
CSeno Solution(double ml, std::vector<std::pair<const char*, double>> solutes, double celsius = 25)
{
    CSeno s;
    s.temperature = s.ambientTemperature = celsius;
    s.liquid.temperature = celsius;
    s.liquid.AddSubstance(Tables(), kWater, ml, AmountUnit::Millilitres);
    for (const auto& [formula, moles] : solutes)
        s.liquid.AddSubstance(Tables(), Named(formula), moles, AmountUnit::Moles);
    return s;
}

// Runs the interior's step `n` times, its gas leaving to the air when open.
void Steps(CSeno& s, int n)
{
    for (int i = 0; i < n; ++i) {
        s.heatedThisTick = 0;
        s.Step(Tables());
        if (s.closedToAir == 0)
            s.gas.TransferFraction(Tables(), nullptr, 1);
    }
}

// ---- reference: the charge balance of one acid system, solved by plain bisection ----

struct System {
    double total;               // mol/L of the anion in all its forms
    std::vector<double> ka;     // K1, K2, ...; strong steps as a large number
    int charge;                 // of the bare anion
};

// pH of `systems` with `sodium` mol/L of Na+ and `chloride` mol/L of Cl-, at Kw 1e-14.
double ReferencePH(std::vector<System> systems, double sodium, double chloride)
{
    auto charge = [&](double h) {
        double net = h - 1e-14 / h + sodium - chloride;
        for (const System& s : systems) {
            // alpha_j ∝ K1·…·Kj / h^j: j protons gone.
            std::vector<double> w{1};
            for (size_t j = 0; j < s.ka.size(); ++j)
                w.push_back(w.back() * s.ka[j] / h);
            double sum = 0, lost = 0;
            for (size_t j = 0; j < w.size(); ++j) {
                sum += w[j];
                lost += double(j) * w[j];
            }
            const int n = int(s.ka.size());
            net -= s.total * (s.charge - n + lost / sum);
        }
        return net;
    };
    double lo = -3, hi = 17;  // pH
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (charge(std::pow(10, -mid)) > 0 ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

const std::vector<double> kPhosphoric{7.08e-3, 6.31e-8, 4.47e-13};  // pKa 2.15, 7.20, 12.35
const std::vector<double> kCarbonic{4.47e-7, 4.68e-11};             // pKa 6.35, 10.33
const std::vector<double> kSulfuric{1e9, 1.02e-2};                  // strong, pKa2 1.99

} // namespace

TEST(Chemistry, PolyproticAcidsTheirSaltsAndDiluteStrongAcid)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, double>> solutes;  // mol in 100 mL
        double textbook;
        double tolerance;
        double reference;
    } cases[] = {
        {"0.1 M H3PO4", {{"H3PO4", 0.01}}, 1.63, 0.02, ReferencePH({{0.1, kPhosphoric, 3}}, 0, 0)},
        {"0.1 M NaH2PO4", {{"NaH2PO4", 0.01}}, 4.7, 0.1, ReferencePH({{0.1, kPhosphoric, 3}}, 0.1, 0)},
        {"0.1 M Na2HPO4", {{"Na2HPO4", 0.01}}, 9.7, 0.1, ReferencePH({{0.1, kPhosphoric, 3}}, 0.2, 0)},
        {"0.1 M Na3PO4", {{"Na3PO4", 0.01}}, 12.57, 0.02, ReferencePH({{0.1, kPhosphoric, 3}}, 0.3, 0)},
        {"0.1 M Na2CO3", {{"Na2CO3", 0.01}}, 11.65, 0.02, ReferencePH({{0.1, kCarbonic, 2}}, 0.2, 0)},
        {"0.1 M NaHCO3", {{"NaHCO3", 0.01}}, 8.34, 0.02, ReferencePH({{0.1, kCarbonic, 2}}, 0.1, 0)},
        {"0.1 M H2SO4", {{"H2SO4", 0.01}}, 0.96, 0.02, ReferencePH({{0.1, kSulfuric, 2}}, 0, 0)},
        {"1e-8 M HCl", {{"HCl", 1e-9}}, 6.98, 0.02, ReferencePH({}, 0, 1e-8)},
        {"phosphate buffer", {{"NaH2PO4", 0.005}, {"Na2HPO4", 0.005}}, 7.20, 0.05,
         ReferencePH({{0.1, kPhosphoric, 3}}, 0.15, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CSeno s = Solution(100, c.solutes);
        const double pH = s.liquid.PH(Tables());
        EXPECT_NEAR(pH, c.textbook, c.tolerance);
        EXPECT_NEAR(pH, c.reference, 0.02);
    }
}

TEST(Chemistry, NeutralWaterFollowsTemperature)
{
    const std::pair<double, double> table[] = {{0, 7.47}, {25, 7.00}, {50, 6.63}, {70, 6.40}, {100, 6.13}};
    for (const auto& [celsius, pH] : table) {
        SCOPED_TRACE(celsius);
        CSeno s = Solution(100, {}, celsius);
        EXPECT_NEAR(s.liquid.PH(Tables()), pH, 0.02);
        // The interior's temperature reaches its liquid through the step.
        s.temperature = s.ambientTemperature = celsius;
        s.liquid.temperature = 20;
        Steps(s, 1);
        EXPECT_NEAR(s.liquid.PH(Tables()), pH, 0.02);
    }
}

TEST(Chemistry, SilverChlorideSolubilityCommonIonAndDilution)
{
    const PracticeTables& t = Tables();
    const int32_t agcl = Named("AgCl");
    // Saturated in water: s = √Ksp.
    CSeno pure = Solution(100, {});
    pure.solid.AddSubstance(t, agcl, 0.001, AmountUnit::Moles);
    Steps(pure, 3);
    EXPECT_NEAR(pure.liquid.MolesOf(agcl) / 0.1, std::sqrt(1.8e-10), 0.02 * 1.34e-5);
    EXPECT_NEAR(pure.solid.MolesOf(agcl) + pure.liquid.MolesOf(agcl), 0.001, 1e-12);

    // In 0.1 M NaCl: s = Ksp / 0.1.
    CSeno salty = Solution(100, {{"NaCl", 0.01}});
    salty.solid.AddSubstance(t, agcl, 0.001, AmountUnit::Moles);
    Steps(salty, 3);
    EXPECT_NEAR(salty.liquid.MolesOf(agcl) / 0.1, 1.8e-9, 0.02 * 1.8e-9);

    // Made from silver nitrate and salt in 10 mL: it settles out as a solid, with sodium
    // nitrate left in solution; diluted to a litre it dissolves again.
    CSeno small = Solution(10, {{"AgNO3", 1e-5}, {"NaCl", 1e-5}});
    Steps(small, 1);
    const double solid = small.solid.MolesOf(agcl);
    const double dissolved = 1.34e-5 * 0.01;  // mol the 10 mL hold
    EXPECT_NEAR(solid, 1e-5 - dissolved, 0.02 * 1e-5);
    EXPECT_NEAR(small.liquid.MolesOf(Named("NaNO3")), solid, 1e-15);
    small.liquid.AddSubstance(t, kWater, 990, AmountUnit::Millilitres);
    Steps(small, 3);
    EXPECT_LT(small.solid.MolesOf(agcl), 1e-12);
}

TEST(Chemistry, SaturatedLimeWater)
{
    CSeno s = Solution(100, {});
    s.solid.AddSubstance(Tables(), Named("Ca(OH)2"), 0.01, AmountUnit::Moles);
    Steps(s, 50);
    // s = (Ksp/4)^(1/3) = 0.0111 M, [OH-] = 2s: pH 12.35.
    EXPECT_NEAR(s.liquid.PH(Tables()), 12.3, 0.1);
    EXPECT_GT(s.solid.MolesOf(Named("Ca(OH)2")), 0.008);
}

TEST(Chemistry, PhosphoricAcidTitrationHasTwoSteps)
{
    // 25 mL of 0.1 M H3PO4 and v mL of 0.1 M NaOH (each brings its water).
    auto pHAt = [](double v) {
        const CSeno s = Solution(25 + v, {{"H3PO4", 0.0025}, {"NaOH", 1e-4 * v}});
        return s.liquid.PH(Tables());
    };
    EXPECT_NEAR(pHAt(25), 4.7, 0.1);
    EXPECT_NEAR(pHAt(50), 9.7, 0.1);
    // Steep at each equivalence, flat in the buffers between.
    EXPECT_GT(pHAt(26) - pHAt(24), 1.0);
    EXPECT_GT(pHAt(51) - pHAt(49), 1.0);
    EXPECT_LT(pHAt(38.5) - pHAt(36.5), 0.2);
}

TEST(Chemistry, MohrTitrationTurnsRedAtTheEquivalence)
{
    // 25 mL of 0.1 M NaCl with 1 mL of 0.1 M chromate, 0.1 M AgNO3 in drops of 0.02 mL.
    const PracticeTables& t = Tables();
    CSeno s = Solution(26, {{"NaCl", 0.0025}, {"K2CrO4", 1e-4}});
    const int32_t chromate = Named("Ag2CrO4");
    double red = -1;
    for (int drop = 1; drop <= 1500 && red < 0; ++drop) {
        s.liquid.AddSubstance(t, kWater, 0.02, AmountUnit::Millilitres);
        s.liquid.AddSubstance(t, Named("AgNO3"), 2e-6, AmountUnit::Moles);
        Steps(s, 1);
        if (s.solid.MolesOf(chromate) > 0)
            red = drop * 0.02;
    }
    EXPECT_NEAR(red, 25, 0.1);
    EXPECT_NEAR(s.solid.MolesOf(Named("AgCl")), 0.0025, 0.0025 * 0.01);
}

TEST(Chemistry, MarbleInAcidLosesItsCarbonDioxideOnlyWhenOpen)
{
    const PracticeTables& t = Tables();
    for (int closed = 0; closed < 2; ++closed) {
        SCOPED_TRACE(closed ? "stoppered" : "open");
        CSeno s = Solution(50, {{"HCl", 0.05}});
        s.closedToAir = closed;
        s.solid.AddSubstance(t, Named("CaCO3"), 1.00, AmountUnit::Grams);
        auto mass = [&] { return s.liquid.mass + s.solid.mass + (closed ? s.gas.mass : 0.0); };
        const double before = mass();
        Steps(s, 3000);
        // CaCO3 + 2 HCl → CaCl2 + H2O + CO2: 44.01 of every 100.09 g leave as gas.
        // (The fixture's molar masses balance the reaction to 5e-5 g.)
        EXPECT_NEAR(before - mass(), closed ? 0.0 : 1.00 * 44.01 / 100.09, closed ? 1e-4 : 0.44 * 0.02)
            << s.liquid.MolesOf(Named("CO2")) << " " << s.gas.MolesOf(Named("CO2"));
        EXPECT_LT(s.solid.MolesOf(Named("CaCO3")), 1e-9);
    }
}

TEST(Chemistry, ActivationEnergyDoublesTheRateOverTenDegrees)
{
    const PracticeTables& t = Tables();
    int32_t reaction = -1;
    for (size_t i = 0; i < t.reactions.size(); ++i)
        if (t.reactions[i].activationEnergy > 0)
            reaction = int32_t(i);
    ASSERT_GE(reaction, 0);
    EXPECT_EQ(t.reactions[size_t(reaction)].activationEnergy, 53);
    auto rate = [&](double celsius) {
        CSeno s = Solution(100, {{"A", 0.1}}, celsius);
        return Extent(t, reaction, s);
    };
    // exp(Ea/R · (1/298.15 − 1/308.15)) = 2.00 for 53 kJ/mol.
    EXPECT_NEAR(rate(35) / rate(25), 2.0, 0.04);
    EXPECT_NEAR(rate(25), 1e-4, 1e-12);
    EXPECT_EQ(ArrheniusFactor(0, 80), 1.0);
}

TEST(Chemistry, SolverAlwaysEnds)
{
    // Extreme and odd mixtures: a finite pH in range and solids within what is there.
    const PracticeTables& t = Tables();
    const std::vector<std::vector<std::pair<const char*, double>>> mixtures = {
        {{"HCl", 50}},
        {{"NaOH", 50}},
        {{"H3PO4", 1e-12}},
        {{"AgNO3", 10}, {"NaCl", 10}, {"K2CrO4", 10}, {"CaCl2", 10}, {"Na2CO3", 10}, {"NaOH", 5}},
        {{"Na3PO4", 3}, {"H2SO4", 3}, {"NaHCO3", 1e-20}},
    };
    for (const auto& m : mixtures) {
        for (double ml : {1e-6, 1.0, 1e5}) {
            CSeno s = Solution(ml, m);
            const EquilibriumState e = SolveEquilibrium(s.liquid, t, &s.solid, true);
            EXPECT_TRUE(std::isfinite(e.pH));
            EXPECT_GE(e.pH, 0);
            EXPECT_LE(e.pH, 14);
            for (const SolidAmount& solid : e.solids)
                EXPECT_TRUE(std::isfinite(solid.moles) && solid.moles >= 0);
        }
    }
}

// ---- the new members in files: source, dump, check and the extension section ----------

namespace {

std::string FixtureText()
{
    std::ifstream in(KORVO_CHEMISTRY_FIXTURE, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Contains(const std::vector<uint8_t>& bytes, std::string_view text)
{
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

} // namespace

TEST(ChemistryFile, MembersTravelThroughTheSectionAndTheDump)
{
    const PracticeBuild build = BuildPracticeFromSource(FixtureText(), {});
    ASSERT_TRUE(build.problems.empty());
    EXPECT_TRUE(Contains(build.bytes, "practica.quimica"));
    const PracticeParseResult read = ReadTemplate(build.bytes);
    ASSERT_TRUE(read.tables);
    const PracticeTables& t = *read.tables;
    EXPECT_EQ(t.components[size_t(Named("H3PO4"))].dissociationConstants,
              (std::vector<double>{7.08e-3, 6.31e-8, 4.47e-13}));
    EXPECT_EQ(t.components[size_t(Named("H2SO4"))].dissociationConstants, (std::vector<double>{-1, 1.02e-2}));
    EXPECT_EQ(t.components[size_t(Named("AgCl"))].solubilityProduct, 1.8e-10);
    EXPECT_EQ(t.reactions[1].activationEnergy, 53);
    EXPECT_TRUE(t.components[size_t(Named("NaCl"))].dissociationConstants.empty());

    // The dump writes them, and what it writes builds back to the same bytes.
    const PracticeParseResult raw = ParseTemplateRaw(build.bytes);
    ASSERT_TRUE(raw.tables);
    PracticeTables resolved = *raw.tables;
    ResolveTemplateReferences(resolved);
    Json json = Json::object();
    DumpPracticeMembers(json, resolved, &*raw.tables);
    EXPECT_EQ(json["substances"][size_t(Named("AgCl"))]["solubilityProduct"], 1.8e-10);
    EXPECT_FALSE(json["substances"][size_t(Named("NaCl"))].contains("dissociationConstants"));
    const PracticeBuild again = BuildPracticeFromSource(JsonText(json), {});
    EXPECT_TRUE(again.problems.empty());
    EXPECT_EQ(again.bytes, build.bytes);

    // Without the members the file has no block at all.
    Json plain = Json::parse(FixtureText());
    for (Json& s : plain["substances"]) {
        s.erase("dissociationConstants");
        s.erase("solubilityProduct");
    }
    for (Json& r : plain["reactions"])
        r.erase("activationEnergy");
    const PracticeBuild old = BuildPracticeFromSource(plain.dump(), {});
    ASSERT_TRUE(old.problems.empty());
    EXPECT_FALSE(Contains(old.bytes, "korvo-ext"));
}

TEST(ChemistryFile, ADamagedSectionRefusesTheFile)
{
    PracticeTables t = Tables();
    std::vector<uint8_t> bytes = WriteTemplate(t);
    // The section names its substances by index: make the first one point past the table.
    const std::string tag = "practica.quimica";
    auto at = std::search(bytes.begin(), bytes.end(), tag.begin(), tag.end());
    ASSERT_NE(at, bytes.end());
    const size_t payload = size_t(at - bytes.begin()) + tag.size() + 4 /* length */ + 4 /* count */;
    bytes[payload] = 0xFF;
    bytes[payload + 1] = 0xFF;
    const PracticeParseResult read = ReadTemplate(bytes);
    EXPECT_FALSE(read.tables.has_value());
    EXPECT_THAT(read.error, ::testing::HasSubstr("practica.quimica"));
}

TEST(ChemistryFile, CheckNamesBadConstantsByTheirPlace)
{
    struct Case {
        const char* what;
        std::function<void(Json&)> breakIt;
        std::string where;
        const char* message;
    };
    const size_t phosphoric = size_t(Named("H3PO4"));
    const std::string p = "substances[" + std::to_string(phosphoric) + "]";
    const std::string salt = "substances[" + std::to_string(Named("NaCl")) + "]";
    const Case cases[] = {
        {"too few constants", [&](Json& s) { s["substances"][phosphoric]["dissociationConstants"] = {1e-2, 1e-7}; },
         p + ".dissociationConstants", "una por cada uno"},
        {"four constants", [&](Json& s) { s["substances"][phosphoric]["dissociationConstants"] = {1, 1, 1, 1}; },
         p + ".dissociationConstants", "de una a tres"},
        {"rising constants",
         [&](Json& s) { s["substances"][phosphoric]["dissociationConstants"] = {1e-7, 1e-2, 1e-12}; },
         p + ".dissociationConstants[1]", "menor o igual que la anterior"},
        {"strong step after a weak one",
         [&](Json& s) { s["substances"][phosphoric]["dissociationConstants"] = {1e-2, -1, 1e-12}; },
         p + ".dissociationConstants[1]", "solo puede ir antes"},
        {"zero constant", [&](Json& s) { s["substances"][phosphoric]["dissociationConstants"] = {1e-2, 0, 1e-12}; },
         p + ".dissociationConstants[1]", "positiva o -1"},
        {"constants of a salt", [&](Json& s) { s["substances"][Named("NaCl")]["dissociationConstants"] = {1e-3}; },
         salt + ".dissociationConstants", "solo un ácido"},
        {"negative Ksp", [&](Json& s) { s["substances"][Named("NaCl")]["solubilityProduct"] = -1; },
         salt + ".solubilityProduct", "0 (no tiene) o positivo"},
        {"negative activation energy", [](Json& s) { s["reactions"][1]["activationEnergy"] = -5; },
         "reactions[1].activationEnergy", "no puede ser negativa"},
        {"constant as text", [&](Json& s) { s["substances"][phosphoric]["dissociationConstants"] = {"a"}; },
         p + ".dissociationConstants[0]", "debe ser un número"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json source = Json::parse(FixtureText());
        c.breakIt(source);
        const PracticeBuild build = BuildPracticeFromSource(source.dump(), {});
        EXPECT_TRUE(build.bytes.empty());
        bool found = false;
        std::string got;
        for (const SourceProblem& problem : build.problems) {
            found = found || (problem.where == c.where && problem.message.find(c.message) != std::string::npos);
            got += ProblemText(problem) + "\n";
        }
        EXPECT_TRUE(found) << "expected " << c.where << ": " << c.message << "\ngot:\n" << got;
    }
}

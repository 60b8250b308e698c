// The chemistry of the five built-in practices: the substance catalogue they
// draw on and, per practice, its texts, substances, reagents, reactions and
// indicators. Everything here is written into the practice files exactly as
// given, decimals included.
#include "BuiltinPractices.h"

#include <cctype>
#include <map>

#include "practice/Cp1252.h"
#include "practice/SourceDefaults.h"

namespace korvo {

namespace {

// ---------------------------------------------------------------------------
// Substance catalogue, by id. Ions: text, count, charge. Solubility in g per
// 100 mL of water: solubility1 at temp1, solubility2 at temp2.
struct SubstanceRow {
    // The key that recipes, reaction terms and substance lists use. The numbers have gaps, so a
    // row is found by searching and not by its position.
    int32_t id;
    const char* name;
    const char* formula;
    // Grams per mole. It ties the moles of a recipe to a weight: one mole of NaOH is 39.99711 g.
    double molarMass;
    double density;
    // Relative to water at 1, which makes it calories per gram and ºC: iron has 0.11 and lead
    // 0.031.
    double specificHeat;
    // Written as 0xBBGGRR, with red in the lowest byte: copper sulfate pentahydrate has 0xFF0000
    // and is blue. Reading it as RGB would swap red and blue.
    Colour colour;
    // 0 solid, 1 liquid, 2 gas, as table salt, water and hydrogen show. This is not the numbering
    // of Phase below, where Solid is 1 and Liquid is 2, so the two must not be mixed.
    int32_t roomState;
    // Water carries its ion product, 1e-14. The other rows with ions have -1, and the rows without
    // ions have 0.
    double dissociationK;
    // Both points are in ºC: water has 0 and 100.
    double meltingPoint;
    double boilingPoint;
    // The text already shows the charge, as in "Cu+2", and cationCharge repeats it as a number, so
    // an edit has to change both. A substance without ions has empty texts and zeros.
    const char* cation;
    // Ions per formula unit: sulfuric acid has two H+ and one SO4-2, copper hydroxide one Cu+2 and
    // two OH-.
    int32_t cationCount;
    int32_t cationCharge;
    const char* anion;
    int32_t anionCount;
    int32_t anionCharge;
    // Two points of solubility: sodium hydroxide goes from 42 at 0 ºC to 347 at 100 ºC, which is
    // 3.05 g more per ºC between them. The two temperatures of a row have to differ, or no line
    // could be drawn through its points.
    double solubility1;
    double temp1;
    double solubility2;
    double temp2;
    int32_t texture;
};

// clang-format off
const SubstanceRow kCatalogue[] = {
//   id   name                              formula          molarMass  density specHeat colour    st  K      melt    boil    cation  n  q   anion    n  q   sol1  t1  sol2  t2   tex
    {1,   "Agua",                           "H2O",           18.01528,  1,      1,       0xFEFEFE, 1,  1e-14, 0,      100,    "H+",   1, 1,  "OH-",   1, -1, 100,  0,  100,  100, 0},
    {2,   "Hidroxido de sodio",             "NaOH",          39.99711,  2.13,   0,       0xFEFEFE, 0,  -1,    318.4,  1390,   "Na+",  1, 1,  "OH-",   1, -1, 42,   0,  347,  100, 1},
    {3,   "Acido clorhidrico",              "HCl",           36.46094,  1.268,  0,       0xFEFEFE, 2,  -1,    -111,   -85,    "H+",   1, 1,  "Cl-",   1, -1, 82.3, 0,  56.1, 60,  0},
    {4,   "Cloruro de sodio",               "NaCl",          58.44277,  2.163,  0,       0xFEFEFE, 0,  -1,    800.4,  1413,   "Na+",  1, 1,  "Cl-",   1, -1, 35.7, 0,  39.8, 100, 4},
    {5,   "Sulfato de cobre pentahidratad", "CuSO4 (H2O)5",  249.68,    2.36,   0.2691,  0xFF0000, 0,  -1,    110,    250,    "Cu+2", 1, 2,  "SO4-2", 1, -2, 24.3, 0,  205,  100, 5},
    {7,   "Hidrogeno molecular",            "H2",            2.01588,   0.0709, 0,       0xFEFEFE, 2,  0,     -256.1, -252.7, "",     0, 0,  "",      0, 0,  0,    0,  0.85, 80,  0},
    {8,   "Magnesio",                       "Mg",            24.305,    1.74,   0.249,   0xFEFEFE, 0,  0,     651,    1110,   "",     0, 0,  "",      0, 0,  0,    0,  0,    100, 1},
    {9,   "Etanol",                         "CH3CH2OH",      46.06904,  0.789,  0.587,   0xFFFEF4, 1,  0,     -112,   78.4,   "",     0, 0,  "",      0, 0,  100,  0,  100,  100, 0},
    {14,  "Oxigeno molecular",              "O2",            31.9988,   1,      0,       0xFEFEFE, 2,  0,     -251,   -183,   "",     0, 0,  "",      0, 0,  4.89, 0,  1.7,  100, 0},
    {22,  "Hierro",                         "Fe",            55.847,    7.7,    0.11,    0x808080, 0,  0,     1536,   3000,   "",     0, 0,  "",      0, 0,  0,    0,  0,    100, 3},
    {23,  "Acetona",                        "CH3COCH3",      58.08004,  0.792,  0.89,    0xF5FFEC, 1,  0,     -94.6,  56.5,   "",     0, 0,  "",      0, 0,  100,  0,  100,  100, 0},
    {40,  "Sulfato de cobre II",            "CuSO4",         159.6036,  3.6,    0.151,   0xFEFEFE, 0,  -1,    600,    1000,   "Cu+",  1, 1,  "SO4-2", 1, -2, 14.3, 0,  75.4, 100, 1},
    {47,  "Cobre",                          "Cu",            63.546,    8.92,   0.0939,  0x0B60AC, 0,  0,     1083,   2595,   "",     0, 0,  "",      0, 0,  0,    0,  0,    100, 0},
    {149, "Aluminio",                       "Al",            26.98154,  2.7,    0.216,   0xEAEAEA, 0,  0,     660,    2450,   "",     0, 0,  "",      0, 0,  0,    0,  0,    100, 1},
    {150, "Zinc",                           "Zn",            65.38,     7.14,   0.0938,  0xC0C0C0, 0,  0,     419.5,  906,    "",     0, 0,  "",      0, 0,  0,    0,  0,    100, 2},
    {151, "Plomo",                          "Pb",            207.19,    11.4,   0.031,   0x808080, 0,  0,     327.4,  1725,   "",     0, 0,  "",      0, 0,  0,    0,  0,    100, 1},
    {152, "Acido nítico",                   "HNO3",          63.01284,  1.502,  0.52,    0xFEFEFE, 1,  -1,    -42,    86,     "H+",   1, 1,  "NO3-",  1, -1, 100,  0,  100,  100, 0},
    {154, "Oxido Nitrico",                  "NO",            30.0061,   1,      0.268,   0xFEFEFE, 2,  0,     -161,   -151,   "",     0, 0,  "",      0, 0,  7.34, 0,  0,    100, 0},
    {155, "Hidroxido de Cobre",             "Cu(OH)2",       97.56068,  3.368,  0.216,   0xC68600, 0,  -1,    1000,   1100,   "Cu+2", 1, 2,  "OH-",   2, -1, 0,    0,  0,    100, 2},
    {156, "Nitrato de sodio",               "NaNO3",         84.99467,  2.257,  0.4376,  0xFEFEFE, 0,  -1,    308,    380,    "Na+",  1, 1,  "NO3-",  1, -1, 73,   0,  180,  100, 1},
    {157, "Acido sulfúrico",                "H2SO4",         98.07348,  1.834,  0.3352,  0xFEFEFE, 1,  -1,    10.49,  340,    "H+",   2, 1,  "SO4-2", 1, -2, 1000, 0,  1000, 100, 0},
    {158, "Sulfato de Zinc",                "ZnSO4",         161.4376,  3.74,   0.1734,  0xFEFEFE, 0,  -1,    740,    10000,  "Zn+2", 1, 2,  "SO4-2", 1, -2, 42,   0,  31,   100, 2},
    {159, "Nitrato cuprico",                "Cu(NO3)2",      187.5558,  2.047,  0.128,   0xFF3535, 0,  -1,    114.5,  170,    "Cu+2", 1, 2,  "NO3-",  2, -1, 381,  40, 666,  80,  1},
};
// clang-format on

// ---------------------------------------------------------------------------
// Practices.

struct RecipeLine {
    // Must also be in the substance list of the practice, because the name written beside the
    // amount is taken from there.
    int32_t id;
    // For a solution this is the amount in one litre. Plain water is 1000 g / 18.01528 g/mol =
    // 55.508 mol. A liquid solute takes up part of that litre: one mole of sulfuric acid is
    // 98.07348 g / 1.834 g/ml = 53.48 ml, which leaves 946.52 ml of water, or 52.540 mol.
    double moles;
};

// A bottle or jar of the practice, with its recipe in moles. The recipe's order is kept in the
// practice that is built.
struct ReagentRow {
    const char* name;
    int32_t liquid;    // 1 measured in mL, 0 in g
    int32_t absolute;  // 0 per 1000 mL / 1000 g; 1 the recipe itself
    std::vector<RecipeLine> recipe;
};

// Phase selectors of a reaction side.
enum Phase : int32_t { Ionised = 0, Solid = 1, Liquid = 2, Gas = 3 };

// One substance on one side of a reaction, with its coefficient and the phase it takes part in.
// The phase is the reaction's own choice and need not match the state at room temperature: the
// dehydration of copper sulfate gives off water as Gas, and its hydration takes water as Liquid.
struct Term {
    int32_t coef;
    int32_t id;
    Phase phase;
};

// The defaults let a practice name just the members that differ. Designated initialisers must
// follow the order of declaration, so moving a member here breaks the tables that use it.
struct ReactionRow {
    int32_t id;
    const char* name;
    const char* description = "";
    // Up to three terms per side, because FillSide copies into three slots; a fourth would be
    // dropped without a message. The dissolution of copper fills three on its product side.
    std::vector<Term> reactants;
    std::vector<Term> products;
    // Positive on reactions that give off heat: 13.4 for the neutralisation and 0.25 for the
    // hydration of copper sulfate.
    double heat = 0;
    int32_t reservedFlag = 0;
    // Goes with minTemperature: the dehydration of copper sulfate sets this to 1 and the
    // temperature to 35.
    int32_t needsTemperature = 0;
    double minTemperature = 0;
    // Goes with maxExtent: the dehydration sets this to 0 and gives 0.001 as its limit, while the
    // other reactions keep 1 and leave the limit at 0.
    int32_t unlimited = 1;
    double maxExtent = 0;
    int32_t equilibrium = 0;
    double equilibriumK = 0;
    // A substance id. The default 0 is the id of no catalogue row.
    int32_t catalyst = 0;
};

// An indicator with its two colours and the values they belong to.
struct IndicatorRow {
    int32_t id;
    const char* name;
    int32_t component;  // 0 follows pH
    const char* variable;
    // Same byte order as the substance colours: methyl orange has 0x0000FF, red, at pH 3.1 and
    // 0x00FFFF, yellow, at pH 4.4. Bromothymol blue goes from yellow at 6.2 to 0xFF0000, blue, at
    // 7.6.
    Colour lowColour;
    double lowValue;
    Colour highColour;
    double highValue;
};

// Everything a practice holds except its notes, which BuiltinPracticeTemplate receives from its
// caller, and the author, which the practices share.
struct PracticeRow {
    // The number that BuiltinPracticeTemplate looks for. The first match is used, so it has to be
    // unique.
    int number;
    const char* title;
    const char* description;
    int32_t speedAdjustable;
    int32_t propertiesAllowed;
    // The fraction is the time of day: in 37718.4375 the 0.4375 is 0.4375 x 24 = 10.5 hours, or
    // 10:30. These fractions are exact in binary, so the stored value does not depend on rounding.
    double createdOn;  // days since 1899-12-30, all in 2003
    // The components are written in this order, so rearranging the ids moves the substances in the
    // practice. Ids used in recipes and reaction terms have to be listed here as well.
    std::vector<int32_t> substances;  // ids, in position order
    std::vector<ReagentRow> reagents;
    std::vector<ReactionRow> reactions;
    std::vector<IndicatorRow> indicators;
};

const char* const kAuthor = "Equipo Korvo";

// Shared by practices 902 and 903, which copy it under the same id 1. A change here reaches both.
const IndicatorRow kFenolftaleina = {1, "Fenolftaleina", 0, "pH", 0xFEFEFE, 8, 0xFF00FF, 10};

const std::vector<PracticeRow>& Practices()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and the vectors are made once. Coefficients have to balance by hand, since nothing
    // here checks them: 3 Cu + 8 HNO3 gives 3 Cu(NO3)2 + 2 NO + 4 H2O, with 8 N and 24 O on both
    // sides.
    static const std::vector<PracticeRow> practices = {
        {
            .number = 900,
            .title = "Conservación de la materia",
            .description = "",
            .speedAdjustable = 1,
            .propertiesAllowed = 1,
            .createdOn = 37718.4375,  // 2003-04-07 10:30
            .substances = {1, 14, 47, 152, 159, 154, 2, 155, 156, 157, 40, 150, 158, 7},
            .reagents = {
                {"Acido sulfúrico 1 M", 1, 0, {{1, 52.54011150897631}, {157, 1}}},
                {"Hidroxido de sodio 1 M", 1, 0, {{1, 55.50843506179199}, {2, 1}}},
                {"Acido nitrico 1 M", 1, 0, {{1, 53.17971060293774}, {152, 1}}},
                {"Limaduras de zinc", 0, 1, {{150, 100}}},
                {"Limaduras de Cobre", 0, 1, {{47, 100}}},
            },
            .reactions = {
                {.id = 32, .name = "Disolucion de cobre",
                 .reactants = {{3, 47, Solid}, {8, 152, Ionised}},
                 .products = {{3, 159, Ionised}, {2, 154, Gas}, {4, 1, Liquid}},
                 .reservedFlag = 1},
                {.id = 33, .name = "Cu(NO3)2 + NaOH",
                 .reactants = {{1, 159, Ionised}, {2, 2, Ionised}},
                 .products = {{1, 155, Solid}, {2, 156, Ionised}}},
                {.id = 34, .name = "Cu(OH)2 + H2SO4",
                 .reactants = {{1, 155, Solid}, {1, 157, Ionised}},
                 .products = {{1, 40, Ionised}, {2, 1, Liquid}}},
                {.id = 35, .name = "CuSO4 + Zn",
                 .reactants = {{1, 40, Ionised}, {1, 150, Solid}},
                 .products = {{1, 158, Ionised}, {1, 47, Solid}}},
                {.id = 36, .name = "HNO3 + NaOH",
                 .reactants = {{1, 152, Ionised}, {1, 2, Ionised}},
                 .products = {{1, 156, Ionised}, {1, 1, Liquid}}},
                {.id = 37, .name = "Zn + H2SO4",
                 .reactants = {{1, 150, Solid}, {1, 157, Ionised}},
                 .products = {{1, 158, Ionised}, {1, 7, Gas}}},
            },
            .indicators = {},
        },
        {
            .number = 901,
            .title = "Destilación simple",
            .description = "Destilación de una mezcla de líquidos",
            .speedAdjustable = 1,
            .propertiesAllowed = 1,
            .createdOn = 37735.6875,  // 2003-04-24 16:30
            .substances = {1, 14, 4, 9, 23},
            .reagents = {
                {"Mezcla de liquidos", 1, 1, {{4, 1}, {1, 39}, {9, 40}, {23, 20}}},
            },
            .reactions = {},
            .indicators = {},
        },
        {
            .number = 902,
            .title = "Reversibilidad de las reacciones I",
            // Two spaces before the last word, as the practice has always had.
            .description = "Una demostración simple de la reversibilidad de las reacciones  químicas",
            .speedAdjustable = 1,
            .propertiesAllowed = 1,
            .createdOn = 37761.5,  // 2003-05-20 12:00
            .substances = {1, 14, 40, 5, 2, 3},
            .reagents = {
                {"Hidróxido de sodio 0.1 Molar", 1, 0, {{1, 55.50843506179199}, {2, 0.1}}},
                {"Acido clorhídrico 0.1 Molar", 1, 0, {{1, 55.508435061791985}, {3, 0.1}}},
                {"Sulfato de cobre pentahidratado", 0, 1, {{5, 100}}},
            },
            .reactions = {
                {.id = 39, .name = "Hidratación CuSO4",
                 .reactants = {{1, 40, Solid}, {5, 1, Liquid}},
                 .products = {{1, 5, Solid}},
                 .heat = 0.25},
                {.id = 38, .name = "Deshidratcion del CuSO4",
                 .reactants = {{1, 5, Solid}},
                 .products = {{1, 40, Solid}, {5, 1, Gas}},
                 .needsTemperature = 1, .minTemperature = 35,
                 .unlimited = 0, .maxExtent = 0.001},
            },
            .indicators = {kFenolftaleina},
        },
        {
            .number = 903,
            .title = "Titulación ácido base",
            .description = "Examina las valoraciones de acido y bases fuertes y el uso de indicadores",
            .speedAdjustable = 1,
            .propertiesAllowed = 1,
            .createdOn = 37790.40625,  // 2003-06-18 09:45
            .substances = {1, 14, 2, 3, 4},
            .reagents = {
                {"Hidróxido de sodio 0.1 Molar", 1, 0, {{1, 55.50843506179199}, {2, 0.1}}},
                {"Solución problema 3", 1, 0, {{1, 55.50843506179199}, {3, 0.01}}},
                {"Solución problema 2", 1, 0, {{1, 55.50843506179199}, {3, 0.00854}}},
                {"Solución problema 1", 1, 0, {{1, 55.50843506179199}, {3, 0.01654}}},
            },
            .reactions = {
                {.id = 1, .name = "Neutralización NaOH y HCl",
                 .description = "Reacción de neutralización entre un ácido fuerte y una base fuerte",
                 .reactants = {{1, 2, Ionised}, {1, 3, Ionised}},
                 .products = {{1, 4, Ionised}, {1, 1, Liquid}},
                 .heat = 13.4, .reservedFlag = 1,
                 .catalyst = 999},  // names no substance: no catalyst
            },
            .indicators = {
                {2, "Naranja de Metilo", 0, "pH", 0x0000FF, 3.1, 0x00FFFF, 4.4},
                {3, "Azul de Bromotimol", 0, "pH", 0x00FFFF, 6.2, 0xFF0000, 7.6},
                kFenolftaleina,
            },
        },
        {
            .number = 904,
            .title = "Calor específico",
            .description = "Determinación del Calor específico de un metal",
            .speedAdjustable = 1,
            .propertiesAllowed = 0,
            .createdOn = 37826.625,  // 2003-07-24 15:00
            .substances = {1, 14, 151, 150, 149, 8, 22, 47},
            .reagents = {
                {"Metal 4", 0, 1, {{151, 100}}},
                {"Metal 5", 0, 1, {{150, 100}}},
                {"Metal 3", 0, 1, {{149, 100}}},
                {"Metal 2", 0, 1, {{8, 100}}},
                {"Metal 1", 0, 1, {{22, 100}}},
                {"Limaduras de Cobre", 0, 1, {{47, 100}}},
            },
            .reactions = {},
            .indicators = {},
        },
    };
    return practices;
}

// Searches the table from the start and returns a pointer into it, which stays valid because the
// table is static. An id that is not there, such as 6, gives null, and both callers test for it.
const SubstanceRow* CatalogueEntry(int32_t id)
{
    for (const SubstanceRow& row : kCatalogue)
        if (row.id == id)
            return &row;
    return nullptr;
}

// Copies a catalogue row into the form that the practice tables use. Two things are worked out
// instead of copied: the RTF formula and whatever UpdateSolubilityLine sets.
CComponentes MakeSubstance(const SubstanceRow& row)
{
    CComponentes s;
    s.id = row.id;
    s.name = row.name;
    // Made from the plain formula, so the catalogue keeps one spelling and the two cannot drift
    // apart.
    s.formulaRtf = FormulaRtf(row.formula);
    s.formula = row.formula;
    s.molarMass = row.molarMass;
    s.density = row.density;
    s.specificHeat = row.specificHeat;
    s.colour = row.colour;
    s.roomState = row.roomState;
    s.dissociationK = row.dissociationK;
    s.meltingPoint = row.meltingPoint;
    s.boilingPoint = row.boilingPoint;
    s.cation = row.cation;
    s.cationCount = row.cationCount;
    s.cationCharge = row.cationCharge;
    s.anion = row.anion;
    s.anionCount = row.anionCount;
    s.anionCharge = row.anionCharge;
    s.solubility1 = row.solubility1;
    s.solubilityTemp1 = row.temp1;
    s.solubility2 = row.solubility2;
    s.solubilityTemp2 = row.temp2;
    // Has to follow the four solubility assignments above; called earlier, it would work from
    // values not yet filled in.
    s.UpdateSolubilityLine();
    s.texture = row.texture;
    return s;
}

// Spreads the terms of one side over three parallel arrays, where one index means the same term in
// all of them. For Zn + H2SO4 the reactants become ids {150, 157, 0}, coefficients {1, 1, 0} and
// phases {1, 0, 0}.
void FillSide(const std::vector<Term>& terms, std::array<int32_t, 3>& ids, std::array<int32_t, 3>& coefs,
              std::array<int32_t, 3>& phases)
{
    for (size_t i = 0; i < 3; ++i) {
        // Slots past the last term are set to zero, not left as they were. An empty slot has to be
        // told by its id or coefficient, because phase 0 is also Ionised.
        const bool used = i < terms.size();
        ids[i] = used ? terms[i].id : 0;
        coefs[i] = used ? terms[i].coef : 0;
        phases[i] = used ? terms[i].phase : 0;
    }
}

} // namespace

// Gives one substance by itself, outside a practice, made by the same MakeSubstance that fills the
// templates, so both show the same values. An id not in the catalogue gives an empty result.
std::optional<CComponentes> BuiltinSubstance(int32_t id)
{
    if (const SubstanceRow* row = CatalogueEntry(id))
        return MakeSubstance(*row);
    return std::nullopt;
}

// Turns the row of a practice into full tables: texts first, then substances, reagents, reactions
// and indicators, each in the order of its list. The result is empty for a number without a row,
// and also when the row lists a substance that the catalogue lacks, so a partly filled template is
// not returned.
std::optional<PracticeTables> BuiltinPracticeTemplate(int number, const PracticeNotes& notes)
{
    for (const PracticeRow& p : Practices()) {
        if (p.number != number)
            continue;
        PracticeTables t;
        t.title = p.title;
        t.description = p.description;
        // The three notes come from the caller and are copied in unchanged; the rest of the texts
        // come from the row.
        t.notesTheory = notes.theory;
        t.notesProcedure = notes.procedure;
        t.notesResults = notes.results;
        t.author = kAuthor;
        t.reservedText = "";
        t.createdOn = OleDate{0, p.createdOn};
        t.speedAdjustable = p.speedAdjustable;
        t.propertiesAllowed = p.propertiesAllowed;

        // Collects the name of each listed substance by id while the components are made, for the
        // recipe lines further down. This is why the substances are handled before the reagents.
        std::map<int32_t, std::string> names;
        for (int32_t id : p.substances) {
            const SubstanceRow* row = CatalogueEntry(id);
            if (!row)
                return std::nullopt;  // a practice naming a substance the catalogue lacks
            t.components.push_back(MakeSubstance(*row));
            names[id] = row->name;
        }
        for (const ReagentRow& r : p.reagents) {
            CReactivos reagent;
            reagent.name = r.name;
            reagent.liquid = r.liquid;
            reagent.absolute = r.absolute;
            for (const RecipeLine& line : r.recipe) {
                CContenido c;
                c.component = line.id;
                // The contents start with nothing dissolved, solutions included; the recipe gives
                // just the total moles.
                c.dissolved = 0;
                c.moles = line.moles;
                // Looking up an id that was not listed among the substances would insert an empty
                // name instead of failing, so a recipe must keep to the listed ids.
                c.name = names[line.id];
                reagent.contents.push_back(c);
            }
            t.reagents.push_back(reagent);
        }
        for (const ReactionRow& r : p.reactions) {
            CReacciones x;
            x.id = r.id;
            x.name = r.name;
            x.description = r.description;
            // Both sides go through the same helper, so reactants and products follow one rule for
            // empty slots.
            FillSide(r.reactants, x.reactant, x.reactantCoef, x.reactantPhase);
            FillSide(r.products, x.product, x.productCoef, x.productPhase);
            x.heat = r.heat;
            x.reservedFlag = r.reservedFlag;
            x.needsTemperature = r.needsTemperature;
            x.minTemperature = r.minTemperature;
            x.unlimited = r.unlimited;
            x.maxExtent = r.maxExtent;
            x.equilibrium = r.equilibrium;
            x.equilibriumK = r.equilibriumK;
            // Copied as it stands and not looked up in the catalogue, so the 999 of practice 903
            // does not make the template fail.
            x.catalyst = r.catalyst;
            // ReactionRow has no member for this, so it is set to zero for all the reactions.
            x.catalystExtent = 0;
            t.reactions.push_back(x);
        }
        for (const IndicatorRow& r : p.indicators) {
            CIndicadores ind;
            ind.id = r.id;
            ind.name = r.name;
            // Zero makes the indicator follow pH, and variable carries the matching text "pH".
            ind.component = r.component;
            ind.variable = r.variable;
            ind.lowColour = r.lowColour;
            ind.lowValue = r.lowValue;
            ind.highColour = r.highColour;
            ind.highValue = r.highValue;
            t.indicators.push_back(ind);
        }
        return t;
    }
    // Reached when no row has the number asked for.
    return std::nullopt;
}

} // namespace korvo

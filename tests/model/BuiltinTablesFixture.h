#pragma once
// The practice tables of the five built-in practices, built by hand in
// memory (positions already resolved), for driving the chemistry model in
// tests without the practice file reader.
#include <initializer_list>
#include <string>

#include "model/PracticeTables.h"

namespace korvo::testing {

struct SubstanceData {
    int32_t id;
    const char* name;
    const char* formula;
    double molarMass, density, specificHeat;
    Colour colour;
    int32_t roomState;
    double k, melting, boiling;
    const char* cation;
    int32_t cationCount, cationCharge;
    const char* anion;
    int32_t anionCount, anionCharge;
    double solubility1, temp1, solubility2, temp2;
    int32_t texture;
};

// Every substance of the built-in practices, by id.
inline constexpr SubstanceData kCatalogue[] = {
    {1, "Agua", "H2O", 18.01528, 1, 1, 0xFEFEFE, 1, 1e-14, 0, 100, "H+", 1, 1, "OH-", 1, -1, 100, 0, 100, 100, 0},
    {2, "Hidroxido de sodio", "NaOH", 39.99711, 2.13, 0, 0xFEFEFE, 0, -1, 318.4, 1390, "Na+", 1, 1, "OH-", 1, -1, 42, 0, 347, 100, 1},
    {3, "Acido clorhidrico", "HCl", 36.46094, 1.268, 0, 0xFEFEFE, 2, -1, -111, -85, "H+", 1, 1, "Cl-", 1, -1, 82.3, 0, 56.1, 60, 0},
    {4, "Cloruro de sodio", "NaCl", 58.44277, 2.163, 0, 0xFEFEFE, 0, -1, 800.4, 1413, "Na+", 1, 1, "Cl-", 1, -1, 35.7, 0, 39.8, 100, 4},
    {5, "Sulfato de cobre pentahidratad", "CuSO4 (H2O)5", 249.68, 2.36, 0.2691, 0xFF0000, 0, -1, 110, 250, "Cu+2", 1, 2, "SO4-2", 1, -2, 24.3, 0, 205, 100, 5},
    {7, "Hidrogeno molecular", "H2", 2.01588, 0.0709, 0, 0xFEFEFE, 2, 0, -256.1, -252.7, "", 0, 0, "", 0, 0, 0, 0, 0.85, 80, 0},
    {8, "Magnesio", "Mg", 24.305, 1.74, 0.249, 0xFEFEFE, 0, 0, 651, 1110, "", 0, 0, "", 0, 0, 0, 0, 0, 100, 1},
    {9, "Etanol", "CH3CH2OH", 46.06904, 0.789, 0.587, 0xFFFEF4, 1, 0, -112, 78.4, "", 0, 0, "", 0, 0, 100, 0, 100, 100, 0},
    {14, "Oxigeno molecular", "O2", 31.9988, 1, 0, 0xFEFEFE, 2, 0, -251, -183, "", 0, 0, "", 0, 0, 4.89, 0, 1.7, 100, 0},
    {22, "Hierro", "Fe", 55.847, 7.7, 0.11, 0x808080, 0, 0, 1536, 3000, "", 0, 0, "", 0, 0, 0, 0, 0, 100, 3},
    {23, "Acetona", "CH3COCH3", 58.08004, 0.792, 0.89, 0xF5FFEC, 1, 0, -94.6, 56.5, "", 0, 0, "", 0, 0, 100, 0, 100, 100, 0},
    {40, "Sulfato de cobre II", "CuSO4", 159.6036, 3.6, 0.151, 0xFEFEFE, 0, -1, 600, 1000, "Cu+", 1, 1, "SO4-2", 1, -2, 14.3, 0, 75.4, 100, 1},
    {47, "Cobre", "Cu", 63.546, 8.92, 0.0939, 0x0B60AC, 0, 0, 1083, 2595, "", 0, 0, "", 0, 0, 0, 0, 0, 100, 0},
    {149, "Aluminio", "Al", 26.98154, 2.7, 0.216, 0xEAEAEA, 0, 0, 660, 2450, "", 0, 0, "", 0, 0, 0, 0, 0, 100, 1},
    {150, "Zinc", "Zn", 65.38, 7.14, 0.0938, 0xC0C0C0, 0, 0, 419.5, 906, "", 0, 0, "", 0, 0, 0, 0, 0, 100, 2},
    {151, "Plomo", "Pb", 207.19, 11.4, 0.031, 0x808080, 0, 0, 327.4, 1725, "", 0, 0, "", 0, 0, 0, 0, 0, 100, 1},
    {152, "Acido nítico", "HNO3", 63.01284, 1.502, 0.52, 0xFEFEFE, 1, -1, -42, 86, "H+", 1, 1, "NO3-", 1, -1, 100, 0, 100, 100, 0},
    {154, "Oxido Nitrico", "NO", 30.0061, 1, 0.268, 0xFEFEFE, 2, 0, -161, -151, "", 0, 0, "", 0, 0, 7.34, 0, 0, 100, 0},
    {155, "Hidroxido de Cobre", "Cu(OH)2", 97.56068, 3.368, 0.216, 0xC68600, 0, -1, 1000, 1100, "Cu+2", 1, 2, "OH-", 2, -1, 0, 0, 0, 100, 2},
    {156, "Nitrato de sodio", "NaNO3", 84.99467, 2.257, 0.4376, 0xFEFEFE, 0, -1, 308, 380, "Na+", 1, 1, "NO3-", 1, -1, 73, 0, 180, 100, 1},
    {157, "Acido sulfúrico", "H2SO4", 98.07348, 1.834, 0.3352, 0xFEFEFE, 1, -1, 10.49, 340, "H+", 2, 1, "SO4-2", 1, -2, 1000, 0, 1000, 100, 0},
    {158, "Sulfato de Zinc", "ZnSO4", 161.4376, 3.74, 0.1734, 0xFEFEFE, 0, -1, 740, 10000, "Zn+2", 1, 2, "SO4-2", 1, -2, 42, 0, 31, 100, 2},
    {159, "Nitrato cuprico", "Cu(NO3)2", 187.5558, 2.047, 0.128, 0xFF3535, 0, -1, 114.5, 170, "Cu+2", 1, 2, "NO3-", 2, -1, 381, 40, 666, 80, 1},
};

inline CComponentes CatalogueSubstance(int32_t id)
{
    for (const SubstanceData& d : kCatalogue) {
        if (d.id != id)
            continue;
        CComponentes s;
        s.id = d.id;
        s.name = d.name;
        s.formula = d.formula;
        s.molarMass = d.molarMass;
        s.density = d.density;
        s.specificHeat = d.specificHeat;
        s.colour = d.colour;
        s.roomState = d.roomState;
        s.dissociationK = d.k;
        s.meltingPoint = d.melting;
        s.boilingPoint = d.boiling;
        s.cation = d.cation;
        s.cationCount = d.cationCount;
        s.cationCharge = d.cationCharge;
        s.anion = d.anion;
        s.anionCount = d.anionCount;
        s.anionCharge = d.anionCharge;
        s.solubility1 = d.solubility1;
        s.solubilityTemp1 = d.temp1;
        s.solubility2 = d.solubility2;
        s.solubilityTemp2 = d.temp2;
        s.texture = d.texture;
        s.UpdateSolubilityLine();
        return s;
    }
    return CComponentes{};
}

// A reaction side: coefficient, substance id and phase selector.
struct Term {
    int32_t coef;
    int32_t id;
    int32_t selector;
};

class TablesBuilder {
public:
    explicit TablesBuilder(std::initializer_list<int32_t> substanceIds)
    {
        for (int32_t id : substanceIds)
            t.components.push_back(CatalogueSubstance(id));
    }
    // Position of the substance with this id.
    int32_t P(int32_t id) const { return t.FindSubstance(id); }

    TablesBuilder& Reagent(const char* name, bool liquid, bool absolute,
                           std::initializer_list<std::pair<double, int32_t>> lines)
    {
        CReactivos r;
        r.name = name;
        r.liquid = liquid ? 1 : 0;
        r.absolute = absolute ? 1 : 0;
        for (const auto& [moles, id] : lines) {
            CContenido c;
            c.component = P(id);
            c.moles = moles;
            c.name = t.components[size_t(P(id))].name;
            r.contents.push_back(c);
        }
        t.reagents.push_back(r);
        return *this;
    }

    CReacciones& Reaction(int32_t id, const char* name, std::initializer_list<Term> reactants,
                          std::initializer_list<Term> products, double heat)
    {
        CReacciones r;
        r.id = id;
        r.name = name;
        const int32_t none = t.SubstanceCount();
        r.reactant.fill(none);
        r.product.fill(none);
        size_t i = 0;
        for (const Term& term : reactants) {
            r.reactant[i] = P(term.id);
            r.reactantCoef[i] = term.coef;
            r.reactantPhase[i] = term.selector;
            ++i;
        }
        i = 0;
        for (const Term& term : products) {
            r.product[i] = P(term.id);
            r.productCoef[i] = term.coef;
            r.productPhase[i] = term.selector;
            ++i;
        }
        r.heat = heat;
        r.unlimited = 1;
        r.catalyst = none;
        t.reactions.push_back(r);
        return t.reactions.back();
    }

    TablesBuilder& Indicator(int32_t id, const char* name, Colour low, double lowValue, Colour high,
                             double highValue)
    {
        CIndicadores ind;
        ind.id = id;
        ind.name = name;
        ind.component = -1;
        ind.variable = "pH";
        ind.lowColour = low;
        ind.lowValue = lowValue;
        ind.highColour = high;
        ind.highValue = highValue;
        t.indicators.push_back(ind);
        return *this;
    }

    PracticeTables t;
};

// 900 "Conservación de la materia"
inline PracticeTables Practice900()
{
    TablesBuilder b({1, 14, 47, 152, 159, 154, 2, 155, 156, 157, 40, 150, 158, 7});
    b.t.title = "Conservación de la materia";
    b.Reagent("Acido sulfúrico 1 M", true, false, {{52.54011150897631, 1}, {1, 157}})
        .Reagent("Hidroxido de sodio 1 M", true, false, {{55.50843506179199, 1}, {1, 2}})
        .Reagent("Acido nitrico 1 M", true, false, {{53.17971060293774, 1}, {1, 152}})
        .Reagent("Limaduras de zinc", false, true, {{100, 150}})
        .Reagent("Limaduras de Cobre", false, true, {{100, 47}});
    b.Reaction(32, "Disolucion de cobre", {{3, 47, 1}, {8, 152, 0}}, {{3, 159, 0}, {2, 154, 3}, {4, 1, 2}}, 0)
        .reservedFlag = 1;
    b.Reaction(33, "Cu(NO3)2 + NaOH", {{1, 159, 0}, {2, 2, 0}}, {{1, 155, 1}, {2, 156, 0}}, 0);
    b.Reaction(34, "Cu(OH)2 + H2SO4", {{1, 155, 1}, {1, 157, 0}}, {{1, 40, 0}, {2, 1, 2}}, 0);
    b.Reaction(35, "CuSO4 + Zn", {{1, 40, 0}, {1, 150, 1}}, {{1, 158, 0}, {1, 47, 1}}, 0);
    b.Reaction(36, "HNO3 + NaOH", {{1, 152, 0}, {1, 2, 0}}, {{1, 156, 0}, {1, 1, 2}}, 0);
    b.Reaction(37, "Zn + H2SO4", {{1, 150, 1}, {1, 157, 0}}, {{1, 158, 0}, {1, 7, 3}}, 0);
    return b.t;
}

// 901 "Destilación simple"
inline PracticeTables Practice901()
{
    TablesBuilder b({1, 14, 4, 9, 23});
    b.t.title = "Destilación simple";
    b.Reagent("Mezcla de liquidos", true, true, {{1, 4}, {39, 1}, {40, 9}, {20, 23}});
    return b.t;
}

// 902 "Reversibilidad de las reacciones I"
inline PracticeTables Practice902()
{
    TablesBuilder b({1, 14, 40, 5, 2, 3});
    b.t.title = "Reversibilidad de las reacciones I";
    b.Reagent("Hidróxido de sodio 0.1 Molar", true, false, {{55.50843506179199, 1}, {0.1, 2}})
        .Reagent("Acido clorhídrico 0.1 Molar", true, false, {{55.508435061791985, 1}, {0.1, 3}})
        .Reagent("Sulfato de cobre pentahidratado", false, true, {{100, 5}});
    b.Reaction(39, "Hidratación CuSO4", {{1, 40, 1}, {5, 1, 2}}, {{1, 5, 1}}, 0.25);
    CReacciones& dehydration = b.Reaction(38, "Deshidratcion del CuSO4", {{1, 5, 1}}, {{1, 40, 1}, {5, 1, 3}}, 0);
    dehydration.needsTemperature = 1;
    dehydration.minTemperature = 35;
    dehydration.unlimited = 0;
    dehydration.maxExtent = 0.001;
    b.Indicator(1, "Fenolftaleina", 0xFEFEFE, 8, 0xFF00FF, 10);
    return b.t;
}

// 903 "Titulación ácido base"
inline PracticeTables Practice903()
{
    TablesBuilder b({1, 14, 2, 3, 4});
    b.t.title = "Titulación ácido base";
    b.Reagent("Hidróxido de sodio 0.1 Molar", true, false, {{55.50843506179199, 1}, {0.1, 2}})
        .Reagent("Solución problema 3", true, false, {{55.50843506179199, 1}, {0.01, 3}})
        .Reagent("Solución problema 2", true, false, {{55.50843506179199, 1}, {0.00854, 3}})
        .Reagent("Solución problema 1", true, false, {{55.50843506179199, 1}, {0.01654, 3}});
    CReacciones& n = b.Reaction(1, "Neutralización NaOH y HCl", {{1, 2, 0}, {1, 3, 0}}, {{1, 4, 0}, {1, 1, 2}}, -97.324);
    n.description = "Reacción de neutralización entre un ácido fuerte y una base fuerte";
    n.reservedFlag = 1;
    b.Indicator(2, "Naranja de Metilo", 0x0000FF, 3.1, 0x00FFFF, 4.4)
        .Indicator(3, "Azul de Bromotimol", 0x00FFFF, 6.2, 0xFF0000, 7.6)
        .Indicator(1, "Fenolftaleina", 0xFEFEFE, 8, 0xFF00FF, 10);
    return b.t;
}

// 904 "Calor específico"
inline PracticeTables Practice904()
{
    TablesBuilder b({1, 14, 151, 150, 149, 8, 22, 47});
    b.t.title = "Calor específico";
    b.t.propertiesAllowed = 0;
    b.Reagent("Metal 4", false, true, {{100, 151}})
        .Reagent("Metal 5", false, true, {{100, 150}})
        .Reagent("Metal 3", false, true, {{100, 149}})
        .Reagent("Metal 2", false, true, {{100, 8}})
        .Reagent("Metal 1", false, true, {{100, 22}})
        .Reagent("Limaduras de Cobre", false, true, {{100, 47}});
    return b.t;
}

// Position of the reagent with this name, or -1.
inline int32_t ReagentNamed(const PracticeTables& t, const std::string& name)
{
    for (size_t i = 0; i < t.reagents.size(); ++i)
        if (t.reagents[i].name == name)
            return int32_t(i);
    return -1;
}

inline int32_t IndicatorNamed(const PracticeTables& t, const std::string& name)
{
    for (size_t i = 0; i < t.indicators.size(); ++i)
        if (t.indicators[i].name == name)
            return int32_t(i);
    return -1;
}

} // namespace korvo::testing

#pragma once
// Tables for driving the chemistry model in tests: the built-in practices,
// and a builder of small tables from the substances those practices use.
#include <initializer_list>
#include <string>

#include <optional>
#include <stdexcept>

#include "BuiltinPractices.h"
#include "model/PracticeTables.h"
#include "practice/PracticeFile.h"

namespace korvo::testing {

// A substance of the built-in practices' catalogue, by id (empty when none).
inline CComponentes CatalogueSubstance(int32_t id)
{
    return BuiltinSubstance(id).value_or(CComponentes{});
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

// The five built-in practices as the program reads them: the data the
// practice files are generated from, with references resolved to positions.
inline PracticeTables BuiltinPractice(int number)
{
    std::optional<PracticeTables> t = BuiltinPracticeTemplate(number, PracticeNotes{});
    if (!t)
        throw std::invalid_argument("not a built-in practice");
    ResolveTemplateReferences(*t);
    return *t;
}

inline PracticeTables Practice900() { return BuiltinPractice(900); }
inline PracticeTables Practice901() { return BuiltinPractice(901); }
inline PracticeTables Practice902() { return BuiltinPractice(902); }
inline PracticeTables Practice903() { return BuiltinPractice(903); }
inline PracticeTables Practice904() { return BuiltinPractice(904); }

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

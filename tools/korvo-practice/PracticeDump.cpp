#include "PracticeDump.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace korvo {

namespace {

void Reference(JsonWriter& json, const PracticeTables& t, int32_t position)
{
    json.BeginObject();
    json.Key("position");
    json.Int(position);
    json.Key("formula");
    SubstanceFormula(json, t, position);
    json.EndObject();
}

void References(JsonWriter& json, const PracticeTables& t, const std::array<int32_t, 3>& positions)
{
    json.BeginArray();
    for (int32_t p : positions)
        Reference(json, t, p);
    json.EndArray();
}

void Ints(JsonWriter& json, const std::array<int32_t, 3>& values)
{
    json.BeginArray();
    for (int32_t v : values)
        json.Int(v);
    json.EndArray();
}

void ColourValue(JsonWriter& json, korvo::Colour c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%06X", unsigned(c));
    json.String(buf);
}

// "YYYY-MM-DD hh:mm:ss" for days since 1899-12-30, or empty when out of range.
std::string DateText(double oleDays)
{
    if (!std::isfinite(oleDays) || oleDays < -600000 || oleDays > 3000000)
        return {};
    const double whole = std::floor(oleDays);
    long seconds = std::lround((oleDays - whole) * 86400.0);
    long dayCount = long(whole);
    if (seconds >= 86400) {
        seconds -= 86400;
        ++dayCount;
    }
    using namespace std::chrono;
    const sys_days epoch = sys_days{year{1899} / December / 30};
    const year_month_day ymd{epoch + std::chrono::days(dayCount)};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02ld:%02ld:%02ld", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()), seconds / 3600, (seconds / 60) % 60, seconds % 60);
    return buf;
}

void Content(JsonWriter& json, const PracticeTables& t, const CContenido& c)
{
    json.BeginObject();
    json.Key("component");
    Reference(json, t, c.component);
    Field(json, "dissolved", c.dissolved);
    Field(json, "moles", c.moles);
    Field(json, "mass", c.mass);
    Field(json, "volume", c.volume);
    Field(json, "anionMoles", c.anionMoles);
    Field(json, "cationMoles", c.cationMoles);
    Field(json, "name", c.name);
    json.EndObject();
}

} // namespace

void SubstanceFormula(JsonWriter& json, const PracticeTables& t, int32_t position)
{
    if (const CComponentes* s = t.Substance(position))
        json.String(s->formula);
    else
        json.Null();
}

void DumpPracticeMembers(JsonWriter& json, const PracticeTables& t)
{
    Field(json, "title", t.title);
    Field(json, "description", t.description);

    json.Key("reactions");
    json.BeginArray();
    for (size_t i = 0; i < t.reactions.size(); ++i) {
        const CReacciones& x = t.reactions[i];
        json.BeginObject();
        Field(json, "position", int32_t(i));
        Field(json, "id", x.id);
        Field(json, "name", x.name);
        Field(json, "description", x.description);
        json.Key("reactant");
        References(json, t, x.reactant);
        json.Key("reactantCoef");
        Ints(json, x.reactantCoef);
        json.Key("product");
        References(json, t, x.product);
        json.Key("productCoef");
        Ints(json, x.productCoef);
        Field(json, "heat", x.heat);
        Field(json, "reservedFlag", x.reservedFlag);
        Field(json, "needsTemperature", x.needsTemperature);
        Field(json, "minTemperature", x.minTemperature);
        Field(json, "unlimited", x.unlimited);
        Field(json, "maxExtent", x.maxExtent);
        Field(json, "equilibrium", x.equilibrium);
        Field(json, "equilibriumK", x.equilibriumK);
        json.Key("reactantPhase");
        Ints(json, x.reactantPhase);
        json.Key("productPhase");
        Ints(json, x.productPhase);
        json.Key("catalyst");
        Reference(json, t, x.catalyst);
        Field(json, "catalystExtent", x.catalystExtent);
        json.EndObject();
    }
    json.EndArray();

    json.Key("reagents");
    json.BeginArray();
    for (size_t i = 0; i < t.reagents.size(); ++i) {
        const CReactivos& r = t.reagents[i];
        json.BeginObject();
        Field(json, "position", int32_t(i));
        Field(json, "name", r.name);
        Field(json, "liquid", r.liquid);
        Field(json, "absolute", r.absolute);
        json.Key("contents");
        json.BeginArray();
        for (const CContenido& c : r.contents)
            Content(json, t, c);
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();

    json.Key("substances");
    json.BeginArray();
    for (size_t i = 0; i < t.components.size(); ++i) {
        const CComponentes& s = t.components[i];
        json.BeginObject();
        Field(json, "position", int32_t(i));
        Field(json, "id", s.id);
        Field(json, "name", s.name);
        Field(json, "formulaRtf", s.formulaRtf);
        Field(json, "formula", s.formula);
        Field(json, "molarMass", s.molarMass);
        Field(json, "density", s.density);
        Field(json, "specificHeat", s.specificHeat);
        json.Key("colour");
        ColourValue(json, s.colour);
        Field(json, "roomState", s.roomState);
        Field(json, "dissociationK", s.dissociationK);
        Field(json, "meltingPoint", s.meltingPoint);
        Field(json, "boilingPoint", s.boilingPoint);
        Field(json, "cation", s.cation);
        Field(json, "cationCount", s.cationCount);
        Field(json, "anion", s.anion);
        Field(json, "anionCount", s.anionCount);
        Field(json, "cationCharge", s.cationCharge);
        Field(json, "anionCharge", s.anionCharge);
        Field(json, "solubility1", s.solubility1);
        Field(json, "solubility2", s.solubility2);
        Field(json, "solubilityTemp1", s.solubilityTemp1);
        Field(json, "solubilityTemp2", s.solubilityTemp2);
        Field(json, "solubilitySlope", s.solubilitySlope);
        Field(json, "solubilityIntercept", s.solubilityIntercept);
        Field(json, "texture", s.texture);
        json.EndObject();
    }
    json.EndArray();

    json.Key("indicators");
    json.BeginArray();
    for (size_t i = 0; i < t.indicators.size(); ++i) {
        const CIndicadores& ind = t.indicators[i];
        json.BeginObject();
        Field(json, "position", int32_t(i));
        Field(json, "id", ind.id);
        Field(json, "name", ind.name);
        json.Key("component");
        if (ind.component == -1)
            json.String("pH");
        else
            Reference(json, t, ind.component);
        Field(json, "variable", ind.variable);
        json.Key("lowColour");
        ColourValue(json, ind.lowColour);
        Field(json, "lowValue", ind.lowValue);
        json.Key("highColour");
        ColourValue(json, ind.highColour);
        Field(json, "highValue", ind.highValue);
        json.EndObject();
    }
    json.EndArray();

    Field(json, "notesTheory", t.notesTheory);
    Field(json, "notesProcedure", t.notesProcedure);
    Field(json, "notesResults", t.notesResults);
    Field(json, "author", t.author);
    Field(json, "reservedText", t.reservedText);
    json.Key("createdOn");
    json.BeginObject();
    json.Key("status");
    json.Int(t.createdOn.status);
    Field(json, "days", t.createdOn.days);
    Field(json, "text", DateText(t.createdOn.days));
    json.EndObject();
    Field(json, "speedAdjustable", t.speedAdjustable);
    Field(json, "propertiesAllowed", t.propertiesAllowed);
}

} // namespace korvo

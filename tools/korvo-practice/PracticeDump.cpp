/*
 * Builds an ordered JSON tree from a practice held in memory, with small helpers that give
 * references, numbers, colours and dates one uniform shape. References in the tables are
 * positions, so each is written with the identifier and formula it leads to. An optional second
 * set of tables, walked in step with the first, supplies the identifiers as they were stored. The
 * caller provides the JSON value that receives the members and turns it into text itself.
 */
#include "PracticeDump.h"

#include <cmath>
#include <cstdio>

namespace korvo {

namespace {

// `storedId` is the identifier the file holds for this reference, when known.
Json Reference(const PracticeTables& t, int32_t position, std::optional<int32_t> storedId)
{
    // The identifier comes from the first source that has one: the stored value, then the
    // substance found at the position, then 0. A stored identifier wins even when the position
    // leads to no substance, so a dangling reference stays visible as an identifier beside a null
    // formula.
    Json ref = Json::object();
    ref["position"] = position;
    if (storedId)
        ref["id"] = *storedId;
    else if (const CComponentes* s = t.Substance(position))
        ref["id"] = s->id;
    else
        ref["id"] = 0;
    ref["formula"] = SubstanceFormula(t, position);
    return ref;
}

// Gives one entry per slot, unused slots included, so that the list lines up with the coefficients
// and phases written next to it. A null `stored` makes each entry look up its own identifier.
Json References(const PracticeTables& t, const std::array<int32_t, 3>& positions, const std::array<int32_t, 3>* stored)
{
    Json list = Json::array();
    for (size_t i = 0; i < positions.size(); ++i)
        list.push_back(Reference(t, positions[i], stored ? std::optional((*stored)[i]) : std::nullopt));
    return list;
}

Json Ints(const std::array<int32_t, 3>& values)
{
    Json list = Json::array();
    for (int32_t v : values)
        list.push_back(v);
    return list;
}

// Numbers that are not finite have no JSON form; they are shown as null.
Json Number(double v)
{
    return std::isfinite(v) ? Json(v) : Json(nullptr);
}

// The `unknown` bounds appear only on a line that has them, so the presence of that member is what
// marks a quantity as unknown.
Json Content(const PracticeTables& t, const CContenido& c, std::optional<int32_t> storedId)
{
    Json line = Json::object();
    line["component"] = Reference(t, c.component, storedId);
    line["dissolved"] = c.dissolved;
    line["moles"] = Number(c.moles);
    line["mass"] = Number(c.mass);
    line["volume"] = Number(c.volume);
    line["anionMoles"] = Number(c.anionMoles);
    line["cationMoles"] = Number(c.cationMoles);
    line["name"] = c.name;
    if (c.unknown)
        line["unknown"] = Json{{"min", Number(c.unknown->min)}, {"max", Number(c.unknown->max)}};
    return line;
}

} // namespace

// Pads to at least six hexadecimal digits, so 255 becomes 0x0000FF. A value above 0xFFFFFF prints
// up to eight digits, which still fit the buffer.
std::string ColourText(Colour c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%06X", unsigned(c));
    return buf;
}

std::string DateText(double oleDays)
{
    // A day count without a calendar form yields an empty text, not an error; the caller writes
    // the raw number beside it.
    const std::optional<CalendarTime> t = OleDateCalendar(oleDays);
    if (!t)
        return {};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", t->year, t->month, t->day, t->hour, t->minute,
                  t->second);
    return buf;
}

Json SubstanceFormula(const PracticeTables& t, int32_t position)
{
    // A position without a substance gives JSON null, which readers can tell apart from a
    // substance whose formula is an empty text.
    if (const CComponentes* s = t.Substance(position))
        return s->formula;
    return nullptr;
}

// When `stored` is given it must have the same shape as `t`: at least as many reactions, reagents,
// lines in each reagent and indicators, because it is indexed with the positions of `t` and no
// bounds check. Assignment order is output order, since the JSON type keeps insertion order;
// moving a block here moves it in the dump.
void DumpPracticeMembers(Json& json, const PracticeTables& t, const PracticeTables* stored)
{
    json["title"] = t.title;
    json["description"] = t.description;

    Json reactions = Json::array();
    for (size_t i = 0; i < t.reactions.size(); ++i) {
        const CReacciones& x = t.reactions[i];
        // Stays null when there are no stored tables, and each use below tests it before taking
        // identifiers from it.
        const CReacciones* raw = stored ? &stored->reactions[i] : nullptr;
        Json r = Json::object();
        r["position"] = int32_t(i);
        r["id"] = x.id;
        r["name"] = x.name;
        r["description"] = x.description;
        r["reactant"] = References(t, x.reactant, raw ? &raw->reactant : nullptr);
        r["reactantCoef"] = Ints(x.reactantCoef);
        r["product"] = References(t, x.product, raw ? &raw->product : nullptr);
        r["productCoef"] = Ints(x.productCoef);
        r["heat"] = Number(x.heat);
        r["reservedFlag"] = x.reservedFlag;
        r["needsTemperature"] = x.needsTemperature;
        r["minTemperature"] = Number(x.minTemperature);
        r["unlimited"] = x.unlimited;
        r["maxExtent"] = Number(x.maxExtent);
        r["equilibrium"] = x.equilibrium;
        r["equilibriumK"] = Number(x.equilibriumK);
        r["reactantPhase"] = Ints(x.reactantPhase);
        r["productPhase"] = Ints(x.productPhase);
        r["catalyst"] = Reference(t, x.catalyst, raw ? std::optional(raw->catalyst) : std::nullopt);
        r["catalystExtent"] = Number(x.catalystExtent);
        // Zero leaves the member out, so its absence from a dump means zero.
        if (x.activationEnergy != 0)
            r["activationEnergy"] = Number(x.activationEnergy);
        reactions.push_back(std::move(r));
    }
    json["reactions"] = std::move(reactions);

    Json reagents = Json::array();
    for (size_t i = 0; i < t.reagents.size(); ++i) {
        const CReactivos& r = t.reagents[i];
        Json reagent = Json::object();
        reagent["position"] = int32_t(i);
        reagent["name"] = r.name;
        reagent["liquid"] = r.liquid;
        reagent["absolute"] = r.absolute;
        Json lines = Json::array();
        // Line k of the reagent is paired with line k of the same stored reagent, so the stored
        // lines must not have been reordered or filtered.
        for (size_t k = 0; k < r.contents.size(); ++k)
            lines.push_back(Content(t, r.contents[k],
                                    stored ? std::optional(stored->reagents[i].contents[k].component) : std::nullopt));
        reagent["lines"] = std::move(lines);
        reagents.push_back(std::move(reagent));
    }
    json["reagents"] = std::move(reagents);

    Json substances = Json::array();
    for (size_t i = 0; i < t.components.size(); ++i) {
        const CComponentes& s = t.components[i];
        Json o = Json::object();
        o["position"] = int32_t(i);
        o["id"] = s.id;
        o["name"] = s.name;
        o["formulaRtf"] = s.formulaRtf;
        o["formula"] = s.formula;
        o["molarMass"] = Number(s.molarMass);
        o["density"] = Number(s.density);
        o["specificHeat"] = Number(s.specificHeat);
        o["colour"] = ColourText(s.colour);
        o["roomState"] = s.roomState;
        o["dissociationK"] = Number(s.dissociationK);
        o["meltingPoint"] = Number(s.meltingPoint);
        o["boilingPoint"] = Number(s.boilingPoint);
        o["cation"] = s.cation;
        o["cationCount"] = s.cationCount;
        o["anion"] = s.anion;
        o["anionCount"] = s.anionCount;
        o["cationCharge"] = s.cationCharge;
        o["anionCharge"] = s.anionCharge;
        o["solubility1"] = Number(s.solubility1);
        o["solubility2"] = Number(s.solubility2);
        o["solubilityTemp1"] = Number(s.solubilityTemp1);
        o["solubilityTemp2"] = Number(s.solubilityTemp2);
        o["solubilitySlope"] = Number(s.solubilitySlope);
        o["solubilityIntercept"] = Number(s.solubilityIntercept);
        o["texture"] = s.texture;
        // Like the activation energy, the optional constants are written only when set: an empty
        // list or a zero solubility product adds no member.
        if (!s.dissociationConstants.empty()) {
            Json k = Json::array();
            for (double v : s.dissociationConstants)
                k.push_back(Number(v));
            o["dissociationConstants"] = std::move(k);
        }
        if (s.solubilityProduct != 0)
            o["solubilityProduct"] = Number(s.solubilityProduct);
        substances.push_back(std::move(o));
    }
    json["substances"] = std::move(substances);

    Json indicators = Json::array();
    for (size_t i = 0; i < t.indicators.size(); ++i) {
        const CIndicadores& ind = t.indicators[i];
        Json o = Json::object();
        o["position"] = int32_t(i);
        o["id"] = ind.id;
        o["name"] = ind.name;
        // The member has two types: the text "pH" for -1, otherwise a reference object. Code that
        // reads the dump has to accept both.
        if (ind.component == -1)
            o["component"] = "pH";
        else
            o["component"] = Reference(t, ind.component,
                                       stored ? std::optional(stored->indicators[i].component) : std::nullopt);
        o["variable"] = ind.variable;
        o["lowColour"] = ColourText(ind.lowColour);
        o["lowValue"] = Number(ind.lowValue);
        o["highColour"] = ColourText(ind.highColour);
        o["highValue"] = Number(ind.highValue);
        indicators.push_back(std::move(o));
    }
    json["indicators"] = std::move(indicators);

    json["notesTheory"] = t.notesTheory;
    json["notesProcedure"] = t.notesProcedure;
    json["notesResults"] = t.notesResults;
    json["author"] = t.author;
    json["reservedText"] = t.reservedText;
    // The raw day count is kept beside the text because the text stops at whole seconds and is
    // empty when the date cannot be converted.
    json["createdOn"] = Json{{"status", t.createdOn.status},
                             {"days", Number(t.createdOn.days)},
                             {"text", DateText(t.createdOn.days)}};
    json["speedAdjustable"] = t.speedAdjustable;
    json["propertiesAllowed"] = t.propertiesAllowed;
    // A practice without answers, and a file that was not drawn for a student, show
    // neither member: their dumps stay what they were.
    if (!t.answers.empty()) {
        Json answers = Json::array();
        for (const PracticeAnswer& a : t.answers) {
            Json o = Json::object();
            o["name"] = a.name;
            o["unit"] = a.unit;
            o["tolerance"] = Number(a.tolerance);
            o["relative"] = a.relative;
            if (!a.unknown.empty())
                o["unknown"] = a.unknown;
            o["factor"] = Number(a.factor);
            // This tests presence, not size: an answer whose value is 0 is still written, while
            // one without a value has no member.
            if (a.value)
                o["value"] = Number(*a.value);
            answers.push_back(std::move(o));
        }
        json["answers"] = std::move(answers);
    }
    if (t.variant)
        json["variant"] = Json{{"identifier", t.variant->identifier},
                               {"surnames", t.variant->surnames},
                               {"name", t.variant->name},
                               {"practice", t.variant->practice}};
}

} // namespace korvo

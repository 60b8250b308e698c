#include "BenchDump.h"

#include "PracticeDump.h"
#include "equipment/CRecipiente.h"
#include "equipment/Vessels.h"

namespace korvo {

namespace {

void Phase(JsonWriter& json, const PracticeTables& t, const CFase& phase)
{
    json.BeginObject();
    Field(json, "state", phase.state);
    Field(json, "volume", phase.volume);
    Field(json, "mass", phase.mass);
    json.Key("contents");
    json.BeginArray();
    for (const CContenido& c : phase.contents) {
        json.BeginObject();
        Field(json, "component", c.component);
        json.Key("formula");
        SubstanceFormula(json, t, c.component);
        Field(json, "moles", c.moles);
        Field(json, "mass", c.mass);
        Field(json, "volume", c.volume);
        Field(json, "anionMoles", c.anionMoles);
        Field(json, "cationMoles", c.cationMoles);
        Field(json, "dissolved", c.dissolved);
        Field(json, "molten", c.molten);
        Field(json, "frozen", c.frozen);
        json.EndObject();
    }
    json.EndArray();
    json.Key("indicators");
    json.BeginArray();
    for (int32_t entry : phase.indicatorList) {
        json.BeginObject();
        Field(json, "position", entry);
        json.Key("name");
        if (const CIndicadores* ind = t.Indicator(entry))
            json.String(ind->name);
        else
            json.Null();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

} // namespace

void DumpBenchMembers(JsonWriter& json, const PracticeTables& t, const BenchList& bench)
{
    json.Key("equipment");
    json.BeginArray();
    for (const auto& piece : bench) {
        json.BeginObject();
        Field(json, "typeCode", piece->typeCode);
        Field(json, "displayName", piece->displayName);
        Field(json, "left", piece->left);
        Field(json, "top", piece->top);
        if (const auto* v = dynamic_cast<const CRecipiente*>(piece.get())) {
            Field(json, "temperature", v->solution.temperature);
            Field(json, "recordedVolume", v->solution.recordedVolume);
            json.Key("liquid");
            Phase(json, t, v->solution.liquid);
            json.Key("solid");
            Phase(json, t, v->solution.solid);
            json.Key("gas");
            Phase(json, t, v->solution.gas);
        }
        if (const auto* tube = dynamic_cast<const CTuboVidrio*>(piece.get()))
            Field(json, "exitSide", tube->exitSide);
        json.EndObject();
    }
    json.EndArray();
}

} // namespace korvo

/*
 * Turns the pieces of a bench into JSON. DumpBenchMembers walks the list in order and writes the
 * members common to all pieces, then uses dynamic casts to find out which pieces have more to
 * tell. For a vessel it calls Phase once each for liquid, solid and gas, so the three objects have
 * the same shape. The practice tables serve only to look up formulas and indicator names; bench
 * and tables are read, not changed.
 */
#include "BenchDump.h"

#include "PracticeDump.h"
#include "equipment/CRecipiente.h"
#include "equipment/Vessels.h"

namespace korvo {

namespace {

Json Phase(const PracticeTables& t, const CFase& phase)
{
    Json o = Json::object();
    o["state"] = phase.state;
    o["volume"] = phase.volume;
    o["mass"] = phase.mass;
    Json contents = Json::array();
    for (const CContenido& c : phase.contents) {
        Json content = Json::object();
        content["component"] = c.component;
        content["formula"] = SubstanceFormula(t, c.component);
        content["moles"] = c.moles;
        content["mass"] = c.mass;
        content["volume"] = c.volume;
        content["anionMoles"] = c.anionMoles;
        content["cationMoles"] = c.cationMoles;
        content["dissolved"] = c.dissolved;
        content["molten"] = c.molten;
        content["frozen"] = c.frozen;
        contents.push_back(std::move(content));
    }
    o["contents"] = std::move(contents);
    Json indicators = Json::array();
    // An entry that the tables do not know keeps its position and gets a null name, so the array
    // has as many elements as indicatorList.
    for (int32_t entry : phase.indicatorList) {
        const CIndicadores* ind = t.Indicator(entry);
        indicators.push_back(Json{{"position", entry}, {"name", ind ? Json(ind->name) : Json(nullptr)}});
    }
    o["indicators"] = std::move(indicators);
    return o;
}

} // namespace

void DumpBenchMembers(Json& json, const PracticeTables& t, const BenchList& bench)
{
    Json pieces = Json::array();
    for (const auto& piece : bench) {
        Json o = Json::object();
        o["typeCode"] = piece->typeCode;
        o["displayName"] = piece->displayName;
        o["left"] = piece->left;
        o["top"] = piece->top;
        if (const auto* v = dynamic_cast<const CRecipiente*>(piece.get())) {
            o["temperature"] = v->solution.temperature;
            o["recordedVolume"] = v->solution.recordedVolume;
            o["liquid"] = Phase(t, v->solution.liquid);
            o["solid"] = Phase(t, v->solution.solid);
            o["gas"] = Phase(t, v->solution.gas);
        }
        // Tested apart from the vessel cast, so neither result affects the other.
        if (const auto* tube = dynamic_cast<const CTuboVidrio*>(piece.get()))
            o["exitSide"] = tube->exitSide;
        pieces.push_back(std::move(o));
    }
    json["equipment"] = std::move(pieces);
}

} // namespace korvo

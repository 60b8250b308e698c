#include "equipment/Menu.h"

#include <algorithm>

namespace korvo {

const char* CommandText(int id)
{
    switch (id) {
    case kCmdAttachReflux: return "Condensador de reflujo";
    case kCmdAttachTakeOff: return "Codo de destilación";
    case kCmdAttachCondenser: return "Condensador";
    case kCmdAttachHead: return "Cabeza de destilación";
    case kCmdRemoveReflux: return "Eliminar condensador de reflujo";
    case kCmdTare: return "Tarar";
    case kCmdUncoverCalorimeter: return "Destapar Calorímetro";
    case kCmdCoverCalorimeter: return "Tapar Calorímetro";
    case kCmdRemoveTube: return "Eliminar tubo de desprendimiento";
    case kCmdAttachTube: return "Tubo de desprendimiento";
    case kCmdRemoveDistillation: return "Eliminar equipo de destilación";
    case kCmdHotPlateOff: return "Apagar";
    case kCmdLevel5: return "Nivel 5";
    case kCmdLevel4: return "Nivel 4";
    case kCmdLevel3: return "Nivel 3";
    case kCmdLevel2: return "Nivel 2";
    case kCmdLevel1: return "Nivel 1";
    case kCmdRemoveFunnel: return "Eliminar Embudo";
    case kCmdAttachFunnel: return "Embudo Buchner";
    case kCmdEmptyInto: return "Vaciar en";
    case kCmdFillFrom: return "Llenar desde";
    case kCmdTitrate: return "Titular";
    case kCmdProperties: return "Propiedades";
    case kCmdAddIndicator: return "Agregar indicador";
    case kCmdAddWater: return "Agregar agua";
    case kCmdAddReagent: return "Agregar reactivo";
    case kCmdEmptyContents: return "Eliminar contenido";
    case kCmdDelete: return "Eliminar";
    case kCmdGraph: return "Gráfica";
    case kCmdDistillationGraph: return "Gráfica de destilación";
    default: return nullptr;
    }
}

void MenuModel::AppendCommand(int id)
{
    const char* text = CommandText(id);
    Append(id, text ? text : "");
}

void MenuModel::Append(int id, std::string text)
{
    entries_.push_back({id, std::move(text)});
}

void MenuModel::AppendSeparator()
{
    entries_.push_back({});
}

bool MenuModel::Contains(int id) const
{
    return std::any_of(entries_.begin(), entries_.end(), [id](const MenuEntry& e) { return e.id == id; });
}

std::vector<int> MenuModel::Ids() const
{
    std::vector<int> ids;
    ids.reserve(entries_.size());
    for (const MenuEntry& e : entries_)
        ids.push_back(e.id);
    return ids;
}

} // namespace korvo

/*
 * Builds a menu as a plain list of entries, each with a command id and its text. AppendCommand
 * looks the text up by id through CommandText, translates it and passes it to Append, so the
 * callers that build menus need only the ids. Entries keep the order in which they were appended.
 */
#include "equipment/Menu.h"

#include <algorithm>

#include "model/Translate.h"

namespace korvo {

// Returns the untranslated text, which serves as the key for Translate. The context "Menu" here
// must match the one AppendCommand passes, or the translation would not be found. Null means that
// the id has no text of its own.
const char* CommandText(int id)
{
    switch (id) {
    case kCmdAttachReflux: return KORVO_TR_NOOP("Menu", "Condensador de reflujo");
    case kCmdAttachTakeOff: return KORVO_TR_NOOP("Menu", "Codo de destilación");
    case kCmdAttachCondenser: return KORVO_TR_NOOP("Menu", "Condensador");
    case kCmdAttachHead: return KORVO_TR_NOOP("Menu", "Cabeza de destilación");
    case kCmdRemoveReflux: return KORVO_TR_NOOP("Menu", "Eliminar condensador de reflujo");
    case kCmdTare: return KORVO_TR_NOOP("Menu", "Tarar");
    case kCmdUncoverCalorimeter: return KORVO_TR_NOOP("Menu", "Destapar Calorímetro");
    case kCmdCoverCalorimeter: return KORVO_TR_NOOP("Menu", "Tapar Calorímetro");
    case kCmdRemoveTube: return KORVO_TR_NOOP("Menu", "Eliminar tubo de desprendimiento");
    case kCmdAttachTube: return KORVO_TR_NOOP("Menu", "Tubo de desprendimiento");
    case kCmdRemoveDistillation: return KORVO_TR_NOOP("Menu", "Eliminar equipo de destilación");
    case kCmdHotPlateOff: return KORVO_TR_NOOP("Menu", "Apagar");
    case kCmdLevel5: return KORVO_TR_NOOP("Menu", "Nivel 5");
    case kCmdLevel4: return KORVO_TR_NOOP("Menu", "Nivel 4");
    case kCmdLevel3: return KORVO_TR_NOOP("Menu", "Nivel 3");
    case kCmdLevel2: return KORVO_TR_NOOP("Menu", "Nivel 2");
    case kCmdLevel1: return KORVO_TR_NOOP("Menu", "Nivel 1");
    case kCmdRemoveFunnel: return KORVO_TR_NOOP("Menu", "Eliminar Embudo");
    case kCmdAttachFunnel: return KORVO_TR_NOOP("Menu", "Embudo Buchner");
    case kCmdEmptyInto: return KORVO_TR_NOOP("Menu", "Vaciar en");
    case kCmdFillFrom: return KORVO_TR_NOOP("Menu", "Llenar desde");
    case kCmdTitrate: return KORVO_TR_NOOP("Menu", "Titular");
    case kCmdProperties: return KORVO_TR_NOOP("Menu", "Propiedades");
    case kCmdAddIndicator: return KORVO_TR_NOOP("Menu", "Agregar indicador");
    case kCmdAddWater: return KORVO_TR_NOOP("Menu", "Agregar agua");
    case kCmdAddReagent: return KORVO_TR_NOOP("Menu", "Agregar reactivo");
    case kCmdEmptyContents: return KORVO_TR_NOOP("Menu", "Eliminar contenido");
    case kCmdDelete: return KORVO_TR_NOOP("Menu", "Eliminar");
    case kCmdGraph: return KORVO_TR_NOOP("Menu", "Gráfica");
    case kCmdDistillationGraph: return KORVO_TR_NOOP("Menu", "Gráfica de destilación");
    default: return nullptr;
    }
}

void MenuModel::AppendCommand(int id)
{
    const char* text = CommandText(id);
    // An id without a text still gets an entry, with an empty string; the null pointer never
    // reaches Translate.
    Append(id, text ? Translate("Menu", text) : std::string());
}

void MenuModel::Append(int id, std::string text)
{
    // The string was taken by value, so it can be moved into the entry without another copy.
    entries_.push_back({id, std::move(text)});
}

void MenuModel::AppendSeparator()
{
    // A separator is a default-constructed entry.
    entries_.push_back({});
}

// Compares ids only, so the result does not depend on the language; an empty menu gives false.
bool MenuModel::Contains(int id) const
{
    return std::any_of(entries_.begin(), entries_.end(), [id](const MenuEntry& e) { return e.id == id; });
}

// Gives one id per entry in menu order, separators included, so an index here is also the entry's
// index in the menu.
std::vector<int> MenuModel::Ids() const
{
    std::vector<int> ids;
    ids.reserve(entries_.size());
    for (const MenuEntry& e : entries_)
        ids.push_back(e.id);
    return ids;
}

} // namespace korvo

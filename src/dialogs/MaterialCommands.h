#pragma once
// The material commands on one vessel: each runs its dialog modally and applies what the
// user chose through the vessel's own operations. The main window and the bench call
// these for "Agua", "Reactivo", "Indicadores", "Propiedades" and their context-menu
// twins, and repaint the bench when the answer is true. The vessel and the tables are
// borrowed for the call only.

#include <optional>

class QWidget;

namespace korvo {

class CRecipiente;
class PracticeTables;

// Room is what the vessel's own room check counts (CRecipiente::FreeRoom).
// The vessel has room left: enables "Reactivo".
bool HasRoom(const CRecipiente& vessel);
// At least 1 mL of room is left, the least the water dialog offers: enables "Agua".
bool OffersWater(const CRecipiente& vessel);

// "Adicionar Agua" on the vessel, then AddWater with the result. Nothing is shown when
// OffersWater is false. True when water was added.
bool RunWaterDialog(QWidget* parent, CRecipiente& vessel, const PracticeTables& tables);
// "Adicionar reactivo", then AddReagent (which tells the user when it does not fit).
// True when the reagent was added.
bool RunReagentDialog(QWidget* parent, CRecipiente& vessel, const PracticeTables& tables);
// "Adicionar indicador", then the indicator goes into the vessel's liquid (once: an
// indicator already there is not added again). True when it was added.
bool RunIndicatorDialog(QWidget* parent, CRecipiente& vessel, const PracticeTables& tables);
// The volume to pour (mL), the arrows going from 1 to `maximum`; nothing when cancelled.
std::optional<double> AskVolume(QWidget* parent, double maximum);
// The exit side of a new glass tube: 0 right, 1 left (right when the dialog is escaped).
int AskExitSide(QWidget* parent);
// "Propiedades" of the vessel. True when its label changed (the bench must repaint).
bool RunPropertiesDialog(QWidget* parent, CRecipiente& vessel, const PracticeTables& tables);

} // namespace korvo

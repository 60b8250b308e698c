#pragma once
// The material dialogs on one vessel. The Ask functions run a dialog modally and return
// what the user chose; the laboratory window answers the pieces' questions with them, and
// the vessel applies the answer itself (CRecipiente::HandleCommand). The Run functions do
// both, for a vessel outside the bench. The vessel and the tables are borrowed for the
// call only.

#include <cstdint>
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

// "Adicionar Agua" for the vessel: the water to add (mL). Nothing is shown, and nothing
// returned, when OffersWater is false.
std::optional<double> AskWater(QWidget* parent, const CRecipiente& vessel);
// "Adicionar reactivo": the reagent's place in the practice and the amount.
struct ReagentAnswer {
    int32_t reagent = 0;
    double amount = 0;
};
std::optional<ReagentAnswer> AskReagent(QWidget* parent, const PracticeTables& tables);
// "Adicionar indicador": the indicator's place in the practice.
std::optional<int32_t> AskIndicator(QWidget* parent, const PracticeTables& tables);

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

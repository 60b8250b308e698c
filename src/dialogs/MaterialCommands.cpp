/*
 * Runs each dialog on the stack and turns its outcome into an optional, empty when the user
 * cancels. The Run functions for water, reagent and indicator build on the Ask functions and apply
 * the answer to the vessel at once, returning true only when the vessel reports success.
 */
#include "dialogs/MaterialCommands.h"

#include <algorithm>

#include "dialogs/CPropiedadesDlg.h"
#include "dialogs/MaterialDialogs.h"
#include "equipment/CRecipiente.h"
#include "model/AmountUnit.h"
#include "model/PracticeTables.h"

namespace korvo {

bool HasRoom(const CRecipiente& vessel) { return vessel.FreeRoom() > 0; }

bool OffersWater(const CRecipiente& vessel) { return vessel.OffersWater(); }

std::optional<double> AskWater(QWidget* parent, const CRecipiente& vessel)
{
    // Checked before the dialog is built, because its fields assume at least 1 mL can still be
    // added.
    if (!vessel.OffersWater())
        return std::nullopt;
    CAguaDlg dialog(vessel.OccupiedVolume(), vessel.capacity, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Result();
}

std::optional<ReagentAnswer> AskReagent(QWidget* parent, const PracticeTables& tables)
{
    CReactivoDlg dialog(tables, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ReagentAnswer{dialog.Reagent(), dialog.Amount()};
}

std::optional<int32_t> AskIndicator(QWidget* parent, const PracticeTables& tables)
{
    CIndicadorDlg dialog(tables, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Indicator();
}

bool RunWaterDialog(QWidget* parent, CRecipiente& vessel, const PracticeTables& tables)
{
    const std::optional<double> water = AskWater(parent, vessel);
    // A cancelled dialog ends the expression here, so the vessel is not touched.
    return water && vessel.AddWater(tables, kWater, *water, AmountUnit::Millilitres);
}

bool RunReagentDialog(QWidget* parent, CRecipiente& vessel, const PracticeTables& tables)
{
    const std::optional<ReagentAnswer> answer = AskReagent(parent, tables);
    // The answer holds an index into the practice's reagents, so the same tables must go to the
    // dialog and to the vessel.
    return answer && vessel.AddReagent(tables, answer->reagent, answer->amount);
}

bool RunIndicatorDialog(QWidget* parent, CRecipiente& vessel, const PracticeTables& tables)
{
    const std::optional<int32_t> indicator = AskIndicator(parent, tables);
    return indicator && vessel.AddIndicator(tables, *indicator);
}

std::optional<double> AskVolume(QWidget* parent, double maximum)
{
    CVolumenDlg dialog(maximum, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Volume();
}

int AskExitSide(QWidget* parent)
{
    CSalidaDlg dialog(parent);
    // The result of exec is not needed: the dialog changes its side only when accepted, so Escape
    // leaves the starting side.
    dialog.exec();
    return dialog.Side();
}

bool RunPropertiesDialog(QWidget* parent, CRecipiente& vessel, const PracticeTables& tables)
{
    CPropiedadesDlg dialog(vessel, tables, parent);
    dialog.exec();
    // The accept or reject result is ignored because the label is written back in both cases.
    return dialog.LabelChanged();
}

} // namespace korvo

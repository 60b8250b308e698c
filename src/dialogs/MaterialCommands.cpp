#include "dialogs/MaterialCommands.h"

#include <algorithm>

#include "dialogs/CPropiedadesDlg.h"
#include "dialogs/MaterialDialogs.h"
#include "equipment/CRecipiente.h"
#include "model/AmountUnit.h"
#include "model/PracticeTables.h"

namespace korvo {

bool HasRoom(const CRecipiente& vessel) { return vessel.FreeRoom() > 0; }

bool OffersWater(const CRecipiente& vessel) { return vessel.FreeRoom() >= 1.0; }

bool RunWaterDialog(QWidget* parent, CRecipiente& vessel, const PracticeTables& tables)
{
    if (!OffersWater(vessel))
        return false;
    CAguaDlg dialog(vessel.OccupiedVolume(), vessel.capacity, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return vessel.AddWater(tables, kWater, dialog.Result(), AmountUnit::Millilitres);
}

bool RunReagentDialog(QWidget* parent, CRecipiente& vessel, const PracticeTables& tables)
{
    CReactivoDlg dialog(tables, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return vessel.AddReagent(tables, dialog.Reagent(), dialog.Amount());
}

bool RunIndicatorDialog(QWidget* parent, CRecipiente& vessel, const PracticeTables& tables)
{
    CIndicadorDlg dialog(tables, parent);
    if (dialog.exec() != QDialog::Accepted || tables.Indicator(dialog.Indicator()) == nullptr)
        return false;
    std::vector<int32_t>& present = vessel.solution.liquid.indicatorList;
    if (std::find(present.begin(), present.end(), dialog.Indicator()) != present.end())
        return false;
    vessel.solution.liquid.AddIndicator(dialog.Indicator());
    return true;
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
    dialog.exec();
    return dialog.Side();
}

bool RunPropertiesDialog(QWidget* parent, CRecipiente& vessel, const PracticeTables& tables)
{
    CPropiedadesDlg dialog(vessel, tables, parent);
    dialog.exec();
    return dialog.LabelChanged();
}

} // namespace korvo

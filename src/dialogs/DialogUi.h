#pragma once
// CDialogUi: the pieces' questions answered with the program's dialogs and message boxes,
// modal over `parent`. The laboratory window derives its own (CShellUi) for what needs the
// window itself: the properties request, the titration window and the plots, which here do nothing.

#include "equipment/BenchCommands.h"

class QWidget;

namespace korvo {

class PracticeTables;

class CDialogUi : public BenchUi {
public:
    // `parent` (the dialogs' owner) and `tables` (the practice, for the reagent and
    // indicator lists) are borrowed and must outlive this object.
    CDialogUi(QWidget* parent, const PracticeTables& tables) : parent_(parent), tables_(tables) {}

    std::optional<double> AskWater(const CRecipiente& vessel) override;
    std::optional<ReagentChoice> AskReagent(const CRecipiente& vessel) override;
    std::optional<int32_t> AskIndicator(const CRecipiente& vessel) override;
    std::optional<double> AskVolume(double maximum) override;
    int AskExitSide() override;
    bool AskYesNo(const std::string& question) override;
    void Tell(const std::string& message) override;
    void RequestProperties(CRecipiente&) override {}
    void OpenTitration(CRecipiente&, CRecipiente*) override {}
    void OpenPlot(CEquipo&) override {}

protected:
    QWidget* Parent() const { return parent_; }

private:
    QWidget* parent_;
    const PracticeTables& tables_;
};

} // namespace korvo

/*
 * Forwards each question to a modal dialog function or a message box, adding the parent window and
 * the practice tables kept by the object. An empty optional means the user gave no answer, and it
 * is passed on as such.
 */
#include "dialogs/DialogUi.h"

#include "dialogs/MaterialCommands.h"
#include "platform/MessageBox.h"

namespace korvo {

// The korvo:: prefix is needed: inside the class the member's name hides the free function.
std::optional<double> CDialogUi::AskWater(const CRecipiente& vessel) { return korvo::AskWater(parent_, vessel); }

std::optional<BenchUi::ReagentChoice> CDialogUi::AskReagent(const CRecipiente&)
{
    const std::optional<ReagentAnswer> answer = korvo::AskReagent(parent_, tables_);
    if (!answer)
        return std::nullopt;
    return ReagentChoice{answer->reagent, answer->amount};
}

std::optional<int32_t> CDialogUi::AskIndicator(const CRecipiente&) { return korvo::AskIndicator(parent_, tables_); }

std::optional<double> CDialogUi::AskVolume(double maximum) { return korvo::AskVolume(parent_, maximum); }

int CDialogUi::AskExitSide() { return korvo::AskExitSide(parent_); }

bool CDialogUi::AskYesNo(const std::string& question)
{
    // Any answer other than Yes counts as no.
    return MessageBox(QString::fromStdString(question), QString(), MsgButtons::YesNo, MsgIcon::Question) ==
           MsgAnswer::Yes;
}

void CDialogUi::Tell(const std::string& message)
{
    MessageBox(QString::fromStdString(message), QString(), MsgButtons::Ok, MsgIcon::Information);
}

} // namespace korvo

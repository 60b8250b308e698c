#pragma once
// The laboratory window's answers to the questions of the pieces' commands: the dialogs of
// CDialogUi, plus the properties request, the titration window and the plots, which need the window.
// The main window owns one and hands it to the bench document.

#include "dialogs/DialogUi.h"

namespace korvo {

class CMainFrame;

class CShellUi : public CDialogUi {
public:
    // `frame` owns this object and outlives it.
    explicit CShellUi(CMainFrame& frame);

    // Posted to the window, which opens the dialog on the selected vessel.
    void RequestProperties(CRecipiente& vessel) override;
    void OpenTitration(CRecipiente& burette, CRecipiente* receiver) override;
    void OpenPlot(CEquipo& piece) override;
    // On the window's status bar.
    void ShowStatus(const std::string& text) override;

private:
    CMainFrame& frame_;
};

} // namespace korvo

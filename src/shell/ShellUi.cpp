/*
 * Forwards the requests of the pieces' commands to the frame, its bench view, or the plot and
 * titration controllers.
 */
#include "shell/ShellUi.h"

#include "bench/CChildView.h"
#include "shell/CMainFrame.h"
#include "shell/Plots.h"
#include "shell/Titration.h"

namespace korvo {

CShellUi::CShellUi(CMainFrame& frame) : CDialogUi(&frame, frame.App().tables), frame_(frame) {}

void CShellUi::RequestProperties(CRecipiente&) { emit frame_.BenchView()->propertiesRequested(); }

void CShellUi::OpenTitration(CRecipiente& burette, CRecipiente* receiver)
{
    // InstallTitration returns the controller the frame already has, so repeated requests meet the
    // same open window.
    InstallTitration(frame_)->OpenTitration(burette, receiver);
}

void CShellUi::OpenPlot(CEquipo& piece) { InstallPlots(frame_)->Open(piece); }

void CShellUi::ShowStatus(const std::string& text) { frame_.SetBenchRemark(QString::fromStdString(text)); }

} // namespace korvo

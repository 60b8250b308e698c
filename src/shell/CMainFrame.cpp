#include "shell/CMainFrame.h"

namespace korvo {

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Korvo Vol. 1"));
    resize(1024, 700);
}

} // namespace korvo

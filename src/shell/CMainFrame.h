#pragma once
#include <QMainWindow>

namespace korvo {

// The laboratory's main window.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
};

} // namespace korvo

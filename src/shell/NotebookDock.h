#pragma once
// CCuadernoDock: the "Cuaderno de laboratorio" pane of the main window, docked below the
// bench and shown or hidden from "&Ver". It shows the session's notebook (CLabNotebook)
// entry by entry as they come; the text can be selected and copied, "Copiar todo" copies
// it whole and "Anotar lecturas" (F9) writes the readings of the moment.

#include <QDockWidget>

class QAction;
class QPlainTextEdit;
class QPushButton;

namespace korvo {

class CLabNotebook;
struct NotebookEntry;

class CCuadernoDock : public QDockWidget {
    Q_OBJECT
public:
    // `notebook` belongs to the application and outlives the pane; `noteReadings` is the
    // window's "Anotar lecturas" action, shown on the pane's button.
    CCuadernoDock(CLabNotebook& notebook, QAction* noteReadings, QWidget* parent = nullptr);
    ~CCuadernoDock() override;

    QPlainTextEdit* Text() const { return text_; }
    // "Copiar todo": the whole notebook to the clipboard as text.
    void CopyAll();

private:
    void Append(const NotebookEntry& entry);
    void Reload();

    CLabNotebook& notebook_;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* copy_ = nullptr;
};

} // namespace korvo

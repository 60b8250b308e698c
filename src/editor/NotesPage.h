#pragma once
// CNotesPage: one notes page of the practice (theory, procedure or results)
// in a rich-text editor with a small toolbar: bold, italic, underline, sub-
// and superscript, colour, size, bullets and alignment. The page is written
// with our RTF writer into the draft as the teacher types, and read back with
// our reader whenever the draft changes under it (undo, another practice).

#include <QWidget>

#include <functional>
#include <string>

#include "model/PracticeTables.h"

class QAction;
class QComboBox;
class QTextEdit;
class QToolBar;

namespace korvo {

class CPracticeDraft;

class CNotesPage : public QWidget {
    Q_OBJECT
public:
    // `member` is the notes text of the tables this page edits; `draft` outlives the page.
    CNotesPage(CPracticeDraft& draft, std::string PracticeTables::*member, const QString& name,
               QWidget* parent = nullptr);

    QTextEdit* Editor() const { return edit_; }
    QToolBar* ToolBar() const { return bar_; }
    QComboBox* SizeBox() const { return size_; }
    // The toolbar's actions by name: "bold", "italic", "underline", "sub", "super",
    // "colour", "bullets", "left", "centre", "right", "justify".
    QAction* Action(const QString& name) const;

    // Turns the selected paragraphs into a bulleted list, or back.
    void ToggleBullets();
    // The colour chosen for the selection (the colour dialog unless replaced; tests).
    std::function<QColor(const QColor& current)> chooseColour;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reload();
    void Store();
    void ShowFormat();

    CPracticeDraft& draft_;
    std::string PracticeTables::*member_;
    QString name_;
    QTextEdit* edit_ = nullptr;
    QToolBar* bar_ = nullptr;
    QComboBox* size_ = nullptr;
    std::string shown_;  // the rich text the editor holds, as last read or written
    bool loading_ = false;
};

} // namespace korvo

#pragma once
// CNotasView: the left pane of the main window. Four picture buttons at the top choose
// the section of the practice's notes that the box below shows ("Marco teórico",
// "Procedimiento", "Resultados y conclusiones") or print what the box shows.
//
// The theory and procedure are read-only. The results can be typed into; what is typed
// becomes the practice's results text when the pane commits it (on every change of
// section and when the main window calls CommitResults before saving), so it is saved
// with the bench. Loading another practice (Reload) drops what was not committed.

#include <QWidget>

#include <functional>
#include <string>

#include "notes/NotesPrinter.h"

class QTextEdit;

namespace korvo {

class CBotonBisel;
class PracticeTables;

class CNotasView : public QWidget {
    Q_OBJECT
public:
    enum class Section { None, Theory, Procedure, Results };

    // Where typed results go (RTF): the laboratory hands them to its bench document.
    using ResultsSink = std::function<void(std::string rtf)>;
    // `tables` are the application's; they outlive the pane, which keeps a reference and
    // only reads them: CommitResults hands the results to `storeResults`.
    CNotasView(const PracticeTables& tables, ResultsSink storeResults, QWidget* parent = nullptr);
    // A pane that writes the results into `tables` itself.
    explicit CNotasView(PracticeTables& tables, QWidget* parent = nullptr);
    ~CNotasView() override;

    void ShowTheory();
    void ShowProcedure();
    void ShowResults();
    // Prints the section shown, after the print dialog (or the chooser set below).
    void Print();
    // Stores what was typed into the results as the practice's results text.
    void CommitResults();
    // After a practice was loaded: shows its theory (what was typed is dropped).
    void Reload();

    Section CurrentSection() const { return section_; }
    // The rich-text box (owned by the pane).
    QTextEdit* Box() const { return box_; }
    // Replaces the print dialog, e.g. with one that prints to a PDF file; an empty
    // chooser restores the dialog.
    void SetPrinterChooser(PrinterChooser chooser);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The results were changed by typing since they were shown or committed.
    void ResultsEdited();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(Section section);
    void Layout();

    const PracticeTables& tables_;
    ResultsSink storeResults_;
    Section section_ = Section::None;
    CBotonBisel* theoryButton_ = nullptr;
    CBotonBisel* procedureButton_ = nullptr;
    CBotonBisel* resultsButton_ = nullptr;
    CBotonBisel* printButton_ = nullptr;
    QTextEdit* box_ = nullptr;
    PrinterChooser chooser_;
    bool loading_ = false;
    bool resultsEdited_ = false;  // typed into since shown or committed
};

} // namespace korvo

/*
 * Shows one section of the notes at a time in a single text box that is reloaded on each change of
 * section. Show does every switch: it commits typed results first, then loads the new section's
 * RTF from the tables and sets whether the box can be edited. section_, loading_ and
 * resultsEdited_ together decide whether a change in the document counts as typing, and
 * CommitResults is the one way typed text leaves the box, through the sink. Print works on the
 * box's document as it stands, so it includes results not yet committed.
 */
#include "notes/CNotasView.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <QResizeEvent>
#include <QTextEdit>

#include "controls/CBotonImagen.h"
#include "model/PracticeTables.h"
#include "notes/RtfText.h"
#include "platform/ColourConv.h"
#include "platform/MessageBox.h"
#include "practice/Cp1252.h"

namespace korvo {

namespace {

// Buttons of 16 x 14 dialog units, side by side at the top left; the box below them
// keeps its corner and takes the client size less 20 x 60 pixels.
constexpr int kButtonWidth = 24;
constexpr int kButtonHeight = 23;
constexpr int kMarginX = 10;
constexpr int kButtonTop = 9;
constexpr int kBoxTop = 40;
constexpr Colour kMagenta = MakeColour(255, 0, 255);

CBotonBisel* MakeButton(QWidget* parent, const char* name, int bitmap, const QString& tip)
{
    auto* b = new CBotonBisel(parent);
    b->setObjectName(QLatin1String(name));
    b->SetBitmaps(bitmap, kMagenta);
    b->SetTooltipText(tip, true);
    b->setAccessibleName(tip);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setFixedSize(kButtonWidth, kButtonHeight);
    return b;
}

} // namespace

// The delegated constructor sees the tables as const, so the writable reference lives on in the
// lambda alone; it is captured by reference, and the tables must outlive the pane.
CNotasView::CNotasView(PracticeTables& tables, QWidget* parent)
    : CNotasView(tables, [&tables](std::string rtf) { tables.notesResults = std::move(rtf); }, parent)
{
}

CNotasView::CNotasView(const PracticeTables& tables, ResultsSink storeResults, QWidget* parent)
    : QWidget(parent), tables_(tables), storeResults_(std::move(storeResults))
{
    setObjectName(QStringLiteral("CNotasView"));
    theoryButton_ = MakeButton(this, "theoryButton", 170, QCoreApplication::translate("CNotasView", "Marco teórico"));
    procedureButton_ = MakeButton(this, "procedureButton", 172, QCoreApplication::translate("CNotasView", "Procedimiento"));
    resultsButton_ = MakeButton(this, "resultsButton", 171, QCoreApplication::translate("CNotasView", "Resultados y conclusiones"));
    printButton_ = MakeButton(this, "printButton", 169, QCoreApplication::translate("CNotasView", "Imprimir"));

    box_ = new QTextEdit(this);
    box_->setObjectName(QStringLiteral("notesBox"));
    box_->setAccessibleName(QCoreApplication::translate("CNotasView", "Notas de la práctica"));
    box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box_->setLineWrapMode(QTextEdit::WidgetWidth);
    box_->setAcceptRichText(false);  // pasted text takes the format where it lands
    box_->setReadOnly(true);
    // Set after setReadOnly, which resets the interaction flags itself; in the other order,
    // selection by keyboard would be lost.
    box_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box_->setTabChangesFocus(true);

    setTabOrder(theoryButton_, procedureButton_);
    setTabOrder(procedureButton_, resultsButton_);
    setTabOrder(resultsButton_, printButton_);
    setTabOrder(printButton_, box_);
    setFocusProxy(box_);
    box_->installEventFilter(this);

    connect(theoryButton_, &QPushButton::clicked, this, &CNotasView::ShowTheory);
    connect(procedureButton_, &QPushButton::clicked, this, &CNotasView::ShowProcedure);
    connect(resultsButton_, &QPushButton::clicked, this, &CNotasView::ShowResults);
    connect(printButton_, &QPushButton::clicked, this, &CNotasView::Print);
    // The connection is to this one document object. LoadRtf and clear refill it in place, so the
    // connection holds for every section; giving the box another document would end it.
    // ResultsEdited is emitted once, at the first change after a load or commit, not at each
    // keystroke.
    connect(box_->document(), &QTextDocument::contentsChanged, this, [this] {
        if (loading_ || section_ != Section::Results || resultsEdited_)
            return;
        resultsEdited_ = true;
        emit ResultsEdited();
    });
    Layout();
}

// Nothing is committed here: results typed since the last commit are lost unless CommitResults was
// called before.
CNotasView::~CNotasView() = default;

void CNotasView::ShowTheory() { Show(Section::Theory); }
void CNotasView::ShowProcedure() { Show(Section::Procedure); }
void CNotasView::ShowResults() { Show(Section::Results); }

void CNotasView::Show(Section section)
{
    // Must come before section_ changes and the box is refilled, because CommitResults reads both.
    // Pressing the results button while results are shown also passes here, so the sink has to
    // update notesResults before it returns, or the reload below brings back the older text.
    CommitResults();
    section_ = section;
    const std::string* text = nullptr;
    switch (section) {
    case Section::Theory: text = &tables_.notesTheory; break;
    case Section::Procedure: text = &tables_.notesProcedure; break;
    case Section::Results: text = &tables_.notesResults; break;
    case Section::None: break;
    }
    // Filling the box fires contentsChanged, which would otherwise mark freshly loaded results as
    // typed into.
    loading_ = true;
    if (text)
        LoadRtf(*box_->document(), Utf8ToCp1252(*text));  // the texts are held as UTF-8
    else
        box_->clear();
    resultsEdited_ = false;
    const bool editable = section == Section::Results;
    box_->setReadOnly(!editable);
    box_->setTextInteractionFlags(editable ? Qt::TextEditorInteraction
                                           : Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // In the results Tab is text, so it cannot also move the focus; eventFilter offers Ctrl+Tab
    // for that.
    box_->setTabChangesFocus(!editable);
    box_->moveCursor(QTextCursor::Start);
    loading_ = false;
}

void CNotasView::CommitResults()
{
    if (section_ != Section::Results || !resultsEdited_)
        return;
    if (storeResults_)
        storeResults_(WriteRtf(*box_->document()));
    // Cleared so that a second commit without new typing does nothing and the next change emits
    // ResultsEdited again.
    resultsEdited_ = false;
}

void CNotasView::Reload()
{
    // With no section current, the CommitResults inside Show returns at once, and the old text is
    // not written over the results just loaded.
    section_ = Section::None;  // what was typed belonged to the practice just replaced
    ShowTheory();
}

void CNotasView::SetPrinterChooser(PrinterChooser chooser) { chooser_ = std::move(chooser); }

void CNotasView::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    const bool chosen = chooser_ ? chooser_(printer, this) : ShowPrintDialog(printer, this);
    if (!chosen)
        return;
    const PrintOutcome outcome = PrintDocument(*box_->document(), printer);
    const QString message = PrintErrorMessage(outcome);
    // The message is empty for a printed or cancelled job, so only failures open a box.
    if (!message.isEmpty())
        MessageBox(message, QString(), MsgButtons::Ok, MsgIcon::Warning);
}

bool CNotasView::eventFilter(QObject* watched, QEvent* event)
{
    // While the results take Tab as text, Ctrl+Tab (Ctrl+Shift+Tab) leaves the box.
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift+Tab usually arrives as Key_Backtab, but Key_Tab with the Shift modifier is also
        // taken as backwards. Returning true keeps the key from the text box, which would
        // otherwise handle it itself.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (key->modifiers() & Qt::ControlModifier)) {
            const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            focusNextPrevChild(!back);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QSize CNotasView::sizeHint() const { return QSize(238, 400); }

QSize CNotasView::minimumSizeHint() const
{
    // Room for the four buttons and both margins, 2 * 10 + 4 * 24 = 116 wide, and 40 + 60 = 100
    // high.
    return QSize(2 * kMarginX + 4 * kButtonWidth, kBoxTop + 60);
}

void CNotasView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
}

void CNotasView::Layout()
{
    int x = kMarginX;
    for (CBotonBisel* b : {theoryButton_, procedureButton_, resultsButton_, printButton_}) {
        b->move(x, kButtonTop);
        x += kButtonWidth;
    }
    // At the 238 x 400 size hint the box is 218 x 340, which leaves 10 pixels at the right and 20
    // below. The size stops at 0 when the pane is smaller than the margins.
    box_->setGeometry(kMarginX, kBoxTop, std::max(0, width() - 20), std::max(0, height() - 60));
}

} // namespace korvo

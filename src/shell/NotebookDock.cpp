/*
 * Builds the notebook pane and keeps its text in step with a CLabNotebook. The constructor lays
 * out a read-only text and two buttons, connects to the notebook's signals and then loads what it
 * already holds. From there entryAdded appends one entry and replaced rebuilds the whole text. The
 * widget is a display copy; the notebook stays the source, and CopyAll reads from it.
 */
#include "shell/NotebookDock.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "bench/LabNotebook.h"

namespace korvo {

CCuadernoDock::CCuadernoDock(CLabNotebook& notebook, QAction* noteReadings, QWidget* parent)
    : QDockWidget(QCoreApplication::translate("NotebookDock", "Cuaderno de laboratorio"), parent), notebook_(notebook)
{
    // QMainWindow's saveState and restoreState know a dock by its object name, so a saved layout
    // finds the pane by this one.
    setObjectName(QStringLiteral("cuaderno"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* body = new QWidget(this);
    text_ = new QPlainTextEdit(body);
    text_->setObjectName(QStringLiteral("entries"));
    text_->setReadOnly(true);
    // Keyboard selection lets the read-only text be selected and copied without a mouse.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setAccessibleName(QCoreApplication::translate("NotebookDock", "Cuaderno de laboratorio"));
    text_->setMinimumHeight(80);

    auto* note = new QToolButton(body);
    note->setObjectName(QStringLiteral("noteReadings"));
    // The action gives the button its text, enabled state and effect, so no clicked connection is
    // needed.
    note->setDefaultAction(noteReadings);
    note->setToolButtonStyle(Qt::ToolButtonTextOnly);
    copy_ = new QPushButton(QCoreApplication::translate("NotebookDock", "Copiar &todo"), body);
    copy_->setObjectName(QStringLiteral("copyAll"));
    copy_->setAutoDefault(false);
    connect(copy_, &QPushButton::clicked, this, &CCuadernoDock::CopyAll);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note);
    buttons->addWidget(copy_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);
    setWidget(body);
    setTabOrder(text_, note);
    setTabOrder(note, copy_);

    connect(&notebook_, &CLabNotebook::entryAdded, this, &CCuadernoDock::Append);
    connect(&notebook_, &CLabNotebook::replaced, this, &CCuadernoDock::Reload);
    Reload();
}

CCuadernoDock::~CCuadernoDock() = default;

void CCuadernoDock::Append(const NotebookEntry& entry) { text_->appendPlainText(CLabNotebook::EntryText(entry)); }

void CCuadernoDock::Reload()
{
    // Cleared first, or entries already shown would appear twice.
    text_->clear();
    for (const NotebookEntry& e : notebook_.Entries())
        Append(e);
}

void CCuadernoDock::CopyAll() { QApplication::clipboard()->setText(notebook_.Text()); }

} // namespace korvo

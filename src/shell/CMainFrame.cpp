/*
 * Builds the main window around the notes and the bench, and turns menu, toolbar and keyboard
 * commands into calls on the bench, the document and the application object. Actions are made
 * first and kept by command id in one map, where the menus, the toolbars and the enabling rules of
 * UpdateCommands find them. Starting or opening a practice from the menu settles unsaved changes
 * through MaySaveChanges and then loads through LoadPractice, which pauses the clock, reports a
 * failure and refreshes the panes. Autosave runs beside this: OfferRecovery brings back a bench
 * left by an earlier session, and the ways of ending the program decide whether the recovery copy
 * is kept.
 */
#include "shell/CMainFrame.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSessionManager>
#include <QSettings>
#include <QSlider>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>

#include <filesystem>
#include <span>

#include "bench/BenchAccessible.h"
#include "bench/BenchDocument.h"
#include "bench/CChildView.h"
#include "dialogs/CElegirPracticaDlg.h"
#include "dialogs/CPropiedadesDlg.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/MaterialCommands.h"
#include "editor/PracticeEditor.h"
#include "equipment/CRecipiente.h"
#include "equipment/InsertionPoint.h"
#include "notes/CNotasView.h"
#include "platform/CBitmap.h"
#include "platform/Contrast.h"
#include "platform/KeyLocks.h"
#include "platform/MessageBox.h"
#include "platform/TerminationSignals.h"
#include "shell/CPreferenciasDlg.h"
#include "shell/Commands.h"
#include "shell/NotebookDock.h"
#include "shell/Recovery.h"
#include "shell/ReportExport.h"
#include "shell/ShellUi.h"
#include "shell/Titration.h"
#include "shell/about/CAboutDlg.h"
#include "shell/help/HelpWindow.h"

namespace korvo {

namespace {

constexpr int kNotesWidth = 238;
constexpr int kPaneMinimum = 100;
// Must lie within the slider's range of 1 to 5, which BuildToolBars sets.
constexpr int kDefaultSpeed = 3;
// How long the bench's notices stay in the status bar (ms).
constexpr int kNoticeMs = 8000;
// "[*]" shows whether the bench is modified, the platform's way.
const QString kProgramTitle = QStringLiteral("Korvo Vol. 1[*]");
// A function and not a constant, because the text is translated at the moment of the call. A
// constant at this level would be initialised before a translator is installed and would stay
// untranslated.
QString IdleText() { return QCoreApplication::translate("CMainFrame", "Preparado"); }
QString SaveFilter() { return QCoreApplication::translate("CMainFrame", "Practica de química (*.krs1)"); }
// Settings key of the folder last used to open or save a practice. PracticeFolder reads it back,
// so renaming the key loses the folder users already have stored.
const QString kLastFolderKey = QStringLiteral("carpetaPracticas");
// Missing until the user clicks the contrast entry. Its mere presence, even with the value false,
// stops the bench from following the desktop's palette.
const QString kHighContrastKey = QStringLiteral("altoContraste");

// The picture `index` of a toolbar strip (32 × 32 images side by side, magenta shows the
// toolbar through; a strip drawn at 2× has 64 × 64 images), or a null pixmap.
QPixmap StripImage(const CBitmap& strip, int index)
{
    const int scale = int(strip.Scale());
    const int size = 32 * scale;
    // The strip must reach the right edge of the wanted picture. At scale 2, picture 3 starts at 3
    // * 64 = 192 and ends at 256, so a strip 255 pixels wide gives a null pixmap.
    if (strip.IsNull() || (index + 1) * size > strip.Width() || strip.Height() < size)
        return {};
    // In ARGB32 each pixel is one QRgb, which the scan-line loop relies on when it reads the line
    // as an array. The format also has the alpha channel that the loop clears.
    QImage image = strip.Image().copy(index * size, 0, size, size).convertToFormat(QImage::Format_ARGB32);
    const QRgb magenta = qRgb(255, 0, 255);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The mask leaves alpha out of the comparison, so magenta matches whatever its alpha is.
        // Writing 0 makes the pixel fully transparent.
        for (int x = 0; x < size; ++x)
            if ((line[x] & 0x00FFFFFF) == (magenta & 0x00FFFFFF))
                line[x] = 0;
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    // With a ratio of 2 a 64-pixel image counts as 32 logical pixels, so the pictures of both
    // strips fill the same button size.
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

// The toolbar's picture strips (normal, and hot under the pointer), at 1× and at 2× for
// screens above 100 %.
struct ToolbarStrips {
    CBitmap normal[2];
    CBitmap hot[2];

    ToolbarStrips()
    {
        // Scales 1 and 2 go to slots 0 and 1. A strip that stays null is tolerated, since
        // StripImage then returns a null pixmap.
        for (int scale : {1, 2}) {
            normal[scale - 1].LoadBitmap(166, scale);
            hot[scale - 1].LoadBitmap(167, scale);
        }
    }

    // A toolbar button's icon: picture `index` of the strips.
    QIcon Icon(int index) const
    {
        QIcon icon;
        // A picture missing from one strip is skipped and the others still count. The icon is null
        // only when no strip has the picture, and BuildToolBars tests for that before setting it.
        for (int set : {0, 1}) {
            const QPixmap n = StripImage(normal[set], index);
            const QPixmap h = StripImage(hot[set], index);
            if (!n.isNull())
                icon.addPixmap(n, QIcon::Normal);
            if (!h.isNull())
                icon.addPixmap(h, QIcon::Active);
        }
        return icon;
    }
};

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral(":/icons/128-%1.png").arg(size);
        if (QFileInfo::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    // The unsized picture is a last resort, used only when none of the sized ones was found. If it
    // is missing too, the icon returned is null.
    if (icon.isNull() && QFileInfo::exists(QStringLiteral(":/icons/128.png")))
        icon.addFile(QStringLiteral(":/icons/128.png"));
    return icon;
}

// suffix() is the text after the last dot, so "a.b.KRV" counts as a template. OpenFile treats
// every other name as a saved bench.
bool IsTemplateFile(const QString& path) { return QFileInfo(path).suffix().compare("krv", Qt::CaseInsensitive) == 0; }

} // namespace

// The order of the steps matters. The bench must exist before BuildActions, which attaches
// shortcuts to it; the actions must exist before the menus and toolbars look them up; and the
// status labels must exist before UpdateLockIndicators touches them.
CMainFrame::CMainFrame(CKorvoApp& app, QWidget* parent)
    : QMainWindow(parent)
    , app_(app)
{
    setWindowTitle(kProgramTitle);
    setWindowIcon(ProgramIcon());
    setObjectName(QStringLiteral("CMainFrame"));

    // Client area: notes on the left, the bench on the right.
    splitter_ = new QSplitter(Qt::Horizontal, this);
    // Without collapsing, the panes' minimum width also holds while the splitter is dragged, so
    // neither pane can be pushed out of sight.
    splitter_->setChildrenCollapsible(false);
    // The pane gets the tables read-only. The results text it gives back goes through the
    // document, as other changes to the practice do.
    notes_ = new CNotasView(
        app_.tables, [this](std::string rtf) { app_.document.SetResultsText(std::move(rtf)); }, splitter_);
    notes_->setObjectName(QStringLiteral("CNotasView"));
    notes_->setMinimumWidth(kPaneMinimum);
    notes_->setAccessibleName(QCoreApplication::translate("CMainFrame", "Notas de la práctica"));
    bench_ = new CChildView(app_.document, splitter_);
    bench_->setMinimumWidth(kPaneMinimum);
    splitter_->addWidget(notes_);
    splitter_->addWidget(bench_);
    // Factors 0 and 1 give the extra width to the bench when the window grows, while the notes
    // keep theirs.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    // In a window 640 pixels wide the bench gets 640 - 238 = 402. The maximum keeps the figure
    // from falling below 100, or below zero, in a narrow one.
    splitter_->setSizes({kNotesWidth, std::max(kPaneMinimum, width() - kNotesWidth)});
    setCentralWidget(splitter_);

    BuildActions();
    BuildMenus();
    BuildToolBars();
    BuildStatusBar();

    // The bench's traffic with the window.
    connect(bench_, &CChildView::selectionChanged, this, &CMainFrame::UpdateCommands);
    connect(bench_, &CChildView::benchChanged, this, &CMainFrame::UpdateCommands);
    connect(bench_, &CChildView::statusText, this, &CMainFrame::SetPourStatus);
    connect(bench_, &CChildView::clockTick, this, &CMainFrame::UpdateCommands);
    // The Insert key on the bench offers the equipment menu there; the bench's notices
    // go to the status bar too.
    connect(bench_, &CChildView::insertMenuRequested, this, [this](QPoint at) {
        // Found by the object name that BuildMenus gives the menu. If the two names differ, the
        // Insert key silently does nothing.
        if (auto* menu = menuBar()->findChild<QMenu*>(QStringLiteral("equipmentMenu")))
            menu->exec(at);
    });
    // A temporary message covers the idle label for eight seconds; then the label shows again with
    // whatever text it holds by that time.
    connect(&bench_->Accessibility(), &CBenchAccessibility::announced, this,
            [this](const QString& text) { statusBar()->showMessage(text, kNoticeMs); });
    // "Propiedades" from a context menu arrives as a posted request.
    connect(
        bench_, &CChildView::propertiesRequested, this,
        [this] {
            // The connection is queued, so this runs from the event loop after the bench's own
            // handler has returned. The selection is read only now and may be empty, which
            // ShowProperties accepts.
            if (app_.tables.propertiesAllowed != 0)
                ShowProperties(SelectedVessel());
        },
        Qt::QueuedConnection);
    // The pieces' commands ask their questions through this window.
    ui_ = std::make_unique<CShellUi>(*this);
    // The document receives a plain pointer to an object this window owns, so the destructor has
    // to take it back.
    app_.document.SetUi(ui_.get());
    recovery_ = std::make_unique<CRecovery>(app_.document);
    // The session's notebook travels with the autosave.
    recovery_->SetNotebook(&app_.notebook);
    QUndoStack& history = app_.document.History();
    // Both signals are needed: a stack can become clean without its index moving, and the modified
    // mark in the title has to follow that too.
    connect(&history, &QUndoStack::indexChanged, this, &CMainFrame::UpdateHistoryActions);
    connect(&history, &QUndoStack::cleanChanged, this, &CMainFrame::UpdateHistoryActions);
    UpdateHistoryActions();
    // Must be set before the call of UpdateCommands below, which enables the help contents entry
    // only when this function is present.
    showHelp = [this] { return ShowHelpContents(this); };

    // The filter sits on the application and not on the window, so a lock key released in another
    // window or dialog of the program also updates the indicators.
    qApp->installEventFilter(this);
    UpdateLockIndicators();
    UpdateCommands();
    resize(1024, 720);
    bench_->setFocus();
    // The titration and its graph.
    InstallTitration(*this);
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
    // The destructor's body runs before the members are destroyed, so the document drops its
    // pointer while ui_ still exists. The application object and its document live on after the
    // window.
    app_.document.SetUi(nullptr);
}

// ---------------------------------------------------------------- commands

CRecipiente* CMainFrame::SelectedVessel() const { return AsVessel(bench_->SelectedItem()); }

void CMainFrame::RunOnSelectedVessel(int contextCommand)
{
    // The material dialogs: the clock keeps running while they are open.
    if (CRecipiente* vessel = SelectedVessel())
        bench_->RunCommand(contextCommand, *vessel);
}

void CMainFrame::ShowProperties(CRecipiente* vessel)
{
    // Callers pass SelectedVessel() unchecked, which is null when no vessel is selected.
    if (vessel == nullptr)
        return;
    // The model stands still while its properties are read.
    const ClockPause pause(*bench_);
    CPropiedadesDlg dialog(*vessel, app_.tables, this);
    // The dialog lets go of the vessel if it leaves.
    connect(&app_.document, &CBenchDocument::pieceAboutToBeRemoved, &dialog, [&dialog, vessel](const CEquipo* piece) {
        if (piece == vessel)
            dialog.LetGoOfVessel();
    });
    // The dialog is the receiver of both connections, so they end when it is destroyed and its
    // captured reference is not used after this function.
    connect(&app_.document, &CBenchDocument::aboutToReset, &dialog, &CPropiedadesDlg::LetGoOfVessel);
    // A new label is one step of the history.
    app_.document.Record(QCoreApplication::translate("CMainFrame", "Cambiar rótulo"), [&dialog] { dialog.exec(); });
    bench_->Repaint();
}

QAction* CMainFrame::Action(int id) const
{
    // find is used because operator[] would add an empty entry for an unknown id. UpdateCommands
    // accepts the null result, but BuildToolBars and UpdateHistoryActions use the pointer
    // directly, so their ids must have been made before.
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void CMainFrame::BuildActions()
{
    // Creates an action owned by the window, files it under its id and returns it, so that a
    // caller can add a shortcut or overwrite the status tip. Making the same id twice would
    // replace the map entry, and the first action could no longer be found by id.
    auto make = [this](int id, const QString& text, auto slot) {
        auto* action = new QAction(text, this);
        action->setData(id);
        if (const char* prompt = cmd::Prompt(id)) {
            const QString p = QCoreApplication::translate("Commands", prompt);
            // A prompt may hold two texts split by a line break. "Abre\nAbrir" breaks at 4: the
            // first four characters become the status tip and the text from 5 on the tool tip.
            // Without a break the whole prompt is the status tip, and the tool tip is the menu
            // text without its "&".
            const int br = p.indexOf('\n');
            action->setStatusTip(br < 0 ? p : p.left(br));
            action->setToolTip(br < 0 ? QString(text).remove('&') : p.mid(br + 1));
        }
        connect(action, &QAction::triggered, this, slot);
        actions_[id] = action;
        return action;
    };
    make(cmd::kStartPractice, QCoreApplication::translate("CMainFrame", "&Iniciar práctica"), [this] { StartPractice(); });
    make(cmd::kOpenPractice, QCoreApplication::translate("CMainFrame", "&Abrir práctica"), [this] { OpenPractice(); });
    make(cmd::kSavePractice, QCoreApplication::translate("CMainFrame", "&Guardar práctica"), [this] { SavePractice(); });
    make(cmd::kExportReport, QCoreApplication::translate("CMainFrame", "&Exportar informe…"), [this] { ExportReport(); });
    make(cmd::kClearBench, QCoreApplication::translate("CMainFrame", "&Limpiar mesa de trabajo"), [this] { ClearBench(); });
    make(cmd::kSubmit, QCoreApplication::translate("CMainFrame", "E&ntregar…"), [this] { Submit(); })
        ->setStatusTip(QCoreApplication::translate("CMainFrame", "Guarda la práctica con su nombre, sus respuestas y el cuaderno para entregarla"));
    make(cmd::kAnswers, QCoreApplication::translate("CMainFrame", "&Respuestas…"), [this] { EditAnswers(); })
        ->setStatusTip(QCoreApplication::translate("CMainFrame", "Escribe los resultados que pide la práctica"));
    make(cmd::kExit, QCoreApplication::translate("CMainFrame", "&Salir"), [this] { close(); });
    QAction* undo = make(cmd::kUndo, QCoreApplication::translate("CMainFrame", "&Deshacer"), [this] { app_.document.Undo(); });
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* redo = make(cmd::kRedo, QCoreApplication::translate("CMainFrame", "&Rehacer"), [this] { app_.document.Redo(); });
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    QAction* preferences = make(cmd::kPreferences, QCoreApplication::translate("CMainFrame", "&Preferencias…"), [this] { ShowPreferences(); });
    // On macOS this role moves the entry to the application menu, where users of that system look
    // for it.
    preferences->setMenuRole(QAction::PreferencesRole);
    // Some platforms define no standard key for preferences and return an empty list; Ctrl and
    // comma are used there.
    preferences->setShortcuts(QKeySequence::keyBindings(QKeySequence::Preferences).isEmpty()
                                  ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Comma)}
                                  : QKeySequence::keyBindings(QKeySequence::Preferences));
    // One toggle per bar; each follows its bar however the bar was shown or hidden.
    for (const auto& [id, text] : {std::pair{cmd::kViewToolbar, QCoreApplication::translate("CMainFrame", "Barra de &herramientas")},
                                   std::pair{cmd::kViewSpeedBar, QCoreApplication::translate("CMainFrame", "Barra de &velocidad")}}) {
        // The bars do not exist yet, since BuildToolBars makes them later. The lambda therefore
        // keeps the id and reads the member when the user clicks, instead of capturing a pointer
        // now.
        QAction* toggle = make(id, text, [this, id](bool shown) {
            if (QToolBar* bar = id == cmd::kViewToolbar ? toolbar_ : speedBar_)
                bar->setVisible(shown);
        });
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }
    QAction* status = make(cmd::kViewStatusBar, QCoreApplication::translate("CMainFrame", "Barra de &estado"), [this] { ToggleStatusBar(); });
    status->setCheckable(true);
    status->setChecked(true);
    make(cmd::kProperties, QCoreApplication::translate("CMainFrame", "&Propiedades"), [this] { ShowProperties(SelectedVessel()); });
    // The lab notebook: its pane, and the readings of the moment written into it.
    QAction* readings = make(cmd::kNoteReadings, QCoreApplication::translate("CMainFrame", "&Anotar lecturas"), [this] {
        app_.notebook.NoteReadings();
        notebookDock_->show();
    });
    readings->setShortcut(QKeySequence(Qt::Key_F9));
    readings->setShortcutContext(Qt::WindowShortcut);
    // The window itself holds the action, so F9 works wherever the focus is in it, even while the
    // notebook pane is hidden.
    addAction(readings);
    notebookDock_ = new CCuadernoDock(app_.notebook, readings, this);
    addDockWidget(Qt::BottomDockWidgetArea, notebookDock_);
    notebookDock_->hide();
    // The dock brings its own toggle, whose check mark follows the pane. It did not come from
    // make, so it is put in the map by hand for BuildMenus to find.
    QAction* notebook = notebookDock_->toggleViewAction();
    notebook->setText(QCoreApplication::translate("CMainFrame", "&Cuaderno de laboratorio"));
    notebook->setData(cmd::kViewNotebook);
    actions_[cmd::kViewNotebook] = notebook;
    for (const cmd::InsertCommand& c : cmd::InsertCommands()) {
        const int typeCode = c.typeCode;
        make(c.id, QCoreApplication::translate("Commands", c.text), [this, typeCode] { bench_->InsertForUser(typeCode); });
    }
    make(cmd::kWater, QCoreApplication::translate("CMainFrame", "&Agua"), [this] { RunOnSelectedVessel(kCmdAddWater); });
    make(cmd::kReagent, QCoreApplication::translate("CMainFrame", "&Reactivo"), [this] { RunOnSelectedVessel(kCmdAddReagent); });
    make(cmd::kIndicators, QCoreApplication::translate("CMainFrame", "&Indicadores"), [this] { RunOnSelectedVessel(kCmdAddIndicator); });
    make(cmd::kDecant, QCoreApplication::translate("CMainFrame", "&Decantar"), [this] { bench_->BeginDecant(); });
    make(cmd::kTransfer, QCoreApplication::translate("CMainFrame", "&Transferir"), [this] { bench_->BeginTransfer(); });
    // The material commands have a key of their own while the bench has the focus (a
    // letter typed elsewhere, in the notes, stays a letter).
    for (const auto& [id, key] : {std::pair{cmd::kWater, Qt::Key_A}, std::pair{cmd::kReagent, Qt::Key_R},
                                  std::pair{cmd::kIndicators, Qt::Key_I}, std::pair{cmd::kDecant, Qt::Key_D},
                                  std::pair{cmd::kTransfer, Qt::Key_T}}) {
        QAction* action = Action(id);
        action->setShortcut(QKeySequence(key));
        // With this context a key works only while the focus is in a widget that holds the action,
        // or in one of its children. Adding the action to the bench is therefore what makes the
        // letter work there.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        bench_->addAction(action);
    }
    make(cmd::kAbout, QCoreApplication::translate("CMainFrame", "&Acerca de Korvo..."), [this] { ShowAboutBox(this, [this] { ShowHelp(); }); });
    QAction* help = make(cmd::kHelpContents, QCoreApplication::translate("CMainFrame", "&Contenido"), [this] { ShowHelp(); });
    help->setShortcut(QKeySequence(Qt::Key_F1));
    // F1 also answers while another of the program's windows, such as the practice editor, is
    // active.
    help->setShortcutContext(Qt::ApplicationShortcut);
    QAction* next = make(cmd::kNextPane, QCoreApplication::translate("CMainFrame", "Siguiente sección"), [this] { FocusOtherPane(); });
    next->setShortcut(QKeySequence(Qt::Key_F6));
    QAction* previous = make(cmd::kPreviousPane, QCoreApplication::translate("CMainFrame", "Sección anterior"), [this] { FocusOtherPane(); });
    previous->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    // The two pane actions are in none of the menus built below. A shortcut works only through a
    // widget that holds its action, so without these calls F6 would do nothing.
    addAction(next);
    addAction(previous);
}

// Entries are looked up by id, so BuildActions must have run first. The practice editor and the
// high-contrast entry are the exceptions: they are created here and have no command id.
void CMainFrame::BuildMenus()
{
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QCoreApplication::translate("CMainFrame", "&Archivo"));
    file->addAction(Action(cmd::kStartPractice));
    file->addAction(Action(cmd::kOpenPractice));
    file->addAction(Action(cmd::kSavePractice));
    file->addAction(Action(cmd::kExportReport));
    file->addAction(Action(cmd::kSubmit));
    file->addSeparator();
    file->addAction(QCoreApplication::translate("CMainFrame", "E&ditor de prácticas…"), this, [this] { OpenEditor(); });
    file->addSeparator();
    file->addAction(Action(cmd::kClearBench));
    file->addSeparator();
    file->addAction(Action(cmd::kExit));

    QMenu* edit = bar->addMenu(QCoreApplication::translate("CMainFrame", "&Edición"));
    edit->addAction(Action(cmd::kUndo));
    edit->addAction(Action(cmd::kRedo));
    edit->addSeparator();
    edit->addAction(Action(cmd::kPreferences));

    QMenu* view = bar->addMenu(QCoreApplication::translate("CMainFrame", "&Ver"));
    view->addAction(Action(cmd::kViewToolbar));
    view->addAction(Action(cmd::kViewSpeedBar));
    view->addAction(Action(cmd::kViewStatusBar));
    view->addAction(Action(cmd::kViewNotebook));
    view->addAction(Action(cmd::kNoteReadings));
    view->addAction(Action(cmd::kProperties));
    view->addSeparator();
    // The high-contrast bench: as the user last chose, else as the desktop's palette is.
    QAction* contrast = view->addAction(tr("Alto c&ontraste"));
    contrast->setObjectName(QStringLiteral("highContrast"));
    contrast->setCheckable(true);
    contrast->setStatusTip(tr("Dibuja la mesa con los colores del escritorio y contornos bien contrastados"));
    // Without a stored value the variant is invalid, which is different from a stored false. A
    // user who switched contrast off therefore keeps it off on a high-contrast desktop.
    const QVariant chosen = QSettings().value(kHighContrastKey);
    contrast->setChecked(chosen.isValid() ? chosen.toBool() : IsHighContrastPalette(QApplication::palette()));
    // Set by hand because the connection is made only afterwards, and because setChecked emits
    // nothing when the state stays the same, so an initial false would not reach the bench.
    bench_->SetHighContrast(contrast->isChecked());
    // toggled also fires when changeEvent sets the check mark from the palette, so the bench
    // follows both the user and the desktop. The setting is stored from triggered, which
    // setChecked does not emit; otherwise a palette change would be saved as the user's choice.
    connect(contrast, &QAction::toggled, bench_, &CChildView::SetHighContrast);
    // The user's own choice is remembered; the desktop's palette decides until there is one.
    connect(contrast, &QAction::triggered, this, [](bool on) { QSettings().setValue(kHighContrastKey, on); });

    QMenu* equipment = bar->addMenu(QCoreApplication::translate("CMainFrame", "&Equipo"));
    equipment->setObjectName(QStringLiteral("equipmentMenu"));
    std::map<std::string, QMenu*> submenus;
    for (const cmd::InsertCommand& c : cmd::InsertCommands()) {
        QMenu* into = equipment;
        if (c.submenu != nullptr) {
            // The reference points at the map's own slot, which is null the first time a submenu
            // is named, so the menu made below is stored there. Three commands with the same
            // submenu text give one submenu with three entries.
            QMenu*& sub = submenus[c.submenu];
            if (sub == nullptr)
                sub = equipment->addMenu(QCoreApplication::translate("Commands", c.submenu));
            into = sub;
        }
        into->addAction(Action(c.id));
    }

    QMenu* reagents = bar->addMenu(QCoreApplication::translate("CMainFrame", "&Reactivos"));
    reagents->addAction(Action(cmd::kWater));
    reagents->addAction(Action(cmd::kReagent));
    reagents->addAction(Action(cmd::kIndicators));

    QMenu* processes = bar->addMenu(QCoreApplication::translate("CMainFrame", "&Procesos"));
    processes->addAction(Action(cmd::kDecant));
    processes->addAction(Action(cmd::kTransfer));

    QMenu* results = bar->addMenu(QCoreApplication::translate("CMainFrame", "Re&sultados"));
    results->addAction(Action(cmd::kAnswers));

    QMenu* help = bar->addMenu(QCoreApplication::translate("CMainFrame", "Ay&uda"));
    help->addAction(Action(cmd::kAbout));
    help->addAction(Action(cmd::kHelpContents));

    // The rules are evaluated again whenever a menu is about to show.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
}

void CMainFrame::BuildToolBars()
{
    toolbar_ = addToolBar(QCoreApplication::translate("CMainFrame", "Barra de herramientas"));
    toolbar_->setObjectName(QStringLiteral("toolbar"));
    toolbar_->setIconSize(QSize(32, 32));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Loaded once for both groups of buttons and dropped at the end of this function; the icons
    // keep their own copies of the pictures.
    const ToolbarStrips strips;
    auto addButtons = [&](std::span<const cmd::ToolbarButton> buttons) {
        for (const cmd::ToolbarButton& b : buttons) {
            QAction* action = Action(b.id);
            const QIcon icon = strips.Icon(b.image);
            if (!icon.isNull())
                action->setIcon(icon);
            // A piece's button is named by its piece ("Vaso pp 250 ml", "Matraz 250 ml"),
            // not by the menu entry it shares with its submenu's others ("250 ml").
            if (cmd::FindInsertCommand(b.id) != nullptr)
                action->setIconText(action->toolTip());
            toolbar_->addAction(action);
        }
    };
    addButtons(cmd::ToolbarButtons());
    toolbar_->addSeparator();
    addButtons(cmd::HistoryButtons());

    addToolBarBreak();
    speedBar_ = addToolBar(QCoreApplication::translate("CMainFrame", "Velocidad de simulación"));
    speedBar_->setObjectName(QStringLiteral("speedbar"));
    auto* caption = new QLabel(QCoreApplication::translate("CMainFrame", "Velocidad de simulación: "), speedBar_);
    caption->setContentsMargins(6, 0, 4, 0);
    speed_ = new QSlider(Qt::Horizontal, speedBar_);
    speed_->setObjectName(QStringLiteral("speed"));
    speed_->setRange(1, 5);
    speed_->setPageStep(1);
    speed_->setSingleStep(1);
    speed_->setTickPosition(QSlider::TicksAbove);
    speed_->setTickInterval(1);
    // Set before the slider is connected below, so ApplySpeed does not run while the window is
    // still being built.
    speed_->setValue(kDefaultSpeed);
    speed_->setFixedWidth(200);
    speed_->setAccessibleName(QCoreApplication::translate("CMainFrame", "Velocidad de simulación"));
    speed_->setToolTip(QCoreApplication::translate("CMainFrame", "Velocidad de simulación: de 1 (lenta) a 5 (rápida)"));
    caption->setBuddy(speed_);
    speedBar_->addWidget(caption);
    speedBar_->addWidget(speed_);
    // The bars stay where they are. Each has its toggle in "Ver", whose check mark follows
    // the bar however it was shown or hidden (the window's own menu of bars among them).
    for (auto [bar, id] : {std::pair{toolbar_, cmd::kViewToolbar}, std::pair{speedBar_, cmd::kViewSpeedBar}}) {
        bar->setMovable(false);
        bar->setFloatable(false);
        // setChecked emits toggled but not triggered, so following the bar does not run the
        // action's own handler, and the bar and its toggle cannot set each other off.
        connect(bar, &QToolBar::visibilityChanged, Action(id), &QAction::setChecked);
    }
    // The new speed takes effect when the thumb is let go, or at once from the keyboard.
    connect(speed_, &QSlider::sliderReleased, this, &CMainFrame::ApplySpeed);
    // During a drag the value changes at each step while the slider is down, and those changes are
    // skipped. Dragging from 3 to 5 applies the speed once, on release, with 5; an arrow key does
    // not hold the thumb, so it applies at once.
    connect(speed_, &QSlider::valueChanged, this, [this] {
        if (!speed_->isSliderDown())
            ApplySpeed();
    });
}

void CMainFrame::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    idleLabel_ = new QLabel(IdleText(), bar);
    idleLabel_->setObjectName(QStringLiteral("idleText"));
    // The stretch gives this label the free width. It is hidden while a temporary message shows,
    // whereas the indicators, added as permanent widgets, stay in view.
    bar->addWidget(idleLabel_, 1);
    auto indicator = [bar](const QString& text) {
        auto* label = new QLabel(text, bar);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        // All three indicators start from the width of the same word plus 12 pixels, so they look
        // alike. It is only a minimum, and a longer translation still widens its label.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QCoreApplication::translate("CMainFrame", "DESP")) + 12);
        bar->addPermanentWidget(label);
        return label;
    };
    capsLabel_ = indicator(QCoreApplication::translate("CMainFrame", "MAY"));
    numLabel_ = indicator(QCoreApplication::translate("CMainFrame", "NUM"));
    scrollLabel_ = indicator(QCoreApplication::translate("CMainFrame", "DESP"));
}

QString CMainFrame::StatusText() const { return idleLabel_->text(); }

void CMainFrame::SetPourStatus(const QString& text)
{
    pourText_ = text;
    // The pour text comes first, then the remark, then the idle text. When a pour ends and sends
    // an empty text, a remark set in the meantime appears.
    idleLabel_->setText(!pourText_.isEmpty() ? pourText_ : !remark_.isEmpty() ? remark_ : IdleText());
}

void CMainFrame::SetBenchRemark(const QString& text)
{
    remark_ = text;
    // Sends the current pour text through again, so the new remark shows at once when no pour is
    // shown and waits behind it otherwise.
    SetPourStatus(pourText_);
}

void CMainFrame::UpdateLockIndicators()
{
    // Where the platform cannot tell the state of a key, value_or(false) shows its indicator as
    // off.
    const std::pair<QLabel*, LockKey> all[] = {
        {capsLabel_, LockKey::Caps}, {numLabel_, LockKey::Num}, {scrollLabel_, LockKey::Scroll}};
    for (const auto& [label, key] : all)
        label->setEnabled(IsKeyLockOn(key).value_or(false));
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            UpdateLockIndicators();
    }
    // The filter only watches: the base class returns false, so the key event still reaches the
    // widget it was meant for.
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::changeEvent(QEvent* event)
{
    // A lock key may have been pressed while another program was active, and the event filter does
    // not see that, so the state is read again on return.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        UpdateLockIndicators();
    // The desktop's palette changed: the bench follows it unless the user chose.
    if (event->type() == QEvent::PaletteChange && !QSettings().contains(kHighContrastKey))
        if (auto* contrast = findChild<QAction*>(QStringLiteral("highContrast")))
            contrast->setChecked(IsHighContrastPalette(QApplication::palette()));
    QMainWindow::changeEvent(event);
}

void CMainFrame::UpdateCommands()
{
    // Asked once for the whole pass. Null switches off every command that needs a vessel, and each
    // test checks the pointer before it looks into the vessel.
    CRecipiente* vessel = SelectedVessel();
    auto set = [this](int id, bool enabled) {
        // This function also runs at each clock tick, so an action whose state is already right is
        // left alone. An id without an action is skipped.
        if (QAction* a = Action(id); a != nullptr && a->isEnabled() != enabled)
            a->setEnabled(enabled);
    };
    // Room is what the vessel's own room check counts; water wants at least 1 ml of it.
    set(cmd::kWater, vessel != nullptr && vessel->OffersWater());
    set(cmd::kReagent, vessel != nullptr && HasRoom(*vessel));
    set(cmd::kProperties, vessel != nullptr);
    set(cmd::kIndicators, vessel != nullptr);
    set(cmd::kDecant, vessel != nullptr && vessel->solution.liquid.volume != 0);
    set(cmd::kTransfer, vessel != nullptr && vessel->solution.MolesInLiquidAndSolid() != 0);
    set(cmd::kHelpContents, static_cast<bool>(showHelp));
    set(cmd::kAnswers, !app_.tables.answers.empty());
}

void CMainFrame::UpdateHistoryActions()
{
    const QUndoStack& history = app_.document.History();
    QAction* undo = Action(cmd::kUndo);
    QAction* redo = Action(cmd::kRedo);
    undo->setEnabled(history.canUndo());
    redo->setEnabled(history.canRedo());
    // The name of the step goes into the entry: after a label change it reads "&Deshacer Cambiar
    // rótulo". With nothing to undo the plain text returns, so no old step name is left behind.
    undo->setText(history.canUndo() ? QCoreApplication::translate("CMainFrame", "&Deshacer %1").arg(history.undoText())
                                    : QCoreApplication::translate("CMainFrame", "&Deshacer"));
    redo->setText(history.canRedo() ? QCoreApplication::translate("CMainFrame", "&Rehacer %1").arg(history.redoText())
                                    : QCoreApplication::translate("CMainFrame", "&Rehacer"));
    setWindowModified(app_.document.IsModified());
}

// A checkable action has already changed its mark when triggered arrives, so the mark is the
// visibility the user wants.
void CMainFrame::ToggleStatusBar() { statusBar()->setVisible(Action(cmd::kViewStatusBar)->isChecked()); }

int CMainFrame::ShowPreferences()
{
    CPreferenciasDlg dialog(this);
    // The interval is read again through IntervalSetting() at each applied signal, so a change
    // reaches the running autosave while the dialog may still be open.
    connect(&dialog, &CPreferenciasDlg::applied, this, [this] { recovery_->SetInterval(CRecovery::IntervalSetting()); });
    return dialog.exec();
}

void CMainFrame::ShowHelp()
{
    // A false result means that the help could not be shown, and only that gives the message. An
    // empty showHelp does nothing, in line with the entry UpdateCommands disables.
    if (showHelp && !showHelp())
        MessageBox(QCoreApplication::translate("HelpWindow", kHelpMissingMessage), QString(), MsgButtons::Ok, MsgIcon::Warning);
}

// Only focus on the bench itself leads to the notes. From anywhere else in the window, the
// notebook pane included, the key leads to the bench.
void CMainFrame::FocusOtherPane()
{
    // Two panes: the next and the previous one are the same.
    if (bench_->hasFocus())
        notes_->Box()->setFocus(Qt::OtherFocusReason);
    else
        bench_->setFocus(Qt::OtherFocusReason);
}

void CMainFrame::focusInEvent(QFocusEvent* event)
{
    QMainWindow::focusInEvent(event);
    // Focus given to the frame itself is passed on to the bench, where the letter keys of the
    // material commands work.
    bench_->setFocus();
}

// ---------------------------------------------------------------- practice commands

void CMainFrame::ResetSpeed()
{
    // With signals blocked, setValue does not reach ApplySpeed. The bench is set directly in the
    // next lines instead: 6 - 3 = 3 ticks per step, so a higher speed means fewer ticks.
    const QSignalBlocker block(speed_);
    speed_->setValue(kDefaultSpeed);
    bench_->SetTicksPerStep(6 - kDefaultSpeed);
    // A practice that fixes its speed runs at the default one, and the slider is disabled for it.
    // This reads the tables, so the new practice must already be in place.
    speed_->setEnabled(app_.tables.speedAdjustable != 0);
}

void CMainFrame::ApplySpeed() { bench_->Clock().SetSpeed(speed_->value()); }

void CMainFrame::UpdateTitle()
{
    setWindowTitle(QCoreApplication::translate("CMainFrame", "Korvo - %1[*]").arg(QString::fromStdString(app_.tables.title)));
    setWindowModified(app_.document.IsModified());
}

// The common path for loading a practice. It returns true only when the practice was replaced: a
// failure gives a message and false, and a template that does not exist gives false without a
// message. The load runs before this function returns, so callers may capture their locals by
// reference.
bool CMainFrame::LoadPractice(const std::function<PracticeCommandResult()>& load)
{
    // Lives until the function returns, so the clock also stands still during the error message
    // and the questions to the student.
    const ClockPause pause(*bench_);
    PracticeCommandResult result;
    {
        // The inner block ends the wait cursor before a message or a question can appear.
        CWaitCursor wait;
        result = load();
    }
    if (!result.ok) {
        MessageBox(QString::fromStdString(result.message), QString(), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    if (result.replaced) {
        // The panes show the new practice first, so the student's questions come up over it and
        // not over the old one.
        ShowNewPractice();
        AskStudentOnStart();
    }
    UpdateCommands();
    return result.replaced;
}

void CMainFrame::ShowNewPractice()
{
    notes_->Reload();
    ResetSpeed();
    // Comes before the repaint, so the bench is not drawn with the selection of the former
    // practice.
    bench_->ResetSelection();
    bench_->Repaint();
    UpdateTitle();
}

QString CMainFrame::PracticeFolder() const
{
    // The first candidate that is still a folder wins. A remembered folder that was deleted, or
    // whose drive is gone, is passed over for the documents folder, and the home folder is the
    // last resort.
    for (const QString& folder : {QSettings().value(kLastFolderKey).toString(),
                                  QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QDir::homePath();
}

QString CMainFrame::ProposedSavePath() const
{
    // The practice's title as a file name: what a file name cannot hold becomes "_".
    QString name = QString::fromStdString(app_.tables.title).trimmed();
    static const QString kNotInNames = QStringLiteral("/\\:*?\"<>|");
    // Characters below 0x20, such as a line break, are replaced as well. "pH: 4/7" becomes "pH_
    // 4_7", so the title cannot add a folder to the path.
    for (QChar& c : name)
        if (kNotInNames.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    // A leading dot would hide the file on Unix-like systems. "..pH" becomes "pH", and a title
    // made only of dots ends up empty and takes the fallback name.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QCoreApplication::translate("CMainFrame", "Practica");
    return QDir(PracticeFolder()).filePath(name + QStringLiteral(".krs1"));
}

// True means that the caller may replace or close the bench. An unmodified bench gives true
// without a question, No gives true and gives up the changes, and Yes gives whatever SavePractice
// returns.
bool CMainFrame::MaySaveChanges()
{
    if (!app_.document.IsModified())
        return true;
    const MsgAnswer answer = MessageBox(QCoreApplication::translate("CMainFrame", "¿Desea guardar sus cambios?"), QString(),
                                        MsgButtons::YesNoCancel, MsgIcon::Question);
    // Never loses the bench: cancelling, or a save that did not happen, keeps it as it was.
    if (answer == MsgAnswer::Cancel)
        return false;
    return answer == MsgAnswer::No || SavePractice();
}

bool CMainFrame::StartRecovery(const QString& folder, int seconds) { return recovery_->Start(folder, seconds); }

void CMainFrame::WatchSessionEnd()
{
    // A second call does nothing; otherwise each signal would be handled twice.
    if (termination_ != nullptr)
        return;
    termination_ = new CTerminationSignals(this);
    // The exit code follows the shell convention for a process ended by a signal: 15 gives 128 +
    // 15 = 143. The clock is stopped first, so the bench no longer moves while its recovery copy
    // is kept.
    connect(termination_, &CTerminationSignals::requested, this, [this](int number) {
        bench_->StopClock();
        recovery_->KeepForNextStart();
        // Every event loop ends, a dialog's too; no window asks anything.
        QCoreApplication::exit(128 + number);
    });
    // Sent by the desktop's session manager when the user logs out. The clock is not stopped and
    // the program does not quit here, because a logout can still be cancelled.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        recovery_->KeepForNextStart();
    });
}

// Offers the benches left behind one after another until one is recovered. A refused one is
// removed and an unreadable one set aside, and the loop goes on. With three of them, refusing the
// first and recovering the second leaves the third untouched.
bool CMainFrame::OfferRecovery()
{
    for (CRecovery::Orphan& orphan : recovery_->Orphans()) {
        const MsgAnswer answer =
            MessageBox(QCoreApplication::translate("CMainFrame", "Korvo se cerró sin guardar la mesa de trabajo. ¿Desea recuperarla?"), QString(),
                       MsgButtons::YesNo, MsgIcon::Question);
        if (answer != MsgAnswer::Yes) {
            CRecovery::Remove(orphan);
            continue;
        }
        const std::filesystem::path file = ToPath(orphan.path);
        PracticeCommandResult result;
        {
            const ClockPause pause(*bench_);
            CWaitCursor wait;
            // Goes to OpenBench directly and not through LoadPractice, so the student is not asked
            // the starting questions again and a failure can name the file that was kept.
            result = app_.OpenBench(file);
        }
        // A result that is ok but not replaced means that no file was found at the path. Here that
        // counts as a failure too.
        if (!result.ok || !result.replaced) {
            // Done before the message, which tells the user the file's new name.
            const QString aside = CRecovery::SetAside(orphan);
            MessageBox(QCoreApplication::translate("CMainFrame", "%1\n\nEl archivo de recuperación se conservó como «%2».")
                           .arg(QString::fromStdString(result.message), QDir::toNativeSeparators(aside)),
                       QString(), MsgButtons::Ok, MsgIcon::Error);
            continue;
        }
        // Work that was never saved: modified until the student saves it. Its notebook
        // comes back with it.
        app_.document.MarkModified();
        // The notebook is read from the recovery file, so this must come before Remove. Replace
        // drops what opening the bench left in the notebook, and the line about the recovery then
        // becomes the last entry.
        if (std::optional<std::vector<NotebookEntry>> entries = CRecovery::ReadNotebook(orphan.path)) {
            app_.notebook.Replace(std::move(*entries));
            app_.notebook.Add(QCoreApplication::translate("CMainFrame", "Se recuperó la sesión."));
        }
        ShowNewPractice();
        UpdateCommands();
        CRecovery::Remove(orphan);
        // Writes a new copy now instead of waiting for the next interval, since the old one has
        // just been removed.
        recovery_->WriteNow();
        return true;
    }
    return false;
}

bool CMainFrame::StartPractice()
{
    // Unsaved changes are settled before the choice is offered. Answering No and then cancelling
    // the choice still leaves the bench as it was, because nothing has been replaced yet.
    if (!MaySaveChanges())
        return false;
    const std::optional<int> number = ChooseBuiltinPractice(this);
    if (!number)
        return false;
    return LoadPractice([&] { return app_.StartBuiltinPractice(*number); });
}

CPracticeEditor* CMainFrame::OpenEditor(const QString& path)
{
    // The editor is made at the first use and kept. Later calls bring back the same window with
    // its contents.
    if (!editor_) {
        editor_ = std::make_unique<CPracticeEditor>();
        editor_->tryPractice = [this](const std::vector<uint8_t>& bytes) { return TryPractice(bytes); };
        editor_->showHelp = [this] {
            if (!ShowHelpContents(editor_.get())) {
                MessageBox(QCoreApplication::translate("HelpWindow", kHelpMissingMessage), QString(), MsgButtons::Ok, MsgIcon::Warning);
                return;
            }
            // ShowHelpContents has opened the help by now, so its window can be sent on to the
            // editor's page, whose address is resolved against the home page.
            if (HelpWindow* help = CurrentHelpWindow())
                help->ShowPage(help->HomeUrl().resolved(QUrl(QStringLiteral("editor-practicas.html"))));
        };
    }
    // The editor asks about its own unsaved work first. If the user cancels, the file is not
    // opened, but the editor still comes forward with what it held.
    if (!path.isEmpty() && editor_->MaySaveChanges())
        editor_->OpenFile(path);
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
    return editor_.get();
}

bool CMainFrame::TryPractice(const std::vector<uint8_t>& bytes)
{
    if (!MaySaveChanges())
        return false;
    const bool started = LoadPractice([&] { return app_.StartPracticeBytes(bytes); });
    // Only a practice that really started brings this window in front of the editor.
    if (started) {
        raise();
        activateWindow();
    }
    return started;
}

bool CMainFrame::OpenPractice()
{
    if (!MaySaveChanges())
        return false;
    const std::optional<PracticaElegida> chosen = ChooseSavedPractice(this, PracticeFolder());
    if (!chosen)
        return false;
    // Remembered as soon as a file is chosen, even if reading it then fails.
    QSettings().setValue(kLastFolderKey, chosen->folder);
    return OpenFile(chosen->path);
}

bool CMainFrame::OpenFile(const QString& path)
{
    // OpenBench and ReadTemplate pass over a missing file without a word, so the user is told
    // here. Unsaved changes are not asked about at this point; OpenPractice has done that before
    // it calls.
    if (!QFileInfo(path).isFile()) {
        MessageBox(QCoreApplication::translate("CMainFrame", "No se encontró el archivo «%1».").arg(QDir::toNativeSeparators(path)),
                   QString(), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    const std::filesystem::path file = ToPath(path);
    // The suffix alone decides the reader. A template starts with an empty bench, while a saved
    // bench brings its pieces along.
    if (IsTemplateFile(path))
        return LoadPractice([&] { return app_.ReadTemplate(file); });
    return LoadPractice([&] { return app_.OpenBench(file); });
}

bool CMainFrame::SavePractice()
{
    // Covers the file dialog too, so the bench that is written is the one the user saw when giving
    // the command.
    const ClockPause pause(*bench_);
    bool saved = false;
    {
        std::optional<QString> path;
        // When set, this function replaces the dialog altogether. Its path is used as it comes,
        // without the default suffix or the question about overwriting.
        if (chooseSavePath) {
            path = chooseSavePath();
        } else {
            const QFileInfo proposed(ProposedSavePath());
            QFileDialog dialog(this, QCoreApplication::translate("CMainFrame", "Guardar práctica"), proposed.absolutePath(), SaveFilter());
            dialog.selectFile(proposed.fileName());
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            // A name typed without a suffix gets this one: "mezcla" is saved as "mezcla.krs1".
            dialog.setDefaultSuffix(QStringLiteral("krs1"));
            dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
            if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                path = dialog.selectedFiles().front();
        }
        // No path, or an empty one, means that the user cancelled. saved then stays false, and
        // MaySaveChanges reads that as a reason to keep the bench open.
        if (path && !path->isEmpty()) {
            // What the student typed as results becomes the practice's results text.
            notes_->CommitResults();
            CWaitCursor wait;
            const PracticeCommandResult result = app_.SaveBench(ToPath(*path));
            if (result.ok) {
                saved = true;
                // The document is marked as saved by now, so this also clears the modified mark in
                // the title.
                UpdateTitle();
                QSettings().setValue(kLastFolderKey, QFileInfo(*path).absolutePath());
            } else {
                MessageBox(QString::fromStdString(result.message), QString(), MsgButtons::Ok, MsgIcon::Error);
            }
        }
    }
    return saved;
}

bool CMainFrame::ExportReport()
{
    // The name asked when a practice with answers started is the bench's own.
    QString student = QString::fromStdString(app_.document.Work().student);
    // The name is looked for in the bench's own work first, then in the stored settings, and the
    // user is asked only when both are empty.
    if (student.isEmpty())
        student = StoredStudentName();
    if (student.isEmpty()) {
        std::optional<QString> name;
        if (askStudentName) {
            name = askStudentName(student);
        } else {
            bool ok = false;
            const QString typed = QInputDialog::getText(this, QCoreApplication::translate("CMainFrame", "Exportar informe"),
                                                        QCoreApplication::translate("CMainFrame", "&Nombre del alumno:"), QLineEdit::Normal,
                                                        student, &ok);
            if (ok)
                name = typed;
        }
        // No value means cancelled and ends the export. An empty name is accepted: the report is
        // written without one and nothing is stored, so the question comes again next time.
        if (!name)
            return false;
        student = name->trimmed();
        if (!student.isEmpty())
            StoreStudentName(student);
    }
    std::optional<QString> path;
    if (chooseReportPath) {
        path = chooseReportPath();
    } else {
        QFileDialog dialog(this, QCoreApplication::translate("CMainFrame", "Exportar informe"), PracticeFolder(),
                           QCoreApplication::translate("CMainFrame", "Documento PDF (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().front();
    }
    if (!path || path->isEmpty())
        return false;
    std::optional<QString> error;
    {
        CWaitCursor wait;
        // An empty result means that the PDF was written. The page size follows the system's
        // locale and not the language of the program.
        error = WriteReportPdf(SessionReport(*this, student), *path, ReportPageSize(QLocale::system()));
    }
    if (error) {
        MessageBox(*error, QString(), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    return true;
}

void CMainFrame::ClearBench()
{
    const ClockPause pause(*bench_);
    bench_->ClearBench();
    // The selected vessel may have gone with the rest, so the commands that need one are checked
    // again.
    UpdateCommands();
}

void CMainFrame::SetStartupInsertionPoint()
{
    // The middle of the window at the time of the call: at 1024 by 720 it is (512, 360). A later
    // change of size does not move it.
    SetPuntoInsercion(width() / 2, height() / 2);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Closing never loses the bench: cancelling, or a save that did not happen, keeps the
    // program open with the bench as it was. An unmodified bench closes without a question.
    // The practice editor closes first, with its own question.
    if ((editor_ && editor_->isVisible() && !editor_->close()) || !MaySaveChanges()) {
        // The window stays open. The editor may already have closed by then, if it was the
        // question about the bench that was cancelled.
        event->ignore();
        return;
    }
    // Stopped only once closing is certain, since a refused close must leave the bench running.
    bench_->StopClock();
    // The user has decided about the bench.
    recovery_->ForgetKeep();
    event->accept();
}

} // namespace korvo

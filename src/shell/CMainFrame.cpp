#include "shell/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSlider>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>

#include <filesystem>

#include "bench/Assemblies.h"
#include "bench/CChildView.h"
#include "dialogs/CElegirPracticaDlg.h"
#include "dialogs/MaterialCommands.h"
#include "equipment/CRecipiente.h"
#include "equipment/InsertionPoint.h"
#include "notes/CNotasView.h"
#include "platform/CBitmap.h"
#include "platform/KeyLocks.h"
#include "platform/MessageBox.h"
#include "shell/Commands.h"
#include "shell/Titration.h"
#include "shell/about/CAboutDlg.h"
#include "shell/help/HelpWindow.h"

namespace korvo {

namespace {

constexpr int kNotesWidth = 238;
constexpr int kPaneMinimum = 100;
constexpr int kDefaultSpeed = 3;
const QString kProgramTitle = QStringLiteral("Korvo Vol. 1");
const QString kIdleText = QStringLiteral("Preparado");
const QString kSaveFilter = QStringLiteral("Practica de química (*.krs1)");
const QString kLastFolderKey = QStringLiteral("carpetaPracticas");

std::filesystem::path ToPath(const QString& s) { return std::filesystem::path(s.toStdU16String()); }

// The picture `index` of a toolbar strip (32 × 32 images side by side, magenta shows the
// toolbar through), or a null pixmap.
QPixmap StripImage(const CBitmap& strip, int index)
{
    constexpr int kSize = 32;
    if (strip.IsNull() || (index + 1) * kSize > strip.Width() || strip.Height() < kSize)
        return {};
    QImage image = strip.Image().copy(index * kSize, 0, kSize, kSize).convertToFormat(QImage::Format_ARGB32);
    const QRgb magenta = qRgb(255, 0, 255);
    for (int y = 0; y < kSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSize; ++x)
            if ((line[x] & 0x00FFFFFF) == (magenta & 0x00FFFFFF))
                line[x] = 0;
    }
    return QPixmap::fromImage(image);
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral(":/icons/128-%1.png").arg(size);
        if (QFileInfo::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    if (icon.isNull() && QFileInfo::exists(QStringLiteral(":/icons/128.png")))
        icon.addFile(QStringLiteral(":/icons/128.png"));
    return icon;
}

bool IsTemplateFile(const QString& path) { return QFileInfo(path).suffix().compare("krv", Qt::CaseInsensitive) == 0; }

} // namespace

CMainFrame::CMainFrame(CKorvoApp& app, QWidget* parent)
    : QMainWindow(parent)
    , app_(app)
{
    setWindowTitle(kProgramTitle);
    setWindowIcon(ProgramIcon());
    setObjectName(QStringLiteral("CMainFrame"));

    // Client area: notes on the left, the bench on the right.
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setChildrenCollapsible(false);
    notes_ = new CNotasView(app_.tables, splitter_);
    notes_->setObjectName(QStringLiteral("CNotasView"));
    notes_->setMinimumWidth(kPaneMinimum);
    notes_->setAccessibleName(QStringLiteral("Notas de la práctica"));
    bench_ = new CChildView(app_.bench, app_.tables, app_.busy, splitter_);
    bench_->setMinimumWidth(kPaneMinimum);
    splitter_->addWidget(notes_);
    splitter_->addWidget(bench_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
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
    connect(
        bench_, &CChildView::propertiesRequested, this,
        [this] {
            if (app_.tables.propertiesAllowed != 0)
                ShowProperties(SelectedVessel());
        },
        Qt::QueuedConnection);
    // Before a read practice replaces the pieces, the bench lets go of them.
    app_.beforePracticeReplaced = [this] { bench_->ResetSelection(); };

    RegisterDialogCommands();
    showHelp = [this] { return ShowHelpContents(this); };

    qApp->installEventFilter(this);
    UpdateLockIndicators();
    UpdateCommands();
    resize(1024, 720);
    bench_->setFocus();
    // Distillation, reflux, filtration, the gas delivery tube and the calorimeter lid.
    InstallAssemblyCommands(*bench_, app_.bench, app_.tables, app_.busy);
    // Burettes, pipettes, the titration and its graph.
    InstallTitration(*this);
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
    app_.beforePracticeReplaced = nullptr;
}

// ---------------------------------------------------------------- commands

CRecipiente* CMainFrame::SelectedVessel() const
{
    CEquipo* selection = bench_->SelectedItem();
    return selection != nullptr && selection->GetCategory() == EquipmentCategory::Vessel
               ? dynamic_cast<CRecipiente*>(selection)
               : nullptr;
}

void CMainFrame::RegisterDialogCommands()
{
    // The material dialogs: the clock keeps running while they are open.
    auto onVessel = [this](bool (*run)(QWidget*, CRecipiente&, const PracticeTables&)) {
        return [this, run] {
            if (CRecipiente* vessel = SelectedVessel())
                run(this, *vessel, app_.tables);
        };
    };
    SetCommandHandler(cmd::kWater, onVessel(&RunWaterDialog));
    SetCommandHandler(cmd::kReagent, onVessel(&RunReagentDialog));
    SetCommandHandler(cmd::kIndicators, onVessel(&RunIndicatorDialog));
    SetCommandHandler(cmd::kProperties, [this] { ShowProperties(SelectedVessel()); });
    SetCommandHandler(cmd::kStartPractice, [this] { StartPractice(); });
    SetCommandHandler(cmd::kOpenPractice, [this] { OpenPractice(); });
    SetCommandHandler(cmd::kAbout, [this] { ShowAboutBox(this, [this] { RunCommand(cmd::kHelpContents); }); });

    auto onItem = [this](bool (*run)(QWidget*, CRecipiente&, const PracticeTables&)) {
        return [this, run](CEquipo& item) {
            if (auto* vessel = dynamic_cast<CRecipiente*>(&item))
                run(this, *vessel, app_.tables);
        };
    };
    bench_->SetCommandHandler(kCmdAddWater, onItem(&RunWaterDialog));
    bench_->SetCommandHandler(kCmdAddReagent, onItem(&RunReagentDialog));
    bench_->SetCommandHandler(kCmdAddIndicator, onItem(&RunIndicatorDialog));
    UpdatePropertiesCommand();
}

void CMainFrame::UpdatePropertiesCommand()
{
    // The context menu offers "Propiedades" only where the practice allows it; the request
    // reaches the window as a posted message.
    if (app_.tables.propertiesAllowed != 0)
        bench_->SetCommandHandler(kCmdProperties, [this](CEquipo&) { emit bench_->propertiesRequested(); });
    else
        bench_->SetCommandHandler(kCmdProperties, nullptr);
}

void CMainFrame::ShowProperties(CRecipiente* vessel)
{
    if (vessel == nullptr)
        return;
    // The model stands still while its properties are read.
    const bool running = bench_->ClockRunning();
    bench_->StopClock();
    RunPropertiesDialog(this, *vessel, app_.tables);
    if (running)
        bench_->StartClock();
    bench_->Repaint();
}

QAction* CMainFrame::Action(int id) const
{
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void CMainFrame::BuildActions()
{
    auto make = [this](int id, const QString& text) {
        auto* action = new QAction(text, this);
        action->setData(id);
        if (const char* prompt = cmd::Prompt(id)) {
            const QString p = QString::fromUtf8(prompt);
            const int br = p.indexOf('\n');
            action->setStatusTip(br < 0 ? p : p.left(br));
            action->setToolTip(br < 0 ? QString(text).remove('&') : p.mid(br + 1));
        }
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        actions_[id] = action;
        return action;
    };
    make(cmd::kStartPractice, QStringLiteral("&Iniciar práctica"));
    make(cmd::kOpenPractice, QStringLiteral("&Abrir práctica"));
    make(cmd::kSavePractice, QStringLiteral("&Guardar práctica"));
    make(cmd::kClearBench, QStringLiteral("&Limpiar mesa de trabajo"));
    make(cmd::kExit, QStringLiteral("&Salir"));
    QAction* toolbar = make(cmd::kViewToolbar, QStringLiteral("Barra de &herramientas"));
    toolbar->setCheckable(true);
    toolbar->setChecked(true);
    QAction* status = make(cmd::kViewStatusBar, QStringLiteral("Barra de &estado"));
    status->setCheckable(true);
    status->setChecked(true);
    make(cmd::kProperties, QStringLiteral("&Propiedades"));
    for (const cmd::InsertCommand& c : cmd::InsertCommands())
        make(c.id, QString::fromUtf8(c.text));
    make(cmd::kWater, QStringLiteral("&Agua"));
    make(cmd::kReagent, QStringLiteral("&Reactivo"));
    make(cmd::kIndicators, QStringLiteral("&Indicadores"));
    make(cmd::kDecant, QStringLiteral("&Decantar"));
    make(cmd::kTransfer, QStringLiteral("&Transferir"));
    make(cmd::kAbout, QStringLiteral("&Acerca de Korvo..."));
    QAction* help = make(cmd::kHelpContents, QStringLiteral("&Contenido"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::ApplicationShortcut);
    QAction* next = make(cmd::kNextPane, QStringLiteral("Siguiente sección"));
    next->setShortcut(QKeySequence(Qt::Key_F6));
    QAction* previous = make(cmd::kPreviousPane, QStringLiteral("Sección anterior"));
    previous->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    addAction(next);
    addAction(previous);
}

void CMainFrame::BuildMenus()
{
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&Archivo"));
    file->addAction(Action(cmd::kStartPractice));
    file->addAction(Action(cmd::kOpenPractice));
    file->addAction(Action(cmd::kSavePractice));
    file->addSeparator();
    file->addAction(Action(cmd::kClearBench));
    file->addSeparator();
    file->addAction(Action(cmd::kExit));

    QMenu* view = bar->addMenu(QStringLiteral("&Ver"));
    view->addAction(Action(cmd::kViewToolbar));
    view->addAction(Action(cmd::kViewStatusBar));
    view->addAction(Action(cmd::kProperties));

    QMenu* equipment = bar->addMenu(QStringLiteral("&Equipo"));
    std::map<std::string, QMenu*> submenus;
    for (const cmd::InsertCommand& c : cmd::InsertCommands()) {
        QMenu* into = equipment;
        if (c.submenu != nullptr) {
            QMenu*& sub = submenus[c.submenu];
            if (sub == nullptr)
                sub = equipment->addMenu(QString::fromUtf8(c.submenu));
            into = sub;
        }
        into->addAction(Action(c.id));
    }

    QMenu* reagents = bar->addMenu(QStringLiteral("&Reactivos"));
    reagents->addAction(Action(cmd::kWater));
    reagents->addAction(Action(cmd::kReagent));
    reagents->addAction(Action(cmd::kIndicators));

    QMenu* processes = bar->addMenu(QStringLiteral("&Procesos"));
    processes->addAction(Action(cmd::kDecant));
    processes->addAction(Action(cmd::kTransfer));

    QMenu* help = bar->addMenu(QStringLiteral("Ay&uda"));
    help->addAction(Action(cmd::kAbout));
    help->addAction(Action(cmd::kHelpContents));

    // The rules are evaluated again whenever a menu is about to show.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
}

void CMainFrame::BuildToolBars()
{
    toolbar_ = addToolBar(QStringLiteral("Barra de herramientas"));
    toolbar_->setObjectName(QStringLiteral("toolbar"));
    toolbar_->setIconSize(QSize(32, 32));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    CBitmap normal;
    CBitmap hot;
    normal.LoadBitmap(166);
    hot.LoadBitmap(167);
    for (const cmd::ToolbarButton& b : cmd::ToolbarButtons()) {
        QAction* action = Action(b.id);
        QIcon icon;
        const QPixmap n = StripImage(normal, b.image);
        const QPixmap h = StripImage(hot, b.image);
        if (!n.isNull())
            icon.addPixmap(n, QIcon::Normal);
        if (!h.isNull())
            icon.addPixmap(h, QIcon::Active);
        if (!icon.isNull())
            action->setIcon(icon);
        toolbar_->addAction(action);
    }

    addToolBarBreak();
    speedBar_ = addToolBar(QStringLiteral("Velocidad de simulación"));
    speedBar_->setObjectName(QStringLiteral("speedbar"));
    auto* caption = new QLabel(QStringLiteral("Velocidad de simulación: "), speedBar_);
    caption->setContentsMargins(6, 0, 4, 0);
    speed_ = new QSlider(Qt::Horizontal, speedBar_);
    speed_->setObjectName(QStringLiteral("speed"));
    speed_->setRange(1, 5);
    speed_->setPageStep(1);
    speed_->setSingleStep(1);
    speed_->setTickPosition(QSlider::TicksAbove);
    speed_->setTickInterval(1);
    speed_->setValue(kDefaultSpeed);
    speed_->setFixedWidth(200);
    speed_->setAccessibleName(QStringLiteral("Velocidad de simulación"));
    speed_->setToolTip(QStringLiteral("Velocidad de simulación: de 1 (lenta) a 5 (rápida)"));
    caption->setBuddy(speed_);
    speedBar_->addWidget(caption);
    speedBar_->addWidget(speed_);
    // The new speed takes effect when the thumb is let go, or at once from the keyboard.
    connect(speed_, &QSlider::sliderReleased, this, &CMainFrame::ApplySpeed);
    connect(speed_, &QSlider::valueChanged, this, [this] {
        if (!speed_->isSliderDown())
            ApplySpeed();
    });
}

void CMainFrame::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    idleLabel_ = new QLabel(kIdleText, bar);
    idleLabel_->setObjectName(QStringLiteral("idleText"));
    bar->addWidget(idleLabel_, 1);
    auto indicator = [bar](const QString& text) {
        auto* label = new QLabel(text, bar);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("DESP")) + 12);
        bar->addPermanentWidget(label);
        return label;
    };
    capsLabel_ = indicator(QStringLiteral("MAY"));
    numLabel_ = indicator(QStringLiteral("NUM"));
    scrollLabel_ = indicator(QStringLiteral("DESP"));
}

QString CMainFrame::StatusText() const { return idleLabel_->text(); }

void CMainFrame::SetPourStatus(const QString& text)
{
    idleLabel_->setText(text.isEmpty() ? kIdleText : text);
}

void CMainFrame::UpdateLockIndicators()
{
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
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        UpdateLockIndicators();
    QMainWindow::changeEvent(event);
}

void CMainFrame::SetCommandHandler(int id, std::function<void()> handler)
{
    if (handler)
        handlers_[id] = std::move(handler);
    else
        handlers_.erase(id);
    UpdateCommands();
}

void CMainFrame::UpdateCommands()
{
    CRecipiente* vessel = SelectedVessel();
    auto handled = [this](int id) { return handlers_.count(id) != 0; };
    auto set = [this](int id, bool enabled) {
        if (QAction* a = Action(id); a != nullptr && a->isEnabled() != enabled)
            a->setEnabled(enabled);
    };
    // Room is what the vessel's own room check counts; water wants at least 1 ml of it.
    set(cmd::kWater, handled(cmd::kWater) && vessel != nullptr && OffersWater(*vessel));
    set(cmd::kReagent, handled(cmd::kReagent) && vessel != nullptr && HasRoom(*vessel));
    set(cmd::kProperties, handled(cmd::kProperties) && vessel != nullptr);
    set(cmd::kIndicators, handled(cmd::kIndicators) && vessel != nullptr);
    set(cmd::kDecant, vessel != nullptr && vessel->solution.liquid.volume != 0);
    set(cmd::kTransfer, vessel != nullptr && vessel->solution.MolesInLiquidAndSolid() != 0);
    // Commands whose windows are not part of the program yet stay disabled.
    set(cmd::kStartPractice, handled(cmd::kStartPractice));
    set(cmd::kOpenPractice, handled(cmd::kOpenPractice));
    set(cmd::kAbout, handled(cmd::kAbout));
    set(cmd::kHelpContents, static_cast<bool>(showHelp));
}

void CMainFrame::RunCommand(int id)
{
    if (QAction* a = Action(id); a != nullptr && !a->isEnabled())
        return;
    if (const cmd::InsertCommand* insert = cmd::FindInsertCommand(id)) {
        bench_->Insert(insert->typeCode);
        return;
    }
    if (auto it = handlers_.find(id); it != handlers_.end()) {
        auto handler = it->second;
        handler();
        bench_->Repaint();
        UpdateCommands();
        return;
    }
    switch (id) {
    case cmd::kSavePractice:
        SavePractice();
        break;
    case cmd::kClearBench:
        ClearBench();
        break;
    case cmd::kExit:
        close();
        break;
    case cmd::kViewToolbar: {
        const bool show = Action(id)->isChecked();
        toolbar_->setVisible(show);
        speedBar_->setVisible(show);
        break;
    }
    case cmd::kViewStatusBar:
        statusBar()->setVisible(Action(id)->isChecked());
        break;
    case cmd::kDecant:
        bench_->BeginDecant();
        break;
    case cmd::kTransfer:
        bench_->BeginTransfer();
        break;
    case cmd::kHelpContents:
        if (showHelp && !showHelp())
            MessageBox(QString::fromUtf8(kHelpMissingMessage), QString(), MsgButtons::Ok,
                       MsgIcon::Warning);
        break;
    case cmd::kNextPane:
    case cmd::kPreviousPane:
        FocusOtherPane();
        break;
    default:
        break;
    }
}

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
    bench_->setFocus();
}

// ---------------------------------------------------------------- practice commands

void CMainFrame::ResetSpeed()
{
    const QSignalBlocker block(speed_);
    speed_->setValue(kDefaultSpeed);
    bench_->SetTicksPerStep(6 - kDefaultSpeed);
    speed_->setEnabled(app_.tables.speedAdjustable != 0);
}

void CMainFrame::ApplySpeed() { bench_->Clock().SetSpeed(speed_->value()); }

void CMainFrame::UpdateTitle()
{
    setWindowTitle(QStringLiteral("Korvo - %1").arg(QString::fromStdString(app_.tables.title)));
}

bool CMainFrame::LoadPractice(const std::function<PracticeCommandResult()>& load)
{
    bench_->StopClock();
    PracticeCommandResult result;
    {
        CWaitCursor wait;
        result = load();
    }
    if (!result.ok) {
        MessageBox(QString::fromStdString(result.message), QString(), MsgButtons::Ok, MsgIcon::Error);
        bench_->StartClock();
        return false;
    }
    if (result.replaced) {
        notes_->Reload();
        ResetSpeed();
        UpdatePropertiesCommand();
        bench_->ResetSelection();
        bench_->Repaint();
        UpdateTitle();
    }
    UpdateCommands();
    bench_->StartClock();
    return result.replaced;
}

QString CMainFrame::PracticeFolder() const
{
    const QString folder = QSettings().value(kLastFolderKey).toString();
    if (!folder.isEmpty() && QDir(folder).exists())
        return folder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool CMainFrame::StartPractice()
{
    const std::optional<int> number = ChooseBuiltinPractice(this);
    if (!number)
        return false;
    return LoadPractice([&] { return app_.StartBuiltinPractice(*number); });
}

bool CMainFrame::OpenPractice()
{
    const std::optional<PracticaElegida> chosen = ChooseSavedPractice(this, PracticeFolder());
    if (!chosen)
        return false;
    QSettings().setValue(kLastFolderKey, chosen->folder);
    return OpenFile(chosen->path);
}

bool CMainFrame::OpenFile(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        MessageBox(QStringLiteral("No se encontró el archivo «%1».").arg(QDir::toNativeSeparators(path)),
                   QString(), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    const std::filesystem::path file = ToPath(path);
    if (IsTemplateFile(path))
        return LoadPractice([&] { return app_.ReadTemplate(file); });
    return LoadPractice([&] { return app_.OpenBench(file); });
}

bool CMainFrame::SavePractice()
{
    bench_->StopClock();
    bool saved = false;
    {
        std::optional<QString> path;
        if (chooseSavePath) {
            path = chooseSavePath();
        } else {
            QFileDialog dialog(this, QStringLiteral("Guardar práctica"), PracticeFolder(), kSaveFilter);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setDefaultSuffix(QStringLiteral("krs1"));
            dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
            if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                path = dialog.selectedFiles().front();
        }
        if (path && !path->isEmpty()) {
            // What the student typed as results becomes the practice's results text.
            notes_->CommitResults();
            CWaitCursor wait;
            const PracticeCommandResult result = app_.SaveBench(ToPath(*path));
            if (result.ok) {
                saved = true;
                UpdateTitle();
                QSettings().setValue(kLastFolderKey, QFileInfo(*path).absolutePath());
            } else {
                MessageBox(QString::fromStdString(result.message), QString(), MsgButtons::Ok, MsgIcon::Error);
            }
        }
    }
    bench_->StartClock();
    return saved;
}

void CMainFrame::ClearBench()
{
    bench_->StopClock();
    bench_->ClearBench();
    bench_->StartClock();
    UpdateCommands();
}

void CMainFrame::SetStartupInsertionPoint()
{
    SetPuntoInsercion(width() / 2, height() / 2);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    const MsgAnswer answer = MessageBox(QStringLiteral("¿Desea guardar sus cambios?"), QString(),
                                        MsgButtons::YesNoCancel, MsgIcon::Question);
    // Closing never loses the bench: cancelling, or a save that did not happen, keeps the
    // program open with the bench as it was.
    if (answer == MsgAnswer::Cancel || (answer == MsgAnswer::Yes && !SavePractice())) {
        event->ignore();
        return;
    }
    bench_->StopClock();
    event->accept();
}

} // namespace korvo

/*
 * Builds the practice editor's window, with tabbed pages over one draft and a clickable list of
 * its problems, and runs opening, saving and trying a practice. An edit reaches the draft's
 * Change(), the draft emits changed, and Refresh() redraws the general fields, the problem list,
 * the reaction's equation and the title from it. Tab indexes and PracticeSection values are the
 * same numbers, so tabs, models_ and views_ are looked up alike. The commands that replace the
 * draft, and closing the window, first ask MaySaveChanges(); saving and trying first pass
 * RefuseWithProblems().
 */
#include "editor/PracticeEditor.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>
#include <set>

#include "dialogs/CElegirPracticaDlg.h"
#include "dialogs/DialogSupport.h"
#include "editor/EditorDelegate.h"
#include "editor/NotesPage.h"
#include "editor/PracticeModels.h"
#include "platform/MessageBox.h"
#include "platform/PracticeResources.h"

namespace korvo {

namespace {

// The pages: "General" for the document's texts, one per table in the order of
// PracticeSection, then the notes.
constexpr int kGeneralPage = int(PracticeSection::Document);
// The notes tab follows the last table page. The constructor has to add its tabs in this same
// order, or GoToProblem() and CurrentTable() would land on the wrong page.
constexpr int kNotesPage = int(PracticeSection::Answers) + 1;

QString TemplateFilter() { return QCoreApplication::translate("PracticeEditor", "Plantillas de práctica (*.krv)"); }
const QString kProblemStyle = QStringLiteral("border: 2px solid #cc0000;");

struct NotesMember {
    std::string PracticeTables::*member;
    const char* field;
    const char* name;
};
// Each entry ties the text a notes page edits to the field name its problems carry and to its tab
// label. The position here is also the index into notes_ and the tab index in notesTabs_. The
// labels are only marked for translation; they are translated where they are used.
const NotesMember kNotes[3] = {{&PracticeTables::notesTheory, "notesTheory", QT_TRANSLATE_NOOP("PracticeEditor", "Teoría")},
                               {&PracticeTables::notesProcedure, "notesProcedure", QT_TRANSLATE_NOOP("PracticeEditor", "Procedimiento")},
                               {&PracticeTables::notesResults, "notesResults", QT_TRANSLATE_NOOP("PracticeEditor", "Resultados")}};

// The formula with its marks as HTML, for labels.
QString FormulaHtml(const CComponentes& s)
{
    // Walks the formula one character at a time and writes a tag only where the mark changes. H2O
    // with Sub on the 2 opens the tag before the 2 and closes it before the O, while two Sub
    // digits in a row share one tag.
    const std::vector<FormulaMark> marks = FormulaMarksOf(s);
    QString out;
    FormulaMark current = FormulaMark::Normal;
    for (size_t i = 0; i < s.formula.size(); ++i) {
        // Characters beyond the end of the marks count as Normal, so a shorter list of marks is
        // never read past its end.
        const FormulaMark m = i < marks.size() ? marks[i] : FormulaMark::Normal;
        if (m != current) {
            // The old tag is closed before a new one opens, so going straight from Sub to Sup puts
            // two tags side by side and does not nest them.
            if (current != FormulaMark::Normal)
                out += current == FormulaMark::Sub ? QStringLiteral("</sub>") : QStringLiteral("</sup>");
            if (m != FormulaMark::Normal)
                out += m == FormulaMark::Sub ? QStringLiteral("<sub>") : QStringLiteral("<sup>");
            current = m;
        }
        out += QString::fromStdString(s.formula.substr(i, 1)).toHtmlEscaped();
    }
    // A formula that ends on a marked character still has its tag open here; left so, it would run
    // on into the text the caller appends.
    if (current != FormulaMark::Normal)
        out += current == FormulaMark::Sub ? QStringLiteral("</sub>") : QStringLiteral("</sup>");
    return out;
}

// The colours of the current indicator across its range, with its two values below.
class CIndicatorStrip : public QWidget {
public:
    explicit CIndicatorStrip(CPracticeDraft& draft, QWidget* parent) : QWidget(parent), draft_(draft)
    {
        setMinimumHeight(fontMetrics().height() * 3);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(QCoreApplication::translate("PracticeEditor", "Vire del indicador"));
    }
    void SetIndicator(int row)
    {
        // The row is only stored; the values are read from the draft at each painting, so an
        // edited colour or limit needs no more than an update().
        row_ = row;
        update();
    }
    QSize sizeHint() const override { return {320, fontMetrics().height() * 3}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const auto& list = draft_.Tables().indicators;
        // A view without a current cell passes row -1, and the list may have shrunk since the row
        // was stored. Both cases leave the strip blank.
        if (row_ < 0 || row_ >= int(list.size()))
            return;
        const CIndicadores& ind = list[size_t(row_)];
        const int text = fontMetrics().height();
        // Space is kept below the bar for one line of text. With a 16 pixel font and a height of
        // 48 the bar takes 30 pixels, and the labels start at 31 and end within the widget.
        const QRect bar(0, 0, width(), height() - text - 2);
        PaintIndicatorStrip(p, bar, ind.lowValue, ind.lowColour, ind.highValue, ind.highColour);
        // The range fills the middle three fifths of the strip.
        p.setPen(palette().color(QPalette::WindowText));
        // In a strip 500 pixels wide the ticks fall at 100 and 400, under the low and the high
        // value. Each label is a box 120 wide centred on its tick, so the first one runs from 40
        // to 160.
        const int x1 = width() / 5, x2 = width() * 4 / 5;
        p.drawLine(x1, bar.bottom(), x1, bar.bottom() + 3);
        p.drawLine(x2, bar.bottom(), x2, bar.bottom() + 3);
        const QString variable = QString::fromStdString(ind.variable);
        p.drawText(QRect(x1 - 60, bar.bottom() + 2, 120, text), Qt::AlignCenter,
                   QStringLiteral("%1 %2").arg(variable, NumberText(ind.lowValue)));
        p.drawText(QRect(x2 - 60, bar.bottom() + 2, 120, text), Qt::AlignCenter,
                   QStringLiteral("%1 %2").arg(variable, NumberText(ind.highValue)));
    }

private:
    CPracticeDraft& draft_;
    int row_ = -1;
};

} // namespace

CPracticeEditor::CPracticeEditor(QWidget* parent) : QMainWindow(parent)
{
    // Closing only hides the window. The object and its draft live on until the owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The models come before the pages, because the page builders fetch them through Model() and
    // lines_ and connect to them at once.
    models_[size_t(PracticeSection::Substances)] = NewSubstanceModel(draft_, this);
    models_[size_t(PracticeSection::Reagents)] = NewReagentModel(draft_, this);
    models_[size_t(PracticeSection::Reactions)] = NewReactionModel(draft_, this);
    models_[size_t(PracticeSection::Indicators)] = NewIndicatorModel(draft_, this);
    models_[size_t(PracticeSection::Answers)] = NewAnswerModel(draft_, this);
    lines_ = new CRecipeLineModel(draft_, this);

    // The tabs are added in the order of the PracticeSection values, which are used directly as
    // tab indexes later on.
    pages_ = new QTabWidget(this);
    pages_->addTab(BuildGeneralPage(), QCoreApplication::translate("PracticeEditor", "Genera&l"));
    pages_->addTab(BuildTablePage(PracticeSection::Substances, QStringLiteral("sustancia")),
                   QCoreApplication::translate("PracticeEditor", "&Sustancias"));
    pages_->addTab(BuildReagentsPage(), QCoreApplication::translate("PracticeEditor", "&Reactivos"));
    pages_->addTab(BuildTablePage(PracticeSection::Reactions, QCoreApplication::translate("PracticeEditor", "reacción")),
                   QCoreApplication::translate("PracticeEditor", "Rea&cciones"));
    pages_->addTab(BuildTablePage(PracticeSection::Indicators, QStringLiteral("indicador")),
                   QCoreApplication::translate("PracticeEditor", "&Indicadores"));
    pages_->addTab(BuildTablePage(PracticeSection::Answers, QCoreApplication::translate("PracticeEditor", "respuesta")),
                   QCoreApplication::translate("PracticeEditor", "Res&puestas"));
    pages_->addTab(BuildNotesPage(), QCoreApplication::translate("PracticeEditor", "&Notas"));

    auto* bottom = new QWidget(this);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(4, 0, 4, 4);
    problemCount_ = new QLabel(bottom);
    problems_ = new QListWidget(bottom);
    problems_->setAccessibleName(QCoreApplication::translate("PracticeEditor", "Problemas"));
    problemCount_->setBuddy(problems_);
    bottomLayout->addWidget(problemCount_);
    bottomLayout->addWidget(problems_);
    // Activation covers the keyboard and the next connection a single click. When both arrive for
    // one item, the second call just goes to the same place again.
    connect(problems_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        GoToProblem(item->data(Qt::UserRole).toInt());
    });
    connect(problems_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        GoToProblem(item->data(Qt::UserRole).toInt());
    });

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(pages_);
    split->addWidget(bottom);
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    setCentralWidget(split);

    BuildMenus();
    // The draft is listened to only once the pages, the problem list and the menus exist, since
    // Refresh() writes into them.
    connect(&draft_, &CPracticeDraft::changed, this, &CPracticeEditor::Refresh);
    connect(&draft_, &CPracticeDraft::modifiedChanged, this, [this] { UpdateTitle(); });
    connect(&draft_, &CPracticeDraft::pathChanged, this, [this] { UpdateTitle(); });
    // The draft filled itself in its own constructor, before anyone was connected, so the first
    // display has to be asked for.
    Refresh(true);
    resize(1000, 700);
}

// Members are destroyed before the QObject base deletes its children. Without the explicit delete
// the pages would still exist after draft_ is gone, while holding references to it.
CPracticeEditor::~CPracticeEditor()
{
    // The pages show the draft until they are gone: they go first.
    delete centralWidget();
}

// The names are the keys given in BuildMenus(), such as "saveAs" or "removeRow", plus "undo" and
// "redo". An unknown name gives null.
QAction* CPracticeEditor::FindAction(const QString& objectName) const { return findChild<QAction*>(objectName); }

void CPracticeEditor::BuildMenus()
{
    // Makes a menu entry that runs `run` and can be found again by `key`. The action belongs to
    // the window, so its shortcut works with the menu closed.
    const auto make = [this](QMenu* menu, const char* key, const QString& text, const QKeySequence& shortcut,
                             const std::function<void()>& run) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(key));
        if (!shortcut.isEmpty())
            a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, run);
        menu->addAction(a);
        return a;
    };
    QMenu* file = menuBar()->addMenu(QCoreApplication::translate("PracticeEditor", "&Archivo"));
    make(file, "new", QCoreApplication::translate("PracticeEditor", "&Nueva práctica"), QKeySequence::New, [this] {
        if (MaySaveChanges())
            draft_.New();
    });
    // The question about unsaved changes comes before the file is chosen. Cancelling either one
    // leaves the draft as it is.
    make(file, "open", QCoreApplication::translate("PracticeEditor", "&Abrir…"), QKeySequence::Open, [this] {
        if (!MaySaveChanges())
            return;
        // chooseOpenPath, when set, stands in for the file dialog. Both ways end with no value
        // when nothing was chosen, and then nothing is opened.
        std::optional<QString> path;
        if (chooseOpenPath)
            path = chooseOpenPath();
        else if (const QString chosen = QFileDialog::getOpenFileName(this, QCoreApplication::translate("PracticeEditor", "Abrir práctica"), {}, TemplateFilter());
                 !chosen.isEmpty())
            path = chosen;
        if (path)
            OpenFile(*path);
    });
    make(file, "builtin", QCoreApplication::translate("PracticeEditor", "Abrir práctica &incorporada…"), {}, [this] {
        if (!MaySaveChanges())
            return;
        // The built-in practice arrives as bytes and has no path, so a later Save() asks where to
        // put it.
        if (const std::optional<int> number = ChooseBuiltinPractice(this))
            OpenBuiltin(*number);
    });
    file->addSeparator();
    make(file, "save", QCoreApplication::translate("PracticeEditor", "&Guardar"), QKeySequence::Save, [this] { Save(); });
    make(file, "saveAs", QCoreApplication::translate("PracticeEditor", "Guardar &como…"), QKeySequence::SaveAs, [this] { SaveAs(); });
    file->addSeparator();
    make(file, "try", QCoreApplication::translate("PracticeEditor", "&Probar en el laboratorio"), QKeySequence(Qt::Key_F5), [this] { TryInLaboratory(); });
    file->addSeparator();
    make(file, "close", QCoreApplication::translate("PracticeEditor", "&Cerrar"), QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QCoreApplication::translate("PracticeEditor", "&Edición"));
    // The stack itself enables and disables these two actions and adds the name of the step to
    // their text, so no code here has to follow the history.
    QAction* undo = draft_.History().createUndoAction(this, QCoreApplication::translate("PracticeEditor", "&Deshacer"));
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = draft_.History().createRedoAction(this, QCoreApplication::translate("PracticeEditor", "&Rehacer"));
    redo->setObjectName(QStringLiteral("redo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    make(edit, "addRow", QCoreApplication::translate("PracticeEditor", "&Agregar fila"), QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { AddRow(); });
    make(edit, "removeRow", QCoreApplication::translate("PracticeEditor", "&Quitar fila"), QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { RemoveRow(); });

    QMenu* help = menuBar()->addMenu(QCoreApplication::translate("PracticeEditor", "Ay&uda"));
    make(help, "help", QCoreApplication::translate("PracticeEditor", "&Editor de prácticas"), {}, [this] { ShowHelp(); });
}

namespace {

// Day 0 of the files' dates: 1899-12-30 00:00.
QDateTime OleEpoch() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC); }
// What the creation date field shows for a file without a valid date ("sin fecha"); the
// earliest date it offers comes after it.
QDateTime NoCreationDate() { return QDateTime(QDate(1752, 9, 14), QTime(0, 0), Qt::UTC); }

} // namespace

QWidget* CPracticeEditor::BuildGeneralPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    title_ = new QLineEdit(page);
    description_ = new QLineEdit(page);
    author_ = new QLineEdit(page);
    created_ = new QDateTimeEdit(page);
    created_->setObjectName(QStringLiteral("createdOn"));
    created_->setTimeSpec(Qt::UTC);  // the wall-clock time the file holds, whatever the zone
    created_->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    created_->setCalendarPopup(true);
    // Qt shows the special text exactly when the value equals the minimum, so the minimum of the
    // range has to be the same date that stands for no date.
    created_->setDateTimeRange(NoCreationDate(), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC));
    created_->setSpecialValueText(QCoreApplication::translate("PracticeEditor", "sin fecha"));
    reserved_ = new QLineEdit(page);
    reserved_->setObjectName(QStringLiteral("reservedText"));
    speed_ = new QCheckBox(QCoreApplication::translate("PracticeEditor", "&Velocidad ajustable"), page);
    properties_ = new QCheckBox(QCoreApplication::translate("PracticeEditor", "&Propiedades permitidas"), page);
    speed_->setToolTip(QCoreApplication::translate("PracticeEditor", "El alumno puede cambiar la velocidad de la simulación."));
    properties_->setToolTip(QCoreApplication::translate("PracticeEditor", "El alumno puede ver las propiedades de lo que hay en los recipientes."));
    form->addRow(QCoreApplication::translate("PracticeEditor", "&Título:"), title_);
    form->addRow(QCoreApplication::translate("PracticeEditor", "&Descripción:"), description_);
    form->addRow(QCoreApplication::translate("PracticeEditor", "Aut&or:"), author_);
    form->addRow(QCoreApplication::translate("PracticeEditor", "&Fecha de creación:"), created_);
    form->addRow(QCoreApplication::translate("PracticeEditor", "Te&xto reservado:"), reserved_);
    form->addRow(QString(), speed_);
    form->addRow(QString(), properties_);
    // Connects one line of text to its member of the tables. The field's name doubles as the merge
    // key, so a run of typing in one field is a single undo step, and moving to another field
    // starts a new one.
    const auto text = [this](QLineEdit* edit, std::string PracticeTables::*member, const QString& name) {
        // textEdited comes only from the user. ShowGeneral() fills the same fields with setText(),
        // which would come back as an edit if textChanged were used.
        connect(edit, &QLineEdit::textEdited, this, [this, member, name](const QString& value) {
            draft_.Change(QCoreApplication::translate("PracticeEditor", "Escribir %1").arg(name),
                          [&](PracticeTables& t) { t.*member = value.toStdString(); }, name);
        });
    };
    text(title_, &PracticeTables::title, QCoreApplication::translate("PracticeEditor", "el título"));
    text(description_, &PracticeTables::description, QCoreApplication::translate("PracticeEditor", "la descripción"));
    text(author_, &PracticeTables::author, QCoreApplication::translate("PracticeEditor", "el autor"));
    text(reserved_, &PracticeTables::reservedText, QCoreApplication::translate("PracticeEditor", "el texto reservado"));
    connect(created_, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& when) {
        if (when == NoCreationDate())
            return;  // "sin fecha" is what a file without a valid date shows, never written
        // The file counts days from the epoch with the time as a fraction. 1 January 1900 at 12:00
        // lies two and a half days after it and gives 2.5. Both ends are in UTC, so no daylight
        // saving hour gets into the difference.
        const double days = double(OleEpoch().msecsTo(when)) / 86'400'000.0;
        draft_.Change(QCoreApplication::translate("PracticeEditor", "Cambiar la fecha de creación"),
                      [days](PracticeTables& t) {
                          t.createdOn.days = days;
                          t.createdOn.status = 0;
                      },
                      QCoreApplication::translate("PracticeEditor", "la fecha de creación"));
    });
    // Connects a check box to a flag kept as 1 or 0. There is no merge key, so each click is its
    // own undo step, named after the box's label without the mnemonic mark.
    const auto flag = [this](QCheckBox* box, int32_t PracticeTables::*member) {
        connect(box, &QCheckBox::toggled, this, [this, box, member](bool on) {
            draft_.Change(box->text().remove(QLatin1Char('&')), [&](PracticeTables& t) { t.*member = on ? 1 : 0; });
        });
    };
    flag(speed_, &PracticeTables::speedAdjustable);
    flag(properties_, &PracticeTables::propertiesAllowed);

    return page;
}

// Makes a table view with the behaviour shared by the table pages and the recipe table: it keeps
// its current cell across model resets and fits its columns to their contents.
QTableView* CPracticeEditor::NewTable(CDraftTableModel* model)
{
    auto* view = new QTableView(this);
    // The model is set before the connections below. Qt runs slots in the order they were
    // connected, so the view's own reset clears the current cell first and our modelReset handler
    // then puts it back.
    view->setModel(model);
    view->setItemDelegate(new CEditorDelegate(view));
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // Tab moves on to the next control instead of the next cell, so the keyboard can leave the
    // table.
    view->setTabKeyNavigation(false);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->setWordWrap(false);
    // Rows that came or went reset the model: the cell that was current stays current.
    auto keptRow = std::make_shared<std::pair<int, int>>(-1, -1);
    // The position is taken before the reset because the view forgets its current index during it.
    // Shared pointers hold it, since the lambdas outlive this call.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, view, [view, keptRow] {
        *keptRow = {view->currentIndex().row(), view->currentIndex().column()};
    });
    // Columns fit their contents as the practice changes, but for those the teacher has
    // sized by hand (a header edge dragged), which keep that width.
    auto fitting = std::make_shared<bool>(false);
    auto sizedByHand = std::make_shared<std::set<int>>();
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, view, [fitting, sizedByHand](int column) {
        // sectionResized also fires when the code fits a column. The flag is up during such a fit,
        // so only a resize from elsewhere marks the column as sized by hand.
        if (!*fitting)
            sizedByHand->insert(column);
    });
    const auto fit = [view, model, fitting, sizedByHand] {
        *fitting = true;
        // Columns in sizedByHand are skipped. A column enters that set for as long as the view
        // lives, so later edits do not undo the teacher's width.
        for (int c = 0; c < model->columnCount(); ++c)
            if (sizedByHand->count(c) == 0)
                view->resizeColumnToContents(c);
        *fitting = false;
    };
    connect(model, &QAbstractItemModel::modelReset, view, [view, model, keptRow, fit] {
        const int rows = model->rowCount();
        // The kept row is held within the new rows: row 4 of a table that now has three rows
        // becomes row 2. The starting value of -1 becomes row 0, so the first reset with rows in
        // it selects the first cell.
        if (rows > 0)
            view->setCurrentIndex(model->index(std::clamp(keptRow->first, 0, rows - 1), std::max(0, keptRow->second)));
        fit();
    });
    connect(model, &QAbstractItemModel::dataChanged, view, fit);
    fit();
    return view;
}

// Builds the page for one section with its add and remove buttons, then adds what only some
// sections have: a tooltip, the equation of a reaction or the strip of an indicator.
QWidget* CPracticeEditor::BuildTablePage(PracticeSection section, const QString& what)
{
    CDraftTableModel* model = Model(section);
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QCoreApplication::translate("PracticeEditor", "A&gregar %1").arg(what), page);
    auto* remove = new QPushButton(QCoreApplication::translate("PracticeEditor", "&Quitar %1").arg(what), page);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    QTableView* view = NewTable(model);
    // Stored before the connections are made, since ShowReaction() finds its table through views_.
    views_[size_t(section)] = view;
    layout->addLayout(buttons);
    layout->addWidget(view, 1);
    // AddRow() and RemoveRow() work on the table of the page that is showing, and these buttons
    // can only be clicked while theirs is.
    connect(add, &QPushButton::clicked, this, [this] { AddRow(); });
    connect(remove, &QPushButton::clicked, this, [this] { RemoveRow(); });
    // The model decides which rows may go, so the button turns grey on a row that Removable()
    // refuses, and also when no cell is current.
    const auto updateRemove = [view, model, remove] {
        const QModelIndex current = view->currentIndex();
        remove->setEnabled(current.isValid() && model->Removable(current.row()));
    };
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, remove, updateRemove);
    // A reset clears the current cell without a currentChanged signal, so a table that has become
    // empty is noticed only here. NewTable() connected its handler earlier, so the cell is already
    // restored when this one runs.
    connect(model, &QAbstractItemModel::modelReset, remove, updateRemove);
    updateRemove();
    switch (section) {
    case PracticeSection::Substances:
        view->setToolTip(QCoreApplication::translate("PracticeEditor", "El agua y el oxígeno molecular empiezan toda práctica y no se pueden quitar."));
        break;
    case PracticeSection::Reactions: {
        balance_ = new QLabel(page);
        balance_->setTextFormat(Qt::RichText);
        balance_->setWordWrap(true);
        layout->addWidget(balance_);
        // The equation depends on the current row as well as on the data. Refresh() covers edits
        // of the data; these connections cover a move to another row.
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ShowReaction(); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { ShowReaction(); });
        break;
    }
    case PracticeSection::Indicators: {
        auto* strip = new CIndicatorStrip(draft_, page);
        strip_ = strip;
        layout->addWidget(strip);
        // An empty table has no current index, whose row() is -1, and the strip then paints
        // nothing.
        const auto follow = [view, strip] { strip->SetIndicator(view->currentIndex().row()); };
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, strip, follow);
        connect(model, &QAbstractItemModel::modelReset, strip, follow);
        connect(model, &QAbstractItemModel::dataChanged, strip, [strip] { strip->update(); });
        break;
    }
    default:
        break;
    }
    return page;
}

// Puts the reagents on the left and the recipe of the current one on the right. Both tables share
// the window's AddRow() and RemoveRow(), which tell them apart by keyboard focus.
QWidget* CPracticeEditor::BuildReagentsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    auto* left = new QGroupBox(QCoreApplication::translate("PracticeEditor", "Frascos de reactivo"), page);
    auto* right = new QGroupBox(QCoreApplication::translate("PracticeEditor", "Receta del reactivo elegido"), page);
    auto* leftLayout = new QVBoxLayout(left);
    auto* rightLayout = new QVBoxLayout(right);
    // Made in the order they show, which is the order Tab goes through them.
    auto* addReagent = new QPushButton(QCoreApplication::translate("PracticeEditor", "A&gregar reactivo"), left);
    auto* removeReagent = new QPushButton(QCoreApplication::translate("PracticeEditor", "&Quitar reactivo"), left);
    CDraftTableModel* reagents = Model(PracticeSection::Reagents);
    QTableView* reagentsView = NewTable(reagents);
    views_[size_t(PracticeSection::Reagents)] = reagentsView;
    auto* addLine = new QPushButton(QCoreApplication::translate("PracticeEditor", "Agregar &fila"), right);
    auto* removeLine = new QPushButton(QCoreApplication::translate("PracticeEditor", "Qui&tar fila"), right);
    linesView_ = NewTable(lines_);
    auto* leftButtons = new QHBoxLayout;
    leftButtons->addWidget(addReagent);
    leftButtons->addWidget(removeReagent);
    leftButtons->addStretch(1);
    auto* rightButtons = new QHBoxLayout;
    rightButtons->addWidget(addLine);
    rightButtons->addWidget(removeLine);
    rightButtons->addStretch(1);
    leftLayout->addLayout(leftButtons);
    leftLayout->addWidget(reagentsView, 1);
    rightLayout->addLayout(rightButtons);
    rightLayout->addWidget(linesView_, 1);
    layout->addWidget(left, 3);
    layout->addWidget(right, 2);
    // The click may have moved the focus to the button. It goes to the intended table first, or
    // CurrentTable() could pick the other one.
    connect(addReagent, &QPushButton::clicked, this, [this, reagentsView] {
        reagentsView->setFocus();
        AddRow();
    });
    connect(removeReagent, &QPushButton::clicked, this, [this, reagentsView] {
        reagentsView->setFocus();
        RemoveRow();
    });
    connect(addLine, &QPushButton::clicked, this, [this] {
        linesView_->setFocus();
        AddRow();
    });
    connect(removeLine, &QPushButton::clicked, this, [this] {
        linesView_->setFocus();
        RemoveRow();
    });
    // Makes the recipe table follow the current reagent. With none current it gets -1. The
    // comparison leaves the lines model alone when the reagent is still the same.
    const auto follow = [this, reagentsView] {
        const int row = reagentsView->currentIndex().row();
        if (lines_->Reagent() != row)
            lines_->SetReagent(row);
    };
    connect(reagentsView->selectionModel(), &QItemSelectionModel::currentChanged, this, follow);
    connect(reagents, &QAbstractItemModel::modelReset, this, follow);
    // A line can be added once a reagent is chosen, but removed only when a line is current.
    const auto enable = [this, reagentsView, addLine, removeLine, removeReagent] {
        addLine->setEnabled(lines_->Reagent() >= 0);
        removeLine->setEnabled(linesView_->currentIndex().isValid());
        removeReagent->setEnabled(reagentsView->currentIndex().isValid());
    };
    connect(lines_, &QAbstractItemModel::modelReset, this, enable);
    connect(linesView_->selectionModel(), &QItemSelectionModel::currentChanged, this, enable);
    // Connected after `follow` on the same signal, so lines_ already points at the new reagent
    // when the buttons are set.
    connect(reagentsView->selectionModel(), &QItemSelectionModel::currentChanged, this, enable);
    enable();
    return page;
}

QWidget* CPracticeEditor::BuildNotesPage()
{
    notesTabs_ = new QTabWidget(this);
    notesTabs_->setTabPosition(QTabWidget::South);
    // One pass per entry of kNotes, so the three notes tabs keep the order that ShowGeneral() and
    // GoToProblem() index by.
    for (int i = 0; i < 3; ++i) {
        notes_[i] = new CNotesPage(draft_, kNotes[i].member, QCoreApplication::translate("PracticeEditor", kNotes[i].name), notesTabs_);
        notesTabs_->addTab(notes_[i], QCoreApplication::translate("PracticeEditor", kNotes[i].name));
    }
    return notesTabs_;
}

QTableView* CPracticeEditor::Table(PracticeSection section) const { return views_[size_t(section)]; }

CDraftTableModel* CPracticeEditor::Model(PracticeSection section) const { return models_[size_t(section)]; }

// Finds the table that the row commands should act on, from the page that is showing and, on the
// reagents page, from the focus.
QTableView* CPracticeEditor::CurrentTable() const
{
    // A cell being edited has its focus in an editor widget inside the table, not in the table
    // itself. Looking for an ancestor as well keeps the recipe table chosen while one of its cells
    // is open.
    const int page = pages_->currentIndex();
    if (page == int(PracticeSection::Reagents) &&
        (linesView_->hasFocus() || (focusWidget() && linesView_->isAncestorOf(focusWidget()))))
        return linesView_;
    // An index beyond views_ has no table and gives null, which AddRow() and RemoveRow() take as
    // nothing to do.
    return page >= 0 && page < int(views_.size()) ? views_[size_t(page)] : nullptr;
}

void CPracticeEditor::AddRow()
{
    QTableView* view = CurrentTable();
    if (!view)
        return;
    // The views stored in views_ and linesView_ come from NewTable(), which accepts only a
    // CDraftTableModel, so the cast holds.
    auto* model = static_cast<CDraftTableModel*>(view->model());
    // The model gets the current row, or -1 when there is none, and answers with the row to go to.
    // A negative answer means there is no new row to select.
    const int row = model->AddRow(view->currentIndex().row());
    if (row < 0)
        return;
    view->setCurrentIndex(model->index(row, 0));
    view->setFocus();
}

void CPracticeEditor::RemoveRow()
{
    QTableView* view = CurrentTable();
    if (!view || !view->currentIndex().isValid())
        return;
    auto* model = static_cast<CDraftTableModel*>(view->model());
    // Kept as a copy because the view's current index may move during the removal. Afterwards only
    // its row and column numbers are used, not the index itself.
    const QModelIndex current = view->currentIndex();
    model->RemoveRow(current.row());
    const int rows = model->rowCount();
    // The selection stays at the same position, which is now the next row, or moves up if the last
    // one went. Removing row 4 of five leaves four rows, and min(4, 3) selects row 3.
    if (rows > 0)
        view->setCurrentIndex(model->index(std::min(current.row(), rows - 1), current.column()));
    view->setFocus();
}

// The structure flag is ignored: these parts are reread from the draft whatever kind of change it
// was.
void CPracticeEditor::Refresh(bool)
{
    ShowGeneral();
    ShowProblems();
    ShowReaction();
    if (strip_)
        strip_->update();
    UpdateTitle();
}

void CPracticeEditor::ShowGeneral()
{
    const PracticeTables& t = draft_.Tables();
    // Shows one text with its problems: a red border while there are any, and their messages, one
    // per line, as the tooltip.
    const auto show = [this](QLineEdit* edit, const std::string& value, const char* field) {
        const QString text = QString::fromStdString(value);
        // Each key typed in the field comes back here through Change() and Refresh(). Setting the
        // same text again would throw the cursor to the end, so it is set only when it differs, as
        // after an undo.
        if (edit->text() != text)
            edit->setText(text);
        QStringList messages;
        for (const PracticeProblem* p : draft_.ProblemsAt(PracticeSection::Document, -1, -1, field))
            messages << QString::fromStdString(p->message);
        edit->setStyleSheet(messages.isEmpty() ? QString() : kProblemStyle);
        edit->setToolTip(messages.join(QLatin1Char('\n')));
    };
    show(title_, t.title, "title");
    show(description_, t.description, "description");
    show(author_, t.author, "author");
    // setChecked() emits toggled, which would send the value back through Change() as if the
    // teacher had clicked. The blockers last until the end of the method.
    const QSignalBlocker b1(speed_), b2(properties_);
    speed_->setChecked(t.speedAdjustable != 0);
    properties_->setChecked(t.propertiesAllowed != 0);
    show(reserved_, t.reservedText, "reservedText");
    // The wall-clock time the file holds, whatever the time zone.
    const std::optional<CalendarTime> created = OleDateCalendar(t.createdOn.days);
    // The placeholder stays unless the file's number converts to a valid date later than it. An
    // earlier date falls outside the field's range and also shows as "sin fecha", while the draft
    // keeps its own value.
    QDateTime when = NoCreationDate();
    if (created) {
        const QDateTime held(QDate(created->year, int(created->month), int(created->day)),
                             QTime(created->hour, created->minute, created->second), Qt::UTC);
        if (held.isValid() && held > NoCreationDate())
            when = held;
    }
    if (created_->dateTime() != when) {
        // Only showing a date must not write one. Unblocked, setDateTime() would call the handler
        // in BuildGeneralPage() and record an undo step.
        const QSignalBlocker quiet(created_);
        created_->setDateTime(when);
    }
    for (int i = 0; i < 3; ++i) {
        // The notes have no frame to turn red here, so a problem in one of them is marked on its
        // tab. The label is built afresh each time, so the mark goes away with the problem.
        const bool bad = !draft_.ProblemsAt(PracticeSection::Document, -1, -1, kNotes[i].field).empty();
        notesTabs_->setTabText(i, QCoreApplication::translate("PracticeEditor", kNotes[i].name) + (bad ? QStringLiteral(" (!)") : QString()));
    }
}

// Rebuilds the list from the draft's problems. An entry reads as the page, the row with its name,
// the recipe line, the column and then the message, leaving out the parts that do not apply.
void CPracticeEditor::ShowProblems()
{
    const auto& list = draft_.Problems();
    // Clearing the list loses the selected row, so its number is kept and set again at the end if
    // the new list is long enough. Setting it does not trigger the jump, which hangs on clicks and
    // activation only.
    const int keep = problems_->currentRow();
    problems_->clear();
    for (size_t i = 0; i < list.size(); ++i) {
        const PracticeProblem& p = list[i];
        // Named after its page.
        QString place = pages_->tabText(int(p.section)).remove(QLatin1Char('&'));
        if (p.record >= 0) {
            // The record is named as its table shows it: a substance by its formula, the rest by their name.
            const CDraftTableModel* model = Model(p.section);
            const std::string shown = p.section == PracticeSection::Substances ? "formula" : "name";
            const QString name =
                model ? model->index(p.record, model->ColumnOf(shown, -1)).data(Qt::EditRole).toString() : QString();
            place += QCoreApplication::translate("PracticeEditor", ", fila %1").arg(p.record + 1);
            if (!name.isEmpty())
                place += QStringLiteral(" («%1»)").arg(name);
        }
        if (p.line >= 0)
            place += QCoreApplication::translate("PracticeEditor", ", línea %1").arg(p.line + 1);
        QString column;
        if (p.section == PracticeSection::Document) {
            // Document fields belong to no model that could name them, so their labels are listed
            // here by the field names the problems carry.
            static const std::pair<const char*, const char*> kFields[] = {
                {"title", QT_TRANSLATE_NOOP("PracticeEditor", "Título")}, {"description", QT_TRANSLATE_NOOP("PracticeEditor", "Descripción")}, {"author", QT_TRANSLATE_NOOP("PracticeEditor", "Autor")},
                {"notesTheory", QT_TRANSLATE_NOOP("PracticeEditor", "Notas: Teoría")}, {"notesProcedure", QT_TRANSLATE_NOOP("PracticeEditor", "Notas: Procedimiento")},
                {"notesResults", QT_TRANSLATE_NOOP("PracticeEditor", "Notas: Resultados")}, {"createdOn.days", QT_TRANSLATE_NOOP("PracticeEditor", "Fecha de creación")},
                {"reservedText", QT_TRANSLATE_NOOP("PracticeEditor", "Texto reservado")}};
            for (const auto& [field, label] : kFields)
                if (p.field == field)
                    column = QCoreApplication::translate("PracticeEditor", label);
        } else if (const CDraftTableModel* model = p.line >= 0 ? lines_ : Model(p.section)) {
            // For a recipe line the model is lines_, otherwise that of the section. A problem with
            // the record as a whole has an empty field and gets no column name.
            const int c = model->ColumnOf(p.field, p.slot);
            if (c >= 0 && !p.field.empty())
                column = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        if (!column.isEmpty())
            place += QStringLiteral(", ") + column;
        auto* item = new QListWidgetItem(QStringLiteral("%1: %2").arg(place, QString::fromStdString(p.message)));
        // The item carries its index in the draft's problem list, which GoToProblem() takes. The
        // list is rebuilt on each change, so the two stay in step.
        item->setData(Qt::UserRole, int(i));
        item->setForeground(QColor(170, 0, 0));
        problems_->addItem(item);
    }
    problemCount_->setText(list.empty() ? QCoreApplication::translate("PracticeEditor", "Proble&mas: ninguno. La práctica se puede guardar y probar.")
                                        : QCoreApplication::translate("PracticeEditor", "Proble&mas (%1):").arg(list.size()));
    if (keep >= 0 && keep < problems_->count())
        problems_->setCurrentRow(keep);
}

// Writes the current reaction as an equation with a verdict on its balance, or a hint when no
// reaction is current.
void CPracticeEditor::ShowReaction()
{
    if (!balance_)
        return;
    const PracticeTables& t = draft_.Tables();
    const int row = Table(PracticeSection::Reactions)->currentIndex().row();
    // The row comes from the view and the data from the draft. The bound is checked against the
    // draft, so a view that is still behind it cannot index past the reactions.
    if (row < 0 || row >= int(t.reactions.size())) {
        balance_->setText(t.reactions.empty() ? QCoreApplication::translate("PracticeEditor", "No hay reacciones.")
                                              : QCoreApplication::translate("PracticeEditor", "Elija una reacción para ver su ecuación."));
        return;
    }
    const CReacciones& x = t.reactions[size_t(row)];
    // Joins the used slots of one side with plus signs. Ids 5, 7 and 0 with coefficients 2, 1 and
    // 1 give two terms: the first formula with a 2 before it and the second without a number.
    const auto side = [&](const std::array<int32_t, 3>& ids, const std::array<int32_t, 3>& coefs) {
        QStringList terms;
        for (size_t i = 0; i < 3; ++i) {
            // An id of 0 is an empty slot and adds no term.
            if (ids[i] == 0)
                continue;
            // An id that no substance has shows as a question mark, so the rest of the equation
            // stays readable while the practice is unfinished.
            const CComponentes* s = t.Substance(t.FindSubstance(ids[i]));
            const QString formula = s ? FormulaHtml(*s) : QStringLiteral("?");
            terms << (coefs[i] > 1 ? QString::number(coefs[i]) + QLatin1Char(' ') : QString()) + formula;
        }
        return terms.join(QStringLiteral(" + "));
    };
    // An empty result means balanced; otherwise the text says what is off. It is escaped because
    // the label reads its text as HTML.
    const auto imbalance = ReactionImbalance(t, x);
    const QString verdict =
        imbalance ? QCoreApplication::translate("PracticeEditor", "<span style='color:#aa0000'>No está balanceada: %1.</span>")
                        .arg(QString::fromStdString(*imbalance).toHtmlEscaped())
                  : QCoreApplication::translate("PracticeEditor", "<span style='color:#006600'>Balanceada.</span>");
    // The four parts go into one arg() call. In a chain of calls, a percent sign and digit in a
    // reaction's name would be taken for the next placeholder.
    balance_->setText(QCoreApplication::translate("PracticeEditor", "<b>%1</b> &nbsp; %2 &rarr; %3 &nbsp; %4")
                          .arg(QString::fromStdString(x.name).toHtmlEscaped(), side(x.reactant, x.reactantCoef),
                               side(x.product, x.productCoef), verdict));
}

void CPracticeEditor::UpdateTitle()
{
    const QString name = draft_.Path().isEmpty() ? QCoreApplication::translate("PracticeEditor", "Práctica nueva")
                                                 : QFileInfo(draft_.Path()).fileName();
    // The [*] is Qt's place for the modified mark, which setWindowModified() shows or hides, so
    // the marker has to stay in translations of this text.
    setWindowTitle(QCoreApplication::translate("PracticeEditor", "Editor de prácticas - %1[*]").arg(name));
    setWindowModified(draft_.IsModified());
}

// Brings up the page of a problem, selects the cell it names and gives it the focus. The steps run
// from the outside in: page, record, then recipe line.
void CPracticeEditor::GoToProblem(int index)
{
    const auto& list = draft_.Problems();
    // The index was stored in a list item or is a plain 0, so it is checked against the current
    // problems.
    if (index < 0 || index >= int(list.size()))
        return;
    const PracticeProblem& p = list[size_t(index)];
    if (p.section == PracticeSection::Document) {
        for (int i = 0; i < 3; ++i) {
            // Problems in the notes belong to the Document section but have their own page, so
            // they are sorted out by field before the general page is chosen.
            if (p.field == kNotes[i].field) {
                pages_->setCurrentIndex(kNotesPage);
                notesTabs_->setCurrentIndex(i);
                notes_[i]->setFocus();
                return;
            }
        }
        pages_->setCurrentIndex(kGeneralPage);
        QLineEdit* edit = p.field == "description" ? description_ : p.field == "author" ? author_ : title_;
        edit->setFocus();
        return;
    }
    pages_->setCurrentIndex(int(p.section));
    QTableView* view = Table(p.section);
    CDraftTableModel* model = Model(p.section);
    // A problem with the table as a whole has no row to select, so the table just gets the focus.
    if (p.record < 0) {
        view->setFocus();
        return;
    }
    // A field without a column of its own gives a negative number and falls back to the first
    // column.
    int column = std::max(0, model->ColumnOf(p.field, p.slot));
    // The reagent has to be chosen first, because the line number counts within its recipe. From
    // here view, model and column all switch to the recipe table.
    if (p.line >= 0) {
        view->setCurrentIndex(model->index(p.record, 0));
        lines_->SetReagent(p.record);
        view = linesView_;
        model = lines_;
        column = std::max(0, lines_->ColumnOf(p.field, p.slot));
        view->setCurrentIndex(model->index(p.line, column));
    } else {
        // A problem with the recipe as a whole names no line. The reagent is selected and the
        // focus goes to its recipe table, where lines are added.
        if (p.field == "lines") {
            view->setCurrentIndex(model->index(p.record, 0));
            linesView_->setFocus();
            return;
        }
        view->setCurrentIndex(model->index(p.record, column));
    }
    view->scrollTo(view->currentIndex());
    view->setFocus();
}

// Returns true when it refused. It shows the problems in a message and then goes to the first one;
// without problems it does nothing and the caller carries on.
bool CPracticeEditor::RefuseWithProblems(const QString& what)
{
    const auto& list = draft_.Problems();
    if (list.empty())
        return false;
    QStringList lines;
    // The texts come from the list on screen, so the message uses the same wording. At most ten
    // are shown: with 13 problems, ten lines are followed by one saying there are 3 more.
    for (int i = 0; i < problems_->count() && i < 10; ++i)
        lines << QStringLiteral("• ") + problems_->item(i)->text();
    if (problems_->count() > 10)
        lines << QCoreApplication::translate("PracticeEditor", "… y %1 más.").arg(problems_->count() - 10);
    const QString refusal = list.size() == 1
                                ? QCoreApplication::translate("PracticeEditor", "No se puede %1: la práctica tiene 1 problema.\n\n%2")
                                      .arg(what, lines.join(QLatin1Char('\n')))
                                : QCoreApplication::translate("PracticeEditor", "No se puede %1: la práctica tiene %2 problemas.\n\n%3")
                                      .arg(what)
                                      .arg(list.size())
                                      .arg(lines.join(QLatin1Char('\n')));
    MessageBox(refusal,
               QCoreApplication::translate("PracticeEditor", "Editor de prácticas"), MsgButtons::Ok, MsgIcon::Warning);
    problems_->setCurrentRow(0);
    GoToProblem(0);
    return true;
}

// Returns whether the file was opened. On failure the draft keeps its practice, because Open()
// replaces it only after a successful parse.
bool CPracticeEditor::OpenFile(const QString& path)
{
    if (auto error = draft_.Open(ToPath(path))) {
        ShowError(*error);
        return false;
    }
    return true;
}

// A missing resource and unreadable bytes both end as an error text and share one message box.
bool CPracticeEditor::OpenBuiltin(int number)
{
    const std::optional<std::vector<uint8_t>> bytes = LoadPracticeResource(number);
    std::optional<std::string> error;
    if (!bytes)
        error = QCoreApplication::translate("PracticeEditor", "La práctica %1 no está disponible.").arg(number).toStdString();
    else
        error = draft_.OpenBytes(*bytes);
    if (error) {
        ShowError(*error);
        return false;
    }
    return true;
}

bool CPracticeEditor::Save()
{
    // A practice with no file yet goes to SaveAs(), which makes its own check for problems.
    // Testing the path first keeps the refusal from showing twice.
    if (draft_.Path().isEmpty())
        return SaveAs();
    if (RefuseWithProblems(QCoreApplication::translate("PracticeEditor", "guardar")))
        return false;
    return SaveTo(draft_.Path());
}

bool CPracticeEditor::SaveAs()
{
    // Checked before the dialog, so nobody picks a file name only to be refused afterwards.
    if (RefuseWithProblems(QCoreApplication::translate("PracticeEditor", "guardar")))
        return false;
    std::optional<QString> path;
    if (chooseSavePath) {
        path = chooseSavePath();
    } else {
        QFileDialog dialog(this, QCoreApplication::translate("PracticeEditor", "Guardar práctica"), draft_.Path(), TemplateFilter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets this one, which is the extension the dialog's
        // filter lists.
        dialog.setDefaultSuffix(QStringLiteral("krv"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().front();
    }
    // Cancelling leaves no path and counts as not saved, which also stops MaySaveChanges().
    return path && SaveTo(*path);
}

bool CPracticeEditor::SaveTo(const QString& path)
{
    // On success the draft takes this path as its own and becomes unmodified; its signals then
    // update the title.
    if (auto error = draft_.Save(ToPath(path))) {
        ShowError(*error);
        return false;
    }
    return true;
}

void CPracticeEditor::ShowError(const std::string& message)
{
    MessageBox(QString::fromStdString(message), QCoreApplication::translate("PracticeEditor", "Editor de prácticas"), MsgButtons::Ok, MsgIcon::Error);
}

bool CPracticeEditor::TryInLaboratory()
{
    if (RefuseWithProblems(QCoreApplication::translate("PracticeEditor", "probar la práctica")))
        return false;
    // The practice goes out as template bytes made from the current draft, so unsaved edits are
    // tried too and no file is touched. With no tryPractice set the answer is false.
    return tryPractice && tryPractice(draft_.Bytes());
}

// Answers whether the current practice may be given up. It does not ask when nothing was modified.
bool CPracticeEditor::MaySaveChanges()
{
    if (!draft_.IsModified())
        return true;
    const MsgAnswer answer = MessageBox(QCoreApplication::translate("PracticeEditor", "¿Desea guardar los cambios de la práctica?"),
                                        QCoreApplication::translate("PracticeEditor", "Editor de prácticas"), MsgButtons::YesNoCancel,
                                        MsgIcon::Question);
    if (answer == MsgAnswer::Cancel)
        return false;
    // "No" gives up the changes. "Yes" allows going on only if the save worked, so a refusal, a
    // cancelled dialog or a write error keeps the practice open.
    return answer == MsgAnswer::No || Save();
}

void CPracticeEditor::closeEvent(QCloseEvent* event)
{
    // Every way of closing passes here, including the menu entry and Escape, which both call
    // close(). An ignored event keeps the window open.
    if (MaySaveChanges())
        event->accept();
    else
        event->ignore();
}

void CPracticeEditor::keyPressEvent(QKeyEvent* event)
{
    // Escape that no field took closes the window, as it closes the laboratory's dialogs.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // close() rather than hide(), so that closeEvent() still asks about unsaved changes.
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void CPracticeEditor::ShowHelp()
{
    // The help is supplied from outside; with none set the menu entry does nothing.
    if (showHelp)
        showHelp();
}

} // namespace korvo

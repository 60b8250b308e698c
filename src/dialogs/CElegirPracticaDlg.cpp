/*
 * Lets the user pick a practice, either from the fixed list the program carries or from files
 * found in a folder tree. The first showing runs Preparar(), which sets up one of the two modes,
 * so the mode, extension and start folder must be set before that. In file mode a change of folder
 * in the tree leads to ListarCarpeta(), which reads each matching file and adds a row for those
 * that open. Rows carry an index into entries_, and Abrir() uses it to find the chosen key. The
 * two functions at the end wrap the dialog and return nothing when it is cancelled.
 */
#include "dialogs/CElegirPracticaDlg.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

#include "bench/BenchFile.h"
#include "controls/CArbolCarpetas.h"
#include "controls/CBotonImagen.h"
#include "dialogs/DialogSupport.h"
#include "platform/CBitmap.h"
#include "platform/MessageBox.h"
#include "practice/FileIO.h"

namespace korvo {

namespace {

// Added to a built-in practice's position to get its resource number: the fourth entry, position
// 3, is 903.
constexpr int kFirstBuiltinResource = 900;
constexpr int kPracticeIconsBitmap = 174;
constexpr int kOpenBitmap = 175;
constexpr int kCancelBitmap = 506;
constexpr Colour kMagenta = MakeColour(255, 0, 255);

// Texts are UTF-8 and are read with fromUtf8. The position in the table below decides which
// resource is opened, so moving an entry without its resource would start another practice.
struct Incorporada {
    const char* titulo;
    const char* resumen;
};

// The practices the program carries, in the order of their resource numbers.
const std::array<Incorporada, 5> kIncorporadas = {{
    {"Conservación de la materia", "Demostración de las leyes de la conservación de la materia y energía"},
    {"Destilación simple", "Destilación de una mezcla de líquidos"},
    {"Reversibilidad de las reacciones", "Una demostración simple de la reversibilidad de las reacciones  químicas"},
    {"Titulación ácido-base", "Examina las valoraciones de acido y bases fuertes y el uso de indicadores"},
    {"Calor específico", "Determinación del Calor específico de varios metales"},
}};

// Image 0 of the practice pictures: the first 16 pixels of bitmap 174, white see-through.
QIcon PracticeIcon()
{
    // A missing or empty bitmap gives an empty icon, and the rows then appear without a picture.
    const std::unique_ptr<CBitmap> strip = CBitmap::FromResource(kPracticeIconsBitmap);
    if (!strip || strip->Image().isNull())
        return QIcon();
    // The width is capped at that of the strip, and the conversion to ARGB32 makes every pixel one
    // QRgb, which the loop below depends on.
    QImage image = strip->Image().copy(0, 0, std::min(16, strip->Image().width()), strip->Image().height())
                       .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == 0x00FFFFFF)
                line[x] = 0;
    }
    return QIcon(QPixmap::fromImage(image));
}

// The list's columns.
// The level is the last column of the model but is shown second, beside the title.
enum Columna { kTitulo, kResumen, kArchivo, kGuardado, kNivel, kColumnas };

// A row that sorts by what it shows, the date by the moment it stands for.
class FilaPractica : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Called by the tree widget when it sorts; the column comes from the widget, or is 0 for a row
    // not in one. Dates compare as QDateTime because their text starts with the day: "02/01/2024"
    // would come before "31/12/2023".
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() != nullptr ? treeWidget()->sortColumn() : 0;
        if (column == kGuardado)
            return data(kGuardado, Qt::UserRole).toDateTime() < other.data(kGuardado, Qt::UserRole).toDateTime();
        // Levels go in the order of the library's index (the school year), not by name.
        if (column == kNivel)
            return data(kNivel, Qt::UserRole).toInt() < other.data(kNivel, Qt::UserRole).toInt();
        // Built once and shared by all comparisons. Numeric mode puts "Práctica 2" before
        // "Práctica 10", and case is ignored.
        static const QCollator byName = [] {
            QCollator c{QLocale()};
            c.setCaseSensitivity(Qt::CaseInsensitive);
            c.setNumericMode(true);
            return c;
        }();
        return byName.compare(text(column), other.text(column)) < 0;
    }
};

// Where a row's entry is in entries_.
constexpr int kIndiceEntrada = Qt::UserRole + 1;

// Where a file that the index does not name sorts: after every one it names.
constexpr int kFueraDelIndice = 1 << 20;

// The largest library index read: a few hundred practices are far less.
constexpr qint64 kMaxIndexBytes = 1 << 20;

} // namespace

// Returns the entries in file order, which ListarCarpeta() uses as their rank. A folder without an
// index, an index that cannot be read, is too large or is not a JSON array all give an empty list,
// and callers take that to mean an ordinary folder.
std::vector<FichaBiblioteca> LeerIndiceBiblioteca(const QString& folder)
{
    std::vector<FichaBiblioteca> out;
    if (folder.isEmpty())
        return out;
    QFile file(QDir(folder).filePath(QString::fromLatin1(kIndiceBiblioteca)));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxIndexBytes)
        return out;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isArray())
        return out;
    // An element that is not an object turns into an empty one, has no name and is skipped. A
    // missing level, duration or measures text is kept as an empty string.
    for (const QJsonValue& value : document.array()) {
        const QJsonObject entry = value.toObject();
        const QString name = entry.value(QStringLiteral("file")).toString();
        // Only files of this folder are named.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
            continue;
        out.push_back({name, entry.value(QStringLiteral("level")).toString(),
                       entry.value(QStringLiteral("duration")).toString(),
                       entry.value(QStringLiteral("measures")).toString()});
    }
    return out;
}

namespace {
// Holds the folder set by SetCarpetaBibliotecaPredeterminada(); it is returned by reference so
// that the setter can assign to it. Empty means that the usual places are searched.
QString& LibraryOverride()
{
    static QString folder;
    return folder;
}
} // namespace

void SetCarpetaBibliotecaPredeterminada(const QString& folder) { LibraryOverride() = folder; }

// The first match wins: the folder set by hand, "biblioteca" beside the program, the shared folder
// one level up, and last the program's own folder. The folder set by hand is not checked for
// existence, and only the last place is tested for the index file itself. An empty result makes
// Preparar() hide the library button.
QString CarpetaBiblioteca()
{
    if (!LibraryOverride().isEmpty())
        return LibraryOverride();
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(QStringLiteral("biblioteca"));
    if (QFileInfo(beside).isDir())
        return beside;
    const QString shared = QDir::cleanPath(programDir.filePath(QStringLiteral("../share/korvo/biblioteca")));
    if (QFileInfo(shared).isDir())
        return shared;
    if (QFileInfo::exists(programDir.filePath(QString::fromLatin1(kIndiceBiblioteca))))
        return programDir.absolutePath();
    return QString();
}

// Reads the header for the row's texts and then parses the whole file as its kind requires, so
// listing a folder costs a full read of each matching file. Any failure gives nullopt and the file
// is left out without a message.
std::optional<PracticeHeader> LeerPracticaListable(const std::filesystem::path& path)
{
    const FileBytes file = ReadWholeFile(path, kMaxPracticeFileBytes);
    if (file.status != FileBytes::Status::Ok)
        return std::nullopt;
    std::optional<PracticeHeader> header = ReadPracticeHeader(file.bytes);
    if (!header)
        return std::nullopt;
    // Only a file that opens is offered: one cut short after its texts is left out too.
    if (header->kind == PracticeFileKind::Template) {
        if (!ParseTemplateRaw(file.bytes).tables)
            return std::nullopt;
    } else if (ParseBenchFile(file.bytes).status != BenchFileRead::Status::Loaded) {
        return std::nullopt;
    }
    return header;
}

// Creates and connects the widgets but fills nothing in: what depends on the mode waits for
// Preparar().
CElegirPracticaDlg::CElegirPracticaDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("CElegirPracticaDlg", "Abrir práctica"));
    icon_ = PracticeIcon();

    cancel_ = new CBotonBisel(QCoreApplication::translate("CElegirPracticaDlg", "&Cancelar"), this);
    cancel_->setObjectName(QStringLiteral("cancelar"));
    open_ = new CBotonBisel(QCoreApplication::translate("CElegirPracticaDlg", "&Abrir"), this);
    open_->setObjectName(QStringLiteral("abrir"));
    open_->setDefault(true);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("lista"));
    list_->setAccessibleName(tr("Prácticas"));
    list_->setColumnCount(kColumnas);
    list_->setHeaderLabels({tr("Practica"), tr("Resumen"), tr("Archivo"), tr("Guardada"), tr("Nivel")});
    // moveSection takes positions on screen, which still equal the column numbers here. The order
    // shown becomes title, level, summary, file, date, while the model's column numbers stay as in
    // Columna.
    list_->header()->moveSection(kNivel, kResumen);
    list_->setColumnHidden(kNivel, true);
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->header()->setStretchLastSection(true);
    list_->header()->resizeSection(kTitulo, 200);
    list_->header()->resizeSection(kResumen, 400);
    list_->setMinimumWidth(400);
    // Sends the list's focus events through eventFilter().
    list_->installEventFilter(this);

    tree_ = new CArbolCarpetas(this);
    tree_->setObjectName(QStringLiteral("arbol"));
    tree_->setMinimumWidth(200);

    treeLabel_ = new QLabel(QCoreApplication::translate("CElegirPracticaDlg", "Ca&rpetas:"), this);
    treeLabel_->setBuddy(tree_);
    library_ = new CBotonBisel(tr("&Biblioteca de prácticas"), this);
    library_->setObjectName(QStringLiteral("biblioteca"));
    library_->setToolTip(tr("Las prácticas instaladas con Korvo, con su nivel"));
    library_->setAutoDefault(false);
    listLabel_ = new QLabel(QCoreApplication::translate("CElegirPracticaDlg", "&Prácticas:"), this);
    listLabel_->setBuddy(list_);

    auto* treeColumn = new QVBoxLayout;
    treeColumn->addWidget(treeLabel_);
    treeColumn->addWidget(tree_, 1);
    treeColumn->addWidget(library_);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(listLabel_);
    listColumn->addWidget(list_, 1);
    body_ = new QHBoxLayout;
    auto* body = body_;
    body->addLayout(treeColumn, 2);
    body->addLayout(listColumn, 5);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(open_);
    buttons->addWidget(cancel_);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(10, 10, 10, 10);
    main->addLayout(body, 1);
    main->addLayout(buttons);

    setTabOrder(tree_, library_);
    setTabOrder(library_, list_);
    setTabOrder(list_, open_);
    setTabOrder(open_, cancel_);

    connect(open_, &QPushButton::clicked, this, &CElegirPracticaDlg::Abrir);
    connect(cancel_, &QPushButton::clicked, this, &CElegirPracticaDlg::Cancelar);
    connect(library_, &QPushButton::clicked, this, &CElegirPracticaDlg::AbrirBiblioteca);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) { Abrir(); });
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { AlCambiarCarpeta(); });
}

CElegirPracticaDlg::~CElegirPracticaDlg()
{
    // The tree empties itself as it is destroyed, after this dialog's own part is gone:
    // its signals must not reach us any more.
    disconnect(tree_, nullptr, this, nullptr);
    disconnect(list_, nullptr, this, nullptr);
}

// Acts only when nothing is selected, so returning to the list keeps the user's choice. The
// current row is preferred, then the first. The event still goes on to the list as usual.
bool CElegirPracticaDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Coming to the list from the keyboard selects a row, so that Enter opens something.
    if (watched == list_ && event->type() == QEvent::FocusIn && list_->selectedItems().isEmpty() &&
        list_->topLevelItemCount() > 0) {
        QTreeWidgetItem* row = list_->currentItem() != nullptr ? list_->currentItem() : list_->topLevelItem(0);
        list_->setCurrentItem(row);
        row->setSelected(true);
    }
    return QDialog::eventFilter(watched, event);
}

// A dialog can be shown more than once, but its setup must run once. prepared_ is set before the
// call because Preparar() selects a folder in the tree, and AlCambiarCarpeta() ignores changes
// while the flag is false.
void CElegirPracticaDlg::showEvent(QShowEvent* event)
{
    if (!prepared_) {
        prepared_ = true;
        Preparar();
    }
    QDialog::showEvent(event);
}

void CElegirPracticaDlg::Preparar()
{
    open_->SetBitmaps(kOpenBitmap, kMagenta);
    cancel_->SetBitmaps(kCancelBitmap, kMagenta);
    setWindowTitle(extension_.compare(QStringLiteral(".krv"), Qt::CaseInsensitive) == 0
                       ? QCoreApplication::translate("CElegirPracticaDlg", "Seleccione la práctica a iniciar")
                       : QCoreApplication::translate("CElegirPracticaDlg", "Seleccione la práctica a abrir"));

    if (builtin_) {
        tree_->hide();
        treeLabel_->hide();
        library_->hide();
        // With the tree hidden, its column gives up its share of the width to the list.
        body_->setStretch(0, 0);
        // The practices the program carries have no file: their order is theirs.
        list_->setColumnHidden(kArchivo, true);
        list_->setColumnHidden(kGuardado, true);
        int longest = 0;
        for (size_t i = 0; i < kIncorporadas.size(); ++i) {
            // The key of a built-in entry is its position as text, which Abrir() turns back into a
            // number.
            AgregarEntrada({QString::fromUtf8(kIncorporadas[i].titulo), QString::fromUtf8(kIncorporadas[i].resumen),
                            QString::number(i)});
            longest = std::max(longest, list_->fontMetrics().horizontalAdvance(QString::fromUtf8(kIncorporadas[i].titulo)));
        }
        // The titles are shown whole at any text size: the column takes the longest one
        // (with the mark before it), and the window room for it and a summary.
        const int titleWidth = std::max(200, longest + list_->style()->pixelMetric(QStyle::PM_SmallIconSize) + 4 * list_->fontMetrics().averageCharWidth());
        list_->header()->resizeSection(kTitulo, titleWidth);
        resize(std::max(width(), std::max(680, titleWidth + 40 * list_->fontMetrics().averageCharWidth())),
               std::max(height(), 300));
        list_->setFocus();
        return;
    }

    tree_->show();
    treeLabel_->show();
    // A folder that is already set is kept; the search is only the fallback.
    if (libraryFolder_.isEmpty())
        libraryFolder_ = CarpetaBiblioteca();
    library_->setVisible(!libraryFolder_.isEmpty());
    // Benches saved from one practice share its title: the file and its date tell them
    // apart. Any column sorts the list; the newest comes first to begin with.
    // The file and the date are shown whole; the summary takes what is left.
    QHeaderView* header = list_->header();
    header->setStretchLastSection(false);
    header->resizeSection(kTitulo, 180);
    header->setSectionResizeMode(kResumen, QHeaderView::Stretch);
    header->setSectionResizeMode(kArchivo, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kGuardado, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kNivel, QHeaderView::ResizeToContents);
    header->setSortIndicatorShown(true);
    // From here on each added row goes straight to its sorted place, so a row's position in the
    // list no longer matches its position in entries_.
    list_->setSortingEnabled(true);
    list_->sortByColumn(kGuardado, Qt::DescendingOrder);
    resize(std::max(width(), 1000), std::max(height(), 440));
    // The tree must be filled before a path can be selected in it.
    tree_->Iniciar(true);
    QStringList candidates{startFolder_, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                           QDir::currentPath()};
    // Stops at the first folder that exists and that the tree can select; the selection itself
    // lists the files through AlCambiarCarpeta(). If none works, the list stays empty until the
    // user picks a folder.
    for (const QString& folder : candidates) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && tree_->SeleccionarRuta(folder))
            break;
    }
    tree_->setFocus();
}

// Stores the entry and builds its row together. The row's data is complete before it joins the
// list, because a sorted list compares it on insertion.
void CElegirPracticaDlg::AgregarEntrada(const EntradaPractica& entry)
{
    entries_.push_back(entry);
    const QString saved = entry.guardado.isValid()
                              ? QLocale().toString(entry.guardado, QStringLiteral("dd/MM/yyyy HH:mm"))
                              : QString();
    auto* item = new FilaPractica(QStringList{entry.titulo, entry.resumen, entry.archivo, saved, entry.nivel});
    // Ties the row to its entry whatever the sort order. The number holds only while entries_
    // grows at its end, so the list and entries_ must be emptied together, as VaciarLista() does.
    item->setData(kTitulo, kIndiceEntrada, int(entries_.size() - 1));
    item->setData(kGuardado, Qt::UserRole, entry.guardado);
    // A negative rank means that the index does not name the file; it becomes 1048576 and sorts
    // after the ranks 0, 1, 2 and so on.
    item->setData(kNivel, Qt::UserRole, entry.orden < 0 ? kFueraDelIndice : entry.orden);
    item->setIcon(kTitulo, icon_);
    if (builtin_) {
        item->setToolTip(kResumen, entry.resumen);
    } else {
        // The key is the full path in file mode. It is set on every column, so the path can be
        // read even when the file column is hidden.
        const QString path = QDir::toNativeSeparators(entry.clave);
        for (int column = 0; column < kColumnas; ++column)
            item->setToolTip(column, path);
    }
    list_->addTopLevelItem(item);
}

void CElegirPracticaDlg::VaciarLista()
{
    list_->clear();
    entries_.clear();
}

// Has no effect in built-in mode or before setup. The tree can also report that it has no current
// item, and the list is then left as it is.
void CElegirPracticaDlg::AlCambiarCarpeta()
{
    if (builtin_ || !prepared_)
        return;
    QTreeWidgetItem* item = tree_->currentItem();
    if (item == nullptr)
        return;
    ListarCarpeta(tree_->RutaSeleccionable(item));
}

void CElegirPracticaDlg::ListarCarpeta(const QString& folder)
{
    VaciarLista();
    // Recorded even when nothing gets listed, since AbrirBiblioteca() compares it to learn whether
    // the tree has already shown the library.
    shownFolder_ = folder;
    if (folder.isEmpty() || extension_.isEmpty())
        return;
    CWaitCursor wait;
    // A folder with a library index is a library: its practice templates are listed, with
    // their levels, in the index's order.
    const std::vector<FichaBiblioteca> index = LeerIndiceBiblioteca(folder);
    const bool library = !index.empty();
    // Columns and sort order change only when moving between a library and an ordinary folder, so
    // a sort the user picked lasts from one ordinary folder to the next.
    if (library != showingLibrary_) {
        showingLibrary_ = library;
        // Installed practices were not saved by anyone: their file and date say nothing
        // (the full path stays the row's tooltip), and their titles are longer than a
        // bench's.
        list_->setColumnHidden(kNivel, !library);
        list_->setColumnHidden(kArchivo, library);
        list_->setColumnHidden(kGuardado, library);
        list_->header()->resizeSection(kTitulo, library ? 280 : 180);
        list_->sortByColumn(library ? kNivel : kGuardado, library ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    // A library lists templates even when the dialog was opened for another extension. Both sides
    // are lowered, so "A.KRV" matches too.
    const QString extension = (library ? QStringLiteral(".krv") : extension_).toLower();
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System,
                                                           QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        if (!file.fileName().toLower().endsWith(extension))
            continue;
        const std::optional<PracticeHeader> header =
            LeerPracticaListable(ToPath(file.absoluteFilePath()));
        if (!header)
            continue;
        EntradaPractica entry{QString::fromStdString(header->title), QString::fromStdString(header->description),
                              file.absoluteFilePath(), file.fileName(), file.lastModified()};
        // The position in the index becomes the rank: a file named by its third entry gets 2. If
        // the index names a file twice, the first entry counts. In an ordinary folder the index is
        // empty and the loop does nothing.
        for (size_t i = 0; i < index.size(); ++i) {
            if (index[i].archivo.compare(file.fileName(), Qt::CaseInsensitive) == 0) {
                entry.nivel = index[i].nivel;
                entry.orden = int(i);
                break;
            }
        }
        AgregarEntrada(entry);
    }
}

// Selecting the folder normally lists it through the tree's signal. The direct call is for when
// the selection fails or leads to another folder. Comparing absolute paths keeps a trailing slash
// from counting as a difference.
void CElegirPracticaDlg::AbrirBiblioteca()
{
    if (libraryFolder_.isEmpty())
        return;
    // Shown in the tree where it is; a folder the tree cannot reach is listed all the same.
    if (!tree_->SeleccionarRuta(libraryFolder_) ||
        QDir(shownFolder_).absolutePath() != QDir(libraryFolder_).absolutePath())
        ListarCarpeta(QDir(libraryFolder_).absolutePath() + QLatin1Char('/'));
    list_->setFocus();
}

QPushButton* CElegirPracticaDlg::BotonBiblioteca() const { return library_; }

// Reached from the button and from a double click. With no row selected, or a row without a valid
// index, the dialog stays open.
void CElegirPracticaDlg::Abrir()
{
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty())
        return;
    bool known = false;
    const int index = selected.front()->data(kTitulo, kIndiceEntrada).toInt(&known);
    if (!known || index < 0 || static_cast<size_t>(index) >= entries_.size())
        return;
    // Copied before VaciarLista() below empties entries_; the selected row is deleted there as
    // well.
    chosenKey_ = entries_[static_cast<size_t>(index)].clave;
    if (builtin_) {
        // Key "3" gives resource 903. There is no file behind it, so the folder is cleared.
        resourceNumber_ = chosenKey_.toInt() + kFirstBuiltinResource;
        chosenFolder_.clear();
    } else {
        chosenFolder_ = QFileInfo(chosenKey_).absolutePath();
    }
    VaciarLista();
    accept();
}

void CElegirPracticaDlg::Cancelar()
{
    VaciarLista();
    reject();
}

// Leaves the dialog in its starting mode and sets no extension or folder.
std::optional<int> ChooseBuiltinPractice(QWidget* parent)
{
    CElegirPracticaDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.NumeroRecurso();
}

// The setters must come before exec(), because Preparar() reads them once at the first showing.
// The choice can also be a .krv template, since a library folder lists those whatever extension is
// set here.
std::optional<PracticaElegida> ChooseSavedPractice(QWidget* parent, const QString& startFolder)
{
    CElegirPracticaDlg dialog(parent);
    dialog.SetExtension(QStringLiteral(".krs1"));
    dialog.SetModoIncorporado(false);
    dialog.SetCarpetaInicial(startFolder);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return PracticaElegida{dialog.ClaveElegida(), dialog.CarpetaElegida()};
}

} // namespace korvo

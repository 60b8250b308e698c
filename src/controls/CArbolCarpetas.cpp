/*
 * Shows folders as tree items and turns items into paths and paths into items. Each item stores
 * its kind and a name in two data roles, and RutaDeElemento rebuilds a path from them by walking
 * up the parents. Expanding an item leads through AlExpandir to Llenar, which replaces its
 * children with what the disk holds now; collapsing leads through AlContraer to BorrarHijos.
 * SeleccionarRuta uses the same expansion signals to fill each level before it searches it.
 */
#include "controls/CArbolCarpetas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

#include "platform/Drives.h"

namespace korvo {

namespace {

constexpr int kTipoRole = Qt::UserRole;
// Drives and the desktop: their whole path; folders: their file name on disk.
constexpr int kNombreRole = Qt::UserRole + 1;

// Adds a slash only when there is none, so "/" stays "/" and "/mnt/usb" becomes "/mnt/usb/". An
// empty path becomes "/", so callers that need "" must test for it first.
QString WithSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// The size test keeps the root "/" from being cut down to nothing.
QString WithoutSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// What the user sees for a drive: the path itself, as the system writes it.
QString DriveText(const QString& drive)
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(drive);
#else
    return WithoutSlash(drive);
#endif
}

} // namespace

CArbolCarpetas::CArbolCarpetas(QWidget* parent)
    : QTreeWidget(parent), listDrives_([] { return ListDrives(); }), icons_(new QFileIconProvider)
{
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Long names scroll sideways rather than being cut short.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setAccessibleName(QCoreApplication::translate("CArbolCarpetas", "Carpetas"));
    // Both ends live in the same thread, so these slots run before expandItem returns.
    // SeleccionarRuta relies on that to find the children of an item it has just expanded.
    connect(this, &QTreeWidget::itemExpanded, this, &CArbolCarpetas::AlExpandir);
    connect(this, &QTreeWidget::itemCollapsed, this, &CArbolCarpetas::AlContraer);
    Iniciar(true);
}

CArbolCarpetas::~CArbolCarpetas()
{
    clear();
    delete icons_;
}

void CArbolCarpetas::SetFuenteUnidades(std::function<QStringList()> drives)
{
    // An empty function brings back ListDrives, because Llenar calls listDrives_ without a test
    // and calling an empty std::function throws.
    listDrives_ = drives ? std::move(drives) : std::function<QStringList()>([] { return ListDrives(); });
}

void CArbolCarpetas::SetCarpetaEscritorio(const QString& folder)
{
    desktopOverride_ = folder;
}

CArbolCarpetas::Tipo CArbolCarpetas::TipoDe(const QTreeWidgetItem* item)
{
    // The item must not be null; EsMarcador tests for that before it calls here.
    return static_cast<Tipo>(item->data(0, kTipoRole).toInt());
}

bool CArbolCarpetas::EsMarcador(const QTreeWidgetItem* item)
{
    return item != nullptr && TipoDe(item) == Tipo::Marcador;
}

void CArbolCarpetas::PonerMarcador(QTreeWidgetItem* item)
{
    auto* placeholder = new QTreeWidgetItem(item);
    placeholder->setData(0, kTipoRole, static_cast<int>(Tipo::Marcador));
    // It is there only for the expand button: nothing to select.
    placeholder->setFlags(Qt::ItemIsEnabled);
}

// Without `fresh` the existing items stay, the two new ones are added after them, and drives_ and
// desktop_ point to the new pair.
void CArbolCarpetas::Iniciar(bool fresh)
{
    if (fresh) {
        clear();
        drives_ = nullptr;
        desktop_ = nullptr;
    }
    // The path is kept clean and without its final slash; RutaDeElemento puts the slash back. An
    // empty override means the system's desktop folder.
    desktopPath_ = WithoutSlash(QDir::cleanPath(desktopOverride_.isEmpty() ? DesktopFolder() : desktopOverride_));

    drives_ = new QTreeWidgetItem(this);
    drives_->setText(0, QCoreApplication::translate("CArbolCarpetas", "Drives"));
    drives_->setIcon(0, icons_->icon(QAbstractFileIconProvider::Computer));
    drives_->setData(0, kTipoRole, static_cast<int>(Tipo::Drives));
    PonerMarcador(drives_);

    desktop_ = InsertarCarpeta(desktopPath_, QString(), Tipo::Escritorio, nullptr);
}

// Only a Carpeta uses `name`; a drive or the desktop stores its whole path, which ends the walk in
// RutaDeElemento. The placeholder is added without looking at the disk, so even a folder with no
// subfolders shows an expand button.
QTreeWidgetItem* CArbolCarpetas::InsertarCarpeta(const QString& path, const QString& name, Tipo tipo,
                                                 QTreeWidgetItem* parent)
{
    auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    const QFileInfo info(path);
    QString text;
    QIcon icon;
    switch (tipo) {
    case Tipo::Unidad:
        text = DriveText(path);
        icon = icons_->icon(QAbstractFileIconProvider::Drive);
        item->setData(0, kNombreRole, path);
        break;
    case Tipo::Escritorio:
        // QFileInfo gives an empty file name for a path that ends in a slash, such as "/", so the
        // path itself is shown then.
        text = info.fileName().isEmpty() ? path : info.fileName();
        icon = icons_->icon(QAbstractFileIconProvider::Desktop);
        item->setData(0, kNombreRole, path);
        break;
    default:
        text = info.fileName();
        icon = icons_->icon(info);
        item->setData(0, kNombreRole, name);
        break;
    }
    if (icon.isNull())
        icon = icons_->icon(QAbstractFileIconProvider::Folder);
    item->setText(0, text);
    item->setIcon(0, icon);
    item->setToolTip(0, QDir::toNativeSeparators(path));
    item->setData(0, kTipoRole, static_cast<int>(tipo));
    PonerMarcador(item);
    return item;
}

void CArbolCarpetas::BorrarHijos(QTreeWidgetItem* item, bool withPlaceholder)
{
    // Deleting an item deletes its subtree and the icons it holds.
    qDeleteAll(item->takeChildren());
    if (withPlaceholder)
        PonerMarcador(item);
}

void CArbolCarpetas::Llenar(QTreeWidgetItem* item)
{
    if (TipoDe(item) == Tipo::Drives) {
        BorrarHijos(item, false);
        for (const QString& drive : listDrives_())
            InsertarCarpeta(WithSlash(drive), QString(), Tipo::Unidad, item);
        // With no drives listed, the placeholder keeps the expand button, so the user can expand
        // again and have the list read anew.
        if (item->childCount() == 0)
            PonerMarcador(item);
        return;
    }
    const QString path = RutaDeElemento(item);
    BorrarHijos(item, false);
    // A folder that cannot be listed gives no entries: it keeps its placeholder only.
    QFileInfoList entries = QDir(path).entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    // Case is ignored first, and names that differ only in case are then ordered exactly, so
    // "Docs" comes before "docs" whatever order the disk gave.
    std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const int c = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.fileName() < b.fileName();
    });
    for (const QFileInfo& entry : entries)
        InsertarCarpeta(entry.absoluteFilePath(), entry.fileName(), Tipo::Carpeta, item);
    if (item->childCount() == 0)
        PonerMarcador(item);
}

void CArbolCarpetas::AlExpandir(QTreeWidgetItem* item)
{
    // The flag keeps an expansion signalled while Llenar is replacing children from starting a
    // second fill inside the first.
    if (item == nullptr || filling_)
        return;
    filling_ = true;
    Llenar(item);
    filling_ = false;
}

void CArbolCarpetas::AlContraer(QTreeWidgetItem* item)
{
    if (item == nullptr)
        return;
    BorrarHijos(item, true);
}

// Under the drive "/", a folder "docs" inside "home" gives "/" + "home/" + "docs/", that is
// "/home/docs/".
QString CArbolCarpetas::RutaDeElemento(const QTreeWidgetItem* item) const
{
    if (item == nullptr)
        return QString();
    switch (TipoDe(item)) {
    case Tipo::Drives:
        return QString();
    case Tipo::Unidad:
        return WithSlash(item->data(0, kNombreRole).toString());
    case Tipo::Escritorio:
        return WithSlash(desktopPath_);
    case Tipo::Marcador:
        return RutaDeElemento(item->parent());
    case Tipo::Carpeta: {
        const QString parent = RutaDeElemento(item->parent());
        // Without a parent path the answer is "", not a relative path that would be taken from the
        // current folder.
        if (parent.isEmpty())
            return QString();
        return parent + item->data(0, kNombreRole).toString() + QLatin1Char('/');
    }
    }
    return QString();
}

QString CArbolCarpetas::RutaSeleccionable(const QTreeWidgetItem* item) const
{
    if (item == nullptr || EsMarcador(item))
        return QString();
    return RutaDeElemento(item);
}

// The exact pass covers all children before the second pass ignores case, so "docs" finds "docs"
// even when "Docs" stands earlier. Testing the kind skips the placeholder.
QTreeWidgetItem* CArbolCarpetas::HijoLlamado(QTreeWidgetItem* parent, const QString& name) const
{
    for (auto sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (int i = 0; i < parent->childCount(); ++i) {
            QTreeWidgetItem* child = parent->child(i);
            if (TipoDe(child) == Tipo::Carpeta &&
                child->data(0, kNombreRole).toString().compare(name, sensitivity) == 0)
                return child;
        }
    }
    return nullptr;
}

bool CArbolCarpetas::SeleccionarRuta(const QString& path)
{
    QString wanted = QDir::fromNativeSeparators(path.trimmed());
    // Fills the drive list if "Drives" was collapsed. It stays expanded even when the path is not
    // found.
    expandItem(drives_);
    if (wanted.isEmpty()) {
        setCurrentItem(drives_);
        return true;
    }
    // Cleaning resolves "." and "..", which no tree item could match.
    wanted = QDir::cleanPath(QDir::isAbsolutePath(wanted) ? wanted : QDir::current().absoluteFilePath(wanted));
    // With a slash on both sides, whole names are compared: the drive "/mnt/a/" does not hold
    // "/mnt/ab/", yet a path naming the drive itself still matches.
    const QString target = WithSlash(wanted);

    // The drive that holds the path: the longest drive path it begins with.
    QTreeWidgetItem* drive = nullptr;
    qsizetype driveLength = -1;
    for (auto sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (int i = 0; i < drives_->childCount(); ++i) {
            QTreeWidgetItem* child = drives_->child(i);
            if (TipoDe(child) != Tipo::Unidad)
                continue;
            const QString drivePath = WithSlash(child->data(0, kNombreRole).toString());
            // For "/mnt/usb/docs/" both "/" (length 1) and "/mnt/usb/" (length 9) match, and the
            // longer one wins.
            if (target.startsWith(drivePath, sensitivity) && drivePath.size() > driveLength) {
                drive = child;
                driveLength = drivePath.size();
            }
        }
        if (drive != nullptr)
            break;
    }
    if (drive == nullptr)
        return false;

    QTreeWidgetItem* current = drive;
    expandItem(current);
    // What follows the drive, here "docs/", splits into the single element "docs". The drive's own
    // path leaves no elements, so the drive itself is selected.
    const QStringList elements = target.mid(driveLength).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& element : elements) {
        QTreeWidgetItem* child = HijoLlamado(current, element);
        if (child == nullptr)
            return false;
        // Expanding reads the child's subfolders, which the next round searches. The last folder
        // is therefore left expanded too.
        expandItem(child);
        current = child;
    }
    setCurrentItem(current);
    scrollToItem(current, QAbstractItemView::PositionAtCenter);
    horizontalScrollBar()->setValue(0);  // names start at the left edge
    return true;
}

} // namespace korvo

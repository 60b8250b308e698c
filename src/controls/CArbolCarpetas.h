#pragma once
// CArbolCarpetas: a tree for browsing the folders of the computer. Its top level holds
// "Drives" (the places ListDrives gives: the drives, or the file-system root and the
// mount points a user browses) and the desktop folder. Folders are read lazily: an item's
// subfolders are read when the item is expanded and thrown away, icons included, when it
// is collapsed, so expanding it again reads the disk again.
//
// A folder whose subfolders have not been read has exactly one child, a placeholder (an
// item with empty text), so that it shows an expand button. A folder that cannot be read
// (no permission, removed disk) keeps its placeholder and shows nothing else.
//
// Items show the system's icons and display names (QFileIconProvider); every folder item
// also keeps its real file name, from which its path is built.
//
// Paths use "/" and every folder path ends with "/".

#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <functional>

class QAbstractFileIconProvider;

namespace korvo {

class CArbolCarpetas : public QTreeWidget {
    Q_OBJECT
public:
    // Builds the two top-level items straight away (Iniciar(true)).
    explicit CArbolCarpetas(QWidget* parent = nullptr);
    ~CArbolCarpetas() override;

    // Builds the two top-level items "Drives" and the desktop folder, each with a
    // placeholder under it; with `fresh` every item is deleted first.
    void Iniciar(bool fresh);

    // The folder path of an item: "" for "Drives"; the drive path for a drive; the desktop
    // folder + "/" for the desktop item; the parent's path + the folder's file name + "/"
    // for a folder. A placeholder answers its parent's path. Null item: "".
    QString RutaDeElemento(const QTreeWidgetItem* item) const;
    // "" for a placeholder (or null), otherwise RutaDeElemento.
    QString RutaSeleccionable(const QTreeWidgetItem* item) const;
    // Expands the items along `path` (any length; a relative path is taken from the current folder)
    // starting from the drive that holds it and selects the last one. True when every
    // element was found; otherwise false, with the items found so far left expanded and
    // the selection unchanged. A path with no elements selects "Drives".
    // Names are matched exactly first, then ignoring case.
    bool SeleccionarRuta(const QString& path);

    QTreeWidgetItem* ElementoDrives() const { return drives_; }
    QTreeWidgetItem* ElementoEscritorio() const { return desktop_; }
    // The desktop folder as the tree uses it (no trailing "/").
    QString RutaEscritorio() const { return desktopPath_; }
    static bool EsMarcador(const QTreeWidgetItem* item);

    // Replaces where the drives and the desktop folder come from (tests; the installer may
    // offer its own places). Takes effect at the next Iniciar or expansion of "Drives".
    void SetFuenteUnidades(std::function<QStringList()> drives);
    void SetCarpetaEscritorio(const QString& folder);

private:
    enum class Tipo { Drives = 1, Unidad, Escritorio, Carpeta, Marcador };

    static Tipo TipoDe(const QTreeWidgetItem* item);
    QTreeWidgetItem* InsertarCarpeta(const QString& path, const QString& name, Tipo tipo, QTreeWidgetItem* parent);
    static void PonerMarcador(QTreeWidgetItem* item);
    void Llenar(QTreeWidgetItem* item);
    void BorrarHijos(QTreeWidgetItem* item, bool withPlaceholder);
    void AlExpandir(QTreeWidgetItem* item);
    void AlContraer(QTreeWidgetItem* item);
    QTreeWidgetItem* HijoLlamado(QTreeWidgetItem* parent, const QString& name) const;

    QTreeWidgetItem* drives_ = nullptr;
    QTreeWidgetItem* desktop_ = nullptr;
    QString desktopPath_;
    QString desktopOverride_;
    std::function<QStringList()> listDrives_;
    QAbstractFileIconProvider* icons_;  // owned
    bool filling_ = false;
};

} // namespace korvo

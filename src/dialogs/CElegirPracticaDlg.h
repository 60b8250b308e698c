#pragma once
// The practice chooser behind "Iniciar práctica" and "Abrir práctica".
//
// Built-in mode lists the five practices the program carries, by title and summary, and
// answers the chosen one's resource number (900-904). Folder mode shows a folder tree;
// selecting a folder lists the practice files in it (by extension, whatever its case),
// each with the title and summary read from the file, the file's name and the date it was
// saved (sortable by any column, newest first at the start; the full path as the row's
// tooltip), and answers the chosen file's path.
// A file that has the extension but cannot be read as a practice is left out.
// "Biblioteca de prácticas" goes to the folder of practices installed with the program;
// there (and in any folder that has a library index) the list shows the practice
// templates (.krv) with the level each is written for, in the order of the school year.
//
// "Abrir" (Enter, or a double click on a row) takes the selected row; with none selected
// it does nothing. "Cancelar" and Escape close without a choice.

#include <QDateTime>
#include <QDialog>
#include <QIcon>
#include <QString>

#include <filesystem>
#include <optional>
#include <vector>

#include "practice/PracticeFile.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace korvo {

class CArbolCarpetas;
class CBotonBisel;

// A row of the list: title, summary and key (the built-in index, or the file's path); in
// folder mode also the file's name and when it was last written (saved).
struct EntradaPractica {
    QString titulo;
    QString resumen;
    QString clave;
    QString archivo;
    QDateTime guardado;
    QString nivel;      // the level the practice is written for (a library's index), or ""
    int orden = -1;     // its place in the library's index; -1 when not in one
};

// The file of a folder of practices that gives each practice's level, duration and what
// it measures: a JSON array of {"file", "level", "duration", "measures"}.
inline constexpr const char* kIndiceBiblioteca = "biblioteca.json";

// One practice of a library's index.
struct FichaBiblioteca {
    QString archivo;
    QString nivel;
    QString duracion;
    QString mide;
};
// The index of `folder` (kIndiceBiblioteca), in its order; empty when there is none or it
// does not read.
std::vector<FichaBiblioteca> LeerIndiceBiblioteca(const QString& folder);

// The library of practices installed with the program: "biblioteca" beside the program
// (a build, an installation for a class), else <prefix>/share/korvo/biblioteca beside
// <prefix>/bin (the package), else the program's own folder when it holds the index (the
// installer puts every file there). Empty when there is none.
QString CarpetaBiblioteca();
// Puts another folder in the place of the installed library ("" goes back to it): for a
// program run from elsewhere, and tests.
void SetCarpetaBibliotecaPredeterminada(const QString& folder);

// The title and summary of the practice file at `path`, or nothing when the file cannot
// be read whole as a practice template or saved bench.
std::optional<PracticeHeader> LeerPracticaListable(const std::filesystem::path& path);

class CElegirPracticaDlg : public QDialog {
    Q_OBJECT
public:
    explicit CElegirPracticaDlg(QWidget* parent = nullptr);
    ~CElegirPracticaDlg() override;

    // Before showing. The extension (".krv" unless set) picks the caption; folder mode
    // lists files of that extension and starts at `carpetaInicial` (else the documents
    // folder, else the current folder).
    void SetExtension(const QString& extension) { extension_ = extension; }
    void SetModoIncorporado(bool builtin) { builtin_ = builtin; }
    void SetCarpetaInicial(const QString& folder) { startFolder_ = folder; }
    // The folder "Biblioteca de prácticas" opens (CarpetaBiblioteca() unless set).
    void SetCarpetaBiblioteca(const QString& folder) { libraryFolder_ = folder; }

    // After OK: the resource number (built-in mode), the chosen file's path and its
    // folder (folder mode).
    int NumeroRecurso() const { return resourceNumber_; }
    QString ClaveElegida() const { return chosenKey_; }
    QString CarpetaElegida() const { return chosenFolder_; }

    // The folder whose files the list shows ("" in built-in mode or for none).
    QString CarpetaMostrada() const { return shownFolder_; }
    const std::vector<EntradaPractica>& Entradas() const { return entries_; }
    CArbolCarpetas* Arbol() const { return tree_; }
    QPushButton* BotonBiblioteca() const;
    QTreeWidget* Lista() const { return list_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Preparar();
    void AgregarEntrada(const EntradaPractica& entry);
    void VaciarLista();
    void AlCambiarCarpeta();
    void ListarCarpeta(const QString& folder);
    void AbrirBiblioteca();
    void Abrir();
    void Cancelar();

    CBotonBisel* cancel_;
    CBotonBisel* open_;
    QTreeWidget* list_;
    CArbolCarpetas* tree_;
    QLabel* treeLabel_;
    CBotonBisel* library_;
    QHBoxLayout* body_;
    QLabel* listLabel_;
    std::vector<EntradaPractica> entries_;
    QIcon icon_;  // image 0 of the practice pictures, on every row
    QString chosenKey_;
    QString chosenFolder_;
    QString shownFolder_;
    QString extension_ = QStringLiteral(".krv");
    QString startFolder_;
    QString libraryFolder_;
    bool builtin_ = true;
    bool prepared_ = false;
    bool showingLibrary_ = false;  // the folder shown has a library index
    int resourceNumber_ = 0;
};

// "Iniciar práctica": the chooser in built-in mode. The chosen practice's resource number
// (900-904), or nothing when cancelled.
std::optional<int> ChooseBuiltinPractice(QWidget* parent);

struct PracticaElegida {
    QString path;    // the chosen file
    QString folder;  // the folder it is in (no trailing "/")
};
// "Abrir práctica": the chooser in folder mode for saved benches (".krs1"), starting at
// `startFolder`. The chosen file, or nothing when cancelled.
std::optional<PracticaElegida> ChooseSavedPractice(QWidget* parent, const QString& startFolder);

} // namespace korvo

#pragma once
// CDlgGrafica: the modeless, resizable "Grafica de titulación" window of one burette: the
// plot in a sunken frame, the "Escala eje X:" slider (the volume the horizontal axis
// shows), "Guardar datos" (the points as text, tab- or comma-separated) and "Copiar
// gráfica" (the plot to the clipboard as a picture). Escape and the close box ask the
// owner to close the window (closeRequested); the owner deletes it.

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "dialogs/TitrationData.h"

class QFrame;
class QLabel;
class QPushButton;
class QSlider;

namespace korvo {

class CGraficaTitulacion;
class CRecipiente;

class CDlgGrafica : public QDialog {
    Q_OBJECT
public:

    // Where and how "Guardar datos" writes.
    struct SaveChoice {
        QString path;
        DataSeparator separator = DataSeparator::Tab;
    };
    using ChooseSavePath = std::function<std::optional<SaveChoice>(QWidget* parent)>;

    // `burette` is a piece of the bench, not owned: the owner closes this window before it
    // is destroyed.
    explicit CDlgGrafica(CRecipiente* burette, QWidget* parent = nullptr);
    ~CDlgGrafica() override;

    CRecipiente* Burette() const { return burette_; }
    CGraficaTitulacion* Plot() const { return plot_; }
    QSlider* ScaleSlider() const { return slider_; }

    // The points changed: repaint the plot.
    void RefreshPlot();
    // "Guardar datos" and "Copiar gráfica".
    void SaveData();
    void CopyGraph();

    // Asks where to save; the standard save dialog unless replaced (tests).
    ChooseSavePath chooseSavePath;
    // The standard save dialog: text separated by tabulators (the default) or by commas.
    static std::optional<SaveChoice> AskSavePath(QWidget* parent);

    // What every plot window shares. The buttons "&Guardar datos" and "&Copiar gráfica",
    // children of `parent`, that never take Return.
    static std::pair<QPushButton*, QPushButton*> MakeDataButtons(QWidget* parent);
    // "Guardar datos": says so when there is nothing to save (`empty`), asks where with
    // `choose`, writes what `text` gives for the separator chosen and the system's decimal
    // separator, and reports a failure.
    static void SaveDataAs(QWidget* parent, const ChooseSavePath& choose, bool empty,
                           const std::function<std::string(DataSeparator, char)>& text);
    // "Copiar gráfica": `picture` to the clipboard, and says so.
    static void CopyToClipboard(const QImage& picture);

signals:
    void closeRequested();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyScale();

    CRecipiente* burette_;
    QFrame* frame_ = nullptr;
    CGraficaTitulacion* plot_ = nullptr;
    QLabel* scaleLabel_ = nullptr;
    QSlider* slider_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* copy_ = nullptr;
};

} // namespace korvo

#pragma once
// CDlgTitulacion: the modeless "Titulación" window. It shows the burette's stopcock, which
// the user opens by dragging its handle, and the burette's reading; at every clock tick
// the owner calls TitrationStep, which lets a drop fall when the stopcock says so.
// "Ver grafica" asks for the graph, "Inicializar grafica" clears the curve. Escape and the
// close box ask the owner to close the window (closeRequested); the owner deletes it.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace korvo {

class CLlaveBureta;
class CRecipiente;
class PracticeTables;

class CDlgTitulacion : public QDialog {
    Q_OBJECT
public:

    // `burette` and `receiver` are pieces of the bench, not owned: the owner closes this
    // window before either is destroyed. `tables` belongs to the application object.
    CDlgTitulacion(const PracticeTables& tables, CRecipiente* burette, CRecipiente* receiver,
                   QWidget* parent = nullptr);
    ~CDlgTitulacion() override;

    CRecipiente* Burette() const { return burette_; }
    CRecipiente* Receiver() const { return receiver_; }
    CLlaveBureta* Stopcock() const { return stopcock_; }
    // The reading as shown ("%.2f" of the volume delivered from the burette's scale).
    QString Reading() const;

    // One clock tick: a drop of what the stopcock lets through, from the burette into the
    // receiver, and a new point. True when something was poured (repaint the bench).
    bool TitrationStep();

    // capacity − liquid volume of the burette, "%.2f" (a full burette reads 0.00).
    void UpdateReading();

signals:
    // Escape, the close box: the owner closes the window.
    void closeRequested();
    // "Ver grafica".
    void graphRequested(CRecipiente* burette);
    // A drop fell or the curve was cleared: the graph must repaint.
    void pointsChanged();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnClearGraph();

    const PracticeTables& tables_;
    CRecipiente* burette_;
    CRecipiente* receiver_;
    CLlaveBureta* stopcock_ = nullptr;
    QLineEdit* reading_ = nullptr;
    QPushButton* showGraph_ = nullptr;
    QPushButton* clearGraph_ = nullptr;
};

} // namespace korvo

#pragma once
// The small modal dialogs through which material goes into a vessel or a question about a
// piece is answered: water, reagent, indicator, a volume to pour and the exit side of a
// glass tube. Each only collects values; MaterialCommands.h applies them to a vessel.
//
// Numeric fields are read when OK is pressed; text that is not a number is refused with
// the standard message and the dialog stays open with the field focused. Escape, Cancel
// and the close box leave the results at their initial values.

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace korvo {

class CEditNumerico;
class PracticeTables;

// A material dialog: it opens over the middle of the main window.
class CDialogoMaterial : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent* event) override;
};

// "Adicionar Agua": add an amount of water, or make the vessel up to a volume.
class CAguaDlg : public CDialogoMaterial {
    Q_OBJECT
public:
    // currentVolume: what the vessel holds now (mL); capacity: its capacity (mL).
    CAguaDlg(double currentVolume, double capacity, QWidget* parent = nullptr);

    // 0 add, 1 make up.
    int Mode() const { return mode_; }
    // The water to add (mL), after OK.
    double Result() const { return result_; }

    void accept() override;

private:
    void SetMode(int mode);

    double current_;
    double capacity_;
    int mode_ = 0;
    double result_ = 0;
    QRadioButton* addRadio_;
    QRadioButton* makeUpRadio_;
    CEditNumerico* addEdit_;
    CEditNumerico* makeUpEdit_;
};

// "Adicionar reactivo": one of the practice's reagents and an amount (mL of a liquid
// reagent, g of a solid one).
class CReactivoDlg : public CDialogoMaterial {
    Q_OBJECT
public:
    CReactivoDlg(const PracticeTables& tables, QWidget* parent = nullptr);

    // Position in the reagent table (the first of that name), after OK; -1 before.
    int Reagent() const { return reagent_; }
    double Amount() const { return amount_; }

    void accept() override;

private:
    void SelectionChanged();
    int SelectedPosition() const;

    const PracticeTables& tables_;
    int reagent_ = -1;
    double amount_ = 0;
    QListWidget* list_;
    CEditNumerico* amountEdit_;
    QLabel* unit_;
    QPushButton* ok_;
};

// "Adicionar indicador": one of the practice's indicators and a number of drops (1-10).
class CIndicadorDlg : public CDialogoMaterial {
    Q_OBJECT
public:
    CIndicadorDlg(const PracticeTables& tables, QWidget* parent = nullptr);

    // Position in the indicator table (the first of that name), after OK; -1 before.
    int Indicator() const { return indicator_; }
    int Drops() const { return drops_; }

    void accept() override;

private:
    const PracticeTables& tables_;
    int indicator_ = -1;
    int drops_ = 1;
    QListWidget* list_;
    CEditNumerico* dropsEdit_;
    QPushButton* ok_;
};

// A volume to pour, in mL; the arrows go from 1 to the maximum.
class CVolumenDlg : public QDialog {
    Q_OBJECT
public:
    explicit CVolumenDlg(double maximum, QWidget* parent = nullptr);

    double Volume() const { return volume_; }

    void accept() override;

private:
    double volume_ = 1.0;
    CEditNumerico* edit_;
};

// The exit side of a glass tube: 0 right, 1 left. Only OK; Escape answers right.
class CSalidaDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSalidaDlg(QWidget* parent = nullptr);

    int Side() const { return side_; }

    void accept() override;

private:
    int side_ = 0;
    QRadioButton* left_;
};

} // namespace korvo

#pragma once
// CPreferenciasDlg: "Preferencias", the settings a user may change. One row per setting in
// a form (label with its mnemonic, then the field); each row brings the code that stores
// its value, run in the order of the rows when the user accepts with "Aceptar". Escape or
// "Cancelar" stores nothing.

#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QSpinBox;

namespace korvo {

class CPreferenciasDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPreferenciasDlg(QWidget* parent = nullptr);

    // Adds a row: `label` (with "&" before its mnemonic) for `field`, which the dialog
    // then owns; `apply` stores the field's value when the dialog is accepted.
    void AddRow(const QString& label, QWidget* field, std::function<void()> apply);

    // The autosave period, seconds (the first row).
    QSpinBox* AutosaveField() const { return autosave_; }
    // "Idioma": the language stored for the next start ("" for the system's).
    QComboBox* LanguageField() const { return language_; }
    QDialogButtonBox* Buttons() const { return buttons_; }

    // Runs every row's apply step (what "Aceptar" does before closing).
    void Apply();

signals:
    // The settings were stored: whoever uses one reads it again.
    void applied();

private:
    QFormLayout* form_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QSpinBox* autosave_ = nullptr;
    QComboBox* language_ = nullptr;
    std::vector<std::function<void()>> apply_;
};

} // namespace korvo

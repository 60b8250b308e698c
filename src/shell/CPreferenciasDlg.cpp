/*
 * Builds a settings dialog whose rows pair an edit field with a callback that stores its value.
 * The constructor fills the fields from the stored settings and AddRow queues the callbacks in
 * apply_. Nothing is written while the user edits: accepting runs the queue through Apply and then
 * closes, while cancelling only closes.
 */
#include "shell/CPreferenciasDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/Language.h"
#include "shell/Recovery.h"

namespace korvo {

namespace {

// An hour between two autosaves is the most a bench may go unprotected.
constexpr int kMaxAutosaveSeconds = 3600;

} // namespace

CPreferenciasDlg::CPreferenciasDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CPreferenciasDlg"));
    setWindowTitle(tr("Preferencias"));

    auto* layout = new QVBoxLayout(this);
    form_ = new QFormLayout;
    form_->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    layout->addLayout(form_);
    layout->addStretch(1);
    // Must exist before the first AddRow call, which links its field to the buttons in the tab
    // order.
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setText(tr("Aceptar"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
        Apply();
        accept();
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    autosave_ = new QSpinBox;
    autosave_->setObjectName(QStringLiteral("autoguardado"));
    // The range comes before the value: a spin box starts with 0 to 99, so a stored 300 set first
    // would be cut to 99.
    autosave_->setRange(1, kMaxAutosaveSeconds);
    autosave_->setSuffix(tr(" s"));
    autosave_->setValue(CRecovery::IntervalSetting());
    autosave_->setToolTip(tr("Cada cuántos segundos se guarda una copia de la mesa de trabajo modificada, "
                             "que se ofrece al volver a abrir Korvo si se cerró sin guardar"));
    AddRow(tr("&Autoguardado cada:"), autosave_, [this] { CRecovery::SetIntervalSetting(autosave_->value()); });

    // The language of the menus and windows: the windows write their texts as they are
    // made, so the choice takes effect the next time the laboratory starts.
    language_ = new QComboBox;
    language_->setObjectName(QStringLiteral("idioma"));
    language_->addItem(tr("El del sistema"), QString());
    for (const InterfaceLanguage& language : InterfaceLanguages())
        language_->addItem(language.nativeName, language.code);
    // findData gives -1 for a stored code that is not in the list; max turns that into row 0, the
    // system entry, and accepting then stores that entry's code.
    language_->setCurrentIndex(std::max(0, language_->findData(StoredLanguage())));
    language_->setToolTip(tr("El idioma de los menús y las ventanas; el cambio se aplica la próxima vez que se abre Korvo"));
    AddRow(tr("&Idioma:"), language_, [this] { StoreLanguage(language_->currentData().toString()); });
    auto* note = new QLabel(tr("El idioma elegido se usa desde la próxima vez que se abre Korvo."), this);
    note->setObjectName(QStringLiteral("notaIdioma"));
    note->setWordWrap(true);
    form_->addRow(note);
    autosave_->setFocus();
}

void CPreferenciasDlg::AddRow(const QString& label, QWidget* field, std::function<void()> apply)
{
    auto* caption = new QLabel(label, this);
    caption->setBuddy(field);
    // Screen readers get the label without its mnemonic and colon: "&Idioma:" becomes "Idioma". A
    // name the field already has is kept.
    if (field->accessibleName().isEmpty())
        field->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed());
    form_->addRow(caption, field);
    // The keyboard goes through the rows in their order, then to the buttons.
    QWidget* previous = form_->rowCount() > 1 ? form_->itemAt(form_->rowCount() - 2, QFormLayout::FieldRole)->widget()
                                              : nullptr;
    // The new row is already counted, so with two rows the previous one is at index 2 - 2 = 0; the
    // first row has none.
    if (previous != nullptr)
        setTabOrder(previous, field);
    setTabOrder(field, buttons_);
    apply_.push_back(std::move(apply));
}

void CPreferenciasDlg::Apply()
{
    // Callbacks run in row order; an empty one is skipped, since calling it would throw.
    for (const std::function<void()>& apply : apply_)
        if (apply)
            apply();
    // Emitted after the whole queue has run, so a listener reads the new settings.
    emit applied();
}

} // namespace korvo

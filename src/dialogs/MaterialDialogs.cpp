/*
 * Builds the modal dialogs that ask for water, a reagent, an indicator, a volume to pour or the
 * side of a tube's exit, and checks what was typed before they close. The helpers at the top make
 * the parts the dialogs share: the button row, numeric fields and sorted name lists. In each
 * dialog the constructor lays out the widgets, and pressing "Aceptar" runs accept, which reads the
 * fields, refuses a bad value and returns with the dialog still open, or stores the answer in
 * members and calls QDialog::accept. The caller reads those members afterwards, so they are
 * written only once the checks have passed.
 */
#include "dialogs/MaterialDialogs.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QCollator>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "dialogs/CEditNumerico.h"
#include "dialogs/DialogSupport.h"
#include "model/PracticeTables.h"
#include "model/NumberText.h"

namespace korvo {

namespace {

// Shared by the water, reagent and volume dialogs for a number that parses but is zero or
// negative. The text is looked up at each call, so it follows the translation installed at that
// moment.
QString MensajeMayorQueCero() { return QCoreApplication::translate("MaterialDialogs", "Introduzca un número mayor que cero."); }

// A whole number for the arrows' range: truncated toward zero, kept inside int.
int WholeNumber(double v)
{
    // NaN and infinity have no whole part, and converting them to int is undefined, so they become
    // 0 before any arithmetic.
    if (!std::isfinite(v))
        return 0;
    // Truncating toward zero keeps a positive upper limit within the real one: 150.5 mL of room
    // gives arrows that stop at 150, not 151.
    v = std::trunc(v);
    // The clamp has to come before the cast, because converting a double outside int's range is
    // undefined behaviour.
    v = std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return int(v);
}

// What a field shows for a number: "%g" as the dialogs write their values.
QString ShowNumber(double v) { return QString::number(v, 'g', 15); }

// "Aceptar" and "Cancelar" (or only "Aceptar"); Enter presses "Aceptar", Escape cancels.
QDialogButtonBox* Buttons(QDialog* dialog, bool withCancel, QPushButton** okOut = nullptr)
{
    // The box is a child of the dialog, which deletes it together with its buttons; callers only
    // place it in a layout.
    auto* box = new QDialogButtonBox(Qt::Horizontal, dialog);
    QPushButton* ok = box->addButton(QCoreApplication::translate("MaterialDialogs", "Aceptar"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("aceptar"));
    ok->setDefault(true);
    // QDialog::accept is virtual, so this connection reaches the override of the actual dialog,
    // and its checks run before anything closes.
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    if (withCancel) {
        QPushButton* cancel = box->addButton(QCoreApplication::translate("MaterialDialogs", "Cancelar"), QDialogButtonBox::RejectRole);
        cancel->setObjectName(QStringLiteral("cancelar"));
        // No dialog here overrides reject, so cancelling closes at once without reading the
        // fields, and the result members keep their initial values.
        QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    }
    // The list dialogs ask for this pointer so that they can keep "Aceptar" disabled until a name
    // is selected.
    if (okOut != nullptr)
        *okOut = ok;
    return box;
}

// Makes a numeric field with its range and starting text. The object name has to be Latin-1 text,
// and the parent owns the field.
CEditNumerico* NumberField(QWidget* parent, const char* name, int low, int high, const QString& text)
{
    auto* edit = new CEditNumerico(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetRange(low, high);
    edit->SetText(text);
    return edit;
}

// Names of a table in the list's order: alphabetical as a Spanish reader sorts them,
// equal names in table order.
template <class Item>
QStringList SortedNames(const std::vector<Item>& items)
{
    QStringList names;
    for (const Item& item : items)
        names << QString::fromStdString(item.name);
    // The collator is fixed to Spanish, so the order of the list does not change with the language
    // of the user's system. Case is ignored.
    QCollator collator{QLocale(QLocale::Spanish, QLocale::Spain)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // A stable sort is needed for names that compare equal, such as two differing only in case:
    // they stay in the order of the table.
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return names;
}

// Position of the first item whose name is `name`, or -1.
template <class Item>
int FirstNamed(const std::vector<Item>& items, const QString& name)
{
    // The name goes back to std::string for an exact, case-sensitive comparison, stricter than the
    // one used for sorting. When two items share a name, either row of the list leads to the first
    // of them.
    const std::string wanted = name.toStdString();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == wanted)
            return int(i);
    return -1;
}

// Makes the single-selection list used for reagents and indicators. Its rows follow the sorted
// names, so a row number is not a position in the table; the dialogs go back to the table through
// FirstNamed.
QListWidget* NameList(QWidget* parent, const QStringList& names)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("lista"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The names have to be in the list before its width is set below, since sizeHintForColumn
    // measures the items present.
    list->addItems(names);
    // Wide enough for the longest name.
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                          list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    return list;
}

} // namespace

// ---- placement

void CDialogoMaterial::showEvent(QShowEvent* event)
{
    // The base class goes first because Qt may place the dialog itself while showing it; centring
    // afterwards has the last word.
    QDialog::showEvent(event);
    CentreOnOwner(this);
}

// ---- water

CAguaDlg::CAguaDlg(double currentVolume, double capacity, QWidget* parent)
    : CDialogoMaterial(parent), current_(currentVolume), capacity_(capacity)
{
    setWindowTitle(QCoreApplication::translate("MaterialDialogs", "Adicionar Agua"));

    addRadio_ = new QRadioButton(QCoreApplication::translate("MaterialDialogs", "&Adicionar:"), this);
    addRadio_->setObjectName(QStringLiteral("adicionar"));
    makeUpRadio_ = new QRadioButton(QCoreApplication::translate("MaterialDialogs", "A&forar a:"), this);
    makeUpRadio_->setObjectName(QStringLiteral("aforar"));
    // The ids given here are the mode numbers: idClicked passes them straight to SetMode, and
    // accept tests them through mode_.
    auto* group = new QButtonGroup(this);
    group->addButton(addRadio_, 0);
    group->addButton(makeUpRadio_, 1);

    // Each field starts at the low end of its arrows' range: a value that Aceptar takes.
    addEdit_ = NumberField(this, "cantidad", 1, WholeNumber(capacity - currentVolume), ShowNumber(1));
    // Adding 1 before truncating gives the first whole number above the current volume: 99.5 mL
    // gives 100 and 100 mL gives 101. The starting text therefore passes the check in accept that
    // the final volume exceeds the current one.
    const int makeUpLow = WholeNumber(currentVolume + 1);
    makeUpEdit_ = NumberField(this, "volumenAforo", makeUpLow, WholeNumber(capacity), ShowNumber(makeUpLow));
    // The radio buttons say what each field is for; a screen reader hears it with the field.
    addEdit_->setAccessibleName(QCoreApplication::translate("MaterialDialogs", "Mililitros de agua a adicionar"));
    makeUpEdit_->setAccessibleName(QCoreApplication::translate("MaterialDialogs", "Volumen final en mililitros"));

    auto* grid = new QGridLayout;
    grid->addWidget(addRadio_, 0, 0);
    grid->addWidget(addEdit_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("ml"), this), 0, 2);
    grid->addWidget(makeUpRadio_, 1, 0);
    grid->addWidget(makeUpEdit_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("ml"), this), 1, 2);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Buttons(this, true));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The signal comes from the user's clicks only, not from setChecked, so the starting mode has
    // to be set by hand below. Both fields must exist by then, since SetMode enables one and
    // disables the other.
    connect(group, &QButtonGroup::idClicked, this, &CAguaDlg::SetMode);
    addRadio_->setChecked(true);
    SetMode(0);

    // Without these calls Tab would follow the order of creation, visiting both radio buttons
    // before either field. Here each button leads to its own field.
    setTabOrder(addRadio_, addEdit_);
    setTabOrder(addEdit_, makeUpRadio_);
    setTabOrder(makeUpRadio_, makeUpEdit_);
}

// Keeps mode_ and the enabled field in step, so accept reads the field the user was able to edit.
void CAguaDlg::SetMode(int mode)
{
    mode_ = mode;
    addEdit_->setEnabled(mode == 0);
    makeUpEdit_->setEnabled(mode == 1);
}

// Whichever mode is chosen, result_ ends up as the water to add, so the caller need not look at
// the mode.
void CAguaDlg::accept()
{
    if (mode_ == 0) {
        const std::optional<double> amount = ReadNumber(addEdit_);
        if (!amount)
            return;
        if (!(*amount > 0)) {
            RefuseField(addEdit_, MensajeMayorQueCero());
            return;
        }
        result_ = *amount;
    } else {
        const std::optional<double> volume = ReadNumber(makeUpEdit_);
        if (!volume)
            return;
        // Making up to what the vessel already holds would take water out.
        if (!(*volume > current_)) {
            RefuseField(makeUpEdit_,
                        QCoreApplication::translate("MaterialDialogs", "El volumen de aforo debe ser mayor que el volumen actual (%1 ml).")
                            .arg(QString::fromStdString(FormatNumberForReading("%.2f", current_))));
            return;
        }
        // Turns the final volume into an amount to add: with 100 mL in the vessel, making up to
        // 250 gives 150.
        result_ = *volume - current_;
    }
    QDialog::accept();
}

// ---- reagent

CReactivoDlg::CReactivoDlg(const PracticeTables& tables, QWidget* parent)
    : CDialogoMaterial(parent), tables_(tables)
{
    setWindowTitle(QCoreApplication::translate("MaterialDialogs", "Adicionar reactivo"));

    list_ = NameList(this, SortedNames(tables.reagents));
    list_->setAccessibleName(QCoreApplication::translate("MaterialDialogs", "Reactivos disponibles"));
    auto* listLabel = new QLabel(QCoreApplication::translate("MaterialDialogs", "&Reactivos disponibles:"), this);
    listLabel->setBuddy(list_);

    // The range 1 to 1000 serves the arrows; accept asks only for a number above zero, so that an
    // amount such as 0.5 can be given.
    amountEdit_ = NumberField(this, "cantidad", 1, 1000, ShowNumber(1));
    auto* amountLabel = new QLabel(QCoreApplication::translate("MaterialDialogs", "&Cantidad:"), this);
    amountLabel->setBuddy(amountEdit_);
    unit_ = new QLabel(this);
    unit_->setObjectName(QStringLiteral("unidad"));
    // Room for the longer of the two units, so the dialog does not change size.
    unit_->setMinimumWidth(std::max(unit_->fontMetrics().horizontalAdvance(QCoreApplication::translate("MaterialDialogs", "mililitros")),
                                    unit_->fontMetrics().horizontalAdvance(QCoreApplication::translate("MaterialDialogs", "gramos"))) +
                           4);

    auto* amountRow = new QHBoxLayout;
    amountRow->addWidget(amountLabel);
    amountRow->addWidget(amountEdit_, 1);
    amountRow->addWidget(unit_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addWidget(list_, 1);
    layout->addLayout(amountRow);
    layout->addWidget(Buttons(this, true, &ok_));

    // Nothing is selected when the dialog opens, so "Aceptar" waits for SelectionChanged to enable
    // it.
    ok_->setEnabled(false);
    connect(list_, &QListWidget::itemSelectionChanged, this, &CReactivoDlg::SelectionChanged);
    // A double click does not accept, since the amount is still to be given; it moves the focus to
    // that field.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { amountEdit_->setFocus(); });
}

// Finds the table position by the text of the selected row, because the list is sorted and the
// table is not. Answers -1 when nothing is selected or the name is not found.
int CReactivoDlg::SelectedPosition() const
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty())
        return -1;
    return FirstNamed(tables_.reagents, selected.front()->text());
}

// Runs at each change of selection. The unit follows the reagent's liquid flag, nonzero meaning
// millilitres and zero grams, and is blank while there is no valid selection.
void CReactivoDlg::SelectionChanged()
{
    const int position = SelectedPosition();
    ok_->setEnabled(position >= 0);
    if (position < 0) {
        unit_->clear();
        return;
    }
    unit_->setText(tables_.reagents[size_t(position)].liquid != 0 ? QCoreApplication::translate("MaterialDialogs", "mililitros")
                                                                 : QCoreApplication::translate("MaterialDialogs", "gramos"));
}

// Checks the selection again rather than relying on the disabled button, then the amount. Both
// members are set together at the end, so a refused amount leaves the reagent at -1.
void CReactivoDlg::accept()
{
    const int position = SelectedPosition();
    if (position < 0)
        return;
    const std::optional<double> amount = ReadNumber(amountEdit_);
    if (!amount)
        return;
    if (!(*amount > 0)) {
        RefuseField(amountEdit_, MensajeMayorQueCero());
        return;
    }
    reagent_ = position;
    amount_ = *amount;
    QDialog::accept();
}

// ---- indicator

CIndicadorDlg::CIndicadorDlg(const PracticeTables& tables, QWidget* parent)
    : CDialogoMaterial(parent), tables_(tables)
{
    setWindowTitle(QCoreApplication::translate("MaterialDialogs", "Adicionar indicador"));

    list_ = NameList(this, SortedNames(tables.indicators));
    list_->setAccessibleName(QCoreApplication::translate("MaterialDialogs", "Indicadores disponibles"));
    auto* listLabel = new QLabel(QCoreApplication::translate("MaterialDialogs", "&Indicadores disponibles:"), this);
    listLabel->setBuddy(list_);

    // The starting text comes from drops_, so the field and the member begin with the same value,
    // 1.
    dropsEdit_ = NumberField(this, "gotas", 1, 10, QString::number(drops_));
    auto* dropsLabel = new QLabel(QCoreApplication::translate("MaterialDialogs", "&Cantidad:"), this);
    dropsLabel->setBuddy(dropsEdit_);

    auto* dropsRow = new QHBoxLayout;
    dropsRow->addWidget(dropsLabel);
    dropsRow->addWidget(dropsEdit_, 1);
    dropsRow->addWidget(new QLabel(QCoreApplication::translate("MaterialDialogs", "Gotas"), this));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addWidget(list_, 1);
    layout->addLayout(dropsRow);
    layout->addWidget(Buttons(this, true, &ok_));

    ok_->setEnabled(false);
    // Here a selected row is enough to enable the button; accept looks the name up in the table.
    connect(list_, &QListWidget::itemSelectionChanged, this,
            [this] { ok_->setEnabled(!list_->selectedItems().isEmpty()); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { dropsEdit_->setFocus(); });
}

void CIndicadorDlg::accept()
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty())
        return;
    const int position = FirstNamed(tables_.indicators, selected.front()->text());
    if (position < 0)
        return;
    const std::optional<int> drops = ReadInteger(dropsEdit_);
    if (!drops)
        return;
    // The arrows' range is checked again on the value read: 11 drops brings the message naming 1
    // and 10, and drops_ stays as it was.
    if (*drops < 1 || *drops > 10) {
        RefuseField(dropsEdit_, MensajeEnteroEntre(1, 10));
        return;
    }
    indicator_ = position;
    drops_ = *drops;
    QDialog::accept();
}

// ---- volume

CVolumenDlg::CVolumenDlg(double maximum, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString());
    // A fractional maximum is cut for the arrows: 37.8 mL lets them climb to 37. The field opens
    // with the initial value of volume_.
    edit_ = NumberField(this, "mililitros", 1, WholeNumber(maximum), ShowNumber(volume_));
    auto* label = new QLabel(QCoreApplication::translate("MaterialDialogs", "&Mililitros:"), this);
    label->setBuddy(edit_);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(edit_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(Buttons(this, true));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Fractions are accepted, 0.5 for instance, but zero and negative numbers are refused. Until a
// value passes, volume_ holds its initial 1, so the caller must look at the dialog's outcome to
// tell a cancel from an answer of 1.
void CVolumenDlg::accept()
{
    const std::optional<double> volume = ReadNumber(edit_);
    if (!volume)
        return;
    if (!(*volume > 0)) {
        RefuseField(edit_, MensajeMayorQueCero());
        return;
    }
    volume_ = *volume;
    QDialog::accept();
}

// ---- exit side

CSalidaDlg::CSalidaDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString());
    auto* right = new QRadioButton(QCoreApplication::translate("MaterialDialogs", "Salida a la &derecha"), this);
    right->setObjectName(QStringLiteral("derecha"));
    left_ = new QRadioButton(QCoreApplication::translate("MaterialDialogs", "Salida a la &izquierda"), this);
    left_->setObjectName(QStringLiteral("izquierda"));
    // Both radio buttons have the dialog as parent, which makes them exclusive in Qt without a
    // button group. Right starts checked, matching the initial side_.
    right->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(right);
    layout->addWidget(left_);
    // With no "Cancelar" there is no reject connection, but Escape still closes the dialog and
    // leaves side_ at 0, the right.
    layout->addWidget(Buttons(this, false));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Only the left button is kept as a member: with two exclusive choices, its being unchecked means
// right.
void CSalidaDlg::accept()
{
    side_ = left_->isChecked() ? 1 : 0;
    QDialog::accept();
}

} // namespace korvo

/*
 * Shows the contents of one vessel and lets its label be edited. The constructor reads the name,
 * volume, temperature and pH once into fixed texts, while FillRows asks the solution for the
 * table's rows at the start and again at each change of the ions box. The label goes back through
 * WriteLabel, called when editing finishes, on closing and when the vessel is about to leave. The
 * vesselGone_ flag shuts that path afterwards, so closing no longer reaches the vessel.
 */
#include "dialogs/CPropiedadesDlg.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/DialogSupport.h"
#include "equipment/CRecipiente.h"
#include "model/PracticeTables.h"
#include "model/NumberText.h"

namespace korvo {

namespace {

// The object name lets a label be found among the dialog's children without a member for it.
QLabel* Text(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

CPropiedadesDlg::CPropiedadesDlg(CRecipiente& vessel, const PracticeTables& tables, QWidget* parent)
    : QDialog(parent), vessel_(vessel), tables_(tables)
{
    setWindowTitle(QCoreApplication::translate("CPropiedadesDlg", "Propiedades"));

    const CSeno& interior = vessel.solution;
    auto* title = Text(this, "titulo", QString::fromStdString(vessel.GetDisplayName()));
    title->setAlignment(Qt::AlignCenter);
    title->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    label_ = new QLineEdit(QString::fromStdString(vessel.label), this);
    label_->setObjectName(QStringLiteral("rotulo"));
    // Counts QChar units and not bytes; in the UTF-8 text stored in the vessel, two accented
    // letters take four bytes.
    label_->setMaxLength(2);
    label_->setAlignment(Qt::AlignCenter);
    label_->setMaximumWidth(label_->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 16);
    auto* labelCaption = new QLabel(QCoreApplication::translate("CPropiedadesDlg", "&Rotulo:"), this);
    labelCaption->setBuddy(label_);

    const double volume = interior.liquid.volume + interior.solid.volume;
    auto* volumeText = Text(this, "volumen", QCoreApplication::translate("CPropiedadesDlg", "Volumen:%1 ml").arg(QString::fromStdString(FormatNumberForReading("%.2f", volume))));
    auto* temperatureText =
        Text(this, "temperatura", QCoreApplication::translate("CPropiedadesDlg", "Temperatura: %1").arg(QString::fromStdString(FormatNumberForReading("%.2f", interior.temperature))));
    const double pH = interior.liquid.PH(tables, interior.temperature);
    // A negative pH result is taken as no value and shown as dashes.
    auto* pHText = Text(this, "ph", pH >= 0 ? QCoreApplication::translate("CPropiedadesDlg", "pH: %1").arg(QString::fromStdString(FormatNumberForReading("%.2f", pH))) : QStringLiteral("pH:--"));

    table_ = new QTreeWidget(this);
    table_->setObjectName(QStringLiteral("composicion"));
    table_->setAccessibleName(tr("Composición"));
    table_->setRootIsDecorated(false);
    table_->setUniformRowHeights(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAllColumnsShowFocus(true);
    const QStringList headers = {QCoreApplication::translate("CPropiedadesDlg", "Reactivo"), QCoreApplication::translate("CPropiedadesDlg", "Moles"), QCoreApplication::translate("CPropiedadesDlg", "Peso"),
                                 QCoreApplication::translate("CPropiedadesDlg", "Volumen"),  QCoreApplication::translate("CPropiedadesDlg", "Estado"), QCoreApplication::translate("CPropiedadesDlg", "Fase")};
    const int widths[] = {120, 70, 70, 70, 80, 80};
    table_->setHeaderLabels(headers);
    int total = 0;
    for (int i = 0; i < headers.size(); ++i) {
        table_->headerItem()->setTextAlignment(i, Qt::AlignLeft | Qt::AlignVCenter);
        // Never narrower than the heading, whatever the font.
        const int w = std::max(widths[i], table_->fontMetrics().horizontalAdvance(headers[i]) + 24);
        table_->header()->resizeSection(i, w);
        total += w;
    }
    // The sum of the headings' widths is only a first minimum; FillRows raises it once there are
    // contents to measure.
    table_->setMinimumWidth(total + 4);
    auto* tableCaption = new QLabel(QCoreApplication::translate("CPropiedadesDlg", "&Composición:"), this);
    tableCaption->setBuddy(table_);

    ions_ = new QCheckBox(QCoreApplication::translate("CPropiedadesDlg", "&Mostrar Iones"), this);
    ions_->setObjectName(QStringLiteral("iones"));
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ok"));
    // QDialog would otherwise make this its default button and Enter in any field would press it;
    // keyPressEvent gives Enter another meaning here.
    ok_->setAutoDefault(false);
    ok_->setDefault(false);

    auto* labelRow = new QHBoxLayout;
    labelRow->addWidget(labelCaption);
    labelRow->addWidget(label_);
    labelRow->addStretch(1);
    auto* figures = new QHBoxLayout;
    figures->addWidget(volumeText);
    figures->addStretch(1);
    figures->addWidget(temperatureText);
    figures->addStretch(1);
    figures->addWidget(pHText);
    // A vessel whose liquid boiled away says so under its figures.
    QLabel* dryText = nullptr;
    // The flag alone is not enough: a vessel that boiled dry and was filled again has liquid, and
    // gets no such line.
    if (vessel.boiledDry && !(interior.liquid.volume > 0))
        dryText = Text(this, "seco", QCoreApplication::translate("CPropiedadesDlg", "El recipiente se ha quedado seco"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ions_);
    bottom->addStretch(1);
    bottom->addWidget(ok_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(labelRow);
    layout->addLayout(figures);
    if (dryText != nullptr)
        layout->addWidget(dryText);
    layout->addWidget(tableCaption);
    layout->addWidget(table_, 1);
    layout->addLayout(bottom);

    // This order is also the path Enter follows, since keyPressEvent moves with focusNextChild.
    setTabOrder(label_, table_);
    setTabOrder(table_, ions_);
    setTabOrder(ions_, ok_);

    connect(label_, &QLineEdit::editingFinished, this, &CPropiedadesDlg::WriteLabel);
    connect(ions_, &QCheckBox::toggled, this, &CPropiedadesDlg::FillRows);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // Comes last because it reads ions_ and fills table_, which must both exist by now.
    FillRows();
}

// Rebuilds the whole table from the vessel's present solution. PropertyRowCount gives the room to
// reserve, FillPropertyRows writes into it and advances next, and the rows are then cut to the
// number really written.
void CPropiedadesDlg::FillRows()
{
    const bool withIons = ions_->isChecked();
    table_->clear();
    rows_.clear();
    const int count = vessel_.solution.PropertyRowCount(tables_, withIons);
    // The rows must exist before the call below, which fills them in place; a negative count is
    // treated as none.
    rows_.resize(size_t(std::max(count, 0)));
    int next = 0;
    vessel_.solution.FillPropertyRows(tables_, rows_, next, withIons);
    // Without this cut, places that were reserved but not filled would show as blank lines.
    rows_.resize(size_t(std::max(next, 0)));
    for (const PropertyRow& row : rows_) {
        auto* item = new QTreeWidgetItem(table_);
        item->setText(0, QString::fromStdString(row.substance));
        item->setText(1, QString::fromStdString(row.moles));
        item->setText(2, QString::fromStdString(row.mass));
        item->setText(3, QString::fromStdString(row.volume));
        item->setText(4, QString::fromStdString(row.state));
        item->setText(5, QString::fromStdString(row.phase));
    }
    // Every figure and word shown whole, at any text size: a column grows to its contents
    // and the table asks for room for all of them.
    int total = 0;
    for (int i = 0; i < table_->columnCount(); ++i) {
        // Starting from the present width means that a column can grow but never shrink, so
        // switching the ions off does not make the table jump. The cast is needed because
        // QTreeView makes sizeHintForColumn protected, while its base class has it public.
        const int w = std::max(table_->header()->sectionSize(i), static_cast<QAbstractItemView*>(table_)->sizeHintForColumn(i) + 8);
        table_->header()->resizeSection(i, w);
        total += w;
    }
    // Adds both frame edges and a vertical scroll bar to the columns, so that the bar's appearance
    // does not hide the last one. The minimum never goes down.
    table_->setMinimumWidth(std::max(table_->minimumWidth(),
                                     total + 2 * table_->frameWidth() +
                                         table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
}

// The order matters: the label is saved while the vessel is still there, then the flag is set, and
// only then does the dialog close. reject leads to done, which calls WriteLabel again, and the
// flag makes that call do nothing. A second call returns at once.
void CPropiedadesDlg::LetGoOfVessel()
{
    if (vesselGone_)
        return;
    WriteLabel();
    vesselGone_ = true;
    reject();
}

// May run several times for one edit, on loss of focus and again in done. The comparison makes the
// repeats harmless, and labelChanged_ is set only by a real difference and never cleared, even if
// the old text is typed back.
void CPropiedadesDlg::WriteLabel()
{
    if (vesselGone_)
        return;
    const std::string text = label_->text().toStdString();
    if (text != vessel_.label) {
        vessel_.label = text;
        labelChanged_ = true;
    }
}

void CPropiedadesDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Done at showing and not in the constructor, because the centring needs the size the layout
    // has given the window.
    CentreOnOwner(this);
}

void CPropiedadesDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter presses the focused button; anywhere else it moves to the next field.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        else
            focusNextChild();
        event->accept();
        return;
    }
    // Leaves the remaining keys to QDialog, among them Escape, which closes through reject.
    QDialog::keyPressEvent(event);
}

// accept and reject both end here, so a label still being edited is saved whichever way the dialog
// closes.
void CPropiedadesDlg::done(int result)
{
    WriteLabel();
    QDialog::done(result);
}

} // namespace korvo

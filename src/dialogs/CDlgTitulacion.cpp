/*
 * Moves liquid from a burette to a receiver one drop at a time and shows the volume delivered so
 * far. Each TitrationStep() asks the stopcock for a drop size, has PourDrop carry it out on the
 * two vessels, then announces the change and refreshes the reading. The window keeps no volume of
 * its own: the reading is worked out from the burette each time. Closing is only requested by
 * signal, so the window stays up until its owner acts.
 */
#include "dialogs/CDlgTitulacion.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/CLlaveBureta.h"
#include "dialogs/TitrationData.h"
#include "equipment/CRecipiente.h"
#include "model/NumberText.h"

namespace korvo {

CDlgTitulacion::CDlgTitulacion(const PracticeTables& tables, CRecipiente* burette, CRecipiente* receiver,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      tables_(tables), burette_(burette), receiver_(receiver)
{
    setWindowTitle(QCoreApplication::translate("CDlgTitulacion", "Titulación"));
    setModal(false);
    setObjectName(QStringLiteral("CDlgTitulacion"));

    // A new window always starts with its stopcock closed.
    stopcock_ = new CLlaveBureta(this);
    stopcock_->setObjectName(QStringLiteral("stopcock"));

    auto* readingLabel = new QLabel(QCoreApplication::translate("CDlgTitulacion", "&Lectura:"), this);
    reading_ = new QLineEdit(this);
    reading_->setObjectName(QStringLiteral("reading"));
    reading_->setReadOnly(true);
    reading_->setAlignment(Qt::AlignCenter);
    // Sized from the current font for eight characters, plus 12 pixels for the frame and margins.
    reading_->setMinimumWidth(reading_->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 12);
    readingLabel->setBuddy(reading_);
    auto* unit = new QLabel(QStringLiteral("ml."), this);

    showGraph_ = new QPushButton(QCoreApplication::translate("CDlgTitulacion", "&Ver grafica"), this);
    showGraph_->setObjectName(QStringLiteral("showGraph"));
    clearGraph_ = new QPushButton(QCoreApplication::translate("CDlgTitulacion", "&Inicializar grafica"), this);
    clearGraph_->setObjectName(QStringLiteral("clearGraph"));
    // Enter does nothing.
    for (QPushButton* b : {showGraph_, clearGraph_}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // click one of them.
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* readingRow = new QHBoxLayout;
    readingRow->addWidget(readingLabel);
    readingRow->addWidget(reading_, 1);
    readingRow->addWidget(unit);

    auto* right = new QVBoxLayout;
    right->addLayout(readingRow);
    right->addStretch(1);
    right->addWidget(showGraph_);
    right->addWidget(clearGraph_);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    // Ties the window to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(stopcock_, 0, Qt::AlignTop | Qt::AlignLeft);
    layout->addSpacing(10);
    layout->addLayout(right);

    setTabOrder(stopcock_, reading_);
    setTabOrder(reading_, showGraph_);
    setTabOrder(showGraph_, clearGraph_);

    connect(showGraph_, &QPushButton::clicked, this, [this] {
        if (burette_ != nullptr)
            emit graphRequested(burette_);
    });
    connect(clearGraph_, &QPushButton::clicked, this, &CDlgTitulacion::OnClearGraph);

    UpdateReading();
    stopcock_->setFocus();
}

CDlgTitulacion::~CDlgTitulacion() = default;

QString CDlgTitulacion::Reading() const { return reading_->text(); }

// A burette of capacity 50 that still holds 37.5 has delivered 12.5. Without a burette the field
// keeps its text.
void CDlgTitulacion::UpdateReading()
{
    if (burette_ == nullptr)
        return;
    reading_->setText(QString::fromStdString(FormatNumberForReading("%.2f", burette_->capacity - burette_->solution.liquid.volume)));
}

// The cheap refusals come first: a missing vessel, an empty burette, a closed stopcock (drop of
// 0). Writing the volume test as !(volume > 0) also turns away a NaN. When PourDrop fails, no
// signal goes out and the reading stays.
bool CDlgTitulacion::TitrationStep()
{
    if (burette_ == nullptr || receiver_ == nullptr || !(burette_->solution.liquid.volume > 0))
        return false;
    const double drop = stopcock_->DropVolume();
    if (drop == 0)
        return false;
    if (!PourDrop(tables_, *burette_, *receiver_, drop))
        return false;
    // Emitted before the reading is refreshed, so a directly connected slot that calls Reading()
    // still gets the previous text.
    emit pointsChanged();
    UpdateReading();
    return true;
}

// Drops the recorded points and blanks the field, but leaves the liquid alone. The next drop
// therefore shows the running total again: after 12.5 delivered and a clear, a drop of 0.5 reads
// 13, not 0.5.
void CDlgTitulacion::OnClearGraph()
{
    if (burette_ != nullptr)
        burette_->ClearTitrationPoints();
    reading_->clear();
    emit pointsChanged();
}

// Does not call QDialog::reject(), which would hide the window before the owner has dealt with it.
void CDlgTitulacion::reject() { emit closeRequested(); }

void CDlgTitulacion::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps Qt from closing the window. The base handler is left out because it
    // calls reject(), which would send closeRequested a second time.
    event->ignore();
    emit closeRequested();
}

} // namespace korvo

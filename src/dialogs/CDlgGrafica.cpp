/*
 * Shows one burette's titration points and lets the user rescale, save and copy the plot. The
 * constructor hands the plot a pointer to the burette's own points, so RefreshPlot only asks for a
 * repaint when they change. Slider moves go through ApplyScale to the plot's volume range; saving
 * runs from SaveData through SaveDataAs to the path chooser and then the writer. The static
 * helpers hold no window state, which lets CDlgLecturas share them. Closing only emits
 * closeRequested, and the owner does the rest.
 */
#include "dialogs/CDlgGrafica.h"

#include <QCoreApplication>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>

#include "dialogs/CGraficaTitulacion.h"
#include "equipment/CRecipiente.h"
#include "platform/MessageBox.h"

namespace korvo {

namespace {

// The filter text is also the key by which AskSavePath recognises the user's choice, so the tab
// and comma texts must stay different in each translation.
QString TabFilter() { return QCoreApplication::translate("CDlgGrafica", "Texto separado por tabulaciones (*.txt)"); }
QString CommaFilter() { return QCoreApplication::translate("CDlgGrafica", "Valores separados por comas (*.csv)"); }

} // namespace

CDlgGrafica::CDlgGrafica(CRecipiente* burette, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      burette_(burette)
{
    setWindowTitle(QCoreApplication::translate("CDlgGrafica", "Grafica de titulación"));
    setObjectName(QStringLiteral("CDlgGrafica"));
    setModal(false);
    setSizeGripEnabled(true);

    // The plot in a sunken black frame, 2 pixels in from its edges.
    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("frame"));
    frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame_->setLineWidth(1);
    frame_->setMidLineWidth(0);
    // Works on a copy of the palette, so the black edges take effect only with the setPalette call
    // below.
    QPalette pal = frame_->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Dark, Qt::black);
    frame_->setPalette(pal);
    plot_ = new CGraficaTitulacion(frame_);
    auto* frameLayout = new QVBoxLayout(frame_);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    frameLayout->addWidget(plot_);

    scaleLabel_ = new QLabel(QCoreApplication::translate("CDlgGrafica", "&Escala eje X:"), this);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("scale"));
    slider_->setMinimumWidth(120);
    scaleLabel_->setBuddy(slider_);
    std::tie(save_, copy_) = MakeDataButtons(this);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(scaleLabel_);
    bottom->addWidget(slider_, 1);
    bottom->addSpacing(12);
    bottom->addWidget(save_);
    bottom->addWidget(copy_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(frame_, 1);
    layout->addLayout(bottom);

    setTabOrder(plot_, slider_);
    setTabOrder(slider_, save_);
    setTabOrder(save_, copy_);

    // A new window shows the whole burette.
    const double capacity = burette_ != nullptr ? burette_->capacity : 50.0;
    // Without a burette the plot gets a null pointer and the axis falls back to a capacity of 50.
    plot_->SetPoints(burette_ != nullptr ? &burette_->titrationPoints : nullptr);
    plot_->SetVolumeRange(capacity);
    // The slider counts whole units: a capacity of 25.5 gives 1 to 25, and one below 1 still gives
    // the valid range 1 to 1. Range and value are set before the signals are connected, so the
    // plot keeps the exact 25.5 until the slider is first moved.
    slider_->setRange(1, std::max(1, static_cast<int>(capacity)));
    slider_->setValue(std::max(1, static_cast<int>(capacity)));
    slider_->setPageStep(5);
    // A drag rescales the plot once, on release; the valueChanged handler below skips the values
    // passed on the way.
    connect(slider_, &QSlider::sliderReleased, this, &CDlgGrafica::ApplyScale);
    // The keyboard moves the slider without pressing it.
    connect(slider_, &QSlider::valueChanged, this, [this] {
        if (!slider_->isSliderDown())
            ApplyScale();
    });
    connect(save_, &QPushButton::clicked, this, &CDlgGrafica::SaveData);
    connect(copy_, &QPushButton::clicked, this, &CDlgGrafica::CopyGraph);

    // Only a default: a caller may put another chooser here before SaveData runs.
    chooseSavePath = &CDlgGrafica::AskSavePath;
    resize(520, 420);
}

CDlgGrafica::~CDlgGrafica() = default;

void CDlgGrafica::ApplyScale() { plot_->SetVolumeRange(slider_->value()); }

void CDlgGrafica::RefreshPlot() { plot_->Refresh(); }

std::optional<CDlgGrafica::SaveChoice> CDlgGrafica::AskSavePath(QWidget* parent)
{
    QFileDialog dialog(parent, QCoreApplication::translate("CDlgGrafica", "Guardar datos"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({TabFilter(), CommaFilter()});
    dialog.selectNameFilter(TabFilter());
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // The dialog holds a single default suffix, so it has to follow the filter; otherwise a name
    // typed without extension under the comma filter would be saved as .txt.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == CommaFilter() ? QStringLiteral("csv") : QStringLiteral("txt"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    SaveChoice choice;
    choice.path = dialog.selectedFiles().front();
    // The filter decides the separator, not the extension: "datos.csv" typed under the tab filter
    // is written with tabs.
    choice.separator = dialog.selectedNameFilter() == CommaFilter() ? DataSeparator::Comma : DataSeparator::Tab;
    return choice;
}

std::pair<QPushButton*, QPushButton*> CDlgGrafica::MakeDataButtons(QWidget* parent)
{
    auto* save = new QPushButton(QCoreApplication::translate("CDlgGrafica", "&Guardar datos"), parent);
    save->setObjectName(QStringLiteral("save"));
    auto* copy = new QPushButton(QCoreApplication::translate("CDlgGrafica", "&Copiar gráfica"), parent);
    copy->setObjectName(QStringLiteral("copy"));
    // Buttons inside a QDialog are auto-default unless told otherwise, and Return pressed
    // elsewhere in the window would click one of them.
    for (QPushButton* b : {save, copy}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    return {save, copy};
}

void CDlgGrafica::SaveDataAs(QWidget* parent, const ChooseSavePath& choose, bool empty,
                             const std::function<std::string(DataSeparator, char)>& text)
{
    if (empty) {
        MessageBox(QCoreApplication::translate("CDlgGrafica", "No hay datos que guardar"), QString(), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    // An unset chooser counts as a cancelled dialog: nothing is written and nothing is reported.
    const std::optional<SaveChoice> choice = choose ? choose(parent) : std::nullopt;
    if (!choice || choice->path.isEmpty())
        return;
    std::optional<QString> error;
    {
        // The inner block ends the wait cursor before the error box opens. The text is built only
        // here, after a path is known, so a cancelled save never calls `text`.
        CWaitCursor wait;
        error = SaveDataText(choice->path, text(choice->separator, SystemDecimalSeparator()));
    }
    // A value in `error` is the message to show; a successful save says nothing.
    if (error)
        MessageBox(*error, QString(), MsgButtons::Ok, MsgIcon::Error);
}

void CDlgGrafica::CopyToClipboard(const QImage& picture)
{
    QApplication::clipboard()->setImage(picture);
    MessageBox(QCoreApplication::translate("CDlgGrafica", "Copiado al portapapeles"), QString(), MsgButtons::Ok, MsgIcon::Information);
}

void CDlgGrafica::SaveData()
{
    // A missing burette counts as no data. SaveDataAs then returns before calling the lambda,
    // which dereferences burette_.
    const bool empty = burette_ == nullptr || burette_->titrationPoints.empty();
    SaveDataAs(this, chooseSavePath, empty, [this](DataSeparator separator, char decimal) {
        return TitrationDataText(burette_->titrationPoints, separator, decimal);
    });
}

// Grabs the plot widget as it stands, so the picture has its present size and the volume range
// chosen with the slider.
void CDlgGrafica::CopyGraph() { CopyToClipboard(plot_->grab().toImage()); }

// QDialog's own reject is not called, since it would hide the window; it stays open until the
// owner acts on the signal.
void CDlgGrafica::reject() { emit closeRequested(); }

void CDlgGrafica::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps Qt from closing the window itself.
    event->ignore();
    emit closeRequested();
}

} // namespace korvo

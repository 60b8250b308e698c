/*
 * Shows a fixed-size about box over a background picture, with a button that accepts it and a
 * link. The constructor picks the picture or a plain fill, sizes the window from it and then
 * places the controls; paintEvent draws the background and the notice lines over it. The link's
 * caption, tooltip and action all follow from the web address read once at construction: with an
 * address it opens the page, without one it closes the box and calls the help callback.
 */
#include "shell/about/CAboutDlg.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QUrl>

#include "controls/CBotonImagen.h"
#include "platform/CBitmap.h"
#include "platform/CDC.h"
#include "shell/about/CHyperlink.h"

namespace korvo {

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 450;
const QColor kFallbackBackground(24, 32, 56);

QString Setting(const char* key)
{
    // The names are given explicitly, so these settings do not depend on the application's own
    // QSettings defaults. Trimming makes a value of only spaces count as unset.
    QSettings settings(QStringLiteral("DANTOR Soft"), QStringLiteral("Korvo"));
    return settings.value(QString::fromLatin1(key)).toString().trimmed();
}

} // namespace

QString MakerWebAddress() { return Setting("web"); }

QString MakerSupportAddress() { return Setting("soporte"); }

CAboutDlg::CAboutDlg(std::function<void()> showHelpContents, QWidget* parent)
    : QDialog(parent), showHelpContents_(std::move(showHelpContents)), web_(MakerWebAddress())
{
    setWindowTitle(QString());

    CBitmap picture;
    if (picture.LoadBitmap(kAboutPicture)) {
        background_ = picture.Image();
        pictureHasNotice_ = true;
        CBitmap fine;
        if (fine.LoadBitmap(kAboutPicture, 2, picture))
            fineBackground_ = fine.Image();
    } else {
        background_ = QImage(kWidth, kHeight, QImage::Format_RGB32);
        background_.fill(kFallbackBackground);
    }
    // The size has to be set before the button is placed, because its position is computed from
    // width().
    setFixedSize(background_.size());

    ok_ = new CBotonBisel(QCoreApplication::translate("CAboutDlg", "Aceptar"), this);
    ok_->SetBitmaps(kAboutButtonPicture, MakeColour(255, 255, 255));
    ok_->setDefault(true);
    ok_->resize(ok_->sizeHint().expandedTo(QSize(75, 23)));
    // In a 600 wide box with a 75 wide button, x is 600 - 10 - 75 = 515.
    ok_->move(width() - 10 - ok_->width(), 10);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    const QString caption = web_.isEmpty() ? QCoreApplication::translate("CAboutDlg", "Ayuda de Korvo") : web_;
    // A QRect built from two points includes both corners, so (1, 1) is taken off the second: x
    // runs from 140 to 289 and y from 16 to 59, an area of 150 × 44.
    link_ = new CHyperlink(caption, QRect(QPoint(140, 16), QPoint(290, 60) - QPoint(1, 1)), this, kAboutLinkId);
    link_->setToolTip(web_.isEmpty()
                          ? QCoreApplication::translate("CAboutDlg", "No hay una dirección web configurada: abre el contenido de la ayuda")
                          : QCoreApplication::translate("CAboutDlg", "Abre %1").arg(web_));
    connect(link_, &CHyperlink::Pulsado, this, &CAboutDlg::OpenLink);

    setTabOrder(ok_, link_);
    ok_->setFocus();

    if (QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

QStringList CAboutDlg::Notice() const
{
    const QString support = MakerSupportAddress();
    // The support line must stay last: paintEvent takes last() when the picture already shows the
    // rest.
    return {
        QCoreApplication::translate("CAboutDlg", "Korvo Vol. 1 - Laboratorio virtual de química"),
        QCoreApplication::translate("CAboutDlg", "Versión %1. © DANTOR Soft. Todos los derechos reservados.")
            .arg(QCoreApplication::applicationVersion().isEmpty() ? QStringLiteral("1.0")
                                                                  : QCoreApplication::applicationVersion()),
        QCoreApplication::translate("CAboutDlg", "Este programa está protegido por las leyes de derechos de autor"),
        QCoreApplication::translate("CAboutDlg", "y por los tratados internacionales. Su reproducción o distribución"),
        QCoreApplication::translate("CAboutDlg", "sin autorización, total o parcial, puede dar lugar a sanciones."),
        support.isEmpty() ? QCoreApplication::translate("CAboutDlg", "Soporte técnico: consulte la ayuda del programa.")
                          : QCoreApplication::translate("CAboutDlg", "Soporte técnico: %1").arg(support),
    };
}

void CAboutDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Between whole scales the picture is resampled, smoothly.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, devicePixelRatioF() > 1.0 && !fineBackground_.isNull() ? fineBackground_ : background_);
    // The notice: six lines at the bottom left, white. The picture carries the legal
    // notice itself; then only the support line, which is a setting, is written here.
    p.setFont(ToQFont(CFont(QStringLiteral("Arial"), 14)));
    p.setPen(Qt::white);
    const QStringList lines = pictureHasNotice_ ? QStringList{Notice().last()} : Notice();
    const int lineHeight = p.fontMetrics().height();
    int y = height() - 16 - lineHeight * int(lines.size());
    for (const QString& line : lines) {
        p.drawText(QRect(20, y, width() - 40, lineHeight), Qt::AlignLeft | Qt::AlignTop, line);
        y += lineHeight;
    }
}

void CAboutDlg::OpenLink()
{
    if (!web_.isEmpty()) {
        QDesktopServices::openUrl(QUrl::fromUserInput(web_));
    } else if (showHelpContents_) {
        // The help is a window of the program: a modal box in front would leave it unusable.
        accept();
        // accept() hides the box but does not destroy it: the one ShowAboutBox makes lives on its
        // stack until exec() returns, so the callback member is still valid here.
        showHelpContents_();
    }
}

void ShowAboutBox(QWidget* parent, std::function<void()> showHelpContents)
{
    CAboutDlg dialog(std::move(showHelpContents), parent);
    dialog.exec();
}

} // namespace korvo

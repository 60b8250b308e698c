/*
 * Draws the pH curve of a titration into an off-screen image, then copies that image to the
 * widget. Render does all the plotting and, when there are points, also records the scale it used;
 * ReadoutAt turns a mouse position back into volume and pH with that scale, so it reads 0 and 0
 * until a curve has been drawn. A mouse move stores the read-out text and repaints only its
 * corner, and paintEvent writes the text over the finished plot.
 */
#include "dialogs/CGraficaTitulacion.h"

#include <cmath>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "model/AmountUnit.h"
#include "platform/CBitmap.h"
#include "platform/CDC.h"
#include "platform/ColourConv.h"
#include "platform/MessageBox.h"
#include "model/NumberText.h"

namespace korvo {

namespace {

const CFont& PlotFont()
{
    static const CFont font(QStringLiteral("Arial"), 12, 400);
    return font;
}

constexpr Colour kBlue = MakeColour(0, 0, 255);
constexpr Colour kRed = MakeColour(255, 0, 0);

} // namespace

CGraficaTitulacion::CGraficaTitulacion(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("plot"));
    setCursor(LoadCursorResource(kCursor));
    // Without tracking, move events would come only while a button is held and the read-out would
    // not follow a bare pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    // Promises Qt that every pixel gets painted; the white fill at the start of Render keeps that
    // promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QCoreApplication::translate("CGraficaTitulacion", "Grafica de titulación"));
}

// Only the pointer is kept, so after changing the list itself the owner must call Refresh.
void CGraficaTitulacion::SetPoints(const std::list<TitrationPoint>* points)
{
    points_ = points;
    Refresh();
}

void CGraficaTitulacion::SetVolumeRange(double range)
{
    volumeRange_ = range;
    Refresh();
}

void CGraficaTitulacion::Refresh()
{
    readout_.clear();
    update();
}

QImage CGraficaTitulacion::Render(int W, int H, double ratio) const
{
    // Rounded up so that a fractional scale still covers the last logical pixel, and at least 1 ×
    // 1 for an empty size.
    CBitmap buffer(int(std::ceil(std::max(W, 1) * ratio)), int(std::ceil(std::max(H, 1) * ratio)), kWhite);
    buffer.SetScale(ratio);
    CDC dc(buffer);
    // 1.
    dc.FillSolidRect(CRect(0, 0, W, H), kWhite);
    dc.SelectFont(PlotFont());
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(kBlue);
    dc.SelectPen(CPen(kBlack));
    // 2. The axes.
    dc.MoveTo(20, 10);
    dc.LineTo(20, H);
    dc.MoveTo(0, H - 30);
    dc.LineTo(W - 10, H - 30);
    // 3. pH: one unit is 2b pixels, pH 0 on the horizontal axis.
    const int b = (H - 50) / 28;
    // With H = 300, b is 250 / 28 = 8 in whole pixels: the long tick of pH 1 is at 300 - 30 - 16 =
    // 254, and the short one at 262 marks pH 0.5.
    for (int k = 0; k <= 13; ++k) {
        const int shortY = H - 30 - (2 * k + 1) * b;
        dc.MoveTo(18, shortY);
        dc.LineTo(22, shortY);
        const int longY = H - 30 - (2 * k + 2) * b;
        dc.MoveTo(16, longY);
        dc.LineTo(24, longY);
        dc.TextOut(5, H - 30 - (2 * k + 3) * b, QString::number(k + 1));
    }
    // 4.
    dc.TextOut(5, 10, QStringLiteral("pH"));
    // 5. Volume: a tick per mL; from 10 on the label's two digits are stacked.
    const int p = volumeRange_ > 0 ? static_cast<int>((W - 40) / volumeRange_) : 0;
    // p is cut to whole pixels: 420 wide and 50 mL give 380 / 50 = 7. A range of zero draws no
    // ticks.
    if (volumeRange_ > 0) {
        for (int j = 1;; ++j) {
            const int x = 20 + j * p;
            dc.MoveTo(x, H - 34);
            dc.LineTo(x, H - 26);
            if (j < 10) {
                dc.TextOut(x, H - 26, QString::number(j));
            } else {
                dc.TextOut(x, H - 26, QString::number(j / 10 % 10));
                dc.TextOut(x, H - 18, QString::number(j % 10));
            }
            // Tested after drawing, so a fractional range ends on the next whole mL: 12.5 gets a
            // tick at 13.
            if (!(j < volumeRange_))
                break;
        }
    }
    // 6.
    dc.TextOut(W - 35, H - 44, QCoreApplication::translate("CGraficaTitulacion", "Vol.(ml)"));
    // 7. The curve, from the origin through the points, oldest first.
    dc.SelectPen(CPen(kRed, 1));
    if (points_ != nullptr && !points_->empty()) {
        pixelsPerMl_ = p;
        pixelsPerPh_ = 2 * b;
        dc.MoveTo(20, H - 30);
        // The list holds the newest point first, hence the reverse walk. With p = 7, b = 8 and H =
        // 300, 10 mL at pH 7 lands on (90, 158).
        for (auto it = points_->rbegin(); it != points_->rend(); ++it) {
            const int x = static_cast<int>(it->volume * p);
            const int y = static_cast<int>(it->pH * 2 * b);
            dc.LineTo(x + 20, H - y - 30);
        }
    }
    return buffer.Image();
}

// Inverts the curve's arithmetic: with 7 pixels per mL and 16 per pH unit, (90, 158) in a window
// 300 high gives 70 / 7 = 10 mL and 112 / 16 = pH 7. Left of or below the axes the figures turn
// negative.
QString CGraficaTitulacion::ReadoutAt(QPoint m) const
{
    const int H = height();
    double vol = 0;
    double pH = 0;
    if (pixelsPerMl_ != 0 && pixelsPerPh_ != 0) {
        vol = (m.x() - 20) / pixelsPerMl_;
        pH = (H - (m.y() + 30)) / pixelsPerPh_;
    }
    return QCoreApplication::translate("CGraficaTitulacion", "Vol=%1, pH=%2")
        .arg(QString::fromStdString(FormatNumberForReading("%.2f", vol)), QString::fromStdString(FormatNumberForReading("%.2f", pH)));
}

void CGraficaTitulacion::paintEvent(QPaintEvent*)
{
    QImage image = Render(width(), height(), devicePixelRatioF());
    if (!readout_.isEmpty()) {
        CDC dc(image);
        // Clears the plot under the text; the strip has the same 150 × 20 size that mouseMoveEvent
        // invalidates.
        dc.FillSolidRect(CRect(width() - 150, 0, width(), 20), kWhite);
        dc.SelectFont(PlotFont());
        dc.SetBkMode(BkMode::Transparent);
        dc.SetTextColor(kBlue);
        dc.TextOut(width() - 150, 0, readout_);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, image);
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CGraficaTitulacion::mouseMoveEvent(QMouseEvent* event)
{
    readout_ = ReadoutAt(event->position().toPoint());
    update(QRect(width() - 150, 0, 150, 20));
}

} // namespace korvo

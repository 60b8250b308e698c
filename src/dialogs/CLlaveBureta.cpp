/*
 * Lets the user turn a stopcock and converts its opening into drops. The mouse and the keyboard
 * both change opening_, which Render uses to place the knob and shape the bore. The owner's clock
 * calls DropVolume, which counts calls against the opening, returns the volume delivered and picks
 * the drop frame for the next painting. Painting changes no state, so the rate of drops depends on
 * the calls to DropVolume and not on repaints.
 */
#include "dialogs/CLlaveBureta.h"

#include <cmath>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "dialogs/TitrationData.h"
#include "model/AmountUnit.h"
#include "platform/CDC.h"
#include "platform/ColourConv.h"
#include "platform/Downscale.h"

namespace korvo {

namespace {

constexpr int kWidth = 72;
constexpr int kHeight = 100;

} // namespace

CLlaveBureta::CLlaveBureta(QWidget* parent) : QWidget(parent)
{
    picture_ = CBitmap::FromResource(kPicture);
    drops_ = CBitmap::FromResource(kDropStrip);
    if (picture_)
        finePicture_.LoadBitmap(kPicture, 2, *picture_);
    if (drops_)
        fineDrops_.LoadBitmap(kDropStrip, 2, *drops_);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QCoreApplication::translate("CLlaveBureta", "Llave de la bureta"));
    setToolTip(QCoreApplication::translate("CLlaveBureta", "Arrastre la manija hacia arriba para abrir la llave (flechas arriba y abajo)"));
}

CLlaveBureta::~CLlaveBureta() = default;

QSize CLlaveBureta::sizeHint() const { return {kWidth, kHeight}; }

// Out-of-range values are clamped, so callers may step past either end; an unchanged value causes
// no repaint.
void CLlaveBureta::SetOpening(int opening)
{
    opening = std::clamp(opening, 0, kMaxOpening);
    if (opening == opening_)
        return;
    opening_ = opening;
    update();
}

// The counter must pass (17 - opening) / 2, in whole numbers: at opening 3 that is 7, so every 8th
// call gives a drop; at 16 and 17 it is 0 and every call does. Closing the valve leaves the
// counter as it was, so the count resumes on reopening.
double CLlaveBureta::DropVolume()
{
    double volume = 0;
    if (opening_ <= 2) {
        dropFrame_ = 0;
    } else if (++dropCounter_ > (kMaxOpening - opening_) / 2) {
        dropCounter_ = 0;
        // Consecutive drops alternate between the two pictures, which makes a steady stream appear
        // to move; a call without a drop goes back to frame 0.
        dropFrame_ = dropFrame_ == 1 ? 2 : 1;
        volume = kDropVolume;
    } else {
        dropFrame_ = 0;
    }
    update(QRect(kDropArea.left, kDropArea.top, kDropArea.Width(), kDropArea.Height()));
    return volume;
}

// A fractional ratio calls Render once more with a whole one, which then takes the direct path
// below.
QImage CLlaveBureta::Render(double ratio) const
{
    // Between whole scales: composed at the next one and averaged down, smooth.
    if (!IsWholeScale(ratio))
        return AveragedImage(Render(ComposingScale(ratio)), ratio,
                             QSize(int(std::ceil(kWidth * ratio)), int(std::ceil(kHeight * ratio))));
    CBitmap buffer(int(std::ceil(kWidth * ratio)), int(std::ceil(kHeight * ratio)), kWhite);
    buffer.SetScale(ratio);
    CDC dc(buffer);
    const bool fine = ratio > 1.0;
    // The 2× picture is used only above scale 1 and when it was loaded; otherwise the plain one
    // serves, and with neither the background stays white.
    const CBitmap* picture = fine && !finePicture_.IsNull() ? &finePicture_ : picture_.get();
    const CBitmap* drops = fine && !fineDrops_.IsNull() ? &fineDrops_ : drops_.get();
    if (picture)
        dc.BitBlt(0, 0, kWidth, kHeight, *picture, 0, 0, RasterOp::SrcCopy);
    // The handle's knob rises as the valve opens.
    dc.SelectPen(CPen(kBlack));
    dc.SelectBrush(CBrush(kBlack));
    dc.Ellipse(CRect(kHandleBase.x, kHandleBase.y - opening_, kHandleBase.x + 6, kHandleBase.y + 6 - opening_));
    // The bore, seen end-on, flattens as the plug turns.
    dc.SelectBrush(CBrush(MakeColour(0, 255, 255)));
    // Up to opening 2 the bore keeps its 13-pixel height and only rises, its top going from 32 to
    // 30. From 3 to 15 the top stays at 30 and the bottom closes in, from 44 to 32. Beyond that a
    // one-pixel slit remains.
    if (opening_ <= 2) {
        dc.Ellipse(CRect(kBore.left, kBore.top - opening_, kBore.right, kBore.bottom - opening_));
    } else if (opening_ <= 15) {
        const CRect r(kBore.left, 30, kBore.right, 47 - opening_);
        dc.Arc(r, CPoint(kBore.left + opening_ / 2, 30), CPoint(kBore.right - opening_ / 2, 30));
        dc.Ellipse(r);
    } else {
        dc.Ellipse(CRect(kBore.left, 30, kBore.right, 31));
    }
    // The strip holds its frames one above the other, 8 pixels each: frame 1 is copied from y = 0,
    // frame 2 from y = 8.
    if (dropFrame_ != 0 && drops)
        dc.BitBlt(kDropArea.left, kDropArea.top, 6, 8, *drops, 0, (dropFrame_ - 1) * 8, RasterOp::SrcCopy);
    return buffer.Image();
}

void CLlaveBureta::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Render(devicePixelRatioF()));
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CLlaveBureta::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    const QPoint p = event->position().toPoint();
    if (kHandleArea.PtInRect(CPoint(p.x(), p.y()))) {
        dragging_ = true;
        lastY_ = p.y();
        // Keeps the moves and the release coming here when the pointer leaves this small control;
        // mouseReleaseEvent gives the mouse back.
        grabMouse();
    }
}

void CLlaveBureta::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    const int y = event->position().toPoint().y();
    // Moving up opens; values outside 1..17 are ignored, so once opened it stays open.
    const int a = opening_ + (lastY_ - y);
    // lastY_ advances only with an accepted move, so a refused one is measured again from the last
    // good position. From opening 5 with lastY_ at 40, a move to 37 gives 8.
    if (a > 0 && a <= kMaxOpening) {
        opening_ = a;
        lastY_ = y;
        update();
    }
}

void CLlaveBureta::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        releaseMouse();
    }
}

void CLlaveBureta::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: SetOpening(opening_ + 1); break;
    // Down stops at 1 once the valve has been opened, as a drag does: 5 becomes 4, 1 stays 1 and 0
    // stays 0. Home and Page Down are the keys that go back to 0.
    case Qt::Key_Down: SetOpening(std::max(opening_ - 1, opening_ > 0 ? 1 : 0)); break;
    case Qt::Key_PageUp:
    case Qt::Key_End: SetOpening(kMaxOpening); break;
    case Qt::Key_PageDown:
    case Qt::Key_Home: SetOpening(0); break;
    // Unhandled keys go to the base class and return before accept, so that a parent can still
    // receive them.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

} // namespace korvo

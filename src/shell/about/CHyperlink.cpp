/*
 * Paints a text label whose colour follows the pointer and emits Pulsado for a left press or an
 * activation key. The pointer handlers all go through SetHover, which keeps the one flag that
 * paintEvent reads.
 */
#include "shell/about/CHyperlink.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/CDC.h"
#include "platform/MessageBox.h"

namespace korvo {

namespace {
QColor ToQColor(Colour c) { return QColor(ColourRed(c), ColourGreen(c), ColourBlue(c)); }
} // namespace

CHyperlink::CHyperlink(const QString& text, const QRect& rect, QWidget* parent, int id)
    : QWidget(parent), text_(text), id_(id)
{
    setGeometry(rect);
    // Without tracking, move events would arrive only while a button is held, and mouseMoveEvent
    // could not set the hover state.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(LoadCursorResource(kCursorLink));
    setAccessibleName(text);
    show();
}

void CHyperlink::SetText(const QString& text)
{
    text_ = text;
    setAccessibleName(text);
    update();
}

void CHyperlink::SetHover(bool hover)
{
    // Moves call this continually; repainting only on a change avoids a redraw for each of them.
    if (hover_ != hover) {
        hover_ = hover;
        update();
    }
}

void CHyperlink::paintEvent(QPaintEvent*)
{
    if (text_.isEmpty())
        return;
    QPainter p(this);
    p.setFont(ToQFont(CFont(QStringLiteral("Arial"), 18)));
    p.setPen(ToQColor(hover_ ? kHoverColour : kNormalColour));
    // Centred on (width / 2, 3), hanging down from there.
    const QRect box(0, 3, width(), height() - 3);
    QRect drawn;
    // drawText reports the rectangle the text really took, and the focus frame is fitted to that
    // instead of to the whole label.
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text_, &drawn);
    if (hasFocus()) {
        QPen pen(ToQColor(hover_ ? kHoverColour : kNormalColour));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        // The clip is one pixel short at the right and bottom because drawRect's outline falls one
        // pixel beyond the rectangle there.
        p.drawRect(drawn.adjusted(-2, -1, 1, 0).intersected(rect().adjusted(0, 0, -1, -1)));
    }
}

void CHyperlink::enterEvent(QEnterEvent*) { SetHover(true); }

void CHyperlink::mouseMoveEvent(QMouseEvent*) { SetHover(true); }

void CHyperlink::leaveEvent(QEvent*) { SetHover(false); }

void CHyperlink::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Pulsado();
}

void CHyperlink::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit Pulsado();
        break;
    // Other keys go to the base class, which leaves them unaccepted so that the parent gets them,
    // such as Escape for a dialog.
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace korvo

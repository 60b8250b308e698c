/*
 * Paints a button from one of four strip rows and turns mouse and key input into the Pulsado
 * signal. Nothing is drawn until Create has taken a strip, and SetFineStrip must follow it, since
 * Create drops the finer strip. The mouse handlers keep pointerOver_ and pressed_ up to date, and
 * CurrentRow picks the row from these and checked_. A click reports checked_ but does not change
 * it; that is left to SetChecked.
 */
#include "controls/CBotonEstados.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/MessageBox.h"

namespace korvo {

CBotonEstados::CBotonEstados(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover, false);
}

CBotonEstados::~CBotonEstados() = default;

bool CBotonEstados::Create(int x, int y, QWidget* parent, int id, int stripId, int cursorId)
{
    CBitmap strip;
    if (!strip.LoadBitmap(stripId))
        return false;
    return Create(x, y, parent, id, strip, cursorId);
}

bool CBotonEstados::Create(int x, int y, QWidget* parent, int id, const CBitmap& strip, int cursorId)
{
    // These limits guarantee a cell of at least one pixel. A strip of 40 × 88 makes a button of 20
    // × 22.
    if (strip.IsNull() || strip.Width() < 2 || strip.Height() < 4)
        return false;
    strip_ = strip;
    fine_ = CBitmap();
    id_ = id;
    w_ = strip.Width() / 2;
    h_ = strip.Height() / 4;
    if (parent != nullptr && parent != parentWidget())
        setParent(parent);
    setCursor(cursorId == kCursorArrow ? QCursor(Qt::ArrowCursor) : LoadCursorResource(cursorId));
    setGeometry(x, y, w_, h_);
    setFixedSize(w_, h_);
    show();
    return true;
}

bool CBotonEstados::SetFineStrip(const CBitmap& fine)
{
    // Cleared first, so a refused strip leaves the button painting from strip_. The remainder
    // tests below make each cell a whole number of pixels.
    fine_ = CBitmap();
    if (!fine.StandsInFor(strip_) || fine.Width() % 2 != 0 || fine.Height() % 4 != 0)
        return false;
    fine_ = fine;
    update();
    return true;
}

void CBotonEstados::SetChecked(bool checked)
{
    if (checked_ != checked) {
        checked_ = checked;
        update();
    }
}

int CBotonEstados::CurrentRow() const
{
    // Later tests win: a checked button shows row 3 even while it is pressed, and a pressed one
    // shows row 1 even under the pointer.
    int row = 0;
    if (pointerOver_)
        row = 2;
    if (pressed_)
        row = 1;
    if (checked_)
        row = 3;
    return row;
}

QSize CBotonEstados::sizeHint() const { return QSize(w_, h_); }

QImage CBotonEstados::Cell(const CBitmap& strip, int row) const
{
    // The picture where the mask is black; what lies under the button where it is white.
    const int w = strip.Width() / 2;
    const int h = strip.Height() / 4;
    QImage cell(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<QRgb*>(cell.scanLine(y));
        const uint32_t* line = strip.ScanLine(row * h + y);
        for (int x = 0; x < w; ++x) {
            const uint32_t picture = line[x];
            // The top byte is dropped so that colour alone decides, and a mask pixel other than
            // pure white leaves the picture opaque. Alpha is thus 0 with black or 255, both valid
            // premultiplied values without scaling.
            const uint32_t mask = line[w + x] & 0xFFFFFFu;
            out[x] = mask == 0xFFFFFFu ? qRgba(0, 0, 0, 0) : (picture | 0xFF000000u);
        }
    }
    return cell;
}

void CBotonEstados::paintEvent(QPaintEvent*)
{
    if (strip_.IsNull())
        return;
    QPainter p(this);
    if (devicePixelRatioF() > 1.0 && !fine_.IsNull()) {
        QImage cell = Cell(fine_, CurrentRow());
        cell.setDevicePixelRatio(fine_.Scale());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, w_, h_), cell);
    } else {
        p.drawImage(0, 0, Cell(strip_, CurrentRow()));
    }
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::WindowText));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        // The outline reaches one pixel beyond the given size, so without the -1 its right and
        // bottom lines would fall outside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CBotonEstados::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    update();
}

void CBotonEstados::mouseReleaseEvent(QMouseEvent* event)
{
    // pressed_ is already false if a move took the pointer outside during the press, so coming
    // back before the release gives no click.
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    update();
    // The press counts only when it ends over the button.
    if (rect().contains(event->position().toPoint()))
        emit Pulsado(id_, checked_);
}

void CBotonEstados::mouseMoveEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->position().toPoint());
    if (inside && !pointerOver_) {
        pointerOver_ = true;
        update();
    } else if (!inside && (pointerOver_ || pressed_)) {
        pointerOver_ = false;
        pressed_ = false;
        update();
    }
}

void CBotonEstados::enterEvent(QEnterEvent*)
{
    if (!pointerOver_) {
        pointerOver_ = true;
        update();
    }
}

void CBotonEstados::leaveEvent(QEvent*)
{
    pointerOver_ = false;
    pressed_ = false;
    update();
}

void CBotonEstados::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A key held down repeats, and only its first press counts as a click.
        if (!event->isAutoRepeat())
            emit Pulsado(id_, checked_);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace korvo

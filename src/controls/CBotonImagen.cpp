/*
 * Paints a push button with up to two see-through pictures, a caption and an edge that appears
 * under the pointer. SetBitmaps prepares the pictures; the mouse, focus, window and enabled-state
 * events change pointerOver_ through TrackPointer and CancelHover; paintEvent reads it to choose
 * the picture and the edge. Everything is composed in a buffer at the screen's scale and then
 * drawn on the widget in one go. CBotonBisel has a background of its own, a bevel drawn by
 * DibujarBisel.
 */
#include "controls/CBotonImagen.h"

#include <QApplication>

#include <cmath>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/Paleta.h"
#include "platform/CDC.h"
#include "platform/ColourConv.h"
#include "platform/Downscale.h"

namespace korvo {

namespace {

constexpr int kPictureGap = 3;

} // namespace

CBotonImagen::CBotonImagen(QWidget* parent) : CBotonImagen(QString(), parent) {}

// Mouse tracking is needed because without it moves arrive only while a button is held, and
// TrackPointer would miss the others. Qt's own hover handling is off, since pointerOver_ takes its
// place.
CBotonImagen::CBotonImagen(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setFlat(true);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
}

CBotonImagen::~CBotonImagen() = default;

// The mask is taken from the untouched source, because once the transparent colour is black it
// can't be told from black in the picture. A null source gives no picture.
std::optional<CBotonImagen::Picture> CBotonImagen::MakePicture(const CBitmap& source, Colour transparent)
{
    if (source.IsNull())
        return std::nullopt;
    Picture p;
    p.mask = source.MaskFromColour(transparent);
    p.image = source;
    p.image.BlackenColour(transparent);
    return p;
}

// When inId does not load, both pictures are dropped and the result is still 0, so 0 does not
// prove that a picture is set. An outId that is 0 or does not load means the in picture serves
// every state.
int CBotonImagen::SetBitmaps(int inId, Colour inTransparent, int outId, Colour outTransparent)
{
    CBitmap in;
    if (!in.LoadBitmap(inId)) {
        in_.reset();
        out_.reset();
        update();
        return 0;
    }
    CBitmap out;
    const bool hasOut = outId != 0 && out.LoadBitmap(outId);
    const int result = SetBitmaps(in, inTransparent, hasOut ? &out : nullptr, outTransparent);
    // The pictures drawn at 2×, for screens above 100 %.
    auto addFine = [](std::optional<Picture>& picture, int id, Colour transparent) {
        // A picture without a fine form keeps its normal one, which paintEvent then uses at any
        // scale. This runs after the other SetBitmaps, which replaces both pictures and would drop
        // fine forms added earlier.
        CBitmap fine;
        if (!picture || !fine.LoadBitmap(id, 2, picture->image))
            return;
        std::optional<Picture> made = MakePicture(fine, transparent);
        picture->fineImage = made->image;
        picture->fineMask = made->mask;
    };
    if (result == 0) {
        addFine(in_, inId, inTransparent);
        if (hasOut)
            addFine(out_, outId, outTransparent);
    }
    return result;
}

// Gives 0 on success and 1 on failure, and keeps both pictures or neither: a null `out` bitmap
// also drops an `in` that was fine. A null pointer for `out` just means there is no second
// picture.
int CBotonImagen::SetBitmaps(const CBitmap& in, Colour inTransparent, const CBitmap* out, Colour outTransparent)
{
    in_.reset();
    out_.reset();
    int result = 0;
    in_ = MakePicture(in, inTransparent);
    if (!in_)
        result = 1;
    if (out != nullptr && result == 0) {
        out_ = MakePicture(*out, outTransparent);
        if (!out_)
            result = 1;
    }
    if (result != 0) {
        in_.reset();
        out_.reset();
    }
    updateGeometry();
    update();
    return result;
}

void CBotonImagen::SetTooltipText(const QString& text, bool activate)
{
    // Empty text leaves the present tooltip as it is; to remove it, pass some text with `activate`
    // false.
    if (text.isEmpty())
        return;
    setToolTip(activate ? text : QString());
}

// A 32 × 32 picture alone asks for 42 × 40. With a caption measuring 50 × 16 the width is 32 + 3 +
// 50 + 16 = 101 and the height stays 40. With neither, the least size of 24 × 24 applies.
QSize CBotonImagen::sizeHint() const
{
    const QString caption = text();
    const QFontMetrics fm(font());
    int w = 0, h = 0;
    if (in_) {
        w = in_->image.Width() + (caption.isEmpty() ? 10 : kPictureGap);
        h = in_->image.Height() + 8;
    }
    if (!caption.isEmpty()) {
        const QSize t = fm.size(Qt::TextShowMnemonic, caption);
        w += t.width() + 16;
        h = std::max(h, t.height() + 12);
    }
    return QSize(std::max(w, 24), std::max(h, 24));
}

void CBotonImagen::DibujarFondo(CDC& dc, const CRect& r)
{
    const QPalette pal = palette();
    // In, focus and out backgrounds are all the button face.
    dc.FillSolidRect(r, PixelToColour(pal.color(QPalette::Active, QPalette::Button).rgb()));
}

void CBotonImagen::DibujarBorde(CDC& dc, const CRect& r)
{
    const QPalette pal = palette();
    const Colour light = PixelToColour(pal.color(QPalette::Active, QPalette::Light).rgb());
    const Colour shadow = PixelToColour(pal.color(QPalette::Active, QPalette::Dark).rgb());
    // Exchanging light and shadow makes the edge look sunken while the button is held down.
    if (isDown())
        dc.Draw3dRect(r, shadow, light);
    else
        dc.Draw3dRect(r, light, shadow);
}

void CBotonImagen::paintEvent(QPaintEvent*)
{
    const bool pressed = isDown();
    const bool disabled = !isEnabled();
    const CRect item(0, 0, width(), height());
    // At the screen's pixel ratio, so that the picture and the caption are sharp; between
    // whole ratios at the next whole one, averaged down at the end.
    const double screenRatio = devicePixelRatioF();
    const double ratio = ComposingScale(screenRatio);
    // Rounding up keeps a fractional last row or column inside the buffer.
    CBitmap buffer(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    buffer.SetScale(ratio);
    {
        CDC dc(buffer);
        dc.SetBkMode(BkMode::Transparent);
        DibujarFondo(dc, item);
        if (pressed || pointerOver_)
            DibujarBorde(dc, item);
    }

    const QString caption = text();
    CRect captionRect = item;
    const Picture* picture = nullptr;
    // The out picture shows only at rest; pressing or pointing brings the in picture.
    if (in_)
        picture = (!pressed && !pointerOver_ && out_) ? &*out_ : &*in_;
    if (picture != nullptr) {
        const int pw = picture->image.Width(), ph = picture->image.Height();
        int x = caption.isEmpty() ? (width() - pw) / 2 : kPictureGap;
        int y = (height() - ph) / 2;
        if (!caption.isEmpty())
            captionRect.left += pw + kPictureGap;
        if (pressed) {
            ++x;
            ++y;
        }
        CDC dc(buffer);
        const bool fine = ratio > 1.0 && !picture->fineImage.IsNull();
        // The mask first blacks out the picture's shape, then the picture is ORed in. Outside the
        // shape a background C0 stays C0 (AND FF, OR 00); inside, a picture value 80 gives 80 (AND
        // 00, OR 80). In the opposite order the mask would wipe out the picture.
        dc.BitBlt(x, y, pw, ph, fine ? picture->fineMask : picture->mask, 0, 0, RasterOp::SrcAnd);
        dc.BitBlt(x, y, pw, ph, fine ? picture->fineImage : picture->image, 0, 0, RasterOp::SrcPaint);
    }

    if (!caption.isEmpty()) {
        if (pressed)
            captionRect = captionRect.Offset(1, 1);
        QPainter p(&buffer.Image());
        QFont f = font();
        if (ratio == 1.0)
            f.setStyleStrategy(QFont::NoAntialias);
        p.setFont(f);
        const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        const QRect box(captionRect.left, captionRect.top, captionRect.Width(), captionRect.Height());
        const QPalette pal = palette();
        // The light copy, one pixel right and down, must come first so that the dark text lies
        // over it and the caption looks engraved.
        if (disabled) {
            p.setPen(pal.color(QPalette::Active, QPalette::Light));
            p.drawText(box.translated(1, 1), flags, caption);
            p.setPen(pal.color(QPalette::Active, QPalette::Dark));
            p.drawText(box, flags, caption);
        } else {
            p.setPen(pal.color(QPalette::Active, QPalette::ButtonText));
            p.drawText(box, flags, caption);
        }
    }

    QPainter painter(this);
    // At a ratio of 1.5 a 75 × 25 button is averaged down to 113 × 38 screen pixels, from 112.5
    // and 37.5 rounded up.
    if (IsWholeScale(screenRatio))
        painter.drawImage(0, 0, buffer.Image());
    else
        painter.drawImage(0, 0, AveragedImage(buffer.Image(), screenRatio,
                                              QSize(int(std::ceil(width() * screenRatio)),
                                                    int(std::ceil(height() * screenRatio)))));
}

void CBotonImagen::TrackPointer(bool underPointer, bool leftHeld)
{
    // A press that began elsewhere and is dragged in does not light the button. Likewise, once a
    // held pointer has left, coming back does not light it until the left button is up.
    if (leftHeld && !pointerOver_)
        return;
    const QWidget* top = window();
    if (underPointer && isEnabled() && top != nullptr && top->isActiveWindow()) {
        if (!pointerOver_) {
            pointerOver_ = true;
            update();
        }
    } else {
        CancelHover();
    }
}

void CBotonImagen::CancelHover()
{
    if (pointerOver_) {
        pointerOver_ = false;
        update();
    }
}

void CBotonImagen::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    TrackPointer(rect().contains(event->position().toPoint()),
                 QApplication::mouseButtons().testFlag(Qt::LeftButton));
}

void CBotonImagen::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    CancelHover();
}

void CBotonImagen::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    // While a button is held Qt keeps sending moves from outside the widget, so the position has
    // to be tested against the rectangle.
    TrackPointer(rect().contains(event->position().toPoint()), event->buttons().testFlag(Qt::LeftButton));
}

void CBotonImagen::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a double click is a click of its own.
    mousePressEvent(event);
}

void CBotonImagen::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    // The pointer may still be over the button; the next move with no left button held lights it
    // again if the window is active.
    CancelHover();
}

bool CBotonImagen::event(QEvent* event)
{
    // Losing the active window need not move the pointer, so no leave event can be counted on to
    // end the hover.
    if (event->type() == QEvent::WindowDeactivate)
        CancelHover();
    return QPushButton::event(event);
}

void CBotonImagen::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled())
            CancelHover();
    } else if (event->type() == QEvent::PaletteChange) {
        update();
    }
}

// The right and bottom edges lie outside r. For 0, 0, 60, 20 the rows from the bottom up are d2 at
// 19, d1 at 18, f at 17, l1 at 16 and l2 at 15; from the top down, d1 at 0, f at 1, l1 at 2 and l2
// at 3. With fewer than 9 rows the upper and lower l2 lines meet or cross.
void DibujarBisel(CDC& dc, const CRect& r, Colour f, Colour l1, Colour l2, Colour l3, Colour d1, Colour d2)
{
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    const CPen old = dc.GetPen();
    // The fill covers all of r, so it must come before the lines; l3 remains wherever none is
    // drawn.
    dc.FillSolidRect(r, l3);

    dc.SelectPen(CPen(l1));
    dc.MoveTo(L + 2, B - 4);
    dc.LineTo(R - 2, B - 4);
    dc.MoveTo(L + 2, T + 2);
    dc.LineTo(R - 2, T + 2);
    dc.SetPixel(L + 1, B - 3, l1);
    dc.SetPixel(L + 1, T + 1, l1);

    dc.SelectPen(CPen(l2));
    dc.Polyline({{L + 2, B - 5}, {R - 3, B - 5}, {R - 3, T + 3}, {L + 1, T + 3}});
    dc.SetPixel(L + 1, B - 4, l2);
    dc.SetPixel(L + 1, T + 2, l2);

    dc.SelectPen(CPen(f));
    dc.Polyline({{L, B - 1}, {L, T}, {L + 2, T}});
    dc.SetPixel(L + 1, B - 2, f);
    dc.MoveTo(L + 2, B - 3);
    dc.LineTo(R - 2, B - 3);
    dc.MoveTo(L + 2, T + 1);
    dc.LineTo(R - 1, T + 1);

    dc.SelectPen(CPen(d1));
    dc.Polyline({{L + 2, B - 2}, {R - 2, B - 2}, {R - 2, T + 1}});
    dc.MoveTo(L + 2, T);
    dc.LineTo(R, T);
    dc.SetPixel(L + 1, B - 1, d1);

    dc.SelectPen(CPen(d2));
    dc.Polyline({{L + 2, B - 1}, {R - 1, B - 1}, {R - 1, T}});
    // Gives the caller back the pen it had selected.
    dc.SelectPen(old);
}

// Keyboard focus counts like the pointer, so the bevel keeps its e colours after the pointer
// leaves for as long as the button has the focus. The d colours are the same in both states.
void CBotonBisel::DibujarFondo(CDC& dc, const CRect& r)
{
    const PaletaBisel& p = Paleta();
    if (PointerOver() || hasFocus())
        DibujarBisel(dc, r, p.e0, p.e1, p.e2, p.e3, p.d1, p.d2);
    else
        DibujarBisel(dc, r, p.n0, p.n1, p.n2, p.n3, p.d1, p.d2);
}

} // namespace korvo

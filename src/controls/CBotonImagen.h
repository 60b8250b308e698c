#pragma once
// CBotonImagen: a flat push button that paints itself: a picture with a transparency
// colour, an optional caption beside it, a face that follows the pointer, the focus and
// the press, and a tooltip. CBotonBisel replaces the face with the bevel of the shared
// palette (Paleta.h); every picture button of the laboratory is a CBotonBisel.
//
// The button lights up only while the pointer is over it and its window is the active
// one. Pressing moves picture and caption one pixel right and down. A disabled caption is
// engraved: the light colour one pixel right and down, the shadow colour on top. A double
// click counts as two clicks. Clicks come out as QPushButton's clicked().

#include <QPushButton>

#include <optional>

#include "platform/CBitmap.h"
#include "platform/Geometry.h"

namespace korvo {

class CDC;

class CBotonImagen : public QPushButton {
    Q_OBJECT
public:
    explicit CBotonImagen(QWidget* parent = nullptr);
    explicit CBotonImagen(const QString& text, QWidget* parent = nullptr);
    ~CBotonImagen() override;

    // The picture shown while the pointer is over the button or it is pressed (in), and
    // the one shown otherwise (out; 0 or a missing picture: the in-picture always), by
    // resource number, each with the colour that lets the face show through.
    // 0 on success; 1 when a picture has no size (then the button keeps no picture).
    // A picture resource that does not exist leaves the button without pictures and
    // answers 0.
    int SetBitmaps(int inId, Colour inTransparent, int outId = 0, Colour outTransparent = 0);
    // The same with pictures in memory (copied); `out` may be null.
    int SetBitmaps(const CBitmap& in, Colour inTransparent, const CBitmap* out = nullptr,
                   Colour outTransparent = 0);
    // Sets the tooltip's text and turns it on or off. An empty text changes nothing.
    void SetTooltipText(const QString& text, bool activate = true);

    bool HasPicture() const { return in_.has_value(); }
    // The pointer is over the button (and its window is active).
    bool PointerOver() const { return pointerOver_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Paints the face over the whole rectangle.
    virtual void DibujarFondo(CDC& dc, const CRect& r);
    // Paints the flat border while the button is pressed or under the pointer.
    virtual void DibujarBorde(CDC& dc, const CRect& r);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Picture {
        CBitmap image;  // transparent pixels turned black
        CBitmap mask;   // white where the face shows through, black elsewhere
        // The same drawn at 2× for screens above 100 % (null when there is none).
        CBitmap fineImage;
        CBitmap fineMask;
    };

    void TrackPointer(bool underPointer, bool leftHeld);
    void CancelHover();
    static std::optional<Picture> MakePicture(const CBitmap& source, Colour transparent);

    std::optional<Picture> in_;
    std::optional<Picture> out_;
    bool pointerOver_ = false;
};

// The laboratory's button: the bevelled face of the shared palette, lit (E set) while the
// pointer is over it or it has the focus, normal (N set) otherwise; no border.
class CBotonBisel : public CBotonImagen {
    Q_OBJECT
public:
    using CBotonImagen::CBotonImagen;

protected:
    void DibujarFondo(CDC& dc, const CRect& r) override;
    void DibujarBorde(CDC& dc, const CRect& r) override {}
};

// Paints the bevel in rectangle r with face f, lights l1, l2, l3 and dark edges d1, d2.
void DibujarBisel(CDC& dc, const CRect& r, Colour f, Colour l1, Colour l2, Colour l3, Colour d1, Colour d2);

} // namespace korvo

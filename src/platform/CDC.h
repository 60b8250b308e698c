#pragma once
// CDC: the drawing surface ("device context") of the program. It draws into a CBitmap
// (or a QImage) that it does not own; the bitmap object must stay alive and in place while
// the CDC draws into it (or be deselected first); its pixels may be copied or replaced
// between calls. Equipment draws itself through a CDC, the bench paints its double buffer with
// one, dialogs and buttons compose their pictures with one.
//
// Coordinates. Every drawing call takes logical coordinates; a logical point p lands on
// the point p + viewport origin of the target (SetViewportOrg; the bench sets its pan
// offset there). LPtoDP / DPtoLP convert. Everything is clipped to the target picture.
//
// Scale. A target picture may hold several pixels per logical pixel (its device pixel
// ratio, CBitmap::Scale; 2 on a screen at 200 %). Positions and sizes stay logical: a
// logical pixel covers Scale() × Scale() pixels of the target (rounded to whole pixels
// for a fractional scale). Pictures of the same scale are copied pixel for pixel; a
// picture of another scale is resampled (nearest pixel), so that a 1× picture still
// shows at its logical size. (A surface between whole scales is better composed at the
// next whole scale and averaged down: Downscale.h.) Text, wide lines and arcs are drawn at the target's full
// resolution, smoothed when the scale is not 1. At scale 1 every call touches exactly the
// pixels described below.
//
// Block transfers (BitBlt, PatBlt) combine the 24 colour bits of each pixel exactly like
// the classic raster operations (COPY, AND, OR, NOT-COPY, XOR, WHITENESS, BLACKNESS) in
// tight scanline loops; the masked-sprite technique (AND the mask, then OR the image) is
// MaskedBlt.
//
// Drawing state (pen, brush, font, text colour, background colour and mode, text
// alignment, current position) lives in the CDC by value: Select*/Set* return the
// previous value so callers can put it back; SaveDC / RestoreDC save the whole state.
// Defaults: black 1-pixel pen, white brush, font "Arial" 14, black text, white
// background, opaque background mode, text aligned left/top, origin (0, 0).
//
// Fonts are chosen by Windows face names ("Arial", "Courier New", "Times New Roman",
// "MS Sans Serif"), mapped to the metric-compatible Liberation fonts; the height is the
// cell height in pixels (ascent + descent) when positive, the character (em) height when
// negative. Text is drawn without anti-aliasing: every text pixel has the text colour.
// Text calls need a running QGuiApplication and draw nothing without one.

#include <QImage>
#include <QString>

#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "model/AmountUnit.h"
#include "platform/CBitmap.h"
#include "platform/CRgn.h"
#include "platform/ColourConv.h"
#include "platform/Geometry.h"

class QFont;

namespace korvo {

// How a block transfer combines source S with destination D (24 colour bits).
enum class RasterOp {
    SrcCopy,    // S
    SrcAnd,     // D AND S       (masked drawing, step 1: clears the sprite's pixels)
    SrcPaint,   // D OR S        (masked drawing, step 2: adds the image)
    NotSrcCopy, // NOT S
    SrcInvert,  // D XOR S
    DstInvert,  // NOT D          (no source)
    Whiteness,  // all ones: white (no source)
    Blackness,  // all zeros: black (no source)
};

// A pen: outlines and lines. Width ≤ 1 draws 1-pixel lines.
struct CPen {
    enum class Style { Solid, Null };
    Style style = Style::Solid;
    int width = 1;
    Colour colour = kBlack;

    CPen() = default;
    CPen(Colour c, int w = 1) : style(Style::Solid), width(w), colour(c) {}
    static CPen Null() { CPen p; p.style = Style::Null; return p; }
    bool IsNull() const { return style == Style::Null; }
    bool operator==(const CPen&) const = default;
};

// A brush: the inside of rectangles and ellipses. A hollow brush fills nothing.
struct CBrush {
    bool hollow = false;
    Colour colour = kWhite;

    CBrush() = default;
    explicit CBrush(Colour c) : hollow(false), colour(c) {}
    static CBrush Hollow() { CBrush b; b.hollow = true; return b; }
    bool operator==(const CBrush&) const = default;
};

// A font by face, height and weight (400 normal, 700 bold).
struct CFont {
    QString face = QStringLiteral("Arial");
    int height = 14;          // > 0: cell height in pixels; < 0: character height
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool fixedPitch = false;  // ask for a fixed-pitch face when the face is unknown

    CFont() = default;
    CFont(QString f, int h, int w = 400) : face(std::move(f)), height(h), weight(w) {}
    bool operator==(const CFont&) const = default;
};

// Installed family used for a face name ("Arial" → "Liberation Sans", "Courier New" →
// "Liberation Mono", ...); unknown faces are returned unchanged.
QString MapFontFace(const QString& face);
// The Qt font that draws a CFont (pixel size chosen for the cell height, no anti-aliasing).
QFont ToQFont(const CFont& font);

enum class BkMode { Transparent, Opaque };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Baseline, Bottom };

// Where the reference point of TextOut lies on the text.
struct TextAlign {
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
    bool operator==(const TextAlign&) const = default;
};

// Flags of DrawText (combine with |).
namespace DT {
inline constexpr unsigned Left = 0x0000;
inline constexpr unsigned Center = 0x0001;
inline constexpr unsigned Right = 0x0002;
inline constexpr unsigned VCenter = 0x0004;
inline constexpr unsigned Bottom = 0x0008;
inline constexpr unsigned WordBreak = 0x0010;
inline constexpr unsigned SingleLine = 0x0020;
inline constexpr unsigned CalcRect = 0x0400; // measure only: sets the rectangle's right and bottom
} // namespace DT

// Size and vertical metrics of the selected font.
struct TextMetrics {
    int height = 0;  // ascent + descent
    int ascent = 0;
    int descent = 0;
    int aveCharWidth = 0;
};

class CDC {
public:
    // A surface without target: every drawing call does nothing.
    CDC();
    // Draws into the bitmap (not owned).
    explicit CDC(CBitmap& target);
    // Draws into the image (not owned); it is converted to Format_RGB32 in place if needed.
    explicit CDC(QImage& target);
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Draws into another bitmap (or none); returns the previous one (null if the target
    // was a QImage or nothing). The drawing state is kept.
    CBitmap* SelectBitmap(CBitmap* target);
    bool IsValid() const { return target_ != nullptr && !target_->isNull(); }
    // Size of the target in its own pixels (0 without target).
    int Width() const;
    int Height() const;
    // The target's pixels per logical pixel (1 without target).
    double Scale() const;
    const QImage* Target() const { return target_; }

    // ---- coordinates
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(CPoint p) { return SetViewportOrg(p.x, p.y); }
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const { return state_.org; }
    CPoint LPtoDP(CPoint p) const { return p + state_.org; }
    CRect LPtoDP(const CRect& r) const { return r.Offset(state_.org.x, state_.org.y); }
    CPoint DPtoLP(CPoint p) const { return p - state_.org; }
    CRect DPtoLP(const CRect& r) const { return r.Offset(-state_.org.x, -state_.org.y); }

    // ---- block transfers (w × h block; destination at logical (x, y); source at (sx, sy)
    // in the source's own coordinates, i.e. a source CDC's viewport origin applies).
    // Pixels outside either picture are left out. Returns false without a target.
    bool BitBlt(int x, int y, int w, int h, const CBitmap& src, int sx, int sy, RasterOp op);
    bool BitBlt(int x, int y, int w, int h, const CDC& src, int sx, int sy, RasterOp op);
    bool BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, RasterOp op);
    // Operations without source: Whiteness, Blackness, DstInvert (others do nothing).
    bool PatBlt(int x, int y, int w, int h, RasterOp op);
    // The masked sprite: AND the mask at (maskX, maskY), then OR the image at
    // (imageX, imageY), both w × h of src, onto (x, y). Where the mask is white and the
    // image black the destination stays; where the mask is black the image shows.
    bool MaskedBlt(int x, int y, int w, int h, const CBitmap& src, int imageX, int imageY,
                   int maskX, int maskY);
    // Two block transfers onto the same w × h block at (x, y): `first` at (fx, fy) with
    // `firstOp`, then `second` at (sx, sy) with `secondOp`; the same pixels as two BitBlt
    // calls, in one pass over the destination where both sources have its scale.
    bool BitBlt2(int x, int y, int w, int h, const CBitmap& first, int fx, int fy, RasterOp firstOp,
                 const CBitmap& second, int sx, int sy, RasterOp secondOp);

    // ---- drawing state
    CPen SelectPen(const CPen& pen);
    CBrush SelectBrush(const CBrush& brush);
    CFont SelectFont(const CFont& font);
    const CPen& GetPen() const { return state_.pen; }
    const CBrush& GetBrush() const { return state_.brush; }
    const CFont& GetFont() const { return state_.font; }
    Colour SetTextColor(Colour c);
    Colour GetTextColor() const { return state_.textColour; }
    Colour SetBkColor(Colour c);
    Colour GetBkColor() const { return state_.bkColour; }
    BkMode SetBkMode(BkMode mode);
    BkMode GetBkMode() const { return state_.bkMode; }
    TextAlign SetTextAlign(TextAlign align);
    TextAlign GetTextAlign() const { return state_.align; }
    // Saves the whole drawing state (origin included); RestoreDC puts back the last saved.
    void SaveDC();
    void RestoreDC();

    // ---- shapes (logical coordinates; rectangles have right/bottom exclusive)
    // Fills exactly the pixels of the rectangle with the colour.
    void FillSolidRect(const CRect& r, Colour c);
    void FillSolidRect(int x, int y, int w, int h, Colour c) { FillSolidRect(CRect::FromXYWH(x, y, w, h), c); }
    // Fills the rectangle with the brush (a hollow brush fills nothing).
    void FillRect(const CRect& r, const CBrush& brush);
    // Outline with the pen (inside the rectangle), inside with the brush.
    void Rectangle(const CRect& r);
    // Ellipse inscribed in the rectangle: outline with the pen, inside with the brush.
    void Ellipse(const CRect& r);
    // A one-pixel frame: top and left in the first colour, bottom and right in the second.
    void Draw3dRect(const CRect& r, Colour topLeft, Colour bottomRight);
    // Current position for LineTo.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint p) { return MoveTo(p.x, p.y); }
    CPoint GetCurrentPosition() const { return state_.pos; }
    // Line with the pen from the current position to (x, y), which becomes the current
    // position. One-pixel lines leave out their end point.
    void LineTo(int x, int y);
    void LineTo(CPoint p) { LineTo(p.x, p.y); }
    // Lines through the points (MoveTo the first, LineTo the others).
    void Polyline(const std::vector<CPoint>& points);
    // Arc of the ellipse inscribed in r, counter-clockwise from the direction of `start`
    // to the direction of `end` (points seen from the centre), with the pen.
    void Arc(const CRect& r, CPoint start, CPoint end);

    // ---- pixels
    // The colour at (x, y) (the top-left pixel of its block at a scale above 1);
    // kInvalidColour outside the target.
    Colour GetPixel(int x, int y) const;
    Colour GetPixel(CPoint p) const { return GetPixel(p.x, p.y); }
    // Sets the pixel (its whole block at a scale above 1); returns the colour set,
    // kInvalidColour outside the target.
    Colour SetPixel(int x, int y, Colour c);
    Colour SetPixel(CPoint p, Colour c) { return SetPixel(p.x, p.y, c); }

    // ---- the selection frame
    // A dotted one-pixel frame on the edge pixels of r (right and bottom exclusive, so the
    // right column is r.right − 1): walking the edge clockwise from the top-left corner,
    // the 1st, 3rd, 5th, ... pixel is painted in the colour, the others are left alone.
    void DrawSelectionFrame(const CRect& r, Colour c = kBlack);

    // ---- text
    // Draws the text at (x, y) per the text alignment, in the text colour; in opaque mode
    // its cell is first filled with the background colour.
    void TextOut(int x, int y, const QString& text);
    void TextOut(int x, int y, const char* utf8) { TextOut(x, y, QString::fromUtf8(utf8)); }
    void TextOut(int x, int y, const std::string& utf8) { TextOut(x, y, QString::fromStdString(utf8)); }
    // Width and height (font cell height) of the text in the selected font.
    CSize GetTextExtent(const QString& text) const;
    TextMetrics GetTextMetrics() const;
    // Draws the text inside r with the DT flags; returns the height of the text block.
    // With DT::CalcRect nothing is drawn and r's right and bottom are set to fit the text.
    int DrawText(const QString& text, CRect& r, unsigned flags);
    int DrawText(const QString& text, const CRect& r, unsigned flags)
    {
        CRect copy = r;
        return DrawText(text, copy, flags & ~DT::CalcRect);
    }

private:
    struct State {
        CPoint org;
        CPen pen;
        CBrush brush;
        CFont font;
        Colour textColour = kBlack;
        Colour bkColour = kWhite;
        BkMode bkMode = BkMode::Opaque;
        TextAlign align;
        CPoint pos;
    };

    void SetTarget(QImage* image, CBitmap* bitmap);
    // Target pixel of the logical coordinate v (viewport origin already added).
    int Dev(int v) const;
    // Target pixels of a rectangle in logical coordinates + origin.
    CRect DevRect(const CRect& r) const;
    // A copy of the font for drawing at a scale other than 1 (smoothed glyphs).
    QFont DrawingFont() const;
    // Raw pixels of the target for writing.
    uint32_t* DeviceBits();
    int Stride() const; // in pixels
    const QFont& CurrentQFont() const;
    void WritePixel(int dx, int dy, uint32_t pixel); // device coordinates, clipped
    void FillDevice(CRect devRect, uint32_t pixel);
    void ThinLine(CPoint from, CPoint to, uint32_t pixel); // device coordinates, end left out
    bool Blt(int x, int y, int w, int h, const QImage* src, int sx, int sy, RasterOp op);
    // A block in target pixels, clipped to the target and to its source: destination and
    // source corners and size. Empty (w or h not above 0) when nothing is left.
    struct DeviceBlock {
        int dx = 0, dy = 0, w = 0, h = 0, sx = 0, sy = 0;
    };
    // The block of a transfer from `src` at the target's own whole scale (with a source
    // of another scale, or a fractional scale, there is none: nothing).
    std::optional<DeviceBlock> DirectBlock(int x, int y, int w, int h, const QImage* src, int sx, int sy) const;
    // Blt for a source whose scale differs from the target's (or is fractional).
    void ResampledBlt(const CRect& dev, const CRect& logical, const QImage& src, int sx, int sy, RasterOp op);

    QImage* target_ = nullptr;
    CBitmap* bitmap_ = nullptr;
    State state_;
    std::vector<State> saved_;
    mutable std::unique_ptr<QFont> qfont_;
};

} // namespace korvo

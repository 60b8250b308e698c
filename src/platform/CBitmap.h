#pragma once
// CBitmap: a 32-bit picture in memory (QImage in Format_RGB32 underneath; every pixel
// opaque). Pictures of the program are loaded by resource number from the embedded
// resources ":/bitmaps/<n>.bmp". A CBitmap owns its pixels; copies share them until one
// of them is written (Qt's implicit sharing), so passing a CBitmap by value is cheap.
//
// Pixels are read and written as korvo::Colour (0x00BBGGRR); ScanLine gives the raw
// rows (0xFFRRGGBB per pixel, see ColourConv.h) for fast loops.
//
// A picture has a scale: its pixels per logical pixel (1 for the program's reference
// pictures, 2 for the pictures drawn for screens at 200 %). Width, Height and the pixel
// access are in the picture's own pixels; a CDC drawing it places it by logical size.

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

#include "model/AmountUnit.h"
#include "platform/ColourConv.h"
#include "platform/Geometry.h"

namespace korvo {

class CBitmap {
public:
    CBitmap() = default;
    // A w × h picture filled with the colour (white unless told).
    CBitmap(int w, int h, Colour fill = kWhite) { CreateBitmap(w, h, fill); }
    // Takes a copy of the image, converted to Format_RGB32.
    explicit CBitmap(const QImage& image) { SetImage(image); }

    // Loads picture number id (":/bitmaps/<id>.bmp"). On failure the bitmap is left empty
    // and the result is false.
    bool LoadBitmap(int id);
    // Loads picture number id drawn at `scale` (2: ":/bitmaps/<id>@2x.png"), of that
    // scale; 1 is LoadBitmap(id).
    bool LoadBitmap(int id, int scale);
    // Loads picture number id drawn at `scale` when it can stand in for `reference`: it is
    // `scale` times as wide and as high as reference's logical size. Otherwise the bitmap
    // is left empty and the result is false.
    bool LoadBitmap(int id, int scale, const CBitmap& reference);
    // True when this picture can be painted in place of `reference`: it has more pixels per
    // logical pixel, exactly `reference`'s logical size times its scale.
    bool StandsInFor(const CBitmap& reference) const;
    // Loads a picture file (any format Qt reads). On failure the bitmap is left empty.
    bool LoadFile(const QString& path);
    // A freshly loaded picture number id, or null when there is none. The caller owns it.
    static std::unique_ptr<CBitmap> FromResource(int id);
    // The resource path of picture number id: ":/bitmaps/<id>.bmp", and of its picture
    // at `scale`: ":/bitmaps/<id>@<scale>x.png".
    static QString ResourcePath(int id);
    static QString ResourcePath(int id, int scale);

    // Makes a w × h picture filled with the colour; a size ≤ 0 gives an empty bitmap.
    bool CreateBitmap(int w, int h, Colour fill = kWhite);
    // Forgets the pixels.
    void DeleteObject() { image_ = QImage(); }
    // Replaces the pixels with a copy of the image in Format_RGB32.
    void SetImage(const QImage& image);

    bool IsNull() const { return image_.isNull(); }
    // Pixels per logical pixel (kept in the image's device pixel ratio; copies keep it).
    double Scale() const { return image_.isNull() ? 1.0 : image_.devicePixelRatio(); }
    void SetScale(double scale)
    {
        if (!image_.isNull() && scale > 0)
            image_.setDevicePixelRatio(scale);
    }
    // The size in logical pixels.
    int LogicalWidth() const;
    int LogicalHeight() const;
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    CSize GetSize() const { return {Width(), Height()}; }
    CRect GetRect() const { return {0, 0, Width(), Height()}; }

    // Pixel at (x, y); kInvalidColour outside the picture.
    Colour GetPixel(int x, int y) const;
    // Sets the pixel at (x, y); nothing happens outside the picture.
    void SetPixel(int x, int y, Colour c);
    // Fills the whole picture with the colour.
    void Fill(Colour c);

    // A new picture (of the same scale) holding the part r, in this picture's pixels, of this one (r is clipped to the picture; an empty
    // bitmap when nothing is left).
    CBitmap Copy(const CRect& r) const;
    // A mask of the same size and scale: white where the pixel has the colour `transparent`, black
    // elsewhere (for drawing the picture as a sprite: AND the mask, then OR the picture
    // after BlackenColour).
    CBitmap MaskFromColour(Colour transparent) const;
    // Turns every pixel of the colour `transparent` black.
    void BlackenColour(Colour transparent);

    // Row y as raw pixels (0xFFRRGGBB); y must lie inside the picture. Writing through
    // ScanLine detaches the pixels from other copies first.
    uint32_t* ScanLine(int y) { return reinterpret_cast<uint32_t*>(image_.scanLine(y)); }
    const uint32_t* ScanLine(int y) const
    {
        return reinterpret_cast<const uint32_t*>(image_.constScanLine(y));
    }

    // The image itself (Format_RGB32), e.g. to show it in a window or put it on the
    // clipboard. Code that writes to it must keep the format.
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

} // namespace korvo

/*
 * Loads, creates, flattens, crops and masks the pictures that a CDC paints with. The loaders build
 * a resource path and end in LoadFile, which hands the decoded image to SetImage, where it becomes
 * opaque Format_RGB32. The scale travels as the image's device pixel ratio, so code that builds a
 * new image must carry it over. A failed load or an impossible size leaves a null image.
 */
#include "platform/CBitmap.h"

#include <cmath>

namespace korvo {

QString CBitmap::ResourcePath(int id)
{
    return QStringLiteral(":/bitmaps/%1.bmp").arg(id);
}

QString CBitmap::ResourcePath(int id, int scale)
{
    if (scale == 1)
        return ResourcePath(id);
    return QStringLiteral(":/bitmaps/%1@%2x.png").arg(id).arg(scale);
}

bool CBitmap::LoadBitmap(int id)
{
    return LoadFile(ResourcePath(id));
}

bool CBitmap::LoadBitmap(int id, int scale)
{
    if (scale <= 1)
        return LoadBitmap(id);
    if (!LoadFile(ResourcePath(id, scale)))
        return false;
    // The scale is set after the load because LoadFile replaces the image and SetScale does
    // nothing on an empty picture.
    SetScale(scale);
    return true;
}

bool CBitmap::LoadBitmap(int id, int scale, const CBitmap& reference)
{
    // The reference is tested first, so no file is read when it is empty. A picture that loads but
    // has the wrong size is dropped below, so a failure leaves nothing behind.
    if (!reference.IsNull() && LoadBitmap(id, scale) && StandsInFor(reference))
        return true;
    image_ = QImage();
    return false;
}

bool CBitmap::StandsInFor(const CBitmap& reference) const
{
    // A reference 33 logical pixels wide needs a picture exactly 66 wide at scale 2. The strict
    // comparison also refuses a picture of the reference's own scale.
    return !IsNull() && !reference.IsNull() && Scale() > reference.Scale() &&
           Width() == std::lround(reference.LogicalWidth() * Scale()) &&
           Height() == std::lround(reference.LogicalHeight() * Scale());
}

bool CBitmap::LoadFile(const QString& path)
{
    QImage loaded;
    if (!loaded.load(path)) {
        image_ = QImage();
        return false;
    }
    SetImage(loaded);
    return !image_.isNull();
}

std::unique_ptr<CBitmap> CBitmap::FromResource(int id)
{
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->LoadBitmap(id))
        return nullptr;
    return bitmap;
}

bool CBitmap::CreateBitmap(int w, int h, Colour fill)
{
    if (w <= 0 || h <= 0) {
        image_ = QImage();
        return false;
    }
    image_ = QImage(w, h, QImage::Format_RGB32);
    if (image_.isNull())
        return false;
    Fill(fill);
    return true;
}

void CBitmap::SetImage(const QImage& image)
{
    if (image.isNull()) {
        image_ = QImage();
        return;
    }
    // Pictures with transparency are flattened onto white, the colour of the bench. A
    // picture whose alpha is zero everywhere carries no transparency (some 32-bit files
    // leave that byte unused) and keeps its colours.
    if (image.hasAlphaChannel()) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        bool anyAlpha = false;
        for (int y = 0; y < argb.height() && !anyAlpha; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x)
                if (qAlpha(row[x]) != 0) { anyAlpha = true; break; }
        }
        QImage flat(argb.size(), QImage::Format_RGB32);
        for (int y = 0; y < argb.height(); ++y) {
            const auto* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            auto* dst = reinterpret_cast<QRgb*>(flat.scanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                const QRgb p = src[x];
                const int a = anyAlpha ? qAlpha(p) : 255;
                // Blends over white; the 127 rounds the division to nearest. Black at alpha 128
                // gives (0 + 255 * 127 + 127) / 255 = 127, and at alpha 255 a channel comes out
                // unchanged.
                auto mix = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
                dst[x] = qRgb(mix(qRed(p)), mix(qGreen(p)), mix(qBlue(p)));
            }
        }
        // A new image starts at ratio 1, so without this line the picture would lose its scale.
        flat.setDevicePixelRatio(image.devicePixelRatio());
        image_ = flat;
        return;
    }
    image_ = image.convertToFormat(QImage::Format_RGB32);
}

int CBitmap::LogicalWidth() const
{
    return int(std::lround(Width() / Scale()));
}

int CBitmap::LogicalHeight() const
{
    return int(std::lround(Height() / Scale()));
}

Colour CBitmap::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return kInvalidColour;
    return PixelToColour(ScanLine(y)[x]);
}

void CBitmap::SetPixel(int x, int y, Colour c)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    ScanLine(y)[x] = ColourToPixel(c);
}

void CBitmap::Fill(Colour c)
{
    if (!image_.isNull())
        image_.fill(ColourToPixel(c));
}

CBitmap CBitmap::Copy(const CRect& r) const
{
    // QImage::copy pads an area outside the image with blank pixels, so the part is clipped first.
    const CRect part = r.Intersect(GetRect());
    CBitmap result;
    if (!part.IsRectEmpty())
        result.image_ = image_.copy(part.left, part.top, part.Width(), part.Height());
    return result;
}

CBitmap CBitmap::MaskFromColour(Colour transparent) const
{
    CBitmap mask;
    if (IsNull())
        return mask;
    mask.CreateBitmap(Width(), Height(), kBlack);
    mask.SetScale(Scale());
    // The key is opaque, so the loop sets the top byte of each source pixel before comparing; only
    // the colour bytes decide.
    const uint32_t key = ColourToPixel(transparent);
    const int width = Width();
    for (int y = 0; y < Height(); ++y) {
        const uint32_t* src = ScanLine(y);
        uint32_t* dst = mask.ScanLine(y);
        for (int x = 0; x < width; ++x)
            if ((src[x] | 0xFF000000u) == key)
                dst[x] = 0xFFFFFFFFu;
    }
    return mask;
}

// Make the mask with MaskFromColour first: once blackened, the transparent pixels can no longer be
// found by their colour.
void CBitmap::BlackenColour(Colour transparent)
{
    const uint32_t key = ColourToPixel(transparent);
    const int width = Width();
    for (int y = 0; y < Height(); ++y) {
        uint32_t* row = ScanLine(y);
        for (int x = 0; x < width; ++x)
            if ((row[x] | 0xFF000000u) == key)
                row[x] = 0xFF000000u;
    }
}

} // namespace korvo

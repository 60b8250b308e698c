#pragma once
// Small synthetic pictures of the catalogue's sizes, served in place of the artwork by
// picture number. A vessel picture has walls around an interior (its frame 1 is black
// there), and one black graduation mark in its glass overlay.

#include "equipment/Pictures.h"
#include "platform/CBitmap.h"

namespace korvo::test {

// Colours of the synthetic vessel pictures.
inline constexpr Colour kGlass = 0x808080;     // walls, in the piece image
inline constexpr Colour kInside = 0xF0F0F0;    // the inside, in the piece image
inline constexpr Colour kInstrument = 0x606060;

// The inside of a synthetic w × h vessel (frame 1 is black here, white elsewhere).
inline CRect InteriorOf(int w, int h) { return {3, 1, w - 3, h - 2}; }
// The piece itself (black in the mask).
inline CRect BodyOf(int w, int h) { return {2, 0, w - 2, h}; }
// A black graduation mark of the glass overlay (frame 2): row h − 20, columns 4..7.
inline int GraduationRow(int h) { return h - 20; }
inline bool OnGraduation(int x, int y, int h) { return y == GraduationRow(h) && x >= 4 && x < 8; }

// A vessel picture of picture size pw × ph: three frames, image over mask.
inline CBitmap MakeVesselPicture(int pw, int ph)
{
    const int w = pw / 3, h = ph / 2;
    CBitmap b(pw, ph, kWhite);
    const CRect body = BodyOf(w, h), inside = InteriorOf(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool onBody = body.PtInRect({x, y});
            const bool isInside = inside.PtInRect({x, y});
            b.SetPixel(x, y, !onBody ? kBlack : isInside ? kInside : kGlass);  // image
            b.SetPixel(x, h + y, onBody ? kBlack : kWhite);                     // mask
            b.SetPixel(w + x, y, isInside ? kBlack : kWhite);                    // interior shape
            b.SetPixel(2 * w + x, y, OnGraduation(x, y, h) ? kBlack : kWhite);   // glass overlay
        }
    }
    return b;
}

// A one-frame picture: the whole piece in one colour.
inline CBitmap MakeSolidPicture(int pw, int ph)
{
    CBitmap b(pw, ph, kWhite);
    for (int y = 0; y < ph / 2; ++y)
        for (int x = 0; x < pw; ++x) {
            b.SetPixel(x, y, kInstrument);
            b.SetPixel(x, ph / 2 + y, kBlack);
        }
    return b;
}

// Pattern 500 + n: black where (x + n) % 4 == 0 and y % 4 == 0, white elsewhere; larger
// than 8 × 8 for two of them, like the artwork.
inline CBitmap MakePattern(int n)
{
    const int w = n == 2 ? 9 : n == 6 ? 12 : 8;
    const int h = n == 6 ? 12 : 8;
    CBitmap b(w, h, kWhite);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x + n) % 4 == 0 && y % 4 == 0)
                b.SetPixel(x, y, kBlack);
    return b;
}

struct PictureSize {
    int id, width, height;
};

inline constexpr PictureSize kVesselPictures[] = {
    {152, 234, 184}, {130, 258, 204}, {153, 339, 198}, {154, 225, 218}, {155, 249, 250},
    {148, 240, 220}, {156, 108, 236}, {157, 126, 422}, {163, 75, 204},  {179, 225, 60},
    {180, 264, 100}, {181, 165, 196}, {184, 240, 270}, {158, 90, 500},  {141, 90, 500},
    {161, 51, 352},  {160, 39, 362},  {149, 249, 434}, {150, 570, 182}, {151, 198, 166},
    {159, 168, 116}, {178, 462, 240}, {185, 462, 240}, {189, 252, 350},
};
inline constexpr PictureSize kOtherPictures[] = {
    {182, 55, 32},  {137, 4, 260},  {135, 28, 164}, {140, 92, 260}, {176, 117, 78},
    {177, 85, 260}, {133, 48, 160}, {134, 56, 30},  {164, 117, 78}, {183, 120, 104},
};

// Serves the synthetic pictures in place of the artwork.
inline void InstallSyntheticPictures()
{
    ClearPictureOverrides();
    for (const PictureSize& p : kVesselPictures)
        SetPictureOverride(p.id, MakeVesselPicture(p.width, p.height));
    for (const PictureSize& p : kOtherPictures)
        SetPictureOverride(p.id, MakeSolidPicture(p.width, p.height));
    // Vapour sprites: six 3 × 4 frames, images (0x0000FF red) over black masks.
    CBitmap sprite(18, 8, kBlack);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 18; ++x)
            sprite.SetPixel(x, y, 0x0000FF);
    SetPictureOverride(kVapourSprite, sprite);
    for (int n = 1; n <= 6; ++n)
        SetPictureOverride(kTexturePatternBase + n, MakePattern(n));
}

} // namespace korvo::test

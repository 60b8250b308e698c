#pragma once
// The pictures of the equipment by resource number: the piece artwork, the flame strip,
// the vapour particle sprites (136) and the texture patterns (501-506).
//
// Every picture is loaded once from the embedded resources and shared afterwards (a
// CBitmap copy shares its pixels until written). A picture can be replaced in memory by
// number (SetPictureOverride), which is how tests and tools supply artwork of their own.
//
// Each picture has its reference set at 1× (":/bitmaps/<n>.bmp", whose sizes give the
// pieces' geometry) and a set drawn at 2× for screens above 100 % (":/bitmaps/<n>@2x.png",
// twice as wide and high). Painting asks for the set of its surface's scale; geometry,
// masks and hit tests always use the 1× picture.

#include <memory>

#include "platform/CBitmap.h"

namespace korvo {

inline constexpr int kVapourSprite = 136;     // 18 × 8: six 3 × 4 frames, images over masks
inline constexpr int kFlameStrip = 134;      // 56 × 30: the burner's four 14 × 15 flame frames
inline constexpr int kTexturePatternBase = 500;  // pattern n is picture 500 + n

// The shared picture number id, or null when there is none. The pointer stays valid until
// the overrides change (SetPictureOverride, ClearPictureOverrides); it is owned here.
const CBitmap* SharedPicture(int id);

// The picture number id to paint on a surface of `scale` pixels per logical pixel: the
// 2× picture above scale 1 when there is one (and the picture was not overridden), else
// the 1× picture; null when there is none. Owned here, valid like SharedPicture's.
const CBitmap* SharedPicture(int id, double scale);
// What a piece whose own 1× picture `own` is picture number id paints on a surface of
// `scale`: SharedPicture(id, scale) when it has own's logical size, else own. Owned by
// the cache or by the caller.
const CBitmap& PictureToPaint(int id, const CBitmap& own, double scale);

// A copy of picture number id for a piece to own, or null when there is none.
std::unique_ptr<CBitmap> LoadPicture(int id);

// Serves `picture` as picture number id from now on (instead of the resource).
void SetPictureOverride(int id, const CBitmap& picture);
// Drops every override and everything loaded so far.
void ClearPictureOverrides();

} // namespace korvo

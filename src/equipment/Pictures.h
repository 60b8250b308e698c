#pragma once
// The pictures of the equipment by resource number: the piece artwork, the flame strip,
// the vapour particle sprites (136) and the texture patterns (501-506).
//
// Every picture is loaded once from the embedded resources and shared afterwards (a
// CBitmap copy shares its pixels until written). A picture can be replaced in memory by
// number (SetPictureOverride), which is how tests and tools supply artwork of their own.

#include <memory>

#include "platform/CBitmap.h"

namespace korvo {

inline constexpr int kVapourSprite = 136;     // 18 × 8: six 3 × 4 frames, images over masks
inline constexpr int kTexturePatternBase = 500;  // pattern n is picture 500 + n

// The shared picture number id, or null when there is none. The pointer stays valid until
// the overrides change (SetPictureOverride, ClearPictureOverrides); it is owned here.
const CBitmap* SharedPicture(int id);

// A copy of picture number id for a piece to own, or null when there is none.
std::unique_ptr<CBitmap> LoadPicture(int id);

// Serves `picture` as picture number id from now on (instead of the resource).
void SetPictureOverride(int id, const CBitmap& picture);
// Drops every override and everything loaded so far.
void ClearPictureOverrides();

} // namespace korvo

// Drawing of every equipment picture, by resource number.
#pragma once

#include <QImage>

namespace korvo::artwork {

// The finished bitmap (image over mask, frames side by side) of a vessel
// picture; a null image for a number that is not a vessel picture.
QImage VesselPicture(int number);
// The finished bitmap of an instrument, a heat source, the flame strip, the
// vapour sprites or a texture tile; a null image for any other number.
QImage OtherPicture(int number);

}  // namespace korvo::artwork

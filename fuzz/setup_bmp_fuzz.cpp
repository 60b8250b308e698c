// The installer's BMP reader, and the fitting of whatever it reads into the header box.
#include "setup/CImagen.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QImage img;
    const std::string error =
        korvo::setup::LeerBmp(std::string(reinterpret_cast<const char*>(data), size), img);
    if (error.empty() && img.width() <= 2048 && img.height() <= 2048) korvo::setup::Remuestrear(img, 66, 23);
    return 0;
}

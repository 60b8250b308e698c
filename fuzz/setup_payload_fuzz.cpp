// The installer's payload reader: the bytes are a whole setup file, read as a Catalan
// wizard reads it (so the translated texts' entries are looked for too). What extracts is
// also installed into a scratch folder, so the record reader is exercised too.
#include "setup/Carga.h"
#include "setup/Instalacion.h"

#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace fs = std::filesystem;
    const std::string dir = korvo::setup::CarpetaTemporalPrivada();
    if (dir.empty()) return 0;
    const std::string setup = dir + "/setup";
    korvo::setup::EscribirArchivo(setup, std::string(reinterpret_cast<const char*>(data), size));
    fs::create_directory(dir + "/tmp");
    const auto r = korvo::setup::ExtraerCarga(setup, dir + "/tmp", {}, "ca");
    if (r.ok) korvo::setup::InstalarContenedor(r.rutaContenedor, dir + "/destino");
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}

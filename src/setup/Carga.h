#pragma once
// The payload that setup carries behind its own program file, in three nested layers:
//
//   program file  = executable image | ZIP archive (N bytes) | N (u32 LE)
//   ZIP archive   = one entry ("Data"; only the first entry is read), stored or deflated
//   container     = "DANTOR Cab" | count (i32 LE) | records | trailer
//   record        = name length (u32 LE, ≤ 65535) | name | data length (u32 LE) | data
//   trailer       = five fields, each its bytes followed by its length (u32 LE), read from
//                   the back: licence, header picture (a BMP file), default folder,
//                   description, product name.
//
// Texts and file names are single-byte Windows-1252 text, decoded and encoded with the
// program's one Windows-1252 codec (practice/Cp1252.h).
//
// The trailer's licence and description are Spanish. Their translations travel as further
// entries of the ZIP archive, after the container, in UTF-8 text:
//   "licencia_<code>.txt", "descripcion_<code>.txt"      (code: "en", "ca", "gl", ...)
// A reader that takes only the first entry sees the same container as before; a language
// without an entry is shown the trailer's Spanish text.
//
// The extraction works through temporary files named QEL00001.exi, QEL00001.dat, ...
// created exclusively inside a private folder of this run (CarpetaTemporalPrivada), so no
// name planted in a shared folder is ever followed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvo::setup {

inline constexpr char kMagia[10] = {'D', 'A', 'N', 'T', 'O', 'R', ' ', 'C', 'a', 'b'};
inline constexpr uint32_t kMaxNombre = 65535;
inline constexpr std::size_t kBloqueZip = 16384;
// The most bytes a translated text may have; a longer one is damage.
inline constexpr std::size_t kMaxTextoIdioma = std::size_t(1) << 20;

// The archive entry that carries `campo` ("licencia", "descripcion") in language `idioma`.
std::string NombreEntradaIdioma(const std::string& campo, const std::string& idioma);

// Makes a private folder for this run's temporary files (mode 0700) inside `base`
// (the system's temporary folder when empty). Empty on failure.
std::string CarpetaTemporalPrivada(const std::string& base = {});

// Creates a new empty file folder/<prefix><digits><ext> exclusively, with the lowest
// number 1..999 whose name is free; the digits fill 8 − prefix length places.
// Returns its full path, or empty when every number is taken or the folder is unusable.
std::string NombreTemporal(const std::string& folder, const std::string& prefix, const std::string& ext);

struct ResultadoCarga {
    bool ok = false;
    std::string error;          // UTF-8, Spanish; empty when ok
    // The six results; texts already converted to UTF-8. The description and the licence
    // are those of the language asked for where the archive carries them.
    std::string producto;
    std::string descripcion;
    std::string carpeta;        // as carried (a leading "~/" stands for the home folder)
    std::string licencia;
    std::string rutaImagen;     // the header picture's temporary file (.bmp)
    std::string rutaContenedor; // the container's temporary file
};

// Progress texts: "Descomprimiendo...." then "Procesando....".
using AvisoProgreso = std::function<void(const std::string&)>;

// Reads the payload behind `programa` and writes the container and the picture into
// `carpetaTemporal`. The intermediate copies (.exi, first .dat) are removed before it
// returns; the container and picture files stay for the caller to delete. `idioma` is
// the language the wizard speaks ("" or one without translations: the trailer's texts).
ResultadoCarga ExtraerCarga(const std::string& programa, const std::string& carpetaTemporal,
                            const AvisoProgreso& aviso = {}, const std::string& idioma = {});

// Only the archive → container step: extracts the first entry of the ZIP file `zip`
// to `destino` with the CRC check. Empty on success, else the error text.
std::string ExtraerPrimeraEntrada(const std::string& zip, const std::string& destino);

struct TextosIdioma {
    bool hayLicencia = false, hayDescripcion = false;
    std::string licencia, descripcion; // UTF-8, as carried
};
// Reads the entries of language `idioma` from the ZIP file `zip` (the first entry, the
// container, is never taken for one), with the CRC check. Empty on success (whether or
// not the archive carries the language), else the error text.
std::string LeerTextosIdioma(const std::string& zip, const std::string& idioma, TextosIdioma& out);

struct Trailer {
    std::string licencia, imagen, carpeta, descripcion, producto; // raw bytes
};
// Reads the trailer from the back of the container file. Empty on success, else the
// error text (a length that reaches before the start of the container is damage).
std::string LeerTrailer(const std::string& contenedor, Trailer& out);

// ---- writing (the packer and the tests) ----

struct ArchivoCarga {
    std::string nombre; // bytes as stored
    std::string datos;
};
std::string ConstruirContenedor(const std::vector<ArchivoCarga>& archivos, const Trailer& trailer);
// A ZIP archive holding `datos` as its single entry `nombre`; method 0 (stored) or 8.
// Empty on failure.
std::string ConstruirZip(const std::string& datos, const std::string& nombre = "Data", int metodo = 8);
// A ZIP archive holding `entradas` in this order, each with method `metodo`.
std::string ConstruirZip(const std::vector<ArchivoCarga>& entradas, int metodo = 8);
// programa + zip + u32 length.
std::string AnadirCarga(const std::string& programa, const std::string& zip);

bool LeerArchivo(const std::string& path, std::string& out);
bool EscribirArchivo(const std::string& path, const std::string& data);

} // namespace korvo::setup

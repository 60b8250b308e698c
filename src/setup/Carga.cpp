#include "setup/Carga.h"
#include "model/Translate.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "practice/Cp1252.h"

namespace fs = std::filesystem;

namespace korvo::setup {

namespace {

// Assembles the value byte by byte, so the result does not depend on the machine's byte order or
// on the alignment of p; PonerU32 is its inverse.
uint32_t LeerU32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void PonerU32(std::string& out, uint32_t v)
{
    // Lowest byte first: 300 is 0x0000012C and is appended as 2C 01 00 00.
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}

const char* kDanado = KORVO_TR_NOOP("Carga", "El paquete de instalación está dañado.");

} // namespace

bool LeerArchivo(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool EscribirArchivo(const std::string& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data.data(), std::streamsize(data.size()));
    // The stream buffers its output, so a full disk may show only when it is flushed; without this
    // the function could report success too early.
    return bool(out.flush());
}

std::string CarpetaTemporalPrivada(const std::string& base)
{
    std::error_code ec;
    fs::path dir = base.empty() ? fs::temp_directory_path(ec) : fs::path(base);
    // Without a usable system setting the folder goes under /tmp.
    if (ec) dir = "/tmp";
    std::string plantilla = (dir / "korvo-setup-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X in place, so it needs a writable,
    // zero-terminated copy.
    std::vector<char> buf(plantilla.begin(), plantilla.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) return {};  // mkdtemp makes it 0700
    return std::string(buf.data());
}

std::string NombreTemporal(const std::string& folder, const std::string& prefix, const std::string& ext)
{
    // "QEL" leaves 8 - 3 = 5 places, giving QEL00001. A prefix of 8 or more characters still gets
    // one digit, and the number grows beyond it when needed.
    const int digitos = std::max<int>(1, 8 - int(prefix.size()));
    for (int n = 1; n <= 999; ++n) {
        std::string num = std::to_string(n);
        if (int(num.size()) < digitos) num.insert(0, std::size_t(digitos - num.size()), '0');
        const std::string path = (fs::path(folder) / (prefix + num + ext)).string();
        // O_CREAT with O_EXCL tests and creates in one step, so two processes cannot both obtain
        // the same name. The empty file stays behind as the reservation, and callers write into it
        // afterwards.
        const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // Only a taken name is worth another number; an error such as a missing folder would
        // repeat for all 999.
        if (errno != EEXIST) return {};
    }
    return {};
}

namespace {

const char* kZipDanado = KORVO_TR_NOOP("Carga", "El archivo ZIP de instalación está dañado.");

struct CerrarZip {
    unzFile f;
    ~CerrarZip() { unzClose(f); }
};

// Reads the archive's current entry in blocks of kBloqueZip bytes, handing each to
// `escribir` (false: stop with `errorEscritura`), and closes it with the CRC check.
// Empty on success, else the error text.
std::string LeerEntradaActual(unzFile uf, const unz_file_info64& info,
                              const std::function<bool(const char*, std::size_t)>& escribir,
                              const std::string& errorEscritura)
{
    if (info.disk_num_start != 0) return KORVO_TR("Carga", "El archivo ZIP de instalación ocupa varios discos.");
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED)
        return KORVO_TR("Carga", "El archivo ZIP de instalación usa un método de compresión desconocido.");
    if (unzOpenCurrentFile(uf) != UNZ_OK) return KORVO_TR("Carga", "No se puede abrir el contenido del archivo ZIP.");
    std::vector<char> bloque(kBloqueZip);
    for (;;) {
        const int n = unzReadCurrentFile(uf, bloque.data(), unsigned(bloque.size()));
        if (n < 0) {
            unzCloseCurrentFile(uf);
            return Translate("Carga", kZipDanado);
        }
        if (!escribir(bloque.data(), std::size_t(n))) {
            unzCloseCurrentFile(uf);
            return errorEscritura;
        }
        if (std::size_t(n) < kBloqueZip) break;
    }
    const int crc = unzCloseCurrentFile(uf);
    if (crc == UNZ_CRCERROR) return KORVO_TR("Carga", "La suma de control del archivo ZIP de instalación no coincide.");
    if (crc != UNZ_OK) return Translate("Carga", kZipDanado);
    return {};
}

// The current entry's information and its name; a name too long for the buffer is left
// empty, as it cannot be one of ours. False when the entry cannot be read.
bool InfoEntrada(unzFile uf, unz_file_info64& info, std::string& nombre)
{
    char buf[256];
    if (unzGetCurrentFileInfo64(uf, &info, buf, sizeof buf, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    if (info.size_filename < sizeof buf) nombre.assign(buf, info.size_filename);
    else nombre.clear();
    return true;
}

} // namespace

std::string NombreEntradaIdioma(const std::string& campo, const std::string& idioma)
{
    return campo + "_" + idioma + ".txt";
}

std::string ExtraerPrimeraEntrada(const std::string& zip, const std::string& destino)
{
    unzFile uf = unzOpen64(zip.c_str());
    if (!uf) return KORVO_TR("Carga", "El archivo de instalación no contiene un archivo ZIP válido.");
    CerrarZip cerrar{uf};

    unz_global_info64 global{};
    if (unzGetGlobalInfo64(uf, &global) != UNZ_OK) return Translate("Carga", kZipDanado);
    if (global.number_entry == 0) return KORVO_TR("Carga", "El archivo ZIP de instalación está vacío.");
    if (unzGoToFirstFile(uf) != UNZ_OK) return Translate("Carga", kZipDanado);
    unz_file_info64 info{};
    std::string nombre;  // read and not used: only the position counts
    if (!InfoEntrada(uf, info, nombre)) return Translate("Carga", kZipDanado);

    std::ofstream out(destino, std::ios::binary | std::ios::trunc);
    if (!out) return KORVO_TR("Carga", "No se puede escribir el archivo temporal.");
    const std::string error = LeerEntradaActual(
        uf, info,
        [&](const char* datos, std::size_t n) { return bool(out.write(datos, std::streamsize(n))); },
        KORVO_TR("Carga", "No se puede escribir el archivo temporal."));
    if (!error.empty()) return error;
    out.close();
    if (!out) return KORVO_TR("Carga", "No se puede escribir el archivo temporal.");
    return {};
}

std::string LeerTextosIdioma(const std::string& zip, const std::string& idioma, TextosIdioma& out)
{
    out = TextosIdioma{};
    if (idioma.empty()) return {};
    unzFile uf = unzOpen64(zip.c_str());
    if (!uf) return KORVO_TR("Carga", "El archivo de instalación no contiene un archivo ZIP válido.");
    CerrarZip cerrar{uf};
    struct Buscado {
        std::string nombre;
        std::string* texto;
        bool* hallado;
    };
    const Buscado buscados[] = {
        {NombreEntradaIdioma("licencia", idioma), &out.licencia, &out.hayLicencia},
        {NombreEntradaIdioma("descripcion", idioma), &out.descripcion, &out.hayDescripcion},
    };
    if (unzGoToFirstFile(uf) != UNZ_OK) return Translate("Carga", kZipDanado);
    // The first entry is the container, whatever its name.
    int r = unzGoToNextFile(uf);
    for (; r == UNZ_OK; r = unzGoToNextFile(uf)) {
        unz_file_info64 info{};
        std::string nombre;
        if (!InfoEntrada(uf, info, nombre)) return Translate("Carga", kZipDanado);
        for (const Buscado& b : buscados) {
            if (nombre != b.nombre || *b.hallado) continue;
            if (info.uncompressed_size > kMaxTextoIdioma) return Translate("Carga", kZipDanado);
            std::string texto;
            const std::string error = LeerEntradaActual(
                uf, info,
                [&](const char* datos, std::size_t n) {
                    if (texto.size() + n > kMaxTextoIdioma) return false;
                    texto.append(datos, n);
                    return true;
                },
                Translate("Carga", kZipDanado));
            if (!error.empty()) return error;
            *b.texto = std::move(texto);
            *b.hallado = true;
        }
    }
    if (r != UNZ_END_OF_LIST_OF_FILE) return Translate("Carga", kZipDanado);
    return {};
}

std::string LeerTrailer(const std::string& contenedor, Trailer& out)
{
    std::ifstream in(contenedor, std::ios::binary);
    if (!in) return KORVO_TR("Carga", "No se puede leer el archivo temporal.");
    in.seekg(0, std::ios::end);
    const std::streamoff tam = in.tellg();
    if (tam < 0) return KORVO_TR("Carga", "No se puede leer el archivo temporal.");
    // The end of the field now being read, walking backwards; the container's header
    // (magic and count) lies before every field.
    std::streamoff fin = tam;
    std::string* campos[5] = {&out.producto, &out.descripcion, &out.carpeta, &out.imagen, &out.licencia};
    for (std::string* campo : campos) {
        if (fin < 4 + 14) return Translate("Carga", kDanado);
        unsigned char len4[4];
        in.seekg(fin - 4);
        if (!in.read(reinterpret_cast<char*>(len4), 4)) return Translate("Carga", kDanado);
        const uint32_t len = LeerU32(len4);
        if (std::streamoff(len) > fin - 4 - 14) return Translate("Carga", kDanado);
        const std::streamoff inicio = fin - 4 - std::streamoff(len);
        campo->assign(len, '\0');
        in.seekg(inicio);
        if (len && !in.read(campo->data(), std::streamsize(len))) return Translate("Carga", kDanado);
        fin = inicio;
    }
    return {};
}

ResultadoCarga ExtraerCarga(const std::string& programa, const std::string& carpetaTemporal,
                            const AvisoProgreso& aviso, const std::string& idioma)
{
    ResultadoCarga r;
    auto fallo = [&](const std::string& texto) {
        r.error = texto;
        std::error_code ec;
        if (!r.rutaContenedor.empty()) fs::remove(r.rutaContenedor, ec);
        if (!r.rutaImagen.empty()) fs::remove(r.rutaImagen, ec);
        r.rutaContenedor.clear();
        r.rutaImagen.clear();
        return r;
    };
    if (aviso) aviso(KORVO_TR("Carga", "Descomprimiendo...."));

    // A private copy of the program file, so that the program may be replaced meanwhile.
    const std::string t1 = NombreTemporal(carpetaTemporal, "QEL", ".exi");
    if (t1.empty()) return fallo(KORVO_TR("Carga", "No se puede crear un archivo temporal."));
    std::string zipBytes;
    {
        std::error_code ec;
        fs::copy_file(programa, t1, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            fs::remove(t1, ec);
            return fallo(KORVO_TR("Carga", "No se puede leer el programa de instalación."));
        }
        std::ifstream in(t1, std::ios::binary);
        in.seekg(0, std::ios::end);
        const std::streamoff tam = in.tellg();
        unsigned char len4[4];
        bool bien = in && tam >= 4;
        if (bien) {
            in.seekg(tam - 4);
            bien = bool(in.read(reinterpret_cast<char*>(len4), 4));
        }
        const uint32_t n = bien ? LeerU32(len4) : 0;
        bien = bien && std::streamoff(n) <= tam - 4 && n > 0;
        if (bien) {
            zipBytes.resize(n);
            in.seekg(tam - 4 - std::streamoff(n));
            bien = bool(in.read(zipBytes.data(), n));
        }
        in.close();
        fs::remove(t1, ec);
        if (!bien) return fallo(KORVO_TR("Carga", "El programa de instalación no lleva ningún paquete o está dañado."));
    }

    const std::string t2 = NombreTemporal(carpetaTemporal, "QEL", ".dat");
    if (t2.empty()) return fallo(KORVO_TR("Carga", "No se puede crear un archivo temporal."));
    const bool escrito = EscribirArchivo(t2, zipBytes);
    zipBytes.clear();
    zipBytes.shrink_to_fit();
    r.rutaContenedor = NombreTemporal(carpetaTemporal, "QEL", ".dat");
    std::string error;
    if (!escrito) error = KORVO_TR("Carga", "No se puede escribir el archivo temporal.");
    else if (r.rutaContenedor.empty()) error = KORVO_TR("Carga", "No se puede crear un archivo temporal.");
    else error = ExtraerPrimeraEntrada(t2, r.rutaContenedor);
    TextosIdioma traducidos;
    if (error.empty()) error = LeerTextosIdioma(t2, idioma, traducidos);
    std::error_code ec;
    fs::remove(t2, ec);
    if (!error.empty()) return fallo(error);

    if (aviso) aviso(KORVO_TR("Carga", "Procesando...."));
    Trailer t;
    error = LeerTrailer(r.rutaContenedor, t);
    if (!error.empty()) return fallo(error);
    r.rutaImagen = NombreTemporal(carpetaTemporal, "QEL", ".bmp");
    if (r.rutaImagen.empty()) return fallo(KORVO_TR("Carga", "No se puede crear un archivo temporal."));
    if (!EscribirArchivo(r.rutaImagen, t.imagen)) return fallo(KORVO_TR("Carga", "No se puede escribir el archivo temporal."));
    r.producto = Cp1252ToUtf8(t.producto);
    r.descripcion = traducidos.hayDescripcion ? traducidos.descripcion : Cp1252ToUtf8(t.descripcion);
    r.carpeta = Cp1252ToUtf8(t.carpeta);
    r.licencia = traducidos.hayLicencia ? traducidos.licencia : Cp1252ToUtf8(t.licencia);
    r.ok = true;
    return r;
}

// Records carry each length in front of its bytes, for reading forwards. Trailer fields carry it
// behind, so that LeerTrailer can find them from the end without going through the records.
std::string ConstruirContenedor(const std::vector<ArchivoCarga>& archivos, const Trailer& trailer)
{
    std::string out(kMagia, sizeof kMagia);
    PonerU32(out, uint32_t(archivos.size()));
    for (const auto& a : archivos) {
        PonerU32(out, uint32_t(a.nombre.size()));
        out += a.nombre;
        PonerU32(out, uint32_t(a.datos.size()));
        out += a.datos;
    }
    for (const std::string* campo :
         {&trailer.licencia, &trailer.imagen, &trailer.carpeta, &trailer.descripcion, &trailer.producto}) {
        out += *campo;
        PonerU32(out, uint32_t(campo->size()));
    }
    return out;
}

std::string ConstruirZip(const std::string& datos, const std::string& nombre, int metodo)
{
    return ConstruirZip(std::vector<ArchivoCarga>{{nombre, datos}}, metodo);
}

std::string ConstruirZip(const std::vector<ArchivoCarga>& entradas, int metodo)
{
    char plantilla[] = "/tmp/korvo-pack-XXXXXX";
    const int fd = ::mkstemp(plantilla);
    if (fd < 0) return {};
    ::close(fd);
    std::string resultado;
    zipFile zf = zipOpen64(plantilla, APPEND_STATUS_CREATE);
    if (zf) {
        bool bien = true;
        for (const ArchivoCarga& e : entradas) {
            zip_fileinfo zi{};
            const bool abierto = zipOpenNewFileInZip64(zf, e.nombre.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr,
                                                       metodo, metodo ? Z_BEST_COMPRESSION : 0,
                                                       e.datos.size() >= 0xFFFFFFFFu) == ZIP_OK;
            bien = bien && abierto &&
                   zipWriteInFileInZip(zf, e.datos.data(), unsigned(e.datos.size())) == ZIP_OK;
            if (abierto) bien = zipCloseFileInZip(zf) == ZIP_OK && bien;
        }
        bien = zipClose(zf, nullptr) == ZIP_OK && bien;
        if (bien) LeerArchivo(plantilla, resultado);
    }
    ::unlink(plantilla);
    return resultado;
}

std::string AnadirCarga(const std::string& programa, const std::string& zip)
{
    std::string out = programa;
    out += zip;
    // The length has to be the very last thing in the file, because ExtraerCarga looks for it in
    // the final 4 bytes.
    PonerU32(out, uint32_t(zip.size()));
    return out;
}

} // namespace korvo::setup

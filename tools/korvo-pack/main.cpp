// korvo-pack: builds the installer's payload and appends it to the setup program.
//
//   korvo-pack --setup <setup program> --out <finished setup file>
//              --program <laboratory program> [--file <path>]...
//              --licence <UTF-8 text> --picture <BMP file>
//              --folder <default folder> --description <text> --product <name>
//              [--licence-in <code> <UTF-8 text>]... [--description-in <code> <text>]...
//              [--stored]
//
// The laboratory program is stored under the product name plus the platform's
// executable suffix; other files under their own names. Texts are turned into
// Windows-1252; the licences get CR LF line breaks. The licence and the description in
// other languages (code "en", "ca", ...) go into the archive after the container, as
// UTF-8 text, for the wizard to show in those languages.
#include "practice/Cp1252.h"
#include "setup/Carga.h"
#include "setup/Instalacion.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace korvo::setup;
using korvo::Utf8ToCp1252;
namespace fs = std::filesystem;

namespace {

int Uso()
{
    std::fprintf(stderr,
                 "uso: korvo-pack --setup PROGRAMA --out SALIDA --program LABORATORIO [--file ARCHIVO]...\n"
                 "                --licence TEXTO --picture BMP --folder CARPETA --description TEXTO\n"
                 "                --product NOMBRE [--licence-in IDIOMA TEXTO]...\n"
                 "                [--description-in IDIOMA TEXTO]... [--stored]\n");
    return 2;
}

// Drops every CR and puts one before every LF, so a text gives the same result whichever of the
// two breaks it uses: "a\nb" and "a\r\nb" both become "a\r\nb", and no CR is doubled. A CR with no
// LF after it vanishes without leaving a break.
std::string ConCrLf(const std::string& texto)
{
    std::string out;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r') continue;
        if (texto[i] == '\n') out += '\r';
        out += texto[i];
    }
    return out;
}

// A language code as the wizard names its languages: two or three lower-case letters.
bool CodigoIdioma(const std::string& codigo)
{
    if (codigo.size() < 2 || codigo.size() > 3) return false;
    for (char c : codigo)
        if (c < 'a' || c > 'z') return false;
    return true;
}

// Wraps LeerArchivo so that each failed read names its path; the caller only has to return 1.
bool Cargar(const std::string& path, std::string& out)
{
    if (!LeerArchivo(path, out)) {
        std::fprintf(stderr, "korvo-pack: no se puede leer %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::string setup, salida, programa, licencia, imagen, carpeta, descripcion, producto;
    std::vector<std::string> otros;
    struct Traduccion { std::string campo, idioma, valor; };  // valor: a file for the licence
    std::vector<Traduccion> traducciones;
    bool almacenado = false;
    bool hayCarpeta = false, hayDescripcion = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto valor = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--setup") ok = valor(setup);
        else if (a == "--out") ok = valor(salida);
        else if (a == "--program") ok = valor(programa);
        else if (a == "--file") { std::string f; ok = valor(f); otros.push_back(f); }
        else if (a == "--licence") ok = valor(licencia);
        else if (a == "--picture") ok = valor(imagen);
        else if (a == "--folder") ok = hayCarpeta = valor(carpeta);
        else if (a == "--description") ok = hayDescripcion = valor(descripcion);
        else if (a == "--product") ok = valor(producto);
        else if (a == "--licence-in" || a == "--description-in") {
            Traduccion t{a == "--licence-in" ? "licencia" : "descripcion", {}, {}};
            ok = valor(t.idioma) && valor(t.valor);
            if (ok && !CodigoIdioma(t.idioma)) {
                std::fprintf(stderr, "korvo-pack: código de idioma no válido: %s\n", t.idioma.c_str());
                return 2;
            }
            for (const auto& otra : traducciones)
                if (ok && otra.campo == t.campo && otra.idioma == t.idioma) {
                    std::fprintf(stderr, "korvo-pack: %s repetido para %s\n", a.c_str(), t.idioma.c_str());
                    return 2;
                }
            traducciones.push_back(std::move(t));
        }
        else if (a == "--stored") almacenado = true;
        else ok = false;
        if (!ok) return Uso();
    }
    if (setup.empty() || salida.empty() || programa.empty() || licencia.empty() || imagen.empty() ||
        !hayCarpeta || !hayDescripcion || producto.empty())
        return Uso();

    std::vector<ArchivoCarga> archivos;
    ArchivoCarga lab;
    lab.nombre = Utf8ToCp1252(producto + SufijoEjecutable());
    if (!Cargar(programa, lab.datos)) return 1;
    archivos.push_back(std::move(lab));
    for (const auto& f : otros) {
        ArchivoCarga a;
        a.nombre = Utf8ToCp1252(fs::path(f).filename().string());
        if (!Cargar(f, a.datos)) return 1;
        archivos.push_back(std::move(a));
    }
    for (const auto& a : archivos) {
        if (!NombreSeguro(a.nombre)) {
            std::fprintf(stderr, "korvo-pack: nombre de archivo no permitido: %s\n", a.nombre.c_str());
            return 1;
        }
    }

    Trailer t;
    std::string textoLicencia;
    if (!Cargar(licencia, textoLicencia) || !Cargar(imagen, t.imagen)) return 1;
    if (t.imagen.size() < 2 || t.imagen.compare(0, 2, "BM") != 0) {
        std::fprintf(stderr, "korvo-pack: %s no es un archivo BMP\n", imagen.c_str());
        return 1;
    }
    t.licencia = Utf8ToCp1252(ConCrLf(textoLicencia));
    t.carpeta = Utf8ToCp1252(carpeta);
    t.descripcion = Utf8ToCp1252(descripcion);
    t.producto = Utf8ToCp1252(producto);

    std::vector<ArchivoCarga> entradas = {{"Data", ConstruirContenedor(archivos, t)}};
    for (const auto& tr : traducciones) {
        ArchivoCarga e;
        e.nombre = NombreEntradaIdioma(tr.campo, tr.idioma);
        if (tr.campo == "licencia") {
            if (!Cargar(tr.valor, e.datos)) return 1;
            e.datos = ConCrLf(e.datos);
        } else {
            e.datos = tr.valor;
        }
        if (e.datos.size() > kMaxTextoIdioma) {
            std::fprintf(stderr, "korvo-pack: el texto de %s es demasiado largo\n", e.nombre.c_str());
            return 1;
        }
        entradas.push_back(std::move(e));
    }
    const std::string zip = ConstruirZip(entradas, almacenado ? 0 : 8);
    if (zip.empty()) {
        std::fprintf(stderr, "korvo-pack: no se pudo crear el archivo ZIP\n");
        return 1;
    }
    std::string ejecutable;
    if (!Cargar(setup, ejecutable)) return 1;
    if (!EscribirArchivo(salida, AnadirCarga(ejecutable, zip))) {
        std::fprintf(stderr, "korvo-pack: no se puede escribir %s\n", salida.c_str());
        return 1;
    }
    ::chmod(salida.c_str(), 0755);
    return 0;
}

#include "setup/Instalacion.h"
#include "model/Translate.h"

#include "practice/Cp1252.h"
#include "setup/Carga.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace korvo::setup {

namespace {

const char* kDanado = KORVO_TR_NOOP("Instalacion", "El paquete de instalación está dañado.");

// Puts the value together byte by byte, low byte first, so the result does not depend on the
// machine's byte order: the bytes 10 02 00 00 (hex) give 0x210, or 528. On a short read v is left
// as it was.
bool LeerU32(std::ifstream& in, uint32_t& v)
{
    unsigned char b[4];
    if (!in.read(reinterpret_cast<char*>(b), 4)) return false;
    v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return true;
}

// The variable counts only when it is set, not empty and an absolute path; otherwise the folder
// hangs from HOME. With HOME unset, .config becomes /.config.
std::string CarpetaUsuario(const char* variable, const char* relativa)
{
    const char* v = std::getenv(variable);
    if (v && *v && fs::path(v).is_absolute()) return v;
    const char* home = std::getenv("HOME");
    return (fs::path(home ? home : "/") / relativa).string();
}

std::string EscaparXml(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A value of a desktop entry key: no line breaks, backslashes doubled.
std::string ValorEntrada(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

bool Escribir(const fs::path& path, const std::string& texto)
{
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    return EscribirArchivo(path.string(), texto);
}

} // namespace

bool NombreSeguro(const std::string& nombre)
{
    if (nombre.empty() || nombre == "." || nombre == "..") return false;
    // The explicit length 4 makes the NUL part of the set; built from the literal alone, the
    // string would end before it.
    return nombre.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

bool CrearCarpetaDestino(const std::string& carpeta)
{
    if (carpeta.empty()) return false;
    std::error_code ec;
    std::string prefijo;
    // Each separator triggers the creation of what stands before it: for /opt/korvo/v1 the loop
    // makes /opt and /opt/korvo, and the call after it makes the last level. An empty prefix (the
    // root) and one that ends in a colon (a drive) are skipped.
    for (std::size_t i = 0; i < carpeta.size(); ++i) {
        const char c = carpeta[i];
        if ((c == '/' || c == '\\') && !prefijo.empty() && prefijo.back() != ':' &&
            !fs::exists(prefijo, ec))
            fs::create_directory(prefijo, ec);
        prefijo += c;
    }
    fs::create_directory(carpeta, ec);
    return fs::is_directory(carpeta, ec);
}

ResultadoInstalacion InstalarContenedor(const std::string& contenedor, const std::string& carpeta,
                                        const AvisosInstalacion& avisos, const std::string& ejecutable)
{
    ResultadoInstalacion r;
    if (carpeta.empty()) {
        r.error = KORVO_TR("Instalacion", "Elija una carpeta de instalación.");
        return r;
    }
    if (!fs::path(carpeta).is_absolute()) {
        r.error = Arg(KORVO_TR("Instalacion", "La carpeta de instalación debe ser una ruta completa: %1."), {carpeta});
        return r;
    }
    if (!CrearCarpetaDestino(carpeta)) {
        r.error = Arg(KORVO_TR("Instalacion", "No se puede crear la carpeta %1."), {carpeta});
        return r;
    }
    std::ifstream in(contenedor, std::ios::binary);
    if (!in) {
        r.error = KORVO_TR("Instalacion", "No se puede leer el paquete de instalación.");
        return r;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff tam = in.tellg();
    in.seekg(0);
    char magia[sizeof kMagia];
    if (!in.read(magia, sizeof magia) || std::memcmp(magia, kMagia, sizeof magia) != 0) {
        r.magiaErronea = true;
        return r;
    }
    uint32_t cuenta32 = 0;
    if (!LeerU32(in, cuenta32)) {
        r.error = Translate("Instalacion", kDanado);
        return r;
    }
    const int32_t cuenta = std::max<int32_t>(0, int32_t(cuenta32));

    // First pass: every record's name and length must be sound before anything is
    // written, so a bad record leaves the folder untouched.
    struct Registro { std::string nombre; std::streamoff datos; uint32_t largo; };
    std::vector<Registro> registros;
    for (int32_t i = 0; i < cuenta; ++i) {
        uint32_t l = 0, d = 0;
        if (!LeerU32(in, l) || l > kMaxNombre || std::streamoff(l) > tam - in.tellg()) {
            r.error = Translate("Instalacion", kDanado);
            return r;
        }
        std::string nombre(l, '\0');
        if (!in.read(nombre.data(), l) || !LeerU32(in, d) || std::streamoff(d) > tam - in.tellg()) {
            r.error = Translate("Instalacion", kDanado);
            return r;
        }
        if (!NombreSeguro(nombre)) {
            r.error = Arg(KORVO_TR("Instalacion", "El paquete de instalación contiene un nombre de archivo no permitido: \"%1\"."),
                          {Cp1252ToUtf8(nombre)});
            return r;
        }
        registros.push_back({Cp1252ToUtf8(nombre), in.tellg(), d});
        in.seekg(d, std::ios::cur);
    }

    if (avisos.total) avisos.total(cuenta);
    const std::string prefijo = (fs::path(carpeta) / "").string();
    std::vector<char> buffer(kBloqueCopia, 0);
    for (const auto& reg : registros) {
        // Each file is written under a temporary name beside its place and renamed into it
        // once complete: a copy of the program that is running keeps its old file, and the
        // new one is there for the next start.
        const std::string path = prefijo + reg.nombre;
        const std::string temporal = prefijo + "." + reg.nombre + ".instalando";
        std::error_code ec;
        if (fs::is_directory(path, ec) && !fs::is_symlink(path, ec)) fs::remove(path, ec);
        fs::remove(temporal, ec);
        std::ofstream out(temporal, std::ios::binary | std::ios::trunc);
        if (!out) {
            r.error = Arg(KORVO_TR("Instalacion", "No se puede crear el archivo %1."), {path});
            return r;
        }
        auto falla = [&](std::string error) {
            out.close();
            fs::remove(temporal, ec);
            r.error = std::move(error);
            return r;
        };
        in.clear();
        in.seekg(reg.datos);
        uint32_t resto = reg.largo;
        while (resto > 0) {
            const std::size_t pedir = std::min<std::size_t>(resto, buffer.size());
            in.read(buffer.data(), std::streamsize(pedir));
            const std::streamsize leidos = in.gcount();
            if (leidos <= 0)
                return falla(Translate("Instalacion", kDanado));
            if (!out.write(buffer.data(), leidos))
                return falla(Arg(KORVO_TR("Instalacion", "No se puede escribir el archivo %1."), {path}));
            resto -= uint32_t(leidos);
        }
        out.close();
        if (!out)
            return falla(Arg(KORVO_TR("Instalacion", "No se puede escribir el archivo %1."), {path}));
        if (!ejecutable.empty() && reg.nombre == ejecutable) {
            fs::permissions(temporal, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec, ec);
        }
        fs::rename(temporal, path, ec);
        if (ec)
            return falla(Arg(KORVO_TR("Instalacion", "No se puede reemplazar el archivo %1."), {path}));
        r.instalados.push_back(path);
        if (avisos.paso) avisos.paso();
    }
    r.ok = true;
    return r;
}

std::string SufijoEjecutable()
{
#ifdef _WIN32
    return ".exe";
#else
    return {};
#endif
}

CGrupoEscritorio::CGrupoEscritorio(std::string datos, std::string config)
    : datos_(datos.empty() ? CarpetaUsuario("XDG_DATA_HOME", ".local/share") : std::move(datos)),
      config_(config.empty() ? CarpetaUsuario("XDG_CONFIG_HOME", ".config") : std::move(config))
{
}

// "Korvo Vol. 1" gives korvo-KorvoVol1. Names that differ only in the dropped characters share one
// identifier, and so the same files. The unsigned char keeps the bytes of accented letters within
// the range isalnum accepts.
std::string CGrupoEscritorio::Identificador(const std::string& producto)
{
    std::string id = "korvo-";
    for (unsigned char c : producto)
        if (std::isalnum(c) || c == '-' || c == '_') id += char(c);
    return id;
}

// Quotes, backquotes, dollars and backslashes get a backslash, and a percent sign is doubled
// because % starts a field code. /opt/50%/a$b becomes "/opt/50%%/a\$b" %f; EntradaEscritorio then
// passes it through ValorEntrada, which doubles the backslash once more.
std::string CGrupoEscritorio::ComandoExec(const std::string& programa)
{
    std::string q = "\"";
    for (char c : programa) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') q += '\\';
        if (c == '%') q += '%';
        q += c;
    }
    q += "\" %f";
    return q;
}

std::string CGrupoEscritorio::EntradaEscritorio(const std::string& producto, const std::string& programa,
                                                const std::string& icono)
{
    std::string t = "[Desktop Entry]\n";
    t += "Type=Application\n";
    t += "Version=1.0\n";
    t += "Name=" + ValorEntrada(producto) + "\n";
    t += "Comment=Laboratorio virtual de Química\n";
    // The menu's tip in the other languages of the program.
    t += "Comment[en]=Virtual chemistry laboratory\n";
    t += "Comment[ca]=Laboratori virtual de química\n";
    t += "Comment[gl]=Laboratorio virtual de química\n";
    t += "Comment[eu]=Kimikako laborategi birtuala\n";
    t += "Exec=" + ValorEntrada(ComandoExec(programa)) + "\n";
    t += "Path=" + ValorEntrada(fs::path(programa).parent_path().string()) + "\n";
    if (!icono.empty()) t += "Icon=" + ValorEntrada(icono) + "\n";
    t += "Terminal=false\n";
    t += "Categories=Education;Science;Chemistry;\n";
    t += "MimeType=application/x-korvo-practica;application/x-korvo-banco;\n";
    return t;
}

std::string CGrupoEscritorio::RutaEntrada(const std::string& producto) const
{
    return (fs::path(datos_) / "applications" / (Identificador(producto) + ".desktop")).string();
}

std::string CGrupoEscritorio::RutaMenu(const std::string& producto) const
{
    return (fs::path(config_) / "menus" / "applications-merged" / (Identificador(producto) + ".menu")).string();
}

std::string CGrupoEscritorio::RutaTipos(const std::string& producto) const
{
    return (fs::path(datos_) / "mime" / "packages" / (Identificador(producto) + ".xml")).string();
}

// Every file is attempted even after one has failed, because the write stands before "&& bien" in
// each line; false means that at least one could not be written.
bool CGrupoEscritorio::Crear(const std::string& producto, const std::string& prefijo)
{
    const std::string id = Identificador(producto);
    const std::string programa = prefijo + producto + SufijoEjecutable();
    bool bien = true;

    // Stays empty when there are no pictures, and then neither the entry nor the folder
    // description gets an Icon line.
    std::string icono;
    for (const auto& [lado, png] : iconos) {
        const std::string n = std::to_string(lado);
        bien = Escribir(fs::path(datos_) / "icons" / "hicolor" / (n + "x" + n) / "apps" / (id + ".png"), png) && bien;
        icono = id;
    }

    bien = Escribir(RutaEntrada(producto), EntradaEscritorio(producto, programa, icono)) && bien;

    std::string dir = "[Desktop Entry]\nType=Directory\nName=" + ValorEntrada(producto) + "\n";
    if (!icono.empty()) dir += "Icon=" + icono + "\n";
    bien = Escribir(fs::path(datos_) / "desktop-directories" / (id + ".directory"), dir) && bien;

    const std::string menu =
        "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
        "<Menu>\n"
        "  <Name>Applications</Name>\n"
        "  <Menu>\n"
        "    <Name>" + EscaparXml(producto) + "</Name>\n"
        "    <Directory>" + id + ".directory</Directory>\n"
        "    <Include>\n"
        "      <Filename>" + id + ".desktop</Filename>\n"
        "    </Include>\n"
        "  </Menu>\n"
        "</Menu>\n";
    bien = Escribir(RutaMenu(producto), menu) && bien;

    const std::string tipos =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"application/x-korvo-practica\">\n"
        "    <comment>Práctica de " + EscaparXml(producto) + "</comment>\n"
        "    <glob pattern=\"*.krv\"/>\n"
        "  </mime-type>\n"
        "  <mime-type type=\"application/x-korvo-banco\">\n"
        "    <comment>Mesa de laboratorio de " + EscaparXml(producto) + "</comment>\n"
        "    <glob pattern=\"*.krs1\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n";
    bien = Escribir(RutaTipos(producto), tipos) && bien;
    return bien;
}

} // namespace korvo::setup

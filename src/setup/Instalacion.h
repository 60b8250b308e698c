#pragma once
// Installing the container's files into a folder, and the program group that makes the
// installed program reachable from the desktop's menu.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvo::setup {

inline constexpr std::size_t kBloqueCopia = 65536;

// A file name carried by the container is usable when it is a plain name: not empty, not
// "." or "..", no "/" or "\" (so no absolute path, no drive part with a separator), no
// ":" and no NUL byte.
bool NombreSeguro(const std::string& nombre);

// Creates the folder level by level (each missing ancestor in turn, then the folder).
// True when the folder exists afterwards.
bool CrearCarpetaDestino(const std::string& carpeta);

struct ResultadoInstalacion {
    bool ok = false;
    bool magiaErronea = false;            // the container does not start with the magic
    std::string error;                    // Spanish, empty when ok or on wrong magic
    std::vector<std::string> instalados;  // full paths, in container order
};

struct AvisosInstalacion {
    std::function<void(int total)> total;   // the file count, once, before copying
    std::function<void()> paso;             // after each file
};

// Copies every file of the container into `carpeta` (an absolute path, created level by
// level first), in 64 KB blocks through one buffer. All names are checked before anything
// is written. Each file is written under a temporary name in the folder and then renamed
// over the old one, so that a program that is running keeps its old file.
// A container that ends early, or a count or length it cannot hold, is damage.
// The file named `ejecutable` (the installed program) is made executable.
ResultadoInstalacion InstalarContenedor(const std::string& contenedor, const std::string& carpeta,
                                        const AvisosInstalacion& avisos = {},
                                        const std::string& ejecutable = {});

// The program group: a menu folder named after the product with one item that starts the
// installed program. Where it lives depends on the desktop.
class CGrupoProgramas {
public:
    virtual ~CGrupoProgramas() = default;
    // prefijo: the destination folder with its trailing separator; producto: the product
    // name, also the program's file name without the platform's executable suffix.
    virtual bool Crear(const std::string& producto, const std::string& prefijo) = 0;
};

// The platform's executable suffix: ".exe" on Windows, none elsewhere.
std::string SufijoEjecutable();

#ifdef _WIN32
// Program Manager over DDE: "[CreateGroup(P)]", "[AddItem(FP.exe,P)]", "[ShowGroup(P,6)]".
class CGrupoProgman : public CGrupoProgramas {
public:
    bool Crear(const std::string& producto, const std::string& prefijo) override;
    static std::vector<std::string> Comandos(const std::string& producto, const std::string& prefijo);
};
#endif

// The freedesktop menu: in the user's data folder applications/<id>.desktop,
// desktop-directories/<id>.directory, icons/hicolor/<n>x<n>/apps/<id>.png and
// mime/packages/<id>.xml (the practice file types, then update-mime-database when
// present); in the user's configuration folder menus/applications-merged/<id>.menu, a
// menu named after the product holding the entry.
class CGrupoEscritorio : public CGrupoProgramas {
public:
    // Empty folders: $XDG_DATA_HOME / $XDG_CONFIG_HOME, or ~/.local/share and ~/.config.
    CGrupoEscritorio(std::string datos = {}, std::string config = {});
    bool Crear(const std::string& producto, const std::string& prefijo) override;

    // The icon PNGs to install, by size (set by the program from its resources).
    std::vector<std::pair<int, std::string>> iconos;

    // Identifier of the files: "korvo-" + the product name reduced to [A-Za-z0-9-_].
    static std::string Identificador(const std::string& producto);
    // Exec= value for a program path: quoted as desktop entries require, with %f.
    static std::string ComandoExec(const std::string& programa);
    static std::string EntradaEscritorio(const std::string& producto, const std::string& programa,
                                         const std::string& icono);
    std::string RutaEntrada(const std::string& producto) const;
    std::string RutaMenu(const std::string& producto) const;
    std::string RutaTipos(const std::string& producto) const;
    const std::string& Datos() const { return datos_; }
    const std::string& Config() const { return config_; }

private:
    std::string datos_;
    std::string config_;
};

} // namespace korvo::setup

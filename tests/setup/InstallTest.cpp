// Installing the container's files, and the desktop menu entry.
#include "setup/Carga.h"
#include "setup/Instalacion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using namespace korvo::setup;

namespace {

// Gives each test a private temporary folder that is deleted afterwards, so containers and
// installed files never carry over from one test to the next.
class Install : public ::testing::Test {
protected:
    void SetUp() override { dir = CarpetaTemporalPrivada(); }
    void TearDown() override { fs::remove_all(dir); }
    // Packs the files with an empty trailer. The path is the same on each call, so a second
    // container in one test overwrites the first.
    std::string Container(const std::vector<ArchivoCarga>& files)
    {
        const std::string path = dir + "/contenedor.dat";
        EscribirArchivo(path, ConstruirContenedor(files, Trailer{}));
        return path;
    }
    // The result of LeerArchivo is not checked here, so an unreadable file shows up in the
    // comparison the caller makes.
    std::string Read(const std::string& path)
    {
        std::string s;
        LeerArchivo(path, s);
        return s;
    }
    std::string dir;
};

TEST_F(Install, CopiesEveryFileIntoANestedFolderAndStepsOncePerFile)
{
    // One byte more than 65536. With the empty file and the one of exactly 65536 bytes, it covers
    // the sizes at which a copy made in blocks could lose or repeat its end.
    const std::string big(65537, '\x01');
    const std::vector<ArchivoCarga> files = {
        {"vacio", ""}, {"bloque", std::string(65536, 'b')}, {"Korvo", big}};
    const std::string dest = dir + "/a/b/c";
    fs::create_directories(dest);
    EscribirArchivo(dest + "/Korvo", "old and longer than nothing");
    fs::remove_all(dir + "/a/b");  // b and c are created level by level
    fs::create_directories(dest);  // ... and an existing folder is used as it is
    // An older, shorter file under the program's name, which the installation has to replace
    // completely.
    EscribirArchivo(dest + "/Korvo", "viejo");
    int total = -1, steps = 0;
    // The first callback receives the number of files before the work and the second runs once for
    // each file. The last argument names the one file that must become executable.
    const auto r =
        InstalarContenedor(Container(files), dest, {[&](int n) { total = n; }, [&] { ++steps; }}, "Korvo");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(total, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(fs::file_size(dest + "/vacio"), 0u);
    EXPECT_EQ(Read(dest + "/bloque"), files[1].datos);
    EXPECT_EQ(Read(dest + "/Korvo"), big);
    // The program can be started; the other files are plain data.
    EXPECT_NE(fs::status(dest + "/Korvo").permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(fs::status(dest + "/bloque").permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(Install, CreatesMissingLevels)
{
    EXPECT_TRUE(CrearCarpetaDestino(dir + "/x/y/z"));
    EXPECT_TRUE(fs::is_directory(dir + "/x/y/z"));
    // A folder that already exists counts as success, so installing again into the same place
    // works.
    EXPECT_TRUE(CrearCarpetaDestino(dir + "/x/y/z"));
    EXPECT_FALSE(CrearCarpetaDestino(""));
}

TEST_F(Install, WrongMagicWritesNothing)
{
    std::string c = ConstruirContenedor({{"a", "b"}}, Trailer{});
    c[0] = 'X';
    EscribirArchivo(dir + "/c.dat", c);
    const auto r = InstalarContenedor(dir + "/c.dat", dir + "/dest");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.magiaErronea);
    // fs::is_empty throws for a path that does not exist, so this also requires the destination
    // folder to have been created although the container was rejected.
    EXPECT_TRUE(fs::is_empty(dir + "/dest"));
}

TEST_F(Install, UnsafeNamesAreRefusedBeforeAnythingIsWritten)
{
    // Covers absolute paths, parent and current folder names, both kinds of separator, a drive
    // prefix, an embedded zero byte and an empty name. The zero byte needs the explicit length 3,
    // because a plain literal would end at "a".
    for (const std::string& bad : std::vector<std::string>{"/etc/x", "../fuera", "..", ".", "sub/x", "sub\\x", "c:x", std::string("a\0b", 3), ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(NombreSeguro(bad));
        const std::string dest = dir + "/dest";
        fs::remove_all(dest);
        // The valid name comes first on purpose: an installer that checked names while copying
        // would already have written "primero" before it met the bad one.
        const auto r = InstalarContenedor(Container({{"primero", "1"}, {bad, "malo"}}), dest);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error, "");
        EXPECT_TRUE(fs::is_empty(dest));
        // This is where "../fuera" would land when taken relative to the destination.
        EXPECT_FALSE(fs::exists(dir + "/fuera"));
    }
    EXPECT_TRUE(NombreSeguro("Korvo.qhc"));
}

TEST_F(Install, ContainerEndingEarlyIsDamageNotAnEndlessLoop)
{
    std::string c = ConstruirContenedor({{"a", std::string(100000, 'a')}}, Trailer{});
    // The 14 header bytes, a name length, the one-letter name and a data length make 23 bytes,
    // followed by 50000 of the announced 100000.
    c.resize(14 + 4 + 1 + 4 + 50000);  // the data stops half way
    EscribirArchivo(dir + "/c.dat", c);
    auto r = InstalarContenedor(dir + "/c.dat", dir + "/dest");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "El paquete de instalación está dañado.");
    // The part already copied must not remain under the final name.
    EXPECT_FALSE(fs::exists(dir + "/dest/a"));

    // A count larger than the records there are.
    c = ConstruirContenedor({{"a", "x"}}, Trailer{});
    // Sets the low byte of the record count to 5 while the container holds one record.
    c[10] = 5;
    EscribirArchivo(dir + "/c.dat", c);
    r = InstalarContenedor(dir + "/c.dat", dir + "/dest2");
    EXPECT_FALSE(r.ok);
}

TEST_F(Install, EmptyOrRelativeFolderIsRefused)
{
    auto r = InstalarContenedor(Container({{"a", "b"}}), "");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "Elija una carpeta de instalación.");
    // Relative to whatever folder setup runs in: refused before anything is written.
    const fs::path here = fs::current_path();
    // With the private folder as current folder, a relative destination that was followed would
    // appear there, where the last check looks for it.
    fs::current_path(dir);
    r = InstalarContenedor(Container({{"a", "b"}}), "relativa/Korvo");
    // Restored before the checks, since TearDown deletes the private folder and later tests would
    // otherwise run from a folder that no longer exists.
    fs::current_path(here);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "La carpeta de instalación debe ser una ruta completa: relativa/Korvo.");
    EXPECT_FALSE(fs::exists(dir + "/relativa"));
}

#ifndef _WIN32
// Installing over a copy of the program that is running: the running copy keeps its file,
// the new one is in place for the next start, and no temporary file is left behind.
TEST_F(Install, InstallingOverARunningProgramReplacesItsFile)
{
    const std::string dest = dir + "/Korvo";
    fs::create_directories(dest);
    const std::string program = dest + "/korvo-lab";
    // A real executable is needed, because the child has to be running from the very file that is
    // about to be replaced.
    fs::copy_file("/bin/sleep", program);
    const pid_t running = ::fork();
    ASSERT_GE(running, 0);
    if (running == 0) {
        ::execl(program.c_str(), "korvo-lab", "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Wait until the child runs the program (its executable is the installed file).
    const std::string exe = "/proc/" + std::to_string(running) + "/exe";
    // Until execl takes effect, the link still points to the test program. The wait is limited to
    // 200 rounds of 10 ms, about two seconds.
    for (int i = 0; i < 200 && fs::read_symlink(exe).string() != program; ++i)
        ::usleep(10000);
    ASSERT_EQ(fs::read_symlink(exe).string(), program);

    // Linux refuses to open the file of a running program for writing, so the new contents have to
    // be written to another file that then takes over the name.
    const auto r = InstalarContenedor(Container({{"korvo-lab", "nuevo programa"}, {"datos", "d"}}), dest, {},
                                      "korvo-lab");
    ::kill(running, SIGTERM);
    int status = 0;
    ::waitpid(running, &status, 0);
    // The child has been ended and collected by now, so a failure from here on leaves no process
    // behind.
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Read(program), "nuevo programa");
    EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);
    // The running copy was not cut short under its feet: it was ended by the signal.
    EXPECT_TRUE(WIFSIGNALED(status));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dest))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"datos", "korvo-lab"}));
}
#endif

TEST(DesktopEntry, ExecIsQuotedForPathsWithSpacesAndSpecialCharacters)
{
    EXPECT_EQ(CGrupoEscritorio::ComandoExec("/home/ana/Mis programas/Korvo"), "\"/home/ana/Mis programas/Korvo\" %f");
    EXPECT_EQ(CGrupoEscritorio::ComandoExec("/a/$b\"c`d\\e%f"), "\"/a/\\$b\\\"c\\`d\\\\e%%f\" %f");
}

TEST_F(Install, MenuFolderEntryAndFileTypesAreWrittenAndValid)
{
    // Both base folders lie inside the private folder, which keeps the test out of the user's real
    // menu and file types.
    CGrupoEscritorio grupo(dir + "/datos", dir + "/config");
    grupo.iconos = {{48, "png"}};
    // The folder has a space and a trailing slash: the Exec line must quote it and join the
    // program name without doubling the slash.
    ASSERT_TRUE(grupo.Crear("Korvo", dir + "/Mis programas/Korvo/"));
    const std::string entry = Read(grupo.RutaEntrada("Korvo"));
    EXPECT_NE(entry.find("Name=Korvo\n"), std::string::npos);
    EXPECT_NE(entry.find("Exec=\"" + dir + "/Mis programas/Korvo/Korvo\" %f\n"), std::string::npos);
    EXPECT_NE(entry.find("Icon=korvo-Korvo\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=application/x-korvo-practica;application/x-korvo-banco;"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir + "/datos/icons/hicolor/48x48/apps/korvo-Korvo.png"));
    const std::string menu = Read(grupo.RutaMenu("Korvo"));
    EXPECT_NE(menu.find("<Name>Korvo</Name>"), std::string::npos);
    EXPECT_NE(menu.find("<Filename>korvo-Korvo.desktop</Filename>"), std::string::npos);
    const std::string types = Read(grupo.RutaTipos("Korvo"));
    EXPECT_NE(types.find("*.krv"), std::string::npos);
    EXPECT_NE(types.find("*.krs1"), std::string::npos);
    // Without the validator the test is reported as skipped, but the checks above have already
    // run.
    if (std::string(DESKTOP_FILE_VALIDATE).empty()) GTEST_SKIP() << "desktop-file-validate not installed";
    const std::string cmd = std::string(DESKTOP_FILE_VALIDATE) + " '" + grupo.RutaEntrada("Korvo") + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

} // namespace

// The payload: the three nested layers, the temporary files, and damaged payloads.
#include "setup/Carga.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "practice/Cp1252.h"

namespace fs = std::filesystem;
using namespace korvo::setup;
using korvo::Cp1252ToUtf8;
using korvo::Utf8ToCp1252;

namespace {

// Keeps the setup file in the private folder and the extraction's files in a subfolder of it, so a
// listing of the subfolder shows only what the extraction left there.
class Payload : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = CarpetaTemporalPrivada();
        // A fatal failure in SetUp keeps the test body from running. With an empty folder name the
        // next line would produce "/t", outside any private folder.
        ASSERT_FALSE(dir.empty());
        tmp = dir + "/t";
        fs::create_directory(tmp);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The texts are in the packed form, Windows-1252 bytes, so the í of the description is the
    // single byte ED. The extraction results are compared in UTF-8.
    Trailer MakeTrailer()
    {
        Trailer t;
        t.licencia = "Licencia\r\nsegunda";
        t.imagen = "BMxxxx";
        t.carpeta = "c:\\Korvo";
        t.descripcion = "Korvo es un simulador de laboratorio de Qu\xEDmica";
        t.producto = "Korvo";
        return t;
    }
    // Writes a setup file: a fake program image followed by the payload.
    std::string Setup(const std::string& zip)
    {
        const std::string path = dir + "/setup";
        EXPECT_TRUE(EscribirArchivo(path, AnadirCarga(std::string(1000, '\x7F'), zip)));
        return path;
    }
    std::vector<std::string> TempFiles()
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(tmp)) names.push_back(e.path().filename().string());
        // Sorted because directory iteration has no fixed order and the tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string dir, tmp;
};

TEST_F(Payload, ExtractsTheTrailerFromDeflatedAndStoredEntriesWhateverTheEntryName)
{
    const std::vector<ArchivoCarga> files = {{"Korvo", "programa"}, {"Korvo.qhc", std::string(70000, 'h')}};
    struct Case { int method; const char* name; };
    // In the zip format method 8 is deflate and 0 is stored. The third case changes only the entry
    // name, which must make no difference.
    for (const Case c : {Case{8, "Data"}, Case{0, "Data"}, Case{8, "Otro"}}) {
        SCOPED_TRACE(c.name + std::to_string(c.method));
        const std::string container = ConstruirContenedor(files, MakeTrailer());
        const std::string zip = ConstruirZip(container, c.name, c.method);
        ASSERT_FALSE(zip.empty());
        std::vector<std::string> avisos;
        // Collects the progress messages in the order they arrive, for the comparison below.
        const auto r = ExtraerCarga(Setup(zip), tmp, [&](const std::string& s) { avisos.push_back(s); });
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.producto, "Korvo");
        EXPECT_EQ(r.descripcion, "Korvo es un simulador de laboratorio de Química");
        EXPECT_EQ(r.carpeta, "c:\\Korvo");
        EXPECT_EQ(r.licencia, "Licencia\r\nsegunda");
        std::string bytes;
        ASSERT_TRUE(LeerArchivo(r.rutaContenedor, bytes));
        EXPECT_EQ(bytes, container);
        ASSERT_TRUE(LeerArchivo(r.rutaImagen, bytes));
        EXPECT_EQ(bytes, "BMxxxx");
        EXPECT_EQ(avisos, (std::vector<std::string>{"Descomprimiendo....", "Procesando...."}));
        // Only the container and the picture are left behind.
        EXPECT_EQ(TempFiles(), (std::vector<std::string>{"QEL00001.bmp", "QEL00002.dat"}));
        // Each case expects the same two names, so its files are removed before the next one. Left
        // in place, they would show up in that case's listing.
        fs::remove(r.rutaContenedor);
        fs::remove(r.rutaImagen);
    }
}

TEST_F(Payload, EntryOfExactlyFourBlocksIsExtractedWhole)
{
    Trailer t = MakeTrailer();
    // Built once only to measure how many bytes are missing from four blocks.
    std::string container = ConstruirContenedor({}, t);
    // Pad the licence so that the container is exactly 4 × 16384 bytes.
    t.licencia += std::string(4 * kBloqueZip - container.size(), 'L');
    container = ConstruirContenedor({}, t);
    // Holds because a longer licence changes only its text and not the width of its length field.
    // At 65536 bytes there is no partial last block to mark the end of the data.
    ASSERT_EQ(container.size(), 4 * kBloqueZip);
    std::string out;
    ASSERT_TRUE(EscribirArchivo(dir + "/a.zip", ConstruirZip(container)));
    // The function returns an error text, so an empty string means success.
    EXPECT_EQ(ExtraerPrimeraEntrada(dir + "/a.zip", dir + "/c"), "");
    ASSERT_TRUE(LeerArchivo(dir + "/c", out));
    EXPECT_EQ(out, container);
}

TEST_F(Payload, EmptyTrailerFieldsAndZeroFiles)
{
    const auto r = ExtraerCarga(Setup(ConstruirZip(ConstruirContenedor({}, Trailer{}))), tmp);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.producto, "");
    EXPECT_EQ(r.licencia, "");
    // The picture file is created even when the trailer has no picture, so the caller still gets a
    // path that exists.
    EXPECT_EQ(fs::file_size(r.rutaImagen), 0u);
}

TEST_F(Payload, TemporaryNamesTakeTheNextFreeNumberAndAreCreatedExclusively)
{
    EscribirArchivo(tmp + "/QEL00001.exi", "");
    EscribirArchivo(tmp + "/QEL00001.dat", "");
    EXPECT_EQ(fs::path(NombreTemporal(tmp, "QEL", ".exi")).filename(), "QEL00002.exi");
    // A link planted under the next name is not followed: that number is skipped.
    fs::create_symlink(dir + "/victima", tmp + "/QEL00002.dat");
    // The link's target does not exist, so a check that follows links would take the name for
    // free, and creating the file through it would produce "victima".
    EXPECT_EQ(fs::path(NombreTemporal(tmp, "QEL", ".dat")).filename(), "QEL00003.dat");
    EXPECT_FALSE(fs::exists(dir + "/victima"));
    // Each call creates its file, and that is what uses up the number. These 996 calls take 4 to
    // 999, after which the function returns an empty name.
    for (int i = 4; i <= 999; ++i) ASSERT_FALSE(NombreTemporal(tmp, "QEL", ".dat").empty());
    EXPECT_EQ(NombreTemporal(tmp, "QEL", ".dat"), "");
    // The private folder is the user's alone.
    EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(Payload, DamagedPayloadsAreReportedAndLeaveNothingBehind)
{
    const std::string good = ConstruirZip(ConstruirContenedor({}, MakeTrailer()));
    std::string badCrc = good;
    // The stored CRC in the local header (offset 14) no longer matches.
    badCrc[14] = char(badCrc[14] ^ 0x55);
    std::string shortTrailer = ConstruirContenedor({}, MakeTrailer());
    // The last four bytes become 65535, lowest byte first, far more than this container holds. The
    // explicit length 4 keeps the two zero bytes. The zip is built around the altered container,
    // so its CRC matches and the error has to come from the trailer.
    shortTrailer.replace(shortTrailer.size() - 4, 4, std::string("\xFF\xFF\x00\x00", 4));
    struct Case { const char* what; std::string file; };
    // The payload is the zip followed by its four-byte length. After the four letters of "prog"
    // that length starts at 4 + good.size(), where the second case writes 0x7FFFFFFF, lowest byte
    // first.
    const std::vector<Case> cases = {
        {"no payload", std::string(100, 'x')},
        {"length beyond the file", AnadirCarga("prog", good).replace(4 + good.size(), 4, "\xFF\xFF\xFF\x7F")},
        {"not a zip", AnadirCarga("prog", std::string(200, 'z'))},
        {"crc", AnadirCarga("prog", badCrc)},
        {"trailer length beyond the container", AnadirCarga("prog", ConstruirZip(shortTrailer))},
        {"tiny file", "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EscribirArchivo(dir + "/setup", c.file);
        const auto r = ExtraerCarga(dir + "/setup", tmp);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        // The cases fail at different depths of the nesting, and after each one the temporary
        // folder must be empty again.
        EXPECT_TRUE(TempFiles().empty());
    }
}

TEST_F(Payload, TrailerTextsDecodeEveryByteWithTheProgramsCodec)
{
    // The installer reads its texts as practice files are read: every byte, the five the
    // code page leaves undefined included, comes back from UTF-8 as it was packed.
    std::string every;
    // Includes the zero byte, so a text handled as a zero-terminated string would come back empty.
    for (int b = 0; b < 256; ++b) every += char(b);
    Trailer t = MakeTrailer();
    t.producto = t.descripcion = t.carpeta = t.licencia = every;
    const auto r = ExtraerCarga(Setup(ConstruirZip(ConstruirContenedor({}, t))), tmp);
    ASSERT_TRUE(r.ok) << r.error;
    for (const std::string* text : {&r.producto, &r.descripcion, &r.carpeta, &r.licencia}) {
        EXPECT_EQ(*text, Cp1252ToUtf8(every));
        // The return trip also shows that no two bytes were decoded to the same character.
        EXPECT_EQ(Utf8ToCp1252(*text), every);
    }
}

TEST(Cp1252, RoundTripsSpanishText)
{
    EXPECT_EQ(Utf8ToCp1252("Química ñ €"), "Qu\xEDmica \xF1 \x80");
    EXPECT_EQ(Cp1252ToUtf8("Qu\xEDmica \xF1 \x80"), "Química ñ €");
    // A character outside the code page becomes a single question mark, not one for each of its
    // three UTF-8 bytes.
    EXPECT_EQ(Utf8ToCp1252("日"), "?");
}

} // namespace

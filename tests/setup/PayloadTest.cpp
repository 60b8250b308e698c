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

// Each test works in a fresh private folder. Setup files are written in dir itself, while
// extraction is given the subfolder tmp, so a listing of tmp shows exactly what the extraction
// created or left behind.
class Payload : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = CarpetaTemporalPrivada();
        // A fatal failure here makes googletest skip the test body, so no test goes on with an
        // empty dir and a tmp of "/t".
        ASSERT_FALSE(dir.empty());
        tmp = dir + "/t";
        fs::create_directory(tmp);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The description is Windows-1252, as packed: \xED is the single byte for "í", and the escape
    // ends there because "m" is not a hex digit. The tests expect it back as UTF-8.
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
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. Every call writes to the same path, so a test has one setup file at a
        // time.
        EXPECT_TRUE(EscribirArchivo(path, AnadirCarga(std::string(1000, '\x7F'), zip)));
        return path;
    }
    // Sorted because directory iteration has no fixed order and the callers compare against a
    // literal list.
    std::vector<std::string> TempFiles()
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(tmp)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string dir, tmp;
};

TEST_F(Payload, ExtractsTheTrailerFromDeflatedAndStoredEntriesWhateverTheEntryName)
{
    // The 70000-byte file makes the container longer than four blocks of 16384 (65536 bytes), so
    // extraction has to loop.
    const std::vector<ArchivoCarga> files = {{"Korvo", "programa"}, {"Korvo.qhc", std::string(70000, 'h')}};
    struct Case { int method; const char* name; };
    // In a zip, method 8 is deflate and 0 is stored. "Otro" shows that the entry is found by its
    // position and not by its name.
    for (const Case c : {Case{8, "Data"}, Case{0, "Data"}, Case{8, "Otro"}}) {
        SCOPED_TRACE(c.name + std::to_string(c.method));
        const std::string container = ConstruirContenedor(files, MakeTrailer());
        const std::string zip = ConstruirZip(container, c.name, c.method);
        ASSERT_FALSE(zip.empty());
        std::vector<std::string> avisos;
        const auto r = ExtraerCarga(Setup(zip), tmp, [&](const std::string& s) { avisos.push_back(s); });
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.producto, "Korvo");
        EXPECT_EQ(r.descripcion, "Korvo es un simulador de laboratorio de Química");
        EXPECT_EQ(r.carpeta, "c:\\Korvo");
        EXPECT_EQ(r.licencia, "Licencia\r\nsegunda");
        std::string bytes;
        ASSERT_TRUE(LeerArchivo(r.rutaContenedor, bytes));
        // The extracted container must be byte for byte the packed one, because the files to
        // install are still inside it.
        EXPECT_EQ(bytes, container);
        ASSERT_TRUE(LeerArchivo(r.rutaImagen, bytes));
        EXPECT_EQ(bytes, "BMxxxx");
        EXPECT_EQ(avisos, (std::vector<std::string>{"Descomprimiendo....", "Procesando...."}));
        // Only the container and the picture are left behind.
        EXPECT_EQ(TempFiles(), (std::vector<std::string>{"QEL00001.bmp", "QEL00002.dat"}));
        // Removed so that the next round finds tmp empty and gets the same numbers 00001 and 00002
        // again.
        fs::remove(r.rutaContenedor);
        fs::remove(r.rutaImagen);
    }
}

TEST_F(Payload, EntryOfExactlyFourBlocksIsExtractedWhole)
{
    // The container is built twice: once to measure it, then with the licence lengthened by the
    // missing bytes. One more licence byte makes the container one byte longer. At an exact
    // multiple of the block size there is no short last block to mark the end of the data.
    Trailer t = MakeTrailer();
    std::string container = ConstruirContenedor({}, t);
    // Pad the licence so that the container is exactly 4 × 16384 bytes.
    t.licencia += std::string(4 * kBloqueZip - container.size(), 'L');
    container = ConstruirContenedor({}, t);
    ASSERT_EQ(container.size(), 4 * kBloqueZip);
    std::string out;
    ASSERT_TRUE(EscribirArchivo(dir + "/a.zip", ConstruirZip(container)));
    // The return value is the error text, so an empty string means success.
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
    // An empty picture still yields a file, of zero bytes, so the returned path can be opened.
    EXPECT_EQ(fs::file_size(r.rutaImagen), 0u);
}

TEST_F(Payload, TemporaryNamesTakeTheNextFreeNumberAndAreCreatedExclusively)
{
    // Number 1 is taken for both extensions, so the first free one is 2.
    EscribirArchivo(tmp + "/QEL00001.exi", "");
    EscribirArchivo(tmp + "/QEL00001.dat", "");
    EXPECT_EQ(fs::path(NombreTemporal(tmp, "QEL", ".exi")).filename(), "QEL00002.exi");
    // A link planted under the next name is not followed: that number is skipped.
    fs::create_symlink(dir + "/victima", tmp + "/QEL00002.dat");
    EXPECT_EQ(fs::path(NombreTemporal(tmp, "QEL", ".dat")).filename(), "QEL00003.dat");
    EXPECT_FALSE(fs::exists(dir + "/victima"));
    // Each call also creates its file, otherwise it would return the same name again. With 1 to 3
    // taken, these 996 calls use up 4 to 999, and the next one has to give an empty name.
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
    // Read with the low byte first this length is 65535, far more than the small container holds.
    // The explicit count of 4 is needed because the literal contains zero bytes.
    shortTrailer.replace(shortTrailer.size() - 4, 4, std::string("\xFF\xFF\x00\x00", 4));
    struct Case { const char* what; std::string file; };
    // The payload ends in a four-byte length, which the cases attack in turn. A hundred "x" read
    // as the length 0x78787878, far beyond the file; the second case overwrites the field after
    // "prog" and the zip with 0x7FFFFFFF; "ab" is too short to hold a length at all. The others
    // have a valid length and fail further in.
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
        // The trailer case can fail only after decompression, so this also covers errors that come
        // once extraction has begun.
        EXPECT_TRUE(TempFiles().empty());
    }
}

// The licence and the description in other languages ride as further archive entries
// (UTF-8) behind the container, which stays as it was.
TEST_F(Payload, TranslatedTextsFollowTheLanguageAndFallBackToTheTrailersOwn)
{
    const Trailer trailer = MakeTrailer();
    const std::string container = ConstruirContenedor({{"Korvo", "programa"}}, trailer);
    const std::string catalana = "Llicència d'ús: instal·leu-lo\r\nsegona línia";
    // The container has to be the first entry; the translations are looked up by name among those
    // behind it.
    const std::vector<ArchivoCarga> entries = {
        {"Data", container},
        {"licencia_ca.txt", catalana},
        {"descripcion_ca.txt", "Korvo és un simulador de laboratori de química"},
        {"licencia_gl.txt", "Licenza"},
        // Not the Basque entries: the name must match exactly.
        {"licencia_eus.txt", "x"},
        {"Licencia_eu.txt", "x"},
        {"licencia_eu.txt.bak", "x"},
    };
    const std::string spanishDescription = "Korvo es un simulador de laboratorio de Química";
    struct Case { const char* language; std::string licence, description; };
    // The fallback works text by text: Galician has its own licence but takes the trailer's
    // description. An empty language gives the trailer's texts too.
    const Case cases[] = {
        {"ca", catalana, "Korvo és un simulador de laboratori de química"},
        {"gl", "Licenza", spanishDescription},  // a description it lacks stays Spanish
        {"eu", "Licencia\r\nsegunda", spanishDescription},
        {"es", "Licencia\r\nsegunda", spanishDescription},
        {"", "Licencia\r\nsegunda", spanishDescription},
    };
    for (int method : {8, 0}) {
        const std::string file = Setup(ConstruirZip(entries, method));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.language) + " " + std::to_string(method));
            // The empty braces pass no progress callback, which leaves the language as the last
            // argument.
            const auto r = ExtraerCarga(file, tmp, {}, c.language);
            ASSERT_TRUE(r.ok) << r.error;
            EXPECT_EQ(r.licencia, c.licence);
            EXPECT_EQ(r.descripcion, c.description);
            EXPECT_EQ(r.producto, "Korvo");
            std::string bytes;
            ASSERT_TRUE(LeerArchivo(r.rutaContenedor, bytes));
            EXPECT_EQ(bytes, container);
            EXPECT_EQ(TempFiles(), (std::vector<std::string>{"QEL00001.bmp", "QEL00002.dat"}));
            fs::remove(r.rutaContenedor);
            fs::remove(r.rutaImagen);
        }
    }
    // The first entry is the container whatever its name, never a translation.
    const auto r = ExtraerCarga(Setup(ConstruirZip(container, "licencia_en.txt")), tmp, {}, "en");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.licencia, "Licencia\r\nsegunda");
}

TEST_F(Payload, DamagedTranslationIsReportedInItsLanguageOnly)
{
    const std::string container = ConstruirContenedor({}, MakeTrailer());
    // Stored, so that the licence's bytes can be altered where they lie.
    std::string badCrc = ConstruirZip({{"Data", container}, {"licencia_ca.txt", "Llicencia catalana"}}, 0);
    // A stored entry keeps its text verbatim, so it can be found in the zip. Changing one letter
    // leaves the recorded CRC out of step with the data.
    const std::size_t at = badCrc.find("Llicencia catalana");
    ASSERT_NE(at, std::string::npos);
    badCrc[at] = 'X';
    // One byte over the limit, the smallest length that must be refused.
    const std::string tooLong =
        ConstruirZip({{"Data", container}, {"licencia_ca.txt", std::string(kMaxTextoIdioma + 1, 'L')}});
    struct Case { const char* what; std::string zip; const char* language; bool ok; };
    // The same damaged zip is used twice: it fails for "ca", whose entry is needed, and works for
    // "en", which has no entry and takes the trailer's texts.
    const Case cases[] = {
        {"crc", badCrc, "ca", false},
        {"crc, another language", badCrc, "en", true},
        {"too long", tooLong, "ca", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = ExtraerCarga(Setup(c.zip), tmp, {}, c.language);
        EXPECT_EQ(r.ok, c.ok) << r.error;
        if (c.ok) {
            EXPECT_EQ(r.licencia, "Licencia\r\nsegunda");
            fs::remove(r.rutaContenedor);
            fs::remove(r.rutaImagen);
        } else {
            EXPECT_FALSE(r.error.empty());
        }
        // In the successful case the test has just removed the two files itself; in the others the
        // extraction must have cleaned up.
        EXPECT_TRUE(TempFiles().empty());
    }
}

TEST_F(Payload, TrailerTextsDecodeEveryByteWithTheProgramsCodec)
{
    // The installer reads its texts as practice files are read: every byte, the five the
    // code page leaves undefined included, comes back from UTF-8 as it was packed.
    std::string every;
    // The counter is an int because a char could never reach 256. The string includes the zero
    // byte, so the texts must be carried by length and not by terminator.
    for (int b = 0; b < 256; ++b) every += char(b);
    Trailer t = MakeTrailer();
    // The picture is left alone: it is raw data and goes through no text conversion.
    t.producto = t.descripcion = t.carpeta = t.licencia = every;
    const auto r = ExtraerCarga(Setup(ConstruirZip(ConstruirContenedor({}, t))), tmp);
    ASSERT_TRUE(r.ok) << r.error;
    for (const std::string* text : {&r.producto, &r.descripcion, &r.carpeta, &r.licencia}) {
        EXPECT_EQ(*text, Cp1252ToUtf8(every));
        EXPECT_EQ(Utf8ToCp1252(*text), every);
    }
}

TEST(Cp1252, RoundTripsSpanishText)
{
    EXPECT_EQ(Utf8ToCp1252("Química ñ €"), "Qu\xEDmica \xF1 \x80");
    EXPECT_EQ(Cp1252ToUtf8("Qu\xEDmica \xF1 \x80"), "Química ñ €");
    // A character outside the code page becomes one "?", not one for each of its three UTF-8
    // bytes.
    EXPECT_EQ(Utf8ToCp1252("日"), "?");
}

} // namespace

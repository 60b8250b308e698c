/*
 * Checks how the application object loads practices, both the built-in ones and template files,
 * and what stays in place when a load fails. The fixture gives each test a fresh application with
 * its own temporary root, and listens to the document's aboutToReset signal, recording the title
 * and busy flag at that moment. The tests then compare those records with the command's result and
 * the tables left afterwards, so they cover the order of a replacement as well as its outcome.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "practice/FileIO.h"
#include "practice/PracticeFile.h"
#include "shell/CKorvoApp.h"
#include "platform/PracticeResources.h"

using namespace korvo;
namespace fs = std::filesystem;

namespace {

class KorvoAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps parallel runs apart; tests of one process share the path, so it is
        // emptied first.
        root = fs::path(::testing::TempDir()) / ("korvo-app-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        app.tempRoot = root;
        // The lambda runs inside the emission and copies the values, so the later swap cannot
        // alter what was seen.
        QObject::connect(&app.document, &CBenchDocument::aboutToReset, [this] {
            ++replacements;
            titleWhenCalled = app.tables.title;
            busyWhenCalled = app.busy;
        });
    }
    void TearDown() override { fs::remove_all(root); }

    // Writes only the first n bytes, replacing any earlier content; n must not exceed
    // bytes.size().
    void WriteFile(const fs::path& p, const std::vector<uint8_t>& bytes, size_t n)
    {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(n));
    }

    CKorvoApp app;
    fs::path root;
    int replacements = 0;
    std::string titleWhenCalled;
    bool busyWhenCalled = false;
};

} // namespace

TEST_F(KorvoAppTest, StartsWithTheStartupTables)
{
    EXPECT_EQ(app.tables.title, "Nueva");
    EXPECT_EQ(app.tables.SubstanceCount(), 3);
    EXPECT_FALSE(app.busy);
}

TEST_F(KorvoAppTest, StartsEachBuiltinPracticeThroughTheTemporaryFile)
{
    struct Case {
        int number;
        const char* title;
        int substances;
    } cases[] = {{900, "Conservación de la materia", 14}, {901, "Destilación simple", 5},
                 {902, "Reversibilidad de las reacciones I", 6}, {903, "Titulación ácido base", 5},
                 {904, "Calor específico", 8}};
    // The title expected at the next reset: "Nueva" for 900, then "Conservación de la materia" for
    // 901, and so on.
    std::string previous = "Nueva";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const PracticeCommandResult r = app.StartBuiltinPractice(c.number);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_TRUE(r.replaced);
        EXPECT_EQ(app.tables.title, c.title);
        EXPECT_EQ(app.tables.SubstanceCount(), c.substances);
        EXPECT_EQ(titleWhenCalled, previous);  // the hook runs before the swap
        EXPECT_TRUE(busyWhenCalled);
        EXPECT_FALSE(app.busy);
        previous = c.title;

        const fs::path ttt = root / ("korvo-" + std::to_string(::geteuid())) / "ttt.krv";
        EXPECT_EQ(ReadWholeFile(ttt, kMaxPracticeFileBytes).bytes, *LoadPracticeResource(c.number));
    }
    EXPECT_EQ(replacements, 5);
}

TEST_F(KorvoAppTest, FailuresKeepThePracticeThatWasLoaded)
{
    ASSERT_TRUE(app.StartBuiltinPractice(903).ok);
    // The successful start of 903 was counted too; from here on the count covers only what
    // follows.
    replacements = 0;

    for (int number : {0, 899, 905}) {
        const PracticeCommandResult r = app.StartBuiltinPractice(number);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find("no está disponible"), std::string::npos);
    }

    // No usable temporary folder: reported, and no older ttt.krv is read instead.
    const fs::path notAFolder = root / "file";
    { std::ofstream(notAFolder) << "x"; }
    // No folder can be created beneath a regular file, while the start of 903 has left a ttt.krv
    // under the real root.
    app.tempRoot = notAFolder;
    const PracticeCommandResult unwritable = app.StartBuiltinPractice(900);
    EXPECT_FALSE(unwritable.ok);
    EXPECT_NE(unwritable.message.find("No se pudo preparar la práctica"), std::string::npos) << unwritable.message;
    // Needed so that the next failure comes from the resource and not from the folder.
    app.tempRoot = root;

    // A damaged resource.
    app.practiceResource = [](int) { return std::optional<std::vector<uint8_t>>(std::vector<uint8_t>{3, 'a'}); };
    EXPECT_FALSE(app.StartBuiltinPractice(900).ok);
    app.practiceResource = LoadPracticeResource;

    // No file: nothing happens, silently.
    const PracticeCommandResult missing = app.ReadTemplate(root / "absent.krv");
    EXPECT_TRUE(missing.ok);
    EXPECT_FALSE(missing.replaced);

    // Truncated copies of a built-in practice.
    const std::vector<uint8_t> bytes = *LoadPracticeResource(900);
    const fs::path cut = root / "cut.krv";
    // From an empty file to one lacking just its last byte.
    for (size_t n : {size_t(0), size_t(1), size_t(40), bytes.size() / 2, bytes.size() - 1}) {
        WriteFile(cut, bytes, n);
        const PracticeCommandResult r = app.ReadTemplate(cut);
        EXPECT_FALSE(r.ok) << n;
        EXPECT_FALSE(r.message.empty());
        EXPECT_FALSE(app.busy);
    }

    // Not one of the attempts above reached aboutToReset.
    EXPECT_EQ(replacements, 0);
    EXPECT_EQ(app.tables.title, "Titulación ácido base");
    EXPECT_EQ(app.tables.SubstanceCount(), 5);
    EXPECT_EQ(app.tables.indicators.size(), 3u);

    // The same path with all its bytes loads, so the cuts alone caused the refusals.
    WriteFile(cut, bytes, bytes.size());
    EXPECT_TRUE(app.ReadTemplate(cut).replaced);
    EXPECT_EQ(app.tables.title, "Conservación de la materia");
}

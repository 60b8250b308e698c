// "Abrir práctica" and "Guardar práctica" on the application object: a saved bench
// replaces the practice and the bench only when it was read completely; every failure
// leaves both exactly as they were.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "bench/AssortedBench.h"
#include "bench/BenchFile.h"
#include "platform/MessageBox.h"
#include "shell/CKorvoApp.h"
#include "platform/PracticeResources.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

class BenchCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureGuiApp();
        root = fs::path(::testing::TempDir()) / ("korvo-bench-commands-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        app.tempRoot = root;
        QObject::connect(&app.document, &CBenchDocument::aboutToReset, [this] {
            ++replacements;
            busyWhenCalled = app.busy;
        });
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const fs::path& p, const Bytes& bytes, size_t n)
    {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(n));
    }
    void Write(const fs::path& p, const Bytes& bytes) { Write(p, bytes, bytes.size()); }

    // The whole state a saved bench can change, as the bytes it would be saved as, and
    // the pieces themselves (which must be the very same objects after a failure).
    struct State {
        Bytes bytes;
        std::vector<const CEquipo*> pieces;
    };
    State Snapshot() const
    {
        State s;
        s.bytes = SerializeBench(app.tables, app.bench);
        for (const auto& p : app.bench)
            s.pieces.push_back(p.get());
        return s;
    }
    void ExpectUnchanged(const State& before) const
    {
        const State now = Snapshot();
        EXPECT_TRUE(now.bytes == before.bytes);
        EXPECT_EQ(now.pieces, before.pieces);
        EXPECT_FALSE(app.busy);
    }

    // A practice and a small bench: a beaker with water and air, the tube, a thermometer.
    // The practice's notes are dropped to keep the file small.
    void ModestBench()
    {
        ASSERT_TRUE(app.StartBuiltinPractice(902).ok);
        PracticeTables lean = app.tables;
        lean.notesTheory.clear();
        lean.notesProcedure.clear();
        lean.notesResults.clear();
        app.document.ReplacePractice(std::move(lean), {});
        replacements = 0;
        SetPuntoInsercion(300, 300);
        auto* beaker = test::AddTail(app.document, std::make_unique<CVaso100>());
        beaker->solution.liquid.AddSubstance(app.tables, kWater, 30, AmountUnit::Millilitres);
        beaker->solution.liquid.AddIndicator(0);
        beaker->solution.gas.AddSubstance(app.tables, kOxygen, 0.001, AmountUnit::Moles);
        test::AddTail(app.document, std::make_unique<CTuboVidrio>(CTuboVidrio::kExitLeft));
        test::AddTail(app.document, std::make_unique<CTermometro>());
    }

    MessageBoxRecorder messages;
    CKorvoApp app;
    fs::path root;
    int replacements = 0;
    bool busyWhenCalled = false;
};

TEST_F(BenchCommandsTest, SaveThenOpenRestoresPracticeAndBench)
{
    ASSERT_TRUE(app.StartBuiltinPractice(903).ok);
    test::Adopt(app.document, test::AssortedBench(app.tables));
    for (auto& piece : app.bench)  // painted colours are not read back
        if (auto* v = dynamic_cast<CRecipiente*>(piece.get()))
            v->solution.liquid.colourCache = 0;
    const Bytes saved = SerializeBench(app.tables, app.bench);
    const fs::path path = root / "titulacion.krs1";
    ASSERT_TRUE(app.SaveBench(path).ok);
    EXPECT_FALSE(app.busy);

    ASSERT_TRUE(app.StartBuiltinPractice(900).ok);
    EXPECT_TRUE(app.bench.Empty());  // reading a template empties the bench
    replacements = 0;

    const PracticeCommandResult r = app.OpenBench(path);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(r.replaced);
    EXPECT_EQ(replacements, 1);
    EXPECT_TRUE(busyWhenCalled);
    EXPECT_FALSE(app.busy);
    EXPECT_EQ(app.tables.title, "Titulación ácido base");
    EXPECT_EQ(SerializeBench(app.tables, app.bench), saved);
}

TEST_F(BenchCommandsTest, SavingTheStartupPracticeBeforeAnyIsStarted)
{
    const fs::path path = root / "nueva.krs1";
    ASSERT_TRUE(app.SaveBench(path).ok);
    ASSERT_TRUE(app.StartBuiltinPractice(904).ok);
    ASSERT_TRUE(app.OpenBench(path).ok);
    EXPECT_EQ(app.tables.title, "Nueva");
    EXPECT_EQ(app.tables.SubstanceCount(), 3);
    EXPECT_TRUE(app.tables.reactions.empty() && app.tables.reagents.empty() && app.tables.indicators.empty());
    EXPECT_TRUE(app.bench.Empty());
}

TEST_F(BenchCommandsTest, FailedOpensKeepTheCurrentPracticeAndBench)
{
    ModestBench();
    const Bytes good = SerializeBench(app.tables, app.bench);

    // Files made from the current state with one fault each.
    auto withTables = [&](void (*mutate)(PracticeTables&)) {
        PracticeTables t = app.tables;
        mutate(t);
        return SerializeBench(t, app.bench);
    };
    auto withBeaker = [&](void (*mutate)(CFase&, const PracticeTables&)) {
        BenchList bench;
        auto beaker = std::make_unique<CVaso100>();
        mutate(beaker->solution.liquid, app.tables);
        bench.push_back(std::move(beaker));
        return SerializeBench(app.tables, bench);
    };
    Bytes unknownCode = good;
    const size_t firstCode = SerializeBench(app.tables, BenchList{}).size();
    unknownCode[firstCode] = 14;  // no class has type code 14
    Bytes hugeCount = good;
    hugeCount[firstCode - 1] = 0x7F;

    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    } cases[] = {
        {"a template", *LoadPracticeResource(901), "- Formato incompatible -"},
        {"an empty file", {}, "dañado"},
        {"an unknown type code", unknownCode, "tipo de equipo desconocido (14)"},
        {"an absurd piece count", hugeCount, "dañado"},
        {"a reactant beyond the substances",
         withTables([](PracticeTables& t) { t.reactions[1].reactant[0] = t.SubstanceCount() + 1; }), "reacción 2"},
        {"a recipe line at -1", withTables([](PracticeTables& t) { t.reagents[0].contents[1].component = -1; }),
         "reactivo 1"},
        {"an indicator following nothing", withTables([](PracticeTables& t) { t.indicators[0].component = -5; }),
         "indicador 1"},
        {"a content of no substance",
         withBeaker([](CFase& f, const PracticeTables& t) { f.contents.emplace_back().component = t.SubstanceCount(); }),
         "contenido"},
        {"an indicator entry beyond the indicators",
         withBeaker([](CFase& f, const PracticeTables& t) { f.indicatorList = {int32_t(t.indicators.size())}; }),
         "indicador que no existe"},
    };
    const fs::path path = root / "danado.krs1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const State before = Snapshot();
        Write(path, c.bytes);
        const PracticeCommandResult r = app.OpenBench(path);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.replaced);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        ExpectUnchanged(before);
    }
    EXPECT_EQ(replacements, 0);

    // No file: nothing happens and nothing is said.
    const State before = Snapshot();
    const PracticeCommandResult missing = app.OpenBench(root / "no-existe.krs1");
    EXPECT_TRUE(missing.ok);
    EXPECT_FALSE(missing.replaced);
    ExpectUnchanged(before);
}

TEST_F(BenchCommandsTest, AFileCutAnywhereKeepsTheCurrentPracticeAndBench)
{
    ModestBench();
    const Bytes bytes = SerializeBench(app.tables, app.bench);
    // Something else on the bench now, so that a partial read would show.
    app.document.Clear();
    test::AddTail(app.document, std::make_unique<CMechero>());
    ASSERT_TRUE(app.StartBuiltinPractice(904).ok);
    test::AddTail(app.document, std::make_unique<CBalanza>());
    replacements = 0;
    const State before = Snapshot();

    // Every offset is read in memory by the bench file tests; here, through the disk,
    // every 13th offset and each of the last 64 bytes (the pieces' records).
    const fs::path path = root / "cortado.krs1";
    for (size_t n = 0; n < bytes.size(); n += (n + 64 < bytes.size() ? 13 : 1)) {
        Write(path, bytes, n);
        const PracticeCommandResult r = app.OpenBench(path);
        ASSERT_FALSE(r.ok) << n;
        ASSERT_FALSE(r.message.empty()) << n;
        if (::testing::Test::HasFailure())
            break;
    }
    ExpectUnchanged(before);
    EXPECT_EQ(replacements, 0);

    Write(path, bytes);
    ASSERT_TRUE(app.OpenBench(path).ok);
    EXPECT_EQ(SerializeBench(app.tables, app.bench), bytes);
}

TEST_F(BenchCommandsTest, AFailedSaveIsReportedAndKeepsTheState)
{
    ModestBench();
    const State before = Snapshot();
    const PracticeCommandResult r = app.SaveBench(root / "no-existe" / "banco.krs1");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("No se pudo escribir"), std::string::npos) << r.message;
    ExpectUnchanged(before);
}

} // namespace
} // namespace korvo

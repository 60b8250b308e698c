// Saved benches with real equipment: every built-in practice with a bench of every kind
// of piece written and read back; what the file does not store comes back from the
// constructors; damaged files fail as a whole; saving never destroys the older file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "AssortedBench.h"
#include "BenchDump.h"
#include "bench/BenchFile.h"
#include "equipment/Pictures.h"
#include "platform/CDC.h"
#include "platform/Random.h"
#include "platform/MessageBox.h"
#include "practice/BuiltinFiles.h"
#include "practice/ByteWriter.h"
#include "practice/Extensions.h"
#include "practice/FileIO.h"
#include "practice/PracticeFile.h"
#include "practice/RecordEquality.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

using korvo::testing::Builtin;

// Keeps only the bytes of the read and drops whatever else it reports, so a failed read reaches
// the caller just as content that does not match.
Bytes ReadBytes(const fs::path& p)
{
    return ReadWholeFile(p, kMaxPracticeFileBytes).bytes;
}

// Gives each test an empty folder of its own and deletes it afterwards. The process id in its name
// keeps test programs running side by side out of each other's files.
class BenchFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureGuiApp();
        root = fs::path(::testing::TempDir()) / ("korvo-benchfile-" + std::to_string(::getpid()));
        // A run that ended before TearDown can leave a folder behind, and process ids come round
        // again. Removing a folder that is not there is no error.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    MessageBoxRecorder messages;
    fs::path root;
};

// Stored fields of a phase, with the flags that the file leaves out expected at 0.
void ExpectStoredPhase(const CFase& read, const CFase& written)
{
    // Volumes and masses are compared for equality, not nearness: a double must come through the
    // file unchanged.
    EXPECT_EQ(read.state, written.state);
    EXPECT_EQ(read.volume, written.volume);
    EXPECT_EQ(read.mass, written.mass);
    // The loop below ends on `a` alone, so with unequal sizes `b` would run past its list. This
    // ASSERT leaves only this helper; the calling test goes on with its next check.
    ASSERT_EQ(read.contents.size(), written.contents.size());
    for (auto a = read.contents.begin(), b = written.contents.begin(); a != read.contents.end(); ++a, ++b) {
        // Starts from the written entry and clears just the two unstored flags, so one call to
        // Same still covers the rest of the record.
        CContenido expected = *b;
        expected.molten = 0;
        expected.frozen = 0;
        EXPECT_TRUE(testing::Same(*a, expected)) << "component " << b->component;
    }
    EXPECT_EQ(read.indicatorList, written.indicatorList);
    // FillBench gives the liquid a colour of 0x00ABCDEF, so for that phase a 0 here means the
    // reader dropped a real value.
    EXPECT_EQ(read.colourCache, 0u);
    EXPECT_EQ(read.textureCache, 0);
    const CContenido* water = read.Find(kWater);
    // This compares addresses. The solvent must be the water entry inside the phase that was read;
    // a pointer into the written phase would fail even though the values agree.
    EXPECT_EQ(read.solvent, water);
}

TEST_F(BenchFileTest, EveryBuiltinPracticeWithAFullBenchRoundTrips)
{
    for (int number : {900, 901, 902, 903, 904}) {
        SCOPED_TRACE(number);
        const PracticeTables t = Builtin(number);
        BenchList bench = test::AssortedBench(t);
        const Bytes bytes = SerializeBench(t, bench);

        SetPuntoInsercion(5, 5);  // pieces are built elsewhere and moved by their records
        BenchFileRead read = ParseBenchFile(bytes);
        ASSERT_EQ(read.status, BenchFileRead::Status::Loaded) << read.error;
        EXPECT_TRUE(testing::SamePractice(*read.tables, t));

        // The two lists are walked in step below, so they must be equally long before `b` is
        // advanced alongside `a`.
        ASSERT_EQ(read.bench.size(), bench.size());
        bool sawMeltOrIce = false;
        auto b = bench.begin();
        // Walking both lists forwards also checks the order. The file holds the pieces from the
        // back of the list to the front, and the reader has to turn that round or pieces would be
        // drawn over each other differently.
        for (auto a = read.bench.cbegin(); a != read.bench.cend(); ++a, ++b) {
            const CEquipo& got = **a;
            const CEquipo& put = **b;
            SCOPED_TRACE(put.typeCode);
            EXPECT_EQ(got.typeCode, put.typeCode);
            EXPECT_EQ(got.displayName, put.displayName);
            EXPECT_EQ(got.left, put.left);
            EXPECT_EQ(got.top, put.top);
            EXPECT_EQ(got.bounds, put.bounds);
            const auto* gv = dynamic_cast<const CRecipiente*>(&got);
            const auto* pv = dynamic_cast<const CRecipiente*>(&put);
            // Stops the test if only one of the pair is a vessel. After the `continue` for other
            // equipment, both pointers can then be used without a further check.
            ASSERT_EQ(gv != nullptr, pv != nullptr);
            if (!gv)
                continue;
            EXPECT_EQ(gv->solution.temperature, pv->solution.temperature);
            EXPECT_EQ(gv->solution.recordedVolume, pv->solution.recordedVolume);
            ExpectStoredPhase(gv->solution.liquid, pv->solution.liquid);
            ExpectStoredPhase(gv->solution.solid, pv->solution.solid);
            ExpectStoredPhase(gv->solution.gas, pv->solution.gas);
            // The gas is left out because FillBench sets `molten` on the last liquid entry and
            // `frozen` on the water of the solid, and neither flag in the gas.
            for (const CFase* f : {&pv->solution.liquid, &pv->solution.solid})
                for (const CContenido& c : f->contents)
                    sawMeltOrIce |= c.molten != 0 || c.frozen != 0;
        }
        EXPECT_TRUE(sawMeltOrIce);  // the flags were set before writing

        // The tube comes back with its exit to the left: picture, size and probe.
        const auto* tube = dynamic_cast<const CTuboVidrio*>(read.bench.back().get());
        // AssortedBench adds the mounted tube after every other piece, so it has to be the last
        // one in the list that was read. Any other kind there makes the cast null.
        ASSERT_NE(tube, nullptr);
        EXPECT_EQ(tube->exitSide, CTuboVidrio::kExitLeft);
        // A tube built with the same exit side supplies the expected size and probe position, so
        // no pixel numbers have to be kept in step here.
        const CTuboVidrio left(CTuboVidrio::kExitLeft);
        EXPECT_EQ(tube->width, left.width);
        EXPECT_EQ(tube->height, left.height);
        EXPECT_EQ(tube->probeOffset, left.probeOffset);
        ASSERT_NE(tube->picture, nullptr);

        // Writing what was read gives the same bytes, but for the colour last painted,
        // which the file stores and the reader forgets so that the phase is painted anew.
        const Bytes rewritten = SerializeBench(*read.tables, read.bench);
        // Equal length with different content shows that values changed while the layout stayed
        // the same.
        EXPECT_EQ(rewritten.size(), bytes.size());
        EXPECT_NE(rewritten, bytes);
        // Clears the colours in the original bench, which is why this comes after the piece by
        // piece comparison. The labels, readings and interior settings changed by Disturb stay as
        // they are, so the byte match that follows also shows that none of them gets into the
        // file.
        for (auto& piece : bench)
            if (auto* v = dynamic_cast<CRecipiente*>(piece.get()))
                for (CFase* f : {&v->solution.liquid, &v->solution.solid, &v->solution.gas})
                    f->colourCache = 0;
        EXPECT_TRUE(rewritten == SerializeBench(t, bench));
    }
}

// A bench drawn with the real artwork, as the bench window draws it.
CBitmap DrawBench(const PracticeTables& t, const BenchList& bench)
{
    // Pieces are painted in list order, so a later one covers an earlier one where they overlap,
    // and a list read back in another order would give another picture.
    CBitmap surface(900, 600, kWhite);
    CDC dc(surface);
    dc.SelectFont(CFont("Arial", 14));
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(MakeColour(0, 0, 255));
    // Seeding in every call makes both drawings draw on the same sequence. The pieces must still
    // ask for the same numbers in the same order, or the particles would land elsewhere.
    SRand(7);  // vapour particles take their places from the generator on the first paint
    for (const auto& piece : bench)
        piece->Draw(&dc, t);
    return surface;
}

// What the user sees: a saved bench reopened looks exactly as it did, pixel for pixel,
// as long as nothing that the file does not keep (labels, readings, boiling, the hot
// plate's level) was changed from what the constructors give.
TEST_F(BenchFileTest, AReopenedBenchDrawsTheSamePicture)
{
    ClearPictureOverrides();
    const PracticeTables t = Builtin(903);
    // The insertion point is global and places the piece constructed next, so it is set before
    // each construction and not afterwards.
    SetPuntoInsercion(120, 300);
    BenchList bench;
    // The list owns the beaker. This plain pointer stays good as long as `bench` keeps the piece,
    // and it is used again at the end to find the liquid in the picture.
    auto* beaker = test::AddTail(bench, std::make_unique<CVaso250>());
    beaker->AddWater(t, kWater, 100, AmountUnit::Millilitres);
    beaker->AddReagent(t, 0, 20);  // "Hidróxido de sodio 0.1 Molar"
    beaker->solution.liquid.AddIndicator(2);  // phenolphthalein turns it magenta
    beaker->solution.solid.AddSubstance(t, 4, 0.5, AmountUnit::Moles);  // salt, textured
    beaker->solution.gas.AddSubstance(t, kWater, 0.01, AmountUnit::Moles);
    beaker->solution.temperature = 45;
    SetPuntoInsercion(120, 300 - 20);
    test::AddTail(bench, std::make_unique<CTermometro>());
    SetPuntoInsercion(320, 300);
    auto* flask = test::AddTail(bench, std::make_unique<CErlenmeyer250>());
    flask->AddReagent(t, 3, 100);  // "Solución problema 1"
    flask->solution.liquid.AddIndicator(1);
    SetPuntoInsercion(480, 300);
    test::AddTail(bench, std::make_unique<CParrilla>());
    SetPuntoInsercion(480, 261);
    auto* cylinder = test::AddTail(bench, std::make_unique<CProbeta100>());
    cylinder->AddWater(t, kWater, 64, AmountUnit::Millilitres);
    SetPuntoInsercion(640, 300);
    test::AddTail(bench, std::make_unique<CBalanza>());
    SetPuntoInsercion(760, 300);
    test::AddTail(bench, std::make_unique<CMatrazGases>())->solution.gas.AddSubstance(t, kOxygen, 0.1,
                                                                                     AmountUnit::Moles);

    // Drawing comes before saving, so the file is written from phases that have already been
    // painted. The reader forgets those colours, and the second drawing must arrive at the same
    // ones by itself.
    const CBitmap before = DrawBench(t, bench);
    const fs::path file = root / "banco.krs1";
    // The optional holds an error text, so an empty one means the file was saved.
    ASSERT_FALSE(SaveBenchFile(file, t, bench).has_value());
    BenchFileRead read = LoadBenchFile(file);
    ASSERT_EQ(read.status, BenchFileRead::Status::Loaded) << read.error;
    const CBitmap after = DrawBench(*read.tables, read.bench);

    // Adds up one count over all 540,000 pixels, so a changed picture gives a single failure
    // showing how much of it differs.
    int differing = 0;
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x)
            differing += before.GetPixel(x, y) != after.GetPixel(x, y);
    EXPECT_EQ(differing, 0);
    // The picture is not trivially blank: the magenta solution is there.
    const Colour liquid = after.GetPixel(beaker->left + 60, beaker->top + 85);
    // The sample is taken 60 pixels right of and 85 below the beaker's corner in the reopened
    // picture. Strong red and blue with weaker green means magenta; the white background would
    // fail the green limit.
    EXPECT_GT(ColourRed(liquid), 200);
    EXPECT_LT(ColourGreen(liquid), 160);
    EXPECT_GT(ColourBlue(liquid), 200);
}

// The file keeps only the corner and the interior; everything else a piece has comes
// from its constructor when it is read. This is the format, not a fault.
TEST_F(BenchFileTest, WhatIsNotStoredComesBackFromTheConstructors)
{
    const PracticeTables t = Builtin(902);
    // Every piece here has been through Disturb, so a value that equals the constructor's below
    // cannot simply have been carried along from the written bench.
    const BenchList bench = test::AssortedBench(t);
    BenchFileRead read = ParseBenchFile(SerializeBench(t, bench));
    ASSERT_EQ(read.status, BenchFileRead::Status::Loaded) << read.error;

    for (const auto& piece : read.bench) {
        SCOPED_TRACE(piece->typeCode);
        // The new piece knows only the type code. The tube that exits to the left is therefore
        // compared with whatever tube CreateEquipment builds, so the fields checked here must not
        // depend on the exit side.
        const std::unique_ptr<CEquipo> fresh = CreateEquipment(piece->typeCode);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(piece->label, fresh->label);
        EXPECT_EQ(piece->selected, 0);
        EXPECT_EQ(piece->animateParticles, 0);
        if (auto* v = dynamic_cast<CRecipiente*>(piece.get())) {
            // Casting to a reference throws if the new piece is no vessel, where a pointer cast
            // would give null. The shared type code is what makes the two the same kind.
            const auto& f = dynamic_cast<CRecipiente&>(*fresh);
            EXPECT_EQ(v->solution.ambientTemperature, f.solution.ambientTemperature);
            EXPECT_EQ(v->solution.condenseRate, f.solution.condenseRate);
            EXPECT_EQ(v->solution.boilIntensity, f.solution.boilIntensity);
            EXPECT_EQ(v->solution.heatedThisTick, f.solution.heatedThisTick);
            // Disturb writes 1 minus the old value, so each vessel was saved with the opposite of
            // its constructor's setting, whether that was 0 or 1.
            EXPECT_EQ(v->solution.closedToAir, f.solution.closedToAir);
            EXPECT_EQ(v->capacity, f.capacity);
            EXPECT_EQ(v->glassMass, f.glassMass);
            EXPECT_EQ(v->deliveredVolume, 0);
            EXPECT_TRUE(v->titrationPoints.empty());
        }
        // A hot plate's level (and so its power) is kept: HotPlateLevelAndBalanceTareAreKept.
        if (auto* h = dynamic_cast<CFuenteCalor*>(piece.get())) {
            EXPECT_EQ(h->flameFrame, dynamic_cast<CFuenteCalor&>(*fresh).flameFrame);
            // Disturb put the hot plate on level 5 and that level is stored, so its power need not
            // be the one of a new plate. Other heat sources go back to theirs.
            if (piece->typeCode != code::kParrilla) {
                EXPECT_EQ(h->power, dynamic_cast<CFuenteCalor&>(*fresh).power);
            }
        }
        if (auto* ph = dynamic_cast<CPhmetro*>(piece.get())) {
            EXPECT_EQ(ph->reading, dynamic_cast<CPhmetro&>(*fresh).reading);
        }
        if (auto* c = dynamic_cast<CConductimetro*>(piece.get())) {
            EXPECT_EQ(c->reading, dynamic_cast<CConductimetro&>(*fresh).reading);
        }
        if (auto* th = dynamic_cast<CTermometro*>(piece.get())) {
            EXPECT_EQ(th->reading, dynamic_cast<CTermometro&>(*fresh).reading);
        }
        if (auto* b = dynamic_cast<CBalanza*>(piece.get())) {
            // Disturb left a reading of 12.0 and a tare of 3.0 on the balance; of the two, only
            // the reading is expected to be forgotten.
            EXPECT_EQ(b->reading, dynamic_cast<CBalanza&>(*fresh).reading);  // the tare is kept
        }
        if (auto* l = dynamic_cast<CTapaCalorimetro*>(piece.get())) {
            EXPECT_EQ(l->reading, dynamic_cast<CTapaCalorimetro&>(*fresh).reading);
        }
    }
    // The gas flask is closed to the air because its constructor says so.
    bool sawGasFlask = false;
    for (const auto& piece : read.bench)
        if (piece->typeCode == code::kMatrazGases) {
            sawGasFlask = true;
            // The constructor's 1 was turned into 0 by Disturb before the bench was written, so a
            // 1 here was set anew while reading.
            EXPECT_EQ(dynamic_cast<CRecipiente&>(*piece).solution.closedToAir, 1);
        }
    // Without this the loop would pass just as well on a bench with no gas flask in it.
    EXPECT_TRUE(sawGasFlask);
}

TEST_F(BenchFileTest, TheStartupPracticeRoundTripsWithAndWithoutPieces)
{
    const PracticeTables t = PracticeTables::Startup(OleDateNow());
    BenchList bench;
    // The first pass writes an empty bench and the second one beaker, because the beaker is added
    // at the end of the pass. The one added after the second pass is never written.
    for (int pieces = 0; pieces < 2; ++pieces) {
        const Bytes bytes = SerializeBench(t, bench);
        BenchFileRead read = ParseBenchFile(bytes);
        ASSERT_EQ(read.status, BenchFileRead::Status::Loaded) << read.error;
        EXPECT_EQ(read.tables->title, "Nueva");
        EXPECT_TRUE(testing::SamePractice(*read.tables, t));
        EXPECT_EQ(read.bench.size(), bench.size());
        // This bench has never been painted, so there is no remembered colour to lose and the
        // bytes match without clearing anything first.
        EXPECT_EQ(SerializeBench(*read.tables, read.bench), bytes);
        auto beaker = std::make_unique<CVaso100>();
        beaker->solution.liquid.AddSubstance(t, kWater, 40, AmountUnit::Millilitres);
        bench.push_back(std::move(beaker));
    }
}

// A hot plate's level and a balance's tare come back with the bench; a bench whose pieces
// are as new carries no extension at all, and impossible settings fail the read.
TEST_F(BenchFileTest, HotPlateLevelAndBalanceTareAreKept)
{
    const PracticeTables t = Builtin(903);
    // Builds a beaker, a hot plate and a balance. The beaker has neither setting, so level and
    // tare must find their own pieces among others.
    auto make = [](int32_t level, double tare) {
        BenchList bench;
        auto plate = std::make_unique<CParrilla>();
        plate->SetLevel(level);
        auto balance = std::make_unique<CBalanza>();
        balance->tare = tare;
        bench.push_back(std::make_unique<CVaso250>());
        bench.push_back(std::move(plate));
        bench.push_back(std::move(balance));
        return bench;
    };
    const std::string marker(kExtensionMarker);
    // Looks for the marker anywhere in the file. Bytes are compared with chars as ints, so where
    // char is signed the marker must consist of characters below 128 to be found.
    auto hasBlock = [&](const Bytes& b) { return std::search(b.begin(), b.end(), marker.begin(), marker.end()) != b.end(); };

    // The level is taken from a new plate instead of being written as a number, so this stays the
    // unchanged case if the constructor's level is altered.
    const Bytes plain = SerializeBench(t, make(CParrilla().level, 0.0));
    EXPECT_FALSE(hasBlock(plain));

    struct Case {
        int32_t level;
        double tare;
    };
    // In the first case the tare is that of a new balance, so the level alone must bring in the
    // extension. 12.5 and -0.25 are exact in binary, and the last one shows that a negative tare
    // is accepted.
    for (const Case& c : {Case{5, 0.0}, Case{0, 12.5}, Case{3, -0.25}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", tare " << c.tare);
        const Bytes bytes = SerializeBench(t, make(c.level, c.tare));
        EXPECT_TRUE(hasBlock(bytes));
        BenchFileRead read = ParseBenchFile(bytes);
        ASSERT_EQ(read.status, BenchFileRead::Status::Loaded) << read.error;
        const CParrilla* plate = nullptr;
        const CBalanza* balance = nullptr;
        for (const auto& piece : read.bench) {
            if (auto* p = dynamic_cast<const CParrilla*>(piece.get()))
                plate = p;
            if (auto* b = dynamic_cast<const CBalanza*>(piece.get()))
                balance = b;
        }
        ASSERT_NE(plate, nullptr);
        ASSERT_NE(balance, nullptr);
        EXPECT_EQ(plate->level, c.level);
        // The power has to follow from the level that was read; a plate showing level 5 with the
        // power of a new one would fail here.
        EXPECT_EQ(plate->power, CParrilla::PowerOfLevel(c.level));
        EXPECT_EQ(balance->tare, c.tare);
        EXPECT_EQ(SerializeBench(*read.tables, read.bench), bytes);
    }

    // The level is the last i32 of the section, and the file ends with it: patched to 9.
    Bytes wrong = SerializeBench(t, [] {
        BenchList bench;
        auto plate = std::make_unique<CParrilla>();
        plate->SetLevel(5);
        bench.push_back(std::move(plate));
        return bench;
    }());
    // Checks the layout before patching. The number is stored lowest byte first, so level 5 ends
    // the file as 05 00 00 00 and its 5 is four bytes from the end. If anything were ever written
    // after the level, this would stop the test before it damaged some other field.
    ASSERT_EQ(wrong[wrong.size() - 4], 5);
    wrong[wrong.size() - 4] = 9;
    const BenchFileRead bad = ParseBenchFile(wrong);
    EXPECT_EQ(bad.status, BenchFileRead::Status::Failed);
    EXPECT_NE(bad.error.find("nivel de parrilla imposible (9)"), std::string::npos) << bad.error;
    EXPECT_TRUE(bad.bench.empty());
}

// Damage found anywhere fails the whole read: nothing of the file is handed out.
TEST_F(BenchFileTest, DamagedEquipmentSectionsFail)
{
    const PracticeTables t = Builtin(903);
    BenchList bench;
    bench.push_back(std::make_unique<CVaso250>());
    bench.push_back(std::make_unique<CTermometro>());
    // With no pieces the count is the last thing in the file, so this size is the offset of the
    // first piece's record, and the count lies in the four bytes before it.
    const size_t equipmentAt = SerializeBench(t, BenchList{}).size();  // just after the count
    const Bytes good = SerializeBench(t, bench);
    // File order: the thermometer (back of the list) first.
    const size_t firstCode = equipmentAt;
    // A record opens with a four-byte type code and two four-byte coordinates. The thermometer has
    // no interior, so the next record follows directly: if the first code were at 1000, its corner
    // would be at 1004 and the second code at 1012. With the beaker first in the file, its
    // interior would lie between them.
    const size_t firstCorner = firstCode + 4;
    const size_t secondCode = firstCorner + 8;

    // Returns a copy of the good file with four bytes replaced, lowest first: 99 becomes 63 00 00
    // 00. The value is shifted as unsigned, so -1 gives FF FF FF FF.
    auto patched = [&](size_t at, int32_t value) {
        Bytes b = good;
        for (int i = 0; i < 4; ++i)
            b[at + size_t(i)] = uint8_t(uint32_t(value) >> (8 * i));
        return b;
    };
    // The two far corners lie within 48 of the ends of the 32-bit range, so adding a piece's size
    // to 2147483600 could overflow; the limit has to be tested on the bare coordinate. A count of
    // 3 makes the reader look for a record after the last one.
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"unknown type code", patched(secondCode, 99), "tipo de equipo desconocido (99)"},
        {"type code 0", patched(firstCode, 0), "tipo de equipo desconocido (0)"},
        {"corner far off the bench", patched(firstCorner, 2147483600), "fuera de la mesa"},
        {"corner far off, negative", patched(firstCorner + 4, -2147483600), "fuera de la mesa"},
        {"corner just beyond the limit", patched(firstCorner, kBenchCoordinateLimit + 1), "fuera de la mesa"},
        {"more pieces than the file holds", patched(equipmentAt - 4, 3), "dañado"},
        {"absurd piece count", patched(equipmentAt - 4, -1), "dañado"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BenchFileRead read = ParseBenchFile(c.bytes);
        EXPECT_EQ(read.status, BenchFileRead::Status::Failed);
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
        EXPECT_FALSE(read.tables.has_value());
        EXPECT_TRUE(read.bench.empty());
    }
    // The same bytes without a patch load, so each failure above is due to its four changed bytes.
    EXPECT_EQ(ParseBenchFile(good).status, BenchFileRead::Status::Loaded);
    // Together with the case one beyond it, this fixes the limit as inclusive. The patch goes into
    // the second coordinate, the top, of the first record in the file, which is the last piece of
    // the list.
    const BenchFileRead atTheLimit =
        ParseBenchFile(patched(firstCorner + 4, -kBenchCoordinateLimit));
    ASSERT_EQ(atTheLimit.status, BenchFileRead::Status::Loaded) << atTheLimit.error;
    EXPECT_EQ(atTheLimit.bench.back()->top, -kBenchCoordinateLimit);
}

TEST_F(BenchFileTest, AFileCutAtAnyByteFailsAsAWhole)
{
    // A fixed date makes the file the same on every run, so a failure at some length can be
    // repeated.
    const PracticeTables t = PracticeTables::Startup(OleDate{0, 41000.25});
    BenchList bench;
    auto beaker = std::make_unique<CVaso100>();
    beaker->solution.liquid.AddSubstance(t, kWater, 30, AmountUnit::Millilitres);
    beaker->solution.gas.AddSubstance(t, kOxygen, 0.001, AmountUnit::Moles);
    bench.push_back(std::move(beaker));
    bench.push_back(std::make_unique<CTuboVidrio>(CTuboVidrio::kExitLeft));
    // The plate keeps its constructor's level, so no level is written for it. A file cut exactly
    // where an optional section begins could otherwise pass for a whole one.
    bench.push_back(std::make_unique<CParrilla>());
    const Bytes bytes = SerializeBench(t, bench);
    // Tries every shorter length from 0 up to one byte less than the file. The checks are ASSERTs,
    // so the first bad length ends the test and is the one reported.
    for (size_t n = 0; n < bytes.size(); ++n) {
        const BenchFileRead read = ParseBenchFile(std::span(bytes.data(), n));
        // A cut near the start may leave too little to recognise the format, so either status is
        // accepted. Loaded and Missing are not.
        ASSERT_TRUE(read.status == BenchFileRead::Status::Failed || read.status == BenchFileRead::Status::Incompatible)
            << n;
        ASSERT_FALSE(read.error.empty()) << n;
        ASSERT_FALSE(read.tables.has_value()) << n;
        ASSERT_TRUE(read.bench.empty()) << n;
    }
    EXPECT_EQ(ParseBenchFile(bytes).bench.size(), 3u);
}

TEST_F(BenchFileTest, AbsentFilesAreMissingAndTemplatesIncompatible)
{
    EXPECT_EQ(LoadBenchFile(root / "absent.krs1").status, BenchFileRead::Status::Missing);
    const BenchFileRead templ = LoadBenchFile(korvo::testing::BuiltinPath(903));
    EXPECT_EQ(templ.status, BenchFileRead::Status::Incompatible);
    EXPECT_EQ(templ.error, "- Formato incompatible -");
    // The path exists, so this must not be reported as Missing even though there is no file to
    // read.
    EXPECT_EQ(LoadBenchFile(root).status, BenchFileRead::Status::Failed);  // a folder
}

TEST_F(BenchFileTest, SavingReplacesTheFileOnlyWhenComplete)
{
    const PracticeTables t = Builtin(901);
    const BenchList bench = test::AssortedBench(t);
    const fs::path folder = root / "guardadas";
    fs::create_directories(folder);
    const fs::path path = folder / "banco.krs1";

    ASSERT_EQ(SaveBenchFile(path, t, bench), std::nullopt);
    const Bytes first = ReadBytes(path);
    EXPECT_EQ(first, SerializeBench(t, bench));
    BenchFileRead back = LoadBenchFile(path);
    ASSERT_EQ(back.status, BenchFileRead::Status::Loaded) << back.error;

    // Saving again over it replaces it whole.
    PracticeTables other = t;
    other.title = "Otra";
    // The empty bench makes this file far shorter than the first, so bytes of the older one left
    // at its end would show up in the comparison.
    ASSERT_EQ(SaveBenchFile(path, other, BenchList{}), std::nullopt);
    EXPECT_EQ(ReadBytes(path), SerializeBench(other, BenchList{}));
    // This is the content that has to survive the refused attempts below.
    const Bytes before = ReadBytes(path);

    // A folder where the user may not write: reported in Spanish, the older file stays,
    // and nothing is left beside it. Root may write anywhere, so a child process drops
    // to an unprivileged user for the attempt.
    int childStatus = -1;
    if (::geteuid() == 0) {
        // Others may enter and list the folder but not create or rename anything in it, so the
        // child can reach the file and fails only when it tries to write.
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        // The parent folder must let the child through as well, or the attempt would fail on the
        // way to the file. These rights are added to the existing ones, not put in their place.
        fs::permissions(root, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The group goes first, because after setuid the process no longer has the right to
            // change it. A failed assertion in the child would not reach the parent's test, so
            // results travel as exit codes: 3 for privileges not dropped, 1 for a save that
            // succeeded, 2 for the wrong message, 0 for the expected refusal. _exit skips the
            // fixture's TearDown and the exit handlers, which belong to the parent.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
            const std::optional<std::string> error = SaveBenchFile(path, t, bench);
            if (!error)
                ::_exit(1);
            if (error->find("No se pudo escribir") == std::string::npos ||
                error->find("no se modificó") == std::string::npos)
                ::_exit(2);
            ::_exit(0);
        }
        ASSERT_EQ(::waitpid(pid, &childStatus, 0), pid);
        // A child killed by a signal has no exit code to look at, so that is ruled out first.
        ASSERT_TRUE(WIFEXITED(childStatus));
        EXPECT_EQ(WEXITSTATUS(childStatus), 0);
    } else {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        const std::optional<std::string> error = SaveBenchFile(path, t, bench);
        // The rights come back before any ASSERT can leave the test; TearDown could not delete the
        // file from a folder it may not write to.
        fs::permissions(folder, fs::perms::owner_all);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find("No se pudo escribir"), std::string::npos) << *error;
    }
    EXPECT_EQ(ReadBytes(path), before);
    // Only banco.krs1 may be in the folder. A temporary file left by a failed save would make it
    // two.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);

    // A folder that does not exist.
    EXPECT_TRUE(SaveBenchFile(root / "no-existe" / "x.krs1", t, bench).has_value());
}

// korvo-practice's dump of a saved bench: every piece in list order with its contents
// named by formula and its indicator entries by name.
TEST_F(BenchFileTest, TheDumpShowsEveryPieceWithItsContents)
{
    const PracticeTables t = Builtin(903);
    const BenchList bench = test::AssortedBench(t);
    Json json = Json::object();
    DumpBenchMembers(json, t, bench);
    QJsonParseError error{};
    // Reading the text back with Qt's parser checks that the dump is valid JSON and not just that
    // it contains the right words.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(JsonText(json)), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray pieces = doc.object()["equipment"].toArray();
    ASSERT_EQ(size_t(pieces.size()), bench.size());
    auto it = bench.begin();
    for (const QJsonValue& value : pieces) {
        const CEquipo& piece = **it++;
        const QJsonObject o = value.toObject();
        EXPECT_EQ(o["typeCode"].toInt(), piece.typeCode);
        EXPECT_EQ(o["displayName"].toString().toStdString(), piece.displayName);
        EXPECT_EQ(o["left"].toInt(), piece.left);
        EXPECT_EQ(o["top"].toInt(), piece.top);
        const auto* v = dynamic_cast<const CRecipiente*>(&piece);
        // The phase members appear for vessels only, so their absence is checked for the other
        // pieces too.
        EXPECT_EQ(o.contains("liquid"), v != nullptr);
        if (!v)
            continue;
        // Equality needs the dump to print enough digits for the same double to come back.
        // FillBench's temperatures, 20 plus x / 7, are mostly not short decimals.
        EXPECT_EQ(o["temperature"].toDouble(), v->solution.temperature);
        const QJsonObject liquid = o["liquid"].toObject();
        EXPECT_EQ(liquid["volume"].toDouble(), v->solution.liquid.volume);
        const QJsonArray contents = liquid["contents"].toArray();
        ASSERT_EQ(size_t(contents.size()), v->solution.liquid.contents.size());
        auto c = v->solution.liquid.contents.begin();
        for (const QJsonValue& content : contents) {
            EXPECT_EQ(content.toObject()["formula"].toString().toStdString(), t.Substance(c->component)->formula);
            EXPECT_EQ(content.toObject()["moles"].toDouble(), c->moles);
            ++c;
        }
        const QJsonArray indicators = liquid["indicators"].toArray();
        ASSERT_EQ(size_t(indicators.size()), v->solution.liquid.indicatorList.size());
        // The vessel's list holds indices into the practice's indicators. FillBench hands them in
        // from the highest index down, so each name must be looked up through its entry and not
        // through its position.
        for (qsizetype i = 0; i < indicators.size(); ++i)
            EXPECT_EQ(indicators[i].toObject()["name"].toString().toStdString(),
                      t.indicators[size_t(v->solution.liquid.indicatorList[size_t(i)])].name);
    }
    EXPECT_EQ(pieces.last().toObject()["exitSide"].toInt(), CTuboVidrio::kExitLeft);
}

} // namespace
} // namespace korvo

// The pieces' records in bench files: the corner, the vessel interior with its phases, the
// glass tube's exit side; round trips and the exact layout.

#include <gtest/gtest.h>

#include "EquipmentFixture.h"
#include "equipment/CreateEquipment.h"
#include "equipment/Instruments.h"
#include "equipment/VesselRecord.h"
#include "equipment/Vessels.h"
#include "practice/ByteReader.h"
#include "practice/ByteWriter.h"
#include "practice/Records.h"

namespace korvo {
namespace {

using test::EquipmentTest;

// Runs the piece's own Store into a fresh writer and hands over the bytes, so the tests can
// compare, cut or reload a whole record.
std::vector<uint8_t> Stored(const CEquipo& piece)
{
    ByteWriter w;
    piece.Store(w);
    return w.Take();
}

// Numbers are compared exactly, not within a tolerance, because storing must bring back the same
// doubles. The colour cache, the molten mark and the solvent are left out here; the round trip
// below checks them by hand.
void ExpectSamePhase(const CFase& a, const CFase& b)
{
    EXPECT_EQ(a.state, b.state);
    EXPECT_EQ(a.volume, b.volume);
    EXPECT_EQ(a.mass, b.mass);
    // The loop below steps both lists but tests only the end of the first, so unequal lengths must
    // stop here. ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(a.contents.size(), b.contents.size());
    for (auto x = a.contents.begin(), y = b.contents.begin(); x != a.contents.end(); ++x, ++y) {
        EXPECT_EQ(x->component, y->component);
        EXPECT_EQ(x->dissolved, y->dissolved);
        EXPECT_EQ(x->moles, y->moles);
        EXPECT_EQ(x->mass, y->mass);
        EXPECT_EQ(x->volume, y->volume);
        EXPECT_EQ(x->anionMoles, y->anionMoles);
        EXPECT_EQ(x->cationMoles, y->cationMoles);
    }
    EXPECT_EQ(a.indicatorList, b.indicatorList);
}

TEST_F(EquipmentTest, VesselRoundTripKeepsCornerInteriorAndOrder)
{
    CVaso250 original;
    original.MoveTo(-40, 75);
    CSeno& s = original.solution;
    s.liquid.AddSubstance(tables, test::kTestWater, 50, AmountUnit::Millilitres);
    s.liquid.AddSubstance(tables, test::kTestInk, 20, AmountUnit::Millilitres);
    s.liquid.contents.front().molten = 1;
    // A number listed twice has to come back twice.
    s.liquid.indicatorList = {2, 0, 2};
    // Two different solids make a reversed list visible, since ExpectSamePhase pairs the entries
    // by position.
    s.solid.AddSubstance(tables, test::kTestZinc, 1.5, AmountUnit::Moles);
    s.solid.AddSubstance(tables, test::kTestSalt, 0.25, AmountUnit::Moles);
    s.gas.AddSubstance(tables, test::kTestOxygen, 0.003, AmountUnit::Moles);
    s.temperature = 47.5;
    s.liquid.colourCache = 0x123456;
    const std::vector<uint8_t> bytes = Stored(original);

    SetPuntoInsercion(900, 900);  // the loaded piece is built elsewhere
    auto loaded = CreateEquipment(code::kVaso250);
    ByteReader r(bytes);
    loaded->Load(r);
    ASSERT_TRUE(r.Ok()) << r.Error();
    EXPECT_TRUE(r.AtEnd());
    auto& v = dynamic_cast<CRecipiente&>(*loaded);
    EXPECT_EQ(v.left, -40);
    EXPECT_EQ(v.top, 75);
    // One frame of the synthetic 258 × 204 picture is 258 / 3 = 86 wide and 204 / 2 = 102 high.
    // The bounds must follow the loaded corner, not the insertion point at (900, 900).
    EXPECT_EQ(v.bounds, CRect(-40, 75, -40 + 86, 75 + 102));
    EXPECT_EQ(v.solution.temperature, 47.5);
    EXPECT_EQ(v.solution.recordedVolume, 0);
    ExpectSamePhase(v.solution.liquid, s.liquid);
    ExpectSamePhase(v.solution.solid, s.solid);
    ExpectSamePhase(v.solution.gas, s.gas);
    // What is not stored comes back as the construction made it, and is painted afresh.
    EXPECT_EQ(v.solution.liquid.colourCache, 0u);
    EXPECT_EQ(v.solution.liquid.contents.front().molten, 0);
    ASSERT_NE(v.solution.liquid.solvent, nullptr);
    EXPECT_EQ(v.solution.liquid.solvent->component, test::kTestWater);
    // The capacity has no field in the record. It comes from the class that CreateEquipment built,
    // so the right code must be chosen before Load.
    EXPECT_EQ(v.capacity, 250);
}

TEST_F(EquipmentTest, VesselRecordLayoutIsFieldByFieldWithListsBackToFront)
{
    CVaso100 beaker;
    beaker.MoveTo(10, -20);
    beaker.solution.solid.AddSubstance(tables, test::kTestZinc, 1, AmountUnit::Moles);
    beaker.solution.solid.AddSubstance(tables, test::kTestSalt, 2, AmountUnit::Moles);  // now first
    beaker.solution.gas.indicatorList = {5, 7};
    beaker.solution.liquid.colourCache = 0xABCDEF;

    // The expected record is written by hand, field by field, so a changed order or width in Store
    // fails here even if Load was changed to match.
    ByteWriter expected;
    expected.WriteI32(10);
    expected.WriteI32(-20);
    expected.WriteF64(0);   // recorded volume
    expected.WriteF64(20);  // temperature
    // liquid
    expected.WriteI32(1);
    // The colour cache takes its place in the record, although the round trip expects it to be 0
    // after loading.
    expected.WriteU32(0xABCDEF);
    expected.WriteF64(0);
    expected.WriteF64(0);
    expected.WriteU32(0);
    expected.WriteU32(0);
    // solid: zinc (the back of the list) first
    const CFase& solid = beaker.solution.solid;
    // The phases follow one another as liquid, solid, gas, and each begins with its own state: 1,
    // 0, 2.
    expected.WriteI32(0);
    expected.WriteU32(0);
    expected.WriteF64(solid.volume);
    expected.WriteF64(solid.mass);
    expected.WriteU32(2);
    WriteContent(expected, solid.contents.back());
    WriteContent(expected, solid.contents.front());
    expected.WriteU32(0);
    // gas: indicators back to front
    expected.WriteI32(2);
    expected.WriteU32(0);
    expected.WriteF64(0);
    expected.WriteF64(0);
    expected.WriteU32(0);
    expected.WriteU32(2);
    expected.WriteI32(7);
    expected.WriteI32(5);
    // The hand-written order above relies on the first substance added being at the back, so this
    // is confirmed before the bytes are compared.
    ASSERT_EQ(solid.contents.back().component, test::kTestZinc);
    EXPECT_EQ(Stored(beaker), expected.Bytes());
}

TEST_F(EquipmentTest, InstrumentsAndHeatSourcesStoreOnlyTheirCorner)
{
    for (int32_t c : {code::kTermometro, code::kMechero, code::kTapaCalorimetro}) {
        auto piece = CreateEquipment(c);
        piece->MoveTo(7, 8);
        const std::vector<uint8_t> bytes = Stored(*piece);
        // Two 32-bit integers, low byte first: 7 becomes 7, 0, 0, 0 and 8 becomes 8, 0, 0, 0.
        // Nothing may follow the corner.
        EXPECT_EQ(bytes, (std::vector<uint8_t>{7, 0, 0, 0, 8, 0, 0, 0})) << c;
        // Built at another point, the new piece can match the bounds only by taking the corner
        // from the record.
        SetPuntoInsercion(0, 0);
        auto loaded = CreateEquipment(c);
        ByteReader r(bytes);
        loaded->Load(r);
        EXPECT_EQ(loaded->bounds, piece->bounds) << c;
        SetPuntoInsercion(300, 200);
    }
}

TEST_F(EquipmentTest, GlassTubeStoresItsExitSideAndLoadsThatSidesPicture)
{
    CBitmap leftPicture = test::MakeVesselPicture(462, 240);
    // A green corner pixel marks the picture of the left exit. The plain synthetic picture is
    // black there, so the check after loading can tell the two apart.
    leftPicture.SetPixel(0, 0, 0x00FF00);
    SetPictureOverride(185, leftPicture);
    CTuboVidrio tube(CTuboVidrio::kExitLeft);
    tube.MoveTo(120, 30);
    const std::vector<uint8_t> bytes = Stored(tube);
    ASSERT_GE(bytes.size(), 4u);
    // The exit side is the last field, after the vessel's record: a 32-bit 1 for the left.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<uint8_t>{1, 0, 0, 0}));

    auto loaded = CreateEquipment(code::kTuboVidrio);  // right exit until loaded
    ByteReader r(bytes);
    loaded->Load(r);
    ASSERT_TRUE(r.Ok());
    auto& t = dynamic_cast<CTuboVidrio&>(*loaded);
    EXPECT_EQ(t.exitSide, CTuboVidrio::kExitLeft);
    EXPECT_EQ(t.probeOffset, CPoint(3, 117));
    EXPECT_EQ(t.picture->GetPixel(0, 0), 0x00FF00u);
    // The frame is 462 / 3 = 154 by 240 / 2 = 120, so the right edge is 120 + 154 = 274 and the
    // bottom 30 + 120 = 150.
    EXPECT_EQ(t.bounds, CRect(120, 30, 274, 150));
    EXPECT_EQ(t.bottomRow, 22);
}

TEST_F(EquipmentTest, DamagedVesselRecordFailsTheRead)
{
    CVaso100 beaker;
    beaker.solution.liquid.AddSubstance(tables, test::kTestInk, 20, AmountUnit::Millilitres);
    const std::vector<uint8_t> bytes = Stored(beaker);

    // Cut anywhere: the reader reports it and nothing is read past the end.
    for (size_t cut = 0; cut < bytes.size(); cut += 7) {
        // Steps of 7 do not line up with fields of 4 and 8 bytes, so the cuts fall inside fields
        // as well as between them. The first part is empty.
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + long(cut));
        CVaso100 target;
        ByteReader r(part);
        target.Load(r);
        EXPECT_FALSE(r.Ok()) << cut;
    }

    // A phase record of the wrong state.
    std::vector<uint8_t> wrong = bytes;
    // The corner takes 4 + 4 bytes, the recorded volume and the temperature 8 each, so the liquid
    // begins at byte 24. Its state should be 1.
    wrong[24] = 2;  // the liquid's state
    CVaso100 target;
    ByteReader r(wrong);
    target.Load(r);
    EXPECT_FALSE(r.Ok());

    // A content count far larger than the file.
    std::vector<uint8_t> huge = bytes;
    // Within the liquid the count follows the state (4), the colour cache (4), the volume (8) and
    // the mass (8), which puts it at byte 48.
    const size_t countAt = 24 + 4 + 4 + 8 + 8;
    // The highest byte of the count, as integers are stored low byte first: the count becomes at
    // least 0x7F000000.
    huge[countAt + 3] = 0x7F;
    CVaso100 other;
    ByteReader h(huge);
    other.Load(h);
    EXPECT_FALSE(h.Ok());
}

} // namespace
} // namespace korvo

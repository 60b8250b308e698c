// The bench list: order, ownership, and that a removed piece is forgotten by every piece
// that pointed at it.

#include "BenchFixture.h"

namespace korvo {
namespace {

// A thermometer that tells when it is destroyed.
class CountedThermometer : public CTermometro {
public:
    // The counter is held by reference, so it must outlive the piece. The test that uses it
    // empties the bench before its local int goes out of scope.
    explicit CountedThermometer(int& destroyed) : destroyed_(destroyed) {}
    ~CountedThermometer() override { ++destroyed_; }

private:
    int& destroyed_;
};

class BenchListTest : public test::BenchTest {
protected:
    // Addresses from head to tail, so a comparison checks which piece stands where and not what it
    // holds. The pointers are borrowed and die with their pieces.
    std::vector<CEquipo*> Order() const
    {
        std::vector<CEquipo*> v;
        for (const auto& p : bench)
            v.push_back(p.get());
        return v;
    }
};

TEST_F(BenchListTest, HeadAndTailInsertionAndMovesKeepTheDrawingOrder)
{
    CEquipo* a = bench.AddHead(std::make_unique<CVaso100>());
    CEquipo* b = bench.AddHead(std::make_unique<CTermometro>());  // inserted equipment goes behind
    CEquipo* c = bench.AddTail(std::make_unique<CBanoHielo>());   // attachments go in front
    // a alone, then b before it, then c behind both: b, a, c. Moving b to the tail gives a, c, b,
    // and c to the head gives c, a, b.
    EXPECT_EQ(Order(), (std::vector<CEquipo*>{b, a, c}));
    EXPECT_TRUE(bench.MoveToTail(b));
    EXPECT_TRUE(bench.MoveToHead(c));
    EXPECT_EQ(Order(), (std::vector<CEquipo*>{c, a, b}));
    // True although nothing moves: the result tells that the piece is on the bench, not that the
    // order changed.
    EXPECT_TRUE(bench.MoveToTail(b));  // already there
    EXPECT_EQ(Order(), (std::vector<CEquipo*>{c, a, b}));
    EXPECT_EQ(bench.Head(), c);
    EXPECT_EQ(bench.Tail(), b);
    EXPECT_EQ(bench.Size(), 3u);
    EXPECT_EQ(bench.AddTail(nullptr), nullptr);
    EXPECT_EQ(bench.Size(), 3u);

    // Same class as a but not owned by the bench: pieces are found by identity, and a failed call
    // leaves the order alone.
    CVaso100 stranger;
    EXPECT_FALSE(bench.MoveToHead(&stranger));
    EXPECT_FALSE(bench.MoveToTail(nullptr));
    EXPECT_FALSE(bench.Remove(&stranger));
    EXPECT_EQ(Order(), (std::vector<CEquipo*>{c, a, b}));
}

TEST_F(BenchListTest, AfterADragInstrumentsComeToTheFrontAndTheIceBathToTheBack)
{
    CBanoHielo& bath = Put<CBanoHielo>(0, 0);
    CVaso250& beaker = Put<CVaso250>(0, 0);
    CTermometro& thermometer = Put<CTermometro>(0, 0);
    CParrilla& plate = Put<CParrilla>(0, 0);
    // Here the result tells whether the order changed, unlike MoveToHead and MoveToTail. Beaker
    // and plate keep their places; the thermometer goes from third to last.
    EXPECT_FALSE(bench.PlaceAfterDrag(&bath));  // already the head
    EXPECT_FALSE(bench.PlaceAfterDrag(&beaker));
    EXPECT_FALSE(bench.PlaceAfterDrag(&plate));
    EXPECT_TRUE(bench.PlaceAfterDrag(&thermometer));
    EXPECT_EQ(Order(), (std::vector<CEquipo*>{&bath, &beaker, &plate, &thermometer}));
    // Puts the bath out of place first, so that the next call has something to move.
    bench.MoveToTail(&bath);
    EXPECT_TRUE(bench.PlaceAfterDrag(&bath));
    EXPECT_EQ(Order(), (std::vector<CEquipo*>{&bath, &beaker, &plate, &thermometer}));
    EXPECT_FALSE(bench.PlaceAfterDrag(nullptr));
}

TEST_F(BenchListTest, TopmostAtPicksTheFrontmostPieceAndExcludesRightAndBottomEdges)
{
    CVaso100& back = Put<CVaso100>(100, 100);   // (100, 100, 178, 192)
    CVaso100& front = Put<CVaso100>(150, 100);  // (150, 100, 228, 192)
    // x = 160 lies in both beakers, and the one nearer the tail wins. 149 is one pixel left of the
    // front one, while 228 and 192 are its right and bottom edges.
    EXPECT_EQ(bench.TopmostAt({160, 150}), &front);
    EXPECT_EQ(bench.TopmostAt({149, 150}), &back);
    EXPECT_EQ(bench.TopmostAt({228, 150}), nullptr);
    EXPECT_EQ(bench.TopmostAt({160, 192}), nullptr);
}

TEST_F(BenchListTest, RemoveAndClearDestroyThePieces)
{
    int destroyed = 0;
    CEquipo* first = bench.AddTail(std::make_unique<CountedThermometer>(destroyed));
    bench.AddTail(std::make_unique<CountedThermometer>(destroyed));
    bench.AddTail(std::make_unique<CountedThermometer>(destroyed));
    EXPECT_TRUE(bench.Remove(first));
    EXPECT_EQ(destroyed, 1);
    // From here first points at a destroyed piece, so the lookups may compare its address but not
    // read through it.
    EXPECT_FALSE(bench.Contains(first));
    EXPECT_FALSE(bench.Remove(first));
    EXPECT_EQ(destroyed, 1);
    bench.Clear();
    EXPECT_EQ(destroyed, 3);
    EXPECT_TRUE(bench.Empty());
    {
        // The inner scope ends the list before the count is read: 3 + 1 = 4.
        CBenchList other;
        other.AddTail(std::make_unique<CountedThermometer>(destroyed));
    }
    EXPECT_EQ(destroyed, 4);
}

TEST_F(BenchListTest, RemovedVesselIsForgottenByEveryPieceThatPointedAtIt)
{
    CVaso250& beaker = Put<CVaso250>(100, 300);
    CVaso250& other = Put<CVaso250>(400, 300);
    CPipetaVolumetrica& pipette = Put<CPipetaVolumetrica>(130, 100);  // bottom 281: above the beaker
    CAgitador& rod = Put<CAgitador>(140, 200);                        // probe (142, 328)
    CTapaCalorimetro& lid = Put<CTapaCalorimetro>(0, 0);
    CCabezaDestilacion& head = Put<CCabezaDestilacion>(600, 0);
    lid.measuredVessel = &beaker;
    head.carrier = &beaker;
    head.outflowPartner = &other;
    Step();
    // Asserted before the removal, because a link that had not formed would be null afterwards too
    // and prove nothing.
    ASSERT_EQ(pipette.outflowPartner, &beaker);
    ASSERT_EQ(rod.stirredVessel, &beaker);
    ASSERT_EQ(rod.stirPosition, 0);

    ASSERT_TRUE(bench.Remove(&beaker));
    EXPECT_EQ(pipette.outflowPartner, nullptr);
    EXPECT_EQ(rod.stirredVessel, nullptr);
    // -1 goes with having no stirred vessel; 0 was a valid position.
    EXPECT_EQ(rod.stirPosition, -1);
    EXPECT_EQ(lid.measuredVessel, nullptr);
    EXPECT_EQ(head.carrier, nullptr);
    EXPECT_EQ(head.outflowPartner, &other);  // other links stay
    // The rod's next Tick must not reach the destroyed vessel.
    const int left = rod.left;
    EXPECT_FALSE(rod.Tick(tables));
    EXPECT_EQ(rod.left, left);
    // Walks the remaining pieces once more, now that the beaker is gone.
    Step();

    ASSERT_TRUE(bench.Remove(&other));
    EXPECT_EQ(head.outflowPartner, nullptr);
}

} // namespace
} // namespace korvo

// The assemblies on their carriers, driven through the bench's commands and clock with the
// real artwork and the built-in distillation practice: menus by state, exact placement,
// dragging, deletion without dangling links, saving and reopening, and the flows.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dialogs/DialogUi.h"
#include "bench/CChildView.h"
#include "bench/SimulationClock.h"
#include "equipment/HeatSources.h"
#include "equipment/InsertionPoint.h"
#include "equipment/Instruments.h"
#include "equipment/Pictures.h"
#include "equipment/TestApp.h"
#include "equipment/Vessels.h"
#include "platform/MessageBox.h"
#include "shell/CKorvoApp.h"

namespace korvo::test {
namespace {

// Keeps the menu's order and drops the entries whose id is 0, so that the expected lists below
// name commands only.
std::vector<int> CommandsOf(const MenuModel& menu)
{
    std::vector<int> ids;
    for (int id : menu.Ids())
        if (id != 0)
            ids.push_back(id);
    return ids;
}

// The assembly commands a carrier's own menu offers, in order.
std::vector<int> AssemblyCommandsOf(const CEquipo& piece)
{
    // The piece itself is asked here, not the bench's context menu. The id range from
    // kCmdAttachReflux to kCmdRemoveDistillation also takes in kCmdTare, which is cut out by name,
    // and the funnel's two commands are tested for separately.
    MenuModel menu;
    piece.BuildMenu(menu);
    std::vector<int> ids;
    for (int id : CommandsOf(menu))
        if ((id >= kCmdAttachReflux && id <= kCmdRemoveDistillation && id != kCmdTare) || id == kCmdRemoveFunnel ||
            id == kCmdAttachFunnel)
            ids.push_back(id);
    return ids;
}

// Gives each test its own application, practice, view and dialogs, with the clock stopped. Pieces
// are placed with Insert, commands go through Run, and time passes only when a test calls Steps,
// document.Step or a piece's Tick, so the number of steps is known.
class AssemblyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        // The placement checks count pixels and depend on the size of the artwork, so picture
        // overrides are cleared before a piece is made.
        ClearPictureOverrides();
        // The process id and the test's name keep apart runs that go on at the same time; a
        // leftover folder of the same name is emptied first.
        root = std::filesystem::path(::testing::TempDir()) /
               ("korvo-assembly-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        app = std::make_unique<CKorvoApp>();
        app->tempRoot = root;
        ASSERT_TRUE(app->StartBuiltinPractice(901).ok);
        // The view works on the document inside the application, so the application has to exist
        // first and go last. The clock is stopped before pieces are inserted, or it could add
        // steps of its own between two checks.
        view = std::make_unique<CChildView>(app->document);
        view->resize(1000, 700);
        view->StopClock();
        // The pieces' questions are answered with the program's dialogs.
        ui = std::make_unique<CDialogUi>(view.get(), app->tables);
        app->document.SetUi(ui.get());
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the document lets go of the dialogs before
        // they are destroyed, the dialogs go before the view they were built on, and the view
        // before the application that holds its document.
        app->document.SetUi(nullptr);
        ui.reset();
        view.reset();
        app.reset();
        std::filesystem::remove_all(root);
    }

    // A new piece standing with the middle of its bottom edge on (x, y).
    template <typename T>
    T& Insert(int32_t typeCode, int x, int y)
    {
        // The insertion point is shared state that view->Insert reads, so it is set just before
        // each insertion and a test does not depend on where the previous piece went.
        SetPuntoInsercion(x, y);
        auto* piece = dynamic_cast<T*>(view->Insert(typeCode));
        EXPECT_NE(piece, nullptr);
        return *piece;
    }
    // Demands that the view accepts the command. A failed ASSERT in a helper leaves only the
    // helper, and the test goes on. Tests that expect a refusal call view->RunCommand directly and
    // look at the bench instead.
    void Run(int id, CEquipo& item) { ASSERT_TRUE(view->RunCommand(id, item)) << id; }

    // A ball flask with the whole distillation set.
    CMatrazBalon& DistillationSet(int x = 300, int y = 500)
    {
        // The order matters: the condenser needs a head and the take-off needs a condenser,
        // otherwise the command adds nothing. The three parts then hang in the flask's headSlot,
        // condenserSlot and takeOffSlot.
        auto& flask = Insert<CMatrazBalon>(code::kMatrazBalon, x, y);
        Run(kCmdAttachHead, flask);
        Run(kCmdAttachCondenser, flask);
        Run(kCmdAttachTakeOff, flask);
        return flask;
    }

    // Whether any piece still names `gone` (slots, carrier, outflow, measured vessel).
    bool Named(const CEquipo* gone) const
    {
        // Compares addresses and does not look inside `gone`, so it may be called with the address
        // of a piece that has already been deleted.
        for (const auto& item : app->bench) {
            const CEquipo* p = item.get();
            if (auto* v = dynamic_cast<const CRecipiente*>(p); v && v->outflowPartner == gone)
                return true;
            if (auto* a = dynamic_cast<const CAccesorio*>(p); a && a->carrier == gone)
                return true;
            if (auto* l = dynamic_cast<const CTapaCalorimetro*>(p); l && l->measuredVessel == gone)
                return true;
            for (CEquipo* part : MountedParts(*p))
                if (part == gone)
                    return true;
        }
        return false;
    }

    // Index of the first substance whose name contains `namePart`, with upper and lower case kept
    // apart. Without a match the test is marked as failed and 0 is returned, which is the index
    // the tests use for water.
    int32_t Substance(const char* namePart) const
    {
        for (int32_t i = 0; i < app->tables.SubstanceCount(); ++i)
            if (app->tables.components[size_t(i)].name.find(namePart) != std::string::npos)
                return i;
        ADD_FAILURE() << "no substance " << namePart;
        return 0;
    }
    // Sums the three phases, so boiling and condensing inside one vessel leave the result
    // unchanged. That makes it fit for checking that nothing is lost.
    double TotalMoles(const CRecipiente& v) const
    {
        return v.solution.liquid.TotalMoles() + v.solution.solid.TotalMoles() + v.solution.gas.TotalMoles();
    }
    // Advances the whole document, with its pieces and the links found between them. A test that
    // wants one piece to act alone calls that piece's Tick instead.
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            app->document.Step();
    }
    // Opening replaces the pieces on the bench, so the selection is dropped first. References
    // taken before this call must not be used after it; the tests look the pieces up again with
    // All or One.
    std::filesystem::path SaveAndReopen()
    {
        const auto path = root / "banco.krs1";
        EXPECT_TRUE(app->SaveBench(path).ok);
        view->ResetSelection();
        EXPECT_TRUE(app->OpenBench(path).ok);
        return path;
    }
    // The pieces of type T in bench order. The bench keeps ownership, so the pointers hold only
    // until a piece is deleted or another bench is opened.
    template <typename T>
    std::vector<T*> All() const
    {
        std::vector<T*> found;
        for (const auto& item : app->bench)
            if (auto* p = dynamic_cast<T*>(item.get()))
                found.push_back(p);
        return found;
    }
    // Marks the test as failed when the count is not one. With several it still returns the first;
    // with none, at(0) throws instead of reading past the end.
    template <typename T>
    T& One() const
    {
        auto found = All<T>();
        EXPECT_EQ(found.size(), 1u);
        return *found.at(0);
    }

    std::filesystem::path root;
    // Members are destroyed in reverse order of declaration, so dialogs, view and application
    // would go in the right order even without TearDown.
    std::unique_ptr<CKorvoApp> app;
    std::unique_ptr<CChildView> view;
    std::unique_ptr<CDialogUi> ui;
};

// ---------------------------------------------------------------- menus

TEST_F(AssemblyTest, CarrierMenusFollowWhatIsMounted)
{
    auto& ball = Insert<CMatrazBalon>(code::kMatrazBalon, 200, 500);
    using V = std::vector<int>;
    // The lists are compared in menu order, so moving an entry within the menu fails here as well
    // as adding or losing one.
    EXPECT_EQ(AssemblyCommandsOf(ball), (V{kCmdAttachHead, kCmdAttachReflux}));
    Run(kCmdAttachHead, ball);
    // Only a head: the condenser comes next, and nothing removes the head alone.
    EXPECT_EQ(AssemblyCommandsOf(ball), (V{kCmdAttachCondenser}));
    Run(kCmdAttachCondenser, ball);
    EXPECT_EQ(AssemblyCommandsOf(ball), (V{kCmdAttachTakeOff}));
    Run(kCmdAttachTakeOff, ball);
    // A complete set comes off as a whole, and the flask then offers both kinds of assembly again.
    EXPECT_EQ(AssemblyCommandsOf(ball), (V{kCmdRemoveDistillation}));
    Run(kCmdRemoveDistillation, ball);
    EXPECT_EQ(AssemblyCommandsOf(ball), (V{kCmdAttachHead, kCmdAttachReflux}));
    Run(kCmdAttachReflux, ball);
    EXPECT_EQ(AssemblyCommandsOf(ball), (V{kCmdRemoveReflux}));
    Run(kCmdRemoveReflux, ball);
    EXPECT_EQ(AssemblyCommandsOf(ball), (V{kCmdAttachHead, kCmdAttachReflux}));

    auto& erlenmeyer = Insert<CErlenmeyer250>(code::kErlenmeyer250, 500, 500);
    EXPECT_EQ(AssemblyCommandsOf(erlenmeyer), (V{kCmdAttachFunnel, kCmdAttachTube}));
    Run(kCmdAttachFunnel, erlenmeyer);
    // The funnel takes the place the tube would need, so both attach commands disappear until it
    // is removed.
    EXPECT_EQ(AssemblyCommandsOf(erlenmeyer), (V{kCmdRemoveFunnel}));
    Run(kCmdRemoveFunnel, erlenmeyer);
    EXPECT_EQ(AssemblyCommandsOf(erlenmeyer), (V{kCmdAttachFunnel, kCmdAttachTube}));

    auto& calorimeter = Insert<CCalorimetro>(code::kCalorimetro, 700, 500);
    EXPECT_EQ(AssemblyCommandsOf(calorimeter), (V{kCmdCoverCalorimeter}));
    Run(kCmdCoverCalorimeter, calorimeter);
    EXPECT_EQ(AssemblyCommandsOf(calorimeter), (V{kCmdUncoverCalorimeter}));

    // Mounted parts offer "Propiedades" only; the lid is an instrument: it can be deleted and
    // plotted.
    for (const auto& item : app->bench) {
        MenuModel menu;
        item->BuildMenu(menu);
        if (dynamic_cast<CAccesorio*>(item.get())) {
            EXPECT_EQ(CommandsOf(menu), (V{kCmdProperties})) << item->displayName;
        }
        if (dynamic_cast<CTapaCalorimetro*>(item.get())) {
            EXPECT_EQ(CommandsOf(menu), (V{kCmdDelete, kCmdGraph}));
        }
    }
    // The commands reach the pieces' menus as shown on the bench.
    EXPECT_TRUE(view->ContextMenuOf(ball).Contains(kCmdAttachHead));
    // BuildMenu was called on the pieces directly until here; ContextMenuOf goes through the view
    // and shows that it passes their commands on.
    EXPECT_TRUE(view->ContextMenuOf(calorimeter).Contains(kCmdUncoverCalorimeter));
}

TEST_F(AssemblyTest, CommandsThatDoNotFitTheStateChangeNothing)
{
    auto& ball = Insert<CMatrazBalon>(code::kMatrazBalon, 200, 500);
    // A mounted part is a piece of its own on the bench, so an unchanged size means that a command
    // attached nothing.
    const std::size_t before = app->bench.Size();
    // The parts come in order: no condenser without a head, no take-off without a condenser.
    view->RunCommand(kCmdAttachCondenser, ball);
    view->RunCommand(kCmdAttachTakeOff, ball);
    EXPECT_EQ(app->bench.Size(), before);
    Run(kCmdAttachReflux, ball);
    // One assembly at a time.
    view->RunCommand(kCmdAttachHead, ball);
    view->RunCommand(kCmdAttachReflux, ball);
    // Just the reflux condenser was added: neither the head nor a second reflux condenser came
    // with it.
    EXPECT_EQ(app->bench.Size(), before + 1);
    EXPECT_EQ(ball.headSlot, nullptr);
    // A command meant for another carrier does nothing here.
    view->RunCommand(kCmdAttachFunnel, ball);
    EXPECT_EQ(app->bench.Size(), before + 1);
}

// ---------------------------------------------------------------- placement and links

TEST_F(AssemblyTest, PartsStandAtTheirOffsetsWithTheirLinks)
{
    auto& ball = DistillationSet(300, 500);
    ASSERT_NE(ball.takeOffSlot, nullptr);
    struct Case {
        const CEquipo* part;
        int dx, dy;
    };
    // Offsets from the flask's top left corner in pixels. With the flask at (L, T), the head
    // stands at (L, T - 200), the condenser at (L + 67, T - 45) and the elbow at (L + 241, T +
    // 20).
    for (const Case& c : {Case{ball.headSlot, 0, -200}, Case{ball.condenserSlot, 67, -45},
                          Case{ball.takeOffSlot, 241, 20}}) {
        EXPECT_EQ(c.part->left - ball.left, c.dx) << c.part->displayName;
        EXPECT_EQ(c.part->top - ball.top, c.dy) << c.part->displayName;
        EXPECT_EQ(c.part->bounds, CRect(c.part->left, c.part->top, c.part->left + c.part->width,
                                        c.part->top + c.part->height));
        // Drawn in front of the flask.
        EXPECT_EQ(std::count_if(app->bench.begin(), app->bench.end(), [&](auto& p) { return p.get() == c.part; }), 1);
    }
    // The take-off was attached last, so it is at the end of the bench's list.
    EXPECT_EQ(app->bench.Tail(), ball.takeOffSlot);
    // The outflow links form a chain in the direction of the vapour: flask, head, condenser,
    // elbow. The carrier links do not follow that chain; the three parts point straight at the
    // flask.
    EXPECT_EQ(ball.outflowPartner, ball.headSlot);
    EXPECT_EQ(ball.headSlot->outflowPartner, ball.condenserSlot);
    EXPECT_EQ(ball.condenserSlot->outflowPartner, ball.takeOffSlot);
    for (CAccesorio* part : std::vector<CAccesorio*>{ball.headSlot, ball.condenserSlot, ball.takeOffSlot})
        EXPECT_EQ(part->carrier, &ball);

    auto& other = Insert<CMatrazBalon>(code::kMatrazBalon, 700, 500);
    Run(kCmdAttachReflux, other);
    ASSERT_NE(other.refluxSlot, nullptr);
    EXPECT_EQ(other.refluxSlot->left, other.left);
    EXPECT_EQ(other.refluxSlot->top, other.top - 158);
    EXPECT_EQ(other.outflowPartner, other.refluxSlot);
    // Reflux is a closed loop: the flask feeds the condenser and the condenser feeds the flask.
    EXPECT_EQ(other.refluxSlot->outflowPartner, &other);

    auto& erlenmeyer = Insert<CErlenmeyer250>(code::kErlenmeyer250, 900, 500);
    Run(kCmdAttachFunnel, erlenmeyer);
    ASSERT_NE(erlenmeyer.filterSlot, nullptr);
    EXPECT_EQ(erlenmeyer.filterSlot->left, erlenmeyer.left + 5);
    EXPECT_EQ(erlenmeyer.filterSlot->top, erlenmeyer.top - 25);
    EXPECT_EQ(erlenmeyer.filterSlot->outflowPartner, &erlenmeyer);
    EXPECT_EQ(erlenmeyer.filterSlot->carrier, &erlenmeyer);
    // Here the flow runs the other way, from the funnel down into the flask, so the flask itself
    // has no outflow.
    EXPECT_EQ(erlenmeyer.outflowPartner, nullptr);

    auto& calorimeter = Insert<CCalorimetro>(code::kCalorimetro, 1100, 500);
    // Set before the lid goes on, so that the reading checked below must have been taken while
    // covering, without a clock step.
    calorimeter.solution.temperature = 35;
    Run(kCmdCoverCalorimeter, calorimeter);
    ASSERT_NE(calorimeter.lidSlot, nullptr);
    EXPECT_EQ(calorimeter.lidSlot->left, calorimeter.left);
    EXPECT_EQ(calorimeter.lidSlot->top, calorimeter.top - 7);
    EXPECT_EQ(calorimeter.lidSlot->measuredVessel, &calorimeter);
    // The lid shows the calorimeter's temperature at once.
    EXPECT_EQ(calorimeter.lidSlot->reading, 35.0);
    EXPECT_EQ(calorimeter.lidSlot->DisplayText(), "35 \u00BA" "C");
}

TEST_F(AssemblyTest, TubeStandsAndProbesOnTheChosenSide)
{
    struct Case {
        int side;
        int dx;
        CPoint probe;
        int picture;
    };
    // The tube is 154 wide. With the exit on the right it starts at the flask's left edge and its
    // open end is 150 further right; with the exit on the left it starts 71 before that edge and
    // its end is 3 inside its own, at the flask's left - 68.
    for (const Case& c : {Case{CTuboVidrio::kExitRight, 0, {150, 117}, 178},
                          Case{CTuboVidrio::kExitLeft, -71, {3, 117}, 185}}) {
        SCOPED_TRACE(c.side);
        auto& flask = Insert<CErlenmeyer250>(code::kErlenmeyer250, 400, 500);
        // The exit-side dialog is not shown here: the tube is built as the command builds it.
        auto& tube = *static_cast<CTuboVidrio*>(app->document.AddTail(std::make_unique<CTuboVidrio>(c.side)));
        // Neither the carrier nor the flask's tubeSlot is set by this test. The links checked
        // after reopening therefore have to be worked out from the tube's side and its position
        // relative to the flask.
        tube.MoveTo(flask.left + c.dx, flask.top - 25);
        EXPECT_EQ(tube.probeOffset, c.probe);
        EXPECT_EQ(tube.width, 154);
        EXPECT_EQ(tube.height, 120);
        // After reopening the tube finds its flask again for its side.
        const auto path = SaveAndReopen();
        auto tubes = All<CTuboVidrio>();
        ASSERT_EQ(tubes.size(), 1u);
        EXPECT_EQ(tubes[0]->exitSide, c.side);
        EXPECT_EQ(tubes[0]->probeOffset, c.probe);
        ASSERT_NE(tubes[0]->carrier, nullptr);
        auto& reopened = *static_cast<CErlenmeyer250*>(tubes[0]->carrier);
        EXPECT_EQ(reopened.tubeSlot, tubes[0]);
        EXPECT_EQ(reopened.outflowPartner, tubes[0]);
        EXPECT_EQ(tubes[0]->left - reopened.left, c.dx);
        // Empties the bench so that the next side again finds exactly one tube.
        view->ClearBench();
    }
}

// ---------------------------------------------------------------- moving

TEST_F(AssemblyTest, DraggingAnyPartMovesTheWholeAssemblyButNotTheReceiver)
{
    auto& ball = DistillationSet(300, 500);
    CEquipo* parts[] = {&ball, ball.headSlot, ball.condenserSlot, ball.takeOffSlot};
    // A cylinder catching the drops under the elbow.
    auto& cylinder = Insert<CProbeta100>(code::kProbeta100, 0, 0);
    // Lines the cylinder up with the elbow's left edge and puts its top 20 pixels below the elbow.
    // The command that attached the elbow knew nothing of it; the link is made during the next
    // step.
    cylinder.MoveTo(ball.takeOffSlot->left, ball.takeOffSlot->bounds.bottom + 20);
    Steps(1);
    EXPECT_EQ(ball.takeOffSlot->outflowPartner, &cylinder);

    // Each of the four pieces is dragged once, and each time the other three have to follow by the
    // same (-5, 7). After the loop the set has moved by (-20, 28) in all, while the cylinder has
    // stayed where it was.
    for (CEquipo* dragged : parts) {
        std::vector<CPoint> before;
        for (CEquipo* p : parts)
            before.push_back({p->left, p->top});
        const CPoint cylinderBefore(cylinder.left, cylinder.top);
        dragged->MoveBy(-5, 7);
        for (std::size_t i = 0; i < std::size(parts); ++i) {
            EXPECT_EQ(parts[i]->left, before[i].x - 5) << dragged->displayName << " / " << parts[i]->displayName;
            EXPECT_EQ(parts[i]->top, before[i].y + 7);
            // Position and bounds are stored separately, so both have to move.
            EXPECT_EQ(parts[i]->bounds.left, parts[i]->left);
        }
        EXPECT_EQ(CPoint(cylinder.left, cylinder.top), cylinderBefore);
    }
    // Far from the cylinder, the elbow no longer drips into it.
    ball.condenserSlot->MoveBy(-400, 0);
    // The receiver is looked for again during a step, so the old link is checked after one has
    // run.
    Steps(1);
    EXPECT_EQ(ball.takeOffSlot->outflowPartner, nullptr);

    // The lid drags its calorimeter; the funnel and the tube drag their flask.
    auto& calorimeter = Insert<CCalorimetro>(code::kCalorimetro, 800, 300);
    Run(kCmdCoverCalorimeter, calorimeter);
    calorimeter.lidSlot->MoveBy(10, 20);
    EXPECT_EQ(calorimeter.lidSlot->left, calorimeter.left);
    // The lid keeps its place 7 pixels above the calorimeter's top, so the two have moved
    // together.
    EXPECT_EQ(calorimeter.lidSlot->top, calorimeter.top - 7);
    auto& erlenmeyer = Insert<CErlenmeyer250>(code::kErlenmeyer250, 800, 600);
    Run(kCmdAttachFunnel, erlenmeyer);
    const int left = erlenmeyer.left;
    erlenmeyer.filterSlot->MoveBy(3, 0);
    EXPECT_EQ(erlenmeyer.left, left + 3);
    EXPECT_EQ(erlenmeyer.filterSlot->left, erlenmeyer.left + 5);
}

// ---------------------------------------------------------------- deleting

TEST_F(AssemblyTest, DeletingACarrierDeletesItsPartsAndLeavesNoLink)
{
    // The carrier is built by a function and not stored, since each case needs a fresh one on a
    // bench that the previous case has just cleared.
    struct Case {
        const char* name;
        std::function<CEquipo&()> build;
    };
    const Case cases[] = {
        {"distillation", [&]() -> CEquipo& { return DistillationSet(); }},
        {"reflux",
         [&]() -> CEquipo& {
             auto& f = Insert<CMatrazBalon>(code::kMatrazBalon, 300, 500);
             Run(kCmdAttachReflux, f);
             return f;
         }},
        {"funnel",
         [&]() -> CEquipo& {
             auto& f = Insert<CErlenmeyer250>(code::kErlenmeyer250, 300, 500);
             Run(kCmdAttachFunnel, f);
             return f;
         }},
        {"tube",
         [&]() -> CEquipo& {
             auto& f = Insert<CErlenmeyer250>(code::kErlenmeyer250, 300, 500);
             // Built by hand because the command would ask for the exit side in a dialog. Three
             // links tie it in: the tube's carrier, the flask's tubeSlot and the flask's outflow.
             auto* t = static_cast<CTuboVidrio*>(app->document.AddTail(std::make_unique<CTuboVidrio>()));
             t->MoveTo(f.left, f.top - 25);
             t->carrier = &f;
             f.tubeSlot = t;
             f.outflowPartner = t;
             return f;
         }},
        {"lid",
         [&]() -> CEquipo& {
             auto& c = Insert<CCalorimetro>(code::kCalorimetro, 300, 500);
             Run(kCmdCoverCalorimeter, c);
             return c;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A beaker stays on the bench; the tube dips into it.
        auto& beaker = Insert<CVaso250>(code::kVaso250, 520, 600);
        CEquipo& carrier = c.build();
        // The carrier comes first and its parts after it, so back() is a part. The list is
        // collected before the deletion, because the slots cannot be read afterwards.
        std::vector<const CEquipo*> gone{&carrier};
        for (CEquipo* p : MountedParts(carrier))
            gone.push_back(p);
        ASSERT_GT(gone.size(), 1u);
        // Lets the links that form during a step appear, such as the one from the tube to the
        // beaker, so that the deletion has them to clear too.
        Steps(2);
        // A part is selected while the command goes to its carrier: the selection must be dropped
        // even though the selected piece is not the one named in the command.
        view->SetSelection(const_cast<CEquipo*>(gone.back()));
        view->RunCommand(kCmdDelete, carrier);
        EXPECT_EQ(app->bench.Size(), 1u);
        EXPECT_TRUE(app->bench.Contains(&beaker));
        // These pieces no longer exist; the pointers serve as addresses to search for.
        for (const CEquipo* p : gone)
            EXPECT_FALSE(Named(p));
        EXPECT_EQ(view->SelectedItem(), nullptr);
        EXPECT_FALSE(app->busy);
        // Steps once more with the parts gone, since a link left behind would be followed here.
        Steps(2);
        view->ClearBench();
    }
}

TEST_F(AssemblyTest, RemovalCommandsDeleteTheirPartsAndClearTheLinks)
{
    auto& ball = DistillationSet();
    // The addresses are kept because the slots are empty after the removal.
    const CEquipo* head = ball.headSlot;
    const CEquipo* elbow = ball.takeOffSlot;
    Run(kCmdRemoveDistillation, ball);
    EXPECT_EQ(app->bench.Size(), 1u);
    EXPECT_EQ(ball.headSlot, nullptr);
    EXPECT_EQ(ball.condenserSlot, nullptr);
    EXPECT_EQ(ball.takeOffSlot, nullptr);
    EXPECT_EQ(ball.outflowPartner, nullptr);
    EXPECT_FALSE(Named(head));
    EXPECT_FALSE(Named(elbow));
    EXPECT_FALSE(app->busy);
    EXPECT_FALSE(view->ClockRunning());  // it was stopped before; it stays so

    // The same kind of removal is repeated with the clock running instead of stopped.
    view->StartClock();
    Run(kCmdAttachReflux, ball);
    Run(kCmdRemoveReflux, ball);
    EXPECT_EQ(ball.refluxSlot, nullptr);
    EXPECT_EQ(ball.outflowPartner, nullptr);
    EXPECT_EQ(app->bench.Size(), 1u);
    view->StopClock();

    // The lid deleted on its own: the calorimeter forgets it and can be moved, uncovered
    // and covered again.
    auto& calorimeter = Insert<CCalorimetro>(code::kCalorimetro, 700, 500);
    Run(kCmdCoverCalorimeter, calorimeter);
    // Here the part is deleted and the carrier survives, so the calorimeter's slot has to be
    // cleared from the lid's side. Moving the calorimeter next would follow a slot that still
    // named the deleted lid.
    CEquipo* lid = calorimeter.lidSlot;
    Run(kCmdDelete, *lid);
    EXPECT_EQ(calorimeter.lidSlot, nullptr);
    calorimeter.MoveBy(4, 4);
    EXPECT_TRUE(view->ContextMenuOf(calorimeter).Contains(kCmdCoverCalorimeter));
    Run(kCmdCoverCalorimeter, calorimeter);
    Run(kCmdUncoverCalorimeter, calorimeter);
    EXPECT_EQ(calorimeter.lidSlot, nullptr);
    // What remains is the ball flask and the calorimeter, both bare.
    EXPECT_EQ(app->bench.Size(), 2u);
}

TEST_F(AssemblyTest, RemovingAFunnelWithAPrecipitateAsksFirst)
{
    auto& flask = Insert<CErlenmeyer250>(code::kErlenmeyer250, 300, 500);
    Run(kCmdAttachFunnel, flask);
    CFiltroBuchner* funnel = flask.filterSlot;
    {
        // Without solid there is no question.
        MessageBoxRecorder messages(MsgAnswer::No);
        // Liquid alone does not raise the question. Had it been asked, the recorder would have
        // answered No and the funnel would still be there.
        funnel->solution.liquid.AddSubstance(app->tables, 0, 5, AmountUnit::Millilitres);
        Run(kCmdRemoveFunnel, flask);
        EXPECT_TRUE(messages.Texts().empty());
        EXPECT_EQ(flask.filterSlot, nullptr);
    }
    Run(kCmdAttachFunnel, flask);
    // Read again because this is a new funnel; the earlier pointer belongs to the one just
    // removed.
    funnel = flask.filterSlot;
    funnel->solution.solid.AddSubstance(app->tables, Substance("Cloruro"), 0.01, AmountUnit::Moles);
    ASSERT_GT(funnel->solution.solid.TotalMoles(), 0);
    MessageBoxRecorder messages;
    // The answers are used up in order: No for the first removal, Yes for the second.
    messages.Answer(MsgAnswer::No);
    messages.Answer(MsgAnswer::Yes);
    // The command counts as handled although the answer is No, so Run succeeds here and the
    // refusal shows in the funnel, which is still the same piece in the same slot.
    Run(kCmdRemoveFunnel, flask);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              QString::fromUtf8("El filtro tiene un presipitado, \u00BFDesea eliminarlo de cualquier forma?"));
    EXPECT_EQ(messages.Messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(flask.filterSlot, funnel);
    EXPECT_TRUE(app->bench.Contains(funnel));
    Run(kCmdRemoveFunnel, flask);
    EXPECT_EQ(flask.filterSlot, nullptr);
    EXPECT_EQ(app->bench.Size(), 1u);
}

// ---------------------------------------------------------------- saving and reopening

TEST_F(AssemblyTest, ReopeningABenchRestoresEveryAssembly)
{
    DistillationSet(300, 500);
    auto& reflux = Insert<CMatrazBalon>(code::kMatrazBalon, 600, 500);
    Run(kCmdAttachReflux, reflux);
    auto& erlenmeyer = Insert<CErlenmeyer250>(code::kErlenmeyer250, 800, 500);
    Run(kCmdAttachFunnel, erlenmeyer);
    auto& calorimeter = Insert<CCalorimetro>(code::kCalorimetro, 1000, 500);
    Run(kCmdCoverCalorimeter, calorimeter);
    // Ten pieces: four of the distillation set, and two each for the reflux flask, the funnel
    // flask and the covered calorimeter.
    const std::size_t pieces = app->bench.Size();

    SaveAndReopen();
    ASSERT_EQ(app->bench.Size(), pieces);
    auto balls = All<CMatrazBalon>();
    ASSERT_EQ(balls.size(), 2u);
    // The two flasks are told apart by what they carry, so the test does not rely on their order
    // after reopening.
    CMatrazBalon* set = balls[0]->headSlot ? balls[0] : balls[1];
    CMatrazBalon* withReflux = set == balls[0] ? balls[1] : balls[0];
    ASSERT_NE(set->headSlot, nullptr);
    ASSERT_NE(set->condenserSlot, nullptr);
    ASSERT_NE(set->takeOffSlot, nullptr);
    EXPECT_EQ(set->outflowPartner, set->headSlot);
    EXPECT_EQ(set->headSlot->outflowPartner, set->condenserSlot);
    EXPECT_EQ(set->condenserSlot->outflowPartner, set->takeOffSlot);
    EXPECT_EQ(set->headSlot->carrier, set);
    EXPECT_EQ(set->condenserSlot->carrier, set);
    EXPECT_EQ(set->takeOffSlot->carrier, set);
    ASSERT_NE(withReflux->refluxSlot, nullptr);
    EXPECT_EQ(withReflux->outflowPartner, withReflux->refluxSlot);
    EXPECT_EQ(withReflux->refluxSlot->outflowPartner, withReflux);
    EXPECT_EQ(withReflux->refluxSlot->carrier, withReflux);
    auto& flask = One<CErlenmeyer250>();
    ASSERT_NE(flask.filterSlot, nullptr);
    EXPECT_EQ(flask.filterSlot->carrier, &flask);
    EXPECT_EQ(flask.filterSlot->outflowPartner, &flask);
    auto& cal = One<CCalorimetro>();
    ASSERT_NE(cal.lidSlot, nullptr);
    EXPECT_EQ(cal.lidSlot->measuredVessel, &cal);

    // The reopened assemblies behave as built ones: dragging and deleting.
    set->condenserSlot->MoveBy(1, 1);
    // The condenser was dragged, yet the head still stands 200 above the flask: the restored links
    // move the whole set.
    EXPECT_EQ(set->headSlot->top, set->top - 200);
    Run(kCmdDelete, *set);
    Run(kCmdDelete, cal);
    // Deleting the set takes four pieces and the calorimeter with its lid two, which leaves the
    // reflux flask and the funnel flask with their parts.
    EXPECT_EQ(app->bench.Size(), pieces - 6);
}

TEST_F(AssemblyTest, AHeadOutOfPlaceInAFileStandsAloneAndCanBeClearedAway)
{
    auto& ball = DistillationSet(300, 500);
    // One pixel off: the file no longer ties the head to the flask.
    ball.headSlot->CEquipo::MoveBy(0, -1);
    // The qualified call above runs CEquipo's own MoveBy and so bypasses the one that drags the
    // whole assembly. Only the head shifts, to 201 above the flask instead of 200, and the saved
    // file holds that position.
    SaveAndReopen();
    auto& flask = One<CMatrazBalon>();
    auto& head = One<CCabezaDestilacion>();
    auto& condenser = One<CCondensador>();
    auto& elbow = One<CCodoDestilacion>();
    EXPECT_EQ(head.carrier, nullptr);
    EXPECT_EQ(flask.headSlot, nullptr);
    EXPECT_EQ(flask.outflowPartner, nullptr);
    // The condenser and the elbow reach the flask through its head: they stay alone too.
    EXPECT_EQ(condenser.carrier, nullptr);
    EXPECT_EQ(elbow.carrier, nullptr);
    // The flask may take a new set.
    EXPECT_TRUE(view->ContextMenuOf(flask).Contains(kCmdAttachHead));

    // The lone head moves by itself, draws without a thermometer and steps safely.
    const CPoint flaskAt(flask.left, flask.top);
    head.MoveBy(10, 0);
    // Without a carrier the head has nothing to drag along, so the flask keeps its place.
    EXPECT_EQ(CPoint(flask.left, flask.top), flaskAt);
    QImage image(1000, 700, QImage::Format_RGB32);
    // Drawing and stepping normally reach the flask through the carrier; both are run here while
    // that link is null.
    view->Render(image, image.rect());
    Steps(3);
    // It offers "Eliminar" so that it can be cleared away.
    EXPECT_TRUE(view->ContextMenuOf(head).Contains(kCmdDelete));
    Run(kCmdDelete, head);
    Run(kCmdDelete, condenser);
    Run(kCmdDelete, elbow);
    EXPECT_EQ(app->bench.Size(), 1u);
    EXPECT_FALSE(Named(&head));
}

// ---------------------------------------------------------------- flows

TEST_F(AssemblyTest, FunnelKeepsTheSolidAndLetsTheLiquidRunAtSixTenthsAStep)
{
    auto& flask = Insert<CErlenmeyer250>(code::kErlenmeyer250, 300, 500);
    Run(kCmdAttachFunnel, flask);
    CFiltroBuchner& funnel = *flask.filterSlot;
    const int32_t salt = Substance("Cloruro");
    funnel.solution.liquid.AddSubstance(app->tables, 0, 50, AmountUnit::Millilitres);
    funnel.solution.solid.AddSubstance(app->tables, salt, 0.05, AmountUnit::Moles);
    // The starting amounts are the yardstick for the checks below: the liquid has to arrive in the
    // flask in full, and the solid has to stay in the funnel.
    const double water = funnel.solution.liquid.TotalMoles();
    const double solid = funnel.solution.solid.TotalMoles();

    // The funnel is ticked alone, so nothing else acts on the two vessels. Tick returns true while
    // liquid runs and false at the end, when none is left.
    EXPECT_TRUE(funnel.Tick(app->tables));
    // Of the 50 ml, 30 run down in the first step and 20 stay; a second step at the same rate
    // would pass 12 and leave 8.
    EXPECT_NEAR(flask.solution.liquid.TotalMoles(), 0.6 * water, 1e-9);
    EXPECT_NEAR(funnel.solution.liquid.TotalMoles(), 0.4 * water, 1e-9);
    // Keeping 0.4 at each of 30 steps would still leave about a millionth of a millionth of the
    // liquid. The check for exactly 0 therefore needs the last trace to go down whole.
    for (int i = 0; i < 30 && funnel.solution.liquid.TotalMoles() > 0; ++i)
        funnel.Tick(app->tables);
    EXPECT_EQ(funnel.solution.liquid.TotalMoles(), 0.0);
    EXPECT_NEAR(flask.solution.liquid.TotalMoles(), water, 1e-9);
    EXPECT_NEAR(funnel.solution.solid.TotalMoles(), solid, 1e-12);
    EXPECT_FALSE(funnel.Tick(app->tables));
}

TEST_F(AssemblyTest, TubeLeadsTheGasIntoTheVesselItDipsIntoOrIntoTheAir)
{
    auto& flask = Insert<CErlenmeyer250>(code::kErlenmeyer250, 300, 500);
    auto& tube = *static_cast<CTuboVidrio*>(app->document.AddTail(std::make_unique<CTuboVidrio>()));
    tube.MoveTo(flask.left, flask.top - 25);
    // The links are set by hand, as the attach command would ask for the side in a dialog. The
    // tube's own outflow is left alone, because a step decides it from what lies under the open
    // end.
    tube.carrier = &flask;
    flask.tubeSlot = &tube;
    flask.outflowPartner = &tube;
    const int32_t acetone = Substance("Acetona");

    // The end in no vessel: the gas goes to the air.
    tube.solution.gas.AddSubstance(app->tables, acetone, 0.01, AmountUnit::Moles);
    Steps(1);
    EXPECT_EQ(tube.outflowPartner, nullptr);
    // About half of the 0.01 mol at most may still be in the tube after one step.
    EXPECT_LT(tube.solution.gas.TotalMoles(), 0.0051);
    // The gas that left the tube did not go back into the flask.
    EXPECT_EQ(TotalMoles(flask), 0.0);

    // A beaker under the end on the right catches it.
    auto& beaker = Insert<CVaso250>(code::kVaso250, tube.ProbePoint().x, tube.ProbePoint().y + 40);
    // The beaker's bottom edge is 40 pixels below the tube's end and centred on it, so the end
    // lies inside its bounds. The rest of the test means nothing otherwise, hence the ASSERT.
    ASSERT_TRUE(beaker.bounds.PtInRect(tube.ProbePoint()));
    Steps(1);
    EXPECT_EQ(tube.outflowPartner, &beaker);
    // Both phases are added up because the acetone may condense on its way in.
    EXPECT_GT(beaker.solution.gas.TotalMoles() + beaker.solution.liquid.TotalMoles(), 0.0);
    // The flask's own gas goes into the tube.
    flask.solution.gas.AddSubstance(app->tables, acetone, 0.01, AmountUnit::Moles);
    flask.Tick(app->tables);
    EXPECT_GT(tube.solution.gas.TotalMoles(), 0.0);
}

TEST_F(AssemblyTest, LidFollowsItsCalorimeterWhateverItsProbeTouches)
{
    auto& calorimeter = Insert<CCalorimetro>(code::kCalorimetro, 300, 500);
    Run(kCmdCoverCalorimeter, calorimeter);
    CTapaCalorimetro& lid = *calorimeter.lidSlot;
    // Covering has already taken a reading, before a step has run.
    EXPECT_EQ(lid.reading, 20.0);
    calorimeter.solution.temperature = 41.4;
    Steps(1);
    // Compared with the calorimeter's present temperature and not with 41.4, since the step itself
    // may change it. The display shows whole degrees, so 41.4 becomes 41.
    EXPECT_EQ(lid.reading, calorimeter.solution.temperature);
    EXPECT_EQ(lid.DisplayText(), "41 \u00BA" "C");
    EXPECT_FALSE(lid.Sample(nullptr, app->tables));
}

// ---------------------------------------------------------------- scenarios

class DistillationScenario : public AssemblyTest {
protected:
    // A ball flask on a hot plate at `level`, with a 100 ml cylinder under the elbow when
    // there is one.
    CMatrazBalon& OnHotPlate(int level)
    {
        auto& plate = Insert<CParrilla>(code::kParrilla, 300, 600);
        // The commands count down from the highest level: level 5 is kCmdHotPlateOff + 1, level 4
        // is + 2 and level 1 is + 5, while level 0 is the off command itself. The next check
        // confirms the level reached.
        plate.HandleCommand(kCmdHotPlateOff + (level == 0 ? 0 : 6 - level));
        EXPECT_EQ(plate.level, level);
        // The plate's top edge is used as the flask's bottom, so the flask stands on the plate.
        return Insert<CMatrazBalon>(code::kMatrazBalon, 300, plate.top);
    }
    CProbeta100& CylinderUnder(const CEquipo& elbow)
    {
        // Centred under the elbow, with the cylinder's bottom edge 220 pixels below the elbow's.
        // No link is set here; the elbow finds the cylinder during a step.
        auto& c = Insert<CProbeta100>(code::kProbeta100, (elbow.bounds.left + elbow.bounds.right) / 2,
                                      elbow.bounds.bottom + 220);
        return c;
    }
};

TEST_F(DistillationScenario, BoiledWaterReachesTheReceivingVessel)
{
    auto& ball = OnHotPlate(5);
    ball.solution.liquid.AddSubstance(app->tables, 0, 100, AmountUnit::Millilitres);
    Run(kCmdAttachHead, ball);
    Run(kCmdAttachCondenser, ball);
    Run(kCmdAttachTakeOff, ball);
    auto& cylinder = CylinderUnder(*ball.takeOffSlot);
    // Gas, liquid and drop come and go from step to step, so each is noted when it appears instead
    // of being checked at the end.
    bool headHadGas = false, condenserHadLiquid = false, dropBlinked = false;
    int steps = 0;
    // Stops at 5 ml. The limit of 5000 steps turns a set that does not distil into a failed check
    // instead of an endless loop.
    for (; steps < 5000 && cylinder.solution.liquid.volume < 5; ++steps) {
        app->document.Step();
        headHadGas |= ball.headSlot->solution.gas.TotalMoles() > 0;
        condenserHadLiquid |= ball.condenserSlot->solution.liquid.TotalMoles() > 0;
        dropBlinked |= ball.takeOffSlot->dropShown == 1;
    }
    EXPECT_GE(cylinder.solution.liquid.volume, 5) << "after " << steps << " steps";
    EXPECT_TRUE(headHadGas);
    EXPECT_TRUE(condenserHadLiquid);
    EXPECT_TRUE(dropBlinked);
    EXPECT_EQ(ball.takeOffSlot->outflowPartner, &cylinder);
    // With water still boiling in the flask, its temperature has to stay near 100 °C.
    EXPECT_NEAR(ball.solution.temperature, 100, 2);
}

TEST_F(DistillationScenario, TheMixtureDistilsAcetoneFirstThenEthanolThenWater)
{
    auto& ball = OnHotPlate(4);
    // This 0 numbers a reagent, here the mixture with acetone and ethanol, unlike the 0 given to
    // AddSubstance, which is a substance and stands for water.
    ASSERT_TRUE(ball.AddReagent(app->tables, 0, 100));
    Run(kCmdAttachHead, ball);
    Run(kCmdAttachCondenser, ball);
    Run(kCmdAttachTakeOff, ball);
    auto& first = CylinderUnder(*ball.takeOffSlot);
    const int32_t acetone = Substance("Acetona");
    const int32_t ethanol = Substance("Etanol");

    // The head's reading while each substance comes over.
    auto comingOver = [&](int32_t substance) {
        return ball.takeOffSlot->solution.liquid.MolesOf(substance) + ball.condenserSlot->solution.liquid.MolesOf(substance);
    };
    // The readings are taken from the flask, whose temperature is the one the head displays, and
    // are added in the order of the steps.
    std::vector<double> acetoneT, ethanolT, waterT;
    int steps = 0;
    for (; steps < 30000 && first.solution.liquid.volume < 10; ++steps) {
        Steps(1);
        const double total = ball.condenserSlot->solution.liquid.TotalMoles();
        // An empty condenser is skipped: with a total of 0, a trace left in the elbow would count
        // as more than half.
        if (total <= 0)
            continue;
        if (comingOver(acetone) > 0.5 * total)
            acetoneT.push_back(ball.solution.temperature);
    }
    ASSERT_GE(first.solution.liquid.volume, 10) << "after " << steps << " steps";
    // The first fraction is mostly acetone.
    const CFase& fraction = first.solution.liquid;
    EXPECT_GT(fraction.MolesOf(acetone), 0.5 * fraction.TotalMoles());
    EXPECT_GT(fraction.MolesOf(acetone), fraction.MolesOf(ethanol));
    ASSERT_FALSE(acetoneT.empty());
    // The list is in time order and not sorted, so the middle element is the reading halfway
    // through the acetone run, away from the changes at its beginning and end.
    const double acetonePlateau = acetoneT[acetoneT.size() / 2];
    EXPECT_NEAR(acetonePlateau, 56.5, 3);

    // Then ethanol, in a second cylinder, near 78 °C; then water.
    Run(kCmdDelete, first);
    // Stands where the first cylinder stood. The first had to be deleted beforehand, or the elbow
    // could go on filling it, and neither `first` nor `fraction` may be used from here on.
    auto& second = CylinderUnder(*ball.takeOffSlot);
    // Runs until the flask has almost no ethanol left, so that the water can come over in the next
    // loop.
    for (steps = 0; steps < 60000 && ball.solution.liquid.MolesOf(ethanol) > 0.02; ++steps) {
        Steps(1);
        const double total = ball.condenserSlot->solution.liquid.TotalMoles();
        if (total > 0 && comingOver(ethanol) > 0.5 * total)
            ethanolT.push_back(ball.solution.temperature);
    }
    ASSERT_FALSE(ethanolT.empty());
    EXPECT_NEAR(ethanolT[ethanolT.size() / 2], 78.4, 4);
    EXPECT_GT(second.solution.liquid.MolesOf(ethanol), second.solution.liquid.MolesOf(acetone));
    // Fifty readings with water in the majority are enough. The last one is compared with the
    // middle of the ethanol run, which checks the order of the temperatures and not a fixed value.
    for (steps = 0; steps < 20000 && waterT.size() < 50; ++steps) {
        Steps(1);
        const double total = ball.condenserSlot->solution.liquid.TotalMoles();
        if (total > 0 && comingOver(0) > 0.5 * total)
            waterT.push_back(ball.solution.temperature);
    }
    ASSERT_FALSE(waterT.empty());
    EXPECT_GT(waterT.back(), ethanolT[ethanolT.size() / 2]);
    // The head shows the flask's temperature.
    EXPECT_EQ(CCabezaDestilacion::ReadingText(ball.solution.temperature),
              CCabezaDestilacion::ReadingText(ball.headSlot->carrier->solution.temperature));
}

TEST_F(DistillationScenario, WithTheRefluxCondenserNothingLeavesTheAssembly)
{
    auto& ball = OnHotPlate(5);
    ball.solution.liquid.AddSubstance(app->tables, 0, 100, AmountUnit::Millilitres);
    Run(kCmdAttachReflux, ball);
    CCondensadorReflujo& reflux = *ball.refluxSlot;
    // Something to catch whatever might fall out of it.
    auto& beaker = Insert<CVaso600>(code::kVaso600, 300 + 200, 700);
    // Taken while the condenser is still empty, so the flask alone holds everything.
    const double before = TotalMoles(ball);
    bool returned = false;
    for (int i = 0; i < 3000; ++i) {
        Steps(1);
        // Liquid in the condenser proves that vapour reached it; without this the balance below
        // would also hold for a flask that had not boiled.
        returned |= reflux.solution.liquid.TotalMoles() > 0;
    }
    EXPECT_TRUE(returned);
    EXPECT_NEAR(ball.solution.temperature, 100, 2);
    // All the water is in the flask, or in the condenser's own phases.
    EXPECT_NEAR(TotalMoles(ball) + TotalMoles(reflux), before, 1e-6 * before);
    EXPECT_EQ(TotalMoles(beaker), 0.0);
}

// ---------------------------------------------------------------- pictures

TEST_F(AssemblyTest, AssembliesOnTheBenchLookFittedTogether)
{
    auto& ball = DistillationSet(150, 420);
    ball.solution.liquid.AddSubstance(app->tables, 0, 100, AmountUnit::Millilitres);
    // Temperature, drop and contents are set directly and no step is run, so the picture does not
    // depend on the simulation.
    ball.solution.temperature = 78;
    ball.takeOffSlot->dropShown = 1;
    auto& cylinder = Insert<CProbeta100>(code::kProbeta100, ball.takeOffSlot->left + 46, 640);
    cylinder.solution.liquid.AddSubstance(app->tables, 0, 20, AmountUnit::Millilitres);
    auto& reflux = Insert<CMatrazBalon>(code::kMatrazBalon, 560, 420);
    Run(kCmdAttachReflux, reflux);
    auto& filter = Insert<CErlenmeyer250>(code::kErlenmeyer250, 700, 420);
    Run(kCmdAttachFunnel, filter);
    auto& gas = Insert<CErlenmeyer250>(code::kErlenmeyer250, 700, 640);
    auto* tube = static_cast<CTuboVidrio*>(app->document.AddTail(std::make_unique<CTuboVidrio>()));
    tube->MoveTo(gas.left, gas.top - 25);
    tube->carrier = &gas;
    gas.tubeSlot = tube;
    auto& beaker = Insert<CVaso250>(code::kVaso250, tube->ProbePoint().x, 660);
    beaker.solution.liquid.AddSubstance(app->tables, 0, 120, AmountUnit::Millilitres);
    auto& calorimeter = Insert<CCalorimetro>(code::kCalorimetro, 900, 640);
    calorimeter.solution.temperature = 35;
    Run(kCmdCoverCalorimeter, calorimeter);
    // A burette with water beside the set.
    auto& burette = Insert<CBureta50>(code::kBureta50, 420, 640);
    burette.solution.liquid.AddSubstance(app->tables, 0, 30, AmountUnit::Millilitres);

    view->resize(1000, 700);
    QImage image(view->size(), QImage::Format_RGB32);
    // Draws into an image of the view's own size, so bench coordinates can be used as pixel
    // coordinates in the check at the end.
    view->Render(image, image.rect());
    const QString path = QStringLiteral(KORVO_TEST_OUTPUT_DIR "/assemblies.png");
    ASSERT_TRUE(image.save(path));
    // The same at 200 %, and the bench itself, for a person to look at and open.
    QImage fine(view->size() * 2, QImage::Format_RGB32);
    // With twice the pixels and a ratio of 2 the image keeps its logical size of 1000 by 700, so
    // the same rectangle covers the whole bench.
    fine.setDevicePixelRatio(2);
    view->Render(fine, image.rect());
    EXPECT_TRUE(fine.save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/assemblies_2x.png")));
    EXPECT_TRUE(app->SaveBench(std::filesystem::path(KORVO_TEST_OUTPUT_DIR) / "assemblies.krs1").ok);
    // The head's reading is on its yellow label, left of the thermometer's stem.
    const CPoint text(ball.headSlot->left + 10, ball.headSlot->top + 5);
    // Looks along 26 pixels of one row for pure yellow. A single fixed pixel could be covered by a
    // digit of the reading.
    bool yellow = false;
    for (int dx = 0; dx < 26 && !yellow; ++dx)
        yellow = image.pixel(text.x + dx, text.y) == qRgb(255, 255, 0);
    EXPECT_TRUE(yellow);
}

} // namespace
} // namespace korvo::test

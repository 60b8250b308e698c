// The titration on a real main window: the pipettes' commands, "Titular" and its
// receiver, the stopcock and the drops on the clock, the graph window (plot pixels,
// read-out, resizing, saving, clipboard) and a whole titration of practice 903.
#include <QClipboard>
#include <QMouseEvent>
#include <QPainter>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QPushButton>
#include <QSlider>

#include <cmath>
#include <fstream>
#include <sstream>

#include "dialogs/CDlgGrafica.h"
#include "dialogs/CElegirPracticaDlg.h"
#include "shell/Commands.h"
#include "dialogs/CEditNumerico.h"
#include "dialogs/CDlgTitulacion.h"
#include "dialogs/CGraficaTitulacion.h"
#include "dialogs/CLlaveBureta.h"
#include "dialogs/TitrationData.h"
#include "equipment/CEquipo.h"
#include "equipment/Menu.h"
#include "model/CIndicadores.h"
#include "shell/Commands.h"
#include "shell/MainFrameFixture.h"
#include "shell/Titration.h"
#include "editor/PracticeEditor.h"
#include "editor/PracticeModels.h"

namespace korvo::test {
namespace {

// Flattens a menu into its texts in order, with "-" for a separator, so that a whole menu can be
// compared with one list: a pipette that can pour gives "Propiedades", "Eliminar", "-", "Vaciar
// en".
QStringList MenuTexts(const MenuModel& m)
{
    QStringList out;
    for (const MenuEntry& e : m.Entries())
        out << (e.IsSeparator() ? QStringLiteral("-") : QString::fromStdString(e.text));
    return out;
}

// Base of the tests here that need a bench. It installs the titration controller on the fixture's
// main window and holds the burette and receiver of the current test. Both are plain pointers to
// pieces on the bench, so they are set again after the bench is cleared or another practice is
// loaded.
class TitrationTest : public MainFrameTest {
protected:
    // The base set-up comes first because the controller is installed on the frame it creates. The
    // file chooser is replaced by a lambda that reads dataPath and dataSeparator when it is
    // called, so a test can change them between two saves.
    void SetUp() override
    {
        MainFrameTest::SetUp();
        titration = InstallTitration(*frame);
        titration->chooseDataPath = [this](QWidget*) -> std::optional<CDlgGrafica::SaveChoice> {
            // An unset path plays the part of a user who cancels the chooser.
            if (!dataPath)
                return std::nullopt;
            return CDlgGrafica::SaveChoice{*dataPath, dataSeparator};
        };
    }

    // A burette with `fill` mL of water over a beaker of 250 mL with `water` mL.
    void SetUpTitration(int buretteCode, double fill, double water)
    {
        // Both pieces are placed and lined up before any liquid goes in. An amount of zero leaves
        // the vessel empty instead of adding nothing to it.
        burette = Put(buretteCode, 300, 300);
        receiver = Put(code::kVaso250, 300, 700);
        StandUnder(*burette, *receiver);
        if (fill > 0)
            AddWater(burette, fill);
        if (water > 0)
            AddWater(receiver, water);
    }
    CDlgTitulacion* OpenTitration()
    {
        // The command counts as run even when the burette has no receiver and only a message
        // appears. The result is then null, so callers check the dialog they get back.
        EXPECT_TRUE(view->RunCommand(kCmdTitrate, *burette));
        return titration->TitrationDialog();
    }
    // Drags the stopcock's handle up from its base by `steps` pixels.
    static void DragHandle(CLlaveBureta* stopcock, int steps)
    {
        // The handle sits at y = 47 - opening, so the press lands on it from any starting opening:
        // y 47 when closed, y 30 at 17. The drag is therefore relative, and from closed, 10 steps
        // give an opening of 10.
        const QPoint start(64, 47 - stopcock->Opening());
        QTest::mousePress(stopcock, Qt::LeftButton, {}, start);
        // The pointer moves one pixel at a time, as a hand would, and the opening follows the
        // moves up to its limit of 17.
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(stopcock, start - QPoint(0, i));
        QTest::mouseRelease(stopcock, Qt::LeftButton, {}, start - QPoint(0, steps));
    }
    void Shot(QWidget* w, const char* name)
    {
        // Pictures are written only when the environment names a folder; an ordinary run leaves no
        // files from here.
        const char* dir = std::getenv("KORVO_SCREENSHOTS");
        if (dir != nullptr)
            w->grab().save(QString::fromLocal8Bit(dir) + "/" + name);
    }

    CTitrationController* titration = nullptr;
    CRecipiente* burette = nullptr;
    CRecipiente* receiver = nullptr;
    // The answer the replaced file chooser will give; while it has no value, the chooser counts as
    // cancelled.
    std::optional<QString> dataPath;
    DataSeparator dataSeparator = DataSeparator::Tab;
};

// ---------------------------------------------------------------- pipettes

TEST_F(TitrationTest, PipetteMenusAndPours)
{
    // One row is a pipette, what it holds, what stands below it and the single pouring entry the
    // menu should offer. The volumetric pipette works in whole 10 mL portions, so 9 mL below
    // offers nothing and 10 mL offers "Llenar desde". The graduated one moves what is typed,
    // limited by what is there: 5 typed over 0.5 mL takes 0.5.
    struct Case {
        const char* what;
        int pipetteCode;
        double inPipette;
        double below;       // mL in the beaker below (−1: no vessel below)
        double beakerRoom;  // capacity of the vessel below: 250 or a 10 mL cylinder
        const char* entry;  // the one entry offered, or "" for none
        double typed;       // the volume typed in the dialog (graduated pipette)
        double pipetteAfter;
        double belowAfter;
    } cases[] = {
        {"volumetric over 9 mL", code::kPipetaVolumetrica, 0, 9, 250, "", 0, 0, 9},
        {"volumetric fills 10 mL", code::kPipetaVolumetrica, 0, 10, 250, "Llenar desde", 0, 10, 0},
        {"volumetric fills from plenty", code::kPipetaVolumetrica, 0, 60, 250, "Llenar desde", 0, 10, 50},
        {"volumetric empties 10 mL", code::kPipetaVolumetrica, 10, 0, 250, "Vaciar en", 0, 0, 10},
        {"volumetric into 4 mL of room: the rest spills", code::kPipetaVolumetrica, 10, 6, 10, "Vaciar en", 0, 0, 10},
        {"graduated fills what is typed", code::kPipetaGraduada, 0, 0.5, 250, "Llenar desde", 5, 0.5, 0},
        {"graduated fills 3 of 7", code::kPipetaGraduada, 0, 7, 250, "Llenar desde", 3, 3, 4},
        {"graduated asked 5 holding 3", code::kPipetaGraduada, 3, 0, 250, "Vaciar en", 5, 0, 3},
        {"graduated empties 2 of 3", code::kPipetaGraduada, 3, 0, 250, "Vaciar en", 2, 1, 2},
        {"graduated over an empty beaker", code::kPipetaGraduada, 0, 0, 250, "", 0, 0, 0},
        {"nothing below", code::kPipetaGraduada, 3, -1, 250, "", 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from an empty bench, so that a vessel of the row before cannot be found
        // under the new pipette.
        view->ClearBench();
        auto* pipette = Put(c.pipetteCode, 300, 300);
        CRecipiente* below = Put(c.beakerRoom == 10 ? code::kProbeta10 : code::kVaso250, 300, 700);
        // A negative amount means that no vessel is below: the piece is still created, but it is
        // moved 600 pixels aside, out of the pipette's reach.
        if (c.below >= 0)
            StandUnder(*pipette, *below, 20);
        else
            below->MoveBy(600, 0);
        if (c.inPipette > 0)
            AddWater(pipette, c.inPipette);
        if (c.below > 0)
            AddWater(below, c.below);
        // The clock finds the vessel below.
        view->SetTicksPerStep(1);
        // The menu depends on the vessel found by the clock, so one tick has to pass before the
        // menu is read. It comes after the liquids are added because the entry offered depends on
        // both volumes.
        view->OnTimer();
        QStringList expected{"Propiedades", "Eliminar"};
        if (*c.entry != 0)
            expected << "-" << c.entry;
        EXPECT_EQ(MenuTexts(view->ContextMenuOf(*pipette)), expected);
        if (*c.entry != 0) {
            // The row's text also selects the command, so the menu entry and the command that is
            // run cannot differ.
            const int id = QString(c.entry) == "Vaciar en" ? kCmdEmptyInto : kCmdFillFrom;
            if (c.pipetteCode == code::kPipetaGraduada) {
                // The command does not return while its modal dialog is open, so the answer has to
                // be prepared before the command is run. Only the graduated pipette asks for a
                // volume.
                OnModal([&](QDialog& dlg) {
                    auto* edit = dlg.findChild<CEditNumerico*>();
                    ASSERT_NE(edit, nullptr);
                    edit->SetText(QString::number(c.typed));
                    dlg.accept();
                });
            }
            EXPECT_TRUE(view->RunCommand(id, *pipette));
            // Both sides are compared, because a pour may lose liquid: 10 mL into a cylinder of 10
            // mL that already holds 6 leaves the pipette at 0 and the cylinder at 10, with 6 mL
            // spilled.
            EXPECT_NEAR(pipette->solution.liquid.volume, c.pipetteAfter, 1e-9);
            EXPECT_NEAR(below->solution.liquid.volume, c.belowAfter, 1e-9);
        }
    }
}

// ---------------------------------------------------------------- the drop

TEST_F(TitrationTest, TwentyDropsFromAFullTenMlBurette)
{
    SetUpTitration(code::kBureta10, 10, 50);
    // LevelY turns a volume into a pixel row, counted downwards. The 10 mL burette has 20 pixels
    // per mL, so 10 mL is at row 20 and the 9 mL left after twenty drops are at row 40.
    EXPECT_EQ(burette->LevelY(10), 20);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(PourDrop(app->tables, *burette, *receiver, kDropVolume));
    EXPECT_NEAR(burette->deliveredVolume, 1.0, 1e-12);
    // Each drop adds one point at the front of the list. The front is therefore the latest, at 20
    // x 0.05 = 1.0 mL, and the back is the first drop, at 0.05 mL.
    EXPECT_EQ(burette->titrationPoints.size(), 20u);
    EXPECT_NEAR(burette->titrationPoints.front().volume, 1.0, 1e-12);
    EXPECT_NEAR(burette->titrationPoints.back().volume, 0.05, 1e-12);
    EXPECT_NEAR(receiver->solution.liquid.volume, 51, 1e-9);
    // The surface has risen 20 pixels from row 20.
    EXPECT_EQ(burette->LevelY(burette->solution.liquid.volume), 40);
    CDlgTitulacion* dlg = OpenTitration();
    ASSERT_NE(dlg, nullptr);
    // The window was opened after the drops fell, so its first reading has to come from the state
    // of the burette and not from a count that starts with the window.
    EXPECT_EQ(dlg->Reading(), "1.00");
}

TEST_F(TitrationTest, LastPartialDropAndFullVesselRecordWhatWasPoured)
{
    // The burette's last 0.03 mL: the point records 0.03, the next tick nothing.
    SetUpTitration(code::kBureta10, 0.03, 50);
    ASSERT_TRUE(PourDrop(app->tables, *burette, *receiver, kDropVolume));
    EXPECT_NEAR(burette->deliveredVolume, 0.03, 1e-12);
    EXPECT_NEAR(receiver->solution.liquid.volume, 50.03, 1e-9);
    // An empty burette makes PourDrop return false and leaves the curve alone; without that, an
    // open stopcock would go on adding points at the same volume.
    EXPECT_FALSE(PourDrop(app->tables, *burette, *receiver, kDropVolume));
    EXPECT_EQ(burette->titrationPoints.size(), 1u);

    // A receiver with 0.02 mL of room takes 0.02 and the rest of the drop spills; drops
    // into a full vessel spill whole. The burette counts every drop that left it.
    view->ClearBench();
    SetUpTitration(code::kBureta10, 10, 249.98);
    ASSERT_TRUE(PourDrop(app->tables, *burette, *receiver, kDropVolume));
    // The volume delivered is measured at the burette and not at the receiver: the whole 0.05
    // counts although only 0.02 found room, and the other 0.03 appears in the receiver's spilled.
    EXPECT_NEAR(burette->deliveredVolume, 0.05, 1e-9);
    EXPECT_NEAR(receiver->solution.liquid.volume, 250, 1e-9);
    EXPECT_NEAR(receiver->spilled, 0.03, 1e-9);
    ASSERT_TRUE(PourDrop(app->tables, *burette, *receiver, kDropVolume));
    EXPECT_NEAR(receiver->solution.liquid.volume, 250, 1e-9);
    EXPECT_EQ(burette->titrationPoints.size(), 2u);
    // Two whole drops have left the burette, 10 - 2 x 0.05 = 9.9, even though the receiver gained
    // only 0.02 mL.
    EXPECT_NEAR(burette->solution.liquid.volume, 9.9, 1e-9);
}

// The titration's drops into a full vessel spill, and the status bar says so while they
// do; the message goes when the stopcock is closed.
TEST_F(TitrationTest, DropsIntoAFullVesselSpillAndTheStatusBarSaysSo)
{
    SetUpTitration(code::kBureta10, 10, 250);
    CDlgTitulacion* dlg = OpenTitration();
    ASSERT_NE(dlg, nullptr);
    // At 17 a drop falls on each clock tick, so the few ticks that follow are enough to spill.
    DragHandle(dlg->Stopcock(), 17);
    Ticks(5);
    EXPECT_NEAR(receiver->solution.liquid.volume, 250, 1e-9);
    EXPECT_LT(burette->solution.liquid.volume, 10);
    EXPECT_EQ(frame->StatusText(), QStringLiteral("El recipiente está lleno"));
    // The key closes the stopcock fully. A drag downwards would stop at an opening of 1.
    QTest::keyClick(dlg->Stopcock(), Qt::Key_Home);
    EXPECT_EQ(dlg->Stopcock()->Opening(), 0);
    // The next change that spills nothing ends the message.
    view->RunCommand(kCmdEmptyContents, *receiver);
    EXPECT_EQ(frame->StatusText(), QStringLiteral("Preparado"));
}

// ---------------------------------------------------------------- "Titular"

TEST_F(TitrationTest, TitrateNeedsAVesselUnderTheBurette)
{
    burette = Put(code::kBureta50, 300, 300);
    AddWater(burette, 50);
    // A thermometer right under the burette is not a receiver.
    auto* thermometer = view->Insert(code::kTermometro);
    StandUnder(*burette, *thermometer);
    // "Titular" is offered whatever stands below; the search for a receiver happens when the
    // command runs. That is why the command succeeds here and yet no window opens.
    EXPECT_EQ(MenuTexts(view->ContextMenuOf(*burette)).back(), "Titular");
    EXPECT_TRUE(view->RunCommand(kCmdTitrate, *burette));
    EXPECT_FALSE(titration->TitrationOpen());
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "No esta definido el equipo para titulación");

    receiver = Put(code::kErlenmeyer250, 300, 900);
    StandUnder(*burette, *receiver, 4);
    CDlgTitulacion* dlg = OpenTitration();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle(), "Titulación");
    EXPECT_EQ(dlg->Receiver(), receiver);
    EXPECT_EQ(dlg->Reading(), "0.00");
    EXPECT_EQ(dlg->Stopcock()->Opening(), 0);

    // Asked again (for another burette too) while open: the first pair stays.
    auto* other = Put(code::kBureta10, 900, 300);
    auto* otherBelow = Put(code::kVaso100, 900, 700);
    StandUnder(*other, *otherBelow);
    // There is a single titration window at a time. A second request is accepted but leaves the
    // window with its burette and receiver, so drops cannot switch to another vessel half-way.
    EXPECT_TRUE(view->RunCommand(kCmdTitrate, *other));
    EXPECT_EQ(titration->TitrationDialog(), dlg);
    EXPECT_EQ(dlg->Burette(), burette);
    EXPECT_EQ(dlg->Receiver(), receiver);

    // Escape closes it; a new window starts closed again.
    DragHandle(dlg->Stopcock(), 10);
    EXPECT_EQ(dlg->Stopcock()->Opening(), 10);
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_FALSE(titration->TitrationOpen());
    // The opening belongs to the window and not to the burette: the 10 set before Escape is gone,
    // and no drop falls until the user opens the stopcock again.
    dlg = OpenTitration();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Stopcock()->Opening(), 0);
}

// A burette dropped with its tip over a vessel's opening stands ready to titrate into it;
// one dropped away from any opening does not move.
TEST_F(TitrationTest, ABuretteDroppedOverAnOpeningStandsAtTheTitrationPosition)
{
    burette = Put(code::kBureta50, 300, 100);
    receiver = Put(code::kErlenmeyer250, 250, 500);
    AddWater(burette, 50);
    struct Case {
        const char* what;
        int tipAbove;  // how far the dropped tip is above the vessel's top (negative: below)
        int across;    // how far the tip is from the vessel's middle
        bool stands;
    };
    // The rows surround the limits of the catch: above and below the rim, exactly at kTipReach,
    // which still counts, 15 pixels beyond it, and a whole vessel width to one side.
    const Case cases[] = {
        {"25 px above the opening", 25, 0, true},
        {"20 px down into the flask", -20, 5, true},
        {"just within reach", CBureta::kTipReach, 0, true},
        {"too high", CBureta::kTipReach + 15, 0, false},
        {"beside the flask", 10, receiver->width, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tip is the middle of the burette's bottom edge. All positions are read again for
        // each row because the drags of the row before have moved the burette.
        const int tipX = (burette->bounds.left + burette->bounds.right) / 2;
        const QPoint grip = Middle(*burette);
        const int receiverMiddle = (receiver->bounds.left + receiver->bounds.right) / 2;
        // The drag is the difference between where the tip is and where it should be dropped. With
        // tipAbove 25, the bottom edge would land 25 pixels above the vessel's top; with -20, it
        // would land 20 pixels below it, inside the neck.
        const QPoint to = grip + QPoint(receiverMiddle + c.across - tipX,
                                        receiver->bounds.top - c.tipAbove - burette->bounds.bottom);
        Drag(grip, to);
        if (c.stands) {
            // A caught burette is moved so that its bottom edge meets the vessel's top exactly,
            // upwards or downwards as needed: both the tip 25 pixels above and the one 20 pixels
            // inside end on the same row.
            EXPECT_EQ(burette->bounds.bottom, receiver->bounds.top);
            EXPECT_EQ(frame->StatusText(),
                      QStringLiteral("La bureta quedó en posición de titulación sobre «Matraz Erlenmeyer 250 ml»."));
            EXPECT_EQ(CBureta::FindReceiver(app->bench.Items(), *burette), receiver);
        } else {
            // Outside the reach the burette stays on the exact row where it was dropped, and the
            // search for a receiver agrees that there is none.
            EXPECT_EQ(burette->bounds.bottom, receiver->bounds.top - c.tipAbove);
            EXPECT_EQ(CBureta::FindReceiver(app->bench.Items(), *burette), nullptr);
        }
        // The message lasts until the next press; the burette goes back up for the next case.
        Drag(Middle(*burette), Middle(*burette) - QPoint(0, 200));
        // The move up by 200 has to end out of reach of the opening. If it were caught again, the
        // status bar would show the titration message instead of "Preparado".
        EXPECT_EQ(frame->StatusText(), QStringLiteral("Preparado"));
    }

    // Stood on the flask, "Titular" opens the titration over it; far from it, the message.
    Drag(Middle(*burette), Middle(*burette) + QPoint((receiver->bounds.left + receiver->bounds.right) / 2 -
                                                         (burette->bounds.left + burette->bounds.right) / 2,
                                                     receiver->bounds.top - 10 - burette->bounds.bottom));
    // The drop was aimed 10 pixels above the rim, so this equality shows that the burette was
    // caught before the command is tried.
    ASSERT_EQ(burette->bounds.bottom, receiver->bounds.top);
    CDlgTitulacion* dlg = OpenTitration();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Receiver(), receiver);
    QTest::keyClick(dlg, Qt::Key_Escape);
    Drag(Middle(*burette), Middle(*burette) + QPoint(400, 0));
    // After the drag of 400 pixels sideways no vessel is under the tip. The single message
    // expected below also shows that the first, successful opening said nothing.
    EXPECT_EQ(OpenTitration(), nullptr);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "No esta definido el equipo para titulación");
}

// Moved by the arrow keys, the burette settles as on a drop when the key is let go: held
// down it only moves; let go within reach of the opening it stands on it.
TEST_F(TitrationTest, ABuretteMovedByTheKeysStandsOnTheOpeningWhenTheKeyIsLetGo)
{
    burette = Put(code::kBureta50, 300, 100);
    receiver = Put(code::kErlenmeyer250, 250, 500);
    const int receiverMiddle = (receiver->bounds.left + receiver->bounds.right) / 2;
    app->document.MoveBy(*burette, receiverMiddle - (burette->bounds.left + burette->bounds.right) / 2,
                         receiver->bounds.top - 30 - burette->bounds.bottom);
    app->document.EndStep(StepMerge::Move);
    view->SetSelection(burette);
    view->setFocus();
    QTest::keyPress(view, Qt::Key_Down);
    EXPECT_EQ(burette->bounds.bottom, receiver->bounds.top - 29);  // held down: it only moves
    QTest::keyRelease(view, Qt::Key_Down);
    EXPECT_EQ(burette->bounds.bottom, receiver->bounds.top);
    EXPECT_EQ(frame->StatusText(),
              QStringLiteral("La bureta quedó en posición de titulación sobre «Matraz Erlenmeyer 250 ml»."));
    // The key's move and the settling are one step (undo makes the pieces anew).
    const int opening = receiver->bounds.top;
    frame->Action(cmd::kUndo)->trigger();
    bool found = false;
    for (const auto& piece : app->bench)
        if (piece->typeCode == code::kBureta50) {
            found = true;
            EXPECT_EQ(piece->bounds.bottom, opening - 30);
        }
    EXPECT_TRUE(found);
}

// A burette filled to its capacity reads 0.00 delivered, never "-0.00", whatever the
// rounding of its volume.
TEST_F(TitrationTest, AFullBuretteReadsZeroNotMinusZero)
{
    SetUpTitration(code::kBureta50, 50, 100);
    // 50 mL of water read back from moles can land a hair above the capacity.
    burette->solution.liquid.AddSubstance(app->tables, kWater, 1e-9, AmountUnit::Millilitres);
    // Checks that the case is really set up: the difference has to be slightly negative, about
    // -1e-9, because that is what a format of two decimals prints as "-0.00".
    ASSERT_LT(burette->capacity - burette->solution.liquid.volume, 0);
    CDlgTitulacion* dlg = OpenTitration();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Reading(), "0.00");
}

// ---------------------------------------------------------------- the stopcock

// The keyboard opens and closes the stopcock both ways: a step at a time, or all at once.
TEST_F(TitrationTest, StopcockKeysOpenAndClose)
{
    // The stopcock is a widget that works alone, without a burette, a window or a clock, so its
    // rules can be checked directly.
    CLlaveBureta stopcock;
    stopcock.show();
    const struct {
        Qt::Key key;
        int from, to;
    } cases[] = {
        {Qt::Key_Up, 0, 1},       {Qt::Key_Up, 16, 17},     {Qt::Key_Up, 17, 17},
        {Qt::Key_Down, 5, 4},     {Qt::Key_PageUp, 3, 17},  {Qt::Key_End, 0, 17},
        {Qt::Key_PageDown, 17, 0}, {Qt::Key_Home, 9, 0},    {Qt::Key_PageDown, 0, 0},
    };
    // The rows include both ends of the range: Up at 17 stays at 17 and PageDown at 0 stays at 0.
    // The starting opening is set for each row, so the rows do not depend on their order.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << QKeySequence(c.key).toString().toStdString() << " from " << c.from);
        stopcock.SetOpening(c.from);
        QTest::keyClick(&stopcock, c.key);
        EXPECT_EQ(stopcock.Opening(), c.to);
    }
    // Closed from the keyboard, no drop falls.
    stopcock.SetOpening(17);
    QTest::keyClick(&stopcock, Qt::Key_Home);
    // DropVolume keeps state from one call to the next, so it is asked repeatedly: a drop that was
    // only waiting for its turn would show up in a later call.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(stopcock.DropVolume(), 0);
}


TEST_F(TitrationTest, StopcockDragOpensBetweenOneAndSeventeen)
{
    CLlaveBureta stopcock;
    stopcock.show();
    // A press outside the handle does nothing.
    QTest::mousePress(&stopcock, Qt::LeftButton, {}, QPoint(10, 47));
    // The pointer rises 27 pixels, more than the full travel of 17, so a stopcock that answered a
    // press at x = 10 would end fully open.
    QTest::mouseMove(&stopcock, QPoint(10, 20));
    QTest::mouseRelease(&stopcock, Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_EQ(stopcock.Opening(), 0);
    DragHandle(&stopcock, 30);
    // Thirty pixels of drag are cut to 17, the largest opening.
    EXPECT_EQ(stopcock.Opening(), 17);
    // Down as far as it goes: it stays open at 1.
    QTest::mousePress(&stopcock, Qt::LeftButton, {}, QPoint(64, 30));
    // The press at y 30 takes the handle at its opening of 17, and the pointer then goes down 29
    // pixels. Followed freely that would be -12; the drag stops at 1, and it is the keys that
    // reach 0.
    for (int y = 31; y < 60; ++y)
        QTest::mouseMove(&stopcock, QPoint(64, y));
    QTest::mouseRelease(&stopcock, Qt::LeftButton, {}, QPoint(64, 60));
    EXPECT_EQ(stopcock.Opening(), 1);
}

TEST_F(TitrationTest, StopcockPicturesFollowTheOpening)
{
    CLlaveBureta stopcock;
    // The knob at (62, 45 − opening), the bore in cyan, flat when wide open.
    const QImage closed = stopcock.Render();
    // A point of the knob 3 pixels right of and below its corner: (62 + 3, 45 + 3) when closed. At
    // an opening of 17 the same point has risen to y = 48 - 17 = 31, which is the pixel read
    // below.
    EXPECT_EQ(QColor(closed.pixel(65, 48)), QColor(Qt::black));
    EXPECT_EQ(QColor(closed.pixel(29, 38)), QColor(0, 255, 255));
    stopcock.SetOpening(17);
    const QImage open = stopcock.Render();
    EXPECT_EQ(QColor(open.pixel(65, 31)), QColor(Qt::black));
    EXPECT_NE(QColor(open.pixel(29, 38)), QColor(0, 255, 255));
    // Wide open the bore is a flat line across the plug.
    EXPECT_EQ(QColor(open.pixel(29, 30)), QColor(Qt::black));
    stopcock.SetOpening(8);
    // Half open, the bore is between its two extremes. One pixel that has to be cyan and one that
    // must no longer be are enough to show that it follows the opening.
    EXPECT_EQ(QColor(stopcock.Render().pixel(29, 34)), QColor(0, 255, 255));
    EXPECT_NE(QColor(stopcock.Render().pixel(29, 42)), QColor(0, 255, 255));
    stopcock.SetOpening(17);
    // A falling drop, then the other frame.
    EXPECT_EQ(stopcock.DropVolume(), kDropVolume);
    EXPECT_EQ(stopcock.DropFrame(), 1);
    const QImage drop1 = stopcock.Render();
    EXPECT_EQ(stopcock.DropVolume(), kDropVolume);
    EXPECT_EQ(stopcock.DropFrame(), 2);
    // Only the small area where the drop is painted is compared, so that the difference comes from
    // the drop and not from the knob.
    EXPECT_NE(drop1.copy(26, 89, 6, 8), stopcock.Render().copy(26, 89, 6, 8));
    if (const char* dir = std::getenv("KORVO_SCREENSHOTS")) {
        // A sheet of three pictures 72 pixels wide, at x = 0, 72 and 144: closed, at 8, and with a
        // drop falling. It is enlarged four times for viewing.
        QImage sheet(72 * 3, 100, QImage::Format_RGB32);
        QPainter g(&sheet);
        g.drawImage(0, 0, closed);
        stopcock.SetOpening(8);
        g.drawImage(72, 0, stopcock.Render());
        g.drawImage(144, 0, drop1);
        g.end();
        sheet.scaled(sheet.size() * 4).save(QString::fromLocal8Bit(dir) + "/stopcock.png");
    }
}

TEST_F(TitrationTest, DropsPerTickFollowTheOpeningWhateverTheSpeed)
{
    // The drops expected in 48 ticks. At 1 and 2 the stopcock is open but nothing falls, in the
    // middle a drop falls every few ticks, and from 16 up there is one at each tick, which gives
    // 48 x 0.05 = 2.40 mL.
    struct Case {
        int opening;
        int drops;  // in 48 clock ticks
    } cases[] = {{1, 0}, {2, 0}, {3, 6}, {9, 9}, {16, 48}, {17, 48}};
    for (int speed : {1, 3, 5}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", opening " << c.opening);
            // Clearing the bench also closes the titration window of the row before. Otherwise the
            // command would keep that window with its old burette and the new one would not be
            // used.
            view->ClearBench();
            SetUpTitration(code::kBureta50, 50, 20);
            CDlgTitulacion* dlg = OpenTitration();
            ASSERT_NE(dlg, nullptr);
            frame->SpeedSlider()->setValue(speed);
            // Speeds 1, 3 and 5 give 5, 3 and 1 ticks per step. The drops are counted in ticks, so
            // at speed 1 an opening of 17 still gives 48 drops and not one for every five ticks.
            view->SetTicksPerStep(6 - speed);
            // The new window starts closed, so the number of pixels dragged is the opening
            // reached.
            DragHandle(dlg->Stopcock(), c.opening);
            ASSERT_EQ(dlg->Stopcock()->Opening(), c.opening);
            Ticks(48);
            EXPECT_EQ(burette->titrationPoints.size(), size_t(c.drops));
            EXPECT_NEAR(burette->deliveredVolume, c.drops * kDropVolume, 1e-9);
            EXPECT_EQ(dlg->Reading(), c.drops == 0 ? "0.00" : QString::asprintf("%.2f", c.drops * kDropVolume));
        }
    }
    // The busy flag stops the drops with the clock.
    app->busy = true;
    // The last row left the window open at 17, where each tick gives a drop, so ten ticks would
    // add ten points if the flag did not hold them back.
    const size_t before = burette->titrationPoints.size();
    Ticks(10);
    EXPECT_EQ(burette->titrationPoints.size(), before);
    app->busy = false;
}

// ---------------------------------------------------------------- the graph

class GraphTest : public TitrationTest {
protected:
    void OpenGraph(double capacityCode = code::kBureta50)
    {
        // The parameter is an equipment code in spite of its type, so it is converted back to an
        // integer. Burette and receiver get 50 mL each.
        SetUpTitration(int(capacityCode), 50, 50);
        CDlgTitulacion* dlg = OpenTitration();
        ASSERT_NE(dlg, nullptr);
        // The graph is opened by its button, as a user would. The ASSERT macros need a function
        // without a result, so the window and its plot are handed to the test as members.
        QTest::mouseClick(dlg->findChild<QPushButton*>("showGraph"), Qt::LeftButton);
        graph = titration->GraphDialog();
        ASSERT_NE(graph, nullptr);
        plot = graph->Plot();
    }
    void SetPoints(std::initializer_list<TitrationPoint> oldestFirst)
    {
        burette->titrationPoints.clear();
        // The arguments read from oldest to newest, but the burette keeps its newest point at the
        // front, so each one is pushed there. {2, 3} followed by {12, 11} leaves the 12 mL point
        // first.
        for (const TitrationPoint& p : oldestFirst)
            burette->titrationPoints.push_front(p);
    }
    // The colour has to match exactly, so these checks rely on axes and ticks drawn without
    // smoothing.
    static bool Black(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)) == QColor(Qt::black); }
    static bool Red(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)) == QColor(Qt::red); }
    static bool BlueIn(const QImage& img, QRect r)
    {
        // The exact pixels of a letter depend on the font, so a label counts as present when its
        // area holds at least one pure blue pixel. QRect's bottom and right are the last row and
        // column inside it, hence the <=.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (QColor(img.pixel(x, y)) == QColor(Qt::blue))
                    return true;
        return false;
    }

    CDlgGrafica* graph = nullptr;
    CGraficaTitulacion* plot = nullptr;
};

TEST_F(GraphTest, AxesTicksAndLabels)
{
    OpenGraph();
    EXPECT_EQ(graph->windowTitle(), "Grafica de titulación");
    // The volume axis starts with the capacity of the burette, and that capacity is also the
    // largest value of the scale slider.
    EXPECT_EQ(plot->VolumeRange(), 50.0);
    EXPECT_EQ(graph->ScaleSlider()->maximum(), 50);
    const int W = 440, H = 330;
    const QImage img = plot->Render(W, H);
    // The height without its margins is divided into 28 half units of pH, 14 x 2. For 330 pixels,
    // (330 - 50) / 28 = 10, so one unit of pH takes 20 pixels.
    const int b = (H - 50) / 28;  // 10
    // The axes.
    EXPECT_TRUE(Black(img, 20, 10));
    EXPECT_TRUE(Black(img, 20, H - 1));
    EXPECT_FALSE(Black(img, 20, 9));
    EXPECT_TRUE(Black(img, 0, H - 30));
    EXPECT_TRUE(Black(img, W - 11, H - 30));
    EXPECT_FALSE(Black(img, W - 10, H - 30));
    // pH ticks: short (18..21) at odd multiples of b, long (16..23) at even ones.
    for (int k = 0; k <= 13; ++k) {
        // For k = 0 the short tick is at y = 290, pH 0.5, and the long one at 280, pH 1. For k =
        // 13 they are at 30 and 20, and the last one is pH 14.
        const int shortY = H - 30 - (2 * k + 1) * b, longY = H - 30 - (2 * k + 2) * b;
        EXPECT_TRUE(Black(img, 18, shortY) && Black(img, 21, shortY)) << k;
        EXPECT_FALSE(Black(img, 17, shortY) || Black(img, 22, shortY)) << k;
        EXPECT_TRUE(Black(img, 16, longY) && Black(img, 23, longY)) << k;
        EXPECT_FALSE(Black(img, 15, longY) || Black(img, 24, longY)) << k;
    }
    // Volume ticks 1..50 every p pixels, 8 pixels long.
    const int p = (W - 40) / 50;  // 8
    for (int j = 1; j <= 50; ++j) {
        // With 8 pixels per mL, tick 1 is at x = 28 and tick 50 at x = 420. Each covers rows 296
        // to 303, across the axis on row 300.
        const int x = 20 + j * p;
        EXPECT_TRUE(Black(img, x, H - 34) && Black(img, x, H - 27)) << j;
        EXPECT_FALSE(Black(img, x, H - 35) || Black(img, x, H - 26)) << j;
    }
    // Tick 51 would be at x = 428, still over the drawn axis, so it is the volume range that has
    // to stop the ticks.
    EXPECT_FALSE(Black(img, 20 + 51 * p, H - 34));
    // "pH" and "Vol.(ml)" in blue.
    EXPECT_TRUE(BlueIn(img, QRect(5, 10, 14, 10)));
    EXPECT_TRUE(BlueIn(img, QRect(W - 35, H - 44, 30, 10)));
}

TEST_F(GraphTest, ScaleTenStacksTheLabelsAndDrawsFromTheOrigin)
{
    OpenGraph();
    SetPoints({{2.0, 3.0}, {12.0, 11.0}});
    graph->ScaleSlider()->setFocus();
    // Down to 10 from the keyboard.
    graph->ScaleSlider()->setValue(11);
    // The slider is put at 11 first so that a single key press brings it to 10 and the plot has to
    // follow the keyboard.
    QTest::keyClick(graph->ScaleSlider(), Qt::Key_Left);
    EXPECT_EQ(plot->VolumeRange(), 10.0);
    // With a range of 10 the same 400 pixels give 40 per mL, so the spacing grows while the axes
    // stay where they were.
    const int W = 440, H = 330, b = 10, p = (W - 40) / 10;  // 40 px per mL
    const QImage img = plot->Render(W, H);
    // The tick of 10 at the end of the axis.
    EXPECT_TRUE(Black(img, 20 + 10 * p, H - 34));
    // "1" over "0" under the tick of 10, a single line under 9.
    EXPECT_TRUE(BlueIn(img, QRect(20 + 10 * p, H - 26, 8, 8)));
    EXPECT_TRUE(BlueIn(img, QRect(20 + 10 * p, H - 18, 8, 8)));
    // The area under 9 starts in the second row of digits. It has to be empty, because only a
    // number of two digits is stacked.
    EXPECT_FALSE(BlueIn(img, QRect(20 + 9 * p, H - 17, 8, 8)));
    // The first segment from the origin (20, H − 30) to (20 + 2p, H − 30 − 6b).
    const int x1 = 20 + 2 * p, y1 = H - 30 - 3 * 2 * b;
    // The point of 2 mL and pH 3 lies at x = 20 + 2 x 40 = 100 and y = 300 - 3 x 20 = 240.
    EXPECT_TRUE(Red(img, x1, y1));
    for (int i = 1; i < 10; ++i) {
        // Nine points along the segment are computed in whole pixels: at i = 5, half-way, x = 60
        // and y = 270. The line's own rounding may differ by a row, so the rows above and below
        // also count.
        const int x = 20 + (x1 - 20) * i / 10, y = (H - 30) + (y1 - (H - 30)) * i / 10;
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
            near = near || Red(img, x, y + dy);
        EXPECT_TRUE(near) << i;
    }
    // The scales reported are those of the last picture rendered, and the mouse read-out is
    // checked against them further on.
    EXPECT_EQ(plot->PixelsPerMl(), p);
    EXPECT_EQ(plot->PixelsPerPh(), 2 * b);
    // The point beyond 10 mL is drawn outside the axis, clipped by the window.
    EXPECT_GT(20 + 12 * p, W);
}

TEST_F(GraphTest, MouseReadoutAndResizing)
{
    OpenGraph();
    SetPoints({{1.0, 2.0}});
    graph->resize(600, 500);
    QApplication::processEvents();
    // Painting sets the scales. It is forced after the resize so that the pixels per mL and per pH
    // read next belong to the new size.
    plot->repaint();
    const QSize before = plot->size();
    const int H = plot->height();
    const double p = plot->PixelsPerMl(), ph = plot->PixelsPerPh();
    ASSERT_GT(p, 0);
    // The point is built with the plot's own conversion, from 4 mL and pH 7 to pixels; the
    // read-out has to undo it and arrive at the same two numbers.
    const QPoint at(20 + int(4 * p), H - 30 - int(7 * ph));
    // A hover move (no button): sent to the plot itself, wherever the offscreen pointer is.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), plot->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(plot, &move);
    // The text is checked twice: against the inverse formula, with x measured from the axis at 20
    // and y up from H - 30, and against the plain values, which would reveal an error shared by
    // both conversions.
    EXPECT_EQ(plot->Readout(), QString::asprintf("Vol=%.2f, pH=%.2f", (at.x() - 20) / p, (H - (at.y() + 30)) / ph));
    EXPECT_EQ(plot->Readout(), "Vol=4.00, pH=7.00");
    Shot(graph, "graph.png");
    // Resizing: the plot follows with its margins, the buttons stay at the bottom.
    auto* save = graph->findChild<QPushButton*>("save");
    // The gaps are measured before the resize and compared after it, so the test does not depend
    // on the margins of the layout.
    const int buttonGap = graph->height() - save->geometry().bottom();
    const int rightGap = graph->width() - plot->mapTo(graph, QPoint(plot->width(), 0)).x();
    graph->resize(700, 560);
    QApplication::processEvents();
    // The window grows from 600 x 500 to 700 x 560, and the plot takes all of the difference, 100
    // and 60 pixels.
    EXPECT_EQ(plot->width(), before.width() + 100);
    EXPECT_EQ(plot->height(), before.height() + 60);
    EXPECT_EQ(graph->height() - save->geometry().bottom(), buttonGap);
    EXPECT_EQ(graph->width() - plot->mapTo(graph, QPoint(plot->width(), 0)).x(), rightGap);
}

TEST_F(GraphTest, SavedDataBytesAndTheCommaChoice)
{
    OpenGraph();
    auto* save = graph->findChild<QPushButton*>("save");
    // No points: said, nothing asked.
    dataPath = QString::fromStdString((root / "datos.txt").string());
    // A usable path is ready in the chooser, so the absence of the file shows that saving stopped
    // at the empty curve.
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "No hay datos que guardar");
    EXPECT_FALSE(std::filesystem::exists(root / "datos.txt"));

    // Three drops through the window.
    DragHandle(titration->TitrationDialog()->Stopcock(), 17);
    Ticks(3);
    ASSERT_EQ(burette->titrationPoints.size(), 3u);
    // The pH values are replaced by known ones that exercise the two decimals: 7.006 becomes 7.01,
    // 12.5 becomes 12.50 and 3 becomes 3.00. The front is the last drop, at 0.15 mL, so it comes
    // last in the file, which runs from oldest to newest.
    burette->titrationPoints.front().pH = 7.006;
    std::next(burette->titrationPoints.begin())->pH = 12.5;
    burette->titrationPoints.back().pH = 3.0;
    QTest::mouseClick(save, Qt::LeftButton);
    // The comparison is byte by byte: a title, an empty line, the column names and the rows, each
    // ended by a carriage return and a line feed.
    EXPECT_EQ(ReadBytes(root / "datos.txt"),
              "-Korvo- DATOS DE TITULACION\r\n\r\nVolumen (ml)\tpH\r\n"
              "0.05\t3.00\r\n0.10\t12.50\r\n0.15\t7.01\r\n");
    dataSeparator = DataSeparator::Comma;
    dataPath = QString::fromStdString((root / "datos.csv").string());
    QTest::mouseClick(save, Qt::LeftButton);
    // As the system's spreadsheet reads it (see CommaSeparatedDataFollowsTheDecimalSeparator).
    EXPECT_EQ(ReadBytes(root / "datos.csv"), SystemDecimalSeparator() == ','
                                                 ? "-Korvo- DATOS DE TITULACION\r\n\r\nVolumen (ml);pH\r\n"
                                                   "0,05;3,00\r\n0,10;12,50\r\n0,15;7,01\r\n"
                                                 : "-Korvo- DATOS DE TITULACION\r\n\r\nVolumen (ml),pH\r\n"
                                                   "0.05,3.00\r\n0.10,12.50\r\n0.15,7.01\r\n");
    // The only message is still the one about having no data: a successful save is silent.
    EXPECT_EQ(messages.Texts().size(), 1u);

    // A file that cannot be written is reported and the old one stays.
    std::filesystem::create_directories(root / "ro");
    { std::ofstream(root / "ro" / "viejo.txt") << "viejo"; }
    // The folder loses its write permission while the old file keeps its own. The failure expected
    // here therefore relies on the save creating a new file in the folder instead of writing over
    // the old one in place.
    std::filesystem::permissions(root / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    dataSeparator = DataSeparator::Tab;
    dataPath = QString::fromStdString((root / "ro" / "viejo.txt").string());
    QTest::mouseClick(save, Qt::LeftButton);
    // The permissions are given back before the checks, so that a failed ASSERT cannot leave a
    // folder that the clean-up is unable to delete.
    std::filesystem::permissions(root / "ro", std::filesystem::perms::owner_all);
    // The superuser is not held back by folder permissions, so the save would succeed and there
    // would be no failure to check.
    if (::geteuid() != 0) {
        ASSERT_EQ(messages.Texts().size(), 2u);
        EXPECT_TRUE(messages.Texts()[1].startsWith("No se pudieron guardar los datos")) << messages.Texts()[1].toStdString();
        EXPECT_EQ(ReadBytes(root / "ro" / "viejo.txt"), "viejo");
    }
    // "Inicializar grafica" clears the curve and the reading.
    QTest::mouseClick(titration->TitrationDialog()->findChild<QPushButton*>("clearGraph"), Qt::LeftButton);
    // Clearing empties the curve and sets the volume delivered back to zero. The reading becomes
    // blank, unlike the "0.00" of a newly opened window.
    EXPECT_TRUE(burette->titrationPoints.empty());
    EXPECT_EQ(burette->deliveredVolume, 0);
    EXPECT_EQ(titration->TitrationDialog()->Reading(), "");
}

TEST_F(GraphTest, CopiesThePlotToTheClipboard)
{
    OpenGraph();
    SetPoints({{5.0, 4.0}});
    // The clipboard is emptied first, so that an image left from before cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::mouseClick(graph->findChild<QPushButton*>("copy"), Qt::LeftButton);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Copiado al portapapeles");
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    // The image is in device pixels: on a screen with a ratio of 2 it has twice the width and
    // height of the widget.
    EXPECT_EQ(copied.size(), plot->size() * plot->devicePixelRatio());
    // Images of different pixel formats do not compare equal, and the clipboard may change the
    // format, so both are converted to the same one first.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              plot->Render(plot->width(), plot->height()).convertToFormat(QImage::Format_RGB32));
}

TEST_F(GraphTest, DeletingTheBuretteOrTheReceiverClosesBothWindows)
{
    for (bool deleteBurette : {true, false}) {
        SCOPED_TRACE(deleteBurette ? "burette" : "receiver");
        view->ClearBench();
        EXPECT_FALSE(titration->TitrationOpen());
        EXPECT_FALSE(titration->GraphOpen());
        OpenGraph();
        DragHandle(titration->TitrationDialog()->Stopcock(), 17);
        // QPointer becomes null when its object is destroyed, so the test can tell a hidden window
        // from a deleted one without touching freed memory.
        QPointer<CDlgTitulacion> dlg = titration->TitrationDialog();
        QPointer<CDlgGrafica> g = graph;
        // The stopcock is fully open at this moment, so the windows have to let go of both vessels
        // before the next tick.
        view->RemovePiece(deleteBurette ? static_cast<CEquipo*>(burette) : receiver);
        EXPECT_FALSE(titration->TitrationOpen());
        EXPECT_FALSE(titration->GraphOpen());
        EXPECT_FALSE(dlg && dlg->isVisible());
        EXPECT_FALSE(g && g->isVisible());
        Ticks(5);  // no drop into a deleted vessel
        QApplication::processEvents();
        // processEvents leaves out deletions requested with deleteLater, so they are delivered
        // explicitly; without this the two pointers would still be set.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dlg.isNull());
        EXPECT_TRUE(g.isNull());
    }
    // Loading a practice replaces the pieces: the windows close first.
    OpenGraph();
    // The practice is started on the application and not through a menu of the window, so the
    // controller has to learn of the change of bench by itself.
    ASSERT_TRUE(app->StartBuiltinPractice(903).ok);
    EXPECT_FALSE(titration->TitrationOpen());
    EXPECT_FALSE(titration->GraphOpen());
}

// ---------------------------------------------------------------- practice 903

// Water's pKw at 20 °C, the room temperature of the bench (tabulated: 14.167).
constexpr double kPKw20 = 14.167;

double TextbookPH(double acidMoles, double baseMoles, double litres)
{
    if (acidMoles > baseMoles)
        return -std::log10((acidMoles - baseMoles) / litres);
    if (baseMoles > acidMoles)
        return kPKw20 + std::log10((baseMoles - acidMoles) / litres);
    return kPKw20 / 2;
}

// The pH the burette recorded when `volume` mL had been delivered.
double PointPH(const CRecipiente& burette, double volume)
{
    // The volumes are sums of drops of 0.05 and carry rounding, so they are compared within a
    // margin far smaller than one drop.
    for (const TitrationPoint& p : burette.titrationPoints)
        if (std::abs(p.volume - volume) < 1e-6)
            return p.pH;
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded and a
    // pH that matches none of the expected values is returned.
    ADD_FAILURE() << "no point at " << volume;
    return -1.0;
}

int32_t ReagentNamed(const PracticeTables& t, const std::string& name)
{
    // The result is the position in the table, which is what AddReagent takes. The name has to
    // match exactly; an unknown one gives -1, which the callers check before using it.
    for (size_t i = 0; i < t.reagents.size(); ++i)
        if (t.reagents[i].name == name)
            return int32_t(i);
    return -1;
}

int32_t IndicatorNamed(const PracticeTables& t, const std::string& name)
{
    // The same search among the indicators, whose position is what AddIndicator takes.
    for (size_t i = 0; i < t.indicators.size(); ++i)
        if (t.indicators[i].name == name)
            return int32_t(i);
    return -1;
}

TEST_F(TitrationTest, Practice903EndPointsThroughTheWindow)
{
    // The end point follows from the acid: 0.1 M base brings 0.0001 mol per mL, so 0.001654 mol
    // need 16.54 mL.
    struct Case {
        const char* problem;
        double acidMoles;
        double endPoint;  // mL of 0.1 M base
    } cases[] = {
        {"Solución problema 1", 0.001654, 16.54},
        {"Solución problema 2", 0.000854, 8.54},
        {"Solución problema 3", 0.001, 10.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        ASSERT_TRUE(app->StartBuiltinPractice(903).ok);
        const PracticeTables& t = app->tables;
        const int32_t base = ReagentNamed(t, "Hidróxido de sodio 0.1 Molar");
        const int32_t problem = ReagentNamed(t, c.problem);
        const int32_t phenolphthalein = IndicatorNamed(t, "Fenolftaleina");
        ASSERT_GE(base, 0);
        ASSERT_GE(problem, 0);
        ASSERT_GE(phenolphthalein, 0);
        burette = Put(code::kBureta50, 400, 300);
        receiver = Put(code::kErlenmeyer250, 400, 800);
        StandUnder(*burette, *receiver);
        ASSERT_TRUE(burette->AddReagent(t, base, 50));
        // The 100 mL placed here are the starting volume of the textbook curve further down, so
        // the two have to change together.
        ASSERT_TRUE(receiver->AddReagent(t, problem, 100));
        receiver->solution.liquid.AddIndicator(phenolphthalein);
        CDlgTitulacion* dlg = OpenTitration();
        ASSERT_NE(dlg, nullptr);
        DragHandle(dlg->Stopcock(), 17);
        ASSERT_EQ(dlg->Stopcock()->Opening(), 17);
        double turnedAt = 0;
        // The loop ends at the first drop that leaves the liquid coloured. The longest case needs
        // about 331 drops, so 500 ticks are enough and also keep a solution that does not turn
        // from running for ever.
        for (int tick = 0; tick < 500 && turnedAt == 0; ++tick) {
            view->OnTimer();
            if (PhaseColour(t, receiver->solution.liquid).colour != kColourless)
                turnedAt = burette->deliveredVolume;
        }
        std::printf("%s: turns at %.2f mL (end point %.2f)\n", c.problem, turnedAt, c.endPoint);
        // Colourless up to the drop that reaches the equivalence volume, turned one drop later
        // at the latest.
        const double equivalenceDrop = std::ceil(c.endPoint / kDropVolume - 1e-9) * kDropVolume;
        // The equivalence volume is rounded up to a whole drop: 16.54 / 0.05 = 330.8, so drop 331,
        // at 16.55 mL. The small 1e-9 keeps 10.00 at drop 200 if the division lands slightly above
        // a whole number.
        EXPECT_GE(turnedAt, equivalenceDrop - 1e-9);
        EXPECT_LE(turnedAt, equivalenceDrop + kDropVolume + 1e-9);
        // The saved data against the textbook curve, away from the equivalence drop.
        Ticks(40);
        dataPath = QString::fromStdString((root / "curva.txt").string());
        QTest::mouseClick(dlg->findChild<QPushButton*>("showGraph"), Qt::LeftButton);
        ASSERT_NE(titration->GraphDialog(), nullptr);
        // Saving goes through the replaced chooser with its default separator, the tab, which the
        // reading below expects.
        titration->GraphDialog()->SaveData();
        std::istringstream lines(ReadBytes(root / "curva.txt"));
        std::string line;
        // Skips the title, the empty line and the column names.
        for (int i = 0; i < 3; ++i)
            std::getline(lines, line);
        int checked = 0;
        while (std::getline(lines, line)) {
            double v = 0, ph = 0;
            ASSERT_EQ(std::sscanf(line.c_str(), "%lf\t%lf", &v, &ph), 2) << line;
            const double baseMoles = v * 1e-4;
            // Close to equivalence the curve is almost vertical and the simple formula fails, so
            // those points are passed over. For 16.54 they are 16.50 and 16.55; 16.60 is 0.06
            // away, beyond the limit of 0.056, and is checked.
            if (std::abs(v - c.endPoint) <= kDropVolume + 0.006)
                continue;
            EXPECT_NEAR(ph, TextbookPH(c.acidMoles, baseMoles, (100 + v) / 1000), 0.01) << v;
            ++checked;
        }
        // Makes sure that the comparison really took place: a file cut short would otherwise pass
        // with hardly a row examined.
        EXPECT_GT(checked, 100);
        if (c.endPoint == 10.00) {
            Shot(dlg, "titration.png");
            Shot(titration->GraphDialog(), "graph-903.png");
        }
        // Closed before the next problem, whose window has to start with a closed stopcock and its
        // own pair of vessels.
        titration->CloseGraph();
        titration->CloseTitration();
    }
}

// The example practice's weak acid through the window: half-way the pH is the acid's pKa,
// at the equivalence volume it is basic (sodium acetate), and phenolphthalein turns there.
TEST_F(TitrationTest, AWeakAcidsEquivalencePointIsBasic)
{
    ASSERT_TRUE(frame->OpenFile(QStringLiteral(KORVO_EXAMPLES_OUT "/titulacion-acido-acetico.krv")));
    const PracticeTables& t = app->tables;
    const int32_t base = ReagentNamed(t, "Hidróxido de sodio 0.1 Molar");
    const int32_t acid = ReagentNamed(t, "Ácido acético 0.1 Molar");
    const int32_t phenolphthalein = IndicatorNamed(t, "Fenolftaleina");
    ASSERT_GE(base, 0);
    ASSERT_GE(acid, 0);
    ASSERT_GE(phenolphthalein, 0);
    burette = Put(code::kBureta50, 400, 300);
    receiver = Put(code::kErlenmeyer250, 400, 800);
    StandUnder(*burette, *receiver);
    ASSERT_TRUE(burette->AddReagent(t, base, 50));
    // Acid and base are both 0.1 M, so 25 mL of acid put the equivalence at 25.00 mL and the
    // half-way point at 12.5 mL, the two volumes examined below.
    ASSERT_TRUE(receiver->AddReagent(t, acid, 25));
    receiver->solution.liquid.AddIndicator(phenolphthalein);
    CDlgTitulacion* dlg = OpenTitration();
    ASSERT_NE(dlg, nullptr);
    DragHandle(dlg->Stopcock(), 17);
    double turnedAt = 0;
    // The end is set by the volume, 27 mL or 540 drops, to have points beyond equivalence. The
    // limit of 2000 ticks only ends the loop if the drops stop falling.
    for (int tick = 0; tick < 2000 && burette->deliveredVolume < 27; ++tick) {
        view->OnTimer();
        // Only the first coloured drop is noted, while the titration goes on to the end.
        if (turnedAt == 0 && PhaseColour(t, receiver->solution.liquid).colour != kColourless)
            turnedAt = burette->deliveredVolume;
    }
    auto pHAt = [&](double volume) { return PointPH(*burette, volume); };
    std::printf("acetic acid: pH %.2f half-way, %.2f at 25.00 mL, phenolphthalein at %.2f mL\n", pHAt(12.5),
                pHAt(25.0), turnedAt);
    // Half-way there is as much acid left as acetate formed, so the ratio in the equilibrium is 1
    // and the pH equals the pKa.
    EXPECT_NEAR(pHAt(12.5), 4.75, 0.05);
    // At equivalence there is 0.05 M acetate, which takes H+ from water: with a pKa of 4.75, OH-
    // is about 5.3e-6 and the pH about 8.72.
    EXPECT_NEAR(pHAt(25.0), 8.72, 0.1);
    // One mL of base in excess, 0.0001 mol in 51 mL, gives a pH of about 11.3.
    EXPECT_GT(pHAt(26.0), 11);
    EXPECT_NEAR(turnedAt, 25.0, 2 * kDropVolume + 1e-9);
}

// A teacher's first lesson with the library: "Abrir práctica", "Biblioteca de prácticas",
// the vinegar; then its procedure in the window — the sample pipetted into the flask with
// water and phenolphthalein, the burette of 0.5 M sodium hydroxide over it, "Titular" and
// the stopcock opened a little — until the flask turns pink: 5 to 6 % acetic acid.
TEST_F(TitrationTest, TheLibrarysVinegarOpensFromAbrirPracticaAndGivesFiveToSixPercent)
{
    SetCarpetaBibliotecaPredeterminada(QStringLiteral(KORVO_LIBRARY_OUT));
    // The practice asks for answers: the student gives a name as it starts.
    int askedName = 0;
    frame->askStudentName = [&](const QString&) -> std::optional<QString> {
        ++askedName;
        return QStringLiteral("Ana Pérez");
    };
    OnModal([&](QDialog& dlg) {
        auto* chooser = qobject_cast<CElegirPracticaDlg*>(&dlg);
        ASSERT_NE(chooser, nullptr);
        QTest::mouseClick(chooser->BotonBiblioteca(), Qt::LeftButton);
        QTreeWidget* list = chooser->Lista();
        QTreeWidgetItem* row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (row = list->findItems(QStringLiteral("Acidez de un vinagre comercial"), Qt::MatchExactly, 0).value(0)) !=
                nullptr,
            2000);
        Shot(&dlg, "biblioteca.png");
        list->setCurrentItem(row);
        QTest::keyClick(list, Qt::Key_Return);
        if (dlg.isVisible()) {
            ADD_FAILURE() << "Enter did not open the practice";
            dlg.reject();
        }
    });
    frame->Action(cmd::kOpenPractice)->trigger();
    SetCarpetaBibliotecaPredeterminada(QString());
    const PracticeTables& t = app->tables;
    ASSERT_EQ(t.title, "Acidez de un vinagre comercial");
    EXPECT_TRUE(frame->windowTitle().contains(QStringLiteral("Acidez de un vinagre comercial")));
    EXPECT_EQ(askedName, 1);

    const int32_t vinegar = ReagentNamed(t, "Vinagre de vino (problema A)");
    const int32_t base = ReagentNamed(t, "Hidróxido de sodio 0.5 Molar");
    ASSERT_GE(vinegar, 0);
    ASSERT_GE(base, 0);
    CRecipiente* sample = Put(code::kVaso100, 200, 800);
    ASSERT_TRUE(sample->AddReagent(t, vinegar, 30));
    CRecipiente* pipette = Put(code::kPipetaVolumetrica, 200, 400);
    StandUnder(*pipette, *sample, 20);
    receiver = Put(code::kErlenmeyer250, 500, 800);
    AddWater(receiver, 20);
    view->SetTicksPerStep(1);
    Ticks(1);
    ASSERT_TRUE(view->RunCommand(kCmdFillFrom, *pipette));
    sample->MoveBy(600, 0);
    StandUnder(*pipette, *receiver, 20);
    Ticks(1);
    ASSERT_TRUE(view->RunCommand(kCmdEmptyInto, *pipette));
    EXPECT_NEAR(receiver->solution.liquid.volume, 30, 0.5);
    pipette->MoveBy(-300, 0);
    receiver->solution.liquid.AddIndicator(IndicatorNamed(t, "Fenolftaleina"));
    burette = Put(code::kBureta50, 500, 300);
    ASSERT_TRUE(burette->AddReagent(t, base, 50));
    StandUnder(*burette, *receiver);
    Ticks(2);
    const Colour before = PhaseColour(t, receiver->solution.liquid).colour;
    CDlgTitulacion* dlg = OpenTitration();
    ASSERT_NE(dlg, nullptr);
    DragHandle(dlg->Stopcock(), 17);
    for (int tick = 0; tick < 4000 && burette->deliveredVolume < 40; ++tick) {
        view->OnTimer();
        if (PhaseColour(t, receiver->solution.liquid).colour != before)
            break;
    }
    const double percent = burette->deliveredVolume * 0.5 * 60.05 / 10 / 10;
    std::printf("vinagre de la biblioteca: %.2f mL, %.2f %% (m/v)\n", burette->deliveredVolume, percent);
    EXPECT_GE(percent, 5.0);
    EXPECT_LE(percent, 6.0);
    Shot(frame.get(), "vinagre.png");
}

// ------------------------------------------------------- a practice from the editor

// Ammonia titrated with hydrochloric acid and methyl red, made in the practice editor's
// tables as a teacher fills them.
void MakeWeakBasePractice(CPracticeEditor& editor)
{
    using Row = std::vector<std::pair<std::string, QVariant>>;
    CPracticeDraft& draft = editor.Draft();
    draft.New();
    editor.TitleEdit()->setText(QStringLiteral("Titulación de una base débil"));
    // In Qt, setText does not emit textEdited, which stands for typing by the user, so the signal
    // is sent by hand for the editor to take the title as typed.
    emit editor.TitleEdit()->textEdited(editor.TitleEdit()->text());
    // Fills one row through the same model the table uses, finding each column by its field name.
    // The -1 asks for a field without numbered slots, unlike the reactants and products below. A
    // refused value fails with the name of its field.
    const auto fill = [](CDraftTableModel& model, int row, const Row& values) {
        for (const auto& [field, value] : values) {
            const int column = model.ColumnOf(field, -1);
            ASSERT_GE(column, 0) << field;
            EXPECT_TRUE(model.setData(model.index(row, column), value, Qt::EditRole)) << field;
        }
    };
    CDraftTableModel& substances = *editor.Model(PracticeSection::Substances);
    const Row newSubstances[] = {
        {{"id", 3}, {"name", "Acido clorhidrico"}, {"formula", "HCl"}, {"molarMass", "36.46094"},
         {"density", "1.268"}, {"roomState", 2}, {"dissociationK", "-1"}, {"meltingPoint", "-111"},
         {"boilingPoint", "-85"}, {"cation", "H+"}, {"cationCount", 1}, {"cationCharge", 1}, {"anion", "Cl-"},
         {"anionCount", 1}, {"anionCharge", -1}, {"solubility1", "82.3"}, {"solubility2", "56.1"},
         {"solubilityTemp2", "60"}},
        {{"id", 30}, {"name", "Hidroxido de amonio"}, {"formula", "NH4OH"}, {"molarMass", "35.04584"},
         {"density", "0.88"}, {"roomState", 1}, {"dissociationK", "1.8e-5"}, {"meltingPoint", "-57.5"},
         {"boilingPoint", "37.7"}, {"cation", "NH4+"}, {"cationCount", 1}, {"cationCharge", 1}, {"anion", "OH-"},
         {"anionCount", 1}, {"anionCharge", -1}, {"solubility1", "100"}, {"solubility2", "100"}},
        {{"id", 31}, {"name", "Cloruro de amonio"}, {"formula", "NH4Cl"}, {"molarMass", "53.49146"},
         {"density", "1.527"}, {"specificHeat", "0.36"}, {"roomState", 0}, {"dissociationK", "-1"},
         {"meltingPoint", "338"}, {"boilingPoint", "520"}, {"cation", "NH4+"}, {"cationCount", 1},
         {"cationCharge", 1}, {"anion", "Cl-"}, {"anionCount", 1}, {"anionCharge", -1}, {"solubility1", "29.7"},
         {"solubility2", "75.8"}, {"texture", 1}},
    };
    // AddRow returns the position of the new row, which fill then uses. The substances go in first
    // because recipes and reactions refer to them by id.
    for (const Row& row : newSubstances)
        fill(substances, substances.AddRow(-1), row);

    CDraftTableModel& reagents = *editor.Model(PracticeSection::Reagents);
    CRecipeLineModel& lines = *editor.LinesModel();
    const std::pair<const char*, int> bottles[] = {{"Amoníaco 0.1 Molar", 30}, {"Ácido clorhídrico 0.1 Molar", 3}};
    for (const auto& [name, id] : bottles) {
        const int r = reagents.AddRow(-1);
        fill(reagents, r, {{"name", QString::fromUtf8(name)}});
        // The new bottle is made the current one before its lines are added, since the lines table
        // belongs to the reagent selected in the list.
        editor.Table(PracticeSection::Reagents)->setCurrentIndex(reagents.index(r, 0));
        fill(lines, lines.AddRow(-1), {{"component", 1}, {"moles", "55.50843506179199"}});
        fill(lines, lines.AddRow(-1), {{"component", id}, {"moles", "0.1"}});
    }

    CDraftTableModel& reactions = *editor.Model(PracticeSection::Reactions);
    const int x = reactions.AddRow(-1);
    fill(reactions, x, {{"name", "Neutralización NH4OH y HCl"}, {"heat", "12.3"}});
    // For each side, the first pair holds the substance ids and the second their phase selectors.
    // The reactants are 30 as liquid and 3 as ionised; the products are 31 as ionised and 1 as
    // liquid.
    const int sides[2][2][2] = {{{30, 3}, {kSelectorLiquid, kSelectorIonised}},
                                {{31, 1}, {kSelectorIonised, kSelectorLiquid}}};
    for (int side = 0; side < 2; ++side) {
        const std::string key = side == 0 ? "reactant" : "product";
        for (int slot = 0; slot < 2; ++slot) {
            // Side and slot together name the column: the second product is "product" with slot 1,
            // and its phase is "productPhase" with the same slot.
            reactions.setData(reactions.index(x, reactions.ColumnOf(key, slot)), sides[side][0][slot], Qt::EditRole);
            reactions.setData(reactions.index(x, reactions.ColumnOf(key + "Phase", slot)), sides[side][1][slot],
                              Qt::EditRole);
        }
    }
    CDraftTableModel& indicators = *editor.Model(PracticeSection::Indicators);
    // The colours have red in the lowest byte: 0x0000FF is red, for pH below 4.4, and 0x00FFFF is
    // yellow, for pH above 6.2.
    fill(indicators, indicators.AddRow(-1),
         {{"name", "Rojo de metilo"}, {"lowValue", "4.4"}, {"lowColour", 0x0000FF}, {"highValue", "6.2"},
          {"highColour", 0x00FFFF}});
}

// A practice made from nothing in the editor and tried on the bench: its reagent is offered
// by "Agregar reactivo", its indicator colours the liquid, and its titration curve has the
// equivalence point of a weak base, below pH 7.
TEST_F(TitrationTest, AWeakBaseMadeInTheEditorIsTriedOnTheBench)
{
    CPracticeEditor* editor = frame->OpenEditor();
    ASSERT_NE(editor, nullptr);
    MakeWeakBasePractice(*editor);
    ASSERT_TRUE(editor->Draft().Problems().empty())
        << editor->Draft().Problems().front().Where() << ": " << editor->Draft().Problems().front().message;
    // Saved as a template, for the laboratory to open as any other.
    editor->chooseSavePath = [] { return std::optional<QString>(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/base-debil.krv")); };
    ASSERT_TRUE(editor->SaveAs());
    EXPECT_FALSE(editor->isWindowModified());
    // Every page of the editor as the teacher saw it.
    for (int page = 0; page < editor->Pages()->count(); ++page) {
        editor->Pages()->setCurrentIndex(page);
        QApplication::processEvents();
        editor->grab().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/editor-%1.png").arg(page));
    }

    // Unsaved bench work is asked about first; cancelling keeps the bench and its practice.
    receiver = Put(code::kErlenmeyer250, 400, 800);
    app->document.MarkModified();
    messages.Answer(MsgAnswer::Cancel);
    EXPECT_FALSE(editor->TryInLaboratory());
    EXPECT_EQ(app->bench.Head(), receiver);
    messages.Answer(MsgAnswer::No);
    ASSERT_TRUE(editor->TryInLaboratory());
    EXPECT_EQ(app->tables.title, "Titulación de una base débil");
    EXPECT_EQ(ShownTitle(), QStringLiteral("Korvo - Titulación de una base débil"));
    const PracticeTables& t = app->tables;

    // "Agregar reactivo" on a flask offers the practice's reagents.
    receiver = Put(code::kErlenmeyer250, 400, 800);
    burette = Put(code::kBureta50, 400, 300);
    StandUnder(*burette, *receiver);
    QStringList offered;
    OnModal([&](QDialog& dlg) {
        auto* list = dlg.findChild<QListWidget*>(QStringLiteral("lista"));
        auto* amount = dlg.findChild<QLineEdit*>();
        if (list == nullptr || amount == nullptr) {
            ADD_FAILURE() << "no list or amount";
            dlg.reject();
            return;
        }
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text();
        const auto found = list->findItems(QStringLiteral("Amoníaco 0.1 Molar"), Qt::MatchExactly);
        if (!found.isEmpty())
            list->setCurrentItem(found.front());
        amount->selectAll();
        QTest::keyClicks(amount, QStringLiteral("25"));
        QTest::keyClick(&dlg, Qt::Key_Return);
        if (dlg.isVisible())
            dlg.reject();
    });
    RightClick(Middle(*receiver), QStringLiteral("Agregar reactivo"));
    EXPECT_TRUE(offered.contains(QStringLiteral("Amoníaco 0.1 Molar"))) << offered.join(", ").toStdString();
    EXPECT_NEAR(receiver->solution.liquid.volume, 25, 0.2);
    const Colour before = PhaseColour(t, receiver->solution.liquid).colour;
    EXPECT_EQ(before, kColourless);
    // Methyl red in ammonia turns the liquid yellow: its colour above pH 6.2.
    OnModal([&](QDialog& dlg) {
        auto* list = dlg.findChild<QListWidget*>(QStringLiteral("lista"));
        if (list != nullptr && !list->findItems(QStringLiteral("Rojo de metilo"), Qt::MatchExactly).isEmpty())
            list->setCurrentItem(list->findItems(QStringLiteral("Rojo de metilo"), Qt::MatchExactly).front());
        QTest::keyClick(&dlg, Qt::Key_Return);
        if (dlg.isVisible())
            dlg.reject();
    });
    RightClick(Middle(*receiver), QStringLiteral("Agregar indicador"));
    const Colour basic = PhaseColour(t, receiver->solution.liquid).colour;
    EXPECT_NE(basic, before);
    EXPECT_GT(ColourGreen(basic), ColourBlue(basic) + 64);
    EXPECT_GT(ColourRed(basic), ColourBlue(basic) + 64);

    // Titrated with the acid: the buffer half-way at pH 14 - pKb, the equivalence point acid.
    ASSERT_TRUE(burette->AddReagent(t, ReagentNamed(t, "Ácido clorhídrico 0.1 Molar"), 50));
    CDlgTitulacion* dlg = OpenTitration();
    ASSERT_NE(dlg, nullptr);
    DragHandle(dlg->Stopcock(), 17);
    for (int tick = 0; tick < 2000 && burette->deliveredVolume < 27; ++tick)
        view->OnTimer();
    auto pHAt = [&](double volume) { return PointPH(*burette, volume); };
    std::printf("ammonia: pH %.2f at the start, %.2f half-way, %.2f at 25.00 mL\n", pHAt(0.05), pHAt(12.5),
                pHAt(25.0));
    EXPECT_NEAR(pHAt(12.5), kPKw20 + std::log10(1.8e-5), 0.05);
    EXPECT_LT(pHAt(25.0), 7);
    EXPECT_NEAR(pHAt(25.0), 5.27, 0.1);
    EXPECT_LT(pHAt(26.0), 3);
    // Past the equivalence point methyl red has turned red.
    const Colour acid = PhaseColour(t, receiver->solution.liquid).colour;
    EXPECT_GT(ColourRed(acid), ColourGreen(acid) + 64);
    frame->grab().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/editor-probar.png"));
}

// Comma-separated data is written as a spreadsheet of the user's system reads it: with a
// decimal comma the columns are separated by ";"; tab-separated data never changes.
TEST(TitrationDataFile, CommaSeparatedDataFollowsTheDecimalSeparator)
{
    // The order of the list is the burette's own, so the rows have to come out reversed; 1.789
    // also checks the rounding to 1.79.
    const std::list<TitrationPoint> points{{0.1, 12.5}, {0.05, 1.789}};  // newest first
    const std::string head = "-Korvo- DATOS DE TITULACION\r\n\r\n";
    const struct {
        DataSeparator separator;
        char decimal;
        std::string lines;
    } cases[] = {
        {DataSeparator::Tab, '.', "Volumen (ml)\tpH\r\n0.05\t1.79\r\n0.10\t12.50\r\n"},
        {DataSeparator::Tab, ',', "Volumen (ml)\tpH\r\n0.05\t1.79\r\n0.10\t12.50\r\n"},
        {DataSeparator::Comma, '.', "Volumen (ml),pH\r\n0.05,1.79\r\n0.10,12.50\r\n"},
        {DataSeparator::Comma, ',', "Volumen (ml);pH\r\n0,05;1,79\r\n0,10;12,50\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.separator == DataSeparator::Tab ? "tab" : "comma") << " " << c.decimal);
        // The decimal sign is passed as an argument, so both kinds of system are covered on one
        // machine. With a comma as the decimal sign, "0,05,1,79" could not be split into its two
        // numbers, hence the semicolon.
        EXPECT_EQ(TitrationDataText(points, c.separator, c.decimal), head + c.lines);
    }
}

} // namespace
} // namespace korvo::test

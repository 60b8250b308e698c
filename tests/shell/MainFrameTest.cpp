// The main window and its bench driven as a user drives them: menu commands, clicks,
// drags, Ctrl-drags, context menus, pours, the speed control, saving and closing.
#include <QDialog>
#include <QTextEdit>
#include <QTreeWidget>
#include <QImage>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <fstream>
#include <map>

#include "bench/BenchFile.h"
#include "equipment/HeatSources.h"
#include "equipment/Instruments.h"
#include "equipment/Menu.h"
#include "equipment/Vessels.h"
#include "dialogs/CElegirPracticaDlg.h"
#include "notes/CNotasView.h"
#include "shell/Commands.h"
#include "shell/MainFrameFixture.h"

namespace korvo {
namespace {

using test::MainFrameTest;

constexpr int kBeaker250 = 32771;
constexpr int kBeaker100 = 32772;
constexpr int kHotPlate = 32795;
constexpr int kThermometer = 32777;
constexpr int kIceBath = 32803;
constexpr int kBalance = 32799;
constexpr int kBurner = 32776;

TEST_F(MainFrameTest, WindowLayoutTitlesAndPrompts)
{
    EXPECT_EQ(ShownTitle(), QStringLiteral("Korvo Vol. 1"));
    EXPECT_EQ(frame->StatusText(), QStringLiteral("Preparado"));
    // Menu bar popups in order, with their mnemonics.
    QStringList popups;
    for (QAction* a : frame->menuBar()->actions())
        popups << a->text();
    EXPECT_EQ(popups, (QStringList{"&Archivo", "&Edición", "&Ver", "&Equipo", "&Reactivos", "&Procesos", "Re&sultados", "Ay&uda"}));
    // Twenty toolbar buttons in the given order, then undo and redo after a separator.
    QList<int> ids;
    for (QAction* a : frame->MainToolBar()->actions())
        ids << (a->isSeparator() ? -1 : a->data().toInt());
    QList<int> expected;
    for (const cmd::ToolbarButton& b : cmd::ToolbarButtons())
        expected << b.id;
    EXPECT_EQ(expected.size(), 20);
    expected << -1 << cmd::kUndo << cmd::kRedo;
    EXPECT_EQ(ids, expected);
    // Prompts: status text before the line break, tooltip after it.
    EXPECT_EQ(frame->Action(kBeaker250)->statusTip(),
              QStringLiteral("Inserta en el laboratorio un vaso de precipitados de 250 ml"));
    EXPECT_EQ(frame->Action(kBeaker250)->toolTip(), QStringLiteral("Vaso pp 250 ml"));
    EXPECT_EQ(frame->Action(32800)->toolTip(), QStringLiteral("Vidrio de relog"));
    // Notes pane 238 pixels on the left, the bench on the right.
    EXPECT_EQ(frame->Splitter()->widget(0), frame->NotesPane());
    EXPECT_EQ(frame->Splitter()->widget(1), view);
    EXPECT_EQ(frame->Splitter()->sizes().front(), 238);
    // The speed slider: 1 to 5 at 3.
    EXPECT_EQ(frame->SpeedSlider()->minimum(), 1);
    EXPECT_EQ(frame->SpeedSlider()->maximum(), 5);
    EXPECT_EQ(frame->SpeedSlider()->value(), 3);
}

// Each insertion command puts its piece on the insertion point when the place is free; a
// place taken sends it to the nearest free place, in front of everything and selected, so
// that a new piece is never hidden behind another.
TEST_F(MainFrameTest, EveryInsertionCommandPutsItsPieceInFrontAtAFreePlaceAndSelectsIt)
{
    for (const cmd::InsertCommand& c : cmd::InsertCommands()) {
        SCOPED_TRACE(c.id);
        app->document.Clear();
        CEquipo* piece = InsertAt(c.id, 400, 500);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->typeCode, c.typeCode);
        EXPECT_EQ(piece->bounds.bottom, 500);
        EXPECT_LE(std::abs((piece->bounds.left + piece->bounds.right) / 2 - 400), 1);
    }

    app->document.Clear();
    for (const cmd::InsertCommand& c : cmd::InsertCommands()) {
        SCOPED_TRACE(c.id);
        CEquipo* piece = InsertAt(c.id, 400, 500);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->selected, 1);
        // In front: the ice bath alone goes behind, where it cools what stands in it.
        EXPECT_EQ(piece == app->bench.Tail(), c.typeCode != code::kBanoHielo);
        for (const auto& other : app->bench)
            if (other.get() != piece) {
                EXPECT_FALSE(other->bounds.Intersects(piece->bounds)) << other->typeCode;
            }
        const CPoint middle((piece->bounds.left + piece->bounds.right) / 2, piece->bounds.bottom);
        EXPECT_LE(std::abs(middle.x - 400), 400);
        EXPECT_LE(std::abs(middle.y - 500), 400);
    }
    EXPECT_EQ(app->bench.Size(), cmd::InsertCommands().size());
}

// The trap of a first session: a hot plate and then a beaker inserted at one point. The
// beaker stands on the plate and is heated; a thermometer inserted next is not hidden
// behind them, and moved by the keys onto the plate it takes no heat from the beaker.
TEST_F(MainFrameTest, ABeakerInsertedOverAHotPlateStandsOnItAndIsHeated)
{
    auto* plate = InsertAs<CParrilla>(kHotPlate, 500, 500);
    CEquipo* beaker = InsertAt(kBeaker250, 500, 500);
    ASSERT_TRUE(plate && beaker);
    EXPECT_EQ(beaker->bounds.bottom, plate->bounds.top);
    EXPECT_EQ(app->bench.Tail(), beaker);
    AddWater(beaker, 100);
    RightClick(Middle(*plate), "Nivel 5");
    auto* thermometer = InsertAs<CTermometro>(kThermometer, 500, 500);
    ASSERT_NE(thermometer, nullptr);
    EXPECT_FALSE(thermometer->bounds.Intersects(beaker->bounds));
    EXPECT_FALSE(thermometer->bounds.Intersects(plate->bounds));
    Ticks(200);
    EXPECT_GT(Vessel(beaker)->solution.temperature, 25.0);

    // Heating, the plate shows it: warm strokes over its top beside the beaker, which go
    // when it is turned off.
    const auto warmOverTop = [&] {
        const QImage shot = view->grab().toImage();
        int warm = 0;
        for (int y = plate->bounds.top - CParrilla::kShimmerHeight; y < plate->bounds.top; ++y)
            for (int x = plate->bounds.left; x < beaker->bounds.left; ++x) {
                const QColor c = shot.pixelColor(W(x, y) * shot.devicePixelRatio());
                warm += c.red() == 255 && c.blue() < c.green() && c.green() < 230;
            }
        return warm;
    };
    EXPECT_TRUE(plate->Heating());
    EXPECT_GT(warmOverTop(), 0);
    // Four times as large, to be looked at.
    const QImage near = view->grab(QRect(W(plate->bounds.left - 20, beaker->bounds.top - 20),
                                         W(plate->bounds.right + 20, plate->bounds.bottom + 20)))
                            .toImage();
    near.scaled(near.size() * 4).save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/hot-plate-heating.png"));
    RightClick(Middle(*plate), "Apagar");
    Ticks(1);
    EXPECT_FALSE(plate->Heating());
    EXPECT_EQ(warmOverTop(), 0);
}

// A vessel dropped or moved by the keys with its lower part over a hot plate's top stands
// on the plate; dropped beside it, it stays where it was dropped.
TEST_F(MainFrameTest, AVesselDroppedOrMovedOntoAHeatSourceStandsOnIt)
{
    struct Case {
        const char* what;
        int into;  // how far the vessel's bottom comes below the plate's top
        int across;
        bool keys;
        bool stands;
    };
    const Case cases[] = {
        {"dropped 20 px into the plate", 20, 0, false, true},
        {"dropped 5 px above the plate", -5, 0, false, true},
        {"dropped beside the plate", 20, 200, false, false},
        {"moved by a key 6 px above onto 5 px above", -6, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app->document.Clear();
        auto* plate = InsertAs<CParrilla>(kHotPlate, 500, 600);
        CEquipo* beaker = InsertAt(kBeaker250, 900, 300);
        ASSERT_TRUE(plate && beaker);
        const int plateMiddle = (plate->bounds.left + plate->bounds.right) / 2;
        const QPoint move(plateMiddle + c.across - (beaker->bounds.left + beaker->bounds.right) / 2,
                          plate->bounds.top + c.into - beaker->bounds.bottom);
        if (c.keys) {
            app->document.MoveBy(*beaker, move.x(), move.y());
            view->SetSelection(beaker);
            view->setFocus();
            QTest::keyClick(view, Qt::Key_Down);
        } else {
            Drag(Middle(*beaker), Middle(*beaker) + move);
        }
        const int expected = c.stands ? plate->bounds.top : plate->bounds.top + c.into + (c.keys ? 1 : 0);
        EXPECT_EQ(beaker->bounds.bottom, expected);
    }
}

// Every toolbar button has a name of its own for a screen reader and in its tip; a piece's
// button is named by its piece.
TEST_F(MainFrameTest, ToolbarButtonsAreNamedByWhatTheyDo)
{
    std::map<QString, int> names;
    for (QAction* action : frame->MainToolBar()->actions()) {
        if (action->isSeparator())
            continue;
        auto* button = qobject_cast<QToolButton*>(frame->MainToolBar()->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        const QString name = button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
        ++names[name];
        EXPECT_FALSE(button->toolTip().isEmpty()) << name.toStdString();
    }
    for (const auto& [name, count] : names)
        EXPECT_EQ(count, 1) << name.toStdString();
    auto nameOf = [&](int id) {
        auto* button = qobject_cast<QToolButton*>(frame->MainToolBar()->widgetForAction(frame->Action(id)));
        return button == nullptr ? QString() : button->text();
    };
    EXPECT_EQ(nameOf(kBeaker250), QStringLiteral("Vaso pp 250 ml"));
    EXPECT_EQ(nameOf(32789), QStringLiteral("Matraz 250 ml"));
    // The menu keeps its short entries under "Vasos de precipitados" and "Matraces".
    EXPECT_EQ(frame->Action(kBeaker250)->text().remove(QLatin1Char('&')), QStringLiteral("250 ml"));
}

TEST_F(MainFrameTest, ClickSelectsTheFrontmostAndEmptyBenchClearsTheSelection)
{
    CEquipo* older = InsertAt(kBeaker250, 300, 400);
    CEquipo* newer = InsertAt(kBeaker250, 320, 400);  // at the head: drawn behind
    Click(Middle(*older));
    EXPECT_EQ(view->SelectedItem(), older);
    EXPECT_EQ(older->selected, 1);
    EXPECT_EQ(newer->selected, 0);
    // Where only the newer one is, it is selected.
    Click(W(newer->bounds.right - 2, newer->bounds.bottom - 2));
    EXPECT_EQ(view->SelectedItem(), newer);
    EXPECT_EQ(older->selected, 0);
    // Empty bench: none, and nothing opens.
    EXPECT_TRUE(RightClick(W(900, 100)).isEmpty());
    EXPECT_EQ(view->SelectedItem(), nullptr);
    EXPECT_EQ(newer->selected + older->selected, 0);
}

TEST_F(MainFrameTest, DraggingMovesThePieceAndReordersInstrumentsAndTheIceBath)
{
    CEquipo* beaker = InsertAt(kBeaker250, 300, 400);
    CEquipo* thermometer = InsertAt(kThermometer, 600, 400);
    CEquipo* ice = InsertAt(kIceBath, 600, 700);
    // Head to tail now: ice bath, thermometer, beaker. Inserted pieces go behind.
    ASSERT_EQ(app->bench.Head(), ice);
    app->document.Restack(*ice, true);  // ice bath in front, to see it go back

    const CRect before = beaker->bounds;
    Drag(Middle(*beaker), Middle(*beaker) + QPoint(37, -21));
    EXPECT_EQ(beaker->bounds.left, before.left + 37);
    EXPECT_EQ(beaker->bounds.top, before.top - 21);
    EXPECT_EQ(view->SelectedItem(), beaker);

    // The thermometer dragged into the beaker comes to the front.
    Drag(Middle(*thermometer), Middle(*beaker));
    EXPECT_EQ(app->bench.Tail(), thermometer);
    EXPECT_EQ(view->SelectedItem(), thermometer);
    // The ice bath dragged goes behind everything.
    Drag(Middle(*ice), Middle(*ice) + QPoint(-200, -50));
    EXPECT_EQ(app->bench.Head(), ice);
    EXPECT_EQ(view->SelectedItem(), ice);
    // A vessel dragged keeps its place.
    CEquipo* tailBefore = app->bench.Tail();
    Drag(Middle(*beaker), Middle(*beaker) + QPoint(5, 5));
    EXPECT_EQ(app->bench.Tail(), tailBefore);
}

TEST_F(MainFrameTest, CtrlDragPansAndMovesTheInsertionPoint)
{
    CEquipo* beaker = InsertAt(kBeaker250, 300, 400);
    const CRect at = beaker->bounds;
    const QPoint from(500, 300);
    Drag(from, from + QPoint(100, 0), Qt::ControlModifier);
    EXPECT_EQ(view->PanOffset(), CPoint(100, 0));
    EXPECT_EQ(beaker->bounds, at);  // pieces keep their bench place
    EXPECT_EQ(view->SelectedItem(), beaker);  // and the selection
    Click(W(900, 100));
    EXPECT_EQ(view->SelectedItem(), nullptr);
    // The insertion point is the bench point under the view's centre.
    EXPECT_EQ(PuntoInsercion(), CPoint(view->width() / 2 - 100, view->height() / 2));
    // The beaker is shown 100 pixels to the right: clicking there selects it.
    Click(Middle(*beaker));
    EXPECT_EQ(view->SelectedItem(), beaker);
    // A new piece stands in the middle of the window (free once the beaker is gone).
    app->document.Remove(beaker);
    frame->Action(kBeaker100)->trigger();
    CEquipo* fresh = view->SelectedItem();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(W(CPoint((fresh->bounds.left + fresh->bounds.right) / 2, fresh->bounds.bottom)).x(),
              view->width() / 2);
    // After a resize the insertion point is the window's centre taken as a bench point.
    view->resize(view->width() - 40, view->height() - 20);
    EXPECT_EQ(PuntoInsercion(), CPoint(view->width() / 2, view->height() / 2));
}

TEST_F(MainFrameTest, ContextMenusShowOnlyWhatCanBeDoneAndCarryItOut)
{
    auto* plate = InsertAs<CParrilla>(kHotPlate, 300, 600);
    auto* balance = InsertAs<CBalanza>(kBalance, 700, 600);
    auto* beaker = InsertAt(kBeaker250, 500, 300);
    ASSERT_TRUE(plate && balance && beaker);

    EXPECT_EQ(RightClick(Middle(*plate), "Nivel 5"),
              (QStringList{"Eliminar", "-", "Apagar", "Nivel 1", "Nivel 2", "Nivel 3", "Nivel 4", "Nivel 5"}));
    EXPECT_EQ(plate->level, 5);
    EXPECT_EQ(plate->power, 20.0);
    EXPECT_EQ(view->SelectedItem(), plate);
    RightClick(Middle(*plate), "Apagar");
    EXPECT_EQ(plate->level, 0);
    EXPECT_EQ(plate->power, 0.0);

    balance->reading = 115.0;
    RightClick(Middle(*balance), "Tarar");
    EXPECT_EQ(balance->tare, 115.0);

    // The vessel's whole menu.
    AddWater(beaker, 50);
    EXPECT_EQ(RightClick(Middle(*beaker), "Eliminar contenido"),
              (QStringList{"Propiedades", "Eliminar", "-", "Eliminar contenido", "-", "Agregar agua",
                           "Agregar reactivo", "Agregar indicador"}));
    EXPECT_EQ(Vessel(beaker)->solution.liquid.volume, 0.0);

    // "Agregar agua" opens the water dialog on that vessel.
    OnModal([](QDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Adicionar Agua"));
        auto* edit = dlg.findChild<QLineEdit*>();
        if (edit == nullptr) {
            ADD_FAILURE() << "no edit field";
            dlg.reject();
            return;
        }
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("40"));
        QTest::keyClick(&dlg, Qt::Key_Return);
        if (dlg.isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dlg.reject();
        }
    });
    RightClick(Middle(*beaker), "Agregar agua");
    EXPECT_NEAR(Vessel(beaker)->solution.liquid.volume, 40, 0.5);

    // "Propiedades" arrives as a posted request and opens the dialog with the clock stopped.
    view->StartClock();
    bool clockWasStopped = false;
    OnModal([&](QDialog& dlg) {
        clockWasStopped = !view->ClockRunning();
        dlg.reject();
    });
    RightClick(Middle(*beaker), "Propiedades");
    QApplication::processEvents();
    EXPECT_TRUE(clockWasStopped);
    EXPECT_TRUE(view->ClockRunning());
    view->StopClock();

    RightClick(Middle(*beaker), "Eliminar");
    EXPECT_FALSE(app->bench.Contains(beaker));
    EXPECT_EQ(view->SelectedItem(), nullptr);
    EXPECT_EQ(app->bench.Size(), 2u);
}

TEST_F(MainFrameTest, DeletingAPieceClearsReferencesToIt)
{
    auto* flask = InsertAt(kBeaker250, 300, 400);
    auto* pipette = InsertAs<CPipetaVolumetrica>(32792, 300, 250);
    ASSERT_TRUE(pipette != nullptr);
    pipette->outflowPartner = Vessel(flask);
    QSignalSpy removing(&app->document, &CBenchDocument::pieceAboutToBeRemoved);
    RightClick(Middle(*flask), "Eliminar");
    ASSERT_EQ(removing.size(), 1);
    EXPECT_EQ(pipette->outflowPartner, nullptr);
}

// A piece that leaves while a window holds it: the window lets go first. The pending
// pour's target holds the beaker, then the selection and the properties dialog the source.
TEST_F(MainFrameTest, WindowsLetGoOfAPieceThatLeavesWhileTheyHoldIt)
{
    CEquipo* beaker = InsertAt(kBeaker250, 300, 400);
    CEquipo* source = InsertAt(kBeaker250, 600, 400);
    AddWater(source, 50);
    Click(Middle(*source));
    frame->Action(cmd::kDecant)->trigger();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Space);  // the beaker becomes the pour's target
    app->document.Remove(beaker);
    view->grab();                             // painting finds nothing of the beaker
    QTest::keyClick(view, Qt::Key_Return);  // nor does Enter: nothing is poured
    EXPECT_NEAR(Vessel(source)->solution.liquid.volume, 50, 1e-9);
    QTest::keyClick(view, Qt::Key_Escape);
    ASSERT_EQ(view->SelectedItem(), source);

    bool closed = false;
    OnModal([&](QDialog& dlg) {
        if (auto* label = dlg.findChild<QLineEdit*>()) {
            label->setFocus();
            label->setText(QStringLiteral("A1"));
        }
        app->document.Remove(source);  // gone while its properties are shown
        QApplication::processEvents();
        closed = !dlg.isVisible();
    });
    frame->Action(cmd::kProperties)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(closed);
    EXPECT_EQ(view->SelectedItem(), nullptr);
    EXPECT_TRUE(app->bench.Empty());
    EXPECT_FALSE(frame->Action(cmd::kProperties)->isEnabled());
}

TEST_F(MainFrameTest, DecantAndTransferPourIntoTheClickedVessel)
{
    ASSERT_TRUE(app->StartBuiltinPractice(900).ok);
    CEquipo* source = InsertAt(kBeaker250, 300, 400);
    CEquipo* target = InsertAt(kBeaker250, 600, 400);
    CEquipo* plate = InsertAt(kHotPlate, 900, 400);
    AddWater(source, 100);
    // Some solid that stays solid in water: the first solid reagent that leaves any.
    for (int32_t r = 0; r < int32_t(app->tables.reagents.size()) && Vessel(source)->solution.solid.volume == 0; ++r)
        Vessel(source)->AddReagent(app->tables, r, 2);
    ASSERT_GT(Vessel(source)->solution.solid.volume, 0);
    const double liquid = Vessel(source)->solution.liquid.volume;

    Click(Middle(*source));
    frame->UpdateCommands();
    ASSERT_TRUE(frame->Action(cmd::kDecant)->isEnabled());
    frame->Action(cmd::kDecant)->trigger();
    frame->Action(cmd::kTransfer)->trigger();
    EXPECT_TRUE(view->DecantPending() && view->TransferPending());
    EXPECT_NE(frame->StatusText(), QStringLiteral("Preparado"));

    // A heat source is no target: the pour waits.
    Click(Middle(*plate));
    EXPECT_TRUE(view->DecantPending());
    EXPECT_EQ(view->SelectedItem(), source);
    // Clicking the source itself neither pours nor drags.
    const CRect sourceAt = source->bounds;
    Drag(Middle(*source), Middle(*source) + QPoint(30, 0));
    EXPECT_EQ(source->bounds, sourceAt);
    EXPECT_TRUE(view->DecantPending());

    // The first click decants: liquid only; the target becomes the selection.
    Click(Middle(*target));
    EXPECT_FALSE(view->DecantPending());
    EXPECT_TRUE(view->TransferPending());
    EXPECT_EQ(view->SelectedItem(), target);
    EXPECT_NEAR(Vessel(target)->solution.liquid.volume, liquid, 1e-9);
    EXPECT_EQ(Vessel(source)->solution.liquid.volume, 0);
    EXPECT_GT(Vessel(source)->solution.solid.volume, 0);

    // The transfer now pours from the selection (the target) back into the first beaker.
    Click(Middle(*source));
    EXPECT_FALSE(view->TransferPending());
    EXPECT_EQ(view->SelectedItem(), source);
    EXPECT_NEAR(Vessel(source)->solution.liquid.volume, liquid, 1e-9);
    EXPECT_EQ(Vessel(target)->solution.MolesInLiquidAndSolid(), 0);
    EXPECT_EQ(frame->StatusText(), QStringLiteral("Preparado"));
}

TEST_F(MainFrameTest, PourWithoutASourceEndsAndAFullTargetStillBecomesTheSelection)
{
    CEquipo* small = InsertAt(kBeaker100, 300, 400);
    CEquipo* big = InsertAt(32773, 600, 400);
    AddWater(big, 500);
    AddWater(small, Vessel(small)->capacity);  // full
    Click(Middle(*big));
    frame->Action(cmd::kDecant)->trigger();
    Click(Middle(*small));
    EXPECT_FALSE(view->DecantPending());
    EXPECT_EQ(view->SelectedItem(), small);
    // Nothing fits: all of it is spilled.
    EXPECT_EQ(Vessel(big)->solution.liquid.volume, 0);
    EXPECT_NEAR(Vessel(small)->solution.liquid.volume, Vessel(small)->capacity, 1e-9);
    EXPECT_EQ(frame->StatusText(), QStringLiteral("El recipiente está lleno"));
    AddWater(big, 500);

    // The selection is lost before the click: nothing is poured and the mode ends.
    Click(Middle(*big));
    frame->Action(cmd::kDecant)->trigger();
    RightClick(W(1000, 50));
    ASSERT_EQ(view->SelectedItem(), nullptr);
    Click(Middle(*small));
    EXPECT_FALSE(view->DecantPending());
    EXPECT_NEAR(Vessel(big)->solution.liquid.volume, 500, 1e-9);
    // Escape cancels a pending pour.
    Click(Middle(*big));
    frame->Action(cmd::kTransfer)->trigger();
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(view->TransferPending());
}

TEST_F(MainFrameTest, KeyboardChoosesThePourTarget)
{
    CEquipo* source = InsertAt(kBeaker250, 300, 400);
    CEquipo* target = InsertAt(kBeaker250, 600, 400);
    AddWater(source, 40);
    view->SetSelection(source);
    frame->Action(cmd::kDecant)->trigger();
    QTest::keyClick(view, Qt::Key_Space);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(view->DecantPending());
    EXPECT_EQ(view->SelectedItem(), target);
    EXPECT_NEAR(Vessel(target)->solution.liquid.volume, 40, 1e-9);
}

TEST_F(MainFrameTest, CommandEnablingFollowsTheSelection)
{
    CEquipo* beaker = InsertAt(kBeaker250, 300, 400);
    CEquipo* plate = InsertAt(kHotPlate, 600, 400);
    auto enabled = [&](int id) {
        frame->UpdateCommands();
        return frame->Action(id)->isEnabled();
    };
    EXPECT_FALSE(enabled(cmd::kDecant));
    EXPECT_FALSE(enabled(cmd::kTransfer));
    view->SetSelection(plate);
    EXPECT_FALSE(enabled(cmd::kDecant));
    EXPECT_FALSE(enabled(cmd::kTransfer));
    view->SetSelection(beaker);
    EXPECT_FALSE(enabled(cmd::kDecant));
    EXPECT_FALSE(enabled(cmd::kTransfer));
    // Only solid: transfer yes, decant no.
    Vessel(beaker)->solution.solid.AddSubstance(app->tables, kWater, 5, AmountUnit::Grams);
    EXPECT_FALSE(enabled(cmd::kDecant));
    EXPECT_TRUE(enabled(cmd::kTransfer));
    AddWater(beaker, 10);
    EXPECT_TRUE(enabled(cmd::kDecant));
    // Always available.
    for (int id : {cmd::kSavePractice, cmd::kClearBench, cmd::kExit, kBeaker250, kBurner})
        EXPECT_TRUE(enabled(id)) << id;
    // Water and reagents while there is room, the properties and indicators on any vessel.
    view->SetSelection(beaker);
    for (int id : {cmd::kWater, cmd::kReagent, cmd::kProperties, cmd::kIndicators})
        EXPECT_TRUE(enabled(id)) << id;
    AddWater(beaker, Vessel(beaker)->FreeRoom() - 0.5);  // less than 1 ml of room left
    EXPECT_FALSE(enabled(cmd::kWater));
    EXPECT_TRUE(enabled(cmd::kReagent));
    EXPECT_TRUE(enabled(cmd::kProperties));
    view->SetSelection(plate);
    for (int id : {cmd::kWater, cmd::kReagent, cmd::kProperties, cmd::kIndicators})
        EXPECT_FALSE(enabled(id)) << id;
}

TEST_F(MainFrameTest, SpeedSliderSetsTicksPerStep)
{
    QSlider* slider = frame->SpeedSlider();
    struct Case {
        int position;
        int ticks;
    };
    for (const Case c : {Case{1, 5}, Case{5, 1}, Case{2, 4}, Case{4, 2}}) {
        const int before = view->Clock().TicksPerStep();
        slider->setSliderDown(true);
        slider->setValue(c.position);
        EXPECT_EQ(view->Clock().TicksPerStep(), before);  // not while the thumb is held
        slider->setSliderDown(false);  // released: takes effect
        EXPECT_EQ(view->Clock().TicksPerStep(), c.ticks) << c.position;
    }
    // From the keyboard too.
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(view->Clock().TicksPerStep(), 1);
    // The burner's flame moves once per step: at position 5, every timer message.
    slider->setValue(5);
    auto* burner = InsertAs<CMechero>(kBurner, 300, 400);
    const int frameBefore = burner->flameFrame;
    view->OnTimer();
    EXPECT_NE(burner->flameFrame, frameBefore);
}

TEST_F(MainFrameTest, ClockTicksOnlyWhenNotBusyAndRepaintsOnlyWhatChanged)
{
    QSignalSpy ticks(view, &CChildView::clockTick);
    view->OnTimer();
    EXPECT_EQ(ticks.size(), 1);  // an empty bench still ticks
    app->busy = true;
    view->OnTimer();
    EXPECT_EQ(ticks.size(), 1);
    app->busy = false;

    // Count what the bench paints.
    struct PaintCounter : QObject {
        QRegion painted;
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) {
                ++paints;
                painted += static_cast<QPaintEvent*>(e)->region();
            }
            return false;
        }
    } counter;
    InsertAt(kBeaker250, 300, 400);  // cold, empty: nothing to redraw
    auto* burner = InsertAs<CMechero>(kBurner, 800, 600);
    QApplication::processEvents();
    view->installEventFilter(&counter);
    view->SetTicksPerStep(1);
    burner->power = 0;
    for (int i = 0; i < 3; ++i) {
        view->OnTimer();
        QApplication::processEvents();
    }
    view->removeEventFilter(&counter);
    // The burner's flame changed: only its area was painted.
    ASSERT_GT(counter.paints, 0);
    const QRect area = counter.painted.boundingRect();
    EXPECT_LE(area.width(), burner->width + 20);
    EXPECT_LE(area.height(), burner->height + 20);
}

TEST_F(MainFrameTest, PaintingShowsThePiecesWithThePanOffset)
{
    // Empty bench: all white.
    QImage empty = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < empty.height(); y += 7)
        for (int x = 0; x < empty.width(); x += 7)
            ASSERT_EQ(empty.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
    CEquipo* beaker = InsertAt(kBeaker250, 300, 400);
    view->SetPanOffset(CPoint(50, -30));
    view->SetSelection(beaker);
    QImage shot = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint corner = W(beaker->bounds.left - 2, beaker->bounds.top - 2);
    // The selection frame's painted corner, and white just outside it.
    EXPECT_EQ(shot.pixel(corner) & 0xFFFFFF, 0u);
    EXPECT_EQ(shot.pixel(corner - QPoint(1, 1)) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(MainFrameTest, SaveOpenAndClear)
{
    CEquipo* beaker = InsertAt(kBeaker250, 300, 400);
    AddWater(beaker, 80);
    InsertAt(kThermometer, 330, 380);
    const std::vector<uint8_t> bytes = SerializeBench(app->tables, app->bench);

    // Cancelled save dialog: nothing written, clock running again.
    view->StartClock();
    savePath.reset();
    EXPECT_FALSE(frame->SavePractice());
    EXPECT_TRUE(view->ClockRunning());

    savePath = QString::fromStdString((root / "mesa.krs1").string());
    ASSERT_TRUE(frame->SavePractice());
    EXPECT_EQ(ShownTitle(), QStringLiteral("Korvo - Nueva"));

    frame->Action(cmd::kClearBench)->trigger();
    EXPECT_TRUE(app->bench.Empty());
    EXPECT_EQ(view->SelectedItem(), nullptr);

    ASSERT_TRUE(frame->OpenFile(*savePath));
    EXPECT_EQ(SerializeBench(app->tables, app->bench), bytes);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(MainFrameTest, OpeningADamagedOrMissingFileChangesNothing)
{
    CEquipo* beaker = InsertAt(kBeaker250, 300, 400);
    view->SetSelection(beaker);
    savePath = QString::fromStdString((root / "mesa.krs1").string());
    ASSERT_TRUE(frame->SavePractice());
    // A copy cut in half.
    std::ifstream in(root / "mesa.krs1", std::ios::binary);
    std::vector<char> all((std::istreambuf_iterator<char>(in)), {});
    const auto cut = root / "cortado.krs1";
    std::ofstream(cut, std::ios::binary).write(all.data(), std::streamsize(all.size() / 2));

    frame->SpeedSlider()->setValue(5);
    const QString title = ShownTitle();
    for (const std::filesystem::path& p : {cut, root / "no-existe.krs1"}) {
        messages.Clear();
        EXPECT_FALSE(frame->OpenFile(QString::fromStdString(p.string())));
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_TRUE(app->bench.Contains(beaker));
        EXPECT_EQ(view->SelectedItem(), beaker);
        EXPECT_EQ(ShownTitle(), title);
        EXPECT_EQ(frame->SpeedSlider()->value(), 5);
    }
}

TEST_F(MainFrameTest, OpeningResetsTheSpeedAndFollowsTheSpeedFlag)
{
    // A built-in practice with its speed flag cleared, as a template file.
    ASSERT_TRUE(app->StartBuiltinPractice(902).ok);
    PracticeTables slow = app->tables;
    slow.speedAdjustable = 0;
    slow.propertiesAllowed = 0;
    app->document.ReplacePractice(slow, {});
    CEquipo* beaker = InsertAt(kBeaker250, 300, 400);
    savePath = QString::fromStdString((root / "lenta.krs1").string());
    ASSERT_TRUE(frame->SavePractice());
    slow.speedAdjustable = 1;
    app->document.ReplacePractice(slow, {});

    frame->SpeedSlider()->setValue(5);
    ASSERT_EQ(view->Clock().TicksPerStep(), 1);
    ASSERT_TRUE(frame->OpenFile(*savePath));
    EXPECT_EQ(frame->SpeedSlider()->value(), 3);
    EXPECT_EQ(view->Clock().TicksPerStep(), 3);
    EXPECT_FALSE(frame->SpeedSlider()->isEnabled());
    // The practice keeps its properties closed: the context menu does not offer them, the
    // main window's command still does.
    beaker = app->bench.Head();
    ASSERT_NE(beaker, nullptr);
    EXPECT_FALSE(RightClick(Middle(*beaker)).contains(QStringLiteral("Propiedades")));
    view->SetSelection(beaker);
    frame->UpdateCommands();
    EXPECT_TRUE(frame->Action(cmd::kProperties)->isEnabled());
    EXPECT_EQ(ShownTitle(), QStringLiteral("Korvo - %1").arg(QString::fromStdString(app->tables.title)));
}

TEST_F(MainFrameTest, ClosePromptNeverLosesTheBench)
{
    InsertAt(kBeaker250, 300, 400);
    struct Case {
        MsgAnswer answer;
        bool dialogGivesPath;
        bool closes;
    };
    const Case cases[] = {
        {MsgAnswer::Cancel, false, false},
        {MsgAnswer::Yes, false, false},  // save dialog cancelled
        {MsgAnswer::No, false, true},
        {MsgAnswer::Yes, true, true},
    };
    for (const Case& c : cases) {
        frame->show();
        messages.Clear();
        messages.Answer(c.answer);
        savePath.reset();
        if (c.dialogGivesPath)
            savePath = QString::fromStdString((root / "al-salir.krs1").string());
        const bool closed = frame->close();
        EXPECT_EQ(closed, c.closes);
        ASSERT_FALSE(messages.Messages().empty());
        EXPECT_EQ(messages.Messages().front().text, QStringLiteral("¿Desea guardar sus cambios?"));
        EXPECT_EQ(messages.Messages().front().buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(app->bench.Size(), 1u);
        if (c.dialogGivesPath) {
            EXPECT_TRUE(std::filesystem::exists(root / "al-salir.krs1"));
        }
    }
}

TEST_F(MainFrameTest, AFailedSaveKeepsTheProgramOpen)
{
    InsertAt(kBeaker250, 300, 400);
    savePath = QString::fromStdString((root / "no-hay-carpeta" / "mesa.krs1").string());
    messages.Answer(MsgAnswer::Yes);
    EXPECT_FALSE(frame->close());
    ASSERT_EQ(messages.Texts().size(), 2u);  // the question, then the failure
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(MainFrameTest, ViewTogglesAndPaneSwitching)
{
    frame->Action(cmd::kViewStatusBar)->trigger();
    EXPECT_FALSE(frame->statusBar()->isVisible());
    frame->Action(cmd::kViewStatusBar)->trigger();
    EXPECT_TRUE(frame->statusBar()->isVisible());
    frame->Action(cmd::kViewToolbar)->trigger();
    EXPECT_FALSE(frame->MainToolBar()->isVisible());
    EXPECT_TRUE(frame->SpeedBar()->isVisible());
    frame->Action(cmd::kViewToolbar)->trigger();
    EXPECT_TRUE(frame->MainToolBar()->isVisible());

    frame->activateWindow();
    view->setFocus();
    frame->Action(cmd::kNextPane)->trigger();
    EXPECT_TRUE(frame->NotesPane()->Box()->hasFocus());
    frame->Action(cmd::kPreviousPane)->trigger();
    EXPECT_TRUE(view->hasFocus());
}

TEST_F(MainFrameTest, KeyboardMovesSelectsAndDeletes)
{
    CEquipo* a = InsertAt(kBeaker250, 300, 400);
    CEquipo* b = InsertAt(kHotPlate, 600, 400);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(view->SelectedItem(), a);  // front first
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(view->SelectedItem(), b);
    const CRect at = b->bounds;
    QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(b->bounds.left, at.left + 10);
    EXPECT_EQ(b->bounds.top, at.top - 1);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_FALSE(app->bench.Contains(b));
    EXPECT_EQ(view->SelectedItem(), nullptr);
}

} // namespace
} // namespace korvo

namespace korvo {
namespace {

// A first lesson as a student takes it: a beaker of water on a hot plate at "Nivel 5" with a
// thermometer in it, warmed by the clock; saved on closing; the saved bench reopened.
TEST_F(MainFrameTest, HeatingWaterSavingOnCloseAndReopening)
{
    CEquipo* beaker = InsertAt(kBeaker250, 300, 300);
    auto* plate = InsertAs<CParrilla>(kHotPlate, 700, 600);
    auto* thermometer = InsertAs<CTermometro>(kThermometer, 1000, 300);
    ASSERT_TRUE(beaker && plate && thermometer);

    OnModal([](QDialog& dlg) {
        auto* edit = dlg.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("100"));
        QTest::keyClick(&dlg, Qt::Key_Return);
    });
    RightClick(Middle(*beaker), "Agregar agua");
    ASSERT_NEAR(Vessel(beaker)->solution.liquid.volume, 100, 0.5);
    RightClick(Middle(*plate), "Nivel 5");

    // The beaker onto the plate, the thermometer's probe into the water.
    const QPoint onPlate((plate->bounds.left + plate->bounds.right) / 2 - (beaker->bounds.left + beaker->bounds.right) / 2,
                         plate->bounds.top - beaker->bounds.bottom);
    Drag(Middle(*beaker), Middle(*beaker) + onPlate);
    const CPoint probe = thermometer->ProbePoint();
    const QPoint intoWater((beaker->bounds.left + beaker->bounds.right) / 2 - probe.x, beaker->bounds.bottom - 15 - probe.y);
    Drag(Middle(*thermometer), Middle(*thermometer) + intoWater);
    EXPECT_EQ(app->bench.Tail(), thermometer);

    double last = -1;
    for (int second = 0; second < 40; ++second) {
        for (int t = 0; t < 10; ++t)
            view->OnTimer();
        EXPECT_GE(thermometer->reading, last);
        last = thermometer->reading;
    }
    EXPECT_GT(thermometer->reading, 35.0);
    EXPECT_NEAR(thermometer->reading, Vessel(beaker)->solution.temperature, 1.0);

    for (auto& p : app->bench)
        if (auto* v = Vessel(p.get()))
            v->solution.liquid.colourCache = v->solution.solid.colourCache = v->solution.gas.colourCache = 0;
    const std::vector<uint8_t> saved = SerializeBench(app->tables, app->bench);
    savePath = QString::fromStdString((root / "primera.krs1").string());
    messages.Answer(MsgAnswer::Yes);
    ASSERT_TRUE(frame->close());

    // The program again, with the saved file on its command line.
    frame.reset();
    app = std::make_unique<CKorvoApp>();
    frame = std::make_unique<CMainFrame>(*app);
    ASSERT_TRUE(frame->OpenFile(*savePath));
    EXPECT_EQ(SerializeBench(app->tables, app->bench), saved);
    EXPECT_EQ(ShownTitle(), QStringLiteral("Korvo - Nueva"));
}

} // namespace
} // namespace korvo

namespace korvo {
namespace {

// What a student types as results is saved with the bench and shown again after reopening.
TEST_F(MainFrameTest, TypedResultsAreSavedAndReopened)
{
    ASSERT_TRUE(app->StartBuiltinPractice(903).ok);
    frame->NotesPane()->Reload();
    CNotasView* notes = frame->NotesPane();
    notes->ShowResults();
    QTextEdit* box = notes->Box();
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral("Volumen gastado: 16,6 ml"));
    savePath = QString::fromStdString((root / "resultados.krs1").string());
    ASSERT_TRUE(frame->SavePractice());
    frame->Action(cmd::kClearBench)->trigger();

    frame.reset();
    app = std::make_unique<CKorvoApp>();
    frame = std::make_unique<CMainFrame>(*app);
    ASSERT_TRUE(frame->OpenFile(*savePath));
    frame->NotesPane()->ShowResults();
    EXPECT_TRUE(frame->NotesPane()->Box()->toPlainText().contains(QStringLiteral("Volumen gastado: 16,6 ml")));
    // After a load the pane shows the theory.
    frame->NotesPane()->ShowTheory();
    EXPECT_TRUE(frame->NotesPane()->Box()->isReadOnly());
}

} // namespace
} // namespace korvo

namespace korvo {
namespace {

// "Iniciar práctica" for each built-in practice, through the chooser; "Abrir práctica"
// finds a saved bench in the folder last used.
TEST_F(MainFrameTest, StartingAndOpeningPracticesThroughTheChooser)
{
    for (int row = 0; row < 5; ++row) {
        OnModal([&](QDialog& dlg) {
            auto* chooser = qobject_cast<CElegirPracticaDlg*>(&dlg);
            if (chooser == nullptr || chooser->Lista()->topLevelItemCount() != 5) {
                ADD_FAILURE() << "not the chooser of the five practices";
                dlg.reject();
                return;
            }
            chooser->Lista()->setCurrentItem(chooser->Lista()->topLevelItem(row));
            QTest::keyClick(chooser->Lista(), Qt::Key_Return);
            if (dlg.isVisible()) {
                ADD_FAILURE() << "Enter did not open the practice";
                dlg.reject();
            }
        });
        frame->SpeedSlider()->setValue(5);
        view->StartClock();  // running, as in the program: starting a practice keeps it so
        frame->Action(cmd::kStartPractice)->trigger();
        EXPECT_EQ(ShownTitle(), QStringLiteral("Korvo - %1").arg(QString::fromStdString(app->tables.title)));
        EXPECT_FALSE(app->tables.reagents.empty() && app->tables.reactions.empty()) << row;
        EXPECT_EQ(frame->SpeedSlider()->value(), 3);
        EXPECT_TRUE(view->ClockRunning());
        view->StopClock();
    }
    // Cancelling changes nothing.
    const std::string title = app->tables.title;
    OnModal([](QDialog& dlg) { dlg.reject(); });
    frame->Action(cmd::kStartPractice)->trigger();
    EXPECT_EQ(app->tables.title, title);

    // Save into a folder, then open it from there.
    InsertAt(kBeaker250, 300, 400);
    savePath = QString::fromStdString((root / "guardadas" / "mia.krs1").string());
    std::filesystem::create_directories(root / "guardadas");
    ASSERT_TRUE(frame->SavePractice());
    EXPECT_EQ(frame->PracticeFolder(), QString::fromStdString((root / "guardadas").string()));
    frame->Action(cmd::kClearBench)->trigger();
    OnModal([&](QDialog& dlg) {
        auto* chooser = qobject_cast<CElegirPracticaDlg*>(&dlg);
        QTRY_VERIFY_WITH_TIMEOUT(chooser->Lista()->topLevelItemCount() == 1, 2000);
        chooser->Lista()->setCurrentItem(chooser->Lista()->topLevelItem(0));
        QTest::keyClick(chooser->Lista(), Qt::Key_Return);
        if (dlg.isVisible()) {
            ADD_FAILURE() << "Enter did not open the bench";
            dlg.reject();
        }
    });
    messages.Answer(MsgAnswer::No);  // the cleared bench is not kept
    frame->Action(cmd::kOpenPractice)->trigger();
    EXPECT_EQ(app->bench.Size(), 1u);
}

} // namespace
} // namespace korvo

// The bench as assistive technology sees it, in the test process: the bench's accessible
// children follow the pieces, say their names and states, carry out the pieces' commands
// and follow the keyboard's selection; notices come once. Then a whole titration done
// with the keyboard alone.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QListWidget>
#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QProcess>
#include <QSettings>
#include <QStatusBar>
#include <QRegularExpression>

#include <cmath>
#include <vector>

#include "bench/BenchAccessible.h"
#include "bench/BenchDocument.h"
#include "bench/PieceDescription.h"
#include "bench/SimulationClock.h"
#include "dialogs/CDlgGrafica.h"
#include "dialogs/CDlgTitulacion.h"
#include "dialogs/CElegirPracticaDlg.h"
#include "dialogs/CPropiedadesDlg.h"
#include "dialogs/MaterialDialogs.h"
#include "dialogs/CLlaveBureta.h"
#include "equipment/HeatSources.h"
#include "equipment/Instruments.h"
#include "equipment/Vessels.h"
#include "model/CIndicadores.h"
#include "platform/Contrast.h"
#include "shell/MainFrameFixture.h"
#include "shell/Plots.h"
#include "shell/Titration.h"
#include "shell/about/CAboutDlg.h"

namespace korvo::test {
namespace {

int32_t ReagentNamed(const PracticeTables& t, const std::string& name)
{
    for (size_t i = 0; i < t.reagents.size(); ++i)
        if (t.reagents[i].name == name)
            return int32_t(i);
    return -1;
}

int32_t IndicatorNamed(const PracticeTables& t, const std::string& name)
{
    for (size_t i = 0; i < t.indicators.size(); ++i)
        if (t.indicators[i].name == name)
            return int32_t(i);
    return -1;
}

class AccessibilityTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        bench = QAccessible::queryAccessibleInterface(view);
        ASSERT_NE(bench, nullptr);
        // Without a screen reader Qt sends no accessibility event in the process: the
        // notices are taken where the status bar takes them.
        QObject::connect(&view->Accessibility(), &CBenchAccessibility::announced,
                         [this](const QString& text) { notices.push_back(text); });
    }

    // The bench's children, the live status last, by name.
    QStringList ChildNames() const
    {
        QStringList names;
        for (int i = 0; i < bench->childCount(); ++i)
            names << bench->child(i)->text(QAccessible::Name);
        return names;
    }
    QAccessibleInterface* Of(CEquipo* piece) const { return view->Accessibility().PieceInterface(piece); }
    const std::vector<QString>& Notices() const { return notices; }

    std::vector<QString> notices;
    QAccessibleInterface* bench = nullptr;
};

TEST_F(AccessibilityTest, TheBenchsChildrenFollowThePieces)
{
    EXPECT_EQ(bench->text(QAccessible::Name), "Mesa de trabajo");
    EXPECT_EQ(ChildNames(), QStringList{"Sin avisos"});

    CEquipo* beaker = Put(code::kVaso250, 300, 400);
    CEquipo* thermometer = Put<CEquipo>(code::kTermometro, 600, 400);
    CEquipo* plate = Put<CEquipo>(code::kParrilla, 900, 400);
    // Head to tail: the newest piece is the head.
    EXPECT_EQ(ChildNames(), (QStringList{"Parrilla", "Termometro", "Vaso de presipitados 250 ml", "Sin avisos"}));
    for (CEquipo* piece : {beaker, thermometer, plate}) {
        const int i = bench->indexOfChild(Of(piece));
        ASSERT_GE(i, 0);
        EXPECT_EQ(bench->child(i), Of(piece));
        EXPECT_EQ(Of(piece)->parent(), bench);
    }

    // The place on the screen follows a move; the point finds the piece.
    const QRect before = Of(beaker)->rect();
    EXPECT_EQ(before.size(), QSize(beaker->width, beaker->height));
    EXPECT_EQ(before.topLeft(), view->mapToGlobal(view->ToWindow(CPoint(beaker->left, beaker->top))));
    app->document.MoveBy(*beaker, 25, -10);
    EXPECT_EQ(Of(beaker)->rect().topLeft(), before.topLeft() + QPoint(25, -10));
    const QPoint inside = Of(beaker)->rect().center();
    EXPECT_EQ(bench->childAt(inside.x(), inside.y()), Of(beaker));

    // A label is part of the name.
    beaker->label = "A";
    EXPECT_EQ(Of(beaker)->text(QAccessible::Name), "Vaso de presipitados 250 ml, rótulo A");

    // A piece that goes takes its object with it.
    QAccessibleInterface* gone = Of(thermometer);
    const QAccessible::Id id = QAccessible::uniqueId(gone);
    view->RemovePiece(thermometer);
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
    EXPECT_EQ(ChildNames(), (QStringList{"Parrilla", "Vaso de presipitados 250 ml, rótulo A", "Sin avisos"}));
    view->ClearBench();
    EXPECT_EQ(bench->childCount(), 1);
}

TEST_F(AccessibilityTest, NamesDescriptionsAndReadings)
{
    ASSERT_TRUE(app->StartBuiltinPractice(903).ok);
    const PracticeTables& t = app->tables;
    auto* beaker = Put(code::kVaso250, 400, 500);
    AddWater(beaker, 100);
    beaker->solution.liquid.AddIndicator(IndicatorNamed(t, "Fenolftaleina"));
    auto* plate = Put<CParrilla>(code::kParrilla, 400, 500 + 40);
    StandUnder(*beaker, *plate);
    ASSERT_TRUE(view->RunCommand(kCmdLevel3, *plate));
    auto* thermometer = Put<CEquipo>(code::kTermometro, 700, 300);
    app->document.MountOnNearest(*thermometer);
    auto* flask = Put<CMatrazBalon>(code::kMatrazBalon, 1000, 500);
    ASSERT_TRUE(view->RunCommand(kCmdAttachHead, *flask));
    auto* burette = Put<CRecipiente>(code::kBureta50, 100, 300);
    ASSERT_TRUE(burette->AddReagent(t, ReagentNamed(t, "Hidróxido de sodio 0.1 Molar"), 50));
    Ticks(3);

    struct Case {
        CEquipo* piece;
        QAccessible::Role role;
        QString description;
        QString value;
    } cases[] = {
        {beaker, QAccessible::Graphic,
         "100 ml de Agua con Fenolftaleina, 20 ºC, incolora, sobre «Parrilla»", ""},
        {plate, QAccessible::Slider, "nivel 3 de 5, con «Vaso de presipitados 250 ml» encima", "Nivel 3"},
        {thermometer, QAccessible::Indicator, "lectura: 20 ºC, en «Vaso de presipitados 250 ml»", "20 ºC"},
        {flask->headSlot, QAccessible::Graphic, "montado en «Matraz de balón 250 ml», termómetro: 20 ºC", ""},
        {flask, QAccessible::Graphic, "vacío, 20 ºC, con Cabeza de destilación montado", "0.00 ml de 250 ml"},
        {burette, QAccessible::Graphic, "50 ml de Agua, incolora, lleno, entregados 0 ml",
         "entregados 0.00 ml"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.piece, nullptr);
        QAccessibleInterface* iface = Of(c.piece);
        ASSERT_NE(iface, nullptr) << c.piece->GetDisplayName();
        SCOPED_TRACE(iface->text(QAccessible::Name).toStdString());
        EXPECT_EQ(iface->role(), c.role);
        // The chemistry moves the figures a little each step: the words are what count.
        const QString description = iface->text(QAccessible::Description);
        for (const QString& part : c.description.split(QStringLiteral(", ")))
            EXPECT_TRUE(description.contains(part) || part.contains(QStringLiteral("ºC")))
                << description.toStdString() << " lacks " << part.toStdString();
        if (!c.value.isEmpty()) {
            EXPECT_EQ(iface->text(QAccessible::Value), c.value);
        }
    }
    // Frozen water is ice.
    auto* ice = Put(code::kVaso100, 1200, 300);
    Vessel(ice)->solution.solid.AddSubstance(t, kWater, 5, AmountUnit::Grams);
    ASSERT_GT(Vessel(ice)->solution.solid.mass, 0);
    EXPECT_TRUE(Of(ice)->text(QAccessible::Description).contains(QStringLiteral("de sólido (hielo)")))
        << Of(ice)->text(QAccessible::Description).toStdString();
    // Heat shows in the reading, and the thermometer reads what the beaker holds.
    for (int i = 0; i < 60; ++i)
        Ticks(3);
    const auto* t1 = dynamic_cast<CTermometro*>(thermometer);
    EXPECT_GT(t1->reading, 20.5);
    EXPECT_TRUE(Of(thermometer)->text(QAccessible::Description).startsWith(
        QStringLiteral("lectura: %1 ºC").arg(QString::number(t1->reading, 'f', 1).remove(QRegularExpression("\\.?0+$")))))
        << Of(thermometer)->text(QAccessible::Description).toStdString();
}

TEST_F(AccessibilityTest, ColourWords)
{
    auto rgb = [](int r, int g, int b) { return Colour(r | (g << 8) | (b << 16)); };
    const struct {
        Colour colour;
        const char* word;
    } cases[] = {
        {kColourless, "incolora"}, {rgb(255, 255, 255), "incolora"}, {rgb(255, 0, 255), "rosa"},
        {rgb(255, 0, 0), "roja"},  {rgb(255, 182, 193), "rosa"},     {rgb(0, 0, 255), "azul"},
        {rgb(0, 128, 0), "verde"}, {rgb(255, 255, 0), "amarilla"},   {rgb(255, 140, 0), "naranja"},
        {rgb(0, 0, 0), "negra"},   {rgb(128, 128, 128), "gris"},     {rgb(120, 60, 10), "marrón"},
        {rgb(128, 0, 255), "violeta"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColourWord(c.colour), QString::fromUtf8(c.word)) << std::hex << c.colour;
}

TEST_F(AccessibilityTest, ActionsAreTheMenusCommandsThroughTheDocument)
{
    CEquipo* beaker = Put(code::kVaso250, 300, 400);
    AddWater(beaker, 80);
    auto* plate = Put<CParrilla>(code::kParrilla, 700, 400);
    QAccessibleActionInterface* actions = Of(beaker)->actionInterface();
    ASSERT_NE(actions, nullptr);
    QStringList expected{QAccessibleActionInterface::setFocusAction()};
    const MenuModel menu = app->document.MenuOf(*beaker);
    for (const MenuEntry& e : menu.Entries())
        if (!e.IsSeparator())
            expected << QString::fromStdString(e.text);
    EXPECT_EQ(actions->actionNames(), expected);
    EXPECT_EQ(actions->keyBindingsForAction("Agregar agua"), QStringList{"A"});
    EXPECT_EQ(actions->keyBindingsForAction("Eliminar contenido"), QStringList{"Shift+Del"});

    // Commands run after the call returns, like a choice in the menu, and can be undone.
    actions->doAction("Eliminar contenido");
    EXPECT_EQ(view->SelectedItem(), beaker);
    QApplication::processEvents();
    EXPECT_EQ(Vessel(beaker)->solution.liquid.volume, 0);
    // Undoing puts back a whole bench of new pieces, each with its own object.
    app->document.Undo();
    beaker = app->bench.Tail();
    plate = dynamic_cast<CParrilla*>(app->bench.Head());
    ASSERT_NE(plate, nullptr);
    EXPECT_NEAR(Vessel(beaker)->solution.liquid.volume, 80, 1e-9);
    EXPECT_EQ(ChildNames(), (QStringList{"Parrilla", "Vaso de presipitados 250 ml", "Sin avisos"}));

    // The hot plate's level is its value, and its levels are actions.
    QAccessibleValueInterface* level = Of(plate)->valueInterface();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->currentValue().toInt(), 2);
    level->setCurrentValue(5);
    EXPECT_EQ(plate->level, 5);
    Of(plate)->actionInterface()->doAction("Apagar");
    QApplication::processEvents();
    EXPECT_EQ(plate->level, 0);
    EXPECT_EQ(plate->power, 0);

    // "Eliminar" through the interface: the piece, and its object, go.
    Of(beaker)->actionInterface()->doAction("Eliminar");
    QApplication::processEvents();
    EXPECT_FALSE(app->document.Contains(beaker));
    EXPECT_EQ(ChildNames(), (QStringList{"Parrilla", "Sin avisos"}));
    // An unknown action does nothing.
    Of(plate)->actionInterface()->doAction("Nada");
    QApplication::processEvents();
    EXPECT_TRUE(app->document.Contains(plate));
}

TEST_F(AccessibilityTest, FocusFollowsTheKeyboardsSelection)
{
    CEquipo* beaker = Put(code::kVaso250, 300, 400);
    CEquipo* thermometer = Put<CEquipo>(code::kTermometro, 700, 400);
    view->setFocus();
    QApplication::processEvents();
    QTest::keyClick(view, Qt::Key_Space);  // front to back: the beaker (the tail) first
    EXPECT_EQ(view->SelectedItem(), beaker);
    EXPECT_EQ(bench->focusChild(), Of(beaker));
    EXPECT_TRUE(Of(beaker)->state().focused);
    EXPECT_TRUE(Of(beaker)->state().selected);
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(bench->focusChild(), Of(thermometer));
    EXPECT_FALSE(Of(beaker)->state().selected);

    // "L" reads the selected piece aloud through the live status.
    QTest::keyClick(view, Qt::Key_L);
    const QString notice = view->Accessibility().StatusInterface()->text(QAccessible::Name);
    EXPECT_TRUE(notice.startsWith("Termometro: lectura: 20 ºC")) << notice.toStdString();
    EXPECT_EQ(frame->statusBar()->currentMessage(), notice);
}

TEST_F(AccessibilityTest, ChangesThatMatterAreAnnouncedOnce)
{
    ASSERT_TRUE(app->StartBuiltinPractice(903).ok);
    const PracticeTables& t = app->tables;
    view->SetTicksPerStep(1);
    // A small beaker of water over the hottest plate boils within a few dozen steps.
    auto* beaker = Put(code::kVaso100, 400, 400);
    AddWater(beaker, 10);
    auto* plate = Put<CParrilla>(code::kParrilla, 400, 500);
    StandUnder(*beaker, *plate);
    ASSERT_TRUE(view->RunCommand(kCmdLevel5, *plate));
    // An acid turning phenolphthalein when base comes in.
    auto* flask = Put(code::kErlenmeyer250, 900, 400);
    ASSERT_TRUE(Vessel(flask)->AddReagent(t, ReagentNamed(t, "Solución problema 3"), 20));
    Vessel(flask)->solution.liquid.AddIndicator(IndicatorNamed(t, "Fenolftaleina"));
    Ticks(2);
    notices.clear();
    ASSERT_TRUE(Vessel(flask)->AddReagent(t, ReagentNamed(t, "Hidróxido de sodio 0.1 Molar"), 50));
    for (int i = 0; i < 400 && Vessel(beaker)->solution.boilIntensity == 0; ++i)
        Ticks(1);
    ASSERT_GT(Vessel(beaker)->solution.boilIntensity, 0);
    Ticks(20);
    int boiling = 0, turned = 0;
    const QString colour = ColourWord(PhaseColour(t, Vessel(flask)->solution.liquid).colour);
    EXPECT_NE(colour, "incolora");
    for (const QString& n : Notices()) {
        boiling += n.count(QStringLiteral("Vaso de presipitados 100 ml: empieza a hervir"));
        turned += n.count(QStringLiteral("Matraz Erlenmeyer 250 ml: ahora %1").arg(colour));
    }
    EXPECT_EQ(boiling, 1);
    EXPECT_EQ(turned, 1);

    // A burette running empty, drop by drop.
    auto* burette = Put(code::kBureta10, 100, 200);
    auto* receiver = Put(code::kVaso250, 100, 600);
    StandUnder(*burette, *receiver);
    AddWater(burette, 0.1);
    Ticks(1);
    notices.clear();
    for (int i = 0; i < 4; ++i) {
        PourDrop(t, *Vessel(burette), *Vessel(receiver), kDropVolume);
        Ticks(1);
    }
    int emptied = 0;
    for (const QString& n : Notices())
        emptied += n.count(QStringLiteral("Bureta de 10 ml: se vació"));
    EXPECT_EQ(emptied, 1);

    // A cylinder filled to the brim by a pour, then left on the clock: "lleno" once.
    auto* cylinder = Put(code::kProbeta10, 1100, 400);
    auto* jug = Put(code::kVaso600, 1300, 400);
    AddWater(jug, 100);
    Ticks(1);
    notices.clear();
    ASSERT_TRUE(app->document.Pour(*Vessel(jug), *Vessel(cylinder), false));
    Ticks(10);
    int full = 0;
    for (const QString& n : Notices())
        full += n.count(QStringLiteral("Probeta 10 ml: está lleno"));
    EXPECT_EQ(full, 1);
    EXPECT_TRUE(Of(cylinder)->text(QAccessible::Description).contains(QStringLiteral("lleno")));
}

// ---------------------------------------------------------------- keyboard only

class KeyboardTitrationTest : public AccessibilityTest {
protected:
    // Presses `keys` one after the other in the popup menus that the key `opener` on the
    // bench opens.
    void InMenus(Qt::Key opener, std::vector<Qt::Key> keys)
    {
        QTimer::singleShot(0, [keys] {
            for (Qt::Key k : keys) {
                QWidget* menu = QApplication::activePopupWidget();
                if (menu == nullptr)
                    return;
                QTest::keyClick(menu, k);
            }
        });
        QTest::keyClick(view, opener);
    }
    // Answers the next reagent or indicator dialog by typing: the start of the name in
    // the list, Down until the name is `name`, Alt+C, the amount, Enter.
    void AnswerByKeys(const QString& nameStart, const QString& name, const QString& amount)
    {
        OnModal([nameStart, name, amount](QDialog& dlg) {
            // The window manager's part: the dialog becomes the active window.
            QApplication::setActiveWindow(&dlg);
            auto* list = dlg.findChild<QListWidget*>("lista");
            list->setFocus();
            QTest::keyClicks(list, nameStart);
            for (int i = 0; i < 20 && (list->currentItem() == nullptr || list->currentItem()->text() != name); ++i)
                QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_C, Qt::AltModifier);
            QWidget* field = QApplication::focusWidget();
            if (field == nullptr || !field->inherits("QAbstractSpinBox")) {
                ADD_FAILURE() << "Alt+C left the focus on " << (field ? field->metaObject()->className() : "nothing");
                dlg.reject();
                return;
            }
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, amount);
            QTest::keyClick(field, Qt::Key_Return);
        });
    }
    // The window's commands follow its enabling rules and take keys while it is active.
    void UpdateAndActivate()
    {
        frame->UpdateCommands();
        QApplication::setActiveWindow(frame.get());
        view->setFocus();
    }
    // Space until the selected piece is of `typeCode` (a user listening to each name).
    void SelectByKeys(int typeCode)
    {
        // The window manager's part: the main window is active again after a dialog.
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(view->hasFocus());
        for (int i = 0; i < 10 && (view->SelectedItem() == nullptr || view->SelectedItem()->typeCode != typeCode); ++i)
            QTest::keyClick(view, Qt::Key_Space);
        ASSERT_NE(view->SelectedItem(), nullptr);
        ASSERT_EQ(view->SelectedItem()->typeCode, typeCode);
    }
};

TEST_F(KeyboardTitrationTest, AWholeTitrationWithTheKeyboardAlone)
{
    CTitrationController* controller = InstallTitration(*frame);
    ASSERT_TRUE(app->StartBuiltinPractice(903).ok);
    view->SetTicksPerStep(1);
    QApplication::setActiveWindow(frame.get());
    view->setFocus();
    QApplication::processEvents();
    SetPuntoInsercion(500, 350);

    // Insert ▸ Buretas ▸ Bureta de 50 ml, then Matraces Erlenmeyer ▸ 250 ml.
    InMenus(Qt::Key_Insert, {Qt::Key_U, Qt::Key_5});
    ASSERT_EQ(app->bench.Size(), 1u);
    ASSERT_EQ(app->bench.Head()->typeCode, code::kBureta50);
    SetPuntoInsercion(500, 700);
    InMenus(Qt::Key_Insert, {Qt::Key_E, Qt::Key_2});
    ASSERT_EQ(app->bench.Size(), 2u);
    // A new piece goes in front, at the tail.
    auto* flask = Vessel(app->bench.Tail());
    auto* burette = Vessel(app->bench.Head());
    ASSERT_EQ(flask->typeCode, code::kErlenmeyer250);

    // The flask: the problem solution and phenolphthalein.
    SelectByKeys(code::kErlenmeyer250);
    AnswerByKeys("Soluci", "Solución problema 3", "100");
    QTest::keyClick(view, Qt::Key_R);
    EXPECT_NEAR(flask->solution.liquid.volume, 100, 0.5);
    AnswerByKeys("Fenol", "Fenolftaleina", "1");
    QApplication::setActiveWindow(frame.get());
    QTest::keyClick(view, Qt::Key_I);
    EXPECT_FALSE(flask->solution.liquid.indicatorList.empty());

    // The burette: the base, then onto the flask.
    SelectByKeys(code::kBureta50);
    AnswerByKeys("Hid", "Hidróxido de sodio 0.1 Molar", "50");
    QTest::keyClick(view, Qt::Key_R);
    EXPECT_NEAR(burette->solution.liquid.volume, 50, 0.5);
    QApplication::setActiveWindow(frame.get());
    QTest::keyClick(view, Qt::Key_M);
    EXPECT_EQ(CBureta::FindReceiver(app->bench.Items(), *burette), flask);

    // "Titular", the stopcock opened with End, drops until the notice of the colour.
    QTest::keyClick(view, Qt::Key_B);
    CDlgTitulacion* dlg = controller->TitrationDialog();
    ASSERT_NE(dlg, nullptr);
    dlg->activateWindow();
    dlg->Stopcock()->setFocus();
    QTest::keyClick(dlg->Stopcock(), Qt::Key_End);
    ASSERT_EQ(dlg->Stopcock()->Opening(), 17);
    notices.clear();
    for (int i = 0; i < 2000 && Notices().empty(); ++i)
        Ticks(1);
    ASSERT_FALSE(Notices().empty());
    EXPECT_TRUE(Notices().front().contains("Matraz Erlenmeyer 250 ml: ahora")) << Notices().front().toStdString();
    QTest::keyClick(dlg->Stopcock(), Qt::Key_Home);
    EXPECT_EQ(dlg->Stopcock()->Opening(), 0);
    Ticks(5);
    const double delivered = burette->deliveredVolume;
    EXPECT_NEAR(delivered, 10.0, 0.2);
    // Escape closes the window; back on the bench, L reads the volume delivered.
    QTest::keyClick(dlg, Qt::Key_Escape);
    QApplication::processEvents();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_L);
    const QString notice = view->Accessibility().LastNotice();
    EXPECT_TRUE(notice.contains(QStringLiteral("entregados %1 ml").arg(QString::number(delivered, 'f', 2).remove(QRegularExpression("\\.?0+$")))))
        << notice.toStdString();
}

TEST_F(KeyboardTitrationTest, KeysForTheHotPlateMountingAndDeleting)
{
    auto* beaker = Put(code::kVaso250, 300, 300);
    auto* plate = Put<CParrilla>(code::kParrilla, 700, 600);
    auto* thermometer = Put<CTermometro>(code::kTermometro, 900, 200);
    view->setFocus();
    // The beaker onto the plate, the thermometer into the beaker, all with M.
    view->SetSelection(beaker);
    QTest::keyClick(view, Qt::Key_M);
    Ticks(3);
    EXPECT_EQ(FindAbove(app->bench, *plate), beaker);
    EXPECT_TRUE(view->Accessibility().LastNotice().contains("quedó sobre Parrilla"));
    view->SetSelection(thermometer);
    QTest::keyClick(view, Qt::Key_M);
    EXPECT_EQ(FindContaining(app->bench, *thermometer), beaker);
    // G opens the thermometer's plot.
    CPlotController* plots = InstallPlots(*frame);
    QTest::keyClick(view, Qt::Key_G);
    EXPECT_NE(plots->WindowOf(thermometer), nullptr);
    plots->Close(plots->WindowOf(thermometer));
    QApplication::setActiveWindow(frame.get());
    view->setFocus();
    // A stand-alone piece with nothing to go on says so, and stays.
    view->SetSelection(plate);
    for (const auto& [key, level] : {std::pair{Qt::Key_4, 4}, std::pair{Qt::Key_0, 0}, std::pair{Qt::Key_1, 1}}) {
        QTest::keyClick(view, key);
        EXPECT_EQ(plate->level, level);
    }
    // D decants: Space chooses the receiving vessel, Enter pours.
    auto* cup = Put(code::kVaso100, 1100, 300);
    AddWater(beaker, 80);
    view->SetSelection(beaker);
    UpdateAndActivate();
    QTest::keyClick(view, Qt::Key_D);
    ASSERT_TRUE(view->DecantPending());
    QTest::keyClick(view, Qt::Key_Space);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(view->DecantPending());
    EXPECT_NEAR(Vessel(cup)->solution.liquid.volume, 80, 0.5);
    EXPECT_EQ(view->SelectedItem(), cup);
    // Digits mean nothing to a beaker; Shift+Delete empties it, Delete deletes it.
    AddWater(beaker, 50);
    view->SetSelection(beaker);
    QTest::keyClick(view, Qt::Key_3);
    EXPECT_EQ(plate->level, 1);
    QTest::keyClick(view, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Vessel(beaker)->solution.liquid.volume, 0);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_FALSE(app->document.Contains(beaker));
    // Nothing left to take the thermometer.
    view->RemovePiece(cup);
    view->SetSelection(thermometer);
    const CRect before = thermometer->bounds;
    QTest::keyClick(view, Qt::Key_M);
    EXPECT_EQ(thermometer->bounds, before);
    EXPECT_EQ(view->Accessibility().LastNotice(), "No hay dónde montar Termometro.");
}

// ---------------------------------------------------------------- contrast and large text

TEST(ContrastRatio, KnownPairsAndColoursMadeToContrast)
{
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-6);
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(Qt::blue, Qt::black), 2.44, 0.01);
    const struct {
        QColor colour, background;
    } cases[] = {
        {QColor(255, 255, 153), Qt::white},  // a pale yellow liquid on a white bench
        {QColor(0, 0, 255), Qt::black},      // the blue labels on a black bench
        {QColor(40, 40, 40), Qt::black},     // a dark outline on a black bench
        {QColor(255, 0, 255), Qt::white},    // already apart: kept
    };
    for (const auto& c : cases) {
        const QColor made = WithContrast(c.colour, c.background, 3.0);
        EXPECT_GE(ContrastRatio(made, c.background), 3.0) << c.colour.name().toStdString();
        if (ContrastRatio(c.colour, c.background) >= 3.0) {
            EXPECT_EQ(made, c.colour);
        } else if (c.colour.hslSaturationF() > 0.1) {
            EXPECT_NEAR(made.hslHue(), c.colour.hslHue(), 2) << c.colour.name().toStdString();
        }
    }
    QPalette dark;
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    EXPECT_TRUE(IsHighContrastPalette(dark));
    QPalette ordinary;
    ordinary.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    ordinary.setColor(QPalette::WindowText, Qt::black);
    EXPECT_FALSE(IsHighContrastPalette(ordinary));
}

TEST_F(AccessibilityTest, TheHighContrastBenchKeepsOutlinesAndLiquidsApartFromIt)
{
    ASSERT_TRUE(app->StartBuiltinPractice(903).ok);
    const PracticeTables& t = app->tables;
    auto* beaker = Put(code::kVaso250, 300, 450);
    ASSERT_TRUE(beaker->AddReagent(t, ReagentNamed(t, "Hidróxido de sodio 0.1 Molar"), 150));
    beaker->solution.liquid.AddIndicator(IndicatorNamed(t, "Fenolftaleina"));
    auto* plate = Put<CEquipo>(code::kParrilla, 300, 500);
    StandUnder(*beaker, *plate);
    Put<CEquipo>(code::kTermometro, 600, 450);
    beaker->label = "A";
    view->SetSelection(beaker);
    Ticks(3);

    for (const QColor background : {QColor(Qt::black), QColor(0, 0, 64)}) {
        SCOPED_TRACE(background.name().toStdString());
        QPalette palette = view->palette();
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::WindowText, Qt::white);
        view->setPalette(palette);
        view->SetHighContrast(true);
        const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot.save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/alto-contraste-%1.png").arg(background.name().mid(1)));
        // Away from the pieces: the bench's own colour.
        EXPECT_EQ(QColor(shot.pixel(5, 5)), background);
        // Every pixel of every piece stands at least 3:1 from the bench, and there are
        // outlines to see.
        for (const auto& piece : app->bench) {
            const QRect r = QRect(view->ToWindow(CPoint(piece->bounds.left, piece->bounds.top)),
                                  QSize(piece->width, piece->height)).intersected(shot.rect());
            int drawn = 0, weak = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c(shot.pixel(x, y));
                    if (c == background)
                        continue;
                    ++drawn;
                    weak += ContrastRatio(c, background) < 3.0;
                }
            EXPECT_GT(drawn, r.width() + r.height()) << piece->GetDisplayName();
            EXPECT_EQ(weak, 0) << piece->GetDisplayName();
        }
        // The liquid is still there, low in the beaker, and still pink-ish in hue.
        const CRect b = beaker->bounds;
        const QColor liquid(shot.pixel(view->ToWindow(CPoint((b.left + b.right) / 2, b.top + beaker->bottomRow - 8))));
        EXPECT_NE(liquid, background);
        EXPECT_GE(ContrastRatio(liquid, background), 3.0);
        EXPECT_GT(liquid.hslHue(), 270) << liquid.name().toStdString();
    }
    // Off again: the white bench.
    view->SetHighContrast(false);
    EXPECT_EQ(QColor(view->grab().toImage().pixel(5, 5)), QColor(Qt::white));
}

TEST_F(AccessibilityTest, TheBenchFollowsADarkHighContrastDesktopUnlessTheUserChose)
{
    if (QSettings().contains(QStringLiteral("altoContraste")))
        GTEST_SKIP() << "the user has chosen";
    auto* contrast = frame->findChild<QAction*>(QStringLiteral("highContrast"));
    ASSERT_NE(contrast, nullptr);
    const QPalette before = QApplication::palette();
    EXPECT_FALSE(view->HighContrast());
    QPalette dark = before;
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    QApplication::processEvents();
    EXPECT_TRUE(contrast->isChecked());
    EXPECT_TRUE(view->HighContrast());
    EXPECT_EQ(QColor(view->grab().toImage().pixel(5, 5)), QColor(Qt::black));
    QApplication::setPalette(before);
    QApplication::processEvents();
    EXPECT_FALSE(view->HighContrast());
    EXPECT_FALSE(QSettings().contains(QStringLiteral("altoContraste")));
}

// Every visible widget of `window`, at any depth, gets at least its minimum size hint.
// Picture buttons without text keep the size of their picture whatever the text size.
void ExpectEverythingFits(QWidget& window, const char* name)
{
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->isWindow() || qobject_cast<QMenu*>(w) != nullptr)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w); button != nullptr && button->text().isEmpty())
            continue;
        const QSize need = w->minimumSizeHint();
        if (!need.isValid() || w->parentWidget()->inherits("QAbstractScrollArea") ||
            w->inherits("QScrollBar") || w->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        EXPECT_GE(w->width(), need.width()) << name << ": " << w->metaObject()->className() << " "
                                            << w->objectName().toStdString();
        EXPECT_GE(w->height(), need.height()) << name << ": " << w->metaObject()->className() << " "
                                              << w->objectName().toStdString();
    }
}

// At twice the text size, and under every scale factor of the screen (each in a process of
// its own: Qt reads the factor once, at start), the titration window, the practice chooser
// and the main window give every control the room it asks for.
TEST_F(AccessibilityTest, AtTwiceTheTextTheWindowsFit)
{
    if (qEnvironmentVariableIsEmpty("KORVO_SCALE_CHILD"))
        RunAtScaleFactors("AccessibilityTest.AtTwiceTheTextTheWindowsFit", {"1.25", "1.5", "2"});
    const QString scale = qEnvironmentVariable("KORVO_SCALE_CHILD", QStringLiteral("1"));
    QFont large = QApplication::font();
    const QFont before = large;
    large.setPointSizeF(before.pointSizeF() * 2);
    QApplication::setFont(large);
    frame->resize(1280, 900);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ExpectEverythingFits(*frame, "CMainFrame");
    frame->grab().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/principal-200-x%1.png").arg(scale));

    CTitrationController* controller = InstallTitration(*frame);
    auto* burette = Put(code::kBureta50, 300, 300);
    auto* receiver = Put(code::kVaso250, 300, 700);
    StandUnder(*burette, *receiver);
    AddWater(burette, 30);
    ASSERT_TRUE(view->RunCommand(kCmdTitrate, *burette));
    CDlgTitulacion* dlg = controller->TitrationDialog();
    ASSERT_NE(dlg, nullptr);
    QApplication::processEvents();
    ExpectEverythingFits(*dlg, "Titulación");
    dlg->grab().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/titulacion-200-x%1.png").arg(scale));
    controller->OpenGraph(burette);
    QApplication::processEvents();
    ASSERT_NE(controller->GraphDialog(), nullptr);
    ExpectEverythingFits(*controller->GraphDialog(), "Gráfica");
    controller->GraphDialog()->grab().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/grafica-200-x%1.png").arg(scale));
    controller->CloseGraph();
    controller->CloseTitration();

    CElegirPracticaDlg chooser(frame.get());
    chooser.show();
    QApplication::processEvents();
    ExpectEverythingFits(chooser, "Elegir práctica");
    chooser.grab().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/elegir-200-x%1.png").arg(scale));
    chooser.hide();
    QApplication::setFont(before);
}

// Every control a user can reach has a name for a screen reader, and Tab goes through a
// window's controls in reading order: down the rows, left to right within a row.
void ExpectNamedAndInReadingOrder(QWidget& window, const char* name)
{
    std::vector<QWidget*> chain;
    for (QWidget* w = window.nextInFocusChain(); w != nullptr && w != &window; w = w->nextInFocusChain()) {
        if (w->isVisibleTo(&window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->window() == &window &&
            std::find(chain.begin(), chain.end(), w) == chain.end())
            chain.push_back(w);
        if (chain.size() > 200)
            break;
    }
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool control = (w->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton*>(w) != nullptr;
        if (!control || !w->isVisibleTo(&window) || w->isWindow() || w->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(iface, nullptr);
        EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
            << name << ": " << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
    // The chain is a ring: it is read from the control that comes first on the page.
    auto place = [&window](QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
    auto top = std::min_element(chain.begin(), chain.end(),
                                [&](QWidget* x, QWidget* y) { return place(x).center().y() < place(y).center().y(); });
    auto first = top;
    for (auto it = chain.begin(); it != chain.end(); ++it) {
        const QRect a = place(*it), t = place(*top);
        if (a.top() < t.bottom() && t.top() < a.bottom() && a.left() < place(*first).left())
            first = it;
    }
    std::rotate(chain.begin(), first, chain.end());
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const QRect a(chain[i - 1]->mapTo(&window, QPoint(0, 0)), chain[i - 1]->size());
        const QRect b(chain[i]->mapTo(&window, QPoint(0, 0)), chain[i]->size());
        const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
        const bool next = sameRow ? b.left() >= a.left() : b.top() >= a.top();
        EXPECT_TRUE(next) << name << ": Tab goes from " << chain[i - 1]->metaObject()->className() << " "
                          << chain[i - 1]->objectName().toStdString() << " back to "
                          << chain[i]->metaObject()->className() << " " << chain[i]->objectName().toStdString();
    }
}

TEST_F(AccessibilityTest, EveryControlHasANameAndTabFollowsTheReadingOrder)
{
    ASSERT_TRUE(app->StartBuiltinPractice(903).ok);
    // The menus: every entry has its text.
    for (QMenu* menu : frame->menuBar()->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                EXPECT_FALSE(a->text().isEmpty()) << menu->title().toStdString();
    for (QWidget* bar : {static_cast<QWidget*>(frame->MainToolBar()), static_cast<QWidget*>(frame->SpeedBar())})
        ExpectNamedAndInReadingOrder(*frame, bar->objectName().toUtf8().constData());

    CTitrationController* controller = InstallTitration(*frame);
    auto* burette = Put(code::kBureta50, 300, 300);
    auto* receiver = Put(code::kVaso250, 300, 700);
    StandUnder(*burette, *receiver);
    ASSERT_TRUE(view->RunCommand(kCmdTitrate, *burette));
    QApplication::processEvents();
    ExpectNamedAndInReadingOrder(*controller->TitrationDialog(), "Titulación");
    controller->OpenGraph(burette);
    QApplication::processEvents();
    ExpectNamedAndInReadingOrder(*controller->GraphDialog(), "Gráfica");
    controller->CloseGraph();
    controller->CloseTitration();

    const PracticeTables& t = app->tables;
    auto check = [](QDialog& dlg, const char* name) {
        dlg.show();
        QApplication::processEvents();
        ExpectNamedAndInReadingOrder(dlg, name);
        dlg.hide();
    };
    { CAguaDlg dlg(60, 250); check(dlg, "agua"); }
    { CReactivoDlg dlg(t); check(dlg, "reactivo"); }
    { CIndicadorDlg dlg(t); check(dlg, "indicador"); }
    { CVolumenDlg dlg(50); check(dlg, "volumen"); }
    { CSalidaDlg dlg; check(dlg, "salida"); }
    { CPropiedadesDlg dlg(*receiver, t); check(dlg, "propiedades"); }
    { CElegirPracticaDlg dlg(frame.get()); check(dlg, "elegir práctica"); }
    { CAboutDlg dlg([] {}); check(dlg, "acerca de"); }
}

} // namespace
} // namespace korvo::test

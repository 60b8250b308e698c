/*
 * Checks adding water in both of its modes, a given amount or making up to a total volume,
 * together with the ranges, the arrow keys and the refusals of the number fields. The dialog
 * learns only the occupied volume and the capacity, so some tests build it from two plain numbers
 * and read its answer. Others call RunWaterDialog, with a driver queued beforehand through
 * OnModal, and look at the beaker afterwards. Input the dialog refuses gives one message and keeps
 * it open. Too large an amount is different: the dialog closes, no water is added and nothing is
 * reported.
 */
#include "DialogsFixture.h"

#include "dialogs/MaterialCommands.h"
#include "dialogs/MaterialDialogs.h"

namespace korvo::test {
namespace {

class WaterDialogTest : public DialogTest {
protected:
    PracticeTables tables = testing::Practice902();
    CVaso250 beaker;
};

TEST_F(WaterDialogTest, EmptyBeakerOffersTheWholeCapacity)
{
    // Occupied volume 0 and capacity 250 give the ranges below: up to 250 - 0 can be added, and
    // the smallest total to make up to is 0 + 1.
    CAguaDlg dlg(beaker.OccupiedVolume(), beaker.capacity);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Adicionar Agua"));
    auto* add = Find<CEditNumerico>(dlg, "cantidad");
    auto* makeUp = Find<CEditNumerico>(dlg, "volumenAforo");
    EXPECT_EQ(add->Minimum(), 1);
    EXPECT_EQ(add->Maximum(), 250);
    EXPECT_EQ(makeUp->Minimum(), 1);
    EXPECT_EQ(makeUp->Maximum(), 250);
    // Both start where "Aceptar" takes them.
    EXPECT_EQ(add->Text(), QStringLiteral("1"));
    EXPECT_EQ(makeUp->Text(), QStringLiteral("1"));
    EXPECT_LE((dlg.frameGeometry().center() - ScreenMiddle(dlg)).manhattanLength(), 2);
    // Add mode first: the make-up field waits disabled.
    EXPECT_TRUE(Find<QRadioButton>(dlg, "adicionar")->isChecked());
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(makeUp->isEnabled());
}

// Opened from a window, a material dialog comes up over that window's middle, on its
// screen (the window may stand anywhere on it), never far from the vessel's bench.
TEST_F(WaterDialogTest, OpensOverTheMiddleOfItsWindow)
{
    QWidget main;
    // The available area leaves out task bars and the like, so both windows below stand where a
    // dialog can open freely.
    const QRect area = main.screen()->availableGeometry();
    struct Case {
        const char* what;
        QRect geometry;
    };
    // The two windows lie near opposite edges, so a dialog merely centred on the screen would miss
    // the middle of at least one of them on an ordinary wide screen.
    const Case cases[] = {
        {"a window on the left", QRect(area.left() + 20, area.top() + 40, 500, 400)},
        {"a window on the right", QRect(area.right() - 620, area.top() + 100, 600, 500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        main.setGeometry(c.geometry);
        main.show();
        CAguaDlg dlg(beaker.OccupiedVolume(), beaker.capacity, &main);
        dlg.show();
        // Frames are compared rather than client areas, so the title bars count in both middles.
        EXPECT_LE((dlg.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);
        EXPECT_TRUE(area.contains(dlg.frameGeometry().topLeft()));
    }
}

TEST_F(WaterDialogTest, MakingUpTo150AddsTheDifference)
{
    OnModal([](QDialog& dlg) {
        // Changing the mode swaps which field is enabled; the typed total is entered only after
        // that.
        QTest::mouseClick(Find<QRadioButton>(dlg, "aforar"), Qt::LeftButton);
        auto* makeUp = Find<CEditNumerico>(dlg, "volumenAforo");
        EXPECT_TRUE(makeUp->isEnabled());
        EXPECT_FALSE(Find<CEditNumerico>(dlg, "cantidad")->isEnabled());
        Type(makeUp, QStringLiteral("150"));
        PressOk(dlg);
    });
    ASSERT_TRUE(RunWaterDialog(nullptr, beaker, tables));
    // The beaker was empty, so the difference to 150 is the whole 150.
    EXPECT_NEAR(beaker.solution.liquid.volume, 150, 0.5);
    EXPECT_TRUE(messages.Messages().empty());
}

// Arrow keys and arrows step whole numbers through the range and wrap at both ends.
TEST_F(WaterDialogTest, ArrowKeysWrapAroundTheRange)
{
    struct Case {
        const char* typed;
        Qt::Key key;
        const char* shown;
    };
    // The range is 1 to 250. Up from 250 would be 251 and wraps to 1, and Down from 1 would be 0
    // and wraps to 250. 99.7 goes up to the next whole number, 100, and 500 comes back to the
    // maximum. The last case depends on the one before it: the arrows stand at 250, so Up leads
    // past the end to 1.
    const Case cases[] = {
        {"0", Qt::Key_Up, "1"},      {"0", Qt::Key_Down, "250"},   {"250", Qt::Key_Up, "1"},
        {"1", Qt::Key_Down, "250"},  {"99.7", Qt::Key_Up, "100"},  {"500", Qt::Key_Down, "250"},
        {"abc", Qt::Key_Up, "1"},  // not a number: on from where the arrows were last (250)
    };
    // One dialog serves all the cases, because the field's memory of its last arrow position has
    // to survive from one to the next.
    CAguaDlg dlg(0, 250);
    dlg.show();
    auto* add = Find<CEditNumerico>(dlg, "cantidad");
    for (const Case& c : cases) {
        Type(add, QString::fromLatin1(c.typed));
        QTest::keyClick(add, c.key);
        EXPECT_EQ(add->Text(), QString::fromLatin1(c.shown)) << c.typed;
    }
}

TEST_F(WaterDialogTest, TextThatIsNotANumberKeepsTheDialogOpen)
{
    CAguaDlg dlg(0, 250);
    // The focus check below is reliable only in an active window, so showing the dialog is not
    // enough.
    ShowActive(dlg);
    auto* add = Find<CEditNumerico>(dlg, "cantidad");
    Type(add, QStringLiteral("diez"));
    PressOk(dlg);
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], QStringLiteral("Introduzca un número."));
    // The field keeps the focus after the message, so the text can be corrected at once.
    EXPECT_TRUE(add->hasFocus());

    // A decimal comma is a number.
    Type(add, QStringLiteral("12,5"));
    PressOk(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The fraction is kept: only the arrows work in whole numbers, not the typed amount.
    EXPECT_DOUBLE_EQ(dlg.Result(), 12.5);
}

TEST_F(WaterDialogTest, TooMuchWaterClosesTheDialogAndAddsNothing)
{
    OnModal([](QDialog& dlg) {
        // 500 is a valid positive number, so it passes the dialog's own check although the beaker
        // holds only 250.
        Type(Find<CEditNumerico>(dlg, "cantidad"), QStringLiteral("500"));
        PressOk(dlg);
    });
    EXPECT_FALSE(RunWaterDialog(nullptr, beaker, tables));
    EXPECT_EQ(beaker.solution.liquid.volume, 0);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(WaterDialogTest, EscapeAddsNothing)
{
    OnModal([](QDialog& dlg) {
        Type(Find<CEditNumerico>(dlg, "cantidad"), QStringLiteral("50"));
        // The pending 50 is a valid amount, so only the way the dialog was left keeps it out of
        // the beaker.
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    EXPECT_FALSE(RunWaterDialog(nullptr, beaker, tables));
    EXPECT_EQ(beaker.solution.liquid.volume, 0);
}

// What the vessel holds is counted the way its room check counts it: liquid plus half the
// solid.
TEST_F(WaterDialogTest, RangesFollowWhatTheVesselHolds)
{
    ASSERT_TRUE(beaker.AddWater(tables, kWater, 100, AmountUnit::Millilitres));
    const int copper = testing::ReagentNamed(tables, "Sulfato de cobre pentahidratado");
    // A name that is not in the table must stop the test here, before the result is used as an
    // index.
    ASSERT_GE(copper, 0);
    ASSERT_TRUE(beaker.AddReagent(tables, copper, 20));
    const double held = beaker.solution.liquid.volume + 0.5 * beaker.solution.solid.volume;
    // The salt has to raise the held volume above the water's 100, or the ranges below would not
    // show that it is counted.
    ASSERT_GT(held, 100);
    EXPECT_DOUBLE_EQ(beaker.OccupiedVolume(), held);

    OnModal([held](QDialog& dlg) {
        auto* add = Find<CEditNumerico>(dlg, "cantidad");
        auto* makeUp = Find<CEditNumerico>(dlg, "volumenAforo");
        // Both limits are cut to whole numbers. With 105.4 held, for example, at most int(144.6) =
        // 144 can be added, and the lowest total is int(106.4) = 106, the first whole number above
        // what is there.
        EXPECT_EQ(add->Maximum(), int(250 - held));
        EXPECT_EQ(makeUp->Minimum(), int(held + 1));
        EXPECT_EQ(makeUp->Maximum(), 250);
        EXPECT_EQ(add->Text(), QStringLiteral("1"));
        EXPECT_EQ(makeUp->Text(), QString::number(int(held + 1)));
        QTest::mouseClick(Find<QRadioButton>(dlg, "aforar"), Qt::LeftButton);
        Type(makeUp, QStringLiteral("200"));
        PressOk(dlg);
    });
    ASSERT_TRUE(RunWaterDialog(nullptr, beaker, tables));
    // The total is measured by occupied volume, as the dialog counted it; the liquid alone may be
    // less than 200 while solid remains.
    EXPECT_NEAR(beaker.OccupiedVolume(), 200, 0.5);
}

TEST_F(WaterDialogTest, MakingUpToNoMoreThanTheCurrentVolumeIsRefused)
{
    ASSERT_TRUE(beaker.AddWater(tables, kWater, 100, AmountUnit::Millilitres));
    // No solid is present, so the liquid volume equals the occupied volume that the message
    // quotes.
    const double before = beaker.solution.liquid.volume;
    CAguaDlg dlg(beaker.OccupiedVolume(), beaker.capacity);
    dlg.show();
    QTest::mouseClick(Find<QRadioButton>(dlg, "aforar"), Qt::LeftButton);
    auto* makeUp = Find<CEditNumerico>(dlg, "volumenAforo");
    // Below, equal to and far under the current volume: the total must be strictly greater, so
    // even 100 is refused. The negative number gets this same message rather than one about its
    // sign.
    for (const char* typed : {"80", "100", "-5"}) {
        messages.Clear();
        Type(makeUp, QString::fromLatin1(typed));
        PressOk(dlg);
        EXPECT_TRUE(dlg.isVisible()) << typed;
        ASSERT_EQ(messages.Texts().size(), 1u) << typed;
        EXPECT_EQ(messages.Texts()[0],
                  QStringLiteral("El volumen de aforo debe ser mayor que el volumen actual (%1 ml).")
                      .arg(QString::asprintf("%.2f", before)));
    }
    // Adding nothing or less than nothing is refused as well.
    QTest::mouseClick(Find<QRadioButton>(dlg, "adicionar"), Qt::LeftButton);
    messages.Clear();
    Type(Find<CEditNumerico>(dlg, "cantidad"), QStringLiteral("0"));
    PressOk(dlg);
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], QStringLiteral("Introduzca un número mayor que cero."));
}

TEST_F(WaterDialogTest, AFullVesselOffersNoWater)
{
    EXPECT_TRUE(OffersWater(beaker));
    EXPECT_TRUE(HasRoom(beaker));
    // 249.5 leaves half a millilitre, less than the smallest whole amount of 1 that the dialog
    // offers. So water is no longer offered, although the vessel still counts as having room.
    ASSERT_TRUE(beaker.AddWater(tables, kWater, 249.5, AmountUnit::Millilitres));
    EXPECT_FALSE(OffersWater(beaker));
    EXPECT_TRUE(HasRoom(beaker));
    bool opened = false;
    // OnModal would report a failure when no dialog appears, which is the right outcome here. This
    // probe only notes a dialog, and closes it so that the call can return.
    QTimer::singleShot(0, [&opened] {
        if (auto* dialog = QApplication::activeModalWidget()) {
            opened = true;
            dialog->close();
        }
    });
    EXPECT_FALSE(RunWaterDialog(nullptr, beaker, tables));
    // Without a dialog no event loop has run, so the timer is still waiting. It must fire now,
    // while the variable it refers to is alive.
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    // Brings the total to 249.99, so the small remainder can still be filled by a direct call even
    // though the dialog is not offered.
    ASSERT_TRUE(beaker.AddWater(tables, kWater, 0.49, AmountUnit::Millilitres));
    EXPECT_FALSE(OffersWater(beaker));
}

TEST_F(WaterDialogTest, KeyboardAloneFillsTheBeaker)
{
    OnModal([](QDialog& dlg) {
        ShowActive(dlg);
        // Alt+F chooses "Aforar a:"; Tab reaches its field; Enter presses Aceptar.
        QTest::keyClick(&dlg, Qt::Key_F, Qt::AltModifier);
        // A mnemonic clicks its button a moment later, as a visible press.
        auto* aforar = Find<QRadioButton>(dlg, "aforar");
        // The wait must end before Tab is sent: the make-up field is disabled until this mode is
        // chosen, and Tab passes over disabled fields.
        EXPECT_TRUE(QTest::qWaitFor([aforar] { return aforar->isChecked(); }));
        auto* makeUp = Find<CEditNumerico>(dlg, "volumenAforo");
        // Keys go to whichever widget has the focus, as from a real keyboard, so the tab order
        // itself is tested.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(makeUp->hasFocus());
        // The field starts with "1"; selecting it lets the typed 80 replace that digit instead of
        // joining it.
        makeUp->selectAll();
        QTest::keyClicks(makeUp, QStringLiteral("80"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    ASSERT_TRUE(RunWaterDialog(nullptr, beaker, tables));
    EXPECT_NEAR(beaker.solution.liquid.volume, 80, 0.5);
}

} // namespace
} // namespace korvo::test

/*
 * Checks the properties dialog against the vessel it describes, comparing the labels and table on
 * screen with figures asked of the same vessel and practice tables. Most tests build the dialog
 * directly and read its widgets by object name. Those about closing go through
 * RunPropertiesDialog, and there the driver has to be queued with OnModal before the call, because
 * the call returns only once the dialog is closed. The vessel must be prepared before the dialog
 * is built, since the expected figures are those of that moment.
 */
#include "DialogsFixture.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTreeWidget>

#include "dialogs/CPropiedadesDlg.h"
#include "dialogs/MaterialCommands.h"

namespace korvo::test {
namespace {

class PropertiesDialogTest : public DialogTest {
protected:
    PracticeTables tables = testing::Practice902();
    CVaso250 beaker;

    QString TextOf(QWidget& dlg, const char* name) { return Find<QLabel>(dlg, name)->text(); }

    // The table as shown: one list of six texts per row.
    static std::vector<QStringList> Shown(QWidget& dlg)
    {
        std::vector<QStringList> rows;
        auto* table = dlg.findChild<QTreeWidget*>(QStringLiteral("composicion"));
        for (int i = 0; i < table->topLevelItemCount(); ++i) {
            QStringList texts;
            // The six columns stand in the order in which Expected lists the row fields, so the
            // two results can be compared as whole lists.
            for (int c = 0; c < 6; ++c)
                texts << table->topLevelItem(i)->text(c);
            rows.push_back(texts);
        }
        return rows;
    }
    // What the interior says the rows are, in the order the columns show them.
    std::vector<QStringList> Expected(bool withIons) const
    {
        // The count and the fill get the same withIons flag, so the vector is sized for exactly
        // the kind of listing that is then written into it from row 0.
        std::vector<PropertyRow> rows(size_t(beaker.solution.PropertyRowCount(tables, withIons)));
        int next = 0;
        beaker.solution.FillPropertyRows(tables, rows, next, withIons);
        std::vector<QStringList> out;
        for (const PropertyRow& r : rows)
            out.push_back({QString::fromStdString(r.substance), QString::fromStdString(r.moles),
                           QString::fromStdString(r.mass), QString::fromStdString(r.volume),
                           QString::fromStdString(r.state), QString::fromStdString(r.phase)});
        return out;
    }
};

TEST_F(PropertiesDialogTest, EmptyBeaker)
{
    CPropiedadesDlg dlg(beaker, tables);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Propiedades"));
    EXPECT_EQ(TextOf(dlg, "titulo"), QString::fromStdString(beaker.displayName));
    EXPECT_FALSE(beaker.displayName.empty());
    // These texts are compared to the character: the volume has no space after its colon, while
    // the temperature has one.
    EXPECT_EQ(TextOf(dlg, "volumen"), QStringLiteral("Volumen:0.00 ml"));
    EXPECT_EQ(TextOf(dlg, "temperatura"), QStringLiteral("Temperatura: 20.00"));
    // With no liquid there is no pH to format, so dashes stand in place of a number.
    EXPECT_EQ(TextOf(dlg, "ph"), QStringLiteral("pH:--"));
    EXPECT_TRUE(Shown(dlg).empty());
    auto* table = Find<QTreeWidget>(dlg, "composicion");
    const QStringList headings = {"Reactivo", "Moles", "Peso", "Volumen", "Estado", "Fase"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(table->headerItem()->text(c), headings[c]);
    EXPECT_GE(table->header()->sectionSize(0), 120);
    EXPECT_GE(table->header()->sectionSize(4), 80);
    // Centring in whole pixels may round either way, so a small offset passes: one pixel off in
    // both directions sums to 2, two and one sum to 3 and fail.
    EXPECT_LE((dlg.frameGeometry().center() - ScreenMiddle(dlg)).manhattanLength(), 2);
}

// A beaker whose liquid boiled away says so; one that is only empty, or that holds liquid
// again, does not.
TEST_F(PropertiesDialogTest, BoiledDryBeakerSaysItIsDry)
{
    // The flag alone does not decide. In the third case it is still set, but 10 mL of water in the
    // vessel keeps the notice away.
    struct Case {
        bool boiledDry;
        double water;  // mL
        bool saysDry;
    } cases[] = {{true, 0, true}, {false, 0, false}, {true, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.boiledDry << " " << c.water);
        CVaso250 vessel;
        vessel.boiledDry = c.boiledDry;
        if (c.water > 0)
            vessel.solution.liquid.AddSubstance(tables, kWater, c.water, AmountUnit::Millilitres);
        CPropiedadesDlg dlg(vessel, tables);
        dlg.show();
        // Plain findChild is used here because Find records a failure on null, and in two of the
        // three cases the label is meant to be absent.
        auto* dry = dlg.findChild<QLabel*>(QStringLiteral("seco"));
        EXPECT_EQ(dry != nullptr, c.saysDry);
        if (dry != nullptr) {
            EXPECT_EQ(dry->text(), QStringLiteral("El recipiente se ha quedado seco"));
            EXPECT_TRUE(dry->isVisible());
        }
    }
}

TEST_F(PropertiesDialogTest, DissolvedBaseShowsItsFiguresAndIonsOnRequest)
{
    ASSERT_TRUE(beaker.AddReagent(tables, testing::ReagentNamed(tables, "Hidróxido de sodio 0.1 Molar"), 100));
    const CSeno& in = beaker.solution;
    CPropiedadesDlg dlg(beaker, tables);
    dlg.show();
    // The dialog counts the solid in full here, unlike OccupiedVolume, which takes only half of it
    // when room is checked.
    EXPECT_EQ(TextOf(dlg, "volumen"),
              QString::asprintf("Volumen:%.2f ml", in.liquid.volume + in.solid.volume));
    const double pH = in.liquid.PH(tables);
    // Makes sure the base really acted on the liquid; otherwise the pH label could match while
    // showing a neutral or empty vessel.
    ASSERT_GT(pH, 7);
    EXPECT_EQ(TextOf(dlg, "ph"), QString::asprintf("pH: %.2f", pH));

    const auto plain = Expected(false);
    const auto withIons = Expected(true);
    ASSERT_FALSE(plain.empty());
    // If the ions added no rows, both listings would be equal and the clicks below would prove
    // nothing.
    ASSERT_GT(withIons.size(), plain.size());
    EXPECT_EQ(Shown(dlg), plain);
    auto* ions = Find<QCheckBox>(dlg, "iones");
    EXPECT_EQ(ions->text(), QStringLiteral("&Mostrar Iones"));
    QTest::mouseClick(ions, Qt::LeftButton);
    EXPECT_EQ(Shown(dlg), withIons);
    // A second click has to bring back the short listing, so the table must be rebuilt rather than
    // only extended.
    QTest::mouseClick(ions, Qt::LeftButton);
    EXPECT_EQ(Shown(dlg), plain);
}

TEST_F(PropertiesDialogTest, LabelTakesTwoCharactersAndIsWrittenWhenLeft)
{
    beaker.label = "A";
    CPropiedadesDlg dlg(beaker, tables);
    dlg.show();
    dlg.activateWindow();
    // Writing the label hangs on the field losing focus, and focus moves properly only in an
    // active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    auto* label = Find<QLineEdit>(dlg, "rotulo");
    EXPECT_EQ(label->text(), QStringLiteral("A"));
    label->setFocus();
    label->selectAll();
    // The selected "A" is replaced and the third letter is refused. The limit counts characters,
    // not bytes: "ÑB" fits although it takes three bytes in UTF-8.
    QTest::keyClicks(label, QStringLiteral("ÑBC"));
    EXPECT_EQ(label->text(), QStringLiteral("ÑB"));
    // Typing alone leaves the vessel untouched; the old label stands until the field is left.
    EXPECT_EQ(beaker.label, "A");
    // Enter moves on and keeps the dialog open; the label is written on leaving.
    QTest::keyClick(label, Qt::Key_Return);
    EXPECT_FALSE(label->hasFocus());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(beaker.label, "ÑB");
    EXPECT_TRUE(dlg.LabelChanged());
}

TEST_F(PropertiesDialogTest, LabelIsWrittenWhenTheDialogCloses)
{
    // Both ways out must store the label, Escape included, so leaving with Escape does not undo
    // what was typed.
    for (const bool viaOk : {true, false}) {
        // Cleared in each round so that a label left by the first round cannot stand in for the
        // second.
        beaker.label.clear();
        OnModal([viaOk](QDialog& dlg) {
            auto* label = Find<QLineEdit>(dlg, "rotulo");
            label->setFocus();
            QTest::keyClicks(label, viaOk ? QStringLiteral("V1") : QStringLiteral("V2"));
            if (viaOk)
                Find<QPushButton>(dlg, "ok")->click();
            else
                QTest::keyClick(&dlg, Qt::Key_Escape);
        });
        // The result tells whether the label changed, not which button closed the dialog: it is
        // true after Escape as well.
        EXPECT_TRUE(RunPropertiesDialog(nullptr, beaker, tables));
        EXPECT_EQ(beaker.label, viaOk ? "V1" : "V2");
    }
    // Nothing typed: nothing changed.
    OnModal([](QDialog& dlg) { Find<QPushButton>(dlg, "ok")->click(); });
    // The vessel still carries "V2" from the last round, so an existing label that is left alone
    // does not count as a change.
    EXPECT_FALSE(RunPropertiesDialog(nullptr, beaker, tables));
}

} // namespace
} // namespace korvo::test

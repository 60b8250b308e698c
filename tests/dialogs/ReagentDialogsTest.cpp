/*
 * Drives the dialogs that add a reagent or an indicator, from the choice in the list and the typed
 * amount to what ends up in the vessel. Tests of lists, units and refused input hold the dialog
 * themselves and press its button while it is shown without its own event loop. Tests of the whole
 * command queue their keystrokes with OnModal and then call the Run function, which applies the
 * choice to the beaker. Two separate checks are told apart: the dialog judges whether the input is
 * a usable number, and the vessel judges whether the amount fits. Messages are recorded instead of
 * shown, so their texts can be compared.
 */
#include "DialogsFixture.h"

#include "dialogs/MaterialCommands.h"
#include "dialogs/MaterialDialogs.h"

namespace korvo::test {
namespace {

// These must equal the names in the practice table letter for letter, accents included, since
// Choose and ReagentNamed look entries up by the full text.
const QString kHCl = QStringLiteral("Acido clorhídrico 0.1 Molar");
const QString kNaOH = QStringLiteral("Hidróxido de sodio 0.1 Molar");
const QString kCopper = QStringLiteral("Sulfato de cobre pentahidratado");

class ReagentDialogTest : public DialogTest {
protected:
    PracticeTables tables = testing::Practice902();
    CVaso250 beaker;
};

// Gives the entries in the order the list shows them, so a comparison checks the sorting as well
// as the content.
QStringList ListTexts(QWidget& dlg)
{
    QStringList texts;
    auto* list = dlg.findChild<QListWidget*>(QStringLiteral("lista"));
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

TEST_F(ReagentDialogTest, SortedListAndUnitOfTheChosenReagent)
{
    CReactivoDlg dlg(tables);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Adicionar reactivo"));
    EXPECT_LE((dlg.frameGeometry().center() - ScreenMiddle(dlg)).manhattanLength(), 2);
    const QStringList names = ListTexts(dlg);
    // The list must leave nothing out: one entry for each reagent of the table.
    ASSERT_EQ(names.size(), int(tables.reagents.size()));
    EXPECT_EQ(names, (QStringList{kHCl, kNaOH, kCopper}));

    auto* unit = Find<QLabel>(dlg, "unidad");
    auto* amount = Find<CEditNumerico>(dlg, "cantidad");
    EXPECT_EQ(amount->Minimum(), 1);
    EXPECT_EQ(amount->Maximum(), 1000);
    EXPECT_EQ(amount->Text(), QStringLiteral("1"));  // where "Aceptar" takes it
    EXPECT_TRUE(unit->text().isEmpty());
    // Until an entry is chosen there is neither a unit nor a reagent to add, so the button stays
    // disabled.
    EXPECT_FALSE(Find<QPushButton>(dlg, "aceptar")->isEnabled());
    Choose(dlg, kCopper);
    // The unit belongs to the reagent: a solid is weighed in grams, a solution is measured in
    // millilitres.
    EXPECT_EQ(unit->text(), QStringLiteral("gramos"));
    Choose(dlg, kNaOH);
    EXPECT_EQ(unit->text(), QStringLiteral("mililitros"));
}

TEST_F(ReagentDialogTest, EnterWithoutAChoiceKeepsTheDialogOpen)
{
    CReactivoDlg dlg(tables);
    dlg.show();
    auto* amount = Find<CEditNumerico>(dlg, "cantidad");
    Type(amount, QStringLiteral("10"));
    // Enter goes to the accept button, which is disabled without a choice, so even a valid amount
    // of 10 cannot close the dialog.
    QTest::keyClick(amount, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    // -1 stands for no reagent; valid answers are indices into the table, which start at 0.
    EXPECT_EQ(dlg.Reagent(), -1);
}

// Two reagents of one name: whichever entry is chosen, the first of the table is used.
TEST_F(ReagentDialogTest, SameNameMeansTheFirstOfTheTable)
{
    // The twin is a copy of a solid, so its unit would be grams. That difference is what shows
    // which of the two equal names the dialog resolved.
    CReactivos twin = tables.reagents[size_t(testing::ReagentNamed(tables, kCopper.toStdString()))];
    twin.name = kHCl.toStdString();  // a solid with the name of the liquid acid
    tables.reagents.push_back(twin);
    const int first = testing::ReagentNamed(tables, kHCl.toStdString());
    // The twin was pushed last, so an index below the last one proves that the lookup found the
    // original.
    ASSERT_LT(first, int(tables.reagents.size()) - 1);

    for (int entry = 0; entry < 2; ++entry) {
        CReactivoDlg dlg(tables);
        dlg.show();
        auto* list = Find<QListWidget>(dlg, "lista");
        const QList<QListWidgetItem*> both = list->findItems(kHCl, Qt::MatchExactly);
        ASSERT_EQ(both.size(), 2);
        list->setCurrentItem(both[entry]);
        // Both entries must answer in millilitres, the unit of the original acid, even when the
        // chosen entry is the twin's.
        EXPECT_EQ(Find<QLabel>(dlg, "unidad")->text(), QStringLiteral("mililitros"));
        Type(Find<CEditNumerico>(dlg, "cantidad"), QStringLiteral("25"));
        PressOk(dlg);
        EXPECT_EQ(dlg.Reagent(), first);
        EXPECT_DOUBLE_EQ(dlg.Amount(), 25);
    }
}

TEST_F(ReagentDialogTest, ChosenReagentGoesIntoTheVessel)
{
    OnModal([](QDialog& dlg) {
        Choose(dlg, kHCl);
        Type(Find<CEditNumerico>(dlg, "cantidad"), QStringLiteral("50"));
        PressOk(dlg);
    });
    ASSERT_TRUE(RunReagentDialog(nullptr, beaker, tables));
    // Half a millilitre of slack, because the volume is that of the resulting solution and not a
    // copy of the typed 50.
    EXPECT_NEAR(beaker.solution.liquid.volume, 50, 0.5);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ReagentDialogTest, ReagentThatDoesNotFitIsReportedByTheVessel)
{
    OnModal([](QDialog& dlg) {
        Choose(dlg, kHCl);
        // 300 lies within the field's 1 to 1000 but exceeds what a 250 mL beaker holds, so the
        // dialog accepts it and the refusal comes afterwards.
        Type(Find<CEditNumerico>(dlg, "cantidad"), QStringLiteral("300"));
        PressOk(dlg);
    });
    EXPECT_FALSE(RunReagentDialog(nullptr, beaker, tables));
    // A refused reagent must leave nothing behind, not even the part that would have fitted.
    EXPECT_EQ(beaker.solution.liquid.volume, 0);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], QStringLiteral("La cantidad requerida no cabe en el equipo"));
}

TEST_F(ReagentDialogTest, AmountMustBeAPositiveNumber)
{
    CReactivoDlg dlg(tables);
    dlg.show();
    Choose(dlg, kNaOH);
    auto* amount = Find<CEditNumerico>(dlg, "cantidad");
    // The first two do not parse as numbers, "1e" being an exponent without digits. "0" parses and
    // fails only the later test for size, hence the other message.
    const std::pair<const char*, QString> cases[] = {
        {"", QStringLiteral("Introduzca un número.")},
        {"1e", QStringLiteral("Introduzca un número.")},
        {"0", QStringLiteral("Introduzca un número mayor que cero.")},
    };
    for (const auto& [typed, message] : cases) {
        // Cleared for each case, so the comparison below also proves that exactly one message
        // appeared.
        messages.Clear();
        Type(amount, QString::fromLatin1(typed));
        PressOk(dlg);
        EXPECT_TRUE(dlg.isVisible()) << typed;
        EXPECT_EQ(messages.Texts(), std::vector<QString>{message}) << typed;
    }
}

class IndicatorDialogTest : public DialogTest {
protected:
    // The indicator tests need a practice whose tables contain indicators, among them the
    // phenolphthalein looked up below.
    PracticeTables tables = testing::Practice903();
    CVaso250 beaker;
};

TEST_F(IndicatorDialogTest, DropsOutsideOneToTenAreRefused)
{
    CIndicadorDlg dlg(tables);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Adicionar indicador"));
    EXPECT_LE((dlg.frameGeometry().center() - ScreenMiddle(dlg)).manhattanLength(), 2);
    EXPECT_EQ(ListTexts(dlg), (QStringList{QStringLiteral("Azul de Bromotimol"), QStringLiteral("Fenolftaleina"),
                                           QStringLiteral("Naranja de Metilo")}));
    auto* drops = Find<CEditNumerico>(dlg, "gotas");
    EXPECT_EQ(drops->Text(), QStringLiteral("1"));
    EXPECT_EQ(drops->Minimum(), 1);
    EXPECT_EQ(drops->Maximum(), 10);
    Choose(dlg, QStringLiteral("Fenolftaleina"));

    const QString range = QStringLiteral("Introduzca un número entero entre 1 y 10.");
    // A whole number outside the limits gets the range message, as with -3. 2.5 lies between 1 and
    // 10 but is not whole, so it gets the other one.
    const std::pair<const char*, QString> refused[] = {
        {"0", range}, {"11", range}, {"-3", range},
        {"2.5", QStringLiteral("Introduzca un número entero.")},
        {"x", QStringLiteral("Introduzca un número entero.")},
    };
    for (const auto& [typed, message] : refused) {
        messages.Clear();
        Type(drops, QString::fromLatin1(typed));
        PressOk(dlg);
        EXPECT_TRUE(dlg.isVisible()) << typed;
        EXPECT_EQ(messages.Texts(), std::vector<QString>{message}) << typed;
    }
    messages.Clear();
    // The upper limit itself is allowed, and the same dialog still accepts it after five refusals.
    Type(drops, QStringLiteral("10"));
    PressOk(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(dlg.Drops(), 10);
    // The answer is the position in the indicator table, not the row in the sorted list.
    EXPECT_EQ(dlg.Indicator(), testing::IndicatorNamed(tables, "Fenolftaleina"));
}

// Every dose counts in the colour: the same indicator again is one more entry.
TEST_F(IndicatorDialogTest, EachDoseOfAnIndicatorGoesIntoTheLiquid)
{
    const int phenol = testing::IndicatorNamed(tables, "Fenolftaleina");
    // Two different doses of the same indicator, each given through a dialog of its own.
    for (const char* drops : {"3", "7"}) {
        OnModal([drops](QDialog& dlg) {
            Choose(dlg, QStringLiteral("Fenolftaleina"));
            Type(Find<CEditNumerico>(dlg, "gotas"), QString::fromLatin1(drops));
            PressOk(dlg);
        });
        RunIndicatorDialog(nullptr, beaker, tables);
    }
    // The list keeps one index per dose: 3 and 7 drops give two equal entries, neither merged into
    // one nor repeated for each drop.
    EXPECT_EQ(beaker.solution.liquid.indicatorList, (std::vector<int32_t>{phenol, phenol}));
}

} // namespace
} // namespace korvo::test

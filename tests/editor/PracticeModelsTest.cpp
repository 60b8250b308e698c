// The editor's models over a practice: the built-in practices and the example go through
// them unchanged to the same bytes that korvo-practice writes, and every kind of problem
// of the checks lands on the cell that shows its member.
#include <gmock/gmock.h>

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>

#include "BuiltinPractices.h"
#include "EditorFixture.h"
#include "NotesText.h"
#include "platform/PracticeResources.h"

using namespace korvo;
using namespace korvo::test;
using ::testing::HasSubstr;

namespace {

// Reads the practice file the build left in the folder of built-in practices. FileContent records
// a test failure when the file can't be read and still returns, so a missing file shows up both as
// a read error and as a mismatch in the comparison that uses these bytes.
std::vector<uint8_t> BuiltinFile(int number)
{
    return FileContent(std::filesystem::path(KORVO_BUILTIN_PRACTICE_DIR) / (std::to_string(number) + ".krv"));
}

// The members of one record, set one after another as a teacher fills a row.
using Row = std::vector<std::pair<std::string, QVariant>>;

} // namespace

// Checks that opening, viewing and saving are lossless together. The saved bytes are compared with
// the practice file on disk and with the resource loaded by number, so a stale copy of either one
// fails here too.
TEST_F(EditorTest, EachBuiltinPracticeOpenedAndSavedUnchangedGivesTheSameBytes)
{
    for (int number : kBuiltinPracticeNumbers) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(editor->OpenBuiltin(number));
        // Every page shown once, the notes pages loaded in their editors.
        for (int page = 0; page < editor->Pages()->count(); ++page) {
            // Showing a page can run code that writes back to the draft, such as an editor widget
            // normalising the text it loads. Going through every page and letting its events run
            // before IsModified is checked catches a page that changes the practice just by being
            // looked at.
            editor->Pages()->setCurrentIndex(page);
            QApplication::processEvents();
        }
        EXPECT_FALSE(Draft().IsModified());
        EXPECT_TRUE(Draft().Problems().empty());
        // SaveAs gives nothing when the editor refuses to save, so the assertion comes before the
        // dereferences below. On failure it prints how many message boxes were recorded.
        const auto saved = SaveAs(std::to_string(number) + ".krv");
        ASSERT_TRUE(saved.has_value()) << messages.Texts().size();
        EXPECT_TRUE(*saved == BuiltinFile(number));
        EXPECT_TRUE(*saved == *LoadPracticeResource(number));
    }
}

// Builds a whole practice from an empty draft by way of the widgets and models, then demands the
// same bytes as the example file. A member that a model rounds, drops or fills with another
// default makes the last comparison fail, even when no problem is reported.
TEST_F(EditorTest, TheExamplePracticeMadeThroughTheModelsIsTheFileThatTheBuildWrites)
{
    // The texts typed on the "General" page.
    editor->Pages()->setCurrentIndex(0);
    // Goes through key events because QLineEdit::setText does not emit textEdited. Code that
    // listens to that signal would miss a text set directly.
    const auto type = [](QLineEdit* edit, const QString& text) {
        edit->setFocus();
        Type(edit, text);
    };
    type(editor->TitleEdit(), QStringLiteral("Titulación de un ácido débil"));
    type(editor->DescriptionEdit(),
         QStringLiteral("Valoración de ácido acético con hidróxido de sodio: zona amortiguadora, pKa e indicadores"));
    type(editor->AuthorEdit(), QStringLiteral("Equipo Korvo"));
    // The date is the source's; the notes pages are the teacher's own files.
    editor->CreatedEdit()->setDateTime(QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC));
    const std::filesystem::path folder = std::filesystem::path(KORVO_SOURCE_DIR) / "examples/titulacion-acido-acetico";
    Draft().Change(QStringLiteral("notas"), [&](PracticeTables& t) {
        // Proves that the date widget has already written to the draft. Days count from 1899-12-30
        // and the fraction is the time of day: 9 h / 24 h = 0.375, which a double holds exactly,
        // so plain equality works.
        EXPECT_EQ(t.createdOn.days, 46371.375);  // 2026-12-15 09:00:00
        t.notesTheory = NotesFileToText(FileContent(folder / "teoria.rtf"));
        t.notesProcedure = NotesFileToText(FileContent(folder / "procedimiento.rtf"));
        t.notesResults = NotesFileToText(FileContent(folder / "resultados.rtf"));
    });

    CDraftTableModel& substances = Model(PracticeSection::Substances);
    ASSERT_EQ(substances.rowCount(), 2);  // water and molecular oxygen to start with
    // Numbers are mostly given as text, so the model's parsing is tested too, with a decimal comma
    // ("1,049") and an exponent ("1.8e-5"). The order inside a row matters: solubility1 comes
    // before solubility2, whose cell refuses values while the first solubility is 0. Members left
    // out, such as the first row's specific heat, keep the value AddRow gave them.
    const std::vector<Row> newSubstances = {
        {{"id", 2}, {"name", "Hidroxido de sodio"}, {"formula", "NaOH"}, {"molarMass", "39.99711"},
         {"density", "2.13"}, {"roomState", 0}, {"dissociationK", "-1"}, {"meltingPoint", "318.4"},
         {"boilingPoint", "1390"}, {"cation", "Na+"}, {"cationCount", 1}, {"cationCharge", 1}, {"anion", "OH-"},
         {"anionCount", 1}, {"anionCharge", -1}, {"solubility1", "42"}, {"solubility2", "347"}, {"texture", 1}},
        {{"id", 160}, {"name", "Acido acetico"}, {"formula", "CH3COOH"}, {"molarMass", "60.05196"},
         {"density", "1,049"}, {"specificHeat", "0.49"}, {"roomState", 1}, {"dissociationK", "1.8e-5"},
         {"meltingPoint", "16.6"}, {"boilingPoint", "118.1"}, {"cation", "H+"}, {"cationCount", 1},
         {"cationCharge", 1}, {"anion", "CH3COO-"}, {"anionCount", 1}, {"anionCharge", -1}, {"solubility1", "100"},
         {"solubility2", "100"}},
        {{"id", 161}, {"name", "Acetato de sodio"}, {"formula", "CH3COONa"}, {"molarMass", "82.03379"},
         {"density", "1.528"}, {"specificHeat", "0.3"}, {"roomState", 0}, {"dissociationK", "-1"},
         {"meltingPoint", "324"}, {"boilingPoint", "881.4"}, {"cation", "Na+"}, {"cationCount", 1},
         {"cationCharge", 1}, {"anion", "CH3COO-"}, {"anionCount", 1}, {"anionCharge", -1}, {"solubility1", "119"},
         {"solubility2", "170"}, {"texture", 1}},
    };
    for (const Row& row : newSubstances) {
        // The new row arrives with an identifier of its own. Setting "id" first replaces it before
        // anything refers to it.
        const int r = AddRow(substances);
        for (const auto& [field, value] : row)
            EXPECT_TRUE(Set(substances, r, field, value)) << field;
    }

    CDraftTableModel& reagents = Model(PracticeSection::Reagents);
    CRecipeLineModel& lines = *editor->LinesModel();
    // Each pair is a substance identifier and its amount in moles. The amounts are text that must
    // parse to the very double the build wrote: a last digit lost from 55.50843506179199 would
    // change the file.
    const struct {
        const char* name;
        std::vector<std::pair<int, const char*>> lines;
    } bottles[] = {
        {"Hidróxido de sodio 0.1 Molar", {{1, "55.50843506179199"}, {2, "0.1"}}},
        {"Ácido acético 0.1 Molar", {{1, "55.17"}, {160, "0.1"}}},
        {"Vinagre diluido (problema)", {{1, "55.23"}, {160, "0.0833"}}},
    };
    for (const auto& bottle : bottles) {
        const int r = AddRow(reagents);
        EXPECT_TRUE(Set(reagents, r, "name", QString::fromUtf8(bottle.name)));
        EXPECT_TRUE(Set(reagents, r, "liquid", 1));
        // The recipe model shows the lines of one reagent at a time and follows the current row of
        // this table. Without the selection, the lines added below would go into another bottle's
        // recipe, which is why the next assertion stops the test.
        editor->Table(PracticeSection::Reagents)->setCurrentIndex(reagents.index(r, 0));
        ASSERT_EQ(lines.Reagent(), r);
        for (const auto& [id, moles] : bottle.lines) {
            const int l = AddRow(lines);
            EXPECT_TRUE(Set(lines, l, "component", id));
            EXPECT_TRUE(Set(lines, l, "moles", moles));
        }
    }

    CDraftTableModel& reactions = Model(PracticeSection::Reactions);
    const int x = AddRow(reactions);
    const Row reaction = {{"id", 1}, {"name", "Neutralización CH3COOH y NaOH"},
                          {"description", "Un ácido débil neutralizado por una base fuerte"}, {"heat", "13.3"}};
    for (const auto& [field, value] : reaction)
        EXPECT_TRUE(Set(reactions, x, field, value)) << field;
    // Indexed as side, then 0 for identifiers or 1 for phases, then slot. For example, side 0 slot
    // 1 sets reactant 2 (NaOH) with phase 0, and side 1 slot 1 sets product 0, an empty slot,
    // whose phase is still set to 2. Coefficients are not set, so the ones from AddRow are used.
    const int sides[2][2][2] = {{{160, 2}, {2, 0}}, {{161, 1}, {0, 2}}};  // ids and phases of each side
    for (int side = 0; side < 2; ++side) {
        const std::string key = side == 0 ? "reactant" : "product";
        for (int slot = 0; slot < 2; ++slot) {
            EXPECT_TRUE(Set(reactions, x, key, sides[side][0][slot], slot));
            EXPECT_TRUE(Set(reactions, x, key + "Phase", sides[side][1][slot], slot));
        }
    }
    // The empty field name finds the column that shows the balance check and not a member. The
    // left side, CH3COOH + NaOH, holds C2 H5 Na O3, while the acetate listed on the right holds C2
    // H3 Na O2. The difference is one H2O, and the reaction must still count as balanced without
    // water among its products.
    EXPECT_EQ(Cell(reactions, x, "").data(Qt::DisplayRole).toString(), QStringLiteral("Balanceada"));

    CDraftTableModel& indicators = Model(PracticeSection::Indicators);
    // Colours keep red in the lowest byte: 0x0000FF is red and 0x00FFFF yellow, the two colours of
    // methyl orange. Its upper limit is set before the lower one, which works because a range that
    // is inconsistent for a moment is reported as a problem and not refused by setData.
    const std::vector<Row> newIndicators = {
        {{"id", 1}, {"name", "Fenolftaleina"}, {"lowColour", 0xFEFEFE}, {"lowValue", "8"}, {"highColour", 0xFF00FF},
         {"highValue", "10"}},
        {{"id", 2}, {"name", "Naranja de Metilo"}, {"lowColour", 0x0000FF}, {"highValue", "4.4"},
         {"lowValue", "3.1"}, {"highColour", 0x00FFFF}},
    };
    for (const Row& row : newIndicators) {
        const int r = AddRow(indicators);
        for (const auto& [field, value] : row)
            EXPECT_TRUE(Set(indicators, r, field, value)) << field;
    }

    // The streamed text is evaluated only when the expectation fails, that is, when the list has a
    // first entry to show.
    EXPECT_TRUE(Draft().Problems().empty()) << Draft().Problems().front().Where() << ": "
                                            << Draft().Problems().front().message;
    const auto saved = SaveAs("acetico.krv");
    ASSERT_TRUE(saved.has_value());
    const bool same =
        *saved == FileContent(std::filesystem::path(KORVO_EXAMPLES_OUT) / "titulacion-acido-acetico.krv");
    EXPECT_TRUE(same);
    // Written outside the test's own folder, because TearDown deletes that one and the file would
    // be gone before anyone could compare it.
    if (!same)  // kept for korvo-practice dump
        WriteFileReplacing(std::filesystem::path(KORVO_TEST_OUTPUT_DIR) / "acetico-editor.krv", *saved);
}

// Each case puts one bad value into a valid practice and follows it through the cell's mark and
// tooltip, the problem list, the jump to the cell and the refused save. It then undoes the value,
// so every case starts from the same practice.
TEST_F(EditorTest, EveryKindOfProblemShowsOnItsCellBlocksSavingAndGoesWhenFixed)
{
    ASSERT_TRUE(editor->OpenBuiltin(903));  // the acid-base titration: NaOH, HCl and NaCl
    // A copy, not a reference: it must keep the state before the first case for the byte
    // comparison that ends each round.
    const PracticeTables original = Tables();
    CDraftTableModel& substances = Model(PracticeSection::Substances);
    CDraftTableModel& reagents = Model(PracticeSection::Reagents);
    CDraftTableModel& reactions = Model(PracticeSection::Reactions);
    CDraftTableModel& indicators = Model(PracticeSection::Indicators);
    CRecipeLineModel& lines = *editor->LinesModel();
    // The two recipe cases below act on the lines of the first reagent, so it has to be the
    // current one.
    editor->Table(PracticeSection::Reagents)->setCurrentIndex(reagents.index(0, 0));

    struct Case {
        const char* what;
        CDraftTableModel* model;
        int row;
        std::string field;
        QVariant bad;
        int slot;
        const char* message;
        std::string markedField = {};  // where the mark shows, when not on `field`
        // -2 stands for "same slot as the bad value". It can't be -1, which already means a member
        // without slots.
        int markedSlot = -2;
    };
    // Substance rows 0 and 1 are water and oxygen, 2 to 4 are NaOH, HCl and NaCl. The last three
    // cases are marked away from the edited cell: a wrong coefficient on the balance column, a
    // catalyst's extent on the catalyst, and a lower limit of 11 on the upper limit it exceeds.
    const Case cases[] = {
        {"zero molar mass", &substances, 2, "molarMass", "0", -1, "la masa molar debe ser mayor que 0"},
        {"negative density", &substances, 3, "density", "-2,5", -1, "la densidad debe ser mayor que 0 (es -2.5)"},
        {"negative specific heat", &substances, 3, "specificHeat", "-1", -1, "no puede ser negativo"},
        {"duplicate substance id", &substances, 4, "id", 3, -1, "identificador repetido: 3"},
        {"substance id 0", &substances, 4, "id", 0, -1, "debe ser mayor que 0"},
        {"no formula", &substances, 3, "formula", "", -1, "falta la fórmula"},
        {"water not first", &substances, 0, "formula", "D2O", -1, "la primera sustancia debe ser el agua"},
        {"melting above boiling", &substances, 4, "meltingPoint", "2000", -1, "es mayor que el de ebullición"},
        {"weak K that is not one", &substances, 4, "dissociationK", "-3", -1, "debe ser -1"},
        {"negative solubility", &substances, 4, "solubility1", "-4", -1, "la solubilidad no puede ser negativa"},
        {"text outside the code page", &substances, 2, "name", "Sosa ≈ cáustica", -1, "Windows-1252): «≈»"},
        {"colour beyond 24 bits", &indicators, 0, "highColour", qlonglong(0x1000000), -1, "0xFFFFFF"},
        {"texture out of range", &substances, 4, "texture", 9, -1, "valor 9 no válido"},
        {"reagent without name", &reagents, 0, "name", "", -1, "el reactivo necesita un nombre"},
        {"line of no substance", &lines, 0, "component", 99, -1, "no hay ninguna sustancia con el identificador 99"},
        {"zero amount", &lines, 1, "moles", "0", -1, "la cantidad debe ser mayor que 0"},
        {"first reactant emptied", &reactions, 0, "reactant", 0, 0, "el primer reactivo no puede quedar vacío"},
        {"zero coefficient", &reactions, 0, "reactantCoef", 0, 1, "el coeficiente debe ser mayor que 0"},
        {"phase selector", &reactions, 0, "productPhase", 7, 0, "valor 7 no válido"},
        {"unbalanced", &reactions, 0, "productCoef", 2, 0, "no está balanceada", "", -1},
        {"catalyst that names no substance", &reactions, 0, "catalystExtent", "0.5", -1, "identificador 999",
         "catalyst"},
        {"indicator range reversed", &indicators, 0, "lowValue", "11", -1, "debe ser mayor que el inferior (11)",
         "highValue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty markedField has two meanings, told apart by markedSlot. With -2 nothing was
        // given and the edited field is used; with -1, as in the "unbalanced" case, the empty name
        // itself is wanted, which is the balance column.
        const std::string marked = c.markedField.empty() && c.markedSlot == -2 ? c.field : c.markedField;
        const int markedSlot = c.markedSlot == -2 ? c.slot : c.markedSlot;
        // A bad value is accepted and stored, so setData returns true. The checks then report it,
        // which lets a teacher pass through invalid states while filling in a row.
        ASSERT_TRUE(Set(*c.model, c.row, c.field, c.bad, c.slot));
        EXPECT_THAT(ProblemOf(*c.model, c.row, marked, markedSlot).toStdString(), HasSubstr(c.message));
        EXPECT_THAT(Cell(*c.model, c.row, marked, markedSlot).data(Qt::ToolTipRole).toString().toStdString(),
                    HasSubstr(c.message));
        // Listed below; choosing it in the list selects the cell.
        ASSERT_GE(editor->ProblemList()->count(), 1);
        // One bad value can raise more than one problem, so the entry is searched for by its
        // message and not taken from the top.
        int listed = -1;
        for (int i = 0; i < editor->ProblemList()->count(); ++i)
            if (editor->ProblemList()->item(i)->text().contains(QString::fromUtf8(c.message)))
                listed = i;
        ASSERT_GE(listed, 0);
        QListWidget* list = editor->ProblemList();
        // The entry starts with the page the cell is on.
        static const char* const kPages[] = {"General", "Sustancias", "Reactivos", "Reacciones", "Indicadores"};
        // The section's number is the index into kPages, which ends at the indicators. A case for
        // a later section needs its page name added there first.
        EXPECT_TRUE(list->item(listed)->text().startsWith(QString::fromUtf8(kPages[int(c.model->Section())]) + ", "))
            << list->item(listed)->text().toStdString();
        // Item views take mouse events on their viewport, and visualItemRect is in viewport
        // coordinates. A click sent to the list itself would not reach the entry.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(listed)).center());
        // Recipe lines share the reagents' page but have a table of their own, so the section
        // alone is not enough to find the right one.
        QTableView* table = c.model == &lines ? editor->LinesTable() : editor->Table(c.model->Section());
        EXPECT_EQ(table->currentIndex(), Cell(*c.model, c.row, marked, markedSlot));
        EXPECT_TRUE(table->hasFocus());
        // Saving and trying are refused, with the list.
        messages.Clear();
        EXPECT_FALSE(SaveAs("refused.krv").has_value());
        // SaveAs in the fixture removes the file before it tries to save, so a file found here
        // could only have been written by the refused save.
        EXPECT_FALSE(std::filesystem::exists(root / "refused.krv"));
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_THAT(messages.Texts()[0].toStdString(), HasSubstr(c.message));
        EXPECT_FALSE(editor->TryInLaboratory());
        // Undone, the mark and the entry go.
        Draft().History().undo();
        // A single undo must bring everything back, so each Set has to be one step of the history,
        // together with whatever else it changes. The byte comparison below would show a remainder
        // that has no mark.
        EXPECT_TRUE(ProblemOf(*c.model, c.row, marked, markedSlot).isEmpty());
        EXPECT_EQ(editor->ProblemList()->count(), 0);
        EXPECT_TRUE(Draft().Bytes() == WriteTemplate(original));
    }
    // A field of the "General" page: the title.
    editor->TitleEdit()->selectAll();
    // The title has no table cell, so its problem appears as the tooltip and style of the line
    // edit. Both are worked out again on each change: the first letters of "Otra" are enough to
    // clear them.
    QTest::keyClick(editor->TitleEdit(), Qt::Key_Delete);
    EXPECT_THAT(editor->TitleEdit()->toolTip().toStdString(), HasSubstr("necesita un título"));
    EXPECT_FALSE(editor->TitleEdit()->styleSheet().isEmpty());
    Type(editor->TitleEdit(), QStringLiteral("Otra"));
    EXPECT_TRUE(editor->TitleEdit()->toolTip().isEmpty());
    EXPECT_TRUE(Draft().Problems().empty());
}

// The second solubility point and the two temperatures apply to a substance that dissolves,
// which the first solubility tells (0: insoluble, as the laboratory reads it).
TEST_F(EditorTest, TheSolubilityPointsApplyOnceTheFirstSolubilityIsGiven)
{
    CDraftTableModel& substances = Model(PracticeSection::Substances);
    // The new row has no first solubility yet, so it starts with the three dependent cells
    // disabled. Giving 36 below enables them all at once.
    const int r = AddRow(substances);
    const auto applies = [&](const std::string& field) {
        return bool(Cell(substances, r, field).flags() & Qt::ItemIsEnabled);
    };
    EXPECT_TRUE(applies("solubility1"));
    for (const char* field : {"solubility2", "solubilityTemp1", "solubilityTemp2"})
        EXPECT_FALSE(applies(field)) << field;
    // The model itself refuses the value, not just the view. Code that calls setData directly
    // can't store a second solubility for a substance that doesn't dissolve.
    EXPECT_FALSE(Set(substances, r, "solubility2", "5"));
    ASSERT_TRUE(Set(substances, r, "solubility1", "36"));
    for (const char* field : {"solubility2", "solubilityTemp1", "solubilityTemp2"})
        EXPECT_TRUE(applies(field)) << field;
    ASSERT_TRUE(Set(substances, r, "solubility2", "39"));
    EXPECT_EQ(Tables().components[size_t(r)].solubility2, 39);
}

// Recipes and reactions refer to substances by identifier, so changing one would leave them
// pointing at nothing. The model rewrites those references in the same change, provided that the
// old and the new identifier each belong to one substance.
TEST_F(EditorTest, ANewIdentifierOfASubstanceCarriesItsReferencesAlong)
{
    ASSERT_TRUE(editor->OpenBuiltin(903));
    CDraftTableModel& substances = Model(PracticeSection::Substances);
    ASSERT_EQ(Tables().components[3].formula, "HCl");
    ASSERT_TRUE(Set(substances, 3, "id", 33));
    EXPECT_TRUE(Draft().Problems().empty());
    EXPECT_EQ(Tables().reagents[1].contents[1].component, 33);
    EXPECT_EQ(Tables().reactions[0].reactant[1], 33);
    // An identifier that two substances share stays with both: nothing is carried.
    ASSERT_TRUE(Set(substances, 4, "id", 33));
    // Row 4 went from 4 to 33, already taken by row 3, so references to 4 were left alone. Going
    // back from the shared 33 must not carry anything either: reactant[1] still means row 3 and
    // stays 33, and product[0], which stayed 4, finds its substance again.
    ASSERT_TRUE(Set(substances, 4, "id", 4));
    EXPECT_EQ(Tables().reactions[0].reactant[1], 33);
    EXPECT_EQ(Tables().reactions[0].product[0], 4);
}

// The formula cell takes two kinds of value: a plain string, whose marks are worked out from the
// text, or a list of the text and its marks, which are stored as given.
TEST_F(EditorTest, AFormulaKeepsTheMarksItWasGivenAndTakesTheUsualOnesOtherwise)
{
    CDraftTableModel& substances = Model(PracticeSection::Substances);
    const int r = AddRow(substances);
    ASSERT_TRUE(Set(substances, r, "formula", "NH4Cl"));
    EXPECT_EQ(Tables().components[size_t(r)].formulaRtf, FormulaRtf("NH4Cl"));
    // An ion written with a raised charge: "SO4" with "2-" above.
    QVariantList marks;
    // One mark per character, in order: S and O on the line, 4 lowered, 2 and - raised. The usual
    // marks can't be relied on here, since nothing in the text "SO42-" says where the subscript
    // ends and the charge begins.
    for (FormulaMark m : {FormulaMark::Normal, FormulaMark::Normal, FormulaMark::Sub, FormulaMark::Super,
                          FormulaMark::Super})
        marks.push_back(int(m));
    ASSERT_TRUE(Set(substances, r, "formula", QVariantList{QStringLiteral("SO42-"), marks}));
    const CComponentes& s = Tables().components[size_t(r)];
    EXPECT_EQ(s.formula, "SO42-");
    EXPECT_THAT(s.formulaRtf, HasSubstr("SO\\dn6 4\\up6 2-\\up0"));
    EXPECT_EQ(FormulaMarksOf(s),
              (std::vector<FormulaMark>{FormulaMark::Normal, FormulaMark::Normal, FormulaMark::Sub,
                                        FormulaMark::Super, FormulaMark::Super}));
}

// A class's practice in the editor: a recipe line made the students' unknown with its
// range, the answers asked for, their problems on their cells, and a file whose class
// data reads back (the example practice from its build).
TEST_F(EditorTest, TheUnknownAndTheAnswersOfAClassPractice)
{
    ASSERT_EQ(Draft().Open(std::filesystem::path(KORVO_EXAMPLES_OUT) / "titulacion-acido-acetico.krv"), std::nullopt);
    CDraftTableModel& reagents = Model(PracticeSection::Reagents);
    // Found by name, so the test doesn't depend on the order of the bottles in the example.
    int sample = -1;
    for (int r = 0; r < reagents.rowCount(); ++r)
        if (Tables().reagents[size_t(r)].name.find("problema") != std::string::npos)
            sample = r;
    ASSERT_GE(sample, 0);
    CRecipeLineModel& lines = *editor->LinesModel();
    lines.SetReagent(sample);
    const int line = lines.rowCount() - 1;
    EXPECT_FALSE(Cell(lines, line, "unknown.min").flags() & Qt::ItemIsEditable) << "no range before it is an unknown";
    // Ticking the box creates the range around the current amount. The lower limit is 80 % of it:
    // 0.0833 mol gives 0.06664.
    ASSERT_TRUE(lines.setData(Cell(lines, line, "unknown"), Qt::Checked, Qt::CheckStateRole));
    const double moles = Tables().reagents[size_t(sample)].contents[size_t(line)].moles;
    EXPECT_DOUBLE_EQ(Tables().reagents[size_t(sample)].contents[size_t(line)].unknown->min, moles * 0.8);
    ASSERT_TRUE(Set(lines, line, "unknown.max", QStringLiteral("0,05")));
    // 0.05 lies below the lower limit of 0.06664. The mark goes on the "unknown" cell although the
    // upper limit was edited; 0.10 then clears it.
    EXPECT_THAT(ProblemOf(lines, line, "unknown").toStdString(), HasSubstr("mayor que el mínimo"));
    ASSERT_TRUE(Set(lines, line, "unknown.max", QStringLiteral("0.10")));
    EXPECT_EQ(ProblemOf(lines, line, "unknown"), QString());

    CDraftTableModel& answers = Model(PracticeSection::Answers);
    const int a = AddRow(answers);
    EXPECT_EQ(Tables().answers[size_t(a)].unknown, Tables().reagents[size_t(sample)].name) << "the unknown is offered";
    EXPECT_THAT(ProblemOf(answers, a, "name").toStdString(), HasSubstr("necesita un nombre"));
    ASSERT_TRUE(Set(answers, a, "name", QStringLiteral("Concentración del problema")));
    ASSERT_TRUE(Set(answers, a, "unit", QStringLiteral("mol/l")));
    // An answer refers to its reagent by the whole name, not by identifier or part of the name.
    // "Vinagre" therefore doesn't match "Vinagre diluido (problema)", and the value is stored but
    // reported.
    ASSERT_TRUE(Set(answers, a, "unknown", QStringLiteral("Vinagre")));
    EXPECT_THAT(ProblemOf(answers, a, "unknown").toStdString(), HasSubstr("no hay ningún reactivo llamado «Vinagre»"));
    // Listed under its page and row; a click on it goes to the cell.
    QListWidget* list = editor->ProblemList();
    int listed = -1;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().contains(QStringLiteral("«Vinagre»")))
            listed = i;
    ASSERT_GE(listed, 0);
    // Rows are counted from 1 in the list, so model row 0 reads "fila 1", followed by the answer's
    // name.
    EXPECT_TRUE(list->item(listed)->text().startsWith(QStringLiteral("Respuestas, fila 1 («Concentración del problema»)")))
        << list->item(listed)->text().toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(listed)).center());
    EXPECT_EQ(editor->Pages()->currentIndex(), int(PracticeSection::Answers));
    EXPECT_EQ(editor->Table(PracticeSection::Answers)->currentIndex(), Cell(answers, a, "unknown"));
    ASSERT_TRUE(Set(answers, a, "unknown", QString::fromStdString(Tables().reagents[size_t(sample)].name)));
    // A fixed value takes the place of the sample.
    ASSERT_TRUE(Set(answers, a, "value", QStringLiteral("0.08")));
    EXPECT_FALSE(Cell(answers, a, "factor").flags() & Qt::ItemIsEditable);
    // An empty text removes the fixed value altogether, which is different from a value of 0, and
    // makes the factor editable again.
    ASSERT_TRUE(Set(answers, a, "value", QString()));
    EXPECT_TRUE(Cell(answers, a, "factor").flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(Draft().Problems().empty()) << Draft().Problems().front().Where();

    editor->Pages()->setCurrentIndex(int(PracticeSection::Answers));
    QApplication::processEvents();
    // A picture to look at, with nothing asserted about it. It goes to the output folder because
    // the test's own folder is deleted at the end.
    editor->grab().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/editor-respuestas.png"));
    const auto saved = SaveAs("clase.krv");
    ASSERT_TRUE(saved.has_value());
    // Parsed from the saved bytes without the editor, so the comparisons show what the file holds
    // and not what the draft still has in memory.
    const PracticeParseResult back = ParseTemplateRaw(*saved);
    ASSERT_TRUE(back.tables);
    EXPECT_EQ(back.tables->answers, Tables().answers);
    EXPECT_EQ(back.tables->reagents[size_t(sample)].contents[size_t(line)].unknown, (UnknownRange{moles * 0.8, 0.10}));
    // Undone to the file as it was opened: the same bytes as the build wrote.
    while (Draft().History().canUndo())
        Draft().History().undo();
    // Depends on two things: opening a file starts a fresh history, so undoing stops at the file
    // as opened, and saving "clase.krv" in between did not empty it. The class data must also
    // leave no trace in the bytes once undone.
    EXPECT_EQ(SaveAs("igual.krv"), FileContent(std::filesystem::path(KORVO_EXAMPLES_OUT) / "titulacion-acido-acetico.krv"));
}

// Every member the practice source has is editable in the editor: the recipe lines' own
// members, a reaction's reserved flag and the reserved text among them.
TEST_F(EditorTest, EveryMemberOfTheSourceIsEditable)
{
    ASSERT_TRUE(editor->OpenBuiltin(903));
    CDraftTableModel& reagents = Model(PracticeSection::Reagents);
    ASSERT_GT(reagents.rowCount(), 0);
    editor->Table(PracticeSection::Reagents)->setCurrentIndex(reagents.index(0, 0));
    CRecipeLineModel& lines = *editor->LinesModel();
    ASSERT_GT(lines.rowCount(), 0);
    // Reads the line again on each call and returns a copy, so every case sees the draft as it is
    // after its own change.
    const auto line = [&] { return Tables().reagents[0].contents[0]; };
    struct Case {
        const char* field;
        QVariant value;
        std::function<bool(const CContenido&)> holds;
    };
    // The cases build on one another and are not undone, so their order counts. "unknown" is
    // switched on before its limits, which aren't editable without it; setting the upper limit
    // must leave the lower one at 0.05; and switching it off last drops the whole range.
    const Case cases[] = {
        {"dissolved", 1, [](const CContenido& c) { return c.dissolved == 1; }},
        {"mass", "12.5", [](const CContenido& c) { return c.mass == 12.5; }},
        {"volume", "3,25", [](const CContenido& c) { return c.volume == 3.25; }},
        {"anionMoles", "0.01", [](const CContenido& c) { return c.anionMoles == 0.01; }},
        {"cationMoles", "0.02", [](const CContenido& c) { return c.cationMoles == 0.02; }},
        {"name", "Agua destilada", [](const CContenido& c) { return c.name == "Agua destilada"; }},
        {"unknown", 1, [](const CContenido& c) { return c.unknown.has_value(); }},
        {"unknown.min", "0.05", [](const CContenido& c) { return c.unknown && c.unknown->min == 0.05; }},
        {"unknown.max", "0.15",
         [](const CContenido& c) { return c.unknown && c.unknown->min == 0.05 && c.unknown->max == 0.15; }},
        {"unknown", 0, [](const CContenido& c) { return !c.unknown.has_value(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_TRUE(Set(lines, 0, c.field, c.value));
        EXPECT_TRUE(c.holds(line()));
    }

    CDraftTableModel& reactions = Model(PracticeSection::Reactions);
    ASSERT_GT(reactions.rowCount(), 0);
    EXPECT_TRUE(Set(reactions, 0, "reservedFlag", 7));
    EXPECT_EQ(Tables().reactions[0].reservedFlag, 7);

    // The answers, on their own page: each member set.
    CDraftTableModel& answers = Model(PracticeSection::Answers);
    const size_t before = Tables().answers.size();
    const int a = AddRow(answers);
    ASSERT_EQ(Tables().answers.size(), before + 1);
    // "factor" comes before "value" because a fixed value makes the factor's cell read-only. The
    // reagent name need not exist for the value to be stored; a wrong name would be a reported
    // problem, and this draft is never saved.
    const Row answer = {{"name", "Concentración"}, {"unit", "mol/L"}, {"tolerance", "5"}, {"relative", 1},
                        {"unknown", "Solución problema"}, {"factor", "2"}, {"value", "0.1"}};
    for (const auto& [field, value] : answer)
        EXPECT_TRUE(Set(answers, a, field, value)) << field;
    const PracticeAnswer& made = Tables().answers[size_t(a)];
    EXPECT_EQ(made.name, "Concentración");
    EXPECT_EQ(made.unit, "mol/L");
    EXPECT_EQ(made.tolerance, 5.0);
    EXPECT_EQ(made.relative, 1);
    EXPECT_EQ(made.unknown, "Solución problema");
    EXPECT_EQ(made.factor, 2.0);
    EXPECT_EQ(made.value, std::optional<double>(0.1));
    EXPECT_TRUE(Set(answers, a, "value", ""));
    EXPECT_FALSE(Tables().answers[size_t(a)].value.has_value());

    editor->Pages()->setCurrentIndex(0);
    editor->ReservedTextEdit()->setFocus();
    // The selection makes the first key replace whatever text the practice had, so the draft must
    // end up with exactly the typed word.
    editor->ReservedTextEdit()->selectAll();
    Type(editor->ReservedTextEdit(), QStringLiteral("reservado"));
    EXPECT_EQ(Tables().reservedText, "reservado");
    editor->grab().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/editor-general.png"));
    editor->Pages()->setCurrentIndex(int(PracticeSection::Reagents));
    editor->grab().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/editor-lines.png"));
}

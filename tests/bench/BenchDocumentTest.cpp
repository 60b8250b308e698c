// The bench document without a window: its one change channel, every piece's own
// commands, and the questions those commands put to the user (answered here by a script).

#include <QSignalSpy>

#include <functional>
#include <set>

#include "BenchFixture.h"
#include "bench/BenchDocument.h"
#include "bench/BenchFile.h"
#include "bench/PieceDescription.h"
#include "equipment/BenchCommands.h"

namespace korvo::test {
namespace {

// Answers the pieces' questions from a script; `during` runs while a question is open,
// as the user (or the running clock) might act meanwhile.
class ScriptedUi : public NoBenchUi {
public:
    std::optional<double> water;
    std::optional<double> volume;
    int side = 0;
    bool yes = false;
    std::function<void()> during;
    int asked = 0;
    std::vector<std::string> statuses;  // what the status bar was told, in order

    std::optional<double> AskWater(const CRecipiente&) override { return Ask(water); }
    std::optional<double> AskVolume(double) override { return Ask(volume); }
    int AskExitSide() override { return Ask(side); }
    bool AskYesNo(const std::string&) override { return Ask(yes); }
    void ShowStatus(const std::string& text) override { statuses.push_back(text); }

private:
    template <typename T>
    T Ask(T answer)
    {
        ++asked;
        if (during)
            during();
        return answer;
    }
};

class BenchDocumentTest : public BenchTest {
protected:
    void SetUp() override
    {
        BenchTest::SetUp();
        document = std::make_unique<CBenchDocument>(tables);
        document->SetUi(&ui);
    }
    void TearDown() override
    {
        document.reset();
        BenchTest::TearDown();
    }

    // A new piece of class T with its top-left corner at (x, y), at the tail.
    template <typename T, typename... Args>
    T& Add(int x, int y, Args&&... args)
    {
        auto& piece = static_cast<T&>(*document->AddTail(std::make_unique<T>(std::forward<Args>(args)...)));
        document->MoveBy(piece, x - piece.left, y - piece.top);
        return piece;
    }
    bool Run(int id, CEquipo& piece) { return document->RunCommand(id, piece); }
    int Pieces() const { return int(document->Bench().Size()); }

    ScriptedUi ui;
    std::unique_ptr<CBenchDocument> document;
};

// A spill is told once when it starts and once when it ends: by the operation that
// spilled and the next one that did not, or by the simulation steps that spilled and the
// first that did not.
TEST_F(BenchDocumentTest, SpillsAreToldWhenTheyStartAndWhenTheyEnd)
{
    const std::string full = CBenchDocument::kFullText;
    EXPECT_EQ(full, "El recipiente está lleno");
    auto& source = Add<CVaso250>(100, 400);
    auto& target = Add<CVaso100>(400, 400);
    Fill(source, 150);
    Fill(target, 90);
    ASSERT_TRUE(document->Pour(source, target, false));
    EXPECT_EQ(ui.statuses, std::vector<std::string>{full});
    EXPECT_EQ(target.spilled, 0);  // taken by the document
    document->Step();
    EXPECT_EQ(ui.statuses.size(), 1u);  // a step does not end what an operation started
    ASSERT_TRUE(Run(kCmdEmptyContents, target));
    EXPECT_EQ(ui.statuses, (std::vector<std::string>{full, ""}));

    // A take-off dripping into a nearly full beaker: told at the first spilling step,
    // ended at the first step that spills nothing.
    ui.statuses.clear();
    auto& elbow = Add<CCodoDestilacion>(400, 200);
    document->MoveBy(target, elbow.left - target.left, elbow.bounds.bottom + 10 - target.top);
    Fill(target, 99);
    elbow.solution.liquid.AddSubstance(tables, kTestWater, 6, AmountUnit::Millilitres);
    for (int i = 0; i < 40; ++i)
        document->Step();
    EXPECT_NEAR(target.solution.liquid.volume, 100, 1e-9);
    EXPECT_EQ(ui.statuses, (std::vector<std::string>{full, ""}));
}

// A spill's remark goes with the bench it was about: undoing the spilling pour (a bench
// put back in place of the pieces) ends it, without waiting for another operation.
TEST_F(BenchDocumentTest, ASpillIsNoLongerToldOnceItsBenchIsReplaced)
{
    auto& source = Add<CVaso250>(100, 400);
    auto& target = Add<CVaso100>(400, 400);
    Fill(source, 150);
    Fill(target, 90);
    ASSERT_TRUE(document->Pour(source, target, false));
    ASSERT_EQ(ui.statuses, std::vector<std::string>{CBenchDocument::kFullText});
    document->Undo();
    EXPECT_EQ(ui.statuses, (std::vector<std::string>{CBenchDocument::kFullText, ""}));
    document->Redo();  // a bench replaced with nothing on show tells nothing
    EXPECT_EQ(ui.statuses.size(), 2u);
}

// A beaker whose water boils away on a lit hot plate is dry: the status says so once, from
// the step it ran dry while the plate heats it, and its description and condition say it
// as long as no liquid comes back. A beaker that never held liquid is not "dry".
TEST_F(BenchDocumentTest, ABeakerBoiledDryOnTheHotPlateIsToldOnceAndDescribedAsDry)
{
    const std::string dry = CBenchDocument::kDryText;
    EXPECT_EQ(dry, "El recipiente se ha quedado seco");
    auto& plate = Add<CParrilla>(100, 500);
    auto& beaker = Add<CVaso100>(plate.left + 20, StandOn(plate.top, CVaso100().height));
    auto& empty = Add<CVaso100>(400, 400);
    auto& otherPlate = Add<CParrilla>(380, 400 + empty.height);
    ASSERT_EQ(FindAbove(document->Bench(), plate), &beaker);
    ASSERT_EQ(FindAbove(document->Bench(), otherPlate), &empty);
    Fill(beaker, 5);
    ASSERT_TRUE(Run(kCmdLevel5, plate));
    ASSERT_TRUE(Run(kCmdLevel5, otherPlate));
    ui.statuses.clear();
    const auto description = [&] { return PieceStateDescription(beaker, tables, document->Bench()).toStdString(); };

    int steps = 0;
    while (beaker.solution.liquid.volume > 0 && steps < 5000) {
        document->Step();
        ++steps;
        if (beaker.solution.liquid.volume > 0)
            EXPECT_TRUE(ui.statuses.empty()) << "step " << steps;  // boiling is not dry
    }
    ASSERT_EQ(beaker.solution.liquid.volume, 0) << steps;
    EXPECT_EQ(ui.statuses, std::vector<std::string>{dry});
    EXPECT_NE(description().find("se ha quedado seco"), std::string::npos) << description();
    EXPECT_TRUE(ConditionOf(beaker, tables).dry);
    EXPECT_FALSE(ConditionOf(empty, tables).dry);  // heated empty from the start
    EXPECT_EQ(PieceStateDescription(empty, tables, document->Bench()).toStdString().find("seco"), std::string::npos);
    const QStringList notices = ChangeNotices(beaker, PieceCondition{}, ConditionOf(beaker, tables));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].endsWith(QStringLiteral(": se ha quedado seco"))) << notices[0].toStdString();

    // Told once while the plate goes on heating it; the plate off ends the remark, not the
    // dryness.
    for (int i = 0; i < 20; ++i)
        document->Step();
    EXPECT_EQ(ui.statuses.size(), 1u);
    ASSERT_TRUE(Run(kCmdHotPlateOff, plate));
    document->Step();
    EXPECT_EQ(ui.statuses, (std::vector<std::string>{dry, ""}));
    EXPECT_NE(description().find("se ha quedado seco"), std::string::npos);

    // Undo puts back a bench of new pieces: the beaker among them is still dry. Water
    // again ends it.
    const CPoint where(beaker.left, beaker.top);
    ASSERT_TRUE(Run(kCmdLevel5, plate));
    document->Undo();
    CRecipiente* again = nullptr;
    for (const auto& piece : document->Bench())
        if (CRecipiente* v = AsVessel(piece.get()); v != nullptr && v->left == where.x && v->top == where.y)
            again = v;
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->boiledDry);
    Fill(*again, 10);
    document->Step();
    EXPECT_FALSE(again->boiledDry);
    EXPECT_FALSE(ConditionOf(*again, tables).dry);
    EXPECT_EQ(PieceStateDescription(*again, tables, document->Bench()).toStdString().find("seco"), std::string::npos);
}

// Removing a carrier announces it and each mounted part once, while each is still on the
// bench, and the pieces that stay keep no link to any of them.
TEST_F(BenchDocumentTest, RemovingACarrierAnnouncesItAndItsPartsBeforeEachGoes)
{
    auto& flask = Add<CMatrazBalon>(300, 400);
    ASSERT_TRUE(Run(kCmdAttachHead, flask));
    ASSERT_TRUE(Run(kCmdAttachCondenser, flask));
    ASSERT_TRUE(Run(kCmdAttachTakeOff, flask));
    auto& rod = Add<CAgitador>(310, 380);
    rod.stirredVessel = flask.headSlot;
    ASSERT_EQ(Pieces(), 5);

    std::vector<const CEquipo*> announced;
    bool allPresentWhenAnnounced = true;
    QObject::connect(document.get(), &CBenchDocument::pieceAboutToBeRemoved, [&](const CEquipo* piece) {
        announced.push_back(piece);
        allPresentWhenAnnounced &= document->Contains(piece);
    });
    const std::set<const CEquipo*> leaving{&flask, flask.headSlot, flask.condenserSlot, flask.takeOffSlot};
    ASSERT_TRUE(Run(kCmdDelete, flask));

    EXPECT_EQ(std::set<const CEquipo*>(announced.begin(), announced.end()), leaving);
    EXPECT_EQ(announced.size(), 4u);
    EXPECT_EQ(announced.front(), static_cast<const CEquipo*>(&flask));
    EXPECT_TRUE(allPresentWhenAnnounced);
    EXPECT_EQ(Pieces(), 1);
    EXPECT_EQ(rod.stirredVessel, nullptr);
}

TEST_F(BenchDocumentTest, ClearingAndReplacingResetFirstThenChange)
{
    Add<CVaso250>(300, 300);
    std::vector<std::string> events;
    QObject::connect(document.get(), &CBenchDocument::aboutToReset, [&] {
        events.push_back("reset:" + std::to_string(Pieces()) + ":" + document->Tables().title);
    });
    QObject::connect(document.get(), &CBenchDocument::changed, [&](BenchChange kind, const CEquipo*) {
        if (kind == BenchChange::Cleared || kind == BenchChange::Replaced)
            events.push_back(std::string(kind == BenchChange::Cleared ? "cleared:" : "replaced:") +
                             std::to_string(Pieces()) + ":" + document->Tables().title);
    });
    document->Clear();
    PracticeTables next = tables;
    next.title = "Otra";
    BenchList pieces;
    pieces.push_back(std::make_unique<CVaso100>());
    pieces.push_back(std::make_unique<CMechero>());
    document->ReplacePractice(std::move(next), std::move(pieces));
    const std::string old = tables.title;
    EXPECT_EQ(events, (std::vector<std::string>{"reset:1:" + old, "cleared:0:" + old, "reset:0:" + old,
                                                "replaced:2:Otra"}));
}

// Every entry of every piece's menu is carried out by the piece itself: none is offered
// that nothing would do.
TEST_F(BenchDocumentTest, EveryMenuEntryOfEveryPieceIsCarriedOutByThePiece)
{
    const int codes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 21, 22, 23, 30,
                         31, 32, 33, 34, 35, 36, 40, 41, 42, 43, 44, 45, 46, 47};
    for (int code : codes) {
        for (int entry = 0;; ++entry) {
            document->Clear();
            // A beaker with water below the insertion point, for the pipettes' entries.
            auto& below = Add<CVaso600>(250, 420);
            Fill(below, 300);
            SetPuntoInsercion(300, 400);
            CEquipo* piece = document->InsertNew(code);
            ASSERT_NE(piece, nullptr) << code;
            document->Step();  // pipettes find the vessel below
            const std::vector<int> ids = document->MenuOf(*piece).Ids();
            std::vector<int> commands;
            for (int id : ids)
                if (id != 0)
                    commands.push_back(id);
            if (entry >= int(commands.size()))
                break;
            EXPECT_TRUE(Run(commands[size_t(entry)], *piece)) << "code " << code << ", command " << commands[size_t(entry)];
        }
    }
}

TEST_F(BenchDocumentTest, PropertiesAreOfferedOnlyWhereThePracticeAllowsThem)
{
    auto& flask = Add<CErlenmeyer250>(300, 400);
    Run(kCmdAttachFunnel, flask);
    EXPECT_TRUE(document->MenuOf(flask).Contains(kCmdProperties));
    EXPECT_EQ(document->MenuOf(*flask.filterSlot).Ids(), std::vector<int>{kCmdProperties});

    PracticeTables closed = tables;
    closed.propertiesAllowed = 0;
    document->ReplacePractice(std::move(closed), {});
    auto& beaker = Add<CVaso250>(300, 300);
    const std::vector<int> ids = document->MenuOf(beaker).Ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), kCmdProperties), 0);
    ASSERT_FALSE(ids.empty());
    EXPECT_NE(ids.front(), 0);  // no leading separator left behind
    EXPECT_NE(ids.back(), 0);
    auto& lone = Add<CFiltroBuchner>(600, 300);  // a part standing alone still offers "Eliminar"
    EXPECT_TRUE(document->MenuOf(lone).Contains(kCmdDelete));
}

// The questions: the answer is applied by the piece; a cancelled one changes nothing.
TEST_F(BenchDocumentTest, CommandsApplyTheUsersAnswers)
{
    auto& beaker = Add<CVaso250>(300, 300);
    ASSERT_TRUE(Run(kCmdAddWater, beaker));  // cancelled
    EXPECT_EQ(beaker.solution.liquid.volume, 0);
    ui.water = 80;
    ASSERT_TRUE(Run(kCmdAddWater, beaker));
    EXPECT_NEAR(beaker.solution.liquid.volume, 80, 1e-9);

    auto& flask = Add<CErlenmeyer250>(500, 400);
    ui.side = CTuboVidrio::kExitLeft;
    ASSERT_TRUE(Run(kCmdAttachTube, flask));
    ASSERT_NE(flask.tubeSlot, nullptr);
    EXPECT_EQ(flask.tubeSlot->exitSide, CTuboVidrio::kExitLeft);
    EXPECT_EQ(CPoint(flask.tubeSlot->left - flask.left, flask.tubeSlot->top - flask.top), CPoint(-71, -25));
    EXPECT_EQ(flask.outflowPartner, flask.tubeSlot);
    EXPECT_EQ(flask.tubeSlot->carrier, &flask);

    // The graduated pipette pours what the user asks into the vessel below it.
    auto& receiver = Add<CVaso600>(700, 420);
    auto& pipette = Add<CPipetaGraduada>(740, 200);
    document->MoveBy(pipette, 0, receiver.top - pipette.bounds.bottom);
    Fill(pipette, 10);
    document->Step();
    ASSERT_EQ(pipette.outflowPartner, &receiver);
    ui.volume = 4;
    ASSERT_TRUE(Run(kCmdEmptyInto, pipette));
    EXPECT_NEAR(pipette.solution.liquid.volume, 6, 1e-9);
    EXPECT_NEAR(receiver.solution.liquid.volume, 4, 1e-9);
}

// A piece that goes while its question is open (the clock runs on behind a dialog) is
// not touched afterwards.
TEST_F(BenchDocumentTest, APieceThatGoesWhileItsQuestionIsOpenIsLeftAlone)
{
    struct Case {
        const char* what;
        int command;
    };
    const Case cases[] = {{"tube", kCmdAttachTube}, {"funnel with precipitate", kCmdRemoveFunnel},
                          {"water", kCmdAddWater}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        document->Clear();
        auto& flask = Add<CErlenmeyer250>(300, 400);
        if (c.command == kCmdRemoveFunnel) {
            Run(kCmdAttachFunnel, flask);
            flask.filterSlot->solution.solid.AddSubstance(tables, kTestSalt, 0.01, AmountUnit::Moles);
        }
        ui.water = 50;
        ui.yes = true;
        ui.asked = 0;
        ui.during = [&] { document->Remove(&flask); };
        EXPECT_TRUE(Run(c.command, flask));
        ui.during = nullptr;
        EXPECT_EQ(ui.asked, 1);
        EXPECT_EQ(Pieces(), 0);
    }
}

// While a question is open during the removal of a part the clock holds still.
TEST_F(BenchDocumentTest, TheClockHoldsWhileAFunnelQuestionIsOpen)
{
    auto& flask = Add<CErlenmeyer250>(300, 400);
    Run(kCmdAttachFunnel, flask);
    flask.filterSlot->solution.solid.AddSubstance(tables, kTestSalt, 0.01, AmountUnit::Moles);
    bool busyWhileAsked = false;
    ui.during = [&] { busyWhileAsked = document->IsBusy(); };
    ui.yes = false;
    Run(kCmdRemoveFunnel, flask);
    EXPECT_TRUE(busyWhileAsked);
    EXPECT_FALSE(document->IsBusy());
    EXPECT_NE(flask.filterSlot, nullptr);  // "no" keeps it
}

} // namespace
} // namespace korvo::test

namespace korvo::test {
namespace {

// ---------------------------------------------------------------- history

class BenchHistoryTest : public BenchDocumentTest {
protected:
    using Bytes = std::vector<uint8_t>;
    // A bench with a bit of everything to act on, as a fresh history.
    void SetUp() override
    {
        BenchDocumentTest::SetUp();
        beaker = &Add<CVaso250>(100, 300);
        Fill(*beaker, 120);
        other = &Add<CVaso600>(400, 300);
        plate = &Add<CParrilla>(700, 300);
        balance = &Add<CBalanza>(900, 300);
        flask = &Add<CMatrazBalon>(300, 600);
        burette = &Add<CBureta10>(1100, 100);
        Fill(*burette, 10);
        initial = SerializeBench(document->Tables(), document->Bench());
        document->ReplacePractice(document->Tables(), TakeBench());
        beaker = Nth<CVaso250>(0);
        other = Nth<CVaso600>(0);
        plate = Nth<CParrilla>(0);
        balance = Nth<CBalanza>(0);
        flask = Nth<CMatrazBalon>(0);
        burette = Nth<CBureta10>(0);
    }
    // New pieces of the bench the fixture set up, for a new history.
    BenchList TakeBench()
    {
        BenchFileRead read = ParseBenchFile(initial);
        EXPECT_EQ(read.status, BenchFileRead::Status::Loaded);
        return std::move(read.bench);
    }
    Bytes initial;
    template <typename T>
    T* Nth(int n)
    {
        for (auto& p : document->Bench())
            if (auto* t = dynamic_cast<T*>(p.get()); t != nullptr && n-- == 0)
                return t;
        return nullptr;
    }

    CVaso250* beaker = nullptr;
    CVaso600* other = nullptr;
    CParrilla* plate = nullptr;
    CBalanza* balance = nullptr;
    CMatrazBalon* flask = nullptr;
    CBureta10* burette = nullptr;
};

// Each kind of action is one step; undoing it gives back the bench's exact bytes before,
// redoing it the bytes after; the bench is modified until it is undone.
TEST_F(BenchHistoryTest, EachActionIsOneStepThatUndoesAndRedoesExactly)
{
    struct Case {
        const char* name;
        QString text;
        std::function<void()> act;
    };
    auto vessel = [this] { return Nth<CVaso250>(0); };
    const Case cases[] = {
        {"insert", "Insertar vaso de presipitados 100 ml", [&] { document->InsertNew(code::kVaso100); }},
        {"delete", "Eliminar", [&] { Run(kCmdDelete, *vessel()); }},
        {"drag", "Mover",
         [&] {
             for (int i = 0; i < 5; ++i)
                 document->MoveBy(*vessel(), 7, -3);
             document->EndStep(StepMerge::Move);
         }},
        {"decant", "Decantar", [&] { document->Pour(*vessel(), *Nth<CVaso600>(0), false); }},
        {"transfer", "Transferir", [&] { document->Pour(*vessel(), *Nth<CVaso600>(0), true); }},
        {"water", "Agregar agua",
         [&] {
             ui.water = 30;
             Run(kCmdAddWater, *Nth<CVaso600>(0));
         }},
        {"heat level", "Nivel 5", [&] { Run(kCmdLevel5, *Nth<CParrilla>(0)); }},
        {"assembly", "Cabeza de destilación", [&] { Run(kCmdAttachHead, *Nth<CMatrazBalon>(0)); }},
        {"results", "Escribir resultados", [&] { document->SetResultsText("{\\rtf1 ok}"); }},
        {"clear", "Limpiar mesa de trabajo", [&] { document->Clear(); }},
        {"label", "Cambiar rótulo",
         [&] { document->Record("Cambiar rótulo", [&] { Nth<CBureta10>(0)->label = "A"; }); }},
        {"titration drops", "Titular",
         [&] {
             for (int i = 0; i < 4; ++i)
                 document->Apply(*Nth<CVaso600>(0), [&] {
                     return PourDrop(document->Tables(), *Nth<CBureta10>(0), *Nth<CVaso600>(0), kDropVolume);
                 }, "Titular", StepMerge::Titration);
             document->EndStep(StepMerge::Titration);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document->ReplacePractice(document->Tables(), TakeBench());
        ASSERT_FALSE(document->IsModified());
        const Bytes before = document->Snapshot();
        c.act();
        const Bytes after = document->Snapshot();
        ASSERT_NE(after, before);
        EXPECT_TRUE(document->IsModified());
        ASSERT_EQ(document->History().count(), 1);
        EXPECT_EQ(document->History().undoText(), c.text);
        document->Undo();
        EXPECT_EQ(document->Snapshot(), before);
        EXPECT_FALSE(document->IsModified());
        document->Redo();
        EXPECT_EQ(document->Snapshot(), after);
        EXPECT_TRUE(document->IsModified());
    }
}

TEST_F(BenchHistoryTest, SimulationAndCancelledQuestionsRecordNothing)
{
    Run(kCmdLevel5, *plate);
    document->MarkSaved();
    const int steps = document->History().count();
    for (int i = 0; i < 20; ++i)
        document->Step();
    // A question left unanswered while the clock runs on.
    ui.water.reset();
    ui.during = [&] { document->Step(); };
    Run(kCmdAddWater, *other);
    ui.during = nullptr;
    EXPECT_EQ(document->History().count(), steps);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(BenchHistoryTest, ADragEndsItsStepAndSavingMarksTheBenchUnmodified)
{
    document->MoveBy(*beaker, 10, 0);
    document->MoveBy(*beaker, 10, 0);
    document->EndStep(StepMerge::Move);
    document->MoveBy(*beaker, 0, 10);
    document->EndStep(StepMerge::Move);
    EXPECT_EQ(document->History().count(), 2);
    document->MarkSaved();
    EXPECT_FALSE(document->IsModified());
    document->Undo();
    EXPECT_TRUE(document->IsModified());  // away from the saved bench
    document->Redo();
    EXPECT_FALSE(document->IsModified());
    document->MarkModified();  // a recovered bench stays modified
    EXPECT_TRUE(document->IsModified());
}

TEST_F(BenchHistoryTest, TheHistoryKeepsWithinItsBudgetDroppingTheOldestSteps)
{
    const std::size_t one = document->Snapshot().size();
    document->SetHistoryBytes(8 * one);
    std::vector<Bytes> benches{document->Snapshot()};
    for (int i = 0; i < 30; ++i) {
        document->InsertNew(code::kVaso100);
        benches.push_back(document->Snapshot());
    }
    const int kept = document->History().count();
    EXPECT_LT(kept, 30);
    EXPECT_GT(kept, 0);
    // What is kept still undoes exactly, back to the oldest kept step.
    for (int i = 0; i < kept; ++i)
        document->Undo();
    EXPECT_EQ(document->Snapshot(), benches[benches.size() - 1 - size_t(kept)]);
    EXPECT_TRUE(document->IsModified());
}

} // namespace
} // namespace korvo::test

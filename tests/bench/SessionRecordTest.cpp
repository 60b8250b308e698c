// What the session records without a window: the readings of the plots step by step, and
// the lab notebook fed by the bench document's notices.

#include <QSignalSpy>

#include "BenchFixture.h"
#include "bench/BenchDocument.h"
#include "bench/LabNotebook.h"
#include "bench/Readings.h"
#include "equipment/BenchCommands.h"
#include "model/CIndicadores.h"

namespace korvo::test {
namespace {

// Answers the commands' questions from fixed answers.
class AnsweringUi : public NoBenchUi {
public:
    // Each answer starts empty, which the commands take as a cancelled question, so a test sets
    // only the answers its commands need. An answer stays set until changed, so a later command of
    // the same kind would reuse it.
    std::optional<double> water;
    std::optional<ReagentChoice> reagent;
    std::optional<int32_t> indicator;
    std::optional<double> volume;
    std::optional<double> AskWater(const CRecipiente&) override { return water; }
    std::optional<ReagentChoice> AskReagent(const CRecipiente&) override { return reagent; }
    std::optional<int32_t> AskIndicator(const CRecipiente&) override { return indicator; }
    std::optional<double> AskVolume(double) override { return volume; }
};

// Ties one document to a notebook and a recorder that both follow it. Tests act on the document
// and then look at what the other two kept.
class SessionRecordTest : public BenchTest {
protected:
    void SetUp() override
    {
        BenchTest::SetUp();
        CIndicadores phenolphthalein;
        phenolphthalein.name = "Fenolftaleína";
        // Must come before the document is built from the tables. The notebook test picks this
        // indicator as index 0.
        tables.indicators.push_back(phenolphthalein);
        document = std::make_unique<CBenchDocument>(tables);
        document->SetUi(&ui);
        notebook = std::make_unique<CLabNotebook>(*document);
        // Replaces the real time with a fixed one that moves on a minute per call: the first entry
        // is stamped 10:00:00, the second 10:01:00, the third 10:02:00. An extra call to now would
        // shift all later stamps.
        notebook->now = [this] { return QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)).addSecs(60 * stamps++); };
        recorder = std::make_unique<CReadingRecorder>(*document);
    }
    // The recorder and the notebook were built on the document, so they go first and it goes last.
    void TearDown() override
    {
        recorder.reset();
        notebook.reset();
        document.reset();
        BenchTest::TearDown();
    }
    // Puts a new piece at the tail of the bench list and returns a reference to it; the document
    // owns it from then on. Without a label, the notebook names the piece by its kind, as in
    // «Matraz Erlenmeyer 250 ml».
    template <typename T>
    T& Add(int x, int y, const std::string& label = {})
    {
        auto made = std::make_unique<T>();
        // Set before AddTail, because the notebook writes its "Se colocó" entry when the piece
        // arrives and quotes the label there.
        made->label = label;
        auto& piece = static_cast<T&>(*document->AddTail(std::move(made)));
        // MoveBy takes a distance, so the piece's current corner is subtracted to make x and y
        // absolute.
        document->MoveBy(piece, x - piece.left, y - piece.top);
        return piece;
    }
    // The entries' texts, one a line.
    std::string Texts() const
    {
        QStringList out;
        for (const NotebookEntry& e : notebook->Entries())
            out << e.text;
        return out.join('\n').toStdString();
    }

    // Declared before the document, which is given its address, so that it is destroyed after it.
    AnsweringUi ui;
    int stamps = 0;
    std::unique_ptr<CBenchDocument> document;
    std::unique_ptr<CLabNotebook> notebook;
    std::unique_ptr<CReadingRecorder> recorder;
};

// ---------------------------------------------------------------- readings

TEST_F(SessionRecordTest, AnInstrumentSeriesGetsAPointAtEveryStepAtTheClocksTime)
{
    auto& beaker = Add<CVaso250>(100, 300);
    Fill(beaker, 100);
    beaker.solution.temperature = 40;
    auto& thermometer = Add<CTermometro>(0, 0);
    // Shifts the thermometer so that its probe, not its corner, lands 30 pixels inside the
    // beaker's left edge and 10 above its bottom, down in the liquid.
    thermometer.MoveBy(beaker.bounds.left + 30 - thermometer.ProbePoint().x, beaker.bounds.bottom - 10 - thermometer.ProbePoint().y);
    document->Step();  // the thermometer takes the beaker's temperature
    double seconds = 0.5;
    // The lambda reads seconds by reference at each call, so the change further down takes effect
    // without setting the duration again.
    recorder->SetStepDuration([&] { return seconds; });
    // Start takes a first point at time 0 at once. That is why five steps later give six points,
    // while the spy, connected after this line, counts five signals.
    const CReadingSeries* series = recorder->Start(thermometer);
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(recorder->Start(thermometer), series);  // one series per piece
    EXPECT_EQ(series->YTitle(), QStringLiteral("Temperatura (ºC)"));
    EXPECT_EQ(series->XTitle(), QStringLiteral("Tiempo (s)"));
    QSignalSpy recorded(recorder.get(), &CReadingRecorder::recorded);
    for (int i = 0; i < 4; ++i)
        document->Step();
    seconds = 0.1;  // a faster clock
    document->Step();
    ASSERT_EQ(series->Points().size(), 6u);
    EXPECT_EQ(recorded.count(), 5);
    // Times add up step by step: four steps of 0.5 reach 2.0 and the faster one adds 0.1, giving
    // 2.1. Points already taken are not rescaled when the duration changes.
    const double times[] = {0, 0.5, 1.0, 1.5, 2.0, 2.1};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(series->Points()[i].x, times[i], 1e-9) << i;
        // The wide tolerance leaves room for the beaker to drift from 40 towards room temperature
        // during the steps.
        EXPECT_NEAR(series->Points()[i].y, 40, 1.0) << i;
    }
}

TEST_F(SessionRecordTest, WhatCanBePlottedAndWhatIsReadOfEach)
{
    auto& beaker = Add<CVaso250>(100, 300);
    Fill(beaker, 50);
    auto& pH = Add<CPhmetro>(600, 0);       // in the air: no reading
    auto& balance = Add<CBalanza>(800, 600);
    auto& rod = Add<CAgitador>(900, 0);
    EXPECT_FALSE(CReadingRecorder::Plottable(rod));
    EXPECT_FALSE(CReadingRecorder::Plottable(beaker));
    // Start refuses a piece that is not plottable by returning null, so callers must check the
    // result.
    EXPECT_EQ(recorder->Start(rod), nullptr);
    auto& flask = Add<CMatrazBalon>(300, 500);
    EXPECT_FALSE(CReadingRecorder::Plottable(flask));  // not before the take-off is mounted

    // An instrument with nothing to read still gets its series. A non-null result therefore does
    // not mean that there is a point, and Points() may be empty.
    const CReadingSeries* phSeries = recorder->Start(pH);
    ASSERT_NE(phSeries, nullptr);
    document->Step();
    EXPECT_TRUE(phSeries->Points().empty());  // no liquid, no point
    EXPECT_EQ(phSeries->DataHeading(), "-Korvo- DATOS DE PH");

    // Reading and tare are set by hand and no step runs before Start, so the first point is
    // exactly 12.5 - 2.5 = 10.0.
    balance.reading = 12.5;
    balance.tare = 2.5;
    const CReadingSeries* mass = recorder->Start(balance);
    ASSERT_NE(mass, nullptr);
    ASSERT_FALSE(mass->Points().empty());
    EXPECT_DOUBLE_EQ(mass->Points().front().y, 10.0);  // less the tare
    EXPECT_EQ(mass->YTitle(), QStringLiteral("Masa (g)"));
    EXPECT_EQ(mass->YDecimals(), 4);
}

TEST_F(SessionRecordTest, ASeriesEndsWhenItsPieceLeavesOrTheBenchIsCleared)
{
    auto& thermometer = Add<CTermometro>(0, 0, "T1");
    auto& meter = Add<CConductimetro>(300, 0);
    const CReadingSeries* a = recorder->Start(thermometer);
    const CReadingSeries* b = recorder->Start(meter);
    EXPECT_EQ(a->Title(), QStringLiteral("Gráfica: T1"));
    std::vector<const CReadingSeries*> ended;
    QObject::connect(recorder.get(), &CReadingRecorder::seriesEnding, [&](const CReadingSeries* s) {
        // Only the address is kept for comparing; the series must not be read through it once the
        // signal has been handled.
        ended.push_back(s);
        // Announced while the series is still kept.
        EXPECT_EQ(recorder->SeriesOf(s->Piece()), s);
    });
    document->Remove(&thermometer);
    EXPECT_EQ(ended, std::vector<const CReadingSeries*>{a});
    EXPECT_EQ(recorder->AllSeries(), std::vector<const CReadingSeries*>{b});
    document->Clear();
    // Clear announces just the series that was still running. The thermometer's is not announced a
    // second time.
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_TRUE(recorder->AllSeries().empty());
}

TEST_F(SessionRecordTest, TheCollectedVolumeOnlyGrowsWhateverHappensToTheReceiver)
{
    auto& flask = Add<CMatrazBalon>(300, 500);
    // RunCommand can return true even when a piece is not mounted, as the notebook test shows with
    // the reflux. What proves that the take-off is in place is that Start gives a series below.
    ASSERT_TRUE(document->RunCommand(kCmdAttachHead, flask));
    ASSERT_TRUE(document->RunCommand(kCmdAttachCondenser, flask));
    ASSERT_TRUE(document->RunCommand(kCmdAttachTakeOff, flask));
    auto& first = Add<CProbeta100>(0, 0);
    auto& second = Add<CProbeta100>(0, 0);
    flask.solution.temperature = 60;
    const CReadingSeries* curve = recorder->Start(flask);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->GetKind(), CReadingSeries::Kind::Distillation);
    EXPECT_EQ(curve->XTitle(), QStringLiteral("Volumen recogido (ml)"));
    // The take-off's receiver as the clock finds it, and what it holds at each step.
    auto step = [&](CRecipiente* receiver, double volume) {
        // Sets the link by hand and calls Record directly instead of stepping the document, so the
        // clock neither changes the link nor cools the flask, which stays at exactly 60.
        flask.takeOffSlot->outflowPartner = receiver;
        if (receiver != nullptr) {
            receiver->EmptyContents();
            if (volume > 0)
                receiver->solution.liquid.AddSubstance(tables, kTestWater, volume, AmountUnit::Millilitres);
        }
        recorder->Record();
        return curve->Points().back().x;
    };
    // The curve adds only rises within one receiver. The first cylinder goes 0, 2, 5 and brings
    // the total to 5; falling to 4 leaves it there. The second starts at 30, which becomes its
    // baseline, and 33 adds 3, making 8.
    EXPECT_NEAR(step(&first, 0), 0, 1e-9);
    EXPECT_NEAR(step(&first, 2), 2, 1e-9);
    EXPECT_NEAR(step(&first, 5), 5, 1e-9);
    EXPECT_NEAR(step(&first, 4), 5, 1e-9);     // evaporated or poured off: not undone
    EXPECT_NEAR(step(&second, 30), 5, 1e-9);   // a new receiver counts from what it holds
    EXPECT_NEAR(step(&second, 33), 8, 1e-9);
    EXPECT_NEAR(step(nullptr, 0), 8, 1e-9);
    // The first cylinder comes back with 7 ml, yet neither those 7 nor the 3 above its last 4 are
    // added: each change of receiver sets a new baseline.
    EXPECT_NEAR(step(&first, 7), 8, 1e-9);
    EXPECT_NEAR(curve->Points().back().y, 60, 1e-9);
}

// ---------------------------------------------------------------- notebook

TEST_F(SessionRecordTest, TheNotebookKeepsEachKindOfActionInOrderByLabel)
{
    auto& beaker = Add<CVaso250>(100, 300, "Muestra A");
    auto& flask = Add<CErlenmeyer250>(400, 300);
    ui.water = 50;
    ASSERT_TRUE(document->RunCommand(kCmdAddWater, beaker));
    // The choice is a reagent's index and an amount. The unit follows the reagent: index 0 is
    // noted in ml, index 1 below in g.
    ui.reagent = BenchUi::ReagentChoice{0, 10};
    ASSERT_TRUE(document->RunCommand(kCmdAddReagent, beaker));
    ui.reagent = BenchUi::ReagentChoice{1, 2.5};
    ASSERT_TRUE(document->RunCommand(kCmdAddReagent, flask));
    ui.indicator = 0;
    ASSERT_TRUE(document->RunCommand(kCmdAddIndicator, beaker));
    // The beaker holds 50 ml of water and 10 ml of reagent, hence the 60.00 ml in the entry.
    ASSERT_TRUE(document->Pour(beaker, flask, false));
    ui.water = std::nullopt;  // cancelled: nothing noted
    // A cancelled command still returns true, so the return value does not tell whether anything
    // was done or noted.
    ASSERT_TRUE(document->RunCommand(kCmdAddWater, beaker));
    auto& plate = Add<CParrilla>(100, 600);
    ASSERT_TRUE(document->RunCommand(kCmdLevel3, plate));
    ASSERT_TRUE(document->RunCommand(kCmdHotPlateOff, plate));
    auto& ball = Add<CMatrazBalon>(600, 500);
    ASSERT_TRUE(document->RunCommand(kCmdAttachHead, ball));
    ASSERT_TRUE(document->RunCommand(kCmdAttachReflux, ball));  // not while the head is on: nothing noted
    ASSERT_TRUE(document->RunCommand(kCmdEmptyContents, flask));
    ASSERT_TRUE(document->RunCommand(kCmdDelete, ball));
    // Removing a piece directly leaves the same kind of entry as the delete command above.
    document->Remove(&beaker);

    const QStringList expected = {
        QStringLiteral("Se colocó «Muestra A» en la mesa."),
        QStringLiteral("Se colocó «Matraz Erlenmeyer 250 ml» en la mesa."),
        QStringLiteral("Se agregaron 50.00 ml de agua a «Muestra A»."),
        QStringLiteral("Se agregaron 10.00 ml de Tinta roja a «Muestra A»."),
        QStringLiteral("Se agregaron 2.50 g de Zinc en polvo a «Matraz Erlenmeyer 250 ml»."),
        QStringLiteral("Se agregó el indicador Fenolftaleína a «Muestra A»."),
        QStringLiteral("Se decantaron 60.00 ml de «Muestra A» en «Matraz Erlenmeyer 250 ml»."),
        QStringLiteral("Se colocó «Parrilla» en la mesa."),
        QStringLiteral("«Parrilla»: nivel 3."),
        QStringLiteral("«Parrilla»: apagada."),
        QStringLiteral("Se colocó «Matraz de balón 250 ml» en la mesa."),
        QStringLiteral("Se montó la cabeza de destilación en «Matraz de balón 250 ml»."),
        QStringLiteral("Se eliminó el contenido de «Matraz Erlenmeyer 250 ml»."),
        QStringLiteral("Se retiró «Matraz de balón 250 ml» de la mesa."),
        QStringLiteral("Se retiró «Muestra A» de la mesa."),
    };
    // Comparing the whole text also catches an entry too many, such as one for the cancelled water
    // or the refused reflux.
    EXPECT_EQ(Texts(), expected.join('\n').toStdString());
    // Stamped in order, and shown with their time.
    ASSERT_FALSE(notebook->Entries().empty());
    // The third entry, so two minutes after the first stamp.
    EXPECT_EQ(CLabNotebook::EntryText(notebook->Entries()[2]),
              QStringLiteral("10:02:00  Se agregaron 50.00 ml de agua a «Muestra A»."));
}

TEST_F(SessionRecordTest, ReadingsListEveryInstrumentAndVessel)
{
    auto& beaker = Add<CVaso250>(100, 300, "Ácido");
    Fill(beaker, 80);
    beaker.solution.temperature = 31;
    auto& thermometer = Add<CTermometro>(0, 0);
    // Readings are set by hand and no step follows, since the clock would replace them with what
    // the instruments find.
    thermometer.reading = 31;
    auto& meter = Add<CPhmetro>(400, 0);
    auto& balance = Add<CBalanza>(600, 600);
    balance.reading = 3.25;
    Add<CAgitador>(900, 0);  // measures nothing: not listed
    // All readings go into a single entry with one line for each piece, not one entry per
    // instrument.
    notebook->NoteReadings();
    ASSERT_EQ(notebook->Entries().size(), 6u);  // five pieces put on the bench, then the readings
    EXPECT_EQ(notebook->Entries().back().text.toStdString(), "Lecturas:\n"
                                                             "Ácido: 80.00 ml, 31.0 ºC, pH 6.90\n"
                                                             "Termometro: 31.0 ºC\n"
                                                             "Phmitro: sin lectura\n"
                                                             "Balanza: 3.2500 g");
    (void)meter;
    // A balance tared a hair above what it weighs reads zero, not "-0.0000".
    balance.tare = 3.25001;
    // The difference is 3.25 - 3.25001 = -0.00001 g, which is lost at four decimals but would
    // leave its minus sign.
    notebook->NoteReadings();
    EXPECT_TRUE(notebook->Entries().back().text.endsWith(QStringLiteral("\nBalanza: 0.0000 g")))
        << notebook->Entries().back().text.toStdString();
}

TEST_F(SessionRecordTest, TitrationStartAndEndWithTheVolumeDelivered)
{
    auto& burette = Add<CBureta50>(100, 0, "NaOH");
    auto& flask = Add<CErlenmeyer250>(100, 400);
    Fill(burette, 40);
    Fill(flask, 20);
    // The burette's own total starts at 3, so an entry that used it unadjusted would say 3.50 ml
    // instead of 0.50.
    burette.deliveredVolume = 3;  // an earlier titration
    // Has to be noted before the first drop, because the volume in the closing entry is counted
    // from here.
    notebook->NoteTitrationStart(burette, flask);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(PourDrop(tables, burette, flask, kDropVolume));
    // Ten drops make the 0.50 ml, so a drop is 0.05 ml. The pH stays at 7.09 because "NaOH" is
    // only a label: both vessels were filled by the same helper.
    notebook->NoteTitrationEnd(burette, &flask);
    const auto& entries = notebook->Entries();
    // Guards the size() - 2 index below, which would wrap around with fewer than two entries.
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[entries.size() - 2].text.toStdString(),
              "Titulación iniciada: «NaOH» (40.00 ml) sobre «Matraz Erlenmeyer 250 ml» (pH 7.09).");
    EXPECT_EQ(entries.back().text.toStdString(),
              "Titulación terminada: se entregaron 0.50 ml de «NaOH» a «Matraz Erlenmeyer 250 ml» (pH final 7.09).");
}

TEST_F(SessionRecordTest, TheNotebookTravelsAsTextAndRejectsWhatIsNotOne)
{
    // The backslash and the line break in the next entry are the hard cases: the format keeps one
    // entry per line, so both must be escaped and come back unchanged.
    notebook->Add(QStringLiteral("Una línea con \\ barra"));
    notebook->Add(QStringLiteral("Lecturas:\nVaso: 1.00 ml"));
    const std::string bytes = notebook->Serialize();
    const std::optional<std::vector<NotebookEntry>> back = CLabNotebook::Parse(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, notebook->Entries());
    // The cases are empty text, a missing heading, a line without the tab between time and text,
    // and a time that is not a date. One bad line rejects the whole text; the entries before it
    // are not returned.
    for (const std::string& bad : {std::string(), std::string("hola\n"), bytes.substr(0, bytes.size() / 2) + "\nsin tabulador\n",
                                   std::string("-Korvo- CUADERNO DE LABORATORIO\nno es fecha\ttexto\n")})
        EXPECT_FALSE(CLabNotebook::Parse(bad).has_value()) << bad;
}

} // namespace
} // namespace korvo::test

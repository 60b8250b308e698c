#pragma once
// A practice of the library carried out as a student does it, without a window: the
// practice file as the build made it, the bench document, and the student's hands —
// pieces taken from the catalogue and placed, water, reagents and indicators added through
// the pieces' own commands with the answers the student types, pours, pipettes, burners
// lit, titration drops let fall — and the simulation clock's steps in between. Readings
// are taken from the instruments on the bench, colours from the liquid as it is painted.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchDocument.h"
#include "equipment/BenchCommands.h"
#include "equipment/CEquipo.h"
#include "equipment/HeatSources.h"
#include "equipment/Instruments.h"
#include "equipment/Menu.h"
#include "equipment/Vessels.h"
#include "model/CIndicadores.h"
#include "model/ClassWork.h"
#include "practice/PracticeFile.h"

namespace korvo::test {

// The student's answers to the questions the commands ask, given one at a time.
class StudentUi : public NoBenchUi {
public:
    std::optional<double> water;
    std::optional<ReagentChoice> reagent;
    std::optional<int32_t> indicator;
    std::optional<double> volume;
    CRecipiente* titrationBurette = nullptr;
    CRecipiente* titrationReceiver = nullptr;
    std::vector<std::string> told;

    std::optional<double> AskWater(const CRecipiente&) override { return std::exchange(water, std::nullopt); }
    std::optional<ReagentChoice> AskReagent(const CRecipiente&) override
    {
        return std::exchange(reagent, std::nullopt);
    }
    std::optional<int32_t> AskIndicator(const CRecipiente&) override
    {
        return std::exchange(indicator, std::nullopt);
    }
    std::optional<double> AskVolume(double) override { return std::exchange(volume, std::nullopt); }
    bool AskYesNo(const std::string&) override { return true; }
    void Tell(const std::string& message) override { told.push_back(message); }
    void OpenTitration(CRecipiente& burette, CRecipiente* receiver) override
    {
        titrationBurette = &burette;
        titrationReceiver = receiver;
    }
};

class LabBench {
public:
    // The library's practice `name` (name.krv as the build made it).
    explicit LabBench(const std::string& name)
    {
        const PracticeLoad load = LoadTemplateFile(std::filesystem::path(KORVO_LIBRARY_OUT) / (name + ".krv"));
        EXPECT_EQ(load.status, PracticeLoad::Status::Loaded) << name << ": " << load.error;
        document = std::make_unique<CBenchDocument>(load.tables.value_or(PracticeTables{}));
        document->SetUi(&ui);
    }

    const PracticeTables& Tables() const { return document->Tables(); }

    // ---- the catalogue ("Equipo"): a new piece of `typeCode` with its top-left corner at
    // (x, y).
    template <typename T>
    T& Insert(int32_t typeCode, int x, int y)
    {
        CEquipo* piece = document->InsertNew(typeCode);
        EXPECT_NE(piece, nullptr) << typeCode;
        T* typed = dynamic_cast<T*>(piece);
        EXPECT_NE(typed, nullptr) << typeCode;
        document->MoveBy(*piece, x - piece->left, y - piece->top);
        document->PlaceAfterDrag(*piece);
        return *typed;
    }

    // ---- placing: dragged so that `piece` stands on `below`, centred over it.
    void StandOn(CEquipo& piece, const CEquipo& below)
    {
        const int dx = (below.bounds.left + below.bounds.right) / 2 - (piece.bounds.left + piece.bounds.right) / 2;
        document->MoveBy(piece, dx, below.bounds.top - piece.bounds.bottom);
        document->PlaceAfterDrag(piece);
    }
    // A pipette held over `vessel`, its tip a little above the opening.
    void HoldOver(CEquipo& pipette, const CEquipo& vessel)
    {
        const int dx = (vessel.bounds.left + vessel.bounds.right) / 2 - (pipette.bounds.left + pipette.bounds.right) / 2;
        document->MoveBy(pipette, dx, vessel.bounds.top - 20 - pipette.bounds.bottom);
        document->PlaceAfterDrag(pipette);
        Run(1);  // the pipette finds the vessel below it
    }
    // An instrument's probe dipped into `vessel`, near its bottom.
    void Dip(CInstrumento& instrument, const CRecipiente& vessel)
    {
        const CPoint probe = instrument.ProbePoint();
        const int x = (vessel.bounds.left + vessel.bounds.right) / 2;
        document->MoveBy(instrument, x - probe.x, vessel.bounds.bottom - 12 - probe.y);
        document->PlaceAfterDrag(instrument);
    }
    // `vessel` put on the balance's pan.
    void PutOnBalance(CRecipiente& vessel, const CBalanza& balance)
    {
        const CPoint pan = balance.ProbePoint();
        document->MoveBy(vessel, pan.x - (vessel.bounds.left + vessel.bounds.right) / 2, pan.y + 2 - vessel.bounds.bottom);
        document->PlaceAfterDrag(vessel);
    }

    // ---- the context commands, with the student's answers
    void AddWater(CRecipiente& vessel, double mL)
    {
        ui.water = mL;
        EXPECT_TRUE(Command(kCmdAddWater, vessel)) << "Agregar agua";
    }
    void AddReagent(CRecipiente& vessel, const std::string& reagent, double amount)
    {
        ui.reagent = BenchUi::ReagentChoice{Reagent(reagent), amount};
        EXPECT_TRUE(Command(kCmdAddReagent, vessel)) << "Agregar reactivo " << reagent;
    }
    void AddIndicator(CRecipiente& vessel, const std::string& indicator)
    {
        ui.indicator = Indicator(indicator);
        EXPECT_TRUE(Command(kCmdAddIndicator, vessel)) << "Agregar indicador " << indicator;
    }
    bool Command(int id, CEquipo& piece)
    {
        EXPECT_TRUE(document->MenuOf(piece).Contains(id)) << "the menu of " << piece.displayName << " offers " << id;
        return document->RunCommand(id, piece);
    }
    // "Procesos > Decantar" (the liquid) or "Transferir" (with the solid).
    void Decant(CRecipiente& from, CRecipiente& to) { EXPECT_TRUE(document->Pour(from, to, false)); }
    void Transfer(CRecipiente& from, CRecipiente& to) { EXPECT_TRUE(document->Pour(from, to, true)); }
    // A pipette filled from `from` and emptied into `to` ("Llenar desde", "Vaciar en"); a
    // graduated one takes and gives `mL`.
    void Pipette(CPipeta& pipette, CRecipiente& from, CRecipiente& to, std::optional<double> mL = std::nullopt)
    {
        HoldOver(pipette, from);
        ui.volume = mL;
        EXPECT_TRUE(Command(kCmdFillFrom, pipette)) << "Llenar desde";
        HoldOver(pipette, to);
        ui.volume = mL;
        EXPECT_TRUE(Command(kCmdEmptyInto, pipette)) << "Vaciar en";
    }

    // ---- the clock: `steps` simulation steps.
    void Run(int steps)
    {
        for (int i = 0; i < steps; ++i)
            document->Step();
    }

    // ---- titration: the burette stood on `flask` and "Titular" opened over it.
    void OpenTitration(CBureta& burette, CRecipiente& flask)
    {
        StandOn(burette, flask);
        EXPECT_EQ(document->StandBurette(burette), &flask);
        ASSERT_TRUE(Command(kCmdTitrate, burette));
        ASSERT_EQ(ui.titrationReceiver, &flask) << "Titular opens over the flask";
    }
    // Drops of the finest stopcock setting, one per clock tick as the titration window
    // lets them fall (a simulation step every third tick), until `done` says so or `maxML`
    // were delivered. Returns the burette's delivered volume when it stopped.
    template <typename Done>
    double Titrate(Done done, double maxML)
    {
        CRecipiente& burette = *ui.titrationBurette;
        CRecipiente& flask = *ui.titrationReceiver;
        for (int tick = 1; burette.deliveredVolume < maxML - 1e-9; ++tick) {
            const bool fell = document->Apply(
                flask, [&] { return PourDrop(Tables(), burette, flask, kDropVolume); }, QStringLiteral("Titular"),
                StepMerge::Titration);
            if (!fell)
                break;
            if (tick % 3 == 0)
                document->Step();
            if (done())
                break;
        }
        document->EndStep(StepMerge::Titration);
        return burette.deliveredVolume;
    }

    // ---- the usual steps of a titration
    // `pipettes` portions of the 10 mL volumetric pipette of `reagent` (from a 100 mL beaker
    // holding a little more) into `into`, which may already hold water.
    void PipetteSample(const std::string& reagent, int pipettes, CRecipiente& into)
    {
        auto& sample = Insert<CVaso100>(code::kVaso100, 100, 400);
        AddReagent(sample, reagent, 10.0 * pipettes + 20);
        auto& pipette = Insert<CPipetaVolumetrica>(code::kPipetaVolumetrica, 100, 100);
        const double before = into.solution.liquid.volume;
        for (int i = 0; i < pipettes; ++i)
            Pipette(pipette, sample, into);
        EXPECT_NEAR(into.solution.liquid.volume - before, 10.0 * pipettes, 0.5);
    }
    // A 50 mL burette filled with `reagent` ("Decantar" from a 100 mL beaker of 50 mL),
    // stood over `flask` with "Titular" open.
    void BuretteOver(const std::string& reagent, CRecipiente& flask)
    {
        auto& bottle = Insert<CVaso100>(code::kVaso100, 600, 400);
        AddReagent(bottle, reagent, 50);
        auto& burette = Insert<CBureta50>(code::kBureta50, 600, 50);
        Decant(bottle, burette);
        EXPECT_NEAR(burette.solution.liquid.volume, 50, 0.5);
        OpenTitration(burette, flask);
    }
    // What the pH meter showed during a titration: each new reading with the volume
    // delivered when it came.
    struct Curve {
        std::vector<std::pair<double, double>> points;  // (mL, pH)
        // The reading shown when `ml` had been delivered.
        double At(double ml) const
        {
            double last = points.empty() ? std::nan("") : points.front().second;
            for (const auto& [v, pH] : points)
                if (v <= ml + 1e-9)
                    last = pH;
            return last;
        }
        // The first reading once `ml` were in.
        double From(double ml) const
        {
            for (const auto& [v, pH] : points)
                if (v >= ml - 1e-9)
                    return pH;
            return points.empty() ? std::nan("") : points.back().second;
        }
        // The volume at which the meter first read `pH` or more.
        double FirstAtLeast(double pH) const
        {
            for (const auto& [v, read] : points)
                if (read >= pH)
                    return v;
            return std::nan("");
        }
    };
    // Titrates until `maxML` with the meter's every reading kept.
    Curve RecordCurve(const CPhmetro& meter, double maxML)
    {
        Curve curve;
        const CRecipiente& burette = *ui.titrationBurette;
        Titrate(
            [&] {
                const double pH = Read(meter);
                if (curve.points.empty() || curve.points.back().second != pH)
                    curve.points.push_back({burette.deliveredVolume, pH});
                return false;
            },
            maxML);
        EXPECT_FALSE(curve.points.empty());
        return curve;
    }

    // ---- what the student sees
    // The colour the liquid of `vessel` is painted in.
    Colour LiquidColour(const CRecipiente& vessel) const { return PhaseColour(Tables(), vessel.solution.liquid).colour; }
    // The reading `instrument` shows (after the clock sampled it).
    static double Read(const CInstrumento& instrument)
    {
        const std::optional<InstrumentReading> reading = instrument.Reading();
        EXPECT_TRUE(reading && reading->value) << instrument.displayName << " shows a reading";
        return reading && reading->value ? *reading->value : std::nan("");
    }

    // ---- the practice's own names
    int32_t Reagent(const std::string& name) const
    {
        for (size_t i = 0; i < Tables().reagents.size(); ++i)
            if (Tables().reagents[i].name == name)
                return int32_t(i);
        ADD_FAILURE() << "no reagent " << name;
        return 0;
    }
    int32_t Indicator(const std::string& name) const
    {
        for (size_t i = 0; i < Tables().indicators.size(); ++i)
            if (Tables().indicators[i].name == name)
                return int32_t(i);
        ADD_FAILURE() << "no indicator " << name;
        return 0;
    }
    const CIndicadores& IndicatorNamed(const std::string& name) const { return Tables().indicators[size_t(Indicator(name))]; }

    // The student's figure handed in as the practice's answer `name`: right by the
    // practice's own key (its expected value and tolerance).
    void ExpectGraded(const std::string& name, double given) const
    {
        for (const PracticeAnswer& answer : Tables().answers) {
            if (answer.name != name)
                continue;
            const std::optional<double> expected = ExpectedValue(Tables(), answer);
            ASSERT_TRUE(expected) << name;
            EXPECT_TRUE(WithinTolerance(given, *expected, answer.tolerance, answer.relative != 0))
                << name << ": " << given << " against the key's " << *expected;
            return;
        }
        ADD_FAILURE() << "no answer " << name;
    }

    StudentUi ui;
    std::unique_ptr<CBenchDocument> document;
};

} // namespace korvo::test

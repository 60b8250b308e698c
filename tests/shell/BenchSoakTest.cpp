// Thousands of random user operations on a bench with the clock running, from a fixed
// seed: inserting, clicking, dragging, panning, context commands, pours, deleting,
// clearing, saving and reopening. Nothing may crash, no piece may keep a reference to a
// deleted one, and a reopened bench must equal the one saved. A second run undoes a random
// run of actions back to the bench it started from, and redoes it. (The sanitizer build of
// the suite runs these too.)
#include <random>

#include "bench/BenchFile.h"
#include "shell/Commands.h"
#include "shell/MainFrameFixture.h"

namespace korvo {
namespace {

class BenchSoak : public test::MainFrameTest {
protected:
    std::mt19937 rng{20261215};
    // What the run really did, so that a soak that did nothing does not pass.
    struct {
        int inserted = 0;
        int saved = 0;
    } counts;
    // Dialogs the commands open are answered at once: cancelled, or accepted, in turn.
    void AnswerDialogs(QTimer& timer)
    {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                ++answers % 2 ? dlg->reject() : dlg->accept();
        });
        timer.start();
    }
    int answers = 0;
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    QPoint AnyPoint() { return QPoint(Uniform(0, view->width() - 1), Uniform(0, view->height() - 1)); }
    CEquipo* AnyPiece()
    {
        if (app->bench.Empty())
            return nullptr;
        int n = Uniform(0, int(app->bench.Size()) - 1);
        for (auto& p : app->bench)
            if (n-- == 0)
                return p.get();
        return nullptr;
    }

    void CheckNoDanglingReferences()
    {
        CEquipo* selected = view->SelectedItem();
        ASSERT_TRUE(selected == nullptr || app->bench.Contains(selected));
        int flagged = 0;
        for (auto& p : app->bench) {
            flagged += p->selected;
            if (auto* v = dynamic_cast<CRecipiente*>(p.get())) {
                ASSERT_TRUE(v->outflowPartner == nullptr || app->bench.Contains(v->outflowPartner));
            }
        }
        ASSERT_EQ(flagged, selected != nullptr ? 1 : 0);
    }

    // Saves, reopens and compares; the colours last painted are not part of a bench file.
    void SaveAndReopen(int round)
    {
        for (auto& p : app->bench)
            if (auto* v = dynamic_cast<CRecipiente*>(p.get()))
                v->solution.liquid.colourCache = v->solution.solid.colourCache = v->solution.gas.colourCache = 0;
        const std::vector<uint8_t> before = SerializeBench(app->tables, app->bench);
        const std::size_t shown = messages.Messages().size();
        savePath = QString::fromStdString((root / ("soak-" + std::to_string(round % 3) + ".krs1")).string());
        ASSERT_TRUE(frame->SavePractice());
        ASSERT_TRUE(frame->OpenFile(*savePath));
        ASSERT_EQ(SerializeBench(app->tables, app->bench), before) << "round " << round;
        ASSERT_EQ(messages.Messages().size(), shown);  // saving and opening said nothing
        ++counts.saved;
    }
};

TEST_F(BenchSoak, RandomOperationsKeepTheBenchSound)
{
    ASSERT_TRUE(app->StartBuiltinPractice(903).ok);
    view->SetTicksPerStep(1);
    QTimer answer;
    AnswerDialogs(answer);
    const auto inserts = cmd::InsertCommands();
    const int kOperations = 4000;
    for (int op = 0; op < kOperations; ++op) {
        const int kind = Uniform(0, 99);
        if (kind < 14) {
            if (app->bench.Size() < 40) {
                SetPuntoInsercion(Uniform(0, 1100), Uniform(50, 750));
                frame->Action(inserts[std::size_t(Uniform(0, int(inserts.size()) - 1))].id)->trigger();
                ++counts.inserted;
            }
        } else if (kind < 30) {
            Click(AnyPoint());
        } else if (kind < 45) {
            CEquipo* piece = AnyPiece();
            const QPoint from = piece != nullptr && Uniform(0, 3) != 0 ? Middle(*piece) : AnyPoint();
            Drag(from, from + QPoint(Uniform(-120, 120), Uniform(-120, 120)));
        } else if (kind < 49) {
            Drag(AnyPoint(), AnyPoint(), Qt::ControlModifier);
        } else if (kind < 64) {
            // A context command of a piece, as its menu offers them.
            if (CEquipo* piece = AnyPiece()) {
                view->SetSelection(piece);
                const MenuModel menu = view->ContextMenuOf(*piece);
                std::vector<int> ids;
                for (const MenuEntry& e : menu.Entries())
                    if (!e.IsSeparator())
                        ids.push_back(e.id);
                if (!ids.empty())
                    view->RunCommand(ids[std::size_t(Uniform(0, int(ids.size()) - 1))], *piece);
            }
        } else if (kind < 67) {
            if (CEquipo* piece = AnyPiece(); piece != nullptr && Uniform(0, 9) == 0)
                RightClick(Middle(*piece), QStringLiteral("Eliminar"));
        } else if (kind < 74) {
            if (auto* v = Vessel(AnyPiece()); v != nullptr && v->FreeRoom() > 1)
                AddWater(v, std::min(v->FreeRoom(), double(Uniform(1, 60))));
            if (auto* v = Vessel(AnyPiece()); v != nullptr && !app->tables.reagents.empty())
                v->AddReagent(app->tables, Uniform(0, int(app->tables.reagents.size()) - 1), Uniform(1, 20));
        } else if (kind < 80) {
            frame->UpdateCommands();
            frame->Action(Uniform(0, 1) ? cmd::kDecant : cmd::kTransfer)->trigger();
        } else if (kind < 84) {
            QTest::keyClick(view, Qt::Key_Delete);
        } else if (kind < 86) {
            QTest::keyClick(view, Uniform(0, 1) ? Qt::Key_Space : Qt::Key_Return);
        } else if (kind < 87) {
            if (Uniform(0, 3) == 0)
                frame->Action(cmd::kClearBench)->trigger();
        } else if (kind < 89) {
            SaveAndReopen(op);
        } else {
            for (int t = Uniform(1, 6); t > 0; --t)
                view->OnTimer();
        }
        if (op % 50 == 0)
            view->grab();  // paints every piece
        CheckNoDanglingReferences();
        if (HasFatalFailure())
            return;
    }
    SaveAndReopen(kOperations);
    EXPECT_GT(counts.inserted, 100);
    EXPECT_GT(counts.saved, 50);
}

// Random actions through the window, with the clock stopped, then undone to the start:
// the bench opened, byte for byte; redone to the end: the bench the actions left.
TEST_F(BenchSoak, RandomActionsUndoneToTheStartGiveTheOpenedBench)
{
    ASSERT_TRUE(app->StartBuiltinPractice(901).ok);
    for (int code : {32771, 32787, 32789, 32795, 32777, 32782})
        InsertAt(code, Uniform(100, 1000), Uniform(200, 700));
    savePath = QString::fromStdString((root / "inicio.krs1").string());
    ASSERT_TRUE(frame->SavePractice());
    ASSERT_TRUE(frame->OpenFile(*savePath));
    auto bytes = [this] {
        for (auto& p : app->bench)
            if (auto* v = dynamic_cast<CRecipiente*>(p.get()))
                v->solution.liquid.colourCache = v->solution.solid.colourCache = v->solution.gas.colourCache = 0;
        return SerializeBench(app->tables, app->bench);
    };
    const std::vector<uint8_t> opened = bytes();
    ASSERT_FALSE(app->document.IsModified());

    QTimer answer;
    AnswerDialogs(answer);
    messages.SetDefaultAnswer(MsgAnswer::Yes);
    const auto inserts = cmd::InsertCommands();
    for (int op = 0; op < 150; ++op) {
        const int kind = Uniform(0, 9);
        if (kind < 2) {
            SetPuntoInsercion(Uniform(0, 1100), Uniform(50, 750));
            frame->Action(inserts[std::size_t(Uniform(0, int(inserts.size()) - 1))].id)->trigger();
        } else if (kind < 4) {
            if (CEquipo* piece = AnyPiece())
                Drag(Middle(*piece), Middle(*piece) + QPoint(Uniform(-90, 90), Uniform(-90, 90)));
        } else if (kind < 7) {
            if (CEquipo* piece = AnyPiece()) {
                view->SetSelection(piece);
                std::vector<int> ids;
                const MenuModel menu = view->ContextMenuOf(*piece);
                for (const MenuEntry& e : menu.Entries())
                    if (!e.IsSeparator())
                        ids.push_back(e.id);
                if (!ids.empty())
                    view->RunCommand(ids[std::size_t(Uniform(0, int(ids.size()) - 1))], *piece);
            }
        } else if (kind < 8) {
            frame->UpdateCommands();
            frame->Action(Uniform(0, 1) ? cmd::kDecant : cmd::kTransfer)->trigger();
            Click(AnyPoint());
        } else if (kind < 9) {
            QTest::keyClick(view, Qt::Key_Delete);
        } else if (Uniform(0, 4) == 0) {
            frame->Action(cmd::kClearBench)->trigger();
        }
        QApplication::processEvents();
        CheckNoDanglingReferences();
        if (HasFatalFailure())
            return;
    }
    answer.stop();
    const std::vector<uint8_t> end = bytes();
    const int steps = app->document.History().count();
    EXPECT_GT(steps, 40);
    while (app->document.History().canUndo())
        frame->Action(cmd::kUndo)->trigger();
    EXPECT_TRUE(bytes() == opened);
    EXPECT_FALSE(app->document.IsModified());
    while (app->document.History().canRedo())
        frame->Action(cmd::kRedo)->trigger();
    EXPECT_TRUE(bytes() == end);
    CheckNoDanglingReferences();
}

} // namespace
} // namespace korvo

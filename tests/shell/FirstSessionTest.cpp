// What a student meets in a first session at the bench, driven as the student drives it:
// pours that do not fit, indicator doses, the material dialogs' first values, where a
// bench is proposed to be saved, pours left pending, and the bars of the window.
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>

#include "bench/BenchDocument.h"
#include "equipment/Menu.h"
#include "equipment/Vessels.h"
#include "shell/Commands.h"
#include "shell/MainFrameFixture.h"

namespace korvo {
namespace {

using test::MainFrameTest;

constexpr int kBeaker250 = 32771;
constexpr int kBeaker100 = 32772;
const QString kIdle = QStringLiteral("Preparado");
const QString kFull = QStringLiteral("El recipiente está lleno");

// Decanting more than the target holds fills it; the rest is spilled, and the status bar
// says so until the next change that spills nothing.
TEST_F(MainFrameTest, DecantingMoreThanFitsFillsTheTargetAndSpillsTheRest)
{
    CEquipo* source = InsertAt(kBeaker250, 300, 400);
    CEquipo* target = InsertAt(kBeaker100, 600, 400);
    AddWater(source, 200);
    AddWater(target, 40);
    Click(Middle(*source));
    frame->Action(cmd::kDecant)->trigger();
    Click(Middle(*target));
    EXPECT_NEAR(Vessel(target)->solution.liquid.volume, 100, 1e-9);
    EXPECT_EQ(Vessel(source)->solution.liquid.volume, 0);
    EXPECT_EQ(frame->StatusText(), kFull);
    // The clock's steps spill nothing and leave the message of the pour alone.
    view->SetTicksPerStep(1);
    view->OnTimer();
    EXPECT_EQ(frame->StatusText(), kFull);
    // Emptying the beaker spills nothing: the message goes.
    ASSERT_TRUE(view->RunCommand(kCmdEmptyContents, *target));
    EXPECT_EQ(frame->StatusText(), kIdle);
}

// The distillate keeps dripping into a full beaker: the status bar says so while it spills
// and goes back to idle once nothing spills any more.
TEST_F(MainFrameTest, ASpillOnTheClockIsShownWhileItLasts)
{
    auto* elbow = dynamic_cast<CCodoDestilacion*>(app->document.AddTail(std::make_unique<CCodoDestilacion>()));
    CEquipo* beaker = InsertAt(kBeaker100, 0, 0);
    // The beaker stands under the take-off's drop.
    beaker->MoveBy(elbow->bounds.left - beaker->bounds.left, elbow->bounds.bottom + 20 - beaker->bounds.top);
    AddWater(beaker, 99.9);
    AddWater(elbow, 5);
    view->SetTicksPerStep(1);
    view->OnTimer();
    EXPECT_EQ(frame->StatusText(), kFull);
    for (int i = 0; i < 40 && elbow->solution.liquid.TotalMoles() > 0; ++i)
        view->OnTimer();
    EXPECT_NEAR(Vessel(beaker)->solution.liquid.volume, 100, 1e-9);
    view->OnTimer();
    EXPECT_EQ(frame->StatusText(), kIdle);
}

// "Agregar indicador" with the indicator already in the liquid adds another dose.
TEST_F(MainFrameTest, AddingTheSameIndicatorAgainAddsAnotherDose)
{
    ASSERT_TRUE(app->StartBuiltinPractice(903).ok);
    ASSERT_FALSE(app->tables.indicators.empty());
    const QString name = QString::fromStdString(app->tables.indicators[0].name);
    CEquipo* beaker = InsertAt(kBeaker250, 300, 400);
    AddWater(beaker, 100);
    for (int dose = 1; dose <= 2; ++dose) {
        OnModal([&](QDialog& dlg) {
            auto* list = dlg.findChild<QListWidget*>(QStringLiteral("lista"));
            ASSERT_NE(list, nullptr);
            const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
            ASSERT_FALSE(found.isEmpty());
            list->setCurrentItem(found.front());
            QTest::keyClick(list, Qt::Key_Return);
        });
        RightClick(Middle(*beaker), QStringLiteral("Agregar indicador"));
        EXPECT_EQ(Vessel(beaker)->solution.liquid.indicatorList, std::vector<int32_t>(size_t(dose), 0));
    }
}

// The water and reagent dialogs open on a value that "Aceptar" takes: Enter at once adds
// 1 ml of water, or 1 unit of the chosen reagent.
TEST_F(MainFrameTest, WaterAndReagentDialogsOpenOnAValueThatIsAccepted)
{
    ASSERT_TRUE(app->StartBuiltinPractice(903).ok);
    CEquipo* beaker = InsertAt(kBeaker250, 300, 400);
    Click(Middle(*beaker));
    frame->UpdateCommands();

    OnModal([](QDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Return); });
    frame->Action(cmd::kWater)->trigger();
    EXPECT_NEAR(Vessel(beaker)->solution.liquid.volume, 1, 1e-9);

    OnModal([](QDialog& dlg) {
        auto* list = dlg.findChild<QListWidget*>(QStringLiteral("lista"));
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->count(), 0);
        list->setCurrentRow(0);
        QTest::keyClick(&dlg, Qt::Key_Return);
    });
    const double before = Vessel(beaker)->OccupiedVolume();
    frame->Action(cmd::kReagent)->trigger();
    EXPECT_GT(Vessel(beaker)->OccupiedVolume(), before);
    EXPECT_TRUE(messages.Texts().empty());
}

// "Guardar práctica" proposes "<title>.krs1" in the folder last used, else in the
// documents folder, else in the home folder: the first that exists.
TEST_F(MainFrameTest, SavingProposesTheTitleInAFolderThatExists)
{
    QTemporaryDir place;
    ASSERT_TRUE(place.isValid());
    const QString home = place.filePath(QStringLiteral("casa"));
    const QString documents = home + QStringLiteral("/Documents");
    const QString last = place.filePath(QStringLiteral("practicas"));
    QDir().mkpath(home);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, place.filePath(QStringLiteral("ajustes")));
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    QSettings().setValue(QStringLiteral("carpetaPracticas"), last);

    PracticeTables titled = app->tables;
    titled.title = "Ácido/base: 1";
    app->document.ReplacePractice(std::move(titled), {});
    const QString file = QStringLiteral("Ácido_base_ 1.krs1");
    struct Case {
        const char* what;
        bool lastExists, documentsExist;
        QString folder;
    };
    const Case cases[] = {
        {"neither exists", false, false, home},
        {"the documents folder", false, true, documents},
        {"the folder last used", true, true, last},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.lastExists)
            QDir().mkpath(last);
        if (c.documentsExist)
            QDir().mkpath(documents);
        EXPECT_EQ(frame->ProposedSavePath(), QDir(c.folder).filePath(file));
    }

    // The save dialog shows the proposal.
    QString shown;
    frame->chooseSavePath = nullptr;
    OnModal([&](QDialog& dlg) {
        if (auto* files = qobject_cast<QFileDialog*>(&dlg); files != nullptr && !files->selectedFiles().isEmpty())
            shown = files->selectedFiles().front();
        dlg.reject();
    });
    frame->Action(cmd::kSavePractice)->trigger();
    EXPECT_EQ(shown, QDir(last).filePath(file));

    QSettings().remove(QStringLiteral("carpetaPracticas"));
    qputenv("HOME", oldHome);
    if (oldConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

// A pour waiting for its target ends with "Limpiar mesa de trabajo" and with another
// practice: the next click selects, as it should.
TEST_F(MainFrameTest, APendingPourEndsWhenTheBenchIsClearedOrReplaced)
{
    const std::function<void()> replaceBench[] = {
        [this] { frame->Action(cmd::kClearBench)->trigger(); },
        [this] {
            OnModal([](QDialog& dlg) {
                auto* list = dlg.findChild<QTreeWidget*>(QStringLiteral("lista"));
                ASSERT_NE(list, nullptr);
                list->setCurrentItem(list->topLevelItem(3));
                QTest::keyClick(list, Qt::Key_Return);
            });
            messages.Answer(MsgAnswer::No);  // the bench is not kept
            frame->Action(cmd::kStartPractice)->trigger();
        },
    };
    for (const auto& replace : replaceBench) {
        CEquipo* source = InsertAt(kBeaker250, 300, 400);
        AddWater(source, 50);
        Click(Middle(*source));
        frame->UpdateCommands();
        frame->Action(cmd::kDecant)->trigger();
        ASSERT_TRUE(view->DecantPending());
        replace();
        EXPECT_FALSE(view->DecantPending());
        EXPECT_EQ(frame->StatusText(), kIdle);
        CEquipo* next = InsertAt(kBeaker250, 600, 400);
        Click(Middle(*next));
        EXPECT_EQ(view->SelectedItem(), next);
    }
}

// Each bar has its own toggle in "Ver"; the bars stay where they are, and the check marks
// follow the bars however they are hidden (the window's own menu of bars too).
TEST_F(MainFrameTest, EachBarHasItsToggleAndTheCheckMarksFollow)
{
    QToolBar* tools = frame->MainToolBar();
    QToolBar* speed = frame->SpeedBar();
    QAction* toolsToggle = frame->Action(cmd::kViewToolbar);
    QAction* speedToggle = frame->Action(cmd::kViewSpeedBar);
    ASSERT_NE(speedToggle, nullptr);
    EXPECT_EQ(speedToggle->text(), QStringLiteral("Barra de &velocidad"));
    for (QToolBar* bar : {tools, speed}) {
        EXPECT_FALSE(bar->isMovable());
        EXPECT_FALSE(bar->isFloatable());
    }

    speedToggle->trigger();
    EXPECT_FALSE(speed->isVisible());
    EXPECT_TRUE(tools->isVisible());
    EXPECT_TRUE(toolsToggle->isChecked());
    toolsToggle->trigger();
    EXPECT_FALSE(tools->isVisible());
    speedToggle->trigger();
    EXPECT_TRUE(speed->isVisible());
    EXPECT_FALSE(tools->isVisible());
    toolsToggle->trigger();
    EXPECT_TRUE(tools->isVisible());

    // The window's own menu of bars hides them too: "Ver" follows.
    std::unique_ptr<QMenu> barsMenu(frame->createPopupMenu());
    ASSERT_NE(barsMenu, nullptr);
    for (QAction* entry : barsMenu->actions())
        if (entry->isCheckable() && entry->isChecked())
            entry->trigger();
    EXPECT_FALSE(tools->isVisible());
    EXPECT_FALSE(speed->isVisible());
    EXPECT_FALSE(toolsToggle->isChecked());
    EXPECT_FALSE(speedToggle->isChecked());
    toolsToggle->trigger();
    speedToggle->trigger();
    EXPECT_TRUE(tools->isVisible() && speed->isVisible());
}

} // namespace
} // namespace korvo

// Never losing a student's work, in the window: the modified mark in the title, the
// question before a command discards a modified bench, undo and redo from the keyboard and
// the "Edición" menu, and the recovery file (autosave, a laboratory killed and started
// again, two laboratories side by side).
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QFormLayout>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/stat.h>

#include <fstream>

#include "bench/BenchFile.h"
#include "shell/Commands.h"
#include "shell/MainFrameFixture.h"
#include "shell/Recovery.h"

namespace korvo {
namespace {

constexpr int kBeaker250 = 32771;
const QString kSaveQuestion = QStringLiteral("¿Desea guardar sus cambios?");
const QString kRecoverQuestion = QStringLiteral("Korvo se cerró sin guardar la mesa de trabajo. ¿Desea recuperarla?");

std::vector<uint8_t> FileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    return std::vector<uint8_t>(all.begin(), all.end());
}

class HistoryWindowTest : public test::MainFrameTest {
protected:
    std::vector<uint8_t> BenchBytes() const { return SerializeBench(app->tables, app->bench); }
    int Questions(const QString& text) const
    {
        int n = 0;
        for (const QString& t : messages.Texts())
            n += t == text;
        return n;
    }
    QString Folder(const char* name) const { return QString::fromStdString((root / name).string()); }
};

// The three commands that would discard the bench ask first when, and only when, it is
// modified; Sí saves (a save that does not happen cancels), No discards, Cancelar keeps.
TEST_F(HistoryWindowTest, DiscardingCommandsAskOnlyForAModifiedBench)
{
    enum class Command { Start, Open, Close };
    enum class Answer { None, Save, SaveFails, Discard, Cancel };
    struct Case {
        Command command;
        bool modified;
        Answer answer;
        bool goesOn;
    };
    std::vector<Case> cases;
    for (Command c : {Command::Start, Command::Open, Command::Close}) {
        cases.push_back({c, false, Answer::None, true});
        cases.push_back({c, true, Answer::Save, true});
        cases.push_back({c, true, Answer::SaveFails, false});
        cases.push_back({c, true, Answer::Discard, true});
        cases.push_back({c, true, Answer::Cancel, false});
    }
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "command " << int(c.command) << ", modified " << c.modified
                                          << ", answer " << int(c.answer));
        ASSERT_TRUE(frame->OpenFile(QString::fromStdString(
            (std::filesystem::path(KORVO_BUILTIN_PRACTICE_DIR) / "900.krv").string())));
        frame->show();
        if (c.modified)
            InsertAt(kBeaker250, 300, 400);
        ASSERT_EQ(app->document.IsModified(), c.modified);
        ASSERT_EQ(ShownTitle().endsWith('*'), c.modified);
        const std::vector<uint8_t> before = BenchBytes();
        messages.Clear();
        switch (c.answer) {
        case Answer::Save:
        case Answer::SaveFails:
            messages.Answer(MsgAnswer::Yes);
            break;
        case Answer::Discard:
            messages.Answer(MsgAnswer::No);
            break;
        case Answer::Cancel:
            messages.Answer(MsgAnswer::Cancel);
            break;
        case Answer::None:
            break;
        }
        const QString saved = QString::fromStdString((root / ("r" + std::to_string(++round) + ".krs1")).string());
        if (c.answer == Answer::SaveFails)
            savePath.reset();  // the save dialog is cancelled
        else
            savePath = saved;
        bool goesOn = false;
        if (c.command == Command::Close) {
            goesOn = frame->close();
        } else {
            OnModal([&](QDialog& dlg) {
                goesOn = true;  // the chooser opened
                dlg.reject();
            });
            frame->Action(c.command == Command::Start ? cmd::kStartPractice : cmd::kOpenPractice)->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, 2000);
        }
        EXPECT_EQ(Questions(kSaveQuestion), c.modified ? 1 : 0);
        EXPECT_EQ(goesOn, c.goesOn);
        EXPECT_EQ(QFile::exists(saved), c.answer == Answer::Save);
        if (c.answer == Answer::Save) {
            EXPECT_FALSE(app->document.IsModified());
        }
        if (!c.goesOn) {
            EXPECT_EQ(BenchBytes(), before);  // nothing was lost
        }
    }
}

// Ctrl+Z back to the empty bench, Ctrl+Y (and Ctrl+Shift+Z) forward again; the menu names
// the step; a drag with the mouse is one step.
TEST_F(HistoryWindowTest, UndoAndRedoFromTheKeyboardAndTheMenu)
{
    ASSERT_TRUE(app->StartBuiltinPractice(903).ok);
    QMenu* edit = nullptr;
    for (QAction* a : frame->menuBar()->actions())
        if (a->text() == QStringLiteral("&Edición"))
            edit = a->menu();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(frame->menuBar()->actions().at(1)->text(), QStringLiteral("&Edición"));
    QAction* undo = frame->Action(cmd::kUndo);
    QAction* redo = frame->Action(cmd::kRedo);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("&Deshacer"));

    const std::vector<uint8_t> empty = BenchBytes();
    CEquipo* beaker = InsertAt(kBeaker250, 300, 400);
    EXPECT_EQ(undo->text(), QStringLiteral("&Deshacer Insertar vaso de presipitados 250 ml"));
    const std::vector<uint8_t> inserted = BenchBytes();
    Drag(Middle(*beaker), Middle(*beaker) + QPoint(120, 40));
    EXPECT_EQ(undo->text(), QStringLiteral("&Deshacer Mover"));
    EXPECT_EQ(app->document.History().count(), 2);  // the drag is one step
    const std::vector<uint8_t> moved = BenchBytes();
    EXPECT_TRUE(ShownTitle().endsWith('*'));

    view->setFocus();
    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(BenchBytes(), inserted);
    EXPECT_EQ(redo->text(), QStringLiteral("&Rehacer Mover"));
    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(BenchBytes(), empty);
    EXPECT_FALSE(ShownTitle().endsWith('*'));
    EXPECT_FALSE(undo->isEnabled());
    QTest::keyClick(frame.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(BenchBytes(), inserted);
    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(BenchBytes(), moved);
    EXPECT_FALSE(redo->isEnabled());
    // The restored pieces are new: the window holds none of the old ones.
    EXPECT_EQ(view->SelectedItem(), nullptr);
    view->grab();
}

// ---------------------------------------------------------------- recovery

TEST_F(HistoryWindowTest, TheRecoveryFileFollowsTheModifiedBench)
{
    const QString folder = Folder("recuperacion");
    ASSERT_TRUE(frame->StartRecovery(folder, 60));
    CRecovery& recovery = frame->Recovery();
    EXPECT_EQ(recovery.WriteNow(), std::nullopt);
    EXPECT_FALSE(QFile::exists(recovery.FilePath()));  // nothing modified, nothing written

    InsertAt(kBeaker250, 300, 400);
    EXPECT_EQ(recovery.WriteNow(), std::nullopt);
    ASSERT_TRUE(QFile::exists(recovery.FilePath()));
    EXPECT_EQ(FileBytes(recovery.FilePath()), BenchBytes());
    struct stat file {};
    struct stat dir {};
    ASSERT_EQ(::stat(recovery.FilePath().toLocal8Bit().constData(), &file), 0);
    ASSERT_EQ(::stat(folder.toLocal8Bit().constData(), &dir), 0);
    EXPECT_EQ(file.st_mode & 0077, 0u);  // only the user reads it
    EXPECT_EQ(dir.st_mode & 0077, 0u);

    savePath = Folder("guardada.krs1");
    ASSERT_TRUE(frame->SavePractice());
    EXPECT_FALSE(QFile::exists(recovery.FilePath()));  // saved: nothing to recover

    InsertAt(kBeaker250, 500, 400);
    recovery.WriteNow();
    ASSERT_TRUE(QFile::exists(recovery.FilePath()));
    frame->Action(cmd::kUndo)->trigger();  // back at the saved bench
    EXPECT_FALSE(QFile::exists(recovery.FilePath()));

    // A normal end leaves neither the file nor the lock behind.
    InsertAt(kBeaker250, 700, 400);
    recovery.WriteNow();
    frame.reset();
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty()) << QDir(folder).entryList(QDir::Files).join(' ').toStdString();
}

TEST_F(HistoryWindowTest, TwoLaboratoriesKeepTheirOwnFiles)
{
    const QString folder = Folder("recuperacion");
    CKorvoApp otherApp;
    otherApp.tempRoot = root;
    CMainFrame other(otherApp);
    ASSERT_TRUE(frame->StartRecovery(folder, 60));
    ASSERT_TRUE(other.StartRecovery(folder, 60));
    EXPECT_NE(frame->Recovery().FilePath(), other.Recovery().FilePath());
    InsertAt(kBeaker250, 300, 400);
    otherApp.document.InsertNew(code::kMechero);
    frame->Recovery().WriteNow();
    other.Recovery().WriteNow();
    // Each is alive: neither takes the other's file.
    EXPECT_TRUE(frame->Recovery().Orphans().empty());
    EXPECT_TRUE(other.Recovery().Orphans().empty());
    EXPECT_FALSE(frame->OfferRecovery());
    EXPECT_TRUE(messages.Texts().empty());
}

// "Preferencias", from "Edición" or its shortcut, shows the autosave period first; typed
// and accepted with Enter it is stored and the running autosave follows it at once, while
// Escape stores nothing.
TEST_F(HistoryWindowTest, TheAutosavePeriodIsChangedInPreferences)
{
    QTemporaryDir place;
    ASSERT_TRUE(place.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, place.filePath(QStringLiteral("ajustes")));
    QSettings().remove(QStringLiteral("autoguardado"));
    ASSERT_TRUE(frame->StartRecovery(Folder("recuperacion"), CRecovery::IntervalSetting()));
    ASSERT_EQ(frame->Recovery().Interval(), CRecovery::kDefaultSeconds);

    QAction* preferences = frame->Action(cmd::kPreferences);
    ASSERT_NE(preferences, nullptr);
    QMenu* edit = nullptr;
    for (QAction* a : frame->menuBar()->actions())
        if (a->text() == QStringLiteral("&Edición"))
            edit = a->menu();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->actions().contains(preferences));
    ASSERT_FALSE(preferences->shortcuts().isEmpty());

    struct Case {
        const char* what;
        QString typed;
        Qt::Key key;
        int stored;
    };
    const Case cases[] = {
        {"accepted with Enter", QStringLiteral("15"), Qt::Key_Return, 15},
        {"cancelled with Escape", QStringLiteral("99"), Qt::Key_Escape, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString label;
        bool shown = false;
        bool focused = false;
        OnModal([&](QDialog& dlg) {
            auto* field = dlg.findChild<QSpinBox*>(QStringLiteral("autoguardado"));
            ASSERT_NE(field, nullptr);
            shown = true;
            focused = dlg.focusWidget() == field;
            if (auto* form = dlg.findChild<QFormLayout*>(); form != nullptr)
                if (auto* caption = qobject_cast<QLabel*>(form->itemAt(0, QFormLayout::LabelRole)->widget()))
                    label = caption->buddy() == field ? caption->text() : QString();
            dlg.grab().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/preferencias.png"));
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, c.typed);
            QTest::keyClick(field, c.key);
        });
        QApplication::setActiveWindow(frame.get());
        QTest::keySequence(frame.get(), preferences->shortcuts().front());
        ASSERT_TRUE(shown);
        EXPECT_TRUE(focused);
        EXPECT_EQ(label, QStringLiteral("&Autoguardado cada:"));
        EXPECT_EQ(CRecovery::IntervalSetting(), c.stored);
        EXPECT_EQ(frame->Recovery().Interval(), c.stored);
    }
    QSettings().remove(QStringLiteral("autoguardado"));
}

// A laboratory killed after an autosave: the next start offers its bench and restores it
// byte for byte, as a modified bench with the practice's title. A normal end leaves nothing.
TEST_F(HistoryWindowTest, ABenchLeftByAKilledLaboratoryIsRecovered)
{
    const QString folder = Folder("recuperacion");
    QProcess child;
    child.start(QStringLiteral(KORVO_RECOVERY_CHILD), {folder});
    ASSERT_TRUE(child.waitForStarted(10000));
    ASSERT_TRUE(child.waitForReadyRead(20000)) << child.readAllStandardError().toStdString();
    const QString left = QString::fromLocal8Bit(child.readLine()).trimmed();
    ::kill(pid_t(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished(10000));
    ASSERT_TRUE(QFile::exists(left));
    const std::vector<uint8_t> bytes = FileBytes(left);

    ASSERT_TRUE(frame->StartRecovery(folder, 60));
    messages.Answer(MsgAnswer::Yes);
    ASSERT_TRUE(frame->OfferRecovery());
    EXPECT_EQ(messages.Texts(), std::vector<QString>{kRecoverQuestion});
    EXPECT_EQ(BenchBytes(), bytes);
    EXPECT_EQ(app->bench.Size(), 1u);
    EXPECT_TRUE(app->document.IsModified());
    EXPECT_EQ(ShownTitle(), QStringLiteral("Korvo - %1*").arg(QString::fromStdString(app->tables.title)));
    EXPECT_FALSE(QFile::exists(left));  // it is this laboratory's bench now
    EXPECT_TRUE(QFile::exists(frame->Recovery().FilePath()));

    // "No" deletes what was left; a normal end of the child leaves nothing at all.
    QProcess again;
    again.start(QStringLiteral(KORVO_RECOVERY_CHILD), {folder});
    ASSERT_TRUE(again.waitForReadyRead(20000));
    const QString second = QString::fromLocal8Bit(again.readLine()).trimmed();
    ::kill(pid_t(again.processId()), SIGKILL);
    ASSERT_TRUE(again.waitForFinished(10000));
    messages.Clear();
    messages.Answer(MsgAnswer::No);
    EXPECT_FALSE(frame->OfferRecovery());
    EXPECT_FALSE(QFile::exists(second));

    QProcess clean;
    clean.start(QStringLiteral(KORVO_RECOVERY_CHILD), {folder, QStringLiteral("salir")});
    ASSERT_TRUE(clean.waitForFinished(20000));
    EXPECT_EQ(clean.exitCode(), 0);
    const QString third = QString::fromLocal8Bit(clean.readAllStandardOutput()).trimmed();
    EXPECT_FALSE(third.isEmpty());
    EXPECT_FALSE(QFile::exists(third));
    EXPECT_FALSE(QFile::exists(QString(third).replace(QStringLiteral(".krs1"), QStringLiteral(".lock"))));
}

// A laboratory asked to end by the system a moment after a change, long before its next
// autosave: it ends normally, leaving the bench and its notebook to the next start, which
// offers them as after a crash.
TEST_F(HistoryWindowTest, ABenchEndedBySignalIsOfferedOnTheNextStart)
{
    for (int number : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(number == SIGTERM ? "SIGTERM" : "SIGHUP");
        const QString folder = Folder(number == SIGTERM ? "recuperacion-term" : "recuperacion-hup");
        QProcess child;
        child.start(QStringLiteral(KORVO_RECOVERY_CHILD), {folder, QStringLiteral("señal")});
        ASSERT_TRUE(child.waitForStarted(10000));
        ASSERT_TRUE(child.waitForReadyRead(20000)) << child.readAllStandardError().toStdString();
        const QString left = QString::fromLocal8Bit(child.readLine()).trimmed();
        ASSERT_FALSE(QFile::exists(left));  // not autosaved yet
        ::kill(pid_t(child.processId()), number);
        ASSERT_TRUE(child.waitForFinished(10000));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 128 + number);
        ASSERT_TRUE(QFile::exists(left));
        EXPECT_TRUE(QFile::exists(CRecovery::NotebookPathOf(left)));

        CKorvoApp nextApp;
        nextApp.tempRoot = root;
        CMainFrame next(nextApp);
        ASSERT_TRUE(next.StartRecovery(folder, 60));
        messages.Clear();
        messages.Answer(MsgAnswer::Yes);
        ASSERT_TRUE(next.OfferRecovery());
        EXPECT_EQ(messages.Texts(), std::vector<QString>{kRecoverQuestion});
        ASSERT_EQ(nextApp.bench.Size(), 1u);
        const auto* beaker = dynamic_cast<const CRecipiente*>(nextApp.bench.Head());
        ASSERT_NE(beaker, nullptr);
        EXPECT_NEAR(beaker->solution.liquid.volume, 75.0, 0.5);
        EXPECT_TRUE(nextApp.document.IsModified());
    }
}

// Once the user has closed the window (answering about the bench), a bench kept for the
// session's end goes as usual: nothing is offered that the user chose to drop.
TEST_F(HistoryWindowTest, AKeptBenchGoesWhenTheUserClosesTheWindow)
{
    const QString folder = Folder("recuperacion");
    ASSERT_TRUE(frame->StartRecovery(folder, 3600));
    InsertAt(kBeaker250, 300, 400);
    frame->Recovery().KeepForNextStart();
    const QString file = frame->Recovery().FilePath();
    ASSERT_TRUE(QFile::exists(file));
    messages.Answer(MsgAnswer::No);
    EXPECT_TRUE(frame->close());
    frame.reset();
    EXPECT_FALSE(QFile::exists(file));
}

// A laboratory killed before its bench was modified leaves only its lock; the next one
// to start clears it away, and leaves the locks of the living alone.
TEST_F(HistoryWindowTest, StaleLocksWithoutABenchAreClearedAtStart)
{
    const QString folder = Folder("recuperacion");
    ASSERT_TRUE(QDir().mkpath(folder));
    QProcess child;
    child.start(QStringLiteral(KORVO_RECOVERY_CHILD), {folder});
    ASSERT_TRUE(child.waitForReadyRead(20000));
    const QString file = QString::fromLocal8Bit(child.readLine()).trimmed();
    const QString lock = QString(file).replace(QStringLiteral(".krs1"), QStringLiteral(".lock"));
    // A living laboratory's lock stays.
    CKorvoApp otherApp;
    CMainFrame other(otherApp);
    ASSERT_TRUE(other.StartRecovery(folder, 60));
    EXPECT_TRUE(QFile::exists(lock));
    ::kill(pid_t(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished(10000));
    ASSERT_TRUE(QFile::remove(file));  // as if nothing had been modified
    ASSERT_TRUE(frame->StartRecovery(folder, 60));
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_TRUE(QFile::exists(QString(other.Recovery().FilePath()).replace(QStringLiteral(".krs1"), QStringLiteral(".lock"))));
}

TEST_F(HistoryWindowTest, ADamagedRecoveryFileIsReportedAndKeptAside)
{
    const QString folder = Folder("recuperacion");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString left = folder + QStringLiteral("/korvo-999999-0.krs1");
    {
        std::ofstream out(left.toStdString(), std::ios::binary);
        out << "no es un banco";
    }
    ASSERT_TRUE(frame->StartRecovery(folder, 60));
    const std::vector<uint8_t> before = BenchBytes();
    messages.Answer(MsgAnswer::Yes);
    EXPECT_FALSE(frame->OfferRecovery());
    ASSERT_EQ(messages.Texts().size(), 2u);
    EXPECT_TRUE(messages.Texts()[1].contains(QStringLiteral("dañado"))) << messages.Texts()[1].toStdString();
    EXPECT_EQ(BenchBytes(), before);
    EXPECT_FALSE(QFile::exists(left));
    const QStringList aside = QDir(folder).entryList({QStringLiteral("korvo-999999-0.krs1.dañado-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(FileBytes(folder + '/' + aside.front()).size(), 14u);
}

} // namespace
} // namespace korvo

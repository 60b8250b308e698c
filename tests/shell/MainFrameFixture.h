#pragma once
// A main window on the offscreen platform with its own application object, driven with
// simulated mouse and keyboard input. The clock is stopped: tests run timer messages
// themselves with OnTimer. Message boxes are recorded, not shown.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "bench/CChildView.h"
#include "equipment/CRecipiente.h"
#include "equipment/InsertionPoint.h"
#include "equipment/TestApp.h"
#include "platform/MessageBox.h"
#include "shell/CKorvoApp.h"
#include "shell/CMainFrame.h"

namespace korvo::test {

// The offscreen platform warns about every mouse grab and window raise; those warnings
// say nothing about the program and are dropped.
inline void QuietOffscreenWarnings()
{
    static QtMessageHandler previous = nullptr;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.startsWith(QStringLiteral("This plugin does not support")))
            return;
        if (previous != nullptr)
            previous(type, context, text);
    });
}

inline std::string ReadBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the test `test` ("Suite.Name") of this program again once for each screen scale
// factor, each in a process of its own (Qt reads the factor once, at start), and expects
// each to pass. In those processes KORVO_SCALE_CHILD holds the factor.
inline void RunAtScaleFactors(const char* test, std::initializer_list<const char*> factors)
{
    for (const char* factor : factors) {
        SCOPED_TRACE(factor);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(factor));
        env.insert(QStringLiteral("KORVO_SCALE_CHILD"), QString::fromLatin1(factor));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QString::fromLatin1(test)});
        ASSERT_TRUE(child.waitForFinished(120000));
        EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    }
}

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        QuietOffscreenWarnings();
        root = std::filesystem::path(::testing::TempDir()) /
               ("korvo-frame-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        app = std::make_unique<CKorvoApp>();
        app->tempRoot = root;
        frame = std::make_unique<CMainFrame>(*app);
        frame->chooseSavePath = [this]() -> std::optional<QString> {
            ++saveDialogs;
            return savePath;
        };
        // A practice with answers asks the student's name when it starts; a test that does
        // not look at that question answers it with this name.
        frame->askStudentName = [](const QString&) -> std::optional<QString> { return QStringLiteral("Alumno de prueba"); };
        frame->resize(1200, 800);
        frame->show();
        QApplication::processEvents();
        view = frame->BenchView();
        view->StopClock();
    }
    void TearDown() override
    {
        // A dialog a test waited for in vain must not be answered in the next test.
        qDeleteAll(PendingModals().children());
        // The window would ask before closing: it goes without asking.
        frame.reset();
        app.reset();
        std::filesystem::remove_all(root);
    }

    // The title as the window manager shows it: "[*]" becomes "*" while the bench is
    // modified, and nothing otherwise.
    QString ShownTitle() const
    {
        QString title = frame->windowTitle();
        return title.replace(QStringLiteral("[*]"), frame->isWindowModified() ? QStringLiteral("*") : QString());
    }

    // The window point of bench point p.
    QPoint W(CPoint p) const { return view->ToWindow(p); }
    QPoint W(int x, int y) const { return W(CPoint(x, y)); }
    // The middle of a piece, in window coordinates.
    QPoint Middle(const CEquipo& piece) const
    {
        return W((piece.bounds.left + piece.bounds.right) / 2, (piece.bounds.top + piece.bounds.bottom) / 2);
    }

    void Click(QPoint p, Qt::KeyboardModifiers mods = {}) { QTest::mouseClick(view, Qt::LeftButton, mods, p); }
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {})
    {
        QTest::mousePress(view, Qt::LeftButton, mods, from);
        QTest::mouseMove(view, (from + to) / 2);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, mods, to);
    }

    // Inserts through the window's command and returns the new piece (in front, selected;
    // at a free place near (x, y)).
    CEquipo* InsertAt(int commandId, int x, int y)
    {
        SetPuntoInsercion(x, y);
        frame->Action(commandId)->trigger();
        return view->SelectedItem();
    }
    template <typename T>
    T* InsertAs(int commandId, int x, int y)
    {
        return dynamic_cast<T*>(InsertAt(commandId, x, y));
    }

    // Right-clicks at p. When a menu opens, `choose` (may be empty: Escape) names the entry
    // to pick; the texts of the entries shown are returned (separators as "-").
    QStringList RightClick(QPoint p, const QString& choose = QString())
    {
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            for (QAction* a : menu->actions())
                shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
            QAction* pick = nullptr;
            for (QAction* a : menu->actions())
                if (!choose.isEmpty() && a->text() == choose)
                    pick = a;
            if (pick != nullptr) {
                menu->setActiveAction(pick);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        });
        QTest::mousePress(view, Qt::RightButton, {}, p);
        QTest::mouseRelease(view, Qt::RightButton, {}, p);
        return shown;
    }

    // The watches of OnModal still waiting; they end with the test.
    static QObject& PendingModals()
    {
        static QObject holder;
        return holder;
    }
    // Runs `fn` on the next modal dialog as soon as it is shown (polled, so that it may
    // open inside another event loop, a context menu's for one).
    static void OnModal(std::function<void(QDialog&)> fn)
    {
        auto* timer = new QTimer(&PendingModals());
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, fn] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dlg == nullptr)
                return;
            timer->stop();
            timer->deleteLater();
            fn(*dlg);
        });
        timer->start();
    }

    // Inserts a piece of `typeCode` at bench point (x, y) through the view.
    template <typename T = CRecipiente>
    T* Put(int typeCode, int x, int y)
    {
        SetPuntoInsercion(x, y);
        return dynamic_cast<T*>(view->Insert(typeCode));
    }
    // `lower` moved so that its top edge meets `upper`'s bottom edge (plus dy).
    static void StandUnder(CEquipo& upper, CEquipo& lower, int dy = 0)
    {
        lower.MoveBy((upper.bounds.left + upper.bounds.right) / 2 - (lower.bounds.left + lower.bounds.right) / 2,
                     upper.bounds.bottom - lower.bounds.top + dy);
    }
    // `n` messages of the clock's timer.
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            view->OnTimer();
    }

    static CRecipiente* Vessel(CEquipo* p) { return dynamic_cast<CRecipiente*>(p); }
    void AddWater(CEquipo* p, double mL)
    {
        Vessel(p)->solution.liquid.AddSubstance(app->tables, kWater, mL, AmountUnit::Millilitres);
    }

    MessageBoxRecorder messages;
    std::filesystem::path root;
    std::unique_ptr<CKorvoApp> app;
    std::unique_ptr<CMainFrame> frame;
    CChildView* view = nullptr;
    std::optional<QString> savePath;
    int saveDialogs = 0;
};

} // namespace korvo::test

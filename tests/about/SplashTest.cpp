/*
 * Checks how the splash picture comes and goes over a main window, and that the key or mouse press
 * that dismisses it is swallowed. The splash is reached through static functions of CSplashWnd, so
 * its enabled flag and current window outlive a test; the fixture therefore sets them on the way
 * in and on the way out. A Recorder stands in for the main window and counts what gets through.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <memory>
#include <QKeyEvent>
#include <QTest>

#include "equipment/TestApp.h"
#include "shell/about/CSplashWnd.h"

namespace korvo::test {
namespace {

// A main window that counts the key and mouse presses and the shortcuts it receives.
class Recorder : public QWidget {
public:
    Recorder()
    {
        resize(800, 600);
        setFocusPolicy(Qt::StrongFocus);
        // With this action a press of A arrives as a shortcut instead of a key press, while B
        // arrives as a key press. The tests use both letters for that reason.
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(Qt::Key_A));
        connect(action, &QAction::triggered, this, [this] { ++shortcuts; });
        addAction(action);
    }
    int keys = 0;
    int presses = 0;
    int shortcuts = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// One plain colour, in the size the first test expects of the splash.
CBitmap Picture() { return CBitmap(600, 450, MakeColour(0, 0, 128)); }

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        CSplashWnd::EnableSplashScreen(true);
        window = std::make_unique<Recorder>();
        window->show();
        window->activateWindow();
        // Key events and shortcuts depend on the active window, so the test stops here if
        // activation fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->setFocus();
    }
    void TearDown() override
    {
        CSplashWnd::HideSplashScreen();
        CSplashWnd::EnableSplashScreen(true);
        // Destroys objects waiting on deleteLater now, since no event loop is sure to run before
        // the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::unique_ptr<Recorder> window;
};

TEST_F(SplashTest, KeyHidesTheSplashAndReachesNoWindow)
{
    ASSERT_TRUE(CSplashWnd::ShowSplashScreen(window.get(), Picture()));
    CSplashWnd* splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->size(), QSize(600, 450));
    // The centres may differ by 2 pixels in all, which leaves room for rounding.
    EXPECT_LE((splash->geometry().center() - window->frameGeometry().center()).manhattanLength(), 2);
    EXPECT_FALSE(CSplashWnd::ShowSplashScreen(window.get(), Picture()));  // one at a time

    QTest::keyClick(window.get(), Qt::Key_A);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(window->keys, 0);
    EXPECT_EQ(window->shortcuts, 0);
    // The next key goes through as usual.
    QTest::keyClick(window.get(), Qt::Key_B);
    EXPECT_EQ(window->keys, 1);
}

TEST_F(SplashTest, MousePressHidesTheSplashAndReachesNoWindow)
{
    ASSERT_TRUE(CSplashWnd::ShowSplashScreen(window.get(), Picture()));
    QTest::mouseClick(window.get(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(window->presses, 0);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(10, 10));
    // Still 1 after two clicks: the first press went to the splash.
    EXPECT_EQ(window->presses, 1);
}

TEST_F(SplashTest, GoesAwayAfterTwoSeconds)
{
    ASSERT_TRUE(CSplashWnd::ShowSplashScreen(window.get(), Picture()));
    // Together the two waits accept a splash that closes between 1.5 and 3 seconds after it is
    // shown.
    QTest::qWait(1500);
    EXPECT_NE(CSplashWnd::Current(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([] { return CSplashWnd::Current() == nullptr; }, 1500));
}

TEST_F(SplashTest, NotShownWhenDisabledOrWithoutItsPicture)
{
    CSplashWnd::EnableSplashScreen(false);
    EXPECT_FALSE(CSplashWnd::ShowSplashScreen(window.get(), Picture()));
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    CSplashWnd::EnableSplashScreen(true);
    // Without a picture: no splash, and nothing swallowed.
    EXPECT_FALSE(CSplashWnd::ShowSplashScreen(window.get(), CBitmap()));
    QTest::keyClick(window.get(), Qt::Key_B);
    EXPECT_EQ(window->keys, 1);
    // The program's own picture 102 is there.
    EXPECT_TRUE(CBitmap().LoadBitmap(kSplashPicture));
}

} // namespace
} // namespace korvo::test

/*
 * Shows one start-up picture over the main window and takes it away after a time limit or at the
 * first key or mouse button press. The file-level pointer g_current says whether a splash is up:
 * showing sets it, hiding clears it, and both the timer and the event filter consult it. The
 * filter is installed on the application when the first splash is shown and stays afterwards,
 * because the release of a swallowed press arrives when the splash is already gone.
 * EnableSplashScreen has to be called before ShowSplashScreen to have an effect on it.
 */
#include "shell/about/CSplashWnd.h"

#include <QApplication>
#include <QWindow>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace korvo {

namespace {

bool g_enabled = true;
QPointer<CSplashWnd> g_current;

// Watches every event of the program while a splash is shown: the first key or mouse
// button press hides it and is swallowed, together with the release that belongs to it.
class SplashFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            // One key stroke can arrive twice, first as ShortcutOverride and then as KeyPress. The
            // first hides the splash and records the key; the second finds no splash but the same
            // key, and is swallowed too. Auto-repeated presses are swallowed in the same way until
            // the key is released.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (!g_current.isNull()) {
                swallowedKey_ = key;
                CSplashWnd::HideSplashScreen();
                event->accept();  // a shortcut must not fire either
                return true;
            }
            if (swallowedKey_ == key)
                return true;  // the press that followed its own shortcut check
            return false;
        }
        case QEvent::KeyRelease:
            if (swallowedKey_ != 0 && static_cast<QKeyEvent*>(event)->key() == swallowedKey_) {
                // A held key sends auto-repeat releases as well; the key is forgotten at the real
                // release, so the repeats in between do not reach a window.
                if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                    swallowedKey_ = 0;
                return true;
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick: {
            const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
            const bool counts = button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
            if (!g_current.isNull() && counts) {
                // Buttons are kept as a set: after a swallowed left press the left release is
                // swallowed, while a right release still goes through.
                swallowedButtons_ |= button;
                CSplashWnd::HideSplashScreen();
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonRelease: {
            const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
            if (swallowedButtons_ & button) {
                swallowedButtons_ &= ~Qt::MouseButtons(button);
                return true;
            }
            return false;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    int swallowedKey_ = 0;
    Qt::MouseButtons swallowedButtons_;
};

void InstallFilterOnce()
{
    static SplashFilter* filter = nullptr;
    if (filter == nullptr) {
        filter = new SplashFilter;
        // The application owns the filter, so it lasts as long as events are delivered.
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

} // namespace

void CSplashWnd::EnableSplashScreen(bool enable) { g_enabled = enable; }

bool CSplashWnd::SplashScreenEnabled() { return g_enabled; }

CSplashWnd* CSplashWnd::Current() { return g_current.data(); }

bool CSplashWnd::ShowSplashScreen(QWidget* owner)
{
    // Tested before loading, so that the picture is not read for nothing; the overload tests again
    // because it can be called directly.
    if (!g_enabled || !g_current.isNull())
        return false;
    CBitmap picture;
    if (!picture.LoadBitmap(kSplashPicture))
        return false;
    return ShowSplashScreen(owner, picture);
}

bool CSplashWnd::ShowSplashScreen(QWidget* owner, const CBitmap& picture)
{
    // The application object must exist, since InstallFilterOnce uses it without a test.
    if (!g_enabled || !g_current.isNull() || picture.IsNull() || QCoreApplication::instance() == nullptr)
        return false;
    InstallFilterOnce();
    g_current = new CSplashWnd(owner, picture);
    g_current->show();
    return true;
}

void CSplashWnd::HideSplashScreen()
{
    CSplashWnd* splash = g_current.data();
    if (splash == nullptr)
        return;
    // Cleared before anything else happens, so that a second call during the hiding returns at
    // once and a new splash may be shown.
    g_current.clear();
    QWidget* owner = splash->parentWidget();
    // Some platforms give the splash the keyboard although it asks not to take it.
    const bool wasActive = splash->isActiveWindow() ||
                           (splash->windowHandle() != nullptr && splash->windowHandle() == QGuiApplication::focusWindow());
    splash->hide();
    // The keyboard goes back to the main window.
    if (wasActive && owner != nullptr && owner->isVisible())
        owner->activateWindow();
    // The call may come from the filter while an event for the splash itself is being delivered,
    // so deletion waits for the event loop.
    splash->deleteLater();
    if (owner != nullptr)
        owner->repaint();
}

CSplashWnd::CSplashWnd(QWidget* owner, const CBitmap& picture)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), picture_(picture)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::ArrowCursor);
    setFixedSize(picture.Width(), picture.Height());
    finePicture_.LoadBitmap(kSplashPicture, 2, picture);
    // Centred over the owner when it is on screen, else on the screen.
    QRect over;
    if (owner != nullptr && owner->isVisible())
        over = owner->frameGeometry();
    else if (QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen())
        over = screen->geometry();
    // With an owner frame of 1000 × 800 at (0, 0) the centre is (499, 399), and a 600 × 450
    // picture goes to (199, 174). Without a valid rectangle the position is left to the system.
    if (over.isValid())
        move(over.center() - QPoint(width() / 2, height() / 2));
    // The timer is tied to this object and dies with it. The comparison with g_current keeps an
    // old splash, hidden but not yet deleted, from closing a newer one.
    QTimer::singleShot(kSplashMilliseconds, this, [this] {
        if (g_current.data() == this)
            HideSplashScreen();
    });
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool fine = devicePixelRatioF() > 1.0 && !finePicture_.IsNull();
    // Between whole scales the picture is resampled, smoothly.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, fine ? finePicture_.Image() : picture_.Image());
}

} // namespace korvo

#pragma once
// CSplashWnd: the picture shown while the main window starts (picture 102, 600 × 450).
// It stays two seconds, or until the first key or mouse button is pressed anywhere in
// the program; that press only hides it and reaches no window. One splash at most exists.

#include <QPointer>
#include <QWidget>

#include "platform/CBitmap.h"

namespace korvo {

inline constexpr int kSplashPicture = 102;
inline constexpr int kSplashMilliseconds = 2000;

class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    // Whether a splash may be shown (on unless the command line turned it off).
    static void EnableSplashScreen(bool enable);
    static bool SplashScreenEnabled();

    // Shows the splash over `owner` (the main window, which then owns it). Nothing happens,
    // and the answer is false, when splashes are disabled, one is already shown or
    // picture 102 cannot be loaded.
    static bool ShowSplashScreen(QWidget* owner);
    // The same with a picture in memory.
    static bool ShowSplashScreen(QWidget* owner, const CBitmap& picture);
    // The splash shown now, or null.
    static CSplashWnd* Current();
    // Hides and destroys the splash shown now, if any, and repaints its owner at once.
    static void HideSplashScreen();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CSplashWnd(QWidget* owner, const CBitmap& picture);

    CBitmap picture_;
    // The picture drawn at 2×, for screens above 100 % (null when there is none).
    CBitmap finePicture_;
};

} // namespace korvo

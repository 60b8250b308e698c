/*
 * Reads a lock key's state from the X server's keyboard indicators, and gives no value in builds
 * without KORVO_HAVE_X11.
 */
#include "platform/KeyLocks.h"

#include <QGuiApplication>

#if defined(KORVO_HAVE_X11)
#include <X11/XKBlib.h>
#endif

namespace korvo {

std::optional<bool> IsKeyLockOn(LockKey key)
{
#if defined(KORVO_HAVE_X11)
    // Even with X11 compiled in, the interface is null when Qt runs on another platform plugin
    // such as Wayland, so this is decided at run time.
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->display() == nullptr)
        return std::nullopt;
    unsigned int state = 0;
    if (XkbGetIndicatorState(x11->display(), XkbUseCoreKbd, &state) != Success)
        return std::nullopt;
    // The core keyboard's usual indicators: Caps Lock 1, Num Lock 2, Scroll Lock 4.
    switch (key) {
    case LockKey::Caps:
        return (state & 0x1) != 0;
    case LockKey::Num:
        return (state & 0x2) != 0;
    case LockKey::Scroll:
        return (state & 0x4) != 0;
    }
    return std::nullopt;
#else
    (void)key;
    return std::nullopt;
#endif
}

} // namespace korvo

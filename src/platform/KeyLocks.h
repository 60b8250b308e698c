#pragma once
// The state of the keyboard's lock keys, for the status bar's indicators.

#include <optional>

namespace korvo {

enum class LockKey { Caps, Num, Scroll };

// Whether the lock is on; no value where the window system does not say (the indicator
// is then shown switched off).
std::optional<bool> IsKeyLockOn(LockKey key);

} // namespace korvo

// What every fuzz entry point shares.
#pragma once

#include <cstdlib>

namespace korvo::fuzz {

// A property the input broke: abort, so that libFuzzer and the corpus replay both report it.
inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace korvo::fuzz

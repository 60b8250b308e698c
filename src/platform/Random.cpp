/*
 * Steps one shared seed, which the caller, the clock or a fixed value sets.
 */
#include "platform/Random.h"

#include <ctime>

namespace korvo {

namespace {
uint32_t g_seed = 1;
std::optional<uint32_t> g_fixedTimeSeed;
}

void SRand(uint32_t seed)
{
    g_seed = seed;
}

int Rand()
{
    // Wraps modulo 2^32; from seed 1 it gives 2745024, so 41 is returned.
    g_seed = g_seed * 214013u + 2531011u;
    return int((g_seed >> 16) & 0x7FFFu);
}

void SRandFromTime()
{
    SRand(g_fixedTimeSeed ? *g_fixedTimeSeed : uint32_t(std::time(nullptr)));
}

void SetFixedTimeSeed(std::optional<uint32_t> seed)
{
    g_fixedTimeSeed = seed;
}

} // namespace korvo

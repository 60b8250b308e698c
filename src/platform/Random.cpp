#include "platform/Random.h"

#include <ctime>

namespace korvo {

namespace {
uint32_t g_seed = 1;
}

void SRand(uint32_t seed)
{
    g_seed = seed;
}

int Rand()
{
    g_seed = g_seed * 214013u + 2531011u;
    return int((g_seed >> 16) & 0x7FFFu);
}

void SRandFromTime()
{
    SRand(uint32_t(std::time(nullptr)));
}

} // namespace korvo

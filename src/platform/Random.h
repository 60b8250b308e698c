#pragma once
// The program's pseudo-random generator: integers 0 to 32767 from a linear congruential
// sequence (seed = seed × 214013 + 2531011; result = bits 16..30 of the seed). One
// sequence for the whole program, on the user-interface thread. The shell seeds it with
// the current time at start-up; tests seed it with a fixed value.

#include <cstdint>
#include <optional>

namespace korvo {

inline constexpr int kRandMax = 32767;

// Restarts the sequence from the seed. Before any call the seed is 1.
void SRand(uint32_t seed);
// The next number of the sequence, 0 to kRandMax.
int Rand();
// Seeds the sequence from the current time (seconds since 1970), or from the fixed seed
// when one is set.
void SRandFromTime();
// Makes SRandFromTime use this seed instead of the clock (tests); nullopt restores the clock.
void SetFixedTimeSeed(std::optional<uint32_t> seed);

} // namespace korvo

#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace korvo {

// The bytes of built-in practice `number` (900-904) as embedded in the
// program, or nothing when there is no such practice.
std::optional<std::vector<uint8_t>> LoadPracticeResource(int number);

} // namespace korvo

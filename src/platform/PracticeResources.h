#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace korvo {

// The property of the application object that names the interface's language ("ca"),
// set by the language service.
inline constexpr const char* kInterfaceLanguageProperty = "korvoInterfaceLanguage";

// The bytes of built-in practice `number` (900-904) as embedded in the
// program, or nothing when there is no such practice. The practice is the same in every
// language; its notes are in the interface's language where the program carries them
// (English), in Spanish otherwise.
std::optional<std::vector<uint8_t>> LoadPracticeResource(int number);

} // namespace korvo

#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace korvo {

// The text of a notes document as read from disk, UTF-8 in memory. Rich-text
// files are Windows-1252 (non-ASCII letters usually escaped as \'xx); a file
// saved as UTF-8 by an editor is recognised and taken as UTF-8 instead.
std::string NotesFileToText(std::span<const uint8_t> bytes);

} // namespace korvo

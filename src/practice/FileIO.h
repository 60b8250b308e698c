#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvo {

// Whole-file reading and safe writing for the practice files. Every
// operating-system detail lives in FileIO.cpp.

struct FileBytes {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Missing;
    std::vector<uint8_t> bytes;  // the file's content when Ok
    std::string error;           // Spanish, when Failed
};

// Reads a whole regular file of at most `maxBytes`. No file at `path`:
// Missing. A directory, a device, a larger file or a read error: Failed.
FileBytes ReadWholeFile(const std::filesystem::path& path, uintmax_t maxBytes);

// Writes `bytes` to `path` by creating a new file of a unique name beside it
// (never opening an existing one) and renaming it over `path`: a link planted
// at `path` is replaced, never followed, and a failed write leaves whatever
// was there before. Returns a Spanish error message, or nothing on success.
// `privateFile` makes the file readable by its owner only.
std::optional<std::string> WriteFileReplacing(const std::filesystem::path& path,
                                              std::span<const uint8_t> bytes, bool privateFile = false);

// The user's temporary folder as the system names it (TMPDIR and the like).
std::filesystem::path SystemTempFolder();

struct TempFolderResult {
    std::optional<std::filesystem::path> folder;
    std::string error;  // Spanish, when no folder
};
// A folder of our own inside `tempRoot` ("korvo-<user id>"), created readable
// and writable by its owner only. An existing one must be a real folder (not
// a link) owned by us; its permissions are tightened when needed. Anything
// else is reported, never used.
TempFolderResult PrivateTempFolder(const std::filesystem::path& tempRoot);

struct TempFileResult {
    std::optional<std::filesystem::path> path;
    std::string error;  // Spanish, when no path
};
// Writes `bytes` as `name` in PrivateTempFolder(tempRoot) with WriteFileReplacing.
TempFileResult WritePrivateTempFile(const std::filesystem::path& tempRoot, std::string_view name,
                                    std::span<const uint8_t> bytes);

} // namespace korvo

#pragma once
// The built-in practice files as the build writes them for embedding, for the tests
// (KORVO_BUILTIN_PRACTICE_DIR names their folder).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "practice/FileIO.h"
#include "practice/PracticeFile.h"

namespace korvo::testing {

inline std::filesystem::path BuiltinPath(int number)
{
    return std::filesystem::path(KORVO_BUILTIN_PRACTICE_DIR) / (std::to_string(number) + ".krv");
}

// The bytes of built-in practice `number`.
inline std::vector<uint8_t> BuiltinFile(int number)
{
    const std::filesystem::path path = BuiltinPath(number);
    FileBytes file = ReadWholeFile(path, kMaxPracticeFileBytes);
    EXPECT_EQ(file.status, FileBytes::Status::Ok) << path;
    return file.bytes;
}

// Built-in practice `number` read as a template.
inline PracticeTables Builtin(int number)
{
    const PracticeLoad load = LoadTemplateFile(BuiltinPath(number));
    EXPECT_EQ(load.status, PracticeLoad::Status::Loaded) << load.error;
    return load.tables.value_or(PracticeTables{});
}

} // namespace korvo::testing

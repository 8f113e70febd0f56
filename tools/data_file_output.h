// Writing a built data file to disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// Writes the bytes as the whole file (replacing one that is there); false
// when the file cannot be written completely.
bool WriteDataFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// The whole file, or false when it cannot be read.
bool ReadSourceFile(const std::filesystem::path& path, std::vector<uint8_t>& out);

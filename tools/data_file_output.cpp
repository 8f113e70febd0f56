/*
 * Binary whole-file reads and writes that report failure only through their bool result, leaving
 * the wording of a message to the caller.
 */
#include "tools/data_file_output.h"

#include <fstream>
#include <iterator>

bool WriteDataFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write failure still reaches the state tested below.
    out.close();
    return static_cast<bool>(out);
}

bool ReadSourceFile(const std::filesystem::path& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

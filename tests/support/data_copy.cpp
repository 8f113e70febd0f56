/*
 * Copies into a sibling path made unique by process id and an atomic per-process counter, then
 * renames that onto the target.
 */
#include "tests/support/data_copy.h"

#include <unistd.h>

#include <atomic>
#include <string>

void CopyDataFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    static std::atomic<unsigned> copies{0};
    fs::path part = to;
    part += ".part-" + std::to_string(getpid()) + "-" + std::to_string(copies++);
    fs::copy_file(from, part, fs::copy_options::overwrite_existing);
    fs::rename(part, to);
}

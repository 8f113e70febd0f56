// Puts a file of the built data set beside a test. The tests of one program
// run side by side in its folder, and a copy written in place can be read
// half-written by a test that opens the same file meanwhile: the copy is
// written under a name of its own and then renamed over the file, so a
// reader sees the whole file, old or new.
#pragma once

#include <filesystem>

void CopyDataFile(const std::filesystem::path& from, const std::filesystem::path& to);

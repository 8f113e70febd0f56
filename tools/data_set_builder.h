// The data-set builder: writes the game's data files into the data folder
// from the sources under assets/, as assets/manifest.txt lists them.
//
// Each manifest line names one output file, its kind and its sources
// (relative to the assets folder; a folder stands for its files in name
// order). '#' starts a comment. Kinds:
//   raw         the sources one after another
//   indexed     an indexed archive, one entry per source
//   compressed  a compressed archive, one entry per source
//   swap        the swap file (no sources)
#pragma once

#include <filesystem>
#include <string>

// Builds every file of the manifest into outFolder (created when missing).
// False, with the reason in error, at the first line that cannot be built.
bool BuildDataSet(const std::filesystem::path& assetsFolder, const std::filesystem::path& outFolder,
                  std::string& error);

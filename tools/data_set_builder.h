// The data-set builder: writes the game's data files into the data folder
// from the sources under assets/, as assets/manifest.txt lists them.
//
// Each manifest line names one output file, its kind and its sources
// (relative to the assets folder; a folder stands for its files in name
// order). '#' starts a comment. The kinds are listed in tools/data_kinds.cpp
// and in assets/README.md. An output may sit in one folder of the data
// folder (music/track02.ogg).
#pragma once

#include <filesystem>
#include <string>

// Builds every file of the manifest into outFolder (created when missing);
// previews of the pictures and sounds go to previewFolder, outside it.
// False, with the reason in error, at the first line that cannot be built.
bool BuildDataSet(const std::filesystem::path& assetsFolder, const std::filesystem::path& outFolder,
                  const std::filesystem::path& previewFolder, std::string& error);

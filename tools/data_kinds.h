// The kinds of data file the data-set builder can write, one entry each in
// the table of tools/data_kinds.cpp. A kind gets the sources of its manifest
// line and produces the bytes of the output file; it may also write preview
// pictures (PNG) or other by-products into the preview folder, which lies
// outside the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct DataKindInput {
    std::filesystem::path assetsFolder;
    std::filesystem::path previewFolder;           // created on demand by the kind
    std::string outputName;                        // as the manifest names it
    std::vector<std::filesystem::path> sourcePaths;
    std::vector<std::vector<uint8_t>> sources;     // the bytes of each source, in order
};

// Fills file with the output; false, with the reason in error, when the
// sources cannot be made into one.
using DataKindBuilder = bool (*)(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);

struct DataKind {
    const char* name;
    DataKindBuilder build;
};

// The kind of that name, or null.
const DataKind* FindDataKind(const std::string& name);

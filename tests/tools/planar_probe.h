// What the picture files' tests share: a data kind built in memory (its
// preview in a scratch folder) and a pixel read from a four-plane picture
// of 8-pixel groups.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/data_kinds.h"

inline std::vector<uint8_t> BuildKind(const char* kind, const char* name) {
    const DataKind* k = FindDataKind(kind);
    EXPECT_NE(k, nullptr);
    DataKindInput input;
    input.outputName = name;
    input.previewFolder = std::filesystem::temp_directory_path() / (std::string("osk_preview_") + kind);
    std::vector<uint8_t> file;
    std::string error;
    EXPECT_TRUE(k && k->build(input, file, error)) << error;
    return file;
}

inline int PlanarPixel(const uint8_t* picture, int width, int x, int y) {
    const uint8_t* group = picture + (y * (width / 8) + x / 8) * 4;
    int c = 0;
    for (int plane = 0; plane < 4; ++plane)
        if (group[plane] & (0x80 >> (x & 7))) c |= 1 << plane;
    return c;
}

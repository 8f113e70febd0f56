// The builders of the strategic map's data files, one file each:
//   map256   MAP256.Q7, the 800 x 592 map in 50 strips of one byte a pixel
//   mainmap  MAINMAP.Q7, the same map in 16 colours, strips of four planes
//   pal256   PAL256.Q7, the four season palettes of the map's colours
//   fmap     FMAP.Q7, the 360 x 360 overview map, four planes
//   mapanm   MAPANM.Q7, the city animations and the formation chart
//   mainwin  MAINWIN.Q7, the 272 x 304 command-panel picture
// Each takes the world's city table and geography as its sources (pal256
// and mapanm need none; mainwin none either).
#pragma once

#include "tools/data_kinds.h"

constexpr int kMap256Bytes = 473600;
constexpr int kMainMapBytes = 236800;
constexpr int kPal256Bytes = 2556;
constexpr int kFmapBytes = 64800;
constexpr int kMapAnmBytes = 22336;
constexpr int kMainWinBytes = 41344;

bool BuildMap256(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
bool BuildMainMap(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
bool BuildPal256(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
bool BuildFmap(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
bool BuildMapAnm(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
bool BuildMainWin(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);

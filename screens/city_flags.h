// The ownership flags over the cities of the strategic map. A flag is
// painted into the map picture itself, 32 x 32 from the city's column
// rounded down to 8 and from 16 rows above the city's place; the piece of
// map under it is kept in MapBackMem, so that a vacated city gets its
// ground back.
//
// Declared here:
//   CityFlagPicture, CityFlagMask, CityPieceBytes, SaveCityMapPiece,
//   RestoreCityMapPiece, DrawCityFlag, UpdateCityFlag, DrawAllCityFlags,
//   RegisterMapHooks
#pragma once

#include <cstdint>

// Four 8-pixel columns of 32 rows of four plane bytes, and the pixels of
// each column that take the owner's colours (one byte a row).
extern const uint8_t* const CityFlagPicture;  // 512 bytes
extern const uint8_t* const CityFlagMask;     // 128 bytes
// The piece under a city's flag in MapBackMem, at (city - 1) times its
// size: three strips of 32 rows, 16 bytes a row on the 256-colour display,
// four planes of 2 bytes a row on the 400-line display.
constexpr int kCityPieceBytes256 = 3 * 32 * 16;
constexpr int kCityPieceBytes16 = 3 * 4 * 32 * 2;
int CityPieceBytes();

void SaveCityMapPiece(int city);
void RestoreCityMapPiece(int city);
void DrawCityFlag(int city);
void UpdateCityFlag(int city);
void DrawAllCityFlags();
// Registers the map's calls with the data layer's hooks.
void RegisterMapHooks();

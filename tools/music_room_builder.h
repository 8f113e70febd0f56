// The music room's pictures SOUNDGRP (no header, 607,136 bytes): the five
// buttons as 4-plane pictures at 0 (exit 32 x 32), 512 (stop 32 x 32), 1,024
// (play 32 x 32), 1,536 (next 32 x 16) and 1,792 (previous 32 x 16), each
// pressed picture 2,048 bytes further, and the digits 0..9 of 16 x 18 (144
// bytes) at 4,096 + 144 x d; at 5,536 two 4-plane panels of 640 x 200, the
// upper then the lower, drawn over the background with colour 0 clear; at
// 133,536 the background, 16 strips of 800 x 37 pixels of one byte each,
// top to bottom, in the room's own palette (media/music_room_palette.h).
//
// The buttons and digits are pixel art (one sheet, pictures exit, exit_down,
// ..., previous_down and digit0..digit9); the panels (the console the
// buttons sit on, the title's plate, the heading and a rack of bells) and
// the background (the moon over hills and water at night) are drawn by
// generators, the same bytes on every build.
//
// Declared here:
//   MusicRoomFileSize, MusicRoomButtonBytes, MusicRoomPanelsAt,
//   MusicRoomPanelBytes, MusicRoomBackgroundAt, MusicRoomStripBytes,
//   BuildMusicRoomPictures
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/data_kinds.h"

constexpr int MusicRoomButtonBytes = 5536;
constexpr int MusicRoomPanelsAt = MusicRoomButtonBytes;
constexpr int MusicRoomPanelBytes = 640 * 200 / 2;
constexpr int MusicRoomBackgroundAt = MusicRoomPanelsAt + 2 * MusicRoomPanelBytes;
constexpr int MusicRoomStripBytes = 800 * 37;
constexpr int MusicRoomFileSize = MusicRoomBackgroundAt + 16 * MusicRoomStripBytes;
static_assert(MusicRoomBackgroundAt == 133536 && MusicRoomFileSize == 607136);

bool BuildMusicRoomPictures(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);

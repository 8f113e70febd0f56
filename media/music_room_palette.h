// The fixed colours of the music room: 255 entries of (blue, red, green)
// with 8-bit components, as the palette fades take them, and the bytes of
// the room's background picture in "C:SOUNDGRP.Q7", which must agree.
//
// Entries 0..15 are the room's 16 colours, those of its buttons, digits and
// panels (black, bronze, slate and grey first, then the game's own 16 so
// that a notice over the room reads as everywhere else); entries 16..229
// hold a ramp from the deep night to moonlight for the background. With the
// palette calls in 16-colour mode entry k lies at the screen's colour
// 16 + k, so a background byte is 16 more than its entry; the entries above
// 229 fall on the display's own colours and are never set.
//
// Declared here:
//   kMusicRoomColours, kMusicRoomFirstRampPixel, kMusicRoomLastRampPixel,
//   MusicRoomPalette, MusicRoomRampPixel
#pragma once

#include <array>
#include <cstdint>

constexpr int kMusicRoomColours = 255;
// The background's bytes: screen colours 32..245, the ramp's entries 16..229.
constexpr int kMusicRoomFirstRampPixel = 32;
constexpr int kMusicRoomLastRampPixel = 245;

std::array<uint8_t, kMusicRoomColours * 3> MusicRoomPalette();
// The background byte of a place 0..1 along the ramp (0 the deep night, 1
// moonlight).
uint8_t MusicRoomRampPixel(float t);

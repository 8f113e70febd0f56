// The readable form of the command animation scenes and its encoding to the
// entries of the scene file.
//
// Declared here:
//   AnimSceneEntries, kAnimSceneCount, kAnimActorRecordSize,
//   kAnimSceneHeaderSize, kAnimProgramSize
//
// A scene source is lines of words, '#' starting a comment:
//   scene N layout L set S        a scene, its layout (0..8) and sprite set
//   scene N layout L set S like M the actors and programs of scene M (written
//                                 before it) in another place
//   actor A [variant V] [x X] [y Y] [ticks T]
//                                 an actor of the scene (0..19) and its
//                                 record; its program follows, one
//                                 instruction a line:
//     start T W      ticks per step T, wake at W, placed off the picture
//     position X Y   step DX DY KIND IMAGE   ticks T   emit V   nop
//     loop N ... endloop   end
// A scene not written is an empty one (no actors: layout 0, set 0). The
// checks: each scene's layout and set exist and the set holds every frame
// kind its actors show in their variant; programs fit their 200 slots and
// end; loops do not nest; a cue value is emitted once in a scene, never
// inside a loop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kAnimSceneCount = 51;
constexpr int kAnimSceneHeaderSize = 28;
constexpr int kAnimActorRecordSize = 40;
constexpr int kAnimProgramSize = 1000;

// The entries 0..50 of the scene file; false with the reason (and the line)
// when the source breaks a rule.
bool AnimSceneEntries(const std::string& source, std::vector<std::vector<uint8_t>>& entries, std::string& error);

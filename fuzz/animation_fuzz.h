// What the three command-animation targets share: small sound files of the
// scenes, sprite frames and backgrounds written by our own builders, one of
// which a target replaces with its input, and a scene played through the
// animation window on the headless screen to its end. A scene that never
// ends is skipped by the player's click, as in the game.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "baselib/named_blocks.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/window_fuzz.h"
#include "tools/anim_scene_source.h"
#include "tools/command_animation_builders.h"
#include "tools/indexed_archive_writer.h"
#include "ui/command_animation_tables.h"
#include "ui/command_animation_window.h"

// Scenes 0..6, one on each layout with occluding pieces, and 7 on the wide
// layout: two walkers of sprite set 0, a loop, cues.
inline const char* const AnimFuzzSceneSource =
    "scene 0 layout 0 set 0\n"
    "actor 0 variant 0\nstart 2 0\nposition 40 100\nloop 12\nstep 4 0 0 1\nendloop\nemit 1\nstep 2 1 1 6\nend\n"
    "actor 1 variant 1 ticks 4\nstart 3 5\nposition 200 60\nloop 8\nstep -3 2 1 5\nendloop\nemit 2\nnop\nend\n"
    "scene 1 layout 1 set 0 like 0\nscene 2 layout 2 set 0 like 0\nscene 3 layout 3 set 0 like 0\n"
    "scene 4 layout 4 set 0 like 0\nscene 5 layout 5 set 0 like 0\nscene 6 layout 6 set 0 like 0\n"
    "scene 7 layout 7 set 0 like 0\n";

inline std::vector<uint8_t> AnimFuzzArchive(const std::vector<std::vector<uint8_t>>& entries) {
    IndexedArchiveWriter writer;
    for (const std::vector<uint8_t>& entry : entries) {
        if (!writer.AddEntry(entry)) __builtin_trap();
    }
    return writer.Build();
}

inline std::vector<uint8_t> AnimFuzzScenes() {
    std::vector<std::vector<uint8_t>> entries;
    std::string error;
    if (!AnimSceneEntries(AnimFuzzSceneSource, entries, error)) __builtin_trap();
    return AnimFuzzArchive(entries);
}

// The frames the scenes show (kinds 0 and 1 of variants 0 and 1); every
// other entry a single byte.
inline std::vector<uint8_t> AnimFuzzSprites() {
    std::vector<std::vector<uint8_t>> entries(kAnimFrameCount, std::vector<uint8_t>{0});
    for (const int kind : {0, 1}) {
        for (const int variant : {0, 1}) {
            const int f = AnimFrameNumber(kind, variant);
            entries[static_cast<size_t>(f)] = AnimSpriteEntry(f);
        }
    }
    return AnimFuzzArchive(entries);
}

// The backgrounds and masks of the layouts given; the others a single byte.
inline std::vector<uint8_t> AnimFuzzBackgrounds(const std::vector<int>& layouts) {
    const std::vector<std::vector<uint8_t>> all = AnimBackgroundEntries();
    std::vector<std::vector<uint8_t>> entries(all.size(), std::vector<uint8_t>{0});
    for (const int layout : layouts) {
        const AnimLayout& l = AnimLayoutTable[static_cast<size_t>(layout)];
        entries[static_cast<size_t>(layout)] = all[static_cast<size_t>(layout)];
        for (int k = 0; k < l.pieceCount; ++k) {
            const size_t e = static_cast<size_t>(l.pieces[k].entry);
            entries[e] = all[e];
        }
    }
    return AnimFuzzArchive(entries);
}

// Writes the files (the target's own from its input), plays the scene to
// its end and checks that the window, the store and the borrowed blocks are
// as they were.
inline void PlayFuzzAnimation(int scene, const std::vector<uint8_t>& scenes, const std::vector<uint8_t>& sprites,
                              const std::vector<uint8_t>& backgrounds) {
    PutFuzzFile("CANMD.Q7", scenes);
    PutFuzzFile("CANMA.Q7", sprites);
    PutFuzzFile("CANMB.Q7", backgrounds);
    // The player clicks after a while: a scene that never ends is skipped.
    StartFuzzWindows("wait 3000\ndown 100 100\nwait 100\nup 100 100\n");
    std::memset(MGMem.pointer, 0x5A, 0x10000);
    std::memset(WindowMem.pointer, 0x3C, 0x10000);
    AnimActor* actors = BeginCommandAnimation(scene, true);
    if (actors == nullptr || CurrentAnimation == nullptr) __builtin_trap();
    for (int runs = 0; RunCommandAnimation(true) != kAnimationEnded; ++runs) {
        std::string error;
        if (runs == 5000 && !host::headless::LoadScript("down 100 100\nwait 100\nup 100 100\n", error))
            __builtin_trap();
    }
    if (CurrentAnimation != nullptr || MGMem.pointer[0x1234] != 0x5A || WindowMem.pointer[0x4321] != 0x3C)
        __builtin_trap();
    CheckFuzzWindowsClosed();
}

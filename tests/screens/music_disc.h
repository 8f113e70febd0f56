// The virtual disc of the music's tests: short tones for the tracks 2..21
// in the current folder's music/, and the main window's part in the music
// (the end of a play reaches the player, which may start the track again).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "baselib/platform.h"
#include "host/host.h"
#include "media/mci_notify.h"
#include "tools/data_file_output.h"
#include "tools/wave_writer.h"

inline intptr_t WindowProcWithMusic(const host::Message& message) {
    if (message.id == host::MessageId::MediaNotify) OnMciNotify(message.wParam, message.lParam);
    return BaseWindowProc(message);
}

// The tracks 2..21 but those left out, each 'seconds' long.
inline void MakeMusicDisc(double seconds, const std::vector<int>& missing = {}) {
    std::filesystem::create_directory("music");
    for (int track = 2; track <= 21; ++track) {
        if (std::find(missing.begin(), missing.end(), track) != missing.end()) continue;
        const std::string name = "music/track" + std::string(track < 10 ? "0" : "") + std::to_string(track) + ".wav";
        ASSERT_TRUE(WriteDataFile(name, ToneWave(200.0 + 10 * track, seconds)));
    }
}

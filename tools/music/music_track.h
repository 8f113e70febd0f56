// One track of the game's music made from its score: rendered, encoded as
// Ogg Vorbis, decoded again and measured as the game will hear it, with two
// short previews for people to listen to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/music/music_checks.h"

struct MusicTrack {
    std::string title;
    bool loops = true;
    std::vector<uint8_t> ogg;          // the track
    std::vector<uint8_t> preview;      // its first seconds, faded out
    std::vector<uint8_t> seamPreview;  // a repeating track's last seconds run on into its first
    TrackMeasure measure;              // of the decoded track
};

bool BuildMusicTrack(const std::string& scoreText, const std::string& soundFont, MusicTrack& track, std::string& error);

// The files of the virtual CD: which file is which track, and how long an
// audio file plays, read from its headers.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "host/audio_output.h"

namespace host::detail {
namespace {

namespace fs = std::filesystem;

constexpr int MaxTrack = 99;
// In order of preference when a track has files of several kinds.
constexpr const char* TrackExtensions[] = {".ogg", ".flac", ".opus", ".wav", ".mp3"};

int ExtensionRank(const std::string& extension) {
    for (size_t i = 0; i < std::size(TrackExtensions); ++i) {
        if (extension == TrackExtensions[i]) return static_cast<int>(i);
    }
    return -1;
}

// The track number of a name like track02.ogg, Track2.flac or track_02.wav;
// 0 for any other name.
int TrackNumber(const std::string& stem) {
    std::string lower = stem;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.rfind("track", 0) != 0) return 0;
    size_t at = 5;
    if (at < lower.size() && lower[at] == '_') ++at;
    if (at >= lower.size() || lower.size() - at > 2) return 0;
    int number = 0;
    for (; at < lower.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(lower[at]))) return 0;
        number = number * 10 + (lower[at] - '0');
    }
    return number >= 1 && number <= MaxTrack ? number : 0;
}

using Bytes = std::vector<uint8_t>;

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint64_t Le64(const uint8_t* p) { return Le32(p) | static_cast<uint64_t>(Le32(p + 4)) << 32; }

// What the lengths are read from: the file's first and last bytes (a
// header, the last Ogg page) and its size.
struct AudioFileEnds {
    Bytes head, tail;
    uint64_t size = 0;
};
constexpr size_t EndBytes = 65536;

bool ReadEnds(const std::string& path, AudioFileEnds& ends) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    std::streamoff size = in.tellg();
    if (size <= 0) return false;
    ends.size = static_cast<uint64_t>(size);
    size_t part = static_cast<size_t>(std::min<uint64_t>(ends.size, EndBytes));
    ends.head.resize(part);
    ends.tail.resize(part);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(ends.head.data()), static_cast<std::streamsize>(part));
    in.seekg(size - static_cast<std::streamoff>(part));
    in.read(reinterpret_cast<char*>(ends.tail.data()), static_cast<std::streamsize>(part));
    return static_cast<bool>(in);
}

bool WaveLength(const AudioFileEnds& ends, uint64_t& ms) {
    const Bytes& b = ends.head;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        uint32_t size = Le32(&b[at + 4]);
        const uint8_t* body = &b[at + 8];
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= b.size()) byteRate = Le32(body + 8);
        if (std::memcmp(&b[at], "data", 4) == 0) {
            if (byteRate == 0) return false;
            uint64_t dataSize = std::min<uint64_t>(size, ends.size - at - 8);
            ms = dataSize * 1000 / byteRate;
            return true;
        }
        at += 8 + static_cast<size_t>(size) + (size & 1);
    }
    return false;
}

// An Ogg stream: the rate from the first page's Vorbis or Opus header, the
// number of samples from the granule position of the last page.
bool OggLength(const AudioFileEnds& ends, uint64_t& ms) {
    const Bytes& b = ends.head;
    if (b.size() < 28 + 20 || std::memcmp(b.data(), "OggS", 4) != 0) return false;
    size_t segments = b[26];
    size_t packet = 27 + segments;
    if (packet + 19 > b.size()) return false;
    uint32_t rate = 0;
    uint64_t skip = 0;
    if (std::memcmp(&b[packet], "\x01vorbis", 7) == 0 && packet + 16 <= b.size()) {
        rate = Le32(&b[packet + 12]);
    } else if (std::memcmp(&b[packet], "OpusHead", 8) == 0) {
        rate = 48000;  // Opus granules always count at 48 kHz
        skip = b[packet + 10] | b[packet + 11] << 8;
    }
    if (rate == 0) return false;
    const Bytes& t = ends.tail;
    for (size_t at = t.size() - 27 + 1; at-- > 0;) {
        if (std::memcmp(&t[at], "OggS", 4) != 0) continue;
        uint64_t granule = Le64(&t[at + 6]);
        if (granule == ~uint64_t{0}) continue;
        granule = granule > skip ? granule - skip : 0;
        ms = granule * 1000 / rate;
        return true;
    }
    return false;
}

bool FlacLength(const AudioFileEnds& ends, uint64_t& ms) {
    const Bytes& b = ends.head;
    // "fLaC", then the STREAMINFO block: 4 bytes of block header, 10 bytes
    // of sizes, then 20 bits of rate, 3 of channels, 5 of depth, 36 of samples.
    if (b.size() < 4 + 4 + 18 || std::memcmp(b.data(), "fLaC", 4) != 0 || (b[4] & 0x7F) != 0) return false;
    const uint8_t* s = &b[8 + 10];
    uint32_t rate = (s[0] << 12) | (s[1] << 4) | (s[2] >> 4);
    uint64_t samples = (static_cast<uint64_t>(s[3] & 0x0F) << 32) | (static_cast<uint64_t>(s[4]) << 24) |
                       (s[5] << 16) | (s[6] << 8) | s[7];
    if (rate == 0) return false;
    ms = samples * 1000 / rate;
    return true;
}

}  // namespace

bool ReadAudioFileLength(const std::string& path, uint64_t& milliseconds) {
    AudioFileEnds ends;
    if (!ReadEnds(path, ends)) return false;
    return WaveLength(ends, milliseconds) || OggLength(ends, milliseconds) || FlacLength(ends, milliseconds);
}

std::vector<std::string> FindCdTrackFiles(const std::string& folder) {
    std::vector<std::string> tracks;
    std::vector<int> ranks;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return tracks;
    std::vector<fs::path> names;
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        if (item.is_regular_file(ec)) names.push_back(item.path());
    }
    std::sort(names.begin(), names.end());  // the same choice on every run
    for (const fs::path& path : names) {
        std::string extension = path.extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        int rank = ExtensionRank(extension);
        int track = TrackNumber(path.stem().string());
        if (rank < 0 || track == 0) continue;
        if (static_cast<int>(tracks.size()) <= track) {
            tracks.resize(track + 1);
            ranks.resize(track + 1, -1);
        }
        if (ranks[track] < 0 || rank < ranks[track]) {
            tracks[track] = path.string();
            ranks[track] = rank;
        }
    }
    return tracks;
}

}  // namespace host::detail

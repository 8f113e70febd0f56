// mkmusic SOUNDFONT SCORE TRACK.ogg PREVIEW-FOLDER
//   renders one score into one track of the game's music, with its previews
//   (NAME.ogg, and NAME-seam.ogg for a track that repeats) in the preview folder.
// mkmusic --check MUSIC-FOLDER FIRST LAST
//   checks that the tracks trackFIRST.ogg .. trackLAST.ogg are all there and
//   of a length a track may have (each was checked in full when it was made).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/music/music_checks.h"
#include "tools/music/music_track.h"

namespace fs = std::filesystem;

namespace {

// Writes through a temporary file, so that a failed run leaves no track that
// the build would take as made.
bool WriteWhole(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush()) {
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) fs::remove(temp, ec);
    return !ec;
}

bool ReadWhole(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

int Render(const fs::path& soundFont, const fs::path& scorePath, const fs::path& out, const fs::path& previews) {
    const auto started = std::chrono::steady_clock::now();
    std::string text, error;
    if (!ReadWhole(scorePath, text)) {
        std::fprintf(stderr, "mkmusic: cannot read %s\n", scorePath.c_str());
        return 1;
    }
    MusicTrack track;
    if (!BuildMusicTrack(text, soundFont.string(), track, error) || !CheckTrack(track.measure, track.loops, error)) {
        std::fprintf(stderr, "mkmusic: %s: %s\n", scorePath.c_str(), error.c_str());
        return 1;
    }
    const std::string stem = out.stem().string();
    if (!WriteWhole(previews / (stem + ".ogg"), track.preview) ||
        (!track.seamPreview.empty() && !WriteWhole(previews / (stem + "-seam.ogg"), track.seamPreview)) ||
        !WriteWhole(out, track.ogg)) {
        std::fprintf(stderr, "mkmusic: cannot write %s\n", out.c_str());
        return 1;
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s \"%s\": %.1f s, %.1f dBFS, peak %.2f, seam step %.4f of %.4f, made in %.1f s\n", out.filename().c_str(),
                track.title.c_str(), track.measure.seconds, track.measure.rmsDb, track.measure.peak, track.measure.seamStep,
                track.measure.stepLimit, took);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--check") {
        const std::vector<std::string> faults = CheckMusicFolder(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
        for (const std::string& fault : faults) std::fprintf(stderr, "mkmusic: %s\n", fault.c_str());
        return faults.empty() ? 0 : 1;
    }
    if (argc == 5) return Render(argv[1], argv[2], argv[3], argv[4]);
    std::fprintf(stderr,
                 "usage: mkmusic SOUNDFONT SCORE TRACK.ogg PREVIEW-FOLDER\n"
                 "       mkmusic --check MUSIC-FOLDER FIRST LAST\n");
    return 2;
}

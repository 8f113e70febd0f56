/*
 * Turns a text list of scenes into an archive of pictures. Each accepted line names a scene and a
 * seed, from which the still is drawn at once; the checks on the whole set come after the last
 * line. Then the pictures are split into three bit planes each, packed in list order, and shown
 * together on a preview sheet. The first failure ends the build with its reason in error.
 */
#include "tools/still_file_builder.h"

#include <sstream>

#include "tools/compressed_archive_writer.h"
#include "tools/picture_preview.h"
#include "tools/planar_writer.h"
#include "tools/still_generator.h"

bool BuildStillFile(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (input.sources.size() != 1) {
        error = "the stills take one source: the list of scenes";
        return false;
    }
    std::istringstream in(std::string(input.sources[0].begin(), input.sources[0].end()));
    std::string line;
    std::vector<Picture> stills;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        // Without a '#', find gives npos and substr keeps the whole line. Blank and comment lines
        // are passed over below but still counted, so the line number in an error matches the
        // source.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word, sceneName;
        int number = -1;
        uint32_t seed = 0;
        if (!(words >> word)) continue;
        StillScene scene{};
        if (word != "still" || !(words >> number >> sceneName >> seed) || !ParseStillScene(sceneName, scene)) {
            error = input.sourcePaths[0].filename().string() + ":" + std::to_string(lineNumber) +
                    ": a line is: still NUMBER SCENE SEED";
            return false;
        }
        // The number must equal the count of stills so far, which makes it the index of the
        // archive entry as well. After stills 0 and 1 only "still 2" is accepted; a repeat or a
        // gap stops the build.
        if (number != static_cast<int>(stills.size())) {
            error = "still " + std::to_string(number) + " is out of order; the stills are numbered from 0 without gaps";
            return false;
        }
        stills.push_back(GenerateStill(scene, seed));
    }
    if (stills.size() < MinimumStillCount) {
        error = "the game shows stills 0.." + std::to_string(MinimumStillCount - 1) + "; only " +
                std::to_string(stills.size()) + " are given";
        return false;
    }
    // No two stills near copies: each differs from every other in a tenth
    // of its pixels at least.
    for (size_t a = 0; a < stills.size(); ++a)
        for (size_t b = a + 1; b < stills.size(); ++b) {
            size_t apart = 0;
            for (size_t i = 0; i < stills[a].pixels.size(); ++i) apart += stills[a].pixels[i] != stills[b].pixels[i];
            // Multiplying by ten keeps the test in whole numbers: of 240 x 160 = 38,400 pixels at
            // least 3,840 must differ.
            if (apart * 10 < stills[a].pixels.size()) {
                error = "still " + std::to_string(b) + " is a near copy of still " + std::to_string(a) + ": " +
                        std::to_string(apart * 100 / stills[a].pixels.size()) + " % of its pixels differ";
                return false;
            }
        }
    CompressedArchiveWriter writer;
    for (const Picture& still : stills) {
        if (!IsBrightened(still)) {
            error = "a still has a colour below 8, which three planes cannot hold";
            return false;
        }
        const std::vector<uint8_t> planes = ToPlanar(still, 3);
        // Three planes of one bit a pixel take 240 * 160 * 3 / 8 = 14,400 bytes.
        if (planes.size() != StillBytes) {
            error = "a still is not 14,400 bytes";
            return false;
        }
        writer.AddEntry(planes);
    }
    file = writer.Build();
    if (file.empty()) {
        error = "the stills do not fit a compressed archive";
        return false;
    }
    std::vector<const Picture*> all;
    // The sheet takes pointers into stills, so stills must not grow from here on.
    for (const Picture& p : stills) all.push_back(&p);
    if (!WritePreviewSheet(input.previewFolder / "stills.png", all, 6)) {
        error = "cannot write the stills preview";
        return false;
    }
    return true;
}

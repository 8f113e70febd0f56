/*
 * Turns the text of a movie script into a finished movie with sound. BuildMovie drives it all: it
 * parses the script, attaches the painted land when the world's sources are given, makes and
 * measures the sound, and hands WriteMovie a callback that paints one frame at a time. Scenes
 * store no start time; painting, sound and stills each add up the lengths of the scenes before, so
 * they must agree on order and length.
 */
#include "tools/movie_script.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>

#include "host/host.h"
#include "tools/loudness.h"
#include "tools/map_painter.h"
#include "tools/movie_pictures.h"

namespace {

// Seconds of a scene's fade in and out; a scene never starts or ends on black.
constexpr double FadeSeconds = 0.6;
// Added to the time on both sides of a scene, so the light starts at 0.2 / 0.6, a third, and is
// full after 0.4 seconds.
constexpr double FadeFloor = 0.2;
constexpr int CaptionMargin = 10;
constexpr int TitleScale = 3;

std::string Trim(const std::string& s) {
    size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Captions stand at glyph size; a title as large as the picture's width allows.
int CaptionScale(const MovieScene& scene, int pictureWidth) {
    if (scene.picture != "title") return 1;
    int width = PaintMovieText(nullptr, scene.caption, 0, 0, 1, 0, 0, 0, 0);
    // Settles for 1 even if that is still too wide; ParseMovieScript refuses such a caption. With
    // 300 pixels free, a title 128 wide at scale 1 would need 384 at scale 3, so it gets scale 2
    // and 256.
    int scale = TitleScale;
    while (scale > 1 && width * scale > pictureWidth - 2 * CaptionMargin) --scale;
    return scale;
}

void PaintCaption(MoviePicture& p, const MovieScene& scene, double t) {
    if (scene.caption.empty()) return;
    // The caption comes up between 0.4 and 0.9 seconds, once the scene's own fade in has reached
    // full light.
    double alpha = std::clamp((t - 0.4) / 0.5, 0.0, 1.0);
    int scale = CaptionScale(scene, p.width);
    int width = PaintMovieText(nullptr, scene.caption, 0, 0, scale, 0, 0, 0, 0);
    int x = (p.width - width) / 2;
    // A title that had to shrink to scale 1 goes on to the band below, like a caption.
    if (scale > 1) {
        PaintMovieText(&p, scene.caption, x, (p.height - 16 * scale) / 2, scale, 236, 224, 196, alpha);
        return;
    }
    int top = p.height - 16 - 2 * CaptionMargin;
    // The band covers 31 rows and ends 5 above the foot; the text starts 8 rows into it, and its
    // 16 rows leave 7 beneath.
    for (int y = top; y < p.height - CaptionMargin / 2; ++y) {
        for (int column = 0; column < p.width; ++column) p.Blend(column, y, 12, 10, 14, 0.55 * alpha);
    }
    PaintMovieText(&p, scene.caption, x, top + CaptionMargin - 2, 1, 246, 240, 228, alpha);
}

}  // namespace

int MovieScript::FrameCount() const {
    int seconds = 0;
    for (const MovieScene& scene : scenes) seconds += scene.seconds;
    return seconds * format.framesPerSecond;
}

bool ParseMovieScript(const std::string& utf8, MovieScript& script, std::string& error) {
    // Also drops any land set earlier, so BuildMovie attaches the land only after this call.
    script = MovieScript{};
    std::istringstream lines(utf8);
    std::string line;
    int number = 0, total = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::string where = "line " + std::to_string(number) + ": ";
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        std::istringstream words(line);
        MovieScene scene;
        std::string seconds, rest;
        words >> seconds >> scene.picture;
        std::getline(words, rest);
        rest = Trim(rest);
        char* end = nullptr;
        long value = std::strtol(seconds.c_str(), &end, 10);
        // The whole word must be a number, so "5s" is refused. The range is checked before the
        // value is narrowed to int, which also keeps the running total from overflowing.
        if (seconds.empty() || *end != '\0' || value < 1 || value > MaxMovieSeconds) {
            error = where + "a scene starts with its length, 1 to " + std::to_string(MaxMovieSeconds) + " seconds";
            return false;
        }
        scene.seconds = static_cast<int>(value);
        total += scene.seconds;
        if (total > MaxMovieSeconds) {
            error = where + "the movie runs longer than " + std::to_string(MaxMovieSeconds) + " seconds";
            return false;
        }
        if (!IsMoviePictureName(scene.picture)) {
            error = where + "no picture is called \"" + scene.picture + "\"";
            return false;
        }
        scene.caption = host::Utf8ToSjis(rest);
        // An extra question mark after the conversion stands for a character it could not map.
        // Counting bytes works because '?' is 0x3F, which is never part of a multibyte character
        // in UTF-8 or Shift-JIS.
        if (std::count(scene.caption.begin(), scene.caption.end(), '?') != std::count(rest.begin(), rest.end(), '?')) {
            error = where + "the caption has a character Shift-JIS lacks";
            return false;
        }
        int width = PaintMovieText(nullptr, scene.caption, 0, 0, CaptionScale(scene, script.format.width), 0, 0, 0, 0);
        if (width > script.format.width - 2 * CaptionMargin) {
            error = where + "the caption is " + std::to_string(width) + " pixels wide, more than the picture holds";
            return false;
        }
        script.scenes.push_back(std::move(scene));
    }
    if (script.scenes.empty()) {
        error = "a movie needs at least one scene";
        return false;
    }
    return true;
}

void PaintMovieFrame(const MovieScript& script, int frame, std::vector<uint32_t>& pixels) {
    const MovieFormat& f = script.format;
    pixels.assign(static_cast<size_t>(f.width) * f.height, 0);
    int first = 0;
    for (const MovieScene& scene : script.scenes) {
        int frames = scene.seconds * f.framesPerSecond;
        // The last scene also takes any frame past the end. With scenes of 5 and 4 seconds at 10
        // frames a second, frame 62 is 1.2 seconds into the second scene.
        if (frame < first + frames || &scene == &script.scenes.back()) {
            double t = static_cast<double>(frame - first) / f.framesPerSecond;
            MoviePicture picture{f.width, f.height, &pixels};
            PaintMoviePicture(scene.picture, picture, t, std::clamp(t / scene.seconds, 0.0, 1.0), script.land.get());
            PaintCaption(picture, scene, t);
            // The darker of the two ramps wins. At 4.9 seconds of a 5-second scene the way out
            // gives (0.1 + 0.2) / 0.6 = 0.5, so black is laid over picture and caption at half
            // weight.
            double light = std::min({1.0, (t + FadeFloor) / FadeSeconds, (scene.seconds - t + FadeFloor) / FadeSeconds});
            if (light < 1) picture.Fill(0, 0, 0, 1 - light);
            return;
        }
        first += frames;
    }
}

std::vector<int16_t> MakeMovieSound(const MovieScript& script) {
    const MovieFormat& f = script.format;
    const double rate = f.soundRate;
    size_t total = static_cast<size_t>(script.FrameCount() / f.framesPerSecond) * f.soundRate;
    std::vector<double> mix(total, 0.0);
    static constexpr double Notes[5] = {220.0, 246.94, 293.66, 329.63, 392.0};
    const double seconds = total / rate;
    size_t sceneStart = 0;
    int sceneIndex = 0;
    for (const MovieScene& scene : script.scenes) {
        size_t length = static_cast<size_t>(scene.seconds) * f.soundRate;
        double note = Notes[sceneIndex++ % 5];
        for (size_t i = 0; i < length && sceneStart + i < total; ++i) {
            // 't' restarts with each scene and drives the plucked note; 'at' runs through the
            // whole movie, so the drone keeps its phase across cuts.
            double t = i / rate, at = (sceneStart + i) / rate;
            double swell = std::min({1.0, at / 1.5, (seconds - at) / 1.5});
            double drone = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 0.2 * at);
            double v = swell * (0.10 * std::sin(2 * std::numbers::pi * 110 * at) +
                                0.06 * drone * std::sin(2 * std::numbers::pi * 165 * at));
            // The note falls to about 8% after one second; the last factor raises it from zero
            // over 5 milliseconds, which avoids a click.
            v += 0.22 * std::exp(-t * 2.5) * std::sin(2 * std::numbers::pi * note * t) * std::min(1.0, t * 200);
            mix[sceneStart + i] = v;
        }
        sceneStart += length;
    }
    // At the music's loudness, the true peaks under the ceiling.
    const double gain = std::pow(10.0, (kMovieSoundLoudness - IntegratedLoudness(mix, f.soundRate)) / 20);
    for (double& v : mix) v *= gain;
    // Limits to half a decibel under the ceiling, which leaves room for the rounding to 16 bits
    // before BuildMovie measures the peaks again.
    if (TruePeakDb(mix) > kMovieSoundCeiling - 0.3) LimitTruePeaks(mix, f.soundRate, kMovieSoundCeiling - 0.5);
    std::vector<int16_t> sound(total, 0);
    for (size_t i = 0; i < total; ++i) sound[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i], -1.0, 1.0) * 32767));
    return sound;
}

bool BuildMovie(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (input.sources.size() != 1 && input.sources.size() != 3) {
        error = "a movie takes its script, and for the map scene the city table and the geography";
        return false;
    }
    // Comes before the parse, which already measures captions in this font.
    if (!host::OpenGlyphFont()) {
        error = "the Mincho font for the captions is missing";
        return false;
    }
    MovieScript script;
    if (!ParseMovieScript(std::string(input.sources[0].begin(), input.sources[0].end()), script, error)) return false;
    if (input.sources.size() == 3) {
        DataKindInput world;
        world.sources.assign(input.sources.begin() + 1, input.sources.end());
        world.sourcePaths.assign(input.sourcePaths.begin() + 1, input.sourcePaths.end());
        World cities;
        Geography geography;
        if (!LoadWorldSources(world, cities, geography, error)) return false;
        script.land = std::make_shared<MovieLand>(MakeMovieLand(cities, geography, script.format.width, script.format.height));
    }
    for (const MovieScene& scene : script.scenes)
        if (scene.picture == "map" && !script.land) {
            error = "the map scene is drawn from the world: give the city table and the geography";
            return false;
        }
    auto paint = [&script](int frame, std::vector<uint32_t>& pixels) { PaintMovieFrame(script, frame, pixels); };
    const std::vector<int16_t> sound = MakeMovieSound(script);
    std::vector<double> heard(sound.size());
    for (size_t i = 0; i < sound.size(); ++i) heard[i] = sound[i] / 32768.0;
    const double loudness = IntegratedLoudness(heard, script.format.soundRate);
    // Judges the rounded 16-bit samples that go into the file, not the mix they came from, and
    // allows one unit of loudness either way.
    if (std::fabs(loudness - kMovieSoundLoudness) > 1 || TruePeakDb(heard) > kMovieSoundCeiling) {
        error = "the movie's sound is not at the music's loudness under the true-peak ceiling";
        return false;
    }
    if (!WriteMovie(script.format, script.FrameCount(), paint, sound, file, error)) return false;
    // Stills of the first, middle and last frames, for people to look at.
    std::filesystem::path folder = input.previewFolder / "movies";
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    std::string stem = std::filesystem::path(input.outputName).stem().string();
    int frames = script.FrameCount();
    // And of each scene when its picture is nearly whole (the map with its
    // cities), four fifths in.
    std::vector<int> shown = {0, frames / 2, frames - 1};
    int first = 0;
    for (const MovieScene& scene : script.scenes) {
        // For a 5-second scene at 10 frames a second this is its frame 40, when a caption is fully
        // up and the fade out has not begun.
        shown.push_back(first + scene.seconds * script.format.framesPerSecond * 4 / 5);
        first += scene.seconds * script.format.framesPerSecond;
    }
    // Stills are named by frame number, so a frame listed twice is just written again. The movie's
    // bytes are already in 'file' if a still fails.
    for (int frame : shown) {
        std::vector<uint32_t> pixels;
        PaintMovieFrame(script, frame, pixels);
        std::filesystem::path still = folder / (stem + "-" + std::to_string(frame) + ".png");
        if (!WriteMovieStill(still.string(), script.format.width, script.format.height, pixels)) {
            error = "the still " + still.string() + " cannot be written";
            return false;
        }
    }
    return true;
}

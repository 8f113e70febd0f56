/*
 * Paints a 640 x 400 picture back to front into one byte buffer: sky, sun, three ranges, wall,
 * river. Each layer overwrites what lies beneath it, so the order of the calls is the depth of the
 * scene. All drawing uses ramp places 0..254; one last pass turns them into palette entries before
 * the bytes are returned and a preview is written.
 */
#include "tools/unification_picture_builder.h"

#include <algorithm>
#include <cmath>

#include "media/unification_palette.h"
#include "tools/map_raster.h"
#include "tools/planar_picture.h"

namespace {

constexpr int kW = UnificationPictureWidth, kH = UnificationPictureHeight;
constexpr int kHorizon = 250;
constexpr int kSunX = 420, kSunY = 214, kSunR = 34;
// The picture is drawn in places 0..254 along the ramp of its palette.
constexpr int kLastEntry = 254;

struct Picture {
    std::vector<uint8_t> p = std::vector<uint8_t>(static_cast<size_t>(kW) * kH, 0);
    void Set(int x, int y, int v) {
        // Pixels outside the picture are dropped, so the shapes need no clipping of their own. The
        // clamp keeps a sum above 254 from wrapping round to a dark value in the byte.
        if (x >= 0 && x < kW && y >= 0 && y < kH)
            p[static_cast<size_t>(y) * kW + x] = static_cast<uint8_t>(std::clamp(v, 0, kLastEntry));
    }
    int Get(int x, int y) const { return p[static_cast<size_t>(y) * kW + x]; }
};

// The sky's entry at a height: deep blue above, gold at the horizon, with a
// glow round the sun; dithered so the bands do not show.
int SkyEntry(int x, int y) {
    // t reaches 1 at row 250 and stays there, so rows below the horizon hold plain gold until the
    // hills cover them.
    const float t = std::clamp(static_cast<float>(y) / kHorizon, 0.0f, 1.0f);
    // Stretching dy by 1.6 flattens the glow: it reaches 260 pixels sideways but only about 162 up
    // or down.
    const float dx = static_cast<float>(x - kSunX), dy = static_cast<float>(y - kSunY) * 1.6f;
    const float glow = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / 260.0f);
    const float cloud = FractalNoise(x / 90.0f, y / 14.0f, 7) - 0.5f;
    // At the sun's centre t is 0.856 and glow 1, giving 12 + 161 + 60 = 233 before cloud and
    // dither. On the top row t and glow are both 0, leaving 12; the factor t also fades the clouds
    // out there.
    const float value = 12.0f + 200.0f * std::pow(t, 1.4f) + 60.0f * glow * glow + 30.0f * cloud * t;
    return static_cast<int>(value + 6.0f * OrderedDither(x, y));
}

// The top row of a range of hills at a column.
int RidgeTop(int x, int base, float height, float scale, int seed) {
    return base - static_cast<int>(height * FractalNoise(x / scale, 0.5f, seed));
}

void DrawRange(Picture& pic, int base, float height, float scale, int seed, int entry, int bottom) {
    for (int x = 0; x < kW; ++x) {
        const int top = RidgeTop(x, base, height, scale, seed);
        for (int y = std::max(0, top); y < bottom; ++y) {
            // The lit rim along the ridge, towards the sun.
            const int rim = y - top < 2 && x > kSunX - 200 && x < kSunX + 200 ? 18 : 0;
            pic.Set(x, y, entry + rim + static_cast<int>(4.0f * OrderedDither(x, y)));
        }
    }
}

// A wall along the nearest range with its merlons, towers and banners.
void DrawWall(Picture& pic, int base, float height, float scale, int seed) {
    constexpr int kWall = 3, kBanner = 132, kPole = 1;
    for (int x = 0; x < kW; ++x) {
        // The wall starts 10 rows above the ridge and is 12 deep, so it sinks two rows into the
        // hill and leaves no gap of sky.
        const int top = RidgeTop(x, base, height, scale, seed) - 10;
        const int merlon = (x / 4) % 2 == 0 ? 3 : 0;
        for (int y = top - merlon; y < top + 12; ++y) pic.Set(x, y, kWall);
    }
    // A tower stands on the ridge height of its centre column. It ends 6 rows above that ridge,
    // where the wall already begins at 10, so the two join.
    for (int tower = 40; tower < kW; tower += 120) {
        const int top = RidgeTop(tower, base, height, scale, seed) - 30;
        for (int y = top; y < top + 24; ++y)
            for (int x = tower - 9; x <= tower + 9; ++x) pic.Set(x, y, kWall);
        for (int x = tower - 11; x <= tower + 11; x += 4)
            for (int y = top - 4; y < top; ++y) pic.Set(x, y, kWall), pic.Set(x + 1, y, kWall);
        // The banner of the realm that holds the land.
        for (int y = top - 26; y < top - 4; ++y) pic.Set(tower, y, kPole);
        // The cloth narrows by a column every three rows, from 15 to 12, and each sixth column
        // hangs one row lower to suggest a fold.
        for (int y = 0; y < 10; ++y)
            for (int x = 1; x < 16 - y / 3; ++x) pic.Set(tower + x, top - 26 + y + (x % 6 == 0 ? 1 : 0), kBanner);
    }
}

// The river below: the sky mirrored, darker and broken by ripples.
void DrawRiver(Picture& pic) {
    for (int y = kHorizon + 90; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const float bank = 8.0f * FractalNoise(x / 60.0f, 3.5f, 11);
            if (y < kHorizon + 90 + static_cast<int>(bank)) continue;
            // Row 399 mirrors sky row 211, while rows 340..361 all clamp to 249. The colour comes
            // from SkyEntry and not from the picture, so the hills and the sun's disc cast no
            // reflection.
            const int mirrored = std::clamp(2 * kHorizon - y + 110, 0, kHorizon - 1);
            const int ripple = static_cast<int>(10.0f * std::sin(x / 7.0f + y * 0.9f));
            pic.Set(x, y, SkyEntry(x + ripple, mirrored) * 3 / 4);
        }
    }
}

}  // namespace

bool BuildUnificationPicture(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (!input.sources.empty()) {
        error = "the unification picture takes no sources";
        return false;
    }
    Picture pic;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) pic.Set(x, y, SkyEntry(x, y));
    for (int y = kSunY - kSunR; y <= kSunY + kSunR; ++y)
        for (int x = kSunX - kSunR; x <= kSunX + kSunR; ++x)
            if ((x - kSunX) * (x - kSunX) + (y - kSunY) * (y - kSunY) <= kSunR * kSunR) pic.Set(x, y, kLastEntry);
    DrawRange(pic, kHorizon, 70.0f, 120.0f, 3, 100, kH);
    DrawRange(pic, kHorizon + 40, 60.0f, 80.0f, 5, 48, kH);
    DrawRange(pic, kHorizon + 95, 50.0f, 150.0f, 9, 6, kH);
    // The base, height, scale and seed must equal those of the nearest range above, or the wall
    // would follow a different ridge.
    DrawWall(pic, kHorizon + 95, 50.0f, 150.0f, 9);
    DrawRiver(pic);
    // Nothing may be drawn after this: the bytes are now palette entries, no longer places on the
    // ramp.
    for (uint8_t& v : pic.p) v = static_cast<uint8_t>(UnificationEntry(static_cast<float>(v) / kLastEntry));
    file = pic.p;
    if (file.size() != static_cast<size_t>(UnificationPictureBytes)) {
        error = "the unification picture came out at the wrong size";
        return false;
    }
    // The preview in the game's own colours.
    const std::array<uint8_t, kUnificationColours * 3> colours = UnificationPalette();
    std::vector<host::Rgb> palette(256, host::Rgb{0, 0, 0});
    for (int i = 0; i < kUnificationColours; ++i)
        palette[static_cast<size_t>(i)] = host::Rgb{colours[static_cast<size_t>(3 * i + 1)],
                                                    colours[static_cast<size_t>(3 * i + 2)],
                                                    colours[static_cast<size_t>(3 * i)]};
    return WritePreview(input.previewFolder, "pre_end.png", kW, kH, pic.p, palette, error);
}

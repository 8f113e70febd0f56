// HENV: the battle's environment pictures, all of four planes: the weather
// and wind icons, the 640 x 48 status bar with a black box under every field
// the battle writes into it, the two fillers beside the bar on the 800-wide
// screen, the reinforcement icons of both camps in three sizes and the four
// direction buttons, normal and pressed.
#include <cmath>
#include <utility>
#include <string>

#include "tools/battle_builders.h"
#include "tools/battle_palette.h"
#include "tools/battle_pictures.h"
#include "tools/glyph_text.h"

namespace {

using namespace BattleColour;

constexpr int kWindAt = 2048, kBarAt = 6656, kLeftFillerAt = 22016, kRightFillerAt = 23936;
constexpr int kDefenderIconsAt = 25856, kAttackerIconsAt = 26240, kButtonsAt = 26624;

struct Box {
    int x, y, w, h;
};
// The fields the battle writes in the bar (text of 8 pixels a byte, 16 high),
// the two rows of reinforcement icons (cleared from the strip saved at
// (472, 6)) and the weather icon's place.
constexpr Box kFields[] = {
    {8, 6, 24, 16},   {48, 6, 16, 16},  {88, 6, 32, 16},   {128, 6, 64, 16},  {128, 26, 64, 16}, {416, 6, 40, 16},
    {416, 26, 40, 16}, {320, 6, 48, 16}, {320, 26, 48, 16}, {256, 6, 16, 16},  {256, 26, 16, 16}, {80, 26, 16, 16},
    {472, 6, 80, 16}, {472, 26, 80, 16},
};
constexpr Box kWeatherIcon = {564, 8, 32, 32}, kWindIcon = {600, 8, 32, 32};

void Fill(Picture& p, Box b, uint8_t c) {
    for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x) p.Set(x, y, c);
}

// A panel of dark lacquer with a light rim and a lattice along its edges.
void Panel(Picture& p) {
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            uint8_t c = kInk;
            if (x == 0 || y == 0 || x == p.width - 1 || y == p.height - 1) c = kMist;
            else if (x == 1 || y == 1 || x == p.width - 2 || y == p.height - 2) c = kOrange;
            else if ((y == 3 || y == p.height - 4) && x % 4 < 2) c = kOrange;
            p.Set(x, y, c);
        }
}

void Label(Picture& p, const char* utf8, int x, int y) {
    std::string sjis;
    ToSjis(utf8, sjis);
    DrawGlyphText(p, sjis, x, y, kSkin);
}

Picture StatusBar() {
    Picture bar(640, 48);
    Panel(bar);
    for (const Box& f : kFields) Fill(bar, {f.x - 1, f.y - 1, f.w + 2, f.h + 2}, kClear);
    const struct {
        const char* text;
        int x, y;
    } labels[] = {{"年", 32, 6},  {"月", 64, 6},   {"残り", 46, 26}, {"日", 97, 26},  {"攻撃", 196, 6}, {"守備", 196, 26},
                  {"隊", 273, 6}, {"隊", 273, 26}, {"兵", 302, 6},  {"兵", 302, 26}, {"糧", 398, 6},  {"糧", 398, 26}};
    for (const auto& l : labels) Label(bar, l.text, l.x, l.y);
    // The wells of the two icons: a frame round the weather, a compass under the wind.
    Fill(bar, {kWeatherIcon.x - 2, kWeatherIcon.y - 2, kWeatherIcon.w + 4, kWeatherIcon.h + 4}, kMist);
    Fill(bar, {kWindIcon.x, kWindIcon.y, kWindIcon.w, kWindIcon.h}, kInk);
    for (int a = 0; a < 360; a += 3) {
        const double r = a % 45 == 0 ? 13.0 : 15.0;
        bar.Set(kWindIcon.x + 16 + static_cast<int>(std::lround(r * std::sin(a * M_PI / 180))),
                kWindIcon.y + 16 - static_cast<int>(std::lround(r * std::cos(a * M_PI / 180))), a % 45 == 0 ? kWhite : kSage);
    }
    return bar;
}

// The wide screen's fillers: the bar's lacquer with a knot of lattice.
Picture Filler(bool right) {
    Picture p(80, 48);
    Panel(p);
    for (int y = 8; y < 40; ++y)
        for (int x = 12; x < 68; ++x) {
            const int u = (x - 12) % 14, v = (y - 8) % 16;
            if (u == 0 || v == 0 || u == v || (right ? 13 - u : u) == 15 - v) p.Set(x, y, kOrange);
        }
    return p;
}

Picture WeatherIcon(int w) {
    Picture p(32, 32, w == 0 ? kWater : w == 3 ? kClear : kInk);
    auto blob = [&](int cx, int cy, int r, uint8_t c) {
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x)
                if (x * x + y * y <= r * r) p.Set(cx + x, cy + y, c);
    };
    if (w == 0) {
        for (int a = 0; a < 360; a += 30)
            for (int r = 9; r < 14; ++r)
                p.Set(16 + static_cast<int>(std::lround(r * std::cos(a * M_PI / 180))), 16 + static_cast<int>(std::lround(r * std::sin(a * M_PI / 180))), kSkin);
        blob(16, 16, 7, kOrange);
        blob(14, 14, 3, kSkin);
        return p;
    }
    const uint8_t cloud = w == 3 ? kInk : kMist, edge = w == 3 ? kMist : kWhite;
    constexpr int kPuffs[3][3] = {{10, 14, 6}, {18, 11, 7}, {24, 15, 5}};
    for (const auto& puff : kPuffs) blob(puff[0], puff[1], puff[2] + 1, edge);
    for (const auto& puff : kPuffs) blob(puff[0], puff[1], puff[2], cloud);
    if (w >= 2) {
        const int step = w == 2 ? 6 : 3;
        for (int x = 3; x < 30; x += step)
            for (int k = 0; k < (w == 2 ? 4 : 7); ++k) p.Set(x - k / 2, 22 + k, w == 2 ? kWater : kWhite);
    }
    return p;
}

// Calm: a ring; else an arrow blowing from the wind's quarter across the compass.
Picture WindIcon(int d) {
    Picture p(32, 32, kClear);
    if (d == 0) {
        for (int a = 0; a < 360; a += 10)
            p.Set(16 + static_cast<int>(std::lround(6 * std::cos(a * M_PI / 180))), 16 + static_cast<int>(std::lround(6 * std::sin(a * M_PI / 180))), kWhite);
        p.Set(16, 16, kWhite);
        return p;
    }
    // From the south the wind blows toward the north: the arrow points up, and each step turns it 45 degrees clockwise.
    const double a = (d - 1) * M_PI / 4;
    const double fx = std::sin(a), fy = -std::cos(a), sx = -fy, sy = fx;
    for (int t = -10; t <= 10; ++t)
        for (int w = -1; w <= 1; ++w) p.Set(16 + static_cast<int>(std::lround(fx * t + sx * w * 0.6)), 16 + static_cast<int>(std::lround(fy * t + sy * w * 0.6)), w == 0 ? kWhite : kMist);
    for (int k = 0; k <= 6; ++k)
        for (int w = -k; w <= k; ++w)
            p.Set(16 + static_cast<int>(std::lround(fx * (12 - k) + sx * w * 0.8)), 16 + static_cast<int>(std::lround(fy * (12 - k) + sy * w * 0.8)), kWhite);
    return p;
}

// One banner for a small force on its way, two for a middling one, three for a large one.
Picture ReinforcementIcon(bool attackers, int size) {
    Picture p(16, 16, kClear);
    const uint8_t cloth = attackers ? kRed : kWater;
    for (int i = 0; i <= size; ++i) {
        const int x = 2 + i * 5;
        for (int y = 2 + i; y < 15; ++y) p.Set(x, y, kSkin);
        for (int y = 0; y < 5; ++y)
            for (int k = 1; k < 5; ++k) p.Set(x + k, 2 + i + y, y == 4 ? kInk : cloth);
    }
    return p;
}

Picture DirectionButton(int d, bool pressed) {
    Picture p(32, 32, pressed ? kSage : kMist);
    for (int k = 0; k < 32; ++k) {
        const uint8_t lit = pressed ? kInk : kWhite, shade = pressed ? kWhite : kInk;
        p.Set(k, 0, lit), p.Set(0, k, lit), p.Set(k, 1, lit), p.Set(1, k, lit);
        p.Set(k, 31, shade), p.Set(31, k, shade), p.Set(k, 30, shade), p.Set(30, k, shade);
    }
    const int shift = pressed ? 1 : 0;
    for (int row = 0; row < 9; ++row)
        for (int w = -row; w <= row; ++w) {
            // The arrow pointing up, turned to the button's direction.
            const int ax = w, ay = row - 7;
            int x = ax, y = ay;
            if (d == 1) x = -ay, y = ax;
            if (d == 2) x = -ax, y = -ay;
            if (d == 3) x = ay, y = -ax;
            p.Set(16 + x + shift, 16 + y + shift, kInk);
        }
    for (int t = 0; t < 8; ++t)
        for (int w = -2; w <= 2; ++w) {
            const int ax = w, ay = 1 + t;
            int x = ax, y = ay;
            if (d == 1) x = -ay, y = ax;
            if (d == 2) x = -ax, y = -ay;
            if (d == 3) x = ay, y = -ax;
            p.Set(16 + x + shift, 16 + y + shift, kInk);
        }
    return p;
}

}  // namespace

bool BuildHEnv(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (!input.sources.empty()) {
        error = "the environment pictures take no sources";
        return false;
    }
    if (!OpenToolGlyphs()) {
        error = "the glyph font cannot be opened for the status bar's labels";
        return false;
    }
    std::vector<Picture> pictures;
    std::vector<int> offsets;
    auto add = [&](Picture p, int at) {
        pictures.push_back(std::move(p));
        offsets.push_back(at);
    };
    for (int w = 0; w < 4; ++w) add(WeatherIcon(w), 512 * w);
    for (int d = 0; d < 9; ++d) add(WindIcon(d), kWindAt + 512 * d);
    add(StatusBar(), kBarAt);
    add(Filler(false), kLeftFillerAt);
    add(Filler(true), kRightFillerAt);
    for (int k = 0; k < 3; ++k) add(ReinforcementIcon(false, k), kDefenderIconsAt + 128 * k);
    for (int k = 0; k < 3; ++k) add(ReinforcementIcon(true, k), kAttackerIconsAt + 128 * k);
    for (int d = 0; d < 4; ++d) {
        add(DirectionButton(d, false), kButtonsAt + 1024 * d);
        add(DirectionButton(d, true), kButtonsAt + 1024 * d + 512);
    }
    // The bar must leave every field on black and clear both reinforcement rows from one strip.
    const Picture& bar = pictures[13];
    for (const Box& f : kFields)
        for (int y = f.y; y < f.y + f.h; ++y)
            for (int x = f.x; x < f.x + f.w; ++x)
                if (bar.At(x, y) != kClear) {
                    error = "the status bar paints (" + std::to_string(x) + ", " + std::to_string(y) + ") inside a field";
                    return false;
                }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 80; ++x)
            if (bar.At(472 + x, 6 + y) != bar.At(472 + x, 26 + y)) {
                error = "the status bar's strip at (472, 6) does not clear the row at (472, 26)";
                return false;
            }
    file.clear();
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (file.size() != static_cast<size_t>(offsets[i])) {
            error = "picture " + std::to_string(i) + " would lie at " + std::to_string(file.size()) + ", not " + std::to_string(offsets[i]);
            return false;
        }
        AppendPlanarPicture(file, pictures[i]);
    }
    if (file.size() != static_cast<size_t>(kHEnvBytes)) {
        error = "the environment pictures take " + std::to_string(file.size()) + " bytes, not " + std::to_string(kHEnvBytes);
        return false;
    }
    std::vector<const Picture*> sheet;
    for (const Picture& p : pictures) sheet.push_back(&p);
    if (!WriteBattlePreview(input.previewFolder / "henv.png", sheet, 640, 2)) {
        error = "the environment pictures' preview cannot be written";
        return false;
    }
    return true;
}

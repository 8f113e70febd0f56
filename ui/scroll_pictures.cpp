#include "ui/scroll_pictures.h"

#include <array>
#include <cstddef>

namespace {

constexpr int kSide = 16;
constexpr int kBytes = kSide * kSide / 2;

// A brushed ink arrow pointing up on a paper key: '0' ink, 'f' paper light,
// '8' shadow, 'e' paper face, '7' the arrow's wash. Hexadecimal colours.
constexpr const char* kUpArrow[kSide] = {
    "0000000000000000",
    "0ffffffffffffff0",
    "0feeeeeeeeeeee80",
    "0feeeeeeeeeeee80",
    "0feeeee00eeeee80",
    "0feeee0770eeee80",
    "0feee077770eee80",
    "0fee07777770ee80",
    "0fe0777777770e80",
    "0fe0000770000e80",
    "0feeee0770eeee80",
    "0feeee0770eeee80",
    "0feeee0000eeee80",
    "0feeeeeeeeeeee80",
    "0f88888888888880",
    "0000000000000000",
};

// A grip of three brushed ridges in the corner, light above dark.
constexpr const char* kGrip[kSide] = {
    "5555555555555555",
    "5555555555555555",
    "55555555555555f5",
    "5555555555555f85",
    "555555555555f855",
    "55555555555f8555",
    "5555555555f855f5",
    "555555555f855f85",
    "55555555f855f855",
    "5555555f855f8555",
    "555555f855f855f5",
    "55555f855f855f85",
    "5555f855f855f855",
    "555f855f855f8555",
    "55f855f855f85555",
    "5555555555555555",
};

int Hex(char c) { return c >= 'a' ? c - 'a' + 10 : c - '0'; }

using Pixels = std::array<std::array<int, kSide>, kSide>;
using Picture = std::array<uint8_t, kBytes>;

Pixels Read(const char* const rows[kSide]) {
    Pixels p{};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            p[y][x] = Hex(rows[y][x]);
    return p;
}

Picture ToPlanes(const Pixels& p) {
    Picture out{};
    for (int y = 0; y < kSide; ++y)
        for (int g = 0; g < 2; ++g)
            for (int k = 0; k < 4; ++k) {
                int bits = 0;
                for (int i = 0; i < 8; ++i)
                    if ((p[y][g * 8 + i] >> k) & 1)
                        bits |= 0x80 >> i;
                out[static_cast<size_t>((y * 2 + g) * 4 + k)] = static_cast<uint8_t>(bits);
            }
    return out;
}

// The arrow turned to a direction: the key's light stays on its top and
// left edges, only the ink and wash of the arrow turn.
Pixels Turned(const Pixels& up, ArrowDirection d) {
    Pixels out = up;
    for (int y = 2; y < kSide - 2; ++y)
        for (int x = 2; x < kSide - 2; ++x) {
            int sx = x, sy = y;
            switch (d) {
            case ArrowDown: sy = kSide - 1 - y; break;
            case ArrowLeft: sx = y, sy = x; break;
            case ArrowRight: sx = y, sy = kSide - 1 - x; break;
            default: break;
            }
            out[y][x] = up[sy][sx] == 0 || up[sy][sx] == 7 ? up[sy][sx] : 14;
        }
    return out;
}

// Pressed: the key sinks (dark above and left, no shadow) and the arrow
// moves a pixel down and right.
Pixels Pressed(const Pixels& normal) {
    Pixels out = normal;
    for (int y = 2; y < kSide - 1; ++y)
        for (int x = 2; x < kSide - 1; ++x) {
            const int from = normal[y - 1][x - 1];
            const bool ink = y - 1 < kSide - 2 && x - 1 < kSide - 2 && (from == 0 || from == 7);
            out[y][x] = ink ? from : 14;
        }
    for (int i = 1; i < kSide - 1; ++i) {
        out[1][i] = 8;
        out[i][1] = 8;
    }
    return out;
}

struct Sheet {
    Picture normal[4];
    Picture pressed[4];
    Picture grip;
};

const Sheet& Pictures() {
    static const Sheet sheet = [] {
        Sheet s{};
        const Pixels up = Read(kUpArrow);
        for (int d = 0; d < 4; ++d) {
            const Pixels normal = Turned(up, static_cast<ArrowDirection>(d));
            s.normal[d] = ToPlanes(normal);
            s.pressed[d] = ToPlanes(Pressed(normal));
        }
        s.grip = ToPlanes(Read(kGrip));
        return s;
    }();
    return sheet;
}

}  // namespace

ScrollArrowPictures StandardArrowPictures(ArrowDirection direction) {
    const int d = static_cast<int>(direction) & 3;
    return ScrollArrowPictures{Pictures().normal[d].data(), Pictures().pressed[d].data()};
}

const uint8_t* SizeGripPicture() { return Pictures().grip.data(); }

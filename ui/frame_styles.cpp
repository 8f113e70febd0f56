#include "ui/frame_styles.h"

namespace {

// A frame style is drawn from a band of four colours, read left to right
// across a vertical edge and top to bottom across a horizontal one, so the
// light falls from the upper left: the band's last colour is a dark line
// inside the top and left edges and outside the bottom and right ones. The
// corners mitre the bands, and the outermost top-left pixel takes the
// highlight. Colours are hexadecimal digits.
struct StyleBand {
    const char* band;
    char highlight;
};
constexpr StyleBand StyleBands[kFrameStyleCount] = {
    {"cdc8", 'f'},  // 0  celadon and slate, the common dialog frame
    {"aea8", 'f'},  // 1  vermilion lacquer with a peach line
    {"3f38", 'f'},  // 2  gilt with a paper line, for the court
    {"2b28", 'e'},  // 3  wood
    {"9d98", 'f'},  // 4  indigo and slate
    {"6f68", 'f'},  // 5  grey stone
    {"4748", 'e'},  // 6  bronze
    {"8a80", 'e'},  // 7  black lacquer with a red line
    {"b3b2", 'e'},  // 8  pale wood with an ochre line
    {"5d58", 'f'},  // 9  night blue
    {"1c18", 'f'},  // 10 pine and olive
    {"7e72", 'f'},  // 11 hemp with a peach line
    {"dfd6", 'f'},  // 12 pale slate and paper
    {"0f08", 'f'},  // 13 ink with a paper line
};

constexpr int Hex(char c) { return c >= 'a' ? c - 'a' + 10 : c >= 'A' ? c - 'A' + 10 : c == '.' ? 0 : c - '0'; }

// Four rows of 8 pixels (colours 0-15) as a plane block.
struct PixelBlock {
    int pixels[8][8] = {};  // [row][column]; 4 or 8 rows used
};

constexpr void ToPlanes(const PixelBlock& block, int rows, uint8_t* out) {
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < 4; ++k) {
            int bits = 0;
            for (int col = 0; col < 8; ++col)
                if ((block.pixels[r][col] >> k) & 1)
                    bits |= 0x80 >> col;
            out[r * 4 + k] = static_cast<uint8_t>(bits);
        }
}

constexpr int Max(int a, int b) { return a > b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }

constexpr void MakeStyle(const StyleBand& s, uint8_t* out) {
    int band[4] = {};
    for (int i = 0; i < 4; ++i)
        band[i] = Hex(s.band[i]);
    PixelBlock side, top, topCorners, bottomCorners;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            side.pixels[r][c] = side.pixels[r][c + 4] = band[c];
            top.pixels[r][c] = top.pixels[r][c + 4] = band[r];
            // Left halves: the top-left and bottom-left corners.
            topCorners.pixels[r][c] = band[Min(c, r)];
            bottomCorners.pixels[r][c] = c + r <= 3 ? band[c] : band[r];
            // Right halves: the top-right and bottom-right corners.
            topCorners.pixels[r][c + 4] = c + r <= 3 ? band[r] : band[c];
            bottomCorners.pixels[r][c + 4] = band[Max(c, r)];
        }
    topCorners.pixels[0][0] = Hex(s.highlight);
    ToPlanes(side, 4, out + FrameSide * 16);
    ToPlanes(top, 4, out + FrameTop * 16);
    ToPlanes(top, 4, out + FrameBottom * 16);
    ToPlanes(topCorners, 4, out + FrameTopCorners * 16);
    ToPlanes(bottomCorners, 4, out + FrameBottomCorners * 16);
}

constexpr FrameStyles MakeStyles() {
    FrameStyles t{};
    for (int s = 0; s < kFrameStyleCount; ++s)
        MakeStyle(StyleBands[s], t.styles[s]);
    return t;
}

// The face frame as pixel art, one hexadecimal colour a pixel ('.' is 0,
// transparent in the corners): a dark frame with a bead of gold and paper
// running round it, turning at the corners.
constexpr const char* FaceStrip[4] = {"88888888", "3f3f3f3f", "88888888", "88888888"};
constexpr const char* FaceSide[4] = {"83888388", "8f888f88", "83888388", "8f888f88"};
constexpr const char* FaceCorners[4][8] = {
    {"..888888", ".f3f3f3f", "83888888", "8f888888", "8388....", "8f88....", "8388....", "8f88...."},
    {"888888..", "3f3f3f8.", "88888388", "88888f88", "....8388", "....8f88", "....8388", "....8f88"},
    {"8388....", "8f88....", "8388....", "8f88....", "83888888", "8f3f3f3f", ".8888888", "..888888"},
    {"....8388", "....8f88", "....8388", "....8f88", "88888388", "3f3f3f88", "8888888.", "888888.."},
};

constexpr PixelBlock FromArt(const char* const* rows, int count) {
    PixelBlock b;
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < 8; ++c)
            b.pixels[r][c] = Hex(rows[r][c]);
    return b;
}

constexpr FaceFrameTiles MakeFaceFrame() {
    FaceFrameTiles f{};
    ToPlanes(FromArt(FaceStrip, 4), 4, f.top);
    ToPlanes(FromArt(FaceStrip, 4), 4, f.bottom);
    ToPlanes(FromArt(FaceSide, 4), 4, f.side);
    for (int i = 0; i < 4; ++i)
        ToPlanes(FromArt(FaceCorners[i], 8), 8, f.corners[i]);
    return f;
}

}  // namespace

const FrameStyles FrameStyleTable = MakeStyles();
const FaceFrameTiles FaceFrame = MakeFaceFrame();

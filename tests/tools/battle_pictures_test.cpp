// The battle's picture files as the battle reads them: at their sizes, the
// unit pictures' side-colour masks covering exactly the pixels painted in
// the side's colour (checked with the game's own mask fill, so that a unit
// of another side shows no stray pixel of side 1's colour), the side flags
// at their tiles, the status bar black under every field, and something
// drawn at every offset the battle reads a picture from.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "media/planar_tile.h"
#include "tools/battle_builders.h"
#include "tools/data_file_output.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A missing file is reported but does not end the test, which is why callers assert the size
// before they index into the bytes.
Bytes Built(const char* name) {
    Bytes bytes;
    EXPECT_TRUE(ReadSourceFile(std::filesystem::path(OSK_DATA_DIR) / name, bytes)) << name;
    return bytes;
}

// A tile's pixel: four planes of 16 rows of two bytes.
int TilePixel(const uint8_t* tile, int x, int y) {
    // Plane p supplies bit p of the colour, and the leftmost pixel is a byte's highest bit. For x
    // 10, y 3 and plane 2 the byte is 64 + 6 + 1 = 71 and the bit 0x20.
    int c = 0;
    for (int plane = 0; plane < 4; ++plane)
        if (tile[plane * 32 + y * 2 + x / 8] & (0x80 >> (x & 7))) c |= 1 << plane;
    return c;
}

// A pixel of a four-plane picture of 8-pixel groups.
int PicturePixel(const uint8_t* picture, int width, int x, int y) {
    // Here the four plane bytes of a group lie side by side, unlike in a tile. At width 640, pixel
    // (10, 1) is in group 81, bytes 324 to 327. The width must be a multiple of 8.
    const uint8_t* group = picture + (y * (width / 8) + x / 8) * 4;
    int c = 0;
    for (int plane = 0; plane < 4; ++plane)
        if (group[plane] & (0x80 >> (x & 7))) c |= 1 << plane;
    return c;
}

// Tests raw bytes, which works for either layout because colour 0 has no bit set in any plane. The
// range is not checked against the file's size.
bool AnyPixel(const Bytes& file, int at, int bytes) {
    for (int i = 0; i < bytes; ++i)
        if (file[static_cast<size_t>(at + i)] != 0) return true;
    return false;
}

TEST(BattlePictures, EveryFileHasItsSize) {
    EXPECT_EQ(Built("HUNIT.Q7").size(), static_cast<size_t>(kHUnitBytes));
    EXPECT_EQ(Built("HENV.Q7").size(), static_cast<size_t>(kHEnvBytes));
    EXPECT_EQ(Built("HANIME.Q7").size(), static_cast<size_t>(kHAnimeBytes));
}

TEST(BattlePictures, TheSideMasksCoverExactlyTheSideColouredPixels) {
    const Bytes units = Built("HUNIT.Q7");
    ASSERT_EQ(units.size(), static_cast<size_t>(kHUnitBytes));
    for (int picture = 0; picture < 49; ++picture) {
        int masked = 0;
        for (int q = 0; q < 4; ++q) {
            // A quarter takes 160 bytes, 128 of tile and 32 of mask, so a picture takes 640. The
            // 49 pictures end at byte 31360, where tile 245, the first flag, begins.
            const uint8_t* quarter = units.data() + 640 * picture + 160 * q;
            PlanarTile tile;
            // The fill works on a copy, so the quarter keeps its painted colours for the
            // comparison below.
            std::memcpy(&tile, quarter, sizeof tile);
            FillTile16Mask(tile, quarter + 128, 13);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const bool inMask = quarter[128 + y * 2 + x / 8] & (0x80 >> (x & 7));
                    masked += inMask;
                    // The equality works both ways: a pixel of colour 9 outside the mask fails,
                    // and so does a masked pixel of another colour.
                    EXPECT_EQ(TilePixel(quarter, x, y) == 9, inMask) << "picture " << picture << " quarter " << q << " (" << x << ", " << y << ")";
                    EXPECT_NE(TilePixel(reinterpret_cast<const uint8_t*>(&tile), x, y), 9);
                }
        }
        // Without a minimum, a picture with no side colour and an empty mask would pass.
        EXPECT_GT(masked, 20) << "picture " << picture;
    }
    // The flags of sides 1..4 in both phases: tiles 245..252, each in its side's colour.
    const int sideColour[5] = {0, 9, 13, 10, 11};
    for (int side = 1; side <= 4; ++side)
        for (int phase = 0; phase < 2; ++phase) {
            // Each side has two tiles in a row: side 1 uses 245 and 246, side 4 uses 251 and 252.
            const uint8_t* flag = units.data() + 128 * (243 + 2 * side + phase);
            int coloured = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) coloured += TilePixel(flag, x, y) == sideColour[side];
            EXPECT_GE(coloured, 15) << "side " << side << " phase " << phase;
        }
}

TEST(BattlePictures, TheStatusBarIsBlackUnderItsFieldsAndOneStripClearsBothRows) {
    const Bytes env = Built("HENV.Q7");
    ASSERT_EQ(env.size(), static_cast<size_t>(kHEnvBytes));
    // The bar follows 13 icons of 512 bytes, 4 for weather and 9 for wind. Its 640 by 48 pixels
    // take 15360 bytes and end at 22016, where the fillers start.
    const uint8_t* bar = env.data() + 6656;
    // Positions are in pixels and widths in characters of 8 by 16. The field {128, 6, 8} covers x
    // 128 to 191 and y 6 to 21.
    const struct {
        int x, y, chars;
    } fields[] = {{8, 6, 3},   {48, 6, 2},   {88, 6, 4},   {128, 6, 8},  {128, 26, 8}, {416, 6, 5}, {416, 26, 5},
                  {320, 6, 6}, {320, 26, 6}, {256, 6, 2},  {256, 26, 2}, {80, 26, 2}};
    for (const auto& f : fields)
        for (int y = f.y; y < f.y + 16; ++y)
            for (int x = f.x; x < f.x + 8 * f.chars; ++x) ASSERT_EQ(PicturePixel(bar, 640, x, y), 0) << "(" << x << ", " << y << ")";
    // The background at x 472 to 551 must be identical in both text rows, 20 pixels apart, or a
    // strip taken from one would leave marks in the other.
    for (int y = 0; y < 16; ++y)
        for (int x = 472; x < 552; ++x) ASSERT_EQ(PicturePixel(bar, 640, x, 6 + y), PicturePixel(bar, 640, x, 26 + y));
    int drawn = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 640; ++x) drawn += PicturePixel(bar, 640, x, y) != 0;
    // More than half the bar must be drawn, since an entirely black one would satisfy the checks
    // above.
    EXPECT_GT(drawn, 640 * 48 / 2);
}

TEST(BattlePictures, EveryPlaceTheBattleReadsAPictureFromHoldsOne) {
    const Bytes env = Built("HENV.Q7"), anime = Built("HANIME.Q7");
    ASSERT_EQ(env.size(), static_cast<size_t>(kHEnvBytes));
    ASSERT_EQ(anime.size(), static_cast<size_t>(kHAnimeBytes));
    // Each row gives the first offset, the number of pictures, the distance between them and the
    // bytes to search. The 24 cell effect frames from 7168 end at 19456, where lightning begins.
    const struct {
        const Bytes& file;
        int at, count, step, bytes;
        const char* what;
    } places[] = {
        {env, 0, 4, 512, 512, "weather icons"},          {env, 2048, 9, 512, 512, "wind icons"},
        {env, 22016, 2, 1920, 1920, "fillers"},          {env, 25856, 3, 128, 128, "defenders' reinforcements"},
        {env, 26240, 3, 128, 128, "attackers' reinforcements"}, {env, 26624, 8, 512, 512, "direction buttons"},
        {anime, 1024, 4, 512, 512, "depot, confusion, target and fire marks"},
        {anime, 3072, 5, 512, 512, "sparks"},            {anime, 5632, 3, 512, 512, "bursts"},
        {anime, 7168, 24, 512, 512, "cell effect frames"}, {anime, 19456, 3, 2560, 2560, "lightning"},
        {anime, 27136, 7, 2048, 2048, "fire"},           {anime, 41472, 3, 2048, 2048, "weather change"},
        {anime, 47616, 3, 2048, 2048, "rain prayer"},    {anime, 53760, 3, 2048, 2048, "confusion"},
        {anime, 59904, 2, 2048, 2048, "divination"},     {anime, 64000, 2, 2048, 2048, "encouragement"},
        {anime, 68096, 4, 2048, 2048, "fire arrows"},    {anime, 76288, 6, 3200, 3200, "illusion"},
        {anime, 95488, 9, 3200, 3200, "sorcery"},
    };
    for (const auto& p : places)
        for (int i = 0; i < p.count; ++i) EXPECT_TRUE(AnyPixel(p.file, p.at + p.step * i, p.bytes)) << p.what << " " << i;
    // Eight tiles of 128 bytes fill the first 1024 bytes, which must stay blank.
    EXPECT_FALSE(AnyPixel(anime, 0, 1024)) << "tiles 0..7 are not used";
}

}  // namespace

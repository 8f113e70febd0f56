// The off-screen layer: the cells a picture marks, the frames of an
// animation as the player sees them (committed PNGs in data/), the pacing of
// its refreshes on the virtual clock, and texts painted into pictures.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "canvas_fixture.h"
#include "media/planar_image.h"
#include "ui/offscreen_layer.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A w x h 4-plane picture whose pixel (x, y) has the colour the function gives.
Bytes Planar(int w, int h, const std::function<int(int, int)>& colour) {
    Bytes picture(static_cast<size_t>(PlanarImageRowBytes(w)) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = colour(x, y);
            for (int k = 0; k < kPlanes; ++k)
                if (c & (1 << k))
                    picture[static_cast<size_t>(y * PlanarImageRowBytes(w) + x / 8 * kPlanes + k)] |=
                        static_cast<uint8_t>(0x80 >> (x % 8));
        }
    return picture;
}

// A diamond of colour 14 with a rim of colour 12; outside it colour 0, which a
// transparent put leaves alone.
Bytes Sprite() {
    return Planar(16, 16, [](int x, int y) {
        const int d = std::abs(x - 8) + std::abs(y - 8);
        return d < 5 ? 14 : d < 8 ? 12 : 0;
    });
}

constexpr int LayerW = 120, LayerH = 64;
constexpr int PictureBytes = LayerW / 2 * LayerH;

class OffscreenLayerTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        ASSERT_EQ(pictures_.Allocate(2 * PictureBytes, 1), 1);
        // The background: a lattice of colours 2 and 10, one cell each.
        background_ = Planar(LayerW, LayerH, [](int x, int y) { return (x / 8 + y / 8) % 2 ? 2 : 10; });
        pictures_.Write(PictureBytes, background_.data(), PictureBytes);
        pictures_.Write(0, background_.data(), PictureBytes);
        layer_.Init();
    }
    void TearDown() override {
        layer_.Free();
        pictures_.Free();
        CanvasTest::TearDown();
    }
    void Create(bool markAll) { layer_.Create(60, 40, LayerW, LayerH, &pictures_, 0, &pictures_, PictureBytes, markAll); }
    int MarkedCells() const {
        int n = 0;
        for (uint8_t cell : layer_.dirtyMap) n += (cell & OffscreenLayer::DrawnNow) != 0;
        return n;
    }
    // Whether the screen under the layer shows its background only.
    bool ShowsBackground() {
        for (int y = 0; y < LayerH; ++y)
            for (int x = 0; x < LayerW; ++x)
                if (Shown(56 + x, 40 + y) != 16 + ((x / 8 + y / 8) % 2 ? 2 : 10)) return false;
        return true;
    }

    MemoryBlock pictures_;  // the layer image, then the background
    Bytes background_;
    OffscreenLayer layer_;
};

TEST_F(OffscreenLayerTest, APictureMarksTheCellsItTouchesClippedToTheLayer) {
    struct Case {
        int x, y, w, h;
        bool marked;
        int cells;
    };
    const Case cases[] = {
        {4, 4, 16, 16, true, 9},    // off the grid: one more cell each way
        {8, 8, 16, 16, true, 4},    // on the grid
        {-4, -4, 16, 16, true, 4},  // held at the top-left corner
        {-16, 0, 16, 16, false, 0}, // wholly to the left
        {120, 0, 8, 8, false, 0},   // beyond the right edge
        {116, 60, 8, 8, true, 4},   // a partial cell at the corner reaches the spare row and column
    };
    for (const Case& c : cases) {
        Create(false);
        EXPECT_EQ(layer_.MarkDirty(c.x, c.y, c.w, c.h), c.marked) << c.x << "," << c.y;
        EXPECT_EQ(MarkedCells(), c.cells) << c.x << "," << c.y;
    }
    EXPECT_EQ(layer_.originX, 56);
    EXPECT_EQ(layer_.width, 120);
    EXPECT_EQ(layer_.dirtyMap.size(), 16u * 9u);
}

TEST_F(OffscreenLayerTest, EachFrameBringsItsPicturesAndTakesAwayThoseOfTheFrameBefore) {
    Create(true);
    layer_.Refresh(true);
    EXPECT_TRUE(ShowsBackground());
    // The first frame: a picture and a text.
    const Bytes sprite = Sprite();
    layer_.PutImage(4, 4, 16, 16, true, sprite.data());
    layer_.SetColor(15);
    layer_.PrintfAt(28, 36, "%s%d", Sjis("天下").c_str(), 7);
    EXPECT_EQ(layer_.cursorX, 28 + 16 * 2 + 8);
    layer_.Refresh(true);
    ExpectFrameMatchesPng(std::string(OSK_TEST_DATA) + "/offscreen_layer_frame1.png");
    // The second: the picture moved; the text is not drawn again.
    layer_.PutImage(84, 20, 16, 16, true, sprite.data());
    layer_.Refresh(true);
    ExpectFrameMatchesPng(std::string(OSK_TEST_DATA) + "/offscreen_layer_frame2.png");
    // A refresh with nothing drawn takes the last pictures away too.
    layer_.Refresh(true);
    EXPECT_TRUE(ShowsBackground());
}

TEST_F(OffscreenLayerTest, ARefreshWaitsForItsIntervalUnlessToldNotTo) {
    Create(true);
    layer_.refreshInterval = 8;  // 8 / 4 + 1 = 3 ticks between refreshes
    layer_.Refresh(true);
    uint64_t start = host::Milliseconds();
    layer_.Refresh(false);
    uint64_t waited = host::Milliseconds() - start;
    EXPECT_GE(waited, 100u);
    EXPECT_LE(waited, 150u);
    EXPECT_FALSE(layer_.IsRefreshDue());
    start = host::Milliseconds();
    layer_.Refresh(true);
    EXPECT_LT(host::Milliseconds() - start, 5u);
    layer_.refreshInterval = 0;
    EXPECT_TRUE(layer_.IsRefreshDue());
}

TEST_F(OffscreenLayerTest, AGlyphIsPaintedIntoAPictureOnlyWhereItLies) {
    const std::string kan = Sjis("漢");
    TextConsoleState.foreground = 9;
    Bytes whole(PlanarImageRowBytes(32) * 16, 0), left(whole.size(), 0), gone(whole.size(), 0);
    PrintToLayerAt(whole.data(), 32, 16, 0, 0, kan.c_str());
    PrintToLayerAt(left.data(), 32, 16, -8, 0, kan.c_str());
    PrintToLayerAt(gone.data(), 32, 16, -16, 0, kan.c_str());
    EXPECT_EQ(gone, Bytes(whole.size(), 0));
    bool any = false;
    for (int row = 0; row < 16; ++row) {
        // Group 0 of the shifted glyph is group 1 of the whole one: its right half.
        for (int k = 0; k < kPlanes; ++k) {
            const size_t at = static_cast<size_t>(row * PlanarImageRowBytes(32));
            EXPECT_EQ(left[at + k], whole[at + kPlanes + k]) << "row " << row;
            EXPECT_EQ(left[at + kPlanes + k], 0) << "row " << row;
            // Colour 9: planes 0 and 3 only.
            EXPECT_EQ(whole[at + 1], 0);
            any = any || whole[at] != 0;
        }
    }
    EXPECT_TRUE(any);
    // With a format, at the console's cursor.
    Bytes number(whole.size(), 0);
    PrintfToLayerAt(number.data(), 32, 16, 0, 0, "%d", 42);
    EXPECT_EQ(TextConsoleState.cursorX, 16);
    EXPECT_NE(number, Bytes(whole.size(), 0));
}

TEST_F(OffscreenLayerTest, ARowIsFoundInItsBlockWithTheRowsLeftBeforeA64KBoundary) {
    Create(false);
    MemoryBlock big;
    ASSERT_EQ(big.Allocate(70000, 1), 1);
    int rows = 0;
    EXPECT_EQ(layer_.RowPointer(&big, 0, 1000, rows), big.pointer + 60000);
    EXPECT_EQ(rows, (65536 - 60000) / 60);
    EXPECT_EQ(layer_.RowPointer(&big, 40, 0, rows), big.pointer + 40);
    EXPECT_EQ(rows, (65536 - 40) / 60);
    EXPECT_EQ(layer_.RowPointer(&big, 0, 1200, rows), nullptr);
    EXPECT_EQ(layer_.RowPointer(&big, -1, 0, rows), nullptr);
    // A layer whose image does not fit its block draws nothing.
    layer_.Create(0, 0, LayerW, LayerH, &pictures_, PictureBytes + 1, &pictures_, PictureBytes, true);
    EXPECT_EQ(layer_.Image(), nullptr);
    layer_.Refresh(true);
    big.Free();
}

}  // namespace

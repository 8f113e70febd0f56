// The duel's picture files as the duel reads them: at their sizes, made
// again byte for byte, the two sets one fighter turned about, and the
// frames drawn as what the duel's scripts mean by them: the standing and
// fighting frames upright, the fallen ones lying on the ground, the bow
// frames with a bow; the arena with its road under the fighters' feet.
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/data_file_output.h"
#include "tests/tools/planar_probe.h"
#include "tools/data_kinds.h"
#include "tools/duel_builders.h"

namespace {

using Bytes = std::vector<uint8_t>;



struct Bounds {
    int left = 64, top = 56, right = -1, bottom = -1, ink = 0;
};

Bounds FrameBounds(const Bytes& set, int frame) {
    Bounds b;
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 64; ++x) {
            const int c = PlanarPixel(set.data() + frame * kDuelFrameBytes, 64, x, y);
            if (c == 0) continue;
            b.left = std::min(b.left, x), b.right = std::max(b.right, x);
            b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            b.ink += c == 8;
        }
    return b;
}

TEST(DuelPictures, TheSpriteSetsAreTheSameFighterTurnedAbout) {
    const Bytes right = BuildKind("duelsprites", "IKKI2.Q7"), left = BuildKind("duelsprites", "IKKI1.Q7");
    ASSERT_EQ(right.size(), 109536u);
    ASSERT_EQ(left.size(), 109536u);
    EXPECT_EQ(BuildKind("duelsprites", "IKKI2.Q7"), right);
    Bytes built;
    ASSERT_TRUE(ReadSourceFile(std::filesystem::path(OSK_DATA_DIR) / "IKKI2.Q7", built));
    EXPECT_EQ(built, right);
    for (int frame = 0; frame < 61; ++frame) {
        const Bounds r = FrameBounds(right, frame), l = FrameBounds(left, frame);
        EXPECT_EQ(l.left, 63 - r.right) << frame;
        EXPECT_EQ(l.top, r.top) << frame;
        // Every frame has its outline, which flashes in a special blow.
        EXPECT_GT(r.ink, 40) << frame;
    }
    // The projectiles fly towards the opponent: the arrow's head is on the
    // right in the right-facing set.
    EXPECT_NE(PlanarPixel(right.data() + kDuelArrowAt, 24, 22, 8), 0);
    EXPECT_NE(PlanarPixel(left.data() + kDuelArrowAt, 24, 1, 8), 0);
    EXPECT_NE(PlanarPixel(right.data() + kDuelDartAt, 8, 7, 4), 0);
}

TEST(DuelPictures, FramesStandOrLieAsTheScriptsMeanThem) {
    const Bytes set = BuildKind("duelsprites", "IKKI2.Q7");
    // Lying on the ground: the end of a fall, of a caught or shot fighter.
    for (int frame : {25, 26, 27, 28, 57}) {
        const Bounds b = FrameBounds(set, frame);
        EXPECT_GT(b.right - b.left, 2 * (b.bottom - b.top)) << frame;
        EXPECT_GE(b.bottom, 52) << frame;
    }
    // On their feet, standing on the frame's floor line: walking, the
    // stances, strikes, parries, hits, victory, turning, flight, talk.
    for (int frame : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 15, 16, 17, 19, 20, 29, 30, 31, 33, 35, 36, 47, 58, 59}) {
        const Bounds b = FrameBounds(set, frame);
        EXPECT_GT(b.bottom - b.top, 35) << frame;
        EXPECT_GE(b.bottom, 53) << frame;
    }
    // The leap of the special strike leaves the ground; the victory raises
    // the halberd high.
    EXPECT_LT(FrameBounds(set, 43).bottom, FrameBounds(set, 0).bottom);
    EXPECT_LT(FrameBounds(set, 20).top, FrameBounds(set, 0).top);
    // Turned away in flight: the figure faces left, so more of it lies left.
    const Bounds run = FrameBounds(set, 31), walk = FrameBounds(set, 1);
    EXPECT_LT(run.left, walk.left);
}

TEST(DuelPictures, TheArenaHasItsPiecesAndARoadUnderTheFighters) {
    const Bytes arena = BuildKind("duelarena", "IKKIHAI.Q7");
    ASSERT_EQ(arena.size(), static_cast<size_t>(kDuelArenaBytes));
    EXPECT_EQ(BuildKind("duelarena", "IKKIHAI.Q7"), arena);
    int last = 0;
    for (const DuelArenaPiece& p : kDuelArenaPieces) {
        EXPECT_EQ(p.offset, last);
        last = p.offset + p.width * p.height / 2;
    }
    EXPECT_EQ(last, kDuelArenaBytes);
    // Under the feet of a fighter at every place from the left start to the
    // right one: the road (earth, sand or stones), never the grass.
    for (int x = 16; x <= 320; x += 8) {
        const int cx = 120 + x + 32, cy = 160 + 168 - x / 2 + 54;
        const uint8_t* half = arena.data() + (cx < 320 ? 78080 : 142080);
        const int c = PlanarPixel(half, 320, cx % 320, cy);
        EXPECT_TRUE(c == 5 || c == 14 || c == 6) << "x " << x << " colour " << c;
    }
}

}  // namespace

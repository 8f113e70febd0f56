// The tables of the command animations: frame numbers over the kinds and
// variants, image counts, and the sets and layouts scenes are built on.
#include <gtest/gtest.h>

#include "ui/command_animation_tables.h"

namespace {

TEST(CommandAnimationTables, FrameNumbersWalkKindsThenVariants) {
    EXPECT_EQ(AnimFrameNumber(0, 0), 0);
    EXPECT_EQ(AnimFrameNumber(0, 9), 9);
    EXPECT_EQ(AnimFrameNumber(1, 0), 10);
    EXPECT_EQ(AnimFrameNumber(65, 7), kAnimFrameCount - 1);
    EXPECT_EQ(AnimFrameNumber(1, 6), -1);  // horses have no kind 1
    EXPECT_EQ(AnimFrameNumber(66, 0), -1);
    // The number the next existing pair must have. Pairs without a frame are skipped and use up no
    // number, so the numbering has to be dense, with the variant running fastest inside each kind.
    int count = 0;
    for (int k = 0; k < kAnimFrameKinds; ++k) {
        for (int v = 0; v < kAnimVariants; ++v) {
            const int f = AnimFrameNumber(k, v);
            if (f < 0) continue;
            EXPECT_EQ(f, count);
            // The way back from a number must give the same pair, so 10 has to return kind 1,
            // variant 0.
            const AnimFramePair pair = AnimFramePairOf(f);
            EXPECT_EQ(pair.kind, k);
            EXPECT_EQ(pair.variant, v);
            ++count;
        }
    }
    // Had the walk stopped short of the last frame, the checks inside the loop would still pass;
    // the total catches that.
    EXPECT_EQ(count, kAnimFrameCount);
}

TEST(CommandAnimationTables, ImageCountsAndSizes) {
    const struct {
        int kind, images, bytes;
    } cases[] = {{0, 8, 768}, {2, 16, 768}, {34, 14, 768}, {37, 6, 1536}, {41, 2, 768},
                 {55, 22, 960}, {57, 10, 768}, {62, 32, 1152}, {63, 20, 1152}};
    for (const auto& c : cases) {
        EXPECT_EQ(AnimKindImages(c.kind), c.images) << c.kind;
        EXPECT_EQ(AnimStoredImageBytes(c.kind), c.bytes) << c.kind;
    }
}

TEST(CommandAnimationTables, SetsHoldFramesThatExistAndLayoutsFitTheirPictures) {
    for (int set = 0; set < kAnimSpriteSetCount; ++set) {
        EXPECT_FALSE(AnimSpriteSets(set).empty()) << set;
        for (const AnimSpritePair& p : AnimSpriteSets(set)) {
            EXPECT_GE(AnimFrameNumber(p.kind, p.variant), 0) << set << ": " << int(p.kind) << "/" << int(p.variant);
        }
    }
    // 9 + 15 + 6 + 4 = 34 entries; a pair listed twice counts twice.
    EXPECT_EQ(AnimSpriteSets(11).size(), 3u * 3 + 5 * 3 + 6 + 4);  // 48/6 twice
    // An index past the last set gives an empty list.
    EXPECT_TRUE(AnimSpriteSets(15).empty());
    for (const AnimLayout& l : AnimLayoutTable) {
        // Only the first pieceCount pieces are checked.
        for (int k = 0; k < l.pieceCount; ++k) {
            const AnimLayoutPiece& p = l.pieces[k];
            // A piece may end exactly on the picture's right or bottom edge.
            EXPECT_LE(p.x + p.w, l.width);
            EXPECT_LE(p.y + p.h, l.height);
            EXPECT_EQ(p.w % 8, 0);
        }
    }
}

}  // namespace

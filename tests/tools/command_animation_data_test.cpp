// The command animation files: the sprite frames at the sizes their kinds
// give, the places and their inverted masks, and the scenes written from
// their source, with the rules the scene builder keeps.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tools/anim_scene_source.h"
#include "tools/command_animation_builders.h"
#include "ui/command_animation_tables.h"

namespace {

using Bytes = std::vector<uint8_t>;

int Word(const Bytes& b, size_t at) { return b[at] | b[at + 1] << 8; }

std::string SceneSource() {
    std::ifstream in(std::string(OSK_ASSETS_DIR) + "/animation/scenes.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The cues of a scene in the order its programs emit them, when one actor
// emits them all.
std::vector<int> Cues(const Bytes& entry) {
    std::vector<int> cues;
    for (size_t at = 828; at + 5 <= entry.size(); at += 5) {
        if (entry[at] == 6) cues.push_back(entry[at + 1]);
    }
    return cues;
}

TEST(CommandAnimationData, SpriteEntriesHoldTheStoredImagesOfTheirKind) {
    for (int f = 0; f < kAnimFrameCount; ++f) {
        const AnimFramePair pair = AnimFramePairOf(f);
        EXPECT_EQ(AnimSpriteEntry(f).size(),
                  static_cast<size_t>(AnimKindImages(pair.kind) / 2 * AnimStoredImageBytes(pair.kind)))
            << f;
    }
}

TEST(CommandAnimationData, PlacesAndMasks) {
    const std::vector<Bytes> entries = AnimBackgroundEntries();
    ASSERT_EQ(entries.size(), 18u);
    for (int n = 0; n < 7; ++n) EXPECT_EQ(entries[static_cast<size_t>(n)].size(), 26624u) << n;
    EXPECT_EQ(entries[7].size(), 51200u);
    EXPECT_EQ(entries[8].size(), 51200u);
    const size_t masks[] = {336, 896, 6656, 3520, 2288, 1008, 952, 880, 2128};
    for (int n = 0; n < 9; ++n) EXPECT_EQ(entries[static_cast<size_t>(9 + n)].size(), masks[n]) << 9 + n;
    // Stored inverted: the low wall of the court covers its lower rows, so
    // they are 0; the sky above the council table is 0xFF.
    EXPECT_EQ(entries[10].back(), 0);
    EXPECT_EQ(entries[9][0], 0xFF);
}

TEST(CommandAnimationData, ScenesAreWrittenFromTheirSource) {
    std::vector<Bytes> entries;
    std::string error;
    ASSERT_TRUE(AnimSceneEntries(SceneSource(), entries, error)) << error;
    ASSERT_EQ(entries.size(), static_cast<size_t>(kAnimSceneCount));
    // An unused scene is a header with no actors.
    EXPECT_EQ(entries[0], Bytes(28, 0));
    EXPECT_EQ(entries[49], Bytes(28, 0));
    // Scene 1: layout 3, sprite set 8, actors follow; actor 10 is absent.
    const Bytes& one = entries[1];
    EXPECT_EQ(Word(one, 0), 3);
    EXPECT_EQ(Word(one, 2), 8);
    EXPECT_EQ(Word(one, 4), 1);
    EXPECT_EQ(Word(one, 28 + 40 * 10), 0x7FFF);
    EXPECT_EQ(Word(one, 28 + 40 * 0 + 4), 2);       // variant
    EXPECT_EQ(Word(one, 28 + 40 * 0 + 12), 0xFFFF);  // no loop mark
    for (int i = 20; i < 40; ++i) EXPECT_EQ(one[28 + 40 * 3 + static_cast<size_t>(i)], 0);
    EXPECT_EQ(one[828], 1);  // actor 0 starts
    // The cues each caller waits for, once each and in the order it runs them.
    EXPECT_EQ(Cues(entries[1]), (std::vector<int>{1}));
    EXPECT_EQ(Cues(entries[12]), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Cues(entries[41]), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 0, 1}));
    // Every scene a command opens has its content.
    for (int n : {1, 3, 5, 6, 7, 8, 9, 10, 12, 13, 15, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34,
                  35, 37, 38, 39, 41, 50}) {
        EXPECT_GT(entries[static_cast<size_t>(n)].size(), 828u) << n;
        EXPECT_FALSE(Cues(entries[static_cast<size_t>(n)]).empty()) << n;
    }
    EXPECT_EQ(Word(entries[5], 0), 2);  // like scene 1, at the city gate
    EXPECT_EQ(Cues(entries[5]), Cues(entries[1]));
    EXPECT_EQ(Cues(entries[50]), (std::vector<int>{1, 11, 4, 13, 14, 9, 10, 22, 7, 8, 21, 25, 26, 27, 5, 6, 20, 30, 31}));
}

TEST(CommandAnimationData, TheSceneBuilderRefusesBrokenScenes) {
    const struct {
        const char* source;
        const char* reason;
    } cases[] = {
        {"scene 51 layout 0 set 0\n", "0..50"},
        {"scene 2 layout 9 set 0\n", "layout"},
        {"scene 2 layout 0 set 0\nactor 0\nstart 3 0\nemit 4\nemit 4\nend\n", "twice"},
        {"scene 2 layout 0 set 0\nactor 0\nloop 2\nemit 4\nendloop\nend\n", "inside a loop"},
        {"scene 2 layout 0 set 0\nactor 0\nloop 2\nloop 2\nendloop\nendloop\nend\n", "nest"},
        {"scene 2 layout 0 set 0\nactor 0 variant 6\nstep 0 0 46 0\nend\n", "holds no kind 46"},
        {"scene 2 layout 0 set 0\nactor 0\nstep 0 0 1 8\nend\n", "fewer images"},
        {"scene 2 layout 0 set 0\nactor 0\nstart 3 0\n", "does not end"},
        {"scene 2 layout 0 set 0\nactor 0\njump 3\nend\n", "unknown instruction"},
        {"scene 2 layout 0 set 0\nactor 0\nend\nnop\n", "after the actor's end"},
        {"step 0 0 0 0\n", "outside a scene"},
        {"scene 2 layout 0 set 0\nactor 0\nstart 3 0\nnop\nstart 3 0\nend\n", "first instruction"},
        {"scene 3 layout 0 set 0 like 4\n", "written before"},
        {"scene 2 layout 0 set 6\nactor 0 variant 6\nstep 0 0 46 0\nend\nscene 3 layout 0 set 0 like 2\n",
         "holds no kind 46"},
    };
    for (const auto& c : cases) {
        std::vector<Bytes> entries;
        std::string error;
        EXPECT_FALSE(AnimSceneEntries(c.source, entries, error)) << c.source;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.source << ": " << error;
    }
}

}  // namespace

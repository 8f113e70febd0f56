// The command animation window on the headless screen, over files written
// by our own builders: the scenes the commands open play to each cue their
// callers wait for (frames compared with the PNGs committed beside this
// test; OSK_REGENERATE=1 writes them anew), and the machinery's edge cases
// on small scenes written for the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "baselib/named_blocks.h"
#include "media/swap_memory.h"
#include "tools/anim_scene_source.h"
#include "tools/command_animation_builders.h"
#include "tools/data_file_output.h"
#include "tools/indexed_archive_writer.h"
#include "ui/command_animation_tables.h"
#include "ui/command_animation_window.h"
#include "window_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Archive(const std::vector<Bytes>& entries) {
    IndexedArchiveWriter writer;
    for (const Bytes& e : entries) EXPECT_TRUE(writer.AddEntry(e));
    return writer.Build();
}

const Bytes& SpriteFile() {
    static const Bytes file = [] {
        std::vector<Bytes> entries;
        for (int f = 0; f < kAnimFrameCount; ++f) entries.push_back(AnimSpriteEntry(f));
        return Archive(entries);
    }();
    return file;
}

std::string GameScenes() {
    std::ifstream in(std::string(OSK_ASSETS_DIR) + "/animation/scenes.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class CommandAnimationTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        UseWindowMem(WindowMemSize(false));
        for (MemoryBlock* block : {&PackMem, &PCMMem}) {
            if (!block->IsAllocated()) {
                ASSERT_EQ(block->Allocate(0x10000, 1), 1);
            }
        }
        if (!MGMem.IsAllocated()) {
            ASSERT_EQ(MGMem.Allocate(MGMemSize(false), 1), 1);
        }
        ASSERT_EQ(TempMem.Allocate(TempMemSize), 1);
        ASSERT_EQ(Temp2Mem.Allocate(Temp2MemSize), 1);
        ASSERT_TRUE(WriteDataFile("CANMA.Q7", SpriteFile()));
        ASSERT_TRUE(WriteDataFile("CANMB.Q7", Archive(AnimBackgroundEntries())));
        UseScenes(GameScenes());
    }
    void TearDown() override {
        delete CurrentAnimation;
        CurrentAnimation = nullptr;
        TempMem = SwapRegion();
        Temp2Mem = SwapRegion();
        WindowTest::TearDown();
    }
    static void UseScenes(const std::string& source) {
        std::vector<Bytes> entries;
        std::string error;
        ASSERT_TRUE(AnimSceneEntries(source, entries, error)) << error;
        ASSERT_TRUE(WriteDataFile("CANMD.Q7", Archive(entries)));
    }
    static std::string Shot(const char* name) { return std::string(OSK_TEST_DATA) + "/animation_" + name + ".png"; }
};

TEST_F(CommandAnimationTest, EnlistmentStopsWithItsSoldiersInLine) {
    PaintScene();
    const Bytes before = Screen();
    std::memset(MGMem.pointer, 0x5A, 0x10000);
    AnimActor* actors = BeginCommandAnimation(1, true);
    ASSERT_NE(actors, nullptr);
    // The caller hides the soldiers not levied.
    for (int i : {0, 1, 2, 3, 5}) actors[i].variant = 0xFFFF;
    EXPECT_EQ(RunAnimationUntil(1), 1);
    ExpectFrameMatchesPng(Shot("enlistment"));
    EXPECT_EQ(RunCommandAnimation(true), kAnimationEnded);
    EXPECT_EQ(CurrentAnimation, nullptr);
    // The screen and the borrowed blocks are as they were.
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(MGMem.pointer[0x1234], 0x5A);
    EXPECT_EQ(WindowImageStore.fill, 0u);
}

TEST_F(CommandAnimationTest, AWindowOpenedOverTheSceneLeavesTheSpritesAlone) {
    BeginCommandAnimation(1, true);
    EXPECT_EQ(RunAnimationUntil(1), 1);
    const uint32_t area = CurrentAnimation->spriteArea, bytes = CurrentAnimation->spriteBytes;
    const Bytes sprites(WindowMem.pointer + area, WindowMem.pointer + area + bytes);
    {
        PlainWindow over(3);
        over.MoveResize(0, 0, 640, 480);
        over.Close();
    }
    EXPECT_EQ(Bytes(WindowMem.pointer + area, WindowMem.pointer + area + bytes), sprites);
    EXPECT_EQ(RunAnimationUntil(kAnimationEnded), kAnimationEnded);
    EXPECT_EQ(WindowImageStore.limit, 0u);
}

TEST_F(CommandAnimationTest, RecruitmentRunsItsStagesToTheEnd) {
    AnimActor* actors = BeginCommandAnimation(12, false);
    SetActorVariantForOfficer(actors, 0, 1);
    EXPECT_EQ(RunAnimationUntil(1), 1);
    EXPECT_EQ(RunAnimationUntil(2), 2);
    ExpectFrameMatchesPng(Shot("recruitment"));
    EXPECT_EQ(RunAnimationUntil(3), 3);
    EXPECT_EQ(RunCommandAnimation(true), kAnimationEnded);
}

TEST_F(CommandAnimationTest, TheCouncilGivesEachSeatItsCues) {
    AnimActor* actors = BeginCommandAnimation(41, false);
    for (int e = 0; e < 8; ++e) {
        EXPECT_EQ(FastForwardAnimation(actors, static_cast<uint16_t>(10 + e)), 10 + e);
        EXPECT_EQ(RunAnimationUntil(0), 0);
        EXPECT_EQ(RunAnimationUntil(1), 1);
    }
    ExpectFrameMatchesPng(Shot("council"));
    EXPECT_EQ(RunCommandAnimation(true), kAnimationEnded);
}

TEST_F(CommandAnimationTest, TheEnvoyIsHeardAndAccepted) {
    AnimActor* actors = BeginCommandAnimation(50, false);
    actors[2].variant = 0xFFFF;  // no adviser
    EXPECT_EQ(RunAnimationUntil(1), 1);
    EXPECT_EQ(RunAnimationUntil(11), 11);
    EXPECT_EQ(FastForwardAnimation(actors, 5), 5);
    EXPECT_EQ(RunAnimationUntil(6), 6);
    ExpectFrameMatchesPng(Shot("envoy"));
    EXPECT_EQ(RunAnimationUntil(20), 20);
    // Then the scene runs out.
    EXPECT_EQ(RunAnimationUntil(kAnimationEnded), kAnimationEnded);
    // A cue the scene never emits: the run ends with the scene.
    BeginCommandAnimation(50, false);
    EXPECT_EQ(RunAnimationUntil(200), kAnimationEnded);
    EXPECT_EQ(CurrentAnimation, nullptr);
    EXPECT_EQ(RunAnimationUntil(1), kAnimationEnded);
}

TEST_F(CommandAnimationTest, EdgesOfTheMachinery) {
    UseScenes(
        "scene 2 layout 0 set 0\n"
        "actor 0 variant 0\nstart 1 0\nposition 0 0\nloop 1\nstep 1 0 1 0\nendloop\nemit 7\nend\n"
        "scene 3 layout 0 set 0\n"
        "actor 0 variant 0\nstart 1 0\nposition 0 0\nloop 3\nstep 1 0 1 0\nendloop\nemit 1\nend\n"
        "actor 1 variant 0 x 32767\nstart 1 0\nemit 9\nend\n"
        "scene 4 layout 0 set 0\n"
        "actor 0 variant 0\nstart 1 0\nloop 30\nstep 0 0 0 0\nendloop\nposition 10 20\nemit 1\nend\n");
    // A scene with no actors ends at its first step.
    BeginCommandAnimation(0, true);
    EXPECT_EQ(RunCommandAnimation(true), kAnimationEnded);
    // A loop of one runs once; a loop of three three times; an actor at
    // x = 0x7FFF never runs although its program emits.
    AnimActor* actors = BeginCommandAnimation(2, true);
    EXPECT_EQ(RunCommandAnimation(false), 7);
    EXPECT_EQ(actors[0].x, 1);
    EXPECT_EQ(RunCommandAnimation(false), kAnimationEnded);
    actors = BeginCommandAnimation(3, true);
    EXPECT_EQ(RunCommandAnimation(false), 1);
    EXPECT_EQ(actors[0].x, 3);
    EXPECT_EQ(actors[0].wakeTime, 3);
    EXPECT_EQ(RunCommandAnimation(false), kAnimationEnded);
    // A click ends a skippable scene at once.
    actors = BeginCommandAnimation(4, true);
    RunScript("down 100 100\nwait 300\nup 100 100\n");
    EXPECT_EQ(RunCommandAnimation(true), kAnimationEnded);
    EXPECT_EQ(CurrentAnimation, nullptr);
    // A non-skippable one runs on unseen and still gives its cue.
    actors = BeginCommandAnimation(4, false);
    RunScript("down 100 100\nwait 300\nup 100 100\n");
    EXPECT_EQ(RunCommandAnimation(true), 1);
    EXPECT_EQ(actors[0].x, 10);
    EXPECT_EQ(actors[0].y, 20);
    EXPECT_EQ(RunCommandAnimation(true), kAnimationEnded);
}

// Scene 2 from the source, its program bytes then changed by the test.
void UsePatchedScene(const std::string& source, const std::function<void(Bytes&)>& patch) {
    std::vector<Bytes> entries;
    std::string error;
    ASSERT_TRUE(AnimSceneEntries(source, entries, error)) << error;
    patch(entries[2]);
    ASSERT_TRUE(WriteDataFile("CANMD.Q7", Archive(entries)));
}

// Byte b of instruction slot k of actor 0's program.
uint8_t& ProgramByte(Bytes& entry, int k, int b) {
    return entry[static_cast<size_t>(kAnimSceneHeaderSize + 20 * kAnimActorRecordSize + 5 * k + b)];
}

TEST_F(CommandAnimationTest, DamagedProgramsEndTheirActors) {
    const std::string source =
        "scene 2 layout 0 set 0\nactor 0 variant 0\nstart 1 0\nposition 0 0\nstep 1 0 1 0\nemit 1\nnop\nend\n";
    // A start after the first slot ends the actor instead of beginning its
    // program again for ever.
    UsePatchedScene(source, [](Bytes& entry) { ProgramByte(entry, 4, 0) = 1; });
    AnimActor* actors = BeginCommandAnimation(2, false);
    EXPECT_EQ(RunCommandAnimation(false), 1);
    EXPECT_EQ(actors[0].x, 1);  // as far as the step
    EXPECT_EQ(RunCommandAnimation(false), kAnimationEnded);
    // Frame kinds past the table draw nothing and read nothing past it.
    for (const int kind : {66, 70, 255}) {
        UsePatchedScene(source, [kind](Bytes& entry) { ProgramByte(entry, 2, 3) = static_cast<uint8_t>(kind); });
        BeginCommandAnimation(2, false);
        CommandAnimationWindow* w = CurrentAnimation;
        ASSERT_NE(w, nullptr);
        w->SelectFrame(kind);
        EXPECT_EQ(w->imageCount, 0) << kind;
        EXPECT_FALSE(w->DrawActor(0, 0, 0)) << kind;
        EXPECT_EQ(RunAnimationUntil(kAnimationEnded), kAnimationEnded) << kind;
    }
}

TEST_F(CommandAnimationTest, ASceneWithoutItsPicturesEndsAndLeavesTheWindowsUnderIt) {
    // A window under the scene keeps its saved area in WindowMem; the
    // scene's files are missing, so it takes nothing and puts nothing back.
    for (const char* missing : {"CANMA.Q7", "CANMB.Q7"}) {
        ASSERT_TRUE(WriteDataFile("CANMA.Q7", SpriteFile()));
        ASSERT_TRUE(WriteDataFile("CANMB.Q7", Archive(AnimBackgroundEntries())));
        PaintScene();
        const Bytes before = Screen();
        std::memset(WindowMem.pointer, 0, WindowMem.size);
        PlainWindow under(3);
        under.MoveResize(64, 64, 320, 200);
        const Bytes store(WindowMem.pointer, WindowMem.pointer + WindowMem.size);
        std::filesystem::remove(missing);
        BeginCommandAnimation(1, true);
        EXPECT_EQ(RunCommandAnimation(true), kAnimationEnded) << missing;
        EXPECT_EQ(Bytes(WindowMem.pointer, WindowMem.pointer + WindowMem.size), store) << missing;
        under.Close();
        EXPECT_EQ(Screen(), before) << missing;
    }
}

TEST_F(CommandAnimationTest, ASceneOverFullWindowsLeavesTheirSavedAreasWhole) {
    // The windows under the scene fill the store past the sprites' start:
    // when they close after the scene, the screen under them comes back.
    PaintScene();
    const Bytes before = Screen();
    PlainWindow back(3), front(4);
    back.MoveResize(0, 0, 640, 400);
    front.MoveResize(40, 40, 320, 200);
    ASSERT_GT(WindowImageStore.fill, 0x20000u);
    const uint32_t fill = WindowImageStore.fill;
    BeginCommandAnimation(1, true);
    EXPECT_EQ(RunAnimationUntil(1), 1);
    {
        PlainWindow over(5);  // a window opened over the scene as well
        over.MoveResize(0, 0, 200, 100);
        over.Close();
    }
    EXPECT_EQ(RunAnimationUntil(kAnimationEnded), kAnimationEnded);
    EXPECT_EQ(WindowImageStore.fill, fill);
    front.Close();
    back.Close();
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(WindowImageStore.swapTop, 0u);
}

TEST_F(CommandAnimationTest, FrameTablesOfTheLoadedSet) {
    AnimActor* actors = BeginCommandAnimation(1, true);
    ASSERT_NE(actors, nullptr);
    CommandAnimationWindow* w = CurrentAnimation;
    EXPECT_EQ(w->FrameNumber(1, 0), 10);
    EXPECT_EQ(w->GridAt(7, 65), 179);
    EXPECT_EQ(w->GridAt(6, 1), 0xFFFF);
    // Set 8 loads 0/0 first and the soldiers' kinds after it.
    EXPECT_EQ(w->FrameSlot(0, 0), 0);
    EXPECT_EQ(w->FrameAddress(0, 0), 0);
    EXPECT_EQ(w->FrameSlot(0, 2), 1);
    EXPECT_EQ(w->FrameAddress(0, 2), static_cast<int>(AnimSpriteEntry(AnimFrameNumber(0, 0)).size()));
    EXPECT_EQ(w->FrameSlot(1, 0), 0xFFFF);  // not in the set
    delete CurrentAnimation;
    CurrentAnimation = nullptr;
}

}  // namespace

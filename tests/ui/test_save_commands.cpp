// The slot chooser's labels, its list and load question as shown
// (data/save-slots-empty.png, data/load-question.png), and the load command's
// resumption of a game.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/city_table.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "data/save_slot.h"
#include "data/saved_games.h"
#include "data/world_hooks.h"
#include "media/music.h"
#include "tools/saved_games_writer.h"
#include "ui/message_engine.h"
#include "ui/save_commands.h"
#include "ui/save_slot_chooser.h"
#include "host/headless.h"
#include "message_fixture.h"
#include "window_fixture.h"

namespace {

// Every table empty but consistent: no officer in play, no city owned.
void EmptyTables() {
    ResetGameStateBlocks();
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        GetOfficerStateRecord(officer) = OfficerState{};
        GetOfficerStateRecord(officer).next = 0xFFFF;
        SetOfficerStatus(officer, OfficerDead);
        ResetOfficerCareer(officer);
    }
    for (int city = 1; city <= kCityCount; ++city) {
        CityState& c = CityStateOf(city);
        c = CityState{};
        c.servingHead = c.freeHead = c.hiddenHead = c.traineeHead = 0xFFFF;
        c.ruler = c.nextCity = 255;
    }
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        GetRulerRec(ruler) = RulerRec{};
        SetRulerOfficer(ruler, 0xFFFF);
        GetRulerRec(ruler).firstCity = 255;
    }
    for (int item = 0; item < kItemCount; ++item) {
        GetItemRec(item) = ItemRec{};
        SetItemOwner(item, 0xFFFF);
        SetNextItemOfOwner(item, 255);
    }
}

// The window test's screen, modal loop and fresh current folder.
class SaveCommandsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        GetWorldHooks() = WorldHooks{};
        EmptyTables();
    }
    void TearDown() override {
        GetWorldHooks() = WorldHooks{};
        WindowTest::TearDown();
    }
};

TEST_F(SaveCommandsTest, EmptySlotsAndSlotsTheFileDoesNotHoldAreLabelledWithDashes) {
    std::vector<uint8_t> file = NewSavedGamesImage();
    file[SaveSlotOffset(2) + 3] = 1;  // slot 2 used
    file[SaveSlotOffset(9) + 3] = 1;  // slot 9 used but cut off below
    file.resize(SaveSlotOffset(9) + 100);
    // The player cancels the list with a right click.
    RunScript("wait 20\nclick 5 5 right\n");
    EXPECT_EQ(ChooseSaveSlot(file.data(), static_cast<int>(file.size()), false), 0xFFFF);
    for (int row : {0, 1, 3, 8, 9}) EXPECT_STREQ(FormatSaveSlotLabel(row), "---") << row;
    EXPECT_STRNE(FormatSaveSlotLabel(2), "---");
    // The label's strings were the chooser's own: the engine keeps none.
    for (const char* string : GetMessageArgs().strings) EXPECT_EQ(string, nullptr);
}

TEST_F(SaveCommandsTest, ThePlayerPicksAUsedSlotWithTheKeysAndConfirmsTheLoad) {
    std::vector<uint8_t> file = NewSavedGamesImage();
    file[SaveSlotOffset(2) + 3] = 1;  // slot 2 used
    // Slot 0 first: it is empty, which a timed notice says; the list comes
    // back, the player goes down to slot 2 and answers the question yes.
    RunScript("wait 50\nkey Down\nkey Enter\nwait 4000\nkey Down\nkey Down\nkey Down\nkey Enter\nwait 200\nkey Enter\n");
    EXPECT_EQ(ChooseSaveSlot(file.data(), static_cast<int>(file.size()), false), 2);
    EXPECT_TRUE(host::headless::ScriptFinished());
    // For saving, an empty slot is taken once the save question is answered yes.
    RunScript("wait 50\nkey Down\nkey Enter\nwait 200\nkey Enter\n");
    EXPECT_EQ(ChooseSaveSlot(file.data(), static_cast<int>(file.size()), true), 0);
}

// The chooser with the slot label and the load question of a message file.
class SaveSlotScreens : public MessageFileTest {
protected:
    void SetUp() override {
        MessageFileTest::SetUp();
        GetWorldHooks() = WorldHooks{};
        EmptyTables();
        Load({{13, MessageGroupEntry({{32, Text("一八四年二月　シナリオ１　張角")},
                                      {36, Text("この記録より天下の行方を再び辿りますか？")}})}});
        host::headless::SetShotFolder(folder_.string());
        Canvas screen;
        screen.Init();
        screen.Clear(1);
    }
    void ExpectShot(const std::string& name) {
        host::headless::FrameShot shot;
        ASSERT_TRUE(host::headless::ReadPng((folder_ / name).string(), shot)) << name;
        ExpectShotMatchesPng(shot, std::string(OSK_TEST_DATA) + "/" + name);
    }
    // A message: its bytes and the end token.
    static Bytes Text(const std::string& utf8) {
        Bytes bytes = Sjis(utf8);
        bytes.insert(bytes.end(), {5, 5, 5});
        return bytes;
    }
};

// Ten empty slots make a list as wide as a slot's label would be; a used
// slot's question names it in brackets and then asks (its own text, not the
// label again).
TEST_F(SaveSlotScreens, TheEmptyListIsAsWideAsALabelAndTheLoadQuestionAsks) {
    std::vector<uint8_t> file = NewSavedGamesImage();
    RunScript("wait 50\nshot save-slots-empty.png\nclick 5 5 right\n");
    EXPECT_EQ(ChooseSaveSlot(file.data(), static_cast<int>(file.size()), true), 0xFFFF);
    ExpectShot("save-slots-empty.png");
    file[SaveSlotOffset(2) + 3] = 1;
    RunScript("wait 50\nkey Down\nkey Down\nkey Down\nkey Enter\nwait 200\nshot load-question.png\nkey Escape\n"
              "wait 200\nclick 5 5 right\n");
    EXPECT_EQ(ChooseSaveSlot(file.data(), static_cast<int>(file.size()), false), 0xFFFF);
    ExpectShot("load-question.png");
}

TEST_F(SaveCommandsTest, ALoadedGameResumesInTheMiddleOfItsMonth) {
    GetWorldHooks().chooseSaveSlot = [](const uint8_t*, int, bool) { return 0; };
    SetMonth(7);
    SetTurnIndex(3);
    ClearSystemFlag(SystemMusicOn | SystemFreshStart);  // within the month
    SetProgressFlag(ProgressUnified);
    ASSERT_EQ(SaveGame(), 1);

    SetMonth(1);
    SetTurnIndex(0);
    PlaySceneMusic(2);
    ASSERT_EQ(RunLoadCommand(), 1);
    EXPECT_EQ(GetMonth(), 7);
    EXPECT_EQ(GetTurnIndex(), 3);
    EXPECT_TRUE(TestSystemFlag(SystemResumedGame));
    EXPECT_FALSE(TestProgressFlag(ProgressUnified));
    EXPECT_EQ(TheMusicPlayer.currentScene, 0xFFFF);  // the saved game has its music off
}

}  // namespace

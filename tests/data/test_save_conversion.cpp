// The conversion of the base edition's saved games into this edition's file.
#include <array>
#include <filesystem>
#include <optional>

#include "data/old_save_slot.h"
#include "data/save_conversion.h"
#include "data/saved_games.h"
#include "host/host.h"
#include "saved_world_fixture.h"
#include "tools/saved_games_writer.h"

namespace {

// Writes an old saved-games file from two built worlds, converts it and reads back what came out.
// One test decodes a converted slot field by field against the world it came from, then loads it
// through the game to see it completed. The other goes through the refusals and a failed write,
// checking the message shown and the files left behind. The bytes of the old file stay in memory,
// so a test can compare the source file with them or damage it afresh.
constexpr const char* kOld = "SAVEDATA.Q7";
constexpr const char* kNew = "SAVEDATA.Q7P";

// Keeps the source worlds beside the bytes written from them, so WriteOldFile has to run before a
// test uses either.
class SaveConversionTest : public SavedFilesTest {
protected:
    // An old file with distinct worlds in slots 1 and 8 (data version 150).
    void WriteOldFile() {
        for (int slot : {1, 8}) {
            // The seed is the slot number plus 10: slot 1 gets world 11 and slot 8 world 18, so a
            // slot taken from the wrong place shows as a difference.
            worlds_[slot] = CaptureDistinctWorld(static_cast<uint32_t>(slot + 10));
            worlds_[slot]->state.version = 150;
            SaveSlotHeader header{};
            header.year = worlds_[slot]->calendar.year;
            header.month = worlds_[slot]->calendar.month;
            header.used = 1;
            entries_[slot] = SavedGameEntry{header, worlds_[slot].get()};
        }
        std::array<uint8_t, kSavedGamesHeadSize> head{0, 0, 3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
        old_ = BuildOldSavedGamesFile(entries_, head);
        WriteWholeFile(kOld, old_);
    }

    int Convert() { return ConvertOldSaves("A:SAVEDATA.Q7", "A:SAVEDATA.Q7P", false); }

    // Owns the worlds; entries_ holds bare pointers into them, so a world has to outlive its
    // entry.
    std::array<std::unique_ptr<WorldImage>, kSaveSlotCount> worlds_;
    std::array<std::optional<SavedGameEntry>, kSaveSlotCount> entries_;
    std::vector<uint8_t> old_;
};

TEST_F(SaveConversionTest, TheOldSlotsBecomeSlotsOfThisEditionCompletedOnTheirFirstLoad) {
    WriteOldFile();
    ASSERT_EQ(Convert(), 1);
    EXPECT_TRUE(ShownMessages.empty());
    EXPECT_EQ(ReadWholeFile(kOld), old_);
    const std::vector<uint8_t> file = ReadWholeFile(kNew);
    // 443352 is the 12-byte head plus ten slots of 44334 bytes. The assertion stops the test
    // before the reads below could run past the end of a shorter file.
    ASSERT_EQ(file.size(), 443352u);
    // The first byte of the head goes from 0 to 1 and the other eleven are carried over.
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 12),
              (std::vector<uint8_t>{1, 0, 3, 1, 4, 1, 5, 9, 2, 6, 5, 3}));

    const WorldImage& source = *worlds_[8];
    const uint8_t* slot = file.data() + SaveSlotOffset(8);
    SaveSlotHeader header{};
    WorldImage converted;
    DecodeSaveSlot(slot, header, converted);
    EXPECT_EQ(+header.used, 1);
    EXPECT_EQ(+header.year, +source.calendar.year);
    EXPECT_EQ(+converted.state.version, 150);
    EXPECT_EQ(slot[kSlotStateOffset], 150);  // the state block at 14, the calendar at 591
    EXPECT_EQ(slot[kSlotCalendarOffset], source.calendar.year & 0xFF);
    // Counted from the start of the slot these are bytes 541 to 544 (14 + 527 to 14 + 530), zero
    // whatever the source world held.
    for (int b = 527; b <= 530; ++b) EXPECT_EQ(slot[kSlotStateOffset + b], 0) << b;
    for (int i = 0; i < kOfficerCount; ++i) {
        const OfficerCareer& was = source.officerCareers[i];
        const OfficerCareer& now = converted.officerCareers[i];
        ASSERT_EQ(+now.boundRuler, +was.boundRuler);
        ASSERT_EQ(+now.vigour, +was.vigour);
        ASSERT_EQ(+now.formation, +was.formation);
        ASSERT_EQ(+now.flags, +was.flags);
        ASSERT_EQ(now.record[0] | now.record[8], 0);
        ASSERT_EQ(+now.firstItem, kNoItem);
    }
    for (int item = 0; item < kItemCount; ++item) {
        // Built-in items keep their owners, while those from kBuiltinItemCount on come out with
        // none. The chains stay empty here even for owned items.
        EXPECT_EQ(+converted.items[item].owner, item < kBuiltinItemCount ? source.items[item].owner : kNoOfficer);
        EXPECT_EQ(+converted.items[item].next, kNoItem);
    }
    EXPECT_EQ(+converted.rulerTargets[3].officers[0], 0xFFFF);
    EXPECT_EQ(+converted.rulerTargets[3].hintFlags, 0);
    SaveSlotHeader empty{};
    DecodeSaveSlotHeader(file.data() + SaveSlotOffset(0), empty);
    EXPECT_EQ(+empty.used, 0);

    // The first load rebuilds the item chains from the owners.
    ChosenSlot = 8;
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(GetStateVersion(), 200);
    EXPECT_TRUE(WorldIsConsistent());
    for (int item = 0; item < kBuiltinItemCount; item += 3) {
        EXPECT_EQ(GetItemOwner(item), +source.items[item].owner);
        EXPECT_TRUE(IsItemOwnedBy(item, source.items[item].owner));
    }
    // Officer numbers start at 1 and the table at 0, so officer 30 is entry 29.
    EXPECT_EQ(GetOfficerFame(30), +source.officerStates[29].fame);
}

TEST_F(SaveConversionTest, RefusalsLeaveBothFilesAsTheyWere) {
    EXPECT_EQ(Convert(), 0);  // no old file
    EXPECT_EQ(ShownMessages, std::vector<std::string>{"msg13087"});
    EXPECT_FALSE(FileExists(kNew));

    WriteOldFile();
    WriteWholeFile(kNew, {7, 7, 7});
    ShownMessages.clear();
    EXPECT_EQ(Convert(), 0);
    EXPECT_EQ(ShownMessages, std::vector<std::string>{"msg13090"});
    EXPECT_EQ(ReadWholeFile(kNew), (std::vector<uint8_t>{7, 7, 7}));
    // With the new file still there, the conversions below would be refused for that reason
    // instead of their own.
    std::filesystem::remove(kNew);

    // A short file is there but damaged: told so, not as a missing one.
    for (size_t cut : {size_t{1}, size_t{5}, size_t{12}, size_t{20000}, old_.size() - 1}) {
        // Cuts from the end, from one byte missing down to a file of a single byte.
        WriteWholeFile(kOld, std::vector<uint8_t>(old_.begin(), old_.end() - static_cast<long>(cut)));
        ShownMessages.clear();
        EXPECT_EQ(Convert(), 0) << cut;
        EXPECT_EQ(ShownMessages, std::vector<std::string>{kDamagedSavesText}) << cut;
        EXPECT_FALSE(FileExists(kNew)) << cut;
    }

    std::vector<uint8_t> converted = old_;
    converted[0] = 1;  // an old head that does not start with 0: silently not converted
    WriteWholeFile(kOld, converted);
    ShownMessages.clear();
    EXPECT_EQ(Convert(), 0);
    EXPECT_TRUE(ShownMessages.empty());
    EXPECT_FALSE(FileExists(kNew));

    WriteWholeFile(kOld, old_);
    // The failure comes while the replacement is being written, after the old file has been read
    // and accepted.
    host::SetReplaceFaultHook([](host::ReplaceStep step) { return step == host::ReplaceStep::Write; });
    EXPECT_EQ(Convert(), 0);
    // The hook outlasts the call, so it is taken out before anything else is written.
    host::SetReplaceFaultHook(nullptr);
    EXPECT_EQ(ShownMessages, std::vector<std::string>{"msg13088"});
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{kOld});
    EXPECT_EQ(ReadWholeFile(kOld), old_);
}

}  // namespace

// Saving and loading the ten slots, through crashes and damaged files.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <optional>

#include "baselib/random.h"
#include "data/current_ruler.h"
#include "data/end_condition_targets.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/saved_games.h"
#include "data/world_check.h"
#include "host/host.h"
#include "saved_world_fixture.h"
#include "tools/saved_games_writer.h"

namespace {

// Saves and loads built worlds through the game's own calls and compares worlds, file bytes and
// messages. ChosenSlot stands for the player's choice and has to be set before SaveGame or
// LoadGame. Damaged files come from changing the bytes of a good file or from spoiling a world
// before the writer encodes it; each is then loaded over a different running world, which a
// refusal must leave as it was. Failures and crashes during a save are made with a hook that is
// called at the steps of the file replacement.
constexpr const char* kFile = "SAVEDATA.Q7P";

// セーブデータがありません, セーブできませんでした, このセーブデータは壊れています
const std::string kNoSaves =
    "\x83\x5A\x81\x5B\x83\x75\x83\x66\x81\x5B\x83\x5E\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";
// These texts are spelled as Shift-JIS bytes, so the comparisons do not depend on the encoding of
// this source file.
const std::string kNotSaved =
    "\x83\x5A\x81\x5B\x83\x75\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD";
const std::string kDamaged =
    "\x82\xB1\x82\xCC\x83\x5A\x81\x5B\x83\x75\x83\x66\x81\x5B\x83\x5E\x82\xCD\x89\xF3\x82\xEA"
    "\x82\xC4\x82\xA2\x82\xDC\x82\xB7";

// Holds the helpers that make a saved slot or a one-slot file and the check that a refused load
// changes nothing.
class SavedGamesTest : public SavedFilesTest {
protected:
    // Saves the distinct world of the seed into the slot; the world as saved.
    std::unique_ptr<WorldImage> SaveDistinct(uint32_t seed, int slot) {
        BuildDistinctWorld(seed);
        ChosenSlot = slot;
        EXPECT_EQ(SaveGame(), 1);
        // Captured after the save, so whatever SaveGame itself changes in the live world is part
        // of what a load is compared with.
        return CaptureLiveWorld();
    }

    std::vector<uint8_t> SlotBytes(const std::vector<uint8_t>& file, int slot) {
        // The file must reach to the end of the slot, since the range is not checked; callers
        // assert the size first where a save could have changed it.
        return {file.begin() + SaveSlotOffset(slot), file.begin() + SaveSlotOffset(slot) + kSaveSlotSize};
    }

    // A file of one saved game in slot 0, written by the tools/ writer.
    std::vector<uint8_t> OneSaveFile(uint32_t seed) {
        // The entry takes a bare pointer to this world, so it has to live until the file is built.
        auto world = CaptureDistinctWorld(seed);
        std::array<std::optional<SavedGameEntry>, kSaveSlotCount> slots;
        SaveSlotHeader header{};
        header.used = 1;
        slots[0] = SavedGameEntry{header, world.get()};
        return BuildSavedGamesFile(slots);
    }

    // Loads slot 0 of the bytes over a running world and expects it refused
    // with the running world untouched.
    void ExpectRefused(const std::vector<uint8_t>& file, const char* what) {
        SCOPED_TRACE(what);
        WriteWholeFile(kFile, file);
        // World 77 differs from the worlds put in the damaged files, so even a partly copied slot
        // would show in the comparison.
        BuildDistinctWorld(77);
        auto running = CaptureLiveWorld();
        // A successful load also sets the random numbers, so the seed is checked beside the world.
        uint32_t seed = GetRandomSeed();
        ChosenSlot = 0;
        EXPECT_EQ(LoadGame(), 0);
        auto after = CaptureLiveWorld();
        EXPECT_TRUE(SameWorld(*running, *after));
        EXPECT_EQ(GetRandomSeed(), seed);
    }
};

TEST_F(SavedGamesTest, EverySlotRoundTripsByteForByteAndTheRandomNumbersGoOn) {
    std::vector<std::unique_ptr<WorldImage>> saved;
    std::vector<std::vector<int>> draws;
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        saved.push_back(SaveDistinct(static_cast<uint32_t>(slot + 1), slot));
        ASSERT_TRUE(WorldIsConsistent());
        std::vector<int> next;
        // Drawn straight after the save, these are the numbers the game would go on with; a load
        // of the slot must give the same eight.
        for (int i = 0; i < 8; ++i) next.push_back(NextRandom());
        draws.push_back(next);
    }
    const std::vector<uint8_t> file = ReadWholeFile(kFile);
    ASSERT_EQ(file.size(), static_cast<size_t>(kSavedGamesFileSize));
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        // The saved worlds have seeds 1 to 10, so world 100 leaves nothing in place that could
        // pass for loaded data.
        BuildDistinctWorld(100);
        ChosenSlot = slot;
        ASSERT_EQ(LoadGame(), 1);
        auto loaded = CaptureLiveWorld();
        EXPECT_TRUE(SameWorld(*loaded, *saved[slot]));
        // No officer is current after a load. The rewrite below first takes CurrentRuler from the
        // turn order, because the slot's header holds the current ruler's name.
        EXPECT_EQ(CurrentRulerOfficer, 0xFFFF);
        // Saving the loaded game again gives the same bytes.
        CurrentRuler = GameState.turnOrder[GameState.turnIndex];
        std::vector<uint8_t> again(kSaveSlotSize);
        // The seed is put back after WriteSaveSlot, so the draws below start from where the load
        // left the random numbers.
        uint32_t seed = GetRandomSeed();
        WriteSaveSlot(again.data());
        SetRandomSeed(seed);
        EXPECT_EQ(again, SlotBytes(file, slot));
        for (int i = 0; i < 8; ++i) EXPECT_EQ(NextRandom(), draws[slot][i]);
    }
    EXPECT_TRUE(ShownMessages.empty());
}

TEST_F(SavedGamesTest, TheFirstSaveMakesAWholeFileOfTenSlots) {
    BuildDistinctWorld(3);
    // Taken before the save as the expected text of the slot's header.
    std::string ruler = GetOfficerName(GetRulerOfficer(CurrentRuler));
    ChosenSlot = 4;
    ASSERT_EQ(SaveGame(), 1);
    const std::vector<uint8_t> file = ReadWholeFile(kFile);
    ASSERT_EQ(file.size(), 443352u);
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 12), std::vector<uint8_t>(12, 0));
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        SaveSlotHeader header{};
        DecodeSaveSlotHeader(file.data() + SaveSlotOffset(slot), header);
        if (slot != 4) {
            // Slots never saved into are zero throughout, so their used mark reads as unused.
            EXPECT_EQ(SlotBytes(file, slot), std::vector<uint8_t>(kSaveSlotSize, 0)) << slot;
            continue;
        }
        EXPECT_EQ(header.used, 1);
        EXPECT_EQ(header.year, GetYear());
        EXPECT_EQ(header.month, GetMonth());
        EXPECT_EQ(header.scenario, GetScenario());
        // The field is read as a C string and so needs its ending zero; a name longer than 8 bytes
        // is cut to its first 8.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(header.rulerName)), ruler.substr(0, 8));
    }
}

TEST_F(SavedGamesTest, ACancelledChoiceWritesNothing) {
    BuildDistinctWorld(1);
    // 0xFFFF is the chooser's answer when the player picks no slot.
    ChosenSlot = 0xFFFF;
    EXPECT_EQ(SaveGame(), 0);
    EXPECT_FALSE(FileExists(kFile));
    EXPECT_EQ(LoadGame(), 0);
    // The one message belongs to the load; the cancelled save showed nothing.
    EXPECT_EQ(ShownMessages, std::vector<std::string>{kNoSaves});
}

TEST_F(SavedGamesTest, OnlyAMissingFileMeansNoSavedGames) {
    BuildDistinctWorld(1);
    ChosenSlot = 0;
    EXPECT_EQ(LoadGame(), 0);
    EXPECT_EQ(ShownMessages, std::vector<std::string>{kNoSaves});
    // With no file to choose from, the load ends before the player is asked for a slot.
    EXPECT_EQ(ChooserCalls, 0);

    // A folder in the file's place is there but cannot be read: neither
    // "no saved games" nor a save that would replace it.
    ShownMessages.clear();
    std::filesystem::create_directory(kFile);
    EXPECT_EQ(LoadGame(), 0);
    ASSERT_EQ(ShownMessages.size(), 1u);
    EXPECT_NE(ShownMessages[0], kNoSaves);
    ShownMessages.clear();
    EXPECT_EQ(SaveGame(), 0);
    // Looks at the last message alone, so another one may come before it.
    EXPECT_EQ(ShownMessages.back(), kNotSaved);
    EXPECT_TRUE(std::filesystem::is_directory(kFile));
    // Neither the load nor the save asked for a slot, as both gave up on the file first.
    EXPECT_EQ(ChooserCalls, 0);
}

// A replacement cut short at each of its steps before the rename leaves
// the old saves whole and tells the player; a folder that cannot be flushed
// after it leaves the new file whole, and the save is done.
TEST_F(SavedGamesTest, AFailureAtAnyStepOfTheSaveKeepsTheOldSaves) {
    SaveDistinct(1, 0);
    // The save under test goes to slot 5, so slot 0 shows whether the other games are carried over
    // into the new file.
    SaveDistinct(2, 5);
    const std::vector<uint8_t> old = ReadWholeFile(kFile);
    const host::ReplaceStep steps[] = {host::ReplaceStep::Create, host::ReplaceStep::Write,
                                       host::ReplaceStep::SyncFile, host::ReplaceStep::Close,
                                       host::ReplaceStep::Rename, host::ReplaceStep::SyncFolder};
    // Static, because the hook's lambda captures nothing and still has to see the step of the
    // current round.
    static host::ReplaceStep failing;
    for (host::ReplaceStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        failing = step;
        // World 9 differs from world 2 in slot 5, so a save that went through can be told from the
        // old bytes.
        BuildDistinctWorld(9);
        ShownMessages.clear();
        ChosenSlot = 5;
        host::SetReplaceFaultHook([](host::ReplaceStep s) { return s == failing; });
        // SyncFolder is the one step after the rename: by then the new file has its name, and the
        // save counts as done.
        const bool renamed = step == host::ReplaceStep::SyncFolder;
        EXPECT_EQ(SaveGame(), renamed ? 1 : 0);
        host::SetReplaceFaultHook(nullptr);
        EXPECT_EQ(ShownMessages, renamed ? std::vector<std::string>{} : std::vector<std::string>{kNotSaved});
        const std::vector<uint8_t> now = ReadWholeFile(kFile);
        // Stops here on a short file, which SlotBytes would read past.
        ASSERT_EQ(now.size(), old.size());
        EXPECT_EQ(SlotBytes(now, 0), SlotBytes(old, 0));
        if (renamed) {
            EXPECT_NE(SlotBytes(now, 5), SlotBytes(old, 5));
        } else {
            EXPECT_EQ(now, old);
        }
        // A failed save also clears away its temporary file.
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{kFile});
        // Puts the old file back, as the SyncFolder round replaces it.
        WriteWholeFile(kFile, old);
    }
}

// The saving process killed at each step finds, on the next run, either the
// old file or the whole new one, never a mixture.
TEST_F(SavedGamesTest, AProcessKilledWhileSavingLeavesOneWholeFile) {
    SaveDistinct(1, 0);
    const std::vector<uint8_t> old = ReadWholeFile(kFile);
    const host::ReplaceStep steps[] = {host::ReplaceStep::Create, host::ReplaceStep::Write,
                                       host::ReplaceStep::SyncFile, host::ReplaceStep::Close,
                                       host::ReplaceStep::Rename, host::ReplaceStep::SyncFolder};
    static host::ReplaceStep dying;
    for (host::ReplaceStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        dying = step;
        BuildDistinctWorld(9);
        ChosenSlot = 0;
        // The expected new file is the old one with slot 0 written over from world 9.
        std::vector<uint8_t> fresh = old;
        WriteSaveSlot(fresh.data() + SaveSlotOffset(0));
        // Built again so that the child saves from the same state, random numbers included, as the
        // expected bytes were written from.
        BuildDistinctWorld(9);
        // The child gets its own copy of the live world and of the dying step, while the folder is
        // shared with the parent.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            host::SetReplaceFaultHook([](host::ReplaceStep s) {
                // _exit ends the process on the spot, with no destructors and no flushing of
                // buffers, much as a kill would.
                if (s == dying) _exit(0);
                return false;
            });
            SaveGame();
            // The child must not return into the test runner, which would go on with the remaining
            // tests in a second process.
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::vector<uint8_t> now = ReadWholeFile(kFile);
        // The hook runs before its step is done, so dying at Rename still leaves the old file. The
        // comparison relies on the steps being declared in the order they are carried out.
        if (step <= host::ReplaceStep::Rename) {
            EXPECT_EQ(now, old);
        } else {
            EXPECT_EQ(now, fresh);
        }
        // A killed process cannot remove its temporary, so the test does it before the next round.
        for (const std::string& name : FolderEntries()) {
            if (name != kFile) std::filesystem::remove(name);
        }
        WriteWholeFile(kFile, old);
    }
}

TEST_F(SavedGamesTest, ShortZeroedAndFlippedFilesAreRefusedWithTheGameUntouched) {
    const std::vector<uint8_t> good = OneSaveFile(5);
    const int slot = SaveSlotOffset(0);
    // 6 ends inside the head, 19 is seven bytes into slot 0, 20012 lies in the slot's body, and
    // the last length lacks just the slot's final byte.
    for (size_t length : {size_t{6}, size_t{12 + 7}, size_t{12 + 20000}, static_cast<size_t>(slot + kSaveSlotSize - 1)}) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(length));
        ExpectRefused(cut, ("cut to " + std::to_string(length)).c_str());
    }
    // The length is right here, but the used mark is 0 like everything else.
    ExpectRefused(std::vector<uint8_t>(good.size(), 0), "zeroed");
    std::vector<uint8_t> zeroedBody = good;
    // Keeps the slot's header with its used mark, so the refusal has to come from the body.
    std::fill(zeroedBody.begin() + slot + kSaveSlotHeaderSize, zeroedBody.begin() + slot + kSaveSlotSize, 0);
    ExpectRefused(zeroedBody, "zeroed body");

    struct Flip {
        const char* what;
        int offset;
        int bit;
    };
    // Officers, cities and rulers are numbered from 1 but stored from 0: 29 * kOfficerStateSize
    // leads to officer 30 and 1 * kCityStateSize to city 2. Items are numbered from 0, so 3 *
    // kItemRecSize is item 3.
    const Flip flips[] = {
        {"used mark", 3, 0},
        {"scenario officer count", kSlotCalendarOffset + 3, 7},
        {"turn order", kSlotStateOffset + 13, 5},
        {"serving list head", kSlotCityStateOffset + 1 * kCityStateSize + 4, 3},
        {"officer link", kSlotOfficerStateOffset + 29 * kOfficerStateSize + 2, 6},
        {"city chain", kSlotCityStateOffset + 0 * kCityStateSize + 23, 2},
        {"ruler's first city", kSlotRulerOffset + 0 * kRulerRecSize + 22, 4},
        {"ruler officer", kSlotRulerOffset + 1 * kRulerRecSize + 1, 1},
        {"item owner", kSlotItemOffset + 3 * kItemRecSize + 0, 6},
        {"item chain", kSlotItemOffset + 0 * kItemRecSize + 2, 1},
        {"first item", kSlotOfficerCareerOffset + 30 * kOfficerCareerSize + 16, 2},
    };
    for (const Flip& flip : flips) {
        std::vector<uint8_t> flipped = good;
        // The exclusive or turns the one bit over whatever it was: bit 0 of the used mark takes it
        // from 1 to 0.
        flipped[static_cast<size_t>(slot + flip.offset)] ^= static_cast<uint8_t>(1 << flip.bit);
        ShownMessages.clear();
        ExpectRefused(flipped, flip.what);
    }
    // The one good file still loads.
    WriteWholeFile(kFile, good);
    ChosenSlot = 0;
    // Shows that the refusals came from the damage and not from the file the copies were made
    // from.
    EXPECT_EQ(LoadGame(), 1);
}

// Values outside what the game walks and keeps, each refused before
// anything is copied: the turn order (an empty ruler slot in it aside),
// the officers' places, the rulers'
// officers, the month, the end conditions' counts and the fresh start.
TEST_F(SavedGamesTest, SlotsWithValuesOutOfRangeAreRefused) {
    const struct {
        const char* what;
        void (*damage)(WorldImage&);
    } cases[] = {
        {"a turn order without its end mark",
         [](WorldImage& w) {
             // Fills the whole array with 1 to 21 over and over (entry 20 gets 21, entry 21 gets 1
             // again), so no entry is the end mark.
             for (size_t i = 0; i < sizeof w.state.turnOrder; ++i) w.state.turnOrder[i] = static_cast<uint8_t>(1 + i % 21);
         }},
        {"a ruler listed twice", [](WorldImage& w) { w.state.turnOrder[2] = w.state.turnOrder[0]; }},
        {"a serving officer in city 48", [](WorldImage& w) { w.officerStates[30 - 1].city = 48; }},
        {"a free officer in city 0", [](WorldImage& w) { w.officerStates[50 - 1].city = 0; }},
        {"a waiting officer in city 200", [](WorldImage& w) { w.officerStates[300 - 1].city = 200; }},
        {"a serving officer of ruler 22", [](WorldImage& w) { w.officerStates[30 - 1].ruler = 22; }},
        {"a hidden officer of ruler 0", [](WorldImage& w) { w.officerStates[51 - 1].ruler = 0; }},
        {"a ruler whose officer is an empty slot", [](WorldImage& w) { w.rulers[1 - 1].officer = 300; }},
        {"month 0", [](WorldImage& w) { w.calendar.month = 0; }},
        {"month 13", [](WorldImage& w) { w.calendar.month = 13; }},
        {"officers to gather, none to count",
         [](WorldImage& w) {
             // The condition alone is allowed; it is the condition together with a count of 0 that
             // is refused.
             w.state.endConditions |= EndTargetOfficers;
             w.state.targetOfficerCount = 0;
         }},
        {"items to hold, none to count",
         [](WorldImage& w) {
             w.state.endConditions |= EndTargetItems;
             w.state.targetItemCount = 0;
         }},
        {"a fresh start", [](WorldImage& w) { w.state.systemFlags |= SystemFreshStart; }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that one case's damage does not carry over into the next.
        auto world = CaptureDistinctWorld(8);
        c.damage(*world);
        std::array<std::optional<SavedGameEntry>, kSaveSlotCount> slots;
        SaveSlotHeader header{};
        header.used = 1;
        slots[0] = SavedGameEntry{header, world.get()};
        ShownMessages.clear();
        ExpectRefused(BuildSavedGamesFile(slots), c.what);
        // Exactly one message, the damaged one: the file can be read and the slot is marked used,
        // but its contents are refused.
        EXPECT_EQ(ShownMessages, std::vector<std::string>{kDamaged}) << c.what;
    }
    // The same world undamaged loads.
    WriteWholeFile(kFile, OneSaveFile(8));
    ChosenSlot = 0;
    EXPECT_EQ(LoadGame(), 1);
    // So does one whose order still lists a ruler fallen this month: the
    // turns pass over his empty slot until the next month start.
    auto world = CaptureDistinctWorld(8);
    world->state.turnOrder[2] = 3;
    std::array<std::optional<SavedGameEntry>, kSaveSlotCount> slots;
    SaveSlotHeader header{};
    header.used = 1;
    slots[0] = SavedGameEntry{header, world.get()};
    WriteWholeFile(kFile, BuildSavedGamesFile(slots));
    ChosenSlot = 0;
    EXPECT_EQ(LoadGame(), 1);
    // The load keeps the order as saved and does not drop the fallen ruler from it.
    EXPECT_EQ(GameState.turnOrder[2], 3);
}

// Wherever a bit flips, the load either refuses the slot and leaves the
// running game as it was, or takes a world whose structure holds.
TEST_F(SavedGamesTest, AFlipAnywhereGivesAWholeGameOrNone) {
    const std::vector<uint8_t> good = OneSaveFile(6);
    // A fixed start makes each run flip the same 150 places, so a failure can be repeated.
    uint32_t state = 12345;
    for (int round = 0; round < 150; ++round) {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The first round
        // gives 3554416254.
        state = state * 1103515245 + 12345;
        // Shifted right by 8 that is 13884438, and modulo the slot size of 44334 it picks byte
        // 7896 of slot 0.
        const size_t at = SaveSlotOffset(0) + (state >> 8) % kSaveSlotSize;
        std::vector<uint8_t> flipped = good;
        // The remainder is taken before the shift, so the bit is 0 to 7; the first round flips bit
        // 7.
        flipped[at] ^= static_cast<uint8_t>(1 << (state >> 4) % 8);
        WriteWholeFile(kFile, flipped);
        BuildDistinctWorld(77);
        auto running = CaptureLiveWorld();
        ChosenSlot = 0;
        if (LoadGame() == 0) {
            EXPECT_TRUE(SameWorld(*running, *CaptureLiveWorld())) << at;
        } else {
            // Some flips only change a plain value such as an amount, and the slot may then load;
            // the lists and links must hold all the same.
            EXPECT_TRUE(CheckWorldImage(*CaptureLiveWorld(), WorldCheckDepth::Structure).empty()) << at;
        }
    }
}

TEST_F(SavedGamesTest, TemporariesACrashLeftAreRemoved) {
    SaveDistinct(1, 0);
    // The file's name with a dot and six more characters is how a temporary is recognised; the
    // saved games themselves must stay.
    for (const char* name : {"SAVEDATA.Q7P.k3Rz0q", "SAVEDATA.Q7P.AAAAAA"}) WriteWholeFile(name, {1, 2, 3});
    RemoveStaleSavedGamesTemporaries();
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{kFile});
}

TEST_F(SavedGamesTest, ADamagedSlotIsReportedAndTheOthersStillLoad) {
    auto first = SaveDistinct(1, 0);
    SaveDistinct(2, 1);
    std::vector<uint8_t> file = ReadWholeFile(kFile);
    // The two bytes hold one officer number, and as officers start at 1, no officer has number 0.
    file[SaveSlotOffset(1) + kSlotCityStateOffset + 4] = 0x00;  // city 1's serving head: officer 0
    file[SaveSlotOffset(1) + kSlotCityStateOffset + 5] = 0x00;
    WriteWholeFile(kFile, file);
    ChosenSlot = 1;
    ShownMessages.clear();
    EXPECT_EQ(LoadGame(), 0);
    EXPECT_EQ(ShownMessages, std::vector<std::string>{kDamaged});
    // A load judges the chosen slot by itself, so damage in slot 1 does not keep slot 0 from
    // loading.
    ChosenSlot = 0;
    EXPECT_EQ(LoadGame(), 1);
    EXPECT_TRUE(SameWorld(*CaptureLiveWorld(), *first));
}

TEST_F(SavedGamesTest, AnOlderSlotIsCompletedOnItsFirstLoad) {
    auto world = CaptureDistinctWorld(4);
    // Empties the chains but leaves the owners in place, which is what the completion has to work
    // from.
    for (OfficerCareer& career : world->officerCareers) career.firstItem = kNoItem;
    for (ItemRec& item : world->items) item.next = kNoItem;
    std::array<std::optional<SavedGameEntry>, kSaveSlotCount> slots;
    SaveSlotHeader header{};
    header.used = 1;
    world->state.version = 199;
    slots[0] = SavedGameEntry{header, world.get()};
    // A second copy of the same world, so the two slots differ in nothing but their version.
    auto current = std::make_unique<WorldImage>(*world);
    current->state.version = 200;
    slots[1] = SavedGameEntry{header, current.get()};
    WriteWholeFile(kFile, BuildSavedGamesFile(slots));

    ChosenSlot = 0;
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(GetStateVersion(), 200);
    EXPECT_TRUE(WorldIsConsistent());
    // Item 0 belongs to officer 30 + 4 % 6 = 34, and the rebuilt chain starts with it.
    EXPECT_EQ(GetOfficerFirstItem(30 + (0 + 4) % 6), 0);
    for (int item = 0; item < kBuiltinItemCount; ++item) {
        EXPECT_EQ(GetItemPicture(item), item);
        EXPECT_EQ(GetItemKind(item), BuiltinItemDefaults[item].kind);
    }
    // The user-made items are loaded too; their file is missing here.
    EXPECT_EQ(ShownMessages, std::vector<std::string>{"msg13078"});

    // A slot of this edition is taken as it stands, even with no chains.
    ShownMessages.clear();
    ChosenSlot = 1;
    // At version 200 nothing is rebuilt, so items that name an owner but stand in no chain make
    // the slot inconsistent.
    EXPECT_EQ(LoadGame(), 0);
    EXPECT_EQ(ShownMessages, std::vector<std::string>{kDamaged});
}

}  // namespace

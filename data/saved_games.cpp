/*
 * Saves the running game into one slot of the saved-games file and loads it back. SaveGame reads
 * the existing file as an image, lets the player choose a slot, overwrites just that slot's bytes
 * and replaces the file whole. LoadGame passes the chosen slot through ReadSaveSlot, CheckSaveSlot
 * and CommitSaveSlot in that order; the first two work on a StagedSlot, and the commit alone
 * changes the game's tables. The upgraded flag carries the need for further upgrade work from the
 * read to the commit.
 */
#include "data/saved_games.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "baselib/random.h"
#include "data/current_ruler.h"
#include "data/end_condition_targets.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/record_io.h"
#include "data/route_tables.h"
#include "data/ruler_rules.h"
#include "data/world_check.h"
#include "data/world_hooks.h"
#include "host/host.h"

namespace {

// セーブデータがありません
constexpr const char* kNoSavesText =
    "\x83\x5A\x81\x5B\x83\x75\x83\x66\x81\x5B\x83\x5E\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";
// セーブデータを読み込めませんでした
constexpr const char* kUnreadableText =
    "\x83\x5A\x81\x5B\x83\x75\x83\x66\x81\x5B\x83\x5E\x82\xF0\x93\xC7\x82\xDD\x8D\x9E\x82\xDF"
    "\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD";
// セーブできませんでした
constexpr const char* kNotSavedText =
    "\x83\x5A\x81\x5B\x83\x75\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD";

constexpr int kCurrentDataVersion = 200;

// Gives 0xFFFF when no hook is set or its answer lies outside 0..9; both callers take that as a
// cancel and return 0 without a message.
int ChooseSlot(const std::vector<uint8_t>& image, bool forSaving) {
    auto choose = GetWorldHooks().chooseSaveSlot;
    if (!choose) return 0xFFFF;
    int slot = choose(image.data(), static_cast<int>(image.size()), forSaving);
    return slot >= 0 && slot < kSaveSlotCount ? slot : 0xFFFF;
}

// The chains of an older slot are made again from the item owners alone:
// every existing item joins the chain of its owner, in item order, as
// RebuildOfficerItems links them.
void RebuildItemChains(WorldImage& world) {
    // Holds the latest item linked for each owner, indexed by officer number 1..400, so entry 0
    // stays unused. If officer 5 owns items 3, 7 and 9, officerCareers[4].firstItem becomes 3,
    // item 3 points to 7, item 7 to 9, and item 9 keeps kNoItem.
    int last[kOfficerCount + 1];
    std::fill(std::begin(last), std::end(last), kNoItem);
    // Old links are cleared first; otherwise an officer without items, or the last item of a
    // chain, would keep a stale one.
    for (OfficerCareer& career : world.officerCareers) career.firstItem = kNoItem;
    for (ItemRec& item : world.items) item.next = kNoItem;
    for (int item = 0; item < kItemCount; ++item) {
        int owner = world.items[item].owner;
        // The range test also guards the indexing of last and officerCareers below.
        if ((world.items[item].flags & 1) == 0 || owner < 1 || owner > kOfficerCount) continue;
        if (last[owner] == kNoItem) {
            world.officerCareers[owner - 1].firstItem = static_cast<uint16_t>(item);
        } else {
            world.items[last[owner]].next = static_cast<uint16_t>(item);
        }
        last[owner] = item;
    }
}

}  // namespace

SavedGamesRead ReadSavedGamesFile(const char* name, std::vector<uint8_t>& image) {
    image.clear();
    FileObject file;
    if (!OpenDataFile(file, name, FileOpenRead)) {
        return IsDataFileMissing(name) ? SavedGamesRead::Missing : SavedGamesRead::Unreadable;
    }
    // A folder or a device of that name is no file of saved games.
    std::error_code error;
    int size = std::filesystem::is_regular_file(DataFilePath(name), error) ? file.GetSize() : -1;
    bool read = size >= 0;
    if (read) {
        // A longer file is cut at the full size. A shorter one gives a shorter image, which
        // SaveGame pads and LoadGame measures.
        image.resize(static_cast<size_t>(std::min(size, kSavedGamesFileSize)));
        read = ReadFileExactly(file, image.data(), static_cast<int>(image.size()));
    }
    CloseFile(file.handle);
    if (!read) image.clear();
    return read ? SavedGamesRead::Read : SavedGamesRead::Unreadable;
}

std::vector<uint8_t> NewSavedGamesImage() { return std::vector<uint8_t>(kSavedGamesFileSize, 0); }

void WriteSaveSlot(uint8_t* slot) {
    SaveSlotHeader header{};
    header.year = static_cast<uint16_t>(GetYear());
    header.month = static_cast<uint8_t>(GetMonth());
    header.used = 1;
    header.scenario = static_cast<uint8_t>(GetScenario());
    const char* name = GetRulerName(CurrentRuler);
    // Copies at most 8 bytes; the zeroed header supplies the closing NUL.
    for (size_t i = 0; i + 1 < sizeof header.rulerName && name[i] != 0; ++i) {
        header.rulerName[i] = static_cast<uint8_t>(name[i]);
    }
    // Must come before CaptureWorld, so that the captured state holds the current seed.
    StoreRandomSeed(GetRandomSeed());
    auto world = std::make_unique<WorldImage>();
    CaptureWorld(*world);
    EncodeSaveSlot(header, *world, slot);
}

// The used byte is tested before the full length, so a cut-off slot that is marked unused counts
// as Empty. With used 1, a size of 14 to 44,333 bytes is Short. The staged header is already
// filled in either case.
SlotRead ReadSaveSlot(const uint8_t* slot, int size, StagedSlot& staged) {
    if (size < kSaveSlotHeaderSize) return SlotRead::Short;
    DecodeSaveSlotHeader(slot, staged.header);
    if (staged.header.used != 1) return SlotRead::Empty;
    if (size < kSaveSlotSize) return SlotRead::Short;
    DecodeSaveSlot(slot, staged.header, staged.world);
    staged.upgraded = staged.world.state.version < kCurrentDataVersion;
    if (staged.upgraded) {
        staged.world.state.version = kCurrentDataVersion;
        RebuildItemChains(staged.world);
    }
    return SlotRead::Read;
}

std::vector<std::string> CheckSaveSlot(const StagedSlot& staged) {
    std::vector<std::string> problems = CheckWorldImage(staged.world, WorldCheckDepth::Structure);
    const GameStateBlock& state = staged.world.state;
    // A game is saved within its month, after the fresh start has gone.
    if (staged.world.calendar.month < 1 || staged.world.calendar.month > 12)
        problems.emplace_back("month " + std::to_string(staged.world.calendar.month) + " is no month");
    if ((state.systemFlags & SystemFreshStart) != 0) problems.emplace_back("a fresh start in the middle of a month");
    // A target count of 0 would be met at once.
    if ((state.endConditions & EndTargetOfficers) != 0 && state.targetOfficerCount == 0)
        problems.emplace_back("officers to gather but none to count");
    if ((state.endConditions & EndTargetItems) != 0 && state.targetItemCount == 0)
        problems.emplace_back("items to hold but none to count");
    return problems;
}

// Makes no checks of its own, so the staged slot must have come through ReadSaveSlot and
// CheckSaveSlot first.
void CommitSaveSlot(const StagedSlot& staged) {
    CommitWorld(staged.world);
    // Follows CommitWorld because the stored seed arrives with the committed state.
    SetRandomSeed(GetStoredRandomSeed());
    if (staged.upgraded) ResetBuiltinItems();
    RebuildDistanceTablesAfterLoad();
    CurrentRulerOfficer = 0xFFFF;
}

void RemoveStaleSavedGamesTemporaries() { host::RemoveStaleReplacements(DataFilePath(kSavedGamesFileName)); }

int SaveGame() {
    std::vector<uint8_t> image;
    switch (ReadSavedGamesFile(kSavedGamesFileName, image)) {
    // Zero padding gives a short file its full ten slots; those wholly beyond its old end then
    // read as unused.
    case SavedGamesRead::Read: image.resize(kSavedGamesFileSize, 0); break;
    case SavedGamesRead::Missing: image = NewSavedGamesImage(); break;
    case SavedGamesRead::Unreadable:
        // The other slots of a file that cannot be read must not be lost.
        WorldShowMessage(kUnreadableText, 0xFFFF, 0xFFFF);
        WorldShowMessage(kNotSavedText, 0xFFFF, 0xFFFF);
        return 0;
    }
    int slot = ChooseSlot(image, true);
    if (slot == 0xFFFF) return 0;
    // The other slots go back to the file as the bytes that were read.
    WriteSaveSlot(image.data() + SaveSlotOffset(slot));
    if (!host::ReplaceFileSafely(DataFilePath(kSavedGamesFileName), image.data(), image.size())) {
        WorldShowMessage(kNotSavedText, 0xFFFF, 0xFFFF);
        return 0;
    }
    return 1;
}

int LoadGame() {
    std::vector<uint8_t> image;
    switch (ReadSavedGamesFile(kSavedGamesFileName, image)) {
    case SavedGamesRead::Read: break;
    case SavedGamesRead::Missing: WorldShowMessage(kNoSavesText, 0xFFFF, 0xFFFF); return 0;
    case SavedGamesRead::Unreadable: WorldShowMessage(kUnreadableText, 0xFFFF, 0xFFFF); return 0;
    }
    int slot = ChooseSlot(image, false);
    if (slot == 0xFFFF) return 0;
    // Can be zero or negative for a short file. With 50,000 bytes, slot 1 starts at 44,346 and has
    // 5,654 left, so it is Short if marked used; slot 2 would start at 88,680 and counts as Empty.
    int available = static_cast<int>(image.size()) - SaveSlotOffset(slot);
    auto staged = std::make_unique<StagedSlot>();
    SlotRead read = available > 0 ? ReadSaveSlot(image.data() + SaveSlotOffset(slot), available, *staged)
                                  : SlotRead::Empty;
    if (read == SlotRead::Empty) return 0;
    // Any single problem stops the load; the problem texts themselves are not shown to the player.
    if (read == SlotRead::Short || !CheckSaveSlot(*staged).empty()) {
        WorldShowMessage(kDamagedSavesText, 0xFFFF, 0xFFFF);
        return 0;
    }
    CommitSaveSlot(*staged);
    return 1;
}

/*
 * Turns an old saved-games file into a new one in memory and writes the result once at the end.
 * ConvertOldSaves runs its checks, reads the old bytes and hands each slot to ConvertOldSlot.
 * There a WorldImage is filled through the old layout, patched with defaults and with the careers
 * and items decoded by hand, then encoded in the new layout. The patching must follow UnpackWorld,
 * because it overwrites parts of the same image.
 */
#include "data/save_conversion.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "baselib/drive.h"
#include "data/old_save_slot.h"
#include "data/record_io.h"
#include "data/saved_games.h"
#include "data/world_hooks.h"
#include "host/host.h"

namespace {

void ShowConversionMessage(int n) { WorldShowMessage(WorldMessageText(n), 0xFFFF, 0xFFFF); }

// Percent runs from 0 to 100 during a conversion, and -1 follows once the slots are done; without
// a hook the call does nothing.
void ShowProgress(int percent) {
    if (GetWorldHooks().conversionProgress) GetWorldHooks().conversionProgress(percent);
}

// The defaults of what the old slot lacks, filled in after its tables are
// read: no end conditions, the reset targets, the longer careers, the items'
// states and definitions.
void ConvertStateBlock(WorldImage& world) {
    world.state.endConditions = 0;
    world.state.targetOfficerCount = 0;
    world.state.targetItemCount = 0;
    world.state.timeLimitYears = 0;
    std::fill(std::begin(world.rulerTargets), std::end(world.rulerTargets), EmptyRulerTargets());
}

void ConvertOfficerCareers(const uint8_t* old, WorldImage& world) {
    for (int i = 0; i < kOfficerCount; ++i) {
        RecordReader d(old + kOldSlotCareerOffset + i * kOldCareerSize);
        OfficerCareer& career = world.officerCareers[i];
        career = OfficerCareer{};
        career.boundRuler = d.Byte();
        career.shunnedRuler = d.Byte();
        career.vigour = d.Byte();
        career.unit = d.Byte();
        career.formation = d.Byte();
        career.flags = d.Word();
        career.firstItem = kNoItem;  // rebuilt from the owners on the first load
    }
}

void ConvertItems(const uint8_t* old, WorldImage& world) {
    RecordReader owners(old + kOldSlotItemOwnerOffset);
    for (int item = 0; item < kItemCount; ++item) {
        ItemRec& record = world.items[item];
        record = ItemRec{};
        record.owner = kNoOfficer;
        record.next = kNoItem;
        // Only built-in items have an owner word in the old slot, so the reader advances just for
        // them; later items keep the blank record made above.
        if (item < kBuiltinItemCount) {
            record.owner = owners.Word();
            record.flags = BuiltinItemDefaults[item].flags;
            record.kind = BuiltinItemDefaults[item].kind;
            record.abilities = BuiltinItemDefaults[item].abilities;
            record.picture = static_cast<uint8_t>(item);
        }
    }
    CopyRecordRun(ItemDefTemplate().data(), world.itemDefs, kItemCount, kItemDefRecSize, DecodeItemDefRec);
}

}  // namespace

// The used byte is not looked at: an empty slot goes through the same steps and keeps its 0.
void ConvertOldSlot(const uint8_t* oldSlot, uint8_t* newSlot) {
    auto world = std::make_unique<WorldImage>();
    SaveSlotHeader header{};
    DecodeSaveSlotHeader(oldSlot, header);
    UnpackWorld(oldSlot, kOldSlotLayout, *world);
    ConvertStateBlock(*world);
    ConvertOfficerCareers(oldSlot, *world);
    ConvertItems(oldSlot, *world);
    EncodeSaveSlot(header, *world, newSlot);
}

bool CheckConvertSpace(int drive) {
    // Free space of exactly 443,352 bytes is enough, 443,351 is not.
    if (GetDiskFreeBytes(drive) > static_cast<uint32_t>(kSavedGamesFileSize - 1)) return true;
    ShowConversionMessage(13089);
    return false;
}

bool WriteImageToFile(const char* name, const std::vector<uint8_t>& image, int n) {
    if (n < 0 || static_cast<size_t>(n) > image.size()) return false;
    return host::ReplaceFileSafely(DataFilePath(name), image.data(), static_cast<size_t>(n));
}

int ConvertOldSaves(const char* oldName, const char* newName, bool) {
    FileObject old;
    if (!OpenDataFile(old, oldName, FileOpenRead)) {
        ShowConversionMessage(13087);
        return 0;
    }
    if (!IsDataFileMissing(newName)) {
        CloseFile(old.handle);
        ShowConversionMessage(13090);
        return 0;
    }
    // The model has one drive, so the save disk is the current drive too.
    if (!CheckConvertSpace(0)) {
        CloseFile(old.handle);
        return 0;
    }
    std::vector<uint8_t> oldImage(kOldSavedGamesFileSize);
    // A file that is there but short is a damaged one, not a missing one.
    if (!ReadFileExactly(old, oldImage.data(), kSavedGamesHeadSize)) {
        CloseFile(old.handle);
        WorldShowMessage(kDamagedSavesText, 0xFFFF, 0xFFFF);
        return 0;
    }
    // Both leading bytes must be 0, so a head that carries the conversion mark 1 set further down
    // is turned away here.
    if (oldImage[0] != 0 || oldImage[1] != 0) {
        CloseFile(old.handle);
        return 0;
    }
    bool whole = ReadFileExactly(old, oldImage.data() + kSavedGamesHeadSize,
                                 kOldSavedGamesFileSize - kSavedGamesHeadSize);
    CloseFile(old.handle);
    if (!whole) {
        WorldShowMessage(kDamagedSavesText, 0xFFFF, 0xFFFF);
        return 0;
    }

    std::vector<uint8_t> area(kSavedGamesFileSize, 0);
    std::memcpy(area.data(), oldImage.data(), kSavedGamesHeadSize);
    // Set after the copy, which brings in the old head with its 0.
    area[0] = 1;
    ShowProgress(0);
    for (int i = 0; i < kSaveSlotCount; ++i) {
        // Slots are converted from last to first while progress counts up: i = 0 handles slot 9
        // and reports 10, i = 9 handles slot 0 and reports 100.
        int slot = kSaveSlotCount - 1 - i;
        ConvertOldSlot(oldImage.data() + OldSaveSlotOffset(slot), area.data() + SaveSlotOffset(slot));
        ShowProgress((i + 1) * 10);
    }
    ShowProgress(-1);
    // The name is tested again because the replacement would overwrite a file that appeared there
    // during the conversion.
    if (!IsDataFileMissing(newName) || !WriteImageToFile(newName, area, kSavedGamesFileSize)) {
        ShowConversionMessage(13088);
        return 0;
    }
    return 1;
}

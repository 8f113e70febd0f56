/*
 * Fills the live game tables from one stored scenario record. LoadScenario reads the entry into a
 * buffer and hands it to LoadScenarioRecord, which checks the size before it writes anything,
 * copies the tables over, puts the player's options back and resets what the record does not
 * carry. A failed read arrives as an empty record and is refused by the same size check.
 */
#include "data/scenario_file.h"

#include <vector>

#include "data/current_ruler.h"
#include "data/route_tables.h"
#include "data/world_hooks.h"
#include "media/indexed_archive.h"
#include "media/indexed_format.h"

namespace {

// The entry of scenario s, or nothing when the file or the entry is missing.
std::vector<uint8_t> ReadScenarioEntry(int s) {
    std::vector<uint8_t> record;
    if (s < 1) return record;
    IndexedArchive archive;
    if (!archive.Open(kScenarioFileName, 0)) return record;
    // The buffer starts at 65,535 bytes and is cut below to the size read; a size of zero or less
    // leaves it empty.
    record.resize(0xFFFF);
    int size = archive.ReadEntry(static_cast<uint32_t>(s - 1), record);
    archive.Close();
    archive.Destroy();
    record.resize(size > 0 ? static_cast<size_t>(size) : 0);
    return record;
}

}  // namespace

int LoadScenario(int s) {
    std::vector<uint8_t> record = ReadScenarioEntry(s);
    return LoadScenarioRecord(record.data(), static_cast<int>(record.size()), s);
}

int LoadScenarioRecord(const uint8_t* record, int size, int s) {
    // The length with no officers, 6,618 bytes, is tested first so that the officer count can be
    // read at all; the count then sets the full length, such as 16,830 for 148.
    if (record == nullptr || size < ScenarioRecSize(0)) return 0;
    const int officers = GetLittleEndian16(record + kScenarioOfficerCountOffset);
    if (officers > kOfficerCount || size < ScenarioRecSize(officers)) return 0;

    const int systemFlags = GetSystemFlags();
    const int progressFlags = GetProgressFlags();
    const int startOptions = GetStartOptionFlags();
    const int displayTime = GetDisplayTime();

    const uint8_t* at = record;
    CopyStateBlock(at);
    CopyCalendarBlock(at + kScenarioCalendarOffset);
    CopyCityRecords(at + kScenarioCityOffset, 1, kCityCount);
    CopyRulerRecords(at + kScenarioRulerOffset, 1, kRulerCount);
    UnpackOfficerRecords(at + kScenarioOfficerOffset, 1, officers);
    CopyItemStates(at + kScenarioOfficerOffset + kScenarioOfficerSize * officers, 0, kItemCount);

    SetSystemFlags(systemFlags);
    SetProgressFlags(progressFlags);
    SetStartOptionFlags(startOptions);
    SetDisplayTime(displayTime);
    SetScenario(s);
    CurrentRuler = kNoRuler;
    CurrentRulerOfficer = kNoOfficer;

    ClearEndConditions(0xFF);
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        ResetRulerGoalAndRecord(ruler);
        RulerTargetTable[ruler - 1] = EmptyRulerTargets();
    }
    ResetItemDefs();
    ResetBuiltinItems();
    for (int officer = 1; officer <= officers; ++officer) RebuildOfficerItems(officer);
    RebuildDistanceTablesAfterLoad();
    if (GetWorldHooks().reloadMainMapGraphics) GetWorldHooks().reloadMainMapGraphics();
    return 1;
}

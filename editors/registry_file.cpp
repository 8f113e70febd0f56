/*
 * Keeps the registered officers' file and the tournament records in step with the registry slots.
 * Saving builds an image of all slots, replaces the officer file, and then blanks the tournament
 * records of officers deleted since the last save. A record's place depends on the officer count
 * of a scenario, so that count is read from the scenario archive first. Deletion marks stay in the
 * shared registry state until the records have been written, which lets a later save try again.
 */
#include "editors/registry_file.h"

#include <algorithm>

#include "baselib/file.h"
#include "data/custom_files.h"
#include "data/record_io.h"
#include "data/scenario_file.h"
#include "editors/registry_state.h"
#include "host/host.h"
#include "media/indexed_archive.h"
#include "media/indexed_format.h"

namespace {

constexpr int kTournamentScenario = 12;
constexpr int kStatusWordAt = 10;

// The whole file, or empty when it is missing or of another size.
std::vector<uint8_t> ReadWholeFile(const char* name, int size) {
    std::vector<uint8_t> bytes;
    FileObject file;
    if (!OpenDataFile(file, name, FileOpenRead)) return bytes;
    if (file.GetSize() == size) {
        bytes.resize(static_cast<size_t>(size));
        // A partial read is dropped, so callers see either the full size or nothing.
        if (!ReadFileExactly(file, bytes.data(), size)) bytes.clear();
    }
    CloseFile(file.handle);
    return bytes;
}

// Scenario numbers start at 1 and archive entries at 0. A missing archive or short entry gives -1,
// which callers can tell from a count of zero.
int ScenarioOfficerCount(int s) {
    IndexedArchive archive;
    if (!archive.Open(kScenarioFileName, 0)) return -1;
    std::vector<uint8_t> record(0xFFFF);
    const int size = archive.ReadEntry(static_cast<uint32_t>(s - 1), record);
    archive.Close();
    archive.Destroy();
    if (size < ScenarioRecSize(0)) return -1;
    return GetLittleEndian16(record.data() + kScenarioOfficerCountOffset);
}

}  // namespace

// All state records come first, then all profiles: slot 295 is k = 2, with its profile two profile
// sizes past the end of the state block.
std::vector<uint8_t> BuildCustomOfficerImage() {
    std::vector<uint8_t> image(static_cast<size_t>(kCustomOfficerFileSize));
    for (int k = 0; k < kRegistrySlots; ++k) {
        uint8_t* state = image.data() + kOfficerStateSize * k;
        uint8_t* profile = image.data() + kOfficerStateSize * kRegistrySlots + kOfficerProfileSize * k;
        CopyOfficerOut(kFirstRegistrySlot + k, state, profile);
        // Status 7 in the file, whatever the officer holds in memory.
        const uint16_t word = static_cast<uint16_t>((GetLittleEndian16(state + kStatusWordAt) & ~StatusKindMask) | OfficerDead);
        PutLittleEndian16(state + kStatusWordAt, word);
    }
    return image;
}

// A failed write returns 0 before memory is touched. Trouble with the tournament records does not
// fail the save; their marks simply remain.
int SaveCustomOfficers() {
    const std::vector<uint8_t> image = BuildCustomOfficerImage();
    if (!host::ReplaceFileSafely(DataFilePath(kCustomOfficerFileName), image.data(), image.size())) return 0;
    for (int slot = kFirstRegistrySlot; slot <= kLastRegistrySlot; ++slot) SetOfficerStatus(slot, OfficerGeneral);
    ClearDeletedTournamentRecords();
    return 1;
}

// Charm rolls start at 25 or higher, so zero can stand for an empty slot.
bool IsRegistrySlotOccupied(int slot) { return GetOfficerBaseCharm(slot) != 0; }

// When every slot is taken the result is one past the last, 393, which callers must not use as a
// slot.
int FindFreeRegistrySlot() {
    for (int slot = kFirstRegistrySlot; slot <= kLastRegistrySlot; ++slot)
        if (!IsRegistrySlotOccupied(slot)) return slot;
    return kLastRegistrySlot + 1;
}

int CountRegisteredOfficers() {
    int count = 0;
    for (int slot = kFirstRegistrySlot; slot <= kLastRegistrySlot; ++slot) count += IsRegistrySlotOccupied(slot) ? 1 : 0;
    return count;
}

// Registered officers are numbered from 1 on after the scenario's own: with 200 of those, slot 293
// is 201 and slot 295 is 203. Zero means no number.
int RegisteredTournamentNumber(int slot) {
    if (slot < kFirstRegistrySlot || slot > kLastRegistrySlot) return 0;
    const int scenarioOfficers = ScenarioOfficerCount(kTournamentScenario);
    if (scenarioOfficers < 0) return 0;
    const int number = scenarioOfficers + 1 + (slot - kFirstRegistrySlot);
    return number <= kOfficerCount ? number : 0;
}

bool CanOpenTournamentRecords() {
    FileObject file;
    if (!OpenDataFile(file, kTournamentRecordFileName, FileOpenRead)) return false;
    CloseFile(file.handle);
    return true;
}

// True when nothing is left to clear. Any failure returns false with the marks intact.
bool ClearDeletedTournamentRecords() {
    RegistryState& registry = Registry();
    if (std::none_of(std::begin(registry.deletedSinceSave), std::end(registry.deletedSinceSave), [](bool b) { return b; }))
        return true;
    // Without scenario 12 the records' places are not known: they wait.
    if (ScenarioOfficerCount(kTournamentScenario) < 0) return false;
    std::vector<uint8_t> records = ReadWholeFile(kTournamentRecordFileName, kTournamentRecordFileSize);
    if (records.empty()) return false;
    for (int k = 0; k < kRegistrySlots; ++k) {
        if (!registry.deletedSinceSave[k]) continue;
        const int number = RegisteredTournamentNumber(kFirstRegistrySlot + k);
        // The count was readable just above, so zero here means a number past the last officer,
        // who has no record to blank.
        if (number == 0) continue;
        std::fill_n(records.begin() + kTournamentRecordSize * (number - 1), kTournamentRecordSize, uint8_t{0});
    }
    if (!host::ReplaceFileSafely(DataFilePath(kTournamentRecordFileName), records.data(), records.size())) return false;
    // Only after the file is replaced; clearing the marks earlier would lose them if the write
    // failed.
    std::fill(std::begin(registry.deletedSinceSave), std::end(registry.deletedSinceSave), false);
    return true;
}

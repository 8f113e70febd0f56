// The officer tables in saved games, scenarios and the officer files.
#include <cstddef>
#include <vector>

#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/record_io.h"

namespace {

// Holds a run of officers first..first+count-1 within the tables; false when
// first is no officer. count is cut at officer 400.
bool ClipRun(int first, int& count) {
    // With 400 officers, first 398 and count 10 leave 400 - 398 + 1 = 3. The cut is written back
    // through the reference, so callers must size and copy with the changed count.
    if (first < 1 || first > kOfficerCount || count < 0) return false;
    if (count > kOfficerCount - first + 1) count = kOfficerCount - first + 1;
    return true;
}

}  // namespace

// The block holds all the states, then all the profiles, then, if asked for, all the careers. It
// is read whole before any table is touched, so a short file returns false and leaves the officers
// as they were.
bool ReadOfficerRecords(FileObject& file, int first, int count, bool withCareer) {
    if (!ClipRun(first, count)) return false;
    int total = count * (kOfficerStateSize + kOfficerProfileSize + (withCareer ? kOfficerCareerSize : 0));
    std::vector<uint8_t> bytes(static_cast<size_t>(total));
    if (!ReadFileExactly(file, bytes.data(), total)) return false;
    const uint8_t* at = bytes.data();
    // Each run advances the read position by the size it returns, so the three copies must keep
    // the order of the file.
    at += CopyRecordRun(at, &OfficerStateTable[first - 1], count, kOfficerStateSize, DecodeOfficerState);
    at += CopyRecordRun(at, &OfficerProfileTable[first - 1], count, kOfficerProfileSize, DecodeOfficerProfile);
    if (withCareer) CopyRecordRun(at, &OfficerCareerTable[first - 1], count, kOfficerCareerSize, DecodeOfficerCareer);
    return true;
}

// Writes the runs in the order ReadOfficerRecords expects. The first failing run stops the rest,
// but runs written before it stay in the file.
bool WriteOfficerRecords(FileObject& file, int first, int count, bool withCareer) {
    if (!ClipRun(first, count)) return false;
    return WriteRecordRun(file, &OfficerStateTable[first - 1], count, kOfficerStateSize, EncodeOfficerState) &&
           WriteRecordRun(file, &OfficerProfileTable[first - 1], count, kOfficerProfileSize, EncodeOfficerProfile) &&
           (!withCareer ||
            WriteRecordRun(file, &OfficerCareerTable[first - 1], count, kOfficerCareerSize, EncodeOfficerCareer));
}

// There is no length to check against: memory must hold the states and then the profiles of the
// clipped run. Careers are not part of this layout.
void UnpackOfficerRecords(const uint8_t* memory, int first, int count) {
    if (!ClipRun(first, count)) return;
    memory += CopyRecordRun(memory, &OfficerStateTable[first - 1], count, kOfficerStateSize, DecodeOfficerState);
    CopyRecordRun(memory, &OfficerProfileTable[first - 1], count, kOfficerProfileSize, DecodeOfficerProfile);
}

void CopyOfficerIn(const uint8_t* stateBytes, const uint8_t* profileBytes, int officer) {
    DecodeOfficerState(stateBytes, GetOfficerStateRecord(officer));
    DecodeOfficerProfile(profileBytes, GetOfficerProfileRecord(officer));
}

void CopyOfficerOut(int officer, uint8_t* stateBuffer, uint8_t* profileBuffer) {
    EncodeOfficerState(GetOfficerStateRecord(officer), stateBuffer);
    EncodeOfficerProfile(GetOfficerProfileRecord(officer), profileBuffer);
}

// Every field not named below falls back to its default. The 255 in firstItem empties his item
// chain, but the items' owner fields are not touched, so RebuildOfficerItems can link them again.
void ResetOfficerCareer(int officer) {
    OfficerCareer& c = GetOfficerCareerRecord(officer);
    c = OfficerCareer{};
    c.boundRuler = 255;
    c.shunnedRuler = 255;
    c.vigour = 100;
    c.unit = 255;
    c.formation = 255;
    c.firstItem = 255;
}

// The owner fields are authoritative; an item already in his chain stays
// where it is (LinkItemToOwner never links an item twice).
void RebuildOfficerItems(int officer) {
    for (int item = 0; item < kItemCount; ++item) {
        if (ItemExists(item) && GetItemOwner(item) == officer) LinkItemToOwner(officer, item);
    }
}

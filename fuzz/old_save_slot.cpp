// One slot of the base edition's saved games, converted into this edition's
// slot, which is then read and checked as a load would.
#include "data/old_save_slot.h"
#include "data/save_conversion.h"
#include "data/saved_games.h"
#include "fuzz/world_fuzz.h"
#include "tools/saved_games_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResetFuzzWorld();
    FuzzBytes old(data, data + size);
    old.resize(GetOldSaveSlotSize());
    FuzzBytes slot(kSaveSlotSize);
    ConvertOldSlot(old.data(), slot.data());
    StagedSlot staged;
    if (ReadSaveSlot(slot.data(), kSaveSlotSize, staged) == SlotRead::Read) CheckSaveSlot(staged);
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    MakeFuzzSeedWorld();
    WorldImage world;
    CaptureWorld(world);
    SaveSlotHeader header{};
    header.used = 1;
    seeds.push_back(BuildOldSaveSlot(header, world));
}

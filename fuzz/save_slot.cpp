// One slot of the saved-games file, read into its staging copy, checked, and
// committed to the tables only when the check finds nothing; then the rules
// on the tables run over what it left.
#include "data/saved_games.h"
#include "fuzz/world_fuzz.h"
#include "tools/saved_games_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResetFuzzWorld();
    StagedSlot staged;
    if (ReadSaveSlot(data, static_cast<int>(size), staged) == SlotRead::Read && CheckSaveSlot(staged).empty()) {
        CommitSaveSlot(staged);
        ExerciseFuzzWorld();
    }
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    MakeFuzzSeedWorld();
    FuzzBytes slot(kSaveSlotSize);
    WriteSaveSlot(slot.data());
    seeds.push_back(slot);
}

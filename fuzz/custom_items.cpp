// The user-made item file, read as the game loads it, then the rules on
// the items.
#include "data/custom_files.h"
#include "fuzz/world_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResetFuzzWorld();
    PutFuzzFile("NIDATA.Q7", {data, size});
    LoadCustomItems();
    ExerciseFuzzWorld();
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    MakeFuzzSeedWorld();
    seeds.push_back(WrittenBytes(
        [](FileObject& f) { WriteItems(f, kBuiltinItemCount, kItemCount - kBuiltinItemCount); }));
}

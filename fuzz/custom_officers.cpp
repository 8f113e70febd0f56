// The user-made officer file, read as the game loads it, then the rules on
// the tables.
#include "data/custom_files.h"
#include "fuzz/world_fuzz.h"
#include "tools/scenario_file_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResetFuzzWorld();
    PutFuzzFile("NBDATA.Q7", {data, size});
    LoadCustomOfficers();
    ExerciseFuzzWorld();
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    MakeFuzzSeedWorld();
    WorldImage world;
    CaptureWorld(world);
    seeds.push_back(BuildCustomOfficerFile(world));
}

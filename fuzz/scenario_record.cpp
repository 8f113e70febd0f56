// One record of the scenario file, copied into the tables as a new game
// does; then the rules on the tables run over what it left.
#include "data/scenario_file.h"
#include "fuzz/world_fuzz.h"
#include "tools/scenario_file_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResetFuzzWorld();
    if (LoadScenarioRecord(data, static_cast<int>(size), 1)) ExerciseFuzzWorld();
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    MakeFuzzSeedWorld();
    WorldImage world;
    CaptureWorld(world);
    FuzzBytes record;
    std::string error;
    if (BuildScenarioRecord(world, record, error)) seeds.push_back(record);
}

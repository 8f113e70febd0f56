// The ruler tables of a saved game, then the rules on them.
#include "fuzz/world_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTableReader({data, size}, [](FileObject& f) { ReadRulerTables(f); });
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    MakeFuzzSeedWorld();
    seeds.push_back(WrittenBytes([](FileObject& f) { WriteRulerTables(f); }));
}

// The game-state and calendar blocks of a saved game, then the rules that
// read them.
#include "fuzz/world_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTableReader({data, size}, [](FileObject& f) {
        if (ReadStateBlock(f)) ReadCalendarBlock(f);
        GetYear();
        GetMonth();
        GetSeason();
        GetMonthCount();
        for (int kind = 0; kind < 4; ++kind) GetRulerResourceCap(kind);
    });
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    MakeFuzzSeedWorld();
    seeds.push_back(WrittenBytes([](FileObject& f) { WriteStateBlock(f) && WriteCalendarBlock(f); }));
}

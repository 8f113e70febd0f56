// The item records of a saved game: a range of items (the input's first
// bytes choose it) read from a file, then the rules on them.
#include "fuzz/world_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const int first = in.Byte() % 102;
    const int count = in.Byte() % 102;
    return FuzzTableReader(in.Rest(), [&](FileObject& f) { ReadItems(f, first, count); });
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    MakeFuzzSeedWorld();
    FuzzBytes seed = {0, kItemCount};
    FuzzBytes file = WrittenBytes([](FileObject& f) { WriteItems(f, 0, kItemCount); });
    seed.insert(seed.end(), file.begin(), file.end());
    seeds.push_back(seed);
}

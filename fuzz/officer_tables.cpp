// The officer records of a saved game or a scenario: a range of officers
// (the input's first bytes choose it) read from a file, then the rules on them.
#include "fuzz/world_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const int first = in.Word() % 403;
    const int count = in.Word() % 403;
    const bool withCareer = in.Byte() & 1;
    return FuzzTableReader(in.Rest(), [&](FileObject& f) { ReadOfficerRecords(f, first, count, withCareer); });
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    MakeFuzzSeedWorld();
    for (int career = 0; career < 2; ++career) {
        FuzzBytes seed = {1, 0, kOfficerCount & 0xFF, kOfficerCount >> 8, static_cast<uint8_t>(career)};
        FuzzBytes file = WrittenBytes([&](FileObject& f) { WriteOfficerRecords(f, 1, kOfficerCount, career); });
        seed.insert(seed.end(), file.begin(), file.end());
        seeds.push_back(seed);
    }
}

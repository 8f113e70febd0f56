// The indexed archive: its table of offsets and sizes, then every entry.
#include "fuzz/fuzz_target.h"
#include "media/indexed_archive.h"
#include "tools/indexed_archive_writer.h"

// Opens the input as an archive and reads its entries into one reused buffer, trapping on a
// negative or oversized count.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PutFuzzFile("FUZZ.Q7", {data, size});
    IndexedArchive archive;
    if (archive.Open("A:FUZZ.Q7", 0) == 0) return 0;
    static std::vector<uint8_t> buffer(70000);
    // Testing the count before adding one keeps the largest from overflowing; a count of 2 gives 3
    // reads, 300 or more gives 300.
    const uint32_t entries = archive.count < 300 ? archive.count + 1 : 300;  // and one past the end
    for (uint32_t i = 0; i < entries; ++i) {
        // Even indexes get only 64 bytes of room, so longer entries meet a short buffer too.
        const int got = archive.ReadEntry(i, std::span<uint8_t>(buffer).first(i % 2 ? buffer.size() : 64));
        if (got < 0 || static_cast<size_t>(got) > buffer.size()) __builtin_trap();
    }
    archive.Close();
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    const std::vector<std::vector<uint8_t>> sets[] = {
        {},
        {{1, 2, 3}, {}, {9}},
        {std::vector<uint8_t>(300, 0x5A), {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& entries : sets) {
        IndexedArchiveWriter writer;
        for (const auto& entry : entries) writer.AddEntry(entry);
        seeds.push_back(writer.Build());
    }
}

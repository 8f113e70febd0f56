// The compressed archive: its header and directory, then every entry
// decoded through the shared decoder.
#include "fuzz/fuzz_target.h"
#include "media/compressed_archive.h"
#include "tools/compressed_archive_writer.h"

// Writes the input as an archive file, opens it and reads indexes 0 to 63 whatever its directory
// holds, trapping when a read reports more bytes than its span has room for. An archive that Open
// refuses ends the run early.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PutFuzzFile("FUZZ.Q7", {data, size});
    CompressedArchive archive;
    if (archive.Open("A:FUZZ.Q7", 0) == 0) return 0;
    static std::vector<uint8_t> buffer(1 << 16);
    for (uint32_t i = 0; i < 64; ++i) {
        const uint32_t want = archive.EntrySize(i);
        std::span<uint8_t> out(buffer);
        // The span shrinks to the size claimed but never grows past the buffer: 12 gives 12 bytes,
        // 100000 leaves 65536.
        if (want < out.size()) out = out.first(want);
        if (archive.ReadEntry(i, out) > out.size()) __builtin_trap();
    }
    archive.Close();
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    const std::vector<std::vector<uint8_t>> sets[] = {
        {{'a'}},
        {{1, 2, 3}, {}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
        {std::vector<uint8_t>(400, 0x20), {0x82, 0xA0, 0x82, 0xA2, 0x82, 0xA4, 0x0D, 0x0A}},
    };
    for (const auto& entries : sets) {
        CompressedArchiveWriter writer;
        for (const auto& entry : entries) writer.AddEntry(entry);
        seeds.push_back(writer.Build());
    }
}

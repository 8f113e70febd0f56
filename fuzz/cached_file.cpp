// The cached data file: opened in a mode the input chooses, then a run of
// seeks, reads and writes the input spells, on disk or in its memory image.
#include "fuzz/fuzz_target.h"
#include "media/cached_file.h"

// Drives one CachedFile through up to 31 steps taken from the input. The leading bytes give the
// open mode and the steps, and whatever is left becomes the file's contents, so the steps must be
// taken before the file is written. A read that reports more bytes than were asked for traps.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const uint8_t modeByte = in.Byte();
    const int modes[] = {0, CachedReadImage, CachedEmptyImage, CachedOpenPerAccess,
                         CachedReadImage | CachedOpenPerAccess};
    const int mode = modes[modeByte % 5] | ((modeByte & 0x10) ? FileOpenReadWrite : FileOpenRead);
    const uint8_t steps = in.Byte();
    std::vector<uint8_t> ops;
    // A short input yields zeros here, so every step is a whole five bytes: operation, three of
    // position, length.
    for (int i = 0; i < steps % 32; ++i) {
        for (int b = 0; b < 5; ++b) ops.push_back(in.Byte());
    }
    PutFuzzFile("FUZZ.Q7", in.Rest());
    CachedFile file;
    if (file.Open("A:FUZZ.Q7", mode) == 0) return 0;
    uint8_t buffer[512];
    for (size_t i = 0; i + 5 <= ops.size(); i += 5) {
        // The third position byte also carries a sign: 0x40 there subtracts 0x100000, so bytes 0,
        // 0, 0x40 give -1048576.
        const int32_t where = static_cast<int32_t>(ops[i + 1] | ops[i + 2] << 8 | (ops[i + 3] & 0x8F) << 16) -
                              ((ops[i + 3] & 0x40) ? 0x100000 : 0);
        const int n = ops[i + 4] % (sizeof buffer + 1);
        switch (ops[i] % 6) {
        case 0: file.Seek(where, ops[i] / 6 % 3); break;
        case 1: if (file.ReadAt(static_cast<uint32_t>(where), buffer, n) > n) __builtin_trap(); break;
        case 2: if (file.Read(buffer, n) > n) __builtin_trap(); break;
        case 3: file.WriteAt(static_cast<uint32_t>(where), buffer, n); break;
        case 4: file.GetSize(); break;
        default: file.Close(); file.Open("A:FUZZ.Q7", mode); break;
        }
    }
    file.Close();
    file.Destroy();
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    for (uint8_t mode = 0; mode < 5; ++mode) {
        // Four steps: read 8 bytes at 10, seek to 0, read 16, ask the size.
        FuzzBytes seed = {mode, 4, 1, 10, 0, 0, 8, 0, 0, 0, 0, 4, 2, 5, 0, 0, 16, 4, 0, 0, 0, 0};
        for (int i = 0; i < 100; ++i) seed.push_back(static_cast<uint8_t>(i));
        seeds.push_back(seed);
    }
}

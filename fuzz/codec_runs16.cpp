// The run-and-copy decoder of 16-colour pictures.
#include "fuzz/codec_fuzz.h"

// Hands DecodeRuns16 to the shared harness, so the header bytes choose the picture size and the
// rest is its stream.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzPictureDecoder(DecodeRuns16, data, size);
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    seeds.push_back(PictureSeed(12, 1, {0x02, 0x0F, 0xF0, 0x01}));
    seeds.push_back(PictureSeed(4, 2, {0x02, 0x00, 0x08, 0x80}));
}

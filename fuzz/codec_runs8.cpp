// The run-and-copy decoder of 8-colour pictures.
#include "fuzz/codec_fuzz.h"

// Decodes the input with DecodeRuns8 into the harness's sink, which checks each line number and
// counts the lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzPictureDecoder(DecodeRuns8, data, size);
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    seeds.push_back(PictureSeed(16, 1, {0x30, 0xFF}));
    seeds.push_back(PictureSeed(8, 2, {0x08, 0x00, 0x80, 0xC1}));
}

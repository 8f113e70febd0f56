// The LZSS decoder of 256-colour pictures.
#include "fuzz/codec_fuzz.h"

// Runs DecodeLzss through the shared picture harness, which traps on a line outside the picture or
// a returned count unlike the lines delivered.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzPictureDecoder(DecodeLzss, data, size);
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    seeds.push_back(PictureSeed(8, 1, {0xFF, 1, 2, 3, 4, 5, 6, 7, 8}));
    seeds.push_back(PictureSeed(5, 1, {0x03, 'A', 'B', 0xDE, 0xE0}));
    seeds.push_back(PictureSeed(4, 3, {0x02, 0x00, 0x00, 9, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// The command animation's sprite frames ("A:CANMA.Q7") from outside: an
// index and frames of any sizes, loaded into the sprite area and drawn,
// mirrored and masked by the scenes that show them.
#include "fuzz/animation_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint8_t> scenes = AnimFuzzScenes();
    static const std::vector<uint8_t> backgrounds = AnimFuzzBackgrounds({0, 1, 2, 3, 4, 5, 6, 7});
    FuzzInput input(data, size);
    const int scene = input.Byte() % 8;
    const std::span<const uint8_t> rest = input.Rest();
    PlayFuzzAnimation(scene, scenes, std::vector<uint8_t>(rest.begin(), rest.end()), backgrounds);
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    const std::vector<uint8_t> sprites = AnimFuzzSprites();
    for (uint8_t scene : {0, 6}) {
        FuzzBytes seed = {scene};
        seed.insert(seed.end(), sprites.begin(), sprites.end());
        seeds.push_back(seed);
    }
}

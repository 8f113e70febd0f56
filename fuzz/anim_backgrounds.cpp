// The command animation's backgrounds and occlusion masks ("A:CANMB.Q7")
// from outside: pictures and masks of any sizes under the scenes of every
// layout.
#include "fuzz/animation_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint8_t> scenes = AnimFuzzScenes();
    static const std::vector<uint8_t> sprites = AnimFuzzSprites();
    FuzzInput input(data, size);
    const int scene = input.Byte() % 8;
    const std::span<const uint8_t> rest = input.Rest();
    PlayFuzzAnimation(scene, scenes, sprites, std::vector<uint8_t>(rest.begin(), rest.end()));
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    // One layout's picture and masks a seed, so that each stays small.
    for (uint8_t layout : {0, 2, 4, 6}) {
        const std::vector<uint8_t> backgrounds = AnimFuzzBackgrounds({layout});
        FuzzBytes seed = {layout};
        seed.insert(seed.end(), backgrounds.begin(), backgrounds.end());
        seeds.push_back(seed);
    }
}

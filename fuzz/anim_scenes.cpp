// The command animation's scene file ("A:CANMD.Q7") from outside: headers,
// actor records and programs of any bytes, each scene played through the
// animation window to its end over sound sprites and backgrounds.
#include "fuzz/animation_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint8_t> sprites = AnimFuzzSprites();
    static const std::vector<uint8_t> backgrounds = AnimFuzzBackgrounds({0, 1, 2, 3, 4, 5, 6, 7});
    FuzzInput input(data, size);
    const int scene = input.Byte() % kAnimSceneCount;
    const std::span<const uint8_t> rest = input.Rest();
    PlayFuzzAnimation(scene, std::vector<uint8_t>(rest.begin(), rest.end()), sprites, backgrounds);
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    const std::vector<uint8_t> scenes = AnimFuzzScenes();
    for (uint8_t scene : {0, 2, 6, 7, 9}) {
        FuzzBytes seed = {scene};
        seed.insert(seed.end(), scenes.begin(), scenes.end());
        seeds.push_back(seed);
    }
}

// The settings file: read whole, asked for by name, and written back.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "fuzz/fuzz_target.h"
#include "host/backend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        std::filesystem::create_directories("config/oskavel");
        // The final 1 makes setenv replace a value the environment already holds, and
        // current_path() makes the path absolute.
        setenv("XDG_CONFIG_HOME", (std::filesystem::current_path() / "config").c_str(), 1);
        return true;
    }();
    (void)ready;
    PutFuzzFile("config/oskavel/settings", {data, size});
    uint32_t value = 0;
    host::ReadSetting("Sound", "Volume", value);
    host::ReadSetting("", "", value);
    host::detail::ReadTextSetting("glyph-font");
    // Only sizes divisible by 7, zero included, write back. The sum is unsigned, so a value of
    // 0xFFFFFFFF wraps to 0.
    if (size % 7 == 0) host::WriteSetting("Sound", "Volume", value + 1);
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    const char* files[] = {
        "Sound/Volume=12\nglyph-font=/usr/share/fonts/x.ttf\n",
        "# kept by the game\n=\nSound/Volume=99999999999\nSound/Volume=\n/=3\n",
        "",
    };
    // Each seed takes the text without its terminating NUL, so the last entry gives an empty
    // input.
    for (const char* file : files) seeds.emplace_back(file, file + std::string(file).size());
}

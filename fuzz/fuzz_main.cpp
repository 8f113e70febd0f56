// The part every fuzz target links: a private current folder, and the
// --seeds=DIR option that writes the target's seeds.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_target.h"

namespace {

void WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void PutFuzzFile(const char* name, std::span<const uint8_t> bytes) { WriteFile(name, bytes); }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        const char* arg = (*argv)[i];
        if (std::strncmp(arg, "--seeds=", 8) != 0) continue;
        std::filesystem::path folder = arg + 8;
        std::filesystem::create_directories(folder);
        std::vector<FuzzBytes> seeds;
        WriteFuzzSeeds(seeds);
        for (size_t n = 0; n < seeds.size(); ++n) WriteFile(folder / ("seed" + std::to_string(n)), seeds[n]);
        std::printf("%zu seeds written to %s\n", seeds.size(), folder.c_str());
        std::exit(0);
    }
    // The readers open their files in the current folder: give each run of
    // a target a folder of its own, removed when it ends.
    static std::string folder;
    char pattern[] = "/tmp/osk_fuzz_XXXXXX";
    if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) {
        std::perror("osk fuzz: no private folder");
        std::exit(1);
    }
    folder = pattern;
    std::atexit([] { std::filesystem::remove_all(folder); });
    return 0;
}

// The headless backend's script parser on arbitrary text.
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "host/script.h"

// Parses the input as a script and drops the steps, setup, error and result, so only a crash or a
// sanitizer report counts as a failure. The text is passed by its length, since nothing guarantees
// a NUL after it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<host::detail::ScriptStep> steps;
    host::detail::ScriptSetup setup;
    std::string error;
    host::detail::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), steps, setup, error);
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    // The last script ends in a number too large for 32 bits.
    const char* scripts[] = {
        "# a comment\nkey F1\ntext \xe3\x81\x82 ok\nchar 200\nmove 320 200\nclick 10 20 right\n",
        "down 1 2\nup 1 2 right\nclose\nmenu 107\nactivate 0\nminimise\nrestore\nanswer retry\nwait 500\n",
        "shot a.png\ndisplay palette 16\ndisplay direct 24\ndisplay none\ndesktop 800 600\nworkarea unknown\n",
        "workarea 640 436\nkey PageDown\nkey Nothing\nmove -5 99999999999\n",
    };
    for (const char* script : scripts) seeds.emplace_back(script, script + std::string_view(script).size());
}

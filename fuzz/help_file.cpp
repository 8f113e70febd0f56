// The help file: its topic table and texts read from any bytes; every topic
// read must lie inside the input.
#include "fuzz/fuzz_target.h"
#include "tools/help_file_writer.h"
#include "ui/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<HelpTopic> topics;
    if (ReadHelpTopics(data, size, topics)) {
        if (topics.size() > static_cast<size_t>(kMaxHelpTopics)) __builtin_trap();
        for (const HelpTopic& topic : topics)
            if (topic.title.size() > size || topic.text.size() > size) __builtin_trap();
    } else if (!topics.empty()) {
        __builtin_trap();
    }
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    seeds.push_back(WriteHelpFile({{380, "A", "line\nline"}, {390, "B", ""}}));
    seeds.push_back(WriteHelpFile({}));
}

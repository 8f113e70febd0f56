// The message engine over a damaged message file: every group decoded into
// its room or refused, every text rendered within the output buffer, calls,
// jumps and operands included. The scene commands open windows and wait for
// the player, whom a fuzz run has not: here a command only reads its number
// and a question is answered no.
#include <cstring>
#include <map>

#include "baselib/named_blocks.h"
#include "fuzz/fuzz_target.h"
#include "tools/compressed_archive_writer.h"
#include "tools/message_file_builder.h"
#include "ui/message_engine.h"
#include "ui/message_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    uint16_t numbers[4];
    for (uint16_t& n : numbers) n = input.Word();
    PutFuzzFile("MESSAGE.Q7", input.Rest());
    if (!MessageMem.IsAllocated() && MessageMem.Allocate(MessageMemSize, 1) == 0) return 0;
    MessageArchive.Destroy();
    if (MessageArchive.Open("A:MESSAGE.Q7", CachedReadImage) == 0) return 0;
    SetSceneRunners([] { ReadMessageByte(); }, [](const char*) { return 0; });
    ResetMessageEngine();
    MessageArgs& args = GetMessageArgs();
    for (int i = 0; i < 20; ++i) args.officers[i] = static_cast<uint32_t>(i * 21);
    for (int i = 0; i < 10; ++i) args.cities[i] = args.rulers[i] = static_cast<uint32_t>(i * 5);
    for (const uint16_t n : numbers) {
        if (std::strlen(FormatMessage(n % 56000)) > MessageDefaultOutputLimit + 1) __builtin_trap();
    }
    static char own[40];
    SetMessageOutput(own, sizeof own);
    if (std::strlen(FormatMessage(numbers[0] % 56000)) > sizeof own - 1) __builtin_trap();
    SetMessageOutput(nullptr, 0);
    MessageArchive.Destroy();
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    const std::vector<std::map<int, std::vector<uint8_t>>> groups[] = {
        {{{0, {'a', 5, 5, 5}}}, {{1, {2, 1, 200, 0xB6, 0xDE, 5, 5, 5}}, {2, {1, 'C', 1, 0, 'b', 5, 5, 5}}}},
        {{}, {{0, {1, 'J', 0xE8, 0x03, 5, 5, 5}}, {1, {2, 55, 2, 47, 1, 'R', '7', 5, 5, 5}}}},
    };
    for (const auto& archive : groups) {
        CompressedArchiveWriter writer;
        for (int g = 0; g < 56; ++g) {
            writer.AddEntry(g < static_cast<int>(archive.size()) ? MessageGroupEntry(archive[g]) : MessageGroupEntry({}));
        }
        FuzzBytes seed = {0xE8, 0x03, 0xE9, 0x03, 0x01, 0x00, 0x00, 0x00};
        const std::vector<uint8_t> file = writer.Build();
        seed.insert(seed.end(), file.begin(), file.end());
        seeds.push_back(seed);
    }
}

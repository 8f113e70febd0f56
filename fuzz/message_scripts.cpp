// Message scripts from a damaged message file, their commands run for real:
// the boxes, remarks, balloons and scene windows of the texts they render
// as sub-messages, on the headless screen, where a player presses Enter now
// and then. However the texts nest or lead back to themselves, every
// rendering ends within its buffer and every box it opened is closed.
#include <cstring>
#include <map>
#include <string>

#include "fuzz/fuzz_target.h"
#include "fuzz/window_fuzz.h"
#include "tools/compressed_archive_writer.h"
#include "tools/message_file_builder.h"
#include "ui/message_engine.h"
#include "ui/message_reader.h"
#include "ui/popup_window.h"
#include "ui/scene_commands.h"

namespace {

// A script of thousands of boxes is the game's to show but no fuzz run's:
// after this many commands the rendering ends.
constexpr int CommandsARun = 40;
int Commands = 0;
uint8_t Answers = 0;

void RunLimitedCommand() {
    if (++Commands > CommandsARun) {
        ReadMessageByte();
        MessageState.ended = true;
        return;
    }
    RunScriptCommand();
}

int Answer(const char* text) {
    if (std::strlen(text) > MessageDefaultOutputLimit + 1) __builtin_trap();
    Answers = static_cast<uint8_t>(Answers >> 1 | Answers << 7);
    return Answers & 1;
}

std::string PlayerScript() {
    std::string script;
    for (int i = 0; i < 3 * CommandsARun; ++i) script += "wait 40\nkey Enter\n";
    return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const int first = 1000 + input.Byte() % 16, second = 1000 + input.Byte() % 16;
    Answers = input.Byte();
    PutFuzzFile("MESSAGE.Q7", input.Rest());
    static const std::string player = PlayerScript();
    StartFuzzWindows(player.c_str());
    FuzzAllocate(MessageMem, MessageMemSize);
    MessageArchive.Destroy();
    if (MessageArchive.Open("A:MESSAGE.Q7", CachedReadImage) == 0) return 0;
    SetSceneRunners(RunLimitedCommand, Answer);
    ResetMessageEngine();
    MessageArgs& args = GetMessageArgs();
    args = MessageArgs{};
    for (const int n : {first, second}) {
        Commands = 0;
        if (std::strlen(FormatMessage(n)) > MessageDefaultOutputLimit + 1) __builtin_trap();
    }
    // What the scripts left open the game's callers close.
    for (PopupWindow*& window : SceneWindows) {
        if (window == nullptr) continue;
        window->Close();
        delete window;
        window = nullptr;
    }
    CheckFuzzWindowsClosed();
    MessageArchive.Destroy();
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    using Bytes = std::vector<uint8_t>;
    // A box whose text shows a notice; a question; a speech window with a
    // balloon, closed; an item picture; texts that lead back to themselves
    // directly and through another.
    const std::map<int, Bytes> texts = {
        {0, {1, 'F', 6, 0xE9, 0x03, 1, 'R', '%', '3', 5, 5, 5}},
        {1, {'a', 1, 'F', 5, 0xEA, 0x03, 'b', 5, 5, 5}},
        {2, {'n', 'o', 't', 'e', 5, 5, 5}},
        {3, {1, 'R', 2, 113, 0xEA, 0x03, 5, 5, 5}},
        {4, {1, 'F', 25, '%', '1', '%', '5', 1, 'F', 27, 0xEA, 0x03, '%', '1', 1, 'F', 28, '%', '1', 5, 5, 5}},
        {5, {1, 'F', 33, '%', '2', 1, 'F', 34, 1, 'F', 32, 0xEA, 0x03, '%', '4', '0', 5, 5, 5}},
        {6, {1, 'F', 6, 0xEE, 0x03, 5, 5, 5}},
        {7, {1, 'F', 23, 0xF0, 0x03, '%', '1', 5, 5, 5}},
        {8, {1, 'R', 2, 113, 0xE9, 0x03, 5, 5, 5}},
    };
    CompressedArchiveWriter writer;
    for (int g = 0; g < 56; ++g) writer.AddEntry(g == 1 ? MessageGroupEntry(texts) : MessageGroupEntry({}));
    const Bytes file = writer.Build();
    for (const Bytes& head : {Bytes{0, 3, 0x55}, Bytes{4, 5, 0}, Bytes{6, 7, 1}, Bytes{8, 0, 2}}) {
        FuzzBytes seed = head;
        seed.insert(seed.end(), file.begin(), file.end());
        seeds.push_back(seed);
    }
}

// The formatter with an arbitrary format and arguments, into buffers of
// every size and into a callback.
#include <cstring>
#include <string>

#include "baselib/formatter.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const size_t capacity = in.Byte() % 300;
    // Up to eight arguments: a number, or a text of up to 40 bytes.
    std::vector<std::string> texts;
    texts.reserve(8);
    std::vector<FormatArg> args;
    const int count = in.Byte() % 9;
    for (int i = 0; i < count; ++i) {
        const uint8_t kind = in.Byte();
        if (kind & 1) {
            std::string text;
            for (int n = kind >> 2 & 0x27; n > 0; --n) text += static_cast<char>(in.Byte() | 1);
            texts.push_back(text);
            args.emplace_back(texts.back().c_str());
        } else {
            args.emplace_back(static_cast<uint32_t>(in.Word() | in.Word() << 16));
        }
    }
    std::span<const uint8_t> rest = in.Rest();
    const std::string format(rest.begin(), rest.end());  // ends at its first NUL, as the game's do
    std::vector<char> buffer(capacity + 1, 'Z');
    const int stored = FormatTextFromArgs(buffer.data(), capacity, format.c_str(), args);
    if (capacity > 0 && (stored < 0 || static_cast<size_t>(stored) >= capacity || buffer[stored] != '\0'))
        __builtin_trap();
    if (buffer[capacity] != 'Z') __builtin_trap();
    int64_t produced = 0;
    const int made = FormatWithCallback([&](char) { ++produced; }, format.c_str(), args);
    if (produced > made || produced > kFormatSinkLimit) __builtin_trap();
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    const char* formats[] = {"%s", "%-8s|%5u", "%=*s", "%#x %#o %X", "%+d % d %05d", "%*.*lu", "%8ld%%%c"};
    for (const char* format : formats) {
        FuzzBytes seed = {64, 3, 1 | 8 << 2, 0x82, 0xA0, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0, 42, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF,
                          0xFF};
        seed.insert(seed.end(), format, format + std::strlen(format));
        seeds.push_back(seed);
    }
}

// The Shift-JIS helpers of the base library and the host's conversions,
// on arbitrary bytes.
#include <string>

#include "baselib/glyph.h"
#include "baselib/text.h"
#include "fuzz/fuzz_target.h"
#include "host/host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const int limit = in.Byte();
    // Between 1 and 64, never 0, so there is room for at least the terminating NUL; a byte of 16
    // gives 17.
    const size_t capacity = 1 + in.Byte() % 64;
    std::span<const uint8_t> rest = in.Rest();
    const std::string bytes(rest.begin(), rest.end());
    const char* text = bytes.c_str();  // up to the first NUL

    const int length = TextLength(text);
    const int fit = FitTextLength(text, limit);
    if (fit < 0 || fit > limit || fit > length) __builtin_trap();
    // The extra byte at index capacity is a guard: a copy or append that writes one byte too far
    // overwrites the 'Z' and trips the check below.
    std::vector<char> buffer(capacity + 1, 'Z');
    CopyText(buffer.data(), capacity, text);
    AppendText(buffer.data(), capacity, text);
    if (buffer[capacity] != 'Z' || TextLength(buffer.data()) >= static_cast<int>(capacity)) __builtin_trap();
    ParseInt(text);
    int lines = 0;
    MeasureTextBlock(lines, text);
    // Pairs are read high byte first, so 0x82, 0xA0 become 0x82A0. The loop runs over all of
    // bytes, past a NUL that ends text, and leaves out an odd last byte.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const uint16_t code = static_cast<uint16_t>(static_cast<uint8_t>(bytes[i]) << 8 | static_cast<uint8_t>(bytes[i + 1]));
        JisToSjis(SjisToJis(code));
    }
    host::Utf8ToSjis(host::SjisToUtf8(bytes));
    host::SjisToUtf8(host::Utf8ToSjis(bytes));
    return 0;
}

void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds) {
    seeds.push_back({8, 16, 0x82, 0xA0, 0x82, 0xA2, 'a', 'b', 0x88, 0x9F, 0x0D, 0x0A, 'x'});
    seeds.push_back({3, 4, 0xE3, 0x81, 0x82, 0xE6, 0xBC, 0xA2, '1', '2'});
    seeds.push_back({20, 30, '0', 'x', '1', 'f', 0x1B, 'C', 'A', 0x81});
}

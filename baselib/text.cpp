/*
 * Handles Shift-JIS text as plain bytes: measuring and copying it without splitting a double-byte
 * character, converting numbers to and from digits, and moving raw memory. The bounded copies rest
 * on one another: AppendText finds the end of the text and hands the remaining room to CopyText,
 * which asks FitTextLength how many bytes may go. Nothing here keeps state between calls, so
 * results depend on the arguments alone. Buffers belong to the caller.
 */
#include "baselib/text.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint8_t kEscape = 0x1B;

uint8_t ByteAt(const char* text, size_t i) { return static_cast<uint8_t>(text[i]); }

}  // namespace

bool IsSjisLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Two JIS rows share one lead byte, and a trail of 0x9F or more selects the second. 0x88EA gives
// row (0x88 - 0x81) * 2 + 0x21 = 0x2F, raised to 0x30, and trail 0xEA - 0x7E = 0x6C, so 0x306C.
uint16_t SjisToJis(uint16_t code) {
    unsigned lead = code >> 8;
    unsigned trail = code & 0xFFu;
    // Closes the gap between the two lead ranges: 0xE0 becomes 0xA0, directly after 0x9F.
    if (lead >= 0xE0) lead -= 0x40;
    unsigned row = (lead - 0x81) * 2 + 0x21;
    if (trail >= 0x9F) {
        // The second row of the pair.
        ++row;
        trail -= 0x7E;
    } else {
        if (trail >= 0x80) --trail;  // 0x7F is not a trail byte
        trail -= 0x1F;
    }
    return static_cast<uint16_t>(((row & 0xFFu) << 8) | (trail & 0xFFu));
}

int TextLength(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

int FitTextLength(const char* text, int limit) {
    if (text == nullptr) return 0;
    int i = 0;
    while (i < limit && text[i] != '\0') {
        // A lead byte right before the NUL counts as one byte, so the scan cannot step over the
        // end.
        const int step = IsSjisLeadByte(ByteAt(text, i)) && text[i + 1] != '\0' ? 2 : 1;
        if (i + step > limit) break;
        i += step;
    }
    return i;
}

char* CopyText(char* destination, size_t capacity, const char* source) {
    if (capacity == 0) return destination;
    // One byte is held back for the NUL, and the cap keeps the size within an int.
    const int limit = static_cast<int>(std::min<size_t>(capacity - 1, 0x7FFFFFFF));
    // A null source measures 0, so the destination becomes the empty text.
    const int length = FitTextLength(source, limit);
    if (length > 0) std::memmove(destination, source, static_cast<size_t>(length));
    destination[length] = '\0';
    return destination;
}

char* AppendText(char* destination, size_t capacity, const char* source) {
    const char* end = static_cast<const char*>(std::memchr(destination, '\0', capacity));
    if (end == nullptr) return destination;  // no room, not even for the NUL that should be there
    const size_t used = static_cast<size_t>(end - destination);
    CopyText(destination + used, capacity - used, source);
    return destination;
}

int ParseInt(const char* text) {
    uint32_t base = 10;
    bool negative = false;
    size_t i = 0;
    // A sign settles on decimal before any prefix is looked at: "010" is 8, but "-010" is -10.
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        i = 1;
    } else if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        i = 2;
    } else if (text[0] == '0') {
        base = 8;
        i = 1;
    }
    // Unsigned arithmetic: a text too long for 32 bits wraps, as the game's
    // numbers always did, instead of overflowing.
    uint32_t value = 0;
    for (; text[i] != '\0'; ++i) {
        const uint8_t b = ByteAt(text, i);
        const uint32_t digit = b <= '9' ? b - uint32_t{'0'} : b <= 'F' ? b - 55u : b - 87u;
        value = value * base + digit;
    }
    return static_cast<int>(negative ? 0u - value : value);
}

char* IntToText(int value, char* buffer, int radix) {
    if (radix < 2 || radix > 36) {
        buffer[0] = '\0';
        return buffer;
    }
    if (value < 0 && radix == 10) {
        // The magnitude taken unsigned, so INT_MIN has one too.
        buffer[0] = '-';
        // The digits start after the sign. Outside radix 10 a negative value skips this branch, so
        // -1 in radix 16 is "ffffffff".
        UnsignedToText(0u - static_cast<uint32_t>(value), buffer + 1, radix);
        return buffer;
    }
    return UnsignedToText(static_cast<uint32_t>(value), buffer, radix);
}

char* UnsignedToText(uint32_t value, char* buffer, int radix) {
    if (radix < 2 || radix > 36) {
        buffer[0] = '\0';
        return buffer;
    }
    const uint32_t base = static_cast<uint32_t>(radix);
    char digits[kIntTextSize];
    size_t count = 0;
    // Digits come out lowest first and are reversed below. Testing at the end lets 0 still produce
    // "0".
    do {
        const uint32_t digit = value % base;
        digits[count++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
        value /= base;
    } while (value != 0);
    size_t out = 0;
    while (count > 0) buffer[out++] = digits[--count];
    buffer[out] = '\0';
    return buffer;
}

void MoveBytes(const void* source, void* destination, size_t n) {
    if (n > 0) std::memmove(destination, source, n);
}

void SwapBytes(void* a, void* b, size_t n) {
    auto* x = static_cast<uint8_t*>(a);
    auto* y = static_cast<uint8_t*>(b);
    for (size_t i = 0; i < n; ++i) std::swap(x[i], y[i]);
}

void FillBytes(void* destination, size_t n, uint8_t value) {
    if (n > 0) std::memset(destination, value, n);
}

int MeasureTextBlock(int& lineCount, const char* text) { return MeasureTextSkipping(lineCount, text, 0); }

// Counts bytes, not characters, so a double-byte character adds 2. "AB\r\nCDE" gives two lines and
// a longest of 3.
int MeasureTextSkipping(int& lineCount, const char* text, uint8_t pairCode) {
    int lines = 0;
    int longest = 0;
    int current = 0;
    bool lineOpen = false;
    for (size_t i = 0; text[i] != '\0'; ++i) {
        const uint8_t b = ByteAt(text, i);
        if (b == '\r' || b == '\n') {
            ++lines;
            longest = std::max(longest, current);
            current = 0;
            lineOpen = false;
            // Takes CR LF as one line end; otherwise the LF would add an empty line.
            if (b == '\r' && text[i + 1] == '\n') ++i;
            continue;
        }
        // Set before the control test, so a last line holding nothing but control bytes still
        // counts, with length 0.
        lineOpen = true;
        if (b == kEscape || (pairCode != 0 && b == pairCode)) {
            // A control sequence: its bytes are not shown, nor do they end
            // a line; a NUL among them still ends the text.
            const int follow = b == kEscape ? 2 : 1;
            for (int skip = 0; skip < follow && text[i + 1] != '\0'; ++skip) ++i;
            continue;
        }
        ++current;
    }
    if (lineOpen) {
        ++lines;
        longest = std::max(longest, current);
    }
    lineCount = lines;
    return longest;
}

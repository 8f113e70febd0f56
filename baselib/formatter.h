// The formatter: the base library's own printf-style formatting of every text
// the program builds from numbers and names.
//
// Declared here:
//   FormatArg, MakeFormatArgs, FormatSink, Formatter, FormatWithCallback,
//   FormatTextFromArgs, FormatText
//
// A conversion is '%', flags, width, precision, size letter, conversion
// letter. Flags: '-' left-justify, '+' sign for non-negative numbers, '0' pad
// with zeros, ' ' blank sign, '#' alternate form (0 for octal, 0x or 0X for
// hexadecimal), '=' centre within the width. Width and precision are digits
// or '*' (the next argument). The size letters F, N, h and l are skipped.
// Conversions: c, d, i, u, o, x, X, s; any other letter produces nothing and
// takes no argument, and "%%" gives '%'. Widths count bytes, so a double-byte
// character fills its two half-width columns; a precision never cuts one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>

// One argument: every integer is taken as 32 bits; texts are Shift-JIS. A
// conversion that finds a text where it wants a number reads 0, one that finds
// a number (or no argument left) where it wants a text reads the empty text.
struct FormatArg {
    uint32_t value = 0;
    const char* text = nullptr;

    template <typename T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    FormatArg(T number) : value(static_cast<uint32_t>(number)) {}
    FormatArg(const char* t) : text(t) {}
    FormatArg(const uint8_t* t) : text(reinterpret_cast<const char*>(t)) {}
};

// The argument list of a call: MakeFormatArgs(a, b, c) gives an array that
// passes as the span the functions below take.
template <typename... Args>
std::array<FormatArg, sizeof...(Args)> MakeFormatArgs(const Args&... args) {
    return {FormatArg(args)...};
}

// Takes one produced character.
using FormatSink = std::function<void(char)>;

// The most characters one formatting hands to a sink; what lies beyond is
// counted, not produced (no text the game shows comes near it).
constexpr int64_t kFormatSinkLimit = 1 << 16;

class Formatter {
public:
    // The sink takes at most 'limit' characters; the rest is only counted.
    Formatter(const FormatSink& putChar, std::span<const FormatArg> arguments, int64_t limit = kFormatSinkLimit)
        : putChar_(putChar), arguments_(arguments), limit_(limit) {}

    // Formats and returns the number of characters the format makes (held
    // at INT_MAX), whether or not the sink took them all.
    int Run(const char* format);

private:
    void Put(char c);
    void PutRepeated(char c, int64_t n);
    int NextInt();
    const char* NextText();
    void Number(uint32_t magnitude, uint32_t base, bool upper, char sign, char prefix);
    void Text(const char* text);

    const FormatSink& putChar_;
    std::span<const FormatArg> arguments_;
    int64_t limit_;
    size_t next_ = 0;
    int64_t count_ = 0;
    int flags_ = 0;
    int width_ = 0;
    int precision_ = 0;
};

// Formats into the sink; the number of characters the format makes (0 for
// an empty format). The sink takes at most kFormatSinkLimit of them.
int FormatWithCallback(const FormatSink& putChar, const char* format, std::span<const FormatArg> arguments);

// Formats into a buffer of 'capacity' bytes and ends it with a NUL; what does
// not fit is left out, never half a double-byte character. Returns the number
// of bytes stored before the NUL.
int FormatTextFromArgs(char* buffer, size_t capacity, const char* format, std::span<const FormatArg> arguments);

template <typename... Args>
int FormatText(char* buffer, size_t capacity, const char* format, const Args&... args) {
    const auto list = MakeFormatArgs(args...);
    return FormatTextFromArgs(buffer, capacity, format, list);
}

template <size_t N, typename... Args>
int FormatText(char (&buffer)[N], const char* format, const Args&... args) {
    return FormatText(buffer, N, format, args...);
}

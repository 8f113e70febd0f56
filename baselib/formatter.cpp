#include "baselib/formatter.h"

#include <algorithm>
#include <cctype>

#include "baselib/text.h"

namespace {

enum : int {
    kLeft = 0x01,
    kPlus = 0x02,
    kZero = 0x04,
    kSpace = 0x08,
    kAlternate = 0x10,
    kCentre = 0x80,
};

int FlagOf(char c) {
    switch (c) {
        case '-': return kLeft;
        case '+': return kPlus;
        case '0': return kZero;
        case ' ': return kSpace;
        case '#': return kAlternate;
        case '=': return kCentre;
        default: return 0;
    }
}

// Reads decimal digits; the value wraps rather than overflows on a silly
// number of them.
int ReadDigits(const char*& p) {
    uint32_t value = 0;
    while (*p >= '0' && *p <= '9') value = value * 10 + static_cast<uint32_t>(*p++ - '0');
    return static_cast<int>(value);
}

}  // namespace

void Formatter::Put(char c) {
    putChar_(c);
    ++count_;
}

void Formatter::PutRepeated(char c, int n) {
    for (int i = 0; i < n; ++i) Put(c);
}

int Formatter::NextInt() {
    if (next_ >= arguments_.size()) return 0;
    return static_cast<int>(arguments_[next_++].value);
}

const char* Formatter::NextText() {
    if (next_ >= arguments_.size()) return "";
    const char* text = arguments_[next_++].text;
    return text ? text : "";
}

int Formatter::Run(const char* format) {
    count_ = 0;
    const char* p = format;
    while (*p != '\0') {
        const char c = *p++;
        if (c != '%') {
            Put(c);
            continue;
        }
        if (*p == '%') {
            Put('%');
            ++p;
            continue;
        }
        flags_ = 0;
        while (int flag = FlagOf(*p)) {
            flags_ |= flag;
            ++p;
        }
        if (flags_ & (kLeft | kCentre)) flags_ &= ~kZero;
        if (flags_ & kPlus) flags_ &= ~kSpace;
        if (*p == '*') {
            width_ = NextInt();
            ++p;
        } else {
            width_ = ReadDigits(p);
        }
        precision_ = 0;
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                precision_ = NextInt();
                ++p;
            } else {
                precision_ = ReadDigits(p);
            }
        }
        if (*p == 'F' || *p == 'N' || *p == 'h' || *p == 'l') ++p;
        const char conversion = *p;
        if (conversion == '\0') break;  // a format cut short ends here
        ++p;
        switch (conversion) {
            case 'c':
                Put(static_cast<char>(NextInt()));
                break;
            case 'd':
            case 'i': {
                const int value = NextInt();
                const char sign = value < 0 ? '-' : (flags_ & kSpace) ? ' ' : (flags_ & kPlus) ? '+' : 0;
                const uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
                Number(magnitude, 10, false, sign, 0);
                break;
            }
            case 'u': {
                const char sign = (flags_ & kSpace) ? ' ' : (flags_ & kPlus) ? '+' : 0;
                Number(static_cast<uint32_t>(NextInt()), 10, false, sign, 0);
                break;
            }
            case 'o':
                Number(static_cast<uint32_t>(NextInt()), 8, false, (flags_ & kAlternate) ? '0' : 0, 0);
                break;
            case 'x':
            case 'X': {
                const bool alternate = flags_ & kAlternate;
                Number(static_cast<uint32_t>(NextInt()), 16, conversion == 'X', alternate ? '0' : 0,
                       alternate ? conversion : 0);
                break;
            }
            case 's':
                Text(NextText());
                break;
            default:
                break;
        }
    }
    return count_;
}

void Formatter::Number(uint32_t magnitude, uint32_t base, bool upper, char sign, char prefix) {
    char digits[kIntTextSize];
    UnsignedToText(magnitude, digits, static_cast<int>(base));
    if (upper) {
        for (char* d = digits; *d; ++d) *d = static_cast<char>(std::toupper(static_cast<unsigned char>(*d)));
    }
    const int length = TextLength(digits);
    const int zeros = precision_ > length ? precision_ - length : 0;
    const int pad = static_cast<int>(std::clamp<int64_t>(
        int64_t{width_} - (sign ? 1 : 0) - (prefix ? 1 : 0) - std::max(precision_, length), 0, INT32_MAX));
    auto signAndPrefix = [&] {
        if (sign) Put(sign);
        if (prefix) Put(prefix);
    };
    auto zerosAndDigits = [&] {
        PutRepeated('0', zeros);
        for (const char* d = digits; *d; ++d) Put(*d);
    };
    if (flags_ & kLeft) {
        signAndPrefix();
        zerosAndDigits();
        PutRepeated(' ', pad);
    } else if (flags_ & kZero) {
        signAndPrefix();
        PutRepeated('0', pad);
        zerosAndDigits();
    } else {
        const int left = (flags_ & kCentre) ? pad / 2 : pad;
        PutRepeated(' ', left);
        signAndPrefix();
        zerosAndDigits();
        if (flags_ & kCentre) PutRepeated(' ', pad - left);
    }
}

void Formatter::Text(const char* text) {
    int length = TextLength(text);
    // The cut counts bytes but stops before a double-byte character it would
    // otherwise split.
    if (precision_ > 0 && precision_ <= length) length = FitTextLength(text, precision_);
    const int pad = std::max(0, width_ - length);  // length >= 0: no overflow
    if (flags_ & kLeft) {
        for (int i = 0; i < length; ++i) Put(text[i]);
        PutRepeated(' ', pad);
        return;
    }
    const int left = (flags_ & kCentre) ? pad / 2 : pad;
    PutRepeated((flags_ & kZero) ? '0' : ' ', left);
    for (int i = 0; i < length; ++i) Put(text[i]);
    if (flags_ & kCentre) PutRepeated(' ', pad - left);
}

int FormatWithCallback(const FormatSink& putChar, const char* format, std::span<const FormatArg> arguments) {
    Formatter formatter(putChar, arguments);
    return formatter.Run(format);
}

int FormatTextFromArgs(char* buffer, size_t capacity, const char* format, std::span<const FormatArg> arguments) {
    if (capacity == 0) return 0;
    size_t stored = 0;
    bool full = false;
    bool pendingTrail = false;  // the last stored byte began a double-byte character
    const FormatSink sink = [&](char c) {
        if (full) return;
        if (stored + 1 >= capacity) {
            // Out of room: a lead byte whose trail is lost goes too.
            if (pendingTrail) --stored;
            full = true;
            return;
        }
        buffer[stored++] = c;
        pendingTrail = !pendingTrail && IsSjisLeadByte(static_cast<uint8_t>(c));
    };
    FormatWithCallback(sink, format, arguments);
    buffer[stored] = '\0';
    return static_cast<int>(stored);
}

/*
 * Turns a format and a list of arguments into characters handed one at a time to a sink. Run walks
 * the format, sets flags_, width_ and precision_ afresh for each conversion, takes arguments in
 * order through NextInt and NextText, and leaves the padding to Number and Text. Output goes
 * through Put and PutRepeated, which count everything but pass on only what the limit allows.
 * FormatTextFromArgs compares that count with the bytes it stored to tell whether its text was
 * cut.
 */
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

// Reads decimal digits; a silly number of them holds the value at INT_MAX.
int ReadDigits(const char*& p) {
    int64_t value = 0;
    while (*p >= '0' && *p <= '9') value = std::min<int64_t>(value * 10 + (*p++ - '0'), INT32_MAX);
    return static_cast<int>(value);
}

// Widths and precisions are 0..INT_MAX; one taken from a negative argument
// counts as none.
int HeldSize(int value) { return value < 0 ? 0 : value; }

}  // namespace

void Formatter::Put(char c) {
    if (count_ < limit_) putChar_(c);
    ++count_;
}

// Beyond the sink's limit the characters are only counted, all at once.
void Formatter::PutRepeated(char c, int64_t n) {
    if (n <= 0) return;
    // With a limit of 10 and 8 already counted, 5 more hand over 2 and bring the count to 13. The
    // loop stays within the limit even for a width of INT_MAX.
    const int64_t produced = std::clamp<int64_t>(limit_ - count_, 0, n);
    for (int64_t i = 0; i < produced; ++i) putChar_(c);
    count_ += n;
}

// A missing argument reads as 0 and next_ stays put; a text argument also reads as 0 but is used
// up.
int Formatter::NextInt() {
    if (next_ >= arguments_.size()) return 0;
    return static_cast<int>(arguments_[next_++].value);
}

const char* Formatter::NextText() {
    if (next_ >= arguments_.size()) return "";
    const char* text = arguments_[next_++].text;
    return text ? text : "";
}

// count_ starts again but next_ does not, so a second Run on the same object goes on with the
// arguments the first one left.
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
        // Zeros added after a number would change its value, so '-' and '=' cancel '0'.
        if (flags_ & (kLeft | kCentre)) flags_ &= ~kZero;
        if (flags_ & kPlus) flags_ &= ~kSpace;
        if (*p == '*') {
            width_ = HeldSize(NextInt());
            ++p;
        } else {
            width_ = ReadDigits(p);
        }
        precision_ = 0;
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                precision_ = HeldSize(NextInt());
                ++p;
            } else {
                precision_ = ReadDigits(p);
            }
        }
        // At most one size letter is skipped; it changes nothing, as each argument is held in 32
        // bits.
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
                // Negating as unsigned also covers INT_MIN, whose magnitude 2147483648 does not
                // fit in an int.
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
                // The leading 0 travels as the sign and the x as the prefix, so zero padding falls
                // after both: "%#06x" of 255 gives 0x00ff.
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
    return static_cast<int>(std::min<int64_t>(count_, INT32_MAX));
}

void Formatter::Number(uint32_t magnitude, uint32_t base, bool upper, char sign, char prefix) {
    char digits[kIntTextSize];
    UnsignedToText(magnitude, digits, static_cast<int>(base));
    if (upper) {
        for (char* d = digits; *d; ++d) *d = static_cast<char>(std::toupper(static_cast<unsigned char>(*d)));
    }
    const int length = TextLength(digits);
    const int64_t zeros = precision_ > length ? int64_t{precision_} - length : 0;
    // The number fills the larger of its precision and its digit count: "%8.5d" of 42 gets three
    // zeros and a pad of three, so three blanks and then 00042.
    const int64_t pad = std::max<int64_t>(
        int64_t{width_} - (sign ? 1 : 0) - (prefix ? 1 : 0) - std::max(precision_, length), 0);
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
        // When centring, an odd blank goes to the right: a pad of 5 is split into 2 before and 3
        // after.
        const int64_t left = (flags_ & kCentre) ? pad / 2 : pad;
        PutRepeated(' ', left);
        signAndPrefix();
        zerosAndDigits();
        if (flags_ & kCentre) PutRepeated(' ', pad - left);
    }
}

void Formatter::Text(const char* text) {
    // A precision of 0 is the same as none and leaves the text whole.
    int length = TextLength(text);
    // The cut counts bytes but stops before a double-byte character it would
    // otherwise split.
    if (precision_ > 0 && precision_ <= length) length = FitTextLength(text, precision_);
    const int64_t pad = std::max<int64_t>(0, int64_t{width_} - length);
    if (flags_ & kLeft) {
        for (int i = 0; i < length; ++i) Put(text[i]);
        PutRepeated(' ', pad);
        return;
    }
    const int64_t left = (flags_ & kCentre) ? pad / 2 : pad;
    PutRepeated((flags_ & kZero) ? '0' : ' ', left);
    for (int i = 0; i < length; ++i) Put(text[i]);
    if (flags_ & kCentre) PutRepeated(' ', pad - left);
}

int FormatWithCallback(const FormatSink& putChar, const char* format, std::span<const FormatArg> arguments) {
    Formatter formatter(putChar, arguments);
    return formatter.Run(format);
}

int FormatTextFromArgs(char* buffer, size_t capacity, const char* format, std::span<const FormatArg> arguments) {
    // The buffer stays untouched here, and capacity - 1 below cannot wrap round.
    if (capacity == 0) return 0;
    size_t stored = 0;
    bool pendingTrail = false;  // the last stored byte began a double-byte character
    const FormatSink sink = [&](char c) {
        buffer[stored++] = c;
        // The byte after a lead byte is its trail whatever its value, so it is not tested as a new
        // lead byte.
        pendingTrail = !pendingTrail && IsSjisLeadByte(static_cast<uint8_t>(c));
    };
    // The formatter stops handing over bytes once the buffer is full.
    const int64_t room = static_cast<int64_t>(std::min<size_t>(capacity - 1, INT32_MAX));
    Formatter formatter(sink, arguments, room);
    // With a capacity of 4 and two double-byte characters, 4 bytes are made and 3 stored; the
    // third is a lead byte alone and is dropped, which leaves 2.
    const int64_t made = formatter.Run(format);
    // Out of room: a lead byte whose trail is lost goes too.
    if (made > static_cast<int64_t>(stored) && pendingTrail) --stored;
    buffer[stored] = '\0';
    return static_cast<int>(stored);
}

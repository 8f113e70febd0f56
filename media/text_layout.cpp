#include "media/text_layout.h"

#include "baselib/text.h"

namespace {

constexpr uint8_t kLineFeed = 10;

bool IsHexDigitUpper(uint8_t b) { return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'F'); }

// "、", "。", "・" and "」": they stay at the end of a line, past the width.
bool HangsAtLineEnd(unsigned code) { return code == 0x8141 || code == 0x8142 || code == 0x8145 || code == 0x8176; }

// The output with its room: a write that does not fit fails and stops the
// layout, so the text is never cut inside a character.
class Output {
public:
    Output(char* out, size_t size) : out_(out), room_(size > 0 ? size - 1 : 0) {}
    bool Put(const uint8_t* bytes, size_t n) {
        if (used_ + n > room_)
            return false;
        for (size_t i = 0; i < n; ++i)
            out_[used_++] = static_cast<char>(bytes[i]);
        return true;
    }
    bool PutLineFeed() { return Put(&kLineFeed, 1); }
    void End(size_t size) {
        if (size > 0)
            out_[used_] = '\0';
    }

private:
    char* out_;
    size_t room_;
    size_t used_ = 0;
};

}  // namespace

int WrapSjisText(const char* text, char* out, size_t outSize, int width) {
    Output output(out, outSize);
    int lines = 1;
    int column = 0;
    const auto* t = reinterpret_cast<const uint8_t*>(text);
    size_t i = 0;
    while (t != nullptr && t[i] != 0) {
        const uint8_t b = t[i];
        if (b == kGameCode || b == kConsoleEscape) {
            // The code and its letter; then a colour or dimming digit, but
            // never the character after a wait ('W'), which is text.
            if (t[i + 1] == 0)
                break;
            const bool wait = b == kGameCode && t[i + 1] == 'W';
            i += 2;
            if (!wait && IsHexDigitUpper(t[i]))
                ++i;
            continue;
        }
        if (b == kLineFeed) {
            if (!output.PutLineFeed())
                break;
            column = 0;
            ++lines;
            ++i;
            continue;
        }
        const bool wide = IsSjisLeadByte(b);
        if (wide && t[i + 1] == 0)
            break;  // a lone lead byte at the end shows nothing
        const int cells = wide ? 2 : 1;
        const bool fits = wide ? column + 1 < width : column < width;
        if (!fits && column > 0) {
            const unsigned code = wide ? (static_cast<unsigned>(b) << 8 | t[i + 1]) : 0;
            const bool hangs = wide && HangsAtLineEnd(code);
            if (hangs && !output.Put(t + i, 2))
                break;
            if (!output.PutLineFeed())
                break;
            column = 0;
            ++lines;
            if (hangs)
                i += 2;
            continue;
        }
        if (!output.Put(t + i, static_cast<size_t>(cells)))
            break;
        column += cells;
        i += static_cast<size_t>(cells);
    }
    output.End(outSize);
    return lines;
}

int MeasureText(int& lines, const char* text) { return MeasureTextSkipping(lines, text, kGameCode); }

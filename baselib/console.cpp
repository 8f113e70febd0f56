// The text console of the text devices: the byte-stream interpreter and the
// base device's drawing of one character.
#include "baselib/draw.h"
#include "baselib/glyph.h"
#include "baselib/screen.h"
#include "baselib/text.h"

TextConsole TextConsoleState;

namespace {

constexpr uint8_t kTab = 9, kLineFeed = 10, kReturn = 13, kEscape = 27;
// These states share the escape field with a pending lead byte, which works because Shift-JIS lead
// bytes start at 0x81.
enum EscapeState : int { EscapeNone = 0, EscapeStarted = 1, EscapeForeground = 2, EscapeBackground = 3, EscapeMode = 4 };

}  // namespace

int HexDigitValue(uint8_t byte) {
    if (byte >= '0' && byte <= '9')
        return byte - '0';
    if (byte >= 'A' && byte <= 'F')
        return byte - 'A' + 10;
    if (byte >= 'a' && byte <= 'f')
        return byte - 'a' + 10;
    // A byte that is no hex digit counts as 0, so a malformed colour escape selects 0.
    return 0;
}

void EmboldenGlyph(uint8_t* glyph, bool narrow) {
    if (TextConsoleState.bold != 1)
        return;
    for (int row = 0; row < 16; ++row) {
        if (narrow) {
            glyph[row] = static_cast<uint8_t>(glyph[row] | (glyph[row] << 1));
            continue;
        }
        // Both bytes are joined so that a pixel can move from the right half into the left: 0x00
        // 0x80 becomes 0x01 0x80.
        const unsigned bits = static_cast<unsigned>(glyph[2 * row] << 8 | glyph[2 * row + 1]);
        const unsigned bold = (bits | (bits << 1)) & 0xFFFF;
        glyph[2 * row] = static_cast<uint8_t>(bold >> 8);
        glyph[2 * row + 1] = static_cast<uint8_t>(bold & 0xFF);
    }
}

void TextDevice::DrawChar(int x, int y, unsigned code) {
    uint8_t glyph[kFullGlyphBytes];
    int width;
    // A plain byte has a zero high byte and so takes the half-width branch.
    if (IsSjisLeadByte(static_cast<uint8_t>((code >> 8) & 0xFF))) {
        GetGlyph(SjisToJis(static_cast<uint16_t>(code)), glyph);
        EmboldenGlyph(glyph, false);
        width = 16;
    } else {
        RenderHalfGlyph(static_cast<uint8_t>(code & 0xFF), glyph);
        EmboldenGlyph(glyph, true);
        width = 8;
    }
    SetTextColours(TextConsoleState.mode, TextConsoleState.foreground, TextConsoleState.background);
    PutBitmap(x, y, width, 16, glyph);
}

void TextDevice::SetAttributes(int foreground, int background, int mode) {
    TextConsoleState.foreground = foreground;
    TextConsoleState.background = background;
    TextConsoleState.mode = mode;
}

// Each call takes one byte; c.escape carries an unfinished sequence or double-byte character to
// the next call, even across texts and devices, as the state is global.
void TextDevice::PutChar(uint8_t byte) {
    TextConsole& c = TextConsoleState;
    switch (c.escape) {
    case EscapeNone:
        break;
    case EscapeStarted:
        if (byte == 'C' || byte == 'B' || byte == 'M') {
            c.escape = byte == 'C' ? EscapeForeground : byte == 'B' ? EscapeBackground : EscapeMode;
            return;
        }
        // Not an escape after all: both bytes are drawn as they are.
        c.escape = EscapeNone;
        // Drawn through DrawChar, not fed back to PutChar, so a line feed or tab after ESC is
        // drawn as a glyph and has no control effect.
        DrawChar(c.cursorX, c.cursorY, kEscape);
        c.cursorX += 8;
        DrawChar(c.cursorX, c.cursorY, byte);
        c.cursorX += 8;
        return;
    case EscapeForeground:
        c.foreground = HexDigitValue(byte);
        c.escape = EscapeNone;
        return;
    case EscapeBackground:
        c.background = HexDigitValue(byte);
        c.escape = EscapeNone;
        return;
    case EscapeMode:
        c.mode = HexDigitValue(byte);
        c.escape = EscapeNone;
        return;
    // Any other value is a lead byte: 0x82 followed by 0xA0 is drawn as 0x82A0.
    default: {
        // The second byte of a Shift-JIS character.
        const unsigned code = static_cast<unsigned>(c.escape) << 8 | byte;
        c.escape = EscapeNone;
        DrawChar(c.cursorX, c.cursorY, code);
        c.cursorX += 16;
        return;
    }
    }
    if (IsSjisLeadByte(byte)) {
        c.escape = byte;
        return;
    }
    switch (byte) {
    case kTab:
        // Goes on to the next multiple of 64 pixels, or 8 half-width characters, measured from x
        // 0: both 64 and 70 become 128.
        c.cursorX = (c.cursorX + 64) & ~63;
        break;
    case kLineFeed:
        c.cursorY += c.lineHeight;
        c.cursorX = c.leftMargin;
        break;
    case kReturn:
        c.cursorX = c.leftMargin;
        break;
    case kEscape:
        c.escape = EscapeStarted;
        break;
    default:
        DrawChar(c.cursorX, c.cursorY, byte);
        c.cursorX += 8;
        break;
    }
}

void TextDevice::PutText(const char* text, int maxColumns) {
    if (text == nullptr)
        return;
    DeferBlits(0);
    int columns = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        const uint8_t byte = static_cast<uint8_t>(*p);
        // A double-byte character goes whole or not at all: a lead byte
        // left behind would take the next text's first byte as its trail.
        // A lone lead byte at the very end still waits for the next text.
        const bool pair = TextConsoleState.escape == EscapeNone && IsSjisLeadByte(byte);
        // Control and escape bytes use up columns too, so ESC C 7 takes three of maxColumns
        // without drawing. Tabs count from the text's start, 3 going to 8.
        const int next = byte == kTab ? (columns + 8) & ~7 : columns + (pair ? 2 : 1);
        if (next > maxColumns)
            break;
        PutChar(byte);
        if (pair && p[1] != '\0')
            PutChar(static_cast<uint8_t>(*++p));
        columns = next;
    }
    // Pairs with DeferBlits(0) above; the loop leaves by break, since a return there would skip
    // this call.
    DeferBlits(1);
}

void TextDevice::PrintfFromArgs(const char* format, std::span<const FormatArg> arguments) {
    DeferBlits(0);
    // Formatted output takes the same byte path, so escapes and double-byte characters inside
    // arguments work, but no column limit applies.
    FormatWithCallback([this](char c) { PutChar(static_cast<uint8_t>(c)); }, format, arguments);
    DeferBlits(1);
}

/*
 * Draws a text one character per call and filters out its control codes. DrawChar keeps its place
 * in a code between calls, and draws just when no code is pending: RenderGameGlyph makes the
 * bitmap, dimming thins it, and PutBitmap shows it in the console's colours.
 */
#include "ui/game_text_device.h"

#include <cstring>

#include "baselib/glyph.h"
#include "baselib/primitives.h"
#include "baselib/screen.h"
#include "baselib/text.h"
#include "media/frame_pacing.h"
#include "media/text_layout.h"
#include "ui/canvas.h"
#include "ui/digit_glyphs.h"

GameTextDevice GameText;

namespace {

constexpr unsigned kFullWidthZero = 0x824F, kFullWidthNine = 0x8258;

enum CodeState : int { CodeNone = 0, CodeStarted = 1, CodeDimDigit = 2 };
int State = CodeNone;
int Dimmed = 0;

}  // namespace

int RenderGameGlyph(unsigned code, uint8_t out[32]) {
    std::memset(out, 0, 32);
    if (IsSjisLeadByte(static_cast<uint8_t>((code >> 8) & 0xFF))) {
        if (code >= kFullWidthZero && code <= kFullWidthNine) {
            // The code's distance from full-width zero is the index: 0x8252 picks glyph 3.
            std::memcpy(out, BuiltInDigits.full[code - kFullWidthZero], 32);
            return 16;
        }
        GetGlyph(SjisToJis(static_cast<uint16_t>(code)), out);
        EmboldenGlyph(out, false);
        return 16;
    }
    const uint8_t byte = static_cast<uint8_t>(code & 0xFF);
    if (byte >= '0' && byte <= '9') {
        // Only 16 bytes are filled for a narrow glyph; the rest stay zero from the clearing above.
        std::memcpy(out, BuiltInDigits.half[byte - '0'], 16);
        return 8;
    }
    RenderHalfGlyph(byte, out);
    EmboldenGlyph(out, true);
    return 8;
}

void GameTextDevice::DrawChar(int x, int y, unsigned code) {
    switch (State) {
    case CodeStarted:
        if (code == 'A') {
            State = CodeDimDigit;
        } else if (code == 'W') {
            // The text so far is shown before the pause, even inside a
            // deferred update, or the wait would show nothing.
            BlitDeferredNow();
            WaitDisplayTime(1);
            // Takes back the two characters of the code, 0x1A and the letter; the dimming code
            // takes back three, with its digit.
            BackUpTextCursor(2);
            State = CodeNone;
        }
        return;
    case CodeDimDigit:
        // Any character other than 1 to 9 ends the dimming, not just 0, and is swallowed too.
        Dimmed = code >= '1' && code <= '9' ? 1 : 0;
        BackUpTextCursor(3);
        State = CodeNone;
        return;
    default:
        if (code == kGameCode) {
            State = CodeStarted;
            return;
        }
        break;
    }
    uint8_t glyph[32];
    const int width = RenderGameGlyph(code, glyph);
    if (Dimmed) {
        const int bytesPerRow = width / 8;
        // Dividing by the bytes per row gives the row: in a wide glyph bytes 2 and 3 are both row
        // 1 and take mask 0x55.
        for (int i = 0; i < 32; ++i)
            glyph[i] &= kDimMasks[(i / bytesPerRow) % 2];
    }
    const TextConsole& c = TextConsoleState;
    SetTextColours(c.mode, c.foreground, c.background);
    PutBitmap(x, y, width, 16, glyph);
}

bool GameTextDimmed() { return Dimmed != 0; }

void ResetGameTextState() {
    State = CodeNone;
    Dimmed = 0;
}

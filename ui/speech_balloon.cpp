/*
 * Draws a balloon in a fixed order: the text is measured, the body is built from fills and corner
 * shapes, the tail is added, and the text is printed last. DrawBalloonBody also sets the canvas's
 * cursor, colours and line height, which the final PutText depends on. The left and right forms
 * differ in where the body lies relative to x and in the tail shape.
 */
#include "ui/speech_balloon.h"

#include <cstdint>

#include "media/text_layout.h"
#include "ui/canvas.h"

namespace {

// One-bit shapes drawn in colour 15 over what is there, bit 7 leftmost.
constexpr uint8_t kLeftTail[16] = {0x00, 0x03, 0x00, 0x0F, 0x00, 0xFF, 0x3F, 0xFF,
                                   0x00, 0xFF, 0x00, 0x0F, 0x00, 0x03, 0x00, 0x00};
constexpr uint8_t kRightTail[16] = {0xC0, 0x00, 0xF0, 0x00, 0xFF, 0x00, 0xFF, 0xFC,
                                    0xFF, 0x00, 0xF0, 0x00, 0xC0, 0x00, 0x00, 0x00};
constexpr uint8_t kTopLeft[8] = {0x07, 0x1F, 0x3F, 0x7F, 0x7F, 0xFF, 0xFF, 0xFF};
constexpr uint8_t kTopRight[8] = {0xE0, 0xF8, 0xFC, 0xFE, 0xFE, 0xFF, 0xFF, 0xFF};
constexpr uint8_t kBottomLeft[8] = {0xFF, 0xFF, 0xFF, 0x7F, 0x7F, 0x3F, 0x1F, 0x07};
constexpr uint8_t kBottomRight[8] = {0xFF, 0xFF, 0xFF, 0xFE, 0xFE, 0xFC, 0xF8, 0xE0};
constexpr int kShapeWord = 0x40F;  // transparent, colour 15

void DrawBalloonText(Canvas& canvas, int x, int y, const char* text, bool right) {
    int lines = 0;
    const int columns = MeasureText(lines, text);
    DeferScreenUpdate(&canvas, 0);
    if (right)
        DrawBalloonRight(canvas, x, y, columns, lines);
    else
        DrawBalloonLeft(canvas, x, y, columns, lines);
    // Plain text, never a format: a name in it may hold any byte.
    canvas.PutText(text);
    DeferScreenUpdate(&canvas, 1);
}

}  // namespace

// Twenty pixels a line with a floor of 40: zero, one or two lines give 40, three give 60.
int BalloonBodyHeight(int lines) {
    const int b = lines * 20;
    return b == 40 || b < 37 ? 40 : b;
}

// Keeps the top plus the height at y + 40 for any line count. Asked at 100, two lines start at
// 100, three at 80 and five at 40.
int BalloonBodyTop(int y, int lines) { return y + 40 - BalloonBodyHeight(lines); }

void DrawBalloonBody(Canvas& canvas, int x, int y, int columns, int lines) {
    const int b = BalloonBodyHeight(lines);
    y = BalloonBodyTop(y, lines);
    canvas.PutMonoBitmap(x, y, 8, 8, kShapeWord, kTopLeft);
    // The sides fill the gap between the corner shapes: the top ones take 8 rows and the bottom
    // ones start at y + b, so b - 8 rows remain. The middle runs the full b + 8.
    canvas.FillRect(x, y + 8, 8, b - 8, 15);
    canvas.PutMonoBitmap(x, y + b, 8, 8, kShapeWord, kBottomLeft);
    x += 8;
    const int w = columns * 8;
    canvas.FillRect(x, y, w, b + 8, 15);
    canvas.PutMonoBitmap(x + w, y, 8, 8, kShapeWord, kTopRight);
    canvas.FillRect(x + w, y + 8, 8, b - 8, 15);
    canvas.PutMonoBitmap(x + w, y + b, 8, 8, kShapeWord, kBottomRight);
    canvas.MoveTo(x, y + 6);
    // The background matches the body's fill, so text cells do not show against it.
    canvas.SetColors(8, 15);
    canvas.SetLineHeight(20);
}

void DrawBalloonLeft(Canvas& canvas, int x, int y, int columns, int lines) {
    DeferScreenUpdate(&canvas, 0);
    DrawBalloonBody(canvas, x + 16, y, columns, lines);
    canvas.PutMonoBitmap(x, y + 20, 16, 8, kShapeWord, kLeftTail);
    DeferScreenUpdate(&canvas, 1);
}

void DrawBalloonRight(Canvas& canvas, int x, int y, int columns, int lines) {
    DeferScreenUpdate(&canvas, 0);
    // The body is 8 * columns + 16 wide and ends where the tail begins, at x - 8. With x = 280 and
    // 10 columns it covers 176 to 271 and the tail 272 to 287.
    DrawBalloonBody(canvas, x - 8 * columns - 24, y, columns, lines);
    canvas.PutMonoBitmap(x - 8, y + 20, 16, 8, kShapeWord, kRightTail);
    DeferScreenUpdate(&canvas, 1);
}

void DrawSpeechBalloon(Canvas& canvas, int x, int y, const char* text) { DrawBalloonText(canvas, x, y, text, false); }

void DrawSpeechBalloonRight(Canvas& canvas, int x, int y, const char* text) {
    DrawBalloonText(canvas, x, y, text, true);
}

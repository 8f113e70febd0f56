/*
 * Draws the parts of push buttons (boxes, bevels, labels, pictures) and turns mouse presses and
 * access keys into button events. The drawing functions take a pressed flag that picks the colour,
 * the bevel or the label's offset. The two input functions keep the pressed bit of button.state in
 * step with what DrawState has shown, and report a press by writing the button's id into the
 * event.
 */
#include "ui/button_drawing.h"

#include <cstring>

#include "baselib/control.h"
#include "baselib/draw.h"
#include "baselib/mouse.h"
#include "baselib/panel.h"
#include "baselib/panel_manager.h"
#include "baselib/primitives.h"
#include "baselib/screen.h"

namespace {

constexpr int kBlack = 0, kWhite = 15;

// The two colours of each box pattern: the first row starts with the first.
constexpr int kPatternColours[10][2] = {
    {10, 9}, {11, 9}, {11, 12}, {11, 13}, {14, 11}, {14, 13}, {13, 12}, {9, 12}, {10, 11}, {10, 12},
};

// Installs an 8 x 2 checkerboard so that its first row and first colour
// fall on the screen pixel (left, top).
void InstallCheckerboard(const int colours[2], int left, int top) {
    uint8_t planes[2][4] = {};
    for (int row = 0; row < 2; ++row) {
        // The tile row the screen's row row + top % 2 ... uses.
        const int tileRow = (top + row) & 1;
        for (int x = 0; x < 8; ++x) {
            // The parity of the distance from left picks the colour, and each row swaps it. With
            // left 3, row 0 has the first colour at x 3 and the second at x 4; row 1 has them the
            // other way round.
            const int colour = colours[(x - left + row) & 1];
            // Bit k of the colour goes to plane k, with the leftmost pixel in the highest bit.
            for (int k = 0; k < 4; ++k)
                if ((colour >> k) & 1)
                    planes[tileRow][k] |= static_cast<uint8_t>(0x80 >> x);
        }
    }
    SetTilePattern(2, &planes[0][0]);
}

void Line(int x1, int y1, int x2, int y2, int colour) {
    SetDrawMode(RasterCopy, colour, 0);
    ScreenDevice.DrawLine(x1, y1, x2, y2, kSolidLine);
}

}  // namespace

// The low byte is the normal colour and the high byte the pressed one: 0x0907 gives 7, or 9 when
// pressed. A high byte of 0 means no separate pressed colour, so black cannot be asked for there.
int ButtonColour(int colourWord, int pressed) {
    const int high = (colourWord >> 8) & 0xFF;
    return pressed && high != 0 ? high : colourWord & 0xFF;
}

void FillButtonBox(int x1, int y1, int x2, int y2, int colourWord, int pressed) {
    SetColourMode(ColourMode16);
    const int c = ButtonColour(colourWord, pressed);
    // Bit 7 selects a two-colour pattern: 0x83 takes row 3, colours 11 and 13. The remainder keeps
    // low digits 10..15 inside the table of ten.
    if ((c & 0x80) != 0) {
        const int* colours = kPatternColours[(c & 15) % 10];
        FillCheckerboard(x1, y1, x2, y2, colours[0], colours[1]);
    } else {
        SetDrawMode(RasterCopy, c, 0);
        ScreenDevice.DrawBox(x1, y1, x2, y2, BoxFill);
    }
    // The outline comes after the fill, which covers the same rectangle and would hide it.
    SetDrawMode(RasterCopy, kBlack, 0);
    ScreenDevice.DrawBox(x1, y1, x2, y2, BoxOutline);
}

void FillCheckerboard(int x1, int y1, int x2, int y2, int first, int second) {
    SetColourMode(ColourMode16);
    const Point origin = GetDrawOrigin();
    const int colours[2] = {first, second};
    // The box is given relative to the drawing origin but the tile is fixed to the screen, so the
    // origin is added to make the first colour land on the box's corner.
    InstallCheckerboard(colours, origin.x + x1, origin.y + y1);
    SetDrawMode(RasterCopy, 15, 0);
    ScreenDevice.DrawBox(x1, y1, x2, y2, BoxTile);
}

// Works one pixel inside the given box, leaving its outline alone. Unpressed, the black lines are
// drawn last and take the shared corners; pressed, the right and bottom sides keep the fill.
void DrawButtonBevel(int x1, int y1, int x2, int y2, int pressed) {
    const int x0 = x1 + 1, y0 = y1 + 1, xe = x2 - 1, ye = y2 - 1;
    if (!pressed) {
        Line(x0, y0, xe, y0, kWhite);
        Line(x0, y0, x0, ye, kWhite);
        Line(xe, y0, xe, ye, kBlack);
        Line(x0, ye, xe, ye, kBlack);
    } else {
        Line(x0, y0, xe, y0, kBlack);
        Line(x0, y0, x0, ye, kBlack);
    }
}

void DrawBevelBox(int x1, int y1, int x2, int y2, int colourWord, int pressed) {
    DeferBlits(0);
    FillButtonBox(x1, y1, x2, y2, colourWord, pressed);
    const int light = pressed ? kBlack : kWhite;
    Line(x1 + 1, y1 + 1, x2 - 1, y1 + 1, light);
    Line(x1 + 1, y1 + 1, x1 + 1, y2 - 1, light);
    if (!pressed) {
        // The dark lines stop at x1 + 2 and y1 + 2, so the light edges keep their end pixels,
        // unlike in DrawButtonBevel.
        Line(x2 - 1, y2 - 1, x1 + 2, y2 - 1, kBlack);
        Line(x2 - 1, y2 - 1, x2 - 1, y1 + 2, kBlack);
    }
    DeferBlits(1);
}

void DrawCentredLabel(int x, int y, int w, int h, const char* text, int pressed, int colourWord) {
    if (text == nullptr || text[0] == '\0')
        return;
    // Each byte counts as 8 pixels, so a two-byte character takes 16. A label wider than its box
    // is left out, not cut.
    const int width = 8 * static_cast<int>(std::strlen(text));
    if (width > w)
        return;
    const int p = pressed ? 1 : 0;
    SetColourMode(ColourMode16);
    // Six bytes in a box 80 wide start at x + 16, or x + 17 when pressed; the same one-pixel shift
    // downwards makes the label sink with the button.
    TextConsoleState.cursorX = TextConsoleState.leftMargin = x + (w - width) / 2 + p;
    TextConsoleState.cursorY = y + (h - 16) / 2 + p;
    ScreenDevice.SetAttributes(ButtonColour(colourWord, pressed), 0, TextSetBitsOnly);
    ScreenDevice.PutText(text, width / 8);
}

void DrawLabelBox(int x, int y, int w, int h, const char* text, int boxColourWord, int pressed, int labelColourWord) {
    DeferBlits(0);
    DrawBevelBox(x, y, x + w - 1, y + h - 1, boxColourWord, pressed);
    DrawCentredLabel(x, y, w, h, text, pressed, labelColourWord);
    DeferBlits(1);
}

void DrawButtonPicture(int x, int y, int w, int h, const uint8_t* picture, bool transparent) {
    if (picture == nullptr)
        return;
    SetColourMode(ColourMode16);
    SetDrawMode(transparent ? RasterTransparent : RasterCopy, 15, 0);
    ScreenDevice.PutPlanarImage(x, y, (w + 7) / 8 * 8, h, false, 0, picture);
}

// Greys a picture in place. Each group of 8 pixels is four bytes, one a plane; where the row's
// mask bit is 0, planes 0..2 are cleared and plane 3 is set, which gives colour 8.
void GreyButtonPicture(uint8_t* picture, int w, int h, bool cutToWidth) {
    const int groups = (w + 7) / 8;
    // For a width of 20 the last group holds 4 real pixels and cut is 0xF0, so the padding to
    // their right stays as it was.
    const uint8_t cut = cutToWidth && w % 8 != 0 ? static_cast<uint8_t>(0xFF << (8 - w % 8)) : 0xFF;
    for (int row = 0; row < h; ++row) {
        const uint8_t m = kGreyMasks[row & 1];
        for (int g = 0; g < groups; ++g) {
            const uint8_t inside = g == groups - 1 ? cut : 0xFF;
            uint8_t* group = picture + (static_cast<size_t>(row) * groups + g) * 4;
            for (int k = 0; k < 3; ++k)
                group[k] &= static_cast<uint8_t>(m | ~inside);
            group[3] |= static_cast<uint8_t>(~m & inside);
        }
    }
}

// Climbs to the outermost panel, then asks about the single pixel under the event, moved from
// window to screen coordinates by the drawing origin.
bool IsButtonCovered(const PushButton& button, const PanelEvent& event) {
    const Panel* window = button.parent;
    while (window != nullptr && window->parent != nullptr)
        window = window->parent;
    const Point origin = GetDrawOrigin();
    return GamePanelManager.IsOverlapped(Rect(origin.x + event.x, origin.y + event.y, 1, 1), const_cast<Panel*>(window));
}

// Holds control until the left button is released, redrawing as the mouse enters and leaves.
// Release inside returns 1 and leaves the button pressed; release outside returns 0 with the bit
// cleared and the event untouched.
int LatchingClick(PushButton& button, PanelEvent& event, int enabled) {
    if (!PointInRect(Point(event.x, event.y), button.rect) || (button.state & PushButtonPressed) != 0 || !enabled ||
        (button.state & PushButtonVisible) == 0 || IsButtonCovered(button, event))
        return 0;
    button.state |= PushButtonPressed;
    GameMouse.Hide();
    button.DrawState(1);
    GameMouse.Show();
    for (;;) {
        int x = 0, y = 0, left = 0, right = 0;
        ReadMouseRelative(x, y, left, right);
        if (!left)
            break;
        const int inside = PointInRect(Point(x, y), button.rect) ? 1 : 0;
        // Comparing the 0 or 1 of inside with the masked state works only while PushButtonPressed
        // is bit 0.
        if (inside != (button.state & PushButtonPressed)) {
            button.state ^= PushButtonPressed;
            GameMouse.Hide();
            button.DrawState(inside);
            GameMouse.Show();
        }
    }
    if ((button.state & PushButtonPressed) == 0)
        return 0;
    event.id = button.id;
    return 1;
}

// On entry event.id holds the key; on a match it becomes the button's id and the type a left
// click, so the caller can handle both inputs alike. An access key of 0 means the button has none.
int TakeAccessKey(PushButton& button, PanelEvent& event, int accessKey, int enabled, bool latching) {
    if (accessKey == 0 || event.id != accessKey || !enabled || (button.state & PushButtonVisible) == 0)
        return 0;
    if (latching) {
        // A latched button that is already down ignores its key, as it ignores a click.
        if ((button.state & PushButtonPressed) != 0)
            return 0;
        button.state |= PushButtonPressed;
        // Keys reach the buttons outside their window's drawing context.
        DrawingStateRecord* kept = SaveDrawingState();
        if (button.parent != nullptr)
            button.parent->SelectDrawing();
        GameMouse.Hide();
        button.DrawState(1);
        GameMouse.Show();
        RestoreDrawingState(kept);
    }
    event.type = PanelEventLeftClick;
    event.id = button.id;
    return 1;
}

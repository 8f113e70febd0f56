/*
 * Draws text buttons and passes their clicks and keys on. A plain button's click must land inside
 * its rectangle while it is visible, enabled and uncovered before the push button base handles it;
 * the toggle hands its click to LatchingClick instead. Both kinds draw through
 * TextButton::DrawState, which reads the fields on each call, so a changed label or colour shows
 * only after the next draw.
 */
#include "ui/text_button.h"

#include <cstring>
#include <string>

#include "baselib/draw.h"
#include "baselib/panel_manager.h"
#include "baselib/primitives.h"
#include "baselib/screen.h"
#include "ui/button_drawing.h"
#include "ui/game_text_device.h"

namespace {

bool Reacts(const TextButton& b, const PanelEvent& event) {
    return b.enabled != 0 && (b.state & PushButtonVisible) != 0 && !IsButtonCovered(b, event);
}

}  // namespace

void TextButton::Init() {
    Control::Init();
    state = PushButtonVisible;
    label = nullptr;
    boxColour = 14;
    labelColour = 0;
    enabled = 1;
}

void TextButton::DestroyAndFree(int flags) {
    Destroy();
    if ((flags & 1) != 0)
        delete this;
}

int TextButton::OnLeftClick(PanelEvent& event) {
    if (!PointInRect(Point(event.x, event.y), rect) || !Reacts(*this, event))
        return 0;
    return PushButton::OnLeftClick(event);
}

void TextButton::DrawState(int pressed) {
    if ((state & PushButtonVisible) == 0 || rect.w <= 0 || rect.h <= 0)
        return;
    DeferBlits(0);
    const int x = rect.x, y = rect.y;
    FillButtonBox(x, y, x + rect.w - 1, y + rect.h - 1, boxColour, pressed);
    DrawButtonBevel(x, y, x + rect.w - 1, y + rect.h - 1, pressed);
    if (label != nullptr) {
        const int length = static_cast<int>(std::strlen(label));
        // Each label byte takes 8 pixels, so a button 80 wide holds 10 bytes; a longer label is
        // left out whole, not cut.
        if (8 * length <= rect.w) {
            const int p = pressed ? 1 : 0;
            // A 5-byte label in a width of 100 starts (100 - 40) / 2 = 30 pixels in, and one pixel
            // further right and down while pressed.
            TextConsoleState.cursorX = TextConsoleState.leftMargin = x + (rect.w - 8 * length) / 2 + p;
            TextConsoleState.cursorY = y + (rect.h - 16) / 2 + p;
            GameText.SetAttributes(ButtonColour(labelColour, pressed), 15, TextSetBitsOnly);
            // A disabled label is drawn dimmed, in a checkerboard.
            const std::string text = enabled ? std::string(label) : "\x1a" "A1" + std::string(label) + "\x1a" "A0";
            for (char c : text)
                GameText.PutChar(static_cast<uint8_t>(c));
        }
    }
    DeferBlits(1);
}

void TextButton::SetLabel(const char* text) {
    if (text != nullptr)
        label = text;
}

void ToggleTextButton::DestroyAndFree(int flags) {
    Destroy();
    if ((flags & 1) != 0)
        delete this;
}

int ToggleTextButton::OnLeftClick(PanelEvent& event) { return LatchingClick(*this, event, enabled); }

void ToggleTextButton::DrawState(int pressed) {
    const int kept = enabled;
    // The base drawing dims the label when enabled is 0, so a pressed toggle borrows that look for
    // one call. The real value is put back afterwards because click and key handling use it.
    if (enabled)
        enabled = pressed ? 0 : 1;
    TextButton::DrawState(pressed);
    enabled = kept;
}

int TextButton::OnKey(PanelEvent& event) { return TakeAccessKey(*this, event, accessKey, enabled, false); }

int ToggleTextButton::OnKey(PanelEvent& event) { return TakeAccessKey(*this, event, accessKey, enabled, true); }

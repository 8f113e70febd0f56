#include "media/input_waits.h"

#include "baselib/keyboard.h"
#include "baselib/keyqueue.h"
#include "baselib/platform.h"

namespace {

constexpr uint16_t kEscapeKey = 27;

// Pumps one message; the mouse buttons (bit 0 left, bit 1 right).
int ReadButtons() {
    int x, y, buttons;
    ReadMouse(x, y, buttons);
    return buttons;
}

// FlushInput, telling whether a key had come before the queue was emptied:
// a key that arrived just before a timed wait's look counts as pressed.
bool FlushInputNotingKeys() {
    DiscardInput(2);
    const bool key = GameKeyQueue.count > 0;
    ClearKeyQueue();
    return key;
}

}  // namespace

bool IsKeyWaiting() { return KeyAvailable(); }
uint16_t PollKey() { return GameKeyboard.PollKey(); }
uint16_t ReadKey() { return GameKeyboard.WaitKey(); }
void FlushInput() { FlushInputNotingKeys(); }

bool IsLeftButtonDown() { return (ReadButtons() & 1) != 0; }
bool IsRightButtonDown() { return (ReadButtons() & 2) != 0; }
bool IsAnyButtonDown() { return ReadButtons() != 0; }
bool AreBothButtonsDown() { return ReadButtons() == 3; }

void WaitButtonsReleased() {
    while (IsAnyButtonDown()) {
    }
}

void WaitClick() {
    while (!IsAnyButtonDown()) {
    }
    WaitButtonsReleased();
}

void WaitLeftClick() {
    while (!IsLeftButtonDown()) {
    }
    WaitButtonsReleased();
}

void WaitBothButtonsClick() {
    while (!AreBothButtonsDown()) {
    }
    WaitButtonsReleased();
}

void WaitKeyOrButton() {
    while (!IsKeyWaiting() && !IsAnyButtonDown()) {
    }
    FlushInput();
}

void WaitKeyOrClick() {
    WaitKeyOrButton();
    WaitButtonsReleased();
    FlushInput();
}

void WaitClickOrEscape() {
    for (;;) {
        const int before = ReadButtons();
        if (PollKey() == kEscapeKey)
            break;
        const int now = ReadButtons();
        if (now == 3 || (before & ~now) != 0)
            break;
    }
    FlushInput();
}

int PollClickOrKey() {
    bool key = FlushInputNotingKeys();
    const bool button = IsAnyButtonDown();
    if (button)
        while (IsAnyButtonDown() && !AreBothButtonsDown()) {
        }
    key = IsKeyWaiting() || key;
    key = FlushInputNotingKeys() || key;
    return button || key ? 1 : 0;
}

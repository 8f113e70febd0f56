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

// FlushInput, telling whether a key or a press had come before the queue
// was emptied: input that arrived just before a timed wait's look counts,
// also a click whose release came in the same instant as its press.
bool FlushInputNotingInput() {
    const bool pressed = DiscardInput(2) != 0;
    const bool key = GameKeyQueue.count > 0;
    ClearKeyQueue();
    return key || pressed;
}

}  // namespace

bool IsKeyWaiting() { return KeyAvailable(); }
uint16_t PollKey() { return GameKeyboard.PollKey(); }
uint16_t ReadKey() { return GameKeyboard.WaitKey(); }
void FlushInput() { FlushInputNotingInput(); }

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
    // Each pass starts from the buttons the last one saw, so that a release
    // read at the end of one pass is not passed by at the start of the next.
    int before = ReadButtons();
    for (;;) {
        if (PollKey() == kEscapeKey)
            break;
        const int now = ReadButtons();
        if (now == 3 || (before & ~now) != 0)
            break;
        before = now;
    }
    FlushInput();
}

int PollClickOrKey() {
    bool hit = FlushInputNotingInput();
    const auto waitOutTheButton = [] {
        while (IsAnyButtonDown() && !AreBothButtonsDown()) {
        }
    };
    if (IsAnyButtonDown()) {
        hit = true;
        waitOutTheButton();
    }
    hit = IsKeyWaiting() || hit;
    if (FlushInputNotingInput()) {
        // A press the flush took is waited out too, so that its release
        // does not end the next wait as well.
        hit = true;
        waitOutTheButton();
    }
    return hit ? 1 : 0;
}

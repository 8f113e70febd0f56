// The waits for input that every screen uses: keys, the mouse buttons,
// clicks, and the flush that throws away what was typed or clicked. Each
// is a loop around the one-message pump; the host's pump rests until the
// next event or frame when nothing is pending, so a wait costs no core.
//
//   IsKeyWaiting, PollKey, ReadKey, FlushInput, IsLeftButtonDown,
//   IsRightButtonDown, IsAnyButtonDown, AreBothButtonsDown,
//   WaitButtonsReleased, WaitClick, WaitLeftClick, WaitBothButtonsClick,
//   WaitKeyOrButton, WaitKeyOrClick, WaitClickOrEscape, PollClickOrKey
#pragma once

#include <cstdint>

// Pumps one message; true when a key waits.
bool IsKeyWaiting();
// Pumps one message; the next key, or 0 (27 is Esc).
uint16_t PollKey();
// The next key, waiting for one.
uint16_t ReadKey();
// Handles every pending message, mouse buttons only as button states, then
// empties the key queue.
void FlushInput();

// Each pumps one message first.
bool IsLeftButtonDown();
bool IsRightButtonDown();
bool IsAnyButtonDown();
bool AreBothButtonsDown();

void WaitButtonsReleased();
// Until a button is down, then until all are released.
void WaitClick();
void WaitLeftClick();
void WaitBothButtonsClick();
// Until a key waits or a button is down; then the input is flushed.
void WaitKeyOrButton();
// WaitKeyOrButton, then until the buttons are released; flushed again.
void WaitKeyOrClick();
// Until Esc is read, both buttons are down, or a button that was down when
// a pass began has been released; then the input is flushed.
void WaitClickOrEscape();
// Whether the player clicked or pressed a key since the last look: 1 when a
// button was down (waiting while one, not both, stays down) or a key came.
// The input is flushed.
int PollClickOrKey();

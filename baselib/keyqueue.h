// The key queue: the last 16 keys pressed, as key codes. Characters are
// their byte (Enter 13, Escape 27, Backspace 8, Tab 9; a double-byte
// character arrives as two entries), F1..F10 are 0x3B00..0x3B09, cursor and
// editing keys their PC scan code times 256. Code 0 never stands in the
// queue; the readers return 0 when no key waits.
//
//   KeyQueue, GameKeyQueue, KeyCode
//   QueueKey, OnCharMessage, OnKeyDownMessage, KeyAvailable, TakeKey, ClearKeyQueue
#pragma once

#include <cstdint>

enum KeyCode : uint16_t {
    KeyEnter = 13,
    KeyEscape = 27,
    KeyF1 = 0x3B00,  // F2..F10 follow: 0x3B01..0x3B09
    KeyF10 = 0x3B09,
    KeyHome = 0x4700,
    KeyUp = 0x4800,
    KeyPageUp = 0x4900,
    KeyLeft = 0x4B00,
    KeyRight = 0x4D00,
    KeyEnd = 0x4F00,
    KeyDown = 0x5000,
    KeyPageDown = 0x5100,
    KeyInsert = 0x5200,
    KeyDelete = 0x5300,
};

struct KeyQueue {
    static constexpr int Capacity = 16;
    uint16_t codes[Capacity] = {};
    int count = 0;       // 0..16
    int writeIndex = 0;  // 0..15
    int readIndex = 0;   // 0..15
};
extern KeyQueue GameKeyQueue;

// Stores a key; with 16 keys waiting it is dropped.
void QueueKey(uint16_t code);
// The handlers of the window's character and key-down messages.
void OnCharMessage(uintptr_t wParam, intptr_t lParam);
void OnKeyDownMessage(uintptr_t wParam, intptr_t lParam);
// Pumps one message, then tells whether a key waits.
bool KeyAvailable();
// Pumps until a key waits and takes it; aux is always 0.
void TakeKey(uint16_t& key, uint16_t& aux);
void ClearKeyQueue();

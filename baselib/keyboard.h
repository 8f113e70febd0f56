// The keyboard: the game's reader of the key queue (baselib/keyqueue.h).
//
//   Keyboard (PollKey, WaitKey, Flush), GameKeyboard
#pragma once

#include <cstdint>

class Keyboard {
public:
    // The next key code, or 0 when none waits; pumps one message.
    uint16_t PollKey();
    // Waits for the next key code, pumping messages while none waits.
    uint16_t WaitKey();
    // Empties the key queue, pumping one message per test; returns 0.
    int Flush();
};

extern Keyboard GameKeyboard;

/*
 * Reads the shared key queue either without blocking, by testing before taking, or by letting the
 * take wait for a key.
 */
#include "baselib/keyboard.h"

#include "baselib/keyqueue.h"
#include "baselib/platform.h"

Keyboard GameKeyboard;

uint16_t Keyboard::PollKey() {
    if (!KeyAvailable()) return 0;
    uint16_t key = 0, aux = 0;
    TakeKey(key, aux);
    return key;
}

uint16_t Keyboard::WaitKey() {
    uint16_t key = 0, aux = 0;
    TakeKey(key, aux);
    return key;
}

int Keyboard::Flush() {
    DiscardInput(1);
    return 0;
}

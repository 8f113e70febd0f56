/*
 * Turns character and key-down messages into key codes in one shared ring buffer, which readers
 * empty in order of arrival. Readers pump messages themselves, so keys can arrive while they wait.
 * The count tells a full ring from an empty one, since the two indexes are equal in both cases.
 */
#include "baselib/keyqueue.h"

#include "baselib/platform.h"
#include "host/host.h"

KeyQueue GameKeyQueue;

void QueueKey(uint16_t code) {
    KeyQueue& q = GameKeyQueue;
    // The newest key is the one lost; keys already waiting are not overwritten.
    if (q.count >= KeyQueue::Capacity) return;
    q.codes[q.writeIndex] = code;
    ++q.count;
    q.writeIndex = (q.writeIndex + 1) % KeyQueue::Capacity;
}

void OnCharMessage(uintptr_t wParam, intptr_t) {
    // A character byte of 0 would read as "no key"; it is not a key.
    if ((wParam & 0xFF) != 0) QueueKey(static_cast<uint16_t>(wParam & 0xFF));
}

void OnKeyDownMessage(uintptr_t wParam, intptr_t) {
    using host::Key;
    Key key = static_cast<Key>(wParam);
    uint16_t code = 0;
    if (key >= Key::F1 && key <= Key::F10) {
        // Relies on the host's F1 to F10 values being consecutive: F3 is 2 past F1 and gives
        // 0x3B02.
        code = static_cast<uint16_t>(KeyF1 + (static_cast<int>(key) - static_cast<int>(Key::F1)));
    } else {
        switch (key) {
        case Key::Home: code = KeyHome; break;
        case Key::Up: code = KeyUp; break;
        case Key::PageUp: code = KeyPageUp; break;
        case Key::Left: code = KeyLeft; break;
        case Key::Right: code = KeyRight; break;
        case Key::End: code = KeyEnd; break;
        case Key::Down: code = KeyDown; break;
        case Key::PageDown: code = KeyPageDown; break;
        case Key::Insert: code = KeyInsert; break;
        case Key::Delete: code = KeyDelete; break;
        default: return;  // other keys (Enter and the like come as characters)
        }
    }
    QueueKey(code);
}

bool KeyAvailable() {
    PumpMessages();
    return GameKeyQueue.count > 0;
}

void TakeKey(uint16_t& key, uint16_t& aux) {
    while (GameKeyQueue.count == 0) PumpMessages();
    KeyQueue& q = GameKeyQueue;
    key = q.codes[q.readIndex];
    aux = 0;
    --q.count;
    q.readIndex = (q.readIndex + 1) % KeyQueue::Capacity;
}

// Replacing the whole struct resets the count and both indexes together, keeping them consistent.
void ClearKeyQueue() { GameKeyQueue = KeyQueue{}; }

// Inside host/: when the real window shows a changed picture. A change is
// shown at once when the last present is a frame time old, else when that
// frame time has passed: at the next call into host/ of any kind (a blit,
// the clock, the pointer, a poll), so that what the game draws just before
// a long computation is on screen within a frame of its next such call,
// and the window is presented at most once a frame time.
#pragma once

#include <cstdint>

namespace host::detail {

class FramePacer {
public:
    explicit FramePacer(uint64_t interval) : interval_(interval) {}

    // The picture changed at 'now'; true when it is to be presented now.
    bool Changed(uint64_t now) {
        pending_ = true;
        return Due(now);
    }
    // Whether a waiting change is to be presented at 'now'.
    bool Due(uint64_t now) const { return pending_ && (!presented_ || now - lastPresent_ >= interval_); }
    void Presented(uint64_t now) {
        pending_ = false;
        presented_ = true;
        lastPresent_ = now;
    }

private:
    uint64_t interval_;
    uint64_t lastPresent_ = 0;
    bool presented_ = false;
    bool pending_ = false;
};

}  // namespace host::detail

/*
 * Paces animations by counting frames against the platform's tick, and builds the timed waits from
 * single frames with a look for input after each. FrameCounter is shared, so a wait begins
 * wherever in the tick the last one ended.
 */
#include "media/frame_pacing.h"

#include <cstdint>

#include "baselib/platform.h"
#include "media/input_waits.h"

int FrameCounter = 0;

namespace {

int (*DisplayTimeSource)() = nullptr;

}  // namespace

void WaitFrame() {
    FrameCounter = (FrameCounter + 1) % 3;
    if (FrameCounter != 0)
        return;
    const uint64_t tick = GetTick();
    // Messages are pumped while the tick lasts, so the program stays responsive.
    while (GetTick() == tick)
        PumpMessages();
}

void WaitFrames(int n) {
    for (int i = 0; i < n; ++i)
        WaitFrame();
}

namespace {

// Frames of six a tenth, counted wide: a long wait must not wrap round to
// no wait at all.
int WaitFramesOrClick(int64_t frames) {
    for (int64_t frame = 0; frame < frames; ++frame) {
        WaitFrame();
        if (PollClickOrKey())
            return 1;
    }
    return 0;
}

}  // namespace

int WaitTenthsOrClick(int n) { return WaitFramesOrClick(6 * int64_t{n}); }

int WaitDisplayTime(int n) {
    const int setting = DisplayTimeSource != nullptr ? DisplayTimeSource() : kDefaultDisplayTime;
    // With n = 2 and a setting of 3 this is 24 tenths, or 144 frames.
    int64_t tenths = int64_t{n} * setting * 4;
    if (n > 0 && tenths <= 0)
        tenths = n;
    return WaitFramesOrClick(6 * tenths);
}

void SetDisplayTimeSource(int (*displayTime)()) { DisplayTimeSource = displayTime; }

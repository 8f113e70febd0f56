#include "media/frame_pacing.h"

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
    while (GetTick() == tick)
        PumpMessages();
}

void WaitFrames(int n) {
    for (int i = 0; i < n; ++i)
        WaitFrame();
}

int WaitTenthsOrClick(int n) {
    for (int frame = 0; frame < 6 * n; ++frame) {
        WaitFrame();
        if (PollClickOrKey())
            return 1;
    }
    return 0;
}

int WaitDisplayTime(int n) {
    const int setting = DisplayTimeSource != nullptr ? DisplayTimeSource() : kDefaultDisplayTime;
    int tenths = n * setting * 4;
    if (n > 0 && tenths <= 0)
        tenths = n;
    return WaitTenthsOrClick(tenths);
}

void SetDisplayTimeSource(int (*displayTime)()) { DisplayTimeSource = displayTime; }

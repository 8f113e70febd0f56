// The real window's presents: a change after a quiet spell at once, the
// changes that follow within the frame time, never more than one a frame.
#include <gtest/gtest.h>

#include "host/frame_pacer.h"

namespace {

using host::detail::FramePacer;

TEST(FramePacer, ChangesAreShownWithinOneFrameTime) {
    FramePacer pacer(16);
    struct Step {
        char what;  // 'c' a change, 'p' a check (clock, pointer, poll)
        uint64_t at;
        bool presents;
    };
    const Step steps[] = {
        {'c', 1000, true},   // the first drawing after a wait: at once
        {'c', 1005, false},  // more drawing within the frame: it waits
        {'p', 1010, false},
        {'p', 1016, true},   // the frame time is over: shown at the next call
        {'p', 1100, false},  // nothing changed since
        {'c', 1200, true},   // a quiet spell, then a change: at once
        {'c', 1201, false},
        {'c', 1216, true},   // a blit a frame later shows both
    };
    for (const Step& s : steps) {
        const bool presents = s.what == 'c' ? pacer.Changed(s.at) : pacer.Due(s.at);
        EXPECT_EQ(presents, s.presents) << s.what << " at " << s.at;
        if (presents) pacer.Presented(s.at);
    }
}

}  // namespace

// The modal loop: the one wait of every modal screen, which delivers panel
// events until a handler stores a result or sets the done flag, and the
// stack on which nested dialogs keep the state of the loop they interrupt.
//
// Declared here:
//   DialogResultState, DialogResult, kNoDialogResult, WaitDialogResult,
//   SkipReleaseWait, PushDialogResult, PopDialogResult
#pragma once

#include <cstdint>

constexpr int kNoDialogResult = 0xFFFF;

struct DialogResultState {
    static constexpr int kLevels = 8;

    int result = kNoDialogResult;  // 16-bit; 0xFFFF none yet
    int done = 0;
    // 1: the loop waits for the mouse buttons to be released before it
    // returns.
    int waitRelease = 1;
    int savedResult[kLevels] = {};
    int savedDone[kLevels] = {};
    // Saves made, counting those beyond the levels, which keep nothing.
    int depth = 0;
};
extern DialogResultState DialogResult;

// Runs the modal loop: the result, or 0xFFFF when it ended by the done flag.
int WaitDialogResult();
// The running loop returns without waiting for the buttons to be released.
void SkipReleaseWait();
// Keep and give back result and done around a nested modal loop. A pop
// with nothing saved does nothing.
void PushDialogResult();
void PopDialogResult();

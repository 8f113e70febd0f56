// What the number pad does with its value: the slider between the minimum
// and the maximum, the seventeen buttons, the keys and a click on the
// slider strip. The pad window draws what these report.
//
// Declared here:
//   NumberPadState, PadOutcome, kNumberPadCancelled, kNumberPadLargest,
//   kPadBarLength, PadBarAtValue, PadValueAtBar, kPadOk, kPadCancel,
//   kPadFirstDigit, kPadAppend0, kPadAppend00, kPadAppend000, kPadClear,
//   kPadDelete, kPadMaximum
#pragma once

#include <cstdint>

// The result of a cancelled entry. No accepted value can equal it: the
// pad's limits are held at kNumberPadLargest, so a caller's test for the
// cancel stays sound whatever maximum it asks for.
constexpr uint32_t kNumberPadCancelled = 0xFFFF;
constexpr uint32_t kNumberPadLargest = 0xFFFE;

// The slider's length in pixels.
constexpr int kPadBarLength = 176;

// Button ids.
constexpr int kPadOk = 257;
constexpr int kPadCancel = 258;
constexpr int kPadFirstDigit = 513;  // 513..521: the digits 1..9
constexpr int kPadAppend0 = 522;
constexpr int kPadAppend00 = 523;
constexpr int kPadAppend000 = 524;
constexpr int kPadClear = 525;
constexpr int kPadDelete = 526;
constexpr int kPadMaximum = 527;

// The slider length of a value within minimum..maximum: 0 at the minimum,
// the whole length at the maximum, and at least one pixel above the
// minimum.
int PadBarAtValue(uint32_t value, uint32_t minimum, uint32_t maximum);
// The value a slider length stands for.
uint32_t PadValueAtBar(int bar, uint32_t minimum, uint32_t maximum);

enum class PadOutcome {
    NotHandled,  // the key or click is not the pad's
    Unchanged,   // taken, nothing to redraw
    Changed,     // the value changed (and the slider, when barSet)
    Accepted,    // the value is the result
    Cancelled,
};

struct NumberPadState {
    uint32_t minimum = 0;
    uint32_t maximum = 0;
    uint32_t value = 0;
    int bar = 0;
    bool cancelAllowed = true;
    // Set by the call that moved the slider.
    bool barSet = false;

    // A start of 0xFFFF begins with 0. The limits are held at
    // kNumberPadLargest.
    void Start(uint32_t min, uint32_t max, uint32_t start, bool allowCancel);
    bool InRange() const { return value >= minimum && value <= maximum; }
    // A button was pressed; an id that is no button of the pad is not
    // handled (the window is dragged instead).
    PadOutcome Press(int id);
    PadOutcome Key(int key);
    // A left click at x, relative to the pad's left edge, on the slider
    // strip.
    PadOutcome SlideTo(int x);
};

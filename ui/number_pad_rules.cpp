/*
 * Turns button ids, key codes and slider clicks into changes of one unsigned value, and tells the
 * caller through the outcome what to redraw or whether entry is over. Start fixes the limits
 * first; typed digits may then go outside them, and only the confirming paths test InRange. Slider
 * and value are tied by whole percents, so converting one way and back may lose a few pixels.
 */
#include "ui/number_pad_rules.h"

#include <algorithm>

int PadBarAtValue(uint32_t value, uint32_t minimum, uint32_t maximum) {
    if (value <= minimum) return 0;
    if (value >= maximum) return kPadBarLength;
    // Whole percent of the range, in 64 bits so the product cannot wrap; the two returns above
    // rule out a zero divisor. For 50 in 0..200, q is 25 and the bar 44.
    const uint64_t q = uint64_t{value - minimum} * 100 / (maximum - minimum);
    return q >= 2 ? static_cast<int>(q * kPadBarLength / 100) : 1;
}

uint32_t PadValueAtBar(int bar, uint32_t minimum, uint32_t maximum) {
    const uint64_t percent = static_cast<uint64_t>(std::clamp(bar, 0, kPadBarLength)) * 100 / kPadBarLength;
    return minimum + static_cast<uint32_t>(percent * (maximum - minimum) / 100);
}

void NumberPadState::Start(uint32_t min, uint32_t max, uint32_t start, bool allowCancel) {
    minimum = std::min(min, kNumberPadLargest);
    maximum = std::min(max, kNumberPadLargest);
    value = start == 0xFFFF ? 0 : start;
    bar = 0;
    barSet = false;
    cancelAllowed = allowCancel;
}

PadOutcome NumberPadState::Press(int id) {
    barSet = false;
    const uint32_t old = value;
    switch (id) {
    case kPadOk: return InRange() ? PadOutcome::Accepted : PadOutcome::Unchanged;
    case kPadCancel: return cancelAllowed ? PadOutcome::Cancelled : PadOutcome::Unchanged;
    case kPadAppend0:
        // The bound keeps five digits: 9999 becomes 99990, while 10000 is left alone. Zero has
        // nothing to extend.
        if (value != 0 && value < 10000) value *= 10;
        break;
    case kPadAppend00:
        if (value != 0 && value < 1000) value *= 100;
        break;
    case kPadAppend000:
        if (value != 0 && value < 100) value *= 1000;
        break;
    case kPadClear: value = 0; break;
    case kPadDelete: value /= 10; break;
    case kPadMaximum:
        value = maximum;
        bar = kPadBarLength;
        barSet = true;
        // Reported even when the value stood there already, since the slider may still have to
        // move.
        return PadOutcome::Changed;
    default:
        if (id < kPadFirstDigit || id >= kPadFirstDigit + 9) return PadOutcome::NotHandled;
        if (value < 10000) value = value * 10 + static_cast<uint32_t>(id - kPadFirstDigit + 1);
        break;
    }
    return value != old ? PadOutcome::Changed : PadOutcome::Unchanged;
}

PadOutcome NumberPadState::Key(int key) {
    barSet = false;
    switch (key) {
    case 8: value /= 10; return PadOutcome::Changed;
    case 13: return InRange() ? PadOutcome::Accepted : PadOutcome::NotHandled;
    case 27: return cancelAllowed ? PadOutcome::Cancelled : PadOutcome::Unchanged;
    case 'C': case 'c': value = 0; bar = 0; break;
    case 'N': case 'n': value = minimum; bar = 0; break;
    case 'X': case 'x': value = maximum; bar = kPadBarLength; break;
    default:
        if (key < '0' || key > '9' || value >= 10000) return PadOutcome::NotHandled;
        value = value * 10 + static_cast<uint32_t>(key - '0');
        return PadOutcome::Changed;
    }
    barSet = true;
    return PadOutcome::Changed;
}

PadOutcome NumberPadState::SlideTo(int x) {
    const uint32_t oldValue = value;
    const int oldBar = bar;
    if (x < 8) {
        value = minimum;
        bar = 0;
    } else if (x > 8 + kPadBarLength) {
        value = maximum;
        bar = kPadBarLength;
    } else {
        bar = x - 8;
        value = PadValueAtBar(bar, minimum, maximum);
    }
    barSet = true;
    // Both are compared because neighbouring bars can share a value: 88 and 89 both mean 50
    // percent, yet the slider moved.
    return value != oldValue || bar != oldBar ? PadOutcome::Changed : PadOutcome::Unchanged;
}

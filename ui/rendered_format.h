// The messages that serve as formats: the text is rendered first, with the
// '%' of every inserted name kept as a character, and then filled with the
// values of its own conversions.
//
// Declared here:
//   FormatRenderedMessage
#pragma once

#include <cstddef>

#include "baselib/formatter.h"
#include "ui/message_engine.h"

// render() gives the rendered message (the engine's output buffer); out
// receives it filled with the values.
template <typename Render, typename... Values>
const char* FormatRenderedMessage(char* out, size_t size, Render render, const Values&... values) {
    char pattern[MessageDefaultOutputSize];
    {
        MessagePatternScope scope;
        FormatText(pattern, "%s", render());
    }
    FormatText(out, size, pattern, values...);
    return out;
}

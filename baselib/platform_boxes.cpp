/*
 * Formats a printf-style message and shows it through one shared helper, the two public calls
 * differing in their buttons and in how they report the answer.
 */
#include "baselib/platform_boxes.h"

#include <cstdarg>
#include <cstdio>

#include "host/host.h"

// The literal is split before the F because a hex escape takes in every hex digit that follows it.
const char* const ErrorBoxCaption =
    "\x81w\x83I\x83X\x83J\x83\x94\x83" "F\x83\x8B \x83~\x83\x8B\x83_\x83\x93\x81x for Windows95 "
    "\x8E\xC0\x8Ds\x83G\x83\x89\x81[";

namespace {

int ShowBox(host::BoxButtons buttons, const char* format, va_list args) {
    char text[128];
    std::vsnprintf(text, sizeof text, format, args);
    return static_cast<int>(host::ShowMessageBox(text, ErrorBoxCaption, buttons, host::BoxIcon::Exclamation));
}

}  // namespace

int ShowErrorBox(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int result = ShowBox(host::BoxButtons::Ok, format, args);
    va_end(args);
    return result;
}

int AskRetryBox(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int result = ShowBox(host::BoxButtons::RetryCancel, format, args);
    va_end(args);
    return result == static_cast<int>(host::BoxResult::Retry) ? 1 : 0;
}

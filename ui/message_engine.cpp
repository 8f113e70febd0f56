#include "ui/message_engine.h"

const char* FormatMessage(int) { return ""; }

const char* FormatMessageWithOfficer(int, int) { return ""; }

const char* FormatMessageWithArgs(int, const uint32_t*, const uint32_t*, const uint32_t*, const char* const*,
                                  const uint32_t*, const MessageCallback*) {
    return "";
}

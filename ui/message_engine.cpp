#include "ui/message_engine.h"

const char* FormatMessage(int) { return ""; }

const char* FormatMessageWithOfficer(int, int) { return ""; }

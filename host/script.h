// Inside host/: the steps of a headless script.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace host::detail {

struct ScriptStep {
    enum class Kind { Message, Text, Answer, Wait, Shot } kind = Kind::Message;
    Message message;     // Kind::Message (mouse messages also move the pointer)
    std::string text;    // Kind::Text (UTF-8), Kind::Shot (file name)
    BoxResult answer = BoxResult::Ok;
    uint64_t milliseconds = 0;  // Kind::Wait
    bool withPrevious = false;  // runs in the same instant as the step before
};

// Set-up lines (display, desktop, work area) take effect when the script is
// loaded, wherever they stand.
struct ScriptSetup {
    bool hasDisplay = false;
    DisplayInfo display;
    bool hasDesktop = false;
    int desktopWidth = 0, desktopHeight = 0;
    bool hasWorkArea = false;
    bool workAreaKnown = true;
    int workRight = 0, workBottom = 0;
};

bool ParseScript(std::string_view text, std::vector<ScriptStep>& steps, ScriptSetup& setup, std::string& error);

// The key of a name such as "F1", "PageUp" or "Enter"; false when unknown.
bool KeyFromName(std::string_view name, Key& key);

}  // namespace host::detail

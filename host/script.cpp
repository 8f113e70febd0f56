// Headless scripts, one step a line; '#' starts a comment.
//
//   key NAME          a key-down: F1..F10, Home, Up, PageUp, Left, Right, End,
//                     Down, PageDown, Insert, Delete, Enter, Escape, Backspace, Tab
//   text WORDS        the rest of the line typed as characters
//   char N            one character byte
//   move X Y          the pointer moves (game pixels)
//   click X Y [right] a click; down X Y [right] and up X Y [right] alone
//   tap X Y [right]   a press and its release in the same instant, as a
//                     touchpad's tap or a remote desktop's click arrives
//   close             the close box
//   menu N            menu command N
//   activate 0|1      the window loses or gains the focus
//   minimise, restore the window is minimised or restored
//   answer ok|cancel|retry   the answer of the next message box
//   wait MS           the next step comes MS milliseconds later
//   shot NAME         writes the frame as NAME in the shot folder
//   display palette [SIZE] | display direct BITS | display none
//   desktop W H       the desktop's size
//   workarea R B | workarea unknown   the work area's right and bottom edges
#include "host/script.h"

#include <charconv>
#include <sstream>

namespace host::detail {
namespace {

struct KeyName {
    const char* name;
    Key key;
};
constexpr KeyName keyNames[] = {
    {"F1", Key::F1},         {"F2", Key::F2},       {"F3", Key::F3},         {"F4", Key::F4},
    {"F5", Key::F5},         {"F6", Key::F6},       {"F7", Key::F7},         {"F8", Key::F8},
    {"F9", Key::F9},         {"F10", Key::F10},     {"Home", Key::Home},     {"Up", Key::Up},
    {"PageUp", Key::PageUp}, {"Left", Key::Left},   {"Right", Key::Right},   {"End", Key::End},
    {"Down", Key::Down},     {"PageDown", Key::PageDown}, {"Insert", Key::Insert}, {"Delete", Key::Delete},
    {"Enter", Key::Enter},   {"Escape", Key::Escape}, {"Backspace", Key::Backspace}, {"Tab", Key::Tab},
};

bool Number(const std::string& word, long& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end;
}

}  // namespace

bool KeyFromName(std::string_view name, Key& key) {
    for (const KeyName& k : keyNames) {
        if (name == k.name) {
            key = k.key;
            return true;
        }
    }
    return false;
}

bool ParseScript(std::string_view text, std::vector<ScriptStep>& steps, ScriptSetup& setup, std::string& error) {
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string::npos && line.rfind("text", 0) != 0)
            line.erase(hash);
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        std::vector<std::string> args;
        for (std::string a; words >> a;) args.push_back(a);
        std::vector<long> numbers;
        bool numeric = true;
        for (const std::string& a : args) {
            long n = 0;
            if (Number(a, n)) numbers.push_back(n);
            else numeric = false;
        }
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(lineNumber) + ": " + why;
            return false;
        };
        ScriptStep step;
        if (word == "key") {
            Key key;
            if (args.size() != 1 || !KeyFromName(args[0], key)) return fail("unknown key");
            step.message = Message{MessageId::KeyDown, static_cast<uintptr_t>(key), 0};
        } else if (word == "text") {
            size_t start = line.find("text") + 4;
            while (start < line.size() && line[start] == ' ') ++start;
            step.kind = ScriptStep::Kind::Text;
            step.text = line.substr(start);
        } else if (word == "char") {
            if (numbers.size() != 1 || !numeric || numbers[0] < 0 || numbers[0] > 255) return fail("char needs 0..255");
            step.message = Message{MessageId::Char, static_cast<uintptr_t>(numbers[0]), 0};
        } else if (word == "move" || word == "click" || word == "tap" || word == "down" || word == "up") {
            bool right = args.size() == 3 && args[2] == "right";
            if (args.size() < 2 || args.size() > 3 || numbers.size() != 2 || (args.size() == 3 && !right))
                return fail(word + " needs X Y [right]");
            intptr_t point = MakePointParam(static_cast<int>(numbers[0]), static_cast<int>(numbers[1]));
            MessageId down = right ? MessageId::RButtonDown : MessageId::LButtonDown;
            MessageId up = right ? MessageId::RButtonUp : MessageId::LButtonUp;
            if (word == "move") {
                step.message = Message{MessageId::MouseMove, 0, point};
            } else if (word == "click" || word == "tap") {
                step.message = Message{down, 0, point};
                steps.push_back(step);
                step.message = Message{up, 0, point};
                step.withPrevious = word == "tap";
            } else {
                step.message = Message{word == "down" ? down : up, 0, point};
            }
        } else if (word == "close") {
            step.message = Message{MessageId::Close, 0, 0};
        } else if (word == "menu") {
            if (numbers.size() != 1 || !numeric) return fail("menu needs a command number");
            step.message = Message{MessageId::Command, static_cast<uintptr_t>(numbers[0]), 0};
        } else if (word == "activate") {
            if (numbers.size() != 1 || !numeric) return fail("activate needs 0 or 1");
            step.message = Message{MessageId::Activate, numbers[0] != 0 ? 1u : 0u, 0};
        } else if (word == "minimise" || word == "restore") {
            step.message = Message{MessageId::Size, word == "minimise" ? SizeMinimised : SizeRestored, 0};
        } else if (word == "answer") {
            step.kind = ScriptStep::Kind::Answer;
            if (args.size() != 1) return fail("answer needs ok, cancel or retry");
            if (args[0] == "ok") step.answer = BoxResult::Ok;
            else if (args[0] == "cancel") step.answer = BoxResult::Cancel;
            else if (args[0] == "retry") step.answer = BoxResult::Retry;
            else return fail("answer needs ok, cancel or retry");
        } else if (word == "wait") {
            if (numbers.size() != 1 || !numeric || numbers[0] < 0) return fail("wait needs milliseconds");
            step.kind = ScriptStep::Kind::Wait;
            step.milliseconds = static_cast<uint64_t>(numbers[0]);
        } else if (word == "shot") {
            if (args.size() != 1 || args[0].find('/') != std::string::npos || args[0].find("..") != std::string::npos)
                return fail("shot needs a plain file name");
            step.kind = ScriptStep::Kind::Shot;
            step.text = args[0];
        } else if (word == "display") {
            setup.hasDisplay = true;
            DisplayInfo& d = setup.display;
            if (args.size() == 1 && args[0] == "none") {
                d.available = false;
            } else if (!args.empty() && args[0] == "palette" && args.size() <= 2) {
                d = DisplayInfo{};
                if (args.size() == 2 && numbers.size() == 1) d.paletteSize = static_cast<int>(numbers[0]);
            } else if (args.size() == 2 && args[0] == "direct" && numbers.size() == 1) {
                d = DisplayInfo{true, false, 0, static_cast<int>(numbers[0])};
            } else {
                return fail("display needs palette [SIZE], direct BITS or none");
            }
            continue;
        } else if (word == "desktop") {
            if (numbers.size() != 2 || !numeric) return fail("desktop needs W H");
            setup.hasDesktop = true;
            setup.desktopWidth = static_cast<int>(numbers[0]);
            setup.desktopHeight = static_cast<int>(numbers[1]);
            continue;
        } else if (word == "workarea") {
            setup.hasWorkArea = true;
            if (args.size() == 1 && args[0] == "unknown") {
                setup.workAreaKnown = false;
            } else if (numbers.size() == 2 && numeric) {
                setup.workAreaKnown = true;
                setup.workRight = static_cast<int>(numbers[0]);
                setup.workBottom = static_cast<int>(numbers[1]);
            } else {
                return fail("workarea needs R B or unknown");
            }
            continue;
        } else {
            return fail("unknown word '" + word + "'");
        }
        steps.push_back(step);
    }
    return true;
}

}  // namespace host::detail

/*
 * Follows the paths through a message script as a set of small bit states, one for each distinct
 * mix of open scene windows and changed music, and stops at the first broken rule. If, Else and
 * EndIf split and join that set at the blocks, Command moves each live state on, and Result and
 * Jump empty it. The calls must come in the order of the script, with Finish last.
 */
#include "tools/script_path_check.h"

namespace {

constexpr int MusicChanged = 1 << 4;

// The slot each window command opens or closes (-1 for the one it names).
struct WindowUse {
    int k;
    int slot;  // -1: the command's own slot operand
    enum { Opens, Closes, Draws } use;
} const WindowUses[] = {
    {24, -1, WindowUse::Draws},  {25, -1, WindowUse::Opens}, {26, -1, WindowUse::Opens},
    {27, -1, WindowUse::Draws},  {28, -1, WindowUse::Closes}, {30, 2, WindowUse::Opens},
    {31, 2, WindowUse::Closes},  {33, 0, WindowUse::Opens},  {34, 0, WindowUse::Closes},
};

}  // namespace

// Starts with one path that has no window open and the music unchanged. An empty set would mean
// that no path is live, and the checks would then pass without testing anything.
ScriptPathCheck::ScriptPathCheck() : live_({0}) {}

bool ScriptPathCheck::If(std::string&) {
    frames_.push_back({live_, {}, false});
    return true;
}

bool ScriptPathCheck::Else(std::string& error) {
    if (frames_.empty() || frames_.back().inElse) {
        error = frames_.empty() ? "{else} without {if}" : "a second {else} in one block";
        return false;
    }
    Frame& frame = frames_.back();
    frame.thenEnd = live_;
    frame.inElse = true;
    // The else branch starts from the states before the {if}, so what the first branch opened or
    // closed doesn't count here.
    live_ = frame.entry;
    return true;
}

bool ScriptPathCheck::EndIf(std::string& error) {
    if (frames_.empty()) {
        error = "{endif} without {if}";
        return false;
    }
    const Frame& frame = frames_.back();
    // Without an else the block may be passed by.
    const std::set<Path>& other = frame.inElse ? frame.thenEnd : frame.entry;
    // A branch that ended in a result or a jump left an empty set and adds nothing here. The
    // insert must come before pop_back, because other refers into the frame.
    live_.insert(other.begin(), other.end());
    frames_.pop_back();
    return true;
}

bool ScriptPathCheck::CheckEnded(const std::set<Path>& paths, const char* how, std::string& error) const {
    for (Path path : paths) {
        for (int s = 0; s < 4; ++s) {
            if (path & 1 << s) {
                error = std::string(how) + " with scene window " + std::to_string(s) + " open";
                return false;
            }
        }
        if (path & MusicChanged) {
            error = std::string(how) + " without restoring the music";
            return false;
        }
    }
    return true;
}

bool ScriptPathCheck::Result(std::string& error) {
    script_ = true;
    if (!CheckEnded(live_, "a path ends", error)) return false;
    live_.clear();
    return true;
}

void ScriptPathCheck::Jump() { live_.clear(); }

bool ScriptPathCheck::Command(int k, int slot, std::string& error) {
    script_ = true;
    std::set<Path> next;
    for (Path path : live_) {
        if (k == 1) path |= MusicChanged;
        if (k == 2) path &= ~MusicChanged;
        for (const WindowUse& use : WindowUses) {
            if (use.k != k) continue;
            // For commands 24 to 28 the caller's slot must be 0 to 3, as slot 4 would land on the
            // music's bit.
            const int s = use.slot >= 0 ? use.slot : slot;
            const bool open = (path & 1 << s) != 0;
            if (use.use == WindowUse::Opens && open) {
                error = "scene window " + std::to_string(s) + " is opened while it is open";
                return false;
            }
            if (use.use != WindowUse::Opens && !open) {
                error = "scene window " + std::to_string(s) + " is used while it is not open";
                return false;
            }
            if (use.use == WindowUse::Opens) path |= 1 << s;
            if (use.use == WindowUse::Closes) path &= ~(1 << s);
        }
        // States that have become equal merge: with 0 and 16 live, command 2 leaves just 0.
        next.insert(path);
    }
    live_ = next;
    return true;
}

bool ScriptPathCheck::Finish(std::string& error) {
    if (!frames_.empty()) {
        error = "an {if} is not closed by {endif}";
        return false;
    }
    if (!CheckEnded(live_, "the message ends", error)) return false;
    if (script_ && !live_.empty()) {
        error = "a path of the script ends without a result";
        return false;
    }
    return true;
}

// The paths through a message script, followed through its blocks: which
// scene windows each has open and whether it has changed the music, so
// that every path ends with a result, its windows closed and its music
// restored.
//
// Declared here:
//   ScriptPathCheck
#pragma once

#include <set>
#include <string>
#include <vector>

class ScriptPathCheck {
public:
    ScriptPathCheck();

    bool If(std::string& error);
    bool Else(std::string& error);
    bool EndIf(std::string& error);
    // A result or a jump ends every live path; a result checks them first.
    bool Result(std::string& error);
    void Jump();
    // A command on the scene windows or the music (any other changes
    // nothing); slot is the window slot it names, -1 for none.
    bool Command(int k, int slot, std::string& error);
    // Whether the message is a script: it has a result or a command.
    void MarkScript() { script_ = true; }
    bool Finish(std::string& error);

private:
    // Bits 0..3: the open slots; bit 4: the music changed.
    using Path = int;
    struct Frame {
        std::set<Path> entry;
        std::set<Path> thenEnd;
        bool inElse = false;
    };
    bool CheckEnded(const std::set<Path>& paths, const char* how, std::string& error) const;

    std::set<Path> live_;
    std::vector<Frame> frames_;
    bool script_ = false;
};

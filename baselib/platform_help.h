// The help contexts the screens push on entry and pop on exit; the menu's
// context help opens the help file at the one on top. It sits in the base
// library so that every screen can reach it.
//   HelpContextStack, PushHelpContext, PopHelpContext, CurrentHelpContext, ResetHelpContexts
#pragma once

#include <cstdint>

struct HelpContextStack {
    static constexpr int Slots = 30;
    int32_t ids[Slots] = {};  // slot 0 is never written
    int top = 0;              // 0..29
};
extern HelpContextStack HelpContexts;

// The context of the program as a whole, on top after a reset.
constexpr int32_t BaseHelpContext = 380;

// Pushes an id; with 29 ids on the stack the push is dropped.
void PushHelpContext(int32_t id);
// Pops one id (nothing at an empty stack); returns the new top index.
int PopHelpContext();
int32_t CurrentHelpContext();
void ResetHelpContexts();

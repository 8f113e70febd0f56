/*
 * Keeps a fixed stack of help ids, the top one being current.
 */
#include "baselib/platform_help.h"

HelpContextStack HelpContexts;

void PushHelpContext(int32_t id) {
    if (HelpContexts.top >= HelpContextStack::Slots - 1) return;
    HelpContexts.ids[++HelpContexts.top] = id;
}

int PopHelpContext() {
    // Popping down to slot 0 makes the current id 0.
    if (HelpContexts.top > 0) --HelpContexts.top;
    return HelpContexts.top;
}

int32_t CurrentHelpContext() { return HelpContexts.ids[HelpContexts.top]; }

void ResetHelpContexts() {
    HelpContexts.top = 0;
    PushHelpContext(BaseHelpContext);
}

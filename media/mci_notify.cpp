#include "media/mci_notify.h"

// No music or sound plays yet, so a notification has nothing to end.
void OnMciNotify(uintptr_t, intptr_t) {}

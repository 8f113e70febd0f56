#include "ui/message_box.h"

#include "data/world_hooks.h"
#include "ui/message_engine.h"

void ShowMessage(const char*, int, int) {}
void ShowTimedMessage(const char*, int, int, int) {}
int AskYesNo(const char*) { return 0; }
void AnnounceSuccess(const char* text) { ShowTimedMessage(text, 6, 2, 0xFFFF); }
void AnnounceFailure(const char* text) { ShowTimedMessage(text, 7, 2, 0xFFFF); }

void AnnounceSuccessMessage(int n) { AnnounceSuccess(FormatMessage(n)); }
void AnnounceFailureMessage(int n) { AnnounceFailure(FormatMessage(n)); }

void InstallMessageHooks() {
    WorldHooks& hooks = GetWorldHooks();
    hooks.showMessage = ShowMessage;
    hooks.announceFailure = AnnounceFailure;
    hooks.formatMessage = FormatMessageWithOfficer;
}

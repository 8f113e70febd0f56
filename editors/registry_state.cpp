/*
 * Holds the registry's shared state in function-local statics: each accessor builds its object on
 * the first call and returns the same one afterwards, so what one caller changes the next one
 * sees.
 */
#include "editors/registry_state.h"

#include "ui/dialog_result.h"

namespace {

RegistryState MakeRegistryState() {
    RegistryState state;
    state.work.prev = 0xFFFF;
    state.work.next = 0xFFFF;
    state.work.rank = 255;
    state.work.city = 255;
    state.work.ruler = 255;
    for (int i = 0; i < 6; ++i) state.workProfile.plannedTactics[i] = static_cast<uint8_t>(i + 1);
    state.workProfile.person = 0xFFFF;
    state.workProfile.parent = 0xFFFF;
    return state;
}

}  // namespace

RegistryState& Registry() {
    static RegistryState state = MakeRegistryState();
    return state;
}

NameEntryBuffer& NameEntry() {
    static NameEntryBuffer buffer;
    return buffer;
}

RegistrationValues& FormValues() {
    static RegistrationValues values;
    return values;
}

KinLists& Kin() {
    static KinLists lists;
    return lists;
}

RegistryServices& GetRegistryServices() {
    static RegistryServices services;
    return services;
}

const char* WorkingNameText() {
    static char text[9];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const uint16_t code = NameEntry().name[i];
        // An empty code is skipped and does not end the name. Four codes give at most 8 bytes, and
        // text has a ninth for the end mark.
        if (code == 0) continue;
        text[n++] = static_cast<char>(code >> 8);
        text[n++] = static_cast<char>(code & 0xFF);
    }
    text[n] = '\0';
    return text;
}

int RegistryAge(int officer) { return 84 - GetOfficerBirthYear(officer); }

int TakeDialogResult() {
    WaitDialogResult();
    const int result = DialogResult.result;
    // Cleared only after the result is copied; a done left at 1 would still be there at the next
    // wait.
    DialogResult.done = 0;
    DialogResult.result = kNoDialogResult;
    return result;
}

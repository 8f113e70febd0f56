/*
 * Keeps the one hook table, created on the first call, and wraps three of its hooks in functions
 * that test the pointer at each call.
 */
#include "data/world_hooks.h"

WorldHooks& GetWorldHooks() {
    static WorldHooks hooks;
    return hooks;
}

void WorldShowMessage(const char* text, int sound, int y) {
    if (GetWorldHooks().showMessage) GetWorldHooks().showMessage(text, sound, y);
}

void WorldAnnounceFailure(const char* text) {
    if (GetWorldHooks().announceFailure) GetWorldHooks().announceFailure(text);
}

const char* WorldMessageText(int n, int officer) {
    if (!GetWorldHooks().formatMessage) return "";
    const char* text = GetWorldHooks().formatMessage(n, officer);
    // A null from the hook becomes the empty text as well.
    return text ? text : "";
}

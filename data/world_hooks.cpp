#include "data/world_hooks.h"

WorldHooks& GetWorldHooks() {
    static WorldHooks hooks;
    return hooks;
}

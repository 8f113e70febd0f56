/*
 * Keeps one shared invasion record that callers change in place.
 */
#include "data/battle_context.h"

namespace {
BattleContext Context;
}

BattleContext& GetBattleContext() { return Context; }

/*
 * Runs one side's turn: the delegation watch first, then a person's orders, whose result 1 ends it
 * before the computer moves.
 */
#include "battle/side_turn.h"

#include "battle/battle_ai.h"
#include "battle/battle_state.h"

namespace {
SideTurnServices Services;
}

SideTurnServices& GetSideTurnServices() { return Services; }

int RunSideTurn() {
    const int side = GetCurrentSide();
    if (Services.delegationWatch != nullptr) Services.delegationWatch(side);
    if (IsPlayerSide(side) && Services.playerOrders != nullptr && Services.playerOrders() == 1) return 1;
    return RunComputerSide();
}

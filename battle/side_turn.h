// A side's turn in a battle day: a person's side first gives its orders,
// then the computer plays every unit of the side it moves.
//
// Declared here:
//   SideTurnServices, GetSideTurnServices, RunSideTurn
#pragma once

// The person's part of a side turn. Without it a person's units hold (only
// the units he delegated to the computer act).
struct SideTurnServices {
    // The watch that lets the person take back units he delegated.
    void (*delegationWatch)(int side) = nullptr;
    // The person's orders for CurrentSide; 1 when the battle ended.
    int (*playerOrders)() = nullptr;
};
SideTurnServices& GetSideTurnServices();

// The turn of CurrentSide; 1 when the battle is over. The day loop's side
// turn.
int RunSideTurn();

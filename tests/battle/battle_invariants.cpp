/*
 * Walks each side's unit and captive chains and compares them with the slots and the cell grid,
 * first from officer to cell, then from cell back to officer. BattleIsConsistent turns the
 * resulting text into a gtest result and keeps nothing. Check adds the wounded, winner and
 * end-reason rules and remembers the last two, so one BattleInvariants object has to follow one
 * battle from call to call.
 */
#include "battle_invariants.h"

#include <set>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "data/officer_table.h"

namespace {

// The members of a chain from its head, at most 400.
std::vector<int> Chain(int head) {
    std::vector<int> members;
    // A chain that loops back on itself would never reach kBattleNone. The limit ends the walk,
    // and an officer met twice then fails the insert into units or captives.
    for (int o = head; o != kBattleNone && members.size() < 400; o = GetOfficerNext(o)) members.push_back(o);
    return members;
}

// What first breaks the agreement of the chains, slots and grid; empty
// while they agree.
std::string StructuralFault() {
    std::set<int> units, captives;
    for (int side = 1; side <= kBattleSideCount; ++side) {
        for (int o : Chain(GetSideUnitHead(side))) {
            std::string who = "officer " + std::to_string(o) + " of side " + std::to_string(side);
            if (!units.insert(o).second) return who + " is in two chains";
            int slot = GetOfficerUnit(o);
            if (slot == kNoUnitSlot || GetSlotOfficer(slot) != o) return who + " has no unit slot";
            if (GetSlotSide(slot) != side) return who + " has side " + std::to_string(GetSlotSide(slot));
            Point p = GetUnitCell(o);
            // A unit off the map has x at kBattleNone and would index outside the grid, so it is
            // not compared.
            if (p.x != kBattleNone && CellUnitGrid[p.x + kBattleMapWidth * p.y] != static_cast<uint32_t>(slot))
                return who + " is missing from the grid";
        }
        for (int o : Chain(GetSideCaptiveHead(side)))
            if (!captives.insert(o).second) return "captive " + std::to_string(o) + " twice";
    }
    // Waits until all sides are read, since a captive of side 1 may still stand in the chain of
    // side 4.
    for (int o : captives)
        if (units.count(o) != 0) return "captive " + std::to_string(o) + " still leads a unit";
    for (int i = 0; i < kBattleCellCount; ++i) {
        uint32_t slot = CellUnitGrid[i];
        if (slot == kNoUnitSlot) continue;
        int o = GetSlotOfficer(static_cast<int>(slot));
        Point p = GetSlotCell(static_cast<int>(slot));
        // Catches what the chains can't show: a cell still holding a slot whose unit has moved on,
        // because the slot's own cell then no longer gives i.
        if (units.count(o) == 0 || p.x + kBattleMapWidth * p.y != i)
            return "cell " + std::to_string(i) + " holds a unit that is not there (officer " + std::to_string(o) + ")";
    }
    return {};
}

}  // namespace

::testing::AssertionResult BattleIsConsistent() {
    std::string fault = StructuralFault();
    if (!fault.empty()) return ::testing::AssertionFailure() << fault;
    return ::testing::AssertionSuccess();
}

std::string BattleInvariants::Check() {
    std::string fault = StructuralFault();
    if (!fault.empty()) return fault;
    for (int s = 1; s <= kBattleSideCount; ++s)
        for (int o : Chain(GetSideUnitHead(s)))
            if (GetUnitWounded(o) > GetOfficerSoldiers(o)) return "wounded above soldiers of " + std::to_string(o);
    const int w = GetBattleWinner(), r = GetBattleEndReason();
    // 0xFFFF means no winner seen yet, so going from it to a winner passes; a later difference,
    // even back to 0xFFFF, fails.
    if (winner_ != 0xFFFF && w != winner_) return "winner changed";
    if (reason_ != 0xFFFF && r != reason_) return "end reason changed";
    winner_ = w;
    reason_ = r;
    return {};
}

std::string BattleInvariants::NoEmptyUnitOnMap() {
    for (int s = 1; s <= kBattleSideCount; ++s)
        for (int o : Chain(GetSideUnitHead(s)))
            if (IsUnitOnMap(o) && GetUnitTroops(o) == 0)
                return "officer " + std::to_string(o) + " on the map with no troops";
    return {};
}

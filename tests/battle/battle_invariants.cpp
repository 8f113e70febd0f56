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
    for (int o = head; o != kBattleNone && members.size() < 400; o = GetOfficerNext(o)) members.push_back(o);
    return members;
}

}  // namespace

::testing::AssertionResult BattleIsConsistent() {
    std::set<int> units, captives;
    for (int side = 1; side <= kBattleSideCount; ++side) {
        for (int o : Chain(GetSideUnitHead(side))) {
            std::string who = "officer " + std::to_string(o) + " of side " + std::to_string(side);
            if (!units.insert(o).second) return ::testing::AssertionFailure() << who << " is in two chains";
            int slot = GetOfficerUnit(o);
            if (slot == kNoUnitSlot || GetSlotOfficer(slot) != o)
                return ::testing::AssertionFailure() << who << " has no unit slot";
            if (GetSlotSide(slot) != side) return ::testing::AssertionFailure() << who << " has side " << GetSlotSide(slot);
            Point p = GetUnitCell(o);
            if (p.x != kBattleNone && CellUnitGrid[p.x + kBattleMapWidth * p.y] != static_cast<uint32_t>(slot))
                return ::testing::AssertionFailure() << who << " is missing from the grid";
        }
        for (int o : Chain(GetSideCaptiveHead(side)))
            if (!captives.insert(o).second) return ::testing::AssertionFailure() << "captive " << o << " twice";
    }
    for (int o : captives)
        if (units.count(o) != 0) return ::testing::AssertionFailure() << "captive " << o << " still leads a unit";
    for (int i = 0; i < kBattleCellCount; ++i) {
        uint32_t slot = CellUnitGrid[i];
        if (slot == kNoUnitSlot) continue;
        int o = GetSlotOfficer(static_cast<int>(slot));
        Point p = GetSlotCell(static_cast<int>(slot));
        if (units.count(o) == 0 || p.x + kBattleMapWidth * p.y != i)
            return ::testing::AssertionFailure() << "cell " << i << " holds a unit that is not there (officer " << o << ")";
    }
    return ::testing::AssertionSuccess();
}

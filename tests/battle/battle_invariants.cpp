#include "battle_invariants.h"

#include <map>

#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "data/officer_table.h"

namespace {

template <typename F>
void WalkChain(int head, F f) {
    for (int o = head, n = 0; o != kBattleNone && n < 400; o = GetOfficerNext(o), ++n) f(o);
}

}  // namespace

std::string BattleInvariants::Check() {
    std::map<int, int> chains;
    std::map<int, int> cells;
    for (int s = 1; s <= kBattleSideCount; ++s) {
        WalkChain(GetSideUnitHead(s), [&](int o) { ++chains[o]; });
        WalkChain(GetSideCaptiveHead(s), [&](int o) { ++chains[o]; });
    }
    for (auto [officer, count] : chains)
        if (count > 1) return "officer " + std::to_string(officer) + " in " + std::to_string(count) + " chains";
    for (int s = 1; s <= kBattleSideCount; ++s) {
        std::string fault;
        WalkChain(GetSideUnitHead(s), [&](int o) {
            if (!fault.empty()) return;
            if (GetUnitWounded(o) > GetOfficerSoldiers(o)) fault = "wounded above soldiers of " + std::to_string(o);
            if (!IsUnitOnMap(o)) return;
            Point p = GetUnitCell(o);
            int cell = p.x + kBattleMapWidth * p.y;
            if (++cells[cell] > 1) fault = "two units on cell " + std::to_string(cell);
            else if (UnitAtCell(p.x, p.y) != o) fault = "grid misses officer " + std::to_string(o);
        });
        if (!fault.empty()) return fault;
    }
    const int w = GetBattleWinner(), r = GetBattleEndReason();
    if (winner_ != 0xFFFF && w != winner_) return "winner changed";
    if (reason_ != 0xFFFF && r != reason_) return "end reason changed";
    winner_ = w;
    reason_ = r;
    return {};
}

std::string BattleInvariants::NoEmptyUnitOnMap() {
    for (int s = 1; s <= kBattleSideCount; ++s) {
        std::string fault;
        WalkChain(GetSideUnitHead(s), [&](int o) {
            if (fault.empty() && IsUnitOnMap(o) && GetUnitTroops(o) == 0)
                fault = "officer " + std::to_string(o) + " on the map with no troops";
        });
        if (!fault.empty()) return fault;
    }
    return {};
}

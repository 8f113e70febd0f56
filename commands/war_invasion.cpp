#include "commands/war_invasion.h"

#include <algorithm>
#include <vector>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "battle/battle_aftermath.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "data/battle_context.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/march_estimates.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"

namespace {

constexpr int kEnd = 0xFFFF;
constexpr uint32_t kServingFilter = 31;
constexpr int kUnselectable = 0x8000;

std::vector<int> CityServing(int city) {
    uint32_t list[kOfficerCount + 1];
    int n = ListCityOfficers(kServingFilter, city, list);
    return std::vector<int>(list, list + n);
}

std::vector<uint8_t> LinkedCities(int city) {
    uint32_t list[kCityCount + 1];
    int n = ListLinkedOwnCities(city, list);
    std::vector<uint8_t> out;
    for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(list[i]));
    out.push_back(255);
    return out;
}

bool IsComputer(int ruler) { return !IsPlayerRuler(ruler); }

// The officers who stand in the city when the invasion comes.
int DefendingSoldiersNear(int city) {
    std::vector<uint8_t> cities = LinkedCities(city);
    uint16_t list[kOfficerCount + 1];
    int n = ListMarchableOfficers(0, city, cities.data(), list);
    int t = 0;
    for (int i = 0; i < n; ++i) t += GetOfficerSoldiers(list[i]);
    return t;
}

}  // namespace

int ListMarchableOfficers(int flags, int target, const uint8_t* cities, uint16_t* out) {
    int n = 0;
    for (int i = 0; cities[i] != 255 && i < kCityCount; ++i)
        for (int o : CityServing(cities[i])) {
            ClearOfficerCareerFlags(o, kUnselectable);
            if (GetOfficerSoldiers(o) <= 0) continue;
            if (flags & 1) {
                if (HasOfficerActed(o)) continue;
                if (GetOfficerVigour(o) < 40) {
                    if (!(flags & 8)) continue;
                    SetOfficerCareerFlags(o, kUnselectable);
                }
            }
            if ((flags & 2) && IsOfficerGovernor(o)) continue;
            if (flags & 4) {
                int needed = IsOfficerRuler(o) ? 10000 : 2000;
                if (GetOfficerSoldiers(o) < needed) continue;
            }
            if (GetMarchDays(o, target) >= 29) {
                ClearOfficerCareerFlags(o, kUnselectable);
                continue;
            }
            out[n++] = static_cast<uint16_t>(o);
        }
    out[n] = kEnd;
    return n;
}

int GetThirtyDayProvisions(const ArmyOrder& order) {
    long s = 0;
    for (int i = 0; i < order.count && i < kMaxArmyOfficers; ++i) s += GetOfficerSoldiers(order.officers[i]);
    long need = (s / 150) * 30 + 30;
    return need >= kMaxArmyProvisions ? kMaxArmyProvisions : static_cast<int>(need);
}

int EstimateCityDefence(int city) {
    std::vector<uint8_t> cities = LinkedCities(city);
    uint16_t list[kOfficerCount + 1];
    int n = ListMarchableOfficers(0, city, cities.data(), list);
    std::vector<int> soldiers;
    for (int i = 0; i < n; ++i) soldiers.push_back(GetOfficerSoldiers(list[i]));
    std::sort(soldiers.begin(), soldiers.end(), std::greater<int>());
    int t = 0;
    for (size_t i = 0; i < soldiers.size() && i < kMaxArmyOfficers; ++i) t += soldiers[i];
    return t;
}

int GetAttackingTroops() {
    int t = 0;
    for (int o = GetSideUnitHead(3), steps = 0; o != kEnd && steps < kMaxOfficerWalk; ++steps, o = GetOfficerNext(o))
        t += GetOfficerSoldiers(o);
    return t;
}

void PlaceOfficerOnSide(int officer, int side) {
    const int slot = FindFreeUnitSlot();
    if (slot == kNoUnitSlot) return;
    SetOfficerUnit(officer, slot);
    AddSideUnit(side, officer);
    SetSlotOfficer(slot, officer);
    SetSlotSide(slot, side);
    SetSlotCell(slot, kBattleNone, kBattleNone);
    SetSlotMoves(slot, 10);
    SetSlotWounded(slot, 0);
    ClearSlotStatus(slot, 0xFFFF);
    SetSlotAttackChoice(slot, kBattleNone);
    if (!IsPlayerRuler(GetOfficerRuler(officer))) SetSlotStatus(slot, UnitDelegated);
    SetSlotArrivalDelay(slot, GetMarchDaysToBattle(officer));
    SetSlotEntryEdge(slot, ComputeEntryEdge(officer, GetBattleContext().targetCity));
}

void CommitArmyOrder(const ArmyOrder& order) {
    const int food = GetRulerFood(order.ruler);
    const int taken = std::min(order.provisions, food);
    SetRulerFood(order.ruler, food - taken);
    SetSideProvisions(order.side, std::min(taken, kMaxArmyProvisions));
    SetSideRuler(order.side, order.ruler);
    SetSideCamp(order.side, order.camp);
    std::vector<int> officers;
    for (int i = 0; i < order.count && i < kMaxArmyOfficers && order.officers[i] != kEnd; ++i)
        officers.push_back(order.officers[i]);
    std::stable_sort(officers.begin(), officers.end(),
                     [](int a, int b) { return GetOfficerCity(a) > GetOfficerCity(b); });
    for (int o : officers) {
        if (order.side == 3) {
            ChargeOfficer(o, 40, 200);
        } else {
            AddOfficerExperience(o, 100);
            UpdateLearnedTactics(o);
        }
        DetachCityOfficer(GetOfficerCity(o), o);
        PlaceOfficerOnSide(o, order.side);
    }
}

void SetBattleStartDay() {
    int d = kBattleNone;
    for (int o = GetSideUnitHead(3), steps = 0; o != kEnd && steps < kMaxOfficerWalk; ++steps, o = GetOfficerNext(o))
        d = std::min(d, GetUnitArrivalDelay(o));
    if (d == kBattleNone) d = 0;
    for (int slot = 1; slot <= kBattleUnitCount; ++slot) {
        if (GetSlotOfficer(slot) == kBattleNone) continue;
        SetSlotArrivalDelay(slot, std::max(GetSlotArrivalDelay(slot) - d, 0));
    }
    SetBattleDay(d);
}

void CommitEmptyDefence() {
    const BattleContext& c = GetBattleContext();
    ArmyOrder order;
    order.ruler = c.defendingRuler;
    order.city = c.targetCity;
    order.side = 1;
    order.camp = 0;
    order.provisions = std::min(GetRulerFood(c.defendingRuler), kMaxArmyProvisions);
    CommitArmyOrder(order);
}

int AbandonCity() {
    const BattleContext& ctx = GetBattleContext();
    const int c = ctx.targetCity, D = ctx.defendingRuler;
    if (!IsComputer(D)) return 0;  // a person's defender holds the city
    const int F = GetRulerFame(D);
    const int T = DefendingSoldiersNear(c);
    const std::vector<int> serving = CityServing(c);
    const int K = static_cast<int>(serving.size());
    const bool people = F >= 500 && MonthSeededChance((F - 490) / 10, 0xFFFF, 0xFFFF) &&
                        GetCityPopulation(c) >= 500;
    uint8_t retreat[kCityCount + 1];
    int rn = K > 0 ? ListRetreatCities(serving[0], retreat) : 0;
    if (K > 0 && T > 0 && rn == 0) return 0;
    int r = 255;
    bool follow = false, burn = false;
    if (K > 0 && rn > 0) {
        if (GetAttackingTroops() < 4 * EstimateCityDefence(c)) return 0;
        r = retreat[RandomBelow(static_cast<uint32_t>(rn))];
        follow = people && MonthSeededChance(F / 10, 0xFFFF, 0xFFFF);
        burn = MonthSeededChance(std::max(509 - F, 0) / 50, 0xFFFF, 0xFFFF);
    }
    (void)burn;  // the burning and the people's march come with their scenes
    // The walk is over a copy: each officer leaves the list it came from.
    for (int o : serving) {
        int q = std::max(90 - std::max(GetOfficerIntelligence(o), GetOfficerWar(o)), 0);
        if (r == 255) q = 100;
        else if (follow) q /= 3;
        else if (burn) q /= 5;
        else q = 0;
        SetOfficerTraining(o, GetOfficerTraining(o) - PercentOf(GetOfficerTraining(o), 30));
        SetOfficerMorale(o, GetOfficerMorale(o) - PercentOf(GetOfficerMorale(o), 30));
        if (PercentChance(static_cast<uint32_t>(q))) {
            RemoveCityOfficer(c, o);
            AddSideCaptive(3, o);
            AddOfficerTimesCaptured(o, 1);
        } else {
            MoveOfficer(o, r);
        }
    }
    return 1;
}

int RequestReinforcements() { return kEnd; }

void FormDefendingArmy(int envoy) {
    const BattleContext& ctx = GetBattleContext();
    const int c = ctx.targetCity, D = ctx.defendingRuler;
    ArmyOrder order;
    order.ruler = D;
    order.city = c;
    order.side = 1;
    order.camp = 0;
    order.provisions = std::min(GetRulerFood(D), kMaxArmyProvisions);
    order.envoy = envoy;
    std::vector<uint8_t> cities = LinkedCities(c);
    uint16_t list[kOfficerCount + 1];
    int n = ListMarchableOfficers(0, c, cities.data(), list);
    std::vector<int> candidates(list, list + n);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](int a, int b) { return EstimateOfficerStrengthAway(a) > EstimateOfficerStrengthAway(b); });
    for (int o : candidates) ClearOfficerCareerFlags(o, 0x8400);
    for (int i = 0; i < n && order.count < kMaxArmyOfficers; ++i) {
        order.officers[order.count++] = static_cast<uint16_t>(candidates[i]);
        if (IsComputer(D)) SetOfficerFormation(candidates[i], ChooseFormation(candidates[i], c, 0));
    }
    order.officers[order.count] = kEnd;
    CommitArmyOrder(order);
}

void ChooseComputerFormations() {
    const int city = GetBattleContext().targetCity;
    for (int s = 1; s <= kBattleSideCount; ++s) {
        const int ruler = GetSideRuler(s);
        if (ruler < 1 || ruler > kRulerCount || IsPlayerRuler(ruler)) continue;
        for (int o = GetSideUnitHead(s), steps = 0; o != kEnd && steps < kMaxOfficerWalk; ++steps, o = GetOfficerNext(o))
            SetOfficerFormation(o, ChooseFormation(o, city, 3));
    }
}

void LaunchInvasion(const ArmyOrder& order) {
    SetBattleWinner(kBattleNone);
    ResetBattleRecords();
    BattleContext& ctx = GetBattleContext();
    ctx.targetCity = order.city;
    ctx.defendingRuler = GetCityRuler(order.city);
    ctx.attackingRuler = order.ruler;
    UseRulerActions(order.ruler, 1);
    CommitArmyOrder(order);
    if (AbandonCity()) {
        CommitEmptyDefence();
        SetBattleWinner(CampAttack);
    } else {
        FormDefendingArmy(RequestReinforcements());
    }
    SetBattleStartDay();
    RaiseHostility(ctx.defendingRuler, order.ruler, 50);
    ChooseComputerFormations();
    SetProgressFlag(ProgressBattlePending);
}

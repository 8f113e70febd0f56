/*
 * Takes units and waiting officers out of a battle, either from the retreat menu or through direct
 * calls. A retreat first lists the cities the officer can go to, then settles one by chance or by
 * the person's choice, and then lets him slip away or be taken. Units go through FleeOrBeCaptured,
 * while officers waiting in the city go through LeaveCityOrBeCaptured, which rolls the chance
 * here. The outcome is left in the shared battle state as winner and end reason, so callers must
 * look there as well as at the result. Pop-ups come from Services, and a missing one counts as a
 * cancel or gets a default.
 */
#include "battle/retreat.h"

#include <algorithm>
#include <vector>

#include "baselib/integer.h"
#include "baselib/platform_help.h"
#include "baselib/random.h"
#include "battle/battle_aftermath.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/defeat.h"
#include "data/battle_context.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

namespace {

RetreatServices Services;

// Indexed by menu entry, in the same order as RetreatMenuNames and the switch in RunMenuEntry, so
// the three must be reordered together.
constexpr int kHelpContexts[3] = {4950, 4960, 4970};
constexpr int kChooseOfficer = 21028, kNowhereToGo = 21030;
constexpr int kAskArmyRetreat = 21039, kArmyLeaves = 21120;
constexpr int kChooseArmyCity = 35066;
constexpr int kGotAway = 21044, kCaught = 21042;
constexpr const char* kCallOffArmyRetreat =
    "\x91\x53\x8c\x52\x91\xde\x8b\x70\x82\xf0\x92\x86\x8e\x7e\x82\xb5\x82\xdc\x82\xb7\n"
    "\x82\xe6\x82\xeb\x82\xb5\x82\xa2\x82\xc5\x82\xb7\x82\xa9\x81\x48";  // 全軍退却を中止します よろしいですか？

int BattleCity() { return GetBattleContext().targetCity; }
bool Shown() { return IsBattleUnseen() == 0; }
int OtherCamp(int camp) { return camp == CampAttack ? CampDefence : CampAttack; }

void Notice(int message, int officer, int city) {
    if (Shown() && Services.notice != nullptr) Services.notice(message, officer, city);
}

using Officers = std::vector<uint16_t>;

// The extra array element leaves room for the kBattleNone that ends the list.
Officers SideUnits(int side, int flags) {
    uint16_t units[kBattleUnitCount + 1];
    CollectBattleUnits(side, QueryOwnSide | flags, nullptr, units);
    Officers list;
    for (int k = 0; units[k] != kBattleNone; ++k) list.push_back(units[k]);
    return list;
}

// A fresh copy of the city's list, so callers can remove officers from the city while they walk
// the result.
Officers WaitingOfficers() {
    uint32_t ids[401];
    ListCityOfficers(31, BattleCity(), ids);
    Officers list;
    for (int k = 0; ids[k] != kBattleNone && k < 400; ++k) list.push_back(static_cast<uint16_t>(ids[k]));
    return list;
}

// Highest status code first: ordinary officers before the strategist and
// the ruler.
void SortByStatusDescending(Officers& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](int a, int b) { return GetOfficerStatus(a) > GetOfficerStatus(b); });
}

// With mustChoose a cancel or a missing list falls back to the first officer; kBattleNone then
// comes back only for an empty list.
int PickOfficer(const Officers& list, bool mustChoose) {
    if (list.empty()) return kBattleNone;
    if (Services.pickOfficer == nullptr) return mustChoose ? list.front() : kBattleNone;
    Officers ended = list;
    ended.push_back(kBattleNone);
    int officer = Services.pickOfficer(ended.data(), kChooseOfficer, mustChoose);
    if (officer == kBattleNone && mustChoose) return list.front();
    return officer;
}

// Needs n above zero; callers return earlier when no city is listed.
int RandomCity(const uint8_t* cities, int n) { return cities[RandomBelow(static_cast<uint32_t>(n))]; }

// The destination of a unit's or a waiting officer's retreat: a random one
// for the computer or when there is only one, else the person's confirmed
// choice; 255 when he does not confirm one.
int ChooseDestination(int officer, const uint8_t* cities, int n, bool byForce) {
    // A person also gets a random city when no chooser is installed.
    if (!IsPlayerOfficerOrForce(officer, byForce) || n == 1 || GetDefeatServices().chooseCity == nullptr)
        return RandomCity(cities, n);
    return GetDefeatServices().chooseCity(officer, cities, n);
}

int RunMenuEntry(int index, int side) {
    PushHelpContext(kHelpContexts[index]);
    int result = 0;
    switch (index) {
    case 0: result = RetreatOneUnit(side); break;
    case 1: result = RetreatWholeArmy(side); break;
    default: result = RetreatWaitingOfficers(side, false); break;
    }
    PopHelpContext();
    return result;
}

}  // namespace

const char* const RetreatMenuNames[3] = {
    "\x92\x50\x93\xc6\x95\x94\x91\xe0\x91\xde\x8b\x70",  // 単独部隊退却
    "\x91\x53\x8c\x52\x91\xde\x8b\x70",                  // 全軍退却
    "\x91\xd2\x8b\x40\x95\x90\x8f\xab\x91\xde\x8b\x70",  // 待機武将退却
};

RetreatServices& GetRetreatServices() { return Services; }

int RunRetreatMenu() {
    int side = GetCurrentSide();
    Officers units = SideUnits(side, 0);
    if (units.empty()) return 0;
    SortByStatusDescending(units);
    uint8_t cities[kCityCount + 2];
    // The unit with the highest status code stands for the whole side here. The cities are only
    // counted; the chosen entry lists them again for its own officer.
    if (ChooseWithdrawCities(units.front(), cities) == 0) {
        if (IsPlayerControlled(units.front())) Notice(kNowhereToGo, units.front(), kNoCity);
        return 0;
    }
    // The waiting officers' entry is last, so a shorter count is enough to hide it.
    int count = side == 1 && GetCityServingHead(BattleCity()) != kBattleNone ? 3 : 2;
    int index = Services.chooseMenu != nullptr ? Services.chooseMenu(RetreatMenuNames, count) : kBattleNone;
    if (index < 0 || index >= count) return 0;
    return RunMenuEntry(index, side);
}

// The result depends on the mode. With armyRetreat, 1 means the officer is gone from the city,
// escaped or captured; without it, 1 means the battle now has a winner, so a unit that left an
// ongoing battle still gives 0. No destination, or an unconfirmed one, gives 0 in both modes.
int RetreatUnit(int officer, bool armyRetreat) {
    uint8_t cities[kCityCount + 2];
    int n = ChooseWithdrawCities(officer, cities);
    if (n == 0) {
        if (IsPlayerOfficerOrForce(officer, armyRetreat)) Notice(kNowhereToGo, officer, kNoCity);
        return 0;
    }
    int city = ChooseDestination(officer, cities, n, armyRetreat);
    if (city == kNoCity) return 0;
    if (armyRetreat) {
        LeaveCityOrBeCaptured(officer, city);
        return 1;
    }
    FleeOrBeCaptured(officer, city);
    if (Shown() && Services.redrawStatusBar != nullptr) Services.redrawStatusBar();
    return GetBattleWinner() != kBattleNone ? 1 : 0;
}

int RetreatSingleUnit(int officer) { return RetreatUnit(officer, false); }

int RetreatOneUnit(int side) {
    Officers units = SideUnits(side, QueryOnMapOnly);
    std::erase_if(units, [](int o) { return HasUnitActed(o); });
    int officer = PickOfficer(units, false);
    if (officer == kBattleNone) return 0;
    return RetreatSingleUnit(officer);
}

int RetreatWholeArmy(int side) {
    int ruler = GetRulerOfficer(GetSideRuler(side));
    if (Services.ask == nullptr || !Services.ask(kAskArmyRetreat, ruler)) return 0;
    return RetreatArmy(side);
}

int RetreatArmy(int side) {
    Officers units = SideUnits(side, QueryOnMapOnly);
    if (units.empty()) return 0;
    SortByStatusDescending(units);
    // Units based in the battle city come first, still in status order, because only they need a
    // new city. If there is one, it becomes first and the destination is chosen for it.
    std::stable_partition(units.begin(), units.end(), [](int o) { return GetOfficerCity(o) == BattleCity(); });
    int first = units.front();
    uint8_t cities[kCityCount + 2];
    if (ChooseWithdrawCities(first, cities) == 0) {
        if (IsPlayerControlled(first)) Notice(kNowhereToGo, first, kNoCity);
        return 0;
    }
    int d = ChooseArmyRetreatCity(first);
    if (d == kNoCity) return 0;
    // Two stable sorts, the lesser key first: the units end up by rising status code, and the
    // braver goes first among equals. The ruler therefore precedes ordinary officers, and the
    // front unit speaks.
    std::stable_sort(units.begin(), units.end(),
                     [](int a, int b) { return GetOfficerBravery(a) > GetOfficerBravery(b); });
    std::stable_sort(units.begin(), units.end(),
                     [](int a, int b) { return GetOfficerStatus(a) < GetOfficerStatus(b); });
    if (Shown() && Services.speak != nullptr) Services.speak(kArmyLeaves, units.front());
    // Units from elsewhere go home to their own city; d serves only those whose city is the one
    // fought over.
    for (int o : units) FleeOrBeCaptured(o, GetOfficerCity(o) == BattleCity() ? d : GetOfficerCity(o));
    if (Shown() && Services.redrawStatusBar != nullptr) Services.redrawStatusBar();
    // An allied side leaves without deciding the battle.
    if (IsAllySide(side)) return 1;
    if (side == 1)
        for (int o : WaitingOfficers()) LeaveCityOrBeCaptured(o, d);
    // Set after the waiting officers have gone, so this overrides a winner that
    // LeaveCityOrBeCaptured recorded for a ruler among them.
    SetBattleWinner(OtherCamp(GetSideCamp(side)));
    SetBattleEndReason(EndWithdrew);
    return 1;
}

int ChooseArmyRetreatCity(int officer) {
    int own = GetOfficerCity(officer);
    if (own != BattleCity()) return own;
    uint8_t cities[kCityCount + 2];
    int n = ListRetreatCities(officer, cities);
    if (n == 0) return kNoCity;
    if (Services.pickCity == nullptr || !IsPlayerControlled(officer)) return RandomCity(cities, n);
    // Declining to call off the retreat shows the city list again; only a confirmed cancel gives
    // kNoCity.
    for (;;) {
        int city = Services.pickCity(officer, cities, n, kChooseArmyCity);
        if (city != kNoCity) return city;
        if (Services.confirm == nullptr || Services.confirm(kCallOffArmyRetreat)) return kNoCity;
    }
}

int RetreatWaitingOfficers(int /*side*/, bool all) {
    Officers waiting = WaitingOfficers();
    if (waiting.empty()) return 0;
    bool person = IsPlayerRuler(GetOfficerRuler(waiting.front()));
    uint8_t cities[kCityCount + 2];
    int n = ListRetreatCities(waiting.front(), cities);
    if (n == 0) {
        if (all) {
            for (int o : waiting) CaptureWaitingOfficer(o);
        } else if (person) {
            Notice(kNowhereToGo, waiting.front(), kNoCity);
        }
        return 0;
    }
    // With a single destination there is nothing to choose, so everyone is sent there without
    // questions.
    if (n == 1 && all) {
        for (int o : waiting) LeaveCityOrBeCaptured(o, cities[0]);
        return 0;
    }
    while (!waiting.empty()) {
        int officer = person ? PickOfficer(waiting, all) : waiting.front();
        if (officer == kBattleNone) return 0;
        // An unconfirmed destination also gives 0, so with all set, a person who declines one
        // loses the officer to capture.
        bool left = RetreatUnit(officer, true) == 1;
        if (left && !all) return 1;
        // With all, an officer who has nowhere to go is taken in the city,
        // so that the walk always ends.
        if (!left && all) CaptureWaitingOfficer(officer);
        // Read again because both escape and capture take the officer off the city's list.
        waiting = WaitingOfficers();
    }
    return 0;
}

// Returns 1 only for a ruler, whose departure or capture decides the battle for the attackers.
int LeaveCityOrBeCaptured(int officer, int city) {
    int chance = 100;
    if (!HoldsHorse(officer)) {
        int root = static_cast<int>(IntegerSqrt(static_cast<uint32_t>(GetCityDefence(BattleCity()))));
        int ability = (GetOfficerIntelligence(officer) + GetOfficerWar(officer)) / 2;
        // Higher city defence makes leaving easier. With defence 400 the root is 20 and the
        // threshold 70 - 40 = 30; intelligence 80 and war 60 average 70, giving a 40 percent
        // chance. With defence 0 the same officer has 0. A horse skips this and keeps 100.
        chance = std::max(ability - (70 - 2 * root), 0);
    }
    bool escaped = PercentChance(static_cast<uint32_t>(chance));
    if (escaped) EscapeToCity(officer, city);
    else CaptureWaitingOfficer(officer);
    if (!IsOfficerRuler(officer)) return 0;
    SetCampBeaten(CampDefence, true);
    SetBattleWinner(CampAttack);
    // A captured ruler leaves the end reason as it was.
    if (escaped) SetBattleEndReason(EndWithdrew);
    return 1;
}

void EscapeToCity(int officer, int city) {
    Notice(kGotAway, officer, city);
    RemoveCityOfficer(BattleCity(), officer);
    AddCityOfficer(city, officer);
}

void CaptureWaitingOfficer(int officer) {
    Notice(kCaught, officer, kNoCity);
    RemoveCityOfficer(BattleCity(), officer);
    AddSideCaptive(3, officer);
}

// The road into a field battle for person and computer alike: the army
// record of one side, the march test, the provisions an army needs, the
// estimate of a city's defence, the placing of an army on its battle side
// and the launch of an invasion with the defender's answer: fight with its
// ally, or give the city up.
//
// Declared here:
//   ArmyOrder, ListMarchableOfficers, GetThirtyDayProvisions,
//   EstimateCityDefence, GetAttackingTroops, CommitArmyOrder,
//   PlaceOfficerOnSide, SetBattleStartDay, LaunchInvasion, AbandonCity,
//   CommitEmptyDefence, RequestReinforcements, FormDefendingArmy,
//   ChooseComputerFormations
#pragma once

#include <cstdint>

constexpr int kMaxArmyOfficers = 10;
constexpr int kMaxArmyProvisions = 50000;

struct ArmyOrder {
    int ruler = 255;
    int city = 255;
    int side = 3;
    uint16_t officers[kMaxArmyOfficers + 1] = {0xFFFF};
    int provisions = 0;
    int count = 0;
    int camp = 1;
    int envoy = 0xFFFF;
};

// The serving officers of the cities (a list ended by 255) who pass the
// march test for flags 1 acted or weary, 2 governors, 4 few soldiers, 8
// keep the weary marked unselectable; out gets room for 401 and ends with
// 0xFFFF. The count.
int ListMarchableOfficers(int flags, int target, const uint8_t* cities, uint16_t* out);
int GetThirtyDayProvisions(const ArmyOrder& order);
int EstimateCityDefence(int city);
int GetAttackingTroops();
void CommitArmyOrder(const ArmyOrder& order);
void PlaceOfficerOnSide(int officer, int side);
void SetBattleStartDay();
void LaunchInvasion(const ArmyOrder& order);

int AbandonCity();
void CommitEmptyDefence();
int RequestReinforcements();
void FormDefendingArmy(int envoy);
void ChooseComputerFormations();

// The road into a field battle for person and computer alike: the army
// record of one side, the march test, the provisions an army needs, the
// estimate of a city's defence, the placing of an army on its battle side
// and the launch of an invasion with the defender's answer: fight with its
// ally, or give the city up.
//
// Declared here:
//   ArmyOrder, ListMarchableOfficers, ListMarchableFrom, GetThirtyDayProvisions,
//   EstimateCityDefence, GetAttackingTroops, CommitArmyOrder,
//   PlaceOfficerOnSide, SetBattleStartDay, LaunchInvasion, AbandonCity,
//   CommitEmptyDefence, RequestReinforcements, FormDefendingArmy,
//   ChooseComputerFormations, InvasionScenes, GetInvasionScenes,
//   ChooseArmyOfficers, JoinJointOperationPartner, TakePeopleAlong,
//   BurnCity, ApplyRuinInfamy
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
// The same over a list of cities ended by 255, into 32-bit entries.
int ListMarchableFrom(int flags, int target, const uint32_t* cities, uint32_t* out);
int GetThirtyDayProvisions(const ArmyOrder& order);
int EstimateCityDefence(int city);
int GetAttackingTroops();
void CommitArmyOrder(const ArmyOrder& order);
void PlaceOfficerOnSide(int officer, int side);
void SetBattleStartDay();
void LaunchInvasion(const ArmyOrder& order);

// What the invasion shows a person and asks of him. Without them nothing
// is shown, a question is answered no, a city or an officer is not
// chosen, an army is chosen as a computer chooses it, and the battle
// counts as unseen.
struct InvasionScenes {
    void (*show)(const char* text) = nullptr;  // with the confirm button
    void (*timed)(const char* text, int units) = nullptr;
    int (*ask)(const char* text) = nullptr;  // 1 yes
    int (*chooseCity)(uint32_t* list, const char* title) = nullptr;  // 255 none
    int (*chooseAlly)(uint32_t* rulers, const char* title) = nullptr;  // 255 none
    int (*chooseEnvoy)(uint32_t* officers, const char* title) = nullptr;  // 0xFFFF none
    uint32_t (*number)(uint32_t most, const char* title) = nullptr;   // 0xFFFF cancelled
    // An officer's words in the speech window, left open; 0xFFFF closes it.
    void (*speech)(int officer, const char* text) = nullptr;
    void (*cityAnimation)(int city, int kind) = nullptr;  // the map centred on it first
    void (*closeMapPanel)() = nullptr;  // the strategic map's open panel
    // A music scene, or the season's music again for -1.
    void (*music)(int scene) = nullptr;
    // A person's army form over the listed officers: 0 cancelled.
    int (*chooseArmy)(ArmyOrder& order, uint32_t* officers, int listed, int maximum) = nullptr;
    bool (*battleShown)() = nullptr;
};
InvasionScenes& GetInvasionScenes();

// A side's officers and formations into the order: a person's through his
// form (0 only when he cancels it), a computer's the strongest first.
int ChooseArmyOfficers(ArmyOrder& order, int listed, int maximum, uint32_t* officers);
// 1 when the attacker's joint-operation partner joined as side 4.
int JoinJointOperationPartner();
void TakePeopleAlong(int retreat);
void BurnCity();
void ApplyRuinInfamy(int ruler);

int AbandonCity();
void CommitEmptyDefence();
int RequestReinforcements();
void FormDefendingArmy(int envoy);
void ChooseComputerFormations();

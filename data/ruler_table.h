// The ruler table: one record per realm slot (ruler officer, adviser,
// treasury, fame points, hostility toward every other ruler, joint
// operation and weapon development, actions for the month, yearly goal and
// battle tally), and beside it the table of the rulers' end-condition
// targets.
//
// Declared here:
//   RulerRec, RulerTargetRec (the records and their coding), RulerFlagBits,
//   RulerTable, RulerTargetTable, the accessor families, GetRulerFame, GetRulerFameWithPoints,
//   SetHostility, GetEffectiveAdviser and the saved forms.
//
// Index rule: rulers 1..21 address the table; 0 and larger numbers address
// ruler 21. 255 is no ruler; GetRulerOfficer and GetRulerAdviser give 0xFFFF
// for it. A slot whose ruler officer is 0xFFFF is empty.
#pragma once

#include <cstdint>

#include "baselib/file.h"
#include "data/yearly_goal.h"

constexpr int kRulerCount = 21;
constexpr int kNoRuler = 255;

#pragma pack(push, 1)
struct RulerRec {
    uint16_t officer;        // ruler officer, 0xFFFF empty slot
    uint16_t troopTotal;     // hundreds, taken at the month start
    uint16_t jointOpReward;
    uint16_t flags;          // RulerFlagBits
    uint16_t weaponDevWord;  // bits 0-5 months of the joint development
    uint16_t famePoints;
    uint16_t adviser;
    uint32_t gold;
    uint32_t food;
    uint8_t firstCity;
    uint8_t reserved23;
    uint8_t mainEnemy;
    uint8_t hostility[21];   // toward rulers 1..21
    uint8_t jointOpPartner;
    uint8_t jointOpTargetCity;
    uint8_t jointOpTargetRuler;
    uint8_t reserved49;
    uint8_t weaponDevPartner;
    uint8_t actions;
    uint8_t pledgedCity;
    YearlyGoal goal;
    uint16_t battlesWon;
    uint16_t battlesLost;
    uint8_t reserved71[6];
};

struct RulerTargetRec {
    uint16_t officers[21];  // 0xFFFF ends
    uint8_t cities[4];      // three cities and an end byte 255
    uint16_t items[7];      // a 112-bit set
    uint16_t hintFlags;
};
#pragma pack(pop)

constexpr int kRulerRecSize = 77;
constexpr int kRulerTargetRecSize = 62;
static_assert(sizeof(YearlyGoal) == 14);
static_assert(sizeof(RulerRec) == kRulerRecSize);
static_assert(sizeof(RulerTargetRec) == kRulerTargetRecSize);

void EncodeRulerRec(const RulerRec& record, uint8_t* out);
void DecodeRulerRec(const uint8_t* in, RulerRec& record);
void EncodeRulerTargetRec(const RulerTargetRec& record, uint8_t* out);
void DecodeRulerTargetRec(const uint8_t* in, RulerTargetRec& record);
// The reset form: no officers, no cities, no items, no hints.
RulerTargetRec EmptyRulerTargets();

enum RulerFlagBits : int {
    RulerJointOpMonthsMask = 0x0003,
    RulerEmperor = 0x0004,
    RulerReserved08 = 0x0008,
    RulerRewardKindMask = 0x0030,
    RulerWeaponsMask = 0x0FC0,
    RulerWeaponDevKindMask = 0x7000,
};

extern RulerRec RulerTable[kRulerCount];
extern RulerTargetRec RulerTargetTable[kRulerCount];

bool IsNoRuler(int ruler);
RulerRec& GetRulerRec(int ruler);
uint8_t* GetRulerFirstCityField(int ruler);

int GetRulerOfficer(int ruler);
void SetRulerOfficer(int ruler, int officer);
int GetRulerTroopTotal(int ruler);
void SetRulerTroopTotal(int ruler, int hundreds);
int GetJointOpReward(int ruler);
void SetJointOpReward(int ruler, int reward);
int GetRulerFamePoints(int ruler);
void SetRulerFamePoints(int ruler, int points);
int AddRulerFamePoints(int ruler, int n);
int SubRulerFamePoints(int ruler, int n);
int GetRulerAdviser(int ruler);
void SetRulerAdviser(int ruler, int officer);
int GetRulerGold(int ruler);
void SetRulerGold(int ruler, int gold);
int AddRulerGold(int ruler, int n);
int SpendRulerGold(int ruler, int n);
int GetRulerFood(int ruler);
void SetRulerFood(int ruler, int food);
int AddRulerFood(int ruler, int n);
int SpendRulerFood(int ruler, int n);
int GetRulerFirstCity(int ruler);
int GetMainEnemy(int ruler);
void SetMainEnemy(int ruler, int enemy);
// Hostility toward g (1..21 by the index rule); g 0 reads the main enemy.
int GetHostility(int ruler, int g);
void SetHostility(int ruler, int g, int value);
int RaiseHostility(int ruler, int g, int n);
int LowerHostility(int ruler, int g, int n);
int GetJointOpPartner(int ruler);
void SetJointOpPartner(int ruler, int partner);
int GetJointOpTargetCity(int ruler);
void SetJointOpTargetCity(int ruler, int city);
int GetJointOpTargetRuler(int ruler);
void SetJointOpTargetRuler(int ruler, int owner);
int GetWeaponDevPartner(int ruler);
void SetWeaponDevPartner(int ruler, int partner);
int GetRulerActions(int ruler);
void SetRulerActions(int ruler, int actions);
int UseRulerActions(int ruler, int n);
int GetPledgedCity(int ruler);
void SetPledgedCity(int ruler, int city);
int GetRulerBattlesWon(int ruler);
void SetRulerBattlesWon(int ruler, int count);
int CountRulerBattleWon(int ruler);
int GetRulerBattlesLost(int ruler);
void SetRulerBattlesLost(int ruler, int count);
int CountRulerBattleLost(int ruler);

// Flag word.
bool TestRulerFlags(int ruler, int mask);
void SetRulerFlags(int ruler, int mask);
void ClearRulerFlags(int ruler, int mask);
bool IsEmperorRuler(int ruler);
void SetEmperorRuler(int ruler);
void ClearEmperorRuler(int ruler);
bool RulerHasWeapon(int ruler, int kind);
int GetJointOpMonths(int ruler);
void SetJointOpMonths(int ruler, int months);
int CountDownJointOp(int ruler);
int GetJointOpRewardKind(int ruler);
void SetJointOpRewardKind(int ruler, int kind);
int GetWeaponDevKind(int ruler);
void SetWeaponDevKind(int ruler, int kind);
int GetWeaponDevMonths(int ruler);
void SetWeaponDevMonths(int ruler, int months);
int CountDownWeaponDev(int ruler);

// Resources by kind: 0 gold, 1 food.
int GetRulerResource(int ruler, int kind);
int SpendRulerResource(int ruler, int kind, int n);
int GetRulerResourceCap(int kind);

void CancelJointOp(int ruler);
void SetRulerYearlyGoal(int ruler, const YearlyGoal& goal);
YearlyGoal GetRulerYearlyGoal(int ruler);
void ResetRulerGoalAndRecord(int ruler);
int GetRulerFame(int ruler);
// The fame the ruler would have with these fame points (the data editor's
// preview of an edit).
int GetRulerFameWithPoints(int ruler, int points);
int GetEffectiveAdviser(int ruler);
bool IsPlayerRuler(int ruler);

bool ReadRulerTables(FileObject& file);
bool WriteRulerTables(FileObject& file);
void CopyRulerRecords(const uint8_t* memory, int first, int count);

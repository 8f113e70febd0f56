// The two blocks of the game's global state: the GameStateBlock (options and
// flags, the order of the rulers' turns, who plays which ruler, the relations
// between rulers, the saved seeds, the story flags and the end conditions)
// and the CalendarBlock (date, counts, the rulers' colours and the years in
// which the waiting officers appear); the month-seeded chance; the shuffle of
// the turn order; and two game-flow hooks kept with this store.
//
// Declared here:
//   RulerRelation, GameStateBlock, CalendarBlock (records and coding),
//   SystemFlags, ProgressFlags, StartOptionFlags bits, the block and field
//   accessors, MonthSeededValue, MonthSeededChance, ReseedMonthChance,
//   ShuffleTurnOrder, PlaySeasonMusic, PlayEndingSequence,
//   SetEndingSequenceHandler
#pragma once

#include <cstdint>

#include "baselib/file.h"

// The relation of an ordered pair of rulers: alliance months, adjacency and
// favour owed (the bits and their rules are with the ruler rules).
using RulerRelation = uint8_t;

#pragma pack(push, 1)
struct GameStateBlock {
    uint16_t version;
    uint16_t systemFlags;
    uint16_t progressFlags;
    uint16_t startOptionFlags;
    uint16_t nextWaitingOfficer;
    uint8_t displayTime;
    uint8_t scenario;
    uint8_t turnIndex;
    uint8_t turnOrder[22];      // living rulers, 255 after the last
    uint8_t playerControl[21];  // rulers 1..21: 1 a person, 0 the computer
    RulerRelation relations[441];  // (a, b) at 21 (a - 1) + (b - 1)
    uint8_t reserved497[8];
    uint8_t foodBuyRate;
    uint8_t foodSellRate;
    uint32_t storedSeed;
    uint32_t monthSeed;
    uint8_t eventFlags[10];
    uint16_t monthsPlayed;
    uint8_t endConditions;
    uint8_t targetOfficerCount;
    uint8_t targetItemCount;
    uint8_t timeLimitYears;
    uint8_t reserved531[46];
};

struct CalendarBlock {
    uint16_t year;
    uint16_t scenarioOfficerCount;
    uint16_t waitingOfficerTotal;
    uint8_t month;
    uint8_t season;
    uint8_t rulerCount;
    uint8_t colours[21];         // colour index of rulers 1..21
    uint8_t waitingYears[380];   // appearance year minus 100
};
#pragma pack(pop)

constexpr int kGameStateBlockSize = 577;
constexpr int kCalendarBlockSize = 410;
static_assert(sizeof(GameStateBlock) == kGameStateBlockSize);
static_assert(sizeof(CalendarBlock) == kCalendarBlockSize);

void EncodeGameStateBlock(const GameStateBlock& block, uint8_t* out);
void DecodeGameStateBlock(const uint8_t* in, GameStateBlock& block);
void EncodeCalendarBlock(const CalendarBlock& block, uint8_t* out);
void DecodeCalendarBlock(const uint8_t* in, CalendarBlock& block);

enum SystemFlags : int {
    SystemSoundOn = 0x01,
    SystemMusicOn = 0x02,
    SystemWatchBattles = 0x08,
    SystemFictionalMode = 0x10,
    SystemResumedGame = 0x20,
    SystemFreshStart = 0x40,
    SystemMusicOption = 0x100,
    SystemHostSettingMask = 0x7000,
};

enum ProgressFlags : int {
    ProgressBattlePending = 0x02,
    ProgressUnified = 0x04,
    ProgressCustomOfficers = 0x08,
    ProgressBackToTitle = 0x10,
    ProgressDifficultyMask = 0x60,
};

enum StartOptionFlags : int {
    StartKinship = 0x01,
    StartAffinity = 0x02,
    StartTemperament = 0x04,
    StartPersonality = 0x08,
    StartSpecialAbilities = 0x10,
    StartItems = 0x20,
    StartHostility = 0x40,
    StartTournament = 0x80,
};

extern GameStateBlock GameState;
extern CalendarBlock Calendar;

// Both blocks to the values the program starts with.
void ResetGameStateBlocks();

bool ReadStateBlock(FileObject& file);
bool WriteStateBlock(FileObject& file);
void CopyStateBlock(const uint8_t* memory);
bool ReadCalendarBlock(FileObject& file);
bool WriteCalendarBlock(FileObject& file);
void CopyCalendarBlock(const uint8_t* memory);

// Calendar.
int GetYear();
void SetYear(int year);
int NextYear();
int GetMonth();
void SetMonth(int month);
int NextMonth();
int GetSeason();
void SetSeason(int season);
int NextSeason();
int GetMonthCount();
int CountMonth();
int GetScenarioOfficerCount();
int GetWaitingOfficerTotal();
int GetRulerCount();
void SetRulerCount(int count);
int GetRulerColour(int ruler);        // 0..23; a larger stored index reads 23
int GetWaitingOfficerYear(int index);  // the stored byte of record 0..379

// Flag words.
int GetSystemFlags();
void SetSystemFlags(int flags);
bool TestSystemFlag(int mask);
void SetSystemFlag(int mask);
void ClearSystemFlag(int mask);
int GetProgressFlags();
void SetProgressFlags(int flags);
bool TestProgressFlag(int mask);
void SetProgressFlag(int mask);
void ClearProgressFlag(int mask);
int GetStartOptionFlags();
void SetStartOptionFlags(int flags);
bool TestStartOptionFlag(int mask);
void SetStartOptionFlag(int mask);
void ClearStartOptionFlag(int mask);
int GetDifficulty();
void SetDifficulty(int level);
int GetHostSetting();
void ApplyHostSetting(int setting);
void NotifyMusicOption();

// Other fields.
int GetStateVersion();
void SetStateVersion(int version);
int GetNextWaitingOfficer();
int AdvanceWaitingOfficer();
int GetDisplayTime();
void SetDisplayTime(int units);
int GetScenario();
void SetScenario(int scenario);
int GetTurnIndex();
void SetTurnIndex(int index);
int NextTurnIndex();
int GetTurnRuler();
bool TestPlayerControl(int ruler);
void SetPlayerControl(int ruler);
void ClearPlayerControl(int ruler);
void ClearAllPlayerControl();
RulerRelation& RulerRelationByte(int a, int b);  // rulers 1..21 by the ruler index rule
int GetFoodBuyRate();
void SetFoodBuyRate(int rate);
int RaiseFoodBuyRate(int n);
int LowerFoodBuyRate(int n);
int GetFoodSellRate();
void SetFoodSellRate(int rate);
int RaiseFoodSellRate(int n);
int LowerFoodSellRate(int n);
void StoreRandomSeed(uint32_t seed);
uint32_t GetStoredRandomSeed();
void SetMonthSeed(uint32_t seed);
uint32_t GetMonthSeed();
// Story flags 0..79; a larger number means flag 79.
void SetEventFlag(int n);
bool TestEventFlag(int n);
void ClearEventFlag(int n);
void SetEndConditions(int bits);
bool TestEndCondition(int mask);
void ClearEndConditions(int bits);
int GetEndConditions();
int CountEndConditions();
int GetTargetOfficerCount();
void SetTargetOfficerCount(int count);
int GetTargetItemCount();
void SetTargetItemCount(int count);
int GetTimeLimitYears();
void SetTimeLimitYears(int years);

// A draw that repeats within a month, so that retrying an action in the same
// month gives the same outcome.
int MonthSeededValue(int n, int a, int b);
bool MonthSeededChance(int p, int a, int b);
void ReseedMonthChance();

void ShuffleTurnOrder();

void PlaySeasonMusic();
// After a player has unified the realm: tears the game screens down and
// plays the ending. The game flow installs what does it, since the screens
// sit above this store.
void PlayEndingSequence();
void SetEndingSequenceHandler(void (*handler)());

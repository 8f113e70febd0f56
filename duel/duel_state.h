// The one duel's state: its caller, the two fighters and the state of the
// fight, with the set-up and the arithmetic every rule of the duel uses.
//
// Declared here:
//   DuelContext, DuelPhase, DuelSpecialBlow, DuelFighter, DuelState,
//   TheDuelContext, DuelFighters, TheDuelState, DuelReliefOfficer,
//   kDuelBarPixels, kNoDuelSide, kNoDuelWinner, Share, Percent, Chance,
//   RandomOf, ComputeHitBase, NormaliseHitBases, DuelItemClass, SetupDuel,
//   DuelWinner, WriteBackDuelStamina, FillDuelFighter
#pragma once

#include <cstdint>

enum DuelContext : int {
    DuelInBattle = 0,
    DuelAtEvent = 1,
    DuelElimination = 2,
    DuelPractice = 3,
    DuelTournament = 4,
};

enum DuelPhase : int {
    DuelApproach = 0,
    DuelExchange = 1,
    DuelDrawWords = 2,
    DuelResultWords = 3,
    DuelFinishingBlow = 4,
    DuelFlight = 5,
};

enum DuelSpecialBlow : int { NoSpecialBlow = 0, SpecialBlow = 1, DecisiveBlow = 2, FuryBlow = 3 };

constexpr int kDuelBarPixels = 272;
constexpr int kNoDuelSide = 255;
constexpr int kNoDuelWinner = 0xFFFF;

struct DuelFighter {
    int32_t x = 0;
    int32_t officer = 0;
    int32_t war = 0;
    int32_t hitBase = 0;
    int32_t attackValue = 0;
    int32_t defenceValue = 0;
    const uint8_t* scriptPosition = nullptr;
    uint8_t facesRight = 0;
    int32_t stamina = 0;
    uint8_t frame = 0;
    uint8_t initiativeTurns = 0;
    uint8_t fury = 0;
    uint8_t itemClass = 0;
};

struct DuelState {
    int phase = DuelApproach;
    int exchangeCount = 0;
    int frameDelay = 4;
    int resultSide = kNoDuelSide;
    int fleeingSide = kNoDuelSide;
    int specialBlow = NoSpecialBlow;
    int specialSide = kNoDuelSide;
    int flashCounter = 0;
    bool reliefUsed = false;
    int reliefOfficer = 0xFFFF;
    int startingOfficers[2] = {0, 0};  // a and b as passed to the duel
    bool withdrawingShown = false;     // the third record is on the screen
};

extern int TheDuelContext;
// Fighter 1 is the first officer passed (in a battle the challenger),
// fighter 0 the second; the third record holds an officer leaving the
// arena while a relief comes in.
extern DuelFighter DuelFighters[3];
extern DuelState TheDuelState;
// The officer who came in as a relief in the last duel, 0xFFFF for none.
extern int DuelReliefOfficer;

// a x 100 / (a + b), 50 when both are 0.
int Share(int a, int b);
// a x b / 100.
int Percent(int a, int b);
// A random number below 100 is less than p.
bool Chance(int p);
// 0 for n < 2, else 0..n-1.
int RandomOf(int n);

int ComputeHitBase(int officer);
// Sets both fighters' attack and defence values from their hit bases.
void NormaliseHitBases();
// 2 with item 12 or 13, 1 with item 20, else 0.
int DuelItemClass(int officer);
// The officer's war, hit base, item class; initiative and fury 0.
void FillDuelFighter(DuelFighter& f, int officer);
void SetupDuel(int a, int b);
int DuelWinner();
void WriteBackDuelStamina(int side);

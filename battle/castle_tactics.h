// The castle defenders' four special tactics (大蛇薙, 火壁, 雷光, 隕石), open
// to a unit on a castle cell when the castle's bonus grants them, and the
// divination (占卜) with its eleven outcomes.
//
// Declared here:
//   SpecialTactic, SpecialTacticNames, SpecialTacticTable,
//   CanUseSpecialTactic, the four commands and checks, RunSerpentSweep,
//   RunFireWall, RunLightning, RunMeteor, MarkSerpentPath, MarkFireLine,
//   ListNearEnemies, BurnMarkedCells, LightningStrike, TryLament,
//   DivinationOutcome, CanUseDivination, RunDivination,
//   RunDivinationOutcome, ChooseDivinationOutcome
//
// Runs return 1 when the action was carried out. The forms the computer
// calls skip the questions when ask is false.
#pragma once

#include <cstdint>

enum SpecialTactic : int { SerpentSweep = 0, FireWall = 1, Lightning = 2, Meteor = 3 };
extern const char* const SpecialTacticNames[4];
using SpecialTacticEntry = int (*)(int officer);
// The four commands, then the four checks, in the order of SpecialTactic.
extern const SpecialTacticEntry SpecialTacticTable[8];

// One of the four checks holds.
bool CanUseSpecialTactic(int officer);

int SerpentSweepCommand(int officer);
int FireWallCommand(int officer);
int LightningCommand(int officer);
int MeteorCommand(int officer);
int CanUseSerpentSweep(int officer);
int CanUseFireWall(int officer);
int CanUseLightning(int officer);
int CanUseMeteor(int officer);

int RunSerpentSweep(int officer, int facing);
int RunFireWall(int officer, int x, int y, bool ask);
int RunLightning(int officer, bool ask);
int RunMeteor(int officer, int x, int y, bool ask);
// The cells the tactic would reach get the tactic mark.
void MarkSerpentPath(int x, int y, int facing);
void MarkFireLine(int officer, int x, int y);
// The enemies on the map at step distance 1..3.
int ListNearEnemies(int officer, uint16_t* out);
// Every marked cell that can burn is set alight (one holding a unit only
// when the fire roll against it succeeds) and the units caught burn; the
// number of units caught.
int BurnMarkedCells(int officer);
// False when the stroke missed.
bool LightningStrike(int officer, int target, bool sure);
// The chance that the caster regrets the tactic, and its cost of his life.
void TryLament(int officer);

enum DivinationOutcome : int {
    DivineForecast = 0,
    DivineSendHome = 1,
    DivineMorale = 2,
    DivineLifespan = 3,
    DivineFire = 4,
    DivineWater = 5,
    DivineInjury = 6,
    DivineAbility = 7,
    DivineStamina = 8,
    DivineLightning = 9,
    DivineCastleFire = 10,
};

int CanUseDivination(int officer);
int RunDivination(int officer);
int RunDivinationOutcome(int officer, int outcome);
int ChooseDivinationOutcome(int officer);

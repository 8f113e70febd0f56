// The one field battle's state: the battle globals, 30 unit slots, four
// sides, nine castles and the grids over the 25 x 24 cells of the battle
// map; their accessors and resets, the terrain factor and the castle bonus.
//
// Declared here:
//   BattleState, BattleUnit, BattleSide, BattleCastle, BattleCamp, Weather,
//   WindDirection, BattleEndReason, UnitStatus bits, CellOverlay masks, the
//   grids, the record, side, castle, global, terrain, cell and zone
//   accessors, GetTerrainFactor, GroundTerrainFactor, ComputeCastleBonus,
//   the resets,
//   BattleGridLoader, SetBattleGridLoader, LoadBattleGrids
//
// Record numbers outside their range (slots 1..30, sides 1..4, castles
// 1..9) address record 1. Cell operations off the map answer "none"
// (0xFFFF, or false) and writes there do nothing.
#pragma once

#include <cstdint>

#include "baselib/geometry.h"

constexpr int kBattleMapWidth = 25;
constexpr int kBattleMapHeight = 24;
constexpr int kBattleCellCount = kBattleMapWidth * kBattleMapHeight;
constexpr int kBattleUnitCount = 30;
constexpr int kBattleSideCount = 4;
constexpr int kBattleCastleCount = 9;
constexpr int kBattleNone = 0xFFFF;
constexpr int kNoUnitSlot = 255;
constexpr int kMaxSideProvisions = 50000;

enum BattleCamp : int { CampDefence = 0, CampAttack = 1 };
extern const char* const BattleCampNames[2];
enum Weather : int { WeatherClear = 0, WeatherCloudy = 1, WeatherRain = 2, WeatherHeavyRain = 3 };
extern const char* const WeatherNames[4];
enum WindDirection : int { WindCalm = 0 };
extern const char* const WindDirectionNames[9];
enum BattleEndReason : int {
    EndRulerBeaten = 0,
    EndWipedOut = 1,
    EndWithdrew = 2,
    EndCastlesFell = 4,
    EndDefenceHeld = 6,
};

// The status word of a unit.
enum UnitStatus : uint32_t {
    UnitAttackChoiceMask = 0x0007,
    UnitDelegated = 0x0008,
    UnitTurned = 0x0010,
    UnitConfused = 0x0040,
    UnitMired = 0x0080,
    UnitQuickAttack = 0x0200,
    UnitActed = 0x0400,
    UnitFacingMask = 0x3000,
};

enum CellOverlay : uint8_t {
    CellBurning = 0x01,
    CellProvisionsDepot = 0x04,
    CellReachMark = 0x08,
    CellTargetMark = 0x20,
    CellTacticMark = 0x40,
    CellScratchMark = 0x80,
};

enum BattleDayFlag : uint32_t { FirstDayBegun = 0x01 };

struct BattleState {
    uint32_t battleDay = 0;
    uint32_t weather = 0;
    uint32_t windDirection = 0;
    uint32_t battleWinner = kBattleNone;
    uint32_t battleEndReason = kBattleNone;
    uint32_t currentSide = 1;
    uint32_t battleMapNumber = 0;
    uint32_t beatenCamps = 0;
    Point provisionsDepotCell{kBattleNone, kBattleNone};
    uint32_t castleCount = 0;
    uint32_t battleMusicScene = 0;
    uint32_t battleDayFlags = 0;
    uint32_t castleBonusFlags = 0;
    uint32_t presetWeather = kBattleNone;
    uint32_t presetWind = kBattleNone;
    uint32_t duelReliefOfficer = kBattleNone;
    uint32_t statusBarLeft = 0;
    uint32_t battleUnseen = 0;
};

struct BattleUnit {
    uint32_t officer, side, x, y, movesLeft, arrivalDelay, wounded, stamina, entryEdge, status,
        seenTactics;
};

struct BattleSide {
    uint32_t force;
    uint16_t unitChain;
    uint16_t captivesChain;
    uint32_t provisions;
    uint32_t flags;
};

struct BattleCastle {
    uint32_t id, x, y, flags;
};

// The grids, index x + 25 * y.
extern uint8_t TerrainKindGrid[kBattleCellCount];
extern uint8_t EntryZoneGrid[kBattleCellCount];
extern uint32_t CellUnitGrid[kBattleCellCount];
extern uint8_t CellOverlayFlags[kBattleCellCount];
extern uint32_t MoveCostGrid[kBattleCellCount];

BattleState& GetBattleState();
BattleUnit& GetBattleUnit(int slot);
BattleSide& GetBattleSide(int side);
BattleCastle& GetBattleCastle(int castle);
bool IsOnBattleMap(int x, int y);

// Unit fields by slot.
int GetSlotOfficer(int slot);
void SetSlotOfficer(int slot, int officer);
int GetSlotSide(int slot);
void SetSlotSide(int slot, int side);
int GetSlotX(int slot);
int GetSlotY(int slot);
Point GetSlotCell(int slot);
void SetSlotCell(int slot, int x, int y);
int GetSlotMoves(int slot);
void SetSlotMoves(int slot, int moves);
int GetSlotArrivalDelay(int slot);
void SetSlotArrivalDelay(int slot, int days);
int GetSlotWounded(int slot);
void SetSlotWounded(int slot, int wounded);
int GetSlotStamina(int slot);
void SetSlotStamina(int slot, int stamina);
int GetSlotEntryEdge(int slot);
void SetSlotEntryEdge(int slot, int edge);
void SetSlotStatus(int slot, uint32_t bits);
void ClearSlotStatus(int slot, uint32_t bits);
bool TestSlotStatus(int slot, uint32_t bits);
// 0..5, or 0xFFFF for none (stored as 7).
int GetSlotAttackChoice(int slot);
void SetSlotAttackChoice(int slot, int choice);
int GetSlotFacing(int slot);
void SetSlotFacing(int slot, int facing);
void SetSlotSeenTactics(int slot, uint32_t set);
void SetSlotSeenTactic(int slot, int n);
bool TestSlotSeenTactic(int slot, int n);
// The lowest free slot 1..30, 255 when all are taken.
int FindFreeUnitSlot();

// Sides.
int GetSideRuler(int side);
void SetSideRuler(int side, int ruler);
int GetSideUnitHead(int side);
void SetSideUnitHead(int side, int officer);
void AddSideUnit(int side, int officer);
void RemoveSideUnit(int side, int officer);
int GetSideCaptiveHead(int side);
void AddSideCaptive(int side, int officer);
void RemoveSideCaptive(int side, int officer);
int GetSideProvisions(int side);
void SetSideProvisions(int side, int food);
int AddSideProvisions(int side, int n);
int SubSideProvisions(int side, int n);
int GetSideCamp(int side);
void SetSideCamp(int side, int camp);
const char* GetSideRulerName(int side);  // null for an absent side
bool IsPlayerSide(int side);
int GetMainSideRuler(int camp);
bool AreEnemySides(int a, int b);
bool AreFriendlySides(int a, int b);
bool IsDefenceSide(int side);
bool IsAttackSide(int side);
bool IsMainSide(int side);
bool IsAllySide(int side);
// Calls action for each officer of the side's chain; the next link is read
// first, so the action may unlink him.
void ForEachSideUnit(int side, void (*action)(int officer));
bool AnySideUnit(int side, bool (*test)(int officer));

// Castles.
int GetCastleId(int castle);
void SetCastleId(int castle, int id);
Point GetCastleCell(int castle);
void SetCastleCell(int castle, int x, int y);
bool IsNoCastle(int id);
void MarkCastleTaken(int castle);
bool IsCastleTaken(int castle);
int CastleAtCell(int x, int y);

// Globals.
int GetBattleDay();
void SetBattleDay(int day);
int GetWeather();
void SetWeather(int weather);
int GetWindDirection();
void SetWindDirection(int wind);
int GetBattleWinner();
void SetBattleWinner(int camp);
int GetBattleEndReason();
void SetBattleEndReason(int reason);
int GetCurrentSide();
void SetCurrentSide(int side);
int GetBattleMapNumber();
void SetBattleMapNumber(int n);
void SetCampBeaten(int camp, bool on);
bool IsCampBeaten(int camp);
void SetProvisionsDepotCell(int x, int y);
Point GetProvisionsDepotCell();
int GetCastleCount();
void SetCastleCount(int n);
int GetBattleMusicScene();
void SetBattleMusicScene(int scene);
void SetBattleDayFlag(uint32_t mask);
void ClearBattleDayFlag(uint32_t mask);
bool TestBattleDayFlag(uint32_t mask);
bool HasCastleBonus(uint32_t mask);
int GetPresetWeather();
void SetPresetWeather(int weather);
int GetPresetWind();
void SetPresetWind(int wind);
int GetDuelReliefOfficer();
void SetDuelReliefOfficer(int officer);
int GetStatusBarLeft();
void SetStatusBarLeft(int left);
int IsBattleUnseen();
void SetBattleUnseen(int unseen);

// Terrain; GetTerrainKind and GetEntryZone take cells on the map only.
int GetTerrainKind(int x, int y);
bool IsTerrainKind(int x, int y, int kind);
bool IsTerrainKind3(int x, int y);
bool IsTerrainKind4(int x, int y);
bool IsTerrainKind5(int x, int y);
bool IsTerrainKind6(int x, int y);
bool IsCastleCellAt(int x, int y);
bool IsTerrainKind8(int x, int y);
bool IsBlockedTerrain(int x, int y);
int GetEntryZone(int x, int y);

// Units on cells.
int UnitAtCell(int x, int y);
bool IsCellOccupied(int x, int y);
void ClearCellUnits();
void PlaceUnitOnGrid(int officer, bool on);
void SetCellUnit(int x, int y, int officer);

// Deployment zones.
bool CanStandInZone(int x, int y, int zone, bool mustBeFree);
bool CanDeployAt(int x, int y, int officer, bool mustBeFree);
int CountDeployCells(int officer, bool mustBeFree);

// Overlay flags by mask.
bool TestCellOverlay(int x, int y, uint8_t mask);
void SetCellOverlay(int x, int y, uint8_t mask);
void ClearCellOverlay(int x, int y, uint8_t mask);
void ClearOverlayEverywhere(uint8_t mask);
void ClearAllOverlays();

// The factor of the ground under (x, y) for the officer's formation, 1..25.
int GetTerrainFactor(int officer, int x, int y);
// The table's factor of terrain kind for a ground; 1 for no ground.
int GroundTerrainFactor(int ground, int kind);
void ComputeCastleBonus(int city);

void ResetBattleUnits();
void ResetBattleSides();
void ResetBattleCastles();
void ResetBattleRecords();
void ResetBattleState();

// Fills the terrain kinds and entry zones of battle map n (0..); false when
// the map cannot be read. The game installs the reader of the battle data
// set; tests install small fixture maps.
using BattleGridLoader = bool (*)(int mapNumber, uint8_t* terrain, uint8_t* zones);
void SetBattleGridLoader(BattleGridLoader loader);
bool LoadBattleGrids(int mapNumber);

/*
 * Holds the whole state of one field battle in file-level records and grids, which other code
 * reaches through small accessors by slot, side, castle or cell. Units are tied together three
 * ways: a slot record holds an officer and his cell, a side's chain links its officers, and
 * CellUnitGrid maps a cell back to a slot. These are separate stores, so a caller that moves or
 * removes a unit has to update each one it affects. ResetBattleRecords empties the records, while
 * ResetBattleState prepares the globals, the unit grid and the overlays from the target city. The
 * terrain and zone grids are filled separately by the installed loader.
 */
#include "battle/battle_state.h"

#include "baselib/random.h"
#include "battle/battle_ai.h"
#include "battle/formation.h"
#include "data/battle_context.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

// Indexed by BattleCamp, so the order of the texts must follow the enum.
const char* const BattleCampNames[2] = {"\x8E\xE7\x94\xF5", "\x8D\x55\x8C\x82"};  // 守備, 攻撃
const char* const WeatherNames[4] = {"\x90\xB0\x82\xEA", "\x93\xDC", "\x89\x4A", "\x8D\x8B\x89\x4A"};  // 晴れ, 曇, 雨, 豪雨
// Index 0 is WindCalm. The nine entries match the nine values that ResetBattleState can draw for
// the wind.
const char* const WindDirectionNames[9] = {"\x96\xB3\x95\x97", "\x93\xEC", "\x93\xEC\x90\xBC", "\x90\xBC", "\x96\x6B\x90\xBC", "\x96\x6B", "\x96\x6B\x93\x8C", "\x93\x8C", "\x93\xEC\x93\x8C"};  // 無風, 南, 南西, 西, 北西, 北, 北東, 東, 南東

// Only the low four bits of a cell are the kind; GetTerrainKind masks off the rest.
uint8_t TerrainKindGrid[kBattleCellCount];
uint8_t EntryZoneGrid[kBattleCellCount];
// Holds slot numbers, not officers. Any value outside 1..30 reads as an empty cell, so both
// kNoUnitSlot and the zeros present before the first ClearCellUnits mean "nobody".
uint32_t CellUnitGrid[kBattleCellCount];
uint8_t CellOverlayFlags[kBattleCellCount];
uint32_t MoveCostGrid[kBattleCellCount];

namespace {

BattleState State;
BattleUnit Units[kBattleUnitCount];
BattleSide Sides[kBattleSideCount];
BattleCastle Castles[kBattleCastleCount];
BattleGridLoader GridLoader = nullptr;

// Before the first invasion every record is empty, as after a reset.
void ResetRecordsAtStart();
// Static storage starts as zeros, but an empty record is marked by kBattleNone. Without this
// constructor FindFreeUnitSlot would see officer 0 in each slot and report that all are taken.
struct StartRecords {
    StartRecords() { ResetRecordsAtStart(); }
} StartRecordsOnce;

// Rows: the ground of the formation; columns: terrain kinds 0..8.
constexpr uint8_t kTerrainFactors[3][9] = {
    {255, 12, 10, 5, 4, 1, 3, 12, 16},
    {255, 5, 4, 10, 12, 1, 3, 12, 16},
    {255, 1, 1, 1, 1, 12, 10, 12, 8},
};

// Row-major index: cell (3, 2) is 3 + 25 * 2 = 53. It checks nothing, so callers test
// IsOnBattleMap first or guarantee a cell on the map.
int CellIndex(int x, int y) { return x + kBattleMapWidth * y; }

// Gives the list functions the address of the head field rather than its value, since adding to an
// empty chain or unlinking the first officer changes the head. An empty chain holds 0xFFFF, which
// just fits the 16 bits.
uint16_t* UnitChainOf(int side) { return &GetBattleSide(side).unitChain; }
uint16_t* CaptiveChainOf(int side) { return &GetBattleSide(side).captivesChain; }

}  // namespace

BattleState& GetBattleState() { return State; }
// Always yields a valid reference, so a bad number never reads outside the array but lands on slot
// 1. A caller holding a result of FindFreeUnitSlot must therefore test for 255 before writing, or
// it would overwrite the first unit. PlaceUnitOnGrid and CanDeployAt check the range for the same
// reason.
BattleUnit& GetBattleUnit(int slot) { return Units[(slot >= 1 && slot <= kBattleUnitCount) ? slot - 1 : 0]; }
BattleSide& GetBattleSide(int side) { return Sides[(side >= 1 && side <= kBattleSideCount) ? side - 1 : 0]; }
BattleCastle& GetBattleCastle(int castle) {
    return Castles[(castle >= 1 && castle <= kBattleCastleCount) ? castle - 1 : 0];
}
bool IsOnBattleMap(int x, int y) { return x >= 0 && x < kBattleMapWidth && y >= 0 && y < kBattleMapHeight; }

int GetSlotOfficer(int slot) { return static_cast<int>(GetBattleUnit(slot).officer); }
void SetSlotOfficer(int slot, int officer) { GetBattleUnit(slot).officer = static_cast<uint32_t>(officer); }
int GetSlotSide(int slot) { return static_cast<int>(GetBattleUnit(slot).side); }
void SetSlotSide(int slot, int side) { GetBattleUnit(slot).side = static_cast<uint32_t>(side); }
int GetSlotX(int slot) { return static_cast<int>(GetBattleUnit(slot).x); }
int GetSlotY(int slot) { return static_cast<int>(GetBattleUnit(slot).y); }
Point GetSlotCell(int slot) { return {GetSlotX(slot), GetSlotY(slot)}; }
void SetSlotCell(int slot, int x, int y) {
    GetBattleUnit(slot).x = static_cast<uint32_t>(x);
    GetBattleUnit(slot).y = static_cast<uint32_t>(y);
}
int GetSlotMoves(int slot) { return static_cast<int>(GetBattleUnit(slot).movesLeft); }
void SetSlotMoves(int slot, int moves) { GetBattleUnit(slot).movesLeft = static_cast<uint32_t>(moves); }
int GetSlotArrivalDelay(int slot) { return static_cast<int>(GetBattleUnit(slot).arrivalDelay); }
void SetSlotArrivalDelay(int slot, int days) { GetBattleUnit(slot).arrivalDelay = static_cast<uint32_t>(days); }
int GetSlotWounded(int slot) { return static_cast<int>(GetBattleUnit(slot).wounded); }
void SetSlotWounded(int slot, int wounded) { GetBattleUnit(slot).wounded = static_cast<uint32_t>(wounded); }
int GetSlotStamina(int slot) { return static_cast<int>(GetBattleUnit(slot).stamina); }
void SetSlotStamina(int slot, int stamina) { GetBattleUnit(slot).stamina = static_cast<uint32_t>(stamina); }
int GetSlotEntryEdge(int slot) { return static_cast<int>(GetBattleUnit(slot).entryEdge); }
void SetSlotEntryEdge(int slot, int edge) { GetBattleUnit(slot).entryEdge = static_cast<uint32_t>(edge); }
// Only ever adds bits. The attack choice and the facing are numbers packed into the same word and
// need their own setters, which clear the old value first.
void SetSlotStatus(int slot, uint32_t bits) { GetBattleUnit(slot).status |= bits; }
void ClearSlotStatus(int slot, uint32_t bits) { GetBattleUnit(slot).status &= ~bits; }
bool TestSlotStatus(int slot, uint32_t bits) { return (GetBattleUnit(slot).status & bits) != 0; }
// After ResetBattleUnits the bits are 0, so a fresh slot reports choice 0 and not "none"; "none"
// has to be set explicitly.
int GetSlotAttackChoice(int slot) {
    uint32_t v = GetBattleUnit(slot).status & UnitAttackChoiceMask;
    return v == 7 ? kBattleNone : static_cast<int>(v);
}
// Any choice outside 0..5 is stored as 7, so kBattleNone can be passed directly. The other status
// bits are kept.
void SetSlotAttackChoice(int slot, int choice) {
    uint32_t v = (choice >= 0 && choice <= 5) ? static_cast<uint32_t>(choice) : 7;
    BattleUnit& u = GetBattleUnit(slot);
    u.status = (u.status & ~static_cast<uint32_t>(UnitAttackChoiceMask)) | v;
}
int GetSlotFacing(int slot) { return static_cast<int>((GetBattleUnit(slot).status & UnitFacingMask) >> 12); }
// The facing occupies bits 12 and 13 and wraps to 0..3: facing 3 is stored as 0x3000, and 5 would
// be stored as 1.
void SetSlotFacing(int slot, int facing) {
    BattleUnit& u = GetBattleUnit(slot);
    u.status = (u.status & ~static_cast<uint32_t>(UnitFacingMask)) | ((static_cast<uint32_t>(facing) & 3) << 12);
}
void SetSlotSeenTactics(int slot, uint32_t set) { GetBattleUnit(slot).seenTactics = set; }
// One bit per number. The range test is needed because shifting a 32-bit value by 32 or more is
// undefined.
void SetSlotSeenTactic(int slot, int n) {
    if (n >= 0 && n < 32) GetBattleUnit(slot).seenTactics |= 1u << n;
}
bool TestSlotSeenTactic(int slot, int n) {
    return n >= 0 && n < 32 && (GetBattleUnit(slot).seenTactics & (1u << n)) != 0;
}
// A slot counts as free by its officer field alone, so writing kBattleNone there releases it even
// if the other fields still hold old values.
int FindFreeUnitSlot() {
    for (int s = 1; s <= kBattleUnitCount; ++s)
        if (GetSlotOfficer(s) == kBattleNone) return s;
    return kNoUnitSlot;
}

int GetSideRuler(int side) { return static_cast<int>(GetBattleSide(side).force); }
void SetSideRuler(int side, int ruler) { GetBattleSide(side).force = static_cast<uint32_t>(ruler); }
int GetSideUnitHead(int side) { return GetBattleSide(side).unitChain; }
void SetSideUnitHead(int side, int officer) { GetBattleSide(side).unitChain = static_cast<uint16_t>(officer); }
void AddSideUnit(int side, int officer) { AppendOfficer(UnitChainOf(side), officer); }
void RemoveSideUnit(int side, int officer) { UnlinkOfficer(UnitChainOf(side), officer); }
int GetSideCaptiveHead(int side) { return GetBattleSide(side).captivesChain; }
void AddSideCaptive(int side, int officer) { AppendOfficer(CaptiveChainOf(side), officer); }
void RemoveSideCaptive(int side, int officer) { UnlinkOfficer(CaptiveChainOf(side), officer); }
int GetSideProvisions(int side) { return static_cast<int>(GetBattleSide(side).provisions); }
void SetSideProvisions(int side, int food) { GetBattleSide(side).provisions = static_cast<uint32_t>(food); }
// Keeps the store within 0..50000 and returns what was really stored, which may differ from the
// plain sum: 49500 plus 1000 gives 50000. A negative n is accepted and stops at 0.
int AddSideProvisions(int side, int n) {
    int v = GetSideProvisions(side) + n;
    if (v > kMaxSideProvisions) v = kMaxSideProvisions;
    if (v < 0) v = 0;
    SetSideProvisions(side, v);
    return v;
}
// Stops at zero: taking 500 from 300 leaves 0. The caller learns of the shortfall only by
// comparing the amounts itself.
int SubSideProvisions(int side, int n) {
    int v = GetSideProvisions(side) - n;
    if (v < 0) v = 0;
    SetSideProvisions(side, v);
    return v;
}
// The camp is the low two bits of the flags. A reset clears them to 0, which equals CampDefence,
// so an absent side also looks like a defender; test for ruler 255 before counting sides by camp.
int GetSideCamp(int side) { return static_cast<int>(GetBattleSide(side).flags & 3); }
void SetSideCamp(int side, int camp) {
    BattleSide& s = GetBattleSide(side);
    s.flags = (s.flags & ~3u) | (static_cast<uint32_t>(camp) & 3);
}
// The range test also catches 255, the value a reset gives to a side that takes no part.
const char* GetSideRulerName(int side) {
    int ruler = GetSideRuler(side);
    if (ruler < 1 || ruler > kRulerCount) return nullptr;
    return GetOfficerName(GetRulerOfficer(ruler));
}
bool IsPlayerSide(int side) {
    int ruler = GetSideRuler(side);
    return ruler >= 1 && ruler <= kRulerCount && IsPlayerRuler(ruler);
}
// Side 1 leads the defence and side 3 the attack. Any camp other than CampAttack is answered with
// side 1.
int GetMainSideRuler(int camp) { return GetSideRuler(camp == CampAttack ? 3 : 1); }
// Only camps 0 and 1 oppose each other. A side with camp value 2 or 3 is nobody's enemy, so "not
// friendly" does not imply "enemy".
bool AreEnemySides(int a, int b) {
    if (a == b) return false;
    int ca = GetSideCamp(a), cb = GetSideCamp(b);
    return (ca == 0 && cb == 1) || (ca == 1 && cb == 0);
}
bool AreFriendlySides(int a, int b) { return a == b || GetSideCamp(a) == GetSideCamp(b); }
bool IsDefenceSide(int side) { return GetSideCamp(side) == CampDefence; }
bool IsAttackSide(int side) { return GetSideCamp(side) == CampAttack; }
bool IsMainSide(int side) { return side == 1 || side == 3; }
bool IsAllySide(int side) { return side == 2 || side == 4; }
// The step limit ends the walk even if the links form a loop.
void ForEachSideUnit(int side, void (*action)(int officer)) {
    int o = GetSideUnitHead(side);
    for (int steps = 0; o != kBattleNone && steps < kMaxOfficerWalk; ++steps) {
        int next = GetOfficerNext(o);
        action(o);
        o = next;
    }
}
// Stops at the first officer who passes. Unlike ForEachSideUnit it reads the link after the call,
// so the test must leave the chain as it is.
bool AnySideUnit(int side, bool (*test)(int officer)) {
    int o = GetSideUnitHead(side);
    for (int steps = 0; o != kBattleNone && steps < kMaxOfficerWalk; ++steps) {
        if (test(o)) return true;
        o = GetOfficerNext(o);
    }
    return false;
}

int GetCastleId(int castle) { return static_cast<int>(GetBattleCastle(castle).id); }
void SetCastleId(int castle, int id) { GetBattleCastle(castle).id = static_cast<uint32_t>(id); }
Point GetCastleCell(int castle) {
    return {static_cast<int>(GetBattleCastle(castle).x), static_cast<int>(GetBattleCastle(castle).y)};
}
void SetCastleCell(int castle, int x, int y) {
    GetBattleCastle(castle).x = static_cast<uint32_t>(x);
    GetBattleCastle(castle).y = static_cast<uint32_t>(y);
}
bool IsNoCastle(int id) { return id == kBattleNone; }
void MarkCastleTaken(int castle) { GetBattleCastle(castle).flags |= 1; }
// The id is checked first so that an empty record never counts as taken, whatever its flag says.
bool IsCastleTaken(int castle) { return !IsNoCastle(GetCastleId(castle)) && (GetBattleCastle(castle).flags & 1) != 0; }
// Returns the castle's record number 1..9, not its id.
int CastleAtCell(int x, int y) {
    if (!IsOnBattleMap(x, y)) return kBattleNone;
    for (int c = 1; c <= kBattleCastleCount; ++c) {
        if (IsNoCastle(GetCastleId(c))) continue;
        Point p = GetCastleCell(c);
        if (p.x == x && p.y == y) return c;
    }
    return kBattleNone;
}

int GetBattleDay() { return static_cast<int>(State.battleDay); }
void SetBattleDay(int day) { State.battleDay = static_cast<uint32_t>(day); }
int GetWeather() { return static_cast<int>(State.weather); }
void SetWeather(int weather) { State.weather = static_cast<uint32_t>(weather); }
int GetWindDirection() { return static_cast<int>(State.windDirection); }
void SetWindDirection(int wind) { State.windDirection = static_cast<uint32_t>(wind); }
int GetBattleWinner() { return static_cast<int>(State.battleWinner); }
void SetBattleWinner(int camp) { State.battleWinner = static_cast<uint32_t>(camp); }
int GetBattleEndReason() { return static_cast<int>(State.battleEndReason); }
void SetBattleEndReason(int reason) { State.battleEndReason = static_cast<uint32_t>(reason); }
int GetCurrentSide() { return static_cast<int>(State.currentSide); }
void SetCurrentSide(int side) { State.currentSide = static_cast<uint32_t>(side); }
int GetBattleMapNumber() { return static_cast<int>(State.battleMapNumber); }
void SetBattleMapNumber(int n) { State.battleMapNumber = static_cast<uint32_t>(n); }
// One bit per camp, 1 for the defence and 2 for the attack, so both can be marked at once.
// ResetBattleState clears the pair.
void SetCampBeaten(int camp, bool on) {
    uint32_t bit = camp == CampAttack ? 2u : 1u;
    State.beatenCamps = on ? (State.beatenCamps | bit) : (State.beatenCamps & ~bit);
}
bool IsCampBeaten(int camp) { return (State.beatenCamps & (camp == CampAttack ? 2u : 1u)) != 0; }
void SetProvisionsDepotCell(int x, int y) { State.provisionsDepotCell = {x, y}; }
Point GetProvisionsDepotCell() { return State.provisionsDepotCell; }
int GetCastleCount() { return static_cast<int>(State.castleCount); }
void SetCastleCount(int n) { State.castleCount = static_cast<uint32_t>(n); }
int GetBattleMusicScene() { return static_cast<int>(State.battleMusicScene); }
void SetBattleMusicScene(int scene) { State.battleMusicScene = static_cast<uint32_t>(scene); }
void SetBattleDayFlag(uint32_t mask) { State.battleDayFlags |= mask; }
void ClearBattleDayFlag(uint32_t mask) { State.battleDayFlags &= ~mask; }
bool TestBattleDayFlag(uint32_t mask) { return (State.battleDayFlags & mask) != 0; }
bool HasCastleBonus(uint32_t mask) { return (State.castleBonusFlags & mask) != 0; }
int GetPresetWeather() { return static_cast<int>(State.presetWeather); }
void SetPresetWeather(int weather) { State.presetWeather = static_cast<uint32_t>(weather); }
int GetPresetWind() { return static_cast<int>(State.presetWind); }
void SetPresetWind(int wind) { State.presetWind = static_cast<uint32_t>(wind); }
int GetDuelReliefOfficer() { return static_cast<int>(State.duelReliefOfficer); }
void SetDuelReliefOfficer(int officer) { State.duelReliefOfficer = static_cast<uint32_t>(officer); }
int GetStatusBarLeft() { return static_cast<int>(State.statusBarLeft); }
void SetStatusBarLeft(int left) { State.statusBarLeft = static_cast<uint32_t>(left); }
int IsBattleUnseen() { return static_cast<int>(State.battleUnseen); }
void SetBattleUnseen(int unseen) { State.battleUnseen = static_cast<uint32_t>(unseen); }

// Reads the grid without a range check; IsTerrainKind tests the map bounds first and is the one to
// use for neighbouring cells.
int GetTerrainKind(int x, int y) { return TerrainKindGrid[CellIndex(x, y)] & 0x0F; }
bool IsTerrainKind(int x, int y, int kind) { return IsOnBattleMap(x, y) && GetTerrainKind(x, y) == kind; }
bool IsTerrainKind3(int x, int y) { return IsTerrainKind(x, y, 3); }
bool IsTerrainKind4(int x, int y) { return IsTerrainKind(x, y, 4); }
bool IsTerrainKind5(int x, int y) { return IsTerrainKind(x, y, 5); }
bool IsTerrainKind6(int x, int y) { return IsTerrainKind(x, y, 6); }
bool IsCastleCellAt(int x, int y) { return IsTerrainKind(x, y, 7); }
bool IsTerrainKind8(int x, int y) { return IsTerrainKind(x, y, 8); }
// Kinds 0 and 9..15 are blocked. A cell off the map answers false, so a caller looking for
// passable ground must test IsOnBattleMap as well.
bool IsBlockedTerrain(int x, int y) {
    if (!IsOnBattleMap(x, y)) return false;
    int k = GetTerrainKind(x, y);
    return k == 0 || k >= 9;
}
int GetEntryZone(int x, int y) { return EntryZoneGrid[CellIndex(x, y)]; }

// Goes from cell to slot to officer. The slot range has to be tested here, because GetBattleUnit
// would turn 255 into slot 1 and report the first unit on each empty cell.
int UnitAtCell(int x, int y) {
    if (!IsOnBattleMap(x, y)) return kBattleNone;
    uint32_t slot = CellUnitGrid[CellIndex(x, y)];
    if (slot < 1 || slot > kBattleUnitCount) return kBattleNone;
    return GetSlotOfficer(static_cast<int>(slot));
}
bool IsCellOccupied(int x, int y) { return UnitAtCell(x, y) != kBattleNone; }
void ClearCellUnits() {
    for (uint32_t& c : CellUnitGrid) c = kNoUnitSlot;
}
// Works on the cell stored in the slot. To move a unit, take it off the grid first, then change
// its cell, then put it back; changing the cell first would leave the old entry behind. Switching
// off empties the cell without checking whose slot is there.
void PlaceUnitOnGrid(int officer, bool on) {
    int slot = GetOfficerUnit(officer);
    if (slot < 1 || slot > kBattleUnitCount) return;
    int x = GetSlotX(slot), y = GetSlotY(slot);
    if (!IsOnBattleMap(x, y)) return;
    CellUnitGrid[CellIndex(x, y)] = on ? static_cast<uint32_t>(slot) : kNoUnitSlot;
}
// Changes the grid only; the x and y in the officer's slot stay as they were and need SetSlotCell.
void SetCellUnit(int x, int y, int officer) {
    if (!IsOnBattleMap(x, y)) return;
    int slot = officer == kBattleNone ? kNoUnitSlot : GetOfficerUnit(officer);
    CellUnitGrid[CellIndex(x, y)] = static_cast<uint32_t>(slot);
}

// Zones asked for are 0..6, so the edge 255 of a reset slot fails at once. A zone of 255 in the
// grid admits nobody.
bool CanStandInZone(int x, int y, int zone, bool mustBeFree) {
    if (zone >= 7 || !IsOnBattleMap(x, y)) return false;
    int z = GetEntryZone(x, y);
    if (z == 255) return false;
    // The grid values 6..10 all count as zone 6: a cell marked 8 accepts a request for 6 and for
    // nothing else.
    if (z >= 6 && z <= 10) z = 6;
    if (z != zone) return false;
    if (mustBeFree && (IsCellOccupied(x, y) || TestCellOverlay(x, y, CellBurning))) return false;
    return true;
}
// Defenders deploy in zone 6 whatever their entry edge; the others use the edge in their slot,
// which must be set beforehand. An officer without a valid slot can deploy nowhere.
bool CanDeployAt(int x, int y, int officer, bool mustBeFree) {
    int slot = GetOfficerUnit(officer);
    if (slot < 1 || slot > kBattleUnitCount) return false;
    int side = GetSlotSide(slot);
    int zone = IsDefenceSide(side) ? 6 : GetSlotEntryEdge(slot);
    return CanStandInZone(x, y, zone, mustBeFree);
}
// Tests all 600 cells again on each call. A result of 0 means that the officer has no cell to go
// to.
int CountDeployCells(int officer, bool mustBeFree) {
    if (officer == kBattleNone) return 0;
    int n = 0;
    for (int y = 0; y < kBattleMapHeight; ++y)
        for (int x = 0; x < kBattleMapWidth; ++x)
            if (CanDeployAt(x, y, officer, mustBeFree)) ++n;
    return n;
}

bool TestCellOverlay(int x, int y, uint8_t mask) {
    return IsOnBattleMap(x, y) && (CellOverlayFlags[CellIndex(x, y)] & mask) != 0;
}
void SetCellOverlay(int x, int y, uint8_t mask) {
    if (IsOnBattleMap(x, y)) CellOverlayFlags[CellIndex(x, y)] |= mask;
}
void ClearCellOverlay(int x, int y, uint8_t mask) {
    if (IsOnBattleMap(x, y)) CellOverlayFlags[CellIndex(x, y)] &= static_cast<uint8_t>(~mask);
}
void ClearOverlayEverywhere(uint8_t mask) {
    for (uint8_t& c : CellOverlayFlags) c &= static_cast<uint8_t>(~mask);
}
void ClearAllOverlays() {
    for (uint8_t& c : CellOverlayFlags) c = 0;
}

// Officers with no valid formation get 1. Otherwise the formation picks the table row and the
// terrain the column, except on castle cells, where the value comes from the city.
int GetTerrainFactor(int officer, int x, int y) {
    int formation = GetOfficerFormation(officer);
    if (formation <= 0 || formation >= kFormationCount) return 1;
    int g = FormationTerrainClass(formation);
    if (g < GroundFlat || g > GroundWater) g = GroundFlat;
    // Off the map counts as kind 0, whose table entry of 255 is cut to 25 at the end.
    int kind = IsOnBattleMap(x, y) ? GetTerrainKind(x, y) : 0;
    int factor;
    if (kind == 7) {
        // A castle cell grows with the target city's defence: 700 gives 700 / 70 + 11 = 21. For a
        // water formation this is halved with the fraction dropped, giving 10.
        factor = GetCityDefence(GetBattleContext().targetCity) / 70 + 11;
        if (g == GroundWater) factor /= 2;
    } else {
        // The table has the kinds a unit can stand on; the impassable kinds
        // 9..15 read as kind 8.
        factor = kTerrainFactors[g][kind > 8 ? 8 : kind];
    }
    return factor > 25 ? 25 : factor;
}

// Reads the bare table, without the cap of 25 and without the city's defence: kind 0 gives 255,
// and kind 7 gives 12 for every ground.
int GroundTerrainFactor(int ground, int kind) {
    if (ground < GroundFlat || ground > GroundWater || kind < 0) return 1;
    return kTerrainFactors[ground][kind > 8 ? 8 : kind];
}

// Clears the flags before the early returns, so a city that does not qualify never keeps the bonus
// of an earlier battle.
void ComputeCastleBonus(int city) {
    State.castleBonusFlags = 0;
    if ((GetSystemFlags() & SystemFictionalMode) == 0 || GetDifficulty() != 2) return;
    if (GetRulerFame(GetCityRuler(city)) < 900) return;
    int d = GetCityDefence(city);
    // The steps add up, so a higher defence includes the lower ones: 920 sets 8, 1 and 2, which
    // makes 11. The mask values do not follow the order of the thresholds.
    if (d >= 950) State.castleBonusFlags |= 4;
    if (d >= 900) State.castleBonusFlags |= 8;
    if (d >= 850) State.castleBonusFlags |= 1;
    if (d >= 800) State.castleBonusFlags |= 2;
}

void ResetBattleUnits() {
    for (int s = 1; s <= kBattleUnitCount; ++s) {
        BattleUnit& u = GetBattleUnit(s);
        u.officer = u.side = u.x = u.y = kBattleNone;
        u.movesLeft = u.arrivalDelay = u.wounded = 0;
        u.stamina = 100;
        u.entryEdge = 255;
        // Clears the low 16 bits, which hold all the UnitStatus values, and leaves the upper half
        // of the word alone.
        u.status &= ~0xFFFFu;
        u.seenTactics = 0;
    }
}
// Empties the chain heads only; the links kept with the officers are not touched. Ruler 255 marks
// the side as absent.
void ResetBattleSides() {
    for (int s = 1; s <= kBattleSideCount; ++s) {
        BattleSide& b = GetBattleSide(s);
        b.unitChain = b.captivesChain = kBattleNone;
        b.force = 255;
        b.provisions = 0;
        b.flags &= ~0xFFFFu;
    }
}
void ResetBattleCastles() {
    for (int c = 1; c <= kBattleCastleCount; ++c) {
        BattleCastle& b = GetBattleCastle(c);
        b.id = b.x = b.y = kBattleNone;
        b.flags &= ~0xFFFFu;
    }
}
void ResetBattleRecords() {
    ResetBattleUnits();
    ResetBattleSides();
    ResetBattleCastles();
}

namespace {
void ResetRecordsAtStart() { ResetBattleRecords(); }
}  // namespace

// Needs the target city in the battle context, as both the map number and the castle bonus come
// from it. It does not touch the unit, side and castle records, which ResetBattleRecords clears,
// and it leaves the battle day, the castle count and the display settings as they are.
void ResetBattleState() {
    State.presetWeather = State.presetWind = kBattleNone;
    State.battleDayFlags = 0;
    State.currentSide = 1;
    // The weather is drawn before the wind. Swapping the two draws, or adding one between them,
    // would change the battle that a given seed produces.
    State.weather = static_cast<uint32_t>(RandomBelow(4));
    State.windDirection = static_cast<uint32_t>(RandomBelow(9));
    State.presetWeather = State.weather;
    State.presetWind = State.windDirection;
    State.battleWinner = State.battleEndReason = kBattleNone;
    int city = GetBattleContext().targetCity;
    // Cities count from 1 and maps from 0, so city 1 is fought on map 0.
    State.battleMapNumber = static_cast<uint32_t>(city - 1);
    State.beatenCamps = 0;
    ComputeCastleBonus(city);
    State.provisionsDepotCell = {kBattleNone, kBattleNone};
    State.duelReliefOfficer = kBattleNone;
    ClearCellUnits();
    ClearAllOverlays();
    // What the computer remembers from the battle before goes too, so that
    // a battle's course depends only on its sides and the seed.
    ResetBattleAi();
}

void SetBattleGridLoader(BattleGridLoader loader) { GridLoader = loader; }
// A loader must be installed first, otherwise the answer is false and the grids keep their
// contents. It receives both arrays without their sizes and has to stay within kBattleCellCount
// bytes in each.
bool LoadBattleGrids(int mapNumber) {
    if (GridLoader == nullptr) return false;
    return GridLoader(mapNumber, TerrainKindGrid, EntryZoneGrid);
}

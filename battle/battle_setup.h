// A shown battle's set-up and deployment: the state reset, the battle map,
// graphics and music of the contested city loaded, the castles numbered,
// and the sides put on their entry zones: a person's camp unit by unit with
// clicks, the computer's by a scored search; the attacker's depot placed.
// Also the battle's resident files, kept open from start-up to the end.
//
// Declared here:
//   CheckBattleResidentFiles, OpenBattleResidentFiles,
//   CloseBattleResidentFiles, PrepareFieldBattle, LoadBattleMap,
//   LoadBattleGraphics, NumberCastles, MarkCastleTileTaken,
//   ChooseBattleMusic, DeployBattleSides, DeployPlayerSide,
//   DeployComputerSide, PutUnitAt, PlaceUnitByClick, PlaceDepotByClick,
//   PlaceUnitByScan, ScoreDeployCell, ScrollToZone, FindZoneCell,
//   EarliestUnit, FindAttackerArrivalCell, PlaceComputerDepot, FindDepotCell,
//   ResetPlacementMemory
#pragma once

#include <cstdint>
#include <string>

#include "baselib/geometry.h"

bool CheckBattleResidentFiles(std::string& name, bool& missing);
void OpenBattleResidentFiles();
void CloseBattleResidentFiles();
// Reads HANIME's bytes at an offset (the sprites read when they play);
// false when the file cannot give them.
bool ReadBattleAnimation(int offset, int bytes, uint8_t* out);

void PrepareFieldBattle();
bool LoadBattleMap();
bool LoadBattleGraphics();
void NumberCastles();
void MarkCastleTileTaken(int x, int y);
void ChooseBattleMusic(int side);

void DeployBattleSides();
void DeployPlayerSide(int side);
void DeployComputerSide(int side);
void PutUnitAt(int x, int y, int officer);
void PlaceUnitByClick(int officer);
void PlaceDepotByClick(int officer);
void PlaceUnitByScan(int officer, bool ignoreZoneValue);
int ScoreDeployCell(int officer, int x, int y, bool ignoreZoneValue);
void ScrollToZone(int zone, bool mustBeFree);
Point FindZoneCell(int zone);
int EarliestUnit(int side);
Point FindAttackerArrivalCell();
// Forgets the cell the defenders' placement steered by, at a battle's start.
void ResetPlacementMemory();
void PlaceComputerDepot();
Point FindDepotCell(int zone);

// The 13 formations a battle unit fights in: how far it moves in a day, how
// hard it strikes and shoots, how well it stands against blows and arrows,
// how far it shoots and on which ground it is at home; the bonuses of the
// jointly developed weapons; which formations an officer knows; and the
// choice of a formation to learn from another officer.
//
// Declared here:
//   Formation (kFormationCount, kNoFormation, kWaterFormation),
//   FormationRec, FormationTable, GroundKind, GroundKindNames, the table
//   accessors, the accessors with weapon bonuses (by ruler, by officer),
//   OfficerKnowsFormation, ListKnownFormations, PickFormationToLearn,
//   FormationChartAxes, GetOfficerFormationTerrain, RegisterFormationServices
//
// A formation of 13 or more reads formation 12 in every value accessor; the
// name accessors give the empty text for it instead.
#pragma once

#include <cstdint>

#include "data/formation_services.h"

constexpr int kFormationCount = 13;
constexpr int kNoFormation = 255;  // also ends every list of formations
constexpr int kWaterFormation = 12;

// A formation number 0..12, or 255 for none.
using Formation = int;

#pragma pack(push, 1)
struct FormationRec {
    uint8_t name[4];     // two double-byte Shift-JIS characters
    uint8_t terminator;  // 0
    uint8_t mobility;    // movement points a day
    uint16_t values;     // each minus 1: bits 15-12 attack, 11-8 defence, 7-4 bow attack, 3-0 bow defence
    uint16_t shape;      // bits 15-12 range minus 1, bits 11-8 kind, bits 7-0 ground
};
#pragma pack(pop)
static_assert(sizeof(FormationRec) == 10);

extern const FormationRec FormationTable[kFormationCount];

enum GroundKind : int { GroundFlat = 0, GroundMountain = 1, GroundWater = 2 };
extern const char* const GroundKindNames[3];

bool IsNoFormation(Formation n);
const char* FormationName(Formation n);
const char* FormationFullName(Formation n);
int FormationMobility(Formation n);
int FormationBaseAttack(Formation n);
int FormationBaseDefence(Formation n);
int FormationBaseBowAttack(Formation n);
int FormationBaseBowDefence(Formation n);
int FormationBaseRange(Formation n);
int FormationTerrainClass(Formation n);

// With the bonus of a weapon the ruler owns; ruler 255 gets the base value.
int FormationAttack(Formation n, int ruler);
int FormationDefence(Formation n, int ruler);
int FormationBowAttack(Formation n, int ruler);
int FormationBowDefence(Formation n, int ruler);
int FormationRange(Formation n, int ruler);

// The same with the officer's ruler.
int FormationAttackForOfficer(Formation n, int officer);
int FormationDefenceForOfficer(Formation n, int officer);
int FormationBowAttackForOfficer(Formation n, int officer);
int FormationBowDefenceForOfficer(Formation n, int officer);
int FormationRangeForOfficer(Formation n, int officer);
int FormationMobilityForOfficer(Formation n, int officer);

// 1 when he knows formation n (formation 0 always), else 0.
int OfficerKnowsFormation(int officer, Formation n);
// His known formations in ascending order, then 255, into list (room for
// 14) unless it is null; returns their number.
int ListKnownFormations(int officer, uint32_t* list);
int PickFormationToLearn(int learner, int teacher, int excludeWater);

// The six axes of the formation chart, in drawing order (the axis record
// is the data layer's, through which the screens read it).
extern const FormationChartAxis FormationChartAxes[6];

// The ground of the formation he takes to battle.
int GetOfficerFormationTerrain(int officer);

// Hands the accessors to the data layer and the screens (the formation
// services), once at start.
void RegisterFormationServices();

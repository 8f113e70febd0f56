/*
 * Formation values are unpacked from a table of packed records, raised by weapon bonuses and
 * offered by ruler or by officer. The plain accessors read the record, the ruler versions add a
 * bonus from a second table, and the officer versions look up the ruler first. What an officer
 * knows is held as one bit per formation, which the listing and the choice of a formation to learn
 * both go through. RegisterFormationServices passes the functions on as pointers, so it must run
 * before anything calls through the services.
 */
#include "battle/formation.h"

#include <cstring>

#include "baselib/random.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

// The row position is the formation number. In row 1, 0x9511 stands for attack 10, defence 6, bow
// attack 2 and bow defence 2, and the 1 at the top of 0x1000 for a range of 2.
const FormationRec FormationTable[kFormationCount] = {
    {{0x96, 0xB3, 0x90, 0x77}, 0, 1, 0x0000, 0x1000},   // 無陣
    {{0x90, 0x8D, 0x8D, 0x73}, 0, 24, 0x9511, 0x1000},  // 錐行
    {{0x8A, 0x62, 0x8D, 0x73}, 0, 14, 0x377B, 0x1401},  // 鈎行
    {{0x96, 0xA5, 0x8C, 0x60}, 0, 10, 0x7799, 0x1000},  // 箕形
    {{0x92, 0xDF, 0x97, 0x83}, 0, 12, 0x59D3, 0x1000},  // 鶴翼
    {{0x8B, 0x9B, 0x97, 0xD8}, 0, 16, 0xF351, 0x1000},  // 魚鱗
    {{0x98, 0xEE, 0x8C, 0x8E}, 0, 10, 0xB955, 0x1000},  // 偃月
    {{0x96, 0x4E, 0x96, 0xEE}, 0, 16, 0xF333, 0x1001},  // 鋒矢
    {{0x8D, 0x74, 0xE7, 0x62}, 0, 10, 0x3B99, 0x1001},  // 衡軛
    {{0x92, 0xB7, 0x8E, 0xD6}, 0, 24, 0x9531, 0x1001},  // 長蛇
    {{0x95, 0xFB, 0x89, 0x7E}, 0, 10, 0x1F1F, 0x2000},  // 方円
    {{0x8A, 0xE5, 0x8D, 0x73}, 0, 13, 0x17FB, 0x2000},  // 雁行
    {{0x90, 0x85, 0x90, 0x77}, 0, 16, 0xB959, 0x1002},  // 水陣
};

// Indexed by GroundKind, so the order must follow that enum.
const char* const GroundKindNames[3] = {
    "\x95\xBD\x92\x6E",  // 平地
    "\x8E\x52\x8A\x78",  // 山岳
    "\x90\x85\x8F\xE3",  // 水上
};

namespace {

// Negative numbers fall back to the water formation too, so the table is never read out of bounds.
const FormationRec& Record(int n) { return FormationTable[n < 0 || n >= kFormationCount ? kWaterFormation : n]; }
bool HasName(int n) { return n >= 0 && n < kFormationCount; }
// The shift binds tighter than the mask: 0x9511 with shift 12 gives 9, plus 1 is 10. Storing the
// value minus 1 lets four bits cover 1 to 16.
int Nibble(uint16_t word, int shift) { return (word >> shift & 0xF) + 1; }

// Each jointly developed weapon strengthens one formation.
struct WeaponBonus {
    int weapon;
    int formation;
    int attack, defence, bowAttack, bowDefence, range;
};

// Each formation appears in one row only. Weapon 4 lifts the attack of formation 1 from 10 to 16;
// a 0 means no bonus in that column.
const WeaponBonus kWeaponBonuses[] = {
    {1, 7, 0, 7, 0, 3, 0},
    {2, 9, 0, 4, 0, 8, 0},
    {3, 2, 0, 0, 7, 0, 1},
    {4, 1, 6, 2, 0, 0, 0},
    {5, 12, 3, 4, 0, 4, 0},
    {6, 10, 0, 0, 14, 0, 0},
};

// The first bonus row, in weapon order, that gives this value to the
// formation and whose weapon the ruler owns.
int Bonus(int n, int ruler, int WeaponBonus::*field) {
    // The field pointer picks the column, so one search serves all five values. An unknown
    // formation number is mapped as in Record, so base value and bonus come from the same
    // formation.
    if (IsNoRuler(ruler)) return 0;
    int formation = n < 0 || n >= kFormationCount ? kWaterFormation : n;
    for (const WeaponBonus& row : kWeaponBonuses) {
        if (row.formation == formation && row.*field != 0 && RulerHasWeapon(ruler, row.weapon)) return row.*field;
    }
    return 0;
}

}  // namespace

bool IsNoFormation(int n) { return n == kNoFormation; }

// Copies the two-character name of formation n into buffer (empty for a
// number without one); true when there was a name.
static bool CopyFormationName(int n, char* buffer) {
    // The buffer needs at least five bytes, four for the name and one for the end.
    buffer[0] = 0;
    if (!HasName(n)) return false;
    std::memcpy(buffer, FormationTable[n].name, 4);
    buffer[4] = 0;
    return true;
}

const char* FormationName(int n) {
    // Thirteen buffers are used in turn, so a returned name stays intact for the next twelve calls
    // and is overwritten by the thirteenth. Copy it to keep it longer.
    static char buffers[13][5];
    static int index = 0;
    index = (index + 1) % 13;
    CopyFormationName(n, buffers[index]);
    return buffers[index];
}

const char* FormationFullName(int n) {
    // Nine bytes hold the four of the name, the four of the suffix and the end. These buffers are
    // separate from those of FormationName.
    static char buffers[13][9];
    static int index = 0;
    index = (index + 1) % 13;
    char* buffer = buffers[index];
    // Formations 0 and 12 keep the bare name, and a number without a name stays empty instead of
    // becoming a lone suffix.
    if (CopyFormationName(n, buffer) && n != 0 && n != kWaterFormation)
        std::strcpy(buffer + 4, "\x82\xCC\x90\x77");  // の陣
    return buffer;
}

int FormationMobility(int n) { return Record(n).mobility; }
int FormationBaseAttack(int n) { return Nibble(Record(n).values, 12); }
int FormationBaseDefence(int n) { return Nibble(Record(n).values, 8); }
int FormationBaseBowAttack(int n) { return Nibble(Record(n).values, 4); }
int FormationBaseBowDefence(int n) { return Nibble(Record(n).values, 0); }
int FormationBaseRange(int n) { return Nibble(Record(n).shape, 12); }
int FormationTerrainClass(int n) { return Record(n).shape & 0xFF; }

int FormationAttack(int n, int ruler) { return FormationBaseAttack(n) + Bonus(n, ruler, &WeaponBonus::attack); }
int FormationDefence(int n, int ruler) { return FormationBaseDefence(n) + Bonus(n, ruler, &WeaponBonus::defence); }
int FormationBowAttack(int n, int ruler) { return FormationBaseBowAttack(n) + Bonus(n, ruler, &WeaponBonus::bowAttack); }
int FormationBowDefence(int n, int ruler) {
    return FormationBaseBowDefence(n) + Bonus(n, ruler, &WeaponBonus::bowDefence);
}
int FormationRange(int n, int ruler) { return FormationBaseRange(n) + Bonus(n, ruler, &WeaponBonus::range); }

int FormationAttackForOfficer(int n, int officer) { return FormationAttack(n, GetOfficerRuler(officer)); }
int FormationDefenceForOfficer(int n, int officer) { return FormationDefence(n, GetOfficerRuler(officer)); }
int FormationBowAttackForOfficer(int n, int officer) { return FormationBowAttack(n, GetOfficerRuler(officer)); }
int FormationBowDefenceForOfficer(int n, int officer) { return FormationBowDefence(n, GetOfficerRuler(officer)); }
int FormationRangeForOfficer(int n, int officer) { return FormationRange(n, GetOfficerRuler(officer)); }
// The officer makes no difference, as no weapon bonus touches mobility; the parameter keeps the
// call like its siblings.
int FormationMobilityForOfficer(int n, int) { return FormationMobility(n); }

int OfficerKnowsFormation(int officer, int n) {
    // Formation 0 needs no bit in the officer's mask. For the others bit n decides: a mask of
    // 0x0006 means formations 1 and 2.
    if (n == 0) return 1;
    if (n < 0 || n >= 16) return 0;
    return GetOfficerFormations(officer) >> n & 1;
}

int ListKnownFormations(int officer, uint32_t* list) {
    int count = 0;
    for (int n = 0; n < kFormationCount; ++n) {
        if (!OfficerKnowsFormation(officer, n)) continue;
        if (list) list[count] = static_cast<uint32_t>(n);
        ++count;
    }
    // The end mark takes one entry beyond the count, hence the room for 14.
    if (list) list[count] = kNoFormation;
    return count;
}

int PickFormationToLearn(int learner, int teacher, int excludeWater) {
    uint32_t list[kFormationCount + 1];
    int count = ListKnownFormations(teacher, list);
    // A hundred random swaps mix the teacher's formations. The count is at least 1, since
    // formation 0 is always known, and the end mark lies beyond the swapped range and stays in
    // place.
    for (int k = 0; k < 100; ++k) {
        int i = RandomBelow(static_cast<uint32_t>(count));
        int j = RandomBelow(static_cast<uint32_t>(count));
        uint32_t entry = list[i];
        list[i] = list[j];
        list[j] = entry;
    }
    for (int k = 0; list[k] != kNoFormation; ++k) {
        int n = static_cast<int>(list[k]);
        if (excludeWater && n == kWaterFormation) continue;
        // This also drops formation 0, which every learner knows. If nothing is left, the result
        // is kNoFormation.
        if (OfficerKnowsFormation(learner, n)) continue;
        return n;
    }
    return kNoFormation;
}

namespace {
// Takes a ruler it ignores, so that mobility fits the same function type as the other axes.
int MobilityAxis(int n, int) { return FormationMobility(n); }
}  // namespace

// The number beside each function equals the highest value the tables allow with bonuses included:
// range 3, for example, is formation 2's base of 2 plus 1 for weapon 3.
const FormationChartAxis FormationChartAxes[6] = {
    {MobilityAxis, 24},    {FormationBowAttack, 16}, {FormationBowDefence, 16},
    {FormationRange, 3},   {FormationDefence, 16},   {FormationAttack, 16},
};

int GetOfficerFormationTerrain(int officer) { return FormationTerrainClass(GetOfficerFormation(officer)); }

void RegisterFormationServices() {
    FormationServices& s = GetFormationServices();
    s.listKnown = ListKnownFormations;
    s.knows = OfficerKnowsFormation;
    s.mobility = FormationMobility;
    s.attack = FormationAttack;
    s.defence = FormationDefence;
    s.bowAttack = FormationBowAttack;
    s.bowDefence = FormationBowDefence;
    s.range = FormationRange;
    s.terrainClass = FormationTerrainClass;
    s.chartAxes = FormationChartAxes;
}

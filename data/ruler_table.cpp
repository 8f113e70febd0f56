// The ruler records, their coding and accessors.
#include "data/ruler_table.h"

#include <cstring>
#include <vector>

#include "baselib/integer.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/record_io.h"
#include "data/ruler_rules.h"

// Ruler n is at index n - 1. The records are kept as structs and turned into packed bytes only for
// files and memory images.
RulerRec RulerTable[kRulerCount];
// Runs parallel to RulerTable with the same index, and follows it in the file.
RulerTargetRec RulerTargetTable[kRulerCount];

namespace {

// The seven words must stay in the order DecodeGoal reads them, since nothing in the bytes names a
// field.
void EncodeGoal(RecordWriter& w, const YearlyGoal& g) {
    w.Word(g.type);
    w.Word(g.city);
    w.Word(g.ruler);
    w.Word(g.person);
    w.Word(g.amount);
    w.Word(g.attribute);
    w.Word(g.flags);
}

YearlyGoal DecodeGoal(RecordReader& d) {
    YearlyGoal g;
    g.type = d.Word();
    g.city = d.Word();
    g.ruler = d.Word();
    g.person = d.Word();
    g.amount = d.Word();
    g.attribute = d.Word();
    g.flags = d.Word();
    return g;
}

}  // namespace

// Field order is the file layout. Seven two-byte words put gold at byte 14, food at 18 and
// firstCity at 22, so reserved23 falls on byte 23. Adding, dropping or moving a field here needs
// the same change in DecodeRulerRec and in the record size.
void EncodeRulerRec(const RulerRec& r, uint8_t* out) {
    RecordWriter w(out);
    w.Word(r.officer);
    w.Word(r.troopTotal);
    w.Word(r.jointOpReward);
    w.Word(r.flags);
    w.Word(r.weaponDevWord);
    w.Word(r.famePoints);
    w.Word(r.adviser);
    w.Long(r.gold);
    w.Long(r.food);
    w.Byte(r.firstCity);
    // Reserved bytes are carried through unchanged, so a record that is read and written again
    // keeps them.
    w.Byte(r.reserved23);
    w.Byte(r.mainEnemy);
    w.Bytes(r.hostility, sizeof r.hostility);
    w.Byte(r.jointOpPartner);
    w.Byte(r.jointOpTargetCity);
    w.Byte(r.jointOpTargetRuler);
    w.Byte(r.reserved49);
    w.Byte(r.weaponDevPartner);
    w.Byte(r.actions);
    w.Byte(r.pledgedCity);
    EncodeGoal(w, r.goal);
    w.Word(r.battlesWon);
    w.Word(r.battlesLost);
    w.Bytes(r.reserved71, sizeof r.reserved71);
}

// Mirrors EncodeRulerRec field by field; one read out of step would shift everything after it.
void DecodeRulerRec(const uint8_t* in, RulerRec& r) {
    RecordReader d(in);
    r.officer = d.Word();
    r.troopTotal = d.Word();
    r.jointOpReward = d.Word();
    r.flags = d.Word();
    r.weaponDevWord = d.Word();
    r.famePoints = d.Word();
    r.adviser = d.Word();
    r.gold = d.Long();
    r.food = d.Long();
    r.firstCity = d.Byte();
    r.reserved23 = d.Byte();
    r.mainEnemy = d.Byte();
    d.Bytes(r.hostility, sizeof r.hostility);
    r.jointOpPartner = d.Byte();
    r.jointOpTargetCity = d.Byte();
    r.jointOpTargetRuler = d.Byte();
    r.reserved49 = d.Byte();
    r.weaponDevPartner = d.Byte();
    r.actions = d.Byte();
    r.pledgedCity = d.Byte();
    r.goal = DecodeGoal(d);
    r.battlesWon = d.Word();
    r.battlesLost = d.Word();
    d.Bytes(r.reserved71, sizeof r.reserved71);
}

// The order is officers, cities, items, then the hint flags, as DecodeRulerTargetRec expects.
void EncodeRulerTargetRec(const RulerTargetRec& r, uint8_t* out) {
    RecordWriter w(out);
    for (uint16_t officer : r.officers) w.Word(officer);
    w.Bytes(r.cities, sizeof r.cities);
    for (uint16_t word : r.items) w.Word(word);
    w.Word(r.hintFlags);
}

void DecodeRulerTargetRec(const uint8_t* in, RulerTargetRec& r) {
    RecordReader d(in);
    // The 21 and the 7 must match the array lengths, which the encoder takes from the arrays
    // themselves.
    for (int i = 0; i < 21; ++i) r.officers[i] = d.Word();
    d.Bytes(r.cities, sizeof r.cities);
    for (int i = 0; i < 7; ++i) r.items[i] = d.Word();
    r.hintFlags = d.Word();
}

// Empty is not the same value everywhere: officers are 0xFFFF, city bytes 255, but items and hint
// flags are 0. Clearing the whole record with one byte value would therefore be wrong.
RulerTargetRec EmptyRulerTargets() {
    RulerTargetRec r;
    for (int i = 0; i < 21; ++i) r.officers[i] = 0xFFFF;
    std::memset(r.cities, 0xFF, sizeof r.cities);
    for (int i = 0; i < 7; ++i) r.items[i] = 0;
    r.hintFlags = 0;
    return r;
}

bool IsNoRuler(int ruler) { return ruler == kNoRuler; }

namespace {

// An id outside 1..kRulerCount, 0 and 255 among them, maps to the last record. The access stays
// inside the table, but a call with 255 reads or writes the last ruler, so callers for whom 255 is
// possible have to test for it first.
int RulerIndex(int ruler) { return ruler < 1 || ruler > kRulerCount ? kRulerCount - 1 : ruler - 1; }
RulerRec& R(int ruler) { return RulerTable[RulerIndex(ruler)]; }

// The floor matters when n is negative: the results go into unsigned fields, where a sum below 0
// would turn into a huge number.
int Added(int value, int n, int cap) {
    int sum = SumCapped(value, n, cap);
    return sum < 0 ? 0 : sum;
}
// Taking more than there is leaves 0: 30 less 50 gives 0, not -20.
int Subtracted(int value, int n) { return n >= value ? 0 : value - n; }

int FlagBits(int ruler, int mask) { return GetWordField(R(ruler).flags, static_cast<uint16_t>(mask)); }
void SetFlagBits(int ruler, int value, int mask) {
    // The field is changed in a copy of the whole word and stored back, so flags outside the mask
    // survive.
    uint16_t flags = R(ruler).flags;
    SetWordField(&flags, static_cast<uint32_t>(value), static_cast<uint16_t>(mask));
    R(ruler).flags = flags;
}

// Holds for gold and food alike, but only the Add functions apply it; the plain setters store what
// they are given.
constexpr int kTreasuryCap = 3000000;

}  // namespace

RulerRec& GetRulerRec(int ruler) { return R(ruler); }
// Points into the live record, so a write through it moves the head of the ruler's city chain at
// once.
uint8_t* GetRulerFirstCityField(int ruler) { return &R(ruler).firstCity; }

// Without the test for no ruler, the index rule would answer with the last ruler's officer.
int GetRulerOfficer(int r) { return IsNoRuler(r) ? kNoOfficer : R(r).officer; }
void SetRulerOfficer(int r, int officer) { R(r).officer = static_cast<uint16_t>(officer); }
int GetRulerTroopTotal(int r) { return R(r).troopTotal; }
void SetRulerTroopTotal(int r, int hundreds) { R(r).troopTotal = static_cast<uint16_t>(hundreds); }
int GetJointOpReward(int r) { return R(r).jointOpReward; }
void SetJointOpReward(int r, int reward) { R(r).jointOpReward = static_cast<uint16_t>(reward); }
int GetRulerFamePoints(int r) { return R(r).famePoints; }
void SetRulerFamePoints(int r, int points) { R(r).famePoints = static_cast<uint16_t>(points); }
// Fame points are held to 0..1000 here, and the new total is returned, not the amount gained.
int AddRulerFamePoints(int r, int n) { return R(r).famePoints = static_cast<uint16_t>(Added(R(r).famePoints, n, 1000)); }
int SubRulerFamePoints(int r, int n) { return R(r).famePoints = static_cast<uint16_t>(Subtracted(R(r).famePoints, n)); }
int GetRulerAdviser(int r) { return IsNoRuler(r) ? kNoOfficer : R(r).adviser; }
void SetRulerAdviser(int r, int officer) { R(r).adviser = static_cast<uint16_t>(officer); }
int GetRulerGold(int r) { return static_cast<int>(R(r).gold); }
void SetRulerGold(int r, int gold) { R(r).gold = static_cast<uint32_t>(gold); }
int AddRulerGold(int r, int n) { return static_cast<int>(R(r).gold = static_cast<uint32_t>(Added(GetRulerGold(r), n, kTreasuryCap))); }
// A price above the treasury empties it without any sign of failure: 100 gold less 150 leaves 0.
// Whether the ruler can pay must be checked before the call.
int SpendRulerGold(int r, int n) { return static_cast<int>(R(r).gold = static_cast<uint32_t>(Subtracted(GetRulerGold(r), n))); }
int GetRulerFood(int r) { return static_cast<int>(R(r).food); }
void SetRulerFood(int r, int food) { R(r).food = static_cast<uint32_t>(food); }
int AddRulerFood(int r, int n) { return static_cast<int>(R(r).food = static_cast<uint32_t>(Added(GetRulerFood(r), n, kTreasuryCap))); }
int SpendRulerFood(int r, int n) { return static_cast<int>(R(r).food = static_cast<uint32_t>(Subtracted(GetRulerFood(r), n))); }
int GetRulerFirstCity(int r) { return R(r).firstCity; }
int GetMainEnemy(int r) { return R(r).mainEnemy; }
void SetMainEnemy(int r, int enemy) { R(r).mainEnemy = static_cast<uint8_t>(enemy); }

int GetHostility(int r, int g) {
    // Ruler 0 is a special request: the answer is then the main enemy's id, not a hostility.
    if (g == 0) return R(r).mainEnemy;
    return R(r).hostility[RulerIndex(g)];
}

// A hostility at or above the high mark makes g the main enemy; one at or
// below the low mark clears the main enemy, whoever it is. A person's ruler
// is singled out sooner on the harder levels.
void SetHostility(int r, int g, int value) {
    g = RulerIndex(g) + 1;  // the index rule, so the main enemy is always a ruler
    R(r).hostility[g - 1] = static_cast<uint8_t>(value);
    // The test is on g, the ruler being hated, not on r, who does the hating.
    bool harder = GetDifficulty() != 0 && TestPlayerControl(g);
    int high = harder ? 65 : 80;
    int low = harder ? 20 : 30;
    // Between the marks the main enemy stays as it was. With marks of 80 and 30, a value of 70
    // changes nothing, while with 65 and 20 the same 70 makes g the main enemy.
    if (value >= high) {
        R(r).mainEnemy = static_cast<uint8_t>(g);
    } else if (value <= low) {
        R(r).mainEnemy = kNoRuler;
    }
}

int RaiseHostility(int r, int g, int n) {
    // Goes through SetHostility so that crossing a mark also updates the main enemy; 100 is the
    // most it can reach this way.
    SetHostility(r, g, Added(R(r).hostility[RulerIndex(g)], n, 100));
    return R(r).hostility[RulerIndex(g)];
}

int LowerHostility(int r, int g, int n) {
    // Cooling towards one ruler can clear a main enemy that is another: lowering g from 35 by 10
    // gives 25, below the usual low mark of 30.
    SetHostility(r, g, Subtracted(R(r).hostility[RulerIndex(g)], n));
    return R(r).hostility[RulerIndex(g)];
}

int GetJointOpPartner(int r) { return R(r).jointOpPartner; }
void SetJointOpPartner(int r, int partner) { R(r).jointOpPartner = static_cast<uint8_t>(partner); }
int GetJointOpTargetCity(int r) { return R(r).jointOpTargetCity; }
void SetJointOpTargetCity(int r, int city) { R(r).jointOpTargetCity = static_cast<uint8_t>(city); }
int GetJointOpTargetRuler(int r) { return R(r).jointOpTargetRuler; }
void SetJointOpTargetRuler(int r, int owner) { R(r).jointOpTargetRuler = static_cast<uint8_t>(owner); }
int GetWeaponDevPartner(int r) { return R(r).weaponDevPartner; }
void SetWeaponDevPartner(int r, int partner) { R(r).weaponDevPartner = static_cast<uint8_t>(partner); }
int GetRulerActions(int r) { return R(r).actions; }
void SetRulerActions(int r, int actions) { R(r).actions = static_cast<uint8_t>(actions); }
// Returns the actions still left, which never fall below 0.
int UseRulerActions(int r, int n) { return R(r).actions = static_cast<uint8_t>(Subtracted(R(r).actions, n)); }
int GetPledgedCity(int r) { return R(r).pledgedCity; }
void SetPledgedCity(int r, int city) { R(r).pledgedCity = static_cast<uint8_t>(city); }
int GetRulerBattlesWon(int r) { return R(r).battlesWon; }
void SetRulerBattlesWon(int r, int count) { R(r).battlesWon = static_cast<uint16_t>(count); }
int CountRulerBattleWon(int r) { return ++R(r).battlesWon; }
int GetRulerBattlesLost(int r) { return R(r).battlesLost; }
void SetRulerBattlesLost(int r, int count) { R(r).battlesLost = static_cast<uint16_t>(count); }
int CountRulerBattleLost(int r) { return ++R(r).battlesLost; }

// Flag word.
bool TestRulerFlags(int r, int mask) { return (R(r).flags & mask) != 0; }
void SetRulerFlags(int r, int mask) { R(r).flags = static_cast<uint16_t>(R(r).flags | mask); }
// The complement is an int with its high bits set, so the result is cut back to the 16-bit flag
// word.
void ClearRulerFlags(int r, int mask) { R(r).flags = static_cast<uint16_t>(R(r).flags & ~mask); }
bool IsEmperorRuler(int r) { return TestRulerFlags(r, RulerEmperor); }
void SetEmperorRuler(int r) { SetRulerFlags(r, RulerEmperor); }
void ClearEmperorRuler(int r) { ClearRulerFlags(r, RulerEmperor); }
// Each kind has its own bit, from 0x40 for kind 1 to 0x800 for kind 6. The range test comes first,
// so the shift count is never negative and no flag beyond the six is read.
bool RulerHasWeapon(int r, int kind) { return kind >= 1 && kind <= 6 && TestRulerFlags(r, 0x40 << (kind - 1)); }
int GetJointOpMonths(int r) { return FlagBits(r, RulerJointOpMonthsMask); }
// The field takes only 0..3; a 4 would be stored as 0.
void SetJointOpMonths(int r, int months) { SetFlagBits(r, months & 3, RulerJointOpMonthsMask); }
int CountDownJointOp(int r) {
    int months = GetJointOpMonths(r);
    // Returns the months left after this one. Reaching 0 does not clear the partner or the target;
    // CancelJointOp does that.
    if (months > 0) SetJointOpMonths(r, --months);
    return months;
}
int GetJointOpRewardKind(int r) { return FlagBits(r, RulerRewardKindMask); }
void SetJointOpRewardKind(int r, int kind) { SetFlagBits(r, kind & 3, RulerRewardKindMask); }
int GetWeaponDevKind(int r) { return FlagBits(r, RulerWeaponDevKindMask); }
// Three bits of the flag word, so 0..7.
void SetWeaponDevKind(int r, int kind) { SetFlagBits(r, kind & 7, RulerWeaponDevKindMask); }
int GetWeaponDevMonths(int r) { return R(r).weaponDevWord & 0x3F; }
void SetWeaponDevMonths(int r, int months) {
    // Only the low six bits hold the months, 0..63; the upper bits of the word are kept.
    R(r).weaponDevWord = static_cast<uint16_t>((R(r).weaponDevWord & ~0x3F) | (months & 0x3F));
}
int CountDownWeaponDev(int r) {
    int months = GetWeaponDevMonths(r);
    // Stops at 0 and leaves the kind and the partner alone.
    if (months > 0) SetWeaponDevMonths(r, --months);
    return months;
}

// Kind 0 is gold and kind 1 is food; another kind reads as 0, so it looks like an empty store.
int GetRulerResource(int r, int kind) {
    if (kind == 0) return GetRulerGold(r);
    if (kind == 1) return GetRulerFood(r);
    return 0;
}

// The result is what remains in the store, not what was spent.
int SpendRulerResource(int r, int kind, int n) {
    if (kind == 0) return SpendRulerGold(r, n);
    if (kind == 1) return SpendRulerFood(r, n);
    return 0;
}

int GetRulerResourceCap(int kind) { return kind == 0 || kind == 1 ? kTreasuryCap : 0; }

// Clears only this ruler's side. The partner's record has its own copy and needs its own call, as
// RemoveRuler does.
void CancelJointOp(int r) {
    SetJointOpPartner(r, kNoRuler);
    SetJointOpTargetCity(r, kNoCity);
    SetJointOpTargetRuler(r, kNoRuler);
    SetJointOpMonths(r, 0);
    SetJointOpReward(r, 0);
    SetJointOpRewardKind(r, 0);
}

void SetRulerYearlyGoal(int r, const YearlyGoal& goal) { R(r).goal = goal; }
YearlyGoal GetRulerYearlyGoal(int r) { return R(r).goal; }
// The fame points are not part of the record that is reset here.
void ResetRulerGoalAndRecord(int r) {
    R(r).goal = EmptyYearlyGoal();
    R(r).battlesWon = 0;
    R(r).battlesLost = 0;
}

// 70% of the fame points, and the people's loyalty in the ruler's own cities
// while its ruler officer stands in one of them, less the burden of holding
// them; a seal adds 100.
int GetRulerFame(int r) { return GetRulerFameWithPoints(r, GetRulerFamePoints(r)); }

// Takes the points as an argument, so fame can be worked out for a number of points the ruler does
// not have. Example: 500 points give 350; three cities with loyalty 80, 90 and 70 add 240 / 4 - 45
// = 15, making 365, and a seal lifts that to 465.
int GetRulerFameWithPoints(int r, int points) {
    int fame = points * 70 / 100;
    int seat = GetRulerSeat(r);
    if (!IsNoCity(seat)) {
        // GetRulerSeat returns only a city the ruler holds, so the owner is r itself.
        int owner = GetCityRuler(seat);
        int loyalty = 0;
        int cities = 0;
        for (int city = 1; city <= kCityCount; ++city) {
            if (GetCityRuler(city) != owner) continue;
            loyalty += GetCityLoyalty(city);
            ++cities;
        }
        // A city pays for itself at loyalty 60, since 60 / 4 is the 15 it costs; cities below that
        // pull the fame down.
        fame += loyalty / 4 - 15 * cities;
    }
    // The floor comes before the seal, so a seal holder has at least 100.
    if (fame < 0) fame = 0;
    int officer = GetRulerOfficer(r);
    if (!IsNoOfficer(officer) && HoldsSeal(officer)) fame += 100;
    return fame > 1000 ? 1000 : fame;
}

// At difficulty 0 the adviser counts wherever he is. On other levels he must be in the same city
// as the ruler's seat, so a ruler without a seat has no effective adviser.
int GetEffectiveAdviser(int r) {
    int adviser = GetRulerAdviser(r);
    if (GetDifficulty() == 0 || IsNoOfficer(adviser)) return adviser;
    int seat = GetRulerSeat(r);
    return !IsNoCity(seat) && GetOfficerCity(adviser) == seat ? adviser : kNoOfficer;
}

// 255 is ruled out first, so no ruler is never taken for a person's.
bool IsPlayerRuler(int r) { return !IsNoRuler(r) && TestPlayerControl(r); }

bool ReadRulerTables(FileObject& file) {
    std::vector<uint8_t> bytes(kRulerCount * (kRulerRecSize + kRulerTargetRecSize));
    // The whole block is read before any record is decoded, so a short file leaves both tables as
    // they were.
    if (!ReadFileExactly(file, bytes.data(), static_cast<int>(bytes.size()))) return false;
    int used = CopyRecordRun(bytes.data(), RulerTable, kRulerCount, kRulerRecSize, DecodeRulerRec);
    // The second run starts where the first one ended, so the ruler records must come first in the
    // file.
    CopyRecordRun(bytes.data() + used, RulerTargetTable, kRulerCount, kRulerTargetRecSize, DecodeRulerTargetRec);
    return true;
}

bool WriteRulerTables(FileObject& file) {
    // Same order as the reader. If the first run fails, the second is not written and the result
    // is false.
    return WriteRecordRun(file, RulerTable, kRulerCount, kRulerRecSize, EncodeRulerRec) &&
           WriteRecordRun(file, RulerTargetTable, kRulerCount, kRulerTargetRecSize, EncodeRulerTargetRec);
}

// Replaces ruler records only; the target records stay as they are. A first id outside the table
// copies nothing.
void CopyRulerRecords(const uint8_t* memory, int first, int count) {
    if (first < 1 || first > kRulerCount || count < 0) return;
    // Cuts the run at the end of the table: with 21 rulers, first 20 and count 5 copy 21 - 20 + 1
    // = 2 records.
    if (count > kRulerCount - first + 1) count = kRulerCount - first + 1;
    CopyRecordRun(memory, &RulerTable[first - 1], count, kRulerRecSize, DecodeRulerRec);
}

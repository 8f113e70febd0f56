// The officer records, their coding and the plain accessor families.
#include "data/officer_table.h"

#include "baselib/integer.h"
#include "data/record_io.h"

// The three tables run in parallel: the same index in each belongs to the same officer.
OfficerState OfficerStateTable[kOfficerCount];
OfficerProfile OfficerProfileTable[kOfficerCount];
OfficerCareer OfficerCareerTable[kOfficerCount];

// The order of the calls is the stored layout, and DecodeOfficerState must read in the same order.
// Six words, eleven bytes and two longs make the 31 bytes of kOfficerStateSize, which out must
// have room for.
void EncodeOfficerState(const OfficerState& r, uint8_t* out) {
    RecordWriter w(out);
    w.Word(r.prev);
    w.Word(r.next);
    w.Word(r.fame);
    w.Word(r.experience);
    w.Word(r.soldiers);
    w.Word(r.status);
    w.Byte(r.war);
    w.Byte(r.intelligence);
    w.Byte(r.politics);
    w.Byte(r.charm);
    w.Byte(r.training);
    w.Byte(r.morale);
    w.Byte(r.rank);
    w.Byte(r.loyalty);
    w.Byte(r.city);
    w.Byte(r.ruler);
    w.Byte(r.posts);
    w.Long(r.itemMarks);
    w.Long(r.tactics);
}

// Values are taken as they come, with no range checks.
void DecodeOfficerState(const uint8_t* in, OfficerState& r) {
    RecordReader d(in);
    r.prev = d.Word();
    r.next = d.Word();
    r.fame = d.Word();
    r.experience = d.Word();
    r.soldiers = d.Word();
    r.status = d.Word();
    r.war = d.Byte();
    r.intelligence = d.Byte();
    r.politics = d.Byte();
    r.charm = d.Byte();
    r.training = d.Byte();
    r.morale = d.Byte();
    r.rank = d.Byte();
    r.loyalty = d.Byte();
    r.city = d.Byte();
    r.ruler = d.Byte();
    r.posts = d.Byte();
    r.itemMarks = d.Long();
    r.tactics = d.Long();
}

// The two name fields are written at their full fixed size, terminator and padding included, so
// the record is 38 bytes whatever the length of the name.
void EncodeOfficerProfile(const OfficerProfile& r, uint8_t* out) {
    RecordWriter w(out);
    w.Bytes(r.name, sizeof r.name);
    w.Bytes(r.reading, sizeof r.reading);
    w.Byte(r.compatibility);
    w.Byte(r.birth);
    w.Byte(r.kin);
    w.Byte(r.growth);
    w.Bytes(r.plannedTactics, sizeof r.plannedTactics);
    w.Word(r.person);
    w.Word(r.parent);
    w.Word(r.traits);
    w.Word(r.formations);
}

void DecodeOfficerProfile(const uint8_t* in, OfficerProfile& r) {
    RecordReader d(in);
    d.Bytes(r.name, sizeof r.name);
    d.Bytes(r.reading, sizeof r.reading);
    r.compatibility = d.Byte();
    r.birth = d.Byte();
    r.kin = d.Byte();
    r.growth = d.Byte();
    // Planned tactics and growth are stored raw; their getters bring oversized values into range
    // when they are read.
    d.Bytes(r.plannedTactics, sizeof r.plannedTactics);
    r.person = d.Word();
    r.parent = d.Word();
    r.traits = d.Word();
    r.formations = d.Word();
}

// Five bytes, the nine battle counts and two words give 18 bytes. The counts go out in the order
// of RecordKind, so reordering that enum would change the meaning of stored records.
void EncodeOfficerCareer(const OfficerCareer& r, uint8_t* out) {
    RecordWriter w(out);
    w.Byte(r.boundRuler);
    w.Byte(r.shunnedRuler);
    w.Byte(r.vigour);
    w.Byte(r.unit);
    w.Byte(r.formation);
    w.Bytes(r.record, sizeof r.record);
    w.Word(r.flags);
    w.Word(r.firstItem);
}

void DecodeOfficerCareer(const uint8_t* in, OfficerCareer& r) {
    RecordReader d(in);
    r.boundRuler = d.Byte();
    r.shunnedRuler = d.Byte();
    r.vigour = d.Byte();
    r.unit = d.Byte();
    r.formation = d.Byte();
    d.Bytes(r.record, sizeof r.record);
    r.flags = d.Word();
    r.firstItem = d.Word();
}

// Clamping keeps each lookup inside the tables, but it does not reject a bad number: 0, 401 and
// 0xFFFF all give element 399. A write through such a number therefore changes officer 400, so
// callers must test the number first where that matters.
int OfficerIndex(int officer) {
    if (officer < 1 || officer > kOfficerCount) officer = kOfficerCount;
    return officer - 1;
}

bool IsNoOfficer(int officer) { return officer == kNoOfficer; }
bool IsOfficerInTable(int officer) { return officer >= 1 && officer <= kOfficerCount; }

OfficerState& GetOfficerStateRecord(int officer) { return OfficerStateTable[OfficerIndex(officer)]; }
OfficerProfile& GetOfficerProfileRecord(int officer) { return OfficerProfileTable[OfficerIndex(officer)]; }
OfficerCareer& GetOfficerCareerRecord(int officer) { return OfficerCareerTable[OfficerIndex(officer)]; }

namespace {

// These shorthands return references into the tables, so assigning through them changes the record
// itself.
OfficerState& S(int officer) { return GetOfficerStateRecord(officer); }
OfficerProfile& P(int officer) { return GetOfficerProfileRecord(officer); }
OfficerCareer& C(int officer) { return GetOfficerCareerRecord(officer); }

// min(value + n, cap), never below 0.
int Added(int value, int n, int cap) {
    int sum = SumCapped(value, n, cap);
    // A negative n can take the sum below 0, and the callers' casts to unsigned fields would turn
    // that into a large value: -5 stored in a word becomes 65531.
    return sum < 0 ? 0 : sum;
}

// Comparing before subtracting stops the result at 0. n is meant to be non-negative; a negative
// one would raise the value without the cap that Added applies.
int Subtracted(int value, int n) { return n >= value ? 0 : value - n; }

int WordBits(uint16_t word, int mask) { return GetWordField(word, static_cast<uint16_t>(mask)); }

// Changes a copy and returns it for the caller to store, so no pointer to a word inside the packed
// record is needed. With a record size of 31 bytes, the words of every second state record lie at
// odd addresses.
uint16_t WithWordBits(uint16_t word, int value, int mask) {
    SetWordField(&word, static_cast<uint32_t>(value), static_cast<uint16_t>(mask));
    return word;
}

// Without this test 0xFFFF would be clamped to record 400 and give that officer's city or ruler.
// Just 0xFFFF is caught; 0 and 401 still read record 400.
int ByteOrNone(int officer, uint8_t (*field)(int)) { return IsNoOfficer(officer) ? 255 : field(officer); }

}  // namespace

// Numbers.
int GetOfficerFame(int o) { return S(o).fame; }
// The plain setters narrow the value without clamping: 70000 would be stored as 4464. The limits,
// such as 10000 for fame, are applied in the Add functions alone.
void SetOfficerFame(int o, int v) { S(o).fame = static_cast<uint16_t>(v); }
int AddOfficerFame(int o, int n) { return S(o).fame = static_cast<uint16_t>(Added(S(o).fame, n, 10000)); }
int GetOfficerExperience(int o) { return S(o).experience; }
void SetOfficerExperience(int o, int v) { S(o).experience = static_cast<uint16_t>(v); }
int AddOfficerExperience(int o, int n) {
    // The cap fits a 16-bit word. No tactic is learned here; UpdateLearnedTactics does that
    // separately.
    return S(o).experience = static_cast<uint16_t>(Added(S(o).experience, n, 60000));
}

int GetOfficerSoldiers(int o) { return S(o).soldiers; }
// The add, subtract and merge functions all store through here, which keeps the rule that an
// officer without soldiers has no training or morale. When filling a record, set the soldiers
// before those two values, or a count of 0 will wipe them.
void SetOfficerSoldiers(int o, int v) {
    S(o).soldiers = static_cast<uint16_t>(v);
    if (S(o).soldiers == 0) {
        S(o).training = 0;
        S(o).morale = 0;
    }
}
int AddOfficerSoldiers(int o, int n) {
    SetOfficerSoldiers(o, Added(S(o).soldiers, n, 20000));
    return S(o).soldiers;
}
// Taking more than he has leaves 0 rather than wrapping round. The return value is the number that
// remains, not the number taken.
int SubOfficerSoldiers(int o, int n) {
    SetOfficerSoldiers(o, Subtracted(S(o).soldiers, n));
    return S(o).soldiers;
}

// The training and morale become the means weighted by the unclipped numbers
// of soldiers; with no soldiers on either side both are 0.
int MergeOfficerSoldiers(int o, int n, int training, int morale) {
    // A negative number of newcomers counts as none, so it can neither reduce his soldiers nor
    // distort the weights.
    if (n < 0) n = 0;
    OfficerState& s = S(o);
    int had = s.soldiers;
    // Both means must be taken before the new count is stored, while the old count and values are
    // intact. For example, 18000 men at training 50 joined by 6000 at 90 give (900000 + 540000) /
    // 24000 = 60, although the count is then capped at 20000.
    int newTraining = WeightedMean(s.training, had, training, n);
    int newMorale = WeightedMean(s.morale, had, morale, n);
    SetOfficerSoldiers(o, Added(had, n, 20000));
    // With no soldiers SetOfficerSoldiers has already cleared both values, and they must stay 0.
    if (s.soldiers != 0) {
        s.training = static_cast<uint8_t>(newTraining);
        s.morale = static_cast<uint8_t>(newMorale);
    }
    return s.soldiers;
}

// The Base getters read the stored ability, and the setters and adders below change that same
// stored value. GetOfficerWar and its fellows give the value in use, so adding a difference worked
// out from those would mix the two.
int GetOfficerBaseWar(int o) { return S(o).war; }
void SetOfficerWar(int o, int v) { S(o).war = static_cast<uint8_t>(v); }
int AddOfficerWar(int o, int n) { return S(o).war = static_cast<uint8_t>(Added(S(o).war, n, 100)); }
int GetOfficerBaseIntelligence(int o) { return S(o).intelligence; }
void SetOfficerIntelligence(int o, int v) { S(o).intelligence = static_cast<uint8_t>(v); }
int AddOfficerIntelligence(int o, int n) {
    return S(o).intelligence = static_cast<uint8_t>(Added(S(o).intelligence, n, 100));
}
int GetOfficerBasePolitics(int o) { return S(o).politics; }
void SetOfficerPolitics(int o, int v) { S(o).politics = static_cast<uint8_t>(v); }
int AddOfficerPolitics(int o, int n) { return S(o).politics = static_cast<uint8_t>(Added(S(o).politics, n, 100)); }
int GetOfficerBaseCharm(int o) { return S(o).charm; }
void SetOfficerCharm(int o, int v) { S(o).charm = static_cast<uint8_t>(v); }
int AddOfficerCharm(int o, int n) { return S(o).charm = static_cast<uint8_t>(Added(S(o).charm, n, 100)); }

int GetOfficerTraining(int o) { return S(o).training; }
void SetOfficerTraining(int o, int v) { S(o).training = static_cast<uint8_t>(v); }
// The soldier count is not looked at here, so training or morale raised for an officer without
// soldiers stays until the next SetOfficerSoldiers with 0.
int AddOfficerTraining(int o, int n) { return S(o).training = static_cast<uint8_t>(Added(S(o).training, n, 100)); }
int SubOfficerTraining(int o, int n) { return S(o).training = static_cast<uint8_t>(Subtracted(S(o).training, n)); }
int GetOfficerMorale(int o) { return S(o).morale; }
void SetOfficerMorale(int o, int v) { S(o).morale = static_cast<uint8_t>(v); }
int AddOfficerMorale(int o, int n) { return S(o).morale = static_cast<uint8_t>(Added(S(o).morale, n, 100)); }
int SubOfficerMorale(int o, int n) { return S(o).morale = static_cast<uint8_t>(Subtracted(S(o).morale, n)); }
int GetOfficerLoyalty(int o) { return S(o).loyalty; }
void SetOfficerLoyalty(int o, int v) { S(o).loyalty = static_cast<uint8_t>(v); }
int AddOfficerLoyalty(int o, int n) { return S(o).loyalty = static_cast<uint8_t>(Added(S(o).loyalty, n, 100)); }
int SubOfficerLoyalty(int o, int n) { return S(o).loyalty = static_cast<uint8_t>(Subtracted(S(o).loyalty, n)); }

// Returned raw, so a caller must test for 255, no title, before using it as an index into the rank
// titles.
int GetOfficerRank(int o) { return S(o).rank; }
void SetOfficerRank(int o, int v) { S(o).rank = static_cast<uint8_t>(v); }
int GetOfficerCity(int o) { return ByteOrNone(o, [](int x) { return S(x).city; }); }
void SetOfficerCity(int o, int v) { S(o).city = static_cast<uint8_t>(v); }
int GetOfficerRuler(int o) { return ByteOrNone(o, [](int x) { return S(x).ruler; }); }
void SetOfficerRuler(int o, int v) { S(o).ruler = static_cast<uint8_t>(v); }
// Vigour lies in the career record, not with the other changing values, and is also set to 0 by
// SetOfficerInjury.
int GetOfficerVigour(int o) { return C(o).vigour; }
void SetOfficerVigour(int o, int v) { C(o).vigour = static_cast<uint8_t>(v); }
int AddOfficerVigour(int o, int n) { return C(o).vigour = static_cast<uint8_t>(Added(C(o).vigour, n, 100)); }
int SubOfficerVigour(int o, int n) { return C(o).vigour = static_cast<uint8_t>(Subtracted(C(o).vigour, n)); }

// The battle record.
namespace {
// The enumerators are the positions in OfficerCareer::record and must match its nine bytes in
// order. New kinds would need a larger array and so a new record size.
enum RecordKind { Sorties, Wins, Losses, Captures, TimesCaptured, CastlesTaken, DuelWins, DuelLosses, DuelDraws };
int GetRecord(int o, RecordKind k) { return C(o).record[k]; }
void SetRecord(int o, RecordKind k, int v) { C(o).record[k] = static_cast<uint8_t>(v); }
// The cap is the largest value a byte holds, so a full count stays at 255 instead of starting
// again from 0.
int AddRecord(int o, RecordKind k, int n) { return C(o).record[k] = static_cast<uint8_t>(Added(C(o).record[k], n, 255)); }
}  // namespace

int GetOfficerSorties(int o) { return GetRecord(o, Sorties); }
void SetOfficerSorties(int o, int v) { SetRecord(o, Sorties, v); }
int AddOfficerSorties(int o, int n) { return AddRecord(o, Sorties, n); }
int GetOfficerWins(int o) { return GetRecord(o, Wins); }
void SetOfficerWins(int o, int v) { SetRecord(o, Wins, v); }
int AddOfficerWins(int o, int n) { return AddRecord(o, Wins, n); }
int GetOfficerLosses(int o) { return GetRecord(o, Losses); }
void SetOfficerLosses(int o, int v) { SetRecord(o, Losses, v); }
int AddOfficerLosses(int o, int n) { return AddRecord(o, Losses, n); }
int GetOfficerCaptures(int o) { return GetRecord(o, Captures); }
void SetOfficerCaptures(int o, int v) { SetRecord(o, Captures, v); }
int AddOfficerCaptures(int o, int n) { return AddRecord(o, Captures, n); }
int GetOfficerTimesCaptured(int o) { return GetRecord(o, TimesCaptured); }
void SetOfficerTimesCaptured(int o, int v) { SetRecord(o, TimesCaptured, v); }
int AddOfficerTimesCaptured(int o, int n) { return AddRecord(o, TimesCaptured, n); }
int GetOfficerCastlesTaken(int o) { return GetRecord(o, CastlesTaken); }
void SetOfficerCastlesTaken(int o, int v) { SetRecord(o, CastlesTaken, v); }
int AddOfficerCastlesTaken(int o, int n) { return AddRecord(o, CastlesTaken, n); }
int GetOfficerDuelWins(int o) { return GetRecord(o, DuelWins); }
void SetOfficerDuelWins(int o, int v) { SetRecord(o, DuelWins, v); }
int AddOfficerDuelWins(int o, int n) { return AddRecord(o, DuelWins, n); }
int GetOfficerDuelLosses(int o) { return GetRecord(o, DuelLosses); }
void SetOfficerDuelLosses(int o, int v) { SetRecord(o, DuelLosses, v); }
int AddOfficerDuelLosses(int o, int n) { return AddRecord(o, DuelLosses, n); }
int GetOfficerDuelDraws(int o) { return GetRecord(o, DuelDraws); }
void SetOfficerDuelDraws(int o, int v) { SetRecord(o, DuelDraws, v); }
int AddOfficerDuelDraws(int o, int n) { return AddRecord(o, DuelDraws, n); }

// One bound ruler serves both the devoted and the pledged flag, so changing it redirects whichever
// of them is set.
int GetOfficerBoundRuler(int o) { return ByteOrNone(o, [](int x) { return C(x).boundRuler; }); }
void SetOfficerBoundRuler(int o, int v) { C(o).boundRuler = static_cast<uint8_t>(v); }
int GetOfficerShunnedRuler(int o) { return ByteOrNone(o, [](int x) { return C(x).shunnedRuler; }); }
void SetOfficerShunnedRuler(int o, int v) { C(o).shunnedRuler = static_cast<uint8_t>(v); }
int GetOfficerUnit(int o) { return ByteOrNone(o, [](int x) { return C(x).unit; }); }
void SetOfficerUnit(int o, int v) { C(o).unit = static_cast<uint8_t>(v); }

// A stored formation beyond the table (13..254) reads the last formation,
// as the formation table itself does.
int GetOfficerFormation(int o) {
    OfficerCareer& c = C(o);
    // This getter can write: 255 means not yet chosen, and the choice made here is kept. Once 0
    // has been stored for an officer who knows none of formations 1..12, a formation learned later
    // is not picked up unless the field is set again.
    if (c.formation == 255) {
        int chosen = 0;
        for (int f = 1; f <= 12; ++f) {
            // The search runs upwards, so the lowest known number wins: with bits 3 and 5 set he
            // gets formation 3. Bit 0 is not looked at.
            if (P(o).formations & (1u << f)) {
                chosen = f;
                break;
            }
        }
        c.formation = static_cast<uint8_t>(chosen);
    }
    return c.formation > 12 ? 12 : c.formation;
}
void SetOfficerFormation(int o, int v) { C(o).formation = static_cast<uint8_t>(v); }
int GetOfficerFirstItem(int o) { return C(o).firstItem; }
void SetOfficerFirstItem(int o, int v) { C(o).firstItem = static_cast<uint16_t>(v); }

// Profile.
int GetOfficerCompatibility(int o) { return P(o).compatibility; }
void SetOfficerCompatibility(int o, int v) { P(o).compatibility = static_cast<uint8_t>(v); }
int GetOfficerBirthYear(int o) { return P(o).birth; }
void SetOfficerBirthYear(int o, int v) { P(o).birth = static_cast<uint8_t>(v); }
int GetOfficerKinGroup(int o) { return P(o).kin; }
void SetOfficerKinGroup(int o, int v) { P(o).kin = static_cast<uint8_t>(v); }
// The ceiling of 15 matches the last row of TacticStepThresholds, so a larger stored byte uses
// that row.
int GetOfficerGrowthType(int o) { return P(o).growth > 15 ? 15 : P(o).growth; }
void SetOfficerGrowthType(int o, int v) { P(o).growth = static_cast<uint8_t>(v); }

namespace {
// Holds the step to the six planned tactics, so -1 reaches the first and 9 the last instead of
// going outside the array.
int StepIndex(int step) { return step < 0 ? 0 : step > 5 ? 5 : step; }
}  // namespace

int GetOfficerPlannedTactic(int o, int step) {
    int skill = P(o).plannedTactics[StepIndex(step)];
    // Tactics live in a 32-bit word. Without this ceiling GetTacticBit would wrap a stored 32
    // round to tactic 0.
    return skill > 31 ? 31 : skill;
}
void SetOfficerPlannedTactic(int o, int step, int skill) {
    P(o).plannedTactics[StepIndex(step)] = static_cast<uint8_t>(skill);
}

int GetOfficerPerson(int o) {
    static const uint16_t kSpecialPersons[10] = {500, 501, 502, 503, 504, 505, 506, 507, 0, 0};
    // This must come before the record lookup, which would send these numbers to record 400. 401
    // gives person 500 and 408 gives 507, while 409 and 410 give 0.
    if (o >= kFirstSpecialFigure && o <= 410) return kSpecialPersons[o - kFirstSpecialFigure];
    // No officer is nobody; 0 and the numbers past the special figures
    // address record 400, as every record accessor does.
    if (IsNoOfficer(o) || (o > 410 && o <= kLastSpecialFigure)) return 0;
    return P(o).person;
}
int GetOfficerParent(int o) { return P(o).parent; }
void SetOfficerParent(int o, int v) { P(o).parent = static_cast<uint16_t>(v); }
int GetOfficerFormations(int o) { return P(o).formations; }
void SetOfficerFormations(int o, int v) { P(o).formations = static_cast<uint16_t>(v); }

// Status word.
bool TestOfficerStatusWord(int o, int mask) { return (S(o).status & mask) != 0; }
// Acts on the whole status word, which also packs the kind, lifespan, tactic steps and allegiance.
// The mask should hold single flags; setting bits of a number field would mix them into its
// present value.
void SetOfficerStatusWordBits(int o, int mask) { S(o).status = static_cast<uint16_t>(S(o).status | mask); }
void ClearOfficerStatusWordBits(int o, int mask) { S(o).status = static_cast<uint16_t>(S(o).status & ~mask); }
int GetOfficerStatus(int o) { return WordBits(S(o).status, StatusKindMask); }
// Replaces just the three kind bits. The governor, rebellious and acted flags survive a change of
// status and must be cleared on their own where they no longer apply.
void SetOfficerStatus(int o, int v) { S(o).status = WithWordBits(S(o).status, v, StatusKindMask); }
int GetOfficerLifespan(int o) { return WordBits(S(o).status, StatusLifespanMask); }
void SetOfficerLifespan(int o, int v) { S(o).status = WithWordBits(S(o).status, v, StatusLifespanMask); }
bool IsOfficerGovernor(int o) { return TestOfficerStatusWord(o, StatusGovernor); }
void SetOfficerGovernor(int o) { SetOfficerStatusWordBits(o, StatusGovernor); }
void ClearOfficerGovernor(int o) { ClearOfficerStatusWordBits(o, StatusGovernor); }
bool IsOfficerRebellious(int o) { return TestOfficerStatusWord(o, StatusRebellious); }
void SetOfficerRebellious(int o) { SetOfficerStatusWordBits(o, StatusRebellious); }
void ClearOfficerRebellious(int o) { ClearOfficerStatusWordBits(o, StatusRebellious); }
bool HasOfficerActed(int o) { return TestOfficerStatusWord(o, StatusActed); }
void SetOfficerActed(int o) { SetOfficerStatusWordBits(o, StatusActed); }
void ClearOfficerActed(int o) { ClearOfficerStatusWordBits(o, StatusActed); }
int GetOfficerTacticSteps(int o) { return WordBits(S(o).status, StatusTacticStepsMask); }
void SetOfficerTacticSteps(int o, int v) { S(o).status = WithWordBits(S(o).status, v, StatusTacticStepsMask); }
int IncOfficerTacticSteps(int o) {
    int steps = GetOfficerTacticSteps(o);
    // The three-bit field could hold 7, but counting stops at 6, the number of planned tactics,
    // which UpdateLearnedTactics takes as finished.
    if (steps < 6) SetOfficerTacticSteps(o, ++steps);
    return steps;
}
int GetOfficerAllegiance(int o) { return WordBits(S(o).status, StatusAllegianceMask); }
void SetOfficerAllegiance(int o, int v) { S(o).status = WithWordBits(S(o).status, v, StatusAllegianceMask); }
bool IsOfficerFlag40(int o) { return TestOfficerStatusWord(o, StatusFlag40); }
bool IsOfficerStrategist(int o) { return GetOfficerStatus(o) == OfficerStrategist; }
bool IsOfficerInTraining(int o) { return GetOfficerStatus(o) == OfficerInTraining; }
bool IsOfficerFree(int o) { return GetOfficerStatus(o) == OfficerFree; }
bool IsOfficerWaiting(int o) { return GetOfficerStatus(o) == OfficerWaiting; }
bool IsOfficerDead(int o) { return GetOfficerStatus(o) == OfficerDead; }

// Post byte.
bool TestOfficerPostFlags(int o, int mask) { return (S(o).posts & mask) != 0; }
void SetOfficerPostFlags(int o, int mask) { S(o).posts = static_cast<uint8_t>(S(o).posts | mask); }
void ClearOfficerPostFlags(int o, int mask) { S(o).posts = static_cast<uint8_t>(S(o).posts & ~mask); }
void AssignOfficerPosts(int o, int bits) {
    // Swaps all six posts at once and keeps the morality bits that share the byte: 0xC3 with bits
    // 0x04 becomes 0xC4. Morality bits passed in bits are dropped.
    S(o).posts = static_cast<uint8_t>((S(o).posts & MoralityMask) | (bits & PostMask));
}
int GetOfficerMorality(int o) { return GetByteField(S(o).posts, MoralityMask); }
void SetOfficerMorality(int o, int v) { SetByteField(&S(o).posts, static_cast<uint32_t>(v), MoralityMask); }
// Gives a bit number, not an OfficerPost mask. The ruler is 6 whatever his bits say; otherwise the
// lowest set bit wins, so 0x0A gives 1. With no post set the answer is 5, the same as for the
// special post.
int GetOfficerPost(int o) {
    if (GetOfficerStatus(o) == OfficerRuler) return 6;
    for (int post = 0; post < 6; ++post) {
        if (S(o).posts & (1 << post)) return post;
    }
    return 5;
}

// Item marks and tactics.
void SetOfficerItemMarks(int o, uint32_t bits) { S(o).itemMarks |= bits; }
void ClearOfficerItemMarks(int o, uint32_t bits) { S(o).itemMarks &= ~bits; }
uint32_t GetOfficerTactics(int o) { return S(o).tactics; }
// The cast and the remainder keep the shift within 0..31, since shifting a 32-bit value by 32 or
// more is undefined. Numbers outside wrap round: 33 means tactic 1 and -1 means tactic 31.
uint32_t GetTacticBit(int n) { return 1u << (static_cast<unsigned>(n) % 32); }
// Leaves the count of planned steps alone, so a tactic gained in another way does not use up a
// step. LearnPlannedTactic updates both.
void LearnOfficerTactic(int o, int n) { S(o).tactics |= GetTacticBit(n); }
bool HasOfficerTactic(int o, int n) { return (S(o).tactics & GetTacticBit(n)) != 0; }
void ForgetOfficerTactic(int o, int n) { S(o).tactics &= ~GetTacticBit(n); }
void LearnOfficerFormation(int o, int n) {
    // The known formations fill a 16-bit word, so other numbers are ignored here rather than
    // wrapped round as tactics are.
    if (n >= 0 && n < 16) P(o).formations = static_cast<uint16_t>(P(o).formations | 1u << n);
}
void ForgetOfficerFormation(int o, int n) {
    // The formation stored in the career record is not touched, so a forgotten one remains his
    // current formation until another is set.
    if (n >= 0 && n < 16) P(o).formations = static_cast<uint16_t>(P(o).formations & ~(1u << n));
}

// Career flags.
bool TestOfficerCareerFlags(int o, int mask) { return (C(o).flags & mask) != 0; }
void SetOfficerCareerFlags(int o, int mask) { C(o).flags = static_cast<uint16_t>(C(o).flags | mask); }
void ClearOfficerCareerFlags(int o, int mask) { C(o).flags = static_cast<uint16_t>(C(o).flags & ~mask); }
int GetOfficerInjury(int o) { return WordBits(C(o).flags, CareerInjuryMask); }
void SetOfficerInjury(int o, int level) {
    C(o).flags = WithWordBits(C(o).flags, level & 7, CareerInjuryMask);
    // An injury takes all his vigour at once. Setting level 0 leaves vigour as it is, so healing
    // does not give it back.
    if (level != 0) C(o).vigour = 0;
}
int EaseOfficerInjury(int o) {
    int level = GetOfficerInjury(o);
    // The level is lowered before it is stored, so the return value is the new one: 3 becomes 2,
    // and 0 stays 0. Vigour is not restored.
    if (level > 0) C(o).flags = WithWordBits(C(o).flags, --level, CareerInjuryMask);
    return level;
}
bool IsOfficerDevoted(int o) { return TestOfficerCareerFlags(o, CareerDevoted); }
void SetOfficerDevoted(int o) { SetOfficerCareerFlags(o, CareerDevoted); }
void ClearOfficerDevoted(int o) { ClearOfficerCareerFlags(o, CareerDevoted); }
bool IsOfficerDevotedTo(int o, int ruler) {
    // 255 is refused first because it stands for no ruler, and a bound ruler of 255 would
    // otherwise match it. The flag and the bound ruler are set by separate calls, and both are
    // needed for a match.
    return ruler != 255 && IsOfficerDevoted(o) && GetOfficerBoundRuler(o) == ruler;
}
int GetOfficerBondMonths(int o) { return WordBits(C(o).flags, CareerBondMonthsMask); }
void SetOfficerBondMonths(int o, int v) { C(o).flags = WithWordBits(C(o).flags, v, CareerBondMonthsMask); }
int IncOfficerBondMonths(int o) {
    int months = GetOfficerBondMonths(o);
    // Counting stops at 6, inside the three-bit field, so the months cannot spill into the flags
    // next to them.
    if (months < 6) SetOfficerBondMonths(o, ++months);
    return months;
}
bool IsOfficerPledged(int o) { return TestOfficerCareerFlags(o, CareerPledged); }
void SetOfficerPledged(int o) { SetOfficerCareerFlags(o, CareerPledged); }
void ClearOfficerPledged(int o) { ClearOfficerCareerFlags(o, CareerPledged); }
bool IsOfficerPledgedTo(int o, int ruler) {
    // Same test as for devotion and against the same bound ruler, so an officer with both flags is
    // pledged and devoted to one ruler.
    return ruler != 255 && IsOfficerPledged(o) && GetOfficerBoundRuler(o) == ruler;
}
int GetOfficerTrainingMonths(int o) { return WordBits(C(o).flags, CareerTrainingMonthsMask); }
void SetOfficerTrainingMonths(int o, int v) { C(o).flags = WithWordBits(C(o).flags, v, CareerTrainingMonthsMask); }
int DecOfficerTrainingMonths(int o) {
    int months = GetOfficerTrainingMonths(o);
    // Stops at 0; the result is the number of months left after this one.
    if (months > 0) SetOfficerTrainingMonths(o, --months);
    return months;
}

// Chain links.
void ClearOfficerPrev(int o) { S(o).prev = 0; }
// The link is returned as stored, so anyone walking a list must check it with IsOfficerInTable
// before following it. Otherwise a bad link would be read as record 400.
int GetOfficerNext(int o) { return S(o).next; }
int GetOfficerPrev(int o) { return S(o).prev; }
// Ends the list at this officer but leaves his own prev, and the prev of the officer who followed
// him, unchanged.
void EndOfficerChain(int o) { S(o).next = kNoOfficer; }
// Joins both directions in one call, so LinkOfficers(a, c) takes b out of a list a, b, c, though b
// keeps his old links. a must be a real officer, as 0 or 0xFFFF would write into record 400.
void LinkOfficers(int a, int b) {
    S(a).next = static_cast<uint16_t>(b);
    // b may be 0xFFFF, which makes a the last in the list. Without the test the back link would
    // overwrite prev in record 400.
    if (!IsNoOfficer(b)) S(b).prev = static_cast<uint16_t>(a);
}

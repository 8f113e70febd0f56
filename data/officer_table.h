// The officer tables: every person of the game in three parallel tables of
// 400 records (what changes in play, what the scenario gives, the battle
// career), and the free accessors through which everything else reads and
// changes them.
//
// Declared here:
//   OfficerState, OfficerProfile, OfficerCareer (the records and their coding),
//   OfficerStatus, OfficerPost, OfficerAttribute, the status, post and
//   career bits, SpecialFigureNames, and the accessor families.
//
// Index rule: officers 1..400 address the tables; 0 and every number above
// 400 address record 400. 0xFFFF is no officer; the getters of city, ruler,
// bound ruler, shunned ruler and battle unit give 255 for it.
#pragma once

#include <cstdint>

#include "baselib/file.h"

constexpr int kOfficerCount = 400;
constexpr int kNoOfficer = 0xFFFF;
constexpr int kFirstSpecialFigure = 401;
constexpr int kLastSpecialFigure = 414;

#pragma pack(push, 1)
struct OfficerState {
    uint16_t prev;        // previous officer in his list, 0 at the head
    uint16_t next;        // next officer in his list, 0xFFFF at the end
    uint16_t fame;
    uint16_t experience;
    uint16_t soldiers;
    uint16_t status;      // OfficerStatusBits
    uint8_t war;          // the abilities as stored, without items or injury
    uint8_t intelligence;
    uint8_t politics;
    uint8_t charm;
    uint8_t training;
    uint8_t morale;
    uint8_t rank;         // rank title 0..54, 255 none
    uint8_t loyalty;
    uint8_t city;
    uint8_t ruler;
    uint8_t posts;        // bits 0-5 posts, bits 6-7 morality
    uint32_t itemMarks;
    uint32_t tactics;     // learned tactics, bit n = Skill n
};

struct OfficerProfile {
    uint8_t name[9];      // Shift-JIS, NUL-terminated
    uint8_t reading[11];  // half-width kana, NUL-terminated
    uint8_t compatibility;
    uint8_t birth;        // birth year minus 100
    uint8_t kin;
    uint8_t growth;
    uint8_t plannedTactics[6];
    uint16_t person;
    uint16_t parent;
    uint16_t traits;
    uint16_t formations;  // known formations, bit n = formation n
};

struct OfficerCareer {
    uint8_t boundRuler;
    uint8_t shunnedRuler;
    uint8_t vigour;
    uint8_t unit;
    uint8_t formation;
    uint8_t record[9];    // sorties, wins, losses, captures, times captured, castles taken, duel wins, duel losses, duel draws
    uint16_t flags;       // OfficerCareerBits
    uint16_t firstItem;
};
#pragma pack(pop)

constexpr int kOfficerStateSize = 31;
constexpr int kOfficerProfileSize = 38;
constexpr int kOfficerCareerSize = 18;
static_assert(sizeof(OfficerState) == kOfficerStateSize);
static_assert(sizeof(OfficerProfile) == kOfficerProfileSize);
static_assert(sizeof(OfficerCareer) == kOfficerCareerSize);

void EncodeOfficerState(const OfficerState& record, uint8_t* out);
void DecodeOfficerState(const uint8_t* in, OfficerState& record);
void EncodeOfficerProfile(const OfficerProfile& record, uint8_t* out);
void DecodeOfficerProfile(const uint8_t* in, OfficerProfile& record);
void EncodeOfficerCareer(const OfficerCareer& record, uint8_t* out);
void DecodeOfficerCareer(const uint8_t* in, OfficerCareer& record);

enum OfficerStatus : int {
    OfficerRuler = 0,
    OfficerStrategist = 1,
    OfficerGeneral = 2,
    OfficerInTraining = 3,
    OfficerFree = 4,
    OfficerUndiscovered = 5,
    OfficerWaiting = 6,
    OfficerDead = 7,
};

enum OfficerStatusBits : int {
    StatusKindMask = 0x0007,
    StatusLifespanMask = 0x0038,
    StatusFlag40 = 0x0040,
    StatusGovernor = 0x0080,
    StatusRebellious = 0x0100,
    StatusReserved200 = 0x0200,
    StatusActed = 0x0400,
    StatusTacticStepsMask = 0x3800,
    StatusAllegianceMask = 0xC000,
};

enum OfficerPost : int {
    PostMilitary = 0x01,
    PostPersonnel = 0x02,
    PostDomestic = 0x04,
    PostStratagem = 0x08,
    PostDiplomacy = 0x10,
    PostSpecial = 0x20,
    PostMask = 0x3F,
    MoralityMask = 0xC0,
};

enum OfficerCareerBits : int {
    CareerInjuryMask = 0x0007,
    CareerDevoted = 0x0008,
    CareerBondMonthsMask = 0x0070,
    CareerSentToWar = 0x0080,
    CareerPledged = 0x0100,
    CareerSelected = 0x0400,
    CareerTrainingMonthsMask = 0x7800,
    CareerTired = 0x8000,
};

enum OfficerTraitBits : int {
    TraitDutyMask = 0x000F,
    TraitAmbitionMask = 0x00F0,
    TraitCalmMask = 0x0700,
    TraitBraveryMask = 0x3800,
    TraitFemale = 0x4000,
};

// The codes of GetOfficerAttribute: the officer-table columns, the sort
// keys and the attribute numbers of the message scripts.
enum OfficerAttribute : int {
    AttrStatus = 0, AttrVigour, AttrLoyalty, AttrWar, AttrIntelligence, AttrPolitics,
    AttrCharm, AttrSoldiers, AttrTraining, AttrMorale, AttrFame, AttrExperience,
    AttrDuty, AttrAmbition, AttrCalm, AttrBravery, AttrAge, AttrPerson, AttrParent,
    AttrSorties, AttrWins, AttrLosses, AttrCaptures, AttrTimesCaptured,
    AttrCastlesTaken, AttrDuelWins, AttrDuelLosses, AttrDuelDraws, AttrGovernor,
    AttrFemale, AttrMale, AttrEmperor, AttrFlag40, AttrCity, AttrRuler,
};

// The names of the speakers 401..414, who have a name but no records.
extern const char* const SpecialFigureNames[14];

// The tables themselves; element n - 1 is officer n.
extern OfficerState OfficerStateTable[kOfficerCount];
extern OfficerProfile OfficerProfileTable[kOfficerCount];
extern OfficerCareer OfficerCareerTable[kOfficerCount];

int OfficerIndex(int officer);  // the table element of an officer number
bool IsNoOfficer(int officer);
// 1..400: a number that names a record of its own. A list link outside
// the table (other than the end mark) ends the walk of a damaged list.
bool IsOfficerInTable(int officer);
OfficerState& GetOfficerStateRecord(int officer);
OfficerProfile& GetOfficerProfileRecord(int officer);
OfficerCareer& GetOfficerCareerRecord(int officer);

// Numbers.
int GetOfficerFame(int officer);
void SetOfficerFame(int officer, int value);
int AddOfficerFame(int officer, int n);
int GetOfficerExperience(int officer);
void SetOfficerExperience(int officer, int value);
int AddOfficerExperience(int officer, int n);
int GetOfficerSoldiers(int officer);
void SetOfficerSoldiers(int officer, int value);
int AddOfficerSoldiers(int officer, int n);
int SubOfficerSoldiers(int officer, int n);
int MergeOfficerSoldiers(int officer, int n, int training, int morale);
int GetOfficerBaseWar(int officer);
void SetOfficerWar(int officer, int value);
int AddOfficerWar(int officer, int n);
int GetOfficerBaseIntelligence(int officer);
void SetOfficerIntelligence(int officer, int value);
int AddOfficerIntelligence(int officer, int n);
int GetOfficerBasePolitics(int officer);
void SetOfficerPolitics(int officer, int value);
int AddOfficerPolitics(int officer, int n);
int GetOfficerBaseCharm(int officer);
void SetOfficerCharm(int officer, int value);
int AddOfficerCharm(int officer, int n);
int GetOfficerTraining(int officer);
void SetOfficerTraining(int officer, int value);
int AddOfficerTraining(int officer, int n);
int SubOfficerTraining(int officer, int n);
int GetOfficerMorale(int officer);
void SetOfficerMorale(int officer, int value);
int AddOfficerMorale(int officer, int n);
int SubOfficerMorale(int officer, int n);
int GetOfficerLoyalty(int officer);
void SetOfficerLoyalty(int officer, int value);
int AddOfficerLoyalty(int officer, int n);
int SubOfficerLoyalty(int officer, int n);
int GetOfficerRank(int officer);
void SetOfficerRank(int officer, int value);
int GetOfficerCity(int officer);
void SetOfficerCity(int officer, int value);
int GetOfficerRuler(int officer);
void SetOfficerRuler(int officer, int value);
int GetOfficerVigour(int officer);
void SetOfficerVigour(int officer, int value);
int AddOfficerVigour(int officer, int n);
int SubOfficerVigour(int officer, int n);

// The battle record, each count capped at 255.
int GetOfficerSorties(int officer);
void SetOfficerSorties(int officer, int value);
int AddOfficerSorties(int officer, int n);
int GetOfficerWins(int officer);
void SetOfficerWins(int officer, int value);
int AddOfficerWins(int officer, int n);
int GetOfficerLosses(int officer);
void SetOfficerLosses(int officer, int value);
int AddOfficerLosses(int officer, int n);
int GetOfficerCaptures(int officer);
void SetOfficerCaptures(int officer, int value);
int AddOfficerCaptures(int officer, int n);
int GetOfficerTimesCaptured(int officer);
void SetOfficerTimesCaptured(int officer, int value);
int AddOfficerTimesCaptured(int officer, int n);
int GetOfficerCastlesTaken(int officer);
void SetOfficerCastlesTaken(int officer, int value);
int AddOfficerCastlesTaken(int officer, int n);
int GetOfficerDuelWins(int officer);
void SetOfficerDuelWins(int officer, int value);
int AddOfficerDuelWins(int officer, int n);
int GetOfficerDuelLosses(int officer);
void SetOfficerDuelLosses(int officer, int value);
int AddOfficerDuelLosses(int officer, int n);
int GetOfficerDuelDraws(int officer);
void SetOfficerDuelDraws(int officer, int value);
int AddOfficerDuelDraws(int officer, int n);

int GetOfficerBoundRuler(int officer);
void SetOfficerBoundRuler(int officer, int value);
int GetOfficerShunnedRuler(int officer);
void SetOfficerShunnedRuler(int officer, int value);
int GetOfficerUnit(int officer);
void SetOfficerUnit(int officer, int value);
// The stored formation; one not yet chosen (255) becomes the first of
// formations 1..12 that he knows, or 0, and is stored.
int GetOfficerFormation(int officer);
void SetOfficerFormation(int officer, int value);
int GetOfficerFirstItem(int officer);
void SetOfficerFirstItem(int officer, int value);

// Profile.
int GetOfficerCompatibility(int officer);
void SetOfficerCompatibility(int officer, int value);
int GetOfficerBirthYear(int officer);  // the stored byte: birth year minus 100
void SetOfficerBirthYear(int officer, int value);
int GetOfficerKinGroup(int officer);
void SetOfficerKinGroup(int officer, int value);
int GetOfficerGrowthType(int officer);  // 0..15; a larger stored byte reads 15
void SetOfficerGrowthType(int officer, int value);
int GetOfficerPlannedTactic(int officer, int step);  // step 0..5, a Skill 0..31
void SetOfficerPlannedTactic(int officer, int step, int skill);
int GetOfficerPerson(int officer);
int GetOfficerParent(int officer);
void SetOfficerParent(int officer, int value);
int GetOfficerFormations(int officer);
void SetOfficerFormations(int officer, int value);

// Status word.
bool TestOfficerStatusWord(int officer, int mask);
void SetOfficerStatusWordBits(int officer, int mask);
void ClearOfficerStatusWordBits(int officer, int mask);
int GetOfficerStatus(int officer);
void SetOfficerStatus(int officer, int status);
int GetOfficerLifespan(int officer);
void SetOfficerLifespan(int officer, int value);
bool IsOfficerGovernor(int officer);
void SetOfficerGovernor(int officer);
void ClearOfficerGovernor(int officer);
bool IsOfficerRebellious(int officer);
void SetOfficerRebellious(int officer);
void ClearOfficerRebellious(int officer);
bool HasOfficerActed(int officer);
void SetOfficerActed(int officer);
void ClearOfficerActed(int officer);
int GetOfficerTacticSteps(int officer);
void SetOfficerTacticSteps(int officer, int value);
int IncOfficerTacticSteps(int officer);
int GetOfficerAllegiance(int officer);
void SetOfficerAllegiance(int officer, int value);
bool IsOfficerFlag40(int officer);
bool IsOfficerStrategist(int officer);
bool IsOfficerInTraining(int officer);
bool IsOfficerFree(int officer);
bool IsOfficerWaiting(int officer);
bool IsOfficerDead(int officer);

// Post byte.
bool TestOfficerPostFlags(int officer, int mask);
void SetOfficerPostFlags(int officer, int mask);
void ClearOfficerPostFlags(int officer, int mask);
void AssignOfficerPosts(int officer, int bits);
int GetOfficerMorality(int officer);
void SetOfficerMorality(int officer, int value);
int GetOfficerPost(int officer);

// Item marks and tactics.
void SetOfficerItemMarks(int officer, uint32_t bits);
void ClearOfficerItemMarks(int officer, uint32_t bits);
uint32_t GetOfficerTactics(int officer);
uint32_t GetTacticBit(int n);
void LearnOfficerTactic(int officer, int n);
bool HasOfficerTactic(int officer, int n);
void ForgetOfficerTactic(int officer, int n);
void LearnOfficerFormation(int officer, int n);
void ForgetOfficerFormation(int officer, int n);

// Career flags.
bool TestOfficerCareerFlags(int officer, int mask);
void SetOfficerCareerFlags(int officer, int mask);
void ClearOfficerCareerFlags(int officer, int mask);
int GetOfficerInjury(int officer);
void SetOfficerInjury(int officer, int level);
int EaseOfficerInjury(int officer);
bool IsOfficerDevoted(int officer);
void SetOfficerDevoted(int officer);
void ClearOfficerDevoted(int officer);
bool IsOfficerDevotedTo(int officer, int ruler);
int GetOfficerBondMonths(int officer);
void SetOfficerBondMonths(int officer, int months);
int IncOfficerBondMonths(int officer);
bool IsOfficerPledged(int officer);
void SetOfficerPledged(int officer);
void ClearOfficerPledged(int officer);
bool IsOfficerPledgedTo(int officer, int ruler);
int GetOfficerTrainingMonths(int officer);
void SetOfficerTrainingMonths(int officer, int months);
int DecOfficerTrainingMonths(int officer);

// Chain links of the city lists.
void ClearOfficerPrev(int officer);
int GetOfficerNext(int officer);
int GetOfficerPrev(int officer);
void EndOfficerChain(int officer);
void LinkOfficers(int a, int b);

// Values in use.
int GetOfficerWarLessInjury(int officer);
int GetOfficerWar(int officer);
int GetOfficerIntelligence(int officer);
int GetOfficerPolitics(int officer);
int GetOfficerCharm(int officer);
int GetOfficerAge(int officer);  // negative while his birth year is ahead
int GetOfficerDuty(int officer);
void SetOfficerDuty(int officer, int value);
int GetOfficerAmbition(int officer);
void SetOfficerAmbition(int officer, int value);
int GetOfficerCalm(int officer);
void SetOfficerCalm(int officer, int value);
int GetOfficerBravery(int officer);
void SetOfficerBravery(int officer, int value);
bool IsOfficerFemale(int officer);
bool IsOfficerMale(int officer);
int GetOfficerLord(int officer);
bool IsOfficerRuler(int officer);
bool IsOfficerEmperor(int officer);
bool IsRulersAdviser(int officer);
bool IsOfficerOfPlayer(int officer);

// Relations.
int CompatibilityDistance(int a, int b);
bool AreOfficersKin(int a, int b);
bool AreOfficersSiblings(int a, int b);
bool AreParentAndChild(int a, int b);
int PickOlderOfficer(int a, int b);
void OrderPairByAge(int pair[2]);

// Names: Shift-JIS texts in rotating or static buffers.
const char* GetOfficerName(int officer);
const char* GetOfficerNameCentred(int officer);
const char* GetOfficerNameOrDashes(int officer);
const char* GetOfficerReading(int officer);

int GetOfficerAttribute(int officer, int code);

// Saved and scenario forms.
bool ReadOfficerRecords(FileObject& file, int first, int count, bool withCareer);
bool WriteOfficerRecords(FileObject& file, int first, int count, bool withCareer);
void UnpackOfficerRecords(const uint8_t* memory, int first, int count);
void CopyOfficerIn(const uint8_t* stateBytes, const uint8_t* profileBytes, int officer);
void CopyOfficerOut(int officer, uint8_t* stateBuffer, uint8_t* profileBuffer);
void ResetOfficerCareer(int officer);
void RebuildOfficerItems(int officer);

/*
 * Works out facts about an officer on demand from the officer table, keeping nothing but constant
 * tables here. Standing feeds both the name lookup and the sort key. The promotion test goes from
 * eligibility through the title search to a comparison of soldier limits. Two functions change
 * records: returning soldiers to a city, and learning tactics, where the step count in the status
 * word records how far the plan has been carried out. Tactic learning has to be run after
 * experience changes, since adding experience does not start it.
 */
#include "data/officer_standing.h"

#include <algorithm>

#include "data/city_table.h"
#include "data/officer_table.h"
#include "data/rank_title.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"

// Indexed by OfficerStanding, so the entries must keep the order of that enum, including the entry
// for 8.
const char* const OfficerStandingNames[11] = {
    "\x8C\x4E\x8E\xE5",  // 君主
    "\x8C\x52\x8E\x74",  // 軍師
    "\x88\xEA\x94\xCA",  // 一般
    "\x8F\x43\x8D\x73",  // 修行
    "\x8D\xDD\x96\xEC",  // 在野
    "\x96\xA2\x94\xAD\x8C\xA9",  // 未発見
    "\x91\xD2\x8B\x40",  // 待機
    "\x8E\x80\x96\x53",  // 死亡
    "\x8F\xAB\x8C\x52",  // 将軍
    "\x91\xBE\x8E\xE7",  // 太守
    "\x8D\x63\x92\xE9",  // 皇帝
};

// Each row must rise from left to right, because UpdateLearnedTactics stops at the first threshold
// not reached. The largest value, 60000, equals the cap in AddOfficerExperience, so it can still
// be reached.
const uint16_t TacticStepThresholds[16][6] = {
    {700, 1300, 2600, 5200, 8000, 12000},
    {1000, 2000, 4000, 8000, 16000, 32000},
    {1000, 2000, 3000, 4000, 5000, 50000},
    {1200, 2400, 4800, 9600, 14400, 28800},
    {1300, 2600, 5200, 8000, 12000, 16000},
    {2400, 4800, 9600, 12000, 18000, 24000},
    {3000, 6000, 9000, 12000, 15000, 18000},
    {6000, 12000, 18000, 27000, 36000, 45000},
    {10000, 13000, 16000, 19000, 22000, 25000},
    {10000, 11000, 12000, 30000, 31000, 32000},
    {11000, 12000, 21000, 22000, 41000, 42000},
    {12000, 18000, 24000, 36000, 48000, 60000},
    {15000, 21000, 27000, 33000, 39000, 51000},
    {20000, 25000, 30000, 35000, 40000, 45000},
    {24000, 28000, 32000, 36000, 40000, 48000},
    {30000, 35000, 40000, 45000, 50000, 60000},
};

namespace {

constexpr int kRankTitles = 55;

// The sort order of each standing: emperor, ruler, governor, strategist,
// general, officer, in training, free, undiscovered, waiting, dead.
constexpr int kStandingSortOrder[11] = {10, 8, 6, 5, 4, 3, 2, 1, 7, 9, 11};

}  // namespace

int GetOfficerStanding(int officer) {
    if (IsOfficerRuler(officer)) {
        return IsEmperorRuler(GetOfficerRuler(officer)) ? StandingEmperor : StandingRuler;
    }
    // The governor bit is separate from the status kind, so a strategist who governs shows as
    // governor. The status returned below is a three-bit field, 0..7, and stays inside the name
    // and sort tables.
    if (IsOfficerGovernor(officer)) return StandingGovernor;
    return GetOfficerStatus(officer);
}

const char* GetOfficerStandingName(int officer) {
    return OfficerStandingNames[GetOfficerStanding(officer)];
}

int GetOfficerStandingSortKey(int officer) {
    // Doubling leaves room for the kin point without crossing into the next standing: a governor
    // gives 18, or 19 as kin of his lord, still below a ruler's 20.
    int key = 2 * kStandingSortOrder[GetOfficerStanding(officer)];
    int lord = GetOfficerLord(officer);
    if (lord != 0xFFFF && AreOfficersKin(officer, lord)) ++key;
    return key;
}

bool IsStrategistMaterial(int officer) {
    return GetOfficerBaseIntelligence(officer) >= 90 && GetOfficerBasePolitics(officer) >= 80;
}

int GetOfficerMaxSoldiers(int officer) {
    if (IsOfficerRuler(officer) || IsOfficerStrategist(officer)) return 20000;
    int rank = GetOfficerRank(officer);
    if (rank == 255) return 8000;
    return GetRankMaxSoldiers(rank);
}

void ReturnOfficerSoldiers(int officer, int city, int n) {
    // The merge must come first: taking away his last soldiers resets his training and morale to
    // 0. n must not exceed his soldiers, as the subtraction stops at 0 while the city is passed
    // all of n.
    MergeCityReserve(city, n, GetOfficerTraining(officer), GetOfficerMorale(officer));
    SubOfficerSoldiers(officer, n);
}

int FindRankForOfficer(int officer, bool anyHolder) {
    bool held[kRankTitles] = {};
    if (!anyHolder) {
        int ruler = GetOfficerRuler(officer);
        for (int other = 1; other <= kOfficerCount; ++other) {
            if (IsOfficerDead(other) || IsOfficerWaiting(other)) continue;
            if (GetOfficerRuler(other) != ruler) continue;
            int rank = GetOfficerRank(other);
            // The bound also skips 255, the mark for no title, which would index past the array.
            if (rank < kRankTitles) held[rank] = true;
        }
    }
    int fame = GetOfficerFame(officer);
    for (int rank = 0; rank < kRankTitles; ++rank) {
        if (fame >= GetRankFameNeeded(rank) && !held[rank]) return rank;
    }
    return 255;
}

bool IsOfficerRankEligible(int officer) {
    return !IsOfficerStrategist(officer) && !IsOfficerRuler(officer) &&
           FindRankForOfficer(officer, true) != 255;
}

bool ShouldPromoteOfficer(int officer) {
    if (!IsOfficerRankEligible(officer) || GetOfficerRuler(officer) == 255) return false;
    // Eligibility has already ruled out 255 here. An untitled officer counts as 8000, so his new
    // title must allow more than that.
    return GetRankMaxSoldiers(FindRankForOfficer(officer, true)) > GetOfficerMaxSoldiers(officer);
}

void LearnPlannedTactic(int officer, int step) {
    int skill = GetOfficerPlannedTactic(officer, step);
    IncOfficerTacticSteps(officer);
    LearnOfficerTactic(officer, skill);
    if (IsOfficerOfPlayer(officer) && GetWorldHooks().tacticLearned) {
        GetWorldHooks().tacticLearned(officer, skill);
    }
}

void UpdateLearnedTactics(int officer) {
    if (GetOfficerTacticSteps(officer) >= 6) return;
    const uint16_t* thresholds = TacticStepThresholds[GetOfficerGrowthType(officer) & 15];
    int experience = GetOfficerExperience(officer);
    // With growth type 0, experience 2700 and one step done, step 0 is skipped, steps 1 and 2 are
    // learned, and the loop ends at 5200.
    for (int step = 0; step < 6 && experience >= thresholds[step]; ++step) {
        if (step >= GetOfficerTacticSteps(officer)) LearnPlannedTactic(officer, step);
    }
}

OfficerAbilities GetOfficerAbilities(int officer, bool inUse) {
    if (inUse) {
        // The values follow the field order of OfficerAbilities; all are int, so a swap would
        // compile unnoticed.
        return {GetOfficerIntelligence(officer), GetOfficerWar(officer), GetOfficerCharm(officer),
                GetOfficerPolitics(officer)};
    }
    return {GetOfficerBaseIntelligence(officer), GetOfficerBaseWar(officer),
            GetOfficerBaseCharm(officer), GetOfficerBasePolitics(officer)};
}

int ComputeOfficerMeanAbility(int officer, bool inUse) {
    OfficerAbilities a = GetOfficerAbilities(officer, inUse);
    return (a.war + a.intelligence + a.politics + a.charm) / 4;
}

int GetOfficerMeanAbility(int officer) { return ComputeOfficerMeanAbility(officer, true); }

int ComputeOfficerTopAbility(int officer, bool inUse) {
    OfficerAbilities a = GetOfficerAbilities(officer, inUse);
    // Charm is left out here, although it counts in the mean.
    return std::max({a.war, a.intelligence, a.politics});
}

int GetOfficerTopAbility(int officer) { return ComputeOfficerTopAbility(officer, true); }

bool IsOfficerSage(int officer) {
    int person = GetOfficerPerson(officer);
    return person >= 492 && person <= 499;
}

bool IsOfficerRealPerson(int officer) { return GetOfficerPerson(officer) < 500; }

/*
 * Gives an officer a plan of distinct tactics and teaches him those his experience already covers.
 * AssignRandomSkills draws from all skills, while AssignSkillsForAbilities draws by two ability
 * values from a category's list or a preset set. Both clear the old tactics and set the growth
 * type before PlanTactics, because CatchUpTactics reads its thresholds by that type.
 */
#include "game/random_skills.h"

#include "baselib/random.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"

namespace {

constexpr int kSkillCount = 32;
// The two arts that few officers master, and the tactic of laying out a
// camp that a strategist never needs to be given.
constexpr int kRareSkillA = 4;
constexpr int kRareSkillB = 13;
constexpr int kCampSkill = 26;

// Each row needs at least kPlannedTacticCount different numbers, or RandomSkillsOfCategory would
// never finish. The two rare skills are in no row, so by category they come only from preset sets.
constexpr int kCategorySkills[4][16] = {
    {0, 1, 2, 6, 10, 11, 14, 15, 17, 19, 23, 25, 28, 29, 30, 31},
    {9, 10, 12, 15, 17, 18, 19, 20, 21, 22, 23, 24, 26, 29, 30, 31},
    {0, 1, 2, 3, 6, 8, 9, 10, 11, 12, 14, 16, 24, 25, 28, 29},
    {3, 5, 7, 9, 12, 16, 17, 18, 19, 20, 23, 24, 26, 27, 28, 0},
};
// A repeated number raises its chance: in the last row set 4 comes up half the time.
constexpr int kCategorySets[4][4] = {{0, 1, 2, 3}, {2, 2, 3, 3}, {0, 0, 1, 1}, {2, 3, 4, 4}};
constexpr int kPresetSets[5][kPlannedTacticCount] = {
    {0, 29, 13, 26, 14, 4}, {6, 8, 25, 4, 15, 13}, {20, 18, 28, 24, 22, 13},
    {23, 19, 31, 30, 17, 4}, {27, 7, 9, 21, 16, 8},
};

// Looks only at the first count entries, since the rest are not yet filled.
bool AlreadyDrawn(const int* skills, int count, int skill) {
    for (int i = 0; i < count; ++i) {
        if (skills[i] == skill) return true;
    }
    return false;
}

void ForgetAllTactics(int officer) {
    for (int skill = 0; skill < kSkillCount; ++skill) ForgetOfficerTactic(officer, skill);
    // Puts the plan back to its first step; otherwise CatchUpTactics would skip the early steps of
    // the new plan.
    SetOfficerTacticSteps(officer, 0);
}

void PlanTactics(int officer, const int skills[kPlannedTacticCount]) {
    for (int step = 0; step < kPlannedTacticCount; ++step) SetOfficerPlannedTactic(officer, step, skills[step]);
    CatchUpTactics(officer);
}

int ClampCategory(int category) { return category < 0 ? 0 : category > 3 ? 3 : category; }

}  // namespace

void AssignRandomSkills(int officer) {
    ForgetAllTactics(officer);
    SetOfficerGrowthType(officer, RandomBelow(16));
    int skills[kPlannedTacticCount];
    const bool strategist = IsStrategistMaterial(officer);
    for (int count = 0; count < kPlannedTacticCount;) {
        const int skill = RandomBelow(kSkillCount);
        // Nine of ten draws of a rare skill are thrown away; a rejected draw leaves count as it
        // is, so the plan still fills up.
        if ((skill == kRareSkillA || skill == kRareSkillB) && PercentChance(90)) continue;
        if (skill == kCampSkill && strategist) continue;
        if (AlreadyDrawn(skills, count, skill)) continue;
        skills[count++] = skill;
    }
    PlanTactics(officer, skills);
}

void AssignSkillsForAbilities(int officer, int first, int second) {
    SetOfficerGrowthType(officer, RandomBelow(16));
    // 80 is the border for both values: 85 and 60 give category 1, 70 and 90 give 2, both high 0,
    // both low 3.
    const int category = first >= 80 ? (second >= 80 ? 0 : 1) : (second >= 80 ? 2 : 3);
    ForgetAllTactics(officer);
    int skills[kPlannedTacticCount];
    if (PercentChance(5)) {
        PresetSkillSet(category, skills);
    } else {
        RandomSkillsOfCategory(category, skills);
    }
    PlanTactics(officer, skills);
}

void RandomSkillsOfCategory(int category, int out[kPlannedTacticCount]) {
    const int* row = kCategorySkills[ClampCategory(category)];
    for (int count = 0; count < kPlannedTacticCount;) {
        const int skill = row[RandomBelow(16)];
        if (AlreadyDrawn(out, count, skill)) continue;
        out[count++] = skill;
    }
}

void PresetSkillSet(int category, int out[kPlannedTacticCount]) {
    const int set = kCategorySets[ClampCategory(category)][RandomBelow(4)];
    for (int i = 0; i < kPlannedTacticCount; ++i) out[i] = kPresetSets[set][i];
}

// Resumes at the saved step and stops at the first threshold above the experience, so a repeated
// call teaches nothing twice. With thresholds 50, 100 and 300, an experience of 100 teaches two
// tactics.
void CatchUpTactics(int officer) {
    const uint16_t* thresholds = TacticStepThresholds[GetOfficerGrowthType(officer)];
    const int experience = GetOfficerExperience(officer);
    for (int step = GetOfficerTacticSteps(officer); step < kPlannedTacticCount; ++step) {
        if (thresholds[step] > experience) break;
        LearnOfficerTactic(officer, GetOfficerPlannedTactic(officer, step));
        IncOfficerTacticSteps(officer);
    }
}

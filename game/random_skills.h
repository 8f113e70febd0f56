// The six planned tactics an officer learns as he gains experience, drawn
// at random: freely for the fictional mode's special abilities, or by the
// category of two abilities for an officer a player registers.
//
// Declared here:
//   AssignRandomSkills, AssignSkillsForAbilities, RandomSkillsOfCategory,
//   PresetSkillSet, CatchUpTactics, kPlannedTacticCount
#pragma once

constexpr int kPlannedTacticCount = 6;

// A new growth type and six different tactics among the 32; the two rare
// arts come up about a tenth as often, and the one that belongs to no
// strategist never goes to strategist material.
void AssignRandomSkills(int officer);
// Growth type and tactics by the category of the two abilities (each 80 or
// more, or below): mostly six of the category's sixteen, now and then one
// of the preset sets.
void AssignSkillsForAbilities(int officer, int first, int second);
// Six different tactics of the category's row (category 0..3).
void RandomSkillsOfCategory(int category, int out[kPlannedTacticCount]);
// One of the category's preset sets, drawn among its four set numbers.
void PresetSkillSet(int category, int out[kPlannedTacticCount]);
// Learns, silently, the planned tactics whose experience threshold he has
// already passed, from step 0.
void CatchUpTactics(int officer);

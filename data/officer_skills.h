// Whether an officer has a skill or battle tactic: learned himself, or
// given by an item he holds, or, for the swift attack and the forced march,
// given by the two items of the southern lands in a campaign there.
//
// Declared here:
//   Skill numbers used by the rules on the tables, OfficerHasSkill
#pragma once

enum SkillNumber : int {
    SkillSwiftAttack = 20,   // 速攻
    SkillRattanArmour = 21,  // 藤甲
    SkillLongShot = 23,      // 遠矢
    SkillForcedMarch = 24,   // 強行
    SkillReturnFire = 30,    // 応射
    SkillMountedArcher = 31, // 騎射
};

bool OfficerHasSkill(int officer, int skill);

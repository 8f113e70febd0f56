// The display names of the 32 skills and battle tactics: bit n of an
// officer's learned-tactics word and of an item's ability mask is skill n.
//
// Declared here:
//   kSkillCount, SkillName
#pragma once

constexpr int kSkillCount = 32;

// The two-character name of skill n (Shift-JIS); the empty text for a
// number outside 0..31.
const char* SkillName(int n);

// What the pick lists show of the field battle: the formations' names, the
// names of the 32 skills, and the march of an officer to the pending
// battle. The formation table and the march belong to the battle and the
// commands, which register them; until then formations have no names and
// no march is known.
//
// Declared here:
//   SkillNames, kSkillCount, BattleTexts, GetBattleTexts, JoinSkillNames,
//   kNoMarchDays
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kSkillCount = 32;
// The short names of skills 0..31 (Shift-JIS).
extern const char* const SkillNames[kSkillCount];

constexpr int kNoMarchDays = 0xFFFF;

struct BattleTexts {
    // The formation's 4-byte name; "" for 13 and above.
    const char* (*formationName)(int formation) = nullptr;
    // The name with "の陣" where it has one.
    const char* (*formationFullName)(int formation) = nullptr;
    // Days the officer's army marches to the pending battle's city;
    // kNoMarchDays when it cannot get there.
    int (*marchDaysToBattle)(int officer) = nullptr;
};
BattleTexts& GetBattleTexts();

// The names of the skills of a mask joined by "・", or "なし"; into out of
// the given size.
const char* JoinSkillNames(uint32_t mask, char* out, size_t size);

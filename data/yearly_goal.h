// The yearly goal a ruler sets itself, kept inside its ruler record.
//
// Declared here:
//   YearlyGoal, EmptyYearlyGoal
//
// The record only; the goals are chosen and judged by the game flow.
#pragma once

#include <cstdint>

// Packed: it sits at an odd offset of the ruler record.
#pragma pack(push, 1)
struct YearlyGoal {
    uint16_t type;       // goal type 0..10, 0xFFFF no goal
    uint16_t city;       // target city, 255 none
    uint16_t ruler;      // target ruler, 255 none
    uint16_t person;     // person number of the target officer, 0xFFFF none
    uint16_t amount;     // amount, months, weapon kind or item, 0xFFFF none
    uint16_t attribute;  // city attribute, 0xFFFF none
    uint16_t flags;      // bit 0 void, bit 1 achieved, bit 2 first step done
};
#pragma pack(pop)
static_assert(sizeof(YearlyGoal) == 14);

constexpr YearlyGoal EmptyYearlyGoal() { return YearlyGoal{0xFFFF, 255, 255, 0xFFFF, 0xFFFF, 0xFFFF, 0}; }

// What the month's events look for when they pick officers: the masks of
// the officer queries they use, and the two tests their score functions
// share.
//
// Declared here:
//   kServingOfficers, kServingButRuler, kServingButGovernors,
//   kServingButRulersHighest, kFreeOfficers, kFreeHighest, kOfficersInPlay,
//   IsPlainOfficer, RandomPickScore
#pragma once

#include <cstdint>

#include "baselib/random.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"

// A city's or a ruler's serving officers (rulers, strategists, officers).
constexpr uint32_t kServingOfficers = 31;
// The same but the ruler officers, or but the governors.
constexpr uint32_t kServingButRuler = 4127;
constexpr uint32_t kServingButGovernors = 8223;
// The serving officers but the ruler officers, with the highest scorer.
constexpr uint32_t kServingButRulersHighest = 4639;
constexpr uint32_t kFreeOfficers = 0x40;
constexpr uint32_t kFreeHighest = 0x240;
// Every officer in play: serving, in training, free or undiscovered.
constexpr uint32_t kOfficersInPlay = 1247;

// Neither devoted to a ruler nor a sage.
inline bool IsPlainOfficer(int officer) { return !IsOfficerDevoted(officer) && !IsOfficerSage(officer); }
// A score of 1..400 that picks one of the candidates at random.
inline uint32_t RandomPickScore() { return static_cast<uint32_t>(RandomBelow(400) + 1); }

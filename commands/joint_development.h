// Two allied rulers develop a new weapon together: both pay its cost at
// once, and after six months a level both own it for good. The weapons,
// what each costs and takes, the choice of partner and weapon, and the
// proposal in the common shape of the diplomacy (ProposeJointDevelopment is
// what the computer rulers call with a record they filled).
//
// Declared here:
//   WeaponKind, JointDevelopmentMeetingLines, GetWeaponDevelopmentMonths,
//   GetWeaponDevelopmentCost, FindNextWeaponKind, HasAllyForMonths,
//   JointDevelopmentCommand, CheckJointDevelopmentCommand,
//   ChooseDevelopmentPartner, ListDevelopableWeapons, ChooseWeaponKind,
//   RunJointDevelopmentForm, EvaluateJointDevelopment,
//   ProposeJointDevelopment, ApplyJointDevelopment
#pragma once

#include <cstdint>

#include "commands/diplomacy.h"

// The level of the weapon, 1..6.
enum WeaponKind : int {
    WeaponChariot = 1,
    WeaponArmour = 2,
    WeaponRepeatingBow = 3,
    WeaponHeavyCavalry = 4,
    WeaponTowerShip = 5,
    WeaponCatapult = 6,
};
constexpr int kWeaponKindCount = 6;

extern const MeetingLines JointDevelopmentMeetingLines;

int GetWeaponDevelopmentMonths(int kind);
// Paid by each partner.
int GetWeaponDevelopmentCost(int kind);
// The lowest kind the ruler does not own, with its cost and months;
// 0xFFFF when it owns all six.
int FindNextWeaponKind(int ruler, int* cost, int* months);
// An ally whose alliance has at least the months left.
bool HasAllyForMonths(int ruler, int months);

int JointDevelopmentCommand();
// In this order: 1 no diplomacy officer with 50 vigour, 2 no ally (the
// allies go to the list, room for 22), 6 a development under way, 3 all
// six owned, 4 too little gold for the next weapon, 5 no ally for its
// months; else 0.
int CheckJointDevelopmentCommand(int ruler, uint32_t* allies);
// The allies long enough allied for the next weapon; 255 when none chosen.
int ChooseDevelopmentPartner(int ruler, const uint32_t* allies, uint32_t flags);
// For each kind from 1 the scan skips the owned and stops at the first the
// ruler cannot pay; marked are those the alliance with the partner lasts
// for. The count marked.
int ListDevelopableWeapons(int ruler, int partner, bool* marked);
// A kind of the marked in a list menu, or 0xFFFF.
int ChooseWeaponKind(int ruler, int partner);
int RunJointDevelopmentForm(int ruler);
bool EvaluateJointDevelopment();
bool ProposeJointDevelopment(int proposer);
void ApplyJointDevelopment(int proposer, bool accepted);

// What the commands of a person's turn and the computer rulers share on the
// tables: which officers are able to carry out a task, which cities can be
// attacked, relieved or joined in an attack, who becomes a city's governor
// and how an adviser answers.
//
// Declared here:
//   kAbleCostListAll, SelectAbleCityOfficers, ListAbleCityOfficers,
//   SelectAbleRulerOfficers, ListAbleRulerOfficers, IsOfficerAble,
//   ChargeOfficer, ListCityOwners, ListAttackTargets, ListAttackableRulers,
//   ListAttackBases, ListLinkedOwnCities, ListReliefCities,
//   ListAllReliefCities, ListReliefAllies, ListJoinCities,
//   ListAllJoinCities, ListJoiningAllies, ListJointTargets,
//   AppointCityGovernor, PickBestGovernor, GovernorScore, AdviseChoice,
//   AdviseYesNo
//
// Officer lists end with 0xFFFF (room for 401), city and ruler lists with
// 255 (room for 48 and 22); every list operation returns the count and a
// null output only counts.
#pragma once

#include <cstdint>

#include "data/id_list_sort.h"

// A vigour cost with this bit lists the officers short of vigour too, with
// career flag 0x8000, so that a pick list shows them and refuses them.
constexpr int kAbleCostListAll = 0x8000;

// The serving officers of the city (of the ruler) who have not acted and
// are able for the cost and the posts (63 any post, 0 nobody); the extra
// filter, when given, must accept them as well.
int SelectAbleCityOfficers(int city, int cost, int postMask, OfficerScoreFn extra, IdList output);
int ListAbleCityOfficers(int city, int cost, int postMask, IdList output);
int SelectAbleRulerOfficers(int ruler, int cost, int postMask, OfficerScoreFn extra, IdList output);
int ListAbleRulerOfficers(int ruler, int cost, int postMask, IdList output);
// The test of the current able-officer query: 1 when he passes, else 0.
uint32_t IsOfficerAble(int officer);
// He has done the task: vigour - cost, acted, experience + n, and the
// tactics his growth brings.
void ChargeOfficer(int officer, int cost, int experience);

// The distinct rulers of the listed cities, in ruler order.
int ListCityOwners(const uint32_t* cities, IdList output);
int ListAttackTargets(int ruler, IdList output);
int ListAttackableRulers(int ruler, IdList output);
int ListAttackBases(int ruler, int target, IdList output);
// The cities of the city's ruler that reach it through their own cities,
// the city itself among them.
int ListLinkedOwnCities(int city, IdList output);
// The allied cities (of the ally, or of any ally for 255) within five
// steps that can send help to the city; their distance is stored into the
// allied-route table for the march.
int ListReliefCities(int ally, int city, IdList output);
int ListAllReliefCities(int city, IdList output);
int ListReliefAllies(int city, IdList output);
// The allied cities within five steps that can join the attacker's attack
// on the target; their distance to the target is stored as above.
int ListJoinCities(int attacker, int ally, int target, IdList output);
int ListAllJoinCities(int attacker, int target, IdList output);
int ListJoiningAllies(int attacker, int target, IdList output);
int ListJointTargets(int ruler, IdList output);

// Puts a governor at the head of the city's serving list: the only
// officer, a ruler at the head, the person's choice in a person's city
// (through the governor chooser of the world hooks), else the best
// candidate. The governor, or 0xFFFF.
int AppointCityGovernor(int city);
int PickBestGovernor(int city, IdList output);
uint32_t GovernorScore(int officer);

// The adviser's answer to a question of count answers: the right one, or
// for the whole month the same wrong one, as his intelligence decides; the
// right answer without an adviser (0xFFFF).
int AdviseChoice(int adviser, int topic, int count, int right);
int AdviseYesNo(int adviser, int topic, int right);

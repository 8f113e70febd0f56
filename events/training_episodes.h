// What an officer in training lives on his travels: with 9 and with 3
// months left one of nine episodes (famine and plague relief, a scholar, a
// recommendation, sparring, a gift of the people, training on the water, a
// ruffian, training alone), and with 6 months left in a foreign city, for
// an officer of a person's ruler, a report of what he saw there. The
// effects apply to every officer in training; only a person's officers are
// shown their scenes.
//
// Declared here:
//   OfficerEpisode, OfficerEpisodeTable, TryOfficerEpisode,
//   FamineReliefEpisode, PlagueReliefEpisode, ScholarEpisode,
//   RecommendEpisode, SparringEpisode, GiftEpisode, WaterTrainingEpisode,
//   RuffianEpisode, SelfTrainingEpisode, ReportFromAbroad, GatherFindings,
//   AskLordToRecruit, Recruit, PickUnownedItem, RaiseRandomAbility,
//   SetFormationTeacher, PickTaughtFormation, AbilityWord, AbilityWordText, kReportBufferSize
#pragma once

#include <cstddef>

// (officer, months left) -> 1 when the episode took place.
using OfficerEpisode = int (*)(int officer, int monthsLeft);
extern const OfficerEpisode OfficerEpisodeTable[9];

// The episodes in their order until one takes place; its result, else 0.
int TryOfficerEpisode(int officer, int monthsLeft);
int FamineReliefEpisode(int officer, int monthsLeft);
int PlagueReliefEpisode(int officer, int monthsLeft);
int ScholarEpisode(int officer, int monthsLeft);
int RecommendEpisode(int officer, int monthsLeft);
int SparringEpisode(int officer, int monthsLeft);
int GiftEpisode(int officer, int monthsLeft);
int WaterTrainingEpisode(int officer, int monthsLeft);
int RuffianEpisode(int officer, int monthsLeft);
int SelfTrainingEpisode(int officer, int monthsLeft);

// The report of a person's officer in training from a foreign city.
constexpr size_t kReportBufferSize = 2048;
void ReportFromAbroad(int officer, int city);
// The report's findings on the city appended to text (of size bytes); the
// number of lines of findings, the closing line not counted.
int GatherFindings(int officer, int city, char* text, size_t size);

// The candidate asks the lord's leave with the text; 1 for yes.
int AskLordToRecruit(int candidate, int lord, const char* text);
// The candidate joins the ruler of the officer in training at its home.
void Recruit(int candidate, int officer);
// An existing item without owner that is no seal, drawn by the month's
// value; 255 when there is none.
int PickUnownedItem();
// One of intelligence, politics and charm below 99 rises by 1; the
// ability's word, or null when none could rise.
const char* RaiseRandomAbility(int officer);
// The words of the abilities in the notices: war, intelligence, politics,
// charm.
enum class AbilityWord { War, Intelligence, Politics, Charm };
const char* AbilityWordText(AbilityWord word);

// The choice of a formation one officer learns from another, which the
// field battle owns and registers: a formation, or 255 for none.
void SetFormationTeacher(int (*pick)(int learner, int teacher, int excludeWater));
// The registered choice, or 255 while none is registered.
int PickTaughtFormation(int learner, int teacher, int excludeWater);

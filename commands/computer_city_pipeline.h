// The second stage of a computer ruler's turn: every city of the ruler,
// the most threatened first, gets its officers' posts, moves toward
// threatened, vacant or base cities, soldiers, recruits, searches,
// training, development, schemes against its neighbours and alms; at the
// end the ruler hands items and gold to its officers. Each step uses the
// operations of a person's commands and does nothing without actions.
//
// Declared here:
//   AiPostOrder, RunAiCityTurns, SortCitiesByThreat, AiAssignCityPosts,
//   AssignAiPost, AiMoveOfficers, AiRecruitTroops, AiRecruitOfficers,
//   AiRedistributeTroops, AiSearchCities, AiTrainTroops, AiDevelopCity,
//   AiSchemeAgainstNeighbours, AiGiveAlms, AiSchemeAgainstTarget,
//   AiPlantAgent, AiDistributeItemsAndRewards, AiRewardDisloyal,
//   HasItemAffinity, AiCityNews
#pragma once

#include <cstdint>

// The posts in the order of their role scores.
extern const int AiPostOrder[6];

// The news of the computer rulers' cities that a person is told.
enum AiCityNews : int {
    NewsOfficerWonOver = 34018,     // officers u, his lord, the recruiter's lord; city u's
    NewsOfficerApproached = 34019,  // the same slots
    NewsOfficerChangedSides = 34020,
    NewsRecruiterWonOver = 34021,   // officer 0: the recruiter
    NewsSabotage = 34024,           // officer 0: the city's ruler officer; city 0
    NewsRumours = 34025,            // officers 0, 1: its ruler officer; 2: the officer affected
    NewsSoldiersConscripted = 34027,  // officer 0: the ruler officer
};

void RunAiCityTurns();
// The ruler's cities (255-ended) by the threat against them, highest first.
int SortCitiesByThreat(int ruler, uint32_t* out);
void AiAssignCityPosts(int ruler, int city);
void AssignAiPost(int officer);
int AiMoveOfficers(int ruler, int city);
int AiRecruitTroops(int ruler, int city, int& room);
int AiRecruitOfficers(int ruler, int city, int mode);
void AiRedistributeTroops(int ruler, int city, int flag);
int AiSearchCities(int ruler, int city);
int AiTrainTroops(int ruler, int city);
int AiDevelopCity(int ruler, int city);
int AiSchemeAgainstNeighbours(int ruler, int city);
int AiGiveAlms(int ruler, int city);
int AiSchemeAgainstTarget(int ruler, int city, int target);
int AiPlantAgent(int ruler, int target);
int AiDistributeItemsAndRewards(int ruler);
// Gold to the disloyal of the listed officers (0xFFFF-ended); 0 when it
// stopped for want of actions or gold.
int AiRewardDisloyal(const uint32_t* officers);
bool HasItemAffinity(int officer, int item);

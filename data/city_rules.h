// The rules that tie cities to rulers: each ruler's chain of cities, the
// change of a city's owner with its loyalty rule, the realm's unity, the
// regions and terrain of the battle rules, and the city sorts.
//
// Declared here:
//   GetCityLord, IsPlayerCity, AppendCityToChain, RemoveCityFromChain,
//   LinkRulerCity, UnlinkRulerCity, CountRulerCities, VacateCity,
//   ChangeCityRuler, IsRealmUnified, IsSouthwestCity, IsFarSouthCity,
//   IsNorthwestCity, GetCityTerrain, SortCitiesByScore,
//   SortCitiesByScoreDefault, SortCitiesByAttribute, ShuffleCities,
//   kMaxCityWalk
//
// A ruler's chain starts at the first-city byte of its record and runs
// through the cities' next links in the order they were gained. Walks of a
// chain take at most kMaxCityWalk steps and end at a link outside the
// table, so a damaged chain cannot hang.
#pragma once

#include <cstdint>

#include "data/id_list_sort.h"

constexpr int kMaxCityWalk = 47;

int GetCityLord(int city);
bool IsPlayerCity(int city);

void AppendCityToChain(uint8_t* head, int city);
void RemoveCityFromChain(uint8_t* head, int city);
void LinkRulerCity(int ruler, int city);
void UnlinkRulerCity(int ruler, int city);
// The cities in the ruler's chain; 0 for 255.
int CountRulerCities(int ruler);

// The city loses its ruler and its serving list; officers still serving
// there are set free in the city first, so nobody is lost from every list.
void VacateCity(int city);
// Every change of a city's owner (ruler 255: the city becomes vacant).
void ChangeCityRuler(int city, int ruler);
bool IsRealmUnified();

bool IsSouthwestCity(int city);
bool IsFarSouthCity(int city);
bool IsNorthwestCity(int city);
// 0 flat, 1 mountain, 2 water.
int GetCityTerrain(int city);

// Sorts of 255-terminated city lists. order 0 highest first, 1 lowest
// first; equal scores keep their order; the companion is mirrored.
void SortCitiesByScore(uint32_t* list, CityScoreFn score, int order, uint32_t* companion);
void SortCitiesByScoreDefault(uint32_t* list, CityScoreFn score, uint32_t* companion);
void SortCitiesByAttribute(uint32_t* list, int code, int order, uint32_t* companion);
void ShuffleCities(uint32_t* list, int count);

// The domestic group: the domestic officers of each chosen city work
// together on its development, flood control, commerce and defence, for
// 100 gold a city and one action for the whole command. The computer
// rulers use the estimate and the work directly.
//
// Declared here:
//   DomesticValue, DomesticAttributes, DomesticOutcome, RunDomesticCommand,
//   CanImproveCity, IsDomesticCity, CheckDomesticFunds, ListDomesticCities,
//   EstimateGain, DomesticOutcomeChance, EstimateDomesticWork,
//   DoDomesticWork, RunDomesticWork, FormatDomesticResult,
//   ShowDomesticResult
#pragma once

#include <cstddef>
#include <cstdint>

// A city value worked on, the officer attribute that drives it and its
// weight.
struct DomesticValue {
    int cityAttribute;
    int officerAttribute;
    int weight;
};
// Development, flood control, commerce and defence, in this order.
extern const DomesticValue DomesticAttributes[4];

enum DomesticOutcome : int {
    DomesticNormal = 0,
    DomesticHalved = 1,
    DomesticTripled = 2,
};

// The group's handler; 1 when work was done, else 0.
int RunDomesticCommand(int item);
// One of the four values is below its maximum.
bool CanImproveCity(int city);
// CanImproveCity and a domestic officer with 30 vigour who has not acted.
bool IsDomesticCity(int city);
// 1 when the ruler has less than 100 gold, 2 when no city is fit for the
// command, else 0.
int CheckDomesticFunds(int ruler);
// The ruler's domestic cities, 255-ended (room for 48); the most of them
// the gold pays for.
int ListDomesticCities(int ruler, uint32_t* out);
// The rise of value index that the officers (0xFFFF-ended) would bring,
// within its cap; the city is left as it was.
int EstimateGain(int city, const uint32_t* officers, int index);
// The chance in percent that the work in a city of the people's loyalty
// turns out other than normal, and which way it would turn.
int DomesticOutcomeChance(int loyalty, DomesticOutcome& outcome);
// The work of one city without effect (the sum of the four gains) and
// with it (the outcome).
int EstimateDomesticWork(int ruler, int city);
int DoDomesticWork(int ruler, int city);
// The work in each listed city (255-ended), with the officers' remarks on
// a tripled or halved outcome; one action for all of them.
void RunDomesticWork(int ruler, const uint32_t* cities);
// The result panel of a city, against its four values before the work:
// each value with its rise, or with "最大" at its maximum and "効果なし"
// when it stayed below it.
void FormatDomesticResult(int city, const int old[4], char* out, size_t size);
void ShowDomesticResult(int city, const int old[4]);

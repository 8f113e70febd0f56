// A computer ruler's view of the realm at the start of its turn: the level
// the computer plays at, the one working record of strengths and threats
// that the assessment fills for the ruler whose turn runs, the reserves of
// gold and food it aims at, the worth of attacking a city and whether it is
// ready for war. The ruler-level steps and the city pipeline read it; the
// proposals other parts of the diplomacy carry, the schemes and the news a
// person is told come through the services below.
//
// Declared here:
//   RulerAiScratch, AssessRulers, FreeRulerAiScratch, GetRulerAiScratch,
//   GetAiLevel, GetAiRulerStrength, GetAiCityStrength, GetAiOurStrength,
//   GetAiTheirStrength, GetAiTargetCity, GetAiBaseCity, GetAiGoldTarget,
//   GetAiFoodTarget, HasSpecialFace, IsSpecialRuler, ComputeAiGoldTarget,
//   ComputeAiFoodTarget, GetAiLoyaltyTarget, AiChanceAgainstCity,
//   EstimateCityStrength, SumDecayedStrength, ComputeAttackValue,
//   IsAiWarAllowed, IsAiWarReady, CityTroopRoom, ComputerTurnScenes,
//   GetComputerTurnScenes
#pragma once

#include <cstdint>

#include "data/city_table.h"
#include "data/ruler_table.h"

// The working record of one computer turn; "our" is CurrentRuler's side.
struct RulerAiScratch {
    int32_t rulerStrength[kRulerCount + 1];
    int32_t cityStrength[kCityCount + 1];
    int32_t cityBalance[kCityCount + 1];
    int32_t threatBalance;
    int32_t ourStrength[kCityCount + 1];
    int32_t theirStrength[kCityCount + 1];
    int32_t troopRoom[kCityCount + 1];
    int32_t targetCity;
    int32_t baseCity;
    int32_t foodShortage;
    int32_t vacantMoveDone;
    int32_t invasionHeldBack;
    int32_t diplomatCount;
    int32_t goldTarget;
    int32_t foodTarget;
};

// Fills the record for CurrentRuler, allocating it on first use.
void AssessRulers();
// The record goes; the next assessment makes it again.
void FreeRulerAiScratch();
// The record, or null outside a computer turn.
RulerAiScratch* GetRulerAiScratch();

int GetAiLevel();
// The record's figures; 0 (255 for the cities) without a record.
int GetAiRulerStrength(int ruler);
int GetAiCityStrength(int city);
int GetAiOurStrength(int city);
int GetAiTheirStrength(int city);
int GetAiTargetCity();
int GetAiBaseCity();
int GetAiGoldTarget(int ruler);
int GetAiFoodTarget(int ruler);

bool HasSpecialFace(int officer);
bool IsSpecialRuler(int ruler);

int ComputeAiGoldTarget(int ruler);
int ComputeAiFoodTarget(int ruler);
int GetAiLoyaltyTarget(int ruler);
int AiChanceAgainstCity(int city);

// The strength of the officers (sorted by soldiers, 0xFFFF-ended) from the
// first count of them; scale counts a person's officers stronger with the
// difficulty, decay 1 weakens each by his march to the battle's city.
uint32_t EstimateCityStrength(int count, const uint32_t* officers, bool scale, int decay);
// The city strengths of the listed cities (255-ended), each decayed by its
// march steps to the city.
uint32_t SumDecayedStrength(const uint32_t* cities, int city);
uint32_t ComputeAttackValue(int ruler, int city, uint32_t attack, uint32_t defence);
bool IsAiWarAllowed();
// The room of the city's serving officers for more soldiers.
int CityTroopRoom(int city);
// 255 for the city asks only about the ruler himself.
int IsAiWarReady(int ruler, int city);

// What a computer turn shows; without them it is played unseen, as a
// headless game with its presentation skipped plays it.
struct ComputerTurnScenes {
    // A message for units of display time with a sound (-1 none); a
    // message in a box with the confirm button and a sound.
    void (*timed)(const char* text, int units, int sound) = nullptr;
    void (*confirm)(const char* text, int sound) = nullptr;
    void (*showCity)(int city) = nullptr;      // the info panel's city
    void (*updateFlag)(int city) = nullptr;    // its flag on the map
    void (*cityAnimation)(int city, int kind) = nullptr;
};
ComputerTurnScenes& GetComputerTurnScenes();

// The scenario file "A:SNDATA.Q7": an indexed archive whose entry s - 1
// holds the ScenarioRec of scenario s (1..11, and 12 for the tournament
// mode), which a new game copies into the tables.
//
// Declared here:
//   kScenarioFileName, the ScenarioRec layout constants, ScenarioRecSize,
//   ScenarioLayout, LoadScenario, LoadScenarioRecord
//
// ScenarioRec, with n the scenario's officer count (the calendar block's
// word at its offset 2, record offset 579):
//   0            577     GameStateBlock
//   577          410     CalendarBlock
//   987          1,410   CityState of cities 1..47
//   2,397        1,504   CityProfile of cities 1..47
//   3,901        1,617   RulerRec of rulers 1..21
//   5,518        31 n    OfficerState of officers 1..n
//   5,518 + 31 n 38 n    OfficerProfile of officers 1..n
//   5,518 + 69 n 1,100   ItemRec of items 0..99
// It carries no careers, no end-condition targets and no item definitions;
// the load resets those.
#pragma once

#include "data/city_table.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "data/world_image.h"

inline constexpr const char* kScenarioFileName = "A:SNDATA.Q7";

constexpr int kScenarioCalendarOffset = kGameStateBlockSize;
constexpr int kScenarioOfficerCountOffset = kScenarioCalendarOffset + 2;
constexpr int kScenarioCityOffset = kScenarioCalendarOffset + kCalendarBlockSize;
constexpr int kScenarioRulerOffset = kScenarioCityOffset + kCityCount * (kCityStateSize + kCityProfileSize);
constexpr int kScenarioOfficerOffset = kScenarioRulerOffset + kRulerCount * kRulerRecSize;
constexpr int kScenarioOfficerSize = kOfficerStateSize + kOfficerProfileSize;
constexpr int kScenarioItemsSize = kItemCount * kItemRecSize;
static_assert(kScenarioOfficerCountOffset == 579 && kScenarioCityOffset == 987);
static_assert(kScenarioRulerOffset == 3901 && kScenarioOfficerOffset == 5518);

// The length of a record with n officers: 16,830 for 148.
constexpr int ScenarioRecSize(int officers) {
    return kScenarioOfficerOffset + kScenarioOfficerSize * officers + kScenarioItemsSize;
}
static_assert(ScenarioRecSize(148) == 16830);

// Where the tables of a record with n officers stand.
constexpr WorldLayout ScenarioLayout(int officers) {
    WorldLayout layout;
    layout.state = 0;
    layout.calendar = kScenarioCalendarOffset;
    layout.cityStates = kScenarioCityOffset;
    layout.cityProfiles = kScenarioCityOffset + kCityCount * kCityStateSize;
    layout.rulers = kScenarioRulerOffset;
    layout.officerStates = kScenarioOfficerOffset;
    layout.officerProfiles = kScenarioOfficerOffset + kOfficerStateSize * officers;
    layout.items = kScenarioOfficerOffset + kScenarioOfficerSize * officers;
    layout.officers = officers;
    return layout;
}

// Loads scenario s into the tables, keeping the player's options (the
// system, progress and start-option words and the display time). 1 when
// loaded; 0, with the tables untouched, when the file or the entry is
// missing, the record is shorter than its layout or names more officers
// than the table holds.
int LoadScenario(int s);
// The same from the size bytes of a record already read.
int LoadScenarioRecord(const uint8_t* record, int size, int s);

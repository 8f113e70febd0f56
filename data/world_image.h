// A whole copy of the game tables beside the live ones: what a saved game
// is read into and checked in before it replaces the running game, and what
// the writers of the game's files are handed.
//
// Declared here:
//   WorldImage, CaptureWorld, CommitWorld, WorldLayout, PackWorld, UnpackWorld
//
// The image holds the records in their in-memory forms. A stored layout of
// the tables (a save slot, a base-edition slot, a scenario record) is a
// WorldLayout: where each run of records starts, coded through the
// records' own coding.
#pragma once

#include "data/city_table.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

struct WorldImage {
    GameStateBlock state{};
    CalendarBlock calendar{};
    CityState cityStates[kCityCount]{};
    CityProfile cityProfiles[kCityCount]{};
    RulerRec rulers[kRulerCount]{};
    RulerTargetRec rulerTargets[kRulerCount]{};
    OfficerState officerStates[kOfficerCount]{};
    OfficerProfile officerProfiles[kOfficerCount]{};
    OfficerCareer officerCareers[kOfficerCount]{};
    ItemRec items[kItemCount]{};
    ItemDefRec itemDefs[kItemCount]{};
};

// Copies every live table into the image.
void CaptureWorld(WorldImage& image);
// Copies the image over every live table.
void CommitWorld(const WorldImage& image);

// Where each table starts in a stored layout of the tables; -1 for a table
// the layout does not hold. Officers 1..officers are stored.
struct WorldLayout {
    int state = -1;
    int calendar = -1;
    int cityStates = -1;
    int cityProfiles = -1;
    int rulers = -1;
    int rulerTargets = -1;
    int officerStates = -1;
    int officerProfiles = -1;
    int officerCareers = -1;
    int items = -1;
    int itemDefs = -1;
    int officers = kOfficerCount;
};

// Writes the tables the layout holds into out at their offsets.
void PackWorld(const WorldImage& image, const WorldLayout& layout, uint8_t* out);
// Reads the tables the layout holds from in; the others keep their values.
void UnpackWorld(const uint8_t* in, const WorldLayout& layout, WorldImage& image);

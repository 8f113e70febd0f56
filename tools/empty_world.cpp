/*
 * Brings the game's global tables to one fixed, repeatable state, whatever they held before. The
 * state blocks are reset first, then the officers, cities, rulers and items are gone through in
 * turn. Each record is zeroed and then given 0xFFFF or 255 in the fields where zero would not mean
 * "none". The random seed and the distance tables come last.
 */
#include "tools/empty_world.h"

#include <cstring>

#include "baselib/random.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_table.h"

void ResetToEmptyWorld() {
    ResetGameStateBlocks();
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        std::memset(&GetOfficerStateRecord(officer), 0, sizeof(OfficerState));
        std::memset(&GetOfficerProfileRecord(officer), 0, sizeof(OfficerProfile));
        ResetOfficerCareer(officer);
        OfficerState& state = GetOfficerStateRecord(officer);
        state.next = 0xFFFF;
        state.rank = 255;
        state.city = 255;
        state.ruler = 255;
        SetOfficerStatus(officer, OfficerWaiting);
        GetOfficerProfileRecord(officer).person = static_cast<uint16_t>(officer);
        GetOfficerProfileRecord(officer).parent = 0xFFFF;
    }
    for (int city = 1; city <= kCityCount; ++city) {
        CityState& state = CityStateOf(city);
        std::memset(&state, 0, sizeof state);
        // The four officer lists of a city start with the same 0xFFFF that ends an officer's next
        // above, so each list is empty.
        state.servingHead = state.freeHead = state.hiddenHead = state.traineeHead = 0xFFFF;
        state.nextCity = 255;
        state.ruler = 255;
        state.inciter = 255;
        state.population = 100;
        state.loyalty = 50;
        CityProfile& profile = CityProfileOf(city);
        std::memset(&profile, 0, sizeof profile);
        // memset fills bytes, so each byte of the neighbour array becomes 255, the mark for no
        // road.
        std::memset(profile.neighbours, 255, sizeof profile.neighbours);
        profile.maxDevelopment = 999;
        profile.maxCommerce = 999;
    }
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        RulerRec& record = GetRulerRec(ruler);
        std::memset(&record, 0, sizeof record);
        record.officer = 0xFFFF;
        record.adviser = 0xFFFF;
        record.firstCity = 255;
        record.mainEnemy = 255;
        record.jointOpPartner = record.jointOpTargetCity = record.jointOpTargetRuler = 255;
        record.weaponDevPartner = 255;
        record.pledgedCity = 255;
        RulerTargetTable[ruler - 1] = EmptyRulerTargets();
    }
    for (int item = 0; item < kItemCount; ++item) {
        ItemRec& record = GetItemRec(item);
        std::memset(&record, 0, sizeof record);
        record.owner = 0xFFFF;
        // Items are counted from 0, so a zero here would name a real item; 255 ends the list.
        record.next = 255;
        record.flags = 1;  // the item exists
    }
    SetRandomSeed(1);
    // Must follow the city loop, so that the distances are worked out from the blank neighbour
    // lists.
    RebuildDistanceTablesAfterLoad();
}

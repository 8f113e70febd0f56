#include "events/realm_absorption.h"

#include <algorithm>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/entity_queries.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_table.h"
#include "data/ruler_fall.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "events/event_picks.h"
#include "events/season_events.h"

void AbsorbRuler(int winner, int loser) {
    const int lost = GetRulerOfficer(loser);
    if (lost != 0xFFFF && GetOfficerStatus(lost) != OfficerDead) HandOverItems(lost, GetRulerOfficer(winner));
    SetRulerGold(winner, static_cast<int>(std::min<int64_t>(int64_t{GetRulerGold(winner)} + GetRulerGold(loser), kTreasuryCap)));
    SetRulerFood(winner, static_cast<int>(std::min<int64_t>(int64_t{GetRulerFood(winner)} + GetRulerFood(loser), kTreasuryCap)));
    for (int city = 1; city <= kCityCount; ++city) {
        if (GetCityRuler(city) != loser) continue;
        const int governor = GetCityGovernor(city);
        uint32_t serving[kOfficerCount + 1];
        ListCityOfficers(kServingOfficers, city, serving);
        ChangeCityRuler(city, winner);
        for (const uint32_t* o = serving; *o != 0xFFFF; ++o) {
            const int officer = static_cast<int>(*o);
            if (officer == lost) continue;
            TransferOfficer(officer, winner, city, JoinFromServing);
        }
        if (governor != 0xFFFF && GetOfficerRuler(governor) == winner && GetOfficerCity(governor) == city) {
            SetOfficerGovernor(governor);
            SetCityGovernor(city, governor);
        } else if (GetCityGovernor(city) == 0xFFFF) {
            AppointCityGovernor(city);
        }
        if (GetWorldHooks().updateCityFlag) GetWorldHooks().updateCityFlag(city);
    }
    HandleRulerFall(loser);
}

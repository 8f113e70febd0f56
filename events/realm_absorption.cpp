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
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "events/event_picks.h"
#include "events/season_events.h"

int AbsorbingRuler = 255;

namespace {

// He serves the winner now: the loser's ruler officer by how well he and
// the winner's ruler officer agree and how the loser felt about the
// winner, every other officer also by his old loyalty.
int AbsorbedLoyalty(int officer, bool wasRuler, int winnerOfficer, int hostility) {
    const int d = CompatibilityDistance(officer, winnerOfficer);
    if (wasRuler) return std::clamp(100 - d / 3 - hostility / 5, 0, 100);
    return std::clamp(110 - (d / 3 + GetOfficerLoyalty(officer) / 10 + hostility / 10), 0, 100);
}

}  // namespace

void AbsorbRuler(int winner, int loser) {
    const int lost = GetRulerOfficer(loser);
    const int winnerOfficer = GetRulerOfficer(winner);
    const int hostility = GetHostility(loser, winner);
    AbsorbingRuler = winner;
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
            const bool wasRuler = officer == lost;
            if (wasRuler && GetOfficerStatus(lost) == OfficerDead) continue;
            // Read before the move, which sets a loyalty of its own; one
            // devoted to the winner keeps the move's full loyalty.
            const bool devoted = IsOfficerDevotedTo(officer, winner);
            const int loyalty = AbsorbedLoyalty(officer, wasRuler, winnerOfficer, hostility);
            TransferOfficer(officer, winner, city, JoinFromServing);
            if (!devoted) SetOfficerLoyalty(officer, loyalty);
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

/*
 * Fills the game's global tables with a small world and reads it back for assertions. The
 * functions keep no state of their own, so a test starts from the reset in SetUp and then adds
 * roads, rulers and officers in turn. Each officer helper writes the abilities first and then puts
 * the officer on one of a city's lists. The list readers share one walk along the officers' next
 * links.
 */
#include "world_fixture.h"

#include <cstring>

#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_table.h"
#include "data/world_check.h"
#include "data/world_hooks.h"
#include "tools/empty_world.h"

void ResetWorld() { ResetToEmptyWorld(); }

void LinkCities(int a, int b) {
    auto add = [](int city, int neighbour) {
        // Six slots per city, 255 marking an empty one. The first empty slot is taken without
        // looking for duplicates, so link a pair only once.
        uint8_t* list = CityProfileOf(city).neighbours;
        for (int i = 0; i < 6; ++i) {
            if (list[i] == 255) {
                list[i] = static_cast<uint8_t>(neighbour);
                return;
            }
        }
    };
    add(a, b);
    add(b, a);
    RebuildDistanceTablesAfterLoad();
}

void LinkCityLine(std::initializer_list<int> cities) {
    const int* at = cities.begin();
    // {1, 2, 3} links 1-2 and 2-3; a list of one city or none links nothing.
    for (size_t i = 1; i < cities.size(); ++i) LinkCities(at[i - 1], at[i]);
}

namespace {

void ApplySpec(int officer, const OfficerTraits& traits) {
    SetOfficerWar(officer, traits.war);
    SetOfficerIntelligence(officer, traits.intelligence);
    SetOfficerPolitics(officer, traits.politics);
    SetOfficerCharm(officer, traits.charm);
    SetOfficerSoldiers(officer, traits.soldiers);
    SetOfficerTraining(officer, traits.training);
    SetOfficerMorale(officer, traits.morale);
    SetOfficerFame(officer, traits.fame);
    SetOfficerLoyalty(officer, traits.loyalty);
    SetOfficerCompatibility(officer, traits.compatibility);
}

std::vector<int> Walk(int head) {
    std::vector<int> members;
    // 0xFFFF ends a list. The size bound stops a list that loops back on itself after
    // kOfficerCount + 1 entries, so a broken link gives a wrong result instead of a hang.
    for (int at = head; at != 0xFFFF && members.size() <= kOfficerCount; at = GetOfficerNext(at)) {
        members.push_back(at);
    }
    return members;
}

}  // namespace

void MakeRuler(int ruler, int officer, int city, int famePoints) {
    // A ruler always gets the default traits, such as 50 in war.
    ApplySpec(officer, {});
    SetRulerOfficer(ruler, officer);
    SetRulerFamePoints(ruler, famePoints);
    SetOfficerRuler(officer, ruler);
    SetOfficerStatus(officer, OfficerRuler);
    // Counts on every call, so make each ruler once after a reset.
    SetRulerCount(GetRulerCount() + 1);
    if (GetCityRuler(city) != ruler) ChangeCityRuler(city, ruler);
    AddCityOfficer(city, officer);
}

// The city's own ruler is left as it is; only the officer is assigned to ruler.
void MakeServing(int officer, int ruler, int city, const OfficerTraits& traits) {
    ApplySpec(officer, traits);
    SetOfficerRuler(officer, ruler);
    SetOfficerStatus(officer, OfficerGeneral);
    AddCityOfficer(city, officer);
}

void MakeFree(int officer, int city, const OfficerTraits& traits) {
    ApplySpec(officer, traits);
    SetOfficerCity(officer, city);
    AddFreeOfficer(city, officer);
}

void MakeHidden(int officer, int city, const OfficerTraits& traits) {
    ApplySpec(officer, traits);
    SetOfficerCity(officer, city);
    AddHiddenOfficer(city, officer);
}

void MakeTrainee(int officer, int ruler, int city, const OfficerTraits& traits) {
    ApplySpec(officer, traits);
    SetOfficerRuler(officer, ruler);
    AddTrainee(city, officer);
}

std::vector<int> ServingList(int city) { return Walk(GetCityServingHead(city)); }
std::vector<int> FreeList(int city) { return Walk(GetCityFreeHead(city)); }
std::vector<int> TraineeList(int city) { return Walk(GetCityTraineeHead(city)); }

::testing::AssertionResult WorldIsConsistent() {
    std::vector<std::string> problems = CheckWorldConsistency();
    if (problems.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    // All problems go into one failure, a line each.
    for (const std::string& problem : problems) failure << problem << "\n";
    return failure;
}

void WorldTest::SetUp() {
    // Cleared before the reset, so that no hook from an earlier test is still set while the tables
    // are emptied.
    GetWorldHooks() = WorldHooks{};
    ResetWorld();
}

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

void ResetWorld() {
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
        state.servingHead = state.freeHead = state.hiddenHead = state.traineeHead = 0xFFFF;
        state.nextCity = 255;
        state.ruler = 255;
        state.inciter = 255;
        state.population = 100;
        state.loyalty = 50;
        CityProfile& profile = CityProfileOf(city);
        std::memset(&profile, 0, sizeof profile);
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
        record.next = 255;
        record.flags = 1;  // the item exists
    }
    SetRandomSeed(1);
    RebuildDistanceTablesAfterLoad();
}

void LinkCities(int a, int b) {
    auto add = [](int city, int neighbour) {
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
    for (size_t i = 1; i < cities.size(); ++i) LinkCities(at[i - 1], at[i]);
}

namespace {

void ApplySpec(int officer, const OfficerSpec& spec) {
    SetOfficerWar(officer, spec.war);
    SetOfficerIntelligence(officer, spec.intelligence);
    SetOfficerPolitics(officer, spec.politics);
    SetOfficerCharm(officer, spec.charm);
    SetOfficerSoldiers(officer, spec.soldiers);
    SetOfficerTraining(officer, spec.training);
    SetOfficerMorale(officer, spec.morale);
    SetOfficerFame(officer, spec.fame);
    SetOfficerLoyalty(officer, spec.loyalty);
    SetOfficerCompatibility(officer, spec.compatibility);
}

std::vector<int> Walk(int head) {
    std::vector<int> members;
    for (int at = head; at != 0xFFFF && members.size() <= kOfficerCount; at = GetOfficerNext(at)) {
        members.push_back(at);
    }
    return members;
}

}  // namespace

void MakeRuler(int ruler, int officer, int city, int famePoints) {
    ApplySpec(officer, {});
    SetRulerOfficer(ruler, officer);
    SetRulerFamePoints(ruler, famePoints);
    SetOfficerRuler(officer, ruler);
    SetOfficerStatus(officer, OfficerRuler);
    SetRulerCount(GetRulerCount() + 1);
    if (GetCityRuler(city) != ruler) ChangeCityRuler(city, ruler);
    AddCityOfficer(city, officer);
}

void MakeServing(int officer, int ruler, int city, const OfficerSpec& spec) {
    ApplySpec(officer, spec);
    SetOfficerRuler(officer, ruler);
    SetOfficerStatus(officer, OfficerGeneral);
    AddCityOfficer(city, officer);
}

void MakeFree(int officer, int city, const OfficerSpec& spec) {
    ApplySpec(officer, spec);
    SetOfficerCity(officer, city);
    AddFreeOfficer(city, officer);
}

void MakeHidden(int officer, int city, const OfficerSpec& spec) {
    ApplySpec(officer, spec);
    SetOfficerCity(officer, city);
    AddHiddenOfficer(city, officer);
}

void MakeTrainee(int officer, int ruler, int city, const OfficerSpec& spec) {
    ApplySpec(officer, spec);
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
    for (const std::string& problem : problems) failure << problem << "\n";
    return failure;
}

void WorldTest::SetUp() {
    GetWorldHooks() = WorldHooks{};
    ResetWorld();
}

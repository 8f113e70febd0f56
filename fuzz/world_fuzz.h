// What the table targets share: the tables emptied before each input, the
// rules that walk the tables run over whatever a reader left in them, and a
// small consistent world written by the game's own writers for the seeds.
#pragma once

#include <cstring>
#include <fstream>
#include <iterator>

#include "baselib/file.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/city_yields.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/world_check.h"
#include "fuzz/fuzz_target.h"
#include "tools/empty_world.h"

inline void ResetFuzzWorld() { ResetToEmptyWorld(); }

// Runs the rules that walk lists, chains and roads over the whole world;
// each must stay inside its output, however the tables are damaged.
inline void ExerciseFuzzWorld() {
    RebuildDistanceTablesAfterLoad();
    CheckWorldConsistency();
    uint32_t officers[kOfficerCount + 1], places[kCityCount + 1];
    for (int city = 1; city <= kCityCount; ++city) {
        if (ListCityOfficers(0x7FF, city, officers) > kOfficerCount) __builtin_trap();
        ListDevotedOfficers(city, 255, officers);
        ListCitiesFromCity(0x30F, city, places);
        GetCityGoldUpkeep(city);
        GetCityFoodUpkeep(city);
        GetCityGoldIncome(city);
        GetCityFoodHarvest(city);
        FindCityStrategist(city);
        GetCityGovernor(city);
    }
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        CountRulerCities(ruler);
        ListCitiesForRuler(0x20F, ruler, places);
        ListRulersFromRuler(0x112, ruler, places);
        ListRulerOfficers(31, ruler, officers);
    }
    uint32_t items[kItemCount + 1];
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        GetOfficerWar(officer);
        GetOfficerIntelligence(officer);
        GetOfficerPolitics(officer);
        GetOfficerCharm(officer);
        GetOfficerName(officer);
        CompatibilityDistance(officer, officer % kOfficerCount + 1);
        if (ListHeldItems(officer, items, true) > kItemCount) __builtin_trap();
    }
    IsRealmUnified();
}

// Ruler 1 (officer 10) holds cities 1 and 2; officers 11 and 12 serve in
// city 1, 13 is free in city 2 and holds item 3.
inline void MakeFuzzSeedWorld() {
    ResetFuzzWorld();
    auto link = [](int a, int b) {
        CityProfileOf(a).neighbours[0] = static_cast<uint8_t>(b);
        CityProfileOf(b).neighbours[1] = static_cast<uint8_t>(a);
    };
    link(1, 2);
    link(2, 3);
    RebuildDistanceTablesAfterLoad();
    SetRulerOfficer(1, 10);
    SetOfficerRuler(10, 1);
    SetOfficerStatus(10, OfficerRuler);
    ChangeCityRuler(1, 1);
    ChangeCityRuler(2, 1);
    AddCityOfficer(1, 10);
    for (int officer : {11, 12}) {
        SetOfficerRuler(officer, 1);
        SetOfficerStatus(officer, OfficerGeneral);
        AddCityOfficer(1, officer);
    }
    SetOfficerStatus(13, OfficerFree);
    AddFreeOfficer(2, 13);
    ItemTable[3].flags = 1;
    ItemTable[3].kind = ItemWeapon;
    GiveItem(3, 13);
}

// What a writer of the game puts into a file, as bytes.
template <typename Write>
FuzzBytes WrittenBytes(Write write) {
    FileObject file;
    OpenDataFile(file, "A:SEED.TMP", FileOpenCreate);
    write(file);
    CloseFile(file.handle);
    std::ifstream in("SEED.TMP", std::ios::binary);
    FuzzBytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove("SEED.TMP");
    return bytes;
}

// Runs the reader on the bytes as a file, then the rules over the result.
template <typename Read>
int FuzzTableReader(std::span<const uint8_t> bytes, Read read) {
    ResetFuzzWorld();
    PutFuzzFile("FUZZ.Q7", bytes);
    FileObject file;
    if (!OpenDataFile(file, "A:FUZZ.Q7", FileOpenRead)) return 0;
    read(file);
    CloseFile(file.handle);
    ExerciseFuzzWorld();
    return 0;
}

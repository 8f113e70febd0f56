// What a battle fought unseen costs: ten units a side on a fixed field and
// seed, fought to its end by the computed battle, and the same two camps
// played by the battle's full computer for one side turn each.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "baselib/random.h"
#include "battle/battle_ai.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/computed_battle.h"
#include "data/battle_context.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "tools/empty_world.h"

namespace {

bool PlainField(int, uint8_t* terrain, uint8_t* zones) {
    std::fill(terrain, terrain + kBattleCellCount, uint8_t{1});
    std::fill(zones, zones + kBattleCellCount, uint8_t{255});
    terrain[312] = terrain[318] = 7;
    return true;
}

void MakeRuler(int ruler, int officer, int city) {
    SetRulerOfficer(ruler, officer);
    SetOfficerRuler(officer, ruler);
    SetOfficerStatus(officer, OfficerRuler);
    SetRulerCount(GetRulerCount() + 1);
    ChangeCityRuler(city, ruler);
    AddCityOfficer(city, officer);
}

// Two camps of ten: side 1 for ruler 1 of city 2 (the battle city), side 3
// for ruler 2 of city 1, their officers drawn from a fixed seed.
void TenAgainstTen() {
    ResetToEmptyWorld();
    MakeRuler(1, 1, 2);
    MakeRuler(2, 2, 1);
    BattleContext& c = GetBattleContext();
    c.targetCity = 2;
    c.defendingRuler = 1;
    c.attackingRuler = 2;
    for (int o = 0; o < kOfficerCount; ++o) SetOfficerUnit(o, kNoUnitSlot);
    ResetBattleRecords();
    SetSideRuler(1, 1);
    SetSideCamp(1, CampDefence);
    SetSideRuler(3, 2);
    SetSideCamp(3, CampAttack);
    SetSideProvisions(1, 20000);
    SetSideProvisions(3, 20000);
    SetRandomSeed(1234);
    for (int k = 0; k < 20; ++k) {
        const int side = k < 10 ? 1 : 3, officer = (k < 10 ? 10 : 30) + k;
        const int ruler = side == 1 ? 1 : 2;
        SetOfficerWar(officer, RandomBelow(60) + 40);
        SetOfficerIntelligence(officer, RandomBelow(60) + 40);
        SetOfficerTraining(officer, RandomBelow(60) + 40);
        SetOfficerMorale(officer, RandomBelow(60) + 40);
        SetOfficerSoldiers(officer, RandomBelow(8000) + 2000);
        SetOfficerRuler(officer, ruler);
        SetOfficerStatus(officer, OfficerGeneral);
        SetOfficerFormation(officer, RandomBelow(8));
        AddCityOfficer(ruler == 1 ? 2 : 1, officer);
        DetachCityOfficer(GetOfficerCity(officer), officer);
        const int slot = FindFreeUnitSlot();
        SetOfficerUnit(officer, slot);
        SetSlotOfficer(slot, officer);
        SetSlotSide(slot, side);
        AddSideUnit(side, officer);
    }
    SetBattleDay(0);
    SetRandomSeed(99);
}

void BM_ComputedBattleTenUnitsASide(benchmark::State& state) {
    SetBattleGridLoader(PlainField);
    SetBattleUnseen(1);
    int days = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TenAgainstTen();
        state.ResumeTiming();
        AutoBattle();
        days = GetBattleDay();
        benchmark::DoNotOptimize(GetBattleWinner());
    }
    state.counters["days"] = days;
}
BENCHMARK(BM_ComputedBattleTenUnitsASide)->Unit(benchmark::kMillisecond);

// One side's turn of the battle's full computer over the same camps, all
// ten units assessed and acting.
void BM_ComputerSideTurnTenUnits(benchmark::State& state) {
    SetBattleGridLoader(PlainField);
    SetBattleUnseen(1);
    for (auto _ : state) {
        state.PauseTiming();
        TenAgainstTen();
        PrepareComputedBattle();
        SetCurrentSide(3);
        for (int o = 30; o < 50; ++o) SetUnitMoves(o, GetUnitDailyMoves(o));
        state.ResumeTiming();
        benchmark::DoNotOptimize(RunComputerSide());
    }
}
BENCHMARK(BM_ComputerSideTurnTenUnits)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

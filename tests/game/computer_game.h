// A whole game played by the computer alone, headless and unseen: a
// campaign of the built scenario file with no person's ruler, month after
// month through the month start, the seasons, the New Year and every
// ruler's turn with its battles (fought by the computed battle), to
// unification or a limit of years. The tests, the soak and
// the benchmark share it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "baselib/random.h"
#include "battle/battle_aftermath.h"
#include "battle/battle_hooks.h"
#include "battle/battle_state.h"
#include "battle/computed_battle.h"
#include "commands/computer_city_pipeline.h"
#include "commands/computer_ruler_steps.h"
#include "commands/computer_rulers.h"
#include "data/battle_context.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "data/scenario_file.h"
#include "data/world_check.h"
#include "events/month_start_updates.h"
#include "events/new_year.h"
#include "events/ruler_succession.h"
#include "events/season_events.h"
#include "events/standing_effects.h"
#include "game/battle_services.h"
#include "game/command_services.h"
#include "game/month_steps.h"
#include "game/rulers_turns.h"

namespace computer_game {

struct Outcome {
    int months = 0;
    int battles = 0;
    bool unified = false;
    std::vector<std::string> problems;  // the first problem of each kind of check
};

inline Outcome& Current() {
    static Outcome outcome;
    return outcome;
}

// What a battle must leave behind: a winning camp, the city with one of the
// sides or nobody, and every officer's unit slot naming him.
inline std::vector<std::string> CheckBattleInvariants() {
    std::vector<std::string> problems;
    const int winner = GetBattleWinner();
    if (winner != CampDefence && winner != CampAttack) problems.push_back("no camp won the battle");
    const int city = GetBattleContext().targetCity;
    if (city < 1 || city > kCityCount) {
        problems.push_back("the battle had no city");
    } else {
        const int owner = GetCityRuler(city);
        bool ofASide = owner == 255;
        for (int side = 1; side <= 4; ++side) ofASide = ofASide || GetSideRuler(side) == owner;
        if (!ofASide) problems.push_back("the city went to a ruler of no side");
    }
    for (int o = 1; o <= kOfficerCount; ++o) {
        const int slot = GetOfficerUnit(o);
        if (slot != kNoUnitSlot && GetSlotOfficer(slot) != o)
            problems.push_back("officer " + std::to_string(o) + "'s unit slot names another");
    }
    return problems;
}

inline void SettleAndCheck() {
    if (GetBattleWinner() == kBattleNone) return;
    WithdrawBeatenCamp();
    BattleAftermath();
    ++Current().battles;
    for (const std::string& p : CheckBattleInvariants()) Current().problems.push_back("battle: " + p);
}

// Every step of the computer turn, the ruler-level round and the city
// pipeline with them, and the battle services as the shell wires them,
// with nothing shown: with no person's ruler and no watching, every battle
// is fought computed, and one that would be shown is as well.
inline void Wire() {
    BattleServices battle;
    battle.isUnseen = IsBattleUnseen;
    battle.setUnseen = SetBattleUnseen;
    battle.getWinner = GetBattleWinner;
    battle.getSideRuler = GetSideRuler;
    battle.runFieldBattle = AutoBattle;
    battle.autoBattle = AutoBattle;
    battle.aftermath = SettleAndCheck;
    SetBattleServices(battle);
    RegisterBattleHooks();
    ComputerTurnSteps steps;
    steps.assessRulers = AssessRulers;
    steps.runAiRulerRound = RunAiRulerRound;
    steps.runAiCityTurns = RunAiCityTurns;
    steps.freeRulerAiScratch = FreeRulerAiScratch;
    steps.startGame = ResetAiWarThreshold;
    SetComputerTurnSteps(steps);
    GetComputerTurnScenes() = ComputerTurnScenes{};
    InstallRulerSuccession();
}

// A new game of the campaign with every ruler the computer's; false when
// the scenario cannot be read.
inline bool StartGame(int scenario, uint32_t seed) {
    if (LoadScenario(scenario) != 1) return false;
    ClearAllPlayerControl();
    SetRandomSeed(seed);
    Current() = Outcome{};
    RunMonthStep(GetComputerTurnSteps().startGame);
    return true;
}

// One month: the calendar, the world's month start, the seasons and the
// New Year, then every ruler's turn. The world check after it when asked.
inline void PlayMonth(bool check) {
    if (NextMonth() == 1) NextYear();
    CountMonth();
    if (GetMonth() % 3 == 1) SetSeason((GetMonth() - 1) / 3);
    ReseedMonthChance();
    RunMonthStartUpdates();
    RunRulerMonthlyEvents();
    if (GetMonth() % 3 == 1) RunSeasonEvents();
    if (GetMonth() == 1) RunNewYear();
    ShuffleTurnOrder();
    ClearSystemFlag(SystemFreshStart);
    RunRulerTurns();
    ++Current().months;
    if (IsRealmUnified()) Current().unified = true;
    if (check) {
        for (const std::string& problem : CheckWorldConsistency()) {
            Current().problems.push_back(std::to_string(GetYear()) + "/" + std::to_string(GetMonth()) + ": " +
                                         problem);
            break;
        }
    }
}

// Months until unification, a problem or the limit.
inline const Outcome& Play(int months, bool check) {
    while (Current().months < months && !Current().unified && Current().problems.empty()) PlayMonth(check);
    return Current();
}

// The tables a run leaves: owners, treasuries and every officer's place.
inline std::vector<int> Tables() {
    std::vector<int> t;
    for (int c = 1; c <= kCityCount; ++c) {
        t.push_back(GetCityRuler(c));
        t.push_back(GetCityReserve(c));
        t.push_back(GetCityLoyalty(c));
        t.push_back(GetCityDevelopment(c));
    }
    for (int r = 1; r <= kRulerCount; ++r) {
        t.push_back(GetRulerOfficer(r));
        t.push_back(GetRulerGold(r));
        t.push_back(GetRulerFood(r));
    }
    for (int o = 1; o <= kOfficerCount; ++o) {
        t.push_back(GetOfficerStatus(o));
        t.push_back(GetOfficerCity(o));
        t.push_back(GetOfficerRuler(o));
        t.push_back(GetOfficerSoldiers(o));
    }
    return t;
}

}  // namespace computer_game

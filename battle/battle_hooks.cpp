#include "battle/battle_hooks.h"

#include "battle/battle_aftermath.h"
#include "battle/battle_ai.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/computed_battle.h"
#include "battle/day_phases.h"
#include "battle/persuasion.h"
#include "battle/player_orders.h"
#include "battle/side_turn.h"
#include "battle/tactic_choice.h"
#include "battle/tactics.h"
#include "battle/troop_tactics.h"
#include "battle/unit_action_ai.h"
#include "data/world_hooks.h"

namespace {

// The stock of the battle computer is taken for the unit about to act
// before its tactics are weighed.
int SituationNearestEnemy(int) { return GetBattleSituation().nearestEnemy; }

// An executed captive ruler's death is told and his line followed, and an
// executed captive leaves the end conditions' targets, as for every
// officer who dies.
void ExecutedRulerDied(int officer) {
    if (GetWorldHooks().rulerOfficerDied != nullptr) GetWorldHooks().rulerOfficerDied(officer);
}

void ReplaceExecutedTarget(int officer) {
    if (GetWorldHooks().targetOfficerDied != nullptr) GetWorldHooks().targetOfficerDied(officer);
}

void ChooseDayWeatherAndWind() {
    SetWeather(ChooseDayWeather());
    SetWindDirection(ChooseDayWind());
}

}  // namespace

void RegisterBattleHooks() {
    RegisterBattleDayPhases();
    GetBattleDayServices().sideTurn = RunSideTurn;
    // A person's side takes its orders; the tactics and the unit commands
    // are the battle's own.
    GetSideTurnServices().playerOrders = RunPlayerOrders;
    GetSideTurnServices().delegationWatch = RunDelegationWatch;
    UnitCommandServices& commands = GetUnitCommandServices();
    commands.canQuickAttack = [](int officer) { return CanUseQuickAttack(officer) != 0; };
    commands.runQuickAttack = [](int officer) { RunQuickAttack(officer); };
    commands.canFury = [](int officer) { return CanUseFury(officer) != 0; };
    commands.runFury = RunFury;
    commands.canVolley = [](int officer) { return CanUseVolley(officer) != 0; };
    commands.runVolley = RunVolley;
    TacticHooks& tactics = GetTacticHooks();
    tactics.runSpecialTacticMenu = RunSpecialTacticMenu;
    tactics.extinguishByRain = ExtinguishByRain;
    tactics.drawWeather = DrawWeather;
    tactics.drawWind = DrawWind;
    tactics.acceptsDuel = AcceptsDuel;
    GetTacticChoiceHooks().nearestEnemy = SituationNearestEnemy;
    BattleAiServices& ai = GetBattleAiServices();
    ai.persuasionOutcome = PersuasionOutcome;
    ai.persuasionChance = PersuasionChance;
    ai.attemptPersuasion = AttemptPersuasion;
    ai.incite = InciteCityPeople;
    ai.tryTactics = TryTactics;
    ai.trySupportTactics = TrySupportTactics;
    ai.tryFallbackTactics = TryFallbackTactics;
    ai.tryFireRelief = TryFireRelief;
    ComputedDayPhases& day = GetComputedDayPhases();
    day.chooseWeatherAndWind = ChooseDayWeatherAndWind;
    day.applyHunger = ApplyHunger;
    day.refreshUnitsForDay = RefreshUnitsForDay;
    day.dayEnd = BattleDayEnd;
    GetAftermathServices().rulerDied = ExecutedRulerDied;
    GetAftermathServices().replaceTargetOfficer = ReplaceExecutedTarget;
}

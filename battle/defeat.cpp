/*
 * Takes units out of a battle by capture, by withdrawal to a city or by the rout of a beaten camp.
 * A unit that tries to leave goes through TryEscape, which names a captor or kBattleNone, and then
 * on to CaptureOfficer or WithdrawUnit. Both of these clear the unit from the map before the
 * officer moves from his side's list to the captives or to a city. Losing a ruler marks his camp
 * as beaten on either path. Messages go through Services, and a hook left null is skipped.
 */
#include "battle/defeat.h"

#include <algorithm>

#include "baselib/random.h"
#include "battle/battle_aftermath.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/formation.h"
#include "battle/retreat.h"
#include "data/battle_context.h"
#include "data/city_table.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

namespace {

DefeatServices Services;

// The penalty for the nearest enemy at step distance 0..3, then for 1..4
// enemies next to the unit.
constexpr int kEscapeTable[8] = {80, 60, 40, 20, 10, 40, 70, 100};
constexpr int kCaptureMessage = 21006;
constexpr int kPlayerCaptiveMessage = 21007;
constexpr int kGotAwayMessage = 21044;

bool Shown() { return IsBattleUnseen() == 0; }
int OtherCamp(int camp) { return camp == CampAttack ? CampDefence : CampAttack; }

void Announce(int message, int a, int b, int city) {
    if (Shown() && Services.announce != nullptr) Services.announce(message, a, b, city);
}

void LeaveMap(int officer) {
    PlaceUnitOnGrid(officer, false);
    SetUnitCell(officer, kBattleNone, kBattleNone);
}

// d is a tenth of the captive's lead in fame, never below 0. With fame 900 against 300, d is 60: a
// capture in combat pays 310 fame for a ruler and 190 for another officer, and a capture on
// withdrawal pays 390 and 230. Only combat raises morale.
void PayMerit(int captive, int captor, int mode) {
    int d = std::max(GetOfficerFame(captive) - GetOfficerFame(captor), 0) / 10;
    bool ruler = IsOfficerRuler(captive);
    if (mode == CaptureInCombat) {
        AddOfficerFame(captor, ruler ? d + 250 : d * 2 / 3 + 150);
        AddOfficerExperience(captor, ruler ? 750 : 500);
        AddOfficerMorale(captor, 5);
    } else {
        AddOfficerFame(captor, ruler ? d * 2 / 3 + 350 : d / 2 + 200);
        AddOfficerExperience(captor, ruler ? 500 : 300);
    }
}

// The captive's current formation is taken on a 20 per cent roll. If the captor knows it already,
// another one is picked and a second roll of 30 per cent must succeed, so that path works in at
// most 6 of 100 cases.
void LearnFromCaptive(int captive, int captor) {
    int f = GetOfficerFormation(captive);
    if (!PercentChance(20) || f == 0) return;
    if (OfficerKnowsFormation(captor, f)) {
        f = PickFormationToLearn(captor, captive, 0);
        if (f <= 0 || f >= kFormationCount || !PercentChance(30)) return;
    }
    // Formation f is bit f of the set, so adding one keeps those already known.
    SetOfficerFormations(captor, GetOfficerFormations(captor) | 1 << f);
    if (Shown() && Services.learned != nullptr) Services.learned(captor, f);
}

// The attack side counts only its units on the map, the defence all its own units. Any side that
// is not a main side gives 0, so losing its units never ends the battle in FleeOrBeCaptured.
int CountMainSideUnits(int officer) {
    int side = GetUnitSide(officer);
    if (!IsMainSide(side)) return 0;
    int flags = QueryOwnSide | (IsAttackSide(side) ? QueryOnMapOnly : 0);
    return CollectBattleUnits(side, flags, nullptr, nullptr);
}

// A routed unit withdraws to its city or is taken; with no city it is taken
// at once by an enemy on the map, else by the winner's main side.
void Rout(int officer) {
    int city = ChooseRetreatCity(officer);
    if (city != kNoCity) {
        FleeOrBeCaptured(officer, city);
        return;
    }
    // Mode 1 makes no escape roll: it names a random enemy on the map, or kBattleNone when there
    // is none.
    int captor = TryEscape(officer, 1);
    if (captor != kBattleNone) {
        CaptureOfficer(officer, captor, CaptureAtRout);
        return;
    }
    MarkUnitActed(officer);
    TakeUnitCaptive(officer, IsAttackUnit(officer) ? 1 : 3);
}

}  // namespace

DefeatServices& GetDefeatServices() { return Services; }

void DefeatUnit(int officer, int victor) {
    if (!HasBattleUnit(victor) || !AreUnitsEnemies(officer, victor)) return;
    CaptureOfficer(officer, victor, CaptureInCombat);
}

// The counts of captures rise in every mode, but a capture at a rout brings no message and no
// merit. Merit and learning come before TakeUnitCaptive, while the captive still belongs to his
// own side.
void CaptureOfficer(int captive, int captor, int mode) {
    AddOfficerCaptures(captor, 1);
    AddOfficerTimesCaptured(captive, 1);
    if (mode != CaptureAtRout) {
        bool played = IsPlayerRuler(GetOfficerRuler(captive));
        Announce(played ? kPlayerCaptiveMessage : kCaptureMessage, captor, captive, kNoCity);
        PayMerit(captive, captor, mode);
        if (mode == CaptureInCombat) LearnFromCaptive(captive, captor);
    }
    MarkUnitActed(captive);
    TakeUnitCaptive(captive, GetUnitSide(captor));
}

void TakeUnitCaptive(int officer, int side) {
    if (!HasBattleUnit(officer)) return;
    LeaveMap(officer);
    // Camp and side are asked before RemoveSideUnit takes the officer off his side's list.
    if (IsOfficerRuler(officer)) SetCampBeaten(GetUnitCamp(officer), true);
    RemoveSideUnit(GetUnitSide(officer), officer);
    AddSideCaptive(side, officer);
    // The camp's unit count on the status bar is one fewer.
    if (Shown() && Services.redrawTroops != nullptr) Services.redrawTroops();
}

void WithdrawUnit(int officer, int city) {
    if (!HasBattleUnit(officer)) return;
    LeaveMap(officer);
    int camp = GetUnitCamp(officer);
    // A withdrawing ruler decides the battle for the other camp at once, whereas a captured one
    // only marks his camp as beaten.
    if (IsOfficerRuler(officer)) {
        SetCampBeaten(camp, true);
        DecideBattle(OtherCamp(camp), EndWithdrew);
    }
    RemoveSideUnit(GetUnitSide(officer), officer);
    AddCityOfficer(city, officer);
}

// War 70, intelligence 40 and mobility 8 give 40 + 70 * 2 * 8 / 16 = 110. One adjacent enemy costs
// 10 and a nearest distance of 1 costs 60, which leaves 40 per cent. The result is held to 0..100.
int EscapeChance(int officer, int adjacent, int nearest) {
    if (HoldsHorse(officer)) return 100;
    // Entries 4..7 serve 1..4 adjacent enemies, and any other count costs nothing. A distance
    // beyond the table costs 20, the same as distance 3.
    int p = (adjacent >= 1 && adjacent <= 4 ? kEscapeTable[3 + adjacent] : 0) +
            (nearest >= 0 && nearest < 4 ? kEscapeTable[nearest] : 20);
    int w = GetOfficerWar(officer), i = GetOfficerIntelligence(officer);
    int mobility = FormationMobilityForOfficer(GetUnitFormation(officer), officer);
    int chance = std::min(w, i) + std::max(w, i) * 2 * mobility / 16 - p;
    return std::min(std::max(chance, 0), 100);
}

int TryEscape(int officer, int mode) {
    uint16_t enemies[kBattleUnitCount + 1];
    int n = CollectBattleUnitsOf(officer, QueryEnemySides | QueryOnMapOnly, nullptr, enemies);
    if (n == 0) return kBattleNone;
    if (mode == 1) return enemies[RandomBelow(static_cast<uint32_t>(n))];
    int adjacent, nearest, captor = kBattleNone;
    if (Shown()) {
        adjacent = 0;
        nearest = kBattleNone;
        for (int k = 0; k < n; ++k) {
            int d = UnitStepDistance(officer, enemies[k]);
            if (d == 1) ++adjacent;
            // The strict comparison keeps the first listed enemy when several are equally near.
            if (d < nearest) {
                nearest = d;
                captor = enemies[k];
            }
        }
    } else {
        adjacent = BattleValue(2, officer, officer);
        nearest = BattleValue(20, officer, officer);
    }
    if (captor == kBattleNone || BattleChance(EscapeChance(officer, adjacent, nearest), officer, captor))
        return kBattleNone;
    return captor;
}

// The unit count and the camp are read first, because both ways out remove the unit. A count of 1
// therefore means that he was the last.
int FleeOrBeCaptured(int officer, int city) {
    int count = CountMainSideUnits(officer);
    int camp = GetUnitCamp(officer);
    MarkUnitActed(officer);
    int captor = TryEscape(officer, 0);
    if (captor == kBattleNone) {
        Announce(kGotAwayMessage, officer, kBattleNone, city);
        WithdrawUnit(officer, city);
    } else {
        CaptureOfficer(officer, captor, CaptureWithdrawing);
    }
    if (count != 1) return 0;
    DecideBattle(OtherCamp(camp), EndWipedOut);
    return 1;
}

// His own city, when valid and not the one under attack, is the only choice. Otherwise
// ListRetreatCities fills the list.
int ChooseWithdrawCities(int officer, uint8_t* out) {
    int own = GetOfficerCity(officer);
    if (own >= 1 && own <= kCityCount && own != GetBattleContext().targetCity) {
        out[0] = static_cast<uint8_t>(own);
        out[1] = kNoCity;
        return 1;
    }
    return ListRetreatCities(officer, out);
}

int ChooseRetreatCity(int officer) {
    uint8_t cities[kCityCount + 2];
    int n = ChooseWithdrawCities(officer, cities);
    if (n == 0) return kNoCity;
    if (n > 1 && IsPlayerControlled(officer) && Services.chooseCity != nullptr) {
        int city;
        // The picker is asked again until a city is confirmed, so a person cannot refuse the
        // retreat.
        do city = Services.chooseCity(officer, cities, n);
        while (city == kNoCity);
        return city;
    }
    return cities[RandomBelow(static_cast<uint32_t>(n))];
}

void RouteBeatenCamp(int camp) {
    for (int s = 1; s <= kBattleSideCount; ++s) {
        if (GetSideCamp(s) != camp || GetSideRuler(s) == 255) continue;
        // The units are gathered into an array before any is routed, since Rout takes them off the
        // side's list being read.
        uint16_t units[kBattleUnitCount + 1];
        CollectBattleUnits(s, QueryOwnSide | QueryOnMapOnly, nullptr, units);
        for (int k = 0; units[k] != kBattleNone; ++k) Rout(units[k]);
    }
    if (camp == CampDefence) RetreatWaitingOfficers(1, true);
}

// Does nothing for a unit off the map or with troops left. A victor who has left the map earns
// nothing here: the unit is routed and may still reach a city.
void ClearEmptyUnit(int officer, int victor) {
    if (!IsUnitOnMap(officer) || GetUnitTroops(officer) != 0) return;
    if (IsUnitOnMap(victor) && AreUnitsEnemies(officer, victor)) {
        DefeatUnit(officer, victor);
        return;
    }
    Rout(officer);
}

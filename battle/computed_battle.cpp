/*
 * Plays a whole battle by formula, with no orders from a player, and shows at most a table of
 * troops. AutoBattle lays out a made-up field, places the units and runs the days; each day the
 * sides take turns in RunComputedSideTurn, where one unit after another flees, heals, tries a
 * tactic or attacks. Field, units and current side live in the shared battle state, so
 * PrepareComputedBattle has to run before the days and SetCurrentSide before a side's turn. The
 * day phases and the display are reached through hooks that callers may leave unset.
 */
#include "battle/computed_battle.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "battle/battle_ai.h"
#include "battle/battle_aftermath.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/combat.h"
#include "battle/defeat.h"
#include "battle/facing.h"
#include "battle/formation.h"
#include "battle/movement.h"
#include "data/battle_context.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "media/value_sorting.h"

// Names are padded to eight bytes and troops to five digits, which keeps the columns even.
// DrawProgress has 48 bytes for a line and snprintf cuts anything longer.
const char* const kProgressLineFormat = "%8s %5u\n";

namespace {

// An unset weather or refresh hook falls back to KeepWeatherAndWind or RefreshFieldUnits; an unset
// hunger or day-end hook skips that phase.
ComputedDayPhases Phases;
// Each hook is tested before it is called, so with none set the battle is still played out, just
// without display.
ProgressView View;

constexpr int kSkillHealing = 4;     // 仙術
constexpr int kCastleKind = 7;
constexpr const char* kUsedTactic = "\x25\x73\x82\xcd\x25\x73\x82\xf0\x8e\x67\x82\xc1\x82\xbd";  // %sは%sを使った
constexpr const char* kTookCastle =
    "\x25\x73\x82\xaa\x8f\xe9\x82\xf0\x90\xe8\x97\xcc\x82\xb5\x82\xdc\x82\xb5\x82\xbd";  // %sが城を占領しました

// The tactics a computed battle knows, in the order they are tried; the
// name table holds the healing art as entry 6.
enum ComputedTactic : int { Illusion, Sorcery, Flood, Landslide, Rockfall, Ambush };
// The stamina is both the least the officer must have and the price he pays once the tactic counts
// as used.
struct ComputedTacticRow {
    int skill;
    int stamina;
};
// Rows are indexed by ComputedTactic, as are the names below, so all three must keep the same
// order.
constexpr ComputedTacticRow kTactics[kComputedTacticCount] = {
    {13, 60}, {14, 60}, {16, 50}, {29, 50}, {10, 30}, {12, 30},
};
constexpr const char* kTacticNames[kComputedTacticCount + 1] = {
    "\x8c\xb6\x8f\x70", "\x97\x64\x8f\x70", "\x90\x85\x8c\x76", "\x93\x79\x8d\xbb",
    "\x97\x8e\x90\xce", "\x95\x9a\x95\xba", "\x90\xe5\x8f\x70",
};

int BattleCity() { return GetBattleContext().targetCity; }
// Any value other than CampAttack gives CampAttack.
int OtherCamp(int camp) { return camp == CampAttack ? CampDefence : CampAttack; }

void Notice(const char* format, const char* a, const char* b) {
    // The format may hold a second %s, so a missing b becomes an empty string and not a null
    // pointer.
    if (View.notice != nullptr) View.notice(format, a, b != nullptr ? b : "");
}

template <typename F>
void ForEachChainUnit(int side, F f) {
    for (int o = GetSideUnitHead(side), n = 0; o != kBattleNone && n < kBattleUnitCount; ++n) {
        // The next unit is read before f runs, since f may take this one out of the chain. The
        // count n ends the walk even if the chain were to loop.
        int next = GetOfficerNext(o);
        f(o);
        o = next;
    }
}

int ChainLength(int side) {
    int n = 0;
    ForEachChainUnit(side, [&](int) { ++n; });
    return n;
}

// Sides without a ruler (255) take no column, so the others close up. Units still on their way are
// in the chain and get a line too.
void DrawProgress() {
    if (View.print == nullptr) return;
    if (View.clear != nullptr) View.clear();
    int column = 0;
    for (int s = 1; s <= kBattleSideCount; ++s) {
        if (GetSideRuler(s) == 255) continue;
        int y = 8;
        const int x = ProgressColumnX(column++), colour = ProgressColour(s);
        ForEachChainUnit(s, [&](int o) {
            char line[48];
            std::snprintf(line, sizeof line, kProgressLineFormat, GetOfficerName(o),
                          static_cast<unsigned>(GetUnitTroops(o)));
            View.print(x, y, colour, line);
            y += 20;
        });
    }
    if (View.refresh != nullptr) View.refresh();
}

void Wait(int units) {
    if (View.wait != nullptr) View.wait(units);
}

// Castle numbering as the shown battle does it: castle cells in row order.
void NumberCastleCells() {
    // k is both the last number given and the count. Numbering starts at 1 and stops at
    // kBattleCastleCount; castle cells beyond that get no number.
    int k = 0;
    for (int y = 0; y < kBattleMapHeight && k < kBattleCastleCount; ++y)
        for (int x = 0; x < kBattleMapWidth && k < kBattleCastleCount; ++x) {
            if (!IsCastleCellAt(x, y)) continue;
            ++k;
            SetCastleId(k, k);
            SetCastleCell(k, x, y);
        }
    SetCastleCount(k);
}

// The real map is loaded only to count its castle cells; its terrain is then overwritten by a
// random mix. If loading fails the field still gets one castle.
void MakeUpField() {
    int k = 0;
    if (LoadBattleGrids(GetBattleMapNumber()))
        for (int i = 0; i < kBattleCellCount; ++i) k += (TerrainKindGrid[i] & 0x0F) == kCastleKind ? 1 : 0;
    int candidates[5];
    for (int& c : candidates) c = RandomBelow(3) + 1;
    const int ground = GetCityTerrain(BattleCity());
    // Each cell draws one of five candidates, so in a mountain city about two cells in five become
    // kind 4, and in a water city three in five kind 5. TacticHits asks for these kinds for a
    // landslide and a flood; the other draws only give 1 to 3.
    if (ground == GroundMountain) candidates[0] = candidates[1] = 4;
    if (ground == GroundWater) candidates[0] = candidates[1] = candidates[2] = 5;
    for (uint8_t& cell : TerrainKindGrid) cell = static_cast<uint8_t>(candidates[RandomBelow(5)]);
    const int castles = std::min(std::max(k, 1), kBattleCellCount);
    // This has to follow the random fill, which would overwrite the castles, and come before they
    // are numbered.
    for (int i = 0; i < castles; ++i) TerrainKindGrid[i] = kCastleKind;
    NumberCastleCells();
}

// Attackers are kept off castle cells, so a made-up field never starts with a castle in their
// hands.
bool IsFreeFor(int officer, int x, int y) {
    if (!IsOnBattleMap(x, y) || IsCellOccupied(x, y) || TestCellOverlay(x, y, CellBurning)) return false;
    return !(IsAttackUnit(officer) && IsCastleCellAt(x, y));
}

// Defenders fill the castles in order of number and then the open field; attackers go straight to
// the first free open cell, row by row.
Point FirstFreeCell(int officer) {
    if (IsDefenceUnit(officer))
        for (int c = 1; c <= kBattleCastleCount; ++c) {
            if (IsNoCastle(GetCastleId(c))) continue;
            Point p = GetCastleCell(c);
            if (IsFreeFor(officer, p.x, p.y)) return p;
        }
    for (int y = 0; y < kBattleMapHeight; ++y)
        for (int x = 0; x < kBattleMapWidth; ++x)
            if (IsFreeFor(officer, x, y)) return {x, y};
    return {0, 0};
}

void ArriveOnDay() {
    for (int s = 1; s <= kBattleSideCount; ++s) {
        if (GetSideRuler(s) == 255) continue;
        ForEachChainUnit(s, [](int o) {
            int d = GetUnitArrivalDelay(o);
            if (d == 0) return;
            // A delay of 1 brings the unit in today. It is stored as 0 before RefreshFieldUnits
            // runs, which skips units with a delay, so a newcomer gets his moves on the day he
            // arrives.
            SetUnitArrivalDelay(o, d - 1);
            if (d == 1) PlaceComputedUnit(o);
        });
    }
    DrawProgress();
}

// A preset holds for one day start and is then cleared. Without one, yesterday's weather and wind
// simply stay.
void KeepWeatherAndWind() {
    if (GetPresetWeather() != kBattleNone) SetWeather(GetPresetWeather());
    if (GetPresetWind() != kBattleNone) SetWindDirection(GetPresetWind());
    SetPresetWeather(kBattleNone);
    SetPresetWind(kBattleNone);
}

void RefreshFieldUnits() {
    for (int s = 1; s <= kBattleSideCount; ++s)
        ForEachChainUnit(s, [](int o) {
            if (GetUnitArrivalDelay(o) != 0) return;
            SetUnitMoves(o, GetUnitDailyMoves(o));
            // Injury eats into the daily recovery: injury 4 leaves 6 points, and 10 or more leaves
            // none but takes nothing away.
            AddUnitStamina(o, std::max(10 - GetOfficerInjury(o), 0));
            ClearUnitActed(o);
        });
}

void ComputedDayStart() {
    (Phases.chooseWeatherAndWind != nullptr ? Phases.chooseWeatherAndWind : KeepWeatherAndWind)();
    // The first day skips arrivals and hunger, as PrepareComputedBattle has just placed the units
    // without delay. A delay of 1 therefore means the second day.
    if (TestBattleDayFlag(FirstDayBegun)) {
        ArriveOnDay();
        if (Phases.applyHunger != nullptr) Phases.applyHunger();
    }
    (Phases.refreshUnitsForDay != nullptr ? Phases.refreshUnitsForDay : RefreshFieldUnits)();
    SetBattleDayFlag(FirstDayBegun);
}

// 1 when the days stopped with the battle decided.
int RunComputedDays() {
    // No turns are played once the counter reaches kLastBattleDay; the battle is then settled by
    // DefendersHoldOut.
    while (GetBattleDay() < kLastBattleDay) {
        ComputedDayStart();
        uint32_t sides[kBattleSideCount];
        int n = 0;
        for (int s = 1; s <= kBattleSideCount; ++s)
            if (GetSideRuler(s) != 255) sides[n++] = static_cast<uint32_t>(s);
        // On about half the days the order of turns is shuffled. The list is built anew each day,
        // so the other days go by side number.
        if (PercentChance(50)) ShuffleValues(sides, n, 10);
        for (int k = 0; k < n; ++k) {
            SetCurrentSide(static_cast<int>(sides[k]));
            // The second check is needed because a side turn that takes a castle returns 0 without
            // looking for the end itself.
            if (RunComputedSideTurn() == 1 || CheckBattleEnd() == 1) return 1;
        }
        if (Phases.dayEnd != nullptr) Phases.dayEnd();
        SetBattleDay(GetBattleDay() + 1);
    }
    DefendersHoldOut();
    return 1;
}

// Own units of the current side on the map that may still act.
int ReadyUnits(uint16_t* out) {
    return CollectBattleUnits(GetCurrentSide(), QueryOwnSide | QueryOnMapOnly, CanStillAct, out);
}

// Runs when no enemy is left on the map. One ready unit drawn at random makes the attempt, and his
// war is the per-cent chance: war 80 succeeds four times in five.
void TryTakeCastle() {
    if (!IsAttackSide(GetCurrentSide()) || GetCastleCount() == 0) return;
    uint16_t ready[kBattleUnitCount + 1];
    const int n = ReadyUnits(ready);
    if (n == 0) return;
    const int officer = ready[RandomBelow(static_cast<uint32_t>(n))];
    for (int c = 1; c <= kBattleCastleCount; ++c) {
        if (IsNoCastle(GetCastleId(c)) || IsCastleTaken(c)) continue;
        if (PercentChance(static_cast<uint32_t>(GetOfficerWar(officer)))) {
            Notice(kTookCastle, GetOfficerName(officer), nullptr);
            AddOfficerFame(officer, 100);
            SetOfficerCastlesTaken(officer, GetOfficerCastlesTaken(officer) + 1);
            MarkCastleTaken(c);
        }
        // Hit or miss, the turn's single attempt is spent on the first castle not yet taken.
        return;
    }
}

// Enemies on the map, largest troops first (the first of equals first).
int EnemiesByTroops(int officer, uint16_t* out) {
    int n = CollectBattleUnitsOf(officer, QueryEnemySides | QueryOnMapOnly, nullptr, out);
    std::stable_sort(out, out + n, [](uint16_t a, uint16_t b) { return GetUnitTroops(a) > GetUnitTroops(b); });
    return n;
}

bool TryFlee(int officer) {
    const int troops = GetUnitTroops(officer) / 100;
    const int camp = CollectBattleUnitsOf(officer, QueryFriendlySides | QueryOnMapOnly | QueryTroopSum, nullptr, nullptr);
    // Only a unit whose share of its camp's troops comes to 2 or less thinks of flight. With no
    // city to go to it stays and goes on to its other choices.
    if (SharePercent(static_cast<uint32_t>(troops), static_cast<uint32_t>(camp)) > 2) return false;
    uint8_t cities[kCityCount + 2];
    const int n = ChooseWithdrawCities(officer, cities);
    if (n == 0) return false;
    // Being captured on the way also counts as the unit's action, so the result is true either
    // way.
    FleeOrBeCaptured(officer, cities[RandomBelow(static_cast<uint32_t>(n))]);
    return true;
}

bool TryHealing(int officer) {
    if (!OfficerHasSkill(officer, kSkillHealing) || !HasStaminaAtLeast(officer, 50)) return false;
    uint16_t camp[kBattleUnitCount + 1];
    const int n = CollectBattleUnitsOf(officer, QueryFriendlySides | QueryOnMapOnly, nullptr, camp);
    for (int k = 0; k < n; ++k) {
        const int o = camp[k];
        AddOfficerMorale(o, 10);
        SetUnitWounded(o, 0);
        ClearUnitConfused(o);
        // Units of the side that have already acted may act again this turn. The healer himself is
        // marked as acted by RunComputedSideTurn afterwards, and the 50 stamina limits how often
        // this can repeat.
        ClearUnitActed(o);
        SetUnitMoves(o, GetUnitDailyMoves(o));
    }
    AddOfficerExperience(officer, 100 * n);
    SubUnitStamina(officer, 50);
    Notice(kUsedTactic, GetOfficerName(officer), kTacticNames[kComputedTacticCount]);
    return true;
}

// Illusion and sorcery roll against the enemy's intelligence: 90 gives 70 per cent, or 35 with
// composure. The others roll nothing and depend on the cell, the enemy's for flood, landslide and
// ambush, the user's own for a rockfall.
bool TacticHits(int tactic, int user, int enemy) {
    switch (tactic) {
    case Illusion:
    case Sorcery: {
        int p = std::max(100 - GetOfficerIntelligence(enemy) / 3, 0);
        if (HasComposure(enemy)) p /= 2;
        return PercentChance(static_cast<uint32_t>(p));
    }
    case Flood: return IsUnitOnTerrainKind(enemy, 5);
    case Landslide: return IsUnitOnTerrainKind(enemy, 4);
    case Rockfall: return IsUnitOnCastleCell(user);
    default: return IsUnitOnTerrainKind(enemy, 3);
    }
}

// This looks at the terrain class of the formation, not at the cell: a unit drawn up for that
// ground takes half the losses.
bool OnGround(int officer, int ground) { return FormationTerrainClass(GetUnitFormation(officer)) == ground; }

int TacticLosses(int tactic, int user, int enemy) {
    switch (tactic) {
    case Illusion:
    case Sorcery: return RandomBelow(1000) + 2000;
    case Flood: {
        int l = RandomBelow(1000) + 2000;
        return OnGround(enemy, GroundWater) ? l / 2 : l;
    }
    case Landslide: {
        int l = RandomBelow(1000) + 2000;
        return OnGround(enemy, GroundMountain) ? l / 2 : l;
    }
    case Rockfall:
        // The stronger the city's defence, the heavier the stones: 5000 troops behind defence 1000
        // against 6000 men make 15 per cent of 5000, 750, plus 400, so 1150.
        return MultiplyDivide(GetUnitTroops(user), GetCityDefence(BattleCity()) / 100 + 5, 100) +
               GetUnitTroops(enemy) / 15;
    default: {
        // Grows with the root of the user's troops: 10000 men give 2000 plus 1 to 500, and four
        // times as many only double the first part.
        int l = static_cast<int>(IntegerSqrt(static_cast<uint32_t>(GetUnitTroops(user)))) * 20 + RandomBelow(500) + 1;
        return OnGround(enemy, GroundMountain) ? l / 2 : l;
    }
    }
}

// Goes through the table until one tactic counts as used; a failed roll only moves on to the next.
// The enemies are listed again for each, as a sorcery before may have cleared some away.
bool TryComputedTactics(int officer) {
    for (int t = 0; t < kComputedTacticCount; ++t) {
        if (!OfficerHasSkill(officer, kTactics[t].skill) || !HasStaminaAtLeast(officer, kTactics[t].stamina)) continue;
        uint16_t enemies[kBattleUnitCount + 1];
        const int n = EnemiesByTroops(officer, enemies);
        if (n == 0) continue;
        const int w = GetOfficerWar(officer), i = GetOfficerIntelligence(officer);
        // The chance runs from 10 to 90 per cent and favours intelligence over war: 90 against 60
        // gives 70, 60 against 90 gives 10.
        if (!PercentChance(static_cast<uint32_t>(std::min(std::max(i + 30 - w, 0), 80) + 10))) continue;
        int hits = 0;
        for (int k = 0; k < n; ++k) {
            if (!TacticHits(t, officer, enemies[k])) continue;
            DealLosses(officer, enemies[k], TacticLosses(t, officer, enemies[k]), false);
            ++hits;
            // These two strike a single enemy, and as the list is sorted it is the one with the
            // most troops among those that can be hit.
            if (t == Rockfall || t == Ambush) break;
        }
        if (t == Sorcery) {
            // Sorcery counts for nothing, but a unit it emptied does not
            // stay on the field without troops.
            for (int k = 0; k < n; ++k) ClearEmptyUnit(enemies[k], officer);
            continue;
        }
        // An illusion that fooled nobody is still used up: it costs its stamina, earns 50
        // experience and ends the unit's action. The others without a hit cost nothing.
        if (t != Illusion && hits == 0) continue;
        // Defeats wait until all blows have fallen. The map test passes over units that an earlier
        // defeat has already removed.
        for (int k = 0; k < n; ++k)
            if (IsUnitOnMap(enemies[k]) && GetUnitTroops(enemies[k]) == 0) DefeatUnit(enemies[k], officer);
        AddOfficerExperience(officer, 100 * hits + 50);
        SubUnitStamina(officer, kTactics[t].stamina);
        Notice(kUsedTactic, GetOfficerName(officer), kTacticNames[t]);
        return true;
    }
    return false;
}

// The choices stand in order of precedence, and the first that is carried out ends the action; the
// plain attack is what remains. Only units of a main side try incitement.
void ComputedUnitAction(int officer) {
    uint16_t enemies[kBattleUnitCount + 1];
    if (EnemiesByTroops(officer, enemies) == 0) return;
    int target = enemies[0];
    if (IsMainSideUnit(officer) && TryComputerIncitement(officer) == 1) return;
    if (TryFlee(officer) || TryHealing(officer) || TryComputedTactics(officer)) return;
    // A sorcery that failed may still have emptied the target and taken it
    // off the field: the blow goes to the strongest enemy still there.
    if (!IsUnitOnMap(target)) {
        if (EnemiesByTroops(officer, enemies) == 0) return;
        target = enemies[0];
    }
    AutoAttack(officer, target);
}

// Same scale as the footing in combat.cpp, 1/32 per point and at most 31/32 taken off; the caller
// supplies both factors.
int FootingTerm(int losses, int t, int u) {
    if (t > u) return losses + MultiplyDivide(losses, t - u, 32);
    return static_cast<int>(SaturatingSub(static_cast<uint32_t>(losses),
                                          static_cast<uint32_t>(MultiplyDivide(losses, std::min(u - t, 31), 32))));
}

// The strength of a side in the simple formula: the one champion counts as
// the champion whatever his formation.
int AutoValue(int officer, int mode, int troops) {
    if (GetOfficerPerson(officer) == 2) {
        // The comparison relies on the two melee modes being numbered before the two bow modes.
        const int base = mode <= StrengthAttack ? GetOfficerWar(officer) : 25;
        return (2 * base + GetOfficerFame(officer) / 400 + 25) * 50 / 16 + 1;
    }
    return ApplyFormationValue(officer, AttackStrength(officer, mode, troops, 0), mode);
}

}  // namespace

ComputedDayPhases& GetComputedDayPhases() { return Phases; }
ProgressView& GetProgressView() { return View; }

// 128 across per side and 20 down per unit, with a margin of 8 all round: three sides with at most
// five units make 400 by 116. The positions in DrawProgress must keep to the same steps.
Point ProgressWindowSize() {
    int sides = 0, most = 1;
    for (int s = 1; s <= kBattleSideCount; ++s) {
        if (GetSideRuler(s) == 255) continue;
        ++sides;
        most = std::max(most, ChainLength(s));
    }
    return {128 * std::max(sides, 1) + 16, 20 * most + 16};
}
int ProgressColumnX(int column) { return 128 * column + 8; }
int ProgressColour(int side) { return GetSideCamp(side) == CampDefence ? 15 : 10; }

// Each unit is set on the grid before the next is placed, so that FirstFreeCell passes over its
// cell. The sortie counts on arrival, so a delayed unit gets it only when it enters.
void PlaceComputedUnit(int officer) {
    Point p = FirstFreeCell(officer);
    SetUnitCell(officer, p.x, p.y);
    PlaceUnitOnGrid(officer, true);
    AddOfficerSorties(officer, 1);
    SetUnitFacing(officer, IsAttackUnit(officer) ? FacingDown : FacingUp);
    Point depot = GetProvisionsDepotCell();
    // The first unit of side 3 to be placed fixes the depot under itself; later ones find it set.
    if (GetUnitSide(officer) == 3 && depot.x == kBattleNone) {
        SetProvisionsDepotCell(p.x, p.y);
        SetCellOverlay(p.x, p.y, CellProvisionsDepot);
    }
}

// The reset must come first, or it would undo the field and the placing. Delayed units get no cell
// until ArriveOnDay brings them in.
void PrepareComputedBattle() {
    ResetBattleState();
    MakeUpField();
    for (int s = 1; s <= kBattleSideCount; ++s) {
        if (GetSideRuler(s) == 255) continue;
        ForEachChainUnit(s, [](int o) {
            SetUnitDelegated(o);
            if (GetUnitArrivalDelay(o) == 0) PlaceComputedUnit(o);
            else SetUnitCell(o, kBattleNone, kBattleNone);
        });
    }
}

// The window is measured once from the full chains, so later arrivals already have room. The
// result text and the rout both need the winner and so follow the days; the window closes last.
void AutoBattle() {
    const Point size = ProgressWindowSize();
    PrepareComputedBattle();
    if (View.open != nullptr) View.open(size.x, size.y);
    DrawProgress();
    Wait(1);
    RunComputedDays();
    DrawProgress();
    Wait(1);
    const std::string result = BattleResultText();
    if (!result.empty() && View.showResult != nullptr) View.showResult(result.c_str());
    RouteBeatenCamp(OtherCamp(GetBattleWinner()));
    if (View.close != nullptr) View.close();
}

// A shorter form of the losses in combat.cpp: surround, range and facing are left out, while
// rattan, weather and footing stay. 8000 against 8000 at equal strength in melee gives 550 + 500 +
// 1 = 1051 before these.
int AutoLosses(int attacker, int defender, bool bow) {
    const int A = GetUnitTroops(attacker), D = GetUnitTroops(defender);
    const int a = AutoValue(attacker, bow ? StrengthBowAttack : StrengthAttack, A);
    const int d = AutoValue(defender, bow ? StrengthBowDefence : StrengthDefence, D);
    if (A == 0 && D > 0) return 0;
    const int e = bow ? 12 : 8;
    // Held in 64 bits so that the product of g and the squared share is computed wide.
    const int64_t s = SharePercent(static_cast<uint32_t>(a), static_cast<uint32_t>(d));
    const int g = D / e + 100;
    const int64_t curve = s * s + (100 - s) * (100 - s);
    int losses = static_cast<int>(g * s * s / curve) + MultiplyDivide(A / e + 100, 500, g) + 1;
    if (losses == 0) return 0;
    if (HasRattanArmour(defender)) losses = bow ? 0 : MultiplyDivide(losses, 2, 3);
    if (OfficerHasSkill(defender, 27) && GetWeather() >= WeatherRain) losses = MultiplyDivide(losses, 2, 3);
    const int t = bow ? 6 : std::min(GetUnitTerrainFactor(attacker), 12);
    losses = FootingTerm(losses, t, GetUnitTerrainFactor(defender));
    // The troops are the outer bound, so an empty defender gives 0, while one with men loses at
    // least 1.
    return std::min(std::max(losses, 1), D);
}

// Takes whichever of blow and volley promises more. Arrows win a tie and draw no answer; a blow is
// answered by the troops the target has left, and both blows may double.
void AutoAttack(int attacker, int target) {
    const int m = AutoLosses(attacker, target, false), b = AutoLosses(attacker, target, true);
    if (b < m) {
        DealLosses(attacker, target, m, true);
        DealLosses(target, attacker, AutoLosses(target, attacker, false), true);
    } else {
        DealLosses(attacker, target, b, true);
    }
    if (GetUnitTroops(attacker) == 0) {
        DefeatUnit(attacker, target);
        // Both may be emptied in one exchange: the target leaves the field
        // as well rather than stand there with no troops.
        ClearEmptyUnit(target, attacker);
    } else if (GetUnitTroops(target) == 0) {
        DefeatUnit(target, attacker);
    }
    // 50 to 75 points, but only if the attacker is still on the field after the exchange.
    if (IsUnitOnMap(attacker)) AddOfficerExperience(attacker, RandomBelow(26) + 50);
}

// With no enemy on the map the turn goes to a castle attempt. Otherwise the ready list is built
// again after every action, since an action can remove units or, by healing, make some ready
// again.
int RunComputedSideTurn() {
    if (CollectBattleUnits(GetCurrentSide(), QueryEnemySides | QueryOnMapOnly, nullptr, nullptr) == 0) {
        TryTakeCastle();
        return 0;
    }
    uint16_t ready[kBattleUnitCount + 1];
    for (int n; (n = ReadyUnits(ready)) > 0;) {
        std::stable_sort(ready, ready + n, [](uint16_t a, uint16_t b) {
            // Largest troops act first. A ruler counts as 1, which puts him behind the units with
            // more men and keeps him out of the fighting until late in the turn.
            auto key = [](int o) { return IsOfficerRuler(o) ? 1 : GetUnitTroops(o); };
            return key(a) > key(b);
        });
        const int officer = ready[0];
        ComputedUnitAction(officer);
        // The mark takes the unit out of the next list; without it the loop would pick the same
        // unit again.
        if (IsUnitOnMap(officer)) MarkUnitActed(officer);
        DrawProgress();
        // Tested after every action, so the rest of the side does not act once the battle is
        // decided.
        if (CheckBattleEnd() == 1) return 1;
    }
    return 0;
}

/*
 * Plays one side's turn for the computer, one unit at a time. RunComputerSide picks the delegated
 * unit with the highest priority, AssessBattleSituation fills the shared Situation for it, and
 * ActComputerUnit then persuades, incites or runs the attacker's or defender's sequence. Situation
 * describes just the unit assessed last, so an assessment has to come before each action. The
 * castle and target searches read the move costs of the latest ComputeMoveCosts call and depend on
 * its being made for the same unit. The turn ends when no candidate is left or the battle is over.
 */
#include "battle/battle_ai.h"

#include <algorithm>
#include <cstdio>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "battle/attacks.h"
#include "battle/battle_end.h"
#include "battle/battle_sequences.h"
#include "battle/battle_setup.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/formation.h"
#include "battle/movement.h"
#include "battle/unit_action_ai.h"
#include "data/battle_context.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

namespace {

BattleSituation Situation;
BattleAiServices Services;

constexpr int kSkillHealing = 4;   // 仙術
constexpr int kSkillMedicine = 6;  // 治療
constexpr int kSkillRally = 15;    // 激励
constexpr int kCranesWing = 4;     // 鶴翼
constexpr const char* kSideTactics = "\x25\x73\x91\xa4\x82\xcc\x90\xed\x8f\x70";  // %s側の戦術
constexpr const char* kUnitTactics = "\x25\x73\x82\xcc\x90\xed\x8f\x70";          // %sの戦術
constexpr int kCap = 65535;

using List = uint16_t[kBattleUnitCount + 1];

int Enemies(int unit, uint16_t* out) {
    return CollectBattleUnitsOf(unit, QueryEnemySides | QueryOnMapOnly, nullptr, out);
}
int OwnCamp(int unit, uint16_t* out) {
    return CollectBattleUnitsOf(unit, QueryFriendlySides | QueryOnMapOnly, nullptr, out);
}
bool NotArrived(int officer) { return GetUnitArrivalDelay(officer) != 0; }
int MainSideOf(int unit) { return IsAttackUnit(unit) ? 3 : 1; }
int MainRulerUnit(int unit) {
    int ruler = GetRulerOfficer(GetSideRuler(MainSideOf(unit)));
    return HasBattleUnit(ruler) ? ruler : kBattleNone;
}
int Share(int a, int b) { return static_cast<int>(SharePercent(static_cast<uint32_t>(a), static_cast<uint32_t>(b))); }
bool IsCandidate(int officer) { return CanStillAct(officer); }

int Candidates(uint16_t* out) {
    return CollectBattleUnits(GetCurrentSide(), QueryOwnSide | QueryOnMapOnly | QueryDelegatedOnly, IsCandidate, out);
}

// The score of formation f for a purpose on the row's terrain.
int FormationScore(int unit, int f, int purpose, int row) {
    // Classes outside the ground range get a neutral factor of 1, and for speed a fixed step cost
    // of 2.
    int g = FormationTerrainClass(f);
    bool grounded = g >= GroundFlat && g <= GroundWater;
    int tf = grounded ? GroundTerrainFactor(g, row) : 1;
    int a = FormationAttackForOfficer(f, unit), d = FormationDefenceForOfficer(f, unit);
    int ba = FormationBowAttackForOfficer(f, unit), bd = FormationBowDefenceForOfficer(f, unit);
    switch (purpose) {
    case PurposeSpeed: {
        int c = 2;
        if (grounded) {
            c = GroundStepCost(g, row);
            if (row == 5 && HasRattanArmour(unit)) c -= 2;
            c = std::max(c, 2);
        }
        // Mobility 6 scores 60 / 3 = 20 at step cost 2 but 60 / 6 = 10 at cost 5. The terrain
        // factor plays no part in speed.
        return FormationMobilityForOfficer(f, unit) * 10 / (c + 1);
    }
    case PurposeDefence: return ((d + bd) * 6 + ba * 3) * tf / 6 + 1;
    // The larger of the two attack values decides which pair counts, so a formation is not
    // credited for melee and bow together. Attack 10, defence 6, bow attack 4 and factor 2 give 48
    // * 2 / 6 + 1 = 17.
    case PurposeOffence: return (ba < a ? (a + d) * 3 : (ba + bd) * 3) * tf / 6 + 1;
    default: return (bd + ba) * 3 * tf / 6 + 1;
    }
}

int RowOfKind(int kind) {
    if (kind == 3 || kind == 4) return 4;
    if (kind == 5 || kind == 6) return 5;
    return 1;
}

// Direction 0 is the cell itself. The counts are added to and not cleared, so the caller can sum
// two areas; slots 0, 1 and 2 stand for rows 1, 4 and 5.
void CountGround(int x, int y, int directions, int* counts) {
    for (int d = 0; d < directions; ++d) {
        int cx = x, cy = y;
        if (d != 0 && !Step(cx, cy, d)) continue;
        if (!IsOnBattleMap(cx, cy)) continue;
        int kind = GetTerrainKind(cx, cy);
        if (kind < 1 || kind > 8) continue;
        ++counts[RowOfKind(kind) == 1 ? 0 : RowOfKind(kind) == 4 ? 1 : 2];
    }
}

}  // namespace

BattleSituation& GetBattleSituation() { return Situation; }
BattleAiServices& GetBattleAiServices() { return Services; }

void ResetBattleAi() {
    Situation = BattleSituation{};
    ResetShuffledDirections();
    ResetUnitActionAi();
    ResetPlacementMemory();
}

int StrengthPoints(int unit) { return GetUnitTroops(unit) / 100 + 1; }
int TroopWeight(int unit) { return std::max(GetUnitTroops(unit) / 10, 1); }

// An enemy of 5000 troops weighs 500 and adds 500 * 6 / 10 + 1 = 301 at distance 4, or 501 on the
// cell itself. The added 1 makes even a far, weak enemy count, and the sum stops at 65535.
int ThreatAtCell(int unit, int x, int y) {
    List enemies;
    int n = Enemies(unit, enemies), sum = 0;
    for (int k = 0; k < n; ++k) {
        Point e = GetUnitCell(enemies[k]);
        int d = std::min(CellRangeDistance(e.x, e.y, x, y), 100);
        sum = std::min(sum + TroopWeight(enemies[k]) * 6 / (d + 6) + 1, kCap);
    }
    return sum;
}

// This falls off more slowly than ThreatAtCell: the same 5000 troops at distance 4 give 500 * 8 /
// 12 = 333. Without the added 1, distant small units can drop to 0.
int PressureAtCell(int unit, int x, int y) {
    List enemies;
    int n = Enemies(unit, enemies), sum = 0;
    for (int k = 0; k < n; ++k) {
        Point e = GetUnitCell(enemies[k]);
        sum += TroopWeight(enemies[k]) * 8 / (CellRangeDistance(e.x, e.y, x, y) + 8);
    }
    return sum;
}

int LocalStrength(int unit, int x, int y, bool ownCamp, int radius) {
    if (x == kBattleNone) return 0;
    List units;
    int n = ownCamp ? OwnCamp(unit, units) : Enemies(unit, units), sum = 0;
    for (int k = 0; k < n; ++k) {
        Point p = GetUnitCell(units[k]);
        if (CellStepDistance(p.x, p.y, x, y) <= radius) sum += StrengthPoints(units[k]);
    }
    return sum;
}

// An area with nobody in it reads as 100, the same as one held without opposition, and so does a
// missing cell.
int LocalStrengthShare(int unit, int x, int y, int radius) {
    if (x == kBattleNone) return 100;
    int o = LocalStrength(unit, x, y, true, radius), e = LocalStrength(unit, x, y, false, radius);
    return o == 0 && e == 0 ? 100 : Share(o, e);
}

int LocalShareAroundUnit(int unit, int centre, int radius) {
    if (centre == kBattleNone || !IsUnitOnMap(centre)) return 100;
    Point c = GetUnitCell(centre);
    return LocalStrengthShare(unit, c.x, c.y, radius);
}

int CastleAreaShare(int unit, int castle, int radius) {
    auto sum = [&](bool own) {
        List units;
        int n = own ? OwnCamp(unit, units) : Enemies(unit, units), s = 0;
        for (int k = 0; k < n; ++k)
            if (UnitCastleDistance(units[k], castle) <= radius) s += StrengthPoints(units[k]);
        return s;
    };
    int o = castle == kBattleNone ? 0 : sum(true), e = sum(false);
    return o == 0 && e == 0 ? 100 : Share(o, e);
}

// The move costs must already be computed from this unit's cell. An enemy on the castle adds 20
// and an area share above 80 adds 30, so a castle at cost 12 with an enemy on it in a contested
// area (32) beats an undisputed one at cost 15 (45). On a tie the lower number wins.
int FindBestCastle(int unit, bool untakenOnly) {
    int best = kBattleNone;
    uint32_t lowest = 0xFFFFFFFFu;
    for (int c = 1; c <= kBattleCastleCount; ++c) {
        if (IsNoCastle(GetCastleId(c)) || (untakenOnly && IsCastleTaken(c))) continue;
        Point p = GetCastleCell(c);
        uint32_t cost = GetMoveCost(p.x, p.y);
        int there = UnitAtCell(p.x, p.y);
        if (there != kBattleNone && AreUnitsEnemies(unit, there)) cost = std::min<uint32_t>(cost + 20, kCap);
        if (CastleAreaShare(unit, c, 4) > 80) cost += 30;
        if (cost < lowest) {
            lowest = cost;
            best = c;
        }
    }
    return best;
}

Point FindTargetCell(int unit) {
    Point target{kBattleNone, kBattleNone};
    uint32_t lowest = kCap;
    auto enemyOn = [&](int x, int y) {
        int o = UnitAtCell(x, y);
        return o != kBattleNone && AreUnitsEnemies(unit, o) ? o : static_cast<int>(kBattleNone);
    };
    // Defenders consider only untaken castles here, attackers all of them. The best castle sets
    // the cost to beat, and a cell of terrain kind 8 replaces it only when strictly cheaper. An
    // enemy of 6000 troops adds 30 to the castle's cost, but 60 to such a cell's.
    int c = FindBestCastle(unit, IsDefenceUnit(unit));
    if (c != kBattleNone) {
        target = GetCastleCell(c);
        lowest = GetMoveCost(target.x, target.y);
        int e = enemyOn(target.x, target.y);
        if (e != kBattleNone) lowest += static_cast<uint32_t>(GetUnitTroops(e) / 200);
    }
    ScanCellsFromRandomStart([&](int x, int y) {
        if (!IsTerrainKind8(x, y)) return;
        uint32_t cost = GetMoveCost(x, y);
        int e = enemyOn(x, y);
        if (e != kBattleNone) {
            cost = std::min<uint32_t>(cost + 30, kCap);
            cost = std::min<uint32_t>(cost + static_cast<uint32_t>(GetUnitTroops(e) / 200), kCap);
        }
        if (cost < lowest) {
            lowest = cost;
            target = {x, y};
        }
    });
    return target;
}

// Troops count in whole steps of 5000: 12000 give 2 steps, which is 10000 on a main side and 5001
// on a partner's. Either skill adds 10000, as much as two steps on a main side. The main side's
// ruler starts at 60000.
int ProtectPriority(int unit) {
    int p;
    if (IsOfficerRuler(unit) && IsMainSideUnit(unit)) {
        p = 60000;
    } else {
        int t = GetUnitTroops(unit) / 5000;
        p = IsMainSideUnit(unit) ? t * 5000 : t * 2500 + 1;
    }
    if (OfficerHasSkill(unit, kSkillMedicine) || OfficerHasSkill(unit, kSkillHealing)) p += 10000;
    return p;
}

bool IsNearCell(int unit, int x, int y) {
    if (x == kBattleNone || !IsUnitOnMap(unit)) return false;
    Point p = GetUnitCell(unit);
    return CellStepDistance(p.x, p.y, x, y) < 3;
}

int BestKnownFormation(int unit, int purpose, int row) {
    uint32_t known[kFormationCount + 1];
    if (IsUnitWithoutFormation(unit) || ListKnownFormations(unit, known) == 0) return 0;
    const int present = GetOfficerFormation(unit);
    // The present formation sets the score to beat, so a tie keeps it and costs no change.
    int best = present, score = FormationScore(unit, present, purpose, row);
    for (int k = 0; k < kFormationCount && known[k] != kNoFormation; ++k) {
        const int f = static_cast<int>(known[k]);
        const int v = FormationScore(unit, f, purpose, row);
        if (v > score) {
            score = v;
            best = f;
        }
    }
    return best;
}

void ComputeFormationPreferences(int unit) {
    BattleSituation& s = Situation;
    Point castle = GetCastleCell(s.bestCastle);
    Point p = GetUnitCell(unit);
    // Within two steps of the chosen castle the unit's own ground decides the row. Farther away
    // the commonest ground around the unit and the castle does, and a tie goes to the lower slot.
    // This needs bestCastle to be set already.
    if (IsNearCell(unit, castle.x, castle.y)) {
        s.formationRow = RowOfKind(GetUnitTerrainKind(unit));
    } else {
        int counts[3] = {0, 0, 0};
        CountGround(p.x, p.y, 13, counts);
        if (IsOnBattleMap(castle.x, castle.y)) CountGround(castle.x, castle.y, 5, counts);
        int best = 0;
        for (int g = 1; g < 3; ++g)
            if (counts[g] > counts[best]) best = g;
        s.formationRow = best == 0 ? 1 : best == 1 ? 4 : 5;
    }
    // The order has to follow the purpose values 0 to 3, because the index is passed on as the
    // purpose.
    int* prefs[4] = {&s.speedFormation, &s.defenceFormation, &s.offenceFormation, &s.bowFormation};
    for (int purpose = 0; purpose < 4; ++purpose) *prefs[purpose] = BestKnownFormation(unit, purpose, s.formationRow);
}

void ComputeSituationFlags(int unit) {
    BattleSituation& s = Situation;
    s.flags = 0;
    const bool attacker = IsAttackUnit(unit);
    const int daysLeft = kLastBattleDay - GetBattleDay();
    if (s.strengthShare > 70) s.flags |= SituationSuperior;
    const int ruler = MainRulerUnit(unit);
    // A ruler's unit is exposed when it is a small part of the fight, is not alone and has fewer
    // than 7900 troops, the point where its strength reaches 80.
    if (ruler == unit && (s.unitShareOfCamp < 30 || s.unitShareVsEnemy < 30) && s.ownUnitCount > 1 &&
        s.unitStrength < 80)
        s.flags |= SituationRulerExposed;
    // One of four reasons is enough: a strong lead while enemies are still arriving, the ruler
    // hard pressed elsewhere, an attacker with fewer than 10 days left, or too little food. With
    // 12 days left and strength 300 the food limit is 12 * 151 = 1812.
    if ((s.strengthShare > 70 && s.enemyArriving > 0) ||
        (ruler != kBattleNone && ruler != unit && IsUnitOnMap(ruler) && LocalShareAroundUnit(unit, ruler, 6) < 20) ||
        (attacker && daysLeft < 10) || GetSideProvisions(MainSideOf(unit)) < daysLeft * (s.ownStrength / 2 + 1))
        s.flags |= SituationUrgent;
    const int f = GetUnitFormation(unit);
    if (attacker && FormationBowAttackForOfficer(f, unit) + FormationBowDefenceForOfficer(f, unit) >
                        FormationAttackForOfficer(f, unit) + FormationDefenceForOfficer(f, unit))
        s.flags |= SituationBowFormation;
    Point depot = GetProvisionsDepotCell();
    if (attacker && depot.x != kBattleNone) {
        Point p = GetUnitCell(unit);
        bool onDepot = p.x == depot.x && p.y == depot.y;
        bool reachable = !IsCellOccupied(depot.x, depot.y) && TestCellOverlay(depot.x, depot.y, CellReachMark);
        bool besideProtect = s.protectUnit != kBattleNone && s.protectUnit != unit && IsMainSideUnit(s.protectUnit) &&
                             UnitStepDistance(unit, s.protectUnit) == 1;
        // A unit already on the depot drops this task when the main side's protected unit stands
        // next to it. Otherwise reaching the free cell, standing on it or being the protected unit
        // is enough.
        if ((reachable || s.protectUnit == unit || onDepot) && !(onDepot && besideProtect))
            s.flags |= SituationGuardDepot;
    }
}

void AssessBattleSituation(int unit) {
    BattleSituation& s = Situation;
    Point p = GetUnitCell(unit);
    // Two searches are made. This far-reaching one serves the nearest enemy, the castle and the
    // target cell, which must be chosen before the second search, limited to the unit's own moves,
    // is run.
    ComputeMoveCosts(p.x, p.y, SearchPlanning, 30000, unit);
    List enemies;
    const int n = Enemies(unit, enemies);
    s.nearestEnemy = kBattleNone;
    uint32_t lowest = 0xFFFFFFFFu;
    for (int k = 0; k < n; ++k) {
        Point e = GetUnitCell(enemies[k]);
        uint32_t c = GetMoveCost(e.x, e.y);
        if (c < lowest) {
            lowest = c;
            s.nearestEnemy = enemies[k];
        }
    }
    s.weakestEnemy = kBattleNone;
    if (n > 0 && GetUnitMoves(unit) != 0) {
        int least = 0x7FFFFFFF;
        for (int k = 0; k < n; ++k) {
            int e = enemies[k], w = GetUnitTroops(e);
            // Units with either skill count at half their troops, so one with 6000 is preferred to
            // a plain unit with 4000.
            if (OfficerHasSkill(e, kSkillMedicine) || OfficerHasSkill(e, kSkillHealing)) w /= 2;
            w = std::max(w, 1);
            if (w < least) {
                least = w;
                s.weakestEnemy = e;
            }
        }
    }
    s.bestCastle = FindBestCastle(unit, true);
    s.targetCell = FindTargetCell(unit);
    ComputeMoveCosts(p.x, p.y, SearchRange, GetUnitMoves(unit), unit);

    List own;
    const int m = OwnCamp(unit, own);
    s.ownStrength = 0;
    s.protectUnit = kBattleNone;
    int top = -1;
    for (int k = 0; k < m; ++k) {
        s.ownStrength += StrengthPoints(own[k]);
        int pr = ProtectPriority(own[k]);
        if (pr > top) {
            top = pr;
            s.protectUnit = own[k];
        }
    }
    List side;
    const int ns = CollectBattleUnitsOf(unit, QueryOwnSide | QueryOnMapOnly, nullptr, side);
    s.mostThreatenedUnit = kBattleNone;
    int heaviest = 0;
    for (int k = 0; k < ns; ++k) {
        Point q = GetUnitCell(side[k]);
        // The floor of 1 lets a unit be chosen even when no enemy is on the map. Only the unit's
        // own side is searched, not the whole camp.
        int t = std::max(ThreatAtCell(unit, q.x, q.y), 1);
        if (t > heaviest) {
            heaviest = t;
            s.mostThreatenedUnit = side[k];
        }
    }
    s.ownArriving = CollectBattleUnitsOf(unit, QueryFriendlySides | QueryTroopSum, NotArrived, nullptr);
    s.enemyArriving = CollectBattleUnitsOf(unit, QueryEnemySides | QueryTroopSum, NotArrived, nullptr);
    s.enemyStrength = 0;
    for (int k = 0; k < n; ++k) s.enemyStrength += StrengthPoints(enemies[k]);
    s.ownUnitCount = m;
    s.enemyUnitCount = n;
    s.strengthShare = Share(s.ownStrength, s.enemyStrength);
    s.unitStrength = StrengthPoints(unit);
    s.unitShareOfCamp = Share(s.unitStrength, s.ownStrength);
    s.unitShareVsEnemy = Share(s.unitStrength, s.enemyStrength);
    SetUnitAttackChoice(unit, kBattleNone);
    SetPlannedTarget(kBattleNone);
    ComputeFormationPreferences(unit);
    // The flags come last, as they read the strengths, shares and protected unit found above.
    ComputeSituationFlags(unit);
}

// A unit with the healing skill gets 1 and so acts after those with a higher score. Others start
// from their troops: 5000 in a burning cell give 50 + 1 + 200 = 251, and enemies next to the unit
// raise this further. Zero marks a unit that has acted or is confused.
int UnitActionPriority(int unit) {
    if (HasUnitActed(unit) || IsUnitConfused(unit)) return 0;
    if (OfficerHasSkill(unit, kSkillHealing)) return 1;
    int troops = GetUnitTroops(unit);
    int bonus = 0;
    if (IsUnitCellBurning(unit)) bonus += 200;
    if (!CanChangeFormation(unit)) bonus += 200;
    if (GetUnitFormation(unit) == kCranesWing) bonus += 200;
    if (IsOfficerRuler(unit) && troops / 100 <= 48) bonus += 400;
    if (IsDefenceUnit(unit) && IsUnitOnCastleCell(unit)) {
        Point p = GetUnitCell(unit);
        if (!IsCastleTaken(CastleAtCell(p.x, p.y))) bonus += 200;
    }
    if (OfficerHasSkill(unit, kSkillRally)) bonus += 200;
    int adjacent = CollectNeighbourUnitsOf(unit, QueryEnemySides | QueryTroopSum, nullptr, nullptr);
    return std::max(troops / 100 + 1 + bonus + adjacent, 1);
}

int TryComputerPersuasion(int unit) {
    if (!IsMainSideUnit(unit) || Services.attemptPersuasion == nullptr) return 0;
    List targets;
    int n = CollectBattleUnitsOf(unit, QueryEnemySides | QueryOnMapOnly | QueryNoRulers, IsMainSideUnit, targets);
    std::stable_sort(targets, targets + n, [](uint16_t a, uint16_t b) { return GetUnitTroops(a) > GetUnitTroops(b); });
    const int ruler = GetOfficerRuler(unit);
    for (int k = 0; k < n; ++k) {
        const int t = targets[k];
        bool defects;
        // Existing ties settle the matter first: one tied to this ruler defects, one tied to
        // somebody else does not. For the rest the outcome service is asked, and at difficulty 0 a
        // failure there gets a second chance by a percent roll.
        if (IsOfficerDevotedTo(t, ruler) || IsOfficerPledgedTo(t, ruler)) {
            defects = true;
        } else if (IsOfficerDevoted(t) || IsOfficerPledged(t)) {
            defects = false;
        } else {
            defects = (Services.persuasionOutcome != nullptr && Services.persuasionOutcome(unit, t) != 0) ||
                      (GetDifficulty() == 0 && Services.persuasionChance != nullptr &&
                       PercentChance(static_cast<uint32_t>(std::max(Services.persuasionChance(unit, t), 0))));
        }
        // Targets come largest first, and one who would not defect is passed over without an
        // attempt. The first who would is tried, and that uses up the unit's action.
        if (!defects) continue;
        Services.attemptPersuasion(unit, t);
        return 1;
    }
    return 0;
}

int TryComputerIncitement(int unit) {
    if (Services.incite == nullptr || !IsAttackUnit(unit)) return 0;
    if (GetCityUnrestMonths(GetBattleContext().targetCity) <= 0) return 0;
    Services.incite(unit);
    AddOfficerExperience(unit, 200);
    return 1;
}

void ActComputerUnit(int unit) {
    FaceMostThreatening(unit);
    if (TryComputerPersuasion(unit) == 1 || TryComputerIncitement(unit) == 1) {
        MarkUnitActed(unit);
        return;
    }
    if (IsDefenceUnit(unit)) RunDefenderSequence(unit);
    else RunAttackerSequence(unit);
    // When another officer changed the formation, it is he who has acted, so this unit stays a
    // candidate for a later pass. A unit that left the map needs no mark.
    if (!TestSituation(SituationChangedByOther) && IsUnitOnMap(unit)) MarkUnitActed(unit);
}

int RunComputerSide() {
    if (CheckBattleEnd() == 1) return 1;
    Situation.flags = 0;
    List units;
    const bool shown = IsBattleUnseen() == 0;
    if (Candidates(units) > 0 && shown && Services.sideNotice != nullptr) {
        char text[64];
        std::snprintf(text, sizeof text, kSideTactics, BattleCampNames[GetSideCamp(GetCurrentSide()) & 1]);
        Services.sideNotice(text);
    }
    // Every pass marks a unit or the officer who changed its formation as
    // having acted, so the side runs out of candidates; the bound only
    // guards against a rule that marks nobody.
    for (int pass = 0; pass < kBattleUnitCount * 4; ++pass) {
        // The list is collected anew in each pass, since an action can remove units or mark others
        // as having acted.
        int n = Candidates(units);
        if (n == 0) return 0;
        // Starting from the first candidate means one is picked even if all priorities are 0, and
        // ties go to the earlier unit.
        int unit = units[0], top = UnitActionPriority(unit);
        for (int k = 1; k < n; ++k) {
            int p = UnitActionPriority(units[k]);
            if (p > top) {
                top = p;
                unit = units[k];
            }
        }
        if (shown && Services.openUnitBox != nullptr) {
            char text[64];
            std::snprintf(text, sizeof text, kUnitTactics, GetOfficerName(unit));
            Services.openUnitBox(unit, text);
        }
        AssessBattleSituation(unit);
        if (shown && Services.closeUnitBox != nullptr) Services.closeUnitBox();
        ActComputerUnit(unit);
        // The unit may have been lost or have left during its own action, so cell events are
        // checked only while it is on the map.
        if (IsUnitOnMap(unit)) CheckCellEvents(unit);
        if (CheckBattleEnd() == 1) return 1;
    }
    return 0;
}

/*
 * Carries out the tactics that act on units: confusing or hurting enemies, setting a camp against
 * itself, restoring friends, and the special attacks. For most of them a list function finds the
 * targets, a CanUse check tests skill, stamina and targets, a Run function asks the player, and an
 * Execute function rolls, changes the units and pays stamina and experience. Execute functions can
 * also be called directly and do not test skill or stamina again, so the check has to come first.
 * Run and Execute return 1 once the tactic was carried out, even if it failed on its targets, and
 * 0 if it was not.
 */
#include "battle/troop_tactics.h"

#include <algorithm>

#include "baselib/random.h"
#include "battle/attacks.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/combat.h"
#include "battle/defeat.h"
#include "battle/fire_weather_terrain.h"
#include "battle/tactics.h"
#include "data/officer_skills.h"
#include "data/officer_table.h"

namespace {

enum Message : int {
    kRecoveredNotice = 21023,
    kQuickQuestion = 21050,
    kVolleyMissed = 21052,
    kIllusionQuestion = 21065,
    kExhortQuestion = 21067,
    kRallyQuestion = 21074,
    kTreatQuestion = 21075,
    kVolleyQuestion = 21076,
    kEncourageQuestion = 21077,
    kMutualPrompt = 21080,
    kConfusionPrompt = 21082,
    kHermitQuestion = 21084,
    kSorceryNotice = 21098,
    kSorceryQuestion = 21099,
    kConfused = 21127,
    kConfusionFailed = 21129,
    kMutualStruck = 21130,
    kMutualFailed = 21131,
    kRallying = 21132,
    kHermitArts = 21133,
    kActsAgain = 21134,
    kEncouraging = 21135,
    kBackInOrder = 21136,
    kTreating = 21139,
    kIllusionCast = 35038,
    kSorceryCast = 35039,
    kExhorting = 35040,
    kFury = 35046,
    kVolley = 35047,
    kQuickAttack = 35049,
    kMoraleRose = 35072,
};

constexpr int kNone = kBattleNone;

// %sの部隊を治療しました
const char* const kTreatedText = "%s\x82\xcc\x95\x94\x91\xe0\x82\xf0\x8e\xa1\x97\xc3\x82\xb5\x82\xdc\x82\xb5\x82\xbd";
// 混乱から回復したぞ
const char* const kRecoveredText = "\x8d\xac\x97\x90\x82\xa9\x82\xe7\x89\xf1\x95\x9c\x82\xb5\x82\xbd\x82\xbc";

// Writes the end mark after each addition, so the list is valid at any moment; the array needs
// room for one entry beyond the last unit.
void Append(uint16_t* list, int& n, int officer) {
    list[n++] = static_cast<uint16_t>(officer);
    list[n] = kNone;
}

// Keeps the units of all for which keep holds; the count.
template <typename Keep>
int Filter(const uint16_t* all, uint16_t* out, Keep keep) {
    int n = 0;
    // out may be null when just the count is wanted. Otherwise it is ended at once, so a result
    // with no units is still a valid list.
    if (out != nullptr) out[0] = kNone;
    for (int k = 0; all[k] != kNone; ++k) {
        if (!keep(static_cast<int>(all[k]))) continue;
        // Append advances n through its reference, so the count comes out the same with or without
        // a list.
        if (out != nullptr)
            Append(out, n, all[k]);
        else
            ++n;
    }
    return n;
}

// The units of the sides named by flags on the map within step distance
// 1..most of the caster.
int ListWithin(int caster, int flags, int most, uint16_t* out) {
    uint16_t all[kBattleUnitCount + 1];
    // A caster off the map has no cell to measure from, so he gets an empty list.
    if (!IsUnitOnMap(caster)) {
        if (out != nullptr) out[0] = kNone;
        return 0;
    }
    ListBattleUnitsOf(caster, flags | QueryOnMapOnly, all);
    return Filter(all, out, [caster, most](int o) {
        int d = UnitStepDistance(caster, o);
        return o != caster && d >= 1 && d <= most;
    });
}

// The caster's own cell and the four around it, of his camp.
int ListNearFriends(int caster, OfficerTest test, uint16_t* out) {
    // The centre cell is included, so the caster himself can be encouraged or treated.
    return CollectNeighbourUnits(caster, kNone, 0, QueryFriendlySides | QueryCentreCell | QueryOnMapOnly, test, out);
}

bool MoraleBelowFull(int o) { return GetOfficerMorale(o) < 100; }
bool HasWounded(int o) { return GetUnitWounded(o) > 0; }
bool NotConfused(int o) { return !IsUnitConfused(o); }

// A zero skips that half. Callers that take the stamina themselves, such as ExecuteHermitArts and
// FinishSpell, pass 0 here, or it would be charged twice.
void Pay(int caster, int stamina, int experience) {
    if (stamina > 0) SubUnitStamina(caster, stamina);
    if (experience > 0) AddOfficerExperience(caster, experience);
}

void Redraw(int officer) { TacticRedrawCell(GetUnitX(officer), GetUnitY(officer)); }

// The unit leaves its confusion and takes its day's moves again.
void BringToOrder(int unit, int caster) {
    // The flag goes first, so the daily moves are read for a unit already back in order.
    ClearUnitConfused(unit);
    SetUnitMoves(unit, GetUnitDailyMoves(unit));
    Redraw(unit);
    TacticSpeak(kBackInOrder, unit, caster);
    TacticTell(kRecoveredNotice, unit);
}

// Turning the marks off clears them over the whole map and does not look at the list.
void MarkUnits(const uint16_t* units, bool on) {
    if (!on) {
        ClearOverlayEverywhere(CellTargetMark);
        return;
    }
    for (int k = 0; units[k] != kNone; ++k) SetCellOverlay(GetUnitX(units[k]), GetUnitY(units[k]), CellTargetMark);
}

// The area run of 幻術 and 妖術.
int RunOverArea(int caster, int most, int question, int announcement, int (*list)(int, uint16_t*),
                int (*execute)(int, const uint16_t*)) {
    // The units to be struck are fixed here, before the question. The marked area is for show and
    // is not used to find targets, so most must equal the distance that the list function uses.
    uint16_t units[kBattleUnitCount + 1];
    if (list(caster, units) == 0) {
        TacticNotice(kCannotText);
        return 0;
    }
    MarkAreaAround(caster, 1, most);
    TacticEffectAt(EffectMarks, caster, 1);
    bool yes = TacticAsk(question, nullptr, caster);
    TacticEffectAt(EffectMarks, caster, 0);
    int done = 0;
    if (yes) {
        TacticSpeak(announcement, caster);
        done = execute(caster, units);
    }
    // Reached after a no as well as a yes, because MarkAreaAround leaves its marks on the map.
    ClearOverlayEverywhere(CellTacticMark);
    return done;
}

// What 幻術 and 妖術 share after the hits: figures, defeats, experience.
void FinishSpell(int caster, const uint16_t* hit, int nh) {
    // The troop figures are shown before the defeats, while emptied units are still on the field.
    // Three hits give 350 experience. No stamina goes through Pay, since the 60 below is charged
    // on a hit and on a miss alike.
    if (nh > 0) {
        TacticEffectAt(EffectTroops, hit[0], 0, 0, hit);
        DefeatEmptyUnits(hit, caster);
        TacticRedrawStatus();
        Pay(caster, 0, 100 * nh + 50);
    } else {
        TacticNotice(kFailedText);
    }
    SubUnitStamina(caster, 60);
    // Ends the darkness that the two Execute functions begin; a path that darkened the palette and
    // skipped this call would leave the map dark.
    RestoreBattlePalette();
}

}  // namespace

// 混乱

int ConfusionChance(int caster, int target) {
    // Tested before the seen-through set, so a unit on a burning cell is open to confusion even if
    // it has seen the tactic before. IllusionChance orders these two the other way round.
    if (IsUnitCellBurning(target)) return 100;
    if (HasSeenThrough(target, SeenConfusion)) return 0;
    return StratagemChance(caster, target);
}

int ListConfusionTargets(int caster, uint16_t* out) {
    // Units already confused are left out, so they neither open the tactic nor can be picked.
    return CollectNeighbourUnits(caster, kNone, 0, QueryEnemySides | QueryOnMapOnly, NotConfused, out);
}

int CanUseConfusion(int caster) {
    return OfficerHasSkill(caster, SkillConfusion) && ListConfusionTargets(caster, nullptr) > 0 ? 1 : 0;
}

int RunConfusion(int caster) {
    // With tell false an empty list returns 0 silently, without the notice that RunRally gives.
    return PickAndExecute(caster, ListConfusionTargets, kConfusionPrompt, ExecuteConfusion, false);
}

int ExecuteConfusion(int caster, int target) {
    // A cancelled pick arrives here as kNone; nothing has been changed or paid yet.
    if (target == kNone) return 0;
    TacticEffectAt(EffectConfusion, caster);
    // A counter turns the tactic on the caster: he is confused, loses 5 to 9 morale and gains no
    // experience. It still returns 1, because the tactic was played. The seen-through record goes
    // to him, as he is the one it struck.
    if (TryCounterTactic(target)) {
        AnnounceCounterTactic(target, caster);
        ConfuseUnit(caster);
        SubOfficerMorale(caster, 5 + RandomBelow(5));
        RecordSeenThrough(caster, SeenConfusion);
        return 1;
    }
    if (BattleChance(ConfusionChance(caster, target), caster, target)) {
        TacticSpeak(kConfused, caster, target);
        ConfuseUnit(target);
        SubOfficerMorale(target, 5 + RandomBelow(5));
        Pay(caster, 0, 150);
    } else {
        TacticSpeak(kConfusionFailed, caster, target);
        Pay(caster, 0, 25);
    }
    // Recorded after success and failure alike. Once the set holds the tactic, ConfusionChance
    // gives 0 for this unit unless its cell burns.
    RecordSeenThrough(target, SeenConfusion);
    return 1;
}

// 同討

int MutualStrikeChance(int caster, int target) {
    // A unit without formation falls for it even when it has seen the tactic before, as this test
    // comes first.
    if (IsUnitWithoutFormation(target)) return 100;
    if (HasSeenThrough(target, SeenMutualStrike)) return 0;
    return StratagemChance(caster, target);
}

// Friendly means friendly to the given unit, so for an enemy target this lists the enemy's own
// comrades.
int ListOwnCampNeighbours(int unit, uint16_t* out) {
    return ListNeighbourUnits(unit, QueryFriendlySides | QueryOnMapOnly, out);
}

int FilterUnitsWithOwnCampNeighbours(const uint16_t* units, uint16_t* out) {
    // A unit with no comrade beside it has nobody to strike, so it is dropped from the candidates.
    return Filter(units, out, [](int o) { return ListOwnCampNeighbours(o, nullptr) > 0; });
}

int CanUseMutualStrike(int caster) {
    if (!OfficerHasSkill(caster, SkillMutualStrike)) return 0;
    uint16_t adjacent[kBattleUnitCount + 1];
    ListNeighbourUnits(caster, QueryEnemySides | QueryOnMapOnly, adjacent);
    return FilterUnitsWithOwnCampNeighbours(adjacent, nullptr) > 0 ? 1 : 0;
}

int RunMutualStrike(int caster) {
    uint16_t adjacent[kBattleUnitCount + 1], units[kBattleUnitCount + 1];
    // The order of the two calls matters: the first fills adjacent, which the second reads to fill
    // units. When the first finds nobody, the second is skipped.
    if (ListNeighbourUnits(caster, QueryEnemySides | QueryOnMapOnly, adjacent) == 0 ||
        FilterUnitsWithOwnCampNeighbours(adjacent, units) == 0) {
        TacticNotice(kCannotText);
        return 0;
    }
    MarkUnits(units, true);
    int target = PickTargetUnit(caster, units, kMutualPrompt);
    MarkUnits(units, false);
    return ExecuteMutualStrike(caster, target);
}

// Picks one neighbour of the same camp at random and lets the two fight up to two rounds, stopping
// as soon as either has no troops left. Used on the target after a success and on the caster after
// a counter.
void StrikeOwnNeighbour(int unit) {
    uint16_t near[kBattleUnitCount + 1];
    int n = ListOwnCampNeighbours(unit, near);
    // With no neighbour there is nothing to draw from, and the first entry would be the end mark.
    if (n == 0) return;
    int v = near[RandomBelow(n)];
    FaceTarget(unit, v, true);
    for (int round = 0; round < 2; ++round) {
        TacticEffectAt(EffectClash, unit, v);
        MeleeExchange(unit, v);
        if (GetUnitTroops(unit) == 0 || GetUnitTroops(v) == 0) break;
        TacticRedrawStatus();
    }
    uint16_t both[3] = {static_cast<uint16_t>(unit), static_cast<uint16_t>(v), kNone};
    TacticEffectAt(EffectTroops, unit, 0, 0, both);
    TacticRedrawStatus();
    // Both sides lose morale before the clearing below, which may take either of them off the
    // field.
    SubOfficerMorale(unit, 10);
    SubOfficerMorale(v, 10);
    // Struck down by their own camp, an emptied unit is routed, not taken.
    ClearEmptyUnit(unit, v);
    ClearEmptyUnit(v, unit);
}

int ExecuteMutualStrike(int caster, int target) {
    if (target == kNone) return 0;
    TacticEffectAt(EffectConfusion, caster);
    // A counter needs a comrade beside the caster whom he can be made to strike. If he stands
    // alone, a counter roll that succeeded is dropped and the normal roll follows.
    if (TryCounterTactic(target) && ListOwnCampNeighbours(caster, nullptr) > 0) {
        AnnounceCounterTactic(target, caster);
        StrikeOwnNeighbour(caster);
        RecordSeenThrough(caster, SeenMutualStrike);
        return 1;
    }
    if (BattleChance(MutualStrikeChance(caster, target), caster, target)) {
        StrikeOwnNeighbour(target);
        TacticSpeak(kMutualStruck, caster, target);
        Pay(caster, 0, 200);
    } else {
        TacticSpeak(kMutualFailed, caster, target);
        Pay(caster, 0, 50);
    }
    RecordSeenThrough(target, SeenMutualStrike);
    return 1;
}

// 収拾

int ListConfusedNeighbours(int caster, uint16_t* out) {
    // Without the centre-cell flag the caster is not among the units, so he cannot rally himself.
    return CollectNeighbourUnits(caster, kNone, 0, QueryFriendlySides | QueryOnMapOnly | QueryConfusedOnly, nullptr,
                                 out);
}

int CanUseRally(int caster) {
    return OfficerHasSkill(caster, SkillRally) && ListConfusedNeighbours(caster, nullptr) > 0 ? 1 : 0;
}

int RunRally(int caster) {
    uint16_t units[kBattleUnitCount + 1];
    if (ListConfusedNeighbours(caster, units) == 0) {
        TacticNotice(kCannotText);
        return 0;
    }
    if (!TacticAsk(kRallyQuestion, nullptr, caster)) return 0;
    return ExecuteRally(caster, units);
}

// Needs no roll and costs no stamina: each listed unit is brought back to order, and three of them
// earn 300 experience.
int ExecuteRally(int caster, const uint16_t* units) {
    if (units == nullptr || units[0] == kNone) return 0;
    TacticSpeak(kRallying, caster);
    TacticEffectAt(EffectCells, caster, 0, 15, units);
    int n = 0;
    for (int k = 0; units[k] != kNone; ++k, ++n) BringToOrder(units[k], caster);
    Pay(caster, 0, 100 * n);
    return 1;
}

// 仙術

int ListHermitTargets(int caster, uint16_t* out) {
    if (!IsUnitOnMap(caster)) {
        if (out != nullptr) out[0] = kNone;
        return 0;
    }
    // Takes the friendly units of the whole map, with no limit on distance.
    return ListBattleUnitsOf(caster, QueryFriendlySides | QueryOnMapOnly, out);
}

// The 50 tested here is the amount ExecuteHermitArts subtracts without testing it, so the two
// numbers must change together. The same holds for the other checks here that ask for stamina.
int CanUseHermitArts(int caster) {
    return OfficerHasSkill(caster, SkillHermitArts) && HasStaminaAtLeast(caster, 50) &&
                   ListHermitTargets(caster, nullptr) > 0
               ? 1
               : 0;
}

int RunHermitArts(int caster) {
    uint16_t units[kBattleUnitCount + 1];
    if (ListHermitTargets(caster, units) == 0) {
        TacticNotice(kCannotText);
        return 0;
    }
    if (!TacticAsk(kHermitQuestion, nullptr, caster)) return 0;
    TacticEffectAt(EffectHermitRing, caster);
    // kNone as x asks for the whole map to be redrawn.
    TacticRedrawCell(kNone, kNone);
    return ExecuteHermitArts(caster, units);
}

int ExecuteHermitArts(int caster, const uint16_t* units) {
    if (units == nullptr || units[0] == kNone) return 0;
    TacticSpeak(kHermitArts, caster);
    SubUnitStamina(caster, 50);
    TacticEffectAt(EffectCells, caster, 0, 32, units);
    // Counts units that were healed, brought to order or given another action, each of them once
    // even if several applied. The 10 morale given to every unit does not count, so the failure
    // notice can appear although morale was raised.
    int counted = 0;
    int wit = GetOfficerIntelligence(caster);
    for (int k = 0; units[k] != kNone; ++k) {
        int o = units[k];
        bool helped = false;
        AddOfficerMorale(o, 10);
        if (GetUnitWounded(o) > 0) {
            SetUnitWounded(o, 0);
            uint16_t one[2] = {static_cast<uint16_t>(o), kNone};
            TacticEffectAt(EffectTroops, o, 1, 0, one);
            helped = true;
        }
        // Intelligence 90 gives a 30 here and a 10 in the roll for another action below. Confusion
        // is dealt with first, so a unit that recovers can go on to win its action back in the
        // same pass.
        if (IsUnitConfused(o) && BattleChance(wit / 3, caster, o)) {
            ClearUnitConfused(o);
            SetUnitMoves(o, GetUnitDailyMoves(o));
            TacticShout(o, kRecoveredText);
            helped = true;
        }
        if (HasUnitActed(o) && BattleChance(wit / 10 + 1, caster, o)) {
            // Both steps are needed: fresh moves alone would leave the unit marked as having
            // acted.
            SetUnitMoves(o, GetUnitDailyMoves(o));
            ClearUnitActed(o);
            TacticSpeak(kActsAgain, o, caster);
            helped = true;
        }
        Redraw(o);
        if (helped) ++counted;
    }
    TacticRedrawStatus();
    if (counted == 0) TacticNotice(kFailedText);
    Pay(caster, 0, 100 * counted);
    return 1;
}

// 鼓舞

int ListEncourageTargets(int caster, uint16_t* out) { return ListNearFriends(caster, MoraleBelowFull, out); }

int CanUseEncourage(int caster) {
    return OfficerHasSkill(caster, SkillEncourage) && HasStaminaAtLeast(caster, 25) &&
                   ListEncourageTargets(caster, nullptr) > 0
               ? 1
               : 0;
}

int RunEncourage(int caster) {
    uint16_t units[kBattleUnitCount + 1];
    if (ListEncourageTargets(caster, units) == 0) {
        TacticNotice(kCannotText);
        return 0;
    }
    if (!TacticAsk(kEncourageQuestion, nullptr, caster)) return 0;
    return ExecuteEncourage(caster, units);
}

// Shared by two tactics: ExecuteEncourage passes 15 morale, ExecuteExhort 20. A confused unit also
// has a chance of a third of the caster's intelligence to recover, so 75 gives 25.
void EncourageUnit(int caster, int unit, int n) {
    AddOfficerMorale(unit, n);
    TacticTell(kMoraleRose, unit);
    if (IsUnitConfused(unit) && PercentChance(GetOfficerIntelligence(caster) / 3)) BringToOrder(unit, caster);
}

int ExecuteEncourage(int caster, const uint16_t* units) {
    if (units == nullptr || units[0] == kNone) return 0;
    TacticSpeak(kEncouraging, caster);
    TacticEffectAt(EffectEncourage, caster);
    TacticEffectAt(EffectCells, caster, 0, 15, units);
    int n = 0;
    for (int k = 0; units[k] != kNone; ++k, ++n) EncourageUnit(caster, units[k], 15);
    // Two units earn 75 * 2 + 75 = 225 experience; the stamina cost is the same for any number of
    // them.
    Pay(caster, 25, 75 * n + 75);
    return 1;
}

// 治療

int ListTreatmentTargets(int caster, uint16_t* out) { return ListNearFriends(caster, HasWounded, out); }

int CanUseTreatment(int caster) {
    return OfficerHasSkill(caster, SkillTreatment) && HasStaminaAtLeast(caster, 35) &&
                   ListTreatmentTargets(caster, nullptr) > 0
               ? 1
               : 0;
}

int RunTreatment(int caster) {
    uint16_t units[kBattleUnitCount + 1];
    if (ListTreatmentTargets(caster, units) == 0) {
        TacticNotice(kCannotText);
        return 0;
    }
    if (!TacticAsk(kTreatQuestion, nullptr, caster)) return 0;
    return ExecuteTreatment(caster, units);
}

int ExecuteTreatment(int caster, const uint16_t* units) {
    if (units == nullptr || units[0] == kNone) return 0;
    TacticSpeak(kTreating, caster);
    TacticEffectAt(EffectCells, caster, 0, 32, units);
    // Needs no roll: the wounded count of every unit drops to 0 at once. The effect gets a list of
    // its own for each unit, so the figures change one after another, and x 1 shows them as a
    // gain.
    for (int k = 0; units[k] != kNone; ++k) {
        TacticNotice(kTreatedText, units[k]);
        SetUnitWounded(units[k], 0);
        uint16_t one[2] = {units[k], kNone};
        TacticEffectAt(EffectTroops, units[k], 1, 0, one);
    }
    TacticRedrawStatus();
    // A flat reward, unlike the one for encouraging, so treating one unit earns as much as
    // treating five.
    Pay(caster, 35, 150);
    return 1;
}

// 激励

int ListExhortTargets(int caster, uint16_t* out) {
    uint16_t all[kBattleUnitCount + 1];
    if (!IsUnitOnMap(caster)) {
        if (out != nullptr) out[0] = kNone;
        return 0;
    }
    ListBattleUnitsOf(caster, QueryFriendlySides | QueryOnMapOnly, all);
    return Filter(all, out, MoraleBelowFull);
}

int CanUseExhort(int caster) {
    return OfficerHasSkill(caster, SkillExhort) && HasStaminaAtLeast(caster, 60) &&
                   ListExhortTargets(caster, nullptr) > 0
               ? 1
               : 0;
}

int RunExhort(int caster) {
    uint16_t units[kBattleUnitCount + 1];
    if (ListExhortTargets(caster, units) == 0) {
        TacticNotice(kCannotText);
        return 0;
    }
    if (!TacticAsk(kExhortQuestion, nullptr, caster)) return 0;
    return ExecuteExhort(caster, units);
}

int ExecuteExhort(int caster, const uint16_t* units) {
    if (units == nullptr || units[0] == kNone) return 0;
    TacticSpeak(kExhorting, caster, GetOfficerLord(caster));
    TacticEffectAt(EffectEncourage, caster);
    TacticEffectAt(EffectCells, caster, 0, 15, units);
    int n = 0;
    for (int k = 0; units[k] != kNone; ++k) {
        // RunExhort has already left such units out; the test is for callers that bring a list of
        // their own. If nobody is left the failure notice is shown, yet stamina and experience are
        // booked all the same.
        if (GetOfficerMorale(units[k]) >= 100) continue;
        EncourageUnit(caster, units[k], 20);
        ++n;
    }
    if (n == 0) TacticNotice(kFailedText);
    Pay(caster, 60, 200);
    return 1;
}

// 幻術

int IllusionChance(int caster, int target) {
    // The tests below come after this figure, so they also bind a burning target: having seen the
    // illusion brings it to 0, and composure halves its 100 to 50.
    int c = IsUnitCellBurning(target) ? 100 : MindTacticChance(caster, target);
    if (HasSeenThrough(target, SeenIllusion)) return 0;
    return HasComposure(target) ? c / 2 : c;
}

int ListIllusionTargets(int caster, uint16_t* out) { return ListWithin(caster, QueryEnemySides, 5, out); }

int CanUseIllusion(int caster) {
    return OfficerHasSkill(caster, SkillIllusion) && HasStaminaAtLeast(caster, 60) &&
                   ListIllusionTargets(caster, nullptr) > 0
               ? 1
               : 0;
}

// The 5 must match the distance in ListIllusionTargets, or the area shown would differ from the
// units struck.
int RunIllusion(int caster) {
    return RunOverArea(caster, 5, kIllusionQuestion, kIllusionCast, ListIllusionTargets, ExecuteIllusion);
}

int ExecuteIllusion(int caster, const uint16_t* units) {
    if (units == nullptr || units[0] == kNone) return 0;
    DarkenBattlePalette();
    TacticEffectAt(EffectIllusion, caster);
    TacticWait(5);
    TacticEffectAt(EffectCells, caster, 2, 20, units);
    // The first entry is the end mark, so the list is valid and empty until Append adds a unit.
    uint16_t hit[kBattleUnitCount + 1] = {kNone};
    int nh = 0;
    for (int k = 0; units[k] != kNone; ++k) {
        // Each unit gets a roll of its own, so one cast can strike some and miss others. A hit
        // costs 2000 to 2999 troops and 15 to 20 morale.
        if (!BattleChance(IllusionChance(caster, units[k]), caster, units[k])) continue;
        LoseUnitTroops(units[k], 2000 + RandomBelow(1000));
        SubOfficerMorale(units[k], 15 + RandomBelow(6));
        Append(hit, nh, units[k]);
    }
    // Confusion comes before FinishSpell, which clears emptied units from the field. The test
    // keeps a complete miss from getting this far.
    if (nh > 0) ConfuseUnits(hit);
    FinishSpell(caster, hit, nh);
    return 1;
}

// 妖術

int SorceryChance(int caster, int target) {
    // Unlike an illusion, neither a burning cell nor composure changes this chance.
    if (HasSeenThrough(target, SeenSorcery)) return 0;
    return MindTacticChance(caster, target);
}

int ListSorceryTargets(int caster, uint16_t* out) { return ListWithin(caster, QueryEnemySides, 4, out); }

int CanUseSorcery(int caster) {
    return OfficerHasSkill(caster, SkillSorcery) && HasStaminaAtLeast(caster, 60) &&
                   ListSorceryTargets(caster, nullptr) > 0
               ? 1
               : 0;
}

int RunSorcery(int caster) {
    return RunOverArea(caster, 4, kSorceryQuestion, kSorceryCast, ListSorceryTargets, ExecuteSorcery);
}

int ExecuteSorcery(int caster, const uint16_t* units) {
    if (units == nullptr || units[0] == kNone) return 0;
    DarkenBattlePalette();
    TacticEffectAt(EffectSorcery, caster);
    TacticWait(5);
    TacticEffectAt(EffectCells, caster, 2, 20, units);
    uint16_t hit[kBattleUnitCount + 1] = {kNone};
    int nh = 0;
    for (int k = 0; units[k] != kNone; ++k) {
        int o = units[k];
        if (!BattleChance(SorceryChance(caster, o), caster, o)) continue;
        // Takes 10 to 20 training and, by a separate draw, 10 to 20 morale, along with the troops.
        // The units are not confused, which is the main difference from ExecuteIllusion.
        SubOfficerTraining(o, 10 + RandomBelow(11));
        SubOfficerMorale(o, 10 + RandomBelow(11));
        LoseUnitTroops(o, 2000 + RandomBelow(1000));
        Append(hit, nh, o);
    }
    // One notice stands for the whole cast and names the first unit hit.
    if (nh > 0) TacticTell(kSorceryNotice, hit[0]);
    FinishSpell(caster, hit, nh);
    return 1;
}

// 奮迅

int CanUseFury(int caster) {
    return OfficerHasSkill(caster, SkillFury) && HasStaminaAtLeast(caster, 30) &&
                   ListAdjacentEnemies(caster, nullptr) > 0
               ? 1
               : 0;
}

int RunFury(int caster) { return ExecuteFury(caster); }

// The caster strikes every adjacent enemy first, and the survivors answer afterwards, so an enemy
// emptied in the first pass does not hit back.
int ExecuteFury(int caster) {
    uint16_t enemies[kBattleUnitCount + 1];
    if (ListAdjacentEnemies(caster, enemies) == 0) return 0;
    TacticSpeak(kFury, caster, GetOfficerLord(caster));
    TacticEffectAt(EffectMultiClash, caster, 0, 0, enemies);
    // FaceTarget turns the caster towards each enemy in turn; the direction is kept here and put
    // back after the last blow.
    int facing = GetUnitFacing(caster);
    for (int k = 0; enemies[k] != kNone; ++k) {
        FaceTarget(caster, enemies[k], false);
        Strike(caster, enemies[k], 8, 0, 1, false);
    }
    SetUnitFacing(caster, facing);
    TacticEffectAt(EffectTroops, caster, 0, 0, enemies);
    int last = kNone;
    // Stops as soon as the caster has no troops left, so last holds the enemy whose blow emptied
    // him, and he is the one named as victor.
    for (int k = 0; enemies[k] != kNone && GetUnitTroops(caster) > 0; ++k) {
        if (GetUnitTroops(enemies[k]) == 0) continue;
        Strike(enemies[k], caster, 8, 0, 1, false);
        last = enemies[k];
    }
    uint16_t self[2] = {static_cast<uint16_t>(caster), kNone};
    TacticEffectAt(EffectTroops, caster, 0, 0, self);
    TacticRedrawStatus();
    SubUnitStamina(caster, 30);
    if (GetUnitTroops(caster) == 0) {
        ClearEmptyUnit(caster, last);
        return 1;
    }
    DefeatEmptyUnits(enemies, caster);
    AddOfficerMorale(caster, 5);
    // The list still holds the units just defeated, so every enemy struck counts: three give 300.
    AddOfficerExperience(caster, 100 * CountList(enemies));
    return 1;
}

// 乱射

int ListVolleyTargets(int caster, uint16_t* out) {
    // Takes in all sides, so comrades within bow range are in danger too and are enough by
    // themselves to open the tactic.
    return ListWithin(caster, QueryAllSides, GetUnitRange(caster), out);
}

int ListVolleyEnemies(int caster, uint16_t* out) {
    return ListWithin(caster, QueryEnemySides, GetUnitRange(caster), out);
}

int CanUseVolley(int caster) {
    return OfficerHasSkill(caster, SkillVolley) && HasStaminaAtLeast(caster, 50) &&
                   ListVolleyTargets(caster, nullptr) > 0
               ? 1
               : 0;
}

int RunVolley(int caster) {
    uint16_t units[kBattleUnitCount + 1];
    if (ListVolleyTargets(caster, units) == 0) {
        TacticNotice(kCannotText);
        return 0;
    }
    MarkUnits(units, true);
    bool yes = TacticAsk(kVolleyQuestion, nullptr, caster);
    MarkUnits(units, false);
    return yes ? ExecuteVolley(caster, units) : 0;
}

int ExecuteVolley(int caster, const uint16_t* units) {
    if (units == nullptr || units[0] == kNone) return 0;
    TacticSpeak(kVolley, caster);
    SubUnitStamina(caster, 50);
    // The chance of hitting a comrade, which falls as training rises: 60 gives 60 * 2 / 3 + 1 =
    // 41, 100 gives 14, and from 120 up it stays at 1.
    int f = std::max(120 - GetOfficerTraining(caster), 0) * 2 / 3 + 1;
    // Percentage of shots that carry fire; intelligence 90 gives 30, and a caster without fire
    // arrows gets 0.
    int fireShare = CanShootFireArrows(caster) ? GetOfficerIntelligence(caster) / 3 : 0;
    uint16_t hit[kBattleUnitCount + 1] = {kNone};
    int nh = 0;
    for (int k = 0; units[k] != kNone; ++k) {
        int o = units[k];
        int chance = 100;
        // Enemies keep the 100 set above. Comrades get the training figure, or 0 once they have
        // seen a volley.
        if (AreUnitsFriendly(caster, o)) chance = HasSeenThrough(o, SeenVolley) ? 0 : f;
        if (BattleChance(chance, caster, o)) {
            bool fire = PercentChance(fireShare);
            TacticEffectAt(EffectArrows, caster, o, fire ? 1 : 0);
            // Taken before the arrows strike, so the losses from this shot cannot change the
            // chance of catching fire.
            int ignition = FireChance(caster, o);
            BowStrike(caster, o);
            if (fire && BattleChance(ignition, caster, o)) {
                BurnUnit(o);
                SetCellOverlay(GetUnitX(o), GetUnitY(o), CellBurning);
            } else if (HasRattanArmour(o)) {
                uint16_t one[2] = {static_cast<uint16_t>(o), kNone};
                TacticEffectAt(EffectCells, o, 4, 23, one);
            }
            Append(hit, nh, o);
        }
        // Done for missed units too, so a comrade who was merely shot at is also recorded.
        RecordSeenThrough(o, SeenVolley);
    }
    if (nh > 0) TacticEffectAt(EffectTroops, caster, 0, 0, hit);
    // A second pass, so return fire begins when the whole volley is over and cannot weaken the
    // caster's remaining shots. Emptied units are cleared instead of answering.
    for (int k = 0; hit[k] != kNone; ++k) {
        int o = hit[k];
        if (GetUnitTroops(o) == 0) {
            ClearEmptyUnit(o, caster);
        } else if (TryReturnFire(o, caster)) {
            WearCastle(o, caster);
            BowStrike(o, caster);
            if (GetUnitTroops(caster) == 0) {
                ClearEmptyUnit(caster, o);
                return 1;
            }
        }
    }
    TacticRedrawStatus();
    if (nh > 0)
        AddOfficerExperience(caster, 100 * nh);
    else
        TacticTell(kVolleyMissed, caster);
    return 1;
}

// 速攻

int CanUseQuickAttack(int caster) {
    // The quick-attack flag shuts the tactic while it is set, so it cannot be used again to renew
    // the moves.
    return OfficerHasSkill(caster, SkillSwiftAttack) && !IsUnitQuickAttack(caster) && HasStaminaAtLeast(caster, 25)
               ? 1
               : 0;
}

int RunQuickAttack(int caster) {
    if (!TacticAsk(kQuickQuestion, nullptr, caster)) return 0;
    return ExecuteQuickAttack(caster);
}

// Succeeds without a roll. The flag is set before the moves, so the daily figure is taken with the
// quick attack already in force.
int ExecuteQuickAttack(int caster) {
    TacticSpeak(kQuickAttack, caster);
    SetUnitQuickAttack(caster);
    SetUnitMoves(caster, GetUnitDailyMoves(caster));
    Pay(caster, 25, 50);
    return 1;
}

/*
 * Dispatches battle tactics by slot and supplies the steps they share: chance formulas, the target
 * prompt, fire on a cell, confusion and wrappers round the display callbacks. ListUsableTactics
 * asks the check table which slots are open; the run table entry of the chosen slot then carries
 * the tactic out for the officer. Services and Hooks are file-wide state filled in through the two
 * getters, and a callback left null is skipped or replaced by a fixed answer. Unit lists end with
 * 0xFFFF, so a buffer needs one entry more than the units it can hold.
 */
#include "battle/tactics.h"

#include <algorithm>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "battle/attacks.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/combat.h"
#include "battle/defeat.h"
#include "battle/fire_weather_terrain.h"
#include "battle/castle_tactics.h"
#include "battle/troop_tactics.h"
#include "data/game_state.h"
#include "data/officer_skills.h"
#include "data/officer_table.h"

namespace {

TacticServices Services;
TacticHooks Hooks;

constexpr int kCounterMessage = 35056;

// Tested before each display callback in this file, so a battle computed unseen reaches none of
// them.
bool Shown() { return IsBattleUnseen() == 0; }

// Fills table slots that have no function of their own, so a call through such a slot is valid and
// answers 0.
int NoTactic(int) { return 0; }

int CheckSpecialSlot(int officer) { return CanUseSpecialTactic(officer) ? 1 : 0; }

int RunSpecialSlot(int officer) {
    return Hooks.runSpecialTacticMenu != nullptr ? Hooks.runSpecialTacticMenu(officer) : 0;
}

// FireTacticChance needs the lower bound: a weak caster on a cell with a low fire value gives a
// negative difference.
int Percent(int value) { return std::clamp(value, 0, 100); }

}  // namespace

TacticServices& GetTacticServices() { return Services; }
TacticHooks& GetTacticHooks() { return Hooks; }


// 実行できません
const char* const kCannotText = "\x8e\xc0\x8ds\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1";
// 失敗しました
const char* const kFailedText = "\x8e\xb8\x94s\x82\xb5\x82\xdc\x82\xb5\x82\xbd";
// 成功です
const char* const kSucceededText = "\x90\xac\x8c\xf7\x82\xc5\x82\xb7";

// Indexed by slot; for 0 to 31 the slot is the skill number, so the order must follow TacticSkill.
// Slots 18 to 20 answer 0 here although the run table fills them, so for those a caller has to use
// the tactic's own check, such as CanUseFury.
const TacticEntry TacticCheckTable[kTacticSlotCount] = {
    CanUseFire,        CanUseConfusion, CanUseMutualStrike, CanUseRally,    CanUseHermitArts,   CanUseEncourage,
    CanUseTreatment,   CanUseRainPrayer, CanUseWeatherChange, CanUseExtinguish, CanUseRockfall, CanUseDivination,
    CanUseAmbush,      CanUseIllusion,  CanUseSorcery,      CanUseExhort,   CanUseFlood,        NoTactic,
    NoTactic,          NoTactic,        NoTactic,           NoTactic,       NoTactic,           NoTactic,
    NoTactic,          NoTactic,        NoTactic,           NoTactic,       NoTactic,           CanUseLandslide,
    NoTactic,          NoTactic,        CheckSpecialSlot,
};

const TacticEntry TacticRunTable[kTacticSlotCount] = {
    RunFire,      RunConfusion, RunMutualStrike, RunRally,  RunHermitArts, RunEncourage,  RunTreatment,
    RunRainPrayer, RunWeatherChange, RunExtinguish, RunRockfall, RunDivination, RunAmbush, RunIllusion,
    RunSorcery,   RunExhort,    RunFlood,        NoTactic,  RunFury,       RunVolley,     RunQuickAttack,
    NoTactic,     NoTactic,     NoTactic,        NoTactic,  NoTactic,      NoTactic,      NoTactic,
    NoTactic,     RunLandslide, NoTactic,        NoTactic,  RunSpecialSlot,
};

// Runs parallel to the two tables above: moving a slot means moving it in all three.
const int TacticHelpContexts[kTacticSlotCount] = {
    5050, 5090, 5100, 5080, 5170, 5110, 5130, 5140, 5150, 5070, 5220, 5160, 5200, 5180, 5190, 5120, 5060,
    5030, 5280, 5290, 5250, 5040, 5040, 5040, 5040, 5040, 5260, 5040, 5040, 5210, 5040, 5030, 0,
};

// Pass null flags to get the count alone. Otherwise all 33 entries are written, false ones
// included, so the caller need not clear them first.
int ListUsableTactics(int officer, bool* flags) {
    int n = 0;
    for (int slot = 0; slot < kTacticSlotCount; ++slot) {
        // Tested before the check function, so slots 17 to 28, 30 and 31 stay off without a call.
        bool menu = slot <= SkillFlood || slot == SkillLandslide || slot == kSpecialTacticSlot;
        bool on = menu && TacticCheckTable[slot](officer) != 0;
        if (flags != nullptr) flags[slot] = on;
        n += on ? 1 : 0;
    }
    return n;
}

// Unless IsPerson44 holds for the caster, a first roll on his intelligence can end the attempt
// with 0; what is returned is the chance for the caller's second roll. Because it rolls, two calls
// with the same officers can differ. A target morale of 60 gives f = 40, which adds 8 to the first
// roll's figure and 8 to the returned one.
int StratagemChance(int caster, int target) {
    int c = 100;
    if (!IsPerson44(caster)) {
        int f = 100 - GetOfficerMorale(target);
        if (!BattleChance(GetOfficerIntelligence(caster) + f / 5, caster, target)) return 0;
        c = f / 5 + 100 - static_cast<int>(SharePercent(GetOfficerIntelligence(target), GetOfficerIntelligence(caster)));
    }
    // The order matters: 100 drops to 70 and is then halved to 35, while halving first would leave
    // 20. The floor at 0 keeps a negative figure out of the division.
    if (IsPerson44(target)) c = std::max(c - 30, 0);
    if (HasComposure(target)) c /= 2;
    return c;
}

// The tests run from strongest to weakest: a cell that cannot burn beats everything, and rattan
// armour or a missing formation beats having seen fire before. Then a higher fire value raises the
// chance. Intelligence 90, training 80 and fire value 12 give s = 260, a = 173, b = 126 and so 47;
// fire value 16 gives 67.
int FireTacticChance(int caster, int target, int fireValue) {
    if (fireValue >= 255) return 0;
    if (HasRattanArmour(target) || IsUnitWithoutFormation(target)) return 100;
    if (HasSeenThrough(target, SeenFire)) return 0;
    int s = 2 * GetOfficerIntelligence(caster) + GetOfficerTraining(caster);
    int a = s * 2 / 3;
    int b = (s + 300 - 15 * fireValue) / 3;
    return Percent(a - b);
}

// Intelligence 80 against morale 60 and intelligence 40 gives 20 + 100 - (15 + 10) = 95. There is
// a floor but no cap, so a strong caster can get more than 100.
int MindTacticChance(int caster, int target) {
    int c = GetOfficerIntelligence(caster) / 4 + 100 -
            (GetOfficerMorale(target) / 4 + GetOfficerIntelligence(target) / 4);
    return std::max(c, 0);
}

// The odds rest on the target's own intelligence, 80 giving 50, and the target stands on both
// sides of the roll, so the caster's figures are not passed in.
int TryCounterTactic(int target) {
    if (!OfficerHasSkill(target, SkillCounterTactic)) return 0;
    return BattleChance(GetOfficerIntelligence(target) / 2 + 10, target, target) ? 1 : 0;
}

void AnnounceCounterTactic(int target, int caster) {
    uint16_t one[2] = {static_cast<uint16_t>(target), 0xFFFF};
    TacticEffectAt(EffectCells, target, 3, 24, one);
    TacticSpeak(kCounterMessage, target, caster);
}

// Keeps asking until a candidate's cell is chosen or the prompt is cancelled. An unseen battle, or
// one without a prompt, counts as cancelled, the opposite of TacticAsk.
int PickTargetUnit(int caster, const uint16_t* candidates, int prompt) {
    if (!Shown() || Services.askCell == nullptr) return kBattleNone;
    for (;;) {
        int answer = Services.askCell(prompt, nullptr, caster);
        // 0xFFFF lies above 10000, so the cancel needs a test of its own. On a map 25 cells wide,
        // 10053 is cell 53, which is x 3, y 2.
        if (answer == kBattleNone || answer < 10000) return kBattleNone;
        int cell = answer - 10000;
        int unit = UnitAtCell(cell % kBattleMapWidth, cell / kBattleMapWidth);
        if (unit != kBattleNone && IsInList(unit, candidates)) return unit;
    }
}

// Kinds 9..15 are the impassable ones: they never burn.
const uint8_t CellFireValueTable[16] = {255, 13, 12, 16, 10, 255, 255, 6, 6, 255, 255, 255, 255, 255, 255, 255};

// Cells off the map answer 255 like ground that cannot burn, so callers may pass neighbouring
// coordinates without checking bounds.
int GetCellFireValue(int x, int y) {
    if (!IsOnBattleMap(x, y)) return 255;
    return CellFireValueTable[GetTerrainKind(x, y) & 15];
}

bool IsCellBurnable(int x, int y) { return GetCellFireValue(x, y) < 255; }

int GetUnitCellFireValue(int officer) { return GetCellFireValue(GetUnitX(officer), GetUnitY(officer)); }

bool IsUnitCellBurnable(int officer) { return GetUnitCellFireValue(officer) < 255; }

bool RollFireTactic(int caster, int target, int fireValue) {
    return BattleChance(FireTacticChance(caster, target, fireValue), caster, target);
}

bool RollFireAtCell(int caster, int target, int x, int y) {
    return RollFireTactic(caster, target, GetCellFireValue(x, y));
}

// The roll applies just where a unit stands on the cell; an empty one burns without it. The lowest
// value in the table is 6, so a returned 0 can be told from a fire that took. The unit itself is
// not harmed here.
int SetCellOnFire(int caster, int x, int y, bool withChance) {
    int v = GetCellFireValue(x, y);
    if (v >= 255) return v;
    int unit = UnitAtCell(x, y);
    if (withChance && unit != kBattleNone) {
        if (!RollFireTactic(caster, unit, v)) return 0;
        SetCellOverlay(x, y, CellBurning);
        TacticRedrawCell(x, y);
        // Set on this path alone, where a unit failed its roll; the path below leaves the mark as
        // it was.
        SetCellOverlay(x, y, CellScratchMark);
        return v;
    }
    SetCellOverlay(x, y, CellBurning);
    TacticRedrawCell(x, y);
    return v;
}

// An unmarked cell gives the same 255 as one that cannot burn, so a caller cannot tell the two
// apart.
int SetMarkedCellOnFire(int caster, int x, int y, bool withChance) {
    if (!TestCellOverlay(x, y, CellTacticMark)) return 255;
    return SetCellOnFire(caster, x, y, withChance);
}

// The moves are set after the confused flag, so the daily figure is taken with the unit already in
// its new state.
void ConfuseUnit(int officer) {
    TacticEffectAt(EffectSound, officer, 14, 1);
    SetUnitConfused(officer);
    SetUnitMoves(officer, GetUnitDailyMoves(officer));
    TacticRedrawCell(GetUnitX(officer), GetUnitY(officer));
    TacticWait(5);
}

// Confuses the whole list with one sound at the first unit and one wait at the end, instead of a
// sound and a wait per unit.
void ConfuseUnits(const uint16_t* units) {
    if (units[0] == kBattleNone) return;
    TacticEffectAt(EffectSound, units[0], 14, 1);
    for (int k = 0; units[k] != kBattleNone; ++k) {
        SetUnitConfused(units[k]);
        SetUnitMoves(units[k], GetUnitDailyMoves(units[k]));
        TacticRedrawCell(GetUnitX(units[k]), GetUnitY(units[k]));
    }
    TacticWait(3);
}

void FlashBattlePalette() { TacticEffectAt(EffectFlashPalette, kBattleNone); }
void DarkenBattlePalette() { TacticEffectAt(EffectDarkenPalette, kBattleNone); }
void RestoreBattlePalette() { TacticEffectAt(EffectRestorePalette, kBattleNone); }

// Searches the challenged unit's side, rulers left out, within 3 steps of it and returns the
// acceptable officer with the highest war. The comparison is strict, so on a tie the one listed
// first stays. Gives kBattleNone when the challenged has no side or nobody qualifies.
int FindDuelRelief(int challenger, int challenged) {
    int side = GetUnitSide(challenged);
    if (side == kBattleNone) return kBattleNone;
    uint16_t units[kBattleUnitCount + 1];
    CollectBattleUnits(side, QueryOwnSide | QueryOnMapOnly | QueryNoRulers, nullptr, units);
    int best = kBattleNone;
    for (int k = 0; units[k] != kBattleNone; ++k) {
        int o = units[k];
        if (o == challenged || UnitStepDistance(o, challenged) > 3) continue;
        bool ok;
        // At difficulty 0, or with no hook set, a candidate must at least equal the challenger in
        // both stamina and war.
        if (GetDifficulty() == 0 || Hooks.acceptsDuel == nullptr)
            ok = GetUnitStamina(o) >= GetUnitStamina(challenger) && GetOfficerWar(o) >= GetOfficerWar(challenger);
        else
            ok = Hooks.acceptsDuel(challenger, o);
        if (ok && (best == kBattleNone || GetOfficerWar(o) > GetOfficerWar(best))) best = o;
    }
    return best;
}

void TacticSpeak(int message, int officer, int other, const char* s0, const char* s1) {
    if (Shown() && Services.speak != nullptr) Services.speak(message, officer, other, s0, s1);
}

void TacticShout(int officer, const char* text) {
    if (Shown() && Services.shout != nullptr) Services.shout(officer, text);
}

void TacticTell(int message, int officer, int other, const char* s0) {
    if (Shown() && Services.tell != nullptr) Services.tell(message, officer, other, s0);
}

void TacticNotice(const char* format, int officer) {
    if (Shown() && Services.notice != nullptr) Services.notice(format, officer);
}

// Answers yes when nobody can be asked, so a run goes on by itself in an unseen battle.
bool TacticAsk(int message, const char* text, int officer) {
    if (!Shown() || Services.ask == nullptr) return true;
    return Services.ask(message, text, officer);
}

void TacticEffectAt(int effect, int unit, int x, int y, const uint16_t* units) {
    if (Shown() && Services.effect != nullptr) Services.effect(effect, unit, x, y, units);
}

void TacticRedrawCell(int x, int y) {
    if (Shown() && Services.redrawCell != nullptr) Services.redrawCell(x, y);
}

void TacticRedrawStatus() {
    if (Shown() && Services.redrawStatus != nullptr) Services.redrawStatus();
}

void TacticWait(int tenths) {
    if (Shown() && Services.wait != nullptr) Services.wait(tenths);
}

// Makes no test for troops itself; every listed unit is handed to ClearEmptyUnit.
void DefeatEmptyUnits(const uint16_t* units, int victor) {
    for (int k = 0; units[k] != kBattleNone; ++k)
        ClearEmptyUnit(units[k], victor);
}

int CountList(const uint16_t* units) {
    int n = 0;
    while (units[n] != kBattleNone) ++n;
    return n;
}

// Lists, marks, asks, then executes. The marks are cleared before the tactic plays, and execute is
// called even after a cancelled pick, so it must accept kBattleNone as its target.
int PickAndExecute(int caster, int (*list)(int, uint16_t*), int prompt, int (*execute)(int, int), bool tell) {
    uint16_t units[kBattleUnitCount + 1];
    if (list(caster, units) == 0) {
        if (tell) TacticNotice(kCannotText);
        return 0;
    }
    for (int k = 0; units[k] != kBattleNone; ++k) SetCellOverlay(GetUnitX(units[k]), GetUnitY(units[k]), CellTargetMark);
    int target = PickTargetUnit(caster, units, prompt);
    ClearOverlayEverywhere(CellTargetMark);
    return execute(caster, target);
}

// Distance is counted in steps along rows and columns, so (3, 2) is 3 from (5, 3). Marks are added
// to those already set, and a min of 0 includes the centre.
void MarkCellsInDistance(int x, int y, int min, int max) {
    for (int cy = 0; cy < kBattleMapHeight; ++cy)
        for (int cx = 0; cx < kBattleMapWidth; ++cx) {
            int d = std::abs(cx - x) + std::abs(cy - y);
            if (d >= min && d <= max) SetCellOverlay(cx, cy, CellTacticMark);
        }
}

// Clears old marks first because MarkCellsInDistance just adds. The new ones stay on the map, and
// the caller has to clear them when the tactic ends, as RunOverArea does.
void MarkAreaAround(int caster, int min, int max) {
    ClearOverlayEverywhere(CellTacticMark);
    MarkCellsInDistance(GetUnitX(caster), GetUnitY(caster), min, max);
    uint16_t own[kBattleUnitCount + 1];
    ListBattleUnitsOf(caster, QueryFriendlySides | QueryOnMapOnly, own);
    for (int k = 0; own[k] != kBattleNone; ++k) ClearCellOverlay(GetUnitX(own[k]), GetUnitY(own[k]), CellTacticMark);
}

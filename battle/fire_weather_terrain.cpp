/*
 * Eight battle tactics are checked, offered and carried out here, each in the same three stages. A
 * check tests the caster's skill and, depending on the tactic, stamina, weather, ground and
 * targets; a run step asks the player for a target or a yes; an execution rolls, applies the
 * losses or the new weather and pays experience and stamina. The executions test neither skill nor
 * stamina, so the check has to come first. A result of 0 means the tactic was not carried out,
 * while a tactic that was tried and failed its roll still returns 1. Battle units, cell overlays
 * and the weather are the state they share.
 */
#include "battle/fire_weather_terrain.h"

#include <algorithm>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/combat.h"
#include "battle/defeat.h"
#include "battle/formation.h"
#include "battle/movement.h"
#include "battle/tactics.h"
#include "data/battle_context.h"
#include "data/city_table.h"
#include "data/officer_skills.h"
#include "data/officer_table.h"

namespace {

enum Message : int {
    kFirePrompt = 21081,
    kFireCaught = 21125,
    kFireFailed = 21126,
    kRattanBurns = 35051,
    kRainQuestion = 21078,
    kRainPrayer = 21141,
    kRainHeavy = 21142,
    kRainCame = 21143,
    kRainFailed = 21144,
    kWeatherSpell = 35000,
    kWeatherChanged = 35001,
    kWeatherFailed = 35002,
    kExtinguishQuestion = 21079,
    kExtinguishing = 35003,
    kRockPrompt = 40021,
    kRocksRoll = 40022,
    kAmbushPrompt = 40015,
    kAmbushSprung = 40016,
    kAmbushHit = 40017,
    kAmbushMissed = 40018,
    kConfusedNotice = 21083,
    kFloodQuestion = 21100,
    kFloodCalled = 35042,
    kWaterGodSpared = 35055,
    kLandslideQuestion = 40019,
    kLandslideCalled = 40020,
};

// One value serves as "no unit", "no cell", "cancelled" and the end of every unit list in these
// tactics.
constexpr int kNone = kBattleNone;

// Fire and the rain prayer both depend on this; the weather change does not, so it also works
// while it rains.
bool DryWeather() { return GetWeather() == WeatherClear || GetWeather() == WeatherCloudy; }

// An amount of 0 is skipped, which lets callers that charge stamina at another point pass 0 here
// and pay only the experience.
void Pay(int caster, int stamina, int experience) {
    if (stamina > 0) SubUnitStamina(caster, stamina);
    if (experience > 0) AddOfficerExperience(caster, experience);
}

// The list is closed again after each entry, so it can be handed on at any moment; the array needs
// one slot more than the units it may hold.
void Append(uint16_t* list, int& n, int officer) {
    list[n++] = static_cast<uint16_t>(officer);
    list[n] = kNone;
}

// The enemies on the map within step distance 1..4 of the caster standing
// on the terrain kind.
int ListEnemiesOnKind(int caster, int kind, uint16_t* out) {
    uint16_t all[kBattleUnitCount + 1];
    ListBattleUnitsOf(caster, QueryEnemySides | QueryOnMapOnly, all);
    int n = 0;
    // Ending the list before the search leaves a valid empty list when nobody qualifies. A null
    // out makes the function count only, which is how the checks use it.
    if (out != nullptr) out[0] = kNone;
    for (int k = 0; all[k] != kNone; ++k) {
        int o = all[k];
        int d = UnitStepDistance(caster, o);
        if (o == caster || d == 0 || d >= 5 || !IsUnitOnTerrainKind(o, kind)) continue;
        if (out != nullptr) out[n] = static_cast<uint16_t>(o);
        ++n;
        if (out != nullptr) out[n] = kNone;
    }
    return n;
}

// A tactic that does damage without a roll counts, in a computed battle, as
// carried out only when it did damage, so the unit is not held up by it.
int FreeDamageResult(bool damaged) { return IsBattleUnseen() != 0 && !damaged ? 0 : 1; }

// True when the ground of the target's formation is the one the tactic works through; callers then
// halve the loss. Ambush and landslide ask for mountain, flood for water.
bool HalvedBy(int target, int ground) { return GetOfficerFormationTerrain(target) == ground; }

// The area run of 水計 and 土砂: marks shown, the question, the shout.
bool AskOverArea(int caster, int question, int announcement) {
    // The area marks stay set when this returns, whatever the answer; RunFlood and RunLandslide
    // clear them after the execution.
    MarkAreaAround(caster, 1, 4);
    TacticEffectAt(EffectMarks, caster, 1);
    bool yes = TacticAsk(question, nullptr, caster);
    TacticEffectAt(EffectMarks, caster, 0);
    if (yes) TacticSpeak(announcement, caster);
    return yes;
}

// The end of 水計 and 土砂: the hit units' effect and figures, defeats,
// experience or "失敗しました", and the stamina.
void FinishAreaHits(int caster, const uint16_t* hit, int nh, int kind, int sound) {
    // The hit list may be empty, but it must be closed with kNone, because DefeatEmptyUnits
    // receives it even when nobody was hit.
    if (nh > 0) {
        TacticEffectAt(EffectCells, hit[0], kind, sound, hit);
        TacticEffectAt(EffectTroops, hit[0], 0, 0, hit);
    }
    // Defeats come after the effects, which still need the emptied units in the list.
    DefeatEmptyUnits(hit, caster);
    TacticRedrawStatus();
    // Three units hit bring 100 * 3 + 50 = 350 experience; none hit brings nothing but the failure
    // notice.
    if (nh > 0)
        Pay(caster, 0, 100 * nh + 50);
    else
        TacticNotice(kFailedText);
    // The 50 stamina is charged on success and failure alike.
    SubUnitStamina(caster, 50);
}

// The new weather is in force before the hook runs. The hook is optional, and without it rain
// leaves the burning cells to other code.
void SetWeatherByTactic(int weather) {
    SetWeather(weather);
    TacticRedrawStatus();
    TacticRedrawCell(kNone, kNone);
    if (weather == WeatherRain || weather == WeatherHeavyRain) {
        TacticHooks& h = GetTacticHooks();
        if (h.extinguishByRain != nullptr) h.extinguishByRain();
    }
}

}  // namespace

int ListAdjacentEnemies(int caster, uint16_t* out) {
    return ListNeighbourUnits(caster, QueryEnemySides | QueryOnMapOnly, out);
}

// 火計

bool IsFireTargetCell(int caster, int x, int y) {
    // A distance of exactly 1 rules out the caster's own cell as well as anything farther away.
    if (!IsOnBattleMap(x, y) || CellStepDistance(GetUnitX(caster), GetUnitY(caster), x, y) != 1) return false;
    int kind = GetTerrainKind(x, y);
    // Of the kinds from 0 up, this leaves 1 to 4, 7 and 8. Kind 5, refused here, is the one the
    // flood looks for.
    if (kind == 0 || kind >= 9 || kind == 5 || kind == 6) return false;
    int unit = UnitAtCell(x, y);
    // An empty cell is a valid target, so fire can be laid without hitting anyone; a cell with a
    // friendly unit is not.
    return unit == kNone || !AreUnitsFriendly(caster, unit);
}

// Old marks are removed first, so only the present targets show. The caller has to clear the new
// marks when the choice is over.
int ShowFireTargetCells(int caster) {
    ClearOverlayEverywhere(CellTargetMark);
    int n = 0;
    for (int dir = 1; dir <= 4; ++dir) {
        // Step moves x and y in place, so each direction must start again from the caster's own
        // cell.
        int x = GetUnitX(caster), y = GetUnitY(caster);
        if (Step(x, y, dir) == 0 || !IsFireTargetCell(caster, x, y)) continue;
        SetCellOverlay(x, y, CellTargetMark);
        TacticRedrawCell(x, y);
        ++n;
    }
    return n;
}

// Fire has no stamina condition, and its execution charges none. One valid neighbouring cell is
// enough.
int CanUseFire(int caster) {
    if (!OfficerHasSkill(caster, SkillFire) || !DryWeather() || !IsUnitOnMap(caster)) return 0;
    for (int dir = 1; dir <= 4; ++dir) {
        int x = GetUnitX(caster), y = GetUnitY(caster);
        if (Step(x, y, dir) != 0 && IsFireTargetCell(caster, x, y)) return 1;
    }
    return 0;
}

int PickFireTargetCell(int caster) {
    TacticServices& s = GetTacticServices();
    // Without a screen to ask on, the choice counts as cancelled.
    if (IsBattleUnseen() != 0 || s.askCell == nullptr) return kNone;
    // A click on an unsuitable cell asks again; only a valid cell or a cancellation ends the loop.
    for (;;) {
        int answer = s.askCell(kFirePrompt, nullptr, caster);
        // kNone is itself larger than 10000, so it needs its own test before the offset is taken
        // off. Smaller answers name no cell and count as cancelled.
        if (answer == kNone || answer < 10000) return kNone;
        int cell = answer - 10000;
        // With a map 25 cells wide, answer 10078 gives cell 78, which is column 78 % 25 = 3 and
        // row 78 / 25 = 3. The undecoded answer is returned, and RunFire decodes it again.
        if (IsFireTargetCell(caster, cell % kBattleMapWidth, cell / kBattleMapWidth)) return answer;
    }
}

int RunFire(int caster) {
    ShowFireTargetCells(caster);
    int answer = PickFireTargetCell(caster);
    ClearOverlayEverywhere(CellTargetMark);
    TacticRedrawCell(kNone, kNone);
    // A cancelled choice goes through ExecuteFire too, which returns 0 for an x of kNone.
    if (answer == kNone) return ExecuteFire(caster, kNone, kNone);
    int cell = answer - 10000;
    return ExecuteFire(caster, cell % kBattleMapWidth, cell / kBattleMapWidth);
}

int ExecuteFire(int caster, int x, int y) {
    if (x == kNone) return 0;
    TacticEffectAt(EffectFire, caster, x, y);
    int unit = UnitAtCell(x, y);
    // A unit on the cell may turn the tactic back on the caster. The target cell then stays as it
    // was, no experience is paid, and the caster burns only if his own cell can burn.
    if (unit != kNone && TryCounterTactic(unit)) {
        AnnounceCounterTactic(unit, caster);
        int cx = GetUnitX(caster), cy = GetUnitY(caster);
        if (IsCellBurnable(cx, cy)) {
            SetCellOverlay(cx, cy, CellBurning);
            TacticRedrawCell(cx, cy);
            BurnUnit(caster);
            RecordSeenThrough(caster, SeenFire);
            ClearEmptyUnit(caster, unit);
        }
        return 1;
    }
    SetCellOnFire(caster, x, y, true);
    ClearCellOverlay(x, y, CellScratchMark);
    // Whether the fire caught is read back from the overlay, since the attempt to light the cell
    // can fail.
    if (TestCellOverlay(x, y, CellBurning)) {
        TacticSpeak(kFireCaught, caster, unit);
        if (unit != kNone) {
            BurnUnit(unit);
            if (HasRattanArmour(unit)) TacticSpeak(kRattanBurns, unit);
            Pay(caster, 0, 100);
            RecordSeenThrough(unit, SeenFire);
            // The unit is cleared last because the armour remark and the seen-through record still
            // refer to it.
            ClearEmptyUnit(unit, caster);
        } else {
            // Burning an empty cell earns the same 25 as a fire that fails to catch; only a unit
            // on the cell raises it to 100.
            Pay(caster, 0, 25);
        }
    } else {
        TacticSpeak(kFireFailed, caster, unit);
        Pay(caster, 0, 25);
    }
    TacticRedrawStatus();
    return 1;
}

// 雨乞

int CanUseRainPrayer(int caster) {
    return OfficerHasSkill(caster, SkillRainPrayer) && DryWeather() && HasStaminaAtLeast(caster, 20) ? 1 : 0;
}

int RunRainPrayer(int caster) {
    if (!TacticAsk(kRainQuestion, nullptr, caster)) return 0;
    return ExecuteRainPrayer(caster);
}

int ExecuteRainPrayer(int caster) {
    TacticSpeak(kRainPrayer, caster);
    // The stamina is spent before the roll, so a failed prayer costs as much as a successful one.
    SubUnitStamina(caster, 20);
    TacticEffectAt(EffectRainPrayer, caster);
    FlashBattlePalette();
    // The roll is 0 to 9: 0 to 3 fail, 4 to 7 bring rain and 8 or 9 heavy rain, so the odds are
    // 40, 40 and 20 percent.
    int r = RandomBelow(10);
    if (r < 4) {
        TacticNotice(kFailedText);
        TacticSpeak(kRainFailed, caster);
        Pay(caster, 0, 25);
        return 1;
    }
    int weather = r < 8 ? WeatherRain : WeatherHeavyRain;
    TacticNotice(kSucceededText);
    TacticSpeak(weather == WeatherHeavyRain ? kRainHeavy : kRainCame, caster);
    SetWeatherByTactic(weather);
    Pay(caster, 0, 150);
    return 1;
}

// 天変

int CanUseWeatherChange(int caster) {
    return OfficerHasSkill(caster, SkillWeatherChange) && HasStaminaAtLeast(caster, 30) ? 1 : 0;
}

int RunWeatherChange(int caster) {
    TacticServices& s = GetTacticServices();
    // The choice of weather needs a chooser on the screen; a computed battle has to call
    // ExecuteWeatherChange with its own weather.
    if (IsBattleUnseen() != 0 || s.chooseWeather == nullptr) return 0;
    int weather = s.chooseWeather(caster);
    // Only 0 to 3 are accepted; anything else counts as cancelled. ExecuteWeatherChange does not
    // test the range again.
    if (weather < 0 || weather > 3) return 0;
    return ExecuteWeatherChange(caster, weather);
}

int ExecuteWeatherChange(int caster, int weather) {
    TacticSpeak(kWeatherSpell, caster);
    SubUnitStamina(caster, 30);
    TacticEffectAt(EffectWeatherChange, caster);
    FlashBattlePalette();
    // Nine tries in ten succeed. The 30 stamina is already gone by now, and failure still earns 50
    // experience.
    if (PercentChance(90)) {
        TacticSpeak(kWeatherChanged, caster);
        TacticNotice(kSucceededText);
        SetWeatherByTactic(weather);
        Pay(caster, 0, 200);
    } else {
        TacticSpeak(kWeatherFailed, caster);
        TacticNotice(kFailedText);
        Pay(caster, 0, 50);
    }
    return 1;
}

// 消火

int CountBurningCellsAround(int caster) {
    // A unit off the map has no cell to search around, so it counts no fires and the check fails.
    if (!IsUnitOnMap(caster)) return 0;
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (TestCellOverlay(GetUnitX(caster) + dx, GetUnitY(caster) + dy, CellBurning)) ++n;
    return n;
}

int CanUseExtinguish(int caster) {
    return OfficerHasSkill(caster, SkillExtinguish) && CountBurningCellsAround(caster) > 0 ? 1 : 0;
}

int RunExtinguish(int caster) {
    if (!TacticAsk(kExtinguishQuestion, nullptr, caster)) return 0;
    return ExecuteExtinguish(caster);
}

int ExecuteExtinguish(int caster) {
    TacticSpeak(kExtinguishing, caster);
    // Paired with the call after the wait, which passes 0 for the same sound.
    TacticEffectAt(EffectSound, caster, 31, 1);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int x = GetUnitX(caster) + dx, y = GetUnitY(caster) + dy;
            if (!TestCellOverlay(x, y, CellBurning)) continue;
            ClearCellOverlay(x, y, CellBurning);
            TacticRedrawCell(x, y);
        }
    TacticWait(kDisplayTimeUnit);
    TacticEffectAt(EffectSound, caster, 31, 0);
    // The reward is 150 whether one cell or all nine were burning, and no stamina is charged.
    Pay(caster, 0, 150);
    return 1;
}

// 落石

int RockfallDamage(int caster, int target) {
    // The city's defence counts in whole hundreds. With 10000 troops, a defence of 500 and a
    // target of 3000, the damage is 10000 * (5 + 5) / 100 + 3000 / 15 = 1200.
    int defence = GetCityDefence(GetBattleContext().targetCity);
    return GetUnitTroops(caster) * (defence / 100 + 5) / 100 + GetUnitTroops(target) / 15;
}

int CanUseRockfall(int caster) {
    if (!OfficerHasSkill(caster, SkillRockfall) || !HasStaminaAtLeast(caster, 30)) return 0;
    // The caster must stand on a castle cell or on terrain kind 8, and an enemy must be next to
    // him.
    if (!IsUnitOnCastleCell(caster) && !IsUnitOnTerrainKind(caster, 8)) return 0;
    return ListAdjacentEnemies(caster, nullptr) > 0 ? 1 : 0;
}

int RunRockfall(int caster) { return PickAndExecute(caster, ListAdjacentEnemies, kRockPrompt, ExecuteRockfall, true); }

int ExecuteRockfall(int caster, int target) {
    if (target == kNone) return 0;
    TacticSpeak(kRocksRoll, caster);
    uint16_t one[2] = {static_cast<uint16_t>(target), kNone};
    TacticEffectAt(EffectCells, target, 6, 44, one);
    // The troops are compared before and after, because the result in a computed battle depends on
    // whether any were really lost.
    int before = GetUnitTroops(target);
    DealLosses(caster, target, RockfallDamage(caster, target), false);
    bool damaged = GetUnitTroops(target) < before;
    TacticEffectAt(EffectTroops, target, 0, 0, one);
    TacticRedrawStatus();
    ClearEmptyUnit(target, caster);
    // Stamina and experience are settled even when no troops were lost and the result is 0.
    Pay(caster, 30, 200);
    return FreeDamageResult(damaged);
}

// 伏兵

int ListAmbushTargets(int caster, uint16_t* out) { return ListEnemiesOnKind(caster, 3, out); }

int AmbushChance(int caster, int target) {
    // This test comes first on purpose: a unit without a formation or on a burning cell is caught
    // for certain, even if it has seen through an ambush before.
    if (IsUnitWithoutFormation(target) || IsUnitCellBurning(target)) return 100;
    if (HasSeenThrough(target, SeenAmbush)) return 0;
    return StratagemChance(caster, target);
}

int AmbushDamage(int caster, int target) {
    // A caster with 10000 troops has a root of 100, giving 2001 to 2500; a target in a mountain
    // formation takes half, 1000 to 1250.
    int d = static_cast<int>(IntegerSqrt(static_cast<uint32_t>(GetUnitTroops(caster)))) * 20 + 1 + RandomBelow(500);
    return HalvedBy(target, GroundMountain) ? d / 2 : d;
}

int CanUseAmbush(int caster) {
    return OfficerHasSkill(caster, SkillAmbush) && HasStaminaAtLeast(caster, 30) &&
                   ListAmbushTargets(caster, nullptr) > 0
               ? 1
               : 0;
}

int RunAmbush(int caster) { return PickAndExecute(caster, ListAmbushTargets, kAmbushPrompt, ExecuteAmbush, true); }

int ExecuteAmbush(int caster, int target) {
    if (target == kNone) return 0;
    TacticSpeak(kAmbushSprung, caster, target);
    TacticEffectAt(EffectBurst, target);
    if (BattleChance(AmbushChance(caster, target), caster, target)) {
        TacticSpeak(kAmbushHit, target, caster);
        DealLosses(caster, target, AmbushDamage(caster, target), false);
        uint16_t one[2] = {static_cast<uint16_t>(target), kNone};
        TacticEffectAt(EffectTroops, target, 0, 0, one);
        TacticRedrawStatus();
        // Only a surviving unit can be confused. One that is already confused loses no further
        // morale; otherwise the loss is 5 to 9.
        if (GetUnitTroops(target) == 0) {
            ClearEmptyUnit(target, caster);
        } else if (!IsUnitConfused(target)) {
            ConfuseUnit(target);
            SubOfficerMorale(target, 5 + RandomBelow(5));
            TacticTell(kConfusedNotice, target);
        }
        Pay(caster, 0, 150);
    } else {
        TacticSpeak(kAmbushMissed, target, caster);
        Pay(caster, 0, 50);
    }
    SubUnitStamina(caster, 30);
    // The target may have been removed by its losses, so it is looked up again. The record is made
    // after a hit or a miss and brings its next chance down to 0, unless it has no formation or is
    // burning.
    if (HasBattleUnit(target)) RecordSeenThrough(target, SeenAmbush);
    return 1;
}

// 水計

int ListFloodTargets(int caster, uint16_t* out) { return ListEnemiesOnKind(caster, 5, out); }

int CanUseFlood(int caster) {
    return OfficerHasSkill(caster, SkillFlood) && HasStaminaAtLeast(caster, 50) && ListFloodTargets(caster, nullptr) > 0
               ? 1
               : 0;
}

int RunFlood(int caster) {
    uint16_t units[kBattleUnitCount + 1];
    // The targets are listed before the question, and the same list goes to the execution.
    if (ListFloodTargets(caster, units) == 0) {
        TacticNotice(kCannotText);
        return 0;
    }
    bool yes = AskOverArea(caster, kFloodQuestion, kFloodCalled);
    int done = yes ? ExecuteFlood(caster, units) : 0;
    ClearOverlayEverywhere(CellTacticMark);
    return done;
}

int ExecuteFlood(int caster, const uint16_t* targets) {
    if (targets == nullptr || targets[0] == kNone) return 0;
    TacticEffectAt(EffectWaterWave, caster);
    uint16_t spared[kBattleUnitCount + 1] = {kNone};
    uint16_t hit[kBattleUnitCount + 1] = {kNone};
    int ns = 0, nh = 0;
    bool damaged = false;
    for (int k = 0; targets[k] != kNone; ++k) {
        int o = targets[k];
        // Units with this skill take no loss and earn the caster nothing. If all targets are
        // spared, the flood ends with the failure notice and still costs 50 stamina.
        if (OfficerHasSkill(o, SkillWaterGod)) {
            Append(spared, ns, o);
            continue;
        }
        // The loss of 2000 to 2999 is capped at the unit's troops before it is halved, so 1500
        // troops in a water formation lose 750 and survive. No chance is rolled; every unit not
        // spared is hit.
        int loss = std::min(2000 + RandomBelow(1000), GetUnitTroops(o));
        if (HalvedBy(o, GroundWater)) loss /= 2;
        damaged = damaged || loss > 0;
        LoseUnitTroops(o, loss);
        Append(hit, nh, o);
    }
    if (ns > 0) {
        TacticSpeak(kWaterGodSpared, spared[0]);
        TacticEffectAt(EffectCells, spared[0], 5, 22, spared);
    }
    FinishAreaHits(caster, hit, nh, 1, 21);
    return FreeDamageResult(damaged);
}

// 土砂

int ListLandslideTargets(int caster, uint16_t* out) { return ListEnemiesOnKind(caster, 4, out); }

int LandslideChance(int caster, int target) {
    // As with the ambush, a missing formation outweighs having seen through the tactic. Composure
    // halves what remains, so 60 becomes 30.
    if (IsUnitWithoutFormation(target)) return 100;
    if (HasSeenThrough(target, SeenLandslide)) return 0;
    int c = MindTacticChance(caster, target);
    return HasComposure(target) ? c / 2 : c;
}

int CanUseLandslide(int caster) {
    return OfficerHasSkill(caster, SkillLandslide) && HasStaminaAtLeast(caster, 50) &&
                   ListLandslideTargets(caster, nullptr) > 0
               ? 1
               : 0;
}

int RunLandslide(int caster) {
    uint16_t units[kBattleUnitCount + 1];
    if (ListLandslideTargets(caster, units) == 0) return 0;
    bool yes = AskOverArea(caster, kLandslideQuestion, kLandslideCalled);
    int done = yes ? ExecuteLandslide(caster, units) : 0;
    ClearOverlayEverywhere(CellTacticMark);
    return done;
}

int ExecuteLandslide(int caster, const uint16_t* targets) {
    if (targets == nullptr || targets[0] == kNone) return 0;
    uint16_t hit[kBattleUnitCount + 1] = {kNone};
    int nh = 0;
    for (int k = 0; targets[k] != kNone; ++k) {
        int o = targets[k];
        // Drawn before the hit is decided, so a missed unit uses up a random number as well;
        // moving it into the branch would change the sequence of later rolls.
        int a = RandomBelow(1000);
        if (BattleChance(LandslideChance(caster, o), caster, o)) {
            int loss = 2000 + a;
            if (HalvedBy(o, GroundMountain)) loss /= 2;
            DealLosses(caster, o, loss, false);
            Append(hit, nh, o);
        }
        // Recorded for hit and missed units alike, so a second landslide has no chance against
        // them while they keep a formation.
        RecordSeenThrough(o, SeenLandslide);
    }
    FinishAreaHits(caster, hit, nh, 7, 43);
    return 1;
}

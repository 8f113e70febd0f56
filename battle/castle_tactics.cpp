/*
 * Carries out the four special castle tactics and the divination of a battle unit. A command marks
 * cells with CellTacticMark, lets the player pick or confirm, and hands over to a Run function
 * that plays the effects, applies the losses and takes the stamina; it returns 1 when carried out
 * and 0 when dropped. The overlay marks are shared state of the whole map, so they are cleared
 * before a new shape is marked and again once it has been used. A divination draws one outcome,
 * and an outcome that finds nobody to act on turns into a weather forecast.
 */
#include "battle/castle_tactics.h"

#include <algorithm>
#include <cstdlib>

#include "baselib/random.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/combat.h"
#include "battle/defeat.h"
#include "battle/movement.h"
#include "battle/tactics.h"
#include "data/battle_context.h"
#include "data/officer_skills.h"
#include "data/officer_table.h"

namespace {

// The numbers from 35006 up go to TacticSpeak as the officer's own words; those in the 21000s go
// to TacticTell, TacticAsk or the cell prompt.
enum Message : int {
    kChooseCell = 21081,
    kDivineQuestion = 21087,
    kSentHome = 21088,
    kMoraleChanged = 21089,
    kWaterLosses = 21090,
    kInjured = 21091,
    kRested = 21092,
    kHealed = 21093,
    kAbilityRose = 21094,
    kConfusedNotice = 21083,
    kCastleBurns = 21059,
    kCastleUnitBurns = 21058,
    kDivining = 35006,
    kForecast = 35008,
    kSendHome = 35010,
    kMoraleUp = 35012,
    kMoraleDown = 35014,
    kLifeUp = 35016,
    kLifeDown = 35019,
    kDivineFire = 35022,
    kDivineWater = 35024,
    kDivineInjury = 35026,
    kDivineAbility = 35028,
    kDivineRest = 35031,
    kDivineLightning = 35034,
    kDivineCastleFire = 35035,
};

// One value stands for no unit, no cell, no facing and no preset weather, and it also ends each
// unit list, so the loops here run until they meet it rather than to a count.
constexpr int kNone = kBattleNone;

// どの方向に火を放ちますか？\n（必要体力:50）
const char* const kSerpentPrompt =
    "\x82\xc7\x82\xcc\x95\xfb\x8c\xfc\x82\xc9\x89\xce\x82\xf0\x95\xfa\x82\xbf\x82\xdc\x82\xb7\x82\xa9\x81H\n\x81i"
    "\x95K\x97v\x91\xcc\x97\xcd:50\x81j";
// 喰らい－
const char* const kSerpentShoutBefore = "\x8b\xf2\x82\xe7\x82\xa2\x81\x7c";
// やがれ！
const char* const kSerpentShoutAfter = "\x82\xe2\x82\xaa\x82\xea\x81I";
// 火をつけます\nよろしいですか？（必要体力:30）
const char* const kFireWallQuestion =
    "\x89\xce\x82\xf0\x82\xc2\x82\xaf\x82\xdc\x82\xb7\n\x82\xe6\x82\xeb\x82\xb5\x82\xa2\x82\xc5\x82\xb7\x82\xa9\x81H"
    "\x81i\x95K\x97v\x91\xcc\x97\xcd:30\x81j";
// 焼き尽くせ！
const char* const kFireWallShout = "\x8f\xc4\x82\xab\x90s\x82\xad\x82\xb9\x81I";
// 雷を落とします\nよろしいですか？（必要体力:80）
const char* const kLightningQuestion =
    "\x97\x8b\x82\xf0\x97\x8e\x82\xc6\x82\xb5\x82\xdc\x82\xb7\n\x82\xe6\x82\xeb\x82\xb5\x82\xa2\x82\xc5\x82\xb7\x82"
    "\xa9\x81H\x81i\x95K\x97v\x91\xcc\x97\xcd:80\x81j";
// すぐ楽にしてやる
const char* const kLightningShout = "\x82\xb7\x82\xae\x8ay\x82\xc9\x82\xb5\x82\xc4\x82\xe2\x82\xe9";
// 火をつけます\nよろしいですか？（必要体力:80）
const char* const kMeteorQuestion =
    "\x89\xce\x82\xf0\x82\xc2\x82\xaf\x82\xdc\x82\xb7\n\x82\xe6\x82\xeb\x82\xb5\x82\xa2\x82\xc5\x82\xb7\x82\xa9\x81H"
    "\x81i\x95K\x97v\x91\xcc\x97\xcd:80\x81j";
// 天の裁きを受けよ！
const char* const kMeteorShout = "\x93V\x82\xcc\x8d\xd9\x82\xab\x82\xf0\x8e\xf3\x82\xaf\x82\xe6\x81I";
// 中止しますか？
const char* const kCancelQuestion = "\x92\x86\x8e\x7e\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81H";
// この計略だけは\n使いたくなかった…, a pause, ぐふっ
const char* const kLament =
    "\x82\xb1\x82\xcc\x8cv\x97\xaa\x82\xbe\x82\xaf\x82\xcd\n\x8eg\x82\xa2\x82\xbd\x82\xad\x82\xc8\x82\xa9\x82\xc1\x82"
    "\xbd\x81" "c\x1aW\x82\xae\x82\xd3\x82\xc1";
// 上昇, 低下
const char* const kRoseText = "\x8F\xE3\x8F\xB8";
const char* const kFellText = "\x92\xE1\x89\xBA";

// The abilities the divination may raise, with the limits below which they
// rise and their names.
struct Ability {
    // The read and the raise work on the same ability, so an entry must pair matching functions:
    // RaiseAbility tests the limit with one and adds with the other.
    int (*get)(int);
    int (*add)(int, int);
    // Compared with >= before a raise of 1, so the limit is also the highest value reached:
    // intelligence 88 becomes 89 and then stays.
    int limit;
    const char* name;
};
const Ability kAbilities[4] = {
    {GetOfficerBaseIntelligence, AddOfficerIntelligence, 89, "\x92\x6D\x97\xCD"},          // 知力
    {GetOfficerBasePolitics, AddOfficerPolitics, 79, "\x90\xAD\x8E\xA1\x97\xCD"},          // 政治力
    {GetOfficerBaseWar, AddOfficerWar, 99, "\x95\x90\x97\xCD"},                           // 武力
    {GetOfficerBaseCharm, AddOfficerCharm, 99, "\x96\xA3\x97\xCD"},                       // 魅力
};

// The serpent's path: forward 1, right 2, back 3, left 4, then the
// diagonals forward-right 5, back-right 6, back-left 7, forward-left 8.
constexpr int kSerpentPath[22] = {1, 1, 2, 8, 2, 2, 1, 1, 4, 3, 4, 1, 5, 4, 4, 3, 4, 3, 2, 3, 4, 6};

// Fire needs dry weather and the lightning tactic wet weather. Wet is defined as everything but
// clear and cloudy, so exactly one of the two holds at a time.
bool DryWeather() { return GetWeather() == WeatherClear || GetWeather() == WeatherCloudy; }
bool WetWeather() { return !DryWeather(); }

// Keeps the list terminated after each addition by writing the end mark behind the new entry. The
// array therefore needs one place more than the units it may hold, which is why the lists are
// declared with kBattleUnitCount + 1.
void Append(uint16_t* list, int& n, int officer) {
    list[n++] = static_cast<uint16_t>(officer);
    list[n] = kNone;
}

void ShowMarks(int officer, bool on) { TacticEffectAt(EffectMarks, officer, on ? 1 : 0); }

// The castle's bonus, the stamina, the weather and the castle cell.
bool SpecialOpen(int officer, uint32_t bit, int stamina, bool weatherFits) {
    // The stamina asked for here must stay equal to what the matching Run function subtracts and
    // to the number in its prompt: 50, 30, 80 and 80.
    return HasCastleBonus(bit) && HasStaminaAtLeast(officer, stamina) && weatherFits && IsUnitOnCastleCell(officer);
}

// The cell prompt over the tactic marks; false when cancelled.
bool AskMarkedCell(int officer, const char* prompt, int message, int& x, int& y) {
    TacticServices& s = GetTacticServices();
    // With nobody to ask, the answer counts as cancelled. Callers that loop must check for this
    // case themselves.
    if (IsBattleUnseen() != 0 || s.askCell == nullptr) return false;
    for (;;) {
        int answer = s.askCell(message, prompt, officer);
        if (answer == kNone || answer < 10000) return false;
        // Cells come back as 10000 plus x + width * y, smaller answers being no cell. On a map 25
        // cells wide, 10053 is cell 53, thus x 3 and y 2.
        int cell = answer - 10000;
        x = cell % kBattleMapWidth;
        y = cell / kBattleMapWidth;
        // A cell outside the marks is ignored and the prompt repeated, so the caller's marks must
        // still be set while this runs.
        if (TestCellOverlay(x, y, CellTacticMark)) return true;
    }
}

// The target cell of 火壁 and 隕石, asked until a cell is chosen or the
// person confirms he stops; then the run, whose "no" starts over.
int CommandOnCell(int officer, int (*run)(int, int, int, bool)) {
    for (;;) {
        // The marks are built anew on each round, because a refused run has replaced them with its
        // own shape and cleared them.
        ClearOverlayEverywhere(CellTacticMark);
        MarkCellsInDistance(GetUnitX(officer), GetUnitY(officer), 1, 8);
        ShowMarks(officer, true);
        int x = kNone, y = kNone;
        bool chosen = AskMarkedCell(officer, nullptr, kChooseCell, x, y);
        ShowMarks(officer, false);
        ClearOverlayEverywhere(CellTacticMark);
        if (!chosen) {
            // An unseen battle or an absent prompt must leave here without a question:
            // AskMarkedCell would fail at once each time and the loop would never end.
            if (IsBattleUnseen() != 0 || GetTacticServices().askCell == nullptr ||
                TacticAsk(0, kCancelQuestion, officer))
                return 0;
            continue;
        }
        if (run(officer, x, y, true) != 0) return 1;
    }
}

// Comrades: the other units of the officer's own side on the map.
int ListComrades(int officer, uint16_t* out) {
    // The query lists the officer himself as well, so it goes into a separate array and is copied
    // without him. The result is terminated even when nobody is left.
    uint16_t all[kBattleUnitCount + 1];
    ListBattleUnitsOf(officer, QueryOwnSide | QueryOnMapOnly, all);
    int n = 0;
    out[0] = kNone;
    for (int k = 0; all[k] != kNone; ++k)
        if (all[k] != officer) Append(out, n, all[k]);
    return n;
}

int ListEnemies(int officer, uint16_t* out) {
    return ListBattleUnitsOf(officer, QueryEnemySides | QueryOnMapOnly, out);
}

// Also the fallback of the other outcomes when their conditions are not met, so a divination
// always tells something.
int Forecast(int officer) {
    TacticHooks& h = GetTacticHooks();
    // Drawn only when nothing is preset, and stored before it is told. A second forecast therefore
    // repeats the first instead of drawing a different one.
    if (GetPresetWeather() == kNone && h.drawWeather != nullptr) SetPresetWeather(h.drawWeather());
    if (GetPresetWind() == kNone && h.drawWind != nullptr) SetPresetWind(h.drawWind());
    // Without a preset and without a hook to draw one, the present weather and wind are told.
    int weather = GetPresetWeather() == kNone ? GetWeather() : GetPresetWeather();
    int wind = GetPresetWind() == kNone ? GetWindDirection() : GetPresetWind();
    // The mask and the clamp keep the indexes within 0 to 3 and 0 to 8 whatever the stored values
    // are.
    TacticSpeak(kForecast, officer, kNone, WeatherNames[weather & 3], WindDirectionNames[std::clamp(wind, 0, 8)]);
    return 1;
}

int SendHome(int officer) {
    uint16_t all[kBattleUnitCount + 1], picks[kBattleUnitCount + 1];
    ListEnemies(officer, all);
    int n = 0;
    picks[0] = kNone;
    int city = GetBattleContext().targetCity;
    // Rulers cannot be sent home, nor can officers whose city is the one being fought over.
    for (int k = 0; all[k] != kNone; ++k)
        if (!IsOfficerRuler(all[k]) && GetOfficerCity(all[k]) != city) Append(picks, n, all[k]);
    // One candidate is not enough; at least two are needed before one is drawn, otherwise the
    // forecast is given.
    if (n < 2) return Forecast(officer);
    int target = picks[RandomBelow(n)];
    TacticSpeak(kSendHome, officer, target);
    MarkUnitActed(officer);
    TacticTell(kSentHome, target, officer);
    MarkUnitActed(target);
    // The withdrawal comes last, after the words and the notice that name the target.
    WithdrawUnit(target, GetOfficerCity(target));
    TacticRedrawStatus();
    return 1;
}

int SwingMorale(int officer) {
    uint16_t own[kBattleUnitCount + 1];
    // Asked without QueryOnMapOnly, so units of the side that are not on the map are affected too,
    // unlike in the outcomes built on ListComrades.
    ListBattleUnitsOf(officer, QueryOwnSide, own);
    // One roll decides for the whole side, so all its units gain 15 or all lose 15.
    bool up = PercentChance(50);
    for (int k = 0; own[k] != kNone; ++k) {
        if (up)
            AddOfficerMorale(own[k], 15);
        else
            SubOfficerMorale(own[k], 15);
    }
    TacticSpeak(up ? kMoraleUp : kMoraleDown, officer);
    TacticTell(kMoraleChanged, GetOfficerLord(officer), kNone, up ? kRoseText : kFellText);
    return 1;
}

int ChangeLifespan(int officer) {
    uint16_t comrades[kBattleUnitCount + 1];
    int n = ListComrades(officer, comrades);
    if (n == 0) return Forecast(officer);
    int c = comrades[RandomBelow(n)];
    if (PercentChance(50)) {
        // The lifespan is held between 0 and 7. A comrade already at the bound in question keeps
        // his value, yet the officer still speaks the same words.
        SetOfficerLifespan(c, std::min(GetOfficerLifespan(c) + 1, 7));
        TacticSpeak(kLifeUp, officer, c);
    } else {
        SetOfficerLifespan(c, std::max(GetOfficerLifespan(c) - 1, 0));
        TacticSpeak(kLifeDown, officer, c);
    }
    return 1;
}

int FireOnEnemies(int officer) {
    uint16_t enemies[kBattleUnitCount + 1];
    // The weather is tested again here because a player's officer can draw this outcome in the
    // rain; it then becomes a forecast.
    if (!DryWeather() || ListEnemies(officer, enemies) == 0) return Forecast(officer);
    TacticSpeak(kDivineFire, officer, GetOfficerLord(enemies[0]));
    for (int k = 0; enemies[k] != kNone; ++k) {
        int x = GetUnitX(enemies[k]), y = GetUnitY(enemies[k]);
        // Only burnable cells are set alight, but the unit burns either way.
        if (IsCellBurnable(x, y)) SetCellOverlay(x, y, CellBurning);
        TacticRedrawCell(x, y);
        BurnUnit(enemies[k]);
    }
    TacticRedrawStatus();
    return 1;
}

int FloodEnemies(int officer) {
    uint16_t all[kBattleUnitCount + 1], wet[kBattleUnitCount + 1];
    ListEnemies(officer, all);
    int n = 0;
    wet[0] = kNone;
    // Only enemies standing on terrain kind 5 are caught; with none there the forecast is given.
    for (int k = 0; all[k] != kNone; ++k)
        if (IsUnitOnTerrainKind(all[k], 5)) Append(wet, n, all[k]);
    if (n == 0) return Forecast(officer);
    TacticSpeak(kDivineWater, officer);
    TacticEffectAt(EffectCells, wet[0], 1, 21, wet);
    // Each unit is rolled for separately and loses from 100 to 1499 troops.
    for (int k = 0; wet[k] != kNone; ++k) LoseUnitTroops(wet[k], RandomBelow(1400) + 100);
    TacticEffectAt(EffectTroops, wet[0], 0, 0, wet);
    TacticTell(kWaterLosses, officer);
    // Emptied units are removed only after the losses have been shown, since the effect and the
    // notice still work with the units in the list.
    DefeatEmptyUnits(wet, officer);
    TacticRedrawStatus();
    return 1;
}

int InjureEnemy(int officer) {
    uint16_t enemies[kBattleUnitCount + 1];
    int n = ListEnemies(officer, enemies);
    if (n == 0) return Forecast(officer);
    int t = enemies[RandomBelow(n)];
    TacticSpeak(kDivineInjury, officer, t);
    SetOfficerInjury(t, 7);
    SetUnitStamina(t, 0);
    TacticTell(kInjured, t);
    return 1;
}

int RaiseAbility(int officer) {
    uint16_t comrades[kBattleUnitCount + 1];
    int n = ListComrades(officer, comrades);
    if (n == 0) return Forecast(officer);
    int c = comrades[RandomBelow(n)];
    // The search starts at a random ability and goes round the table, so no ability is favoured.
    // Starting at 2 it tries war, charm, intelligence and politics, and the first one below its
    // limit rises.
    int start = RandomBelow(4);
    for (int k = 0; k < 4; ++k) {
        const Ability& a = kAbilities[(start + k) % 4];
        if (a.get(c) >= a.limit) continue;
        a.add(c, 1);
        TacticSpeak(kDivineAbility, officer, c);
        TacticTell(kAbilityRose, c, kNone, a.name);
        return 1;
    }
    // Reached when all four abilities of the drawn comrade are at their limits; no other comrade
    // is tried.
    return Forecast(officer);
}

int RestoreStamina(int officer) {
    uint16_t comrades[kBattleUnitCount + 1];
    ListComrades(officer, comrades);
    int tired = kNone, n = 0;
    for (int k = 0; comrades[k] != kNone; ++k) {
        int c = comrades[k];
        if (GetUnitStamina(c) >= 100) continue;
        ++n;
        // The strict comparison keeps the first in the list on a tie: with stamina 40, 40 and 70
        // the first unit is restored.
        if (tired == kNone || GetUnitStamina(c) < GetUnitStamina(tired)) tired = c;
    }
    // A single tired comrade is not enough; two must be below 100, though only the most tired one
    // is restored.
    if (n < 2) return Forecast(officer);
    TacticSpeak(kDivineRest, officer, tired);
    SetUnitStamina(tired, 100);
    TacticTell(kRested, tired);
    if (GetOfficerInjury(tired) > 0) {
        TacticTell(kHealed, tired);
        SetOfficerInjury(tired, 0);
    }
    return 1;
}

int StrikeByLightning(int officer) {
    uint16_t enemies[kBattleUnitCount + 1], own[kBattleUnitCount + 1], others[kBattleUnitCount + 1];
    int ne = ListEnemies(officer, enemies);
    // Friendly sides are asked for here, which is wider than the own side that ListComrades uses.
    ListBattleUnitsOf(officer, QueryFriendlySides | QueryOnMapOnly, own);
    int no = 0;
    others[0] = kNone;
    for (int k = 0; own[k] != kNone; ++k)
        if (own[k] != officer) Append(others, no, own[k]);
    int target = kNone;
    // In three cases of ten the bolt hits a friend. The roll comes before the test for friends, so
    // it is made even when there are none; the enemies are then drawn from instead. When the roll
    // spares the friends and no enemy is on the map, the result is a forecast.
    if (PercentChance(30) && no > 0)
        target = others[RandomBelow(no)];
    else if (ne > 0)
        target = enemies[RandomBelow(ne)];
    if (target == kNone) return Forecast(officer);
    TacticSpeak(kDivineLightning, officer, target);
    DarkenBattlePalette();
    TacticWait(2);
    TacticEffectAt(EffectLightning, target);
    // The strike is sure, so no chance is rolled. It does not remove an emptied unit, which is
    // left to ClearEmptyUnit once the notice has been told.
    LightningStrike(officer, target, true);
    TacticWait(1);
    RestoreBattlePalette();
    TacticTell(kConfusedNotice, target);
    TacticRedrawStatus();
    ClearEmptyUnit(target, officer);
    return 1;
}

int BurnCastles(int officer) {
    // A null list only counts the castles; the list itself is read further down, once the outcome
    // is certain.
    if (!DryWeather() || ListCastles(0, nullptr) == 0) return Forecast(officer);
    TacticSpeak(kDivineCastleFire, officer);
    TacticTell(kCastleBurns, officer);
    uint16_t castles[kBattleCastleCount + 1], hurt[kBattleUnitCount + 1];
    ListCastles(0, castles);
    int nh = 0;
    hurt[0] = kNone;
    for (int k = 0; castles[k] != kNone; ++k) {
        Point p = GetCastleCell(castles[k]);
        SetCellOverlay(p.x, p.y, CellBurning);
        TacticRedrawCell(p.x, p.y);
        int unit = UnitAtCell(p.x, p.y);
        // An empty castle still burns, but there is nobody to take losses. The test does not ask
        // for the side, so friends in a castle suffer as enemies do.
        if (unit == kNone) continue;
        int troops = GetUnitTroops(unit);
        // The loss is 15 to 25 percent but at least 100: 2000 troops give 300 to 500, while 500
        // troops give 75 to 125, raised to 100 where lower.
        InflictLosses(unit, std::max(troops * (RandomBelow(11) + 15) / 100, 100));
        SubOfficerMorale(unit, 5);
        uint16_t one[2] = {static_cast<uint16_t>(unit), kNone};
        TacticEffectAt(EffectTroops, unit, 0, 0, one);
        TacticTell(kCastleUnitBurns, unit);
        Append(hurt, nh, unit);
    }
    // Done after the loop, so the removal of units cannot disturb the walk over the castles.
    DefeatEmptyUnits(hurt, officer);
    TacticRedrawStatus();
    return 1;
}

}  // namespace

const char* const SpecialTacticNames[4] = {
    "\x91\xE5\x8E\xD6\x93\xE3",  // 大蛇薙
    "\x89\xCE\x95\xC7",          // 火壁
    "\x97\x8B\x8C\xF5",          // 雷光
    "\xE8\xA6\x90\xCE",          // 隕石
};

// The commands are at 0 to 3 and their conditions at 4 to 7, so entry k + 4 tells whether command
// k may be used. The order is that of SpecialTacticNames and of the castle bonus bits 1, 2, 4 and
// 8.
const SpecialTacticEntry SpecialTacticTable[8] = {
    SerpentSweepCommand, FireWallCommand, LightningCommand, MeteorCommand,
    CanUseSerpentSweep,  CanUseFireWall,  CanUseLightning,  CanUseMeteor,
};

bool CanUseSpecialTactic(int officer) {
    for (int k = 4; k < 8; ++k)
        if (SpecialTacticTable[k](officer) != 0) return true;
    return false;
}

int CanUseSerpentSweep(int officer) { return SpecialOpen(officer, 1, 50, DryWeather()) ? 1 : 0; }
int CanUseFireWall(int officer) { return SpecialOpen(officer, 2, 30, DryWeather()) ? 1 : 0; }
int CanUseLightning(int officer) {
    // The count of enemies is needed because RunLightning has no target to choose and returns 0
    // when none is near.
    return SpecialOpen(officer, 4, 80, WetWeather()) && ListNearEnemies(officer, nullptr) > 0 ? 1 : 0;
}
int CanUseMeteor(int officer) { return SpecialOpen(officer, 8, 80, DryWeather()) ? 1 : 0; }

// Walks the fixed path from the given cell, turned to the facing 0 to 3, and marks each cell
// reached. It adds to the marks already set, so callers clear them first when they want this path
// alone.
void MarkSerpentPath(int x, int y, int facing) {
    for (int code : kSerpentPath) {
        // Turning shifts the code within its own group, so straight steps stay at 1 to 4 and
        // diagonals at 5 to 8. With facing 1, code 4 gives (1 + 3) % 4 + 1 = 1 and code 8 gives (1
        // + 7) % 4 + 5 = 5.
        int dir = code <= 4 ? (facing + code - 1) % 4 + 1 : (facing + code - 1) % 4 + 5;
        if (StepInDirection(x, y, dir, 2) != 0) SetCellOverlay(x, y, CellTacticMark);
    }
}

// Marks a line from the unit to the chosen cell by taking the best of the four straight steps
// again and again. The chosen cell is marked at the start, so it burns even if the line stops
// short of it.
void MarkFireLine(int officer, int x, int y) {
    int ux = GetUnitX(officer), uy = GetUnitY(officer);
    SetCellOverlay(x, y, CellTacticMark);
    int cx = ux, cy = uy;
    // The limit bounds the length of the wall: at most ten steps are taken, whether or not the
    // chosen cell has been reached.
    for (int steps = 0; steps < 10 && (cx != x || cy != y); ++steps) {
        int best = -1, bx = 0, by = 0, bestScore = 0;
        for (int dir = 1; dir <= 4; ++dir) {
            int nx = cx, ny = cy;
            if (StepInDirection(nx, ny, dir, 1) == 0) continue;
            // A step may not lead away from the target on either axis. Together with the next
            // test, which keeps it inside the rectangle between unit and target, this stops the
            // line from turning back.
            if (std::abs(nx - x) > std::abs(cx - x) || std::abs(ny - y) > std::abs(cy - y)) continue;
            if (nx < std::min(ux, x) || nx > std::max(ux, x) || ny < std::min(uy, y) || ny > std::max(uy, y)) continue;
            // The sum of the squared distances to both ends is smallest near the straight line
            // between them. From (0,0) to (3,1), the step to (1,0) scores 1 + 5 = 6 and the step
            // to (0,1) scores 1 + 9 = 10, so (1,0) is taken. On a tie the lower direction number
            // wins.
            int score = (nx - ux) * (nx - ux) + (ny - uy) * (ny - uy) + (nx - x) * (nx - x) + (ny - y) * (ny - y);
            if (best < 0 || score < bestScore) {
                best = dir;
                bestScore = score;
                bx = nx;
                by = ny;
            }
        }
        if (best < 0) break;
        cx = bx;
        cy = by;
        if (cx != ux || cy != uy) SetCellOverlay(cx, cy, CellTacticMark);
    }
    // The officer's own cell is never part of the wall.
    ClearCellOverlay(ux, uy, CellTacticMark);
}

// Lists the enemies one to three steps away and returns their number; with a null list it only
// counts, which is how CanUseLightning uses it. A unit that is not on the map has none.
int ListNearEnemies(int officer, uint16_t* out) {
    uint16_t all[kBattleUnitCount + 1];
    int n = 0;
    if (out != nullptr) out[0] = kNone;
    if (!IsUnitOnMap(officer)) return 0;
    ListEnemies(officer, all);
    for (int k = 0; all[k] != kNone; ++k) {
        int d = UnitStepDistance(officer, all[k]);
        if (d < 1 || d > 3) continue;
        if (out != nullptr)
            Append(out, n, all[k]);
        else
            ++n;
    }
    return n;
}

// Turns the present tactic marks into fire, burns the units caught and returns how many there
// were. The special tactics must have marked their shape before the call and clear it afterwards.
int BurnMarkedCells(int officer) {
    // The whole map is lit before any unit burns. The second pass then goes by CellScratchMark,
    // not by the tactic marks, and makes no difference between the sides.
    for (int y = 0; y < kBattleMapHeight; ++y)
        for (int x = 0; x < kBattleMapWidth; ++x) SetMarkedCellOnFire(officer, x, y, true);
    uint16_t burnt[kBattleUnitCount + 1];
    int n = 0;
    burnt[0] = kNone;
    for (int y = 0; y < kBattleMapHeight; ++y)
        for (int x = 0; x < kBattleMapWidth; ++x) {
            if (!TestCellOverlay(x, y, CellScratchMark)) continue;
            int unit = UnitAtCell(x, y);
            if (unit == kNone) continue;
            BurnUnit(unit);
            Append(burnt, n, unit);
        }
    if (n > 0) TacticEffectAt(EffectTroops, burnt[0], 0, 0, burnt);
    ClearOverlayEverywhere(CellScratchMark);
    TacticRedrawStatus();
    TacticWait(4);
    // Comes after the effect and the wait, so emptied units are still there while their losses are
    // shown.
    DefeatEmptyUnits(burnt, officer);
    return n;
}

namespace {

// A special tactic that caught no unit is told as failed.
void BurnMarkedCellsOrFail(int officer) {
    if (BurnMarkedCells(officer) == 0) TacticNotice(kFailedText);
}

}  // namespace

// Strikes one unit: losses, confusion and lower morale. Returns false when the chance fails,
// leaving the target untouched. Emptied units stay on the map, so the caller has to remove them.
bool LightningStrike(int officer, int target, bool sure) {
    // The chance is 100 plus the difference in intelligence, never below 0: 80 against 95 gives
    // 85.
    if (!sure && !BattleChance(std::max(GetOfficerIntelligence(officer) + 100 - GetOfficerIntelligence(target), 0),
                               officer, target))
        return false;
    int a = GetUnitTroops(target);
    // The loss is 50 to 70 percent plus one, capped at the troops there are. From 1000 troops it
    // takes 501 to 701; a last single soldier gives 0 + 1, so he is lost too.
    DealLosses(officer, target, std::min(a, a * (RandomBelow(21) + 50) / 100 + 1), false);
    ConfuseUnit(target);
    SubOfficerMorale(target, RandomBelow(5) + 5);
    uint16_t one[2] = {static_cast<uint16_t>(target), kNone};
    TacticEffectAt(EffectTroops, target, 0, 0, one);
    TacticRedrawStatus();
    return true;
}

void TryLament(int officer) {
    // The chance falls with charm: charm 60 gives 40 / 8 + 1 = 6 percent, and 100 or more still
    // leaves 1 percent. When it hits, the officer's lifespan drops by one, but not below 0.
    if (!PercentChance(std::max(100 - GetOfficerCharm(officer), 0) / 8 + 1)) return;
    TacticShout(officer, kLament);
    SetOfficerLifespan(officer, std::max(GetOfficerLifespan(officer) - 1, 0));
}

int SerpentSweepCommand(int officer) {
    // Remembers for each cell which facing's path reaches it, so that the player chooses a facing
    // by picking a cell.
    int facingAt[kBattleCellCount];
    std::fill(std::begin(facingAt), std::end(facingAt), kNone);
    ClearOverlayEverywhere(CellTacticMark);
    // A later facing takes over the cells an earlier one reached.
    for (int f = 0; f < 4; ++f) {
        // Cleared for each facing, because the test below must see the cells of this path alone.
        ClearOverlayEverywhere(CellTacticMark);
        MarkSerpentPath(GetUnitX(officer), GetUnitY(officer), f);
        for (int i = 0; i < kBattleCellCount; ++i)
            if (TestCellOverlay(i % kBattleMapWidth, i / kBattleMapWidth, CellTacticMark)) facingAt[i] = f;
    }
    ClearOverlayEverywhere(CellTacticMark);
    // Now the cells of all four paths are marked together, as the choice offered to the player.
    for (int i = 0; i < kBattleCellCount; ++i)
        if (facingAt[i] != kNone) SetCellOverlay(i % kBattleMapWidth, i / kBattleMapWidth, CellTacticMark);
    ShowMarks(officer, true);
    int x = kNone, y = kNone;
    bool chosen = AskMarkedCell(officer, kSerpentPrompt, 0, x, y);
    ShowMarks(officer, false);
    ClearOverlayEverywhere(CellTacticMark);
    if (!chosen) return 0;
    // The prompt accepts marked cells only, and exactly those have a facing entered, so this never
    // passes kNone.
    return RunSerpentSweep(officer, facingAt[x + kBattleMapWidth * y]);
}

int RunSerpentSweep(int officer, int facing) {
    ClearOverlayEverywhere(CellTacticMark);
    MarkSerpentPath(GetUnitX(officer), GetUnitY(officer), facing);
    ShowMarks(officer, true);
    TacticShout(officer, kSerpentShoutBefore);
    TacticEffectAt(EffectSerpent, officer);
    TacticShout(officer, kSerpentShoutAfter);
    ShowMarks(officer, false);
    BurnMarkedCellsOrFail(officer);
    ClearOverlayEverywhere(CellTacticMark);
    // The stamina is spent even when the fire caught nobody and the tactic was told as failed.
    SubUnitStamina(officer, 50);
    TryLament(officer);
    return 1;
}

int FireWallCommand(int officer) { return CommandOnCell(officer, RunFireWall); }

int RunFireWall(int officer, int x, int y, bool ask) {
    ClearOverlayEverywhere(CellTacticMark);
    MarkFireLine(officer, x, y);
    ShowMarks(officer, true);
    // Asked while the line is shown, so the player sees what would burn. A "no" returns 0 with
    // marks cleared and no stamina spent, and CommandOnCell then offers the cells again.
    if (ask && !TacticAsk(0, kFireWallQuestion, officer)) {
        ShowMarks(officer, false);
        ClearOverlayEverywhere(CellTacticMark);
        return 0;
    }
    TacticShout(officer, kFireWallShout);
    ShowMarks(officer, false);
    BurnMarkedCellsOrFail(officer);
    ClearOverlayEverywhere(CellTacticMark);
    SubUnitStamina(officer, 30);
    TacticWait(5);
    return 1;
}

int LightningCommand(int officer) { return RunLightning(officer, true); }

int RunLightning(int officer, bool ask) {
    uint16_t enemies[kBattleUnitCount + 1];
    // The targets are fixed here; the marks set below only show the reach of three steps.
    if (ListNearEnemies(officer, enemies) == 0) return 0;
    ClearOverlayEverywhere(CellTacticMark);
    MarkCellsInDistance(GetUnitX(officer), GetUnitY(officer), 1, 3);
    ShowMarks(officer, true);
    bool yes = !ask || TacticAsk(0, kLightningQuestion, officer);
    ShowMarks(officer, false);
    ClearOverlayEverywhere(CellTacticMark);
    if (!yes) return 0;
    TacticShout(officer, kLightningShout);
    // From here to RestoreBattlePalette there must be no early return, or the map would stay dark.
    DarkenBattlePalette();
    TacticWait(2);
    int struck = 0;
    for (int k = 0; enemies[k] != kNone; ++k) {
        TacticEffectAt(EffectLightning, enemies[k]);
        // Each enemy has his own chance, so some may be struck and others spared; only when all
        // are spared is the tactic told as failed.
        struck += LightningStrike(officer, enemies[k], false) ? 1 : 0;
    }
    if (struck == 0) TacticNotice(kFailedText);
    TacticRedrawStatus();
    TacticWait(1);
    RestoreBattlePalette();
    // Emptied units are removed together after the last bolt, so the list stays valid during the
    // loop.
    DefeatEmptyUnits(enemies, officer);
    SubUnitStamina(officer, 80);
    TacticWait(5);
    TryLament(officer);
    return 1;
}

int MeteorCommand(int officer) { return CommandOnCell(officer, RunMeteor); }

int RunMeteor(int officer, int x, int y, bool ask) {
    ClearOverlayEverywhere(CellTacticMark);
    // Distance 0 includes the chosen cell itself, unlike the choice of cells in CommandOnCell,
    // which starts at 1.
    MarkCellsInDistance(x, y, 0, 3);
    ShowMarks(officer, true);
    if (ask && !TacticAsk(0, kMeteorQuestion, officer)) {
        ShowMarks(officer, false);
        ClearOverlayEverywhere(CellTacticMark);
        return 0;
    }
    TacticShout(officer, kMeteorShout);
    TacticEffectAt(EffectMeteor, officer, x, y);
    ShowMarks(officer, false);
    BurnMarkedCellsOrFail(officer);
    ClearOverlayEverywhere(CellTacticMark);
    SubUnitStamina(officer, 80);
    TacticWait(5);
    TryLament(officer);
    return 1;
}

int CanUseDivination(int officer) {
    return OfficerHasSkill(officer, SkillDivination) && HasStaminaAtLeast(officer, 50) && IsUnitOnMap(officer) ? 1
                                                                                                               : 0;
}

int ChooseDivinationOutcome(int officer) {
    int n = RandomBelow(11);
    // An officer not controlled by the player draws again when he gets a fire in wet weather. A
    // player's officer keeps it, and the fire outcomes then give a forecast.
    if (!IsPlayerControlled(officer))
        while (WetWeather() && (n == DivineFire || n == DivineCastleFire)) n = RandomBelow(11);
    return n;
}

int RunDivination(int officer) {
    // Asked before anything is drawn or spent, so a refusal costs nothing.
    if (!TacticAsk(kDivineQuestion, nullptr, officer)) return 0;
    return RunDivinationOutcome(officer, ChooseDivinationOutcome(officer));
}

int RunDivinationOutcome(int officer, int outcome) {
    TacticSpeak(kDivining, officer);
    TacticEffectAt(EffectDivination, officer);
    // The stamina goes before the outcome is known and the experience is added after it, so a
    // divination that ends as a forecast costs and earns the same.
    SubUnitStamina(officer, 50);
    switch (outcome) {
    case DivineSendHome: SendHome(officer); break;
    case DivineMorale: SwingMorale(officer); break;
    case DivineLifespan: ChangeLifespan(officer); break;
    case DivineFire: FireOnEnemies(officer); break;
    case DivineWater: FloodEnemies(officer); break;
    case DivineInjury: InjureEnemy(officer); break;
    case DivineAbility: RaiseAbility(officer); break;
    case DivineStamina: RestoreStamina(officer); break;
    case DivineLightning: StrikeByLightning(officer); break;
    case DivineCastleFire: BurnCastles(officer); break;
    // Takes the drawn numbers that have no case of their own.
    default: Forecast(officer); break;
    }
    AddOfficerExperience(officer, 300);
    return 1;
}

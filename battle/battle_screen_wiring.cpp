/*
 * Connects the battle rules to the battle screen by filling the service tables that the rules
 * call. RegisterBattleScreenServices runs one Wire function for each group of rules. After that,
 * control comes in through the stored functions and passes through small adapters here to the
 * pop-ups, messages, map drawing and animations. Adapters that start from a message number build
 * its arguments with Text and hand the result to Timed, Spoken or a question. Shown guards the
 * drawing, and the retreat and defeat adapters return a substitute answer when nobody can be
 * asked. File-level variables remember whose range, targets and placement cells are marked, so
 * that a later call can clear them.
 */
#include "battle/battle_screen_wiring.h"

#include <cstdint>
#include <cstdio>

#include "baselib/formatter.h"
#include "baselib/platform_help.h"
#include "baselib/random.h"
#include "battle/attack_animations.h"
#include "battle/attacks.h"
#include "battle/battle_ai.h"
#include "battle/battle_popups.h"
#include "battle/battle_screen_effects.h"
#include "battle/battle_setup.h"
#include "battle/battle_state.h"
#include "battle/battle_status_bar.h"
#include "battle/battle_units.h"
#include "battle/battle_view.h"
#include "battle/day_phases.h"
#include "battle/defeat.h"
#include "battle/movement.h"
#include "battle/persuasion.h"
#include "battle/player_orders.h"
#include "battle/retreat.h"
#include "battle/tactics.h"
#include "battle/unit_action_ai.h"
#include "data/officer_table.h"
#include "media/frame_pacing.h"
#include "media/input_waits.h"
#include "media/sound_effect.h"
#include "screens/city_list.h"
#include "screens/formation_window.h"
#include "screens/officer_detail_window.h"
#include "screens/officer_table.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/table_list.h"

namespace {

// Serves both as the end mark of unit lists and as "no unit" or "no answer". A 16-bit list entry
// of 0xFFFF widens to the same int, so the two compare equal without a cast.
constexpr int kNone = 0xFFFF;
constexpr int kNoCity = 255;
constexpr int kTimedUnits = 2;
constexpr uint32_t kOfficerColumns = 0x7C0;
constexpr uint32_t kCityColumns = 4054;
// "よろしいですか？"
const char* const kConfirmMoveText = "\x82\xe6\x82\xeb\x82\xb5\x82\xa2\x82\xc5\x82\xb7\x82\xa9\x81\x48";

// Asked anew at each call and never stored, so the services can be registered before it is known
// whether the battle will be shown.
bool Shown() { return IsBattleUnseen() == 0; }

// A message with officers 0..3, a city, two strings and an amount.
const char* Text(int message, int a, int b = kNone, int c = kNone, int d = kNone, int city = kNoCity,
                 const char* s0 = nullptr, const char* s1 = nullptr, int amount = 0) {
    // Places beyond the fourth officer and the first city stay 0, not kNone. A message with more
    // places than that would be given officer 0 or city 0 for them.
    uint32_t officers[20] = {};
    officers[0] = static_cast<uint32_t>(a);
    officers[1] = static_cast<uint32_t>(b);
    officers[2] = static_cast<uint32_t>(c);
    officers[3] = static_cast<uint32_t>(d);
    uint32_t cities[10] = {static_cast<uint32_t>(city)};
    // Null strings become empty ones, so the formatter gets five valid pointers whatever the
    // caller left out.
    const char* strings[5] = {s0 != nullptr ? s0 : "", s1 != nullptr ? s1 : "", "", "", ""};
    uint32_t numbers[5] = {static_cast<uint32_t>(amount)};
    return FormatMessageWithArgs(message, officers, cities, nullptr, strings, numbers, nullptr);
}

void Timed(const char* text) { BattleMessage(text, kNone, kTimedUnits, kNone); }

// Words with the officer's name in the format's one place.
void TimedWithName(const char* format, const char* name) {
    char text[256];
    // A null format gives an empty text and a null name leaves its place empty, so callers need
    // not test either.
    FormatText(text, format != nullptr ? format : "", name != nullptr ? name : "");
    Timed(text);
}

// The spoken words come from the officer's face; the populace and the
// soldiers have their own.
void Spoken(int speaker, const char* text) { UnitBattleMessage(speaker, text); }

// Packs a clicked cell into the single int that the rules take as an answer. A click on x 3, y 2
// becomes kCellAnswer + 3 + 2 * kBattleMapWidth, while other answers pass through unchanged.
// PersonAttack unpacks it again with CellAnswer.
int CellToAnswer(int answer, int x, int y) {
    return answer == kBattleCellAnswer ? kCellAnswer + x + kBattleMapWidth * y : answer;
}

int AskCellText(const char* text) {
    int x = 0, y = 0;
    const int answer = AskBattleCell(x, y, text);
    return CellToAnswer(answer, x, y);
}

// Copies a pop-up's text: the message engine's buffer is reused by the
// next message the pop-up's hover card may render.
int AskCellMessage(int message, int officer) {
    char text[512];
    std::snprintf(text, sizeof text, "%s", Text(message, officer));
    return AskCellText(text);
}

bool AskText(const char* text) { return AskYesNo(text) != 0; }

// Copies the message before asking, for the same reason as AskCellMessage. A text longer than 511
// bytes is cut.
bool AskMessage(int message, int officer) {
    char text[512];
    std::snprintf(text, sizeof text, "%s", Text(message, officer));
    return AskText(text);
}

// With withCells the map stays clickable beside the icons, and a click there comes back in the
// packed form of CellToAnswer. Without it the answer concerns the icons alone. Icons past the
// fortieth are dropped.
int IconGridOf(const int* icons, int count, bool withCells) {
    uint32_t pictures[40];
    const int n = count < 40 ? count : 40;
    for (int i = 0; i < n; ++i) pictures[i] = static_cast<uint32_t>(icons[i]);
    if (!withCells) return ChooseFromBattleIcons(pictures, n, true);
    int x = 0, y = 0;
    const int answer = RunBattleIconGrid(x, y, pictures, n, true);
    return CellToAnswer(answer, x, y);
}

int ChooseMenu(const char* const* names, int count) { return ChooseFromBattleMenu(names, count, 0); }

// ---- the person's orders ----

int RangeShownFor = kNone;
// This and RangeShownFor hold the officer whose marks are on the map, or kNone. HideRange is given
// no officer, so it reads them to learn whose marks to clear.
int TargetsShownFor = kNone;

void ShowRange(int officer) {
    if (!Shown()) return;
    // A unit of the side now moving shows what it can still do with the points it has left. A unit
    // of another side shows its reach over a full day.
    const bool own = GetUnitSide(officer) == GetCurrentSide();
    ShowMoveRange(officer, own ? GetUnitMoves(officer) : GetUnitDailyMoves(officer));
    // One officer is remembered, so HideRange has to run before another officer's range is shown.
    RangeShownFor = officer;
}

void ShowTargets(int officer) {
    if (!Shown()) return;
    ShowEnemyTargets(officer);
    TargetsShownFor = officer;
}

void HideRange() {
    // Needs no test of Shown, because these variables leave kNone only in ShowRange and
    // ShowTargets, which make that test. A second call in a row does nothing.
    if (TargetsShownFor != kNone) HideEnemyTargets(TargetsShownFor);
    if (RangeShownFor != kNone) HideMoveRange(RangeShownFor);
    TargetsShownFor = RangeShownFor = kNone;
}

void RedrawCell(int x, int y) {
    if (!Shown()) return;
    // An x of kNone asks for the whole map, and y is then ignored.
    if (x == kNone) RedrawWholeMap();
    else RedrawBattleCell(x, y);
}

void RedrawTroops() {
    if (Shown()) DrawStatusTroops();
}

void OrderNotice(int message, int a, int b, int amount) {
    Timed(Text(message, a, b, kNone, kNone, kNoCity, nullptr, nullptr, amount));
}

void OrderSpeak(int message, int officer, int b) { Spoken(officer, Text(message, officer, b)); }

// The speaker and the officer named in the text are separate here, while OrderSpeak uses one
// officer as both.
void OrderTell(int message, int speaker, int officer, int amount) {
    Spoken(speaker, Text(message, officer, kNone, kNone, kNone, kNoCity, nullptr, nullptr, amount));
}

void ShowDetail(int officer, int) { ShowOfficerDetail(officer); }

// The officers of list (ended by 0xFFFF) in the officer table.
int ListOf(const uint16_t* list, uint32_t* out) {
    // out needs kBattleUnitCount * 4 + 1 places, because the end mark is written after the last
    // copied entry. The result counts the entries without that mark.
    int n = 0;
    for (; list[n] != kNone && n < kBattleUnitCount * 4; ++n) out[n] = list[n];
    out[n] = kNone;
    return n;
}

int PickUnit(const uint16_t* list, int message) {
    uint32_t officers[kBattleUnitCount * 4 + 1];
    // An empty list answers kNone without opening a window, the same value that PickUnits treats
    // as a cancelled choice.
    if (ListOf(list, officers) == 0) return kNone;
    char title[256];
    std::snprintf(title, sizeof title, "%s", FormatMessage(message));
    return ChooseOfficer(officers, kOfficerColumns, 0, title);
}

bool PickUnits(const uint16_t* list, int message, bool* marks) {
    uint32_t officers[kBattleUnitCount * 4 + 1];
    const int n = ListOf(list, officers);
    if (n == 0) return false;
    char title[256];
    std::snprintf(title, sizeof title, "%s", FormatMessage(message));
    const int picked = PickOfficersUnsorted(officers, static_cast<uint32_t>(n), kOfficerColumns, 0, title);
    if (picked == kNone) return false;
    // Mark i belongs to entry i of the caller's list because the table was shown unsorted; sorting
    // it would pair marks with the wrong units. When the function returns false, marks is left
    // unwritten, so the caller must not read it then.
    for (int i = 0; i < n && i < kListMarkCount; ++i) marks[i] = ListMarks[i] != 0;
    return true;
}

void CentreAndFlash(int officer) {
    if (!Shown()) return;
    CentreOnUnit(officer);
    FlashUnit(officer);
}

// The person's move: the unit walks there, and a no takes it back to its
// cell and facing with its points unspent.
int PlayerMoveCommand(int officer, int x, int y) {
    constexpr int kFinishMoveHelp = 5020;
    const Point from = GetUnitCell(officer);
    const int facing = GetUnitFacing(officer);
    const int moves = GetUnitMoves(officer);
    // The walk is made before the question, so the old cell, facing and points have to be saved
    // above. The result is the number of points left. If it equals the points at the start,
    // nothing was walked and nothing is asked.
    const int left = MoveUnitAlongPath(officer, x, y, true);
    if (left == moves) return 0;
    if (!AskText(kConfirmMoveText)) {
        // MoveUnitTo is given the saved facing plus one, so a facing of 2 goes in as 3.
        MoveUnitTo(officer, from.x, from.y, facing + 1);
        return 0;
    }
    // The points are written only after a yes. A unit that had 8 points and has 3 left keeps 8
    // after a no and gets 3 after a yes.
    SetUnitMoves(officer, left);
    ClearUnitQuickAttack(officer);
    PushHelpContext(kFinishMoveHelp);
    // The result is held so that the help context can be popped before returning. Each push needs
    // its pop, or this help would stay in force afterwards.
    const int result = FinishMove(officer);
    PopHelpContext();
    return result;
}

// The person's attack after a move: the question, the target among the
// marked enemies and the kind from the icon grid.
int PersonAttack(int officer) {
    constexpr int kAskAttack = 21005, kPickTarget = 21070, kAskNoAttack = 21071, kAttackHelp = 5030;
    if (!Shown()) return 0;
    // Declining the attack still lets the person turn the unit before the command ends with 0. A
    // result of 1 means that an attack was started.
    if (!AskMessage(kAskAttack, officer)) {
        ChooseFacing(officer);
        return 0;
    }
    uint16_t enemies[kBattleUnitCount + 1], targets[kBattleUnitCount + 1];
    const int n = CollectBattleUnitsOf(officer, QueryEnemySides | QueryOnMapOnly, nullptr, enemies);
    int m = 0;
    // Passing null for both outputs merely counts the attack kinds. An enemy with none is left
    // out, so the marks show just the units that can be attacked from this cell.
    for (int k = 0; k < n; ++k)
        if (ListAttackOptions(officer, enemies[k], nullptr, nullptr) > 0) targets[m++] = enemies[k];
    targets[m] = kNone;
    // Repeats until an attack is started, the icon grid is left, or the person confirms that there
    // will be no attack. With an empty target list, that last question is the way out.
    for (;;) {
        ShowUnitTargets(officer, targets);
        const int answer = AskCellMessage(kPickTarget, officer);
        // The marks come down before the answer is examined, so none of the returns below can
        // leave them on the map.
        HideUnitTargets(officer, targets);
        int x = 0, y = 0, target = kNone;
        if (CellAnswer(answer, x, y)) target = UnitAtCell(x, y);
        // An answer that is no cell and a cell without a unit end up here alike, and both lead to
        // the question whether to give up the attack.
        if (target == kNone) {
            if (AskMessage(kAskNoAttack, officer)) {
                ChooseFacing(officer);
                return 0;
            }
            continue;
        }
        bool listed = false;
        for (int k = 0; k < m; ++k) listed = listed || targets[k] == target;
        // A click on a unit outside the list, such as one of the person's own, is ignored and the
        // target is asked for again.
        if (!listed) continue;
        bool flags[6];
        int icons[6];
        const int kinds = ListAttackOptions(officer, target, flags, icons);
        if (kinds == 0) return 0;
        const int choice = IconGridOf(icons, kinds, false);
        // Leaving the icon grid ends the command with 0 and, unlike the two refusals above, does
        // not ask for a facing.
        if (choice < 0 || choice >= kinds) return 0;
        PushHelpContext(kAttackHelp);
        // The choice counts only the icons shown, so it has to be turned back into an attack kind.
        // If kinds 0 and 2 are possible, the second icon is choice 1 but stands for table entry 2.
        AttackKindTable[NthShownEntry(choice, 6, flags)](officer, target);
        PopHelpContext();
        return 1;
    }
}

bool CancelRequested() {
    if (AreBothButtonsDown()) return true;
    // 27 is the character code of the Escape key.
    return PollKey() == 27;
}

void WireOrders() {
    PlayerOrderServices& s = GetPlayerOrderServices();
    s.askCell = AskCellMessage;
    // A unit is asked for in the same way as a cell, so the answer is a packed cell and not an
    // officer number.
    s.askUnit = AskCellMessage;
    s.iconGrid = [](const int* icons, int count) { return IconGridOf(icons, count, true); };
    s.chooseIcons = [](const int* icons, int count) { return IconGridOf(icons, count, false); };
    s.chooseMenu = ChooseMenu;
    s.ask = AskMessage;
    s.confirm = AskText;
    s.notice = OrderNotice;
    s.noticeText = Timed;
    s.speak = OrderSpeak;
    s.tell = OrderTell;
    s.chooseDirection = ChooseUnitDirection;
    s.showRange = ShowRange;
    s.showTargets = ShowTargets;
    s.hideRange = HideRange;
    s.redrawCell = RedrawCell;
    s.redrawTroops = RedrawTroops;
    s.showUnitDetail = ShowDetail;
    s.pickUnit = PickUnit;
    s.pickUnits = PickUnits;
    s.chooseFormation = ShowOfficerFormations;
    s.showFormationInfo = ShowFormationChooser;
    s.centreOnUnit = CentreAndFlash;
    s.moveUnit = PlayerMoveCommand;
    GetUnitActionServices().personAttack = PersonAttack;
    s.cancelRequested = CancelRequested;
    GetUnitCommandServices().tacticIcon = TacticIcon;
}

// ---- the day's phases ----

int LastPlaced = kNone;

bool PlaceArrivalByClick(int officer, bool scroll) {
    // Returns false before anything is drawn or remembered when the battle is unseen or the unit
    // has no cell to deploy on. The unit is then still unplaced.
    if (!Shown() || CountDeployCells(officer, true) == 0) return false;
    // The previous unit's cells stay marked after its placement and are cleared when a different
    // unit arrives. The last unit's cells are left for EndPlacements to clear.
    if (LastPlaced != kNone && LastPlaced != officer) ShowPlacementCells(LastPlaced, false, false);
    ShowPlacementCells(officer, true, true);
    if (scroll) ScrollToZone(GetUnitEntryEdge(officer), true);
    PlaceUnitByClick(officer);
    LastPlaced = officer;
    return true;
}

void EndPlacements() {
    if (LastPlaced != kNone) ShowPlacementCells(LastPlaced, false, false);
    LastPlaced = kNone;
}

void ShowLost(int officer, int) {
    if (Shown()) ShowUnitTroops(officer);
}
void ShowGained(int officer, int) {
    if (Shown()) ShowUnitTroopsGained(officer);
}

void WireDayPhases() {
    DayPhaseServices& s = GetDayPhaseServices();
    s.redrawDayStatus = [] {
        if (!Shown()) return;
        DrawWeatherIcon();
        DrawWindIcon();
        DrawDaysLeft();
        DrawStatusTroops();
        RedrawWholeMap();
    };
    s.redrawCell = RedrawCell;
    s.redrawTroops = RedrawTroops;
    s.redrawProvisions = [] {
        if (Shown()) DrawStatusProvisions();
    };
    s.redrawReinforcements = [] {
        if (Shown()) DrawReinforcementIcons();
    };
    s.showTroopsLost = ShowLost;
    s.showTroopsGained = ShowGained;
    s.notice = [](int message, int a, int b) { Timed(Text(message, a, b)); };
    s.speak = [](int message, int officer, int b) { Spoken(officer, Text(message, officer, b)); };
    s.noticeText = TimedWithName;
    s.placeByClick = PlaceArrivalByClick;
    // Has no test of Shown, because a computer's unit needs its cell in an unseen battle too.
    s.placeByComputer = [](int officer) { PlaceUnitByScan(officer, true); };
    s.endPlacements = EndPlacements;
}

// ---- persuasion, retreat and defeat ----

void WirePersuasion() {
    PersuasionServices& s = GetPersuasionServices();
    // The speaker fills the first officer place of the message, so a, b and c fill the second to
    // the fourth.
    s.speak = [](int message, int speaker, int a, int b, int c) { Spoken(speaker, Text(message, speaker, a, b, c)); };
    s.notice = [](int message, int a, int b, int amount) {
        Timed(Text(message, a, b, kNone, kNone, kNoCity, nullptr, nullptr, amount));
    };
    s.askCell = AskCellMessage;
    s.redrawCell = RedrawCell;
    s.redrawStatusBar = [] {
        if (Shown()) RedrawBattleStatusBar();
    };
}

// While the battle is computed unseen the person is asked nothing: a city
// is drawn as the computer draws it, a list that must be answered takes its
// first entry, and a menu or question is cancelled.
int DrawnCity(const uint8_t* cities, int count) {
    // Returns the city itself and not its index. The test of count keeps RandomBelow from being
    // asked for a number below 0 when there is no city.
    return count > 0 ? cities[RandomBelow(static_cast<uint32_t>(count))] : kNoCity;
}

int PickCityOf(int officer, const uint8_t* cities, int count, int message) {
    if (!Shown()) return DrawnCity(cities, count);
    char title[256];
    std::snprintf(title, sizeof title, "%s", Text(message, officer));
    return ChooseCityOf(cities, count, kCityColumns, title);
}

int PickOfficerOf(const uint16_t* list, int message, bool mustChoose) {
    // With an empty list, list[0] is the end mark itself, so the answer is kNone even when a
    // choice is required.
    if (!Shown()) return mustChoose ? list[0] : kNone;
    for (;;) {
        const int picked = PickUnit(list, message);
        // A cancelled table is opened again while a choice is required. The test of list[0] is
        // what ends the loop for an empty list, since PickUnit returns kNone for it every time.
        if (picked != kNone || !mustChoose || list[0] == kNone) return picked;
    }
}

void WireRetreat() {
    RetreatServices& s = GetRetreatServices();
    s.chooseMenu = [](const char* const* names, int count) { return Shown() ? ChooseMenu(names, count) : kNone; };
    s.pickOfficer = PickOfficerOf;
    s.pickCity = PickCityOf;
    s.ask = [](int message, int officer) { return Shown() && AskMessage(message, officer); };
    s.confirm = [](const char* text) { return Shown() && AskText(text); };
    s.notice = [](int message, int officer, int city) { Timed(Text(message, officer, kNone, kNone, kNone, city)); };
    s.speak = [](int message, int officer) { Spoken(officer, Text(message, officer)); };
    s.redrawStatusBar = [] {
        if (Shown()) RedrawBattleStatusBar();
    };
}

// The retreat column's message for a beaten officer's city.
constexpr int kWithdrawCityTitle = 35066;

void WireDefeat() {
    DefeatServices& s = GetDefeatServices();
    s.announce = [](int message, int a, int b, int city) { Timed(Text(message, a, b, kNone, kNone, city)); };
    s.chooseCity = [](int officer, const uint8_t* cities, int count) {
        // The service passes no message, so the title is fixed here. In an unseen battle
        // PickCityOf draws the city at random and the title goes unused.
        return PickCityOf(officer, cities, count, kWithdrawCityTitle);
    };
    s.redrawTroops = RedrawTroops;
}

// ---- the tactics ----

void TacticEffectOnScreen(int effect, int unit, int x, int y, const uint16_t* units) {
    // The meaning of x and y depends on the effect. They are a cell for the sprites and the
    // meteor, a kind and a sound for the cell effects, and on or off flags for marks, troops and
    // sounds.
    if (!Shown()) return;
    // A list of one unit with its end mark, used by the effects that need a list when the caller
    // gives none.
    const uint16_t one[2] = {static_cast<uint16_t>(unit), kNone};
    switch (effect) {
    case EffectFire:
    case EffectIllusion:
    case EffectSorcery:
    case EffectWeatherChange:
    case EffectRainPrayer:
    case EffectConfusion:
    case EffectDivination:
    // The effect's value is passed on as the sprite number, so these eight effects must keep the
    // values 0 to 7 that ShowTacticSprite expects.
    case EffectEncourage: ShowTacticSprite(effect, unit, x, y); break;
    case EffectCells: ShowTacticCells(units != nullptr ? units : one, x, y); break;
    case EffectLightning: ShowTacticLightning(unit); break;
    case EffectHermitRing: ShowHermitRing(unit); break;
    case EffectSerpent: ShowSerpentRings(unit); break;
    case EffectWaterWave: ShowWaterWave(unit); break;
    case EffectMeteor: ShowMeteor(x, y); break;
    case EffectClash: PlayUnitClash(unit, x); break;
    case EffectMultiClash: {
        // PlayMultiClash takes a count, so the list is measured up to its end mark or
        // kBattleUnitCount entries. A null or empty list gives 0 and plays nothing.
        int n = 0;
        while (units != nullptr && n < kBattleUnitCount && units[n] != kNone) ++n;
        if (n > 0) PlayMultiClash(unit, units, n);
        break;
    }
    case EffectArrows: PlayUnitArrows(unit, x, y == 1); break;
    case EffectBurst: PlayUnitBurst(unit); break;
    case EffectTroops: ShowTacticTroops(units != nullptr ? units : one, x == 1); break;
    case EffectFlashPalette: FlashTacticPalette(); break;
    case EffectDarkenPalette: DarkenTacticPalette(); break;
    case EffectRestorePalette: RestoreTacticPalette(); break;
    case EffectMarks: ShowTacticMarks(x == 1); break;
    case EffectSound:
        // With y at 1, x is the sound to start. Any other y stops the sound and leaves x unused.
        if (y == 1) PlaySoundEffect(x);
        else StopSoundEffect();
        break;
    default: break;
    }
}

int AskTacticCell(int message, const char* text, int officer) {
    // A ready text wins over the message number, which is then ignored along with the officer.
    if (text != nullptr) return AskCellText(text);
    return AskCellMessage(message, officer);
}

int ChooseWeather(int) { return ChooseMenu(WeatherNames, 4); }

void WireTactics() {
    TacticServices& s = GetTacticServices();
    s.speak = [](int message, int officer, int other, const char* s0, const char* s1) {
        Spoken(officer, Text(message, officer, other, kNone, kNone, kNoCity, s0, s1));
    };
    s.shout = [](int officer, const char* text) { Spoken(officer, text); };
    s.tell = [](int message, int officer, int other, const char* s0) {
        Timed(Text(message, officer, other, kNone, kNone, kNoCity, s0));
    };
    s.notice = [](const char* format, int officer) {
        // kNone is no officer's number, so it is kept away from the name lookup and the name's
        // place stays empty.
        TimedWithName(format, officer != kNone ? GetOfficerName(officer) : "");
    };
    s.ask = [](int message, const char* text, int officer) {
        return text != nullptr ? AskText(text) : AskMessage(message, officer);
    };
    s.askCell = AskTacticCell;
    s.chooseWeather = ChooseWeather;
    s.effect = TacticEffectOnScreen;
    s.redrawCell = RedrawCell;
    // A weather tactic changes the sky the status bar shows beside the troops.
    s.redrawStatus = [] {
        if (!Shown()) return;
        DrawWeatherIcon();
        DrawStatusTroops();
    };
    s.wait = [](int tenths) {
        if (!Shown()) return;
        // The sign selects the kind of wait. A value of -5 waits a display time of 5, while 5
        // waits five tenths or until a click.
        if (tenths < 0) WaitDisplayTime(-tenths);
        else WaitTenthsOrClick(tenths);
    };
}

// ---- what the computer's side shows ----

// A figure's words (the populace, a soldier); with no speaker the timed box.
void FieldTell(int message, int speaker, int a, int b, int city, int amount) {
    const char* text = Text(message, a, b, kNone, kNone, city, nullptr, nullptr, amount);
    if (speaker == kNone) Timed(text);
    else Spoken(speaker, text);
}

void WireComputerSide() {
    GetMovementServices().tell = FieldTell;
    BattleAiServices& s = GetBattleAiServices();
    s.sideNotice = Timed;
    s.speak = [](int message, int officer) { Spoken(officer, Text(message, officer)); };
}

}  // namespace

// The tactic menu's icons: skills 0..16 in one row of pictures, the
// landslide and the special tactics after the unit commands.
int TacticIcon(int slot) {
    constexpr int kFirstTacticIcon = 26560, kLandslideIcon = 32192, kSpecialIcon = 39360;
    constexpr int kIconBytes = 256;
    // The pictures of the first row lie 256 apart, so slot 3 gives 26560 + 768 = 27328. Slot 29
    // has its own picture, and other slots outside 0 to 16 share the special one.
    if (slot >= 0 && slot <= 16) return kFirstTacticIcon + kIconBytes * slot;
    if (slot == 29) return kLandslideIcon;
    return kSpecialIcon;
}

// The order of these calls is free, since no two of them write the same service. A second call
// writes the same values again.
void RegisterBattleScreenServices() {
    WireOrders();
    WireDayPhases();
    WirePersuasion();
    WireRetreat();
    WireDefeat();
    WireTactics();
    WireComputerSide();
}

/*
 * Runs the start and end of each battle day on the shared battle state. The start settles weather
 * and wind, lets fire go out, spread and burn units, then from the second day on brings in
 * arrivals and applies hunger, and finally refreshes every unit that has arrived. The end uses up
 * provisions, wears down the besieged city and lets units recover. The order matters: fire reads
 * the day's new weather and wind, and hunger can push morale low enough for desertion in the
 * refresh that follows. Drawing and messages go through optional hooks and are skipped in an
 * unseen battle.
 */
#include "battle/day_phases.h"

#include <algorithm>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/combat.h"
#include "battle/movement.h"
#include "data/battle_context.h"
#include "data/city_table.h"
#include "data/officer_skills.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

namespace {

// Hooks may stay null, so each use tests its pointer first.
DayPhaseServices Services;

// By region and yesterday's weather: the new weather is the number of
// leading entries that are at most the draw.
constexpr int kWeatherRows[3][4][4] = {
    {{5, 9, 10, 0}, {3, 7, 9, 10}, {1, 4, 8, 10}, {0, 2, 7, 10}},
    {{8, 10, 0, 0}, {5, 9, 10, 0}, {4, 9, 10, 0}, {8, 10, 0, 0}},
    {{4, 8, 10, 0}, {2, 6, 9, 10}, {0, 2, 8, 10}, {0, 0, 3, 10}},
};
// The three directions (of the step table) a wind from 1..8 carries fire.
constexpr int kFireDirections[9][3] = {
    {0, 0, 0}, {1, 5, 8}, {1, 2, 5}, {2, 5, 6}, {2, 3, 6}, {3, 6, 7}, {3, 4, 7}, {4, 7, 8}, {1, 4, 8},
};
// The per-cent chance that fire catches on terrain kinds 0..8.
constexpr int kCatchChance[9] = {0, 60, 40, 80, 50, 0, 0, 10, 10};

constexpr int kArrivalMain = 21009, kArrivalPartner = 21010, kArrivalAlly = 21011;
constexpr int kForcedMarchWords = 35053;
constexpr int kRallyWords = 21123, kLeaderRallyWords = 35067;
constexpr const char* kMoraleRose = "%s\x91\xa4\x82\xcc\x8e\x6d\x8b\x43\x82\xaa\x8f\xe3\x8f\xb8\x82\xb5\x82\xdc\x82\xb5\x82\xbd";
constexpr int kDesertion = 21022;
constexpr int kConfusionWords = 35073, kConfusionEnds = 21023;
constexpr int kMireEnds = 35065;

// Gates display and placement by click only; the rules and their random draws go on in an unseen
// battle.
bool Shown() { return IsBattleUnseen() == 0; }

void RedrawCell(int x, int y) {
    if (Shown() && Services.redrawCell != nullptr) Services.redrawCell(x, y);
}
void RedrawUnitCell(int officer) {
    Point p = GetUnitCell(officer);
    RedrawCell(p.x, p.y);
}
void RedrawTroops() {
    if (Shown() && Services.redrawTroops != nullptr) Services.redrawTroops();
}
void Notice(int message, int a, int b) {
    if (Shown() && Services.notice != nullptr) Services.notice(message, a, b);
}
void Speak(int message, int officer, int b) {
    if (Shown() && Services.speak != nullptr) Services.speak(message, officer, b);
}

// The units of a side in chain order, ended by 0xFFFF.
int SideUnits(int side, int flags, uint16_t* out) { return CollectBattleUnits(side, QueryOwnSide | flags, nullptr, out); }

// A fire that stays on a unit kills and wounds; one that has just spread
// onto it only wounds.
void BurnUnitInFire(int officer, bool burnedBefore) {
    int t = GetUnitTroops(officer);
    int lost;
    if (burnedBefore) {
        // 15 to 25 percent of the troops are lost, and 20 to 40 percent of that loss is wounded.
        // With 1000 troops and draws of 20 and 30 percent, 200 are lost: 140 dead and 60 wounded.
        lost = std::min(t * (15 + RandomBelow(11)) / 100, t);
        int wounded = lost * (20 + RandomBelow(21)) / 100;
        LoseUnitTroops(officer, lost - wounded);
        AddUnitWounded(officer, wounded);
        SetOfficerMorale(officer, GetOfficerMorale(officer) * 70 / 100);
    } else {
        lost = BurnLosses(officer);
        AddUnitWounded(officer, lost);
    }
    if (Shown() && Services.showTroopsLost != nullptr) Services.showTroopsLost(officer, lost);
}

// The arriving unit goes down on the first free cell of its zone.
void PlaceOnFirstFreeCell(int officer) {
    for (int y = 0; y < kBattleMapHeight; ++y)
        for (int x = 0; x < kBattleMapWidth; ++x)
            if (CanDeployAt(x, y, officer, true)) {
                SetUnitCell(officer, x, y);
                PlaceUnitOnGrid(officer, true);
                return;
            }
}

void PlaceByComputer(int officer) {
    // Not gated by Shown, because placing a unit changes the battle itself and must happen in an
    // unseen battle too.
    if (Services.placeByComputer != nullptr) Services.placeByComputer(officer);
    else PlaceOnFirstFreeCell(officer);
}

// The officer of the lowest status code among the main side's units on
// the map: the ruler, else the strategist, else the first found.
int CampLeader(int mainSide) {
    // From day 20 there is no leader, so RunArrivals holds no rally.
    if (GetBattleDay() >= 20) return kBattleNone;
    uint16_t units[kBattleUnitCount + 1];
    SideUnits(mainSide, QueryOnMapOnly, units);
    int leader = kBattleNone;
    for (int k = 0; units[k] != kBattleNone; ++k)
        if (leader == kBattleNone || GetOfficerStatus(units[k]) < GetOfficerStatus(leader)) leader = units[k];
    return leader;
}

// Carried through one day's arrivals of both camps, so that Announce and the placement hook can
// tell when the city or the entry zone changes from one unit to the next.
struct ArrivalPass {
    int lastCity = kNoCity;
    int lastZone = kBattleNone;
    bool personPlaced = false;
};

void Announce(ArrivalPass& pass, int officer, int side) {
    int city = GetOfficerCity(officer);
    // Units that follow each other from the same city share one notice, while the forced march
    // words below are spoken for each unit with the skill.
    if (city != pass.lastCity) {
        int message = IsMainSide(side) ? kArrivalMain : side == 4 ? kArrivalPartner : kArrivalAlly;
        Notice(message, officer, GetRulerOfficer(GetOfficerRuler(officer)));
    }
    pass.lastCity = city;
    if (OfficerHasSkill(officer, SkillForcedMarch)) Speak(kForcedMarchWords, officer, kBattleNone);
}

bool PersonPlaces(int side) {
    // The null list makes this a mere count: a side whose units are all delegated is placed by the
    // computer.
    return IsPlayerSide(side) && Shown() && SideUnits(side, QueryUndelegatedOnly, nullptr) > 0;
}

// Tries placement by click first and falls back to the computer when the hook is missing or
// returns false. It may leave CurrentSide on the arriving side, which BattleDayStart sets back to
// 1.
void ArriveUnit(ArrivalPass& pass, int officer, int side) {
    SetUnitArrivalDelay(officer, 0);
    Announce(pass, officer, side);
    int zone = GetUnitEntryEdge(officer);
    bool placed = false;
    if (PersonPlaces(side) && Services.placeByClick != nullptr) {
        SetCurrentSide(side);
        placed = Services.placeByClick(officer, zone != pass.lastZone);
        pass.personPlaced = true;
    }
    if (!placed) PlaceByComputer(officer);
    pass.lastZone = zone;
    RedrawTroops();
}

// The camp's main side and its partner, in chain order; the arrivals of
// the camp in out.
int ArriveCamp(ArrivalPass& pass, int mainSide, uint16_t* out) {
    int n = 0;
    for (int side : {mainSide, mainSide + 1}) {
        if (GetSideRuler(side) == 255) continue;
        uint16_t units[kBattleUnitCount + 1];
        SideUnits(side, 0, units);
        for (int k = 0; units[k] != kBattleNone; ++k) {
            int o = units[k];
            int delay = GetUnitArrivalDelay(o);
            // The delay counts down a day at a time: a unit at 2 drops to 1 today and may enter
            // tomorrow. At 1 with no free cell in its zone it keeps the 1 and tries again the next
            // day.
            if (delay >= 2) {
                SetUnitArrivalDelay(o, delay - 1);
            } else if (delay == 1 && CountDeployCells(o, true) > 0) {
                ArriveUnit(pass, o, side);
                // Only units that really stand on the map count as arrivals for Rally; the
                // caller's list needs room for all units and the end mark.
                if (IsUnitOnMap(o)) out[n++] = static_cast<uint16_t>(o);
            }
        }
    }
    out[n] = kBattleNone;
    return n;
}

// Goes by camp rather than by main side and partner, so every side of the camp with a ruler gains.
void RaiseCampMorale(int camp, int gain) {
    for (int side = 1; side <= kBattleSideCount; ++side) {
        if (GetSideRuler(side) == 255 || GetSideCamp(side) != camp) continue;
        uint16_t units[kBattleUnitCount + 1];
        SideUnits(side, QueryOnMapOnly, units);
        for (int k = 0; units[k] != kBattleNone; ++k) AddOfficerMorale(units[k], gain);
    }
}

// A famous officer arriving with a large army lifts the camp's spirits.
void Rally(int leader, int camp, const uint16_t* arrivals) {
    int hero = kBattleNone;
    for (int k = 0; arrivals[k] != kBattleNone; ++k) {
        int o = arrivals[k];
        // Both limits must be met: fame of 5000 and 13000 troops. Among several the most famous is
        // the hero, and the first found wins a tie.
        if (GetOfficerFame(o) < 5000 || GetUnitTroops(o) < 13000) continue;
        if (hero == kBattleNone || GetOfficerFame(o) > GetOfficerFame(hero)) hero = o;
    }
    if (hero == kBattleNone) return;
    Speak(kRallyWords, hero, kBattleNone);
    Speak(kLeaderRallyWords, leader, hero);
    int fame = GetOfficerFame(leader), war = GetOfficerWar(leader);
    // The gain comes from the leader's values, not the hero's. With fame 10000 and war 80 a ruler
    // gives 20 + 16 = 36, any other leader 8 + 16 = 24.
    int gain = IsOfficerRuler(leader) ? fame / 500 + war / 5 : war / 10 + fame / 600;
    RaiseCampMorale(camp, gain);
    if (Shown() && Services.noticeText != nullptr) Services.noticeText(kMoraleRose, BattleCampNames[camp]);
}

bool OnOwnCastle(int officer) {
    if (!IsUnitOnCastleCell(officer)) return false;
    Point p = GetUnitCell(officer);
    int castle = CastleAtCell(p.x, p.y);
    if (castle == kBattleNone) return false;
    // A castle not taken belongs to the defenders and a taken one to the attackers, so the two
    // answers must agree.
    return IsCastleTaken(castle) == IsAttackUnit(officer);
}

// Each side's units are copied to a list before the action runs on them. The plain function
// pointer accepts only lambdas without captures.
void ForEachUnitOnMap(void (*action)(int officer)) {
    for (int side = 1; side <= kBattleSideCount; ++side) {
        uint16_t units[kBattleUnitCount + 1];
        SideUnits(side, QueryOnMapOnly, units);
        for (int k = 0; units[k] != kBattleNone; ++k) action(units[k]);
    }
}

}  // namespace

DayPhaseServices& GetDayPhaseServices() { return Services; }

int WeatherRegion(int city) {
    if (city >= 14 && city <= 16) return 1;
    if (city == 44 || city == 45) return 2;
    return 0;
}

// Region 0 after weather 0 has the row 5, 9, 10: a draw of 4 gives weather 0, 7 gives 1 and 9
// gives 2. Draws end at 9, so an entry of 10 stops the count and the zeros behind it are not
// reached.
int WeatherFromDraw(int region, int yesterday, int r) {
    const int* row = kWeatherRows[std::clamp(region, 0, 2)][std::clamp(yesterday, 0, 3)];
    int weather = 0;
    while (weather < 4 && row[weather] <= r) ++weather;
    return std::min(weather, 3);
}

// A draw of 9 brings calm; lower draws turn the wind by up to two of its eight directions. Adding
// 8 before the remainder keeps it positive: wind 1 with draw 0 becomes 7, wind 8 with draw 8
// becomes 2.
int WindFromDraw(int wind, int r) {
    if (r >= 9 || wind < 1 || wind > 8) return WindCalm;
    int step = r < 1 ? -2 : r < 3 ? -1 : r < 6 ? 0 : r < 8 ? 1 : 2;
    return (wind - 1 + step + 8) % 8 + 1;
}

int DrawWeather() {
    int r = RandomBelow(10);
    return WeatherFromDraw(WeatherRegion(GetBattleContext().targetCity), GetWeather(), r);
}

int DrawWind() {
    // Drawn before the calm test, so a calm day uses two random numbers; moving it would shift
    // every later draw.
    int r = RandomBelow(10);
    if (GetWindDirection() == WindCalm) return RandomBelow(9);
    return WindFromDraw(GetWindDirection(), r);
}

// A preset holds for one day: it is cleared as it is taken, and no random number is drawn for it.
int ChooseDayWeather() {
    int preset = GetPresetWeather();
    if (preset == kBattleNone) return DrawWeather();
    SetPresetWeather(kBattleNone);
    return preset;
}

int ChooseDayWind() {
    int preset = GetPresetWind();
    if (preset == kBattleNone) return DrawWind();
    SetPresetWind(kBattleNone);
    return preset;
}

void RedrawDayStatus() {
    if (Shown() && Services.redrawDayStatus != nullptr) Services.redrawDayStatus();
}

void ExtinguishByRain() {
    int weather = GetWeather();
    if (weather != WeatherRain && weather != WeatherHeavyRain) return;
    for (int y = 0; y < kBattleMapHeight; ++y)
        for (int x = 0; x < kBattleMapWidth; ++x) {
            if (!TestCellOverlay(x, y, CellBurning)) continue;
            // Plain rain puts out each burning cell with a 70 percent chance, heavy rain puts out
            // all of them.
            if (weather == WeatherRain && !PercentChance(70)) continue;
            ClearCellOverlay(x, y, CellBurning);
            RedrawCell(x, y);
        }
}

// Marks every cell that burned before, then lets only marked cells spread, so a newly lit cell
// does not pass the fire on the same day. In wind the old cells stop burning unless a neighbour
// lights them again; in calm the fire stays where it is.
void SpreadFire() {
    ClearOverlayEverywhere(CellScratchMark);
    int wind = GetWindDirection();
    bool windy = wind >= 1 && wind <= 8;
    for (int i = 0; i < kBattleCellCount; ++i) {
        if ((CellOverlayFlags[i] & CellBurning) == 0) continue;
        CellOverlayFlags[i] |= CellScratchMark;
        if (windy) CellOverlayFlags[i] &= static_cast<uint8_t>(~CellBurning);
    }
    if (!windy) return;
    for (int y = 0; y < kBattleMapHeight; ++y)
        for (int x = 0; x < kBattleMapWidth; ++x) {
            if (!TestCellOverlay(x, y, CellScratchMark)) continue;
            for (int direction : kFireDirections[wind]) {
                int nx = x, ny = y;
                int kind = Step(nx, ny, direction);
                if (kind < 1 || kind > 8) continue;
                if (PercentChance(static_cast<uint32_t>(kCatchChance[kind]))) SetCellOverlay(nx, ny, CellBurning);
            }
        }
}

void BurnUnitsInFire() {
    for (int i = 0; i < kBattleCellCount; ++i) {
        bool burning = (CellOverlayFlags[i] & CellBurning) != 0;
        // Burning and mark differ only where a cell was newly lit or has burned out, so only those
        // are redrawn.
        if (burning != ((CellOverlayFlags[i] & CellScratchMark) != 0))
            RedrawCell(i % kBattleMapWidth, i / kBattleMapWidth);
    }
    for (int y = 0; y < kBattleMapHeight; ++y)
        for (int x = 0; x < kBattleMapWidth; ++x) {
            if (!TestCellOverlay(x, y, CellBurning)) continue;
            int officer = UnitAtCell(x, y);
            // The mark tells a fire that was here before from one that has just arrived, so it
            // must last until this step; RunFirePhase clears it afterwards.
            if (officer != kBattleNone) BurnUnitInFire(officer, TestCellOverlay(x, y, CellScratchMark));
            if (!TestCellOverlay(x, y, CellProvisionsDepot)) continue;
            // A burning depot leaves the attackers 61 to 80 percent of their provisions: 1000 with
            // a draw of 9 becomes 700.
            SetSideProvisions(3, GetSideProvisions(3) * (61 + RandomBelow(20)) / 100);
            if (Shown() && Services.redrawProvisions != nullptr) Services.redrawProvisions();
        }
}

void RunFirePhase() {
    ExtinguishByRain();
    SpreadFire();
    BurnUnitsInFire();
    ClearOverlayEverywhere(CellScratchMark);
}

void RunArrivals() {
    ClearOverlayEverywhere(CellScratchMark);
    ArrivalPass pass;
    for (int camp : {CampDefence, CampAttack}) {
        int mainSide = camp == CampDefence ? 1 : 3;
        // Chosen before ArriveCamp, so that a unit arriving today cannot be the leader who answers
        // the rally.
        int leader = CampLeader(mainSide);
        uint16_t arrivals[kBattleUnitCount + 1];
        int n = ArriveCamp(pass, mainSide, arrivals);
        if (leader != kBattleNone && n > 0) Rally(leader, camp, arrivals);
    }
    if (pass.personPlaced && Services.endPlacements != nullptr) Services.endPlacements();
}

void ApplyHunger() {
    for (int mainSide : {1, 3}) {
        // Provisions are kept by the main sides 1 and 3, so an empty store also costs the
        // partner's units 15 to 30 morale each.
        if (GetSideProvisions(mainSide) != 0) continue;
        for (int side : {mainSide, mainSide + 1}) {
            uint16_t units[kBattleUnitCount + 1];
            SideUnits(side, 0, units);
            for (int k = 0; units[k] != kBattleNone; ++k) SubOfficerMorale(units[k], 15 + RandomBelow(16));
        }
    }
}

void RefreshUnitsForDay() {
    for (int side = 1; side <= kBattleSideCount; ++side) {
        uint16_t units[kBattleUnitCount + 1];
        SideUnits(side, 0, units);
        for (int k = 0; units[k] != kBattleNone; ++k) {
            int o = units[k];
            if (GetUnitArrivalDelay(o) != 0) continue;
            SetUnitMoves(o, GetUnitDailyMoves(o));
            // An injury of 10 or more gives no stamina, but never takes any away.
            AddUnitStamina(o, std::max(10 - GetOfficerInjury(o), 0));
            ClearUnitActed(o);
            UpdateLearnedTactics(o);
            int morale = GetOfficerMorale(o);
            if (morale >= 20) continue;
            // Below 20 morale, troops desert: morale 10 with a draw of 5 loses 20 percent, or 400
            // of 2000. The range runs from 6 percent at morale 19 to 34 at morale 0.
            LoseUnitTroops(o, GetUnitTroops(o) * (25 - morale + RandomBelow(10)) / 100);
            Notice(kDesertion, o, kBattleNone);
            RedrawTroops();
        }
    }
}

void UseDayProvisions() {
    for (int side : {1, 3}) {
        int camp = GetSideCamp(side);
        // A camp of 20000 field troops uses 101 a day, and the added 1 makes even the smallest
        // camp use some.
        SubSideProvisions(side, SumCampFieldTroops(camp) / 200 + 1);
        if (camp != CampAttack || GetSideProvisions(side) != 0) continue;
        Point depot = GetProvisionsDepotCell();
        // Once the depot is gone its cell is kBattleNone, which is off the map, so later days
        // without provisions stop here.
        if (!IsOnBattleMap(depot.x, depot.y)) continue;
        ClearCellOverlay(depot.x, depot.y, CellProvisionsDepot);
        SetProvisionsDepotCell(kBattleNone, kBattleNone);
        RedrawCell(depot.x, depot.y);
    }
    if (Shown() && Services.redrawProvisions != nullptr) Services.redrawProvisions();
}

void ApplySiegeDamage() {
    int city = GetBattleContext().targetCity;
    // The three 30 percent rolls are separate, so a day may bring none, some or all of the damage.
    if (PercentChance(30)) {
        int population = GetCityPopulation(city);
        if (population > 500) {
            int root = static_cast<int>(IntegerSqrt(static_cast<uint32_t>(population)));
            // A population of 250000 has the root 500, so with loyalty 51 the arguments are 1000,
            // 50 and 1000. Taking loyalty from 101 keeps the factor at 1 even at loyalty 100.
            SubCityPopulation(city, MultiplyDivide(2 * root, 101 - GetCityLoyalty(city), 1000));
        }
    }
    if (PercentChance(30)) {
        SubCityLoyalty(city, 1);
        SubCityFloodControl(city, 1);
    }
    if (PercentChance(30)) {
        SubCityDevelopment(city, 2);
        SubCityCommerce(city, 2);
    }
}

void RecoverFromConfusion(int officer) {
    if (!IsUnitConfused(officer)) return;
    int a = GetOfficerTraining(officer) / 5 + GetOfficerMorale(officer);
    // Training 50 and morale 60 give a = 70 and a chance of 35 percent; from a = 119 recovery is
    // certain. A failure costs 1 morale and so lowers the next day's chance a little.
    if (!PercentChance(static_cast<uint32_t>(std::min(a * a / 140, 100)))) {
        SubOfficerMorale(officer, 1);
        return;
    }
    ClearUnitConfused(officer);
    Speak(kConfusionWords, officer, kBattleNone);
    Notice(kConfusionEnds, officer, kBattleNone);
    RedrawUnitCell(officer);
}

void RecoverFromMire(int officer) {
    if (!IsUnitMired(officer)) return;
    // Off terrain kind 6 the unit is freed at once. On it, training 70 with a draw of 20 gives a
    // 30 percent chance.
    if (IsUnitOnTerrainKind(officer, 6)) {
        int chance = (GetOfficerTraining(officer) + RandomBelow(50)) / 3;
        if (!PercentChance(static_cast<uint32_t>(chance))) return;
    }
    ClearUnitMired(officer);
    Notice(kMireEnds, officer, kBattleNone);
    RedrawUnitCell(officer);
}

void RecoverWounded(int officer) {
    int wounded = GetUnitWounded(officer);
    if (wounded <= 0 || wounded == kBattleNone) return;
    // On a castle cell only the holder's units recover; elsewhere terrain kind 8 is needed.
    bool rest = IsUnitOnCastleCell(officer) ? OnOwnCastle(officer) : IsUnitOnTerrainKind(officer, 8);
    if (!rest) return;
    // A tenth returns, but at least 500 and no more than there are: 8000 gives 800, 3000 gives 500
    // and 200 gives 200.
    int back = std::min(std::max(wounded / 10, 500), wounded);
    SubUnitWounded(officer, back);
    if (Shown() && Services.showTroopsGained != nullptr) Services.showTroopsGained(officer, back);
}

void RecoverUnits() {
    ForEachUnitOnMap([](int officer) {
        RecoverFromConfusion(officer);
        RecoverFromMire(officer);
        RecoverWounded(officer);
    });
    RedrawTroops();
}

void BattleDayStart() {
    SetCurrentSide(1);
    SetWeather(ChooseDayWeather());
    SetWindDirection(ChooseDayWind());
    RedrawDayStatus();
    RunFirePhase();
    // The flag is set at the end of the first start, so arrival delays and hunger begin to count
    // on the second day.
    if (TestBattleDayFlag(FirstDayBegun)) {
        RunArrivals();
        if (Shown() && Services.redrawReinforcements != nullptr) Services.redrawReinforcements();
        // Placement by click may have changed the current side during the arrivals.
        SetCurrentSide(1);
        ApplyHunger();
    }
    RefreshUnitsForDay();
    SetBattleDayFlag(FirstDayBegun);
}

// Provisions are used up here, but a store that runs empty is felt only when the next day's start
// applies hunger.
void BattleDayEnd() {
    SetCurrentSide(1);
    UseDayProvisions();
    ApplySiegeDamage();
    RecoverUnits();
}

// Must run before the battle's days do; it sets just these two hooks and leaves the other day
// services as they are.
void RegisterBattleDayPhases() {
    BattleDayServices& day = GetBattleDayServices();
    day.dayStart = BattleDayStart;
    day.dayEnd = BattleDayEnd;
}

// The phases that open and close a battle day: the day's weather and wind,
// the fires burning, spreading and going out, the units arriving on the
// field and the rally of their camp, the hunger of a camp without food and
// the daily refresh of the units (movement, stamina, desertion); then the
// day's food, the damage the siege does to the city, and the recovery from
// confusion, from the mire and from wounds.
//
// Declared here:
//   DayPhaseServices, GetDayPhaseServices, WeatherRegion, WeatherFromDraw,
//   WindFromDraw, DrawWeather, DrawWind, ChooseDayWeather, ChooseDayWind,
//   RedrawDayStatus, ExtinguishByRain, SpreadFire, BurnUnitsInFire,
//   RunFirePhase, RunArrivals, ApplyHunger, RefreshUnitsForDay,
//   UseDayProvisions, ApplySiegeDamage, RecoverFromConfusion,
//   RecoverFromMire, RecoverWounded, RecoverUnits, BattleDayStart,
//   BattleDayEnd, RegisterBattleDayPhases
//
// Every phase can also run on its own; the computed battle plays a few of
// them in its own short day.
#pragma once

// What a shown battle shows of the day's phases. Without them nothing is
// shown; an arriving unit is set down by the computer's placement and,
// without that, on the first free cell of its zone.
struct DayPhaseServices {
    // The weather, wind, days-left and troop fields of the status bar and
    // the map view.
    void (*redrawDayStatus)() = nullptr;
    void (*redrawCell)(int x, int y) = nullptr;
    // The troop and the provision fields of the status bar, and the rows of
    // units still on their way.
    void (*redrawTroops)() = nullptr;
    void (*redrawProvisions)() = nullptr;
    void (*redrawReinforcements)() = nullptr;
    // The troops a unit lost to fire, and the wounded who return to it.
    void (*showTroopsLost)(int officer, int troops) = nullptr;
    void (*showTroopsGained)(int officer, int troops) = nullptr;
    // A timed battle message with officers a and b (0xFFFF none).
    void (*notice)(int message, int a, int b) = nullptr;
    // A message spoken by the officer, about officer b (0xFFFF none).
    void (*speak)(int message, int officer, int b) = nullptr;
    // The timed battle words made of the format and one word.
    void (*noticeText)(const char* format, const char* word) = nullptr;
    // A person sets the arriving unit down on a cell of its zone; scroll
    // when the zone differs from the last arrival's. False leaves it to the
    // computer.
    bool (*placeByClick)(int officer, bool scroll) = nullptr;
    // The computer sets the arriving unit down in its zone.
    void (*placeByComputer)(int officer) = nullptr;
    // The placement marks go after the person's arrivals.
    void (*endPlacements)() = nullptr;
};
DayPhaseServices& GetDayPhaseServices();

// 0 most cities, 1 the northwest (cities 14..16), 2 the far south (44, 45).
int WeatherRegion(int city);
// The weather that follows yesterday's for a draw r of 0..9.
int WeatherFromDraw(int region, int yesterday, int r);
// The wind that follows for a draw r of 0..9 (a calm wind takes a new
// direction instead, drawn apart).
int WindFromDraw(int wind, int r);
int DrawWeather();
int DrawWind();
// The preset, used once, else a draw.
int ChooseDayWeather();
int ChooseDayWind();
void RedrawDayStatus();

void ExtinguishByRain();
// Marks every burning cell as having burned before; with wind it leaves
// its cell and runs downwind.
void SpreadFire();
// The units and the depot under the fires after the spread.
void BurnUnitsInFire();
void RunFirePhase();
void RunArrivals();
void ApplyHunger();
void RefreshUnitsForDay();

void UseDayProvisions();
void ApplySiegeDamage();
void RecoverFromConfusion(int officer);
void RecoverFromMire(int officer);
void RecoverWounded(int officer);
void RecoverUnits();

void BattleDayStart();
void BattleDayEnd();
// Puts the two phases into the battle day loop.
void RegisterBattleDayPhases();

// How a unit leaves a battle: wiped out and its officer taken captive, with
// merit for the captor and a chance to learn the captive's formation;
// withdrawn to a city, with the chance of being caught on the way; or
// routed with the rest of a beaten camp.
//
// Declared here:
//   CaptureMode, DefeatServices, GetDefeatServices, DefeatUnit,
//   CaptureOfficer, TakeUnitCaptive, WithdrawUnit, EscapeChance, TryEscape,
//   FleeOrBeCaptured, ChooseWithdrawCities, ChooseRetreatCity,
//   RouteBeatenCamp, ClearEmptyUnit
#pragma once

#include <cstdint>

enum CaptureMode : int { CaptureInCombat = 0, CaptureWithdrawing = 1, CaptureAtRout = 2 };

// What a shown battle tells the person. Without them nothing is shown and
// a person's officer withdraws to a city drawn at random.
struct DefeatServices {
    // A timed battle message: number, officers a and b, city (255 none).
    void (*announce)(int message, int a, int b, int city) = nullptr;
    // The timed words that an officer learned a formation.
    void (*learned)(int officer, int formation) = nullptr;
    // The city picker over cities (count of them) and its confirmation;
    // 255 when the person does not confirm one.
    int (*chooseCity)(int officer, const uint8_t* cities, int count) = nullptr;
    // The status bar's troops and unit counts drawn again.
    void (*redrawTroops)() = nullptr;
};
DefeatServices& GetDefeatServices();

// Captures the officer when the victor fights for the other camp.
void DefeatUnit(int officer, int victor);
void CaptureOfficer(int captive, int captor, int mode);
void TakeUnitCaptive(int officer, int side);
void WithdrawUnit(int officer, int city);
// The per-cent chance to get away from adjacent enemies, the nearest at
// step distance nearest.
int EscapeChance(int officer, int adjacent, int nearest);
// 0xFFFF when he gets away, else the officer who catches him.
int TryEscape(int officer, int mode);
// 1 when he was his main side's last unit and the battle is over.
int FleeOrBeCaptured(int officer, int city);
// Room for 48 cities and the end mark 255; the count.
int ChooseWithdrawCities(int officer, uint8_t* out);
int ChooseRetreatCity(int officer);
void RouteBeatenCamp(int camp);
// A unit left with no troops leaves the field at once: taken by an enemy
// victor still on the field, or else routed like a beaten camp's unit.
void ClearEmptyUnit(int officer, int victor);

// Pulling forces out of a field battle: the retreat menu of the battle
// menu, the retreat of one unit, of a side's whole army and of the
// officers who wait in the defended city without a unit, and the escape
// test of an officer leaving the city.
//
// Declared here:
//   RetreatServices, GetRetreatServices, RetreatMenuNames, RunRetreatMenu,
//   RetreatUnit, RetreatSingleUnit, RetreatOneUnit, RetreatWholeArmy,
//   RetreatArmy, ChooseArmyRetreatCity, RetreatWaitingOfficers,
//   LeaveCityOrBeCaptured, EscapeToCity, CaptureWaitingOfficer
//
// A withdrawn unit leaves its cell, the cell-unit grid and its side's
// chain together (WithdrawUnit, TakeUnitCaptive).
#pragma once

#include <cstdint>

// The menus, pick lists and questions of a retreat. Without them a menu or
// question is cancelled, a pick list that must be answered takes its first
// entry, and a city is drawn at random.
struct RetreatServices {
    // The battle list menu: the chosen index, 0xFFFF for a cancel.
    int (*chooseMenu)(const char* const* names, int count) = nullptr;
    // The officer pick list over list (ended by 0xFFFF) under the message;
    // 0xFFFF for a cancel, which mustChoose does not allow.
    int (*pickOfficer)(const uint16_t* list, int message, bool mustChoose) = nullptr;
    // The city pick list under the message for the officer; 255 cancel.
    int (*pickCity)(int officer, const uint8_t* cities, int count, int message) = nullptr;
    // A yes/no question with the officer; a yes/no question of a text.
    bool (*ask)(int message, int officer) = nullptr;
    bool (*confirm)(const char* text) = nullptr;
    // A timed battle message with an officer (0xFFFF none) and a city (255
    // none); a message spoken by the officer.
    void (*notice)(int message, int officer, int city) = nullptr;
    void (*speak)(int message, int officer) = nullptr;
    void (*redrawStatusBar)() = nullptr;
};
RetreatServices& GetRetreatServices();

extern const char* const RetreatMenuNames[3];

// 1 ends the person's orders for the turn.
int RunRetreatMenu();
// A unit (or, with armyRetreat, a waiting officer) leaves for a city he
// may withdraw to. With armyRetreat: 1 when he left the city, caught or
// not; without it: 1 when the battle is over.
int RetreatUnit(int officer, bool armyRetreat);
int RetreatSingleUnit(int officer);
int RetreatOneUnit(int side);
int RetreatWholeArmy(int side);
// 1 when the army left.
int RetreatArmy(int side);
// A city, or 255 when the retreat is called off.
int ChooseArmyRetreatCity(int officer);
// all: every waiting officer must go (the defending camp has lost); else
// one is sent away, and 1 tells that one has left.
int RetreatWaitingOfficers(int side, bool all);
// 1 when the officer is his force's ruler.
int LeaveCityOrBeCaptured(int officer, int city);
void EscapeToCity(int officer, int city);
void CaptureWaitingOfficer(int officer);

// The settlement after a field battle: the officers' records, the field
// provisions, the city fought for, the units still on the field, the
// captives, the governors and the reward owed to the partner who fought
// beside the winner. Afterwards no officer belongs to a battle unit.
//
// Declared here:
//   CaptiveDecision, AftermathServices, GetAftermathServices,
//   BattleAftermath, SettleBattleStocks, DecideCaptives, PayPartnerReward,
//   ListRetreatCities, ChooseHomeCity, SendOfficerHome, WillingToServe,
//   CaptiveDialog, DecideCaptiveByComputer, CaptiveWindowMode,
//   RecruitCaptive, ReleaseCaptive, ExecuteCaptive, WithdrawBeatenCamp
#pragma once

#include <cstdint>

enum CaptiveDecision : int { CaptiveRecruit = 0, CaptiveRelease = 1, CaptiveExecute = 2 };

// What the settlement shows a person: the garrison choice, the captive
// window, the announcements and the music. Without them a person's
// choices are made as the computer makes its own, and nothing is shown.
struct AftermathServices {
    // Marks (one per officer of list, ended by 0xFFFF) those who stay in
    // the conquered city; false when the list was cancelled.
    bool (*pickGarrison)(int rulerOfficer, int city, const uint16_t* list, bool* marks) = nullptr;
    // The captive window in the given mode: the decision, with the
    // captive's replies shown.
    int (*captiveDialog)(int ruler, int captive, int mode, bool willing) = nullptr;
    // A timed message: number, officers a and b (0xFFFF none), city (255
    // none), a word and an amount (0 none).
    void (*announce)(int message, int a, int b, int city, const char* word, int amount) = nullptr;
    // The outcome, with music 18 or 19.
    void (*announceOutcome)(int message, int music, int a, int b) = nullptr;
    // A ruler's death and the end-condition targets he held.
    void (*rulerDied)(int officer) = nullptr;
    void (*replaceTargetOfficer)(int officer) = nullptr;
    // The strategic map again after the battle.
    void (*restoreMap)(bool shown) = nullptr;
};
AftermathServices& GetAftermathServices();

void BattleAftermath();
void SettleBattleStocks();
void DecideCaptives();
void PayPartnerReward(int n, int kind, int amount);

// Cities the officer may go to, ended by 255 (room for 48); the count.
int ListRetreatCities(int officer, uint8_t* out);
int ChooseHomeCity(int officer);
void SendOfficerHome(int officer, bool takeVacant);

bool WillingToServe(int ruler, int captive, bool isRuler);
// 1 ordinary captive, 2 a ruler with a city to return to, 3 a ruler
// without one who is a person's or whose realm still holds a city, 4 any
// other ruler.
int CaptiveWindowMode(int captive, bool isRuler);
int CaptiveDialog(int ruler, int captive, bool isRuler);
int DecideCaptiveByComputer(int ruler, int captive, bool isRuler);
void RecruitCaptive(int ruler, int captive);
void ReleaseCaptive(int ruler, int captive);
void ExecuteCaptive(int ruler, int captive);

// Until the battle's own retreat is in the game: the units of the beaten
// camp go home as a withdrawal would send them.
void WithdrawBeatenCamp();

// The history of the campaigns: at fixed months of a scenario's calendar a
// scene of the message file tells what befalls the historical figures in
// play, the player often decides, and the scene's result picks what changes
// in the world. Some scenes are tried every month and decide by their own
// tests and event flags whether anything happens. The dominance of a ruler
// holding most of the land is weighed every January in every mode.
//
// Persons are named by their fixed person numbers; an event whose persons
// are not all in play, or whose realm or city is gone, does nothing at all.
//
// Declared here:
//   EventContext, GetEventContext, HistoricalSceneRunner,
//   GetHistoricalSceneRunner, HistoricalEvent, HistoricalEventTable,
//   kHistoricalEventCount, RunHistoricalEvents, RunHistoricalEvent,
//   RunDominanceEvent, EventTriggerMatches, IsScenarioInMask,
//   ReportEventError, FindPerson, PersonServes, PersonRuler,
//   ChangePersonLoyalty, ChangeRealmLoyalty, RaiseRealmSupport,
//   GrantEmperorTitle, RewardRealm, HonourFive, KillEventPerson,
//   FindDominantRulerOfficer, IsolateRuler, and the effects of the groups
#pragma once

#include <cstdint>

// What the engine keeps from one call to the next (never saved).
struct EventContext {
    int scenario = 0;
    int year = 0;
    int month = 0;
    uint32_t lastResult = 0;
};
EventContext& GetEventContext();

// How a scene is played: the message engine's scripts, replaced by tests.
struct HistoricalSceneRunner {
    uint32_t (*run)(int script) = nullptr;
    uint32_t (*runWithOfficer)(int script, int officer) = nullptr;
};
HistoricalSceneRunner& GetHistoricalSceneRunner();
uint32_t PlayHistoricalScene(int script);
uint32_t PlayHistoricalSceneWithOfficer(int script, int officer);

// Every month the trigger is only the scenario mask.
constexpr int kEveryYear = -1;

// One event of the tables: its trigger, an extra test, the scene and the
// effect chosen by the scene's result.
struct HistoricalEvent {
    char group;
    int mask;
    int firstYear, lastYear;  // kEveryYear for any year
    int firstMonth, lastMonth;
    int script;
    // Whether the event may play at all; null for none.
    bool (*test)();
    // The effect of the result; null for a scene without one.
    void (*effect)(uint32_t result);
    // The scene is run with an officer: the officer it names, 0xFFFF when
    // none (the event then does not play).
    int (*officer)() = nullptr;
};
extern const HistoricalEvent HistoricalEventTable[];
extern const int kHistoricalEventCount;

// The month's entry: the groups in their order unless the game is
// fictional, then the dominance event.
void RunHistoricalEvents();
// One event of the table: true when its scene played.
bool RunHistoricalEvent(const HistoricalEvent& event);
void RunDominanceEvent();

bool EventTriggerMatches(int mask, int firstYear, int lastYear, int firstMonth, int lastMonth);
bool IsScenarioInMask(int mask);
void ReportEventError(int n);

// The person's officer in play (neither dead nor waiting), 0xFFFF when none.
int FindPerson(int person);
// The person serves a living ruler (as its ruler officer or an officer).
bool PersonServes(int person);
// The ruler the person serves, 255 when he serves none.
int PersonRuler(int person);

// The shared effects.
void ChangePersonLoyalty(int person, int n, bool raise);
void ChangeRealmLoyalty(int person, int n, bool raise);
void RaiseRealmSupport(int person, int n);
void GrantEmperorTitle(int person);
void RewardRealm(int index);
void HonourFive(int r);
void KillEventPerson(int person);
int FindDominantRulerOfficer();
void IsolateRuler(int officer);

// Groups A to E.
void FoundRealmInCity1(uint32_t result);
bool RealmInCity1Ready();
void RunRivalry(uint32_t result);
void RunVisit(uint32_t result);
void RunUnrest(uint32_t result);
void RunFallOfPerson67(uint32_t result);
void FormCoalition();
void BurnCapital(uint32_t result);

// Groups F and G.
void RunWorks(int f);
void PraisePerson59();
void InstallGovernorOfCity15();
void GarrisonCity39(uint32_t result);
void FloodWorksOfCity19(uint32_t result);
void GiveGrain(uint32_t result);
void GiveHorse(uint32_t result);
void ReconcilePersons35And73();
void RecruitPerson108(uint32_t result);
void StudyOfPerson29();
void PayTributeForCity11();
void HonourHeroes();
void SwearOath();
void JudgePerson43(uint32_t result);
void LevyInCity33(uint32_t result);
void JoinPerson16ToPerson63();
void JoinPerson113ToPerson35();
void FindPerson12();
void FindPerson11();
void KillPerson250();
void QuarrelOfPersons35And73();
void VisitOfTheSage(uint32_t result);
void SwearBrotherhood();
void GiveAllianceGift(uint32_t result);
void TurnPerson35AgainstPerson59();
void AppeasePerson35();
void SendAwayPerson1(uint32_t result);
void DepartFromPerson4(uint32_t result);
void ReturnPerson1();
void HandOverRule(uint32_t result, bool hireHeir);
void JoinPerson8ToPerson35();
// The owner of item 27 when he serves a ruler and is in a city, else 0xFFFF.
int HorseOwner();

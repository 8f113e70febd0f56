// The historical events on the built campaigns: for every campaign the
// dated events it is meant to show and whether their persons stand where
// the events need them at its start; the first three dated events of the
// first two campaigns played with their real scenes (the rulers all the
// computer's, their turns left out), the tables checked after each; and
// the scenes tried every month, which happen once at most.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/city_table.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/scenario_file.h"
#include "data/world_check.h"
#include "events/historical_events.h"
#include "events/historical_support.h"
#include "events/ruler_succession.h"
#include "events_fixture.h"
#include "host/host.h"
#include "no_officers_in_play.h"
#include "tests/support/data_copy.h"
#include "ui/message_engine.h"

namespace {

// Runs the built campaigns through the real tables and scripts. Load fills the world and takes
// every ruler from the players, the table of dated events is checked against that starting
// position, and PlayMonth then steps the calendar and runs the month's history with no ruler's
// turn between. The scene runner is shared state that outlives a test, so it is emptied at
// teardown. A test that plays scenes must call LoadMessages first; the one that only inspects the
// starts does not.
class HistoricalCampaigns : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        namespace fs = std::filesystem;
        for (const char* name : {"SNDATA.Q7", "NIDATA.Q7"}) CopyDataFile(fs::path(OSK_DATA_DIR) / name, name);
    }
    void TearDown() override {
        // The counting test leaves its own functions in the runner, and these start message
        // scripts. They are dropped before the base fixture destroys the message archive and frees
        // its memory.
        GetHistoricalSceneRunner() = {};
        EventsTest::TearDown();
    }
    static void Load(int scenario) {
        // One test may load many campaigns in a row, so the officers are taken out of play before
        // each load.
        PutNoOfficersInPlay();
        ASSERT_EQ(LoadScenario(scenario), 1);
        ClearAllPlayerControl();
    }
    // The month start's calendar step, then the month's historical events.
    static void PlayMonth() {
        // The year must move before the events run, since they are keyed by year and month. From
        // 189-12 one call gives 190-1, and the January events already see 190.
        if (NextMonth() == 1) NextYear();
        RunHistoricalEvents();
    }
};

int Of(int p) { return FindPerson(p); }
// FindPerson answers 0xFFFF for a person not in play, which is no officer slot. The helpers below
// that read an officer's status therefore test this first.
bool InPlay(int p) { return Of(p) != 0xFFFF; }
bool Serves(int p) { return PersonServes(p); }
// Service is tested first, so the ruler number of a person without a realm is never used to look
// up a ruler slot.
bool Leads(int p) { return PersonServes(p) && GetRulerOfficer(PersonRuler(p)) == Of(p); }
bool Hidden(int p) { return InPlay(p) && GetOfficerStatus(Of(p)) == OfficerUndiscovered; }
// The comparison leans on the order of the status values: undiscovered and free must both lie at
// or above OfficerFree.
bool HiddenOrFree(int p) { return InPlay(p) && GetOfficerStatus(Of(p)) >= OfficerFree; }
// Only a is tested for service; b passes by having the same ruler number. OtherRealms has to test
// both, because a person without a realm would also differ from a.
bool SameRealm(int a, int b) { return Serves(a) && PersonRuler(a) == PersonRuler(b); }
bool OtherRealms(int a, int b) { return Serves(a) && Serves(b) && PersonRuler(a) != PersonRuler(b); }

// A dated event a campaign is meant to show, and what it needs of the cast
// at the campaign's start.
struct DatedEvent {
    // Bit s - 1 stands for campaign s, so one event can belong to several: 0x20F has bits 0 to 3
    // and 9, campaigns 1, 2, 3, 4 and 10.
    int mask;
    int script;
    int year, month;  // the first month it can happen
    // Text for the log and the failure message only. The function after it does the checking, so a
    // change to one must be made to the other by hand.
    const char* needs;
    std::function<bool()> holds;
};

// Built once, at the first call. The conditions capture nothing and read the world when called, so
// the same table serves each campaign loaded later.
const std::vector<DatedEvent>& DatedEvents() {
    static const std::vector<DatedEvent> events = {
        {0x001, 53080, 184, 3, "35, 1 and 0 in play", [] { return InPlay(35) && InPlay(1) && InPlay(0); }},
        {0x001, 51040, 184, 8, "250 serving a ruler", [] { return Serves(250); }},
        {0x002, 42085, 190, 1, "67 leads the realm of cities 11 and 13; 59 and 4 lead realms; six of the ten lead",
         [] {
             int count = 0;
             // Each leader adds one, and any six of the ten are enough.
             for (int p : {31, 52, 56, 53, 57, 66, 26, 37, 61, 35}) count += Leads(p);
             return Leads(67) && GetCityRuler(11) == PersonRuler(67) && GetCityRuler(13) == PersonRuler(67) && Leads(59) &&
                    Leads(4) && count >= 6;
         }},
        {0x002, 42088, 190, 2, "67 leads the realm of cities 11 and 13",
         [] { return Leads(67) && GetCityRuler(11) == PersonRuler(67) && GetCityRuler(13) == PersonRuler(67); }},
        {0x002, 46099, 192, 1, "2, 170, 266, 118, 439, 68, 235, 415 and 447 in 67's realm",
         [] {
             for (int p : {2, 170, 266, 118, 439, 68, 235, 415, 447})
                 if (!SameRealm(p, 67)) return false;
             return true;
         }},
        {0x20F, 43110, 207, 1, "44 undiscovered, for the three visits", [] { return Hidden(44); }},
        {0x004, 53082, 196, 4, "35 and 59 serve different rulers", [] { return OtherRealms(35, 59); }},
        {0x004, 48079, 196, 10, "59's realm owns city 19", [] { return Serves(59) && GetCityRuler(19) == PersonRuler(59); }},
        {0x004, 42089, 197, 3, "31 leads a realm holding the seal, 62 leads a realm",
         [] { return Leads(31) && GetItemOwner(31) == Of(31) && Leads(62); }},
        {0x008, 48082, 203, 1, "35 and 73 serve different rulers", [] { return OtherRealms(35, 73); }},
        {0x008, 51041, 203, 9, "35, 73 and 30 in play, 35 and 73 in different realms",
         [] { return OtherRealms(35, 73) && InPlay(30); }},
        {0x010, 47094, 210, 4, "59's realm owns city 7", [] { return Serves(59) && GetCityRuler(7) == PersonRuler(59); }},
        {0x010, 53081, 211, 7, "49 holds item 6, 35 and 70 serve", [] { return GetItemOwner(6) == Of(49) && Serves(35) && Serves(70); }},
        {0x010, 49104, 212, 10, "43 in 59's realm", [] { return SameRealm(43, 59); }},
        {0x400, 30063, 219, 7, "35 leads a realm", [] { return Leads(35); }},
        {0x420, 41092, 220, 10, "59 and 60 in one realm", [] { return SameRealm(60, 59); }},
        {0x420, 41093, 221, 4, "35 leads a realm", [] { return Leads(35); }},
        {0x420, 30064, 221, 8, "63 leads a realm", [] { return Leads(63); }},
        {0x040, 30065, 237, 1, "85 serves in city 1 under another governor, a ruler slot free",
         [] {
             const int o = Of(85);
             // Serves comes first because o is 0xFFFF when the person is not in play; the city
             // lookup is then skipped. The free slot is needed because the event founds a further
             // realm.
             return Serves(85) && GetOfficerCity(o) == 1 && GetCityServingHead(1) != o && GetRulerCount() < kRulerCount;
         }},
        {0x200, 55094, 200, 4, "1 serves 59's realm", [] { return SameRealm(1, 59) && !Leads(1); }},
        {0x200, 55095, 200, 4, "35 and 173 serve 4's realm", [] { return Leads(4) && SameRealm(35, 4) && SameRealm(173, 4); }},
        {0x200, 55097, 200, 5, "0 leads a realm", [] { return Leads(0); }},
        {0x200, 55099, 200, 6, "8, 19 and 257 undiscovered or free", [] { return HiddenOrFree(8) && HiddenOrFree(19) && HiddenOrFree(257); }},
    };
    return events;
}

TEST_F(HistoricalCampaigns, EveryCampaignPlacesThePersonsOfItsDatedEvents) {
    for (int s = 1; s <= 11; ++s) {
        Load(s);
        // Compared below as year * 12 + month: 189-12 gives 2280 and 190-1 gives 2281, so an event
        // in the very first month played still passes.
        const int year = GetYear();
        const int month = GetMonth();
        std::cout << "scenario " << s << " (stored " << year << "-" << month << "):";
        bool any = false;
        for (const DatedEvent& e : DatedEvents()) {
            // The shift binds tighter than the and. No mask has bit 7 or 8, so campaigns 8 and 9
            // report no dated event of their own.
            if ((e.mask >> (s - 1) & 1) == 0) continue;
            any = true;
            const bool placed = e.holds();
            std::cout << "\n  " << e.script << " " << e.year << "-" << e.month << " " << e.needs << ": "
                      << (placed ? "in place" : "NOT in place");
            // An expectation, not an assertion, so one run lists all misplaced persons of all
            // campaigns.
            EXPECT_TRUE(placed) << "scenario " << s << ", " << e.script << ": " << e.needs;
            // The stored date is the month before the first month played.
            EXPECT_LT(year * 12 + month, e.year * 12 + e.month) << "scenario " << s << " starts after " << e.script;
        }
        std::cout << (any ? "\n" : " no dated event of its own\n");
    }
}

TEST_F(HistoricalCampaigns, TheFirstCampaignsFirstEventsPlayTheirScenesAndChangeTheWorld) {
    LoadMessages();
    Load(1);
    InstallRulerSuccession();
    // The calls below count months from this date, so another stored date would put each check in
    // the wrong month.
    ASSERT_EQ(GetYear() * 100 + GetMonth(), 18401);
    PlayMonth();  // February
    PlayMonth();  // March: the brotherhood
    for (int p : {35, 1, 0}) {
        EXPECT_EQ(GetOfficerLoyalty(Of(p)), 100) << p;
        EXPECT_EQ(GetOfficerMorale(Of(p)), 100) << p;
        EXPECT_EQ(GetOfficerTraining(Of(p)), 100) << p;
    }
    // Officer and realm are noted while person 250 still serves; after the death they could not be
    // relied on to be found through the person.
    const int leader = Of(250);
    const int realm = PersonRuler(250);
    while (GetMonth() != 8) PlayMonth();
    EXPECT_TRUE(IsOfficerDead(leader));
    EXPECT_NE(GetRulerOfficer(realm), leader);
    EXPECT_TRUE(WorldIsConsistent());
    // April 196: person 35 turns against person 59.
    while (GetYear() * 100 + GetMonth() < 19603) PlayMonth();
    // Without the rulers' turns the wandering hero has found no lord: he
    // joins the realm of city 4.
    if (!Serves(35)) {
        ASSERT_TRUE(CanJoinInCity(Of(35), 4));
        JoinInCity(Of(35), 4);
    }
    const int a = PersonRuler(35);
    const int b = PersonRuler(59);
    ASSERT_TRUE(a != 255 && b != 255 && a != b);
    // Set well below 100, so the value of 100 after April can only come from a rise. The loop
    // above ended with March played, and the next PlayMonth is April.
    SetHostility(a, b, 20);
    const int fame = GetRulerFamePoints(b);
    PlayMonth();
    EXPECT_EQ(GetHostility(a, b), 100);
    // The loss stops at zero: a fame of 30 ends at 0, not at -20.
    EXPECT_EQ(GetRulerFamePoints(b), std::max(0, fame - 50));
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(HistoricalCampaigns, TheSecondCampaignsFirstEventsPlayTheirScenesAndChangeTheWorld) {
    LoadMessages();
    Load(2);
    InstallRulerSuccession();
    ASSERT_EQ(GetYear() * 100 + GetMonth(), 18912);
    // The three realms are noted now, because person 67 is out of play by the end of the test.
    const int tyrant = PersonRuler(67);
    const int a = PersonRuler(59);
    const int b = PersonRuler(4);
    PlayMonth();  // January 190: the coalition
    EXPECT_GE(GetAllianceMonths(a, b), 12);
    EXPECT_EQ(GetMainEnemy(a), tyrant);
    PlayMonth();  // February: the capital burnt
    EXPECT_EQ(GetCityRuler(11), 255);
    EXPECT_EQ(GetOfficerCity(Of(67)), 13);
    while (GetYear() * 100 + GetMonth() < 19201) PlayMonth();
    // January 192: the tyrant's cruelty, remembered.
    EXPECT_TRUE(TestEventFlag(13));
    // The loop ended with January 192 already played, so these two calls are February and March.
    PlayMonth();
    PlayMonth();
    // March: his officers grow rebellious.
    for (int p : {2, 170, 266}) EXPECT_TRUE(IsOfficerRebellious(Of(p))) << p;
    PlayMonth();
    // April 192: the fall of the tyrant.
    EXPECT_EQ(FindPerson(67), 0xFFFF);
    EXPECT_TRUE(WorldIsConsistent());
}

// The scenes tried every month; each decides by itself and sets its flag.
const std::set<int> kEveryMonth = {47092, 43112, 43111, 43110, 47095, 47097, 48080, 48081,
                                   48083, 48084, 49101, 49102, 50065, 50066, 50067, 51042};

// Counts for the campaign being played, by script. A script gets an entry only once it has
// happened.
std::map<int, int> happened;

// A result of 0 means the scene was tried but did not happen, and is not counted. The result is
// handed on unchanged, so the events act as they would without the counting.
uint32_t Note(int script, uint32_t result) {
    if (kEveryMonth.count(script) != 0 && result != 0) ++happened[script];
    return result;
}

TEST_F(HistoricalCampaigns, TheScenesTriedEveryMonthHappenOnceAtMost) {
    LoadMessages();
    GetHistoricalSceneRunner().run = [](int script) { return Note(script, RunMessageScript(script)); };
    // Scenes started with an officer take this second way in; both feed the same counts.
    GetHistoricalSceneRunner().runWithOfficer = [](int script, int officer) {
        return Note(script, RunMessageScriptWithOfficer(script, officer));
    };
    std::set<int> seen;
    for (int s : {1, 2, 3, 4, 5, 6, 7, 10, 11}) {
        SCOPED_TRACE("scenario " + std::to_string(s));
        Load(s);
        InstallRulerSuccession();
        // Cleared for each campaign, so the limit of one holds within a campaign, while the set of
        // scripts seen grows over all of them.
        happened.clear();
        // Fifteen years of the campaign, its history only.
        for (int m = 0; m < 180; ++m) PlayMonth();
        for (const auto& [script, times] : happened) {
            EXPECT_LE(times, 1) << script;
            seen.insert(script);
        }
        EXPECT_TRUE(WorldIsConsistent());
    }
    // At least half of the sixteen scripts must turn up somewhere; otherwise the limit above would
    // also pass if no scene ever happened.
    EXPECT_GE(seen.size(), 8u) << "most of them happened somewhere";
}

}  // namespace

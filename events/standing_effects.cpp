/*
 * Plays the month's chance events for rulers and cities and turns a ruler's fame into command
 * counts and loyalty changes. Candidates are found through score functions: a Select call rates
 * cities or officers, 0 standing for unsuitable, and the best is read from QueryPicks straight
 * afterwards. Score functions receive just one number, so the court incident passes its ruler and
 * adviser to them in CourtRuler and CourtAdviser, which must be set before the selection runs.
 * Rulers of players see windows and make choices, while rulers of the computer get results without
 * them.
 */
#include "events/standing_effects.h"

#include <algorithm>

#include "baselib/formatter.h"
#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "events/event_picks.h"
#include "events/event_scenes.h"
#include "screens/officer_table.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/speech_window.h"

namespace {

constexpr int kVisitorArrives = 26069;
constexpr int kVisitorGreets = 26070;
constexpr int kVisitorQuestion = 26071;
constexpr int kVisitorOpens = 26072;
// The two messages of a row are spoken one after the other, so their order is the order of the
// speech.
constexpr int kVisitorGood[2] = {26073, 26074};
constexpr int kVisitorBad[2] = {26075, 26076};
constexpr int kVisitorOutcome = 26077;
constexpr int kItemFound = 26038;
constexpr int kItemFinder = 26039;
constexpr int kItemReceived = 26040;
constexpr int kMerchantArrives = 26041;
constexpr int kMerchantQuestion = 26042;
constexpr int kCityAsks = 26043;
constexpr int kCityAsksPeople = 26048;
constexpr int kCityAsksQuestion = 26044;
constexpr int kCityAsksCaption = 26045;
constexpr int kCityAsksThanks = 26049;
constexpr int kCityAsksGranted = 26046;
constexpr int kCityAsksRefused = 26047;
constexpr int kSuccessSound = 6;
constexpr int kFailureSound = 7;
// These are compared with GetOfficerPerson, not with the officer's index.
constexpr int kVisitorPersons[3] = {494, 497, 498};
constexpr int kFinder = 405;
constexpr int kAsker = 403;
constexpr uint32_t kPickColumns = 1984;
constexpr uint32_t kPickSortColumn = 10;
// Serving officers but the ruler officers of the cities on own routes.
constexpr uint32_t kOwnRoutes = 0x100;

constexpr int kCourtOpens = 29000;
constexpr int kCourtAdviser = 29017;
constexpr int kCourtAboutOfficer = 29001;
constexpr int kCourtAboutTown = 29002;
constexpr int kCourtAmbush = 29037;
constexpr int kCourtWounded = 29032;
constexpr int kCourtKilled = 29038;
constexpr int kTownSearched[2] = {29033, 29034};
constexpr int kTownRobbed = 29035;
constexpr int kTownRobbedLord = 29016;

// The words of the court incident, by its kind: about a serving officer,
// a free officer, the castle town.
struct CourtIncident {
    // Number of menu entries in use; the entry chosen is also the index into rulerWords and
    // adviserWords.
    int choices;
    const char* texts[3];
    int rulerWords[3];
    int adviserWords[3];
    // A free officer has two exchanges with the ruler and a serving officer one, so the second
    // entry is 0 for the latter and is not read.
    int summonedRuler[2];
    int summonedOfficer[2];
    int summonedClosing;
    // Spoken when the officer was left alone and the ambush follows.
    int leftOfficer, leftRuler;
    int killedRuler, killedOfficer;
};
// 武将を呼び寄せる, 放っておく, 斬る / 城下で一斉捜索, 放っておく
constexpr const char* kSummonText = "\x95\x90\x8F\xAB\x82\xF0\x8C\xC4\x82\xD1\x8A\xF1\x82\xB9\x82\xE9";
constexpr const char* kLeaveText = "\x95\xFA\x82\xC1\x82\xC4\x82\xA8\x82\xAD";
constexpr const char* kKillText = "\x8E\x61\x82\xE9";
constexpr const char* kSearchText = "\x8F\xE9\x89\xBA\x82\xC5\x88\xEA\x90\xC4\x91{\x8D\xF5";
// Indexed by the kind drawn in TryCourtIncident: 0 serving officer, 1 free officer, 2 castle town.
// The town row has two choices, and its branch returns before the officer fields are read, so its
// null text and zeros go unread.
constexpr CourtIncident kCourtIncidents[3] = {
    {3, {kSummonText, kLeaveText, kKillText}, {29003, 29004, 29005}, {29018, 29019, 29020}, {29009, 0}, {29024, 0}, 29036,
     29025, 29010, 29011, 29026},
    {3, {kSummonText, kLeaveText, kKillText}, {29006, 29004, 29007}, {29021, 29019, 29022}, {29012, 29013},
     {29027, 29028}, 29039, 29029, 29014, 29015, 29030},
    {2, {kSearchText, kLeaveText, nullptr}, {29008, 29004, 0}, {29023, 29019, 0}, {0, 0}, {0, 0}, 0, 0, 0, 0, 0},
};

// Set by FleeFromCourt before it selects a city, for ScoreFleeingCity to read.
int CourtRuler = 255;
// Set by TryCourtIncident before it selects an officer, so that the adviser who speaks in the
// scene cannot also be its subject.
int CourtAdviser = kNoOfficer;
// Loyalty of 80 or more rules a serving officer out; those below it have an equal footing, as the
// score is random and not weighted by loyalty.
uint32_t ScoreCourtServing(int officer) {
    return IsPlainOfficer(officer) && officer != CourtAdviser && GetOfficerLoyalty(officer) < 80 ? RandomPickScore() : 0;
}
uint32_t ScoreCourtFree(int officer) { return IsPlainOfficer(officer) ? RandomPickScore() : 0; }
// The two ranges do not meet: the ruler's own cities score 1 to 100, others 101 to 200. Even the
// lowest roll elsewhere (0 + 101) beats the highest at home (99 + 1), so an own city is taken just
// when the selection holds no other.
uint32_t ScoreFleeingCity(int city) {
    return static_cast<uint32_t>(RandomBelow(100) + (GetCityRuler(city) == CourtRuler ? 1 : 101));
}

// A free officer of the incident runs to another city, one not the
// ruler's if he can.
void FleeFromCourt(int officer, int ruler) {
    // ScoreFleeingCity reads this during the selection below, so it has to be set first.
    CourtRuler = ruler;
    SelectCities(0x80, ScoreFleeingCity, nullptr);
    const int city = static_cast<int>(QueryPicks.highestCity);
    // With no city to go to he stays where he is, but the ruler is shunned all the same.
    if (city != 255) MoveOfficer(officer, city);
    SetOfficerShunnedRuler(officer, ruler);
}

// 上がり, 下がり
constexpr const char* kRoseWord = "\x8F\xE3\x82\xAA\x82\xE8";
constexpr const char* kFellWord = "\x89\xBA\x82\xAA\x82\xE8";

void ShowForTwoUnits(const char* text, int sound) { ShowTimedMessage(text, sound, 2, 0xFFFF); }

bool IsVisitor(int officer) {
    const int person = GetOfficerPerson(officer);
    return std::find(std::begin(kVisitorPersons), std::end(kVisitorPersons), person) != std::end(kVisitorPersons);
}

uint32_t ScoreVisitor(int officer) { return IsVisitor(officer) ? RandomPickScore() : 0; }

// A city with at least one visitor among its free officers scores 1 to 47; a second visitor there
// does not raise its chance. Other cities score 0 and drop out.
uint32_t ScoreVisitorCity(int city) {
    uint32_t free[kOfficerCount + 1];
    ListCityOfficers(kFreeOfficers, city, free);
    for (const uint32_t* o = free; *o != 0xFFFF; ++o) {
        if (IsVisitor(static_cast<int>(*o))) return static_cast<uint32_t>(RandomBelow(47) + 1);
    }
    return 0;
}

// Gives 30 to 50 points.
int FameSwing() { return RandomBelow(21) + 30; }

// The cities the owner reaches by his own routes from the city, with it.
int OwnRouteCities(int city, uint32_t* cities) {
    int count = ListCitiesFromCity(kOwnRoutes, city, cities);
    bool listed = false;
    for (int i = 0; i < count; ++i) listed = listed || static_cast<int>(cities[i]) == city;
    // The city itself is added when the route list lacks it, and the 255 end mark is written again
    // behind it. Testing first avoids a duplicate, which would count its officers twice. The
    // caller's array needs room for kCityCount entries and the end mark.
    if (!listed) {
        cities[count++] = static_cast<uint32_t>(city);
        cities[count] = 255;
    }
    return count;
}

// Suitable is a player's city without a governor and with loyalty below 60, whose owner has at
// least 200 fame and at least four cities.
uint32_t ScoreAskingCity(int city) {
    if (IsCityVacant(city)) return 0;
    const int owner = GetCityRuler(city);
    if (!IsPlayerRuler(owner) || GetCityGovernor(city) != kNoOfficer || GetCityLoyalty(city) >= 60) return 0;
    if (GetRulerFame(owner) < 200 || CountRulerCities(owner) <= 3) return 0;
    uint32_t cities[kCityCount + 1];
    const int count = OwnRouteCities(city, cities);
    int officers = 0;
    for (int i = 0; i < count; ++i) officers += ListCityOfficers(kServingOfficers, static_cast<int>(cities[i]), nullptr);
    // There must be more serving officers than cities in the connected group: four cities with
    // five officers qualify, four with four do not.
    return count < officers ? static_cast<uint32_t>(RandomBelow(47) + 1) : 0;
}

}  // namespace

void RunRulerMonthlyEvents() {
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        if (!IsRulerGone(ruler)) RunMonthlyEventsForRuler(ruler);
    }
}

// The visitor has his own roll first, whatever follows. Then one month in ten on average brings a
// court incident for a player's ruler or a windfall for a computer's.
void RunMonthlyEventsForRuler(int ruler) {
    TryWanderingVisitor(ruler);
    if (!PercentChance(10)) return;
    if (IsPlayerRuler(ruler)) TryCourtIncident(ruler);
    else TryComputerWindfall(ruler);
}

void TryWanderingVisitor(int ruler) {
    // Leaves an 8 percent chance to go on.
    if (PercentChance(92)) return;
    // Two steps: first a city of the ruler that holds a visitor, then one visitor among that
    // city's free officers. QueryPicks is copied out after each step.
    SelectCitiesForRuler(0x01 | 0x80, ruler, ScoreVisitorCity, nullptr);
    const int city = static_cast<int>(QueryPicks.highestCity);
    if (city == 255) return;
    SelectCityOfficers(kFreeHighest, city, ScoreVisitor, nullptr);
    const int visitor = static_cast<int>(QueryPicks.highestOfficer);
    if (visitor == 0xFFFF) return;
    // A computer ruler is not asked: his fame goes up or down by 30 to 50 on an even chance.
    if (!IsPlayerRuler(ruler)) {
        if (PercentChance(50)) AddRulerFamePoints(ruler, FameSwing());
        else SubRulerFamePoints(ruler, FameSwing());
        return;
    }
    const int p = GetRulerOfficer(ruler);
    ShowForTwoUnits(EventMessage(kVisitorArrives, {p, visitor}), 0xFFFF);
    CentredSpeech speech(visitor, EventMessage(kVisitorGreets, {p}));
    // Turning the visitor away ends the event with fame unchanged.
    if (AskBesideSpeaker(speech, EventMessage(kVisitorQuestion, {p, visitor})) == 0) return;
    // Drawn once before the speech, so that the words, the change of fame, the closing text and
    // its sound all agree.
    const bool good = PercentChance(50);
    speech.Say(EventMessage(kVisitorOpens, {visitor, p}));
    for (int n : good ? kVisitorGood : kVisitorBad) speech.Say(EventMessage(n, {visitor, p}));
    speech.Close();
    if (good) AddRulerFamePoints(ruler, FameSwing());
    else SubRulerFamePoints(ruler, FameSwing());
    char text[256];
    FormatText(text, sizeof text, EventMessage(kVisitorOutcome, {p, visitor}), good ? kRoseWord : kFellWord);
    ShowForTwoUnits(text, good ? kSuccessSound : kFailureSound);
}

void TryCourtIncident(int ruler) {
    const int p = GetRulerOfficer(ruler);
    const int seat = GetRulerSeat(ruler);
    const int adviser = GetRulerAdviser(ruler);
    // The adviser has to be in the seat city, since he speaks at the ruler's side throughout the
    // scene.
    if (GetRulerFame(ruler) < 500 || seat == kNoCity || IsNoOfficer(adviser) || GetOfficerCity(adviser) != seat) return;
    const int e = RandomBelow(10);
    // Of the ten equal rolls, 0 to 3 give a serving officer, 4 to 7 a free one, and 8 or 9 the
    // town: 40, 40 and 20 percent.
    const int kind = e <= 3 ? 0 : (e <= 7 ? 1 : 2);
    int o = kNoOfficer;
    CourtAdviser = adviser;
    if (kind == 0) {
        SelectCityOfficers(0x101F | 0x200, seat, ScoreCourtServing, nullptr);
        o = static_cast<int>(QueryPicks.highestOfficer);
    } else if (kind == 1) {
        SelectCityOfficers(kFreeHighest, seat, ScoreCourtFree, nullptr);
        o = static_cast<int>(QueryPicks.highestOfficer);
    }
    // Nobody suitable ends the incident here, before a window opens; the town incident needs no
    // officer.
    if (kind != 2 && o == 0xFFFF) return;
    const CourtIncident& incident = kCourtIncidents[kind];
    EventScene scene;
    scene.Say(SpeechPlace::Upper, p, EventMessage(kCourtOpens, {p}));
    scene.Say(SpeechPlace::Lower, adviser, EventMessage(kCourtAdviser, {adviser, p}));
    scene.Say(SpeechPlace::Upper, p, kind == 2 ? EventMessage(kCourtAboutTown, {p}) : EventMessage(kCourtAboutOfficer, {p, o}));
    int choice = 0xFFFF;
    // A cancelled menu asks again: the incident wants an answer.
    while (choice == 0xFFFF) choice = ChooseFromStrings(incident.choices, incident.texts, false, incident.choices, 0);
    scene.Say(SpeechPlace::Upper, p, EventMessage(incident.rulerWords[choice], {p, adviser}));
    scene.Say(SpeechPlace::Lower, adviser, EventMessage(incident.adviserWords[choice], {adviser, p}));
    scene.Close();
    if (kind == 2) {
        if (choice == 0) {
            for (int n : kTownSearched) ShowForTwoUnits(EventMessage(n, {p}, seat), 0xFFFF);
            // The lower the ruler's charm, the dearer the search: charm 90 costs the seat (150 -
            // 90) / 10 = 6 loyalty, charm 40 costs 11. The maximum keeps a charm above 150 from
            // turning the loss into a gain.
            SubCityLoyalty(seat, std::max(0, 150 - GetOfficerCharm(p)) / 10);
            SubRulerFamePoints(ruler, 15);
            return;
        }
        AddRulerFamePoints(ruler, 15);
        // Robbery needs a stock of which 30 percent is at least one unit: 3 * 30 / 100 rounds down
        // to 0, while 4 gives 1. Either gold or food reaching 4 is enough.
        if (!PercentChance(30) || (GetRulerGold(ruler) <= 3 && GetRulerFood(ruler) < 4)) return;
        SpendRulerGold(ruler, GetRulerGold(ruler) * 30 / 100);
        SpendRulerFood(ruler, GetRulerFood(ruler) * 30 / 100);
        ShowForTwoUnits(EventMessage(kTownRobbed, {p}), 0xFFFF);
        ShowOfficerRemark(p, EventMessage(kTownRobbedLord, {p}));
        return;
    }
    // From here on kind is 0 or 1 and o is a real officer, as the town has returned above.
    const bool free = kind == 1;
    if (choice == 0) {
        SubRulerFamePoints(ruler, 15);
        EventScene talk;
        for (int i = 0; i < (free ? 2 : 1); ++i) {
            talk.Say(SpeechPlace::Upper, p, EventMessage(incident.summonedRuler[i], {p, o}));
            talk.Say(SpeechPlace::Lower, o, EventMessage(incident.summonedOfficer[i], {o, p}));
        }
        talk.Close();
        AnnounceFailure(EventMessage(incident.summonedClosing, {o, p}));
        // The free officer leaves the seat and shuns the ruler; the serving one stays and loses
        // loyalty by the same charm formula as the town search.
        if (free) FleeFromCourt(o, ruler);
        else SubOfficerLoyalty(o, std::max(0, 150 - GetOfficerCharm(p)) / 10);
    } else if (choice == 1) {
        AddRulerFamePoints(ruler, 15);
        // Nine times in ten leaving him alone has no price, and the 15 fame are kept even when the
        // ambush comes.
        if (!PercentChance(10)) return;
        ShowForTwoUnits(EventMessage(kCourtAmbush, {p, o}), 0xFFFF);
        EventScene talk;
        talk.Say(SpeechPlace::Lower, o, EventMessage(incident.leftOfficer, {o, p}));
        talk.Say(SpeechPlace::Upper, p, EventMessage(incident.leftRuler, {p, o}));
        talk.Close();
        ShowForTwoUnits(EventMessage(kCourtWounded, {p}), 0xFFFF);
        SetOfficerVigour(p, 0);
        // Injury grows by 1 to 7 and stops at 7: from 3, a roll of 5 would give 3 + 5 + 1 = 9 and
        // is cut to 7.
        SetOfficerInjury(p, std::min(7, GetOfficerInjury(p) + RandomBelow(7) + 1));
        if (free) {
            FleeFromCourt(o, ruler);
        } else {
            ClearOfficerPledged(o);
            // His soldiers go back to the seat before the dismissal, while he still serves there.
            // The seat is his city, because he was selected from it.
            ReturnOfficerSoldiers(o, seat, GetOfficerSoldiers(o));
            DismissOfficer(o, seat);
            SetOfficerShunnedRuler(o, ruler);
        }
    } else {
        // Choice 2 exists in the menus about officers and not in the town's. It costs 30 fame,
        // twice the price of summoning him.
        EventScene talk;
        talk.Say(SpeechPlace::Upper, p, EventMessage(incident.killedRuler, {p, o}));
        talk.Say(SpeechPlace::Lower, o, EventMessage(incident.killedOfficer, {o, p}));
        talk.Close();
        AnnounceFailure(EventMessage(kCourtKilled, {o}));
        SubRulerFamePoints(ruler, 30);
        // His city and soldier count are read before KillOfficer changes him. A free officer has
        // no soldiers to hand back to the ruler.
        if (!free) ReturnOfficerSoldiers(o, GetOfficerCity(o), GetOfficerSoldiers(o));
        KillOfficer(o);
    }
}

void TryComputerWindfall(int ruler) {
    const int morality = GetOfficerMorality(GetRulerOfficer(ruler));
    // Morality decides both results: at 10 the windfall roll has 11 percent, and fame rises by 40
    // to 43 whether or not the roll succeeds.
    if (PercentChance(static_cast<uint32_t>(morality + 1))) GrantWindfall(ruler);
    AddRulerFamePoints(ruler, RandomBelow(4) + 4 * morality);
}

void GrantWindfall(int ruler) {
    // Gold and food have separate rolls, so both, one or neither may come: 3000 to 7499 gold,
    // 10000 to 14999 food.
    if (PercentChance(10)) AddRulerGold(ruler, RandomBelow(4500) + 3000);
    if (PercentChance(10)) AddRulerFood(ruler, RandomBelow(5000) + 10000);
}

int PickUnownedItemOf(bool withSeals) {
    int items[kItemCount];
    int count = 0;
    for (int item = 0; item < kItemCount; ++item) {
        if (ItemExists(item) && GetItemOwner(item) == 0xFFFF && (withSeals || !IsSealItem(item))) items[count++] = item;
    }
    // Returns before an empty list could be indexed; callers test for a negative result.
    if (count == 0) return -1;
    return items[MonthSeededValue(count, 0xFFFF, 0xFFFF)];
}

void TryItemFindOrMerchant() {
    uint32_t rulers[kRulerCount + 1];
    const int living = ListRulers(0, rulers);
    if (living == 0) return;
    const int found = PickUnownedItemOf(true);
    if (found >= 0) {
        const int ruler = static_cast<int>(rulers[RandomBelow(static_cast<uint32_t>(living))]);
        // Fame 1000 gives 1000 / 200 + 1 = 6 percent; the added 1 keeps a chance for a ruler below
        // 200.
        if (!PercentChance(static_cast<uint32_t>(GetRulerFame(ruler) / 200 + 1))) return;
        const int k = GetRulerOfficer(ruler);
        // Given before the player test, so a computer ruler receives it too, without the notices.
        GiveItem(found, k);
        if (!IsPlayerRuler(ruler)) return;
        AnnounceSuccess(EventMessage(kItemFound, {k}));
        ShowOfficerRemark(kFinder, EventMessage(kItemFinder, {k}));
        char text[256];
        FormatText(text, sizeof text, EventMessage(kItemReceived, {k}), GetItemName(found));
        AnnounceSuccess(text);
        return;
    }
    const int offered = PickUnownedItemOf(false);
    if (offered < 0) return;
    const int ruler = static_cast<int>(rulers[RandomBelow(static_cast<uint32_t>(living))]);
    const int gold = GetRulerGold(ruler);
    if (!PercentChance(5) || gold < 10000) return;
    const int price = RandomBelow(2000) + 3000;
    const int k = GetRulerOfficer(ruler);
    if (!IsPlayerRuler(ruler)) {
        GiveItem(offered, k);
        return;
    }
    ShowForTwoUnits(EventMessage(kMerchantArrives, {k}), 0xFFFF);
    char text[256];
    FormatText(text, sizeof text, EventMessage(kMerchantQuestion, {k}), GetItemName(offered), price, gold);
    if (AskYesNo(text) == 0) return;
    SpendRulerGold(ruler, price);
    GiveItem(offered, k);
    FormatText(text, sizeof text, EventMessage(kItemReceived, {k}), GetItemName(offered));
    AnnounceSuccess(text);
}

void TryCityAsksForOfficer() {
    SelectCities(0x80, ScoreAskingCity, nullptr);
    const int city = static_cast<int>(QueryPicks.highestCity);
    if (city == 255) return;
    const int owner = GetCityRuler(city);
    const int fame = GetRulerFame(owner);
    const int loyalty = GetCityLoyalty(city);
    const int discontent = std::max(0, 100 - loyalty);
    // Fame and discontent both raise the chance: fame 600 and loyalty 40 give (12 + 60) / 6 = 12
    // percent.
    if (!MonthSeededChance((fame / 50 + discontent) / 6, 0xFFFF, 0xFFFF)) return;
    const int p = GetRulerOfficer(owner);
    ShowForTwoUnits(EventMessage(kCityAsks, {p}, city), 0xFFFF);
    ShowOfficerRemark(kAsker, EventMessage(kCityAsksPeople, {p}, city));
    const bool yes = AskYesNo(EventMessage(kCityAsksQuestion, {p}, city)) == 1;
    if (yes) {
        uint32_t cities[kCityCount + 1];
        // The same group of cities that ScoreAskingCity counted, so the officer comes from a place
        // connected by the owner's own routes.
        const int count = OwnRouteCities(city, cities);
        uint32_t candidates[kOfficerCount + 1];
        int n = 0;
        for (int i = 0; i < count; ++i) {
            uint32_t serving[kOfficerCount + 1];
            ListCityOfficers(kServingButRuler, static_cast<int>(cities[i]), serving);
            // The limit keeps one slot of candidates free for the end mark written after the
            // loops.
            for (const uint32_t* o = serving; *o != 0xFFFF && n < kOfficerCount; ++o) candidates[n++] = *o;
        }
        candidates[n] = 0xFFFF;
        if (n > 0) {
            char caption[256];
            FormatText(caption, sizeof caption, "%s", EventMessage(kCityAsksCaption, {p}, city));
            int chosen = kNoOfficer;
            // Once the player has said yes, an officer must go: the list has
            // no cancel, and a list closed all the same comes back.
            while (chosen == kNoOfficer)
                chosen = ChooseOfficerSorted(candidates, kPickColumns, ListMandatory, kPickSortColumn, caption);
            MoveOfficer(chosen, city);
            ShowOfficerRemark(kAsker, EventMessage(kCityAsksThanks, {p}, city));
        }
        // Uses the discontent from before the answer: at loyalty 40 a yes adds 6 and a no takes 6.
        // The yes counts even when no officer could be listed.
        AddCityLoyalty(city, discontent / 10);
    } else {
        SubCityLoyalty(city, discontent / 10);
    }
    char text[256];
    // Loyalty is read again here, so the text shows the value after the change.
    FormatText(text, sizeof text, EventMessage(yes ? kCityAsksGranted : kCityAsksRefused, {p}, city), GetCityLoyalty(city));
    ShowForTwoUnits(text, yes ? kSuccessSound : kFailureSound);
}

// Fame counts in whole hundreds and its square makes the number climb faster at the top: 399 gives
// 9 / 13 + 3 = 3, 400 gives 4 and 1000 gives 100 / 13 + 3 = 10.
int MonthlyCommandCount(int fame) { return (fame / 100) * (fame / 100) / 13 + 3; }

void SetMonthlyCommandCounts() {
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        if (!IsRulerGone(ruler)) SetRulerActions(ruler, MonthlyCommandCount(GetRulerFame(ruler)));
    }
}

// Below 500 the chance falls as fame rises: 0 gives 20, 200 gives 4, and from 239 up it is 0. From
// 500 it climbs again: 500 gives 1 and 1000 gives 7.
int StandingDriftChance(int fame) { return fame < 500 ? std::max(0, 250 - fame) / 12 : std::max(0, fame - 400) / 80; }

void RunStandingDrift() {
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        if (IsRulerGone(ruler)) continue;
        const int fame = GetRulerFame(ruler);
        // Between 200 and 499 nothing drifts, so the code below deals with either poor or high
        // fame.
        if (fame >= 200 && fame < 500) continue;
        const bool person = IsPlayerRuler(ruler);
        if (fame < 200 && person) {
            uint32_t cities[kCityCount + 1];
            ListCitiesForRuler(0x01, ruler, cities);
            for (const uint32_t* c = cities; *c != 255; ++c) {
                // At fame 100 each city has a 150 / 12 = 12 percent chance. The loss is 0 to 2, so
                // a successful roll may still take nothing.
                if (PercentChance(static_cast<uint32_t>(std::max(0, 250 - fame) / 12)))
                    SubCityLoyalty(static_cast<int>(*c), RandomBelow(3));
            }
        }
        // Whole-number halving removes small chances: a computer ruler at fame 500 has 1 / 2 = 0,
        // and at 560 he has 2 / 2 = 1.
        const int chance = person ? StandingDriftChance(fame) : StandingDriftChance(fame) / 2;
        uint32_t officers[kOfficerCount + 1];
        ListRulerOfficers(kServingButRuler, ruler, officers);
        for (const uint32_t* o = officers; *o != 0xFFFF; ++o) {
            const int officer = static_cast<int>(*o);
            if (IsOfficerSage(officer) || !PercentChance(static_cast<uint32_t>(chance))) continue;
            const int morality = GetOfficerMorality(officer);
            // The change is 0 to morality - 1, so a morality of 1 could give nothing but 0.
            if (morality <= 1) continue;
            // The side is set by the ruler's fame and the size by the officer's morality, so a
            // more moral officer moves further both up and down.
            if (fame >= 500) AddOfficerLoyalty(officer, RandomBelow(static_cast<uint32_t>(morality)));
            else SubOfficerLoyalty(officer, RandomBelow(static_cast<uint32_t>(morality)));
        }
    }
}

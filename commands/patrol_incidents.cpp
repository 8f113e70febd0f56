/*
 * Plays out one patrol from the choice of incident to its cost. RunPatrol asks
 * ChoosePatrolIncident for an incident, calls its handler through PatrolIncidentTable, and then
 * charges the officer, spends the ruler's action and marks the city. A handler shows the speeches,
 * takes the person's answer, changes loyalty, fame and stores, and returns the extra experience
 * earned. Most results are drawn from values seeded by the month and the officer, so asking again
 * does not draw afresh. The closing report reads the city's loyalty when it is shown, so the
 * changes must come before it.
 */
#include <algorithm>
#include <cstdio>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "commands/patrol_command.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "events/event_scenes.h"
#include "events/event_texts.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/number_pad.h"
#include "ui/speech_window.h"

namespace {

// Fills a seed argument of the month's draws that is not used.
constexpr int kNone = 0xFFFF;
constexpr int kPatrolVigour = 30;
// Every patrol earns this much; what the incident's handler returns is added to it.
constexpr int kPatrolExperience = 250;
constexpr int kSuccessSound = 6;
constexpr int kFailureSound = 7;
constexpr int kCentred = 0xFFFF;
// The people of the city as they speak: one for the disasters, the
// festival, the bandits and the alms, two for the everyday word.
constexpr int kPeople = kPopulaceFace;
constexpr int kPasserby = 406;
constexpr int kElder = 405;

// Messages.
constexpr int kPatrolReport = 22077;
constexpr int kFestivalBegins = 15005;
constexpr int kFestivalStop = 15006;
constexpr int kFestivalStopped = 15007;
constexpr int kFestivalFood = 15008;
constexpr int kFestivalJoin = 15009;
constexpr int kFestivalJoined = 15010;
constexpr int kFestivalWatched = 15011;
constexpr int kFestivalPeople = 15012;
constexpr int kNothingToReport = 15013;
constexpr int kFloodControlThanks = 36006;
constexpr int kEncourage = 36015;
constexpr int kVolunteersAccepted = 36016;
constexpr int kVolunteersJoined = 36017;
constexpr int kVolunteersGold = 36018;
constexpr int kVolunteersFood = 36019;
constexpr int kVolunteersHurt = 36020;
constexpr int kVolunteersOffer = 36021;
constexpr int kBanditsTold = 36022;
constexpr int kBanditsPeople = 36023;
constexpr int kTalkWon = 36024;
constexpr int kTalkLost = 36026;
constexpr int kSuppressWon = 36028;
constexpr int kSuppressLost = 36030;
constexpr int kBribeWon = 36032;
constexpr int kBribeLost = 36033;
constexpr int kBanditsLeft = 36034;
constexpr int kTalkWonTold = 36035;
constexpr int kTalkLostTold = 36036;
constexpr int kSuppressWonTold = 36037;
constexpr int kSuppressLostTold = 36039;
constexpr int kOfferFoodPoor = 36041;
constexpr int kOfferFoodContent = 36042;
constexpr int kPeopleGreet = 36043;
constexpr int kFoodRefused = 36049;
constexpr int kAlmsGoldGiven = 36051;
constexpr int kAlmsRefused = 36052;
constexpr int kAlmsFoodGiven = 36053;
constexpr int kAlmsAskGold = 36056;
constexpr int kAlmsAskFood = 36062;
constexpr int kAlmsPeopleRefused = 36061;
constexpr int kAlmsTold = 36069;
constexpr int kGiftTitle = 36070;
constexpr int kAlmsPoor = 36071;
constexpr int kAlmsGood = 36072;
constexpr int kPeopleTalk = 36078;
constexpr int kFoodHelped = 36084;
constexpr int kFoodWasted = 36085;

// The people's plea in each disaster, and their thanks for gold and for
// food, by PatrolIncident 0..3.
constexpr int kDisasterPlea[3] = {36003, 36010, 36013};
// Flood and typhoon share one incident, so their plea is picked from the city's marks and not from
// the table above.
constexpr int kTyphoonAndFlood = 36050, kTyphoon = 36007, kFlood = 36014;
constexpr int kGoldThanks[4] = {36001, 36008, 36011, 36004};
constexpr int kFoodThanks[4] = {36002, 36009, 36012, 36005};
// The loyalty a gift of gold and of food is worth in each disaster.
constexpr int kGoldWorth[4] = {4, 8, 4, 6};
// Food is worth more against locusts and a bad harvest, gold against plague, and the two are equal
// after a flood or typhoon.
constexpr int kFoodWorth[4] = {8, 4, 8, 6};
// The people's word on the alms by how well they were given, 0..3.
constexpr int kAlmsGoldLevel[4] = {36057, 36058, 36059, 36060};
// Level 0 is the word on a gift too small to please; 1 to 3 are rising thanks.
constexpr int kAlmsFoodLevel[4] = {36063, 36064, 36065, 36066};

// "金を(%lu)施す", "米を(%lu)施す", "治水を行う", "励ます".
constexpr const char* kGiveGoldFormat = "\x8b\xe0\x82\xf0(%lu)\x8e{\x82\xb7";
constexpr const char* kGiveFoodFormat = "\x95\xc4\x82\xf0(%lu)\x8e{\x82\xb7";
constexpr const char* kDoFloodControl = "\x8e\xa1\x90\x85\x82\xf0\x8ds\x82\xa4";
constexpr const char* kEncourageThem = "\x97\xe3\x82\xdc\x82\xb7";
// "中止させる", "参加する", "見物する".
const char* const kFestivalChoices[] = {"\x92\x86\x8e~\x82\xb3\x82\xb9\x82\xe9", "\x8eQ\x89\xc1\x82\xb7\x82\xe9",
                                        "\x8c\xa9\x95\xa8\x82\xb7\x82\xe9"};
// "話し合う", "退治する", "何もしない", "金1000を渡す".
const char* const kBanditChoices[] = {"\x98\x62\x82\xb5\x8d\x87\x82\xa4", "\x91\xde\x8e\xa1\x82\xb7\x82\xe9",
                                      "\x89\xbd\x82\xe0\x82\xb5\x82\xc8\x82\xa2",
                                      "\x8b\xe0" "1000\x82\xf0\x93n\x82\xb7"};
// "受け入れる", "断る".
const char* const kVolunteerChoices[] = {"\x8e\xf3\x82\xaf\x93\xfc\x82\xea\x82\xe9", "\x92\x66\x82\xe9"};
// "金を施す" or "米を施す", and "何もしない".
constexpr const char* kGiveGold = "\x8b\xe0\x82\xf0\x8e{\x82\xb7";
constexpr const char* kGiveFood = "\x95\xc4\x82\xf0\x8e{\x82\xb7";
constexpr const char* kDoNothing = "\x89\xbd\x82\xe0\x82\xb5\x82\xc8\x82\xa2";

// Bandits offers this choice only when the ruler has more than 999 gold, so the two figures must
// change together.
constexpr int kBribe = 1000;
constexpr int kMostAlmsGold = 10000;
constexpr int kMostFood = 50000;

// The month's value 0..n - 1 of the patrolling officer.
int Value(int officer, int n) { return MonthSeededValue(n, officer, kNone); }

int RulerOfficer(int city) { return GetRulerOfficer(GetCityRuler(city)); }

// The incident's closing word: the city's loyalty now.
void Report(int city, int officer, int sound) {
    // Loyalty is read here, at the moment of showing, so a handler calls this after its last
    // change to it.
    ShowTimedMessage(EventMessageWithNumbers(kPatrolReport, {officer}, {city}, {GetCityLoyalty(city)}), sound, 2,
                     kCentred);
}

void Notice(int message, int city, int officer) { ShowEventNotice(EventMessage(message, {officer}, city)); }

int Choose(int count, const char* const* texts) { return ChooseFromStrings(count, texts, false, count, 0); }

// The sign picks the call, and the amount handed on is never negative, so handlers can write gains
// and losses alike.
void ChangeLoyalty(int city, int n) {
    if (n >= 0) AddCityLoyalty(city, n);
    else SubCityLoyalty(city, -n);
}

void ChangeFame(int ruler, int n) {
    if (n >= 0) AddRulerFamePoints(ruler, n);
    else SubRulerFamePoints(ruler, -n);
}

// The amount the person gives on the number pad (0 when he thinks better
// of it).
int AskAmount(int most) {
    // With nothing to give the number pad is not opened at all, as its range starts at 1.
    if (most < 1) return 0;
    const uint32_t chosen = InputNumber(1, static_cast<uint32_t>(most), EventMessage(kGiftTitle, {}),
                                        static_cast<uint32_t>(most), true);
    // A cancelled pad becomes 0, which no real gift can be, so callers need only test for 0.
    return chosen == kNumberPadCancelled ? 0 : static_cast<int>(chosen);
}

int Disaster(int city, int officer, PatrolIncident kind) {
    const int ruler = GetCityRuler(city);
    const int s = static_cast<int>(IntegerSqrt(static_cast<uint32_t>(std::max(0, GetCityPopulation(city)))));
    // The price follows the square root of the population figure, so a city four times as large
    // asks twice as much. A figure of 400 gives a root of 20, hence 1200 gold or 5000 food.
    const int gold = 60 * s, food = 250 * s;
    // The plea table has only three entries, so the flood incident must be kept from indexing it.
    int plea = kind == PatrolFloodOrTyphoon ? kFlood : kDisasterPlea[kind];
    // Both marks give the joint plea and a typhoon alone its own; a flood alone keeps the plea set
    // above.
    if (kind == PatrolFloodOrTyphoon && HasCityTyphoon(city)) plea = HasCityFlood(city) ? kTyphoonAndFlood : kTyphoon;
    EventScene scene;
    scene.Say(SpeechPlace::Upper, kPeople, EventMessage(plea, {officer}, city));
    // The gifts the realm can afford, in order, then the flood works and
    // the encouragement.
    char goldText[40], foodText[40];
    std::snprintf(goldText, sizeof goldText, kGiveGoldFormat, static_cast<unsigned long>(gold));
    std::snprintf(foodText, sizeof foodText, kGiveFoodFormat, static_cast<unsigned long>(food));
    enum { GiveGold, GiveFood, FloodWorks, Encourage };
    const char* texts[4];
    int kinds[4], count = 0;
    // Texts and kinds are filled side by side, so a position in the menu still leads to the right
    // action when a gift is left out. In a plague with too little gold but enough food, position 0
    // is the food and position 1 the encouragement.
    if (GetRulerGold(ruler) >= gold) texts[count] = goldText, kinds[count++] = GiveGold;
    if (GetRulerFood(ruler) >= food) texts[count] = foodText, kinds[count++] = GiveFood;
    if (kind == PatrolFloodOrTyphoon) texts[count] = kDoFloodControl, kinds[count++] = FloodWorks;
    // Encouragement costs no stores and is always offered, so the menu has at least one entry and
    // the clamp below a valid range.
    texts[count] = kEncourageThem, kinds[count++] = Encourage;
    // An answer outside the menu is drawn to its nearest end, so the index into kinds stays within
    // what was filled.
    const int chosen = kinds[std::clamp(Choose(count, texts), 0, count - 1)];
    int experience = 0;
    if (chosen == GiveGold || chosen == GiveFood) {
        const bool byGold = chosen == GiveGold;
        if (byGold) SpendRulerGold(ruler, gold);
        else SpendRulerFood(ruler, food);
        scene.Say(SpeechPlace::Upper, kPeople, EventMessage((byGold ? kGoldThanks : kFoodThanks)[kind], {officer}, city));
        // Gold in a plague brings 8 to 12 loyalty and food 4 to 8: the worth from the table plus a
        // draw of 0 to 4.
        ChangeLoyalty(city, (byGold ? kGoldWorth : kFoodWorth)[kind] + Value(officer, 5));
        ChangeFame(ruler, 5);
        experience = 75;
    } else if (chosen == FloodWorks) {
        scene.Say(SpeechPlace::Upper, kPeople, EventMessage(kFloodControlThanks, {officer}, city));
        // Flood control rises by 5 to 9 and loyalty by 1 to 3; unlike the gifts, the works take
        // nothing from the ruler's stores.
        AddCityFloodControl(city, 5 + Value(officer, 5));
        ChangeLoyalty(city, 1 + Value(officer, 3));
        ChangeFame(ruler, 2);
        experience = 25;
    } else {
        scene.Say(SpeechPlace::Lower, officer, EventMessage(kEncourage, {officer}, city));
        // The officer's charm sets the range: at 80 the draw is 0 to 3, so loyalty rises by 1 to
        // 4.
        ChangeLoyalty(city, 1 + Value(officer, GetOfficerCharm(officer) / 20));
        // Words without help cost the ruler fame and earn the officer nothing beyond the patrol's
        // base experience.
        ChangeFame(ruler, -5);
    }
    scene.Close();
    Report(city, officer, kSuccessSound);
    return experience;
}

// The handlers in the table receive only city and officer, so each disaster needs a function of
// its own to supply its kind.
int Locusts(int city, int officer) { return Disaster(city, officer, PatrolLocusts); }
int Plague(int city, int officer) { return Disaster(city, officer, PatrolPlague); }
int BadHarvest(int city, int officer) { return Disaster(city, officer, PatrolBadHarvest); }
int FloodOrTyphoon(int city, int officer) { return Disaster(city, officer, PatrolFloodOrTyphoon); }

int Festival(int city, int officer) {
    const int ruler = GetCityRuler(city);
    ShowTimedMessage(EventMessage(kFestivalBegins, {officer}, city), 0, 2, kCentred);
    EventScene scene;
    scene.Say(SpeechPlace::Upper, kPeople, EventMessage(kFestivalPeople, {officer}, city));
    const int choice = Choose(3, kFestivalChoices);
    int experience = 0, sound = kSuccessSound;
    if (choice == 0) {
        scene.Say(SpeechPlace::Lower, officer, EventMessage(kFestivalStop, {officer}, city));
        scene.Say(SpeechPlace::Upper, kPeople, EventMessage(kFestivalStopped, {officer}, city));
        ChangeLoyalty(city, -10);
        ChangeFame(ruler, -5);
        // Stopping the festival saves its food for the ruler, by the city's development: at 200 it
        // is 6000 and a draw of 0 to 9.
        const int food = 30 * GetCityDevelopment(city) + Value(officer, 10);
        AddRulerFood(ruler, food);
        scene.Close();
        ShowOfficerRemark(officer, EventMessageWithNumbers(kFestivalFood, {officer}, {city}, {food}));
        sound = kFailureSound;
    } else if (choice == 1) {
        scene.Say(SpeechPlace::Lower, officer, EventMessage(kFestivalJoin, {officer}, city));
        scene.Say(SpeechPlace::Upper, kPeople, EventMessage(kFestivalJoined, {officer}, city));
        ChangeLoyalty(city, 5 + Value(officer, 6));
        // Joining uses up all the officer's vigour and in return brings the most: 5 to 10 loyalty
        // and 100 experience.
        SetOfficerVigour(officer, 0);
        experience = 100;
    } else {
        scene.Close();
        Notice(kFestivalWatched, city, officer);
        // Watching is the middle way, with 2 to 4 loyalty, half the experience of joining and no
        // loss of vigour beyond the patrol's charge.
        ChangeLoyalty(city, 2 + Value(officer, 3));
        experience = 50;
    }
    // The other two answers have closed the scene already, before their own message; this call is
    // there for the officer who joined.
    scene.Close();
    Report(city, officer, sound);
    return experience;
}

int Bandits(int city, int officer) {
    const int ruler = GetCityRuler(city);
    // Divides the chances of talking and of fighting, so a higher difficulty lowers both.
    const int odds = GetDifficulty() + 2;
    Notice(kBanditsTold, city, officer);
    EventScene scene;
    scene.Say(SpeechPlace::Upper, kPeople, EventMessage(kBanditsPeople, {officer}, city));
    // The bribe stands last, so leaving it out does not shift the numbers of the other answers.
    const int choice = Choose(GetRulerGold(ruler) > 999 ? 4 : 3, kBanditChoices);
    int experience = 0, sound = kFailureSound;
    if (choice == 0) {
        // With politics 80 and a difficulty of 0 the chance is (80 + 60) / 2 = 70; at difficulty 1
        // it is 46.
        if (MonthSeededChance((GetOfficerPolitics(officer) + 60) / odds, officer, kNone)) {
            // Politics multiplies a factor of 50 to 199, so an officer with 80 wins over at least
            // 4000 men and at most 16,419.
            const int joined = GetOfficerPolitics(officer) * (Value(officer, 150) + 50) + Value(officer, 500);
            MergeCityReserve(city, joined, 60, 20);
            scene.Say(SpeechPlace::Lower, officer, EventMessageWithNumbers(kTalkWon, {officer}, {city}, {joined}));
            scene.Close();
            Notice(kTalkWonTold, city, officer);
            experience = 25;
        } else {
            scene.Say(SpeechPlace::Lower, officer, EventMessage(kTalkLost, {officer}, city));
            scene.Close();
            Notice(kTalkLostTold, city, officer);
        }
        // Talking with bandits costs 1 to 3 loyalty and 8 to 12 fame even when it succeeds;
        // success differs by the men gained and the experience.
        ChangeLoyalty(city, -(1 + Value(officer, 3)));
        // This draw leaves the officer out of its seed, so within a month it does not depend on
        // who patrols.
        ChangeFame(ruler, -(8 + MonthSeededValue(5, kNone, kNone)));
    } else if (choice == 1) {
        // Every 200 soldiers count as one point of war ability: war 70 with 10,000 soldiers at
        // difficulty 0 gives (70 + 50) / 2 = 60.
        if (MonthSeededChance((GetOfficerWar(officer) + GetOfficerSoldiers(officer) / 200) / odds, officer, kNone)) {
            // The officer's fame from a victory shrinks as difficulty grows: 300 at 0, 100 at 2
            // and nothing at 3.
            AddOfficerFame(officer, 100 * (3 - GetDifficulty()));
            scene.Say(SpeechPlace::Lower, officer, EventMessage(kSuppressWon, {officer}, city));
            scene.Close();
            Notice(kSuppressWonTold, city, officer);
            experience = 100;
        } else {
            scene.Say(SpeechPlace::Lower, officer, EventMessage(kSuppressLost, {officer}, city));
            scene.Close();
            Notice(kSuppressLostTold, city, officer);
            experience = 50;
        }
        // The people honour the attempt: loyalty, the ruler's fame and the success sound are the
        // same for a lost fight, which still earns 50 experience.
        ChangeLoyalty(city, 1 + Value(officer, 3));
        ChangeFame(ruler, 8 + Value(officer, 5));
        sound = kSuccessSound;
    } else if (choice == 2) {
        scene.Close();
        Notice(kBanditsLeft, city, officer);
        // Doing nothing is the dearest answer in fame, at 15 to 19, and also costs 5 to 9 loyalty.
        ChangeLoyalty(city, -(5 + Value(officer, 5)));
        ChangeFame(ruler, -(15 + Value(officer, 5)));
    } else {
        scene.Close();
        // The gold is paid before the draw and is gone whether or not the bandits keep to the
        // bargain.
        SpendRulerGold(ruler, kBribe);
        // Charm and intelligence count in full here, without the division by difficulty that
        // talking and fighting suffer.
        if (MonthSeededChance(GetOfficerCharm(officer) + GetOfficerIntelligence(officer), officer, kNone)) {
            ChangeLoyalty(city, 1 + Value(officer, 3));
            ChangeFame(ruler, 1 + Value(officer, 5));
            Notice(kBribeWon, city, officer);
            sound = kSuccessSound;
        } else {
            ChangeLoyalty(city, -(5 + Value(officer, 3)));
            ChangeFame(ruler, -(10 + Value(officer, 5)));
            Notice(kBribeLost, city, officer);
        }
    }
    Report(city, officer, sound);
    return experience;
}

int Volunteers(int city, int officer) {
    const int ruler = GetCityRuler(city);
    const int fame = GetRulerFame(ruler);
    EventScene scene;
    // The offer is addressed to the city's ruler, so his officer number goes into the message and
    // not the patrolling officer's.
    scene.Say(SpeechPlace::Upper, kPeople, EventMessage(kVolunteersOffer, {RulerOfficer(city)}, city));
    int sound = kSuccessSound;
    if (Choose(2, kVolunteerChoices) == 0) {
        scene.Say(SpeechPlace::Upper, kPeople, EventMessage(kVolunteersAccepted, {officer}, city));
        scene.Close();
        // The ruler's fame brings the men: at 400, the least for which ChoosePatrolIncident picks
        // this incident, 4000 to 4999 come.
        MergeCityReserve(city, Value(officer, 1000) + 10 * fame, 30, 20);
        ChangeLoyalty(city, 3 + Value(officer, 5));
        // The message gives the whole reserve and not the number who joined, so it has to follow
        // the merging.
        AnnounceSuccess(EventMessageWithNumbers(kVolunteersJoined, {officer}, {city}, {GetCityReserve(city)}));
    } else if (MonthSeededChance(40, officer, kNone)) {
        scene.Say(SpeechPlace::Upper, kPeople, EventMessage(kVolunteersHurt, {officer}, city));
        scene.Close();
        ChangeLoyalty(city, -(3 + Value(officer, 5)));
        sound = kFailureSound;
    } else {
        scene.Close();
        const int extra = MonthSeededValue(100, kNone, kNone);
        if (MonthSeededChance(50, officer, kNone)) {
            // Volunteers turned away without offence leave a gift that grows with fame. At 400 it
            // is 2000 gold, or 6000 food in the other branch, plus the same 0 to 99.
            AddRulerGold(ruler, 5 * fame + extra);
            ShowEventNotice(EventMessageWithNumbers(kVolunteersGold, {officer}, {city}, {5 * fame + extra}));
        } else {
            AddRulerFood(ruler, 15 * fame + extra);
            ShowEventNotice(EventMessageWithNumbers(kVolunteersFood, {officer}, {city}, {15 * fame + extra}));
        }
        ChangeLoyalty(city, 1 + Value(officer, 3));
    }
    Report(city, officer, sound);
    return 0;
}

int AlmsRequest(int city, int officer) {
    const int ruler = GetCityRuler(city);
    // The officer's draw for the month settles whether gold or food is begged for, and everything
    // below follows it.
    const bool byGold = Value(officer, 2) == 0;
    Notice(kAlmsTold, city, officer);
    EventScene scene;
    scene.Say(SpeechPlace::Upper, kPeople, EventMessage(byGold ? kAlmsAskGold : kAlmsAskFood, {officer}, city));
    const char* const choices[] = {byGold ? kGiveGold : kGiveFood, kDoNothing};
    int amount = 0;
    // Cancelling the number pad returns to the choice; only a real amount or the refusal ends the
    // loop. It relies on the ruler having something to give, which ChoosePatrolIncident assures by
    // asking for 100 of each.
    while (amount == 0 && Choose(2, choices) == 0)
        amount = AskAmount(byGold ? std::min(GetRulerGold(ruler), kMostAlmsGold) : std::min(GetRulerFood(ruler), kMostFood));
    int sound = kSuccessSound;
    if (amount == 0) {
        scene.Say(SpeechPlace::Lower, officer, EventMessage(kAlmsRefused, {officer}, city));
        scene.Say(SpeechPlace::Upper, kPeople, EventMessage(kAlmsPeopleRefused, {officer}, city));
        scene.Close();
        Notice(kAlmsPoor, city, officer);
        // Refusing costs 5 to 9 fame and 10 to 14 loyalty, more than even the smallest gift.
        ChangeFame(ruler, -(5 + Value(officer, 5)));
        ChangeLoyalty(city, -(10 + Value(officer, 5)));
        Report(city, officer, kFailureSound);
        return 0;
    }
    // Gold counts four times as much as food. The worth is taken before loyalty changes, because
    // loyalty is part of its divisor.
    const int g = PatrolGiftGain(amount, city, 1) * (byGold ? 4 : 1);
    if (byGold) SpendRulerGold(ruler, amount);
    else SpendRulerFood(ruler, amount);
    scene.Say(SpeechPlace::Lower, officer, EventMessage(byGold ? kAlmsGoldGiven : kAlmsFoodGiven, {officer}, city));
    int level = 0;
    // For a population figure of 400 and loyalty 60 the divisor is 80, so 10,000 gold is worth 125
    // * 4 = 500. That brings 3 fame, 51 loyalty and level 3.
    if (g >= 50) {
        ChangeFame(ruler, g / 170 + 1);
        ChangeLoyalty(city, g / 10 + 1);
        level = g < 250 ? 1 : g < 400 ? 2 : 3;
    } else {
        // A gift worth under 50 offends, and the more so the smaller it is: worth 0 costs 8 fame
        // and 8 loyalty, worth 20 costs 6 of each, worth 49 still 3.
        ChangeFame(ruler, -(80 - g) / 10);
        ChangeLoyalty(city, -(80 - g) / 10);
        sound = kFailureSound;
    }
    scene.Say(SpeechPlace::Upper, kPeople,
              EventMessage((byGold ? kAlmsGoldLevel : kAlmsFoodLevel)[level], {officer}, city));
    scene.Close();
    Notice(level > 0 ? kAlmsGood : kAlmsPoor, city, officer);
    Report(city, officer, sound);
    return 0;
}

// A city with neither people nor loyalty has nobody to speak to the patrol.
bool IsDeserted(int city) { return GetCityPopulation(city) <= 0 && GetCityLoyalty(city) <= 0; }

int OrdinaryPatrol(int city, int officer) {
    const int ruler = GetCityRuler(city);
    const int lord = RulerOfficer(city);
    const int loyalty = GetCityLoyalty(city);
    // Tested before the scene is created, so no speech is shown for a city without people to make
    // it.
    if (IsDeserted(city)) {
        ShowOfficerRemark(officer, EventMessage(kNothingToReport, {officer, lord}, city));
        return 0;
    }
    EventScene scene;
    scene.Say(SpeechPlace::Upper, kPasserby, EventMessage(kPeopleGreet, {lord}, city));
    scene.Say(SpeechPlace::Lower, kElder, EventMessage(kPeopleTalk, {lord}, city));
    // Discontent makes a request for food likelier: the chance is 60 at loyalty 60 and reaches 100
    // at loyalty 20. A ruler without food is not asked.
    if (GetRulerFood(ruler) <= 0 || !MonthSeededChance(120 - loyalty, officer, kNone)) {
        scene.Close();
        ShowOfficerRemark(officer, EventMessage(kNothingToReport, {officer, lord}, city));
        return 0;
    }
    int sound = kSuccessSound;
    // Declining the question and cancelling the number pad both end as 0, and the people take
    // either as a refusal.
    const int amount = AskYesNo(EventMessage(loyalty < 60 ? kOfferFoodPoor : kOfferFoodContent, {officer, lord}, city)) != 0
                           ? AskAmount(std::min(GetRulerFood(ruler), kMostFood))
                           : 0;
    if (amount > 0) {
        SpendRulerFood(ruler, amount);
        // The scale of 10 makes food count far less than as alms. With a population figure of 400
        // and loyalty 60 the divisor is 800, so 4000 food brings 5 loyalty.
        const int gain = PatrolGiftGain(amount, city, 10);
        ChangeLoyalty(city, gain);
        scene.Say(SpeechPlace::Lower, kElder, EventMessage(gain > 0 ? kFoodHelped : kFoodWasted, {lord}, city));
        // A gift smaller than the divisor gains nothing, yet the food is spent; loyalty stays as
        // it was and the report uses sound 0.
        if (gain <= 0) sound = 0;
    } else {
        scene.Say(SpeechPlace::Lower, kElder, EventMessage(kFoodRefused, {lord}, city));
        ChangeLoyalty(city, -(3 + Value(officer, 4)));
        sound = kFailureSound;
    }
    scene.Close();
    Report(city, officer, sound);
    return 0;
}

}  // namespace

// RunPatrol indexes this by the incident's number, so the order must match the PatrolIncident
// enumeration exactly.
const PatrolIncidentHandler PatrolIncidentTable[9] = {Locusts, Plague,     BadHarvest,  FloodOrTyphoon, Festival,
                                                      Bandits, Volunteers, AlmsRequest, OrdinaryPatrol};

int PatrolGiftGain(int amount, int city, int scale) {
    // Worked out in 64 bits so that the scale cannot overflow it; a negative population counts as
    // none before the root is taken.
    const int64_t divisor =
        (int64_t{IntegerSqrt(static_cast<uint32_t>(std::max(0, GetCityPopulation(city))))} + GetCityLoyalty(city)) * scale;
    if (divisor <= 0 || amount <= 0) return 0;
    // The divisor is at least 1 here, so the result is no larger than the amount and fits an int.
    // The fraction is dropped.
    return static_cast<int>(amount / divisor);
}

// The order of the tests is their rank, and the first that holds wins. The city's marks come first
// and need no draw; the chances follow, and the everyday word is left when all of them fail.
PatrolIncident ChoosePatrolIncident(int city, int officer) {
    const int month = GetMonth();
    const int ruler = GetCityRuler(city);
    const int loyalty = GetCityLoyalty(city);
    const bool seasonStart = month == 1 || month == 4 || month == 7 || month == 10;
    if (HasCityGoodHarvest(city) && month == 7) return PatrolFestival;
    if (HasCityPlague(city) && seasonStart) return PatrolPlague;
    // Locusts are met in three of the four season months; unlike plague, they are not met in month
    // 10.
    if (HasCityLocusts(city) && (month == 1 || month == 4 || month == 7)) return PatrolLocusts;
    if (HasCityBadHarvest(city) && month == 7) return PatrolBadHarvest;
    if (month == 4 && (HasCityFlood(city) || HasCityTyphoon(city))) return PatrolFloodOrTyphoon;
    // Nobody lives in a deserted city to bring the patrol anything.
    if (IsDeserted(city)) return PatrolOrdinary;
    // Loyalty 60 gives a chance of 10, and from 97 upward the division leaves 0. The city is part
    // of the seed here, so one officer may meet different things in two cities in the same month.
    if (MonthSeededChance((100 - loyalty) / 4, officer, city)) return PatrolBandits;
    const int fame = GetRulerFame(ruler);
    // The chance grows slowly with fame: 6 at the threshold of 400 and 10 at 650.
    if (fame >= 400 && MonthSeededChance(fame / 65, officer, city)) return PatrolVolunteers;
    // The plea for alms draws a chance of its own: the bandits' draw has
    // already failed here.
    if (GetRulerGold(ruler) >= 100 && GetRulerFood(ruler) >= 100 && loyalty < 65 &&
        PercentChance(static_cast<uint32_t>((100 - loyalty) / 4)))
        return PatrolAlmsRequest;
    return PatrolOrdinary;
}

void RunPatrol(int city, int officer) {
    const int ruler = GetCityRuler(city);
    // The incident is played to its end first, because the charge below needs the experience it
    // returns.
    const int experience = PatrolIncidentTable[ChoosePatrolIncident(city, officer)](city, officer);
    ChargeOfficer(officer, kPatrolVigour, experience + kPatrolExperience);
    UseRulerActions(ruler, 1);
    // The mark is set whatever the incident was, so an uneventful patrol uses up the city's month
    // as well.
    SetCityPatrolled(city);
}

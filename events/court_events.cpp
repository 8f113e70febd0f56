/*
 * Stages the court's dealings with the rulers in July and settles the resulting vow in October.
 * RunSpecialEvents walks SpecialEventTable and stops at the first event that returns 1, so an
 * earlier entry shuts out the later ones for that call. Each event tests the date itself, picks
 * its rulers, plays the scene and applies the outcome. The score functions receive a single id, so
 * the other rulers concerned reach them through variables in the namespace, and the pick comes
 * back in QueryPicks. An accepted summons leaves a pledged city with the ruler, which
 * RunOctoberReckoning later reads and clears.
 */
#include "events/court_events.h"

#include <algorithm>

#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "events/event_picks.h"
#include "events/event_scenes.h"
#include "events/event_texts.h"
#include "ui/message_box.h"
#include "ui/speech_window.h"

namespace {

constexpr int kEnvoy = 407;
constexpr int kCourt = 401;
constexpr int kEnvoyArrives = 38000;
constexpr int kEnvoySpeaks = 38001;
constexpr int kSummons[3] = {38002, 38003, 38004};
constexpr int kSummonsAccepted = 38005;
constexpr int kSummonsRefused = 38006;
constexpr int kSummonsOfComputer = 38007;
constexpr int kVowKept = 38008;
constexpr int kVowKeptNotice = 38009;
constexpr int kVowBroken = 38010;
constexpr int kVowBrokenNotice = 38011;
constexpr int kDonation[3] = {38012, 38013, 38014};
constexpr int kDonationPaid = 38015;
constexpr int kDonationPaidNotice = 38016;
constexpr int kDonationRefused = 38017;
constexpr int kGrant[3] = {38018, 38019, 38020};
constexpr int kGrantTaken = 38021;
constexpr int kGrantTakenCourt = 38022;
constexpr int kGrantDeclined = 38023;
constexpr int kGrantDeclinedCourt = 38024;
constexpr int kGrantDeclinedNotice = 38025;
constexpr int kMediationArrives = 38026;
constexpr int kMediationEnvoy = 38027;
constexpr int kMediation[3] = {38028, 38029, 38030};
constexpr int kMediationYes = 38031;
constexpr int kMediationYesNotice = 38032;
constexpr int kMediationNo = 38033;
constexpr int kMediationNoNotice = 38034;
constexpr int kCourtCity = 11;
constexpr int kSuccessSound = 6;
constexpr int kFailureSound = 7;

void Timed(const char* text, int sound = 0xFFFF) { ShowTimedMessage(text, sound, 2, 0xFFFF); }

bool IsCourtsRuler(int ruler) { return !IsRulerGone(ruler) && !IsEmperorRuler(ruler); }

void RaiseRulerCityLoyalty(int ruler, int n) {
    // One entry more than there are cities, which leaves room for the closing 255 that ends the
    // loop.
    uint32_t cities[kCityCount + 1];
    ListCitiesForRuler(0x01, ruler, cities);
    for (const uint32_t* c = cities; *c != 255; ++c) AddCityLoyalty(static_cast<int>(*c), n);
}

// The envoy's coming and the court's opening line, with the ruler's window
// open empty below.
void OpenCourtScene(EventScene& scene, int k, int other, int opening) {
    Timed(EventMessage(kEnvoyArrives, {k, other}));
    ShowOfficerRemark(kEnvoy, EventMessage(kEnvoySpeaks, {k, other}));
    scene.Open(SpeechPlace::Lower, k);
    scene.Say(SpeechPlace::Upper, kCourt, EventMessage(opening, {k, other}));
}

// ScoreTarget is given only a city, so both rulers reach it through these two; SummonRuler has to
// set them before it calls SelectCities.
int TargetRuler = 255;
int Summoned = 255;
// The less loyal the city, the higher its score: loyalty 30 gives 71, while 100 or more gives 1,
// so a fully loyal city still stands above the 0 of cities that don't qualify.
uint32_t ScoreTarget(int city) {
    if (GetCityRuler(city) != TargetRuler || !CanRulerAttackCity(Summoned, city)) return 0;
    return static_cast<uint32_t>(101 - std::min(100, GetCityLoyalty(city)));
}

void SummonRuler(int ruler, int weak) {
    Summoned = ruler;
    TargetRuler = weak;
    SelectCities(0x80, ScoreTarget, nullptr);
    const int target = static_cast<int>(QueryPicks.highestCity);
    // No city qualified, so the ruler is passed over before a message is shown or a value changed.
    if (target == 255) return;
    const int k = GetRulerOfficer(ruler);
    const int w = GetRulerOfficer(weak);
    if (IsPlayerRuler(ruler)) {
        EventScene scene;
        Timed(EventMessage(kEnvoyArrives, {k, w}));
        ShowOfficerRemark(kEnvoy, EventMessage(kEnvoySpeaks, {k, w}));
        scene.Open(SpeechPlace::Lower, k);
        scene.Say(SpeechPlace::Upper, kCourt, EventMessage(kSummons[0], {k, w}, target));
        scene.Say(SpeechPlace::Upper, kCourt, EventMessage(kSummons[1], {k, w}, target));
        // Only the answer 0 refuses. It costs 30 fame points and leaves at once, so neither the
        // pledge nor the morale and hostility changes below apply.
        if (AskYesNo(EventMessage(kSummons[2], {k, w})) == 0) {
            SubRulerFamePoints(ruler, 30);
            scene.Say(SpeechPlace::Lower, k, EventMessage(kSummonsRefused, {k, w}));
            return;
        }
        scene.Say(SpeechPlace::Lower, k, EventMessage(kSummonsAccepted, {k, w}));
        // The pledge is made only on the player's path, to be judged in October; a computer ruler
        // gets its 25 fame points right away instead.
        SetPledgedCity(ruler, target);
    } else {
        Timed(EventMessage(kSummonsOfComputer, {k, w}));
        AddRulerFamePoints(ruler, 25);
    }
    uint32_t serving[kOfficerCount + 1];
    ListRulerOfficers(kServingOfficers, ruler, serving);
    // Officers without soldiers are passed over, since the morale is meant for troops they don't
    // have.
    for (const uint32_t* o = serving; *o != 0xFFFF; ++o) {
        if (GetOfficerSoldiers(static_cast<int>(*o)) > 0) AddOfficerMorale(static_cast<int>(*o), 20);
    }
    RaiseHostility(ruler, weak, 20);
}

int MediatingFor = 255;
// Leaves out players and the emperor, pairs where either side's hostility is 64 or less, and
// rulers with over three cities more than the one mediated for. Those left score 1 to 21 at
// random, so the highest score is a draw by lot among them.
uint32_t ScorePartner(int ruler) {
    if (IsPlayerRuler(ruler) || IsEmperorRuler(ruler)) return 0;
    if (GetHostility(ruler, MediatingFor) <= 64 || GetHostility(MediatingFor, ruler) <= 64) return 0;
    if (CountRulerCities(ruler) > CountRulerCities(MediatingFor) + 3) return 0;
    return static_cast<uint32_t>(RandomBelow(21) + 1);
}

}  // namespace

// The order is the priority: a summons that takes place leaves no room for the other three.
int (*const SpecialEventTable[4])() = {RunSummonsEvent, RunDonationEvent, RunGrantEvent, RunMediationEvent};

bool IsSpecialEventTime() {
    return GetMonth() == 7 && GetScenario() >= 1 && GetScenario() <= 6 && GetYear() >= 190 && GetYear() <= 233;
}

void RunSpecialEvents() {
    for (auto event : SpecialEventTable) {
        if (event() == 1) return;
    }
}

int RunSummonsEvent() {
    if (!IsSpecialEventTime() || IsCityVacant(kCourtCity)) return 0;
    const int weak = GetCityRuler(kCourtCity);
    // The holder of the city is only called weak with fame below 200, ambition above 7 and at
    // least three cities; otherwise there is no summons.
    if (GetRulerFame(weak) >= 200 || GetOfficerAmbition(GetRulerOfficer(weak)) <= 7 || CountRulerCities(weak) <= 2)
        return 0;
    uint32_t summoned[kRulerCount + 1];
    int count = 0;
    for (int r = 1; r <= kRulerCount; ++r) {
        if (r == weak || IsRulerGone(r) || GetRulerFame(r) < 250) continue;
        bool canAttack = false;
        for (int c = 1; c <= kCityCount && !canAttack; ++c) canAttack = GetCityRuler(c) == weak && CanRulerAttackCity(r, c);
        // The draw is made only for rulers able to attack, and before the emperor test, so moving
        // these conditions changes how many random numbers are used up.
        if (!canAttack || !PercentChance(25) || IsEmperorRuler(r)) continue;
        summoned[count++] = static_cast<uint32_t>(r);
    }
    // The rulers were all chosen before the first scene, so the fame and hostility one summons
    // changes can't alter who else is called.
    for (int i = 0; i < count; ++i) SummonRuler(static_cast<int>(summoned[i]), weak);
    return count > 0 ? 1 : 0;
}

// With 12000 gold and a draw of 500 the court asks 500 + 4000 + 2000 = 6500. The cap holds the
// demand at 50000 for very rich rulers.
int DonationAmount(int gold, int draw) { return std::min(50000, draw + gold / 3 + 2000); }

// Fame 400, the least RunGrantEvent accepts, gives 4000.
int GrantAmount(int fame) { return 5 * fame + 2000; }

int RunDonationEvent() {
    if (!IsSpecialEventTime()) return 0;
    int result = 0;
    for (int r = 1; r <= kRulerCount; ++r) {
        if (!IsCourtsRuler(r) || !IsPlayerRuler(r)) continue;
        const int k = GetRulerOfficer(r);
        // From 8000 gold on, the demand can't exceed what the ruler has: at 8000 it is at most
        // 1000 + 2666 + 2000 = 5666. The duty of the ruler's officer is the percentage chance.
        if (GetRulerFame(r) < 300 || GetRulerGold(r) <= 7999 || !PercentChance(static_cast<uint32_t>(GetOfficerDuty(k))))
            continue;
        result = 1;
        const int amount = DonationAmount(GetRulerGold(r), RandomBelow(1001));
        EventScene scene;
        OpenCourtScene(scene, k, kNoOfficer, kDonation[0]);
        scene.Say(SpeechPlace::Upper, kCourt, EventMessageWithNumbers(kDonation[1], {k}, {}, {amount}));
        if (AskYesNo(EventMessageWithNumbers(kDonation[2], {k}, {}, {amount, GetRulerGold(r)})) == 1) {
            SpendRulerGold(r, amount);
            // The reward shrinks as fame grows: fame 300 earns 53 + 20 = 73 points, fame 1000 only
            // 15 + 20 = 35.
            AddRulerFamePoints(r, 16000 / (GetRulerFame(r) + 1) + 20);
            RaiseRulerCityLoyalty(r, 10);
            scene.Say(SpeechPlace::Lower, k, EventMessage(kDonationPaid, {k}));
            Timed(EventMessage(kDonationPaidNotice, {k}), kSuccessSound);
        } else {
            // Refusing costs the famous more: 25 points at fame 300, 60 at fame 1000.
            SubRulerFamePoints(r, GetRulerFame(r) / 20 + 10);
            scene.Say(SpeechPlace::Lower, k, EventMessage(kDonationRefused, {k}));
        }
    }
    return result;
}

int RunGrantEvent() {
    if (!IsSpecialEventTime()) return 0;
    int result = 0;
    for (int r = 1; r <= kRulerCount; ++r) {
        if (!IsCourtsRuler(r) || !IsPlayerRuler(r)) continue;
        const int k = GetRulerOfficer(r);
        // Gold below 5000 here against 8000 or more in RunDonationEvent means that no ruler fits
        // both events at the same time.
        if (GetRulerGold(r) >= 5000 || GetRulerFame(r) < 400 || !PercentChance(static_cast<uint32_t>(GetOfficerDuty(k))))
            continue;
        result = 1;
        const int amount = GrantAmount(GetRulerFame(r));
        EventScene scene;
        OpenCourtScene(scene, k, kNoOfficer, kGrant[0]);
        scene.Say(SpeechPlace::Upper, kCourt, EventMessageWithNumbers(kGrant[1], {k}, {}, {amount}));
        if (AskYesNo(EventMessageWithNumbers(kGrant[2], {k}, {}, {amount})) == 1) {
            AddRulerGold(r, amount);
            scene.Say(SpeechPlace::Lower, k, EventMessage(kGrantTaken, {k}));
            scene.Say(SpeechPlace::Upper, kCourt, EventMessage(kGrantTakenCourt, {k}));
        } else {
            // Declining earns 20 to 39 fame points in place of the gold.
            AddRulerFamePoints(r, 20 + RandomBelow(20));
            scene.Say(SpeechPlace::Lower, k, EventMessage(kGrantDeclined, {k}));
            scene.Say(SpeechPlace::Upper, kCourt, EventMessage(kGrantDeclinedCourt, {k}));
            Timed(EventMessage(kGrantDeclinedNotice, {k}), kSuccessSound);
        }
    }
    return result;
}

int RunMediationEvent() {
    if (!IsSpecialEventTime()) return 0;
    int result = 0;
    for (int r = 1; r <= kRulerCount; ++r) {
        if (!IsCourtsRuler(r) || !IsPlayerRuler(r)) continue;
        const int k = GetRulerOfficer(r);
        if (GetRulerFame(r) < 400 ||
            !PercentChance(static_cast<uint32_t>(GetOfficerDuty(k) + GetOfficerAmbition(k))))
            continue;
        // Set before a partner is looked for, so the event counts as having taken place once a
        // ruler is drawn.
        result = 1;
        // ScorePartner reads this, so it has to be set before the selection runs.
        MediatingFor = r;
        SelectRulersFromRuler(0x10 | 0x80, r, ScorePartner, nullptr);
        const int partner = static_cast<int>(QueryPicks.highestRuler);
        // No alliance with nobody or with oneself.
        if (partner == 255 || partner == r || IsRulerGone(partner)) continue;
        const int p = GetRulerOfficer(partner);
        // Half-year steps from 24 to 60 months.
        const int months = 6 * RandomBelow(7) + 24;
        Timed(EventMessage(kMediationArrives, {k, p}));
        ShowOfficerRemark(kEnvoy, EventMessage(kMediationEnvoy, {k, p}));
        CentredSpeech court(kCourt, EventMessage(kMediation[0], {k, p}));
        court.Say(EventMessage(kMediation[1], {k, p}));
        // The answer is kept because the remark, the notice and its sound still depend on it after
        // the court's window is closed.
        const bool yes = AskBesideSpeaker(court, EventMessageWithNumbers(kMediation[2], {p}, {}, {months})) == 1;
        if (yes) {
            SetAllianceMonths(r, partner, months);
            // Hostility is held separately for each direction, so both have to be lowered.
            LowerHostility(r, partner, 30);
            LowerHostility(partner, r, 30);
            // Fame 400 earns 19 + 10 = 29 points, and less above that; a refusal at the same fame
            // costs 8.
            AddRulerFamePoints(r, 8000 / (GetRulerFame(r) + 1) + 10);
            RaiseRulerCityLoyalty(r, 10);
            RaiseRulerCityLoyalty(partner, 10);
        } else {
            SubRulerFamePoints(r, GetRulerFame(r) / 50);
        }
        court.Close();
        ShowOfficerRemark(k, EventMessage(yes ? kMediationYes : kMediationNo, {p}));
        Timed(EventMessage(yes ? kMediationYesNotice : kMediationNoNotice, {k, p}), yes ? kSuccessSound : kFailureSound);
    }
    return result;
}

void RunOctoberReckoning() {
    if (GetMonth() != 10) return;
    for (int r = 1; r <= kRulerCount; ++r) {
        if (IsRulerGone(r)) continue;
        const int vow = GetPledgedCity(r);
        // Cleared for computer rulers too and before the verdict, so a vow is judged once and
        // can't carry over to the next year.
        SetPledgedCity(r, 255);
        if (!IsPlayerRuler(r) || vow == 255) continue;
        const int k = GetRulerOfficer(r);
        // Only the holder of the city in October counts, not how or when it was taken. The table
        // test comes first so that no ruler is looked up for an id outside it.
        if (IsCityInTable(vow) && GetCityRuler(vow) == r) {
            AddRulerFamePoints(r, 100);
            ShowOfficerRemark(kCourt, EventMessage(kVowKept, {k}, vow));
            AnnounceSuccess(EventMessage(kVowKeptNotice, {k}));
        } else {
            SubRulerFamePoints(r, 80);
            ShowOfficerRemark(kCourt, EventMessage(kVowBroken, {k}, vow));
            AnnounceFailure(EventMessage(kVowBrokenNotice, {k}));
        }
    }
}

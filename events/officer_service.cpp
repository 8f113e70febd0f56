/*
 * Moves officers in and out of service in four independent passes, two over the rulers and two
 * over the cities' free officers and the healers. Departures go through LeaveForAnotherCity, which
 * hands its ruler to the city scorer in the file variable ScoredRuler and reads the winner from
 * QueryPicks. Arrivals end in TransferOfficer, reached by an offer that can be refused or by a
 * direct journey to the bound ruler. LivingBoundRuler decides throughout whether a devotion still
 * counts.
 */
#include "events/officer_service.h"

#include "baselib/integer.h"
#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_sorting.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "events/event_picks.h"
#include "events/event_scenes.h"
#include "events/officer_monthly_steps.h"
#include "ui/message_box.h"
#include "ui/speech_window.h"

namespace {

constexpr int kSageLeaves = 20009;
constexpr int kDeserterLeaves = 20018;
constexpr int kJoinsFromVacantCity = 20005;
constexpr int kJoinsWhereHeIs = 20002;
constexpr int kJoinsOnHisWay = 20003;
constexpr int kOffersService = 20043;
constexpr int kTakeHimQuestion = 20000;
constexpr int kThanksForTaking = 20049;
constexpr int kRefused = 26037;
constexpr int kHealerSpeaks = 20032;
constexpr int kFirstMedicineSpeaks = 20033;
constexpr int kSecondMedicineSpeaks = 20038;
constexpr int kHealed = 20035;
constexpr int kHealerPerson = 492;
constexpr int kFirstMedicine = 11;
constexpr int kSecondMedicine = 10;
constexpr int kMaxDeserters = 5;
constexpr int kWeakRulerFame = 500;

// Carries the ruler into DestinationScore, which receives nothing but a city; it must be set just
// before each SelectCities call that uses that score.
int ScoredRuler = 255;

uint32_t SageScore(int officer) { return IsOfficerSage(officer) ? 1 : 0; }

// Devoted, pledged and sage officers are left out whatever their loyalty. The rest count as
// discontented only with loyalty under 80 and a distance above 14 together.
uint32_t DiscontentScore(int officer) {
    if (IsOfficerDevoted(officer) || IsOfficerSage(officer) || IsOfficerPledged(officer)) return 0;
    if (GetOfficerLoyalty(officer) >= 80) return 0;
    return CompatibilityDistance(officer, GetOfficerLord(officer)) > 14 ? 1 : 0;
}

uint32_t DestinationScore(int city) {
    // The ruler's own cities score 1 to 100 and the others 102 to 201, so the officer ends in a
    // city of the ruler he leaves only when no other can be chosen.
    return static_cast<uint32_t>(RandomBelow(100) + 1 + (GetCityRuler(city) == ScoredRuler ? 0 : 101));
}

uint32_t DevotedScore(int officer) { return IsOfficerDevoted(officer) ? 1 : 0; }

bool WantsToApproach(int officer, int ruler) {
    // A sage has a flat 5 percent, whatever his distance from the ruler or the ruler he shuns.
    if (IsOfficerSage(officer)) return PercentChance(5);
    if (GetOfficerShunnedRuler(officer) == ruler) return false;
    if (PercentChance(50)) return false;
    return CompatibilityDistance(GetRulerOfficer(ruler), officer) <= 10;
}

// The chance that a computer ruler takes an officer devoted to another.
uint32_t AcceptChance(int officer, int ruler) {
    // With no living bound ruler there is nothing to suspect, so an ordinary free officer is taken
    // for certain.
    const int bound = LivingBoundRuler(officer);
    if (bound == 255) return 100;
    if (SelectRulerOfficers(kServingOfficers, ruler, DevotedScore, nullptr) >= 3) return 0;
    if (AreOfficersKin(officer, GetRulerOfficer(bound))) return 0;
    // The abler the devotee, the less he is trusted: top ability 80 leaves 12000 - 10000 = 2000, a
    // chance of about 44 percent, and from 96 on nothing is left.
    const int room = 12000 - 125 * GetOfficerTopAbility(officer);
    return room <= 0 ? 0 : IntegerSqrt(static_cast<uint32_t>(room));
}

// A healer's city healed; when anyone was and he is a person's, his words
// and the notice.
void HealAndTell(int healer, int speech) {
    // The healing call stands first so that it runs for computer rulers' healers too; only the
    // telling is limited to a person's.
    if (HealCityOfficers(healer) == 0 || !IsOfficerOfPlayer(healer)) return;
    ShowOfficerRemark(healer, EventMessage(speech, {healer}));
    AnnounceSuccess(EventMessage(kHealed, {healer}));
}

}  // namespace

int LivingBoundRuler(int officer) {
    const int ruler = GetOfficerBoundRuler(officer);
    // The range is tested first, so IsRulerGone is asked only about real ruler numbers.
    if (ruler < 1 || ruler > kRulerCount || IsRulerGone(ruler)) return 255;
    return ruler;
}

void RunSagesLeaving() {
    uint32_t rulers[kRulerCount + 1];
    ListRulers(0, rulers);
    for (const uint32_t* r = rulers; *r != 255; ++r) {
        const int ruler = static_cast<int>(*r);
        const int fame = GetRulerFame(ruler);
        uint32_t sages[kOfficerCount + 1];
        SelectRulerOfficers(kServingButRuler, ruler, SageScore, sages);
        uint32_t leaving[kOfficerCount + 1];
        int count = 0;
        for (const uint32_t* o = sages; *o != 0xFFFF; ++o) {
            // Fame 700 gives 17 - 10 = 7 percent; from fame 1190 on the result is 0 or less and
            // the sages stay.
            const int chance = 17 - fame / 70;
            if (PercentChance(chance < 0 ? 0 : static_cast<uint32_t>(chance))) leaving[count++] = *o;
        }
        // Departures wait until every sage of this ruler has had his roll.
        for (int i = 0; i < count; ++i) LeaveForAnotherCity(static_cast<int>(leaving[i]), ruler, kSageLeaves);
    }
}

void RunWeakRulerDesertions() {
    uint32_t rulers[kRulerCount + 1];
    ListRulers(0, rulers);
    for (const uint32_t* r = rulers; *r != 255; ++r) {
        const int ruler = static_cast<int>(*r);
        const int fame = GetRulerFame(ruler);
        if (fame >= kWeakRulerFame) continue;
        uint32_t candidates[kOfficerCount + 1];
        int count = SelectRulerOfficers(kServingButGovernors, ruler, DiscontentScore, candidates);
        // The shuffle gives each candidate of a longer list a chance to be among the five; a
        // shorter list is tried in its own order.
        if (count > kMaxDeserters) {
            ShuffleOfficers(candidates, count);
            count = kMaxDeserters;
        }
        const int weakness = kWeakRulerFame - fame;
        const int lord = GetRulerOfficer(ruler);
        for (int i = 0; i < count; ++i) {
            const int officer = static_cast<int>(candidates[i]);
            // Loyalty 40, distance 30 and fame 100 give (60 + 10 + 20) / 14 = 6 percent. No clamp
            // is needed, as candidates have loyalty under 80 and the ruler's fame is under 500.
            const int chance =
                ((100 - GetOfficerLoyalty(officer)) + CompatibilityDistance(lord, officer) / 3 + weakness / 20) / 14;
            if (PercentChance(static_cast<uint32_t>(chance))) {
                LeaveForAnotherCity(officer, ruler, kDeserterLeaves);
                // A ruler loses at most one deserter in each run.
                break;
            }
        }
    }
}

void LeaveForAnotherCity(int officer, int ruler, int message) {
    if (IsPlayerRuler(ruler)) ShowOfficerRemark(officer, EventMessage(message, {officer, GetRulerOfficer(ruler)}));
    const int from = GetOfficerCity(officer);
    // Soldiers are handed back to the city he leaves, before the dismissal changes where he is.
    ReturnOfficerSoldiers(officer, from, GetOfficerSoldiers(officer));
    ScoredRuler = ruler;
    SelectCities(0x80, DestinationScore, nullptr);
    DismissOfficer(officer, static_cast<int>(QueryPicks.highestCity));
}

void RunFreeOfficerVisits() {
    for (int city = 1; city <= kCityCount; ++city) {
        uint32_t free[kOfficerCount + 1];
        ListCityOfficers(kFreeOfficers, city, free);
        for (const uint32_t* o = free; *o != 0xFFFF; ++o) {
            const int officer = static_cast<int>(*o);
            // Taken by an earlier offer of this list, he is no longer free here.
            if (IsOfficerFree(officer) && GetOfficerCity(officer) == city) ConsiderFreeOfficer(officer, city);
        }
    }
}

void ConsiderFreeOfficer(int officer, int city) {
    const int ruler = GetCityRuler(city);
    const int bound = LivingBoundRuler(officer);
    // Devotion to a fallen ruler counts for nothing, and such an officer is treated like any other
    // free man.
    const bool devoted = IsOfficerDevoted(officer) && bound != 255;
    if (ruler == 255) {
        if (devoted) JoinRulerDirectly(officer, bound, city, 0);
        return;
    }
    if (!devoted) {
        if (WantsToApproach(officer, ruler)) OfferService(officer, ruler);
    } else if (bound == ruler) {
        // A devoted officer found under another ruler offers himself there first, and travels on
        // to his own ruler only when turned away.
        JoinRulerDirectly(officer, ruler, city, 1);
    } else if (OfferService(officer, ruler) == 0) {
        JoinRulerDirectly(officer, bound, city, 2);
    }
}

void JoinRulerDirectly(int officer, int ruler, int city, int index) {
    static constexpr int kNotices[3] = {kJoinsFromVacantCity, kJoinsWhereHeIs, kJoinsOnHisWay};
    int target = city;
    // The index picks both the notice and the place: with 1 he joins where he stands, with 0 or 2
    // he goes to the ruler's home, or stays free without a word if there is none.
    if (index != 1) {
        // A ruler without a city has nowhere to take him in.
        target = RulerHomeCity(ruler);
        if (!IsCityInTable(target)) return;
    }
    TransferOfficer(officer, ruler, target, JoinFromFree);
    // The notice names the city where he was found, not the one he joins.
    if (IsPlayerRuler(ruler)) ShowEventNotice(EventMessage(kNotices[index], {officer, GetRulerOfficer(ruler)}, city));
}

int OfferService(int officer, int ruler) {
    const int lord = GetRulerOfficer(ruler);
    if (IsPlayerRuler(ruler)) {
        CentredSpeech speech(officer, EventMessage(kOffersService, {officer, lord}));
        const int yes = AskBesideSpeaker(speech, EventMessage(kTakeHimQuestion, {lord}));
        speech.Say(EventMessage(yes ? kThanksForTaking : kRefused, {officer, lord}));
        speech.Close();
        if (!yes) return 0;
    } else if (!IsOfficerDevotedTo(officer, ruler) && !PercentChance(AcceptChance(officer, ruler))) {
        return 0;
    }
    TransferOfficer(officer, ruler, GetOfficerCity(officer), JoinFromFree);
    return 1;
}

void RunHealers() {
    const int healer = FindOfficerByPerson(kHealerPerson);
    // A healer without a ruler treats nobody. When two healers share a city, the first leaves no
    // injured for the second, who then says nothing.
    if (healer != 0xFFFF && GetOfficerRuler(healer) != 255) HealAndTell(healer, kHealerSpeaks);
    for (auto [item, speech] : {std::pair{kFirstMedicine, kFirstMedicineSpeaks},
                                std::pair{kSecondMedicine, kSecondMedicineSpeaks}}) {
        const int owner = GetItemOwner(item);
        if (owner != 0xFFFF) HealAndTell(owner, speech);
    }
    // Items beyond the built-in ones heal silently, and only if they are medical books with an
    // owner.
    for (int item = kBuiltinItemCount; item < kItemCount; ++item) {
        if (!ItemExists(item) || !IsMedicalBook(item)) continue;
        const int owner = GetItemOwner(item);
        if (owner != 0xFFFF) HealCityOfficers(owner);
    }
}

int HealCityOfficers(int officer) {
    const int status = GetOfficerStatus(officer);
    // The statuses after OfficerGeneral do not serve, so a healer who is free or in training cures
    // no one.
    if (status > OfficerGeneral) return 0;
    uint32_t serving[kOfficerCount + 1];
    ListCityOfficers(kServingOfficers, GetOfficerCity(officer), serving);
    int healed = 0;
    for (const uint32_t* o = serving; *o != 0xFFFF; ++o) {
        if (GetOfficerInjury(static_cast<int>(*o)) > 0) {
            SetOfficerInjury(static_cast<int>(*o), 0);
            ++healed;
        }
    }
    return healed;
}

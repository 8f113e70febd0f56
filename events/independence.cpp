/*
 * Founds new rulers out of officers who turn on their lord. One path picks a city whose governor
 * breaks away, the other picks a rebel and lets his war skill decide between victory and
 * expulsion; both need an empty ruler slot first. A successful leader fills the slot through
 * FoundRuler, loses his rebellious mark and gets the city through TakeOverCity, which sorts the
 * officers serving there. Picks come back through the shared QueryPicks, so each result is copied
 * out before another selection runs.
 */
#include "events/independence.h"

#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/end_condition_targets.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "data/yearly_goal.h"
#include "data/yearly_goal_rules.h"
#include "events/diplomatic_countdowns.h"
#include "events/event_picks.h"
#include "events/event_scenes.h"
#include "screens/city_animation.h"
#include "ui/message_box.h"
#include "ui/speech_window.h"

namespace {

constexpr int kGovernorSpeaks = 20042;
constexpr int kIndependenceOfPersons = 19027;
constexpr int kIndependence = 19028;
constexpr int kRisingOfPersons = 19029;
constexpr int kRising = 19030;
constexpr int kDrivenOut = 19031;
constexpr int kRebelsWinOfPersons = 19032;
constexpr int kRebelsWin = 19033;
constexpr int kRisingStill = 8;
constexpr int kStillSound = 2;
constexpr int kRisingSound = 10;
constexpr int kSilentFlag = 79;
constexpr uint32_t kRebelsPick = 8735;

int FirstEmptySlot() {
    uint32_t empty[kRulerCount + 1];
    return ListRulers(1, empty) == 0 ? 255 : static_cast<int>(empty[0]);
}

// Training has to be set before morale, which is worked out from the stored training: war 90 gives
// training 72 and morale 48.
void Equip(int officer, int soldiers) {
    SetOfficerSoldiers(officer, soldiers);
    SetOfficerTraining(officer, 80 * GetOfficerWar(officer) / 100);
    SetOfficerMorale(officer, GetOfficerTraining(officer) * 2 / 3);
}

// The head of the city's serving list when he may break away.
int EligibleGovernor(int city) {
    if (IsCityVacant(city)) return kNoOfficer;
    const int g = GetCityServingHead(city);
    if (IsNoOfficer(g) || GetOfficerStatus(g) == OfficerRuler || IsOfficerDevoted(g) || IsOfficerPledged(g) ||
        IsOfficerSage(g))
        return kNoOfficer;
    return g;
}

// A score of 0 keeps a city out of the pick; the eligible ones draw 1..200, so chance alone
// decides among them.
uint32_t ScoreRebelliousGovernor(int city) {
    const int g = EligibleGovernor(city);
    return !IsNoOfficer(g) && IsOfficerRebellious(g) ? static_cast<uint32_t>(RandomBelow(200) + 1) : 0;
}

uint32_t ScoreAmbitiousGovernor(int city) {
    const int g = EligibleGovernor(city);
    if (IsNoOfficer(g)) return 0;
    const int loyalty = GetOfficerLoyalty(g), duty = GetOfficerDuty(g), ambition = GetOfficerAmbition(g);
    if (loyalty > 79 || duty > 9 || ambition < 10) return 0;
    // The limits above keep this percentage positive: ambition 10, duty 9 and loyalty 79 give the
    // lowest, 2 + 51 = 53. Ambition 15, duty 3 and loyalty 60 give 24 + 70 = 94.
    if (!PercentChance(static_cast<uint32_t>(2 * (ambition - duty) + 130 - loyalty))) return 0;
    return static_cast<uint32_t>(RandomBelow(200) + 1);
}

// An officer in the same city as his lord does not rise, nor does a devoted one, even when marked
// rebellious.
uint32_t ScoreRebel(int officer) {
    if (!IsOfficerRebellious(officer) || IsOfficerDevoted(officer)) return 0;
    const int lord = GetOfficerLord(officer);
    if (IsNoOfficer(lord) || GetOfficerCity(lord) == GetOfficerCity(officer)) return 0;
    return RandomPickScore();
}

// The score function receives nothing but a city, so the city being lost is passed through this
// variable, which must be set before the selection.
int RetreatFrom = 0;
uint32_t ScoreRetreat(int city) {
    if (city == RetreatFrom) return 0;
    const int head = GetCityServingHead(city);
    // A city headed by a ruler outranks the rest: loyalty 100 scores only 101.
    if (!IsNoOfficer(head) && GetOfficerStatus(head) == OfficerRuler) return 200;
    return static_cast<uint32_t>(GetCityLoyalty(city) + 1);
}

// Read by ScoreExile, so it must hold the owner of the city being left before ExileCity is called
// with that score.
int OwnerOfLeft = 255;
uint32_t ScoreExile(int city) {
    // The ranges do not overlap: cities of the owner being left score 1..100, others 101..200. An
    // exile therefore goes to the same owner's land only when no other neighbour can be picked.
    return static_cast<uint32_t>(RandomBelow(100) + (GetCityRuler(city) == OwnerOfLeft ? 1 : 101));
}
uint32_t ScoreAnyNeighbour(int) { return static_cast<uint32_t>(RandomBelow(100) + 1); }

// The neighbour of the city where one who leaves becomes free; 255 when the
// city has no neighbour.
int ExileCity(int city, uint32_t (*score)(int)) {
    SelectCitiesFromCity(0x08 | 0x80, city, score, nullptr);
    return static_cast<int>(QueryPicks.highestCity);
}

// His soldiers stay in the city he leaves; he is free in the other.
void SendAway(int officer, int from, int to, int shunned) {
    // The soldiers are handed back first, while he still belongs to the city he leaves.
    ReturnOfficerSoldiers(officer, from, GetOfficerSoldiers(officer));
    DismissOfficer(officer, to);
    SetOfficerShunnedRuler(officer, shunned);
}

void FoundRuler(int city, int leader, int slot, int oldRuler) {
    // The slot gets its ruler before stocks and fame points are assigned to it.
    InstallRuler(slot, leader);
    ShareStocksWithNewRuler(city, slot, oldRuler);
    SetRulerFamePoints(slot, NewRulerFamePoints(leader));
}

}  // namespace

int NewRulerFamePoints(int leader) {
    // Fame 5000 and charm 80 give 50 + 80 = 130, so 300 + 390 = 690 points.
    return 300 + 300 * (GetOfficerFame(leader) / 100 + GetOfficerCharm(leader)) / 100;
}

// The more loyal he was to the old ruler, the less he is to the new: 100 becomes 10, 70 becomes
// 37, 69 becomes 42 and 0 becomes 90.
int TakeOverLoyalty(int loyalty) { return loyalty > 69 ? 100 - loyalty * 90 / 100 : 90 - loyalty * 70 / 100; }

int TryIndependence() {
    // The slot is looked for first, so with every slot taken no governor is scored and no random
    // number is drawn for him.
    const int slot = FirstEmptySlot();
    if (slot == 255) return 0;
    const int city = FindIndependenceCity();
    if (city == 255) return 0;
    // The serving head is the same officer the score functions judged as governor.
    DeclareIndependence(city, GetCityServingHead(city), slot);
    return 1;
}

int FindIndependenceCity() {
    SelectCities(0x80, ScoreRebelliousGovernor, nullptr);
    if (QueryPicks.highestCity != 255) return static_cast<int>(QueryPicks.highestCity);
    // Ambition counts only when no rebellious governor was found.
    SelectCities(0x80, ScoreAmbitiousGovernor, nullptr);
    return static_cast<int>(QueryPicks.highestCity);
}

void DeclareIndependence(int city, int governor, int slot) {
    // Read before FoundRuler makes the governor a ruler himself; the sharing of stocks and the
    // hostility still need the old one.
    const int oldRuler = GetOfficerRuler(governor);
    // The flag silences only the animation, remark and still; the city changes hands either way.
    if (!TestEventFlag(kSilentFlag)) {
        const bool persons = IsOfficerOfPlayer(governor);
        PlayCityAnimation(city, AnimRevolt);
        ShowOfficerRemark(governor, EventMessage(kGovernorSpeaks, {governor}, city));
        ShowEventStill(kRisingStill,
                       EventMessage(persons ? kIndependenceOfPersons : kIndependence, {GetOfficerLord(governor), governor}, city),
                       kStillSound, persons);
    }
    FoundRuler(city, governor, slot, oldRuler);
    // TakeOverCity skips the leader, so his mark has to be cleared here.
    ClearOfficerRebellious(governor);
    TakeOverCity(city, governor, slot, oldRuler);
    for (int r = 1; r <= kRulerCount; ++r) {
        if (r == oldRuler || IsRulerGone(r) || !IsPlayerRuler(r)) continue;
        YearlyGoal goal = GetRulerYearlyGoal(r);
        // The goal is a local copy and is written back only when the independence changed it.
        if (NoteIndependenceForGoal(goal, oldRuler)) SetRulerYearlyGoal(r, goal);
    }
}

void TryRebellion() {
    const int slot = FirstEmptySlot();
    if (slot == 255) return;
    SelectOfficers(kRebelsPick, ScoreRebel, nullptr);
    const int rebel = static_cast<int>(QueryPicks.highestOfficer);
    if (rebel == 0xFFFF) return;
    const int city = GetOfficerCity(rebel);
    const bool persons = IsOfficerOfPlayer(rebel);
    PlayCityAnimation(city, AnimRevolt);
    ShowTimedMessage(EventMessage(persons ? kRisingOfPersons : kRising, {rebel}, city), persons ? kRisingSound : 0xFFFF,
                     2, 0xFFFF);
    uint32_t serving[kOfficerCount + 1];
    ListCityOfficers(kServingOfficers, city, serving);
    for (const uint32_t* o = serving; *o != 0xFFFF; ++o) {
        const int officer = static_cast<int>(*o);
        // Every serving officer loses a tenth of his soldiers before the outcome is drawn,
        // whichever side wins: 1005 lose 100.
        SubOfficerSoldiers(officer, GetOfficerSoldiers(officer) * 10 / 100);
    }
    // War 90 gives a 45 % chance of taking the city.
    if (PercentChance(static_cast<uint32_t>(GetOfficerWar(rebel) / 2))) RebelTakesCity(city, rebel, slot);
    else ExpelRebels(city, rebel);
}

void RebelTakesCity(int city, int rebel, int slot) {
    const bool persons = IsOfficerOfPlayer(rebel);
    ShowEventStill(kRisingStill, EventMessage(persons ? kRebelsWinOfPersons : kRebelsWin, {GetOfficerLord(rebel), rebel}, city),
                   kStillSound, persons);
    const int governor = GetCityGovernor(city);
    // The rebel need not be the governor, so whoever holds the post gives it up before the new
    // ruler is set.
    if (!IsNoOfficer(governor)) ClearOfficerGovernor(governor);
    const int oldRuler = GetOfficerRuler(rebel);
    FoundRuler(city, rebel, slot, oldRuler);
    // A ruler stands at the head of his city's list.
    MoveOfficer(rebel, city);
    ClearOfficerRebellious(rebel);
    TakeOverCity(city, rebel, slot, oldRuler);
}

void ExpelRebels(int city, int rebel) {
    const bool tell = IsOfficerOfPlayer(rebel);
    // The failed rising costs the city 15 % of its loyalty: 80 drops by 12 to 68.
    SubCityLoyalty(city, GetCityLoyalty(city) * 15 / 100);
    OwnerOfLeft = GetCityRuler(city);
    uint32_t serving[kOfficerCount + 1];
    // The officers are listed before the loop because it sends some of them out of the city.
    ListCityOfficers(kServingButRuler, city, serving);
    for (const uint32_t* o = serving; *o != 0xFFFF; ++o) {
        const int officer = static_cast<int>(*o);
        if (!IsOfficerRebellious(officer) || IsOfficerDevoted(officer)) continue;
        // Each follower gets his own draw, so the group may scatter over several cities.
        const int to = ExileCity(city, ScoreExile);
        ClearOfficerRebellious(officer);
        // A city without a road out keeps him, no longer rebellious.
        if (to == 255) continue;
        // The ruler he will shun is read here, before SendAway dismisses him.
        SendAway(officer, city, to, GetOfficerRuler(officer));
        if (tell) AnnounceFailure(EventMessage(kDrivenOut, {officer}));
    }
}

void TakeOverCity(int city, int leader, int newRuler, int oldRuler) {
    RetreatFrom = city;
    SelectCitiesFromCity(0x100 | 0x80, city, ScoreRetreat, nullptr);
    // Copied at once because ExileCity, called in the loop below, overwrites the shared pick. The
    // choice is also made while the city still belongs to the old ruler.
    const int retreat = static_cast<int>(QueryPicks.highestCity);
    ChangeCityRuler(city, newRuler);
    if (GetWorldHooks().updateCityFlag != nullptr) GetWorldHooks().updateCityFlag(city);
    // Charm 80 gives the leader 16000 soldiers.
    Equip(leader, 20000 * GetOfficerCharm(leader) / 100);
    uint32_t serving[kOfficerCount + 1];
    ListCityOfficers(kServingOfficers, city, serving);
    for (const uint32_t* o = serving; *o != 0xFFFF; ++o) {
        const int officer = static_cast<int>(*o);
        if (officer == leader) continue;
        const int loyalty = GetOfficerLoyalty(officer);
        if (IsOfficerRebellious(officer)) {
            // The rebellious mark is tested before loyalty, so such an officer joins however loyal
            // he is. A compatibility distance of 50 gives him loyalty 90.
            JoinNewRuler(newRuler, officer, 100 - CompatibilityDistance(leader, officer) / 5);
        } else if (loyalty > 69) {
            if (retreat != 255) {
                // A loyal officer who has somewhere to retreat to keeps his old ruler and is not
                // equipped anew.
                MoveOfficer(officer, retreat);
                continue;
            }
            // With no retreat, a devoted officer joins without a draw. The others have an even
            // chance of exile, and they too join when no neighbour is found.
            const int exile = IsOfficerDevoted(officer) || RandomBelow(2) != 0 ? 255 : ExileCity(city, ScoreAnyNeighbour);
            if (exile != 255) SendAway(officer, city, exile, newRuler);
            else JoinNewRuler(newRuler, officer, RandomBelow(5) + TakeOverLoyalty(loyalty));
        } else {
            // Loyalty 50 becomes 90 - 35 = 55, and the draw makes it 55..64.
            JoinNewRuler(newRuler, officer, RandomBelow(10) + TakeOverLoyalty(loyalty));
        }
    }
    SetNewRulerHostility(oldRuler, newRuler);
    ChooseRulerTargets(newRuler);
}

void JoinNewRuler(int newRuler, int officer, int loyalty) {
    const int ruler = GetOfficerRuler(officer);
    // The adviser's post is emptied while the officer still points to his old ruler; after the
    // change of ruler below, that slot could no longer be found through him.
    if (ruler >= 1 && ruler <= kRulerCount && GetRulerAdviser(ruler) == officer) SetRulerAdviser(ruler, kNoOfficer);
    SetOfficerLoyalty(officer, loyalty);
    SetOfficerRuler(officer, newRuler);
    ClearOfficerRebellious(officer);
    SetOfficerRank(officer, 255);
    // His charm is the percentage of his maximum he starts with: charm 70 and a maximum of 10000
    // give 7000 soldiers.
    Equip(officer, GetOfficerMaxSoldiers(officer) * GetOfficerCharm(officer) / 100);
}

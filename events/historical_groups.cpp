// The effects of the later groups of historical events and the one table of
// every event in the order they are tried each month.
#include <algorithm>

#include "baselib/random.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "events/event_picks.h"
#include "events/historical_events.h"
#include "events/historical_support.h"
#include "events/ruler_succession.h"

namespace {

// Answer of FindPerson when nobody is in play, and also the mark that ends an officer list, as in
// GarrisonCity39. It is not the 255 used beside it, which means no ruler or no city, so the two
// must not be tested in each other's place.
constexpr int kNone = 0xFFFF;
constexpr int kFarCity = 20;

// Used as a guard before anything is changed, so that one missing person cancels the whole effect
// instead of leaving it half applied. Being in play does not mean serving a ruler; effects that
// need a realm test that separately.
bool AllInPlay(std::initializer_list<int> persons) {
    for (int p : persons)
        if (FindPerson(p) == kNone) return false;
    return true;
}

// The person's city when he serves a ruler and stands in one of its cities.
int CityOfServing(int person) {
    const int ruler = PersonRuler(person);
    if (ruler == 255) return 255;
    const int city = GetOfficerCity(FindPerson(person));
    // The city must belong to his own ruler. Someone standing in a foreign city gives 255, so
    // callers that hire into the returned city hire into this person's realm.
    return IsRealCity(city) && GetCityRuler(city) == ruler ? city : 255;
}

void GainFiveThousand(int officer) { MergeOfficerSoldiers(officer, 5000, 100, 100); }

// Sent away from his ruler to the free list of city 20; a ruler officer
// cannot be sent away.
bool CanSendAway(int person) { return PersonServes(person) && !IsOfficerRuler(FindPerson(person)); }
// Makes no test of its own: the caller must have had a true CanSendAway for the same person first.
void SendAway(int person) {
    const int o = FindPerson(person);
    DismissOfficer(o, kFarCity);
}

}  // namespace

// ---- group F ----

void RunWorks(int f) {
    const int ruler = PersonRuler(59);
    if (ruler == 255) return;
    // The table passes 0 for the scene of 207, which only costs gold, and 1 for the scene of 210,
    // which brings the gains and needs city 7 to be in the realm of person 59.
    if (f == 1) {
        if (GetCityRuler(7) != ruler) return;
        AddCityCommerce(7, 100);
        AddCityLoyalty(7, 20);
        AddCityPopulation(7, 500);
        AddRulerFamePoints(ruler, 50);
    } else {
        SpendRulerGold(ruler, 10000);
    }
}

void PraisePerson59() {
    // Person 104 has to be in play although nothing changes for him. PersonServes is asked as well
    // because a person in play may be without a ruler, and PersonRuler(59) would then give 255 as
    // the ruler whose fame is raised.
    if (!AllInPlay({59, 104}) || !PersonServes(59)) return;
    RaiseRealmSupport(59, 10);
    ChangeRealmLoyalty(59, 10, true);
    ChangePersonLoyalty(118, 100, true);
    AddRulerFamePoints(PersonRuler(59), 50);
}

void InstallGovernorOfCity15() {
    if (!AllInPlay({71, 83, 302})) return;
    const int ruler = PersonRuler(71);
    // Persons 302 and 83 are sent to these two cities, so both must belong to the ruler of person
    // 71. All tests stand before the first move, so a lost city 41 also keeps 302 from taking
    // office in city 15.
    if (ruler == 255 || GetCityRuler(15) != ruler || GetCityRuler(41) != ruler) return;
    const int o302 = FindPerson(302);
    const int o83 = FindPerson(83);
    // Both must serve that same ruler and neither may be a ruler officer himself.
    if (PersonRuler(302) != ruler || PersonRuler(83) != ruler || IsOfficerRuler(o302) || IsOfficerRuler(o83)) return;
    // The move comes before the appointment, so that the officer already stands in city 15 when he
    // is named its governor.
    MoveOfficer(o302, 15);
    SetCityGovernor(15, o302);
    MoveOfficer(o83, 41);
    ChangePersonLoyalty(83, 10, false);
    SubRulerFamePoints(ruler, 50);
}

void GarrisonCity39(uint32_t result) {
    if (!AllInPlay({71, 44}) || result == 0) return;
    const int ruler = PersonRuler(71);
    if (ruler == 255) return;
    // Result 1 sends person 44 to city 39. Any other result that is not 0 leaves him where he is
    // and costs his loyalty and the ruler's fame; that branch does not ask who holds city 39.
    if (result == 1) {
        const int o44 = FindPerson(44);
        if (GetCityRuler(39) != ruler || PersonRuler(44) != ruler || IsOfficerRuler(o44)) return;
        MoveOfficer(o44, 39);
        AddRulerFamePoints(ruler, 50);
        // One place for each officer and one for the end mark, so the list fits even if everybody
        // serves in this city.
        uint32_t serving[kOfficerCount + 1];
        // Listed after the move, so person 44 is counted with the garrison he has just joined and
        // shares its gains.
        ListCityOfficers(kServingOfficers, 39, serving);
        for (const uint32_t* o = serving; *o != kNone; ++o) {
            AddOfficerMorale(static_cast<int>(*o), 100);
            AddOfficerTraining(static_cast<int>(*o), 100);
        }
    } else {
        ChangePersonLoyalty(44, 10, false);
        SubRulerFamePoints(ruler, 50);
    }
}

void FloodWorksOfCity19(uint32_t result) {
    // The table lets every result but 0 through, so the choice of 1 is made here; with any other
    // result neither gold nor works are touched. Person 322 must be in play too, though only his
    // loyalty changes.
    if (result != 1 || !AllInPlay({59, 322})) return;
    const int ruler = PersonRuler(59);
    if (ruler == 255 || GetCityRuler(19) != ruler) return;
    SpendRulerGold(ruler, 3000);
    AddCityFloodControl(19, 25);
    AddCityDevelopment(19, 200);
    AddCityLoyalty(19, 10);
    ChangePersonLoyalty(322, 100, true);
    AddRulerFamePoints(ruler, 50);
}

// Result 1 gives the ruler of person 62 the food at a price of 3 fame points. Other results change
// nothing.
void GiveGrain(uint32_t result) {
    const int ruler = PersonRuler(62);
    if (result != 1 || ruler == 255) return;
    AddRulerFood(ruler, 30000);
    SubRulerFamePoints(ruler, 3);
}

// Asked twice: the table uses it to name the officer the scene is run with, and GiveHorse asks
// again when the scene is over, because an effect is handed only the result.
int HorseOwner() {
    const int owner = GetItemOwner(27);
    // The range is tested first, since the item may have no officer as owner and the number is
    // then no index for the officer calls that follow. Officer numbers here run from 1 to
    // kOfficerCount.
    if (owner < 1 || owner > kOfficerCount || IsOfficerDead(owner)) return kNone;
    const int ruler = GetOfficerRuler(owner);
    const int status = GetOfficerStatus(owner);
    // A free or undiscovered owner does not count: he must be the ruler, a strategist or a general
    // of a ruler still in play.
    if ((status != OfficerRuler && status != OfficerStrategist && status != OfficerGeneral) || !RulerInPlay(ruler)) return kNone;
    return IsRealCity(GetOfficerCity(owner)) ? owner : kNone;
}

void GiveHorse(uint32_t result) {
    const int owner = HorseOwner();
    const int o2 = FindPerson(2);
    if (result != 1 || owner == kNone || o2 == kNone || o2 == owner) return;
    const int city = GetOfficerCity(owner);
    // Tested before anything changes. If person 2 cannot join in the owner's city, the item stays
    // with its owner and no loyalty is given.
    if (!CanJoinInCity(o2, city)) return;
    JoinInCity(o2, city);
    AddOfficerLoyalty(o2, 100);
    // The item changes hands last, once person 2 is in the owner's city. The owner's city was read
    // before this, while he could still be found through the item.
    GiveItem(27, o2);
}

void ReconcilePersons35And73() {
    const int a = PersonRuler(35);
    const int b = PersonRuler(73);
    // Two different realms are needed; when both persons serve the same ruler there is nobody to
    // be reconciled with.
    if (a == 255 || b == 255 || a == b) return;
    // Hostility is kept for each direction, so a lasting peace needs both calls.
    LowerHostility(a, b, 100);
    LowerHostility(b, a, 100);
}

void RecruitPerson108(uint32_t result) {
    if (result != 1 || !AllInPlay({35, 108})) return;
    const int ruler = PersonRuler(35);
    const int city = CityOfServing(35);
    const int o108 = FindPerson(108);
    const int status = GetOfficerStatus(o108);
    // Only someone undiscovered or free is recruited. If person 108 already serves any ruler, the
    // event does nothing, not even for the fame.
    if (ruler == 255 || city == 255 || (status != OfficerUndiscovered && status != OfficerFree)) return;
    JoinInCity(o108, city);
    AddOfficerLoyalty(o108, 100);
    AddRulerFamePoints(ruler, 50);
    // The rank is given after joining, when he is already an officer of the realm.
    SetOfficerStatus(o108, OfficerStrategist);
}

void StudyOfPerson29() {
    if (!AllInPlay({63, 29, 211, 122})) return;
    const int ruler = PersonRuler(63);
    if (ruler == 255) return;
    const int o29 = FindPerson(29);
    const int intelligence = GetOfficerBaseIntelligence(o29);
    // Raises by 5 but never past 99: 90 becomes 95, and 97 becomes 99 because only 2 are left. The
    // test keeps higher values out; with 100 the smaller number would be -1 and the study would
    // lower him.
    if (intelligence <= 98) SetOfficerIntelligence(o29, intelligence + std::min(99 - intelligence, 5));
    for (int p : {29, 211, 122}) ChangePersonLoyalty(p, 10, true);
    AddRulerFamePoints(ruler, 50);
}

void PayTributeForCity11() {
    const int owner = GetCityRuler(11);
    if (!RulerInPlay(owner)) return;
    // The random number is 0, 1 or 2, so the tribute is 2000, 3000 or 4000 gold.
    AddRulerGold(owner, RandomBelow(3) * 1000 + 2000);
    AddRulerFamePoints(owner, 50);
}

void HonourHeroes() {
    if (!AllInPlay({191, 148})) return;
    for (int p : {191, 148}) {
        const int o = FindPerson(p);
        AddOfficerMorale(o, 100);
        AddOfficerFame(o, 300);
        // Done for each of the two, so a city where both of them are gets the gain twice. Neither
        // has to serve a ruler, which is why the city is tested before it is used.
        if (IsRealCity(GetOfficerCity(o))) AddCityLoyalty(GetOfficerCity(o), 20);
    }
}

void SwearOath() {
    if (!AllInPlay({1, 3})) return;
    AddOfficerLoyalty(FindPerson(1), 100);
    AddOfficerLoyalty(FindPerson(3), 100);
    AddOfficerFame(FindPerson(1), 300);
    AddOfficerMorale(FindPerson(1), 100);
}

void JudgePerson43(uint32_t result) {
    // The city of person 59 is needed for both outcomes, although only the death of person 43
    // changes its loyalty. Result 1 is death, any other result but 0 is mercy.
    if (result == 0 || !AllInPlay({59, 43})) return;
    const int ruler = PersonRuler(59);
    const int city = CityOfServing(59);
    if (ruler == 255 || city == 255) return;
    if (result == 1) {
        const int o43 = FindPerson(43);
        // Only an officer can be judged, not a ruler officer.
        if (IsOfficerRuler(o43)) return;
        ChangeRealmLoyalty(59, 10, true);
        AddCityLoyalty(city, 10);
        SubRulerFamePoints(ruler, 50);
        // Killed last, after the realm and the city have had their gains and the ruler has paid in
        // fame.
        KillOfficer(o43);
    } else {
        ChangePersonLoyalty(43, 100, true);
        AddRulerFamePoints(ruler, 50);
    }
}

void LevyInCity33(uint32_t result) {
    const int ruler = GetCityRuler(33);
    if (!RulerInPlay(ruler)) return;
    const int adviser = GetRulerAdviser(ruler);
    // Without an adviser there is no levy at all, since he bears part of the cost. Result 1 is the
    // full levy, 3 costs only the adviser's vigour, and 2 or anything else ends here.
    if (adviser == kNone || (result != 1 && result != 3)) return;
    if (result == 1) {
        AddCityPopulation(33, 300);
        SubCityLoyalty(33, 10);
        AddCityReserve(33, 10000);
        SubRulerFamePoints(ruler, 50);
    }
    SubOfficerVigour(adviser, 50);
}

void JoinPerson16ToPerson63() {
    const int o16 = FindPerson(16);
    const int city = CityOfServing(63);
    // The order matters: a missing person 16 has to be caught before his number goes to the
    // officer calls further right. A ruler officer is not taken from his realm.
    if (o16 == kNone || city == 255 || o16 == FindPerson(63) || IsOfficerRuler(o16) || !CanJoinInCity(o16, city)) return;
    JoinInCity(o16, city);
    AddOfficerLoyalty(o16, 100);
}

void JoinPerson113ToPerson35() {
    if (!AllInPlay({113, 35})) return;
    const int o113 = FindPerson(113);
    // Taken from where person 35 stands, not from CityOfServing, so he may be without a ruler
    // here. Nobody is hired in this effect: person 113 is only moved.
    const int city = GetOfficerCity(FindPerson(35));
    const int status = GetOfficerStatus(o113);
    if (!IsRealCity(city) || IsOfficerRuler(o113) || status == OfficerUndiscovered) return;
    // Within his own list: a serving officer only to a city of his own ruler.
    if ((status == OfficerStrategist || status == OfficerGeneral) && GetCityRuler(city) != GetOfficerRuler(o113)) return;
    // If he is already there the move is left out, but the loyalty and fame are still given.
    if (GetOfficerCity(o113) != city) MoveOfficer(o113, city);
    AddOfficerLoyalty(o113, 100);
    AddOfficerFame(o113, 100);
}

namespace {

// A hidden son found: revealed and hired in person 59's city.
void FindSon(int son, int other) {
    // The other person must be in play as well, because he shares the fame. For FindPerson11 that
    // is person 12, the son of the earlier scene.
    if (!AllInPlay({son, other, 59})) return;
    const int city = CityOfServing(59);
    const int o = FindPerson(son);
    const int status = GetOfficerStatus(o);
    // A son who already serves someone is not hired away, and then nobody gains fame.
    if (city == 255 || (status != OfficerUndiscovered && status != OfficerFree)) return;
    JoinInCity(o, city);
    AddOfficerLoyalty(o, 100);
    AddOfficerFame(o, 200);
    AddOfficerFame(FindPerson(other), 200);
}

}  // namespace

// Unlike FindPerson, which looks someone up, these two are effects and return nothing: the first
// number is the son who is hired, the second the person who shares the fame.
void FindPerson12() { FindSon(12, 6); }
void FindPerson11() { FindSon(11, 12); }

void KillPerson250() {
    // If he serves nobody or is not in play, he is left alone.
    if (!PersonServes(250)) return;
    KillOfficer(FindPerson(250));
}

void QuarrelOfPersons35And73() {
    if (!AllInPlay({35, 73, 30})) return;
    const int a = PersonRuler(35);
    const int b = PersonRuler(73);
    if (a == 255 || b == 255 || a == b) return;
    LowerHostility(a, b, 10);
    LowerHostility(b, a, 10);
    AddRulerFamePoints(a, 50);
    SubRulerFamePoints(b, 50);
    // Person 30 takes sides by where he serves: in the realm of person 35 his loyalty rises by 20,
    // anywhere else it falls by 10.
    if (PersonRuler(30) == a) ChangePersonLoyalty(30, 20, true);
    else ChangePersonLoyalty(30, 10, false);
}

void VisitOfTheSage(uint32_t result) {
    if (!AllInPlay({59, 496}) || CityOfServing(59) == 255) return;
    const int o59 = FindPerson(59);
    switch (result) {
    case 1: GiveItem(4, o59); break;
    case 2:
        // One is added only up to a lifespan of 6, so the visit can bring it to 7 at most: 6
        // becomes 7, while 7 and more stay as they are.
        if (GetOfficerLifespan(o59) <= 6) SetOfficerLifespan(o59, GetOfficerLifespan(o59) + 1);
        break;
    case 3:
        // The injury is set to 2, 3, 4 or 5, whatever it was before.
        SetOfficerInjury(o59, 2 + RandomBelow(4));
        SubOfficerVigour(o59, 100);
        break;
    default: break;
    }
}

// ---- group G ----

void SwearBrotherhood() {
    if (!AllInPlay({35, 1, 0})) return;
    for (int p : {35, 1, 0}) {
        const int o = FindPerson(p);
        AddOfficerMorale(o, 100);
        AddOfficerLoyalty(o, 100);
        AddOfficerTraining(o, 100);
    }
}

void GiveAllianceGift(uint32_t result) {
    if (!AllInPlay({35, 49, 70})) return;
    const int a = PersonRuler(35);
    const int b = PersonRuler(70);
    if (a == 255) return;
    if (result == 1) {
        // The second realm is tested only on acceptance, since a refusal touches only the side of
        // person 35 and is carried out even if person 70 serves nobody.
        if (b == 255 || a == b) return;
        // Item 6 is handed over only if person 49 still holds it. The fame and the alliance of 12
        // months do not depend on it.
        if (GetItemOwner(6) == FindPerson(49)) GiveItem(6, FindPerson(35));
        AddRulerFamePoints(a, 25);
        SetAllianceMonths(a, b, 12);
    } else if (result == 2) {
        SubRulerFamePoints(a, 25);
        ChangePersonLoyalty(49, 10, false);
    }
}

void TurnPerson35AgainstPerson59() {
    const int a = PersonRuler(35);
    const int b = PersonRuler(59);
    if (a == 255 || b == 255 || a == b) return;
    RaiseHostility(a, b, 100);
    SubRulerFamePoints(b, 50);
}

void AppeasePerson35() {
    const int a = PersonRuler(35);
    const int b = PersonRuler(59);
    if (a == 255 || b == 255 || a == b) return;
    LowerHostility(b, a, 100);
}

void SendAwayPerson1(uint32_t result) {
    const int ruler = PersonRuler(59);
    // Everything that could stop the departure is tested before the fame is changed, so no ruler
    // gains or pays for someone who then stays.
    if ((result != 1 && result != 2) || ruler == 255 || CityOfServing(59) == 255 || !CanSendAway(1)) return;
    if (result == 1) AddRulerFamePoints(ruler, 100);
    else SubRulerFamePoints(ruler, 50);
    // Person 1 leaves with either result; the choice only decides whether the ruler gains 100 fame
    // points or loses 50.
    SendAway(1);
}

void DepartFromPerson4(uint32_t result) {
    const int ruler = PersonRuler(4);
    if (result < 1 || result > 4 || ruler == 255 || CityOfServing(4) == 255 || !CanSendAway(35)) return;
    // The result carries two answers: 2 and 4 mean that person 173 goes too, while 1 and 2 bring
    // fame and 3 and 4 cost it. With 4, for example, both leave and the ruler of person 4 loses 50
    // points.
    const bool with173 = result == 2 || result == 4;
    // Tested before person 35 is dismissed, so the two go together or not at all.
    if (with173 && !CanSendAway(173)) return;
    if (result <= 2) AddRulerFamePoints(ruler, 50);
    else SubRulerFamePoints(ruler, 50);
    SendAway(35);
    if (with173) SendAway(173);
}

void ReturnPerson1() {
    constexpr int kCompanionsFlag = 47;
    const bool companions = TestEventFlag(kCompanionsFlag);
    // With the flag set, persons 19 and 257 are part of the event, and if one of them is missing
    // person 1 does not return either. Without the flag they are ignored.
    if (!AllInPlay({0, 1}) || (companions && !AllInPlay({19, 257}))) return;
    const int city = CityOfServing(0);
    if (city == 255) return;
    const int o1 = FindPerson(1);
    // He is hired and given soldiers only if he is free, as SendAwayPerson1 leaves him. If he
    // already serves somewhere he stays there.
    if (GetOfficerStatus(o1) == OfficerFree) {
        JoinInCity(o1, city);
        AddOfficerLoyalty(o1, 100);
        GainFiveThousand(o1);
    }
    if (!companions) return;
    for (int p : {19, 257}) {
        const int o = FindPerson(p);
        if (GetOfficerStatus(o) == OfficerUndiscovered) RevealHiddenOfficer(o);
        // The status is read again on purpose: someone revealed by the line above can be hired at
        // once if that made him free.
        if (GetOfficerStatus(o) == OfficerFree) JoinInCity(o, city);
        AddOfficerLoyalty(o, 100);
    }
}

void HandOverRule(uint32_t result, bool hireHeir) {
    if (!AllInPlay({0, 35})) return;
    const int former = FindPerson(0);
    const int heir = FindPerson(35);
    const int ruler = PersonRuler(0);
    // Person 0 must be the ruler himself, not merely an officer of the realm, or there is no rule
    // to hand over.
    if (ruler == 255 || GetRulerOfficer(ruler) != former) return;
    const int city = GetOfficerCity(former);
    if (!IsRealCity(city) || GetCityRuler(city) != ruler) return;
    if (result != 1) return;
    // In the scene of month 6 the heir may still be free after DepartFromPerson4 in month 4, so he
    // is hired first; otherwise the test below would refuse him. The other scene passes false and
    // needs him in the realm already.
    if (hireHeir && GetOfficerStatus(heir) == OfficerFree) JoinInCity(heir, city);
    // The heir must be a living officer of the realm; InstallHeir refuses
    // anyone else and changes nothing.
    if (PersonRuler(35) != ruler || !InstallHeir(ruler, heir, former)) return;
    AddRulerFamePoints(ruler, 50);
    // Only after the heir is installed can the former ruler be entered among the serving officers
    // of the same city.
    TransferOfficer(former, ruler, city, JoinFromServing);
    if (hireHeir) {
        AddOfficerLoyalty(former, 100);
        // Comes on top of the 50 above, so this form of the handover brings 100 fame points and
        // the other one 50.
        AddRulerFamePoints(ruler, 50);
    }
}

void JoinPerson8ToPerson35() {
    if (!AllInPlay({35, 8})) return;
    const int ruler = PersonRuler(35);
    const int city = CityOfServing(35);
    if (ruler == 255 || city == 255) return;
    const int o8 = FindPerson(8);
    // Two steps, as in ReturnPerson1: reveal him if he is hidden, then hire him if he is free. He
    // joins before the soldiers are merged into his troop.
    if (GetOfficerStatus(o8) == OfficerUndiscovered) RevealHiddenOfficer(o8);
    if (GetOfficerStatus(o8) == OfficerFree) JoinInCity(o8, city);
    AddOfficerLoyalty(o8, 100);
    GainFiveThousand(o8);
    AddRulerFood(ruler, 10000);
}

// ---- the table ----

namespace {

// Short name to keep the rows of the table narrow. It stands in both year columns.
constexpr int E = kEveryYear;
bool Nonzero(uint32_t r) { return r != 0; }

}  // namespace

// clang-format off
const HistoricalEvent HistoricalEventTable[] = {
    // Group A.
    {'A', 0x61F, 216, 216, 5, 5, 30062, nullptr, [](uint32_t r) { if (Nonzero(r)) { ChangeRealmLoyalty(59, 10, true); RaiseRealmSupport(59, 10); } }},
    {'A', 0x61F, 219, 219, 7, 7, 30063, nullptr, [](uint32_t r) {
        if (!Nonzero(r)) return;
        ChangeRealmLoyalty(35, 10, true);
        RaiseRealmSupport(35, 10);
        // Played only when the first scene was accepted. Results 1 to 4 go to HonourFive as they
        // are; anything else gives no honours.
        const uint32_t honour = PlayHistoricalScene(30066);
        // This scene is started from within the effect, so its result is stored by hand.
        GetEventContext().lastResult = honour;
        if (honour >= 1 && honour <= 4) HonourFive(static_cast<int>(honour));
    }},
    {'A', 0x63F, 221, 221, 8, 8, 30064, nullptr, [](uint32_t r) { if (Nonzero(r)) { ChangeRealmLoyalty(63, 10, true); RaiseRealmSupport(63, 10); } }},
    {'A', 0x67F, 237, 237, 1, 6, 30065, RealmInCity1Ready, FoundRealmInCity1},
    // Group B.
    {'B', 0x63F, 221, 221, 4, 4, 41093, nullptr, [](uint32_t r) { if (r == 1) RewardRealm(0); }},
    {'B', 0x63F, 220, 220, 10, 10, 41092, nullptr, [](uint32_t r) { if (r == 1) RewardRealm(1); else if (r == 2) RewardRealm(2); }},
    {'B', 0x63F, 229, 229, 4, 4, 41094, nullptr, [](uint32_t r) { if (r == 1) RewardRealm(3); }},
    {'B', 0x007, 197, 197, 3, 3, 42089, [] { return FindPerson(31) != 0xFFFF && GetItemOwner(31) == FindPerson(31); },
     [](uint32_t r) {
        if (r != 1 && r != 2) return;
        // Both results bring the reward; only 2 goes on to the hostility below.
        RewardRealm(4);
        if (r != 2) return;
        const int a = PersonRuler(31);
        const int b = PersonRuler(62);
        // Each of the two must be the ruler of his own realm. If one of them only serves there,
        // the reward stands but no hostility arises.
        if (a != 255 && b != 255 && a != b && GetRulerOfficer(a) == FindPerson(31) && GetRulerOfficer(b) == FindPerson(62))
            RaiseHostility(a, b, 100);
    }},
    // Group C.
    {'C', 0x20F, E, E, 1, 12, 47092, nullptr, [](uint32_t r) { if (Nonzero(r)) RunRivalry(r); }},
    {'C', 0x20F, E, E, 1, 12, 43112, nullptr, [](uint32_t r) { if (Nonzero(r)) RunVisit(r); }},
    {'C', 0x20F, E, E, 1, 12, 43111, nullptr, [](uint32_t r) { if (Nonzero(r)) RunVisit(r); }},
    {'C', 0x20F, E, E, 1, 12, 43110, nullptr, [](uint32_t r) { if (Nonzero(r)) RunVisit(r); }},
    // Group D.
    {'D', 0x002, 192, 192, 1, 1, 46099, nullptr, [](uint32_t r) { if (Nonzero(r)) RunUnrest(r); }},
    {'D', 0x002, 192, 192, 2, 2, 46100, nullptr, [](uint32_t r) { if (Nonzero(r)) RunUnrest(r); }},
    {'D', 0x002, 192, 192, 3, 3, 46101, nullptr, [](uint32_t r) { if (Nonzero(r)) RunUnrest(r); }},
    {'D', 0x002, 192, 192, 4, 4, 46102, nullptr, [](uint32_t r) {
        if (Nonzero(r)) RunFallOfPerson67(r);
        // The flags are read after the effect above, so what it does to them counts. This also
        // runs with a result of 0, and the unrest is then always given 3, not the scene's result.
        if (!TestEventFlag(16) && (TestEventFlag(13) || TestEventFlag(14) || TestEventFlag(15))) RunUnrest(3);
    }},
    // Group E.
    {'E', 0x002, 190, 190, 1, 1, 42085, nullptr, [](uint32_t r) {
        if (!Nonzero(r)) return;
        // The coalition is formed before the second scene is played, and the result of that scene
        // is not used.
        FormCoalition();
        PlayHistoricalScene(42087);
    }},
    {'E', 0x002, 190, 190, 2, 2, 42088, nullptr, [](uint32_t r) { if (Nonzero(r)) BurnCapital(r); }},
    {'E', 0x63F, 234, 234, 4, 4, 30067, nullptr, nullptr},
    // Group F.
    {'F', 0x20F, 207, 207, 1, 12, 47093, nullptr, [](uint32_t r) { if (r == 1) RunWorks(0); }},
    {'F', 0x21F, 210, 210, 4, 4, 47094, nullptr, [](uint32_t r) { if (Nonzero(r)) RunWorks(1); }},
    {'F', 0x21F, E, E, 1, 12, 47095, nullptr, nullptr},
    {'F', 0x63F, 220, 220, 7, 7, 47096, nullptr, [](uint32_t r) { if (Nonzero(r)) PraisePerson59(); }},
    {'F', 0x060, E, E, 1, 12, 47097, nullptr, [](uint32_t r) { if (Nonzero(r)) InstallGovernorOfCity15(); }},
    {'F', 0x430, 227, 227, 3, 3, 41095, nullptr, [](uint32_t r) { if (Nonzero(r)) GarrisonCity39(r); }},
    {'F', 0x007, 196, 196, 10, 12, 48079, nullptr, [](uint32_t r) { if (Nonzero(r)) FloodWorksOfCity19(r); }},
    {'F', 0x007, E, E, 1, 12, 48080, nullptr, [](uint32_t r) { if (Nonzero(r)) GiveGrain(r); }},
    {'F', 0x001, E, E, 1, 12, 48081, nullptr, [](uint32_t r) { if (Nonzero(r)) GiveHorse(r); }, HorseOwner},
    {'F', 0x008, 203, 207, 1, 1, 48082, nullptr, [](uint32_t r) { if (Nonzero(r)) ReconcilePersons35And73(); }},
    {'F', 0x018, E, E, 1, 12, 48083, nullptr, [](uint32_t r) { if (Nonzero(r)) RecruitPerson108(r); }},
    {'F', 0x61F, E, E, 1, 12, 48084, nullptr, [](uint32_t r) { if (Nonzero(r)) StudyOfPerson29(); }},
    {'F', 0x67F, 238, 238, 1, 12, 49098, nullptr, [](uint32_t r) { if (Nonzero(r)) PayTributeForCity11(); }},
    {'F', 0x67F, E, E, 1, 12, 49101, nullptr, [](uint32_t r) {
        if (!Nonzero(r)) return;
        HonourHeroes();
        // These two scenes only tell what follows; their results are dropped.
        PlayHistoricalScene(49100);
        PlayHistoricalScene(49099);
    }},
    {'F', 0x61F, E, E, 1, 12, 49102, nullptr, [](uint32_t r) { if (Nonzero(r)) SwearOath(); }},
    {'F', 0x21F, 212, 212, 10, 10, 49104, nullptr, [](uint32_t r) { if (Nonzero(r)) JudgePerson43(r); }},
    {'F', 0x63F, 230, 230, 1, 1, 50063, nullptr, [](uint32_t r) { if (Nonzero(r)) LevyInCity33(r); }},
    {'F', 0x20F, 208, 208, 4, 6, 50064, nullptr, [](uint32_t r) { if (Nonzero(r)) JoinPerson16ToPerson63(); }},
    {'F', 0x21F, E, E, 1, 12, 50065, nullptr, [](uint32_t r) { if (Nonzero(r)) JoinPerson113ToPerson35(); }},
    {'F', 0x003, E, E, 1, 12, 50066, nullptr, [](uint32_t r) {
        if (!Nonzero(r)) return;
        // Must come before FindPerson11, which does nothing unless person 12 is in play.
        FindPerson12();
        const uint32_t second = PlayHistoricalScene(50067);
        GetEventContext().lastResult = second;
        // The second son depends on the answer to his own scene, not on whether the first one was
        // really hired.
        if (Nonzero(second)) FindPerson11();
    }},
    {'F', 0x001, 184, 184, 8, 8, 51040, nullptr, [](uint32_t r) { if (Nonzero(r)) KillPerson250(); }},
    {'F', 0x20F, 203, 207, 9, 9, 51041, nullptr, [](uint32_t r) { if (Nonzero(r)) QuarrelOfPersons35And73(); }},
    {'F', 0x63F, E, E, 4, 6, 51042, nullptr, [](uint32_t r) { if (Nonzero(r)) VisitOfTheSage(r); }},
    // Group G.
    {'G', 0x001, 184, 184, 3, 3, 53080, nullptr, [](uint32_t r) { if (Nonzero(r)) SwearBrotherhood(); }},
    {'G', 0x21F, 211, 211, 7, 12, 53081, nullptr, [](uint32_t r) { if (Nonzero(r)) GiveAllianceGift(r); }},
    {'G', 0x007, 196, 199, 4, 4, 53082, nullptr, [](uint32_t r) { if (Nonzero(r)) TurnPerson35AgainstPerson59(); }},
    {'G', 0x200, 200, 207, 12, 12, 53083, nullptr, [](uint32_t r) { if (Nonzero(r)) HandOverRule(r, false); }},
    {'G', 0x007, 196, 199, 6, 6, 53084, nullptr, [](uint32_t r) { if (Nonzero(r)) AppeasePerson35(); }},
    {'G', 0x200, 200, 200, 4, 4, 55094, nullptr, [](uint32_t r) { if (Nonzero(r)) SendAwayPerson1(r); }},
    {'G', 0x200, 200, 200, 4, 4, 55095, nullptr, [](uint32_t r) { if (Nonzero(r)) DepartFromPerson4(r); }},
    {'G', 0x200, 200, 200, 5, 5, 55096, nullptr, nullptr},
    {'G', 0x200, 200, 200, 5, 5, 55097, nullptr, [](uint32_t r) { if (Nonzero(r)) ReturnPerson1(); }},
    {'G', 0x200, 200, 200, 6, 6, 55098, nullptr, [](uint32_t r) { if (Nonzero(r)) HandOverRule(r, true); }},
    {'G', 0x200, 200, 200, 6, 6, 55099, nullptr, [](uint32_t r) { if (Nonzero(r)) JoinPerson8ToPerson35(); }},
};
// clang-format on

const int kHistoricalEventCount = static_cast<int>(sizeof HistoricalEventTable / sizeof HistoricalEventTable[0]);

/*
 * Takes the game through the turn of the year in a fixed order: people enter play, emigrants move,
 * weather and harvests are marked, and populations grow. Arrivals come from two sources, officers
 * already in the table with the waiting status and records read from a scenario file, and both end
 * in JoinRuler or HideOfficer. Weather comes before harvests because the good harvest passes over
 * cities marked for a typhoon or flood, and the typhoon's result also sets the flood's chance. The
 * file entry is cached in Waiting, while MigrationFrom and QueryPicks carry the origin and the
 * chosen city around the score callbacks.
 */
#include "events/new_year.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_sorting.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/officer_traits.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "events/event_picks.h"
#include "events/event_scenes.h"
#include "events/event_texts.h"
#include "events/natural_disasters.h"
#include "events/officer_service.h"
#include "media/indexed_archive.h"
#include "ui/message_box.h"
#include "ui/speech_window.h"

namespace {

constexpr int kJoinedByAllegiance = 19003;
constexpr int kJoinedThroughKin = 19002;
constexpr int kEmigrationToPersonSpoken = 19017;
constexpr int kEmigrationFromPersonSpoken = 19018;
constexpr int kEmigrationFromPerson = 19014;
constexpr int kEmigrationToPerson = 19015;
constexpr int kEmigration = 19016;
// At 69 bytes a record, 380 records take 26220 bytes and so fit in the scratch buffer of 32768.
constexpr int kMaxWaitingRecords = 380;
constexpr int kScratchSize = 32768;
constexpr int kPopulationCap = 30000;
constexpr int kNoPost = 0x20;

// The current scenario's entry of the officers-of-later-years file, read
// once in a New Year when a record is first due.
struct WaitingEntry {
    // Set before the file is opened, so a failed read is remembered too and not tried again until
    // RunNewArrivals clears it.
    bool read = false;
    int records = 0;
    std::vector<uint8_t> bytes;
} Waiting;

bool IsWaitingMaterial(int officer) { return GetOfficerStatus(officer) == OfficerWaiting; }

uint32_t BirthYearKey(int officer) { return static_cast<uint32_t>(GetOfficerBirthYear(officer)); }

// The parent's way to a ruler: the ruler, the city and the way; false when
// the child is to hide.
bool JoinThroughParent(int officer) {
    const int person = GetOfficerParent(officer);
    if (person == 0xFFFF) return false;
    const int parent = FindOfficerByPerson(person);
    if (IsNoOfficer(parent)) return false;
    // Devotion is tested before status, so a devoted parent leads to the ruler he is bound to,
    // whatever his status. A trainee's child also goes to the ruler's seat, while a serving
    // parent's child joins him in his own city. In other cases ruler and city keep their empty
    // values and the check below refuses them.
    int ruler = 255;
    int city = kNoCity;
    int way = ArriveWithParent;
    const int status = GetOfficerStatus(parent);
    if (IsOfficerDevoted(parent)) {
        ruler = LivingBoundRuler(parent);
        if (ruler != 255) city = GetRulerSeat(ruler);
        way = ArriveToDevotedParent;
    } else if (status == OfficerInTraining) {
        ruler = GetOfficerRuler(parent);
        if (ruler >= 1 && ruler <= kRulerCount && !IsRulerGone(ruler)) city = GetRulerSeat(ruler);
        way = ArriveToTrainee;
    } else if (status <= OfficerGeneral) {
        ruler = GetOfficerRuler(parent);
        city = GetOfficerCity(parent);
    }
    // A ruler without a seat, or a parent without a ruler, leaves the
    // child on his own.
    if (ruler < 1 || ruler > kRulerCount || IsRulerGone(ruler) || !IsCityInTable(city) || GetCityRuler(city) != ruler)
        return false;
    // Cleared only once the joining is certain: after a refusal PlaceArrival still needs the code
    // for PlaceByAllegiance.
    SetOfficerAllegiance(officer, 0);
    JoinRuler(officer, ruler, city, way);
    return true;
}

void HideWithNewTraits(int officer) {
    HideOfficer(officer);
    RandomizeTraits(officer);
}

// The cities of another ruler next to the city that take the emigrants.
bool IsMigrationDestination(int from, int city) {
    return !IsCityVacant(city) && GetCityRuler(city) != GetCityRuler(from) && GetCityLoyalty(city) >= 70 &&
           GetCityPopulation(city) <= 20000;
}

// The score callback receives only the candidate city, so the origin must be put here before a
// selection that uses ScoreDestination.
int MigrationFrom = 0;
uint32_t ScoreDestination(int city) {
    // A qualifying city scores its loyalty plus one, 71 or more, so the most loyal neighbour ranks
    // highest and 0 is left for those that do not qualify.
    return IsMigrationDestination(MigrationFrom, city) ? static_cast<uint32_t>(GetCityLoyalty(city) + 1) : 0;
}

// Leaves MigrationFrom set to the city it tested, so RunMigrations has to set it again before
// choosing a destination.
bool IsEmigrationCity(int city) {
    if (IsCityVacant(city) || GetCityLoyalty(city) > 50 || GetCityPopulation(city) < 500) return false;
    MigrationFrom = city;
    return SelectCitiesFromCity(0x08, city, ScoreDestination, nullptr) > 0;
}

// The serving officers but the ruler in the ruler's seat: the adviser as
// he counts, else one of them at random; none when there are none.
int NewsSpeaker(int ruler) {
    const int seat = GetRulerSeat(ruler);
    if (seat == kNoCity) return kNoOfficer;
    uint32_t serving[kOfficerCount + 1];
    const int count = ListCityOfficers(kServingButRuler, seat, serving);
    if (count == 0) return kNoOfficer;
    const int adviser = GetEffectiveAdviser(ruler);
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(serving[i]) == adviser) return adviser;
    }
    return static_cast<int>(serving[RandomBelow(static_cast<uint32_t>(count))]);
}

void TellMigration(int a, int b, int n) {
    const bool personFrom = IsPlayerCity(a);
    // The losing side comes first: when the origin is a player's city the news is told as a loss,
    // whoever owns the destination.
    const bool personTo = !personFrom && IsPlayerCity(b);
    if (!personFrom && !personTo) {
        ShowTimedMessage(EventMessageWithNumbers(kEmigration, {}, {a, b}, {n}), 0xFFFF, 2, 0xFFFF);
        return;
    }
    const int city = personFrom ? a : b;
    const int lord = GetCityLord(city);
    const int speaker = NewsSpeaker(GetCityRuler(city));
    if (speaker != kNoOfficer) {
        const int n2 = personFrom ? kEmigrationFromPersonSpoken : kEmigrationToPersonSpoken;
        ShowOfficerRemark(speaker, EventMessageWithNumbers(n2, {speaker, lord}, {a, b}, {n}));
        return;
    }
    // With nobody to speak, kNoOfficer fills the speaker's place so that the lord stays the second
    // officer in the message.
    const char* text = EventMessageWithNumbers(personFrom ? kEmigrationFromPerson : kEmigrationToPerson, {kNoOfficer, lord}, {a, b}, {n});
    if (personFrom) AnnounceFailure(text);
    else AnnounceSuccess(text);
}

// Unmarked cities get a random 1 to 200, which makes the storm's next step a draw among them;
// marked ones get 0 to keep it off its own track.
uint32_t StormScore(int city) { return HasCityTyphoon(city) ? 0 : static_cast<uint32_t>(RandomBelow(200) + 1); }

// Every city drawn with 20 %, shuffled past limit and cut to it; the
// candidates pass the test.
int DrawHarvestCities(bool (*candidate)(int), int limit, uint32_t* cities) {
    int count = 0;
    for (int c = 1; c <= kCityCount; ++c) {
        if (candidate(c) && !PercentChance(80)) cities[count++] = static_cast<uint32_t>(c);
    }
    // Candidates were gathered in city order, so without the shuffle the cut would favour the low
    // numbers.
    if (count > limit) {
        ShuffleCities(cities, count);
        count = limit;
    }
    cities[count] = 255;
    return count;
}

bool Unstormed(int city) { return !HasCityTyphoon(city) && !HasCityFlood(city); }
bool AnyCity(int) { return true; }

}  // namespace

const int ArrivalRemarks[4] = {19007, 19004, 19008, 19011};

void RunNewYear() {
    RunNewArrivals();
    RunMigrations();
    StartFloods(StartTyphoons() != 0 ? 40 : 20);
    // A good harvest that was rolled but found no city also returns 0, so the bad harvest still
    // gets its chance.
    if (StartGoodHarvest() == 0) StartBadHarvest();
    GrowPopulations();
}

void RunNewArrivals() {
    Waiting.read = false;
    uint32_t waiting[kOfficerCount + 1];
    int count = 0;
    // The list is completed and sorted before anyone is placed, because joining a ruler changes
    // the status this loop selects by.
    for (int o = 1; o <= kOfficerCount; ++o) {
        if (IsWaitingMaterial(o)) waiting[count++] = static_cast<uint32_t>(o);
    }
    waiting[count] = 0xFFFF;
    SortOfficersByKey(waiting, BirthYearKey, 1, nullptr);
    for (const uint32_t* o = waiting; *o != 0xFFFF; ++o) ComeOfAge(static_cast<int>(*o));

    const int total = std::min(GetWaitingOfficerTotal(), kMaxWaitingRecords);
    while (GetNextWaitingOfficer() < total) {
        const int k = GetNextWaitingOfficer();
        // Record years are stored less 100: a stored 90 falls due in 190. The first record not yet
        // due ends the loop, so the records must stand in order of year.
        if (GetYear() < GetWaitingOfficerYear(k) + 100) break;
        const int slot = FindFreeOfficerSlot();
        if (IsNoOfficer(slot)) break;
        uint8_t state[kWaitingRecordSize];
        if (!ReadWaitingOfficer(state, state + 31)) break;
        CopyOfficerIn(state, state + 31, slot);
        ResetOfficerCareer(slot);
        PlaceArrival(slot);
        // Advancing comes last, so a record that found no free slot stays next in line for a later
        // New Year.
        AdvanceWaitingOfficer();
    }
}

void ComeOfAge(int officer) {
    if (!IsWaitingMaterial(officer) || GetOfficerAge(officer) < 15) return;
    if (TestStartOptionFlag(StartKinship)) {
        HideWithNewTraits(officer);
        return;
    }
    if (!JoinThroughParent(officer)) HideOfficer(officer);
}

void PlaceArrival(int officer) {
    if (TestStartOptionFlag(StartKinship)) {
        SetOfficerAllegiance(officer, 0);
        HideWithNewTraits(officer);
        return;
    }
    if (!JoinThroughParent(officer)) PlaceByAllegiance(officer);
}

void PlaceByAllegiance(int officer) {
    const int code = GetOfficerAllegiance(officer);
    SetOfficerAllegiance(officer, 0);
    if (code != 0) {
        for (int r = 1; r <= kRulerCount; ++r) {
            // A ruler matches when his own officer carries the same code. The first match in ruler
            // order that has a seat wins; one without a seat is skipped and the search goes on.
            if (IsRulerGone(r) || GetOfficerAllegiance(GetRulerOfficer(r)) != code) continue;
            const int seat = GetRulerSeat(r);
            if (seat == kNoCity) continue;
            JoinRuler(officer, r, seat, ArriveByAllegiance);
            return;
        }
    }
    HideOfficer(officer);
}

bool ReadWaitingOfficer(uint8_t* state, uint8_t* profile) {
    if (!Waiting.read) {
        Waiting.read = true;
        Waiting.records = 0;
        Waiting.bytes.assign(kScratchSize, 0);
        IndexedArchive file;
        if (file.Open("A:TAIKI.Q7", 0) == 1) {
            const int size = file.ReadEntry(static_cast<uint32_t>(GetScenario() - 1), Waiting.bytes);
            // Only whole records count, up to the limit. If the file did not open, records stays 0
            // and the range check below turns down each request.
            Waiting.records = std::min(size / kWaitingRecordSize, kMaxWaitingRecords);
            file.Close();
        }
        file.Destroy();
    }
    const int k = GetNextWaitingOfficer();
    if (k < 0 || k >= Waiting.records) return false;
    const uint8_t* record = Waiting.bytes.data() + static_cast<size_t>(k) * kWaitingRecordSize;
    std::memcpy(state, record, kOfficerStateSize);
    std::memcpy(profile, record + kOfficerStateSize, kOfficerProfileSize);
    return true;
}

void JoinRuler(int officer, int ruler, int city, int way) {
    const int lord = GetRulerOfficer(ruler);
    SetOfficerStatus(officer, IsStrategistMaterial(officer) ? OfficerStrategist : OfficerGeneral);
    SetOfficerRuler(officer, ruler);
    // Half the distance to the lord comes off 100, rounded down: a distance of 31 costs 15 and
    // gives a loyalty of 85.
    SetOfficerLoyalty(officer, 100 - CompatibilityDistance(lord, officer) / 2);
    SetOfficerPostFlags(officer, kNoPost);
    AddCityOfficer(city, officer);
    // The officer is fully placed by now; the rest is news for a player's ruler, with way as the
    // index into ArrivalRemarks, so it must be 0 to 3.
    if (!IsPlayerRuler(ruler)) return;
    AnnounceSuccess(EventMessage(way == ArriveByAllegiance ? kJoinedByAllegiance : kJoinedThroughKin, {lord, officer}));
    const int parentPerson = GetOfficerParent(officer);
    const int parent = parentPerson == 0xFFFF ? kNoOfficer : FindOfficerByPerson(parentPerson);
    ShowOfficerRemark(officer, EventMessage(ArrivalRemarks[way], {officer, lord, parent}));
}

void HideOfficer(int officer) {
    int city = GetOfficerCity(officer);
    // A record naming no city hides its officer somewhere real.
    if (TestStartOptionFlag(StartKinship) || !IsCityInTable(city)) city = RandomBelow(kCityCount) + 1;
    SetOfficerCity(officer, city);
    AddHiddenOfficer(city, officer);
}

void RunMigrations() {
    uint32_t cities[kCityCount + 1];
    int count = 0;
    for (int c = 1; c <= kCityCount; ++c) {
        if (IsEmigrationCity(c)) cities[count++] = static_cast<uint32_t>(c);
    }
    if (count > 3) {
        ShuffleCities(cities, count);
        count = 3;
    }
    for (int i = 0; i < count; ++i) {
        const int a = static_cast<int>(cities[i]);
        MigrationFrom = a;
        // The choice is made afresh for each origin, since an earlier move may have lifted a
        // neighbour above the 20000 limit. If none is left, the pick is 255 and nobody moves.
        SelectCitiesFromCity(0x08 | 0x80, a, ScoreDestination, nullptr);
        const int b = static_cast<int>(QueryPicks.highestCity);
        if (b != 255) Migrate(a, b);
    }
}

int Migrate(int a, int b) {
    // The share is a whole percentage that rises as loyalty falls: loyalty 50 gives 14 / 7 = 2
    // percent, loyalty 0 gives 64 / 7 = 9. A city of 10000 at loyalty 30 loses 4 percent, or 400
    // people.
    const int n = GetCityPopulation(a) * ((64 - GetCityLoyalty(a)) / 7) / 100;
    SetCityPopulation(a, GetCityPopulation(a) - n);
    SetCityPopulation(b, std::min(kPopulationCap, GetCityPopulation(b) + n));
    TellMigration(a, b, n);
    return n;
}

int StartTyphoons() {
    if (PercentChance(75)) return 0;
    int city = RandomBelow(kCityCount) + 1;
    SetCityTyphoon(city);
    for (int move = 1; move <= 14; ++move) {
        // The first four moves have no random stop, moves 5 to 9 each risk 25 percent and later
        // ones 50. With the starting city a typhoon marks 15 cities at most, and fewer when no
        // unmarked neighbour remains.
        if (move >= 5 && move <= 9 && PercentChance(25)) break;
        if (move >= 10 && PercentChance(50)) break;
        SelectCitiesFromCity(0x08 | 0x80, city, StormScore, nullptr);
        const int next = static_cast<int>(QueryPicks.highestCity);
        if (next == 255) break;
        SetCityTyphoon(next);
        city = next;
    }
    return 1;
}

void StartFloods(int p) {
    // The roll is for the flood staying away, so p = 40 returns here in 60 percent of the years.
    if (PercentChance(static_cast<uint32_t>(100 - p))) return;
    const River& river = RiverTable[RandomBelow(10)];
    for (int c : river.cities) {
        if (c != 0) SetCityFlood(c);
    }
}

int StartGoodHarvest() {
    if (PercentChance(65)) return 0;
    uint32_t cities[kCityCount + 1];
    const int count = DrawHarvestCities(Unstormed, 15, cities);
    for (int i = 0; i < count; ++i) SetCityGoodHarvest(static_cast<int>(cities[i]));
    return count > 0 ? 1 : 0;
}

void StartBadHarvest() {
    if (PercentChance(75)) return;
    uint32_t cities[kCityCount + 1];
    const int count = DrawHarvestCities(AnyCity, 10, cities);
    for (int i = 0; i < count; ++i) SetCityBadHarvest(static_cast<int>(cities[i]));
}

void GrowPopulations() {
    for (int c = 1; c <= kCityCount; ++c) {
        // Growth is 3 percent in whole people, so a city below 34 stands still, and 29500 plus 885
        // is held at 30000.
        SetCityPopulation(c, std::min(kPopulationCap, GetCityPopulation(c) + GetCityPopulation(c) * 3 / 100));
    }
}

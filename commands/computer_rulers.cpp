/*
 * Measures the strength of every living ruler and weighs the current ruler's cities and possible
 * targets, so that later steps can judge threats and attacks. AssessRulers fills one shared
 * scratch record in a fixed order: city strengths first, since the sums over distance read them,
 * then the two sides at each city, then balances and reserves. The getters give 0 or no city while
 * there is no record. ComputeAttackValue and IsAiWarReady turn these figures into the decision for
 * war.
 */
#include "commands/computer_rulers.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "data/battle_context.h"
#include "data/city_rules.h"
#include "data/city_yields.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/end_condition_targets.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/march_estimates.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"

namespace {

constexpr int kSpecialPersons[] = {35, 44, 48, 59, 60, 61, 62, 63, 83, 90, 116};

// Created by the first assessment and refilled in place by later ones, so a reference held by a
// caller stays valid until FreeRulerAiScratch.
std::unique_ptr<RulerAiScratch> Scratch;
ComputerTurnScenes Scenes;

uint32_t SoldiersKey(int officer) { return static_cast<uint32_t>(GetOfficerSoldiers(officer)); }

bool IsLivingRuler(int ruler) { return !IsNoRuler(ruler) && GetRulerOfficer(ruler) != 0xFFFF; }

// Which rulers have an ally at all, found once for each assessment: only
// they can relieve a city or join an attack.
bool RulersWithAllies[kRulerCount + 1];
// The table is as old as the last assessment; an alliance made since then counts only after
// AssessRulers has run again.
void FindRulersWithAllies() {
    for (int r = 1; r <= kRulerCount; ++r) {
        RulersWithAllies[r] = false;
        for (int other = 1; other <= kRulerCount && !RulersWithAllies[r]; ++other)
            RulersWithAllies[r] = other != r && AreAllied(r, other);
    }
}
bool HasAnyAlly(int ruler) { return ruler >= 1 && ruler <= kRulerCount && RulersWithAllies[ruler]; }

// The largest relief one ally can bring to the city.
uint32_t BestRelief(int city) {
    if (IsNoRuler(GetCityRuler(city)) || !HasAnyAlly(GetCityRuler(city))) return 0;
    uint32_t allies[kRulerCount + 2];
    ListReliefAllies(city, allies);
    uint32_t best = 0;
    for (int i = 0; allies[i] != 255; ++i) {
        uint32_t cities[kCityCount + 1];
        ListReliefCities(static_cast<int>(allies[i]), city, cities);
        best = std::max(best, SumDecayedStrength(cities, city));
    }
    return best;
}

// The largest strength one computer-played ally can join the attack with.
uint32_t BestJoiningAlly(int ruler, int target) {
    if (!HasAnyAlly(ruler)) return 0;
    uint32_t allies[kRulerCount + 2];
    ListJoiningAllies(ruler, target, allies);
    uint32_t best = 0;
    for (int i = 0; allies[i] != 255; ++i) {
        const int ally = static_cast<int>(allies[i]);
        if (IsPlayerRuler(ally)) continue;
        uint32_t cities[kCityCount + 1];
        ListJoinCities(ruler, ally, target, cities);
        best = std::max(best, SumDecayedStrength(cities, target));
    }
    return best;
}

int32_t Clamp32(uint64_t value) { return static_cast<int32_t>(std::min<uint64_t>(value, 0x7FFFFFFF)); }

}  // namespace

RulerAiScratch* GetRulerAiScratch() { return Scratch.get(); }
ComputerTurnScenes& GetComputerTurnScenes() { return Scenes; }

void FreeRulerAiScratch() { Scratch.reset(); }

// Rises by one for each 60 months played: difficulty 0 reaches level 2 at month 120, difficulty 1
// at month 60.
int GetAiLevel() { return std::min(2, GetDifficulty() + GetMonthCount() / 60); }

int GetAiRulerStrength(int ruler) {
    return Scratch && ruler >= 1 && ruler <= kRulerCount ? Scratch->rulerStrength[ruler] : 0;
}
int GetAiCityStrength(int city) { return Scratch && city >= 1 && city <= kCityCount ? Scratch->cityStrength[city] : 0; }
int GetAiOurStrength(int city) { return Scratch && city >= 1 && city <= kCityCount ? Scratch->ourStrength[city] : 0; }
int GetAiTheirStrength(int city) {
    return Scratch && city >= 1 && city <= kCityCount ? Scratch->theirStrength[city] : 0;
}
int GetAiTargetCity() { return Scratch ? Scratch->targetCity : kNoCity; }
int GetAiBaseCity() { return Scratch ? Scratch->baseCity : kNoCity; }
// The ruler passed in is ignored: this and the food target belong to the ruler last assessed.
int GetAiGoldTarget(int) { return Scratch ? Scratch->goldTarget : 0; }
int GetAiFoodTarget(int) { return Scratch ? Scratch->foodTarget : 0; }

bool HasSpecialFace(int officer) {
    if (officer == 0xFFFF || !IsOfficerInTable(officer)) return false;
    const int person = GetOfficerPerson(officer);
    return std::find(std::begin(kSpecialPersons), std::end(kSpecialPersons), person) != std::end(kSpecialPersons);
}

bool IsSpecialRuler(int ruler) {
    if (HasSpecialFace(GetRulerOfficer(ruler))) return true;
    const int adviser = GetRulerAdviser(ruler);
    return adviser != 0xFFFF && HasSpecialFace(adviser);
}

// Upkeep of 8000 with charm 80 at level 1 gives 8000 * (40 + 50) / 100 = 7200. Upkeep below 3000
// counts as 3000, and at level 0 charm plays no part, which leaves half the base.
int ComputeAiGoldTarget(int ruler) {
    int64_t base = 0;
    for (int c = GetRulerFirstCity(ruler); c != kNoCity; c = GetNextCity(c)) base += GetCityGoldUpkeep(c);
    base = std::clamp<int64_t>(base, 3000, 50000);
    const int charm = GetOfficerBaseCharm(GetRulerOfficer(ruler));
    const int64_t target = base * (charm * GetAiLevel() / 2 + 50) / 100;
    return static_cast<int>(std::min<int64_t>(target, 65000));
}

// Takes the larger of real upkeep and a figure growing with the root of the city count. For 9
// cities and calm 5 that is 3 * 13056 = 39168; if upkeep is lower, charm 80 at level 1 makes it
// 39168 * 110 / 100 = 43084.
int ComputeAiFoodTarget(int ruler) {
    int64_t upkeep = 0;
    int cities = 0;
    for (int c = GetRulerFirstCity(ruler); c != kNoCity; c = GetNextCity(c)) {
        upkeep += GetCityFoodUpkeep(c);
        ++cities;
    }
    const int officer = GetRulerOfficer(ruler);
    const int64_t spread =
        static_cast<int64_t>(IntegerSqrt(static_cast<uint32_t>(cities))) * (1234 * GetOfficerCalm(officer) + 6886);
    const int64_t base = std::min<int64_t>(std::max(upkeep, spread), 50000);
    const int64_t target = base * (GetOfficerBaseCharm(officer) * GetAiLevel() / 2 + 70) / 100;
    return static_cast<int>(std::min<int64_t>(target, 65000));
}

// Morality 2 and duty 20 give 5 * (8 + 5 + 4) = 85.
int GetAiLoyaltyTarget(int ruler) {
    const int officer = GetRulerOfficer(ruler);
    return std::min(100, 5 * (4 * GetOfficerMorality(officer) + GetOfficerDuty(officer) / 4 + 4));
}

// Against a player's city the chance is 33, 66 or 99 percent by level; against others it is 30.
int AiChanceAgainstCity(int city) {
    const int chance = IsPlayerRuler(GetCityRuler(city)) ? GetAiLevel() * 33 + 33 : 30;
    return PercentChance(chance) ? 1 : 0;
}

// The first officer stands for the whole list, so all must serve one ruler. For rulers other than
// the current one only the first 3 * difficulty + 10 count, 13 at difficulty 1, so the caller's
// order decides who is left out.
uint32_t EstimateCityStrength(int count, const uint32_t* officers, bool scale, int decay) {
    if (count <= 0 || officers[0] == 0xFFFF) return 0;
    const int first = static_cast<int>(officers[0]);
    const int limit = GetOfficerRuler(first) == CurrentRuler ? count : std::min(count, 3 * GetDifficulty() + 10);
    uint64_t sum = 0;
    for (int i = 0; i < limit && officers[i] != 0xFFFF; ++i)
        sum += EstimateOfficerStrength(static_cast<int>(officers[i]), decay);
    // Counts a player's officers in full at difficulty 0 and at 1.4 times their strength at
    // difficulty 2.
    if (scale && IsOfficerOfPlayer(first)) sum = sum * static_cast<uint64_t>(GetDifficulty() + 5) * 2 / 10;
    return static_cast<uint32_t>(std::min<uint64_t>(sum, 0xFFFFFFFFu));
}

// Reads the city strengths from the scratch, so it gives 0 until the first pass of AssessRulers
// has filled them.
uint32_t SumDecayedStrength(const uint32_t* cities, int city) {
    uint64_t sum = 0;
    for (int i = 0; i < kCityCount && cities[i] != 255; ++i) {
        const int from = static_cast<int>(cities[i]);
        sum += DecayWithDistance(static_cast<uint32_t>(std::max(0, GetAiCityStrength(from))), from, city, 1);
    }
    return static_cast<uint32_t>(std::min<uint64_t>(sum, 0x7FFFFFFF));
}

int CityTroopRoom(int city) {
    int room = 0;
    // An officer above his limit counts as no room, rather than taking room away from the others.
    for (int o = GetCityServingHead(city); o != 0xFFFF; o = GetOfficerNext(o))
        room += std::max(0, GetOfficerMaxSoldiers(o) - GetOfficerSoldiers(o));
    return room;
}

// Judges from the side of CurrentRuler and overwrites the battle context's target city as it goes,
// so a caller has to set its own target afterwards.
void AssessRulers() {
    if (!Scratch) Scratch = std::make_unique<RulerAiScratch>();
    RulerAiScratch& s = *Scratch;
    s = RulerAiScratch{};
    s.targetCity = kNoCity;
    s.baseCity = kNoCity;
    const int ruler = CurrentRuler;
    BattleContext& context = GetBattleContext();

    for (int r = 1; r <= kRulerCount; ++r) {
        if (!IsLivingRuler(r)) continue;
        for (int c = GetRulerFirstCity(r); c != kNoCity; c = GetNextCity(c)) {
            // The serving list holds exactly the city's serving officers.
            uint32_t officers[kOfficerCount + 1];
            int count = 0;
            for (int o = GetCityServingHead(c); o != 0xFFFF && count < kOfficerCount; o = GetOfficerNext(o))
                officers[count++] = static_cast<uint32_t>(o);
            officers[count] = 0xFFFF;
            // Largest troops first, because EstimateCityStrength may count only the front of the
            // list.
            std::stable_sort(officers, officers + count,
                             [](uint32_t a, uint32_t b) { return SoldiersKey(static_cast<int>(a)) > SoldiersKey(static_cast<int>(b)); });
            const uint32_t strength = EstimateCityStrength(count, officers, true, 0);
            s.cityStrength[c] = Clamp32(strength);
            s.rulerStrength[r] = Clamp32(static_cast<uint64_t>(s.rulerStrength[r]) + strength);
        }
    }
    // Without a current ruler only the strengths of cities and rulers are filled.
    if (IsNoRuler(ruler)) return;
    // Has to come before the passes below, where BestRelief and BestJoiningAlly consult the table.
    FindRulersWithAllies();

    for (int c = GetRulerFirstCity(ruler); c != kNoCity; c = GetNextCity(c)) {
        context.targetCity = c;
        uint32_t threat = 0;
        bool weighed[kRulerCount + 1] = {};
        for (int i = 0; i < 6; ++i) {
            const int n = GetCityNeighbour(c, i);
            if (n < 1 || n > kCityCount || IsCityVacant(n)) continue;
            const int owner = GetCityRuler(n);
            // Each owner is weighed once, since ListAttackBases already gathers his bases against
            // this city, however many of them border it.
            if (owner == ruler || owner < 1 || owner > kRulerCount || weighed[owner]) continue;
            weighed[owner] = true;
            uint32_t bases[kCityCount + 1];
            ListAttackBases(owner, c, bases);
            // Takes the worst single enemy, not the sum: neighbours able to bring 30000 and 20000
            // make a threat of 30000.
            threat = std::max(threat, SumDecayedStrength(bases, c));
        }
        if (threat > 0) {
            uint32_t linked[kCityCount + 1];
            ListLinkedOwnCities(c, linked);
            s.theirStrength[c] = Clamp32(threat);
            s.ourStrength[c] = Clamp32(static_cast<uint64_t>(SumDecayedStrength(linked, c)) + BestRelief(c));
            s.troopRoom[c] = CityTroopRoom(c);
        } else {
            // An unthreatened city counts only its own garrison, and its enemy strength and troop
            // room stay 0.
            s.ourStrength[c] = s.cityStrength[c];
        }
    }

    uint32_t targets[kCityCount + 1];
    ListAttackTargets(ruler, targets);
    for (int i = 0; targets[i] != 255; ++i) {
        const int x = static_cast<int>(targets[i]);
        context.targetCity = x;
        uint32_t bases[kCityCount + 1];
        ListAttackBases(ruler, x, bases);
        // At a target the sides turn round: our strength is now the attack, with the best computer
        // ally, and theirs is the defence with relief. Readers must know whose city they ask
        // about.
        s.ourStrength[x] = Clamp32(static_cast<uint64_t>(SumDecayedStrength(bases, x)) + BestJoiningAlly(ruler, x));
        uint32_t linked[kCityCount + 1];
        ListLinkedOwnCities(x, linked);
        s.theirStrength[x] = Clamp32(static_cast<uint64_t>(SumDecayedStrength(linked, x)) + BestRelief(x));
    }

    for (int c = GetRulerFirstCity(ruler); c != kNoCity; c = GetNextCity(c)) {
        // Defence 1000 gives -200, so 20000 of ours against 30000 of theirs leaves 20000 - 6000 =
        // 14000. With defence 0 a full 70 percent of their strength is subtracted; above 1400 the
        // walls add to the balance.
        const int64_t walls = GetCityDefence(c) / 2 - 700;
        const int64_t balance = s.ourStrength[c] + walls * s.theirStrength[c] / 1000;
        s.cityBalance[c] = static_cast<int32_t>(std::clamp<int64_t>(balance, INT32_MIN, INT32_MAX));
        s.threatBalance = static_cast<int32_t>(
            std::clamp<int64_t>(static_cast<int64_t>(s.threatBalance) + s.cityBalance[c], INT32_MIN, INT32_MAX));
    }
    s.goldTarget = ComputeAiGoldTarget(ruler);
    s.foodTarget = ComputeAiFoodTarget(ruler);
}

// Scales the odds by the lord's temper and grudge. Ambition 8, hostility 50, fame gap 1000, calm 3
// and bravery 6 give 240 * 38 / 42 = 217, plus 500. An attack of 60000 against 20000 is then worth
// 2150, short of 2500; against the main enemy it is worth 3050.
uint32_t ComputeAttackValue(int ruler, int city, uint32_t attack, uint32_t defence) {
    const int owner = GetCityRuler(city);
    const int lord = GetRulerOfficer(ruler);
    const int level = GetAiLevel();
    uint64_t a = attack;
    if (IsPlayerRuler(owner)) a = a * static_cast<uint64_t>(3 * level + 10) / 10;
    const int hostility = IsNoRuler(owner) ? 0 : GetHostility(ruler, owner);
    const int fameGap = std::abs(GetRulerFame(ruler) - (IsNoRuler(owner) ? 0 : GetRulerFame(owner)));
    int64_t u = static_cast<int64_t>(5 * GetOfficerAmbition(lord) + 2 * hostility + fameGap / 10) *
                (std::max(0, 7 - GetOfficerCalm(lord)) + GetOfficerBravery(lord) + 28) / 42;
    u += !IsNoRuler(owner) && GetMainEnemy(ruler) == owner ? 800 : 500;
    if (TestEndCondition(EndTargetCities) && IsTargetCity(ruler, city)) u += 300;
    // The 1 added allows an undefended city, whose value may then run into the cap of 50000.
    const uint64_t value = a * static_cast<uint64_t>(u) / (static_cast<uint64_t>(defence) + 1);
    return static_cast<uint32_t>(std::min<uint64_t>(value, 50000));
}

// War opens at month 6 for difficulty 0, 4 for difficulty 1 and 2 for difficulty 2.
bool IsAiWarAllowed() { return GetMonthCount() >= 6 - 2 * GetDifficulty(); }

// Every own city must hold by itself: a surplus elsewhere can keep the total balance positive, but
// one city below zero still forbids war.
int IsAiWarReady(int ruler, int city) {
    if (!Scratch || Scratch->threatBalance < 0 || !IsAiWarAllowed()) return 0;
    for (int c = GetRulerFirstCity(ruler); c != kNoCity; c = GetNextCity(c))
        if (Scratch->cityBalance[c] < 0) return 0;
    const int level = GetAiLevel();
    if (city >= 1 && city <= kCityCount) {
        const int owner = GetCityRuler(city);
        // At level 0 a player is attacked only by chance, 40 percent at hostility 8 and certain
        // from 20, so two calls can give different answers.
        if (!IsNoRuler(owner) && IsPlayerRuler(owner) && level == 0 &&
            !PercentChance(std::min(5 * GetHostility(ruler, owner), 100)))
            return 0;
    }
    const int cities = CountRulerCities(ruler);
    // Asks for enough officers to hold the cities and one more: 10 cities at level 0 give k = 3
    // and need more than 33 officers, while 30 cities at level 1 need more than 31.
    const int k = 1 + (level == 0 ? 1 : 0) + (cities < 30 ? 1 : 0);
    if (k * (cities + 1) >= CountRulerOfficers(ruler)) return 0;
    if (TestEventFlag(18) && GetOfficerPerson(GetRulerOfficer(ruler)) == 67 && GetYear() <= 190) return 0;
    return 1;
}

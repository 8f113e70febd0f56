// What each duty's official proposes for the year's goal.
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "baselib/random.h"
#include "data/city_table.h"
#include "data/end_condition_targets.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/id_list_sort.h"
#include "data/item_table.h"
#include "data/march_estimates.h"
#include "data/officer_sorting.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/yearly_goal_rules.h"
#include "events/yearly_goals.h"

namespace {

constexpr uint32_t kAttackableCities = 0x202;
constexpr uint32_t kOwnCities = 0x01;
constexpr uint32_t kServingNotRuler = 0x101F;

void ShuffleCities(uint32_t* list, int n) {
    if (n > 1) ShuffleIdList(list, n, 100);
}

// Moves the entries that pass the test to the front, keeping the order
// within each part.
template <typename Test>
void BringForward(uint32_t* list, int n, Test test) {
    // The order among themselves matters because the lists arrive shuffled: a stable partition
    // keeps the choice within each part random.
    std::stable_partition(list, list + n, [&](uint32_t id) { return test(static_cast<int>(id)); });
}

int CountRulerCities(int ruler) {
    int n = 0;
    for (int c = 1; c <= kCityCount; ++c) n += GetCityRuler(c) == ruler;
    return n;
}

YearlyGoal Goal(int type) {
    // Starting from the empty goal leaves the fields a goal type does not use at their empty
    // values.
    YearlyGoal g = EmptyYearlyGoal();
    g.type = static_cast<uint16_t>(type);
    return g;
}

YearlyGoal CityGoal(int city) {
    YearlyGoal g = Goal(GoalTakeCity);
    g.city = static_cast<uint16_t>(city);
    return g;
}

// The amount's meaning depends on the type: a weapon kind for GoalJointWeapon, 0xFFFF where the
// callers have no amount to give.
YearlyGoal RulerGoal(int type, int ruler, int amount) {
    YearlyGoal g = Goal(type);
    g.ruler = static_cast<uint16_t>(ruler);
    g.amount = static_cast<uint16_t>(amount);
    return g;
}

YearlyGoal AmountGoal(int type, int amount) {
    YearlyGoal g = Goal(type);
    // The field is 16 bits wide; capping at 0xFFFE keeps a large amount from wrapping and from
    // becoming 0xFFFF, which some ruler goals pass for no amount.
    g.amount = static_cast<uint16_t>(std::min(amount, 0xFFFE));
    return g;
}

// The attribute order of the domestic official, kept from one call to the
// next.
struct DomesticAim {
    int attribute;
    int threshold;
    int message;
};
std::array<DomesticAim, 4> DomesticAims = {{
    {CityAttrDevelopment, 400, 44014},
    {CityAttrFloodControl, 60, 44015},
    {CityAttrCommerce, 400, 44016},
    {CityAttrDefence, 500, 44017},
}};

int ListLivingRulers(uint32_t* list) { return ListRulers(0, list); }

}  // namespace

// Each duty's proposal below tries this first, so a ruler near the end of his conquest hears the
// same aim from all of them. It takes the lowest numbered city held by a ruler who is neither
// himself nor his ally; goal is written only when a message is returned, here and in the proposals
// below.
int ProposeFinalTarget(int ruler, int duty, YearlyGoal& goal) {
    // By duty bit 0..5: military, personnel, domestic, stratagem, diplomacy, special.
    static constexpr int kMessages[6] = {44024, 44025, 44026, 44028, 44027, 44029};
    if (CountRulerCities(ruler) < 46) return kNoProposal;
    for (int c = 1; c <= kCityCount; ++c) {
        const int owner = GetCityRuler(c);
        if (owner == 255 || owner == ruler || AreAllied(ruler, owner)) continue;
        goal = CityGoal(c);
        return kMessages[std::clamp(duty, 0, 5)];
    }
    return kNoProposal;
}

// Works down a ladder: a city of a hated or disreputable owner, then more troops, then the weakest
// city in reach. The shuffle makes the first match a random one, with target cities tried before
// the rest.
int ProposeMilitaryGoal(int ruler, int, YearlyGoal& goal) {
    if (const int m = ProposeFinalTarget(ruler, 0, goal); m != kNoProposal) return m;
    uint32_t cities[kCityCount + 1];
    const int n = ListCitiesForRuler(kAttackableCities, ruler, cities);
    ShuffleCities(cities, n);
    if (TestEndCondition(EndTargetCities)) BringForward(cities, n, [ruler](int c) { return IsTargetCity(ruler, c); });
    const int fame = GetRulerFame(ruler);
    for (int i = 0; i < n; ++i) {
        const int owner = GetCityRuler(static_cast<int>(cities[i]));
        // Low fame counts only against an owner when the ruler himself has 200 or more; with 150
        // against 150 hostility alone decides.
        if (GetHostility(ruler, owner) >= 50 || (GetRulerFame(owner) < 200 && fame >= 200)) {
            goal = CityGoal(static_cast<int>(cities[i]));
            return 44002;
        }
    }
    const int troops = GetRulerTroops(ruler);
    // Fewer than five cities in reach ask for 10000 troops each: with 3 cities and 25000 troops,
    // 30000 is not met and the goal becomes 25000 + 15000 = 40000.
    if (n < 5 && 10000 * n > troops) {
        goal = AmountGoal(GoalTroops, troops + 5000 * n);
        return 44022;
    }
    if (troops < 20000) {
        goal = AmountGoal(GoalTroops, troops + 15000);
        return 44022;
    }
    // The troop check above comes first, so a ruler with nothing to attack can still be told to
    // raise troops.
    if (n == 0) return kNoProposal;
    int weakest = static_cast<int>(cities[0]);
    for (int i = 1; i < n; ++i) {
        if (GetCityTroopsPer200(static_cast<int>(cities[i])) < GetCityTroopsPer200(weakest)) weakest = static_cast<int>(cities[i]);
    }
    goal = CityGoal(weakest);
    return 44019;
}

int ProposePersonnelGoal(int ruler, int, YearlyGoal& goal) {
    if (const int m = ProposeFinalTarget(ruler, 1, goal); m != kNoProposal) return m;
    const int cities = CountRulerCities(ruler);
    // With 4 cities and 11 officers the minimum of 12 is missed and becomes the goal; from 5
    // cities on the check is dropped.
    if (cities < 5 && ListRulerOfficers(kGoalOfficerFilter, ruler, nullptr) < 3 * cities) {
        goal = AmountGoal(GoalOfficers, 3 * cities);
        return 44049;
    }
    static uint32_t officers[kOfficerCount + 2];
    const int n = ListOfficers(kServingNotRuler, officers);
    ShuffleOfficers(officers, n);
    if (TestEndCondition(EndTargetOfficers))
        BringForward(officers, n, [ruler](int o) { return IsTargetOfficerOf(ruler, o); });
    for (int i = 0; i < n; ++i) {
        const int o = static_cast<int>(officers[i]);
        if (GetOfficerRuler(o) == ruler || GetOfficerLoyalty(o) >= 90) continue;
        // The best of the three abilities must reach 90, so a specialist qualifies though his
        // other two are low.
        if (std::max({GetOfficerPolitics(o), GetOfficerIntelligence(o), GetOfficerWar(o)}) < 90) continue;
        goal = Goal(GoalRecruit);
        // The goal stores the person number, not the officer number that the list holds.
        goal.person = static_cast<uint16_t>(GetOfficerPerson(o));
        return 44007;
    }
    return kNoProposal;
}

int ProposeDomesticGoal(int ruler, int, YearlyGoal& goal) {
    if (const int m = ProposeFinalTarget(ruler, 2, goal); m != kNoProposal) return m;
    uint32_t cities[kCityCount + 1];
    const int n = ListCitiesForRuler(kOwnCities, ruler, cities);
    ShuffleCities(cities, n);
    // Random swaps mix the aims in place; as the array outlives the call, the next call mixes on
    // from this order.
    for (int i = 0; i < 100; ++i) std::swap(DomesticAims[RandomBelow(4)], DomesticAims[RandomBelow(4)]);
    for (int i = 0; i < n; ++i) {
        const int c = static_cast<int>(cities[i]);
        for (const DomesticAim& aim : DomesticAims) {
            const int value = GetCityAttribute(c, aim.attribute);
            if (value >= aim.threshold) continue;
            const bool flood = aim.attribute == CityAttrFloodControl;
            // Flood control rises by 30, 35 or 40, so from at most 59 it ends no higher than 99;
            // the others rise by 100, 150 or 200, a defence of 450 giving 550, 600 or 650.
            const int target = value + (flood ? 30 + 5 * RandomBelow(3) : 100 + 50 * RandomBelow(3));
            const bool capped = aim.attribute == CityAttrDevelopment || aim.attribute == CityAttrCommerce;
            // A target above the city's maximum could not be reached, so development 380 with a
            // rise of 100 and a maximum of 450 moves on to the next aim.
            if (capped && target > GetCityAttributeMax(c, aim.attribute)) continue;
            goal = Goal(GoalCityAttribute);
            goal.city = static_cast<uint16_t>(c);
            goal.attribute = static_cast<uint16_t>(aim.attribute);
            goal.amount = static_cast<uint16_t>(target);
            return aim.message;
        }
    }
    return kNoProposal;
}

int ProposeStratagemGoal(int ruler, int, YearlyGoal& goal) {
    if (const int m = ProposeFinalTarget(ruler, 3, goal); m != kNoProposal) return m;
    uint32_t rulers[kRulerCount + 2];
    const int n = ListLivingRulers(rulers);
    ShuffleRulers(rulers, n);
    // Starting from the ruler's own value means that only a stronger ruler becomes the rival, and
    // the strongest of them wins.
    uint32_t best = GetRulerCombatValue(ruler);
    int rival = 255;
    for (int i = 0; i < n; ++i) {
        const int x = static_cast<int>(rulers[i]);
        if (x == ruler || CountRulerCities(x) < 2 || AreAllied(ruler, x)) continue;
        if (const uint32_t value = GetRulerCombatValue(x); value > best) {
            best = value;
            rival = x;
        }
    }
    if (rival != 255) {
        goal = RulerGoal(GoalSplitRealm, rival, 0xFFFF);
        return 44012;
    }
    uint32_t cities[kCityCount + 1];
    int m = 0;
    for (int c = 1; c <= kCityCount; ++c) {
        if (const int owner = GetCityRuler(c); owner != 255 && owner != ruler) cities[m++] = static_cast<uint32_t>(c);
    }
    cities[m] = 255;
    ShuffleCities(cities, m);
    for (int i = 0; i < m; ++i) {
        const int c = static_cast<int>(cities[i]);
        const int owner = GetCityRuler(c);
        const int loyalty = GetCityLoyalty(c);
        // Only loyalty of 50 to 69 under an owner with less than 500 fame counts as open to
        // unrest.
        if (AreAllied(ruler, owner) || loyalty < 50 || loyalty >= 70 || GetRulerFame(owner) >= 500) continue;
        goal = RulerGoal(GoalStirRiot, owner, 0xFFFF);
        goal.city = static_cast<uint16_t>(c);
        return 44013;
    }
    return kNoProposal;
}

int ProposeDiplomacyGoal(int ruler, int official, YearlyGoal& goal) {
    if (const int m = ProposeFinalTarget(ruler, 4, goal); m != kNoProposal) return m;
    uint32_t rulers[kRulerCount + 2];
    const int n = ListLivingRulers(rulers);
    ShuffleRulers(rulers, n);
    for (int i = 0; i < n; ++i) {
        const int x = static_cast<int>(rulers[i]);
        if (x == ruler || AreAllied(ruler, x) || GetHostility(x, ruler) > 50) continue;
        const int calm = GetOfficerCalm(official);
        // The amount is 12 plus a roll below three times the official's calm: calm 4 gives 12 to
        // 23. A calm of 0 skips the roll, which would have no range.
        goal = RulerGoal(GoalAlliance, x, (calm > 0 ? RandomBelow(static_cast<uint32_t>(3 * calm)) : 0) + 12);
        return 44000;
    }
    // A joint weapon is proposed only while the partner field holds 255 or 0, the two values taken
    // here as no partner.
    if (GetWeaponDevPartner(ruler) == 255 || GetWeaponDevPartner(ruler) == 0) {
        for (int i = 0; i < n; ++i) {
            const int x = static_cast<int>(rulers[i]);
            if (x == ruler) continue;
            int kinds[2] = {1, 2};
            if (RandomBelow(2) != 0) std::swap(kinds[0], kinds[1]);
            for (int kind : kinds) {
                if (RulerHasWeapon(ruler, kind) || RulerHasWeapon(x, kind) || GetWeaponDevKind(ruler) == kind) continue;
                goal = RulerGoal(GoalJointWeapon, x, kind);
                return 44001;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        const int x = static_cast<int>(rulers[i]);
        // Unallied rulers with hostility up to 50 were taken by the alliance loop, so one left
        // between 51 and 59 gets no proposal here.
        if (x == ruler || AreAllied(ruler, x) || GetHostility(x, ruler) < 60) continue;
        goal = RulerGoal(GoalCalmRuler, x, 30);
        return 44018;
    }
    return kNoProposal;
}

int ProposeSpecialGoal(int ruler, int, YearlyGoal& goal) {
    if (const int m = ProposeFinalTarget(ruler, 5, goal); m != kNoProposal) return m;
    bool hasMerchant = false;
    for (int c = 1; c <= kCityCount; ++c) hasMerchant |= GetCityRuler(c) == ruler && HasCityMerchant(c);
    if (!hasMerchant) {
        uint32_t cities[kCityCount + 1];
        const int n = ListCitiesForRuler(kAttackableCities, ruler, cities);
        int best = 255;
        for (int i = 0; i < n; ++i) {
            const int c = static_cast<int>(cities[i]);
            if (HasCityMerchant(c) && (best == 255 || GetCityTroopsPer200(c) < GetCityTroopsPer200(best))) best = c;
        }
        if (best != 255) {
            goal = CityGoal(best);
            return 44006;
        }
    }
    uint32_t items[kItemCount + 1];
    int n = 0;
    for (int item = 0; item < kItemCount; ++item) {
        if (!ItemExists(item)) continue;
        const int owner = GetItemOwner(item);
        if (IsNoOfficer(owner)) continue;
        const int lord = GetOfficerRuler(owner);
        if (lord == 255 || lord == ruler) continue;
        // An item held by an officer devoted to the ruler counts as the ruler's own, whatever
        // realm that officer serves now.
        if (IsOfficerDevoted(owner) && GetOfficerBoundRuler(owner) == ruler) continue;
        items[n++] = static_cast<uint32_t>(item);
    }
    items[n] = 255;
    if (n == 0 || !PercentChance(30)) return kNoProposal;
    ShuffleIdList(items, n, 100);
    if (TestEndCondition(EndTargetItems)) BringForward(items, n, [ruler](int item) { return IsTargetItemOf(ruler, item); });
    // The amount field carries the item number here; the front entry is a target item whenever the
    // list has one and that end condition is on.
    goal = AmountGoal(GoalObtainItem, static_cast<int>(items[0]));
    return 44053;
}

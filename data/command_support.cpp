/*
 * Works out who can carry out a command and where it can be aimed, appoints city governors and
 * produces an adviser's answers. The officer queries put their terms in the shared Able record and
 * pass IsOfficerAble to a select query, which judges officers by those terms. The place queries
 * build on one another: target and helper lists are reduced to their owners, and relief and join
 * lists measure marches over own routes and store the distances found. Place lists end with 255,
 * which is not counted, and most accept a null output when just the count is wanted.
 */
#include "data/command_support.h"

#include <algorithm>
#include <array>

#include "data/city_table.h"
#include "data/city_rules.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"

namespace {

constexpr uint32_t kEndOfPlaces = 255;
constexpr OfficerFilter kServingNotActed = 63;
constexpr OfficerFilter kServing = 31;
// As a post mask this value turns the post test of IsOfficerAble off.
constexpr int kAnyPost = 63;
constexpr int kFarthestHelp = 5;
// Stands for "any ally" in the helper queries and is also the starting distance in their tables.
// Being above kFarthestHelp, it drops cities that were not reached.
constexpr int kNobody = 255;

// The terms of the able-officer query under way.
struct AbleTerms {
    int cost = 0;
    int postMask = kAnyPost;
    OfficerScoreFn extra = nullptr;
};
// IsOfficerAble receives just an officer number, so the other terms wait here. They must be set
// before each select and are replaced by the next able query.
AbleTerms Able;

// Writes the city or ruler when there is an output and counts it.
class PlaceList {
public:
    explicit PlaceList(uint32_t* output) : output_(output) {}
    void Add(int id) {
        if (output_) output_[count_] = static_cast<uint32_t>(id);
        ++count_;
    }
    // The end mark takes one slot beyond the count, so a list of cities needs room for kCityCount
    // + 1 entries.
    int Finish() {
        if (output_) output_[count_] = kEndOfPlaces;
        return count_;
    }

private:
    uint32_t* output_;
    int count_ = 0;
};

// The number is tested first, so no officer is looked up for "no ruler".
bool IsLivingRuler(int ruler) { return !IsNoRuler(ruler) && GetRulerOfficer(ruler) != 0xFFFF; }

// The steps from a to b through a's own cities; 0xFFFF when there is none.
int OwnSteps(int a, int b) { return GetCityDistance(a, b, OwnRoute); }

// Lists the cities whose best distance is within reach, in number order,
// and stores that distance to the destination for the march.
int ListWithinReach(const std::array<int, kCityCount + 1>& best, int destination, uint32_t* output) {
    PlaceList list(output);
    for (int i = 1; i <= kCityCount; ++i) {
        if (best[i] > kFarthestHelp) continue;
        // Stored even when the output is null, so a call that merely counts also updates the
        // allied distances.
        SetAlliedDistance(i, destination, best[i], AlliedRoute);
        list.Add(i);
    }
    return list.Finish();
}

// An ally of the ruler that may help: living, another ruler, allied, and
// the one asked for unless any ally may.
bool IsHelpingAlly(int helper, int ruler, int ally) {
    return IsLivingRuler(helper) && helper != ruler && AreAllied(helper, ruler) &&
           (ally == kNobody || helper == ally);
}

// For each city o of the ruler that reaches the destination through its
// own cities, every city of a helping ally that reaches o through its own
// cities: the shortest way over such a base.
void ReachThroughBases(int ruler, int ally, int destination, std::array<int, kCityCount + 1>& best) {
    for (int o = 1; o <= kCityCount; ++o) {
        if (GetCityRuler(o) != ruler) continue;
        const int e = OwnSteps(o, destination);
        if (e == 0xFFFF) continue;
        for (int i = 1; i <= kCityCount; ++i) {
            if (!IsHelpingAlly(GetCityRuler(i), ruler, ally)) continue;
            const int f = OwnSteps(i, o);
            if (f == 0xFFFF) continue;
            // Keeps the shortest way over all bases, and a shorter direct way entered before. An
            // ally 3 steps from a base that is 2 from the destination gets 5, just within reach; 3
            // + 3 would be too far.
            best[i] = std::min(best[i], e + f);
        }
    }
}

}  // namespace

uint32_t IsOfficerAble(int officer) {
    // Cleared before any test, so a mark left by an earlier query does not remain on an officer
    // who is now fit or refused.
    ClearOfficerCareerFlags(officer, CareerTired);
    if (Able.extra && Able.extra(officer) == 0) return 0;
    if (Able.postMask != kAnyPost && !TestOfficerPostFlags(officer, Able.postMask)) return 0;
    // kAbleCostListAll travels inside the cost and must be masked out before the comparison. With
    // it, an officer short of vigour is still listed but marked tired; without it, he is left out.
    if (GetOfficerVigour(officer) < (Able.cost & ~kAbleCostListAll)) {
        if ((Able.cost & kAbleCostListAll) == 0) return 0;
        SetOfficerCareerFlags(officer, CareerTired);
    }
    return 1;
}

int SelectAbleCityOfficers(int city, int cost, int postMask, OfficerScoreFn extra, IdList output) {
    // The terms must be in place before the select starts calling IsOfficerAble. A null extra
    // means no further test.
    Able = AbleTerms{cost, postMask, extra};
    return SelectCityOfficers(kServingNotActed, city, IsOfficerAble, output);
}

int ListAbleCityOfficers(int city, int cost, int postMask, IdList output) {
    return SelectAbleCityOfficers(city, cost, postMask, nullptr, output);
}

int SelectAbleRulerOfficers(int ruler, int cost, int postMask, OfficerScoreFn extra, IdList output) {
    Able = AbleTerms{cost, postMask, extra};
    return SelectRulerOfficers(kServingNotActed, ruler, IsOfficerAble, output);
}

int ListAbleRulerOfficers(int ruler, int cost, int postMask, IdList output) {
    return SelectAbleRulerOfficers(ruler, cost, postMask, nullptr, output);
}

// The cost is subtracted as given, so kAbleCostListAll must not be part of it. Tactics are updated
// last, after the experience has been added.
void ChargeOfficer(int officer, int cost, int experience) {
    SubOfficerVigour(officer, cost);
    SetOfficerActed(officer);
    AddOfficerExperience(officer, experience);
    UpdateLearnedTactics(officer);
}

// Marks the owners first and then lists them by number, so a ruler with several of the cities
// appears once. Cities owned by 3, 1 and 3 give 1, 3 and a count of 2. A null list gives an empty
// result, and vacant cities add nobody.
int ListCityOwners(const uint32_t* cities, IdList output) {
    std::array<bool, kRulerCount + 1> owns{};
    for (int i = 0; cities && i < kCityCount && cities[i] != kEndOfPlaces; ++i) {
        const int ruler = GetCityRuler(static_cast<int>(cities[i]));
        if (!IsNoRuler(ruler)) owns[ruler] = true;
    }
    PlaceList list(output);
    for (int r = 1; r <= kRulerCount; ++r)
        if (owns[r]) list.Add(r);
    return list.Finish();
}

// Vacant cities are not targets. A ruler without cities still gets a properly ended, empty list.
int ListAttackTargets(int ruler, IdList output) {
    PlaceList list(output);
    if (CountRulerCities(ruler) > 0) {
        for (int c = 1; c <= kCityCount; ++c) {
            const int owner = GetCityRuler(c);
            if (!IsNoRuler(owner) && owner != ruler && CanRulerAttackCity(ruler, c)) list.Add(c);
        }
    }
    return list.Finish();
}

int ListAttackableRulers(int ruler, IdList output) {
    uint32_t targets[kCityCount + 1];
    ListAttackTargets(ruler, targets);
    return ListCityOwners(targets, output);
}

int ListAttackBases(int ruler, int target, IdList output) {
    PlaceList list(output);
    for (int c = 1; c <= kCityCount; ++c)
        if (!IsNoRuler(ruler) && GetCityRuler(c) == ruler && CanAttackCity(c, target)) list.Add(c);
    return list.Finish();
}

int ListLinkedOwnCities(int city, IdList output) {
    PlaceList list(output);
    for (int o = 1; o <= kCityCount; ++o)
        if (HasOwnRoute(o, city)) list.Add(o);
    return list.Finish();
}

// Help comes by way of the ruler's own cities that reach the endangered one. A vacant city has no
// ruler to help, so its list is empty.
int ListReliefCities(int ally, int city, IdList output) {
    std::array<int, kCityCount + 1> best;
    best.fill(kNobody);
    const int ruler = GetCityRuler(city);
    if (!IsNoRuler(ruler)) ReachThroughBases(ruler, ally, city, best);
    return ListWithinReach(best, city, output);
}

int ListAllReliefCities(int city, IdList output) { return ListReliefCities(kNobody, city, output); }

int ListReliefAllies(int city, IdList output) {
    uint32_t cities[kCityCount + 1];
    ListAllReliefCities(city, cities);
    return ListCityOwners(cities, output);
}

int ListJoinCities(int attacker, int ally, int target, IdList output) {
    std::array<int, kCityCount + 1> best;
    best.fill(kNobody);
    const int defender = GetCityRuler(target);
    for (int p = 1; p <= kCityCount; ++p) {
        const int owner = GetCityRuler(p);
        // The direct way: an ally's city that can attack the target itself. The defender's own
        // cities are left out, even when the defender is an ally of the attacker.
        if (owner == defender || !IsHelpingAlly(owner, attacker, ally) || !CanAttackCity(p, target)) continue;
        // With no own route the steps are 0xFFFF and the starting 255 stays, so the city falls out
        // unless a base reaches it below.
        best[p] = std::min(best[p], OwnSteps(p, target));
    }
    if (!IsNoRuler(attacker)) ReachThroughBases(attacker, ally, target, best);
    return ListWithinReach(best, target, output);
}

int ListAllJoinCities(int attacker, int target, IdList output) {
    return ListJoinCities(attacker, kNobody, target, output);
}

int ListJoiningAllies(int attacker, int target, IdList output) {
    uint32_t cities[kCityCount + 1];
    ListAllJoinCities(attacker, target, cities);
    return ListCityOwners(cities, output);
}

int ListJointTargets(int ruler, IdList output) {
    uint32_t targets[kCityCount + 1];
    ListAttackTargets(ruler, targets);
    PlaceList list(output);
    for (int i = 0; targets[i] != kEndOfPlaces; ++i) {
        const int target = static_cast<int>(targets[i]);
        // Just the count matters here, hence the null output; one allied city able to join is
        // enough.
        if (ListAllJoinCities(ruler, target, nullptr) > 0) list.Add(target);
    }
    return list.Finish();
}

// Fame 5000, loyalty 90 and mean ability 70 give 50 + 90 + 35 = 175. Kin of the officer's lord get
// 1000 more, which normally puts them ahead of everyone else.
uint32_t GovernorScore(int officer) {
    uint32_t score = static_cast<uint32_t>(GetOfficerFame(officer) / 100 + GetOfficerLoyalty(officer) +
                                           GetOfficerMeanAbility(officer) / 2);
    if (AreOfficersKin(officer, GetOfficerLord(officer))) score += 1000;
    return score;
}

int PickBestGovernor(int city, IdList output) {
    SelectCityOfficers(0x21F, city, GovernorScore, output);
    // The select leaves its best officer in the shared QueryPicks, so it must be read before
    // another query runs.
    return static_cast<int>(QueryPicks.highestOfficer);
}

int AppointCityGovernor(int city) {
    // The candidates are listed in storage of this call's own: the callers
    // may be walking lists of their own while the governor is chosen.
    uint32_t officers[kOfficerCount + 1];
    const int count = ListCityOfficers(kServing, city, officers);
    if (count == 0) return kNoOfficer;
    const int head = static_cast<int>(officers[0]);
    // A sole officer, or a ruler at the head of the list, becomes governor without any choice.
    if (count == 1 || IsOfficerRuler(head)) {
        SetCityGovernor(city, head);
        return head;
    }
    int chosen = kNoOfficer;
    if (IsPlayerCity(city)) {
        // The head gives up the post before the player chooses. If there is no hook or no valid
        // choice comes back, the function returns with no new governor set.
        ClearOfficerGovernor(head);
        if (GetWorldHooks().chooseGovernor) chosen = GetWorldHooks().chooseGovernor(city, officers);
    } else {
        chosen = PickBestGovernor(city, nullptr);
    }
    // The number may come from a hook, so it is checked against the table before it is used.
    if (IsNoOfficer(chosen) || !IsOfficerInTable(chosen)) return kNoOfficer;
    SetCityGovernor(city, chosen);
    return chosen;
}

int AdviseChoice(int adviser, int topic, int count, int right) {
    // Without an adviser the right answer passes through, and with fewer than two choices there is
    // no wrong one to give.
    if (IsNoOfficer(adviser) || count < 2) return right;
    int f = 1000;
    if (GetOfficerPerson(adviser) != 44) {
        const int i = GetOfficerIntelligence(adviser);
        // The threshold out of 1000 grows with intelligence: 500 up to 50, 650 at 80, 850 at 90
        // and 990 at 100.
        f = i < 90 ? 500 + 5 * std::max(i - 50, 0) : 850 + 14 * (i - 90);
    }
    if (MonthSeededValue(1000, adviser, topic) < std::min(f, 1000) - 1) return right;
    const int v = MonthSeededValue(count - 1, adviser, topic);
    // With v from 0 to count - 2, the shift is 1 to count - 1 and cannot land on the right answer
    // again. For 4 choices, right 2 and v 1, the result is 4 % 4 = 0.
    return (right + v + 1) % count;
}

// With two choices a wrong answer is the other one, so right must be 0 or 1.
int AdviseYesNo(int adviser, int topic, int right) { return AdviseChoice(adviser, topic, 2, right); }

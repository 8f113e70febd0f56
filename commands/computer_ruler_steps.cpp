/*
 * Chooses and carries out a computer ruler's strategy for the month, then promotes officers and
 * trades rice. RunAiRulerRound drives the steps for CurrentRuler, and a launched invasion ends the
 * round before promotions and trade. The steps read the strengths, balances and reserves that
 * AssessRulers has put in the shared scratch record, so an assessment must come first. They leave
 * marks there for one another: a held back invasion leads to a joint operation, and a food
 * shortage leads to buying rice. Diplomacy goes through one shared proposal record, which is
 * reset, filled with partner, envoy and terms, and then applied at once for a computer partner or
 * proposed to a player.
 */
#include "commands/computer_ruler_steps.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "baselib/random.h"
#include "commands/computer_rulers.h"
#include "commands/diplomacy.h"
#include "commands/diplomacy_proposals.h"
#include "commands/joint_development.h"
#include "commands/personnel_commands.h"
#include "commands/trade_patrol_command.h"
#include "commands/war_invasion.h"
#include "data/battle_context.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/march_estimates.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/rank_title.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"

// The rounds here keep it between 0 and 2500: each round without an invasion lowers it, so waiting
// makes war likelier, and an invasion by one ruler raises it for the others too.
int32_t AiWarThreshold = kAiWarThresholdStart;
// Takes the proposing ruler's name first and the partner's second; ProposeAiAlliance formats it
// into 96 bytes, and a longer text is cut off.
const char* const kAllianceNewsText =
    "%s\x82\xC6%s\x82\xAA\x93\xAF\x96\xBF\x82\xB5\x82\xBD\x97" "l\x82\xC5\x82\xB7";  // %sと%sが同盟した様です

namespace {

constexpr int kServingOfficers = 0x1F;
constexpr int kMarchVigour = 40;
constexpr int kJointEnvoyVigour = 40;
constexpr int kAllianceEnvoyVigour = 60;
constexpr int kDevelopmentEnvoyVigour = 50;
constexpr int kOfferStep = 200;
constexpr int kOfferLimit = 10000;
constexpr int kAllianceNewsUnits = 3;

// Dereferences without a test, so the scratch must exist before any step runs; RunAiRulerRound
// returns early when it does not.
RulerAiScratch& Scratch() { return *GetRulerAiScratch(); }

bool HasActions(int ruler) { return GetRulerActions(ruler) > 0; }

int LivingRulers() {
    int n = 0;
    for (int r = 1; r <= kRulerCount; ++r) n += GetRulerOfficer(r) != kNoOfficer ? 1 : 0;
    return n;
}

std::vector<int> ToVector(const uint32_t* list) {
    std::vector<int> out;
    for (int i = 0; i < kOfficerCount && list[i] != 0xFFFF; ++i) out.push_back(static_cast<int>(list[i]));
    return out;
}

// The ruler's diplomacy officers who have not acted, with the vigour; the
// best or the least by top ability (kNoOfficer for none).
int PickDiplomat(int ruler, int vigour, bool highest) {
    uint32_t list[kOfficerCount + 1];
    if (ListAbleRulerOfficers(ruler, vigour, PostDiplomacy, list) == 0) return kNoOfficer;
    // Order 0 sorts the highest score to the front and order 1 the lowest, so the wanted officer
    // is at list[0] either way.
    SortIdListByScore(list, 0xFFFF, [](int o) { return static_cast<uint32_t>(GetOfficerTopAbility(o)); },
                      highest ? 0 : 1, nullptr);
    return static_cast<int>(list[0]);
}

// The least offer that the computed answer accepts, left in the record:
// the gold worth of f food while the gold allows, else f food, for f from
// 0 in steps of 200. False when the ruler cannot pay or nothing is enough.
bool FindLeastOffer(int ruler, bool (*evaluate)()) {
    if (evaluate == nullptr) return false;
    const int64_t goldTarget = GetAiGoldTarget(ruler), foodTarget = GetAiFoodTarget(ruler);
    // Tries at most 50 offers, f = 0 to 9800, and stops at the first one accepted.
    for (int f = 0; f < kOfferLimit; f += kOfferStep) {
        // The last try is cleared first, because the loop can change from gold to food between two
        // steps and the record could then hold both.
        ClearProposalOffer();
        const int64_t g = static_cast<int64_t>(OfferValue(0, static_cast<uint32_t>(f), 255));
        // The reserve must stay strictly exceeded after payment: with a gold target of 3000 and g
        // = 400, a treasury of 3401 pays in gold, while 3400 turns to food.
        if (GetRulerGold(ruler) > goldTarget + g) {
            SetOfferGold(static_cast<uint32_t>(g));
        } else if (GetRulerFood(ruler) > foodTarget + f) {
            SetOfferFood(static_cast<uint32_t>(f));
        } else {
            ClearProposalOffer();
            return false;
        }
        // The evaluator takes no arguments and judges the shared record, so partner, envoy and
        // terms must be set before this search. The accepted offer stays there for the proposal
        // that follows.
        if (evaluate()) return true;
    }
    ClearProposalOffer();
    return false;
}

void ShowTimed(const char* text, int units) {
    if (GetComputerTurnScenes().timed != nullptr) GetComputerTurnScenes().timed(text, units, -1);
}

// Loyalty scales the whole sum, while the bonus for the lord's kin is added afterwards in full.
// Fame 5000, charm 50, intelligence 60, war 70 and loyalty 90 give (10 + 10 + 12 + 70 + 100) * 90
// / 100 = 181, or 1181 for a kinsman.
uint32_t OfficerMerit(int officer) {
    uint32_t merit = static_cast<uint32_t>((GetOfficerFame(officer) / 500 + GetOfficerCharm(officer) / 5 +
                                            GetOfficerIntelligence(officer) / 5 + GetOfficerWar(officer) + 100) *
                                           GetOfficerLoyalty(officer) / 100);
    if (AreOfficersKin(officer, GetOfficerLord(officer))) merit += 1000;
    return merit;
}

// The array needs kCityCount + 1 places, as the list is closed with 255 even when every city has a
// merchant.
int MerchantCities(int ruler, uint32_t* out) {
    int n = 0;
    for (int c = GetRulerFirstCity(ruler); c != kNoCity; c = GetNextCity(c))
        if (HasCityMerchant(c)) out[n++] = static_cast<uint32_t>(c);
    out[n] = 255;
    return n;
}

// The trader of least top ability among the merchant cities' traders.
int PickTrader(int ruler) {
    uint32_t cities[kCityCount + 1];
    if (MerchantCities(ruler, cities) == 0) return kNoOfficer;
    uint32_t traders[kOfficerCount + 1];
    if (ListTraders(cities, false, traders) == 0) return kNoOfficer;
    SortIdListByScore(traders, 0xFFFF, [](int o) { return static_cast<uint32_t>(GetOfficerTopAbility(o)); }, 1,
                      nullptr);
    return static_cast<int>(traders[0]);
}

}  // namespace

void ResetAiWarThreshold() { AiWarThreshold = kAiWarThresholdStart; }

void RunAiRulerRound() {
    const int ruler = CurrentRuler;
    if (GetRulerAiScratch() == nullptr || IsNoRuler(ruler)) return;
    const int level = GetAiLevel();
    // Tripled before the strategy is chosen, because the steps below test and spend these actions.
    if (level == 2 && IsSpecialRuler(ruler)) SetRulerActions(ruler, GetRulerActions(ruler) * 3);
    if (ChooseAiStrategy(ruler) == 1) {
        // Makes the next invasion harder to justify, for whichever ruler plans it: from 900 the
        // threshold goes to 1900, from 2000 only to the cap of 2500.
        AiWarThreshold = std::min(AiWarThreshold + 1000, kAiWarThresholdStart);
        return;
    }
    // With 9 living rulers the fall is 3 * 60 / 10 = 18 at level 0 and 6 at level 2. Dividing by
    // the number of rulers spreads the fall over their turns, since they share the one value.
    AiWarThreshold = std::max(0, AiWarThreshold - (3 - level) * 60 / (LivingRulers() + 1));
    PromoteAiOfficers(ruler);
    AiSellRice(ruler);
    AiBuyRice(ruler);
}

// Returns 1 only when an army has marched. Otherwise a negative threat balance sends the ruler
// looking for allies, and a balance of zero or more lets it plan weapons.
int ChooseAiStrategy(int ruler) {
    AppointAiAdviser(ruler);
    if (PlanAiInvasion(ruler) == 1) return 1;
    // Relies on PlanAiInvasion having left its target in the battle context when it held the army
    // back.
    if (Scratch().invasionHeldBack != 0) ProposeAiJointOperation(ruler, GetBattleContext().targetCity);
    if (Scratch().threatBalance < 0) {
        if (GetMainEnemy(ruler) != kNoRuler) SetMainEnemy(ruler, kNoRuler);
        // Each alliance takes a ruler out of the candidates, so this ends.
        while (Scratch().threatBalance < 0 && SeekAllianceAgainstThreat(ruler) == 1) AssessRulers();
    } else {
        PlanAiWeaponDevelopment(ruler);
    }
    return 0;
}

// Picks the most intelligent serving officer other than the ruler himself. Each equal rival met
// later replaces the current choice with a chance of one half, so of three equals the last is
// chosen half the time and the others a quarter each. The result tells whether the adviser
// changed, not whether he moved.
int AppointAiAdviser(int ruler) {
    const int lord = GetRulerOfficer(ruler);
    int best = kNoOfficer;
    for (int c = GetRulerFirstCity(ruler); c != kNoCity; c = GetNextCity(c)) {
        for (int o = GetCityServingHead(c); o != kNoOfficer; o = GetOfficerNext(o)) {
            if (o == lord) continue;
            if (best == kNoOfficer || GetOfficerIntelligence(o) > GetOfficerIntelligence(best) ||
                (GetOfficerIntelligence(o) == GetOfficerIntelligence(best) && PercentChance(50)))
                best = o;
        }
    }
    if (best == kNoOfficer) return 0;
    const bool changed = GetRulerAdviser(ruler) != best;
    if (changed) SetRulerAdviser(ruler, best);
    const int seat = GetOfficerCity(lord);
    // The adviser joins his lord even when he already held the post, but only with at least 25
    // vigour, before he has acted, and when the lord's city belongs to the ruler.
    if (GetOfficerCity(best) != seat && GetOfficerVigour(best) > 24 && !HasOfficerActed(best) &&
        GetCityRuler(seat) == ruler)
        MoveOfficer(best, seat);
    return changed ? 1 : 0;
}

// The battle context must name the target city first, since the march is measured to it. The third
// for a ruler affects only the order of choice: with strength 9000 he ranks as 3000, yet counts in
// full once he is in the army.
uint32_t ScoreAttackingOfficer(int officer) {
    const uint32_t strength = EstimateOfficerStrengthAway(officer);
    return IsOfficerRuler(officer) ? strength / 3 : strength;
}

bool AreOfficersRested(const uint32_t* officers) {
    for (int i = 0; i < kOfficerCount && officers[i] != 0xFFFF; ++i)
        if (GetOfficerVigour(static_cast<int>(officers[i])) < kMarchVigour) return false;
    return true;
}

// Works in two rounds of estimates. The assessed strengths choose the target and must reach the
// threshold; then the officers who can really march are listed and valued again, since the
// assessment may include an ally's help. Returns 1 only after LaunchInvasion.
int PlanAiInvasion(int ruler) {
    RulerAiScratch& s = Scratch();
    BattleContext& context = GetBattleContext();
    uint32_t targets[kCityCount + 1];
    const int count = ListAttackTargets(ruler, targets);
    if (!IsAiWarAllowed() || count == 0) return 0;
    uint32_t values[kCityCount + 1];
    for (int i = 0; i < count; ++i) {
        const int x = static_cast<int>(targets[i]);
        context.targetCity = x;
        values[i] = ComputeAttackValue(ruler, x, static_cast<uint32_t>(std::max(0, s.ourStrength[x])),
                                       static_cast<uint32_t>(std::max(0, s.theirStrength[x])));
    }
    // A plan that ends at the threshold test leaves no target in the context; it is set again once
    // the target has passed.
    context.targetCity = kNoCity;
    // The values are sorted along with the cities, so values[0] below belongs to targets[0].
    SortIdListByKeys(targets, count, values, 0, nullptr);
    const int target = static_cast<int>(targets[0]);
    // Target and base are kept in the scratch even when no invasion follows, for whoever asks
    // through GetAiTargetCity and GetAiBaseCity.
    s.targetCity = target;
    // The base: of our cities next to the target, the strongest by the
    // assessment's our strength.
    s.baseCity = kNoCity;
    // A neighbour slot outside 1 to kCityCount is empty. Of equally strong cities the first one
    // found stays the base.
    for (int i = 0; i < 6; ++i) {
        const int n = GetCityNeighbour(target, i);
        if (n < 1 || n > kCityCount || GetCityRuler(n) != ruler) continue;
        if (s.baseCity == kNoCity || s.ourStrength[n] > s.ourStrength[s.baseCity]) s.baseCity = n;
    }
    const int owner = GetCityRuler(target);
    const bool computerOwner = !IsPlayerRuler(owner);
    // A special ruler with fewer than 150000 troops gets no benefit from the lowered threshold
    // unless the target is a player's: with AiWarThreshold at 1200 he still needs 2500.
    const int32_t threshold = computerOwner && IsSpecialRuler(ruler) && GetRulerTroops(ruler) < 150000
                                  ? kAiWarThresholdStart
                                  : AiWarThreshold;
    if (static_cast<int64_t>(values[0]) < threshold) return 0;
    // Must be set before the officers are scored, because their strength away depends on the
    // battle's city.
    context.targetCity = target;
    if (IsAiWarReady(ruler, target) == 0) return 0;

    uint32_t bases[kCityCount + 1];
    ListAttackBases(ruler, target, bases);
    uint32_t officers[kOfficerCount + 1];
    int listed = ListMarchableFrom(1 | 4, target, bases, officers);
    if (listed == 0) return 0;
    SortIdListByScore(officers, 0xFFFF, ScoreAttackingOfficer, 0, nullptr);
    // The list is sorted, so cutting it keeps the highest scores. The end mark has to move as
    // well, because the helpers read up to 0xFFFF.
    listed = std::min(listed, kMaxArmyOfficers);
    officers[listed] = 0xFFFF;
    const uint32_t attack = EstimateCityStrength(listed, officers, false, 1);
    const uint32_t value =
        ComputeAttackValue(ruler, target, attack, static_cast<uint32_t>(std::max(0, s.theirStrength[target])));
    if (static_cast<int64_t>(value) < threshold) {
        listed = ListMarchableFrom(4, target, bases, officers);
        SortIdListByScore(officers, 0xFFFF, ScoreAttackingOfficer, 0, nullptr);
        listed = std::min(listed, kMaxArmyOfficers);
        officers[listed] = 0xFFFF;
        // Holds the attack back for the sake of tired officers. Marking them as having acted keeps
        // them out of steps that pick officers who have not, and the mark in the scratch makes
        // ChooseAiStrategy look for a joint operation against the same city.
        if (!AreOfficersRested(officers)) {
            s.invasionHeldBack = 1;
            for (int i = 0; i < listed; ++i) SetOfficerActed(static_cast<int>(officers[i]));
            AiHoldBanquetForTired(ruler, officers);
            return 0;
        }
    }
    ArmyOrder order;
    order.ruler = ruler;
    order.city = target;
    order.side = 3;
    order.camp = 1;
    order.envoy = kNoOfficer;
    uint32_t keys[kMaxArmyOfficers + 1];
    // Sorting by city puts officers who set out from the same city next to each other in the
    // order.
    for (int i = 0; i < listed; ++i) keys[i] = static_cast<uint32_t>(GetOfficerCity(static_cast<int>(officers[i])));
    SortIdListByKeys(officers, listed, keys, 0, nullptr);
    for (int i = 0; i < listed; ++i) {
        const int o = static_cast<int>(officers[i]);
        order.officers[i] = static_cast<uint16_t>(o);
        SetOfficerFormation(o, ChooseFormation(o, target, RoleAttacking));
        SetOfficerActed(o);
    }
    order.count = listed;
    order.officers[listed] = 0xFFFF;
    // Needs the order with its officers, count and end mark complete, since the provisions are
    // worked out from it.
    const int need = GetThirtyDayProvisions(order);
    const int food = GetRulerFood(ruler);
    // Food must cover two thirds of the larger of reserve and need. With a reserve of 12000 and a
    // need of 9000, 8000 is just enough, and the army then takes at most those 8000. Falling short
    // sets the mark that AiBuyRice reads later in the round.
    if (static_cast<int64_t>(food) < static_cast<int64_t>(std::max(s.foodTarget, need)) * 2 / 3) {
        s.foodShortage = 1;
        return 0;
    }
    order.provisions = std::min({need, food, kMaxArmyProvisions});
    // An attack worth less than 5000 asks an ally along, and this has to happen before the launch.
    // The invasion goes ahead whatever the answer.
    if (GetAiLevel() >= 1 && value < 5000) ProposeAiJointOperation(ruler, target);
    LaunchInvasion(order);
    return 1;
}

// Feasts only those below 10 vigour, all of them or none: 3 such officers need 300 gold and 1500
// food on top of both reserves. Returns 1 when the banquet was held.
int AiHoldBanquetForTired(int ruler, const uint32_t* officers) {
    uint32_t tired[kMaxArmyOfficers + 1];
    int n = 0;
    for (int i = 0; i < kOfficerCount && officers[i] != 0xFFFF && n < kMaxArmyOfficers; ++i)
        if (GetOfficerVigour(static_cast<int>(officers[i])) < 10) tired[n++] = officers[i];
    tired[n] = 0xFFFF;
    if (n == 0) return 0;
    if (GetRulerGold(ruler) < 100 * n + GetAiGoldTarget(ruler) || GetRulerFood(ruler) < 500 * n + GetAiFoodTarget(ruler))
        return 0;
    HoldBanquet(ruler, tired, n);
    return 1;
}

// Allows one joint operation at a time. The partner is the ally with the most troops among those
// not allied with the city's owner; for a city without an owner that test is skipped.
int ProposeAiJointOperation(int ruler, int city) {
    if (city < 1 || city > kCityCount || GetJointOpPartner(ruler) != kNoRuler) return 0;
    uint32_t allies[kRulerCount + 2];
    if (ListJoiningAllies(ruler, city, allies) == 0) return 0;
    const int owner = GetCityRuler(city);
    int partner = kNoRuler;
    for (int i = 0; allies[i] != 255; ++i) {
        const int ally = static_cast<int>(allies[i]);
        if (!IsNoRuler(owner) && AreAllied(ally, owner)) continue;
        if (partner == kNoRuler || GetRulerTroops(ally) > GetRulerTroops(partner)) partner = ally;
    }
    if (partner == kNoRuler) return 0;
    // Sends the least able envoy, which leaves the ablest for alliances and weapon development,
    // where the highest is picked.
    const int envoy = PickDiplomat(ruler, kJointEnvoyVigour, false);
    if (envoy == kNoOfficer) return 0;
    ResetProposal();
    SetProposalTarget(partner);
    SetProposalEnvoy(envoy);
    SetProposalCity(city);
    // A computer partner agrees without payment; a player is sent the least offer that
    // EvaluateJointOperation accepts.
    if (!IsPlayerRuler(partner)) {
        ApplyJointOperation(ruler, true);
        return 1;
    }
    if (!FindLeastOffer(ruler, EvaluateJointOperation)) return 0;
    return ProposeJointOperation(ruler) ? 1 : 0;
}

// Looks for a partner who borders the strongest neighbour. Returns 1 only when an alliance came
// about, and the loop in ChooseAiStrategy repeats on that answer.
int SeekAllianceAgainstThreat(int ruler) {
    uint32_t adjacent[kRulerCount + 2];
    ListRulersFromRuler(0x100, ruler, adjacent);
    int strongest = kNoRuler;
    for (int i = 0; adjacent[i] != 255; ++i) {
        const int r = static_cast<int>(adjacent[i]);
        if (GetRulerOfficer(r) == kNoOfficer) continue;
        if (strongest == kNoRuler || GetAiRulerStrength(r) > GetAiRulerStrength(strongest)) strongest = r;
    }
    if (strongest == kNoRuler) return 0;
    const int64_t m = GetAiRulerStrength(strongest);
    if (m == 0) return 0;
    // The 1 added keeps the divisions below from dividing by zero when the ruler has no strength.
    const int64_t p = static_cast<int64_t>(GetAiRulerStrength(ruler)) + 1;
    // The stronger the neighbour, the more the ruler resents him: m = 60000 against p = 20001 adds
    // 5.
    RaiseHostility(ruler, strongest, static_cast<int>(std::min<int64_t>(2 * m / p, 100)));
    uint32_t candidates[kRulerCount + 2];
    const int count = ListRulersFromRuler(0x110, ruler, candidates);
    ShuffleIdList(candidates, count, 100);
    for (int i = 0; i < count && HasActions(ruler); ++i) {
        const int c = static_cast<int>(candidates[i]);
        const int64_t strength = GetAiRulerStrength(c);
        // A partner may have at most two thirds of the neighbour's strength and at least a fifth
        // of the ruler's own: with m = 60000 and p = 20001, from 4001 to 40000.
        if (!AreRulersAdjacent(c, strongest) || strength > 2 * m / 3 || 5 * strength < p) continue;
        // The greater the threat, the longer the term: 6 * 60000 / 20002 = 17 months, held between
        // 3 and 60.
        const int months = static_cast<int>(std::clamp<int64_t>(6 * m / (p + 1), 3, 60));
        // A longer term tolerates more hostility, here anything below 37. The first candidate who
        // passes settles the result, even if the proposal fails; one who does not pass is resented
        // 17 / 6 + 1 = 3 less, which eases a later attempt.
        if (GetHostility(ruler, c) < months + 20) return ProposeAiAlliance(ruler, c, months);
        LowerHostility(ruler, c, months / 6 + 1);
    }
    return 0;
}

int ProposeAiAlliance(int ruler, int partner, int months) {
    if (!HasActions(ruler)) return 0;
    const int envoy = PickDiplomat(ruler, kAllianceEnvoyVigour, true);
    if (envoy == kNoOfficer) return 0;
    ResetProposal();
    SetProposalTarget(partner);
    SetProposalEnvoy(envoy);
    SetProposalMonths(months);
    if (!IsPlayerRuler(partner)) {
        ApplyAlliance(ruler, true);
        // Tested here as well as in ShowTimed, so that the text is not built when nothing can
        // display it.
        if (GetComputerTurnScenes().timed != nullptr) {
            char text[96];
            std::snprintf(text, sizeof text, kAllianceNewsText, GetRulerName(ruler), GetRulerName(partner));
            ShowTimed(text, kAllianceNewsUnits);
        }
        return 1;
    }
    if (!FindLeastOffer(ruler, EvaluateAlliance)) return 0;
    return ProposeAlliance(ruler) ? 1 : 0;
}

int PlanAiWeaponDevelopment(int ruler) {
    if (!HasActions(ruler) || GetMonthCount() < 12 || GetWeaponDevPartner(ruler) != kNoRuler) return 0;
    const int64_t goldTarget = GetAiGoldTarget(ruler);
    // With a gold target of 3000 this asks for 10500 gold before partners are even considered.
    if (GetRulerGold(ruler) < 2 * goldTarget + 4500) return 0;
    if (PickDiplomat(ruler, kDevelopmentEnvoyVigour, true) == kNoOfficer) return 0;
    const int level = GetAiLevel();
    uint32_t others[kRulerCount + 2];
    int count = 0;
    for (int r = 1; r <= kRulerCount; ++r)
        if (r != ruler && GetRulerOfficer(r) != kNoOfficer) others[count++] = static_cast<uint32_t>(r);
    others[count] = 255;
    ShuffleIdList(others, count, 100);
    for (int i = 0; i < count; ++i) {
        const int q = static_cast<int>(others[i]);
        const int h = std::max(GetHostility(ruler, q), GetHostility(q, ruler));
        // Uses the worse of the two hostilities. At level 1 anything above 20 rules a partner out,
        // and h = 5 still leaves a 45 percent chance of passing him over.
        if (h > 10 * level + 10 || PercentChance(std::max(0, 50 - h * level)) ||
            GetWeaponDevPartner(q) != kNoRuler)
            continue;
        // Tries kind 6 first and goes down, leaving out kinds that either side already has.
        for (int kind = 6; kind >= 1; --kind) {
            if (RulerHasWeapon(ruler, kind) || RulerHasWeapon(q, kind)) continue;
            const int64_t cost = GetWeaponDevelopmentCost(kind);
            // Both must be well off: with a gold target of 3000 and a cost of 2000, the ruler
            // needs 11000 and the partner 14000.
            if (GetRulerGold(ruler) < 3 * goldTarget + cost || GetRulerGold(q) < 7 * cost) continue;
            const int months = GetWeaponDevelopmentMonths(kind);
            if (AreAllied(ruler, q)) {
                // The alliance has to last at least as long as the work; a player must also be
                // resented by no more than 5.
                if ((!IsPlayerRuler(q) || GetHostility(ruler, q) <= 5) && GetAllianceMonths(ruler, q) >= months) {
                    ProposeAiWeaponDevelopment(ruler, q, kind);
                    return 1;
                }
            } else if (!IsPlayerRuler(q)) {
                // A computer ruler who is no ally is first bound by an alliance 5 months longer
                // than the work, up to 60. If that fails, the next kind is tried.
                if (ProposeAiAlliance(ruler, q, std::min(months + 5, 60)) == 1) {
                    ProposeAiWeaponDevelopment(ruler, q, kind);
                    return 1;
                }
            }
        }
    }
    return 0;
}

int ProposeAiWeaponDevelopment(int ruler, int partner, int kind) {
    const int envoy = PickDiplomat(ruler, kDevelopmentEnvoyVigour, true);
    if (envoy == kNoOfficer) return 0;
    ResetProposal();
    SetProposalTarget(partner);
    SetProposalEnvoy(envoy);
    SetProposalWeapon(kind);
    if (IsPlayerRuler(partner)) {
        return ProposeJointDevelopment(ruler) ? 1 : 0;
    }
    ApplyJointDevelopment(ruler, true);
    return 1;
}

// Titles change hands in two ways: in January abler officers exchange titles with less deserving
// holders, and every month free titles go to officers whose fame suffices. Returns whether any
// title was given.
bool PromoteAiOfficers(int ruler) {
    bool promoted = false;
    uint32_t list[kOfficerCount + 1];
    if (GetMonth() == 1) {
        ListRulerOfficers(kServingOfficers, ruler, list);
        // Highest merit first, so that the most deserving have first claim on a title.
        SortIdListByScore(list, 0xFFFF, OfficerMerit, 0, nullptr);
        for (int o : ToVector(list)) {
            const int title = FindRankForOfficer(o, true);
            if (title == 255 || GetRankMaxSoldiers(title) <= GetOfficerMaxSoldiers(o)) continue;
            const int holder = FindRankHolder(ruler, title);
            // Free titles are left to the second part. An exchange needs strictly greater merit,
            // so equals do not swap.
            if (holder == kNoOfficer || holder == o || OfficerMerit(holder) >= OfficerMerit(o)) continue;
            // The holder must take the old title first, because the next line overwrites it.
            SetOfficerRank(holder, GetOfficerRank(o));
            SetOfficerRank(o, title);
            // The smaller title may not carry all the holder's men: with 8000 soldiers and a new
            // limit of 5000, 3000 pass to the promoted officer with their training and morale.
            const int excess = GetOfficerSoldiers(holder) - GetOfficerMaxSoldiers(holder);
            if (excess > 0) {
                MergeOfficerSoldiers(o, excess, GetOfficerTraining(holder), GetOfficerMorale(holder));
                SubOfficerSoldiers(holder, excess);
            }
            promoted = true;
        }
    }
    // The titles the ruler's officers hold, kept as titles are given, so
    // that each officer's free title is found without a look at everybody.
    bool held[kRankTitleCount] = {};
    for (int o = 1; o <= kOfficerCount; ++o) {
        if (GetOfficerRuler(o) != ruler || IsOfficerDead(o) || IsOfficerWaiting(o)) continue;
        if (GetOfficerRank(o) < kRankTitleCount) held[GetOfficerRank(o)] = true;
    }
    std::vector<int> serving;
    for (int c = GetRulerFirstCity(ruler); c != kNoCity; c = GetNextCity(c))
        for (int o = GetCityServingHead(c); o != kNoOfficer; o = GetOfficerNext(o)) serving.push_back(o);
    // Officers are served by ascending number, which decides who gets a title that two of them
    // could take.
    std::sort(serving.begin(), serving.end());
    for (int o : serving) {
        if (!ShouldPromoteOfficer(o)) continue;
        int title = 255;
        // Takes the first free title in table order that the officer's fame reaches. If that one
        // does not raise his soldier limit, he gets nothing and no further title is tried.
        for (int rank = 0; rank < kRankTitleCount && title == 255; ++rank)
            if (GetOfficerFame(o) >= GetRankFameNeeded(rank) && !held[rank]) title = rank;
        if (title == 255 || GetRankMaxSoldiers(title) <= GetOfficerMaxSoldiers(o)) continue;
        // Frees the old title at once, so an officer later in this same loop can receive it.
        if (GetOfficerRank(o) < kRankTitleCount) held[GetOfficerRank(o)] = false;
        SetOfficerRank(o, title);
        held[title] = true;
        promoted = true;
    }
    return promoted;
}

int AiSellRice(int ruler) {
    uint32_t cities[kCityCount + 1];
    if (!HasActions(ruler) || MerchantCities(ruler, cities) == 0) return 0;
    const int food = GetRulerFood(ruler);
    const int target = GetAiFoodTarget(ruler);
    // Sells only a clear surplus: with a food target of 20000 and 25000 gold, 30000 food stays and
    // 45000 offers 25000 for sale.
    if (food <= GetRulerGold(ruler) || food <= target + 10000) return 0;
    const int trader = PickTrader(ruler);
    if (trader == kNoOfficer) return 0;
    int limit = 0, minimum = 0;
    GetRiceSellLimit(ruler, limit, minimum);
    // Never offers more than the surplus over the reserve; the market's limit can lower the
    // amount, and below its minimum there is no sale.
    const int amount = std::min(limit, food - target);
    if (amount <= 0 || amount < minimum) return 0;
    SellRice(ruler, trader, amount, true);
    return 1;
}

int AiBuyRice(int ruler) {
    uint32_t cities[kCityCount + 1];
    if (!HasActions(ruler) || MerchantCities(ruler, cities) == 0) return 0;
    RulerAiScratch& s = Scratch();
    const int food = GetRulerFood(ruler);
    int wanted = 0;
    if (food < s.foodTarget) {
        wanted = s.foodTarget - food;
        s.foodShortage = 1;
        // A ruler with some food left waits for a rate of at least 4, while one with none buys at
        // any rate. Waiting leaves the shortage marked.
        if (food > 0 && GetFoodBuyRate() < 4) return 0;
    } else if (s.foodShortage != 0 && GetFoodBuyRate() > 4) {
        wanted = 10000;
    } else {
        return 0;
    }
    int limit = 0, minimum = 0;
    GetRiceBuyLimit(ruler, limit, minimum);
    const int amount = std::min(wanted, limit);
    const int trader = PickTrader(ruler);
    if (trader == kNoOfficer || amount <= 0 || amount < minimum) return 0;
    BuyRice(ruler, trader, amount, true);
    s.foodShortage = 0;
    return 1;
}

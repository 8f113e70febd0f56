/*
 * Puts each officer in play through six monthly steps in a fixed order; all but the recovery step
 * first test status, devotion or pledge and return when it does not apply. Devotion and pledge
 * share two officer fields, the bound ruler and the count of bond months: agents stir in the early
 * months and defect once the count is full, while a pledge made by TryWinOverOfficer lapses when
 * it reaches four. RunSpyHunt is a separate entry that walks the cities and reads the same count,
 * an agent being easier to find the longer he has worked. Defection and expulsion can both end in
 * JoinBoundRuler.
 */
#include "events/officer_monthly_steps.h"

#include <algorithm>

#include "baselib/random.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "events/event_picks.h"
#include "events/event_scenes.h"
#include "events/officer_service.h"
#include "events/training_episodes.h"
#include "ui/message_box.h"
#include "ui/speech_window.h"

namespace {

constexpr uint32_t kAdjacentAnyOwner = 40;
constexpr int kTrainingHome = 26007;
constexpr int kHealedRemark = 20030;
constexpr int kPledgeLapsedByAdviser = 20028;
constexpr int kPledgeLapsed = 20029;
constexpr int kWonOver = 20020;
constexpr int kInciteOffer = 20022;
constexpr int kInciteQuestion = 20023;
constexpr int kDefectedFromUs = 18081;
constexpr int kDefectedToUs = 20004;
constexpr int kAgentSuspected = 20036;
constexpr int kAgentExpelled = 20006;
// Counted in months of training still to go, not months served.
constexpr int kReportMonths = 6;
constexpr int kBondFull = 6;
constexpr int kPledgeMonths = 4;
constexpr int kUnrestMonths = 3;

// A city next to the given one, drawn at random; 255 when it has none.
int DrawNeighbour(int city) {
    // The extra element leaves room for the end mark. With no neighbour the count is 0 and the
    // pick has to land on element 0, where the end mark 255 stands.
    uint32_t cities[kCityCount + 1];
    const int count = SelectCitiesFromCity(kAdjacentAnyOwner, city, nullptr, cities);
    return static_cast<int>(cities[RandomBelow(static_cast<uint32_t>(count))]);
}

// Zero marks an officer who cannot be won; the others score higher the abler, less loyal and less
// dutiful they are and the farther from their lord. Abilities of 60, 70 and 50, loyalty 80, duty 5
// and distance 20 give 180 + 300 + 100 + 100 = 680.
uint32_t WinOverScore(int target) {
    const int lord = GetOfficerLord(target);
    if (IsOfficerPledged(target) || IsOfficerDevoted(target) || IsOfficerSage(target) ||
        IsOfficerRebellious(target) || GetOfficerLoyalty(target) > 90 || AreOfficersKin(target, lord))
        return 0;
    return static_cast<uint32_t>(GetOfficerPolitics(target) + GetOfficerWar(target) + GetOfficerIntelligence(target) +
                                 15 * (100 - GetOfficerLoyalty(target)) + 10 * (15 - GetOfficerDuty(target)) +
                                 5 * CompatibilityDistance(target, lord));
}

// The agent leaves his city's service for his bound ruler's home city.
void JoinBoundRuler(int agent, int ruler) {
    // The soldiers go back before the transfer, while the officer's city is still the one he
    // leaves. The ruler must have a home city; both callers test that first.
    ReturnOfficerSoldiers(agent, GetOfficerCity(agent), GetOfficerSoldiers(agent));
    TransferOfficer(agent, ruler, RulerHomeCity(ruler), JoinFromServing);
    ClearOfficerActed(agent);
    AddOfficerExperience(agent, 100);
    UpdateLearnedTactics(agent);
}

}  // namespace

int RulerHomeCity(int ruler) {
    const int seat = GetRulerSeat(ruler);
    return seat != kNoCity ? seat : GetRulerFirstCity(ruler);
}

void RunOfficerMonthlySteps() {
    // The list is taken once, so steps that move officers or change their status do not disturb
    // the walk.
    uint32_t officers[kOfficerCount + 1];
    ListOfficers(kOfficersInPlay, officers);
    for (const uint32_t* o = officers; *o != 0xFFFF; ++o) RunOfficerMonthlyStep(static_cast<int>(*o));
}

void RunOfficerMonthlyStep(int officer) {
    // Wandering comes before training, so a trainee set free by EndTraining does not also wander
    // in the same month.
    WanderFreeOfficer(officer);
    AdvanceTraining(officer);
    RecoverOfficer(officer);
    ClearActedFlag(officer);
    RunDevotedAgent(officer);
    LapsePledge(officer);
}

void WanderFreeOfficer(int officer) {
    if (GetOfficerStatus(officer) != OfficerFree) return;
    // Half of the free officers stay put each month. Devoted ones never drift at random;
    // ConsiderFreeOfficer sends them towards their ruler.
    if (PercentChance(50) || IsOfficerDevoted(officer)) return;
    const int city = DrawNeighbour(GetOfficerCity(officer));
    if (city != kNoCity) MoveOfficer(officer, city);
}

void AdvanceTraining(int officer) {
    if (GetOfficerStatus(officer) != OfficerInTraining) return;
    const int months = DecOfficerTrainingMonths(officer);
    if (months == 0) {
        EndTraining(officer);
        return;
    }
    const int here = GetOfficerCity(officer);
    // The next city is drawn before the report or episode but entered only after it, so both
    // happen in the city he is about to leave.
    const int next = DrawNeighbour(here);
    if (IsOfficerOfPlayer(officer) && months == kReportMonths && GetCityRuler(here) != GetOfficerRuler(officer))
        ReportFromAbroad(officer, here);
    else if (months == 9 || months == 3)
        TryOfficerEpisode(officer, months);
    // A roll under 50 keeps him where he is, so he travels in about half of the months.
    if (!PercentChance(50) && next != kNoCity) MoveOfficer(officer, next);
}

void EndTraining(int officer) {
    const int ruler = GetOfficerRuler(officer);
    const int home = RulerHomeCity(ruler);
    // A ruler without a city has no home to come back to: he goes free.
    if (home == kNoCity) {
        TraineeToFree(officer);
        return;
    }
    ReturnFromTraining(officer, home);
    if (IsOfficerOfPlayer(officer)) AnnounceSuccess(EventMessage(kTrainingHome, {GetRulerOfficer(ruler), officer}));
    AddOfficerExperience(officer, 500);
    UpdateLearnedTactics(officer);
}

void RecoverOfficer(int officer) {
    // The injury eases by one step a month and the remark comes only when it reaches 0. In that
    // same month the test below passes, so he already regains vigour.
    if (GetOfficerInjury(officer) > 0 && EaseOfficerInjury(officer) == 0 && IsOfficerOfPlayer(officer))
        ShowOfficerRemark(officer, EventMessage(kHealedRemark, {officer}));
    if (GetOfficerInjury(officer) > 0) return;
    // A top ability of 80 with politics 60, war 70 and intelligence 70 gives 280 / 20 + 1 = 15
    // vigour; the 1 lets even the weakest gain something.
    AddOfficerVigour(officer, (ComputeOfficerTopAbility(officer, true) + GetOfficerPolitics(officer) +
                               GetOfficerWar(officer) + GetOfficerIntelligence(officer)) / 20 + 1);
}

void ClearActedFlag(int officer) {
    // Relies on the order of the status values: any status placed after OfficerInTraining keeps
    // its flag.
    if (GetOfficerStatus(officer) <= OfficerInTraining) ClearOfficerActed(officer);
}

void RunDevotedAgent(int officer) {
    if (!IsOfficerDevoted(officer)) return;
    const int before = GetOfficerBondMonths(officer);
    const int after = IncOfficerBondMonths(officer);
    // The count after this month's increase decides, so an agent starting from 0 acts in months 1
    // to 3 and then lies low.
    if (after <= 3 && GetOfficerRuler(officer) != 255) {
        if (PercentChance(50)) TryWinOverOfficer(officer);
        else TryInciteCity(officer);
    }
    // Defection needs a count that was full already and did not rise: going from 5 to 6 is not
    // enough, the following month is. A governor stays, however long he has been devoted.
    if (before == after && before == kBondFull && !IsOfficerGovernor(officer)) DefectToBoundRuler(officer);
}

void LapsePledge(int officer) {
    if (!IsOfficerPledged(officer)) return;
    // The comparison is for exactly four, so the lapse happens once, in the month the count
    // arrives there.
    if (IncOfficerBondMonths(officer) != kPledgeMonths) return;
    ClearOfficerPledged(officer);
    SetOfficerBondMonths(officer, 0);
    // Read before the field is cleared below, since the message goes to the ruler who loses the
    // pledge. The field is cleared even when that ruler is gone.
    const int bound = LivingBoundRuler(officer);
    if (bound != 255 && IsPlayerRuler(bound)) {
        const int adviser = GetRulerAdviser(bound);
        if (adviser != 0xFFFF) ShowOfficerRemark(adviser, EventMessage(kPledgeLapsedByAdviser, {adviser, officer}));
        else AnnounceFailure(EventMessage(kPledgeLapsed, {officer}));
    }
    SetOfficerBoundRuler(officer, 255);
}

void TryWinOverOfficer(int agent) {
    SelectCityOfficers(kServingButRulersHighest, GetOfficerCity(agent), WinOverScore, nullptr);
    const int target = static_cast<int>(QueryPicks.highestOfficer);
    if (target == 0xFFFF || target == agent) return;
    const int lord = GetOfficerLord(target);
    // Distance 20, loyalty 70 and duty 5 resist with 28 + 35 + 10 = 73, so an agent of
    // intelligence 90 succeeds with 17 percent and one of 73 or less never does.
    const int resistance = std::max(0, 38 - CompatibilityDistance(target, lord) / 2) + GetOfficerLoyalty(target) / 2 +
                           2 * GetOfficerDuty(target);
    if (!PercentChance(static_cast<uint32_t>(std::max(0, GetOfficerIntelligence(agent) - resistance)))) return;
    const int bound = LivingBoundRuler(agent);
    if (bound == 255) return;
    SetOfficerPledged(target);
    SetOfficerBoundRuler(target, bound);
    SubOfficerLoyalty(target, RandomBelow(3) + 1);
    if (IsPlayerRuler(bound)) ShowOfficerRemark(agent, EventMessage(kWonOver, {agent, target}));
}

void TryInciteCity(int agent) {
    const int city = GetOfficerCity(agent);
    const int bound = LivingBoundRuler(agent);
    if (GetCityUnrestMonths(city) > 0 || GetCityLoyalty(city) >= 70) return;
    if (bound == 255 || GetRulerFame(bound) < 200) return;
    // Politics 60 and intelligence 80 against a city loyalty of 45 give 20 + 40 - 45 = 15 percent.
    const int chance = GetOfficerPolitics(agent) / 3 + GetOfficerIntelligence(agent) / 2 - GetCityLoyalty(city);
    if (PercentChance(static_cast<uint32_t>(std::max(0, chance)))) InciteCity(agent, city);
}

void InciteCity(int agent, int city) {
    const int bound = LivingBoundRuler(agent);
    if (bound == 255) return;
    // A person's ruler is asked first, and a refusal leaves the city untouched.
    if (IsPlayerRuler(bound)) {
        CentredSpeech speech(agent, EventMessage(kInciteOffer, {agent, GetRulerOfficer(bound)}, city));
        const int yes = AskBesideSpeaker(speech, EventMessage(kInciteQuestion, {}));
        speech.Close();
        if (!yes) return;
    }
    SetCityUnrestMonths(city, kUnrestMonths);
    SetCityInciter(city, bound);
    SubCityLoyalty(city, RandomBelow(3) + 1);
}

void DefectToBoundRuler(int agent) {
    const int bound = LivingBoundRuler(agent);
    const int present = GetOfficerRuler(agent);
    // Only a serving agent changes sides, and only to a ruler with a home.
    if (bound == 255 || present == 255 || GetOfficerStatus(agent) > OfficerGeneral) return;
    if (RulerHomeCity(bound) == kNoCity) return;
    // Both notices come before the move, while the agent's lord and city are still those of the
    // side he leaves.
    if (IsPlayerRuler(present)) AnnounceFailure(EventMessage(kDefectedFromUs, {agent, GetOfficerLord(agent)}));
    if (IsPlayerRuler(bound))
        ShowEventNotice(EventMessage(kDefectedToUs, {agent, GetRulerOfficer(bound)}, GetOfficerCity(agent)));
    JoinBoundRuler(agent, bound);
}

void RunSpyHunt() {
    for (int city = 1; city <= kCityCount; ++city) HuntSpiesInCity(city);
}

void HuntSpiesInCity(int city) {
    const int ruler = GetCityRuler(city);
    if (ruler == 255) return;
    int watcher = FindCityStrategist(city);
    const int adviser = GetRulerAdviser(ruler);
    // The adviser takes over the watch only when he serves in this very city and is at least as
    // intelligent as the strategist; a tie goes to him.
    if (adviser != 0xFFFF && GetOfficerCity(adviser) == city && GetOfficerStatus(adviser) <= OfficerGeneral &&
        (watcher == 0xFFFF || GetOfficerIntelligence(adviser) >= GetOfficerIntelligence(watcher)))
        watcher = adviser;
    // A watcher who is himself devoted or pledged to someone finds nobody.
    if (watcher == 0xFFFF || IsOfficerDevoted(watcher) || IsOfficerPledged(watcher)) return;
    // A copied list, because ExpelAgent takes officers out of the city during the walk.
    uint32_t serving[kOfficerCount + 1];
    ListCityOfficers(kServingButGovernors, city, serving);
    for (const uint32_t* o = serving; *o != 0xFFFF; ++o) {
        const int officer = static_cast<int>(*o);
        if (!IsOfficerDevoted(officer)) continue;
        // The agent's head start shrinks by 5 a month and is gone after six. A watcher of
        // intelligence 80 finds an agent of two months with 40 - 20 = 20 percent.
        const int lead = std::max(0, 30 - 5 * GetOfficerBondMonths(officer));
        if (!PercentChance(static_cast<uint32_t>(std::max(0, GetOfficerIntelligence(watcher) / 2 - lead)))) continue;
        // A person's ruler is only warned and the agent stays in place; a computer ruler's agent
        // is sent off at once.
        if (IsPlayerRuler(ruler))
            ShowOfficerRemark(watcher, EventMessage(kAgentSuspected, {watcher, GetOfficerLord(watcher), officer}));
        else
            ExpelAgent(officer);
    }
}

void ExpelAgent(int agent) {
    const int bound = LivingBoundRuler(agent);
    const int city = GetOfficerCity(agent);
    // With nobody left to take him back he is only sent away, free in the
    // city where he was found.
    if (bound == 255 || RulerHomeCity(bound) == kNoCity) {
        ClearOfficerDevoted(agent);
        SetOfficerBoundRuler(agent, 255);
        SetOfficerBondMonths(agent, 0);
        DismissOfficer(agent, city);
        return;
    }
    if (IsPlayerRuler(bound)) ShowEventNotice(EventMessage(kAgentExpelled, {agent, GetRulerOfficer(bound)}, city));
    JoinBoundRuler(agent, bound);
}

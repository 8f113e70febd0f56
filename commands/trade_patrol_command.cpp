/*
 * Carries out four orders for the current ruler: planting an agent, training, trading rice and
 * patrolling. Each command first counts able officers or cities and refuses with a message if
 * there are none, then lets the player fill a form, checks the choice against the tables again,
 * and only then calls the operation that changes them. A command returns 0 when refused or
 * cancelled and 1 once the operation has run, even if the attempt itself failed. City lists passed
 * between the helpers end with 255 and officer lists with 0xFFFF, so a list must be ended before
 * another function walks it.
 */
#include "commands/trade_patrol_command.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "commands/command_form_loop.h"
#include "baselib/integer.h"
#include "baselib/random.h"
#include "commands/command_lists.h"
#include "commands/patrol_command.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/game_state.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/rank_title.h"
#include "data/route_tables.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "events/officer_monthly_steps.h"
#include "screens/city_list.h"
#include "screens/officer_table.h"
#include "ui/command_animation_window.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/number_pad.h"

namespace {

constexpr int kTradeVigour = 20;
constexpr int kTradeExperience = 100;
// Bounds only the limits offered to the player through GetRiceSellLimit and GetRiceBuyLimit.
// SellRice and BuyRice do not apply it, so a direct caller may move more in one trade.
constexpr int kMostTraded = 50000;
// Ends city lists, and is also what a cancelled city choice gives back. Officers use 0xFFFF
// instead, so the two must not be mixed up when a list is walked or a choice tested.
constexpr uint32_t kEndOfPlaces = 255;
constexpr uint32_t kNone = 0xFFFF;
constexpr uint32_t kCityColumns = 4054;
constexpr uint32_t kOfficerColumns = 0x7C0;
constexpr uint32_t kTraderSortColumn = 8;
constexpr int kSuccessSound = 6;
constexpr int kCentred = 0xFFFF;

constexpr int kAgentVigour = 40;
constexpr int kTrainingVigour = 80;
constexpr int kTrainingMonths = 12;
constexpr int kDefectExperience = 100;

// Messages.
constexpr int kNobodyAble = 18000;
constexpr int kPlantTargetTitle = 22056;
constexpr int kNoPlantTarget = 22057;
constexpr int kAgentTitle = 22058;
constexpr int kNoAgent = 22059;
constexpr int kPlanted = 22061;
constexpr int kPlantFailed = 22062;
constexpr int kDefectedHere = 22063;
constexpr int kDefectedHome = 22064;
constexpr int kPlantAdviceFor = 31011;
constexpr int kPlantAdviceAgainst = 31013;
constexpr int kTraineeTitle = 22065;
constexpr int kTrainingBegun = 22066;
constexpr int kTrainingAdvice = 31006;
constexpr int kGoldAtCap = 22067;
constexpr int kTooLittleFood = 22068;
constexpr int kTraderTitle = 22069;
constexpr int kTraded = 22071;
constexpr int kFoodAtCap = 22072;
constexpr int kNoGold = 22073;
constexpr int kNoMarket = 22078;
constexpr int kNoTrader = 22079;
constexpr int kNoPatrol = 36000;
constexpr int kPatrolCityTitle = 22075;
constexpr int kPatrolOfficerTitle = 22076;
constexpr int kPatrolAdvice = 24066;
constexpr int kPatrolVigour = 30;

// "米  売", "米  買".
const char* const kTradeKinds[] = {"\x95\xc4  \x94\x84", "\x95\xc4  \x94\x83"};
// "実行武将", " 取引量 ".
const char* const kTradeLabels[] = {"\x8e\xc0\x8d\x73\x95\x90\x8f\xab", " \x8e\xe6\x88\xf8\x97\xca "};
// "取り引き量は？"
constexpr const char* kAmountTitle = "\x8e\xe6\x82\xe8\x88\xf8\x82\xab\x97\xca\x82\xcd\x81\x48";
// The summary: the trader, the amount, and the gold ("金") and the food
// ("兵糧") after the trade.
constexpr const char* kTradeSummary = "%s\n%u\n\x8b\xe0 %lu\n\x95\xba\x97\xc6 %lu";

// The market's rates never fall below one food a gold.
int SellRate() { return std::max(1, GetFoodSellRate()); }
// The floor of one also keeps RicePurchaseCost from dividing by zero, as SellRate does for the
// sale.
int BuyRate() { return std::max(1, GetFoodBuyRate()); }

// Kind 0 is the gold cap and kind 1 the food cap. The result is widened to 64 bits so that a
// stock's room multiplied by a rate is worked out without overflowing an int.
int64_t Cap(int kind) { return GetRulerResourceCap(kind); }

// Takes 64-bit totals and clamps before narrowing, so a sum beyond the cap is cut to the cap and a
// negative one becomes 0.
void SetStocks(int ruler, int64_t gold, int64_t food) {
    SetRulerGold(ruler, static_cast<int>(std::clamp<int64_t>(gold, 0, Cap(0))));
    SetRulerFood(ruler, static_cast<int>(std::clamp<int64_t>(food, 0, Cap(1))));
}

// An uncharged trade leaves the officer and the ruler's actions untouched, which is what lets the
// trade form try out a trade for its summary.
void ChargeTrader(int ruler, int officer, bool charged) {
    if (!charged) return;
    ChargeOfficer(officer, kTradeVigour, kTradeExperience);
    UseRulerActions(ruler, 1);
}

bool HasMarket(int city) { return HasCityMerchant(city); }

// The selection helpers take a score rather than a yes or no, so the tests are passed on as 1 or 0
// and all candidates score alike.
uint32_t TrainingScore(int officer) { return IsTrainingCandidate(officer) ? 1 : 0; }
uint32_t PlantScore(int officer) { return IsPlantCandidate(officer) ? 1 : 0; }

// The vigour needed and the flag that asks for the tired officers as well travel together in one
// argument. A null out only counts.
int ListPlantCandidates(int city, bool markAll, uint32_t* out) {
    return SelectAbleCityOfficers(city, kAgentVigour | (markAll ? kAbleCostListAll : 0), PostSpecial, PlantScore, out);
}

// "対象都市", "実行武将": the agent's steps, the first a cancel away from the
// end, the second one from the first.
const char* const kPlantLabels[] = {"\x91\xce\x8f\xdb\x93\x73\x8e\x73", "\x8e\xc0\x8d\x73\x95\x90\x8f\xab"};
const uint8_t kPlantBackSteps[] = {255, 0};

// "実行武将": the training's one step.
const char* const kTrainingLabels[] = {"\x8e\xc0\x8d\x73\x95\x90\x8f\xab"};

// The agents' and the patrol's form: the city among the listed, then the
// officer among those the list gives for it; the summary names both, with
// the adviser's word when the ruler has one. With keepOfficer the same city
// chosen again keeps its officer. 1 when confirmed.
int RunCityOfficerForm(int ruler, uint32_t* cities, int cityTitle, int officerTitle, bool keepOfficer,
                       const std::function<void(int city, uint32_t* out)>& listOfficers,
                       const std::function<const char*(int adviser)>& advice, int& city, int& officer) {
    const int adviser = GetEffectiveAdviser(ruler);
    ChoiceMenu menu = AdvisedCommandMenu(2, kPlantLabels, adviser, kPlantBackSteps);
    // The menu's text points into this buffer and the summary step rewrites it, so it has to live
    // as long as the form runs.
    char summary[64];
    return RunCommandForm(
        menu,
        [&](int step) {
            if (step == 0) {
                const int chosen = ChooseCity(cities, kCityColumns, 0, FormatMessage(cityTitle));
                // The cancel is tested before city is written, so backing out leaves the earlier
                // choice as it was.
                if (chosen == static_cast<int>(kEndOfPlaces)) return static_cast<int>(StepBack);
                if (keepOfficer && chosen == city && !IsNoOfficer(officer)) return static_cast<int>(StepNext);
                city = chosen;
                return 1;
            }
            // Listed afresh whenever this step runs, because the officers on offer depend on the
            // city picked in the first step.
            CommandOfficerList officers{};
            listOfficers(city, officers.data());
            const int chosen = ChooseOfficerSorted(officers.data(), kOfficerColumns, 0, kTraderSortColumn,
                                                   FormatMessage(officerTitle));
            if (chosen == static_cast<int>(kNone)) return static_cast<int>(StepBack);
            officer = chosen;
            return static_cast<int>(StepNext);
        },
        [&](ChoiceMenu& m) {
            std::snprintf(summary, sizeof summary, "%s\n%s\n", GetCityName(city), GetOfficerName(officer));
            m.text = summary;
            m.secondText = IsNoOfficer(adviser) ? nullptr : advice(adviser);
        });
}

}  // namespace

int RunTradePatrolCommand(int item) {
    if (item == 0) return PlantAgentCommand(item);
    if (item == 1) return SendToTrainingCommand(item);
    if (item == 2) return RiceTradeCommand(item);
    if (item == 3) return PatrolCommand(item);
    return 0;
}

// Devotion to another ruler is not tested here or in the training test, so such an officer can be
// picked for either order. He shows himself only when PlantAgent or SendToTraining runs.
bool IsPlantCandidate(int officer) { return IsTrainingCandidate(officer); }

// Cities are numbered from 1. The array needs room for one entry more than the cities found, for
// the closing 255; a null out only counts.
int ListPlantBaseCities(int ruler, bool markAll, uint32_t* out) {
    int n = 0;
    for (int c = 1; c <= kCityCount; ++c) {
        if (GetCityRuler(c) != ruler || ListPlantCandidates(c, markAll, nullptr) == 0) continue;
        if (out != nullptr) out[n] = static_cast<uint32_t>(c);
        ++n;
    }
    if (out != nullptr) out[n] = kEndOfPlaces;
    return n;
}

// Finds the occupied cities of other rulers that at least one of the given cities can attack. The
// owner is read from the first entry alone, so the cities passed in must all belong to one ruler.
// An empty input gives an empty, ended list.
int ListPlantTargets(const uint32_t* cities, uint32_t* out) {
    int n = 0;
    if (out != nullptr) out[0] = kEndOfPlaces;
    if (cities[0] == kEndOfPlaces) return 0;
    const int owner = GetCityRuler(static_cast<int>(cities[0]));
    for (int c = 1; c <= kCityCount; ++c) {
        if (IsCityVacant(c) || GetCityRuler(c) == owner) continue;
        bool reached = false;
        for (int i = 0; !reached && cities[i] != kEndOfPlaces; ++i) reached = CanAttackCity(static_cast<int>(cities[i]), c);
        if (!reached) continue;
        if (out != nullptr) out[n] = static_cast<uint32_t>(c);
        ++n;
    }
    if (out != nullptr) out[n] = kEndOfPlaces;
    return n;
}

// Gathers candidates only from the cities that can attack the target, since an agent has to come
// from within reach of it. The end mark is rewritten after each city that adds to the list, and
// the count stops at 400, so out needs 401 entries at most.
int ListPlantOfficers(int target, const uint32_t* cities, bool markAll, uint32_t* out) {
    int n = 0;
    if (out != nullptr) out[0] = kNone;
    for (int i = 0; cities[i] != kEndOfPlaces; ++i) {
        const int city = static_cast<int>(cities[i]);
        if (!CanAttackCity(city, target)) continue;
        CommandOfficerList found{};
        const int count = ListPlantCandidates(city, markAll, found.data());
        for (int j = 0; j < count && n < 400; ++j) {
            if (out != nullptr) out[n] = found[static_cast<size_t>(j)];
            ++n;
        }
        if (out != nullptr) out[n] = kNone;
    }
    return n;
}

// The greater of fame and 125 times the best ability lowers the chance, so able or famous officers
// are harder to plant. With a best ability of 90 and less fame than 11250, 12000 - 11250 leaves
// 750, whose root is about 27; with 50 it is about 75. From an ability of 96 up the difference is
// held at 0, which keeps the root's argument from going negative.
bool PlantChance(int officer) {
    const int standing = std::max(125 * GetOfficerTopAbility(officer), GetOfficerFame(officer));
    const int p = static_cast<int>(IntegerSqrt(static_cast<uint32_t>(std::max(0, 12000 - standing))));
    return MonthSeededChance(p, officer, 0xFFFF);
}

int PlantAgent(int fromCity, int target, int officer) {
    // The ruler who gave the order, noted before the officer may leave him.
    const int ruler = GetOfficerRuler(officer);
    int outcome = PlantFailed;
    // 255 means bound to nobody. A devoted officer bound to ruler 3 stays in the target city if
    // ruler 3 holds it; sent to a city of ruler 5, he goes to ruler 3's home city instead.
    const int bound = GetOfficerBoundRuler(officer);
    const bool here = bound != 255 && GetCityRuler(target) == bound;
    // A bound ruler without a city left has nowhere to take him in: he
    // stays, and the attempt has failed.
    const int home = here ? target : bound != 255 ? RulerHomeCity(bound) : kNoCity;
    // A devoted officer makes no attempt at all: the order is his chance to go back to the ruler
    // he is bound to, and PlantChance is not asked.
    if (IsOfficerDevoted(officer)) {
        if (home != kNoCity) {
            TransferOfficer(officer, bound, home, JoinFromServing);
            outcome = here ? PlantDefectedHere : PlantDefectedHome;
        }
    } else if (PlantChance(officer)) {
        // The soldiers are handed back to the city he leaves before he is dismissed into the
        // target city, so they do not go with him.
        ReturnOfficerSoldiers(officer, fromCity, GetOfficerSoldiers(officer));
        DismissOfficer(officer, target);
        ClearOfficerPledged(officer);
        ClearOfficerRebellious(officer);
        // Devotion and the bound ruler together make him an agent. They are the same two marks the
        // branch above reads, so if another ruler who has taken him on later gives him this order,
        // he returns to the ruler who planted him.
        SetOfficerDevoted(officer);
        SetOfficerBoundRuler(officer, ruler);
        outcome = PlantPlanted;
    }
    // Failure and defection cost the vigour and the action too; only the experience differs, 150
    // for a planted agent and 100 otherwise.
    ChargeOfficer(officer, kAgentVigour, outcome == PlantPlanted ? 150 : 100);
    UseRulerActions(ruler, 1);
    return outcome;
}

int PlantAgentCommand(int) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    CommandCityList bases{};
    // Tired officers are left out here, so a city counts as a base only if someone in it can go
    // now. The form later lists the tired ones of these bases too, marked.
    if (ListPlantBaseCities(ruler, false, bases.data()) == 0) {
        AnnounceFailureMessage(kNoAgent);
        return 0;
    }
    CommandCityList targets{};
    if (ListPlantTargets(bases.data(), targets.data()) == 0) {
        AnnounceFailureMessage(kNoPlantTarget);
        return 0;
    }
    int city = static_cast<int>(kEndOfPlaces), officer = static_cast<int>(kNone);
    const int confirmed = RunCityOfficerForm(
        ruler, targets.data(), kPlantTargetTitle, kAgentTitle, false,
        [&](int target, uint32_t* out) { ListPlantOfficers(target, bases.data(), true, out); },
        [&](int adviser) {
            // The adviser asks the same PlantChance as the attempt, which looks only at the
            // officer. The target city enters through the number given to AdviseYesNo, and a
            // devoted officer gets ordinary advice, as nothing here checks for him.
            const bool advisesFor = AdviseYesNo(adviser, city + officer, PlantChance(officer) ? 1 : 0) != 0;
            return FormatCommandText(advisesFor ? kPlantAdviceFor : kPlantAdviceAgainst, city, adviser, officer);
        },
        city, officer);
    if (!confirmed) return 0;
    // The form's list was made earlier and includes officers short of vigour, so the officer and
    // the target are both tested again before anything is spent.
    if (GetOfficerRuler(officer) != ruler || HasOfficerActed(officer) || GetOfficerVigour(officer) < kAgentVigour ||
        !IsPlantCandidate(officer) || IsCityVacant(city) || GetCityRuler(city) == ruler) {
        AnnounceFailureMessage(kNoAgent);
        return 0;
    }
    // Both lords are read before the order runs, because PlantAgent may change the officer's ruler
    // and his bound ruler, and the closing message has to name the ones from before.
    const int lord = GetOfficerLord(officer);
    const int boundLord = GetOfficerBoundRuler(officer) == 255 ? static_cast<int>(kNone)
                                                               : GetRulerOfficer(GetOfficerBoundRuler(officer));
    const int outcome = PlantAgent(GetOfficerCity(officer), city, officer);
    // A defection plays no animation and goes straight to its message.
    if (outcome == PlantPlanted || outcome == PlantFailed) {
        AnimActor* actors = BeginCommandAnimation(
            outcome == PlantPlanted ? (RandomBelow(2) == 0 ? 34 : 35) : (RandomBelow(2) == 0 ? 32 : 33), true);
        if (actors != nullptr) SetActorVariantForOfficer(actors, 0, officer);
        if (CurrentAnimation) RunAnimationUntil(kAnimationEnded);
    }
    const int message = outcome == PlantPlanted ? kPlanted
                        : outcome == PlantFailed ? kPlantFailed
                        : outcome == PlantDefectedHere ? kDefectedHere
                                                      : kDefectedHome;
    uint32_t officers[20];
    // Unused places hold the mark for no officer, since 0 would not mean an empty place in these
    // lists.
    std::fill(std::begin(officers), std::end(officers), kNone);
    officers[0] = static_cast<uint32_t>(officer);
    officers[1] = static_cast<uint32_t>(lord);
    officers[2] = static_cast<uint32_t>(boundLord);
    uint32_t cities[10] = {};
    cities[0] = static_cast<uint32_t>(city);
    const char* text = FormatMessageWithLists(message, officers, cities);
    if (outcome == PlantPlanted)
        AnnounceSuccess(text);
    else
        AnnounceFailure(text);
    return 1;
}

// Loyalty must be exactly 100; the ruler himself and governors are shut out whatever theirs is.
// PlantScore relies on this test as well, so a change here changes who can be planted.
bool IsTrainingCandidate(int officer) {
    return GetOfficerStatus(officer) != OfficerRuler && !IsOfficerGovernor(officer) && GetOfficerLoyalty(officer) == 100;
}

int ListTrainingCandidates(int ruler, bool markAll, uint32_t* out) {
    return SelectAbleRulerOfficers(ruler, kTrainingVigour | (markAll ? kAbleCostListAll : 0), PostSpecial, TrainingScore,
                                   out);
}

// Returns false if the officer turned out to be devoted and went over to his bound ruler. The
// action is spent and his soldiers returned in either case, but he loses vigour and rank only if
// he really goes to training.
bool SendToTraining(int officer) {
    // Ruler and city are noted first, as the steps below can move the officer away from both.
    const int ruler = GetOfficerRuler(officer);
    const int city = GetOfficerCity(officer);
    UseRulerActions(ruler, 1);
    ReturnOfficerSoldiers(officer, city, GetOfficerSoldiers(officer));
    if (IsOfficerDevoted(officer)) {
        DefectToBoundRuler(officer);
        return false;
    }
    SubOfficerVigour(officer, kTrainingVigour);
    SetOfficerRank(officer, kNoRankTitle);
    ClearOfficerRebellious(officer);
    ClearOfficerPledged(officer);
    SetOfficerBondMonths(officer, 0);
    // Training wipes his old ties: the rank, the pledge, the bond months and the bound ruler are
    // all reset before he leaves for twelve months.
    SetOfficerBoundRuler(officer, 255);
    SetOfficerTrainingMonths(officer, kTrainingMonths);
    SendOfficerToTraining(officer, city);
    // Computer rulers use the same function, so the message is shown for a player's officer only.
    if (IsPlayerRuler(ruler))
        ShowTimedMessage(FormatMessageWithOfficer(kTrainingBegun, officer), kSuccessSound, 2, kCentred);
    return true;
}

int SendToTrainingCommand(int) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    // The first count takes only officers able to go now, so the form never opens with nobody but
    // tired officers to show.
    if (ListTrainingCandidates(ruler, false, nullptr) == 0) {
        AnnounceFailureMessage(kNobodyAble);
        return 0;
    }
    CommandOfficerList candidates{};
    ListTrainingCandidates(ruler, true, candidates.data());
    const int adviser = GetEffectiveAdviser(ruler);
    ChoiceMenu menu = AdvisedCommandMenu(1, kTrainingLabels, adviser);
    int officer = static_cast<int>(kNone);
    char summary[32];
    const int confirmed = RunCommandForm(
        menu,
        [&](int) {
            const int chosen = ChooseOfficerSorted(candidates.data(), kOfficerColumns, 0, kTraderSortColumn,
                                                   FormatMessage(kTraineeTitle));
            if (chosen == static_cast<int>(kNone)) return static_cast<int>(StepBack);
            officer = chosen;
            return static_cast<int>(StepNext);
        },
        [&](ChoiceMenu& m) {
            std::snprintf(summary, sizeof summary, "%s", GetOfficerName(officer));
            m.text = summary;
            m.secondText = IsNoOfficer(adviser) ? nullptr
                                                : FormatCommandTextFull(kTrainingAdvice, 255, adviser, GetOfficerLord(officer),
                                                                        officer, GetOfficerLord(officer), static_cast<int>(kNone));
        });
    if (!confirmed) return 0;
    if (GetOfficerRuler(officer) != ruler || HasOfficerActed(officer) || GetOfficerVigour(officer) < kTrainingVigour ||
        !IsTrainingCandidate(officer)) {
        AnnounceFailureMessage(kNobodyAble);
        return 0;
    }
    SendToTraining(officer);
    return 1;
}

// The minimum is the food that earns one gold. The limit is the least of the food held, 50000 and
// what the gold still fits: at a rate of 8 with room for 100 gold, 3000 food gives a limit of 800.
// It is never below the minimum, even with no room or too little food, so the caller must rule
// those cases out first.
void GetRiceSellLimit(int ruler, int& limit, int& minimum) {
    const int64_t rate = SellRate();
    minimum = static_cast<int>(rate);
    const int64_t room = std::max<int64_t>(0, Cap(0) - GetRulerGold(ruler)) * rate;
    limit = static_cast<int>(std::max(rate, std::min({int64_t{GetRulerFood(ruler)}, int64_t{kMostTraded}, room})));
}

// Rounds down, so at a rate of 8 an amount of 20 earns 2 gold. A negative amount earns nothing.
int RiceSaleGold(int amount) { return std::max(0, amount) / SellRate(); }

void SellRice(int ruler, int officer, int amount, bool charged) {
    // No more food goes than there is, nor than the gold's room pays for.
    const int64_t room = std::max<int64_t>(0, Cap(0) - GetRulerGold(ruler)) * SellRate();
    const int64_t sold = std::clamp<int64_t>(amount, 0, std::min<int64_t>(std::max(0, GetRulerFood(ruler)), room));
    // All the food sold leaves the stores, including a remainder too small to earn a gold: selling
    // 20 at a rate of 8 takes 20 food for 2 gold.
    SetStocks(ruler, int64_t{GetRulerGold(ruler)} + sold / SellRate(), int64_t{GetRulerFood(ruler)} - sold);
    ChargeTrader(ruler, officer, charged);
}

// Unlike the sale's, this limit can fall below the minimum, to 0 when the stores are full or there
// is no gold. The trade command refuses both cases before it asks.
void GetRiceBuyLimit(int ruler, int& limit, int& minimum) {
    minimum = 1;
    const int64_t room = std::max<int64_t>(0, Cap(1) - GetRulerFood(ruler));
    const int64_t byGold = int64_t{std::max(0, GetRulerGold(ruler))} * BuyRate();
    limit = static_cast<int>(std::min({room, int64_t{kMostTraded}, byGold}));
}

// Adding the rate less one before dividing rounds up: at a rate of 8, 17 food costs (17 + 7) / 8 =
// 3 gold, and 0 food costs 0.
int RicePurchaseCost(int amount) { return (std::max(0, amount) + BuyRate() - 1) / BuyRate(); }

void BuyRice(int ruler, int officer, int amount, bool charged) {
    // No more food comes than the gold pays for, nor than the stores hold.
    const int64_t gold = std::max(0, GetRulerGold(ruler));
    const int64_t room = std::max<int64_t>(0, Cap(1) - GetRulerFood(ruler));
    // Since the amount is held to gold times the rate, the rounded-up cost cannot exceed the gold:
    // 2 gold at a rate of 8 buys at most 16 food, which costs exactly 2.
    const int64_t bought = std::clamp<int64_t>(amount, 0, std::min(gold * BuyRate(), room));
    SetStocks(ruler, gold - RicePurchaseCost(static_cast<int>(bought)), int64_t{GetRulerFood(ruler)} + bought);
    ChargeTrader(ruler, officer, charged);
}

// Walks the cities in order and joins their officers into one list, closed again after each city.
// Counting stops at 400, and a null out only counts.
int ListTraders(const uint32_t* cities, bool markAll, uint32_t* out) {
    int n = 0;
    if (out != nullptr) out[0] = kNone;
    for (int i = 0; cities[i] != kEndOfPlaces; ++i) {
        CommandOfficerList found{};
        const int count = ListAbleCityOfficers(static_cast<int>(cities[i]), kTradeVigour | (markAll ? kAbleCostListAll : 0),
                                               PostSpecial, found.data());
        for (int j = 0; j < count && n < 400; ++j) {
            if (out != nullptr) out[n] = found[static_cast<size_t>(j)];
            ++n;
        }
        if (out != nullptr) out[n] = kNone;
    }
    return n;
}

int RiceTradeCommand(int) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    CommandCityList markets{};
    if (ListRulerCitiesWhere(ruler, HasMarket, markets) == 0) {
        AnnounceFailureMessage(kNoMarket);
        return 0;
    }
    CommandOfficerList traders{};
    if (ListTraders(markets.data(), false, nullptr) == 0) {
        AnnounceFailureMessage(kNoTrader);
        return 0;
    }
    // Choice 0 sells and 1 buys; any other answer leaves the command with nothing spent.
    const int kind = ChooseFromListAt(0xFFFF, 0xFFFF, 2, kTradeKinds, true, 2, 0);
    if (kind != 0 && kind != 1) return 0;
    const bool selling = kind == 0;
    int limit = 0, minimum = 0;
    if (selling) {
        // Tested before the limit is asked for, because GetRiceSellLimit offers one gold's worth
        // even when no gold fits.
        if (GetRulerGold(ruler) >= Cap(0)) {
            AnnounceFailureMessage(kGoldAtCap);
            return 0;
        }
        GetRiceSellLimit(ruler, limit, minimum);
        if (GetRulerFood(ruler) < minimum) {
            AnnounceFailureMessage(kTooLittleFood);
            return 0;
        }
    } else {
        if (GetRulerFood(ruler) >= Cap(1)) {
            AnnounceFailureMessage(kFoodAtCap);
            return 0;
        }
        if (GetRulerGold(ruler) <= 0) {
            AnnounceFailureMessage(kNoGold);
            return 0;
        }
        GetRiceBuyLimit(ruler, limit, minimum);
    }
    // Listed again, this time with the tired officers marked, now that at least one able trader is
    // known to exist.
    ListTraders(markets.data(), true, traders.data());
    ChoiceMenu menu{2, nullptr, nullptr, kTradeLabels, nullptr, nullptr, 320, 148, 1, kNoSpeaker, nullptr, nullptr, 1};
    // The amount begins at the limit, so the number pad opens on the largest trade; later openings
    // start from the last amount entered.
    int trader = static_cast<int>(kNone), amount = limit;
    char summary[128];
    const int confirmed = RunCommandForm(
        menu,
        [&](int step) {
            if (step == 0) {
                const int chosen = ChooseOfficerSorted(traders.data(), kOfficerColumns, 0, kTraderSortColumn,
                                                       FormatMessage(kTraderTitle));
                if (chosen == static_cast<int>(kNone)) return static_cast<int>(StepBack);
                trader = chosen;
                return static_cast<int>(StepNext);
            }
            const uint32_t chosen = InputNumber(static_cast<uint32_t>(minimum), static_cast<uint32_t>(limit),
                                                kAmountTitle, static_cast<uint32_t>(amount), true);
            if (chosen == kNumberPadCancelled) return static_cast<int>(StepBack);
            amount = static_cast<int>(chosen);
            return static_cast<int>(StepNext);
        },
        [&](ChoiceMenu& m) {
            // The stocks after the trade, worked out on the tables and put back.
            const int gold = GetRulerGold(ruler), food = GetRulerFood(ruler);
            // The real trade functions do the preview, uncharged, so the summary applies the same
            // clamping and rounding as the trade itself.
            if (selling)
                SellRice(ruler, trader, amount, false);
            else
                BuyRice(ruler, trader, amount, false);
            const unsigned long goldAfter = static_cast<unsigned long>(GetRulerGold(ruler));
            const unsigned long foodAfter = static_cast<unsigned long>(GetRulerFood(ruler));
            // Without putting both stocks back, showing the summary would already carry out the
            // trade, and the confirmed one would come on top.
            SetRulerGold(ruler, gold);
            SetRulerFood(ruler, food);
            std::snprintf(summary, sizeof summary, kTradeSummary, GetOfficerName(trader), static_cast<unsigned>(amount),
                          goldAfter, foodAfter);
            m.text = summary;
        });
    if (!confirmed) return 0;
    if (GetOfficerRuler(trader) != ruler || HasOfficerActed(trader) || GetOfficerVigour(trader) < kTradeVigour) {
        AnnounceFailureMessage(kNoTrader);
        return 0;
    }
    // The amount was bounded by limits worked out before the form, but the trade clamps it again
    // to the stocks as they are now.
    if (selling)
        SellRice(ruler, trader, amount, true);
    else
        BuyRice(ruler, trader, amount, true);
    char text[256];
    std::snprintf(text, sizeof text, FormatMessage(kTraded), GetRulerGold(ruler), GetRulerFood(ruler));
    ShowTimedMessage(text, kSuccessSound, 3, kCentred);
    return 1;
}

// Only officers able to go now count, so a city whose unposted officers are all tired is not
// offered, nor is one already patrolled.
bool CanPatrolCity(int city) { return !WasCityPatrolled(city) && ListPatrolOfficers(city, false, nullptr) > 0; }

int ListPatrolOfficers(int city, bool markAll, uint32_t* out) {
    return ListAbleCityOfficers(city, kPatrolVigour | (markAll ? kAbleCostListAll : 0), PostSpecial, out);
}

int PatrolCommand(int) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    CommandCityList cities{};
    if (ListRulerCitiesWhere(ruler, CanPatrolCity, cities) == 0) {
        AnnounceFailureMessage(kNoPatrol);
        return 0;
    }
    int city = static_cast<int>(kEndOfPlaces), officer = static_cast<int>(kNone);
    // Here the form keeps the officer when the same city is picked again. After a change of city
    // the old officer stays in the variable until another is chosen, so the check below also
    // requires that he is in that city.
    const int confirmed = RunCityOfficerForm(
        ruler, cities.data(), kPatrolCityTitle, kPatrolOfficerTitle, true,
        [&](int chosen, uint32_t* out) { ListPatrolOfficers(chosen, true, out); },
        [&](int adviser) { return FormatCommandText(kPatrolAdvice, city, adviser, officer); }, city, officer);
    if (!confirmed) return 0;
    // The turn may have moved on under the forms.
    if (GetCityRuler(city) != ruler || WasCityPatrolled(city) || GetOfficerRuler(officer) != ruler ||
        GetOfficerCity(officer) != city || HasOfficerActed(officer) || GetOfficerVigour(officer) < kPatrolVigour) {
        AnnounceFailureMessage(kNoPatrol);
        return 0;
    }
    // The animation, one of two picked at random, plays to its end before the patrol itself is
    // run.
    BeginCommandAnimation(RandomBelow(2) == 0 ? 38 : 39, false);
    if (CurrentAnimation) RunAnimationUntil(kAnimationEnded);
    RunPatrol(city, officer);
    return 1;
}

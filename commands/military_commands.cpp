/*
 * Carries out the four military commands for the current ruler: raising soldiers by conscription
 * or by enlistment, training a city's officers, and plundering one of the ruler's own cities. The
 * interactive commands first test actions and stores, offer the cities that pass a predicate, let
 * the player pick an officer, and test city and officer again before spending anything. The
 * changes themselves sit in Conscript, Enlist, TrainCity and PlunderCity, which do not repeat
 * those tests, so a caller must have made them. Both ways of raising share one drafted mark per
 * city, while plundering has its own. A command returns 0 when it ends without acting and 1 once
 * an action has been used.
 */
#include "commands/military_commands.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "baselib/integer.h"
#include "commands/command_form_loop.h"
#include "commands/command_lists.h"
#include "commands/personnel_commands.h"
#include "baselib/random.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/officer_standing.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "screens/city_list.h"
#include "screens/officer_table.h"
#include "ui/command_animation_window.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/number_pad.h"
#include "ui/speech_window.h"

namespace {

// Training takes the same vigour and gives the same experience as raising soldiers, so a change
// here or to the experience below alters both.
constexpr int kRaiseVigour = 30;
constexpr int kPlunderVigour = 40;
constexpr int kRaiseExperience = 200;
constexpr int kPlunderExperience = 250;
constexpr int kLeastPopulation = 500;
constexpr int kReserveLimit = 8000000;
constexpr int kMostRaised = 50000;
constexpr int kMostEnlistGold = 2000;
constexpr int kFewestRecruits = 100;
// Also the ceiling that TrainCity puts on morale.
constexpr int kFullTraining = 100;
// Compared with the city's commerce or development, not with the gold or food that comes out.
constexpr int kLeastPlunderYield = 100;
// A cancelled city choice gives this value, while a cancelled officer choice gives kNoneChosen;
// the two must not be mixed up in the tests.
constexpr uint32_t kEndOfPlaces = 255;
constexpr uint32_t kNoneChosen = 0xFFFF;
constexpr OfficerFilter kServing = 31;

constexpr int kDraftScene = 3;
constexpr int kEnlistScene = 1;
constexpr int kPlunderScene = 5;
constexpr int kPlunderSound = 6;
// The enlistment scene's soldiers are its actors 0..9.
constexpr uint16_t kHiddenActor = 0xFFFF;

// Column masks and sort columns of the pick lists.
constexpr uint32_t kCityColumns = 4054;
constexpr uint32_t kOfficerColumns = 0x7C0;
constexpr uint32_t kDraftSortColumn = 6;
constexpr uint32_t kEnlistSortColumn = 9;

// Messages.
constexpr int kNoGold = 14000;
constexpr int kNoFood = 14001;
constexpr int kNoEnlistCity = 14002;
constexpr int kNoDraftCity = 14003;
constexpr int kDraftCityTitle = 14006;
constexpr int kDraftOfficerTitle = 14007;
constexpr int kDraftNumberTitle = 14008;
constexpr int kEnlistCityTitle = 14011;
constexpr int kEnlistOfficerTitle = 14012;
constexpr int kEnlistGoldTitle = 14013;
constexpr int kEnlisted = 14014;
constexpr int kTooFewRecruits = 14015;
constexpr int kNoTrainingCity = 14016;
constexpr int kTrainingCityTitle = 14017;
constexpr int kTrainerTitle = 14018;
constexpr int kTrained = 14019;
constexpr int kNoPlunderCity = 14021;
constexpr int kPlunderCityTitle = 14022;
constexpr int kPlundererTitle = 14023;
constexpr int kStoresFull = 14024;
constexpr int kPlundererRemark = 14025;
constexpr int kPlunderedBoth = 14039;
constexpr int kPlunderedOne = 14040;
constexpr int kPlunderAdvice = 24059;

// "City", "Officer": the plunder's steps.
const char* const kPlunderLabels[] = {"\x91\xce\x8f\xdb\x93\x73\x8e\x73", "\x8e\xc0\x8d\x73\x95\x90\x8f\xab"};

// "Gold", "Food": the word of the one thing taken.
constexpr const char* kGoldWord = "\x8b\xe0";
constexpr const char* kFoodWord = "\x95\xba\x97\xc6";

using CityList = CommandCityList;
using OfficerList = CommandOfficerList;

// Only the count matters here, so no list is passed to be filled.
bool HasMilitaryOfficer(int city, int vigour) { return ListAbleCityOfficers(city, vigour, PostMilitary, nullptr) > 0; }

// An officer without soldiers is left out, and one at 100 training is too, even if his morale
// could still rise.
bool IsTrainable(int officer) {
    return GetOfficerSoldiers(officer) > 0 && GetOfficerTraining(officer) < kFullTraining;
}

bool CanTrainIn(int city) { return HasMilitaryOfficer(city, kRaiseVigour) && CountTrainable(city) > 0; }

// The military officers of the city for the cost, those short of vigour
// listed but not choosable; 0xFFFF when cancelled.
int ChooseMilitaryOfficer(int city, int vigour, uint32_t sortColumn, int title) {
    OfficerList officers{};
    ListAbleCityOfficers(city, vigour | kAbleCostListAll, PostMilitary, officers.data());
    return ChooseOfficerSorted(officers.data(), kOfficerColumns, 0, sortColumn, FormatMessage(title));
}

int ChooseRulerCity(CityList& cities, int title) {
    const int city = ChooseCity(cities.data(), kCityColumns, 0, FormatMessage(title));
    return city == static_cast<int>(kEndOfPlaces) ? static_cast<int>(kEndOfPlaces) : city;
}

// The soldier figures of the enlistment scene by the recruits' number.
int EnlistFigures(int recruits) {
    if (recruits < 2000) return 5;
    if (recruits < 4000) return 7;
    if (recruits < 6000) return 8;
    if (recruits < 8000) return 9;
    return 10;
}

void FinishAnimation() {
    if (CurrentAnimation) RunAnimationUntil(kAnimationEnded);
}

}  // namespace

// The position is the menu's item number, so the order must follow the military submenu.
const MilitaryItemHandler MilitaryItemTable[4] = {DraftCommand, HireCommand, TrainingCommand, PlunderCommand};

int RunMilitaryCommand(int item) {
    if (item < 0 || item >= 4) return 0;
    return MilitaryItemTable[item](item);
}

int DraftCommand(int) { return RaiseSoldiersCommand(RaiseConscription); }
int HireCommand(int) { return RaiseSoldiersCommand(RaiseEnlistment); }

// Gold is looked at first, so a ruler without gold and food gets 1. Enlistment takes no food and
// never gives 2.
int CheckRaiseFunds(int ruler, int mode) {
    if (GetRulerGold(ruler) <= 0) return 1;
    if (mode == RaiseConscription && GetRulerFood(ruler) <= 0) return 2;
    return 0;
}

// Serves both as the filter for the city list and as the last test before spending. Since both
// modes set the drafted mark, a city that has conscripted cannot enlist either while the mark
// stands.
bool CanRaiseIn(int city) {
    return !WasCityDrafted(city) && GetCityPopulation(city) >= kLeastPopulation &&
           GetCityReserve(city) < kReserveLimit && HasMilitaryOfficer(city, kRaiseVigour);
}

// room is the sum of what the serving officers can still take, and is filled even when maximum
// comes out 0. maximum contains a random part, so two calls for the same city may differ.
void GetDraftCapacity(int city, int mode, int& maximum, int& room) {
    OfficerList officers{};
    const int count = ListCityOfficers(kServing, city, officers.data());
    room = 0;
    for (int i = 0; i < count; ++i) {
        const int officer = static_cast<int>(officers[i]);
        room += std::max(0, GetOfficerMaxSoldiers(officer) - GetOfficerSoldiers(officer));
    }
    const int ruler = GetCityRuler(city);
    maximum = 0;
    if (CheckRaiseFunds(ruler, mode) != 0 || !CanRaiseIn(city)) return;
    // Each soldier costs a tenth of a gold and a fifth of a food, with one
    // gold and two food on top: the most the stores pay for in full.
    const int64_t byGold = static_cast<int64_t>(GetRulerGold(ruler)) * 10 - 1;
    // Both limits are the price formulas of Conscript solved for the number. With 5 gold the limit
    // is 49, costing 49 / 10 + 1 = 5; with 10 food it is 44, costing 44 / 5 + 2 = 10. Change the
    // prices there and these must change too.
    const int64_t byFood = static_cast<int64_t>(GetRulerFood(ruler)) * 5 - 6;
    const int64_t byPeople =
        static_cast<int64_t>(IntegerSqrt(static_cast<uint32_t>(GetCityPopulation(city)))) * 170 + RandomBelow(1000);
    // One food gives 5 - 6 = -1, so the floor of 0 is needed.
    maximum = static_cast<int>(std::max<int64_t>(0, std::min({byGold, byFood, byPeople, int64_t{kMostRaised}})));
}

// Fame lowers the price of a unit, population sets how many men a unit brings, and the officer's
// better standing adds a percentage. With fame 320 the price is 45, so 900 gold buys 20 units;
// from population 5412 a unit brings 120 men, 2400 before the percentage. Gold short of a whole
// unit adds nothing. Fame must stay below 1760, where the price would reach zero.
int GetEnlistYield(int ruler, int officer, int gold) {
    const int fame = GetRulerFame(ruler);
    const int population = GetCityPopulation(GetOfficerCity(officer));
    const int k = std::min(population / 66 + 38, 120);
    const int bought = gold / (55 - fame / 32);
    const int standing = std::max(GetOfficerCharm(officer) / 3, GetOfficerFame(officer) / 150);
    return bought * k * (100 + MonthSeededValue(standing, officer, 0xFFFF)) / 100;
}

// The caller must keep n within GetDraftCapacity's maximum. Raising 1000 men takes 10 from the
// population figure, 101 gold, 202 food and 3 loyalty. Unlike enlistment, conscription also costs
// the ruler fame points.
int Conscript(int ruler, int city, int officer, int n, bool shown) {
    const int war = GetOfficerWar(officer);
    MergeCityReserve(city, n, war / 4 + RandomBelow(11), war / 5 + RandomBelow(6));
    SubCityPopulation(city, n / 100);
    SpendRulerGold(ruler, n / 10 + 1);
    SpendRulerFood(ruler, n / 5 + 2);
    SubCityLoyalty(city, n / 500 + 1);
    // The recruits have to be in the reserve before this screen can hand them out, so it comes
    // after the merge.
    if (shown) RunCityTroopAllocation(city, false);
    SetCityDrafted(city);
    ChargeOfficer(officer, kRaiseVigour, kRaiseExperience);
    UseRulerActions(ruler, 1);
    SubRulerFamePoints(ruler, 50 + RandomBelow(30));
    return n;
}

int Enlist(int ruler, int city, int officer, int gold, bool shown) {
    const int recruits = GetEnlistYield(ruler, officer, gold);
    // Mark, vigour and action are taken before the yield is judged: an attempt that finds fewer
    // than 100 men uses up the city's turn to raise but costs no gold and no people.
    SetCityDrafted(city);
    ChargeOfficer(officer, kRaiseVigour, kRaiseExperience);
    UseRulerActions(ruler, 1);
    if (recruits < kFewestRecruits) {
        if (shown) AnnounceFailureMessage(kTooFewRecruits);
        return 0;
    }
    const int war = GetOfficerWar(officer);
    // Enlisted men start far better than conscripts under the same officer: war 80 gives bases of
    // 60 and 53 here, against 20 and 16 in Conscript.
    MergeCityReserve(city, recruits, war * 3 / 4 + RandomBelow(10), war * 2 / 3 + RandomBelow(10));
    SubCityPopulation(city, recruits / 100);
    SpendRulerGold(ruler, gold);
    if (shown) {
        char text[256];
        // The message itself is the format string, so its text must take exactly one int.
        std::snprintf(text, sizeof text, FormatMessage(kEnlisted), recruits);
        AnnounceSuccess(text);
        RunCityTroopAllocation(city, false);
    }
    return recruits;
}

// Both modes run through one loop over step; conscription goes 0, 1, 3 and enlistment 0, 1, 2, and
// setting step to 4 leaves the loop with all choices made.
int RaiseSoldiersCommand(int mode) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    const int funds = CheckRaiseFunds(ruler, mode);
    if (funds != 0) {
        AnnounceFailureMessage(funds == 1 ? kNoGold : kNoFood);
        return 0;
    }
    const bool draft = mode == RaiseConscription;
    CityList cities{};
    if (ListRulerCitiesWhere(ruler, CanRaiseIn, cities) == 0) {
        AnnounceFailureMessage(draft ? kNoDraftCity : kNoEnlistCity);
        return 0;
    }
    int city = static_cast<int>(kEndOfPlaces), officer = static_cast<int>(kNoneChosen);
    int maximum = 0, room = 0, number = 0, gold = 0;
    // The four steps: 0 city, 1 officer, 2 gold (enlistment), 3 number
    // (conscription); a cancel goes one step back, from the city out.
    int step = 0;
    while (step <= 3) {
        if (step == 0) {
            city = ChooseRulerCity(cities, draft ? kDraftCityTitle : kEnlistCityTitle);
            if (city == static_cast<int>(kEndOfPlaces)) return 0;
            // Taken once per city choice, so going back from the number to the officer keeps the
            // same maximum; choosing a city again rolls a new one.
            GetDraftCapacity(city, mode, maximum, room);
            number = maximum;
            step = 1;
        } else if (step == 1) {
            officer = ChooseMilitaryOfficer(city, kRaiseVigour, draft ? kDraftSortColumn : kEnlistSortColumn,
                                            draft ? kDraftOfficerTitle : kEnlistOfficerTitle);
            step = officer == static_cast<int>(kNoneChosen) ? 0 : draft ? 3 : 2;
        } else if (step == 2) {
            // The funds test before the loop has ruled out a ruler without gold, which keeps the
            // range from 1 to most from being empty.
            const int most = std::min(GetRulerGold(ruler), kMostEnlistGold);
            const uint32_t chosen = InputNumber(1, static_cast<uint32_t>(most), FormatMessage(kEnlistGoldTitle),
                                                static_cast<uint32_t>(most), true);
            if (chosen == kNumberPadCancelled) {
                step = 1;
                continue;
            }
            gold = static_cast<int>(chosen);
            step = 4;
        } else {
            // The stores may pay for no soldier at all in this city: say
            // which runs short and choose again.
            if (maximum <= 0) {
                // One food pays for nobody, as 1 x 5 - 6 = -1, but two food already pay for four
                // men; from there on the gold message is given.
                AnnounceFailureMessage(int64_t{GetRulerFood(ruler)} * 5 - 6 < 1 ? kNoFood : kNoGold);
                step = 0;
                continue;
            }
            const uint32_t chosen = InputNumber(1, static_cast<uint32_t>(maximum), FormatMessage(kDraftNumberTitle),
                                                static_cast<uint32_t>(number), true);
            if (chosen == kNumberPadCancelled) {
                step = 1;
                continue;
            }
            number = static_cast<int>(chosen);
            step = 4;
        }
    }
    // The turn may have moved on under the forms: the city or the officer
    // may be gone; then nothing is spent.
    if (GetCityRuler(city) != ruler || GetOfficerCity(officer) != city || !CanRaiseIn(city)) {
        AnnounceFailureMessage(draft ? kNoDraftCity : kNoEnlistCity);
        return 0;
    }
    if (draft) {
        PlayCommandAnimation(kDraftScene);
        Conscript(ruler, city, officer, number, true);
    } else {
        // The yield is worked out here for the picture and again inside Enlist, so the figures fit
        // the announced number only as long as equal inputs give an equal yield.
        const int figures = EnlistFigures(GetEnlistYield(ruler, officer, gold));
        AnimActor* actors = BeginCommandAnimation(kEnlistScene, true);
        // The surplus actors must be hidden between setting the scene up and running it. For 2400
        // recruits 7 figures stay and actors 7 to 9 vanish; without a scene the loop is skipped.
        for (int i = figures; actors && i < 10; ++i) actors[i].variant = kHiddenActor;
        RunCommandAnimation(true);
        Enlist(ruler, city, officer, gold, true);
    }
    FinishAnimation();
    // Also 1 when enlistment found too few men, because the action is spent all the same.
    return 1;
}

int CountTrainable(int city) {
    OfficerList officers{};
    const int count = ListCityOfficers(kServing, city, officers.data());
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (IsTrainable(static_cast<int>(officers[i]))) ++n;
    return n;
}

// Gains grow with the war of officer and trainer and shrink with the size of the troop. War 80
// with 5500 soldiers under a trainer of war 90 gives c = 120 / 12 x 100 / 100 = 10, so training
// rises by 11 and morale by 8. The added 1 means that even c = 0 lifts training by a point, though
// morale then stays put.
void TrainCity(int city, int trainer) {
    OfficerList officers{};
    const int count = ListCityOfficers(kServing, city, officers.data());
    const int trainerWar = GetOfficerWar(trainer);
    for (int i = 0; i < count; ++i) {
        const int officer = static_cast<int>(officers[i]);
        if (!IsTrainable(officer)) continue;
        const int c = ((GetOfficerWar(officer) * 3 / 2) / (GetOfficerSoldiers(officer) / 550 + 2)) *
                      (trainerWar + 10) / 100;
        SetOfficerTraining(officer, std::min(kFullTraining, GetOfficerTraining(officer) + c + 1));
        SetOfficerMorale(officer, std::min(kFullTraining, GetOfficerMorale(officer) + (c + 1) * 3 / 4));
    }
    ChargeOfficer(trainer, kRaiseVigour, kRaiseExperience);
    UseRulerActions(GetOfficerRuler(trainer), 1);
}

// There is no step back here: cancelling the trainer ends the command rather than returning to the
// city list.
int TrainingCommand(int) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    CityList cities{};
    if (ListRulerCitiesWhere(ruler, CanTrainIn, cities) == 0) {
        AnnounceFailureMessage(kNoTrainingCity);
        return 0;
    }
    const int city = ChooseRulerCity(cities, kTrainingCityTitle);
    if (city == static_cast<int>(kEndOfPlaces)) return 0;
    const int trainer = ChooseMilitaryOfficer(city, kRaiseVigour, kDraftSortColumn, kTrainerTitle);
    if (trainer == static_cast<int>(kNoneChosen)) return 0;
    // City, trainer and conditions are tested again because they may have changed while the
    // choices were open.
    if (GetCityRuler(city) != ruler || GetOfficerCity(trainer) != city || !CanTrainIn(city)) {
        AnnounceFailureMessage(kNoTrainingCity);
        return 0;
    }
    TrainCity(city, trainer);
    AnnounceSuccessMessage(kTrained);
    return 1;
}

// One of the two at 100 is enough; PlunderCity then takes only from the side that reaches it.
bool CanPlunder(int city) {
    return HasMilitaryOfficer(city, kPlunderVigour) && !WasCityPlundered(city) &&
           (GetCityDevelopment(city) >= kLeastPlunderYield || GetCityCommerce(city) >= kLeastPlunderYield);
}

// gold and food return the amounts taken, 0 for a side below 100, and keep the full amount even
// where the ruler's store is cut off at its cap.
void PlunderCity(int city, int officer, int& gold, int& food) {
    const int ruler = GetCityRuler(city);
    // An officer with war below 50 plunders as if he had 50.
    const int w = std::max(GetOfficerWar(officer), 50);
    const int r = static_cast<int>(IntegerSqrt(static_cast<uint32_t>(GetCityPopulation(city))));
    gold = food = 0;
    const int commerce = GetCityCommerce(city);
    if (commerce >= kLeastPlunderYield) {
        // With population 10000, r is 100; commerce 600 and war 80 then give (300 x 100 / 15 +
        // 1200) x 4 x 80 / 100 = 10240 gold. The take is worked out before commerce is lowered,
        // and the product runs in 64 bits so that it does not overflow.
        gold = static_cast<int>((static_cast<int64_t>(commerce / 2) * r / 15 + commerce * 2) * 4 * w / 100);
        SubCityCommerce(city, commerce / 8 + RandomBelow(30));
    }
    const int development = GetCityDevelopment(city);
    if (development >= kLeastPlunderYield) {
        food = static_cast<int>(
            (static_cast<int64_t>(development / 2) * (r + GetCityFloodControl(city)) / 15 + development * 5) * 4 * w /
            100);
        SubCityDevelopment(city, development / 8 + RandomBelow(30));
    }
    SetCityPlundered(city);
    SetRulerGold(ruler, static_cast<int>(std::min<int64_t>(int64_t{GetRulerGold(ruler)} + gold, GetRulerResourceCap(0))));
    SetRulerFood(ruler, static_cast<int>(std::min<int64_t>(int64_t{GetRulerFood(ruler)} + food, GetRulerResourceCap(1))));
    // Loyalty 80 falls to 38; from 5 downwards it ends at 0.
    SetCityLoyalty(city, std::max(0, GetCityLoyalty(city) / 2 - 2));
    ChargeOfficer(officer, kPlunderVigour, kPlunderExperience);
    UseRulerActions(ruler, 1);
    SubRulerFamePoints(ruler, GetRulerFamePoints(ruler) / 2 + RandomBelow(50));
}

int PlunderCommand(int) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    // Refused only when both stores are at their caps; room in one of them is enough to go on.
    if (GetRulerGold(ruler) >= GetRulerResourceCap(0) && GetRulerFood(ruler) >= GetRulerResourceCap(1)) {
        AnnounceFailureMessage(kStoresFull);
        return 0;
    }
    CityList cities{};
    if (ListRulerCitiesWhere(ruler, CanPlunder, cities) == 0) {
        AnnounceFailureMessage(kNoPlunderCity);
        return 0;
    }
    // The city leads straight to its officer; the adviser, who speaks in
    // the form, comments on the choice in the summary.
    const int adviser = GetEffectiveAdviser(ruler);
    ChoiceMenu menu = AdvisedCommandMenu(2, kPlunderLabels, adviser);
    int city = static_cast<int>(kEndOfPlaces), officer = static_cast<int>(kNoneChosen);
    // Kept outside the callback that fills it, so that the text stays valid for as long as the
    // form runs.
    char summary[64];
    const int confirmed = RunCommandForm(
        menu,
        [&](int step) {
            if (step == 0) {
                const int chosen = ChooseRulerCity(cities, kPlunderCityTitle);
                if (chosen == static_cast<int>(kEndOfPlaces)) return static_cast<int>(StepBack);
                city = chosen;
                return 1;
            }
            const int chosen = ChooseMilitaryOfficer(city, kPlunderVigour, kDraftSortColumn, kPlundererTitle);
            if (chosen == static_cast<int>(kNoneChosen)) {
                // The player may have picked a new city and then cancelled its officer. If an
                // officer was chosen earlier, the city returns to his, so that the summary never
                // pairs an officer with a city he is not in.
                if (!IsNoOfficer(officer)) city = GetOfficerCity(officer);
                return static_cast<int>(StepBack);
            }
            officer = chosen;
            return static_cast<int>(StepNext);
        },
        [&](ChoiceMenu& m) {
            std::snprintf(summary, sizeof summary, "%s\n%s", GetCityName(city), GetOfficerName(officer));
            m.text = summary;
            m.secondText = IsNoOfficer(adviser) ? nullptr : FormatCommandText(kPlunderAdvice, city, adviser, officer);
        });
    if (!confirmed) return 0;
    if (GetCityRuler(city) != ruler || GetOfficerCity(officer) != city || !CanPlunder(city)) {
        AnnounceFailureMessage(kNoPlunderCity);
        return 0;
    }
    PlayCommandAnimation(kPlunderScene);
    int gold = 0, food = 0;
    PlunderCity(city, officer, gold, food);
    ShowOfficerRemark(officer, FormatMessageWithOfficer(kPlundererRemark, officer));
    const int lord = GetRulerOfficer(ruler);
    char text[256];
    // CanPlunder has just held, so at least one amount is above 0. The first message must take two
    // ints, the other a word followed by an int.
    if (gold > 0 && food > 0)
        std::snprintf(text, sizeof text, FormatMessageWithOfficer(kPlunderedBoth, lord), gold, food);
    else
        std::snprintf(text, sizeof text, FormatMessageWithOfficer(kPlunderedOne, lord), gold > 0 ? kGoldWord : kFoodWord,
                      gold > 0 ? gold : food);
    ShowTimedMessage(text, kPlunderSound, 2, -1);
    FinishAnimation();
    return 1;
}

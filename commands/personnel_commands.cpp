/*
 * Carries out a ruler's dealings with his own officers: gold rewards, posts, dismissal, and the
 * sharing out of a city's soldiers. An item number goes through PersonnelItemTable to a handler;
 * the handlers here and their posts work for CurrentRuler, list the officers or cities that
 * qualify, and end with a failure message when there are none. The person then picks from lists or
 * fills in a form, and reward, governor and dismissal look at the chosen officer again before
 * anything is changed. GiveGold and DismissFromService hold the effects apart from the menus and
 * do not check gold, actions or service, so their callers must.
 */
#include "commands/personnel_commands.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "commands/command_form_loop.h"
#include "commands/command_lists.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "screens/city_list.h"
#include "screens/officer_table.h"
#include "screens/troop_allocation.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/number_pad.h"
#include "ui/speech_window.h"

namespace {

constexpr int kMostReward = 2000;
constexpr int kFullLoyalty = 100;
constexpr int kDismissalFame = 6;
// What the city chooser gives back when nothing is picked. Officers use 0xFFFF instead, so the two
// marks must not be exchanged.
constexpr uint32_t kEndOfPlaces = 255;
constexpr uint32_t kNoneChosen = 0xFFFF;

// Both filters are kServing with one more bit: 31 + 4096 and 31 + 8192.
constexpr OfficerFilter kServingButRuler = 4127;
constexpr OfficerFilter kServingButGovernors = 8223;
constexpr OfficerFilter kServing = 31;
constexpr CityFilter kAdjacent = 8;

constexpr uint32_t kCityColumns = 4054;
constexpr uint32_t kOfficerColumns = 0x7C0;
constexpr uint32_t kLoyaltySortColumn = 10;
constexpr uint32_t kAdviserSortColumn = 7;

constexpr int kNoGoldToGive = 18041;
constexpr int kNobodyToReward = 18042;
constexpr int kRewardOfficerTitle = 18039;
constexpr int kRewardGoldTitle = 18040;
constexpr int kRewarded = 18043;
constexpr int kRewardWasted = 18045;
constexpr int kRewardThanks = 18099;
constexpr int kRewardShrug = 18113;
constexpr int kNobodyForAdviser = 18061;
constexpr int kAdviserTitle = 18062;
constexpr int kReplaceAdviser = 18063;
constexpr int kAdviserAccepts = 18064;
constexpr int kNoGovernorCity = 18074;
constexpr int kGovernorCityTitle = 18075;
constexpr int kGovernorOfficerTitle = 18076;
constexpr int kNobodyToDismiss = 18077;
constexpr int kDismissTitle = 18078;
constexpr int kDismissPlea = 18079;
constexpr int kDismissedRemark = 18080;
constexpr int kWentToBoundRuler = 18081;
constexpr int kNoSoldierCity = 18087;
constexpr int kSoldierCityTitle = 18088;

// "Officer", "  Gold  ": the reward's steps; "Officer": the dismissal's.
const char* const kRewardLabels[] = {"\x91\xce\x8f\xdb\x95\x90\x8f\xab", "   \x8b\xe0   "};
const char* const kDismissLabels[] = {"\x91\xce\x8f\xdb\x95\x90\x8f\xab"};
// "Adviser", "General", "Governor", "Dismissal".
const char* const kPostLabels[] = {"\x8eQ \x96" "d", "\x8f\xab \x8cR", "\x91\xbe \x8e\xe7", "\x89\xf0 \x8c\xd9"};
// "Is that well?"
constexpr const char* kConfirm = "\x82\xe6\x82\xeb\x82\xb5\x82\xa2\x82\xc5\x82\xb7\x82\xa9\x81H";

using OfficerList = CommandOfficerList;
using CityList = CommandCityList;

// The frame shared by the reward and dismissal forms. Text and speaker start empty because each
// form's summary callback fills them in once a choice is known.
ChoiceMenu FormMenu(const char* const* labels, uint8_t count, uint32_t height) {
    return ChoiceMenu{count, nullptr, nullptr, labels, nullptr, nullptr, 320, height, 1, kNoSpeaker,
                      nullptr, nullptr, 1};
}

bool IsBelowFullLoyalty(int officer) { return GetOfficerLoyalty(officer) < kFullLoyalty; }

// The reserve is looked at first, as it settles most cases without listing the officers. With an
// empty reserve, one officer who leads soldiers is enough.
bool HasSoldiersToShare(int city) {
    if (GetCityReserve(city) > 0) return true;
    OfficerList officers{};
    const int count = ListCityOfficers(kServing, city, officers.data());
    for (int i = 0; i < count; ++i)
        if (GetOfficerSoldiers(static_cast<int>(officers[i])) > 0) return true;
    return false;
}

// The head is tested for being nobody before his status is read. A city headed by the ruler
// himself is left out, and so is one with a single serving officer, where there would be nobody
// else to name. Passing nullptr asks for the count alone.
bool MayChangeGovernor(int city) {
    const int head = GetCityServingHead(city);
    return !IsNoOfficer(head) && GetOfficerStatus(head) != OfficerRuler && ListCityOfficers(kServing, city, nullptr) > 1;
}

// An officer still his ruler's and in his city, as when he was chosen.
bool StillServes(int officer, int ruler, int city) {
    // The status is compared by order, so this relies on the serving statuses standing no higher
    // than OfficerGeneral in the enumeration.
    return GetOfficerRuler(officer) == ruler && GetOfficerCity(officer) == city && GetOfficerStatus(officer) <= OfficerGeneral;
}

int AdviserPost(int ruler) {
    OfficerList officers{};
    if (ListRulerOfficersWhere(ruler, kServingButRuler, nullptr, officers) == 0) {
        AnnounceFailureMessage(kNobodyForAdviser);
        return 0;
    }
    const int chosen = ChooseOfficerSorted(officers.data(), kOfficerColumns, 0, kAdviserSortColumn,
                                           FormatMessage(kAdviserTitle));
    if (chosen == static_cast<int>(kNoneChosen)) return 0;
    const int adviser = GetRulerAdviser(ruler);
    // The question comes up only when another officer would lose the post; with no adviser yet, or
    // with the present one chosen again, it is skipped.
    if (!IsNoOfficer(adviser) && adviser != chosen && !AskYesNo(FormatMessageWithOfficer(kReplaceAdviser, chosen)))
        return 0;
    ShowOfficerRemark(chosen, FormatMessageWithTwoOfficers(kAdviserAccepts, chosen, GetOfficerLord(chosen)));
    SetRulerAdviser(ruler, chosen);
    return 1;
}

int GovernorPost(int ruler) {
    CityList cities{};
    if (ListRulerCitiesWhere(ruler, MayChangeGovernor, cities) == 0) {
        AnnounceFailureMessage(kNoGovernorCity);
        return 0;
    }
    // Cancelling the officer list leads back to the city list, and cancelling the city list
    // leaves. Once an officer is picked the post ends, whether the person then agrees or not.
    for (;;) {
        const int city = ChooseCity(cities.data(), kCityColumns, 0, FormatMessage(kGovernorCityTitle));
        if (city == static_cast<int>(kEndOfPlaces)) return 0;
        OfficerList officers{};
        ListCityOfficers(kServing, city, officers.data());
        uint32_t places[10] = {static_cast<uint32_t>(city)};
        const int officer = ChooseOfficerSorted(officers.data(), kOfficerColumns, 0, kLoyaltySortColumn,
                                                FormatMessageWithLists(kGovernorOfficerTitle, nullptr, places));
        if (officer == static_cast<int>(kNoneChosen)) continue;
        // StillServes runs after the question is answered, so it judges the state at the moment
        // the post is given.
        if (AskYesNo(kConfirm) && StillServes(officer, ruler, city)) SetCityGovernor(city, officer);
        return 0;
    }
}

int DismissalPost(int ruler) {
    OfficerList officers{};
    if (ListRulerOfficersWhere(ruler, kServingButGovernors, nullptr, officers) == 0) {
        AnnounceFailureMessage(kNobodyToDismiss);
        return 0;
    }
    ChoiceMenu menu = FormMenu(kDismissLabels, 1, 92);
    int officer = static_cast<int>(kNoneChosen);
    const int confirmed = RunCommandForm(
        menu,
        [&](int) {
            const int chosen =
                ChooseOfficerSorted(officers.data(), kOfficerColumns, 0, kLoyaltySortColumn, FormatMessage(kDismissTitle));
            if (chosen == static_cast<int>(kNoneChosen)) return static_cast<int>(StepBack);
            // Written to the outer variable, since the summary callback and the code after the
            // form both read it.
            officer = chosen;
            return static_cast<int>(StepNext);
        },
        [&](ChoiceMenu& m) {
            m.speaker = static_cast<uint32_t>(officer);
            m.secondText = FormatMessageWithTwoOfficers(kDismissPlea, officer, GetOfficerLord(officer));
            m.text = GetOfficerName(officer);
        });
    if (!confirmed) return 0;
    // He may have left the ruler while the form was open, and then he is no longer this ruler's to
    // dismiss.
    if (GetOfficerRuler(officer) != ruler) {
        AnnounceFailureMessage(kNobodyToDismiss);
        return 0;
    }
    // Taken from the ruler and not from the officer, whose own lord may be another once
    // DismissFromService has run. Both messages below thus name the lord he left.
    const int lord = GetRulerOfficer(ruler);
    if (DismissFromService(ruler, officer) == 0) {
        ShowTimedMessage(FormatMessageWithTwoOfficers(kWentToBoundRuler, officer, lord), 0xFFFF, 2, 0xFFFF);
        return 0;
    }
    ShowOfficerRemark(officer, FormatMessageWithTwoOfficers(kDismissedRemark, officer, lord));
    return 1;
}

}  // namespace

// The position is the item number, so the order must match the menu that supplies it, and the size
// must match the bound in RunPersonnelCommand.
const PersonnelItemHandler PersonnelItemTable[5] = {RewardGoldCommand, ItemGrantCommand, PostsCommand,
                                                    RedistributeSoldiersCommand, BanquetCommand};

int RunPersonnelCommand(int item) {
    if (item < 0 || item >= 5) return 0;
    return PersonnelItemTable[item](item);
}

// The gain is the root of the lord's charm times the root of the gold, divided by a number that
// grows with the distance d between the two men. With charm 81 and 400 gold the product is 9 * 20
// = 180; at d = 25 the divisor is 17 - 50 / 5 = 7 and the gain 25, at d = 75 it is 17 and the gain
// 10. At d = 0 the divisor is 2, so it stays above zero for every distance from 0 up.
bool GiveGold(int officer, int gold) {
    const int ruler = GetOfficerRuler(officer);
    const int lord = GetRulerOfficer(ruler);
    const int d = CompatibilityDistance(lord, officer);
    const int gain = static_cast<int>(IntegerSqrt(static_cast<uint32_t>(GetOfficerCharm(lord))) *
                                      IntegerSqrt(static_cast<uint32_t>(gold))) /
                     (17 - (75 - d) / 5);
    // Only the stored loyalty is capped at 100; the result below is judged by the uncapped gain.
    SetOfficerLoyalty(officer, std::min(kFullLoyalty, GetOfficerLoyalty(officer) + gain));
    // Gold and action are spent even when the division leaves no gain: charm 81 and 1 gold at d =
    // 75 give 9 / 17 = 0.
    SpendRulerGold(ruler, gold);
    UseRulerActions(ruler, 1);
    return gain > 0;
}

int RewardGoldCommand(int) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    // The smaller of the treasury and 2000 is the upper limit of the number pad: a ruler with 750
    // gold may give 1 to 750, one with 5000 may give 1 to 2000.
    const int most = std::min(GetRulerGold(ruler), kMostReward);
    if (most <= 0) {
        AnnounceFailureMessage(kNoGoldToGive);
        return 0;
    }
    OfficerList officers{};
    if (ListRulerOfficersWhere(ruler, kServingButRuler, IsBelowFullLoyalty, officers) == 0) {
        AnnounceFailureMessage(kNobodyToReward);
        return 0;
    }
    ChoiceMenu menu = FormMenu(kRewardLabels, 2, 92);
    // The gold starts at the limit, so the summary and the pad have a figure before the person
    // enters one.
    int officer = static_cast<int>(kNoneChosen), gold = most;
    // The menu keeps a pointer to this buffer, so it lives outside the callback that fills it.
    char summary[96];
    const int confirmed = RunCommandForm(
        menu,
        [&](int step) {
            if (step == 0) {
                const int chosen = ChooseOfficerSorted(officers.data(), kOfficerColumns, 0, kLoyaltySortColumn,
                                                       FormatMessage(kRewardOfficerTitle));
                if (chosen == static_cast<int>(kNoneChosen)) return static_cast<int>(StepBack);
                officer = chosen;
                return static_cast<int>(StepNext);
            }
            const uint32_t chosen = InputNumber(1, static_cast<uint32_t>(most), FormatMessage(kRewardGoldTitle),
                                                static_cast<uint32_t>(gold), true);
            if (chosen == kNumberPadCancelled) return static_cast<int>(StepBack);
            gold = static_cast<int>(chosen);
            return static_cast<int>(StepNext);
        },
        [&](ChoiceMenu& m) {
            std::snprintf(summary, sizeof summary, "%s\n%d", GetOfficerName(officer), gold);
            m.text = summary;
        });
    if (!confirmed) return 0;
    // The forms may outlast his service, or the gold.
    if (GetOfficerRuler(officer) != ruler || GetRulerGold(ruler) < gold || GetRulerActions(ruler) <= 0) {
        AnnounceFailureMessage(GetOfficerRuler(officer) != ruler ? kNobodyToReward : kNoGoldToGive);
        return 0;
    }
    const int lord = GetRulerOfficer(ruler);
    // A reward without effect still returns 1 below, because the gold and the action are gone
    // either way.
    if (GiveGold(officer, gold)) {
        ShowOfficerRemark(officer, FormatMessageWithTwoOfficers(kRewardThanks, officer, lord));
        char text[256];
        // The loyalty is read after GiveGold has stored it, so the person sees the new value.
        std::snprintf(text, sizeof text, FormatMessageWithOfficer(kRewarded, officer),
                      GetOfficerLoyalty(officer));
        AnnounceSuccess(text);
    } else {
        ShowOfficerRemark(officer, FormatMessageWithTwoOfficers(kRewardShrug, officer, lord));
        AnnounceFailureMessage(kRewardWasted);
    }
    return 1;
}

int PostsCommand(int) {
    const int ruler = CurrentRuler;
    // The case numbers follow the order of kPostLabels; any other answer leaves without a change.
    switch (ChooseFromStrings(4, kPostLabels, true, 4, 0)) {
    case 0: return AdviserPost(ruler);
    case 1: return RankTitlesPost(ruler);
    case 2: return GovernorPost(ruler);
    case 3: return DismissalPost(ruler);
    default: return 0;
    }
}

int DismissFromService(int ruler, int officer) {
    // A devoted officer is not set free: he goes to the seat of the ruler he is bound to, and the
    // dismissing ruler loses no fame.
    if (IsOfficerDevoted(officer)) {
        const int bound = GetOfficerBoundRuler(officer);
        TransferOfficer(officer, bound, GetRulerSeat(bound), 0);
        return 0;
    }
    ClearOfficerPledged(officer);
    // The city is read and the soldiers are handed back before DismissOfficer sends him elsewhere;
    // afterwards his city could no longer tell where they belong.
    const int city = GetOfficerCity(officer);
    ReturnOfficerSoldiers(officer, city, GetOfficerSoldiers(officer));
    CityList near{};
    const int count = ListCitiesFromCity(kAdjacent, city, near.data());
    // One of the adjacent cities is drawn at random. With none he stays in the same city, which
    // also keeps RandomBelow from being called with 0.
    const int destination = count > 0 ? static_cast<int>(near[RandomBelow(static_cast<uint32_t>(count))]) : city;
    DismissOfficer(officer, destination);
    SetOfficerShunnedRuler(officer, ruler);
    SubRulerFamePoints(ruler, kDismissalFame);
    return 1;
}

int RunCityTroopAllocation(int city, bool mayCancel) {
    OfficerList officers{};
    ListCityOfficers(kServing, city, officers.data());
    return RunTroopAllocation(officers.data(), city, mayCancel);
}

int RedistributeSoldiersCommand(int) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    CityList cities{};
    if (ListRulerCitiesWhere(ruler, HasSoldiersToShare, cities) == 0) {
        AnnounceFailureMessage(kNoSoldierCity);
        return 0;
    }
    const int city = ChooseCity(cities.data(), kCityColumns, 0, FormatMessage(kSoldierCityTitle));
    if (city == static_cast<int>(kEndOfPlaces)) return 0;
    // The action is spent only after a confirmed allocation, so cancelling here or in the city
    // list costs nothing.
    if (RunCityTroopAllocation(city, true) == 0) return 0;
    UseRulerActions(ruler, 1);
    return 1;
}

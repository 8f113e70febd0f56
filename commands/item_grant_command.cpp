// The personnel group's items: a ruler gives one of his own items to an
// officer, or takes one back from him, at the risk of his leaving.
#include <array>
#include <cstdint>
#include <cstdio>

#include "baselib/random.h"
#include "commands/command_form_loop.h"
#include "commands/command_lists.h"
#include "commands/personnel_commands.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "screens/item_list.h"
#include "screens/officer_table.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/speech_window.h"

namespace {

constexpr int kLoyaltyForNewKind = 15;
constexpr int kConfiscationLoyalty = 30;
constexpr uint32_t kNoneChosen = 0xFFFF;
constexpr uint32_t kNoItemChosen = 255;
constexpr OfficerFilter kServingButRuler = 4127;
constexpr uint32_t kOfficerColumns = 0x7C0;
constexpr uint32_t kLoyaltySortColumn = 10;

constexpr int kRulerHasNoItem = 18046;
constexpr int kNobodyToGive = 18047;
constexpr int kGiveOfficerTitle = 18049;
constexpr int kGivenNewKind = 18050;
constexpr int kGivenInExchange = 18051;
constexpr int kGivenBookInExchange = 18052;
constexpr int kGivenHorseInExchange = 18053;
constexpr int kNobodyHoldsItems = 18054;
constexpr int kConfiscateOfficerTitle = 18055;
constexpr int kConfiscatePlea = 18057;
constexpr int kConfiscatedRemark = 18058;
constexpr int kConfiscated = 18059;
constexpr int kLeftTheRealm = 19001;

// "Give", "Confiscate"; the forms' steps "Officer", "Item".
const char* const kGrantLabels[] = {"\x8e\xf6\x97\x5e", "\x96\x76\x8e\xfb"};
const char* const kItemFormLabels[] = {"\x91\xce\x8f\xdb\x95\x90\x8f\xab", "\x83\x41\x83\x43\x83\x65\x83\x80"};

using OfficerList = CommandOfficerList;
using ItemList = std::array<uint32_t, kItemCount + 1>;

ChoiceMenu ItemForm() {
    return ChoiceMenu{2, nullptr, nullptr, kItemFormLabels, nullptr, nullptr, 320, 92, 1, kNoSpeaker,
                      nullptr, nullptr, 1};
}

bool IsPlainServant(int officer) { return !IsOfficerSage(officer); }
// Counts with the same flag as the picker in ConfiscateCommand, so an officer who is listed has an
// item to choose there.
bool HoldsAnyItem(int officer) { return IsPlainServant(officer) && ListHeldItems(officer, nullptr, true) > 0; }

int ListServantsWhere(int ruler, bool (*test)(int), OfficerList& officers) {
    return ListRulerOfficersWhere(ruler, kServingButRuler, test, officers);
}

int ChooseServant(OfficerList& officers, int title) {
    return ChooseOfficerSorted(officers.data(), kOfficerColumns, 0, kLoyaltySortColumn, FormatMessage(title));
}

int ChooseHeldItem(int officer, bool withSeals) {
    ItemList items{};
    ListHeldItems(officer, items.data(), withSeals);
    return ChooseItemWithOwner(items.data());
}

// Still as chosen: the giver's or the holder's item, the officer his.
bool StillHeld(int item, int holder) { return ItemExists(item) && GetItemOwner(item) == holder; }

int GiveCommand(int ruler) {
    const int lord = GetRulerOfficer(ruler);
    // The ruler's items are counted with the same flag as the item step uses, so the form does not
    // open when that step would have nothing to list.
    if (ListHeldItems(lord, nullptr, false) == 0) {
        AnnounceFailureMessage(kRulerHasNoItem);
        return 0;
    }
    OfficerList officers{};
    if (ListServantsWhere(ruler, IsPlainServant, officers) == 0) {
        AnnounceFailureMessage(kNobodyToGive);
        return 0;
    }
    ChoiceMenu menu = ItemForm();
    int officer = static_cast<int>(kNoneChosen), item = static_cast<int>(kNoItemChosen);
    char summary[96];
    const int confirmed = RunCommandForm(
        menu,
        [&](int step) {
            // Step 0 picks the officer and step 1 the item, and each picker has its own value for
            // no choice, 0xFFFF or 255. Returning before the assignment keeps the earlier choice
            // when a picker is cancelled.
            const int chosen = step == 0 ? ChooseServant(officers, kGiveOfficerTitle) : ChooseHeldItem(lord, false);
            if (chosen == static_cast<int>(step == 0 ? kNoneChosen : kNoItemChosen)) return static_cast<int>(StepBack);
            (step == 0 ? officer : item) = chosen;
            return static_cast<int>(StepNext);
        },
        [&](ChoiceMenu& m) {
            // m.text keeps a pointer to summary, which is why the buffer lives outside this
            // function and lasts as long as the form.
            std::snprintf(summary, sizeof summary, "%s\n%s", GetOfficerName(officer), GetItemName(item));
            m.text = summary;
        });
    if (!confirmed) return 0;
    // Officer, item and actions are tested again after the form, before anything is changed; if
    // one no longer fits, no item moves and no action is spent.
    if (GetOfficerRuler(officer) != ruler || !StillHeld(item, lord) || GetRulerActions(ruler) <= 0) {
        AnnounceFailureMessage(kNobodyToGive);
        return 0;
    }
    const int exchanged = GiveItemToOfficer(ruler, officer, item);
    // exchanged is 0 for a kind the officer did not hold; otherwise the kind decides the remark,
    // with books and horses having their own.
    const int remark = exchanged == 0                     ? kGivenNewKind
                       : GetItemKind(item) == ItemBook    ? kGivenBookInExchange
                       : GetItemKind(item) == ItemHorse   ? kGivenHorseInExchange
                                                          : kGivenInExchange;
    char text[256];
    std::snprintf(text, sizeof text, FormatMessageWithTwoOfficers(remark, officer, lord), GetItemName(item));
    ShowOfficerRemark(officer, text);
    return 1;
}

int ConfiscateCommand(int ruler) {
    OfficerList officers{};
    if (ListServantsWhere(ruler, HoldsAnyItem, officers) == 0) {
        AnnounceFailureMessage(kNobodyHoldsItems);
        return 0;
    }
    const int lord = GetRulerOfficer(ruler);
    ChoiceMenu menu = ItemForm();
    int officer = static_cast<int>(kNoneChosen), item = static_cast<int>(kNoItemChosen);
    bool summaryShown = false;
    char summary[96];
    // The officer leads straight to one of his items; the same officer
    // chosen again from the summary keeps his item.
    const int confirmed = RunCommandForm(
        menu,
        [&](int step) {
            if (step == 0) {
                const int chosen = ChooseServant(officers, kConfiscateOfficerTitle);
                if (chosen == static_cast<int>(kNoneChosen)) return static_cast<int>(StepBack);
                if (summaryShown && chosen == officer) return static_cast<int>(StepNext);
                const int chosenItem = ChooseHeldItem(chosen, true);
                if (chosenItem == static_cast<int>(kNoItemChosen)) return static_cast<int>(StepBack);
                // Officer and item are stored together, only after both picks succeed. Storing the
                // officer earlier would, on a cancelled item pick, pair him with another officer's
                // item.
                officer = chosen;
                item = chosenItem;
                return static_cast<int>(StepNext);
            }
            // This step changes only the item, chosen from those of the officer already stored, so
            // the pair stays matched.
            const int chosenItem = ChooseHeldItem(officer, true);
            if (chosenItem == static_cast<int>(kNoItemChosen)) return static_cast<int>(StepBack);
            item = chosenItem;
            return static_cast<int>(StepNext);
        },
        [&](ChoiceMenu& m) {
            summaryShown = true;
            std::snprintf(summary, sizeof summary, "%s\n%s", GetOfficerName(officer), GetItemName(item));
            m.text = summary;
            m.speaker = static_cast<uint32_t>(officer);
            m.secondText = FormatMessageWithTwoOfficers(kConfiscatePlea, officer, GetOfficerLord(officer));
        });
    if (!confirmed) return 0;
    if (GetOfficerRuler(officer) != ruler || !StillHeld(item, officer) || GetRulerActions(ruler) <= 0) {
        AnnounceFailureMessage(kNobodyHoldsItems);
        return 0;
    }
    // The officer speaks while he still serves, since ConfiscateItem below may dismiss him.
    ShowOfficerRemark(officer, FormatMessageWithTwoOfficers(kConfiscatedRemark, officer, lord));
    AnnounceFailureMessage(kConfiscated);
    // This call does the taking, the loyalty loss and the charge of the action; it gives 1 only
    // when the officer has left.
    if (ConfiscateItem(ruler, officer, item) == 1)
        AnnounceFailure(FormatMessageWithOfficer(kLeftTheRealm, officer));
    return 1;
}

}  // namespace

int GiveItemToOfficer(int ruler, int officer, int item) {
    int exchanged = 0;
    // An item of a kind the officer already holds replaces the old ones, which all go back to the
    // ruler, and leaves his loyalty alone. A new kind adds 15 loyalty up to 100, so 60 becomes 75
    // and 92 becomes 100.
    if (HoldsItemOfKind(officer, item)) {
        ItemList held{};
        // The list is filled before the gift changes hands. Giving the new item first would put it
        // in this list and send it straight back to the ruler with the old ones.
        ListHeldItems(officer, held.data(), true);
        const int lord = GetRulerOfficer(ruler);
        for (int i = 0; held[i] != kNoItem; ++i)
            if (GetItemKind(static_cast<int>(held[i])) == GetItemKind(item)) GiveItem(static_cast<int>(held[i]), lord);
        exchanged = 1;
    } else {
        SetOfficerLoyalty(officer, std::min(100, GetOfficerLoyalty(officer) + kLoyaltyForNewKind));
    }
    GiveItem(item, officer);
    UseRulerActions(ruler, 1);
    return exchanged;
}

int ConfiscateItem(int ruler, int officer, int item) {
    UseRulerActions(ruler, 1);
    const int lord = GetRulerOfficer(ruler);
    GiveItem(item, lord);
    // The loss stands whatever follows: 80 falls to 50, and 20 stops at 0. The rolls below use the
    // lowered figure.
    const int loyalty = std::max(0, GetOfficerLoyalty(officer) - kConfiscationLoyalty);
    SetOfficerLoyalty(officer, loyalty);
    // Such officers lose loyalty but neither leave nor turn rebellious here, as both are decided
    // further down.
    if (IsOfficerDevoted(officer) || IsOfficerPledged(officer)) return 0;
    bool resentful = false;
    // With loyalty 50 after the loss and a distance of 25, (75 - 25) / 5 adds 10, so the chance of
    // leaving is 100 - 60 = 40 percent. A greater distance between lord and officer raises it.
    const int leaving = 100 - (loyalty + (75 - CompatibilityDistance(lord, officer)) / 5);
    if (PercentChance(std::max(0, leaving))) {
        // A governor or the adviser stays, but bears it ill.
        if (GetCityGovernor(GetOfficerCity(officer)) != officer && GetRulerAdviser(ruler) != officer) {
            DismissFromService(ruler, officer);
            return 1;
        }
        resentful = true;
    } else {
        // When the first roll keeps him, a second one decides whether he resents it: loyalty 50
        // gives 50 percent.
        resentful = PercentChance(100 - loyalty);
    }
    // Resentment alone is not enough: duty has to be 5 or less and ambition 10 or more before he
    // turns rebellious. The result is 0 all the same, as he has stayed.
    if (resentful && GetOfficerDuty(officer) <= 5 && GetOfficerAmbition(officer) > 9) SetOfficerRebellious(officer);
    return 0;
}

int ItemGrantCommand(int) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    switch (ChooseFromStrings(2, kGrantLabels, true, 2, 0)) {
    case 0: return GiveCommand(ruler);
    case 1: return ConfiscateCommand(ruler);
    default: return 0;
    }
}

// The banquet: a ruler feasts the officers of one city, who come away
// rested, unless the wine gets the better of a few of them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "baselib/random.h"
#include "commands/command_form_loop.h"
#include "commands/command_lists.h"
#include "commands/personnel_commands.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/officer_sorting.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "screens/city_list.h"
#include "screens/officer_table.h"
#include "ui/command_animation_window.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/speech_window.h"

namespace {

constexpr int kGoldEach = 100;
constexpr int kFoodEach = 500;
// Tied to the remark tables, the longest of which has three entries; a higher limit needs a
// further table and a further case in ShowBanquet.
constexpr int kMostMisbehaving = 3;
constexpr int kRestedVigour = 100;
constexpr uint32_t kEndOfPlaces = 255;
constexpr uint32_t kNoneChosen = 0xFFFF;
constexpr OfficerFilter kServing = 31;
constexpr uint32_t kCityColumns = 4054;
constexpr uint32_t kOfficerColumns = 0x7C0;
constexpr uint32_t kGuestSortColumn = 4;
constexpr int kBanquetScene = 31;

constexpr int kNoGuestCity = 18083;
constexpr int kCityTitle = 18084;
constexpr int kGuestsTitle = 18085;
constexpr int kBanquetWell = 18086;
constexpr int kTooLittleGold = 18092;
constexpr int kTooLittleFood = 18093;
// The remarks of those who misbehaved, by how many did: one, two, three.
constexpr int kOneRemark[] = {18103};
constexpr int kTwoRemarks[] = {18105, 18106};
constexpr int kThreeRemarks[] = {18110, 18111, 18112};

// "City", "Guests".
const char* const kBanquetLabels[] = {"\x91\xce\x8f\xdb\x93\x73\x8e\x73", "\x8e\x51\x89\xc1\x95\x90\x8f\xab"};
// The city, the guests, and what they cost in gold ("金") and food ("兵糧").
constexpr const char* kBanquetSummary = "%s\n%u\x90\x6c\n\x8b\xe0 %lu\n\x95\xba\x97\xc6 %lu";

using OfficerList = CommandOfficerList;

bool IsGuest(int officer) { return !HasOfficerActed(officer) && GetOfficerInjury(officer) == 0; }

// The city's serving officers fit to feast, 0xFFFF-ended; their count.
int ListGuests(int city, OfficerList& guests) { return ListCityOfficersWhere(city, kServing, IsGuest, guests); }

// Takes only a city so that it can serve as the test for ListRulerCitiesWhere; the list it fills
// is thrown away.
bool HasGuests(int city) {
    OfficerList guests{};
    return ListGuests(city, guests) > 0;
}

// The banquet shown: a stage of the scene and a remark for each who
// misbehaved, each remark naming the rest of them from him on.
void ShowBanquet(const uint32_t* misbehaved, int count) {
    BeginCommandAnimation(kBanquetScene, count == 0);
    // With a count of 0 the last table is picked, but the loop below does not run, so no remark is
    // read from it.
    const int* remarks = count == 1 ? kOneRemark : count == 2 ? kTwoRemarks : kThreeRemarks;
    for (int i = 0; i < count; ++i) {
        RunCommandAnimation(true);
        uint32_t named[20];
        // Entries past the named officers must hold the end mark. With A, B and C misbehaving, the
        // first remark names A, B, C, the second B, C and the third C alone.
        std::fill(std::begin(named), std::end(named), kNoneChosen);
        for (int j = i; j < count; ++j) named[j - i] = misbehaved[j];
        ShowOfficerRemark(static_cast<int>(misbehaved[i]), FormatMessageWithOfficers(remarks[i], named));
    }
    if (CurrentAnimation) RunAnimationUntil(kAnimationEnded);
    if (count == 0) AnnounceSuccessMessage(kBanquetWell);
}

}  // namespace

// Works in place and returns how many misbehaved; they end up at the front of officers, closed by
// 0xFFFF, and the rest of the array is no longer a usable guest list. The array needs room for n +
// 1 entries, because with three or fewer guests all may misbehave and the end mark then goes to
// officers[n].
int HoldBanquet(int ruler, uint32_t* officers, int n) {
    // Since at most three can misbehave, going through the guests in list order would favour the
    // first ones; shuffling spreads the risk.
    ShuffleOfficers(officers, n);
    int misbehaved = 0;
    for (int i = 0; i < n; ++i) {
        const int officer = static_cast<int>(officers[i]);
        // Bravery lowers the risk: 3 leaves 5 percent. The chance comes before the limit, so it is
        // still tried after three have misbehaved. Those who misbehave keep the vigour they had.
        // Writing to the front is possible because misbehaved never passes i, so no unread guest
        // is overwritten.
        if (PercentChance(8 - GetOfficerBravery(officer)) && misbehaved < kMostMisbehaving)
            officers[misbehaved++] = officers[i];
        else
            SetOfficerVigour(officer, kRestedVigour);
        // Applies to the misbehaving as well, so IsGuest turns down every guest of this banquet
        // afterwards.
        SetOfficerActed(officer);
    }
    officers[misbehaved] = kNoneChosen;
    // All n guests are paid for, however they behaved: 7 guests cost 700 gold and 3500 food. The
    // banquet takes one action whatever its size.
    SpendRulerGold(ruler, kGoldEach * n);
    SpendRulerFood(ruler, kFoodEach * n);
    UseRulerActions(ruler, 1);
    return misbehaved;
}

// Returns 1 when the banquet was held and 0 when it was refused or called off; nothing is spent
// before HoldBanquet runs.
int BanquetCommand(int) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    if (GetRulerGold(ruler) < kGoldEach) {
        AnnounceFailureMessage(kTooLittleGold);
        return 0;
    }
    if (GetRulerFood(ruler) < kFoodEach) {
        AnnounceFailureMessage(kTooLittleFood);
        return 0;
    }
    CommandCityList cities{};
    if (ListRulerCitiesWhere(ruler, HasGuests, cities) == 0) {
        AnnounceFailureMessage(kNoGuestCity);
        return 0;
    }
    // The scarcer store sets the limit: 1250 gold pays for 12 and 4000 food for 8, so most is 8.
    // The checks above make it at least 1.
    const int most = std::min(GetRulerGold(ruler) / kGoldEach, GetRulerFood(ruler) / kFoodEach);
    ChoiceMenu menu{2, nullptr, nullptr, kBanquetLabels, nullptr, nullptr, 320, 148, 1, kNoSpeaker,
                    nullptr, nullptr, 1};
    int city = static_cast<int>(kEndOfPlaces), count = 0;
    OfficerList guests{};
    uint32_t guestFlags = ListCompactMarks;
    char summary[96];
    const int confirmed = RunCommandForm(
        menu,
        [&](int step) {
            if (step == 0) {
                const int chosen = ChooseCity(cities.data(), kCityColumns, 0, FormatMessage(kCityTitle));
                if (chosen == static_cast<int>(kEndOfPlaces)) return static_cast<int>(StepBack);
                // Must compare before city is overwritten. Another city has other guests, so the
                // flag to restore the earlier choice is dropped.
                if (chosen != city) guestFlags = ListCompactMarks;
                city = chosen;
                return 1;
            }
            OfficerList offered{};
            const int n = ListGuests(city, offered);
            // The count handed over is held to what the stores can pay for: with 12 fit officers
            // and stores for 8, it is 8.
            const int marks = PickOfficers(offered.data(), static_cast<uint32_t>(std::min(most, n)), kOfficerColumns,
                                           guestFlags, kGuestSortColumn, FormatMessage(kGuestsTitle));
            if (marks == 0 || marks == static_cast<int>(kNoneChosen)) return static_cast<int>(StepBack);
            // offered ends with this step, so the marked officers, and the entry after them, are
            // copied to guests, which outlives the form.
            std::copy(offered.begin(), offered.begin() + marks + 1, guests.begin());
            count = marks;
            return static_cast<int>(StepNext);
        },
        [&](ChoiceMenu& m) {
            std::snprintf(summary, sizeof summary, kBanquetSummary, GetCityName(city), static_cast<unsigned>(count),
                          static_cast<unsigned long>(count) * kGoldEach, static_cast<unsigned long>(count) * kFoodEach);
            // The menu keeps a pointer, which is why summary is declared outside the form.
            m.text = summary;
            guestFlags |= ListRestore;
        });
    if (!confirmed) return 0;
    // Those who left the city or acted while the forms were open stay away;
    // the stores may have gone too.
    int kept = 0;
    // The kept guests are closed up in place; kept never exceeds i, so no entry is lost before it
    // is read.
    for (int i = 0; i < count; ++i) {
        const int officer = static_cast<int>(guests[i]);
        if (GetOfficerRuler(officer) == ruler && GetOfficerCity(officer) == city && IsGuest(officer))
            guests[kept++] = guests[i];
    }
    guests[kept] = kNoneChosen;
    // Costs are checked against the guests who remain, not those first chosen: if 5 were marked
    // and 4 are kept, 400 gold and 2000 food are enough.
    if (kept == 0 || GetCityRuler(city) != ruler || GetRulerGold(ruler) < kGoldEach * kept ||
        GetRulerFood(ruler) < kFoodEach * kept || GetRulerActions(ruler) <= 0) {
        AnnounceFailureMessage(kNoGuestCity);
        return 0;
    }
    // HoldBanquet comes first because it moves the misbehaving officers to the front of guests,
    // where ShowBanquet reads them.
    const int misbehaved = HoldBanquet(ruler, guests.data(), kept);
    ShowBanquet(guests.data(), misbehaved);
    return 1;
}

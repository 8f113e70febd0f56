/*
 * Guides rulers toward the end conditions in play, along two separate paths. GiveEndConditionHint
 * speaks to a player only: in the first month one handler introduces a condition and ends the
 * call, while later the handlers give hints on progress and the rumours follow.
 * RunEndConditionAids starts after the first month and takes a list of rulers, players and
 * computer alike, who may find an item, learn a formation or exchange an item. Scenes are shown to
 * players only, but the gains apply to both. Hint flags on the ruler keep progress hints from
 * being repeated.
 */
#include "events/end_condition_hints.h"

#include <algorithm>
#include <iterator>

#include "baselib/random.h"
#include "data/city_table.h"
#include "data/end_condition_targets.h"
#include "data/entity_queries.h"
#include "data/formation_services.h"
#include "data/game_state.h"
#include "data/id_list_sort.h"
#include "data/item_table.h"
#include "data/officer_sorting.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "events/event_scenes.h"
#include "events/training_episodes.h"
#include "screens/battle_texts.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/rendered_format.h"
#include "ui/speech_window.h"

namespace {

constexpr int kFirstTownsperson = 403;
constexpr int kFinder = 406;
constexpr int kNoSound = 0xFFFF;
constexpr int kCentred = 0xFFFF;
constexpr uint32_t kServingNotRuler = 0x101F;
constexpr int kRumourHeard = 52017;

constexpr int kHintOneOfficer = 0x01, kHintOneCity = 0x02, kHintOneItem = 0x04, kHintSevenFormations = 0x08,
              kHintTwelveFormations = 0x10, kHintFameHalf = 0x20, kHintFameNear = 0x40;

bool FirstMonth() { return GetMonthCount() == 1; }

// Gives 0 when the service isn't installed or there is no officer, so callers can compare the
// count without further tests.
int KnownFormations(int officer) {
    const auto list = GetFormationServices().listKnown;
    return list != nullptr && !IsNoOfficer(officer) ? list(officer, nullptr) : 0;
}

const char* FullFormationName(int formation) {
    const auto name = GetBattleTexts().formationFullName;
    return name != nullptr ? name(formation) : "";
}

// Message n filled with the officers, rendered as a format and then filled
// with the texts.
template <typename... Texts>
const char* Formatted(int n, std::initializer_list<int> officers, const Texts&... texts) {
    // Static, so the pointer stays valid after the return, but the next call with the same types
    // of texts overwrites it. Show one message before formatting the next.
    static char text[MessageDefaultOutputSize];
    return FormatRenderedMessage(text, sizeof text, [&] { return EventMessage(n, officers); }, texts...);
}

// Draws one of the ids 403 to 406; the last of them is also kFinder.
int Townsperson() { return kFirstTownsperson + RandomBelow(4); }

// The ruler's officer, the speaker, the month's introduction or the later
// hint; 1 when the introduction was given.
using HintHandler = int (*)(int ruler, int lord, int speaker);

int OfficersHint(int r, int lord, int speaker) {
    if (!TestEndCondition(EndTargetOfficers)) return 0;
    if (FirstMonth()) {
        SpeakHint(r, lord, speaker, 52075, 0);
        return 1;
    }
    // Speaks only when exactly one target officer is still lacking, and once per ruler.
    if (GetTargetOfficerCount() != CountHeldTargetOfficers(r) + 1 || TestHintFlag(r, kHintOneOfficer)) return 0;
    uint32_t missing[kOfficerCount + 1];
    const int n = ListMissingTargetOfficers(r, missing);
    // Unlike the other handlers, this one doesn't fall back on the lord. Without a speaker the
    // flag stays unset, so the hint can still come in a later month.
    if (n == 0 || IsNoOfficer(speaker)) return 0;
    const int target = static_cast<int>(missing[RandomBelow(static_cast<uint32_t>(n))]);
    ShowOfficerRemark(speaker, EventMessage(52077, {speaker, lord, target}));
    SetHintFlag(r, kHintOneOfficer);
    return 0;
}

int CitiesHint(int r, int lord, int speaker) {
    if (!TestEndCondition(EndTargetCities)) return 0;
    if (FirstMonth()) {
        SpeakHint(r, lord, speaker, 52071, 0);
        return 1;
    }
    if (CountOwnedTargetCities(r) != 2 || TestHintFlag(r, kHintOneCity)) return 0;
    int city = 255;
    // With two of the three target cities owned, the first slot held by someone else is the one
    // still lacking.
    for (int i = 0; i < 3 && city == 255; ++i)
        if (GetCityRuler(GetTargetCity(r, i)) != r) city = GetTargetCity(r, i);
    if (city == 255) return 0;
    const bool adviser = !IsNoOfficer(speaker);
    const int who = adviser ? speaker : lord;
    ShowOfficerRemark(who, EventMessage(adviser ? 52073 : 52074, {who, adviser ? lord : 0xFFFF}, city));
    SetHintFlag(r, kHintOneCity);
    return 0;
}

int ItemsHint(int r, int lord, int speaker) {
    if (!TestEndCondition(EndTargetItems)) return 0;
    if (FirstMonth()) {
        SpeakHint(r, lord, speaker, 52067, 0);
        return 1;
    }
    // SpeakHint tests and sets the flag itself, so this may hold month after month and still be
    // said once.
    if (GetTargetItemCount() == CountHeldTargetItems(r) + 1) SpeakHint(r, lord, speaker, 52069, kHintOneItem);
    return 0;
}

int FormationsHint(int r, int lord, int speaker) {
    if (!TestEndCondition(EndFormations)) return 0;
    if (FirstMonth()) {
        SpeakHint(r, lord, speaker, 52055, 0);
        return 1;
    }
    const int known = KnownFormations(lord);
    // The counts have to match exactly; a lord who goes from 6 known formations to 8 between two
    // calls doesn't hear the first hint.
    if (known == 7) SpeakHint(r, lord, speaker, 52057, kHintSevenFormations);
    if (known == 12) SpeakHint(r, lord, speaker, 52059, kHintTwelveFormations);
    return 0;
}

int FameHint(int r, int lord, int speaker) {
    if (!TestEndCondition(EndFame)) return 0;
    if (FirstMonth()) {
        SpeakHint(r, lord, speaker, 52061, 0);
        return 1;
    }
    const int fame = GetOfficerFame(lord);
    // Fame can stay in a range for many months, and the flag limits each range to a single hint.
    if (fame >= 5000 && fame <= 5999) SpeakHint(r, lord, speaker, 52063, kHintFameHalf);
    if (fame >= 9000 && fame <= 9999) SpeakHint(r, lord, speaker, 52065, kHintFameNear);
    return 0;
}

constexpr HintHandler kHintHandlers[5] = {OfficersHint, CitiesHint, ItemsHint, FormationsHint, FameHint};

void OfficerRumours(int r, int lord) {
    if (!TestEndCondition(EndTargetOfficers)) return;
    uint32_t missing[kOfficerCount + 1];
    const int n = ListMissingTargetOfficers(r, missing);
    if (n == 0) return;
    // Both searches below walk the same shuffled order, so the officer they settle on varies
    // instead of following the target slots.
    ShuffleOfficers(missing, n);
    for (int i = 0; i < n; ++i) {
        const int o = static_cast<int>(missing[i]);
        if (GetOfficerStatus(o) != OfficerUndiscovered) continue;
        // A failed draw ends the function, the second search included; that one is reached only
        // after a rumour was told or when no missing officer is undiscovered.
        if (!MonthSeededChance(10, lord, o)) return;
        ShowEventNotice(FormatMessage(kRumourHeard));
        ShowOfficerRemark(Townsperson(), EventMessage(52018, {o, lord}, GetOfficerCity(o)));
        break;
    }
    for (int i = 0; i < n; ++i) {
        const int o = static_cast<int>(missing[i]);
        if (GetOfficerStatus(o) != OfficerGeneral || GetOfficerLoyalty(o) >= 90) continue;
        if (MonthSeededChance(7, lord, o)) {
            ShowEventNotice(FormatMessage(kRumourHeard));
            const int master = GetOfficerRuler(o);
            ShowOfficerRemark(Townsperson(),
                              EventMessage(52019, {o, IsNoRuler(master) ? 0xFFFF : GetRulerOfficer(master)}, GetOfficerCity(o)));
        }
        // Only the first general with loyalty below 90 gets a draw; whether it succeeds or fails,
        // the search stops here.
        break;
    }
}

void ItemRumours(int r, int lord) {
    if (!TestEndCondition(EndTargetItems) || !MonthSeededChance(10, lord, 0xFFFF)) return;
    uint32_t missing[kItemCount + 1];
    const int n = ListMissingTargetItems(r, missing);
    // Has to come before the pick below, which needs at least one entry to choose from.
    if (n == 0) return;
    const int item = static_cast<int>(missing[MonthSeededValue(n, lord, 0xFFFF)]);
    ShowEventNotice(FormatMessage(kRumourHeard));
    const int owner = GetItemOwner(item);
    const char* name = GetItemName(item);
    // An owned item is rumoured with its owner, an ownerless one with a message that names nobody.
    if (!IsNoOfficer(owner))
        ShowOfficerRemark(Townsperson(), Formatted(52020, {owner}, name));
    else
        ShowOfficerRemark(Townsperson(), Formatted(52021, {}, name));
}

void FindTargetItem(int r, int lord) {
    if (!TestEndCondition(EndTargetItems) || GetTargetItemCount() < 5) return;
    // The chance grows with the ruler's fame: fame 1000 gives 1000 / 200 + 1 = 6.
    if (!MonthSeededChance(GetRulerFame(r) / 200 + 1, lord, lord)) return;
    uint32_t missing[kItemCount + 1];
    const int n = ListMissingTargetItems(r, missing);
    // With a single target item lacking nothing is found, so luck alone never completes the set.
    if (n < 2) return;
    ShuffleIdList(missing, n, 100);
    int item = 255;
    for (int i = 0; i < n && item == 255; ++i) {
        const int candidate = static_cast<int>(missing[i]);
        // Missing items also include those held by officers of other rulers; only one without an
        // owner can be found.
        if (ItemExists(candidate) && IsNoOfficer(GetItemOwner(candidate))) item = candidate;
    }
    if (item == 255) return;
    if (IsPlayerRuler(r)) {
        const char* name = GetItemName(item);
        ShowMessage(Formatted(52028, {lord}, name), kNoSound, kCentred);
        ShowOfficerRemark(kFinder, Formatted(52029, {lord}, name));
        ShowOfficerRemark(kFinder, EventMessage(52030, {lord}));
        ShowEventNotice(Formatted(52031, {}, name));
    }
    // Outside the test for a player, so a computer ruler gets the item too, without the scene.
    GiveItem(item, lord);
}

void TeachFormation(int r, int lord) {
    if (!TestEndCondition(EndFormations)) return;
    const int adviser = GetRulerAdviser(r);
    if (IsNoOfficer(adviser)) return;
    const int known = KnownFormations(lord);
    // Lessons end once the lord knows 11 formations, and lord and adviser must be in the same
    // city.
    if (known >= 11 || GetOfficerCity(adviser) != GetOfficerCity(lord)) return;
    if (!MonthSeededChance(FormationLessonChance(lord, adviser), lord, adviser)) return;
    const int formation = PickTaughtFormation(lord, adviser, 0);
    if (formation == 255) return;
    if (IsPlayerRuler(r)) {
        const char* name = FullFormationName(formation);
        ShowOfficerRemark(adviser, EventMessage(52032, {adviser, lord}));
        ShowOfficerRemark(lord, Formatted(52033, {lord, adviser}, name));
        ShowOfficerRemark(adviser, Formatted(52034, {adviser, lord}, name));
        ShowOfficerRemark(lord, EventMessage(52035, {lord, adviser}));
        ShowEventNotice(Formatted(52036, {}, name));
    }
    LearnOfficerFormation(lord, formation);
}

void OfferExchange(int r, int lord) {
    if (!TestEndCondition(EndTargetItems) || !MonthSeededChance(4, lord, 0xFFFF)) return;
    uint32_t held[kItemCount + 1];
    int n = 0;
    // Only the lord's own items that aren't targets can be asked for, so an exchange never takes
    // away a target item; items held by the ruler's other officers aren't considered.
    for (int item = 0; item < kItemCount; ++item)
        if (ItemExists(item) && GetItemOwner(item) == lord && !TestTargetItem(r, item)) held[n++] = static_cast<uint32_t>(item);
    if (n == 0) return;
    const int offered = PickUnownedItem();
    if (offered == 255) return;
    const int asked = static_cast<int>(held[MonthSeededValue(n, lord, 0xFFFF)]);
    if (IsPlayerRuler(r)) {
        const char* askedName = GetItemName(asked);
        const char* offeredName = GetItemName(offered);
        ShowMessage(Formatted(52028, {lord}, askedName), kNoSound, kCentred);
        ShowOfficerRemark(kFinder, Formatted(52022, {lord}, askedName));
        ShowOfficerRemark(kFinder, Formatted(52023, {lord}, offeredName));
        // Anything but the answer 1 declines, and both items stay where they are.
        if (AskYesNo(Formatted(52024, {}, askedName, offeredName)) != 1) {
            ShowOfficerRemark(kFinder, EventMessage(52027, {lord}));
            return;
        }
        ShowOfficerRemark(kFinder, EventMessage(52025, {lord}));
        ShowEventNotice(Formatted(52026, {}, askedName, offeredName));
    } else if (!TestTargetItem(r, offered)) {
        return;
    }
    TakeItemAway(lord, asked);
    GiveItem(offered, lord);
}

}  // namespace

// Intelligence 90, distance 25 and 3 known formations give 6 + 5 - 3 = 8. Each formation already
// known lowers the chance by one, a distance above 65 adds nothing, and the result never falls
// below 0.
int FormationLessonChance(int lord, int adviser) {
    const int known = KnownFormations(lord);
    const int affinity = std::max(0, 75 - CompatibilityDistance(lord, adviser)) / 10;
    return std::max(0, GetOfficerIntelligence(adviser) / 15 + affinity - known);
}

// Falls back from the effective adviser to the most intelligent of the listed officers, the
// earlier one on a tie. Gives 0xFFFF when there is nobody, which SpeakHint takes as a sign to let
// the lord speak.
int GetHintSpeaker(int ruler) {
    const int adviser = GetEffectiveAdviser(ruler);
    if (!IsNoOfficer(adviser)) return adviser;
    uint32_t officers[kOfficerCount + 2];
    const int n = ListRulerOfficers(kServingNotRuler, ruler, officers);
    int best = 0xFFFF;
    for (int i = 0; i < n; ++i) {
        const int o = static_cast<int>(officers[i]);
        if (best == 0xFFFF || GetOfficerIntelligence(o) > GetOfficerIntelligence(best)) best = o;
    }
    return best;
}

// Messages come in pairs: the given number is the speaker's wording and the next one the lord's
// own, so 52063 goes with 52064. Flag 0 means that nothing is tested or recorded, as for the
// introductions.
void SpeakHint(int ruler, int lord, int speaker, int message, int flag) {
    if (flag != 0 && TestHintFlag(ruler, flag)) return;
    const bool adviser = !IsNoOfficer(speaker);
    const int who = adviser ? speaker : lord;
    ShowOfficerRemark(who, EventMessage(adviser ? message : message + 1, {who, adviser ? lord : 0xFFFF}));
    if (flag != 0) SetHintFlag(ruler, flag);
}

// The list needs room for one entry more than the targets, because 0xFFFF closes it; the count
// returned leaves that out. Slots without an officer are skipped.
int ListMissingTargetOfficers(int ruler, uint32_t* list) {
    int n = 0;
    for (int slot = 0; slot < GetTargetOfficerCount(); ++slot) {
        const int o = GetTargetOfficer(ruler, slot);
        if (!IsNoOfficer(o) && GetOfficerRuler(o) != ruler) list[n++] = static_cast<uint32_t>(o);
    }
    list[n] = 0xFFFF;
    return n;
}

int ListMissingTargetItems(int ruler, uint32_t* list) {
    int n = 0;
    for (int item = 0; item < kItemCount; ++item) {
        if (!ItemExists(item) || !TestTargetItem(ruler, item)) continue;
        const int owner = GetItemOwner(item);
        // An item with any officer of the ruler counts as held, not just one with the lord. The
        // test for no owner comes first, so that no ruler is looked up for a missing officer.
        if (IsNoOfficer(owner) || GetOfficerRuler(owner) != ruler) list[n++] = static_cast<uint32_t>(item);
    }
    list[n] = 255;
    return n;
}

void GiveEndConditionHint(int ruler) {
    if (IsNoRuler(ruler) || CountEndConditions() == 0 || !IsPlayerRuler(ruler)) return;
    const int lord = GetRulerOfficer(ruler);
    const int speaker = GetHintSpeaker(ruler);
    // The random start decides which condition is introduced when several are in play: start 3
    // tries the handlers 3, 4, 0, 1, 2. In later months none of them returns 1, so all five run.
    const int start = RandomBelow(5);
    for (int i = 0; i < 5; ++i)
        if (kHintHandlers[(start + i) % 5](ruler, lord, speaker) == 1) return;
    OfficerRumours(ruler, lord);
    ItemRumours(ruler, lord);
}

void RunEndConditionAids(const uint32_t* rulers) {
    if (FirstMonth() || CountEndConditions() == 0) return;
    // The list ends at 255 or after 21 entries, whichever comes first.
    for (int i = 0; i < 21 && rulers[i] != 255; ++i) {
        const int r = static_cast<int>(rulers[i]);
        if (IsNoRuler(r) || IsRulerGone(r)) continue;
        const int lord = GetRulerOfficer(r);
        FindTargetItem(r, lord);
        TeachFormation(r, lord);
        OfferExchange(r, lord);
    }
}

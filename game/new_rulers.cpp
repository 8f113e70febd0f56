/*
 * Lets the player found rulers led by registered officers and later turns them into realms. During
 * the selection MakeNewRuler claims a slot and a leader, and ToggleRulerChoice counts the ruler
 * and fills its row in NewRulerMembers, or undoes both. PlaceNewRulers runs after the set-up and
 * reads those rows to hand out cities, posts and starting values. Officer status is the shared
 * mark: ListNewRulerCandidates leaves out rulers and generals, so OfficerGeneral reserves an
 * officer and OfficerDead frees him again.
 */
#include "game/new_rulers.h"

#include <algorithm>
#include <array>

#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/custom_files.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_sorting.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "game/new_game.h"
#include "screens/officer_table.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"

namespace {

constexpr int kLastRegisteredOfficer = kFirstCustomOfficer + kCustomOfficerCount - 1;
constexpr int kTooManyNewRulers = 13128;
constexpr int kNoCandidate = 13129;
constexpr int kMembersQuestion = 13130;
constexpr int kMinimumAge = 15;
constexpr uint32_t kOfficerColumns = 960;
constexpr uint32_t kMemberPickFlags = 0x42;
constexpr int kRulerPosts = 0x3B;

RulerSelectionView View;

// Through the world's message hook, as the rules on the tables tell the
// player.
void Tell(int message) { WorldShowMessage(WorldMessageText(message), 0xFFFF, 0xFFFF); }

void RedrawRuler(int ruler) {
    if (View.redrawRuler != nullptr) View.redrawRuler(ruler);
}
void RedrawCity(int city) {
    if (View.redrawCity != nullptr) View.redrawCity(city);
}
void PauseNameBoxes(bool paused) {
    if (View.pauseNameBoxes != nullptr) View.pauseNameBoxes(paused);
}

// The list must end with kNoOfficer, as no length is passed.
void SetListStatus(const uint32_t* list, int status) {
    for (int i = 0; list[i] != kNoOfficer; ++i) SetOfficerStatus(static_cast<int>(list[i]), status);
}

uint16_t* MemberSlot(int slot) { return slot >= 0 && slot < kNewRulerSlots ? NewRulerMembers[slot] : nullptr; }

}  // namespace

void SetRulerSelectionView(const RulerSelectionView& view) { View = view; }

bool IsNewRulerOfficer(int officer) {
    return !IsNoOfficer(officer) && officer >= kFirstCustomOfficer && officer <= kOfficerCount;
}

// Slots follow directly on GetRulerCount: with 5 rulers, 6, 7 and 8 give 0, 1 and 2, and 5 or 9
// gives -1. A change in that count would shift every ruler to another member row.
int NewRulerSlotOf(int ruler) {
    const int slot = ruler - GetRulerCount() - 1;
    return slot >= 0 && slot < kNewRulerSlots ? slot : -1;
}

// The caller's array needs room for kCustomOfficerCount entries and the end mark. The end mark is
// written even when nobody qualifies.
int ListNewRulerCandidates(uint32_t* list) {
    int count = 0;
    for (int officer = kFirstCustomOfficer; officer <= kLastRegisteredOfficer; ++officer) {
        const int status = GetOfficerStatus(officer);
        if (GetOfficerBaseCharm(officer) == 0 || status == OfficerRuler || status == OfficerGeneral) continue;
        if (GetOfficerAge(officer) < kMinimumAge) continue;
        list[count++] = static_cast<uint32_t>(officer);
    }
    list[count] = kNoOfficer;
    return count;
}

// Sets up the ruler and its leader only; NewRulerCount and player control change in
// ToggleRulerChoice.
int MakeNewRuler() {
    if (NewRulerCount >= kNewRulerSlots) {
        Tell(kTooManyNewRulers);
        return 255;
    }
    // The scenario's rulers fill the slots 1..n: a new ruler takes the first
    // free one, which must be one of the three after them.
    int ruler = 1;
    while (ruler <= kRulerCount && !IsRulerGone(ruler)) ++ruler;
    if (ruler > kRulerCount || NewRulerSlotOf(ruler) < 0) {
        Tell(kTooManyNewRulers);
        return 255;
    }
    std::array<uint32_t, kCustomOfficerCount + 1> candidates{};
    if (ListNewRulerCandidates(candidates.data()) == 0) {
        Tell(kNoCandidate);
        return 255;
    }
    // All candidates are generals just while the picker is open. They must be set back afterwards,
    // or the next candidate list would leave them out.
    SetListStatus(candidates.data(), OfficerGeneral);
    const int officer = ChooseOfficer(candidates.data(), kOfficerColumns, 0, nullptr);
    SetListStatus(candidates.data(), OfficerDead);
    if (IsNoOfficer(officer)) return 255;
    SetPledgedCity(ruler, 255);
    SetRulerOfficer(ruler, officer);
    SetOfficerStatus(officer, OfficerRuler);
    return ruler;
}

// Expects an empty row, as the reset and the undoing in ToggleRulerChoice leave it; a refusal or
// an empty pick does not touch the row.
void ChooseNewRulerMembers(int ruler) {
    uint16_t* slot = MemberSlot(NewRulerSlotOf(ruler));
    if (slot == nullptr) return;
    std::array<uint32_t, kCustomOfficerCount + 1> candidates{};
    if (ListNewRulerCandidates(candidates.data()) == 0) return;
    if (AskYesNo(FormatMessage(kMembersQuestion)) != 0) {
        // The picker gets a copy, because the full candidate list is needed afterwards to set
        // every status back.
        std::array<uint32_t, kCustomOfficerCount + 1> picked = candidates;
        SetListStatus(candidates.data(), OfficerGeneral);
        const int marked = PickOfficersUnsorted(picked.data(), kNewRulerMemberSlots, kOfficerColumns,
                                                kMemberPickFlags, nullptr);
        SetListStatus(candidates.data(), OfficerDead);
        if (marked != 0xFFFF && marked >= 1) {
            // Writes the whole row: with 3 marked, places 0 to 2 get officers and 3 to 8 become
            // empty.
            for (int k = 0; k < kNewRulerMemberSlots; ++k) {
                const uint32_t officer = k < marked ? picked[static_cast<size_t>(k)] : kNoOfficer;
                slot[k] = static_cast<uint16_t>(officer == kNoOfficer ? kNoOfficer : officer);
            }
        }
    }
    // The status reset above also hit the officers just picked, so they are reserved again here;
    // otherwise another new ruler could take them.
    for (int k = 0; k < kNewRulerMemberSlots; ++k) {
        if (slot[k] != kNoOfficer) SetOfficerStatus(slot[k], OfficerGeneral);
    }
}

// Player control decides the direction: without it the ruler is taken, with it given back. Both
// counts must move together with it, since MakeNewRuler and the limit here rely on them.
void ToggleRulerChoice(int ruler) {
    const int officer = GetRulerOfficer(ruler);
    if (!TestPlayerControl(ruler)) {
        // At the limit nothing changes, so there is nothing to redraw.
        if (ChosenRulerCount >= kMaxChosenRulers) return;
        if (IsNewRulerOfficer(officer)) {
            ++NewRulerCount;
            PauseNameBoxes(true);
            ChooseNewRulerMembers(ruler);
            PauseNameBoxes(false);
        }
        SetPlayerControl(ruler);
        ++ChosenRulerCount;
    } else {
        if (IsNewRulerOfficer(officer)) {
            // Read before the officer's city is set to 255, as the city must still be vacated and
            // redrawn.
            const int city = GetOfficerCity(officer);
            SetOfficerStatus(officer, OfficerDead);
            if (city >= 1 && city <= kCityCount) ChangeCityRuler(city, 255);
            SetRulerOfficer(ruler, kNoOfficer);
            SetOfficerCity(officer, 255);
            RedrawCity(city);
            --NewRulerCount;
            if (uint16_t* slot = MemberSlot(NewRulerSlotOf(ruler)); slot != nullptr) {
                for (int k = 0; k < kNewRulerMemberSlots; ++k) {
                    // Frees the members for other new rulers; emptying the row keeps
                    // PlaceNewRulerMembers from placing them later.
                    if (slot[k] != kNoOfficer) SetOfficerStatus(slot[k], OfficerDead);
                    slot[k] = kNoOfficer;
                }
            }
        }
        ClearPlayerControl(ruler);
        --ChosenRulerCount;
    }
    RedrawRuler(ruler);
}

void PlaceNewRulers() {
    const int rulers = GetRulerCount();
    // An easier level gives more: k is 2, 1 and 0 on levels 0, 1 and 2.
    const int k = std::max(0, 2 - GetDifficulty());
    for (int i = 1; i <= kNewRulerSlots; ++i) {
        const int ruler = rulers + i;
        if (ruler > kRulerCount) break;
        const int officer = GetRulerOfficer(ruler);
        if (IsNoOfficer(officer)) continue;
        const int seat = GetRulerSeat(ruler);
        InstallRuler(ruler, officer);
        NewRulerMemberValues(officer, ruler, false);
        SetOfficerRuler(officer, ruler);
        AssignOfficerPosts(officer, kRulerPosts);
        // A ruler without a seat keeps his own values and posts, but gets no city and his members
        // are not placed.
        if (seat == kNoCity) continue;
        ChangeCityRuler(seat, ruler);
        AddCityOfficer(seat, officer);
        if (GetWorldHooks().updateCityFlag != nullptr) GetWorldHooks().updateCityFlag(seat);
        PlaceNewRulerMembers(seat, ruler, i);
        // Level 0 gives a loyalty of 74 to 83, level 2 one of 60 to 69.
        SetCityLoyalty(seat, RandomBelow(10) + 7 * k + 60);
    }
}

// The leader is looked up through the ruler, so SetRulerOfficer or InstallRuler must have run
// first. The realm's fame, gold and food are set only when member is false.
void NewRulerMemberValues(int officer, int ruler, bool member) {
    const int leader = GetRulerOfficer(ruler);
    // With ambition 5 a ruler starts with 11000 soldiers, a member with 3000.
    SetOfficerSoldiers(officer, 200 * GetOfficerAmbition(officer) + (member ? 2000 : 10000));
    // War 80 and intelligence 70 give 150 / 10 + 40 = 55. With bravery 6 the morale is then 12 +
    // 110 / 3 = 48, in whole numbers.
    const int training = (GetOfficerWar(officer) + GetOfficerIntelligence(officer)) / 10 + 40;
    SetOfficerTraining(officer, training);
    SetOfficerMorale(officer, 2 * GetOfficerBravery(officer) + 2 * training / 3);
    // On the lowest level a member far from his leader is moved to at most 9 steps past him on a
    // circle of 0 to 150: leader 148 and a draw of 5 give 153 % 151 = 2.
    if (GetDifficulty() == 0 && officer != leader && CompatibilityDistance(officer, leader) > 10)
        SetOfficerCompatibility(officer, (GetOfficerCompatibility(leader) + RandomBelow(10)) % 151);
    SetOfficerBoundRuler(officer, 255);
    SetOfficerShunnedRuler(officer, 255);
    SetOfficerVigour(officer, 100);
    SetOfficerUnit(officer, 255);
    SetOfficerFormation(officer, 255);
    SetOfficerFirstItem(officer, 255);
    if (!member) {
        const int k = std::max(0, 2 - GetDifficulty());
        SetRulerFamePoints(ruler, 100 * k + 300 + RandomBelow(101));
        // Tens of the ability are cut off before they are added: intelligence 87 and calm 5 give
        // 200 * (8 + 5) + 3000 = 5600 gold.
        SetRulerGold(ruler, 200 * (GetOfficerIntelligence(officer) / 10 + GetOfficerCalm(officer)) + 3000);
        SetRulerFood(ruler, 500 * (GetOfficerWar(officer) / 10 + GetOfficerBravery(officer)) + 10000);
    }
    // Must follow the change of compatibility above, since it uses the distance as it now stands;
    // a distance of 30 gives 90.
    SetOfficerLoyalty(officer, 100 - CompatibilityDistance(officer, leader) / 3);
}

// slotNumber counts from 1 and the member rows from 0, hence the subtraction.
void PlaceNewRulerMembers(int seat, int ruler, int slotNumber) {
    const int adviser = ChooseNewRulerAdviser(slotNumber - 1);
    uint16_t* slot = MemberSlot(slotNumber - 1);
    if (slot == nullptr) return;
    for (int k = 0; k < kNewRulerMemberSlots; ++k) {
        const int officer = slot[k];
        if (IsNoOfficer(officer)) continue;
        SetOfficerStatus(officer, IsStrategistMaterial(officer) ? OfficerStrategist : OfficerGeneral);
        SetOfficerCity(officer, seat);
        SetOfficerRuler(officer, ruler);
        SetOfficerBoundRuler(officer, ruler);
        AddCityOfficer(seat, officer);
        NewRulerMemberValues(officer, ruler, true);
    }
    // Set only after the members have been given their city and ruler. The adviser is picked by
    // intelligence alone, so his status may be general.
    if (!IsNoOfficer(adviser)) SetRulerAdviser(ruler, adviser);
}

int ChooseNewRulerAdviser(int slotIndex) {
    const uint16_t* slot = MemberSlot(slotIndex);
    if (slot == nullptr) return kNoOfficer;
    // Gathers the filled places without gaps, as the sort stops at the first kNoOfficer; one extra
    // place holds that mark for a full row.
    std::array<uint32_t, kNewRulerMemberSlots + 1> members{};
    int count = 0;
    for (int k = 0; k < kNewRulerMemberSlots; ++k) {
        if (slot[k] != kNoOfficer) members[static_cast<size_t>(count++)] = slot[k];
    }
    members[static_cast<size_t>(count)] = kNoOfficer;
    if (count == 0) return kNoOfficer;
    SortOfficersByAttributeDefault(members.data(), AttrIntelligence, nullptr);
    return static_cast<int>(members[0]);
}

/*
 * Picks and keeps the targets of each ruler and counts how many of them he has. A choice lists the
 * candidates, shuffles them, sorts them by a small key and stores entries from the front, so the
 * key decides the groups and the shuffle the order inside a group. The city and item keys read the
 * ruler from SortRuler, which must be set before the sort and goes back to 255 after it. Targets
 * lie in RulerTargetTable, one record per ruler, and the counting functions compare them with the
 * present owners.
 */
#include "data/end_condition_targets.h"

#include <algorithm>

#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/id_list_sort.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_sorting.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"

namespace {

// Twenty targets at most, and one slot for the 0xFFFF that ends them.
constexpr int kOfficerSlots = 21;
// Three cities and the 255 that ends them.
constexpr int kCitySlots = 4;
constexpr int kTargetCities = 3;
constexpr int kItemBits = 100;
constexpr int kItemShuffles = 100;
constexpr int kPoolRoom = kOfficerCount + 1;
constexpr int kFormationCount = 13;
constexpr int kEnoughFame = 10000;

RulerTargetRec& Targets(int ruler) {
    // Ruler 1 maps to index 0; 0 and 255 fall on the last index, so the result stays within
    // 0..kRulerCount - 1 for every input.
    const int index = ruler >= 1 && ruler <= kRulerCount ? ruler - 1 : kRulerCount - 1;
    return RulerTargetTable[index];
}

// Clamped to 0..20, so that the end mark written after the last target still has a slot.
int OfficerTargetCount() { return std::clamp(GetTargetOfficerCount(), 0, kOfficerSlots - 1); }

// The pool key of an officer for the ruler being sorted for.
uint32_t PoolKey(int officer, int ruler, bool byDuty) {
    // Higher keys come first, so the ruler's own serving officers, at 0, go to the back. Without
    // byDuty an undiscovered officer gets 1 and the remaining ones 2.
    if (GetOfficerRuler(officer) == ruler && GetOfficerStatus(officer) <= OfficerGeneral) return 0;
    if (byDuty) return static_cast<uint32_t>(GetOfficerDuty(officer));
    return GetOfficerStatus(officer) == OfficerUndiscovered ? 1 : 2;
}

// The key functions receive only an id, so the ruler they judge for reaches them through this
// variable.
int SortRuler = 255;
// Cities that are neither the ruler's own nor next to him get 1 and come first.
uint32_t TargetCityKey(int city) {
    if (IsCityNextToRuler(SortRuler, city)) return 0;
    return GetCityRuler(city) != SortRuler ? 1 : 0;
}

// Unowned items (2) come before owned ones (1). Seals go last, and above difficulty 0 so do items
// held by the ruler's own officers; at difficulty 0 those count like any other owned item.
uint32_t TargetItemKey(int item) {
    if (IsSealItem(item)) return 0;
    const int owner = GetItemOwner(item);
    if (owner == 0xFFFF) return 2;
    if (GetDifficulty() > 0 && GetOfficerRuler(owner) == SortRuler) return 0;
    return 1;
}

void ShuffleAndSortCities(uint32_t* list, int count) {
    // The shuffle must come first: the sort leaves equal keys in their shuffled order, while a
    // shuffle afterwards would undo the grouping.
    ShuffleCities(list, count);
    SortIdListByScore(list, 255, TargetCityKey, 0, nullptr);
}

// Some city of the ruler lies at least steps away from city (no route at
// all counts as far).
bool HasCityFarFrom(int ruler, int city, int steps) {
    // The step count ends the walk even if the ruler's city chain loops.
    int walked = 0;
    for (int own = GetRulerFirstCity(ruler); own != 255 && walked < kCityCount; own = GetNextCity(own), ++walked) {
        if (GetCityDistance(own, city, AnyRoute) >= steps) return true;
    }
    return false;
}

void ChooseTargetOfficers() {
    const int n = OfficerTargetCount();
    uint32_t pool[kPoolRoom];
    const int count = ListCandidateOfficers(pool);
    // With fewer candidates than targets nothing is written, and every ruler keeps the slots he
    // had.
    if (count == 0 || count < n) return;
    uint32_t rulers[kRulerCount + 1];
    ListRulers(0, rulers);
    for (const uint32_t* r = rulers; *r != 255; ++r) {
        const int ruler = static_cast<int>(*r);
        // Each ruler draws from the whole pool again, so one officer can be a target of several
        // rulers.
        ShuffleOfficers(pool, count);
        SortTargetOfficerPool(pool, ruler);
        int slot = 0;
        for (int i = 0; i < count && slot < n; ++i) {
            const int officer = static_cast<int>(pool[i]);
            if (IsOfficerRuler(officer)) continue;
            SetTargetOfficer(ruler, slot++, officer);
        }
        SetTargetOfficer(ruler, slot, 0xFFFF);
    }
}

void ChooseTargetCities(int ruler) {
    uint32_t list[kCityCount + 1];
    // Bit 0x20 lifts the ownership test, so all cities are candidates, the ruler's own included.
    const int count = ListCitiesForRuler(0x20, ruler, list);
    if (count == 0) return;
    SortRuler = ruler;
    ShuffleAndSortCities(list, count);
    const int steps = GetDifficulty() + 3;
    int taken = 0;
    for (int i = 0; i < count && taken < kTargetCities; ++i) {
        const int city = static_cast<int>(list[i]);
        if (HasCityFarFrom(ruler, city, steps)) SetTargetCity(ruler, taken++, city);
    }
    // At difficulty 2 a target needs an own city at least 5 steps away. If only two cities pass,
    // both are overwritten: the list is shuffled and sorted anew and its first three are taken
    // without the distance test.
    if (taken < kTargetCities) {
        ShuffleAndSortCities(list, count);
        for (taken = 0; taken < std::min(count, kTargetCities); ++taken)
            SetTargetCity(ruler, taken, static_cast<int>(list[taken]));
    }
    // After three cities this lands in index 3, the fourth slot.
    SetTargetCity(ruler, taken, 255);
    SortRuler = 255;
}

void ChooseTargetItems(int ruler) {
    uint32_t list[kItemCount + 1];
    int count = 0;
    for (int item = 0; item < std::min(kItemCount, kItemBits); ++item) {
        if (ItemExists(item)) list[count++] = static_cast<uint32_t>(item);
    }
    list[count] = 255;
    ShuffleItemList(list, count);
    SortRuler = ruler;
    SortItemsByScore(list, TargetItemKey);
    SortRuler = 255;
    const int m = std::min(GetTargetItemCount(), count);
    // Bits are only added, never cleared, so choosing again without ResetRulerTargets in between
    // keeps the earlier items as well.
    for (int i = 0; i < m; ++i) SetTargetItem(ruler, static_cast<int>(list[i]));
}

bool AnyLivingRuler() {
    for (int r = 1; r <= kRulerCount; ++r) {
        if (!IsRulerGone(r)) return true;
    }
    return false;
}

}  // namespace

void SetTargetOfficer(int ruler, int slot, int officer) {
    if (slot < 0 || slot >= kOfficerSlots) return;
    if (officer == 0xFFFF || IsNoOfficer(officer)) {
        Targets(ruler).officers[slot] = 0xFFFF;
        return;
    }
    // The slot holds the person number, not the officer number; GetTargetOfficer turns it back by
    // a search, so the two must stay a pair.
    Targets(ruler).officers[slot] = static_cast<uint16_t>(GetOfficerPerson(officer));
    SetOfficerShunnedRuler(officer, 255);
}

int GetTargetOfficer(int ruler, int slot) {
    if (slot < 0 || slot >= kOfficerSlots) return 0xFFFF;
    const int person = Targets(ruler).officers[slot];
    return person == 0xFFFF ? 0xFFFF : FindOfficerByPerson(person);
}

void SetTargetCity(int ruler, int index, int city) {
    if (index >= 0 && index < kCitySlots) Targets(ruler).cities[index] = static_cast<uint8_t>(city);
}

int GetTargetCity(int ruler, int index) {
    return index >= 0 && index < kCitySlots ? Targets(ruler).cities[index] : 255;
}

void SetTargetItem(int ruler, int item) {
    // Sixteen items share a word: item 37 is bit 5 of word 2.
    if (item >= 0 && item < kItemBits) Targets(ruler).items[item / 16] |= static_cast<uint16_t>(1u << (item % 16));
}

bool TestTargetItem(int ruler, int item) {
    return item >= 0 && item < kItemBits && (Targets(ruler).items[item / 16] & (1u << (item % 16))) != 0;
}

void ClearTargetItem(int ruler, int item) {
    if (item >= 0 && item < kItemBits) Targets(ruler).items[item / 16] &= static_cast<uint16_t>(~(1u << (item % 16)));
}

void SetHintFlag(int ruler, int mask) { Targets(ruler).hintFlags |= static_cast<uint16_t>(mask); }
// True as soon as one bit of the mask is set; it does not ask for all of them.
bool TestHintFlag(int ruler, int mask) { return (Targets(ruler).hintFlags & mask) != 0; }
void ClearHintFlag(int ruler, int mask) { Targets(ruler).hintFlags &= static_cast<uint16_t>(~mask); }

void ResetRulerTargets(int ruler) { Targets(ruler) = EmptyRulerTargets(); }

void ResetAllRulerTargets() {
    for (int r = 1; r <= kRulerCount; ++r) ResetRulerTargets(r);
}

int ListCandidateOfficers(uint32_t* list) { return ListOfficers(kCandidateOfficerFilter, list); }

void SortTargetOfficerPool(uint32_t* list, int ruler) {
    // Only a player's ruler above difficulty 0 gets the order by duty, highest first. Ties stay as
    // the caller left them, so he must shuffle beforehand.
    const bool byDuty = GetDifficulty() > 0 && IsPlayerRuler(ruler);
    const int count = CountIdList(list, 0xFFFF, kOfficerCount);
    uint32_t keys[kPoolRoom];
    for (int i = 0; i < count; ++i) keys[i] = PoolKey(static_cast<int>(list[i]), ruler, byDuty);
    SortIdListByKeys(list, count, keys, 0, nullptr);
}

void ChooseAllRulerTargets() {
    if (!AnyLivingRuler()) return;
    if (TestEndCondition(EndTargetOfficers)) ChooseTargetOfficers();
    uint32_t rulers[kRulerCount + 1];
    // Mask 0 lists the rulers still in the game, so the others receive no targets.
    ListRulers(0, rulers);
    if (TestEndCondition(EndTargetCities)) {
        for (const uint32_t* r = rulers; *r != 255; ++r) ChooseTargetCities(static_cast<int>(*r));
    }
    if (TestEndCondition(EndTargetItems)) {
        for (const uint32_t* r = rulers; *r != 255; ++r) ChooseTargetItems(static_cast<int>(*r));
    }
}

void ChooseRulerTargets(int ruler) {
    if (TestEndCondition(EndTargetOfficers)) {
        const int n = OfficerTargetCount();
        uint32_t pool[kPoolRoom];
        const int count = ListCandidateOfficers(pool);
        // The same rule as for all rulers at once: a pool that is too small leaves the old slots
        // alone. Otherwise only this ruler's slots are rewritten.
        if (count > 0 && count >= n) {
            ShuffleOfficers(pool, count);
            SortTargetOfficerPool(pool, ruler);
            int slot = 0;
            for (int i = 0; i < count && slot < n; ++i) SetTargetOfficer(ruler, slot++, static_cast<int>(pool[i]));
            SetTargetOfficer(ruler, slot, 0xFFFF);
        }
    }
    if (TestEndCondition(EndTargetCities)) ChooseTargetCities(ruler);
    if (TestEndCondition(EndTargetItems)) ChooseTargetItems(ruler);
}

void SortItemsByScore(uint32_t* list, uint32_t (*key)(int item)) {
    const int count = CountIdList(list, 255, kItemCount);
    uint32_t keys[kItemCount + 1];
    // Every key is computed once before the sort starts, so SortRuler has to be set when this
    // function is called.
    for (int i = 0; i < count; ++i) keys[i] = key(static_cast<int>(list[i]));
    SortIdListByKeys(list, count, keys, 0, nullptr);
}

void ShuffleItemList(uint32_t* list, int count) {
    if (count > 1) ShuffleIdList(list, count, kItemShuffles);
}

bool IsTargetOfficerOf(int ruler, int officer) {
    // 0xFFFF is refused first because an empty slot also reads as 0xFFFF and would match it.
    if (!TestEndCondition(EndTargetOfficers) || officer == 0xFFFF) return false;
    const int n = OfficerTargetCount();
    for (int slot = 0; slot < n; ++slot) {
        if (GetTargetOfficer(ruler, slot) == officer) return true;
    }
    return false;
}

bool IsTargetCity(int ruler, int city) {
    // 255 is refused for the same reason: it is the end mark in the city slots.
    if (!TestEndCondition(EndTargetCities) || city == 255) return false;
    for (int i = 0; i < kTargetCities; ++i) {
        if (GetTargetCity(ruler, i) == city) return true;
    }
    return false;
}

bool IsTargetItemOf(int ruler, int item) {
    return TestEndCondition(EndTargetItems) && item >= 0 && item < kItemCount && ItemExists(item) &&
           TestTargetItem(ruler, item);
}

int CountHeldTargetOfficers(int ruler) {
    const int n = OfficerTargetCount();
    int held = 0;
    for (int slot = 0; slot < n; ++slot) {
        const int officer = GetTargetOfficer(ruler, slot);
        if (officer != 0xFFFF && GetOfficerRuler(officer) == ruler) ++held;
    }
    return held;
}

int CountOwnedTargetCities(int ruler) {
    int owned = 0;
    for (int i = 0; i < kTargetCities; ++i) {
        const int city = GetTargetCity(ruler, i);
        // The range test drops end marks before the owner is looked up.
        if (city >= 1 && city <= kCityCount && GetCityRuler(city) == ruler) ++owned;
    }
    return owned;
}

int CountHeldTargetItems(int ruler) {
    int held = 0;
    for (int item = 0; item < std::min(kItemCount, kItemBits); ++item) {
        if (!TestTargetItem(ruler, item) || !ItemExists(item)) continue;
        const int owner = GetItemOwner(item);
        // An item counts when its holder serves this ruler, not only when the ruler officer holds
        // it himself.
        if (owner != 0xFFFF && GetOfficerRuler(owner) == ruler) ++held;
    }
    return held;
}

bool HasTargetOfficers(int ruler) {
    const int n = OfficerTargetCount();
    // A target count of 0 is met at once.
    return CountHeldTargetOfficers(ruler) >= n;
}

bool HasTargetCities(int ruler) {
    int stored = 0;
    while (stored < kTargetCities && GetTargetCity(ruler, stored) >= 1 && GetTargetCity(ruler, stored) <= kCityCount)
        ++stored;
    // Three valid cities must be stored, so a ruler who was never given his targets cannot pass.
    return stored == kTargetCities && CountOwnedTargetCities(ruler) == kTargetCities;
}

bool HasTargetItems(int ruler) {
    const int m = GetTargetItemCount();
    return CountHeldTargetItems(ruler) >= m;
}

bool KnowsEnoughFormations(int ruler) {
    const int officer = GetRulerOfficer(ruler);
    if (officer == 0xFFFF) return false;
    int known = 1;  // the plain formation 0 is always known
    for (int f = 1; f < kFormationCount; ++f) known += (GetOfficerFormations(officer) >> f) & 1;
    // All 13 must be known: with one of the bits 1..12 missing the sum is 12, which is not above
    // 12.
    return known > kFormationCount - 1;
}

bool HasEnoughFame(int ruler) {
    const int officer = GetRulerOfficer(ruler);
    return officer != 0xFFFF && GetOfficerFame(officer) >= kEnoughFame;
}

// None of these tests asks whether its condition is switched on, so a caller has to check
// TestEndCondition with 1 << kind himself.
bool TestEndConditionKind(int ruler, int kind) {
    switch (kind) {
    case 0: return HasTargetOfficers(ruler);
    case 1: return HasTargetCities(ruler);
    case 2: return HasTargetItems(ruler);
    case 3: return KnowsEnoughFormations(ruler);
    case 4: return HasEnoughFame(ruler);
    default: return false;
    }
}

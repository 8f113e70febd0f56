/*
 * Rewrites the officers, items and rulers of a new game at random, as far as the chosen start
 * options ask for it. ApplyFictionalOptions is the entry: it goes through the living officers
 * once, then deals out the items, then sets the hostility of the rulers still in play. The other
 * functions each change one trait or one table and do not test the option flags themselves, so the
 * caller must.
 */
#include "game/fictional_options.h"

#include <array>

#include "baselib/random.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "game/random_skills.h"

namespace {

constexpr int kImperialSeal = 31;
constexpr int kItemTries = 5;
// Serving officers: status 0, 1 and 2.
constexpr OfficerFilter kServingFilter = 0x13;

int RandomCity() { return 1 + RandomBelow(kCityCount); }

// Free and undiscovered officers go to another city's list of their kind.
void ScatterOfficer(int officer) {
    // The city lists run through one next link per officer, so he leaves his old list before he
    // joins a new one. 255 means he is in no city. The draw covers all cities, so he may land back
    // where he was.
    const int from = GetOfficerCity(officer);
    if (GetOfficerStatus(officer) == OfficerFree) {
        if (from != 255) RemoveFreeOfficer(from, officer);
        AddFreeOfficer(RandomCity(), officer);
    } else if (GetOfficerStatus(officer) == OfficerUndiscovered) {
        if (from != 255) RemoveHiddenOfficer(from, officer);
        const int city = RandomCity();
        AddHiddenOfficer(city, officer);
        SetOfficerCity(officer, city);
    }
}

bool HoldsItemOfSameKind(int officer, int item) {
    for (int held = 0; held < kItemCount; ++held) {
        if (ItemExists(held) && GetItemOwner(held) == officer && GetItemKind(held) == GetItemKind(item)) return true;
    }
    return false;
}

}  // namespace

void ApplyFictionalOptions() {
    if (!TestSystemFlag(SystemFictionalMode)) {
        SetStartOptionFlags(0);
        return;
    }
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        if (GetOfficerStatus(officer) == OfficerDead) continue;
        // Scattering depends on no option: it happens to every living officer in the fictional
        // mode.
        ScatterOfficer(officer);
        if (TestStartOptionFlag(StartKinship)) ClearKinship(officer);
        if (TestStartOptionFlag(StartAffinity)) RandomCompatibility(officer);
        if (TestStartOptionFlag(StartTemperament)) RandomTemperament(officer);
        if (TestStartOptionFlag(StartPersonality)) RandomPersonality(officer);
        if (TestStartOptionFlag(StartSpecialAbilities)) AssignRandomSkills(officer);
    }
    if (TestStartOptionFlag(StartItems)) RedistributeItems();
    if (TestStartOptionFlag(StartHostility)) {
        for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
            if (!IsRulerGone(ruler)) RandomHostility(ruler);
        }
    }
}

void RandomHostility(int ruler) {
    const int rulers = GetRulerCount();
    for (int other = 1; other <= rulers; ++other) {
        // 10 plus a draw of 0 to 40 gives 10 to 50.
        if (other != ruler) SetHostility(ruler, other, 10 + RandomBelow(41));
    }
    // Keeps the draw below from being made over an empty range.
    if (rulers < 1) return;
    const int enemy = 1 + RandomBelow(static_cast<uint32_t>(rulers));
    // When the draw hits the ruler himself, his main enemy stays as it was.
    if (enemy != ruler) SetMainEnemy(ruler, enemy);
}

void ClearKinship(int officer) {
    SetOfficerKinGroup(officer, 0);
    SetOfficerParent(officer, kNoOfficer);
}

void RandomPersonality(int officer) {
    SetOfficerMorality(officer, RandomBelow(4));
    if (GetOfficerStatus(officer) == OfficerRuler) {
        const int ruler = GetOfficerRuler(officer);
        // Fame belongs to the realm, so it is changed only when the officer has one; 255 means
        // none.
        if (ruler != 255) SetRulerFamePoints(ruler, 300 + RandomBelow(501));
    }
}

void RedistributeItems() {
    // Everything is taken back before anything is given out; otherwise HoldsItemOfSameKind would
    // still count the scenario's holders. Owners outside the officer table hold nothing to take
    // away, so just the item's owner field is reset.
    for (int item = 0; item < kItemCount; ++item) {
        const int owner = GetItemOwner(item);
        if (IsOfficerInTable(owner)) {
            TakeItemAway(owner, item);
        } else if (!IsNoOfficer(owner)) {
            SetItemOwner(item, kNoOfficer);
        }
    }
    std::array<uint32_t, kOfficerCount + 1> serving{};
    const int count = ListOfficers(kServingFilter, serving.data());
    if (count > 0) {
        for (int item = 0; item < kItemCount; ++item) {
            // Each item has a 70 percent chance to be dealt out at all; the rest stay unowned.
            if (!ItemExists(item) || IsSealItem(item) || !PercentChance(70)) continue;
            // Officers are drawn with repetition, and one who already holds the kind uses up a
            // try. After five such draws the item stays unowned.
            for (int attempt = 0; attempt < kItemTries; ++attempt) {
                const int officer = static_cast<int>(serving[static_cast<size_t>(RandomBelow(count))]);
                if (HoldsItemOfSameKind(officer, item)) continue;
                GiveItem(item, officer);
                break;
            }
        }
    }
    // Outside the block above, so the seal can go to a ruler even when the list of serving
    // officers is empty.
    if (!ItemExists(kImperialSeal) || !PercentChance(50)) return;
    std::array<uint32_t, kRulerCount + 1> living{};
    int rulers = 0;
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        // The living rulers are packed together so that one draw is enough: with 2, 5 and 9 alive,
        // an index of 0 to 2 picks among them evenly.
        if (!IsRulerGone(ruler)) living[static_cast<size_t>(rulers++)] = static_cast<uint32_t>(ruler);
    }
    if (rulers == 0) return;
    const int ruler = static_cast<int>(living[static_cast<size_t>(RandomBelow(static_cast<uint32_t>(rulers)))]);
    GiveItem(kImperialSeal, GetRulerOfficer(ruler));
}

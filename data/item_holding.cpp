// Who holds which item: the officers' item chains, the bonuses the items
// give, their moves between officers and the saved forms of the tables.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "data/custom_files.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/record_io.h"

namespace {

// An item chain never holds more than the 100 items; a walk stops there
// even when a damaged saved game makes the chain loop, and at a link that
// names no item.
template <typename Visit>
void WalkChain(int officer, Visit visit) {
    int item = GetOfficerFirstItem(officer);
    for (int steps = 0; IsItemInTable(item) && steps < kItemCount; ++steps) {
        // The next link is read before the visit, so the walk goes on correctly even if the
        // visitor relinks the item it is given.
        int next = GetNextItemOfOwner(item);
        if (!visit(item)) return;
        item = next;
    }
}

bool IsIntelItem(int item) { return ItemHasIntelBonus(item); }
bool IsPoliticsItem(int item) { return ItemHasPoliticsBonus(item); }
bool IsMedical(int item) { return IsMedicalBook(item); }
bool IsWeapon(int item) { return IsWeaponItem(item); }
bool IsHorse(int item) { return IsHorseItem(item); }
bool IsSeal(int item) { return IsSealItem(item); }
bool IsPowerItem(int item) { return IsWeaponItem(item) || IsHorseItem(item); }

// Rounds the points missing to 100 up to whole multiples of the divisor. With divisor 4 and a
// stored 90, top is 13 and the bonus 3; a stored 100 gives 3 / 4 = 0. A zero divisor means no
// bonus and must return before the division. Stored values above 99 + divisor would turn top
// negative and give 0.
int DivisorBonus(int divisor, int stored) {
    if (divisor == 0) return 0;
    int top = divisor + 99 - stored;
    return top < 0 ? 0 : top / divisor;
}

// The largest value over the existing items the officer owns.
int BestOverOwned(int officer, int (*value)(int officer, int item)) {
    int best = 0;
    for (int item = 0; item < kItemCount; ++item) {
        if (ItemExists(item) && GetItemOwner(item) == officer) {
            int v = value(officer, item);
            if (v > best) best = v;
        }
    }
    return best;
}

}  // namespace

int GetItemIntelBonus(int officer, int item) {
    return DivisorBonus(GetItemIntelDivisor(item), GetOfficerBaseIntelligence(officer));
}

int GetItemPoliticsBonus(int officer, int item) {
    return DivisorBonus(GetItemPoliticsDivisor(item), GetOfficerBasePolitics(officer));
}

// Two sources must agree here: the chain decides whether there is a bonus at all, then the owner
// fields decide how large it is. Code that moves an item has to update both, as GiveItem does.
int GetBestIntelBonus(int officer) {
    return HoldsIntelItem(officer) ? BestOverOwned(officer, GetItemIntelBonus) : 0;
}

int GetBestPoliticsBonus(int officer) {
    return HoldsPoliticsItem(officer) ? BestOverOwned(officer, GetItemPoliticsBonus) : 0;
}

// Works from the owner fields alone, without the chain test of GetBestIntelBonus, and takes the
// stored value from the caller instead of the officer's record.
int GetBestDivisorBonusFor(int officer, bool politics, int stored) {
    int best = 0;
    for (int item = 0; item < kItemCount; ++item) {
        if (!ItemExists(item) || GetItemOwner(item) != officer) continue;
        best = std::max(best, DivisorBonus(politics ? GetItemPoliticsDivisor(item) : GetItemIntelDivisor(item), stored));
    }
    return best;
}

// The chain must hold a weapon or a horse, but the maximum then runs over the power of the owned
// items of whatever kind.
int GetBestItemPower(int officer) {
    if (!HoldsItemWhere(officer, IsPowerItem)) return 0;
    return BestOverOwned(officer, [](int, int item) { return GetItemPower(item); });
}

// The walk stops at the first match, so found keeps the answer of the last item visited. An empty
// chain gives false.
bool HoldsItemWhere(int officer, bool (*predicate)(int item)) {
    bool found = false;
    WalkChain(officer, [&](int item) {
        found = predicate(item);
        return !found;
    });
    return found;
}

bool HoldsIntelItem(int officer) { return HoldsItemWhere(officer, IsIntelItem); }
bool HoldsPoliticsItem(int officer) { return HoldsItemWhere(officer, IsPoliticsItem); }
bool HoldsMedicalBook(int officer) { return HoldsItemWhere(officer, IsMedical); }
bool HoldsWeapon(int officer) { return HoldsItemWhere(officer, IsWeapon); }
bool HoldsHorse(int officer) { return HoldsItemWhere(officer, IsHorse); }
bool HoldsSeal(int officer) { return HoldsItemWhere(officer, IsSeal); }

// The item passed in serves as a sample of its kind; he need not hold that very one.
bool HoldsItemOfKind(int officer, int item) {
    int kind = GetItemKind(item);
    bool found = false;
    WalkChain(officer, [&](int held) {
        found = GetItemKind(held) == kind;
        return !found;
    });
    return found;
}

// One shared bit is enough, so a mask of several skills asks for any of them, and a mask of 0
// gives false.
bool HeldItemsHaveAbility(int officer, uint32_t mask) {
    bool found = false;
    WalkChain(officer, [&](int held) {
        found = (GetItemAbilities(held) & mask) != 0;
        return !found;
    });
    return found;
}

bool IsItemOwnedBy(int item, int officer) { return GetItemOwner(item) == officer; }

// Appends the item to his chain. An item already in the chain stays where it
// is: linking it again would cut off the items after it.
void LinkItemToOwner(int officer, int item) {
    int last = kNoItem;
    bool present = false;
    WalkChain(officer, [&](int held) {
        present = held == item;
        last = held;
        return !present;
    });
    if (present) return;
    if (last == kNoItem) {
        SetOfficerFirstItem(officer, item);
    } else {
        SetNextItemOfOwner(last, item);
    }
    // The new tail must end the chain; a link left from an earlier place would join foreign items
    // to this one.
    SetNextItemOfOwner(item, kNoItem);
}

// Bridges the gap around the item. In a chain 3, 7, 12, removing 7 finds before = 3 and after = 12
// and links 3 to 12. Removing 3 makes 7 the officer's first item. An item that is not in the chain
// leaves all links as they are.
void UnlinkItemFromOwner(int officer, int item) {
    int before = kNoItem;
    bool found = false;
    WalkChain(officer, [&](int held) {
        found = held == item;
        if (!found) before = held;
        return !found;
    });
    if (!found) return;
    int after = GetNextItemOfOwner(item);
    if (before == kNoItem) {
        SetOfficerFirstItem(officer, after);
    } else {
        SetNextItemOfOwner(before, after);
    }
    SetNextItemOfOwner(item, kNoItem);
}

// Sets the mark and the owner but not the chain link, so GiveItem calls LinkItemToOwner
// beforehand.
void AttachItem(int officer, int item) {
    SetOfficerItemMarks(officer, GetItemMarkBit(item));
    SetItemOwner(item, officer);
}

void TakeItemAway(int officer, int item) {
    UnlinkItemFromOwner(officer, item);
    ClearOfficerItemMarks(officer, GetItemMarkBit(item));
    SetItemOwner(item, kNoOfficer);
}

// The former owner is cleared first, since linking rewrites the next link through which his chain
// would still reach his later items. Giving an item to its present owner moves it to the end of
// his chain; giving it to no officer leaves it unowned.
void GiveItem(int item, int officer) {
    int owner = GetItemOwner(item);
    if (!IsNoOfficer(owner)) TakeItemAway(owner, item);
    if (IsNoOfficer(officer)) return;
    LinkItemToOwner(officer, item);
    AttachItem(officer, item);
}

// Goes through the table rather than the chain, which changes with each removal.
void DropAllItems(int officer) {
    for (int item = 0; item < kItemCount; ++item) {
        if (ItemExists(item) && GetItemOwner(item) == officer) TakeItemAway(officer, item);
    }
}

// Items arrive in ascending number, whatever their order in the giver's chain was, and are
// appended behind those the receiver already has.
void HandOverItems(int from, int to) {
    for (int item = 0; item < kItemCount; ++item) {
        if (ItemExists(item) && GetItemOwner(item) == from) GiveItem(item, to);
    }
}

int ListHeldItems(int officer, uint32_t* list, bool withSeals) {
    int count = 0;
    WalkChain(officer, [&](int held) {
        if (withSeals || !IsSealItem(held)) {
            if (list) list[count] = static_cast<uint32_t>(held);
            ++count;
        }
        return true;
    });
    // The end mark takes one more entry, so a list for a full chain needs 101. With a null list
    // the call just counts.
    if (list) list[count] = kNoItem;
    return count;
}

namespace {

// Cuts the run at the table's end: first 90 with count 20 becomes count 10. Comparing with the
// room left, instead of adding first and count, cannot overflow.
bool ClipItemRun(int first, int& count) {
    if (first < 0 || first >= kItemCount || count < 0) return false;
    if (count > kItemCount - first) count = kItemCount - first;
    return true;
}

}  // namespace

bool ReadItems(FileObject& file, int first, int count) {
    if (!ClipItemRun(first, count)) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(count) * (kItemRecSize + kItemDefRecSize));
    // The whole run is read before anything is decoded, so a failed read leaves both tables
    // unchanged.
    if (!ReadFileExactly(file, bytes.data(), static_cast<int>(bytes.size()))) return false;
    // The states of the run come first and the definitions follow as a second block, for 100 items
    // 1100 and then 1600 bytes. The returned length is where the second block starts.
    int used = CopyRecordRun(bytes.data(), &ItemTable[first], count, kItemRecSize, DecodeItemRec);
    CopyRecordRun(bytes.data() + used, &ItemDefTable[first], count, kItemDefRecSize, DecodeItemDefRec);
    return true;
}

// Must keep the block order ReadItems expects. If the states fail to write, the definitions are
// not attempted.
bool WriteItems(FileObject& file, int first, int count) {
    if (!ClipItemRun(first, count)) return false;
    return WriteRecordRun(file, &ItemTable[first], count, kItemRecSize, EncodeItemRec) &&
           WriteRecordRun(file, &ItemDefTable[first], count, kItemDefRecSize, EncodeItemDefRec);
}

void CopyItemStates(const uint8_t* memory, int first, int count) {
    if (ClipItemRun(first, count)) CopyRecordRun(memory, &ItemTable[first], count, kItemRecSize, DecodeItemRec);
}

// An item number outside the table stores into item 99, as GetItemRec and GetItemDef redirect it.
void StoreItemFromBuffers(const uint8_t* stateBytes, const uint8_t* definitionBytes, int item) {
    DecodeItemRec(stateBytes, GetItemRec(item));
    DecodeItemDefRec(definitionBytes, GetItemDef(item));
}

void CopyItemToBuffers(int item, uint8_t* stateBuffer, uint8_t* definitionBuffer) {
    EncodeItemRec(GetItemRec(item), stateBuffer);
    EncodeItemDefRec(GetItemDef(item), definitionBuffer);
}

// Restores flags, abilities, kind and picture of the first 32 items. Owner and next are kept, so
// the chains survive; the definitions belong to ResetItemDefs.
void ResetBuiltinItems() {
    for (int item = 0; item < kBuiltinItemCount; ++item) {
        ItemRec& r = ItemTable[item];
        r.flags = BuiltinItemDefaults[item].flags;
        r.abilities = BuiltinItemDefaults[item].abilities;
        r.kind = BuiltinItemDefaults[item].kind;
        r.picture = static_cast<uint8_t>(item);
    }
    // Called last, so that the defaults above cannot overwrite anything it sets.
    LoadCustomItems();
}

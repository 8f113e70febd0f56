// The item tables: the state and the definition of the 100 items (books,
// weapons, horses, medical books, seals), the chains of the items each
// officer holds, the bonuses they give and their moves between officers.
//
// Declared here:
//   ItemRec, ItemDefRec (the records and their coding), ItemKind,
//   ItemDefTemplate, BuiltinItemDefaults, the field accessors, names, grades,
//   bonuses, holding tests, moves and the saved forms.
//
// Index rule: items 0..99 address the tables, 100 and above item 99; 255 is
// no item and ends an officer's chain.
#pragma once

#include <array>
#include <cstdint>

#include "baselib/file.h"

constexpr int kItemCount = 100;
constexpr int kBuiltinItemCount = 32;
constexpr int kNoItem = 255;

#pragma pack(push, 1)
struct ItemRec {
    uint16_t owner;     // officer, 0xFFFF none; authoritative for the bonuses
    uint16_t next;      // next item of the same owner, 255 ends
    uint8_t flags;      // bit 0 the item exists
    uint8_t kind;       // ItemKind
    uint32_t abilities; // bit n = Skill n for the holder
    uint8_t picture;
};

struct ItemDefRec {
    uint8_t power;            // added to the holder's war (weapons, horses)
    uint8_t intelDivisor;     // 0 = no intelligence bonus
    uint8_t politicsDivisor;  // 0 = no politics bonus
    uint8_t name[13];         // Shift-JIS, NUL-terminated
};
#pragma pack(pop)

constexpr int kItemRecSize = 11;
constexpr int kItemDefRecSize = 16;
static_assert(sizeof(ItemRec) == kItemRecSize);
static_assert(sizeof(ItemDefRec) == kItemDefRecSize);

void EncodeItemRec(const ItemRec& record, uint8_t* out);
void DecodeItemRec(const uint8_t* in, ItemRec& record);
void EncodeItemDefRec(const ItemDefRec& record, uint8_t* out);
void DecodeItemDefRec(const uint8_t* in, ItemDefRec& record);

enum ItemKind : int { ItemBook = 0, ItemWeapon = 1, ItemHorse = 2, ItemMedicalBook = 3, ItemSeal = 4 };

struct BuiltinItemDefault {
    uint8_t flags;
    uint32_t abilities;
    uint8_t kind;
};
extern const BuiltinItemDefault BuiltinItemDefaults[kBuiltinItemCount];

// The stored image of the 100 built-in definitions (items 32..99 all zero).
const std::array<uint8_t, kItemCount * kItemDefRecSize>& ItemDefTemplate();

extern ItemRec ItemTable[kItemCount];
extern ItemDefRec ItemDefTable[kItemCount];

bool IsNoItem(int item);
// 0..99; a chain link outside the table ends the walk of a damaged chain.
bool IsItemInTable(int item);
ItemRec& GetItemRec(int item);
ItemDefRec& GetItemDef(int item);
int GetItemOwner(int item);
void SetItemOwner(int item, int officer);
int GetNextItemOfOwner(int item);
void SetNextItemOfOwner(int item, int next);
int GetItemFlags(int item);
void ClearItemFlags(int item, int mask);
bool ItemExists(int item);
int GetItemKind(int item);
bool IsWeaponItem(int item);
bool IsHorseItem(int item);
bool IsMedicalBook(int item);
bool IsSealItem(int item);
uint32_t GetItemAbilities(int item);
bool ItemHasAbility(int item, int n);
int CountItemAbilities(int item);  // counting stops at 6
int GetItemPicture(int item);
int GetItemPower(int item);
int GetItemIntelDivisor(int item);
int GetItemPoliticsDivisor(int item);
bool ItemHasIntelBonus(int item);
bool ItemHasPoliticsBonus(int item);
uint32_t GetItemMarkBit(int item);

// The name in the next of 3 rotating buffers.
const char* GetItemName(int item);

// Grades 0..4 (shown as S, A, B, C, D), 255 for none.
int GetItemPowerGrade(int item);
int GetItemIntelGrade(int item);
int GetItemPoliticsGrade(int item);

// Bonuses, added to the officer's stored values; not capped.
int GetItemIntelBonus(int officer, int item);
int GetItemPoliticsBonus(int officer, int item);
int GetBestIntelBonus(int officer);
int GetBestPoliticsBonus(int officer);
// The best intelligence (or politics) bonus of his items for a stored value
// he does not hold yet, as an editor shows it before applying.
int GetBestDivisorBonusFor(int officer, bool politics, int stored);
int GetBestItemPower(int officer);

// Holding tests walk the officer's chain.
bool HoldsItemWhere(int officer, bool (*predicate)(int item));
bool HoldsIntelItem(int officer);
bool HoldsPoliticsItem(int officer);
bool HoldsMedicalBook(int officer);
bool HoldsWeapon(int officer);
bool HoldsHorse(int officer);
bool HoldsSeal(int officer);
bool HoldsItemOfKind(int officer, int item);
bool HeldItemsHaveAbility(int officer, uint32_t mask);
bool IsItemOwnedBy(int item, int officer);

// Moves.
void LinkItemToOwner(int officer, int item);
void UnlinkItemFromOwner(int officer, int item);
void AttachItem(int officer, int item);
void TakeItemAway(int officer, int item);
void GiveItem(int item, int officer);
void DropAllItems(int officer);
void HandOverItems(int from, int to);
int ListHeldItems(int officer, uint32_t* list, bool withSeals);

// Saved and scenario forms.
bool ReadItems(FileObject& file, int first, int count);
bool WriteItems(FileObject& file, int first, int count);
void CopyItemStates(const uint8_t* memory, int first, int count);
void StoreItemFromBuffers(const uint8_t* stateBytes, const uint8_t* definitionBytes, int item);
void CopyItemToBuffers(int item, uint8_t* stateBuffer, uint8_t* definitionBuffer);
void ResetItemDefs();
void ResetBuiltinItems();

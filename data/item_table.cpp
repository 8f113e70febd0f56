// The item records, the built-in definitions and the field accessors.
#include "data/item_table.h"

#include <algorithm>

#include "data/record_io.h"

// Both tables start zeroed, which gives an item owner 0, a real number and not the none value.
// That is why the owner scans test ItemExists first: a zeroed record has flag bit 0 clear.
ItemRec ItemTable[kItemCount];
ItemDefRec ItemDefTable[kItemCount];

// The stored order is owner, next, flags, kind, abilities, picture: 2 + 2 + 1 + 1 + 4 + 1 = 11
// bytes, which is kItemRecSize. A change here needs the same change in DecodeItemRec, or saved
// tables are misread.
void EncodeItemRec(const ItemRec& r, uint8_t* out) {
    RecordWriter w(out);
    w.Word(r.owner);
    w.Word(r.next);
    w.Byte(r.flags);
    w.Byte(r.kind);
    w.Long(r.abilities);
    w.Byte(r.picture);
}

void DecodeItemRec(const uint8_t* in, ItemRec& r) {
    RecordReader d(in);
    r.owner = d.Word();
    r.next = d.Word();
    r.flags = d.Byte();
    r.kind = d.Byte();
    r.abilities = d.Long();
    r.picture = d.Byte();
}

// Writes 3 single bytes and the full 13 of the name, 16 in all, including whatever follows the
// name's end.
void EncodeItemDefRec(const ItemDefRec& r, uint8_t* out) {
    RecordWriter w(out);
    w.Byte(r.power);
    w.Byte(r.intelDivisor);
    w.Byte(r.politicsDivisor);
    w.Bytes(r.name, sizeof r.name);
}

// The name bytes are taken over unchecked, so a stored name may fill all 13 without a NUL;
// GetItemName keeps a spare byte for that.
void DecodeItemDefRec(const uint8_t* in, ItemDefRec& r) {
    RecordReader d(in);
    r.power = d.Byte();
    r.intelDivisor = d.Byte();
    r.politicsDivisor = d.Byte();
    d.Bytes(r.name, sizeof r.name);
}

namespace {

// Turns skill numbers into a mask: 25, 27 and 28 give 0x1A000000. Numbers must lie in 0..31, as a
// larger shift is undefined, and an empty list gives 0.
constexpr uint32_t Skills(std::initializer_list<int> skills) {
    uint32_t mask = 0;
    for (int s : skills) mask |= 1u << s;
    return mask;
}

struct BuiltinDefinition {
    uint8_t power, intelDivisor, politicsDivisor;
    const char* name;
};

// The row number is the item number, so rows must stay in step with BuiltinItemDefaults. A smaller
// divisor gives a larger bonus: with divisor 3, an officer of intelligence 80 gains (3 + 99 - 80)
// / 3 = 7, with divisor 5 he gains 4.
const BuiltinDefinition kBuiltinDefinitions[kBuiltinItemCount] = {
    {0, 3, 0, "\x91\xB7\x8E\x71\x95\xBA\x96\x40"},          // 孫子兵法
    {0, 4, 0, "\x8C\xE0\x8E\x71\x95\xBA\x96\x40"},          // 呉子兵法
    {0, 0, 4, "\x8E\x6A\x8B\x4C"},                          // 史記
    {0, 4, 0, "\x98\x5A\xE8\xE9"},                          // 六韜
    {0, 4, 0, "\x91\xBE\x95\xBD\x90\xB4\x97\xCC\x8F\x91"},  // 太平清領書
    {0, 4, 0, "\x8E\xFC\x88\xD5\x8E\x51\x93\xAF\x8C\x5F"},  // 周易参同契
    {0, 0, 5, "\x89\x76\x8F\x42\x92\x6E\x8C\x60\x90\x7D"},  // 益州地形図
    {0, 0, 5, "\x93\xEC\x92\x86\x92\x6E\x8C\x60\x90\x7D"},  // 南中地形図
    {0, 5, 0, "\x8E\x69\x94\x6E\x96\x40"},                  // 司馬法
    {0, 0, 3, "\x8A\xBF\x8F\x91"},                          // 漢書
    {0, 0, 0, "\x90\xC2\x94\x58\x8F\x91"},                  // 青嚢書
    {0, 0, 0, "\x8F\x9D\x8A\xA6\x98\x5F"},                  // 傷寒論
    {12, 0, 0, "\x98\xDF\x93\x56\x8C\x95"},                 // 倚天剣
    {11, 0, 0, "\x90\xC2\xEE\xA1\x8C\x95"},                 // 青釭剣
    {10, 0, 0, "\x95\xFB\x93\x56\x89\xE6\x8C\x81"},         // 方天画戟
    {9, 0, 0, "\x8E\xD6\x96\xB5"},                          // 蛇矛
    {9, 0, 0, "\x90\xC2\x97\xB4\x93\x81"},                  // 青龍刀
    {9, 0, 0, "\x8C\xC3\x8F\xF9\x93\x81"},                  // 古錠刀
    {8, 0, 0, "\x91\x6F\x8C\xD2\x8C\x95"},                  // 双股剣
    {8, 0, 0, "\x93\x53\x95\xDA"},                          // 鉄鞭
    {7, 0, 0, "\x91\xE5\x95\x80"},                          // 大斧
    {7, 0, 0, "\x8E\xB5\x90\xAF\x8C\x95"},                  // 七星剣
    {7, 0, 0, "\x97\xAC\x90\xAF\x90\x8E"},                  // 流星錘
    {6, 0, 0, "\x93\x53\x8B\x7C"},                          // 鉄弓
    {6, 0, 0, "\x8B\xAD\x8B\x7C"},                          // 強弓
    {5, 0, 0, "\x92\x5A\x8C\x81"},                          // 短戟
    {5, 0, 0, "\x93\x53\x91\x84"},                          // 鉄槍
    {0, 0, 0, "\x90\xD4\x93\x65\x94\x6E"},                  // 赤兎馬
    {0, 0, 0, "\x93\x49\xE1\xB8"},                          // 的盧
    {0, 0, 0, "\x90\xE2\x89\x65"},                          // 絶影
    {0, 0, 0, "\x92\xDC\x89\xA9\x94\xF2\x93\x64"},          // 爪黄飛電
    {0, 0, 0, "\x8B\xCA\x8E\xA3"},                          // 玉璽
};

}  // namespace

const BuiltinItemDefault BuiltinItemDefaults[kBuiltinItemCount] = {
    {1, Skills({25, 27, 28}), ItemBook},
    {1, Skills({26}), ItemBook},
    {1, 0, ItemBook},
    {1, Skills({28}), ItemBook},
    {1, Skills({13}), ItemBook},
    {1, Skills({14}), ItemBook},
    {1, 0, ItemBook},
    {1, 0, ItemBook},
    {1, Skills({25}), ItemBook},
    {1, 0, ItemBook},
    {1, Skills({4}), ItemMedicalBook},
    {1, Skills({6}), ItemMedicalBook},
    {7, 0, ItemWeapon},
    {7, 0, ItemWeapon},
    {1, 0, ItemWeapon},
    {1, 0, ItemWeapon},
    {1, 0, ItemWeapon},
    {1, 0, ItemWeapon},
    {1, 0, ItemWeapon},
    {1, 0, ItemWeapon},
    {3, 0, ItemWeapon},
    {1, 0, ItemWeapon},
    {1, 0, ItemWeapon},
    {1, 0, ItemWeapon},
    {1, 0, ItemWeapon},
    {1, 0, ItemWeapon},
    {1, 0, ItemWeapon},
    {1, Skills({20, 24, 31}), ItemHorse},
    {1, Skills({20, 24}), ItemHorse},
    {1, Skills({20}), ItemHorse},
    {1, Skills({24}), ItemHorse},
    {1, 0, ItemSeal},
};

const std::array<uint8_t, kItemCount * kItemDefRecSize>& ItemDefTemplate() {
    // Built once, on the first call, then shared by reference. The array starts zeroed, which is
    // what leaves items 32..99 blank.
    static const auto image = [] {
        std::array<uint8_t, kItemCount * kItemDefRecSize> bytes{};
        for (int i = 0; i < kBuiltinItemCount; ++i) {
            const BuiltinDefinition& b = kBuiltinDefinitions[i];
            ItemDefRec def{};
            def.power = b.power;
            def.intelDivisor = b.intelDivisor;
            def.politicsDivisor = b.politicsDivisor;
            // At most 12 bytes are copied into the zeroed field, so the 13th stays NUL and ends
            // the name.
            for (int k = 0; b.name[k] != 0 && k < static_cast<int>(sizeof def.name) - 1; ++k) {
                def.name[k] = static_cast<uint8_t>(b.name[k]);
            }
            EncodeItemDefRec(def, bytes.data() + i * kItemDefRecSize);
        }
        return bytes;
    }();
    return image;
}

bool IsNoItem(int item) { return item == kNoItem; }
bool IsItemInTable(int item) { return item >= 0 && item < kItemCount; }

namespace {
// Negative numbers go to item 99 as well, and so does kNoItem. Writing through an unchecked 255
// would therefore change item 99; test with IsNoItem or IsItemInTable before following a link.
int ItemIndex(int item) { return item < 0 || item >= kItemCount ? kItemCount - 1 : item; }
}  // namespace

ItemRec& GetItemRec(int item) { return ItemTable[ItemIndex(item)]; }
ItemDefRec& GetItemDef(int item) { return ItemDefTable[ItemIndex(item)]; }
int GetItemOwner(int item) { return GetItemRec(item).owner; }
void SetItemOwner(int item, int officer) { GetItemRec(item).owner = static_cast<uint16_t>(officer); }
// Returned as stored, so it can be 255 or, in a damaged table, another number outside 0..99.
int GetNextItemOfOwner(int item) { return GetItemRec(item).next; }
void SetNextItemOfOwner(int item, int next) { GetItemRec(item).next = static_cast<uint16_t>(next); }
int GetItemFlags(int item) { return GetItemRec(item).flags; }
// Clearing bit 0 makes ItemExists false but leaves the owner and the chain link in place; an owned
// item needs TakeItemAway too.
void ClearItemFlags(int item, int mask) { GetItemRec(item).flags = static_cast<uint8_t>(GetItemRec(item).flags & ~mask); }
bool ItemExists(int item) { return (GetItemRec(item).flags & 1) != 0; }
int GetItemKind(int item) { return GetItemRec(item).kind; }
bool IsWeaponItem(int item) { return GetItemKind(item) == ItemWeapon; }
bool IsHorseItem(int item) { return GetItemKind(item) == ItemHorse; }
bool IsMedicalBook(int item) { return GetItemKind(item) == ItemMedicalBook; }
bool IsSealItem(int item) { return GetItemKind(item) == ItemSeal; }
uint32_t GetItemAbilities(int item) { return GetItemRec(item).abilities; }
// The number wraps at 32, so 33 tests bit 1 and the shift stays defined.
bool ItemHasAbility(int item, int n) { return (GetItemAbilities(item) >> (static_cast<unsigned>(n) % 32) & 1) != 0; }
int CountItemAbilities(int item) {
    int count = 0;
    for (int n = 0; n < 32 && count < 6; ++n) count += ItemHasAbility(item, n);
    return count;
}
int GetItemPicture(int item) { return GetItemRec(item).picture; }
int GetItemPower(int item) { return GetItemDef(item).power; }
int GetItemIntelDivisor(int item) { return GetItemDef(item).intelDivisor; }
int GetItemPoliticsDivisor(int item) { return GetItemDef(item).politicsDivisor; }
bool ItemHasIntelBonus(int item) { return GetItemIntelDivisor(item) != 0; }
bool ItemHasPoliticsBonus(int item) { return GetItemPoliticsDivisor(item) != 0; }
// Marks share 32 bits among 100 items: items 3, 35, 67 and 99 all give bit 3, so a mark does not
// identify one item.
uint32_t GetItemMarkBit(int item) { return 1u << (static_cast<unsigned>(item) % 32); }

// A returned pointer stays good for two further calls; the third reuses its buffer. Up to three
// names can thus appear in one formatted text, but a name to be kept must be copied.
const char* GetItemName(int item) {
    static char buffers[3][sizeof(ItemDefRec::name) + 1];
    static int index = 0;
    index = (index + 1) % 3;
    CopyFieldText(buffers[index], GetItemDef(item).name, sizeof(ItemDefRec::name));
    return buffers[index];
}

int GetItemPowerGrade(int item) {
    int power = GetItemPower(item);
    // Grades run 0..4: the weakest weapons (power 0..2) share the lowest.
    if (IsWeaponItem(item)) return std::min((power > 15 ? 0 : 15 - power) / 3, 4);
    // Horses use a narrower scale: power 1 and 2 grade 4, 3 and 4 grade 3, 5 grades 2, 6 grades 1
    // and 7 or more grades 0. Power 0 counts as ungraded.
    if (IsHorseItem(item)) {
        if (power == 0) return 255;
        if (power <= 2) return 4;
        if (power <= 4) return 3;
        return power > 7 ? 0 : 7 - power;
    }
    return 255;
}

namespace {
// A lower divisor is the better one, so divisor 3 grades 1 and divisor 5 grades 3. A divisor of 1
// would give -1 and is raised to 0. Weapons and horses get no grade here even with a divisor set.
int DivisorGrade(int item, int divisor) {
    if (IsWeaponItem(item) || IsHorseItem(item) || divisor == 0) return 255;
    // The editor stores divisors 2..6; a larger one still grades 4.
    return std::clamp(divisor - 2, 0, 4);
}
}  // namespace

int GetItemIntelGrade(int item) { return DivisorGrade(item, GetItemIntelDivisor(item)); }
int GetItemPoliticsGrade(int item) { return DivisorGrade(item, GetItemPoliticsDivisor(item)); }

// Replaces all 100 definitions, so those of items 32..99 become blank. The states in ItemTable are
// untouched; ResetBuiltinItems handles those.
void ResetItemDefs() {
    CopyRecordRun(ItemDefTemplate().data(), ItemDefTable, kItemCount, kItemDefRecSize, DecodeItemDefRec);
}

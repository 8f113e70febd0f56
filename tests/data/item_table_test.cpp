/*
 * Checks how items pass between officers, what bonuses and grades they give, and how their tables
 * are stored. Held items form a chain per officer, linked by item number, and giving, handing over
 * or dropping an item rewrites the chain, the item's owner and the officer's item marks together.
 * The bonus tests edit item definitions directly and then read the officer's values, which include
 * the best held item. The last test takes the records through a scratch file and through byte
 * buffers.
 */
#include <vector>

#include "data/item_table.h"
#include "data/officer_table.h"
#include "table_fixture.h"

namespace {

using ItemTable_ = TablesTest;

// Returns an officer's items in chain order, seals included. The array has one place more than
// there are items because ListHeldItems puts 255 after the last entry.
std::vector<int> Chain(int officer) {
    uint32_t list[kItemCount + 1];
    int n = ListHeldItems(officer, list, true);
    return std::vector<int>(list, list + n);
}

TEST_F(ItemTable_, GivingMovesTheItemBetweenChains) {
    GiveBuiltinItem(3, 10);
    GiveBuiltinItem(12, 10);
    GiveBuiltinItem(27, 10);
    GiveBuiltinItem(5, 11);
    EXPECT_EQ(Chain(10), (std::vector<int>{3, 12, 27}));
    // Item 12 sits in the middle of officer 10's chain, so 3 must be joined to 27, and 12 goes to
    // the tail of officer 11's chain.
    GiveItem(12, 11);
    EXPECT_EQ(Chain(10), (std::vector<int>{3, 27}));
    EXPECT_EQ(Chain(11), (std::vector<int>{5, 12}));
    EXPECT_EQ(GetItemOwner(12), 11);
    uint32_t marks11 = GetOfficerStateRecord(11).itemMarks;
    uint32_t marks10 = GetOfficerStateRecord(10).itemMarks;
    EXPECT_EQ(marks11, GetItemMarkBit(5) | GetItemMarkBit(12));
    EXPECT_EQ(marks10 & GetItemMarkBit(12), 0u);

    // An owner of 0xFFFF means nobody, and 255 as the next item ends a chain. Item 3 was the head,
    // so officer 10's chain must now start at 27.
    GiveItem(3, 0xFFFF);
    EXPECT_EQ(GetItemOwner(3), 0xFFFF);
    EXPECT_EQ(GetNextItemOfOwner(3), 255);
    EXPECT_EQ(Chain(10), (std::vector<int>{27}));

    // The officer comes first here, while GiveItem takes the item first.
    LinkItemToOwner(11, 5);  // already there: the chain stays whole
    EXPECT_EQ(Chain(11), (std::vector<int>{5, 12}));

    // The items move from the first officer to the second and keep their order behind what he
    // already holds.
    HandOverItems(11, 10);
    EXPECT_EQ(Chain(10), (std::vector<int>{27, 5, 12}));
    EXPECT_TRUE(Chain(11).empty());
    DropAllItems(10);
    EXPECT_TRUE(Chain(10).empty());
    EXPECT_EQ(GetItemOwner(27), 0xFFFF);
}

TEST_F(ItemTable_, ListsSkipSealsUnlessAskedAndLoopingChainsEnd) {
    GiveBuiltinItem(31, 10);
    GiveBuiltinItem(0, 10);
    uint32_t list[kItemCount + 1];
    // Item 31 is a seal and is left out without the last argument, so item 0 is alone in the list
    // and 255 follows it. With a null list the function just counts.
    EXPECT_EQ(ListHeldItems(10, list, false), 1);
    EXPECT_EQ(list[0], 0u);
    EXPECT_EQ(list[1], 255u);
    EXPECT_EQ(ListHeldItems(10, nullptr, true), 2);
    // Item 0 now points back to 31. A walk that waited for 255 would not end, so the list
    // functions have to stop after at most kItemCount steps.
    SetNextItemOfOwner(0, 31);  // a damaged chain that loops
    EXPECT_FALSE(HoldsWeapon(10));
    EXPECT_LE(ListHeldItems(10, nullptr, true), kItemCount);
}

// The bonus is (divisor + 99 - stored) / divisor in whole numbers, which is the distance to 100
// divided and rounded up. A divisor of 0 gives no bonus. Item 40 is not given to officer 10, as
// these functions take the pair as asked.
TEST_F(ItemTable_, BonusByDivisorIsNotCapped) {
    struct Case {
        int divisor, stored, expected;
    } cases[] = {
        {3, 60, 14},   // (3 + 99 - 60) / 3
        {3, 100, 0},   // (102 - 100) / 3
        {4, 100, 0},
        {5, 0, 20},
        {2, 10, 45},
        {0, 10, 0},
    };
    for (const Case& c : cases) {
        GetItemDef(40).intelDivisor = static_cast<uint8_t>(c.divisor);
        GetItemDef(40).politicsDivisor = static_cast<uint8_t>(c.divisor);
        SetOfficerIntelligence(10, c.stored);
        SetOfficerPolitics(10, c.stored);
        EXPECT_EQ(GetItemIntelBonus(10, 40), c.expected) << c.divisor << " " << c.stored;
        EXPECT_EQ(GetItemPoliticsBonus(10, 40), c.expected) << c.divisor << " " << c.stored;
    }
    ResetItemDefs();
    SetOfficerIntelligence(10, 95);
    SetOfficerPolitics(10, 50);
    GiveBuiltinItem(1, 10);  // intelligence divisor 4
    GiveBuiltinItem(0, 10);  // intelligence divisor 3: the best
    GiveBuiltinItem(2, 10);  // politics divisor 4
    // At 95 the divisor 3 gives (102 - 95) / 3 = 2, so he reads as 97. Politics of 50 with divisor
    // 4 gives (103 - 50) / 4 = 13, hence 63.
    EXPECT_EQ(GetBestIntelBonus(10), 2);
    EXPECT_EQ(GetOfficerIntelligence(10), 97);
    EXPECT_EQ(GetBestPoliticsBonus(10), 13);
    EXPECT_EQ(GetOfficerPolitics(10), 63);
    // For a value he does not hold yet (the officer editor's copy): the best
    // of his two intelligence items for it, the divisor-3 one at 60 and 80.
    EXPECT_EQ(GetBestDivisorBonusFor(10, false, 60), 14);
    // The second argument chooses politics when true and intelligence when false. At 80 the two
    // books give 22 / 3 = 7 and 23 / 4 = 5, and the larger one counts.
    EXPECT_EQ(GetBestDivisorBonusFor(10, false, 80), 7);
    EXPECT_EQ(GetBestDivisorBonusFor(10, true, 50), 13);
    EXPECT_EQ(GetBestDivisorBonusFor(11, false, 50), 0);
    SetOfficerIntelligence(11, 100);
    EXPECT_EQ(GetOfficerIntelligence(11), 100);
}

TEST_F(ItemTable_, BestPowerNeedsAWeaponOrAHorse) {
    ResetItemDefs();
    GiveBuiltinItem(29, 10);  // a horse of power 0
    EXPECT_EQ(GetBestItemPower(10), 0);
    GiveBuiltinItem(25, 10);
    GiveBuiltinItem(13, 10);
    EXPECT_EQ(GetBestItemPower(10), 11);
    EXPECT_TRUE(HoldsHorse(10));
    GetItemRec(14).kind = ItemWeapon;
    // The second argument is an item number whose kind is looked up, not a kind. Officer 10 does
    // not hold item 14, but he holds another weapon.
    EXPECT_TRUE(HoldsItemOfKind(10, 14));
    EXPECT_FALSE(HoldsItemOfKind(10, 0));
    EXPECT_FALSE(HoldsSeal(10));
    EXPECT_TRUE(HeldItemsHaveAbility(10, 1u << 20));
    EXPECT_FALSE(HeldItemsHaveAbility(10, 1u << 31));
}

TEST_F(ItemTable_, AbilitiesGradesAndNames) {
    GetItemRec(50).abilities = 0xFF;
    // The count stops at 6 although eight bits are set.
    EXPECT_EQ(CountItemAbilities(50), 6);
    GetItemRec(50).abilities = 0x81;
    EXPECT_EQ(CountItemAbilities(50), 2);
    EXPECT_TRUE(ItemHasAbility(50, 7));

    // A grade of 255 means that the item has none, and 0 is the best. Weapons and horses are
    // graded by power on separate scales: 5 is grade 3 for a weapon but 2 for a horse. In the book
    // rows the grade is the divisor less 2.
    struct Case {
        int kind, power, intel, expectPower, expectIntel;
    } cases[] = {
        {ItemWeapon, 12, 0, 1, 255}, {ItemWeapon, 15, 0, 0, 255}, {ItemWeapon, 20, 0, 0, 255},
        {ItemWeapon, 5, 0, 3, 255},  {ItemHorse, 0, 0, 255, 255}, {ItemHorse, 2, 0, 4, 255},
        {ItemHorse, 4, 0, 3, 255},   {ItemHorse, 5, 0, 2, 255},   {ItemHorse, 9, 0, 0, 255},
        {ItemBook, 0, 3, 255, 1},    {ItemBook, 0, 6, 255, 4},    {ItemSeal, 0, 0, 255, 255},
        {ItemMedicalBook, 0, 2, 255, 0},
    };
    for (const Case& c : cases) {
        GetItemRec(50).kind = static_cast<uint8_t>(c.kind);
        GetItemDef(50).power = static_cast<uint8_t>(c.power);
        GetItemDef(50).intelDivisor = static_cast<uint8_t>(c.intel);
        EXPECT_EQ(GetItemPowerGrade(50), c.expectPower) << c.kind << " " << c.power;
        EXPECT_EQ(GetItemIntelGrade(50), c.expectIntel) << c.kind << " " << c.intel;
    }

    SetField(GetItemDef(1).name, "one");
    SetField(GetItemDef(2).name, "two");
    SetField(GetItemDef(3).name, "three");
    SetField(GetItemDef(4).name, "four");
    const char* first = GetItemName(1);
    GetItemName(2);
    GetItemName(3);
    EXPECT_STREQ(first, "one");
    // Names are returned in three buffers used in turn, so the fourth call overwrites the text
    // that first points to. A caller has to copy a name it wants to keep longer.
    GetItemName(4);
    EXPECT_STREQ(first, "four");
    std::memset(GetItemDef(99).name, 'X', 13);  // no terminator
    // Item 150 is read as the last item, 99, and its full 13-byte field must come back with a
    // terminator added.
    EXPECT_STREQ(GetItemName(150), "XXXXXXXXXXXXX");
}

TEST_F(ItemTable_, BuiltinDefaultsAndTemplate) {
    ResetItemDefs();
    ResetBuiltinItems();
    EXPECT_EQ(GetItemPower(12), 12);
    EXPECT_EQ(GetItemIntelDivisor(0), 3);
    EXPECT_EQ(GetItemPoliticsDivisor(9), 3);
    EXPECT_EQ(GetItemPower(40), 0);
    EXPECT_EQ(GetItemFlags(13), 7);
    EXPECT_EQ(GetItemFlags(20), 3);
    EXPECT_EQ(GetItemKind(31), ItemSeal);
    EXPECT_EQ(GetItemAbilities(0), (1u << 25) | (1u << 27) | (1u << 28));
    EXPECT_EQ(GetItemPicture(30), 30);
    EXPECT_TRUE(IsMedicalBook(11));
    EXPECT_STRNE(GetItemName(27), "");
    const auto& image = ItemDefTemplate();
    // Power is the first byte of a definition record, so this byte is item 12's power. The records
    // after the built-in items must be zero.
    EXPECT_EQ(image[12 * kItemDefRecSize], 12);
    for (int i = kBuiltinItemCount * kItemDefRecSize; i < kItemCount * kItemDefRecSize; ++i) ASSERT_EQ(image[i], 0);
}

TEST_F(ItemTable_, TablesRoundTrip) {
    // The values depend on the item number, so a record read into the wrong place would show.
    for (int i = 0; i < kItemCount; ++i) {
        GetItemRec(i).owner = static_cast<uint16_t>(i + 300);
        GetItemRec(i).abilities = 0x01020304u * static_cast<uint32_t>(i);
        GetItemRec(i).picture = static_cast<uint8_t>(i);
        GetItemDef(i).politicsDivisor = static_cast<uint8_t>(i % 7);
        SetField(GetItemDef(i).name, "ABCDEFGHIJKL");
    }
    FileObject out = OpenScratch(FileOpenCreate);
    ASSERT_TRUE(WriteItems(out, 0, kItemCount));
    EXPECT_EQ(out.GetSize(), 100 * (11 + 16));
    CloseFile(out.handle);
    SetUp();
    FileObject in = OpenScratch(FileOpenRead);
    ASSERT_TRUE(ReadItems(in, 0, kItemCount));
    CloseFile(in.handle);
    EXPECT_EQ(GetItemOwner(77), 377);
    EXPECT_EQ(GetItemAbilities(9), 0x01020304u * 9);
    EXPECT_EQ(GetItemPoliticsDivisor(20), 6);
    EXPECT_STREQ(GetItemName(55), "ABCDEFGHIJKL");

    uint8_t state[kItemRecSize], definition[kItemDefRecSize];
    CopyItemToBuffers(77, state, definition);
    // The owner 377 is 0x0179, stored low byte first as 0x79 and 0x01. The picture is the last of
    // the 11 state bytes.
    EXPECT_EQ(state[0], 377 & 0xFF);
    EXPECT_EQ(state[1], 377 >> 8);
    EXPECT_EQ(state[10], 77);
    StoreItemFromBuffers(state, definition, 5);
    EXPECT_EQ(GetItemOwner(5), 377);
    // This copies state records alone, here one record starting at item 98.
    CopyItemStates(state, 98, 1);
    EXPECT_EQ(GetItemPicture(98), 77);
}

}  // namespace

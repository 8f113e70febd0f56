// The item list and the rank-title list over a loaded scenario: the items
// in the detailed set (data/item-list.png) and the titles with their
// holders (data/rank-titles.png), the choices by keys and their cancels,
// and the sort keys and texts the lists' rules give.
// OSK_REGENERATE=1 writes the expected frames anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "data/item_table.h"
#include "data/rank_title.h"
#include "data/ruler_rules.h"
#include "pick_list_fixture.h"
#include "screens/item_list.h"
#include "screens/rank_list.h"

namespace {

// Drives the item list and the rank-title list through their windows and through the Choose
// functions, which take scripted keys. The tests hand over an array of numbers that is sorted in
// place, so after Create the number shown in a row is read back as items[row] or titles[row]. Cell
// texts and sort keys can be asked of a window that is created but not open, while the frame
// comparisons need Open first.
class ItemAndRankLists : public PickListTest {
protected:
    // Walks the numbers upwards, so the result is ascending, and closes it with kNoItem: the
    // windows get a bare pointer and no length, so the array must carry its own end.
    static std::vector<uint32_t> Items() {
        std::vector<uint32_t> items;
        for (int i = 0; i < kItemCount; ++i)
            if (ItemExists(i)) items.push_back(static_cast<uint32_t>(i));
        items.push_back(kNoItem);
        return items;
    }
};

TEST_F(ItemAndRankLists, TheItemsInTheDetailedSet) {
    std::vector<uint32_t> items = Items();
    ASSERT_GE(items.size(), 20u);
    ItemListState.flags |= ListDetailed;
    uint32_t brief[9], detailed[8];
    BuildItemBriefColumns(60, brief);
    CopyItemDetailColumns(detailed);
    // Only the first six entries are compared: five column numbers and the 255 that ends them.
    EXPECT_EQ(std::vector<uint32_t>(brief, brief + 6), (std::vector<uint32_t>{0, 2, 3, 4, 5, 255}));
    ItemListWindow window;
    window.Create(items.data(), &ItemListState, 1, ListSingleChoice, 0, brief, detailed, nullptr);
    window.Open();
    ExpectFrame("item-list");
    window.Close();
    window.Teardown();
}

TEST_F(ItemAndRankLists, AnItemIsChosenInNumberOrderAndACancelGivesNone) {
    std::vector<uint32_t> items = {12, 3, 27, 0, 8, kNoItem};
    // The first Down lands on the first row, so two of them reach the second. Sorted, the numbers
    // are 0, 3, 8, 12, 27, which makes the choice 3.
    Script(Key("Down") + Key("Down") + Space());
    EXPECT_EQ(ChooseItem(items.data(), 0x7F, 0, nullptr), 3) << "the second in ascending number order";
    EXPECT_EQ(items[0], 0u);
    Script(Key("Down") + Key("Escape"));
    // Escape gives kNoItem even though Down had already moved to a row.
    EXPECT_EQ(ChooseItemSorted(items.data(), 0x7F, 0, 3, nullptr), kNoItem);
    Script(Key("Down") + Space());
    // The 0 here is item number 0, the first row, and not a sign of no choice; that is kNoItem.
    EXPECT_EQ(ChooseItemWithOwner(items.data()), 0);
}

TEST_F(ItemAndRankLists, ItemKeysAndTextsFollowTheirRules) {
    std::vector<uint32_t> items = Items();
    ItemListWindow window;
    uint32_t detailed[8];
    CopyItemDetailColumns(detailed);
    window.Create(items.data(), &ItemListState, 1, 0, kNoSortColumn, detailed, detailed, nullptr);
    bool plain = false, several = false;
    for (uint32_t row = 0; row < window.rowCount; ++row) {
        const int item = static_cast<int>(items[row]);
        const std::string abilities = window.CellText(row, 6);
        // Items with exactly one ability pass through unchecked; only the text for none and the
        // joined text are fixed here.
        if (CountItemAbilities(item) == 0) {
            plain = true;
            EXPECT_EQ(abilities, "\x82\xC8\x82\xB5") << "none";
        } else if (CountItemAbilities(item) >= 2) {
            several = true;
            EXPECT_NE(abilities.find("\x81\x45"), std::string::npos) << "names joined";
        }
    }
    EXPECT_TRUE(plain && several) << "the scenario's items show each case";
    // A horse of grade 1 (strength 6) sorts as strength + 6 in the war
    // column; a weapon as its strength alone.
    int horseRow = -1, weaponRow = -1;
    for (uint32_t row = 0; row < window.rowCount; ++row) {
        if (horseRow < 0 && IsHorseItem(static_cast<int>(items[row]))) horseRow = static_cast<int>(row);
        if (weaponRow < 0 && IsWeaponItem(static_cast<int>(items[row]))) weaponRow = static_cast<int>(row);
    }
    // Both rows start at -1 for not found, and a negative row cast to size_t below would index far
    // outside the array.
    ASSERT_GE(horseRow, 0);
    ASSERT_GE(weaponRow, 0);
    // The strength is changed after Create, so the key must follow the item table as it is now: 6
    // + 6 = 12.
    GetItemDef(static_cast<int>(items[static_cast<size_t>(horseRow)])).power = 6;
    ASSERT_EQ(GetItemPowerGrade(static_cast<int>(items[static_cast<size_t>(horseRow)])), 1);
    EXPECT_EQ(window.CellSortKey(static_cast<uint32_t>(horseRow), 3), 12u);
    EXPECT_STREQ(window.CellText(static_cast<uint32_t>(horseRow), 3), "\x82\x60") << "grade A";
    const int weapon = static_cast<int>(items[static_cast<size_t>(weaponRow)]);
    EXPECT_EQ(window.CellSortKey(static_cast<uint32_t>(weaponRow), 3), static_cast<uint32_t>(GetItemPower(weapon)));
    window.Teardown();
}

TEST_F(ItemAndRankLists, TheRankTitlesWithTheirHolders) {
    std::vector<uint32_t> titles(kRankTitleCount + 1);
    // Fills all but the last entry, which is kept for the kNoRankTitle that ends the list.
    std::iota(titles.begin(), titles.end() - 1, 0u);
    titles.back() = kNoRankTitle;
    uint32_t sets[5] = {0, 1, 2, 3, 255};
    const std::vector<uint32_t> officers = RulerOfficers(1);
    // Gives one of ruler 1's officers a title, so that the loop below meets a held title as well
    // as free ones.
    SetOfficerRank(static_cast<int>(officers[1]), 2);
    RankTableWindow window;
    window.Create(1, titles.data(), &RankListState, 1, ListSingleChoice, sets, sets, nullptr);
    // Starts at row 1 because each row is compared with the one before; equal keys are allowed.
    for (uint32_t row = 1; row < window.rowCount; ++row)
        EXPECT_GE(window.CellSortKey(row - 1, 2), window.CellSortKey(row, 2)) << "by fame needed";
    bool held = false, nobody = false;
    for (uint32_t row = 0; row < window.rowCount; ++row) {
        const int holder = FindRankHolder(1, static_cast<int>(titles[row]));
        if (holder == kNoOfficer) {
            nobody = true;
            EXPECT_STREQ(window.CellText(row, 3), "\x81\x7C\x81\x7C\x81\x7C\x81\x7C");
        } else {
            held = true;
            EXPECT_STREQ(window.CellText(row, 3), GetOfficerName(holder));
        }
    }
    EXPECT_TRUE(nobody && held);
    // Done before Open so that the expected frame shows both buttons disabled.
    window.detailedButton.enabled = window.briefButton.enabled = 0;
    window.Open();
    ExpectFrame("rank-titles");
    window.Close();
    window.Teardown();
}

TEST_F(ItemAndRankLists, ARankTitleIsChosenByItsNumberNotItsRow) {
    std::vector<uint32_t> order(kRankTitleCount);
    std::iota(order.begin(), order.end(), 0u);
    // Rebuilds the list's order, most fame first; the stable sort keeps titles of equal fame in
    // number order.
    std::stable_sort(order.begin(), order.end(),
                     [](uint32_t a, uint32_t b) { return GetRankFameNeeded(static_cast<int>(a)) > GetRankFameNeeded(static_cast<int>(b)); });
    // Five Downs reach the fifth row, index 4, and the choice must return the title number found
    // there, not 4.
    Script(Keys("Down", 5) + Space());
    EXPECT_EQ(ChooseAnyRankTitle(1, 0, nullptr), static_cast<int>(order[4]));
    Script(Key("Down") + Key("Escape"));
    EXPECT_EQ(ChooseAnyRankTitle(1, 0, nullptr), kNoRankTitle);
}

}  // namespace

// The officer table over a loaded scenario: the ruler's officers in the
// brief set (one marked, one refused) and in the formation view (data/officer-table-brief.png,
// data/officer-table-formations.png), picks by keys with their limits,
// refused rows, compaction, the kept marks, and the loyalty sort.
// OSK_REGENERATE=1 writes the expected frames anew.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/formation.h"
#include "data/officer_standing.h"
#include "pick_list_fixture.h"
#include "screens/officer_table.h"

namespace {

// Name, place, standing, war, intelligence, politics, loyalty, soldiers.
constexpr uint32_t kBriefMask = (1u << 2) | (1u << 3) | (1u << 6) | (1u << 7) | (1u << 8) | (1u << 10) | (1u << 14);

// Holds the officers of ruler 1 in one array that the tests hand to the pick functions. Those
// calls may reorder or cut it in place, so a test that needs the old order copies it first.
class OfficerTable : public PickListTest {
protected:
    void SetUp() override {
        PickListTest::SetUp();
        officers = RulerOfficers(1);
        // The tests below index rows 0 to 4. The vector's size proves nothing here, since it has
        // room for all officers, so the entries before the end mark are counted.
        ASSERT_GE(Count(officers, kNoOfficer), 5);
    }
    std::vector<uint32_t> officers;
};

TEST_F(OfficerTable, TheRulersOfficersInTheBriefSetAndTheFormationView) {
    GetBattleTexts().formationName = FormationName;
    GetBattleTexts().formationFullName = FormationFullName;
    uint32_t brief[26], detailed[34];
    BuildOfficerBriefColumns(kBriefMask, brief);
    FilterOfficerDetailColumns(kBriefMask, detailed);
    // Each set bit becomes its own column number in rising order, with the name column 0 put in
    // front and 255 as the end: seven bits give nine entries.
    EXPECT_EQ(std::vector<uint32_t>(brief, brief + 9), (std::vector<uint32_t>{0, 2, 3, 6, 7, 8, 10, 14, 255}));
    EXPECT_EQ(std::count(detailed, detailed + 34, 23u), 0) << "no march column without its bit";
    // Set before the window exists; ListKeepMarks carries it in, which is why markCount is still 1
    // after the switch below.
    ListMarks[1] = 1;
    // A refused officer is shown dimmed.
    SetOfficerCareerFlags(static_cast<int>(officers[2]), CareerTired);
    OfficerTableWindow window;
    window.Create(officers.data(), &OfficerListState, 5, ListSetButtons | ListKeepMarks, 6, brief, detailed,
                  OfficerFormationColumns, "\x95\x90\x8F\xAB\x88\xEA\x97\x97");
    window.Open();
    ExpectFrame("officer-table-brief");
    // Neighbouring rows are compared with >=, so officers with equal war may stand in either
    // order.
    for (uint32_t row = 1; row < window.rowCount; ++row)
        EXPECT_GE(window.CellSortKey(row - 1, 6), window.CellSortKey(row, 6)) << "by war, highest first";
    // The button's rect is relative to its window while a click takes screen coordinates, so the
    // window's position is added; 8 more pixels land inside the button.
    const Point at(window.position.x + window.secondSetButton.rect.x + 8, window.position.y + window.secondSetButton.rect.y + 8);
    Run(Click(at));
    EXPECT_TRUE(window.listFlags & ListSecondSet);
    EXPECT_EQ(window.columnCount, 13u);
    EXPECT_EQ(window.detailedButton.enabled, 0);
    EXPECT_EQ(window.briefButton.enabled, 0);
    EXPECT_EQ(window.markCount, 1u) << "the marks survive the switch";
    ExpectFrame("officer-table-formations");
    window.Close();
    window.Teardown();
    EXPECT_TRUE(OfficerListState.flags & ListSecondSet) << "the view is kept for the next list";
}

TEST_F(OfficerTable, ASingleChoiceByKeysSkipsARefusedRowAndFreesItAfterwards) {
    const uint32_t refused = officers[0];
    SetOfficerCareerFlags(static_cast<int>(refused), CareerTired);
    // The first Down lands on row 0, the refused one, where Space chooses nothing and the list
    // stays open; the second Down and Space take row 1.
    Script(Key("Down") + Space() + Key("Down") + Space());
    EXPECT_EQ(ChooseOfficer(officers.data(), kBriefMask, 0, nullptr), static_cast<int>(officers[1]));
    // The call itself takes the refusal off when it ends, so a caller has to set it again before
    // each choice.
    EXPECT_FALSE(TestOfficerCareerFlags(static_cast<int>(refused), CareerTired));
    Script(Key("Escape"));
    EXPECT_EQ(ChooseOfficer(officers.data(), kBriefMask, 0, nullptr), kNoOfficer);
}

TEST_F(OfficerTable, MarksStopAtTheMaximumAndCompactTheList) {
    officers.resize(5);
    officers.push_back(kNoOfficer);
    // The pick overwrites the front of the list, so the flags of all five officers can be checked
    // only through this copy.
    const std::vector<uint32_t> before = officers;
    // Rows 0, 2 and 4 marked; then a fourth mark beyond the maximum of 3.
    Script(Key("Down") + Space() + Keys("Down", 2) + Space() + Keys("Down", 2) + Space() + Key("Up") + Space() +
           Key("Enter"));
    // The cursor goes to rows 0, 2, 4 and back up to 3, where the fourth Space is ignored. The
    // three marked entries then move to the front and the end mark follows at index 3.
    EXPECT_EQ(PickOfficersUnsorted(officers.data(), 3, kBriefMask, ListCompactMarks, nullptr), 3);
    EXPECT_EQ(officers[0], before[0]);
    EXPECT_EQ(officers[1], before[2]);
    EXPECT_EQ(officers[2], before[4]);
    EXPECT_EQ(officers[3], static_cast<uint32_t>(kNoOfficer));
    // Even rows were marked, so i % 2 == 0 is also the expected flag; row 3 proves that the mark
    // beyond the maximum left no trace.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(TestOfficerCareerFlags(static_cast<int>(before[static_cast<size_t>(i)]), CareerSelected), i % 2 == 0);
}

TEST_F(OfficerTable, CancellingKeepsTheCarriedMarksAndOkStoresThem) {
    // Clears whatever the scenario left on these rows, so that the officer in row 0 is the one
    // carried mark among them.
    for (size_t i = 0; i < 3; ++i) ClearOfficerCareerFlags(static_cast<int>(officers[i]), CareerSelected);
    SetOfficerCareerFlags(static_cast<int>(officers[0]), CareerSelected);
    // The carried mark is taken off and another set, then cancelled.
    Script(Key("Down") + Space() + Key("Down") + Space() + Key("Escape"));
    // The toggles change the list's own marks; the officers' flags are written on OK, so Escape
    // leaves both as they were.
    EXPECT_EQ(PickOfficersUnsorted(officers.data(), 5, kBriefMask, ListKeepMarks, nullptr), kNoDialogResult);
    EXPECT_TRUE(TestOfficerCareerFlags(static_cast<int>(officers[0]), CareerSelected));
    EXPECT_FALSE(TestOfficerCareerFlags(static_cast<int>(officers[1]), CareerSelected));
    Script(Key("Down") + Space() + Key("Down") + Space() + Key("Enter"));
    // The same keys from the same start, now ended by Enter: OK both sets the new flag and clears
    // the one taken off.
    EXPECT_EQ(PickOfficersUnsorted(officers.data(), 5, kBriefMask, ListKeepMarks, nullptr), 1);
    EXPECT_FALSE(TestOfficerCareerFlags(static_cast<int>(officers[0]), CareerSelected));
    EXPECT_TRUE(TestOfficerCareerFlags(static_cast<int>(officers[1]), CareerSelected));
}

TEST_F(OfficerTable, ARowReportedKeepsTheTableOpenUntilTheCallerIsDone) {
    Script(Key("Down") + Key("Down") + Space());
    // A reported row adds kListRowReported to the result, which lets the caller tell it from a
    // finished pick such as the plain 1 below.
    EXPECT_EQ(PickOfficersUnsorted(officers.data(), 5, kBriefMask, ListReportRow, nullptr), 1 + kListRowReported);
    EXPECT_TRUE(OfficerListState.flags & ListWindowKept);
    ASSERT_NE(GamePanelManager.top, nullptr) << "the table stays on the screen";
    Script(Key("Enter"));
    // This call goes on in the table left open, with the mark from the first call still set; Enter
    // then closes it and drops ListWindowKept.
    EXPECT_EQ(PickOfficersUnsorted(officers.data(), 5, kBriefMask, ListReportRow, nullptr), 1);
    EXPECT_FALSE(OfficerListState.flags & ListWindowKept);
    EXPECT_EQ(GamePanelManager.top, nullptr);
}

TEST_F(OfficerTable, AKeptSingleChoiceMovesItsMarkAsTheCallerAsks) {
    Script(Key("Down") + Space());
    EXPECT_EQ(ChooseOfficer(officers.data(), kBriefMask, ListReportRow, nullptr), static_cast<int>(officers[0]));
    ASSERT_TRUE(OfficerListState.flags & ListWindowKept);
    // The caller moves the mark to another officer, as a window that walks
    // through the list does.
    MarkOfficerInOpenList(officers.data(), officers[3]);
    // The mark is moved, not added: a single choice has one mark, so the old row must be cleared.
    EXPECT_EQ(ListMarks[0], 0u);
    EXPECT_EQ(ListMarks[3], 1u);
    EXPECT_EQ(FirstMarkedOfficer(officers.data()), static_cast<int>(officers[3]));
    // The next call clears that mark and goes on in the same table.
    Script(Key("Down") + Space());
    // Down reaches row 1, so the cursor had stayed on row 0 where the first choice was made;
    // moving the mark to row 3 did not move it.
    EXPECT_EQ(ChooseOfficer(officers.data(), kBriefMask, ListReportRow, nullptr), static_cast<int>(officers[1]));
    EXPECT_EQ(ListMarks[3], 0u);
    Script(Key("Escape"));
    EXPECT_EQ(ChooseOfficer(officers.data(), kBriefMask, ListReportRow, nullptr), kNoOfficer);
    EXPECT_EQ(GamePanelManager.top, nullptr);
}

TEST_F(OfficerTable, TheLoyaltySortPutsRulersFirstAndFreeOfficersLast) {
    std::vector<uint32_t> list(kOfficerCount + 1);
    ASSERT_GT(ListOfficers(0x40, list.data()), 0) << "the scenario has free officers";
    // Deliberately out of order, with the free officer first and the ruler third, so the checks on
    // both ends fail unless Create sorts.
    std::vector<uint32_t> mixed = {list[0], officers[1], officers[0], officers[2], kNoOfficer};
    ASSERT_EQ(GetOfficerStatus(static_cast<int>(officers[0])), OfficerRuler);
    uint32_t brief[26], detailed[34];
    // A single bit gives the columns 0 and 10, so loyalty is cell 1 of each row in the CellText
    // checks.
    BuildOfficerBriefColumns(1u << 10, brief);
    FilterOfficerDetailColumns(0, detailed);
    OfficerTableWindow window;
    window.Create(mixed.data(), &OfficerListState, 4, 0, 10, brief, detailed, OfficerFormationColumns, nullptr);
    // Create sorts the caller's array itself, without the window being opened. The middle two are
    // not checked, as their order hangs on the scenario's loyalty values.
    EXPECT_EQ(mixed[0], officers[0]);
    EXPECT_EQ(mixed[3], list[0]);
    // Ruler and free officer show the same dashes although they sort to opposite ends, so the text
    // alone could not prove the order.
    EXPECT_STREQ(window.CellText(0, 1), " ---");
    EXPECT_STREQ(window.CellText(3, 1), " ---");
    window.Teardown();
}

}  // namespace

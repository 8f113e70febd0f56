/*
 * Pins the rank title table in two ways: spot checks on chosen title numbers, including numbers
 * past the table's end, and a sweep that compares neighbouring rows.
 */
#include <string>

#include "data/rank_title.h"
#include "gtest/gtest.h"

namespace {

TEST(RankTitle, NamesMaximaAndFameByTitle) {
    const std::string general = "\x8F\xAB\x8C\x52";  // 将軍
    struct Case {
        int title;
        std::string name;
        int maxSoldiers, fame;
    } cases[] = {
        {0, "\x91\xE5" + general, 20000, 10000},
        {2, "\x8E\xD4\x8B\x52" + general, 19000, 9000},
        {38, "\x8B\xAD\x9C\x57" + general, 13500, 3500},
        {51, "\x8C\x52\x8E\x74" + general, 10000, 600},  // 軍師将軍
        {54, "\xE5\xE9" + general, 9000, 300},
        {60, "", 9000, 300},    // 55 and above read title 54; no name
        {255, "", 5000, 300},   // no title
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetRankTitleName(c.title), c.name) << c.title;
        EXPECT_EQ(GetRankMaxSoldiers(c.title), c.maxSoldiers) << c.title;
        EXPECT_EQ(GetRankFameNeeded(c.title), c.fame) << c.title;
    }
    EXPECT_STREQ(GetRankTitleLabel(255), "\x81\x7C\x81\x7C\x81\x7C\x81\x7C");
    EXPECT_EQ(GetRankTitleLabel(3), "\x89\x71" + general);
    EXPECT_TRUE(IsNoRankTitle(255));
    // Compares addresses, so an out-of-range title must give the very entry of title 54, not an
    // equal copy.
    EXPECT_EQ(&RankTitleOf(99), &RankTitleOf(54));
}

TEST(RankTitle, TableRunsFromHighestToLowest) {
    // Starts at 1 because each row is compared with the row before it. Equal neighbours pass; a
    // rise fails.
    for (int t = 1; t < kRankTitleCount; ++t) {
        EXPECT_LE(GetRankMaxSoldiers(t), GetRankMaxSoldiers(t - 1)) << t;
        EXPECT_LE(GetRankFameNeeded(t), GetRankFameNeeded(t - 1)) << t;
    }
}

}  // namespace

// Bouts of the tournament mode fought by automatic duels: a single bout
// ends with one duel and gives the winner hit points back; in a team bout
// the winner stays on and a strong vanguard clears the other team alone.
#include <gtest/gtest.h>

#include "duel/tournament_bouts.h"
#include "duel/tournament_entrants.h"
#include "tests/duel/duel_fixture.h"

namespace {

class TournamentBoutTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        ClearEntrantTable();
        ResetEntrantHitPoints();
        SetAllComputerPlayed();
        TournamentMenuChoice = 1;
        RegisterTournamentServices();
    }
    void TearDown() override {
        ClearEntrantTable();
        DuelTest::TearDown();
    }
    // Living officers other than the two of the fixture.
    std::vector<int> Others(size_t n) const {
        std::vector<int> list;
        for (int o = 1; o <= kOfficerCount && list.size() < n; ++o)
            if (o != a && o != b && GetOfficerStatus(o) != OfficerDead && GetOfficerPerson(o) < 492) list.push_back(o);
        return list;
    }
};

TEST_F(TournamentBoutTest, TheStrongerSingleEntrantWinsAndRecoversSome) {
    Entrant(a, 100, 4, 4);
    Entrant(b, 5, 4, 4);
    EntrantTable[0][0] = static_cast<uint16_t>(a);
    EntrantTable[1][0] = static_cast<uint16_t>(b);
    EXPECT_EQ(RunBout(0, 1, false, 0), 0);
    EXPECT_TRUE(PairingGrid[0][0]);
    EXPECT_GE(GetEntrantHitPoints(a), 40) << "the winner gets at least 40 back";
}

TEST_F(TournamentBoutTest, AStrongVanguardClearsTheOtherTeamAlone) {
    const std::vector<int> others = Others(8);
    ASSERT_EQ(others.size(), 8u);
    EntrantTable[0][0] = static_cast<uint16_t>(a);
    Entrant(a, 100, 4, 4);
    for (int p = 1; p < 5; ++p) EntrantTable[0][p] = static_cast<uint16_t>(others[static_cast<size_t>(p - 1)]);
    EntrantTable[1][0] = static_cast<uint16_t>(b);
    Entrant(b, 1, 1, 1);
    for (int p = 1; p < 5; ++p) EntrantTable[1][p] = static_cast<uint16_t>(others[static_cast<size_t>(p + 3)]);
    for (int p = 1; p < 5; ++p) Entrant(EntrantTable[1][p], 1, 1, 1);
    ASSERT_TRUE(IsTeamTournament());
    EXPECT_EQ(RunBout(0, 1, false, 0), 0);
    for (int q = 0; q < 5; ++q) EXPECT_TRUE(PairingGrid[0][q]) << "the vanguard fought position " << q;
    for (int p = 1; p < 5; ++p)
        for (int q = 0; q < 5; ++q) EXPECT_FALSE(PairingGrid[p][q]) << p << " against " << q;
}

}  // namespace

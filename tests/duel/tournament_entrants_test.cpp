// The tournament's entrants: the hit points the duel reads, the present
// officers and their draws (an empty list ends the draw; a beaten officer
// stays out), the similar-strength band, the free slots, the team's
// leader and the item transfer's threshold.
#include <gtest/gtest.h>

#include <algorithm>

#include "baselib/random.h"
#include "data/officer_table.h"
#include "duel/duel_services.h"
#include "duel/tournament_entrants.h"
#include "duel/tournament_records.h"
#include "tests/screens/info_window_fixture.h"

namespace {

class TournamentEntrantsTest : public InfoWindowTest {
protected:
    static constexpr int kOfficers = 12;
    void SetUp() override {
        InfoWindowTest::SetUp();
        Load(1);
        TournamentOfficerCount = kOfficers;
        for (int o = 1; o <= kOfficers; ++o) {
            SetOfficerStatus(o, OfficerGeneral);
            SetOfficerVigour(o, 100);
            SetOfficerWar(o, 50 + o);
        }
        ClearEntrantTable();
        ResetEntrantHitPoints();
        ForgetBeatenOfficers();
        ResetTournamentRecords();
        SetRandomSeed(7);
    }
    void TearDown() override {
        GetDuelServices() = DuelServices{};
        TournamentOfficerCount = 0;
        ForgetBeatenOfficers();
        InfoWindowTest::TearDown();
    }
};

TEST_F(TournamentEntrantsTest, HitPointsFollowTheOfficerThroughTheTableAndTheDuelsServices) {
    EntrantTable[0][0] = 3;
    EntrantTable[4][2] = 3;
    EXPECT_EQ(GetEntrantHitPoints(9), 100) << "not entered";
    RegisterTournamentServices();
    GetDuelServices().setEntrantHitPoints(3, 40);
    EXPECT_EQ(EntrantHitPoints[0][0], 40);
    EXPECT_EQ(EntrantHitPoints[4][2], 40);
    AddEntrantHitPoints(3, 50);
    EXPECT_EQ(GetDuelServices().getEntrantHitPoints(3), 90);
    AddEntrantHitPoints(3, 50);
    EXPECT_EQ(GetEntrantHitPoints(3), 100);
    EXPECT_FALSE(IsTeamTournament());
    EntrantTable[0][1] = 5;
    EXPECT_TRUE(IsTeamTournament());
}

TEST_F(TournamentEntrantsTest, ThePresentListLeavesOutTheAbsentTheEnteredAndTheSpent) {
    SetOfficerStatus(2, OfficerDead);
    SetOfficerVigour(4, 0);
    EntrantTable[3][0] = 6;
    SetOfficerCareerFlags(7, 0x400);
    const std::vector<int> list = ListPresentOfficers(false);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 5, 7, 8, 9, 10, 11, 12}));
    EXPECT_FALSE(TestOfficerCareerFlags(7, 0x400));
    // Similar strength to slot 0's officer of war 80: 60 up to 109.
    EntrantTable[0][0] = 1;
    SetOfficerWar(1, 80);
    SetOfficerWar(8, 59);
    SetOfficerWar(9, 60);
    SetOfficerWar(10, 109);
    SetOfficerWar(11, 110);
    for (int o : {3, 5, 7, 12}) SetOfficerWar(o, 20);
    EXPECT_EQ(ListPresentOfficers(true), (std::vector<int>{9, 10}));
    EntrantTable[0][0] = kNoEntrant;
    EXPECT_FALSE(IsSimilarStrength(9)) << "nobody to compare with";
}

TEST_F(TournamentEntrantsTest, DrawsRefreshTheSpentButNeverTheBeatenAndEndWhenNobodyIsLeft) {
    // Everybody but 5 is spent; 5 is drawn.
    for (int o = 1; o <= kOfficers; ++o) SetOfficerVigour(o, o == 5 ? 100 : 0);
    EXPECT_EQ(DrawRandomOfficer(false), 5);
    // 5 beaten too: the draw refreshes the others, but not the beaten ones.
    MarkBeatenOfficer(5);
    MarkBeatenOfficer(6);
    SetOfficerVigour(5, 0);
    for (int k = 0; k < 40; ++k) {
        const int o = DrawRandomOfficer(false);
        EXPECT_NE(o, 5);
        EXPECT_NE(o, 6);
        EXPECT_GE(o, 1);
        EXPECT_LE(o, kOfficers);
    }
    EXPECT_EQ(GetOfficerVigour(6), 0);
    // Everyone entered: the draw ends instead of naming an officer.
    for (int o = 1; o <= kOfficers; ++o) EntrantTable[o % kEntrantSlots][o / kEntrantSlots] = static_cast<uint16_t>(o);
    EXPECT_EQ(DrawRandomOfficer(false), kNoEntrant);
}

TEST_F(TournamentEntrantsTest, FreeSlotsTheLeaderAndTheTransferThreshold) {
    EXPECT_EQ(RandomFreeSlot(0, 16), 0);
    EntrantTable[0][0] = 1;
    for (int k = 1; k < 16; ++k) {
        const int slot = RandomFreeSlot(k, 16);
        ASSERT_NE(slot, kNoEntrant);
        EXPECT_EQ(EntrantTable[slot][0], kNoEntrant);
        EntrantTable[slot][0] = static_cast<uint16_t>(k + 1);
    }
    EXPECT_EQ(RandomFreeSlot(16, 16), kNoEntrant) << "a full table has no slot";
    // The leader: the highest base war, the later position on a tie.
    for (int p = 0; p < 5; ++p) EntrantTable[2][p] = static_cast<uint16_t>(p + 1);
    SetOfficerWar(2, 90);
    SetOfficerWar(4, 90);
    EXPECT_EQ(TeamLeader(2), 4);
    // Ten individual titles and one team title open the item transfer.
    SetIndividualTitles(1, 9);
    SetTeamTitles(2, 1);
    EXPECT_FALSE(CanTransferItems());
    SetIndividualTitles(3, 1);
    EXPECT_TRUE(CanTransferItems());
    SetTeamTitles(2, 0);
    EXPECT_FALSE(CanTransferItems());
}

}  // namespace

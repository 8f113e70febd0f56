// Relations between rulers, their seats and sums, and the fall of a ruler.
#include <cstring>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_moves.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_fall.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "world_fixture.h"

namespace {

constexpr int kUnreachable = 0xFFFF;

// Cities 1 - 2 - 3 - 4 in a line: ruler 1 (officer 10) in 1 and 2, ruler 2
// (officer 20) in 3, ruler 3 (officer 30) in 4.
class RulerRulesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LinkCityLine({1, 2, 3, 4});
        MakeRuler(1, 10, 1);
        ChangeCityRuler(2, 1);
        MakeRuler(2, 20, 3);
        MakeRuler(3, 30, 4);
        // -1 means that the game was not ended. The hook only records the code, so a test can go
        // on and look at it.
        quitCode = -1;
        GetWorldHooks().quitGame = [](int code) { quitCode = code; };
    }
    static int quitCode;
};
int RulerRulesTest::quitCode = -1;

TEST_F(RulerRulesTest, OnlyAStartOrEndOfAnAllianceRebuildsTheRoutes) {
    // The byte alone moves city 3 to ruler 1; the own routes from city 1
    // reach city 4 only once they are rebuilt.
    SetAllianceMonths(1, 3, 5);
    SetCityRuler(3, 1);
    // From 5 to 4 months the alliance neither starts nor ends, so the routes stay as they were,
    // although the owner of city 3 has changed.
    SetAllianceMonths(1, 3, 4);
    EXPECT_EQ(CountDownAlliance(3, 1), 3);
    EXPECT_EQ(GetCityDistance(1, 4, OwnRoute), kUnreachable);
    // One month left is still an alliance, so this call rebuilds nothing. The countdown to 0 ends
    // it, and only then does the own route 1 - 2 - 3 - 4 appear with its 3 steps.
    SetAllianceMonths(1, 3, 1);
    EXPECT_EQ(CountDownAlliance(1, 3), 0);
    EXPECT_EQ(GetCityDistance(1, 4, OwnRoute), 3);
    SetCityRuler(3, 2);
    // A new alliance rebuilds the routes too. City 3 is back with ruler 2, so it blocks the own
    // route, but the allied route may pass through it.
    SetAllianceMonths(1, 2, 12);
    EXPECT_EQ(GetCityDistance(1, 4, OwnRoute), kUnreachable);
    EXPECT_EQ(GetCityDistance(1, 4, AlliedRoute), 3);
    // Counting down an alliance that is already over stays at 0 and does not wrap below it.
    EXPECT_EQ(CountDownAlliance(1, 3), 0);
}

TEST_F(RulerRulesTest, FavourIsOneWayAndAlliancesBothWays) {
    SetFavourOwed(1, 2);
    EXPECT_TRUE(IsFavourOwed(1, 2));
    EXPECT_FALSE(IsFavourOwed(2, 1));
    // Setting the months must leave the favour alone, and clearing the favour below must leave the
    // months alone.
    SetAllianceMonths(1, 2, 7);
    EXPECT_EQ(GetAllianceMonths(2, 1), 7);
    EXPECT_TRUE(IsFavourOwed(1, 2));
    ClearFavourOwed(1, 2);
    EXPECT_FALSE(IsFavourOwed(1, 2));
    EXPECT_EQ(GetAllianceMonths(1, 2), 7);
    EXPECT_TRUE(AreRulersAdjacent(2, 1));
    EXPECT_FALSE(AreRulersAdjacent(1, 3));
    EXPECT_FALSE(AreAllied(1, 255));
    EXPECT_FALSE(AreRulersAdjacent(255, 1));
}

TEST_F(RulerRulesTest, SeatNameTroopsAndPatterns) {
    EXPECT_EQ(GetRulerSeat(1), 1);
    SetOfficerCity(10, 3);  // standing in a city he does not own
    // The seat is the city where the ruler's officer stands, but only if the ruler owns it; city 3
    // belongs to ruler 2, so he has no seat.
    EXPECT_EQ(GetRulerSeat(1), 255);
    EXPECT_EQ(GetRulerSeat(9), 255);
    EXPECT_STREQ(GetRulerName(255), "");
    const uint8_t* none = GetRulerColourPattern(255);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(none[i], 0xFF);
    EXPECT_EQ(std::memcmp(GetRulerColourPattern(1), RulerColourPatterns[GetRulerColour(1)], 8), 0);

    OfficerTraits traits;
    traits.soldiers = 700;
    MakeServing(11, 1, 2, traits);
    MakeServing(12, 1, 1, traits);
    EXPECT_EQ(GetRulerTroops(1), 1400);
    // Officers 10, 11 and 12. Number 10 still counts although his city was set to 3 above.
    EXPECT_EQ(CountRulerOfficers(1), 3);
    EXPECT_TRUE(IsCityNextToRuler(1, 3));
    EXPECT_FALSE(IsCityNextToRuler(1, 4));
    EXPECT_TRUE(CanRulerAttackCity(1, 3));
    SetOfficerRank(12, 30);
    EXPECT_EQ(FindRankHolder(1, 30), 12);
    EXPECT_EQ(FindRankHolder(2, 30), 0xFFFF);
}

TEST_F(RulerRulesTest, ActionsGate) {
    SetRulerActions(1, 1);
    EXPECT_TRUE(CheckActionsLeft(1));
    SetRulerActions(1, 0);
    EXPECT_FALSE(CheckActionsLeft(1));
}

TEST_F(RulerRulesTest, FallenRulerLeavesNobodyOutsideTheLists) {
    MakeServing(11, 1, 2);
    MakeServing(12, 1, 2);
    // Officer 13 trains in city 3, which belongs to ruler 2. A fall that only went through the
    // ruler's own cities would miss him and leave him tied to a ruler who is gone.
    MakeTrainee(13, 1, 3);
    MakeFree(14, 3);
    SetOfficerBoundRuler(14, 1);
    SetOfficerDevoted(14);
    SetAllianceMonths(1, 2, 10);
    SetMainEnemy(3, 1);
    SetJointOpPartner(3, 1);
    SetJointOpTargetCity(3, 2);
    // The partnership is entered on both sides, because the fall must also clear the partner's
    // half: ruler 2 loses his partner and the kind goes from 3 to 0.
    SetWeaponDevPartner(1, 2);
    SetWeaponDevPartner(2, 1);
    SetWeaponDevKind(2, 3);
    SetRulerGold(1, 5000);
    // His ruler officer is gone already; two officers still serve in city 2.
    KillOfficer(10);

    HandleRulerFall(1);
    EXPECT_TRUE(IsRulerGone(1));
    EXPECT_EQ(GetRulerFirstCity(1), 255);
    for (int city : {1, 2}) EXPECT_TRUE(IsCityVacant(city));
    // The two who still served become free where they stood and in the same order.
    EXPECT_EQ(FreeList(2), (std::vector<int>{11, 12}));
    EXPECT_EQ(GetOfficerStatus(13), OfficerFree);
    EXPECT_FALSE(IsOfficerDevoted(14));
    EXPECT_EQ(GetOfficerBoundRuler(14), 255);
    EXPECT_FALSE(AreAllied(1, 2));
    EXPECT_EQ(GetMainEnemy(3), 255);
    EXPECT_EQ(GetJointOpPartner(3), 255);
    EXPECT_EQ(GetWeaponDevPartner(2), 255);
    EXPECT_EQ(GetWeaponDevKind(2), 0);
    EXPECT_EQ(GetRulerGold(1), 0);
    EXPECT_FALSE(AreRulersAdjacent(1, 2));
    EXPECT_EQ(quitCode, -1);  // computer rulers fell; the game goes on
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(RulerRulesTest, GameEndsWhenTheLastPersonOrTheLastRulerFalls) {
    struct Case {
        const char* what;
        std::vector<int> players, falling;
        int quit;
        bool noPlayerLeft;
    };
    // A fall ends the game only when no ruler played by a person remains: with 1 and 2 as persons,
    // losing 2 changes nothing, but with 2 alone it quits with code 1.
    const Case cases[] = {
        {"a computer ruler", {1}, {2}, -1, false},
        {"one of two persons", {1, 2}, {2}, -1, false},
        {"the last person", {2}, {2}, 1, true},
        {"every ruler", {}, {1, 2, 3}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp is called again by hand for each case; otherwise the fallen rulers, the players
        // and the quit code of the case before would carry over.
        SetUp();
        for (int ruler : c.players) SetPlayerControl(ruler);
        for (int ruler : c.falling) HandleRulerFall(ruler);
        EXPECT_EQ(quitCode, c.quit);
        EXPECT_EQ(NoPlayerRulerLeft(), c.noPlayerLeft);
    }
}

TEST_F(RulerRulesTest, RulerSortsAndCounts) {
    SetRulerGold(1, 300);
    SetRulerGold(2, 900);
    SetRulerGold(3, 300);
    uint32_t list[] = {1, 2, 3, 255};
    SortRulersByScoreDefault(list, [](int r) { return static_cast<uint32_t>(GetRulerGold(r)); },
                             nullptr);
    // The highest gold comes first. Rulers 1 and 3 both have 300 and keep their order, and the
    // closing 255 stays last.
    EXPECT_EQ(std::vector<uint32_t>(list, list + 4), (std::vector<uint32_t>{2, 1, 3, 255}));
    int count = GetRulerCount();
    HandleRulerFall(3);
    EXPECT_EQ(GetRulerCount(), count - 1);
}

}  // namespace

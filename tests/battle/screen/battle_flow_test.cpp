// A shown battle through the game flow's own entry: the pending battle of a
// person's city run by RunShownBattle with the shell's battle services, the
// person placing his defenders by clicks, the days played (the sides hold
// until their orders are in the game) and the result told, then the
// aftermath; frames on the way committed beside this test.
#include "battle_screen_fixture.h"

#include "battle/battle_aftermath.h"
#include "data/game_state.h"
#include "game/battle_services.h"
#include "game/rulers_turns.h"

namespace {

class BattleFlowTest : public BattleScreenTest {
protected:
    void TearDown() override {
        SetBattleServices(BattleServices{});
        BattleScreenTest::TearDown();
    }
};

TEST_F(BattleFlowTest, APersonsCityHoldsOutToTheLastDay) {
    BattleServices services;
    services.isUnseen = IsBattleUnseen;
    services.setUnseen = SetBattleUnseen;
    services.getWinner = GetBattleWinner;
    services.getSideRuler = GetSideRuler;
    services.runFieldBattle = RunFieldBattle;
    services.aftermath = [] { BattleAftermath(); };
    SetBattleServices(services);
    RegisterBattleScreen();

    SetRandomSeed(8);
    MakeBattle();
    SetPlayerControl(GetSideRuler(1));
    SetBattleDay(26);
    // The defenders' free cells in the first view, away from the prompt and
    // the view's edges, computed on the map the battle will load.
    const int first = GetSideUnitHead(1);
    std::vector<Point> cells;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 20; ++x) {
            const Point c(32 * x + 16, kStatusBarHeight + 32 * y + 16);
            if (!CanDeployAt(x, y, first, true) || c.x < 24 || c.x > 600 || c.y < 72 || c.y > 440) continue;
            if (c.x > 80 && c.x < 560 && c.y > 180 && c.y < 300) continue;
            cells.push_back(Point(x, y));
        }
    ASSERT_GE(cells.size(), 3u);
    std::string script = "wait 1500\nshot battle_flow_deploy.png\n";
    for (int i = 0; i < 3; ++i) script += Click(32 * cells[i].x + 16, kStatusBarHeight + 32 * cells[i].y + 16);
    script += "wait 1200\nshot battle_flow_days.png\nwait 2600\nshot battle_flow_result.png\n";
    Script(script);
    RunShownBattle();
    ExpectShot("battle_flow_deploy");
    ExpectShot("battle_flow_days");
    ExpectShot("battle_flow_result");
    EXPECT_EQ(GetBattleWinner(), CampDefence);
    EXPECT_EQ(GetBattleEndReason(), EndDefenceHeld);
    for (int u = GetSideUnitHead(1); u != kBattleNone; u = GetOfficerNext(u))
        EXPECT_TRUE(IsUnitOnMap(u) || GetUnitArrivalDelay(u) > 0);
}

}  // namespace

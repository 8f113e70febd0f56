// A person's discontented city without a governor asks for an officer: the
// player says yes, and closing the pick list does not refuse it; the
// officer chosen moves there and the people are pleased. The frame of the
// pick list, without its cancel button, and of the people's thanks are
// compared with the committed PNGs.
#include <gtest/gtest.h>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "end_game_fixture.h"
#include "events/standing_effects.h"
#include "year_world.h"

namespace {

class CityAsks : public EndGameTest {
protected:
    void SetUp() override {
        EndGameTest::SetUp();
        OpenCastFaces();
    }
    void TearDown() override {
        CloseFaceFiles();
        EndGameTest::TearDown();
    }
};

TEST_F(CityAsks, ClosingThePickListDoesNotRefuseTheCity) {
    std::string error;
    ASSERT_TRUE(LoadYearScenario(OSK_ASSETS, error)) << error;
    SetRulerFamePoints(1, 900);
    // City 5 asks; its neighbours of the same ruler have officers to spare.
    for (int c : {1, 4, 6}) SetCityLoyalty(c, 80);
    SetCityLoyalty(5, 0);
    for (int o : {20, 21, 22, 23}) MakeServing(o, 1, 6);
    ASSERT_EQ(GetCityGovernor(5), 0xFFFF);
    for (uint32_t seed = 1;; ++seed) {
        SetMonthSeed(seed);
        if (MonthSeededChance((GetRulerFame(1) / 50 + 100) / 6, 0xFFFF, 0xFFFF)) break;
    }
    // The townsperson's plea put away, the question answered yes, Escape on
    // the pick list, which has no cancel, then its first officer chosen and
    // the people's thanks put away.
    Script("wait 3000\nkey Enter\nwait 1000\nkey Enter\nwait 1000\nkey Escape\nwait 1000\nshot city-asks-pick-list.png\n"
           "key Down\nkey Enter\nwait 1000\nshot city-asks-thanks.png\nkey Enter\nwait 3000\n");
    TryCityAsksForOfficer();
    int moved = 0;
    for (int o : {10, 20, 21, 22, 23}) moved += GetOfficerCity(o) == 5;
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(GetCityLoyalty(5), 10);
    EXPECT_TRUE(ScriptDone());
    ExpectShot("city-asks-pick-list.png");
    ExpectShot("city-asks-thanks.png");
}

}  // namespace

// The court incident of a famous person's ruler in the castle town, told by
// the ruler and his adviser in their speech windows: the search costs the
// seat its people's loyalty, and leaving it alone may lose a third of the
// stores, but never those of a ruler with 3 gold and 3 food. The choice
// list's frame is compared with the committed PNG.
#include <gtest/gtest.h>

#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "end_game_fixture.h"
#include "events/standing_effects.h"

namespace {

constexpr int kAdviser = 20;

class CourtIncident : public EndGameTest {
protected:
    void SetUp() override {
        EndGameTest::SetUp();
        OpenCastFaces();
        MakeThreeRulers();
        MakeServing(kAdviser, 1, 1, {.intelligence = 90});
        SetRulerAdviser(1, kAdviser);
        SetRulerFamePoints(1, 900);
        SetOfficerCharm(1, 50);
    }
    void TearDown() override {
        CloseFaceFiles();
        EndGameTest::TearDown();
    }
    // The first seed from 'from' on whose first draw gives the castle town.
    static uint32_t CastleTownSeed(uint32_t from) {
        for (uint32_t seed = from;; ++seed) {
            RandomGenerator g;
            g.SetRandomSeed(seed);
            if (g.RandomBelow(10) >= 8) return seed;
        }
    }
    // The incident from the seed, answered with the choice's line of the
    // list (1 the search, 2 leave alone) once the three lines are said.
    static void PlayIncident(uint32_t seed, int downs, int gold, int food) {
        SetRulerGold(1, gold);
        SetRulerFood(1, food);
        SetCityLoyalty(1, 70);
        SetRulerFamePoints(1, 900);
        SetRandomSeed(seed);
        std::string keys;
        for (int i = 0; i < downs; ++i) keys += "key Down\n";
        Script("wait 11000\nshot court-castle-town.png\n" + keys + "key Enter\nwait 20000\n");
        TryCourtIncident(1);
    }
};

TEST_F(CourtIncident, TheSearchCostsTheSeatsLoyalty) {
    PlayIncident(CastleTownSeed(1), 1, 1000, 1000);
    // (150 - charm 50) / 10.
    EXPECT_EQ(GetCityLoyalty(1), 60);
    EXPECT_EQ(GetRulerFamePoints(1), 900 - 15);
    EXPECT_EQ(GetRulerGold(1), 1000);
    ExpectShot("court-castle-town.png");
}

TEST_F(CourtIncident, RobbersTakeAThirdOfTheStoresButNotTheLastFew) {
    // The first castle town whose robbers come (30 % of them).
    uint32_t robbed = 0;
    for (uint32_t seed = CastleTownSeed(1); robbed == 0 && seed < 1000; seed = CastleTownSeed(seed + 1)) {
        PlayIncident(seed, 2, 1000, 100);
        if (GetRulerGold(1) != 1000) robbed = seed;
    }
    ASSERT_NE(robbed, 0u) << "no robbers came";
    EXPECT_EQ(GetRulerGold(1), 700);
    EXPECT_EQ(GetRulerFood(1), 70);
    EXPECT_EQ(GetCityLoyalty(1), 70);
    EXPECT_EQ(GetRulerFamePoints(1), 900 + 15);
    // The same draws with 3 gold and 3 food.
    PlayIncident(robbed, 2, 3, 3);
    EXPECT_EQ(GetRulerGold(1), 3);
    EXPECT_EQ(GetRulerFood(1), 3);
}

}  // namespace

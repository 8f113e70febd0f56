// The court's envoy in July of a historical year: with nobody to summon,
// the donation is asked of a person's ruler through the envoy's words, the
// court's speech window and the question with the amount and the gold.
// The frames of the court naming the amount and of the question are
// compared with the committed PNGs.
#include <gtest/gtest.h>

#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "end_game_fixture.h"
#include "events/court_events.h"
#include "ui/face_cache.h"

namespace {

class CourtEnvoy : public EndGameTest {
protected:
    void SetUp() override {
        EndGameTest::SetUp();
        OpenCastFaces();
        MakeThreeRulers();
        SetScenario(1);
        SetYear(190);
        SetMonth(7);
        SetRulerFamePoints(1, 900);
        SetOfficerDuty(1, 15);
        for (int c : {1, 4}) {
            ChangeCityRuler(c, 1);
            SetCityLoyalty(c, 50);
        }
    }
    void TearDown() override {
        CloseFaceFiles();
        EndGameTest::TearDown();
    }
};

TEST_F(CourtEnvoy, WithNobodySummonedTheCourtAsksAPersonForADonation) {
    // City 11 has no holder to punish; the duty's 15 % draw passes, and the
    // amount is a third of the gold, 2,000 and a draw of 0..1000.
    ASSERT_TRUE(IsCityVacant(11));
    SetRulerGold(1, 9000);
    for (uint32_t seed = 1;; ++seed) {
        RandomGenerator g;
        g.SetRandomSeed(seed);
        if (g.PercentChance(15)) {
            SetRandomSeed(seed);
            break;
        }
    }
    const int fame = GetRulerFamePoints(1);
    Script("wait 10000\nshot court-amount.png\nkey Enter\nwait 10000\nshot court-donation.png\nkey Enter\nwait 10000\nkey Enter\nwait 10000\n");
    RunSpecialEvents();
    EXPECT_GE(GetRulerGold(1), 9000 - 6000);
    EXPECT_LE(GetRulerGold(1), 9000 - 5000);
    EXPECT_GT(GetRulerFamePoints(1), fame);
    EXPECT_EQ(GetCityLoyalty(4), 60);
    ExpectShot("court-amount.png");
    ExpectShot("court-donation.png");
}

}  // namespace

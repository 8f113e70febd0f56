// A person's city riots and the ruler answers through the real boxes: the
// choice list offers the money only when the treasury holds the price, a
// declined price goes back to the list, and a city with nobody to answer
// suffers the riot without a choice. The frames of the list and the price's
// question are compared with the committed PNGs.
#include <gtest/gtest.h>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/ruler_table.h"
#include "end_game_fixture.h"
#include "events/peoples_mood.h"

namespace {

class RiotAnswers : public EndGameTest {
protected:
    void SetUp() override {
        EndGameTest::SetUp();
        MakeThreeRulers();
        SetRulerFamePoints(1, 500);
        // The riot is told in a box: nobody else serves at the seat.
        SetCityLoyalty(1, 50);
        ChangeCityRuler(4, 1);
        SetCityLoyalty(4, 50);
    }
};

TEST_F(RiotAnswers, ThePersonChoosesFromTheListTheTreasuryAllows) {
    struct Case {
        const char* what;
        int gold;
        std::string script;
        const char* shot;
        int loyalty;      // after the answer
        bool paid;
    };
    // Loyalty 50: the price is 5,000 and a draw of 0..99. The told riot's
    // box passes by itself; Down first takes the list's first line.
    const Case cases[] = {
        {"1,000 gold: persuade or suppress, suppressed", 1000,
         "wait 3000\nshot riot-two-choices.png\nkey Down\nkey Down\nkey Down\nkey Enter\nwait 3000\n",
         "riot-two-choices.png", 35, false},
        {"10,000 gold: the price declined, then paid", 10000,
         "wait 3000\nshot riot-three-choices.png\nkey Down\nkey Down\nkey Down\nkey Enter\nwait 500\n"
         "shot riot-price.png\nkey Escape\nwait 500\nkey Down\nkey Down\nkey Down\nkey Enter\nwait 500\nkey Enter\nwait 3000\n",
         "riot-three-choices.png", 65, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCityLoyalty(1, 50);
        SetRulerGold(1, c.gold);
        const int fame = GetRulerFamePoints(1);
        Script(c.script);
        EXPECT_EQ(HandlePlayerRiot(1), 0);
        EXPECT_TRUE(ScriptDone()) << "the boxes waited for the player";
        EXPECT_EQ(GetCityLoyalty(1), c.loyalty);
        if (c.paid) {
            EXPECT_GE(GetRulerGold(1), c.gold - 5099);
            EXPECT_LE(GetRulerGold(1), c.gold - 5000);
            EXPECT_EQ(GetRulerFamePoints(1), fame + 5);
            ExpectShot("riot-price.png");
        } else {
            EXPECT_EQ(GetRulerGold(1), c.gold);
            EXPECT_EQ(GetRulerFamePoints(1), fame - 15);
        }
        ExpectShot(c.shot);
    }
}

TEST_F(RiotAnswers, ACityWithNobodyServingSuffersTheRiot) {
    SetRulerGold(1, 100000);
    Script("wait 500\nshot riot-unmanned.png\nkey Enter\n");
    EXPECT_EQ(HandlePlayerRiot(4), 1);
    EXPECT_TRUE(ScriptDone()) << "the still waited for its confirmation";
    EXPECT_EQ(GetRulerGold(1), 100000) << "no choice was offered";
    ExpectShot("riot-unmanned.png");
}

}  // namespace

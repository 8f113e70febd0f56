// The rice trade on the tables: the limits the market sets, and stocks
// that stay between nothing and their caps whatever the amount.
#include <gtest/gtest.h>

#include "commands/trade_patrol_command.h"
#include "data/current_ruler.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "world_fixture.h"

namespace {

// One ruler and one trader are enough, since a trade is between the ruler's own stocks and the
// market.
constexpr int kRuler = 1, kLord = 1, kCity = 5, kTrader = 10;
// Gold and food share this cap; the rows count back from it to leave room for just a few units.
constexpr int kCap = 3000000;

class RiceTradeTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        MakeRuler(kRuler, kLord, kCity);
        MakeServing(kTrader, kRuler, kCity);
        SetOfficerPostFlags(kTrader, PostSpecial);
        SetOfficerVigour(kTrader, 100);
        SetRulerActions(kRuler, 3);
        // The two rates run in opposite directions to keep the rows readable: 10 food sell for 1
        // gold, while 1 gold buys 4 food.
        SetFoodSellRate(10);
        SetFoodBuyRate(4);
        CurrentRuler = kRuler;
    }
};

TEST_F(RiceTradeTest, TheLimitsFollowTheStocksTheRatesAndTheCaps) {
    // The smallest bound wins. Room for 2 gold allows a sale of 2 x 10 = 20 food, and 100 gold
    // buys 100 x 4 = 400. Where stocks and room are ample, both limits stop at 50000.
    struct Case {
        const char* what;
        int gold, food;
        int sellLimit, buyLimit;
    } const cases[] = {
        {"plenty of both", 100000, 100000, 50000, 50000},
        {"little food: all of it", 100000, 3000, 3000, 50000},
        {"no food: still one gold's worth", 100000, 0, 10, 50000},
        {"gold near its cap", kCap - 2, 100000, 20, 50000},
        {"little gold buys little", 100, 100000, 50000, 400},
        {"food near its cap", 100000, kCap - 7, 50000, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetRulerGold(kRuler, c.gold);
        SetRulerFood(kRuler, c.food);
        int limit = 0, minimum = 0;
        // Both calls write to the same two variables, so the sale's results must be checked before
        // the purchase limit is asked for.
        GetRiceSellLimit(kRuler, limit, minimum);
        EXPECT_EQ(minimum, 10);
        EXPECT_EQ(limit, c.sellLimit);
        GetRiceBuyLimit(kRuler, limit, minimum);
        EXPECT_EQ(minimum, 1);
        EXPECT_EQ(limit, c.buyLimit);
    }
    // A sale rounds down, 99 / 10 to 9, and a purchase rounds up, 9 / 4 to 3, so a broken lot
    // never favours the ruler.
    EXPECT_EQ(RiceSaleGold(99), 9);
    EXPECT_EQ(RicePurchaseCost(9), 3) << "rounded up";
}

// Whatever is asked, neither stock goes below nothing or past its cap.
TEST_F(RiceTradeTest, TradesHoldTheStocksBetweenNothingAndTheCaps) {
    // An amount that does not fit is cut down, not refused. With room for 1 gold, a sale of 100
    // food shrinks to 10; with room for 2 food, a purchase of 8 shrinks to 2 and still costs a
    // whole gold.
    struct Case {
        const char* what;
        bool selling;
        int gold, food, amount;
        int goldAfter, foodAfter;
    } const cases[] = {
        {"a plain sale", true, 1000, 5000, 1000, 1100, 4000},
        {"selling more food than there is", true, 1000, 50, 500, 1005, 0},
        {"a sale past the gold's cap sells what it fits", true, kCap - 1, 5000, 100, kCap, 4990},
        {"a plain purchase", false, 1000, 5000, 401, 899, 5401},
        {"buying more than the gold pays", false, 10, 0, 1000, 0, 40},
        {"a purchase past the food's cap buys what fits", false, 1000, kCap - 2, 8, 999, kCap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetRulerGold(kRuler, c.gold);
        SetRulerFood(kRuler, c.food);
        if (c.selling)
            SellRice(kRuler, kTrader, c.amount, false);
        else
            BuyRice(kRuler, kTrader, c.amount, false);
        EXPECT_EQ(GetRulerGold(kRuler), c.goldAfter);
        EXPECT_EQ(GetRulerFood(kRuler), c.foodAfter);
    }
    // The world is not reset between the rows, so this covers all six trades together.
    EXPECT_EQ(GetRulerActions(kRuler), 3) << "uncharged trades spend nothing";
    // The last row left food at its cap and 999 gold, so these 10 food can really be sold. The
    // final argument is what makes the trade cost an action and 20 vigour and mark the trader as
    // having acted.
    SellRice(kRuler, kTrader, 10, true);
    EXPECT_EQ(GetRulerActions(kRuler), 2);
    EXPECT_EQ(GetOfficerVigour(kTrader), 80);
    EXPECT_TRUE(HasOfficerActed(kTrader));
}

}  // namespace

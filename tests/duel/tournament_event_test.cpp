// The campaign's tournament: its month and years, who may enter, how the
// bracket is seeded (one ruler's two entrants meet only in the final), the
// unwatched bouts, the stages to a champion and the prizes.
#include <gtest/gtest.h>

#include <set>

#include "baselib/random.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "duel/tournament_event.h"
#include "tests/screens/info_window_fixture.h"

namespace {

// Calls the event functions directly on the officer and ruler tables. Each case starts from
// Load(1) and seed 3, so the officers found by scanning and the random draws repeat from run to
// run. In the bracket case SeedEventBracket must come first: it fills the shared EventBracket,
// PlayEventStages then plays that bracket through, and the checks read the outcome back from
// EventBracket.stages, EventWinner and EventRunnerUp.
class TournamentEventTest : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        Load(1);
        SetRandomSeed(3);
    }
};

TEST_F(TournamentEventTest, OnlyAprilOf189To220WithTheOption) {
    struct Case {
        int year, month;
        bool option, held;
    };
    // 189 and 220 are the end years and still count; 188 and 221 lie just outside. The year 200 is
    // well within, so there the month or the option alone causes the refusal.
    for (const Case& c : {Case{189, 4, true, true}, Case{220, 4, true, true}, Case{188, 4, true, false},
                          Case{221, 4, true, false}, Case{200, 3, true, false}, Case{200, 5, true, false},
                          Case{200, 4, false, false}}) {
        SetYear(c.year);
        SetMonth(c.month);
        // Cleared explicitly, since the flag set by the six cases before would otherwise still be
        // on in the last one.
        if (c.option) SetStartOptionFlag(0x80);
        else ClearStartOptionFlag(0x80);
        EXPECT_EQ(IsTournamentEventMonth(), c.held) << c.year << "/" << c.month << " option " << c.option;
    }
}

TEST_F(TournamentEventTest, EligibilityByWarAndThePrizes) {
    int plain = 0, ruler = 0;
    for (int o = 1; o <= kOfficerCount && (plain == 0 || ruler == 0); ++o) {
        // Ruler number 255 is skipped because the number is used below to set and read a ruler's
        // gold.
        if (GetOfficerStatus(o) == OfficerDead || GetOfficerRuler(o) == 255) continue;
        if (IsOfficerRuler(o)) ruler = ruler ? ruler : o;
        else if (!IsOfficerDevoted(o)) plain = plain ? plain : o;
    }
    ASSERT_NE(plain, 0);
    ASSERT_NE(ruler, 0);
    // An injury from the loaded data could otherwise affect the result; here war alone is to
    // decide.
    for (int o : {plain, ruler}) SetOfficerInjury(o, 0);
    SetOfficerWar(plain, 80);
    SetOfficerWar(ruler, 89);
    EXPECT_TRUE(IsEventEligible(plain));
    EXPECT_FALSE(IsEventEligible(ruler)) << "a ruler needs 90";
    SetOfficerWar(ruler, 90);
    EXPECT_TRUE(IsEventEligible(ruler));
    SetOfficerWar(plain, 79);
    EXPECT_FALSE(IsEventEligible(plain));
    // The prizes: gold to the ruler, fame to the officer, within their caps.
    const int r = GetOfficerRuler(plain);
    SetRulerGold(r, 100);
    SetOfficerFame(plain, 9800);
    // Gold shows the full prize, 100 + 10000 = 10100, while fame stops at its cap of 10000.
    GrantEventPrize(plain, 0);
    EXPECT_EQ(GetRulerGold(r), 10100);
    EXPECT_EQ(GetOfficerFame(plain), 10000);
    SetRulerGold(r, 2999000);
    SetOfficerFame(plain, 100);
    // Now the other way round: gold is cut at 3000000, and fame shows the full 500, from 100 to
    // 600.
    GrantEventPrize(plain, 1);
    EXPECT_EQ(GetRulerGold(r), 3000000);
    EXPECT_EQ(GetOfficerFame(plain), 600);
}

TEST_F(TournamentEventTest, OneRulersEntrantsMeetOnlyInTheFinalAndEveryBoutHasAWinner) {
    // Entrants 2k and 2k+1 belong to ruler k; pick living officers.
    std::array<int, 8> entrants{};
    int n = 0;
    for (int o = 1; o <= kOfficerCount && n < 8; ++o)
        if (GetOfficerStatus(o) != OfficerDead) entrants[static_cast<size_t>(n++)] = o;
    ASSERT_EQ(n, 8);
    for (int o : entrants) SetOfficerWar(o, 70), SetOfficerInjury(o, 0);
    // Repeated because a single random seeding could keep the pairs apart by luck.
    for (int round = 0; round < 30; ++round) {
        SeedEventBracket(entrants);
        std::set<int> seen(EventBracket.officers.begin(), EventBracket.officers.end());
        EXPECT_EQ(seen.size(), 8u);
        for (size_t k = 0; k < 4; ++k) {
            const auto at = [&](int o) {
                return std::find(EventBracket.officers.begin(), EventBracket.officers.end(), o) - EventBracket.officers.begin();
            };
            // Slots 0 to 3 and 4 to 7 are the halves. Slots 2 and 6 give true and false and pass;
            // 5 and 6 give false twice and fail.
            EXPECT_NE(at(entrants[2 * k]) < 4, at(entrants[2 * k + 1]) < 4) << "ruler " << k << " round " << round;
        }
        // Static so that the lambda can count without a capture; it is initialised only once,
        // hence the reset in each round.
        static int shown;
        shown = 0;
        PlayEventStages(false, [](int) { ++shown; });
        EXPECT_EQ(shown, 2) << "before the first bout and after the final";
        int champions = 0;
        for (uint8_t b : EventBracket.stages) champions += b == 0x0F ? 1 : 0;
        EXPECT_EQ(champions, 1);
        EXPECT_NE(EventWinner, EventRunnerUp);
        // Officers and stages share their index, so the winner's position also finds his stage.
        const auto slot = std::find(EventBracket.officers.begin(), EventBracket.officers.end(), EventWinner);
        EXPECT_EQ(EventBracket.stages[static_cast<size_t>(slot - EventBracket.officers.begin())], 0x0F);
    }
    // Equal values are drawn again: a bout always has one of the two.
    SetOfficerWar(entrants[0], 50);
    SetOfficerWar(entrants[1], 50);
    for (int k = 0; k < 50; ++k) {
        const int w = DecideBoutByAbility(entrants[0], entrants[1]);
        EXPECT_TRUE(w == entrants[0] || w == entrants[1]);
    }
}

TEST_F(TournamentEventTest, FourQualifiersAllGoAndMoreAreDrawnWithoutRepeats) {
    EXPECT_EQ(DrawEventRulers({3, 5, 7, 9}), (std::array<int, 4>{3, 5, 7, 9}));
    for (int k = 0; k < 20; ++k) {
        const std::array<int, 4> drawn = DrawEventRulers({1, 2, 3, 4, 5, 6});
        // A set drops repeats, so four members mean four different rulers.
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 4u);
        for (int r : drawn) EXPECT_TRUE(r >= 1 && r <= 6);
    }
}

}  // namespace

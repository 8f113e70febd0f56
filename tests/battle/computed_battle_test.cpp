/*
 * Tests battles that are computed instead of played. Single blows and side turns are run directly
 * on a few known units, while whole battles go through AutoBattle from set-ups drawn from a seed.
 * The fixture supplies a made-up grid and empties the hook tables, and several tests call its
 * SetUp again halfway to start another battle. In the long run a watcher hangs on the progress
 * view's refresh hook, so the battle rules are checked during the fight as well as after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "baselib/random.h"
#include "battle/battle_ai.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/computed_battle.h"
#include "battle/day_phases.h"
#include "battle_fixture.h"
#include "battle_invariants.h"
#include "data/battle_context.h"
#include "data/officer_table.h"

namespace {

// Castle cells the next grid will hold. It sits at file level because the loader is a plain
// function with no fixture to read from, so it must be set before the battle loads its grid.
int GridCastles = 0;
bool FixtureGrid(int, uint8_t* terrain, uint8_t* zones) {
    std::fill(terrain, terrain + kBattleCellCount, uint8_t{1});
    std::fill(zones, zones + kBattleCellCount, uint8_t{255});
    // With rows of 25 cells, indices 300, 307 and 314 lie in row 12 at columns 0, 7 and 14, so up
    // to three castles stand apart from each other.
    for (int k = 0; k < GridCastles; ++k) terrain[300 + 7 * k] = 7;
    return true;
}

BattleInvariants* Watch = nullptr;
// Keeps the first broken rule only. Once it is filled CheckAfterAction stops checking, so later
// faults that follow from the first cannot hide it.
std::string Fault;
int Actions = 0;
void CheckAfterAction() {
    // Counted before the early return, so the total stays right even after a fault has been found.
    ++Actions;
    if (!Fault.empty() || Watch == nullptr) return;
    Fault = Watch->Check();
}

struct EndState {
    int winner, reason, day;
    std::vector<int> soldiers;
    std::vector<int> captives;
    // Compares the captives as lists, so the same prisoners chained in another order count as a
    // different end.
    bool operator==(const EndState&) const = default;
};

class ComputedBattleTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The hooks must be emptied here and not just in TearDown, since tests that call SetUp
        // again would otherwise carry the last battle's hooks, and its watcher, into the next one.
        GetProgressView() = {};
        GetComputedDayPhases() = {};
        GetBattleAiServices() = {};
        GridCastles = 0;
        SetBattleGridLoader(FixtureGrid);
        SetBattleUnseen(1);  // as the game flow marks a computed battle
        Fault.clear();
        Actions = 0;
    }
    void TearDown() override {
        SetBattleGridLoader(nullptr);
        SetBattleUnseen(0);
        GetProgressView() = {};
        Watch = nullptr;
    }
    // Keeps only a pointer, so the watcher must outlive the battle it observes. Call it after
    // SetUp, which empties the view it fills.
    static void Watched(BattleInvariants& watch) {
        Watch = &watch;
        GetProgressView().print = [](int, int, int, const char*) {};
        GetProgressView().refresh = CheckAfterAction;
    }
    // Reads the live tables, so it has to be called before the next SetUp.
    static EndState End() {
        EndState e{GetBattleWinner(), GetBattleEndReason(), GetBattleDay(), {}, {}};
        for (int o = 1; o < 100; ++o) e.soldiers.push_back(GetOfficerSoldiers(o));
        // The limit of 60 steps ends the walk if a broken chain runs in a circle, so the test
        // fails instead of hanging.
        for (int s = 1; s <= 4; ++s)
            for (int o = GetSideCaptiveHead(s), n = 0; o != kBattleNone && n < 60; o = GetOfficerNext(o), ++n)
                e.captives.push_back(o);
        return e;
    }
    // A battle drawn from the seed: 1..10 units a side, some late, some with
    // tactics, on a flat, mountain or water battlefield with 0..3 castles.
    static void MakeBattle(uint32_t seed) {
        // The set-up draws from its own seed: battle 17 uses 17 * 7919 + 3 = 134626. Adding,
        // removing or reordering a draw below changes the battles that all seeds stand for.
        SetRandomSeed(seed * 7919u + 3u);
        static const int cities[3] = {2, 5, 11};
        GetBattleContext().targetCity = cities[seed % 3];
        // Remainders by 3 and by 4 share no factor, so twelve seeds in a row meet each pairing of
        // city and castle count. Seed 17 gives city 11 with one castle, seed 42 city 2 with two.
        GridCastles = static_cast<int>(seed % 4);
        static const int tactics[7] = {13, 14, 16, 29, 10, 12, 4};
        for (int side : {1, 3}) {
            const int n = RandomBelow(10) + 1;
            for (int k = 0; k < n; ++k) {
                // With at most ten units a side the officers are 10 to 19 and 40 to 49, so the
                // sides never share one. They line up along rows 0 and 20, one column each.
                const int officer = (side == 1 ? 10 : 40) + k;
                OfficerTraits traits;
                traits.war = RandomBelow(81) + 20;
                traits.intelligence = RandomBelow(81) + 20;
                traits.training = RandomBelow(100);
                traits.morale = RandomBelow(100) + 1;
                traits.fame = RandomBelow(3000);
                Deploy(officer, side, k, side == 1 ? 0 : 20, RandomBelow(11500) + 500, traits);
                SetOfficerFormation(officer, RandomBelow(13));
                if (PercentChance(30)) LearnOfficerTactic(officer, tactics[RandomBelow(7)]);
                if (PercentChance(20)) SetUnitArrivalDelay(officer, RandomBelow(3) + 1);
            }
        }
        SetSideProvisions(1, 20000);
        SetSideProvisions(3, 20000);
        SetBattleDay(0);
        // Seeds again, so that the fight starts from the same point however many numbers the
        // set-up used.
        SetRandomSeed(seed);
    }
};

TEST_F(ComputedBattleTest, TheWindowFitsTheSidesAndTheirLongestColumn) {
    Deploy(10, 1, 0, 0, 1000);
    Deploy(40, 3, 1, 1, 1000);
    EXPECT_EQ(ProgressWindowSize().x, 272);
    EXPECT_EQ(ProgressWindowSize().y, 36);
    // Side 3 now has three units against one. The height goes from 36 to 76, which is 20 for each
    // unit of the longer column on top of a fixed 16, while the width stays at two columns of 136.
    Deploy(41, 3, 2, 2, 1000);
    Deploy(42, 3, 3, 3, 1000);
    EXPECT_EQ(ProgressWindowSize().y, 76);
    EXPECT_EQ(ProgressColumnX(1), 136);
    EXPECT_EQ(ProgressColour(1), 15);
    EXPECT_EQ(ProgressColour(3), 10);
}

TEST_F(ComputedBattleTest, TheMadeUpFieldFollowsTheBattlefieldsGround) {
    Deploy(10, 1, 0, 0, 1000);
    Deploy(40, 3, 1, 1, 1000);
    struct {
        int city;
        bool kind4, kind5;
    } cases[] = {{2, false, false}, {5, true, false}, {11, false, true}};
    for (const auto& c : cases) {
        GetBattleContext().targetCity = c.city;
        int fours = 0, fives = 0;
        // Twenty fields are added up for each city, since a single one might lack a kind by
        // chance. The checks below the loop on castle, cells and facing see the field of the last
        // seed.
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SetRandomSeed(seed);
            PrepareComputedBattle();
            for (uint8_t kind : TerrainKindGrid) {
                fours += kind == 4;
                fives += kind == 5;
            }
        }
        // Tests both directions: the kind must turn up in the city that has it and stay away from
        // the other two.
        EXPECT_EQ(fours > 0, c.kind4) << c.city;
        EXPECT_EQ(fives > 0, c.kind5) << c.city;
        // A field without castle cells still has its castle in the corner,
        // and the defender stands on it.
        EXPECT_EQ(GetCastleCount(), 1);
        EXPECT_EQ(GetTerrainKind(0, 0), 7);
        EXPECT_EQ(GetUnitCell(10).x, 0);
        EXPECT_EQ(GetUnitCell(10).y, 0);
        EXPECT_EQ(GetUnitFacing(10), 0);
        EXPECT_EQ(GetUnitFacing(40), 2);
        EXPECT_EQ(GetProvisionsDepotCell().x, GetUnitCell(40).x);
        EXPECT_TRUE(IsUnitDelegated(40));
    }
}

TEST_F(ComputedBattleTest, SimpleLossesOfAnEvenExchange) {
    OfficerTraits even;
    even.training = even.morale = 50;
    Deploy(10, 1, 5, 5, 5000, even);
    Deploy(40, 3, 6, 5, 5000, even);
    // g = 725, half of it without the full formula's + 1, l = 500.
    EXPECT_EQ(AutoLosses(40, 10, false), 362 + 500 + 1);
    // Equal troops and traits must give equal losses whichever of the two strikes. The second
    // officer is the one who loses men.
    EXPECT_EQ(AutoLosses(40, 10, false), AutoLosses(10, 40, false));
    LearnOfficerTactic(10, 21);  // rattan: nothing from arrows, two thirds in melee
    EXPECT_EQ(AutoLosses(40, 10, true), 1);
    // Integer division gives 1726 / 3 = 575.
    EXPECT_EQ(AutoLosses(40, 10, false), 863 * 2 / 3);
    // A striker without soldiers does no harm at all, not even the 1 that is otherwise added.
    SetOfficerSoldiers(40, 0);
    EXPECT_EQ(AutoLosses(40, 10, false), 0);
}

TEST_F(ComputedBattleTest, AnExchangeEmptyingBothLeavesNobodyEmptyOnTheField) {
    Deploy(10, 1, 5, 5, 3, {});
    // Officers 11 and 41 stand far off with full troops, so neither side loses its last unit when
    // the two small ones empty each other.
    Deploy(11, 1, 9, 9, 5000, {});
    Deploy(40, 3, 20, 20, 3, {});
    Deploy(41, 3, 21, 21, 5000, {});
    AutoAttack(40, 10);
    EXPECT_EQ(BattleInvariants::NoEmptyUnitOnMap(), "");
    EXPECT_FALSE(IsUnitOnMap(10));
}

TEST_F(ComputedBattleTest, ATinyUnitFleesAndATacticianStrikesTheWholeField) {
    Deploy(40, 3, 0, 0, 20000);
    Deploy(41, 3, 1, 0, 300);  // 4 strength points against 201: flees
    Deploy(10, 1, 5, 5, 8000);
    Deploy(11, 1, 6, 5, 8000);
    SetRandomSeed(3);
    PrepareComputedBattle();
    SetCurrentSide(3);
    // With 40 marked as having acted, 41 is the unit left to move on this side.
    MarkUnitActed(40);
    EXPECT_EQ(RunComputedSideTurn(), 0);
    EXPECT_FALSE(IsUnitOnMap(41));
    EXPECT_EQ(GetSideCaptiveHead(1), kBattleNone);  // unseen, nobody catches him
    EXPECT_EQ(GetOfficerCity(41), 1);                // home to his own city
    // An illusionist of high intelligence and little war casts at once and
    // hits every enemy it can.
    SetUp();
    OfficerTraits sage;
    sage.war = 10;
    sage.intelligence = 100;
    Deploy(10, 1, 0, 0, 6000, sage);
    LearnOfficerTactic(10, 13);
    Deploy(40, 3, 5, 5, 8000);
    Deploy(41, 3, 6, 5, 8000);
    int hit = 0;
    for (uint32_t seed = 1; seed <= 10 && hit == 0; ++seed) {
        SetRandomSeed(seed);
        PrepareComputedBattle();
        SetUnitStamina(10, 100);
        // Measured anew for each seed, because the units are not deployed again and losses from
        // earlier rounds remain.
        const int before = GetOfficerSoldiers(40) + GetOfficerSoldiers(41);
        SetCurrentSide(1);
        RunComputedSideTurn();
        // A drop in stamina from 100 to 40 is the sign that the tactic was cast. Rounds without it
        // are passed over, and the losses counted are those of the whole turn.
        if (GetUnitStamina(10) == 40) hit = before - GetOfficerSoldiers(40) - GetOfficerSoldiers(41);
    }
    EXPECT_GE(hit, 2000);
}

// A sorcery that empties the strongest enemy takes him off the field; the
// blow that follows finds another target rather than strike the captive
// again, which would link him into the captives twice and lose the
// officers behind him.
TEST_F(ComputedBattleTest, AfterASorceryEmptiedTheTargetTheBlowFindsAnother) {
    OfficerTraits sage;
    sage.war = 10;
    sage.intelligence = 100;
    int emptied = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SetUp();
        Deploy(10, 1, 0, 0, 6000, sage);
        LearnOfficerTactic(10, 14);
        // Officer 40 has the most troops and so is the strongest enemy, yet few enough for one
        // sorcery to empty him.
        Deploy(40, 3, 5, 5, 1500);
        Deploy(41, 3, 6, 5, 1000);
        Deploy(42, 3, 7, 5, 900);
        SetRandomSeed(seed);
        PrepareComputedBattle();
        // Set after the preparation, so the tactician has his full 100 whatever that step leaves
        // him.
        SetUnitStamina(10, 100);
        SetCurrentSide(1);
        RunComputedSideTurn();
        if (!IsUnitOnMap(40)) ++emptied;
        // Four officers were deployed, so the chains of all sides must hold four together. A lost
        // officer makes the sum smaller, and a chain that runs in a circle makes it far larger.
        int chained = 0;
        for (int s = 1; s <= kBattleSideCount; ++s) {
            for (int o = GetSideUnitHead(s), n = 0; o != kBattleNone && n < 60; o = GetOfficerNext(o), ++n) ++chained;
            for (int o = GetSideCaptiveHead(s), n = 0; o != kBattleNone && n < 60; o = GetOfficerNext(o), ++n) ++chained;
        }
        ASSERT_EQ(chained, 4) << "seed " << seed;
        BattleInvariants watch;
        ASSERT_EQ(watch.Check(), "") << "seed " << seed;
    }
    // Without a single emptied target the checks above would pass without having tested the case.
    EXPECT_GT(emptied, 0);
}

TEST_F(ComputedBattleTest, UndecidedAfterThirtyDaysTheDefendersHold) {
    OfficerTraits weak;
    weak.war = 0;  // never takes the castle
    Deploy(10, 1, 0, 0, 5000);
    Deploy(40, 3, 1, 1, 5000, weak);
    SetUnitArrivalDelay(10, 40);  // never arrives, yet the defence stands
    SetBattleDay(0);
    AutoBattle();
    EXPECT_EQ(GetBattleWinner(), CampDefence);
    EXPECT_EQ(GetBattleEndReason(), EndDefenceHeld);
}

TEST_F(ComputedBattleTest, AHundredBattlesKeepTheRulesAfterEveryAction) {
    int attackerWins = 0, actions = 0;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        SetUp();
        MakeBattle(seed);
        // Odd seeds run with the day phases hooked in and even seeds with the hooks empty, so both
        // ways through the battle are watched.
        if (seed % 2 == 1) {
            // Half of them with the battle's own day phases.
            ComputedDayPhases& days = GetComputedDayPhases();
            days.chooseWeatherAndWind = [] {
                SetWeather(ChooseDayWeather());
                SetWindDirection(ChooseDayWind());
            };
            days.applyHunger = ApplyHunger;
            days.refreshUnitsForDay = RefreshUnitsForDay;
            days.dayEnd = BattleDayEnd;
        }
        BattleInvariants watch;
        Watched(watch);
        SetBattleDay(static_cast<int>(seed % 5));
        AutoBattle();
        ASSERT_EQ(Fault, "") << "seed " << seed;
        // Checked once more because the end of the battle may change things after the last
        // refresh.
        ASSERT_EQ(watch.Check(), "") << "seed " << seed;
        ASSERT_EQ(BattleInvariants::NoEmptyUnitOnMap(), "") << "seed " << seed;
        ASSERT_TRUE(GetBattleWinner() == CampDefence || GetBattleWinner() == CampAttack) << "seed " << seed;
        const int r = GetBattleEndReason();
        ASSERT_TRUE(r == 0 || r == 1 || r == 2 || r == 4 || r == 6) << "seed " << seed << " reason " << r;
        // The beaten camp has left the field.
        const int beaten = GetBattleWinner() == CampAttack ? CampDefence : CampAttack;
        for (int s = 1; s <= 4; ++s) {
            // Passes over the winners and the sides that take no part, whose ruler is 255.
            if (GetSideCamp(s) != beaten || GetSideRuler(s) == 255) continue;
            // Null lists are allowed here, as only the returned count is wanted.
            ASSERT_EQ(CollectBattleUnits(s, QueryOwnSide | QueryOnMapOnly, nullptr, nullptr), 0) << seed;
        }
        attackerWins += GetBattleWinner() == CampAttack;
        // SetUp sets Actions back to 0, so each battle adds just its own.
        actions += Actions;
    }
    // Both camps win some, and the battles were fought, not skipped.
    EXPECT_GT(attackerWins, 5);
    EXPECT_LT(attackerWins, 95);
    EXPECT_GT(actions, 500);
}

// Battle 42 differs from 17 in city, castles and units, so anything it leaves behind that SetUp or
// MakeBattle does not reset would show as a different end for the second 17.
TEST_F(ComputedBattleTest, TheSameBattleAndSeedEndTheSameAfterAnyOtherBattle) {
    MakeBattle(17);
    AutoBattle();
    const EndState first = End();
    SetUp();
    MakeBattle(42);
    AutoBattle();
    SetUp();
    MakeBattle(17);
    AutoBattle();
    EXPECT_EQ(End(), first);
}

}  // namespace

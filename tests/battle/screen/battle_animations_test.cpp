// The attack and effect animations on the headless screen: an arrow volley
// caught mid-flight and a tactic's sprite in frames committed beside this
// test, the map given back after each, nothing drawn while unseen; and a
// battle played shown and unseen from the same seed ending in the same
// state.
#include "battle_screen_fixture.h"

#include <vector>

#include "battle/attack_animations.h"
#include "battle/attacks.h"
#include "battle/battle_end.h"
#include "battle/defeat.h"
#include "battle/effect_animations.h"

namespace {

class BattleAnimationsTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        StartTheFixtureBattle();
        unit = GetSideUnitHead(1);
        CentreOnUnit(unit);
        RegisterBattleScreen();
    }
    void TearDown() override {
        GetAttackServices() = AttackServices{};
        BattleScreenTest::TearDown();
    }
    int unit = 0;
};

TEST_F(BattleAnimationsTest, AnArrowVolleyFliesAndLeavesTheMapAsItWas) {
    const Point from = GetUnitCell(unit);
    const Point to(from.x + 5, from.y - 3);
    const host::headless::FrameShot before = host::headless::CurrentFrame();
    const uint32_t seed = GetRandomSeed();
    Script("wait 400\nshot battle_arrows.png\n");
    PlayArrowFlight(from.x, from.y, to.x, to.y, false, 9000);
    ExpectShot("battle_arrows");
    EXPECT_TRUE(host::headless::CurrentFrame().pixels == before.pixels);
    EXPECT_EQ(GetRandomSeed(), seed) << "the volley takes nothing from the game's generator";
}

TEST_F(BattleAnimationsTest, ArrowsAndStepsFollowTheTroopsAndTheDistance) {
    struct Case {
        int troops, arrows;
    };
    for (const Case c : {Case{1000, 6}, Case{3499, 6}, Case{5000, 10}, Case{12000, 20}})
        EXPECT_EQ(ArrowCount(c.troops), c.arrows) << c.troops;
    EXPECT_EQ(ArrowFlightSteps(3, 3, 4, 3), 6);
    EXPECT_EQ(ArrowFlightSteps(3, 3, 3, 3), 0);
    // No distance: nothing is drawn.
    const host::headless::FrameShot before = host::headless::CurrentFrame();
    PlayArrowFlight(3, 3, 3, 3, false, 9000);
    EXPECT_TRUE(host::headless::CurrentFrame().pixels == before.pixels);
}

TEST_F(BattleAnimationsTest, ATacticSpritePlaysOverTheUnit) {
    const host::headless::FrameShot before = host::headless::CurrentFrame();
    Script("wait 150\nshot battle_sprite_confusion.png\n");
    PlayNamedEffect(unit, EffectConfusion);
    ExpectShot("battle_sprite_confusion");
    EXPECT_TRUE(host::headless::CurrentFrame().pixels == before.pixels);
    // A 64 x 64 box on a unit in the top-left corner starts at (0, 0).
    TheBattleView.scrollColumn = GetUnitX(unit);
    TheBattleView.scrollRow = GetUnitY(unit);
    EXPECT_EQ(CentreEffectOnUnit(unit, 80, 80).x, 0);
    EXPECT_EQ(CentreEffectOnUnit(unit, 80, 80).y, 0);
}

TEST_F(BattleAnimationsTest, NothingIsDrawnWhileTheBattleIsUnseen) {
    const host::headless::FrameShot before = host::headless::CurrentFrame();
    SetBattleUnseen(1);
    const Point c = GetUnitCell(unit);
    PlayArrowFlight(c.x, c.y, c.x + 2, c.y, true, 9000);
    PlayUnitBurst(unit);
    ShowUnitTroops(unit);
    PlayNamedEffect(unit, EffectDivination);
    PlayLightningEffect(unit);
    RedrawBattleStatusBar();
    SetCellBurning(c.x, c.y, true);
    EXPECT_EQ(CentreEffectOnUnit(unit, 64, 64).x, 0xFFFF);
    EXPECT_TRUE(host::headless::CurrentFrame().pixels == before.pixels);
}

// A melee on the map: the sparks at the border of the two cells, the troop
// counts flashed, the map drawn as the blow left it.
TEST_F(BattleAnimationsTest, AMeleeShowsItsSparksAndTheTroopsLeft) {
    const int attacker = GetSideUnitHead(3);
    const Point c = GetUnitCell(unit);
    PlaceUnitOnGrid(attacker, false);
    SetUnitCell(attacker, c.x + 1, c.y);
    PlaceUnitOnGrid(attacker, true);
    RedrawWholeMap();
    const int before = GetUnitTroops(unit);
    Script("wait 40\nshot battle_melee.png\n");
    EXPECT_EQ(MeleeAttack(attacker, unit), 1);
    ExpectShot("battle_melee");
    EXPECT_LT(GetUnitTroops(unit), before);
    EXPECT_EQ(GetUnitFacing(attacker), 3) << "the attacker turned to its target";
}

// Every unit on the field plays its volley, sparks and burst on the first
// enemy it finds, which loses a number of troops drawn by the game (the
// rules' own unseen forms aside, only the pictures differ between a shown
// and an unseen battle); the battle's last three days.
int ShootingTurn() {
    const int side = GetCurrentSide();
    for (int u = GetSideUnitHead(side); u != kBattleNone; u = GetOfficerNext(u)) {
        if (!IsUnitOnField(u)) continue;
        uint16_t enemies[31];
        if (CollectBattleUnitsOf(u, 0x801, nullptr, enemies) == 0) break;
        PlayUnitArrows(u, enemies[0], false);
        PlayUnitClash(u, enemies[0]);
        PlayUnitBurst(enemies[0]);
        LoseUnitTroops(enemies[0], RandomBelow(400));
        ShowUnitTroops(enemies[0]);
        PlayNamedEffect(enemies[0], EffectConfusion);
        DrawStatusTroops();
    }
    return 0;
}

struct BattleOutcome {
    uint32_t seed;
    int winner, reason;
    std::vector<int> cells, soldiers;
    bool operator==(const BattleOutcome&) const = default;
};

BattleOutcome Outcome() {
    BattleOutcome o{GetRandomSeed(), GetBattleWinner(), GetBattleEndReason(), {}, {}};
    for (int slot = 1; slot <= kBattleUnitCount; ++slot) {
        o.cells.push_back(GetSlotX(slot) + 100 * GetSlotY(slot));
        if (GetSlotOfficer(slot) != kBattleNone) o.soldiers.push_back(GetOfficerSoldiers(GetSlotOfficer(slot)));
    }
    return o;
}

TEST_F(BattleAnimationsTest, AShownAndAnUnseenBattleOfOneSeedEndAlike) {
    BattleDayServices& days = GetBattleDayServices();
    const BattleDayServices saved = days;
    days = BattleDayServices{};
    days.sideTurn = ShootingTurn;
    auto fight = [&](bool shown) {
        SetRandomSeed(11);
        MakeBattle();
        SetBattleDay(27);
        if (shown) {
            RunFieldBattle();
        } else {
            SetBattleUnseen(1);
            PrepareFieldBattle();
            DeployBattleSides();
            RunBattleDayLoop();
            RouteBeatenCamp(GetBattleWinner() == CampAttack ? CampDefence : CampAttack);
        }
        return Outcome();
    };
    const BattleOutcome shown = fight(true);
    const BattleOutcome unseen = fight(false);
    days = saved;
    EXPECT_EQ(shown.winner, CampDefence);
    EXPECT_EQ(shown.reason, EndDefenceHeld);
    EXPECT_TRUE(shown == unseen) << "seeds " << shown.seed << " and " << unseen.seed;
}

}  // namespace

// The populace's attack on an attacker who has taken a castle, on the
// headless screen with the shell's battle services: the populace speaks
// in its balloon (battle_populace_rises.png) and the losses are told in
// the battle's timed box, whose width the sentence fits
// (battle_populace_losses.png).
#include "battle_screen_fixture.h"

#include "battle/battle_screen_wiring.h"
#include "battle/field_battle.h"
#include "battle/movement.h"
#include "data/ruler_table.h"

namespace {

class FieldEventsTest : public BattleScreenTest {
protected:
    void TearDown() override {
        GetMovementServices() = {};
        BattleScreenTest::TearDown();
    }
};

TEST_F(FieldEventsTest, ThePopulacesAttackIsSpokenThenTold) {
    RegisterBattleScreen();
    RegisterBattleScreenServices();
    StartTheFixtureBattle();
    // A ruler of no fame comes against a famous one.
    SetRulerFamePoints(GetSideRuler(3), 0);
    SetRulerFamePoints(GetSideRuler(1), 1000);
    // A second castle, far off, keeps the battle going once the first falls.
    ASSERT_EQ(GetCastleCount(), 1);
    SetCastleCount(2);
    SetCastleId(2, GetCastleId(1) + 1);
    SetCastleCell(2, 0, 0);
    const int unit = GetSideUnitHead(3);
    const Point castle = GetCastleCell(1);
    PlaceUnitOnGrid(unit, false);
    SetUnitCell(unit, castle);
    PlaceUnitOnGrid(unit, true);
    RedrawWholeMap();
    const int troops = GetUnitTroops(unit), fame = GetOfficerFame(unit);
    // The first seed on which the populace rises, found unseen.
    auto again = [&](uint32_t seed) {
        GetBattleCastle(1).flags = 0;
        SetOfficerSoldiers(unit, troops);
        SetOfficerFame(unit, fame);
        SetRandomSeed(seed);
    };
    uint32_t seed = 0;
    SetBattleUnseen(1);
    for (; seed < 40; ++seed) {
        again(seed);
        TakeCastle(unit);
        if (GetUnitTroops(unit) < troops) break;
    }
    SetBattleUnseen(0);
    ASSERT_LT(seed, 40u);
    again(seed);
    // The castle taken, the populace's words, then the losses.
    Script("wait 1200\n" + Click(600, 460) + "wait 1200\nshot battle_populace_rises.png\n" + Click(600, 460) +
           "wait 1500\nshot battle_populace_losses.png\n" + Click(600, 460) + "wait 600\n");
    EXPECT_EQ(TakeCastle(unit), 0);
    EXPECT_LT(GetUnitTroops(unit), troops);
    ExpectShot("battle_populace_rises");
    ExpectShot("battle_populace_losses");
}

}  // namespace

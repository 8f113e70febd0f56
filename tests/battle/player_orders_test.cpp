/*
 * Plays a person's turn in battle without a screen: picking units, moving, attacking, persuading,
 * delegating, withdrawing and ending the orders. The hooks for pop-ups are replaced by functions
 * that take their answers from the shared Script, one queue for each kind of question. A test
 * fills the queues, runs the orders and then checks the battle state; queues left empty show that
 * the questions were really asked. Persuasion and retreat have hooks of their own, which tests set
 * separately. The last test runs the same orders inside the loop of the battle's days.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/day_phases.h"
#include "battle/defeat.h"
#include "battle/persuasion.h"
#include "battle/player_orders.h"
#include "battle/retreat.h"
#include "battle_fixture.h"
#include "battle_invariants.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_table.h"

namespace {

constexpr int kA = 20;  // the person's attacking unit on (10, 10)
constexpr int kB = 21;  // another of his on (10, 12)
constexpr int kD = 10;  // a defending unit on (12, 10)

// A cell answer is offset by kCellAnswer, so that one number can be either a map cell or an icon's
// index. RunUnitOrders takes both kinds from the icons queue.
int Cell(int x, int y) { return kCellAnswer + x + 25 * y; }

// What the person answers, pop-up by pop-up; an empty queue cancels.
struct Script {
    std::deque<int> cells, icons, attacks, menus, units;
    std::deque<bool> asks;
    std::vector<bool> marks;
    std::vector<int> details;
    int direction = kCancelAnswer;
    int cancels = 0;
} S;

int Next(std::deque<int>& q) {
    if (q.empty()) return kCancelAnswer;
    int a = q.front();
    q.pop_front();
    return a;
}
int AskCell(int, int) { return Next(S.cells); }
int AskUnit(int, int) { return Next(S.units); }
int IconGrid(const int*, int) { return Next(S.icons); }
int ChooseIcons(const int*, int) { return Next(S.attacks); }
// A script that has run out ends the orders, so that no test can hang.
int ChooseMenu(const char* const*, int count) { return S.menus.empty() && count == 5 ? 4 : Next(S.menus); }
bool Ask(int, int) {
    // Without a scripted answer the reply is yes, so the question that follows an automatic end of
    // orders is confirmed too.
    if (S.asks.empty()) return true;
    bool a = S.asks.front();
    S.asks.pop_front();
    return a;
}
bool Confirm(const char*) { return true; }
int ChooseDirection(int) { return S.direction; }
// Officer and mode are packed into one number: officer 10 in mode 6 is recorded as 106. This reads
// back clearly only while the mode is a single digit.
void Detail(int officer, int mode) { S.details.push_back(officer * 10 + mode); }
bool PickUnits(const uint16_t* list, int, bool* marks) {
    // The list ends at kBattleNone. Units beyond the scripted marks keep the mark they came with.
    for (int k = 0; list[k] != kBattleNone && k < static_cast<int>(S.marks.size()); ++k) marks[k] = S.marks[k];
    return true;
}
// Answers true as many times as cancels says and false from then on, as the counter runs below
// zero.
bool CancelRequested() { return S.cancels-- > 0; }

class PlayerOrdersTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The script is shared by all the tests, so answers left over from one would be given in
        // the next.
        S = {};
        PlayerOrderServices& p = GetPlayerOrderServices();
        p = {};
        p.askCell = AskCell;
        p.askUnit = AskUnit;
        p.iconGrid = IconGrid;
        p.chooseIcons = ChooseIcons;
        p.chooseMenu = ChooseMenu;
        p.ask = Ask;
        p.confirm = Confirm;
        p.chooseDirection = ChooseDirection;
        p.showUnitDetail = Detail;
        p.pickUnits = PickUnits;
        p.cancelRequested = CancelRequested;
        GetUnitCommandServices() = {};
        GetPersuasionServices() = {};
        GetRetreatServices() = {};
        GetDefeatServices() = {};
        SetPlayerControl(2);
        Deploy(kA, 3, 10, 10, 2000);
        Deploy(kB, 3, 10, 12, 2000);
        Deploy(kD, 1, 12, 10, 2000);
        for (int o : {kA, kB, kD}) {
            SetOfficerFormation(o, 1);  // 錐行
            // The daily moves depend on the formation, so the formation has to be set first.
            SetUnitMoves(o, GetUnitDailyMoves(o));
        }
        SetCurrentSide(3);
    }
    // The menu's last entry, answered yes, ends the orders.
    static void ThenEndOrders() {
        S.menus.push_back(4);
        S.asks.push_back(true);
    }
};

// The index k counts only the true flags: these stand at 1, 2, 5 and 7, so k = 2 gives 5. Outside
// the shown entries, -1 and 4 both give 4, an index whose flag is false here.
TEST(NthShownEntryTest, TurnsAShownIndexBackIntoTheTables) {
    const bool flags[8] = {false, true, true, false, false, true, false, true};
    struct {
        int k, index;
    } cases[] = {{0, 1}, {1, 2}, {2, 5}, {3, 7}, {4, 4}, {-1, 4}};
    for (const auto& c : cases) EXPECT_EQ(NthShownEntry(c.k, 8, flags), c.index) << c.k;
    int x = 0, y = 0;
    EXPECT_TRUE(CellAnswer(Cell(3, 2), x, y));
    EXPECT_EQ(x * 100 + y, 302);
    EXPECT_FALSE(CellAnswer(kCancelAnswer, x, y));
}

// With no hooks installed there is nobody to ask, so the orders must return 0 instead of waiting
// or acting for the person.
TEST_F(PlayerOrdersTest, WithoutTheScreenThePersonsTurnEndsAtOnce) {
    GetPlayerOrderServices() = {};
    EXPECT_EQ(RunPlayerOrders(), 0);
    EXPECT_FALSE(HasUnitActed(kA));
    EXPECT_EQ(GetUnitX(kA), 10);
}

TEST_F(PlayerOrdersTest, AUnitMovesToAMarkedCellAndTheOrdersEnd) {
    S.cells = {Cell(10, 10)};
    S.icons = {Cell(24, 23), Cell(9, 10)};  // out of reach first: asked again
    ThenEndOrders();
    EXPECT_EQ(RunPlayerOrders(), 0);
    EXPECT_EQ(GetUnitX(kA), 9);
    EXPECT_TRUE(HasUnitActed(kA));
    EXPECT_FALSE(HasUnitActed(kB));
    EXPECT_TRUE(S.menus.empty() && S.asks.empty());
    // The marks of reachable cells live in the shared overlay, so the orders have to remove them
    // when the unit is done.
    for (int i = 0; i < kBattleCellCount; ++i) EXPECT_FALSE(CellOverlayFlags[i] & CellReachMark);
    EXPECT_TRUE(BattleIsConsistent());
}

TEST_F(PlayerOrdersTest, AnAttackOnAnEnemyTheUnitCanReach) {
    PlaceUnitOnGrid(kD, false);
    SetUnitCell(kD, kBattleNone, kBattleNone);
    Deploy(11, 1, 11, 10, 2000);  // next to kA
    S.cells = {Cell(10, 10)};
    S.icons = {Cell(11, 10)};
    S.attacks = {0};  // melee
    // PickBattleUnit uses up the cell answer and returns kA. The icons answer is then an enemy's
    // cell, which leads to the choice of attack, answered from its own queue.
    EXPECT_EQ(RunUnitOrders(PickBattleUnit()), 0);
    EXPECT_LT(GetUnitTroops(11), 2000);
    EXPECT_TRUE(HasUnitActed(kA));
    EXPECT_TRUE(BattleIsConsistent());
}

TEST_F(PlayerOrdersTest, AnEnemyClickedTwiceShowsItsRangeThenItsDetail) {
    // The first click on kD records no detail, the second records mode 6, and the third click, on
    // a unit of his own, is what ends the picking.
    S.cells = {Cell(12, 10), Cell(12, 10), Cell(10, 12)};
    EXPECT_EQ(PickBattleUnit(), kB);
    EXPECT_EQ(S.details, std::vector<int>{kD * 10 + 6});
}

TEST_F(PlayerOrdersTest, TurningLeavesTheUnitFreeAndQuickOrdersKeepItSelected) {
    S.direction = 2;
    S.icons = {0};  // the first shown icon: 方向 (no tactic is offered)
    // After the turn the icons are asked for again; the queue is empty by then, and the cancel
    // brings RunUnitOrders back with 0.
    EXPECT_EQ(RunUnitOrders(kA), 0);
    EXPECT_EQ(GetUnitFacing(kA), 2);
    EXPECT_FALSE(HasUnitActed(kA));
    EXPECT_TRUE(CanOrderUnit(kA));
    // Clicking the unit itself opens its detail and keeps its orders open.
    S.icons = {Cell(10, 10)};
    EXPECT_EQ(RunUnitOrders(kA), 0);
    EXPECT_EQ(S.details, std::vector<int>{kA * 10 + 5});
}

// First no chooseFormation hook is installed, so kB keeps its formation and kA is not used up.
// With a hook that sets formation 2, the change costs kA its action, while kB, emptied to 0 moves
// beforehand, gets a full day's moves again.
TEST_F(PlayerOrdersTest, AFormationLeftAsItWasSpendsNothing) {
    SetOfficerStatus(kA, OfficerStrategist);  // a strategist may change formations
    S.icons = {1};                            // 方向, 陣形
    S.units = {Cell(10, 12)};
    EXPECT_EQ(RunUnitOrders(kA), 0);
    EXPECT_FALSE(HasUnitActed(kA));
    GetPlayerOrderServices().chooseFormation = [](int officer) { SetOfficerFormation(officer, 2); };
    SetUnitMoves(kB, 0);
    S.icons = {1};
    S.units = {Cell(12, 10), Cell(10, 12)};  // an enemy cannot be changed
    EXPECT_EQ(RunUnitOrders(kA), 0);
    EXPECT_TRUE(HasUnitActed(kA));
    EXPECT_EQ(GetUnitMoves(kB), GetUnitDailyMoves(kB));
}

TEST_F(PlayerOrdersTest, APersuadedUnitComesOverThroughTheIconMenu) {
    // Devotion together with a bond to ruler 2, the person's ruler, makes the persuasion succeed
    // without leaving it to chance.
    SetOfficerDevoted(kD);
    SetOfficerBoundRuler(kD, 2);
    GetPersuasionServices().askCell = [](int, int) { return kCellAnswer + 12 + 25 * 10; };
    bool flags[kUnitCommandCount];
    UnitMenuOptions(kA, flags, nullptr);
    // Icon answers count only the shown icons, so the index 1 used below is right only while the
    // persuasion command is offered.
    ASSERT_TRUE(flags[CommandPersuade]);
    S.icons = {1};  // 方向, 寝返
    EXPECT_EQ(RunUnitOrders(kA), 1);  // the defender's last unit came over
    EXPECT_EQ(GetUnitSide(kD), 3);
    EXPECT_TRUE(HasUnitActed(kA));
    EXPECT_EQ(GetBattleWinner(), CampAttack);
    EXPECT_TRUE(BattleIsConsistent());
}

// The marks follow the list kA, kB, 22. Picking from the list is entry 1 of the delegation menu,
// and that menu is entry 2 of the battle menu, hence the answers 2, 1 in the second half.
TEST_F(PlayerOrdersTest, DelegationWalksTheWholeList) {
    Deploy(22, 3, 10, 14, 2000);
    SetUnitDelegated(22);
    SetUnitDelegated(kB);
    // kA and kB marked, 22 not: 22 loses its mark although nobody else is
    // left undelegated before it is reached.
    S.menus = {1};
    S.marks = {true, true, false};
    EXPECT_EQ(RunDelegationMenu(), 0);
    EXPECT_TRUE(IsUnitDelegated(kA));
    EXPECT_TRUE(IsUnitDelegated(kB));
    EXPECT_FALSE(IsUnitDelegated(22));
    // Everybody marked ends the person's orders.
    S.menus = {2, 1};
    S.marks = {true, true, true};
    S.cells = {};
    EXPECT_EQ(RunPlayerOrders(), 0);
    EXPECT_TRUE(IsUnitDelegated(22));
    EXPECT_TRUE(NoOrdersLeft(3));
}

// Entry 0 of the delegation menu hands over the whole army. In the watch a single cancel request
// brings up a menu, whose entry 0 takes all the units back. The answer still waiting at the end
// shows that the last watch never asked.
TEST_F(PlayerOrdersTest, TheWatchTakesTheWholeArmyBack) {
    S.menus = {2, 0};
    S.asks = {true};
    EXPECT_EQ(RunPlayerOrders(), 0);
    EXPECT_TRUE(IsUnitDelegated(kA) && IsUnitDelegated(kB));
    S.cancels = 1;
    S.menus = {0};
    S.asks = {true};
    RunDelegationWatch(3);
    EXPECT_FALSE(IsUnitDelegated(kA) || IsUnitDelegated(kB));
    S.cancels = 1;
    S.menus = {0};
    RunDelegationWatch(3);  // nothing delegated: the watch does not run
    EXPECT_EQ(S.menus.size(), 1u);
}

TEST_F(PlayerOrdersTest, AUnitWithdrawsThroughTheBattleMenu) {
    // The retreat menu has its own hook and does not read the script: entry 0 withdraws one unit,
    // and pickOfficer names kB. The 3 in the script only opens that menu.
    GetRetreatServices().chooseMenu = [](const char* const*, int) { return 0; };
    GetRetreatServices().pickOfficer = [](const uint16_t*, int, bool) { return kB; };
    SetBattleUnseen(1);  // he gets away
    S.menus = {3};
    ThenEndOrders();
    EXPECT_EQ(RunPlayerOrders(), 0);
    EXPECT_FALSE(IsUnitOnMap(kB));
    EXPECT_EQ(GetOfficerCity(kB), 1);
    EXPECT_TRUE(IsUnitOnMap(kA));
    EXPECT_EQ(GetBattleWinner(), kBattleNone);
    EXPECT_TRUE(BattleIsConsistent());
}

// With no castle the city's defence stays at 500, yet the order still costs the unit its action,
// brings 200 experience and uses up all three months of unrest. With the unrest gone the command
// is no longer offered.
TEST_F(PlayerOrdersTest, IncitementWithoutACastleOnlyUsesTheUnrestUp) {
    SetCityUnrestMonths(2, 3);
    SetCityDefence(2, 500);
    SetOfficerExperience(kA, 0);
    bool flags[kUnitCommandCount];
    UnitMenuOptions(kA, flags, nullptr);
    ASSERT_TRUE(flags[CommandIncite]);
    S.asks = {true};
    EXPECT_EQ(RunUnitMenu(kA, CommandIncite), 1);
    EXPECT_EQ(GetCityUnrestMonths(2), 0);
    EXPECT_EQ(GetCityDefence(2), 500);
    EXPECT_EQ(GetOfficerExperience(kA), 200);
    EXPECT_TRUE(HasUnitActed(kA));
    UnitMenuOptions(kA, flags, nullptr);
    EXPECT_FALSE(flags[CommandIncite]);
}

TEST_F(PlayerOrdersTest, ADayOfAPersonsBattle) {
    // The person's camp moves one unit, attacks with a second, persuades
    // with a third and withdraws a fourth; the day's phases run around it.
    Deploy(22, 3, 10, 14, 2000);
    Deploy(23, 3, 10, 16, 2000);
    // Unit 11 stays with the defender after kD has come over; without it the persuasion would end
    // the battle before the fourth unit could withdraw.
    Deploy(11, 1, 11, 12, 2000);
    SetOfficerDevoted(kD);
    SetOfficerBoundRuler(kD, 2);
    // Both sides get ample food, so that the battle is decided by the day limit and not by hunger.
    SetSideProvisions(1, 10000);
    SetSideProvisions(3, 10000);
    SetBattleUnseen(1);  // the withdrawing unit gets away
    SetBattleDay(kLastBattleDay - 1);
    SetPresetWeather(WeatherClear);
    SetPresetWind(WindCalm);
    RegisterBattleDayPhases();
    // Sides not played by the person do nothing in their turn, so the changes checked below come
    // from the scripted orders and the day's phases.
    GetBattleDayServices().sideTurn = [] { return IsPlayerSide(GetCurrentSide()) ? RunPlayerOrders() : 0; };
    GetPersuasionServices().askCell = [](int, int) { return kCellAnswer + 12 + 25 * 10; };
    GetRetreatServices().chooseMenu = [](const char* const*, int) { return 0; };
    GetRetreatServices().pickOfficer = [](const uint16_t*, int, bool) { return 23; };
    S.cells = {Cell(10, 10), Cell(10, 12), Cell(10, 14)};
    S.icons = {Cell(10, 9), Cell(11, 12), 1};  // a move, an attack, 寝返
    S.attacks = {0};
    // When the cells run out, the cancelled pick leads to the battle menu. After the 3 is used,
    // the script's default answers end the orders.
    S.menus = {3};  // then 退却, and the orders end
    EXPECT_EQ(RunBattleDayLoop(), 1);
    EXPECT_EQ(GetUnitY(kA), 9);
    EXPECT_LT(GetUnitTroops(11), 2000);
    EXPECT_EQ(GetUnitSide(kD), 3);
    EXPECT_FALSE(IsUnitOnMap(23));
    EXPECT_EQ(GetOfficerCity(23), 1);
    EXPECT_TRUE(S.cells.empty() && S.icons.empty() && S.menus.empty());
    EXPECT_LT(GetSideProvisions(3), 10000);  // the day's food was eaten
    EXPECT_EQ(GetBattleEndReason(), EndDefenceHeld);
    EXPECT_TRUE(BattleIsConsistent());
    // SetUp in this class does not clear the day services, so the sideTurn installed here is
    // removed by hand.
    GetBattleDayServices() = {};
}

}  // namespace

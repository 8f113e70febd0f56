// The battle's pop-ups answering on the headless screen, each shown in a
// frame committed beside this test: the list menu, the icon grid, the box
// that asks for a cell with a unit's hover card, the direction chooser, and
// a person's camp placing its units in its highlighted zone.
#include "battle_screen_fixture.h"

#include "data/game_state.h"

namespace {

class BattlePopupsTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        StartTheFixtureBattle();
        Run("move 320 470\n");
    }
    // The centre of a cell on the screen.
    static Point CellCentre(int x, int y) {
        const Point p = TheBattleView.CellToPixel(x, y);
        return Point(p.x + 16, p.y + kStatusBarHeight + 16);
    }
};

TEST_F(BattlePopupsTest, TheListMenuAnswersWithTheLineClicked) {
    const char* const texts[4] = {WeatherNames[0], WeatherNames[1], WeatherNames[2], WeatherNames[3]};
    // 64 wide at least: 72 x 100, centred.
    const int left = (640 - 72) / 2, top = (480 - 100) / 2;
    Script("wait 200\nshot battle_popup_list.png\n" + Click(left + 36, top + 16 + 20 * 2 + 10));
    int x = 0, y = 0;
    EXPECT_EQ(RunBattleListMenu(x, y, texts, 4, 64), 2);
    ExpectShot("battle_popup_list");
    // A right click cancels.
    Script(RightClick(320, 240));
    EXPECT_EQ(ChooseFromBattleMenu(texts, 4, 64), kBattleCancelled);
}

TEST_F(BattlePopupsTest, TheIconGridAnswersWithAMapCellClickedOutsideIt) {
    const uint32_t icons[6] = {25024, 25536, 25792, 26048, 25280, 26304};
    const Point cell = CellCentre(TheBattleView.scrollColumn + 2, TheBattleView.scrollRow + 9);
    Script("wait 200\nshot battle_popup_icons.png\n" + Click(cell.x, cell.y));
    int x = 0, y = 0;
    EXPECT_EQ(RunBattleIconGrid(x, y, icons, 6, true), kBattleCellAnswer);
    EXPECT_EQ(x, TheBattleView.scrollColumn + 2);
    EXPECT_EQ(y, TheBattleView.scrollRow + 9);
    ExpectShot("battle_popup_icons");
    // Not cancellable: a right click does nothing, the first icon answers.
    const int left = (640 - (24 + 32 * 6)) / 2, top = (480 - 48) / 2;
    Script(RightClick(cell.x, cell.y) + Click(left + 12 + 16, top + 12 + 12));
    EXPECT_EQ(ChooseFromBattleIcons(icons, 6, false), 0);
}

TEST_F(BattlePopupsTest, TheCellBoxShowsTheHoverCardOfTheUnitUnderThePointer) {
    const int unit = GetSideUnitHead(1);
    // The unit up and left of the box in the middle.
    TheBattleView.scrollColumn = std::clamp(GetUnitX(unit) - 4, 0, 25 - TheBattleView.columns);
    TheBattleView.scrollRow = std::clamp(GetUnitY(unit) - 3, 0, 24 - TheBattleView.rows);
    RedrawWholeMap();
    const Point at = CellCentre(GetUnitX(unit), GetUnitY(unit));
    Script("move " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nwait 300\nshot battle_popup_cell.png\n" +
           Click(at.x, at.y));
    // "攻撃する部隊を選んでください"
    EXPECT_EQ(AskBattleUnit("\x8D\x55\x8C\x82\x82\xB7\x82\xE9\x95\x94\x91\xE0\x82\xF0\x91\x49\x82\xF1\x82\xC5\x82\xAD"
                            "\x82\xBE\x82\xB3\x82\xA2"),
              unit);
    ExpectShot("battle_popup_cell");
}

TEST_F(BattlePopupsTest, TheDirectionChooserAnswersWithAFacing) {
    Run("move 320 240\n");
    const int unit = GetSideUnitHead(3);
    // At ((320 - 64) / 8 * 8, 240 - 80); the right button at (80, 64).
    Script("wait 200\nshot battle_popup_direction.png\n" + Click(256 + 80 + 16, 160 + 64 + 16));
    EXPECT_EQ(ChooseUnitDirection(unit), 1);
    ExpectShot("battle_popup_direction");
    // The close button cancels; the chooser opened by the pointer, now
    // at (352, 240).
    Script(Click(288 + 100, 160 + 18));
    EXPECT_EQ(ChooseUnitDirection(unit), kBattleCancelled);
}

// A person's attacking camp places its units cell by cell in its zone,
// then its depot.
TEST_F(BattlePopupsTest, APersonsCampPlacesItsUnitsInItsHighlightedZone) {
    SetRandomSeed(5);
    MakeBattle();
    SetPlayerControl(GetSideRuler(3));
    SetBattleUnseen(0);
    TheBattleView.Init(0, kStatusBarHeight, 20, 13);
    PrepareFieldBattle();
    const int first = GetSideUnitHead(3);
    const Point zone = FindZoneCell(GetUnitEntryEdge(first));
    TheBattleView.CentreOn(zone.x, zone.y);
    RedrawBattleStatusBar();
    SetBattlePalette();
    // Free cells of the zone in view, away from the prompt and the edges.
    std::vector<Point> cells;
    for (int y = TheBattleView.scrollRow; y < TheBattleView.scrollRow + TheBattleView.rows; ++y)
        for (int x = TheBattleView.scrollColumn; x < TheBattleView.scrollColumn + TheBattleView.columns; ++x) {
            const Point c = CellCentre(x, y);
            if (!CanDeployAt(x, y, first, true) || c.x < 24 || c.x > 600 || c.y < 72 || c.y > 440) continue;
            if (c.x > 80 && c.x < 560 && c.y > 180 && c.y < 300) continue;
            cells.push_back(Point(x, y));
        }
    ASSERT_GE(cells.size(), 4u);
    std::string script = "wait 300\nshot battle_deploy_zone.png\n";
    for (int i = 0; i < 4; ++i)
        script += Click(CellCentre(cells[i].x, cells[i].y).x, CellCentre(cells[i].x, cells[i].y).y);
    Script(script);
    DeployBattleSides();
    ExpectShot("battle_deploy_zone");
    int placed = 0;
    for (int u = GetSideUnitHead(3); u != kBattleNone; u = GetOfficerNext(u)) {
        EXPECT_TRUE(IsUnitOnMap(u));
        EXPECT_EQ(GetUnitX(u), cells[static_cast<size_t>(placed)].x);
        EXPECT_EQ(GetUnitY(u), cells[static_cast<size_t>(placed)].y);
        ++placed;
    }
    // The depot on the cell clicked last, where a unit of the camp stands.
    EXPECT_EQ(GetProvisionsDepotCell().x, cells[static_cast<size_t>(placed)].x);
    EXPECT_EQ(GetProvisionsDepotCell().y, cells[static_cast<size_t>(placed)].y);
    EXPECT_FALSE(TheBattleView.HasMode(PlacementHighlight));
}

// With every unit of the attacker still on its way, the person's depot is
// asked for in the zone of the unit that arrives first.
TEST_F(BattlePopupsTest, AllUnitsPostponedStillPlaceTheDepotByTheEarliestUnit) {
    MakeBattle();
    SetPlayerControl(GetSideRuler(3));
    int delay = 3;
    for (int u = GetSideUnitHead(3); u != kBattleNone; u = GetOfficerNext(u)) SetUnitArrivalDelay(u, delay--);
    const int earliest = EarliestUnit(3);
    EXPECT_EQ(GetUnitArrivalDelay(earliest), delay + 1);
    PrepareFieldBattle();
    Point depot(kBattleNone, kBattleNone);
    for (int i = 0; i < kBattleCellCount && depot.x == kBattleNone; ++i)
        if (CanDeployAt(i % 25, i / 25, earliest, false)) depot = Point(i % 25, i / 25);
    TheBattleView.CentreOn(depot.x, depot.y);
    const Point c = CellCentre(depot.x, depot.y);
    Script(Click(c.x, c.y));
    DeployPlayerSide(3);
    EXPECT_EQ(GetProvisionsDepotCell().x, depot.x);
    EXPECT_EQ(GetProvisionsDepotCell().y, depot.y);
}

}  // namespace

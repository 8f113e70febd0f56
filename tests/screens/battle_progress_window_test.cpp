// The progress window of a battle fought unseen over the strategic map
// (data/battle-progress.png; OSK_REGENERATE=1 writes it anew): two sides,
// the defenders' column in colour 15 and the attackers' in colour 10.
#include <gtest/gtest.h>

#include <cstdio>

#include "data/officer_table.h"
#include "info_window_fixture.h"
#include "screens/battle_progress_window.h"

namespace {

class BattleProgressWindow : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        LoadOnTheMap(3);
    }
    static void Line(int column, int row, int colour, int officer, unsigned troops) {
        char text[48];
        std::snprintf(text, sizeof text, "%8s %5u\n", GetOfficerName(officer), troops);
        PrintBattleProgress(128 * column + 8, 8 + 20 * row, colour, text);
    }
};

TEST_F(BattleProgressWindow, TwoSidesWithTheirUnitsAndTroops) {
    OpenBattleProgress(272, 56);
    ClearBattleProgress();
    Line(0, 0, 15, Person(0), 12000);
    Line(0, 1, 15, Person(1), 800);
    Line(1, 0, 10, Person(2), 9500);
    ExpectFrame("battle-progress");
    CloseBattleProgress();
}

}  // namespace

// Battles on the headless screen: the information windows' fixture (a
// scenario of the built data set with its faces and messages) with the
// battle's data files beside it, and a battle for a city between its ruler
// and a neighbour's, three units a side, laid out as the war command does.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "baselib/random.h"
#include "battle/battle_popups.h"
#include "battle/battle_setup.h"
#include "battle/battle_state.h"
#include "battle/battle_status_bar.h"
#include "battle/battle_units.h"
#include "battle/battle_view.h"
#include "battle/field_battle.h"
#include "data/battle_context.h"
#include "data/city_table.h"
#include "data/officer_table.h"
#include "tests/screens/info_window_fixture.h"

class BattleScreenTest : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        namespace fs = std::filesystem;
        for (const char* name : {"HEXMAP.Q7", "HEXGRP.Q7", "HENV.Q7", "HUNIT.Q7", "HANIME.Q7"})
            fs::create_symlink(fs::path(OSK_DATA_DIR) / name, name);
        Load(1);
        OpenBattleResidentFiles();
        SetupBattleView();
    }
    void TearDown() override {
        CloseBattleResidentFiles();
        SetBattleUnseen(0);
        InfoWindowTest::TearDown();
    }

    // A battle for the city: its ruler defends with up to three of his
    // officers, the attacker (another ruler) comes with up to three from
    // the first zone of the map's edges.
    static int RuledCity() {
        for (int c = 1; c <= kCityCount; ++c)
            if (GetCityRuler(c) != 255) return c;
        return 1;
    }
    static void MakeBattle(int city = RuledCity(), int soldiers = 3000) {
        BattleContext& c = GetBattleContext();
        c.targetCity = city;
        const int defender = GetCityRuler(city);
        int attacker = 0;
        for (int r = 1; r <= kRulerCount && attacker == 0; ++r)
            if (r != defender && GetRulerOfficer(r) != 0xFFFF) attacker = r;
        ASSERT_NE(defender, 255);
        c.defendingRuler = defender;
        c.attackingRuler = attacker;
        for (int o = 1; o <= kOfficerCount; ++o) SetOfficerUnit(o, kNoUnitSlot);
        ResetBattleRecords();
        SetBattleDay(0);
        SetBattleWinner(kBattleNone);  // as the war command leaves it
        SetBattleEndReason(kBattleNone);
        SetSideRuler(1, defender);
        SetSideCamp(1, CampDefence);
        SetSideProvisions(1, 12000);
        SetSideRuler(3, attacker);
        SetSideCamp(3, CampAttack);
        SetSideProvisions(3, 8000);
        ASSERT_TRUE(LoadBattleGrids(city - 1));
        int edge = 255;
        for (int i = 0; i < kBattleCellCount && edge == 255; ++i)
            if (EntryZoneGrid[i] < 6) edge = EntryZoneGrid[i];
        ASSERT_NE(edge, 255);
        for (const auto& [side, ruler] : {std::pair{1, defender}, std::pair{3, attacker}}) {
            int n = 0;
            // The ruler himself first, then his officers.
            std::vector<int> officers{GetRulerOfficer(ruler)};
            for (int o = 1; o <= kOfficerCount; ++o)
                if (o != officers[0] && GetOfficerRuler(o) == ruler && GetOfficerStatus(o) <= OfficerGeneral)
                    officers.push_back(o);
            for (int o : officers) {
                if (n++ == 3) break;
                const int slot = FindFreeUnitSlot();
                SetOfficerUnit(o, slot);
                SetSlotOfficer(slot, o);
                SetSlotSide(slot, side);
                SetSlotEntryEdge(slot, side == 1 ? 6 : edge);
                AddSideUnit(side, o);
                SetOfficerSoldiers(o, soldiers + 700 * n);
                SetOfficerFormation(o, side == 1 ? 1 + n : 4 + n);
            }
        }
    }

    // The shown battle's screen up to its first day: view, bar, palette
    // and both sides deployed.
    static void StartShownBattle(bool wide = false) {
        SetBattleUnseen(0);
        SetStatusBarLeft(wide ? 80 : 0);
        int w = 0, h = 0;
        GetScreenSize(w, h);
        TheBattleView.Init(0, kStatusBarHeight, w / kBattleCellPixels, (h - kStatusBarHeight) / kBattleCellPixels);
        PrepareFieldBattle();
        RedrawBattleStatusBar();
        SetBattlePalette();
        DeployBattleSides();
    }

    // The battle most tests stand on: seed 3, the first city with a ruler.
    static void StartTheFixtureBattle() {
        SetRandomSeed(3);
        MakeBattle();
        StartShownBattle();
    }

    static std::string Frame(const std::string& name) {
        return std::string(OSK_TEST_DATA) + "/battle_" + name + ".png";
    }
    static void ExpectBattleFrame(const std::string& name) { ExpectFrameMatchesPng(Frame(name)); }
};

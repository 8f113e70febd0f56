// Duels on the headless screen: the information windows' fixture (a
// scenario of the built data set with its faces and messages) with the
// duel's pictures and the battle's animations beside them, two fixture
// entrants whose abilities a test sets, and the battle's and the
// tournament's services answered from tables the test fills.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "baselib/random.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "duel/duel_services.h"
#include "duel/duel_state.h"
#include "tests/screens/info_window_fixture.h"

class DuelTest : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        namespace fs = std::filesystem;
        for (const char* name : {"IKKI1.Q7", "IKKI2.Q7", "IKKIHAI.Q7", "HANIME.Q7"})
            fs::create_symlink(fs::path(OSK_DATA_DIR) / name, name);
        Load(1);
        // Two living officers with faces: the challenger and his opponent.
        for (int o = 1; o <= kOfficerCount && (a == 0 || b == 0); ++o) {
            const int person = GetOfficerPerson(o);
            if (GetOfficerStatus(o) == OfficerDead || person >= 492 || person == 2 || person == 8 || person == 22) continue;
            if (DuelItemClass(o) != 0 || HoldsHorse(o) || HoldsMedicalBook(o)) continue;
            if (a == 0) a = o;
            else if (b == 0) b = o;
        }
        ASSERT_NE(b, 0);
        for (int o : {a, b}) Entrant(o, 80, 4, 4);
        Stamina() = {{a, 100}, {b, 100}};
        Relief() = 0xFFFF;
        DuelServices& s = GetDuelServices();
        s = DuelServices{};
        s.getUnitStamina = [](int o) { return Stamina().count(o) ? Stamina()[o] : 0; };
        s.setUnitStamina = [](int o, int v) { Stamina()[o] = v; };
        s.getEntrantHitPoints = [](int o) { return Stamina().count(o) ? Stamina()[o] : 0; };
        s.setEntrantHitPoints = [](int o, int v) { Stamina()[o] = v; };
        s.findDuelRelief = [](int, int) { return Relief(); };
        SetRandomSeed(1);
    }
    void TearDown() override {
        GetDuelServices() = DuelServices{};
        InfoWindowTest::TearDown();
    }

    // The officer's abilities for the duel: war, calm, bravery; no injury,
    // no items that count, person numbers left as they are.
    static void Entrant(int officer, int war, int calm, int bravery) {
        SetOfficerWar(officer, war);
        SetOfficerCalm(officer, calm);
        SetOfficerBravery(officer, bravery);
        SetOfficerInjury(officer, 0);
    }
    static std::map<int, int>& Stamina() {
        static std::map<int, int> staminas;
        return staminas;
    }
    static int& Relief() {
        static int relief = 0xFFFF;
        return relief;
    }
    static std::string Frame(const std::string& name) { return std::string(OSK_TEST_DATA) + "/duel_" + name + ".png"; }

    int a = 0, b = 0;
};

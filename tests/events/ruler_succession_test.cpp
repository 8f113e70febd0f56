// The succession's rules on the tables: the heir's claim, the heir
// installed, and a computer realm submitting to a strong neighbour.
#include <gtest/gtest.h>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/world_check.h"
#include "events/ruler_succession.h"
#include "events_fixture.h"

namespace {

// Every case starts from one small realm, ruler 1 with cities 1 and 2 and officers 10 to 12, and
// calls the succession's steps directly. SuccessorKey weighs a candidate, InstallHeir puts an
// officer at the realm's head, FindAbsorbingRuler looks for a neighbour to submit to, and Absorb
// hands the whole realm to him. The cases play the caller's part around a handover: the old ruler
// officer leaves his city's list first and is marked dead only afterwards. The handovers end with
// a check of the whole world, since lists, posts and owners must still agree.
class RulerSuccession : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        // Ruler 1 in cities 1 and 2; ruler officer 1, person 1001, born 140.
        MakeRuler(1, 1, 1, 800);
        ChangeCityRuler(2, 1);
        // Birth years are stored less 100, so 40 stands for the year 140.
        SetOfficerBirthYear(1, 40);
        // The profile table counts from 0 and officers from 1, so entry 0 is officer 1. A child
        // names his parent by this person number, not by the officer number.
        OfficerProfileTable[0].person = 1001;
        MakeServing(10, 1, 1);
        MakeServing(11, 1, 2);
        MakeServing(12, 1, 2);
        AppointGovernors();
    }
    // Fills only the empty posts (0xFFFF) of cities that have a ruler (255 is none), so a case can
    // call it again after adding officers without moving a governor already named.
    static void AppointGovernors() {
        for (int c = 1; c <= kCityCount; ++c) {
            // The test for an empty list comes before the body's front(), which needs an element.
            if (GetCityRuler(c) != 255 && GetCityGovernor(c) == 0xFFFF && !ServingList(c).empty())
                SetCityGovernor(c, ServingList(c).front());
        }
    }
};

// The child born in 170 is 20 in 189, counting both years, and gets 20 + 1001 = 1021; the kinsman
// gets 7 + 501 = 508. The outsider names the lord as parent but lacks the kin group, so his
// abilities decide: 210 / 3 + 40 - 10 = 100. The distant one would come to 10 + 10 - 75 = -55 and
// is held at 0.
TEST_F(RulerSuccession, TheClaimOfAChildAKinsmanAndAnOutsider) {
    struct Case {
        const char* who;
        int kin, parent, birth, ambition, war, intelligence, politics, charm, compatibility;
        int key;
    };
    // The lord's compatibility is 0.
    const Case cases[] = {
        {"a child of 20", 3, 1001, 170, 5, 50, 50, 50, 50, 0, 20 + 1001},
        {"a kinsman", 3, 0xFFFF, 170, 7, 50, 50, 50, 50, 0, 7 + 501},
        {"a parent is no child", 3, 1001, 120, 4, 50, 50, 50, 50, 0, 4 + 501},
        {"an outsider", 0, 1001, 170, 9, 60, 70, 80, 40, 10, (60 + 70 + 80) / 3 + 40 - 10},
        {"a distant outsider", 0, 0xFFFF, 170, 9, 10, 10, 10, 10, 75, 0},
    };
    SetYear(189);
    SetOfficerKinGroup(1, 3);
    // Officer 10 plays every row, so each field is set anew and nothing carries over from the row
    // before.
    for (const Case& c : cases) {
        SetOfficerKinGroup(10, c.kin);
        SetOfficerParent(10, c.parent);
        SetOfficerBirthYear(10, c.birth - 100);
        SetOfficerAmbition(10, c.ambition);
        SetOfficerWar(10, c.war);
        SetOfficerIntelligence(10, c.intelligence);
        SetOfficerPolitics(10, c.politics);
        SetOfficerCharm(10, c.charm);
        SetOfficerCompatibility(10, c.compatibility);
        EXPECT_EQ(SuccessorKey(10, 1), c.key) << c.who;
    }
}

TEST_F(RulerSuccession, TheHeirLeadsTheSameRealmAndTheOthersSwearAnew) {
    ASSERT_EQ(GetOfficerLoyalty(12), 80);
    SetOfficerDevoted(11);
    SetOfficerPledged(11);
    SetOfficerRebellious(11);
    // The heir is the adviser himself, so his rise must leave that post empty.
    SetRulerAdviser(1, 11);
    SetRulerFlags(1, 0x08);
    GiveItem(3, 1);
    int becameRuler = -1;
    // A lambda without captures can't reach the local becameRuler, but it can use a static pointer
    // to it.
    static int* seen = nullptr;
    seen = &becameRuler;
    GetSuccessionHooks().officerBecameRuler = [](int officer) { *seen = officer; };
    // The ruler officer dies as KillOfficer leaves him to the succession.
    RemoveCityOfficer(1, 1);
    InstallHeir(1, 11, 1);
    SetOfficerStatus(1, OfficerDead);
    // The hook is cleared before becameRuler goes out of scope; a later call would write through a
    // dangling pointer.
    GetSuccessionHooks().officerBecameRuler = nullptr;

    EXPECT_EQ(GetRulerOfficer(1), 11);
    EXPECT_EQ(GetOfficerStatus(11), OfficerRuler);
    EXPECT_EQ(GetOfficerRuler(11), 1);
    EXPECT_FALSE(IsOfficerDevoted(11) || IsOfficerPledged(11) || IsOfficerRebellious(11));
    EXPECT_EQ(GetRulerAdviser(1), 0xFFFF);
    EXPECT_EQ(GetItemOwner(3), 11);
    EXPECT_FALSE(TestRulerFlags(1, 0x08));
    EXPECT_EQ(ServingList(2).front(), 11) << "a ruler heads his city's list";
    EXPECT_EQ(becameRuler, 11);
    EXPECT_EQ(GetOfficerLoyalty(12), (80 + 100) / 2) << "sworn anew to a lord of like mind";
    EXPECT_EQ(CountRulerCities(1), 2);
    EXPECT_TRUE(WorldIsConsistent());
}

// Each refusal must leave ruler 1's officer in place as well as return false, so a check that came
// after the first write would show here.
TEST_F(RulerSuccession, OnlyALivingOfficerOfTheRealmIsMadeItsHead) {
    // Ruler 2 in city 3 with officer 20; a free officer 30 in city 1; a dead
    // officer 31 once of ruler 1.
    MakeRuler(2, 2, 3);
    MakeServing(20, 2, 3);
    MakeFree(30, 1);
    MakeServing(31, 1, 1);
    RemoveCityOfficer(1, 31);
    SetOfficerStatus(31, OfficerDead);
    ASSERT_TRUE(WorldIsConsistent());
    struct Case {
        const char* who;
        int ruler, heir;
    };
    const Case cases[] = {
        {"another ruler's officer", 1, 20}, {"a free officer", 1, 30}, {"a dead officer", 1, 31},
        {"the ruler officer himself", 1, 1}, {"another ruler officer", 1, 2},  {"no officer", 1, 0xFFFF},
        {"no ruler", 0, 11},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(InstallHeir(c.ruler, c.heir, 1)) << c.who;
        EXPECT_EQ(GetRulerOfficer(1), 1) << c.who;
    }
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(RulerSuccession, AStrangersRealmSubmitsToAStrongFriendlyNeighbour) {
    // Ruler 2 in cities 3..5, friendly and of like mind.
    MakeRuler(2, 2, 3, 1000);
    for (int c : {4, 5}) ChangeCityRuler(c, 2);
    MakeServing(20, 2, 4);
    // Officer 20 becomes governor of city 4; city 5 has nobody serving and stays without one.
    AppointGovernors();
    SetHostility(1, 2, 10);
    SetRulerGold(1, 1000);
    SetRulerGold(2, 2000);
    // The fame follows from the setup, so it is asserted first: a refusal below then comes from
    // the one thing changed before it.
    ASSERT_GE(GetRulerFame(1), 400);
    ASSERT_GE(GetRulerFame(2), 600);

    SetOfficerKinGroup(1, 3);
    SetOfficerKinGroup(11, 3);
    EXPECT_EQ(FindAbsorbingRuler(1, 11), 255) << "a kinsman keeps the realm";
    SetOfficerKinGroup(11, 0);
    EXPECT_EQ(FindAbsorbingRuler(1, 11), 2);
    SetHostility(1, 2, 31);
    EXPECT_EQ(FindAbsorbingRuler(1, 11), 255) << "nobody submits to a foe";
    SetHostility(1, 2, 10);
    // City 6 brings ruler 1 to three cities, equal to ruler 2's three, and equality is already
    // enough to refuse.
    ChangeCityRuler(6, 1);
    EXPECT_EQ(FindAbsorbingRuler(1, 11), 255) << "nor to a realm no bigger";
    ChangeCityRuler(6, 255);

    RemoveCityOfficer(1, 1);
    GiveItem(3, 1);
    Absorb(2, 1, 2);
    SetOfficerStatus(1, OfficerDead);
    EXPECT_TRUE(IsRulerGone(1));
    EXPECT_EQ(GetItemOwner(3), 2);
    EXPECT_EQ(GetRulerGold(2), 3000);
    for (int c : {1, 2}) EXPECT_EQ(GetCityRuler(c), 2);
    for (int o : {10, 11, 12}) EXPECT_EQ(GetOfficerRuler(o), 2) << o;
    EXPECT_EQ(GetCityGovernor(2), 11) << "a governor keeps his post";
    EXPECT_TRUE(WorldIsConsistent());
}

}  // namespace

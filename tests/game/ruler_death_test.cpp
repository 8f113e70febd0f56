// Deaths in the year's world: the person's ruler dies and the player
// chooses his heir, who goes on leading the realm; a computer ruler dies
// with a stranger for heir and his realm submits to a strong friendly
// neighbour; two persons of history die in their scenes. The frames are
// compared with the committed PNGs and the world check holds after each.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "baselib/named_blocks.h"
#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/world_check.h"
#include "data/world_hooks.h"
#include "end_game_fixture.h"
#include "events/officer_deaths.h"
#include "events/ruler_succession.h"
#include "game/game_loop.h"
#include "game/resident_files.h"
#include "screens/strategic_map.h"
#include "ui/face_cache.h"
#include "year_screen_fixture.h"

namespace {

class RulerDeath : public YearScreenTest {};

TEST_F(RulerDeath, APersonsRulerDiesAndTheChosenHeirLeadsTheRealmOn) {
    // Officer 10 serves in city 4; officer 20, his son, at the seat.
    MakeServing(20, 1, 1, {.war = 70, .charm = 60});
    Name(20, "\x8A\x79\x90\x69", 40);
    SetOfficerKinGroup(1, 5);
    SetOfficerKinGroup(20, 5);
    SetOfficerParent(20, 12);
    SetOfficerBirthYear(1, 40);
    SetOfficerBirthYear(20, 70);
    ASSERT_TRUE(IsPlayerRuler(1));
    // The still confirmed, the first of the list (the son) taken, the heir
    // announced.
    Play("wait 1500\nshot succession-still.png\nkey Enter\nwait 1500\nshot succession-pick.png\nkey Down\nkey Enter\n"
         "wait 800\nshot succession-heir.png\n");
    KillOfficer(1);
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(GetRulerOfficer(1), 20);
    EXPECT_EQ(GetOfficerStatus(20), OfficerRuler);
    EXPECT_EQ(GetOfficerStatus(1), OfficerDead);
    EXPECT_TRUE(IsPlayerRuler(1)) << "the person plays on with the heir";
    EXPECT_EQ(GetOfficerRuler(10), 1);
    EXPECT_EQ(CountRulerCities(1), 4);
    EXPECT_TRUE(CheckWorldConsistency().empty()) << CheckWorldConsistency().front();
    for (const char* name : {"succession-still.png", "succession-pick.png", "succession-heir.png"}) ExpectShot(name);
}

TEST_F(RulerDeath, AComputerRealmWithAStrangerForHeirSubmitsAndALineWithoutOfficersEnds) {
    // Ruler 2 in city 2 with three officers, none of his kin; ruler 3,
    // friendly and of like mind, the greater.
    MakeServing(21, 2, 2);
    MakeServing(22, 2, 2);
    SetRulerFamePoints(2, 700);
    SetRulerFamePoints(3, 1000);
    for (int c : {7, 8, 9}) ChangeCityRuler(c, 3);
    MakeServing(23, 3, 7);
    SetCityGovernor(7, 23);
    SetHostility(2, 3, 5);
    for (int o : {2, 3, 11, 21, 22}) SetOfficerCompatibility(o, 20);
    ASSERT_GE(GetRulerFame(2), 400);
    ASSERT_GE(GetRulerFame(3), 600);
    ASSERT_FALSE(IsPlayerRuler(2));
    Play("wait 1500\nshot absorbed-still.png\nwait 1400\nshot absorbed.png\n");
    KillOfficer(2);
    EXPECT_TRUE(IsRulerGone(2));
    EXPECT_EQ(GetCityRuler(2), 3);
    for (int o : {11, 21, 22}) EXPECT_EQ(GetOfficerRuler(o), 3) << o;
    EXPECT_TRUE(CheckWorldConsistency().empty()) << CheckWorldConsistency().front();
    for (const char* name : {"absorbed-still.png", "absorbed.png"}) ExpectShot(name);

    // Ruler 1's officer 10 leaves for ruler 3's service: a ruler with only
    // his ruler officer left dies out with him.
    ChangeCityRuler(5, 3);
    RemoveCityOfficer(4, 10);
    ChangeCityRuler(4, 3);
    AddCityOfficer(4, 10);
    SetOfficerRuler(10, 3);
    ClearPlayerControl(1);
    SetPlayerControl(3);
    ASSERT_TRUE(CheckWorldConsistency().empty()) << CheckWorldConsistency().front();
    Play("wait 6000\n");
    KillOfficer(1);
    EXPECT_TRUE(IsRulerGone(1));
    EXPECT_EQ(GetCityRuler(1), 255) << "the seat stands vacant";
    EXPECT_TRUE(CheckWorldConsistency().empty()) << CheckWorldConsistency().front();
}

TEST_F(RulerDeath, ARealmOfferedToAPersonIsRefusedTheEnvoysInsistAndItJoinsAtTheSecondAsking) {
    // Ruler 2 in city 2 with three officers, none of his kin, the most
    // loyal two its envoys; the person's ruler 1, of like mind, the greater.
    MakeServing(21, 2, 2, {.loyalty = 95});
    MakeServing(22, 2, 2, {.loyalty = 90});
    SetOfficerLoyalty(11, 60);
    SetRulerFamePoints(2, 700);
    SetRulerFamePoints(1, 900);
    SetHostility(2, 1, 5);
    for (int o : {1, 2, 11, 21, 22}) SetOfficerCompatibility(o, 20);
    ASSERT_GE(GetRulerFame(1), 600);
    ASSERT_LT(GetRulerFame(3), 600) << "ruler 3 is no rival for the realm";
    const int fame = GetRulerFamePoints(1);
    // A seed on which the envoys insist after the first refusal (the fame
    // gained below shows the second asking was the one answered).
    SetRandomSeed(1);
    // The three windows while the ruler answers; the first question
    // refused with Esc; the insistence and the second question taken with
    // Enter; the realm's joining confirmed.
    Play("wait 11000\nshot offer-talks.png\nwait 40000\nshot offer-question.png\nkey Escape\nwait 9000\n"
         "shot offer-again.png\nkey Enter\nwait 9000\nshot offer-joined.png\nkey Enter\n");
    KillOfficer(2);
    EXPECT_TRUE(ScriptDone());
    EXPECT_TRUE(IsRulerGone(2));
    EXPECT_EQ(GetCityRuler(2), 1);
    for (int o : {11, 21, 22}) EXPECT_EQ(GetOfficerRuler(o), 1) << o;
    EXPECT_EQ(GetRulerFamePoints(1), fame + 10) << "taken at the second asking";
    EXPECT_TRUE(CheckWorldConsistency().empty()) << CheckWorldConsistency().front();
    for (const char* name : {"offer-talks.png", "offer-question.png", "offer-again.png", "offer-joined.png"})
        ExpectShot(name);
}

TEST_F(RulerDeath, ARealmTakenAtOnceCostsTheRulerFame) {
    MakeServing(21, 2, 2, {.loyalty = 95});
    MakeServing(22, 2, 2, {.loyalty = 90});
    SetRulerFamePoints(2, 700);
    SetRulerFamePoints(1, 900);
    SetHostility(2, 1, 5);
    for (int o : {1, 2, 11, 21, 22}) SetOfficerCompatibility(o, 20);
    // The first question comes some 48 s into the talks; the pledge and the
    // realm's joining follow.
    Play("wait 52000\nkey Enter\nwait 12000\nkey Enter\n");
    KillOfficer(2);
    EXPECT_TRUE(ScriptDone());
    EXPECT_TRUE(IsRulerGone(2));
    EXPECT_EQ(GetCityRuler(2), 1);
    EXPECT_EQ(GetRulerFamePoints(1), 900 - 20);
    EXPECT_TRUE(CheckWorldConsistency().empty()) << CheckWorldConsistency().front();
}

TEST_F(RulerDeath, TwoPersonsOfHistoryDieInTheirScenesAndLeaveTheirOutcomes) {
    SetScenario(1);
    // Person 48 of the person's ruler with his sworn brother, person 87, and
    // person 88 beside them.
    MakeServing(20, 1, 1, {.loyalty = 40});
    MakeServing(21, 1, 1, {.loyalty = 40});
    MakeServing(22, 1, 4, {.loyalty = 40});
    Name(20, "\x8A\x79\x90\x69", 48);
    Name(21, "\x90\x85\x8B\x9B", 87);
    Name(22, "\x8C\xDE\x9B\x74", 88);
    Play("wait 1000\nshot death-scene-48-a.png\nwait 3000\nshot death-scene-48-b.png\nwait 3000\n"
         "wait 500\nshot death-scene-48-died.png\nkey Enter\n");
    EXPECT_EQ(TrySpecialDeath(20), 1);
    EXPECT_EQ(GetOfficerLoyalty(21), 100);
    EXPECT_EQ(GetOfficerLoyalty(22), 100);
    HandleOfficerDeath(20);
    EXPECT_TRUE(ScriptDone());
    EXPECT_TRUE(IsOfficerDead(20));
    for (const char* name : {"death-scene-48-a.png", "death-scene-48-b.png", "death-scene-48-died.png"}) ExpectShot(name);

    // Person 90 of a computer's ruler and his pupil, person 122: the scene
    // plays, the pupil's loyalty is whole, the death is told in passing.
    MakeServing(23, 2, 2, {.loyalty = 30});
    MakeServing(24, 2, 2, {.loyalty = 30});
    Name(23, "\x97\x9B\x93\x54", 90);
    Name(24, "\x8A\x79\x90\x69", 122);
    Play("wait 4000\nshot death-scene-90.png\n");
    EXPECT_EQ(TrySpecialDeath(23), 1);
    EXPECT_EQ(GetOfficerLoyalty(24), 100);
    HandleOfficerDeath(23);
    EXPECT_TRUE(IsOfficerDead(23));
    EXPECT_TRUE(CheckWorldConsistency().empty()) << CheckWorldConsistency().front();
    ExpectShot("death-scene-90.png");
}

}  // namespace

// A year of the month's world as a person plays it: the year's scenario 1
// with a free officer in the person's seat and an officer of the person in
// training in a land of plague. The month start runs the world update with
// its real boxes and speech windows: the free officer offers his service
// and the player says yes, and the trainee cures a city in a scene; the
// frames of both are compared with the committed PNGs, and the world check
// holds after every month.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "baselib/named_blocks.h"
#include "data/city_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/world_check.h"
#include "end_game_fixture.h"
#include "events/diplomatic_countdowns.h"
#include "events/month_start_updates.h"
#include "events/officer_monthly_steps.h"
#include "game/game_loop.h"
#include "screens/strategic_map.h"
#include "game/resident_files.h"
#include "ui/face_cache.h"
#include "year_world.h"

namespace {

constexpr int kFreeOfficer = 20;
constexpr int kTrainee = 21;
constexpr int kHealingSkill = 6;

class MonthWorld : public EndGameTest {
protected:
    void SetUp() override {
        EndGameTest::SetUp();
        namespace fs = std::filesystem;
        for (const char* name : {"BTNGRP.Q7", "GRAPH.Q7", "MAINWIN.Q7"})
            fs::copy_file(fs::path(OSK_DATA_DIR) / name, name, fs::copy_options::overwrite_existing);
        MainWinMem.Free();
        ASSERT_EQ(MainWinMem.Allocate(MainWinMemSize, 1), 1);
        LoadButtonGraphics();
        OpenCastFaces();
    }
    void TearDown() override {
        CloseFaceFiles();
        MainWinMem.Free();
        EndGameTest::TearDown();
    }

    static void Name(int officer, const char* name, int person) {
        OfficerProfile& profile = GetOfficerProfileRecord(officer);
        std::memset(profile.name, 0, sizeof profile.name);
        std::memcpy(profile.name, name, std::strlen(name));
        profile.person = static_cast<uint16_t>(person);
    }

    // The world check's findings after each month.
    static std::vector<std::string>& Problems() {
        static std::vector<std::string> problems;
        return problems;
    }
};

TEST_F(MonthWorld, APersonsYearAsksForServiceAndShowsATrainingEpisode) {
    std::string error;
    ASSERT_TRUE(LoadYearScenario(OSK_ASSETS, error)) << error;
    Name(1, "\x97\x9B\x93\x54", 12);       // the ruler officer
    // A free officer at the seat, as close to the ruler as can be.
    MakeFree(kFreeOfficer, 1, {.war = 70, .intelligence = 40, .politics = 30, .charm = 50});
    Name(kFreeOfficer, "\x8C\xDE\x9B\x74", 40);
    SetOfficerCompatibility(kFreeOfficer, GetOfficerCompatibility(1));
    // An officer of the person in training, who knows the healing arts,
    // with the plague in every city.
    MakeTrainee(kTrainee, 1, 4);
    SetOfficerTrainingMonths(kTrainee, 5);
    LearnOfficerTactic(kTrainee, kHealingSkill);
    Name(kTrainee, "\x8A\x79\x90\x69", 60);
    for (int c = 1; c <= kCityCount; ++c) SetCityPlague(c);
    ASSERT_TRUE(CheckWorldConsistency().empty());

    GetMonthSteps().runTitleScreen = [] { Note("title"); };
    GetMonthSteps().runMonthStartUpdates = [] {
        const int month = GetMonth();
        Note("updates");
        // The speech of the offer stays three units, then the question
        // waits: it is answered yes. Shots of the scenes that follow.
        Play("wait 3800\nshot offer-" + std::to_string(month) + ".png\nkey Enter\nwait 5000\nshot scene-" +
             std::to_string(month) + "-a.png\nwait 4000\nshot scene-" + std::to_string(month) + "-b.png\nwait 4000\nshot scene-" +
             std::to_string(month) + "-c.png\n");
        RunMonthStartUpdates();
        for (const std::string& problem : CheckWorldConsistency())
            Problems().push_back("month " + std::to_string(month) + ": " + problem);
    };
    SetSystemFlag(SystemFreshStart);
    for (int pass = 0; pass < 12; ++pass) {
        RunGameLoopPass();
        for (const std::string& problem : CheckWorldConsistency())
            Problems().push_back("after month " + std::to_string(GetMonth()) + ": " + problem);
    }
    // February: the offer, then the trainee's scene in the plague city.
    for (const char* name : {"offer-2", "scene-2-a", "scene-2-b", "scene-2-c"}) {
        host::headless::FrameShot shot;
        ASSERT_TRUE(host::headless::ReadPng(std::string(name) + ".png", shot)) << name;
        ExpectShotMatches(shot, std::string("month-world-") + name);
    }
    EXPECT_TRUE(Problems().empty()) << Problems().front();
    EXPECT_EQ(GetMonthCount(), 12);
    EXPECT_EQ(GetOfficerRuler(kFreeOfficer), 1) << "the offer was taken";
    EXPECT_FALSE(IsOfficerFree(kFreeOfficer));
    EXPECT_EQ(GetOfficerStatus(kTrainee), OfficerGeneral) << "home from training";
    EXPECT_GE(GetOfficerExperience(kTrainee), 1500 + 500);
    int cured = 0;
    for (int c = 1; c <= kCityCount; ++c) cured += !HasCityPlague(c);
    EXPECT_EQ(cured, 1) << "one city cured by the trainee";
}

}  // namespace

namespace {

TEST_F(MonthWorld, ANewRulerRisesInAPersonsCityThatNoOfficerServes) {
    std::string error;
    ASSERT_TRUE(LoadYearScenario(OSK_ASSETS, error)) << error;
    // City 6 of the person's ruler: discontented and with nobody serving,
    // three free officers in it; ruler slot 4 is empty.
    ASSERT_EQ(GetCityRuler(6), 1);
    ASSERT_EQ(GetCityServingHead(6), 0xFFFF);
    SetCityLoyalty(6, 40);
    MakeFree(30, 6, {.war = 60, .charm = 80});
    MakeFree(31, 6);
    MakeFree(32, 6);
    Name(30, "\x8C\xDE\x9B\x74", 40);
    Name(1, "\x97\x9B\x93\x54", 12);
    SetRulerGold(1, 8000);
    // The map as the month start finds it.
    ResetMapView();
    DrawMapView();
    // The leader's call, then the still with its box, confirmed.
    Play("wait 2000\nshot rise-call.png\nwait 3000\nshot rise-still.png\nkey Enter\n");
    TryNewRulerRise();
    EXPECT_EQ(GetCityRuler(6), 4);
    EXPECT_EQ(GetRulerOfficer(4), 30);
    EXPECT_EQ(GetOfficerRuler(31), 4);
    EXPECT_EQ(GetRulerGold(4), 8000 / 4) << "a quarter of the old owner's four cities";
    EXPECT_EQ(GetHostility(4, 1), 100);
    EXPECT_TRUE(CheckWorldConsistency().empty());
    for (const char* name : {"rise-call", "rise-still"}) {
        host::headless::FrameShot shot;
        ASSERT_TRUE(host::headless::ReadPng(std::string(name) + ".png", shot)) << name;
        ExpectShotMatches(shot, std::string("month-world-") + name);
    }
}

}  // namespace

namespace {

TEST_F(MonthWorld, ATraineeAbroadSendsHisReport) {
    std::string error;
    ASSERT_TRUE(LoadYearScenario(OSK_ASSETS, error)) << error;
    Name(1, "\x97\x9B\x93\x54", 12);
    // The person's officer in training in city 2 of ruler 2, six months
    // from home after this month's count; the city is restless.
    MakeTrainee(kTrainee, 1, 2);
    Name(kTrainee, "\x8A\x79\x90\x69", 60);
    SetOfficerTrainingMonths(kTrainee, 7);
    SetCityLoyalty(2, 40);
    ResetMapView();
    DrawMapView();
    // The letter's notice, then the report, confirmed.
    Play("wait 3000\nshot report.png\nkey Enter\n");
    AdvanceTraining(kTrainee);
    EXPECT_EQ(GetOfficerTrainingMonths(kTrainee), 6);
    EXPECT_TRUE(host::headless::ScriptFinished()) << "the report waited for its confirmation";
    host::headless::FrameShot shot;
    ASSERT_TRUE(host::headless::ReadPng("report.png", shot));
    ExpectShotMatches(shot, "month-world-report");
}

}  // namespace

namespace {

TEST_F(MonthWorld, AnAgentAsksThePersonBeforeHeStirsACity) {
    std::string error;
    ASSERT_TRUE(LoadYearScenario(OSK_ASSETS, error)) << error;
    Name(1, "\x97\x9B\x93\x54", 12);
    // The person's agent serving ruler 2 in its city 2.
    MakeServing(kTrainee, 2, 2);
    Name(kTrainee, "\x8A\x79\x90\x69", 60);
    SetOfficerDevoted(kTrainee);
    SetOfficerBoundRuler(kTrainee, 1);
    ResetMapView();
    DrawMapView();
    // The first time the player says no; the second time yes.
    Play("wait 3800\nshot incite.png\nkey Escape\n");
    InciteCity(kTrainee, 2);
    EXPECT_EQ(GetCityUnrestMonths(2), 0);
    Play("wait 3800\nkey Enter\n");
    InciteCity(kTrainee, 2);
    EXPECT_EQ(GetCityUnrestMonths(2), 3);
    EXPECT_EQ(GetCityInciter(2), 1);
    host::headless::FrameShot shot;
    ASSERT_TRUE(host::headless::ReadPng("incite.png", shot));
    ExpectShotMatches(shot, "month-world-incite");
}

}  // namespace

// The registration's rules on the tables: the officer type and its rolls,
// caps and lucky streaks, the formations drawn, and the kin links between
// registered officers.
#include <gtest/gtest.h>

#include <bit>

#include "baselib/random.h"
#include "editors/kin_links.h"
#include "editors/registration_form.h"
#include "editors/registry_file.h"
#include "editors/registry_state.h"
#include "game_fixture.h"

namespace {

// Runs the registration rules straight on the officer tables and the shared Registry, FormValues
// and Kin state, without a window. The helpers put officers into the tables and choose the one
// being edited; the rules then roll, raise, list or link, and the tests read the results from the
// same state. Random rules are tried over many seeds, so that the checks hold for ranges and not
// for one lucky draw. SetUp must empty the slots and the shared state, or kin from another test
// would show up among the candidates.
class RegistrationRules : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Registry() = RegistryState{};
        FormValues() = RegistrationValues{};
        Kin() = KinLists{};
        for (int slot = 293; slot <= 400; ++slot) {
            SetOfficerCharm(slot, 0);
            SetOfficerParent(slot, 0xFFFF);
            SetOfficerKinGroup(slot, 0);
        }
    }
    static void SetTraits(int calm, int bravery) {
        // Calm goes in from bit 8 and bravery from bit 11, three bits apart, so values from 0 to 7
        // do not overlap. Calm 5 and bravery 3 give 0x500 + 0x1800 = 0x1D00.
        Registry().workProfile.traits = static_cast<uint16_t>(calm << 8 | bravery << 11);
    }
    // A registered officer of the given age with face (person) 500 + slot.
    static void Register(int slot, int age) {
        SetOfficerCharm(slot, 50);
        SetOfficerStatus(slot, OfficerGeneral);
        SetOfficerBirthYear(slot, 84 - age);
        // Slot 293 gets person 508, 294 gets 509 and so on. Parents are stored as these numbers,
        // so each officer needs his own.
        GetOfficerProfileRecord(slot).person = static_cast<uint16_t>(500 + slot - 293 + 8);
    }
    static void Edit(int slot, int age, int face) {
        Registry().editedSlot = slot;
        FormValues().age = age;
        FormValues().face = face;
    }
    static std::vector<int> Candidates(int kind) {
        std::vector<int> list;
        // The list is written to a shared scratch buffer closed by 0xFFFF. It is copied out at
        // once, before the next listing overwrites it.
        ListKinCandidates(kind);
        for (uint32_t* p = KinScratchList(); *p != 0xFFFF; ++p) list.push_back(static_cast<int>(*p));
        return list;
    }
};

TEST_F(RegistrationRules, TheTypeComesFromCalmLessBraveryAndSetsTheRollsRanges) {
    // A difference of one either way is still all-round: 4 - 3 = 1 stays, 5 - 3 = 2 makes a
    // strategist and 1 - 3 = -2 a warrior.
    struct Case {
        int calm, bravery, type;
    } cases[] = {{3, 3, TypeAllRound}, {4, 3, TypeAllRound}, {2, 3, TypeAllRound}, {5, 3, TypeStrategist},
                 {1, 3, TypeWarrior}, {7, 0, TypeStrategist}, {0, 7, TypeWarrior}};
    for (const Case& c : cases) {
        SetTraits(c.calm, c.bravery);
        EXPECT_EQ(DeriveOfficerType(), c.type) << c.calm << " " << c.bravery;
    }
    for (int type = 0; type < 3; ++type) {
        FormValues().type = type;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            SetRandomSeed(seed);
            RollAbilities();
            for (int i = 0; i < 5; ++i) {
                EXPECT_GE(FormValues().abilities[i], RollTable[type].base[i]);
                // The range is a count of values, so the highest roll is base + range - 1.
                EXPECT_LT(FormValues().abilities[i], RollTable[type].base[i] + RollTable[type].range[i]);
                // The roll is kept a second time as the floor below which LowerAbility may not go.
                EXPECT_EQ(FormValues().rolled[i], FormValues().abilities[i]);
            }
        }
    }
}

TEST_F(RegistrationRules, BonusPointsRaiseAnAbilityUpToItsCapAndOnlyWhatWasAddedComesBack) {
    RegistrationValues& v = FormValues();
    v.type = TypeAllRound;
    v.abilities[0] = v.rolled[0] = 70;
    // The fifth entry is no ability but the pool of bonus points that the other four draw on.
    v.abilities[4] = v.rolled[4] = 50;
    v.allowances[0] = 4;
    EXPECT_FALSE(LowerAbility(0)) << "not below the rolled value";
    int raised = 0;
    while (RaiseAbility(0)) ++raised;
    EXPECT_EQ(v.abilities[0], 89) << "85 and the allowance of 4";
    // Each step costs one point: from 70 to 89 takes 19 and leaves 31 in the pool.
    EXPECT_EQ(v.abilities[4], 50 - raised);
    while (LowerAbility(0)) {
    }
    // Lowering stops at the rolled 70, and every point spent is back in the pool.
    EXPECT_EQ(v.abilities[0], 70);
    EXPECT_EQ(v.abilities[4], 50);
    v.abilities[4] = 0;
    EXPECT_FALSE(RaiseAbility(1)) << "no points left";
}

TEST_F(RegistrationRules, TheStreakStartsAtOnePercentAndEightHitsGiveAHundredInAll) {
    RegistrationValues& v = FormValues();
    v.type = TypeStrategist;
    EXPECT_EQ(StreakChance(), 1);
    // The chance once a streak runs, by the hits so far: 80 % after the first, down to 10 % from
    // the fifth on.
    const int chances[] = {80, 60, 40, 20, 10, 10};
    for (int count = 1; count <= 6; ++count) {
        v.streak = 1;
        v.streakCount = count;
        EXPECT_EQ(StreakChance(), chances[count - 1]);
    }
    // The eighth hit in a row, at 10 %.
    bool hit = false;
    for (uint32_t seed = 1; seed < 500 && !hit; ++seed) {
        // Each try starts again from seven hits, because the re-roll itself changes the streak. At
        // 10 % a try, 499 seeds are ample to find a hit.
        v.streak = 1;
        v.streakCount = 7;
        std::fill(std::begin(v.rolled), std::end(v.rolled), 50);
        SetRandomSeed(seed);
        RerollAbilities();
        hit = v.abilities[1] == 100;
    }
    ASSERT_TRUE(hit);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v.abilities[i], 100);
    // With all four abilities at 100 no bonus points are left over, and the streak ends.
    EXPECT_EQ(v.abilities[4], 0);
    EXPECT_EQ(v.streak, 0);
    EXPECT_EQ(v.regenerate, 1);
}

TEST_F(RegistrationRules, FormationsAreTheFirstAndTwoOthers) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SetRandomSeed(seed);
        RollFormations();
        const uint16_t f = Registry().workProfile.formations;
        EXPECT_EQ(f & 1, 1);
        // Formation 0 is always there; the mask leaves bits 1 to 11, where a count of two also
        // shows that the same one was not drawn twice.
        EXPECT_EQ(std::popcount(static_cast<unsigned>(f & 0x0FFE)), 2) << std::hex << f;
    }
}

TEST_F(RegistrationRules, AParentIsSixteenYearsOlderAndNotFull) {
    Register(293, 45);  // 16 years older than 29
    Register(294, 44);  // 15 years older
    Register(295, 13);  // 16 years younger
    Edit(300, 29, 600);
    // Kind 0 lists possible parents and kind 1 possible children. At 29, a parent must be at least
    // 45 and a child at most 13, so the officer of 44 is in neither list.
    EXPECT_EQ(Candidates(0), (std::vector<int>{293}));
    EXPECT_EQ(Candidates(1), (std::vector<int>{295}));
    // Five children make him full, unless his family is the remembered one.
    SetOfficerKinGroup(293, 101);
    for (int c = 0; c < 5; ++c) {
        // Aged 10, the five are too young to be parents of a 29-year-old, so they fill the family
        // without joining the list themselves.
        Register(310 + c, 10);
        SetOfficerParent(310 + c, GetOfficerPerson(293));
        SetOfficerKinGroup(310 + c, 101);
    }
    EXPECT_TRUE(Candidates(0).empty());
    Kin().rememberedKin = 101;
    EXPECT_EQ(Candidates(0), (std::vector<int>{293}));
}

TEST_F(RegistrationRules, AParentsWholeFamilyJoinsTheEditedOfficersKinGroup) {
    Register(293, 60);
    Register(294, 40);
    Register(295, 20);
    SetOfficerParent(294, GetOfficerPerson(293));
    SetOfficerKinGroup(293, 105);
    SetOfficerKinGroup(294, 105);
    // 295 takes 294 as parent, in a new family.
    Edit(295, 20, GetOfficerPerson(295));
    RegistryState& r = Registry();
    r.workProfile.kin = 101;
    r.workProfile.compatibility = 77;
    // The parent is given twice, as a person number in the profile and as a slot in the kin lists,
    // and the two must name the same officer.
    r.workProfile.parent = static_cast<uint16_t>(GetOfficerPerson(294));
    Kin().parentSlot = 294;
    CommitKinLinks();
    // 293 has no direct link to the edited officer. He comes along because he shared group 105
    // with 294, the new parent.
    EXPECT_EQ(GetOfficerKinGroup(293), 101);
    EXPECT_EQ(GetOfficerKinGroup(294), 101);
    EXPECT_EQ(GetOfficerCompatibility(293), 77);
    EXPECT_EQ(GetOfficerCompatibility(294), 77);
    EXPECT_EQ(r.workProfile.kin, 101) << "a live link keeps the group";
}

TEST_F(RegistrationRules, DetachingMakesANewFamilyOrNoneAndNoGroupOutlivesItsLinks) {
    Register(293, 60);
    Register(294, 40);
    Register(295, 20);
    SetOfficerParent(294, GetOfficerPerson(293));
    SetOfficerParent(295, GetOfficerPerson(294));
    for (int s = 293; s <= 295; ++s) SetOfficerKinGroup(s, 101);
    DetachKin(294);
    EXPECT_EQ(GetOfficerParent(294), 0xFFFF);
    // 293 stays behind in 101, so that number is still taken and 102 is the lowest free one. The
    // child 295 follows his father into it.
    EXPECT_EQ(GetOfficerKinGroup(294), 102) << "the lowest group not in use";
    EXPECT_EQ(GetOfficerKinGroup(295), 102);
    EXPECT_EQ(GetOfficerCompatibility(295), GetOfficerCompatibility(294));
    DetachKin(295);
    EXPECT_EQ(GetOfficerKinGroup(295), 0) << "no children: no family";
    // The edited officer whose only link is gone keeps no group.
    Edit(296, 30, 700);
    // A group number without a parent or child behind it: the commit must clear it.
    Registry().workProfile.kin = 103;
    Registry().workProfile.parent = 0xFFFF;
    CommitKinLinks();
    EXPECT_EQ(Registry().workProfile.kin, 0);
}

}  // namespace

namespace {

// Stands outside the test so that the planning hook can write to it without a capture.
int PlannedFor = 0;

TEST_F(RegistrationRules, OnlyAReRollGivesNewFormationsAndATacticPlanAndOnlyANewOfficerIsCounted) {
    GetRegistryServices().planTactics = [](int officer, int, int) { PlannedFor = officer; };
    PlannedFor = 0;
    Register(293, 30);
    SetOfficerFormations(293, 0x0106);
    RegistryState& r = Registry();
    r.editedSlot = 293;
    // Registering writes these working copies back to the tables, so they must start from the
    // officer's present records.
    r.work = GetOfficerStateRecord(293);
    r.workProfile = GetOfficerProfileRecord(293);
    r.count = 1;
    RegistrationValues& v = FormValues();
    v.age = 30;
    v.face = GetOfficerPerson(293);
    // War comes first and charm fourth; the last entry is the pool, with every point spent.
    const int abilities[5] = {71, 62, 53, 44, 0};
    std::copy(std::begin(abilities), std::end(abilities), v.abilities);
    ASSERT_EQ(RegisterOfficer(), 1);
    EXPECT_EQ(GetOfficerFormations(293), 0x0106) << "a change without a re-roll keeps them";
    EXPECT_EQ(PlannedFor, 0);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(GetOfficerBaseWar(293), 71);
    EXPECT_EQ(GetOfficerBaseCharm(293), 44);
    EXPECT_EQ(GetOfficerStatus(293), OfficerGeneral);
    EXPECT_EQ(GetOfficerStateRecord(293).posts & PostMask, PostSpecial);
    EXPECT_EQ(r.modified, 1);

    // Both marks are set here: the first asks for new formations and a tactic plan, the second
    // makes the officer count as one more.
    v.regenerate = 1;
    r.newOfficer = 1;
    r.editedSlot = 294;
    v.face = 640;
    ASSERT_EQ(RegisterOfficer(), 1);
    EXPECT_EQ(PlannedFor, 294);
    EXPECT_EQ(GetOfficerFormations(294) & 1, 1);
    EXPECT_EQ(std::popcount(static_cast<unsigned>(GetOfficerFormations(294) & 0x0FFE)), 2);
    EXPECT_EQ(GetOfficerPerson(294), 640);
    // The age is still 30 from above, so the birth year is 84 - 30 = 54.
    EXPECT_EQ(GetOfficerBirthYear(294), 54);
    EXPECT_EQ(r.count, 2) << "the new officer is counted once";
    // The services are shared, so the hook is taken out again before another test registers an
    // officer.
    GetRegistryServices().planTactics = nullptr;
}

}  // namespace

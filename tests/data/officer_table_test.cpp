/*
 * Checks the officer tables: number handling, capped values, values in use, kinship, names, posts,
 * links and storage. An officer's data is split into state, profile and career records, and the
 * accessors read or change fields of these by officer number. Several getters do more than read,
 * since injury, held items, the ruler tables or the start options change what they return; where
 * the stored number matters, the tests use the base getters or the record itself. The closing
 * tests take the records through scratch files and byte images, setting up the fixture again in
 * between so that old values cannot pass for loaded ones.
 */
#include <string>

#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/record_io.h"
#include "table_fixture.h"

namespace {

using OfficerTable = TablesTest;

TEST_F(OfficerTable, OutOfRangeNumbersAddressRecord400) {
    SetOfficerFame(400, 1234);
    // A number outside 1 to 400 falls back to record 400, so a stray index still lands inside the
    // table.
    for (int officer : {0, 401, 60000}) EXPECT_EQ(GetOfficerFame(officer), 1234) << officer;
    SetOfficerCity(400, 9);
    SetOfficerRuler(400, 3);
    SetOfficerBoundRuler(400, 4);
    SetOfficerShunnedRuler(400, 5);
    SetOfficerUnit(400, 6);
    // For these five fields 0xFFFF is answered with 255, meaning none, although record 400 holds
    // real values. Other numbers out of range, such as 401, still read record 400.
    EXPECT_EQ(GetOfficerCity(0xFFFF), 255);
    EXPECT_EQ(GetOfficerRuler(0xFFFF), 255);
    EXPECT_EQ(GetOfficerBoundRuler(0xFFFF), 255);
    EXPECT_EQ(GetOfficerShunnedRuler(0xFFFF), 255);
    EXPECT_EQ(GetOfficerUnit(0xFFFF), 255);
    EXPECT_EQ(GetOfficerCity(401), 9);
    EXPECT_STREQ(GetOfficerName(403), "\x96\xAF\x8F\x4F");  // 民衆
    // Numbers 401 to 408 stand for persons 500 to 507, that is the number plus 99. From 409 on
    // there is no person and the answer is 0.
    EXPECT_EQ(GetOfficerPerson(401), 500);
    EXPECT_EQ(GetOfficerPerson(408), 507);
    EXPECT_EQ(GetOfficerPerson(409), 0);
    EXPECT_EQ(GetOfficerPerson(411), 0);
    EXPECT_STREQ(GetOfficerName(0), "");
    EXPECT_STREQ(GetOfficerName(415), "");
}

// A row names one field's getter, setter and changing function, so that the same loop can test
// them all. The changing function must return what it stored.
struct CapCase {
    const char* name;
    int (*get)(int);
    void (*set)(int, int);
    int (*change)(int, int);
    int start, n, expected;
};

// War and charm use the base getters, because the ones for the value in use also count injury and
// items. Fame shows the cap: 9990 + 50 would be 10040 and stops at 10000. Subtracting more than
// there is, such as 500 soldiers from 300, stops at 0 and must not wrap round.
TEST_F(OfficerTable, AddersCapAndSubtractorsFloor) {
    const CapCase cases[] = {
        {"fame", GetOfficerFame, SetOfficerFame, AddOfficerFame, 9990, 50, 10000},
        {"experience", GetOfficerExperience, SetOfficerExperience, AddOfficerExperience, 59000, 5000, 60000},
        {"soldiers", GetOfficerSoldiers, SetOfficerSoldiers, AddOfficerSoldiers, 19000, 5000, 20000},
        {"soldiers down", GetOfficerSoldiers, SetOfficerSoldiers, SubOfficerSoldiers, 300, 500, 0},
        {"war", GetOfficerBaseWar, SetOfficerWar, AddOfficerWar, 95, 10, 100},
        {"charm", GetOfficerBaseCharm, SetOfficerCharm, AddOfficerCharm, 40, 10, 50},
        {"loyalty down", GetOfficerLoyalty, SetOfficerLoyalty, SubOfficerLoyalty, 5, 9, 0},
        {"loyalty down exactly", GetOfficerLoyalty, SetOfficerLoyalty, SubOfficerLoyalty, 9, 9, 0},
        {"morale", GetOfficerMorale, SetOfficerMorale, AddOfficerMorale, 99, 5, 100},
        {"vigour down", GetOfficerVigour, SetOfficerVigour, SubOfficerVigour, 30, 10, 20},
        {"sorties", GetOfficerSorties, SetOfficerSorties, AddOfficerSorties, 250, 10, 255},
        {"duel draws", GetOfficerDuelDraws, SetOfficerDuelDraws, AddOfficerDuelDraws, 1, 1, 2},
    };
    for (const CapCase& c : cases) {
        c.set(7, c.start);
        EXPECT_EQ(c.change(7, c.n), c.expected) << c.name;
        EXPECT_EQ(c.get(7), c.expected) << c.name;
    }
}

TEST_F(OfficerTable, NoSoldiersMeansNoTrainingOrMorale) {
    SetOfficerSoldiers(7, 500);
    SetOfficerTraining(7, 80);
    SetOfficerMorale(7, 70);
    // Training and morale belong to the soldiers, so setting the number to 0 clears both.
    SetOfficerSoldiers(7, 0);
    EXPECT_EQ(GetOfficerTraining(7), 0);
    EXPECT_EQ(GetOfficerMorale(7), 0);
}

struct MergeCase {
    int soldiers, training, morale;  // before
    int n, nTraining, nMorale;       // merged in
    int expectSoldiers, expectTraining, expectMorale;
};

// Training and morale become means weighted by soldiers: (3000 * 80 + 1000 * 60) / 4000 = 75. In
// the second row the divisor is the full 25000, giving (15000 * 90 + 10000 * 40) / 25000 = 70.
// Weighing with the 5000 that still fit would give 77 instead.
TEST_F(OfficerTable, MergeOfficerSoldiersWeighsByUnclippedNumbers) {
    const MergeCase cases[] = {
        {3000, 80, 50, 1000, 60, 90, 4000, 75, 60},
        // The soldiers stop at 20000; the means use 15000 and 10000.
        {15000, 90, 40, 10000, 40, 90, 20000, 70, 60},
        {0, 0, 0, 1200, 55, 66, 1200, 55, 66},
        // Nothing on either side: no division, everything 0.
        {0, 0, 0, 0, 70, 70, 0, 0, 0},
    };
    for (const MergeCase& c : cases) {
        SetOfficerSoldiers(7, c.soldiers);
        SetOfficerTraining(7, c.training);
        SetOfficerMorale(7, c.morale);
        EXPECT_EQ(MergeOfficerSoldiers(7, c.n, c.nTraining, c.nMorale), c.expectSoldiers);
        EXPECT_EQ(GetOfficerSoldiers(7), c.expectSoldiers);
        EXPECT_EQ(GetOfficerTraining(7), c.expectTraining) << c.soldiers << " + " << c.n;
        EXPECT_EQ(GetOfficerMorale(7), c.expectMorale) << c.soldiers << " + " << c.n;
    }
}

TEST_F(OfficerTable, WarInUseIsLoweredByInjuryAndRaisedByWeapons) {
    // In these rows an injury level costs 4 points: 80 - 2 * 4 = 72. The result is held at 1 or
    // more, so 3 - 8 gives 1, and the best item power is added after that. A weapon of -1 means
    // that no item is given.
    struct Case {
        int war, injury, weapon, expected;
    } cases[] = {
        {3, 2, -1, 1},     // never below 1 before the item power
        {80, 2, -1, 72},
        {95, 0, 12, 107},  // a weapon lifts it above 100
        {95, 1, 27, 91},   // a horse of power 0 adds nothing
    };
    for (const Case& c : cases) {
        // The fixture is set up again for each row, or an item from an earlier row would still be
        // held.
        SetUp();
        SetOfficerWar(7, c.war);
        SetOfficerInjury(7, c.injury);
        if (c.weapon >= 0) {
            ResetItemDefs();
            GiveBuiltinItem(c.weapon, 7);
        }
        EXPECT_EQ(GetOfficerWar(7), c.expected) << c.war << " injured " << c.injury;
    }
    SetOfficerVigour(8, 90);
    SetOfficerInjury(8, 1);
    // An injured officer has no vigour in use, whatever is stored. Easing the injury stops at 0.
    EXPECT_EQ(GetOfficerVigour(8), 0);
    EXPECT_EQ(EaseOfficerInjury(8), 0);
    EXPECT_EQ(EaseOfficerInjury(8), 0);
}

TEST_F(OfficerTable, CharmInUseIsFullWhileHoldingTheSeal) {
    SetOfficerCharm(7, 40);
    ResetItemDefs();
    GiveBuiltinItem(31, 7);
    // Holding the seal changes the value read and leaves the stored charm alone, so 40 comes back
    // once the seal is gone.
    EXPECT_EQ(GetOfficerCharm(7), 100);
    EXPECT_EQ(GetOfficerBaseCharm(7), 40);
    GiveItem(31, 0xFFFF);
    EXPECT_EQ(GetOfficerCharm(7), 40);
}

// Compatibility lies on a ring of 150 steps, so the distance is the smaller of the difference and
// 150 less the difference. 10 and 140 are 130 apart one way and 20 the other; 75 is the greatest
// distance there is. The order of the two officers makes no difference.
TEST_F(OfficerTable, CompatibilityDistanceGoesTheShortWayRound) {
    struct Case {
        int a, b, expected;
    } cases[] = {{10, 140, 20}, {0, 75, 75}, {0, 76, 74}, {149, 0, 1}, {60, 60, 0}};
    for (const Case& c : cases) {
        SetOfficerCompatibility(1, c.a);
        SetOfficerCompatibility(2, c.b);
        EXPECT_EQ(CompatibilityDistance(1, 2), c.expected) << c.a << " " << c.b;
        EXPECT_EQ(CompatibilityDistance(2, 1), c.expected) << c.a << " " << c.b;
    }
}

TEST_F(OfficerTable, AgeIsSignedAndPairsOrderByAge) {
    SetYear(190);
    SetOfficerBirthYear(1, 60);  // born 160
    SetOfficerBirthYear(2, 95);  // born 195: not yet born
    // Birth years are stored less 100 and the year of birth counts as age 1: 190 - 160 + 1 = 31.
    // For a birth in 195 the sum is -4, which has to stay negative or the unborn officer would
    // sort as the oldest.
    EXPECT_EQ(GetOfficerAge(1), 31);
    EXPECT_EQ(GetOfficerAge(2), -4);
    EXPECT_LT(GetOfficerAttribute(2, AttrAge), 0);
    EXPECT_EQ(PickOlderOfficer(2, 1), 1);
    EXPECT_EQ(PickOlderOfficer(1, 2), 1);
    int pair[2] = {2, 1};
    OrderPairByAge(pair);
    EXPECT_EQ(pair[0], 1);
    EXPECT_EQ(pair[1], 2);
}

TEST_F(OfficerTable, KinshipTestsAreOffWithTheStartOption) {
    // The parent field holds a person number, not an officer number. Officer 1 is person 100,
    // which makes him the parent of officers 2 and 3.
    GetOfficerProfileRecord(1).person = 100;
    GetOfficerProfileRecord(2).person = 101;
    GetOfficerProfileRecord(3).person = 102;
    SetOfficerBirthYear(1, 40);
    SetOfficerBirthYear(2, 60);
    SetOfficerBirthYear(3, 62);
    SetOfficerParent(1, 0xFFFF);
    SetOfficerParent(2, 100);
    SetOfficerParent(3, 100);
    SetOfficerKinGroup(1, 5);
    SetOfficerKinGroup(2, 5);
    SetOfficerKinGroup(4, 0);
    SetOfficerKinGroup(5, 0);
    EXPECT_TRUE(AreOfficersKin(1, 2));
    EXPECT_FALSE(AreOfficersKin(4, 5));  // kin group 0 is nobody's
    EXPECT_TRUE(AreOfficersSiblings(2, 3));
    EXPECT_FALSE(AreOfficersSiblings(1, 1));  // no parent: 0xFFFF
    EXPECT_TRUE(AreParentAndChild(2, 1));
    EXPECT_TRUE(AreParentAndChild(1, 3));
    EXPECT_FALSE(AreParentAndChild(2, 3));
    // Setting this option switches the kinship tests off, so the pairs that were related above no
    // longer are.
    SetStartOptionFlag(StartKinship);
    EXPECT_FALSE(AreOfficersKin(1, 2));
    EXPECT_FALSE(AreOfficersSiblings(2, 3));
    EXPECT_FALSE(AreParentAndChild(2, 1));
}

TEST_F(OfficerTable, NamesRotateThroughTenBuffersAndStayInTheirField) {
    for (int o = 1; o <= 11; ++o) SetField(GetOfficerProfileRecord(o).name, std::to_string(o).c_str());
    const char* first = GetOfficerName(1);
    // Nine more calls use up the other buffers and leave the first name intact; the eleventh call
    // then writes over it. A caller must copy a name that has to outlast ten calls.
    for (int o = 2; o <= 10; ++o) GetOfficerName(o);
    EXPECT_STREQ(first, "1");
    GetOfficerName(11);
    EXPECT_STREQ(first, "11");

    // A name field filled to its end has no terminator: the name is the
    // field's 9 bytes and no more.
    OfficerProfile& p = GetOfficerProfileRecord(12);
    std::memset(p.name, 'A', sizeof p.name);
    std::memset(p.reading, 'B', sizeof p.reading);
    EXPECT_STREQ(GetOfficerName(12), "AAAAAAAAA");
    EXPECT_STREQ(GetOfficerReading(12), "BBBBBBBBBBB");
    EXPECT_STREQ(GetOfficerNameCentred(12), "AAAAAAAAA");
}

TEST_F(OfficerTable, CentredNames) {
    // The name is centred in eight bytes, and an odd space goes to the right, as with ABCDEFG. A
    // two-byte character takes two places, so one of them leaves three spaces on either side.
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"\x8A\x9B", "   \x8A\x9B   "},  // one character: 3 spaces before
        {"ABCD", "  ABCD  "},
        {"ABCDEFG", "ABCDEFG "},
        {"ABCDEFGH", "ABCDEFGH"},
        {"", "        "},
    };
    for (const Case& c : cases) {
        SetField(GetOfficerProfileRecord(5).name, c.name);
        EXPECT_STREQ(GetOfficerNameCentred(5), c.expected) << c.name;
    }
    // No officer gives eight spaces, or four two-byte dashes of the same width, so columns still
    // line up.
    EXPECT_STREQ(GetOfficerNameCentred(0xFFFF), "        ");
    EXPECT_STREQ(GetOfficerNameOrDashes(0xFFFF), "\x81\x7C\x81\x7C\x81\x7C\x81\x7C");
}

TEST_F(OfficerTable, FieldsTakenFromRecordsStayInsideTheirTables) {
    GetOfficerProfileRecord(3).growth = 200;
    // The value is limited and not masked: 200 becomes 15, where its low four bits would give 8.
    // The tactic 99 becomes 31 in the same way.
    EXPECT_EQ(GetOfficerGrowthType(3), 15);
    GetOfficerProfileRecord(3).plannedTactics[5] = 99;
    EXPECT_EQ(GetOfficerPlannedTactic(3, 5), 31);
    SetOfficerPlannedTactic(3, 0, 7);
    // There are six steps, 0 to 5, so -1 reads step 0 and 9 reads step 5, which still holds the 99
    // from above.
    EXPECT_EQ(GetOfficerPlannedTactic(3, -1), 7);   // nearest step
    EXPECT_EQ(GetOfficerPlannedTactic(3, 9), 31);   // nearest step
    SetOfficerFormation(3, 40);
    EXPECT_EQ(GetOfficerFormation(3), 12);          // read as the last formation
}

TEST_F(OfficerTable, UnchosenFormationBecomesTheFirstKnown) {
    SetOfficerFormations(4, (1 << 9) | (1 << 5) | 1);
    // Formation 0 is known too, yet 5 is chosen: the search takes the lowest known formation above
    // 0, and 0 is the answer when nothing else is known. The getter also writes its choice into
    // the career record, so reading can change the data.
    EXPECT_EQ(GetOfficerFormation(4), 5);
    EXPECT_EQ(GetOfficerCareerRecord(4).formation, 5);  // stored
    SetOfficerFormation(6, 255);
    SetOfficerFormations(6, 1);
    EXPECT_EQ(GetOfficerFormation(6), 0);
}

TEST_F(OfficerTable, BitFieldsAndStepCounters) {
    SetOfficerStatus(9, OfficerFree);
    SetOfficerLifespan(9, 5);
    SetOfficerAllegiance(9, 3);
    SetOfficerGovernor(9);
    EXPECT_EQ(GetOfficerStatus(9), OfficerFree);
    EXPECT_TRUE(IsOfficerFree(9));
    EXPECT_EQ(GetOfficerLifespan(9), 5);
    EXPECT_EQ(GetOfficerAllegiance(9), 3);
    EXPECT_TRUE(IsOfficerGovernor(9));
    // Eight steps are counted but the counter stops at 6, which keeps it from running over into
    // the bits beside it.
    for (int i = 0; i < 8; ++i) IncOfficerTacticSteps(9);
    EXPECT_EQ(GetOfficerTacticSteps(9), 6);
    for (int i = 0; i < 8; ++i) IncOfficerBondMonths(9);
    EXPECT_EQ(GetOfficerBondMonths(9), 6);
    SetOfficerTrainingMonths(9, 1);
    EXPECT_EQ(DecOfficerTrainingMonths(9), 0);
    EXPECT_EQ(DecOfficerTrainingMonths(9), 0);
    EXPECT_EQ(GetOfficerStatus(9), OfficerFree);  // neighbours untouched
    EXPECT_EQ(GetOfficerLifespan(9), 5);

    SetOfficerMorality(9, 2);
    // The two post bits together read as post 3, and morality, set beforehand, must not change.
    // With no post bits the answer is 5, and the status of ruler gives 6 whatever the posts are.
    AssignOfficerPosts(9, PostDiplomacy | PostStratagem);
    EXPECT_EQ(GetOfficerMorality(9), 2);
    EXPECT_EQ(GetOfficerPost(9), 3);
    AssignOfficerPosts(9, 0);
    EXPECT_EQ(GetOfficerPost(9), 5);
    SetOfficerStatus(9, OfficerRuler);
    EXPECT_EQ(GetOfficerPost(9), 6);

    SetOfficerBoundRuler(9, 4);
    SetOfficerDevoted(9);
    EXPECT_TRUE(IsOfficerDevotedTo(9, 4));
    EXPECT_FALSE(IsOfficerDevotedTo(9, 5));
    // A bound ruler of 255 means nobody, so the devoted flag must not match even when 255 is asked
    // for.
    SetOfficerBoundRuler(9, 255);
    EXPECT_FALSE(IsOfficerDevotedTo(9, 255));
    LearnOfficerTactic(9, 33);  // the bit of 33 mod 32
    EXPECT_TRUE(HasOfficerTactic(9, 1));
}

TEST_F(OfficerTable, LinksOfTheCityLists) {
    LinkOfficers(3, 8);
    EXPECT_EQ(GetOfficerNext(3), 8);
    EXPECT_EQ(GetOfficerPrev(8), 3);
    // An end of list is written as the next link alone. Going on to set the previous link of
    // 0xFFFF would spoil record 400.
    LinkOfficers(8, 0xFFFF);
    EXPECT_EQ(GetOfficerNext(8), 0xFFFF);
    EXPECT_EQ(GetOfficerPrev(400), 0);  // 0xFFFF would address record 400: untouched
}

TEST_F(OfficerTable, LordAndRulerOfficer) {
    SetRulerOfficer(4, 20);
    SetRulerAdviser(4, 21);
    SetOfficerRuler(20, 4);
    SetOfficerRuler(21, 4);
    SetEmperorRuler(4);
    // The lord is found by way of the ruler number: officer 21 serves ruler 4, whose officer is
    // 20. Being emperor likewise belongs to the ruler's own officer and not to those who serve
    // him.
    EXPECT_EQ(GetOfficerLord(21), 20);
    EXPECT_TRUE(IsOfficerRuler(20));
    EXPECT_FALSE(IsOfficerRuler(21));
    EXPECT_TRUE(IsOfficerEmperor(20));
    EXPECT_FALSE(IsOfficerEmperor(21));
    EXPECT_TRUE(IsRulersAdviser(21));
    EXPECT_FALSE(IsOfficerOfPlayer(21));
    SetPlayerControl(4);
    EXPECT_TRUE(IsOfficerOfPlayer(21));
    EXPECT_EQ(GetOfficerLord(0xFFFF), 0xFFFF);
    EXPECT_FALSE(IsOfficerRuler(0xFFFF));  // no officer is nobody's lord
    EXPECT_FALSE(IsRulersAdviser(0xFFFF));
}

TEST_F(OfficerTable, AttributesByCode) {
    SetOfficerWar(2, 70);
    SetOfficerSoldiers(2, 4321);
    SetOfficerCity(2, 17);
    // The flag shares the status byte with the rank, so both are set to show that the flag is read
    // by itself. In the traits word, bravery starts at bit 11 and duty lies in the lowest bits.
    GetOfficerStateRecord(2).status = static_cast<int>(StatusFlag40) | OfficerGeneral;
    GetOfficerProfileRecord(2).traits = TraitFemale | (6 << 11) | 9;
    EXPECT_EQ(GetOfficerAttribute(2, AttrWar), 70);
    EXPECT_EQ(GetOfficerAttribute(2, AttrSoldiers), 4321);
    EXPECT_EQ(GetOfficerAttribute(2, AttrCity), 17);
    EXPECT_EQ(GetOfficerAttribute(2, AttrFlag40), 1);
    EXPECT_EQ(GetOfficerAttribute(2, AttrFemale), 1);
    EXPECT_EQ(GetOfficerAttribute(2, AttrMale), 0);
    EXPECT_EQ(GetOfficerAttribute(2, AttrBravery), 6);
    EXPECT_EQ(GetOfficerAttribute(2, AttrDuty), 9);
    // A code that stands for no attribute gives 0.
    EXPECT_EQ(GetOfficerAttribute(2, 35), 0);
}

TEST_F(OfficerTable, RecordsRoundTripThroughTheirFile) {
    // Values are made from the officer number, so that a record loaded into the wrong place shows
    // up. The fame of o * 25 stays within its cap of 10000 up to officer 400.
    for (int o = 1; o <= kOfficerCount; ++o) {
        OfficerState& s = GetOfficerStateRecord(o);
        s.prev = static_cast<uint16_t>(o * 3);
        s.fame = static_cast<uint16_t>(o * 25);
        s.itemMarks = 0x80000001u * static_cast<uint32_t>(o);
        s.tactics = 0xA5A5A5A5u ^ static_cast<uint32_t>(o);
        s.posts = static_cast<uint8_t>(o);
        SetField(GetOfficerProfileRecord(o).name, std::to_string(o).c_str());
        GetOfficerProfileRecord(o).formations = static_cast<uint16_t>(0x1000 | o);
        GetOfficerCareerRecord(o).firstItem = static_cast<uint16_t>(o % 100);
        GetOfficerCareerRecord(o).record[8] = static_cast<uint8_t>(o);
    }
    uint8_t stateBytes[kOfficerStateSize], profileBytes[kOfficerProfileSize];
    CopyOfficerOut(77, stateBytes, profileBytes);
    // 77 * 25 is 1925, or 0x0785, stored as 0x85 and then 0x07.
    EXPECT_EQ(stateBytes[4], (77 * 25) & 0xFF);  // little-endian fame at offset 4
    EXPECT_EQ(stateBytes[5], (77 * 25) >> 8);
    EXPECT_EQ(stateBytes[22], 77);               // post byte at offset 22
    EXPECT_EQ(profileBytes[36], 77);             // known formations at offset 36
    EXPECT_EQ(profileBytes[37], 0x10);

    FileObject out = OpenScratch(FileOpenCreate);
    ASSERT_TRUE(WriteOfficerRecords(out, 1, kOfficerCount, true));
    // One officer takes 87 bytes in the file: 31 for state, 38 for profile and 18 for career.
    EXPECT_EQ(out.GetSize(), kOfficerCount * (31 + 38 + 18));
    CloseFile(out.handle);
    // Both are copies, since the record is about to be overwritten and the name lies in a buffer
    // that later calls use again.
    OfficerState savedState = GetOfficerStateRecord(400);
    std::string savedName = GetOfficerName(399);
    SetUp();
    FileObject in = OpenScratch(FileOpenRead);
    ASSERT_TRUE(ReadOfficerRecords(in, 1, kOfficerCount, true));
    CloseFile(in.handle);
    EXPECT_EQ(std::memcmp(&GetOfficerStateRecord(400), &savedState, sizeof savedState), 0);
    EXPECT_EQ(GetOfficerName(399), savedName);
    EXPECT_EQ(GetOfficerCareerRecord(250).record[8], 250);
    EXPECT_EQ(GetOfficerFormations(123), 0x1000 | 123);

    SetUp();
    // The bytes of officer 77 are put into record 5, which shows that the buffers carry no officer
    // number of their own.
    CopyOfficerIn(stateBytes, profileBytes, 5);
    EXPECT_EQ(GetOfficerFame(5), 77 * 25);
    EXPECT_STREQ(GetOfficerName(5), "77");
}

TEST_F(OfficerTable, ShortFileLeavesTheTablesAlone) {
    FileObject out = OpenScratch(FileOpenCreate);
    ASSERT_TRUE(WriteOfficerRecords(out, 1, 2, false));
    CloseFile(out.handle);
    // Fame is changed after the file was written, so it no longer matches the file. If the failed
    // read stored the two records it did find, the 77 would be lost.
    SetOfficerFame(1, 77);
    FileObject in = OpenScratch(FileOpenRead);
    EXPECT_FALSE(ReadOfficerRecords(in, 1, 3, false));
    CloseFile(in.handle);
    EXPECT_EQ(GetOfficerFame(1), 77);
}

TEST_F(OfficerTable, UnpackedScenarioRunAndCareerTemplate) {
    // The image holds the state records of the whole run first and the profiles after them, so the
    // first profile starts at 2 * kOfficerStateSize. Fame is at offset 4 of a state record, low
    // byte first.
    uint8_t image[2 * (kOfficerStateSize + kOfficerProfileSize)] = {};
    image[4] = 0x10;                              // officer 10's fame
    image[kOfficerStateSize + 4] = 0x20;          // officer 11's fame
    image[2 * kOfficerStateSize + 0] = 'Z';       // officer 10's name
    UnpackOfficerRecords(image, 10, 2);
    EXPECT_EQ(GetOfficerFame(10), 0x10);
    EXPECT_EQ(GetOfficerFame(11), 0x20);
    EXPECT_STREQ(GetOfficerName(10), "Z");

    // Vigour and flags are set to other values first, so the reset has something to undo.
    // Afterwards 255 stands for no ruler, unit, formation or item, and vigour is full at 100.
    SetOfficerVigour(10, 3);
    SetOfficerCareerFlags(10, 0xFFFF);
    ResetOfficerCareer(10);
    const OfficerCareer& c = GetOfficerCareerRecord(10);
    EXPECT_EQ(c.boundRuler, 255);
    EXPECT_EQ(c.shunnedRuler, 255);
    EXPECT_EQ(c.vigour, 100);
    EXPECT_EQ(c.unit, 255);
    EXPECT_EQ(c.formation, 255);
    EXPECT_EQ(c.flags, 0);
    EXPECT_EQ(c.firstItem, 255);
}

}  // namespace

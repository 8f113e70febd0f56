// The envoy's audience on the strategic map of scenario 1: a person's
// envoy before a computer ruler, who asks his adviser and agrees, and a
// computer ruler's envoy before the person's ruler, answered through the
// answer list, refused or with the envoy cut down, an ally's envoy spared
// (data/meeting_*.png);
// a person's gift brought and taken
// (data/gift_*.png); the alliance command of a person's ruler from its
// first picker to the envoy's report (data/alliance_*.png); and the same
// for a joint operation, a threat, a request for aid and a joint
// development (data/joint_*, threat_*, aid_*, development_*.png), with a
// joint development the person cannot pay for answered in the list.
// OSK_REGENERATE=1 writes the frames anew.
#include <filesystem>
#include <initializer_list>
#include <string>

#include "commands/diplomacy.h"
#include "commands/diplomacy_proposals.h"
#include "commands/joint_development.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "info_window_fixture.h"
#include "screens/choice_dialog.h"
#include "screens/pick_list_states.h"

namespace {

constexpr int kPerson = 7;

class DiplomacyMeeting : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        for (const char* name : {"CANMA.Q7", "CANMB.Q7", "CANMD.Q7", "CALC.Q7"})
            std::filesystem::create_symlink(std::filesystem::path(OSK_DATA_DIR) / name, name);
        ChoicePosition = Point(0xFFFF, 0);
        ResidentChoiceDialog.Build();
        LoadOnTheMap(1);
        ResetPickListStates(640, 480);
        CurrentRuler = kPerson;
        SetPlayerControl(kPerson);
        SetRulerActions(kPerson, 3);
        for (int r = 1; r <= kRulerCount && other == 0; ++r)
            if (r != kPerson && !IsRulerGone(r) && !IsNoOfficer(GetRulerAdviser(r)) && !AreAllied(r, kPerson))
                other = r;
        ASSERT_NE(other, 0);
    }
    void TearDown() override {
        ResidentChoiceDialog.Close();
        ResidentChoiceDialog.DestroyButtons();
        InfoWindowTest::TearDown();
    }
    // A serving officer of the ruler who is not the ruler himself.
    static int EnvoyOf(int ruler) {
        for (int o = 1; o <= kOfficerCount; ++o)
            if (GetOfficerRuler(o) == ruler && GetOfficerStatus(o) != OfficerDead && !IsOfficerRuler(o) &&
                !IsRulersAdviser(o))
                return o;
        return 0xFFFF;
    }
    void Fill(int proposer, int target) {
        ResetProposal();
        SetProposalTarget(target);
        SetProposalEnvoy(EnvoyOf(proposer));
        SetProposalMonths(12);
        SetHostility(target, proposer, 20);
        SetMainEnemy(target, 255);
        SetRulerGold(proposer, 20000);
        SetOfferGold(10000);
    }
    int other = 0;
};

// Each line of the audience waits for a click: the script clicks after
// each, and the shots fall on the lines that show the audience.
// An empty name takes no shot.
std::string Lines(std::initializer_list<const char*> shots) {
    std::string s;
    for (const char* shot : shots) {
        s += "wait 1200\n";
        if (*shot != 0) s += std::string("shot ") + shot + ".png\n";
        s += "wait 20\nclick 600 460\nwait 20\n";
    }
    return s;
}

TEST_F(DiplomacyMeeting, APersonsEnvoyIsHeardAdvisedOnAndAccepted) {
    Fill(kPerson, other);
    const int envoy = GetProposalEnvoy();
    // The opening, the proposal, the adviser's word, the yes, the envoy.
    Script(Lines({"meeting_opening", "", "meeting_advice", "", "meeting_envoy_back"}));
    EXPECT_TRUE(ProposeAlliance(kPerson));
    for (const char* shot : {"meeting_opening", "meeting_advice", "meeting_envoy_back"}) ExpectShot(shot);
    EXPECT_EQ(GetAllianceMonths(kPerson, other), 12);
    EXPECT_EQ(GetOfficerRuler(envoy), kPerson);
}

TEST_F(DiplomacyMeeting, AComputersEnvoyIsAnsweredThroughTheList) {
    Fill(other, kPerson);
    // The news box, then the opening and the proposal; the answer list.
    Script("wait 200\nshot meeting_asked.png\n" + Click(320, 69) + Lines({"", ""}) +
           "wait 600\nshot meeting_answers.png\n" + Click(360, 266) + Lines({"", ""}));
    EXPECT_TRUE(ProposeAlliance(other));
    for (const char* shot : {"meeting_asked", "meeting_answers"}) ExpectShot(shot);
    EXPECT_EQ(GetAllianceMonths(kPerson, other), 12);
}

TEST_F(DiplomacyMeeting, APersonsGiftIsBroughtAndTaken) {
    Fill(kPerson, other);
    const int gold = GetRulerGold(other);
    Script(Lines({"", "gift_brought", "", "gift_taken", ""}));
    EXPECT_TRUE(ProposeGift(kPerson));
    for (const char* shot : {"gift_brought", "gift_taken"}) ExpectShot(shot);
    EXPECT_EQ(GetRulerGold(other), gold + 10000);
}

// The person's ruler picks the ruler, the months, the envoy and a gold
// condition, confirms the summary, and hears his envoy's report after the
// audience.
TEST_F(DiplomacyMeeting, APersonsRulerSendsAnAllianceThroughTheForm) {
    const int envoy = EnvoyOf(kPerson);
    SetOfficerPostFlags(envoy, PostDiplomacy);
    SetOfficerVigour(envoy, 100);
    SetRulerGold(kPerson, 20000);
    Script("wait 100\nshot alliance_target.png\n" + Click(240, 244) + Click(382, 270) + Click(248, 270) +
           Click(282, 270) + "wait 50\nshot alliance_months.png\n" + Click(250, 182) +
           "wait 100\nshot alliance_envoy.png\n" + Click(220, 293) + "wait 100\nshot alliance_condition.png\n" +
           Click(215, 292) + Click(320, 236) + Click(250, 182) + "wait 200\nshot alliance_summary.png\n" +
           Click(356, 234) + Lines({"", "", "", "", "", "", "alliance_report"}));
    EXPECT_EQ(AllianceCommand(), 1);
    for (const char* shot : {"alliance_target", "alliance_months", "alliance_envoy", "alliance_condition",
                             "alliance_summary", "alliance_report"})
        ExpectShot(shot);
    EXPECT_EQ(GetAllianceMonths(kPerson, GetProposalTarget()), 12);
    EXPECT_EQ(GetRulerGold(kPerson), 10000);
    EXPECT_EQ(GetRulerActions(kPerson), 2);
    EXPECT_EQ(GetOfficerVigour(envoy), 40);
}

// The person's ruler asks a rich ally for aid: the ally, the envoy, the
// summary; the ally's adviser speaks for it, the gold is announced, and
// the envoy reports.
TEST_F(DiplomacyMeeting, APersonsRulerAsksAnAllyForAid) {
    const int envoy = EnvoyOf(kPerson);
    SetOfficerPostFlags(envoy, PostDiplomacy);
    SetOfficerVigour(envoy, 100);
    SetAllianceMonths(kPerson, other, 12);
    SetRulerGold(kPerson, 0);
    SetRulerFood(kPerson, 0);
    SetRulerGold(other, 50000);
    SetRulerFood(other, 10000);
    SetHostility(other, kPerson, 0);
    SetMainEnemy(other, 255);
    Script("wait 100\nshot aid_target.png\n" + Click(260, 282) + "wait 100\nshot aid_envoy.png\n" + Click(220, 296) +
           "wait 200\nshot aid_summary.png\n" + Click(258, 294) + "wait 100\nshot aid_target_again.png\n" +
           Click(260, 282) + "wait 200\n" + Click(356, 266) +
           Lines({"", "aid_asked", "aid_advice", "", "", "", "aid_received", "aid_report"}));
    EXPECT_EQ(AidCommand(), 1);
    for (const char* shot : {"aid_target", "aid_envoy", "aid_summary", "aid_target_again", "aid_asked", "aid_advice",
                             "aid_received", "aid_report"})
        ExpectShot(shot);
    EXPECT_GT(GetRulerGold(kPerson), 0);
    EXPECT_TRUE(IsFavourOwed(other, kPerson));
    EXPECT_EQ(GetOfficerVigour(envoy), 60);
}

// The person's ruler starts a joint development with an ally: the partner,
// the weapons his gold and the alliance allow, the envoy and the summary;
// the ally agrees, and both pay.
TEST_F(DiplomacyMeeting, APersonsRulerStartsAJointDevelopment) {
    const int envoy = EnvoyOf(kPerson);
    SetOfficerPostFlags(envoy, PostDiplomacy);
    SetOfficerVigour(envoy, 100);
    SetOfficerPolitics(envoy, 100);
    SetAllianceMonths(kPerson, other, 60);
    SetRulerGold(kPerson, 20000);
    SetRulerGold(other, 40000);
    SetHostility(other, kPerson, 0);
    SetMainEnemy(other, 255);
    Script("wait 100\nshot development_partner.png\n" + Click(260, 282) + "wait 100\nshot development_weapon.png\n" +
           Click(300, 252) + "wait 100\nshot development_envoy.png\n" + Click(220, 296) +
           "wait 200\nshot development_summary.png\n" + Click(356, 250) +
           Lines({"", "development_asked", "", "development_agreed", "", "", "development_report"}));
    EXPECT_EQ(JointDevelopmentCommand(), 1);
    for (const char* shot : {"development_partner", "development_weapon", "development_envoy", "development_summary",
                             "development_asked", "development_agreed", "development_report"})
        ExpectShot(shot);
    EXPECT_EQ(GetWeaponDevKind(kPerson), 3);
    EXPECT_EQ(GetWeaponDevPartner(other), kPerson);
    EXPECT_EQ(GetRulerGold(kPerson), 20000 - 13500);
    EXPECT_EQ(GetRulerGold(other), 40000 - 13500);
}

// The person's ruler threatens a ruler too strong to submit: the target,
// the envoy, the summary; the threat is defied, and both sides are angered.
TEST_F(DiplomacyMeeting, APersonsRulerThreatensARulerWhoDefiesHim) {
    const int envoy = EnvoyOf(kPerson);
    SetOfficerPostFlags(envoy, PostDiplomacy);
    SetOfficerVigour(envoy, 100);
    SetHostility(other, kPerson, 0);
    SetHostility(kPerson, other, 0);
    Script("wait 100\nshot threat_target.png\n" + Click(240, 242) + "wait 100\nshot threat_envoy.png\n" +
           Click(220, 296) + "wait 200\nshot threat_summary.png\n" + Click(356, 266) +
           Lines({"", "threat_made", "", "threat_defied", "", "", "", "threat_report"}));
    EXPECT_EQ(ThreatCommand(), 1);
    for (const char* shot : {"threat_target", "threat_envoy", "threat_summary", "threat_made", "threat_defied",
                             "threat_report"})
        ExpectShot(shot);
    EXPECT_FALSE(IsRulerGone(other));
    EXPECT_EQ(GetHostility(kPerson, other), 15);
    EXPECT_EQ(GetHostility(other, kPerson), 35);
}

// The person's ruler asks an ally to join an attack: the city, the ally who
// can join it, the envoy and a condition of gold; the summary; the ally
// agrees, and the gold is kept back as the reward.
TEST_F(DiplomacyMeeting, APersonsRulerProposesAJointOperation) {
    const int envoy = EnvoyOf(kPerson);
    SetOfficerPostFlags(envoy, PostDiplomacy);
    SetOfficerVigour(envoy, 100);
    SetOfficerPolitics(envoy, 100);
    SetRulerGold(kPerson, 20000);
    int partner = 0;
    for (int r = 1; r <= kRulerCount && partner == 0; ++r) {
        if (r == kPerson || IsRulerGone(r)) continue;
        SetAllianceMonths(kPerson, r, 24);
        if (ListJointTargets(kPerson, nullptr) > 0) partner = r;
        else SetAllianceMonths(kPerson, r, 0);
    }
    ASSERT_NE(partner, 0);
    SetHostility(partner, kPerson, 0);
    SetMainEnemy(partner, 255);
    Script("wait 100\nshot joint_city.png\n" + Click(100, 292) + "wait 100\nshot joint_partner.png\n" +
           Click(260, 282) + "wait 100\nshot joint_envoy.png\n" + Click(220, 296) +
           "wait 100\nshot joint_condition.png\n" + Click(215, 296) + "wait 100\nshot joint_kind.png\n" +
           Click(320, 236) + "wait 100\n" + Click(381, 227) + "wait 50\nshot joint_gold.png\n" + Click(250, 182) +
           "wait 200\nshot joint_summary.png\n" + Click(356, 234) +
           Lines({"", "joint_asked", "joint_agreed", "", "", "joint_report"}));
    EXPECT_EQ(JointOperationCommand(), 1);
    for (const char* shot : {"joint_city", "joint_partner", "joint_envoy", "joint_condition", "joint_kind",
                             "joint_gold", "joint_summary", "joint_asked", "joint_agreed", "joint_report"})
        ExpectShot(shot);
    EXPECT_EQ(GetJointOpPartner(kPerson), partner);
    EXPECT_EQ(GetJointOpMonths(kPerson), 3);
    EXPECT_EQ(GetJointOpReward(kPerson), 10000);
    EXPECT_EQ(GetRulerGold(kPerson), 20000);
}

// A computer ally asks the person's ruler to develop a weapon he cannot
// pay for: his acceptance is stopped by the shortfall, his adviser says
// so, and he refuses.
TEST_F(DiplomacyMeeting, APersonCannotAcceptAJointDevelopmentHeCannotPay) {
    Fill(other, kPerson);
    ClearProposalOffer();
    SetProposalWeapon(2);
    SetAllianceMonths(kPerson, other, 60);
    SetRulerGold(kPerson, 5000);
    SetHostility(kPerson, other, 0);
    // Nobody at his court is hot-headed enough to break the audience off.
    for (int o = 1; o <= kOfficerCount; ++o)
        if (GetOfficerRuler(o) == kPerson) SetOfficerCalm(o, 7);
    Script("wait 200\n" + Click(320, 69) + Lines({"", ""}) + "wait 600\n" + Click(360, 266) +
           "wait 100\nshot development_blocked.png\n" + Click(600, 460) + "wait 600\n" + Click(360, 326) +
           Lines({"development_advice"}) +
           "wait 600\n" + Click(360, 286) + Lines({"", ""}));
    EXPECT_FALSE(ProposeJointDevelopment(other));
    for (const char* shot : {"development_blocked", "development_advice"}) ExpectShot(shot);
    EXPECT_EQ(GetWeaponDevKind(kPerson), 0);
    EXPECT_EQ(GetRulerGold(kPerson), 5000);
}

// The person's ruler turns a computer's envoy away, or has him cut down:
// the cut-down angers the proposer by 30 more than a refusal; an envoy of
// war 100 always gets away alive (data/meeting_cut_down.png).
TEST_F(DiplomacyMeeting, APersonRefusesOrCutsDownAComputersEnvoy) {
    struct {
        int row;
        const char* shot;
        int angerOverRefusal;
    } cases[] = {{286, "", 0}, {306, "meeting_cut_down", 30}};
    int refusedAnger = 0;
    for (const auto& c : cases) {
        Fill(other, kPerson);
        const int envoy = GetProposalEnvoy();
        SetOfficerWar(envoy, 100);
        SetHostility(other, kPerson, 0);
        for (int o = 1; o <= kOfficerCount; ++o)
            if (GetOfficerRuler(o) == kPerson) SetOfficerCalm(o, 7);
        Script("wait 200\n" + Click(320, 69) + Lines({"", ""}) + "wait 600\n" + Click(360, c.row) +
               Lines({c.shot, ""}));
        EXPECT_FALSE(ProposeAlliance(other)) << c.row;
        if (*c.shot != 0) ExpectShot(c.shot);
        if (c.angerOverRefusal == 0) refusedAnger = GetHostility(other, kPerson);
        EXPECT_EQ(GetHostility(other, kPerson), refusedAnger + c.angerOverRefusal) << c.row;
        EXPECT_EQ(GetAllianceMonths(kPerson, other), 0) << c.row;
        EXPECT_EQ(GetOfficerRuler(envoy), other) << c.row;
        EXPECT_NE(GetOfficerStatus(envoy), OfficerDead) << c.row;
    }
}

// An ally's envoy cannot be cut down: the person is told so
// (data/meeting_no_cutting_ally.png) and answers again, here with a
// refusal, which leaves the alliance standing and spares the cut-down's
// anger.
TEST_F(DiplomacyMeeting, AnAllysEnvoyIsNotCutDown) {
    Fill(other, kPerson);
    SetAllianceMonths(kPerson, other, 12);
    const int envoy = GetProposalEnvoy();
    SetHostility(other, kPerson, 0);
    for (int o = 1; o <= kOfficerCount; ++o)
        if (GetOfficerRuler(o) == kPerson) SetOfficerCalm(o, 7);
    Script("wait 200\n" + Click(320, 69) + Lines({"", ""}) + "wait 600\n" + Click(360, 306) +
           "wait 100\nshot meeting_no_cutting_ally.png\n" + Click(600, 460) + "wait 600\n" + Click(360, 286) +
           Lines({"", ""}));
    EXPECT_FALSE(ProposeAlliance(other));
    ExpectShot("meeting_no_cutting_ally");
    EXPECT_LT(GetHostility(other, kPerson), 30);
    EXPECT_EQ(GetAllianceMonths(kPerson, other), 12);
    EXPECT_EQ(GetOfficerRuler(envoy), other);
}

}  // namespace

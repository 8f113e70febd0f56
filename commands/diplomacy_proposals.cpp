/*
 * Carries out three of the diplomatic proposals, from the check that opens the command to the
 * effects of the answer. Each command hands a table of steps to RunProposalCommand: a check, a
 * form that fills the shared Proposal record, and a propose step that passes a reckoned answer and
 * an apply function to SettleProposal. The evaluators take no arguments and find the proposer
 * through the envoy's ruler, so target and envoy must be in the record before they run. The forms
 * call the same evaluators for the adviser's word. Either outcome costs the envoy vigour and the
 * proposer one action.
 */
#include "commands/diplomacy_proposals.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "baselib/random.h"
#include "commands/command_form_loop.h"
#include "commands/diplomacy_flow.h"
#include "commands/war_invasion.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/march_estimates.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "events/realm_absorption.h"
#include "screens/city_list.h"
#include "screens/command_forms.h"
#include "screens/ruler_list.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"

// Message numbers are taken by position, so the order of the eleven entries matters. The first,
// fifth and last two are the same in all three tables; the joint operation and the aid also share
// the eighth and ninth.
const MeetingLines JointOperationMeetingLines = {33073, 33018, 33020, 33026, 33069, 32002,
                                                 32003, 17027, 17031, 17035, 17036};
const MeetingLines ThreatMeetingLines = {33073, 33047, 33050, 33053, 33069, 32006,
                                         32007, 17029, 17033, 17035, 17036};
const MeetingLines AidMeetingLines = {33073, 33063, 33065, 33067, 33069, 32013,
                                      32014, 17027, 17031, 17035, 17036};

namespace {

// Stands for no blocking message in SettleProposal and fills the unused arguments of a formatted
// message; the joint form also takes it as a cancelled city choice.
constexpr int kNone = 0xFFFF;

// Each vigour figure serves the command's check, the envoy picker and the charge afterwards, so an
// envoy who can be chosen can also pay.
constexpr int kJointVigour = 40;
constexpr int kThreatVigour = 50;
constexpr int kAidVigour = 40;
constexpr int kJointMonths = 3;
constexpr uint32_t kCityColumns = 4054;
constexpr uint32_t kRulerColumns = 30;

// Messages.
constexpr int kNoEnvoy = 17000;
constexpr int kNobodyToThreaten = 17001;
constexpr int kNoAlly = 17007;
constexpr int kNoJointTarget = 17008;
constexpr int kJointCityTitle = 17009;
constexpr int kJointPartnerTitle = 17010;
constexpr int kJointEnvoyTitle = 17011;
constexpr int kJointAlreadyAgreed = 17012;
constexpr int kThreatTargetTitle = 17018;
constexpr int kThreatEnvoyTitle = 17019;
constexpr int kAidTargetTitle = 17020;
constexpr int kAidEnvoyTitle = 17011;
constexpr int kAidReceived = 17038;
constexpr int kJointAgreed = 17047;
constexpr int kJointRefused = 17049;
constexpr int kThreatTaken = 17055;
constexpr int kThreatRefused = 17057;
constexpr int kAidGiven = 17063;
constexpr int kAidRefused = 17065;
constexpr int kPartnerAlliedWithOwner = 17070;
constexpr int kJointAdviceYes = 24024;
constexpr int kJointAdviceNo = 24028;
constexpr int kThreatAdviceYes = 24038;
constexpr int kThreatAdviceNo = 24041;
constexpr int kAidAdviceYes = 24053;
constexpr int kAidAdviceNo = 24056;
constexpr int kAidSound = 6;

// "City", "Partner", "Envoy", "Condition": the joint operation's rows.
const char* const kJointLabels[4] = {"\x91\xce\x8f\xdb\x93\x73\x8e\x73", "\x8b\xa4\x93\xaf\x8c\x4e\x8e\xe5",
                                     "\x8e\x67\x8e\xd2\x95\x90\x8f\xab", "\x20\x20\x8f\xf0\x8c\x8f\x20\x20"};
// "Target", "Envoy": the threat's and the aid's rows.
const char* const kTwoLabels[2] = {"\x91\xce\x8f\xdb\x8c\x4e\x8e\xe5", "\x8e\x67\x8e\xd2\x95\x90\x8f\xab"};
// "Content: joint operation  condition: %s  target city: %s".
constexpr const char* kJointContent =
    "\x93\xe0\x97\x65:\x8b\xa4\x93\xaf\x8d\xec\x90\xed  \x8f\xf0\x8c\x8f:%s  \x91\xce\x8f\xdb\x93\x73\x8e\x73:%s";
// "Content: threat".
constexpr const char* kThreatContent = "\x93\xe0\x97\x65:\x8b\xba\x94\x97";
// "Content: aid".
constexpr const char* kAidContent = "\x93\xe0\x97\x65:\x89\x87\x8f\x95";
// "Gold", "Food": what aid is given in.
constexpr const char* kGoldWord = "\x8b\xe0";
constexpr const char* kFoodWord = "\x95\xba\x97\xc6";

int Envoy() { return static_cast<int>(Proposal.envoy); }
int Target() { return static_cast<int>(Proposal.target); }
// Turns a missing adviser into kNoSpeaker, so a form can still open for a ruler who has none.
int SpeakerOf(int adviser) { return IsNoOfficer(adviser) ? static_cast<int>(kNoSpeaker) : adviser; }

// The count must match the entries in labels, and the height must suit it: the two heights in use,
// 92 for two rows and 148 for four, differ by 28 a row.
ChoiceMenu FormMenu(int count, const char* const* labels, int height, int adviser) {
    return ChoiceMenu{static_cast<uint8_t>(count), nullptr, nullptr, labels, nullptr, nullptr, 320,
                      static_cast<uint32_t>(height), 1, static_cast<uint32_t>(SpeakerOf(adviser)), nullptr,
                      nullptr, 1};
}

// Some officer of the partner can march on the city from one of his bases.
bool CanMarchOn(int partner, int city) {
    // The bases found for the partner feed the second listing, which is read only for its count:
    // one officer able to march is enough.
    std::array<uint32_t, kCityCount + 1> bases{};
    ListAttackBases(partner, city, bases.data());
    std::array<uint32_t, kOfficerCount + 1> officers{};
    return ListMarchableFrom(0, city, bases.data(), officers.data()) > 0;
}

}  // namespace

// ---- The joint operation ----

int CheckJointOperationCommand(int ruler) {
    // The first failed test decides the code, and the code picks the entry of kMessages in
    // JointOperationCommand: 3 gives kNoJointTarget.
    if (!HasEnvoy(ruler, kJointVigour)) return 1;
    if (!HasRulerOf(ruler, 0x02)) return 2;
    // Without a buffer the call serves only to count the targets; the form lists them again into
    // an array of its own.
    if (ListJointTargets(ruler, nullptr) == 0) return 3;
    return 0;
}

bool EvaluateJointOperation() {
    const int envoy = Envoy();
    const int p = GetOfficerRuler(envoy), t = Target();
    const int c = static_cast<int>(Proposal.city);
    if (!BothRulersStand(p) || c < 1 || c > kCityCount) return false;
    // This is the target's hostility towards the proposer, not the reverse; the two directions are
    // kept separately.
    const int h = GetHostility(t, p);
    const int pol = GetOfficerPolitics(envoy);
    const uint64_t v = CurrentOfferValue();
    // The price of full goodwill rises with hostility: at 20 it is 45 * 30 + 1350 = 2700. The
    // constant part keeps the later division by need away from zero when hostility is 0.
    const uint64_t need = 45 * static_cast<uint64_t>(h * 3 / 2) + 1350;
    const int enemy = GetMainEnemy(t);
    // No offer overcomes these: hostility above 80, a main enemy who is the proposer or his ally,
    // or an alliance between the target and the city's owner.
    if (h > 80 || enemy == p || (enemy != kNoRuler && AreAllied(p, enemy)) || AreAllied(t, GetCityRuler(c)))
        return false;
    int64_t chance;
    if (v == 0) {
        // Asking for nothing in return works only with a shared main enemy, hostility of at most
        // 10, politics of at least 80 and a proposer with twice the target's combat value.
        if (GetMainEnemy(p) != enemy || h > 10 || pol < 80 || GetRulerCombatValue(p) / 2 < GetRulerCombatValue(t))
            return false;
        // An adviser at the target's side cuts the envoy's chance to a third: politics 90 gives 30
        // instead of 90.
        chance = IsNoOfficer(GetRulerAdviser(t)) ? pol : pol / 3;
    } else {
        // An offer below 30 percent of the price is refused outright; with need at 2700 the least
        // that counts is 810.
        if (v < need * 30 / 100) return false;
        // Half the envoy's politics plus half the percentage of the price offered, less 30.
        // Politics 80 with the full price gives 40 + 50 - 30 = 60. A weak envoy with a small offer
        // would fall below zero, hence the floor.
        chance = std::max<int64_t>(0, pol / 2 + static_cast<int64_t>(v * 100 / need) / 2 - 30);
    }
    if (!CanMarchOn(t, c)) return false;
    // A lavish offer can push the chance far past 100, so it is limited in 64 bits before being
    // narrowed to int.
    return MonthSeededChance(static_cast<int>(std::min<int64_t>(chance, 0x7FFF)), envoy, TargetOfficer());
}

void ApplyJointOperation(int proposer, bool accepted) {
    const int t = Target();
    int experience = 100;
    if (accepted) {
        const int city = static_cast<int>(Proposal.city);
        LowerHostility(proposer, t, 5);
        LowerHostility(t, proposer, 5);
        SetJointOpPartner(proposer, t);
        SetJointOpTargetCity(proposer, city);
        SetJointOpTargetRuler(proposer, GetCityRuler(city));
        SetJointOpMonths(proposer, kJointMonths);
        // The offer is kept back as the reward, paid after the battle.
        int reward = 0, kind = 0;
        // Only one kind of reward is stored, looked for in the order gold, food, item. With no
        // offer both values stay 0, which reads as a reward of no gold.
        if (Proposal.gold != 0) reward = static_cast<int>(Proposal.gold), kind = 0;
        else if (Proposal.food != 0) reward = static_cast<int>(Proposal.food), kind = 1;
        else if (Proposal.item != 255) reward = static_cast<int>(Proposal.item), kind = 2;
        // The stored reward tops out at 65535; for kind 2 the number is the item itself, not an
        // amount.
        SetJointOpReward(proposer, std::min(reward, 0xFFFF));
        SetJointOpRewardKind(proposer, kind);
        experience = 400;
    } else {
        // A refusal also cancels the proposer's joint operation, which is why the form asks before
        // a new one is sought while a partner is already set.
        CancelJointOp(proposer);
        RaiseHostility(proposer, t, 5);
    }
    ChargeOfficer(Envoy(), kJointVigour, experience);
    UseRulerActions(proposer, 1);
}

bool ProposeJointOperation(int proposer) {
    // The answer is reckoned before SettleProposal runs the effects, since those change the
    // hostility it depends on.
    const bool answer = EvaluateJointOperation();
    const int city = static_cast<int>(Proposal.city);
    char content[128];
    std::snprintf(content, sizeof content, kJointContent, OfferText(), GetCityName(city));
    // Gives the partner's alliance with the city's owner as the reason for a refusal. The range
    // test comes first because the evaluator also refuses for a city out of range, whose owner
    // must not be looked up.
    const int blocking =
        !answer && city >= 1 && city <= kCityCount && AreAllied(Target(), GetCityRuler(city)) ? kPartnerAlliedWithOwner
                                                                                             : kNone;
    return SettleProposal(proposer, JointOperationMeetingLines, answer, content, blocking, ApplyJointOperation);
}

int RunJointOperationForm(int ruler) {
    const int adviser = GetEffectiveAdviser(ruler);
    ChoiceMenu menu = FormMenu(4, kJointLabels, 148, adviser);
    // The menu keeps a pointer to this buffer, so it has to live as long as the form loop.
    char summary[160];
    bool summarised = false;
    // The picked city waits here until a partner is chosen too; the record then receives both
    // together and never pairs a new city with an old partner.
    int city = static_cast<int>(Proposal.city);
    return RunCommandForm(
        menu,
        [&](int step) {
            const uint32_t flags = summarised ? kPickerRestore : 0;
            if (step == 0) {
                const int partner = GetJointOpPartner(ruler);
                // Asked only until the first summary has been shown; changing the city afterwards
                // does not repeat the question.
                if (!summarised && partner != kNoRuler &&
                    AskYesNo(FormatCommandTextFull(kJointAlreadyAgreed, GetJointOpTargetCity(ruler),
                                                   GetRulerOfficer(partner), kNone, kNone, kNone, kNone)) == 0)
                    return static_cast<int>(StepBack);
                std::array<uint32_t, kCityCount + 1> targets{};
                ListJointTargets(ruler, targets.data());
                const int chosen = ChooseCity(targets.data(), kCityColumns, flags, FormatMessage(kJointCityTitle));
                if (chosen == kNoCity || chosen == kNone) return static_cast<int>(StepBack);
                city = chosen;
                return 1;  // straight on to the partner for that city
            }
            if (step == 1) {
                // The allies listed depend on the city just picked, so the city has to come before
                // the partner.
                std::array<uint32_t, 32> allies{};
                ListJoiningAllies(ruler, city, allies.data());
                const int chosen =
                    ChooseRuler(ruler, allies.data(), kRulerColumns, flags, FormatMessage(kJointPartnerTitle));
                if (chosen == kNoRuler) {
                    // Backing out of the partner list drops the new city and returns to the one in
                    // the record, so that reopening this step lists allies for the recorded city.
                    city = static_cast<int>(Proposal.city);
                    return static_cast<int>(StepBack);
                }
                SetProposalCity(city);
                SetProposalTarget(chosen);
                return static_cast<int>(StepNext);
            }
            if (step == 2) return ChooseEnvoyStep(ruler, kJointVigour, kJointEnvoyTitle, flags);
            return AskConditionStep(ruler);
        },
        [&](ChoiceMenu& m) {
            // From here on the pickers reopen with their last state. The summary's lines follow
            // the order of kJointLabels, and the adviser's word is reckoned afresh from the
            // current record each time.
            summarised = true;
            std::snprintf(summary, sizeof summary, "%s\n%s\n%s\n%s", GetCityName(static_cast<int>(Proposal.city)),
                          GetRulerName(Target()), GetOfficerName(Envoy()), OfferText());
            m.text = summary;
            if (!IsNoOfficer(adviser))
                m.secondText = AdviceText(adviser, kJointAdviceYes, kJointAdviceNo, EvaluateJointOperation(),
                                          static_cast<int>(Proposal.city));
        });
}

int JointOperationCommand() {
    static constexpr int kMessages[3] = {kNoEnvoy, kNoAlly, kNoJointTarget};
    static constexpr ProposalSteps kSteps = {
        CheckJointOperationCommand,
        kMessages,
        RunJointOperationForm,
        [](int ruler) { return AreAllied(ruler, static_cast<int>(Proposal.target)); },
        kNoAlly,
        ProposeJointOperation,
        kJointAgreed,
        kJointRefused,
        nullptr,
        nullptr};
    return RunProposalCommand(kSteps);
}

// ---- The threat ----

int CheckThreatCommand(int ruler) {
    if (!HasEnvoy(ruler, kThreatVigour)) return 1;
    if (!HasRulerOf(ruler, 0x10)) return 2;
    return 0;
}

// Judges whether the target gives up his realm. He must be below a hostility limit, hold exactly
// one city, border the proposer and be hopelessly outmatched; only then does the envoy's politics
// count.
bool EvaluateThreat() {
    const int envoy = Envoy();
    const int p = GetOfficerRuler(envoy), t = Target();
    if (!BothRulersStand(p)) return false;
    const int to = TargetOfficer();
    // An ambitious ruler, above 10, is harder to cow: he refuses from hostility 60 rather than 70
    // and must be outmatched 30 to 1 rather than 20 to 1.
    const bool ambitious = GetOfficerAmbition(to) > 10;
    const int limit = ambitious ? 60 : 70;
    const uint32_t ratio = ambitious ? 30 : 20;
    if (GetHostility(t, p) >= limit) return false;
    std::array<uint32_t, kCityCount + 1> cities{};
    if (ListCitiesForRuler(0x01, t, cities.data()) != 1) return false;
    // cities[0] is the target's only city, as the test before has made sure of; a single city
    // listed from it under this filter is enough for a refusal.
    if (ListCitiesFromCity(0x0C, static_cast<int>(cities[0]), nullptr) > 0) return false;
    if (!AreRulersAdjacent(p, t)) return false;
    // Dividing the proposer's strength rounds down: against 100 at 30 to 1, 3000 passes, while
    // 2999 gives 99 and fails.
    if (GetRulerCombatValue(p) / ratio < GetRulerCombatValue(t)) return false;
    return MonthSeededChance(std::min(GetOfficerPolitics(envoy), 100), envoy, to);
}

// Success absorbs the target's realm at the price of 10 fame points. Failure angers both sides,
// the threatened one more, which works against a second try: from hostility 30 the target rises to
// 65, past the limit of an ambitious ruler.
void ApplyThreat(int proposer, bool accepted) {
    const int t = Target();
    int experience = 50;
    if (accepted) {
        AbsorbRuler(proposer, t);
        SubRulerFamePoints(proposer, 10);
        experience = 400;
    } else {
        RaiseHostility(proposer, t, 15);
        RaiseHostility(t, proposer, 35);
    }
    ChargeOfficer(Envoy(), kThreatVigour, experience);
    UseRulerActions(proposer, 1);
}

bool ProposeThreat(int proposer) {
    return SettleProposal(proposer, ThreatMeetingLines, EvaluateThreat(), kThreatContent, kNone, ApplyThreat);
}

namespace {

// The threat's and the aid's form: a target among the rulers of the
// filter, then the envoy.
int RunTargetAndEnvoyForm(int ruler, uint32_t filter, int targetTitle, int vigour, int envoyTitle, int yes, int no,
                          bool (*evaluate)()) {
    const int adviser = GetEffectiveAdviser(ruler);
    ChoiceMenu menu = FormMenu(2, kTwoLabels, 92, adviser);
    char summary[96];
    bool summarised = false;
    return RunCommandForm(
        menu,
        [&](int step) {
            // Both pickers share this flag, which is set once a summary has been drawn.
            const uint32_t flags = summarised ? kPickerRestore : 0;
            if (step == 0) return ChooseTarget(ruler, filter, targetTitle, flags);
            return ChooseEnvoyStep(ruler, vigour, envoyTitle, flags);
        },
        [&](ChoiceMenu& m) {
            summarised = true;
            std::snprintf(summary, sizeof summary, "%s\n%s", GetRulerName(Target()), GetOfficerName(Envoy()));
            m.text = summary;
            if (!IsNoOfficer(adviser)) m.secondText = AdviceText(adviser, yes, no, evaluate());
        });
}

}  // namespace

int RunThreatForm(int ruler) {
    return RunTargetAndEnvoyForm(ruler, 0, kThreatTargetTitle, kThreatVigour, kThreatEnvoyTitle, kThreatAdviceYes,
                                 kThreatAdviceNo, EvaluateThreat);
}

// The last look before departure always passes here, unlike in the other two commands, which test
// that the alliance still holds.
int ThreatCommand() {
    static constexpr int kMessages[2] = {kNoEnvoy, kNobodyToThreaten};
    static constexpr ProposalSteps kSteps = {
        CheckThreatCommand, kMessages, RunThreatForm,   [](int) { return true; }, kNobodyToThreaten,
        ProposeThreat,      kThreatTaken, kThreatRefused, nullptr,                  nullptr};
    return RunProposalCommand(kSteps);
}

// ---- The aid ----

int CheckAidCommand(int ruler) {
    if (!HasEnvoy(ruler, kAidVigour)) return 1;
    if (!HasRulerOf(ruler, 0x02)) return 2;
    return 0;
}

// Judges whether an ally parts with gold or food. Every test is a flat refusal, and what remains
// is a chance of 100 less his hostility, so a donor at 20 agrees with a chance of 80.
bool EvaluateAid() {
    const int envoy = Envoy();
    const int p = GetOfficerRuler(envoy), t = Target();
    if (!BothRulersStand(p)) return false;
    const int h = GetHostility(t, p);
    if (GetMainEnemy(t) == p || h >= 80) return false;
    // One sufficient stock is enough, 5000 gold or 20000 food; TransferAid uses the same two
    // figures to choose what is given, so they should change together.
    if (GetRulerGold(t) < 5000 && GetRulerFood(t) < 20000) return false;
    // The requester may not be richer in either stock: with 3000 gold against 9000 but 30000 food
    // against 25000 he is refused.
    if (GetRulerGold(p) > GetRulerGold(t) || GetRulerFood(p) > GetRulerFood(t)) return false;
    // TransferAid sets this mark when aid is given, so the same donor is not persuaded twice until
    // the mark is cleared by aid going the other way.
    if (IsFavourOwed(t, p)) return false;
    return MonthSeededChance(100 - h, envoy, TargetOfficer());
}

// Moves the aid from donor to requester, settles the favour between them and leaves what was given
// in the Proposal record, where the report of AidCommand reads it.
void TransferAid(int requester, int donor) {
    const int gold = GetRulerGold(donor), food = GetRulerFood(donor);
    const bool coin = PercentChance(50);
    // Aid to someone who helped the donor earlier repays that favour; otherwise a new one is
    // recorded. The argument order matters, as it tells the two directions apart.
    if (IsFavourOwed(requester, donor))
        ClearFavourOwed(requester, donor);
    else
        SetFavourOwed(donor, requester);
    const int h = GetHostility(donor, requester);
    // Empties the record so that only the stock actually given is non-zero afterwards; a leftover
    // gold figure would make the report name gold when food was sent.
    ClearProposalOffer();
    // The coin decides only when the donor has enough of both. Short of gold he gives food, and
    // short of food but with enough gold he gives gold.
    const bool inGold = gold >= 5000 && (food < 20000 || coin);
    uint64_t value;
    if (inGold) {
        // A fifth of the stock, at most 4000, shrinks with hostility before the random part is
        // added: 10000 gold at hostility 20 gives 2000 * 80 / 100 = 1600 plus the random part.
        int amount = std::min(gold / 5, 4000) * (100 - h) / 100 + static_cast<int>(RandomBelow(1000));
        // Nobody gives more than he holds.
        amount = std::min(amount, gold);
        SpendRulerGold(donor, amount);
        AddRulerGold(requester, amount);
        SetOfferGold(static_cast<uint32_t>(amount));
        value = static_cast<uint64_t>(amount);
    } else {
        int amount = std::min(food / 5, 20000) * (100 - h) / 100 + static_cast<int>(RandomBelow(5000));
        amount = std::min(amount, food);
        SpendRulerFood(donor, amount);
        AddRulerFood(requester, amount);
        SetOfferFood(static_cast<uint32_t>(amount));
        // Food is converted to its worth in gold, so that both kinds of aid weigh alike in the
        // easing of hostility below.
        value = OfferValue(0, static_cast<uint32_t>(amount), 255);
    }
    // The requester warms to the donor by the worth of the aid, less so if the donor was hostile:
    // 1600 at hostility 20 gives 1600 / 160 = 10. The drop is held to 100.
    LowerHostility(requester, donor, static_cast<int>(std::min<uint64_t>(value / (2 * static_cast<uint64_t>(h) + 120), 100)));
}

void ApplyAid(int proposer, bool accepted) {
    const int t = Target();
    int experience = 50;
    if (accepted) {
        TransferAid(proposer, t);
        experience = 400;
    } else {
        RaiseHostility(proposer, t, 5);
    }
    ChargeOfficer(Envoy(), kAidVigour, experience);
    UseRulerActions(proposer, 1);
}

bool ProposeAid(int proposer) {
    return SettleProposal(proposer, AidMeetingLines, EvaluateAid(), kAidContent, kNone, ApplyAid);
}

int RunAidForm(int ruler) {
    return RunTargetAndEnvoyForm(ruler, 0x02, kAidTargetTitle, kAidVigour, kAidEnvoyTitle, kAidAdviceYes,
                                 kAidAdviceNo, EvaluateAid);
}

int AidCommand() {
    static constexpr int kMessages[2] = {kNoEnvoy, kNoAlly};
    static constexpr ProposalSteps kSteps = {
        CheckAidCommand,
        kMessages,
        RunAidForm,
        [](int ruler) { return AreAllied(ruler, static_cast<int>(Proposal.target)); },
        kNoAlly,
        ProposeAid,
        kAidGiven,
        kAidRefused,
        nullptr,
        [](int, bool accepted) {
            if (!accepted) return;
            // What came: "gold" or "food" and the amount, from the ally's ruler.
            char text[256];
            // The record now holds what TransferAid handed over, with just one of the two amounts
            // set, so a non-zero gold figure is enough to tell which stock came.
            const bool gold = Proposal.gold != 0;
            std::snprintf(text, sizeof text, FormatMessageWithOfficer(kAidReceived, TargetOfficer()),
                          gold ? kGoldWord : kFoodWord, gold ? Proposal.gold : Proposal.food);
            ShowTimedMessage(text, kAidSound, 3, -1);
        }};
    return RunProposalCommand(kSteps);
}

/*
 * Arranges for a ruler and an ally to develop a weapon together, from the menu command to the
 * effects on both realms. The choices travel in the shared Proposal record: the form fills in
 * target, weapon and envoy, EvaluateJointDevelopment reckons the ally's answer from them, and
 * ProposeJointDevelopment hands that answer to SettleProposal with ApplyJointDevelopment as the
 * effect. The record must therefore be filled before a proposal is evaluated or applied. Cost and
 * duration follow from the weapon's kind number alone.
 */
#include "commands/joint_development.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "commands/command_form_loop.h"
#include "commands/diplomacy_flow.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/yearly_goal_rules.h"
#include "events/diplomatic_countdowns.h"
#include "screens/command_forms.h"
#include "screens/ruler_list.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"

const MeetingLines JointDevelopmentMeetingLines = {33073, 33055, 33057, 33059, 33069, 32008,
                                                   32009, 17027, 17031, 17035, 17036};

namespace {

constexpr int kNone = 0xFFFF;
constexpr int kDevelopmentVigour = 50;
constexpr uint32_t kRulerColumns = 30;

// Messages.
constexpr int kNoEnvoy = 17000;
constexpr int kNoAlly = 17007;
constexpr int kAllOwned = 17026;
constexpr int kTooLittleGold = 17022;
constexpr int kNoLongAlly = 17021;
constexpr int kUnderWay = 17023;
constexpr int kPartnerTitle = 17025;
constexpr int kEnvoyTitle = 17019;
constexpr int kAgreed = 17059;
constexpr int kRefused = 17061;
constexpr int kAdviceYes = 24045;
constexpr int kAdviceNo = 24049;
constexpr int kPartnerPoor = 17067;
constexpr int kPartnerBusy = 17068;
constexpr int kPartnerOwns = 17069;

// "Partner", "Weapon", "Envoy": the form's rows.
const char* const kLabels[3] = {"\x91\xce\x8f\xdb\x8c\x4e\x8e\xe5", "\x95\xba\x8a\xed\x8e\xed\x97\xde",
                                "\x8e\x67\x8e\xd2\x95\x90\x8f\xab"};
// "%-9s gold %5u  time %2u months": a row of the weapon list.
constexpr const char* kWeaponRow = "%-9s\x8b\xe0%5u \x8a\xfa\x8a\xd4%2u\x83\x4a\x8c\x8e";
// "Content: joint development  cost: %u  weapon: %s".
constexpr const char* kContent =
    "\x93\xe0\x97\x65:\x8b\xa4\x93\xaf\x8a\x4a\x94\xad  \x94\xef\x97\x70:%u  \x95\xba\x8a\xed:%s";

int Envoy() { return static_cast<int>(Proposal.envoy); }
int Target() { return static_cast<int>(Proposal.target); }
int Weapon() { return static_cast<int>(Proposal.weapon); }
bool IsWeaponKind(int kind) { return kind >= 1 && kind <= kWeaponKindCount; }

// The weapon under way is named in the message's string.
bool AnnounceUnderWay(int ruler, int code) {
    // Code 6 has no entry in the command's table of five messages, so it is answered here; for
    // other codes false leaves the message to the caller.
    if (code != 6) return false;
    char text[256];
    std::snprintf(text, sizeof text,
                  FormatMessageWithOfficer(kUnderWay, GetRulerOfficer(GetWeaponDevPartner(ruler))),
                  WeaponKindName(GetWeaponDevKind(ruler)));
    AnnounceFailure(text);
    return true;
}

}  // namespace

int GetWeaponDevelopmentMonths(int kind) { return 6 * kind; }

// Comes to 4500 gold for each step of kind, or 750 a month: kind 1 costs 4500 over 6 months, kind
// 2 costs 9000 over 12.
int GetWeaponDevelopmentCost(int kind) { return (6 * kind * 3000 / 2) / 2; }

int FindNextWeaponKind(int ruler, int* cost, int* months) {
    for (int kind = 1; kind <= kWeaponKindCount; ++kind) {
        // The lowest kind still lacking is also the cheapest and quickest, so a ruler who cannot
        // manage that one cannot manage a later one. cost and months are left untouched when
        // nothing is lacking.
        if (RulerHasWeapon(ruler, kind)) continue;
        if (cost != nullptr) *cost = GetWeaponDevelopmentCost(kind);
        if (months != nullptr) *months = GetWeaponDevelopmentMonths(kind);
        return kind;
    }
    return kNone;
}

bool HasAllyForMonths(int ruler, int months) {
    for (int other = 1; other <= kRulerCount; ++other)
        if (other != ruler && !IsRulerGone(other) && AreAllied(ruler, other) &&
            GetAllianceMonths(ruler, other) >= months)
            return true;
    return false;
}

int CheckJointDevelopmentCommand(int ruler, uint32_t* allies) {
    if (!HasEnvoy(ruler, kDevelopmentVigour)) return 1;
    std::array<uint32_t, 32> own{};
    if (ListRulersFromRuler(0x02, ruler, allies != nullptr ? allies : own.data()) == 0) return 2;
    // A development under way is reported ahead of the weapon, gold and alliance tests, so 6 wins
    // over 3, 4 and 5.
    if (GetWeaponDevKind(ruler) != 0) return 6;
    int cost = 0, months = 0;
    if (FindNextWeaponKind(ruler, &cost, &months) == kNone) return 3;
    if (GetRulerGold(ruler) < cost) return 4;
    if (!HasAllyForMonths(ruler, months)) return 5;
    return 0;
}

int ChooseDevelopmentPartner(int ruler, const uint32_t* allies, uint32_t flags) {
    int months = 0;
    FindNextWeaponKind(ruler, nullptr, &months);
    std::array<uint32_t, 32> partners{};
    int n = 0;
    // Allies whose pact would run out before the next weapon is done are left out. Stopping at 31
    // keeps the last of the 32 places for the end mark.
    for (int i = 0; allies[i] != kNoRuler && n < 31; ++i)
        if (GetAllianceMonths(ruler, static_cast<int>(allies[i])) >= months) partners[n++] = allies[i];
    partners[n] = kNoRuler;
    return ChooseRuler(ruler, partners.data(), kRulerColumns, flags, FormatMessage(kPartnerTitle));
}

int ListDevelopableWeapons(int ruler, int partner, bool* marked) {
    const int gold = GetRulerGold(ruler), months = GetAllianceMonths(ruler, partner);
    int count = 0;
    for (int kind = 1; kind <= kWeaponKindCount; ++kind) marked[kind - 1] = false;
    for (int kind = 1; kind <= kWeaponKindCount; ++kind) {
        if (RulerHasWeapon(ruler, kind)) continue;
        // Cost rises with the kind, so the first one too dear ends the search, while one too long
        // for the alliance is merely left unmarked. With 9500 gold and 8 months of alliance, kind
        // 1 is marked but kind 2, at 9000 gold and 12 months, is not.
        if (GetWeaponDevelopmentCost(kind) > gold) break;
        if (months >= GetWeaponDevelopmentMonths(kind)) marked[kind - 1] = true, ++count;
    }
    return count;
}

int ChooseWeaponKind(int ruler, int partner) {
    bool marked[kWeaponKindCount] = {};
    if (ListDevelopableWeapons(ruler, partner, marked) == 0) return kNone;
    char rows[kWeaponKindCount][48];
    const char* texts[kWeaponKindCount] = {};
    int kinds[kWeaponKindCount] = {}, n = 0;
    for (int kind = 1; kind <= kWeaponKindCount; ++kind) {
        if (!marked[kind - 1]) continue;
        std::snprintf(rows[n], sizeof rows[n], kWeaponRow, WeaponKindName(kind),
                      static_cast<unsigned>(GetWeaponDevelopmentCost(kind)),
                      static_cast<unsigned>(GetWeaponDevelopmentMonths(kind)));
        texts[n] = rows[n];
        // Rows are packed without gaps, so kinds leads back from a row to its weapon: if kind 1 is
        // already owned, row 0 can stand for kind 2.
        kinds[n++] = kind;
    }
    const int row = ChooseFromStrings(n, texts, true, n, 0);
    return row >= 0 && row < n ? kinds[row] : kNone;
}

bool EvaluateJointDevelopment() {
    const int envoy = Envoy();
    // The proposer is taken from the envoy's ruler, so the envoy must be in the record before this
    // is called.
    const int p = GetOfficerRuler(envoy), t = Target(), k = Weapon();
    if (!BothRulersStand(p) || !IsWeaponKind(k)) return false;
    const int h = GetHostility(t, p);
    // These refuse outright, with no roll. The partner must hold half as much again as the cost,
    // so kind 1 needs 6750 gold although only 4500 will be spent.
    if (GetMainEnemy(t) == p || h >= 80 || RulerHasWeapon(t, k) || GetWeaponDevPartner(t) != kNoRuler ||
        GetRulerGold(t) < GetWeaponDevelopmentCost(k) * 3 / 2)
        return false;
    // An envoy with politics 85 facing hostility 30 has 55 percent; when hostility is the greater,
    // the chance is 0.
    return MonthSeededChance(std::max(0, GetOfficerPolitics(envoy) - h), envoy, TargetOfficer());
}

void ApplyJointDevelopment(int proposer, bool accepted) {
    const int t = Target(), k = Weapon();
    int experience = 50;
    if (accepted && IsWeaponKind(k)) {
        // Runs once for each side with the roles swapped: both rulers pay the full cost, and each
        // records the other as partner.
        for (const auto& [side, other] : {std::pair{proposer, t}, std::pair{t, proposer}}) {
            SpendRulerGold(side, GetWeaponDevelopmentCost(k));
            SetWeaponDevMonths(side, GetWeaponDevelopmentMonths(k));
            LowerHostility(side, other, 5);
            SetWeaponDevKind(side, k);
            SetWeaponDevPartner(side, other);
            // goal is a local copy, so a change to it counts only once it is written back.
            YearlyGoal goal = GetRulerYearlyGoal(side);
            if (NoteJointDevelopmentForGoal(goal, other, k)) SetRulerYearlyGoal(side, goal);
        }
        experience = 400;
    } else {
        RaiseHostility(proposer, t, 5);
    }
    // The envoy's vigour and the proposer's action are spent whether the answer was yes or no;
    // only the experience differs, 400 against 50.
    ChargeOfficer(Envoy(), kDevelopmentVigour, experience);
    UseRulerActions(proposer, 1);
}

bool ProposeJointDevelopment(int proposer) {
    const bool answer = EvaluateJointDevelopment();
    const int t = Target(), k = Weapon();
    char content[128];
    std::snprintf(content, sizeof content, kContent,
                  static_cast<unsigned>(IsWeaponKind(k) ? GetWeaponDevelopmentCost(k) : 0), WeaponKindName(k));
    int blocking = kNone;
    if (!answer && IsWeaponKind(k)) {
        // Only the first reason that fits is named. Gold is measured against the plain cost here,
        // so an idle partner with 5000 gold who lacks kind 1 refuses it with blocking left at
        // kNone.
        if (RulerHasWeapon(t, k)) blocking = kPartnerOwns;
        else if (GetWeaponDevPartner(t) != kNoRuler) blocking = kPartnerBusy;
        else if (GetRulerGold(t) < GetWeaponDevelopmentCost(k)) blocking = kPartnerPoor;
    }
    return SettleProposal(proposer, JointDevelopmentMeetingLines, answer, content, blocking, ApplyJointDevelopment);
}

int RunJointDevelopmentForm(int ruler) {
    std::array<uint32_t, 32> allies{};
    ListRulersFromRuler(0x02, ruler, allies.data());
    const int adviser = GetEffectiveAdviser(ruler);
    ChoiceMenu menu = AdvisedCommandMenu(3, kLabels, adviser);
    char summary[128];
    bool summarised = false;
    // A newly picked partner stays in this variable until a weapon is chosen with him, and a
    // cancelled weapon list puts the recorded target back. The form thus does not pair a new
    // partner with a weapon picked for the old one.
    int partner = Target();
    return RunCommandForm(
        menu,
        [&](int step) {
            const uint32_t flags = summarised ? kPickerRestore : 0;
            if (step == 0) {
                const int chosen = ChooseDevelopmentPartner(ruler, allies.data(), flags);
                if (chosen == kNoRuler) return static_cast<int>(StepBack);
                partner = chosen;
                return 1;  // straight on to the weapon with that partner
            }
            if (step == 1) {
                const int kind = ChooseWeaponKind(ruler, partner);
                if (kind == kNone) {
                    partner = Target();
                    return static_cast<int>(StepBack);
                }
                SetProposalWeapon(kind);
                SetProposalTarget(partner);
                return static_cast<int>(StepNext);
            }
            return ChooseEnvoyStep(ruler, kDevelopmentVigour, kEnvoyTitle, flags);
        },
        [&](ChoiceMenu& m) {
            summarised = true;
            std::snprintf(summary, sizeof summary, "%s\n%s\n%s", GetRulerName(Target()), WeaponKindName(Weapon()),
                          GetOfficerName(Envoy()));
            m.text = summary;
            // The advice comes from the same evaluation as the proposal's answer, run on the
            // record as it stands at each summary; without an adviser no text is set.
            if (!IsNoOfficer(adviser))
                m.secondText = AdviceText(adviser, kAdviceYes, kAdviceNo, EvaluateJointDevelopment());
        });
}

int JointDevelopmentCommand() {
    // Entry n answers check code n + 1, so the order must follow the codes of
    // CheckJointDevelopmentCommand.
    static constexpr int kMessages[5] = {kNoEnvoy, kNoAlly, kAllOwned, kTooLittleGold, kNoLongAlly};
    static constexpr ProposalSteps kSteps = {
        [](int ruler) { return CheckJointDevelopmentCommand(ruler, nullptr); },
        kMessages,
        RunJointDevelopmentForm,
        [](int ruler) {
            // The form's choices are tested against the ruler's present state: still allied,
            // nothing under way, a valid kind and the gold for it.
            const int k = static_cast<int>(Proposal.weapon);
            return AreAllied(ruler, static_cast<int>(Proposal.target)) && GetWeaponDevKind(ruler) == 0 &&
                   k >= 1 && k <= kWeaponKindCount && GetRulerGold(ruler) >= GetWeaponDevelopmentCost(k);
        },
        kTooLittleGold,
        ProposeJointDevelopment,
        kAgreed,
        kRefused,
        AnnounceUnderWay,
        nullptr};
    return RunProposalCommand(kSteps);
}

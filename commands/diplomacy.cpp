/*
 * Carries a proposal from one ruler to another, from the menu row to the envoy's report, and holds
 * the alliance and gift commands in full. A command checks that the ruler can act, runs a form
 * that fills the shared Proposal, tests that it still holds, works out the answer and applies it.
 * When a person rules either side, a played meeting stands between answer and effect and may
 * overturn the answer. The steps pass their data through Proposal rather than through arguments,
 * so it must be reset before a form and left alone until the effects are applied.
 */
#include "commands/diplomacy.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "baselib/screen.h"
#include "commands/command_form_loop.h"
#include "commands/command_lists.h"
#include "commands/diplomacy_flow.h"
#include "commands/diplomacy_proposals.h"
#include "commands/joint_development.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/march_estimates.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/yearly_goal_rules.h"
#include "media/music.h"
#include "screens/item_list.h"
#include "screens/officer_table.h"
#include "screens/ruler_list.h"
#include "screens/command_forms.h"
#include "ui/canvas.h"
#include "ui/command_animation_window.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/number_pad.h"
#include "ui/popup_window.h"
#include "ui/speech_window.h"

// The one proposal under way. The form steps write it, and the evaluate, meeting and apply steps
// read it. The setters store a missing target, city or item as 255 and a missing envoy as 0xFFFF.
DiplomacyProposal Proposal;
// Set to 1 when an officer of the target's city breaks the meeting off. ReportEnvoy reads it to
// tell that case from a plain refusal, since both count as not accepted.
int MeetingInterrupted = 0;

// The places matter: 0 is the target's greeting, 1 the envoy's request, 2 to 4 the target's reply
// on accepting, refusing or cutting down, 5 and 6 the adviser for and against, and 7 to 10 the
// envoy's last words. RunEnvoyMeeting picks them by number.
const MeetingLines AllianceMeetingLines = {33073, 33000, 33002, 33008, 33069, 32000,
                                           32001, 17027, 17031, 17035, 17036};

// Laid out like the alliance lines, with the same messages in places 0, 4 and 7 to 10.
const MeetingLines GiftMeetingLines = {33073, 33032, 33034, 33041, 33069, 32004,
                                       32005, 17027, 17031, 17035, 17036};

// Indexed by the menu row, so the order here must follow the menu. RunDiplomacyCommand passes over
// a null entry.
const ProposalCommand ProposalKindTable[6] = {AllianceCommand, JointOperationCommand, GiftCommand,
                                              ThreatCommand,   JointDevelopmentCommand, AidCommand};

namespace {

constexpr uint32_t kNoTarget = 255;
constexpr uint32_t kNoEnvoyOfficer = 0xFFFF;
constexpr uint32_t kNoOfferItem = 255;
constexpr int kSealNumber = 31;
constexpr uint64_t kSealWorth = 10000;
constexpr uint64_t kItemWorth = 6000;
constexpr int kMostGoldOffer = 10000;
constexpr int kMostFoodOffer = 50000;
constexpr OfficerFilter kServing = 0x1F;

// What the envoy must have in order to be listed and what he is charged afterwards. Both uses
// share the constant, so the price asked and the price paid stay equal.
constexpr int kAllianceVigour = 60;
constexpr int kGiftVigour = 30;
// A floor beside the 20 percent rule in EvaluateGift. It decides up to hostility 20, where 20
// percent of the need is 315; from 21 on the percentage, 322, is the stricter.
constexpr uint64_t kLeastGift = 320;
constexpr int kFewestMonths = 3;
constexpr int kMostMonths = 60;

constexpr uint32_t kRulerColumns = 30;
constexpr uint32_t kOfficerColumns = 0x7C0;
constexpr uint32_t kEnvoySortColumn = 9;

constexpr int kMeetingMusic = 14;
constexpr int kMeetingScene = 50;
constexpr int kAdviserActor = 2;
constexpr int kInterferenceChance = 20;
constexpr int kInterfererWar = 80;
constexpr int kInterfererCalm = 3;

// Messages.
constexpr int kNoEnvoy = 17000;
constexpr int kNobodyToAlly = 17001;
constexpr int kNothingToOffer = 17013;
constexpr int kAllianceTargetTitle = 17002;
constexpr int kAllianceMonthsTitle = 17003;
constexpr int kAllianceEnvoyTitle = 17004;
constexpr int kAddCondition = 17005;
constexpr int kOfferAmountTitle = 17016;
constexpr int kEnvoyDied = 17040;
constexpr int kMeetingBrokenOff = 17041;
constexpr int kAllianceMade = 17043;
constexpr int kAllianceRefused = 17045;
constexpr int kNoOtherRuler = 17001;
constexpr int kGiftTargetTitle = 17014;
constexpr int kGiftEnvoyTitle = 17015;
constexpr int kGiftTaken = 17051;
constexpr int kGiftRefused = 17053;
constexpr int kGiftAdviceYes = 24032;
constexpr int kGiftAdviceNo = 24035;
constexpr int kAllianceAdviceYes = 24017;
constexpr int kAllianceAdviceNo = 24020;
constexpr int kInterferer = 32011;
constexpr int kAskedByEnvoy = 34044;
constexpr int kNoCuttingAlly = 34045;

// "Gold", "Food", "Item": the offer's kinds.
const char* const kOfferLabels[3] = {"\x8b\xe0", "\x95\xba\x97\xc6", "\x83\x41\x83\x43\x83\x65\x83\x80"};
// "None".
constexpr const char* kNothingWord = "\x82\xc8\x82\xb5";
// "Accept", "Refuse", "Cut down", "Advice": the answers of a person's ruler.
const char* const kAnswerLabels[4] = {"\x8f\xb3\x92\x6d", "\x92\x66\x82\xe9", "\x8e\x61\x82\xe9",
                                      "\x8f\x95\x8c\xbe"};
// "Target", "Months", "Envoy", "Condition": the alliance form's rows.
const char* const kAllianceLabels[4] = {"\x91\xce\x8f\xdb\x8c\x4e\x8e\xe5", "\x93\xaf\x96\xbf\x8a\xfa\x8a\xd4",
                                        "\x8e\x67\x8e\xd2\x95\x90\x8f\xab", "\x20\x20\x8f\xf0\x8c\x8f\x20\x20"};
// "Content: alliance %2u months  condition: %s".
constexpr const char* kAllianceContent =
    "\x93\xe0\x97\x65\x3a\x93\xaf\x96\xbf%2u\x83\x95\x8c\x8e\x20\x20\x8f\xf0\x8c\x8f\x3a%s";
// "Target", "Envoy", "Gift": the gift form's rows.
const char* const kGiftLabels[3] = {"\x91\xce\x8f\xdb\x8c\x4e\x8e\xe5", "\x8e\x67\x8e\xd2\x95\x90\x8f\xab",
                                    " \x90\x69\x95\xa8\x96\xbc "};
// "Content: gift  present: %s".
constexpr const char* kGiftContent = "\x93\xe0\x97\x65:\x90\x69\x95\xa8  \x91\xa1\x82\xe8\x95\xa8:%s";
// "%s\n%u months\n%s\n%s": the alliance summary.
constexpr const char* kAllianceSummary = "%s\n%u\x83\x4a\x8c\x8e\n%s\n%s";

}  // namespace

// Turns a negative "nothing chosen" into the field's own empty mark. Other values pass unchanged,
// so a caller may also hand in the mark itself.
uint32_t ValueOr(int value, uint32_t none) { return value < 0 ? none : static_cast<uint32_t>(value); }

int TargetOfficer() { return GetRulerOfficer(static_cast<int>(Proposal.target)); }

// The range test comes first, so IsRulerGone is asked about the target only for a number from 1 to
// kRulerCount. An unset target therefore fails here without a lookup.
bool BothRulersStand(int proposer) {
    const int target = static_cast<int>(Proposal.target);
    return target >= 1 && target <= kRulerCount && target != proposer && !IsRulerGone(target) &&
           !IsRulerGone(proposer);
}

namespace {

// Skips the actors ahead, then plays up to the given point. Without a running animation it does
// nothing, so the meeting goes on as spoken lines alone.
void RunScene(uint16_t forward, uint16_t until) {
    if (CurrentAnimation == nullptr) return;
    FastForwardAnimation(CurrentAnimation->actors, forward);
    RunAnimationUntil(until);
}

void RunSceneTo(uint16_t value) {
    if (CurrentAnimation != nullptr) RunAnimationUntil(value);
}

void EndScene() {
    if (CurrentAnimation != nullptr) RunAnimationUntil(kAnimationEnded);
}

// The officer of TO's city who breaks a meeting off: serving, not the
// ruler, war at least 80 and calm at most 3, the best of a random score.
int FindInterferer(int targetOfficer) {
    CommandOfficerList officers{};
    const int count = ListCityOfficers(kServing, GetOfficerCity(targetOfficer), officers.data());
    // 0xFFFF stays as the result when nobody qualifies, and the caller tests for it with
    // IsNoOfficer.
    int best = static_cast<int>(kNoEnvoyOfficer), bestScore = 0;
    for (int i = 0; i < count; ++i) {
        const int officer = static_cast<int>(officers[i]);
        if (IsOfficerRuler(officer) || GetOfficerWar(officer) < kInterfererWar ||
            GetOfficerCalm(officer) > kInterfererCalm)
            continue;
        // The added 1 keeps a score above the starting 0, so a lone candidate is picked even on
        // the lowest roll. On equal scores the earlier officer stays.
        const int score = static_cast<int>(RandomBelow(100)) + 1;
        if (score > bestScore) best = officer, bestScore = score;
    }
    return best;
}

// The person's answer in the meeting: accept, refuse, cut down or advice.
int AskPersonsAnswer(int proposer, bool adviceAvailable, int blocking, int dialogX, int dialogY) {
    // Repeats until a usable answer comes. A choice that is not allowed is explained and asked
    // again, and a result outside the answers, such as a closed menu, just brings the menu back.
    for (;;) {
        // Advice is the last label, so showing 3 rows instead of 4 hides it and leaves the numbers
        // of the other answers as they are.
        const int chosen = ChooseFromListAt(dialogX + 336, dialogY + 200, adviceAvailable ? 4 : 3, kAnswerLabels,
                                            false, adviceAvailable ? 4 : 3, 0);
        // The blocking value is a message number, with 0xFFFF for no obstacle. It tells the person
        // why this proposal cannot be accepted; refusing stays possible.
        if (chosen == MeetingAccepted && blocking != static_cast<int>(kNoEnvoyOfficer)) {
            ShowTimedMessage(FormatMessageWithTwoOfficers(blocking, TargetOfficer(), GetRulerOfficer(proposer)),
                             0xFFFF, 2, -1);
            continue;
        }
        // The envoy of an ally may not be cut down, so the alliance has to end before this answer
        // is open.
        if (chosen == MeetingCutDown && AreAllied(proposer, static_cast<int>(Proposal.target))) {
            ShowTimedMessage(FormatMessage(kNoCuttingAlly), 0xFFFF, 2, -1);
            continue;
        }
        if (chosen >= MeetingAccepted && chosen <= MeetingAdvice) return chosen;
    }
}

// Centres a 640 by 400 area on the screen: 1024 by 768 gives 192, 184. A smaller screen gives 0
// rather than a negative corner.
void DialogOrigin(int& x, int& y) {
    int w = 0, h = 0;
    GetScreenSize(w, h);
    x = std::max(0, (w - 640) / 2);
    y = std::max(0, (h - 400) / 2);
}

// The answer the envoy brings back when the kind's report is spoken.
void ReportEnvoy(int envoy, int targetOfficer, int proposer, int accepted, int refused, bool acceptedNow) {
    const int lord = GetRulerOfficer(proposer);
    // An envoy who is dead or no longer serves the proposer cannot report, so his lord speaks
    // instead. This must come before the choice of message, because the normal report is spoken by
    // the envoy himself.
    if (GetOfficerStatus(envoy) == OfficerDead || GetOfficerRuler(envoy) != proposer) {
        // The engine reads a whole array of 20 officers.
        const uint32_t slots[20] = {ValueOr(lord, kNoEnvoyOfficer), static_cast<uint32_t>(envoy),
                                   ValueOr(targetOfficer, kNoEnvoyOfficer), kNoEnvoyOfficer};
        ShowOfficerRemark(lord, FormatMessageWithOfficers(kEnvoyDied, slots));
        return;
    }
    // The interruption is tested first, since an interrupted meeting also arrives here as not
    // accepted.
    const int message = MeetingInterrupted ? kMeetingBrokenOff : acceptedNow ? accepted : refused;
    ShowOfficerRemark(envoy, FormatMessageWithTwoOfficers(message, envoy, targetOfficer));
}

}  // namespace

void ResetProposal() { Proposal = DiplomacyProposal{}; }
void SetProposalTarget(int ruler) { Proposal.target = ValueOr(ruler, kNoTarget); }
int GetProposalTarget() { return static_cast<int>(Proposal.target); }
void SetProposalEnvoy(int officer) { Proposal.envoy = ValueOr(officer, kNoEnvoyOfficer); }
int GetProposalEnvoy() { return static_cast<int>(Proposal.envoy); }
// An offer is meant to hold one kind at a time. The pickers call this just before storing their
// choice, so that gold entered earlier does not linger beside a newly chosen item.
void ClearProposalOffer() {
    Proposal.gold = 0;
    Proposal.food = 0;
    Proposal.item = kNoOfferItem;
}
void SetOfferGold(uint32_t gold) { Proposal.gold = gold; }
uint32_t GetOfferGold() { return Proposal.gold; }
void SetOfferFood(uint32_t food) { Proposal.food = food; }
uint32_t GetOfferFood() { return Proposal.food; }
void SetOfferItem(int item) { Proposal.item = ValueOr(item, kNoOfferItem); }
void SetProposalMonths(int months) { Proposal.months = ValueOr(months, 0); }
void SetProposalCity(int city) { Proposal.city = ValueOr(city, 255); }
void SetProposalWeapon(int kind) { Proposal.weapon = ValueOr(kind, 0xFFFF); }

// Returns 0 when nothing was sent, be it a bad row, an empty table entry or a cancelled form. The
// reset comes first, so no target, envoy or offer of an earlier command is carried over.
int RunDiplomacyCommand(int item) {
    ResetProposal();
    if (item < 0 || item >= 6 || ProposalKindTable[item] == nullptr) return 0;
    return ProposalKindTable[item]();
}

// Puts an offer into one figure comparable with gold. Food is divided by 4 at rates 1 and 2, by 5
// at 3 to 5 and by 6 at 6 and 7, so 1000 gold with 3000 food at rate 3 is worth 1000 + 600 = 1600.
// Item 31 adds 10000 and another item 6000.
uint64_t OfferValue(uint32_t gold, uint32_t food, uint32_t item) {
    const uint64_t rate = static_cast<uint64_t>(std::clamp(GetFoodBuyRate(), 1, 7));
    uint64_t value = uint64_t{gold} + food / (rate / 3 + 4);
    if (item == kSealNumber) value += kSealWorth;
    else if (item != kNoOfferItem) value += kItemWorth;
    return value;
}

uint64_t CurrentOfferValue() { return OfferValue(Proposal.gold, Proposal.food, Proposal.item); }

// The text lives in one static buffer, so it must be used or copied before the next call
// overwrites it. It names the first kind found, in the order gold, food, item.
const char* OfferText() {
    static char text[64];
    if (Proposal.gold != 0)
        std::snprintf(text, sizeof text, "%s %u", kOfferLabels[0], Proposal.gold);
    else if (Proposal.food != 0)
        std::snprintf(text, sizeof text, "%s %u", kOfferLabels[1], Proposal.food);
    else if (Proposal.item != kNoOfferItem)
        std::snprintf(text, sizeof text, "%s", GetItemName(static_cast<int>(Proposal.item)));
    else
        std::snprintf(text, sizeof text, "%s", kNothingWord);
    return text;
}

// Moves the offer from proposer to target and leaves Proposal as it was. Called by the apply steps
// once the proposal is accepted.
void HandOverOffer(int proposer) {
    const int target = static_cast<int>(Proposal.target);
    if (Proposal.gold != 0) {
        SpendRulerGold(proposer, static_cast<int>(Proposal.gold));
        AddRulerGold(target, static_cast<int>(Proposal.gold));
    }
    if (Proposal.food != 0) {
        SpendRulerFood(proposer, static_cast<int>(Proposal.food));
        AddRulerFood(target, static_cast<int>(Proposal.food));
    }
    const int item = static_cast<int>(Proposal.item);
    // The item changes hands only if the proposer's ruler officer still owns it at this moment.
    if (Proposal.item != kNoOfferItem && GetItemOwner(item) == GetRulerOfficer(proposer))
        GiveItem(item, GetRulerOfficer(target));
}

// Fills available by kind but packs labels without gaps. A ruler without food gets available true,
// false, true and the two labels gold and item, so a row number is not a kind number. Either
// pointer may be null when just the count is wanted.
int ListOfferKinds(int ruler, bool* available, const char** labels) {
    std::array<uint32_t, 64> items{};
    const bool has[3] = {GetRulerGold(ruler) > 0, GetRulerFood(ruler) > 0,
                         ListHeldItems(GetRulerOfficer(ruler), items.data(), true) > 0};
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        if (available != nullptr) available[i] = has[i];
        if (!has[i]) continue;
        if (labels != nullptr) labels[count] = kOfferLabels[i];
        ++count;
    }
    return count;
}

namespace {

// Returns 1 once an amount is stored and 0 if there is nothing to give or the pad was cancelled.
// The field is a member of Proposal itself, passed by reference.
int EnterAmount(int most, int label, uint32_t& field) {
    if (most < 1) return 0;
    char title[128];
    std::snprintf(title, sizeof title, FormatMessage(kOfferAmountTitle), kOfferLabels[label]);
    const uint32_t chosen = InputNumber(1, static_cast<uint32_t>(most), title, static_cast<uint32_t>(most), true);
    if (chosen == kNumberPadCancelled) return 0;
    // Clearing waits until the entry is confirmed, so a cancelled pad keeps the earlier offer. It
    // must also come before the assignment, or it would wipe the new amount.
    ClearProposalOffer();
    field = chosen;
    return 1;
}

}  // namespace

int EnterGoldOffer(int ruler) { return EnterAmount(std::min(GetRulerGold(ruler), kMostGoldOffer), 0, Proposal.gold); }
int EnterFoodOffer(int ruler) { return EnterAmount(std::min(GetRulerFood(ruler), kMostFoodOffer), 1, Proposal.food); }

// Returns 0 when there is nothing to give or no item was picked, and the earlier offer then stays.
// A negative number, 255 and 0xFFFF are all taken as no pick.
int ChooseItemOffer(int ruler) {
    std::array<uint32_t, 64> items{};
    if (ListHeldItems(GetRulerOfficer(ruler), items.data(), true) == 0) return 0;
    const int item = ChooseItemWithOwner(items.data());
    if (item < 0 || static_cast<uint32_t>(item) == kNoOfferItem || static_cast<uint32_t>(item) == kNoEnvoyOfficer) return 0;
    ClearProposalOffer();
    Proposal.item = static_cast<uint32_t>(item);
    return 1;
}

int ChooseOfferCondition(int ruler) {
    using Picker = int (*)(int);
    static constexpr Picker kPickers[3] = {EnterGoldOffer, EnterFoodOffer, ChooseItemOffer};
    bool available[3] = {};
    const char* labels[3] = {};
    const int count = ListOfferKinds(ruler, available, labels);
    if (count == 0) return 0;
    // Rebuilds the way from menu row to kind. With gold and items but no food, row 1 leads to kind
    // 2 and so to ChooseItemOffer.
    int kinds[3] = {}, n = 0;
    for (int i = 0; i < 3; ++i)
        if (available[i]) kinds[n++] = i;
    // With a single kind there is nothing to choose, so its picker opens at once, and cancelling
    // it ends the whole choice.
    if (count == 1) return kPickers[kinds[0]](ruler);
    // With several kinds a cancelled picker comes back to this menu; cancelling the menu itself
    // returns 0.
    for (;;) {
        const int row = ChooseFromStrings(count, labels, true, count, 0);
        if (row < 0 || row >= count) return 0;
        if (kPickers[kinds[row]](ruler) != 0) return 1;
    }
}

int ChooseEnvoy(int ruler, int vigour, uint32_t flags, int title) {
    CommandOfficerList officers{};
    // The flag kAbleCostListAll travels in the same argument as the vigour. HasEnvoy passes the
    // bare cost, because it needs only the count.
    ListAbleRulerOfficers(ruler, vigour | kAbleCostListAll, PostDiplomacy, officers.data());
    return ChooseOfficerSorted(officers.data(), kOfficerColumns, flags, kEnvoySortColumn, FormatMessage(title));
}

void ShowMeetingRemark(int speaker, int officer2, int officer3, int officer4, int message) {
    // The engine reads a whole array of 20 officers.
    const uint32_t slots[20] = {ValueOr(speaker, kNoEnvoyOfficer), ValueOr(officer2, kNoEnvoyOfficer),
                               ValueOr(officer3, kNoEnvoyOfficer), ValueOr(officer4, kNoEnvoyOfficer)};
    int x = 0, y = 0;
    DialogOrigin(x, y);
    // The envoy's box stands at the lower left and any other speaker's at the upper right, so the
    // two sides of the talk do not cover each other.
    const bool envoy = speaker == static_cast<int>(Proposal.envoy);
    ShowOfficerRemarkAt(x + (envoy ? 0 : 272), y + (envoy ? 272 : 0), speaker,
                        FormatMessageWithOfficers(message, slots));
}

void ShowMeetingLine(int speaker, int officer2, int officer3, int message) {
    ShowMeetingRemark(speaker, officer2, officer3, static_cast<int>(kNoEnvoyOfficer), message);
}

// Plays the meeting and returns how it ended. The answer worked out beforehand binds a computer's
// ruler; for a person it merely steers what the adviser says, and the person's own choice decides.
int RunEnvoyMeeting(int proposer, const MeetingLines& lines, bool answer, const char* content, int blocking) {
    const int target = static_cast<int>(Proposal.target);
    const int envoy = static_cast<int>(Proposal.envoy);
    const int to = GetRulerOfficer(target), po = GetRulerOfficer(proposer);
    const int adviser = GetRulerAdviser(target);
    MeetingInterrupted = 0;
    const bool person = IsPlayerRuler(target);
    if (person) ShowMessage(FormatMessageWithTwoOfficers(kAskedByEnvoy, to, po), 0xFFFF, -1);

    PlaySceneMusic(kMeetingMusic);
    int x = 0, y = 0;
    DialogOrigin(x, y);
    PopupWindow window;
    // Eight pixels for each byte plus 16 for the margins, so 30 bytes make a window 256 wide. A
    // two-byte character takes two of these cells.
    window.Open(x + 112, y + 24, 8 * static_cast<int>(std::strlen(content)) + 16, 32, true, 0);
    window.canvas.MoveTo(8, 8);
    window.canvas.SetColors(15, 0);
    window.canvas.SetTextMode(kCanvasTextTransparent);
    window.canvas.PutText(content);
    AnimActor* actors = BeginCommandAnimation(kMeetingScene, false);

    // The adviser can speak only if he is in the same city as his ruler. This also decides whether
    // a person sees the advice row.
    bool advice = !IsNoOfficer(adviser) && GetOfficerCity(adviser) == GetOfficerCity(to);
    if (!advice && actors != nullptr) actors[kAdviserActor].variant = 0xFFFF;

    // Each way out goes through here, so the scene is played to its end, the window closed and the
    // season's music brought back.
    auto finish = [&](int result) {
        EndScene();
        window.Close();
        PlaySeasonMusic();
        return result;
    };

    // Only a proposal that was going to fail can be broken off, so an answer of yes is never
    // spoiled by chance. Even when the 20 percent roll succeeds, the city must hold a fitting
    // officer, or the meeting goes on.
    if (!answer && PercentChance(kInterferenceChance)) {
        const int interferer = FindInterferer(to);
        if (!IsNoOfficer(interferer)) {
            RunScene(30, 31);
            ShowMeetingLine(interferer, to, static_cast<int>(kNoEnvoyOfficer), kInterferer);
            // The apply step still runs after this return and asks for a further 10 for the failed
            // proposal.
            RaiseHostility(proposer, target, 30);
            MeetingInterrupted = 1;
            return finish(MeetingRefused);
        }
    }

    RunSceneTo(1);
    ShowMeetingLine(to, envoy, po, lines[0]);
    RunSceneTo(11);
    ShowMeetingLine(envoy, to, po, lines[1]);

    // Lets a computer's ruler hear his adviser once. It is cleared on use, or the loop would ask
    // for advice without end.
    bool computerMayAsk = advice;
    for (;;) {
        int choice;
        if (person) {
            choice = AskPersonsAnswer(proposer, advice, blocking, x, y);
        } else if (computerMayAsk) {
            choice = MeetingAdvice;
            computerMayAsk = false;
        } else if (answer) {
            choice = MeetingAccepted;
        } else {
            // A proposer who comes in person is in greater danger than an envoy. At hostility 75
            // the chance of being cut down is 75 - 60 = 15 for an envoy and 75 - 30 = 45 for the
            // ruler himself; at or below the limit it is 0.
            const int lower = envoy == po ? 30 : 60;
            const int p = std::max(0, GetHostility(target, proposer) - lower);
            choice = MonthSeededChance(p, po, to) ? MeetingCutDown : MeetingRefused;
        }
        if (choice == MeetingAdvice) {
            RunScene(4, 13);
            // An obstacle outranks the adviser's usual lines, so he names the reason that would
            // also stop a person from accepting.
            const int said = blocking != static_cast<int>(kNoEnvoyOfficer) ? blocking : answer ? lines[5] : lines[6];
            ShowMeetingRemark(adviser, to, envoy, po, said);
            RunSceneTo(14);
            if (CurrentAnimation != nullptr) FastForwardAnimation(CurrentAnimation->actors, 11);
            // Advice is not an outcome. The loop goes round for the real answer, and a person may
            // ask again.
            continue;
        }
        int result = choice;
        if (choice == MeetingCutDown) {
            // Rulers and sages always escape. For others the chance of death is a fifth of what
            // their war lacks to 100: war 40 gives 60 / 5 = 12 percent and war 100 gives 0.
            if (GetOfficerStatus(envoy) != OfficerRuler && !IsOfficerSage(envoy) &&
                PercentChance(static_cast<uint32_t>(std::max(0, 100 - GetOfficerWar(envoy)) / 5)))
                result = MeetingKilled;
            // Raised whether the envoy escapes or dies, and far more when the proposer himself was
            // attacked.
            RaiseHostility(proposer, target, envoy == po ? 100 : 30);
        }
        // Each outcome's part of the scene: fast-forward, the target's ruler
        // officer speaks, then the envoy.
        struct Outcome {
            uint16_t forward, first, second;
            int targetLine, envoyLine;
        };
        // Indexed by the result, so the rows follow the order of the meeting's results. The row of
        // zeros is the place of advice, which never gets this far.
        static constexpr Outcome kOutcomes[5] = {
            {5, 6, 20, 2, 7}, {9, 10, 22, 3, 8}, {7, 8, 21, 4, 10}, {0, 0, 0, 0, 0}, {25, 26, 27, 4, 9}};
        const Outcome& o = kOutcomes[result];
        RunScene(o.forward, o.first);
        ShowMeetingLine(to, envoy, po, lines[o.targetLine]);
        RunSceneTo(o.second);
        // The envoy who escapes speaks of his own lord first.
        if (result == MeetingCutDown)
            ShowMeetingLine(envoy, po, to, lines[o.envoyLine]);
        else
            ShowMeetingLine(envoy, to, po, lines[o.envoyLine]);
        // Comes after the last line, so the envoy is still alive while he speaks. ReportEnvoy
        // later finds him dead and lets his lord speak.
        if (result == MeetingKilled) KillOfficer(envoy);
        return finish(result);
    }
}

// Between two computer rulers no meeting is shown and the answer stands. With a person on either
// side just an accepted meeting counts, and refusing, cutting down, killing and breaking off all
// become false. The apply step runs in either case, since a failure has its price too.
bool SettleProposal(int proposer, const MeetingLines& lines, bool answer, const char* content, int blocking,
                    void (*apply)(int proposer, bool accepted)) {
    bool accepted = answer;
    if (IsPlayerRuler(proposer) || IsPlayerRuler(static_cast<int>(Proposal.target)))
        accepted = RunEnvoyMeeting(proposer, lines, answer, content, blocking) == MeetingAccepted;
    apply(proposer, accepted);
    return accepted;
}

// The frame shared by the proposal commands; the steps supply what differs. Returns 1 once the
// proposal was put, even if refused, and 0 if it ended before that.
int RunProposalCommand(const ProposalSteps& steps) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    const int code = steps.check(ruler);
    if (code != 0) {
        // Failure codes start at 1, so code 1 takes the first message. A command with its own
        // announce step gets the first say, and the table serves if that step returns false.
        if (steps.announce == nullptr || !steps.announce(ruler, code)) AnnounceFailureMessage(steps.checkMessages[code - 1]);
        return 0;
    }
    if (steps.form(ruler) == 0) return 0;
    // The turn may have moved on under the form: the target gone, or the
    // envoy no longer able to go; then nothing is sent.
    const int envoy = static_cast<int>(Proposal.envoy);
    if (!BothRulersStand(ruler) || GetOfficerRuler(envoy) != ruler || !steps.stillStands(ruler)) {
        AnnounceFailureMessage(steps.standingMessage);
        return 0;
    }
    // Read before the proposal is put, so the report names the officer who was ruler when the
    // envoy set out, whatever the proposal changes.
    const int targetOfficer = TargetOfficer();
    const bool accepted = steps.propose(ruler);
    if (steps.beforeReport != nullptr) steps.beforeReport(ruler, accepted);
    ReportEnvoy(envoy, targetOfficer, ruler, steps.acceptedReport, steps.refusedReport, accepted);
    return 1;
}

// The topic is the sum of target, envoy and city, with 255 adding nothing: target 3 and envoy 120
// give 123. Months and offer are not part of it, so they affect the advice only through the
// answer.
const char* AdviceText(int adviser, int yes, int no, bool answer, int city) {
    const int envoy = static_cast<int>(Proposal.envoy);
    const int topic = static_cast<int>(Proposal.target) + envoy + (city == 255 ? 0 : city);
    const int message = AdviseYesNo(adviser, topic, answer ? 1 : 0) != 0 ? yes : no;
    return FormatCommandTextFull(message, city, adviser, envoy, 0xFFFF, TargetOfficer(), 0xFFFF);
}

// A cancelled list returns StepBack and leaves the earlier target in place.
int ChooseTarget(int ruler, uint32_t filter, int title, uint32_t flags) {
    std::array<uint32_t, 32> rulers{};
    ListRulersFromRuler(filter, ruler, rulers.data());
    const int chosen = ChooseRuler(ruler, rulers.data(), kRulerColumns, flags, FormatMessage(title));
    if (chosen == static_cast<int>(kNoTarget)) return static_cast<int>(StepBack);
    SetProposalTarget(chosen);
    return static_cast<int>(StepNext);
}

int ChooseEnvoyStep(int ruler, int vigour, int title, uint32_t flags) {
    const int chosen = ChooseEnvoy(ruler, vigour, flags, title);
    if (chosen == static_cast<int>(kNoEnvoyOfficer)) return static_cast<int>(StepBack);
    SetProposalEnvoy(chosen);
    return static_cast<int>(StepNext);
}

// The condition is optional, so this step never goes back. A ruler with nothing to give passes
// straight on with no offer.
int AskConditionStep(int ruler) {
    if (ListOfferKinds(ruler, nullptr, nullptr) == 0) return static_cast<int>(StepNext);
    for (;;) {
        if (AskYesNo(FormatMessage(kAddCondition)) == 0) {
            // Saying no must also drop an offer chosen on an earlier pass through the form.
            ClearProposalOffer();
            return static_cast<int>(StepNext);
        }
        // Saying yes and then cancelling the picker asks the question again.
        if (ChooseOfferCondition(ruler) != 0) return static_cast<int>(StepNext);
    }
}

bool HasEnvoy(int ruler, int vigour) { return ListAbleRulerOfficers(ruler, vigour, PostDiplomacy, nullptr) > 0; }

bool HasRulerOf(int ruler, uint32_t filter) {
    std::array<uint32_t, 32> rulers{};
    return ListRulersFromRuler(filter, ruler, rulers.data()) > 0;
}


// ---- The alliance ----

int CheckAllianceCommand(int ruler) {
    if (!HasEnvoy(ruler, kAllianceVigour)) return 1;
    if (!HasRulerOf(ruler, 0x10)) return 2;
    return 0;
}

// Decides whether the target would agree. The proposer is taken from the envoy's ruler, so the
// envoy must be set and serving before the call. Hostility above 80, or being the target's main
// enemy, rules it out whatever is offered.
bool EvaluateAlliance() {
    const int envoy = static_cast<int>(Proposal.envoy);
    const int p = GetOfficerRuler(envoy), t = static_cast<int>(Proposal.target);
    if (!BothRulersStand(p)) return false;
    const int h = GetHostility(t, p);
    const int m = static_cast<int>(Proposal.months);
    const int pol = GetOfficerPolitics(envoy);
    const uint64_t v = CurrentOfferValue();
    if (h > 80 || GetMainEnemy(t) == p) return false;
    uint64_t chance;
    if (v == 0) {
        // Without an offer the proposer needs at least twice the target's combat value, hostility
        // of at most 10, a shared border, an envoy with politics of 80 or more and a term of at
        // most 12 months.
        if (GetRulerCombatValue(p) / 2 < GetRulerCombatValue(t) || h > 10 || !AreRulersAdjacent(p, t) || pol < 80 ||
            m > 12)
            return false;
        // An adviser at the target's side cuts the chance to a third: politics 90 gives 90 percent
        // without one and 30 with one.
        chance = static_cast<uint64_t>(IsNoOfficer(GetRulerAdviser(t)) ? pol : pol / 3);
    } else {
        // The price grows with hostility and months. Hostility 20 for 12 months needs 3 * 21 * 12
        // + 1950 = 2706; less than 541 is refused outright and 2706 or more is certain.
        const uint64_t need = 3 * static_cast<uint64_t>(h + 1) * static_cast<uint64_t>(m) + 1950;
        if (v < need * 20 / 100) return false;
        if (v >= need) {
            chance = 100;
        } else {
            // Between those limits politics and the share paid count half each, less 40. At a need
            // of 2706, an offer of 2000 pays 73 percent, so politics 70 gives 35 + 36 - 40 = 31.
            // The sum is signed because a weak envoy with a small offer falls below 0.
            const int64_t c = pol / 2 + static_cast<int64_t>(v * 100 / need) / 2 - 40;
            chance = static_cast<uint64_t>(std::max<int64_t>(0, c));
        }
    }
    // The form's advice and ProposeAlliance both end here, with the same chance, envoy and target
    // officer if nothing changed in between.
    return MonthSeededChance(static_cast<int>(std::min<uint64_t>(chance, 100)), envoy, TargetOfficer());
}

// Carries out the result for both rulers. The envoy's vigour and one of the proposer's actions are
// spent whether or not the alliance was made.
void ApplyAlliance(int proposer, bool accepted) {
    const int t = static_cast<int>(Proposal.target);
    const int m = static_cast<int>(Proposal.months);
    int experience = 100;
    if (accepted) {
        SetAllianceMonths(proposer, t, m);
        // Longer terms calm both sides more: 12 months lower hostility by 14 and 60 months by 30.
        // The envoy's experience grows likewise, to 496 and 880.
        LowerHostility(proposer, t, m / 3 + 10);
        LowerHostility(t, proposer, m / 3 + 10);
        HandOverOffer(proposer);
        // Either ruler may have a yearly goal that an alliance serves, so both are told, each with
        // the other as partner. The goal is a copy and has to be written back when it was changed.
        for (const auto& [side, other] : {std::pair{proposer, t}, std::pair{t, proposer}}) {
            YearlyGoal goal = GetRulerYearlyGoal(side);
            if (NoteAllianceForGoal(goal, other, m)) SetRulerYearlyGoal(side, goal);
        }
        experience = 8 * m + 400;
    } else {
        RaiseHostility(proposer, t, 10);
    }
    ChargeOfficer(static_cast<int>(Proposal.envoy), kAllianceVigour, experience);
    UseRulerActions(proposer, 1);
}

bool ProposeAlliance(int proposer) {
    // The answer must be settled before SettleProposal, whose apply step changes the hostility
    // that the evaluation reads.
    const bool answer = EvaluateAlliance();
    char content[96];
    std::snprintf(content, sizeof content, kAllianceContent, Proposal.months, OfferText());
    return SettleProposal(proposer, AllianceMeetingLines, answer, content, static_cast<int>(kNoEnvoyOfficer),
                          ApplyAlliance);
}

// Four steps: target, months, envoy and condition. The summary buffer and the flag live outside
// the lambdas, because the menu keeps a pointer to the text and the steps must remember that a
// summary was already shown.
int RunAllianceForm(int ruler) {
    const int adviser = GetEffectiveAdviser(ruler);
    ChoiceMenu menu = AdvisedCommandMenu(4, kAllianceLabels, adviser);
    char summary[128];
    bool summarised = false;
    return RunCommandForm(
        menu,
        [&](int step) {
            const uint32_t flags = summarised ? kPickerRestore : 0;
            if (step == 0) return ChooseTarget(ruler, 0x10, kAllianceTargetTitle, flags);
            if (step == 1) {
                // The pad opens at 3 months the first time and at the earlier choice when the step
                // is visited again.
                const uint32_t start = Proposal.months != 0 ? Proposal.months : kFewestMonths;
                const uint32_t chosen = InputNumber(kFewestMonths, kMostMonths, FormatMessage(kAllianceMonthsTitle),
                                                    start, true);
                if (chosen == kNumberPadCancelled) return static_cast<int>(StepBack);
                SetProposalMonths(static_cast<int>(chosen));
                return static_cast<int>(StepNext);
            }
            if (step == 2) return ChooseEnvoyStep(ruler, kAllianceVigour, kAllianceEnvoyTitle, flags);
            return AskConditionStep(ruler);
        },
        [&](ChoiceMenu& m) {
            summarised = true;
            const int target = static_cast<int>(Proposal.target), envoy = static_cast<int>(Proposal.envoy);
            std::snprintf(summary, sizeof summary, kAllianceSummary, GetRulerName(target), Proposal.months,
                          GetOfficerName(envoy), OfferText());
            m.text = summary;
            // The advice evaluates the proposal as it now stands, so it follows a change to any
            // row.
            if (!IsNoOfficer(adviser))
                m.secondText = AdviceText(adviser, kAllianceAdviceYes, kAllianceAdviceNo, EvaluateAlliance());
        });
}

int AllianceCommand() {
    static constexpr int kMessages[2] = {kNoEnvoy, kNobodyToAlly};
    static constexpr ProposalSteps kSteps = {
        CheckAllianceCommand,
        kMessages,
        RunAllianceForm,
        [](int ruler) { return !AreAllied(ruler, static_cast<int>(Proposal.target)); },
        kNobodyToAlly,
        ProposeAlliance,
        kAllianceMade,
        kAllianceRefused,
        nullptr,
        nullptr};
    return RunProposalCommand(kSteps);
}

// ---- The gift ----

int CheckGiftCommand(int ruler) {
    if (!HasEnvoy(ruler, kGiftVigour)) return 1;
    if (!HasRulerOf(ruler, 0)) return 2;
    if (ListOfferKinds(ruler, nullptr, nullptr) == 0) return 3;
    return 0;
}

// Decides whether the target takes the gift. The chance is the share of the need that is paid, in
// percent, plus a fifth of the envoy's politics, up to 100.
bool EvaluateGift() {
    const int envoy = static_cast<int>(Proposal.envoy);
    const int p = GetOfficerRuler(envoy), t = static_cast<int>(Proposal.target);
    if (!BothRulersStand(p)) return false;
    const uint64_t h = static_cast<uint64_t>(GetHostility(t, p));
    // Hostility 20 gives 35 * (30 + 15) = 1575. A gift worth 800 with politics 70 then has 50 + 14
    // = 64 percent, and one worth 1575 is certain.
    const uint64_t need = 35 * (h * 3 / 2 + 15);
    const uint64_t v = CurrentOfferValue();
    if (v < kLeastGift || v < need * 20 / 100) return false;
    const uint64_t chance = std::min<uint64_t>(100, v * 100 / need + static_cast<uint64_t>(GetOfficerPolitics(envoy)) / 5);
    return MonthSeededChance(static_cast<int>(chance), envoy, TargetOfficer());
}

// Carries out the gift or its refusal; vigour and an action are spent either way.
void ApplyGift(int proposer, bool accepted) {
    const int t = static_cast<int>(Proposal.target);
    int experience = 50;
    if (accepted) {
        LowerHostility(proposer, t, 5);
        const uint64_t h = static_cast<uint64_t>(GetHostility(t, proposer));
        // The same gift does less with a hostile ruler: worth 1600 at hostility 20 it lowers
        // hostility by 1600 / 160 = 10, at hostility 100 by 1600 / 320 = 5. The fixed 120 also
        // keeps the divisor from being 0.
        LowerHostility(t, proposer, static_cast<int>(std::min<uint64_t>(CurrentOfferValue() / (2 * h + 120), 100)));
        HandOverOffer(proposer);
        // An accepted gift of any worth settles the favour noted between these two rulers.
        if (IsFavourOwed(t, proposer)) ClearFavourOwed(t, proposer);
        experience = 300;
    } else {
        RaiseHostility(proposer, t, 10);
    }
    ChargeOfficer(static_cast<int>(Proposal.envoy), kGiftVigour, experience);
    UseRulerActions(proposer, 1);
}

bool ProposeGift(int proposer) {
    const bool answer = EvaluateGift();
    char content[96];
    std::snprintf(content, sizeof content, kGiftContent, OfferText());
    return SettleProposal(proposer, GiftMeetingLines, answer, content, static_cast<int>(kNoEnvoyOfficer), ApplyGift);
}

int RunGiftForm(int ruler) {
    const int adviser = GetEffectiveAdviser(ruler);
    ChoiceMenu menu = AdvisedCommandMenu(3, kGiftLabels, adviser);
    char summary[128];
    bool summarised = false;
    return RunCommandForm(
        menu,
        [&](int step) {
            const uint32_t flags = summarised ? kPickerRestore : 0;
            if (step == 0) return ChooseTarget(ruler, 0, kGiftTargetTitle, flags);
            if (step == 1) return ChooseEnvoyStep(ruler, kGiftVigour, kGiftEnvoyTitle, flags);
            // The gift itself is required, so cancelling the picker goes back instead of on as in
            // the alliance form.
            return ChooseOfferCondition(ruler) != 0 ? static_cast<int>(StepNext) : static_cast<int>(StepBack);
        },
        [&](ChoiceMenu& m) {
            summarised = true;
            std::snprintf(summary, sizeof summary, "%s\n%s\n%s", GetRulerName(static_cast<int>(Proposal.target)),
                          GetOfficerName(static_cast<int>(Proposal.envoy)), OfferText());
            m.text = summary;
            if (!IsNoOfficer(adviser)) m.secondText = AdviceText(adviser, kGiftAdviceYes, kGiftAdviceNo, EvaluateGift());
        });
}

int GiftCommand() {
    static constexpr int kMessages[3] = {kNoEnvoy, kNoOtherRuler, kNothingToOffer};
    static constexpr ProposalSteps kSteps = {
        CheckGiftCommand, kMessages, RunGiftForm, [](int) { return CurrentOfferValue() != 0; }, kNothingToOffer,
        ProposeGift,      kGiftTaken, kGiftRefused, nullptr, nullptr};
    return RunProposalCommand(kSteps);
}
